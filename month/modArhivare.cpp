#include "month/modArhivare.h"

#include <QDate>
#include <QDateTime>

#include <exception>

#include "data/Catalogue.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::month::modArhivare {

namespace {

const QString kCrLf = QStringLiteral("\r\n");

MessageBox& messageBox() {
    static MessageBox box;
    return box;
}

int16_t msgBoxEx(const QString& msg, const QString& detail, int32_t buttons, const QString& title) {
    if (messageBox()) return messageBox()(msg, detail, buttons, title);
    return wfCommon::MsgBoxEx(msg, detail, buttons, title);
}

std::shared_ptr<stravon::CatalogueSnapshot> catalogue() {
    return stravon::CatalogueSnapshot::Of(*DBConn);
}

QString num(int64_t n) {
    return QString::number(n);
}

QString unit() {
    return num(CCod_Unit);
}

// " WHERE Cod_Unit=<unit> AND Anul=<year> AND Luna=<month>" of the working month.
QString monthWhere() {
    return QStringLiteral(" WHERE Cod_Unit=") + unit() + QStringLiteral(" AND Anul=") + num(GCf_A_s) +
           QStringLiteral(" AND Luna=") + num(GCf_L_s);
}

QString isoDate(const QDate& d) {
    return d.toString(QStringLiteral("yyyy-MM-dd"));
}
QDate firstDay() {
    return QDate(GCf_A_s, GCf_L_s, 1);
}

enum class Failure { Plain, Generic, UnitRow };

// What a copier says when it fails: two error entries (one for the others), the box.
void reportFailure(Failure kind, const QString& table, const QString& archive, const QString& context,
                   const QString& message, const QString& detail) {
    if (kind == Failure::Generic) {
        Host().logError(table + QStringLiteral(" -> ") + archive + QStringLiteral(" - ERROR"));
        Host().logError(context, QStringLiteral(" - ") + detail);
    } else {
        if (kind == Failure::UnitRow) Host().logError(QStringLiteral("CFGCorvalt -> ArhCFGCorvalt - ERROR"));
        Host().logError(context, detail);
    }
    msgBoxEx(message, detail, 0, QString());
}

QString detailOf(const std::exception& e) {
    if (const auto* err = dynamic_cast<const corvalt::Error*>(&e)) return err->numberAndDescription();
    return QStringLiteral("0 - ") + QString::fromUtf8(e.what());
}

enum class Variant { A, B, C, D };

// One table's copy: where it goes, how its columns are found, how it reports.
struct Copier {
    QString table;
    QString archive;
    Variant variant = Variant::B;
    QString leftOut = QStringLiteral("ID");  // upper case; empty when every column goes
    QString context;
    QString failure;
    Failure failureKind = Failure::Plain;
    // Variant C: the year and month columns, and the probe's text when it differs.
    QString yearKey = QStringLiteral("Anul");
    QString monthKey = QStringLiteral("Luna");
    QString probeSql;
    // Variant D: the columns named by the copy.
    QString list;
    // Variant B: the condition after the month key.
    QString tail;
    // The statement goes to the SQL trace too (before the debug log), or to no log.
    bool trace = false;
    bool debug = true;
    // A failure of the catalogue query or the probe is left to the caller.
    bool probeRaises = false;
};

QString variantBColumns(const Copier& c) {
    QStringList cols;
    for (const QString& col : catalogue()->CommonColumns(c.table, c.archive))
        if (col.trimmed().toUpper() != c.leftOut) cols << col;
    return cols.join(QLatin1Char(','));
}

QString probeColumns(const Copier& c) {
    const QString probe =
        c.probeSql.isEmpty() ? QStringLiteral("SELECT * FROM ") + c.table + QStringLiteral(" WHERE 0=1") : c.probeSql;
    return GetListaCampuri(DBConn->Execute(probe), c.leftOut);
}

// The copy's statement, empty when there is nothing to copy.
QString compose(const Copier& c) {
    switch (c.variant) {
        case Variant::B: {
            const QString cols = variantBColumns(c);
            if (cols.isEmpty()) return QString();
            return QStringLiteral("INSERT INTO ") + c.archive + QStringLiteral(" (") + cols +
                   QStringLiteral(") SELECT ") + cols + QStringLiteral(" FROM ") + c.table + monthWhere() + c.tail;
        }
        case Variant::C: {
            const QString cols = probeColumns(c);
            return QStringLiteral("INSERT INTO ") + c.archive + QStringLiteral(" (") + cols + QStringLiteral(") ") +
                   QStringLiteral("SELECT ") + cols + QStringLiteral(" FROM ") + c.table +
                   QStringLiteral(" WHERE Cod_Unit=") + unit() + QStringLiteral(" AND ") + c.yearKey +
                   QLatin1Char('=') + num(GCf_A_s) + QStringLiteral(" AND ") + c.monthKey + QLatin1Char('=') +
                   num(GCf_L_s);
        }
        case Variant::D:
            return QStringLiteral("INSERT INTO ") + c.archive + QStringLiteral(" (") + c.list + QStringLiteral(") ") +
                   QStringLiteral("SELECT ") + c.list + QStringLiteral(" FROM ") + c.table + monthWhere();
        case Variant::A:
            break;
    }
    return QString();
}

// Runs one copier: the table and its twin must exist (a missing table is skipped), then
// the statement that `make` composes runs, logged as the copier says.
bool run(const Copier& c, const std::function<QString()>& make) {
    const auto cat = catalogue();
    if (!cat->ObjectExists(c.table)) {
        Host().logDebug(QStringLiteral("Tabela ") + c.table + QStringLiteral(" nu exista"));
        return true;
    }
    if (!cat->ObjectExists(c.archive)) {
        reportFailure(c.failureKind, c.table, c.archive, c.context, c.failure,
                      QStringLiteral("Tabela ") + c.archive + QStringLiteral(" nu exista"));
        return false;
    }
    QString sql;
    if (c.probeRaises) sql = make();
    try {
        if (!c.probeRaises) sql = make();
        if (sql.isEmpty()) return true;
        if (c.trace) Host().execLog(sql);
        if (c.debug) Host().logDebug(sql);
        DBConn->Execute(sql);
        return true;
    } catch (const std::exception& e) {
        reportFailure(c.failureKind, c.table, c.archive, c.context, c.failure, detailOf(e));
        return false;
    }
}

bool run(const Copier& c) {
    return run(c, [&c] { return compose(c); });
}

Copier named(const char* table, Variant v, const char* context, const char* failure) {
    Copier c;
    c.table = QLatin1String(table);
    c.archive = QStringLiteral("pArh") + c.table.mid(1);
    c.variant = v;
    c.context = QLatin1String(context);
    c.failure = QLatin1String(failure);
    return c;
}

// The employees whose pay record of the month is marked inactive stay out.
QString activeOnly() {
    return QStringLiteral(" AND Marca NOT IN (SELECT Marca FROM pCorvalt WHERE Cod_Unit=") + unit() +
           QStringLiteral(" AND Anul=") + num(GCf_A_s) + QStringLiteral(" AND Luna=") + num(GCf_L_s) +
           QStringLiteral(" AND InAct>0) ");
}

bool filteredB(const char* table, const char* context, const char* failure) {
    Copier c = named(table, Variant::B, context, failure);
    c.tail = activeOnly();
    return run(c);
}

bool declaration(const char* table, const char* yearKey, const char* monthKey, const char* leftOut,
                 const char* context, const char* failure) {
    Copier c = named(table, Variant::C, context, failure);
    c.yearKey = QLatin1String(yearKey);
    c.monthKey = QLatin1String(monthKey);
    c.leftOut = QLatin1String(leftOut);
    return run(c);
}

bool fixedList(const char* table, const QString& list, const char* context, const char* failure) {
    Copier c = named(table, Variant::D, context, failure);
    c.list = list;
    return run(c);
}

// The variant-A columns of the pair without ID; a warning when they share none.
QString commonColumnsWithoutId(const QString& source, const QString& archive, bool keepId = false) {
    QStringList cols;
    for (const QString& col : GetSqlCampuriComune(source, archive))
        if (keepId || col.trimmed().toUpper() != QLatin1String("ID")) cols << col;
    if (cols.isEmpty())
        Host().logDebug(QStringLiteral("Nu exista campuri comune intre ") + source + QStringLiteral(" si ") + archive +
                       QStringLiteral(" ..."));
    return cols.join(QLatin1Char(','));
}

}  // namespace

