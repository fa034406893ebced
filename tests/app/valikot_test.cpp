// SPDX-License-Identifier: GPL-3.0-or-later
// The menu bar and the display panels' context menu: every command from its
// item and from its shortcut, and the state the items show.
#include "ikkunatesti.h"

#include "listaluokka.h"
#include "nauhamalli.h"
#include "nayttokangas.h"
#include "valikkorivi.h"
#include "variryhma.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QPrinter>

namespace {

QAction* Kohta(LaskuriIkkuna* w, const char* nimi) {
    return w->ValikkoRivi().Kohta(QString::fromLatin1(nimi));
}

QStringList Tekstit(QMenu* valikko) {
    QStringList tekstit;
    for (QAction* a : valikko->actions())
        tekstit << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return tekstit;
}

void Pikanappain(LaskuriIkkuna* w, Qt::Key avain, Qt::KeyboardModifiers mod) {
    QTest::keyClick(w->TextField1, avain, mod);
}

} // namespace

// Ctrl+4 picks unit index 3 and shows the pica key. Ctrl+1 goes back to 0 and hides it again.
// Triggering the fractional inch item picks index 4, the same as its shortcut would.
TEST_F(IkkunaTesti, UnitShortcutsPickUnitsAndLiveKeys) {
    LaskuriIkkuna* w = Avaa();
    Pikanappain(w, Qt::Key_4, Qt::ControlModifier);
    EXPECT_EQ(w->LaadunValinta(), 3);
    EXPECT_TRUE(w->Nappaimisto().PicapainikeNakyy);
    // The check marks are read only after ValmisteleValikot has run, so they show the unit chosen
    // at that point.
    w->ValmisteleValikot();
    EXPECT_TRUE(Kohta(w, "MenuNaytaPica")->isChecked());
    EXPECT_FALSE(Kohta(w, "MenuDesituuma")->isChecked());
    Pikanappain(w, Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(w->LaadunValinta(), 0);
    EXPECT_FALSE(w->Nappaimisto().PicapainikeNakyy);
    Kohta(w, "MenuNaytaFraktaalituuma")->trigger();
    EXPECT_EQ(w->LaadunValinta(), 4);
    EXPECT_TRUE(w->Nappaimisto().FraktaalipainikeNakyy);
}

// Hiding the pica panel (index 3) from panel 0's menu leaves the window 511 high. Ctrl+4 shows
// that panel again, adding 36 for 547. The shortcut also clears the stored hidden flag for index
// 3.
TEST_F(IkkunaTesti, UnitShortcutShowsAHiddenUnit) {
    LaskuriIkkuna* w = Avaa();
    w->Kangas[0]->ValitseKontekstista("k_katke_pica");
    EXPECT_EQ(w->Korkeus(), 511);
    Pikanappain(w, Qt::Key_4, Qt::ControlModifier);
    EXPECT_FALSE(w->Kangas[3]->isHidden());
    EXPECT_EQ(w->Korkeus(), 547);
    EXPECT_EQ(w->LaadunValinta(), 3);
    // A fresh AsetusVarasto on Polku() reads the setting back from storage, not from the window's
    // state.
    EXPECT_FALSE(AsetusVarasto(Polku()).LueTotuus("KatketytKentat3"));
}

TEST_F(IkkunaTesti, ViewMenuTextsAndPaperTape) {
    LaskuriIkkuna* w = Avaa();
    w->ValmisteleValikot();
    EXPECT_EQ(Kohta(w, "MenuDesituuma")->text(), "Decimal Inch");
    EXPECT_EQ(Kohta(w, "MenuSentti")->text(), "mm");
    EXPECT_EQ(Kohta(w, "MenuPiste")->text(), "Pt");
    EXPECT_EQ(Kohta(w, "MenuNaytaFraktaalituuma")->text(), "Fractional Inch");
    // The cm/mm switch item is not visible in the window's starting state.
    EXPECT_FALSE(Kohta(w, "ViewMenuMM_CM")->isVisible());
    EXPECT_EQ(Kohta(w, "MenuNaytaPaperinauha")->text(), "Show Paper Tape");

    // Ctrl+T widens the window from 247 to 496 and sets the shared wide-window setting. A window
    // created after that opens wide. The second Ctrl+T narrows only w, back to 247, and the other
    // window stays at 496.
    Pikanappain(w, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(w->Leveys(), 496);
    EXPECT_EQ(Kohta(w, "MenuNaytaPaperinauha")->text(), "Hide Paper Tape");
    EXPECT_TRUE(app->JaetutAsetukset().LeveaIkkuna());
    LaskuriIkkuna* uusi = app->CreateNewWindow();
    EXPECT_EQ(uusi->Leveys(), 496);
    // w is activated again after the new window opened, before its second Ctrl+T.
    Aktivoi(w);
    Pikanappain(w, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(w->Leveys(), 247);
    EXPECT_EQ(uusi->Leveys(), 496);
}

// The print dialog is replaced by a counter that returns false. With an empty tape, Save As and
// Print Tape are disabled and Ctrl+P never reaches the dialog. After "5+", both items are enabled
// and Ctrl+P calls the dialog once.
TEST_F(IkkunaTesti, SaveAndPrintFollowTheTape) {
    LaskuriIkkuna* w = Avaa();
    int tulostuksia = 0;
    app->Dialogit().tulostus = [&tulostuksia](QPrinter&, QWidget*) {
        ++tulostuksia;
        return false;
    };
    w->ValmisteleValikot();
    EXPECT_FALSE(Kohta(w, "MenuFileSaveAs")->isEnabled());
    EXPECT_FALSE(Kohta(w, "MenuFilePrintTape")->isEnabled());
    Pikanappain(w, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(tulostuksia, 0);

    Kirjoita(w, "5+");
    // No further ValmisteleValikot call is made here, so typing alone updates the enabled state.
    EXPECT_TRUE(Kohta(w, "MenuFileSaveAs")->isEnabled());
    EXPECT_TRUE(Kohta(w, "MenuFilePrintTape")->isEnabled());
    Pikanappain(w, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(tulostuksia, 1);
}

// A refused page setup leaves the shared print settings empty. An accepted one stores a non-empty
// string.
TEST_F(IkkunaTesti, PageSetupIsRememberedAndStored) {
    LaskuriIkkuna* w = Avaa();
    sivuasetusHyvaksytaan = false;
    Pikanappain(w, Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_TRUE(app->JaetutAsetukset().TulostusAsetukset().isEmpty());
    sivuasetusHyvaksytaan = true;
    Kohta(w, "MenuFilePageSetup")->trigger();
    EXPECT_FALSE(app->JaetutAsetukset().TulostusAsetukset().isEmpty());
    const QString tallessa = app->JaetutAsetukset().TulostusAsetukset();
    // Kaynnista and Avaa start the application again, so equality shows the page setup was stored,
    // not only held in memory.
    Kaynnista();
    Avaa();
    EXPECT_EQ(app->JaetutAsetukset().TulostusAsetukset(), tallessa);
}

// With no tape row selected, the copy special item is hidden and Ctrl+Alt+C leaves the clipboard
// as it was. Selecting row 0 shows the item with the row's value as displayed, 1.23456 rounded to
// 1.235, and the shortcut copies that text. Typing "2=" hides the item again.
TEST_F(IkkunaTesti, CopySpecialFollowsTheSelection) {
    LaskuriIkkuna* w = Avaa();
    Kirjoita(w, "1.23456+");
    w->ValmisteleValikot();
    QAction* erikoinen = Kohta(w, "EditMenuKopioiErikoinen");
    EXPECT_FALSE(erikoinen->isVisible());
    QApplication::clipboard()->setText("entinen");
    Pikanappain(w, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "entinen");

    w->Nauha(0)->selectRow(0);
    EXPECT_TRUE(erikoinen->isVisible());
    // The item text has two spaces before the quoted value.
    EXPECT_EQ(erikoinen->text(), "Copy  \"1.235\"");
    Pikanappain(w, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "1.235");

    Kirjoita(w, "2=");
    EXPECT_FALSE(erikoinen->isVisible());
}

TEST_F(IkkunaTesti, ColourItemAndShortcutlessCommands) {
    LaskuriIkkuna* w = Avaa();
    // Triggering the colour item twice toggles the colour group on and then off.
    Kohta(w, "EditValitseVari")->trigger();
    EXPECT_TRUE(w->VariryhmaNakyvissa());
    Kohta(w, "EditValitseVari")->trigger();
    EXPECT_FALSE(w->VariryhmaNakyvissa());
    Kohta(w, "MenuApplicationTietojaOhjelmasta")->trigger();
    // tietoja counts how many times the About item was run.
    EXPECT_EQ(tietoja, 1);
    EXPECT_EQ(Kohta(w, "MenuApplicationTietojaOhjelmasta")->text(), "About Pintorel");
}

// Ctrl+N opens a second window, and CreateNewWindow a third titled "Pintorel 1". The window menu
// lists only two entries. The start-up window has none, so "Pintorel" is the second window.
TEST_F(IkkunaTesti, NewCloseAndTheWindowMenu) {
    LaskuriIkkuna* alku = Avaa();
    Pikanappain(alku, Qt::Key_N, Qt::ControlModifier);
    ASSERT_EQ(app->Ikkunat().size(), 2);
    LaskuriIkkuna* toinen = app->Ikkunat().back();
    LaskuriIkkuna* kolmas = app->CreateNewWindow();
    EXPECT_EQ(kolmas->windowTitle(), "Pintorel 1");

    const auto& kohdat = kolmas->ValikkoRivi().IkkunaKohdat();
    ASSERT_EQ(kohdat.size(), 2u);
    EXPECT_EQ(kohdat[0]->text(), "Pintorel");
    EXPECT_EQ(kohdat[1]->text(), "Pintorel 1");
    // After ValmisteleValikot, only the entry of the window whose menus were prepared is checked.
    kolmas->ValmisteleValikot();
    EXPECT_FALSE(kohdat[0]->isChecked());
    EXPECT_TRUE(kohdat[1]->isChecked());
    // The start-up window's menu lists the same two entries.
    EXPECT_EQ(alku->ValikkoRivi().IkkunaKohdat().size(), 2u);

    Aktivoi(toinen);
    Pikanappain(toinen, Qt::Key_W, Qt::ControlModifier);
    // processEvents lets the close take effect before the windows are counted.
    QApplication::processEvents();
    EXPECT_EQ(app->Ikkunat().size(), 2);
    ASSERT_EQ(kolmas->ValikkoRivi().IkkunaKohdat().size(), 1u);
    EXPECT_EQ(kolmas->ValikkoRivi().IkkunaKohdat()[0]->text(), "Pintorel 1");

    // The start-up window has no entry and closes all the same.
    Aktivoi(alku);
    Pikanappain(alku, Qt::Key_W, Qt::ControlModifier);
    QApplication::processEvents();
    ASSERT_EQ(app->Ikkunat().size(), 1);
    EXPECT_EQ(app->Ikkunat().front(), kolmas);
}

// Panel 2's menu has Copy, Paste, Set Color and a Hide item for each of the five units, its own
// included. After panel 4 hides the other four, its menu offers Show for those four and has no
// item for its own unit.
TEST_F(IkkunaTesti, PanelMenuItemsFollowHiddenUnits) {
    LaskuriIkkuna* w = Avaa();
    QMenu* valikko = w->Kangas[2]->RakennaKontekstivalikko(QPoint(5, 5));
    EXPECT_EQ(Tekstit(valikko),
              QStringList({"Copy", "Paste", "-", "Set Color", "-", "Hide decimal inch", "Hide cm",
                           "Hide pt", "Hide pica", "Hide fractional inch"}));
    for (const char* t : {"k_katke_desimaalituuma", "k_katke_cm", "k_katke_piste", "k_katke_pica"})
        w->Kangas[4]->ValitseKontekstista(t);
    valikko = w->Kangas[4]->RakennaKontekstivalikko(QPoint(5, 5));
    EXPECT_EQ(Tekstit(valikko),
              QStringList({"Copy", "Paste", "-", "Set Color", "-", "Show decimal inch", "Show cm",
                           "Show pt", "Show pica"}));
    EXPECT_EQ(w->LaadunValinta(), 4);
    // Each visible panel adds 36. With five panels the height is 547, so with one it is 547 - 4*36
    // = 403, which is 367 + 36.
    EXPECT_EQ(w->Korkeus(), 367 + 36);
}

TEST_F(IkkunaTesti, PanelCopyPasteAndSetColor) {
    LaskuriIkkuna* w = Avaa();
    Kirjoita(w, "1.23456789");
    w->Kangas[0]->ValitseKontekstista("kMenuKopioi");
    EXPECT_EQ(QApplication::clipboard()->text(), "1.23456789");
    // Copy from panel 3 gives the engine's text for that panel, not the typed digits.
    w->Kangas[3]->ValitseKontekstista("kMenuKopioi");
    EXPECT_EQ(QApplication::clipboard()->text(),
              QString::fromStdString(w->Laskin().Kangas(3).SyotettyLukuTekstina));

    QApplication::clipboard()->setText("12");
    // Pasting through panel 1 puts the text into TextField1, and panel 0, the selected unit, shows
    // it.
    w->Kangas[1]->ValitseKontekstista("kMenuSijoita");
    EXPECT_EQ(w->TextField1->text(), "12");
    EXPECT_EQ(Paneeli(w, 0), "12");
    // Any clipboard text is safe: a long run of signs and marks reads by the rules.
    QApplication::clipboard()->setText(QString(100000, QChar('-')) + "p\"|/");
    w->Kangas[1]->ValitseKontekstista("kMenuSijoita");
    // Clicking panel 3 selects pica, so the next pasted "3p6" is read as pica and panel 2 gets a
    // value from it.
    QTest::mouseClick(w->Kangas[3], Qt::LeftButton);
    QApplication::clipboard()->setText(QString(50000, QChar('-')) + "3p6");
    w->Kangas[1]->ValitseKontekstista("kMenuSijoita");
    EXPECT_FALSE(Paneeli(w, 2).isEmpty());

    w->Kangas[0]->ValitseKontekstista("k_aseta_vari");
    EXPECT_TRUE(w->VariryhmaNakyvissa());
    // A contextual click changes neither the unit nor the focus.
    EXPECT_EQ(w->LaadunValinta(), 3);
}

TEST_F(IkkunaTesti, CmMmSwitchReachesEveryWindow) {
    LaskuriIkkuna* w = Avaa();
    // Clicking panel 1 selects mm before "25.4+" writes a tape row in that unit.
    QTest::mouseClick(w->Kangas[1], Qt::LeftButton);
    Kirjoita(w, "25.4+");
    LaskuriIkkuna* toinen = app->CreateNewWindow();
    // With factor 1 the mm column shows centimetres: the row's 25.4 becomes 2.54 and the label
    // reads "cm". Another window's menu shows the change once its menus are prepared. The second
    // call returns to 25.4.
    app->_ViewMenuMM_CM_Action();
    EXPECT_EQ(app->JaetutAsetukset().Senttimillikerroin(), 1);
    EXPECT_EQ(w->Mallit[1]->index(0, 1).data().toString(), "2.54");
    const std::int64_t kerroin = app->JaetutAsetukset().Senttimillikerroin();
    EXPECT_EQ(QString::fromStdString(w->Laskin().Kangas(1).Nimike(kerroin)), "cm");
    toinen->ValmisteleValikot();
    EXPECT_EQ(toinen->ValikkoRivi().Kohta("MenuSentti")->text(), "cm");
    app->_ViewMenuMM_CM_Action();
    EXPECT_EQ(w->Mallit[1]->index(0, 1).data().toString(), "25.4");
}

// Panel 2 (Pt) is selected, so the suggested file name carries "Pt". The saved tape has that
// column only: an operator, a tab and the value on each row, ending with an empty row.
TEST_F(IkkunaTesti, SaveTapeFromTheWindow) {
    LaskuriIkkuna* w = Avaa();
    QTest::mouseClick(w->Kangas[2], Qt::LeftButton);
    Kirjoita(w, "5+3=");
    tallennusPolku = kansio.filePath(QStringLiteral("nauha.txt"));
    Kohta(w, "MenuFileSaveAs")->trigger();
    ASSERT_EQ(tallennusNimet, QStringList({"Pintorel Pt.txt"}));
    QFile tiedosto(tallennusPolku);
    ASSERT_TRUE(tiedosto.open(QIODevice::ReadOnly));
    EXPECT_EQ(tiedosto.readAll(), QByteArray("\t5\n+\t3\n=\t8\n\t\n"));
    EXPECT_TRUE(virheet.isEmpty());
}

TEST_F(IkkunaTesti, PrintTapeFromTheWindowIntoAPdf) {
    LaskuriIkkuna* w = Avaa();
    Kirjoita(w, "5+3=");
    const QString pdf = kansio.filePath(QStringLiteral("nauha.pdf"));
    app->Dialogit().tulostus = [&pdf](QPrinter& tulostin, QWidget*) {
        tulostin.setOutputFormat(QPrinter::PdfFormat);
        tulostin.setOutputFileName(pdf);
        return true;
    };
    sivuasetusHyvaksytaan = true;
    Kohta(w, "MenuFilePrintTape")->trigger();
    // No page setup was remembered, so printing asked for one first and kept it.
    EXPECT_FALSE(app->JaetutAsetukset().TulostusAsetukset().isEmpty());
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    // After a real print, the window's horizontal scale factor is above 1.
    EXPECT_GT(w->xScaleFactor, 1.0);
}
