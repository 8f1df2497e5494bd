// The take-over of computed bonuses (" Preluare premii"): the periodic-bonus list
// hands over its recordset (one row per employee and month, the rows of an
// employee consecutive) and its calculation parameters; the clerk chooses the bonus
// field of the month that receives each employee's bonus, computed from the summed
// base, and confirms. All the statements of a take-over run in one transaction.
#pragma once

#include <QString>

#include <memory>

#include "platform/value/Value.h"
#include "shell/wfForm.h"

class QLabel;

namespace stravon {
class DBRecordset;
}
namespace fernholt {
class DBComboBox;
}

namespace corvalt::paysums {

class frmC_PrelPrem : public wfForm {
    Q_OBJECT
public:
    explicit frmC_PrelPrem(QWidget* parent = nullptr);
    ~frmC_PrelPrem() override;

    // Keeps the recordset and copies the parameters; true.
    bool Init(const std::shared_ptr<stravon::DBRecordset>& aRcs, int16_t aTipClc, int16_t aNrLuni,
              const QString& aProcClc, const corvalt::Currency& aRot, const corvalt::Currency& aSumaFixa,
              const QString& aProcNet);
    bool Init() override { return rcs_ != nullptr; }

    // The take-over of the chosen field; true when the bonuses were written.
    bool PrelPremValid();

    // What Init received.
    const std::shared_ptr<stravon::DBRecordset>& Records() const { return rcs_; }
    int16_t TipClc() const { return tipClc_; }
    int16_t NrLuni() const { return nrLuni_; }
    const QString& ProcClc() const { return procClc_; }
    const corvalt::Currency& RoundingStep() const { return rot_; }
    const corvalt::Currency& SumaFixa() const { return sumaFixa_; }
    const QString& ProcNet() const { return procNet_; }

    fernholt::DBComboBox* DBcb_PrelInFld = nullptr;
    QLabel* lb_info = nullptr;
    QLabel* lb_LunAn = nullptr;

protected:
    void OnAction(wfAction* action) override;

private:
    void FormInit();
    // The calculation kind: the list window's sub-type when it is open, else the one handed over.
    int16_t kind() const;

    std::shared_ptr<stravon::DBRecordset> rcs_;
    int16_t tipClc_ = 0;
    int16_t nrLuni_ = 0;
    QString procClc_;
    corvalt::Currency rot_;
    corvalt::Currency sumaFixa_;
    QString procNet_;
};

}  // namespace corvalt::paysums
