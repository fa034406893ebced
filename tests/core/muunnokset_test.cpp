// SPDX-License-Identifier: GPL-3.0-or-later
// Unit conversions to the last bit, and the pica notation both ways.
#include "kiinteat.h"
#include "muunnokset.h"
#include "testiapu.h"

#include <cmath>
#include <limits>

namespace {

using testiapu::operator<<;

using namespace Muunnokseet;
using testiapu::ErotinTesti;
constexpr double Inf = std::numeric_limits<double>::infinity();

// Each function uses its own point constant, so the round trips are not exact.
TEST(Muunnokset, SenttimetreinaKerroinYksi) {
    // Factor 1 makes the cm functions work in centimetres: 72 pt becomes 2.540000016 cm, which
    // converts on to 1.0000000063 inch rather than 1.
    EXPECT_EQ(tuuma2cm(1, 1), 2.54);
    EXPECT_EQ(cm2piste(2.54, 1), 72.0000000015874);
    EXPECT_EQ(piste2cm(72, 1), 2.540000016);
    EXPECT_EQ(cm2tuuma(piste2cm(72, 1), 1), 1.0000000062992125);
    EXPECT_EQ(cm2piste(5, 1), 141.73228346769173);
}

TEST(Muunnokset, MillimetreinaKerroinKymmenen) {
    EXPECT_EQ(tuuma2cm(1, 10), 25.4);
    EXPECT_EQ(cm2tuuma(25.4, 10), 1);
    EXPECT_EQ(cm2piste(10, 10), 28.346456693538347);
    EXPECT_EQ(cm2piste(5, 10), 14.173228346769173);
    EXPECT_EQ(piste2cm(42, 10), 14.816666760000002);
    EXPECT_EQ(cm2piste(tuuma2cm(1, 10), 10), 72.0000000015874);
}

struct MuunnaRivi {
    const char* nimi;
    double arvo;
    std::int64_t yksikko;
    std::int64_t kerroin;
    Numeeriset odotettu;
};

// For units 0..2, Muunna gives inch, cm-or-mm per the factor, and points: 1.5 inch at factor 10 is
// 38.1 mm and 108 pt to the last bit. Unit 3, the pica text, is expected to give all zeros.
const MuunnaRivi Muunnot[] = {
    {"TuumaMillimetreiksi", 1.5, 0, 10, {1.5, 38.099999999999994, 108.00000000238109}},
    {"MillimetritPisteiksi", 5, 1, 10, {0.19685039370078738, 5, 14.173228346769173}},
    {"SenttimetritPisteiksi", 5, 1, 1, {1.968503937007874, 5, 141.73228346769173}},
    {"PisteetTuumiksi", 72, 2, 1, {1.0000000062992125, 2.540000016, 72}},
    {"TekstiyksikkoEiMuunnu", 3, 3, 10, {0, 0, 0}},
};

class MuunnaTesti : public testing::TestWithParam<MuunnaRivi> {};
TEST_P(MuunnaTesti, KolmeenNumeeriseenYksikkoon) {
    const auto& r = GetParam();
    const Numeeriset n = Muunnokseet::Muunna(r.arvo, r.yksikko, r.kerroin);
    EXPECT_EQ(n.tuuma, r.odotettu.tuuma);
    EXPECT_EQ(n.sentti, r.odotettu.sentti);
    EXPECT_EQ(n.piste, r.odotettu.piste);
}
INSTANTIATE_TEST_SUITE_P(Rivit, MuunnaTesti, testing::ValuesIn(Muunnot),
                         [](const auto& tieto) { return std::string(tieto.param.nimi); });

// Among the shown factors only 1 gives "cm", while 10 and 2 give "mm". Panel labels are lower
// case; titles capitalise each word but keep mm lower case.
TEST(Nimikkeet, YksikonYksiNimikeSeuraaKerrointa) {
    EXPECT_EQ(kiinteat::CmTaiMm(10), "mm");
    EXPECT_EQ(kiinteat::CmTaiMm(2), "mm");
    EXPECT_EQ(kiinteat::CmTaiMm(1), "cm");
    const std::array<std::string, 5> paneelit = {"decimal inch", "cm", "pt", "pica",
                                                 "fractional inch"};
    EXPECT_EQ(kiinteat::PaneeliNimikkeet(1), paneelit);
    const std::array<std::string, 5> otsikot = {"Decimal Inch", "mm", "Pt", "Pica",
                                                "Fractional Inch"};
    EXPECT_EQ(kiinteat::OtsikkoNimikkeet(10), otsikot);
}

// Answers for one key and returns the given default for any other, so untranslated labels show
// unchanged.
std::string Suomeksi(std::string_view avain, std::string_view oletus) {
    if (avain == "kiinteat.k_decimal_inch") return "desimaali TUUMA";
    return std::string(oletus);
}

// The title form capitalises the first letter of each word and lowers the rest, so "desimaali
// TUUMA" becomes "Desimaali Tuuma". The lookup is reset with nullptr at the end, which the last
// check shows brings back the English label.
TEST(Nimikkeet, KaannosHakuJaOtsikkokirjaimet) {
    kiinteat::AsetaKaannosHaku(&Suomeksi);
    EXPECT_EQ(kiinteat::k_decimal_inch(), "desimaali TUUMA");
    EXPECT_EQ(kiinteat::OtsikkoNimikkeet(1)[0], "Desimaali Tuuma");
    EXPECT_EQ(kiinteat::k_pica(), "pica");
    kiinteat::AsetaKaannosHaku(nullptr);
    EXPECT_EQ(kiinteat::k_decimal_inch(), "decimal inch");
}

struct PicaRivi {
    const char* nimi;
    double pisteet;
    const char* teksti; // "." stands for the locale separator
};

const PicaRivi Picat[] = {
    {"KolmeKuusi", 42, "3p6"},
    {"Desimaalit", 42.5, "3p6.5"},
    {"TasanYksi", 12, "1p0"},
    {"AlleYhden", 6, "0p6"},
    {"Nolla", 0, "0p0"},
    {"Sata", 100, "8p4"},
    // The remainder rounds to 12 and is not carried into the picas.
    {"JaannosPyoristyyKahteentoista", 23.99999, "1p12"},
    {"NegatiivinenAlleYhden", -6.5, "-0p6.5"},
    {"NegatiivinenYksi", -18, "-1p6"},
    {"NegatiivinenKaksi", -30, "-2p6"},
    {"NegatiivinenNolla", -0.0, "0p0"},
    {"NollaanPyoristyvaNegatiivinen", -0.00001, "-0p0"},
    {"NeljaDesimaalia", 45.354330709661355, "3p9.3543"},
    {"Aareton", Inf, "∞"},
    {"MiinusAareton", -Inf, "-∞"},
    {"EiLuku", std::numeric_limits<double>::quiet_NaN(), "NaN"},
    // Beyond 2^53 the whole picas are still counted exactly and the remainder is exact.
    {"YliKaksiPotenssiin53", 1152921504606846976.0, "96076792050570581p4"},
    // Up to 2^63 the truncation fits 64 bits and the quotient is exact.
    {"YhdeksanTrillioonaa", 9.1e18, "758333333333333333p4"},
    {"NegatiivinenYhdeksanTrillioonaa", -9.1e18, "-758333333333333333p4"},
    {"SuurinAlleKaksiPotenssiin63", 9223372036854774784.0, "768614336404564565p4"},
    {"MiinusKaksiPotenssiin63", -9223372036854775808.0, "-768614336404564650p8"},
};

using Piste2picaTesti = ErotinTesti<PicaRivi>;
TEST_P(Piste2picaTesti, Kirjoittaa) {
    EXPECT_EQ(piste2pica(R().pisteet), L(R().teksti));
}
ERO_TAULUKKO(Piste2picaTesti, Picat);

// -1e300 has far more digits than a check can list, so only the start and the presence of "p" are
// tested.
TEST(Piste2pica, ValtavaArvoIlmanYlivuotoa) {
    // 10^21 = 12 * 83333333333333333333 + 4; the whole picas are the nearest double.
    EXPECT_EQ(piste2pica(1e21), "83333333333333327872p4");
    const std::string valtava = piste2pica(-1e300);
    EXPECT_EQ(valtava.substr(0, 5), "-8333");
    EXPECT_NE(valtava.find('p'), std::string::npos);
}

struct PicaLukuRivi {
    const char* nimi;
    const char* teksti; // "." stands for the locale separator
    double pisteet;
    double picat;
};

// Text before "p" is picas and text after it points; each may be decimal or empty, and "P" works
// too. Anything after a second "p" is dropped. 3p6.5 is 3 × 12 + 6.5 = 42.5 pt, or 42.5 / 12 =
// 3.5417 picas. Two leading minuses give a positive 36.
const PicaLukuRivi Picaluvut[] = {
    {"KolmeKuusi", "3p6", 42, 3.5},
    {"IsoP", "3P6", 42, 3.5},
    {"IlmanP", "3", 36, 3},
    {"VainPisteet", "p6", 6, 0.5},
    {"TyhjatPisteet", "3p", 36, 3},
    {"Tyhja", "", 0, 0},
    {"ToisenMerkinJalkeenOhitetaan", "3p6p9", 42, 3.5},
    {"DesimaaliPisteet", "3p6.5", 42.5, 3.5416666666666665},
    {"DesimaaliPicat", "1.5p", 18, 1.5},
    {"Negatiivinen", "-1p6", -18, -1.5},
    {"KaksiMiinusta", "--3p", 36, 3},
};

using Pica2pisteTesti = ErotinTesti<PicaLukuRivi>;
// Both readers take the same localized text, one returning points and the other picas.
TEST_P(Pica2pisteTesti, Lukee) {
    EXPECT_EQ(pica2piste(L(R().teksti)), R().pisteet);
    EXPECT_EQ(Pica2DesimaaliPica(L(R().teksti)), R().picat);
}
ERO_TAULUKKO(Pica2pisteTesti, Picaluvut);

} // namespace
