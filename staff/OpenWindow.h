// Windows of the libraries that build on the employee records (the timesheets, the
// certificates, the other sums), opened modally over a window of this one on its
// employee. They are made by the factory registered under their window name and
// prepared through a method called by name, so that this library needs none of
// their headers.
#pragma once

#include <QString>
#include <QWidget>

#include <cstdint>

namespace corvalt::staff {

// The window `window` over `owner` on the employee `marca`: made, prepared by its
// method "bool entry(int)" (after its own opening Init when `load` holds), shown
// modally when that answers true, and dropped. False when the program has no such
// window or the window no such entry.
bool OpenOnEmployee(QWidget* owner, const char* window, const char* entry, bool load, int32_t marca);

// The window `window` over `owner` on the opener's employee: made, prepared by its
// "bool Init(QWidget* aForm, int aAnul, int aLuna)" with the owner and the month,
// shown modally when that answers true, and dropped. False when the program has no
// such window or the window no such entry.
bool OpenOnOpener(QWidget* owner, const char* window, int16_t aAnul, int16_t aLuna);

// The detailed daily timesheet of the opener's employee for the working month, as
// the daily mode wants it: frmC_PonDet in mode 1, the external frmC_PonDetX in mode
// 2; another mode opens nothing. The status line tells the loading meanwhile.
void ShowPontajDetaliat(QWidget* owner);

// The salary-data window on the employee `marca` (its one instance, made when none is
// open): InitStrictDaSal gives him the month's rows where he has none, and the window
// is shown modally over `owner` when it answers true. A window made here is dropped
// afterwards.
void ShowDaSalOnEmployee(QWidget* owner, int32_t marca);

}  // namespace corvalt::staff
