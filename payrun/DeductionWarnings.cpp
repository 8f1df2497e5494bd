/*
 * Finds the employees whose missing personal deduction the clerk should hear about, and words one
 * line for each. The query selects by month, job type, CuDeduceri and positive gross, from the
 * working or the archived tables as InArh says; the upper limit and the vacant posts are then
 * applied row by row. A database error becomes a line of the result and does not reach the caller.
 */
#include "payrun/DeductionWarnings.h"

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/modApp.h"

namespace corvalt::payrun {

namespace {

using corvalt::Value;

double number(const Value& v) {
    // Null, empty and text that is not a number all come out as 0.
    if (v.isNull() || v.isEmpty()) return 0;
    if (v.isString()) return v.toText().trimmed().toDouble();
    return v.toDouble();
}

}  // namespace

std::vector<DeductionWarning> EmployeesWithoutDeduction(const MonthParams& p) {
    std::vector<DeductionWarning> out;
    const double upper = number(p.LimSupDeg);
    if (upper <= 0) return out;
    const QString prefix = InArh ? QStringLiteral("pArh") : QStringLiteral("p");
    // The employees the run computes: those with the four rows its query joins. The
    // gross is compared with the limit here, a value of the month and not of the
    // statement.
    const QString sql =
        QStringLiteral(
            "SELECT Ps.Marca, Ps.Nume_Pren, Ps.CastigBrut FROM %1Corvalt Ps JOIN %1Extensii Ex ON "
            "Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND Ex.Marca=Ps.Marca JOIN "
            "pPerson Pn ON Pn.Cod_Unit=Ps.Cod_Unit AND Pn.Marca=Ps.Marca JOIN %1ConcStat Pc ON "
            "Pc.Cod_Unit=Ps.Cod_Unit AND Pc.Anul=Ps.Anul AND Pc.Luna=Ps.Luna AND Pc.Marca=Ps.Marca WHERE "
            "Ps.Cod_Unit=%2 AND Ps.Anul=%3 AND Ps.Luna=%4 AND COALESCE(Ps.CuDeduceri,0)<=0 AND "
            "COALESCE(Ps.TipAnga,0)=0 AND Ps.CastigBrut>0 ORDER BY Ps.Marca")
            .arg(prefix)
            .arg(CCod_Unit)
            .arg(p.A_s)
            .arg(p.L_s);
    try {
        modApp::WriteExecLog(sql);
        auto rs = DBConn->Execute(sql);
        for (; rs && !rs->Eof(); rs->MoveNext()) {
            auto f = [&rs](const char* name) { return rs->Fields()->Item(QLatin1String(name))->Value(); };
            DeductionWarning w;
            w.marca = int32_t(number(f("Marca")));
            w.gross = number(f("CastigBrut"));
            // A gross equal to the limit is still named.
            if (w.gross > upper) continue;
            // A Vacant that is not numeric filters nobody out.
            if (p.Vacant.isNumeric() && w.marca > p.Vacant.toInt32()) continue;
            const Value name = f("Nume_Pren");
            w.name = name.isNull() || name.isEmpty() ? QString() : name.toText().trimmed();
            // The name goes in together with the amounts in one arg call, so a "%3" inside a name
            // is not taken for a placeholder.
            w.text = QStringLiteral("Marca %1%2: \"Cu deduceri\" nebifat la functia de baza, castig brut %3 (pana la "
                                    "%4): fara deducere personala")
                         .arg(w.marca)
                         .arg(w.name.isEmpty() ? QString() : QLatin1Char(' ') + w.name, Value(w.gross).toInvariantString(), Value(upper).toInvariantString());
            out.push_back(w);
        }
    } catch (const corvalt::Error& e) {
        // Rows read before the error stay in the list, and this line with marca 0 follows them.
        DeductionWarning w;
        w.text = QStringLiteral("Angajatii fara deducere personala nu s-au putut citi: ") + e.numberAndDescription();
        out.push_back(w);
    }
    return out;
}

}  // namespace corvalt::payrun
