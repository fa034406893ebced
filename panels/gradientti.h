// SPDX-License-Identifier: GPL-3.0-or-later
// The vertical two-colour gradient picture behind the display panels and the keys.
#pragma once

#include <QColor>
#include <QImage>

namespace kiinteat {

// A 32-bit picture of leveys by korkeus whose row i has each channel
// yla·(1 − t) + ala·t with t = i / korkeus, cut toward zero: row 0 is the top
// colour and the last row stops one step short of the bottom colour. Only red,
// green and blue are used. At a device pixel ratio above 1 the picture has that
// many more pixels and the same logical size; at 1 its pixels are exactly these.
QImage CreateGradient(int leveys, int korkeus, QColor yla, QColor ala, qreal pikselisuhde = 1.0);

} // namespace kiinteat
