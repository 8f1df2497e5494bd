// The production list control: the panel of the production lists (ListPanel.h);
// Init keeps the month, its rates and switches, SelLsPart builds the chosen list.
#pragma once

#include "plugins/lists/production/ListPanel.h"

namespace corvalt::plugins::quillar929 {

// The month services: each returns the switch of the month, or -1 (True) when the
// month has no row; a failure is logged and shown, and gives -1 too. GetRON and
// GetMkTEch read the current month's tables, GetCuSalVal follows the archive flag.
namespace modDecl {
int16_t GetRON();
int16_t GetMkTEch();
int16_t GetCuSalVal();
}  // namespace modDecl

class ListPart : public ListPanel {
    Q_OBJECT
public:
    explicit ListPart(QWidget* parent);
    ~ListPart() override;

    bool Init(corvalt::host::IWrkSpace*& pWrkSpace, corvalt::host::ZorvexWorkSpace*& pAxZorvexWorkSpace,
              corvalt::Value& aCCod_Unit, bool& aInArh, int16_t& aGCf_A_s, int16_t& aGCf_L_s,
              corvalt::host::IHostVars*& pHostVar) override;

    // The help key's question box, titled "Fluturas"; the answer is not read.
    void FlutF1();
    void SelLsPart() override;

    // The realisation lists.
    void LsRealDetZilMod();
    void LsRealDetModFz();
    void LsRealTotModFz();
    void LsRealCentModFz();
};

}  // namespace corvalt::plugins::quillar929
