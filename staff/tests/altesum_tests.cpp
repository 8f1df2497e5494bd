// The other-sums and advances statements: golden texts in the working and the
// archived month, optional groups on and off, run on the shared database and read
// back; the failure of an entry that is not a number.
#include <map>

#include "schema/OtherSums.h"
#include "staff/ModSQLs.h"
#include "staff/tests/StaffTestWindows.h"

namespace corvalt::staff {

using namespace staff_test;

namespace {

// A golden statement of the window's save, its "{elements}" the elements of the
// window's table (schema/OtherSums.h) that `table` holds, ",<column>=<amount>" each in
// the order of their rows: the amount typed in its box as `typed` gives it, else 0.
QString withElements(const char* file, schema::MonthTable table, const std::map<QString, QString>& typed = {}) {
    // Follows the table's row order, so a reordering there moves the expected text with it; the
    // golden files name no element column themselves.
    QString elements;
    for (const schema::OtherSum& e : schema::kOtherSums) {
        if (e.table != table) continue;
        // The key must be spelled exactly as the column is: a key that matches no row is passed
        // over, and the element is then expected as 0.
        const auto t = typed.find(QLatin1String(e.column));
        elements += QLatin1Char(',') + QLatin1String(e.column) + QLatin1Char('=') +
                    (t == typed.end() ? QStringLiteral("0") : t->second);
    }
    // Each element brings its own leading comma, so "{elements}" stands directly after the
    // assignment before it: AlteDrept typed as 150.5 gives ",AlteDrept=150.5", an untyped one
    // ",<column>=0".
    return golden(file).replace(QStringLiteral("{elements}"), elements);
}

// The builders read global settings besides the window's boxes. The fixture empties those that
// switch the optional groups, so a test that wants a group sets it to 1 itself before building.
class AlteSumTest : public BuilderTest {
protected:
    void SetUp() override {
        BuilderTest::SetUp();
        GCf_CuAlteDed = corvalt::Value();
        GCf_CuDifBCCiSom = GCf_CuDifBCCiAsS = GCf_CuDifBCCiCAS = GCf_CuDifBCImpozit = corvalt::Value();
        // An edition of 0 is neither of the two that the advances test sets.
        GCf_ModCReal = corvalt::Value(int16_t(0));
    }
    void TearDown() override {
        // The setting is global and outlives the test, so it is emptied again here.
        GCf_ModCReal = corvalt::Value();
        BuilderTest::TearDown();
    }
};

// Only AlteDrept is an amount of the element list here; the differences and the meal tickets must
// stand in the golden file's fixed text. The -20 is checked by that text alone, the other two
// amounts also by reading the row back.
TEST_F(AlteSumTest, OtherSumsOfTheMonthRowMatchTheGoldenTextAndAreStored) {
    auto w = AlteSumWindow();
    // Typed with blanks around it, as is the 300 below: the statement must still find employee 2
    // and store a plain 300.
    w->text(QStringLiteral("DBtx_Marca"), QStringLiteral(" 2 "));
    w->text(QStringLiteral("DBtx_AlteDrept"), QStringLiteral("150.5"));
    w->text(QStringLiteral("DBtx_Diferente"), QStringLiteral("-20"));
    w->text(QStringLiteral("DBtx_TichMasa"), QStringLiteral(" 300 "));
    const QString sql = ModSQLs::UpdAlteSumCorvalt();
    EXPECT_EQ(sql, withElements("UpdAlteSumCorvalt.sql", schema::MonthTable::Corvalt, {{"AlteDrept", "150.5"}}));
    ASSERT_TRUE(run(sql));
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("SELECT AlteDrept FROM pCorvalt WHERE Marca=2 AND Luna=5")).toDouble(), 150.5);
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("SELECT ValTichMasa FROM pCorvalt WHERE Marca=2 AND Luna=5")).toDouble(), 300);
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(AlteSumTest, ExtensionRowOfAnArchivedMonthWithItsOptionalGroups) {
    // From here the builder must address pArhExtensii, and the rows read back are those of month 4
    // instead of the working month 5.
    enterArchive();
    GCf_CuAlteDed = corvalt::Value(int16_t(1));
    GCf_CuDifBCCiSom = corvalt::Value(int16_t(1));
    auto w = AlteSumWindow();
    w->text(QStringLiteral("DBtx_Marca"), QStringLiteral("2"));
    // Two boxes share a name and differ by index. The one at index 1 belongs to the column Adaos,
    // so the 250 read back below would be 10 if the indexes were mixed up.
    w->text(QStringLiteral("DBtx_Adaos(0)"), QStringLiteral("10"));
    w->text(QStringLiteral("DBtx_Adaos(1)"), QStringLiteral("250"));
    w->text(QStringLiteral("DBtx_AlteDedEfCum"), QStringLiteral("12.25"));
    w->text(QStringLiteral("DBtx_DifBCCiSom"), QStringLiteral("7"));
    const QString sql = ModSQLs::UpdAlteSumExtensii();
    // No typed amounts are passed: every element of the extension table is expected as 0, and the
    // amounts typed above stand in the golden file.
    EXPECT_EQ(sql, withElements("UpdAlteSumExtensii_archive.sql", schema::MonthTable::Extensii));
    ASSERT_TRUE(run(sql));
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("SELECT Adaos FROM pArhExtensii WHERE Marca=2 AND Luna=4")).toDouble(), 250);
    EXPECT_DOUBLE_EQ(
        scalar(QStringLiteral("SELECT AlteDedEfCum FROM pArhExtensii WHERE Marca=2 AND Luna=4")).toDouble(),
        12.25);
    leaveArchive();
}

