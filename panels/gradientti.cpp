// SPDX-License-Identifier: GPL-3.0-or-later
#include "gradientti.h"

#include <algorithm>
#include <cmath>

namespace kiinteat {

namespace {
int Kanava(int yla, int ala, double t) {
    return static_cast<int>(std::trunc(yla * (1 - t) + ala * t));
}
} // namespace

QImage CreateGradient(int leveys, int korkeus, QColor yla, QColor ala, qreal pikselisuhde) {
    const qreal suhde = pikselisuhde > 0 ? pikselisuhde : 1.0;
    const int w = static_cast<int>(std::lround(leveys * suhde));
    const int h = static_cast<int>(std::lround(korkeus * suhde));
    if (w <= 0 || h <= 0) return {};
    QImage kuva(w, h, QImage::Format_ARGB32_Premultiplied);
    kuva.setDevicePixelRatio(suhde);
    // Rows are filled directly: a one-pixel line from x = −1 to the width + 1 on
    // row i covers exactly that row. Row h itself lies below the picture.
    for (int i = 0; i < h; ++i) {
        const double t = static_cast<double>(i) / h;
        const QRgb rivi = qRgb(Kanava(yla.red(), ala.red(), t), Kanava(yla.green(), ala.green(), t),
                               Kanava(yla.blue(), ala.blue(), t));
        auto* pikselit = reinterpret_cast<QRgb*>(kuva.scanLine(i));
        std::fill(pikselit, pikselit + w, rivi);
    }
    return kuva;
}

} // namespace kiinteat
