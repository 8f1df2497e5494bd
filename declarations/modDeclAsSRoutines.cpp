/*
 * Holds the declaration routines that are called by name: three procedures that write the month's
 * insured and co-insured rows and merge duplicate personal codes, two functions that read the pay
 * data, and three pure functions offered inside SQL. RegisterDeclAsSRoutines ties each name to its
 * body and runs during static initialisation. The procedures receive unit, year, month and archive
 * flag by position, turn them into a Month, and build table names and conditions from it. They
 * open no transaction, so inside a caller's transaction their changes stand or fall with it.
 */
#include "declarations/modDeclAsSRoutines.h"

#include "declarations/modDecCASArgs.h"

#include <QStringList>

#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "data/SqlFunctions.h"
#include "declarations/DeclarationFieldLists.h"
#include "schema/DeclarationDays.h"
#include "pay/modBzClcUnit.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"

namespace corvalt::declarations {

namespace modBzClcUnit = pay::modBzClcUnit;

namespace modDeclAsSRoutines {

namespace assroutine_detail {

using corvalt::Value;
using stravon::RoutineArgs;

using modDecCASArgs::Count;
using modDecCASArgs::Whole;

// Periods count as year x 12 + month: 2006 x 12 + 1 = 24073, 2007 x 12 + 9 = 24093.
constexpr int k2006L01 = 24073;
constexpr int k2007L09 = 24093;

// The month a routine was asked for. Table names and conditions follow the arguments, not the
// month loaded in the program's globals.
struct Month {
    int unit = 0;
    int year = 0;
    int month = 0;
    bool archived = false;