// The cumulated other deductions are written from January 2008 only.
TEST_F(AlteSumTest, CumulatedDeductionsFromJanuary2008) {
    // The group has to be on, or the column would be missing in both months and the date would
    // decide nothing.
    GCf_CuAlteDed = corvalt::Value(int16_t(1));
    auto w = AlteSumWindow();
    w->text(QStringLiteral("DBtx_Marca"), QStringLiteral("2"));
    // Neighbouring months on either side of the limit; the month number falls from 12 to 1 as the
    // year rises, so a comparison of the month alone gives the wrong answer.
    for (const auto& [year, month, written] : {std::tuple{2007, 12, false}, {2008, 1, true}}) {
        GCf_A_s = int16_t(year);
        GCf_L_s = int16_t(month);
        // The comma and the equals sign tie the search to the whole column name.
        EXPECT_EQ(ModSQLs::UpdAlteSumExtensii().contains(QStringLiteral(",AlteDedEfCum=")), written) << year;
    }
}

// The same entries are built for two editions: 252 stores the 50 typed in B_Sarb, 21 leaves that
// column out of its statement.
TEST_F(AlteSumTest, AdvancesWriteTheBonusColumnsOfTheClientEditionOnly) {
    auto w = AvansWindow();
    w->text(QStringLiteral("DBtx_Marca"), QStringLiteral("2"));
    w->text(QStringLiteral("DBtx_AvaPlan"), QStringLiteral("500"));
    w->check(QStringLiteral("ck_AvansPC"), true);
    w->text(QStringLiteral("DBtx_Avans"), QStringLiteral("400"));
    w->text(QStringLiteral("DBtx_PremBr(1)"), QStringLiteral("1000"));
    w->check(QStringLiteral("ck_PremAvaPC(1)"), true);
    w->text(QStringLiteral("DBtx_PremAv(1)"), QStringLiteral("300"));
    w->text(QStringLiteral("DBtx_B_Sarb"), QStringLiteral("50"));
    for (const auto& [edition, file] :
         {std::pair{252, "UpdAvansExtensii_252.sql"}, {21, "UpdAvansExtensii_other.sql"}}) {
        GCf_ModCReal = corvalt::Value(int16_t(edition));
        const QString sql = ModSQLs::UpdAvansExtensii();
        EXPECT_EQ(sql, golden(file)) << edition;
        // Set before each run to a figure nobody typed. Without it the second pass would find the
        // 50 stored by the first and could not show that edition 21 leaves the column alone.
        exec(QStringLiteral("UPDATE pExtensii SET B_Sarb=9 WHERE Marca=2 AND Luna=5"));
        ASSERT_TRUE(run(sql));
        EXPECT_EQ(scalar(QStringLiteral("SELECT B_Sarb FROM pExtensii WHERE Marca=2 AND Luna=5")).toDouble(),
                  edition == 252 ? 50 : 9);
        // The tick at index 1 is stored in the column numbered 2, in both editions.
        EXPECT_EQ(
            scalar(QStringLiteral("SELECT PremAva2PC FROM pExtensii WHERE Marca=2 AND Luna=5")).toInt32(), 1);
    }
}

