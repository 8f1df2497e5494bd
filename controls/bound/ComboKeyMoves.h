// The moves of the arrow, Home and End keys of the combo box: through the items
// of its list, or through the records of its source; a beep at either end.
#pragma once

#include <QComboBox>

#include "data/DBRecordset.h"

namespace fernholt {

// The next item (step 1) or the previous one (-1).
void stepListItem(QComboBox* list, int step);
// The next record (step 1) or the previous one (-1), no further than the last or the first.
void stepSourceRecord(stravon::DBRecordset& source, int step);
// The first record, or the last.
void sourceToEnd(stravon::DBRecordset& source, bool first);

}  // namespace fernholt
