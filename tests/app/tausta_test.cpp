// SPDX-License-Identifier: GPL-3.0-or-later
// The backdrop resource is one column of the design's picture: widened into a
// strip and tiled across the widest window it gives that picture again, pixel
// for pixel.
#include "ikkunantausta.h"
#include "piirto.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <gtest/gtest.h>

TEST(Tausta, TheStripTiledAcrossTheWindowIsTheDesignPicture) {
    const QImage liuska =
        PystyLiuska(LuePpm(QStringLiteral(":/PohjakuvaHarmaa.ppm")), 16, Qt::transparent);
    ASSERT_FALSE(liuska.isNull());
    EXPECT_EQ(liuska.width(), 16);
    const QImage suunniteltu(QStringLiteral(PINTOREL_SUUNNITELTU_TAUSTA));
    ASSERT_EQ(suunniteltu.size(), QSize(496, 547));
    EXPECT_LT(liuska.width(), suunniteltu.width());
    EXPECT_EQ(liuska.height(), suunniteltu.height());

    QImage kuva(suunniteltu.size(), QImage::Format_RGB32);
    kuva.fill(Qt::black);
    QPainter g(&kuva);
    g.drawTiledPixmap(kuva.rect(), QPixmap::fromImage(liuska));
    g.end();
    EXPECT_EQ(kuva, suunniteltu.convertToFormat(QImage::Format_RGB32));
}
