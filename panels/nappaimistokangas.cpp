// SPDX-License-Identifier: GPL-3.0-or-later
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

// The keypad is a 4 by 6 grid whose cells are numbered 1..24 row by row, cell = 4·row + column +
// 1. For example, row 4 and column 3 give cell 20.
constexpr int Sarakkeita = 4;
constexpr int Riveja = 6;
// Used both as the label font size and as the label's baseline offset below a key's centre: half
// of it for ordinary labels, an eighth of it above centre for the inch mark.
constexpr double TekstiKoko = 15;
constexpr double KynaLeveys = 3;
constexpr double KulmaKaari = 20;

constexpr quint32 ElavaVari = 0x646565;
constexpr quint32 HarmaaVari = 0x999999;
// The top and bottom colours of a live key's face gradient. Grey keys get no face at all.
constexpr quint32 NappiYla = 0xC1C2C3;
constexpr quint32 NappiAla = 0xDBDCDD;
constexpr quint32 TummennusVari = 0x111111;
constexpr int TummennusLapinakyvyys = 0xBB;

// A live key's outline sits 2 px in, its face 5 px in; a grey key's outline 4 px in.
constexpr double ReunaSisalla = 2;
constexpr double PintaSisalla = 5;
constexpr double HarmaaSisalla = 4;
// The enter key's highlight starts 6 px in, the others 2 px.
constexpr double EnterTummennusSisalla = 6;
constexpr double TummennusSisalla = 2;
// The highlight is 6 px narrower and shorter than the cells it covers. With a 2 px inset this
// leaves 4 px on the far side. The enter key's 6 px inset puts its right edge at 3·cw + 6 + cw − 6
// = 4·cw, flush with the keypad's edge.
constexpr double TummennusKavennus = 6;

// Key origins are cut to whole pixels. For example, at a width of 250, cw is 62.5, so column 1
// starts at 62 and column 3 at 187.
double Katkaise(double x) {
    return std::trunc(x);
}

} // namespace

// Installing the accessibility factory here means it is in place before any interface is asked for
// this widget. The factory is installed only once, however many canvases are made.
NumeroNappainKangasLuokka::NumeroNappainKangasLuokka(NappaimistoTila& t, QWidget* parent)
    : KangasLuokka(parent), tila(t) {
    saavutettavuus::Asenna();
}

// Index 0 is the empty label returned for any cell outside 1..24. Cells 22 and 24 repeat the
// labels of the wide 0 and the tall enter, so both cells of those keys read the same.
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

// The separator stored here is also what the accessible decimal key reports as its keyboard
// binding.
void NumeroNappainKangasLuokka::Alkuasetukset() {
    tila.Desimaalimerkki = Muunnokseet::palautaSeparaattori();
}

// The last announced flags are compared with the current ones, so only a real change raises an
// event. Cell 1 is the fraction key and cell 2 the pica key. The stored flags start false, so the
// first call announces any key that is already shown.
void NumeroNappainKangasLuokka::ElavatMuuttuivat() {
    update();
    if (ilmoitettuFraktaali != tila.FraktaalipainikeNakyy)
        saavutettavuus::NappaimenTilaMuuttui(*this, 1);
    if (ilmoitettuPica != tila.PicapainikeNakyy) saavutettavuus::NappaimenTilaMuuttui(*this, 2);
    ilmoitettuFraktaali = tila.FraktaalipainikeNakyy;
    ilmoitettuPica = tila.PicapainikeNakyy;
}

// Any point is stored as the pressed cell, including empty ones. PiirraTummennus filters out those
// cells. Returning true claims the press, so the matching release follows.
bool NumeroNappainKangasLuokka::OnMouseDown(QPoint kohta) {
    tila.PainettuRuutu = nappaimisto::MikaRuutu(kohta.x(), kohta.y(), width(), height());
    tila.Tummennetaan = true;
    update();
    return true;
}

// The darkening is painted last so that it lies over the key it marks.
void NumeroNappainKangasLuokka::Paint(QPainter& g) {
    PiirraNappaimisto(g);
    PiirraTummennus(g);
}

