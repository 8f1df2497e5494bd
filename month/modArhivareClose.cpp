// The month closing run and the next-month preparation: one transaction on DBConn
// from the first archive copy to the initialisation of the next month, committed
// whole or rolled back whole. The windows shown inside it (the departed employees,
// the next month's calendar) write on DBConn, inside the same transaction.
#include <QApplication>
#include <QDate>
#include <QPointer>

#include <exception>
#include <memory>
#include <optional>

#include "data/Catalogue.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "data/DBStatistics.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "data/provider/Engine.h"
#include "month/frmC_InitLuna.h"
#include "month/modArhivare.h"
#include "payrun/MonthHold.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/value/Error.h"
#include "schema/MonthTables.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/MonthParams.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfMainForm.h"
#include "shell/wfZorvexInterface.h"
#include "staff/frmDelPersPlecate.h"

namespace corvalt::month::modArhivare {

namespace {

using corvalt::Value;

const QString kCrLf = QStringLiteral("\r\n");
const QString kIreversibil =
    QStringLiteral("Atentie - aceasta operatie este ireversibila, datele vor putea fi numai consultate !");
const QString kRunFailed = QStringLiteral("Eroare la arhivarea/initializarea lunii urmatoare !");
constexpr int kYes = 6;

Checkpoint& checkpoint() {
    static Checkpoint hook;
    return hook;
}

// Set by failure branch A, whose box already told the clerk what failed.
bool& toldByCalendar() {
    static bool told = false;
    return told;
}

QString num(int64_t n) {
    return QString::number(n);
}

QString unitText() {
    return num(CCod_Unit);
}

QString W(int16_t y, int16_t m) {
    return QStringLiteral(" WHERE Cod_Unit=") + unitText() + QStringLiteral(" AND Anul=") + num(y) +
           QStringLiteral(" AND Luna=") + num(m);
}

QString iso(const QDate& d) {
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}

QString lunAn(int16_t m, int16_t y) {
    return modGenerals::LunAn(m, y, QStringLiteral("."));
}

QString detailOf(const std::exception& e) {
    const auto* err = dynamic_cast<const corvalt::Error*>(&e);
    return err ? err->numberAndDescription() : QStringLiteral("0 - ") + QString::fromUtf8(e.what());
}

QString descriptionOf(const std::exception& e) {
    const auto* err = dynamic_cast<const corvalt::Error*>(&e);
    return err ? err->description() : QString::fromUtf8(e.what());
}

void done(const QString& text) {
    Host().logDebug(text);
    wfZorvexInterface::Wrk().SetProgressText(text);
}

void debugRun(const QString& sql) {
    Host().logDebug(sql);
    DBConn->Execute(sql);
}

// A table whose feature is not built yet holds no data: its step is skipped.
bool present(const QString& table) {
    if (stravon::CatalogueSnapshot::Of(*DBConn)->UserTableExists(table)) return true;
    Host().logDebug(QStringLiteral("Tabela ") + table + QStringLiteral(" nu exista"));
    return false;
}

// A statement whose failure the preparation tolerates: undone alone, so that the
// transaction goes on alike on both engines.
void tolerated(bool (*routine)()) {
    stravon::DBSavepoint unit(*DBConn);
    if (routine())
        unit.Release();
    else
        unit.Rollback();
}

void monthBefore(int16_t& y, int16_t& m) {
    if (m == 1) {
        m = 12;
        --y;
    } else {
        --m;
    }
}

// ---- Steps 18 to 26 of the preparation ----

void presenceDetails(const QDate& D1) {
    if (!present(QStringLiteral("pDPontZi"))) return;
    DBConn->Execute(QStringLiteral("DELETE FROM pDPontZi") + W(GCf_A_s, GCf_L_s) + QStringLiteral(" AND") +
                    QStringLiteral(" Data<'") + iso(D1) + QLatin1Char('\''));
    done(QStringLiteral("Stergere detalii pontaje zilnice efectuata"));
    if (GCf_CuPontZi != 2) return;
    using namespace stravon::Dialect;
    DBConn->Execute(QStringLiteral("UPDATE pDPontZi SET Anul = ") + num(D1.year()) +
                    QStringLiteral(", Luna = ") + num(D1.month()) + QStringLiteral(" WHERE Cod_Unit = ") +
                    unitText() + QStringLiteral(" AND ") + MonthOf(*DBConn, QStringLiteral("Data")) +
                    QLatin1Char('=') + num(D1.month()) + QStringLiteral(" AND ") +
                    YearOf(*DBConn, QStringLiteral("Data")) + QLatin1Char('=') + num(D1.year()));
    done(QStringLiteral("Actualizare pontaje zilnice efectuata"));
}

void workingMonth(int16_t NY, int16_t NM) {
    debugRun(QStringLiteral("UPDATE CFGCorvalt SET LunaDeLucru=") + num(NM) + QStringLiteral(",AnDeLucru=") +
             num(NY) + QStringLiteral(" WHERE CodNod=") + unitText() + QStringLiteral(" AND AnDeLucru=") +
             num(GCf_A_s) + QStringLiteral(" AND LunaDeLucru=") + num(GCf_L_s) +
             QStringLiteral(" AND Curent>0"));
    done(QStringLiteral("Initializare CFGCorvalt incheiata"));
}

// UPDATE T SET Anul=NY,Luna=NM for the rows of Y/M; false when T is not built yet.
bool moveMonth(const QString& table, int16_t NY, int16_t NM, bool debug = false) {
    if (!present(table)) return false;
    const QString sql = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET Anul=") + num(NY) +
                        QStringLiteral(",Luna=") + num(NM) + W(GCf_A_s, GCf_L_s);
    if (debug) Host().logDebug(sql);
    DBConn->Execute(sql);
    return true;
}

constexpr const char* kProductionTables[] = {"pTervaldCCost",
                                             "pTervaldCont",
                                             "pEProduse",
                                             "pTarife",
                                             "pTervaldProductivityGroups",
                                             "pTervaldProductivityLines",
                                             "pTervaldProductivityMarci"};

void productionOutput(int16_t NY, int16_t NM) {
    using namespace stravon::Dialect;
    if (present(QStringLiteral("pRealizat"))) {
        DBConn->Execute(QStringLiteral("DELETE FROM pRealizat") + QStringLiteral(" WHERE Cod_Unit=") +
                        unitText() + QStringLiteral(" AND ") + YearOf(*DBConn, QStringLiteral("Data")) +
                        QLatin1Char('=') + num(GCf_A_s) + QStringLiteral(" AND ") +
                        MonthOf(*DBConn, QStringLiteral("Data")) + QLatin1Char('=') + num(GCf_L_s));
        done(QStringLiteral("Stergere realizari din:") + lunAn(GCf_L_s, GCf_A_s) +
             QStringLiteral(" efectuata"));
    }
    for (const char* t : kProductionTables)
        if (moveMonth(QLatin1String(t), NY, NM))
            done(QStringLiteral("Incrementare luna in ") + QLatin1String(t) + QStringLiteral(" efectuata"));
}

void electronicTimesheet(int16_t NY, int16_t NM, const QDate& D1) {
    if (present(QStringLiteral("pPontElCent"))) {
        QString cells;
        for (int d = 1; d <= 31; ++d) cells += QStringLiteral(",z%1='',o%1=''").arg(d);
        DBConn->Execute(QStringLiteral("UPDATE pPontElCent SET") + QStringLiteral(" Anul=") + num(NY) +
                        QStringLiteral(",Luna=") + num(NM) + cells +
                        QStringLiteral(",Total=0,TotOrig='  0:00',Oper=''") + W(GCf_A_s, GCf_L_s));
        done(QStringLiteral("Incrementare luna si initializare pPontElCent efectuata"));
    }
    if (!present(QStringLiteral("pPontEl"))) return;
    const QDate DL = D1.addDays(-1);
    DBConn->Execute(QStringLiteral("DELETE FROM pPontEl") + W(GCf_A_s, GCf_L_s) + QStringLiteral(" AND") +
                    QStringLiteral(" (Data<='") + iso(DL) + QLatin1Char('\'') +
                    QStringLiteral("   OR (Data='") + iso(D1) + QLatin1Char('\'') +
                    QStringLiteral("     AND Stare>0))"));
    done(QStringLiteral("Stergere pontaje electronice procesate efectuata"));
    moveMonth(QStringLiteral("pPontEl"), NY, NM);
    done(QStringLiteral("Incrementare luna in pontaje electronice efectuata"));
}

constexpr const char* kCodeTables[] = {"pFuncCon",    "pLocFunc", "pMeserii", "pSpecializari", "pSSectii",
                                       "pActivitati", "pCaseAsS", "pCoPlata", "pPersIn",       "pLMAcces"};

void codeTables(int16_t NY, int16_t NM) {
    for (const char* t : kCodeTables)
        if (moveMonth(QLatin1String(t), NY, NM, true))
            done(QStringLiteral("Initializare ") + QLatin1String(t) + QStringLiteral(" incheiata"));
}

void suspendedContracts(int16_t NY, int16_t NM, const QDate& D1) {
    if (!present(QStringLiteral("pContracteSuspendate"))) return;
    const QString key = QStringLiteral(" WHERE Cod_Unit=") + unitText() + QStringLiteral(" and Anul = ") +
                        num(GCf_A_s) + QStringLiteral(" and Luna = ") + num(GCf_L_s);
    const QString sql = QStringLiteral("SELECT * FROM pContracteSuspendate") + key +
                        QStringLiteral(" and DataEnd < '") + iso(D1) + QLatin1Char('\'');
    Host().logDebug(sql);
    auto rs = DBConn->Execute(sql);
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        const corvalt::Date start = rs->GetFldAsDate(QStringLiteral("DataStart"));
        debugRun(QStringLiteral("DELETE FROM pContracteSuspendate") + key + QStringLiteral(" and Marca = ") +
                 rs->GetFldAsString(QStringLiteral("Marca")) + QStringLiteral(" and DataStart = '") +
                 iso(QDate(start.year(), start.month(), start.day())) + QLatin1Char('\''));
    }
    debugRun(QStringLiteral("UPDATE pContracteSuspendate SET Anul = ") + num(NY) + QStringLiteral(",Luna=") +
             num(NM) + W(GCf_A_s, GCf_L_s));
    Host().logDebug(QStringLiteral("Initializare pContracteSuspendate incheiata"));
    wfZorvexInterface::Wrk().SetProgressText(QStringLiteral("Initializare ContracteSuspendate incheiata"));
}

void exceptionsAndPairs(int16_t NY, int16_t NM, const QDate& D1) {
    const bool exceptions = present(QStringLiteral("pExcPon"));
    if (exceptions)
        debugRun(QStringLiteral("DELETE FROM pExcPon") + QStringLiteral(" WHERE Cod_Unit=") + unitText() +
                 QStringLiteral(" and Dt_In < '") + iso(D1) + QLatin1Char('\''));
    if (present(QStringLiteral("p_PontajPerechi")))
        debugRun(QStringLiteral("DELETE FROM p_PontajPerechi") + QStringLiteral(" WHERE CodDiagrama=") +
                 unitText() + QStringLiteral(" and AnI = ") + num(GCf_A_s) + QStringLiteral(" and LunaI = ") +
                 num(GCf_L_s));
    if (!exceptions) return;
    debugRun(QStringLiteral("UPDATE pExcPon SET Anul = ") + num(NY) + QStringLiteral(", Luna=") + num(NM) +
             W(GCf_A_s, GCf_L_s));
    Host().logDebug(QStringLiteral("Initializare pExcPon incheiata"));
    wfZorvexInterface::Wrk().SetProgressText(QStringLiteral("Initializare ExcPon incheiata"));
}

void declarations(int16_t NY, int16_t NM) {
    const QString u = QStringLiteral(" WHERE Cod_Unit=") + unitText();
    const QString y = num(GCf_A_s), m = num(GCf_L_s), ny = num(NY), nm = num(NM);
    auto all = [&](const char* t) {
        if (present(QLatin1String(t))) debugRun(QStringLiteral("DELETE FROM ") + QLatin1String(t) + u);
    };
    all("pXA11");
    // The employer rows: every row but the closed month's goes, and the closed month's
    // moves under the new one with what the clerk typed in it (the CAEN code among
    // them), across the year's end as across any month.
    if (present(QStringLiteral("pXA12"))) {
        debugRun(QStringLiteral("DELETE FROM pXA12") + u + QStringLiteral(" AND NOT (An=") + y +
                 QStringLiteral(" AND Ln=") + m + QLatin1Char(')'));
        debugRun(QStringLiteral("UPDATE pXA12 SET An=") + ny + QStringLiteral(",Ln=") + nm + u +
                 QStringLiteral(" AND An=") + y + QStringLiteral(" AND Ln=") + m);
    }
    all("pXA11ST");
    if (present(QStringLiteral("pXA12ST")))
        debugRun(QStringLiteral("DELETE FROM pXA12ST") + u + QStringLiteral(" AND (An<>") + ny +
                 QStringLiteral(" OR Ln<>") + nm + QLatin1Char(')'));
    if (present(QStringLiteral("pXA2"))) {
        debugRun(QStringLiteral("DELETE FROM pXA2") + u + QStringLiteral(" AND NOT (AD=") + y +
                 QStringLiteral(" AND LD=") + m + QLatin1Char(')'));
        debugRun(QStringLiteral("UPDATE pXA2 SET AD=") + ny + QStringLiteral(",LD=") + nm + u +
                 QStringLiteral(" AND AD=") + y + QStringLiteral(" AND LD=") + m);
    }
    // The insured persons of the unemployment declaration: already in the twin.
    all("pXA1");
    for (const char* t : {"pXAs3b", "pXAs3a", "pXAs3c", "pXAsCMStag", "pXAsCMA2", "pXAsCMA1"}) all(t);
}

void inspectorateRegister(int16_t NY, int16_t NM) {
    if (!stravon::CatalogueSnapshot::Of(*DBConn)->UserTableExists(QStringLiteral("pXITM"))) {
        Host().logDebug(QStringLiteral("Tabela pXITM nu exista"), QStringLiteral("AfterArhLuna"));
        return;
    }
    debugRun(QStringLiteral("UPDATE pXITM SET An=") + num(NY) + QStringLiteral(",Ln=") + num(NM) +
             QStringLiteral(" WHERE Cod_Unit=") + unitText() + QStringLiteral(" AND An=") + num(GCf_A_s) +
             QStringLiteral(" AND Ln=") + num(GCf_L_s));
    done(QStringLiteral("Initializare pXITM incheiata"));
}

constexpr const char* kPaySatellites[] = {"pExtensii", "pConcStat", "pBazeCAS", "pDatorii", "pFoiBoala"};

// The month's tables carried into the next month (schema/MonthTables.h, where the
// month's door reads them too).
constexpr const auto& kCarried = schema::kCarriedTables;

void lockUnit() {
    // A no-op write: PostgreSQL locks the unit's row, SQLite takes the database's
    // write lock. Beside the month's hold (ArhivareLuna), it keeps a program that
    // holds no month (an older one) from writing the unit's row meanwhile.
    DBConn->Execute(QStringLiteral("UPDATE CFGCorvalt SET Curent=Curent WHERE CodNod=") + unitText() +
                    QStringLiteral(" AND Curent>0"));
}

// The windows painted now (the status line told), not when the wait that follows ends.
void repaintNow() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->repaint();
}

