#include "numeroteksti.h"

#include <gtest/gtest.h>

TEST(Placeholder, Builds) { EXPECT_EQ(numeroteksti::Kuvio(1.375, "#.###"), "1.375"); }
