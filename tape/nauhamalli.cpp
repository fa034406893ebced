// SPDX-License-Identifier: GPL-3.0-or-later
// The tape model: a thin projection of Laskuri's rows.
#include "nauhamalli.h"

#include "laskuri.h"
#include "nauhansaavutettavuus.h"

#include <QFont>

// ilmoitetut starts at the calculator's current row count, so rows already on the tape when the
// model is made count as announced and Paivita only inserts rows added later.
NauhaMalli::NauhaMalli(const Laskuri& l, int unit, QObject* parent)
    : QAbstractTableModel(parent), laskuri(l), yksikko(unit),
      ilmoitetut(static_cast<int>(l.Rivit().Koko())) {}

int NauhaMalli::rowCount(const QModelIndex& parent) const {
    // The count reported is ilmoitetut, not the calculator's size, so the view never sees a row
    // before beginInsertRows has announced it.
    return parent.isValid() ? 0 : ilmoitetut;
}

int NauhaMalli::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 2;
}

QString NauhaMalli::OperaattoriSolu(int rivi) const {
    return QString::fromStdString(
        laskuri.Rivit().OperaattoriTeksti(static_cast<std::size_t>(rivi)));
}

QString NauhaMalli::ArvoSolu(int rivi) const {
    return QString::fromStdString(laskuri.ArvoTeksti(static_cast<std::size_t>(rivi), yksikko));
}

bool NauhaMalli::OnTulosRivi(int rivi) const {
    return laskuri.Rivit().OnTulosRivi(static_cast<std::size_t>(rivi));
}

QVariant NauhaMalli::data(const QModelIndex& index, int role) const {
    // A row the calculator holds but has not yet been announced gets an empty variant, just like
    // an invalid index.
    if (!index.isValid() || index.row() >= ilmoitetut) return {};
    const int rivi = index.row();
    switch (role) {
    case Qt::DisplayRole:
        return index.column() == 0 ? OperaattoriSolu(rivi) : ArvoSolu(rivi);
    case Qt::FontRole:
        // Only the value cell of a result row gets a font; every other cell returns an empty
        // variant and keeps the view's font.
        if (index.column() == 1 && OnTulosRivi(rivi)) {
            // Only the weight is set, so the view's own font fills in the rest.
            QFont lihava;
            lihava.setBold(true);
            return lihava;
        }
        return {};
    case Qt::AccessibleTextRole:
        // The spoken text is built from the row's operator code and value text, so screen readers
        // get words rather than the drawn symbol.
        return NauhanSaavutettavaTeksti(
            index.column(), laskuri.Rivit().Merkki(static_cast<std::size_t>(rivi)), ArvoSolu(rivi));
    default:
        return {};
    }
}

QVariant NauhaMalli::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::AccessibleTextRole)
        return NauhanSarakkeenNimi(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void NauhaMalli::Paivita() {
    const int koko = static_cast<int>(laskuri.Rivit().Koko());
    // The model only grows: a calculator with the same or fewer rows changes nothing. With
    // ilmoitetut 3 and koko 5, rows 3..4 are inserted and ilmoitetut becomes 5.
    if (koko <= ilmoitetut) return;
    beginInsertRows({}, ilmoitetut, koko - 1);
    // The count must change between begin and end, so that rowCount already gives the new size
    // when endInsertRows notifies the view.
    ilmoitetut = koko;
    endInsertRows();
}

void NauhaMalli::KaikkiMuuttui() {
    // An empty model has no cell range to report, and index(-1, 1) would be invalid.
    if (ilmoitetut == 0) return;
    emit dataChanged(index(0, 0), index(ilmoitetut - 1, 1));
}
