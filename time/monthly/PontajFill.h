// The monthly timesheet's boxes filled from the employee's month rows, cleared, their
// totals recounted, and copied back into the rows before a save.
#pragma once

namespace corvalt::time::timemonthly {

class PontajItems;
class PontajView;

class PontajFill {
public:
    PontajFill(PontajView& view, PontajItems& items) : v_(view), items_(items) {}

    // The employee's rows in the boxes: header, worked time, output, totals,
    // increments, the items and the rest; then the recounts, the work place and the
    // last update.
    void RefreshValues();
    // Every box empty or 0, as without an employee.
    void ClearAll();
    // The boxes back into the month rows, with the clerk's stamp.
    void RefreshRcs();

    // The recounts from the boxes.
    void CalcOrePont();
    void CalcZConTot();
    void CalcZSuspClc();
    void CalcTichMasa();
    // The increments: the boxes copied back, summed by the element functions, shown.
    void CalcSpPon();

private:
    void fillItems();

    PontajView& v_;
    PontajItems& items_;
};

}  // namespace corvalt::time::timemonthly
