// SPDX-License-Identifier: GPL-3.0-or-later
#include "syotto.h"

#include "fraktaalituumat.h"
#include "muunnokset.h"
#include "numeroteksti.h"

#include <cstdint>
#include <cstring>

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

// The first `n` characters of clean UTF-8 text.
std::string_view Alku(std::string_view t, std::size_t n) {
    std::size_t i = 0;
    for (; i < t.size() && n > 0; --n)
        i += LueUtf8(t, i).pituus;
    return t.substr(0, i);
}

} // namespace

Utf8Merkki LueUtf8(std::string_view t, std::size_t i) {
    const auto tavu = [&t](std::size_t j) { return static_cast<unsigned char>(t[j]); };
    const unsigned char c = tavu(i);
    if (c < 0x80) return {c, 1};
    std::size_t n = 0;
    char32_t koodi = 0;
    char32_t pienin = 0;
    if (c >= 0xC2 && c <= 0xDF) {
        n = 2;
        koodi = c & 0x1F;
        pienin = 0x80;
    } else if (c >= 0xE0 && c <= 0xEF) {
        n = 3;
        koodi = c & 0x0F;
        pienin = 0x800;
    } else if (c >= 0xF0 && c <= 0xF4) {
        n = 4;
        koodi = c & 0x07;
        pienin = 0x10000;
    } else {
        return {};
    }
    if (i + n > t.size()) return {};
    for (std::size_t j = 1; j < n; ++j) {
        if ((tavu(i + j) & 0xC0) != 0x80) return {};
        koodi = (koodi << 6) | (tavu(i + j) & 0x3F);
    }
    if (koodi < pienin || koodi > 0x10FFFF || (koodi >= 0xD800 && koodi <= 0xDFFF)) return {};
    return {koodi, n};
}

bool SallittuMerkki(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return false;
    // Left-to-right, right-to-left and Arabic letter marks.
    if (c == 0x200E || c == 0x200F || c == 0x061C) return false;
    // Line and paragraph separators.
    if (c == 0x2028 || c == 0x2029) return false;
    // Embeddings, pop and overrides; isolates and their pop.
    if ((c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)) return false;
    return true;
}

std::string PuhdistaSyote(std::string_view t) {
    std::string tulos;
    tulos.reserve(t.size());
    for (std::size_t i = 0; i < t.size();) {
        const Utf8Merkki m = LueUtf8(t, i);
        if (m.pituus == 0) {
            ++i;
            continue;
        }
        if (SallittuMerkki(m.koodi)) tulos.append(t.substr(i, m.pituus));
        i += m.pituus;
    }
    return tulos;
}

std::size_t MerkkiPituus(std::string_view t) {
    // Every byte but a continuation byte (10xxxxxx) begins a character. A key
    // refused at the limit counts the whole text, so eight bytes go at a time.
    constexpr std::uint64_t Ylabitit = 0x8080808080808080ULL;
    std::size_t jatkot = 0;
    std::size_t i = 0;
    for (; i + 8 <= t.size(); i += 8) {
        std::uint64_t x = 0;
        std::memcpy(&x, t.data() + i, 8);
        // One bit in each continuation byte's lowest place; the product adds the
        // eight bytes up into the top one (a library call for popcount otherwise).
        const std::uint64_t ykkoset = (x & ~(x << 1) & Ylabitit) >> 7;
        jatkot += static_cast<std::size_t>((ykkoset * 0x0101010101010101ULL) >> 56);
    }
    for (; i < t.size(); ++i)
        jatkot += (static_cast<unsigned char>(t[i]) & 0xC0) == 0x80 ? 1 : 0;
    return t.size() - jatkot;
}

bool MahtuuKenttaan(std::string_view teksti, std::string_view lisays) {
    std::string_view& viimeinen = lisays.empty() ? teksti : lisays;
    if (!viimeinen.empty() && OnOperaattoriMerkki(viimeinen.back())) viimeinen.remove_suffix(1);
    if (teksti.size() + lisays.size() <= SyotteenPituusraja) return true;
    return MerkkiPituus(teksti) + MerkkiPituus(lisays) <= SyotteenPituusraja;
}

