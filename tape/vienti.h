// SPDX-License-Identifier: GPL-3.0-or-later
// Exporting the tape with every shown unit side by side, as tab-separated or
// comma-separated values: the batch mode's table, written to a file.
#pragma once

#include "tallennus.h"
#include "taulukko.h"

#include <QByteArray>
#include <QString>

class Laskuri;
class QWidget;

// The two formats as save-dialog filters.
QString SarkainSuodatin();
QString PilkkuSuodatin();

// The format of a chosen file: a name ending in .csv or .tsv says it, any
// other the filter the dialog ended on. `polku` gets that format's extension
// when its name has none.
taulukko::Muoto VientiMuoto(QString& polku, const QString& suodatin);

// The file's bytes: the header and every row, the shown units' columns.
QByteArray NauhaTaulukkona(const Laskuri& laskuri, const taulukko::Sarakkeet& sarakkeet,
                           taulukko::Muoto muoto);

// Asks for a file and writes the table into it, as Save Tape As writes the
// tape: replaced only once completely written, a failure reported through
// `dialogit.virhe`. Returns whether a file was written; an empty tape and a
// cancel return false as well.
bool VieNauhaTiedostoon(QWidget* vanhempi, const Laskuri& laskuri,
                        const taulukko::Sarakkeet& sarakkeet,
                        const NauhaDialogit& dialogit = OletusDialogit());
