// SPDX-License-Identifier: GPL-3.0-or-later
#include "tyyli.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPointer>

#include <memory>
#include <optional>

namespace {

// An icon of the base style made when it is first needed. Copies share what
// was made.
class MyohainenKuvake : public QIconEngine {
public:
    // tehty is made here only and clone copies the pointer, so every copy of one icon shares one
    // made icon and asks the style once.
    MyohainenKuvake(QStyle* pohja, QStyle::StandardPixmap kuvake)
        : tyyli(pohja), laji(kuvake), tehty(std::make_shared<std::optional<QIcon>>()) {}

    void paint(QPainter* g, const QRect& alue, QIcon::Mode tila, QIcon::State asento) override {
        Kuvake().paint(g, alue, Qt::AlignCenter, tila, asento);
    }
    QSize actualSize(const QSize& koko, QIcon::Mode tila, QIcon::State asento) override {
        return Kuvake().actualSize(koko, tila, asento);
    }
    QPixmap pixmap(const QSize& koko, QIcon::Mode tila, QIcon::State asento) override {
        return Kuvake().pixmap(koko, tila, asento);
    }
    QPixmap scaledPixmap(const QSize& koko, QIcon::Mode tila, QIcon::State asento,
                         qreal mittakaava) override {
        // QIcon::pixmap takes the device pixel ratio before mode and state, hence the order
        // differs from this override's parameters.
        return Kuvake().pixmap(koko, mittakaava, tila, asento);
    }
    QList<QSize> availableSizes(QIcon::Mode tila, QIcon::State asento) override {
        return Kuvake().availableSizes(tila, asento);
    }
    QString key() const override { return QStringLiteral("SovelluksenTyyli"); }
    // Not null before it is made: a button keeps room for an icon it has.
    bool isNull() override { return false; }
    QIconEngine* clone() const override { return new MyohainenKuvake(*this); }

private:
    const QIcon& Kuvake() {
        // If the base style is gone, QPointer leaves tyyli null and an empty QIcon is kept, so the
        // style is not asked again.
        if (!tehty->has_value()) *tehty = tyyli ? tyyli->standardIcon(laji) : QIcon();
        return **tehty;
    }

    QPointer<QStyle> tyyli;
    QStyle::StandardPixmap laji;
    std::shared_ptr<std::optional<QIcon>> tehty;
};

bool Myohemmin(QStyle::StandardPixmap kuvake) {
    return kuvake == QStyle::SP_ToolBarHorizontalExtensionButton ||
           kuvake == QStyle::SP_ToolBarVerticalExtensionButton;
}

} // namespace

SovelluksenTyyli::SovelluksenTyyli(QStyle* pohja) : QProxyStyle(pohja) {}

QIcon SovelluksenTyyli::standardIcon(StandardPixmap kuvake, const QStyleOption* valinta,
                                     const QWidget* ohjain) const {
    // Only the option-less call, as a menu bar makes, is deferred; calls with an option and every
    // other icon go to QProxyStyle unchanged.
    if (valinta == nullptr && Myohemmin(kuvake))
        return QIcon(new MyohainenKuvake(baseStyle(), kuvake));
    return QProxyStyle::standardIcon(kuvake, valinta, ohjain);
}

void AsennaSovelluksenTyyli() {
    // The current style becomes the proxy's base, which QProxyStyle takes over; QApplication owns
    // the new style.
    QApplication::setStyle(new SovelluksenTyyli(QApplication::style()));
}
