#include "ikkunantausta.h"

#include "piirto.h"

#include <QPainter>

namespace {

constexpr double kPesunKyllaisyys = 0.5;
constexpr int kPesunLapinakyvyys = 220;
constexpr quint32 kLaattaVari = 0x333333;
constexpr int kLaatanLapinakyvyys = 0xBB;
constexpr double kKulmaKaari = 20;
// The plates reach 8 px beyond what they frame; the keypad's only 5 px above and below.
constexpr int kReunus = 8;
constexpr int kNappisPystyReunus = 5;

} // namespace

void PiirraIkkunanTausta(QPainter& g, QSize ikkuna, double pohjanVariSavy, QRect kangas0,
                         QRect kangas4, QRect nappis, QRect lista, QRect otsikko) {
    g.save();
    QColor pesu = Hsv(pohjanVariSavy, kPesunKyllaisyys, 1.0);
    pesu.setAlpha(255 - kPesunLapinakyvyys);
    g.fillRect(QRect(QPoint(0, 0), ikkuna), pesu);

    g.setRenderHint(QPainter::Antialiasing);
    g.setBrush(Vari(kLaattaVari, kLaatanLapinakyvyys));
    const QRectF paneelit(kangas0.left() - kReunus, kangas0.top() - kReunus,
                          kangas0.width() + 2 * kReunus,
                          kangas4.top() + kangas4.height() - kangas0.top() + 2 * kReunus);
    const QRectF nappaimisto(nappis.left() - kReunus, nappis.top() - kNappisPystyReunus,
                             nappis.width() + 2 * kReunus,
                             nappis.height() + 2 * kNappisPystyReunus);
    const QRectF nauha(lista.left() - kReunus, otsikko.top() - kReunus, lista.width() + 2 * kReunus,
                       lista.top() + lista.height() - otsikko.top() + 2 * kReunus);
    for (const QRectF& laatta : {paneelit, nappaimisto, nauha})
        TaytaPyoristetty(g, laatta, kKulmaKaari, kKulmaKaari);
    g.restore();
}
