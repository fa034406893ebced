// SPDX-License-Identifier: GPL-3.0-or-later
// The font families the program names for its own drawing, resolved to the
// face the system will draw them with.
#pragma once

#include <QString>
#include <QStringList>

// The panels ask for Lucida Grande and the tape's label for Helvetica, which
// most Linux systems do not have. Qt then searches every installed face for a
// substitute the first time each is drawn, in the middle of the window's first
// frame. Fontconfig gives the same answer to a plain question that costs
// nothing on the main thread if it is asked early on another one, so the start
// asks it there and the drawing code asks Qt for the answer by name.

// Resolves each of `perheet` (sans-serif families) now; meant for a thread of
// the start. A family that is installed stays itself; a missing one becomes
// the family fontconfig puts first in its place, which is the one Qt's own
// search would pick. Without fontconfig every family stays itself.
void RatkaisePerheet(const QStringList& perheet);

// Announces that `perheet` are being resolved on another thread, so that
// KaytettavaPerhe waits for the answer rather than returning the name.
void IlmoitaRatkaistavat(const QStringList& perheet);

// The family to ask Qt for in place of `perhe`: its resolution when one was
// announced (waiting for it if it is still being made), else `perhe` itself.
QString KaytettavaPerhe(const QString& perhe);
