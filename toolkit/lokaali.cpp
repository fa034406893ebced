#include "lokaali.h"

#include <QLocale>

std::string LokaalinErotin() {
    return QLocale().decimalPoint().toStdString();
}
