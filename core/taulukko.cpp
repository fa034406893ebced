// SPDX-License-Identifier: GPL-3.0-or-later
#include "taulukko.h"

#include "kiinteat.h"
#include "laskuri.h"

namespace taulukko {

namespace {

// Builds the tape as table text. Teksti writes the header from Otsikko and then one Rivi per tape
// row. Each cell passes through Solu, cells are joined by Erotin, and every line ends with
// RivinLoppu. A column whose flag in `sarakkeet` is false is skipped in the header and in each row
// alike, which keeps the cells under their labels.
char Erotin(Muoto muoto) {
    return muoto == Muoto::Pilkku ? ',' : '\t';
}

} // namespace

std::string_view RivinLoppu(Muoto muoto) {
    return muoto == Muoto::Pilkku ? "\r\n" : "\n";
}

std::string Solu(const std::string& teksti, Muoto muoto) {
    // Tab-separated cells, and comma-separated cells with no comma, quote or line end, pass
    // through unchanged.
    if (muoto != Muoto::Pilkku || teksti.find_first_of(",\"\r\n") == std::string::npos)
        return teksti;
    // A fractional inch carries the inch sign ", and a comma locale's numbers
    // carry commas: both need the quoted form, with quotes doubled inside.
    std::string lainattu = "\"";
    // Each quote is doubled, so 3/4" becomes "3/4""" in the output.
    for (char c : teksti) {
        if (c == '"') lainattu += '"';
        lainattu += c;
    }
    lainattu += '"';
    return lainattu;
}

std::string Otsikko(std::int64_t senttimillikerroin, const Sarakkeet& sarakkeet, Muoto muoto) {
    const auto nimikkeet = kiinteat::OtsikkoNimikkeet(senttimillikerroin);
    std::string rivi;
    for (std::size_t u = 0; u < nimikkeet.size(); ++u) {
        if (!sarakkeet[u]) continue;
        // The separator goes before each label, so the line opens with the empty operator cell
        // that lines up with Rivi's operator text.
        rivi += Erotin(muoto);
        rivi += Solu(nimikkeet[u], muoto);
    }
    rivi += RivinLoppu(muoto);
    return rivi;
}

std::string Rivi(const Laskuri& laskuri, std::size_t rivi, const Sarakkeet& sarakkeet,
                 Muoto muoto) {
    std::string teksti = Solu(laskuri.Rivit().OperaattoriTeksti(rivi), muoto);
    for (std::size_t u = 0; u < sarakkeet.size(); ++u) {
        if (!sarakkeet[u]) continue;
        teksti += Erotin(muoto);
        // The column index is the unit index ArvoTeksti takes.
        teksti += Solu(laskuri.ArvoTeksti(rivi, static_cast<int>(u)), muoto);
    }
    teksti += RivinLoppu(muoto);
    return teksti;
}

std::string Teksti(const Laskuri& laskuri, const Sarakkeet& sarakkeet, Muoto muoto) {
    std::string teksti = Otsikko(laskuri.Kerroin(), sarakkeet, muoto);
    for (std::size_t r = 0; r < laskuri.Rivit().Koko(); ++r)
        teksti += Rivi(laskuri, r, sarakkeet, muoto);
    return teksti;
}

} // namespace taulukko
