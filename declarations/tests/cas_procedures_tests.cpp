// The two procedures of the pension declaration's take-over, called by name as the
// take-over calls them, on the engine of the run.
#include "cas_support.h"

#include "data/RoutineRegistry.h"
#include "declarations/modDecCASProcedures.h"

namespace corvalt::declarations {

namespace cas_procedures_tests {

using corvalt::Value;

using castest::exec;

// Reads the first column of the first row and returns it as text. A missing row and a NULL give
// distinct marker texts, so neither can pass for a 0. Numbers go through Currency, so the expected
// text does not depend on how the column's type is written.
QString value(const QString& sql) {
    auto rs = DBConn->Execute(sql);
    if (!rs || rs->Eof()) return QStringLiteral("<no row>");
    const Value v = rs->Fields()->Item(0)->Value();
    return v.isNull() ? QStringLiteral("NULL") : corvalt::Currency::parse(v.toText()).toString();
}

// The arguments are taken by value, so a test can change its own list and pass it again.
void call(const char* name, stravon::RoutineArgs args) {
    stravon::CallProcedure(DBConn, QLatin1String(name), args);
}

// The order is unit, year, month, archive flag. The flag stands at index 3, and the day norm,
// where a procedure takes one, is appended after it.
stravon::RoutineArgs month(int arh = 0) {
    return {Value(1), Value(2008), Value(9), Value(arh)};
}

using CasProceduresTest = decltest::DeclTest;

// Rows of one month with the same CNP become one. The row that stays is the one inserted first,
// not the one with the lowest Marca: 101 outlives 1 and 102.
TEST_F(CasProceduresTest, DuplicateCodesAreSummedIntoTheirFirstRow) {
    const struct {
        const char* table;
        int ln, marca;
        const char* cnp;
        const char* values;  // NN, DD, SS, PPBASS, NrZ_CFP, TV, TVN, CASAT, BASS, FAAMBP, AjutDeces
    } rows[] = {
        {"pXA11", 9, 101, "1800101400011", "10,0,0,0,0,1000,1000,100,50,0,0"},  // first: keeps the sums
        {"pXA11", 9, 1, "1800101400011", "5,2,0,2,1,500,500,50,0,10,300"},
        {"pXA11", 9, 102, "1800101400011", "0,0,1,0,0,100,100,10,0,0,0"},
        {"pXA11", 9, 2, "2900101400012", "20,0,0,0,0,2000,2000,200,0,0,0"},     // a code of its own
        {"pXA11", 9, 3, "NULL", "3,0,0,0,0,300,300,30,0,0,0"},                  // no code: kept
        {"pXA11", 9, 4, "NULL", "4,0,0,0,0,400,400,40,0,0,0"},
        {"pXA11", 8, 1, "1800101400011", "7,0,0,0,0,700,700,70,0,0,0"},         // another month
        {"pArhXA11", 9, 1, "1800101400011", "6,0,0,0,0,600,600,60,0,0,0"},      // the archive
    };
    // The CNP goes into the statement without quotes, so the text NULL stores a real NULL. %3
    // occurs twice and both places take the Marca, which gives each row a Nume that tells where it
    // came from.
    for (const auto& r : rows)
        exec(QStringLiteral("INSERT INTO %1 (Cod_Unit,AN,LN,Marca,Nume,CNP,NN,DD,SS,PPBASS,NrZ_CFP,TV,TVN,CASAT,BASS,"
                            "FAAMBP,AjutDeces) VALUES (1,2008,%2,%3,'Nume %3',%4,%5)")
                 .arg(QLatin1String(r.table))
                 .arg(r.ln)
                 .arg(r.marca)
                 .arg(QLatin1String(r.cnp), QLatin1String(r.values)));

    call(modDecCASProcedures::kEliminareDuplicate, month());

    const QString month9 = QStringLiteral(" FROM pXA11 WHERE Cod_Unit=1 AND AN=2008 AND LN=9");
    // Six rows were stored for the month; the three with the same CNP leave one, so 6 - 2 = 4.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*)") + month9), QStringLiteral("4"));
    const QString first = month9 + QStringLiteral(" AND Marca=101");
    // Each sum runs over the three rows 101, 1 and 102: NN 10 + 5 + 0 = 15, TV 1000 + 500 + 100 =
    // 1600, CASAT 100 + 50 + 10 = 160.
    const std::pair<const char*, const char*> sums[] = {
        {"NN", "15"},     {"DD", "2"},   {"SS", "1"},     {"PPBASS", "2"}, {"NrZ_CFP", "1"},  {"TV", "1600"},
        {"TVN", "1600"}, {"CASAT", "160"}, {"BASS", "50"}, {"FAAMBP", "10"}, {"AjutDeces", "300"}};
    for (const auto& [column, expected] : sums)
        EXPECT_EQ(value(QStringLiteral("SELECT ") + QLatin1String(column) + first), QLatin1String(expected)) << column;
    // The name is not summed or replaced: the merged row keeps that of the first.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*)") + month9 + QStringLiteral(" AND Nume='Nume 101'")),
              QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT NN") + month9 + QStringLiteral(" AND Marca=2")), QStringLiteral("20"));
    // Two NULL codes do not count as equal, so rows without a code are never merged with each
    // other.
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*)") + month9 + QStringLiteral(" AND CNP IS NULL")),
              QStringLiteral("2"));
    EXPECT_EQ(value(QStringLiteral("SELECT NN FROM pXA11 WHERE LN=8")), QStringLiteral("7"));
    EXPECT_EQ(value(QStringLiteral("SELECT NN FROM pArhXA11 WHERE LN=9")), QStringLiteral("6"));

