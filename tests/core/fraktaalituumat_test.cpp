// SPDX-License-Identifier: GPL-3.0-or-later
// The fractional-inch notation: writing a value, reducing a typed fraction,
// and reading a text back into inches.
#include "fraktaalituumat.h"
#include "muunnokset.h"
#include "numeroteksti.h"
#include "testiapu.h"

#include <limits>

namespace {

using testiapu::operator<<;

using testiapu::ErotinTesti;

// One value is checked along three paths: the number formatted with the "#.###" pattern must give
// kuvioteksti, that text converted must give teksti, and the number converted directly must give
// the same teksti.
struct FracRivi {
    const char* nimi;
    double tuumat;
    const char* kuvioteksti; // "#.###" text, "." standing for the locale separator
    const char* teksti;
};

const FracRivi Fracit[] = {
    {"KolmeKahdeksasosaa", 1.375, "1.375", "1\"3/8"},
    {"Pii", 3.14159, "3.142", "3\"9/64"},
    {"KolmasosaIlmanKokonaisia", 0.333333, ".333", "\"43/128"},
    {"Puolikas", 0.5, ".5", "\"1/2"},
    {"PieninOnYksiPer128", 0.001, ".001", "\"1/128"},
    {"KolmeTuhannesosaaOnYksiPer128", 0.003, ".003", "\"1/128"},
    {"LahesKokonainenOnYksiPerYksi", 1.998, "1.998", "1\"1/1"},
    {"RajaYksiPerYksi", 0.997, ".997", "\"1/1"},
    {"RajanAlla", 0.996, ".996", "\"127/128"},
    {"KokonainenIlmanMurtolukua", 2, "2.", "2\""},
    {"PyoristyyKokonaiseksi", 1.9996, "2.", "2\""},
    {"NollaOnPelkkaTuumamerkki", 0, ".", "\""},
    {"Negatiivinen", -1.5, "-1.5", "-1\"1/2"},
    {"NollaanPyoristyvaIlmanMiinusta", -0.0001, ".", "\""},
    {"Aareton", std::numeric_limits<double>::infinity(), "∞", "∞\""},
};

using PalautaFracTuuminaTesti = ErotinTesti<FracRivi>;
// The pattern text goes through L() both for the comparison and as the converter's input, so the
// converter reads the locale separator and not a fixed dot.
TEST_P(PalautaFracTuuminaTesti, KuviotekstistaMurtoluvuksi) {
    EXPECT_EQ(numeroteksti::Kuvio(R().tuumat, "#.###"), L(R().kuvioteksti));
    EXPECT_EQ(fraktaalituumat::palautaFracTuumina(L(R().kuvioteksti)), R().teksti);
    EXPECT_EQ(fraktaalituumat::Tuumista(R().tuumat), R().teksti);
}
ERO_TAULUKKO(PalautaFracTuuminaTesti, Fracit);

// With a comma separator the text is split only at the comma. "1.375" then has no separator, so
// all of it is taken as whole inches and only gets the inch mark.
TEST(PalautaFracTuumina, JakaaVainLokaalinErottimesta) {
    testiapu::ErotinKiinni pilkku(",");
    EXPECT_EQ(fraktaalituumat::palautaFracTuumina("1,375"), "1\"3/8");
    EXPECT_EQ(fraktaalituumat::palautaFracTuumina("1.375"), "1.375\"");
}

// uusiSievistaja is expected to give the largest power of two that divides its argument: 12 = 4 ×
// 3 gives 4, 96 = 32 × 3 gives 32, and an odd 127 gives 1.
class UusiSievistajaTesti : public testing::TestWithParam<std::pair<std::int64_t, std::int64_t>> {};
TEST_P(UusiSievistajaTesti, SuurinKahdenPotenssi) {
    EXPECT_EQ(fraktaalituumat::uusiSievistaja(GetParam().first), GetParam().second);
}
INSTANTIATE_TEST_SUITE_P(Arvot, UusiSievistajaTesti,
                         testing::Values(std::pair<std::int64_t, std::int64_t>{1, 1},
                                         std::pair{2, 2}, std::pair{6, 2}, std::pair{8, 8},
                                         std::pair{12, 4}, std::pair{96, 32}, std::pair{127, 1},
                                         std::pair{128, 128}),
                         // Appended rather than "n" + ...: GCC 12 at -O3 warns of a false overlap.
                         [](const auto& tieto) {
                             return std::string("n").append(std::to_string(tieto.param.first));
                         });

struct SievennysRivi {
    const char* nimi;
    const char* syote;
    const char* tulos;
};

// The part after the inch mark is rebuilt from whole-number numerator and denominator, so "|"
// becomes "/" and 3.9/8.9 becomes 3/8, while the whole part is kept as typed. It is reduced only
// when the numerator divides the denominator, giving 1/(denominator ÷ numerator): 4/8 becomes 1/2,
// 6/8 is not turned into 3/4, 16/8 and 0/8 stay, and -2/8 gives 1/-4. Text with no inch mark, no
// divider, or an empty or zero denominator comes back unchanged; a second inch mark gives an empty
// string.
const SievennysRivi Sievennykset[] = {
    {"NeljaKahdeksasosaa", "1\"4/8", "1\"1/2"},
    {"KaksiKahdeksasosaa", "\"2/8", "\"1/4"},
    {"KahdeksanKahdeksasosaa", "\"8/8", "\"1/1"},
    {"KuusiKahdeksasosaaPysyy", "1\"6/8", "1\"6/8"},
    {"KolmeKahdeksasosaaPysyy", "\"3/8", "\"3/8"},
    {"YliYhdenPysyy", "\"16/8", "\"16/8"},
    {"NollaPysyy", "\"0/8", "\"0/8"},
    {"PystyviivaKauttaviivaksi", "1\"3|8", "1\"3/8"},
    {"KokonaisosaKuinKirjoitettu", "01\"4|8", "01\"1/2"},
    {"DesimaalitKatkaistaan", "1\"3.9/8.9", "1\"3/8"},
    {"NegatiivinenOsoittaja", "\"-2/8", "\"1/-4"},
    {"EiTuumamerkkiaEiMuutosta", "15", "15"},
    {"KaksiTuumamerkkiaOnTyhja", "1\"2\"", ""},
    {"EiViivaaEiMuutosta", "1\"3", "1\"3"},
    {"PelkkaTuumamerkki", "1\"", "1\""},
    {"TyhjaNimittajaEiMuutosta", "1\"3|", "1\"3|"},
    {"NollaNimittajaEiMuutosta", "1\"3/0", "1\"3/0"},
};

class SievistaFracTuumatTesti : public testing::TestWithParam<SievennysRivi> {};
TEST_P(SievistaFracTuumatTesti, SievistaaVainJaollisen) {
    EXPECT_EQ(fraktaalituumat::SievistäFracTuumat(GetParam().syote), GetParam().tulos);
}
INSTANTIATE_TEST_SUITE_P(Rivit, SievistaFracTuumatTesti, testing::ValuesIn(Sievennykset),
                         [](const auto& tieto) { return std::string(tieto.param.nimi); });

struct LukuRivi {
    const char* nimi;
    const char* teksti; // read with dot reading whatever the locale
    double tuumat;
};

// The whole inches and numerator/denominator are added, the sign applying to both, so -1"1/2 is
// -1.5. Reading stops at what it cannot use: "1,5" reads as 1, a zero denominator or a missing
// divider leaves only the whole part, a piece after a second divider is ignored, and two inch
// marks give 0.
const LukuRivi Lukemat[] = {
    {"KolmeKahdeksasosaa", "1\"3/8", 1.375},
    {"KirjoitettuViiva", "1\"3|8", 1.375},
    {"PelkkaKokonainen", "2\"", 2},
    {"PelkkaMurtoluku", "\"1/2", 0.5},
    {"IlmanTuumamerkkia", "1.5", 1.5},
    {"PilkkuEiOleErotin", "1,5", 1},
    {"KaksiTuumamerkkia", "1\"2\"", 0},
    {"NollaNimittaja", "1\"3/0", 1},
    {"EiViivaa", "1\"3", 1},
    {"KolmasPalaOhitetaan", "1\"3/8/5", 1.375},
    {"Negatiivinen", "-1\"1/2", -1.5},
    {"Tyhja", "", 0},
};

using FrTuuma2desimaaliTuumaTesti = ErotinTesti<LukuRivi>;
// The text is passed as written, not through L(), so a dot is the separator here whatever
// separator the fixture sets.
TEST_P(FrTuuma2desimaaliTuumaTesti, LukeePisteella) {
    EXPECT_EQ(Muunnokseet::frTuuma2desimaaliTuuma(R().teksti), R().tuumat);
}
ERO_TAULUKKO(FrTuuma2desimaaliTuumaTesti, Lukemat);

} // namespace