    // The name XAs3a gives pXAs3a, or pArhXAs3a for an archived month.
    QString table(const char* name) const {
        return QStringLiteral("p") + (archived ? QStringLiteral("Arh") : QString()) + QLatin1String(name);
    }
    // The month's condition on a table keyed by An and Ln (or Anul and Luna), with an
    // alias or none.
    QString where(const QString& alias = QString(), bool anulLuna = false) const {
        const QString a = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
        // The text has neither WHERE nor a leading AND. With alias Ps, anulLuna, unit 3 and
        // September 2007 it reads Ps.Cod_Unit=3 AND Ps.Anul=2007 AND Ps.Luna=9.
        return QStringLiteral("%1Cod_Unit=%2 AND %1%3=%4 AND %1%5=%6")
            .arg(a)
            .arg(unit)
            .arg(anulLuna ? QStringLiteral("Anul") : QStringLiteral("An"))
            .arg(year)
            .arg(anulLuna ? QStringLiteral("Luna") : QStringLiteral("Ln"))
            .arg(month);
    }
    int period() const { return year * 12 + month; }
};

// Indexes four arguments without looking at their number, so the procedures run Count first. Any
// flag other than 0 selects the archived tables.
Month tail(const RoutineArgs& a, const char* name) {
    Month m;
    m.unit = Whole(a[0], name);
    m.year = Whole(a[1], name);
    m.month = Whole(a[2], name);
    m.archived = Whole(a[3], name) != 0;
    return m;
}

QString vacantLimit() {
    // The caller compares Marca<=limit, so with GCf_Vacant unset the limit 0 lets no positive
    // Marca through.
    return GCf_Vacant.isNull() || GCf_Vacant.isEmpty() ? QStringLiteral("0") : GCf_Vacant.toInvariantString();
}

// ---- SP_CORV_PrelAsSAsig

std::shared_ptr<stravon::DBRecordset> prelAsSAsig(stravon::DBConnection& conn, RoutineArgs& a) {
    Count(a, 4, kPrelAsSAsig);
    const Month m = tail(a, kPrelAsSAsig);
    // Both ends belong to the range: September 2007 (24093) still takes CiAsS, October 2007
    // (24094) gets 0.
    const bool totals = m.period() >= k2006L01 && m.period() <= k2007L09;
    const QString total = totals ? QStringLiteral("COALESCE(Ps.CiAsS,0)") : QStringLiteral("0");
    const declarations::HealthTakeOverLists lists = declarations::HealthTakeOver(
        corvalt::schema::kHealthInsured, m.period(), [&](const QString& source) {
            return source == QLatin1String("$TOTAL") ? total : source;
        });
    // The joins decide who gets in: an employee without an Extensii row is dropped, while one
    // without a pPerson record or a matching fund in CaseAsS still gets a row.
    conn.Execute(
        QStringLiteral("INSERT INTO %1 (%2) SELECT %3 "
                       "FROM %4 Ps JOIN %5 Ex ON Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND "
                       "Ex.Marca=Ps.Marca "
                       "LEFT JOIN pPerson P ON P.Cod_Unit=Ps.Cod_Unit AND P.Marca=Ps.Marca "
                       "LEFT JOIN %6 C ON C.Cod_Unit=Ps.Cod_Unit AND C.Anul=Ps.Anul AND C.Luna=Ps.Luna AND "
                       "C.Cod_CAsS=P.CodCasaSan "
                       "WHERE %7 AND Ps.ScutAsSA=0 AND Ps.InAct=0 AND Ps.Marca<=%8 ORDER BY Ps.Marca")
            .arg(m.table("XAs3a"), lists.columns, lists.values, m.table("Corvalt"), m.table("Extensii"),
                 m.table("CaseAsS"), m.where(QStringLiteral("Ps"), true), vacantLimit()));
    return nullptr;
}

// ---- SP_CORV_PrelAsSCoAs

std::shared_ptr<stravon::DBRecordset> prelAsSCoAs(stravon::DBConnection& conn, RoutineArgs& a) {
    Count(a, 4, kPrelAsSCoAs);
    const Month m = tail(a, kPrelAsSCoAs);
    const declarations::HealthTakeOverLists lists =
        declarations::HealthTakeOver(corvalt::schema::kHealthCoInsured, m.period(), [](QString source) {
            // The placeholder becomes the name of the SQL function built by majusculeFunction, so
            // the statement needs that function registered.
            return source.replace(QLatin1String("$UPPER"), QLatin1String(kMajuscule));
        });
    // A co-insured person is written when the Marca already has a row in XAs3a, so prelAsSAsig has
    // to run first.
    conn.Execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 "
                                "FROM %4 PI WHERE %5 AND PI.InDecAsS=1 AND EXISTS (SELECT 1 FROM %6 A WHERE "
                                "A.Cod_Unit=PI.Cod_Unit AND A.An=PI.Anul AND A.Ln=PI.Luna AND A.Marca=PI.Marca) "
                                "ORDER BY PI.Marca, PI.PersInId")
                     .arg(m.table("XAs3b"), lists.columns, lists.values, m.table("PersIn"),
                          m.where(QStringLiteral("PI"), true), m.table("XAs3a")));
    return nullptr;
}

// ---- SP_DeclAss_EliminareDuplicate

std::shared_ptr<stravon::DBRecordset> eliminareDuplicate(stravon::DBConnection& conn, RoutineArgs& a) {
    Count(a, 4, kEliminareDuplicate);
    const Month m = tail(a, kEliminareDuplicate);
    const QString insured = m.table("XAs3a");
    // Null and blank codes do not count as duplicates. Sorting by CNP puts equal codes side by
    // side, which the grouping below relies on; Marca and then Id make the row with the lowest
    // Marca the first of its group, the one that is kept.
    const auto rs = conn.Execute(
        QStringLiteral("SELECT Id,Marca,CNP FROM %1 WHERE %2 AND CNP IS NOT NULL AND TRIM(CNP)<>'' AND CNP IN "
                       "(SELECT CNP FROM %1 WHERE %2 GROUP BY CNP HAVING COUNT(*)>1) ORDER BY CNP,Marca,Id")
            .arg(insured, m.where()));
    struct Row {
        QString id;
        int marca;
        QString cnp;
    };
    // The rows are all read before any is changed, so the table is not altered while its recordset
    // is being walked.
    std::vector<std::vector<Row>> groups;
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        Row r{rs->Fields()->Item(QStringLiteral("Id"))->Value().toInvariantString(),
              int(rs->GetFldAsLong(QStringLiteral("Marca"))), rs->GetFldAsString(QStringLiteral("CNP"))};
        if (groups.empty() || groups.back().front().cnp != r.cnp) groups.emplace_back();
        groups.back().push_back(r);
    }
    // Example: Id 5 (Marca 10) and Ids 8 and 9 (both Marca 12) share a code. Row 5 is kept and
    // receives the amounts of 8 and 9, these two are deleted, and the rows that hung on Marca 12
    // go to Marca 10.
    for (const auto& g : groups) {
        const Row& kept = g.front();
        QStringList others;
        for (size_t i = 1; i < g.size(); ++i) others << g[i].id;
        const QString ids = others.join(QLatin1Char(','));
        // Nulls count as 0: 100 in the kept row with 40 and null in the others gives 140. Columns
        // outside HealthSummed stay as the kept row has them.
        QStringList sums;
        for (const QString& c : declarations::HealthSummed(corvalt::schema::kHealthInsured))
            sums << QStringLiteral("%1=COALESCE(%1,0)+(SELECT COALESCE(SUM(x.%1),0) FROM %2 x WHERE x.Id IN (%3))")
                        .arg(c, insured, ids);
        conn.Execute(QStringLiteral("UPDATE %1 SET %2 WHERE Id=%3").arg(insured, sums.join(QLatin1Char(',')), kept.id));
        // Has to follow the update, whose subqueries read these rows.
        conn.Execute(QStringLiteral("DELETE FROM %1 WHERE Id IN (%2)").arg(insured, ids));
        for (size_t i = 1; i < g.size(); ++i) {
            const int marca = g[i].marca;
            // With the same Marca the dependent rows already belong to the kept person.
            if (marca == kept.marca) continue;
            // A Marca that another insured row still carries keeps its rows.
            const auto left = conn.Execute(QStringLiteral("SELECT COUNT(*) AS N FROM %1 WHERE %2 AND Marca=%3")
                                               .arg(insured, m.where())
                                               .arg(marca));
            if (left && !left->Eof() && left->GetFldAsLong(QStringLiteral("N")) > 0) continue;
            // A person may have several co-insured persons and certificates, so these rows just
            // change their Marca.
            for (const char* t : {"XAs3b", "XAsCMA2"})
                conn.Execute(QStringLiteral("UPDATE %1 SET Marca=%2 WHERE %3 AND Marca=%4")
                                 .arg(m.table(t))
                                 .arg(kept.marca)
                                 .arg(m.where())
                                 .arg(marca));
            const QString periods = m.table("XAsCMStag");
            const QString own = m.where(QString(), true);
            // The kept person should not end up with a second periods row: if there is one
            // already, the other Marca's is deleted, else the update below moves it. When Marca 10
            // has none and 12 and 13 have one each, that of 12 moves to 10 and that of 13 is then
            // deleted.
            conn.Execute(QStringLiteral("DELETE FROM %1 WHERE %2 AND Marca=%3 AND EXISTS (SELECT 1 FROM %1 k WHERE "
                                        "k.Cod_Unit=%1.Cod_Unit AND k.Anul=%1.Anul AND k.Luna=%1.Luna AND k.Marca=%4)")
                             .arg(periods, own)
                             .arg(marca)
                             .arg(kept.marca));
            conn.Execute(QStringLiteral("UPDATE %1 SET Marca=%2 WHERE %3 AND Marca=%4")
                             .arg(periods)
                             .arg(kept.marca)
                             .arg(own)
                             .arg(marca));
        }
    }
    return nullptr;
}

