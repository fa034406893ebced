// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator window's part of accessibility: names for the controls that
// show no caption, the tapes named after their units, and F6, which moves the
// keyboard focus between the input field and the shown tape.
#pragma once

#include <cstddef>

class LaskuriIkkuna;
class ListaLuokka;

// Makes the calculator window read as a window rather than an anonymous
// container; called before the window is built, as the first query is cached.
void AsennaIkkunanSaavutettavuus();

// Names the controls and sets up F6; called once the controls exist.
void KytkeSaavutettavuus(LaskuriIkkuna& ikkuna);

// Names a unit's tape list and lets Escape take the focus back to the input
// field; called as the list is built.
void KytkeNauhanSaavutettavuus(LaskuriIkkuna& ikkuna, ListaLuokka& lista, std::size_t yksikko);

// The tapes' names and the input field's unit follow the active unit and the
// cm/mm choice; called wherever the tape header changes.
void PaivitaSaavutettavatNimet(LaskuriIkkuna& ikkuna);