void SetMessageBox(MessageBox box) {
    messageBox() = std::move(box);
}

int16_t MsgBox(const QString& msg, const QString& detail, int32_t buttons, const QString& title) {
    return msgBoxEx(msg, detail, buttons, title);
}

QStringList GetSqlCampuriComune(const QString& source, const QString& archive) {
    return catalogue()->CommonColumns(archive, source);
}

QString GetListaCampuri(const std::shared_ptr<stravon::DBRecordset>& probe, const QString& excluded) {
    QStringList names;
    const auto& fields = probe->Fields();
    for (int i = 0; i < fields->Count(); ++i) {
        const QString name = fields->Item(i)->Name();
        if (name.toUpper() != excluded) names << name;
    }
    return names.join(QLatin1Char(','));
}

// ---- Variant A ----

bool PutInArh(const QString& source) {
    Copier c;
    c.table = source;
    c.archive = QStringLiteral("pArh") + source.mid(1);
    c.variant = Variant::A;
    c.context = QStringLiteral("modArhivare::PutInArh(") + source + QLatin1Char(')');
    c.failure = QStringLiteral("Eroare la arhivarea ") + source;
    c.failureKind = Failure::Generic;
    c.trace = true;
    c.debug = false;
    bool copied = false;
    const bool ok = run(c, [&] {
        const bool keepId = source.compare(QLatin1String("pTervaldProductivityGroups"), Qt::CaseInsensitive) == 0;
        const QString cols = commonColumnsWithoutId(source, c.archive, keepId);
        if (cols.isEmpty()) return QString();
        copied = true;
        return QStringLiteral("INSERT INTO ") + c.archive + QStringLiteral(" (") + cols + QStringLiteral(") SELECT ") +
               cols + QStringLiteral(" FROM ") + source + monthWhere();
    });
    if (ok && copied) Host().logDebug(source + QStringLiteral(" -> ") + c.archive + QStringLiteral(" - OK"));
    return ok;
}

