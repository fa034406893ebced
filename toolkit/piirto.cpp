// SPDX-License-Identifier: GPL-3.0-or-later
#include "piirto.h"

#include "fonttiperheet.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImageReader>
#include <QPainter>

#include <algorithm>
#include <cmath>

QColor Hsv(double h, double s, double v) {
    h = std::isfinite(h) ? h - std::floor(h) : 0;
    s = std::clamp(s, 0.0, 1.0);
    v = std::clamp(v, 0.0, 1.0);
    const double kuusi = h * 6;
    const int sektori = std::min(static_cast<int>(kuusi), 5);
    const double f = kuusi - sektori;
    const double p = v * (1 - s);
    const double q = v * (1 - s * f);
    const double t = v * (1 - s * (1 - f));
    // Red, green and blue of each sixth of the circle.
    const double kanavat[6][3] = {{v, t, p}, {q, v, p}, {p, v, t}, {p, q, v}, {t, p, v}, {v, p, q}};
    const auto& k = kanavat[sektori];
    return QColor(qRound(k[0] * 255), qRound(k[1] * 255), qRound(k[2] * 255));
}

QColor Vari(quint32 rgb, int t) {
    return QColor(static_cast<int>((rgb >> 16) & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                  static_cast<int>(rgb & 0xFF), 255 - std::clamp(t, 0, 255));
}

QFont Fontti(const QString& perhe, double koko) {
    QFont f(KaytettavaPerhe(perhe));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(std::max(1, qRound(koko)));
    return f;
}

QFont OletusFontti(double koko) {
    QFont f = QApplication::font();
    f.setPixelSize(std::max(1, qRound(koko)));
    return f;
}

double TekstinLeveys(const QFont& fontti, const QString& teksti) {
    // Most labels are one character, whose advance needs no shaping.
    if (teksti.size() == 1 && !teksti.front().isSurrogate())
        return QFontMetricsF(fontti).horizontalAdvance(teksti.front());
    return QFontMetricsF(fontti).horizontalAdvance(teksti);
}

void TekstiPerusviivalle(QPainter& g, double x, double y, const QString& teksti) {
    g.drawText(QPointF(x, y), teksti);
}

void ReunaPyoristetty(QPainter& g, const QRectF& alue, double kaariLeveys, double kaariKorkeus) {
    const double puoli = g.pen().widthF() / 2;
    const QRectF keskilinja = alue.adjusted(puoli, puoli, -puoli, -puoli);
    g.save();
    g.setBrush(Qt::NoBrush);
    g.drawRoundedRect(keskilinja, kaariLeveys / 2, kaariKorkeus / 2);
    g.restore();
}

void TaytaPyoristetty(QPainter& g, const QRectF& alue, double kaariLeveys, double kaariKorkeus) {
    g.save();
    g.setPen(Qt::NoPen);
    g.drawRoundedRect(alue, kaariLeveys / 2, kaariKorkeus / 2);
    g.restore();
}

QImage LuePng(const QString& polku) {
    // Named and not guessed: a reader left to find the format itself loads and
    // asks every image-format plugin installed first, which cost the first
    // window a few milliseconds for pictures that are always PNGs.
    QImageReader lukija(polku, "png");
    lukija.setAutoDetectImageFormat(false);
    return lukija.read();
}
