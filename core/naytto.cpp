// SPDX-License-Identifier: GPL-3.0-or-later
#include "naytto.h"

#include "fraktaalituumat.h"
#include "kiinteat.h"
#include "muunnokset.h"
#include "numeroteksti.h"

using namespace Muunnokseet;

// Converts x from unit u through Muunna with factor k. The panel keeps only the result for its own
// unit: units 0 to 2 as a number, 3 and 4 as a text. An identity outside 0..4 changes nothing.
void NayttoArvo::SyotaLuku(double x, std::int64_t u, std::int64_t k) {
    // A pica or fraction text needs the other overload, since only 0..2 are read as numbers.
    if (u < 0 || u > 2) return;
    const Numeeriset n = Muunna(x, u, k);
    switch (OmaIdentiteetti) {
    case 0:
        SyotettyLuku = n.tuuma;
        break;
    case 1:
        SyotettyLuku = n.sentti;
        break;
    case 2:
        SyotettyLuku = n.piste;
        break;
    case 3:
        SyotettyLukuTekstina = piste2pica(n.piste);
        break;
    case 4:
        SyotettyLukuTekstina = fraktaalituumat::Tuumista(n.tuuma);
        break;
    default:
        break;
    }
}

// Unit 3 reads a pica text as points and unit 4 reads a fraction text as decimal inches. Each is
// then converted to the panel's own unit with factor k, and any other u changes nothing.
void NayttoArvo::SyotaLuku(std::string_view t, std::int64_t u, std::int64_t k) {
    if (u == 3) {
        const double p = pica2piste(t);
        switch (OmaIdentiteetti) {
        case 0:
            SyotettyLuku = cm2tuuma(piste2cm(p, k), k);
            break;
        case 1:
            SyotettyLuku = piste2cm(p, k);
            break;
        case 2:
            SyotettyLuku = p;
            break;
        case 3:
            // A pica text typed into a pica panel is kept as typed, while a fraction text is
            // passed through SievistäFracTuumat.
            SyotettyLukuTekstina = std::string(t);
            break;
        case 4:
            SyotettyLukuTekstina = fraktaalituumat::Tuumista(cm2tuuma(piste2cm(p, k), k));
            break;
        default:
            break;
        }
    } else if (u == 4) {
        const double i = frTuuma2desimaaliTuuma(t);
        switch (OmaIdentiteetti) {
        case 0:
            SyotettyLuku = i;
            break;
        case 1:
            SyotettyLuku = tuuma2cm(i, k);
            break;
        case 2:
            SyotettyLuku = cm2piste(tuuma2cm(i, k), k);
            break;
        case 3:
            SyotettyLukuTekstina = piste2pica(cm2piste(tuuma2cm(i, k), k));
            break;
        case 4:
            SyotettyLukuTekstina = fraktaalituumat::SievistäFracTuumat(t);
            break;
        default:
            break;
        }
    }
}

// Units 0 to 2 format the stored number here. Units 3 and 4 return the text that the last
// SyotaLuku stored, unchanged.
std::string NayttoArvo::ArvoTeksti() const {
    switch (OmaIdentiteetti) {
    case 0:
        return LoppupilkkuPois(numeroteksti::Kuvio(SyotettyLuku, "#.####"));
    case 1:
        return numeroteksti::LokaaliTeksti(pyoristacentit(SyotettyLuku));
    case 2:
        return numeroteksti::LokaaliTeksti(pyoristaPisteet(SyotettyLuku));
    case 3:
    case 4:
        return SyotettyLukuTekstina;
    default:
        return {};
    }
}

std::string NayttoArvo::Nimike(std::int64_t sovelluksenKerroin) const {
    // Only identities 0 to 4 index the label list; any other gives an empty label.
    if (OmaIdentiteetti < 0 || OmaIdentiteetti > 4) return {};
    return kiinteat::PaneeliNimikkeet(
        sovelluksenKerroin)[static_cast<std::size_t>(OmaIdentiteetti)];
}
