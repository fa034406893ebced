// SPDX-License-Identifier: GPL-3.0-or-later
// The tape's rows recalled into the input with the mouse and the keyboard, and
// the tape exported with every shown unit, against the batch mode's table.
#include "ikkunatesti.h"

#include "eraajo.h"
#include "listaluokka.h"
#include "nauhamalli.h"
#include "nayttokangas.h"
#include "valikkorivi.h"
#include "vienti.h"

#include <QAction>
#include <QFile>
#include <QMenu>

#include <sstream>

namespace {

// Looks up a menu item by its object name through the window's menu bar.
QAction* Kohta(LaskuriIkkuna* w, const char* nimi) {
    return w->ValikkoRivi().Kohta(QString::fromLatin1(nimi));
}

// The tape shown is the list of the selected unit, indexed by LaadunValinta.
ListaLuokka* Nauha(LaskuriIkkuna* w) {
    return w->Lista[static_cast<std::size_t>(w->LaadunValinta())];
}

// Centre of column 1 of the row, in the viewport's coordinates.
QPoint RivinKeskus(ListaLuokka* lista, int rivi) {
    return lista->visualRect(lista->model()->index(rivi, 1)).center();
}

// The plain click comes first, as in a real double-click, so the row is already selected when the
// double-click arrives.
void Kaksoisnapsauta(LaskuriIkkuna* w, int rivi) {
    ListaLuokka* lista = Nauha(w);
    const QPoint kohta = RivinKeskus(lista, rivi);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, kohta);
    QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, kohta);
}

// A missing file reads as "(ei tiedostoa)" rather than empty bytes, so a failed comparison shows
// the file was absent.
QByteArray Lue(const QString& polku) {
    QFile tiedosto(polku);
    return tiedosto.open(QIODevice::ReadOnly) ? tiedosto.readAll() : QByteArray("(ei tiedostoa)");
}

class NauhatoiminnotTesti : public IkkunaTesti {
protected:
    // The wide-window flag is written to the store and the App restarted so the new App starts
    // with it. The hooks set here go on that new App, replacing the error hook Kaynnista
    // installed.
    void SetUp() override {
        IkkunaTesti::SetUp();
        // The tape is worked with where it is on screen, in the wide window.
        AsetusVarasto(Polku()).KirjoitaTotuus("LeveaIkkuna", true);
        Kaynnista();
        // The export dialog records the offered name and filters, sets the chosen filter only when
        // vientiSuodatin is non-empty, and returns vientiPolku.
        app->Dialogit().nauha.vientiPolku = [this](QWidget*, const QString& nimi,
                                                   const QString& suodattimet, QString& valittu) {
            vientiNimet << nimi;
            tarjotut = suodattimet;
            if (!vientiSuodatin.isEmpty()) valittu = vientiSuodatin;
            return vientiPolku;
        };
        // Errors are recorded as "title: message" so a test can check the title as well.
        app->Dialogit().nauha.virhe = [this](QWidget*, const QString& otsikko, const QString& v) {
            virheet << otsikko + QStringLiteral(": ") + v;
        };
    }

    // The plus turns each lambda into a plain function pointer for the separator source. Any
    // character other than ',' gives "."; the base TearDown clears the source.
    void Erotin(char merkki) {
        numeroteksti::AsetaErotinLahde(merkki == ',' ? +[] { return std::string(","); }
                                                     : +[] { return std::string("."); });
    }

    // Exports the front window's tape to `nimi` in the temporary folder.
    QByteArray Vie(LaskuriIkkuna* w, const QString& nimi, const QString& suodatin = {}) {
        // The file is read back after trigger, showing what the export wrote.
        vientiPolku = kansio.filePath(nimi);
        vientiSuodatin = suodatin;
        Kohta(w, "MenuFileVieNauha")->trigger();
        return Lue(vientiPolku);
    }

    // Default name offered by each export dialog, in call order.
    QStringList vientiNimet;
    // The filter string offered by the last dialog.
    QString tarjotut;
    QString vientiPolku;
    QString vientiSuodatin;
};

TEST_F(NauhatoiminnotTesti, DoubleClickRecallsARowAndTheCalculationGoesOn) {
    LaskuriIkkuna* w = Avaa();
    // Panel 2 chooses points. "5+3=7" leaves 7 pending, and row 1 holds 3. After recall, 3 pt
    // shows in pica as "0p3", and the calculation goes on: 3×2 gives 6.
    QTest::mouseClick(w->Kangas[2], Qt::LeftButton);
    Kirjoita(w, "5+3=7");
    Kaksoisnapsauta(w, 1);
    EXPECT_EQ(w->TextField1->text(), "3");
    EXPECT_TRUE(w->TextField1->hasFocus());
    EXPECT_EQ(Paneeli(w, 2), "3");
    EXPECT_EQ(Paneeli(w, 3), "0p3");
    Kirjoita(w, "*2=");
    EXPECT_EQ(Paneeli(w, 2), "6");

    // The blank row under a result recalls nothing: the pending input stays.
    Kirjoita(w, "9");
    // The model's last row is the blank row under the result.
    Kaksoisnapsauta(w, w->Mallit[2]->rowCount() - 1);
    EXPECT_EQ(w->TextField1->text(), "9");
    EXPECT_EQ(Paneeli(w, 2), "9");
}

