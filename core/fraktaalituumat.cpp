// SPDX-License-Identifier: GPL-3.0-or-later
#include "fraktaalituumat.h"

#include "muunnokset.h"
#include "numeroteksti.h"

namespace fraktaalituumat {

// Whole part, inch mark, then the digits between the first and a second separator read as a
// fraction and rounded to 128ths. Example with ".": "2.375" gives f 0.375, n 48, m 16, so 2"3/8.
// Without a separator, or with a zero fraction, only the whole part and the mark: "2" gives 2".
std::string palautaFracTuumina(std::string_view s) {
    const std::string erotin = Muunnokseet::palautaSeparaattori();
    const auto ensimmainen = s.find(erotin);
    const std::string_view kokonaiset = s.substr(0, ensimmainen);
    std::string tulos(kokonaiset);
    tulos += TuumaMerkki;
    if (ensimmainen == std::string_view::npos) return tulos;

    const auto alku = ensimmainen + erotin.size();
    const auto toinen = s.find(erotin, alku);
    const std::string_view osa =
        s.substr(alku, toinen == std::string_view::npos ? std::string_view::npos : toinen - alku);
    if (osa.empty() || numeroteksti::PisteLuku(osa) <= 0) return tulos;

    const double f = numeroteksti::LokaaliLuku("0" + erotin + std::string(osa));
    std::int64_t n =
        numeroteksti::KatkaiseKokonaisluvuksi(numeroteksti::PyoristaPuolikasPois(f * 128));
    // A tiny but nonzero fraction still shows: 0.001 × 128 rounds to 0, which is raised to 1/128.
    if (n < 1) n = 1;
    if (n > 128) n = 128; // f < 1 always; kept so the halving below always ends
    const std::int64_t m = uusiSievistaja(n);
    tulos += numeroteksti::PisteTeksti(n / m);
    tulos += '/';
    tulos += numeroteksti::PisteTeksti(128 / m);
    return tulos;
}

// Zero returns 1 at once; the loop would otherwise never end. Example: 48 halves four times to 3,
// giving 16.
std::int64_t uusiSievistaja(std::int64_t n) {
    std::int64_t kerroin = 1;
    while (n != 0 && n % 2 == 0) {
        n /= 2;
        kerroin *= 2;
    }
    return kerroin;
}

// Turns the first '|' into '/'. Text with no inch mark, no slash or a denominator that is not
// positive comes back unchanged, and two inch marks give empty text. Anything after a second slash
// is dropped. Example: 1"4/8 becomes 1"1/2; 1"3/8 keeps its numbers, since 8 % 3 is not 0.
std::string SievistäFracTuumat(std::string_view annettu) {
    std::string t(annettu);
    if (const auto p = t.find('|'); p != std::string::npos) t[p] = '/';
    const auto merkki = t.find(TuumaMerkki);
    if (merkki == std::string::npos) return std::string(annettu);
    if (t.find(TuumaMerkki, merkki + 1) != std::string::npos) return {};

    const std::string_view jalkeen = std::string_view(t).substr(merkki + 1);
    const auto viiva = jalkeen.find('/');
    if (viiva == std::string_view::npos) return std::string(annettu);
    const auto toinen = jalkeen.find('/', viiva + 1);
    const std::string_view nimittajaTeksti = jalkeen.substr(
        viiva + 1, toinen == std::string_view::npos ? std::string_view::npos : toinen - viiva - 1);
    if (numeroteksti::PisteLuku(nimittajaTeksti) <= 0) return std::string(annettu);

    std::int64_t osoittaja =
        numeroteksti::KatkaiseKokonaisluvuksi(numeroteksti::PisteLuku(jalkeen.substr(0, viiva)));
    std::int64_t nimittaja =
        numeroteksti::KatkaiseKokonaisluvuksi(numeroteksti::PisteLuku(nimittajaTeksti));
    // Only a fraction whose numerator divides its denominator is reduced: 4/8 to 1/2.
    // Saturated values stay as they are rather than risk an overflowing division.
    if (osoittaja != 0 && osoittaja != INT64_MIN && nimittaja % osoittaja == 0) {
        nimittaja /= osoittaja;
        osoittaja = 1;
    }

    std::string tulos = t.substr(0, merkki);
    tulos += TuumaMerkki;
    tulos += numeroteksti::PisteTeksti(osoittaja);
    tulos += '/';
    tulos += numeroteksti::PisteTeksti(nimittaja);
    return tulos;
}

std::string Tuumista(double tuumat) {
    // Rounds to at most three decimals first, the form palautaFracTuumina reads.
    return palautaFracTuumina(numeroteksti::Kuvio(tuumat, "#.###"));
}

} // namespace fraktaalituumat
