// SPDX-License-Identifier: GPL-3.0-or-later
// The real pintorel executable: the batch mode's output, what it reads from
// standard input and how it fails, and the command line: help, version, the
// forms of options, Qt's options, and the errors. Every run has no display and
// a fresh home folder, so a window that opens fails loudly and preferences
// written by mistake are seen.
#include "versio.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

namespace {

// QProcess wants an application object; the listing run of the tests does not.
class QtYmparisto : public testing::Environment {
public:
    // Suorita starts the executable through QProcess with an environment naming a nonexistent
    // platform plugin and a temporary home, writes the given bytes to standard input and then
    // closes it. It returns an Ajo holding the exit code, both outputs and whether the home folder
    // stayed empty. An optional callback runs just before start and can replace the program,
    // arguments, environment or redirections; tests use it to write to /dev/full, read from a
    // directory, pass raw bytes through /bin/sh or set Finnish locale variables. A global gtest
    // environment holds the QCoreApplication that QProcess needs, from before the first test until
    // after the last. The parameterized table checks exact output and exit status for the
    // command-line forms and their errors.
    void SetUp() override {
        // These are static because QCoreApplication keeps argc and argv for its whole life, so
        // they must outlive it.
        static int argc = 1;
        static char nimi[] = "test_pintorel_ohjelma";
        static char* argv[] = {nimi, nullptr};
        sovellus = std::make_unique<QCoreApplication>(argc, argv);
    }
    // The application object is destroyed once all tests have run.
    void TearDown() override { sovellus.reset(); }

private:
    std::unique_ptr<QCoreApplication> sovellus;
};
// Registering during static initialization lets gtest call SetUp before any test; gtest owns the
// environment object.
[[maybe_unused]] testing::Environment* const ymparisto =
    testing::AddGlobalTestEnvironment(new QtYmparisto);

// tila stays -1 and kotiKoskematon stays false when the process fails to start, times out or
// crashes, so such a run fails every check on it.
struct Ajo {
    int tila = -1;
    std::string ulos;
    std::string virheet;
    bool kotiKoskematon = false;
};

// A platform plugin that does not exist: the window cannot open.
constexpr const char* EiNayttoa = "pintorel-ei-nayttoa";

// valmistele runs after the defaults are set and before start, so anything it sets overrides them.
Ajo Suorita(const QStringList& argumentit, const QByteArray& syote = {},
            const std::function<void(QProcess&)>& valmistele = {}) {
    // QTemporaryDir deletes the folder when Suorita returns, after the emptiness check.
    QTemporaryDir koti;
    QProcessEnvironment muuttujat = QProcessEnvironment::systemEnvironment();
    muuttujat.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromLatin1(EiNayttoa));
    // Without these, Qt could reach a real display despite the plugin name.
    muuttujat.remove(QStringLiteral("DISPLAY"));
    muuttujat.remove(QStringLiteral("WAYLAND_DISPLAY"));
    muuttujat.insert(QStringLiteral("HOME"), koti.path());
    // Both variables point at the temporary folder, so settings written through either one land
    // there.
    muuttujat.insert(QStringLiteral("XDG_CONFIG_HOME"), koti.path());
    QProcess prosessi;
    prosessi.setProcessEnvironment(muuttujat);
    prosessi.setProgram(QStringLiteral(PINTOREL_OHJELMA));
    prosessi.setArguments(argumentit);
    if (valmistele) valmistele(prosessi);
    prosessi.start();
    Ajo ajo;
    // Returning early leaves tila at -1, which no real exit code matches.
    if (!prosessi.waitForStarted(10000)) return ajo;
    prosessi.write(syote);
    // Closing the channel gives the program end of input, right away when syote is empty.
    prosessi.closeWriteChannel();
    if (!prosessi.waitForFinished(20000)) return ajo;
    // A crash also maps to -1.
    ajo.tila = prosessi.exitStatus() == QProcess::NormalExit ? prosessi.exitCode() : -1;
    ajo.ulos = prosessi.readAllStandardOutput().toStdString();
    ajo.virheet = prosessi.readAllStandardError().toStdString();
    // True only if the folder has no entries at all, hidden ones included.
    ajo.kotiKoskematon =
        QDir(koti.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    return ajo;
}

const std::string Otsikko = "\tDecimal Inch\tmm\tPt\tPica\tFractional Inch\n";
// This is the output of 5+3: the header, one row per operand with its operator in the first
// column, a row marked "=" for the result, and a row of empty cells.
const std::string KahdeksanTuumaa = Otsikko + "\t5\t127\t360\t30p0\t5\"\n"
                                              "+\t3\t76.2\t216\t18p0\t3\"\n"
                                              "=\t8\t203.2\t576\t48p0\t8\"\n"
                                              "\t\t\t\t\t\n";

const std::string Kokeile = "Try 'pintorel --help' for more information.\n";

TEST(Ohjelma, NappaimetSyotteesta) {
    // "5+3\n" from standard input gives the same rows as "5+3=" on the command line.
    const Ajo ajo = Suorita({"--calc", "-"}, "5+3\n");
    EXPECT_EQ(ajo.tila, 0);
    EXPECT_EQ(ajo.ulos, KahdeksanTuumaa);
}

// Keys of many pieces from standard input: every calculation of the session
// prints the same rows, wherever a piece ends.
TEST(Ohjelma, PitkaSyotePaloina) {
    const QByteArray istunto = "12.5+3*2-1/4=";
    const int kertaa = 20000;
    const Ajo yksi = Suorita({"--calc", QString::fromLatin1(istunto)});
    ASSERT_EQ(yksi.tila, 0);
    // Only the rows after the header repeat, because a run prints the header once.
    const std::string rivit = yksi.ulos.substr(Otsikko.size());
    std::string odotettu = Otsikko;
    for (int i = 0; i < kertaa; ++i)
        odotettu += rivit;
    const Ajo ajo = Suorita({"--calc", "-"}, istunto.repeated(kertaa));
    EXPECT_EQ(ajo.tila, 0);
    EXPECT_EQ(ajo.virheet, "");
    // Comparing with == keeps a failure message to the two sizes instead of printing megabytes.
    EXPECT_TRUE(ajo.ulos == odotettu) << ajo.ulos.size() << " bytes, not " << odotettu.size();
}

// Keys that are not UTF-8 are refused whether they come from standard input
// or as bytes on the command line; so are such bytes in an option, and the
// error line shows them escaped.
TEST(Ohjelma, EiUtf8Nappaimissa) {
    // Worked example: "5+3=\n{pica}1" is 12 bytes, so 0xC3 is byte 13 counting from 1. Nothing is
    // printed, not even the valid 5+3=.
    const Ajo syotteesta = Suorita({"--calc", "-"}, "5+3=\n{pica}1\xC3");
    EXPECT_EQ(syotteesta.tila, 2);
    EXPECT_EQ(syotteesta.ulos, "");
    EXPECT_EQ(syotteesta.virheet, "pintorel: invalid UTF-8 in keys at byte 13\n");

    // The shell passes the bytes as they are, where QProcess would encode text.
    const auto tavuina = [](const char* komento) {
        // sh -c runs the command with the program path as $0, and printf writes the octal escapes
        // as raw bytes.
        return [komento](QProcess& p) {
            p.setArguments({"-c", QString::fromLatin1(komento), p.program()});
            p.setProgram(QStringLiteral("/bin/sh"));
        };
    };
    const Ajo argumentista =
        Suorita({}, {}, tavuina(R"sh(exec "$0" --calc "$(printf '1+\377=')")sh"));
    EXPECT_EQ(argumentista.tila, 2);
    EXPECT_EQ(argumentista.ulos, "");
    EXPECT_EQ(argumentista.virheet, "pintorel: invalid UTF-8 in keys at byte 3\n");

    const Ajo valinnassa =
        Suorita({}, {}, tavuina(R"sh(exec "$0" "$(printf -- '--x\303\033')")sh"));
    EXPECT_EQ(valinnassa.tila, 2);
    EXPECT_EQ(valinnassa.virheet, "pintorel: unknown option '--x\\xc3\\x1b'\n" + Kokeile);
}

// Every write to /dev/full fails with ENOSPC, and the program exits with 1 for a calculation, help
// and version alike.
TEST(Ohjelma, TaysiTulosteOnVirhe) {
    for (const QStringList& argumentit :
         {QStringList{"--calc", "5+3="}, QStringList{"--help"}, QStringList{"--version"}}) {
        const Ajo ajo = Suorita(argumentit, {}, [](QProcess& p) {
            p.setStandardOutputFile(QStringLiteral("/dev/full"));
        });
        EXPECT_EQ(ajo.tila, 1) << argumentit.join(' ').toStdString();
        EXPECT_EQ(ajo.virheet, "pintorel: cannot write standard output: No space left on device\n");
    }
}

// Reading a directory fails with EISDIR, which gives exit 1 and an empty output.
TEST(Ohjelma, KansioSyotteenaOnVirhe) {
    const Ajo ajo = Suorita({"--calc", "-"}, {},
                            [](QProcess& p) { p.setStandardInputFile(QStringLiteral("/")); });
    EXPECT_EQ(ajo.tila, 1);
    EXPECT_EQ(ajo.ulos, "");
    EXPECT_EQ(ajo.virheet, "pintorel: cannot read standard input: Is a directory\n");
}

// 10+2*3= giving 16 shows that multiplication binds first, since left to right would give 36.
const std::string MmPaneelit = ".6299\t16\t45.3543\t3p9.3543\t\"81/128\n";
const std::string PuolitoistaPilkulla = "1,5\t38,1\t108\t9p0\t1\"1/2\n";

struct KomentoriviRivi {
    const char* nimi;
    QStringList argumentit;
    int tila;
    std::string ulos; // the whole standard output, or only its start with `alku`
    // When true, only the start of the output is compared.
    bool alku;
    std::string virheet; // the whole standard error
};

// Usage errors exit with 2 and add the Kokeile line, while errors reported "in keys" exit with 2
// without it. Values work as separate arguments, after "=" or with a single dash, and fi_FI,
// fi_FI.UTF-8 and de_DE all switch to ",".
const KomentoriviRivi Komentorivit[] = {
    {"NauhaSarkaimin", {"--calc", "5+3="}, 0, KahdeksanTuumaa, false, ""},
    {"SuomalainenLokaaliPaneelit",
     {"--locale", "fi_FI", "--display", "--calc", "1,5+2={pica}3,6,5"},
     0,
     ",5903\t14,9931\t42,5\t3p6,5\t\"19/32\n",
     false,
     ""},
    {"SuomalainenLokaaliNauha",
     {"--locale", "fi_FI", "--cm", "--unit", "cm", "--calc", "2,5="},
     0,
     "\tDecimal Inch\tcm\tPt\tPica\tFractional Inch\n"
     "\t,9843\t2,5\t70,8661\t5p10,8661\t\"63/64\n"
     "=\t,9843\t2,5\t70,8661\t5p10,8661\t\"63/64\n"
     "\t\t\t\t\t\n",
     false,
     ""},
    {"LyhytOhje", {"-h"}, 0, "Usage: pintorel", true, ""},
    {"PitkaOhje", {"--help"}, 0, "Usage: pintorel", true, ""},
    {"OhjeVoittaaLaskun", {"--calc", "1", "-h"}, 0, "Usage: pintorel", true, ""},
    {"LyhytVersio", {"-v"}, 0, std::string("Pintorel ") + Versio + "\n", false, ""},
    {"PitkaVersio", {"--version"}, 0, std::string("Pintorel ") + Versio + "\n", false, ""},
    {"ArvotErillisina",
     {"--unit", "mm", "--display", "--calc", "10+2*3="},
     0,
     MmPaneelit,
     false,
     ""},
    {"ArvotYhtasuuruusmerkilla",
     {"--unit=mm", "--display", "--calc=10+2*3="},
     0,
     MmPaneelit,
     false,
     ""},
    {"YksiViiva", {"-unit", "mm", "-display", "-calc", "10+2*3="}, 0, MmPaneelit, false, ""},
    {"QtValinnatEivatHaitseEraajoa",
     {"-platform", "offscreen", "--style=Fusion", "--display", "--calc", "1"},
     0,
     "1\t25.4\t72\t6p0\t1\"\n",
     false,
     ""},
    {"LokaaliYhtasuuruusmerkilla",
     {"--locale=de_DE", "--display", "--calc", "1,5="},
     0,
     PuolitoistaPilkulla,
     false,
     ""},
    {"LokaaliKoodistolla",
     {"--locale", "fi_FI.UTF-8", "--display", "--calc", "1,5="},
     0,
     PuolitoistaPilkulla,
     false,
     ""},
    {"CLokaali",
     {"--locale", "C", "--display", "--calc", "1.5="},
     0,
     "1.5\t38.1\t108\t9p0\t1\"1/2\n",
     false,
     ""},
    {"TuntematonValinta",
     {"--calc", "1", "--frobnicate"},
     2,
     "",
     false,
     "pintorel: unknown option '--frobnicate'\n" + Kokeile},
    {"TuntematonLyhytValinta", {"-x"}, 2, "", false, "pintorel: unknown option '-x'\n" + Kokeile},
    {"TuntematonValintaArvolla",
     {"--frob=1"},
     2,
     "",
     false,
     "pintorel: unknown option '--frob=1'\n" + Kokeile},
    {"PuuttuvaArvo",
     {"--calc"},
     2,
     "",
     false,
     "pintorel: missing value after '--calc'\n" + Kokeile},
    {"PuuttuvaYksikko",
     {"--calc", "1", "--unit"},
     2,
     "",
     false,
     "pintorel: missing value after '--unit'\n" + Kokeile},
    {"ArvoLipulle",
     {"--cm=1", "--calc", "1"},
     2,
     "",
     false,
     "pintorel: unexpected value after '--cm'\n" + Kokeile},
    {"YlimaarainenArgumentti",
     {"--calc", "1", "2"},
     2,
     "",
     false,
     "pintorel: unexpected argument '2'\n" + Kokeile},
    {"TuntematonYksikko",
     {"--unit", "furlong", "--calc", "1"},
     2,
     "",
     false,
     "pintorel: unknown unit 'furlong'\n" + Kokeile},
    {"TuntematonLokaali",
     {"--locale", "xx_YY", "--calc", "1"},
     2,
     "",
     false,
     "pintorel: unknown locale 'xx_YY'\n" + Kokeile},
    {"TuntematonAlue",
     {"--locale=fi_XX", "--calc", "1"},
     2,
     "",
     false,
     "pintorel: unknown locale 'fi_XX'\n" + Kokeile},
    {"EiLaskua", {"--cm"}, 2, "", false, "pintorel: missing --calc KEYS\n" + Kokeile},
    // An error in the keys is not a usage error: it offers no help.
    {"TuntematonYksikkoAaltosulkeissa",
     {"--calc", "1+{furlong}2="},
     2,
     "",
     false,
     "pintorel: unknown unit 'furlong' in keys\n"},
    {"TyhjatAaltosulkeet", {"--calc", "1{}"}, 2, "", false, "pintorel: unknown unit '' in keys\n"},
    {"SulkematonAaltosulje", {"--calc", "1+{mm"}, 2, "", false, "pintorel: unclosed '{' in keys\n"},
    // An error line quotes what was typed with its control characters escaped.
    {"OhjausmerkkiValinnassa",
     {"--calc", "1", "--x\x1b]0;nimi\x07"},
     2,
     "",
     false,
     "pintorel: unknown option '--x\\x1b]0;nimi\\x07'\n" + Kokeile},
    {"OhjausmerkkiYksikossa",
     {"--unit", "mm\n", "--calc", "1"},
     2,
     "",
     false,
     "pintorel: unknown unit 'mm\\x0a'\n" + Kokeile},
    {"OhjausmerkkiLokaalissa",
     {"--locale", "fi\u202E", "--calc", "1"},
     2,
     "",
     false,
     "pintorel: unknown locale 'fi\\u202e'\n" + Kokeile},
    {"OhjausmerkkiArgumentissa",
     {"--calc", "1", "\x1b[2J"},
     2,
     "",
     false,
     "pintorel: unexpected argument '\\x1b[2J'\n" + Kokeile},
    {"OhjausmerkkiAaltosulkeissa",
     {"--calc", "1{\x1b[2J}"},
     2,
     "",
     false,
     "pintorel: unknown unit '\\x1b[2J' in keys\n"},
};

// This gives gtest a readable parameter name in failure messages.
[[maybe_unused]] std::ostream& operator<<(std::ostream& os, const KomentoriviRivi& r) {
    return os << r.nimi;
}

class KomentoriviTesti : public testing::TestWithParam<KomentoriviRivi> {};
TEST_P(KomentoriviTesti, TulosteJaTila) {
    const KomentoriviRivi& r = GetParam();
    const Ajo ajo = Suorita(r.argumentit);
    EXPECT_EQ(ajo.tila, r.tila);
    if (r.alku)
        EXPECT_EQ(ajo.ulos.substr(0, r.ulos.size()), r.ulos) << ajo.ulos;
    else
        EXPECT_EQ(ajo.ulos, r.ulos);
    EXPECT_EQ(ajo.virheet, r.virheet);
    // This is checked for every row, failures included.
    EXPECT_TRUE(ajo.kotiKoskematon) << "no preferences are written";
}
// Each row's nimi becomes its test name, so names must be unique identifiers.
INSTANTIATE_TEST_SUITE_P(Rivit, KomentoriviTesti, testing::ValuesIn(Komentorivit),
                         [](const auto& tieto) { return std::string(tieto.param.nimi); });

// Qt's own options reach the window: the platform named on the command line,
// not the one in the environment, is the one Qt fails to find.
TEST(Ohjelma, QtValinnatIkkunalle) {
    for (const QStringList& argumentit : {QStringList{"-platform", "komentorivin-alusta"},
                                          QStringList{"--platform=komentorivin-alusta"}}) {
        const Ajo ajo = Suorita(argumentit);
        EXPECT_NE(ajo.tila, 0);
        // Exit code 2 and the "pintorel:" prefix belong to the program's own argument errors, so
        // both must be absent for the failure to come from Qt.
        EXPECT_NE(ajo.tila, 2) << "not refused as a usage error";
        EXPECT_NE(ajo.virheet.find("platform plugin \"komentorivin-alusta\""), std::string::npos)
            << ajo.virheet;
        EXPECT_EQ(ajo.virheet.find("pintorel:"), std::string::npos) << ajo.virheet;
    }
}

// Scripts read the header, so the batch mode speaks English in any language;
// only the numbers follow the locale.
TEST(Ohjelma, EraajoPysyyEnglanninkielisena) {
    const auto suomeksi = [](QProcess& p) {
        QProcessEnvironment muuttujat = p.processEnvironment();
        // All locale and language variables turn Finnish for the child process.
        for (const char* muuttuja : {"LC_ALL", "LANG", "LC_MESSAGES", "LC_NUMERIC"})
            muuttujat.insert(QString::fromLatin1(muuttuja), QStringLiteral("fi_FI.UTF-8"));
        muuttujat.insert(QStringLiteral("LANGUAGE"), QStringLiteral("fi"));
        p.setProcessEnvironment(muuttujat);
    };
    // "2,5=" is read with the comma from the environment's locale.
    const Ajo ajo = Suorita({"--calc", "2,5="}, {}, suomeksi);
    EXPECT_EQ(ajo.tila, 0);
    EXPECT_EQ(ajo.ulos, Otsikko + "\t2,5\t63,5\t180\t15p0\t2\"1/2\n"
                                  "=\t2,5\t63,5\t180\t15p0\t2\"1/2\n"
                                  "\t\t\t\t\t\n");
    const Ajo ohje = Suorita({"--help"}, {}, suomeksi);
    // rfind from position 0 tests only whether the help starts with this text.
    EXPECT_EQ(ohje.ulos.rfind("Usage: pintorel", 0), 0u) << ohje.ulos;
}

} // namespace
