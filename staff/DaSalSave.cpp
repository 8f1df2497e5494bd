// The salary data window's save and removal of the shown employee.
#include "staff/DaSalSave.h"

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "pay/PayRecord.h"
#include "pay/myModSF.h"
#include "platform/host/HalmereMessageBox.h"
#include "pluginsdk/IRuleControls.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/modGenerals.h"
#include "shell/wfZorvexInterface.h"
#include "staff/ModSQLs.h"
#include "staff/MonthKeyRows.h"
#include "staff/PersonValues.h"
#include "staff/SalaryEntry.h"
#include "staff/DaSalBoxes.h"
#include "staff/DaSalPluginHost.h"
#include "staff/DaSalRules.h"
#include "staff/frmC_DaSalCommon.h"

namespace corvalt::staff {

using corvalt::Value;
using namespace dasal;

namespace {

// The columns of the month row that the save works out from the window's boxes
// rather than takes as typed; the payroll run computes them too. Over a row stored
// since the window read it they stay as stored.
const QStringList kWorkedOut = {QStringLiteral("SalBaza"), QStringLiteral("TarifOrar"), QStringLiteral("TOMed"),
                                QStringLiteral("TOLun"),   QStringLiteral("SalLuna"),   QStringLiteral("DedSupli")};

// A builder that has failed has already told the clerk and given no text.
struct Reported {};

// An error from the rollback itself is swallowed, because the callers are already dealing with an
// earlier failure and that one is what the clerk must hear of. It also makes the call harmless
// when no transaction was opened yet.
void rollback() {
    try {
        DBConn->RollbackTrans();
    } catch (const corvalt::Error&) {
    }
}

// The save ends without storing anything: the transaction is undone and the clerk
// told, the window stays editing.
bool failed(const corvalt::Error& e, int icon) {
    // The rollback comes before the box: the box waits for the clerk, and the rows locked by the
    // transaction would stay locked until he answers.
    rollback();
    Host().messageBox(QStringLiteral("Eroare de actualizare ...") + kBreak + e.numberAndDescription(), kTitle, icon);
    return false;
}

void run(const QString& sql) {
    // An empty statement is a builder's way of saying it failed and has already shown why.
    // Reported is not a corvalt::Error, so save() catches it apart and rolls back without a second
    // box.
    if (sql.isEmpty()) throw Reported{};
    DBConn->Execute(sql);
}

}  // namespace

// Returns the first gap only, in the order hours a day, working days, mean working days. The two
// day counts are parameters of the month, so their texts name the month.
QString DaSalSave::missingRateHours(double oreZi) {
    // Written as a negated comparison so that a NaN is refused along with zero and negative
    // numbers; the two tests below do the same.
    if (!(oreZi > 0)) return QStringLiteral("Ore/zi ale angajatului lipsesc (0).");
    const QString month = QStringLiteral("Lipseste din parametrii lunii ") +
                          modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) + QStringLiteral(": ");
    if (!(GCf_ZiNorm > 0)) return month + QStringLiteral("Numar zile lucratoare (0).");
    if (!(GCf_NMZL > 0)) return month + QStringLiteral("Numar mediu zile lucratoare (0).");
    return QString();
}

// The name is filled in by the last arg() call, so a percent sign inside it is not taken for a
// placeholder.
QString DaSalSave::changedSinceRead(int32_t marca, const QString& name) {
    return QStringLiteral("Datele de salarizare ale marcii %1 - %2 au fost modificate de la afisare (de alt "
                          "utilizator sau de calculul salariilor).")
               .arg(marca)
               .arg(name) +
           kBreak +
           QStringLiteral("Salvati numai ce ati modificat? Celelalte valori, si cele calculate, raman cum sunt acum.");
}

