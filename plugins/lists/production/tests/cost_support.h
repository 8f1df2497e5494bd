// What the cost-centre distribution tests share: the production month with cost
// centres, night work and unemployment bases (golden/DERIVATION.md), the account
// rules of the golden run, and the rows of the client's two tables.
#pragma once

#include "plugins/lists/production/tests/production_support.h"

namespace corvalt::plugins::productiontest {

// The same instant as the clock fixed in cost_window_tests.cpp, 2024-06-05 14:30:07, so the two
// must change together.
inline const char* const kStamp = "20240605143007";

// The window test finds the list entry by an exact match on this text, so a changed letter or
// space leaves it nothing to click.
inline QString Distributie() {
    return QStringLiteral("distributie pe centre de cost");
}

// One account rule of May 2024.
struct Account {
    int id;
    const char* cont;
    const char* den;
    const char* contNou;  // null: NULL
    // Goes to ModCalc. In the fixture 0 comes with a rule code in reg, 1 and 2 with a SELECT text,
    // and 7 is the unknown mode.
    int mode;
    const char* reg;
    // Null is stored as NULL and "" as an empty string, so the two give different rows.
    const char* cond;
};

// Makes an SQL literal from UTF-8 text. Inner quotes are doubled, or they would end the literal
// early: AND Ex.CentCost='C1' becomes 'AND Ex.CentCost=''C1'''.
inline QString lit(const char* t) {
    if (!t) return QStringLiteral("NULL");
    QString s = QString::fromUtf8(t);
    return QLatin1Char('\'') + s.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

inline void CostCentres(stravon::DBConnection& conn, const std::vector<std::pair<const char*, const char*>>& list,
                        const QString& table, int month) {
        // Empties the whole table, not just the given month, so afterwards it holds the rows of
        // list alone.
        exec(conn, QStringLiteral("DELETE FROM ") + table);
        for (const auto& [code, sap] : list)
            exec(conn, QStringLiteral("INSERT INTO %1 (Cod_Unit, Anul, Luna, CentCost, ModCalc, CentCostSAP) VALUES "
                                       "(1, 2024, %2, %3, 0, %4)")
                            .arg(table)
                            .arg(month)
                            .arg(lit(code), lit(sap)));
    }
// The rows always belong to unit 1 and year 2024. reg and cond are filled in by the last arg call,
// so a per cent sign followed by a digit in them stays as written; in cont, den or contNou a later
// arg call could take it for a placeholder.
inline void Accounts(stravon::DBConnection& conn, const std::vector<Account>& list, const QString& table, int month) {
        exec(conn, QStringLiteral("DELETE FROM ") + table);
        for (const Account& a : list)
            exec(conn, QStringLiteral("INSERT INTO %1 (Cod_Unit, Anul, Luna, IDCont, Cont, Den_Cont, ContNou, Den_ContNou, "
                                       "GLdebit, GLcredit, apare, ModCalc, RegCalc1, Conditia1) VALUES (1, 2024, %2, %3, "
                                       "%4, %5, %6, NULL, '6410', '4210', 1, %7, %8, %9)")
                            .arg(table)
                            .arg(month)
                            .arg(a.id)
                            .arg(lit(a.cont), lit(a.den), lit(a.contNou))
                            .arg(a.mode)
                            .arg(lit(a.reg), lit(a.cond)));
    }

// The output, night work and bases of May 2024 the distribution reads; cost centres
// C2 (outside code S2) and C1 (none).
inline void DistributionMonth(stravon::DBConnection& conn) {
        // The updates below only change existing rows, so the employees' May rows must be there
        // first; the window test calls ProductionMonth before this.
        const QString may = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5");
        // Output with cost centres and accounts: time work of Popescu (C1) and Ionescu
        // (C2) on account 641, piece work of both without an account, night minutes.
        exec(conn, QStringLiteral("DELETE FROM pRealizat") + may);
        // The two rows without a model are the kind RkCoCCInd sums: 100 for C1 and 50.25 for C2.
        // All four together make 490.25.
        exec(conn, QStringLiteral(
                        "INSERT INTO pRealizat (Cod_Unit, Anul, Luna, Marca, Model, Nr_Faza, Cod_Tarif, Data, LeiRz_Faza, "
                        "CentCost, Cont, Min_Noap) VALUES "
                        "(1, 2024, 5, 1, NULL, NULL, 'T1', '2024-05-07', 100, 'C1', '641', 0), "
                        "(1, 2024, 5, 2, NULL, NULL, 'T1', '2024-05-10', 50.25, 'C2', '641', 0), "
                        "(1, 2024, 5, 1, 'M1', 1, NULL, '2024-05-02', 300, 'C1', NULL, 60), "
                        "(1, 2024, 5, 2, 'M2', 1, NULL, '2024-05-06', 40, 'C2', NULL, 30)"));
        exec(conn, QStringLiteral("UPDATE pExtensii SET CentCost='C1', LeiNoapte=90") + may + QStringLiteral(" AND Marca=1"));
        exec(conn, QStringLiteral("UPDATE pExtensii SET CentCost='C2', LeiNoapte=10") + may + QStringLiteral(" AND Marca=2"));
        exec(conn, QStringLiteral("UPDATE pExtensii SET CentCost='C1', LeiNoapte=0") + may + QStringLiteral(" AND Marca=12"));
        // Clears every employee's base and exemption first, so that the unit's base is exactly
        // 1000 + 500 = 1500 whatever the month held before.
        exec(conn, QStringLiteral("UPDATE pCorvalt SET Baza_CiSom=0, ScutSOMu=0") + may);
        exec(conn, QStringLiteral("UPDATE pCorvalt SET Baza_CiSom=1000") + may + QStringLiteral(" AND Marca=1"));
        exec(conn, QStringLiteral("UPDATE pCorvalt SET Baza_CiSom=500") + may + QStringLiteral(" AND Marca=2"));
        // For ReDisSOMuCC this gives 1500 x 0.5 / 100 = 7.5, rounded to 8, and shares of 5.33 for
        // C1 and 2.67 for C2.
        SetMonthRow(conn, QStringLiteral("pCfgLuna"), 2024, 5, QStringLiteral("InRON=1, Cu_Som=0.5, pFGarS=0.25"));
    CostCentres(conn, {{"C2", "S2"}, {"C1", nullptr}}, QStringLiteral("pTervaldCCost"), 5);
}

// Accounts 5 and 6 carry the unknown rule code and the unknown mode; the window test expects
// exactly their two warnings, so another faulty account would break its count. The placeholders of
// accounts 2 and 3 differ in letter case on purpose of coverage: {anul} and {Anul}, {LUNA} and
// {Luna}. The name of account 2 is split after \x9f because the letters e and f are hex digits and
// would otherwise be read as part of the escape.
inline std::vector<Account> FixtureAccounts() {
    return {
        {1, "641", "Salarii directe", nullptr, 0, "RkCoCCInd", nullptr},
        {2, "642", "Salarii \xc5\x9f" "ef", "6420", 1,
         "SELECT SUM(LeiRz_Faza) AS Rezultat FROM p{Arh}Realizat Ex WHERE Ex.Cod_Unit={Cod_Unit}",
         "AND Ex.Anul={anul} AND Ex.Luna={LUNA}"},
        {3, "643", "Noapte, sporuri", nullptr, 2,
         "SELECT SUM(Ex.LeiNoapte) AS Rezultat FROM p{Arh}Extensii Ex WHERE Ex.Cod_Unit={Cod_Unit}",
         "AND Ex.Anul={Anul} AND Ex.Luna={Luna}"},
        {4, "644", "Spor noapte", nullptr, 0, "RkCoCCSpN", nullptr},
        {5, "645", "Regula necunoscuta", nullptr, 0, "RkNecunoscut", nullptr},
        {6, "646", "Mod necunoscut", nullptr, 7, "RkCoCCInd", nullptr},
        {7, "647", "Somaj C1", nullptr, 0, "ReDisSOMu", "AND Ex.CentCost='C1'"},
        {8, "648", "Somaj pe CC", nullptr, 0, "ReDisSOMuCC", ""},
    };
}

}  // namespace corvalt::plugins::productiontest
