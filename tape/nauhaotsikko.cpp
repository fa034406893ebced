// SPDX-License-Identifier: GPL-3.0-or-later
// The tape header: one label drawn three times for an engraved look.
#include "nauhaotsikko.h"

#include "nauhansaavutettavuus.h"
#include "piirto.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPainter>

namespace {

// The label is 15 px high, so that its baseline at 17 leaves it inside the
// 20 px header on any screen density setting.
constexpr int FontinKoko = 15;
constexpr QRgb Varjo = 0x999999; // up-left
constexpr QRgb Valo = 0xEEEEEE;  // down-right
constexpr QRgb Teksti = 0x111111;
constexpr double VarjonY = 16;
constexpr double ValonY = 18;
constexpr double TekstinY = 17;
constexpr QSize Koko(200, 20);

} // namespace

NauhaotsikkoLuokka::NauhaotsikkoLuokka(QWidget* parent) : QWidget(parent) {
    AsennaNauhanSaavutettavuus();
    // No background of its own: the window's backdrop shows around the label.
    setAutoFillBackground(false);
}

QFont NauhaotsikkoLuokka::OtsikkoFontti() {
    QFont fontti = Fontti(QString::fromLatin1(Perhe), FontinKoko);
    fontti.setBold(true);
    return fontti;
}

QSize NauhaotsikkoLuokka::sizeHint() const {
    return Koko;
}

void NauhaotsikkoLuokka::AsetaNimike(const QString& uusi) {
    if (uusi == nimike) return;
    nimike = uusi;
    QAccessibleEvent muutos(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&muutos);
    update();
}

void NauhaotsikkoLuokka::paintEvent(QPaintEvent*) {
    if (nimike.isEmpty()) return;
    QPainter g(this);
    const QFont fontti = OtsikkoFontti();
    g.setFont(fontti);
    const double w = QFontMetricsF(fontti, this).horizontalAdvance(nimike);
    const double x = width() / 2.0 - w / 2;
    g.setPen(QColor(Varjo));
    g.drawText(QPointF(x - 1, VarjonY), nimike);
    g.setPen(QColor(Valo));
    g.drawText(QPointF(x + 1, ValonY), nimike);
    g.setPen(QColor(Teksti));
    g.drawText(QPointF(x, TekstinY), nimike);
}