// ---- The unit's configuration row ----

bool PutInArh_CFGCorvalt() {
    Copier c;
    c.table = QStringLiteral("CFGCorvalt");
    c.archive = QStringLiteral("ArhCFGCorvalt");
    c.context = QStringLiteral("modArhivare::PutInArh(CFGCorvalt)");
    c.failure = QStringLiteral("Eroare la arhivarea CFGCorvalt");
    c.failureKind = Failure::UnitRow;
    const QString current = QStringLiteral(" WHERE CodNod=") + unit() + QStringLiteral(" AND AnDeLucru=") +
                            num(GCf_A_s) + QStringLiteral(" AND LunaDeLucru=") + num(GCf_L_s);
    const auto cat = catalogue();
    if (!cat->ObjectExists(c.archive)) {
        reportFailure(c.failureKind, c.table, c.archive, c.context, c.failure,
                      QStringLiteral("Tabela ") + c.archive + QStringLiteral(" nu exista"));
        return false;
    }
    try {
        auto rs = DBConn->Execute(QStringLiteral("SELECT * FROM CFGCorvalt") + current + QStringLiteral(" AND Curent>0"));
        if (!rs || rs->Eof()) {
            msgBoxEx(QStringLiteral("Arhivare CFGCorvalt - ") + HostUnitName + QStringLiteral(" - ") +
                         modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")),
                     QStringLiteral("Nu exista date pentru aceasta perioada. Unitatea nu este initializata ..."), 0,
                     QString());
            return false;
        }
        const QString cols = commonColumnsWithoutId(c.table, c.archive);
        if (!cols.isEmpty()) {
            DBConn->Execute(QStringLiteral("INSERT INTO ArhCFGCorvalt (") + cols + QStringLiteral(") SELECT ") + cols +
                            QStringLiteral(" FROM CFGCorvalt") + current + QStringLiteral(" AND Curent>0 "));
            Host().logDebug(QStringLiteral("CFGCorvalt -> ArhCFGCorvalt - OK"));
        }
        const QString account = DBUtils::QuoteSql(wfZorvexInterface::GetUserName().Account);
        const QString now = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        DBConn->Execute(QStringLiteral("UPDATE ArhCFGCorvalt SET Oper='") + account +
                        QStringLiteral("',Curent=0,DataOper='") + now + QStringLiteral("' WHERE CodNod=") + unit() +
                        QStringLiteral(" AND Curent=1 AND AnDeLucru=") + num(GCf_A_s) +
                        QStringLiteral(" AND LunaDeLucru=") + num(GCf_L_s));
        return true;
    } catch (const std::exception& e) {
        reportFailure(c.failureKind, c.table, c.archive, c.context, c.failure, detailOf(e));
        return false;
    }
}

