// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the tapes between runs: the View menu's switch, a round trip across
// a restart, several windows and several running programs, closing and
// quitting, damaged files set aside, and nothing written while it is off.
// The tapes go to the user's data folder, here under a temporary XDG_DATA_HOME.
#include "ikkunatesti.h"

#include "asetukset.h"
#include "nauhamalli.h"
#include "nauhatiedosto.h"
#include "nayttokangas.h"
#include "pidetytnauhat.h"
#include "valikkorivi.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QMenu>

#include <utility>

namespace {

class PidetytNauhatTesti : public IkkunaTesti {
protected:
    void SetUp() override {
        vanhaData = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", kansio.filePath(QStringLiteral("data")).toLocal8Bit());
        IkkunaTesti::SetUp();
    }
    void TearDown() override {
        IkkunaTesti::TearDown();
        qputenv("XDG_DATA_HOME", vanhaData);
    }

    QString Kansio() const { return app->Pidetyt().Kansio(); }
    QString Tiedosto(int n) const { return Kansio() + QStringLiteral("/%1.tape").arg(n); }
    static QByteArray Lue(const QString& polku) {
        QFile f(polku);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void KirjoitaTiedosto(const QString& polku, const QByteArray& tavut) {
        QDir().mkpath(QFileInfo(polku).path());
        QFile f(polku);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(tavut);
    }
    // A file as the program writes it, for keys typed in decimal inches.
    static QByteArray Nauha(const char* nappaimet) {
        MuistiKentta kentta;
        Laskuri laskuri(kentta);
        for (const char* c = nappaimet; *c; ++c)
            kentta.AsetaTeksti(kentta.Teksti() + *c);
        return QByteArray::fromStdString(nauhatiedosto::Kirjoita(laskuri.Tapahtumat()));
    }

    static void Paalle(LaskuriIkkuna* w) {
        w->ValikkoRivi().Kohta(QStringLiteral("MenuNauhatPidetaan"))->trigger();
    }

    // Keeping on, a first window with "1+" and a second, active, with "2+".
    std::pair<LaskuriIkkuna*, LaskuriIkkuna*> KaksiIkkunaa() {
        LaskuriIkkuna* w = Avaa();
        Paalle(w);
        Kirjoita(w, "1+");
        LaskuriIkkuna* toinen = app->CreateNewWindow();
        Aktivoi(toinen);
        Kirjoita(toinen, "2+");
        return {w, toinen};
    }

    // Every tape's cells, row by row.
    static QStringList Nauhat(LaskuriIkkuna* w) {
        QStringList solut;
        for (auto* malli : w->Mallit)
            for (int r = 0; r < malli->rowCount(); ++r)
                solut << malli->index(r, 0).data().toString() + '|' +
                             malli->index(r, 1).data().toString();
        return solut;
    }

    QByteArray vanhaData;
};

TEST_F(PidetytNauhatTesti, OffByDefaultAndNothingIsWritten) {
    LaskuriIkkuna* w = Avaa();
    QAction* kohta = w->ValikkoRivi().Kohta(QStringLiteral("MenuNauhatPidetaan"));
    ASSERT_NE(kohta, nullptr);
    EXPECT_TRUE(kohta->isCheckable());
    EXPECT_FALSE(kohta->isChecked());
    EXPECT_EQ(kohta->text(), QStringLiteral("Keep Tapes Between Runs"));
    EXPECT_TRUE(w->ValikkoRivi().Valikko(QStringLiteral("MenuNayta"))->actions().contains(kohta));

    Kirjoita(w, "5+3=\n");
    EXPECT_TRUE(w->PidettyNauha().isEmpty());
    Kaynnista();
    Avaa();
    // Not even the folder was made.
    EXPECT_FALSE(QDir(Kansio()).exists());
}

TEST_F(PidetytNauhatTesti, TapeComesBackAfterARestartAndGoesOn) {
    LaskuriIkkuna* w = Avaa();
    Paalle(w);
    EXPECT_TRUE(app->JaetutAsetukset().NauhatPidetaan());
    EXPECT_TRUE(AsetusVarasto(Polku()).LueTotuus(QStringLiteral("NauhatPidetaan")));
    // The user's data folder, which the test moved to its temporary folder.
    EXPECT_TRUE(Kansio().startsWith(kansio.filePath(QStringLiteral("data")) + '/'));
    EXPECT_EQ(w->PidettyNauha(), Tiedosto(1));
    QTest::mouseClick(w->Kangas[3], Qt::LeftButton);
    Kirjoita(w, "3p6+1p0*2=");
    QTest::mouseClick(w->Kangas[4], Qt::LeftButton);
    Kirjoita(w, "1\"1|2-");
    // A change is not written at the key, but within the second after it.
    EXPECT_FALSE(QFile::exists(Tiedosto(1)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(Tiedosto(1)); }, 5000));
    Kirjoita(w, "\"1|4=");
    const QStringList nauhat = Nauhat(w);

