// SPDX-License-Identifier: GPL-3.0-or-later
// The translations: the window in Finnish and German through the catalogues
// compiled into the program, every message translated in both, the language
// chosen from the user's list, and the batch mode left in English.
#include "ikkunatesti.h"

#include "kaannokset.h"
#include "kielimoduli.h"
#include "kiinteat.h"
#include "nauhaotsikko.h"
#include "nayttokangas.h"
#include "valikkorivi.h"

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <map>
#include <ostream>
#include <set>

// Failures print the texts, not their UTF-16 code units.
void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace {

// Lists the visible actions' texts in menu order, with a separator written as "-" so the expected
// lists show where the groups break. Hidden actions are skipped, so the lists hold only what the
// user sees.
QStringList Tekstit(const QList<QAction*>& toiminnot) {
    QStringList tekstit;
    for (QAction* a : toiminnot)
        if (a->isVisible()) tekstit << (a->isSeparator() ? QStringLiteral("-") : a->text());
    return tekstit;
}

// The menu is found by its object name, which is the same in every language, while its title is
// translated.
QStringList ValikonTekstit(LaskuriIkkuna* w, const char* valikko) {
    return Tekstit(w->ValikkoRivi().Valikko(QString::fromLatin1(valikko))->actions());
}

// The window tests' fixture with core's unit labels looked up as the program
// does; each test installs its language before it opens the window.
class KaannettyIkkunaTesti : public IkkunaTesti {
protected:
    // Core's unit labels are looked up through KaannaStd only once the base fixture has made the
    // window's App.
    void SetUp() override {
        IkkunaTesti::SetUp();
        kiinteat::AsetaKaannosHaku(&KaannaStd);
    }
    // The lookup is cleared only after the base TearDown has destroyed the App, so it stays
    // installed while any window of the test exists.
    void TearDown() override {
        IkkunaTesti::TearDown();
        kiinteat::AsetaKaannosHaku(nullptr);
    }
};

TEST_F(KaannettyIkkunaTesti, FinnishMenusPanelMenuAndTapeHeader) {
    // The Kaannokset object lives for the whole test and the window opens while it is alive. The
    // region in "fi-FI" is expected to reduce to the base language "fi".
    const Kaannokset suomi({QStringLiteral("fi-FI")});
    ASSERT_EQ(suomi.Kieli(), "fi");
    LaskuriIkkuna* w = Avaa();

    // The top-level titles keep their "&" mnemonic markers, because Tekstit reads the action text
    // as it is.
    EXPECT_EQ(Tekstit(w->Valikot->actions()),
              QStringList({"&Tiedosto", "&Muokkaa", "&Näytä", "&Ikkuna", "&Ohje"}));
    EXPECT_EQ(ValikonTekstit(w, "FileMenu"),
              QStringList({"Uusi", "Sulje", "-", "Tallenna nauha nimellä…", "Vie nauha…", "-",
                           "Sivun asetukset…", "Tulosta nauha…", "Lopeta"}));
    EXPECT_EQ(ValikonTekstit(w, "EditMenu"),
              QStringList({"Kumoa", "-", "Leikkaa", "Kopioi", "Liitä", "Poista", "-",
                           "Valitse kaikki", "-", "Aseta väri"}));
    // The View menu ends in two separators with nothing visible between them, because Tekstit
    // leaves out hidden items.
    EXPECT_EQ(ValikonTekstit(w, "MenuNayta"),
              QStringList({"Näytä paperinauha", "-", "Desimaalituuma", "mm", "Piste", "Pica",
                           "Murtolukutuuma", "-", "-"}));
    EXPECT_EQ(ValikonTekstit(w, "WindowMenu"),
              QStringList({"Pienennä", "Zoomaa", "-", "-", "Tuo kaikki eteen", "-"}));
    EXPECT_EQ(ValikonTekstit(w, "MenuItemHelpMenuLocalizedTextMenu"),
              QStringList({"Tietoja Pintorelista"}));
    EXPECT_EQ(w->Nauhaotsikko->Nimike(), "Desimaalituuma");

    // The panel's context menu is built without being shown, so its items can be read; (5, 5) lies
    // inside panel 2.
    QMenu* valikko = w->Kangas[2]->RakennaKontekstivalikko(QPoint(5, 5));
    EXPECT_EQ(
        Tekstit(valikko->actions()),
        QStringList({"Kopioi", "Liitä", "-", "Aseta väri", "-", "Piilota desimaalituuma",
                     "Piilota cm", "Piilota piste", "Piilota pica", "Piilota murtolukutuuma"}));

    // Choosing a translated item from the real menu runs its command.
    w->Kangas[2]->NaytaValikko = [](QMenu& m, QPoint) -> QAction* {
        // Standing in for the popup, the lambda returns the item whose text is "Piilota pica", as
        // if the user had picked it; nullptr would stand for a dismissed menu.
        for (QAction* a : m.actions())
            if (a->text() == QStringLiteral("Piilota pica")) return a;
        return nullptr;
    };
    QTest::mouseClick(w->Kangas[2], Qt::RightButton, {}, QPoint(5, 5));
    // Hiding pica hides panel 3 and also sets index 3 in the shared settings' list.
    EXPECT_TRUE(w->Kangas[3]->isHidden());
    EXPECT_TRUE(app->JaetutAsetukset().KatketytKentat()[3]);

    // Ctrl+T toggles the tape, and the item, looked up by object name, then reads as its
    // translated hide form. Ctrl+3 then chooses the third unit in the View list, points.
    QTest::keyClick(w->TextField1, Qt::Key_T, Qt::ControlModifier);
    EXPECT_EQ(w->ValikkoRivi().Kohta("MenuNaytaPaperinauha")->text(), "Piilota paperinauha");
    QTest::keyClick(w->TextField1, Qt::Key_3, Qt::ControlModifier);
    EXPECT_EQ(w->Nauhaotsikko->Nimike(), "Piste");
}

TEST_F(KaannettyIkkunaTesti, GermanMenusAndTapeHeader) {
    // German is given as the bare tag "de", with no region.
    const Kaannokset saksa({QStringLiteral("de")});
    ASSERT_EQ(saksa.Kieli(), "de");
    LaskuriIkkuna* w = Avaa();
    EXPECT_EQ(Tekstit(w->Valikot->actions()),
              QStringList({"&Datei", "&Bearbeiten", "&Ansicht", "&Fenster", "&Hilfe"}));
    EXPECT_EQ(ValikonTekstit(w, "MenuNayta"),
              QStringList({"Papierstreifen einblenden", "-", "Dezimalzoll", "mm", "Punkt", "Pica",
                           "Bruchzoll", "-", "-"}));
    EXPECT_EQ(w->Nauhaotsikko->Nimike(), "Dezimalzoll");
}

TEST_F(KaannettyIkkunaTesti, WithoutACatalogueTheWindowIsEnglish) {
    // "en-GB" comes first, so English is chosen even though "fi" has a catalogue, as in the
    // EnglishFirstWins case below.
    const Kaannokset englanti({QStringLiteral("en-GB"), QStringLiteral("fi")});
    LaskuriIkkuna* w = Avaa();
    EXPECT_EQ(Tekstit(w->Valikot->actions()),
              QStringList({"&File", "&Edit", "&View", "&Window", "&Help"}));
    EXPECT_EQ(w->Nauhaotsikko->Nimike(), "Decimal Inch");
}

// One language-choice case: the test name, the user's ordered language list, and the expected
// language, with "" meaning English.
struct Valinta {
    const char* nimi;
    QStringList kielet;
    const char* kieli;
};
// Failure messages print only the case name.
void PrintTo(const Valinta& v, std::ostream* os) {
    *os << v.nimi;
}

class KielenValintaTesti : public testing::TestWithParam<Valinta> {};

// Besides the chosen language, the File menu's title must follow it, and any result other than
// "fi" or "de" expects English.
TEST_P(KielenValintaTesti, FirstTranslatedLanguageUnlessEnglishComesFirst) {
    const Kaannokset k(GetParam().kielet);
    EXPECT_EQ(k.Kieli(), QString::fromLatin1(GetParam().kieli));
    EXPECT_EQ(Kielimoduli::kMenuArkisto(), k.Kieli() == "fi"   ? "&Tiedosto"
                                           : k.Kieli() == "de" ? "&Datei"
                                                               : "&File");
}

// Region and script subtags reduce to the base language. Languages without a catalogue are skipped
// in order, so "sv-SE", "de-AT", "fi" gives "de". English listed before any translated language
// wins. An empty list or "C" gives English.
const Valinta Valinnat[] = {
    {"Finnish", {"fi"}, "fi"},
    {"FinnishWithRegion", {"fi-FI"}, "fi"},
    {"FinnishWithScript", {"fi-Latn-FI", "fi-FI", "fi"}, "fi"},
    {"UntranslatedSkipped", {"sv-SE", "de-AT", "fi"}, "de"},
    {"EnglishFirstWins", {"en-US", "fi-FI"}, ""},
    {"NothingTranslated", {"sv", "nb"}, ""},
    {"NoLanguages", {}, ""},
    // What Qt lists for LANG=C without LANGUAGE.
    {"CLocale", {"C"}, ""},
};
// Each instance is named after its case's nimi.
INSTANTIATE_TEST_SUITE_P(Kaannokset, KielenValintaTesti, testing::ValuesIn(Valinnat),
                         [](const auto& i) { return std::string(i.param.nimi); });

class KieliTesti : public testing::TestWithParam<const char*> {};

// Every message has a translation in the compiled catalogue, and Qt's own
// dialogs come with their catalogue of the same language.
TEST_P(KieliTesti, EveryIdIsTranslated) {
    // The language is installed alone. ASSERT stops the test if it is not chosen, since every
    // later check depends on it.
    const Kaannokset k({QString::fromLatin1(GetParam())});
    ASSERT_EQ(k.Kieli(), GetParam());
    for (const Kielimoduli::Avain& a : Kielimoduli::KaikkiAvaimet()) {
        // qtTrId returns the id itself when it has no translation, so a result equal to the id
        // means the translation is missing. The trimmed check also rejects blank translations.
        const QString kaannos = qtTrId(a.avain);
        EXPECT_NE(kaannos, QString::fromLatin1(a.avain)) << a.avain;
        EXPECT_FALSE(kaannos.trimmed().isEmpty()) << a.avain;
    }
    // Qt's own catalogue must be loaded, and QPlatformTheme's "Save" must come out in the same
    // language.
    EXPECT_TRUE(k.QtKaannetty());
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Save"),
              qstrcmp(GetParam(), "fi") == 0 ? "Tallenna" : "Speichern");
}