// Works in two halves. First, with no transaction open, the plug-in and the rules recompute the
// boxes; errors of the rates, base salary and increments are only logged there. Then begin() opens
// the transaction, and the month row, the leave table, the plug-in's part and the extension row
// are written and committed together. Past begin(), each way out other than the commit must roll
// back first, or the rows stay locked.
DaSalSave::Result DaSalSave::save() {
    // The plug-in recomputes before any box is read here, so the rates and the statements below
    // work from the boxes as it left them.
    if (plugin_.plugin()) {
        try {
            plugin_.plugin()->xReCalc();
        } catch (const corvalt::Error& e) {
            // Nothing is stored from a recomputation that failed.
            Host().logError(QStringLiteral("DaSalSave::ValDaSal - xReCalc"), e.numberAndDescription());
            // No transaction is open yet, so the box is shown directly and not through failed(),
            // which would roll back.
            Host().messageBox(QStringLiteral("Eroare de actualizare ...") + kBreak + e.numberAndDescription(), kTitle,
                              kInfoIcon);
            return Result::Failed;
        }
    }
    // The hourly rates divide by the month's days times the hours a day: without
    // one of them nothing can be saved right. One box says which is missing, and
    // the window stays editing with nothing stored.
    const double oreZi = b_.num(QStringLiteral("DBtx_OreZi"));
    // Tested before the busy flag is set and before the transaction opens, so this return has
    // nothing to restore or undo.
    if (const QString missing = missingRateHours(oreZi); !missing.isEmpty()) {
        Host().messageBox(QStringLiteral("Numarul de ore de calcul trebuie sa fie pozitiv ...") + kBreak + missing,
                          kTitle, kStopIcon);
        // Only the hours a day are typed in this window; for a missing month parameter there is no
        // box to send the clerk to.
        if (!(oreZi > 0)) b_.focusTo(QStringLiteral("DBtx_OreZi"));
        return Result::Failed;
    }
    // There is no return between this line and the reset below. One added in that stretch must
    // clear the flag first, or the boxes' events stay off in the window that is still editing.
    busy_ = true;
    // The hourly rates of the record set.
    const ModSQLs::HourlyRates rates =
        ModSQLs::DaSalHourlyRates(b_.num(QStringLiteral("DBtx_SalBaza")), b_.num(QStringLiteral("DBtx_SalNeg")),
                                  b_.code(QStringLiteral("DBcb_MkSal")), oreZi, b_.code(QStringLiteral("DBcb_Retea")));
    const double toLun = rates.toLun, toMed = rates.toMed, tarif = rates.tarifOrar;
    try {
        // With no current row there is no field to write, so the rates are left out of the record
        // set. An error here is logged and the save goes on.
        if (r_.rcsCorvalt && !r_.rcsCorvalt->Eof()) {
            r_.rcsCorvalt->Fields()->Item(QStringLiteral("TOLun"))->setValue(Value(toLun));
            r_.rcsCorvalt->Fields()->Item(QStringLiteral("TOMed"))->setValue(Value(toMed));
            r_.rcsCorvalt->Fields()->Item(QStringLiteral("TarifOrar"))->setValue(Value(tarif));
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("DaSalSave::ValDaSal - TarifOrar"), e.numberAndDescription());
    }
    // The same setting decides in copyToRecords() whether SalBaza_L118 is copied, so the two tests
    // must change together.
    if (GCf_CuL285 != 0) rules_.CalcSalBaza_L118();
    rules_.CalcSalBz();
    try {
        // The salary is worked out as the argument of setText(), so if kSalarBaza() throws, the
        // box keeps the text it had and the save continues with that.
        b_.setText(QStringLiteral("DBtx_SalBaza"),
                WithSalaryEntry(
                    shell::WindowControls::Of(QStringLiteral("frmC_DaSal")),
                    [](myModSF::SalaryEntry& e) { return myModSF::kSalarBaza(MonthParams::Current(), e); })
                    .text());
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("DaSalSave::ValDaSal - kSalarBaza"), e.numberAndDescription());
    }
    rules_.CalcTichMasa(true);
    try {
        // Comes after the base salary box has its new text, since this entry is taken over the
        // same window's controls. The lambda returns nothing: its outcome comes through the entry
        // passed by reference.
        WithSalaryEntry(shell::WindowControls::Of(QStringLiteral("frmC_DaSal")),
                        [](myModSF::SalaryEntry& e) { myModSF::kSumSpor(MonthParams::Current(), e, -1); });
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("DaSalSave::ValDaSal - kSumSpor"), e.numberAndDescription());
    }
    // One tick implies another, in one direction only: ScutCas(0) forces ScutCas(1), and
    // ScutSom(2) forces ScutSom(1). Clearing the first does not clear the second. In
    // copyToRecords() these boxes feed ScutcaSA and ScutcaSU, then ScutSomU_OUG13 and ScutSomU.
    if (b_.ticked(el("DBck_ScutCas", 0))) b_.tick(el("DBck_ScutCas", 1), true);
    if (b_.ticked(el("DBck_ScutSom", 2))) b_.tick(el("DBck_ScutSom", 1), true);
    busy_ = false;

    const int32_t m = b_.marcaNumber();
    SaveStart start = SaveStart::AsRead;
    // No box and no rollback here: begin() has told the clerk, or he declined himself, and it
    // leaves nothing open when it returns false.
    if (!begin(m, start)) return Result::Failed;
    const bool restricted = start == SaveStart::Changed;
    try {
        run(ModSQLs::UpdCorvalt());
        run(ModSQLs::UpdPersonIndMese());
    } catch (const Reported&) {
        // The builder has shown its own message, so this path only undoes the transaction; the
        // handler below also tells the clerk.
        rollback();
        return Result::Failed;
    } catch (const corvalt::Error& e) {
        failed(e, kInfoIcon);
        return Result::Failed;
    }
    // With two or more leave tables configured, the employee must have one chosen; a code of 0 or
    // less counts as no choice. With fewer, the question does not arise and the statement is
    // skipped.
    if (num0(GCf_NrTConc) >= 2) {
        if (b_.code(QStringLiteral("DBcb_NrTbCon")) <= 0) {
            // This refusal happens inside the transaction, so the statements already run are
            // undone before the box waits for the clerk.
            rollback();
            Host().messageBox(QStringLiteral("Trebuie sa selectati din care tabela se aplica transa de concediu pt. "
                                             "angajatul ") +
                                  b_.text(QStringLiteral("DBtx_NuPre")).trimmed() + QLatin1Char(' ') +
                                  b_.text(QStringLiteral("DBtx_Ind")) + QStringLiteral(" conform configurarii generale."),
                              kTitle, kWarnIcon);
            b_.focusTo(QStringLiteral("DBcb_NrTbCon"));
            return Result::Failed;
        }
        try {
            // MonthRowWhere() supplies the whole WHERE clause, which keeps the update to this
            // employee's row of the month.
            DBConn->Execute(QStringLiteral("UPDATE pConcStat SET CoNrTransa = %1").arg(b_.code(QStringLiteral("DBcb_NrTbCon"))) +
                            MonthRowWhere(m));
        } catch (const corvalt::Error& e) {
            rollback();
            Host().logError(QStringLiteral("frmC_DaSal :: ValDaSal()"));
            Host().logError(QStringLiteral("[%1] ").arg(e.number()) + e.description());
            Host().messageBox(QStringLiteral("Eroare la actualizarea nr. de tabele de transe de concedii."), kTitle,
                              kStopIcon);
            return Result::Failed;
        }
    }
    try {
        // Runs inside the same transaction, so whatever the plug-in stores through this connection
        // is undone with the rest if it throws or if the extension row fails afterwards.
        if (plugin_.plugin()) plugin_.plugin()->ValDaSal();
    } catch (const corvalt::Error& e) {
        failed(e, kInfoIcon);
        return Result::Failed;
    }
    // A failure of the extension row undoes the whole save and leaves the window
    // editing, like every other failure of the save.
    try {
        // What the plug-in's panel wrote of the row stays as it wrote it.
        run(ModSQLs::UpdExtensii(plugin_.plugin() ? plugin_.plugin()->OwnColumns() : QStringList()));
    } catch (const Reported&) {
        rollback();
        return Result::Failed;
    } catch (const corvalt::Error& e) {
        failed(e, kStopIcon);
        return Result::Failed;
    }
    try {
        // Must come before the commit, while the transaction is still open, and is told how the
        // save started. An error of either call, the commit included, reaches the handler below
        // and undoes the save.
        EndWatchedSave(r_.watched, start);
        CommitWatchedSave(r_.watched);
    } catch (const corvalt::Error& e) {
        failed(e, kStopIcon);
        return Result::Failed;
    }
    // Both results mean committed. SavedKept tells the caller that the stored rows may hold values
    // other than those the window shows.
    return restricted ? Result::SavedKept : Result::Saved;
}

