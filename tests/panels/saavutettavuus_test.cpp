// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive tools read of the painted panels, through QAccessible as a
// screen reader's bridge asks for it: the keypad's keys as named buttons that
// press like a click, the display panels as radio buttons with a value, and
// the colour group's names.
#include "nappaimisto.h"
#include "nappaimistokangas.h"
#include "naytto.h"
#include "nayttokangas.h"
#include "variryhma.h"

#include <QAccessible>
#include <QSlider>

#include <gtest/gtest.h>

#include <optional>

namespace {

// --- Keypad ---

class NappaimistonSaavutettavuusTesti : public testing::Test {
protected:
    // The interface is queried once for all children. The ASSERT in SetUp ends the test before its
    // body if the query fails.
    void SetUp() override {
        nappis.resize(203, 296);
        liittyma = QAccessible::queryAccessibleInterface(&nappis);
        ASSERT_NE(liittyma, nullptr);
    }
    // Child i of the keypad interface; the indexes follow the order of Nappaimet.
    QAccessibleInterface* Nappain(int i) const { return liittyma->child(i); }

    // As in the other keypad fixture, tila must come before nappis, which binds to it.
    NappaimistoTila tila;
    NumeroNappainKangasLuokka nappis{tila};
    QAccessibleInterface* liittyma = nullptr;
};

// One expected child: its name, the cell a click on it reports, and its key binding, with nullptr
// meaning none.
struct Odotus {
    const char* nimi;
    std::int64_t ruutu; // the cell a click on it reports
    const char* nappainsidos;
};

// In reading order, as the children come.
const Odotus Nappaimet[] = {
    {"fraction", 1, nullptr},
    {"pica", 2, nullptr},
    {"clear", 5, nullptr},
    {"delete", 6, "Backspace"},
    {"divided by", 7, "/"},
    {"times", 8, "*"},
    {"7", 9, "7"},
    {"8", 10, "8"},
    {"9", 11, "9"},
    {"minus", 12, "-"},
    {"4", 13, "4"},
    {"5", 14, "5"},
    {"6", 15, "6"},
    {"plus", 16, "+"},
    {"1", 17, "1"},
    {"2", 18, "2"},
    {"3", 19, "3"},
    {"Enter", 20, "Return"},
    {"0", 21, "0"},
    {"decimal separator", 23, ","},
};

// Desimaalimerkki is set before reading, so the decimal key's binding is ",". The child count must
// equal the table's 20 entries.
TEST_F(NappaimistonSaavutettavuusTesti, KeypadIsAGroupOfNamedButtons) {
    tila.Desimaalimerkki = ",";
    EXPECT_EQ(liittyma->role(), QAccessible::Grouping);
    EXPECT_EQ(liittyma->text(QAccessible::Name), QStringLiteral("Keypad"));
    ASSERT_EQ(liittyma->childCount(), static_cast<int>(std::size(Nappaimet)));
    for (int i = 0; i < liittyma->childCount(); ++i) {
        const Odotus& n = Nappaimet[i];
        SCOPED_TRACE(n.nimi);
        QAccessibleInterface* lapsi = Nappain(i);
        ASSERT_NE(lapsi, nullptr);
        // Repeated child(i) calls must return the same pointer.
        EXPECT_EQ(lapsi, Nappain(i)) << "the same interface every time";
        EXPECT_EQ(lapsi->text(QAccessible::Name), QString::fromUtf8(n.nimi));
        EXPECT_EQ(lapsi->role(), QAccessible::Button);
        EXPECT_EQ(lapsi->parent(), liittyma);
        EXPECT_EQ(liittyma->indexOfChild(lapsi), i);
        const QRect alue = lapsi->rect();
        // The child's rect is in global coordinates inside the widget's global rect. Hit-testing
        // its centre must give back the same child.
        EXPECT_TRUE(QRect(nappis.mapToGlobal(QPoint()), nappis.size()).contains(alue));
        EXPECT_EQ(liittyma->childAt(alue.center().x(), alue.center().y()), lapsi);
        // Keys with no binding must give an empty list, not an empty string.
        const QStringList sidokset = lapsi->actionInterface()->keyBindingsForAction(
            QAccessibleActionInterface::pressAction());
        EXPECT_EQ(sidokset,
                  n.nappainsidos ? QStringList{QString::fromUtf8(n.nappainsidos)} : QStringList{});
    }
    // Index 17 is Enter, which is also described as "equals".
    EXPECT_EQ(Nappain(17)->text(QAccessible::Description), QStringLiteral("equals"));
    // The tall enter key and the wide 0 key are one button each.
    EXPECT_NEAR(Nappain(17)->rect().height(), Nappain(16)->rect().height() * 2, 1);
    EXPECT_NEAR(Nappain(18)->rect().width(), Nappain(17)->rect().width() * 2, 1);
}

// Both optional keys are made live so that every press reaches the callback. The callback maps the
// release point back to a cell, so each key's press must release inside its own cell.
TEST_F(NappaimistonSaavutettavuusTesti, PressActsAsAClickOnTheKey) {
    tila.FraktaalipainikeNakyy = true;
    tila.PicapainikeNakyy = true;
    std::optional<std::int64_t> vapautettu;
    std::int64_t painettuna = 0;
    nappis.MouseUp = [&](QPoint p) {
        // Mapped with the canvas's current width and height, the same grid the canvas uses.
        vapautettu = nappaimisto::MikaRuutu(p.x(), p.y(), nappis.width(), nappis.height());
        painettuna = tila.PainettuRuutu;
    };
    for (int i = 0; i < liittyma->childCount(); ++i) {
        const Odotus& n = Nappaimet[i];
        SCOPED_TRACE(n.nimi);
        vapautettu.reset();
        QAccessibleActionInterface* toiminnot = Nappain(i)->actionInterface();
        ASSERT_NE(toiminnot, nullptr);
        // Exactly one action is offered: press.
        ASSERT_EQ(toiminnot->actionNames(), QStringList(QAccessibleActionInterface::pressAction()));
        toiminnot->doAction(QAccessibleActionInterface::pressAction());
        ASSERT_TRUE(vapautettu.has_value());
        EXPECT_EQ(*vapautettu, n.ruutu);
        EXPECT_EQ(painettuna, n.ruutu) << "the key is darkened while pressed, as under the mouse";
    }
}

// Over three live combinations, only children 0 and 1 follow the live flags. A grey pica key
// offers no actions, and every other key stays enabled.
TEST_F(NappaimistonSaavutettavuusTesti, GreyKeysAreDisabledAndOfferNoPress) {
    bool vapautettu = false;
    nappis.MouseUp = [&](QPoint) { vapautettu = true; };
    struct Tila {
        bool fraktaali, pica;
    };
    for (const Tila t : {Tila{false, false}, Tila{true, false}, Tila{false, true}}) {
        tila.FraktaalipainikeNakyy = t.fraktaali;
        tila.PicapainikeNakyy = t.pica;
        EXPECT_EQ(Nappain(0)->state().disabled, !t.fraktaali);
        EXPECT_EQ(Nappain(1)->state().disabled, !t.pica);
        EXPECT_EQ(Nappain(1)->actionInterface()->actionNames().isEmpty(), !t.pica);
        for (int i = 2; i < liittyma->childCount(); ++i)
            EXPECT_FALSE(Nappain(i)->state().disabled);
    }
    // Pressing the grey pica key anyway must not reach MouseUp.
    tila.PicapainikeNakyy = false;
    Nappain(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_FALSE(vapautettu);
}

// Cell 24 is the lower cell of Enter. It marks child 17 as pressed and leaves plus unpressed, and
// PoistaTummennus clears it.
TEST_F(NappaimistonSaavutettavuusTesti, DarkenedKeyReadsAsPressed) {
    tila.Tummennetaan = true;
    tila.PainettuRuutu = 24; // the lower half of the enter key
    EXPECT_TRUE(Nappain(17)->state().pressed);
    EXPECT_FALSE(Nappain(16)->state().pressed);
    tila.PoistaTummennus();
    EXPECT_FALSE(Nappain(17)->state().pressed);
}

// --- Display panels ---

class PaneelinSaavutettavuusTesti : public testing::Test {
protected:
    // Identity 2 holding 1.0, which the interface names "pt".
    void SetUp() override {
        paneeli.resize(203, 34);
        malli.OmaIdentiteetti = 2;
        malli.SyotaLuku(1.0, 0, 10);
        paneeli.AsetaMalli(&malli);
        liittyma = QAccessible::queryAccessibleInterface(&paneeli);
        ASSERT_NE(liittyma, nullptr);
    }

    NayttoArvo malli;
    NayttoKangasLuokka paneeli;
    QAccessibleInterface* liittyma = nullptr;
};

// checked follows the model's Aktiivinen with no Paivita call in between, so the state is read
// from the model on each query.
TEST_F(PaneelinSaavutettavuusTesti, ActivePanelIsTheCheckedRadioButton) {
    EXPECT_EQ(liittyma->role(), QAccessible::RadioButton);
    EXPECT_EQ(liittyma->text(QAccessible::Name), QStringLiteral("pt"));
    EXPECT_TRUE(liittyma->state().checkable);
    EXPECT_FALSE(liittyma->state().checked);
    malli.Aktiivinen = true;
    EXPECT_TRUE(liittyma->state().checked);
}

// Offscreen Qt drops change events before any handler sees them; what the
// bridge needs to forward a value change is a value interface on the panel.
TEST_F(PaneelinSaavutettavuusTesti, ValueInterfaceReadsTheValueAsANumber) {
    // currentValue starts equal to the model's SyotettyLuku. After 42.0 is entered and Paivita
    // called, it is 42.0 and the text is "42".
    ASSERT_NE(liittyma->valueInterface(), nullptr);
    EXPECT_DOUBLE_EQ(liittyma->valueInterface()->currentValue().toDouble(), malli.SyotettyLuku);
    malli.SyotaLuku(42.0, 2, 10);
    paneeli.Paivita();
    EXPECT_DOUBLE_EQ(liittyma->valueInterface()->currentValue().toDouble(), 42.0);
    EXPECT_EQ(liittyma->text(QAccessible::Value), QStringLiteral("42"));
}

// The number is read without Paivita. "3p6" is 3 + 6/12 = 3.5, and "1\"1|8" is 1 + 1/8 = 1.125.
TEST_F(PaneelinSaavutettavuusTesti, NotationPanelsGiveTheirValueAsANumber) {
    malli.OmaIdentiteetti = 3;
    malli.SyotaLuku(std::string_view("3p6"), 3, 10);
    EXPECT_DOUBLE_EQ(liittyma->valueInterface()->currentValue().toDouble(), 3.5);
    malli.OmaIdentiteetti = 4;
    malli.SyotaLuku(std::string_view("1\"1|8"), 4, 10);
    EXPECT_DOUBLE_EQ(liittyma->valueInterface()->currentValue().toDouble(), 1.125);
}

// Press must call MouseDown exactly once. Other actions may also be listed; only press is
// required.
TEST_F(PaneelinSaavutettavuusTesti, PressActsAsAClick) {
    int painettu = 0;
    paneeli.MouseDown = [&](QPoint) {
        ++painettu;
        return true;
    };
    QAccessibleActionInterface* toiminnot = liittyma->actionInterface();
    ASSERT_NE(toiminnot, nullptr);
    EXPECT_TRUE(toiminnot->actionNames().contains(QAccessibleActionInterface::pressAction()));
    toiminnot->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(painettu, 1);
}

// --- Colour group ---

TEST(VariryhmanSaavutettavuus, SlidersSwatchesAndCloseButtonAreNamed) {
    // The swatch's Name joins Etuteksti and Varimaara, for example "Highlight color 45". Pressing
    // the close button calls Painettu once.
    VariRyhma ryhma;
    EXPECT_EQ(ryhma.accessibleName(), QStringLiteral("Color settings"));
    EXPECT_EQ(ryhma.Slider1->accessibleName(), QStringLiteral("Highlight hue"));
    EXPECT_EQ(ryhma.Slider2->accessibleName(), QStringLiteral("Background hue"));

    ryhma.Varimaara->Etuteksti = QStringLiteral("Highlight color");
    ryhma.Varimaara->Varimaara = 45;
    QAccessibleInterface* nayte = QAccessible::queryAccessibleInterface(ryhma.Varimaara);
    EXPECT_EQ(nayte->role(), QAccessible::StaticText);
    EXPECT_EQ(nayte->text(QAccessible::Name), QStringLiteral("Highlight color 45"));

    int suljettu = 0;
    ryhma.Suljentapainike->Painettu = [&] { ++suljettu; };
    QAccessibleInterface* suljin = QAccessible::queryAccessibleInterface(ryhma.Suljentapainike);
    EXPECT_EQ(suljin->role(), QAccessible::Button);
    EXPECT_FALSE(suljin->text(QAccessible::Name).isEmpty());
    suljin->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(suljettu, 1);
}

} // namespace
