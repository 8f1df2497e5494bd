// The five printed lists of the detailed daily presence register: the detailed
// daily timesheet of a period, the detailed presence of one day, the two
// summaries of a day by work place and shift (by the place where the presence
// was recorded and by the employee's home work place), and the persons on the
// books without a presence row on the day. The list window (frmC_LsPontZi) hands
// itself to SelLsPontZi; every builder and statement reads the window's controls
// by name through the window kept for the time of the list, draws into its grid
// xSgr_Lst1 and ends in the grid's print preview.
//
// Filter values enter the statements as numbers; a filter box without digits
// counts as empty. The lists apply the user's work-place and VIP access.
#pragma once

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "time/presence/PresenceListSources.h"
#include "time/presence/PresenceListStatements.h"

class QWidget;

namespace stravon {
class DBRecordset;
}

namespace corvalt::time::mod_DPontZi {

// The five list names, in the window's order (the builders are chosen by them).
const QStringList& ListNames();

// Runs the list named by the selected item of the window's Lst.
void SelLsPontZi(QWidget* form);

// The builders and their caption routines, on the kept window.
void LsPontZiDet();
void LsPrezZilDet();
void LsPrezZilCentPLP();
void LsPrezZilCentPLA();
void LsNePonZi();
void CapLsPontZiDet();
void CapLsPrezZilDet();
void CapLsPrezZilDetPLP();
void CapLsPrezZilDetPLA();
void CapLsNePonZi();

}  // namespace corvalt::time::mod_DPontZi
