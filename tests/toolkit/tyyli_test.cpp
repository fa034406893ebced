// SPDX-License-Identifier: GPL-3.0-or-later
// The application style: the menu bar's overflow icon is asked of the
// desktop's style only when it is first drawn, and is then that style's icon;
// everything else passes through.
#include "tyyli.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QStyleFactory>

#include <gtest/gtest.h>

namespace {

// The desktop's style, counting the icons asked of it.
class LaskevaTyyli : public QProxyStyle {
public:
    LaskevaTyyli() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    QIcon standardIcon(StandardPixmap kuvake, const QStyleOption* valinta,
                       const QWidget* ohjain) const override {
        ++kysytty;
        return QProxyStyle::standardIcon(kuvake, valinta, ohjain);
    }
    mutable int kysytty = 0;
};

QImage Kuva(const QIcon& kuvake) {
    return kuvake.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(SovelluksenTyyli, TheOverflowIconIsMadeWhenFirstDrawn) {
    auto* pohja = new LaskevaTyyli;
    SovelluksenTyyli tyyli(pohja);
    const QIcon kuvake =
        tyyli.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, nullptr);
    EXPECT_EQ(pohja->kysytty, 0);
    EXPECT_FALSE(kuvake.isNull());

    const QIcon oikea =
        pohja->QProxyStyle::standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    const QImage piirretty = Kuva(kuvake);
    EXPECT_EQ(pohja->kysytty, 1);
    EXPECT_FALSE(piirretty.isNull());
    EXPECT_EQ(piirretty, Kuva(oikea));
    // Made once, shared by copies.
    const QIcon kopio = kuvake;
    EXPECT_EQ(Kuva(kopio), piirretty);
    EXPECT_EQ(kuvake.actualSize(QSize(16, 16)), oikea.actualSize(QSize(16, 16)));
    EXPECT_EQ(pohja->kysytty, 1);
}

TEST(SovelluksenTyyli, OtherIconsAreTheDesktopStyles) {
    auto* pohja = new LaskevaTyyli;
    SovelluksenTyyli tyyli(pohja);
    const QIcon kuvake = tyyli.standardIcon(QStyle::SP_DialogOkButton, nullptr, nullptr);
    EXPECT_EQ(pohja->kysytty, 1);
    EXPECT_EQ(Kuva(kuvake), Kuva(pohja->QProxyStyle::standardIcon(QStyle::SP_DialogOkButton)));
}

} // namespace
