// The increments window "Configurare sporuri": the 30 increment slots of the
// working month, one row each, over the in-memory table GCf_Sp (22 attributes by
// 30 slots). "Validez" writes the month's slot row and clears, for every employee
// of the month, the monthly values of the slots that no longer apply.
#pragma once

#include <array>

#include "setup/CfgControls.h"
#include "setup/CfgSlots.h"

namespace corvalt::setup {

class frmC_CfgSp : public frmCfgSlots {
    Q_OBJECT
public:
    // The attributes of a slot, in table and screen order.
    enum Attr {
        Activ = 0,
        Perm,
        DenScr,
        DenRep,
        PeOre,
        DenOre,
        Proc,
        Tran,
        SFL,
        SFZ,
        NeacN,
        NeacP,
        AcInt,
        InPon,
        AcTM,
        CAS,
        CASS,
        Impozit,
        CAM,
        Pastreaza,
        Deducere,
        PragOUG168,
        AttrCount
    };

    explicit frmC_CfgSp(QWidget* parent = nullptr);

    // The control of attribute k in row n (slot n).
    QWidget* cell(int k, int n) const { return cells_[size_t(n)][size_t(k)]; }

    // The controls to a table of 22 attributes by 30 slots.
    ValueMatrix GetCfgSp() const;
    // The clearing statements of the employees' monthly values after a save of
    // `table`, limited to the columns the extension table has.
    QStringList ClearStatements(const ValueMatrix& table, const QSet<QString>& columns) const;

protected:
    void ShowRows() override { ShowCfgSp(); }
    void AccessRows(bool editing) override { AccDCfgSpor(editing); }
    void OnModific() override { ModCfgSp(); }
    void OnValidez() override { ValCfgSp(); }
    void OnRenunt() override { RenCfgSp(); }

private:
    void BuildRows();
    void ShowCfgSp();
    void AccDCfgSpor(bool editing);
    void ModCfgSp();
    void RenCfgSp();
    bool ValCfgSp();
    void connectRules(int n);
    void onActiv(int n);
    void onProc(int n);
    void onSFL(int n);
    int code(int k, int n) const { return CfgSlots::Code(cell(k, n)); }
    void enable(int k, int n, bool on) { controls::SetEnabled(cell(k, n), on); }

    std::array<std::array<QWidget*, AttrCount>, CfgSlots::kSlots> cells_{};
};

}  // namespace corvalt::setup
