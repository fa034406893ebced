// SPDX-License-Identifier: GPL-3.0-or-later
// The paper tape's rows as a projection of the entry list. The row index grows
// as entries are appended; each cell's text is produced when someone asks, so a
// key costs the same whether the tape holds ten rows or a hundred thousand.
#pragma once

#include "tapahtuma.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class NauhaRivit {
public:
    // Brings the index up to date with entries appended since the last call.
    void Paivita(const std::vector<TapahtumaLuokka>& tapahtumat);
    // Forgets every row, once the rows are written out and `poistetut` entries
    // are gone from the front of the list; later rows count from the rest.
    void Unohda(std::size_t poistetut);

    std::size_t Koko() const { return rivit.size(); }
    // The operator code of a row (MerkkiPlus, ...), or EiMerkkia for none.
    std::int64_t Merkki(std::size_t rivi) const { return rivit[rivi].merkki; }
    // Operator cell: "", "=", "+", "−", "×" or "÷".
    std::string OperaattoriTeksti(std::size_t rivi) const;
    // A result row: its operator cell holds "=". Its value cell is bold.
    bool OnTulosRivi(std::size_t rivi) const;
    bool OnTyhjaRivi(std::size_t rivi) const { return rivit[rivi].tyhja; }
    // The index of the entry whose value the row shows.
    std::size_t Tapahtuma(std::size_t rivi) const { return rivit[rivi].tapahtuma; }
    // Value cell of the given tape; `kerroin` is the application's current cm/mm factor.
    std::string ArvoTeksti(std::size_t rivi, int yksikko,
                           const std::vector<TapahtumaLuokka>& tapahtumat,
                           std::int64_t kerroin) const;

    // The row's value as the text field takes it typed in unit `yksikko`, so
    // that the entry it makes holds the value exactly: the unit's value in full
    // (the cm/mm value at `kerroin`), the pica in whole picas and full points,
    // the fraction as written, a factor after × or ÷ as a plain number (with
    // "." on the fraction tape, which reads decimals that way). Nothing for a
    // blank row or a value no text reads back (∞, NaN).
    std::optional<std::string> SyoteTeksti(std::size_t rivi, int yksikko,
                                           const std::vector<TapahtumaLuokka>& tapahtumat,
                                           std::int64_t kerroin) const;

    // A row without an operator cell.
    static constexpr std::int8_t EiMerkkia = -1;

private:
    // After × or ÷ the value is a plain factor, the same on every tape.
    bool OnKerroin(std::size_t rivi, const std::vector<TapahtumaLuokka>& tapahtumat) const;

    struct Rivi {
        std::uint32_t tapahtuma = 0;
        std::int8_t merkki = EiMerkkia; // operator code shown
        bool tyhja = false;             // the blank row after a result
    };
    std::vector<Rivi> rivit;
    std::size_t kasitellyt = 0;
    std::int8_t odottava = EiMerkkia;
};

// The display symbols "= + − × ÷" by operator code.
std::string NauhaSymboli(std::int64_t koodi);
