// SPDX-License-Identifier: GPL-3.0-or-later
// What a tape shows in full on the offscreen platform: every digit of the
// widest values on all five tapes, with and without a scroll bar, and the
// newest row whatever the tape's length.
#include "listaluokka.h"
#include "nauhamalli.h"
#include "nauhatesti.h"

#include <QApplication>
#include <QScrollBar>

#include <gtest/gtest.h>

#include <ostream>

namespace {

using nauhatesti::Nauha;

// Text is black on the tape; the band and the view's base are light.
bool Muste(const QImage& kuva, int x, int y) {
    const QRgb p = kuva.pixel(x, y);
    return qAlpha(p) > 128 && qGray(p) < 110;
}

struct LeveysTapaus {
    const char* nimi;
    int yksikko;
    bool vierityspalkki;
    friend void PrintTo(const LeveysTapaus& t, std::ostream* os) { *os << t.nimi; }
};

class LeveatArvotTesti : public ::testing::TestWithParam<LeveysTapaus> {};

// Typed in points: the widest values of 15 significant digits with and without
// a fraction, negative, as results (bold) and as plain rows, a long pica and
// fractional-inch value, and infinity.
TEST_P(LeveatArvotTesti, EveryDigitShowsInsideItsCell) {
    const LeveysTapaus& t = GetParam();
    nauhatesti::Erotin erotin('.');
    Nauha nauha(2);
    nauha.Syota({"99999999999.9999+", "0=", "0-", "99999999999.9999=", "0-",
                 "999999999999999=", "349956252326.1738+", "0=", "1/", "0="});
    Nauha mm(1);
    mm.Syota({"1120.8223+", "0="});
    for (Nauha* n : {&nauha, &mm}) {
        NauhaMalli malli(n->laskuri, t.yksikko);
        ListaLuokka lista(t.yksikko, nullptr);
        lista.AsetaMalli(&malli);
        // Three rows' height shows a scroll bar; each row is scrolled into view in turn.
        lista.resize(200, t.vierityspalkki ? 3 * lista.rowHeight(0) : 900);
        lista.show();
        QCoreApplication::processEvents();
        ASSERT_EQ(lista.verticalScrollBar()->isVisible(), t.vierityspalkki);

        const QFontMetricsF tavallinen(lista.font(), lista.viewport());
        for (int r = 0; r < malli.rowCount(); ++r) {
            const QModelIndex solu = malli.index(r, 1);
            const QString teksti = solu.data().toString();
            if (teksti.isEmpty()) continue;
            SCOPED_TRACE(teksti.toStdString());
            lista.scrollTo(solu);
            QCoreApplication::processEvents();
            const QRect alue = lista.visualRect(solu);
            ASSERT_TRUE(lista.viewport()->rect().contains(alue));
            // Where the delegate puts the text and in which font: all of it inside the cell.
            const NauhanSolunTeksti piirretty = lista.SolunTeksti(solu);
            const QFontMetricsF mitat(piirretty.fontti, lista.viewport());
            EXPECT_GE(piirretty.x, alue.left());
            EXPECT_LE(piirretty.x + mitat.horizontalAdvance(teksti), alue.left() + alue.width());
            // A value that fits the cell in plain type keeps the view's size,
            // bold or not; only a longer one (the inch tape writes every whole
            // digit) may be drawn smaller.
            if (tavallinen.horizontalAdvance(teksti) <= alue.width() - 2) {
                EXPECT_GE(mitat.height(), tavallinen.height());
            }
            // No glyph cut at the cell's edges: the text stops short of both.
            const QImage kuva = lista.viewport()->grab().toImage();
            for (int y = alue.top(); y <= alue.bottom(); ++y) {
                EXPECT_FALSE(Muste(kuva, alue.left(), y)) << "cut on the left at row " << r;
                EXPECT_FALSE(Muste(kuva, alue.right(), y)) << "cut on the right at row " << r;
            }
        }
    }
}

const LeveysTapaus LeveysTapaukset[] = {
    {"Inch", 0, false},       {"InchScrolled", 0, true},
    {"Millimetre", 1, false}, {"MillimetreScrolled", 1, true},
    {"Point", 2, false},      {"PointScrolled", 2, true},
    {"Pica", 3, false},       {"PicaScrolled", 3, true},
    {"Fraction", 4, false},   {"FractionScrolled", 4, true},
};

INSTANTIATE_TEST_SUITE_P(Taulukko, LeveatArvotTesti, ::testing::ValuesIn(LeveysTapaukset),
                         nauhatesti::TapauksenNimi());

// A list of the window's tape height: each value and result appended is in
// view at once, however many rows the tape holds.
TEST(UusinRivi, IsAlwaysInView) {
    nauhatesti::Erotin erotin('.');
    Nauha nauha(2);
    NauhaMalli malli(nauha.laskuri, 2);
    ListaLuokka lista(2, nullptr);
    lista.AsetaMalli(&malli);
    lista.resize(200, 547 - 90);
    lista.show();
    QCoreApplication::processEvents();
    for (int i = 0; i < 25; ++i) {
        nauha.Syota({"1+", "2="});
        malli.Paivita();
        lista.Uudelleenrakennettu();
        QCoreApplication::processEvents();
        const int viimeinen = malli.rowCount() - 1;
        SCOPED_TRACE(viimeinen + 1);
        EXPECT_TRUE(lista.viewport()->rect().contains(lista.visualRect(malli.index(viimeinen, 1))));
        EXPECT_TRUE(
            lista.viewport()->rect().contains(lista.visualRect(malli.index(viimeinen - 1, 1))))
            << "the result";
    }
}

} // namespace
