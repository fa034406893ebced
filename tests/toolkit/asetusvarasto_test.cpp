// SPDX-License-Identifier: GPL-3.0-or-later
// The preferences store over a real INI file: what is written is read back by
// a second store on the same file, absent keys read empty, and damaged values
// are reported so the caller can fall back.
#include "asetusvarasto.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

namespace {

class AsetusVarastoTesti : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(kansio.isValid()); }
    QString Polku() const { return kansio.filePath(QStringLiteral("Pintorel.ini")); }
    QByteArray Sisalto() const {
        QFile f(Polku());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void KirjoitaRaaka(const QByteArray& rivit) {
        QFile f(Polku());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[General]\n" + rivit);
    }

    QTemporaryDir kansio;
};

TEST_F(AsetusVarastoTesti, WritesAreOnDiskAndReadBackByAnotherStore) {
    const QString sivuasetus = QStringLiteral("QUJD\nREVG, \"quoted\" = yes");
    {
        AsetusVarasto kirjoittaja(Polku());
        kirjoittaja.KirjoitaTotuus(QStringLiteral("LeveaIkkuna"), true);
        kirjoittaja.KirjoitaTotuus(QStringLiteral("KatketytKentat3"), false);
        kirjoittaja.KirjoitaKokonaisluku(QStringLiteral("VariTeemanSavy"), 45);
        kirjoittaja.KirjoitaKokonaisluku(QStringLiteral("IkkunaLeft"), -12);
        kirjoittaja.KirjoitaTeksti(QStringLiteral("TulostusAsetukset"), sivuasetus);
        // Flushed at each write, before this store goes away.
        EXPECT_TRUE(Sisalto().contains("VariTeemanSavy=45"));
    }
    const AsetusVarasto lukija(Polku());
    bool kelpaa = false;
    EXPECT_TRUE(lukija.LueTotuus(QStringLiteral("LeveaIkkuna"), &kelpaa));
    EXPECT_TRUE(kelpaa);
    EXPECT_FALSE(lukija.LueTotuus(QStringLiteral("KatketytKentat3"), &kelpaa));
    EXPECT_TRUE(kelpaa);
    EXPECT_TRUE(lukija.Sisaltaa(QStringLiteral("KatketytKentat3")));
    EXPECT_EQ(lukija.LueReaali(QStringLiteral("VariTeemanSavy"), &kelpaa), 45.0);
    EXPECT_TRUE(kelpaa);
    // Integers come back as their decimal text.
    EXPECT_EQ(lukija.LueTeksti(QStringLiteral("VariTeemanSavy")), QStringLiteral("45"));
    EXPECT_EQ(lukija.LueTeksti(QStringLiteral("IkkunaLeft")), QStringLiteral("-12"));
    EXPECT_EQ(lukija.LueTeksti(QStringLiteral("TulostusAsetukset")), sivuasetus);
}

TEST_F(AsetusVarastoTesti, AbsentKeysReadEmptyAndValid) {
    const AsetusVarasto varasto(Polku());
    bool totuusKelpaa = false, reaaliKelpaa = false;
    EXPECT_FALSE(varasto.LueTotuus(QStringLiteral("LeveaIkkuna"), &totuusKelpaa));
    EXPECT_EQ(varasto.LueReaali(QStringLiteral("VariTeemanSavy"), &reaaliKelpaa), 0.0);
    EXPECT_TRUE(totuusKelpaa);
    EXPECT_TRUE(reaaliKelpaa);
    EXPECT_EQ(varasto.LueTeksti(QStringLiteral("AktiivinenMitta")), QString());
    EXPECT_FALSE(varasto.Sisaltaa(QStringLiteral("AktiivinenMitta")));
}

