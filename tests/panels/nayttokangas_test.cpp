// SPDX-License-Identifier: GPL-3.0-or-later
// The display panel: nothing before its opening, the border and tint of each
// state, texts on their baselines at the right edge, and what assistive tools read.
#include "nayttokangas.h"

#include "kuvat.h"
#include "naytto.h"
#include "piirto.h"

#include <QAccessible>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The same Savy value is given to the panel as VariSavy and used in the expected Hsv colours
// below. Both must change together.
constexpr int Leveys = 203;
constexpr int Korkeus = 34;
constexpr double Savy = 0.6;

// Fixture: a model with identity 0 holding 2.5, attached to a 203×34 panel. The factor callback
// returns the current kerroin, so tests can change kerroin later and the panel sees the new value.
class NayttoKangasTesti : public testing::Test {
protected:
    void SetUp() override {
        malli.OmaIdentiteetti = 0;
        malli.SyotaLuku(2.5, 0, 10);
        paneeli.resize(Leveys, Korkeus);
        paneeli.VariSavy = Savy;
        // Captures this, not a copy of kerroin. Assigning kerroin later in a test changes what the
        // panel reads.
        paneeli.SovelluksenKerroin = [this] { return kerroin; };
        // The panel keeps reading malli after this call: tests change the model and the panel's
        // texts follow. Members are destroyed in reverse order, so paneeli goes before malli.
        paneeli.AsetaMalli(&malli);
    }

    NayttoArvo malli;
    std::int64_t kerroin = 10;
    NayttoKangasLuokka paneeli;
};

// Every pixel must be transparent before Avaa; ASSERT stops at the first opaque one. After
// opening, the centre pixel (100,17) is opaque.
TEST_F(NayttoKangasTesti, PaintsNothingBeforeItsOpening) {
    const QImage ennen = Renderoi(paneeli);
    for (int y = 0; y < ennen.height(); ++y)
        for (int x = 0; x < ennen.width(); ++x)
            ASSERT_EQ(qAlpha(ennen.pixel(x, y)), 0);
    paneeli.Avaa();
    EXPECT_EQ(qAlpha(Renderoi(paneeli).pixel(100, 17)), 255);
}

// Avaa overwrites the font size and family set just before it with 13, 9 and Lucida Grande.
TEST_F(NayttoKangasTesti, OpeningRestoresTheDefaultFonts) {
    paneeli.LukufontinKoko = 40;
    paneeli.Laatufontti = QStringLiteral("Courier");
    paneeli.Avaa();
    EXPECT_TRUE(paneeli.AvattuKokonaan);
    EXPECT_EQ(paneeli.LukufontinKoko, 13);
    EXPECT_EQ(paneeli.LaatufontinKoko, 9);
    EXPECT_EQ(paneeli.Laatufontti, QStringLiteral("Lucida Grande"));
}

// One state case: the model's activity, the input field's focus, the expected border colour, and
// the top and bottom colours of the background gradient.
struct Tila {
    const char* nimi;
    bool aktiivinen;
    bool fokus;
    QColor reuna;
    QColor yla;
    QColor ala;
};
void PrintTo(const Tila& t, std::ostream* os) {
    *os << t.nimi;
}

class NayttoKangasTilaTesti : public NayttoKangasTesti, public testing::WithParamInterface<Tila> {};

TEST_P(NayttoKangasTilaTesti, DrawsItsBorderAndBackground) {
    const Tila& t = GetParam();
    malli.Aktiivinen = t.aktiivinen;
    paneeli.SyottokentallaOnFocus = t.fokus;
    paneeli.Avaa();
    const QImage kuva = Renderoi(paneeli);
    // The 1-pixel border lies on the outermost pixels on all four sides.
    for (const QPoint p :
         {QPoint(101, 0), QPoint(101, Korkeus - 1), QPoint(0, 17), QPoint(Leveys - 1, 17)})
        EXPECT_EQ(kuva.pixel(p), t.reuna.rgb()) << p.x() << "," << p.y();
    // (5,1) is the first row inside the border and must hold the top colour exactly.
    EXPECT_EQ(kuva.pixel(5, 1), t.yla.rgb());
    // The last row stops one gradient step short of the bottom colour.
    EXPECT_TRUE(Lahella(kuva.pixel(5, Korkeus - 2), t.ala.rgb(), 3));
}

// An inactive panel looks the same with or without focus. Activity alone tints only the border.
// Activity with focus also tints the gradient.
const Tila Tilat[] = {
    {"Inactive", false, false, Vari(0x646565), Vari(0xDBDCDD), Vari(0xC1C2C3)},
    {"InactiveIgnoresFocus", false, true, Vari(0x646565), Vari(0xDBDCDD), Vari(0xC1C2C3)},
    {"ActiveBorderInHue", true, false, Hsv(Savy, 0.8, 1), Vari(0xDBDCDD), Vari(0xC1C2C3)},
    {"ActiveWithFocusTinted", true, true, Hsv(Savy, 0.8, 1), Hsv(Savy, 0.2, 1), Hsv(Savy, 0.5, 1)},
};
INSTANTIATE_TEST_SUITE_P(NayttoKangas, NayttoKangasTilaTesti, testing::ValuesIn(Tilat),
                         [](const auto& i) { return std::string(i.param.nimi); });

