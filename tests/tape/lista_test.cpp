// SPDX-License-Identifier: GPL-3.0-or-later
// The tape model and list on the offscreen platform: cells, bold and band,
// separator alignment, the scroll rule, Tab and the copy menu.
#include "listaluokka.h"
#include "nauhamalli.h"
#include "nauhatesti.h"
#include "piirto.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <ostream>

#include <cstdlib>
#include <vector>

namespace {

using nauhatesti::Nauha;

// A shown list over a calculator whose unit-2 tape is fed by each test.
class ListaTesti : public ::testing::Test {
protected:
    // The members are built in declaration order, so `erotin` pins '.' before the tape or model
    // formats anything and is dropped after them. `malli` reads `nauha.laskuri`, so `nauha` must
    // stay declared above it.
    ListaTesti() : nauha(2), malli(nauha.laskuri, 2), lista(2, nullptr) {
        lista.AsetaMalli(&malli);
        // The callback reads the fixture's `savy` through `this` each time it is asked. Changing
        // `savy` in a test therefore shows on the next paint without installing a new callback.
        lista.Savy = [this] { return savy; };
        // A real size and a shown widget are needed before `visualRect` and `grab` give usable
        // geometry.
        lista.resize(200, 300);
        lista.show();
    }

    // One operator at a time, as the window hears of them; the layout the
    // view posts for itself is let run before the test looks.
    void Syota(std::initializer_list<const char*> tekstit) {
        // For each text the order is: feed the field, then let the model take up the new rows,
        // then tell the list it was rebuilt. `processEvents` runs only once, after the last text.
        for (const char* t : tekstit) {
            nauha.Syota({t});
            malli.Paivita();
            lista.Uudelleenrakennettu();
        }
        QCoreApplication::processEvents();
    }

    // Samples a point 3 px inside the chosen edge of the cell, at its vertical centre. It grabs
    // the viewport afresh on every call, so a hue change or selection made since the last call
    // shows up.
    QColor Pikseli(int rivi, int sarake, bool oikeaReuna) {
        const QRect solu = lista.visualRect(malli.index(rivi, sarake));
        const QPoint kohta(oikeaReuna ? solu.right() - 3 : solu.left() + 3, solu.center().y());
        return lista.viewport()->grab().toImage().pixelColor(kohta);
    }

    // The hue is given on a 0–100 scale and divided for `Hsv`, so a `savy` of 30 becomes `Hsv(0.3,
    // 0.5, 1.0)`.
    static QColor Bandi(double h) { return Hsv(h / 100, 0.5, 1.0); }

    // Each of red, green and blue may differ by up to 2, which absorbs rendering rounding. Alpha
    // is not compared.
    static bool Lahella(const QColor& a, const QColor& b) {
        return std::abs(a.red() - b.red()) <= 2 && std::abs(a.green() - b.green()) <= 2 &&
               std::abs(a.blue() - b.blue()) <= 2;
    }

