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

namespace eraajo {

namespace {

// A unit word longer than this is no unit; only this much of it is kept for
// the error line, so a brace left open does not hold the rest of the keys.
constexpr std::size_t SananRaja = 32;

// The length a UTF-8 lead byte announces; 0 for a byte that leads nothing.
std::size_t OdotettuPituus(unsigned char c) {
    if (c < 0x80) return 1;
    if (c >= 0xC2 && c <= 0xDF) return 2;
    if (c >= 0xE0 && c <= 0xEF) return 3;
    if (c >= 0xF0 && c <= 0xF4) return 4;
    return 0;
}

Nappain NappainMerkista(std::string_view merkki) {
    if (merkki == "\n" || merkki == "\r") return {{}, KoodiReturn};
    if (merkki == "\b") return {{}, KoodiBackspace};
    // The Clear key types U+F739; the window's field never inserts that
    // private-use character, so the key carries its code alone.
    if (merkki == "\xEF\x9C\xB9") return {{}, KoodiClear};
    return {std::string(merkki), merkki.size() == 1 ? static_cast<unsigned char>(merkki[0]) : 0};
}

char Heksa(unsigned n) {
    return "0123456789abcdef"[n & 0xF];
}

} // namespace

std::string Nakyvaksi(std::string_view teksti) {
    std::string tulos;
    tulos.reserve(teksti.size());
    for (std::size_t i = 0; i < teksti.size();) {
        const Utf8Merkki m = LueUtf8(teksti, i);
        if (m.pituus != 0 && SallittuMerkki(m.koodi)) {
            tulos.append(teksti.substr(i, m.pituus));
            i += m.pituus;
            continue;
        }
        // A byte that is not UTF-8, or a character below U+0080, as \xNN; any
        // other character as \uNNNN.
        const std::uint32_t koodi = m.pituus ? m.koodi : static_cast<unsigned char>(teksti[i]);
        const bool tavuna = m.pituus == 0 || koodi < 0x80;
        tulos += tavuna ? "\\x" : "\\u";
        for (int bitit = tavuna ? 4 : 12; bitit >= 0; bitit -= 4)
            tulos += Heksa(koodi >> bitit);
        i += m.pituus ? m.pituus : 1;
    }
    return tulos;
}

struct Ajo::Tila {
    explicit Tila(const Asetukset& a) : naytto(a.naytto) {}

    bool naytto;
    MuistiKentta kentta;
    Laskuri laskuri{kentta};
    NappaimistoTila nappaimisto;
    Syottosaannot saannot{laskuri, nappaimisto};

    bool otsikko = false;
    // The start of a character or of a CR LF pair that the next piece completes.
    std::string kesken;
    // Bytes of the keys before `kesken`, for the place of an invalid byte.
    std::uint64_t kasitellyt = 0;
    bool sanassa = false;
    std::string sana;
    bool sanaPitka = false;
    std::string virhe;

