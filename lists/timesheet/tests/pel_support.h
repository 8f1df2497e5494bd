// The electronic timekeeping of unit 1 as the access-card lists' tests see it,
// written over the shared test database (lists/tests/golden/PEL.md derives every
// expected list from these rows).
//
// May 2024 (working month): work places 61 "Atelier PE", 62 "Birou PE", function
// 61 "OPERATOR"; the employees and their card rows (pPontElCent):
//   12 "Albu Ana"     LM 61  card "C0012"         followed
//   15 "Barbu Dan"    LM 62  card "C0015"         not followed
//   21 "Costea Ion"   LM 61  card ""              not followed
//   22 "Dinu Radu"    LM 62  card of 14 blanks    followed
//   23 "Enescu Vlad"  LM 61  no card row
//   31 "Popa Mihai"   LM 61  card "C0031"         followed
//   32 "Popa Mihai"   LM 62  card "C0032"         not followed
// The movements (pPontEl) by state: paired (255) of 12, 15, 31 and 32, among them
// an exit before any entry and a pair across midnight, the two Popa interleaved in
// time; unpaired (2) of 12 and 15; not processed (0) of 12 on 31 May, 1 and 2 June;
// not allocated: unknown cards X9999 (20 May), X9998 (1 June), X9997 (2 June) and
// employee 23's card C0023, which no card row holds.
// April 2024 (archived): only employee 12 with card C0012; movements of 12 (its
// card), of 15 (missing from April) and of 12 with card C0031 (no April card row).
// February 2024 (a leap month, in the working tables): 12 and 15 with their card
// rows and a few day values.
#pragma once

#include <QString>
#include <QStringList>

#include "data/DBConnection.h"
#include "shell/Globals.h"

