// Preferences: written at the moment a setting changes, read back at the next
// start, and a damaged store read as an empty one.
#include "ikkunatesti.h"

#include "base64.h"
#include "nayttokangas.h"
#include "variryhma.h"

#include <QFile>
#include <QSlider>

TEST_F(IkkunaTesti, EmptyStoreGivesTheFirstRunSettings) {
    Avaa();
    EXPECT_EQ(app->JaetutAsetukset().VariTeemanSavy(), 0);
    EXPECT_EQ(app->JaetutAsetukset().VariTeemanPohjaSavy(), 0);
    EXPECT_EQ(app->JaetutAsetukset().AktiivinenMitta(), 0);
    EXPECT_FALSE(app->JaetutAsetukset().LeveaIkkuna());
    for (bool k : app->JaetutAsetukset().KatketytKentat()) EXPECT_FALSE(k);
    EXPECT_TRUE(app->JaetutAsetukset().TulostusAsetukset().isEmpty());
}

TEST_F(IkkunaTesti, SettingsSurviveARestart) {
    LaskuriIkkuna* w = Avaa();
    QTest::mouseClick(w->Kangas[3], Qt::LeftButton);
    w->GroupBox1->Slider1->setValue(35);
    w->GroupBox1->Slider2->setValue(60);
    w->_MenuNaytaPaperinauha_Action();
    w->Kangas[0]->ValitseKontekstista("Hide pt");
    {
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
    EXPECT_DOUBLE_EQ(uusi->Kangas[0]->VariSavy, 0.35);
    EXPECT_DOUBLE_EQ(uusi->PohjanVariSavy, 0.6);
    EXPECT_EQ(uusi->Leveys(), 496);
    EXPECT_TRUE(uusi->Kangas[2]->isHidden());
}

TEST_F(IkkunaTesti, PageSetupTextRoundTripsThroughTheStore) {
    const QString teksti = QStringLiteral("page setup text with\nlines ") + QString(200, QChar('x'));
    AsetusVarasto(Polku()).KirjoitaTeksti("TulostusAsetukset", QString::fromLatin1(Base64Rivit(teksti.toUtf8())));
    Kaynnista();
    Avaa();
    EXPECT_EQ(app->JaetutAsetukset().TulostusAsetukset(), teksti);
}

struct Vaurio {
    const char* nimi;
    const char* avain;
    const char* arvo;
};

// Prints the row's name, so that ctest lists readable names, not parameter bytes.
void PrintTo(const Vaurio& v, std::ostream* os) { *os << v.nimi; }

class VaurioTesti : public IkkunaTesti, public ::testing::WithParamInterface<Vaurio> {};

// Each damaged key gives what an empty store gives, and the window still opens
// as on a first run.
TEST_P(VaurioTesti, DamagedValueReadsAsAbsent) {
    {
        QFile tiedosto(Polku());
        ASSERT_TRUE(tiedosto.open(QIODevice::WriteOnly));
        tiedosto.write(QByteArray("[General]\n") + GetParam().avain + "=" + GetParam().arvo + "\n");
    }
    Kaynnista();
    LaskuriIkkuna* w = Avaa();
    EXPECT_EQ(w->LaadunValinta(), 0);
    EXPECT_EQ(app->JaetutAsetukset().AktiivinenMitta(), 0);
    EXPECT_EQ(app->JaetutAsetukset().VariTeemanSavy(), 0);
    EXPECT_EQ(app->JaetutAsetukset().VariTeemanPohjaSavy(), 0);
    EXPECT_FALSE(app->JaetutAsetukset().LeveaIkkuna());
    EXPECT_TRUE(app->JaetutAsetukset().TulostusAsetukset().isEmpty());
    for (bool k : app->JaetutAsetukset().KatketytKentat()) EXPECT_FALSE(k);
    EXPECT_EQ(w->Korkeus(), 547);
    EXPECT_EQ(w->Leveys(), 247);
}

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
                      Vaurio{"PageSetupNotBase64", "TulostusAsetukset", "%%%not base64%%%"}),
    [](const auto& rivi) { return std::string(rivi.param.nimi); });

TEST_F(IkkunaTesti, StoreHidingAllUnitsShowsThemAll) {
    for (int i = 0; i < 5; ++i)
        AsetusVarasto(Polku()).KirjoitaTotuus(QStringLiteral("KatketytKentat%1").arg(i), true);
    Kaynnista();
    LaskuriIkkuna* w = Avaa();
    for (auto* k : w->Kangas) EXPECT_FALSE(k->isHidden());
    EXPECT_EQ(w->Korkeus(), 547);
}
