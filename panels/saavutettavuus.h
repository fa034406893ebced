// SPDX-License-Identifier: GPL-3.0-or-later
// What assistive tools (screen readers) read of the painted controls: each
// display panel as a radio button that carries its value, the keypad as a
// group of buttons (one per key, with its state and a press that acts as a
// click), and the colour group's swatches and close button.
#pragma once

#include <QString>

#include <cstdint>

class KangasLuokka;
class NumeroNappainKangasLuokka;
class QPoint;

namespace saavutettavuus {

// Installs the interfaces of the panel classes; later calls do nothing. The
// classes call it from their constructors, before anyone can ask for them.
void Asenna();

// The spoken name of the key in a keypad cell (1..24): "7", "plus", "Enter";
// empty for a cell without a key.
QString NappaimenNimi(std::int64_t ruutu);

// Tells assistive tools that the key in `ruutu` was enabled or disabled.
void NappaimenTilaMuuttui(NumeroNappainKangasLuokka& nappis, std::int64_t ruutu);

// The press and release of a click at `kohta`, through the canvas's own handlers.
void Klikkaa(KangasLuokka& kangas, QPoint kohta);

} // namespace saavutettavuus
