// What the tests of the daily presence lists share: March 2024 as the month in
// context, with its work places, the persons' month rows and presence rows on
// Tuesday 5 and Wednesday 6 March (presence_lists/DERIVATION.md tells who is on
// the books and what each count must be), and the text of a drawn list page by
// page as the grid paginates it.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include "platform/print/PageLayout.h"
#include "platform/print/TabulorGrid.h"
#include "time/tests/time_support.h"

namespace corvalt::time::liststest {

// The helpers below write this year and month into each month and presence row, and SetUp puts the
// same pair in the globals. A test that moves the period must change both sides, or the lists look
// for rows in a month that has none.
inline constexpr int kYear = 2024;
inline constexpr int kMonth = 3;
inline const QString kDay = QStringLiteral("2024-03-05");
inline const QString kNextDay = QStringLiteral("2024-03-06");
// march() records nobody on this date, though persons are on the books then, so a list drawn for
// it can only be empty for want of presence rows.
inline const QString kNoRowsDay = QStringLiteral("2024-03-07");

// Rebuilds the same month for each test: the base fixture is set up first, then the globals for
// period, unit name and access limits, then march() fills the tables. Tests may add rows or raise
// limits on top of that.
class ListsTest : public timetest::TimeTest {
protected:
    void SetUp() override {
        TimeTest::SetUp();
        GCf_A_s = kYear;
        GCf_L_s = kMonth;
        GCf_DenUnit = corvalt::Value(QStringLiteral("SC Test SRL"));
        GCf_AccLimLM = 0;
        GCf_AccLimVIP = 0;
        GCf_Vacant = 0;
        march();
    }
    void TearDown() override {
        // A failed ASSERT leaves a test early, so the limits a test raised are lowered here, where
        // both ways out pass.
        GCf_AccLimLM = 0;
        GCf_AccLimVIP = 0;
        TimeTest::TearDown();
    }

