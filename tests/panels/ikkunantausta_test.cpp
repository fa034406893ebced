// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own painting: a faint wash of the background hue everywhere,
// laid on the backdrop's strip before it is tiled, and three dark plates
// exactly 8 pixels around what they frame.
#include "ikkunantausta.h"

#include "kuvat.h"
#include "piirto.h"

#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The controls as the window lays them out with all five panels shown and the tape open.
const QRect Kangas0(20, 32, 203, 34);
const QRect Kangas4(20, 176, 203, 34);
const QRect Nappis(20, 229, 203, 296);
const QRect Lista(266, 65, 200, 457);
const QRect Otsikko(261, 32, 200, 20);

// The image is painted white, then washed with the given hue, then the plates are drawn.
QImage Tausta(double savy) {
    QImage kuva(496, 547, QImage::Format_ARGB32_Premultiplied);
    kuva.fill(Qt::white);
    QPainter g(&kuva);
    g.fillRect(kuva.rect(), TaustanPesu(savy));
    PiirraIkkunanLaatat(g, Kangas0, Kangas4, Nappis, Lista, Otsikko);
    return kuva;
}

// Blends paalla over the opaque pohja by its alpha and rounds each channel.
QRgb Sekoita(QRgb pohja, QColor paalla) {
    const double a = paalla.alphaF();
    const auto kanava = [a](int p, int c) { return qRound(p * (1 - a) + c * a); };
    return qRgb(kanava(qRed(pohja), paalla.red()), kanava(qGreen(pohja), paalla.green()),
                kanava(qBlue(pohja), paalla.blue()));
}

struct Kohta {
    const char* nimi;
    QPoint p;
    // True when the point lies on a plate.
    bool laatalla;
};
void PrintTo(const Kohta& k, std::ostream* os) {
    *os << k.nimi;
}

class IkkunanTaustaTesti : public testing::TestWithParam<Kohta> {};

TEST_P(IkkunanTaustaTesti, PlatesEndWhereTheyShould) {
    const Kohta& k = GetParam();
    QColor pesu = Hsv(0, 0.5, 1);
    pesu.setAlpha(35);
    const QRgb pesty = Sekoita(qRgb(255, 255, 255), pesu);
    // The expected colour is the wash at hue 0 over white, with the plate colour blended on top
    // where there is a plate.
    const QRgb odotettu = k.laatalla ? Sekoita(pesty, Vari(0x333333, 0xBB)) : pesty;
    const QRgb saatu = Tausta(0).pixel(k.p);
    // The result is compared with Lahella at a tolerance of 2 rather than exactly, because the
    // painter's blending and this rounding need not agree to the last step.
    EXPECT_TRUE(Lahella(saatu, odotettu, 2)) << std::hex << saatu << " vs " << odotettu;
}

// Plates reach 8 pixels past what they frame. Kangas0 at x 20 gives a left edge of 12 and a top of
// 24, and Kangas4 ending at row 209 gives a bottom row of 217. The tape plate spans 258 to 473 and
// runs down to row 529.
const Kohta Kohdat[] = {
    {"WashBetweenColumns", {240, 300}, false},   {"PanelPlateLeftEdge", {12, 100}, true},
    {"LeftOfPanelPlate", {11, 100}, false},      {"PanelPlateTopEdge", {100, 24}, true},
    {"AbovePanelPlate", {100, 23}, false},       {"PanelPlateBottomRow", {100, 217}, true},
    {"BelowPanelPlate", {100, 218}, false},      {"PanelPlateRightEdge", {230, 100}, true},
    {"KeypadPlateTopRow", {100, 224}, true},     {"AboveKeypadPlate", {100, 223}, false},
    {"KeypadPlateBottomRow", {100, 529}, true},  {"BelowKeypadPlate", {100, 530}, false},
    {"TapePlateFromHeaderTop", {300, 24}, true}, {"TapePlateLeftEdge", {258, 300}, true},
    {"LeftOfTapePlate", {257, 300}, false},      {"TapePlateRightEdge", {473, 300}, true},
    {"RightOfTapePlate", {474, 300}, false},     {"TapePlateBottomRow", {300, 529}, true},
};
INSTANTIATE_TEST_SUITE_P(PiirraIkkunanLaatat, IkkunanTaustaTesti, testing::ValuesIn(Kohdat),
                         [](const auto& i) { return std::string(i.param.nimi); });

TEST(TaustanPesu, WashFollowsTheHueRoundTheCircle) {
    const QPoint kohta(240, 300);
    // Hue 1.0 is a full turn, the same as 0.
    EXPECT_EQ(Tausta(0).pixel(kohta), Tausta(1.0).pixel(kohta));
    const QRgb vihrea = Tausta(1.0 / 3).pixel(kohta);
    // A third of the way round the hue circle is green.
    EXPECT_GT(qGreen(vihrea), qRed(vihrea));
}

// The window tiles a washed strip instead of washing the tiled backdrop: the
// pixels must be the same, on opaque and on premultiplied backing stores.
TEST(PystyLiuska, WashingTheStripIsWashingTheWindow) {
    QImage sarake(547, 1, QImage::Format_RGB32);
    for (int x = 0; x < sarake.width(); ++x)
        sarake.setPixel(x, 0, qRgb(230 - x / 39, 229 - x / 40, 200 + x % 50));
    for (const QImage::Format muoto : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
        for (const double savy : {0.0, 0.37, 0.81}) {
            QImage pesty(250, 600, muoto);
            {
                QPainter g(&pesty);
                // The reference tiles the unwashed strip and then washes the whole image.
                g.drawTiledPixmap(pesty.rect(),
                                  QPixmap::fromImage(PystyLiuska(sarake, 16, Qt::transparent)));
                g.fillRect(pesty.rect(), TaustanPesu(savy));
            }
            QImage liuskalla(pesty.size(), muoto);
            {
                QPainter g(&liuskalla);
                // Here the wash is baked into the strip before tiling.
                g.drawTiledPixmap(liuskalla.rect(),
                                  QPixmap::fromImage(PystyLiuska(sarake, 16, TaustanPesu(savy))));
            }
            // The two images must match pixel for pixel, in both formats and at each hue.
            EXPECT_EQ(liuskalla, pesty) << "format " << muoto << ", hue " << savy;
        }
    }
}

} // namespace
