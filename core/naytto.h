// SPDX-License-Identifier: GPL-3.0-or-later
// What one display panel shows: its unit, the value converted into that unit,
// and the value text exactly as the panel draws it. The widget only paints this.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class NayttoArvo {
public:
    std::int64_t OmaIdentiteetti = 0;
    double SyotettyLuku = 0;
    std::string SyotettyLukuTekstina;
    bool Aktiivinen = false;
    std::int64_t senttimillikerroin = 10;

    // A number in unit 0..2, or a notation text in unit 3..4; other units are ignored.
    // k is the cm/mm factor the conversions use.
    void SyotaLuku(double x, std::int64_t yksikko, std::int64_t k);
    void SyotaLuku(std::string_view teksti, std::int64_t yksikko, std::int64_t k);
    void PoistaAktiivisuus() { Aktiivinen = false; }

    // The value text as drawn.
    std::string ArvoTeksti() const;
    // The unit label as drawn; the cm/mm label follows the application's factor.
    std::string Nimike(std::int64_t sovelluksenKerroin) const;
};
