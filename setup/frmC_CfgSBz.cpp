/*
 * Shows 30 slots as grid rows of seven controls and moves their values between the controls, the
 * in-memory table GCf_SBz and the database. BuildRows fills cells_ once, and the later methods
 * reach the controls through cell(k, n). Edits live only in the controls until ValCfgSBz reads
 * them into a table, writes the UPDATE and the clearing statements through WriteSlots, and
 * replaces GCf_SBz once the write has succeeded. RenCfgSBz drops the edits by showing GCf_SBz
 * again, with the loaded flag down so that the Click rules stay quiet.
 */
#include "setup/frmC_CfgSBz.h"

#include <QLabel>

#include "controls/bound/DBCheckBox.h"
#include "setup/CfgControls.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"

namespace corvalt::setup {

using corvalt::Value;

}  // namespace corvalt::setup

namespace corvalt::setup {

namespace {

struct AttrDef {
    const char* array;
    const char* column;
    const char* header;
};

// Indexed by Attr, so the entries must keep the order of the enum: a new attribute goes into both
// at the same position.
const AttrDef kAttrs[frmC_CfgSBz::AttrCount] = {
    {"DBck_SBzActiv", "Activ_SBz", "Activ"},
    {"DBtx_DenScr", "DenScr_SBz", "Denumire in machete"},
    {"DBtx_DenRep", "DenRep_SBz", "Denumire in rapoarte"},
    {"DBck_Proc", "Pr_SBz", "in %"},
    {"DBck_RapAnt", "RapAnt_SBz", "Raportat la anterior"},
    {"DBck_InSpor", "InSpor_SBz", "In calcul sporuri"},
    {"DBcb_Tran", "Tran_SBz", "Din transe"},
};

}  // namespace

frmC_CfgSBz::frmC_CfgSBz(QWidget* parent)
    : frmCfgSlots(QStringLiteral("frmC_CfgSBz"), QStringLiteral("  Configurare salarii de baza"), 100,
                  parent) {
    // Until BuildRows has run, cells_ holds null pointers, and ShowRows and AccessRows go through
    // it; the rows therefore come before Load.
    BuildRows();
    Load(QString());
}

void frmC_CfgSBz::BuildRows() {
    for (int k = 0; k < AttrCount; ++k)
        addHeader(QStringLiteral("lb_Col%1").arg(k), QLatin1String(kAttrs[k].header), k + 1);
    for (int n = 0; n < CfgSlots::kSlots; ++n) {
        auto& row = cells_[size_t(n)];
        row[Activ] = addCheck(QLatin1String(kAttrs[Activ].array), n, Activ + 1);
        row[DenScr] = addText(QLatin1String(kAttrs[DenScr].array), n, DenScr + 1, 20);
        row[DenRep] = addText(QLatin1String(kAttrs[DenRep].array), n, DenRep + 1, 10);
        for (int k : {Proc, RapAnt, InSpor})
            row[size_t(k)] = addCheck(QLatin1String(kAttrs[k].array), n, k + 1);
        row[Tran] =
            addList(QLatin1String(kAttrs[Tran].array), n, Tran + 1, QStringLiteral("0-Nu;1-Da"), true);
        // Row 30 is "3&0", so that every row has a one-key access.
        addRowLabel(n, n < 29 ? QStringLiteral("&%1").arg(n + 1) : QStringLiteral("3&0"), row[Activ]);
        // Each connection captures its own n by value. Switching a slot off only disables its
        // other six controls; their values stay and are still saved.
        connect(static_cast<fernholt::DBCheckBox*>(row[Activ]), &fernholt::DBCheckBox::Click, this, [this, n] {
            if (!loaded()) return;
            const bool on = CfgSlots::Code(cell(Activ, n)) != 0;
            for (int k = DenScr; k < AttrCount; ++k) controls::SetEnabled(cell(k, n), on);
        });
    }
}

void frmC_CfgSBz::ShowCfgSBz() {
    for (int n = 0; n < CfgSlots::kSlots; ++n)
        for (int k = 0; k < AttrCount; ++k) CfgSlots::SetCell(cell(k, n), CfgSlots::Cell(GCf_SBz, k, n));
}

ValueMatrix frmC_CfgSBz::GetCfgSBz() const {
    ValueMatrix table(AttrCount, CfgSlots::kSlots);
    for (int n = 0; n < CfgSlots::kSlots; ++n)
        for (int k = 0; k < AttrCount; ++k) table(k, n) = CfgSlots::GetCell(cell(k, n));
    return table;
}

// Activ follows the edit mode alone, so that an inactive slot can be switched on; the other six
// also need their slot to be active.
void frmC_CfgSBz::AccDCfgSBz(bool editing) {
    for (int n = 0; n < CfgSlots::kSlots; ++n) {
        const bool a = editing && CfgSlots::Code(cell(Activ, n)) != 0;
        controls::SetEnabled(cell(Activ, n), editing);
        for (int k = DenScr; k < AttrCount; ++k) controls::SetEnabled(cell(k, n), a);
    }
}

QString frmC_CfgSBz::UpdCfgSBz() const {
    QStringList sets;
    for (int n = 0; n < CfgSlots::kSlots; ++n)
        for (int k = 0; k < AttrCount; ++k) {
            // The slot number is appended from 0: row 1 gives "Activ_SBz0", row 30 gives
            // "Activ_SBz29".
            const QString column = QLatin1String(kAttrs[k].column) + QString::number(n);
            const Value v = CfgSlots::GetCell(cell(k, n));
            if (k == DenScr || k == DenRep)
                sets << column + QStringLiteral("='") + DBUtils::QuoteSql(v.toText()) + QLatin1Char('\'');
            else
                sets << column + QLatin1Char('=') + QString::number(qint64(CfgSlots::Num(v)));
        }
    const QString sql = QStringLiteral("UPDATE ") + DBUtils::MonthTable(QStringLiteral("CfgSBzSp")) +
                        QStringLiteral(" SET ") + sets.join(QStringLiteral(", ")) + DBUtils::MonthWhere();
    Host().logDebug(QStringLiteral("UpdCfgSBz=") + sql, QStringLiteral("frmC_CfgSBz::UpdCfgSBz"));
    return sql;
}

// Decides from the table passed in, not from GCf_SBz. An inactive slot loses percentages and
// amounts, an active one without Proc only its percentages, and an active one with Proc gives no
// statement.
QStringList frmC_CfgSBz::ClearStatements(const ValueMatrix& table, const QSet<QString>& columns) const {
    QStringList statements;
    for (int n = 0; n < CfgSlots::kSlots; ++n) {
        QString sql;
        if (!CfgSlots::IsOn(table(Activ, n)))
            sql = ClearExtension(columns, {"Pr_SalBz", "SalBz"}, n);
        else if (!CfgSlots::IsOn(table(Proc, n)))
            sql = ClearExtension(columns, {"Pr_SalBz"}, n);
        if (!sql.isEmpty()) statements << sql;
    }
    return statements;
}

void frmC_CfgSBz::ModCfgSBz() {
    setColorMode(EditColor);
    RefreshColors();
    AccDCfgSBz(true);
    setEditing(true);
    // The cell can take the focus because AccDCfgSBz(true) has enabled it, and it takes it before
    // ForFocus is disabled, so Qt doesn't have to pick another widget.
    cell(Activ, 0)->setFocus();
    ForFocus()->setEnabled(false);
    EditSet();
}

void frmC_CfgSBz::RenCfgSBz() {
    setLoaded(false);
    ShowCfgSBz();
    setLoaded(true);
    setColorMode(ViewColor);
    RefreshColors();
    ForFocus()->setEnabled(true);
    ForFocus()->setFocus();
    AccDCfgSBz(false);
    setEditing(false);
    ViewSet();
}

bool frmC_CfgSBz::ValCfgSBz() {
    const ValueMatrix edited = GetCfgSBz();
    QStringList statements{UpdCfgSBz()};
    statements += ClearStatements(edited, ExtensionColumns());
    QString error;
    if (!WriteSlots(statements, &error)) {
        // A failure without a text ends quietly. On either failure the window stays in edit mode
        // with the typed values.
        if (error.isEmpty()) return false;
        Host().logError(QStringLiteral("Eroare neasteptata ValCfgSBz::frm_SBz"), error);
        Host().messageBox(QStringLiteral("Eroare neasteptata validare CfgSBz...\r\r") + error, kTitle, 16);
        return false;
    }
    GCf_SBz = edited;
    try {
        // By now the rows are written and GCf_SBz holds them, so a failed reload is only logged
        // and the save still counts as done.
        CfgSlots::ReloadSlotTables();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare neasteptata ValCfgSBz::frm_SBz"), e.numberAndDescription());
    }
    ForFocus()->setEnabled(true);
    ForFocus()->setFocus();
    AccDCfgSBz(false);
    setEditing(false);
    ViewSet();
    setColorMode(ViewColor);
    RefreshColors();
    return true;
}

}  // namespace corvalt::setup
