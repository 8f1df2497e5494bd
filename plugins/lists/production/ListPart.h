// The production list control: the list chooser with the twenty production lists,
// the period, date, employee and phase filters that each list shows, the font and
// spacing combos; Init keeps the month, its rates and switches, SelLsPart builds
// the chosen list, ExecLog traces each list's query into the host's trace file.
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

namespace quillar929 {

inline const char* const kSource = "Quillar929.ListPart";

// The twenty list names, as ls_TipLista holds them and SelLsPart compares them.
QStringList ListNames();

// The month services: each returns the switch of the month, or -1 (True) when the
// month has no row; a failure is logged and shown, and gives -1 too. GetRON and
// GetMkTEch read the current month's tables, GetCuSalVal follows the archive flag.
namespace modDecl {
int16_t GetRON();
int16_t GetMkTEch();
int16_t GetCuSalVal();
}  // namespace modDecl

class ListPart : public corvalt::listcore::ListControl {
    Q_OBJECT
public:
    explicit ListPart(QWidget* parent);
    ~ListPart() override;

    QString ExecLogFilePath() const { return execLogFilePath_; }
    void setExecLogFilePath(const QString& path) { execLogFilePath_ = path; }

    bool Init(corvalt::host::IWrkSpace*& pWrkSpace, corvalt::host::ZorvexWorkSpace*& pAxZorvexWorkSpace,
              corvalt::Value& aCCod_Unit, bool& aInArh, int16_t& aGCf_A_s, int16_t& aGCf_L_s,
              corvalt::host::IHostVars*& pHostVar) override;

    // The help key's question box, titled "Fluturas"; the answer is not read.
    void FlutF1();
    void SelLsPart() override;
    // Appends "/*" + the time (numbers without leading zeros) + " Corvalt */" and the
    // text, in one write, to "Log/exec_corv.log" of the host folder; errors ignored.
    void ExecLog(const QString& text);

    // The realisation lists.
    void LsRealDetZilMod();
    void LsRealDetModFz();
    void LsRealTotModFz();
    void LsRealCentModFz();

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
    // Leaving the week box sets the week's dates.
    void FocusMoved(QWidget* old, QWidget* now) override;

private:
    void buildPanel();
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

}  // namespace quillar929
