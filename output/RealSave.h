// The writes of the output window: the save of an entry (records with their
// co-workers' copies, products, phases, rates), the copy of the saved entry into
// the list, and the delete of the list's row. A save or a delete is one unit of
// work through the month's door: any failure undoes all of it and leaves the
// panel and the list as they were. The window (frmC_Real) owns it, beside the
// entry and its checks.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/value/Value.h"
#include "shell/SavedRows.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::output {

class RealChecks;
class RealEntry;
class RealWindow;

class RealSave {
public:
    RealSave(RealWindow& window, RealEntry& entry, RealChecks& checks)
        : w_(window), entry_(entry), checks_(checks) {}

    // Saves the entry (F9 "Validez") and returns to browsing when it is saved.
    void RealValid();
    // Deletes the list's row (F5) after two questions.
    void ExecDel();
    // After a save that recomputed: a percentage above 105 of the employee is shown
    // in the host's status display.
    void CheckProcReal(int32_t marca);
    // A save was refused at the month's door: the clerk was told so already.
    bool Refused() const { return saveRefused_; }
    // Runs before every statement of a save or a delete (a test seam).
    static inline std::function<void(const QString& sql)> BeforeStatement;

private:
    int32_t exec(const QString& sql, bool mustMatch = false);
    bool saveRecord(bool piece, bool combined, bool recalc);
    bool saveCatalogue(bool recalcUnused);
    void saveFailed(const corvalt::Error& e);
    void recompute(int32_t marca);
    static void writeRow(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name, const corvalt::Value& v);
    // The saved entry copied into the list's recordset (0 piece-work, 1 product,
    // 2 phase, 3 time-work, 4 rate, 5 combined time-work).
    void RefreshRcs(int16_t kindCode);

    RealWindow& w_;
    RealEntry& entry_;
    RealChecks& checks_;
    int32_t idRealNou_ = 0;
    // A save of this window refused at the month's door (another work holds the month):
    // the clerk was told so, and the window's closing asks nothing more while it holds it.
    bool saveRefused_ = false;
    QString savedAlteMarci_;  // the co-worker list the last record save wrote
    // The record as a save over another program's change left it, for the list.
    corvalt::shell::RowImage keptRecord_;
};

}  // namespace corvalt::output