// ---- FN_GetZLAsS

Value getZLAsS(stravon::DBConnection& conn, const RoutineArgs& a) {
    Count(a, 6, kGetZLAsS);
    // Filled by hand because the norm and the Marca stand before the archive flag, an order tail()
    // does not read.
    Month m;
    m.unit = Whole(a[0], kGetZLAsS);
    m.year = Whole(a[1], kGetZLAsS);
    m.month = Whole(a[2], kGetZLAsS);
    const int norm = Whole(a[3], kGetZLAsS);
    const int marca = Whole(a[4], kGetZLAsS);
    m.archived = Whole(a[5], kGetZLAsS) != 0;
    const auto rs = conn.Execute(QStringLiteral("SELECT %1 AS Zile FROM %2 Ps WHERE %3 AND Ps.Marca=%4")
                                     .arg(ZileLucrateSql(QStringLiteral("Ps"), m.table("Extensii"), norm), m.table("Corvalt"),
                                          m.where(QStringLiteral("Ps"), true))
                                     .arg(marca));
    // An employee without a pay row in the month counts as 0 days.
    if (!rs || rs->Eof()) return Value(int32_t(0));
    return Value(int32_t(rs->GetFldAsLong(QStringLiteral("Zile"))));
}

// ---- FN_CORV_GetTotLeiFBdinFAAMBP

