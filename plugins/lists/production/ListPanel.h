// The production list control's panel, as the lists read it: the list chooser
// with the twenty production lists, the period, date, employee and phase filters
// that each list shows, the font and spacing combos, and ExecLog, which traces a
// list's query into the host's trace file. The control itself (ListPart) adds
// what runs the lists.
//
// The controls carry the names the lists read them by: ls_TipLista, lb_LunAn,
// lb_expFilt(0..2), lb_lin, DBcb_Per, DBTx_Sapt, TxDt_Interval(0..1), DBtx_Marca,
// DBtx_DescFaza, DBMarca, DBcb_Font, DBcb_DimFont, DBcb_Spat, img.
#pragma once

#include <QStringList>

#include <array>

#include "plugins/lists/core/ListControl.h"

class QGroupBox;
class QLabel;

namespace fernholt {
class DBComboBox;
class DBTextBox;
}
namespace zenthor {
class TextDate;
}

namespace corvalt::plugins::quillar929 {

inline const char* const kSource = "Quillar929.ListPart";

// The twenty list names, as ls_TipLista holds them and SelLsPart compares them.
QStringList ListNames();

class ListPanel : public corvalt::plugins::listcore::ListControl {
public:
    ~ListPanel() override;

    QString ExecLogFilePath() const { return execLogFilePath_; }
    void setExecLogFilePath(const QString& path) { execLogFilePath_ = path; }

    // Appends "/*" + the time (numbers without leading zeros) + " Corvalt */" and the
    // text, in one write, to "Log/exec_corv.log" of the host folder, bounded and
    // rotated as the program's own trace (modApp::AppendTraceRecords); errors ignored.
    void ExecLog(const QString& text);

    // The panel's controls.
    std::array<QLabel*, 3> lb_expFilt{};
    QLabel* lb_lin = nullptr;
    fernholt::DBComboBox* DBcb_Per = nullptr;
    fernholt::DBTextBox* DBTx_Sapt = nullptr;
    std::array<zenthor::TextDate*, 2> TxDt_Interval{};
    fernholt::DBTextBox* DBtx_Marca = nullptr;
    fernholt::DBTextBox* DBtx_DescFaza = nullptr;
    fernholt::DBTextBox* DBMarca = nullptr;

protected:
    explicit ListPanel(QWidget* parent);

    // Builds the panel's controls (the control's constructor, first).
    void buildPanel();
    // Leaving the week box sets the week's dates.
    void FocusMoved(QWidget* old, QWidget* now) override;

private:
    // ls_TipLista clicked: the filter boxes of the chosen list.
    void arrangeFilters();
    // The interval: both date boxes in their places with the dash between them.
    void showInterval(bool enabled);
    // TxDt_Interval(0) alone, in the place of TxDt_Interval(1).
    void showSingleDate();
    void onPeriodChanged();
    void onWeekLeft();
    void setDates(const QString& first, const QString& last);

    QGroupBox* fr_Filt = nullptr;
    QString execLogFilePath_;
};

}  // namespace corvalt::plugins::quillar929
