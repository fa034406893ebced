// SPDX-License-Identifier: GPL-3.0-or-later
#include "saavutettavuus.h"
#include "kielimoduli.h"

#include "kangas.h"
#include "muunnokset.h"
#include "nappaimisto.h"
#include "nappaimistokangas.h"
#include "naytto.h"
#include "nayttokangas.h"
#include "variryhma.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>

namespace {

// Uses integer halves, so a 101 by 41 widget gives (50, 20).
QPoint Keskikohta(const QWidget& w) {
    return QPoint(w.width() / 2, w.height() / 2);
}

// --- Display panels -------------------------------------------------------

// A panel reads as one of five radio buttons: the checked one is the unit
// typing goes into. Its name is the unit label and its value the number as
// drawn; the value interface is what lets Qt pass the panel's value-changed
// events on to the accessibility bus, so a new result reaches the tools.
class NayttoSaavutettava : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit NayttoSaavutettava(NayttoKangasLuokka* paneeli)
        : QAccessibleWidget(paneeli, QAccessible::RadioButton) {}

    NayttoKangasLuokka* Paneeli() const { return static_cast<NayttoKangasLuokka*>(widget()); }

    // Description and Value both give the drawn number, matching the description that Paivita sets
    // on the widget.
    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return Paneeli()->NimikeTeksti();
        case QAccessible::Description:
        case QAccessible::Value:
            return Paneeli()->ArvoTeksti();
        default:
            return QAccessibleWidget::text(t);
        }
    }

    // With no model, the panel is still checkable but never checked.
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const NayttoArvo* malli = Paneeli()->Malli();
        s.checkable = true;
        s.checked = malli && malli->Aktiivinen;
        return s;
    }

    QStringList actionNames() const override {
        return Paneeli()->isEnabled() ? QStringList{pressAction()} : QStringList{};
    }
    // Goes through the widget's own press and release, so the panel reacts exactly as to a click
    // at its centre.
    void doAction(const QString& toiminto) override {
        if (toiminto == pressAction() && Paneeli()->isEnabled())
            saavutettavuus::Klikkaa(*Paneeli(), Keskikohta(*Paneeli()));
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    // The value as a number of the panel's unit: picas and inches for the two
    // notations, whose text is read as the name says it.
    QVariant currentValue() const override {
        // With no model the value is 0.0. Panel 3 reads picas and panel 4 fractional inches from
        // the typed text, while every other panel gives its stored number.
        const NayttoArvo* malli = Paneeli()->Malli();
        if (!malli) return 0.0;
        switch (malli->OmaIdentiteetti) {
        case 3:
            return Muunnokseet::Pica2DesimaaliPica(malli->SyotettyLukuTekstina);
        case 4:
            return Muunnokseet::frTuuma2desimaaliTuuma(malli->SyotettyLukuTekstina);
        default:
            return malli->SyotettyLuku;
        }
    }
    // The value is read-only and has no range or step, so these return empty variants.
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override { return {}; }
    QVariant minimumValue() const override { return {}; }
    QVariant minimumStepSize() const override { return {}; }

    // Returning the value interface here is what lets Qt find it. Every other interface type is
    // left to the widget base.
    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
};

// --- Keypad -----------------------------------------------------------------

// The cells that hold a key, in reading order; the tall enter key is cell 20
// and the wide 0 is cell 21.
constexpr std::array<std::int64_t, 20> NappainRuudut = {1,  2,  5,  6,  7,  8,  9,  10, 11, 12,
                                                        13, 14, 15, 16, 17, 18, 19, 20, 21, 23};

// Maps the second cell of the tall enter (24) and the wide 0 (22) to the key's first cell. So
// SamaNappain(24, 20) is true, and SamaNappain(22, 23) is false.
bool SamaNappain(std::int64_t a, std::int64_t b) {
    auto perus = [](std::int64_t r) { return r == 24 ? 20 : r == 22 ? 21 : r; };
    return perus(a) == perus(b);
}