TEST_F(NayttoKangasTesti, TextsSitRightAlignedOnTheirBaselines) {
    paneeli.Avaa();
    const QImage kuva = Renderoi(paneeli);
    // "decimal inch" and "2.5" have no descenders: their ink ends on the row
    // above each baseline (11 and 24), 2 pixels from the right edge.
    const QRect nimike = Muste(kuva.copy(0, 0, Leveys, 12));
    const QRect arvo = Muste(kuva.copy(0, 12, Leveys, Korkeus - 12)).translated(0, 12);
    ASSERT_TRUE(nimike.isValid());
    ASSERT_TRUE(arvo.isValid());
    // Ink ending on rows 10 and 23 means the texts sit on baselines 11 and 24.
    EXPECT_EQ(nimike.bottom(), 10);
    EXPECT_EQ(arvo.bottom(), 23);
    for (const QRect& r : {nimike, arvo}) {
        // For Leveys 203, the right edge of the ink must fall between columns 197 and 200.
        EXPECT_LE(r.right(), Leveys - 3);
        EXPECT_GE(r.right(), Leveys - 6);
    }
    // "decimal inch" is wider than "2.5", so the two boxes were not mixed up.
    EXPECT_GT(nimike.width(), arvo.width());
}

TEST_F(NayttoKangasTesti, TextsComeFromTheModel) {
    EXPECT_EQ(paneeli.ArvoTeksti(), QStringLiteral("2.5"));
    EXPECT_EQ(paneeli.NimikeTeksti(), QStringLiteral("decimal inch"));
    // A value of zero gives an empty value text, not "0".
    malli.SyotaLuku(0.0, 0, 10);
    EXPECT_EQ(paneeli.ArvoTeksti(), QString());

    NayttoArvo pica;
    pica.OmaIdentiteetti = 3;
    pica.SyotaLuku(std::string_view("3p6"), 3, 10);
    paneeli.AsetaMalli(&pica);
    EXPECT_EQ(paneeli.ArvoTeksti(), QStringLiteral("3p6"));
    EXPECT_EQ(paneeli.NimikeTeksti(), QStringLiteral("pica"));
}

// The label is worked out on each call. Changing kerroin from 10 to 1 turns "mm" into "cm" without
// another AsetaMalli.
TEST_F(NayttoKangasTesti, CmLabelFollowsTheApplicationFactor) {
    malli.OmaIdentiteetti = 1;
    EXPECT_EQ(paneeli.NimikeTeksti(), QStringLiteral("mm"));
    kerroin = 1;
    EXPECT_EQ(paneeli.NimikeTeksti(), QStringLiteral("cm"));
}

// An invalid Muste box means no opaque dark pixel was drawn, so identity 7 draws no text.
TEST_F(NayttoKangasTesti, PanelOutsideTheUnitsDrawsNoText) {
    malli.OmaIdentiteetti = 7;
    paneeli.Avaa();
    EXPECT_FALSE(Muste(Renderoi(paneeli)).isValid());
}

// Offscreen there is no accessibility bridge, so Qt drops the change events
// before any handler sees them; the interface itself is what tools query.
TEST_F(NayttoKangasTesti, AssistiveToolsReadTheLabelAndValueAsDrawn) {
    // The panel is a radio button whose Name is its label and whose Description and Value are its
    // value text.
    QAccessibleInterface* liittyma = QAccessible::queryAccessibleInterface(&paneeli);
    ASSERT_NE(liittyma, nullptr);
    EXPECT_EQ(liittyma->role(), QAccessible::RadioButton);
    EXPECT_EQ(liittyma->text(QAccessible::Name), QStringLiteral("decimal inch"));
    EXPECT_EQ(liittyma->text(QAccessible::Description), QStringLiteral("2.5"));
    EXPECT_EQ(liittyma->text(QAccessible::Value), QStringLiteral("2.5"));

    malli.SyotaLuku(3.25, 0, 10);
    // After the model changes, Paivita is called before the interface and the widget's accessible
    // texts are read.
    paneeli.Paivita();
    EXPECT_EQ(liittyma->text(QAccessible::Value), QStringLiteral("3.25"));
    EXPECT_EQ(paneeli.accessibleDescription(), QStringLiteral("3.25"));

    malli.OmaIdentiteetti = 1;
    kerroin = 1;
    paneeli.Paivita();
    EXPECT_EQ(liittyma->text(QAccessible::Name), QStringLiteral("cm"));
    EXPECT_EQ(paneeli.accessibleName(), QStringLiteral("cm"));
}

} // namespace
