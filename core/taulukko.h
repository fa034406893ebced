// SPDX-License-Identifier: GPL-3.0-or-later
// The tape as a table: an operator column, then one column per unit, under a
// header of the units' labels. The batch mode prints it and the window exports
// it through these same lines, so the two cannot drift apart.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class Laskuri;

namespace taulukko {

enum class Muoto {
    Sarkain, // tab-separated, cells as they stand
    Pilkku,  // comma-separated; a cell holding a comma, quote or line end is quoted
};

// Which units' columns a table has, in unit order.
using Sarakkeet = std::array<bool, 5>;
inline constexpr Sarakkeet KaikkiSarakkeet = {true, true, true, true, true};

// The line ending of each table line: LF for tab-separated text, CR LF for
// comma-separated values as spreadsheets expect them.
std::string_view RivinLoppu(Muoto muoto);

// One cell as it goes into the table, quoted where the format needs it.
std::string Solu(const std::string& teksti, Muoto muoto);

// The header line: an empty operator cell, then each column's label.
std::string Otsikko(std::int64_t senttimillikerroin, const Sarakkeet& sarakkeet, Muoto muoto);

// Tape row `rivi` of `laskuri` as one table line.
std::string Rivi(const Laskuri& laskuri, std::size_t rivi, const Sarakkeet& sarakkeet, Muoto muoto);

// The whole table: the header, then every tape row of `laskuri`.
std::string Teksti(const Laskuri& laskuri, const Sarakkeet& sarakkeet, Muoto muoto);

} // namespace taulukko
