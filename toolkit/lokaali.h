// SPDX-License-Identifier: GPL-3.0-or-later
// The user's locale as the number text needs it.
#pragma once

#include <string>

// The decimal separator of the current QLocale, asked afresh at every call.
std::string LokaalinErotin();
