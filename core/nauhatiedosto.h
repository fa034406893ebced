// SPDX-License-Identifier: GPL-3.0-or-later
// The kept tape's file: a window's entries as versioned plain text, and its
// strict reader. The entries, not the drawn rows, are kept, so a restored
// window computes on from where it stopped and draws its tapes as before,
// in either cm/mm unit. The README describes the format.
#pragma once

#include "tapahtuma.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nauhatiedosto {

// The first line of every file; the number is the format's version.
inline constexpr std::string_view Otsikko = "Pintorel tape 1";

// The whole file for these entries. Numbers are written so that reading them
// gives back the same doubles, bit for bit, whatever the locale.
std::string Kirjoita(const std::vector<TapahtumaLuokka>& tapahtumat);

// The same file in three parts, for a writer that keeps the lines it has made
// (an entry never changes once made): Otsikko and a line end, the lines of
// the entries from `alku` on appended to `rivit`, and the end line.
void LisaaRivit(std::string& rivit, const std::vector<TapahtumaLuokka>& tapahtumat,
                std::size_t alku);
std::string LoppuRivi(std::size_t maara);

// The entries of a file Kirjoita wrote. Anything else (another version, a
// truncated or edited file, a line out of form, a number that does not read
// whole, a text that is not UTF-8) gives nothing, and `syy`, when given, says
// which line broke and how.
std::optional<std::vector<TapahtumaLuokka>> Lue(std::string_view teksti,
                                                std::string* syy = nullptr);

} // namespace nauhatiedosto
