// SPDX-License-Identifier: GPL-3.0-or-later
#include "eraajo.h"

#include "laskuri.h"
#include "muunnokset.h"
#include "syotto.h"
#include "syottokentta.h"
#include "taulukko.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <ostream>
#include <sstream>
#include <vector>

namespace eraajo {

namespace {

// One step of the keys: a typed character, or a unit picked with {word}.
struct Askel {
    std::string merkki;
    std::int64_t yksikko = -1;
};

std::size_t Utf8Pituus(unsigned char c) {
    if (c >= 0xF0) return 4;
    if (c >= 0xE0) return 3;
    if (c >= 0xC0) return 2;
    return 1;
}

bool Jasenna(const std::string& nappaimet, std::vector<Askel>& askeleet, std::string& virhe) {
    for (std::size_t i = 0; i < nappaimet.size();) {
        if (nappaimet[i] == '{') {
            const auto loppu = nappaimet.find('}', i + 1);
            if (loppu == std::string::npos) {
                virhe = "unclosed '{' in keys";
                return false;
            }
            const std::string sana = nappaimet.substr(i + 1, loppu - i - 1);
            const auto yksikko = YksikkoSanasta(sana);
            if (!yksikko) {
                virhe = "unknown unit '" + sana + "' in keys";
                return false;
            }
            askeleet.push_back({{}, *yksikko});
            i = loppu + 1;
            continue;
        }
        // A CR LF line end is one press of Return, not two: a second Return
        // would repeat the result.
        if (nappaimet.compare(i, 2, "\r\n") == 0) {
            askeleet.push_back({"\n", -1});
            i += 2;
            continue;
        }
        const std::size_t n =
            std::min(Utf8Pituus(static_cast<unsigned char>(nappaimet[i])), nappaimet.size() - i);
        askeleet.push_back({nappaimet.substr(i, n), -1});
        i += n;
    }
    return true;
}

Nappain NappainMerkista(const std::string& merkki) {
    if (merkki == "\n" || merkki == "\r") return {{}, KoodiReturn};
    if (merkki == "\b") return {{}, KoodiBackspace};
    // The Clear key types U+F739; the window's field never inserts that
    // private-use character, so the key carries its code alone.
    if (merkki == "\xEF\x9C\xB9") return {{}, KoodiClear};
    return {merkki, merkki.size() == 1 ? static_cast<unsigned char>(merkki[0]) : 0};
}

} // namespace

std::optional<std::int64_t> YksikkoSanasta(const std::string& sana) {
    std::string pienet = sana;
    std::transform(pienet.begin(), pienet.end(), pienet.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (pienet == "0" || pienet == "in") return 0;
    if (pienet == "1" || pienet == "mm" || pienet == "cm") return 1;
    if (pienet == "2" || pienet == "pt") return 2;
    if (pienet == "3" || pienet == "pica") return 3;
    if (pienet == "4" || pienet == "frac") return 4;
    return std::nullopt;
}

bool LueKaikki(std::FILE* tiedosto, std::string& teksti, std::string& virhe) {
    char puskuri[8192];
    errno = 0;
    for (;;) {
        const std::size_t n = std::fread(puskuri, 1, sizeof puskuri, tiedosto);
        teksti.append(puskuri, n);
        if (n < sizeof puskuri) break;
    }
    if (std::ferror(tiedosto)) {
        virhe = errno ? std::strerror(errno) : "read error";
        return false;
    }
    return true;
}

int Tulosta(std::string_view teksti, std::FILE* ulos, std::FILE* virheet) {
    errno = 0;
    // A full disk often shows only when the buffer is flushed, so the flush
    // is part of the write; an error from either is sticky in ferror.
    const bool kirjoitettu = std::fwrite(teksti.data(), 1, teksti.size(), ulos) == teksti.size();
    if (std::fflush(ulos) == 0 && kirjoitettu && !std::ferror(ulos)) return 0;
    std::fprintf(virheet, "pintorel: cannot write standard output: %s\n",
                 errno ? std::strerror(errno) : "write error");
    return 1;
}

int Suorita(const Asetukset& asetukset, std::FILE* sisaan, std::FILE* ulos, std::FILE* virheet) {
    std::string nappaimet = asetukset.nappaimet;
    std::string virhe;
    if (nappaimet == "-") {
        nappaimet.clear();
        if (!LueKaikki(sisaan, nappaimet, virhe)) {
            std::fprintf(virheet, "pintorel: cannot read standard input: %s\n", virhe.c_str());
            return 1;
        }
    }
    std::ostringstream tulos;
    std::ostringstream virheteksti;
    const int tila = Aja(asetukset, nappaimet, tulos, virheteksti);
    std::fputs(virheteksti.str().c_str(), virheet);
    if (tila != 0) return tila;
    return Tulosta(tulos.str(), ulos, virheet);
}

int Aja(const Asetukset& asetukset, const std::string& nappaimet, std::ostream& ulos,
        std::ostream& virheet) {
    std::vector<Askel> askeleet;
    std::string virhe;
    if (!Jasenna(nappaimet, askeleet, virhe)) {
        virheet << "pintorel: " << virhe << "\n";
        return 2;
    }

    MuistiKentta kentta;
    Laskuri laskuri(kentta);
    laskuri.AsetaKerroin(asetukset.kerroin);
    NappaimistoTila nappaimisto;
    nappaimisto.Desimaalimerkki = Muunnokseet::palautaSeparaattori();
    Syottosaannot saannot(laskuri, nappaimisto);
    laskuri.ValitseLaatu(asetukset.yksikko);

    for (const Askel& askel : askeleet) {
        if (askel.yksikko >= 0) {
            // As a plain click on the unit's display panel does.
            laskuri.ValitseLaatu(askel.yksikko);
            nappaimisto.AsetaElavat(askel.yksikko);
            continue;
        }
        const Nappain nappain = NappainMerkista(askel.merkki);
        if (!saannot.TextField1_KeyDown(nappain))
            kentta.AsetaTeksti(KenttaSoveltaa(kentta.Teksti(), nappain));
    }

    if (asetukset.naytto) {
        for (std::size_t i = 0; i < 5; ++i)
            ulos << (i ? "\t" : "") << laskuri.Kangas(i).ArvoTeksti();
        ulos << "\n";
        return 0;
    }
    ulos << taulukko::Teksti(laskuri, taulukko::KaikkiSarakkeet, taulukko::Muoto::Sarkain);
    return 0;
}

} // namespace eraajo
