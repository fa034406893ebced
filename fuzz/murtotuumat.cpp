// SPDX-License-Identifier: GPL-3.0-or-later
// The fractional-inch reader and tidier on any text, and inches written as a
// fraction read back to within the nearest 128th.
#include "fraktaalituumat.h"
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
    const double tuumat = Muunnokseet::frTuuma2desimaaliTuuma(teksti);
    const std::string siisti = fraktaalituumat::SievistäFracTuumat(teksti);
    // Tidying changes the text, never whether it reads as a number.
    fuzz::Vaadi(std::isnan(tuumat) == std::isnan(Muunnokseet::frTuuma2desimaaliTuuma(siisti)),
                "tidied text reads alike", teksti);
    if (fuzz::OnUtf8(teksti)) fuzz::Vaadi(fuzz::OnUtf8(siisti), "tidying keeps UTF-8", siisti);
    (void)fraktaalituumat::palautaFracTuumina(teksti);

    if (koko < 1 + sizeof(double)) return 0;
    double x = 0;
    std::memcpy(&x, data + 1, sizeof x);
    const std::string murto = fraktaalituumat::Tuumista(x);
    fuzz::Vaadi(fuzz::OnUtf8(murto), "fraction text is UTF-8", murto);
    if (!std::isfinite(x) || std::fabs(x) >= 1e9) return 0;
    const double takaisin = Muunnokseet::frTuuma2desimaaliTuuma(murto);
    fuzz::Vaadi(std::fabs(takaisin - x) <= 1.0 / 128 + 0.0005 + 1e-9, "fraction text reads back",
                murto);
    return 0;
}