// One key as a button. It has no QObject of its own: the keypad's interface
// creates, registers and deletes it.
class NappainSaavutettava : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The QPointer empties when the keypad is destroyed. isValid then turns false, and each method
    // below returns an empty result.
    NappainSaavutettava(NumeroNappainKangasLuokka* kangas, std::int64_t solu)
        : nappis(kangas), ruutu(solu) {}

    bool isValid() const override { return !nappis.isNull(); }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override {
        QAccessibleInterface* ylempi = parent();
        return ylempi ? ylempi->window() : nullptr;
    }
    // The keypad's interface comes through the installed factory, and the key's window is taken
    // from it.
    QAccessibleInterface* parent() const override {
        return nappis ? QAccessible::queryAccessibleInterface(nappis.data()) : nullptr;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return saavutettavuus::NappaimenNimi(ruutu);
        case QAccessible::Description:
            return Kuvaus();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessible::Role role() const override { return QAccessible::Button; }

    // A key reads as pressed only while it is live, a press is held, and the held cell belongs to
    // this key, counting cells 22 and 24.
    QAccessible::State state() const override {
        QAccessible::State s;
        if (!nappis) {
            s.invalid = true;
            return s;
        }
        const NappaimistoTila& tila = nappis->Tila();
        s.disabled = !Elava();
        s.invisible = !nappis->isVisible();
        s.pressed = Elava() && tila.Tummennetaan && SamaNappain(tila.PainettuRuutu, ruutu);
        return s;
    }

    // The key's area is moved from keypad pixels to screen coordinates, as assistive tools expect.
    QRect rect() const override {
        if (!nappis) return {};
        const QRect alue = Alue();
        return QRect(nappis->mapToGlobal(alue.topLeft()), alue.size());
    }

    // The base interface has nothing else to offer, so any other type gives null.
    void* interface_cast(QAccessible::InterfaceType t) override {
        return t == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                 : nullptr;
    }

    // A grey key offers no press, as a click on it does nothing.
    QStringList actionNames() const override {
        return nappis && Elava() ? QStringList{pressAction()} : QStringList{};
    }
    // A grey key ignores the press. A live key gets a press and release at the centre of its area.
    void doAction(const QString& toiminto) override {
        if (toiminto != pressAction() || !nappis || !Elava()) return;
        saavutettavuus::Klikkaa(*nappis, Alue().center());
    }
    // The keyboard keys that type the same in the input field.
    QStringList keyBindingsForAction(const QString& toiminto) const override {
        // Cell 23 reports the separator stored by Alkuasetukset. Cells 1, 2 and 5 have no typing
        // key. Every other cell takes its character from MikaMerkki with "." as the separator
        // argument.
        if (toiminto != pressAction() || !nappis) return {};
        switch (ruutu) {
        case 6:
            return {QStringLiteral("Backspace")};
        case 20:
            return {QStringLiteral("Return")};
        case 23:
            return {QString::fromStdString(nappis->Tila().Desimaalimerkki)};
        case 1:
        case 2:
        case 5:
            return {};
        default:
            return {QString::fromStdString(nappaimisto::MikaMerkki(ruutu, "."))};
        }
    }

private:
    // A disabled keypad makes every key grey. Otherwise only the fraction and pica keys follow
    // their flags, as on screen.
    bool Elava() const {
        if (!nappis->isEnabled()) return false;
        const NappaimistoTila& tila = nappis->Tila();
        if (ruutu == 1) return tila.FraktaalipainikeNakyy;
        if (ruutu == 2) return tila.PicapainikeNakyy;
        return true;
    }

    QString Kuvaus() const {
        switch (ruutu) {
        case 1:
            return Kielimoduli::Saavutettava("inch mark, then fraction bar");
        case 2:
            return Kielimoduli::Saavutettava("mark between picas and points");
        case 20:
            return Kielimoduli::Saavutettava("equals");
        default:
            return {};
        }
    }

    // The key's cells on the keypad, in the keypad's pixels.
    QRect Alue() const {
        const double cw = nappis->width() / 4.0;
        const double ch = nappis->height() / 6.0;
        const auto sarake = static_cast<double>((ruutu - 1) % 4);
        const auto rivi = static_cast<double>((ruutu - 1) / 4);
        const double leveys = ruutu == 21 ? 2 * cw : cw;
        const double korkeus = ruutu == 20 ? 2 * ch : ch;
        // The origin is truncated like the drawn keys' origins. The size is not, and toRect
        // rounds.
        const QPointF vasenYla(std::trunc(cw * sarake), std::trunc(ch * rivi));
        return QRectF(vasenYla, QSizeF(leveys, korkeus)).toRect();
    }

    QPointer<NumeroNappainKangasLuokka> nappis;
    std::int64_t ruutu;
};

