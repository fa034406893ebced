// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a tape: the exact bytes, the dialog's name and filter, cancel,
// failures that must leave an existing file as it was, a file in a folder that
// may not be written, named pipes, and the localised error report.
#include "nauhatesti.h"
#include "tallennus.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTranslator>

#include <gtest/gtest.h>

#include <ostream>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using nauhatesti::Nauha;

// A missing or unreadable file reads as "<puuttuu>". That marker differs from every expected byte
// string, including the empty one.
QByteArray Lue(const QString& polku) {
    QFile f(polku);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<puuttuu>");
}

// `ASSERT_TRUE` inside a void helper returns only from the helper; the calling test carries on.
void Kirjoita(const QString& polku, const QByteArray& sisalto) {
    QFile f(polku);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(sisalto);
}

// Dialogs that answer with a fixed path and record what they were shown.
struct Dialogit {
    // The path the save dialog answers with. An empty path stands for the dialog being cancelled.
    QString polku;
    // Counts how many times the save dialog was asked, so a save that must not ask can be checked.
    int kysytty = 0;
    // The name and filter the dialog was offered are recorded for checking.
    QString oletusNimi;
    QString suodatin;
    // Each error report appends its title here and its message to `virheet`.
    QStringList otsikot;
    QStringList virheet;

    // The lambdas capture `this`, so this `Dialogit` must outlive the save call that uses them.
    NauhaDialogit Saumat() {
        NauhaDialogit d;
        d.tallennusPolku = [this](QWidget*, const QString& nimi, const QString& s) {
            ++kysytty;
            oletusNimi = nimi;
            suodatin = s;
            return polku;
        };
        d.virhe = [this](QWidget*, const QString& otsikko, const QString& viesti) {
            otsikot << otsikko;
            virheet << viesti;
        };
        return d;
    }
};

class TallennusTesti : public ::testing::Test {
protected:
    // Every test writes into the temporary folder, so a folder that failed to appear stops the
    // test at once.
    void SetUp() override { ASSERT_TRUE(kansio.isValid()); }
    QString Polku(const char* nimi) const { return kansio.filePath(QString::fromUtf8(nimi)); }

    // '.' is pinned for every save, so the expected bytes never depend on the system's separator.
    nauhatesti::Erotin erotin{'.'};
    QTemporaryDir kansio;
    Dialogit dialogit;
};

struct TallennusTapaus {
    // The case's name is used both for the test instance and for printing.
    const char* nimi;
    // The unit the tape is typed in and saved as.
    int yksikko;
    // Each entry is the field's text when an operator ends it.
    std::vector<const char*> syotteet;
    // The unit's title, which ends up in the offered name "Pintorel <nimike>.txt".
    const char* nimike;
    // The exact bytes expected in the file.
    const char* tavut;
    // ctest lists each case by its name rather than its bytes.
    friend void PrintTo(const TallennusTapaus& t, std::ostream* os) { *os << t.nimi; }
};

class TallennusTavutTesti : public TallennusTesti,
                            public ::testing::WithParamInterface<TallennusTapaus> {};

TEST_P(TallennusTavutTesti, FileHoldsExactlyTheTapeRows) {
    const TallennusTapaus& t = GetParam();
    Nauha nauha(t.yksikko);
    for (const char* s : t.syotteet)
        nauha.Syota({s});
    dialogit.polku = Polku("nauha.txt");
    // A longer old file must be replaced, not overwritten in place.
    Kirjoita(dialogit.polku, QByteArray(500, 'x'));

    EXPECT_TRUE(TallennaNauhaTiedostoon(nullptr, nauha.laskuri, t.yksikko,
                                        QString::fromUtf8(t.nimike), dialogit.Saumat()));
    EXPECT_EQ(Lue(dialogit.polku), QByteArray(t.tavut));
    EXPECT_EQ(dialogit.oletusNimi,
              QStringLiteral("Pintorel ") + QString::fromUtf8(t.nimike) + ".txt");
    // Only the filter's ends are pinned: it starts with "text/plain (*.asc *.ascii " and ends with
    // "*.text *.txt)".
    EXPECT_TRUE(dialogit.suodatin.startsWith(QStringLiteral("text/plain (*.asc *.ascii ")));
    EXPECT_TRUE(dialogit.suodatin.endsWith(QStringLiteral("*.text *.txt)")));
    EXPECT_TRUE(dialogit.virheet.isEmpty());
}

