// The entry panel of the output window: one column of labelled rows to the right
// of the grid, the same boxes serving every kind of row (piece-work, time-work and
// combined records, products, phases, rates). Layout puts the rows of a kind in
// their order and leaves the others out, so that hidden rows close up; the lock
// row sits apart, on the line of the month caption. The panel also tells which
// box a focus change leaves, so that the window can run its events.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

#include "output/RealPicker.h"
#include "platform/value/Value.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;

namespace fernholt {
class DBComboBox;
}
namespace zenthor {
class TextDate;
class TextTime;
}  // namespace zenthor

namespace corvalt::output {

// A number as the panel's boxes hold it, whatever the regional setting: a point
// before the decimals, as the boxes are read back.
QString numberText(const corvalt::Value& v, const QString& pattern);
inline QString numberText(double v, const char* pattern) {
    return numberText(corvalt::Value(v), QLatin1String(pattern));
}

class RealPanel : public QWidget, public PickerPanel {
    Q_OBJECT
public:
    // `quervana`: edition 254's face, with quantities and units of measure, the
    // amount in lei and its EUR equivalent.
    explicit RealPanel(QWidget* parent = nullptr, bool quervana = false);
    ~RealPanel() override;

    // The rows, in no particular order; Layout orders them.
    enum Row {
        RTip, RData, RInterval, RModel, RDenModLabel, RDenMod, RNrFaza, RDescFaza, RBucNorm, RBucReal, RTimpNorm,
        RDecoNorm, RLeiNorm, RCodTar, RDenTar, RDecoTar, RCCost, RCont, RProcReal, RAlteLabel, RAlte, RMarca1,
        RMarca2, RMarca3, RMarca4, RMarca5, RowCount
    };

    // Shows exactly `rows`, in that order, and the lock row when `lock`.
    void arrange(const std::vector<Row>& rows, bool lock);
    // Hides every row and the lock row.
    void clear();
    bool rowShown(Row r) const;
    void showRow(Row r, bool shown);
    // The captions of the rows shown, top to bottom (the lock row first when shown).
    QStringList ShownRows() const;

    // The lock row, placed by the window on the month caption's line.
    QWidget* lockRow() const { return lockRow_; }

    // The boxes, by their names.
    QLabel* lb_LockLC = nullptr;
    QCheckBox* ck_LockLC = nullptr;
    QLabel* lbTipReal = nullptr;
    QComboBox* cb_TipReal = nullptr;
    QLabel* lb_Data = nullptr;
    zenthor::TextDate* DFtx_Data = nullptr;
    QLabel* lb_Interval[2] = {nullptr, nullptr};
    zenthor::TextTime* DFtx_Interval[2] = {nullptr, nullptr};
    QLabel* lb_Model = nullptr;
    QLineEdit* DBtx_Model = nullptr;
    QLabel* lb_DenMod = nullptr;
    QLineEdit* DBtx_DenMod = nullptr;
    QLabel* lb_NrFaza = nullptr;
    QLineEdit* DBtx_NrFaza = nullptr;
    QLabel* lb_DescFaza = nullptr;
    QLineEdit* DBtx_DescFaza = nullptr;
    QLabel* lb_BucNorm = nullptr;
    QLineEdit* txFm_BucNorm = nullptr;
    QLabel* lb_BucReal = nullptr;
    QLineEdit* DBtx_BucReal = nullptr;
    QLabel* lb_TimpNorm = nullptr;
    QLineEdit* txTm_TimpNorm = nullptr;  // free text: norm times up to 24:00
    QLabel* lb_DecoNorm = nullptr;
    QLineEdit* txFm_DecoNorm = nullptr;
    QLabel* lb_LeiNorm = nullptr;
    QLineEdit* DBtx_LeiNorm = nullptr;
    QLabel* lb_CodTar = nullptr;
    QLineEdit* DBtx_CodTar = nullptr;
    QLabel* lb_DenTar = nullptr;
    QLineEdit* DBtx_DenTar = nullptr;
    QLabel* lb_DecoTar = nullptr;
    QLineEdit* txFm_DecoTar = nullptr;
    QLabel* lb_CCost = nullptr;
    QLineEdit* DBtx_CCost = nullptr;
    QLabel* lb_Cont = nullptr;
    QLineEdit* DBtx_Cont = nullptr;
    // Edition 254: the unit of the record's phase beside the quantity, and the
    // phase's unit chosen before its normed quantity.
    QLabel* lb_UM = nullptr;
    QLabel* lb_MUC = nullptr;
    fernholt::DBComboBox* DBComboBox_UM = nullptr;
    QString unit() const;
    void setUnit(const QString& name);
    void showUnits(bool shown);
    // The column's width, its inputs right-aligned on it.
    void setColumnWidth(int twips);
    QLabel* lb_ProcReal = nullptr;
    QLineEdit* DBtx_ProcReal = nullptr;
    QLabel* lb_AlteMarci2 = nullptr;
    QLineEdit* DBtx_AlteMarci2 = nullptr;
    QPushButton* btn_AlteMarci2 = nullptr;
    QLineEdit* DBtx_AlteMarci = nullptr;  // never shown
    QLabel* lb_Marca[5] = {};
    QLineEdit* DBtx_Marca[5] = {};
    QLineEdit* DBtx_Pers[5] = {};

    // The time box's text as "hh:mm" (CTimeHMS), and the date box's "yyyy-mm-dd".
    static QString timeText(const zenthor::TextTime* box);
    static void setTimeText(zenthor::TextTime* box, const QString& text);
    QString dateText() const;
    void setDateText(const QString& ymd);

    // Every focus change that leaves one of the panel's boxes for a widget outside
    // it: the box left (the date and time boxes as a whole).
    std::function<void(QWidget* left)> onLeave;

    // PickerPanel.
    QString Model() const override;
    void setModel(const QString& v) override;
    QString NrFaza() const override;
    void setNrFaza(const QString& v) override;
    QString CodTar() const override;
    void setCodTar(const QString& v) override;
    QString TipReal() const override;
    QString Start() const override;
    QString End() const override;
    QString DecoNorm() const override;
    void setDecoNorm(const QString& v) override;
    void setLeiNorm(const QString& v) override;
    void setTimpNorm(const QString& v) override;
    void focusModel() override;
    void focusBucReal() override;
    void refreshPhase() override;
    std::function<void()> onRefreshPhase;

    // The box of the panel that holds `w` (itself, or the date or time box around it).
    QWidget* boxOf(QWidget* w) const;

private:
    void focusChanged(QWidget* old, QWidget* now);

    QVBoxLayout* column_ = nullptr;
    QWidget* lockRow_ = nullptr;
    QWidget* rows_[RowCount] = {};
    std::vector<QWidget*> boxes_;
};

}  // namespace corvalt::output
