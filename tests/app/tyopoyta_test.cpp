// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a user meets it on an X11 desktop: key events carrying the
// text X11 gives them, Tab and the context-menu keys, several windows of
// different widths, hidden units and a restart with a notation unit active.
#include "ikkunatesti.h"

#include "listaluokka.h"

#include "nappaimistokangas.h"
#include "nauhamalli.h"
#include "nayttokangas.h"
#include "variryhma.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPointer>
#include <QSlider>

namespace {

// A key as X11 delivers it: Ctrl+letter carries its control character as the
// text (Ctrl+C "\x03", Ctrl+Shift+C the same), Ctrl+1 a plain "1", Ctrl+3 ESC.
QString X11Teksti(Qt::Key avain, Qt::KeyboardModifiers mod) {
    if (avain < 0x20 || avain > 0x7e) return {};
    char c = static_cast<char>(avain);
    if (!(mod & Qt::ShiftModifier) && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (!(mod & Qt::ControlModifier)) return QString(QLatin1Char(c));
    if (c >= '@' && c < '\177')
        c = static_cast<char>(c & 0x1f);
    else if (c == '2')
        c = '\0';
    else if (c >= '3' && c <= '7')
        c = static_cast<char>(c - '3' + '\033');
    else if (c == '8')
        c = '\177';
    return QString(QChar(static_cast<char16_t>(static_cast<unsigned char>(c))));
}

void X11Nappain(QWidget* kohde, Qt::Key avain, Qt::KeyboardModifiers mod = {}) {
    QTest::sendKeyEvent(QTest::Click, kohde, avain, X11Teksti(avain, mod), mod);
}

// What a combination is expected to do besides neither typing nor evaluating.
enum class Vaikutus { Ei, Uusi, Sulkee, Lopettaa, Leveaksi, Yksikko, Pienentaa, Sivuasetus };

struct Yhdistelma {
    const char* nimi;
    Qt::Key avain;
    Qt::KeyboardModifiers mod;
    Vaikutus vaikutus;
    const char* kentta; // the field's text afterwards ("1" is selected before the key)
    const char* leike;  // the clipboard afterwards ("7" before)
    int yksikko = 0;
};

constexpr auto Ctrl = Qt::ControlModifier;
constexpr auto CtrlShift = Qt::ControlModifier | Qt::ShiftModifier;
constexpr auto CtrlAlt = Qt::ControlModifier | Qt::AltModifier;

const Yhdistelma Yhdistelmat[] = {
    // The edit commands act on the field.
    {"CtrlC_Copies", Qt::Key_C, Ctrl, Vaikutus::Ei, "12", "1"},
    {"CtrlX_Cuts", Qt::Key_X, Ctrl, Vaikutus::Ei, "2", "1"},
    {"CtrlV_Pastes", Qt::Key_V, Ctrl, Vaikutus::Ei, "72", "7"},
    {"CtrlA_SelectsAll", Qt::Key_A, Ctrl, Vaikutus::Ei, "12", "7"},
    {"CtrlZ_Undoes", Qt::Key_Z, Ctrl, Vaikutus::Ei, "", "7"},
    // Copy special is hidden with no tape row selected: the key does nothing.
    {"CtrlAltC_CopySpecialHidden", Qt::Key_C, CtrlAlt, Vaikutus::Ei, "12", "7"},
    // Print is disabled with an empty tape.
    {"CtrlP_PrintDisabled", Qt::Key_P, Ctrl, Vaikutus::Ei, "12", "7"},
    {"CtrlShiftP_PageSetup", Qt::Key_P, CtrlShift, Vaikutus::Sivuasetus, "12", "7"},
    {"CtrlN_New", Qt::Key_N, Ctrl, Vaikutus::Uusi, "12", "7"},
    {"CtrlW_Close", Qt::Key_W, Ctrl, Vaikutus::Sulkee, nullptr, "7"},
    {"CtrlQ_Quit", Qt::Key_Q, Ctrl, Vaikutus::Lopettaa, nullptr, "7"},
    {"CtrlT_PaperTape", Qt::Key_T, Ctrl, Vaikutus::Leveaksi, "12", "7"},
    {"CtrlM_Minimize", Qt::Key_M, Ctrl, Vaikutus::Pienentaa, "12", "7"},
    // Picking a unit drops the number being typed.
    {"Ctrl1_DecimalInch", Qt::Key_1, Ctrl, Vaikutus::Yksikko, "", "7", 0},
    {"Ctrl2_Centimetre", Qt::Key_2, Ctrl, Vaikutus::Yksikko, "", "7", 1},
    {"Ctrl3_Point", Qt::Key_3, Ctrl, Vaikutus::Yksikko, "", "7", 2},
    {"Ctrl4_Pica", Qt::Key_4, Ctrl, Vaikutus::Yksikko, "", "7", 3},
    {"Ctrl5_FractionalInch", Qt::Key_5, Ctrl, Vaikutus::Yksikko, "", "7", 4},
    // No menu item: nothing happens.
    {"CtrlShiftC", Qt::Key_C, CtrlShift, Vaikutus::Ei, "12", "7"},
    {"CtrlB", Qt::Key_B, Ctrl, Vaikutus::Ei, "12", "7"},
    {"CtrlD", Qt::Key_D, Ctrl, Vaikutus::Ei, "12", "7"},
    {"CtrlE", Qt::Key_E, Ctrl, Vaikutus::Ei, "12", "7"},
    {"CtrlF", Qt::Key_F, Ctrl, Vaikutus::Ei, "12", "7"},
    {"CtrlG", Qt::Key_G, Ctrl, Vaikutus::Ei, "12", "7"},
    {"CtrlH", Qt::Key_H, Ctrl, Vaikutus::Ei, "12", "7"},
    {"CtrlI", Qt::Key_I, Ctrl, Vaikutus::Ei, "12", "7"},
    {"CtrlJ", Qt::Key_J, Ctrl, Vaikutus::Ei, "12", "7"},
    {"CtrlK", Qt::Key_K, Ctrl, Vaikutus::Ei, "12", "7"},
    {"CtrlL", Qt::Key_L, Ctrl, Vaikutus::Ei, "12", "7"},
    {"CtrlO", Qt::Key_O, Ctrl, Vaikutus::Ei, "12", "7"},
    {"CtrlR", Qt::Key_R, Ctrl, Vaikutus::Ei, "12", "7"},
    {"CtrlS", Qt::Key_S, Ctrl, Vaikutus::Ei, "12", "7"},
    {"CtrlU", Qt::Key_U, Ctrl, Vaikutus::Ei, "12", "7"},
    {"CtrlY", Qt::Key_Y, Ctrl, Vaikutus::Ei, "12", "7"},
    {"CtrlShiftM", Qt::Key_M, CtrlShift, Vaikutus::Ei, "12", "7"},
    {"Ctrl6", Qt::Key_6, Ctrl, Vaikutus::Ei, "12", "7"},
};

void PrintTo(const Yhdistelma& y, std::ostream* os) {
    *os << y.nimi;
}

class X11NappainTesti : public IkkunaTesti, public ::testing::WithParamInterface<Yhdistelma> {};

} // namespace

TEST_P(X11NappainTesti, NeitherTypesNorEvaluates) {
    const Yhdistelma y = GetParam();
    QPointer<LaskuriIkkuna> w = Avaa();
    int sivuasetuksia = 0;
    app->Dialogit().sivuasetus = [&sivuasetuksia](QPrinter&, QWidget*) {
        ++sivuasetuksia;
        return false;
    };
    Kirjoita(w, "12");
    w->TextField1->setSelection(0, 1);
    QApplication::clipboard()->setText("7");
    w->Nappaimisto().PoistaTummennus();

    X11Nappain(w->TextField1, y.avain, y.mod);
    QApplication::processEvents();

    EXPECT_EQ(QApplication::clipboard()->text(), y.leike);
    EXPECT_EQ(sivuasetuksia, y.vaikutus == Vaikutus::Sivuasetus ? 1 : 0);
    if (y.vaikutus == Vaikutus::Sulkee || y.vaikutus == Vaikutus::Lopettaa) {
        QApplication::processEvents();
        EXPECT_TRUE(w.isNull());
        EXPECT_TRUE(app->Ikkunat().isEmpty());
        return;
    }
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(app->Ikkunat().size(), y.vaikutus == Vaikutus::Uusi ? 2 : 1);
    EXPECT_EQ(w->isMinimized(), y.vaikutus == Vaikutus::Pienentaa);
    EXPECT_EQ(w->LaadunValinta(), y.yksikko);
    EXPECT_EQ(w->Leveys(), y.vaikutus == Vaikutus::Leveaksi ? LaskuriIkkuna::LeveaLeveys
                                                            : LaskuriIkkuna::KapeaLeveys);
    EXPECT_EQ(w->TextField1->text(), y.kentta);
    EXPECT_EQ(w->Laskin().Tapahtumat().size(), 0u) << "the key was taken for Enter";
    EXPECT_FALSE(w->Nappaimisto().Tummennetaan) << "a keypad key flashed";
    if (y.avain == Qt::Key_A) {
        EXPECT_EQ(w->TextField1->selectedText(), "12");
    }
}

INSTANTIATE_TEST_SUITE_P(Valikot, X11NappainTesti, ::testing::ValuesIn(Yhdistelmat),
                         [](const auto& rivi) { return std::string(rivi.param.nimi); });

// The keys the calculator reads keep working when X11 delivers them: Return
// and keypad Enter both evaluate (both carry "\r"), Backspace deletes.
TEST_F(IkkunaTesti, NamedKeysAsX11DeliversThem) {
    LaskuriIkkuna* w = Avaa();
    const auto teksti = [](const char* t) { return QString::fromLatin1(t); };
    QTest::sendKeyEvent(QTest::Click, w->TextField1, Qt::Key_5, teksti("5"), Qt::KeypadModifier);
    QTest::sendKeyEvent(QTest::Click, w->TextField1, Qt::Key_Plus, teksti("+"), Qt::KeypadModifier);
    QTest::sendKeyEvent(QTest::Click, w->TextField1, Qt::Key_3, teksti("3"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Click, w->TextField1, Qt::Key_4, teksti("4"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Click, w->TextField1, Qt::Key_Backspace, teksti("\b"),
                        Qt::NoModifier);
    EXPECT_EQ(w->Nappaimisto().PainettuRuutu, 6); // Delete flashed
    QTest::sendKeyEvent(QTest::Click, w->TextField1, Qt::Key_Enter, teksti("\r"),
                        Qt::KeypadModifier);
    EXPECT_EQ(Paneeli(w, 0), "8");
    QTest::sendKeyEvent(QTest::Click, w->TextField1, Qt::Key_2, teksti("2"), Qt::NoModifier);
    QTest::sendKeyEvent(QTest::Click, w->TextField1, Qt::Key_Return, teksti("\r"), Qt::NoModifier);
    EXPECT_EQ(Paneeli(w, 0), "2");
    EXPECT_EQ(w->Mallit[0]->index(2, 1).data().toString(), "8");
}

// Tab keeps the keyboard in the field while the colour group is put away; its
// parked sliders and the unit popup are neither tab stops nor shown to
// assistive technology. Once the group is shown, its sliders are reachable.
TEST_F(IkkunaTesti, TabStaysInTheFieldWhileTheColourGroupIsAway) {
    LaskuriIkkuna* w = Avaa();
    QSlider* liuku = w->GroupBox1->Slider1;
    Kirjoita(w, "1");
    X11Nappain(w->TextField1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->TextField1);
    QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_Backtab, QString(),
                        Qt::ShiftModifier);
    EXPECT_EQ(QApplication::focusWidget(), w->TextField1);
    Kirjoita(w, "2");
    EXPECT_EQ(w->TextField1->text(), "12");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(liuku->value(), 0);
    EXPECT_FALSE(w->GroupBox1->isVisible());
    EXPECT_FALSE(w->PopupMenu1->isVisible());
    for (QWidget* piilossa : {static_cast<QWidget*>(liuku), static_cast<QWidget*>(w->PopupMenu1)}) {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(piilossa);
        ASSERT_NE(a, nullptr);
        EXPECT_TRUE(a->state().invisible);
    }

    w->Varisaato();
    EXPECT_TRUE(w->GroupBox1->isVisible());
    X11Nappain(w->TextField1, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), liuku);
    QTest::keyClick(liuku, Qt::Key_Right);
    EXPECT_EQ(liuku->value(), 1);
    // Putting the group away with a slider focused hands the keyboard back to the field.
    w->Varisaato();
    EXPECT_EQ(QApplication::focusWidget(), w->TextField1);
}

// The Menu key (X11 sends the focused field a keyboard context-menu event, then
// the key) and Shift+F10 open the active panel's menu, not the field's own.
TEST_F(IkkunaTesti, MenuKeyAndShiftF10OpenTheActivePanelsMenu) {
    LaskuriIkkuna* w = Avaa();
    QTest::mouseClick(w->Kangas[2], Qt::LeftButton);
    QStringList avatut;
    for (std::size_t i = 0; i < 5; ++i) {
        w->Kangas[i]->NaytaValikko = [&avatut, i](QMenu& valikko, QPoint kohta) {
            avatut << QStringLiteral("%1 %2").arg(i).arg(valikko.actions().size());
            EXPECT_FALSE(kohta.isNull());
            return nullptr;
        };
    }
    const QPoint kohta = w->TextField1->rect().center();
    QContextMenuEvent valikkoPyynto(QContextMenuEvent::Keyboard, kohta,
                                    w->TextField1->mapToGlobal(kohta));
    QApplication::sendEvent(w->TextField1, &valikkoPyynto);
    X11Nappain(w->TextField1, Qt::Key_Menu);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "the field's own menu opened";
    if (QWidget* auki = QApplication::activePopupWidget()) auki->close();
    EXPECT_EQ(avatut, QStringList({"2 10"}));

    X11Nappain(w->TextField1, Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(avatut, QStringList({"2 10", "2 10"}));
    EXPECT_EQ(QApplication::focusWidget(), w->TextField1);

    // From a slider of the shown colour group the same.
    w->Varisaato();
    QSlider* liuku = w->GroupBox1->Slider1;
    liuku->setFocus();
    X11Nappain(liuku, Qt::Key_F10, Qt::ShiftModifier);
    QContextMenuEvent liukuPyynto(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                  liuku->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(liuku, &liukuPyynto);
    EXPECT_EQ(avatut.size(), 4);
    EXPECT_EQ(liuku->value(), 0);

    // A tape keeps its own menu.
    Kirjoita(w, "5+");
    w->Nauha(2)->selectRow(0);
    w->Nauha(2)->setFocus();
    int nauhanValikoita = 0;
    w->Nauha(2)->NaytaValikko = [&nauhanValikoita](QMenu&, QPoint) {
        ++nauhanValikoita;
        return nullptr;
    };
    X11Nappain(w->Nauha(2), Qt::Key_F10, Qt::ShiftModifier);
    EXPECT_EQ(nauhanValikoita, 1);
    EXPECT_EQ(avatut.size(), 4);
}

// "Set Color" in a narrow window opens the group where it can be seen, even
// when another window is wide.
TEST_F(IkkunaTesti, ColourGroupWidensThisNarrowWindowWhateverOthersAre) {
    LaskuriIkkuna* kapea = Avaa();
    LaskuriIkkuna* levea = app->CreateNewWindow();
    levea->_MenuNaytaPaperinauha_Action();
    ASSERT_EQ(levea->Leveys(), LaskuriIkkuna::LeveaLeveys);
    ASSERT_EQ(kapea->Leveys(), LaskuriIkkuna::KapeaLeveys);

    kapea->Varisaato();
    EXPECT_EQ(kapea->Leveys(), LaskuriIkkuna::LeveaLeveys);
    EXPECT_LE(kapea->GroupBox1->geometry().right(), kapea->Leveys());
    kapea->Varisaato();
    EXPECT_EQ(kapea->Leveys(), LaskuriIkkuna::KapeaLeveys);

    // And the other way round: a wide window stays wide although the setting says narrow.
    app->JaetutAsetukset().AsetaLeveaIkkuna(false);
    levea->Varisaato();
    levea->Varisaato();
    EXPECT_EQ(levea->Leveys(), LaskuriIkkuna::LeveaLeveys);
}

// The dark plate behind the panels ends below the last shown panel, leaving the
// backdrop between it and the keypad's plate.
TEST_F(IkkunaTesti, PanelPlateEndsAtTheLastShownPanel) {
    AsetusVarasto(Polku()).KirjoitaTotuus("KatketytKentat4", true);
    Kaynnista();
    LaskuriIkkuna* w = Avaa();
    ASSERT_EQ(w->Kangas[3]->geometry().bottom(), 140 + 34 - 1);
    ASSERT_EQ(w->NumeroNappis->y(), 193);
    const QImage kuva = w->Sisalto->grab().toImage();
    // Rows 183..187 lie between the panel plate (to 182) and the keypad plate (from 188).
    const QColor valissa = kuva.pixelColor(100, 185);
    const QColor laatalla = kuva.pixelColor(100, 102); // between panels 1 and 2
    EXPECT_GT(valissa.lightness(), 200);
    EXPECT_LT(laatalla.lightness(), 200);
}

// After a restart with pica or fractional inch active, the keypad's notation
// key is live, as after a click on the panel.
TEST_F(IkkunaTesti, RestartWithANotationUnitMakesItsKeyLive) {
    AsetusVarasto(Polku()).KirjoitaKokonaisluku("AktiivinenMitta", 3);
    Kaynnista();
    LaskuriIkkuna* w = Avaa();
    EXPECT_TRUE(w->Nappaimisto().PicapainikeNakyy);
    EXPECT_FALSE(w->Nappaimisto().FraktaalipainikeNakyy);
    Klikkaa(w, 3, 5); // 3
    Klikkaa(w, 3, 6); // the separator
    Klikkaa(w, 3, 4); // 6
    EXPECT_EQ(w->TextField1->text(), "3p6");
    EXPECT_EQ(Paneeli(w, 2), "42");
    w->close();
    QApplication::processEvents();

    Kaynnista();
    w = Avaa();
    EXPECT_EQ(w->LaadunValinta(), 3);
    EXPECT_TRUE(w->Nappaimisto().PicapainikeNakyy);

    AsetusVarasto(Polku()).KirjoitaKokonaisluku("AktiivinenMitta", 4);
    Kaynnista();
    w = Avaa();
    EXPECT_TRUE(w->Nappaimisto().FraktaalipainikeNakyy);
    EXPECT_FALSE(w->Nappaimisto().PicapainikeNakyy);

    // The stored unit hidden: the lowest shown one is active, and its keys are the live ones.
    AsetusVarasto(Polku()).KirjoitaTotuus("KatketytKentat4", true);
    Kaynnista();
    w = Avaa();
    EXPECT_EQ(w->LaadunValinta(), 0);
    EXPECT_FALSE(w->Nappaimisto().FraktaalipainikeNakyy);
    EXPECT_FALSE(w->Nappaimisto().PicapainikeNakyy);
}

TEST_F(IkkunaTesti, HidingTheActiveNotationUnitTakesItsKeyAway) {
    Kaynnista();
    LaskuriIkkuna* w = Avaa();
    w->_MenuNaytaPica_Action();
    ASSERT_TRUE(w->Nappaimisto().PicapainikeNakyy);
    w->Kangas[0]->ValitseKontekstista("k_katke_pica");
    EXPECT_EQ(w->LaadunValinta(), 0);
    EXPECT_FALSE(w->Nappaimisto().PicapainikeNakyy);
}
