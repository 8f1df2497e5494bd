// The month calendar " Initializare luna": one row a day of the unit's month, each
// ticked as working or free (and, in edition 252, holiday or paid day off); the
// number of working days follows the ticks. Confirming hands that number to the
// month initialisation, after storing it in the month's parameters when the monthly
// parameters window opened it.
//
// Three openers: the month reset (initialisation mode), "ZileLuc" of the monthly
// parameters (working-days mode) and the month closing (initialisation mode, inside
// the closing's transaction: the window then begins and ends no transaction and does
// not initialise the month itself). Every statement runs on DBConn.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

#include "shell/wfForm.h"

class QLabel;
class QLineEdit;
class QCheckBox;

namespace stravon {
class DBRecordset;
}
namespace lattora {
class DBGrid;
}

namespace corvalt::month {

class frmC_InitLuna : public wfForm {
    Q_OBJECT
public:
    enum State { Viewing = 0, Editing = 2 };

    explicit frmC_InitLuna(QWidget* parent = nullptr);
    ~frmC_InitLuna() override;

    // Keeps the four values and reads the month's calendar, creating it when it is
    // missing; false (logged, shown) when it could not be read. Loads the window.
    bool Init(int16_t AnInit, int16_t LunaInit, bool InArhivare, bool CuInitLuna);

    // The calendar of the month into rcsCaLun, created first when the month has none.
    bool CheckCaLun(int16_t An, int16_t Ln);
    // One row a day of the month: weekdays working, Saturday free, Sunday free and a
    // holiday, the weekday's name in Obs. Outside the closing the rows are written in
    // one transaction of their own, so a failure leaves no partial calendar.
    static bool InitCaLun(int16_t An, int16_t Ln, bool InArhivare = false);

    // The working days as the grid shows them.
    int16_t NrZileLucr();

    State Stare() const { return stare_; }
    bool Confirmat() const { return confirmat_; }
    bool PtLunaUrm() const { return ptLunaUrm_; }
    // Shown by the closing: `*failed` set when a statement of the window failed (told to
    // the clerk, the window closed, which the closing outlives): the closing cannot go on.
    void TellFailureTo(bool* failed) { failedInClosing_ = failed; }
    lattora::DBGrid* grid() const { return DBgr_Zile; }
    QLineEdit* ziNorm() const { return DBtx_ZiNorm; }
    const std::shared_ptr<stravon::DBRecordset>& rcsCaLun() const { return rcsCaLun_; }

    // The action "ZileLuc" of the monthly parameters: the window over it, for its month.
    static void OpenFromMonthParameters(QWidget* owner);

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    bool QueryUnload() override;

private:
    void mainActions();
    void editActions();
    void setColours();
    void bind(int16_t An, int16_t Ln);
    // The remarks' column as wide as its longest text, the window as wide as its columns.
    void fitRemarks();
    void showCount();
    int16_t shownYear() const;
    int16_t shownMonth() const;

    void ModCalLun();
    void RenCalLun();
    bool ValCalLun();
    void ShowLunaUrm(int16_t An, int16_t Ln);
    void ShowLunaCrt();
    void ConfirmInitLuna();
    void act(wfAction* action);
    void failInClosing();

    int16_t anInit_ = 0;
    int16_t lunaInit_ = 0;
    bool inArhivare_ = false;
    bool cuInitLuna_ = false;
    bool ptLunaUrm_ = false;
    bool confirmat_ = false;
    bool closing_ = false;  // the confirmation asked for by the close itself
    bool* failedInClosing_ = nullptr;
    int32_t pressed_ = -1;      // the record of the day whose box the mouse pressed, -1 none
    int32_t pressedValue_ = 0;  // its tick then
    State stare_ = Viewing;
    std::shared_ptr<stravon::DBRecordset> rcsCaLun_;

    QLabel* lb_Info0 = nullptr;
    QLabel* lb_LunAn = nullptr;
    QLabel* lb_Info1 = nullptr;
    QLabel* lb_Unit = nullptr;
    QLabel* lb_Info2 = nullptr;
    QLineEdit* DBtx_ZiNorm = nullptr;
    QCheckBox* ck_ForFocus = nullptr;
    lattora::DBGrid* DBgr_Zile = nullptr;
};

}  // namespace corvalt::month

namespace corvalt::month::modResetLuna {
// The month reset of the action idInitLuna: two questions, then the calendar of the
// month in initialisation mode.
void ResetareLuna(int16_t& An, int16_t& Ln);
}  // namespace corvalt::month::modResetLuna
