// " Foi boala 24 luni anterioare": the certificates of the certificate window's
// employee in the 25 months ending with the working month (archived and current
// together, by first day, opened on the latest), and " Preluare": the groups of
// values of the chosen certificate copied into the certificate being edited.
#pragma once

#include <QPointer>
#include <QString>

#include <cstdint>
#include <memory>

#include "shell/wfForm.h"

class QLabel;
class QCheckBox;

namespace stravon {
class DBRecordset;
}
namespace lattora {
class DBGrid;
}
namespace fernholt {
class DBCheckBox;
}

namespace corvalt::time::timesick {

// The employee's certificates of the months p - 24 to p (p = year x 12 + month) of
// both tables, by first day; null after an error, which is logged.
std::shared_ptr<stravon::DBRecordset> GetRcsFBant(int32_t aMarca, int16_t aAnul, int16_t aLuna);

class frmC_RezFB : public wfForm {
    Q_OBJECT
public:
    explicit frmC_RezFB(QWidget* parent = nullptr);
    ~frmC_RezFB() override;

    // aContext 1 while the certificate window adds or modifies a certificate. False,
    // with the window not to be shown, when the list is empty (after its box) or
    // cannot be read.
    bool Init(QWidget* aFrmParent, int16_t aAnul, int16_t aLuna, int16_t aContext);
    void SelCePrelFB();

    const std::shared_ptr<stravon::DBRecordset>& rcsFBant() const { return rcsFBant_; }
    QWidget* Opener() const { return opener_; }
    // The certificate window's control that had the focus when the list opened.
    QWidget* OpenerFocus() const { return openerFocus_; }
    lattora::DBGrid* Grid() const { return DBgr_RezFB; }

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormLoad();

    QPointer<QWidget> opener_;
    QPointer<QWidget> openerFocus_;
    int16_t anul_ = 0, luna_ = 0, context_ = 0;
    std::shared_ptr<stravon::DBRecordset> rcsFBant_;
    lattora::DBGrid* DBgr_RezFB = nullptr;
    QLabel* lb_info = nullptr;
    QLabel* lb_LunAn = nullptr;
    QCheckBox* ck_ForFocus = nullptr;
};

class frmC_SelCePrelFB : public wfForm {
    Q_OBJECT
public:
    explicit frmC_SelCePrelFB(QWidget* parent = nullptr);
    ~frmC_SelCePrelFB() override;

    bool Init(frmC_RezFB* aFrmParent);
    // Copies the ticked groups; true when done and both windows are to close.
    bool PrelValFB();

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<frmC_RezFB> list_;
    fernholt::DBCheckBox* ck_SumSiZilClc = nullptr;
    fernholt::DBCheckBox* ck_IntroMan = nullptr;
    fernholt::DBCheckBox* ck_SeNrCaIni = nullptr;
    fernholt::DBCheckBox* ck_AccSumaZClc = nullptr;
    fernholt::DBCheckBox* ck_CodDiagn = nullptr;
    QLabel* lb_LunAn = nullptr;
};

}  // namespace corvalt::time::timesick
