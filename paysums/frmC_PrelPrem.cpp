/*
 * Writes calculated bonuses into the extension rows of the working month, one bonus per employee.
 * Init receives the calculation rows and its parameters and has to run before the confirm action,
 * which depends on them. The clerk picks a target; PrelPremValid finds its columns in kTargets,
 * asks for confirmation and holds the month. Then, in a single transaction, it adds up each
 * employee's rows, derives the bonus in one of three ways and updates the chosen columns.
 */
#include "paysums/frmC_PrelPrem.h"

#include <QLabel>
#include <QVBoxLayout>

#include "controls/bound/DBComboBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "paysums/SumsCommon.h"
#include "platform/host/HostUtilities.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "shell/Globals.h"
#include "shell/MonthWork.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::paysums {

using corvalt::Currency;
using corvalt::Value;

namespace {

// Links a choice of the list to the columns it overwrites. advance and card are both set or both
// null, as PrelPremValid tests advance alone before using the two.
struct Target {
    int id;
    const char* text;
    const char* bonus;
    const char* advance;  // with the card flag after it, for the items paid partly in advance
    const char* card;
};

// The ids have to match the numbers in the list text of FormInit; one missing here is treated as
// no choice made. Ids 1 and 5 write the same bonus column, and 5 fills the advance and its flag as
// well.
const Target kTargets[] = {
    {1, "Premiu brut (1)", "PremBrut1", nullptr, nullptr},
    {2, "Premiu brut (2)", "PremBrut2", nullptr, nullptr},
    {3, "Premiu anual", "PremAn", nullptr, nullptr},
    {4, "Stimulente", "Stimulente", nullptr, nullptr},
    {5, "Premiu brut (1) + avans card", "PremBrut1", "PremAva1", "PremAva1PC"},
    {6, "Premiu brut(2) + avans card", "PremBrut2", "PremAva2", "PremAva2PC"},
    {7, "Prima concediu", "PremCon", nullptr, nullptr},
    {8, "Prima concediu + avans card", "PremCon", "PremConNet", "PremConNetPC"},
};

// Gives null for 0, the "Nu se preia" entry, and for any id not in the table.
const Target* targetOf(int id) {
    for (const Target& t : kTargets)
        if (t.id == id) return &t;
    return nullptr;
}

// The work as another clerk's refusal names it while the bonuses are written.
const QString kWork = QStringLiteral("Preluare premii");

Value field(stravon::DBRecordset& rs, const char* name) {
    return rs.Fields()->Item(name)->Value();
}

double rounded(double value, const Currency& step) {
    return modGenerals::Rot(Value(value), 0, Value(step));
}

}  // namespace

frmC_PrelPrem::frmC_PrelPrem(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_PrelPrem"));
    setWindowTitle(QStringLiteral(" Preluare premii"));
    auto* layout = new QVBoxLayout(this);
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    layout->addWidget(lb_LunAn, 0, Qt::AlignRight);
    DBcb_PrelInFld = new fernholt::DBComboBox(this);
    DBcb_PrelInFld->setObjectName(QStringLiteral("DBcb_PrelInFld"));
    DBcb_PrelInFld->setMinimumWidth(320);
    layout->addWidget(DBcb_PrelInFld);
    lb_info = new QLabel(QStringLiteral("ATENTIE !"), this);
    lb_info->setObjectName(QStringLiteral("lb_info"));
    lb_info->setWordWrap(true);
    layout->addWidget(lb_info);
}

frmC_PrelPrem::~frmC_PrelPrem() {
    Host().logDebug(QStringLiteral("Ofrm_PrelPrem::Terminate"));
}

bool frmC_PrelPrem::Init(const std::shared_ptr<stravon::DBRecordset>& aRcs, int16_t aTipClc, int16_t aNrLuni,
                         const QString& aProcClc, const Currency& aRot, const Currency& aSumaFixa,
                         const QString& aProcNet) {
    // The shared pointer keeps the rows alive for as long as the window may need them, whatever
    // the caller does with its own copy.
    rcs_ = aRcs;
    tipClc_ = aTipClc;
    nrLuni_ = aNrLuni;
    procClc_ = aProcClc;
    rot_ = aRot;
    sumaFixa_ = aSumaFixa;
    procNet_ = aProcNet;
    Actions()->Clear();
    Actions()->Append(QStringLiteral("actConfirm"), 120, QStringLiteral("Confirm"), false, true, true);
    Actions()->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    FormInit();
    FinishLoad();
    bxActivateWindow(this);
    TellHostActive();
    Actions()->show();
    return true;
}

