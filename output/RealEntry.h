// The entry of an output row in the output window's panel: the panel laid out by
// kind, the add and modify faces filled from the list, the derived values (the
// amounts and the norm time worked out as the boxes change), the events of the
// boxes and the co-worker boxes (RealCoworkers'). The window (frmC_Real) owns it;
// the checks before a save are RealChecks', the save RealSave's.
#pragma once

#include <QString>

#include "shell/SavedRows.h"

class QEvent;
class QObject;
class QWidget;

namespace corvalt::output {

class RealChecks;
class RealWindow;

class RealEntry {
public:
    RealEntry(RealWindow& window, RealChecks& checks) : w_(window), checks_(checks) {}

    // Lays the panel out for a code (0 piece-work, 1 product or phase by depth,
    // 2 time-work, 3 rate, 4 combined record of a known type, 5 combined record
    // before its type); any other code changes nothing.
    void LayoutPanel(int code, int depth = 1);
    // The display format of the lei amount that the last layout chose.
    const QString& LeiFormat() const { return leiFormat_; }
    // The panel emptied for a new row of the kind shown (F8), or filled from the
    // list's current row to be modified (F6).
    void ExecAdd();
    void ExecMod();
    // The values derived from the boxes: 0 the lei from the euro amount, 1 a piece-work
    // row's amounts and norm time, 2 a time-work row's amounts, 3 a rate's lei.
    void CalcEchivalente(int mode);
    // A box of the panel left, and its keys (true when the key is taken).
    void boxLeft(QWidget* box);
    bool panelKey(QObject* watched, QEvent* event);
    // The date of a new combined record left: the start time after the employee's last
    // record of that day.
    void DFtx_Data_Validate();
    // The co-worker boxes: leaving number box k (1 to 5), leaving the list box; filled
    // from a stored list, emptied.
    void MarcaLeft(int k);
    void AlteMarciLeft();
    void fillCoworkers(const QString& list);
    void clearCoworkers();
    // The product's code as it was when its modification began; a save that changes
    // the code moves it on.
    const QString& ModelVechi() const { return modelVechi_; }
    void setModelVechi(const QString& code) { modelVechi_ = code; }
    // The record being modified as stored when its modification began (F6); empty
    // when adding or when it could not be read.
    const corvalt::shell::RowImage& Shown() const { return shownRecord_; }
    // While a save runs the boxes it leaves raise no events of their own.
    void setSaving(bool saving) { saving_ = saving; }

private:
    // The rows of a new combined record follow the type chosen.
    void typeLayout();

    RealWindow& w_;
    RealChecks& checks_;
    bool opening_ = false;  // the panel is being filled: no box events
    bool saving_ = false;
    QString leiFormat_;
    QString modelVechi_;
    corvalt::shell::RowImage shownRecord_;
};

}  // namespace corvalt::output
