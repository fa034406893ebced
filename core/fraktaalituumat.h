// SPDX-License-Identifier: GPL-3.0-or-later
// Module fraktaalituumat: writing inches as whole inches, the inch mark and a
// power-of-two fraction, and tidying a typed fraction.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace fraktaalituumat {

inline constexpr char TuumaMerkki = '"';

// Fractional-inch text of a decimal-inch text made with "#.###".
std::string palautaFracTuumina(std::string_view desimaaliTeksti);
// The largest power of two dividing n (1 <= n <= 128).
std::int64_t uusiSievistaja(std::int64_t n);
// Normalised form of a typed fractional-inch text.
std::string SievistäFracTuumat(std::string_view teksti);
// Fractional-inch text of a value in inches.
std::string Tuumista(double tuumat);

} // namespace fraktaalituumat
