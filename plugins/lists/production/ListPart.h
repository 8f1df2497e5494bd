// The production list control: the list chooser with the twenty production lists,
// the period, date, employee and phase filters that each list shows, the font and
// spacing combos; Init keeps the month, its rates and switches, SelLsPart builds
// the chosen list, ExecLog traces each list's query into the host's trace file.
//
// The controls carry the names the lists read them by: ls_TipLista, lb_LunAn,
// lb_expFilt(0..2), lb_lin, DBcb_Per, DBTx_Sapt, TxDt_Interval(0..1), DBtx_Marca,
// DBtx_DescFaza, DBMarca, DBcb_Font, DBcb_DimFont, DBcb_Spat, img.
#pragma once

#include <QFont>
#include <QStringList>
#include <QWidget>

#include <array>

#include "platform/widgets/PropertyBag.h"
#include "plugins/lists/core/ListContextView.h"
#include "plugins/sdk/IListPart.h"

class QGroupBox;
class QLabel;
class QListWidget;

namespace fernholt {
class DBComboBox;
class DBTextBox;
}
namespace zenthor {
class TextDate;
}

namespace quillar929 {

using corvalt::widgets::OleColor;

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

class ListPart : public QWidget, public corvalt::plugins::IListPart {
    Q_OBJECT
public:
    explicit ListPart(QWidget* parent);
    ~ListPart() override;

    QWidget* widget() override { return this; }
    void* queryMembers(const char* interfaceName) override;

    QString ExecLogFilePath() const { return execLogFilePath_; }
    void setExecLogFilePath(const QString& path) { execLogFilePath_ = path; }

    bool Init(corvalt::host::IWrkSpace*& pWrkSpace, corvalt::host::ZorvexWorkSpace*& pAxZorvexWorkSpace,
              corvalt::Value& aCCod_Unit, bool& aInArh, int16_t& aGCf_A_s, int16_t& aGCf_L_s,
              corvalt::host::IHostVars*& pHostVar) override;

    QFont GetLstFont() const;
    double GetLetterHeight(bool aFontBold, bool aFontItalic, const QString& aLetter) const;
    double GetLetterWidth(bool aFontBold, bool aFontItalic, const QString& aLetter) const;

    OleColor BackColor() const override { return backColor_; }
    void setBackColor(OleColor v) override;
    OleColor ForeColor() const override { return foreColor_; }
    void setForeColor(OleColor v) override;
    bool Enabled() const override { return isEnabled(); }
    void setEnabled(bool v) override { QWidget::setEnabled(v); }
    void SetActionsStPl() override {}

    // The help key's question box, titled "Fluturas"; the answer is not read.
    void FlutF1();
    void SelLsPart() override;
    // Appends "/*" + the time (numbers without leading zeros) + " Corvalt */" and the
    // text, in one write, to "Log/exec_corv.log" of the host folder; errors ignored.
    void ExecLog(const QString& text);

    // Property bag: defaults of a new instance, reading and writing.
    void InitProperties();
    void ReadProperties(const corvalt::widgets::PropertyBag& bag);
    void WriteProperties(corvalt::widgets::PropertyBag& bag) const;

    // The chosen list name (empty when none).
    QString ChosenList() const;

    // The realisation lists.
    void LsRealDetZilMod();
    void LsRealDetModFz();
    void LsRealTotModFz();
    void LsRealCentModFz();

    // The panel's controls.
    QListWidget* ls_TipLista = nullptr;
    QLabel* lb_LunAn = nullptr;
    std::array<QLabel*, 3> lb_expFilt{};
    QLabel* lb_lin = nullptr;
    fernholt::DBComboBox* DBcb_Per = nullptr;
    fernholt::DBTextBox* DBTx_Sapt = nullptr;
    std::array<zenthor::TextDate*, 2> TxDt_Interval{};
    fernholt::DBTextBox* DBtx_Marca = nullptr;
    fernholt::DBTextBox* DBtx_DescFaza = nullptr;
    fernholt::DBTextBox* DBMarca = nullptr;
    fernholt::DBComboBox* DBcb_Font = nullptr;
    fernholt::DBComboBox* DBcb_DimFont = nullptr;
    fernholt::DBComboBox* DBcb_Spat = nullptr;
    QLabel* img = nullptr;

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildPanel();
    void showPeriod(const QString& text, int inset);
    // ls_TipLista clicked: the filter boxes of the chosen list.
    void arrangeFilters();
    // The interval: both date boxes in their places with the dash between them.
    void showInterval(bool enabled);
    // TxDt_Interval(0) alone, in the place of TxDt_Interval(1).
    void showSingleDate();
    void onPeriodChanged();
    void onWeekLeft();
    void onFocusChanged(QWidget* old, QWidget* now);
    void setDates(const QString& first, const QString& last);

    QGroupBox* fr_TipLista = nullptr;
    QGroupBox* fr_Filt = nullptr;
    corvalt::listcore::ListContextView view_;
    QString execLogFilePath_;
    OleColor backColor_ = 0xFFFFFF;
    OleColor foreColor_ = 0;
    bool visible_ = true;
    bool hadFocus_ = false;
};

}  // namespace quillar929
