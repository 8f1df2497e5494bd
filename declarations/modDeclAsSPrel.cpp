/*
 * Rebuilds the month's declaration rows from the pay tables in one transaction: RunPrelGenAsS
 * empties the declaration tables, refreshes the total row and fills the tables again step by step.
 * The order matters, because co-insured persons are taken for insured rows already written,
 * contribution periods for certificates already copied, and the duplicate removal works on what
 * the earlier steps left. The month comes from the globals CCod_Unit, GCf_A_s and GCf_L_s, which
 * each step reads for itself. The steps raise on failure and leave the rollback and the message to
 * RunPrelGenAsS.
 */
#include "declarations/modDeclAsSPrel.h"

#include <QStringList>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "data/RoutineRegistry.h"
#include "declarations/DeclarationFieldLists.h"
#include "declarations/modDeclAsS.h"
#include "declarations/modDeclAsSRoutines.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/MonthParams.h"
#include "shell/modDeclaratii.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::declarations {

namespace modDeclAsS {

std::function<void()> BeforePrelCommit;

namespace {

using corvalt::Value;

constexpr int k2007L08 = 24092;
// Periods count as year x 12 + month: 2007 x 12 + 9 = 24093.
constexpr int k2007L09 = 24093;

QString table(const QString& infix, const char* name) {
    return QStringLiteral("p") + infix + QLatin1String(name);
}

// The month's condition on the pay tables (Anul, Luna), with an alias.
QString payMonth(const QString& alias) {
    return QStringLiteral("%1.Cod_Unit=%2 AND %1.Anul=%3 AND %1.Luna=%4").arg(alias).arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s);
}

void progress(const QString& text) {
    wfZorvexInterface::Wrk().SetProgressText(text);
}

// The procedures read these by position: unit, year, month, archive flag. The flag comes from
// InArh while the other steps get an infix from their caller, so the two must point to the same
// set of tables.
stravon::RoutineArgs monthArgs() {
    return {Value(int32_t(CCod_Unit)), Value(int32_t(GCf_A_s)), Value(int32_t(GCf_L_s)),
            Value(int32_t(InArh ? 1 : 0))};
}

void callProcedure(const char* name) {
    stravon::RoutineArgs args = monthArgs();
    stravon::CallProcedure(DBConn, QLatin1String(name), args);
}

}  // namespace

void DelDecAsS(const QString& infix) {
    const QString month = MonthCondition();
    progress(QStringLiteral("Stergere stagii ..."));
    // The periods table names its month columns Anul and Luna where the other declaration tables
    // have An and Ln, so the condition is spelled out instead of taken from MonthCondition().
    DBConn->Execute(QStringLiteral("DELETE FROM %1 WHERE Cod_Unit=%2 AND Anul=%3 AND Luna=%4")
                        .arg(table(infix, "XAsCMStag"))
                        .arg(CCod_Unit)
                        .arg(GCf_A_s)
                        .arg(GCf_L_s));
    progress(QStringLiteral("Stergere concedii medicale ..."));
    DBConn->Execute(QStringLiteral("DELETE FROM ") + table(infix, "XAsCMA2") + month);
    progress(QStringLiteral("Stergere coasigurati ..."));
    DBConn->Execute(QStringLiteral("DELETE FROM ") + table(infix, "XAs3b") + month);
    progress(QStringLiteral("Stergere asigurati ..."));
    DBConn->Execute(QStringLiteral("DELETE FROM ") + table(infix, "XAs3a") + month);
    progress(QStringLiteral("Stergere declaratii angajator ..."));
    // The 255 row stays, and with it its settlement date and amounts; KeepTotalRow looks for it
    // next.
    DBConn->Execute(QStringLiteral("DELETE FROM ") + table(infix, "XAs3c") + month + QStringLiteral(" AND Cod_CAsS<>255"));
}

