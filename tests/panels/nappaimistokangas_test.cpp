// SPDX-License-Identifier: GPL-3.0-or-later
// The keypad canvas: which presses darken which key, grey keys drawn as bare
// outlines, and a click that records its cell before the window acts on it.
#include "nappaimistokangas.h"

#include "kuvat.h"
#include "nappaimisto.h"
#include "numeroteksti.h"
#include "piirto.h"

#include <QTest>

#include <gtest/gtest.h>

#include <optional>
#include <ostream>

namespace {

// Fixture shared by the keypad tests. Each test changes fields of tila directly and then
// re-renders nappis. The canvas reads those fields when it paints, so no other call is needed
// between a change and a render.
class NappaimistoTesti : public testing::Test {
protected:
    // The sampling points in the tables below assume a 203×296 canvas. At another size, different
    // keys would lie under those points.
    void SetUp() override { nappis.resize(203, 296); }

    // tila must be declared before nappis. Members are built in declaration order, and nappis
    // takes a reference to tila in its initializer.
    NappaimistoTila tila;
    NumeroNappainKangasLuokka nappis{tila};
};

// One darkening case: the pressed cell, which of the fraction and pica keys are live, the pixel
// sampled, and whether that pixel must darken.
struct Tummennus {
    const char* nimi;
    std::int64_t ruutu;
    bool fraktaali;
    bool pica;
    QPoint kohta;
    bool tummenee;
};
// GoogleTest prints the case by its name instead of dumping the struct's bytes.
void PrintTo(const Tummennus& t, std::ostream* os) {
    *os << t.nimi;
}

class NappaimistoTummennusTesti : public NappaimistoTesti,
                                  public testing::WithParamInterface<Tummennus> {};

// Renders twice around the press and compares a single pixel. The live flags are set before the
// first render, so the only difference between the two images is the press.
TEST_P(NappaimistoTummennusTesti, DarkensTheWholeLiveKeyOnly) {
    const Tummennus& t = GetParam();
    tila.FraktaalipainikeNakyy = t.fraktaali;
    tila.PicapainikeNakyy = t.pica;
    // The baseline is taken before PainettuRuutu is set. The "before" image must show the key
    // unpressed.
    const QRgb ennen = Renderoi(nappis).pixel(t.kohta);
    tila.PainettuRuutu = t.ruutu;
    tila.Tummennetaan = true;
    const QRgb jalkeen = Renderoi(nappis).pixel(t.kohta);
    // A darkened key must be strictly darker in all three channels. A key left alone must match
    // exactly, so any stray repaint at that point fails.
    if (t.tummenee)
        EXPECT_TRUE(Tummempi(jalkeen, ennen)) << std::hex << jalkeen << " " << ennen;
    else
        EXPECT_EQ(jalkeen, ennen);
}

// Cells 20 and 24 both darken (175,215), and cells 22 and 21 both darken (20,258). A press on
// either cell of the tall Enter key or the wide 0 key darkens the whole key. Cell 1 darkens
// (12,25) only when FraktaalipainikeNakyy is set. Cells 0 and -1 leave the 8 key's point
// unchanged.
const Tummennus Tummennukset[] = {
    {"Digit8", 10, false, false, {65, 110}, true},
    {"NotTheNeighbour", 10, false, false, {15, 110}, false},
    {"EnterByUpperCell", 20, false, false, {175, 215}, true},
    {"EnterByLowerCellReachesUpperHalf", 24, false, false, {175, 215}, true},
    {"ZeroByRightCellReachesLeftHalf", 22, false, false, {20, 258}, true},
    {"LiveFractionKey", 1, true, false, {12, 25}, true},
    {"GreyFractionKey", 1, false, true, {12, 25}, false},
    {"LivePicaKey", 2, false, true, {60, 12}, true},
    {"GreyPicaKey", 2, true, false, {60, 12}, false},
    {"BlankCell", 3, false, false, {120, 25}, false},
    {"NoCell", 0, false, false, {65, 110}, false},
    {"UnknownName", -1, false, false, {65, 110}, false},
};
// Each case is named after its nimi, so those names must be unique and valid test identifiers.
INSTANTIATE_TEST_SUITE_P(NumeroNappain, NappaimistoTummennusTesti, testing::ValuesIn(Tummennukset),
                         [](const auto& i) { return std::string(i.param.nimi); });

// One liveness case: a point on the key's face, one on the row of a live outline, one on the row
// of a grey outline, and whether the key is live.
struct Elavyys {
    const char* nimi;
    bool fraktaali;
    bool pica;
    QPoint pinta;
    QPoint reunaElava;
    QPoint reunaHarmaa;
    bool elava;
};
void PrintTo(const Elavyys& e, std::ostream* os) {
    *os << e.nimi;
}

class NappaimistoElavyysTesti : public NappaimistoTesti,
                                public testing::WithParamInterface<Elavyys> {};

TEST_P(NappaimistoElavyysTesti, GreyKeysAreBareOutlines) {
    const Elavyys& e = GetParam();
    tila.FraktaalipainikeNakyy = e.fraktaali;
    tila.PicapainikeNakyy = e.pica;
    const QImage kuva = Renderoi(nappis);
    // A live key has an opaque face with red between 0xC1 and 0xDB, and its outline is exactly
    // 0x646565.
    if (e.elava) {
        const QRgb pinta = kuva.pixel(e.pinta);
        EXPECT_EQ(qAlpha(pinta), 255);
        EXPECT_GE(qRed(pinta), 0xC1);
        EXPECT_LE(qRed(pinta), 0xDB);
        EXPECT_EQ(kuva.pixel(e.reunaElava), Vari(0x646565).rgb());
    } else {
        // A grey key has a transparent face and a 0x999999 outline.
        EXPECT_EQ(qAlpha(kuva.pixel(e.pinta)), 0);
        EXPECT_EQ(kuva.pixel(e.reunaHarmaa), Vari(0x999999).rgb());
        // The live outline 2 pixels in is not drawn.
        EXPECT_EQ(qAlpha(kuva.pixel(e.reunaElava)), 0);
    }
}

// The outline of a live key covers rows 2..4, a grey one rows 4..6.
const Elavyys Elavyydet[] = {
    {"GreyPica", false, false, {60, 12}, {75, 2}, {75, 5}, false},
    {"LivePica", false, true, {60, 12}, {75, 2}, {75, 5}, true},
    {"GreyFraction", false, false, {12, 25}, {25, 2}, {25, 5}, false},
    {"LiveFraction", true, false, {12, 25}, {25, 2}, {25, 5}, true},
};
// Same naming rule as the darkening suite. Both suites share the NumeroNappain prefix but differ
// in fixture class.
INSTANTIATE_TEST_SUITE_P(NumeroNappain, NappaimistoElavyysTesti, testing::ValuesIn(Elavyydet),
                         [](const auto& i) { return std::string(i.param.nimi); });

// Each kind of key is drawn once and copied for the others: the copies must be
// the keys drawn one by one, to the pixel, over a coloured backdrop, for every
// live or grey fraction and pica key, at a size that divides into whole cells
// and one that does not. At twice the pixels keys are drawn one by one, and
// the picture must be what it was.
TEST(NappaimistoKuvavarasto, CopiedKeysAreTheKeysDrawnOneByOne) {
    // 2 sizes × 2 pixel ratios × 4 live combinations give 16 runs. The trace labels each run, so a
    // failure names its size, ratio and combination.
    for (const QSize koko : {QSize(204, 296), QSize(203, 301)})
        for (const qreal suhde : {1.0, 2.0})
            for (int elavat = 0; elavat < 4; ++elavat) {
                SCOPED_TRACE(testing::Message() << koko.width() << "x" << koko.height() << " @"
                                                << suhde << " live " << elavat);
                NappaimistoTila tila;
                // Bit 0 of elavat makes the fraction key live and bit 1 the pica key. For example,
                // 2 makes only the pica key live, and 3 makes both live.
                tila.FraktaalipainikeNakyy = (elavat & 1) != 0;
                tila.PicapainikeNakyy = (elavat & 2) != 0;
                // A fresh state and canvas for each run, so no stored key images carry over from
                // the previous run.
                NumeroNappainKangasLuokka nappis{tila};
                nappis.resize(koko);
                // Renders onto an opaque blue backdrop. A copied key whose transparent edge
                // differs from a directly drawn one then shows up as a colour difference.
                const auto piirra = [&](bool varastosta) {
                    nappis.KaytaKuvavarastoa(varastosta);
                    // The buffer has koko × suhde physical pixels. The device pixel ratio keeps
                    // render working in the widget's logical coordinates.
                    QImage kuva(koko * suhde, QImage::Format_RGB32);
                    kuva.setDevicePixelRatio(suhde);
                    kuva.fill(QColor(0x3a, 0x6e, 0xa5));
                    nappis.render(&kuva, QPoint(), QRegion(), QWidget::DrawChildren);
                    return kuva;
                };
                // Draws without the store first. VarastonKuvia must then still be 0, so that path
                // takes nothing from the store.
                const QImage yksitellen = piirra(false);
                EXPECT_EQ(nappis.VarastonKuvia(), 0);
                const QImage kopioitu = piirra(true);
                // QImage equality compares every pixel, so the copied keys must match the directly
                // drawn ones exactly.
                EXPECT_EQ(kopioitu, yksitellen);
                // Regular, wide and tall keys at least, all taken from the store.
                if (suhde == 1.0)
                    EXPECT_GE(nappis.VarastonKuvia(), 3);
                else
                    EXPECT_EQ(nappis.VarastonKuvia(), 0);
            }
}

// The window is shown and exposed before QTest sends the click. MouseUp records both the release
// point and the cell that is current while the callback runs.
TEST_F(NappaimistoTesti, PressDarkensTheCellUnderThePointer) {
    nappis.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&nappis));
    std::optional<QPoint> vapautus;
    std::int64_t ruutuVapautuessa = 0;
    nappis.MouseUp = [&](QPoint p) {
        vapautus = p;
        // PainettuRuutu is read inside the callback. A value of 10 there proves the press set the
        // cell before the release handler ran.
        ruutuVapautuessa = tila.PainettuRuutu;
    };
    const QImage ennen = Renderoi(nappis);
    // (100,120) lies in cell 10, which MikaMerkki maps to "8". Afterwards the 8 key at (65,110) is
    // darker, and the neighbouring key at (15,110) is unchanged.
    QTest::mouseClick(&nappis, Qt::LeftButton, {}, QPoint(100, 120));
    ASSERT_TRUE(vapautus.has_value());
    EXPECT_EQ(*vapautus, QPoint(100, 120));
    EXPECT_EQ(ruutuVapautuessa, 10);
    EXPECT_EQ(nappaimisto::MikaMerkki(ruutuVapautuessa, "."), "8");
    // Darkening is still on after the release callback has returned.
    EXPECT_TRUE(tila.Tummennetaan);
    const QImage jalkeen = Renderoi(nappis);
    EXPECT_TRUE(Tummempi(jalkeen.pixel(65, 110), ennen.pixel(65, 110)));
    EXPECT_EQ(jalkeen.pixel(15, 110), ennen.pixel(15, 110));
}

