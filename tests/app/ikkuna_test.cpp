// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator window with real widgets: typing and keypad clicks drive the
// calculation, the unit-dependent keys, the flash, the layout, placement and
// several windows.
#include "ikkunatesti.h"

#include "listaluokka.h"
#include "nappaimistokangas.h"
#include "nauhamalli.h"
#include "nayttokangas.h"
#include "sijoitus.h"
#include "tekstikentta.h"
#include "variryhma.h"

#include <QSlider>
#include <QTimer>

// Drives LaskuriIkkuna through the IkkunaTesti fixture. Clicks on the Kangas panels choose the
// active unit, Kirjoita types into TextField1, Klikkaa presses keypad keys and Paneeli reads a
// unit's panel text. The expected numbers are the window's own pixel layout and unit conversions.
// Some cases write the store and restart first, so the window starts from those settings. One
// parameterised suite checks IkkunanSijainti on its own, without a window.
TEST_F(IkkunaTesti, TypingDrivesPanelsAndTape) {
    LaskuriIkkuna* w = Avaa();
    QTest::mouseClick(w->Kangas[2], Qt::LeftButton);
    EXPECT_EQ(w->LaadunValinta(), 2);
    EXPECT_TRUE(w->TextField1->hasFocus());

    Kirjoita(w, "72");
    // 72 points read as 1 inch and as 6 picas, shown as 6p0.
    EXPECT_EQ(Paneeli(w, 0), "1");
    EXPECT_EQ(Paneeli(w, 2), "72");
    EXPECT_EQ(Paneeli(w, 3), "6p0");
    // The operator clears the field, and the active panel shows 0 until the next operand is typed.
    Kirjoita(w, "+");
    EXPECT_EQ(w->TextField1->text(), "");
    EXPECT_EQ(Paneeli(w, 2), "0");
    // '\n' ends the sum: 72 + 36 = 108 points, which is 1.5 inches and is shown as 1"1/2.
    Kirjoita(w, "36\n");
    EXPECT_EQ(Paneeli(w, 2), "108");
    EXPECT_EQ(Paneeli(w, 4), "1\"1/2");
    ASSERT_EQ(w->Mallit[2]->rowCount(), 4);
    // Row 2 of the four is the '=' row carrying the total.
    EXPECT_EQ(w->Mallit[2]->index(2, 0).data().toString(), "=");
    EXPECT_EQ(w->Mallit[2]->index(2, 1).data().toString(), "108");
}

// A tape list is built when it is first shown: in the wide window when its unit
// is first chosen, in the narrow one when the window widens. Built late, it
// shows the rows typed meanwhile and, as one that followed them all along
// would, the end of a tape longer than its view.
TEST_F(IkkunaTesti, ATapeFirstShownLateShowsItsEnd) {
    const auto loppuNakyy = [](ListaLuokka* lista) {
        ASSERT_NE(lista, nullptr);
        ASSERT_TRUE(lista->isVisible());
        QApplication::processEvents();
        const int rivit = lista->model()->rowCount();
        // Fewer rows than the count past which every list jumps to its end anyway.
        ASSERT_EQ(rivit, 28);
        // The rows must overflow the view, or the last row would be visible without any scrolling.
        ASSERT_GT(rivit * lista->rowHeight(0), lista->viewport()->height());
        const int viimeinen = rivit - 1;
        // The last row must lie wholly inside the viewport.
        EXPECT_GE(lista->rowViewportPosition(viimeinen), 0);
        EXPECT_LE(lista->rowViewportPosition(viimeinen) + lista->rowHeight(viimeinen),
                  lista->viewport()->height());
        EXPECT_EQ(lista->model()->index(viimeinen, 1).data().toString(), "72");
    };
    {
        SCOPED_TRACE("narrow window widened");
        LaskuriIkkuna* w = Avaa();
        ASSERT_EQ(w->Leveys(), LaskuriIkkuna::KapeaLeveys);
        // 28 rows are typed before any list exists, matching the count checked above.
        for (int i = 0; i < 28; ++i)
            Kirjoita(w, "1+");
        QTest::mouseClick(w->Kangas[2], Qt::LeftButton);
        // In the narrow window no list is built yet, even after unit 2 is chosen.
        for (ListaLuokka* lista : w->Lista)
            EXPECT_EQ(lista, nullptr);
        w->_MenuNaytaPaperinauha_Action();
        loppuNakyy(w->Lista[2]);
    }
    {
        SCOPED_TRACE("unit chosen in the wide window");
        // The first block's widening is still in the store, so the restarted window opens wide.
        // With unit 0 stored as active, only unit 0's list is built.
        AsetusVarasto(Polku()).KirjoitaKokonaisluku("AktiivinenMitta", 0);
        Kaynnista();
        LaskuriIkkuna* w = Avaa();
        ASSERT_EQ(w->Leveys(), LaskuriIkkuna::LeveaLeveys);
        ASSERT_NE(w->Lista[0], nullptr);
        EXPECT_EQ(w->Lista[2], nullptr);
        for (int i = 0; i < 28; ++i)
            Kirjoita(w, "1+");
        QTest::mouseClick(w->Kangas[2], Qt::LeftButton);
        loppuNakyy(w->Lista[2]);
        // Choosing unit 2 hides unit 0's list, so one tape shows at a time.
        EXPECT_TRUE(w->Lista[0]->isHidden());
    }
}

