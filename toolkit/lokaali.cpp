// SPDX-License-Identifier: GPL-3.0-or-later
#include "lokaali.h"

#include <QLocale>

// QLocale() is the default locale, so QLocale::setDefault changes what the next call returns.
std::string LokaalinErotin() {
    return QLocale().decimalPoint().toStdString();
}
