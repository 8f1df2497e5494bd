// The pay results of one employee, from the current row of the payroll run's (or
// the pay sheet's) recordset: two statements for pCorvalt, two for pExtensii, run as
// one per table where nothing needs them apart.
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <tuple>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordCopy.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "data/DBStatement.h"
#include "data/Dialect.h"
#include "pay/Fields.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "staff/ModSQLs.h"
#include "staff/ModSQLsCommon.h"
#include "staff/RunCheckpoint.h"

namespace corvalt::staff {

namespace ModSQLs {

using namespace internal;

namespace {

using myModSF::FieldName;
using myModSF::SlotNames;
using namespace myModSF::fields;
using Columns = std::initializer_list<std::reference_wrapper<const FieldName>>;

// Where a marker's value comes from: the recordset's field of the column's name,
// the negotiated salary (the salary when it is 0), or the month context's keys.
enum class Source { Field, SalNeg, Unit, Year, Month, Marca };

struct Marker {
    Source source;
    QString field;
};

// A plan resolved on a field collection: its assignments' columns (the negotiated
// salary's at its own), and where each marker's value comes from. Shared, it stays as
// it was for a text composed later while the plan is resolved again or shaped anew.
struct ResolvedMarkers {
    std::vector<uint32_t> columns;  // one per assignment
    std::vector<Source> sources;    // one per marker
};

// One statement as it is prepared ("<column>=?" and the WHERE clause's keys as
// markers) and, for each marker in order, where its value comes from. A plan
// depends only on the table names and the groups the configuration switches on,
// so it is shaped once and serves every employee of a run.
struct Plan {
    Update u;
    QString sql;
    std::vector<Marker> markers;
    // The recordset's columns of the assignments' fields, found on the field collection
    // they belong to at its first use (resolve).
    mutable std::shared_ptr<stravon::DBFields> resolvedIn;
    mutable std::shared_ptr<const ResolvedMarkers> resolved;
    // One per assignment: the column whose flag tells whether it is written (the
    // negotiated salary's, always written, past every column).
    mutable std::vector<uint32_t> flaggedBy;
    mutable int32_t salar = -1;  // the salary it takes when it is 0, found at its first use
    mutable std::vector<uint32_t> taken;  // take's assignments to bind, kept from one call to the next
    explicit Plan(const QString& table) : u(table) {}
    void set(const QString& column, Source source = Source::Field) {
        u.set(column, QStringLiteral("?"));
        markers.push_back({source, column});
    }
    void fields(Columns columns) {
        for (const FieldName& c : columns) set(c.name());
    }
    // " WHERE <a>=? AND <b>=?..." with the keys in the order given.
    void where(std::initializer_list<std::pair<std::reference_wrapper<const FieldName>, Source>> keys) {
        QString w = QStringLiteral(" WHERE ");
        bool first = true;
        for (const auto& [column, source] : keys) {
            if (!first) w += QStringLiteral(" AND ");
            first = false;
            w += column.get().name() + QStringLiteral("=?");
            markers.push_back({source, QString()});
        }
        sql = u.finish(w);
    }
    // Unit, year, month and employee of the month context.
    void monthWhere() {
        where({{kCodUnit, Source::Unit},
               {kAnul, Source::Year},
               {kLuna, Source::Month},
               {kMarca, Source::Marca}});
    }
};

// The field's value, as a number; Null raises 94 naming the field.
corvalt::Value numberOf(const corvalt::Value& v, const QString& field) {
    if (v.isNull())
        throw corvalt::ValueError(corvalt::ValueError::InvalidUseOfNull,
                                  QStringLiteral("Campul ") + field + QStringLiteral(" este Null"));
    if (v.isNumeric()) return v;
    return corvalt::Value(number(v).toDouble());
}

Plan corvaltResults(const QString& table, bool modImp, bool dimBrut) {
    Plan u(table);
    u.fields({kNorma, kZConNTot, kZConETot, kCfDedC});
    if (modImp) u.fields({kDedPersMax});
    u.fields({kCheltProf, kCheltProfEfField, kDedPersBz, kDedPersBzEf, kDedPersSupli, kDedPersSupliEfField,
              kDedSupli, kDedSupliEfField, kSalar});
    // A negotiated salary of 0 takes the salary.
    u.set(kSalNeg.name(), Source::SalNeg);
    u.fields({kSalBaza,        kTarifOrar,     kTOMed,      kTOLun,         kSalLuna,         kOreEfLuc,
              kZileEfLuc,      kSalEfLuc,      kCuTichMasa, kExcTichMasa,   kNrTichMasaField, kValTichMasa,
              kSumSpPerm,      kSumSpNepe,     kLeiSpPerm,  kLeiSpNepe,     kDiferenteField,  kLZStudii,
              kLeiStudiiField, kZSuspClcField, kZSuspMan,   kZSuspTotField, kZBCal,           kZBLNp,
              kZBUni,          kLBUni,         kZBCAS,      kLBCAS,         kZBICop,          kLBICop,
              kBrutR,          kBrut,          kCastigBrut});
    if (dimBrut) u.fields({kValBrutDimL118, kValCastigBrutDimL118});
    u.fields({kBazaCiSomField, kCiSomField,      kBazaCiAsSField, kCiAsSField,   kBazaFdGarField,
              kBazaCAsMField,  kBazaCiCAS,       kZBcCASFB,       kBcCiCASFB,    kCiCASField,
              kVenitNet,       kVenitBC,         kImpozitLC,      kImpozitField, kImpozitScutit,
              kAltePlati,      kDisponibil,      kDeRetinut,      kRetineri,     kRestPlata,
              kBzCASOUG32018,  kBzCAsSOUG32018,  kCASOUG32018,    kCAsSOUG32018, kCAsSDedOUG32018,
              kBzCASOUG82018,  kZCASOUG82018,    kBenefFC,        kScutImpA,     kMotivScutImpA,
              kBzcassCfc,      kCassCfc,         kBzcasCfc,       kCasCfc,       kBzcassFfc,
              kCassFfc,        kBzcasFfc,        kCasFfc,         kLBBCCiAsS,    kBzCASORD162022,
              kCASORD162022,   kBzCASSORD162022, kCASSORD162022});
    u.monthWhere();
    return u;
}

Plan corvaltDeductions(const QString& table) {
    Plan u(table);
    u.fields({kSumaDedCAS,         kSumaDedCASS,          kSumaDedImp,        kSumaDedCAM,
              kLeiMobilitateDedLC, kLeiHranaDedLC,        kLeiChirieDedLC,    kLeiTurismDedLC,
              kLeiPensieDedLC,     kLeiSanatateDedLC,     kLeiTeleMuncaDedLC, kLeiSportDedLC,
              kLeiEduUnitateDed,   kLeiSportAngajatDedLC, kLeiEDUAngajatDed,  kCASPlUnitateField,
              kCASSPlUnitateField, kImpPLUnitate,         kDiurnaROZile,      kDiurnaROTotal,
              kDiurnaRODed,        kDiurnaStrainZile,     kDiurnaStrainTotal, kDiurnaStrainDed,
              kDiurnaTotalDed});
    u.monthWhere();
    return u;
}

Plan extensiiSlots(const QString& table) {
    Plan u(table);
    for (int n = 0; n < 10; ++n)
        for (const SlotNames* stem : std::initializer_list<const SlotNames*>{&kPrSalBz, &kSalBz})
            u.set((*stem)[n].name());
    for (int n = 0; n < 30; ++n)
        for (const SlotNames* stem :
             std::initializer_list<const SlotNames*>{&kOreSp, &kPrSp, &kSumSp, &kSflSp, &kSfzSp, &kLeiSp})
            u.set((*stem)[n].name());
    u.where(
        {{kMarca, Source::Marca}, {kCodUnit, Source::Unit}, {kAnul, Source::Year}, {kLuna, Source::Month}});
    return u;
}

Plan extensiiResults(const QString& table, bool modImp) {
    Plan u(table);
    u.fields({kPrAvaField,
              kAvaPlanField,
              kOreZLib,
              kLeiZLib,
              kOreCuOra,
              kLeiOra,
              kLeiCuOraField,
              kOreNoapte,
              kPremAva5,
              kLeiNoapteField,
              kOreGarda,
              kOreGarda2,
              kOreGarda3,
              kOreGarda4,
              kLeiGardaField,
              kOreSup0,
              kOreSup1,
              kOreSup2,
              kLeiSupliField,
              kOreAcord,
              kLeiAcord,
              kOreRegie,
              kLeiRegie,
              kRealBN,
              kRealiz,
              kProcReal,
              kLeiRealField,
              kZEvFam,
              kLZEvFam,
              kLeiEvFamField,
              kZOblig,
              kLZOblig,
              kLeiObligField,
              kOreIntre,
              kPrIntre,
              kLeiIntreField,
              kZSoTeh,
              kLeiSoTehField,
              kZile75,
              kLZ75,
              kLei75Field,
              kZile75Plus,
              kLZ75Plus,
              kLei75PlusField,
              kZileTM,
              kLZTM,
              kLeiTMField,
              kZDeleg,
              kLZDeleg,
              kODeleg,
              kLODeleg,
              kLeiDelegField,
              kOreReduse,
              kBzOreReduseField,
              kLeiOreReduseField,
              kOreGreva,
              kProcAdaos,
              kAdaosField,
              kProcDimin,
              kDiminField,
              kProcPenal,
              kPenal,
              kPremBrut1,
              kPremAva1,
              kPremBrut2,
              kPremAva2,
              kPremNet,
              kDifPrem,
              kBzConc,
              kZConc,
              kMedZCo1Field,
              kMedZCo2,
              kLeiConcField,
              kStimulente,
              kPremProc,
              kPremVacField,
              kVBCPremVac,
              kImpPremVac,
              kPremConField,
              kPremConNet,
              kPremAnField,
              kVBCPremAn,
              kImpPremAn,
              kBenef,
              kVBCBenef,
              kImpBenef,
              kSumeScutImp});
    if (modImp)
        u.fields({kAlteDed, kPrimaSanDedLC, kAlteDedSP, kAlteDedEfField, kPrimaSanDedLCEf, kPrimaSanDedLCSP,
                  kCotSind});
    u.fields({kRestPlCard, kSalBazaL118, kNetNec});
    u.monthWhere();
    return u;
}

// The two statements of one table as one: the assignments of the first, then those of
// the second, on the month context's keys. Both name distinct columns of one row.
Plan joined(const QString& table, const Plan& a, const Plan& b) {
    Plan u(table);
    for (const Plan* p : {&a, &b})
        for (const Marker& m : p->markers)
            if (m.source == Source::Field || m.source == Source::SalNeg) u.set(m.field, m.source);
    u.monthWhere();
    return u;
}

// The values of the joined plan of `a` and `b` from theirs (`va`, `vb`): the
// assignments of `a`, those of `b`, then the month context's keys. With their flags
// (`fa`, `fb`, one per assignment, as take gives them) only the flagged assignments
// are taken and `key` receives the joined plan's flags, at least the first set.
void joinedRow(const Plan& a, const std::vector<corvalt::Value>& va, const QByteArray* fa, const Plan& b,
               const std::vector<corvalt::Value>& vb, const QByteArray* fb, const corvalt::Value& marca,
               std::vector<corvalt::Value>& values, QByteArray* key) {
    values.clear();
    values.reserve(va.size() + vb.size());
    // The key's flags are written in place, one a marker at most, and cut to those set.
    char* flag = nullptr;
    if (key) {
        key->resize(qsizetype(a.markers.size() + b.markers.size()));
        flag = key->data();
    }
    qsizetype flagged = 0;
    bool anyWritten = false;
    for (const auto& [plan, own, flags] : {std::tuple{&a, &va, fa}, std::tuple{&b, &vb, fb}})
        for (size_t i = 0; i < plan->markers.size(); ++i) {
            if (plan->markers[i].source != Source::Field && plan->markers[i].source != Source::SalNeg) continue;
            const bool written = !flags || flags->at(qsizetype(i)) == '1';
            if (flag) flag[flagged++] = written ? '1' : '0';
            anyWritten = anyWritten || written;
            if (written) values.push_back((*own)[i]);
        }
    if (key) key->resize(flagged);
    if (key && flagged > 0 && !anyWritten) {
        (*key)[0] = '1';
        values.push_back(va[0]);
    }
    for (const corvalt::Value& key :
         {corvalt::Value(CCod_Unit), corvalt::Value(GCf_A_s), corvalt::Value(GCf_L_s), marca})
        values.push_back(key);
}

// The four plans of the month context and configuration in force, shaped again
// only when the table names or a switched group change; then the two that store the
// same rows in one statement per table (entries 4 and 5).
const std::vector<Plan>& plans() {
    // What they were shaped for.
    static struct {
        QString corvalt, extensii;
        bool modImp = false, dimBrut = false;
    } key;
    static std::vector<Plan> cache;
    const QString corvalt = DBUtils::MonthTable(QStringLiteral("Corvalt"));
    const QString extensii = DBUtils::MonthTable(QStringLiteral("Extensii"));
    const bool modImp = on(GCf_ModImp);
    const bool dimBrut = GCf_DimBrutL118 > 0;
    if (cache.empty() || corvalt != key.corvalt || extensii != key.extensii || modImp != key.modImp ||
        dimBrut != key.dimBrut) {
        std::vector<Plan> fresh;
        fresh.reserve(6);
        fresh.push_back(corvaltResults(corvalt, modImp, dimBrut));
        fresh.push_back(corvaltDeductions(corvalt));
        fresh.push_back(extensiiSlots(extensii));
        fresh.push_back(extensiiResults(extensii, modImp));
        fresh.push_back(joined(corvalt, fresh[0], fresh[1]));
        fresh.push_back(joined(extensii, fresh[2], fresh[3]));
        cache = std::move(fresh);
        key = {corvalt, extensii, modImp, dimBrut};
    }
    return cache;
}

// How take reads the assignments against the record as read.
enum class Take {
    All,      // every value; no flags
    Flagged,  // every value, and one flag per assignment: '1' where it is written
    Written,  // only the written assignments' values (at least the first's), and their flags
};

// How take has the record as read tell its assignments (DBRecordCopy::changedColumns):
// left as read, changed, or left as read holding Null; written in place as the
// statement's flags, the last then told apart and made '0'.
constexpr stravon::DBRecordsetCells::Marks kMarks{'0', '1', 'N'};

// The assignments of the plan (its markers before the WHERE clause's keys).
size_t assignments(const Plan& plan) {
    size_t n = 0;
    while (n < plan.markers.size() &&
           (plan.markers[n].source == Source::Field || plan.markers[n].source == Source::SalNeg))
        ++n;
    return n;
}

// The plan's columns in the recordset's field collection, found once per collection.
void resolve(const Plan& plan, const stravon::DBRecordset& rs) {
    const std::shared_ptr<stravon::DBFields>& fields = rs.Fields();
    if (plan.resolvedIn == fields) return;
    const size_t n = assignments(plan);
    auto resolved = std::make_shared<ResolvedMarkers>();
    resolved->columns.resize(n);
    std::vector<uint32_t> flaggedBy(n);
    for (size_t i = 0; i < n; ++i) {
        resolved->columns[i] = uint32_t(fields->Item(plan.markers[i].field)->index32());
        flaggedBy[i] = plan.markers[i].source == Source::SalNeg ? UINT32_MAX : resolved->columns[i];
    }
    for (const Marker& m : plan.markers) resolved->sources.push_back(m.source);
    plan.resolved = std::move(resolved);
    plan.flaggedBy = std::move(flaggedBy);
    plan.salar = -1;
    plan.taken.resize(n);
    plan.resolvedIn = fields;
}

// The current employee's values for the plan's markers, in order, into `values`, each
// field read once. Against the record as read (`asRead`) an assignment is written when
// its cell differs from the cell as read, in kind or in value; the negotiated salary
// always (it may take the salary). A Null field raises 94 naming it, written or not
// (the first in the plan's order).
// The salary's column, which the negotiated salary's assignment takes when it is 0;
// found on the plan's field collection at its first use.
int32_t salaryColumn(const Plan& plan) {
    if (plan.salar < 0) plan.salar = plan.resolvedIn->Item(kSalar.name())->index32();
    return plan.salar;
}

void take(const Plan& plan, const stravon::DBRecordset& rs, const corvalt::Value& marca, Take how,
          const stravon::DBRecordCopy* asRead, std::vector<corvalt::Value>& values, QByteArray* key) {
    resolve(plan, rs);
    const std::vector<uint32_t>& columns = plan.resolved->columns;
    const size_t n = columns.size();
    // First the assignments whose values are made, in order, told from the record as
    // read alone: a cell left as read needs nothing more (but its Null, which refuses
    // the employee).
    uint32_t* const taken = plan.taken.data();
    uint32_t count = 0;
    size_t firstNullLeft = n;
    if (how == Take::All) {
        for (uint32_t i = 0; i < n; ++i) taken[count++] = i;
    } else {
        key->resize(qsizetype(n));
        uint8_t* const flag = reinterpret_cast<uint8_t*>(key->data());
        asRead->changedColumns(rs, plan.flaggedBy.data(), n, flag, kMarks);
        for (uint32_t i = 0; i < n; ++i) {
            const uint8_t f = flag[i];
            if (f == kMarks.same) continue;
            if (f == kMarks.changed) {
                taken[count++] = i;
            } else {
                if (firstNullLeft == n) firstNullLeft = i;
                flag[i] = kMarks.same;
            }
        }
        if (how == Take::Flagged) {
            count = 0;
            for (uint32_t i = 0; i < n; ++i) taken[count++] = i;
        }
        // At least one column: the row's update still runs, as it would whole.
        if (count == 0 && n > 0) {
            flag[0] = kMarks.changed;
            taken[count++] = 0;
        }
    }
    values.clear();
    values.reserve(count + (plan.markers.size() - n));
    const auto refuse = [&plan](size_t i) { numberOf(corvalt::Value::null(), plan.markers[i].field); };
    for (uint32_t k = 0; k < count; ++k) {
        const size_t i = taken[k];
        if (firstNullLeft < i) refuse(firstNullLeft);
        const Marker& m = plan.markers[i];
        if (m.source == Source::SalNeg) {
            const corvalt::Value salNeg = numberOf(rs.currentCell(int32_t(columns[i])), m.field);
            if (salNeg.toDouble() == 0) {
                values.push_back(numberOf(rs.currentCell(salaryColumn(plan)), kSalar.name()));
            } else {
                values.push_back(salNeg);
            }
            continue;
        }
        corvalt::Value now = rs.currentCell(int32_t(columns[i]));
        if (now.isNull()) refuse(i);
        values.push_back(now.isNumeric() ? std::move(now) : numberOf(now, m.field));
    }
    if (firstNullLeft < n) refuse(firstNullLeft);
    for (size_t i = n; i < plan.markers.size(); ++i) {
        switch (plan.markers[i].source) {
            case Source::Unit: values.push_back(corvalt::Value(CCod_Unit)); break;
            case Source::Year: values.push_back(corvalt::Value(GCf_A_s)); break;
            case Source::Month: values.push_back(corvalt::Value(GCf_L_s)); break;
            case Source::Marca: values.push_back(marca); break;
            case Source::Field:
            case Source::SalNeg: break;  // not after the keys
        }
    }
}

// The four statements prepared on the connection, kept while their texts stay the
// same (table names and the groups the configuration switches on), so that the
// run compiles them once and binds each employee's values.
struct Prepared {
    std::weak_ptr<stravon::DBConnection> conn;
    std::unique_ptr<stravon::DBStatement> statements[6];
};

stravon::DBStatement& prepared(int i, const QString& sql) {
    static Prepared cache;
    if (cache.conn.lock() != DBConn) {
        for (auto& st : cache.statements) st.reset();
        cache.conn = DBConn;
    }
    auto& st = cache.statements[i];
    if (!st || st->SQL() != sql) st = std::make_unique<stravon::DBStatement>(DBConn, sql);
    return *st;
}

// Statements cut from one table's joined plan, prepared once per set of columns they
// write (`key`, one flag per assignment) while the plan's text and the connection stay.
class Shapes {
public:
    stravon::DBStatement& get(const Plan& plan, const QByteArray& key,
                              const std::function<QString(const Plan&, const QByteArray&)>& text) {
        if (conn_.lock() != DBConn || sql_ != plan.sql) {
            statements_.clear();
            conn_ = DBConn;
            sql_ = plan.sql;
        }
        std::unique_ptr<stravon::DBStatement>& st = statements_[key];
        if (!st) st = std::make_unique<stravon::DBStatement>(DBConn, text(plan, key));
        return *st;
    }

private:
    std::weak_ptr<stravon::DBConnection> conn_;
    QString sql_;  // of the whole statement they were cut from
    std::map<QByteArray, std::unique_ptr<stravon::DBStatement>> statements_;
};

// The table a plan's UPDATE writes.
QString tableOf(const Plan& plan) {
    const qsizetype set = plan.sql.indexOf(QLatin1String(" SET "));
    return plan.sql.mid(7, set - 7).trimmed();  // after "UPDATE "
}

// A store that matched no row (the employee's row of the month gone meanwhile) stored
// nothing: a failure of the store, not a success.
corvalt::Error missingRow(const QString& table, const corvalt::Value& marca) {
    return corvalt::Error(3021, QStringLiteral("UpdCalcBrut"),
                          QStringLiteral("Randul lunii ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                              QStringLiteral(" al marcii ") + marca.toText() + QStringLiteral(" lipseste din ") +
                              table + QStringLiteral(", nu s-a salvat nimic"));
}

// What the server is given to refuse, in a store's statement sent to be answered later,
// when the store changed no row: the text of this mark and the table, which the cast of
// the refusal names ("corvalt:fara-rand:pExtensii:").
const QString kNoRowMark = QStringLiteral("corvalt:fara-rand:");

// The store's statement `sql` (an UPDATE of `table`) as the server refuses it when it
// changes no row: its rows counted in the same statement, and a count of none cast to
// a number from the mark, which fails. The cast is of the count's outcome, not of a
// constant, so that the planner never folds it. PostgreSQL's form.
QString refusedUnlessChanged(const QString& sql, const QString& table) {
    return QStringLiteral("WITH corvalt_changed AS (") + sql +
           QStringLiteral(" RETURNING 1) SELECT CAST(CASE WHEN count(*)=0 THEN '") + kNoRowMark + table +
           QStringLiteral(":' END AS integer) FROM corvalt_changed");
}

// The store statements in that form, each prepared once per text while the
// connection stays.
stravon::DBStatement& countedStore(const stravon::DBStatement& st, const Plan& plan) {
    static std::weak_ptr<stravon::DBConnection> conn;
    static std::map<QString, std::unique_ptr<stravon::DBStatement>> statements;
    if (conn.lock() != DBConn) {
        statements.clear();
        conn = DBConn;
    }
    std::unique_ptr<stravon::DBStatement>& counted = statements[st.SQL()];
    if (!counted) {
        const QString sql = refusedUnlessChanged(st.SQL(), tableOf(plan));
        counted = std::make_unique<stravon::DBStatement>(DBConn, sql);
    }
    return *counted;
}

// One of an employee's store statements, `st` (bound to `values`). Where the engine
// answers a statement at once (SQLite), it runs and the rows it changed are counted:
// none is a failure (missingRow). On PostgreSQL it is sent, its answer read later, in
// the form the server refuses when it changes no row: the employee's unit fails with
// it as with any refused store, and the failure, reported, is missingRow again
// (ReportCalcBrutFailure).
void sendStore(stravon::DBStatement& st, const std::vector<corvalt::Value>& values, const Plan& plan,
               const corvalt::Value& marca, const std::function<void()>& beforeAnswer = {}) {
    if (stravon::Dialect::Kind(*DBConn) == stravon::Dialect::EngineKind::PostgreSQL) {
        stravon::DBStatement& counted = countedStore(st, plan);
        counted.BindAll(values);
        counted.Send(beforeAnswer);
        return;
    }
    if (beforeAnswer) beforeAnswer();
    if (st.Execute() == 0) throw missingRow(tableOf(plan), marca);
}

// The missing row a store's failure tells, when the server refused the store for it
// (refusedUnlessChanged): the table named after the mark, else empty.
QString missingTable(const corvalt::Error& e) {
    const QString& text = e.description();
    const qsizetype at = text.indexOf(kNoRowMark);
    if (at < 0) return {};
    const qsizetype from = at + kNoRowMark.size();
    const qsizetype end = text.indexOf(QLatin1Char(':'), from);
    return end > from ? text.mid(from, end - from) : QString();
}

// The columns `key` flags, as the plan's assignments name them.
QStringList flaggedColumns(const Plan& plan, const QByteArray& key) {
    QStringList columns;
    for (qsizetype k = 0; k < key.size(); ++k)
        if (key[k] == '1') columns << plan.markers[size_t(k)].field;
    return columns;
}

// The statement of the joined plan `i` (4 or 5) writing the columns `key` flags,
// prepared once per set of columns.
stravon::DBStatement& shaped(int i, const Plan& plan, const QByteArray& key) {
    static Shapes cache[2];
    return cache[i - 4].get(plan, key, [](const Plan& p, const QByteArray& k) {
        const qsizetype set = p.sql.indexOf(QLatin1String(" SET "));
        const qsizetype where = p.sql.lastIndexOf(QLatin1String(" WHERE "));
        return p.sql.left(set) + QStringLiteral(" SET ") + flaggedColumns(p, k).join(QStringLiteral("=?,")) +
               QStringLiteral("=?") + p.sql.mid(where);
    });
}

// Each table's joined statement (plans 4 and 5) bound to its row of values `rows` and
// sent; with `keys` (take's flags of the joined plans) each writes only the columns
// they flag. Raises the first failure.
void sendJoinedRows(const std::vector<Plan>& shapedPlans, const std::vector<corvalt::Value> (&rows)[2],
                    const QByteArray (*keys)[2], const corvalt::Value& marca) {
    for (const int i : {4, 5}) {
        if (i == 5) RunCheckpoint("store:tables");
        stravon::DBStatement& st = keys ? shaped(i, shapedPlans[size_t(i)], (*keys)[i - 4])
                                        : prepared(i, shapedPlans[size_t(i)].sql);
        st.BindAll(rows[i - 4]);
        sendStore(st, rows[i - 4], shapedPlans[size_t(i)], marca);
    }
}

// The same in a unit of their own. False when that unit failed: it is undone whole.
bool runJoinedRows(const std::vector<Plan>& shapedPlans, const std::vector<corvalt::Value> (&rows)[2],
                   const QByteArray (*keys)[2], const corvalt::Value& marca) {
    try {
        stravon::DBSavepoint unit(*DBConn);
        // Undone whole should one of them fail: they go without a guard of their own (on
        // PostgreSQL, a savepoint each), and a failure fails the unit's release.
        const stravon::DBBareStatements bare(*DBConn);
        sendJoinedRows(shapedPlans, rows, keys, marca);
        unit.Release();
        return true;
    } catch (const corvalt::Error&) {
        return false;
    }
}

// The employee's four statements (`values` theirs, in order) run as one per table in a
// unit of their own. False when that unit failed: it is undone whole, and the four are
// then to run as they are, their failure and their trace their own.
// With `flags` (take's, of the four), each table's statement writes only the columns
// the computation changed.
bool runJoined(const std::vector<Plan>& shapedPlans, const std::vector<corvalt::Value> (&values)[4],
               const QByteArray (*flags)[4], const corvalt::Value& marca) {
    std::vector<corvalt::Value> rows[2];
    QByteArray keys[2];
    for (const size_t first : {size_t(0), size_t(2)})
        joinedRow(shapedPlans[first], values[first], flags ? &(*flags)[first] : nullptr, shapedPlans[first + 1],
                  values[first + 1], flags ? &(*flags)[first + 1] : nullptr, marca, rows[first / 2],
                  flags ? &keys[first / 2] : nullptr);
    return runJoinedRows(shapedPlans, rows, flags ? &keys : nullptr, marca);
}

// One statement's values as take gives them whole (Take::All), made from a copy of the
// employee's record when its text is composed: on the trace's thread, so what it reads
// is its own.
struct ValuesLater {
    std::shared_ptr<const stravon::DBRecordCopy> row;
    std::shared_ptr<const ResolvedMarkers> markers;
    int32_t salar;  // the salary's column where the negotiated salary is 0, else -1
    corvalt::Value marca;
    int32_t unit;
    int16_t year, month;

    std::vector<corvalt::Value> operator()() const {
        std::vector<corvalt::Value> values;
        values.reserve(markers->sources.size());
        for (size_t i = 0; i < markers->sources.size(); ++i) {
            switch (markers->sources[i]) {
                case Source::Field: values.push_back(row->value(markers->columns[i])); break;
                case Source::SalNeg:
                    values.push_back(row->value(salar >= 0 ? uint32_t(salar) : markers->columns[i]));
                    break;
                case Source::Unit: values.push_back(corvalt::Value(unit)); break;
                case Source::Year: values.push_back(corvalt::Value(year)); break;
                case Source::Month: values.push_back(corvalt::Value(month)); break;
                case Source::Marca: values.push_back(marca); break;
            }
        }
        return values;
    }
};

// The texts of the employee's four statements bound whole (every value, as the trace
// lists them), composed when the trace writes them from a copy of his record taken
// now; none where a cell they read holds anything but a finite number (a Null, a text,
// nothing), so that a text composed later is the one the four bound now would give and
// such a record goes the way that tells it.
std::optional<std::array<stravon::StatementText, 4>> textsLater(const std::vector<Plan>& shapedPlans,
                                                                const stravon::DBRecordset& rs,
                                                                const corvalt::Value& marca) {
    const auto row = std::make_shared<const stravon::DBRecordCopy>(rs);
    int32_t salar[4];
    for (size_t k = 0; k < 4; ++k) {
        const Plan& plan = shapedPlans[k];
        resolve(plan, rs);
        const ResolvedMarkers& m = *plan.resolved;
        if (!row->finiteNumbers(m.columns.data(), m.columns.size())) return std::nullopt;
        salar[k] = -1;
        for (size_t i = 0; i < m.columns.size(); ++i) {
            if (m.sources[i] != Source::SalNeg || row->value(m.columns[i]).toDouble() != 0) continue;
            const uint32_t s = uint32_t(salaryColumn(plan));
            if (!row->finiteNumbers(&s, 1)) return std::nullopt;
            salar[k] = int32_t(s);
        }
    }
    std::array<stravon::StatementText, 4> texts;
    for (size_t k = 0; k < 4; ++k) {
        const ValuesLater values{row, shapedPlans[k].resolved, salar[k], marca, CCod_Unit, GCf_A_s, GCf_L_s};
        texts[k] = prepared(int(k), shapedPlans[k].sql).TextLater(values);
    }
    return texts;
}

bool store(const stravon::DBRecordset& rcs, corvalt::Error* failure, bool ownUnit,
           const stravon::DBRecordCopy* asRead = nullptr) {
    // The dump's file, in the test mode alone.
    std::optional<Dump> dump;
    if (TestMode) dump.emplace("UpdCalcBrut.txt", "UpdCalcBrut");
    QString marca;
    try {
        if (!DBConn)
            throw corvalt::Error(91, QStringLiteral("UpdCalcBrut"), QStringLiteral("Conexiune inexistenta"));
        const corvalt::Value marcaCell = rcs.Fields()->Item(kMarca.name())->Value();
        marca = marcaCell.toText();
        const std::vector<Plan>& shapedPlans = plans();
        // Inside the run's unit with nothing traced or dumped, each table's two statements
        // go as one: the same rows, half the statements. In a unit of the store's own they
        // go as one too, the four being what the trace lists (below).
        const bool joinedTables = !ownUnit && !TestMode && !modApp::IsTraceOn();
        // Every value is read before anything is run: a Null field stores nothing.
        const corvalt::Value marcaValue(numberOf(marcaCell, kMarca.name()).toInt32());
        const bool tryJoined = ownUnit && !TestMode;
        const bool textsOnly = tryJoined && modApp::IsTraceOn();
        // Inside the run's unit, traced, on an engine that answers each statement as it
        // runs (SQLite): the caller undoes the employee whole should the store fail, so
        // the joined statements need no unit of their own, and after a failure the four
        // run as they are (below), in the same unit, their failure and their trace
        // their own as in a unit of the store's.
        const bool tracedInRun = !ownUnit && !TestMode && modApp::IsTraceOn() &&
                                 stravon::Dialect::Kind(*DBConn) == stravon::Dialect::EngineKind::SQLite;
        // Traced against the record as read, each table's statement is made as untraced
        // (the columns the computation changed), and the four the trace lists, every value
        // written in, are composed on the trace's thread.
        bool joinedRan = false;
        if ((textsOnly || tracedInRun) && asRead) {
            if (std::optional<std::array<stravon::StatementText, 4>> later = textsLater(shapedPlans, rcs, marcaValue)) {
                std::vector<corvalt::Value> rows[2];
                QByteArray keys[2];
                for (size_t k = 0; k < 2; ++k)
                    take(shapedPlans[4 + k], rcs, marcaValue, Take::Written, asRead, rows[k], &keys[k]);
                joinedRan = true;
                bool stored = false;
                if (textsOnly) {
                    stored = runJoinedRows(shapedPlans, rows, &keys, marcaValue);
                } else {
                    try {
                        sendJoinedRows(shapedPlans, rows, &keys, marcaValue);
                        stored = true;
                    } catch (const corvalt::Error&) {
                    }
                }
                if (stored) {
                    for (stravon::StatementText& t : *later) modApp::WriteExecLogLater(std::move(t));
                    return true;
                }
            }
        }
        // The four statements' values, or the two joined ones'; with the record as read,
        // the flags of the columns written.
        std::vector<corvalt::Value> values[4];
        QByteArray flags[4];
        const size_t used = joinedTables ? 2 : 4;
        // The four are bound whole; the joined ones are taken from them when they run.
        const Take how = !asRead ? Take::All : joinedTables ? Take::Written : Take::Flagged;
        for (size_t k = 0; k < used; ++k)
            take(shapedPlans[joinedTables ? 4 + k : k], rcs, marcaValue, how, asRead, values[k],
                 how == Take::All ? nullptr : &flags[k]);
        // Each table's two statements run as one first (runJoined); traced, the four's
        // texts are taken from their values, and the four are bound only should they
        // have to run.
        stravon::StatementText texts[4];
        stravon::DBStatement* statements[4] = {};
        for (size_t k = 0; k < used; ++k) {
            const size_t i = joinedTables ? 4 + k : k;
            const Plan& plan = shapedPlans[i];
            statements[k] = how == Take::Written ? &shaped(int(i), plan, flags[k]) : &prepared(int(i), plan.sql);
            if (textsOnly)
                texts[k] = statements[k]->TextLater(values[k]);
            else
                statements[k]->BindAll(values[k]);
        }
        // The texts with their values written in, for the dump and the trace only.
        if (TestMode) {
            dump->line(QStringLiteral("SqlStmtCorvalt="), statements[0]->Text());
            dump->line(QStringLiteral("SqlStmtExtSBzSp="), statements[2]->Text());
            dump->line(QStringLiteral("SqlStmtExtensii="), statements[3]->Text());
        }
        // Each statement is traced once it ran, so a failure traces the statements up to its own.
        auto sendAll = [&] {
            if (textsOnly)
                for (size_t k = 0; k < used; ++k) statements[k]->BindAll(values[k]);
            for (size_t k = 0; k < used; ++k) {
                if (k == used / 2) RunCheckpoint("store:tables");
                sendStore(*statements[k], values[k], shapedPlans[joinedTables ? 4 + k : k], marcaValue,
                          [st = statements[k]] { modApp::WriteExecLog(*st); });
            }
        };
        if (tryJoined && !joinedRan && runJoined(shapedPlans, values, asRead ? &flags : nullptr, marcaValue)) {
            // Both tables' rows stand: the trace lists the four statements, one after the
            // other as they would have run with nothing traced between them.
            if (textsOnly)
                for (stravon::StatementText& t : texts) modApp::WriteExecLogLater(std::move(t));
        } else if (ownUnit) {
            // The employee's four statements stay together: all kept or none. They go to
            // the server in one piece with the unit's release, which answers for them.
            stravon::DBSavepoint unit(*DBConn);
            sendAll();
            unit.Release();
        } else {
            sendAll();
        }
        if (dump) dump->close();
        return true;
    } catch (const corvalt::Error& e) {
        const corvalt::Error told = ReportCalcBrutFailure(marca, e);
        if (failure) *failure = told;
    }
    return false;
}

}  // namespace

corvalt::Error ReportCalcBrutFailure(const QString& marca, const corvalt::Error& failure) {
    const QString missing = missingTable(failure);
    const corvalt::Error e = missing.isEmpty() ? failure : missingRow(missing, corvalt::Value(marca));
    Host().logError(QStringLiteral("[EROARE] ModSQL::UpdCalcBrut="), e.description());
    Host().messageBox(QStringLiteral("Eroare la generarea sirului de update/update CalcBrut - Marca:") + marca +
                          QStringLiteral(" - eroare") + kBoxBreak + e.numberAndDescription(),
                      kTitle, 16);
    return e;
}

bool StageCalcBrut(const stravon::DBRecordset& rcs, const stravon::DBRecordCopy& asRead, StagedStore& staged,
                   corvalt::Error* failure) {
    QString marca;
    try {
        if (!DBConn)
            throw corvalt::Error(91, QStringLiteral("UpdCalcBrut"), QStringLiteral("Conexiune inexistenta"));
        const corvalt::Value marcaCell = rcs.Fields()->Item(kMarca.name())->Value();
        marca = marcaCell.toText();
        const std::vector<Plan>& shapedPlans = plans();
        const corvalt::Value marcaValue(numberOf(marcaCell, kMarca.name()).toInt32());
        for (const int t : {0, 1})
            take(shapedPlans[size_t(4 + t)], rcs, marcaValue, Take::Written, &asRead, staged.values[t],
                 &staged.columns[t]);
        // Traced, the four statements' texts as UpdCalcBrut traces them.
        if (modApp::IsTraceOn()) {
            std::optional<std::array<stravon::StatementText, 4>> later = textsLater(shapedPlans, rcs, marcaValue);
            std::vector<corvalt::Value> values;
            QByteArray flags;
            for (int k = 0; k < 4; ++k) {
                if (later) {
                    staged.traced.push_back(std::move((*later)[size_t(k)]));
                    continue;
                }
                take(shapedPlans[size_t(k)], rcs, marcaValue, Take::Flagged, &asRead, values, &flags);
                staged.traced.push_back(prepared(k, shapedPlans[size_t(k)].sql).TextLater(std::move(values)));
                values.clear();
                flags.clear();
            }
        }
        staged.marca = marcaValue.toInt32();
        return true;
    } catch (const corvalt::Error& e) {
        const corvalt::Error told = ReportCalcBrutFailure(marca, e);
        if (failure) *failure = told;
    }
    return false;
}

namespace {

// The group's rows of table `t` in one statement, the columns its members write
// (the union of theirs) bound as one array each and the statement prepared once per
// set of columns: the server parses and plans it once, not a text of literals per
// group. A member that leaves a column as read passes Null for it, and the row keeps
// what the table holds. On an engine with arrays alone (Dialect::ArrayRows).
void sendAsArrays(int t, const Plan& plan, const std::vector<const StagedStore*>& group) {
    const qsizetype width = group.front()->columns[t].size();
    QByteArray key(width, '0');
    for (const StagedStore* s : group)
        for (qsizetype k = 0; k < width; ++k)
            if (s->columns[t][k] == '1') key[k] = '1';
    const QStringList columns = flaggedColumns(plan, key);
    // One list of values per column written, then the employees'.
    std::vector<std::vector<corvalt::Value>> arrays(size_t(columns.size()) + 1);
    for (std::vector<corvalt::Value>& a : arrays) a.reserve(group.size());
    for (const StagedStore* s : group) {
        const QByteArray& flags = s->columns[t];
        const std::vector<corvalt::Value>& v = s->values[t];
        size_t next = 0, column = 0;  // in his values (the ones he writes), in the columns
        for (qsizetype k = 0; k < width; ++k) {
            if (key[k] != '1') continue;
            arrays[column++].push_back(flags[k] == '1' ? v[next++] : corvalt::Value::null());
        }
        arrays.back().emplace_back(s->marca);
    }
    static Shapes cache[2];
    stravon::DBStatement& st = cache[t].get(plan, key, [&columns](const Plan& p, const QByteArray&) {
        // UPDATE <table> SET a=COALESCE(v.a,<table>.a),... FROM unnest(...) AS v(a,...,corvalt_marca)
        // WHERE <table>.Cod_Unit=? AND ... AND <table>.Marca=ANY(?) AND <table>.Marca=v.corvalt_marca:
        // the list lets the server find the rows by the key, whatever it knows of the table.
        const QString table = tableOf(p);
        QStringList sets, types;
        for (const QString& c : columns) {
            sets << c + QStringLiteral("=COALESCE(v.") + c + QLatin1Char(',') + table + QLatin1Char('.') + c +
                        QLatin1Char(')');
            types << QStringLiteral("numeric");
        }
        types << QStringLiteral("integer");
        // The rows it changed are counted: fewer than the group's employees (a row of the
        // month gone meanwhile) fail it, and the group is then stored one by one
        // (StoreStagedOne), the employee without his row refused.
        return QStringLiteral("WITH corvalt_changed AS (UPDATE ") + table + QStringLiteral(" SET ") +
               sets.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + stravon::Dialect::ArrayRows(*DBConn, types) +
               QStringLiteral(" AS v(") + columns.join(QLatin1Char(',')) + QStringLiteral(",corvalt_marca) WHERE ") +
               table + QStringLiteral(".Cod_Unit=? AND ") + table + QStringLiteral(".Anul=? AND ") + table +
               QStringLiteral(".Luna=? AND ") + table + QStringLiteral(".Marca=ANY(?::integer[]) AND ") + table +
               QStringLiteral(".Marca=v.corvalt_marca RETURNING 1) SELECT 1/(CASE WHEN count(*)=? THEN 1 ELSE 0 "
                              "END) FROM corvalt_changed");
    });
    std::vector<corvalt::Value> values;
    values.reserve(arrays.size() + 4);
    for (const std::vector<corvalt::Value>& a : arrays) values.emplace_back(stravon::Dialect::ArrayText(a));
    const corvalt::Value marci = values.back();
    values.emplace_back(CCod_Unit);
    values.emplace_back(GCf_A_s);
    values.emplace_back(GCf_L_s);
    values.push_back(marci);
    values.emplace_back(int32_t(group.size()));
    st.BindAll(values);
    st.Send();
}

}  // namespace

void StoreStaged(const std::vector<const StagedStore*>& group, bool wait) {
    if (group.empty()) return;
    // Without arrays (SQLite), the members' stores run one after the other.
    if (stravon::Dialect::ArrayRows(*DBConn, {}).isEmpty()) {
        for (const StagedStore* s : group) StoreStagedOne(*s);
        return;
    }
    const std::vector<Plan>& shapedPlans = plans();
    // The group's statements go one after the other without waiting for each answer:
    // the server runs one while the next is written, and the answers are read once
    // at the end. They run bare: a failure fails the group's unit (its caller's
    // savepoint, rolled back to) as a failure of one of them alone did.
    std::optional<stravon::DBBareStatements> bare;
    if (!DBConn->StatementsBare()) bare.emplace(*DBConn);
    for (const int t : {0, 1}) {
        if (t == 1) RunCheckpoint("store:tables");
        sendAsArrays(t, shapedPlans[size_t(4 + t)], group);
    }
    // The first failure among them is raised here (or by a Send that read answers on
    // the way).
    if (wait) DBConn->WaitForSent();
}

void StoreStagedOne(const StagedStore& staged, int* failedTable) {
    const std::vector<Plan>& shapedPlans = plans();
    for (const int t : {0, 1}) {
        if (t == 1) RunCheckpoint("store:tables");
        if (failedTable) *failedTable = t;
        stravon::DBStatement& st = shaped(4 + t, shapedPlans[size_t(4 + t)], staged.columns[t]);
        st.BindAll(staged.values[t]);
        if (st.Execute() == 0) throw missingRow(tableOf(shapedPlans[size_t(4 + t)]), corvalt::Value(staged.marca));
    }
}

bool UpdCalcBrut(const stravon::DBRecordset& rcs, corvalt::Error* failure,
                 const stravon::DBRecordCopy* asRead) {
    return store(rcs, failure, true, asRead);
}

bool SendCalcBrut(const stravon::DBRecordset& rcs, corvalt::Error* failure,
                  const stravon::DBRecordCopy* asRead) {
    return store(rcs, failure, false, asRead);
}

}  // namespace ModSQLs

}  // namespace corvalt::staff
