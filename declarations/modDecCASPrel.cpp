/*
 * Replaces a month's insured rows with those a stored SELECT template yields, adds the employer
 * row a month lacks, and runs the day correction. The unit, year, month and archive flag come from
 * shell globals, so they have to be set before a call and stay unchanged during it. TakeOver reads
 * the template and counts its rows before it deletes anything, then makes its changes inside one
 * savepoint. PrelGenTemplate and PrelGenInsert build the SQL it runs; MonthTable and MonthWhere
 * say which rows are meant.
 */
#include "declarations/modDecCASPrel.h"

#include <QStringList>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "declarations/DeclarationFieldLists.h"
#include "declarations/modDecCASProcedures.h"
#include "pay/MonthChecks.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modDeclaratii.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::declarations {

namespace modDecCAS {

// Empty unless set, and TakeOver tests it before calling. An Error raised by it rolls back the
// whole take-over, the merged duplicates included.
std::function<void()> BeforeTakeOverCommit;

namespace {

using corvalt::Value;

const QString kWindow = QStringLiteral("frmC_DeclCAS1");
constexpr int k2007L01 = 24085;

// The month as one number, year x 12 + month, so that month limits are plain comparisons: 2006-12
// is 24084 and 2007-01 is 24085.
int period() {
    return int(GCf_A_s) * 12 + int(GCf_L_s);
}

// The procedures take these by position: unit, year, month, archive flag. CorrectDays adds the
// norm after them as the fifth argument.
stravon::RoutineArgs monthArgs() {
    return {Value(int32_t(CCod_Unit)), Value(int32_t(GCf_A_s)), Value(int32_t(GCf_L_s)),
            Value(int32_t(InArh ? 1 : 0))};
}

// The same four values as monthArgs, in the same order, as text for the log; a change to one
// belongs in the other too.
QString monthArgsText() {
    return QStringLiteral("%1, %2, %3, %4").arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s).arg(InArh ? 1 : 0);
}

void fail(const corvalt::Error& e, const QString& message, const QString& routine) {
    modDeclaratii::HideWaitMsg();
    modDeclaratii::ShowErr(e, message, kWindow, routine, -1, 16);
}

}  // namespace

// The result goes unquoted into SQL text, so the name has to be a plain table name out of the
// code, not something typed in.
QString MonthTable(const char* name) {
    return (InArh ? QStringLiteral("pArh") : QStringLiteral("p")) + QLatin1String(name);
}

// Starts with a blank so that it can follow a table name directly, and ends open, so that a
// further condition can be added behind it, as TakeOver does.
QString MonthWhere() {
    return QStringLiteral(" WHERE cod_unit=%1 AND AN=%2 AND LN=%3").arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s);
}

// A failure shows no box, so a caller has to test for a negative answer before it uses the result
// as a count.
int MonthRows() {
    try {
        auto rs =
            DBConn->Execute(QStringLiteral("SELECT count(*) AS N FROM ") + MonthTable("XA11") + MonthWhere());
        return rs && !rs->IsEmpty() ? int(rs->GetFldAsLong(QStringLiteral("N"))) : 0;
    } catch (const corvalt::Error& e) {
        Host().logError(kWindow + QStringLiteral("::SetTextSb"), e.numberAndDescription());
        return -1;
    }
}

std::optional<QString> PrelGenTemplate() {
    std::optional<QString> text = modDeclaratii::TemplateForMonth(
        QStringLiteral("Corvalt.DeclCASAsigPrelGen"), modDeclaratii::TemplateBound::Pension);
    if (!text) return std::nullopt;
    QStringList names{QStringLiteral("@CodUnit"), QStringLiteral("@NrSMed"), QStringLiteral("@SalMed"),
                      QStringLiteral("@CASin"),   QStringLiteral("@AN"),     QStringLiteral("@LN"),
                      QStringLiteral("@Vacant")};
    // Before 2006 the sick-leave detail option stays in the text.
    if (period() >= 2006 * 12 + 1) names << QStringLiteral("@CuDetFB");
    names << QStringLiteral("@pCorvalt") << QStringLiteral("@CfgCorvalt") << QStringLiteral("@InArh");
    modDeclaratii::Replacements replacements = modDeclaratii::MonthReplacements(names);
    // Whether the sick leave is paid from the health fund: the pay run's CiCAS then holds
    // the contribution on the sick-leave base.
    replacements.append({QStringLiteral("@FBdAsS"), QString::number(GCf_FBdAsS > 0 ? 1 : 0)});
    return modDeclaratii::Substitute(*text, replacements);
}

