// SPDX-License-Identifier: GPL-3.0-or-later
// The batch mode end to end, as the command line runs it: the first byte picks
// the options (start unit, cm, --display, the separator, keys on standard
// input), the rest are the keys. Whatever they are, the run ends with status 0
// and a clean table, or status 2 and exactly one error line; keys that are not
// UTF-8 always end with status 2.
#include "eraajo.h"
#include "tarkistus.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// A memory stream's text, taken when the stream is closed.
struct Muistivirta {
    char* puskuri = nullptr;
    std::size_t koko = 0;
    std::FILE* tiedosto = open_memstream(&puskuri, &koko);

    std::string Sulje() {
        std::fclose(tiedosto);
        std::string teksti(puskuri, koko);
        std::free(puskuri);
        return teksti;
    }
};

// No C0 control but tab and line feed, no DEL, no C1 control, no bidirectional
// override or isolate: nothing that could drive a terminal or reorder a line.
bool Puhdas(std::string_view s) {
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if ((c < 0x20 && c != '\t' && c != '\n') || c == 0x7F) return false;
        const auto seuraava = [&](std::size_t k) {
            return i + k < s.size() ? static_cast<unsigned char>(s[i + k]) : 0;
        };
        if (c == 0xC2 && seuraava(1) >= 0x80 && seuraava(1) <= 0x9F) return false;
        if (c == 0xE2 && seuraava(1) == 0x80 && seuraava(2) >= 0xAA && seuraava(2) <= 0xAE)
            return false;
        if (c == 0xE2 && seuraava(1) == 0x81 && seuraava(2) >= 0xA6 && seuraava(2) <= 0xA9)
            return false;
    }
    return true;
}

void TarkistaTaulukko(const std::string& ulos, std::size_t solut, bool yksiRivi) {
    fuzz::Vaadi(fuzz::OnUtf8(ulos), "output is UTF-8", ulos);
    fuzz::Vaadi(Puhdas(ulos), "output holds no control character", ulos);
    fuzz::Vaadi(!ulos.empty() && ulos.back() == '\n', "output ends its last line", ulos);
    std::size_t rivit = 0;
    std::size_t alku = 0;
    while (alku < ulos.size()) {
        const std::size_t loppu = ulos.find('\n', alku);
        const std::string_view rivi(ulos.data() + alku, loppu - alku);
        std::size_t sarkaimet = 0;
        for (char c : rivi)
            sarkaimet += c == '\t';
        fuzz::Vaadi(sarkaimet + 1 == solut, "every line has its cells", rivi);
        ++rivit;
        alku = loppu + 1;
    }
    if (yksiRivi) fuzz::Vaadi(rivit == 1, "the panels are one line", ulos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t koko) {
    if (koko < 1) return 0;
    const std::uint8_t valinnat = data[0];
    std::string nappaimet(reinterpret_cast<const char*>(data + 1), koko - 1);

    eraajo::Asetukset asetukset;
    asetukset.yksikko = (valinnat & 7) % 5;
    asetukset.kerroin = valinnat & 8 ? 1 : 10;
    asetukset.naytto = valinnat & 16;
    fuzz::AsetaErotin(valinnat & 32);
    const bool syotteesta = (valinnat & 64) && !nappaimet.empty();
    asetukset.nappaimet = syotteesta ? "-" : nappaimet;

    // Standard input holds the keys; it is read only when they are "-".
    std::string sisalto = nappaimet.empty() ? std::string(" ") : nappaimet;
    std::FILE* sisaan = fmemopen(sisalto.data(), sisalto.size(), "r");
    Muistivirta ulos;
    Muistivirta virheet;
    if (!sisaan || !ulos.tiedosto || !virheet.tiedosto) std::abort();

    const int tila = eraajo::Suorita(asetukset, sisaan, ulos.tiedosto, virheet.tiedosto);
    std::fclose(sisaan);
    const std::string tulos = ulos.Sulje();
    const std::string virhe = virheet.Sulje();

    fuzz::Vaadi(tila == 0 || tila == 2, "status is 0 or 2", nappaimet);
    // A stray byte must not quietly swallow the keys after it.
    if (!fuzz::OnUtf8(nappaimet))
        fuzz::Vaadi(tila == 2, "keys that are not UTF-8 are refused", nappaimet);
    if (tila == 2) {
        fuzz::Vaadi(tulos.empty(), "a refused run writes no output", tulos);
        fuzz::Vaadi(virhe.rfind("pintorel: ", 0) == 0, "the error line names the program", virhe);
        fuzz::Vaadi(virhe.find('\n') == virhe.size() - 1, "exactly one error line", virhe);
        fuzz::Vaadi(fuzz::OnUtf8(virhe) && Puhdas(virhe), "the error line is clean text", virhe);
        return 0;
    }
    fuzz::Vaadi(virhe.empty(), "a run that succeeds writes no error", virhe);
    TarkistaTaulukko(tulos, asetukset.naytto ? 5 : 6, asetukset.naytto);
    return 0;
}
