// SPDX-License-Identifier: GPL-3.0-or-later
#include "ikkunantausta.h"

#include "piirto.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr double PesunKyllaisyys = 0.5;
constexpr int PesunLapinakyvyys = 220;
constexpr quint32 LaattaVari = 0x333333;
constexpr int LaatanLapinakyvyys = 0xBB;
constexpr double KulmaKaari = 20;
// The plates reach 8 px beyond what they frame; the keypad's only 5 px above and below.
constexpr int Reunus = 8;
constexpr int NappisPystyReunus = 5;

} // namespace

QColor TaustanPesu(double pohjanVariSavy) {
    QColor pesu = Hsv(pohjanVariSavy, PesunKyllaisyys, 1.0);
    pesu.setAlpha(255 - PesunLapinakyvyys);
    return pesu;
}

void PiirraIkkunanLaatat(QPainter& g, QRect kangas0, QRect kangas4, QRect nappis, QRect lista,
                         QRect otsikko) {
    g.save();
    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(Vari(LaattaVari, LaatanLapinakyvyys));
    const QRectF paneelit(kangas0.left() - Reunus, kangas0.top() - Reunus,
                          kangas0.width() + 2 * Reunus,
                          kangas4.top() + kangas4.height() - kangas0.top() + 2 * Reunus);
    const QRectF nappaimisto(nappis.left() - Reunus, nappis.top() - NappisPystyReunus,
                             nappis.width() + 2 * Reunus, nappis.height() + 2 * NappisPystyReunus);
    const QRectF nauha(lista.left() - Reunus, otsikko.top() - Reunus, lista.width() + 2 * Reunus,
                       lista.top() + lista.height() - otsikko.top() + 2 * Reunus);
    // Painted in bands, most bands meet one plate or none.
    const QRectF leike = g.hasClipping() ? g.clipBoundingRect() : QRectF();
    for (const QRectF& laatta : {paneelit, nappaimisto, nauha})
        if (leike.isNull() || leike.intersects(laatta))
            TaytaPyoristetty(g, laatta, KulmaKaari, KulmaKaari);
    g.restore();
}

QImage PystyLiuska(const QImage& rivi, int leveys, const QColor& pesu) {
    const QImage lahde = rivi.convertToFormat(QImage::Format_RGB32);
    QImage liuska(leveys, lahde.width(), QImage::Format_RGB32);
    if (lahde.isNull() || liuska.isNull()) return {};
    const auto* varit = reinterpret_cast<const QRgb*>(lahde.constScanLine(0));
    for (int y = 0; y < liuska.height(); ++y) {
        auto* viiva = reinterpret_cast<QRgb*>(liuska.scanLine(y));
        std::fill(viiva, viiva + leveys, varit[y]);
    }
    // Every column of the window gets the same wash, so washing the strip
    // before it is tiled gives the window's pixels without a pass over all of them.
    QPainter g(&liuska);
    Kaistoittain(g, liuska.rect(), [&] { g.fillRect(liuska.rect(), pesu); });
    return liuska;
}
