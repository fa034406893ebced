// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the core tests: the decimal separator pinned for one test,
// tables whose rows run once under "." and once under ",", and keys typed
// into an engine.
#pragma once

#include "laskuri.h"
#include "numeroteksti.h"
#include "syottokentta.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <tuple>

namespace testiapu {

// Types the keys one character at a time, as the window's line edit does;
// "{n}" picks unit n as a panel click does, "[1]" and "[10]" set the cm/mm factor.
inline void Kirjoita(MuistiKentta& kentta, Laskuri& laskuri, std::string_view nappaimet) {
    for (std::size_t i = 0; i < nappaimet.size(); ++i) {
        if (nappaimet[i] == '{') {
            laskuri.ValitseLaatu(nappaimet[i + 1] - '0');
            i += 2;
        } else if (nappaimet[i] == '[') {
            laskuri.AsetaKerroin(nappaimet[i + 1] == '1' && nappaimet[i + 2] == ']' ? 1 : 10);
            i = nappaimet.find(']', i);
        } else {
            kentta.AsetaTeksti(kentta.Teksti() + nappaimet[i]);
        }
    }
}

inline std::string& NykyinenErotin() {
    static std::string erotin = ".";
    return erotin;
}
inline std::string LueErotin() {
    return NykyinenErotin();
}

// Pins the separator while it lives; the default "." comes back afterwards.
class ErotinKiinni {
public:
    explicit ErotinKiinni(std::string erotin) {
        NykyinenErotin() = std::move(erotin);
        numeroteksti::AsetaErotinLahde(&LueErotin);
    }
    ~ErotinKiinni() {
        numeroteksti::AsetaErotinLahde(nullptr);
        // A character, not a literal: GCC 12 at -O3 warns of a false overlap on the literal.
        NykyinenErotin().assign(1, '.');
    }
    ErotinKiinni(const ErotinKiinni&) = delete;
    ErotinKiinni& operator=(const ErotinKiinni&) = delete;
};

// Table texts are written with "." for the locale separator; this writes them
// with the separator under test.
inline std::string Lokalisoi(std::string_view teksti, std::string_view erotin) {
    std::string tulos;
    for (char c : teksti) {
        if (c == '.')
            tulos += erotin;
        else
            tulos += c;
    }
    return tulos;
}

// A table test whose parameter is (row, separator).
template <class Rivi>
class ErotinTesti : public testing::TestWithParam<std::tuple<Rivi, std::string>> {
protected:
    void SetUp() override { kiinni.emplace(Erotin()); }
    void TearDown() override { kiinni.reset(); }
    const Rivi& R() const { return std::get<0>(this->GetParam()); }
    std::string Erotin() const { return std::get<1>(this->GetParam()); }
    std::string L(std::string_view teksti) const { return Lokalisoi(teksti, Erotin()); }

private:
    std::optional<ErotinKiinni> kiinni;
};

// Names a row "<row name>_piste" or "<row name>_pilkku".
struct RivinNimi {
    template <class Param> std::string operator()(const testing::TestParamInfo<Param>& info) const {
        return std::string(std::get<0>(info.param).nimi) +
               (std::get<1>(info.param) == "." ? "_piste" : "_pilkku");
    }
};

// A table row prints as its name, so that test listings stay readable.
template <class Rivi>
requires requires(const Rivi& r) {
    std::string_view(r.nimi);
}
std::ostream& operator<<(std::ostream& os, const Rivi& r) {
    return os << r.nimi;
}

inline auto Erottimet() {
    return testing::Values(std::string("."), std::string(","));
}

} // namespace testiapu

// Runs every row of `rivit` under both separators.
#define ERO_TAULUKKO(Testi, rivit)                                                                 \
    INSTANTIATE_TEST_SUITE_P(Erottimet, Testi,                                                     \
                             testing::Combine(testing::ValuesIn(rivit), testiapu::Erottimet()),    \
                             testiapu::RivinNimi())
