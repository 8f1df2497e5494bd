// "Declaratia de Somaj - Asigurati": chapter 1 of the unemployment declaration, the
// insured rows p[Arh]XA1 of the unit and month in a grid built from the stored
// definition of the period, edited in place, with the totals of the base and of the
// contributions under their columns. Its actions take the rows over from the pay data
// and move on to the employer chapter.
#pragma once

#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>

#include "shell/wfForm.h"

class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QStatusBar;

namespace fernholt {
class DBComboBox;
class DBTextBox;
}
namespace lattora {
class DBGrid;
}
namespace stravon {
class DBRecordset;
}

namespace corvalt::declarations {

class frmC_DeclSom1 : public wfForm {
    Q_OBJECT
public:
    explicit frmC_DeclSom1(QWidget* parent = nullptr);
    ~frmC_DeclSom1() override;

    // The employer's data of the month and the period's employer row; false when the
    // window may not open (told by the routines that failed).
    bool Init() override;
    // The controls, the actions and the first load; false when the window closed
    // itself (no definition for the period).
    bool FormLoad();

    // Reloads the grid from the period's definition; false when it could not be read.
    bool Requery_DBGrid();
    void SetTotals();
    void SetTextSb();

    // The operations of the actions.
    void MainF5();
    void MainF6();
    void MainF8();
    void GridF9();
    void GridF10();
    void PrelGenSom();
    void ShowDecSomAtor();
    // The header's sort menu chosen for a column: item 0 ascending, 1 descending.
    void SortByColumn(int16_t column, int item);

    const std::shared_ptr<stravon::DBRecordset>& rstAsig() const { return rstAsig_; }
    lattora::DBGrid* grid() const { return DBGrid_; }
    const QString& orderBy() const { return order_; }
    // True while the grid set (F9 "Validez", F10 "Renunt") is the current one.
    bool gridSetCurrent() const { return gridSet_; }
    QMenu* sortMenu() const { return popGridSort; }

    // The REC list closing on a position, as the grid's combo editor reports it.
    void RecChosen(int position);

protected:
    void Actions_OnExecute(wfAction* action) override;
    bool QueryUnload() override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void publishSet(bool grid);
    void stateChanged();
    void beforeColEdit(int16_t column, bool& cancel);
    void afterColEdit(int16_t column, corvalt::Value& value, bool& cancel);
    void headerDoubleClick(int16_t column, int16_t shift);
    void layoutTotals();
    void placeButtonOutOfView();
    void hookEditor(int16_t column);
    void releaseHook(const QString& field);
    void editorChanged(const QString& field);
    QString fieldOfColumn(int16_t column) const;
    bool hasField(const char* name) const;
    QString periodDate() const;

    std::shared_ptr<stravon::DBRecordset> rstAsig_;
    std::shared_ptr<stravon::DBRecordset> rstDateUnit_;
    QString order_;
    bool gridSet_ = false;
    bool loadFailed_ = false;
    int16_t sortColumn_ = -1;

    QLabel* lbCaption = nullptr;
    QLabel* lbTotal = nullptr;
    QFrame* ShDBGrid = nullptr;
    lattora::DBGrid* DBGrid_ = nullptr;
    QWidget* totals_ = nullptr;
    fernholt::DBTextBox* txtBC = nullptr;
    fernholt::DBTextBox* txtCID = nullptr;
    fernholt::DBTextBox* txtCIV = nullptr;
    QStatusBar* sbMain = nullptr;
    QPushButton* Bt_DecSomAtor = nullptr;
    QMenu* popGridSort = nullptr;

    // The editors of the column being edited, each empty outside an edit of its column.
    QPointer<QWidget> m_BC, m_CID, m_CIV, m_CNP, m_NON, m_NZN, m_cmbREC;
};

}  // namespace corvalt::declarations

