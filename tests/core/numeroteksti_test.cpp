// SPDX-License-Identifier: GPL-3.0-or-later
// Number text: pattern formatting, locale text, locale and dot reading, the
// trailing separator and the four-decimal rounding, under "." and ",".
#include "muunnokset.h"
#include "numeroteksti.h"
#include "testiapu.h"

#include <cmath>
#include <limits>

namespace {

using testiapu::operator<<;

using testiapu::ErotinTesti;
// Table-driven suites pair an input with the exact expected text or number, and ErotinTesti runs
// each table once per separator. Kuvio is checked against its patterns, LokaaliTeksti against 15
// significant digits with an exponent from 1e15 up, and LokaaliLuku and PisteLuku against the same
// texts. Single tests cover cases a table cannot hold: a fixed separator through
// testiapu::ErotinKiinni for the object's lifetime, overflow while reading, saturating truncation
// and the sign of a rounded zero. The four-decimal rounders pyoristacentit and pyoristaPisteet
// share one table and must agree on every row.
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// In a pattern, the digits after the separator set the number of decimals. "#" drops a leading
// zero and trailing zeros, while "0" writes them, and the separator is written even when nothing
// follows it.
struct KuvioRivi {
    const char* nimi;
    double arvo;
    const char* kuvio;
    const char* teksti; // "." stands for the locale separator
};

// Worked examples: 123.4567 with three decimals gives 123.457, and 0.0352778 with four gives
// .0353. A minus sign is written for -1.5 without a "-" in the pattern, but a value that rounds to
// zero gets none.
const KuvioRivi Kuviot[] = {
    {"Murtoluku", 1.375, "#.###", "1.375"},
    {"KokonainenJattaaErottimen", 2, "#.###", "2."},
    {"EiEtunollaa", 0.5, "#.###", ".5"},
    {"NollaOnPelkkaErotin", 0, "#.###", "."},
    {"PyoristysKolmeen", 123.4567, "#.###", "123.457"},
    {"NeljaDesimaalia", 0.0352778, "#.####", ".0353"},
    {"LoppunollatPois", 2.5, "#.####", "2.5"},
    {"MiinuskuvioPyoristaaKokonaiseksi", 12.00004, "-#.####", "12."},
    {"NegatiivinenAlleYhden", -0.5, "-#.####", "-.5"},
    {"NegatiivinenIlmanMiinuskuviota", -1.5, "#.###", "-1.5"},
    {"YksiDesimaali", 1.2, "#.#", "1.2"},
    {"NollaKuvio", 1.1, "0.0", "1.1"},
    {"NollaKuvioKirjoittaaEtunollan", 0.5, "0.0", "0.5"},
    {"NollaKuvioKirjoittaaLoppunollan", 1, "0.0", "1.0"},
    // The exact binary value decides, not the decimal that was typed.
    {"TarkkaArvoAlle_1_0005", 1.0005, "#.###", "1."},
    {"TarkkaArvoAlle_1_2345", 1.2345, "#.###", "1.234"},
    {"TarkkaArvoAlle_0_00035", 0.00035, "#.####", ".0003"},
    {"TarkkaArvoAlle_5_00005", 5.00005, "-#.####", "5."},
    {"TarkkaArvoYli_2_0005", 2.0005, "#.###", "2.001"},
    {"NollaanPyoristyvaIlmanMiinusta", -0.00001, "-#.####", "."},
    {"NegatiivinenNolla", -0.0, "#.###", "."},
    {"Aareton", Inf, "#.####", "∞"},
    {"MiinusAareton", -Inf, "#.###", "-∞"},
    {"EiLuku", NaN, "-#.####", "NaN"},
    {"SuuriKaikkiNumerot", 1e300, "#.###",
     "10000000000000000525047602552044202487044685811081591549158541155118024579889081957863713750"
     "80447864043704443832883878176942523235360430575644792184786706982848387200926575803737830233"
     "79478809005936895323497079994508111903896764088007465274278014249457925878882005684283811566"
     "9472196386865459400540160."},
};

using KuvioTesti = ErotinTesti<KuvioRivi>;
TEST_P(KuvioTesti, Muotoilee) {
    EXPECT_EQ(numeroteksti::Kuvio(R().arvo, R().kuvio), L(R().teksti));
}
ERO_TAULUKKO(KuvioTesti, Kuviot);

struct LokaaliRivi {
    const char* nimi;
    double arvo;
    const char* teksti;
};

// Worked examples: 2/3 rounds to 0.666666666666667 at 15 digits, and 0.1 + 0.2 becomes 0.3 because
// the binary tail falls beyond those digits. 999999999999999 is written plainly but 1e15 becomes
// "1e+15", while 1e-7 is written in full.
const LokaaliRivi Lokaalit[] = {
    {"Kokonainen", 6, "6"},
    {"Desimaali", 6.5, "6.5"},
    {"Etunolla", 0.5, "0.5"},
    {"Negatiivinen", -2.54, "-2.54"},
    {"ViisitoistaMerkitsevaa", 38.099999999999994, "38.1"},
    {"Kolmasosa", 1.0 / 3, "0.333333333333333"},
    {"KaksiKolmasosaaPyoristyy", 2.0 / 3, "0.666666666666667"},
    {"SummanHanta", 0.1 + 0.2, "0.3"},
    {"LyhinKuusitoistaNumeroa", 0.1 + 0.7, "0.8"},
    {"TuumaPisteina", 72.0000000015874, "72.0000000015874"},
    {"PieniIlmanEksponenttia", 0.00001, "0.00001"},
    {"HyvinPieni", 1e-7, "0.0000001"},
    {"SuurinIlmanEksponenttia", 999999999999999, "999999999999999"},
    {"Tasan_1e15", 1e15, "1e+15"},
    {"Negatiivinen_1e15", -1e15, "-1e+15"},
    {"EksponenttiJaErotin", 1.5e20, "1.5e+20"},
    {"EksponenttiPyoristaa", 123456789012345678.0, "1.23456789012346e+17"},
    {"NegatiivinenNolla", -0.0, "0"},
    {"Aareton", Inf, "∞"},
    {"MiinusAareton", -Inf, "-∞"},
    {"EiLuku", NaN, "NaN"},
};

using LokaaliTekstiTesti = ErotinTesti<LokaaliRivi>;
TEST_P(LokaaliTekstiTesti, Kirjoittaa) {
    EXPECT_EQ(numeroteksti::LokaaliTeksti(R().arvo), L(R().teksti));
}
ERO_TAULUKKO(LokaaliTekstiTesti, Lokaalit);

// A subnormal value carries fewer digits than 15, so its shortest text is not
// its 15-digit rounding.
TEST(LokaaliTeksti, AlinormaaliViiteentoistaNumeroon) {
    // The expected text is built as "0." followed by 323 zeros and then 15 digits.
    EXPECT_EQ(numeroteksti::LokaaliTeksti(5e-324),
              "0." + std::string(323, '0') + "494065645841247");
}

// The integer overloads write neither a separator nor any grouping, even while "," is set.
TEST(KokonaislukuTeksti, NumerotIlmanErotinta) {
    testiapu::ErotinKiinni pilkku(",");
    EXPECT_EQ(numeroteksti::LokaaliTeksti(std::int64_t{-1234567}), "-1234567");
    EXPECT_EQ(numeroteksti::PisteTeksti(std::int64_t{128}), "128");
}

// One table serves both readers, and reading stops at the first character that does not fit.
// Worked examples: "3p" gives 3, "1e5" gives 1, "1 000" gives 1 and "12.5.3" gives 12.5, while a
// leading space, letters or a lone sign give 0.
struct LukuRivi {
    const char* nimi;
    const char* teksti; // "." stands for the separator of the reading
    double arvo;
};

const LukuRivi Luvut[] = {
    {"Desimaali", "1.375", 1.375},
    {"LoppuOhitetaan", "3p", 3},
    {"Tyhja", "", 0},
    {"PelkkaErotin", ".", 0},
    {"EiEtunollaa", ".5", 0.5},
    {"LoppuErotin", "2.", 2},
    {"Negatiivinen", "-2.54", -2.54},
    {"NegatiivinenEiEtunollaa", "-.5", -0.5},
    {"Plusmerkki", "+7", 7},
    {"PelkkaMiinus", "-", 0},
    {"EiEtuvalilyontia", " 5", 0},
    {"EiEksponenttia", "1e5", 1},
    {"EiRyhmittelya", "1 000", 1},
    {"ToinenErotinLopettaa", "12.5.3", 12.5},
    {"Kirjaimet", "abc", 0},
    {"PitkaDesimaaliosa", "0.1000000000000000055511151231257827", 0.1},
};

using LukeminenTesti = ErotinTesti<LukuRivi>;
TEST_P(LukeminenTesti, LokaaliLukuKayttaaLokaalinErotinta) {
    EXPECT_EQ(numeroteksti::LokaaliLuku(L(R().teksti)), R().arvo);
}
// The text goes in as written, so its "." is read as the separator whichever separator the run has
// set.
TEST_P(LukeminenTesti, PisteLukuKayttaaAinaPistetta) {
    EXPECT_EQ(numeroteksti::PisteLuku(R().teksti), R().arvo);
}
ERO_TAULUKKO(LukeminenTesti, Luvut);

// A 401-digit integer overflows to plus or minus infinity rather than failing, and a fraction with
// 400 leading zeros comes back as 0.
TEST(Lukeminen, LiianSuuriOnAareton) {
    const std::string suuri = "1" + std::string(400, '0');
    EXPECT_EQ(numeroteksti::PisteLuku(suuri), Inf);
    EXPECT_EQ(numeroteksti::PisteLuku("-" + suuri), -Inf);
    EXPECT_EQ(numeroteksti::PisteLuku("0." + std::string(400, '0') + "1"), 0);
}

// With "," set, LokaaliLuku stops at "." and PisteLuku stops at ",". The last check shows that
// reading leaves the set separator unchanged.
TEST(Lukeminen, VaaraErotinLopettaaLuvun) {
    testiapu::ErotinKiinni pilkku(",");
    EXPECT_EQ(numeroteksti::LokaaliLuku("1,375"), 1.375);
    EXPECT_EQ(numeroteksti::LokaaliLuku("1.375"), 1);
    EXPECT_EQ(numeroteksti::PisteLuku("1,375"), 1);
    EXPECT_EQ(Muunnokseet::palautaSeparaattori(), ",");
}

// 2.5 goes to 3 and -2.5 to -3, and 74.624 to 75 shows that non-halves round to the nearest
// integer.
TEST(Pyoristys, PuolikkaatPoisNollasta) {
    EXPECT_EQ(numeroteksti::PyoristaPuolikasPois(2.5), 3);
    EXPECT_EQ(numeroteksti::PyoristaPuolikasPois(-2.5), -3);
    EXPECT_EQ(numeroteksti::PyoristaPuolikasPois(74.624), 75);
}

// Worked examples: -7.9 truncates toward zero to -7, out-of-range values clamp to the int64
// limits, and NaN gives 0.
TEST(Katkaisu, KyllastyyEikaYlivuoda) {
    EXPECT_EQ(numeroteksti::KatkaiseKokonaisluvuksi(-7.9), -7);
    EXPECT_EQ(numeroteksti::KatkaiseKokonaisluvuksi(1e300),
              std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(numeroteksti::KatkaiseKokonaisluvuksi(-Inf),
              std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(numeroteksti::KatkaiseKokonaisluvuksi(NaN), 0);
}

struct LoppupilkkuRivi {
    const char* nimi;
    const char* teksti;
    const char* tulos;
};

// Only one trailing separator is removed, so "12.." becomes "12.", while a lone separator becomes
// empty and texts without a trailing separator come back unchanged.
const LoppupilkkuRivi Loppupilkut[] = {
    {"Poistetaan", "12.", "12"}, {"EiErotintaLopussa", "12.5", "12.5"},
    {"PelkkaErotin", ".", ""},   {"VainYksi", "12..", "12."},
    {"Tyhja", "", ""},           {"Aareton", "∞", "∞"},
};

using LoppupilkkuPoisTesti = ErotinTesti<LoppupilkkuRivi>;
TEST_P(LoppupilkkuPoisTesti, PoistaaYhdenErottimen) {
    EXPECT_EQ(Muunnokseet::LoppupilkkuPois(L(R().teksti)), L(R().tulos));
}
ERO_TAULUKKO(LoppupilkkuPoisTesti, Loppupilkut);

// Kuvio writes zero as a lone separator with "#.####", so zero becomes empty text under either
// separator. Each loop pass sets its own separator and releases it at the end of the pass.
TEST(LoppupilkkuPois, NollaDesimaalituumanaOnTyhja) {
    for (const char* erotin : {".", ","}) {
        testiapu::ErotinKiinni kiinni(erotin);
        EXPECT_EQ(Muunnokseet::LoppupilkkuPois(numeroteksti::Kuvio(0, "#.####")), "");
    }
}

struct PyoristysRivi {
    const char* nimi;
    double arvo;
    double tulos;
};

// Worked examples: 2.54000001 gives 2.54, 0.00004 gives 0, 38.099999999999994 gives 38.1, and
// 1e300 and the infinities pass through.
const PyoristysRivi Pyoristykset[] = {
    {"YlimaarainenPois", 2.54000001, 2.54},
    {"PieniNollaksi", 0.00004, 0},
    {"NegatiivinenSailyy", -7.620004, -7.62},
    {"PyoristyyYlos", 38.099999999999994, 38.1},
    {"Suuri", 1e300, 1e300},
    {"Aareton", Inf, Inf},
    {"MiinusAareton", -Inf, -Inf},
};

using PyoristacentitTesti = ErotinTesti<PyoristysRivi>;
TEST_P(PyoristacentitTesti, NeljaanDesimaaliin) {
    EXPECT_EQ(Muunnokseet::pyoristacentit(R().arvo), R().tulos);
    EXPECT_EQ(Muunnokseet::pyoristaPisteet(R().arvo), R().tulos);
}
ERO_TAULUKKO(PyoristacentitTesti, Pyoristykset);

// A negative value that rounds to zero comes back as +0 and NaN stays NaN, while pyoristaTuumat
// keeps all nine decimals of its input.
TEST(Pyoristacentit, NegatiivinenNollaJaEiLuku) {
    EXPECT_FALSE(std::signbit(Muunnokseet::pyoristacentit(-0.00004)));
    EXPECT_FALSE(std::signbit(Muunnokseet::pyoristaPisteet(-0.0)));
    EXPECT_TRUE(std::isnan(Muunnokseet::pyoristacentit(NaN)));
    EXPECT_EQ(Muunnokseet::pyoristaTuumat(0.123456789), 0.123456789);
}

} // namespace
