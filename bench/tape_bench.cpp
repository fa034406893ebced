// SPDX-License-Identifier: GPL-3.0-or-later
// Tape benchmarks: saving, exporting and printing a 100,000-row tape, and the cost of one
// operator key up to a repainted tape at 10^3, 10^4 and 10^5 rows. Run on the
// offscreen platform (QT_QPA_PLATFORM=offscreen).
#include "laskuri.h"
#include "listaluokka.h"
#include "nauhamalli.h"
#include "pitkanauha.h"
#include "syottokentta.h"
#include "tallennus.h"
#include "tulostus.h"
#include "vienti.h"

#include <QApplication>
#include <QFileInfo>
#include <QPageSize>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

// Five unit labels in the order 0 to 4 that YksikkoSanasta gives the units (in, mm, pt, pica,
// frac); passed as they are to TulostaPdf.
const std::array<QString, 5> Nimikkeet{"Decimal Inch", "mm", "Pt", "Pica", "Fractional Inch"};

// The 100,000-row tape is built once, outside the timed loop, so each iteration only writes the
// same tape to the same file again.
void BM_TallennaNauha(benchmark::State& tila) {
    PitkaNauha nauha(100000);
    QTemporaryDir kansio;
    const QString polku = kansio.filePath("nauha.txt");
    NauhaDialogit dialogit;
    // Both hooks capture by reference; `polku` and `tila` outlive every call made through
    // `dialogit`.
    dialogit.tallennusPolku = [&](QWidget*, const QString&, const QString&) { return polku; };
    dialogit.virhe = [&](QWidget*, const QString&, const QString& viesti) {
        tila.SkipWithError(viesti.toStdString().c_str());
    };
    // DoNotOptimize keeps the returned result alive, so the save call cannot be dropped as unused.
    for (auto _ : tila)
        benchmark::DoNotOptimize(
            TallennaNauhaTiedostoon(nullptr, nauha.laskuri, 2, "Pt", dialogit));
    tila.counters["rows"] = static_cast<double>(nauha.laskuri.Rivit().Koko());
    // Read after the loop, this is the size of the file the last iteration wrote; QFileInfo
    // reports 0 when no file was written.
    tila.counters["file_bytes"] = static_cast<double>(QFileInfo(polku).size());
}
BENCHMARK(BM_TallennaNauha)->Unit(benchmark::kMillisecond);

// Every unit side by side, tab-separated (0) or comma-separated (1).
void BM_VieNauha(benchmark::State& tila) {
    PitkaNauha nauha(100000);
    QTemporaryDir kansio;
    // The argument comes from the Arg(0) and Arg(1) registrations; here it only picks the file
    // name's extension.
    const bool pilkku = tila.range(0) == 1;
    const QString polku = kansio.filePath(pilkku ? "nauha.csv" : "nauha.tsv");
    NauhaDialogit dialogit;
    dialogit.vientiPolku = [&](QWidget*, const QString&, const QString&, QString&) {
        return polku;
    };
    dialogit.virhe = [&](QWidget*, const QString&, const QString& viesti) {
        tila.SkipWithError(viesti.toStdString().c_str());
    };
    for (auto _ : tila)
        benchmark::DoNotOptimize(
            VieNauhaTiedostoon(nullptr, nauha.laskuri, taulukko::KaikkiSarakkeet, dialogit));
    tila.counters["rows"] = static_cast<double>(nauha.laskuri.Rivit().Koko());
    tila.counters["file_bytes"] = static_cast<double>(QFileInfo(polku).size());
}
BENCHMARK(BM_VieNauha)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_TulostaPdf(benchmark::State& tila) {
    PitkaNauha nauha(100000);
    QTemporaryDir kansio;
    const QString polku = kansio.filePath("nauha.pdf");
    // A4 portrait page with 10 mm margins on every side, built once outside the loop.
    const QPageLayout asettelu(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                               QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    for (auto _ : tila) {
        // A failed print does not stop the program; it marks this benchmark as skipped with the
        // message.
        if (!TulostaPdf(polku, nauha.laskuri, {}, Nimikkeet, asettelu, 300))
            tila.SkipWithError("no PDF");
    }
    tila.counters["rows"] = static_cast<double>(nauha.laskuri.Rivit().Koko());
    tila.counters["pdf_bytes"] = static_cast<double>(QFileInfo(polku).size());
}
// Fixed at two iterations instead of letting the library choose the count.
BENCHMARK(BM_TulostaPdf)->Unit(benchmark::kMillisecond)->Iterations(2);

// One operator key: the entry and the row appended, the model told, the view
// rebuilt (scrolled to its end) and painted at once.
void BM_NappainNauhalle(benchmark::State& tila) {
    PitkaNauha nauha(static_cast<std::size_t>(tila.range(0)));
    // The view is sized and shown so that repaint() below has real rows to paint on the offscreen
    // platform.
    NauhaMalli malli(nauha.laskuri, 2);
    ListaLuokka lista(2, nullptr);
    lista.AsetaMalli(&malli);
    lista.resize(200, 500);
    lista.show();
    // Runs whenever the tape changes: the model refreshes first, then the view rebuilds.
    nauha.laskuri.NauhatMuuttuivat = [&] {
        malli.Paivita();
        lista.Uudelleenrakennettu();
    };
    // Lets the show and first layout happen now, so the first timed iteration does not pay for
    // them.
    QApplication::processEvents();

    std::vector<double> ajat;
    for (auto _ : tila) {
        const auto alku = std::chrono::steady_clock::now();
        // Each iteration types one more entry and operator, so the tape grows a little with every
        // iteration.
        nauha.kentta.AsetaTeksti("12.5+");
        // repaint() paints at once, unlike update(), so painting falls inside the measured span.
        lista.viewport()->repaint();
        const std::chrono::duration<double> kesto = std::chrono::steady_clock::now() - alku;
        // With UseManualTime, this span replaces the library's own timing of the loop body.
        tila.SetIterationTime(kesto.count());
        ajat.push_back(kesto.count());
    }
    // nth_element only places the middle element; with 100 samples, index 50 is the upper median.
    std::nth_element(ajat.begin(), ajat.begin() + static_cast<std::ptrdiff_t>(ajat.size() / 2),
                     ajat.end());
    tila.counters["median_us"] = ajat[ajat.size() / 2] * 1e6;
    // Counted after the loop, so it includes the rows the iterations added.
    tila.counters["rows"] = static_cast<double>(nauha.laskuri.Rivit().Koko());
}
// Few iterations, so that the tape grows by a small fraction of its length.
BENCHMARK(BM_NappainNauhalle)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Iterations(100)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    // QApplication takes its own options out of argc and argv first; the benchmark library parses
    // what remains, and any argument left over ends the run with status 1.
    QApplication sovellus(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
