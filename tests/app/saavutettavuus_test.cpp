// SPDX-License-Identifier: GPL-3.0-or-later
// The window as a screen reader meets it, through QAccessible on the real
// widgets: keys and panels pressed by their actions drive the calculation, the
// active unit is the checked panel, controls and tapes carry names, tape rows
// read operator and value together, F6 and Escape move between input and
// tape, and Alt opens the menus.
#include "ikkunatesti.h"

#include "listaluokka.h"
#include "nappaimistokangas.h"
#include "nauhamalli.h"
#include "nauhaotsikko.h"
#include "nayttokangas.h"
#include "valikkorivi.h"
#include "variryhma.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>

#include <initializer_list>

namespace {

QAccessibleInterface* Liittyma(QObject* olio) {
    QAccessibleInterface* l = QAccessible::queryAccessibleInterface(olio);
    EXPECT_NE(l, nullptr);
    return l;
}

QAccessibleInterface* Avain(LaskuriIkkuna* w, const QString& nimi) {
    QAccessibleInterface* nappis = Liittyma(w->NumeroNappis);
    for (int i = 0; i < nappis->childCount(); ++i)
        if (nappis->child(i)->text(QAccessible::Name) == nimi) return nappis->child(i);
    ADD_FAILURE() << "no key " << nimi.toStdString();
    return nullptr;
}

void Paina(QAccessibleInterface* l) {
    ASSERT_NE(l, nullptr);
    ASSERT_NE(l->actionInterface(), nullptr);
    l->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

void PainaNappaimia(LaskuriIkkuna* w, std::initializer_list<const char*> nimet) {
    for (const char* nimi : nimet)
        Paina(Avain(w, QString::fromUtf8(nimi)));
}

} // namespace

TEST_F(IkkunaTesti, KeysAndPanelsPressedByScreenReaderCalculate) {
    LaskuriIkkuna* w = Avaa();
    Paina(Liittyma(w->Kangas[2]));
    EXPECT_EQ(w->LaadunValinta(), 2);
    PainaNappaimia(w, {"7", "2", "plus", "3", "6", "Enter"});
    EXPECT_EQ(Paneeli(w, 2), "108");
    EXPECT_TRUE(w->TextField1->hasFocus());
    EXPECT_FALSE(w->Nappaimisto().Tummennetaan);
    EXPECT_EQ(w->Mallit[2]->rowCount(), 4);

    // The pica key is grey until pica is the unit, then it types the mark.
    EXPECT_TRUE(Avain(w, "pica")->state().disabled);
    Paina(Liittyma(w->Kangas[3]));
    EXPECT_FALSE(Avain(w, "pica")->state().disabled);
    EXPECT_TRUE(Avain(w, "fraction")->state().disabled);
    PainaNappaimia(w, {"3", "pica", "6"});
    EXPECT_EQ(w->TextField1->text(), "3p6");
    PainaNappaimia(w, {"delete", "clear"});
    EXPECT_EQ(w->TextField1->text(), "");
}

TEST_F(IkkunaTesti, ActiveUnitIsTheOneCheckedPanel) {
    LaskuriIkkuna* w = Avaa();
    for (int u : {4, 1, 0}) {
        w->ValitseLaatu(u);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(Liittyma(w->Kangas[static_cast<std::size_t>(i)])->state().checked, i == u)
                << "unit " << u << ", panel " << i;
    }
}

TEST_F(IkkunaTesti, InputTapesAndHeaderAreNamed) {
    LaskuriIkkuna* w = Avaa();
    EXPECT_EQ(Liittyma(w)->role(), QAccessible::Window);
    EXPECT_EQ(Liittyma(w)->text(QAccessible::Name), "Pintorel");
    w->ValitseLaatu(3);
    QAccessibleInterface* kentta = Liittyma(w->TextField1);
    EXPECT_EQ(kentta->text(QAccessible::Name), "Input");
    EXPECT_EQ(kentta->text(QAccessible::Description), "Unit: pica");

    const QStringList nimet = {"decimal inch tape", "mm tape", "pt tape", "pica tape",
                               "fractional inch tape"};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Liittyma(w->Nauha(static_cast<std::size_t>(i)))->text(QAccessible::Name),
                  nimet[i]);
    app->_ViewMenuMM_CM_Action();
    EXPECT_EQ(Liittyma(w->Nauha(1))->text(QAccessible::Name), "cm tape");