// ---- Fixed lists ----

bool PutInArh_pImpozite() {
    return fixedList("pImpozite", QStringLiteral("Cod_Unit,Luna,Anul,Tip,Cod,Ord,LimInf,LimSup,ParteFixa,Procent,Plafon"),
                     "modArhivare::PutInArh(Impozite)", "Eroare la arhivarea Impozite");
}

bool PutInArh_pDeduceri() {
    return fixedList("pDeduceri", QStringLiteral("Cod_Unit,Anul,Luna,NrPers,DedMax,Oper"),
                     "modArhivare::PutInArh(Deduceri)", "Eroare la arhivarea Deduceri");
}

bool PutInArh_pTranse() {
    return fixedList("pTranse", QStringLiteral("Cod_Unit,Luna,Anul,Tip,Cod,Ord,LimInf,LimSup,Valoare,Oper,Sters"),
                     "modArhivare::PutInArh(Transe)", "Eroare la arhivarea Transe");
}

// The twin keys the debts by IdDato, so the copy carries it.
bool PutInArh_pDatorii() {
    return fixedList("pDatorii",
                     QStringLiteral("Cod_Unit,Anul,Luna,IdDato,Cod_Dato,Marca,Secv,Tip_Dato,Cod_Bene,Tot_Dato,Tot_Plat,"
                                    "Rata_Plan") +
                         QStringLiteral(",Mod_Calc,Proc_Dato,Rata_Plat,Doc_Dato,Data_Doc,Nr_Carnet,Oper,Sters, Rata_Max "),
                     "modArhivare::PutInArh(Datorii)", "Eroare la arhivarea Datorii");
}

bool PutInArh_pCaLun() {
    return fixedList("pCaLun", QStringLiteral("Cod_Unit,Anul,Luna,Ziua,TipZ,ZiSrb,ZiLbP,Obs,Oper"),
                     "modArhivare::PutInArh(CaLun)", "Eroare la arhivarea Calendar lunar");
}

bool PutInArh_pRetea() {
    return fixedList("pRetea", QStringLiteral("Cod_Unit, Anul, Luna, CodRetea, Retea "), "modArhivare::PutInArh(Retea)",
                     "Eroare la arhivarea nomenclatorului Retea ");
}

// ---- Catalogue columns in source order ----

bool PutInArh_pCorvalt() {
    Copier c = named("pCorvalt", Variant::B, "modArhivare::PutInArh_pCorvalt", "Eroare la arhivarea Corvalt");
    c.tail = QStringLiteral(" AND InAct=0 ");
    return run(c);
}

bool PutInArh_pExtensii() {
    return filteredB("pExtensii", "modArhivare::PutInArh_pExtensii", "Eroare la arhivarea Extensii");
}

