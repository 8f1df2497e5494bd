// "Export declaratii CAS": writes the month's pension declaration as A11.dbf (the
// insured persons) and A12.dbf (the employer), for the ordinary declaration or its
// technical-unemployment edition by the kind given to Init, and the same two files
// for the professional incomes. The A12 files of the ordinary and professional
// exports go into the folder of the last A11 export of this opening.
#pragma once

#include <QString>

#include "declarations/modDecCASExport.h"
#include "platform/host/IWrkSpace.h"
#include "shell/wfForm.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace corvalt::declarations {

class frmC_ExDecCAS : public wfForm, public corvalt::host::IHostVars {
    Q_OBJECT
public:
    explicit frmC_ExDecCAS(QWidget* parent = nullptr);
    ~frmC_ExDecCAS() override;

    // Keeps the kind (0 the ordinary declaration, any other the technical-unemployment
    // edition) and loads the window; false, after the message, when it failed.
    bool Init(int aTipCAS);

    // The export of the ticked files, in the order A11, A12, professional A11, A12.
    void Export();
    // 0 written, 1 cancelled by the user, 2 failed (the boxes already shown).
    int Exp_A11(modDecCAS::CasExport variant);
    int Exp_A12(modDecCAS::CasExport variant);

    QCheckBox* box(int i) const { return DBck_Fis[i]; }
    const QString& a11Folder() const { return a11Folder_; }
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
    void boxClicked(int i);
    // The folder of a chosen path: up to and including its last separator.
    static QString folderOf(const QString& path);

    int kind_ = 0;
    QString a11Folder_;
    // The path of the file the last Exp_A11 / Exp_A12 wrote.
    QString written_;
    bool loaded_ = false;
    QGroupBox* fr_Sele = nullptr;
    QGroupBox* fr_OUG58 = nullptr;
    QLabel* lb_LunAn = nullptr;
    QCheckBox* DBck_Fis[4] = {nullptr, nullptr, nullptr, nullptr};
    QPushButton* bt_Export = nullptr;
};

}  // namespace corvalt::declarations
