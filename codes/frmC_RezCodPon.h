// The time-code pickers of the daily timekeeping: " Coduri pontaj" lists the
// unit's time codes of a month (pCodPontZi, pArhCodPontZi while an archived month
// is consulted), " Coduri pontaj ext." the unit's external presence and absence
// codes of the client edition (p_ExportAS400CoduriPrezAbs, the same in every
// month). The choice is written into the opener's code box DBtx_Cod and the
// opener's GetSelItem (a slot or Q_INVOKABLE method without arguments) is called.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

#include "shell/wfForm.h"

class QCheckBox;
class QLabel;

namespace stravon {
class DBRecordset;
}
namespace lattora {
class DBGrid;
}

namespace corvalt::codes {

// What a time-code picker's opener offers besides its code box DBtx_Cod (a line
// edit or a bound text box among its children): the look-up of the code written
// there. An opener without this interface is called by name (a slot or a
// Q_INVOKABLE GetSelItem()).
class TimeCodeOpener {
public:
    virtual ~TimeCodeOpener() = default;
    virtual void GetSelItem() = 0;
};

class frmC_RezCodPon : public wfForm {
    Q_OBJECT
public:
    explicit frmC_RezCodPon(QWidget* parent = nullptr);
    ~frmC_RezCodPon() override;

    // Builds the list before the window is shown: false (after the information box)
    // when it is empty, false (after the error box) when it cannot be read.
    bool Init(QWidget* aFrmParent, int16_t aAnul, int16_t aLuna);

    // The codes of the unit for the year and month; raises on failure.
    virtual std::shared_ptr<stravon::DBRecordset> GetRcsCodPon(int16_t aAnul, int16_t aLuna);

    // The choice: the current row's code into the opener; false (after the warning
    // box) when the opener cannot take it, and the window stays open.
    bool SelCodPon();

    const std::shared_ptr<stravon::DBRecordset>& recordset() const { return rs_; }

protected:
    frmC_RezCodPon(QWidget* parent, bool external);
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    void resizeEvent(QResizeEvent* event) override;
    // The focus box, when it first gets the focus, activates the window once.
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The column handed to the opener.
    virtual QString codeField() const { return QStringLiteral("CodPon"); }
    virtual void setGridColumns();
    virtual QString queryFailureText() const {
        return QStringLiteral("Eroare la obtinerea recordset-ului - Ofrm_RezCodPon::GetRcsCodPon");
    }

    std::shared_ptr<stravon::DBRecordset> rs_;

private:
    void buildWindow();
    void fitToGrid();

    bool external_ = false;
    QWidget* opener_ = nullptr;
    lattora::DBGrid* DBgr_CodPont = nullptr;
    QLabel* lb_LunAn = nullptr;
    QCheckBox* ck_ForFocus = nullptr;
};


}  // namespace corvalt::codes
