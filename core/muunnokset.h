// SPDX-License-Identifier: GPL-3.0-or-later
// Module Muunnokseet: the number-text helpers every unit uses, the four unit
// conversions with their exact constants, and the pica notation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Muunnokseet {

// The separator as the second character of the locale text of 1.1.
std::string palautaSeparaattori();
// Drops one trailing decimal separator.
std::string LoppupilkkuPois(std::string teksti);
// Rounded to four decimals; infinities and NaN stay as they are.
double pyoristacentit(double x);
double pyoristaPisteet(double x);
inline double pyoristaTuumat(double x) {
    return x;
}

// k is the cm/mm factor: 1 for centimetres, 10 for millimetres. The order of
// the operations fixes the last bits of each result, so it stays as written.
inline double tuuma2cm(double x, std::int64_t k) {
    return x * (2.54 * static_cast<double>(k));
}
inline double cm2tuuma(double x, std::int64_t k) {
    return (x / static_cast<double>(k)) / 2.54;
}
inline double cm2piste(double x, std::int64_t k) {
    return (x / static_cast<double>(k)) / 0.035277777777;
}
inline double piste2cm(double x, std::int64_t k) {
    return x * (0.035277778 * static_cast<double>(k));
}

// Values of a numeric unit (0 inch, 1 cm/mm, 2 point) in the three numeric units.
struct Numeeriset {
    double tuuma = 0;
    double sentti = 0;
    double piste = 0;
};
Numeeriset Muunna(double x, std::int64_t yksikko, std::int64_t k);

// Pica notation: whole picas, "p", remaining points.
std::string piste2pica(double pisteet);
double pica2piste(std::string_view teksti);
// Pica text that pica2piste reads back as exactly `pisteet` (finite), with the
// locale separator: whole picas, "p" and the remaining points in full.
std::string TarkkaPica(double pisteet);
double Pica2DesimaaliPica(std::string_view teksti);

// Inches of a fractional-inch text.
double frTuuma2desimaaliTuuma(std::string_view teksti);

} // namespace Muunnokseet
