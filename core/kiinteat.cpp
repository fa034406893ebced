// SPDX-License-Identifier: GPL-3.0-or-later
#include "kiinteat.h"

namespace kiinteat {

namespace {

// Fallback lookup that ignores the key and returns the default text, so every text stays its
// English default until a translation lookup is set.
std::string Oletus(std::string_view, std::string_view oletus) {
    return std::string(oletus);
}

// Every Kaanna call goes through this pointer. It is never null, because AsetaKaannosHaku puts
// Oletus in place of a null.
KaannosHaku kaannosHaku = &Oletus;

} // namespace

void AsetaKaannosHaku(KaannosHaku haku) {
    // A null lookup restores the default, so Kaanna never calls through a null pointer.
    kaannosHaku = haku ? haku : &Oletus;
}

std::string Kaanna(std::string_view avain, std::string_view oletus) {
    return kaannosHaku(avain, oletus);
}

std::string k_decimal_inch(std::string_view) {
    return Kaanna("kiinteat.k_decimal_inch", "decimal inch");
}
std::string k_piste(std::string_view) {
    return Kaanna("kiinteat.k_piste", "pt");
}
std::string k_pica(std::string_view) {
    return Kaanna("kiinteat.k_pica", "pica");
}
std::string k_fractional_inch(std::string_view) {
    return Kaanna("kiinteat.k_fractional_inch", "fractional inch");
}

// A factor of 10 gives "mm". A factor of 1, 0 or any negative factor gives "cm".
std::string CmTaiMm(std::int64_t senttimillikerroin) {
    return senttimillikerroin > 1 ? "mm" : "cm";
}

std::string OtsikkoKirjaimin(std::string_view teksti) {
    std::string tulos(teksti);
    // This starts as true so the first character is treated as a word start. Only a space starts a
    // new word, so "fractional-inch" becomes "Fractional-inch".
    bool sananAlku = true;
    for (char& c : tulos) {
        if (c == ' ') {
            sananAlku = true;
            continue;
        }
        if (sananAlku && c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
        else if (!sananAlku && c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        // Any character that is not a space ends the word start, letter or not. A letter after a
        // digit or hyphen is therefore lowered.
        sananAlku = false;
    }
    return tulos;
}

// The array index is the unit number used elsewhere: 0 decimal inch, 1 cm/mm, 2 point, 3 pica, 4
// fractional inch.
std::array<std::string, 5> PaneeliNimikkeet(std::int64_t senttimillikerroin) {
    return {k_decimal_inch(), CmTaiMm(senttimillikerroin), k_piste(), k_pica(),
            k_fractional_inch()};
}

std::array<std::string, 5> OtsikkoNimikkeet(std::int64_t senttimillikerroin) {
    // The cm/mm label skips OtsikkoKirjaimin so that "mm" is not turned into "Mm".
    return {OtsikkoKirjaimin(k_decimal_inch()), CmTaiMm(senttimillikerroin),
            OtsikkoKirjaimin(k_piste()), OtsikkoKirjaimin(k_pica()),
            OtsikkoKirjaimin(k_fractional_inch())};
}

} // namespace kiinteat
