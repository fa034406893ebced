// SPDX-License-Identifier: GPL-3.0-or-later
#include "ikkunasaavutettavuus.h"
#include "kielimoduli.h"

#include "laskuriikkuna.h"
#include "listaluokka.h"
#include "nauhamalli.h"
#include "nauhansaavutettavuus.h"
#include "nayttokangas.h"
#include "tekstikentta.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QCoreApplication>
#include <QItemSelectionModel>
#include <QShortcut>

#include <algorithm>
#include <mutex>

namespace {

bool OnNauha(const LaskuriIkkuna& w, const QWidget* ohjain) {
    return ohjain && std::find(w.Lista.begin(), w.Lista.end(), ohjain) != w.Lista.end();
}

// The tape takes the focus only when it is on screen: in the narrow layout it
// lies beyond the window's right edge.
void NauhaanTaiKenttaan(LaskuriIkkuna& w) {
    if (OnNauha(w, QApplication::focusWidget())) {
        w.TextField1->setFocus(Qt::ShortcutFocusReason);
        return;
    }
    ListaLuokka* lista = w.Lista[static_cast<std::size_t>(w.LaadunValinta())];
    if (!lista || !lista->isVisible() || !w.Sisalto->rect().intersects(lista->geometry())) return;
    // Without a chosen row the last value is chosen, so that copy special has
    // something to copy at once. It is chosen before the focus moves, so that
    // a screen reader hears that row rather than the first cell.
    if (lista->ValittuRivi() < 0) {
        const NauhaMalli* malli = lista->Malli();
        for (int rivi = malli->rowCount() - 1; rivi >= 0; --rivi)
            if (!malli->ArvoSolu(rivi).isEmpty()) {
                lista->selectionModel()->setCurrentIndex(malli->index(rivi, 1),
                                                         QItemSelectionModel::ClearAndSelect |
                                                             QItemSelectionModel::Rows);
                break;
            }
    }
    lista->setFocus(Qt::ShortcutFocusReason);
}

// The window's content lists only the controls that are shown. The colour
// group and the unit popup are parked outside the visible area and the other
// units' tapes are hidden; a screen reader would otherwise offer them as if
// they were there.
class NakyvaSisalto : public QAccessibleWidget {
public:
    explicit NakyvaSisalto(QWidget* w) : QAccessibleWidget(w) {}

    int childCount() const override { return static_cast<int>(Nakyvat().size()); }
    QAccessibleInterface* child(int indeksi) const override {
        const QList<QWidget*> lapset = Nakyvat();
        if (indeksi < 0 || indeksi >= lapset.size()) return nullptr;
        return QAccessible::queryAccessibleInterface(lapset[indeksi]);
    }
    int indexOfChild(const QAccessibleInterface* lapsi) const override {
        if (!lapsi || !lapsi->object() || !lapsi->object()->isWidgetType()) return -1;
        return static_cast<int>(Nakyvat().indexOf(static_cast<QWidget*>(lapsi->object())));
    }

private:
    QList<QWidget*> Nakyvat() const {
        QList<QWidget*> lapset;
        for (QObject* o : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(o);
            if (w && !w->isWindow() && !w->isHidden()) lapset.append(w);
        }
        return lapset;
    }
};

QAccessibleInterface* IkkunaTehdas(const QString& luokka, QObject* olio) {
    if (!olio || !olio->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(olio);
    if (luokka == QLatin1String("LaskuriIkkuna"))
        return new QAccessibleWidget(w, QAccessible::Window);
    if (luokka == QLatin1String("KangasLuokka") && olio->objectName() == QLatin1String("Sisalto") &&
        qobject_cast<LaskuriIkkuna*>(w->window()))
        return new NakyvaSisalto(w);
    return nullptr;
}

} // namespace

void AsennaIkkunanSaavutettavuus() {
    static std::once_flag asennettu;
    std::call_once(asennettu, [] { QAccessible::installFactory(&IkkunaTehdas); });
}

void KytkeSaavutettavuus(LaskuriIkkuna& w) {
    w.TextField1->setAccessibleName(Kielimoduli::Saavutettava("Input"));

    auto* f6 = new QShortcut(QKeySequence(Qt::Key_F6), &w);
    f6->setContext(Qt::WindowShortcut);
    QObject::connect(f6, &QShortcut::activated, &w, [&w] { NauhaanTaiKenttaan(w); });
    PaivitaSaavutettavatNimet(w);
}

void KytkeNauhanSaavutettavuus(LaskuriIkkuna& w, ListaLuokka& lista, std::size_t yksikko) {
    auto* takaisin = new QShortcut(QKeySequence(Qt::Key_Escape), &lista);
    takaisin->setContext(Qt::WidgetShortcut);
    QObject::connect(takaisin, &QShortcut::activated, &w,
                     [&w] { w.TextField1->setFocus(Qt::ShortcutFocusReason); });
    lista.setAccessibleName(NauhanSaavutettavaNimi(w.Kangas[yksikko]->NimikeTeksti()));
}

void PaivitaSaavutettavatNimet(LaskuriIkkuna& w) {
    for (std::size_t i = 0; i < w.Lista.size(); ++i)
        if (w.Lista[i])
            w.Lista[i]->setAccessibleName(NauhanSaavutettavaNimi(w.Kangas[i]->NimikeTeksti()));
    const QString yksikko = w.Kangas[static_cast<std::size_t>(w.LaadunValinta())]->NimikeTeksti();
    w.TextField1->setAccessibleDescription(Kielimoduli::Saavutettava("Unit: %1").arg(yksikko));
}