// A rewrite would drop the comment and the spaces QSettings does not write;
// the bytes stay as they were while every write repeats what the file holds.
TEST_F(AsetusVarastoTesti, RepeatingTheStoredValuesLeavesTheFileAlone) {
    const QByteArray alkuperainen = "[General]\n; hand-written\nAktiivinenMitta = 3\n"
                                    "LeveaIkkuna = true\nTulostusAsetukset = QUJD\n";
    KirjoitaRaaka(alkuperainen.mid(10));
    AsetusVarasto varasto(Polku());
    varasto.KirjoitaKokonaisluku(QStringLiteral("AktiivinenMitta"), 3);
    varasto.KirjoitaTotuus(QStringLiteral("LeveaIkkuna"), true);
    varasto.KirjoitaTeksti(QStringLiteral("TulostusAsetukset"), QStringLiteral("QUJD"));
    EXPECT_EQ(Sisalto(), alkuperainen);

    // A value written by this store is not written again either.
    varasto.KirjoitaKokonaisluku(QStringLiteral("AktiivinenMitta"), 4);
    const QByteArray kirjoitettu = Sisalto();
    EXPECT_TRUE(kirjoitettu.contains("AktiivinenMitta=4"));
    varasto.KirjoitaKokonaisluku(QStringLiteral("AktiivinenMitta"), 4);
    EXPECT_EQ(Sisalto(), kirjoitettu);
}

// Another process wrote the key since this store read it: the same value as
// this store last saw is still a change to the file, and is written.
TEST_F(AsetusVarastoTesti, AValueChangedByAnotherProcessIsWrittenBack) {
    KirjoitaRaaka("AktiivinenMitta=2\n");
    AsetusVarasto varasto(Polku());
    ASSERT_EQ(varasto.LueTeksti(QStringLiteral("AktiivinenMitta")), QStringLiteral("2"));
    // Longer than before, so the store notices the change whatever the clock's grain.
    KirjoitaRaaka("AktiivinenMitta=4\nLeveaIkkuna=true\n");
    varasto.KirjoitaKokonaisluku(QStringLiteral("AktiivinenMitta"), 2);
    EXPECT_EQ(AsetusVarasto(Polku()).LueTeksti(QStringLiteral("AktiivinenMitta")),
              QStringLiteral("2"));
}

struct Tallennettu {
    const char* nimi;
    const char* raaka;
    bool totuusKelpaa;
    bool totuus;
    bool reaaliKelpaa;
    double reaali;
    const char* teksti;
};
void PrintTo(const Tallennettu& p, std::ostream* os) {
    *os << p.nimi;
}

class VaurioitunutArvoTesti : public AsetusVarastoTesti,
                              public testing::WithParamInterface<Tallennettu> {};

TEST_P(VaurioitunutArvoTesti, IsFlaggedAndReadsEmpty) {
    const Tallennettu& t = GetParam();
    KirjoitaRaaka(QByteArray("Avain=") + t.raaka + "\n");
    const AsetusVarasto varasto(Polku());
    const QString avain = QStringLiteral("Avain");
    bool kelpaa = !t.totuusKelpaa;
    EXPECT_EQ(varasto.LueTotuus(avain, &kelpaa), t.totuus);
    EXPECT_EQ(kelpaa, t.totuusKelpaa);
    kelpaa = !t.reaaliKelpaa;
    EXPECT_EQ(varasto.LueReaali(avain, &kelpaa), t.reaali);
    EXPECT_EQ(kelpaa, t.reaaliKelpaa);
    EXPECT_EQ(varasto.LueTeksti(avain), QString::fromUtf8(t.teksti));
}

const Tallennettu Tallennetut[] = {
    {"Garbage", "abc", false, false, false, 0, "abc"},
    {"BoolText", "true", true, true, false, 0, "true"},
    {"BoolAnyCase", "False", true, false, false, 0, "False"},
    {"Integer", "1", true, true, true, 1, "1"},
    {"Zero", "0", true, false, true, 0, "0"},
    {"DotReal", "60.5", false, false, true, 60.5, "60.5"},
    {"CommaReal", "60,5", false, false, false, 0, "60, 5"},
    {"NotANumber", "nan", false, false, false, 0, "nan"},
    {"Empty", "", false, false, false, 0, ""},
};
INSTANTIATE_TEST_SUITE_P(AsetusVarasto, VaurioitunutArvoTesti, testing::ValuesIn(Tallennetut),
                         [](const auto& i) { return std::string(i.param.nimi); });

} // namespace
