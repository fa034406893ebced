// SPDX-License-Identifier: GPL-3.0-or-later
// Where the only open window goes: the saved position when it lies within the
// available screen area, else the centre of it.
#pragma once

#include <QPoint>
#include <QSize>

#include <cstdint>

// `tila` is screen 0's available size, `ikkuna` the window's size.
QPoint IkkunanSijainti(std::int64_t top, std::int64_t left, QSize tila, QSize ikkuna);
