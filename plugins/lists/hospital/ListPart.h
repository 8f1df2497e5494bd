// The hospital's list control: the options panel of the list core with the
// hospital's ten lists; Init keeps the month, the services and the month's
// configuration, SelLsPart builds the chosen list.
#pragma once

#include "plugins/lists/core/ListPartBase.h"
#include "plugins/lists/hospital/ListSource.h"

namespace corvalt::plugins::quillar821 {

// The ten list names, as ls_TipLista holds them and SelLsPart compares them.
QStringList ListNames();

class ListPart : public corvalt::plugins::listcore::ListPartBase {
    Q_OBJECT
public:
    explicit ListPart(QWidget* parent);
    ~ListPart() override;

    bool Init(corvalt::host::IWrkSpace*& pWrkSpace, corvalt::host::ZorvexWorkSpace*& pAxZorvexWorkSpace,
              corvalt::Value& aCCod_Unit, bool& aInArh, int16_t& aGCf_A_s, int16_t& aGCf_L_s,
              corvalt::host::IHostVars*& pHostVar) override;
    void SelLsPart() override;
    const corvalt::plugins::listcore::ListEdition& Edition() const override;
    void AfterActivityStatement(corvalt::print::TabulorGrid* grid) override;

    // The staff establishment statements on two, three and four rows per employee;
    // the argument is not read.
    void LsStatFunctii2rd(int16_t flag);
    void LsStatFunctii3rd(int16_t flag);
    void LsStatFunctii4rd(int16_t flag);
    // The pay statement by activity, then the CAS summary when no filter is ticked;
    // the argument is not read.
    void LsStPlActi(int16_t flag);
};

}  // namespace corvalt::plugins::quillar821