    nauhatesti::Erotin erotin{'.'};
    Nauha nauha;
    NauhaMalli malli;
    ListaLuokka lista;
    // This is the hue the `Savy` callback returns until a test changes it.
    double savy = 30;
};

TEST_F(ListaTesti, RowsAppearWithOperatorsValuesAndBoldResult) {
    // The spy must exist before the typing, or the first insertion is missed.
    QSignalSpy lisatyt(&malli, &QAbstractItemModel::rowsInserted);
    Syota({"5+", "3="});
    // "5+" adds one row, "3=" the 3, the result and the blank row after it.
    ASSERT_EQ(lisatyt.size(), 2);
    // `rowsInserted` carries (parent, first, last), so the second insertion spans rows 1 through
    // 3.
    EXPECT_EQ(lisatyt[1][1].toInt(), 1);
    EXPECT_EQ(lisatyt[1][2].toInt(), 3);

    // Each entry is {operator column, value column}. The first value has no operator and the row
    // after the result is blank in both columns.
    const char* odotetut[][2] = {{"", "5"}, {"+", "3"}, {"=", "8"}, {"", ""}};
    ASSERT_EQ(malli.rowCount(), 4);
    for (int r = 0; r < 4; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(malli.index(r, 0).data().toString(), QString::fromUtf8(odotetut[r][0]));
        EXPECT_EQ(malli.index(r, 1).data().toString(), QString::fromUtf8(odotetut[r][1]));
        // Only the result row's value is bold; the operator column is never bold.
        EXPECT_EQ(malli.index(r, 1).data(Qt::FontRole).value<QFont>().bold(), r == 2);
        EXPECT_FALSE(malli.index(r, 0).data(Qt::FontRole).value<QFont>().bold());
    }
}

TEST_F(ListaTesti, UnitSwitchRewritesEveryCellWithoutNewRows) {
    // This second model reads the same calculator in unit 1. The fixture's `Syota` updates only
    // `malli`, so this model needs its own `Paivita` call, here 72 pt shown as 25.4.
    NauhaMalli mm(nauha.laskuri, 1);
    Syota({"72+"});
    mm.Paivita();
    EXPECT_EQ(mm.index(0, 1).data().toString(), QStringLiteral("25.4"));

    QSignalSpy muuttuneet(&mm, &QAbstractItemModel::dataChanged);
    QSignalSpy lisatyt(&mm, &QAbstractItemModel::rowsInserted);
    // After the factor change the same single row reads 2.54, a tenth of before.
    nauha.laskuri.AsetaKerroin(1);
    mm.KaikkiMuuttui();
    // The whole change arrives as exactly one `dataChanged`, whose bottom-right index is the last
    // cell (0, 1). No rows are inserted.
    ASSERT_EQ(muuttuneet.size(), 1);
    EXPECT_EQ(muuttuneet[0][1].toModelIndex(), mm.index(0, 1));
    EXPECT_EQ(lisatyt.size(), 0);
    EXPECT_EQ(mm.index(0, 1).data().toString(), QStringLiteral("2.54"));
}

TEST_F(ListaTesti, ResultRowCarriesTheThemeBandUnlessSelected) {
    Syota({"5+", "3="});
    // The band shows on both columns of the result row only. The plain value row 1 and the blank
    // row 3 stay unbanded.
    EXPECT_TRUE(Lahella(Pikseli(2, 0, false), Bandi(30)));
    EXPECT_TRUE(Lahella(Pikseli(2, 1, true), Bandi(30)));
    EXPECT_FALSE(Lahella(Pikseli(1, 1, true), Bandi(30)));
    EXPECT_FALSE(Lahella(Pikseli(3, 1, true), Bandi(30)));

    // The hue is read at each paint.
    savy = 70;
    // No explicit repaint is asked for: the grab in `Pikseli` paints again, and that paint reads
    // the new hue of 70.
    EXPECT_TRUE(Lahella(Pikseli(2, 1, true), Bandi(70)));

    // A selected result row shows the selection instead of the band, in both cells.
    lista.selectRow(2);
    EXPECT_FALSE(Lahella(Pikseli(2, 0, false), Bandi(70)));
    EXPECT_FALSE(Lahella(Pikseli(2, 1, true), Bandi(70)));
}

TEST_F(ListaTesti, AreaBelowTheLastRowIsNeverBanded) {
    Syota({"5="});
    // With the single entry "5=", the last row is the blank one after the result.
    const QRect viimeinen = lista.visualRect(malli.index(malli.rowCount() - 1, 1));
    const QImage kuva = lista.viewport()->grab().toImage();
    // Guards that the sampled point, 5 px below the last row, still lies inside the grabbed image.
    ASSERT_LT(viimeinen.bottom() + 5, kuva.height());
    EXPECT_FALSE(
        Lahella(kuva.pixelColor(viimeinen.right() - 3, viimeinen.bottom() + 5), Bandi(30)));
}

TEST_F(ListaTesti, RebuildClearsSelectionAndShowsTheEndPastThirtyRows) {
    // Each "1+" adds one row, so 30 rows exist after the loop.
    for (int i = 0; i < 30; ++i)
        Syota({"1+"});
    QScrollBar* palkki = lista.verticalScrollBar();
    ASSERT_GT(palkki->maximum(), 3);
    palkki->setValue(3);
    lista.selectRow(5);
    // A rebuild always drops the selection. With 30 rows it leaves the scroll position where the
    // user put it.
    lista.Uudelleenrakennettu();
    EXPECT_EQ(lista.ValittuRivi(), -1);
    EXPECT_EQ(palkki->value(), 3) << "30 rows keep their scroll position";

    palkki->setValue(3);
    // The 31st row moves the view to the end, so the newest row's value cell intersects the
    // viewport.
    Syota({"1+"});
    ASSERT_EQ(malli.rowCount(), 31);
    EXPECT_EQ(palkki->value(), palkki->maximum()) << "31 rows scroll to the end";
    EXPECT_TRUE(lista.viewport()->rect().intersects(lista.visualRect(malli.index(30, 1))));
}

TEST(ListaTab, TabHandsFocusToTheFieldOnce) {
    Nauha nauha(2);
    NauhaMalli malli(nauha.laskuri, 2);
    QWidget ikkuna;
    auto* kentta = new QLineEdit(&ikkuna);
    // The list sits between two fields in the layout. Without the callback, focus would move on to
    // `seuraava`.
    auto* lista = new ListaLuokka(2, &ikkuna);
    auto* seuraava = new QLineEdit(&ikkuna);
    auto* asettelu = new QVBoxLayout(&ikkuna);
    asettelu->addWidget(kentta);
    asettelu->addWidget(lista);
    asettelu->addWidget(seuraava);
    lista->AsetaMalli(&malli);
    int kutsut = 0;
    // `TabPainettu` counts its calls and sends focus back to the first field, as the window would.
    lista->TabPainettu = [&] {
        ++kutsut;
        kentta->setFocus();
    };
    ikkuna.show();
    // `ClickFocus` keeps the list out of the ordinary Tab chain.
    EXPECT_EQ(lista->focusPolicy(), Qt::ClickFocus);

    lista->setFocus();
    // Down is handled by the list itself and does not reach the Tab callback.
    QTest::keyClick(lista, Qt::Key_Down);
    EXPECT_EQ(kutsut, 0);
    QTest::keyClick(lista, Qt::Key_Tab);
    EXPECT_EQ(kutsut, 1);
    // The focus stays where the window put it rather than moving on along the chain.
    EXPECT_EQ(ikkuna.focusWidget(), kentta);
}

// The copy menu of each tape over one calculation typed in points: 42 + 3 = 45.
struct ValikkoTapaus {
    // The case's name is used both for the test instance and for printing.
    const char* nimi;
    // The unit in which both the model and the list show the tape.
    int yksikko;
    // The row selected before the menu opens; row 3 is the blank row after the result.
    int rivi;
    // The expected caption of the menu's only action: the word "Copy", two spaces, then the cell
    // text in quotes.
    const char* otsikko;
    // What the clipboard must hold after the action is chosen.
    const char* kopio;
    // ctest lists each case by its name rather than its bytes.
    friend void PrintTo(const ValikkoTapaus& t, std::ostream* os) { *os << t.nimi; }
};

class ListaValikkoTesti : public ::testing::TestWithParam<ValikkoTapaus> {};

// The tape is typed in points and then shown in `t.yksikko`. The model is built after the typing
// and is never updated.
TEST_P(ListaValikkoTesti, CaptionAndCopyOfTheSelectedRow) {
    const ValikkoTapaus& t = GetParam();
    nauhatesti::Erotin erotin('.');
    Nauha nauha(2);
    nauha.Syota({"42+", "3="});
    NauhaMalli malli(nauha.laskuri, t.yksikko);
    ListaLuokka lista(t.yksikko, nullptr);
    lista.AsetaMalli(&malli);
    lista.resize(200, 100);
    lista.show();
    lista.selectRow(t.rivi);

    QString naytetty;
    // Stands in for showing the menu. With exactly one action it records that action's caption and
    // returns it, as if the user chose it; otherwise it returns null, as if the menu were
    // dismissed.
    lista.NaytaValikko = [&](QMenu& valikko, const QPoint&) -> QAction* {
        if (valikko.actions().size() != 1) return nullptr;
        naytetty = valikko.actions().front()->text();
        return valikko.actions().front();
    };
    // The clipboard is primed first so a copy that never happens is caught. The blank-row case
    // expects "" in its place, which proves the clipboard was actually overwritten.
    QGuiApplication::clipboard()->setText(QStringLiteral("ennen"));
    const QPoint kohta = lista.visualRect(malli.index(t.rivi, 1)).center();
    // The event lands at the centre of the selected row's value cell, with its global position
    // mapped from the viewport. It is sent to the viewport, where the view receives mouse events.
    QContextMenuEvent tapahtuma(QContextMenuEvent::Mouse, kohta,
                                lista.viewport()->mapToGlobal(kohta));
    QApplication::sendEvent(lista.viewport(), &tapahtuma);

    EXPECT_EQ(naytetty.toStdString(), t.otsikko);
    EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), t.kopio);
}