// The sessions of the saves in flight, as the server knows them: the account, the
// address it came from, since when its transaction runs; one a line, in the order they
// began. Empty when none holds the door's mark now. Named are the sessions of this
// database (a table of another database of the server may have the same number) whose
// lock on pCorvalt keeps the closing's copy waiting: the door's mark (ROW SHARE) and the
// writers'; a session that has only read the table within its transaction (ACCESS
// SHARE) does not, and is not named.
QStringList savesInFlight() {
    QStringList who;
    for (auto rs = DBConn->Execute(QStringLiteral(
             "SELECT a.usename, COALESCE(host(a.client_addr), 'local'), to_char(a.xact_start, "
             "'DD.MM.YYYY HH24:MI:SS'), a.pid FROM pg_stat_activity a WHERE a.pid <> pg_backend_pid() AND "
             "a.datname = current_database() AND EXISTS (SELECT 1 FROM pg_locks l WHERE l.pid = a.pid AND "
             "l.granted AND l.database = (SELECT oid FROM pg_database WHERE datname = current_database()) AND "
             "l.relation = 'pcorvalt'::regclass AND l.mode <> 'AccessShareLock') ORDER BY a.xact_start, a.pid"));
         rs && !rs->Eof(); rs->MoveNext()) {
        const auto text = [&rs](int i) {
            const Value v = rs->Fields()->Item(i)->Value();
            return v.isNull() ? QString() : v.toText().trimmed();
        };
        who << QStringLiteral("utilizatorul %1 (adresa %2, sesiunea %3, din %4)")
                   .arg(text(0), text(1), text(3), text(2));
    }
    return who;
}

