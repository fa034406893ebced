// SPDX-License-Identifier: GPL-3.0-or-later
// The soak test's self-check, built only with PINTOREL_SOAK: on SIGUSR1 the
// program compares what every window shows with what its engine holds and
// writes one verdict line. tools/soak drives the window and reads the verdicts.
#pragma once

#include <QList>
#include <QString>

class App;
class LaskuriIkkuna;

namespace kestotesti {

// The first disagreement found in the windows, or an empty text.
QString Tarkista(const QList<LaskuriIkkuna*>& ikkunat);

// Runs Tarkista on every SIGUSR1, from the event loop, and appends
// "check N: ok ..." or "check N: FAIL ..." to the file named by
// PINTOREL_SOAK_VERDICTS (standard error without it).
void Asenna(App& app);

} // namespace kestotesti
