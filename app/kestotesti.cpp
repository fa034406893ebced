// SPDX-License-Identifier: GPL-3.0-or-later
#include "kestotesti.h"

#include "laskuriikkuna.h"
#include "listaluokka.h"
#include "nauha.h"
#include "nauhamalli.h"
#include "nayttokangas.h"
#include "sovellus.h"
#include "syotto.h"
#include "tekstikentta.h"

#include <QFile>
#include <QSocketNotifier>

#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace kestotesti {

namespace {

// Rows whose cells are compared, counted from the end: older rows cannot
// change, and a long soak must not make each check slower.
constexpr std::size_t VerratutRivit = 200;

// The self-pipe. Asenna's notifier watches the read end [0], and the signal handler writes to the
// write end [1]. Both stay -1 until Asenna creates the pipe.
int putki[2] = {-1, -1};

// Wakes the event loop by writing one byte. The byte's value is never looked at, because the
// reader only drains the pipe.
void Signaali(int) {
    const char tavu = 1;
    // Nothing but write() is safe here; a full pipe already holds a request.
    [[maybe_unused]] const auto n = ::write(putki[1], &tavu, 1);
}

QString Ikkunassa(int k, const QString& teksti) {
    return QStringLiteral("window %1: %2").arg(k).arg(teksti);
}

// Returns the first mismatch as text, or an empty text when all checks hold. For each of the five
// panels it checks the model, the drawn value and the accessible description against the engine.
// It then checks the active marks and finally the text field.
QString TarkistaPaneelit(LaskuriIkkuna& w) {
    Laskuri& laskuri = w.Laskin();
    int aktiiviset = 0;
    for (std::size_t i = 0; i < 5; ++i) {
        const NayttoKangasLuokka* paneeli = w.Kangas[i];
        if (paneeli->Malli() != &laskuri.Kangas(i))
            return QStringLiteral("panel %1 shows another model than the engine's").arg(i);
        const QString arvo = QString::fromStdString(laskuri.Kangas(i).ArvoTeksti());
        if (paneeli->ArvoTeksti() != arvo)
            return QStringLiteral("panel %1 draws '%2', the engine holds '%3'")
                .arg(i)
                .arg(paneeli->ArvoTeksti(), arvo);
        // Assistive tools read what is drawn.
        if (paneeli->accessibleDescription() != arvo)
            return QStringLiteral("panel %1 tells assistive tools '%2', draws '%3'")
                .arg(i)
                .arg(paneeli->accessibleDescription(), arvo);
        if (laskuri.Kangas(i).Aktiivinen) {
            ++aktiiviset;
            // A panel marked active must be the engine's selected unit, so at most one index can
            // pass this test.
            if (static_cast<std::int64_t>(i) != laskuri.LaadunValinta())
                return QStringLiteral("panel %1 is marked active, the engine's unit is %2")
                    .arg(i)
                    .arg(laskuri.LaadunValinta());
        }
    }
    // With no panel active the check still passes; only two or more marked panels fail.
    if (aktiiviset > 1) return QStringLiteral("%1 panels are marked active").arg(aktiiviset);
    const QString teksti = w.TextField1->text();
    if (static_cast<std::size_t>(teksti.size()) > SyotteenPituusraja)
        return QStringLiteral("the field holds %1 characters").arg(teksti.size());
    for (const QChar c : teksti)
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("the field holds U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
    return {};
}

// Rebuilds the row index from scratch out of the entry list and compares it with the one the
// engine extended key by key. It compares the row count first, then the trailing rows, then each
// of the five tape models against the rebuilt rows.
QString TarkistaNauhat(LaskuriIkkuna& w) {
    const Laskuri& laskuri = w.Laskin();
    const NauhaRivit& rivit = laskuri.Rivit();
    // The rows indexed key by key must be the rows of the whole entry list.
    NauhaRivit uudet;
    uudet.Paivita(laskuri.Tapahtumat());
    if (uudet.Koko() != rivit.Koko())
        return QStringLiteral("the tape has %1 rows, its %2 entries make %3")
            .arg(rivit.Koko())
            .arg(laskuri.Tapahtumat().size())
            .arg(uudet.Koko());
    // Example: with 1000 rows, alku is 800 and rows 800 to 999 are compared; with 150 rows, alku
    // is 0 and all of them are.
    const std::size_t alku = rivit.Koko() > VerratutRivit ? rivit.Koko() - VerratutRivit : 0;
    for (std::size_t r = alku; r < rivit.Koko(); ++r) {
        if (uudet.Merkki(r) != rivit.Merkki(r) || uudet.OnTyhjaRivi(r) != rivit.OnTyhjaRivi(r))
            return QStringLiteral("tape row %1 differs from its entry").arg(r);
    }
    for (int i = 0; i < 5; ++i) {
        NauhaMalli* malli = w.Mallit[static_cast<std::size_t>(i)];
        // A unit's list is built when that unit is first shown.
        const ListaLuokka* lista = w.Lista[static_cast<std::size_t>(i)];
        // A null list means that unit has not been shown yet; its model is still checked.
        if (lista && lista->model() != malli)
            return QStringLiteral("tape %1 shows another model").arg(i);
        if (static_cast<std::size_t>(malli->rowCount()) != rivit.Koko())
            return QStringLiteral("tape %1 shows %2 rows of %3")
                .arg(i)
                .arg(malli->rowCount())
                .arg(rivit.Koko());
        for (std::size_t r = alku; r < rivit.Koko(); ++r) {
            const int rivi = static_cast<int>(r);
            const QString odotettu = QString::fromStdString(
                uudet.ArvoTeksti(r, i, laskuri.Tapahtumat(), laskuri.Kerroin()));
            // Column 1 holds the value text and column 0 the operator, as the next check reads it.
            const QString solu = malli->data(malli->index(rivi, 1)).toString();
            if (solu != odotettu)
                return QStringLiteral("tape %1 row %2 shows '%3', its entry makes '%4'")
                    .arg(i)
                    .arg(r)
                    .arg(solu, odotettu);
            if (malli->data(malli->index(rivi, 0)).toString() !=
                QString::fromStdString(uudet.OperaattoriTeksti(r)))
                return QStringLiteral("tape %1 row %2 shows another operator").arg(i).arg(r);
        }
    }
    return {};
}

} // namespace

// Goes through the windows in order, panels before tapes, stops at the first failure and prefixes
// it with "window k: ". An empty list yields an empty text, which is reported as ok.
QString Tarkista(const QList<LaskuriIkkuna*>& ikkunat) {
    for (int k = 0; k < ikkunat.size(); ++k) {
        if (QString virhe = TarkistaPaneelit(*ikkunat[k]); !virhe.isEmpty())
            return Ikkunassa(k, virhe);
        if (QString virhe = TarkistaNauhat(*ikkunat[k]); !virhe.isEmpty())
            return Ikkunassa(k, virhe);
    }
    return {};
}

void Asenna(App& app) {
    // Non-blocking, so that the handler never waits on a full pipe.
    if (::pipe2(putki, O_NONBLOCK | O_CLOEXEC) != 0) return;
    struct sigaction toiminta = {};
    toiminta.sa_handler = &Signaali;
    // System calls interrupted by the signal are restarted instead of failing with EINTR.
    toiminta.sa_flags = SA_RESTART;
    ::sigaction(SIGUSR1, &toiminta, nullptr);

    // The notifier runs the check from the event loop, outside signal context, and is owned by
    // app.
    auto* ilmoittaja = new QSocketNotifier(putki[0], QSocketNotifier::Read, &app);
    QObject::connect(ilmoittaja, &QSocketNotifier::activated, &app, [&app] {
        char tavut[64];
        // Drains up to 64 bytes, so signals that arrive before this read are answered by one
        // check. Any bytes left over make the notifier fire again.
        [[maybe_unused]] const auto n = ::read(putki[0], tavut, sizeof tavut);
        // Counts every check this process makes, so verdicts are numbered from 1 across all
        // signals.
        static int tarkistukset = 0;
        const QList<LaskuriIkkuna*> ikkunat = app.Ikkunat();
        const QString virhe = Tarkista(ikkunat);
        std::size_t rivit = 0;
        for (LaskuriIkkuna* w : ikkunat)
            rivit += w->Laskin().Rivit().Koko();
        // Example: two windows holding 140 rows between them on the third check give "check 3: ok
        // 2 windows 140 rows".
        const QString tuomio =
            virhe.isEmpty() ? QStringLiteral("check %1: ok %2 windows %3 rows\n")
                                  .arg(++tarkistukset)
                                  .arg(ikkunat.size())
                                  .arg(rivit)
                            : QStringLiteral("check %1: FAIL %2\n").arg(++tarkistukset).arg(virhe);
        const QString polku = qEnvironmentVariable("PINTOREL_SOAK_VERDICTS");
        QFile tiedosto(polku);
        // The file is opened in append mode for each verdict and closed when tiedosto goes out of
        // scope. An unset or unopenable path sends the line to standard error.
        if (!polku.isEmpty() && tiedosto.open(QIODevice::Append | QIODevice::WriteOnly)) {
            tiedosto.write(tuomio.toUtf8());
        } else {
            std::fputs(tuomio.toUtf8().constData(), stderr);
        }
    });
}

} // namespace kestotesti