// Each row is operator, tab, value, newline; the first row has no operator and the final blank row
// is "\t\n". The typed '-', '*' and '/' are written as multi-byte UTF-8 symbols. On the inch tape
// the factor 1.5 is kept as typed.
const TallennusTapaus TallennusTapaukset[] = {
    {"PointSum", 2, {"5+", "3="}, "Pt", "\t5\n+\t3\n=\t8\n\t\n"},
    {"OperatorsAsUtf8",
     2,
     {"9-", "2*", "3/", "2="},
     "Pt",
     "\t9\n\xE2\x88\x92\t2\n\xC3\x97\t3\n\xC3\xB7\t2\n=\t6\n\t\n"},
    {"MillimetreTape", 1, {"10+", "5="}, "mm", "\t10\n+\t5\n=\t15\n\t\n"},
    {"FactorAsEnteredOnInchTape",
     0,
     {"2*", "1.5="},
     "Decimal Inch",
     "\t2\n\xC3\x97\t1.5\n=\t3\n\t\n"},
};

INSTANTIATE_TEST_SUITE_P(Taulukko, TallennusTavutTesti, ::testing::ValuesIn(TallennusTapaukset),
                         nauhatesti::TapauksenNimi());

// An empty tape returns false before any dialog and creates no file.
TEST_F(TallennusTesti, EmptyTapeAsksNothing) {
    Nauha nauha(2);
    dialogit.polku = Polku("nauha.txt");
    EXPECT_FALSE(TallennaNauhaTiedostoon(nullptr, nauha.laskuri, 2, "Pt", dialogit.Saumat()));
    EXPECT_EQ(dialogit.kysytty, 0);
    EXPECT_FALSE(QFile::exists(dialogit.polku));
}

// A cancelled dialog is asked once, returns false, leaves the folder empty and reports nothing.
TEST_F(TallennusTesti, CancelWritesNothing) {
    Nauha nauha(2);
    nauha.Syota({"5+"});
    dialogit.polku.clear();
    EXPECT_FALSE(TallennaNauhaTiedostoon(nullptr, nauha.laskuri, 2, "Pt", dialogit.Saumat()));
    EXPECT_EQ(dialogit.kysytty, 1);
    EXPECT_TRUE(QDir(kansio.path()).isEmpty());
    EXPECT_TRUE(dialogit.virheet.isEmpty());
}

TEST_F(TallennusTesti, FolderThatDoesNotExistIsReported) {
    Nauha nauha(2);
    nauha.Syota({"5+"});
    // The folder "puuttuu" is never made, so the save must fail, and the report must name the full
    // path.
    dialogit.polku = Polku("puuttuu/nauha.txt");
    EXPECT_FALSE(TallennaNauhaTiedostoon(nullptr, nauha.laskuri, 2, "Pt", dialogit.Saumat()));
    ASSERT_EQ(dialogit.virheet.size(), 1);
    EXPECT_TRUE(dialogit.virheet.front().contains(dialogit.polku))
        << dialogit.virheet.front().toStdString();
}

// A file size limit makes the write itself fail, whoever runs the test (root
// ignores file permissions, not resource limits).
class KokoRaja {
public:
    // Only the soft limit is lowered; the hard limit stays. `SIGXFSZ` is ignored so that a write
    // past the limit fails with an error rather than ending the test process.
    explicit KokoRaja(rlim_t tavut) {
        getrlimit(RLIMIT_FSIZE, &entinen);
        entinenSignaali = std::signal(SIGXFSZ, SIG_IGN);
        rlimit uusi = entinen;
        uusi.rlim_cur = tavut;
        setrlimit(RLIMIT_FSIZE, &uusi);
    }
    // The limit is restored before the signal's old handler comes back.
    ~KokoRaja() {
        setrlimit(RLIMIT_FSIZE, &entinen);
        std::signal(SIGXFSZ, entinenSignaali);
    }
    KokoRaja(const KokoRaja&) = delete;
    KokoRaja& operator=(const KokoRaja&) = delete;

private:
    rlimit entinen{};
    void (*entinenSignaali)(int) = nullptr;
};

