// "Export declaratii AsS": the month's health-insurance and sick-leave declarations
// written as DBF files for one health fund or for all (255). The clerk ticks the
// files; the export writes each ticked one in a fixed order under a name made of the
// annex, the month and the employer's identifier, into the folder chosen once in the
// save dialog of annex a and kept while the window is open, and confirms each.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

#include "platform/host/IWrkSpace.h"
#include "shell/wfForm.h"

class QGroupBox;
class QLabel;
class QPushButton;

namespace fernholt {
class DBCheckBox;
}

namespace corvalt::declarations {

class frmC_ExDeclAsS : public wfForm, public corvalt::host::IHostVars {
    Q_OBJECT
public:
    explicit frmC_ExDeclAsS(QWidget* parent = nullptr);
    ~frmC_ExDeclAsS() override;

    // The fund code (255: every fund); true.
    bool Init(int16_t aCod_CAsS);
    bool Form_Load();

    // The export of every ticked file, in order; a failed one leaves the next to run.
    // Whether every insured person of the export has a defined health fund, or the clerk
    // exports all the same; false stops the export.
    bool FundsDefined(int16_t aCod_CAsS);
    // Whether the month's employer row (annex CM1) names a health fund the authority
    // knows; otherwise the clerk is told what to complete and where, and nothing is
    // exported. No row yet: true (the file's own failure then tells it).
    bool EmployerFundDefined();
    void Exp_Anexe(int16_t aCod_CAsS);
    // Each: 0 written, 1 the save dialog was cancelled, 2 the writer refused the file
    // (or a failure after the name was made), 3 a failure before the employer's
    // identity was read.
    int16_t Exp_A3a(int16_t aCod_CAsS);
    int16_t Exp_A3b(int16_t aCod_CAsS);
    int16_t Exp_A3c(int16_t aCod_CAsS);
    int16_t Exp_CMA1(int16_t aCod_CAsS);
    int16_t Exp_CMA2(int16_t aCod_CAsS);
    int16_t Exp_CM(int16_t aCod_CAsS);
    int16_t Exp_CMStag(int16_t aCod_CAsS);

    // "3" for 2006-01 to 2007-09, "1" from 2007-10, empty before.
    static QString GetCodVersiune();
    // The file name of a prefix ("1A_", "A1_", ...) for the month and the employer's
    // identifier (CNPA when not 0, else CF).
    static QString FileName(const QString& prefix, int64_t cf, int64_t cnpa);

    fernholt::DBCheckBox* box(int i) const { return DBck_Fis[i]; }
    const QString& exportFolder() const { return exportFolder_; }
    int16_t fund() const { return fund_; }

    // The save dialog of annex a: (title, folder, proposed name) -> the chosen path,
    // empty when cancelled. Tests put their own; an empty function puts the dialog back.
    using SaveChooser = std::function<QString(const QString& title, const QString& folder, const QString& proposed)>;
    static void SetSaveChooser(SaveChooser chooser);

    // IHostVars.
    void Remove(const QString&) override {}
    void Reset() override {}
    corvalt::Value GetValue(const QString& VarName) override;  // AsSHostVar
    void SetValue(const QString&, const corvalt::Value&) override {}
    corvalt::Value GetHostVars() override { return corvalt::Value(); }
    bool ExistHostVar(const QString&) override { return false; }

protected:
    void Actions_OnExecute(wfAction* action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Identity;
    int16_t exportOne(int box, int16_t fund, bool dialog);
    void boxClicked(int i);

    int16_t fund_ = 255;
    QString exportFolder_;
    QGroupBox* fr_Sele = nullptr;
    fernholt::DBCheckBox* DBck_Fis[9] = {};
    QLabel* lb_fis[8] = {};
    QLabel* lb_LunAn = nullptr;
    QPushButton* bt_Export = nullptr;
};

// Opens the export window modally for the fund (255: every fund), owned by `owner`:
// what the employer annex window calls.
void OpenExDeclAsS(int16_t aCod_CAsS, QWidget* owner);

}  // namespace corvalt::declarations
