// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon travels inside the program: every window has it at each
// size the desktop asks for, drawn for that size rather than scaled. It
// arrives once the first window has been drawn.
#include "ikkunatesti.h"
#include "sovellus.h"

#include <QIcon>
#include <QPixmap>

TEST_F(IkkunaTesti, IkkunallaOnOhjelmanKuvakeJokaisessaKoossa) {
    LaskuriIkkuna* w = Avaa();
    ASSERT_TRUE(QTest::qWaitFor([w] { return !w->windowIcon().availableSizes().isEmpty(); }));
    const QIcon kuvake = w->windowIcon();
    const QList<QSize> koot = kuvake.availableSizes();
    for (const int koko : {16, 32, 48, 64}) {
        EXPECT_TRUE(koot.contains(QSize(koko, koko))) << koko;
        const QPixmap kuva = kuvake.pixmap(QSize(koko, koko));
        EXPECT_FALSE(kuva.isNull()) << koko;
        EXPECT_EQ(kuva.size(), QSize(koko, koko));
    }
}
