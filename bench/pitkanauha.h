// SPDX-License-Identifier: GPL-3.0-or-later
// A long tape for the benchmarks that save, export, print or keep one.
#pragma once

#include "laskuri.h"
#include "syottokentta.h"

#include <cstddef>
#include <string>

// A calculation of `rivit` tape rows in points: runs of nine sums closed by
// "=", so that values, operators, result rows, blank rows and the engine's
// evaluation all take part.
struct PitkaNauha {
    MuistiKentta kentta;
    Laskuri laskuri{kentta};

    explicit PitkaNauha(std::size_t rivit) {
        laskuri.ValitseLaatu(2);
        for (int i = 0; laskuri.Rivit().Koko() < rivit; ++i) {
            const std::string luku = std::to_string(i % 997) + "." + std::to_string(i % 8);
            kentta.AsetaTeksti(luku + (i % 10 == 9 ? "=" : "+"));
        }
    }
};