    QAccessibleInterface* otsikko = Liittyma(w->Nauhaotsikko);
    EXPECT_EQ(otsikko->role(), QAccessible::StaticText);
    EXPECT_EQ(otsikko->text(QAccessible::Name), "Pica");
    EXPECT_FALSE(otsikko->text(QAccessible::Description).isEmpty());
    w->ValitseLaatu(1);
    EXPECT_EQ(otsikko->text(QAccessible::Name), "cm");
}

TEST_F(IkkunaTesti, TapeRowsReadOperatorAndValueTogether) {
    LaskuriIkkuna* w = Avaa();
    w->ValitseLaatu(2);
    Kirjoita(w, "5+3*2/4-1\n");
    QAccessibleTableInterface* taulu = Liittyma(w->Nauha(2))->tableInterface();
    ASSERT_NE(taulu, nullptr);
    struct Rivi {
        const char* operaattori;
        const char* kokonaan;
    };
    const Rivi rivit[] = {{"", "5"},
                          {"plus", "plus 3"},
                          {"times", "times 2"},
                          {"divided by", "divided by 4"},
                          {"minus", "minus 1"},
                          {"equals", "equals 5.5"},
                          {"", ""}};
    QStringList sarakkeet;
    QAccessibleInterface* nauha = Liittyma(w->Nauha(2));
    for (int i = 0; i < nauha->childCount(); ++i)
        if (nauha->child(i)->role() == QAccessible::ColumnHeader)
            sarakkeet << nauha->child(i)->text(QAccessible::Name);
    EXPECT_EQ(sarakkeet, QStringList({"Operator", "Value"}));
    ASSERT_EQ(taulu->rowCount(), static_cast<int>(std::size(rivit)));
    for (int r = 0; r < taulu->rowCount(); ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(taulu->cellAt(r, 0)->text(QAccessible::Name), rivit[r].operaattori);
        EXPECT_EQ(taulu->cellAt(r, 1)->text(QAccessible::Name), rivit[r].kokonaan);
    }
}

TEST_F(IkkunaTesti, F6MovesBetweenInputAndTapeForCopySpecial) {
    LaskuriIkkuna* w = Avaa();
    w->ValitseLaatu(2);
    Kirjoita(w, "5+3\n");
    ListaLuokka* nauha = w->Nauha(2);

    // In the narrow layout the tape is off the window's edge: F6 stays put.
    ASSERT_EQ(w->Leveys(), LaskuriIkkuna::KapeaLeveys);
    QTest::keyClick(w->TextField1, Qt::Key_F6);
    EXPECT_TRUE(w->TextField1->hasFocus());

    w->_MenuNaytaPaperinauha_Action();
    QTest::keyClick(w->TextField1, Qt::Key_F6);
    ASSERT_TRUE(nauha->hasFocus());
    // The result row is chosen, so copy special copies it at once.
    EXPECT_EQ(nauha->ValittuRivi(), 2);
    QApplication::clipboard()->setText("entinen");
    QTest::keyClick(nauha, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "8");

    QTest::keyClick(nauha, Qt::Key_Up);
    EXPECT_EQ(nauha->ValittuRivi(), 1);
    QTest::keyClick(nauha, Qt::Key_Escape);
    EXPECT_TRUE(w->TextField1->hasFocus());

    // Back in the tape the user's row stays chosen; F6 also returns.
    QTest::keyClick(w->TextField1, Qt::Key_F6);
    EXPECT_TRUE(nauha->hasFocus());
    EXPECT_EQ(nauha->ValittuRivi(), 1);
    QTest::keyClick(nauha, Qt::Key_F6);
    EXPECT_TRUE(w->TextField1->hasFocus());
}

