// SPDX-License-Identifier: GPL-3.0-or-later
// Module kiinteat: the unit labels, the lookup of localisable texts and title case.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kiinteat {

// Localised text by key with an English default. The program points this at
// its translations; without one every text is its default.
using KaannosHaku = std::string (*)(std::string_view avain, std::string_view oletus);
void AsetaKaannosHaku(KaannosHaku haku);
std::string Kaanna(std::string_view avain, std::string_view oletus);

// The language code is accepted and ignored: the user's current language is always meant.
std::string k_decimal_inch(std::string_view kieli = {});
std::string k_piste(std::string_view kieli = {});
std::string k_pica(std::string_view kieli = {});
std::string k_fractional_inch(std::string_view kieli = {});

// "mm" for a factor above 1, else "cm".
std::string CmTaiMm(std::int64_t senttimillikerroin);

// Each word's first letter upper case, the rest lower case (ASCII letters;
// other characters are left as they are).
std::string OtsikkoKirjaimin(std::string_view teksti);

// The label of each unit as the panels draw it (unchanged texts).
std::array<std::string, 5> PaneeliNimikkeet(std::int64_t senttimillikerroin);
// The label of each unit as the tape header, menus, saved and printed tapes show
// it (title case; "mm" and "cm" as they are).
std::array<std::string, 5> OtsikkoNimikkeet(std::int64_t senttimillikerroin);

} // namespace kiinteat
