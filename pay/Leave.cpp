// Annual leave: the leave days taken in the year.
#include "data/Catalogue.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "pay/EmployeeRows.h"
#include "pay/Failure.h"
#include "pay/Fields.h"
#include "pay/Notices.h"
#include "pay/RunOnce.h"
#include "pay/myModSF.h"
#include "platform/value/Value.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"

namespace corvalt::pay {

namespace myModSF {

using namespace detail;
using corvalt::Currency;
using corvalt::Value;

namespace {

// The days of one month in CoEf: a pair that is not a whole number counts 0.
int monthDays(const QString& coef, int month) {
    // CoEf holds two characters per month, starting with January. In "02 510" month 1 is 2, month
    // 2 is " 5", trimmed to 5, and month 3 is 10. A month past the end of the text gives an empty
    // pair, so 0.
    bool ok = false;
    const int days = coef.mid(2 * month - 2, 2).trimmed().toInt(&ok);
    return ok ? days : 0;
}

}  // namespace

// Adds the days of the earlier months, read from CoEf, to the current month's zConc. In March,
// with 2 and 5 in CoEf and 4 in zConc, the result is 11.
int16_t kZiConcEf(const MonthParams& p, int32_t aMarca) {
    CallScope scope("kZiConcEf");
    int16_t days = 0;
    try {
        // Within the run, the row as read for a stretch of employees and as the run has
        // stored it since; else, or when the stretch does not hold it, the statement's.
        Value coefValue, zConc;
        if (const auto kept = LeaveProfile({Value(CCod_Unit), Value(p.A_s), Value(p.L_s)}, aMarca);
            kept && kept->size() == 2) {
            // The kept pair has zConc first and CoEf second, the reverse of the SELECT below,
            // which is read by field name.
            zConc = (*kept)[0];
            coefValue = (*kept)[1];
        } else {
            const QString concStat = DBUtils::MonthTable(QStringLiteral("ConcStat"));
            const QString extensii = DBUtils::MonthTable(QStringLiteral("Extensii"));
            const auto st = stravon::Kept(
                DBConn,
                QStringLiteral("SELECT CS.CoEf,Ex.zConc FROM %1 CS, %2 Ex WHERE CS.Cod_Unit=? AND CS.Anul=? AND "
                               "CS.Luna=? AND CS.Marca=? AND CS.Cod_Unit=Ex.Cod_Unit AND CS.Anul=Ex.Anul AND "
                               "CS.Luna=Ex.Luna AND CS.Marca=Ex.Marca")
                    .arg(concStat, extensii));
            // The values are bound by position and must follow the order of the question marks:
            // unit, year, month, employee.
            const auto rs = st->Query({Value(CCod_Unit), Value(p.A_s), Value(p.L_s), Value(aMarca)});
            coefValue = rs->Fields()->Item(QStringLiteral("CoEf"))->Value();
            zConc = rs->Fields()->Item(QStringLiteral("zConc"))->Value();
        }
        // A null CoEf becomes an empty text, so the earlier months add nothing and only zConc
        // counts.
        const QString coef = coefValue.isNull() ? QString() : coefValue.toText();
        // Stops before the current month, whose days come from zConc; in January the loop does not
        // run.
        for (int k = 1; k < p.L_s; ++k) days = Value(int32_t(days) + monthDays(coef, k)).toInt16();
        days = Value(corvalt::Currency::fromInt(days) + zConc.toCurrency()).toInt16();
    } catch (...) {
        // The error is not rethrown by this handler: it is logged, shown and recorded on the
        // scope. days is declared outside the try, so the value returned afterwards is what had
        // been added so far, 0 if the read itself failed.
        const corvalt::Error e = CurrentError();
        const QString marca = QString::number(aMarca);
        Host().logError(
            QStringLiteral("Eroare la calculul zilelor de concediu efectuate kZiConcEf: Marca=") + marca,
            e.description() + QStringLiteral(" - ") + QString::number(e.number()));
        Tell(QStringLiteral("Eroare la calculul zilelor de concediu efectuate: Marca=") + marca +
                              kCr2 + e.numberAndDescription(),
                          kTitle, kStopIcon);
        scope.fail(e);
    }
    return days;
}

// Finds the leave days due from a tranche table by seniority. When the server has the procedure,
// CuVechSpor is not positive or no table is configured, the kZConNTot already in the row is
// returned instead.
int16_t kZileConc(const MonthParams& p, const PayRecord& rcs, const PayRecord& rcsExt, int16_t onScreen,
                  const LeaveTableEntry* typed, int16_t) {
    CallScope scope("kZileConc");
    // The server keeps the leave days itself when it has the procedure (looked up once a run).
    static const QString key = QStringLiteral("Leave.exists.SP_CalculConcediuAnual");
    if (OncePerRun(key,
                   [] {
                       return Value(stravon::CatalogueSnapshot::Of(*DBConn)->ObjectExists(
                           QStringLiteral("SP_CalculConcediuAnual")));
                   })
            .toBool())
        return rcs[fields::kZConNTot].int16();
    if (Num0(p.CuVechSpor) <= 0) return rcs[fields::kZConNTot].int16();
    // Both conditions are needed: typed is dereferenced only when window is true, so a null entry
    // falls back to the row.
    const bool window = onScreen == -1 && typed;
    const Value seniority = window ? Value(typed->vec.number()) : rcs[fields::kAVec].value();
    const int tables = int(Num0(p.NrTConc));
    int t = 1;
    if (tables > 1) {
        // With several tables the employee's own choice decides, typed on the window or read from
        // rcsExt, while the other row values come from rcs. With a single table t stays 1.
        t = int(window ? Num0(typed->nrTbCon) : Num0(rcsExt[fields::kCoNrTransa].value()));
        if (t < 1) {
            Tell(QStringLiteral("Persoana ") + rcs[fields::kNumePren].text() +
                     QStringLiteral(" nu are ales nr. tabelei de transe pt. concedii, conform "
                                    "configurarii generale."),
                 kTitle, kWarningIcon);
            const corvalt::Error e(9999, QStringLiteral("kZileConc"),
                                   QStringLiteral("Lipsa nr. tabela pt. transa de concedii, conform configurarii."));
            // The failure is recorded and also thrown, so the caller gets no number of days when
            // the choice is missing.
            scope.fail(e);
            throw e;
        }
    } else if (tables != 1) {
        return rcs[fields::kZConNTot].int16();
    }
    // t counts from 1 and the vector from 0. With two tables loaded, a choice of 3 stops here
    // instead of indexing past the end.
    if (size_t(t) > p.TranseC.size())
        throw corvalt::Error(9, QStringLiteral("myModSF::kZileConc"), QStringLiteral("Subscript out of range"));
    return kTransa(p.TranseC[size_t(t - 1)], seniority).toInt16();
}

// The leave pay is the days times the sum of the two daily averages: 5 days at 120 and 30 give
// 750.
Currency kLeiConc(const PayRecord&, const PayRecord& rcsExt, TypedFrom from, int16_t) {
    CallScope scope("kLeiConc");
    Dec z, m1, m2;
    if (const TimesheetEntry* t = from.entry()) {
        // Typed days are narrowed to a whole 16-bit number before the product, while the row's
        // value is taken as stored.
        z = Dec::fromValue(Value(Value(t->zCon.number()).toInt16()), "myModSF::kLeiConc");
        m1 = Dec::fromDouble(t->medZCo1.number());
        m2 = Dec::fromDouble(t->medZCo2.number());
    } else {
        z = Dec::fromValue(rcsExt[fields::kZConc].value(), "myModSF::kLeiConc");
        m1 = Dec::fromValue(rcsExt[fields::kMedZCo1Field].value(), "myModSF::kLeiConc");
        m2 = Dec::fromValue(rcsExt[fields::kMedZCo2].value(), "myModSF::kLeiConc");
    }
    // The product is rounded as a decimal and handed to Currency as text, so the result does not
    // pass through a double.
    return Currency::parse(modGenerals::Rot(z * (m1 + m2), 0, Dec::integer(1)).text());
}

}  // namespace myModSF

}  // namespace corvalt::pay
