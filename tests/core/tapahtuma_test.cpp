// The calculation entry: a value set in one unit holds it in all five.
#include "tapahtuma.h"
#include "testiapu.h"

namespace {

class Tapahtuma : public testing::TestWithParam<std::string> {
protected:
    testiapu::ErotinKiinni kiinni{GetParam()};
    std::string L(std::string_view teksti) const { return testiapu::Lokalisoi(teksti, GetParam()); }
};

TEST_P(Tapahtuma, TuumatMillimetreina) {
    TapahtumaLuokka e;
    e.SyotaArvo(L("1.5"), 0, 10);
    EXPECT_EQ(e.Status, TilaArvo);
    EXPECT_EQ(e.SyotettyLuku, 1.5);
    EXPECT_EQ(e.Tuuma, 1.5);
    EXPECT_EQ(e.Senttimetri, 38.099999999999994);
    EXPECT_EQ(e.Piste, 108.00000000238109);
    EXPECT_EQ(e.Pica, "9p0");
    EXPECT_EQ(e.Fraktaalituuma, "1\"1/2");
    EXPECT_EQ(e.LaskunaikainenSenttiMillikerroin, 10);
    EXPECT_EQ(e.MatemaattinenMerkki, 0);
}

TEST_P(Tapahtuma, PicatekstiTallentuuSellaisenaan) {
    TapahtumaLuokka e;
    e.SyotaArvo("3p6", 3, 10);
    EXPECT_EQ(e.SyotettyLuku, 3.5);
    EXPECT_EQ(e.Piste, 42);
    EXPECT_EQ(e.Senttimetri, 14.816666760000002);
    EXPECT_EQ(e.Tuuma, 0.583333337007874);
    EXPECT_EQ(e.Pica, "3p6");
    EXPECT_EQ(e.Fraktaalituuma, "\"75/128");

    TapahtumaLuokka ilmanP;
    ilmanP.SyotaArvo("3", 3, 10);
    EXPECT_EQ(ilmanP.Pica, "3");
    EXPECT_EQ(ilmanP.Piste, 36);
}

TEST_P(Tapahtuma, MurtolukuSievennetaanMuttaEiLasketaUudelleen) {
    TapahtumaLuokka e;
    e.SyotaArvo("1\"4|8", 4, 10);
    EXPECT_EQ(e.SyotettyLuku, 1.5);
    EXPECT_EQ(e.Tuuma, 1.5);
    EXPECT_EQ(e.Senttimetri, 38.099999999999994);
    EXPECT_EQ(e.Piste, 108.00000000238109);
    EXPECT_EQ(e.Pica, "9p0");
    EXPECT_EQ(e.Fraktaalituuma, "1\"1/2");
}

TEST_P(Tapahtuma, YksikonYksiLuetaanKertoimenMukaan) {
    TapahtumaLuokka mm;
    mm.SyotaArvo("5", 1, 10);
    EXPECT_EQ(mm.Senttimetri, 5);
    EXPECT_EQ(mm.Piste, 14.173228346769173);
    TapahtumaLuokka cm;
    cm.SyotaArvo("5", 1, 1);
    EXPECT_EQ(cm.Piste, 141.73228346769173);
    EXPECT_EQ(cm.LaskunaikainenSenttiMillikerroin, 1);
}

INSTANTIATE_TEST_SUITE_P(Erottimet, Tapahtuma, testiapu::Erottimet(),
                         [](const auto& tieto) { return tieto.param == "." ? "piste" : "pilkku"; });

TEST(Tapahtuma, NumeroTekstiyksikossaAsettaaVainLuvunJaKertoimen) {
    TapahtumaLuokka e;
    e.SetArvo(5.0, 3, 10);
    EXPECT_EQ(e.SyotettyLuku, 5);
    EXPECT_EQ(e.LaskunaikainenSenttiMillikerroin, 10);
    EXPECT_EQ(e.Piste, 0);
    EXPECT_EQ(e.Pica, "");
    EXPECT_EQ(e.Fraktaalituuma, "");
}

TEST(Tapahtuma, Operaattorit) {
    TapahtumaLuokka yhtakuin;
    yhtakuin.SyotaOperaattori("=", 10);
    EXPECT_EQ(yhtakuin.Status, TilaOperaattori);
    EXPECT_EQ(yhtakuin.MatemaattinenMerkki, 0);
    EXPECT_EQ(yhtakuin.LaskunaikainenSenttiMillikerroin, 10);

    TapahtumaLuokka jako;
    jako.SyotaOperaattori("/", 1);
    EXPECT_EQ(jako.MatemaattinenMerkki, 4);
    EXPECT_EQ(jako.Piste, 0);

    TapahtumaLuokka tuntematon;
    tuntematon.SyotaOperaattori("x", 10);
    EXPECT_EQ(tuntematon.Status, TilaArvo);
    EXPECT_EQ(tuntematon.LaskunaikainenSenttiMillikerroin, 0);
}

} // namespace