bool PutInArh_pConcStat() {
    return filteredB("pConcStat", "modArhivare::PutInArh_pConcStat", "Eroare la arhivarea ConcStat");
}

bool PutInArh_pBazeCAS() {
    return filteredB("pBazeCAS", "modArhivare::PutInArh_pBazeCAS", "Eroare la arhivarea BazeCAS");
}

bool PutInArh_pPontZi() {
    return filteredB("pPontZi", "modArhivare::PutInArh_pPontZi", "Eroare la arhivarea PontZi");
}

// Only the certificates that begin and end in the month.
bool PutInArh_pFoiBoala() {
    Copier c = named("pFoiBoala", Variant::B, "modArhivare::PutInArh(FoiBoala)", "Eroare la arhivarea FoiBoala");
    c.leftOut = QStringLiteral("ID_FB");
    using namespace stravon::Dialect;
    c.tail = QStringLiteral(" AND ") + YearOf(*DBConn, QStringLiteral("d_infb")) + QLatin1Char('=') + num(GCf_A_s) +
             QStringLiteral(" AND ") + MonthOf(*DBConn, QStringLiteral("d_infb")) + QLatin1Char('=') + num(GCf_L_s) +
             QStringLiteral(" AND ") + YearOf(*DBConn, QStringLiteral("d_sffb")) + QLatin1Char('=') + num(GCf_A_s) +
             QStringLiteral(" AND ") + MonthOf(*DBConn, QStringLiteral("d_sffb")) + QLatin1Char('=') + num(GCf_L_s);
    c.trace = true;
    return run(c);
}

// Archived in daily mode 2; in any other mode the month's details are deleted.
bool PutInArh_pDPontZi() {
    Copier c = named("pDPontZi", Variant::B, "modArhivare::PutInArh(DPontZi)", "Eroare la arhivarea DPontZi");
    c.leftOut = QStringLiteral("IDDPZ");
    const QString dated = QStringLiteral(" AND Data>='") + isoDate(firstDay()) + QStringLiteral("' AND Data<'") +
                          isoDate(firstDay().addMonths(1)) + QLatin1Char('\'');
    if (GCf_CuPontZi != 2) {
        c.debug = false;
        return run(c, [&] { return QStringLiteral("DELETE FROM pDPontZi") + monthWhere() + dated; });
    }
    c.tail = dated;
    c.debug = false;
    return run(c);
}

bool PutInArh_pContracteSuspendate() {
    return run(named("pContracteSuspendate", Variant::B, "modArhivare::PutInArh_pContracteSuspendate",
                     "Eroare la arhivarea ContracteSuspendate"));
}

bool PutInArh_pExcPon() {
    return run(named("pExcPon", Variant::B, "modArhivare::PutInArh_pExcPon", "Eroare la arhivarea pExcPon"));
}

// The entry/exit pairs, keyed by CodDiagrama, AnI and LunaI.
bool PutInArh_Timbraturi() {
    Copier c = named("p_PontajPerechi", Variant::B, "modArhivare::PutInArh_Timbraturi",
                     "Eroare la arhivarea pTimbraturi");
    c.archive = QStringLiteral("p_ArhPontajPerechi");
    return run(c, [&c] {
        const QString cols = variantBColumns(c);
        if (cols.isEmpty()) return QString();
        return QStringLiteral("INSERT INTO p_ArhPontajPerechi (") + cols + QStringLiteral(") SELECT ") + cols +
               QStringLiteral(" FROM p_PontajPerechi WHERE CodDiagrama = ") + unit() + QStringLiteral(" AND AnI = ") +
               num(GCf_A_s) + QStringLiteral(" AND LunaI = ") + num(GCf_L_s);
    });
}

// ---- Probe field lists ----

bool PutInArh_pPersIn() {
    return declaration("pPersIn", "Anul", "Luna", "PERSINID", "modArhivare::PutInArh_pPersIn",
                       "Eroare la arhivarea PersIn");
}

