/*
 * Shows 30 slots of 22 attributes as grid rows, keeps the attributes of each row consistent while
 * they are edited, and saves them. kAttrs drives the building of the controls; connectRules then
 * ties each row to onActiv, onProc and onSFL, which enable, disable or set the dependent controls.
 * These rules run only while loaded() is true, so RenCfgSp can refill the rows without setting
 * them off. ValCfgSp reads the controls into a table, has ModSQLs build the UPDATE from it, adds
 * the clearing statements and changes GCf_Sp for good only after WriteSlots succeeds.
 */
#include "setup/frmC_CfgSp.h"

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "setup/CfgControls.h"
#include <QGridLayout>
#include <QLabel>

#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "staff/modUpdCfg.h"

namespace corvalt::setup {

namespace ModSQLs = staff::ModSQLs;

using corvalt::Value;

}  // namespace corvalt::setup

namespace corvalt::setup {

namespace {

enum Kind { Check, Text, List };

struct AttrDef {
    const char* array;
    Kind kind;
    int maxLength;
    const char* header;
};

// Indexed by Attr, so the order must match the enum. The kind decides which control BuildRows
// creates, and maxLength is read for Text entries only.
const AttrDef kAttrs[frmC_CfgSp::AttrCount] = {
    {"DBck_SpActiv", Check, 0, "Activ"},
    {"DBck_SpPer", Check, 0, " Per- manent"},
    {"DBtx_DenScr", Text, 20, "Denumire in machete"},
    {"DBtx_DenRep", Text, 10, "Denumire in rapoarte"},
    {"DBck_SpOreC", List, 0, "Pe ore"},
    {"DBtx_DenOre", Text, 20, "Denumire pe ore"},
    {"DBck_Proc", Check, 0, "in %"},
    {"DBcb_Tran", List, 0, "Din transe"},
    {"DBcb_SFL", List, 0, "SFL"},
    {"DBck_SFZ", Check, 0, "SFZ"},
    {"DBcb_NeacN", List, 0, "Nem."},
    {"DBck_NeacP", Check, 0, "Pen."},
    {"DBck_AcInt", Check, 0, "Ac. int."},
    {"DBck_InPon", Check, 0, "In pon."},
    {"DBck_AcTM", Check, 0, "Ac. TeleM"},
    {"DBck_CAS", Check, 0, "CAS"},
    {"DBck_CASS", Check, 0, "CAsS"},
    {"DBck_Impozit", Check, 0, "Impozit"},
    {"DBck_CAM", Check, 0, "CAM"},
    {"DBck_Pastreaza", Check, 0, "Pe fluturas si cu 0"},
    {"DBck_Deducere", Check, 0, "Afecteaza ded de baza"},
    {"DBck_PragOUG168", Check, 0, "Intra prag OUG 168"},
};

}  // namespace

frmC_CfgSp::frmC_CfgSp(QWidget* parent)
    : frmCfgSlots(QStringLiteral("frmC_CfgSp"), QStringLiteral("  Configurare sporuri"), 500, parent) {
    BuildRows();
    Load(QStringLiteral("Macheta de configurare a sporurilor incarcata ..."));
}

void frmC_CfgSp::BuildRows() {
    for (int k = 0; k < AttrCount; ++k) {
        // The header of attribute 19 is the design's Label22.
        const QString name = k == Pastreaza ? QStringLiteral("Label22") : QStringLiteral("lb_Col%1").arg(k);
        QLabel* header = addHeader(name, QLatin1String(kAttrs[k].header), k + 1);
        if (k == SFZ) header->setVisible(false);
    }
    auto* neacordat = new QLabel(QStringLiteral("Neacordat"), this);
    neacordat->setObjectName(QStringLiteral("lb_Neacordat"));
    neacordat->setAlignment(Qt::AlignCenter);
    // One caption spans two columns, those of NeacN and NeacP.
    grid_->addWidget(neacordat, 0, NeacN + 1, 1, 2);
    // The header is looked up by its object name, so this has to follow the loop that creates it.
    if (CfgSlots::Num(GCf_ModCReal) != 99)
        findChild<QLabel*>(QStringLiteral("Label22"))
            ->setText(QStringLiteral("Pastreaza valori luna anterioara"));

    for (int n = 0; n < CfgSlots::kSlots; ++n) {
        for (int k = 0; k < AttrCount; ++k) {
            const QString array = QLatin1String(kAttrs[k].array);
            QWidget* w = nullptr;
            switch (kAttrs[k].kind) {
                case Check:
                    w = addCheck(array, n, k + 1);
                    break;
                case Text:
                    w = addText(array, n, k + 1, kAttrs[k].maxLength);
                    break;
                case List: {
                    QString items;
                    bool highlight = false;
                    // Row 0 has a longer wording for code 2 than the other rows; the codes 0, 1
                    // and 2 are the same in all rows.
                    if (k == PeOre) {
                        items = n == 0 ? QStringLiteral("0-Nu;1-Da;2-Luna Ant")
                                       : QStringLiteral("0-Nu;1-Da;2-LnAnt");
                        highlight = true;
                    } else if (k == Tran) {
                        // Our runs always have the host, so the band list has no code 3.
                        items = CfgSlots::SpBandList(NoHost);
                    } else if (k == SFL) {
                        items = QStringLiteral("0-Nu;1-Da;2-Vrs");
                    } else {
                        // PeOre, Tran and SFL are handled above, so NeacN is the one List
                        // attribute that gets here.
                        items = QStringLiteral("0-Nu;1-1h;2->hZ");
                    }
                    w = addList(array, n, k + 1, items, highlight);
                    break;
                }
            }
            cells_[size_t(n)][size_t(k)] = w;
        }
        // The daily sum is never shown; its stored flag still counts in the rules.
        cell(SFZ, n)->setVisible(false);
        addRowLabel(n, QStringLiteral("&%1").arg(n + 1), cell(Activ, n));
        connectRules(n);
    }
}

void frmC_CfgSp::connectRules(int n) {
    // Neither cast is checked at run time. If an attribute's kind changes in kAttrs, the helper
    // used for it below and its signal must change too.
    auto check = [this, n](int k) { return static_cast<fernholt::DBCheckBox*>(cell(k, n)); };
    auto list = [this, n](int k) { return static_cast<fernholt::DBComboBox*>(cell(k, n)); };
    connect(check(Activ), &fernholt::DBCheckBox::Click, this, [this, n] {
        if (loaded()) onActiv(n);
    });
    connect(check(Perm), &fernholt::DBCheckBox::Click, this, [this, n] {
        if (loaded()) enable(PeOre, n, code(Perm, n) != 1);
    });
    connect(list(PeOre), &fernholt::DBComboBox::Change, this, [this, n] {
        if (loaded()) enable(DenOre, n, code(PeOre, n) != 0);
    });
    connect(check(Proc), &fernholt::DBCheckBox::Click, this, [this, n] {
        if (loaded()) onProc(n);
    });
    // A band code above 0 closes SFL and SFZ; going back to 0 opens both again.
    connect(list(Tran), &fernholt::DBComboBox::Change, this, [this, n] {
        if (!loaded()) return;
        enable(SFL, n, code(Tran, n) <= 0);
        enable(SFZ, n, code(Tran, n) <= 0);
    });
    connect(list(SFL), &fernholt::DBComboBox::Change, this, [this, n] {
        if (loaded()) onSFL(n);
    });
    connect(check(SFZ), &fernholt::DBCheckBox::Click, this, [this, n] {
        if (!loaded()) return;
        const bool on = code(SFZ, n) != 1;
        enable(Proc, n, on);
        enable(Tran, n, on);
        enable(SFL, n, on);
    });
}

// Recomputes what can be edited in row n after its Activ box changes. Switching a slot off
// disables the controls without erasing their values.
void frmC_CfgSp::onActiv(int n) {
    const bool a = code(Activ, n) != 0;
    // An active slot needs either Proc or an SFL code, so one with neither gets SFL 1. This must
    // come before the enabling below, which reads the new code: a blank slot switched on ends with
    // SFL 1, and Tran and SFZ closed.
    if (a && code(Proc, n) == 0 && code(SFL, n) == 0) {
        controls::SetCode(cell(SFL, n), 1);
    }
    for (int k : {Perm, DenScr, DenRep}) enable(k, n, a);
    enable(PeOre, n, a && code(Perm, n) <= 0);
    enable(DenOre, n, a && code(PeOre, n) != 0);
    enable(Proc, n, a && code(SFZ, n) == 0);
    // Bands need a percentage and exclude both SFL and SFZ: Proc 1, SFL 0 and SFZ 0 open the list,
    // while SFL 2 keeps it closed.
    enable(Tran, n, a && code(Proc, n) == 1 && code(SFL, n) == 0 && code(SFZ, n) == 0);
    enable(SFL, n, a && code(Tran, n) == 0);
    enable(SFZ, n, a && !(code(Tran, n) == 1 || code(SFL, n) >= 1));
    for (int k : {NeacN, NeacP, AcInt, InPon}) enable(k, n, a);
    enable(AcTM, n, a && GCf_L19 == 1);
    for (int k : {CAS, CASS, Impozit, CAM, Pastreaza}) enable(k, n, a);
}

// Keeps Proc and SFL exclusive: ticking Proc sets SFL to 0, and clearing it turns an SFL of 0 into
// 1, while an SFL of 2 stays.
void frmC_CfgSp::onProc(int n) {
    const int p = code(Proc, n);
    // Read before SFL is changed below, so this line sees the SFL code the row had when Proc was
    // clicked.
    enable(Tran, n, p == 1 && code(SFL, n) == 0 && code(SFZ, n) == 0);
    enable(SFL, n, code(Tran, n) <= 0);
    enable(SFZ, n, p != 1);
    if (p == 1)
        controls::SetCode(cell(SFL, n), 0);
    else if (code(SFL, n) == 0)
        controls::SetCode(cell(SFL, n), 1);
}

// The counterpart of onProc: an SFL code above 0 clears Proc, and 0 or less ticks it. Choosing 2
// closes Tran, closes SFZ because 2 + Proc is above 0, and clears Proc. If one handler sets off
// the other, that one finds the pair already consistent, so the two don't chase each other.
void frmC_CfgSp::onSFL(int n) {
    const int s = code(SFL, n);
    enable(Tran, n, s <= 0);
    enable(SFZ, n, s + code(Proc, n) <= 0);
    controls::SetChecked(cell(Proc, n), s <= 0);
}

void frmC_CfgSp::ShowCfgSp() {
    for (int n = 0; n < CfgSlots::kSlots; ++n)
        for (int k = 0; k < AttrCount; ++k) CfgSlots::SetCell(cell(k, n), CfgSlots::Cell(GCf_Sp, k, n));
}

ValueMatrix frmC_CfgSp::GetCfgSp() const {
    ValueMatrix table(AttrCount, CfgSlots::kSlots);
    for (int n = 0; n < CfgSlots::kSlots; ++n)
        for (int k = 0; k < AttrCount; ++k) table(k, n) = CfgSlots::GetCell(cell(k, n));
    return table;
}

// Sets the access of all rows from the codes they hold and never changes a value, unlike onActiv,
// which may set SFL. With editing false all controls are closed, Activ included.
void frmC_CfgSp::AccDCfgSpor(bool editing) {
    for (int n = 0; n < CfgSlots::kSlots; ++n) {
        const bool a = editing && code(Activ, n) != 0;
        enable(Activ, n, editing);
        for (int k : {Perm, DenScr, DenRep, PeOre, Proc}) enable(k, n, a);
        enable(DenOre, n, a && code(PeOre, n) != 0);
        enable(Tran, n, a && code(Proc, n) != 0);
        enable(SFL, n, a && code(SFZ, n) != 1);
        enable(SFZ, n, a && !(code(Proc, n) == 1 || code(SFL, n) >= 1));
        for (int k :
             {NeacN, NeacP, AcInt, InPon, AcTM, CAS, CASS, Impozit, CAM, Pastreaza, Deducere, PragOUG168})
            enable(k, n, a);
    }
}

void frmC_CfgSp::ModCfgSp() {
    Host().logDebug(QStringLiteral("inainte AccDCfgSpor"), QStringLiteral("frmC_CfgSp::ModCfgSp"));
    AccDCfgSpor(true);
    Host().logDebug(QStringLiteral("dupa AccDCfgSpor"), QStringLiteral("frmC_CfgSp::ModCfgSp"));
    Host().logDebug(QStringLiteral("inainte RefreshColors"), QStringLiteral("frmC_CfgSp::ModCfgSp"));
    setColorMode(EditColor);
    RefreshColors();
    Host().logDebug(QStringLiteral("dupa RefreshColors"), QStringLiteral("frmC_CfgSp::ModCfgSp"));
    setEditing(true);
    EditSet();
    // This needs AccDCfgSpor(true) to have run, since a disabled cell can't take the focus, and
    // must come before ForFocus is disabled.
    cell(Activ, 0)->setFocus();
    ForFocus()->setEnabled(false);
}

void frmC_CfgSp::RenCfgSp() {
    setColorMode(ViewColor);
    RefreshColors();
    // With the flag down, putting the stored values back doesn't run the rules, which could
    // otherwise alter SFL or Proc while the row is only half filled.
    setLoaded(false);
    ShowCfgSp();
    setLoaded(true);
    ForFocus()->setEnabled(true);
    ForFocus()->setFocus();
    AccDCfgSpor(false);
    setEditing(false);
    ViewSet();
}

// Works on the table passed in, slot by slot. PeOre and SFL have codes above 1 and are compared
// with 0; the others are plain flags.
QStringList frmC_CfgSp::ClearStatements(const ValueMatrix& table, const QSet<QString>& columns) const {
    QStringList statements;
    auto add = [&statements](const QString& sql) {
        if (!sql.isEmpty()) statements << sql;
    };
    for (int n = 0; n < CfgSlots::kSlots; ++n) {
        if (!CfgSlots::IsOn(table(Activ, n))) {
            add(ClearExtension(columns, {"Ore_Sp", "Pr_Sp", "Sum_Sp", "SFL_Sp", "SFZ_Sp", "Lei_Sp"}, n));
            // The statement above already covers the columns tested below, so an inactive slot
            // must not reach them.
            continue;
        }
        // Each test adds its own statement: an active slot with PeOre 0, Proc on, SFL 0 and SFZ
        // off clears Ore_Sp, SFL_Sp and SFZ_Sp in three statements and keeps Pr_Sp.
        if (CfgSlots::Num(table(PeOre, n)) == 0) add(ClearExtension(columns, {"Ore_Sp"}, n));
        if (!CfgSlots::IsOn(table(Proc, n))) add(ClearExtension(columns, {"Pr_Sp"}, n));
        if (CfgSlots::Num(table(SFL, n)) == 0) add(ClearExtension(columns, {"SFL_Sp"}, n));
        if (!CfgSlots::IsOn(table(SFZ, n))) add(ClearExtension(columns, {"SFZ_Sp"}, n));
    }
    return statements;
}

bool frmC_CfgSp::ValCfgSp() {
    const ValueMatrix edited = GetCfgSp();
    // The statement builder reads GCf_Sp: it sees the edited table only while it
    // builds, so that the program-wide table changes only after a successful write.
    const ValueMatrix stored = GCf_Sp;
    GCf_Sp = edited;
    const QString sql = ModSQLs::UpdCfgSp();
    GCf_Sp = stored;
    if (sql.isEmpty()) return false;  // the builder has shown why

    QStringList statements{sql};
    statements += ClearStatements(edited, ExtensionColumns());
    QString error;
    if (!WriteSlots(statements, &error)) {
        // WriteSlots can fail without a text; then nothing more is shown and the window stays in
        // edit mode.
        if (error.isEmpty()) return false;
        Host().logError(error, QStringLiteral("frmC_CfgSp::ValCfgSp"));
        Host().messageBox(
            QStringLiteral("Nu s-a putut actualiza tabela CfgExt...\rVa rugam verificati datele "
                           "introduse.\r\r") +
                error,
            kTitle, 16);
        return false;
    }
    GCf_Sp = edited;
    // The write has succeeded before this point. An error here is logged, the handler repeats the
    // steps that leave edit mode, as the exception may have skipped them, and the method still
    // returns true.
    try {
        CfgSlots::ReloadSlotTables();
        ForFocus()->setEnabled(true);
        ForFocus()->setFocus();
        AccDCfgSpor(false);
        setColorMode(ViewColor);
        RefreshColors();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare neasteptata ValCfgSp::frm_Sp"), e.numberAndDescription());
        ForFocus()->setEnabled(true);
        AccDCfgSpor(false);
        setColorMode(ViewColor);
        RefreshColors();
    }
    ForFocus()->setFocus();
    setEditing(false);
    ViewSet();
    return true;
}

}  // namespace corvalt::setup