// The order matters: begin() takes the first row as the month row, both to recognise the employee
// and to see whether he is still in the month. The worked-out columns belong to that row alone.
std::vector<WatchedRow> DaSalSave::watchedRowsOf(int32_t marca) {
    return {MonthRow(QStringLiteral("Corvalt"), marca, kWorkedOut), MonthRow(QStringLiteral("Extensii"), marca)};
}

// Picks the rows to watch, has BeginWatchedSave() open the transaction and ask the clerk if they
// changed, then makes sure the month row still exists and adds missing companion rows. On true the
// transaction is left open for save() to finish.
bool DaSalSave::begin(int32_t m, SaveStart& start) {
    // Rows read for another employee (or none read) count as never read.
    std::vector<WatchedRow> rows = watchedRowsOf(m);
    // The rows read at load are kept only if they belong to the same employee. If the window read
    // marca 120 and 125 is being saved, the conditions differ and fresh, unread rows are used.
    // Equal sizes also guarantee that front() has an element.
    if (r_.watched.size() == rows.size() && r_.watched.front().where == rows.front().where) rows = std::move(r_.watched);
    r_.watched = std::move(rows);
    // A month row gone is said before any change: a row of its is no change.
    const auto changed = [this](const WatchedRow& r) {
        // With the month row gone, this answers false for both rows, so the clerk is not asked
        // about changes to an employee who has left; the test after BeginWatchedSave() tells him
        // instead.
        return !r_.watched.front().before.empty() && !ChangedColumns(r.read, r.before).isEmpty();
    };
    try {
        start = BeginWatchedSave(
            r_.watched,
            [&] {
                // Any answer but Yes, such as closing the box, declines the save.
                return Host().messageBox(changedSinceRead(m, b_.text(QStringLiteral("DBtx_NuPre")).trimmed()), kTitle,
                                         kYesNoDefaultNo) == corvalt::host::IDYES;
            },
            changed);
    } catch (const corvalt::Error& e) {
        return failed(e, kInfoIcon);
    }
    // No rollback here: this counts on BeginWatchedSave() leaving no transaction open when it
    // reports Declined.
    if (start == SaveStart::Declined) return false;
    if (r_.watched.front().before.empty()) {
        // Here the save did start, so the transaction is open and must be closed before returning
        // false.
        rollback();
        Host().messageBox(QStringLiteral("Marca %1 nu mai este in salarizare in luna ").arg(m) +
                              modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) + QStringLiteral(" ..."),
                          kTitle, kStopIcon);
        return false;
    }
    // A row the load could not make (another work held the month then) is made here,
    // inside the save, so that the save's statements find it.
    try {
        MakeMissingKeyRows(m, kCompanionRows);
    } catch (const corvalt::Error& e) {
        return failed(e, kStopIcon);
    }
    return true;
}

