#include "lokaali.h"

#include <QLocale>

std::string LokaalinErotin() {
    return QLocale().decimalPoint().toStdString();
}

QString OtsikkoKirjaimin(const QString& teksti) {
    QString tulos = teksti.toLower();
    bool sananAlku = true;
    for (QChar& c : tulos) {
        if (c.isSpace()) {
            sananAlku = true;
            continue;
        }
        if (sananAlku) c = c.toUpper();
        sananAlku = false;
    }
    return tulos;
}
