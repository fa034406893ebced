// SPDX-License-Identifier: GPL-3.0-or-later
// The locale and dot readers on any text: a number read is never NaN, the
// locale reader is the reader at the locale's separator, a minus sign in front
// negates exactly, and a number written as locale text reads back to itself.
#include "tarkistus.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t koko) {
    if (koko < 1) return 0;
    const bool pilkku = data[0] & 1;
    fuzz::AsetaErotin(pilkku);
    const std::string teksti(reinterpret_cast<const char*>(data + 1), koko - 1);

    const double lokaali = numeroteksti::LokaaliLuku(teksti);
    const double piste = numeroteksti::PisteLuku(teksti);
    fuzz::Vaadi(!std::isnan(lokaali) && !std::isnan(piste), "a reading is never NaN", teksti);
    fuzz::Vaadi(lokaali == numeroteksti::LueLuku(teksti, pilkku ? "," : "."),
                "the locale reader reads at the locale's separator", teksti);
    if (!pilkku) fuzz::Vaadi(lokaali == piste, "with a dot both readers agree", teksti);

    if (teksti.empty() || (teksti[0] != '-' && teksti[0] != '+')) {
        fuzz::Vaadi(numeroteksti::LokaaliLuku("-" + teksti) == -lokaali, "a leading minus negates",
                    teksti);
        fuzz::Vaadi(numeroteksti::LokaaliLuku("+" + teksti) == lokaali,
                    "a leading plus changes nothing", teksti);
    }

    // Locale text keeps 15 significant digits and writes no exponent below 1e15.
    if (std::fabs(lokaali) < 1e15) {
        const std::string kirjoitettu = numeroteksti::LokaaliTeksti(lokaali);
        const double takaisin = numeroteksti::LokaaliLuku(kirjoitettu);
        fuzz::Vaadi(std::fabs(takaisin - lokaali) <= std::fabs(lokaali) * 1e-14,
                    "locale text reads back", kirjoitettu);
    }
    return 0;
}
