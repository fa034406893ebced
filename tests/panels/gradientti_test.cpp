// SPDX-License-Identifier: GPL-3.0-or-later
// The gradient picture: exact rows, channels cut toward zero, the last row one
// step short of the bottom colour.
#include "gradientti.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct Rivi {
    const char* nimi;
    int leveys, korkeus;
    QRgb yla, ala;
    int rivi;
    QRgb odotettu;
};
// Lets gtest print a row by its name.
void PrintTo(const Rivi& r, std::ostream* os) {
    *os << r.nimi;
}

class GradienttiTesti : public testing::TestWithParam<Rivi> {};

TEST_P(GradienttiTesti, HasItsColourAcrossTheWholeWidth) {
    const Rivi& r = GetParam();
    const QImage kuva = kiinteat::CreateGradient(r.leveys, r.korkeus, QColor(r.yla), QColor(r.ala));
    ASSERT_EQ(kuva.size(), QSize(r.leveys, r.korkeus));
    EXPECT_EQ(kuva.depth(), 32);
    // Every pixel of the row must match, with the alpha forced to opaque.
    for (int x = 0; x < r.leveys; ++x)
        ASSERT_EQ(kuva.pixel(x, r.rivi), r.odotettu | 0xFF000000u)
            << "x " << x << " got " << std::hex << kuva.pixel(x, r.rivi);
}

// Black to white over 10 rows steps 25.5 per row: row 1 is 25.5, cut to 25 (0x19), and row 9 is
// 229.5, cut to 229 (0xE5). In ChannelsApart, row 5 gives 127.5 for both red and green, and both
// are cut to 127 (0x7F).
const Rivi Rivit[] = {
    {"TopRowIsTopColour", 10, 10, 0x000000, 0xFFFFFF, 0, 0x000000},
    {"ChannelsAreCutNotRounded", 10, 10, 0x000000, 0xFFFFFF, 1, 0x191919},
    {"LastRowIsOneStepShort", 10, 10, 0x000000, 0xFFFFFF, 9, 0xE5E5E5},
    {"DescendingChannel", 10, 10, 0xFFFFFF, 0x000000, 1, 0xE5E5E5},
    {"ChannelsApart", 4, 10, 0xFF0000, 0x00FF00, 5, 0x7F7F00},
    {"PanelFaceBottom", 201, 32, 0xDBDCDD, 0xC1C2C3, 31, 0xC1C2C3},
    {"HeightOneIsTopColour", 4, 1, 0x102030, 0xFFFFFF, 0, 0x102030},
};
INSTANTIATE_TEST_SUITE_P(CreateGradient, GradienttiTesti, testing::ValuesIn(Rivit),
                         [](const auto& i) { return std::string(i.param.nimi); });

TEST(CreateGradient, UsesOnlyTheColourChannels) {
    const QImage kuva =
        kiinteat::CreateGradient(3, 2, QColor(10, 20, 30, 0), QColor(10, 20, 30, 100));
    // The alphas of both colours are ignored and the pixel is opaque.
    EXPECT_EQ(kuva.pixel(1, 1), qRgba(10, 20, 30, 255));
}

TEST(CreateGradient, HighDensityKeepsTheLogicalSize) {
    const QImage kuva =
        kiinteat::CreateGradient(10, 4, QColor(0, 0, 0), QColor(255, 255, 255), 2.0);
    // A device pixel ratio of 2 doubles the pixel size and keeps the logical size.
    EXPECT_EQ(kuva.size(), QSize(20, 8));
    EXPECT_EQ(kuva.deviceIndependentSize(), QSizeF(10, 4));
    EXPECT_EQ(kuva.pixel(0, 0), qRgb(0, 0, 0));
    // Pixel row 4 of 8 is halfway: 255 × 4 / 8 = 127.5, cut to 127.
    EXPECT_EQ(kuva.pixel(0, 4), qRgb(127, 127, 127));
}

} // namespace
