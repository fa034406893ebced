#include "nappaimistokangas.h"

#include "gradientti.h"
#include "muunnokset.h"
#include "nappaimisto.h"
#include "piirto.h"
#include "saavutettavuus.h"

#include <QPainter>

#include <array>
#include <cmath>

namespace {

constexpr int kSarakkeita = 4;
constexpr int kRiveja = 6;
constexpr double kTekstiKoko = 15;
constexpr double kKynaLeveys = 3;
constexpr double kKulmaKaari = 20;

constexpr quint32 kElavaVari = 0x646565;
constexpr quint32 kHarmaaVari = 0x999999;
constexpr quint32 kNappiYla = 0xC1C2C3;
constexpr quint32 kNappiAla = 0xDBDCDD;
constexpr quint32 kTummennusVari = 0x111111;
constexpr int kTummennusLapinakyvyys = 0xBB;

// A live key's outline sits 2 px in, its face 5 px in; a grey key's outline 4 px in.
constexpr double kReunaSisalla = 2;
constexpr double kPintaSisalla = 5;
constexpr double kHarmaaSisalla = 4;
// The enter key's highlight starts 6 px in, the others 2 px.
constexpr double kEnterTummennusSisalla = 6;
constexpr double kTummennusSisalla = 2;
constexpr double kTummennusKavennus = 6;

double Katkaise(double x) {
    return std::trunc(x);
}

} // namespace

NumeroNappainKangasLuokka::NumeroNappainKangasLuokka(NappaimistoTila& t, QWidget* parent)
    : KangasLuokka(parent), tila(t) {
    saavutettavuus::Asenna();
}

const QString& NumeroNappainKangasLuokka::Nimio(int ruutu) {
    static const std::array<QString, 25> nimiot = {
        QString(),           QStringLiteral("Fr"), QStringLiteral("P"), QStringLiteral(" "),
        QStringLiteral(" "), QStringLiteral("⌧"),  QStringLiteral("⌫"), QStringLiteral("÷"),
        QStringLiteral("×"), QStringLiteral("7"),  QStringLiteral("8"), QStringLiteral("9"),
        QStringLiteral("−"), QStringLiteral("4"),  QStringLiteral("5"), QStringLiteral("6"),
        QStringLiteral("+"), QStringLiteral("1"),  QStringLiteral("2"), QStringLiteral("3"),
        QStringLiteral("⌅"), QStringLiteral("0"),  QStringLiteral("0"), QStringLiteral("."),
        QStringLiteral("⌅")};
    return nimiot[static_cast<std::size_t>(ruutu >= 1 && ruutu <= 24 ? ruutu : 0)];
}

void NumeroNappainKangasLuokka::Alkuasetukset() {
    tila.Desimaalimerkki = Muunnokseet::palautaSeparaattori();
}

void NumeroNappainKangasLuokka::ElavatMuuttuivat() {
    update();
    if (ilmoitettuFraktaali != tila.FraktaalipainikeNakyy)
        saavutettavuus::NappaimenTilaMuuttui(*this, 1);
    if (ilmoitettuPica != tila.PicapainikeNakyy) saavutettavuus::NappaimenTilaMuuttui(*this, 2);
    ilmoitettuFraktaali = tila.FraktaalipainikeNakyy;
    ilmoitettuPica = tila.PicapainikeNakyy;
}

bool NumeroNappainKangasLuokka::OnMouseDown(QPoint kohta) {
    tila.PainettuRuutu = nappaimisto::MikaRuutu(kohta.x(), kohta.y(), width(), height());
    tila.Tummennetaan = true;
    update();
    return true;
}

void NumeroNappainKangasLuokka::Paint(QPainter& g) {
    PiirraNappaimisto(g);
    PiirraTummennus(g);
}

void NumeroNappainKangasLuokka::PiirraNappaimisto(QPainter& g) {
    const double cw = width() / double(kSarakkeita);
    const double ch = height() / double(kRiveja);
    for (int j = 0; j < kRiveja; ++j)
        for (int k = 0; k < kSarakkeita; ++k) {
            const int ruutu = kSarakkeita * j + k + 1;
            // Cells 3 and 4 hold no key; 22 and 24 belong to the wide 0 and the tall enter.
            if (ruutu == 3 || ruutu == 4 || ruutu == 22 || ruutu == 24) continue;
            Laji laji = Laji::Tavallinen;
            if (ruutu == 1)
                laji = Laji::Fraktaali;
            else if (ruutu == 20)
                laji = Laji::Korkea;
            else if (ruutu == 21)
                laji = Laji::Levea;
            PiirraNappain(g, Katkaise(cw * k), Katkaise(ch * j), Nimio(ruutu), laji);
        }
}

