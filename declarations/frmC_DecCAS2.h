// "Declaratia CAS - Angajator": the month's employer annex of the pension declaration
// on three tabs (the main figures, the address, the transmission data). An edit goes
// over the tabs the clerk chooses while it lasts, the tab strip staying usable, and its
// save writes each of them through the annex row's update routines in one transaction.
// The transmission data the row lacks start from the unit's own (county, bank account,
// authorised person) and from the CAEN typed in the unemployment declaration.
// From it the clerk opens the benefit-day distribution and the export of the files.
// The controls are laid out from one table (kControls in the source); the boxes are
// filled from an in-memory copy of the row, to which they are not bound.
#pragma once

#include <QMap>
#include <QString>

#include <memory>
#include <map>
#include <set>

#include "platform/value/Value.h"
#include "shell/wfForm.h"

class QCheckBox;
class QLabel;
class QStackedWidget;
class QTabBar;
class QWidget;

namespace stravon {
class DBRecordset;
}

namespace corvalt::declarations {

class frmC_DecCAS2 : public wfForm {
    Q_OBJECT
public:
    explicit frmC_DecCAS2(QWidget* parent = nullptr);
    ~frmC_DecCAS2() override;

    // Loads the month's row; false, after the message, when there is none (the window
    // is then not to be shown).
    bool Init() override;

    void ModDecCAS2();
    void ValDecCAS2();
    void RenDecCAS2();
    void DetFBCAS();
    void ExpDecCAS();
    // The base split: row I the sum of rows J to L, row O their employer CAS.
    void ValidateBaseSplit();

    int mode() const { return mode_; }
    QTabBar* tabs() const { return tabDecl; }
    QWidget* control(const QString& name) const { return controls_.value(name); }
    // The text of a box (text, number or date box); sets it.
    QString text(const QString& name) const;
    void setText(const QString& name, const QString& t);
    const std::shared_ptr<stravon::DBRecordset>& record() const { return record_; }

protected:
    void Actions_OnExecute(wfAction* action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool QueryUnload() override;

private:
    // The employer's code of the first tab (the CNP of an employer who is a person)
    // checked before it is saved or declared; false, the tab and the box shown, when
    // it is not taken.
    bool employerCodeTaken();
    void buildControls();
    void layoutForMonth();
    void showRecord();
    void refreshRecord();
    void setActionSet(bool edit);
    void setEditable(bool edit);
    void paint(int colourIndex);
    void tabClicked(int index);

    QMap<QString, QWidget*> controls_;
    std::shared_ptr<stravon::DBRecordset> record_;
    // The row as read into record_: what a save watches.
    std::map<QString, corvalt::Value> shown_;
    QTabBar* tabDecl = nullptr;
    QStackedWidget* stack_ = nullptr;
    // The tabs an edit has gone over: the save writes each of them.
    std::set<int> editedTabs_;
    QWidget* panels_[3] = {nullptr, nullptr, nullptr};
    QLabel* lb_Caption = nullptr;
    QLabel* lb_TipDecl = nullptr;
    QCheckBox* ck_ForFocus = nullptr;
    int mode_ = 0;
};

}  // namespace corvalt::declarations
