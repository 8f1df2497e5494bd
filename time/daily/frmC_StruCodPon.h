// " Coduri pontaj": the unit's time codes of the month (p[Arh]CodPontZi) in daily
// mode 1, one code at a time. The clerk types a code to look it up, adds one of the
// permitted codes, changes its name and switches, deletes a code no day cell of the
// working month holds, or picks one in the summary. The first opening of a working
// month without codes writes the 34 default codes.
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
}

namespace corvalt::time::timedaily {

// One default code: code, name and the five switches.
struct DefaultTimeCode {
    const char* cod;
    const char* den;
    int activ, inList, progZ, sePlat, cuBon;
};
// The 34 default codes, in the order they are written.
const DefaultTimeCode* DefaultTimeCodes(int& count);

class frmC_StruCodPon : public wfForm, public codes::TimeCodeOpener {
    Q_OBJECT
public:
    // ModEdit: choosing, a code shown, adding, changing, deleting.
    enum State : int32_t { Waiting = -1, Shown = 0, Adding = 1, Modifying = 2, Deleting = 3 };

    explicit frmC_StruCodPon(QWidget* parent = nullptr);
    ~frmC_StruCodPon() override;

    // The default codes of an empty working month in mode 1 (never in an archived
    // month), the action sets and the controls; false after logging on failure.
    bool Init() override;
    // Writes the 34 default codes into the working month; raises after the error box.
    void FillCodPon();

    // The look-up of the code in DBtx_Cod (also after the summary's choice).
    void GetSelItem() override;

    void AddStru();
    void ModStru();
    bool ValidStru();
    void RenuntStru();
    void DelStru();
    void RezStru();

    // The standard meaning of a code (compared exactly, "1 " with its blank), or
    // "... explicatie negasita ...".
    static QString GetSemnifCodPon(const QString& aCod);
    // The permitted codes of daily mode 1, each in braces, in four lines.
    static QString GetCodPonPermise();
    // Turns aCod into "{<trimmed code padded to two>}" and answers whether it is
    // permitted (without regard to case). (Also called CodPermis.)
    static bool IsCodPonPermis(QString& aCod);
    // True when a day cell of the working month holds the code (31 selects joined
    // by UNION); raises after logging.
    bool ExistCodPonInPontZi(const QString& aCod);

    // The row of the month and the code in DBtx_Cod; raises.
    std::shared_ptr<stravon::DBRecordset> GetRcsCod();

    State ModEdit() const { return stare_; }
    const std::shared_ptr<stravon::DBRecordset>& rcsCod() const { return rcsCod_; }

protected:
    // The add, change and delete right on the time codes (mask 4 on idCodPont).
    virtual bool canWrite() const;
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void PrepStruCodPon();
    void browseSet();
    void editSet();
    void EnableFields(bool aEnabled);
    void ShowActions();
    void SetModeColors();
    void PutCodInRcs();
    void ShowCod(int flag);
    void codeChanged();
    void codeLeft();
    void setCode(const QString& code);
    static QString padded(const QString& code);

    State stare_ = Waiting;
    std::shared_ptr<stravon::DBRecordset> rcsCod_;
    bool built_ = false;
    bool settingCode_ = false;

    fernholt::DBTextBox* DBtx_Cod = nullptr;
    fernholt::DBTextBox* DBtx_Den = nullptr;
    fernholt::DBTextBox* DBtx_Semnif = nullptr;
    QCheckBox* ck_Flag[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
    QLabel* lb_LunAn = nullptr;
    QCheckBox* ck_ForFocus = nullptr;
    QWidget* codeEditor_ = nullptr;
};

}  // namespace corvalt::time::timedaily