void NumeroNappainKangasLuokka::PiirraNappain(QPainter& g, double x, double y, const QString& nimio,
                                              Laji laji) {
    const double cw = width() / double(kSarakkeita);
    const double ch = height() / double(kRiveja);
    const bool elava =
        !((laji == Laji::Fraktaali && !tila.FraktaalipainikeNakyy) ||
          (nimio.compare(QLatin1String("p"), Qt::CaseInsensitive) == 0 && !tila.PicapainikeNakyy));
    const QColor vari = Vari(elava ? kElavaVari : kHarmaaVari);
    const double e = laji == Laji::Levea ? cw : 0;
    const double f = laji == Laji::Korkea ? ch : 0;

    g.save();
    g.setPen(QPen(vari, kKynaLeveys));
    if (elava) {
        const QImage pinta =
            kiinteat::CreateGradient(static_cast<int>(Katkaise(cw - 2 * kPintaSisalla + e)),
                                     static_cast<int>(Katkaise(ch - 2 * kPintaSisalla + f)),
                                     Vari(kNappiYla), Vari(kNappiAla), devicePixelRatioF());
        g.drawImage(QPointF(x + kPintaSisalla, y + kPintaSisalla), pinta);
        ReunaPyoristetty(g,
                         QRectF(x + kReunaSisalla, y + kReunaSisalla, cw - 2 * kReunaSisalla + e,
                                ch - 2 * kReunaSisalla + f),
                         kKulmaKaari, kKulmaKaari);
    } else {
        ReunaPyoristetty(g,
                         QRectF(x + kHarmaaSisalla, y + kHarmaaSisalla, cw - 2 * kHarmaaSisalla + e,
                                ch - 2 * kHarmaaSisalla + f),
                         kKulmaKaari, kKulmaKaari);
    }

    const QFont fontti = OletusFontti(kTekstiKoko);
    g.setFont(fontti);
    if (laji == Laji::Fraktaali) {
        // The inch mark over a fraction bar instead of the label.
        const QString tuuma = QStringLiteral("\"");
        const QString viiva = QStringLiteral("/");
        TekstiPerusviivalle(g, x + cw / 2 - TekstinLeveys(fontti, tuuma) / 2,
                            y + ch / 2 - kTekstiKoko / 8, tuuma);
        TekstiPerusviivalle(g, x + cw / 2 - TekstinLeveys(fontti, viiva) / 2,
                            y + ch / 2 + kTekstiKoko, viiva);
    } else {
        TekstiPerusviivalle(g, x + cw / 2 + e / 2 - TekstinLeveys(fontti, nimio) / 2,
                            y + ch / 2 + f + kTekstiKoko / 2, nimio);
    }
    g.restore();
}

void NumeroNappainKangasLuokka::PiirraTummennus(QPainter& g) {
    const std::int64_t ruutu = tila.PainettuRuutu;
    if (!tila.Tummennetaan || ruutu <= 0) return;
    if (ruutu == 3 || ruutu == 4 || ruutu > 24) return;
    if (ruutu == 1 && !tila.FraktaalipainikeNakyy) return;
    if (ruutu == 2 && !tila.PicapainikeNakyy) return;

    const double cw = width() / double(kSarakkeita);
    const double ch = height() / double(kRiveja);
    const auto [x, y] = nappaimisto::Tummenna(ruutu, width(), height());
    QRectF alue;
    if (ruutu == 20 || ruutu == 24)
        alue = QRectF(3 * cw + kEnterTummennusSisalla, 4 * ch + kTummennusSisalla,
                      cw - kTummennusKavennus, 2 * ch - kTummennusKavennus);
    else if (ruutu == 21 || ruutu == 22)
        alue = QRectF(kTummennusSisalla, static_cast<double>(y) + kTummennusSisalla,
                      2 * cw - kTummennusKavennus, ch - kTummennusKavennus);
    else
        alue = QRectF(static_cast<double>(x) + kTummennusSisalla,
                      static_cast<double>(y) + kTummennusSisalla, cw - kTummennusKavennus,
                      ch - kTummennusKavennus);
    g.setBrush(Vari(kTummennusVari, kTummennusLapinakyvyys));
    TaytaPyoristetty(g, alue, kKulmaKaari, kKulmaKaari);
}
