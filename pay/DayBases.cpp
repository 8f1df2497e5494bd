// The daily bases of obligation days, of the days paid at 75 % and of delegation,
// and the guard-duty base.
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "pay/Failure.h"
#include "pay/Fields.h"
#include "pay/myModSF.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "pay/Notices.h"

namespace corvalt::pay {

namespace myModSF {

using namespace detail;
using namespace fields;
using corvalt::Currency;
using corvalt::Value;

namespace detail {

// InRon 0 marks a month in old lei, where two decimals are kept; in new lei the unit is worth far
// more, so daily bases keep four.
int16_t DayDecimals(const MonthParams& p) {
    return p.InRon == 0 ? 2 : 4;
}

// Works in doubles for the callers that mix factors and divisions; whole amounts that are already
// decimal go through RoundedAmount instead.
double Rhu(double value, int decimals) {
    return modGenerals::RoundHalfUp(Value(value), int16_t(decimals));
}

// The product is formed in decimal, not in binary floating point, and is not rounded here: a
// caller that needs a fixed number of decimals wraps it in Rhu.
double Times(double a, double b) {
    return (Dec::fromDouble(a) * Dec::fromDouble(b)).toDouble();
}

// Rounds half up to the whole leu while the value is still a Dec, then passes it on as text, so no
// double comes between the exact product and the money value.
Currency RoundedAmount(const Dec& value) {
    return Currency::parse(modGenerals::RoundHalfUp(value, 0).text());
}

// The failure is recorded on the scope whatever showMsg holds; only -1 also shows the message.
// `breaks` matters only with the heading, where it separates the sentence from the word under it.
// The callers then return 0 as the base.
void UnlistedMode(const char* function, bool withHeading, int16_t showMsg, const CallScope& scope,
                  const QString& breaks) {
    const QString sentence = QStringLiteral("Neimplementat in ") + QLatin1String(function) + QStringLiteral(" ...");
    if (showMsg == -1)
        Tell(withHeading ? sentence + breaks + QStringLiteral("Eroare") : sentence, kTitle,
                          kWarningIcon);
    scope.fail(kDataErrorNumber, sentence);
}

}  // namespace detail

namespace {

// (SalBaza + increments) / ZiNorm, rounded to the day decimals.
double perDay(const MonthParams& p, const PayRecord& rec, double increments) {
    // A double division by 0 would give an infinity rather than an error, so the case is raised by
    // hand. The callers run inside withHandler, which reports it and returns 0.
    if (p.ZiNorm == 0)
        throw corvalt::Error(11, QStringLiteral("myModSF"), QStringLiteral("Division by zero"));
    // With SalBaza 3000, no increments and ZiNorm 21, the quotient 142.857142... becomes 142.8571
    // in new lei and 142.86 in old lei.
    return Rhu((rec[kSalBaza].number() + increments) / double(p.ZiNorm), DayDecimals(p));
}

// Any mode other than 1 and 2 gets the third rate, without an error. Callers must therefore sort
// out the unlisted modes first, as their switches do, and pass only 1 to 3.
double hourly(const PayRecord& rec, int mode) {
    switch (mode) {
        case 1:
            return rec[kTarifOrar].number();
        case 2:
            return rec[kTOMed].number();
        default:
            return rec[kTOLun].number();
    }
}

// P of obligation mode 5: the full-month amounts of the increments that are active,
// not paid by the hour and not granted in full.
double obligationIncrements(const MonthParams& p, const PayRecord& rec) {
    // Builds one sum of thirty terms, for the increment slots 0 to 29. In each term arg() replaces
    // every %1 with the slot number, so the three flags and the amount always belong to the same
    // slot; a slot that fails one test adds 0.
    QString sql = QStringLiteral("select");
    for (int i = 0; i < 30; ++i) {
        if (i > 0) sql += QLatin1Char('+');
        sql += QStringLiteral(" case when activ_sp%1=1 and peore_sp%1=0 and acint_sp%1=0 then sum_sp%1 else 0 end ")
                   .arg(i);
    }
    sql += QStringLiteral(" as sp_plus  from ") + DBUtils::MonthTable(QStringLiteral("Extensii")) +
           QStringLiteral(" pe inner join ") + DBUtils::MonthTable(QStringLiteral("CfgSBzSp")) +
           QStringLiteral(" cfg  on pe.cod_unit=cfg.Cod_Unit and pe.anul=cfg.anul and pe.luna=cfg.luna") +
           QStringLiteral(" WHERE pe.Cod_Unit = ? AND pe.Anul = ? AND pe.Luna = ? AND Marca = ?");
    // The text holds no employee data: unit, year, month and Marca are bound, in the order of the
    // question marks. Changing the WHERE clause means changing this list in step.
    const auto statement = stravon::Kept(DBConn, sql);
    statement->BindAll({Value(int32_t(CCod_Unit)), Value(int32_t(p.A_s)), Value(int32_t(p.L_s)),
                        Value(rec[kMarca].int32())});
    Host().execLog([&] { return statement->Text(); });
    const auto rs = statement->Query();
    // An employee without a row has no increments, so mode 5 then comes down to SalBaza / ZiNorm.
    if (rs->Eof()) return 0;
    return Num0(rs->Fields()->Item(QStringLiteral("sp_plus"))->Value());
}

template <class Body>
Value withHandler(const char* function, const QString& sentence, const QString& heading, Body body) {
    // Wraps a base calculation so that no exception of the body leaves it: the error is logged,
    // shown and recorded on the scope, and the base becomes 0. An amount built on such a base is
    // then 0 as well, instead of stopping the caller.
    CallScope scope(function);
    Value result;
    try {
        result = body(scope);
        return result;
    } catch (...) {
        const corvalt::Error e = CurrentError();
        Host().logError(QStringLiteral("[Eroare - %1]").arg(e.number()) + e.description(),
                        QStringLiteral(" - ") + QLatin1String(function) + QLatin1Char('=') + result.toText());
        // A null heading asks for the error's own number and description as the second part of the
        // message; a given heading takes their place. If the second part turns out empty, the
        // sentence stands alone.
        const QString second = heading.isNull() ? e.numberAndDescription() : heading;
        Tell(second.isEmpty() ? sentence : sentence + kLf2 + second, kTitle, kStopIcon);
        scope.fail(e);
        return Value(int16_t(0));
    }
}

Value base75(const MonthParams& p, const char* function, const PayRecord& rec, const NumberColumn& typedField,
             Figure TimesheetEntry::*typedFigure, TypedFrom from, int16_t showMsg) {
    // Serves both kinds of days paid at 75 %, which differ only in the typed column and figure
    // passed in. Modes 10 to 14 compute the same as 0 to 4.
    return withHandler(
        function,
        QStringLiteral("Eroare la calculul bazei zilelor conform legea 19/2020 sau eroare netratata ..."),
        QStringLiteral("Eroare zile platite conform legea 19/2020"), [&](const CallScope& scope) {
            const int mode = int(Num0(p.Bz75));
            switch (mode) {
                case 0:
                case 10:
                    return TypedValue(rec, typedField, from, typedFigure);
                case 1:
                case 2:
                case 3:
                case 11:
                case 12:
                case 13:
                    // The remainder folds 11 to 13 onto the rates 1 to 3. Eight hours at 20 make
                    // 160 a day, and the base is 120.
                    return Value(
                        Rhu(0.75 * Times(rec[kOreZi].number(), hourly(rec, mode % 10)), DayDecimals(p)));
                case 4:
                case 14:
                    // The factor 0.75 is not applied in this mode; the limit comes later, when
                    // kLei75 and kLei75Plus cap the amount.
                    return Value(perDay(p, rec, rec[kSumSpPerm].number()));
                case 99:
                    // Mode 99 is a deliberate 0: unlike an unlisted mode it neither warns nor
                    // records a failure.
                    return Value(int16_t(0));
                default:
                    UnlistedMode(function, true, showMsg, scope, kLf2);
                    return Value(int16_t(0));
            }
        });
}

}  // namespace

Value kBzOblig(const MonthParams& p, const PayRecord& rec, const PayRecord& recExt, TypedFrom from,
               int16_t showMsg) {
    return withHandler(
        "kBzOblig",
        QStringLiteral("Eroare la calculul platii zilelor de obligatii/drepturi platite  sau eroare netratata ..."),
        QString(), [&](const CallScope& scope) {
            Host().execLog(QStringLiteral("kBzOblig 1"));
            const int mode = int(Num0(p.BzOblig));
            switch (mode) {
                case 0:
                    // The typed base of obligation days stands in the extension record, while the
                    // rates and the salary below come from the main one.
                    return TypedValue(recExt, fields::kLZOblig, from, &TimesheetEntry::lzOblig);
                case 1:
                case 2:
                case 3:
                    // Left unrounded: 7.5 hours at 21.37 give 160.275, and kLeiOblig rounds only
                    // after multiplying by the days.
                    return Value(Times(rec[kOreZi].number(), hourly(rec, mode)));
                case 4:
                    return Value(perDay(p, rec, rec[kSumSpPerm].number()));
                case 5:
                    // Differs from mode 4 only in the increments: here they are summed by a query
                    // for the employee, there they come ready from the record.
                    return Value(perDay(p, rec, obligationIncrements(p, rec)));
                default:
                    UnlistedMode("kBzOblig", false, showMsg, scope);
                    return Value(int16_t(0));
            }
        });
}

Value kBz75(const MonthParams& p, const PayRecord& rec, const PayRecord&, TypedFrom from, int16_t showMsg) {
    return base75(p, "kBz75", rec, fields::kLZ75, &TimesheetEntry::lz75, from, showMsg);
}

Value kBz75Plus(const MonthParams& p, const PayRecord& rec, const PayRecord&, TypedFrom from,
                int16_t showMsg) {
    return base75(p, "kBz75Plus", rec, fields::kLZ75Plus, &TimesheetEntry::lz75Plus, from, showMsg);
}

Value kBzDeleg(const MonthParams& p, const PayRecord& rec, const PayRecord&, TypedFrom from,
               int16_t showMsg) {
    return withHandler(
        "kBzDeleg", QStringLiteral("Eroare la calculul bazei zilelor de delegatii sau eroare netratata ..."),
        QStringLiteral(""), [&](const CallScope& scope) {
            // From 2 upwards delegation is counted in hours, and the base is then the price of an
            // hour. kLeiDeleg makes the same test to choose its quantity; if the two differed,
            // hours would be multiplied by a daily base.
            const bool hours = Num0(p.CuDeleg) >= 2;
            const int mode = int(Num0(p.BzDeleg));
            switch (mode) {
                case 0:
                    return hours ? TypedValue(rec, fields::kLODeleg, from, &TimesheetEntry::loDeleg)
                                 : TypedValue(rec, fields::kLZDeleg, from, &TimesheetEntry::lzDeleg);
                case 1:
                case 2:
                case 3:
                    return Value(hours ? hourly(rec, mode) : Times(rec[kOreZi].number(), hourly(rec, mode)));
                case 4:
                    if (!hours) return Value(perDay(p, rec, rec[kSumSpPerm].number()));
                    // The daily value is divided further by the hours of a day, always to four
                    // decimals, whatever InRon is: (3000 + 360) / 21 / 8 = 20.
                    return Value(Rhu((rec[kSalBaza].number() + rec[kSumSpPerm].number()) / double(p.ZiNorm) /
                                         rec[kOreZi].number(),
                                     4));
                default:
                    UnlistedMode("kBzDeleg", true, showMsg, scope, kLf2);
                    return Value(int16_t(0));
            }
        });
}

}  // namespace myModSF

}  // namespace corvalt::pay
