// SPDX-License-Identifier: GPL-3.0-or-later
// What the copy commands take from a tape cell, by command, unit and separator.
#include "kopiointi.h"
#include "nauhatesti.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

// One copy case: the decimal separator in force, the cell text, the unit, whether the context menu
// is used, and the expected text.
struct KopioTapaus {
    const char* nimi;
    char erotin;
    const char* solu;
    int yksikko;
    bool kontekstivalikko;
    const char* odotettu;
    // ctest lists each case by its name rather than its bytes.
    friend void PrintTo(const KopioTapaus& t, std::ostream* os) { *os << t.nimi; }
};

class KopioTekstiTesti : public ::testing::TestWithParam<KopioTapaus> {};

TEST_P(KopioTekstiTesti, ValueTextByCommandAndUnit) {
    const KopioTapaus& t = GetParam();
    // The case's separator is put in place before NauhanArvoTeksti runs.
    nauhatesti::Erotin erotin(t.erotin);
    EXPECT_EQ(
        NauhanArvoTeksti(QString::fromUtf8(t.solu), t.yksikko, t.kontekstivalikko).toStdString(),
        t.odotettu);
}

// "1.2346" rounds to "1.235" under both commands. Values below one drop the zero, as in ".5". With
// the comma separator, "1.5" yields "1". For pica and fraction cells the context menu copies the
// cell unchanged, while the other command keeps only the leading whole number, or nothing.
const KopioTapaus KopioTapaukset[] = {
    {"InchRoundsToThreeDecimals", '.', "1.2346", 0, true, "1.235"},
    {"InchCopySpecialSame", '.', "1.2346", 0, false, "1.235"},
    {"PointWholeHasNoSeparator", '.', "72", 2, true, "72"},
    {"CentimetreKeepsItsDecimal", '.', "2.5", 1, false, "2.5"},
    {"BelowOneHasNoLeadingZero", '.', "0.5", 2, true, ".5"},
    {"InchCellBelowOne", '.', ".0694", 0, false, ".069"},
    {"Negative", '.', "-2.5", 2, false, "-2.5"},
    {"CommaRounds", ',', "1,2346", 0, true, "1,235"},
    {"CommaBelowOne", ',', "0,5", 2, false, ",5"},
    {"CommaIgnoresDot", ',', "1.5", 2, false, "1"},
    {"PicaContextMenuUnchanged", '.', "3p6", 3, true, "3p6"},
    {"PicaCopySpecialLeadingNumber", '.', "3p6", 3, false, "3"},
    {"FractionContextMenuUnchanged", '.', "1\"1/2", 4, true, "1\"1/2"},
    {"FractionCopySpecialWholeInches", '.', "1\"1/2", 4, false, "1"},
    {"FractionCopySpecialNoWholeInches", '.', "\"1/2", 4, false, ""},
    {"FactorOnFractionTapeCopySpecial", '.', "1.5", 4, false, "1.5"},
    {"BlankRow", '.', "", 0, true, ""},
    {"BlankRowPica", '.', "", 3, false, ""},
};

// Cases are named by nauhatesti's namer rather than by an inline lambda.
INSTANTIATE_TEST_SUITE_P(Taulukko, KopioTekstiTesti, ::testing::ValuesIn(KopioTapaukset),
                         nauhatesti::TapauksenNimi());

// The command, two spaces, then the value in quotes; an empty value still gets its quotes.
TEST(KopioOtsikko, CopyTwoSpacesAndQuotedValue) {
    EXPECT_EQ(KopioiOtsikko("Copy", "1.375"), QStringLiteral("Copy  \"1.375\""));
    EXPECT_EQ(KopioiOtsikko("Kopioi", ""), QStringLiteral("Kopioi  \"\""));
}

} // namespace
