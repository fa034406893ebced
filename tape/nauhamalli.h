// SPDX-License-Identifier: GPL-3.0-or-later
// One unit's paper tape as a Qt table model over the window's calculator.
// The model stores no text: each cell is produced from the entry list when the
// view asks for it, so appending a row costs the same on any tape length.
#pragma once

#include <QAbstractTableModel>

class Laskuri;

class NauhaMalli : public QAbstractTableModel {
    Q_OBJECT
public:
    NauhaMalli(const Laskuri& laskuri, int yksikko, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // The columns are named for assistive tools only; the view shows no header.
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    // After every operator: announces the rows appended since the last call.
    void Paivita();
    // Every text may have changed (the cm/mm choice); the row count has not.
    void KaikkiMuuttui();

    int Yksikko() const { return yksikko; }
    QString OperaattoriSolu(int rivi) const;
    QString ArvoSolu(int rivi) const;
    bool OnTulosRivi(int rivi) const;

private:
    const Laskuri& laskuri;
    int yksikko;
    // Rows the view has been told about; the calculator may already hold more.
    int ilmoitetut = 0;
};