// What the closing tells while it waits for the saves in flight `who`.
QString waitingForSaves(const QStringList& who) {
    return QStringLiteral("Arhivarea lunii %1 asteapta sa se incheie salvarea inceputa inainte de ")
               .arg(lunAn(GCf_L_s, GCf_A_s)) +
           (who.isEmpty() ? QStringLiteral("alt program") : who.join(QStringLiteral("; "))) + QStringLiteral("...");
}

// On SQLite the closing waits for the write lock a save in flight holds, from the
// month's hold (its holder's row) to its own transaction: while one lives, each such
// wait names the saves that other programs mark, on the status line and in the event
// log, as on the server (waitForSavesInFlight). The engine's own notice of a long wait
// (kLongWaitMs) comes once, naming the same saves in its own words: the closing's are
// told again after it.
class SavesNamed {
public:
    SavesNamed() : file_(DBConn ? DBConn->SqliteFile() : QString()) {
        if (file_.isEmpty() || stravon::engine::hasWaitGiveUp()) return;
        watching_ = true;
        stravon::engine::setWaitGiveUp([this](int waitedMs) {
            ask(waitedMs);
            return false;
        });
    }
    ~SavesNamed() {
        if (!watching_) return;
        stravon::engine::setWaitGiveUp({});
        if (!told_.isEmpty()) Host().statusText(QString());
    }
    SavesNamed(const SavesNamed&) = delete;
    SavesNamed& operator=(const SavesNamed&) = delete;

private:
    void ask(int waitedMs) {
        const QStringList who = payrun::MarkedSaves(file_);
        if (who.isEmpty()) return;
        const QString text = waitingForSaves(who);
        const bool again = !afterNotice_ && waitedMs > stravon::engine::kLongWaitMs;
        if (text == told_ && !again) return;
        if (text != told_) Host().logInfo(text, QStringLiteral("modArhivare::ArhivareLuna"));
        afterNotice_ = afterNotice_ || again;
        told_ = text;
        Host().statusText(text);
        repaintNow();
    }