Value getTotLeiFBdinFAAMBP(stravon::DBConnection&, const RoutineArgs& a) {
    Count(a, 5, kGetTotLeiFBdinFAAMBP);
    Month m;
    m.unit = Whole(a[0], kGetTotLeiFBdinFAAMBP);
    m.year = Whole(a[1], kGetTotLeiFBdinFAAMBP);
    m.month = Whole(a[2], kGetTotLeiFBdinFAAMBP);
    const int detailed = Whole(a[3], kGetTotLeiFBdinFAAMBP);
    m.archived = Whole(a[4], kGetTotLeiFBdinFAAMBP) != 0;
    // Get_FAAMBP is handed the parameters of the loaded month, so for any other month the sum
    // would belong to the wrong one; such a call raises instead.
    if (m.unit != CCod_Unit || m.year != GCf_A_s || m.month != GCf_L_s)
        throw corvalt::Error(5, QLatin1String(kGetTotLeiFBdinFAAMBP),
                             QStringLiteral("Functia raspunde doar pentru luna incarcata (%1.%2), nu pentru %3.%4")
                                 .arg(GCf_L_s)
                                 .arg(GCf_A_s)
                                 .arg(m.month)
                                 .arg(m.year));
    // The detail setting is a program-wide global, changed for the length of this one computation.
    // It is put back on the normal path and on an exception alike, otherwise later computations
    // would run with the caller's value.
    const int16_t saved = GCf_CuDetFB;
    GCf_CuDetFB = int16_t(detailed);
    try {
        const corvalt::Currency sum = modBzClcUnit::Get_FAAMBP(
            MonthParams::Current(), m.archived ? QStringLiteral("Arh") : QString(), QString());
        GCf_CuDetFB = saved;
        return Value(sum);
    } catch (...) {
        GCf_CuDetFB = saved;
        throw;
    }
}

// ---- The pure functions

int wholeArgument(const Value& v) {
    // Text that is no whole number gives 0, for which TipAsig and TipCoAs return an empty code.
    // Other values lose their fraction, 2.7 becoming 2, as trunc does in the PostgreSQL bodies.
    if (v.isString()) return v.toText().trimmed().toInt();
    return int(v.toDouble());
}

stravon::SqlFunction tipAsigFunction() {
    stravon::SqlFunction f;
    f.name = QLatin1String(kGetTipAsig);
    f.arity = 2;
    f.body = [](const std::vector<Value>& args) {
        return Value(TipAsig(wholeArgument(args[0]), wholeArgument(args[1])));
    };
    f.postgresArguments = {{QStringLiteral("p_period"), QStringLiteral("NUMERIC")},
                           {QStringLiteral("p_ctg"), QStringLiteral("NUMERIC")}};
    f.postgresReturns = QStringLiteral("VARCHAR");
    // Repeats TipAsig with the same limits and code lists, so a change to one has to be made in
    // the other. PostgreSQL arrays start at 1, hence codes[n] here against codes[ctgAs - 1] there.
    f.postgresBody = QStringLiteral(
        "\nDECLARE\n"
        "  codes VARCHAR[];\n"
        "  n INTEGER := trunc(p_ctg);\n"
        "BEGIN\n"
        "  IF p_period >= 24111 THEN\n"
        "    codes := ARRAY['S','CT','CM','AM','SS','SOM','CIC','DIS','DCM','TAS','SCS'];\n"
        "  ELSIF p_period >= 24094 THEN\n"
        "    codes := ARRAY['S','CT','CM','AM'];\n"
        "  ELSIF p_period >= 24073 THEN\n"
        "    codes := ARRAY['S','ACC','CM'];\n"
        "  ELSE\n"
        "    RETURN '';\n"
        "  END IF;\n"
        "  IF n < 1 OR n > array_length(codes, 1) THEN\n"
        "    RETURN '';\n"
        "  END IF;\n"
        "  RETURN codes[n];\n"
        "END\n");
    return f;
}

