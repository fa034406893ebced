// SPDX-License-Identifier: GPL-3.0-or-later
// Base64 in lines of 76: every payload survives the round trip, and text that
// is not Base64 is refused rather than half decoded.
#include "base64.h"

#include <QList>

#include <gtest/gtest.h>

#include <ostream>

namespace {

// Deterministic bytes that include high values: byte i is (i*37+11) mod 256, so i = 0, 1, 2 give
// 11, 48, 85.
QByteArray Tavut(int n) {
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b += static_cast<char>((i * 37 + 11) & 0xFF);
    return b;
}

struct Kuorma {
    const char* nimi;
    QByteArray data;
};
void PrintTo(const Kuorma& p, std::ostream* os) {
    *os << p.nimi;
}

class Base64KierrosTesti : public testing::TestWithParam<Kuorma> {};

// 57 bytes encode to exactly 76 characters, one full line. 58 bytes need 80, so a full line plus a
// 4-character last line. Empty input splits into a single empty line, whose size 0 passes the
// last-line check.
TEST_P(Base64KierrosTesti, LinesOf76AndBackAgain) {
    const QByteArray& data = GetParam().data;
    const QByteArray koodattu = Base64Rivit(data);
    const QList<QByteArray> rivit = koodattu.split('\n');
    for (qsizetype i = 0; i < rivit.size(); ++i) {
        if (i + 1 < rivit.size())
            EXPECT_EQ(rivit[i].size(), 76) << "line " << i;
        else
            EXPECT_LE(rivit[i].size(), 76);
        EXPECT_FALSE(rivit[i].contains(' ') || rivit[i].contains('\r'));
    }
    // No newline follows the last line, which is why split leaves no empty tail to check.
    EXPECT_FALSE(koodattu.endsWith('\n'));

    const auto purettu = Base64Pura(QString::fromLatin1(koodattu));
    ASSERT_TRUE(purettu.has_value());
    EXPECT_EQ(*purettu, data);
    // Line ends written by other tools are accepted too.
    QByteArray crlf = koodattu;
    // Every line break becomes CR LF, and decoding must still give back the original bytes.
    crlf.replace("\n", "\r\n");
    EXPECT_EQ(Base64Pura(QString::fromLatin1(crlf)), data);
}

const Kuorma Kuormat[] = {
    {"Empty", QByteArray()},
    {"OneByte", QByteArray("A")},
    {"ExactlyOneLine", Tavut(57)},
    {"OneCharacterPastALine", Tavut(58)},
    {"ManyLinesOfBinary", Tavut(300)},
    {"PageSetupText", QByteArray("PaperSize=A4\nOrientation=0\nMargins=10;10;10;10\n")},
};
INSTANTIATE_TEST_SUITE_P(Base64, Base64KierrosTesti, testing::ValuesIn(Kuormat),
                         [](const auto& i) { return std::string(i.param.nimi); });

struct Virheellinen {
    const char* nimi;
    const char* teksti;
};
void PrintTo(const Virheellinen& p, std::ostream* os) {
    *os << p.nimi;
}

class Base64VirheTesti : public testing::TestWithParam<Virheellinen> {};

TEST_P(Base64VirheTesti, IsRefused) {
    EXPECT_FALSE(Base64Pura(QString::fromUtf8(GetParam().teksti)).has_value());
}

// Each must fail as a whole: a stray symbol, '=' before the end, a third '=', a length one past a
// multiple of four, a non-ASCII letter, and prose.
const Virheellinen Virheelliset[] = {
    {"ForeignCharacter", "Zm9v$YmFy"},
    {"PaddingInTheMiddle", "Zm=9vYmFy"},
    {"TooMuchPadding", "Zm9vYg==="},
    {"DanglingCharacter", "Zm9vY"},
    {"NonAscii", "Zm9vä"},
    {"PlainText", "not base64 at all!"},
};
// Instances take each case's nimi, so a failure names the input that was wrongly accepted.
INSTANTIATE_TEST_SUITE_P(Base64, Base64VirheTesti, testing::ValuesIn(Virheelliset),
                         [](const auto& i) { return std::string(i.param.nimi); });

} // namespace
