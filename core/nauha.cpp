// SPDX-License-Identifier: GPL-3.0-or-later
#include "nauha.h"

#include "muunnokset.h"
#include "numeroteksti.h"

namespace {
constexpr const char* Symbolit[] = {"=", "+", "\u2212", "\u00D7", "\u00F7"};
} // namespace

std::string NauhaSymboli(std::int64_t koodi) {
    return OnOperaattoriKoodi(koodi) ? Symbolit[koodi] : "";
}

void NauhaRivit::Paivita(const std::vector<TapahtumaLuokka>& tapahtumat) {
    for (; kasitellyt < tapahtumat.size(); ++kasitellyt) {
        const TapahtumaLuokka& e = tapahtumat[kasitellyt];
        if (e.Status == TilaOperaattori) {
            odottava = OnOperaattoriKoodi(e.MatemaattinenMerkki)
                           ? static_cast<std::int8_t>(e.MatemaattinenMerkki)
                           : EiMerkkia;
        } else if (e.Status == TilaArvo || e.Status == TilaTulos) {
            const auto indeksi = static_cast<std::uint32_t>(kasitellyt);
            rivit.push_back({indeksi, odottava, false});
            if (e.Status == TilaTulos) rivit.push_back({indeksi, EiMerkkia, true});
            odottava = EiMerkkia;
        }
    }
}

void NauhaRivit::Unohda(std::size_t poistetut) {
    rivit.clear();
    kasitellyt -= poistetut;
}

std::string NauhaRivit::OperaattoriTeksti(std::size_t rivi) const {
    return NauhaSymboli(rivit[rivi].merkki);
}

bool NauhaRivit::OnTulosRivi(std::size_t rivi) const {
    return rivit[rivi].merkki == MerkkiYhtasuuri;
}

std::string NauhaRivit::ArvoTeksti(std::size_t rivi, int yksikko,
                                   const std::vector<TapahtumaLuokka>& tapahtumat,
                                   std::int64_t kerroin) const {
    const Rivi& r = rivit[rivi];
    if (r.tyhja) return {};
    const TapahtumaLuokka& e = tapahtumat[r.tapahtuma];
    // After × or ÷ the value is a plain factor, the same on every tape.
    if (r.tapahtuma > 0 && tapahtumat[r.tapahtuma - 1].MatemaattinenMerkki >= MerkkiKerto)
        return numeroteksti::LokaaliTeksti(e.SyotettyLuku);
    switch (yksikko) {
    case 0:
        return Muunnokseet::LoppupilkkuPois(numeroteksti::Kuvio(e.Tuuma, "#.####"));
    case 1: {
        double arvo = e.Senttimetri;
        const std::int64_t entinen = e.LaskunaikainenSenttiMillikerroin;
        if (entinen != kerroin) {
            if (kerroin > 1)
                arvo *= static_cast<double>(kerroin);
            else if (entinen != 0)
                arvo /= static_cast<double>(entinen);
        }
        return numeroteksti::LokaaliTeksti(Muunnokseet::pyoristacentit(arvo));
    }
    case 2:
        return numeroteksti::LokaaliTeksti(Muunnokseet::pyoristaPisteet(e.Piste));
    case 3:
        return e.Pica;
    case 4:
        return e.Fraktaalituuma;
    default:
        return {};
    }
}
