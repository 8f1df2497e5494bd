// The declaration employee picker "Selectati ...": the employees whose data in
// the pension (CAS) or unemployment declaration of the month in context differ
// from those the template of resParam computes ("Corvalt.DeclCASAsigPreia",
// "Corvalt.DeclSomAsigPreia"); choosing one writes his computed row into the
// declaration (p[Arh]XA11 or p[Arh]XA1), replacing his row after a confirmation
// or adding it.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

#include "shell/wfForm.h"

class QLabel;
class QStatusBar;

namespace stravon {
class DBRecordset;
}
namespace lattora {
class DBGrid;
}

namespace corvalt::codes {

// Set by the declaration employee picker: true when it closed after writing a row.
extern bool DeclTakeOverDone;

class frmC_RezPerson : public wfForm {
    Q_OBJECT
public:
    enum DeclType { Unemployment = 0, Pension = 1 };

    explicit frmC_RezPerson(QWidget* parent = nullptr);
    ~frmC_RezPerson() override;

    // Builds the list for the declaration type from its template and shows it;
    // null (logged) when it cannot be built.
    std::shared_ptr<stravon::DBRecordset> Requery_DBGrid(int32_t xTipDecl);
    // The take-over of the current employee; false when refused or failed (the
    // window then stays open).
    bool MainF9(int32_t xTipDecl);
    // The sort of the pop-up menu: the list again by that grid column, ascending
    // (item 0) or descending (item 1).
    void mnuGridSort_Click(int16_t index, int16_t column);

    // The template's statement for the type, its placeholders replaced; raises when
    // there is no valid template.
    QString TemplateText(int32_t xTipDecl) const;

    // True when the take-over added a row, false when it replaced one.
    bool isNewAsig = false;

    const std::shared_ptr<stravon::DBRecordset>& recordset() const { return rs_; }
    const QString& orderText() const { return order_; }

protected:
    void Actions_OnExecute(wfAction* action) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void LoadForm();

    int32_t tipDecl_ = 0;
    bool loaded_ = false;
    QString order_;
    std::shared_ptr<stravon::DBRecordset> rs_;
    lattora::DBGrid* DBGrid = nullptr;
    QLabel* lbCaption = nullptr;
    QStatusBar* sbMain = nullptr;
    QLabel* sbPanel1 = nullptr;
};

}  // namespace corvalt::codes
