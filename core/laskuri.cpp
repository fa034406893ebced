// SPDX-License-Identifier: GPL-3.0-or-later
#include "laskuri.h"

#include "numeroteksti.h"

#include <string_view>
#include <utility>

Laskuri::Laskuri(SyottoKentta& k) : kentta(k) {
    for (std::size_t i = 0; i < kankaat.size(); ++i) {
        kankaat[i].OmaIdentiteetti = static_cast<std::int64_t>(i);
        kankaat[i].senttimillikerroin = senttimillikerroin;
    }
    kentta.Muuttui = [this] { KasitteleLuku(kentta.Teksti()); };
}

Laskuri::~Laskuri() {
    kentta.Muuttui = nullptr;
}

void Laskuri::AsetaKerroin(std::int64_t kerroin) {
    senttimillikerroin = kerroin;
    for (auto& k : kankaat)
        k.senttimillikerroin = kerroin;
}

void Laskuri::NaytaSyote() {
    if (!paneelitKaytossa) return;
    const std::string teksti = kentta.Teksti();
    if (laadunValinta > 2) {
        for (auto& k : kankaat)
            k.SyotaLuku(std::string_view(teksti), laadunValinta, senttimillikerroin);
    } else {
        const double x = numeroteksti::LokaaliLuku(teksti);
        for (auto& k : kankaat)
            k.SyotaLuku(x, laadunValinta, senttimillikerroin);
    }
    if (PaneelitMuuttuivat) PaneelitMuuttuivat();
}

void Laskuri::KasitteleLuku(const std::string& teksti) {
    const char viimeinen = teksti.empty() ? '\0' : teksti.back();
    std::string_view symboli;
    for (auto s : OperaattoriMerkit)
        if (viimeinen != '\0' && s.front() == viimeinen) symboli = s;
    if (symboli.empty()) {
        NaytaSyote();
        return;
    }

    const std::string runko = teksti.substr(0, teksti.size() - 1);
    if (!runko.empty()) {
        TapahtumaLuokka arvo;
        arvo.SyotaArvo(runko, laadunValinta, senttimillikerroin);
        tapahtumat.push_back(std::move(arvo));
    }
    TapahtumaLuokka operaattori;
    operaattori.SyotaOperaattori(symboli, senttimillikerroin);
    tapahtumat.push_back(std::move(operaattori));

    // Emptying the field runs this engine again, which shows 0 on every panel.
    kentta.AsetaTeksti("");
    if (symboli == OperaattoriMerkit[MerkkiYhtasuuri]) Laske();
    LuvutNauhoille();
}