TEST_F(IkkunaTesti, AltLetterOpensItsMenu) {
    LaskuriIkkuna* w = Avaa();
    QStringList otsikot;
    for (QAction* a : w->Valikot->actions())
        otsikot << a->text();
    EXPECT_EQ(otsikot, QStringList({"&File", "&Edit", "&View", "&Window", "&Help"}));

    struct Mnemoni {
        Qt::Key avain;
        const char* valikko;
    };
    for (const Mnemoni& a : {Mnemoni{Qt::Key_F, "FileMenu"}, Mnemoni{Qt::Key_E, "EditMenu"},
                             Mnemoni{Qt::Key_V, "MenuNayta"}}) {
        QMenu* valikko = w->ValikkoRivi().Valikko(QString::fromLatin1(a.valikko));
        QTest::keyClick(w->TextField1, a.avain, Qt::AltModifier);
        EXPECT_TRUE(valikko->isVisible()) << a.valikko;
        valikko->close();
        w->TextField1->setFocus();
    }
    EXPECT_EQ(w->TextField1->text(), "");
}

// A window's controls take their accessible interfaces with them when the
// window goes. One left behind in Qt's cache would be handed, dead, to the next
// widget made at the same address, and a screen reader asking it for its name
// crashed the program.
TEST_F(IkkunaTesti, AClosedWindowLeavesNoInterfaceBehind) {
    LaskuriIkkuna* w = Avaa();
    LaskuriIkkuna* toinen = app->CreateNewWindow();
    Aktivoi(toinen);
    QList<QAccessible::Id> tunnukset;
    for (QWidget* ohjain : std::initializer_list<QWidget*>{toinen->TextField1, toinen->NumeroNappis,
                                                           toinen->Kangas[0], toinen->Nauhaotsikko})
        tunnukset << QAccessible::uniqueId(Liittyma(ohjain));
    QPointer<LaskuriIkkuna> vahti = toinen;
    toinen->_FileMenuSulje_Action();
    ASSERT_TRUE(QTest::qWaitFor([&] { return vahti.isNull(); }));
    for (const QAccessible::Id tunnus : tunnukset)
        EXPECT_EQ(QAccessible::accessibleInterface(tunnus), nullptr);
    EXPECT_EQ(Liittyma(w->TextField1)->text(QAccessible::Name), "Input");
}

// Parked and hidden controls are not offered to a screen reader; the colour
// group's sliders are, while the group is shown.
TEST_F(IkkunaTesti, OnlyShownControlsAreInTheTree) {
    LaskuriIkkuna* w = Avaa();
    QAccessibleInterface* sisalto = Liittyma(w->Sisalto);
    const auto lapset = [sisalto] {
        QList<QObject*> oliot;
        for (int i = 0; i < sisalto->childCount(); ++i) {
            QAccessibleInterface* lapsi = sisalto->child(i);
            EXPECT_EQ(sisalto->indexOfChild(lapsi), i);
            oliot.append(lapsi->object());
        }
        return oliot;
    };
    QList<QObject*> nakyvat = lapset();
    EXPECT_FALSE(nakyvat.contains(w->GroupBox1));
    EXPECT_FALSE(nakyvat.contains(w->PopupMenu1));
    EXPECT_TRUE(nakyvat.contains(w->TextField1));
    EXPECT_TRUE(nakyvat.contains(w->NumeroNappis));
    // The narrow window's tape would lie beyond its edge: it is not there at all.
    for (ListaLuokka* lista : w->Lista)
        EXPECT_EQ(lista, nullptr);
    w->_MenuNaytaPaperinauha_Action();
    nakyvat = lapset();
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(nakyvat.contains(w->Nauha(i)),
                  static_cast<std::int64_t>(i) == w->LaadunValinta());
    w->_MenuNaytaPaperinauha_Action();
    EXPECT_FALSE(lapset().contains(w->Nauha(static_cast<std::size_t>(w->LaadunValinta()))));

    w->_EditValitseVari_Action();
    nakyvat = lapset();
    EXPECT_TRUE(nakyvat.contains(w->GroupBox1));
    EXPECT_FALSE(nakyvat.contains(w->PopupMenu1));
}
