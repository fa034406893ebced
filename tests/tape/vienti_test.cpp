// SPDX-License-Identifier: GPL-3.0-or-later
// The export's format and file name from what the save dialog hands back.
#include "vienti.h"

#include <gtest/gtest.h>

namespace {

// One case: the dialog's path, whether the comma filter was chosen, the path expected afterwards,
// and the format expected back.
struct MuotoTapaus {
    const char* nimi;
    const char* polku;
    bool pilkkuSuodatin;
    const char* lopullinen;
    taulukko::Muoto muoto;
};

using taulukko::Muoto;

// A .csv or .tsv ending in any letter case wins over the filter. Any other ending is kept and the
// filter picks the format. A dot in a directory name is not an ending, so the suffix is still
// appended.
const MuotoTapaus MuotoTapaukset[] = {
    {"SuodatinAntaaSarkaimet", "/t/nauha", false, "/t/nauha.tsv", Muoto::Sarkain},
    {"SuodatinAntaaPilkut", "/t/nauha", true, "/t/nauha.csv", Muoto::Pilkku},
    {"PaateVoittaaSuodattimen", "/t/nauha.CSV", false, "/t/nauha.CSV", Muoto::Pilkku},
    {"SarkainPaateVoittaaSuodattimen", "/t/nauha.tsv", true, "/t/nauha.tsv", Muoto::Sarkain},
    {"MuuPaateJaaJaSuodatinPaattaa", "/t/nauha.txt", true, "/t/nauha.txt", Muoto::Pilkku},
    {"PisteKansiossaEiOlePaate", "/t/v1.2/nauha", true, "/t/v1.2/nauha.csv", Muoto::Pilkku},
};

class VientiMuotoTesti : public testing::TestWithParam<MuotoTapaus> {};

TEST_P(VientiMuotoTesti, MuotoJaNimi) {
    const MuotoTapaus& t = GetParam();
    QString polku = QString::fromUtf8(t.polku);
    // VientiMuoto may rewrite polku in place, so the next check reads the adjusted name after the
    // call.
    EXPECT_EQ(VientiMuoto(polku, t.pilkkuSuodatin ? PilkkuSuodatin() : SarkainSuodatin()), t.muoto);
    EXPECT_EQ(polku, QString::fromUtf8(t.lopullinen));
}

// Each instance is named after its case's nimi, so a failure names the path case.
INSTANTIATE_TEST_SUITE_P(Tapaukset, VientiMuotoTesti, testing::ValuesIn(MuotoTapaukset),
                         [](const auto& tieto) { return std::string(tieto.param.nimi); });

} // namespace
