// SPDX-License-Identifier: GPL-3.0-or-later
// What every fuzz target shares: a stop that names the broken rule, the two
// decimal separators, and a UTF-8 check.
#pragma once

#include "numeroteksti.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace fuzz {

// A broken rule aborts, so that libFuzzer keeps the input that broke it.
[[noreturn]] inline void Virhe(const char* saanto, std::string_view teksti) {
    std::fprintf(stderr, "broken: %s\ntext: \"", saanto);
    for (unsigned char c : teksti)
        if (c >= 0x20 && c < 0x7F && c != '"' && c != '\\')
            std::fputc(c, stderr);
        else
            std::fprintf(stderr, "\\x%02x", c);
    std::fputs("\"\n", stderr);
    std::abort();
}

inline void Vaadi(bool ehto, const char* saanto, std::string_view teksti) {
    if (!ehto) Virhe(saanto, teksti);
}

inline std::string PisteErotin() {
    return ".";
}
inline std::string PilkkuErotin() {
    return ",";
}

// The batch mode and the window are run under both separators.
inline void AsetaErotin(bool pilkku) {
    numeroteksti::AsetaErotinLahde(pilkku ? &PilkkuErotin : &PisteErotin);
}

// Well-formed UTF-8: no stray continuation bytes, no overlong forms, no
// surrogates, nothing above U+10FFFF.
inline bool OnUtf8(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size()) {
        const auto c = static_cast<unsigned char>(s[i]);
        std::size_t n = 0;
        unsigned char ala = 0x80;
        unsigned char yla = 0xBF;
        if (c < 0x80) {
            ++i;
            continue;
        } else if (c >= 0xC2 && c <= 0xDF) {
            n = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            n = 2;
            if (c == 0xE0) ala = 0xA0;
            if (c == 0xED) yla = 0x9F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            n = 3;
            if (c == 0xF0) ala = 0x90;
            if (c == 0xF4) yla = 0x8F;
        } else {
            return false;
        }
        if (s.size() - i <= n) return false; // cut off at the end
        for (std::size_t k = 1; k <= n; ++k) {
            const auto d = static_cast<unsigned char>(s[i + k]);
            const unsigned char a = k == 1 ? ala : 0x80;
            const unsigned char y = k == 1 ? yla : 0xBF;
            if (d < a || d > y) return false;
        }
        i += n + 1;
    }
    return true;
}

} // namespace fuzz
