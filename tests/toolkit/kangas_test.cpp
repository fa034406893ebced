// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas: plain presses claim their release, contextual clicks build the
// menu instead, and the chosen item comes back by its text.
#include "kangas.h"

#include <QAction>
#include <QMenu>
#include <QPainter>
#include <QTest>

#include <gtest/gtest.h>

#include <ostream>

#include <optional>
#include <vector>

namespace {

// Each hook only records what reached it, so a test reads the vectors to see which path a click
// took. The fields below steer the hooks' answers.
class KangasTesti : public testing::Test {
protected:
    void SetUp() override {
        kangas.resize(120, 60);
        kangas.show();
        // Waits until the window is on screen so the simulated clicks land on it. The test stops
        // if that never happens.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&kangas));
        // The returned value is the claim: true makes the canvas deliver the matching release to
        // MouseUp, and false drops it.
        kangas.MouseDown = [this](QPoint p) {
            painallukset.push_back(p);
            return ottaaPainalluksen;
        };
        kangas.MouseUp = [this](QPoint p) { vapautukset.push_back(p); };
        // Records where the menu was asked for and adds one action per text. The canvas itself
        // turns a "-" action into a separator.
        kangas.ConstructContextualMenu = [this](QMenu& m, QPoint p) {
            valikonKohta = p;
            for (const char* teksti : valikonTekstit)
                m.addAction(QString::fromUtf8(teksti));
        };
        // Answers in place of a user: records the menu's actions and returns the one whose text
        // equals valitaan. If none matches it returns null, as a dismissed menu would.
        kangas.NaytaValikko = [this](QMenu& m, QPoint) -> QAction* {
            naytetyt.push_back(m.actions());
            for (QAction* a : m.actions())
                if (a->text() == valitaan) return a;
            return nullptr;
        };
        kangas.ContextualMenuItemSelected = [this](const QString& t) { valitut.push_back(t); };
    }

