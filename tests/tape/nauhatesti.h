// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the tape tests: a pinned decimal separator and a calculator driven
// through an in-memory field, the way the window drives its own.
#pragma once

#include "laskuri.h"
#include "numeroteksti.h"
#include "syottokentta.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace nauhatesti {

inline std::string PisteErotin() {
    return ".";
}
inline std::string PilkkuErotin() {
    return ",";
}

// Pins the separator for one scope and puts the default back.
class Erotin {
public:
    explicit Erotin(char merkki) {
        numeroteksti::AsetaErotinLahde(merkki == ',' ? &PilkkuErotin : &PisteErotin);
    }
    ~Erotin() { numeroteksti::AsetaErotinLahde(nullptr); }
    Erotin(const Erotin&) = delete;
    Erotin& operator=(const Erotin&) = delete;
};

struct Nauha {
    MuistiKentta kentta;
    Laskuri laskuri{kentta};

    explicit Nauha(int yksikko) { laskuri.ValitseLaatu(yksikko); }
    // Each text is what the field holds when an operator ends it: "5+", "3=".
    void Syota(std::initializer_list<const char*> tekstit) {
        for (const char* t : tekstit)
            kentta.AsetaTeksti(t);
    }
};

// Names each row of a case table after its `nimi`.
struct TapauksenNimi {
    template <class Tapaus>
    std::string operator()(const ::testing::TestParamInfo<Tapaus>& tieto) const {
        return tieto.param.nimi;
    }
};

} // namespace nauhatesti
