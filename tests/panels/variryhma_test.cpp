// SPDX-License-Identifier: GPL-3.0-or-later
// The colour group: its controls in place, sliders set up for 0..100, the
// swatch's fill and caption, and the close button's click.
#include "variryhma.h"

#include "kuvat.h"
#include "piirto.h"

#include <QSlider>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(VariRyhma, ControlsSitInPlace) {
    VariRyhma ryhma;
    EXPECT_EQ(ryhma.size(), QSize(219, 143));
    EXPECT_TRUE(ryhma.title().isEmpty());
    EXPECT_EQ(ryhma.Suljentapainike->geometry(), QRect(197, 6, 18, 18));
    EXPECT_EQ(ryhma.Varimaara->geometry(), QRect(29, 24, 160, 15));
    EXPECT_EQ(ryhma.Slider1->geometry(), QRect(8, 43, 200, 23));
    EXPECT_EQ(ryhma.Varimaara1->geometry(), QRect(29, 85, 160, 15));
    EXPECT_EQ(ryhma.Slider2->geometry(), QRect(8, 105, 200, 23));
    for (QSlider* s : {ryhma.Slider1, ryhma.Slider2}) {
        EXPECT_EQ(s->parentWidget(), &ryhma);
        EXPECT_EQ(s->orientation(), Qt::Horizontal);
        EXPECT_EQ(s->minimum(), 0);
        EXPECT_EQ(s->maximum(), 100);
        EXPECT_EQ(s->value(), 0);
        EXPECT_EQ(s->singleStep(), 1);
        EXPECT_EQ(s->pageStep(), 20);
        EXPECT_TRUE(s->hasTracking());
        EXPECT_EQ(s->tickPosition(), QSlider::NoTicks);
    }
}

TEST(Varimaaraluokka, FillsWithTheHueAndCentresItsCaption) {
    Varimaaraluokka nayte;
    nayte.resize(160, 15);
    nayte.Etuteksti = QStringLiteral("Highlight color");
    nayte.Varimaara = 45;
    EXPECT_EQ(nayte.Kuvateksti(), QStringLiteral("Highlight color 45"));
    const QImage kuva = Renderoi(nayte);
    EXPECT_EQ(kuva.pixel(1, 1), Hsv(0.45, 0.5, 1).rgb());
    EXPECT_EQ(kuva.pixel(158, 13), Hsv(0.45, 0.5, 1).rgb());
    const QRect muste = Muste(kuva);
    ASSERT_TRUE(muste.isValid());
    // Centred: the ink leaves about as much room on the left as on the right.
    EXPECT_NEAR(muste.left(), 159 - muste.right(), 3);
    // Baseline at 15/2 + 5 = 12.5: no ink at or below row 13 except descenders ("g").
    EXPECT_LE(muste.bottom(), 14);
}

TEST(SuljentapainikeLuokka, ReleaseCallsPainettu) {
    SuljentapainikeLuokka nappi;
    nappi.resize(18, 18);
    nappi.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&nappi));
    int painettu = 0;
    nappi.Painettu = [&] { ++painettu; };
    QTest::mouseClick(&nappi, Qt::LeftButton, {}, QPoint(9, 9));
    EXPECT_EQ(painettu, 1);
}

TEST(SuljentapainikeLuokka, IsALightCrossOnADarkDisc) {
    SuljentapainikeLuokka nappi;
    nappi.resize(18, 18);
    const QImage kuva = Renderoi(nappi);
    EXPECT_EQ(kuva.pixel(9, 2), Vari(0x555555).rgb());
    EXPECT_EQ(qAlpha(kuva.pixel(0, 0)), 0);
    int vaaleita = 0;
    for (int y = 4; y < 14; ++y)
        for (int x = 4; x < 14; ++x)
            if (qRed(kuva.pixel(x, y)) > 0xA0) ++vaaleita;
    EXPECT_GT(vaaleita, 4);
}

} // namespace
