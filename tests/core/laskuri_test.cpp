// SPDX-License-Identifier: GPL-3.0-or-later
// The engine driven through its text field: evaluation order, chaining, the
// live display, unit changes, and the tape rows it keeps as a projection.
#include "laskuri.h"
#include "testiapu.h"

#include <array>
#include <cmath>
#include <vector>

namespace {

using testiapu::operator<<;

// A calculator whose field is typed into one character at a time, as the
// window's line edit does: every change runs the engine. "{n}" picks unit n.
class LaskuriPohja {
protected:
    // kentta is declared before laskuri because members are built in declaration order, and
    // laskuri is constructed with a reference to it.
    MuistiKentta kentta;
    Laskuri laskuri{kentta};

    void Kirjoita(std::string_view nappaimet) { testiapu::Kirjoita(kentta, laskuri, nappaimet); }

    // Panels are indexed by unit: 0 decimal inch, 1 cm or mm, 2 points, 3 pica, 4 fractional inch,
    // as the expected rows in the tables show.
    std::array<std::string, 5> Naytot() const {
        std::array<std::string, 5> t;
        for (std::size_t i = 0; i < 5; ++i)
            t[i] = laskuri.Kangas(i).ArvoTeksti();
        return t;
    }

    // Each row: the operator cell, then the value cell of tapes 0..4.
    std::vector<std::array<std::string, 6>> Nauha() const {
        std::vector<std::array<std::string, 6>> rivit;
        // The row count and operator cell come from the row projection, but the value cells are
        // asked of laskuri itself, which formats them for the current cm/mm choice.
        for (std::size_t r = 0; r < laskuri.Rivit().Koko(); ++r) {
            std::array<std::string, 6> rivi;
            rivi[0] = laskuri.Rivit().OperaattoriTeksti(r);
            for (int u = 0; u < 5; ++u)
                rivi[static_cast<std::size_t>(u) + 1] = laskuri.ArvoTeksti(r, u);
            rivit.push_back(rivi);
        }
        return rivit;
    }

