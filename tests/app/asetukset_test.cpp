// SPDX-License-Identifier: GPL-3.0-or-later
// Preferences: written at the moment a setting changes, read back at the next
// start, and a damaged store read as an empty one; the settings object refuses
// values out of range.
#include "ikkunatesti.h"

#include "asetukset.h"
#include "base64.h"
#include "nayttokangas.h"
#include "variryhma.h"

#include <QFile>
#include <QSlider>

#include <sstream>

// Tests the settings against a store file. IkkunaTesti cases open windows through the application
// and restart it with Kaynnista, so that a new run reads what the last one wrote. AsetusTesti
// builds a bare Asetukset over an AsetusVarasto in a temporary folder. Parameter tables drive
// three checks: a damaged key reads as its default, a setter writes its key at once and the next
// run reads it back, and an out-of-range value is refused without changing the object or the file.
// PrintTo and the name lambdas give each parameter row a readable test name.
TEST_F(IkkunaTesti, EmptyStoreGivesTheFirstRunSettings) {
    Avaa();
    EXPECT_EQ(app->JaetutAsetukset().VariTeemanSavy(), 0);
    EXPECT_EQ(app->JaetutAsetukset().VariTeemanPohjaSavy(), 0);
    EXPECT_EQ(app->JaetutAsetukset().AktiivinenMitta(), 0);
    EXPECT_FALSE(app->JaetutAsetukset().LeveaIkkuna());
    EXPECT_FALSE(app->JaetutAsetukset().NauhatPidetaan());
    for (bool k : app->JaetutAsetukset().KatketytKentat())
        EXPECT_FALSE(k);
    EXPECT_TRUE(app->JaetutAsetukset().TulostusAsetukset().isEmpty());
}

TEST_F(IkkunaTesti, SettingsSurviveARestart) {
    LaskuriIkkuna* w = Avaa();
    // Clicking panel 3 makes unit 3 active, which is stored as AktiivinenMitta.
    QTest::mouseClick(w->Kangas[3], Qt::LeftButton);
    w->GroupBox1->Slider1->setValue(35);
    w->GroupBox1->Slider2->setValue(60);
    // Showing the paper tape widens the window, which the store keeps as LeveaIkkuna.
    w->_MenuNaytaPaperinauha_Action();
    // Hiding a unit through panel 0's context menu is stored as KatketytKentat2, and panel 2 is
    // hidden after the restart.
    w->Kangas[0]->ValitseKontekstista("k_katke_piste");
    {
        // The reader lives in its own scope, so it is gone before the application restarts.
        AsetusVarasto varasto(Polku());
        EXPECT_EQ(varasto.LueTeksti("AktiivinenMitta"), "3");
        EXPECT_EQ(varasto.LueTeksti("VariTeemanSavy"), "35");
        EXPECT_TRUE(varasto.LueTotuus("LeveaIkkuna"));
        EXPECT_TRUE(varasto.LueTotuus("KatketytKentat2"));
    }

    Kaynnista();
    LaskuriIkkuna* uusi = Avaa();
    EXPECT_EQ(uusi->LaadunValinta(), 3);
    EXPECT_EQ(app->JaetutAsetukset().VariTeemanSavy(), 35);
    EXPECT_EQ(app->JaetutAsetukset().VariTeemanPohjaSavy(), 60);
    EXPECT_EQ(uusi->GroupBox1->Slider1->value(), 35);
    // The panels take a hue as a fraction, so 35 reads back as 0.35 and 60 as 0.6.
    EXPECT_DOUBLE_EQ(uusi->Kangas[0]->VariSavy, 0.35);
    EXPECT_DOUBLE_EQ(uusi->PohjanVariSavy, 0.6);
    // 496 is the width the widened window has, as in ColourGroupWidensANarrowWindowAndBack.
    EXPECT_EQ(uusi->Leveys(), 496);
    EXPECT_TRUE(uusi->Kangas[2]->isHidden());
}