// One handler covers the whole copy: the first column that fails ends it, and the columns after it
// keep their old values in the record sets. The database is not touched by that handler, so a save
// already committed stands. The settings tested on the way decide which columns are copied.
void DaSalSave::copyToRecords() {
    try {
        if (!r_.rcsCorvalt || r_.rcsCorvalt->Eof()) return;
        const auto C = [&](const char* column, const Value& v) { r_.rcsCorvalt->Fields()->Item(QLatin1String(column))->setValue(v); };
        // The month row is checked once above, but the extension row may be missing on its own, so
        // each write to it is checked and silently skipped.
        const auto X = [&](const QString& column, const Value& v) {
            if (r_.rcsExtensii && !r_.rcsExtensii->Eof()) r_.rcsExtensii->Fields()->Item(column)->setValue(v);
        };
        const auto N = [&](const QString& box) { return Value(b_.num(box)); };
        const auto F = [&](const QString& box) { return Value(int32_t(b_.ticked(box) ? 1 : 0)); };
        const auto I = [&](const QString& combo) { return Value(int32_t(b_.code(combo))); };
        C("Nume_Pren", Value(b_.text(QStringLiteral("DBtx_NuPre"))));
        const QString ind = b_.text(QStringLiteral("DBtx_Ind")).trimmed();
        // An index left blank goes in as a single space, not as an empty text.
        C("Ind", Value(ind.isEmpty() ? QStringLiteral(" ") : ind));
        const std::pair<const char*, const char*> combos[] = {
            {"TipAnga", "DBcb_TipAng"},           {"TipContr", "DBcb_TipContr"},
            {"TipAsigD112", "DBcb_TipAsigD112"},  {"ImpozitMod", "cb_ImpozitMod"},
            {"ImpozitTab", "cb_ImpozitT"},        {"MotivScutCASU", "cb_MotivScutCASU"},
            {"MotivScutImpA", "cb_MotivScutImpA"}, {"MotivScutOrd16", "cb_MotivScutOrd16"},
            {"Retea", "DBcb_Retea"},              {"Cod_LocM", "DBcb_LocM"},
            {"Cod_Func", "DBcb_Func"}};
        for (const auto& [c, b] : combos) C(c, I(QLatin1String(b)));
        C("VIP", F(QStringLiteral("DBck_VIP")));
        for (const auto& [c, b] : {std::pair{"Ore_Normat", "DBtx_OreNormZi"}, {"Ore_Zi", "DBtx_OreZi"},
                                   {"Norma", "DBtx_Norma"}, {"Grupa", "DBtx_Grupa"}})
            C(c, N(QLatin1String(b)));
        // The seniority days need both settings: they are copied only when seniority itself is in
        // use.
        if (num0(GCf_CuVechSpor) > 0) {
            C("A_vec", N(QStringLiteral("DBtx_Vec")));
            C("L_vec", N(QStringLiteral("TxFm_vec")));
            if (num0(GCf_CuVechZile) > 0) C("Z_vec", N(QStringLiteral("DBtx_VecZile")));
        }
        // The number is the index of the box, not the place in this list: index 4 is passed over
        // and ZCon_S2Tot reads box 5.
        const std::pair<const char*, int> leave[] = {
            {"ZCon_NTot", 0}, {"ZCon_CTot", 1}, {"ZCon_STot", 2}, {"ZCon_RTot", 3}, {"ZCon_S2Tot", 5}};
        for (const auto& [c, k] : leave) C(c, N(el("DBtx_ZConc", k)));
        const std::pair<const char*, QString> flags[] = {
            {"CuTichMasa", QStringLiteral("DBck_CuTichMasa")}, {"ScutSomA", el("DBck_ScutSom", 0)},
            {"ScutSomU", el("DBck_ScutSom", 1)},            {"ScutSomU_OUG13", el("DBck_ScutSom", 2)},
            {"ScutcaSA", el("DBck_ScutCas", 0)},            {"ScutcaSU", el("DBck_ScutCas", 1)},
            {"bifapilon2", el("DBck_Pilon2", 0)},           {"MC_CiAsS", QStringLiteral("DBck_MC_CiAsS")},
            {"ScutAsSA", el("DBck_ScutAsS", 0)},            {"ScutAsSU", el("DBck_ScutAsS", 1)},
            {"ScutImpA", el("DBck_ScutImp", 0)},            {"CuFGarS", QStringLiteral("DBck_CuFGarS")},
            {"CuCAsM", QStringLiteral("DBck_CuCAsM")},      {"ExceptieOrd42017", QStringLiteral("DBck_ExceptieOrd42017")},
            {"ExceptieOrd162022", QStringLiteral("DBck_ExceptieOrd162022")},
            {"CuDeduceri", QStringLiteral("DBck_CuDeduceri")}};
        for (const auto& [c, b] : flags) C(c, F(b));
        C("CfDedC", N(QStringLiteral("TxFm_CfDedC")));
        C("NrPrsIntr", N(QStringLiteral("DBtx_NrPrsIntr")));
        C("DedPersBz", N(QStringLiteral("DBtx_DedPersBz")));
        // In any other mode the record set keeps the negotiated salary and its code as they were,
        // whatever the boxes show.
        if (person::asInt(GCf_ModCReal) == 99) {
            C("SalNeg", N(QStringLiteral("DBtx_SalNeg")));
            C("MkSal", I(QStringLiteral("DBcb_MkSal")));
        }
        // With fewer than two leave tables the column becomes 0; with three tables and the second
        // one chosen, it becomes the code of that choice.
        if (r_.rcsConcStat && !r_.rcsConcStat->Eof())
            r_.rcsConcStat->Fields()->Item(QStringLiteral("CoNrTransa"))
                ->setValue(Value(int32_t(num0(GCf_NrTConc) >= 2 ? b_.code(QStringLiteral("DBcb_NrTbCon")) : 0)));
        if (r_.rcsPerson && !r_.rcsPerson->Eof())
            r_.rcsPerson->Fields()->Item(QStringLiteral("Cod_Mese"))->setValue(I(QStringLiteral("DBcb_Mese")));
        // The setting has two possible controls: if the combo is shown its code is taken,
        // otherwise the check box gives 1 or 0.
        if (num0(GCf_CuRealiz) > 0)
            X(QStringLiteral("CuReal"), b_.isShown(QStringLiteral("DBcb_CuRealiz")) ? I(QStringLiteral("DBcb_CuRealiz"))
                                                                                 : F(QStringLiteral("DBck_CuRealiz")));
        // A value of -1 means the employee follows the general setting. If GCf_ParticConc is 2,
        // choosing 2 gives -1 and choosing 1 gives 1. When individual settings are off, the value
        // is -1 without looking at the combo.
        if (num0(GCf_KConcIndiv) == 0)
            X(QStringLiteral("ModKConc"), Value(int32_t(-1)));
        else
            X(QStringLiteral("ModKConc"),
              Value(int32_t(b_.code(QStringLiteral("DBcb_ModKCO")) == int32_t(num0(GCf_ParticConc))
                                ? -1
                                : b_.code(QStringLiteral("DBcb_ModKCO")))));
        if (num0(GCf_CuAvans) > 0 && num0(GCf_CuAvansPlan) > 0) {
            if (num0(GCf_CuPrAvans) > 0) X(QStringLiteral("PrAva"), N(el("DBtx_AvaPlan", 0)));
            X(QStringLiteral("AvaPlan"), N(el("DBtx_AvaPlan", 1)));
        }
        if (plugin_.plugin()) plugin_.plugin()->RefreshRcs();
        // Columns are numbered by slot, boxes by active slot. If slots 0 and 2 are active and 1 is
        // not, SalBz0 comes from box 0 and SalBz2 from box 1. The box index advances even when a
        // slot has no percentage, which keeps percentage and amount boxes paired.
        for (int i = 0, j = 0; i < kSlots; ++i) {
            if (sbz(kActivSBz, i) <= 0) continue;
            if (sbz(kPrSBz, i) > 0) X(QStringLiteral("Pr_SalBz%1").arg(i), N(el("DBtx_PrSbz", j)));
            X(QStringLiteral("SalBz%1").arg(i), N(el("DBtx_SBz", j)));
            ++j;
        }
        C("SalBaza", N(QStringLiteral("DBtx_SalBaza")));
        if (GCf_CuL285 != 0) X(QStringLiteral("SalBaza_L118"), N(QStringLiteral("DBtx_SBz_118")));
        if (num0(GCf_CuOreGarda) > 0 && num0(GCf_CuExcGarda) > 0) {
            X(QStringLiteral("ExcGarda"), F(QStringLiteral("ck_ExcGarda")));
            X(QStringLiteral("BazaGarda"), N(QStringLiteral("DBtx_BzGarda")));
        }
        // Same pairing as for the bases above, with one more condition: the percentage is copied
        // only if the slot's kSFLSp value is 0.
        for (int i = 0, k = 0; i < kSlots; ++i) {
            if (sp(kActivSp, i) <= 0) continue;
            if (sp(kPrSp, i) > 0 && sp(kSFLSp, i) == 0) X(QStringLiteral("Pr_Sp%1").arg(i), N(el("DBtx_PrSp", k)));
            X(QStringLiteral("Sum_Sp%1").arg(i), N(el("DBtx_SumSp", k)));
            ++k;
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la actualizarea recordsetului"), e.numberAndDescription());
        Host().messageBox(QStringLiteral("Eroare la actualizarea recordsetului ...") + kBreak + e.numberAndDescription(),
                          kTitle, kStopIcon);
    }
}

// The employee leaves the month: his pay row and, by choice or by the server's
// rule, his dependants, in one transaction. His extension, bases and leave rows
// stay.
bool DaSalSave::remove() {
    // The number and name are taken before the questions, so all the boxes and both deletes speak
    // of the same employee.
    const int32_t m = b_.marcaNumber();
    const QString name = b_.text(QStringLiteral("DBtx_NuPre"));
    const QString title = QStringLiteral(" Atentie - STERGERE");
    const QString question = QStringLiteral("Sigur stergeti din salarizare marca : %1 ?").arg(m);
    if (Host().messageBox(question + kBreak + QStringLiteral("Nume : ") + name, title, kYesNoDefaultNo) !=
        corvalt::host::IDYES)
        return false;
    if (Host().messageBox(question + kBreak + QStringLiteral("Datele nu mai pot fi recuperate ..."), title,
                          kYesNoDefaultNo) != corvalt::host::IDYES)
        return false;
    // Tells the handler whether there is something to undo: the server lookups below can throw
    // before the transaction is opened.
    bool transaction = false;
    try {
        bool withDependants = false;
        int32_t rule = 0;
        // If the server has this function and it returns a nonzero value, the dependants go
        // without a question. If it is absent or returns 0, the clerk chooses.
        if (stravon::Dialect::ObjectExists(*DBConn, QStringLiteral("Corvalt_StergeSiPersIn")))
            rule = int32_t(num0(stravon::CallFunction(DBConn, QStringLiteral("Corvalt_StergeSiPersIn"))));
        if (rule != 0)
            withDependants = true;
        else
            withDependants =
                Host().messageBox(QStringLiteral("Doriti stergerea persoanelor aflate in intretinere pentru marca : %1 ?")
                                          .arg(m) +
                                      kBreak + QStringLiteral("Nume : ") + name,
                                  QStringLiteral(" Atentie - STERGERE PERS AFLATE IN INTRETINERE"),
                                  kYesNoDefaultNo) == corvalt::host::IDYES;
        // Opened only after the last question, so no transaction waits on the clerk.
        if (!shell::BeginMonthSave(kTitle)) return false;
        transaction = true;
        DBConn->Execute(QStringLiteral("DELETE FROM pCorvalt") + MonthRowWhere(m));
        if (withDependants) DBConn->Execute(QStringLiteral("DELETE FROM pPersIn") + MonthRowWhere(m));
        DBConn->CommitTrans();
        // Cleared only once the commit has succeeded; if the commit throws, the flag is still true
        // and the deletes are rolled back.
        transaction = false;
    } catch (const corvalt::Error& e) {
        if (transaction) rollback();
        Host().logError(QStringLiteral("[%1]").arg(e.number()) + e.description(), QStringLiteral("frmC::DaSal-DelDaSal"));
        Host().messageBox(QStringLiteral("Eroare la stergerea din salarizare !") + kBreak + e.numberAndDescription(), kTitle,
                          kStopIcon);
        return false;
    }
    Host().messageBox(QStringLiteral("Marca : %1 a fost stearsa din salarizare ...").arg(m) + kBreak +
                          QStringLiteral("Nume : ") + name,
                      kTitle, kInfoIcon);
    return true;
}

}  // namespace corvalt::staff