    // Only events with result status are counted, so a repeated "=" shows up as one more.
    std::size_t Tuloksia() const {
        std::size_t n = 0;
        for (const auto& e : laskuri.Tapahtumat())
            n += e.Status == TilaTulos ? 1 : 0;
        return n;
    }
};

// yksikko is selected before any key is typed; naytot are the expected texts of panels 0..4 after
// the last key.
struct LaskuRivi {
    const char* nimi;
    std::int64_t yksikko;
    const char* nappaimet; // "." stands for the locale separator
    std::array<const char*, 5> naytot;
};

// Five millimetres in each panel: 5 / 25.4 = 0.19685, shown to four places without the leading
// zero; 14.1732 pt is one 12-point pica and 2.1732 points; 0.19685 × 128 = 25.2 rounds to 25/128.
constexpr std::array<const char*, 5> ViisiMm = {".1969", "5", "14.1732", "1p2.1732", "\"25/128"};
// Zero shows as an empty decimal-inch panel and a bare inch mark in the fractional one, while the
// other panels show 0.
constexpr std::array<const char*, 5> Nolla = {"", "0", "0", "0p0", "\""};

const LaskuRivi Laskut[] = {
    {"ViisiOnViisi", 1, "5=", ViisiMm},
    {"VahennyksetVasemmaltaOikealle", 1, "10-2-3=", ViisiMm},
    {"JakoJaKertoVasemmaltaOikealle", 1, "10/4*2=", ViisiMm},
    {"KertoEnnenPlussaa", 1, "2+3*4=", {".5512", "14", "39.685", "3p3.685", "\"71/128"}},
    {"MiinusEnnenPlussaa", 1, "10-2+3=", {".4331", "11", "31.1811", "2p7.1811", "\"55/128"}},
    {"PerakkaisistaOperaattoreistaViimeinen",
     1,
     "5+*3=",
     {".5906", "15", "42.5197", "3p6.5197", "\"19/32"}},
    {"PlusSulautuuYhtakuinmerkkiin", 1, "5+=", ViisiMm},
    {"PlusYhtakuinTyhjastaOnNolla", 1, "+=", Nolla},
    {"KokoEsimerkki", 1, "10+2*3=", {".6299", "16", "45.3543", "3p9.3543", "\"81/128"}},
    {"TulosOnKetjunVasenOperandi",
     1,
     "10+2*3=*2=",
     {"1.2598", "32", "90.7087", "7p6.7087", "1\"33/128"}},
    {"ArvoTuloksenJalkeenAloittaaUuden", 1, "10+2*3=4+1=", ViisiMm},
    {"YhtakuinTuloksenJalkeenToistaa",
     1,
     "2+3=4+4==",
     {".315", "8", "22.6772", "1p10.6772", "\"5/16"}},
    {"PicaKertaaKaksi", 3, "3p6*2=", {"1.1667", "29.6333", "84", "7p0", "1\"21/128"}},
    {"TuumaPlusMillimetrit", 0, "1+{1}2=", {"1.0787", "27.4", "77.6693", "6p5.6693", "1\"5/64"}},
    {"JakoNollalla", 0, "1/0=", {"∞", "∞", "∞", "∞", "∞\""}},
    {"NollaJaettunaNollalla", 0, "0/0=", {"NaN", "NaN", "NaN", "NaN", "NaN\""}},
    {"NollaanPyoristyvaIlmanMiinusta", 0, "0.3-0.1-0.2=", {"", "0", "0", "-0p0", "\""}},
    {"KirjoitettavaNakyyHeti", 0, "12.5", {"12.5", "317.5", "900", "75p0", "12\"1/2"}},
    {"OperaattorinJalkeenNolla", 0, "12.5+", Nolla},
    {"TekstiyksikossaOperaattorinJalkeenTyhja", 3, "3p6+", {"", "0", "0", "", "\""}},
};

class LaskeTesti : public testiapu::ErotinTesti<LaskuRivi>, protected LaskuriPohja {};
// The unit is chosen first so that the typed keys are read in it; the keys pass through L() so "."
// becomes the fixture's separator.
TEST_P(LaskeTesti, PaneelitNayttavatTuloksen) {
    laskuri.ValitseLaatu(R().yksikko);
    Kirjoita(L(R().nappaimet));
    const auto naytot = Naytot();
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(naytot[i], L(R().naytot[i])) << "paneeli " << i;
}
ERO_TAULUKKO(LaskeTesti, Laskut);

class LaskuriTesti : public testing::Test, protected LaskuriPohja {
protected:
    // These tests type in unit 1 at the engine's starting factor, so a typed 5 is 5 mm.
    void SetUp() override { laskuri.ValitseLaatu(1); }
};

// Each value is stored in points on entry (2 mm as 5.6693 pt), and the result is converted back
// from points. That is why a mm result of 16 comes back as 16.0000001 and its inch as 0.62992126;
// the bit-exact values pin that path. The seven events alternate value and operator, the "="
// becomes the result event, and the field is emptied after it.
TEST_F(LaskuriTesti, EsimerkinArvotViimeistaBittiaMyoten) {
    Kirjoita("10+2*3=");
    const auto& e = laskuri.Tapahtumat();
    ASSERT_EQ(e.size(), 7u);
    const std::int64_t tilat[] = {TilaArvo, TilaOperaattori, TilaArvo, TilaOperaattori,
                                  TilaArvo, TilaOperaattori, TilaTulos};
    for (std::size_t i = 0; i < e.size(); ++i)
        EXPECT_EQ(e[i].Status, tilat[i]) << i;
    EXPECT_EQ(e[3].MatemaattinenMerkki, MerkkiKerto);
    EXPECT_EQ(e[2].Piste, 5.669291338707669);
    EXPECT_EQ(e[6].Piste, 45.354330709661355);
    EXPECT_EQ(e[6].SyotettyLuku, 45.354330709661355);
    EXPECT_EQ(e[6].Senttimetri, 16.00000010114016);
    EXPECT_EQ(e[6].Tuuma, 0.6299212638244157);
    EXPECT_EQ(kentta.Teksti(), "");
}

// 5 mm goes to 14.173228346769173 pt and comes back as 5.0000000316, the same drift the conversion
// tests show.
TEST_F(LaskuriTesti, ViisiKauttaPisteidenTakaisin) {
    Kirjoita("5=");
    EXPECT_EQ(laskuri.Tapahtumat().back().Piste, 14.173228346769173);
    EXPECT_EQ(laskuri.Tapahtumat().back().Senttimetri, 5.0000000316063);
}

// An "=" with nothing before it is kept as an operator event but draws no tape row.
TEST_F(LaskuriTesti, PelkkaYhtakuinEiLaskeMitaan) {
    Kirjoita("=");
    ASSERT_EQ(laskuri.Tapahtumat().size(), 1u);
    EXPECT_EQ(laskuri.Tapahtumat()[0].Status, TilaOperaattori);
    EXPECT_EQ(laskuri.Rivit().Koko(), 0u);
}

// A further "=" adds one more result event whose points equal the previous result, so 4+4== stays
// 8 rather than adding 4 again.
TEST_F(LaskuriTesti, YhtakuinToistaaTuloksenYhdellaUudellaTuloksella) {
    Kirjoita("2+3=4+4=");
    EXPECT_EQ(Tuloksia(), 2u);
    const double edellinen = laskuri.Tapahtumat().back().Piste;
    Kirjoita("=");
    EXPECT_EQ(Tuloksia(), 3u);
    EXPECT_EQ(laskuri.Tapahtumat().back().Piste, edellinen);
    EXPECT_EQ(laskuri.Tapahtumat().back().Status, TilaTulos);
}

// Each operand is converted to points in the unit current when it was typed: 1 inch as
// 72.0000000016 pt and, after the switch, 2 mm as 5.6693 pt.
TEST_F(LaskuriTesti, YksikonVaihtoOperandienValissa) {
    laskuri.ValitseLaatu(0);
    Kirjoita("1+");
    laskuri.ValitseLaatu(1);
    Kirjoita("2=");
    EXPECT_EQ(laskuri.Tapahtumat().back().Piste, 5.669291338707669 + 72.0000000015874);
}

// Selecting a unit while "12" is still in the field discards the text without storing an event,
// marks only panel 3 active and returns the panels to zero, as the mm panel showing "0" proves.
TEST_F(LaskuriTesti, YksikonValintaPudottaaKeskeneraisen) {
    Kirjoita("5+12");
    const std::size_t ennen = laskuri.Tapahtumat().size();
    laskuri.ValitseLaatu(3);
    EXPECT_EQ(kentta.Teksti(), "");
    EXPECT_EQ(laskuri.Tapahtumat().size(), ennen);
    EXPECT_EQ(laskuri.LaadunValinta(), 3);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(laskuri.Kangas(i).Aktiivinen, i == 3) << i;
    EXPECT_EQ(laskuri.Kangas(1).ArvoTeksti(), "0");
}

// Each typed digit fires the panel listener without touching the tapes; "+" adds one tape
// notification, and the three keys "+3=" add two more.
TEST_F(LaskuriTesti, KuuntelijatOperaattorinJaNaytonMuutoksesta) {
    int nauhat = 0;
    int paneelit = 0;
    laskuri.NauhatMuuttuivat = [&] { ++nauhat; };
    laskuri.PaneelitMuuttuivat = [&] { ++paneelit; };
    Kirjoita("12");
    EXPECT_EQ(nauhat, 0);
    EXPECT_EQ(paneelit, 2);
    Kirjoita("+");
    EXPECT_EQ(nauhat, 1);
    Kirjoita("+3=");
    EXPECT_EQ(nauhat, 3);
}

TEST_F(LaskuriTesti, TyhjaListaOnTyhjaNauha) {
    EXPECT_EQ(laskuri.Rivit().Koko(), 0u);
}

// The first row's operator cell is empty because an operator is drawn on the row of the value that
// follows it.
TEST_F(LaskuriTesti, OperaattoriOdottaaSeuraavaaArvoa) {
    Kirjoita("5+");
    ASSERT_EQ(laskuri.Rivit().Koko(), 1u);
    EXPECT_EQ(laskuri.Rivit().OperaattoriTeksti(0), "");
    EXPECT_EQ(laskuri.ArvoTeksti(0, 1), "5");
}

using Rivi = std::array<std::string, 6>;

struct NauhaRivi {
    const char* nimi;
    const char* nappaimet; // "." stands for the locale separator
    // Each row: the operator cell, then the value cell of tapes 0..4.
    std::vector<std::array<const char*, 6>> nauha;
};

// "5+3=*2=" is typed in the starting unit, decimal inch: 5 in = 127 mm = 360 pt = 30 picas. A
// result row "=" is followed by an all-empty row, and the factor after "×" shows as a bare 2 in
// every column because it has no unit. In the second case "+/" shows "÷" and "-+" shows "+", and
// 1.5 ÷ 2 + 0.25 = 1.
const NauhaRivi Nauhat[] = {
    {"TulosrivitJaKerroinrivit",
     "5+3=*2=",
     {{"", "5", "127", "360", "30p0", "5\""},
      {"+", "3", "76.2", "216", "18p0", "3\""},
      {"=", "8", "203.2", "576", "48p0", "8\""},
      {"", "", "", "", "", ""},
      {"×", "2", "2", "2", "2", "2"},
      {"=", "16", "406.4", "1152", "96p0", "16\""},
      {"", "", "", "", "", ""}}},
    {"PerakkaisistaOperaattoreistaNakyyViimeinen",
     "1.5+/2-+0.25=",
     {{"", "1.5", "38.1", "108", "9p0", "1\"1/2"},
      {"÷", "2", "2", "2", "2", "2"},
      {"+", ".25", "6.35", "18", "1p6", "\"1/4"},
      {"=", "1", "25.4", "72", "6p0", "1\""},
      {"", "", "", "", "", ""}}},
};

class NauhanRivitTesti : public testiapu::ErotinTesti<NauhaRivi>, protected LaskuriPohja {};

// Every tape's rows: a result row is the one whose operator cell is "=", and
// the blank row after it has no text at all.
TEST_P(NauhanRivitTesti, KaikillaNauhoilla) {
    Kirjoita(L(R().nappaimet));
    std::vector<Rivi> odotettu;
    for (const auto& solut : R().nauha) {
        Rivi rivi;
        for (std::size_t i = 0; i < rivi.size(); ++i)
            rivi[i] = L(solut[i]);
        odotettu.push_back(rivi);
    }
    EXPECT_EQ(Nauha(), odotettu);
    const NauhaRivit& rivit = laskuri.Rivit();
    ASSERT_EQ(rivit.Koko(), odotettu.size());
    for (std::size_t r = 0; r < rivit.Koko(); ++r) {
        EXPECT_EQ(rivit.OnTulosRivi(r), odotettu[r][0] == "=") << r;
        EXPECT_EQ(rivit.OnTyhjaRivi(r), odotettu[r] == Rivi{}) << r;
    }
}
ERO_TAULUKKO(NauhanRivitTesti, Nauhat);

class NauhaTesti : public testing::TestWithParam<std::string>, protected LaskuriPohja {
protected:
    // Sets the locale separator to the parameter for this fixture; L() rewrites "." in a text to
    // that separator.
    testiapu::ErotinKiinni kiinni{GetParam()};
    std::string L(std::string_view t) const { return testiapu::Lokalisoi(t, GetParam()); }
    Rivi R(std::array<const char*, 6> solut) const {
        Rivi r;
        for (std::size_t i = 0; i < 6; ++i)
            r[i] = L(solut[i]);
        return r;
    }
};

// Rows already drawn follow the current cm/mm choice: the 5 typed at factor 10 shows 0.5 once
// factor 1 is set, and 5 again at 10. The event still keeps the factor in force when it was typed,
// 1 for event 2. 2.5 typed at factor 1 is 2.5 cm, which is 70.8661 pt.
TEST_P(NauhaTesti, VanhatRivitSeuraavatSenttiMilliValintaa) {
    laskuri.ValitseLaatu(1);
    Kirjoita("5+");
    laskuri.AsetaKerroin(1);
    Kirjoita(L("2.5+"));
    EXPECT_EQ(laskuri.ArvoTeksti(0, 1), L("0.5"));
    EXPECT_EQ(laskuri.ArvoTeksti(1, 1), L("2.5"));
    laskuri.AsetaKerroin(10);
    EXPECT_EQ(laskuri.ArvoTeksti(0, 1), "5");
    EXPECT_EQ(laskuri.ArvoTeksti(1, 1), "25");
    // Only the centimetre tape depends on the choice.
    EXPECT_EQ(laskuri.ArvoTeksti(1, 2), L("70.8661"));
    EXPECT_EQ(laskuri.Tapahtumat()[2].LaskunaikainenSenttiMillikerroin, 1);
}

// 0.3 − 0.1 − 0.2 leaves a tiny negative in doubles. Row 3 is the result row, where the
// decimal-inch cell is empty and the mm cell 0, but the pica cell keeps "-0p0".
TEST_P(NauhaTesti, NegatiivinenNollaEiNayMiinuksena) {
    Kirjoita(L("0.3-0.1-0.2="));
    const Rivi tulos = Nauha()[3];
    EXPECT_EQ(tulos, R({"=", "", "0", "0", "-0p0", "\""}));
}

INSTANTIATE_TEST_SUITE_P(Erottimet, NauhaTesti, testiapu::Erottimet(),
                         [](const auto& tieto) { return tieto.param == "." ? "piste" : "pilkku"; });

} // namespace