TEST_F(IkkunaTesti, KeypadClicksInPicaAndFraction) {
    LaskuriIkkuna* w = Avaa();
    QTest::mouseClick(w->Kangas[3], Qt::LeftButton);
    // In unit 3 the keypad shows the pica key and not the fraction key.
    EXPECT_TRUE(w->Nappaimisto().PicapainikeNakyy);
    EXPECT_FALSE(w->Nappaimisto().FraktaalipainikeNakyy);
    Klikkaa(w, 3, 5); // 3
    Klikkaa(w, 2, 1); // pica key
    Klikkaa(w, 3, 4); // 6
    EXPECT_EQ(w->TextField1->text(), "3p6");
    // 3p6 is 3 picas and 6 points: 36 + 6 = 42 points.
    EXPECT_EQ(Paneeli(w, 2), "42");
    EXPECT_FALSE(w->Nappaimisto().Tummennetaan);

    QTest::mouseClick(w->Kangas[4], Qt::LeftButton);
    EXPECT_TRUE(w->Nappaimisto().FraktaalipainikeNakyy);
    Klikkaa(w, 1, 5); // 1
    Klikkaa(w, 1, 1); // fraction key: the inch mark
    Klikkaa(w, 1, 1); // again: 1 and the bar
    Klikkaa(w, 2, 3); // 8
    EXPECT_EQ(w->TextField1->text(), "1\"1|8");
    // 1"1|8 is 1 1/8 inches, shown as 1.125 in unit 0.
    EXPECT_EQ(Paneeli(w, 0), "1.125");
    Klikkaa(w, 1, 2); // Clear
    EXPECT_EQ(w->TextField1->text(), "");
}

TEST_F(IkkunaTesti, SeparatorKeyBuildsPicaAndFractionMarks) {
    LaskuriIkkuna* w = Avaa();
    QTest::mouseClick(w->Kangas[3], Qt::LeftButton);
    // In the pica unit, the separator typed after digits becomes the pica mark.
    Kirjoita(w, "3.");
    EXPECT_EQ(w->TextField1->text(), "3p");
    EXPECT_EQ(Paneeli(w, 3), "3p");
    // A separator after the pica mark stays a decimal point.
    Kirjoita(w, ".5");
    EXPECT_EQ(w->TextField1->text(), "3p.5");

    QTest::mouseClick(w->Kangas[4], Qt::LeftButton);
    // In the fraction unit, the first separator types the inch mark and the second the bar, which
    // the panel shows as a slash.
    Kirjoita(w, "1.3.8");
    EXPECT_EQ(w->TextField1->text(), "1\"3|8");
    EXPECT_EQ(Paneeli(w, 4), "1\"3/8");
}

TEST_F(IkkunaTesti, KeyFlashLastsOneTimerPeriod) {
    LaskuriIkkuna* w = Avaa();
    Kirjoita(w, "5");
    EXPECT_TRUE(w->Nappaimisto().Tummennetaan);
    EXPECT_EQ(w->Nappaimisto().PainettuRuutu, 14);
    EXPECT_TRUE(w->TimerPoistaTummennus->isActive());
    QTest::keyClick(w->TextField1, Qt::Key_Return);
    EXPECT_EQ(w->Nappaimisto().PainettuRuutu, 20);
    // The flash clears when the timer fires; 1000 ms is only how long the test waits.
    QTRY_VERIFY_WITH_TIMEOUT(!w->Nappaimisto().Tummennetaan, 1000);
    // Clearing the flash also resets the flashed key to 0.
    EXPECT_EQ(w->Nappaimisto().PainettuRuutu, 0);
}

