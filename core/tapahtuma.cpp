// SPDX-License-Identifier: GPL-3.0-or-later
#include "tapahtuma.h"

#include "fraktaalituumat.h"
#include "muunnokset.h"
#include "numeroteksti.h"

using namespace Muunnokseet;

// Fills an entry from a typed value or an operator, recording the cm/mm factor `k` on every path.
// SyotaArvo reads units 0 to 2 as a locale number and passes it to the double SetArvo, which
// converts it once through Muunna and derives pica and fractional-inch text from the inches and
// points. Units 3 and 4 keep the typed text, with its first '|' turned into '/', and convert from
// it. SyotaOperaattori finds the symbol's position in OperaattoriMerkit and stores it as an
// operator entry.
void TapahtumaLuokka::SetArvo(double x, std::int64_t yksikko, std::int64_t k) {
    SyotettyLuku = x;
    LaskunaikainenSenttiMillikerroin = k;
    // A unit outside 0 to 2 leaves the value and the factor recorded and every converted field as
    // it was.
    if (yksikko < 0 || yksikko > 2) return;
    const Numeeriset n = Muunna(x, yksikko, k);
    Tuuma = n.tuuma;
    Senttimetri = n.sentti;
    Piste = n.piste;
    Pica = piste2pica(n.piste);
    Fraktaalituuma = fraktaalituumat::Tuumista(n.tuuma);
}

void TapahtumaLuokka::SetArvo(std::string_view teksti, std::int64_t yksikko, std::int64_t k) {
    LaskunaikainenSenttiMillikerroin = k;
    if (yksikko == 3) {
        const double p = pica2piste(teksti);
        // The pica text is kept as typed; every other unit is derived through its point value.
        SyotettyLuku = Pica2DesimaaliPica(teksti);
        Piste = p;
        Senttimetri = piste2cm(p, k);
        Tuuma = cm2tuuma(piste2cm(p, k), k);
        Pica = std::string(teksti);
        Fraktaalituuma = fraktaalituumat::Tuumista(Tuuma);
    } else if (yksikko == 4) {
        const double i = frTuuma2desimaaliTuuma(teksti);
        SyotettyLuku = i;
        Tuuma = i;
        Senttimetri = tuuma2cm(i, k);
        Piste = cm2piste(tuuma2cm(i, k), k);
        Pica = piste2pica(Piste);
        // The fraction is kept as the tidied typed text, not rebuilt from the inches.
        Fraktaalituuma = fraktaalituumat::SievistäFracTuumat(teksti);
    }
}

void TapahtumaLuokka::SetArvo(std::int64_t koodi, std::int64_t k) {
    MatemaattinenMerkki = koodi;
    Status = TilaOperaattori;
    LaskunaikainenSenttiMillikerroin = k;
}

void TapahtumaLuokka::SyotaArvo(std::string_view teksti, std::int64_t yksikko, std::int64_t k) {
    if (yksikko > 2) {
        std::string t(teksti);
        // Only the first '|' becomes '/'.
        if (const auto p = t.find('|'); p != std::string::npos) t[p] = '/';
        SetArvo(std::string_view(t), yksikko, k);
    } else {
        SetArvo(numeroteksti::LokaaliLuku(teksti), yksikko, k);
    }
}

void TapahtumaLuokka::SyotaOperaattori(std::string_view symboli, std::int64_t k) {
    // Codes run from "=" (0) to "/" (4), so "*" stores code 3; a symbol matching none leaves the
    // entry untouched.
    for (std::int64_t i = MerkkiYhtasuuri; i <= MerkkiJako; ++i)
        if (OperaattoriMerkit[i] == symboli) {
            SetArvo(i, k);
            return;
        }
}
