// The employer initialisation window "Initializare unitate": the identification
// row of the current unit (fiscal identity, trade register, name, address, bank
// accounts, report headers and signatures). Without a unit row it creates the
// unit with its first working month; in an archived month it only shows. Its
// panel "Configurari speciale" (Ctrl+F6) changes the unit's daily-timesheet
// mode from a given day.
#pragma once

#include <array>
#include <utility>
#include <vector>

#include "setup/UnitData.h"
#include "shell/wfForm.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
namespace fernholt {
class DBCheckBox;
class DBComboBox;
class DBTextBox;
}  // namespace fernholt

namespace zenthor {
class TextDate;
}

namespace corvalt::setup {

class frmC_InitUnit : public wfForm {
    Q_OBJECT
public:
    // 0 archive (view only), 1 new unit, 2 edit of the current unit.
    enum Mode { ModeArchive = 0, ModeNew = 1, ModeEdit = 2 };

    explicit frmC_InitUnit(QWidget* parent = nullptr);

    Mode mode() const { return mode_; }
    // The save of F9: checks, asks (new unit), writes in one transaction and closes.
    bool ValidUnit();
    // The special configuration (Ctrl+F6): the panel over the data frames.
    void CfgSpec();
    // F9 of the panel: stores a changed timesheet mode in one transaction.
    bool SpConfirm();
    // Start of the timesheet-mode row in force for the working month ("yyyy-mm-dd"),
    // or an empty text after a reported failure.
    QString GetCuPontZiDin();
    bool specialOpen() const;

protected:
    void OnAction(wfAction* action) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    fernholt::DBTextBox* box(const QString& name, int maxLength, bool digits, bool upper, bool quotes = false);
    void mainSet();
    void specialSet();
    void closeCfgSpec();
    void FormInit();
    // A register number typed or pasted whole into its first box: each part into its
    // own box, the caret after the last.
    void spreadRegister();
    // The account boxes and the names their questions give them.
    std::vector<std::pair<fernholt::DBTextBox*, const char*>> accountBoxes() const;
    // The question of each account box whose text is not an IBAN with right check
    // digits; false when one was answered other than Yes.
    bool accountQuestions();
    // The fiscal code's control digit asked about; false when the clerk goes back to it.
    bool fiscalCodeQuestion();
    QString shownCode_;  // the fiscal code as the unit's row gave it
    UnitInput input() const;

    Mode mode_;
    fernholt::DBTextBox* DBtx_CodNod;
    std::array<fernholt::DBTextBox*, 2> DBtx_Start;
    std::array<QLabel*, 2> lb_Start;
    fernholt::DBTextBox* DBtx_CF;
    std::array<fernholt::DBTextBox*, 3> DBtx_RC;
    fernholt::DBTextBox* DBtx_Den;
    fernholt::DBCheckBox* DBck_AtorPersFiz;
    std::array<fernholt::DBTextBox*, 12> DBtx_Adr;
    fernholt::DBTextBox* DBtx_AdrCP;
    std::array<fernholt::DBTextBox*, 3> DBtx_Banca;
    fernholt::DBTextBox* DBtx_CapSoc;
    fernholt::DBTextBox *DBtx_BancaOP, *DBtx_FilialaOP, *DBtx_ContOP, *DBtx_CodBancaOP;
    fernholt::DBTextBox *DBtx_ContING, *DBtx_ContBCR, *DBtx_ContRaiff, *DBtx_ContPatria;
    std::array<fernholt::DBTextBox*, 4> DBtx_Antet;
    std::array<fernholt::DBTextBox*, 5> DBtx_Cal;
    std::array<fernholt::DBTextBox*, 5> DBtx_Semn;
    std::array<QGroupBox*, 6> frames_;
    QGroupBox* fr_CfgSpec;
    QCheckBox* ck_CuActi;
    QCheckBox* ck_CuSSec;
    fernholt::DBComboBox* DBcb_CuPontZi;
    zenthor::TextDate* TxDt_CuPontZiDin;
    bool rowRead_ = false;
    bool fillingSpec_ = false;
};

}  // namespace corvalt::setup