    bool Kasittele(std::string_view pala, bool loppu, std::string& tuloste);
    void Nappaa(std::string_view merkki, std::string& tuloste);
    bool SanaLoppui();
    bool Virhe(const std::string& teksti) {
        virhe = "pintorel: " + teksti + "\n";
        return false;
    }
};

void Ajo::Tila::Nappaa(std::string_view merkki, std::string& tuloste) {
    const Nappain nappain = NappainMerkista(merkki);
    if (!saannot.TextField1_KeyDown(nappain))
        kentta.AsetaTeksti(KenttaSoveltaa(kentta.Teksti(), nappain));
    // Every row there is now is final: a row shows one entry and the one
    // before it, and entries are never changed once made.
    if (!naytto) {
        const std::size_t rivit = laskuri.Rivit().Koko();
        for (std::size_t r = 0; r < rivit; ++r)
            tuloste +=
                taulukko::Rivi(laskuri, r, taulukko::KaikkiSarakkeet, taulukko::Muoto::Sarkain);
    }
    laskuri.UnohdaRivit();
}

bool Ajo::Tila::SanaLoppui() {
    sanassa = false;
    const auto yksikko = sanaPitka ? std::nullopt : YksikkoSanasta(sana);
    if (!yksikko)
        return Virhe("unknown unit '" + Nakyvaksi(sana) + (sanaPitka ? "..." : "") + "' in keys");
    // As a plain click on the unit's display panel does.
    laskuri.ValitseLaatu(*yksikko);
    nappaimisto.AsetaElavat(*yksikko);
    return true;
}

bool Ajo::Tila::Kasittele(std::string_view pala, bool loppu, std::string& tuloste) {
    if (!virhe.empty()) return false;
    if (!otsikko && !naytto)
        tuloste += taulukko::Otsikko(laskuri.Kerroin(), taulukko::KaikkiSarakkeet,
                                     taulukko::Muoto::Sarkain);
    otsikko = true;

    std::string yhdessa;
    std::string_view t = pala;
    if (!kesken.empty()) {
        yhdessa = kesken + std::string(pala);
        t = yhdessa;
    }
    std::size_t i = 0;
    while (i < t.size()) {
        const auto c = static_cast<unsigned char>(t[i]);
        // A CR LF line end is one press of Return, not two: a second Return
        // would repeat the result.
        if (c == '\r' && !sanassa) {
            if (i + 1 == t.size() && !loppu) break;
            Nappaa("\n", tuloste);
            i += t.substr(i, 2) == "\r\n" ? 2 : 1;
            continue;
        }
        const std::size_t odotettu = OdotettuPituus(c);
        if (odotettu > 1 && i + odotettu > t.size() && !loppu) break;
        const Utf8Merkki m = LueUtf8(t, i);
        if (m.pituus == 0)
            return Virhe("invalid UTF-8 in keys at byte " + std::to_string(kasitellyt + i + 1));
        const std::string_view merkki = t.substr(i, m.pituus);
        i += m.pituus;
        if (sanassa) {
            if (c == '}') {
                if (!SanaLoppui()) return false;
            } else if (sana.size() + merkki.size() <= SananRaja) {
                sana += merkki;
            } else {
                sanaPitka = true;
            }
        } else if (c == '{') {
            sanassa = true;
            sana.clear();
            sanaPitka = false;
        } else {
            Nappaa(merkki, tuloste);
        }
    }
    kesken = std::string(t.substr(i));
    kasitellyt += i;
    return true;
}

Ajo::Ajo(const Asetukset& asetukset) : tila(std::make_unique<Tila>(asetukset)) {
    tila->laskuri.AsetaKerroin(asetukset.kerroin);
    tila->laskuri.AsetaPaneelitKaytossa(asetukset.naytto);
    tila->nappaimisto.Desimaalimerkki = Muunnokseet::palautaSeparaattori();
    tila->laskuri.ValitseLaatu(asetukset.yksikko);
}

Ajo::~Ajo() = default;

bool Ajo::Syota(std::string_view pala, std::string& tuloste) {
    return tila->Kasittele(pala, false, tuloste);
}

bool Ajo::Lopeta(std::string& tuloste) {
    if (!tila->Kasittele({}, true, tuloste)) return false;
    if (tila->sanassa) return tila->Virhe("unclosed '{' in keys");
    if (tila->naytto) {
        for (std::size_t i = 0; i < 5; ++i) {
            if (i) tuloste += '\t';
            tuloste += tila->laskuri.Kangas(i).ArvoTeksti();
        }
        tuloste += '\n';
    }
    return true;
}

const std::string& Ajo::Virhe() const {
    return tila->virhe;
}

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
    Ajo ajo(asetukset);
    std::string tuloste;
    const auto avainvirhe = [&] {
        std::fputs(ajo.Virhe().c_str(), virheet);
        return 2;
    };
    if (asetukset.nappaimet != "-") {
        if (!ajo.Syota(asetukset.nappaimet, tuloste) || !ajo.Lopeta(tuloste)) return avainvirhe();
        return Tulosta(tuloste, ulos, virheet);
    }

    std::string pala(PalanKoko, '\0');
    for (;;) {
        errno = 0;
        const std::size_t n = std::fread(pala.data(), 1, pala.size(), sisaan);
        if (std::ferror(sisaan)) {
            std::fprintf(virheet, "pintorel: cannot read standard input: %s\n",
                         errno ? std::strerror(errno) : "read error");
            return 1;
        }
        if (n > 0 && !ajo.Syota(std::string_view(pala.data(), n), tuloste)) return avainvirhe();
        if (n < pala.size()) break;
        if (!tuloste.empty()) {
            if (const int tila = Tulosta(tuloste, ulos, virheet); tila != 0) return tila;
            tuloste.clear();
        }
    }
    if (!ajo.Lopeta(tuloste)) return avainvirhe();
    return Tulosta(tuloste, ulos, virheet);
}

int Aja(const Asetukset& asetukset, const std::string& nappaimet, std::ostream& ulos,
        std::ostream& virheet) {
    Ajo ajo(asetukset);
    std::string tuloste;
    if (!ajo.Syota(nappaimet, tuloste) || !ajo.Lopeta(tuloste)) {
        virheet << ajo.Virhe();
        return 2;
    }
    ulos << tuloste;
    return 0;
}

} // namespace eraajo
