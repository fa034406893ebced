// SPDX-License-Identifier: GPL-3.0-or-later
// The screen the first window is placed on.
#pragma once

#include <QSize>

// Screen 0's available size (without panels and docks); empty when there is no screen.
QSize Naytto0Koko();
