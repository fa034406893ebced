// SPDX-License-Identifier: GPL-3.0-or-later
// The translations chosen at start: Pintorel's own catalogue from the
// resources (:/i18n/pintorel_<language>.qm) and Qt's catalogue for its own
// dialogs (file, print, page setup, message boxes), for the user's language.
#pragma once

#include <QString>
#include <QStringList>
#include <QTranslator>

class Kaannokset {
public:
    // Installs the catalogues of the first language in `kielet` (most wanted
    // first, as QLocale::uiLanguages lists them) that Pintorel is translated
    // into. English, the language the texts are written in, ends the search:
    // a user who puts English before Finnish gets English. Only the chosen
    // language's files are read.
    explicit Kaannokset(const QStringList& kielet);
    // Removes the catalogues again.
    ~Kaannokset();
    Kaannokset(const Kaannokset&) = delete;
    Kaannokset& operator=(const Kaannokset&) = delete;

    // The language of the installed catalogue ("fi", "de"), empty for English.
    const QString& Kieli() const { return kieli; }
    // Whether Qt's own catalogue for that language was found and installed.
    bool QtKaannetty() const { return qtAsennettu; }

private:
    QTranslator oma;
    QTranslator qt;
    QString kieli;
    bool omaAsennettu = false;
    bool qtAsennettu = false;
};
