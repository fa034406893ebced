// SPDX-License-Identifier: GPL-3.0-or-later
#include "nauhansaavutettavuus.h"
#include "kielimoduli.h"

#include "nauhaotsikko.h"
#include "tapahtuma.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>

#include <mutex>

namespace {

// Maps the five operator codes to localised words. Any other code, including the negative code for
// no operator, gives an empty text.
QString OperaattoriSanoin(std::int64_t merkki) {
    switch (merkki) {
    case MerkkiYhtasuuri:
        return Kielimoduli::Saavutettava("equals");
    case MerkkiPlus:
        return Kielimoduli::Saavutettava("plus");
    case MerkkiMiinus:
        return Kielimoduli::Saavutettava("minus");
    case MerkkiKerto:
        return Kielimoduli::Saavutettava("times");
    case MerkkiJako:
        return Kielimoduli::Saavutettava("divided by");
    default:
        return {};
    }
}

// The header is a label naming the tape below, not an anonymous filler.
class OtsikkoSaavutettava : public QAccessibleWidget {
public:
    explicit OtsikkoSaavutettava(NauhaotsikkoLuokka* otsikko)
        : QAccessibleWidget(otsikko, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            // The name is read from the header's current label at each request, so it follows
            // AsetaNimike without being stored here.
            return static_cast<NauhaotsikkoLuokka*>(widget())->Nimike();
        case QAccessible::Description:
            return Kielimoduli::Saavutettava("Unit of the paper tape");
        default:
            return QAccessibleWidget::text(t);
        }
    }
};

QAccessibleInterface* Tehdas(const QString& luokka, QObject* olio) {
    // The factory is asked about every object. It returns null for everything except a header
    // widget, so Qt builds its own interfaces for the rest.
    if (luokka == QLatin1String("NauhaotsikkoLuokka") && olio && olio->isWidgetType())
        return new OtsikkoSaavutettava(static_cast<NauhaotsikkoLuokka*>(olio));
    return nullptr;
}

} // namespace

QString NauhanSaavutettavaNimi(const QString& yksikko) {
    return Kielimoduli::Saavutettava("%1 tape").arg(yksikko);
}

QString NauhanSarakkeenNimi(int sarake) {
    return sarake == 0 ? Kielimoduli::Saavutettava("Operator") : Kielimoduli::Saavutettava("Value");
}

QString NauhanSaavutettavaTeksti(int sarake, std::int64_t merkki, const QString& arvo) {
    const QString sanat = OperaattoriSanoin(merkki);
    // The operator column says only the words, which are empty when the row has no operator.
    if (sarake == 0) return sanat;
    // With no operator words or an empty value, the value stands alone. Otherwise the two are
    // joined by one space, e.g. "plus" and "12.5" give "plus 12.5".
    if (sanat.isEmpty() || arvo.isEmpty()) return arvo;
    return sanat + QLatin1Char(' ') + arvo;
}

void AsennaNauhanSaavutettavuus() {
    static std::once_flag asennettu;
    // call_once installs the factory only once, however many headers are constructed.
    std::call_once(asennettu, [] { QAccessible::installFactory(&Tehdas); });
}
