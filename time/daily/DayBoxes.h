// The month calendar of the daily windows' day boxes: a row of weekday labels, then
// a row a week, day 1 in the column of its weekday (Monday first) and a new row
// after each Sunday; the boxes of the days after the month's last day hidden.
#pragma once

#include <QString>

class QGridLayout;
class QLabel;
class QWidget;

namespace fernholt {
class DBTextBox;
}

namespace corvalt::time::timedaily {

// Builds the labels `labelArray(0..6)` and the boxes `boxArray(0..30)` (day d in
// box d - 1, two characters at most) in a grid on `frame`.
QGridLayout* BuildDayBoxes(QWidget* frame, const QString& boxArray, fernholt::DBTextBox* (&boxes)[31],
                           const char* const (&weekdays)[7], QLabel* (&labels)[7]);
// Puts the boxes in their week rows and weekday columns for the month.
void PlaceDayBoxes(QGridLayout* grid, fernholt::DBTextBox* const (&boxes)[31], int year, int month);

}  // namespace corvalt::time::timedaily