void frmC_PrelPrem::FormInit() {
    QString month;
    try {
        month = modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral("."));
    } catch (...) {
    }
    lb_LunAn->setText(month);
    setWindowTitle(QStringLiteral(" Preluare premii - ") + GCf_DenUnit.toText());
    // Each item is an id, a dash and a text, with semicolons between items. The annual bonus and
    // the incentives are added only when their settings are on, which is why 3 and 4 stand at the
    // end.
    QString items = QStringLiteral(
        "0-Nu se preia;1-Premiu brut (1);2-Premiu brut (2);5-Premiu brut (1) + avans card;6-Premiu brut(2) + "
        "avans card;7-Prima concediu;8-Prima concediu + avans card");
    if (sums::on(GCf_CuPremAn)) items += QStringLiteral(";3-Premiu anual");
    if (sums::on(GCf_CuStimul)) items += QStringLiteral(";4-Stimulente");
    DBcb_PrelInFld->setListItems(items);
    // Starting at 0 means the clerk has to choose a column before anything can be written.
    DBcb_PrelInFld->setID(Value(int16_t(0)));
    lb_info->setText(QStringLiteral("ATENTIE !!!\n\nSe preiau datele numai pentru persoanele aflate in salarizare.\n\n"
                                    "Daca exista date pe campul selectat pentru preluare, acestea vor fi "
                                    "suprascrise.Operatia este ireversibila."));
    CommonObjPropHnd::CenterForm(this);
}

// The choice in the frmC_CfgLstStatis window wins over the kind given to Init, as long as that
// window exists and its list has an id; otherwise tipClc_ is used.
int16_t frmC_PrelPrem::kind() const {
    if (QWidget* list = modApp::WindowInstance(QStringLiteral("frmC_CfgLstStatis"))) {
        const Value id = WindowControls(list).ID(QStringLiteral("DBcb_TipLista(1)"));
        if (!id.isNull() && !id.isEmpty()) return int16_t(id.toDouble());
    }
    return tipClc_;
}