// Opening writes the active unit and the sliders' hues; on a store that holds
// them already the file stays byte for byte as it was (a rewrite would drop
// the comment and the spaces).
TEST_F(IkkunaTesti, OpeningOnAStoreThatHoldsItsSettingsRewritesNothing) {
    const QByteArray alkuperainen = "[General]\n; hand-written\nAktiivinenMitta = 3\n"
                                    "VariTeemanSavy = 35\nVariTeemanPohjaSavy = 60\n"
                                    "LeveaIkkuna = true\n";
    {
        QFile f(Polku());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(alkuperainen);
    }
    Kaynnista();
    LaskuriIkkuna* w = Avaa();
    EXPECT_EQ(w->LaadunValinta(), 3);
    EXPECT_EQ(w->GroupBox1->Slider1->value(), 35);
    QFile f(Polku());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), alkuperainen);
}

TEST_F(IkkunaTesti, PageSetupTextRoundTripsThroughTheStore) {
    // A multi-line text over 200 characters long must come back unchanged.
    const QString teksti =
        QStringLiteral("page setup text with\nlines ") + QString(200, QChar('x'));
    // The store keeps the page setup as Base64 lines, so the test writes it in that form and
    // expects the decoded text back.
    AsetusVarasto(Polku()).KirjoitaTeksti("TulostusAsetukset",
                                          QString::fromLatin1(Base64Rivit(teksti.toUtf8())));
    Kaynnista();
    Avaa();
    EXPECT_EQ(app->JaetutAsetukset().TulostusAsetukset(), teksti);
}

// One damaged store: a row name, the key written and the raw value it holds.
struct Vaurio {
    const char* nimi;
    const char* avain;
    const char* arvo;
};

// Prints the row's name, so that ctest lists readable names, not parameter bytes.
void PrintTo(const Vaurio& v, std::ostream* os) {
    *os << v.nimi;
}

// Runs the window fixture once for each damaged value.
class VaurioTesti : public IkkunaTesti, public ::testing::WithParamInterface<Vaurio> {};

// Each damaged key gives what an empty store gives, and the window still opens
// as on a first run.
TEST_P(VaurioTesti, DamagedValueReadsAsAbsent) {
    {
        QFile tiedosto(Polku());
        ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
        // The store holds only the damaged key, so any value read that differs from a first run
        // can only come from that key.
        tiedosto.write(QByteArray("[General]\n") + GetParam().avain + "=" + GetParam().arvo + "\n");
    }
    Kaynnista();
    LaskuriIkkuna* w = Avaa();
    EXPECT_EQ(w->LaadunValinta(), 0);
    EXPECT_EQ(app->JaetutAsetukset().AktiivinenMitta(), 0);
    EXPECT_EQ(app->JaetutAsetukset().VariTeemanSavy(), 0);
    EXPECT_EQ(app->JaetutAsetukset().VariTeemanPohjaSavy(), 0);
    EXPECT_FALSE(app->JaetutAsetukset().LeveaIkkuna());
    EXPECT_FALSE(app->JaetutAsetukset().NauhatPidetaan());
    EXPECT_TRUE(app->JaetutAsetukset().TulostusAsetukset().isEmpty());
    for (bool k : app->JaetutAsetukset().KatketytKentat())
        EXPECT_FALSE(k);
    // 547 × 247 is the size a fresh window has in HidingTheActiveUnitPicksTheLowestShown, so no
    // damaged value resizes the window.
    EXPECT_EQ(w->Korkeus(), 547);
    EXPECT_EQ(w->Leveys(), 247);
}

// The rows cover numbers out of range, text where a number or a truth value belongs, a number too
// large for 64 bits, values of the wrong type and text that is not Base64.
INSTANTIATE_TEST_SUITE_P(
    Roskaa, VaurioTesti,
    ::testing::Values(Vaurio{"UnitSeven", "AktiivinenMitta", "7"},
                      Vaurio{"UnitMinusOne", "AktiivinenMitta", "-1"},
                      Vaurio{"UnitGarbage", "AktiivinenMitta", "@ByteArray(\\0\\x1)"},
                      Vaurio{"Hue500", "VariTeemanSavy", "500"},
                      Vaurio{"HueNegative", "VariTeemanPohjaSavy", "-3"},
                      Vaurio{"HueText", "VariTeemanSavy", "abc"},
                      Vaurio{"WideGarbage", "LeveaIkkuna", "maybe"},
                      Vaurio{"HiddenGarbage", "KatketytKentat0", "42x"},
                      Vaurio{"TopText", "IkkunaTop", "abc"},
                      Vaurio{"TopHuge", "IkkunaTop", "99999999999999999999999"},
                      Vaurio{"PageSetupNotBase64", "TulostusAsetukset", "%%%not base64%%%"},
                      Vaurio{"KeepTapesGarbage", "NauhatPidetaan", "often"}),
    [](const auto& rivi) { return std::string(rivi.param.nimi); });

