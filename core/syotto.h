// SPDX-License-Identifier: GPL-3.0-or-later
// The input rules: what a key typed into the text field and a click on a
// keypad cell do to the pending text, and which key flashes in echo.
#pragma once

#include "laskuri.h"
#include "nappaimisto.h"

#include <functional>
#include <string>
#include <string_view>

// A key as the text field receives it: the character it types (UTF-8, empty
// for none) and its character code.
struct Nappain {
    std::string merkki;
    int koodi = 0;
};

inline constexpr int KoodiEnter = 3;
inline constexpr int KoodiBackspace = 8;
inline constexpr int KoodiReturn = 13;
inline constexpr int KoodiClear = 63289;

class Syottosaannot {
public:
    Syottosaannot(Laskuri& laskuri, NappaimistoTila& nappaimisto);

    // A key pressed in the text field. Returns true when handled here; otherwise
    // the field applies the key itself (inserts its character, or deletes).
    bool TextField1_KeyDown(const Nappain& nappain);
    // A click released on the keypad cell whose key name is `merkki`.
    void NumeroNappis_MouseUp(std::string_view merkki);

    // Called after a key was flashed or the flash should be restarted.
    std::function<void()> NappaimistoMuuttui;
    std::function<void()> KaynnistaAjastin;

private:
    void Valayta(std::string_view nimi);
    void Ajastin();
    // Appends to the field, flashes the key `nimi` and runs the engine.
    void LisaaJaLaske(const std::string& lisays, std::string_view nimi);
    void FraktaaliToiminto();
    void PicaToiminto();

    Laskuri& laskuri;
    NappaimistoTila& nappaimisto;
};

// How the field applies a key nobody handled: the character is appended, a
// backspace removes the last character (a whole UTF-8 sequence).
std::string KenttaSoveltaa(const std::string& teksti, const Nappain& nappain);
