// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own painting: a faint wash of the background hue everywhere and
// three dark plates exactly 8 pixels around what they frame.
#include "ikkunantausta.h"

#include "kuvat.h"
#include "piirto.h"

#include <QPainter>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// The controls as the window lays them out with all five panels shown and the tape open.
const QRect Kangas0(20, 32, 203, 34);
const QRect Kangas4(20, 176, 203, 34);
const QRect Nappis(20, 229, 203, 296);
const QRect Lista(266, 65, 200, 457);
const QRect Otsikko(261, 32, 200, 20);

QImage Tausta(double savy) {
    QImage kuva(496, 547, QImage::Format_ARGB32_Premultiplied);
    kuva.fill(Qt::white);
    QPainter g(&kuva);
    PiirraIkkunanTausta(g, kuva.size(), savy, Kangas0, Kangas4, Nappis, Lista, Otsikko);
    return kuva;
}

QRgb Sekoita(QRgb pohja, QColor paalla) {
    const double a = paalla.alphaF();
    const auto kanava = [a](int p, int c) { return qRound(p * (1 - a) + c * a); };
    return qRgb(kanava(qRed(pohja), paalla.red()), kanava(qGreen(pohja), paalla.green()),
                kanava(qBlue(pohja), paalla.blue()));
}

struct Kohta {
    const char* nimi;
    QPoint p;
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
    const QRgb odotettu = k.laatalla ? Sekoita(pesty, Vari(0x333333, 0xBB)) : pesty;
    const QRgb saatu = Tausta(0).pixel(k.p);
    EXPECT_TRUE(Lahella(saatu, odotettu, 2)) << std::hex << saatu << " vs " << odotettu;
}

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
INSTANTIATE_TEST_SUITE_P(PiirraIkkunanTausta, IkkunanTaustaTesti, testing::ValuesIn(Kohdat),
                         [](const auto& i) { return std::string(i.param.nimi); });

TEST(PiirraIkkunanTaustaSavy, WashFollowsTheHueRoundTheCircle) {
    const QPoint kohta(240, 300);
    EXPECT_EQ(Tausta(0).pixel(kohta), Tausta(1.0).pixel(kohta));
    const QRgb vihrea = Tausta(1.0 / 3).pixel(kohta);
    EXPECT_GT(qGreen(vihrea), qRed(vihrea));
}

} // namespace