TEST_F(TallennusTesti, FailedWriteKeepsTheOldFileAndNamesIt) {
    Nauha nauha(2);
    // The tape is longer than 8 bytes, while the 6-byte old file fits under the limit.
    nauha.Syota({"5+", "3=", "100+", "200="});
    dialogit.polku = Polku("vanha.txt");
    Kirjoita(dialogit.polku, "vanha\n");

    bool tulos = true;
    {
        // The limit lives only for the save, so the checks that follow can read files freely.
        KokoRaja raja(8);
        tulos = TallennaNauhaTiedostoon(nullptr, nauha.laskuri, 2, "Pt", dialogit.Saumat());
    }
    EXPECT_FALSE(tulos);
    EXPECT_EQ(Lue(dialogit.polku), QByteArray("vanha\n"));
    ASSERT_EQ(dialogit.virheet.size(), 1);
    EXPECT_TRUE(dialogit.virheet.front().contains(dialogit.polku))
        << dialogit.virheet.front().toStdString();
    // The report must carry the system's reason, not a generic text.
    EXPECT_FALSE(dialogit.virheet.front().contains(QStringLiteral("Unknown error")))
        << "the system's reason is named: " << dialogit.virheet.front().toStdString();
    // No half-written temporary file is left behind.
    EXPECT_EQ(QDir(kansio.path()).entryList(QDir::Files), QStringList{QStringLiteral("vanha.txt")});
}

// Root may write into any folder, so a locked folder shows nothing to root:
// while this lives, a test running as root runs as the unprivileged user 65534.
class TavallisenaKayttajana {
public:
    // Only a root run switches user. `onnistui` starts true, so a run that is not root counts as
    // already unprivileged.
    TavallisenaKayttajana() : vaihdettu(geteuid() == 0) {
        // `seteuid` changes only the effective user, which the destructor can set back to 0.
        if (vaihdettu) onnistui = seteuid(65534) == 0;
    }
    ~TavallisenaKayttajana() {
        // Root is regained only if it was actually given up.
        if (vaihdettu && onnistui) {
            EXPECT_EQ(seteuid(0), 0);
        }
    }
    bool Onnistui() const { return onnistui; }
    TavallisenaKayttajana(const TavallisenaKayttajana&) = delete;
    TavallisenaKayttajana& operator=(const TavallisenaKayttajana&) = delete;

private:
    bool vaihdettu;
    bool onnistui = true;
};

class LukittuKansioTesti : public TallennusTesti {
protected:
    // The base folder becomes 0755 so the unprivileged user can pass through it. The existing file
    // is 0666 so it can be written, and "lukittu" becomes 0555 so no new file can be created
    // beside it.
    void SetUp() override {
        TallennusTesti::SetUp();
        // The unprivileged user must reach the folder and write the file, not the folder.
        ASSERT_EQ(chmod(QFile::encodeName(kansio.path()).constData(), 0755), 0);
        ASSERT_TRUE(QDir(kansio.path()).mkdir(QStringLiteral("lukittu")));
        dialogit.polku = Polku("lukittu/nauha.txt");
        Kirjoita(dialogit.polku, QByteArray(500, 'x'));
        ASSERT_EQ(chmod(QFile::encodeName(dialogit.polku).constData(), 0666), 0);
        ASSERT_EQ(chmod(Nimi("lukittu").constData(), 0555), 0);
    }
    // The folder is made writable again so the temporary folder can be removed.
    void TearDown() override { chmod(Nimi("lukittu").constData(), 0755); }
    QByteArray Nimi(const char* nimi) const { return QFile::encodeName(Polku(nimi)); }
};

TEST_F(LukittuKansioTesti, WritableFileIsWrittenInPlace) {
    Nauha nauha(2);
    nauha.Syota({"5+", "3="});
    bool tulos = false;
    {
        // The save runs inside this block as the unprivileged user; rights are restored before the
        // checks.
        TavallisenaKayttajana kayttaja;
        if (!kayttaja.Onnistui()) GTEST_SKIP() << "cannot drop root's rights here";
        // A private temporary folder above ours keeps the unprivileged user out.
        const QByteArray tiedosto = QFile::encodeName(dialogit.polku);
        // `AT_EACCESS` checks with the effective user, the one the save runs as.
        if (faccessat(AT_FDCWD, tiedosto.constData(), W_OK, AT_EACCESS) != 0)
            GTEST_SKIP() << "the unprivileged user cannot reach the temporary folder";
        tulos = TallennaNauhaTiedostoon(nullptr, nauha.laskuri, 2, "Pt", dialogit.Saumat());
    }
    EXPECT_TRUE(tulos);
    EXPECT_TRUE(dialogit.virheet.isEmpty()) << dialogit.virheet.join('\n').toStdString();
    EXPECT_EQ(Lue(dialogit.polku), QByteArray("\t5\n+\t3\n=\t8\n\t\n"));
    // The only file in the locked folder is the original, now holding the tape, so the save wrote
    // in place.
    EXPECT_EQ(QDir(Polku("lukittu")).entryList(QDir::Files),
              QStringList{QStringLiteral("nauha.txt")});
}

