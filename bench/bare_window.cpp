// The yardstick for start-up: an empty Qt window of the calculator's size.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication sovellus(argc, argv);
    QWidget ikkuna;
    ikkuna.setWindowTitle(QStringLiteral("Bare"));
    ikkuna.resize(247, 572);
    ikkuna.show();
    return sovellus.exec();
}
