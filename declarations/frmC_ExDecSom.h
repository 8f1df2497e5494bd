// "Export declaratii SOMAJ": writes the month's unemployment declaration as CAP1.dbf
// (the insured persons) and CAP2.dbf (the employer), each in the period's format. The
// CAP1 export asks for the folder; CAP2 goes into the folder of the last CAP1 export of
// this opening.
#pragma once

#include <QString>

#include "platform/host/IWrkSpace.h"
#include "shell/wfForm.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace corvalt::declarations {

class frmC_ExDecSom : public wfForm, public corvalt::host::IHostVars {
    Q_OBJECT
public:
    explicit frmC_ExDecSom(QWidget* parent = nullptr);
    ~frmC_ExDecSom() override;

    // Keeps the declaration action code and loads the window; false, after the
    // message, when it failed.
    bool Init(int aTipDecl);

    // The export of the ticked annexes, CAP1 then CAP2, each reported.
    void ExportFiles();
    // 0 written, 1 given up by the user, 2 failed (the writer's or the export's box shown).
    int Exp_A1();
    int Exp_A2();

    QCheckBox* box(int i) const { return DBck_Fis[i]; }
    const QString& exportFolder() const { return folder_; }
    QString periodLabel() const;
    bool loaded() const { return loaded_; }

    // IHostVars: the base-salary and bonus tables, the month's norm days and the two
    // exchange rates; nothing else.
    void Remove(const QString&) override {}
    void Reset() override {}
    corvalt::Value GetValue(const QString& VarName) override;
    void SetValue(const QString&, const corvalt::Value&) override {}
    corvalt::Value GetHostVars() override { return corvalt::Value(); }
    bool ExistHostVar(const QString&) override { return false; }

protected:
    void Actions_OnExecute(wfAction* action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool QueryUnload() override;

private:
    void buildControls();
    void FormLoad();

    int action_ = 0;
    QString folder_;
    // The path of the file the last Exp_A1 / Exp_A2 wrote.
    QString written_;
    bool loaded_ = false;
    QGroupBox* fr_Sele = nullptr;
    QLabel* lb_LunAn = nullptr;
    QCheckBox* DBck_Fis[2] = {nullptr, nullptr};
    QPushButton* bt_Export = nullptr;
};

}  // namespace corvalt::declarations
