// The base-salary components window "Configurare salarii de baza": the 30
// component slots of the working month over the in-memory table GCf_SBz (7
// attributes by 30 slots). "Validez" writes the month's slot row from the rows
// and clears, for every employee of the month, the percentages and amounts of the
// components that no longer apply.
#pragma once

#include <array>

#include "setup/CfgSlots.h"

namespace corvalt::setup {

class frmC_CfgSBz : public frmCfgSlots {
    Q_OBJECT
public:
    enum Attr { Activ = 0, DenScr, DenRep, Proc, RapAnt, InSpor, Tran, AttrCount };

    explicit frmC_CfgSBz(QWidget* parent = nullptr);

    QWidget* cell(int k, int n) const { return cells_[size_t(n)][size_t(k)]; }

    // The UPDATE of the month's slot row, built from the rows.
    QString UpdCfgSBz() const;
    // The controls to a table of 7 attributes by 30 slots.
    ValueMatrix GetCfgSBz() const;
    // The clearing statements of the employees' values after a save of `table`,
    // limited to the columns the extension table has.
    QStringList ClearStatements(const ValueMatrix& table, const QSet<QString>& columns) const;

protected:
    void ShowRows() override { ShowCfgSBz(); }
    void AccessRows(bool editing) override { AccDCfgSBz(editing); }
    void OnModific() override { ModCfgSBz(); }
    void OnValidez() override { ValCfgSBz(); }
    void OnRenunt() override { RenCfgSBz(); }

private:
    void BuildRows();
    void ShowCfgSBz();
    void AccDCfgSBz(bool editing);
    void ModCfgSBz();
    void RenCfgSBz();
    bool ValCfgSBz();

    std::array<std::array<QWidget*, AttrCount>, CfgSlots::kSlots> cells_{};
};

}  // namespace corvalt::setup
