// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad grid: which cell a point hits, what each cell is called, where a
// cell's highlight goes, and darkening a key by name.
#include "nappaimisto.h"

#include "testiapu.h"

namespace {

using testiapu::operator<<;

// Cells are W / 4 = 50.75 wide and H / 6 ≈ 49.33 high.
constexpr double W = 203;
constexpr double H = 296;

struct RuutuRivi {
    const char* nimi;
    double x;
    double y;
    std::int64_t ruutu;
};

// Cells are numbered row by row from 1. (100, 120) is column 1 (100 / 50.75 = 1.97) and row 2 (120
// / 49.33 = 2.43), so 2 × 4 + 1 + 1 = 10. A point exactly on the outer edge or on a column or row
// boundary gives 0, and so does a point outside.
const RuutuRivi Ruudut[] = {
    {"Kahdeksan", 100, 120, 10},        {"VasenYlakulma", 1, 1, 1},
    {"VasenReuna", 0, 120, 0},          {"YlaReuna", 100, 0, 0},
    {"OikeaReuna", W, 120, 0},          {"AlaReuna", 100, H, 0},
    {"SarakerajaTasan", 50.75, 120, 0}, {"RivirajaTasan", 100, 2 * (H / 6), 0},
    {"TyhjaKolme", 120, 20, 3},         {"TyhjaNelja", 170, 20, 4},
    {"EnterYlapuoli", 160, 210, 20},    {"EnterAlapuoli", 160, 270, 24},
    {"NollaVasen", 30, 270, 21},        {"NollaOikea", 80, 270, 22},
    {"Desimaali", 120, 270, 23},        {"Ulkona", -5, 120, 0},
};

class MikaRuutuTesti : public testing::TestWithParam<RuutuRivi> {};
TEST_P(MikaRuutuTesti, Osuma) {
    EXPECT_EQ(nappaimisto::MikaRuutu(GetParam().x, GetParam().y, W, H), GetParam().ruutu);
}
INSTANTIATE_TEST_SUITE_P(Rivit, MikaRuutuTesti, testing::ValuesIn(Ruudut),
                         [](const auto& tieto) { return std::string(tieto.param.nimi); });

// Cells 3 and 4 have no key, the "=" key covers 20 and 24, and the zero key covers 21 and 22, so
// each pair gives the same text. Cell 23 gives whatever separator is passed, and numbers outside
// 0..24 give "".
TEST(MikaMerkki, JokaisenRuudunNimi) {
    const char* nimet[] = {"",  "Fraktaali", "Pica", "",  "",  "Clear", "Delete", "/", "*",
                           "7", "8",         "9",    "-", "4", "5",     "6",      "+", "1",
                           "2", "3",         "=",    "0", "0", ",",     "="};
    for (std::int64_t ruutu = 0; ruutu <= 24; ++ruutu)
        EXPECT_EQ(nappaimisto::MikaMerkki(ruutu, ","), nimet[ruutu]) << ruutu;
    EXPECT_EQ(nappaimisto::MikaMerkki(23, "."), ".");
    EXPECT_EQ(nappaimisto::MikaMerkki(25, ","), "");
    EXPECT_EQ(nappaimisto::MikaMerkki(-1, ","), "");
}

// Gives the top-left corner of a cell's highlight with fractional pixels cut off. Cell 10 is at 1
// × 50.75 and 2 × 49.33, giving {50, 98}; cell 7 is at 101.5 and 49.33, giving {101, 49}. The
// first column starts at x 1, not 0.
TEST(Tummenna, KorostuksenKulma) {
    using Kulma = std::array<std::int64_t, 2>;
    EXPECT_EQ(nappaimisto::Tummenna(10, W, H), (Kulma{50, 98}));
    EXPECT_EQ(nappaimisto::Tummenna(1, W, H), (Kulma{1, 0}));
    EXPECT_EQ(nappaimisto::Tummenna(7, W, H), (Kulma{101, 49}));
    EXPECT_EQ(nappaimisto::Tummenna(20, W, H), (Kulma{152, 197}));
    EXPECT_EQ(nappaimisto::Tummenna(21, W, H), (Kulma{1, 246}));
    EXPECT_EQ(nappaimisto::Tummenna(24, W, H), (Kulma{152, 246}));
}

// Unlike MikaMerkki, these names spell out Enter and the separator key instead of "=" and the
// separator.
TEST(KaikkiMerkit, KaksikymmentaviisiNimea) {
    const auto nimet = nappaimisto::KaikkiMerkit();
    ASSERT_EQ(nimet.size(), 25u);
    EXPECT_EQ(nimet[0], "");
    EXPECT_EQ(nimet[1], "Fraktaali");
    EXPECT_EQ(nimet[20], "Enter");
    EXPECT_EQ(nimet[23], "Desimaali");
    EXPECT_EQ(nimet[24], "Enter");
}

// A name shared by two cells darkens the first: "Enter" picks 20 over 24, and "0" picks 21 over
// 22. Removing the darkening sets the cell to 0 and clears the flag.
TEST(TummennaNappain, EnsimmainenRuutuNimella) {
    NappaimistoTila tila;
    EXPECT_TRUE(tila.TummennaNappain("Enter"));
    EXPECT_EQ(tila.PainettuRuutu, 20);
    EXPECT_TRUE(tila.TummennaNappain("0"));
    EXPECT_EQ(tila.PainettuRuutu, 21);
    EXPECT_TRUE(tila.Tummennetaan);
    tila.PoistaTummennus();
    EXPECT_FALSE(tila.Tummennetaan);
    EXPECT_EQ(tila.PainettuRuutu, 0);
}

// An unknown name leaves -1 in PainettuRuutu, while an empty name leaves 0; neither sets the
// darkening flag.
TEST(TummennaNappain, TuntematonJaTyhjaEivatTummenna) {
    NappaimistoTila tila;
    EXPECT_FALSE(tila.TummennaNappain("Kerro"));
    EXPECT_EQ(tila.PainettuRuutu, -1);
    EXPECT_FALSE(tila.TummennaNappain(""));
    EXPECT_EQ(tila.PainettuRuutu, 0);
    EXPECT_FALSE(tila.Tummennetaan);
}

// Unit 3 shows only the pica button, unit 4 only the fractional one, and unit 1 neither.
TEST(AsetaElavat, ValittuYksikkoPaattaa) {
    NappaimistoTila tila;
    tila.AsetaElavat(3);
    EXPECT_TRUE(tila.PicapainikeNakyy);
    EXPECT_FALSE(tila.FraktaalipainikeNakyy);
    tila.AsetaElavat(4);
    EXPECT_FALSE(tila.PicapainikeNakyy);
    EXPECT_TRUE(tila.FraktaalipainikeNakyy);
    tila.AsetaElavat(1);
    EXPECT_FALSE(tila.PicapainikeNakyy || tila.FraktaalipainikeNakyy);
}

} // namespace
