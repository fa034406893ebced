// SPDX-License-Identifier: GPL-3.0-or-later
// What the window's text field takes in: never a control character or a
// bidirectional control, whether typed or pasted, and never more than the
// limit, with a beep for what is refused.
#include "ikkunatesti.h"

#include "nauhamalli.h"
#include "nayttokangas.h"
#include "syotto.h"

#include <QClipboard>

namespace {

class SyoteTesti : public IkkunaTesti {
protected:
    void SetUp() override {
        IkkunaTesti::SetUp();
        app->Dialogit().piippaus = [this] { ++piippaukset; };
    }

    static void Liita(LaskuriIkkuna* w, const QString& teksti) {
        QApplication::clipboard()->setText(teksti);
        QTest::keyClick(w->TextField1, Qt::Key_V, Qt::ControlModifier);
    }

    static QString Solu(LaskuriIkkuna* w, int u, int rivi) {
        return w->Mallit[static_cast<std::size_t>(u)]->index(rivi, 1).data().toString();
    }

    int piippaukset = 0;
};

const int Raja = static_cast<int>(SyotteenPituusraja);

TEST_F(SyoteTesti, TypedBidiControlsTypeNothing) {
    LaskuriIkkuna* w = Avaa();
    QTest::mouseClick(w->Kangas[3], Qt::LeftButton);
    Kirjoita(w, "1");
    for (char16_t c : {u'\u202E', u'\u2066', u'\u200F'})
        QTest::sendKeyEvent(QTest::Click, w->TextField1, Qt::Key_unknown, QString(QChar(c)), {});
    Kirjoita(w, "2");
    EXPECT_EQ(w->TextField1->text(), "12");
    EXPECT_EQ(Paneeli(w, 3), "12");
    EXPECT_EQ(piippaukset, 0);
}

TEST_F(SyoteTesti, PasteDropsControlCharactersInPica) {
    LaskuriIkkuna* w = Avaa();
    QTest::mouseClick(w->Kangas[3], Qt::LeftButton);
    const QString likainen = QStringLiteral("1\t2\n3\u202E4\r");

    // The panel menu's Paste replaces the text.
    QApplication::clipboard()->setText(likainen);
    w->Kangas[3]->ValitseKontekstista(QStringLiteral("kMenuSijoita"));
    EXPECT_EQ(w->TextField1->text(), "1234");

    // Ctrl+V inserts at the insertion point, here the end.
    w->TextField1->setText(QStringLiteral("9"));
    Liita(w, likainen);
    EXPECT_EQ(w->TextField1->text(), "91234");
    EXPECT_EQ(Paneeli(w, 3), "91234");

    Kirjoita(w, "=");
    ASSERT_GE(w->Mallit[3]->rowCount(), 1);
    EXPECT_EQ(Solu(w, 3, 0), "91234");
    EXPECT_EQ(piippaukset, 0);
}

TEST_F(SyoteTesti, AtTheLimitKeysBeepAndAnOperatorStillActs) {
    LaskuriIkkuna* w = Avaa();
    QTest::mouseClick(w->Kangas[0], Qt::LeftButton);
    const QString viisi = QString(Raja - 1, '0') + '5';
    Liita(w, viisi);
    ASSERT_EQ(w->TextField1->text(), viisi);
    EXPECT_EQ(piippaukset, 0);

    Kirjoita(w, "7");
    EXPECT_EQ(piippaukset, 1);
    Klikkaa(w, 3, 4); // 6 on the keypad
    EXPECT_EQ(piippaukset, 2);
    EXPECT_EQ(w->TextField1->text(), viisi);

    Kirjoita(w, "+");
    EXPECT_EQ(w->TextField1->text(), "");
    ASSERT_GE(w->Mallit[0]->rowCount(), 1);
    EXPECT_EQ(Solu(w, 0, 0), "5");
    Liita(w, viisi);
    Kirjoita(w, "\n");
    EXPECT_EQ(Paneeli(w, 0), "10");
    EXPECT_EQ(piippaukset, 2);
}

TEST_F(SyoteTesti, PasteLongerThanTheLimitTakesWhatFits) {
    LaskuriIkkuna* w = Avaa();
    const QString raja(Raja, '1');
    QApplication::clipboard()->setText(raja + QStringLiteral("234"));
    w->Kangas[0]->ValitseKontekstista(QStringLiteral("kMenuSijoita"));
    EXPECT_EQ(w->TextField1->text(), raja);
    EXPECT_EQ(piippaukset, 1);

    // Longer than the line edit's own default limit as well.
    w->TextField1->setText(QString());
    Liita(w, QString(40000, '2'));
    EXPECT_EQ(w->TextField1->text(), QString(Raja, '2'));
    EXPECT_EQ(piippaukset, 2);

    // A paste into a full field, before what is there, leaves the field as it was.
    w->TextField1->setCursorPosition(0);
    Liita(w, QStringLiteral("3"));
    EXPECT_EQ(w->TextField1->text(), QString(Raja, '2'));
    EXPECT_EQ(piippaukset, 3);
}

} // namespace