    // Nothing left to merge: a second call changes nothing.
    call(modDecCASProcedures::kEliminareDuplicate, month());
    EXPECT_EQ(value(QStringLiteral("SELECT NN") + first), QStringLiteral("15"));

    // The archive flag merges the archive's rows and leaves the month's alone.
    exec(QStringLiteral("INSERT INTO pArhXA11 (Cod_Unit,AN,LN,Marca,Nume,CNP,NN,TV) "
                        "VALUES (1,2008,9,5,'Nume 5',1800101400011,4,400)"));
    // Row 5 joins row 1 of the archive: NN 6 + 4 = 10 and TV 600 + 400 = 1000.
    call(modDecCASProcedures::kEliminareDuplicate, month(1));
    const QString archive = QStringLiteral(" FROM pArhXA11 WHERE Cod_Unit=1 AND AN=2008 AND LN=9");
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*)") + archive), QStringLiteral("1"));
    EXPECT_EQ(value(QStringLiteral("SELECT NN") + archive + QStringLiteral(" AND Marca=1")), QStringLiteral("10"));
    EXPECT_EQ(value(QStringLiteral("SELECT TV") + archive + QStringLiteral(" AND Marca=1")), QStringLiteral("1000"));
    EXPECT_EQ(value(QStringLiteral("SELECT COUNT(*)") + month9), QStringLiteral("4"));
    EXPECT_EQ(value(QStringLiteral("SELECT NN") + first), QStringLiteral("15"));
}