void KeepTotalRow(const QString& infix) {
    const QString funds = table(infix, "XAs3c");
    // The code goes into both statements without quotes, so it has to be a plain number.
    const QString cf = modDeclaratii::FiscalCodeDigits(GCf_CodFiscal);
    const auto rs =
        DBConn->Execute(QStringLiteral("SELECT COUNT(*) AS N FROM ") + funds + MonthCondition() + QStringLiteral(" AND Cod_CAsS=255"));
    // An existing total row gets a new CF and keeps its DLich. The update names no fund, so it
    // reaches every row of the month, which right after DelDecAsS is the total row alone.
    if (rs && !rs->Eof() && rs->GetFldAsLong(QStringLiteral("N")) > 0)
        DBConn->Execute(QStringLiteral("UPDATE ") + funds + QStringLiteral(" SET CF=") + cf + MonthCondition());
    else
        DBConn->Execute(QStringLiteral("INSERT INTO %1 (Cod_Unit,An,Ln,CF,Cod_CAsS,DLich) VALUES (%2,%3,%4,%5,255,'%6')")
                            .arg(funds)
                            .arg(CCod_Unit)
                            .arg(GCf_A_s)
                            .arg(GCf_L_s)
                            .arg(cf, SettlementDate()));
}

void InsAsSAsig() {
    progress(QStringLiteral("Inserare asigurati ..."));
    try {
        callProcedure(modDeclAsSRoutines::kPrelAsSAsig);
    } catch (const corvalt::Error& e) {
        // Logged under the step's own name, then raised again so that RunPrelGenAsS rolls back.
        Host().logError(QStringLiteral("Eroare inserare asigurati - Ofrm_DeclAsS1::InsAsSAsig"), e.numberAndDescription());
        throw;
    }
}

void InsAsSCoAs() {
    progress(QStringLiteral("Inserare coasigurati ..."));
    try {
        callProcedure(modDeclAsSRoutines::kPrelAsSCoAs);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare inserare co-asigurati - Ofrm_DeclAsS1::InsAsSCoAs"),
                        e.numberAndDescription());
        throw;
    }
}

// The joins are inner, so a certificate is copied when its person has both a pay row and a pPerson
// record. The field list's placeholders are filled here: $NORM with GCf_ZiNorm, $WORKED with the
// SQL of the worked days held between 0 and that norm.
void InsAsSCMA2(const QString& infix) {
    progress(QStringLiteral("Inserare concedii medicale ..."));
    const int norm = GCf_ZiNorm;
    const declarations::HealthTakeOverLists lists = declarations::HealthTakeOver(
        corvalt::schema::kHealthCertificates, Period(), [&](const QString& source) {
            if (source == QLatin1String("$NORM")) return QString::number(norm);
            if (source == QLatin1String("$WORKED"))
                return modDeclAsSRoutines::ZileLucrateSql(QStringLiteral("Ps"), table(infix, "Extensii"), norm);
            return source;
        });
    // One arg call with all the texts fills the markers in a single pass, so a percent sign inside
    // the field lists is not taken for a marker.
    DBConn->Execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 Ps JOIN pPerson P ON P.Cod_Unit=Ps.Cod_Unit "
                                   "AND P.Marca=Ps.Marca JOIN %5 FB ON FB.Cod_Unit=Ps.Cod_Unit AND FB.Anul=Ps.Anul AND "
                                   "FB.Luna=Ps.Luna AND FB.Marca=Ps.Marca WHERE %6 AND Ps.ScutAsSA=0 AND "
                                   "(FB.CodBoala IN (0,2,3,4,5,9,10,12,13,14) OR (FB.CodBoala IN (17,18) AND "
                                   "COALESCE(FB.Aviz,0)=0)) ORDER BY FB.Marca,FB.D_InFB")
                        .arg(table(infix, "XAsCMA2"), lists.columns, lists.values,
                             table(infix, "Corvalt"), table(infix, "FoiBoala"), payMonth(QStringLiteral("Ps"))));
}

QString StagInsertSql(const QString& infix, const QString& condition) {
    // Period 24092 reads z_Con, 24093 z_PSan. The token is replaced inside the source text, so
    // what surrounds it is kept.
    const QString days = Period() >= k2007L09 ? QStringLiteral("z_PSan") : QStringLiteral("z_Con");
    const declarations::HealthTakeOverLists lists =
        declarations::HealthTakeOver(corvalt::schema::kHealthPeriods, Period(), [&](QString source) {
            return source.replace(QLatin1String("$DAYS"), days);
        });
    // The condition follows the month's own directly, so it has to begin with a blank and AND; it
    // may end with an ORDER BY.
    return QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 BZ WHERE %5%6")
        .arg(table(infix, "XAsCMStag"), lists.columns, lists.values, table(infix, "BazeCAS"), payMonth(QStringLiteral("BZ")), condition);
}

