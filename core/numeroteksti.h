// SPDX-License-Identifier: GPL-3.0-or-later
// Number text: the decimal separator, pattern formatting, locale and dot text,
// locale and dot reading. Every number the user sees or types passes here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace numeroteksti {

// Where the locale's decimal separator comes from. The program points this at
// Qt's locale at start-up; tests and the batch mode set it to "." or ",".
// The separator is asked for at every use, never cached.
using ErotinLahde = std::string (*)();
void AsetaErotinLahde(ErotinLahde lahde);
std::string Erotin();

// Pattern formatting with "#.###", "#.####", "-#.####", "#.#" or "0.0".
// Rounds the exact binary value to the nearest; a value that rounds to zero
// carries no minus sign; non-finite values are "∞", "-∞" or "NaN".
std::string Kuvio(double x, std::string_view kuvio);

// Fixed notation with exactly `desimaalit` fraction digits and "." as the
// separator, rounded to the nearest from the exact binary value; large values
// keep all their digits.
std::string KiinteaTeksti(double x, int desimaalit);

// The shortest fixed-notation text (no exponent) that reads back as exactly
// `x`, with `erotin` as the separator; zero of either sign is "0". Finite
// values only: at most 1 + 309 digits + the separator, or 326 characters for
// the smallest values.
std::string TarkkaTeksti(double x, std::string_view erotin);

// Locale text: at most 15 significant digits, trailing zeros dropped, no
// exponent below 1e15 and C's "%.15g" from there on, locale separator.
std::string LokaaliTeksti(double x);
std::string LokaaliTeksti(std::int64_t n);
// Dot text of a whole number.
std::string PisteTeksti(std::int64_t n);

// Locale reading and dot reading: the longest leading number (optional sign,
// digits, separator, digits); text with no digit reads 0.
double LokaaliLuku(std::string_view teksti);
double PisteLuku(std::string_view teksti);
double LueLuku(std::string_view teksti, std::string_view erotin);

// Round half away from zero.
double PyoristaPuolikasPois(double x);

// A double cut toward zero into a 64-bit integer, saturating instead of
// overflowing; NaN gives 0.
std::int64_t KatkaiseKokonaisluvuksi(double x);

inline constexpr std::string_view Aareton = "∞";
inline constexpr std::string_view MiinusAareton = "-∞";
inline constexpr std::string_view EiLuku = "NaN";

} // namespace numeroteksti
