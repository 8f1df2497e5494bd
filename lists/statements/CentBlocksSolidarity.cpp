// The summary's solidarity-fund block: the month's average head count, the employees
// with disabilities, the number the 4 % quota requires and the contribution due for
// the missing ones. Under a commission filter the figures are indicative: the
// disabled employees are those of the chosen commissions, the head count receives the
// filter through the program's unique code. The working month's unfiltered figures
// are kept as the month's row of pFondSolidaritate when the unit has its own
// head-count function.
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "data/Dialect.h"
#include "lists/statements/CalculNumarMediuHand.h"
#include "lists/statements/CentBlocks.h"
#include "lists/ListClauses.h"
#include "lists/ListWindow.h"
#include "lists/statements/modLsStPl.h"
#include "lists/statements/modLsStPlCent.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfMain.h"

namespace corvalt::lists::modLsStPl {

using corvalt::Currency;
using corvalt::Value;
using namespace cent;

namespace {

// Statements here are assembled as text, so doubles pass through this one conversion: the Marca
// limit in disabled() and the four figures kept by store().
QString sqlNumber(double v) { return modGenerals::TrimStr(Value(v)).toString(); }

// The employees with disabilities among the month's active persons.
double disabled(const QString& infix, qint64 code) {
    // The year and month go into the SQL twice: as the key of the month's rows and, in the current
    // tables, as the fallback for an absent DataUnit.
    const QString y = QString::number(GCf_A_s);
    const QString m = QString::number(GCf_L_s);
    QString person;
    // Without an infix, pPerson has no month key, so the month has to be tested through DataUnit.
    // Year and month are compared as 12*year+month: for March 2024 the limit is 24291, so a
    // DataUnit in April 2024 (24292) is left out. A null DataUnit falls back to the listed month
    // itself and therefore passes.
    if (infix.isEmpty()) {
        person = QStringLiteral("SELECT 1 FROM pPerson pp WHERE pp.Cod_Unit=Ps.Cod_Unit AND pp.Marca=Ps.Marca AND "
                                "pp.Handic<>0 AND 12*COALESCE(") +
                 stravon::Dialect::YearOf(*DBConn, QStringLiteral("pp.DataUnit")) + QStringLiteral(",") + y +
                 QStringLiteral(")+COALESCE(") + stravon::Dialect::MonthOf(*DBConn, QStringLiteral("pp.DataUnit")) +
                 QStringLiteral(",") + m + QStringLiteral(") <= ") + QString::number(int32_t(GCf_A_s) * 12 + GCf_L_s);
    } else {
        // The archive table is keyed by Anul and Luna, so joining on the month replaces the
        // DataUnit test.
        person = QStringLiteral("SELECT 1 FROM pArhPerson pp WHERE pp.Cod_Unit=Ps.Cod_Unit AND pp.Anul=Ps.Anul AND "
                                "pp.Luna=Ps.Luna AND pp.Marca=Ps.Marca AND pp.Handic<>0");
    }
    // The person test is an EXISTS and not a join, so it can only keep or drop a Ps row, never
    // multiply it in the count.
    QString sql = QStringLiteral("SELECT COUNT(*) AS NrAngajati FROM p") + infix + QStringLiteral("Corvalt Ps INNER JOIN p") +
                  infix +
                  QStringLiteral("Extensii ex ON ex.Cod_Unit=Ps.Cod_Unit AND ex.Anul=Ps.Anul AND ex.Luna=Ps.Luna AND "
                                 "ex.Marca=Ps.Marca WHERE Ps.Cod_Unit=") +
                  QString::number(CCod_Unit) + QStringLiteral(" AND Ps.Anul=") + y + QStringLiteral(" AND Ps.Luna=") + m +
                  QStringLiteral(" AND Ps.InAct=0 AND Ps.Marca<=") + sqlNumber(GCf_Vacant.toDouble()) +
                  QStringLiteral(" AND EXISTS (") + person + QStringLiteral(")");
    // Only equality is tested, whichever operator the user chose; the rows stored under this code
    // must therefore already list the admitted CoSF values. Code 0 means no filter.
    if (code != 0)
        sql += QStringLiteral(" AND EXISTS (SELECT 1 FROM pFiltruDinamic WHERE CodUnic=") + QString::number(code) +
               QStringLiteral(" AND Ce='CoSF' AND ValNr=ex.CoSF)");
    const Rs rs = Run(sql);
    return rs && !rs->Eof() ? Num(rs, QStringLiteral("NrAngajati")) : 0;
}

QString average(double v) { return corvalt::Format(Value(v), QStringLiteral("######.#0")); }

// The month's row, replaced whole or left as it was.
void store(double n, double d, double r, double f) {
    // Both the delete and the row's first three columns use the working unit, year and month, so
    // the caller must make sure that the figures belong to that month and are unfiltered.
    const QString key = QStringLiteral(" WHERE Cod_Unit=") + QString::number(CCod_Unit) + QStringLiteral(" AND Anul=") +
                        QString::number(GCf_A_s) + QStringLiteral(" AND Luna=") + QString::number(GCf_L_s);
    // The delete comes first so that a repeated run leaves one row for the month. Release is
    // reached only after both statements have succeeded; an exception in either leaves the scope
    // before it.
    stravon::DBSavepoint unit(*DBConn);
    Run(QStringLiteral("DELETE FROM pFondSolidaritate") + key);
    Run(QStringLiteral("INSERT INTO pFondSolidaritate (Cod_Unit, Anul, Luna, NrMediuAngajati, NrAngajatiHandicap, "
                       "NrAngajatiNecesari, FondDeSolidaritate) VALUES (") +
        QString::number(CCod_Unit) + QLatin1Char(',') + QString::number(GCf_A_s) + QLatin1Char(',') +
        QString::number(GCf_L_s) + QLatin1Char(',') + sqlNumber(n) + QLatin1Char(',') + sqlNumber(d) + QLatin1Char(',') +
        sqlNumber(r) + QLatin1Char(',') + sqlNumber(f) + QLatin1Char(')'));
    unit.Release();
}

}  // namespace

// Settles the filter code first, then passes it to the head counts and to disabled(), so that both
// sides of the quota cover the same people. The quota, the missing number and the contribution
// follow from those two figures.
void PutCent_FondSolidaritate(CentCursor& c, const QString& infix, int16_t language) {
    const bool en = language != 0;
    const lists::ListWindow w(frmLs);
    const HeadCount source = HeadCountSource();
    // Declared outside the branch so that it stays alive while the later queries use the rows
    // written under its code.
    DynamicCommissionFilter filter;
    qint64 code = 0;
    QString suffix;
    // A ticked ck_ZileConcFS overrides the commission filter: code stays 0 and the figures cover
    // the whole unit.
    if (!w.Ticked(lists::ctl::ck_ZileConcFS) && w.Ticked(lists::ctl::ck_Filt, 0)) {
        code = wfMain::GetCodUnic();
        if (code != 0) {
            const ClauseInputs in = ReadClauseInputs();
            const bool notIn = in.cosfOp.toDouble() != 0;
            // A text without a whole number writes no rows: nobody passes the filter.
            filter.write(code, infix, in.cosf, notIn);
            suffix = (notIn ? QStringLiteral(" pentru CP/SF diferit de: ") : QStringLiteral(" pentru CP/SF egal cu: ")) +
                     in.cosf;
        }
    }
    const int32_t last = c.grid->GetColCount();
    c.closingLine(c.textCol, 1);
    c.heading((en ? QStringLiteral("DATA FOR THE SOLIDARITY FUND (cf. Law 448/2006, art. 78)")
                  : QStringLiteral("DATE PENTRU FONDUL DE SOLIDARITATE (cf. Legii 448/2006 art. 78)")) +
              suffix);
    c.grid->SetCoveredCellsRowCol(c.row, c.textCol, c.row, last - 1);
    c.closingLine(c.textCol, 1);

    // With a scalar override there is one figure only: b is forced to 0, which suppresses the
    // extra row below and makes n fall back to a.
    const double b = source.scalarOverride ? 0 : AverageEmployees(source, 1, code);
    const double a = source.scalarOverride ? AverageEmployees(source, 1, code) : AverageEmployees(source, 0, code);
    const double d = disabled(infix, code);
    if (b > 0 && a != b) {
        c.put(QStringLiteral("Nr. total de angajati (cu suspendare foi boala si la functionar publici)"), Currency());
        c.grid->SetCellValue(c.row, c.textCol + 3, average(a));
    }
    // The quota rests on b when it is positive. With a = 130 and b = 125 the extra row shows 130,
    // while the requirement is 4 % of 125, that is 5.00.
    const double n = b > 0 ? b : a;
    const double r = modGenerals::RoundHalfUp(Value(4.0 * n / 100.0), 2);
    c.put(en ? QStringLiteral("Total number of employees / Number of employees with disabilities / Number of employees "
                              "with disabilities required")
             : QStringLiteral("Nr. total de angajati / Nr. angajati cu handicap / Nr. necesar angajati cu handicap"),
          Currency());
    c.grid->SetCellValue(c.row, c.textCol + 3,
                         average(n) + QStringLiteral(" / ") + QString::number(qint64(d)) + QStringLiteral(" / ") +
                             corvalt::Format(Value(r), QStringLiteral("########.#0")));
    double f = 0;
    // With 5.2 required and 3 present, 2.2 are missing; rounding again removes the binary residue
    // of the subtraction. An exact match gives 0, and a surplus leaves f at 0.
    if (r - d >= 0) {
        const double missing = modGenerals::RoundHalfUp(Value(r - d), 2);
        // 24213 is September 2017 as 12*year+month. Earlier months owe half of GCf_SalMin for each
        // missing employee, later ones the whole: at 3000 and 2.2 missing, 3300 against 6600.
        f = int32_t(GCf_A_s) * 12 + GCf_L_s < 24213
                ? modGenerals::RoundHalfUp(Value(MonthRate(GCf_SalMin).toDouble() * missing * 50.0 / 100.0),
                                           0)
                : modGenerals::RoundHalfUp(Value(MonthRate(GCf_SalMin).toDouble() * missing), 0);
    }
    if (code != 0) {
        c.put(QStringLiteral("Contributia ORIENTATIVA!!!!  pt. FONDUL DE SOLIDARITATE  "), Currency());
        c.grid->SetCoveredCellsRowCol(c.row, c.textCol, c.row, last - 1);
    } else {
        c.put(en ? QStringLiteral("Contribution due for the SOLIDARITY FUND")
                 : QStringLiteral("Contributia datorata pt. FONDUL DE SOLIDARITATE"),
              Currency());
    }
    c.grid->SetCellValue(c.row, c.textCol + 3,
                         r - d < 0 ? QStringLiteral("0") : corvalt::Format(Value(f), QStringLiteral("########0")));
    // Kept for the working month only, and only from the unit's own figures.
    if (source.overridden && !InArh && code == 0) store(n, d, r, f);
}

}  // namespace corvalt::lists::modLsStPl
