// The sections of the next-month preparation that move each employee's histories on
// by one month: the contribution bases, the debts, the annual-leave state, the
// seniority and leave balance, the compensated days and the deduction totals. Each runs
// as a few statements over the whole month: what SQL computes as the program does (the
// rolls, the sums of amounts) in one UPDATE a table, joined to its source; what the
// program works out itself (caps, day strings, seniority, currency divisions) from one
// read of the rows, then written through a temporary table in one joined UPDATE.
#include <QDate>
#include <QStringList>

#include <exception>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "month/WorkPlaceScript.h"
#include "month/modArhivare.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modGenerals.h"
#include "shell/wfZorvexInterface.h"
#include "staff/HireLeaveDays.h"
#include "staff/MissingDays.h"

namespace corvalt::month::modArhivare {

namespace {

using corvalt::Currency;
using corvalt::Value;
using Rs = std::shared_ptr<stravon::DBRecordset>;

constexpr int kOverflow = 6;
constexpr int kDivisionByZero = 11;

[[noreturn]] void divisionByZero() {
    throw corvalt::Error(kDivisionByZero, QStringLiteral("AfterArhLuna"), QStringLiteral("Division by zero"));
}

// A number as its shortest plain decimal text with a point.
QString decimal(double d) {
    return WorkPlaceScript::NumberText(Value(d));
}

// A value read from a row, written back as a constant; Null stays Null.
QString lit(const Value& v) {
    return WorkPlaceScript::NumberText(v);
}

// A number of the row for the program's arithmetic; Null counts as 0.
double num(const Value& v) {
    return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
}
Currency money(const Value& v) {
    return v.isNull() || v.isEmpty() ? Currency() : v.toCurrency();
}

Value field(const Rs& rs, const QString& name) {
    return rs->Fields()->Item(name)->Value();
}

QString where(const LunaInchisa& l) {
    return QStringLiteral(" WHERE Cod_Unit=") + QString::number(l.unit) + QStringLiteral(" AND Anul=") +
           QString::number(l.an) + QStringLiteral(" AND Luna=") + QString::number(l.luna);
}

// The value whose bound literal is the text lit() writes for `v` (Booleans 1 and 0,
// texts and dates as their numbers), so that a bound statement stores and traces
// what the composed one did.
Value litValue(const Value& v) {
    switch (v.type()) {
    case Value::Type::Empty:
    case Value::Type::Null: return Value::null();
    case Value::Type::Integer:
    case Value::Type::Long:
    case Value::Type::Currency: return v;
    case Value::Type::Boolean: return Value(int32_t(v.toBool() ? 1 : 0));
    case Value::Type::Single:
    case Value::Type::Double: {
        const double d = v.toDouble();
        return d == 0 ? Value(int32_t(0)) : Value(d);
    }
    default: return litValue(Value(v.toDouble()));
    }
}

// " AND Marca=?" after the month's keys: an employee's statement as the trace gives it.
QString whereMarcaBound(const LunaInchisa& l) {
    return where(l) + QStringLiteral(" AND Marca=?");
}

int32_t period(const LunaInchisa& l) {
    return int32_t(l.an) * 12 + l.luna;
}

bool isPostgres() {
    return stravon::Dialect::Kind(*DBConn) == stravon::Dialect::EngineKind::PostgreSQL;
}

// `numerator / denominator` in decimal arithmetic; a zero denominator fails the
// statement on both engines, as the server the statements were written for does.
// SQLite would divide whole numbers as integers and give Null for a zero divisor:
// the numerator is taken as a real and the divisor goes through F_Rot with a zero
// step, which fails as a division by zero.
QString quotient(const QString& numerator, const QString& denominator) {
    if (isPostgres()) return QStringLiteral("(%1)/(%2)").arg(numerator, denominator);
    return QStringLiteral("CAST(%1 AS REAL)/(CASE WHEN (%2)<>0 THEN (%2) ELSE F_Rot(1,0,0) END)")
        .arg(numerator, denominator);
}

QString truncated(const QString& expr) {
    return stravon::Dialect::TruncateToZero(*DBConn, expr);
}

// CAST(expr AS DECIMAL(p,0)): the value rounded to a whole number, kept decimal so
// that a division by it is not an integer one on SQLite.
QString wholeDecimal(const QString& expr, int digits) {
    if (isPostgres()) return QStringLiteral("CAST(%1 AS DECIMAL(%2,0))").arg(expr).arg(digits);
    return QStringLiteral("CAST(ROUND(%1,0) AS REAL)").arg(expr);
}

Rs debugQuery(const QString& sql) {
    Host().logDebug(sql);
    return DBConn->Execute(sql);
}

void debugRun(const QString& sql) {
    Host().logDebug(sql);
    DBConn->Execute(sql);
}

void done(const QString& text) {
    Host().logDebug(text);
    wfZorvexInterface::Wrk().SetProgressText(text);
}

bool failed(const std::exception& e) {
    return PreparationFailed(e);
}

// The text of a row's statement with its values written in, as the bound statement
// gives it (DBStatement::Text): each "?" in order takes its value's literal.
QString withValues(const QString& sql, const std::vector<Value>& values) {
    QString out;
    size_t next = 0;
    for (const QChar c : sql) {
        if (c == QLatin1Char('?') && next < values.size())
            out += stravon::SqlLiteral(values[next++]);
        else
            out += c;
    }
    return out;
}

// Values the program works out for each row of a month table, written in a few
// statements: the rows go into a temporary table of the session, a few hundred to a
// statement, and one UPDATE joined to it by the row's key writes them all. Each value
// goes as the literal the row's own statement carried, so the row stores what that
// statement stored. The columns are k (the key) and v1, v2, ... in the order given.
class RowBatch {
public:
    // `texts` marks the value columns that carry texts; the others carry numbers.
    explicit RowBatch(std::vector<bool> texts) : texts_(std::move(texts)) {}
    // A row: its key and one literal a column (stravon::SqlLiteral or the number text).
    void add(const QString& key, const QStringList& literals) {
        rows_ << QLatin1Char('(') + key + QLatin1Char(',') + literals.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    // UPDATE `table` SET `set` FROM the rows b WHERE `match` (b.k, b.v1 ... name the row's
    // key and values); nothing when there are no rows. The temporary table goes after.
    void update(const QString& table, const QString& set, const QString& match) {
        if (rows_.isEmpty()) return;
        const bool pg = isPostgres();
        const QString drop = QStringLiteral("DROP TABLE IF EXISTS ") + (pg ? QStringLiteral("pg_temp.") : QStringLiteral("temp.")) +
                             kName;
        QStringList columns{pg ? QStringLiteral("k BIGINT") : QStringLiteral("k")};
        QStringList names{QStringLiteral("k")};
        for (size_t i = 0; i < texts_.size(); ++i) {
            const QString name = QStringLiteral("v%1").arg(i + 1);
            names << name;
            columns << (pg ? name + (texts_[i] ? QStringLiteral(" TEXT") : QStringLiteral(" NUMERIC")) : name);
        }
        DBConn->Execute(drop);
        DBConn->Execute(QStringLiteral("CREATE TEMP TABLE ") + kName + QStringLiteral(" (") + columns.join(QLatin1Char(',')) +
                        QLatin1Char(')'));
        const QString insert = QStringLiteral("INSERT INTO ") + kName + QStringLiteral(" (") + names.join(QLatin1Char(',')) +
                               QStringLiteral(") VALUES ");
        for (qsizetype from = 0; from < rows_.size(); from += kChunk)
            DBConn->Execute(insert + rows_.mid(from, kChunk).join(QLatin1Char(',')));
        DBConn->Execute(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + set + QStringLiteral(" FROM ") + kName +
                        QStringLiteral(" b WHERE ") + match);
        DBConn->Execute(drop);
        rows_.clear();
    }

private:
    static constexpr qsizetype kChunk = 500;
    static inline const QString kName = QStringLiteral("tmp_arh_luna_rows");
    std::vector<bool> texts_;
    QStringList rows_;
};

// The month's rows of `table` (its name qualifying the columns) matched with the batch
// row of their employee.
QString byEmployee(const QString& table, const LunaInchisa& l) {
    return table + QStringLiteral(".Cod_Unit=") + QString::number(l.unit) + QStringLiteral(" AND ") + table +
           QStringLiteral(".Anul=") + QString::number(l.an) + QStringLiteral(" AND ") + table + QStringLiteral(".Luna=") +
           QString::number(l.luna) + QStringLiteral(" AND ") + table + QStringLiteral(".Marca=b.k");
}

// Runs `loop`, which fills a batch, then `apply`, which writes it; a failure of the loop
// writes the rows it already worked out before it goes on to the caller, as their own
// statements had run before the failing row.
template <class Loop, class Apply>
void collected(Loop loop, Apply apply) {
    try {
        loop();
    } catch (...) {
        apply();
        throw;
    }
    apply();
}

// The month's rows of `table` alone.
QString monthOf(const QString& table, const LunaInchisa& l) {
    return QStringLiteral(" WHERE ") + table + QStringLiteral(".Cod_Unit=") + QString::number(l.unit) +
           QStringLiteral(" AND ") + table + QStringLiteral(".Anul=") + QString::number(l.an) + QStringLiteral(" AND ") +
           table + QStringLiteral(".Luna=") + QString::number(l.luna);
}

QString two(int i) {
    return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
}

// ---- Contribution bases ----

constexpr const char* kBaseStems[] = {"Z_CAS", "Z_Con", "Bz_CAS", "Z_PSan", "Bz_PSan"};

// Fills `target` slots from `source` slots for the whole month when the sum of the
// target slots is 0 over the unit.
void fillWhenEmpty(const LunaInchisa& l, const char* target, const char* source, const QString& entry) {
    const QString W = where(l);
    auto rs = DBConn->Execute(QStringLiteral("SELECT COUNT(*) AS Numar FROM pBazeCAS") + W);
    if (!rs || rs->Eof() || num(field(rs, QStringLiteral("Numar"))) <= 0) return;
    const QString t = QLatin1String(target);
    QString sum = QStringLiteral("SELECT SUM(") + wholeDecimal(t + QStringLiteral("01"), 18);
    for (int i = 2; i <= 12; ++i) sum += QLatin1Char('+') + t + two(i);
    rs = DBConn->Execute(sum + QStringLiteral(") AS Suma FROM pBazeCAS") + W);
    if (!rs || rs->Eof() || num(field(rs, QStringLiteral("Suma"))) != 0) return;
    Host().logDebug(entry);
    QStringList sets;
    for (int i = 1; i <= 12; ++i) sets << t + two(i) + QLatin1Char('=') + QLatin1String(source) + two(i);
    DBConn->Execute(QStringLiteral("UPDATE pBazeCAS SET ") + sets.join(QLatin1Char(',')) + W);
}

// The insured days of the sick-leave fund base: the working days less the whole days
// of unpaid hours, the missing days and the unpaid leave, never below 0.
QString insuredDays(const QString& p, int16_t Zc) {
    const QString days = QString::number(Zc) + QLatin1Char('-') +
                         truncated(quotient(p + QStringLiteral(".OreNemot"), p + QStringLiteral(".Ore_Zi"))) +
                         QLatin1Char('-') + p + QStringLiteral(".ZLipsa-") + p + QStringLiteral(".ZCFS_FV");
    return QStringLiteral("COALESCE(CASE WHEN %1<0 THEN 0 ELSE %1 END,0)").arg(days);
}

// pXA11 as the queries read it: the table, or an empty row set of its columns on a
// database that does not have it.
QString declarationTable(bool exists) {
    if (exists) return QStringLiteral("pXA11");
    return QStringLiteral("(SELECT 0 AS Cod_Unit,0 AS AN,0 AS LN,0 AS Marca,0 AS TT,0 AS PP,0 AS PPD,0 AS PPS,"
                          "0 AS TV,0 AS CASTOT WHERE 1=0) pXA11");
}

QString technicalUnemployment(int16_t Zc) {
    return QStringLiteral("-t.LeiSoTeh + ROUND(") + quotient(wholeDecimal(QStringLiteral("t.ZSoTeh"), 13), QString::number(Zc)) +
           QLatin1Char('*') + lit(GCf_SalMin) + QStringLiteral(",0) ");
}

QString pensionSource(const LunaInchisa& l) {
    return QStringLiteral(" FROM pXA11 WHERE pXA11.Cod_Unit=") + QString::number(l.unit) +
           QStringLiteral(" AND pXA11.An=") + QString::number(l.an) + QStringLiteral(" AND pXA11.Ln=") +
           QString::number(l.luna);
}

// The extension columns the joined queries carry with each pay row.
QString payWithExtensions() {
    return QStringLiteral(" (SELECT pCorvalt.*,pExtensii.Stimulente,pExtensii.AlteFond,pExtensii.ZSoTeh,pExtensii.LeiSoTeh"
                          ",pExtensii.DifBCCiCAS"
                          " FROM pCorvalt LEFT JOIN pExtensii"
                          " ON (pCorvalt.Cod_Unit=pExtensii.Cod_Unit AND pCorvalt.Anul=pExtensii.Anul"
                          " AND pCorvalt.Luna=pExtensii.Luna AND pCorvalt.Marca=pExtensii.Marca)"
                          " ) t");
}

QString declarationJoin(const QString& p, bool hasXA11) {
    return QStringLiteral(" LEFT JOIN ") + declarationTable(hasXA11) + QStringLiteral(" ON (") + p +
           QStringLiteral(".Cod_Unit=pXA11.Cod_Unit AND ") + p + QStringLiteral(".Anul=pXA11.AN AND ") + p +
           QStringLiteral(".Luna=pXA11.LN AND ") + p + QStringLiteral(".Marca=pXA11.Marca)");
}

// The sick-leave fund base of the closed month over the pay rows with their
// extensions (t): the gross (the employer-borne sick pay in it) and the sick pay the
// fund bears, the bonuses and other funds by their switch, and technical unemployment
// at the minimum wage where it counts as contribution time.
QString sickFundBase(int16_t Zc) {
    QString sql = QStringLiteral(",(t.Brut+t.LB_CAS");
    if (GCf_FUSAltFond > 0) sql += QStringLiteral("+t.Stimulente+t.AlteFond");
    if (num(GCf_SoTehCaStagiu) != 0) sql += technicalUnemployment(Zc);
    return sql + QStringLiteral(") AS xBCFUS");
}

// The source query of the newest slot; empty when it would read a missing pXA11 alone.
QString baseSource(const LunaInchisa& l, int16_t Zc, bool hasXA11) {
    const QString u = QString::number(l.unit), y = QString::number(l.an), m = QString::number(l.luna);
    const bool prest = num(GCf_BzFBPrest) > 0;
    if (GCf_FBdAsS < 1) {
        if (!hasXA11) return QString();
        return (prest ? QStringLiteral("SELECT Marca, (pXA11.TT) AS xZCAS,(pXA11.TV+pXA11.CASTOT) AS xBCCAS")
                      : QStringLiteral("SELECT Marca, (pXA11.TT-pXA11.PP-pXA11.PPD-pXA11.PPS) AS xZCAS,(pXA11.TV) AS xBCCAS")) +
               pensionSource(l);
    }
    if (prest) {
        QString sql = QStringLiteral("SELECT t.Marca AS Marca,t.InAct,COALESCE(") + QString::number(Zc) +
                      QLatin1Char('-') + truncated(quotient(QStringLiteral("t.OreNemot"), QStringLiteral("t.Ore_Zi"))) +
                      QStringLiteral("-t.ZLipsa-t.ZCFS_FV,0) AS xZCAS");
        sql += QStringLiteral(",(t.Brut+t.LB_CAS");
        if (GCf_CASAltFond > 0) sql += QStringLiteral("+t.Stimulente+t.AlteFond");
        if (num(GCf_CuDifBCCiCAS) > 0) sql += QStringLiteral("+t.DifBCCiCAS");
        if (num(GCf_SoTehCaStagiu) != 0) sql += technicalUnemployment(Zc);
        sql += QStringLiteral(") AS xBCCAS");
        sql += QLatin1Char(',') + insuredDays(QStringLiteral("t"), Zc) + QStringLiteral(" AS xZBCPSan");
        sql += sickFundBase(Zc);
        return sql + QStringLiteral(" FROM") + payWithExtensions() + declarationJoin(QStringLiteral("t"), hasXA11) +
               QStringLiteral(" WHERE t.Cod_Unit=") + u + QStringLiteral(" AND t.Anul=") + y +
               QStringLiteral(" AND t.Luna=") + m;
    }
    // The pension slot: the pay row's gross less the employer-borne sick pay, the days
    // of the declaration. The sick-leave fund slot takes the one base it has whatever
    // the switch, the insured income of its insured days: those days count the sick
    // days, so the income counts the indemnities paid for them (a month with 9 sick
    // days of 21 contributes its salary and its indemnities over 21 days, not its
    // salary alone over the 21).
    QString sql = QStringLiteral("SELECT t.Marca AS Marca,t.InAct") +
                  QStringLiteral(",COALESCE(pXA11.TT-pXA11.PP-pXA11.PPD-pXA11.PPS,0) AS xZCAS") +
                  QStringLiteral(",(t.Brut-t.LB_UNI) AS xBCCAS") + QLatin1Char(',') + insuredDays(QStringLiteral("t"), Zc) +
                  QStringLiteral(" AS xZBCPSan") + sickFundBase(Zc);
    return sql + QStringLiteral(" FROM") + payWithExtensions() + declarationJoin(QStringLiteral("t"), hasXA11) +
           QStringLiteral(" WHERE t.Cod_Unit=") + u + QStringLiteral(" AND t.Anul=") + y +
           QStringLiteral(" AND t.Luna=") + m;
}

// The smaller of a value and a ceiling, as the constant to write.
QString capped(const Value& value, double ceiling) {
    return num(value) > ceiling ? decimal(ceiling) : lit(value);
}

// ---- Annual-leave state ----

const QString kEmptyYear = QStringLiteral(" 0 0 0 0 0 0 0 0 0 0 0 0");

// A count of days in the two characters of its month; more does not fit the layout.
QString cell(const Value& v) {
    const QString text = lit(v.isNull() || v.isEmpty() ? Value(int32_t(0)) : v);
    if (text.size() > 2)
        throw corvalt::Error(kOverflow, QStringLiteral("AfterArhLuna"),
                             QStringLiteral("Valoarea ") + text + QStringLiteral(" nu incape in doua caractere"));
    return text.rightJustified(2, QLatin1Char(' '));
}

// A 24-character day string as stored; a Null or short one (rows older than the
// layout) is completed with empty months, at the end of a year string and at the
// oldest end of a twelve-month window.
QString yearString(const Value& v) {
    QString s = v.isNull() || v.isEmpty() ? QString() : v.toText();
    if (s.size() % 2) s.prepend(QLatin1Char(' '));
    while (s.size() < 24) s += QStringLiteral(" 0");
    return s.left(24);
}
QString windowString(const Value& v) {
    QString s = v.isNull() || v.isEmpty() ? QString() : v.toText();
    if (s.size() % 2) s.prepend(QLatin1Char(' '));
    while (s.size() < 24) s.prepend(QStringLiteral(" 0"));
    return s.right(24);
}

QString leaveFrom(const LunaInchisa& l) {
    const QString u = QString::number(l.unit), y = QString::number(l.an), m = QString::number(l.luna);
    return QStringLiteral(" FROM pExtensii Ex, pCorvalt CORV, pCfgLuna CfL") + QStringLiteral(" WHERE Ex.Cod_Unit=") + u +
           QStringLiteral(" AND Ex.Anul=") + y + QStringLiteral(" AND Ex.Luna=") + m +
           QStringLiteral(" AND Ex.Cod_Unit=CORV.Cod_Unit AND Ex.Anul=CORV.Anul AND Ex.Luna=CORV.Luna"
                          " AND Ex.Cod_Unit=CfL.Cod_Unit AND Ex.Anul=CfL.Anul AND Ex.Luna=CfL.Luna"
                          " AND Ex.Marca=CORV.Marca");
}

const QString kNet = QStringLiteral(
    "(CORV.CastigBrut-CORV.CiSom-Ex.DifCiSom-CORV.CiAsS-Ex.DifCiAsS-CORV.CiCAS-Ex.DifCiCAS-CORV.Impozit");

QString leaveSource(const LunaInchisa& l) {
    const int variant = int(num(GCf_ParticConc));
    const QString head = QStringLiteral("SELECT Ex.Marca,CORV.InAct,(Ex.LeiReal+Ex.LeiZLib) AS BCc ");
    const QString hours = QStringLiteral(",(Ex.OreAcord+Ex.OreRegie) AS BTc ");
    const QString base = QStringLiteral(",(CORV.SalBaza+CORV.SumSpPerm) AS SbSP");
    QString sql;
    if (variant == 71 || variant == 72) {
        sql = head + hours + base + QStringLiteral(",(CfL.ZiNorm) AS ZL");
        sql += variant == 71
                   ? QStringLiteral(",(CORV.CastigBrut - (Ex.PremBrut1 + Ex.PremBrut2 + Ex.PremCon + Ex.PremAn)) AS VenBr ")
                   : QStringLiteral(",(CORV.CastigBrut - CORV.LeiSpNepe - ROUND(CAST(Ex.OreRegieAcordate*CORV.TarifOrar AS NUMERIC),0)"
                                    "- Ex.LeiNoapte-Ex.LeiCompConc) AS VenBr ");
        sql += QLatin1Char(',') + kNet + QStringLiteral(") AS VenNt");
    } else if (variant == 73) {
        sql = head + hours + base + QStringLiteral(",(ROUND(") +
              quotient(QStringLiteral("(Ex.OreAcord+Ex.OreRegie-Ex.OreRegieAcordate)+CORV.Ore_Zi*(Ex.ZConc+CORV.ZB_Uni+CORV.ZB_CAS)"),
                       QStringLiteral("CORV.Ore_Zi")) +
              QStringLiteral(" , 0)) AS ZL") +
              QStringLiteral(",(CORV.CastigBrut-Ex.PremBrut1-Ex.PremBrut2-CORV.LeiSpNepe-Ex.LeiNoapte-Ex.LeiCompConc) AS VenBr ") +
              QStringLiteral(",(CORV.CastigBrut - CORV.CiSom - Ex.DifCiSom - CORV.CiAsS - Ex.DifCiAsS - CORV.CiCAS - "
                             "Ex.DifCiCAS - CORV.Impozit) AS VenNt");
    } else {
        sql = QStringLiteral("SELECT Ex.Marca,CORV.InAct,(Ex.LeiReal+Ex.LeiZLib) AS BCc,(Ex.OreAcord+Ex.OreRegie) AS BTc") +
              base + QStringLiteral(",(CORV.CastigBrut) AS VenBr ");
        if (num(GCf_ModCReal) != 99) {
            sql += QLatin1Char(',') + kNet + QStringLiteral(") AS VenNt") + QStringLiteral(",(CfL.ZiNorm) AS ZL");
        } else {
            sql += QLatin1Char(',') + kNet + QStringLiteral("-CORV.LeiSpNepe-Ex.PremAva1-Ex.PremAva5) AS VenNt") +
                   QStringLiteral(",(CfL.ZiNorm-") + truncated(quotient(QStringLiteral("CORV.OreNemot"), QStringLiteral("CORV.Ore_Zi"))) +
                   QStringLiteral("-CORV.ZLipsa-CORV.ZCFS_FV-CORV.ZSuspMan) AS ZL");
        }
    }
    return sql + leaveFrom(l);
}

// ---- Totals ----

// a / b rounded to two decimals, a half to the even neighbour, counted exactly.
Currency dividedHalfEven(Currency a, Currency b) {
    if (b.raw() == 0) divisionByZero();
    int64_t n = 0;
    if (__builtin_mul_overflow(a.raw(), int64_t(100), &n))
        throw corvalt::Error(kOverflow, QStringLiteral("AfterArhLuna"), QStringLiteral("Overflow"));
    int64_t d = b.raw();
    if (d < 0) {
        n = -n;
        d = -d;
    }
    int64_t q = n / d, r = n % d;
    if (r < 0) {
        q -= 1;
        r += d;
    }
    if (2 * r > d || (2 * r == d && (q % 2 != 0))) q += 1;
    return Currency::fromRaw(int64_t(q * 100));
}

}  // namespace

QString AmountOf(const QString& expr) {
    if (isPostgres()) return QLatin1Char('(') + expr + QLatin1Char(')');
    return QStringLiteral("ROUND(") + expr + QStringLiteral(",4)");
}

bool PreparationFailed(const std::exception& e) {
    const auto* err = dynamic_cast<const corvalt::Error*>(&e);
    Host().logError(QStringLiteral("Eroare modArhivare::AfterArhLuna - "),
                    err ? err->numberAndDescription() : QStringLiteral("0 - ") + QString::fromUtf8(e.what()));
    wfZorvexInterface::Wrk().HideProgress();
    return false;
}

void PreluareBazeFNUASS(const LunaInchisa& l) {
    if (period(l) > 24072) fillWhenEmpty(l, "Bz_PSan", "Bz_CAS", QStringLiteral("Preluare BC FNUASS"));
    if (period(l) > 24091) fillWhenEmpty(l, "Z_PSan", "Z_CAS", QStringLiteral("Preluare Zile FNUASS"));
}

bool IncrementareBazeCAS(const LunaInchisa& l, int16_t Zc) {
    try {
        const QString u = QString::number(l.unit);
        // The twelve-month roll over the pay rows of the month: slot 1 is emptied, slot
        // 12's old value is gone, the contract days of an active employee are Zc.
        {
            QStringList sets;
            for (int i = 1; i <= 11; ++i)
                for (const char* stem : kBaseStems)
                    sets << QLatin1String(stem) + two(i + 1) + QLatin1Char('=') +
                                AmountOf(QStringLiteral("pBazeCAS.") + QLatin1String(stem) + two(i));
            debugRun(QStringLiteral("UPDATE pBazeCAS SET ") + sets.join(QLatin1Char(',')) +
                     QStringLiteral(",Z_CAS01=0,Z_Con01=CASE WHEN COALESCE(CORV.InAct,0)=0 THEN ") + QString::number(Zc) +
                     QStringLiteral(" ELSE 0 END,Bz_CAS01=0,Z_PSan01=0,Bz_PSan01=0 FROM pCorvalt CORV") +
                     monthOf(QStringLiteral("pBazeCAS"), l) +
                     QStringLiteral(" AND CORV.Cod_Unit=pBazeCAS.Cod_Unit AND CORV.Anul=pBazeCAS.Anul AND "
                                    "CORV.Luna=pBazeCAS.Luna AND CORV.Marca=pBazeCAS.Marca"));
        }
        Host().logDebug(QStringLiteral("Incrementare Baze CAS si FNUASS incheiata"));
        wfZorvexInterface::Wrk().SetProgressText(QStringLiteral("Incrementare Baze CAS incheiata"));

        // The newest slot from the closed month.
        const bool hasXA11 = stravon::Dialect::ObjectExists(*DBConn, QStringLiteral("pXA11"));
        if (!hasXA11) Host().logDebug(QStringLiteral("Tabela pXA11 nu exista"));
        const QString source = baseSource(l, Zc, hasXA11);
        if (!source.isEmpty()) {
            Host().logDebug(source);
            Host().execLog(source);
            auto rs = DBConn->Execute(source);
            const double pensionCap = num(GCf_SalMed) * num(GCf_NrSMed);
            const double sickCap = num(GCf_SalMin) * num(GCf_NrSMin);
            const bool capPension = num(GCf_BzFBPlaf) > 0 && num(GCf_CASplaf) == 1;
            const bool withDays = period(l) > 24091;
            // Each row's values worked out here (the caps), written in one statement.
            const bool sickSlot = GCf_FBdAsS > 0;
            std::vector<bool> texts{false, false};
            if (sickSlot) texts.insert(texts.end(), {false, false});
            RowBatch batch(texts);
            QString set = QStringLiteral("Z_CAS01=b.v1,Bz_CAS01=b.v2");
            if (sickSlot) set += withDays ? QStringLiteral(",Z_PSan01=b.v3,Bz_PSan01=b.v4") : QStringLiteral(",Bz_PSan01=b.v4");
            collected(
                [&] {
                    for (; rs && !rs->Eof(); rs->MoveNext()) {
                        const Value pension = field(rs, QStringLiteral("xBCCAS"));
                        QStringList values{lit(field(rs, QStringLiteral("xZCAS"))),
                                           capPension ? capped(pension, pensionCap) : lit(pension)};
                        if (sickSlot) {
                            const Value days = field(rs, QStringLiteral("xZBCPSan"));
                            const Value sick = field(rs, QStringLiteral("xBCFUS"));
                            QString p = lit(sick);
                            if (num(GCf_BzPSPlaf) > 0) {
                                if (!withDays) {
                                    p = capped(sick, sickCap);
                                } else {
                                    if (Zc == 0) divisionByZero();
                                    p = capped(sick, num(days) * sickCap / Zc);
                                }
                            }
                            values << (withDays ? lit(days) : QStringLiteral("NULL")) << p;
                        }
                        batch.add(lit(field(rs, QStringLiteral("Marca"))), values);
                    }
                },
                [&] { batch.update(QStringLiteral("pBazeCAS"), set, byEmployee(QStringLiteral("pBazeCAS"), l)); });
        }
        done(QStringLiteral("Preluare Baze CAS incheiata"));

        // The database's own summing, where it has one.
        const QString procedure = QStringLiteral("SP_AdunaBazeCAS");
        if (stravon::Dialect::ObjectExists(*DBConn, procedure)) {
            auto& wrk = wfZorvexInterface::Wrk();
            wrk.ShowProgress(0, 0, 0, 0);
            Host().logDebug(QStringLiteral("EXEC  SP_AdunaBazeCAS ") + u);
            stravon::RoutineArgs args{Value(int32_t(l.unit))};
            stravon::CallProcedure(DBConn, procedure, args);
            Host().logDebug(QStringLiteral("Executie procedura SP_AdunaBazeCAS incheiata"));
            wrk.HideProgress();
        }
        return true;
    } catch (const std::exception& e) {
        return failed(e);
    }
}

bool PreluareDatorii(const LunaInchisa& l) {
    try {
        // Over the month's debts: the kind (Null 0) above 0 adds the instalment to the
        // paid total; above 1 a debt paid off goes and the others plan at most the rest.
        const QString kind = QStringLiteral("COALESCE(Tip_Dato,0)");
        const QString paid = AmountOf(AmountOf(QStringLiteral("COALESCE(Tot_Plat,0)")) + QLatin1Char('+') +
                                      AmountOf(QStringLiteral("COALESCE(Rata_Plat,0)")));
        const QString total = AmountOf(QStringLiteral("COALESCE(Tot_Dato,0)"));
        const QString rest = AmountOf(total + QLatin1Char('-') + paid);
        const QString plan = AmountOf(QStringLiteral("COALESCE(Rata_Plan,0)"));
        debugRun(QStringLiteral("DELETE FROM pDatorii") + where(l) + QStringLiteral(" AND ") + kind +
                 QStringLiteral(">1 AND ") + total + QStringLiteral("<=") + paid);
        debugRun(QStringLiteral("UPDATE pDatorii SET Rata_Plat=0,Tot_Plat=CASE WHEN ") + kind + QStringLiteral(">0 THEN ") +
                 paid + QStringLiteral(" ELSE Tot_Plat END,Rata_plan=CASE WHEN ") + kind + QStringLiteral(">1 THEN CASE WHEN ") +
                 rest + QLatin1Char('<') + plan + QStringLiteral(" THEN ") + rest + QStringLiteral(" ELSE ") + plan +
                 QStringLiteral(" END ELSE Rata_Plan END") + where(l));
        Host().logDebug(QStringLiteral("Initializare Datorii incheiata"));
        wfZorvexInterface::Wrk().SetProgressText(QStringLiteral("Preluare Datorii incheiata"));
        return true;
    } catch (const std::exception& e) {
        return failed(e);
    }
}

bool IncrementareConcStat(const LunaInchisa& l) {
    try {
        const QString u = QString::number(l.unit), y = QString::number(l.an), m = QString::number(l.luna);
        // The year strings and the twelve-month windows.
        auto rs = debugQuery(QStringLiteral("SELECT CS.*,CORV.zB_Uni,CORV.zB_CAS,CORV.zB_Cal,Ex.zConc"
                                            " FROM pConcStat CS, pExtensii Ex, pCorvalt CORV WHERE CS.Cod_Unit=") +
                             u + QStringLiteral(" AND CS.Anul=") + y + QStringLiteral(" AND CS.Luna=") + m +
                             QStringLiteral(" AND CS.Cod_Unit=CORV.Cod_Unit AND CS.Anul=CORV.Anul AND CS.Luna=CORV.Luna"
                                            " AND CS.Marca=CORV.Marca AND CS.Cod_Unit=Ex.Cod_Unit AND CS.Anul=Ex.Anul"
                                            " AND CS.Luna=Ex.Luna AND CS.Marca=Ex.Marca"));
        {
            // Each row's strings worked out here, written in one statement; December empties
            // both year strings.
            RowBatch batch({true, true, true});
            const QString set = (l.luna == 12 ? QStringLiteral("CoPl='") + kEmptyYear + QStringLiteral("',CoEf='") +
                                                    kEmptyYear + QLatin1Char('\'')
                                              : QStringLiteral("CoEf=b.v1")) +
                                QStringLiteral(",zB_LucLun=b.v2,zB_CalLun=b.v3");
            collected(
                [&] {
                    for (; rs && !rs->Eof(); rs->MoveNext()) {
                        const QString year =
                            l.luna == 12 ? QString()
                                         : yearString(field(rs, QStringLiteral("CoEf"))).left(2 * (l.luna - 1)) +
                                               cell(field(rs, QStringLiteral("zConc"))) +
                                               QStringLiteral(" 0").repeated(12 - l.luna);
                        const Value sickDays(num(field(rs, QStringLiteral("zB_CAS"))) +
                                             num(field(rs, QStringLiteral("zB_Uni"))));
                        const QString worked =
                            windowString(field(rs, QStringLiteral("zB_LucLun"))).right(22) + cell(sickDays);
                        const QString calendar = windowString(field(rs, QStringLiteral("zB_CalLun"))).right(22) +
                                                 cell(field(rs, QStringLiteral("zB_Cal")));
                        batch.add(lit(field(rs, QStringLiteral("Marca"))),
                                  {l.luna == 12 ? QStringLiteral("NULL") : stravon::SqlLiteral(Value(year)),
                                   stravon::SqlLiteral(Value(worked)), stravon::SqlLiteral(Value(calendar))});
                    }
                },
                [&] { batch.update(QStringLiteral("pConcStat"), set, byEmployee(QStringLiteral("pConcStat"), l)); });
        }
        done(QStringLiteral("Initializare ConcStat(CoPl,CoEf) incheiata"));

        // The three-month roll.
        {
            QStringList sets;
            for (const char* stem : {"BCc", "BTc", "SbSP", "ZL", "VenBr", "VenNt"}) {
                const QString t = QLatin1String(stem);
                sets << t + QStringLiteral("1=0") << t + QStringLiteral("2=") + AmountOf(t + QStringLiteral("1"))
                     << t + QStringLiteral("3=") + AmountOf(t + QStringLiteral("2"));
            }
            // The coefficients are doubles, read back as stored.
            sets << QStringLiteral("CoefLu_1=0,CoefLu_2=CoefLu_1,CoefLu_3=CoefLu_2");
            debugRun(QStringLiteral("UPDATE pConcStat SET ") + sets.join(QLatin1Char(',')) + where(l));
        }
        Host().logDebug(QStringLiteral("Incrementare ConcStat(BCc,BCt,SbSP,ZL,VenBr,VenNt) incheiata"));
        wfZorvexInterface::Wrk().SetProgressText(QStringLiteral("Incrementare ConcStat(BCc,BCt,SbSP,ZL,CoefLu) incheiata"));

        // The newest slot, from the source query joined by employee.
        const QString source = leaveSource(l);
        Host().execLog(source);
        DBConn->Execute(QStringLiteral("UPDATE pConcStat SET BCc1=s.BCc,BTc1=s.BTc,SbSP1=s.SbSP,ZL1=CASE WHEN "
                                       "COALESCE(s.InAct,0)=0 THEN s.ZL ELSE 0 END,VenBr1=s.VenBr,VenNt1=s.VenNt FROM (") +
                        source + QStringLiteral(") s") + monthOf(QStringLiteral("pConcStat"), l) +
                        QStringLiteral(" AND pConcStat.Marca=s.Marca"));
        if (int(num(GCf_ParticConc)) == 99) {
            rs = debugQuery(QStringLiteral("SELECT CORV.Marca,(CORV.SalBaza+CORV.SumSpPerm) AS Baza,(CfL.ZiNorm) AS ZL"
                                           ",(CORV.SalEfLuc+CORV.LeiSpPerm+CORV.LeiSpNepe+CORV.LB_Uni+CORV.LB_CAS+Ex.LeiConc) AS Suma") +
                            leaveFrom(l));
            RowBatch batch({false});
            collected(
                [&] {
                    for (; rs && !rs->Eof(); rs->MoveNext()) {
                        const double baza = num(field(rs, QStringLiteral("Baza")));
                        const double c = baza == 0 ? 0.0
                                                   : modGenerals::Rot(Value(num(field(rs, QStringLiteral("Suma"))) / baza),
                                                                      0, Value(0.001));
                        batch.add(lit(field(rs, QStringLiteral("Marca"))), {decimal(c)});
                    }
                },
                [&] {
                    batch.update(QStringLiteral("pConcStat"), QStringLiteral("CoefLu_1=b.v1"),
                                 byEmployee(QStringLiteral("pConcStat"), l));
                });
        }
        done(QStringLiteral("Preluare ConcStat(BCc1,BTc1,SbSP,ZL) incheiata"));
        return true;
    } catch (const std::exception& e) {
        return failed(e);
    }
}

bool InitializareVechimi(const LunaInchisa& l, int16_t Za) {
    try {
        const QString u = QString::number(l.unit), y = QString::number(l.an), m = QString::number(l.luna);
        const bool december = l.luna == 12;
        // December's statement reads each employee's hire too: a hire of the closing
        // year starts the next with the unit's full days of leave.
        auto rs = debugQuery(QStringLiteral("SELECT CORV.*,Ex.ZCompCoAnt,Ex.ZCompConc") +
                             (december ? QStringLiteral(",(SELECT P.DataUnit FROM pPerson P WHERE P.Cod_Unit=CORV.Cod_Unit"
                                                        " AND P.Marca=CORV.Marca) AS DataUnitPers")
                                       : QString()) +
                             QStringLiteral(" FROM pCorvalt CORV,pExtensii Ex WHERE CORV.Cod_Unit=") +
                             u + QStringLiteral(" AND CORV.Anul=") + y + QStringLiteral(" AND CORV.Luna=") + m +
                             QStringLiteral(" AND Ex.Cod_Unit=CORV.Cod_Unit AND Ex.Anul=CORV.Anul AND Ex.Luna=CORV.Luna"
                                            " AND Ex.Marca=CORV.Marca"));
        // The constant parts of an employee's statement: the December ones, the other
        // months' ones, and the day allowances of every month.
        const QString decemberRest = QStringLiteral(
            ",ZCon_Etot=0, ZCon_Ctot=0"
            ", LeiPensieDedTOT=0, LeiSanatateDedTOT=0, LeiSportDedTOT=0, LeiSportAngajatDedTOT=0 "
            ", LeiPensieDedLC=0, LeiSanatateDedLC=0, LeiSportDedLC=0, LeiSportAngajatDedLC=0, LeiEDUAngajatLC=0, "
            "LeiEDUAngajatDED=0, Dobanda1=0, Dobanda2=0, leitransport=0  "
            ", LeiPensieLC=0, LeiSanatateLC=0, LeiSportLC=0, LeiSportAngajatLC=0, LeiEduUnitateLC=0, "
            "LeiEduUnitateDED=0, LeiEduUnitateLC_nrcopii=0  "
            ", LeiMobilitate=0, LeiHrana=0, LeiChirie=0, LeiTurism=0, LeiTeleMunca=0 "
            ", LeiMobilitateDedLC=0, LeiHranaDedLC=0, LeiChirieDedLC=0, LeiTurismDedLC=0, LeiTeleMuncaDedLC=0 ");
        const QString monthly = QStringLiteral(
            ", LeiPensieDedTOT=LeiPensieDedTOT+LeiPensieDedLC "
            ", LeiSanatateDedTOT=LeiSanatateDedTOT+LeiSanatateDedLC "
            ", LeiSportDedTOT=LeiSportDedTOT+LeiSportDedLC "
            ", LeiSportAngajatDedTOT=LeiSportAngajatDedTOT+LeiSportAngajatDedLC "
            ", LeiPensieDedLC=0, LeiSanatateDedLC=0, LeiSportDedLC=0, LeiSportAngajatDedLC=0, LeiEduUnitateLC=0, "
            "LeiEduUnitateDED=0, LeiEduUnitateLC_nrcopii=0  "
            ", LeiPensieLC=0, LeiSanatateLC=0, LeiSportLC=0, LeiSportAngajatLC=0, LeiEDUAngajatLC=0, "
            "LeiEDUAngajatDED=0, Dobanda1=0, Dobanda2=0, leitransport=0 "
            ", LeiMobilitateDedLC=0, LeiHranaDedLC=0, LeiChirieDedLC=0, LeiTurismDedLC=0, LeiTeleMuncaDedLC=0 "
            ", LeiMobilitate=0, LeiHrana=0, LeiChirie=0, LeiTurism=0, LeiTeleMunca=0 ");
        const QString allowances = QStringLiteral(
            ", diurnaro_zile=0, diurnaro_total=0, diurnaro_ded=0 "
            ", diurnastrain_zile=0, diurnastrain_total=0, diurnastrain_ded=0, diurnatotal_ded=0 ");
        // Each active employee's values worked out here, his statement traced with them,
        // and all written in one statement: v1 whether a year is full, v2 the years,
        // v3 the months, v4 the December balance, v5 December's days of leave for the
        // new year.
        RowBatch batch(december ? std::vector<bool>{false, false, false, false, false}
                                : std::vector<bool>{false, false, false, false});
        const QString set = QStringLiteral("A_Vec=CASE WHEN b.v1=1 THEN b.v2 ELSE pCorvalt.A_Vec END,L_Vec=b.v3") +
                            (december ? QStringLiteral(",ZCon_Rtot=b.v4,ZCon_Ntot=b.v5") + decemberRest : monthly) +
                            allowances;
        const int fullYearDays = december ? staff::UnitLeaveDays() : 0;
        collected(
            [&] {
                for (; rs && !rs->Eof(); rs->MoveNext()) {
                    if (num(field(rs, QStringLiteral("InAct"))) != 0) continue;
                    // Seniority: the month's share of a full day, less the unpaid leave's share.
                    const double normal = num(field(rs, QStringLiteral("Ore_Normat")));
                    if (normal == 0 || Za == 0) divisionByZero();
                    const double q = num(field(rs, QStringLiteral("Ore_Zi"))) / normal;
                    const double f = modGenerals::Rot(Value(q), 0, Value(0.001));
                    const double unpaid =
                        modGenerals::Rot(Value(q * num(field(rs, QStringLiteral("ZCFS_FV"))) / Za), 0, Value(0.001));
                    const Currency n = money(field(rs, QStringLiteral("L_Vec"))) + Currency::fromDouble(f) -
                                       Currency::fromDouble(unpaid);
                    QString sql = QStringLiteral("UPDATE pCorvalt SET ");
                    std::vector<Value> values;
                    QStringList row;
                    if (n >= Currency::fromInt(12)) {
                        sql += QStringLiteral("A_Vec=?,L_Vec=?");
                        values.push_back(Value(money(field(rs, QStringLiteral("A_Vec"))) + Currency::fromInt(1)));
                        values.push_back(Value(n - Currency::fromInt(12)));
                        row << QStringLiteral("1") << stravon::SqlLiteral(values[0]) << stravon::SqlLiteral(values[1]);
                    } else {
                        sql += QStringLiteral("L_Vec=?");
                        values.push_back(Value(n));
                        row << QStringLiteral("0") << QStringLiteral("NULL") << stravon::SqlLiteral(values[0]);
                    }
                    if (december) {
                        if (num(field(rs, QStringLiteral("Marca"))) <= num(GCf_Vacant)) {
                            Currency rest;
                            for (const char* c : {"ZCon_Ntot", "ZCon_Stot", "ZCon_S2tot", "ZCon_Rtot", "ZCon_Ctot"})
                                rest += money(field(rs, QLatin1String(c)));
                            for (const char* c : {"ZCon_Etot", "ZCompCoAnt", "ZCompConc"})
                                rest -= money(field(rs, QLatin1String(c)));
                            sql += QStringLiteral(",ZCon_Rtot=?");
                            values.push_back(Value(rest));
                            row << stravon::SqlLiteral(values.back());
                        } else {
                            sql += QStringLiteral(",ZCon_Rtot=0");
                            row << QStringLiteral("0");
                        }
                        // A hire of the closing year had his days prorated from his hire;
                        // the new year is his whole: the unit's full days, unless the clerk
                        // typed other days than the prorated ones.
                        Value days = field(rs, QStringLiteral("ZCon_Ntot"));
                        const QDate hire = staff::DateOf(field(rs, QStringLiteral("DataUnitPers")));
                        if (hire.isValid() && hire.year() == l.an && !days.isNull() && !days.isEmpty() &&
                            money(days) == Currency::fromInt(staff::ProratedLeaveDays(fullYearDays, hire, l.an)))
                            days = Value(int32_t(fullYearDays));
                        sql += QStringLiteral(",ZCon_Ntot=?");
                        values.push_back(days);
                        row << (days.isNull() || days.isEmpty() ? QStringLiteral("NULL") : stravon::SqlLiteral(days));
                        sql += decemberRest;
                    } else {
                        sql += monthly;
                        row << QStringLiteral("NULL");
                    }
                    sql += allowances + whereMarcaBound(l);
                    values.push_back(litValue(field(rs, QStringLiteral("Marca"))));
                    Host().execLog(withValues(sql, values));
                    batch.add(stravon::SqlLiteral(values.back()), row);
                }
            },
            [&] { batch.update(QStringLiteral("pCorvalt"), set, byEmployee(QStringLiteral("pCorvalt"), l)); });
        done(QStringLiteral("Initializare Vechimi/concedii incheiata"));
        return true;
    } catch (const std::exception& e) {
        return failed(e);
    }
}

bool InitializareZileCompensate(const LunaInchisa& l) {
    try {
        // The earlier count takes the month's compensated days; December clears both.
        debugRun(QStringLiteral("UPDATE pExtensii SET ZCompCoAnt=") +
                 (l.luna == 12 ? QStringLiteral("0")
                               : AmountOf(AmountOf(QStringLiteral("COALESCE(ZCompConc,0)")) + QLatin1Char('+') +
                                          AmountOf(QStringLiteral("COALESCE(ZCompCoAnt,0)")))) +
                 QStringLiteral(",ZCompConc=0") + where(l));
        Host().logDebug(QStringLiteral("Initializare ZCompCoAnt/ZCompConc"));
        wfZorvexInterface::Wrk().SetProgressText(QStringLiteral("Initializare Z. compensare CO anterior/Z. compensare CO"));
        return true;
    } catch (const std::exception& e) {
        return failed(e);
    }
}

bool InitializareAlteDeduceri(const LunaInchisa& l) {
    try {
        if (period(l) < 24097) {
            if (l.luna == 12) DBConn->Execute(QStringLiteral("UPDATE pExtensii SET AlteDedEfCum=0,PrimaSanDedTOT=0") + where(l));
            done(QStringLiteral("Initializare AlteDedEfCumulate"));
            return true;
        }
        const bool reference = num(GCf_PlafonarePensSanInEuro) != 0;
        if (l.luna == 12) {
            debugRun(QStringLiteral("UPDATE pExtensii SET AlteDedEfCum=0,AlteDed=0,AlteDedSP=0,AlteDedEf=0, PrimaSanDedTOT=0, "
                                    "PrimaSanDedLC=0, PrimaSanDedLCEf=0,PrimaSanDedLCSP=0 ") +
                     where(l));
        } else if (!reference) {
            debugRun(QStringLiteral("UPDATE pExtensii SET AlteDedEfCum=") +
                     AmountOf(AmountOf(QStringLiteral("COALESCE(AlteDedEfCum,0)")) + QLatin1Char('+') +
                              AmountOf(QStringLiteral("COALESCE(AlteDedEf,0)"))) +
                     QStringLiteral(",AlteDed=0,AlteDedSP=0,AlteDedEf=0,PrimaSanDedTOT=PrimaSanDedTOT+PrimaSanDedLCEf "
                                    ",PrimaSanDedLC=0, PrimaSanDedLCEf=0,PrimaSanDedLCSP=0 ") +
                     where(l));
        } else {
            // In the reference currency: each row's amounts divided here, half to even,
            // and written in one statement (v1 the cumulated, v2 the month's premium).
            auto rs = DBConn->Execute(
                QStringLiteral("SELECT Cod_Unit,Anul,Luna,Marca,AlteDed,AlteDedEf,AlteDedEfCum, PrimaSanDedLCEf FROM pExtensii") +
                where(l));
            RowBatch batch({false, false});
            collected(
                [&] {
                    for (; rs && !rs->Eof(); rs->MoveNext()) {
                        const Currency cum = money(field(rs, QStringLiteral("AlteDedEfCum")));
                        const Currency other = money(field(rs, QStringLiteral("AlteDedEf")));
                        const Currency premium = money(field(rs, QStringLiteral("PrimaSanDedLCEf")));
                        batch.add(stravon::SqlLiteral(litValue(field(rs, QStringLiteral("Marca")))),
                                  {stravon::SqlLiteral(Value(cum + dividedHalfEven(other, GCf_CursRef))),
                                   stravon::SqlLiteral(Value(dividedHalfEven(premium, GCf_CursRef)))});
                    }
                },
                [&] {
                    batch.update(QStringLiteral("pExtensii"),
                                 QStringLiteral("AlteDedEfCum=b.v1,AlteDed=0,AlteDedSP=0,AlteDedEf=0,PrimaSanDedTOT=("
                                                "PrimaSanDedTOT+b.v2 ), PrimaSanDedLC=0, PrimaSanDedLCEf=0,PrimaSanDedLCSP=0"),
                                 byEmployee(QStringLiteral("pExtensii"), l));
                });
        }
        done(QStringLiteral("Initializare Alte Deduceri/AlteDedEfCumulate"));
        return true;
    } catch (const std::exception& e) {
        return failed(e);
    }
}

}  // namespace corvalt::month::modArhivare