// Hiding all five units is a state the setters refuse. Read from a store, it shows every unit at
// the full height of 547.
TEST_F(IkkunaTesti, StoreHidingAllUnitsShowsThemAll) {
    for (int i = 0; i < 5; ++i)
        AsetusVarasto(Polku()).KirjoitaTotuus(QStringLiteral("KatketytKentat%1").arg(i), true);
    Kaynnista();
    LaskuriIkkuna* w = Avaa();
    for (auto* k : w->Kangas)
        EXPECT_FALSE(k->isHidden());
    EXPECT_EQ(w->Korkeus(), 547);
}

// The settings object on its own, over a temporary store.
class AsetusTesti : public ::testing::Test {
protected:
    // Each AsetusTesti gets a new temporary folder, so the file starts out absent.
    QString Polku() const { return kansio.filePath(QStringLiteral("Pintorel.conf")); }
    // Lue is called before returning, as at a start, so the object holds what the file holds.
    std::unique_ptr<Asetukset> Uudet() const {
        auto a = std::make_unique<Asetukset>(std::make_unique<AsetusVarasto>(Polku()));
        a->Lue();
        return a;
    }
    // An absent file reads as empty bytes, so before-and-after comparisons work even when nothing
    // was ever written.
    QByteArray Tiedosto() const {
        QFile tiedosto(Polku());
        return tiedosto.open(QIODevice::ReadOnly) ? tiedosto.readAll() : QByteArray();
    }

    QTemporaryDir kansio;
};

// Everything a reader of the settings can see, as one text.
std::string Tila(const Asetukset& a) {
    std::ostringstream s;
    for (bool k : a.KatketytKentat())
        s << k;
    s << ' ' << a.LeveaIkkuna() << ' ' << a.VariTeemanSavy() << ' ' << a.VariTeemanPohjaSavy()
      << ' ' << a.AktiivinenMitta() << " [" << a.TulostusAsetukset().toStdString() << "] "
      << a.IkkunaTop() << ' ' << a.IkkunaLeft() << ' ' << a.Senttimillikerroin();
    return s.str();
}

// One setter case: a row name, the call, the key it must write and a check on a fresh object that
// reads the file.
struct Asettaja {
    const char* nimi;
    void (*aseta)(Asetukset&);
    const char* avain;
    bool (*luettu)(const Asetukset&); // the value as a later run reads it
};

void PrintTo(const Asettaja& a, std::ostream* os) {
    *os << a.nimi;
}

class AsettajaTesti : public AsetusTesti, public ::testing::WithParamInterface<Asettaja> {};

// Each setter writes its key to the file before it returns, and the next run
// reads the value back.
TEST_P(AsettajaTesti, StoresAtOnce) {
    const Asettaja& rivi = GetParam();
    auto asetukset = Uudet();
    rivi.aseta(*asetukset);
    // The key must already be in the file while the object is still alive, which shows the setter
    // wrote it at once and not on destruction.
    EXPECT_TRUE(Tiedosto().contains(QByteArray(rivi.avain) + "="));
    // The object is destroyed first, so the value is read from the file by a new object and not
    // kept in memory.
    asetukset.reset();
    EXPECT_TRUE(rivi.luettu(*Uudet()));
}

const QString SivuTeksti = QStringLiteral("page setup\nsecond line ") + QString(100, QChar('y'));