stravon::SqlFunction tipCoAsFunction() {
    stravon::SqlFunction f;
    f.name = QLatin1String(kGetTipCoAs);
    f.arity = 1;
    f.body = [](const std::vector<Value>& args) { return Value(TipCoAs(wholeArgument(args[0]))); };
    f.postgresArguments = {{QStringLiteral("p_tip"), QStringLiteral("NUMERIC")}};
    f.postgresReturns = QStringLiteral("VARCHAR");
    f.postgresLanguage = QStringLiteral("sql");
    // The same mapping as TipCoAs, to be kept equal to it; trunc makes 1.9 give S, as
    // wholeArgument does.
    f.postgresBody = QStringLiteral(
        "SELECT CAST(CASE trunc(p_tip) WHEN 1 THEN 'S' WHEN 2 THEN 'P' ELSE '' END AS VARCHAR)");
    return f;
}

stravon::SqlFunction majusculeFunction() {
    stravon::SqlFunction f;
    f.name = QLatin1String(kMajuscule);
    f.arity = 1;
    f.body = [](const std::vector<Value>& args) { return Value(args[0].toText().toUpper()); };
    f.postgresArguments = {{QStringLiteral("p_text"), QStringLiteral("TEXT")}};
    f.postgresReturns = QStringLiteral("TEXT");
    f.postgresLanguage = QStringLiteral("sql");
    // ICU's upper case knows every letter whatever the database's own locale.
    f.postgresBody = QStringLiteral("SELECT upper(p_text COLLATE \"und-x-icu\")");
    return f;
}

// The initialiser is there for its call, which does the registration; the value true carries
// nothing.
const bool registered = (RegisterDeclAsSRoutines(), true);

}  // namespace assroutine_detail

// The category is a position, counted from 1, in the list valid for the period, so one number can
// mean different codes: category 2 is ACC for 24093, CT for 24094. Category 5 is empty for 24110
// and SS for 24111. Periods before 24073 have no list and give an empty text.
QString TipAsig(int period, int ctgAs) {
    static const char* const from2009[] = {"S", "CT", "CM", "AM", "SS", "SOM", "CIC", "DIS", "DCM", "TAS", "SCS"};
    static const char* const from2007[] = {"S", "CT", "CM", "AM"};
    static const char* const from2006[] = {"S", "ACC", "CM"};
    const char* const* codes = nullptr;
    int count = 0;
    if (period >= 24111) {
        codes = from2009;
        count = 11;
    } else if (period >= 24094) {
        codes = from2007;
        count = 4;
    } else if (period >= 24073) {
        codes = from2006;
        count = 3;
    }
    if (!codes || ctgAs < 1 || ctgAs > count) return QString();
    return QLatin1String(codes[ctgAs - 1]);
}

QString TipCoAs(int tipCoAs) {
    switch (tipCoAs) {
        case 1:
            return QStringLiteral("S");
        case 2:
            return QStringLiteral("P");
        default:
            return QString();
    }
}

QString ZileLucrateSql(const QString& pay, const QString& extensions, int norm) {
    const QString days = corvalt::schema::DeclaredDaysSql(pay, extensions);
    // Holds the days between 0 and the norm: with norm 21, 23 days give 21 and -2 give 0. The days
    // expression is written out several times in the CASE, and a null one passes through as null.
    return QStringLiteral("CASE WHEN %1<0 THEN 0 WHEN %1>%2 THEN %2 ELSE %1 END").arg(days).arg(norm);
}

void RegisterDeclAsSRoutines() {
    using namespace assroutine_detail;
    (void)registered;
    // A new routine has to be added here to be found by name.
    auto& r = stravon::RoutineRegistry::instance();
    r.AddProcedure(QLatin1String(kPrelAsSAsig), prelAsSAsig);
    r.AddProcedure(QLatin1String(kPrelAsSCoAs), prelAsSCoAs);
    r.AddProcedure(QLatin1String(kEliminareDuplicate), eliminareDuplicate);
    r.AddFunction(QLatin1String(kGetZLAsS), getZLAsS);
    r.AddFunction(QLatin1String(kGetTotLeiFBdinFAAMBP), getTotLeiFBdinFAAMBP);
    stravon::RegisterSqlFunction(tipAsigFunction());
    stravon::RegisterSqlFunction(tipCoAsFunction());
    stravon::RegisterSqlFunction(majusculeFunction());
}

}  // namespace modDeclAsSRoutines

}  // namespace corvalt::declarations