// x = 0 is a boundary, so no cell is claimed and PainettuRuutu stays 0. Even so, the release
// callback fires and Tummennetaan is set.
TEST_F(NappaimistoTesti, PressOnABoundaryStillClaimsTheClick) {
    nappis.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&nappis));
    bool vapautettu = false;
    nappis.MouseUp = [&](QPoint) { vapautettu = true; };
    QTest::mouseClick(&nappis, Qt::LeftButton, {}, QPoint(0, 120));
    EXPECT_TRUE(vapautettu);
    EXPECT_EQ(tila.PainettuRuutu, 0);
    EXPECT_TRUE(tila.Tummennetaan);
}

// Alkuasetukset reads the separator from the installed source into Desimaalimerkki. The decimal
// cell 23 then yields ",", while the static Nimio(23) stays ".".
TEST_F(NappaimistoTesti, DecimalKeyTakesTheLocaleSeparatorAtOpening) {
    numeroteksti::AsetaErotinLahde([] { return std::string(","); });
    nappis.Alkuasetukset();
    // The source is cleared right after the read, before any expectation, so the comma source
    // cannot outlive this test.
    numeroteksti::AsetaErotinLahde(nullptr);
    EXPECT_EQ(tila.Desimaalimerkki, ",");
    EXPECT_EQ(nappaimisto::MikaMerkki(23, tila.Desimaalimerkki), ",");
    EXPECT_EQ(NumeroNappainKangasLuokka::Nimio(23), QStringLiteral("."));
}

} // namespace
