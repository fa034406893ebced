// SPDX-License-Identifier: GPL-3.0-or-later
// One key typed into a calculator whose history already holds 10^3, 10^4 or
// 10^5 entries, through the same input rules and engine as the window, with a
// tape view that writes out every row appended. Also the heap an entry takes,
// and 10^6 digit keys typed into one operand, where the length limit of the
// pending text is what keeps a key cheap.
#include "laskuri.h"
#include "syotto.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <memory>
#include <string_view>

namespace {

// Nine keys: two values, a factor, two operators and "=", so seven entries.
constexpr std::string_view Lasku = "12.5+3*2=";

struct Ikkuna {
    MuistiKentta kentta;
    Laskuri laskuri{kentta};
    NappaimistoTila nappaimisto;
    Syottosaannot saannot{laskuri, nappaimisto};
    std::size_t naytetyt = 0;
    std::size_t merkkeja = 0;

    Ikkuna() {
        // A view at the end of the tape shows each new row, so its texts are made.
        laskuri.NauhatMuuttuivat = [this] {
            const NauhaRivit& rivit = laskuri.Rivit();
            for (; naytetyt < rivit.Koko(); ++naytetyt) {
                merkkeja += rivit.OperaattoriTeksti(naytetyt).size();
                for (int u = 0; u < 5; ++u)
                    merkkeja += laskuri.ArvoTeksti(naytetyt, u).size();
            }
        };
    }

    void Kirjoita(std::string_view nappaimet) {
        for (char c : nappaimet) {
            const Nappain n{std::string(1, c), static_cast<unsigned char>(c)};
            if (!saannot.TextField1_KeyDown(n))
                kentta.AsetaTeksti(KenttaSoveltaa(kentta.Teksti(), n));
        }
    }
};

std::unique_ptr<Ikkuna> Historia(std::size_t tapahtumia) {
    auto ikkuna = std::make_unique<Ikkuna>();
    while (ikkuna->laskuri.Tapahtumat().size() < tapahtumia)
        ikkuna->Kirjoita(Lasku);
    return ikkuna;
}

void BM_Nappain(benchmark::State& state) {
    const auto koko = static_cast<std::size_t>(state.range(0));

    const auto ennen = mallinfo2().uordblks;
    auto ikkuna = Historia(koko);
    const auto jalkeen = mallinfo2().uordblks;
    const auto tapahtumia = static_cast<double>(ikkuna->laskuri.Tapahtumat().size());
    state.counters["heap_B_per_entry"] = static_cast<double>(jalkeen - ennen) / tapahtumia;
    state.counters["sizeof_entry"] = sizeof(TapahtumaLuokka);

    // The history grows as calculations are typed; it is built again, untimed,
    // once it has grown by a quarter, so each figure belongs to its size.
    const std::size_t raja = koko + std::max<std::size_t>(koko / 4, 100);
    std::int64_t nappaimia = 0;
    for (auto _ : state) {
        if (ikkuna->laskuri.Tapahtumat().size() >= raja) {
            state.PauseTiming();
            ikkuna = Historia(koko);
            state.ResumeTiming();
        }
        ikkuna->Kirjoita(Lasku);
        nappaimia += static_cast<std::int64_t>(Lasku.size());
    }
    benchmark::DoNotOptimize(ikkuna->merkkeja);
    state.SetItemsProcessed(nappaimia);
    state.counters["time_per_key"] = benchmark::Counter(
        static_cast<double>(nappaimia), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_Nappain)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

// 10^6 digit keys in one operand, in the unit given (0 decimal inch, 3 pica,
// where every panel reads the notation text), then "=". The keys past the
// limit are refused, each with a beep.
void BM_PitkaOperandi(benchmark::State& state) {
    constexpr std::int64_t Nappaimia = 1'000'000;
    std::int64_t piippauksia = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto ikkuna = std::make_unique<Ikkuna>();
        ikkuna->laskuri.ValitseLaatu(state.range(0));
        ikkuna->saannot.Piippaa = [&piippauksia] { ++piippauksia; };
        state.ResumeTiming();
        for (std::int64_t i = 0; i < Nappaimia; ++i)
            ikkuna->Kirjoita("7");
        ikkuna->Kirjoita("=");
        benchmark::DoNotOptimize(ikkuna->merkkeja);
    }
    state.SetItemsProcessed(state.iterations() * Nappaimia);
    state.counters["beeps_per_run"] =
        static_cast<double>(piippauksia) / static_cast<double>(state.iterations());
    state.counters["time_per_key"] =
        benchmark::Counter(static_cast<double>(state.iterations() * Nappaimia),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_PitkaOperandi)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
