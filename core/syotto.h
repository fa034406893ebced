// SPDX-License-Identifier: GPL-3.0-or-later
// The input rules: what a key typed into the text field and a click on a
// keypad cell do to the pending text, and which key flashes in echo.
#pragma once

#include "laskuri.h"
#include "nappaimisto.h"

#include <cstddef>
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

// The most characters (Unicode code points) the pending text holds, in the
// window and in the batch mode alike: far more than any number needs, and few
// enough that each key costs little. A further character is refused; an
// operator or Return still acts on the text, since the engine takes the
// operator at once and empties the field.
inline constexpr std::size_t SyotteenPituusraja = 1000;

// One UTF-8 sequence at `i`: its code point and length, or a length of 0 when
// the bytes there begin no valid sequence (overlong forms and surrogates
// included) or it runs past the end of `teksti`.
struct Utf8Merkki {
    char32_t koodi = 0;
    std::size_t pituus = 0;
};
Utf8Merkki LueUtf8(std::string_view teksti, std::size_t i);

// Whether the text field may hold the character. It never holds a control
// character (C0, DEL, C1), a bidirectional embedding, override, isolate or
// mark, or a line or paragraph separator: each would end up in a tape cell,
// where it splits a saved line or turns the text around.
bool SallittuMerkki(char32_t merkki);
// The text without the characters the field never holds, and without bytes
// that are not UTF-8.
std::string PuhdistaSyote(std::string_view teksti);
// The number of characters in UTF-8 text.
std::size_t MerkkiPituus(std::string_view teksti);
// Whether the field may hold `teksti` followed by `lisays`: up to the limit,
// and one character more when that one is an operator at the end.
bool MahtuuKenttaan(std::string_view teksti, std::string_view lisays = {});

// The field's text on both sides of the insertion point after an edit the
// input rules did not make (a paste): cleaned and, when too long, cut just
// before the insertion point, so that what came in is cut and what was there
// stays. `katkaistu` tells that characters were left out for the limit.
struct KenttaSovitus {
    std::string ennen;
    std::string jalkeen;
    bool katkaistu = false;
};
KenttaSovitus SovitaKenttaan(std::string_view ennen, std::string_view jalkeen);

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
    // Called when a key or a click was refused because the text is full.
    std::function<void()> Piippaa;

private:
    void Valayta(std::string_view nimi);
    void Ajastin();
    // Appends to the field, flashes the key `nimi` and runs the engine.
    void LisaaJaLaske(const std::string& lisays, std::string_view nimi);
    // Appends when the text then still fits; otherwise reports the refusal.
    void LisaaJosMahtuu(const std::string& lisays);
    // Whether `lisays` fits after the text; reports the refusal when it does not.
    bool Mahtuu(const std::string& teksti, std::string_view lisays);
    void FraktaaliToiminto();
    void PicaToiminto();

    Laskuri& laskuri;
    NappaimistoTila& nappaimisto;
};

// How the field applies a key nobody handled: the character is appended (less
// anything the field never holds), a backspace removes the last character (a
// whole UTF-8 sequence).
std::string KenttaSoveltaa(const std::string& teksti, const Nappain& nappain);
