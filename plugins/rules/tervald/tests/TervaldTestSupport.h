// What the plug-in's suites share: the month switches of the fixture's months, the
// unit's cost centres and a trigger that makes the database refuse an update.
#pragma once

#include <QString>

#include "data/testing/TestDatabase.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"

namespace corvalt::plugins::tervaldtest {

inline void run(const QString& sql) {
    corvalt::fixture::Exec(*DBConn, sql);
}

// " WHERE Cod_Unit=1 AND Anul=2024 AND Luna=<month>" of the working or the archived month.
inline QString monthOf(bool archived) {
    return QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=%1")
        .arg(archived ? corvalt::fixture::kArchivedMonth : corvalt::fixture::kMonth);
}

// The month's switches: pCfgLuna.InRON and pCfgExt.CuSalVal / MkTEch ("NULL" allowed).
inline void setSwitches(bool archived, const QString& inRON, const QString& cuSalVal, const QString& mkTEch = "0") {
    const QString p = archived ? QStringLiteral("pArh") : QStringLiteral("p");
    run(QStringLiteral("UPDATE ") + p + QStringLiteral("CfgLuna SET InRON=") + inRON + monthOf(archived));
    run(QStringLiteral("UPDATE ") + p + QStringLiteral("CfgExt SET CuSalVal=") + cuSalVal + QStringLiteral(", MkTEch=") +
        mkTEch + monthOf(archived));
}

inline QString quoted(QString text) {
    return text.replace(QLatin1Char('\''), QStringLiteral("''"));
}

// A cost centre of the unit in a month of the working table (or of the archive's).
inline void costCentre(const QString& code, const QString& sap, const QString& ledger, int month = 5,
                       bool archived = false) {
    run(QStringLiteral("INSERT INTO %1 (Cod_Unit, Anul, Luna, CentCost, CentCostSAP, Ledger) VALUES "
                       "(1, 2024, %2, '%3', '%4', '%5')")
            .arg(archived ? QStringLiteral("pArhTervaldCCost") : QStringLiteral("pTervaldCCost"))
            .arg(month)
            .arg(quoted(code), quoted(sap), quoted(ledger)));
}

// The database refuses every update of the employee's rows of `table` ("refuzat").
inline void refuseUpdates(const QString& table, int marca) {
    if (stravon::testing::onPostgres()) {
        run(QStringLiteral("CREATE FUNCTION t_nu_%1() RETURNS trigger AS $$ BEGIN IF NEW.Marca = %2 THEN "
                           "RAISE EXCEPTION 'refuzat'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql")
                .arg(table)
                .arg(marca));
        run(QStringLiteral("CREATE TRIGGER t_nu_%1 BEFORE UPDATE ON %1 FOR EACH ROW EXECUTE FUNCTION t_nu_%1()")
                .arg(table));
    } else {
        run(QStringLiteral("CREATE TRIGGER t_nu_%1 BEFORE UPDATE ON %1 WHEN NEW.Marca = %2 BEGIN SELECT "
                           "RAISE(ABORT, 'refuzat'); END")
                .arg(table)
                .arg(marca));
    }
}

}  // namespace corvalt::plugins::tervaldtest