KenttaSovitus SovitaKenttaan(std::string_view ennen, std::string_view jalkeen) {
    KenttaSovitus s{PuhdistaSyote(ennen), PuhdistaSyote(jalkeen)};
    if (MahtuuKenttaan(s.ennen, s.jalkeen)) return s;
    s.katkaistu = true;
    const std::size_t jalkeenPituus = MerkkiPituus(s.jalkeen);
    if (jalkeenPituus >= SyotteenPituusraja) {
        // Nothing before the insertion point fits: the text after it is cut too.
        s.ennen.clear();
        s.jalkeen = std::string(Alku(s.jalkeen, SyotteenPituusraja));
        return s;
    }
    s.ennen = std::string(Alku(s.ennen, SyotteenPituusraja - jalkeenPituus));
    return s;
}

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

bool Syottosaannot::Mahtuu(const std::string& teksti, std::string_view lisays) {
    if (MahtuuKenttaan(teksti, lisays)) return true;
    if (Piippaa) Piippaa();
    return false;
}

void Syottosaannot::LisaaJosMahtuu(const std::string& lisays) {
    SyottoKentta& kentta = laskuri.Kentta();
    if (Mahtuu(kentta.Teksti(), lisays)) kentta.Lisaa(lisays);
}

bool Syottosaannot::TextField1_KeyDown(const Nappain& n) {
    const bool laskee = n.koodi == KoodiReturn || n.koodi == KoodiEnter;
    // A key that would type a character the field never holds does nothing at
    // all. Return and Backspace are keys, whatever character they carry.
    if (!laskee && n.koodi != KoodiBackspace && PuhdistaSyote(n.merkki) != n.merkki) return true;

    // The separator as the text field's key handling finds it: what stands
    // between the digits of the locale text of 1.2.
    const std::string erotin = Muunnokseet::palautaSeparaattori();
    SyottoKentta& kentta = laskuri.Kentta();

    if (n.koodi == KoodiClear) kentta.AsetaTeksti("");

    const std::int64_t laatu = laskuri.LaadunValinta();
    const std::string teksti = kentta.Teksti();
    // What the key adds: the separator makes the pica or fraction mark in those units.
    std::string lisays = n.merkki;
    if (laskee || n.koodi == KoodiBackspace)
        lisays.clear();
    else if (laatu == 3 && n.merkki == erotin && !SisaltaaPican(teksti))
        lisays = "p";
    else if (laatu == 4 && n.merkki == erotin)
        lisays = Sisaltaa(teksti, Tuuma) ? "|" : Tuuma;
    if (!lisays.empty() && !Mahtuu(teksti, lisays)) return true;

    if (laatu == 3) {
        if (n.merkki == erotin && lisays == "p") {
            LisaaJaLaske(lisays, "Pica");
            return true;
        }
        Valayta("Pica");
    }
    if (laatu == 4) {
        if (n.merkki == erotin) {
            LisaaJaLaske(lisays, "Fraktaali");
            return true;
        }
        if (n.merkki == "/" || n.merkki == Tuuma) Valayta("Fraktaali");
    }

    if (laskee) {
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
        LisaaJosMahtuu(teksti.back() == fraktaalituumat::TuumaMerkki ? "1|" : "|");
    } else {
        LisaaJosMahtuu(Tuuma);
    }
}

void Syottosaannot::PicaToiminto() {
    SyottoKentta& kentta = laskuri.Kentta();
    const std::string teksti = kentta.Teksti();
    if (!SisaltaaPican(teksti)) {
        LisaaJosMahtuu("p");
    } else if (Sisaltaa(teksti, nappaimisto.Desimaalimerkki)) {
        kentta.KursoriLoppuun();
    } else {
        const bool tyhjatPisteet = teksti.back() == 'p' || teksti.back() == 'P';
        LisaaJosMahtuu((tyhjatPisteet ? "0" : "") + nappaimisto.Desimaalimerkki);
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
            LisaaJosMahtuu(std::string(merkki));
    } else if (!merkki.empty()) {
        LisaaJosMahtuu(std::string(merkki));
    }
    laskuri.KasitteleLuku(kentta.Teksti());
    nappaimisto.Tummennetaan = false;
    if (NappaimistoMuuttui) NappaimistoMuuttui();
}

std::string KenttaSoveltaa(const std::string& teksti, const Nappain& n) {
    if (n.koodi == KoodiBackspace) return IlmanViimeista(teksti);
    return teksti + PuhdistaSyote(n.merkki);
}
