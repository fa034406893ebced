// SPDX-License-Identifier: GPL-3.0-or-later
// The batch mode: a calculation typed as a string of keys, run through the
// same engine and input rules as the window, printed as the tape or the panels.
#pragma once

#include <cstdint>
#include <cstdio>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace eraajo {

// The settings of one run, as the command line gave them.
struct Asetukset {
    std::string nappaimet;     // KEYS, or "-" for standard input
    std::int64_t yksikko = 0;  // active unit at the start
    std::int64_t kerroin = 10; // 10 millimetres, 1 centimetres (--cm)
    std::optional<std::string> lokaali;
    bool naytto = false; // --display
};

// A unit word (in, mm, cm, pt, pica, frac or a digit 0..4, any letter case).
std::optional<std::int64_t> YksikkoSanasta(const std::string& sana);

// Runs the keys and writes the output. The decimal separator must already be
// set. Returns the exit status: 0, or 2 after writing one line to `virheet`.
int Aja(const Asetukset& asetukset, const std::string& nappaimet, std::ostream& ulos,
        std::ostream& virheet);

// Reads the whole of `tiedosto`; on a read error returns false with the
// system's reason in `virhe`.
bool LueKaikki(std::FILE* tiedosto, std::string& teksti, std::string& virhe);

// Writes the whole of `teksti` to `ulos` and flushes it. Returns the exit
// status: 0, or 1 after one line on `virheet` when the output cannot be written.
int Tulosta(std::string_view teksti, std::FILE* ulos, std::FILE* virheet);

// A whole run on open files: the keys come from `sisaan` when they are "-".
// Returns the exit status: 0; 1 after one line on `virheet` when the input
// cannot be read or the output cannot be written; 2 for an error in the keys.
int Suorita(const Asetukset& asetukset, std::FILE* sisaan, std::FILE* ulos, std::FILE* virheet);

} // namespace eraajo
