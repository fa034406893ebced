// SPDX-License-Identifier: GPL-3.0-or-later
#include "sijoitus.h"

#include "laskuriikkuna.h"

QPoint IkkunanSijainti(std::int64_t t, std::int64_t l, QSize tila, QSize ikkuna) {
    const std::int64_t aw = tila.width();
    const std::int64_t ah = tila.height();
    const std::int64_t h = ikkuna.height();
    // A saved left is tested against the narrow width, whatever the window's real width.
    const bool hylatty =
        t < 44 || t > ah - h + 50 || l < -10 || l > aw - LaskuriIkkuna::KapeaLeveys;
    if (!hylatty) return QPoint(static_cast<int>(l), static_cast<int>(t));
    return QPoint(static_cast<int>(tila.width() / 2.0 - ikkuna.width() / 2.0),
                  static_cast<int>(tila.height() / 2.0 - ikkuna.height() / 2.0));
}