namespace corvalt::lists::peltest {

inline const QString kBlankCard = QStringLiteral("              ");  // 14 blanks: no card

inline void PopulateCards() {
    auto exec = [](const QString& sql) { DBConn->Execute(sql); };
    for (const char* t : {"pPontEl", "pArhPontEl", "pPontElCent", "pArhPontElCent"})
        exec(QStringLiteral("DELETE FROM %1 WHERE Cod_Unit=1").arg(QLatin1String(t)));
    struct Month {
        const char* p;
        int luna;
    };
    for (const Month& m : {Month{"p", 5}, Month{"pArh", 4}, Month{"p", 2}}) {
        const QString where = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=%1").arg(m.luna);
        exec(QStringLiteral("DELETE FROM %1Corvalt").arg(QLatin1String(m.p)) + where);
        exec(QStringLiteral("DELETE FROM %1LocMunca").arg(QLatin1String(m.p)) + where + QStringLiteral(" AND Cod_LocM IN (61, 62)"));
        exec(QStringLiteral("DELETE FROM %1Functii").arg(QLatin1String(m.p)) + where + QStringLiteral(" AND Cod_Func=61"));
        for (const auto& [code, name] : {std::pair{61, "Atelier PE"}, std::pair{62, "Birou PE"}})
            exec(QStringLiteral("INSERT INTO %1LocMunca (Cod_Unit, Anul, Luna, Cod_LocM, Den_LocM) VALUES (1, 2024, %2, %3, '%4')")
                     .arg(QLatin1String(m.p))
                     .arg(m.luna)
                     .arg(code)
                     .arg(QLatin1String(name)));
        exec(QStringLiteral("INSERT INTO %1Functii (Cod_Unit, Anul, Luna, Cod_Func, Den_Func) VALUES (1, 2024, %2, 61, 'OPERATOR')")
                 .arg(QLatin1String(m.p))
                 .arg(m.luna));
    }
    auto employee = [&](const char* p, int luna, int marca, const char* name, int locm) {
        exec(QStringLiteral("INSERT INTO %1Corvalt (Cod_Unit, Anul, Luna, Marca, Nume_Pren, Cod_LocM, Cod_Func) VALUES "
                            "(1, 2024, %2, %3, '%4', %5, 61)")
                 .arg(QLatin1String(p))
                 .arg(luna)
                 .arg(marca)
                 .arg(QLatin1String(name))
                 .arg(locm));
    };
    auto cardRow = [&](const char* p, int luna, int marca, const QString& card, int tracked,
                       const QString& days = QString()) {
        exec(QStringLiteral("INSERT INTO %1PontElCent (Cod_Unit, Anul, Luna, Marca, CardAcces, Tracked%2) VALUES "
                            "(1, 2024, %3, %4, '%5', %6%7)")
                 .arg(QLatin1String(p), days.isEmpty() ? QString() : QStringLiteral(", ") + days.section(QLatin1Char('='), 0, 0))
                 .arg(luna)
                 .arg(marca)
                 .arg(card)
                 .arg(tracked)
                 .arg(days.isEmpty() ? QString() : QStringLiteral(", ") + days.section(QLatin1Char('='), 1)));
    };
    auto movement = [&](const char* p, int luna, int marca, const char* card, const char* gate, int move,
                        const char* date, const char* time, int state) {
        exec(QStringLiteral("INSERT INTO %1PontEl (Cod_Unit, Anul, Luna, Marca, Poarta, CardAcces, CardActual, Miscare, "
                            "Data, Ora, Stare) VALUES (1, 2024, %2, %3, '%4', '%5', '%5', %6, '%7', '%8', %9)")
                 .arg(QLatin1String(p))
                 .arg(luna)
                 .arg(marca)
                 .arg(QLatin1String(gate), QLatin1String(card))
                 .arg(move)
                 .arg(QLatin1String(date), QLatin1String(time))
                 .arg(state));
    };

    // May 2024.
    employee("p", 5, 12, "Albu Ana", 61);
    employee("p", 5, 15, "Barbu Dan", 62);
    employee("p", 5, 21, "Costea Ion", 61);
    employee("p", 5, 22, "Dinu Radu", 62);
    employee("p", 5, 23, "Enescu Vlad", 61);
    employee("p", 5, 31, "Popa Mihai", 61);
    employee("p", 5, 32, "Popa Mihai", 62);
    cardRow("p", 5, 12, QStringLiteral("C0012"), 1);
    cardRow("p", 5, 15, QStringLiteral("C0015"), 0);
    cardRow("p", 5, 21, QString(), 0);
    cardRow("p", 5, 22, kBlankCard, 1);
    cardRow("p", 5, 31, QStringLiteral("C0031"), 1);
    cardRow("p", 5, 32, QStringLiteral("C0032"), 0);
    // Paired.
    movement("p", 5, 12, "C0012", "001", 0, "2024-05-03", "05:15", 255);
    movement("p", 5, 12, "C0012", "001", 1, "2024-05-06", "22:00", 255);
    movement("p", 5, 12, "C0012", "002", 0, "2024-05-07", "06:00", 255);
    movement("p", 5, 12, "C0012", "001", 1, "2024-05-08", "08:00", 255);
    movement("p", 5, 12, "C0012", "002", 0, "2024-05-08", "16:30", 255);
    movement("p", 5, 15, "C0015", "001", 1, "2024-05-09", "09:00", 255);
    movement("p", 5, 15, "C0015", "002", 0, "2024-05-09", "17:00", 255);
    movement("p", 5, 31, "C0031", "001", 1, "2024-05-10", "08:00", 255);
    movement("p", 5, 32, "C0032", "001", 1, "2024-05-10", "09:00", 255);
    movement("p", 5, 31, "C0031", "002", 0, "2024-05-10", "12:00", 255);
    movement("p", 5, 32, "C0032", "002", 0, "2024-05-10", "13:00", 255);
    // Unpaired.
    movement("p", 5, 12, "C0012", "003", 1, "2024-05-14", "07:00", 2);
    movement("p", 5, 15, "C0015", "003", 0, "2024-05-15", "18:00", 2);
    // Not processed.
    movement("p", 5, 12, "C0012", "001", 1, "2024-05-31", "22:00", 0);
    movement("p", 5, 12, "C0012", "002", 0, "2024-06-01", "06:00", 0);
    movement("p", 5, 12, "C0012", "001", 1, "2024-06-02", "06:00", 0);
    // Not allocated.
    movement("p", 5, 0, "X9999", "004", 1, "2024-05-20", "10:00", 0);
    movement("p", 5, 0, "X9998", "004", 0, "2024-06-01", "07:00", 0);
    movement("p", 5, 0, "X9997", "004", 1, "2024-06-02", "07:00", 0);
    movement("p", 5, 23, "C0023", "004", 1, "2024-05-21", "08:00", 0);

    // April 2024, archived.
    employee("pArh", 4, 12, "Albu Ana", 61);
    cardRow("pArh", 4, 12, QStringLiteral("C0012"), 1, QStringLiteral("o1,z1,TotOrig,Total=' 7:30','7 ',' 7:30',7"));
    movement("pArh", 4, 12, "C0012", "001", 1, "2024-04-02", "08:00", 0);
    movement("pArh", 4, 15, "C0012", "001", 1, "2024-04-03", "09:00", 0);
    movement("pArh", 4, 12, "C0031", "001", 1, "2024-04-04", "10:00", 0);

    // February 2024.
    employee("p", 2, 12, "Albu Ana", 61);
    employee("p", 2, 15, "Barbu Dan", 62);
    cardRow("p", 2, 12, QStringLiteral("C0012"), 1,
            QStringLiteral("o1,o2,z1,z2,TotOrig,Total=' 8:00','08:30',' 8 ','8',' 16:30',16"));
    cardRow("p", 2, 15, QStringLiteral("C0015"), 0, QStringLiteral("o29,z29,TotOrig,Total='10:00',' CO','10:00',0"));
}

}  // namespace corvalt::lists::peltest