QString PrelGenInsert(const QString& tmpl) {
    declarations::TakeOverMonth month;
    // True from 2007-01 on: 2006-12 gives 2006 x 12 + 12 = 24084 and is still left out.
    month.from2007 = period() > 24084;
    month.casDays = GCf_FBdAsS != 0;
    return declarations::TakeOverInsert(corvalt::schema::kInsuredPension, MonthTable("XA11"), tmpl, month);
}

TakeOverResult TakeOver() {
    const QString table = MonthTable("XA11");
    // Declared outside the try so that the handler can tell where the failure was: still empty
    // means that the template was not obtained, filled means that counting its rows failed.
    std::optional<QString> tmpl;
    try {
        tmpl = PrelGenTemplate();
        // Raised as an error so that a missing template takes the same way out as an unreadable
        // one, through the handler below.
        if (!tmpl)
            throw corvalt::Error(
                3021, kWindow,
                QStringLiteral("Nu exista sablonul preluarii pentru ") + modDeclaratii::MonthDate());
        // The template is wrapped as a derived table named t, so it has to be one SELECT that can
        // stand in parentheses. Counting here, before the DELETE, is what keeps the month's rows
        // when the template yields none.
        auto rs =
            DBConn->Execute(QStringLiteral("SELECT COUNT(*) AS N FROM (") + *tmpl + QStringLiteral(") t"));
        if (!rs || rs->IsEmpty() || rs->GetFldAsLong(QStringLiteral("N")) == 0) {
            modDeclaratii::HideWaitMsg();
            wfCommon::MsgBoxEx(QStringLiteral("Nu exista date care sa poata fi preluate!"), QString(), 64,
                               QStringLiteral("Preluare!"), 0);
            return TakeOverResult::NoRows;
        }
    } catch (const corvalt::Error& e) {
        fail(e, QStringLiteral("Eroare la preluarea datelor ..."), QStringLiteral("MainF9"));
        return tmpl ? TakeOverResult::Failed : TakeOverResult::NoTemplate;
    }

    // Each step's message, shown after the rollback when the step fails.
    QString message = QStringLiteral("Nu se pot sterge inregistrarile ...");
    // Carries the failure out of the transaction, so that its box opens after the commit and no
    // lock waits for the clerk to close it.
    bool duplicateFailed = false;
    QString duplicateError;
    try {
        stravon::DBSavepoint transaction(*DBConn);
        try {
            DBConn->Execute(QStringLiteral("DELETE FROM ") + table + MonthWhere());
            // Set before the INSERT, so it is also the message when the removal of the empty rows,
            // ANALYZE or the hook fails.
            message = QStringLiteral("Nu se pot insera date in declaratia de CAS a asiguratilor ...");
            DBConn->Execute(PrelGenInsert(*tmpl));
            DBConn->Execute(
                QStringLiteral("DELETE FROM ") + table + MonthWhere() +
                declarations::AllFiguresZero(corvalt::schema::kInsuredPension));
            // The month's rows were all written again: the server plans the duplicate
            // removal and the recomputations after it on statistics that count them
            // (ANALYZE counts the transaction's own rows).
            if (stravon::Dialect::Kind(*DBConn) == stravon::Dialect::EngineKind::PostgreSQL)
                DBConn->Execute(QStringLiteral("ANALYZE ") + table);
            // The duplicate removal in a savepoint of its own: its failure keeps the rows
            // of the steps before it.
            try {
                // PostgreSQL refuses further statements in a transaction once one has failed,
                // until it is rolled back to a savepoint. Without this inner one a failed merge
                // would take the inserted rows with it.
                stravon::DBSavepoint unit(*DBConn);
                try {
                    stravon::RoutineArgs args = monthArgs();
                    stravon::CallProcedure(DBConn, QLatin1String(modDecCASProcedures::kEliminareDuplicate),
                                           args);
                    unit.Release();
                } catch (const corvalt::Error&) {
                    unit.Rollback();
                    // Goes no further than the next handler, which logs it and lets the take-over
                    // run on to its commit.
                    throw;
                }
            } catch (const corvalt::Error& e) {
                Host().logError(QStringLiteral("frmC_DeclCAS1: [EXEC ") +
                                QLatin1String(modDecCASProcedures::kEliminareDuplicate) + QLatin1Char(' ') +
                                monthArgsText() + QStringLiteral("]"));
                Host().logError(QStringLiteral("frmC_DeclCAS1: [") + e.description() + QStringLiteral("]"));
                duplicateFailed = true;
                duplicateError = e.description();
            }
            if (BeforeTakeOverCommit) BeforeTakeOverCommit();
            transaction.Release();
        } catch (const corvalt::Error&) {
            // Release may itself have raised after closing the savepoint, so Rollback is called
            // only while it is open.
            if (transaction.IsOpen()) transaction.Rollback();
            throw;
        }
    } catch (const corvalt::Error& e) {
        fail(e, message, QStringLiteral("MainF9"));
        return TakeOverResult::Failed;
    }
    if (duplicateFailed) {
        wfZorvexInterface::Wrk().HideProgress();
        Host().messageBox(QStringLiteral("Eroare la procedura de eliminare a CNP-urilor duplicate."), kTitle,
                          16);
    }
    // A pay month computed before a law step changed its values: the rows hold the
    // figures of that computation, and the clerk is told so.
    pay::myModSF::TellLawRedo(GCf_A_s, GCf_L_s,
                              QStringLiteral("declaratia a preluat sumele acelui calcul; recalculati salariile lunii "
                                             "si preluati din nou."),
                              kTitle, kWindow + QStringLiteral("::TakeOver"), [] { modDeclaratii::HideWaitMsg(); });
    return TakeOverResult::Done;
}

