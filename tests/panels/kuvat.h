// SPDX-License-Identifier: GPL-3.0-or-later
// Pixels of a painted widget for the panel tests: rendered on a transparent
// picture, so whatever the widget leaves unpainted stays at alpha 0.
#pragma once

#include <QImage>
#include <QWidget>

#include <cstdlib>

inline QImage Renderoi(QWidget& w) {
    QImage kuva(w.size(), QImage::Format_ARGB32_Premultiplied);
    kuva.fill(Qt::transparent);
    w.render(&kuva, QPoint(), QRegion(), QWidget::DrawChildren);
    return kuva;
}

// Every channel strictly lower: the pixel got darker.
inline bool Tummempi(QRgb a, QRgb b) {
    return qRed(a) < qRed(b) && qGreen(a) < qGreen(b) && qBlue(a) < qBlue(b);
}

inline bool Lahella(QRgb a, QRgb b, int vara) {
    return std::abs(qRed(a) - qRed(b)) <= vara && std::abs(qGreen(a) - qGreen(b)) <= vara &&
           std::abs(qBlue(a) - qBlue(b)) <= vara;
}

// The bounding box of pixels darker than `raja` in red (text is black here).
inline QRect Muste(const QImage& kuva, int raja = 100) {
    QRect laatikko;
    for (int y = 0; y < kuva.height(); ++y)
        for (int x = 0; x < kuva.width(); ++x) {
            const QRgb p = kuva.pixel(x, y);
            if (qAlpha(p) == 255 && qRed(p) < raja) laatikko |= QRect(x, y, 1, 1);
        }
    return laatikko;
}