const ValikkoTapaus ValikkoTapaukset[] = {
    {"InchResult", 0, 2, "Copy  \".625\"", ".625"},
    {"MillimetreFirstValue", 1, 0, "Copy  \"14.817\"", "14.817"},
    {"PointFirstValue", 2, 0, "Copy  \"42\"", "42"},
    {"PointResultWithoutEquals", 2, 2, "Copy  \"45\"", "45"},
    {"PicaUnchanged", 3, 0, "Copy  \"3p6\"", "3p6"},
    {"FractionUnchanged", 4, 2, "Copy  \"\"5/8\"", "\"5/8"},
    {"BlankRowCopiesEmpty", 2, 3, "Copy  \"\"", ""},
};

// `TapauksenNimi` names each instance after its `nimi`.
INSTANTIATE_TEST_SUITE_P(Taulukko, ListaValikkoTesti, ::testing::ValuesIn(ValikkoTapaukset),
                         nauhatesti::TapauksenNimi());

TEST_F(ListaTesti, NoSelectionOffersNothingAndAStaleCaptionCopiesNothing) {
    Syota({"42+", "3="});
    // Replaces the word at the front of the caption, so the expected text is "Kopioi".
    lista.KopioiTeksti = [] { return QStringLiteral("Kopioi"); };
    QMenu valikko;
    // With no row selected, filling the menu adds no action at all.
    lista.TaytaKontekstivalikko(valikko);
    EXPECT_TRUE(valikko.isEmpty());

    lista.selectRow(0);
    lista.TaytaKontekstivalikko(valikko);
    ASSERT_EQ(valikko.actions().size(), 1);
    EXPECT_EQ(valikko.actions().front()->text(), QStringLiteral("Kopioi  \"42\""));

    QGuiApplication::clipboard()->setText(QStringLiteral("ennen"));
    lista.selectRow(1);
    // The caption still quotes row 0, but row 1 is now selected. Because they no longer match,
    // nothing is copied and the clipboard keeps "ennen".
    lista.KontekstivalikkoValittu(valikko.actions().front()->text());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("ennen"));
}

