// The timesheet list viewer of the external timesheet: one list (persons without
// a timesheet, the monthly timesheet, the wrong or missing punches of a day) for
// the period of its two date pickers, drawn into the grid-and-print engine over
// a connection of the viewer's own, refilled from the template whenever a date
// changes, printed with the unit, the date, the user and the list's title.
#pragma once

#include <QDate>
#include <QString>

#include <functional>
#include <memory>

#include "shell/wfForm.h"

class QDateEdit;
class QFrame;
class QLabel;

namespace stravon {
class DBConnection;
}
namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::time::time252 {

// The workstation's date, as the viewer reads it; a test may put another clock in.
QDate WorkstationToday();
void SetWorkstationClock(std::function<QDate()> clock);

class frmListaPontaje : public wfForm {
    Q_OBJECT
public:
    explicit frmListaPontaje(QWidget* parent = nullptr);
    ~frmListaPontaje() override;

    // Keeps the template with "@CodNod" replaced and the list type, then opens the
    // viewer's connection, prepares the grid and fills it for yesterday.
    bool Init(const QString& aStrData, const QString& aTipLista);

    // The template with the period of the pickers put in.
    QString SubstitutedStatement() const;
    void FillLista(const QString& aTipLista, const QString& aStrSql);
    // Sets the page header and opens the print preview.
    void SaveContextReport();

    corvalt::print::TabulorGrid* grid() const { return xPrint; }
    QDateEdit* startPicker() const { return dtpDataStart; }
    QDateEdit* endPicker() const { return dtpDataEnd; }
    const QString& statementTemplate() const { return template_; }

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool QueryUnload() override;

private:
    void PrepLista();
    void dateChanged();
    void pagePrinting();
    void fillErrorList(const QString& sql);

    QString template_;
    QString tip_;
    std::shared_ptr<stravon::DBConnection> conn_;
    corvalt::print::TabulorGrid* xPrint = nullptr;
    QDateEdit* dtpDataStart = nullptr;
    QDateEdit* dtpDataEnd = nullptr;
    QFrame* pctDtpStart = nullptr;
    QFrame* pctDtpEnd = nullptr;
    QLabel* lbHeader1 = nullptr;
    QLabel* lblDataSit = nullptr;
    bool loading_ = false;
};

}  // namespace corvalt::time::time252
