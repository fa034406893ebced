// SPDX-License-Identifier: GPL-3.0-or-later
// The locale's decimal separator is asked afresh each time, so a locale change
// reaches core at once.
#include "lokaali.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

class LokaaliTesti : public testing::Test {
protected:
    void TearDown() override { QLocale::setDefault(alkuperainen); }
    QLocale alkuperainen;
};

TEST_F(LokaaliTesti, SeparatorFollowsTheCurrentLocale) {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(LokaalinErotin(), ".");
    QLocale::setDefault(QLocale(QLocale::Finnish, QLocale::Finland));
    EXPECT_EQ(LokaalinErotin(), ",");
}

} // namespace