// Narrowed away, the tape hands the keyboard back to the text field rather than
// keep it beyond the window's edge.
TEST_F(NauhatoiminnotTesti, NarrowingTheWindowTakesTheKeyboardOutOfTheTape) {
    LaskuriIkkuna* w = Avaa();
    Kirjoita(w, "1+2=");
    Nauha(w)->setFocus();
    ASSERT_TRUE(Nauha(w)->hasFocus());
    // The slot is called directly; in the wide window it narrows the window and hides the tape.
    w->_MenuNaytaPaperinauha_Action();
    EXPECT_TRUE(Nauha(w)->isHidden());
    EXPECT_TRUE(w->TextField1->hasFocus());
}

TEST_F(NauhatoiminnotTesti, ReturnOnTheSelectedRowRecallsIt) {
    LaskuriIkkuna* w = Avaa();
    // Panel 3 is pica. Row 2 holds the result 4p6, and once recalled, panel 2 shows it in points:
    // 4×12+6 = 54.
    QTest::mouseClick(w->Kangas[3], Qt::LeftButton);
    Kirjoita(w, "3p6+1p=");
    ListaLuokka* lista = Nauha(w);
    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, RivinKeskus(lista, 2));
    ASSERT_TRUE(lista->hasFocus());
    ASSERT_EQ(lista->ValittuRivi(), 2);
    QTest::keyClick(lista, Qt::Key_Return);
    EXPECT_EQ(w->TextField1->text(), "4p6");
    EXPECT_TRUE(w->TextField1->hasFocus());
    // The unit is taken up as a click on its panel takes it: the keypad's pica key.
    EXPECT_EQ(w->LaadunValinta(), 3);
    EXPECT_TRUE(w->Nappaimisto().PicapainikeNakyy);
    EXPECT_EQ(Paneeli(w, 2), "54");

    QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, RivinKeskus(lista, 0));
    // Enter behaves as Return does, here recalling row 0.
    QTest::keyClick(lista, Qt::Key_Enter);
    EXPECT_EQ(w->TextField1->text(), "3p6");
}

TEST_F(NauhatoiminnotTesti, RecallWritesTheLocaleSeparator) {
    // The comma separator is set before the window opens. Panel 1 is mm, and the rows are 10 and
    // 2,5.
    Erotin(',');
    LaskuriIkkuna* w = Avaa();
    QTest::mouseClick(w->Kangas[1], Qt::LeftButton);
    Kirjoita(w, "10*2,5=");
    Kaksoisnapsauta(w, 0);
    EXPECT_EQ(w->TextField1->text(), "10");
    Kaksoisnapsauta(w, 1);
    EXPECT_EQ(w->TextField1->text(), "2,5");
    EXPECT_EQ(Paneeli(w, 1), "2,5");
}

TEST_F(NauhatoiminnotTesti, ExportFollowsTheTapeAndSitsAfterSaveTapeAs) {
    LaskuriIkkuna* w = Avaa();
    QAction* vienti = Kohta(w, "MenuFileVieNauha");
    EXPECT_EQ(vienti->text(), "Export Tape…");
    EXPECT_TRUE(vienti->shortcut().isEmpty());
    const QList<QAction*> kohdat = w->ValikkoRivi().Valikko("FileMenu")->actions();
    const qsizetype tallennus = kohdat.indexOf(Kohta(w, "MenuFileSaveAs"));
    ASSERT_GE(tallennus, 0);
    EXPECT_EQ(kohdat.value(tallennus + 1), vienti);

    // With an empty tape the item is disabled and triggering it opens no dialog. A bare "5" adds
    // no row; the "+" does.
    EXPECT_FALSE(vienti->isEnabled());
    vienti->trigger();
    EXPECT_TRUE(vientiNimet.isEmpty());
    Kirjoita(w, "5");
    EXPECT_FALSE(vienti->isEnabled());
    Kirjoita(w, "+");
    EXPECT_TRUE(vienti->isEnabled());
    // Another window's tape has no rows of its own.
    LaskuriIkkuna* toinen = app->CreateNewWindow();
    EXPECT_FALSE(Kohta(toinen, "MenuFileVieNauha")->isEnabled());
}

