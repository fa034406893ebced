// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator window's own painting under its controls: a light wash of the
// background hue and three dark translucent plates behind the panels, the
// keypad and the tape.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

class QPainter;

// The wash of the background hue that lies over the whole window, the
// backdrop showing through it.
QColor TaustanPesu(double pohjanVariSavy);

// The three plates, in window coordinates: kangas0 and kangas4 are the first
// and last display panels, nappis the keypad, lista the active unit's tape list
// and otsikko the tape header. The tape plate is painted even when the tape
// lies outside the window.
void PiirraIkkunanLaatat(QPainter& g, QRect kangas0, QRect kangas4, QRect nappis, QRect lista,
                         QRect otsikko);

// The backdrop's upright strip, `leveys` pixels wide, from its one column
// stored as a row (a picture's rows are read in order, and the column's 547
// rows stored upright cost the first frame more than all of the keypad's
// gradients), with the wash `pesu` laid over it.
QImage PystyLiuska(const QImage& rivi, int leveys, const QColor& pesu);
