// SPDX-License-Identifier: GPL-3.0-or-later
#include "muunnokset.h"

#include "fraktaalituumat.h"
#include "numeroteksti.h"

#include <charconv>
#include <cmath>

namespace Muunnokseet {

namespace {

// Splits off leading minus signs: "--3p" reads as 3p with the sign flipped twice.
// A loop rather than recursion, so a pasted run of minus signs cannot exhaust the stack.
std::string_view IrrotaMerkit(std::string_view teksti, bool& negatiivinen) {
    negatiivinen = false;
    while (!teksti.empty() && teksti.front() == '-') {
        negatiivinen = !negatiivinen;
        teksti.remove_prefix(1);
    }
    return teksti;
}

std::size_t EtsiPicaMerkki(std::string_view teksti, std::size_t alku) {
    for (std::size_t i = alku; i < teksti.size(); ++i)
        if (teksti[i] == 'p' || teksti[i] == 'P') return i;
    return std::string_view::npos;
}

struct PicaKentat {
    double picat = 0;
    double pisteet = 0;
};

PicaKentat LuePica(std::string_view teksti) {
    const auto ensimmainen = EtsiPicaMerkki(teksti, 0);
    PicaKentat kentat;
    kentat.picat = numeroteksti::LokaaliLuku(teksti.substr(0, ensimmainen));
    if (ensimmainen != std::string_view::npos) {
        const auto toinen = EtsiPicaMerkki(teksti, ensimmainen + 1);
        const auto alku = ensimmainen + 1;
        kentat.pisteet = numeroteksti::LokaaliLuku(teksti.substr(
            alku, toinen == std::string_view::npos ? std::string_view::npos : toinen - alku));
    }
    return kentat;
}

} // namespace

std::string palautaSeparaattori() {
    // What stands between the ones of the locale text of 1.1, which is the
    // separator itself; without one the text is "11" and "." is meant.
    std::string erotin = numeroteksti::Erotin();
    return erotin.empty() ? std::string(".") : erotin;
}

std::string LoppupilkkuPois(std::string teksti) {
    const std::string erotin = numeroteksti::Erotin();
    if (!erotin.empty() && teksti.size() >= erotin.size() &&
        teksti.compare(teksti.size() - erotin.size(), erotin.size(), erotin) == 0)
        teksti.resize(teksti.size() - erotin.size());
    return teksti;
}

double pyoristacentit(double x) {
    if (!std::isfinite(x)) return x;
    // The round trip through "-#.####" text, done with a fixed "." so that it
    // does not depend on the locale.
    char puskuri[400];
    auto [loppu, virhe] =
        std::to_chars(puskuri, puskuri + sizeof puskuri, x, std::chars_format::fixed, 4);
    if (virhe != std::errc()) return x;
    double tulos = 0;
    std::from_chars(puskuri, loppu, tulos, std::chars_format::fixed);
    return tulos == 0 ? 0.0 : tulos; // no negative zero
}

double pyoristaPisteet(double x) {
    return pyoristacentit(x);
}

Numeeriset Muunna(double x, std::int64_t yksikko, std::int64_t k) {
    Numeeriset n;
    switch (yksikko) {
    case 0:
        n.tuuma = x;
        n.sentti = tuuma2cm(x, k);
        n.piste = cm2piste(tuuma2cm(x, k), k);
        break;
    case 1:
        n.tuuma = cm2tuuma(x, k);
        n.sentti = x;
        n.piste = cm2piste(x, k);
        break;
    case 2:
        n.tuuma = cm2tuuma(piste2cm(x, k), k);
        n.sentti = piste2cm(x, k);
        n.piste = x;
        break;
    default:
        break;
    }
    return n;
}

std::string piste2pica(double x) {
    // ∞, -∞ and NaN as the locale text writes them.
    if (!std::isfinite(x)) return numeroteksti::LokaaliTeksti(x);
    // The remainder x - 12w, with w = trunc(x) / 12 truncated, is exactly what
    // fmod gives for every finite x; for ordinary values it is bit for bit the
    // same as the subtraction, and for huge ones it stays exact where 12w would
    // not be representable. The whole picas are counted in integers wherever the
    // truncation fits 64 bits: every double in [-2^63, 2^63) converts exactly.
    constexpr double kaksiPotenssiin63 = 9223372036854775808.0;
    const double r = pyoristaPisteet(std::fmod(x, 12.0));
    std::string tulos;
    if (x >= -kaksiPotenssiin63 && x < kaksiPotenssiin63) {
        const std::int64_t w = static_cast<std::int64_t>(x) / 12;
        tulos = (w == 0 && x < 0) ? "-0" : std::to_string(w);
    } else {
        // Whole picas too large for 64 bits, written with the double's own digits.
        tulos = numeroteksti::KiinteaTeksti(std::trunc((x - std::fmod(x, 12.0)) / 12.0), 0);
    }
    tulos += 'p';
    tulos += numeroteksti::LokaaliTeksti(std::fabs(r));
    return tulos;
}

double pica2piste(std::string_view teksti) {
    bool negatiivinen = false;
    teksti = IrrotaMerkit(teksti, negatiivinen);
    const auto kentat = LuePica(teksti);
    const double tulos = 12 * kentat.picat + kentat.pisteet;
    return negatiivinen ? -tulos : tulos;
}

std::string TarkkaPica(double x) {
    const std::string erotin = numeroteksti::Erotin();
    const std::string merkki = x < 0 ? "-" : "";
    const double a = std::fabs(x);
    // fmod is exact, and so are a - r and its twelfth: the text's whole picas
    // times 12 plus its points add up to a again without rounding.
    const double r = std::fmod(a, 12.0);
    std::string tulos = merkki + numeroteksti::KiinteaTeksti((a - r) / 12.0, 0) + 'p' +
                        numeroteksti::TarkkaTeksti(r, erotin);
    if (pica2piste(tulos) == x) return tulos;
    // Whole points alone are always exact: 12 * 0 + a.
    return merkki + "0p" + numeroteksti::TarkkaTeksti(a, erotin);
}

double Pica2DesimaaliPica(std::string_view teksti) {
    bool negatiivinen = false;
    teksti = IrrotaMerkit(teksti, negatiivinen);
    const auto kentat = LuePica(teksti);
    const double tulos = kentat.picat + kentat.pisteet / 12;
    return negatiivinen ? -tulos : tulos;
}

double frTuuma2desimaaliTuuma(std::string_view syote) {
    bool negatiivinen = false;
    syote = IrrotaMerkit(syote, negatiivinen);
    std::string teksti(syote);
    if (const auto p = teksti.find('|'); p != std::string::npos) teksti[p] = '/';

    double tulos = 0;
    const auto merkki = teksti.find(fraktaalituumat::TuumaMerkki);
    if (merkki == std::string::npos) {
        tulos = numeroteksti::PisteLuku(teksti);
    } else if (teksti.find(fraktaalituumat::TuumaMerkki, merkki + 1) != std::string::npos) {
        tulos = 0;
    } else {
        const double w = numeroteksti::PisteLuku(std::string_view(teksti).substr(0, merkki));
        const std::string_view jalkeen = std::string_view(teksti).substr(merkki + 1);
        const auto viiva = jalkeen.find('/');
        tulos = w;
        if (viiva != std::string_view::npos) {
            const auto toinen = jalkeen.find('/', viiva + 1);
            const double d = numeroteksti::PisteLuku(
                jalkeen.substr(viiva + 1, toinen == std::string_view::npos ? std::string_view::npos
                                                                           : toinen - viiva - 1));
            if (d > 0) tulos = numeroteksti::PisteLuku(jalkeen.substr(0, viiva)) / d + w;
        }
    }
    return negatiivinen ? -tulos : tulos;
}

} // namespace Muunnokseet