// The tab-separated export with every unit shown is the batch mode's output
// for the same keys, byte for byte, under both separators.
struct Istunto {
    // Test name of the session.
    const char* nimi;
    // Index of the unit, used both for the panel clicked and for the batch mode's unit.
    std::int64_t yksikko;
    // Keys as typed; "." stands for the separator under test and "\n" is Return.
    const char* nappaimet;
};

const Istunto Istunnot[] = {
    {"Pisteet", 2, "5+3=\n"},
    {"Ketju", 1, "10+2*3=*2=4/3="},
    {"Pica", 3, "3p6*2=-1p.5="},
    {"Murtotuumat", 4, "1\"1|2+\"3|8=/0="},
};

class VientiTesti : public NauhatoiminnotTesti,
                    public testing::WithParamInterface<std::tuple<Istunto, char>> {};

TEST_P(VientiTesti, TabSeparatedIsTheBatchModesTable) {
    const auto& [istunto, erotin] = GetParam();
    Erotin(erotin);
    // "." becomes the separator under test, so under comma "1p.5" is typed as "1p,5".
    const QString nappaimet =
        QString::fromUtf8(istunto.nappaimet).replace(QLatin1Char('.'), QLatin1Char(erotin));

    eraajo::Asetukset asetukset;
    asetukset.yksikko = istunto.yksikko;
    std::ostringstream odotettu;
    std::ostringstream virherivi;
    // The batch mode runs in-process on the same unit and keys and must return 0; its output is
    // the expected export.
    ASSERT_EQ(eraajo::Aja(asetukset, nappaimet.toStdString(), odotettu, virherivi), 0);

    LaskuriIkkuna* w = Avaa();
    QTest::mouseClick(w->Kangas[static_cast<std::size_t>(istunto.yksikko)], Qt::LeftButton);
    Kirjoita(w, nappaimet);
    EXPECT_EQ(Vie(w, QStringLiteral("nauha.tsv")), QByteArray::fromStdString(odotettu.str()));
    EXPECT_TRUE(virheet.isEmpty());
}

// Each session runs under both separators, named for example "Pica_pilkku".
INSTANTIATE_TEST_SUITE_P(Istunnot, VientiTesti,
                         testing::Combine(testing::ValuesIn(Istunnot), testing::Values('.', ',')),
                         [](const auto& tieto) {
                             return std::string(std::get<0>(tieto.param).nimi) +
                                    (std::get<1>(tieto.param) == ',' ? "_pilkku" : "_piste");
                         });

TEST_F(NauhatoiminnotTesti, CommaSeparatedQuotesWhatNeedsItAndLeavesOutHiddenUnits) {
    Erotin(',');
    LaskuriIkkuna* w = Avaa();
    // Decimal inch is hidden through the context menu's item, and fractional inch is chosen. The
    // input 1 1/2 inch times 3 gives 38,1 mm, 108 pt and 9p0 per row. Fields holding a comma or a
    // quote are quoted, with the quotes doubled.
    w->Kangas[0]->ValitseKontekstista("k_katke_desimaalituuma");
    QTest::mouseClick(w->Kangas[4], Qt::LeftButton);
    Kirjoita(w, "1\"1|2*3=");
    const QByteArray odotettu = ",mm,Pt,Pica,Fractional Inch\r\n"
                                ",\"38,1\",108,9p0,\"1\"\"1/2\"\r\n"
                                "×,3,3,3,3\r\n"
                                "=,\"114,3\",324,27p0,\"4\"\"1/2\"\r\n"
                                ",,,,\r\n";
    // The name had no extension: the chosen filter's is added.
    Vie(w, QStringLiteral("nauha"), PilkkuSuodatin());
    // The name "nauha" had no extension, so the export writes "nauha.csv".
    const QByteArray pilkuin = Lue(kansio.filePath(QStringLiteral("nauha.csv")));
    EXPECT_EQ(pilkuin, odotettu) << pilkuin.toStdString();
    EXPECT_EQ(vientiNimet, QStringList({"Pintorel"}));
    EXPECT_EQ(tarjotut, SarkainSuodatin() + ";;" + PilkkuSuodatin());
}

TEST_F(NauhatoiminnotTesti, AWriteErrorIsReportedAndNothingIsLeft) {
    LaskuriIkkuna* w = Avaa();
    Kirjoita(w, "5+");
    // The folders in this path do not exist, so the write fails.
    const QString polku = kansio.filePath(QStringLiteral("ei/ole/nauha.tsv"));
    vientiPolku = polku;
    Kohta(w, "MenuFileVieNauha")->trigger();
    ASSERT_EQ(virheet.size(), 1);
    // The message names the path in native separators, in quotes, before the reason.
    EXPECT_TRUE(virheet[0].startsWith("Export Tape: The tape could not be saved to \"" +
                                      QDir::toNativeSeparators(polku) + "\": "))
        << virheet[0].toStdString();
    // A failed write leaves no partial file behind.
    EXPECT_FALSE(QFile::exists(polku));
}

} // namespace