TEST_F(IkkunaTesti, LayoutFollowsHiddenUnits) {
    AsetusVarasto(Polku()).KirjoitaTotuus("KatketytKentat1", true);
    AsetusVarasto(Polku()).KirjoitaTotuus("KatketytKentat3", true);
    Kaynnista();
    LaskuriIkkuna* w = Avaa();
    // With units 1 and 3 hidden, the shown panels stack 36 pixels apart: 32, 68, 104.
    EXPECT_EQ(w->Kangas[0]->y(), 32);
    EXPECT_EQ(w->Kangas[2]->y(), 68);
    EXPECT_EQ(w->Kangas[4]->y(), 104);
    EXPECT_TRUE(w->Kangas[1]->isHidden());
    EXPECT_EQ(w->NumeroNappis->y(), 157);
    // The window is 72 pixels shorter than the 547 of five shown units, 36 for each hidden unit.
    EXPECT_EQ(w->Korkeus(), 475);
    EXPECT_EQ(w->Lista[0], nullptr);
    w->_MenuNaytaPaperinauha_Action();
    // The tape list fills the window's height less 90 pixels.
    EXPECT_EQ(w->Lista[0]->height(), 475 - 90);
}

TEST_F(IkkunaTesti, HidingTheActiveUnitPicksTheLowestShown) {
    LaskuriIkkuna* w = Avaa();
    EXPECT_EQ(w->Korkeus(), 547);
    EXPECT_EQ(w->Leveys(), 247);
    // Hiding the active unit 0 from its own context menu moves the active unit to 1, the lowest
    // still shown, and takes 36 pixels off the height.
    w->Kangas[0]->ValitseKontekstista("k_katke_desimaalituuma");
    EXPECT_EQ(w->LaadunValinta(), 1);
    EXPECT_EQ(w->Korkeus(), 511);
    // The hiding is written to the store at once.
    EXPECT_EQ(AsetusVarasto(Polku()).LueTotuus("KatketytKentat0"), true);
}

// A saved position and whether IkkunanSijainti should keep it. The 64-bit fields let the Huge row
// pass values beyond int's range.
struct Sijainti {
    const char* nimi;
    std::int64_t top;
    std::int64_t left;
    bool kaytetaan;
};

void PrintTo(const Sijainti& s, std::ostream* os) {
    *os << s.nimi;
}

class SijoitusTesti : public ::testing::TestWithParam<Sijainti> {};

// Screen 1000 x 800, window 247 x 572: tops 44..278 and lefts -10..753 are kept.
TEST_P(SijoitusTesti, SavedPositionWithinBoundsOrCentred) {
    const Sijainti s = GetParam();
    // An out-of-bounds position gives the centred point (376, 114), which is ((1000 − 247) / 2,
    // (800 − 572) / 2) with the half pixel dropped.
    const QPoint tulos = IkkunanSijainti(s.top, s.left, QSize(1000, 800), QSize(247, 572));
    EXPECT_EQ(tulos, s.kaytetaan ? QPoint(static_cast<int>(s.left), static_cast<int>(s.top))
                                 : QPoint(376, 114));
}

INSTANTIATE_TEST_SUITE_P(
    Rajat, SijoitusTesti,
    ::testing::Values(Sijainti{"FirstRun", 0, 0, false}, Sijainti{"Top44", 44, 10, true},
                      Sijainti{"Top43", 43, 10, false}, Sijainti{"TopLowest", 278, 10, true},
                      Sijainti{"TopTooLow", 279, 10, false}, Sijainti{"LeftMinus10", 50, -10, true},
                      Sijainti{"LeftMinus11", 50, -11, false},
                      Sijainti{"LeftNarrowRightEdge", 50, 753, true},
                      Sijainti{"LeftPastNarrowRightEdge", 50, 754, false},
                      Sijainti{"Huge", INT64_MAX, INT64_MIN, false}),
    [](const auto& rivi) { return std::string(rivi.param.nimi); });

TEST_F(IkkunaTesti, OnlyWindowTakesTheSavedPositionAndItsMovesAreSaved) {
    AsetusVarasto(Polku()).KirjoitaKokonaisluku("IkkunaTop", 60);
    AsetusVarasto(Polku()).KirjoitaKokonaisluku("IkkunaLeft", 30);
    Kaynnista();
    LaskuriIkkuna* w = Avaa();
    // The window opens at (left, top) = (30, 60), as stored.
    EXPECT_EQ(w->pos(), QPoint(30, 60));
    // Opening leaves the stored top as it was.
    EXPECT_EQ(AsetusVarasto(Polku()).LueTeksti("IkkunaTop"), "60");

    LaskuriIkkuna* toinen = app->CreateNewWindow();
    // A second window does not open at the saved position.
    EXPECT_NE(toinen->pos(), QPoint(30, 60));
    // Moving any window, not only the first, stores its position at once.
    toinen->move(100, 120);
    EXPECT_EQ(AsetusVarasto(Polku()).LueTeksti("IkkunaTop"), "120");
    EXPECT_EQ(AsetusVarasto(Polku()).LueTeksti("IkkunaLeft"), "100");
}