    // The App going is the program quitting: what waits is written then.
    Kaynnista();
    LaskuriIkkuna* uusi = Avaa();
    EXPECT_TRUE(uusi->ValikkoRivi().Kohta(QStringLiteral("MenuNauhatPidetaan"))->isChecked());
    EXPECT_EQ(Nauhat(uusi), nauhat);
    EXPECT_EQ(uusi->PidettyNauha(), Tiedosto(1));
    // The calculation goes on from its last result.
    QTest::mouseClick(uusi->Kangas[2], Qt::LeftButton);
    Kirjoita(uusi, "+1=");
    const int n = uusi->Mallit[2]->rowCount();
    EXPECT_EQ(uusi->Mallit[2]->index(n - 2, 1).data().toString(), QStringLiteral("91"));
}

TEST_F(PidetytNauhatTesti, WindowsTakeTheKeptTapesInOrder) {
    const auto [w, toinen] = KaksiIkkunaa();
    LaskuriIkkuna* kolmas = app->CreateNewWindow(); // an empty tape leaves no file
    EXPECT_EQ(kolmas->PidettyNauha(), Tiedosto(3));
    Aktivoi(w);
    Kirjoita(w, "10+");

    Kaynnista();
    EXPECT_TRUE(QFile::exists(Tiedosto(1)));
    EXPECT_TRUE(QFile::exists(Tiedosto(2)));
    EXPECT_FALSE(QFile::exists(Tiedosto(3)));
    LaskuriIkkuna* ensimmainen = Avaa();
    EXPECT_EQ(Nauhat(ensimmainen).mid(0, 2), QStringList({"|1", "+|10"}));
    EXPECT_EQ(Nauhat(app->CreateNewWindow()).first(), QStringLiteral("|2"));
    LaskuriIkkuna* uusi = app->CreateNewWindow();
    EXPECT_TRUE(Nauhat(uusi).isEmpty());
    EXPECT_EQ(uusi->PidettyNauha(), Tiedosto(3));
}

TEST_F(PidetytNauhatTesti, ClosingOneOfSeveralWindowsDiscardsItsTapeQuitKeepsAll) {
    const auto [w, toinen] = KaksiIkkunaa();
    toinen->_FileMenuSulje_Action();
    EXPECT_FALSE(QFile::exists(Tiedosto(2)));

    LaskuriIkkuna* kolmas = app->CreateNewWindow();
    Aktivoi(kolmas);
    Kirjoita(kolmas, "3+");
    const QString kolmannen = kolmas->PidettyNauha();
    QPointer<LaskuriIkkuna> vahti = w;
    app->Lopeta();
    EXPECT_TRUE(QTest::qWaitFor([&] { return vahti.isNull(); }));
    EXPECT_TRUE(QFile::exists(Tiedosto(1)));
    EXPECT_TRUE(QFile::exists(kolmannen));

    Kaynnista();
    EXPECT_EQ(Nauhat(Avaa()).first(), QStringLiteral("|1"));
    EXPECT_EQ(Nauhat(app->CreateNewWindow()).first(), QStringLiteral("|3"));
}

// Qt's quit(), from the desktop or from anywhere in the program, closes every
// window before the program hears it is ending: every window keeps its tape
// all the same, not only the last one closed.
TEST_F(PidetytNauhatTesti, QuitFromOutsideKeepsEveryWindowsTape) {
    const auto [w, toinen] = KaksiIkkunaa();
    QPointer<LaskuriIkkuna> vahti = w;
    QEvent lopetus(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &lopetus);
    EXPECT_TRUE(QTest::qWaitFor([&] { return vahti.isNull(); }));
    EXPECT_TRUE(QFile::exists(Tiedosto(1)));
    EXPECT_TRUE(QFile::exists(Tiedosto(2)));

    Kaynnista();
    EXPECT_EQ(Nauhat(Avaa()).first(), QStringLiteral("|1"));
    EXPECT_EQ(Nauhat(app->CreateNewWindow()).first(), QStringLiteral("|2"));
}

TEST_F(PidetytNauhatTesti, ClosingTheLastWindowKeepsItsTape) {
    LaskuriIkkuna* w = Avaa();
    Paalle(w);
    Kirjoita(w, "4+");
    w->close();
    EXPECT_FALSE(Lue(Tiedosto(1)).isEmpty());
    // The lock goes with the window, so the next start can take the tape.
    EXPECT_FALSE(QFile::exists(Tiedosto(1) + ".lock"));
}

TEST_F(PidetytNauhatTesti, DamagedFileIsSetAsideUnchanged) {
    const QByteArray vaurio = Nauha("1+2=").replace("end\t", "end\t9");
    KirjoitaTiedosto(Tiedosto(1), vaurio);
    KirjoitaTiedosto(Tiedosto(1) + ".damaged", "an older damaged tape");
    KirjoitaTiedosto(Tiedosto(4), Nauha("7+"));
    AsetusVarasto(Polku()).KirjoitaTotuus(QStringLiteral("NauhatPidetaan"), true);
    Kaynnista();

    LaskuriIkkuna* w = Avaa();
    EXPECT_EQ(Nauhat(w).first(), QStringLiteral("|7"));
    EXPECT_EQ(w->PidettyNauha(), Tiedosto(4));
    EXPECT_FALSE(QFile::exists(Tiedosto(1)));
    EXPECT_EQ(Lue(Tiedosto(1) + ".damaged"), "an older damaged tape");
    EXPECT_EQ(Lue(Tiedosto(1) + ".damaged-2"), vaurio);
    // The next window starts empty in a new file, after every number in use.
    LaskuriIkkuna* uusi = app->CreateNewWindow();
    EXPECT_TRUE(Nauhat(uusi).isEmpty());
    EXPECT_EQ(uusi->PidettyNauha(), Tiedosto(5));
}

// Two programs running at once never take the same tape, so neither
// overwrites the other's.
TEST_F(PidetytNauhatTesti, TwoRunningProgramsTakeDifferentTapes) {
    KirjoitaTiedosto(Tiedosto(1), Nauha("1+"));
    KirjoitaTiedosto(Tiedosto(2), Nauha("2+"));
    AsetusVarasto(Polku()).KirjoitaTotuus(QStringLiteral("NauhatPidetaan"), true);
    Kaynnista();
    LaskuriIkkuna* w = Avaa();

    App toinen(std::make_unique<AsetusVarasto>(Polku()));
    LaskuriIkkuna* v = toinen.Avaa();
    EXPECT_EQ(Nauhat(w).first(), QStringLiteral("|1"));
    EXPECT_EQ(Nauhat(v).first(), QStringLiteral("|2"));
    LaskuriIkkuna* kolmas = toinen.CreateNewWindow();
    EXPECT_TRUE(Nauhat(kolmas).isEmpty());
    EXPECT_EQ(kolmas->PidettyNauha(), Tiedosto(3));
}

TEST_F(PidetytNauhatTesti, TurningItOffStopsWritingAndLeavesTheFile) {
    LaskuriIkkuna* w = Avaa();
    LaskuriIkkuna* toinen = app->CreateNewWindow();
    QAction* toisenKohta = toinen->ValikkoRivi().Kohta(QStringLiteral("MenuNauhatPidetaan"));
    Aktivoi(w);
    Paalle(w);
    // Every open window follows the switch, its menu item too.
    EXPECT_TRUE(toisenKohta->isChecked());
    EXPECT_EQ(toinen->PidettyNauha(), Tiedosto(2));
    Kirjoita(w, "5+");
    Paalle(w); // off: what waits is written now
    EXPECT_FALSE(app->JaetutAsetukset().NauhatPidetaan());
    EXPECT_FALSE(toisenKohta->isChecked());
    EXPECT_TRUE(w->PidettyNauha().isEmpty());
    EXPECT_TRUE(toinen->PidettyNauha().isEmpty());
    const QByteArray kirjoitettu = Lue(Tiedosto(1));
    EXPECT_FALSE(kirjoitettu.isEmpty());
    Kirjoita(w, "6=");
    QTest::qWait(NauhanPitaja::Vali + 300);
    EXPECT_EQ(Lue(Tiedosto(1)), kirjoitettu);

    // Off at the start: nothing comes back, and the file stays.
    Kaynnista();
    EXPECT_TRUE(Nauhat(Avaa()).isEmpty());
    EXPECT_EQ(Lue(Tiedosto(1)), kirjoitettu);
}

} // namespace