bool PutInArh_pXA12ST() {
    return declaration("pXA12ST", "AN", "LN", "ID", "modArhivare::PutInArh(XA12ST)", "Eroare la arhivarea XA12ST");
}
bool PutInArh_pXA11ST() {
    return declaration("pXA11ST", "AN", "LN", "ID", "modArhivare::PutInArh(XA11ST)", "Eroare la arhivarea XA11ST");
}
bool PutInArh_pXA12() {
    return declaration("pXA12", "AN", "LN", "ID", "modArhivare::PutInArh(XA12)", "Eroare la arhivarea XA12");
}
bool PutInArh_pXA11() {
    return declaration("pXA11", "AN", "LN", "ID", "modArhivare::PutInArh(XA11)", "Eroare la arhivarea XA11");
}
bool PutInArh_pXA2() {
    return declaration("pXA2", "AD", "LD", "ID", "modArhivare::PutInArh(X2)", "Eroare la arhivarea XA2");
}
bool PutInArh_pXA1() {
    return declaration("pXA1", "AD", "LD", "ID", "modArhivare::PutInArh(XA1)", "Eroare la arhivarea XA1");
}
bool PutInArh_pXAs3c() {
    return declaration("pXAs3c", "An", "Ln", "ID", "modArhivare::PutInArh(XAs3c)", "Eroare la arhivarea XAs3c");
}
bool PutInArh_pXAs3a() {
    Copier c = named("pXAs3a", Variant::C, "modArhivare::PutInArh(XAs3a)", "Eroare la arhivarea XAs3a");
    c.yearKey = QStringLiteral("An");
    c.monthKey = QStringLiteral("Ln");
    c.probeSql = QStringLiteral("SELECT * FROM pXAs3a WHERE 0 = 1");
    return run(c);
}
bool PutInArh_pXAs3b() {
    return declaration("pXAs3b", "An", "Ln", "IDCOAS", "modArhivare::PutInArh(XAs3b)", "Eroare la arhivarea XAs3b");
}
bool PutInArh_pXAsCMA1() {
    return declaration("pXAsCMA1", "An", "Ln", "ID", "modArhivare::PutInArh(XAsCMA1)",
                       "Eroare la arhivarea XAsCMA1");
}
bool PutInArh_pXAsCMA2() {
    return declaration("pXAsCMA2", "An", "Ln", "ID_CM", "modArhivare::PutInArh(XAsCMA2)",
                       "Eroare la arhivarea XAsCMA2");
}
bool PutInArh_pXAsCMStag() {
    return declaration("pXAsCMStag", "Anul", "Luna", "ID", "modArhivare::PutInArh(XAsCMStag)",
                       "Eroare la arhivarea XAsCMStag");
}

// The labour-inspectorate register is optional: probed before anything else.
bool PutInArh_pXITM() {
    if (!catalogue()->UserTableExists(QStringLiteral("pXITM"))) {
        Host().logDebug(QStringLiteral("Tabela pXITM nu exista"), QStringLiteral("PutInArh_pXITM"));
        return true;
    }
    return declaration("pXITM", "An", "Ln", "ID", "modArhivare::PutInArh(XITM)", "Eroare la arhivarea XITM");
}

// Only the output records dated in the month.
bool PutInArh_pRealizat() {
    Copier c = named("pRealizat", Variant::C, "modArhivare::PutInArh(Realizat)", "Eroare la arhivarea Realizat");
    // The archive keeps each record under its own number: Real_Id is the twin's key.
    c.probeRaises = true;
    return run(c, [&c] {
        using namespace stravon::Dialect;
        const QString cols = probeColumns(c);
        return QStringLiteral("INSERT INTO pArhRealizat (") + cols + QStringLiteral(")") + QStringLiteral("SELECT ") +
               cols + QStringLiteral(" FROM pRealizat") + monthWhere() + QStringLiteral(" AND ") +
               YearOf(*DBConn, QStringLiteral("Data")) + QLatin1Char('=') + num(GCf_A_s) + QStringLiteral(" AND ") +
               MonthOf(*DBConn, QStringLiteral("Data")) + QLatin1Char('=') + num(GCf_L_s);
    });
}

