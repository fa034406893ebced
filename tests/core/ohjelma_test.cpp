// The real pintorel executable in batch mode: what it prints, what it reads
// from standard input, and how it fails.
#include "versio.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace {

// QProcess wants an application object; the listing run of the tests does not.
class QtYmparisto : public testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char nimi[] = "test_pintorel_ohjelma";
        static char* argv[] = {nimi, nullptr};
        sovellus = std::make_unique<QCoreApplication>(argc, argv);
    }
    void TearDown() override { sovellus.reset(); }

private:
    std::unique_ptr<QCoreApplication> sovellus;
};
[[maybe_unused]] testing::Environment* const ymparisto =
    testing::AddGlobalTestEnvironment(new QtYmparisto);

struct Ajo {
    int tila = -1;
    std::string ulos;
    std::string virheet;
};

Ajo Suorita(const QStringList& argumentit, const QByteArray& syote = {}) {
    QProcess prosessi;
    prosessi.start(QStringLiteral(PINTOREL_OHJELMA), argumentit);
    Ajo ajo;
    if (!prosessi.waitForStarted(10000)) return ajo;
    prosessi.write(syote);
    prosessi.closeWriteChannel();
    if (!prosessi.waitForFinished(20000)) return ajo;
    ajo.tila = prosessi.exitStatus() == QProcess::NormalExit ? prosessi.exitCode() : -1;
    ajo.ulos = prosessi.readAllStandardOutput().toStdString();
    ajo.virheet = prosessi.readAllStandardError().toStdString();
    return ajo;
}

const std::string Otsikko = "\tDecimal Inch\tmm\tPt\tPica\tFractional Inch\n";
const std::string KahdeksanTuumaa = Otsikko +
                                    "\t5\t127\t360\t30p0\t5\"\n"
                                    "+\t3\t76.2\t216\t18p0\t3\"\n"
                                    "=\t8\t203.2\t576\t48p0\t8\"\n"
                                    "\t\t\t\t\t\n";

TEST(Ohjelma, NauhaSarkaimin) {
    const Ajo ajo = Suorita({"--calc", "5+3="});
    EXPECT_EQ(ajo.tila, 0);
    EXPECT_EQ(ajo.ulos, KahdeksanTuumaa);
    EXPECT_EQ(ajo.virheet, "");
}

TEST(Ohjelma, NappaimetSyotteesta) {
    const Ajo ajo = Suorita({"--calc", "-"}, "5+3\n");
    EXPECT_EQ(ajo.tila, 0);
    EXPECT_EQ(ajo.ulos, KahdeksanTuumaa);
}

TEST(Ohjelma, PaneelitMillimetreina) {
    const Ajo ajo = Suorita({"--unit", "mm", "--display", "--calc", "10+2*3="});
    EXPECT_EQ(ajo.tila, 0);
    EXPECT_EQ(ajo.ulos, ".6299\t16\t45.3543\t3p9.3543\t\"81/128\n");
}

TEST(Ohjelma, SuomalainenLokaali) {
    const Ajo ajo = Suorita({"--locale", "fi_FI", "--display", "--calc", "1,5+2={pica}3,6,5"});
    EXPECT_EQ(ajo.tila, 0);
    EXPECT_EQ(ajo.ulos, ",5903\t14,9931\t42,5\t3p6,5\t\"19/32\n");
    const Ajo nauha = Suorita({"--locale", "fi_FI", "--cm", "--unit", "cm", "--calc", "2,5="});
    EXPECT_EQ(nauha.ulos, "\tDecimal Inch\tcm\tPt\tPica\tFractional Inch\n"
                          "\t,9843\t2,5\t70,8661\t5p10,8661\t\"63/64\n"
                          "=\t,9843\t2,5\t70,8661\t5p10,8661\t\"63/64\n"
                          "\t\t\t\t\t\n");
}

TEST(Ohjelma, OhjeJaVersio) {
    const Ajo ohje = Suorita({"--help"});
    EXPECT_EQ(ohje.tila, 0);
    EXPECT_EQ(ohje.ulos.rfind("Usage: pintorel", 0), 0u) << ohje.ulos;
    EXPECT_NE(ohje.ulos.find("--calc KEYS"), std::string::npos);
    const Ajo versio = Suorita({"--version"});
    EXPECT_EQ(versio.tila, 0);
    EXPECT_EQ(versio.ulos, std::string("Pintorel ") + Versio + "\n");
}

struct VirheRivi {
    const char* nimi;
    QStringList argumentit;
};

const VirheRivi virheet[] = {
    {"TuntematonValinta", {"--calc", "1", "--frobnicate"}},
    {"PuuttuvaArvo", {"--calc"}},
    {"PuuttuvaYksikko", {"--calc", "1", "--unit"}},
    {"TuntematonYksikko", {"--unit", "furlong", "--calc", "1"}},
    {"TuntematonYksikkoAaltosulkeissa", {"--calc", "1+{furlong}2="}},
    {"TyhjatAaltosulkeet", {"--calc", "1{}"}},
    {"SulkematonAaltosulje", {"--calc", "1+{mm"}},
};

[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const VirheRivi& r) { return os << r.nimi; }

class OhjelmanVirheet : public testing::TestWithParam<VirheRivi> {};
TEST_P(OhjelmanVirheet, TilaKaksiJaYksiRivi) {
    const Ajo ajo = Suorita(GetParam().argumentit);
    EXPECT_EQ(ajo.tila, 2);
    EXPECT_EQ(ajo.ulos, "");
    ASSERT_FALSE(ajo.virheet.empty());
    EXPECT_EQ(ajo.virheet.find('\n'), ajo.virheet.size() - 1) << ajo.virheet;
}
INSTANTIATE_TEST_SUITE_P(Rivit, OhjelmanVirheet, testing::ValuesIn(virheet),
                         [](const auto& tieto) { return std::string(tieto.param.nimi); });

} // namespace
