// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping a tape of 100,000 rows between runs: writing its file, reading it
// back into an engine, and a window opening with it; and the engine's work
// for one operator key with keeping off and on (fixed iterations, so that
// callgrind's counts compare). Run on the offscreen platform.
#include "asetukset.h"
#include "asetusvarasto.h"
#include "laskuri.h"
#include "laskuriikkuna.h"
#include "lokaali.h"
#include "nauhatiedosto.h"
#include "numeroteksti.h"
#include "pidetytnauhat.h"
#include "pitkanauha.h"
#include "sovellus.h"
#include "syottokentta.h"
#include "tekstikentta.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr std::size_t Rivit = 100'000;

const PitkaNauha& Nauha() {
    static const PitkaNauha nauha(Rivit);
    return nauha;
}

void BM_SarjallistaNauha(benchmark::State& tila) {
    const auto& e = Nauha().laskuri.Tapahtumat();
    std::size_t koko = 0;
    for (auto _ : tila) {
        const std::string teksti = nauhatiedosto::Kirjoita(e);
        koko = teksti.size();
        benchmark::DoNotOptimize(teksti.data());
    }
    tila.counters["bytes"] = static_cast<double>(koko);
    tila.counters["entries"] = static_cast<double>(e.size());
}
BENCHMARK(BM_SarjallistaNauha)->Unit(benchmark::kMillisecond);

// What the keeper does once a second while the tape changes: the whole file,
// through QSaveFile.
void BM_KirjoitaNauha(benchmark::State& tila) {
    QTemporaryDir kansio;
    PidetytNauhat pidetyt(kansio.path());
    auto pitaja = pidetyt.Uusi(Nauha().laskuri.Tapahtumat());
    pitaja->Kaynnista();
    for (auto _ : tila) {
        pitaja->Muuttui();
        pitaja->Kirjoita();
    }
    tila.counters["file_bytes"] = static_cast<double>(QFileInfo(pitaja->Polku()).size());
    pitaja->Pysayta();
}
BENCHMARK(BM_KirjoitaNauha)->Unit(benchmark::kMillisecond);

// Reading the file, parsing it strictly and handing the entries to an engine,
// which indexes its rows.
void BM_PalautaNauha(benchmark::State& tila) {
    QTemporaryDir kansio;
    {
        PidetytNauhat pidetyt(kansio.path());
        auto pitaja = pidetyt.Uusi(Nauha().laskuri.Tapahtumat());
        pitaja->Kaynnista();
        pitaja->Muuttui();
    }
    for (auto _ : tila) {
        PidetytNauhat pidetyt(kansio.path());
        MuistiKentta kentta;
        Laskuri laskuri(kentta);
        auto otettu = pidetyt.Ota(laskuri.Tapahtumat());
        laskuri.OtaPidetyt(std::move(otettu.tapahtumat));
        if (laskuri.Rivit().Koko() != Rivit) tila.SkipWithError("the tape did not come back");
    }
}
BENCHMARK(BM_PalautaNauha)->Unit(benchmark::kMillisecond);

// The first window opening, with no tape kept (0) and with the 100,000-row
// tape to restore (1): the window as the user meets it.
void BM_IkkunaAvautuu(benchmark::State& tila) {
    QTemporaryDir kansio;
    const QString tapes = kansio.filePath("tapes");
    if (tila.range(0) == 1) {
        PidetytNauhat pidetyt(tapes);
        auto pitaja = pidetyt.Uusi(Nauha().laskuri.Tapahtumat());
        pitaja->Kaynnista();
        pitaja->Muuttui();
    }
    AsetusVarasto(kansio.filePath("p.conf")).KirjoitaTotuus("NauhatPidetaan", true);
    AsetusVarasto(kansio.filePath("p.conf")).KirjoitaTotuus("LeveaIkkuna", true);
    for (auto _ : tila) {
        App app(std::make_unique<AsetusVarasto>(kansio.filePath("p.conf")), tapes);
        // A restored tape is no change: nothing is written back when the App goes.
        app.Avaa()->repaint();
    }
}
BENCHMARK(BM_IkkunaAvautuu)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Typing "7+" over and over into a window, keeping off (0) or on (1). The
// iterations are fixed, so that a run under callgrind counts the same keys.
void BM_OperaattoriNappain(benchmark::State& tila) {
    QTemporaryDir kansio;
    if (tila.range(0) == 1)
        AsetusVarasto(kansio.filePath("p.conf")).KirjoitaTotuus("NauhatPidetaan", true);
    App app(std::make_unique<AsetusVarasto>(kansio.filePath("p.conf")), kansio.filePath("tapes"));
    LaskuriIkkuna* w = app.Avaa();
    w->TextField1->setFocus();
    for (auto _ : tila) {
        QTest::keyClick(w->TextField1, '7');
        QTest::keyClick(w->TextField1, '+');
    }
}
BENCHMARK(BM_OperaattoriNappain)->Arg(0)->Arg(1)->Iterations(2000)->Unit(benchmark::kMicrosecond);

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
