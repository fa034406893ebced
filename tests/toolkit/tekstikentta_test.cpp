// SPDX-License-Identifier: GPL-3.0-or-later
// The input field: which changes raise textChanged, and who gets a key first.
#include "tekstikentta.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

namespace {

TEST(TekstiKentta, OnlyRealChangesBySetTextRaiseTextChanged) {
    TekstiKentta kentta;
    // The signal is QLineEdit's own, which TekstiKentta raises.
    QSignalSpy muutokset(&kentta, &QLineEdit::textChanged);
    kentta.setText(QStringLiteral("12"));
    EXPECT_EQ(muutokset.count(), 1);
    kentta.setText(QStringLiteral("12"));
    // Setting the same text again is not a change and raises nothing.
    EXPECT_EQ(muutokset.count(), 1);
    // Lisaa inserts at the cursor without raising textChanged, and leaves the cursor after the
    // inserted text (4).
    kentta.Lisaa(QStringLiteral("p6"));
    EXPECT_EQ(muutokset.count(), 1);
    EXPECT_EQ(kentta.text(), QStringLiteral("12p6"));
    EXPECT_EQ(kentta.cursorPosition(), 4);
    // Clearing text that was non-empty counts as a change.
    kentta.setText(QString());
    EXPECT_EQ(muutokset.count(), 2);
}

TEST(TekstiKentta, KursoriLoppuunMovesToTheEnd) {
    TekstiKentta kentta;
    kentta.setText(QStringLiteral("345"));
    kentta.setCursorPosition(0);
    kentta.KursoriLoppuun();
    EXPECT_EQ(kentta.cursorPosition(), 3);
}

// otetaan is what the KeyDown hook returns, tulos is the expected text, and muutoksia is the
// expected number of textChanged signals.
struct Nappainpainallus {
    const char* nimi;
    bool otetaan;
    Qt::Key nappain;
    const char* tulos;
    int muutoksia;
};
void PrintTo(const Nappainpainallus& p, std::ostream* os) {
    *os << p.nimi;
}

class TekstiKenttaNappainTesti : public testing::TestWithParam<Nappainpainallus> {};

// The hook sees each key before the edit, and returning true keeps the edit from acting on it.
TEST_P(TekstiKenttaNappainTesti, ClaimedKeysNeverReachTheEdit) {
    const Nappainpainallus& p = GetParam();
    TekstiKentta kentta;
    kentta.setText(QStringLiteral("12"));
    int nahty = 0;
    kentta.KeyDown = [&](QKeyEvent* e) {
        ++nahty;
        EXPECT_EQ(e->key(), p.nappain);
        return p.otetaan;
    };
    QSignalSpy muutokset(&kentta, &QLineEdit::textChanged);
    // keyClick sends a press and a release, yet the hook must run exactly once.
    QTest::keyClick(&kentta, p.nappain);
    EXPECT_EQ(nahty, 1);
    EXPECT_EQ(kentta.text(), QString::fromUtf8(p.tulos));
    EXPECT_EQ(muutokset.count(), p.muutoksia);
}

// setText leaves the cursor at the end, so an unclaimed backspace removes the "2".
const Nappainpainallus Painallukset[] = {
    {"ClaimedDigitIsSuppressed", true, Qt::Key_5, "12", 0},
    {"UnclaimedDigitIsInserted", false, Qt::Key_5, "125", 1},
    {"UnclaimedBackspaceDeletes", false, Qt::Key_Backspace, "1", 1},
    {"ClaimedBackspaceKeepsText", true, Qt::Key_Backspace, "12", 0},
};
INSTANTIATE_TEST_SUITE_P(TekstiKentta, TekstiKenttaNappainTesti, testing::ValuesIn(Painallukset),
                         [](const auto& i) { return std::string(i.param.nimi); });

TEST(TekstiKentta, FocusHooksFollowFocusEvents) {
    TekstiKentta kentta;
    int saatu = 0, menetetty = 0;
    kentta.FocusReceived = [&] { ++saatu; };
    kentta.FocusLost = [&] { ++menetetty; };
    // The events are sent directly, so the hooks run without a shown window or real focus.
    QFocusEvent sisaan(QEvent::FocusIn, Qt::OtherFocusReason);
    QFocusEvent ulos(QEvent::FocusOut, Qt::OtherFocusReason);
    QCoreApplication::sendEvent(&kentta, &sisaan);
    EXPECT_EQ(saatu, 1);
    EXPECT_EQ(menetetty, 0);
    QCoreApplication::sendEvent(&kentta, &ulos);
    EXPECT_EQ(menetetty, 1);
}

} // namespace