bool EnsureEmployerRow() {
    const QString table = MonthTable("XA12");
    try {
        auto n = DBConn->Execute(QStringLiteral("SELECT count(*) AS N FROM ") + table + MonthWhere());
        // A row already there is left as it is; later changes in the employer's data do not reach
        // it from here.
        if (n && !n->IsEmpty() && n->GetFldAsLong(QStringLiteral("N")) > 0) return true;
        const auto unit = modDeclaratii::RstDateUnit;
        if (!unit || unit->IsEmpty())
            throw corvalt::Error(91, kWindow, QStringLiteral("Datele angajatorului lipsesc"));
        // The recordset is shared with the shell, so this also moves the position its other users
        // see.
        unit->MoveFirst();
        declarations::UnitData data;
        // Holds the local pointer by reference, so data must not outlive this call.
        data.value = [&unit](const char* name) {
            return unit->Fields()->Item(Value(QString::fromLatin1(name)))->Value();
        };
        data.unit = CCod_Unit;
        data.year = GCf_A_s;
        data.month = GCf_L_s;
        // Filled side by side from one list, so the nth value belongs to the nth column. The
        // values are joined as they stand and have to be SQL literals already.
        QStringList columns, values;
        for (const auto& [column, value] :
             declarations::UnitAssignments(corvalt::schema::kEmployerPension, data, "modDecCAS::EnsureEmployerRow")) {
            columns << column;
            values << value;
        }
        DBConn->Execute(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
                        columns.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
                        values.join(QLatin1Char(',')) + QStringLiteral(")"));
        return true;
    } catch (const corvalt::Error& e) {
        fail(e, QStringLiteral("Nu se pot incarca datele pt. Declaratia CAS Angajator ..."),
             QStringLiteral("MainF9"));
        return false;
    }
}

// Asks the connection for its latest key, so it has to run right after the row is posted, before
// another insert on DBConn.
void KeepOwnInsertKey(const std::shared_ptr<stravon::DBRecordset>& rows, const QString& field) {
    auto rs = DBConn->Execute(stravon::Dialect::LastInsertKeySql(*DBConn));
    // Without an answer the field keeps what it had, and no error is raised.
    if (!rs || rs->IsEmpty()) return;
    rows->SetMatrixValueRaw(rows->RecNo(), rows->Fields()->Item(field)->index32(),
                            Value(int32_t(rs->Fields()->Item(0)->Value().toDouble())));
}

bool CorrectDays(int norm) {
    try {
        stravon::RoutineArgs args = monthArgs();
        args.push_back(Value(int32_t(norm)));
        // The correction runs in a savepoint of its own, rolled back before the error is shown, so
        // a failure halfway leaves no day counts partly changed.
        stravon::DBSavepoint transaction(*DBConn);
        try {
            stravon::CallProcedure(DBConn, QLatin1String(modDecCASProcedures::kCorrectZileLucr), args);
            transaction.Release();
        } catch (const corvalt::Error&) {
            if (transaction.IsOpen()) transaction.Rollback();
            throw;
        }
        return true;
    } catch (const corvalt::Error& e) {
        // The status text and the busy state are cleared on failure only; after a success they are
        // left to the caller.
        wfZorvexInterface::SetTextLCD(QString());
        wfZorvexInterface::SetBusy(false);
        modDeclaratii::ShowErr(
            e,
            QStringLiteral("Eroare la corectia automata a nr. de zile lucrate in luna %1 anul %2 ...")
                .arg(GCf_L_s)
                .arg(GCf_A_s),
            kWindow, QStringLiteral("CoreNrZile()"), -1, 16);
        return false;
    }
}

}  // namespace modDecCAS

}  // namespace corvalt::declarations