    QString file_;
    bool watching_ = false;
    QString told_;
    bool afterNotice_ = false;
};

void waitForSavesInFlight() {
    // The saves that passed the month's door before this closing held the month hold
    // its mark on the server (shell::BeginThroughMonthDoor): the copy waits for them
    // to end, so that none commits into the month once its archive is made, and the
    // saves after them are refused at the door. SQLite's write lock, taken with the
    // transaction, orders them already (its wait names the saves: SavesNamed).
    if (stravon::Dialect::Kind(*DBConn) != stravon::Dialect::EngineKind::PostgreSQL) return;
    bool taken = false;
    {
        stravon::DBSavepoint now(*DBConn);
        try {
            DBConn->Execute(QStringLiteral("LOCK TABLE pCorvalt IN EXCLUSIVE MODE NOWAIT"));
            taken = true;
        } catch (const corvalt::Error&) {
            // Held by a save in flight: the statement alone is undone, the unit goes on.
        }
        now.Release();
    }
    if (taken) return;
    // The clerk is told whom the closing waits for before it waits.
    const QString told = waitingForSaves(savesInFlight());
    Host().logInfo(told, QStringLiteral("modArhivare::ArhivareLuna"));
    Host().statusText(told);
    repaintNow();
    DBConn->Execute(QStringLiteral("LOCK TABLE pCorvalt IN EXCLUSIVE MODE"));
    Host().statusText(QString());
}