// The total is NN + DD + SS plus the four benefit columns. What exceeds the norm of 21 is taken
// from NN, then DD, then SS, none going below 0, and TT receives the new total. Marca 3 has 24
// days, 3 too many: one from each column leaves 0, 0, 21.
TEST_F(CasProceduresTest, DaysAboveTheNormLoseTheExcessFromTheWorkedDays) {
    const struct {
        int marca;
        const char* days;  // NN, DD, SS, PP, PPD, PPS, NrZ_CFP
        const char* expected;  // NN, DD, SS, TT
    } cases[] = {
        {1, "20,0,0,3,0,0,0", "18,0,0,21"},     // 23: 2 from NN
        {2, "2,10,12,0,0,0,0", "0,9,12,21"},    // 24: 2 from NN, 1 from DD
        {3, "1,1,22,0,0,0,0", "0,0,21,21"},     // 24: then from SS
        {4, "5,0,0,10,5,5,3", "0,0,0,23"},      // 28: benefit days alone above the norm stay
        {5, "10,5,0,6,0,0,0", "10,5,0,99"},     // 21: at the norm, untouched
        {6, "3,0,0,0,0,0,0", "3,0,0,99"},       // under the norm, untouched
    };
    // TT starts at 99, a value no correction gives, so a 99 afterwards proves that the row was not
    // written.
    for (const auto& c : cases)
        exec(QStringLiteral("INSERT INTO pXA11 (Cod_Unit,AN,LN,Marca,NN,DD,SS,PP,PPD,PPS,NrZ_CFP,TT) "
                            "VALUES (1,2008,9,%1,%2,99)")
                 .arg(c.marca)
                 .arg(QLatin1String(c.days)));
    // The same row of the archive and of another month: not touched.
    exec(QStringLiteral("INSERT INTO pArhXA11 (Cod_Unit,AN,LN,Marca,NN,TT) VALUES (1,2008,9,1,30,99)"));
    // 30 days exceed the norm, so this row would change if the month were not part of the filter.
    exec(QStringLiteral("INSERT INTO pXA11 (Cod_Unit,AN,LN,Marca,NN,TT) VALUES (1,2008,8,1,30,99)"));

    // The norm is the fifth argument, after the archive flag.
    stravon::RoutineArgs args = month();
    args.push_back(Value(21));
    call(modDecCASProcedures::kCorrectZileLucr, args);

    for (const auto& c : cases) {
        SCOPED_TRACE(c.marca);
        const QString row = QStringLiteral(" FROM pXA11 WHERE AN=2008 AND LN=9 AND Marca=%1").arg(c.marca);
        QStringList got;
        for (const char* column : {"NN", "DD", "SS", "TT"})
            got << value(QStringLiteral("SELECT ") + QLatin1String(column) + row);
        EXPECT_EQ(got.join(QLatin1Char(',')), QLatin1String(c.expected));
        // The benefit columns must come back as stored, even for Marca 4, where they alone make
        // 23. Section 3 onwards of the days text is those four values: "10,5,5,3" there.
        QStringList benefits;
        for (const char* column : {"PP", "PPD", "PPS", "NrZ_CFP"})
            benefits << value(QStringLiteral("SELECT ") + QLatin1String(column) + row);
        EXPECT_EQ(benefits.join(QLatin1Char(',')), QString::fromLatin1(c.days).section(QLatin1Char(','), 3));
    }
    EXPECT_EQ(value(QStringLiteral("SELECT NN FROM pArhXA11 WHERE Marca=1")), QStringLiteral("30"));
    EXPECT_EQ(value(QStringLiteral("SELECT NN FROM pXA11 WHERE LN=8")), QStringLiteral("30"));

    // The archive flag corrects the archive's rows.
    args[3] = Value(1);
    // The norm is still at index 4, so the archive's 30 days drop to 21.
    call(modDecCASProcedures::kCorrectZileLucr, args);
    EXPECT_EQ(value(QStringLiteral("SELECT NN FROM pArhXA11 WHERE Marca=1")), QStringLiteral("21"));
    EXPECT_EQ(value(QStringLiteral("SELECT TT FROM pArhXA11 WHERE Marca=1")), QStringLiteral("21"));
}

// A list that is too short, here without the archive flag, raises 450. A list of full length with
// a null norm raises 13.
TEST_F(CasProceduresTest, RefusesMissingArguments) {
    const struct {
        const char* name;
        stravon::RoutineArgs args;
        int error;
    } cases[] = {
        {modDecCASProcedures::kEliminareDuplicate, {Value(1), Value(2008), Value(9)}, 450},
        {modDecCASProcedures::kCorrectZileLucr, {Value(1), Value(2008), Value(9), Value(0), Value::null()}, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(castest::ErrorNumber([&] { call(c.name, c.args); }), c.error);
    }
}

}  // namespace cas_procedures_tests

}  // namespace corvalt::declarations
