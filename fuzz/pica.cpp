// SPDX-License-Identifier: GPL-3.0-or-later
// The pica reader on any text, and points written as pica text read back to
// the points they came from, to the four decimals the text keeps.
#include "muunnokset.h"
#include "tarkistus.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t koko) {
    if (koko < 1) return 0;
    fuzz::AsetaErotin(data[0] & 1);
    const std::string teksti(reinterpret_cast<const char*>(data + 1), koko - 1);
    const double pisteet = Muunnokseet::pica2piste(teksti);
    const double picat = Muunnokseet::Pica2DesimaaliPica(teksti);
    fuzz::Vaadi(std::isnan(pisteet) == std::isnan(picat), "points and decimal picas are read alike",
                teksti);

    if (koko < 1 + sizeof(double)) return 0;
    double x = 0;
    std::memcpy(&x, data + 1, sizeof x);
    const std::string pica = Muunnokseet::piste2pica(x);
    fuzz::Vaadi(fuzz::OnUtf8(pica), "pica text is UTF-8", pica);
    if (!std::isfinite(x) || std::fabs(x) >= 1e12) return 0;
    const double takaisin = Muunnokseet::pica2piste(pica);
    fuzz::Vaadi(std::fabs(takaisin - x) <= 0.5e-4 * (1 + 1e-6) + std::fabs(x) * 1e-15,
                "pica text reads back", pica);
    return 0;
}
