// The three side panels of the detailed daily presence register, stacked one below
// the other: the lock panel (the values a new row takes over and cannot change), the
// filter panel (what the rows grid shows) and the totals panel (the month's sums in
// the "DBtx_Dp..." boxes). Their controls, their lists and default dates, their
// colours and the filter they make; the window wires their events.
#pragma once

#include <QDate>
#include <QString>

#include <cstdint>

class QCheckBox;
class QColor;
class QWidget;

namespace corvalt::shell {
class Spacer;
}
namespace fernholt {
class DBTextBox;
class DBComboBox;
}  // namespace fernholt
namespace zenthor {
class TextDate;
}

namespace corvalt::time::timepresence {

class DPontZiPanels {
public:
    // Builds the three panels, closed, into `area`.
    explicit DPontZiPanels(QWidget* area);

    // Lock panel, filter panel 60 twips below it, totals panel 60 twips below that.
    void Restack();
    // The work places and shifts lists of both panels, each set on code 0, and the
    // month's first day (lock and filter) and last day (filter) where a date box is
    // empty or wrong.
    void Prepare(const QString& locMList, const QString& schList, int year, int month);
    void Paint(const QColor& back, uint32_t ole);

    // The filter panel as a condition on the rows (" AND ..."), empty when nothing
    // filters; and whether anything filters.
    QString FilterClause() const;
    bool Filtered() const;

    // A date box's date; invalid when it holds none.
    static QDate DateOf(zenthor::TextDate* box);
    // The code chosen in a list (0 when none) and the team typed in a team box (its
    // leading digits, 0 when none).
    static int32_t CodeOf(fernholt::DBComboBox* box);
    static int TeamOf(fernholt::DBTextBox* box);
    // A control's background (its window and base colours), filled.
    static void PaintBack(QWidget* w, const QColor& c);

    QWidget* area;
    corvalt::shell::Spacer* Spacer_Lock = nullptr;
    corvalt::shell::Spacer* Spacer_Filt = nullptr;
    corvalt::shell::Spacer* Spacer_TotPon = nullptr;
    QCheckBox* ck_LockData = nullptr;
    QCheckBox* ck_LockLocM = nullptr;
    QCheckBox* ck_LockSch = nullptr;
    QCheckBox* ck_LockEch = nullptr;
    zenthor::TextDate* TxDt_LockData = nullptr;
    fernholt::DBComboBox* DBcb_LockLocM = nullptr;
    fernholt::DBComboBox* DBcb_LockSch = nullptr;
    fernholt::DBTextBox* DBtx_LockEch = nullptr;
    QCheckBox* ck_FiltData = nullptr;
    QCheckBox* ck_FiltLocM = nullptr;
    QCheckBox* ck_FiltSch = nullptr;
    QCheckBox* ck_FiltEch = nullptr;
    zenthor::TextDate* TxDt_FiltData[2] = {};
    fernholt::DBComboBox* DBcb_FiltLocM = nullptr;
    fernholt::DBComboBox* DBcb_FiltSch = nullptr;
    fernholt::DBTextBox* DBtx_FiltEch = nullptr;
};

}  // namespace corvalt::time::timepresence