// Where the separator lands: every value of a column, plain or bold ("*"),
// puts it at one x, the design's distance from the right edge or, where the
// font's decimals need it, a little more.
struct KohdistusTapaus {
    // A text starting with '*' is drawn bold; the '*' itself is stripped before the text is
    // measured.
    const char* nimi;
    // The separator character, pinned for the case's measurements.
    char erotin;
    int yksikko;
    std::vector<const char*> tekstit;
    // The design's distance of the separator from the cell's right edge. The font may widen it,
    // but the test allows less than 8 px more.
    double erotinOikeastaReunasta;
    // ctest lists each case by its name rather than its bytes.
    friend void PrintTo(const KohdistusTapaus& t, std::ostream* os) { *os << t.nimi; }
};

class KohdistusTesti : public ::testing::TestWithParam<KohdistusTapaus> {};

// The cell spans x 50 to 200, so every separator must land at 200 − `vara`.
TEST_P(KohdistusTesti, SeparatorsShareOneX) {
    const KohdistusTapaus& t = GetParam();
    const QFont perus = QApplication::font();
    const QRectF solu(50, 0, 150, 20);
    const QString erotin(QLatin1Char(t.erotin));
    const double vara = NauhanErotinVara(t.yksikko, perus, erotin, nullptr);
    EXPECT_GE(vara, t.erotinOikeastaReunasta);
    EXPECT_LT(vara, t.erotinOikeastaReunasta + 8);
    for (const char* s : t.tekstit) {
        QString teksti = QString::fromUtf8(s);
        const bool lihava = teksti.startsWith(QLatin1Char('*'));
        if (lihava) teksti.remove(0, 1);
        const QFont fontti = lihava ? NauhanLihava(perus, nullptr) : perus;
        // The placement may pick its own font, so the text is measured in `paikka.fontti`.
        const NauhanSolunTeksti paikka =
            NauhanTekstinPaikka(solu, teksti, fontti, nullptr, 1, t.yksikko, erotin, vara);
        const QFontMetricsF mitat(paikka.fontti);
        // When the text has no separator, its whole width is used. The end of a whole number, such
        // as "125", is thus where its separator would stand.
        const qsizetype kohta = teksti.indexOf(erotin);
        const double erotinX =
            paikka.x + mitat.horizontalAdvance(kohta < 0 ? teksti : teksti.left(kohta));
        EXPECT_NEAR(erotinX, 200 - vara, 1e-9) << s;
    }
}

