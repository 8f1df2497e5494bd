// "Declaratie ITM": the month's labour-inspectorate declaration of the unit, on two
// tabs ("Date principale" with the identification and the commission, "Lichidator"
// with the bankruptcy and the liquidator), browsed or edited one tab at a time. The
// take-over fills the head count, the fund and the commission from the pay data
// (DecITMTakeOver); the save checks the tab shown (DecITMChecks) and writes it
// (DecITMSave); the export writes the authority's text file and the list action
// opens the printed form (DecITMExport). The controls are laid out from one table
// (DecITMControls); the load shows the month's record in memory in them
// (DecITMLoad), to which they are not bound. The window keeps the modes, the tabs,
// the colours and the keys.
#pragma once

#include <QMap>
#include <QString>

#include <memory>

#include "shell/wfForm.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTabBar;
class QWidget;

namespace stravon {
class DBRecordset;
}

namespace corvalt::declarations {

class DecITMFields;

class frmC_DecITM : public wfForm {
    Q_OBJECT
public:
    explicit frmC_DecITM(QWidget* parent = nullptr);
    ~frmC_DecITM() override;

    bool Init() override;
    void FormLoad();
    void FormInit();

    // The operations of the actions.
    void PrelITM();
    void ValDeclITM();
    bool ValITM();
    bool UpdDeclITM();
    bool UpdLichITM();
    void Exp_DecITM();
    void Lst_DecITM();

    int mode() const { return mode_; }
    const std::shared_ptr<stravon::DBRecordset>& record() const { return record_; }
    // The control of that object name (every field, label and panel of the table).
    QWidget* control(const QString& name) const { return controls_.value(name); }
    QTabBar* tabs() const { return tabDecl; }

protected:
    void Actions_OnExecute(wfAction* action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void setActionSet(bool edit);
    // The boxes and the record by name, for the load, the checks, the save and the take-over.
    DecITMFields fields() const;
    void showRecord();
    void setEditMode(bool edit);
    void lockFields();
    void applyColours();
    void falimClicked();
    void prefixChanged();
    void tabClicked(int index);
    void leaveEdit();
    QString text(const QString& box) const;
    void setText(const QString& box, const QString& t);

    QMap<QString, QWidget*> controls_;
    std::shared_ptr<stravon::DBRecordset> record_;
    QTabBar* tabDecl = nullptr;
    QWidget* pct_Unit = nullptr;
    QWidget* pct_Decl = nullptr;
    QWidget* pct_Lich = nullptr;
    QCheckBox* ck_ForFocus = nullptr;
    QPushButton* Bt_Liste = nullptr;
    QPushButton* Bt_Export = nullptr;
    QLabel* lb_LunAn = nullptr;
    int mode_ = 0;
    bool loaded_ = false;
    bool loading_ = true;
};

}  // namespace corvalt::declarations