void runProcedure(const QString& name, const QString& statement, stravon::RoutineArgs args) {
    wfZorvexInterface::Wrk().ShowProgress(0, 0, 0, 0);
    Host().logDebug(statement);
    stravon::CallProcedure(DBConn, name, args);
}

// The optional server procedures, after the commit; false after a failure, logged.
bool optionalProcedures(int16_t NY, int16_t NM) {
    auto& wrk = wfZorvexInterface::Wrk();
    const Value unit{int32_t(CCod_Unit)};
    QString current;
    try {
        current = QStringLiteral("SP_PontajPtOreLunaAnterioara");
        if (stravon::Dialect::ObjectExists(*DBConn, current)) {
            runProcedure(current, QStringLiteral("EXEC  SP_PontajPtOreLunaAnterioara ") + unitText(), {unit});
            wrk.HideProgress();
            Host().logDebug(QStringLiteral("-----------------------------executat"));
        }
        current = QStringLiteral("SP_AducereDateNou");
        if (stravon::Dialect::ObjectExists(*DBConn, current)) {
            runProcedure(current,
                         QStringLiteral("EXEC  SP_AducereDateNou ") + unitText() + QStringLiteral(", ") +
                             num(NY) + QStringLiteral(", ") + num(NM),
                         {unit, Value(int32_t(NY)), Value(int32_t(NM))});
            Host().logDebug(QStringLiteral("Executie procedura SP_ADucereDateNou incheiata"));
            wrk.HideProgress();
        }
        current = QStringLiteral("SP_CalculConcediuAnual");
        if (NM == 1 && stravon::Dialect::ObjectExists(*DBConn, current)) {
            runProcedure(
                current,
                QStringLiteral("EXEC  SP_CalculConcediuAnual ") + unitText() + QStringLiteral(", ") + num(NY),
                {unit, Value(int32_t(NY))});
            Host().logDebug(QStringLiteral("Executie procedura SP_CalculConcediuAnual incheiata"));
            wrk.HideProgress();
        }
        return true;
    } catch (const std::exception& e) {
        // The month is closed: the failure is the procedure's, not the closing's.
        wrk.HideProgress();
        Host().logError(QStringLiteral("Eroare la executia procedurii ") + current +
                            QStringLiteral(" dupa arhivarea lunii ") + lunAn(GCf_L_s, GCf_A_s),
                        detailOf(e));
        Host().logError(QStringLiteral("Err.Description[") + descriptionOf(e) + QLatin1Char(']'));
        return false;
    }
}

}  // namespace

