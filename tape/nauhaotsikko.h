// SPDX-License-Identifier: GPL-3.0-or-later
// The engraved label above the tape naming the unit on screen.
#pragma once

#include <QString>
#include <QWidget>

class NauhaotsikkoLuokka : public QWidget {
    Q_OBJECT
public:
    explicit NauhaotsikkoLuokka(QWidget* parent = nullptr);

    // The title-cased label of the active unit ("mm" and "cm" as they are).
    void AsetaNimike(const QString& nimike);
    const QString& Nimike() const { return nimike; }

    // The label's family where the system has it.
    static constexpr const char* Perhe = "Helvetica";
    // The label's font: Helvetica where there is one, else what stands in for it.
    static QFont OtsikkoFontti();

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* tapahtuma) override;

private:
    QString nimike;
};
