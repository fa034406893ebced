// SPDX-License-Identifier: GPL-3.0-or-later
// One key in a real calculator window on the offscreen platform: from the key
// event to all five display panels repainted.
#include "asetusvarasto.h"
#include "laskuriikkuna.h"
#include "lokaali.h"
#include "nayttokangas.h"
#include "numeroteksti.h"
#include "sovellus.h"
#include "tekstikentta.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

namespace {

void Maalaa(LaskuriIkkuna* w) {
    for (auto* k : w->Kangas)
        k->repaint();
}

void BM_NumeroNappain(benchmark::State& tila) {
    QTemporaryDir kansio;
    App app(std::make_unique<AsetusVarasto>(kansio.filePath("p.conf")));
    LaskuriIkkuna* w = app.Avaa();
    w->TextField1->setFocus();
    int n = 0;
    for (auto _ : tila) {
        // Digits, with an operator now and then so the text stays short.
        QTest::keyClick(w->TextField1, ++n % 8 == 0 ? '+' : '7');
        Maalaa(w);
    }
}
BENCHMARK(BM_NumeroNappain)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

void BM_YhtakuinNappain(benchmark::State& tila) {
    QTemporaryDir kansio;
    App app(std::make_unique<AsetusVarasto>(kansio.filePath("p.conf")));
    LaskuriIkkuna* w = app.Avaa();
    w->TextField1->setFocus();
    for (auto _ : tila) {
        tila.PauseTiming();
        QTest::keyClicks(w->TextField1, "12.5+3*2");
        tila.ResumeTiming();
        QTest::keyClick(w->TextField1, '=');
        Maalaa(w);
    }
}
BENCHMARK(BM_YhtakuinNappain)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication sovellus(argc, argv);
    numeroteksti::AsetaErotinLahde(&LokaalinErotin);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
