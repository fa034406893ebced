// SPDX-License-Identifier: GPL-3.0-or-later
// Keeping the tapes between runs. PidetytNauhat is the folder of kept tapes,
// one file per window ("1.tape", "2.tape", … in the order their windows
// opened); a window that opens while tapes are kept takes the first tape no
// window has taken yet. NauhanPitaja is one window's hold on its file: it
// writes the window's entries at most once a second while they change, and at
// once when the window closes or the program quits.
//
// A window holds its file with a lock file beside it ("1.tape.lock") for as
// long as it is open, so that two running copies of the program never take or
// write the same tape; a lock left by a program that died is taken over.
// A file that does not read is renamed aside ("1.tape.damaged") before its
// number is used again, so nothing is overwritten unread.
#pragma once

#include "tapahtuma.h"

#include <QSet>
#include <QString>
#include <QTimer>

#include <memory>
#include <vector>

class QLockFile;

class NauhanPitaja {
public:
    // Holds the file `polku` under `lukko` and writes `tapahtumat` to it.
    NauhanPitaja(QString polku, std::unique_ptr<QLockFile> lukko,
                 const std::vector<TapahtumaLuokka>& tapahtumat);
    // Writes what waits, if the keeper is on.
    ~NauhanPitaja();
    NauhanPitaja(const NauhanPitaja&) = delete;
    NauhanPitaja& operator=(const NauhanPitaja&) = delete;

    // On: changes are written from now on. Off: what waits is written now,
    // then nothing more; the file stays.
    void Kaynnista() { paalla = true; }
    void Pysayta();
    bool Paalla() const { return paalla; }

    // The entries changed: they are written when the second since the last
    // change that started the timer is up.
    void Muuttui();
    // Writes now, if a change waits.
    void Kirjoita();
    // The window's tape is not kept: its file goes, and the keeper stops.
    void Hylkaa();

    const QString& Polku() const { return polku; }
    // Milliseconds between a change and its writing.
    static constexpr int Vali = 1000;

private:
    void KirjoitaHeti();

    QString polku;
    std::unique_ptr<QLockFile> lukko;
    const std::vector<TapahtumaLuokka>& tapahtumat;
    // The entries' lines written so far: entries never change once made, so
    // each write makes the lines of the new ones only. It costs as much
    // memory again as the file's size.
    std::string rivit;
    std::size_t rivitetyt = 0;
    QTimer ajastin;
    bool paalla = false;
    bool odottaa = false;
};

class PidetytNauhat {
public:
    // `kansio` empty: "tapes" in the user's data folder
    // (QStandardPaths::AppDataLocation), looked up when first needed.
    explicit PidetytNauhat(QString kansio = {});

    struct Otettu {
        // Nothing when the folder cannot be written: the window keeps no tape.
        std::unique_ptr<NauhanPitaja> pitaja;
        std::vector<TapahtumaLuokka> tapahtumat;
    };
    // For a window that opens: the first kept tape that no window holds and
    // that reads, or a new file when none is left. The keeper writes
    // `tapahtumat`, which the window fills with the returned entries.
    Otettu Ota(const std::vector<TapahtumaLuokka>& tapahtumat);
    // A new file for a window that has its own tape already.
    std::unique_ptr<NauhanPitaja> Uusi(const std::vector<TapahtumaLuokka>& tapahtumat);

    QString Kansio() const;
    // Files larger than this are not read but set aside.
    static constexpr qint64 SuurinKoko = qint64{512} << 20;

private:
    QString Polku(int numero) const;
    // The numbers of the tape files in the folder, in order.
    QList<int> Numerot() const;
    bool AsetaSivuun(int numero);

    mutable QString kansio;
    // Files that did not read and could not be renamed: never written.
    QSet<int> ohitetut;
};