// Returns false for a path that does not exist as well as for any non-pipe.
bool OnPutki(const QString& polku) {
    struct stat tiedot {};
    return stat(QFile::encodeName(polku).constData(), &tiedot) == 0 && S_ISFIFO(tiedot.st_mode);
}

TEST_F(TallennusTesti, NamedPipeIsWrittenAndStaysAPipe) {
    Nauha nauha(2);
    nauha.Syota({"5+", "3="});
    dialogit.polku = Polku("putki");
    ASSERT_EQ(mkfifo(QFile::encodeName(dialogit.polku).constData(), 0600), 0);
    // The reader is open before the save, so the save neither waits nor fails;
    // the tape is far smaller than the pipe's buffer.
    const int lukija = ::open(QFile::encodeName(dialogit.polku).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(lukija, 0);

    EXPECT_TRUE(TallennaNauhaTiedostoon(nullptr, nauha.laskuri, 2, "Pt", dialogit.Saumat()));
    char puskuri[256];
    // A failed or empty read yields an empty array, which fails the comparison.
    const ssize_t n = ::read(lukija, puskuri, sizeof puskuri);
    ::close(lukija);
    EXPECT_EQ(QByteArray(puskuri, n > 0 ? static_cast<int>(n) : 0),
              QByteArray("\t5\n+\t3\n=\t8\n\t\n"));
    // The path must still be the same pipe, not a regular file put in its place.
    EXPECT_TRUE(OnPutki(dialogit.polku));
    EXPECT_TRUE(dialogit.virheet.isEmpty()) << dialogit.virheet.join('\n').toStdString();
}

TEST_F(TallennusTesti, NamedPipeWithoutReaderFailsAtOnceAndStaysAPipe) {
    Nauha nauha(2);
    nauha.Syota({"5+"});
    dialogit.polku = Polku("putki");
    ASSERT_EQ(mkfifo(QFile::encodeName(dialogit.polku).constData(), 0600), 0);

    // With no reader the save returns false at once instead of waiting, and the report explains
    // why.
    EXPECT_FALSE(TallennaNauhaTiedostoon(nullptr, nauha.laskuri, 2, "Pt", dialogit.Saumat()));
    EXPECT_TRUE(OnPutki(dialogit.polku));
    ASSERT_EQ(dialogit.virheet.size(), 1);
    EXPECT_TRUE(dialogit.virheet.front().endsWith(QStringLiteral("no program is reading from it")))
        << dialogit.virheet.front().toStdString();
}

// Knows the save error's texts in Finnish.
class Suomi : public QTranslator {
public:
    // Returning false from `isEmpty` makes Qt consult this translator.
    bool isEmpty() const override { return false; }
    // Messages are looked up by id alone, so the context plays no part.
    QString translate(const char*, const char* avain, const char*, int) const override {
        // Any other key returns an empty string, and Qt then falls back to the source text.
        if (qstrcmp(avain, "Kielimoduli.kTallennusVirheOtsikko") == 0)
            return QStringLiteral("Nauhan tallennus");
        if (qstrcmp(avain, "Kielimoduli.kTallennusVirhe") == 0)
            return QStringLiteral("Nauhaa ei tallennettu (%1): %2");
        return {};
    }
};

TEST_F(TallennusTesti, ErrorReportSpeaksTheUsersLanguage) {
    Nauha nauha(2);
    nauha.Syota({"5+"});
    dialogit.polku = Polku("puuttuu/nauha.txt");
    Suomi suomi;
    // The translator is installed only for the save and removed before the checks, so later tests
    // see the default texts.
    ASSERT_TRUE(QCoreApplication::installTranslator(&suomi));
    EXPECT_FALSE(TallennaNauhaTiedostoon(nullptr, nauha.laskuri, 2, "Pt", dialogit.Saumat()));
    QCoreApplication::removeTranslator(&suomi);
    ASSERT_EQ(dialogit.virheet.size(), 1);
    EXPECT_EQ(dialogit.otsikot.front(), QStringLiteral("Nauhan tallennus"));
    // `%1` in the translated message is the path and `%2` the reason, so only the start is fixed.
    EXPECT_TRUE(dialogit.virheet.front().startsWith(QStringLiteral("Nauhaa ei tallennettu (") +
                                                    dialogit.polku + "): "))
        << dialogit.virheet.front().toStdString();
}

} // namespace