void InsAsSStag(const QString& infix) {
    progress(QStringLiteral("Inserare stagii ..."));
    // Through IN, a person with three certificates gives the same rows as one with a single
    // certificate.
    DBConn->Execute(StagInsertSql(infix, QStringLiteral(" AND BZ.Marca IN (SELECT DISTINCT A2.Marca FROM %1 A2%2) "
                                                        "ORDER BY BZ.Marca")
                                             .arg(table(infix, "XAsCMA2"), MonthCondition(QStringLiteral("A2")))));
}

PrelResult RunPrelGenAsS() {
    // The take-over is of the month's parameters and the unit's row as stored now.
    if (!ReloadStoredConfigurationOrSay(kTitle)) return PrelResult::Failed;
    const QString infix = Infix();
    auto& wrk = wfZorvexInterface::Wrk();
    wrk.ShowProgress(0, 0, 0, 0);
    bool begun = false;
    bool duplicateFailed = false;
    try {
        DBConn->BeginTrans();
        begun = true;
        DelDecAsS(infix);
        KeepTotalRow(infix);
        InsAsSAsig();
        InsAsSCoAs();
        InsAsSCMA2(infix);
        InsAsSStag(infix);
        // The duplicate removal runs in a savepoint of its own, so that its failure
        // leaves the rows of the steps before it in the transaction.
        const QString statement = QLatin1String(modDeclAsSRoutines::kEliminareDuplicate) + QStringLiteral(" ") +
                                  QString::number(CCod_Unit) + QStringLiteral(", ") + QString::number(GCf_A_s) +
                                  QStringLiteral(", ") + QString::number(GCf_L_s) + QStringLiteral(", ") +
                                  QString::number(InArh ? 1 : 0);
        // The inner handler undoes the savepoint and raises again; the outer one logs and lets the
        // take-over go on to its commit. The statement text above serves the log, the call itself
        // goes through callProcedure.
        try {
            stravon::DBSavepoint unit(*DBConn);
            try {
                callProcedure(modDeclAsSRoutines::kEliminareDuplicate);
                unit.Release();
            } catch (const corvalt::Error&) {
                unit.Rollback();
                throw;
            }
        } catch (const corvalt::Error& e) {
            Host().logError(QStringLiteral("frmC_DeclAss1: [") + statement + QStringLiteral("]"));
            Host().logError(QStringLiteral("frmC_DeclAss1: [") + e.description() + QStringLiteral("]"));
            duplicateFailed = true;
        }
        if (BeforePrelCommit) BeforePrelCommit();
        // Cleared before the commit because a failed commit may or may not leave the transaction
        // open; InTransaction() then decides whether a rollback is still due.
        begun = false;
        DBConn->CommitTrans();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare Ofrm_DeclAsS1::PrelGenAsS"), e.numberAndDescription());
        if (begun || DBConn->InTransaction()) {
            try {
                // A failing rollback is logged and goes no further, so the clerk is still shown
                // the first error.
                DBConn->RollbackTrans();
            } catch (const corvalt::Error& r) {
                Host().logError(QStringLiteral("Eroare Ofrm_DeclAsS1::PrelGenAsS (rollback)"), r.numberAndDescription());
            }
        }
        wrk.HideProgress();
        wfCommon::MsgBoxEx(QStringLiteral("Eroare preluare generala ..."), e.numberAndDescription(), 16, kTitle, 0);
        return PrelResult::Failed;
    }
    wrk.HideProgress();
    // Told after the commit, so that the transaction is not held open while the box waits for an
    // answer.
    if (duplicateFailed)
        Host().messageBox(QStringLiteral("Eroare la procedura de eliminare a CNP-urilor duplicate."), kTitle, 16);
    return PrelResult::Done;
}

}  // namespace modDeclAsS

}  // namespace corvalt::declarations
