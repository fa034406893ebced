// SPDX-License-Identifier: GPL-3.0-or-later
#include "asetukset.h"

#include "asetusvarasto.h"
#include "base64.h"
#include "numeroteksti.h"

#include <cmath>

namespace {

// The number rule of the store: dot reading of the text, cut toward zero.
std::int64_t LueKokonaisluku(const AsetusVarasto& v, const QString& avain) {
    const QString teksti = v.LueTeksti(avain);
    // The exact text "0" returns 0 directly; any other text goes through the dot reading and the
    // cut, so "3.7" gives 3 and "-3.7" gives -3.
    if (teksti == QLatin1String("0")) return 0;
    return numeroteksti::KatkaiseKokonaisluvuksi(numeroteksti::PisteLuku(teksti.toStdString()));
}

// A hue: read as a real; a value other than 60 is taken from its text. Anything
// outside 0..100 (or not a number) gives 0, as an empty store does.
double LueSavy(const AsetusVarasto& v, const QString& avain) {
    bool kelpaa = true;
    double savy = v.LueReaali(avain, &kelpaa);
    // A key that does not read as a real gives 0, the value an empty store gives.
    if (!kelpaa) return 0;
    // A real of exactly 60 is kept as read; any other value is parsed again from the key's text
    // with the dot rule.
    if (savy != 60) savy = numeroteksti::PisteLuku(v.LueTeksti(avain).toStdString());
    // NaN, infinities and values outside 0..100 all fall back to 0: 150 gives 0, while 0 and 100
    // are kept.
    if (!std::isfinite(savy) || savy < 0 || savy > 100) return 0;
    return savy;
}

// The five unit indices, which also index katketyt; -1 and 5 are refused.
bool OnYksikko(std::int64_t yksikko) {
    return yksikko >= 0 && yksikko <= 4;
}

// The same 0..100 range that LueSavy enforces when reading, so a stored hue always reads back
// unchanged.
bool OnSavy(int savy) {
    return savy >= 0 && savy <= 100;
}

} // namespace

// The store is owned from here on and is dereferenced by Lue and by every storing setter without a
// check, so it must not be null.
Asetukset::Asetukset(std::unique_ptr<AsetusVarasto> v) : varasto(std::move(v)) {}

Asetukset::~Asetukset() = default;

void Asetukset::Lue() {
    const AsetusVarasto& v = *varasto;
    int katketty = 0;
    // A key that does not read as a boolean counts as shown, as it would in an empty store.
    for (int i = 0; i < 5; ++i) {
        bool kelpaa = true;
        const bool arvo = v.LueTotuus(Avain::KatketytKentat(i), &kelpaa);
        katketyt[static_cast<std::size_t>(i)] = kelpaa && arvo;
        katketty += katketyt[static_cast<std::size_t>(i)] ? 1 : 0;
    }
    // The program never hides the last shown unit; a store that hides all five
    // is damaged, and a window without panels would be unusable.
    if (katketty == 5) katketyt.fill(false);

    bool kelpaa = true;
    const bool leveaArvo = v.LueTotuus(Avain::LeveaIkkuna, &kelpaa);
    // A damaged value gives false, the narrow layout.
    levea = kelpaa && leveaArvo;

    savy = LueSavy(v, Avain::VariTeemanSavy);
    pohjaSavy = LueSavy(v, Avain::VariTeemanPohjaSavy);

    const std::int64_t mitta = LueKokonaisluku(v, Avain::AktiivinenMitta);
    // An out-of-range unit, such as 7, falls back to unit 0.
    aktiivinen = OnYksikko(mitta) ? mitta : 0;

    const QString asetukset = v.LueTeksti(Avain::TulostusAsetukset);
    // Cleared first, so that on a repeated Lue an empty or undecodable text leaves the setting
    // empty rather than keeping the previous value.
    tulostus.clear();
    if (!asetukset.isEmpty()) {
        const auto purettu = Base64Pura(asetukset);
        if (purettu) tulostus = QString::fromUtf8(*purettu);
    }

    // Read without a validity flag, unlike the other booleans, so the result is whatever LueTotuus
    // returns by itself.
    pidetaan = v.LueTotuus(Avain::NauhatPidetaan);

    top = LueKokonaisluku(v, Avain::IkkunaTop);
    left = LueKokonaisluku(v, Avain::IkkunaLeft);
}

bool Asetukset::AsetaKatketty(std::int64_t yksikko, bool katketty) {
    // Refused before the index is used, so an index of 5 never reaches the array.
    if (!OnYksikko(yksikko)) return false;
    const auto i = static_cast<std::size_t>(yksikko);
    // Hiding is allowed only while another unit stays shown. For example, with units 0..3 hidden,
    // hiding 4 returns false; showing a unit is always allowed.
    if (katketty) {
        bool muitaNakyvissa = false;
        for (std::size_t j = 0; j < katketyt.size(); ++j)
            if (j != i && !katketyt[j]) muitaNakyvissa = true;
        if (!muitaNakyvissa) return false;
    }
    katketyt[i] = katketty;
    varasto->KirjoitaTotuus(Avain::KatketytKentat(static_cast<int>(yksikko)), katketty);
    return true;
}

void Asetukset::AsetaLeveaIkkuna(bool arvo) {
    levea = arvo;
    varasto->KirjoitaTotuus(Avain::LeveaIkkuna, arvo);
}

bool Asetukset::AsetaVariTeemanSavy(int arvo) {
    if (!OnSavy(arvo)) return false;
    savy = arvo;
    // Written as an integer, but Lue reads it back as a real through LueSavy.
    varasto->KirjoitaKokonaisluku(Avain::VariTeemanSavy, arvo);
    return true;
}

bool Asetukset::AsetaVariTeemanPohjaSavy(int arvo) {
    if (!OnSavy(arvo)) return false;
    pohjaSavy = arvo;
    varasto->KirjoitaKokonaisluku(Avain::VariTeemanPohjaSavy, arvo);
    return true;
}

bool Asetukset::AsetaAktiivinenMitta(std::int64_t yksikko) {
    if (!OnYksikko(yksikko)) return false;
    aktiivinen = yksikko;
    varasto->KirjoitaKokonaisluku(Avain::AktiivinenMitta, yksikko);
    return true;
}

void Asetukset::AsetaTulostusAsetukset(const QString& teksti) {
    tulostus = teksti;
    // The UTF-8 bytes are encoded, and Lue decodes them with fromUtf8, so any text round-trips.
    varasto->KirjoitaTeksti(Avain::TulostusAsetukset,
                            QString::fromLatin1(Base64Rivit(teksti.toUtf8())));
}

void Asetukset::AsetaIkkunanSijainti(std::int64_t t, std::int64_t l) {
    top = t;
    left = l;
    varasto->KirjoitaKokonaisluku(Avain::IkkunaTop, t);
    varasto->KirjoitaKokonaisluku(Avain::IkkunaLeft, l);
}

void Asetukset::AsetaNauhatPidetaan(bool arvo) {
    pidetaan = arvo;
    varasto->KirjoitaTotuus(Avain::NauhatPidetaan, arvo);
}

bool Asetukset::AsetaSenttimillikerroin(std::int64_t arvo) {
    // This changes memory only; every run starts from the member's initial 10.
    if (arvo != 1 && arvo != 10) return false;
    kerroin = arvo;
    return true;
}
