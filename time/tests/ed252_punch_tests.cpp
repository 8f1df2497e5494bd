// The punch views and lists of the external timesheet over a small fixture of card
// movements and day cells (May 2024, weekends free): the pairs of the entry/exit
// viewer and their order, December's bound, and the list of wrong or missing
// punches with its golden rows, limited to the user's work places.
#include <gtest/gtest.h>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "shell/Globals.h"
#include "time/edition252/frmC_InOut.h"
#include "time/edition252/frmC_PonDetXR.h"
#include "time/edition252/frmC_StruCodPonBrevik.h"
#include "time/tests/time_support.h"

namespace corvalt::time {

using corvalt::Value;
using namespace corvalt::fixture;

namespace {

// "yyyy-mm-dd hh:mm" of a moment column, whichever form the engine gives it in.
QString moment(const Value& v) {
    if (v.isNull() || v.isEmpty()) return QStringLiteral("-");
    if (v.isDate()) return v.toDate().toIsoDateTime().left(16).replace(QLatin1Char('T'), QLatin1Char(' '));
    return v.toText().left(16);
}

class PunchTest : public timetest::TimeTest {
protected:
    void SetUp() override {
        TimeTest::SetUp();
        GCf_ModCReal = Value(int32_t(252));
        time252::frmC_StruCodPonBrevik codes;
        ASSERT_TRUE(codes.Init());  // the default external codes, "--" "Zi libera" among them
        workingCalendar();
        for (auto [marca, nume, prenume] : {std::tuple{kMarcaPopescu, "Popescu", "Ion"},
                                            std::tuple{kMarcaIonescu, "Ionescu", "Dan"},
                                            std::tuple{kMarcaVip, "Albu", "Ana"}})
            exec(QStringLiteral("UPDATE pPerson SET Nume='%1', Prenume='%2' WHERE Marca=%3")
                     .arg(QLatin1String(nume), QLatin1String(prenume))
                     .arg(marca));
        exec(QStringLiteral("UPDATE pLocMunca SET CentruCost1='CC' || CAST(Cod_LocM AS VARCHAR(2)) WHERE Anul=2024 AND Luna=5"));
        // Friday the 10th: Popescu and Albu have an empty cell, Ionescu too; Saturday
        // the 11th is marked "--" for Popescu.
        dailyRow(kMarcaPopescu, {{10, ""}, {11, "--"}});
        dailyRow(kMarcaIonescu, {{10, ""}});
        dailyRow(kMarcaVip, {{10, ""}});
        move(kMarcaPopescu, "C1", 1, "2024-05-10", "08:00:00", 255);
        move(kMarcaPopescu, "C1", 0, "2024-05-10", "12:00:00", 255);
        move(kMarcaPopescu, "C1", 1, "2024-05-10", "13:00:00", 255);
        move(kMarcaPopescu, "C1", 0, "2024-05-10", "17:30:00", 255);
        move(kMarcaPopescu, "C1", 0, "2024-05-10", "07:10:00", 2);  // an exit without an entry
        move(kMarcaPopescu, "C1", 1, "2024-05-10", "18:00:00", 0);  // an entry still waiting
        move(kMarcaPopescu, "C1", 1, "2024-05-11", "09:00:00", 255);
        move(kMarcaPopescu, "C1", 0, "2024-05-11", "11:00:00", 255);
        move(kMarcaIonescu, "C2", 1, "2024-05-10", "07:00:00", 255);
        move(kMarcaIonescu, "C2", 0, "2024-05-10", "15:00:00", 255);
    }
    static void move(int marca, const char* card, int io, const char* date, const char* time, int state) {
        exec(QStringLiteral("INSERT INTO pPontEl (Cod_Unit,Anul,Luna,Marca,Poarta,CardAcces,CardActual,Miscare,Data,Ora,"
                            "Stare) VALUES (1,2024,5,%1,'001','%2','%2',%3,'%4','%5',%6)")
                 .arg(marca)
                 .arg(QLatin1String(card))
                 .arg(io)
                 .arg(QLatin1String(date), QLatin1String(time))
                 .arg(state));
    }
    // The list's statement as the viewer sends it for the 10th.
    static QString forTheTenth(QString sql) {
        sql.replace(QStringLiteral("@CodNod"), QStringLiteral("1"));
        sql.replace(QStringLiteral("@DataStart"), QStringLiteral("'2024-05-10'"));
        sql.replace(QStringLiteral("@DataEnd"), QStringLiteral("'2024-05-10'"));
        sql.replace(QStringLiteral("p@Ziua"), QStringLiteral("p10"));
        return sql;
    }
    static QStringList rows(const QString& sql, std::initializer_list<const char*> columns) {
        QStringList out;
        auto rs = DBConn->Execute(sql);
        for (; !rs->Eof(); rs->MoveNext()) {
            QStringList row;
            for (const char* c : columns) row << rs->Fields()->Item(QLatin1String(c))->Value().toText();
            out << row.join(QLatin1Char('|'));
        }
        return out;
    }
};

TEST_F(PunchTest, InOutPairsTheCountedMovementsAndSortsLoneEndsByTheirMoment) {
    QStringList got;
    auto rs = DBConn->Execute(time252::frmC_InOut::InOutSql(kYear, kMonth, kMarcaPopescu));
    for (; !rs->Eof(); rs->MoveNext())
        got << rs->Fields()->Item(QStringLiteral("Ast"))->Value().toText() + QLatin1Char(' ') +
                   moment(rs->Fields()->Item(QStringLiteral("Intrare"))->Value()) + QStringLiteral(" > ") +
                   moment(rs->Fields()->Item(QStringLiteral("Iesire"))->Value());
    // Each counted entry with the next counted exit of its card; the lone exit (state 2)
    // sorts by its exit, the waiting entry (state 0) by its entry.
    EXPECT_EQ(got, (QStringList{QStringLiteral("* - > 2024-05-10 07:10"),
                                QStringLiteral(" 2024-05-10 08:00 > 2024-05-10 12:00"),
                                QStringLiteral(" 2024-05-10 13:00 > 2024-05-10 17:30"),
                                QStringLiteral("* 2024-05-10 18:00 > -"),
                                QStringLiteral(" 2024-05-11 09:00 > 2024-05-11 11:00")}));
    EXPECT_TRUE(time252::frmC_InOut::InOutSql(2024, 12, 1).contains(QStringLiteral("Iesire<='2025-01-01 00:00'")));
}

TEST_F(PunchTest, ErrorListGoldenRowsOfTheUsersWorkPlaces) {
    // Hand derivation for the 10th (a working day), user "operator" (work place 1):
    // - Popescu (place 1, cell empty): his two counted pairs, 08:00-12:00 and 13:00-17:30;
    //   the lone movements are no pairs.
    // - Albu (place 1, cell empty, no punches): one row 0:0 - 0:0.
    // - Ionescu (place 2) is not among the user's work places.
    // - The 11th (Popescu's "--" on a free day) is not the chosen day.
    // Order: CentruCost, Nume, the entry.
    const QStringList golden{QStringLiteral("CC1|3|Albu Ana|0:0|0:0"), QStringLiteral("CC1|1|Popescu Ion|08:00|12:00"),
                             QStringLiteral("CC1|1|Popescu Ion|13:00|17:30")};
    EXPECT_EQ(rows(forTheTenth(time252::frmC_PonDetXR::ErrorListSql()), {"CentruCost", "Marca", "Nume", "Intrare", "Iesire"}),
              golden);
    // The user whose account holds an apostrophe sees work place 2 only.
    CurrentUser.Account = kQuotedUser;
    EXPECT_EQ(rows(forTheTenth(time252::frmC_PonDetXR::ErrorListSql()), {"CentruCost", "Marca", "Nume", "Intrare", "Iesire"}),
              QStringList{QStringLiteral("CC2|2|Ionescu Dan|07:00|15:00")});
    CurrentUser.Account = kUser;
}

TEST_F(PunchTest, ErrorListShowsPunchesOnAFreeDayMarkedFree) {
    QString sql = time252::frmC_PonDetXR::ErrorListSql();
    sql.replace(QStringLiteral("@CodNod"), QStringLiteral("1"));
    sql.replace(QStringLiteral("@DataStart"), QStringLiteral("'2024-05-11'"));
    sql.replace(QStringLiteral("p@Ziua"), QStringLiteral("p11"));
    // Saturday the 11th: Popescu's "--" with a counted pair; the free day gives no 0:0 rows.
    EXPECT_EQ(rows(sql, {"Marca", "Intrare", "Iesire", "Obs"}), QStringList{QStringLiteral("1|09:00|11:00|Zi libera")});
}

TEST_F(PunchTest, MissingAndMonthlyListsOfTheUsersWorkPlaces) {
    exec(QStringLiteral("DELETE FROM pPontZi WHERE Marca=%1").arg(kMarcaVip));
    QString sql = time252::frmC_PonDetXR::MissingListSql();
    sql.replace(QStringLiteral("@CodNod"), QStringLiteral("1"));
    sql.replace(QStringLiteral("@DataStart"), QStringLiteral("'2024-05-10'"));
    sql.replace(QStringLiteral("@DataEnd"), QStringLiteral("'2024-05-13'"));
    // Friday the 10th and Monday the 13th are the working days of the period; Popescu's
    // cells are empty on both, Albu has no row at all; Ionescu is of work place 2.
    QStringList got = rows(sql + QStringLiteral(" ORDER BY Marca, Ziua"), {"Marca", "Nume", "CentruCost1", "Ziua"});
    EXPECT_EQ(got, (QStringList{QStringLiteral("1|Popescu Ion|CC1|2024-05-10"), QStringLiteral("1|Popescu Ion|CC1|2024-05-13"),
                                QStringLiteral("3|Albu Ana|CC1|2024-05-10"), QStringLiteral("3|Albu Ana|CC1|2024-05-13")}));

    sql = time252::frmC_PonDetXR::MonthlyListSql();
    sql.replace(QStringLiteral("@CodNod"), QStringLiteral("1"));
    sql.replace(QStringLiteral("@DataStart"), QStringLiteral("'2024-05-10'"));
    // One row per employee with a row in May, of the user's work places: Popescu, whose
    // order in the unit's list (Ionescu, Popescu) is 2.
    EXPECT_EQ(rows(sql, {"Marca", "Nume", "CentruCost", "Zi10", "Zi11", "Ord"}),
              QStringList{QStringLiteral("1|Popescu Ion|CC1||--|2")});
}

}  // namespace

}  // namespace corvalt::time