    KangasLuokka kangas;
    bool ottaaPainalluksen = true;
    std::vector<const char*> valikonTekstit = {"Copy", "-", "Paste"};
    QString valitaan = QStringLiteral("Paste");
    std::vector<QPoint> painallukset, vapautukset;
    // Empty until ConstructContextualMenu runs, so a test can tell an unbuilt menu from one built
    // at the origin.
    std::optional<QPoint> valikonKohta;
    std::vector<QList<QAction*>> naytetyt;
    std::vector<QString> valitut;
};

TEST_F(KangasTesti, ClaimedPressDeliversItsRelease) {
    // mouseClick sends a press and a release at the same point, so both hooks see (10, 20).
    QTest::mouseClick(&kangas, Qt::LeftButton, {}, QPoint(10, 20));
    ASSERT_EQ(painallukset.size(), 1u);
    EXPECT_EQ(painallukset[0], QPoint(10, 20));
    ASSERT_EQ(vapautukset.size(), 1u);
    EXPECT_EQ(vapautukset[0], QPoint(10, 20));
    EXPECT_TRUE(naytetyt.empty());
}

TEST_F(KangasTesti, UnclaimedPressDeliversNoRelease) {
    ottaaPainalluksen = false;
    QTest::mouseClick(&kangas, Qt::LeftButton, {}, QPoint(10, 20));
    EXPECT_EQ(painallukset.size(), 1u);
    EXPECT_TRUE(vapautukset.empty());
}

struct Klikkaus {
    const char* nimi;
    Qt::MouseButton nappi;
    Qt::KeyboardModifiers muuntimet;
    bool kontekstista;
};
void PrintTo(const Klikkaus& p, std::ostream* os) {
    *os << p.nimi;
}

class KontekstiKlikkausTesti : public KangasTesti, public testing::WithParamInterface<Klikkaus> {};

// The right button, or Control with the left button, opens the menu without calling MouseDown.
// Shift or no modifier gives a plain press.
TEST_P(KontekstiKlikkausTesti, GoesToTheMenuOrToMouseDown) {
    const Klikkaus& k = GetParam();
    QTest::mouseClick(&kangas, k.nappi, k.muuntimet, QPoint(30, 40));
    if (k.kontekstista) {
        EXPECT_TRUE(painallukset.empty());
        EXPECT_TRUE(vapautukset.empty());
        ASSERT_TRUE(valikonKohta.has_value());
        EXPECT_EQ(*valikonKohta, QPoint(30, 40));
        ASSERT_EQ(valitut.size(), 1u);
        EXPECT_EQ(valitut[0], QStringLiteral("Paste"));
    } else {
        EXPECT_EQ(painallukset.size(), 1u);
        EXPECT_FALSE(valikonKohta.has_value());
        EXPECT_TRUE(valitut.empty());
    }
}

const Klikkaus Klikkaukset[] = {
    {"SecondaryButton", Qt::RightButton, Qt::NoModifier, true},
    {"ControlPrimary", Qt::LeftButton, Qt::ControlModifier, true},
    {"PlainPrimary", Qt::LeftButton, Qt::NoModifier, false},
    {"ShiftPrimary", Qt::LeftButton, Qt::ShiftModifier, false},
};
INSTANTIATE_TEST_SUITE_P(KangasLuokka, KontekstiKlikkausTesti, testing::ValuesIn(Klikkaukset),
                         [](const auto& i) { return std::string(i.param.nimi); });

TEST_F(KangasTesti, DashItemsBecomeSeparators) {
    // Builds the menu without showing it: Copy, "-" and Paste come back as three actions, the
    // middle one a separator.
    QMenu* m = kangas.RakennaKontekstivalikko(QPoint(1, 2));
    ASSERT_NE(m, nullptr);
    const auto toiminnot = m->actions();
    ASSERT_EQ(toiminnot.size(), 3);
    EXPECT_FALSE(toiminnot[0]->isSeparator());
    EXPECT_TRUE(toiminnot[1]->isSeparator());
    EXPECT_EQ(toiminnot[2]->text(), QStringLiteral("Paste"));
}

TEST_F(KangasTesti, MenuWithNothingToChooseIsNotShown) {
    valikonTekstit = {"-"};
    // With only a separator the menu is still built, which sets valikonKohta, but NaytaValikko is
    // never called and nothing is selected.
    QTest::mouseClick(&kangas, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_TRUE(valikonKohta.has_value());
    EXPECT_TRUE(naytetyt.empty());
    EXPECT_TRUE(valitut.empty());
}

TEST_F(KangasTesti, DismissedMenuSelectsNothing) {
    // No action has this text, so NaytaValikko is called once and returns null.
    valitaan = QStringLiteral("none of these");
    QTest::mouseClick(&kangas, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(naytetyt.size(), 1u);
    EXPECT_TRUE(valitut.empty());
}

TEST_F(KangasTesti, ChoosingByIdReachesTheHandler) {
    // Selects by text directly, without building or showing a menu.
    kangas.ValitseKontekstista(QStringLiteral("Copy"));
    ASSERT_EQ(valitut.size(), 1u);
    EXPECT_EQ(valitut[0], QStringLiteral("Copy"));
}

// An item with an id is named by it whatever its text reads, so a translated
// text cannot change the command.
TEST_F(KangasTesti, ChosenItemIsNamedByItsId) {
    // Replaces the fixture's builder. Each action carries an id in its data, and the handler
    // receives that id, not the visible text.
    kangas.ConstructContextualMenu = [](QMenu& m, QPoint) {
        m.addAction(QStringLiteral("Kopioi"))->setData(QStringLiteral("kMenuKopioi"));
        m.addAction(QStringLiteral("Liitä"))->setData(QStringLiteral("kMenuSijoita"));
    };
    valitaan = QStringLiteral("Liitä");
    QTest::mouseClick(&kangas, Qt::RightButton, {}, QPoint(5, 5));
    ASSERT_EQ(valitut.size(), 1u);
    EXPECT_EQ(valitut[0], QStringLiteral("kMenuSijoita"));
}

TEST(KangasPiirto, PiirtoDrawsAntialiased) {
    KangasLuokka kangas;
    kangas.resize(10, 10);
    bool pehmea = false;
    // Records whether the painter it receives has antialiasing on, then fills the whole canvas
    // red.
    kangas.Piirto = [&](QPainter& g) {
        pehmea = g.testRenderHint(QPainter::Antialiasing);
        g.fillRect(QRect(0, 0, 10, 10), Qt::red);
    };
    QImage kuva(10, 10, QImage::Format_ARGB32_Premultiplied);
    kuva.fill(Qt::transparent);
    // Rendering into an image runs Piirto without showing the widget. The red centre pixel shows
    // that its drawing reached the target.
    kangas.render(&kuva, {}, {}, QWidget::DrawChildren);
    EXPECT_TRUE(pehmea);
    EXPECT_EQ(kuva.pixel(5, 5), qRgb(255, 0, 0));
}

} // namespace
