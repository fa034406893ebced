// SPDX-License-Identifier: GPL-3.0-or-later
// The on-screen keypad's logic: its grid of 4 by 6 cells, the name of each
// cell, which keys are live, and which key is darkened. The widget paints it.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace nappaimisto {

inline constexpr std::string_view KaikkiMerkitTeksti =
    ",Fraktaali,Pica,,,Clear,Delete,/,*,7,8,9,-,4,5,6,+,1,2,3,Enter,0,0,Desimaali,Enter";
std::vector<std::string> KaikkiMerkit();

// The cell under (x, y) on a keypad of w by h pixels, 0 for none. Points on
// an edge or on a boundary between cells are no cell.
std::int64_t MikaRuutu(double x, double y, double w, double h);
// The name of a cell's key as the input rules act on it.
std::string MikaMerkki(std::int64_t ruutu, std::string_view desimaalimerkki);
// The corner from which a cell's highlight is placed.
std::array<std::int64_t, 2> Tummenna(std::int64_t ruutu, double w, double h);

} // namespace nappaimisto

class NappaimistoTila {
public:
    bool FraktaalipainikeNakyy = false;
    bool PicapainikeNakyy = false;
    bool Tummennetaan = false;
    std::int64_t PainettuRuutu = 0;
    std::string Desimaalimerkki = ".";
    std::vector<std::string> KaikkiMerkit = nappaimisto::KaikkiMerkit();

    // Darkens the key of that name (its first cell); returns whether anything changed.
    bool TummennaNappain(std::string_view nimi);
    void PoistaTummennus() {
        Tummennetaan = false;
        PainettuRuutu = 0;
    }
    // The live keys follow a unit picked by the user: pica for 3, fraction for 4.
    void AsetaElavat(std::int64_t yksikko) {
        PicapainikeNakyy = yksikko == 3;
        FraktaalipainikeNakyy = yksikko == 4;
    }
};
