// SPDX-License-Identifier: GPL-3.0-or-later
// The yardsticks for start-up: an empty Qt window of the calculator's size,
// and (built with BARE_WITH_TEXT) the same window with one line of text, which
// makes Qt load its font database before the window can be mapped, as any
// window that shows text must.
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication sovellus(argc, argv);
    QWidget ikkuna;
    ikkuna.setWindowTitle(QStringLiteral("Bare"));
#ifdef BARE_WITH_TEXT
    auto* asettelu = new QVBoxLayout(&ikkuna);
    asettelu->addWidget(new QLabel(QStringLiteral("Pintorel"), &ikkuna));
#endif
    ikkuna.resize(247, 572);
    ikkuna.show();
    return sovellus.exec();
}
