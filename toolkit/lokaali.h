// The user's locale as the number text and the menus need it.
#pragma once

#include <QString>

#include <string>

// The decimal separator of the current QLocale, asked afresh at every call.
std::string LokaalinErotin();
// Each word's first letter upper case, the rest lower case.
QString OtsikkoKirjaimin(const QString& teksti);