bool frmC_PrelPrem::PrelPremValid() {
    const Value chosen = DBcb_PrelInFld->ID();
    // Null and empty become 0, which targetOf does not know, so they end in the same message as
    // the "Nu se preia" entry.
    const int id = chosen.isNull() || chosen.isEmpty() ? 0 : int(chosen.toDouble());
    const Target* target = targetOf(id);
    if (!target) {
        wfCommon::MsgBoxEx(QStringLiteral("Nu ati selectat nici un camp pentru preluarea premiului calculat ..."),
                           QString(), 48, QStringLiteral("Corvalt"));
        return false;
    }
    // A month another clerk's work holds is told before the question.
    if (!shell::HoldWorkingMonth(kWork)) return false;
    // The hold tested just above was a temporary and is already released, so the month is not kept
    // from others while this question waits for an answer. It is taken again further down for the
    // writing itself.
    if (wfCommon::MsgBoxEx(QStringLiteral("Confirmati preluarea premiilor calculate pe campul/campurile\n") +
                               QLatin1String(target->text) + QStringLiteral(" ?"),
                           QStringLiteral("Atentie !!!\nDaca aveti valori pe acest camp, acestea vor fi suprascrise."
                                          "\nOperatia e ireversibila ..."),
                           4 + 48 + 256, QStringLiteral("Corvalt")) != 6) {
        Host().messageBox(QStringLiteral("Ati renuntat la preluarea premiilor calculate ..."), QStringLiteral("Corvalt"),
                          64);
        // Refusing closes the window, whereas the checks before and after this one leave it open
        // for another try.
        close();
        return false;
    }
    // Only the average divides by the months, but a count below 1 is a fault of the caller.
    if (nrLuni_ < 1) {
        Host().messageBox(QStringLiteral("Numarul de luni cumulate trebuie sa fie cel putin 1 ..."),
                          QStringLiteral("Corvalt"), 16);
        return false;
    }
    // The month is held while the bonuses are written, and let go of however the
    // take-over ends.
    const std::unique_ptr<shell::HeldMonth> held = shell::HoldWorkingMonth(kWork);
    // The second attempt can fail even though the first succeeded, since another clerk may have
    // taken the month while the question was on screen.
    if (!held) return false;
    const int16_t tip = kind();
    const double proc = modGenerals::ValRegional(procClc_);
    const double procNet = modGenerals::ValRegional(procNet_);
    auto& work = wfZorvexInterface::Wrk();
    work.ShowProgress(1, 0, 0, 0);
    work.SetProgressText(QStringLiteral("Preluare premii calculate ..."));
    // Declared outside the try so that the handler can name the employee at which the work
    // stopped; 0 means it stopped before the first one was read.
    int32_t marca = 0;
    bool inTransaction = false;
    try {
        // Captures marca by reference and so writes to the employee of the current group. An
        // UPDATE adds no rows, so someone without an extension row this month gets none.
        auto update = [&](const char* column, double v) {
            DBConn->Execute(QStringLiteral("UPDATE pExtensii SET %1=%2 WHERE Cod_Unit=%3 AND Anul=%4 AND Luna=%5 AND "
                                           "Marca=%6")
                                .arg(QLatin1String(column), sums::shown(v))
                                .arg(CCod_Unit)
                                .arg(GCf_A_s)
                                .arg(GCf_L_s)
                                .arg(marca));
        };
        // One transaction spans all employees, which is what lets the error message say that
        // nothing was written.
        DBConn->BeginTrans();
        inTransaction = true;
        rcs_->MoveFirst();
        while (!rcs_->Eof()) {
            marca = field(*rcs_, "Marca").toInt32();
            wfZorvexInterface::SetTextLCD(QStringLiteral("Marca - ") + QString::number(marca));
            Currency sum;
            // Adds up a run of adjacent rows with the same number, so the rows must come grouped
            // by Marca. In the order 7, 7, 9, 7 the last row would form a group of its own and its
            // bonus would overwrite the first one for 7. Eof is tested before the field is read,
            // because MoveNext may have passed the last row.
            while (!rcs_->Eof() && field(*rcs_, "Marca").toInt32() == marca) {
                const Value base = field(*rcs_, "BzCalc");
                // A row without a base counts as nothing, but its employee is still written, if
                // need be with a bonus worked out from 0.
                if (!base.isNull() && !base.isEmpty()) sum = sum + Currency::fromDouble(base.toDouble());
                rcs_->MoveNext();
            }
            double bonus = 0;
            // With a sum of 3000, kind 0 at 10 percent gives 300 and kind 1 over 3 months gives
            // 1000, both before rounding. Any other kind takes the fixed sum unrounded and ignores
            // the rows' total.
            if (tip == 0)
                bonus = rounded(sum.toDouble() * proc / 100, rot_);
            else if (tip == 1)
                bonus = rounded(sum.toDouble() / nrLuni_, rot_);
            else
                bonus = sumaFixa_.toDouble();
            update(target->bonus, bonus);
            if (target->advance) {
                // The advance is a share of the bonus already rounded, then rounded itself: 300 at
                // 40 percent gives 120 before rounding, with the card flag at 1. A share of 0
                // writes both as 0 and so clears older values.
                update(target->advance, rounded(bonus * procNet / 100, rot_));
                update(target->card, procNet > 0 ? 1 : 0);
            }
        }
        DBConn->CommitTrans();
        inTransaction = false;
    } catch (const corvalt::Error& e) {
        if (inTransaction) {
            try {
                DBConn->RollbackTrans();
            } catch (...) {
            }
        }
        work.HideProgress();
        Host().logError(QStringLiteral("[%1] %2").arg(marca).arg(e.description()),
                        QStringLiteral("frmC_PrelPrem::PrelPremValid"));
        Host().messageBox(QStringLiteral("Preluarea premiilor s-a oprit la marca %1; nu s-a scris nimic.\n\n%2")
                              .arg(marca)
                              .arg(e.description()),
                          QStringLiteral("Corvalt"), 16);
        // The window stays open after a failure, and a new attempt starts again from the first row
        // through MoveFirst.
        return false;
    }
    wfZorvexInterface::SetTextLCD(QStringLiteral("Date preluate..."));
    work.HideProgress();
    Host().messageBox(QStringLiteral("Datele au fost preluate ..."), QStringLiteral("Corvalt"), 64);
    close();
    return true;
}

// The result is not used, because PrelPremValid itself tells the clerk the outcome and closes the
// window where that is due.
void frmC_PrelPrem::OnAction(wfAction* action) {
    if (action->Name() == QLatin1String("actConfirm")) PrelPremValid();
}

}  // namespace corvalt::paysums