void SetCheckpoint(Checkpoint hook) {
    checkpoint() = std::move(hook);
}

void Reached(const QString& point) {
    if (checkpoint()) checkpoint()(point);
}

void CarryMonthRows(const LunaInchisa& l, int16_t NY, int16_t NM) {
    const QString where = W(l.an, l.luna);
    // The pay satellites of the employees whose pay record the departed-employees
    // window removed: they are in the twins already, and go with the pay record.
    if (present(QStringLiteral("pCorvalt")))
        for (const char* t : kPaySatellites) {
            const QString table = QLatin1String(t);
            if (!present(table)) continue;
            debugRun(QStringLiteral("DELETE FROM ") + table + where +
                     QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM pCorvalt c WHERE c.Cod_Unit=") + table +
                     QStringLiteral(".Cod_Unit AND c.Anul=") + table + QStringLiteral(".Anul AND c.Luna=") +
                     table + QStringLiteral(".Luna AND c.Marca=") + table + QStringLiteral(".Marca)"));
        }
    for (const char* t : kCarried) {
        const QString table = QLatin1String(t);
        if (!present(table)) continue;
        debugRun(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET Anul=") + num(NY) +
                 QStringLiteral(",Luna=") + num(NM) + where);
        done(QStringLiteral("Initializare ") + table + QStringLiteral(" incheiata"));
    }
}

void DelPersPlecate() {
    // The window lets itself go when it closes.
    QPointer<staff::frmDelPersPlecate> w = new staff::frmDelPersPlecate();
    if (w->Init(false)) w->ShowModal(fMain.data());
    delete w.data();
}

namespace {

// The statistics of those of `names` the database has gathered again, on either
// engine (stravon::RefreshStatistics); with `keysOnly` of their unit, month and
// employee columns alone on the server. A failure is logged as `routine`'s and
// changes nothing else.
void analyze(const QStringList& names, bool keysOnly, const QString& routine) {
    if (!DBConn) return;
    const QString failed = stravon::RefreshStatistics(*DBConn, names, keysOnly);
    if (!failed.isEmpty()) Host().logDebug(QStringLiteral("ANALYZE - ") + failed, routine);
}

// Inside the closing's transaction, once the month rows moved to the next month: the
// statistics of the moved tables gathered again (ANALYZE counts the transaction's own
// rows), so that the initialisation's joins over the new month are planned on its
// rows, not on statistics that never saw that month (a nested join scanning the whole
// month for each employee). Held until the transaction ends, it makes another ANALYZE
// of those tables wait.
void refreshCarriedStatistics() {
    QStringList tables;
    for (const char* t : kCarried) tables << QLatin1String(t);
    analyze(tables, true, QStringLiteral("modArhivare::AfterArhLuna"));
}

}  // namespace

