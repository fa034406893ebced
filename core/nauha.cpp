// SPDX-License-Identifier: GPL-3.0-or-later
#include "nauha.h"

#include "fraktaalituumat.h"
#include "muunnokset.h"
#include "numeroteksti.h"
#include "syotto.h"

#include <cmath>
#include <string_view>

namespace {

// Indexed by operator code, and NauhaSymboli checks the code with OnOperaattoriKoodi first. Codes
// outside the range give an empty symbol.
constexpr const char* Symbolit[] = {"=", "+", "\u2212", "\u00D7", "\u00F7"};

// The entry's cm/mm value at the application's current factor `kerroin`.
double SenttiArvo(const TapahtumaLuokka& e, std::int64_t kerroin) {
    // The stored value is at the factor in force when it was entered. A current factor above 1
    // multiplies by it, so 2.5 stored at factor 1 and read at 10 gives 25. A current factor of 1
    // divides by the old one, so 25 stored at 10 gives 2.5. A stored factor of 0 leaves the value
    // as it is.
    double arvo = e.Senttimetri;
    const std::int64_t entinen = e.LaskunaikainenSenttiMillikerroin;
    if (entinen != kerroin) {
        if (kerroin > 1)
            arvo *= static_cast<double>(kerroin);
        else if (entinen != 0)
            arvo /= static_cast<double>(entinen);
    }
    return arvo;
}

} // namespace

std::string NauhaSymboli(std::int64_t koodi) {
    return OnOperaattoriKoodi(koodi) ? Symbolit[koodi] : "";
}

void NauhaRivit::Paivita(const std::vector<TapahtumaLuokka>& tapahtumat) {
    // kasitellyt remembers how far the entries were read, so each call only appends rows for new
    // entries. An operator only sets the sign shown on the next value row. Of several operators in
    // a row, the last one wins.
    for (; kasitellyt < tapahtumat.size(); ++kasitellyt) {
        const TapahtumaLuokka& e = tapahtumat[kasitellyt];
        if (e.Status == TilaOperaattori) {
            odottava = OnOperaattoriKoodi(e.MatemaattinenMerkki)
                           ? static_cast<std::int8_t>(e.MatemaattinenMerkki)
                           : EiMerkkia;
        } else if (e.Status == TilaArvo || e.Status == TilaTulos) {
            const auto indeksi = static_cast<std::uint32_t>(kasitellyt);
            rivit.push_back({indeksi, odottava, false});
            // A result gets a second, blank row after its "=" row.
            if (e.Status == TilaTulos) rivit.push_back({indeksi, EiMerkkia, true});
            odottava = EiMerkkia;
        }
    }
}

void NauhaRivit::Unohda(std::size_t poistetut) {
    rivit.clear();
    // All rows go. The read position drops by the number of entries erased from the front, so it
    // still marks the same entry in the shortened list.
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
    // The blank row after a result shows nothing in any unit.
    if (r.tyhja) return {};
    const TapahtumaLuokka& e = tapahtumat[r.tapahtuma];
    // A value after a sign code from MerkkiKerto upward is a plain factor, not a length. It is
    // shown as typed in every unit.
    if (OnKerroin(rivi, tapahtumat)) return numeroteksti::LokaaliTeksti(e.SyotettyLuku);
    switch (yksikko) {
    case 0:
        // Any separator the pattern leaves at the end is dropped.
        return Muunnokseet::LoppupilkkuPois(numeroteksti::Kuvio(e.Tuuma, "#.####"));
    case 1:
        return numeroteksti::LokaaliTeksti(Muunnokseet::pyoristacentit(SenttiArvo(e, kerroin)));
    case 2:
        return numeroteksti::LokaaliTeksti(Muunnokseet::pyoristaPisteet(e.Piste));
    case 3:
        // Pica and fraction rows show the texts stored on the entry as they are.
        return e.Pica;
    case 4:
        return e.Fraktaalituuma;
    default:
        return {};
    }
}

bool NauhaRivit::OnKerroin(std::size_t rivi, const std::vector<TapahtumaLuokka>& tapahtumat) const {
    const std::uint32_t t = rivit[rivi].tapahtuma;
    // The t > 0 guard keeps the first entry from reading before the start of the list.
    return t > 0 && tapahtumat[t - 1].MatemaattinenMerkki >= MerkkiKerto;
}

std::optional<std::string> NauhaRivit::SyoteTeksti(std::size_t rivi, int yksikko,
                                                   const std::vector<TapahtumaLuokka>& tapahtumat,
                                                   std::int64_t kerroin) const {
    if (rivit[rivi].tyhja || yksikko < 0 || yksikko > 4) return std::nullopt;
    const TapahtumaLuokka& e = tapahtumat[rivit[rivi].tapahtuma];
    const std::string erotin = numeroteksti::Erotin();
    double arvo = 0;
    std::string teksti;
    if (OnKerroin(rivi, tapahtumat)) {
        arvo = e.SyotettyLuku;
        // The fraction unit uses "." because frTuuma2desimaaliTuuma reads its numbers with
        // PisteLuku.
        teksti = numeroteksti::TarkkaTeksti(arvo, yksikko == 4 ? "." : erotin);
    } else if (yksikko == 3) {
        arvo = e.Piste;
        teksti = Muunnokseet::TarkkaPica(arvo);
    } else if (yksikko == 4) {
        arvo = e.Tuuma;
        // The fraction tape's own notation, exact wherever a fraction can be,
        // with its bar typed as the keys type it: a "/" in the field divides.
        teksti = e.Fraktaalituuma.empty() ? fraktaalituumat::Tuumista(arvo) : e.Fraktaalituuma;
        // Only the first "/" becomes "|", and frTuuma2desimaaliTuuma likewise turns only the first
        // "|" back into "/".
        if (const auto p = teksti.find('/'); p != std::string::npos) teksti[p] = '|';
    } else {
        arvo = yksikko == 0 ? e.Tuuma : yksikko == 1 ? SenttiArvo(e, kerroin) : e.Piste;
        teksti = numeroteksti::TarkkaTeksti(arvo, erotin);
    }
    // A text that ended in an operator would be taken as one at once.
    const bool operaattoriLopussa = !teksti.empty() && OnOperaattoriMerkki(teksti.back());
    // A value that is not finite, a text ending in an operator, or a text that does not fit the
    // field gives nothing. Palauta then returns false and changes nothing.
    if (!std::isfinite(arvo) || operaattoriLopussa || !MahtuuKenttaan(teksti)) return std::nullopt;
    return teksti;
}