// One message read from a .ts file: its source text, its translation, and whether that translation
// is finished.
struct Viesti {
    QString lahde;
    QString kaannos;
    bool valmis = false;
};

// Each "message" element sets the current id, and the source and translation elements after it
// fill that entry. A translation counts as finished only when it has no type attribute, since
// Linguist marks unfinished and obsolete ones with one. A file that cannot be opened gives an
// empty map, so the caller reports every id as missing.
std::map<QString, Viesti> LueTs(const QString& polku) {
    std::map<QString, Viesti> viestit;
    QFile tiedosto(polku);
    if (!tiedosto.open(QIODevice::ReadOnly)) return viestit;
    QXmlStreamReader xml(&tiedosto);
    QString id;
    while (!xml.atEnd()) {
        // Only start elements matter; text, end tags and other tokens are passed over.
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("message")) {
            id = xml.attributes().value(QLatin1String("id")).toString();
        } else if (xml.name() == QLatin1String("source")) {
            viestit[id].lahde = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const QString tyyppi = xml.attributes().value(QLatin1String("type")).toString();
            viestit[id].valmis = tyyppi.isEmpty();
            viestit[id].kaannos = xml.readElementText();
        }
    }
    // A parse error also ends the loop, so this check fails the test instead of letting it pass on
    // a partial map.
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return viestit;
}

