// SPDX-License-Identifier: GPL-3.0-or-later
#include "syotto.h"

#include "fraktaalituumat.h"
#include "muunnokset.h"
#include "numeroteksti.h"

namespace {

bool Sisaltaa(const std::string& teksti, std::string_view osa) {
    return teksti.find(osa) != std::string::npos;
}

bool SisaltaaPican(const std::string& teksti) {
    return Sisaltaa(teksti, "p") || Sisaltaa(teksti, "P");
}

std::string IlmanViimeista(const std::string& teksti) {
    if (teksti.empty()) return teksti;
    std::size_t loppu = teksti.size() - 1;
    // Step back over UTF-8 continuation bytes so a character is removed whole.
    while (loppu > 0 && (static_cast<unsigned char>(teksti[loppu]) & 0xC0) == 0x80)
        --loppu;
    return teksti.substr(0, loppu);
}

const std::string Tuuma(1, fraktaalituumat::TuumaMerkki);

} // namespace

Syottosaannot::Syottosaannot(Laskuri& l, NappaimistoTila& n) : laskuri(l), nappaimisto(n) {}

void Syottosaannot::Valayta(std::string_view nimi) {
    nappaimisto.TummennaNappain(nimi);
    if (NappaimistoMuuttui) NappaimistoMuuttui();
}

void Syottosaannot::Ajastin() {
    if (KaynnistaAjastin) KaynnistaAjastin();
}

void Syottosaannot::LisaaJaLaske(const std::string& lisays, std::string_view nimi) {
    SyottoKentta& kentta = laskuri.Kentta();
    kentta.Lisaa(lisays);
    Valayta(nimi);
    Ajastin();
    // Appending raises no notification, so the panels are brought up to date here.
    laskuri.KasitteleLuku(kentta.Teksti());
}

bool Syottosaannot::TextField1_KeyDown(const Nappain& n) {
    // The separator as the text field's key handling finds it: from the locale text of 1.2.
    const std::string lokaali = numeroteksti::LokaaliTeksti(1.2);
    const std::string erotin = lokaali.size() > 2 ? lokaali.substr(1, lokaali.size() - 2) : ".";
    SyottoKentta& kentta = laskuri.Kentta();

    if (n.koodi == KoodiClear) kentta.AsetaTeksti("");

    const std::int64_t laatu = laskuri.LaadunValinta();
    if (laatu == 3) {
        if (n.merkki == erotin && !SisaltaaPican(kentta.Teksti())) {
            LisaaJaLaske("p", "Pica");
            return true;
        }
        Valayta("Pica");
    }
    if (laatu == 4) {
        if (n.merkki == erotin) {
            LisaaJaLaske(Sisaltaa(kentta.Teksti(), Tuuma) ? "|" : Tuuma, "Fraktaali");
            return true;
        }
        if (n.merkki == "/" || n.merkki == Tuuma) Valayta("Fraktaali");
    }

    if (n.koodi == KoodiReturn || n.koodi == KoodiEnter) {
        LisaaJaLaske("=", "Enter");
        return true;
    }
    if (n.koodi == KoodiClear)
        Valayta("Clear");
    else if (n.koodi == KoodiBackspace)
        Valayta("Delete");
    else if (n.merkki == erotin)
        Valayta("Desimaali");
    else if (n.merkki.size() == 1 &&
             std::string_view("0123456789+-/*").find(n.merkki[0]) != std::string_view::npos)
        Valayta(n.merkki);
    Ajastin();
    return false;
}

void Syottosaannot::FraktaaliToiminto() {
    SyottoKentta& kentta = laskuri.Kentta();
    const std::string teksti = kentta.Teksti();
    if (Sisaltaa(teksti, "|")) {
        kentta.KursoriLoppuun();
    } else if (Sisaltaa(teksti, Tuuma)) {
        if (teksti.back() == fraktaalituumat::TuumaMerkki) kentta.Lisaa("1");
        kentta.Lisaa("|");
    } else {
        kentta.Lisaa(Tuuma);
    }
}

void Syottosaannot::PicaToiminto() {
    SyottoKentta& kentta = laskuri.Kentta();
    const std::string teksti = kentta.Teksti();
    if (!SisaltaaPican(teksti)) {
        kentta.Lisaa("p");
    } else if (Sisaltaa(teksti, nappaimisto.Desimaalimerkki)) {
        kentta.KursoriLoppuun();
    } else {
        if (teksti.back() == 'p' || teksti.back() == 'P') kentta.Lisaa("0");
        kentta.Lisaa(nappaimisto.Desimaalimerkki);
    }
}

void Syottosaannot::NumeroNappis_MouseUp(std::string_view merkki) {
    SyottoKentta& kentta = laskuri.Kentta();
    if (merkki == "Fraktaali") {
        if (nappaimisto.FraktaalipainikeNakyy) FraktaaliToiminto();
    } else if (merkki == "Pica") {
        if (nappaimisto.PicapainikeNakyy) PicaToiminto();
    } else if (merkki == "Clear") {
        kentta.AsetaTeksti("");
    } else if (merkki == "Delete") {
        const std::string teksti = kentta.Teksti();
        if (!teksti.empty()) kentta.AsetaTeksti(IlmanViimeista(teksti));
        kentta.KursoriLoppuun();
    } else if (!merkki.empty() && merkki == nappaimisto.Desimaalimerkki) {
        if (nappaimisto.FraktaalipainikeNakyy)
            FraktaaliToiminto();
        else if (nappaimisto.PicapainikeNakyy)
            PicaToiminto();
        else
            kentta.Lisaa(std::string(merkki));
    } else {
        kentta.Lisaa(std::string(merkki));
    }
    laskuri.KasitteleLuku(kentta.Teksti());
    nappaimisto.Tummennetaan = false;
    if (NappaimistoMuuttui) NappaimistoMuuttui();
}

std::string KenttaSoveltaa(const std::string& teksti, const Nappain& n) {
    if (n.koodi == KoodiBackspace) return IlmanViimeista(teksti);
    return teksti + n.merkki;
}
