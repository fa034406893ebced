// SPDX-License-Identifier: GPL-3.0-or-later
// What the five display panels show for a number or a notation text typed in
// one unit, exactly as they draw it.
#include "naytto.h"
#include "testiapu.h"

#include <array>
#include <limits>

namespace {

using testiapu::operator<<;

using testiapu::ErotinTesti;

// Each table row is typed into five fresh NayttoArvo panels with identities 0 to 4, and each
// panel's drawn text is compared with the row's expected text for that identity. Units 0 to 2 go
// in as a number and units 3 and 4 go in as text, so the row carries both fields and uses one of
// them. Separate tests check three things: an input in the wrong form leaves a panel's text
// unchanged, the factor passed to SyotaLuku fixes the value text while Nimike follows whatever
// factor it is given, and an identity outside 0 to 4 draws nothing.
struct PaneeliRivi {
    const char* nimi;
    std::int64_t yksikko;
    double luku;        // for units 0..2
    const char* teksti; // for units 3..4, "." standing for the locale separator
    // Expected text of each panel, indexed by the panel's identity.
    std::array<const char*, 5> naytot;
};

// Worked example, KokonainenIlmanErotinta: 2 in unit 0 draws 50.8 in panel 1 (2 × 25.4) and 144 in
// panel 2 (2 × 72). Zero draws an empty panel 0 but "0" in panels 1 and 2, and an unfinished
// fraction text stays as typed in panel 4.
const PaneeliRivi Paneelit[] = {
    {"NollaTuumina", 0, 0, "", {"", "0", "0", "0p0", "\""}},
    {"KokonainenIlmanErotinta", 0, 2, "", {"2", "50.8", "144", "12p0", "2\""}},
    {"TuumatKaikkialle", 0, 2.5, "", {"2.5", "63.5", "180", "15p0", "2\"1/2"}},
    {"TuumaNeljallaDesimaalilla",
     0,
     0.123456,
     "",
     {".1235", "3.1358", "8.8888", "0p8.8888", "\"1/8"}},
    {"Millimetrit", 1, 5, "", {".1969", "5", "14.1732", "1p2.1732", "\"25/128"}},
    {"TulosPisteina",
     2,
     45.354330709661355,
     "",
     {".6299", "16", "45.3543", "3p9.3543", "\"81/128"}},
    {"PicaSellaisenaan", 3, 0, "3P6", {".5833", "14.8167", "42", "3P6", "\"75/128"}},
    {"PicaDesimaalein", 3, 0, "3p6.5", {".5903", "14.9931", "42.5", "3p6.5", "\"19/32"}},
    {"TyhjaPica", 3, 0, "", {"", "0", "0", "", "\""}},
    {"MurtolukuSievennetaan", 4, 0, "1\"4|8", {"1.5", "38.1", "108", "9p0", "1\"1/2"}},
    {"KeskenerainenMurtoluku", 4, 0, "1\"3|", {"1", "25.4", "72", "6p0", "1\"3|"}},
    {"Aareton", 0, std::numeric_limits<double>::infinity(), "", {"∞", "∞", "∞", "∞", "∞\""}},
};

using PaneelitTesti = ErotinTesti<PaneeliRivi>;
// The same row goes into every panel, with the text form above unit 2 and the number form
// otherwise, and always with factor 10.
TEST_P(PaneelitTesti, NayttavatArvonOmassaYksikossaan) {
    for (std::size_t i = 0; i < 5; ++i) {
        NayttoArvo paneeli;
        paneeli.OmaIdentiteetti = static_cast<std::int64_t>(i);
        if (R().yksikko > 2)
            paneeli.SyotaLuku(std::string_view(L(R().teksti)), R().yksikko, 10);
        else
            paneeli.SyotaLuku(R().luku, R().yksikko, 10);
        EXPECT_EQ(paneeli.ArvoTeksti(), L(R().naytot[i])) << "paneeli " << i;
    }
}
ERO_TAULUKKO(PaneelitTesti, Paneelit);

// "3p6" in unit 3 sets a value first. A number in units 3, 4 or 5 and a text in units 1 or 2 must
// then each be ignored, because the number form takes only units 0 to 2 and the text form only
// units 3 and 4.
TEST(Paneelit, VaaranMuotoinenSyoteEiMuutaMitaan) {
    for (std::int64_t i = 0; i < 5; ++i) {
        NayttoArvo paneeli;
        paneeli.OmaIdentiteetti = i;
        paneeli.SyotaLuku(std::string_view("3p6"), 3, 10);
        const std::string ennen = paneeli.ArvoTeksti();
        paneeli.SyotaLuku(7.0, 3, 10);
        paneeli.SyotaLuku(7.0, 4, 10);
        paneeli.SyotaLuku(7.0, 5, 10);
        paneeli.SyotaLuku(std::string_view("7"), 1, 10);
        paneeli.SyotaLuku(std::string_view("7"), 2, 10);
        EXPECT_EQ(paneeli.ArvoTeksti(), ennen) << "paneeli " << i;
    }
}

// With factor 1, panel 1 draws 1 in unit 0 as 2.54.
TEST(Paneelit, SenttimetritKertoimellaYksi) {
    NayttoArvo cm;
    cm.OmaIdentiteetti = 1;
    cm.SyotaLuku(1.0, 0, 1);
    EXPECT_EQ(cm.ArvoTeksti(), "2.54");
    EXPECT_EQ(cm.Nimike(1), "cm");
    // The label follows the application's factor at paint time, the number does not.
    EXPECT_EQ(cm.Nimike(10), "mm");
    EXPECT_EQ(cm.ArvoTeksti(), "2.54");
}

// Identity 7 is outside 0 to 4, so the panel accepts the input but has neither text nor label.
TEST(Paneelit, TuntematonYksikkoEiNaytaMitaan) {
    NayttoArvo paneeli;
    paneeli.OmaIdentiteetti = 7;
    paneeli.SyotaLuku(3.0, 0, 10);
    EXPECT_EQ(paneeli.ArvoTeksti(), "");
    EXPECT_EQ(paneeli.Nimike(10), "");
}

} // namespace
