/*
 * Creates the calendar's widgets once and arranges the same 31 boxes anew for each month.
 * BuildDayBoxes puts only the weekday labels into the grid, in row 0; the boxes get a cell first
 * in PlaceDayBoxes, which therefore has to follow it and may be repeated.
 */
#include "time/daily/DayBoxes.h"

#include <QDate>
#include <QGridLayout>
#include <QLabel>

#include "controls/bound/DBTextBox.h"
#include "shell/WindowControls.h"
#include "time/daily/mod_PontZi.h"

namespace corvalt::time::timedaily {

QGridLayout* BuildDayBoxes(QWidget* frame, const QString& boxArray, fernholt::DBTextBox* (&boxes)[31],
                           const char* const (&weekdays)[7], QLabel* (&labels)[7]) {
    auto* grid = new QGridLayout(frame);
    for (int i = 0; i < 7; ++i) {
        labels[i] = new QLabel(QLatin1String(weekdays[i]), frame);
        labels[i]->setObjectName(WindowControls::ElementName(QStringLiteral("lb_Zs"), i));
        labels[i]->setAlignment(Qt::AlignCenter);
        grid->addWidget(labels[i], 0, i);
    }
    for (int i = 0; i < 31; ++i) {
        auto* b = new fernholt::DBTextBox(frame);
        b->setObjectName(WindowControls::ElementName(boxArray, i));
        b->setMaxLength(2);
        QSizePolicy sp = b->sizePolicy();
        // A hidden box still takes up its cell, so a short month does not shrink the calendar.
        sp.setRetainSizeWhenHidden(true);
        b->setSizePolicy(sp);
        boxes[i] = b;
    }
    return grid;
}

void PlaceDayBoxes(QGridLayout* grid, fernholt::DBTextBox* const (&boxes)[31], int year, int month) {
    const int n = QDate(year, month, 1).daysInMonth();
    const int w = mod_PontZi::GetZiSapt(corvalt::Date::fromYmd(year, month, 1));
    for (int d = 1; d <= 31; ++d) {
        fernholt::DBTextBox* b = boxes[d - 1];
        grid->removeWidget(b);
        // Counts cells from Monday of the first week, w being 1 for Monday: with w = 3, day 1 has
        // slot 2 (row 1, column 2) and day 6 slot 7 (row 2, column 0).
        const int slot = w + d - 2;
        grid->addWidget(b, 1 + slot / 7, slot % 7);
        b->setVisible(d <= n);
    }
}

}  // namespace corvalt::time::timedaily
