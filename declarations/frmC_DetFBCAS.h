// "Distributie zile prestatii": the benefit figures of the month's employer annex
// (cases, paid days and amounts by benefit kind, and those of work accidents), shown on
// two tabs and corrected by the clerk, with the insured annex's benefit totals beside
// the employer annex's under them. The figures are read into two in-memory copies of
// the row and saved by one statement from the boxes; the copies are never posted.
#pragma once

#include <QMap>
#include <QString>

#include <memory>

#include "shell/wfForm.h"

class QCheckBox;
class QLabel;
class QTabBar;
class QWidget;

namespace fernholt {
class DBTextBox;
}
namespace stravon {
class DBRecordset;
}

namespace corvalt::declarations {

class frmC_DetFBCAS : public wfForm {
    Q_OBJECT
public:
    explicit frmC_DetFBCAS(QWidget* parent = nullptr);
    ~frmC_DetFBCAS() override;

    bool Init() override;

    // Fills the boxes from the copies; fills back the copies from the boxes.
    void ShowValues();
    void KeepValues();
    // The 39 figures written to the month's row; false (reported) when no row took them.
    bool UpdDetFBXA12();

    int mode() const { return mode_; }
    fernholt::DBTextBox* box(const QString& name) const;
    QWidget* control(const QString& name) const { return controls_.value(name); }
    QTabBar* tabs() const { return TabFB; }
    QLabel* correlations() const { return lbCorelatii; }

protected:
    void Actions_OnExecute(wfAction* action) override;
    bool QueryUnload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormLoad();
    void buildControls();
    void arrangeForPeriod();
    void SetCorelatii();
    void setMode(int mode);
    void setActionSet(bool edit);
    void showTab(int index);
    void leaveEdit(bool restore);

    QMap<QString, QWidget*> controls_;
    std::shared_ptr<stravon::DBRecordset> benefits_;
    std::shared_ptr<stravon::DBRecordset> accidents_;
    QTabBar* TabFB = nullptr;
    QWidget* pct_DetFB = nullptr;
    QWidget* pct_DetAM = nullptr;
    QLabel* lbCaption = nullptr;
    QLabel* lbCorelatii = nullptr;
    QCheckBox* ck_ForFocus = nullptr;
    int mode_ = 0;
};

}  // namespace corvalt::declarations
