// " Declaratia CAS somaj tehnic - Angajator": the month's employer row of the
// technical-unemployment declaration, shown modally over its insured window by that
// window's employer key.
// Opening recomputes the average number of insured and the income totals from the
// month's insured rows and copies the employer's identification into them. The row is
// shown on three tabs, read-only but for the number of sheets of annex 1.1, the trade
// register as the unit holds it; the lists
// and the export open for the technical-unemployment kind.
#pragma once

#include <QMap>
#include <QString>

#include <memory>

#include "shell/wfForm.h"

class QTabBar;
class QLabel;
class QStackedWidget;

namespace stravon {
class DBRecordset;
}

namespace corvalt::declarations {

class frmC_DecCas2ST : public wfForm {
    Q_OBJECT
public:
    explicit frmC_DecCas2ST(QWidget* parent = nullptr);
    ~frmC_DecCas2ST() override;

    // Always true.
    bool Init() override { return true; }
    // The loading: recomputations, the row read and shown; false after telling a failure.
    bool FormLoad();
    // "SELECT *" of the month's row.
    std::shared_ptr<stravon::DBRecordset> GetRcsCAS2ST();

    void ModCasST();
    // Stores the number of sheets; false (the edit goes on) when that fails.
    bool ValCasST();
    void RenCasST();
    void ShowFrmLsDecCAS();
    void ShowFrmExDecCAS();

    int mode() const { return mode_; }
    QTabBar* tabs() const { return tabDecl; }
    QWidget* control(const QString& name) const { return controls_.value(name); }
    QString text(const QString& name) const;
    void setText(const QString& name, const QString& t);

protected:
    void Actions_OnExecute(wfAction* action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void showRecord();
    void setActionSet(bool edit);
    void tabClicked(int index);

    QMap<QString, QWidget*> controls_;
    std::shared_ptr<stravon::DBRecordset> record_;
    QTabBar* tabDecl = nullptr;
    QStackedWidget* stack_ = nullptr;
    QWidget* panels_[3] = {nullptr, nullptr, nullptr};
    QLabel* lb_LunAn = nullptr;
    int mode_ = -1;
};

}  // namespace corvalt::declarations