// The Inch design keeps the separator 43 px from the right edge; Centimetre and PointComma keep it
// 35 px. "∞" has no separator, so its right end sits on that line too.
const KohdistusTapaus KohdistusTapaukset[] = {
    {"Inch", '.', 0, {".0694", "1.2346", "125", "*12.5", "*-99999999.9999"}, 43},
    {"Centimetre",
     '.',
     1,
     {"25.4", "0.1764", "2", "-1234.5", "*1120.8223", "*-99999999999.9999"},
     35},
    {"PointComma", ',', 2, {"72", "12,5", "0,25", "∞", "*9999,9999", "*-∞"}, 35},
};

INSTANTIATE_TEST_SUITE_P(Taulukko, KohdistusTesti, ::testing::ValuesIn(KohdistusTapaukset),
                         nauhatesti::TapauksenNimi());

TEST(KohdistusMuut, OperatorCentredRightOfMiddleNotationsFromTheLeft) {
    const QFontMetricsF mitat(QApplication::font());
    const QRectF solu(50, 0, 150, 20);
    const QString yhtakuin = QStringLiteral("=");
    // An operator in column 0 is centred 5 px right of the middle: 125 − half of its advance + 5.
    EXPECT_DOUBLE_EQ(NauhaTekstinX(solu, yhtakuin, mitat, 0, 2, ".", 35),
                     125 - mitat.horizontalAdvance(yhtakuin) / 2 + 5);
    // Pica (unit 3) and fraction (unit 4) values start 25 px into the cell, at x 75, whatever
    // their width.
    EXPECT_DOUBLE_EQ(NauhaTekstinX(solu, "3p6.5", mitat, 1, 3, ".", 35), 75);
    EXPECT_DOUBLE_EQ(NauhaTekstinX(solu, "1\"1/2", mitat, 1, 4, ".", 35), 75);
}

} // namespace
