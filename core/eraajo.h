// The batch mode: a calculation typed as a string of keys, run through the
// same engine and input rules as the window, printed as the tape or the panels.
#pragma once

#include "versio.h"

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace eraajo {

struct Asetukset {
    std::string nappaimet;          // KEYS, or "-" for standard input
    std::int64_t yksikko = 0;       // active unit at the start
    std::int64_t kerroin = 10;      // 10 millimetres, 1 centimetres (--cm)
    std::optional<std::string> lokaali;
    bool naytto = false;            // --display
    bool ohje = false;              // --help
    bool versio = false;            // --version
};

// Whether these arguments ask for the batch mode rather than the window.
bool OnEraajo(const std::vector<std::string>& argumentit);

// Parses the options; on an error returns false with a one-line message.
bool JasennaArgumentit(const std::vector<std::string>& argumentit, Asetukset& asetukset,
                       std::string& virhe);

// A unit word (in, mm, cm, pt, pica, frac or a digit 0..4, any letter case).
std::optional<std::int64_t> YksikkoSanasta(const std::string& sana);

// Runs the keys and writes the output. The decimal separator must already be
// set. Returns the exit status: 0, or 2 after writing one line to `virheet`.
int Aja(const Asetukset& asetukset, const std::string& nappaimet, std::ostream& ulos,
        std::ostream& virheet);

std::string Ohje();
inline constexpr const char* Versio = ::Versio;

} // namespace eraajo