// The keypad is a group of its keys.
class NappaimistoSaavutettava : public QAccessibleWidget {
public:
    explicit NappaimistoSaavutettava(NumeroNappainKangasLuokka* nappis)
        : QAccessibleWidget(nappis, QAccessible::Grouping) {}

    // An id of 0 is a key whose interface was never made, so there is nothing to delete.
    ~NappaimistoSaavutettava() override {
        for (QAccessible::Id id : lapset)
            if (id) QAccessible::deleteAccessibleInterface(id);
    }

    // A name set on the widget takes precedence over the default "Keypad".
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return Kielimoduli::Saavutettava("Keypad");
        return QAccessibleWidget::text(t);
    }

    int childCount() const override { return static_cast<int>(NappainRuudut.size()); }

    // Each key's interface is made and registered on first request, and its id is kept. Later
    // requests return the same interface, and the destructor deletes it.
    QAccessibleInterface* child(int i) const override {
        if (i < 0 || i >= childCount()) return nullptr;
        auto& id = lapset[static_cast<std::size_t>(i)];
        if (!id) {
            auto* nappain =
                new NappainSaavutettava(static_cast<NumeroNappainKangasLuokka*>(widget()),
                                        NappainRuudut[static_cast<std::size_t>(i)]);
            id = QAccessible::registerAccessibleInterface(nappain);
        }
        return QAccessible::accessibleInterface(id);
    }

    // Only keys whose interfaces have been made can match. Any other interface gives −1.
    int indexOfChild(const QAccessibleInterface* lapsi) const override {
        for (std::size_t i = 0; i < lapset.size(); ++i)
            if (lapset[i] && QAccessible::accessibleInterface(lapset[i]) == lapsi)
                return static_cast<int>(i);
        return -1;
    }

    // The point is moved from screen to keypad coordinates and looked up as a cell. A point in
    // cell 24 returns the enter key, child 17. The empty cells 3 and 4, and points off the keypad,
    // give null.
    QAccessibleInterface* childAt(int x, int y) const override {
        const QWidget* w = widget();
        const QPoint kohta = w->mapFromGlobal(QPoint(x, y));
        const std::int64_t ruutu =
            nappaimisto::MikaRuutu(kohta.x(), kohta.y(), w->width(), w->height());
        for (std::size_t i = 0; i < NappainRuudut.size(); ++i)
            if (ruutu > 0 && SamaNappain(ruutu, NappainRuudut[i]))
                return child(static_cast<int>(i));
        return nullptr;
    }

private:
    // Filled with zeros; mutable so that the const child() can record the ids it registers.
    mutable std::array<QAccessible::Id, NappainRuudut.size()> lapset{};
};

// --- Colour group -----------------------------------------------------------

class VarimaaraSaavutettava : public QAccessibleWidget {
public:
    explicit VarimaaraSaavutettava(Varimaaraluokka* v)
        : QAccessibleWidget(v, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<Varimaaraluokka*>(widget())->Kuvateksti();
        return QAccessibleWidget::text(t);
    }
};

