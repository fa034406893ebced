// SPDX-License-Identifier: GPL-3.0-or-later
#include "naytonkoko.h"

#include <QGuiApplication>
#include <QScreen>

QSize Naytto0Koko() {
    const auto naytot = QGuiApplication::screens();
    // Without this check front() would be undefined; a default QSize is invalid (-1 by -1).
    if (naytot.isEmpty()) return {};
    return naytot.front()->availableGeometry().size();
}
