// SPDX-License-Identifier: GPL-3.0-or-later
#include "kaannokset.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace {

// "de-AT" and "de_AT" alike become "de_AT"; QTranslator then tries
// pintorel_de_AT before pintorel_de.
QString Tiedostokieli(QString kieli) {
    return kieli.replace(QLatin1Char('-'), QLatin1Char('_'));
}

// "en", "EN", "en_GB" and the C locale count as English. "eng" does not, because the underscore is
// required.
bool OnEnglanti(const QString& kieli) {
    return kieli.compare(QLatin1String("en"), Qt::CaseInsensitive) == 0 ||
           kieli.startsWith(QLatin1String("en_"), Qt::CaseInsensitive) ||
           kieli == QLatin1String("C");
}

} // namespace

Kaannokset::Kaannokset(const QStringList& kielet) {
    for (const QString& toivottu : kielet) {
        const QString nimi = Tiedostokieli(toivottu);
        // English stops the search with nothing installed, so `kieli` stays empty.
        if (OnEnglanti(nimi)) return;
        // A language without a catalogue in the resources is passed over, and the next wanted
        // language is tried.
        if (!oma.load(QStringLiteral("pintorel_") + nimi, QStringLiteral(":/i18n"))) continue;
        omaAsennettu = QCoreApplication::installTranslator(&oma);
        kieli = oma.language();
        // Qt's catalogue is sought only for the language whose own catalogue loaded. If it is
        // missing, the program's catalogue stays installed on its own.
        if (qt.load(QStringLiteral("qtbase_") + nimi,
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            qtAsennettu = QCoreApplication::installTranslator(&qt);
        return;
    }
}

// Removes only what was actually installed, in reverse order of installing.
Kaannokset::~Kaannokset() {
    if (qtAsennettu) QCoreApplication::removeTranslator(&qt);
    if (omaAsennettu) QCoreApplication::removeTranslator(&oma);
}
