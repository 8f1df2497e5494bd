// Annual leave: the leave days taken in the year.
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "pay/Failure.h"
#include "pay/myModSF.h"
#include "platform/value/Value.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"

namespace myModSF {

using namespace detail;
using corvalt::Value;

namespace {

// The days of one month in CoEf: a pair that is not a whole number counts 0.
int monthDays(const QString& coef, int month) {
    bool ok = false;
    const int days = coef.mid(2 * month - 2, 2).trimmed().toInt(&ok);
    return ok ? days : 0;
}

}  // namespace

int16_t kZiConcEf(int32_t aMarca) {
    CallScope scope("kZiConcEf");
    int16_t days = 0;
    try {
        const QString concStat = DBUtils::MonthTable(QStringLiteral("ConcStat"));
        const QString extensii = DBUtils::MonthTable(QStringLiteral("Extensii"));
        const auto rs = DBConn->Execute(
            QStringLiteral(
                "SELECT CS.CoEf,Ex.zConc FROM %1 CS, %2 Ex WHERE CS.Cod_Unit=%3 AND CS.Anul=%4 AND "
                "CS.Luna=%5 AND CS.Marca=%6 AND CS.Cod_Unit=Ex.Cod_Unit AND CS.Anul=Ex.Anul AND "
                "CS.Luna=Ex.Luna AND CS.Marca=Ex.Marca")
                .arg(concStat, extensii)
                .arg(CCod_Unit)
                .arg(GCf_A_s)
                .arg(GCf_L_s)
                .arg(aMarca));
        const Value coefValue = rs->Fields()->Item(QStringLiteral("CoEf"))->Value();
        const QString coef = coefValue.isNull() ? QString() : coefValue.toText();
        for (int k = 1; k < GCf_L_s; ++k) days = Value(int32_t(days) + monthDays(coef, k)).toInt16();
        const Value zConc = rs->Fields()->Item(QStringLiteral("zConc"))->Value();
        days = Value(corvalt::Currency::fromInt(days) + zConc.toCurrency()).toInt16();
    } catch (...) {
        const corvalt::Error e = CurrentError();
        const QString marca = QString::number(aMarca);
        Host().logError(
            QStringLiteral("Eroare la calculul zilelor de concediu efectuate kZiConcEf: Marca=") + marca,
            e.description() + QStringLiteral(" - ") + QString::number(e.number()));
        Host().messageBox(QStringLiteral("Eroare la calculul zilelor de concediu efectuate: Marca=") + marca +
                              kCr2 + e.numberAndDescription(),
                          kTitle, kStopIcon);
        scope.fail(e);
    }
    return days;
}

}  // namespace myModSF
