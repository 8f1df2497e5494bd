// The helpers the summary's blocks share.
#include "lists/statements/CentBlocks.h"

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "lists/statements/CalculNumarMediuHand.h"
#include "lists/statements/modLsStPlCent.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"

namespace corvalt::lists::modLsStPl {

namespace cent {

using corvalt::Currency;
using corvalt::Value;

// A Null or empty rate is labelled 0.00, so a label always has a figure in front of its percent
// sign.
QString Pct(const Value& rate) { return Pct(rate.isNull() || rate.isEmpty() ? 0.0 : rate.toDouble()); }
QString Pct(double rate) { return QString::number(rate, 'f', 2); }

Currency Whole(double x, bool minOne) { return Currency::fromDouble(modGenerals::RoundInt(Value(x), minOne)); }

// 0.3 gives 1, while 1.4 goes through Whole and gives 1; zero and negative values skip the minimum
// and are rounded as they are.
Currency AtLeastOne(double x) { return x > 0 && x < 1 ? Currency::fromDouble(1) : Whole(x); }

double R4(double x) { return modGenerals::RoundHalfUp(Value(x), 4); }

// The quarter is already whole when it reaches the callers: a base of 1002 gives 250.5 and then
// 251, and the rates are applied to 251.
double Quarter(const Currency& base) {
    return modGenerals::Rot(Value(25.0 * base.toDouble() / 100.0), 0, Value(int32_t(1)));
}

Rs Run(const QString& sql) {
    modApp::WriteExecLog(sql);
    return DBConn->Execute(sql);
}

// Reads the row the recordset stands on, so the caller has to test for a null or finished
// recordset first.
double Num(const Rs& rs, const QString& name) {
    const Value v = rs->Fields()->Item(Value(name))->Value();
    return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
}

Currency Amount(const Rs& rs, const QString& name) {
    const Value v = rs->Fields()->Item(Value(name))->Value();
    return v.isNull() || v.isEmpty() ? Currency() : v.toCurrency();
}

bool HasTable(const QString& name) { return stravon::Dialect::ObjectExists(*DBConn, name); }

// A function of any kind under the override name counts as an override. One that is not scalar is
// later read as a table in the FROM text.
HeadCount HeadCountSource() {
    using stravon::Dialect::RoutineKind;
    HeadCount h;
    const RoutineKind own = stravon::Dialect::FunctionKind(*DBConn, QStringLiteral("CalculNumarMediuHand_personal"));
    if (own != RoutineKind::None) {
        h.overridden = true;
        h.scalarOverride = own == RoutineKind::Scalar;
        return h;
    }
    return h;
}

// The routine registry goes first and receives the arguments as doubles; only a name it doesn't
// hold is sent to the database, with the arguments written as whole numbers.
Value ScalarOf(const QString& name, const std::vector<int64_t>& args) {
    auto& registry = stravon::RoutineRegistry::instance();
    if (registry.HasFunction(name)) {
        stravon::RoutineArgs values;
        for (int64_t a : args) values.push_back(Value(double(a)));
        return registry.CallFunction(DBConn, name, values);
    }
    QStringList list;
    for (int64_t a : args) list << QString::number(a);
    const Rs rs = Run(QStringLiteral("SELECT ") + name + QLatin1Char('(') + list.join(QStringLiteral(", ")) +
                      QStringLiteral(") AS v"));
    if (!rs || rs->Eof()) return Value();
    return rs->Fields()->Item(Value(QStringLiteral("v")))->Value();
}

// The argument order (year, month, unit, flag, code) is shared by both forms of the override.
double AverageEmployees(const HeadCount& source, int flag, int64_t code) {
    const std::vector<int64_t> args = {GCf_A_s, GCf_L_s, CCod_Unit, flag, code};
    double average = 0;
    if (source.scalarOverride) {
        const Value v = ScalarOf(QStringLiteral("CalculNumarMediuHand_personal"), args);
        average = v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
    } else {
        QString from;
        if (source.overridden) {
            QStringList list;
            for (int64_t a : args) list << QString::number(a);
            from = QStringLiteral("CalculNumarMediuHand_personal(") + list.join(QStringLiteral(", ")) +
                   QStringLiteral(") xxx");
        } else {
            from = CalculNumarMediuHand(*DBConn, GCf_A_s, GCf_L_s, CCod_Unit, flag, code);
        }
        // Decimal arithmetic: 99 person-days over 2 days is 49.5, not 49.
        const Rs rs = Run(QStringLiteral("SELECT SUM(angajati) * 1.0 / MAX(ziua) AS nrMed FROM ") + from);
        // The rows run to the last day of the month, so MAX(ziua) is the number of days: 1490
        // person-days over 30 days give 49.67. A Null sum gives 0 through Num.
        if (rs && !rs->Eof()) average = Num(rs, QStringLiteral("nrMed"));
    }
    // The rounding to two decimals applies to a scalar override's figure as well.
    return modGenerals::RoundHalfUp(Value(average), 2);
}

}  // namespace cent


}  // namespace corvalt::lists::modLsStPl