void Laskuri::Laske() {
    const std::size_t L = tapahtumat.size() - 1;
    if (L < 1) return;

    // The pending calculation starts after the last result, or at it when the
    // result is the left operand of a chained calculation. "=" straight after a
    // result starts at that result too, so it repeats the result.
    std::size_t alku = 0;
    for (std::size_t n = L; n-- > 0;) {
        if (tapahtumat[n].Status != TilaTulos) continue;
        const TapahtumaLuokka& seuraava = tapahtumat[n + 1];
        if (seuraava.Status == TilaArvo)
            alku = n + 1;
        else if (seuraava.Status == TilaOperaattori)
            alku = n;
        break;
    }

    struct Tyokopio {
        std::int64_t Status;
        std::int64_t MatemaattinenMerkki;
        double Piste;
        double SyotettyLuku;
    };
    std::vector<Tyokopio> lista;
    lista.reserve(L - alku + 1);
    for (std::size_t i = alku; i <= L; ++i) {
        const TapahtumaLuokka& e = tapahtumat[i];
        // Of several operators in a row only the last survives.
        if (e.Status == TilaOperaattori && !lista.empty() && lista.back().Status == TilaOperaattori)
            lista.pop_back();
        lista.push_back({e.Status, e.MatemaattinenMerkki, e.Piste, e.SyotettyLuku});
    }

    // Three passes: × and ÷, then −, then +, each left to right. Reducing the
    // leftmost applicable operator first and rescanning is the same as reducing
    // on a stack while scanning once: a reduction never makes an operator to its
    // left applicable, because the left operand keeps its status.
    auto kierros = [&lista](std::int64_t a, std::int64_t b) {
        std::vector<Tyokopio> pino;
        pino.reserve(lista.size());
        for (const Tyokopio& t : lista) {
            pino.push_back(t);
            while (pino.size() >= 3) {
                const Tyokopio& oikea = pino[pino.size() - 1];
                const Tyokopio& op = pino[pino.size() - 2];
                Tyokopio& vasen = pino[pino.size() - 3];
                if (!(op.Status == TilaOperaattori &&
                      (op.MatemaattinenMerkki == a || op.MatemaattinenMerkki == b) &&
                      (vasen.Status == TilaArvo || vasen.Status == TilaTulos) &&
                      oikea.Status == TilaArvo))
                    break;
                switch (op.MatemaattinenMerkki) {
                case MerkkiKerto:
                    vasen.Piste = vasen.Piste * oikea.SyotettyLuku;
                    break;
                case MerkkiJako:
                    vasen.Piste = vasen.Piste / oikea.SyotettyLuku;
                    break;
                case MerkkiMiinus:
                    vasen.Piste = vasen.Piste - oikea.Piste;
                    break;
                case MerkkiPlus:
                    vasen.Piste = oikea.Piste + vasen.Piste;
                    break;
                default:
                    break;
                }
                pino.pop_back();
                pino.pop_back();
            }
        }
        lista.swap(pino);
    };
    kierros(MerkkiKerto, MerkkiJako);
    kierros(MerkkiMiinus, MerkkiMiinus);
    kierros(MerkkiPlus, MerkkiPlus);

    const double tulos = lista.front().Piste;
    TapahtumaLuokka tulosTapahtuma;
    tulosTapahtuma.SetArvo(tulos, 2, senttimillikerroin);
    tulosTapahtuma.Status = TilaTulos;
    tapahtumat.push_back(std::move(tulosTapahtuma));
    viimeinenTulos = tapahtumat.size() - 1;

    if (!paneelitKaytossa) return;
    for (auto& k : kankaat)
        k.SyotaLuku(tulos, 2, senttimillikerroin);
    if (PaneelitMuuttuivat) PaneelitMuuttuivat();
}

void Laskuri::OtaPidetyt(std::vector<TapahtumaLuokka> pidetyt) {
    if (!tapahtumat.empty() || pidetyt.empty()) return;
    tapahtumat = std::move(pidetyt);
    LuvutNauhoille();
}

void Laskuri::LuvutNauhoille() {
    // Every operator counts as a rebuild for the views (the selection goes),
    // even when the new entries add no row yet.
    rivit.Paivita(tapahtumat);
    if (NauhatMuuttuivat) NauhatMuuttuivat();
}

void Laskuri::UnohdaRivit() {
    // A calculation starts at the last result or after it (Laske), and a row
    // not yet made reads its entry and the one before, both after that result.
    // The front goes only once it is at least half the list, so that the
    // entries moved down cost no more than those dropped.
    constexpr std::size_t Vahintaan = 64;
    std::size_t pois = 0;
    if (viimeinenTulos >= Vahintaan && 2 * viimeinenTulos >= tapahtumat.size()) {
        pois = viimeinenTulos;
        tapahtumat.erase(tapahtumat.begin(),
                         tapahtumat.begin() + static_cast<std::ptrdiff_t>(pois));
        viimeinenTulos = 0;
    }
    rivit.Unohda(pois);
}

void Laskuri::ValitseLaatu(std::int64_t yksikko) {
    kentta.AsetaTeksti("");
    for (auto& k : kankaat)
        k.PoistaAktiivisuus();
    if (yksikko < 0 || yksikko > 4) yksikko = 0;
    kankaat[static_cast<std::size_t>(yksikko)].Aktiivinen = true;
    laadunValinta = yksikko;
    if (PaneelitMuuttuivat) PaneelitMuuttuivat();
}

bool Laskuri::Palauta(std::size_t rivi, int yksikko) {
    if (rivi >= rivit.Koko()) return false;
    const auto teksti = SyoteTeksti(rivi, yksikko);
    if (!teksti) return false;
    ValitseLaatu(yksikko);
    kentta.AsetaTeksti(*teksti);
    kentta.KursoriLoppuun();
    return true;
}
