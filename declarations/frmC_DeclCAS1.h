// "Declaratia CAS - Asigurati": annex A11 of the monthly pension declaration, the
// insured rows p[Arh]XA11 of the month in a grid built from the stored definition,
// with the day and income panel of the current row under it. From here the clerk
// takes the rows over from the pay data, corrects the day counts, cancels the
// rectifications, keeps the working days of the months and opens the employer annex,
// which is recomputed after each of these. Opened modeless, once, by
// modDecCAS::RunDeclCAS.
#pragma once

#include <QMap>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/value/Value.h"
#include "shell/wfForm.h"

class QCheckBox;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;
class QWidget;

namespace fernholt {
class DBTextBox;
}
namespace lattora {
class DBGrid;
}
namespace stravon {
class DBRecordset;
}

namespace corvalt::declarations {

class frmC_DeclCAS1 : public wfForm {
    Q_OBJECT
public:
    // The employer annex window (from 2007-01) and the working-days dialog, shown
    // modally over this window; set when the declarations' windows are registered.
    static std::function<void(QWidget* owner)> ShowEmployerAnnex;
    static std::function<void(QWidget* owner)> ShowWorkingDays;

    explicit frmC_DeclCAS1(QWidget* parent = nullptr);
    ~frmC_DeclCAS1() override;

    // The month's employer data and employer row; false when the window must not show.
    bool Init() override;
    // The controls, the actions and the first requery; false when the window closed
    // itself (told).
    bool FormLoad();
    bool Requery_DBGrid();

    void MainF5();
    void MainF6();
    void MainF8();
    void MainF9();
    void MainM1();
    void GridF9();
    void GridF10();
    void CoreNrZile();
    void DeclAtor();
    void ZileLucLun();
    // The header's sort menu chosen for a column: item 0 ascending, 1 descending.
    void SortByColumn(int16_t column, int item);

    const std::shared_ptr<stravon::DBRecordset>& rstAsig() const { return rstAsig_; }
    lattora::DBGrid* grid() const { return DBGrid_; }
    fernholt::DBTextBox* box(const QString& name) const { return boxes_.value(name); }
    bool editing() const { return editing_; }
    // A row being added or corrected is unsaved: the workspace's close asks first. The
    // window's own mode says so; the insured rows' recordset stays open for the panel
    // between edits and tells nothing.
    bool HasUnsavedChanges() const override { return editing_; }
    bool gridSetCurrent() const { return gridSet_; }
    QMenu* sortMenu() const { return popGridSort; }

protected:
    void Actions_OnExecute(wfAction* action) override;
    bool QueryUnload() override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void buildControls();
    void publishSet(bool grid);
    void stateChanged();
    void showRowInPanel();
    void lockPanel(bool locked);
    void recomputeTotal();
    void recomputeIncome();
    void keepValues();
    bool CheckExistZiNorm();
    bool CheckVals();
    void SetTextSb();
    void setRectificativa();
    void beforeColEdit(int16_t column, bool& cancel);
    void afterColEdit(int16_t column, corvalt::Value& value, bool& cancel);
    void headerDoubleClick(int16_t column, int16_t shift);
    QString fieldOfColumn(int16_t column) const;
    bool hasField(const char* name) const;
    double boxNumber(const char* name) const;
    void setBox(const char* name, double value);

    std::shared_ptr<stravon::DBRecordset> rstAsig_;
    std::shared_ptr<stravon::DBRecordset> rstDateUnit_;
    QString order_;
    bool gridSet_ = false;
    bool editing_ = false;
    int16_t sortColumn_ = -1;
    QMap<QString, double> kept_;

    QLabel* lb_Caption = nullptr;
    QLabel* lbRectificativa = nullptr;
    QCheckBox* chkRectificativa = nullptr;
    lattora::DBGrid* DBGrid_ = nullptr;
    QWidget* pctOthers = nullptr;
    QLabel* lbBASSDays = nullptr;
    QLabel* lbBASSIncome = nullptr;
    QMap<QString, fernholt::DBTextBox*> boxes_;
    QStatusBar* sbMain = nullptr;
    QPushButton* Bt_DecCASAtor = nullptr;
    QMenu* popGridSort = nullptr;
};


namespace modDecCAS {

// The one open insured-annex window, or null.
extern declarations::frmC_DeclCAS1* frm_DeclCAS1;

// The opener of "idDeclCAS": the read right (mask 6), then the window, modeless,
// once; a second request while it is open brings it to the front.
void RunDeclCAS(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                int32_t aDefaAccess);
// The window without the right's test.
void OpenDeclCAS(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                 int32_t aDefaAccess);

}  // namespace modDecCAS

}  // namespace corvalt::declarations