TEST_F(IkkunaTesti, NewWindowsAreNumberedAndListed) {
    LaskuriIkkuna* ensimmainen = Avaa();
    LaskuriIkkuna* toinen = app->CreateNewWindow();
    LaskuriIkkuna* kolmas = app->CreateNewWindow();
    EXPECT_EQ(ensimmainen->windowTitle(), "Pintorel");
    EXPECT_EQ(toinen->windowTitle(), "Pintorel");
    // The first two windows share the plain title; the third is numbered 1.
    EXPECT_EQ(kolmas->windowTitle(), "Pintorel 1");
    ASSERT_EQ(app->IkkunaValikonKohdat().size(), 2);

    toinen->close();
    QApplication::processEvents();
    ASSERT_EQ(app->IkkunaValikonKohdat().size(), 1);
    // Closing the second window leaves the third as the only menu entry.
    EXPECT_EQ(app->IkkunaValikonKohdat().front().first, kolmas);
    LaskuriIkkuna* neljas = app->CreateNewWindow();
    // Numbers are not reused: the next window gets 2 even though a window has closed.
    EXPECT_EQ(neljas->windowTitle(), "Pintorel 2");
    EXPECT_EQ(app->Ikkunat().size(), 3);
}

TEST_F(IkkunaTesti, ColourGroupWidensANarrowWindowAndBack) {
    LaskuriIkkuna* w = Avaa();
    w->Varisaato();
    EXPECT_TRUE(w->VariryhmaNakyvissa());
    // The colour group widens the window to 496. Its box sits at x 257, 10 pixels right of the
    // narrow width, and 161 pixels above the bottom.
    EXPECT_EQ(w->Leveys(), 496);
    EXPECT_EQ(w->GroupBox1->pos(), QPoint(257, 547 - 161));
    // The tape is 238 pixels shorter than the window while the group shows, and 90 shorter
    // otherwise.
    EXPECT_EQ(w->Nauha(0)->height(), 547 - 238);
    w->Varisaato();
    EXPECT_FALSE(w->VariryhmaNakyvissa());
    EXPECT_EQ(w->Leveys(), 247);
    EXPECT_EQ(w->Nauha(0)->height(), 547 - 90);
}

TEST_F(IkkunaTesti, AltArrowsNudgeTheHighlightSlider) {
    LaskuriIkkuna* w = Avaa();
    w->GroupBox1->Slider1->setValue(50);
    // Alt+Left moves the slider by one and types nothing into the field.
    QTest::keyPress(w->TextField1, Qt::Key_Left, Qt::AltModifier);
    QTest::keyRelease(w->TextField1, Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(w->GroupBox1->Slider1->value(), 49);
    EXPECT_EQ(w->TextField1->text(), "");
    w->GroupBox1->Slider1->setValue(1);
    QTest::keyClick(w->TextField1, Qt::Key_Left, Qt::AltModifier);
    // The steps reach both ends of the slider, 0 and 100.
    EXPECT_EQ(w->GroupBox1->Slider1->value(), 0);
    w->GroupBox1->Slider1->setValue(99);
    QTest::keyClick(w->TextField1, Qt::Key_Right, Qt::AltModifier);
    EXPECT_EQ(w->GroupBox1->Slider1->value(), 100);
}

TEST_F(IkkunaTesti, PanelPixelsShowActiveBorderAndFocusTint) {
    AsetusVarasto(Polku()).KirjoitaKokonaisluku("VariTeemanSavy", 33);
    Kaynnista();
    LaskuriIkkuna* w = Avaa();
    ASSERT_TRUE(w->TextField1->hasFocus());
    const QImage aktiivinen = w->Kangas[0]->grab().toImage();
    const QImage muu = w->Kangas[1]->grab().toImage();
    // The border's top edge, away from the rounded corners.
    const QColor reuna = aktiivinen.pixelColor(100, 0);
    // The stored hue 33 shows as a hue of about 0.33 on the active panel's border.
    EXPECT_NEAR(reuna.hueF(), 0.33, 0.02);
    EXPECT_EQ(muu.pixelColor(100, 0), QColor(0x64, 0x65, 0x65));
    // Focus tints the active panel's face; the others keep their grey face.
    EXPECT_GT(aktiivinen.pixelColor(100, 2).saturationF(), 0.1);
    EXPECT_EQ(muu.pixelColor(100, 1), QColor(0xDB, 0xDC, 0xDD));
}