// Collects "%" followed by a digit as a multiset, so source and translation may order the
// placeholders differently but must match their counts: "%1 of %2 %1" gives {%1, %1, %2}.
std::multiset<QString> Paikat(const QString& teksti) {
    std::multiset<QString> paikat;
    static const QRegularExpression paikka(QStringLiteral("%\\d"));
    for (auto m = paikka.globalMatch(teksti); m.hasNext();)
        paikat.insert(m.next().captured());
    return paikat;
}

// The .ts sources hold exactly the program's ids, with its English texts, each
// translation finished and keeping the placeholders.
TEST_P(KieliTesti, CatalogueSourceMatchesTheProgram) {
    // PINTOREL_KAANNOKSET is a string literal joined at compile time. The path becomes
    // pintorel_fi.ts or pintorel_de.ts.
    const auto viestit = LueTs(
        QStringLiteral(PINTOREL_KAANNOKSET "/pintorel_%1.ts").arg(QString::fromLatin1(GetParam())));
    std::set<QString> ohjelmanIdt;
    for (const Kielimoduli::Avain& a : Kielimoduli::KaikkiAvaimet()) {
        const QString id = QString::fromLatin1(a.avain);
        ohjelmanIdt.insert(id);
        const auto v = viestit.find(id);
        // A missing id is reported and the remaining ids are still checked.
        if (v == viestit.end()) {
            ADD_FAILURE() << "missing from the .ts: " << a.avain;
            continue;
        }
        // The source text must equal the program's English default, read as UTF-8.
        EXPECT_EQ(v->second.lahde, QString::fromUtf8(a.oletus)) << a.avain;
        EXPECT_TRUE(v->second.valmis) << a.avain;
        EXPECT_EQ(Paikat(v->second.kaannos), Paikat(v->second.lahde)) << a.avain;
    }
    // The reverse check: every id in the file must be one the program has, so leftover messages
    // also fail.
    for (const auto& [id, v] : viestit)
        EXPECT_TRUE(ohjelmanIdt.count(id)) << "not in the program: " << id.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Kaannokset, KieliTesti, testing::Values("fi", "de"),
                         [](const auto& i) { return std::string(i.param); });