INSTANTIATE_TEST_SUITE_P(
    Asetukset, AsettajaTesti,
    ::testing::Values(
        Asettaja{"HiddenUnit", [](Asetukset& a) { a.AsetaKatketty(2, true); }, "KatketytKentat2",
                 [](const Asetukset& a) { return a.KatketytKentat()[2]; }},
        Asettaja{"ShownUnit", [](Asetukset& a) { a.AsetaKatketty(1, false); }, "KatketytKentat1",
                 [](const Asetukset& a) { return !a.KatketytKentat()[1]; }},
        Asettaja{"WideWindow", [](Asetukset& a) { a.AsetaLeveaIkkuna(true); }, "LeveaIkkuna",
                 [](const Asetukset& a) { return a.LeveaIkkuna(); }},
        Asettaja{"HighlightHue", [](Asetukset& a) { a.AsetaVariTeemanSavy(35); }, "VariTeemanSavy",
                 [](const Asetukset& a) { return a.VariTeemanSavy() == 35; }},
        Asettaja{"BackgroundHue", [](Asetukset& a) { a.AsetaVariTeemanPohjaSavy(60); },
                 "VariTeemanPohjaSavy",
                 [](const Asetukset& a) { return a.VariTeemanPohjaSavy() == 60; }},
        Asettaja{"ActiveUnit", [](Asetukset& a) { a.AsetaAktiivinenMitta(4); }, "AktiivinenMitta",
                 [](const Asetukset& a) { return a.AktiivinenMitta() == 4; }},
        Asettaja{"PageSetup", [](Asetukset& a) { a.AsetaTulostusAsetukset(SivuTeksti); },
                 "TulostusAsetukset",
                 [](const Asetukset& a) { return a.TulostusAsetukset() == SivuTeksti; }},
        Asettaja{"WindowPosition", [](Asetukset& a) { a.AsetaIkkunanSijainti(120, -5); },
                 "IkkunaLeft",
                 [](const Asetukset& a) { return a.IkkunaTop() == 120 && a.IkkunaLeft() == -5; }},
        Asettaja{"KeepTapes", [](Asetukset& a) { a.AsetaNauhatPidetaan(true); }, "NauhatPidetaan",
                 [](const Asetukset& a) { return a.NauhatPidetaan(); }}),
    [](const auto& rivi) { return std::string(rivi.param.nimi); });

// A refused setting: the setter call returns whether it took the value.
struct Hylkays {
    const char* nimi;
    bool (*aseta)(Asetukset&);
};

void PrintTo(const Hylkays& h, std::ostream* os) {
    *os << h.nimi;
}

class HylkaysTesti : public AsetusTesti, public ::testing::WithParamInterface<Hylkays> {};

// A value outside the setting's range is refused: neither the setting nor the
// file changes.
TEST_P(HylkaysTesti, RefusedValueChangesNothing) {
    auto asetukset = Uudet();
    // Hiding units 0 to 3 first leaves unit 4 as the only one shown, which the
    // HideTheLastShownUnit row needs. For the other rows, it also checks that a refusal leaves
    // those flags alone.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(asetukset->AsetaKatketty(i, true));
    const std::string ennen = Tila(*asetukset);
    const QByteArray tiedostoEnnen = Tiedosto();
    // The state and the file are compared on both sides of the refused call.
    EXPECT_FALSE(GetParam().aseta(*asetukset));
    EXPECT_EQ(Tila(*asetukset), ennen);
    EXPECT_EQ(Tiedosto(), tiedostoEnnen);
}

INSTANTIATE_TEST_SUITE_P(
    Asetukset, HylkaysTesti,
    ::testing::Values(
        Hylkays{"UnitFive", [](Asetukset& a) { return a.AsetaAktiivinenMitta(5); }},
        Hylkays{"UnitMinusOne", [](Asetukset& a) { return a.AsetaAktiivinenMitta(-1); }},
        Hylkays{"Hue101", [](Asetukset& a) { return a.AsetaVariTeemanSavy(101); }},
        Hylkays{"BackgroundHueMinusOne",
                [](Asetukset& a) { return a.AsetaVariTeemanPohjaSavy(-1); }},
        Hylkays{"HideUnitFive", [](Asetukset& a) { return a.AsetaKatketty(5, true); }},
        // Units 0..3 are hidden by the test: 4 is the last one shown.
        Hylkays{"HideTheLastShownUnit", [](Asetukset& a) { return a.AsetaKatketty(4, true); }},
        Hylkays{"FactorTwo", [](Asetukset& a) { return a.AsetaSenttimillikerroin(2); }}),
    [](const auto& rivi) { return std::string(rivi.param.nimi); });