bool AfterArhLuna(int16_t& Za) {
    const LunaInchisa l{int32_t(CCod_Unit), GCf_A_s, GCf_L_s};
    int16_t NY = l.an, NM = l.luna;
    if (NM == 12) {
        NM = 1;
        ++NY;
    } else {
        ++NM;
    }
    const QDate D1(NY, NM, 1);
    auto& wrk = wfZorvexInterface::Wrk();

    PreluareBazeFNUASS(l);
    tolerated(GolCaLun);
    tolerated(GolPontZi);
    DelPersPlecate();
    const int16_t Zc = GCf_ZiNorm;

    QPointer<frmC_InitLuna> calendar = new frmC_InitLuna();
    if (!calendar->Init(NY, NM, true, true)) {
        delete calendar.data();
        Host().logError(QStringLiteral("Eroare modArhivare::AfterArhLuna - Ofrm_InitLuna::Init(") + num(NM) +
                        QLatin1Char(',') + num(NY) + QLatin1Char(')'));
        Host().logError(QStringLiteral("Err.Description[") + QStringLiteral("frmC_InitLuna::Init") +
                        QLatin1Char(']'));
        Host().messageBox(QStringLiteral("Eroare la arhivarea lunii ") + lunAn(l.luna, l.an), kTitle, 16);
        toldByCalendar() = true;
        return false;
    }
    bool calendarFailed = false;
    calendar->TellFailureTo(&calendarFailed);
    calendar->ShowModal(fMain.data());
    if (calendarFailed) {
        // The window told its failure and closed: the closing is undone, not told again.
        delete calendar.data();
        toldByCalendar() = true;
        return false;
    }

    wrk.ShowProgress(1, 0, 0, 0);
    wrk.SetProgressText(QStringLiteral("Pregatire luna : ") + lunAn(NM, NY));
    if (GCf_ModCReal.isNumeric() && GCf_ModCReal.toInt32() == 255)
        DBConn->Execute(QStringLiteral("UPDATE pExtensii SET") + QStringLiteral(" CuReal=1") +
                        W(l.an, l.luna) + QStringLiteral(" AND CuReal=2"));

    // From here on a failure takes branch B.
    struct Section {
        int step;
        std::function<bool()> run;
    };
    const std::vector<Section> sections = {
        {12, [&] { return IncrementareBazeCAS(l, Zc); }},
        {13, [&] { return PreluareDatorii(l); }},
        {14, [&] { return IncrementareConcStat(l); }},
        {15, [&] { return InitializareVechimi(l, Za); }},
        {16, [&] { return InitializareZileCompensate(l); }},
        {17, [&] { return InitializareAlteDeduceri(l); }},
    };
    try {
        for (const Section& s : sections) {
            Reached(QStringLiteral("section:") + num(s.step));
            if (!s.run()) return false;
        }
        Reached(QStringLiteral("section:18"));
        presenceDetails(D1);
        Reached(QStringLiteral("section:19"));
        workingMonth(NY, NM);
        if (GCf_ModCReal.isNumeric() && GCf_ModCReal.toInt32() > 254) {
            Reached(QStringLiteral("section:20"));
            productionOutput(NY, NM);
        }
        Reached(QStringLiteral("section:21"));
        electronicTimesheet(NY, NM, D1);
        Reached(QStringLiteral("section:22"));
        codeTables(NY, NM);
        Reached(QStringLiteral("section:23"));
        suspendedContracts(NY, NM, D1);
        Reached(QStringLiteral("section:24"));
        exceptionsAndPairs(NY, NM, D1);
        Reached(QStringLiteral("section:25"));
        declarations(NY, NM);
        Reached(QStringLiteral("section:26"));
        inspectorateRegister(NY, NM);
        Reached(QStringLiteral("section:26a"));
        CarryMonthRows(l, NY, NM);
        refreshCarriedStatistics();
    } catch (const std::exception& e) {
        return PreparationFailed(e);
    }
    GCf_L_s = NM;
    GCf_A_s = NY;
    GCf_NrZileLuna = modGenerals::GetZileLuna(NY, NM);
    delete calendar.data();
    wrk.HideProgress();
    return true;
}

void RefreshStatistics() {
    QStringList tables;
    for (const ArchiveStep& step : ArchiveSteps()) tables << step.source << QStringLiteral("pArh") + step.source.mid(1);
    tables << QStringLiteral("ArhCFGCorvalt") << QStringLiteral("p_ArhPontajPerechi");
    analyze(tables, true, QStringLiteral("modArhivare::RefreshStatistics"));
}

