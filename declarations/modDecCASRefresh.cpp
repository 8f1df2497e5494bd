/*
 * Recalculates the employer's row of the declaration, p[Arh]XA12, for the month the program's
 * globals point at. Refresh_DeclCASAngajator takes that month as one DeclMonth and runs recompute
 * inside a savepoint, so the row is either brought up to date whole or left as it was. recompute
 * is a fixed sequence of UPDATEs: values come from registered database functions, from sums over
 * the insured rows and sick-leave certificates, or from columns of the row written a few steps
 * earlier, so the order matters. The helpers share lastStatement, which holds the text to log when
 * a step fails.
 */
#include "declarations/modDecCASRefresh.h"

#include <QDate>
#include <QStringList>

#include <memory>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "data/DBStatement.h"
#include "data/RoutineRegistry.h"
#include "declarations/modDecCASFunctions.h"
#include "pay/CASPaidOver.h"
#include "pay/modBzClcUnit.h"
#include "platform/value/Error.h"
#include "shell/Decimal.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/modDeclaratii.h"
#include "shell/modGenerals.h"

namespace corvalt::declarations {

namespace modDeclaratii {

using corvalt::Currency;
using corvalt::Value;
using modGenerals::Dec;
namespace casfn = modDecCASFunctions;

namespace casrefresh_detail {

const QString kModule = QStringLiteral("modDeclaratii");
const QString kRoutine = QStringLiteral("Refresh_DeclCASAngajator()");

// The statement composed last, for the failure's log line.
QString lastStatement;

// Counts months on one scale, so periods compare as whole numbers across years: November 2006 is
// 2006*12+11 = 24083 and January 2007 is 24085. It has to stay the scale of DeclMonth::Period(),
// which is compared with it throughout.
constexpr int32_t ym(int year, int month) {
    return year * 12 + month;
}

QString lit(const Value& v) {
    return stravon::SqlLiteral(v);
}

// Null, empty and blank text all count as zero, so an unset rate or an empty sum does not stop the
// calculation. Floating-point values go through fromDouble; the rest convert directly.
Currency money(const Value& v) {
    if (v.isNull() || v.isEmpty()) return Currency();
    if (v.type() == Value::Type::Double || v.type() == Value::Type::Single) return Currency::fromDouble(v.toDouble());
    if (v.isString() && v.toText().trimmed().isEmpty()) return Currency();
    return v.toCurrency();
}

// Takes the same blanks as zero as money() does, but keeps a Dec, so that a rate can be multiplied
// before anything is rounded.
Dec decimal(const Value& v) {
    if (v.isNull() || v.isEmpty() || (v.isString() && v.toText().trimmed().isEmpty())) return Dec();
    return Dec::fromValue(v, "Refresh_DeclCASAngajator");
}

// Goes through the decimal text, which keeps a binary floating-point value out of the conversion.
Currency money(const Dec& d) {
    return Currency::parse(d.text());
}

// R: half up to a whole number, as the program rounds.
Currency wholeHalfUp(const Dec& d) {
    return money(modGenerals::RoundHalfUp(d, 0));
}

// Rounds a tie to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Dec(5, 1) is 0.5, and because
// the fraction is measured from the floor it is never negative, so -2.5 starts from -3 and ends at
// -2.
Dec wholeHalfEven(const Dec& x) {
    const Dec f = x.floor();
    const Dec fraction = x - f;
    const Dec half(5, 1);
    if (fraction > half || (fraction == half && f.mantissa() % 2 != 0)) return f + Dec::integer(1);
    return f;
}

// Executes one text and logs another: sql carries the computed literal, traced shows the function
// call it came from. lastStatement is set before Execute, so a statement that throws is the one
// found in it.
void run(const QString& sql, const QString& traced) {
    lastStatement = traced;
    Host().execLog(traced);
    DBConn->Execute(sql);
}

void run(const QString& sql) {
    run(sql, sql);
}

// A query without rows answers null, which money() then turns into zero.
Value firstValue(const QString& sql) {
    lastStatement = sql;
    Host().execLog(sql);
    const auto rs = DBConn->Execute(sql);
    if (!rs || rs->Eof()) return Value::null();
    return rs->Fields()->Item(0)->Value();
}

// A database function's value (NULL as 0) and its call as the form writes it.
struct Called {
    QString text;
    Value value;
};

stravon::RoutineArgs tailArgs(const DeclMonth& m) {
    return {Value(m.unit), Value(m.year), Value(m.month), Value(int16_t(m.archived ? 1 : 0))};
}

// The value is computed through the routine registry, while the text is composed only for the
// trace and never executed here. Turning NULL into 0 means that the literal later written to the
// column is never NULL.
Called call(const char* name, const stravon::RoutineArgs& args) {
    QStringList shown;
    for (const Value& a : args) shown << lit(a);
    Called c{QStringLiteral("dbo.") + QLatin1String(name) + QLatin1Char('(') + shown.join(QLatin1Char(',')) +
                 QLatin1Char(')'),
             Value()};
    lastStatement = QStringLiteral("SELECT ") + c.text;
    c.value = stravon::CallFunction(DBConn, QLatin1String(name), args);
    if (c.value.isNull() || c.value.isEmpty()) c.value = Value(int32_t(0));
    return c;
}

// Arguments before the month tail, then the tail.
stravon::RoutineArgs withTail(stravon::RoutineArgs before, const DeclMonth& m) {
    // The functions take their arguments by position: the month tail is unit, year, month and
    // archive flag, in that order, and has to come last.
    for (const Value& v : tailArgs(m)) before.push_back(v);
    return before;
}

// Ends in a space, while Condition() starts with one, so the assignments can be put between the
// two without separators.
QString setPrefix(const DeclMonth& m) {
    return QStringLiteral("UPDATE ") + m.Table("XA12") + QStringLiteral(" SET ");
}

// column = a value, in one UPDATE.
void setValue(const DeclMonth& m, const QString& assignments) {
    run(setPrefix(m) + assignments + m.Condition());
}

// column = FN_x(...): the function's value written, its call traced.
void setFromFunction(const DeclMonth& m, const char* column, const char* name, const stravon::RoutineArgs& args) {
    // The function runs first and its result is written as a literal, so two statements reach the
    // database, while the log shows a single UPDATE with the call in it.
    const Called c = call(name, args);
    const QString head = setPrefix(m) + QLatin1String(column) + QLatin1Char('=');
    run(head + lit(c.value) + m.Condition(), head + c.text + m.Condition());
}

// The month's rates go to the functions as MonthRate reads them: an empty one as 0.
stravon::RoutineArgs cass145Args(const DeclMonth& m) {
    // DeclZiNorm is read at the moment of the call, which is why recompute runs GetZiNorm before
    // anything that uses these arguments. GCf_BoIcScAsS is passed as it stands, without MonthRate.
    return withTail({MonthRate(GCf_SalMin), MonthRate(GCf_Ca_AsS), Value(DeclZiNorm), Value(GCf_BoIcScAsS)}, m);
}

// Here the unit comes first and the year, month and archive flag last, with the rates between
// them, so withTail cannot build this list.
stravon::RoutineArgs cassanArgs(const DeclMonth& m) {
    return {Value(m.unit),
            MonthRate(GCf_NrSMed),
            MonthRate(GCf_SalMed),
            Value(DeclZiNorm),
            MonthRate(GCf_C_CAS1),
            MonthRate(GCf_C_CAS2),
            MonthRate(GCf_C_CAS3),
            MonthRate(GCf_pFUSan),
            MonthRate(GCf_C_CASin),
            Value(m.year),
            Value(m.month),
            Value(int16_t(m.archived ? 1 : 0))};
}

// The three columns of a benefit line set to 0.
void zeroLine(const DeclMonth& m, const char* cases, const char* days, const char* amount) {
    setValue(m, QStringLiteral("%1=0,%2=0,%3=0").arg(QLatin1String(cases), QLatin1String(days), QLatin1String(amount)));
}

// ---- Step 2: the sick-leave bases by work-condition group (from 2006-11)

struct GroupDays {
    // Days of Grupa 1, 2 and 3. d3 also takes the unapproved days of employees of every group.
    double d1 = 0, d2 = 0, d3 = 0;
};

// The work accidents' and occupational diseases' types (the IT kind).
const char* const kAccidentTypes = "6,7,8,11,15,16";

// The days of the approved types by the employee's group, and the days of the
// unapproved types counted in normal conditions; vacant posts, inactive employees
// and contract types 4 and 7 add none. With the certificates kept in detail a work
// accident without the opinion is paid and charged CAS as an illness, its base among
// the TBASS the days share: its days count with the unapproved ones, so that the three
// parts add up to TBASS (with the opinion the accident insurance pays it, outside).
GroupDays sickDays(const DeclMonth& m) {
    // Each part is coalesced by itself, because a NULL on one side would make the whole sum NULL
    // and lose the other side's days.
    const QString days = QStringLiteral("COALESCE(FB.ZBU,0)+COALESCE(FB.ZBA,0)");
    const QString approved = QStringLiteral("FB.CodBoala IN (0,4,9,12,13,14)");
    const QString unapproved =
        GCf_CuDetFB > 0 ? QStringLiteral("FB.CodBoala IN (2,3,5,10,17,18,%1)").arg(QLatin1String(kAccidentTypes))
                        : QStringLiteral("FB.CodBoala IN (2,3,5,10,17,18)");
    // The result has four columns read by position: D1, D2 and D3 at 0 to 2 and Z at 3.
    // Conditional sums collect them in one pass over the joined tables.
    QString select = QStringLiteral("SELECT ");
    for (int g = 1; g <= 3; ++g)
        select += QStringLiteral("COALESCE(SUM(CASE WHEN %1 AND Ps.Grupa=%2 THEN %3 ELSE 0 END),0) AS D%2, ")
                      .arg(approved)
                      .arg(g)
                      .arg(days);
    select += QStringLiteral("COALESCE(SUM(CASE WHEN %1 AND COALESCE(FB.Aviz,0)=0 THEN %2 ELSE 0 END),0) AS Z")
                  .arg(unapproved, days);
    // The certificates are joined to the employee rows of the same unit, year, month and Marca,
    // since Grupa is held there; a certificate with no such row adds no days.
    const QString sql =
        select + QStringLiteral(" FROM %1 FB, %2 Ps WHERE Ps.Cod_Unit=%3 AND Ps.Anul=%4 AND Ps.Luna=%5 AND "
                                "FB.Cod_Unit=Ps.Cod_Unit AND FB.Anul=Ps.Anul AND FB.Luna=Ps.Luna AND FB.Marca=Ps.Marca "
                                "AND Ps.Marca<=%6 AND Ps.InAct=0 AND COALESCE(Ps.TipContr,0) NOT IN (4,7)")
                     .arg(m.Table("FoiBoala"), m.Table("Corvalt"))
                     .arg(m.unit)
                     .arg(m.year)
                     .arg(m.month)
                     .arg(lit(GCf_Vacant.isNull() ? Value(int32_t(0)) : GCf_Vacant));
    lastStatement = sql;
    Host().execLog(sql);
    const auto rs = DBConn->Execute(sql);
    GroupDays d;
    if (!rs || rs->Eof()) return d;
    const auto at = [&rs](int i) {
        const Value v = rs->Fields()->Item(i)->Value();
        return v.isNull() ? 0.0 : v.toDouble();
    };
    d.d1 = at(0);
    d.d2 = at(1);
    // Unapproved days are added whatever the employee's own group, so a certificate of a Grupa 1
    // employee can raise the normal part.
    d.d3 = at(2) + at(3);
    return d;
}

// special belongs to group 1, particular to group 2 and normal to group 3. When there are any
// days, the three parts add up exactly to the total that was split.
struct Split {
    Currency special, particular, normal;
};

// T shared by the days of the three groups, each part but the last one with days
// rounded, the last one taking the remainder.
Split splitBases(const Currency& total, const GroupDays& d) {
    // A total of 100 over 1, 1 and 1 days gives 33 and 33 by rounding and 34 as the remainder;
    // rounding all three would give 99. With no days at all the three parts stay 0 whatever the
    // total, and the division is avoided.
    Split s;
    const double n = d.d1 + d.d2 + d.d3;
    if (n == 0) return s;
    const auto share = [&](double days) {
        return Currency::fromDouble(modGenerals::RoundHalfUp(Value(total.toDouble() * days / n), 0));
    };
    if (d.d1 != 0) {
        s.special = share(d.d1);
        if (d.d2 != 0 && d.d3 != 0) {
            s.particular = share(d.d2);
            s.normal = total - s.special - s.particular;
        } else if (d.d2 != 0) {
            // Without days in group 3 the remainder falls to group 2, so that no amount lands in a
            // group that has no days.
            s.particular = total - s.special;
        } else {
            s.normal = total - s.special;
        }
    } else if (d.d2 != 0) {
        if (d.d3 != 0) {
            s.particular = share(d.d2);
            s.normal = total - s.particular;
        } else {
            s.particular = total;
        }
    } else {
        s.normal = total;
    }
    return s;
}

// The employer's own rate of a work-condition group (1 to 3) as a fraction: the rule of
// GetProcCASAngajator, on the month's rates read through MonthRate (an empty or blank
// one 0).
Dec rateOfGroup(const DeclMonth& m, int16_t group) {
    // The group indexes this array as group - 1, so it must be 1, 2 or 3; nothing checks it.
    const Value* const rates[] = {&GCf_C_CAS1, &GCf_C_CAS2, &GCf_C_CAS3};
    // The health rate enters the employer's share only up to December 2006; from January 2007 a
    // zero is passed in its place. The shift by two places then turns a percentage into a
    // fraction, 20.8 into 0.208.
    const Value health = m.Period() < ym(2007, 1) ? MonthRate(GCf_pFUSan) : Value(int16_t(0));
    return decimal(OthersUtils::EmployerCASShare(MonthRate(*rates[group - 1]), MonthRate(GCf_C_CASin), health))
        .shifted(2);
}

// Writes TBASS, its three parts and CASAN_CM; answers CASAN_CM.
Currency sickLeaveBases(const DeclMonth& m) {
    // The total is the sum of BASS over the month's insured rows; a month without any gives 0, not
    // NULL.
    const Currency total = money(firstValue(QStringLiteral("SELECT COALESCE(SUM(COALESCE(BASS,0)),0) FROM ") +
                                            m.Table("XA11") + m.Condition()));
    setValue(m, QStringLiteral("TBASS=") + lit(Value(total)));
    const Split s = splitBases(total, sickDays(m));
    setValue(m, QStringLiteral("TBASS_N=%1,TBASS_D=%2,TBASS_S=%3")
                    .arg(lit(Value(s.normal)), lit(Value(s.particular)), lit(Value(s.special))));
    // Rounded once, on the sum of the three products: products of 2.4, 2.4 and 2.4 give 7, where
    // rounding each would give 6. The result is also returned, because the amount to pay over
    // needs it in step 13.
    const Currency due = wholeHalfUp(Dec::fromCurrency(s.special) * rateOfGroup(m, 1) +
                                     Dec::fromCurrency(s.particular) * rateOfGroup(m, 2) +
                                     Dec::fromCurrency(s.normal) * rateOfGroup(m, 3));
    setValue(m, QStringLiteral("CASAN_CM=") + lit(Value(due)));
    return due;
}

// ---- Step 3: the payment date, the given day of the next month, or the 10th

void paymentDate(const DeclMonth& m) {
    // DCZZ holds the wanted day and is written back together with the month and year, so a valid
    // day is kept from one refresh to the next.
    const QString sql = QStringLiteral("SELECT DCZZ FROM ") + m.Table("XA12") + m.Condition();
    lastStatement = sql;
    const auto rs = DBConn->Execute(sql);
    // An UPDATE on a missing employer row would change nothing and raise no error, so the absence
    // is turned into an exception here, which makes the whole refresh fail.
    if (!rs || rs->Eof())
        throw corvalt::Error(3021, QStringLiteral("Refresh_DeclCASAngajator"),
                             QStringLiteral("Nu exista inregistrarea angajatorului (A12) pentru luna %1.%2")
                                 .arg(m.month)
                                 .arg(m.year));
    const Value read = rs->Fields()->Item(0)->Value();
    // A row without a day yet counts as 0, which becomes the 10th.
    int day = read.isNull() || read.isEmpty() ? 0 : int(read.toDouble());
    // December moves on to January of the following year.
    const int month = m.month == 12 ? 1 : m.month + 1;
    const int year = m.month == 12 ? m.year + 1 : m.year;
    // A day the next month does not have becomes the 10th: 31 for a January declaration would be
    // 31 February. The 0 of an unset day is invalid too and ends the same way.
    if (!QDate::isValid(year, month, day)) day = 10;
    setValue(m, QStringLiteral("DCZZ=%1,DCLL=%2,DCAA=%3").arg(day).arg(month).arg(year));
}

// ---- The benefit detail

void accidentHead(const DeclMonth& m) {
    // The steps common to the three DetFBAMBP routines. CASS145 is set with the same arguments as
    // in step 6, so these routines also fill it when called by themselves.
    setValue(m, QStringLiteral("PCAMBP=") + lit(Value(money(decimal(MonthRate(GCf_C_CASamBp))))));
    setFromFunction(m, "TPP", casfn::kGetTPP, tailArgs(m));
    setFromFunction(m, "CASS145", casfn::kGetCASS145, cass145Args(m));
}

using KindSum = Currency (*)(const QString&, const DeclMonth&);

// Fills sixteen columns, each by its own query and UPDATE. cass145ABase is not an amount but the
// name of the GetA12_IT sum on which CASS145A is calculated.
void accidentKinds(const DeclMonth& m, const char* cass145ABase) {
    const struct {
        KindSum sum;
        const char* kind;
        const char* columns[4];  // cases, days, total, fund's part
    } kinds[] = {{GetA12_IT, "IT", {"NrCazIT", "NrPpIT", "TSumaIT", "SumaIT"}},
                 {GetA12_TT, "TT", {"NrCazTT", "NrPpTT", "TSumaTT", "SumaTT"}},
                 {GetA12_RT, "RT", {"NrCazRT", "NrPpRT", "TSumaRT", "SumaRT"}},
                 {GetA12_CC, "CC", {"NrCazCurs", "NrPpCC", "TSumaCC", "SumaCurs"}}};
    // In the same order as the columns of each kind above. A name joined to the kind gives the key
    // kindSum expects, such as NRCAZ and IT for NrCazIT.
    static const char* const names[] = {"NRCAZ", "NRPP", "TSUMA", "SUMA"};
    for (const auto& k : kinds)
        for (int i = 0; i < 4; ++i) {
            const Currency v = k.sum(QLatin1String(names[i]) + QLatin1String(k.kind), m);
            setValue(m, QLatin1String(k.columns[i]) + QLatin1Char('=') + lit(Value(v)));
        }
    // No fund bears a health contribution on the work accidents' indemnities from 2018.
    if (!pay::modBzClcUnit::HealthOnAccidentLeaveDue(m.Period())) {
        // Written even though nothing is due, so that a value from an earlier refresh is not
        // subtracted again in step 18.
        setValue(m, QStringLiteral("CASS145A=0"));
        return;
    }
    // The rate goes into the statement as a decimal fraction and the database does the rounding: a
    // base of 1000 at 5.5 becomes ROUND(1000 * 0.055,0), which is 55.
    const QString rate = decimal(MonthRate(GCf_Ca_AsS)).shifted(2).text();
    setValue(m, QStringLiteral("CASS145A=ROUND(") + lit(Value(GetA12_IT(QLatin1String(cass145ABase), m))) +
                    QStringLiteral(" * ") + rate + QStringLiteral(",0)"));
}

// Chooses the aggregate and its filter from the column name, compared in upper case and with the
// kind at its end. SUMA adds up LBA alone, TSUMA adds LBU and LBA.
Currency kindSum(const QString& column, const DeclMonth& m, const char* kind, const QString& condition) {
    const QString name = column.toUpper();
    const QString k = QLatin1String(kind);
    QString value, extra;
    if (name == QStringLiteral("NRCAZ") + k) {
        value = QStringLiteral("COUNT(*)");
        // A certificate counts as a case when at least one of its day or amount columns is
        // non-zero. A NULL column does not meet its own test but does not exclude the row either.
        extra = QStringLiteral("(ZBU<>0) OR (LBU<>0) OR (ZBA<>0) OR (LBA<>0)");
    } else if (name == QStringLiteral("NRPP") + k) {
        value = QStringLiteral("COALESCE(SUM(COALESCE(ZBU,0)),0)+COALESCE(SUM(COALESCE(ZBA,0)),0)");
        extra = QStringLiteral("(ZBU<>0) OR (ZBA<>0)");
    } else if (name == QStringLiteral("SUMA") + k) {
        value = QStringLiteral("COALESCE(SUM(LBA),0)");
        extra = QStringLiteral("LBA<>0");
    } else if (name == QStringLiteral("TSUMA") + k) {
        value = QStringLiteral("COALESCE(SUM(COALESCE(LBU,0)),0)+COALESCE(SUM(COALESCE(LBA,0)),0)");
        extra = QStringLiteral("(LBU<>0) OR (LBA<>0)");
    } else {
        // A name outside the four is reported in a box and then thrown as error 5; going on would
        // write a meaningless amount into the row.
        const QString text = QStringLiteral("Eroare nume camp ... GetA12_") + k + QStringLiteral(" - ") + name;
        Host().messageBox(text, QStringLiteral("Corvalt"), 16);
        throw corvalt::Error(5, QStringLiteral("GetA12_") + k, text);
    }
    // The parentheses round the last condition are needed: without them its ORs would let in
    // certificates of other months and units.
    return money(firstValue(QStringLiteral("SELECT %1 AS RetVal FROM %2 WHERE Cod_Unit=%3 AND Anul=%4 AND Luna=%5 "
                                           "AND %6 AND (%7)")
                                .arg(value, m.Table("FoiBoala"))
                                .arg(m.unit)
                                .arg(m.year)
                                .arg(m.month)
                                .arg(condition, extra)));
}

// The later steps depend on the earlier ones: 12 adds up the columns of 10 and 11, 16 reads SumaIT
// from 15, and 18 subtracts what 15, 16 and 17 wrote from the CAAMBP of 9. Moving a step ahead of
// its source would use the figures of the previous refresh.
void recompute(const DeclMonth& m) {
    GetZiNorm();                                                     // 1
    const bool fromNovember2006 = m.Period() >= ym(2006, 11);
    // Before November 2006 the TBASS columns and CASAN_CM are not touched, and zero enters the
    // amount to pay over.
    const Currency casanCM = fromNovember2006 ? sickLeaveBases(m) : Currency();  // 2
    paymentDate(m);                                                  // 3
    setFromFunction(m, "NRM", casfn::kGetNrM,                           // 4
                    {Value(m.unit), Value(DeclZiNorm), Value(m.year), Value(m.month),
                     Value(int16_t(m.archived ? 1 : 0))});
    // The numbers are the work-condition groups in the sense of splitBases: 3 for the normal
    // column, 2 for D and 1 for S; 0 goes with FS.
    for (const auto& [column, kind] : {std::pair{"FS", 0}, {"FSN", 3}, {"FSD", 2}, {"FSS", 1}})  // 5
        setFromFunction(m, column, casfn::kGetFS_CAS,
                        {Value(m.unit), Value(int16_t(kind)), Value(m.year), Value(m.month),
                         Value(int16_t(m.archived ? 1 : 0))});
    setFromFunction(m, "CASS145", casfn::kGetCASS145, cass145Args(m));  // 6
    setFromFunction(m, "CASS", casfn::kGetCASS, tailArgs(m));           // 7
    setFromFunction(m, "CASAN", casfn::kGetCASSAN, cassanArgs(m));      // 8
    {                                                                // 9
        // This is the one column rounded half to even: 1250.5 is stored as 1250 and 1251.5 as
        // 1252. The trace still shows the plain call, without the rounding.
        const Called c = call(casfn::kGetCAAMBP, {Value(m.unit), Value(m.year), Value(m.month),
                                               Value(int16_t(m.archived ? 1 : 0)), MonthRate(GCf_C_CASamBp)});
        const Dec rounded = wholeHalfEven(Dec::fromValue(c.value, "FN_GetCAAMBP"));
        const QString head = setPrefix(m) + QStringLiteral("CAAMBP=");
        run(head + rounded.text() + m.Condition(), head + c.text + m.Condition());
    }
    setFromFunction(m, "BASSAsig", casfn::kGetBASSAsig, tailArgs(m));   // 10
    setFromFunction(m, "AjutDeces", casfn::kGetAjutDeces, tailArgs(m)); // 11
    // Computed by the database from the row itself, so both columns must already hold this
    // refresh's values.
    setValue(m, QStringLiteral("BASS=COALESCE(BASSAsig,0)+COALESCE(AjutDeces,0)"));  // 12
    {                                                                // 13
        QString traced;
        // casanCM is handed over in memory rather than read back from CASAN_CM, which is not
        // written for the months before November 2006.
        const Currency casvir = CASToPayOver(m, casanCM, &traced);
        const QString head = setPrefix(m) + QStringLiteral("CASVIR=");
        run(head + lit(Value(casvir)) + m.Condition(), head + traced + m.Condition());
    }
    setFromFunction(m, "CASTOTAsig", casfn::kGetCASTOTAsig, tailArgs(m));  // 14
    // Tested from the newest rule to the oldest, and the first match decides. The two details
    // change at different dates: May 2006 takes DetFB_200601 with DetFBAMBP_2005_01. Before March
    // 2004 no detail is written.
    const int32_t p = m.Period();                                       // 15
    if (p >= ym(2008, 8)) {
        DetFB_200601(m);
        DetFBAMBP_2008_08(m);
    } else if (p >= ym(2006, 6)) {
        DetFB_200601(m);
        DetFBAMBP_2006_06(m);
    } else if (p >= ym(2006, 1)) {
        DetFB_200601(m);
        DetFBAMBP_2005_01(m);
    } else if (p >= ym(2005, 1)) {
        DetFB_2004_03(m);
        DetFBAMBP_2005_01(m);
    } else if (p >= ym(2004, 3)) {
        DetFB_2004_03(m);
    }
    // SumaIT has been written for every such month, because the detail from June 2006 on includes
    // accidentKinds. A SumaIT of 1000 at a rate of 0.85 gives 8.5, stored as 9.
    if (fromNovember2006) {                                             // 16
        const Currency sumaIT =
            money(firstValue(QStringLiteral("SELECT SumaIT FROM ") + m.Table("XA12") + m.Condition()));
        setValue(m, QStringLiteral("Contr_CM=") +
                        lit(Value(wholeHalfUp((Dec::fromCurrency(sumaIT) * decimal(MonthRate(GCf_pFUSan))).shifted(2)))));
    }
    // Has to precede the next statement, which subtracts PFAAMBP.
    setValue(m, QStringLiteral("PFAAMBP=(SELECT COALESCE(SUM(COALESCE(FAAMBP,0)),0) FROM ") + m.Table("XA11") +  // 17
                    m.Condition() + QLatin1Char(')'));
    // For example 500 due less 120, 10 and 9 leaves 361. Nothing holds the result at zero, so
    // benefits above the contribution make it negative.
    setValue(m, QStringLiteral("FAMBPV=COALESCE(CAAMBP,0) - COALESCE(PFAAMBP,0) - COALESCE(CASS145A,0) - "  // 18
                               "COALESCE(CONTR_CM,0)"));
    {                                                                   // 19
        // Compared as trimmed text, so a numeric 1 and a text 1 both mark the row with X.
        const Called tipd = call(casfn::kGetTipD, tailArgs(m));
        const QString head = setPrefix(m) + QStringLiteral("TIPD=");
        run(head + (tipd.value.toText().trimmed() == QLatin1String("1") ? QStringLiteral("'X'") : QStringLiteral("''")) +
                m.Condition(),
            head + QStringLiteral("CASE WHEN ") + tipd.text + QStringLiteral("=1 THEN 'X' ELSE '' END") + m.Condition());
    }
}

}  // namespace casrefresh_detail

// Copies the four globals once, so a whole refresh works on one month and one set of tables. The
// rates are not part of the copy: they are read from their globals when needed and must belong to
// the same month.
DeclMonth DeclMonth::Current() {
    return DeclMonth{CCod_Unit, GCf_A_s, GCf_L_s, InArh};
}

// The archive twin differs only in the prefix: XA12 gives pXA12 or pArhXA12.
QString DeclMonth::Table(const char* name) const {
    return (archived ? QStringLiteral("pArh") : QStringLiteral("p")) + QLatin1String(name);
}

// Fits only tables with the columns AN and LN, such as XA11 and XA12. FoiBoala names them Anul and
// Luna, so sickDays and kindSum write their own conditions.
QString DeclMonth::Condition() const {
    return QStringLiteral(" WHERE Cod_Unit=%1 AND AN=%2 AND LN=%3").arg(unit).arg(year).arg(month);
}

bool Refresh_DeclCASAngajator() {
    using namespace casrefresh_detail;
    const DeclMonth m = DeclMonth::Current();
    // Emptied first, so a failure before the first statement does not log one left over from an
    // earlier refresh.
    lastStatement.clear();
    // Declared outside the try block so that the handler can reach it; it is still null there if
    // opening the savepoint was what failed.
    std::unique_ptr<stravon::DBSavepoint> transaction;
    try {
        transaction = std::make_unique<stravon::DBSavepoint>(*DBConn);
        recompute(m);
        transaction->Release();
        return true;
    } catch (const std::exception& e) {
        // A program error keeps its own number and text; another standard exception is wrapped
        // under number 0 with its message.
        const auto* error = dynamic_cast<const corvalt::Error*>(&e);
        const corvalt::Error failure =
            error ? *error : corvalt::Error(0, QStringLiteral("Refresh_DeclCASAngajator"), QString::fromUtf8(e.what()));
        // Rolled back before the failure is reported, so the half-updated row is not kept pending
        // meanwhile.
        RollbackAfterFailure(transaction.get());
        ShowErr(failure, QStringLiteral("Eroare la actualizarea declaratiei CAS angajator ..."), kModule, kRoutine, 0,
                64);
        Host().logError(lastStatement);
        return false;
    }
}

// Gathers the parts by calling the functions again rather than reading the row's columns, and
// leaves the arithmetic to pay::CASPaidOver. DeclZiNorm must be up to date, since two of the
// argument lists contain it.
Currency CASToPayOver(const DeclMonth& m, const Currency& sickLeaveDue, QString* traced) {
    using namespace casrefresh_detail;
    const Called cassan = call(casfn::kGetCASSAN, cassanArgs(m));
    const Called deces = call(casfn::kGetAjutDeces, tailArgs(m));
    const Called bass = call(casfn::kGetBASS, tailArgs(m));
    const Called cass145 = call(casfn::kGetCASS145, cass145Args(m));
    pay::CASPaidOverParts parts;
    parts.employerDue = money(cassan.value);
    parts.sickLeaveDue = sickLeaveDue;
    parts.deathGrants = money(deces.value);
    parts.budgetBenefits = money(bass.value);
    parts.healthOnBenefits = money(cass145.value);
    // Only the trace: it shows the parts with their signs, while the amount returned comes from
    // the structure filled above.
    QString text = cassan.text + QStringLiteral("+") + lit(Value(sickLeaveDue)) + QStringLiteral("-") + deces.text +
                   QStringLiteral("-") + bass.text + QStringLiteral("-") + cass145.text;
    // The insured's contribution is read only for a month that pays it over.
    if (m.Period() >= pay::kInsuredCASPaidOverFrom) {
        const Called insured = call(casfn::kGetCASS, tailArgs(m));
        parts.insuredWithheld = money(insured.value);
        text += QStringLiteral("+") + insured.text;
    }
    // What it pays in the insured's name, the top-up of the days of active contract
    // among it, is paid over with the rest, as the summary's employer block pays it.
    parts.paidForInsured = pay::CASPaidForInsured(MonthParams::Current().RatesAsRead(),
                                                  m.archived ? QStringLiteral("Arh") : QString(), QString());
    text += QStringLiteral("+") + lit(Value(parts.paidForInsured));
    // A caller that needs only the amount passes a null pointer.
    if (traced) *traced = text;
    return pay::CASPaidOver(m.Period(), parts);
}

void DetFB_2004_03(const DeclMonth& m) {
    using namespace casrefresh_detail;
    // Each line code goes to one database function, with 1 for cases, 2 for days and 3 for the
    // amount. With no days for L7 that makes twenty calls.
    const struct {
        const char* line;
        const char* cases;
        const char* days;  // none for the death grants
        const char* amount;
    } lines[] = {{"L1", "NrCazBOALA", "NrZPBOALA", "SumaBOALA"}, {"L3", "NrCazPI", "NrZPPI", "SumaPI"},
                 {"L4", "NrCazSL", "NrZPSL", "SumaSL"},          {"L5", "NrCazIC", "NrZPIC", "SumaIC"},
                 {"L6", "NrCazCC", "NrZPCC", "SumaCC"},          {"L7", "NrCazAD", nullptr, "SumaAD"},
                 {"L8", "NrCazRM", "NrZPRM", "SumaRM"}};
    for (const auto& l : lines) {
        const auto item = [&](const char* column, int n) {
            setFromFunction(m, column, casfn::kGetRepart_FB_CAS,
                            withTail({Value(QLatin1String(l.line)), Value(int16_t(n))}, m));
        };
        item(l.cases, 1);
        if (l.days) item(l.days, 2);
        item(l.amount, 3);
        // The three AMBP columns have no line of their own in the table and are cleared along with
        // L1.
        if (QLatin1String(l.line) == QLatin1String("L1"))
            for (const char* c : {"NrCazAMBP", "NrZPAMBP", "SumaAMBP"}) setValue(m, QLatin1String(c) + QStringLiteral("=0"));
    }
}

// From 2006 only the death grants keep figures in this block; the other lines are set to 0 so that
// nothing from an earlier calculation stays in the row.
void DetFB_200601(const DeclMonth& m) {
    using namespace casrefresh_detail;
    zeroLine(m, "NrCazBOALA", "NrZPBOALA", "SumaBOALA");
    zeroLine(m, "NrCazPI", "NrZPPI", "SumaPI");
    zeroLine(m, "NrCazSL", "NrZPSL", "SumaSL");
    zeroLine(m, "NrCazIC", "NrZPIC", "SumaIC");
    zeroLine(m, "NrCazCC", "NrZPCC", "SumaCC");
    {
        // Unlike the database functions, this count receives only the archive suffix and not the
        // month in m.
        const int32_t cases = casfn::DeathGrantCases(m.archived ? QStringLiteral("Arh") : QString());
        const Called sum = call(casfn::kGetAjutDeces, tailArgs(m));
        const QString head = setPrefix(m) + QStringLiteral("NrCazAD=");
        // Cases and amount go in by one UPDATE. The trace shows the count as a number, since it
        // has no function call to show, and the amount as its call.
        run(head + QString::number(cases) + QStringLiteral(",SumaAD=") + lit(sum.value) + m.Condition(),
            head + QString::number(cases) + QStringLiteral(",SumaAD=") + sum.text + m.Condition());
    }
    zeroLine(m, "NrCazRM", "NrZPRM", "SumaRM");
    setFromFunction(m, "CASS145", casfn::kGetCASS145, cass145Args(m));
}

void DetFBAMBP_2005_01(const DeclMonth& m) {
    using namespace casrefresh_detail;
    accidentHead(m);
    // Uses PFAAMBP as it stands in the row at this point. Within recompute the value is
    // provisional: step 17 refreshes PFAAMBP and step 18 writes FAMBPV again.
    setValue(m, QStringLiteral("FAMBPV=COALESCE(CAAMBP,0) - COALESCE(PFAAMBP,0) - COALESCE(CASS145A,0)"));
}

void DetFBAMBP_2006_06(const DeclMonth& m) {
    using namespace casrefresh_detail;
    accidentHead(m);
    // The health contribution is based on LBU and LBA together: with 200 and 800 at a rate of 5.5,
    // CASS145A is 55.
    accidentKinds(m, "TSUMAIT");
}

void DetFBAMBP_2008_08(const DeclMonth& m) {
    using namespace casrefresh_detail;
    accidentHead(m);
    // From August 2008 the base is LBA alone, so the same 200 and 800 at 5.5 give 44.
    accidentKinds(m, "SUMAIT");
}

Currency GetA12_IT(const QString& column, const DeclMonth& m) {
    using namespace casrefresh_detail;
    // The only kind without a condition on Aviz: accident certificates count here with or without
    // the opinion.
    return kindSum(column, m, "IT", QStringLiteral("CodBoala IN (%1)").arg(QLatin1String(kAccidentTypes)));
}

Currency GetA12_TT(const QString& column, const DeclMonth& m) {
    using namespace casrefresh_detail;
    // Aviz>0 also leaves out a NULL opinion. Certificates of type 18 with Aviz 0 or NULL go to the
    // unapproved days in sickDays instead, so none is counted on both sides.
    return kindSum(column, m, "TT", QStringLiteral("CodBoala=18 AND Aviz>0"));
}

Currency GetA12_RT(const QString& column, const DeclMonth& m) {
    using namespace casrefresh_detail;
    // Type 17 is divided between this sum and sickDays by the same rule as type 18.
    return kindSum(column, m, "RT", QStringLiteral("CodBoala=17 AND Aviz>0"));
}

Currency GetA12_CC(const QString& column, const DeclMonth& m) {
    using namespace casrefresh_detail;
    // Type 99 appears in neither list of sickDays, so these days have no part in splitting TBASS.
    return kindSum(column, m, "CC", QStringLiteral("CodBoala=99 AND Aviz>0"));
}

}  // namespace modDeclaratii

}  // namespace corvalt::declarations