void NumeroNappainKangasLuokka::PiirraNappaimisto(QPainter& g) {
    const double cw = width() / double(Sarakkeita);
    const double ch = height() / double(Riveja);
    for (int j = 0; j < Riveja; ++j)
        for (int k = 0; k < Sarakkeita; ++k) {
            const int ruutu = Sarakkeita * j + k + 1;
            // Cells 3 and 4 hold no key; 22 and 24 belong to the wide 0 and the tall enter.
            if (ruutu == 3 || ruutu == 4 || ruutu == 22 || ruutu == 24) continue;
            // A key's kind decides its size and whether it shows the fraction marks. Cell 20 is
            // drawn one cell taller, covering cell 24, and cell 21 one cell wider, covering cell
            // 22.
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

// The stored pictures are dropped in both directions, so switching the store back on rebuilds them
// for the current size.
void NumeroNappainKangasLuokka::KaytaKuvavarastoa(bool kaytetaan) {
    kuvavarasto = kaytetaan;
    pohjakuvat.clear();
    update();
}

// For a 240 by 300 keypad, cw is 60 and ch is 50. The wide 0 is then 120 px wide and the tall
// enter 100 px high.
NumeroNappainKangasLuokka::Mitat NumeroNappainKangasLuokka::NappaimenMitat(Laji laji) const {
    const double cw = width() / double(Sarakkeita);
    const double ch = height() / double(Riveja);
    return {cw, ch, laji == Laji::Levea ? cw : 0, laji == Laji::Korkea ? ch : 0};
}

void NumeroNappainKangasLuokka::PiirraNappain(QPainter& g, double x, double y, const QString& nimio,
                                              Laji laji) {
    const auto [cw, ch, e, f] = NappaimenMitat(laji);
    // A key is grey only when it is the fraction key with its flag off, or its label is "P" in
    // either case with the pica flag off. Among the shown labels, only cell 2 has that label.
    const bool elava =
        !((laji == Laji::Fraktaali && !tila.FraktaalipainikeNakyy) ||
          (nimio.compare(QLatin1String("p"), Qt::CaseInsensitive) == 0 && !tila.PicapainikeNakyy));

    // Only the face and outline come from the store. The label is always drawn on top, because it
    // differs between keys of the same kind.
    if (const QImage* pohja = Pohjakuva(g, laji, elava))
        g.drawImage(QPointF(x, y), *pohja);
    else
        PiirraPohja(g, x, y, laji, elava);

    g.save();
    g.setPen(Vari(elava ? ElavaVari : HarmaaVari));
    const QFont fontti = OletusFontti(TekstiKoko);
    g.setFont(fontti);
    if (laji == Laji::Fraktaali) {
        // The inch mark over a fraction bar instead of the label.
        const QString tuuma = QStringLiteral("\"");
        const QString viiva = QStringLiteral("/");
        TekstiPerusviivalle(g, x + cw / 2 - TekstinLeveys(fontti, tuuma) / 2,
                            y + ch / 2 - TekstiKoko / 8, tuuma);
        TekstiPerusviivalle(g, x + cw / 2 - TekstinLeveys(fontti, viiva) / 2,
                            y + ch / 2 + TekstiKoko, viiva);
    } else {
        // The label is centred across the key's full width. It is moved down by f, so on the tall
        // enter it is centred on the lower of its two cells. With ch = 50, the baseline is at y +
        // 25 + 50 + 7.5.
        TekstiPerusviivalle(g, x + cw / 2 + e / 2 - TekstinLeveys(fontti, nimio) / 2,
                            y + ch / 2 + f + TekstiKoko / 2, nimio);
    }
    g.restore();
}

// Draws at any origin into any painter, so the same routine fills the stored pictures at (0, 0). A
// live key gets a gradient face inset 5 px, sized at the widget's pixel ratio, and a 3 px outline
// inset 2 px. A grey key gets only an outline inset 4 px.
void NumeroNappainKangasLuokka::PiirraPohja(QPainter& g, double x, double y, Laji laji,
                                            bool elava) const {
    const auto [cw, ch, e, f] = NappaimenMitat(laji);

    g.save();
    g.setPen(QPen(Vari(elava ? ElavaVari : HarmaaVari), KynaLeveys));
    if (elava) {
        const QImage pinta =
            kiinteat::CreateGradient(static_cast<int>(Katkaise(cw - 2 * PintaSisalla + e)),
                                     static_cast<int>(Katkaise(ch - 2 * PintaSisalla + f)),
                                     Vari(NappiYla), Vari(NappiAla), devicePixelRatioF());
        g.drawImage(QPointF(x + PintaSisalla, y + PintaSisalla), pinta);
        ReunaPyoristetty(g,
                         QRectF(x + ReunaSisalla, y + ReunaSisalla, cw - 2 * ReunaSisalla + e,
                                ch - 2 * ReunaSisalla + f),
                         KulmaKaari, KulmaKaari);
    } else {
        ReunaPyoristetty(g,
                         QRectF(x + HarmaaSisalla, y + HarmaaSisalla, cw - 2 * HarmaaSisalla + e,
                                ch - 2 * HarmaaSisalla + f),
                         KulmaKaari, KulmaKaari);
    }
    g.restore();
}

// Returns null, sending the caller back to drawing, when the store is off or the painter's device
// transform is more than a whole-pixel translation. A change of widget size or pixel ratio empties
// the store.
const QImage* NumeroNappainKangasLuokka::Pohjakuva(const QPainter& g, Laji laji, bool elava) {
    if (!kuvavarasto) return nullptr;
    // A copied key matches a drawn one only where the key's logical pixels are
    // device pixels: at any other pixel ratio Qt copies a picture through its
    // scaling path, which rounds a unit differently here and there, and a
    // painter that shifts by part of a pixel moves the key off the pixel grid.
    const QTransform& siirto = g.deviceTransform();
    if (siirto.type() > QTransform::TxTranslate || siirto.dx() != std::round(siirto.dx()) ||
        siirto.dy() != std::round(siirto.dy()))
        return nullptr;
    // The key's face is made at the widget's own pixel ratio.
    if (size() != varastonKoko || devicePixelRatioF() != varastonSuhde) {
        pohjakuvat.clear();
        varastonKoko = size();
        varastonSuhde = devicePixelRatioF();
    }
    // Kind values 0, 1, 2 and 4 keep the keys distinct. For example, a live tall key is 3 and a
    // grey fraction key is 8.
    const int avain = 2 * static_cast<int>(laji) + (elava ? 1 : 0);
    auto kohta = pohjakuvat.find(avain);
    if (kohta == pohjakuvat.end()) {
        const auto [cw, ch, e, f] = NappaimenMitat(laji);
        // The picture is rounded up to whole pixels, so the face and outline drawn at (0, 0) fit
        // inside it. If allocation fails, the next line falls back to drawing.
        QImage kuva(static_cast<int>(std::ceil(cw + e)), static_cast<int>(std::ceil(ch + f)),
                    QImage::Format_ARGB32_Premultiplied);
        if (kuva.isNull()) return nullptr;
        // Starting transparent lets the background show past the rounded corners when the picture
        // is copied.
        kuva.fill(Qt::transparent);
        QPainter p(&kuva);
        p.setRenderHint(QPainter::Antialiasing);
        PiirraPohja(p, 0, 0, laji, elava);
        p.end();
        kohta = pohjakuvat.insert(avain, std::move(kuva));
    }
    // The pointer is used at once by the caller. A later insert or clear of the hash can
    // invalidate it.
    return &*kohta;
}

// Nothing is darkened when no press is held, for cells 0 and below, for the empty cells 3 and 4,
// past cell 24, or on a grey fraction or pica key.
void NumeroNappainKangasLuokka::PiirraTummennus(QPainter& g) {
    const std::int64_t ruutu = tila.PainettuRuutu;
    if (!tila.Tummennetaan || ruutu <= 0) return;
    if (ruutu == 3 || ruutu == 4 || ruutu > 24) return;
    if (ruutu == 1 && !tila.FraktaalipainikeNakyy) return;
    if (ruutu == 2 && !tila.PicapainikeNakyy) return;

    const double cw = width() / double(Sarakkeita);
    const double ch = height() / double(Riveja);
    const auto [x, y] = nappaimisto::Tummenna(ruutu, width(), height());
    QRectF alue;
    // Both cells of the tall enter darken the whole key. With cw = 60 and ch = 50, the area is
    // (186, 202, 54, 94). The wide 0 always starts at column 0, whichever of its cells was hit.
    if (ruutu == 20 || ruutu == 24)
        alue = QRectF(3 * cw + EnterTummennusSisalla, 4 * ch + TummennusSisalla,
                      cw - TummennusKavennus, 2 * ch - TummennusKavennus);
    else if (ruutu == 21 || ruutu == 22)
        alue = QRectF(TummennusSisalla, static_cast<double>(y) + TummennusSisalla,
                      2 * cw - TummennusKavennus, ch - TummennusKavennus);
    else
        alue = QRectF(static_cast<double>(x) + TummennusSisalla,
                      static_cast<double>(y) + TummennusSisalla, cw - TummennusKavennus,
                      ch - TummennusKavennus);
    g.setBrush(Vari(TummennusVari, TummennusLapinakyvyys));
    TaytaPyoristetty(g, alue, KulmaKaari, KulmaKaari);
}