// The month's movements, and those of the next month's first day that were processed
// (state above 0, not 254). The copy names its target columns.
bool PutInArh_pPontEl() {
    Copier c = named("pPontEl", Variant::C, "modArhivare::PutInArh(PontEl)", "Eroare la arhivarea PontEl");
    c.leftOut = QStringLiteral("IDACCES");
    c.probeRaises = true;
    return run(c, [&c] {
        const QString cols = probeColumns(c);
        const QDate first = firstDay();
        return QStringLiteral("INSERT INTO pArhPontEl (") + cols + QStringLiteral(") ") + QStringLiteral("SELECT ") +
               cols + QStringLiteral(" FROM pPontEl") + monthWhere() + QStringLiteral(" AND Data>='") +
               isoDate(first) + QStringLiteral("' AND Data<='") + isoDate(first.addMonths(1).addDays(-1)) +
               QStringLiteral("' UNION ALL SELECT ") + cols + QStringLiteral(" FROM pPontEl") + monthWhere() +
               QStringLiteral(" AND Data='") + isoDate(first.addMonths(1)) +
               QStringLiteral("' AND Stare>0 AND Stare<>254");
    });
}

// ---- Emptying the month calendar and the daily timesheet ----

namespace {

// Deletes the month context's rows of "p" [+ "Arh"] + name.
QString emptyMonthSql(const char* name) {
    return QStringLiteral("DELETE FROM p") + (InArh ? QStringLiteral("Arh") : QString()) + QLatin1String(name) +
           monthWhere();
}

}  // namespace

bool GolCaLun() {
    const QString sql = emptyMonthSql("CaLun");
    try {
        DBConn->Execute(sql);
        return true;
    } catch (const corvalt::Error& e) {
        const QString message = QStringLiteral("Eroare la golirea calendarului lunar - modArhivare::GolCaLun()");
        Host().logError(message, e.numberAndDescription());
        msgBoxEx(message, e.numberAndDescription(), 16, kTitle);
        return false;
    }
}

bool GolPontZi() {
    const QString sql = emptyMonthSql("PontZi");
    try {
        DBConn->Execute(sql);
        return true;
    } catch (const corvalt::Error& e) {
        const QString message = QStringLiteral("Eroare la golirea pontajului zilnic - modArhivare::GolPontZi()");
        Host().logError(message, e.numberAndDescription());
        Host().logError(QStringLiteral("sqlStmt:[") + sql + QLatin1Char(']'));
        Host().messageBox(message, kTitle, 0);
        return false;
    }
}

// ---- The employees, stamped with the month ----

bool PutInArh_pPerson() {
    Copier c = named("pPerson", Variant::A, "modArhivare::PutInArh_pPerson", "Eroare la arhivarea Person");
    c.debug = true;
    bool copied = false;
    const bool ok = run(c, [&] {
        // The month stamps the copy: a year or month column the table may have is not copied.
        QStringList kept;
        for (const QString& col : commonColumnsWithoutId(c.table, c.archive).split(QLatin1Char(','), Qt::SkipEmptyParts))
            if (col.trimmed().compare(QLatin1String("Anul"), Qt::CaseInsensitive) != 0 &&
                col.trimmed().compare(QLatin1String("Luna"), Qt::CaseInsensitive) != 0)
                kept << col;
        const QString cols = kept.join(QLatin1Char(','));
        if (cols.isEmpty()) return QString();
        copied = true;
        return QStringLiteral("INSERT INTO pArhPerson (Anul,Luna,") + cols + QStringLiteral(") SELECT ") +
               num(GCf_A_s) + QLatin1Char(',') + num(GCf_L_s) + QLatin1Char(',') + cols +
               QStringLiteral(" FROM pPerson WHERE Cod_Unit=") + unit();
    });
    if (ok && copied) Host().logDebug(QStringLiteral("pPerson -> pArhPerson - OK"));
    return ok;
}

}  // namespace corvalt::month::modArhivare
