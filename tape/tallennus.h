// SPDX-License-Identifier: GPL-3.0-or-later
// Saving the active unit's tape as a UTF-8 text file.
#pragma once

#include <QString>

#include <functional>

class Laskuri;
class QWidget;

// The save dialog and the error report, replaceable so that nothing modal
// stands in a test's way. Empty members fall back to the Qt dialogs.
struct NauhaDialogit {
    // Returns the chosen path, or an empty text when the user cancels.
    std::function<QString(QWidget*, const QString& oletusNimi, const QString& suodatin)>
        tallennusPolku;
    std::function<void(QWidget*, const QString& otsikko, const QString& viesti)> virhe;
    // The export's dialog: as above, with several filters; `valittu` comes in
    // as the filter to offer first and goes out as the one the user chose.
    std::function<QString(QWidget*, const QString& oletusNimi, const QString& suodattimet,
                          QString& valittu)>
        vientiPolku;
};

// The dialogs shown to the user: Qt's save dialog (for the export, one that adds
// the chosen filter's extension to a bare name) and QMessageBox::warning.
NauhaDialogit OletusDialogit();

// The plain-text file type as a save-dialog filter.
QString TekstitiedostoSuodatin();

// The file's bytes: per row the operator cell, a tab, the value cell and "\n".
QByteArray NauhaTekstina(const Laskuri& laskuri, int yksikko);

// Writes `sisalto` to `polku`: a regular file (or a new one) is replaced only
// once the new content is completely written, a pipe or a device is written as
// it is. On failure `syy` holds the system's reason.
bool KirjoitaTiedostoon(const QString& polku, const QByteArray& sisalto, QString& syy);

// KirjoitaTiedostoon, with a failure reported under `otsikko` through
// `dialogit.virhe` (the standard message box when it is not set).
bool KirjoitaTaiIlmoita(QWidget* vanhempi, const QString& polku, const QByteArray& sisalto,
                        const QString& otsikko, const NauhaDialogit& dialogit);

// Asks for a file and writes the tape of `yksikko` into it; `nimike` is the
// unit's label, used in the default file name. The file is replaced only once
// the new content is completely written. Returns whether a file was written;
// an empty tape, a cancel and a failure (reported through `dialogit.virhe`)
// all return false.
bool TallennaNauhaTiedostoon(QWidget* vanhempi, const Laskuri& laskuri, int yksikko,
                             const QString& nimike,
                             const NauhaDialogit& dialogit = OletusDialogit());
