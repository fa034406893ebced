// SPDX-License-Identifier: GPL-3.0-or-later
#include "numeroteksti.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace numeroteksti {

namespace {

std::string PisteErotin() {
    return ".";
}

ErotinLahde erotinLahde = &PisteErotin;

std::string EiAarellinen(double x) {
    if (std::isnan(x)) return std::string(EiLuku);
    return std::string(x < 0 ? MiinusAareton : Aareton);
}

bool OnNumero(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

void AsetaErotinLahde(ErotinLahde lahde) {
    erotinLahde = lahde ? lahde : &PisteErotin;
}

std::string Erotin() {
    return erotinLahde();
}

namespace {

// Room for the fixed text of any double: 309 whole digits, the point and the
// fraction digits a pattern asks for.
constexpr std::size_t KiinteanTila = 400;

// The fixed text of `x` into `puskuri`, "0" when it does not fit.
std::string_view Kiintea(double x, int desimaalit, std::array<char, KiinteanTila>& puskuri) {
    const auto [loppu, virhe] = std::to_chars(puskuri.data(), puskuri.data() + puskuri.size(), x,
                                              std::chars_format::fixed, desimaalit);
    if (virhe != std::errc()) return "0";
    return {puskuri.data(), static_cast<std::size_t>(loppu - puskuri.data())};
}

bool PelkkiaNollia(std::string_view t) {
    return t.find_first_not_of('0') == std::string_view::npos;
}

} // namespace

std::string KiinteaTeksti(double x, int desimaalit) {
    std::array<char, KiinteanTila> puskuri;
    return std::string(Kiintea(x, desimaalit, puskuri));
}

std::string TarkkaTeksti(double x, std::string_view erotin) {
    if (x == 0 || !std::isfinite(x)) return "0";
    std::array<char, 400> puskuri{};
    // Without a precision, to_chars writes the fewest digits that read back exactly.
    auto [loppu, virhe] =
        std::to_chars(puskuri.data(), puskuri.data() + puskuri.size(), x, std::chars_format::fixed);
    if (virhe != std::errc()) return "0";
    std::string tulos(puskuri.data(), loppu);
    if (const auto p = tulos.find('.'); p != std::string::npos) tulos.replace(p, 1, erotin);
    return tulos;
}

std::string Kuvio(double x, std::string_view kuvio) {
    if (!std::isfinite(x)) return EiAarellinen(x);
    if (!kuvio.empty() && kuvio.front() == '-') kuvio.remove_prefix(1);
    const auto piste = kuvio.find('.');
    const std::string_view kokonaisKuvio = kuvio.substr(0, piste);
    const std::string_view osaKuvio =
        piste == std::string_view::npos ? std::string_view() : kuvio.substr(piste + 1);

    std::array<char, KiinteanTila> puskuri;
    const std::string_view kiintea =
        Kiintea(std::fabs(x), static_cast<int>(osaKuvio.size()), puskuri);
    const auto kiinteaPiste = kiintea.find('.');
    std::string_view kokonaiset = kiintea.substr(0, kiinteaPiste);
    std::string_view osat = kiinteaPiste == std::string_view::npos
                                ? std::string_view()
                                : kiintea.substr(kiinteaPiste + 1);

    // "#" places drop trailing zeros; "0" places always write their digit.
    std::size_t pidetaan = 0;
    for (std::size_t i = 0; i < osat.size(); ++i)
        if (osat[i] != '0' || (i < osaKuvio.size() && osaKuvio[i] == '0')) pidetaan = i + 1;
    osat = osat.substr(0, pidetaan);

    const bool kokonaisNolla = PelkkiaNollia(kokonaiset);
    const bool nolla = kokonaisNolla && PelkkiaNollia(osat);
    if (kokonaisNolla && kokonaisKuvio.find('0') == std::string_view::npos) kokonaiset = {};

    std::string tulos;
    tulos.reserve(kokonaiset.size() + osat.size() + 4);
    if (x < 0 && !nolla) tulos += '-';
    tulos += kokonaiset;
    if (piste != std::string_view::npos) tulos += Erotin();
    tulos += osat;
    return tulos;
}

std::string LokaaliTeksti(double x) {
    if (!std::isfinite(x)) return EiAarellinen(x);
    if (x == 0) return "0";
    std::array<char, 64> puskuri{};
    const double itseisarvo = std::fabs(x);
    if (itseisarvo >= 1e15) {
        auto [loppu, virhe] = std::to_chars(puskuri.data(), puskuri.data() + puskuri.size(), x,
                                            std::chars_format::general, 15);
        std::string tulos(puskuri.data(), virhe == std::errc() ? loppu : puskuri.data());
        if (const auto p = tulos.find('.'); p != std::string::npos) tulos.replace(p, 1, Erotin());
        return tulos;
    }
    // 15 significant digits, then written out in full. Any decimal of at most
    // 15 significant digits comes back unchanged from the normal double nearest
    // to it when rounded to 15 digits; so when the shortest digits that read
    // back as this double are no more than 15, they are the 15-digit rounding,
    // and the slower rounding to a precision is needed only for the rest (and
    // for subnormal values, which carry fewer digits).
    std::array<char, 17> numerot{};
    std::size_t n = 0;
    int eksponentti = 0;
    const auto tieteellisena = [&](auto... tarkkuus) {
        const auto [loppu, virhe] =
            std::to_chars(puskuri.data(), puskuri.data() + puskuri.size(), itseisarvo,
                          std::chars_format::scientific, tarkkuus...);
        if (virhe != std::errc()) return false;
        // d.ddde±X: the digits, then the exponent.
        const std::string_view tiede(puskuri.data(),
                                     static_cast<std::size_t>(loppu - puskuri.data()));
        const auto e = tiede.find('e');
        n = 0;
        for (char c : tiede.substr(0, e))
            if (OnNumero(c) && n < numerot.size()) numerot[n++] = c;
        std::from_chars(tiede.data() + e + 1 + (tiede[e + 1] == '+' ? 1 : 0),
                        tiede.data() + tiede.size(), eksponentti);
        return true;
    };
    const bool normaali = itseisarvo >= std::numeric_limits<double>::min();
    if (!normaali || !tieteellisena() || n > 15) {
        if (!tieteellisena(14)) return "0";
    }
    // The fraction's trailing zeros go; the first digit of a nonzero value is not 0.
    while (n > 1 && numerot[n - 1] == '0')
        --n;
    const std::string_view merkitsevat(numerot.data(), n);

    std::string tulos;
    tulos.reserve(32);
    if (x < 0) tulos += '-';
    if (eksponentti >= 0) {
        const auto kokonaiset = static_cast<std::size_t>(eksponentti) + 1;
        tulos += merkitsevat.substr(0, kokonaiset);
        // Rounding to 15 digits can carry into a sixteenth whole place.
        if (kokonaiset > n) tulos.append(kokonaiset - n, '0');
        if (n > kokonaiset) {
            tulos += Erotin();
            tulos += merkitsevat.substr(kokonaiset);
        }
    } else {
        tulos += '0';
        tulos += Erotin();
        tulos.append(static_cast<std::size_t>(-eksponentti - 1), '0');
        tulos += merkitsevat;
    }
    return tulos;
}

std::string LokaaliTeksti(std::int64_t n) {
    return std::to_string(n);
}

std::string PisteTeksti(std::int64_t n) {
    return std::to_string(n);
}

double LueLuku(std::string_view teksti, std::string_view erotin) {
    std::size_t i = 0;
    bool negatiivinen = false;
    if (i < teksti.size() && (teksti[i] == '+' || teksti[i] == '-')) {
        negatiivinen = teksti[i] == '-';
        ++i;
    }
    const std::size_t kokonaisAlku = i;
    while (i < teksti.size() && OnNumero(teksti[i]))
        ++i;
    const std::string_view kokonaiset = teksti.substr(kokonaisAlku, i - kokonaisAlku);
    std::string_view osat;
    if (!erotin.empty() && teksti.substr(i, erotin.size()) == erotin) {
        const std::size_t osaAlku = i + erotin.size();
        std::size_t j = osaAlku;
        while (j < teksti.size() && OnNumero(teksti[j]))
            ++j;
        osat = teksti.substr(osaAlku, j - osaAlku);
    }
    if (kokonaiset.empty() && osat.empty()) return 0.0;

    std::string luku(kokonaiset.empty() ? "0" : kokonaiset);
    luku += '.';
    luku += osat.empty() ? "0" : osat;
    double arvo = 0.0;
    const std::errc virhe =
        std::from_chars(luku.data(), luku.data() + luku.size(), arvo, std::chars_format::fixed).ec;
    if (virhe == std::errc::result_out_of_range) {
        // No exponent is read, so only a huge whole part can be out of range.
        const bool kokonaisNolla = kokonaiset.find_first_not_of('0') == std::string_view::npos;
        arvo = kokonaisNolla ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (virhe != std::errc()) {
        arvo = 0.0;
    }
    return negatiivinen ? -arvo : arvo;
}

double LokaaliLuku(std::string_view teksti) {
    return LueLuku(teksti, Erotin());
}

double PisteLuku(std::string_view teksti) {
    return LueLuku(teksti, ".");
}

double PyoristaPuolikasPois(double x) {
    return std::round(x);
}

std::int64_t KatkaiseKokonaisluvuksi(double x) {
    if (std::isnan(x)) return 0;
    constexpr double raja = 9223372036854775807.0; // 2^63 as a double
    if (x >= raja) return std::numeric_limits<std::int64_t>::max();
    if (x <= -raja) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(x);
}

} // namespace numeroteksti