// The close button's press also goes through the widget's own press and release at its centre.
class SuljinSaavutettava : public QAccessibleWidget {
public:
    explicit SuljinSaavutettava(SuljentapainikeLuokka* s)
        : QAccessibleWidget(s, QAccessible::Button) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return Kielimoduli::Saavutettava("Close color settings");
        return QAccessibleWidget::text(t);
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& toiminto) override {
        if (toiminto == pressAction())
            saavutettavuus::Klikkaa(*static_cast<KangasLuokka*>(widget()), Keskikohta(*widget()));
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

// Matches by class name and ignores anything that is not a widget. A null result leaves the object
// to Qt's own interfaces.
QAccessibleInterface* Tehdas(const QString& luokka, QObject* olio) {
    if (!olio || !olio->isWidgetType()) return nullptr;
    if (luokka == QLatin1String("NayttoKangasLuokka"))
        return new NayttoSaavutettava(static_cast<NayttoKangasLuokka*>(olio));
    if (luokka == QLatin1String("NumeroNappainKangasLuokka"))
        return new NappaimistoSaavutettava(static_cast<NumeroNappainKangasLuokka*>(olio));
    if (luokka == QLatin1String("Varimaaraluokka"))
        return new VarimaaraSaavutettava(static_cast<Varimaaraluokka*>(olio));
    if (luokka == QLatin1String("SuljentapainikeLuokka"))
        return new SuljinSaavutettava(static_cast<SuljentapainikeLuokka*>(olio));
    return nullptr;
}

} // namespace

namespace saavutettavuus {

// Every panel and keypad constructor calls this. call_once installs the factory a single time,
// even if constructors run on several threads.
void Asenna() {
    static std::once_flag asennettu;
    std::call_once(asennettu, [] { QAccessible::installFactory(&Tehdas); });
}

// Cells 20 and 24 both name the enter key, and the empty cells 3 and 4 have no name. Digits and
// any cell not listed take their text from MikaMerkki.
QString NappaimenNimi(std::int64_t ruutu) {
    switch (ruutu) {
    case 1:
        return Kielimoduli::Saavutettava("fraction");
    case 2:
        return Kielimoduli::Saavutettava("pica");
    case 5:
        return Kielimoduli::Saavutettava("clear");
    case 6:
        return Kielimoduli::Saavutettava("delete");
    case 7:
        return Kielimoduli::Saavutettava("divided by");
    case 8:
        return Kielimoduli::Saavutettava("times");
    case 12:
        return Kielimoduli::Saavutettava("minus");
    case 16:
        return Kielimoduli::Saavutettava("plus");
    case 20:
    case 24:
        return Kielimoduli::Saavutettava("Enter");
    case 23:
        return Kielimoduli::Saavutettava("decimal separator");
    case 3:
    case 4:
        return {};
    default:
        return QString::fromStdString(nappaimisto::MikaMerkki(ruutu, "."));
    }
}

// A cell that holds no key does nothing. Asking for the child makes the key's interface if needed.
// The event marks only the disabled flag as changed, and tools read the new value from the key's
// state.
void NappaimenTilaMuuttui(NumeroNappainKangasLuokka& nappis, std::int64_t ruutu) {
    // Without a listener there is nobody to tell, and no interface need be made.
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* nappaimisto = QAccessible::queryAccessibleInterface(&nappis);
    const auto kohta = std::find(NappainRuudut.begin(), NappainRuudut.end(), ruutu);
    if (!nappaimisto || kohta == NappainRuudut.end()) return;
    QAccessibleInterface* nappain =
        nappaimisto->child(static_cast<int>(kohta - NappainRuudut.begin()));
    QAccessible::State muuttui;
    muuttui.disabled = true;
    QAccessibleStateChangeEvent muutos(nappain, muuttui);
    QAccessible::updateAccessibility(&muutos);
}

// When OnMouseDown declines the press, no release is sent.
void Klikkaa(KangasLuokka& kangas, QPoint kohta) {
    // As KangasLuokka's own mouse handling: the release counts only after a claimed press.
    if (kangas.OnMouseDown(kohta)) kangas.OnMouseUp(kohta);
}

} // namespace saavutettavuus
