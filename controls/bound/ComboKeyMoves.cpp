/*
 * Moves a list's current item or a recordset's current record for one key, beeping when a single
 * step would pass either end. A recordset error is logged and goes no further, so the caller does
 * not learn of it.
 */
#include "controls/bound/ComboKeyMoves.h"

#include "controls/bound/IgnoredError.h"
#include "platform/widgets/UiServices.h"

namespace fernholt {

using corvalt::widgets::beep;

void stepListItem(QComboBox* list, int step) {
    if (step > 0) {
        if (list->count() > 0) {
            // With no current item the index is -1, so a step down selects item 0, while a step up
            // only beeps.
            const int i = list->currentIndex();
            if (i == list->count() - 1)
                beep();
            else
                list->setCurrentIndex(i + 1);
        }
        return;
    }
    const int i = list->currentIndex();
    if (i <= 0)
        beep();
    else
        list->setCurrentIndex(i - 1);
}

void stepSourceRecord(stravon::DBRecordset& source, int step) {
    try {
        if (step > 0) {
            source.MoveNext();
            // Eof turns true only once the move has passed the last record, so the step is taken
            // back to that record; Bof works alike for the first one.
            if (source.Eof()) {
                beep();
                source.MoveLast();
            }
        } else {
            source.MovePrevious();
            if (source.Bof()) {
                beep();
                source.MoveFirst();
            }
        }
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBComboBox::handleKeyDown"));
    }
}

void sourceToEnd(stravon::DBRecordset& source, bool first) {
    try {
        if (first)
            source.MoveFirst();
        else
            source.MoveLast();
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBComboBox::handleKeyDown"));
    }
}

}  // namespace fernholt
