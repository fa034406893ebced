// SPDX-License-Identifier: GPL-3.0-or-later
// Base64 as the preferences store keeps the page setup: standard alphabet,
// broken into lines of 76 characters.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// A "\n" follows every full line of 76 characters that has more after it.
QByteArray Base64Rivit(const QByteArray& data);
// Line breaks and other white space are skipped; nullopt for anything that is
// not Base64.
std::optional<QByteArray> Base64Pura(const QString& teksti);
