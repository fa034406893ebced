// SPDX-License-Identifier: GPL-3.0-or-later
// Work of the start that the main thread would otherwise wait for, done on
// threads of its own while the main thread connects to the display and builds
// the first window.
#pragma once

#include <QStringList>

#include <thread>

// Three things a start of the window spends milliseconds on are done once per
// process, kept process-wide and guarded by their own locks, so the main
// thread finds them done when it gets there:
// - fontconfig parses its whole configuration (some sixty XML files) before
//   the first text is measured: about 5 ms;
// - the font families the program names are resolved to installed faces
//   (fonttiperheet.h), a search through every face for each missing one;
// - the menu bar asks the session bus whether the desktop shows menus itself,
//   and connecting to the bus takes one to three milliseconds of waiting.
//
// Created first thing, the object starts on the fonts at once;
// SovellusOlemassa() starts on the bus, which needs the application object.
// Odota() waits for the threads and must be called before the application
// object goes. All three are called on the main thread.
class Esilataus {
public:
    // `perheet`: the families to resolve.
    explicit Esilataus(const QStringList& perheet);
    ~Esilataus();
    Esilataus(const Esilataus&) = delete;
    Esilataus& operator=(const Esilataus&) = delete;

    // The application object now exists.
    void SovellusOlemassa();
    // Returns once the threads have finished; at once on later calls.
    void Odota();

private:
    QStringList perheet;
    std::thread fontit;
    std::thread vayla;
    // Odota() has been called: no thread starts after it.
    bool loppu = false;
};
