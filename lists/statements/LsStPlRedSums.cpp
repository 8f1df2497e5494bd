/*
 * Builds SQL statements that each yield one amount for a payroll month, runs them and returns the
 * amount as currency. The shared join and month condition come from rows(); each getter puts its
 * select list in front and its own filters behind, and OneAmount reads the result by column name.
 * Unit, year and month are taken from the globals at the time of the call, so these must already
 * point to the wanted month, and an infix passed in must match it. Filters are joined on as plain
 * text, so a tail has to continue a WHERE clause.
 */
#include "lists/statements/LsStPlRedSums.h"

#include <QRegularExpression>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/ListClauses.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "shell/modApp.h"

namespace corvalt::lists::modLsStPl {

using corvalt::Currency;
using corvalt::Value;

namespace {

QString monthOf(const QString& alias) {
    return QStringLiteral(" WHERE %1.Cod_Unit=%2 AND %1.Anul=%3 AND %1.Luna=%4")
        .arg(alias)
        .arg(CCod_Unit)
        .arg(GCf_A_s)
        .arg(GCf_L_s);
}

// The month's pay and extension rows with the person row (pn) beside them, and the
// certificates when asked.
QString rows(const QString& infix, bool certificates) {
    // The infix lands between the leading p and the table name: "Arh" gives pArhCorvalt, an empty
    // one gives pCorvalt.
    const QString p = QStringLiteral("p") + infix;
    QString s = QStringLiteral(" FROM ") + p + QStringLiteral("Corvalt Ps INNER JOIN ") + p +
                QStringLiteral("Extensii Ex ON Ps.Cod_Unit=Ex.Cod_Unit AND Ps.Anul=Ex.Anul AND Ps.Luna=Ex.Luna AND "
                               "Ps.Marca=Ex.Marca");
    // The join repeats the pay row for each certificate: a person with two certificates counts a
    // Ps amount twice, and one without any drops out.
    if (certificates)
        s += QStringLiteral(" INNER JOIN ") + p +
             QStringLiteral("FoiBoala FB ON Ps.Cod_Unit=FB.Cod_Unit AND Ps.Anul=FB.Anul AND Ps.Luna=FB.Luna AND "
                            "Ps.Marca=FB.Marca");
    // A left join keeps pay rows that have no person row, until a filter on pn in the tail removes
    // them.
    s += QStringLiteral(" LEFT JOIN ") + p + QStringLiteral("Person pn ON pn.Cod_Unit=Ps.Cod_Unit AND pn.Marca=Ps.Marca");
    // Still part of the ON clause, so it must come before monthOf adds the WHERE. Without it an
    // archived pay row would match the person's rows of other months too and be summed repeatedly.
    if (!infix.isEmpty()) s += QStringLiteral(" AND pn.Anul=Ps.Anul AND pn.Luna=Ps.Luna");
    return s + monthOf(QStringLiteral("Ps")) + QStringLiteral(" AND Ps.Marca<=") +
           QString::number(GCf_Vacant.toInt32()) + QStringLiteral(" AND Ps.InAct=0");
}

QString infixNow() { return InArh ? QStringLiteral("Arh") : QString(); }

// The work-insurance bases: the select list over the persons who owe the
// contribution, the facility filter, the caller's tail.
Currency bzCAsM(const QString& select, const QString& infix, const QString& facility, const QString& tail) {
    // The select list must name its result BC_CAsM, the column read back below.
    const QString sql = select + rows(infix, false) + QStringLiteral(" AND Ps.CuCAsM>0 ") + facility + tail;
    modApp::WriteExecLog(sql);
    return OneAmount(sql, QStringLiteral("BC_CAsM"));
}

const QString kBase = QStringLiteral("SELECT COALESCE(SUM(Ps.Baza_CAsM),0) AS BC_CAsM");

// One number per month, so a month is tested with a single comparison: year 2022, month 6 gives
// 2022 * 12 + 6 = 24270.
int32_t period() { return int32_t(GCf_A_s) * 12 + GCf_L_s; }
// The unit's facility; a month whose parameters never chose one (Null) has none.
int unitFacility() {
    return int(MonthRate(GCf_BenefConstructii).toDouble());
}
bool facilities() { return unitFacility() == 1 || unitFacility() == 2; }

}  // namespace

Currency OneAmount(const QString& sql, const QString& column) {
    auto rs = DBConn->Execute(sql);
    if (!rs || rs->Eof()) return Currency();
    const Value v = rs->Fields()->Item(Value(column))->Value();
    return v.isNull() || v.isEmpty() ? Currency() : v.toCurrency();
}

QString UnitTotalsTail(const QString& tail, const QString& infix) {
    static const QRegularExpression bank(QStringLiteral(" AND pn\\.codbanca = (\\S+)"),
                                         QRegularExpression::CaseInsensitiveOption);
    // With infix "Arh", the filter " AND pn.codbanca = 7" becomes an IN list over pArhPerson
    // limited to the same unit, year and month, ending in "bpn.codbanca = 7)". The \1 carries over
    // the bank code, which the pattern reads up to the next blank. A tail without that filter
    // comes back unchanged.
    QString persons = QStringLiteral(" AND Ps.Marca IN (SELECT bpn.Marca FROM p") + infix +
                      QStringLiteral("Person bpn WHERE bpn.Cod_Unit = Ps.Cod_Unit");
    if (!infix.isEmpty()) persons += QStringLiteral(" AND bpn.Anul = Ps.Anul AND bpn.Luna = Ps.Luna");
    persons += QStringLiteral(" AND bpn.codbanca = \\1)");
    QString t = tail;
    t.replace(bank, persons);
    return t;
}

Currency GetAggrPsEx(QString& expression, QString& tail) {
    // The expression has to bring its own aggregate, such as a SUM, because only the first row of
    // the result is read.
    const QString sql = QStringLiteral("SELECT COALESCE(") + expression + QStringLiteral(",0) AS RetVal") +
                        rows(infixNow(), false) + GetExtraWhere() + QLatin1Char(' ') + tail;
    modApp::WriteExecLog(sql);
    return OneAmount(sql, QStringLiteral("RetVal"));
}

Currency GetAggrPsExFB(QString& expression, QString& tail) {
    const QString sql = QStringLiteral("SELECT COALESCE(") + expression + QStringLiteral(",0) AS RetVal") +
                        rows(infixNow(), true) + GetExtraWhere() + QLatin1Char(' ') + tail;
    return OneAmount(sql, QStringLiteral("RetVal"));
}

Currency GetBzCAsM(QString& infix, QString& tail) {
    QString facility;
    if (facilities() && period() == 24270)
        facility = QStringLiteral(" and BenefFC not in (1,3) ");
    else if (unitFacility() == 1 && period() == 24229 && GCf_OUG114 == 1)
        facility = QStringLiteral(" and BenefFC=0 ");
    return bzCAsM(kBase, infix, facility, tail);
}

Currency GetBzCAsMDed(QString& infix, QString& tail) {
    // The column names carry no table prefix, so each may exist in only one of the joined tables.
    return bzCAsM(QStringLiteral("SELECT COALESCE(SUM(sumadedcam+leimobilitatededlc+leihranadedlc+leichiriededlc+"
                                 "leiturismdedlc+leipensiededlc+leisanatatededlc+leitelemuncadedlc+leisportdedlc+"
                                 "diurnatotal_ded+LeiEduUnitateDed),0) AS BC_CAsM"),
                  infix, QString(), tail);
}

Currency GetBzCAsMBenefFC(QString& infix, QString& tail) {
    if (!(facilities() && (period() == 24270 || (period() == 24229 && GCf_OUG114 == 1)))) return Currency();
    return bzCAsM(kBase, infix, QStringLiteral(" and BenefFC in (1,3) "), tail);
}

}  // namespace corvalt::lists::modLsStPl
