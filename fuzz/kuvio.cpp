// SPDX-License-Identifier: GPL-3.0-or-later
// The pattern formatter on any double: valid UTF-8, a finite value's text reads
// back within half of its last place, and no minus sign on a text that reads
// as zero.
#include "tarkistus.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace {

struct Kuvio {
    std::string_view kuvio;
    int desimaalit;
};
constexpr Kuvio Kuviot[] = {{"#.###", 3}, {"#.####", 4}, {"-#.####", 4}, {"#.#", 1}, {"0.0", 1}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t koko) {
    if (koko < 1 + sizeof(double)) return 0;
    fuzz::AsetaErotin(data[0] & 1);
    const Kuvio& k = Kuviot[(data[0] >> 1) % std::size(Kuviot)];
    double x = 0;
    std::memcpy(&x, data + 1, sizeof x);

    const std::string teksti = numeroteksti::Kuvio(x, k.kuvio);
    fuzz::Vaadi(fuzz::OnUtf8(teksti), "pattern text is UTF-8", teksti);
    if (!std::isfinite(x)) return 0;

    const double takaisin = numeroteksti::LokaaliLuku(teksti);
    const double raja = 0.5 * std::pow(10.0, -k.desimaalit) * (1 + 1e-9) + std::fabs(x) * 1e-15;
    fuzz::Vaadi(std::fabs(takaisin - x) <= raja, "pattern text reads back", teksti);
    if (!teksti.empty() && teksti[0] == '-')
        fuzz::Vaadi(takaisin != 0, "no minus sign on zero", teksti);
    if (k.kuvio == "0.0")
        fuzz::Vaadi(!teksti.empty() && teksti.back() != ',' && teksti.back() != '.',
                    "\"0.0\" always writes its fraction digit", teksti);
    return 0;
}
