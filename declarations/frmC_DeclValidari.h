// "Validari de consistenta a datelor": the consistency rules of a declaration, kept in
// resParam under "Corvalt.DeclCASValid" (pension) or "Corvalt.DeclSomajValid"
// (unemployment), each a description and a recordset definition returning one row per
// inconsistency. The window lists the rules with a tick each, runs the ticked ones
// (F9), marks those that found rows and, on a double click, previews what a rule found.
#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <memory>

#include "shell/wfForm.h"

class QFrame;
class QLabel;

namespace corvalt::print {
class TabulorGrid;
}
namespace lattora {
class DBGrid;
}
namespace stravon {
class DBRecordset;
}

namespace corvalt::declarations {

// The mode of the checks, program-wide: 0 choosing the rules, 1 the results of a run.
extern int32_t DeclValidMode;

class frmC_DeclValidari : public wfForm {
    Q_OBJECT
public:
    explicit frmC_DeclValidari(QWidget* parent = nullptr);
    ~frmC_DeclValidari() override;

    // Loads the rules of the current kind (modDeclaratii::DeclValidSet); false, after
    // the report, when they cannot be read: the window is not to be shown.
    bool Init() override;

    // The rules of the kind (1 pension, 0 unemployment), placeholders replaced in the
    // descriptions; raises after the report when they cannot be read.
    void Requery_DBGrid(int32_t kind);
    // The ticked rules run; nothing in the results mode.
    void MainF9();
    void MainF3();
    void MainM2();
    void MainM3();
    // The double click on the list.
    void GridDoubleClick();

    // A rule's definition with the placeholders of the checks replaced.
    static QString SubstituteRule(const QString& text);

    const std::shared_ptr<stravon::DBRecordset>& rules() const { return rules_; }
    corvalt::print::TabulorGrid* printGrid() const { return xPrint; }
    lattora::DBGrid* grid() const { return DBGrid; }
    // True when the error mark is drawn in the row (from 0) of the list.
    bool marked(int32_t row) const;

protected:
    void Actions_OnExecute(wfAction* action) override;
    bool QueryUnload() override;
    void closeEvent(QCloseEvent* event) override;

private:
    void LoadForm();
    void UnloadForm();
    void followMove();
    void drawMarks();
    bool ticked() const;

    std::shared_ptr<stravon::DBRecordset> rules_;
    std::shared_ptr<stravon::DBRecordset> detail_;
    std::map<int32_t, QString> definitions_;  // by rule number, from 1
    int32_t position_ = 0;                    // the current rule, from 0
    lattora::DBGrid* DBGrid = nullptr;
    QFrame* ShDBGrid = nullptr;
    QLabel* lbCaption = nullptr;
    corvalt::print::TabulorGrid* xPrint = nullptr;
};

}  // namespace corvalt::declarations