bool ArhivareLuna() {
    auto& wrk = wfZorvexInterface::Wrk();
    const int16_t Y = GCf_A_s, M = GCf_L_s;
    const QString M0 = lunAn(M, Y);
    if (Host().messageBox(
            QStringLiteral("Arhivati luna : ") + M0 + QStringLiteral(" ?") + kCrLf + kIreversibil, kTitle,
            292) != kYes) {
        Host().messageBox(QStringLiteral("Ati renuntat la arhivarea lunii : ") + M0 + QStringLiteral("..."),
                          kTitle, 64);
        return false;
    }
    if (Host().messageBox(
            QStringLiteral("Sigur arhivati luna: ") + M0 + QStringLiteral(" ?") + kCrLf + kIreversibil,
            kTitle, 308) != kYes) {
        Host().messageBox(QStringLiteral("Ati renuntat la inchiderea lunii : ") + M0 + QStringLiteral("..."),
                          kTitle, 64);
        return false;
    }
    // The month is this closing's alone until it ends: a payroll run, an opening or a
    // closing of it from elsewhere is refused meanwhile, and this one is refused while
    // one of them runs. Its boxes after the work (the end, a failure) come once the
    // month is let go, so that none holds the month while it waits for the clerk.
    QString refusal;
    // Until its transaction is begun, a wait for a save in flight names the save.
    std::optional<SavesNamed> naming;
    naming.emplace();
    std::unique_ptr<payrun::MonthHold> hold = payrun::MonthHold::Take(payrun::kWorkClose, Y, M, &refusal);
    // The closing works with the month's parameters as stored now (the working days,
    // the meal tickets, the bonuses kept), with those another program saved since this
    // one loaded them.
    if (!hold || !ReloadStoredConfiguration(&refusal)) {
        hold.reset();
        Host().logWarn(QStringLiteral("Arhivare refuzata - ") + refusal);
        Host().messageBox(refusal, kTitle, 48);
        return false;
    }
    Host().logWarn(QStringLiteral("===== Incepe arhivarea lunii ") + M0 + QStringLiteral(" - Unitate : ") +
                   HostUnitName + QStringLiteral(" ====="));
    const int16_t savedZiNorm = GCf_ZiNorm;
    int16_t Z = GCf_ZiNorm;
    toldByCalendar() = false;
    bool open = false;

    // Back to the month being closed, its working days, the transaction undone and the
    // month let go.
    auto restore = [&] {
        GCf_A_s = Y;
        GCf_L_s = M;
        GCf_ZiNorm = savedZiNorm;
        GCf_NrZileLuna = modGenerals::GetZileLuna(Y, M);
        if (open) {
            open = false;
            try {
                DBConn->RollbackTrans();
            } catch (const std::exception& e) {
                Host().logError(QStringLiteral("Err.Description[") + descriptionOf(e) + QLatin1Char(']'));
            }
        }
        hold.reset();
        modApp::FlushExecLog();
    };
    const QString failedEntry = QStringLiteral("===== Eroare la arhivarea lunii ") + M0 +
                                QStringLiteral(" - Unitate : ") + HostUnitName + QStringLiteral(" =====");
    try {
        wrk.ShowProgress(1, 0, 0, 0);
        wrk.SetProgressText(QStringLiteral("Arhivare luna ") + M0);
        DBConn->BeginTrans();
        naming.reset();
        open = true;
        lockUnit();
        waitForSavesInFlight();
        // Closed meanwhile by a closing that ended before this one held the month.
        if (payrun::MonthClosed(Y, M)) {
            restore();
            const QString moved = payrun::MonthHold::MonthMoved(Y, M);
            Host().logWarn(QStringLiteral("Arhivare refuzata - ") + moved);
            Host().messageBox(moved, kTitle, 48);
            return false;
        }
        stravon::CatalogueSnapshot::Of(*DBConn)->Refresh();
        if (GCf_ModCReal.isNumeric() && GCf_ModCReal.toInt32() == 252)
            Host().logError(QStringLiteral("CheckInAct pentru toti !!!"), QStringLiteral("de verificat"));
        bool ok = RunArchiveSteps();
        wrk.HideProgress();
        Z = GCf_ZiNorm;
        if (ok) ok = AfterArhLuna(Z);
        if (!ok) {
            const bool told = toldByCalendar();
            restore();
            Host().logError(failedEntry);
            if (!told) Host().messageBox(kRunFailed, kTitle, 16);
            return false;
        }
        int16_t NY = GCf_A_s, NM = GCf_L_s;
        if (!InitializareLuna(NY, NM)) {
            restore();
            Host().logError(QStringLiteral("===== Eroare la initializarea lunii ") + M0 +
                            QStringLiteral(" - Unitate : ") + HostUnitName + QStringLiteral(" ====="));
            Host().messageBox(kRunFailed, kTitle, 16);
            return false;
        }
        Reached(QStringLiteral("commit"));
        DBConn->CommitTrans();
        open = false;
        RefreshStatistics();
    } catch (const std::exception& e) {
        restore();
        Host().logError(failedEntry);
        Host().logError(QStringLiteral("Err.Description[") + descriptionOf(e) + QLatin1Char(']'));
        Host().messageBox(kRunFailed, kTitle, 16);
        return false;
    }
    int16_t cy = GCf_A_s, cm = GCf_L_s;
    monthBefore(cy, cm);
    Host().logWarn(QStringLiteral("===== Arhivarea lunii ") + lunAn(cm, cy) +
                   QStringLiteral(" - Unitate : ") + HostUnitName + QStringLiteral(" incheiata ====="));
    GCf_NrZileLuna = modGenerals::GetZileLuna(GCf_A_s, GCf_L_s);
    GCf_ZiNormAnt = Value(int32_t(Z));
    optionalProcedures(GCf_A_s, GCf_L_s);
    // The new month's parameters, which this closing wrote, are what this program works
    // with from now on: loaded as they are stored, so that the next work finds nothing
    // changed by another program.
    if (!LoadAfterOwnWork(&refusal)) Host().logWarn(refusal);
    hold.reset();
    TellInitialised();
    return true;
}

}  // namespace corvalt::month::modArhivare