// Scripts read the batch mode's header: it stays English in any language.
TEST(Eraajo, StaysEnglishInFinnish) {
    // Runs the built program in batch mode as a separate process. LANGUAGE and LC_MESSAGES both
    // point to Finnish, whichever of them is read.
    QProcess prosessi;
    QProcessEnvironment ymparisto = QProcessEnvironment::systemEnvironment();
    ymparisto.insert(QStringLiteral("LANGUAGE"), QStringLiteral("fi"));
    ymparisto.insert(QStringLiteral("LC_MESSAGES"), QStringLiteral("fi_FI.UTF-8"));
    prosessi.setProcessEnvironment(ymparisto);
    prosessi.start(QStringLiteral(PINTOREL_OHJELMA),
                   {QStringLiteral("--calc"), QStringLiteral("5+3=")});
    // A hang fails after 20 seconds instead of blocking the run.
    ASSERT_TRUE(prosessi.waitForFinished(20000));
    EXPECT_EQ(prosessi.exitCode(), 0);
    const QString ulos = QString::fromUtf8(prosessi.readAllStandardOutput());
    // The header has an empty first column, tab-separated English unit names and a newline, and
    // only the start of the output is compared.
    EXPECT_TRUE(ulos.startsWith(QStringLiteral("\tDecimal Inch\tmm\tPt\tPica\tFractional Inch\n")))
        << ulos.toStdString();
}

} // namespace
