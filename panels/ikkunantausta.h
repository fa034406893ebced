// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator window's own painting under its controls: a light wash of the
// background hue and three dark translucent plates behind the panels, the
// keypad and the tape.
#pragma once

#include <QRect>
#include <QSize>

class QPainter;

// kangas0 and kangas4 are the first and last display panels, nappis the keypad,
// lista the active unit's tape list and otsikko the tape header, all in window
// coordinates. The tape plate is painted even when the tape lies outside the window.
void PiirraIkkunanTausta(QPainter& g, QSize ikkuna, double pohjanVariSavy, QRect kangas0,
                         QRect kangas4, QRect nappis, QRect lista, QRect otsikko);
