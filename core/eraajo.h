// SPDX-License-Identifier: GPL-3.0-or-later
// The batch mode: a calculation typed as a string of keys, run through the
// same engine and input rules as the window, printed as the tape or the panels.
// The keys may come in pieces of any size; each tape row goes out once no
// later key can change it, and the engine forgets what no later key reads.
#pragma once

#include <cstdint>
#include <cstdio>
#include <iosfwd>
#include <memory>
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

// Text for an error line: a control character, a bidirectional control, a
// line separator or a byte that is not UTF-8 is written as an escape (\x1b,
// \u202e), so the line stays one line and cannot steer a terminal.
std::string Nakyvaksi(std::string_view teksti);

// One run, fed its keys a piece at a time. A UTF-8 sequence, a CR LF pair or
// a {unit} word may be split anywhere between pieces.
class Ajo {
public:
    // The decimal separator must already be set.
    explicit Ajo(const Asetukset& asetukset);
    ~Ajo();
    Ajo(const Ajo&) = delete;
    Ajo& operator=(const Ajo&) = delete;

    // Runs the keys of `pala` and appends to `tuloste` the lines that became
    // final, the tape's header first. Returns false at an error in the keys,
    // which stops the run; Virhe() then holds the line for standard error.
    bool Syota(std::string_view pala, std::string& tuloste);
    // The end of the keys: appends the rest of the output (the panels' line
    // with --display). Returns false at an error, as Syota does.
    bool Lopeta(std::string& tuloste);
    // "pintorel: ..." and a line end, or empty.
    const std::string& Virhe() const;

private:
    struct Tila;
    std::unique_ptr<Tila> tila;
};

// Runs the keys of one string and writes the output. Returns the exit status:
// 0, or 2 after writing one line to `virheet` and nothing to `ulos`.
int Aja(const Asetukset& asetukset, const std::string& nappaimet, std::ostream& ulos,
        std::ostream& virheet);

// Reads the whole of `tiedosto`; on a read error returns false with the
// system's reason in `virhe`.
bool LueKaikki(std::FILE* tiedosto, std::string& teksti, std::string& virhe);

// Writes the whole of `teksti` to `ulos` and flushes it. Returns the exit
// status: 0, or 1 after one line on `virheet` when the output cannot be written.
int Tulosta(std::string_view teksti, std::FILE* ulos, std::FILE* virheet);

// How much of standard input one piece of a run reads.
inline constexpr std::size_t PalanKoko = 64 * 1024;

// A whole run on open files: the keys come from `sisaan` when they are "-",
// a piece at a time, and each piece's output is written and flushed before
// the next is read. An error in a piece's keys ends the run before that
// piece's output; pieces before it stay written. Returns the exit status: 0;
// 1 after one line on `virheet` when the input cannot be read or the output
// cannot be written; 2 for an error in the keys.
int Suorita(const Asetukset& asetukset, std::FILE* sisaan, std::FILE* ulos, std::FILE* virheet);

} // namespace eraajo
