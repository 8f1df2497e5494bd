// " Coduri pontaj ext.": the unit's external time codes of the client edition 252
// (p_ExportAS400CoduriPrezAbs, the same rows in every month), one code at a time.
// The clerk types a code to look it up, adds one of the 46 permitted codes,
// changes its meanings, alternative code, kind and country number, deletes a code
// no day cell of the month in view holds, or picks one in the summary. The first
// opening for a unit (outside an archived month) writes the 46 default codes.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

#include "codes/frmC_RezCodPon.h"
#include "shell/wfForm.h"

class QCheckBox;
class QLabel;

namespace stravon {
class DBRecordset;
}
namespace fernholt {
class DBTextBox;
class DBComboBox;
}  // namespace fernholt

namespace corvalt::time::time252 {

// One default external code: program code, external code, meanings, kind.
struct DefaultCode {
    const char* cod;
    const char* codAlt;
    const char* ro;
    const char* it;
    int tip;
};
// The 46 default rows, in the order they are written.
const DefaultCode* DefaultCodes(int& count);

class frmC_StruCodPonBrevik : public wfForm, public codes::TimeCodeOpener {
    Q_OBJECT
public:
    // StareStru: waiting for a code, a code shown, adding, changing, deleting.
    enum State : int16_t { Waiting = -1, Shown = 0, Adding = 1, Modifying = 2, Deleting = 3 };

    explicit frmC_StruCodPonBrevik(QWidget* parent = nullptr);
    ~frmC_StruCodPonBrevik() override;

    // The default codes when the unit has none (never in an archived month), the
    // action sets and the controls; false after logging when something failed.
    bool Init() override;
    // Writes the 46 default rows; raises after the error box.
    void FillCodPonBrevik();

    // The look-up of the code in DBtx_Cod (also after the summary's choice).
    void GetSelItem() override;

    // The routines of the actions.
    void AddStru();
    void ModStru();
    bool SaveStru();
    void RenStru();
    void DelStru();
    void RezStru();

    // The default meaning of a code: "<external code> | <Romanian> | <kind>", or
    // "?? | -nedefinit | ?" for a code outside the default set.
    static QString GetSemnifCod(const QString& aCod);
    // The permitted codes, each in braces, in four lines ended by carriage returns.
    static QString GetLstCodPon();
    // Turns aCod into "{<code padded to two>}" and answers whether it is permitted
    // (without regard to case).
    static bool ExistCodPonInLst(QString& aCod);
    // True when a day cell of the month in view (current table, then archive) holds it.
    bool ExistCodPonInPontZi(const QString& aCod);

    // The row of the unit and the (padded) code in DBtx_Cod; raises.
    std::shared_ptr<stravon::DBRecordset> GetRcsCod();

    State StareStru() const { return stare_; }
    const std::shared_ptr<stravon::DBRecordset>& rcsCod() const { return rcsCod_; }

protected:
    // The modify right on the window's action (mask 4).
    virtual bool canWrite() const;
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void PrepControls();
    void browseSet();
    void editSet();
    void AccCtrlStru(bool aEnabled);
    void AccActStru();
    void SetCuloriMod();
    void PutValuesInRcs();
    void showRow();
    void clearValues();
    void codeChanged();
    void codeLeft();
    static QString padded(const QString& code);

    State stare_ = Waiting;
    std::shared_ptr<stravon::DBRecordset> rcsCod_;
    bool built_ = false;
    bool settingCode_ = false;

    fernholt::DBTextBox* DBtx_Cod = nullptr;
    fernholt::DBTextBox* DBtx_Den = nullptr;
    fernholt::DBTextBox* DBtx_Semnif = nullptr;
    fernholt::DBTextBox* DBtx_CodAlt = nullptr;
    fernholt::DBTextBox* DBtx_DenAlt = nullptr;
    fernholt::DBComboBox* DBcb_TipPont = nullptr;
    fernholt::DBTextBox* DBtx_CodTara = nullptr;
    QLabel* lb_LunAn = nullptr;
    QCheckBox* ck_ForFocus = nullptr;
    QWidget* codeEditor_ = nullptr;
};

}  // namespace corvalt::time::time252