    // Replaces the person of that number, so a second call does not leave two. A leaving date also
    // sets Plecat to 1, even when it lies after the day under test, as Lungu's 31 March does.
    static void person(int marca, const char* nume, const char* prenume, const char* hired, const char* left = nullptr,
                       int sters = 0) {
        exec(QStringLiteral("DELETE FROM pPerson WHERE Cod_Unit=1 AND Marca=%1").arg(marca));
        exec(QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume, DataUnit, DataPlec, Plecat, Sters) "
                            "VALUES (1, %1, '%2', '%3', '%4', %5, %6, %7)")
                 .arg(marca)
                 .arg(QLatin1String(nume), QLatin1String(prenume), QLatin1String(hired),
                      left ? QStringLiteral("'%1'").arg(QLatin1String(left)) : QStringLiteral("NULL"))
                 .arg(left ? 1 : 0)
                 .arg(sters));
    }
    // Gives the person a home work place, shifts and daily hours for the month. Unlike person() it
    // deletes nothing first, so call it once per person. Note that vip comes before oreZi in the
    // parameters but after it in the statement.
    static void monthRow(int marca, int locM, int sch, int ech, int vip = 0, double oreZi = 8, bool extension = true) {
        exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Cod_LocM, Ore_Zi, VIP) VALUES "
                            "(1, %1, %2, %3, %4, %5, %6)")
                 .arg(kYear)
                 .arg(kMonth)
                 .arg(marca)
                 .arg(locM)
                 .arg(oreZi)
                 .arg(vip));
        if (extension)
            exec(QStringLiteral("INSERT INTO pExtensii (Cod_Unit, Anul, Luna, Marca, Sch, Ech) VALUES (1, %1, %2, %3, %4, %5)")
                     .arg(kYear)
                     .arg(kMonth)
                     .arg(marca)
                     .arg(sch)
                     .arg(ech));
    }
    // Adds one recording and never replaces one: two calls for a person and day leave two rows,
    // which the split hours below depend on. The work place and shift are those of the recording
    // and may differ from the month row.
    static void presence(int marca, const QString& date, const QString& pontat, int locM, int sch, int ech = 0,
                         const QString& table = QStringLiteral("pDPontZi")) {
        exec(QStringLiteral("INSERT INTO %1 (Cod_Unit, Anul, Luna, Marca, Cod_LocM, Sch, Ech, Data, Pontat, Regie, Oper) "
                            "VALUES (1, %2, %3, %4, %5, %6, %7, '%8', '%9', 0, 'ana')")
                 .arg(table)
                 .arg(kYear)
                 .arg(kMonth)
                 .arg(marca)
                 .arg(locM)
                 .arg(sch)
                 .arg(ech)
                 .arg(date, pontat));
    }

    // The month of the derivation.
    static void march() {
        // Code 0 needs a name as well, because a person without a month row is counted at work
        // place 0, shift 0.
        for (const auto& [code, name] : {std::pair{0, "-nedefinit"}, std::pair{1, "Atelier"}, std::pair{2, "Birou"},
                                         std::pair{3, "Depozit"}})
            exec(QStringLiteral("INSERT INTO pLocMunca (Cod_Unit, Anul, Luna, Cod_LocM, Den_LocM) VALUES (1, %1, %2, %3, '%4')")
                     .arg(kYear)
                     .arg(kMonth)
                     .arg(code)
                     .arg(QLatin1String(name)));
        person(1, "Popescu", "Ion", "2020-03-01");
        person(2, "Ionescu", "Maria", "2015-09-15");
        person(3, "Vasile", "Dan", "2022-01-10");
        // Lungu gets no month row below.
        person(4, "Lungu", "Petre", "2019-06-01", "2024-03-31");
        // Hired after the 5th, yet given a month row and a recording on that day, so the books and
        // the recordings disagree on purpose.
        person(5, "Marin", "Ana", "2024-03-10");
        person(6, "Stan", "Gheorghe", "2018-01-01", "2024-03-04");
        person(7, "Dobre", "Elena", "2018-01-01", nullptr, 1);
        person(8, "Radu", "Mihai", "2010-02-01");
        // Toma leaves on the 5th itself, the last day on which he still counts.
        person(9, "Toma", "Ilie", "2017-05-01", "2024-03-05");
        person(10, "Enache", "Vlad", "2021-11-01");
        monthRow(1, 1, 1, 0);
        monthRow(2, 2, 1, 0);
        monthRow(3, 1, 2, 0, 1);
        monthRow(5, 1, 1, 0);
        monthRow(6, 1, 1, 0);
        monthRow(7, 1, 1, 0);
        monthRow(8, 1, 1, 2);
        monthRow(9, 2, 1, 0);
        monthRow(10, 2, 3, 1);
        // Half the daily hours make a presence. With 8 hours, 2 x 3 = 6 and 2 x 2 = 4 both fall
        // short alone, while the sum gives 2 x 5 = 10 and is enough.
        presence(1, kDay, QStringLiteral("3"), 1, 1);
        presence(1, kDay, QStringLiteral("2"), 1, 1);
        // Exactly on the limit: 2 x 4 = 8.
        presence(2, kDay, QStringLiteral("4"), 2, 1);
        presence(2, kDay, QStringLiteral("7.5"), 2, 1);
        presence(3, kDay, QStringLiteral("CO"), 1, 2);
        presence(3, kDay, QStringLiteral("CM"), 1, 2);
        presence(4, kDay, QStringLiteral("0"), 2, 1);
        presence(5, kDay, QStringLiteral("CM"), 2, 1);
        // Recorded at Depozit while his month row says Birou; no month row of this month names
        // Depozit, so the pair comes from the recording alone.
        presence(9, kDay, QStringLiteral("8"), 3, 1, 4);
        presence(1, kNextDay, QStringLiteral("8"), 1, 1);
        presence(2, kNextDay, QStringLiteral("CO"), 2, 1);
    }
};

// The drawn list as text: per page the title lines, the page mark and the
// rows printed on it (the caption rows first), each row's cells joined by "|".
inline QString listText(const corvalt::print::TabulorGrid& g) {
    // The text is taken from the grid's own page layout, so a change in pagination changes it.
    // Rows are read from column 1 and in full, whatever page is being written.
    const corvalt::print::PageLayout L = g.layout();
    const int cols = g.GetColCount();
    auto rowText = [&](int r) {
        QStringList cells;
        for (int c = 1; c <= cols; ++c) cells << g.GetCellValue(r, c);
        return cells.join(QLatin1Char('|'));
    };
    QString out;
    for (int p = 0; p < L.pageCount(); ++p) {
        out += QStringLiteral("== Pagina: %1/%2\n").arg(p + 1).arg(L.pageCount());
        for (int line = 6; line < 8; ++line) out += g.pageSetup().header[size_t(line)][1].text + QLatin1Char('\n');
        for (int r : L.headRows)
            if (r > 0) out += rowText(r) + QLatin1Char('\n');
        // rowPageOf turns the page number into the index of its set of rows; if two pages share a
        // set, its rows appear under both.
        for (int r : L.rowPages[size_t(L.rowPageOf(p))]) out += rowText(r) + QLatin1Char('\n');
    }
    return out;
}

}  // namespace corvalt::time::liststest
