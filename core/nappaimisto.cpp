// SPDX-License-Identifier: GPL-3.0-or-later
#include "nappaimisto.h"

namespace nappaimisto {

// Splits KaikkiMerkitTeksti at every comma and keeps empty fields, so name i belongs to cell i.
// The leading comma makes index 0 the empty name of "no cell". The 25 fields give indices 0 to 24.
std::vector<std::string> KaikkiMerkit() {
    std::vector<std::string> nimet;
    std::string_view loput = KaikkiMerkitTeksti;
    for (;;) {
        const auto pilkku = loput.find(',');
        nimet.emplace_back(loput.substr(0, pilkku));
        // The field after the last comma is stored before this break, because find returns npos
        // for it.
        if (pilkku == std::string_view::npos) break;
        loput.remove_prefix(pilkku + 1);
    }
    return nimet;
}

namespace {
// Returns the 1-based band that arvo falls in among osia equal bands of koko, or 0. The strict
// comparisons make edges and band boundaries 0. For koko 400 and osia 4, arvo 150 falls between
// 100 and 200 and gives band 2. The last band is bounded by koko itself rather than by askel times
// osia.
std::int64_t Vali(double arvo, double koko, int osia) {
    const double askel = koko / osia;
    for (int i = osia; i >= 1; --i) {
        const double ala = askel * (i - 1);
        const double yla = i == osia ? koko : askel * i;
        if (ala < arvo && arvo < yla) return i;
    }
    return 0;
}
} // namespace

std::int64_t MikaRuutu(double x, double y, double w, double h) {
    const std::int64_t sarake = Vali(x, w, 4);
    const std::int64_t rivi = Vali(y, h, 6);
    if (sarake == 0 || rivi == 0) return 0;
    // Cells are numbered row by row. Column 3 in row 2 gives 4 * 1 + 3 = 7, whose name is "/".
    return 4 * (rivi - 1) + sarake;
}

std::string MikaMerkki(std::int64_t ruutu, std::string_view desimaalimerkki) {
    static constexpr std::string_view nimet[] = {
        "",  "Fraktaali", "Pica", "",  "",  "Clear", "Delete", "/", "*", "7", "8", "9", "-",
        "4", "5",         "6",    "+", "1", "2",     "3",      "=", "0", "0", "",  "="};
    // Cell 23's name is whatever decimal separator is passed in. This check must come before the
    // table, whose entry 23 is empty.
    if (ruutu == 23) return std::string(desimaalimerkki);
    if (ruutu < 1 || ruutu > 24) return {};
    return std::string(nimet[ruutu]);
}

std::array<std::int64_t, 2> Tummenna(std::int64_t ruutu, double w, double h) {
    const double cw = w / 4;
    const double ch = h / 6;
    std::int64_t sarake = 1;
    // The column comes from the cell number modulo 4, where remainder 0 means column 4. For cell 7
    // on a 400 by 600 keypad this gives column 3, x = 200 and y = 100 * (7 - 3) / 4 = 100.
    if ((ruutu - 4) % 4 == 0)
        sarake = 4;
    else if ((ruutu - 3) % 4 == 0)
        sarake = 3;
    else if ((ruutu - 2) % 4 == 0)
        sarake = 2;
    // Column 1 is placed at x = 1, not 0.
    std::int64_t x = 1;
    if (sarake == 4)
        x = static_cast<std::int64_t>(3 * cw);
    else if (sarake == 3)
        x = static_cast<std::int64_t>(2 * cw);
    else if (sarake == 2)
        x = static_cast<std::int64_t>(cw);
    const auto y = static_cast<std::int64_t>(ch * (static_cast<double>(ruutu - sarake) / 4));
    return {x, y};
}

} // namespace nappaimisto

// Only the first matching name is used, so "0" darkens cell 21 and "Enter" darkens cell 20. No
// match leaves -1. The empty name matches index 0. In both cases nothing is darkened and the
// result is false.
bool NappaimistoTila::TummennaNappain(std::string_view nimi) {
    PainettuRuutu = -1;
    for (std::size_t i = 0; i < KaikkiMerkit.size(); ++i)
        if (KaikkiMerkit[i] == nimi) {
            PainettuRuutu = static_cast<std::int64_t>(i);
            break;
        }
    if (PainettuRuutu > 0) {
        Tummennetaan = true;
        return true;
    }
    return false;
}