// An entry that is no number fails the builder with its box naming the employee and
// the box of the entry, and gives the empty text.
TEST_F(AlteSumTest, EntriesThatAreNoNumberFailTheBuilder) {
    // One failing entry: the window to open, the box and the text typed in it, the builder to
    // call, and how its message and its log line begin.
    struct Case {
        const char* window;
        const char* control;
        const char* typed;
        QString (*build)();
        const char* boxLine;
        const char* logLine;
    };
    // An empty text, letters and blanks alone all count as no number. The log lines show the
    // statement's start, where boxes left untouched give 0.
    const Case cases[] = {
        {"frmC_AlteSum", "DBtx_AjutDeces", "", ModSQLs::UpdAlteSumCorvalt,
         "Eroare la generarea sirului de update AlteSumCorvalt Marca:2 - Ionescu Ion\r\r13 - ",
         "[EROARE] ModSQL::UpdAlteSumCorvalt=UPDATE pCorvalt SET Diferente=0,RegulImpo=0"},
        {"frmC_AlteSum", "DBtx_Penal(1)", "abc", ModSQLs::UpdAlteSumExtensii,
         "Eroare la generarea sirului de update AlteSumExtensii - Marca:2 - Ionescu Ion\r\r13 - ",
         "[EROARE] ModSQL::UpdAlteSumExtensii = UPDATE pExtensii SET ProcAdaos=0"},
        {"frmC_Avans", "DBtx_AvaCon", "  ", ModSQLs::UpdAvansExtensii,
         "Eroare la generarea sirului de update AvansExtensii - Marca:2 - Ionescu Ion\r\r13 - ",
         "[EROARE] ModSQL::UpdAvansExtensii=UPDATE pExtensii SET AvaPlan=0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // Drops the previous case's box, so that the count of one below belongs to this case.
        host.clear();
        auto w = QLatin1String(c.window) == QLatin1String("frmC_Avans") ? AvansWindow() : AlteSumWindow();
        w->text(QStringLiteral("DBtx_Marca"), QStringLiteral("2"));
        // The blanks must be gone in the message, which has the name directly followed by the line
        // breaks.
        w->text(QStringLiteral("DBtx_Nume"), QStringLiteral(" Ionescu Ion "));
        w->text(QLatin1String(c.control), QLatin1String(c.typed));
        EXPECT_EQ(c.build(), QString());
        // Stops the test here if there is no box, since the lines below read the first one.
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_TRUE(host.boxes[0].text.startsWith(QLatin1String(c.boxLine)))
            << host.boxes[0].text.toStdString();
        EXPECT_TRUE(host.boxes[0].text.contains(QLatin1String(c.control)));
        EXPECT_EQ(host.boxes[0].flags, 16);
        EXPECT_TRUE(host.logged(HostServices::LogError, QLatin1String(c.logLine)));
    }
}

}  // namespace

namespace {

// The empty text of a failed builder fails the caller's save, which keeps nothing.
TEST_F(AlteSumTest, AFailedBuilderRollsTheCallersTransactionBack) {
    // A known figure, different from the 99 typed below, so that a store that was kept would show.
    exec(QStringLiteral("UPDATE pCorvalt SET AlteDrept=1 WHERE Marca=2 AND Luna=5"));
    auto w = AlteSumWindow();
    w->text(QStringLiteral("DBtx_Marca"), QStringLiteral("2"));
    w->text(QStringLiteral("DBtx_AlteDrept"), QStringLiteral("99"));
    // Empties a box that only the extension builder reads: the first statement is still built, the
    // second comes back empty.
    w->text(QStringLiteral("DBtx_Stimulent"), QString());
    // The good statement stands first, ahead of the empty one that makes the save fail.
    const QStringList statements{ModSQLs::UpdAlteSumCorvalt(), ModSQLs::UpdAlteSumExtensii()};
    EXPECT_FALSE(statements[0].isEmpty());
    EXPECT_TRUE(statements[1].isEmpty());
    QString error;
    EXPECT_FALSE(ModSQLs::ExecuteInTransaction(*DBConn, statements, &error));
    EXPECT_FALSE(error.isEmpty());
    // Still the 1 set at the start: the 99 of the valid first statement was not kept either.
    EXPECT_EQ(scalar(QStringLiteral("SELECT AlteDrept FROM pCorvalt WHERE Marca=2 AND Luna=5")).toDouble(),
              1);
}

}  // namespace

}  // namespace corvalt::staff
