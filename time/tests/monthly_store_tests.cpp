// What one employee load of the monthly timesheet stores: the hourly tariffs and
// the items its switches turn on, each as one keyed UPDATE in the statement trace,
// all in one transaction; nothing in an archived month; the rules of the guard
// hours, the general interruption percentage, the edition-252 overtime and the
// worked-time pay of edition 99.
#include <QRegularExpression>

#include <cmath>

#include "data/testing/TestDatabase.h"
#include "time/tests/monthly_support.h"

namespace corvalt::time {

using namespace monthlytest;
using corvalt::fixture::kMarcaPopescu;

namespace {

// The tests compare two things: which UPDATE statements a load sent, taken from the trace, and
// what the tables hold afterwards. The trace shows that something was written even when the value
// did not change.
class MonthlyStoreTest : public MonthlyTest {
protected:
    void SetUp() override {
        // The base set-up runs before tracing starts, so its statements do not count among the
        // updates.
        MonthlyTest::SetUp();
        traceOn();
    }
    // The UPDATE statements of the trace, as "<table>: col,col,..." in order.
    QStringList updates() const {
        QStringList out;
        // The pattern needs the whole statement on one line, starting with UPDATE; the greedy
        // middle part runs to the last WHERE of that line.
        static const QRegularExpression re(QStringLiteral("^UPDATE (\\w+) SET (.*) WHERE"));
        for (const QString& line : trace().split(QLatin1Char('\n'))) {
            const auto m = re.match(line.trimmed());
            if (!m.hasMatch()) continue;
            QStringList cols;
            // Keeps the part before the equals sign, so "LZTM=1,LeiTM=2" becomes "LZTM,LeiTM".
            // This relies on values without commas, since a comma inside one would add a false
            // column.
            for (const QString& a : m.captured(2).split(QLatin1Char(','))) cols << a.section(QLatin1Char('='), 0, 0);
            out << m.captured(1) + QStringLiteral(": ") + cols.join(QLatin1Char(','));
        }
        return out;
    }
    // Reads the table and not the window's records, so a recomputed amount that was never stored
    // does not pass for a stored one.
    Value stored(const char* table, const char* column, int marca = kMarcaPopescu) const {
        return scalar(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(column), QLatin1String(table)) + where(marca));
    }
};

TEST_F(MonthlyStoreTest, EverySwitchOffStillStoresTariffsLeaveDaysPayAndTickets) {
    open();
    load(kMarcaPopescu);
    // Checked first, with the log in the message, because the list of updates says little when the
    // load itself did not end in browse mode.
    ASSERT_EQ(window->Mode(), 0) << logs().toStdString();
    // The list is compared as a whole, so the order of the four statements counts too, as does any
    // extra one.
    EXPECT_EQ(updates(), QStringList({"pCorvalt: TOLun,TOMed,TarifOrar,SalLuna,TarifOrarRef,TOLunRef,TOMedRef,TOrarL285",
                                      "pCorvalt: zCon_Etot", "pCorvalt: SalEfLuc",
                                      "pCorvalt: CuTichMasa,ExcTichMasa,NrTichMasa,ValTichMasa"}));
}

TEST_F(MonthlyStoreTest, EachSwitchAddsItsItem) {
    // As the switches have two types, a row sets either sw or flag and leaves the other null.
    struct Case {
        Value* sw;
        int16_t* flag;
        const char* update;
    };
    const Case cases[] = {
        {&GCf_CuOreZLib, nullptr, "pExtensii: LeiZLib"},
        {&GCf_CuPlCuOra, nullptr, "pExtensii: LeiOra,LeiCuOra"},
        {&GCf_CuOreGarda, nullptr, "pExtensii: LeiGarda"},
        {&GCf_CuOreNoapte, nullptr, "pExtensii: LeiNoapte"},
        {&GCf_CuOreSupli, nullptr, "pExtensii: LeiSupli"},
        {&GCf_CuStudPl, nullptr, "pCorvalt: LZStudii,LeiStudii"},
        {&GCf_CuEvFam, nullptr, "pExtensii: LZEvFam,LeiEvFam"},
        {nullptr, &GCf_CuTM, "pExtensii: ZileTM,LZTM,LeiTM"},
        {nullptr, &GCf_CuIB, "pExtensii: ZileIB,LZIB,LeiIB"},
        {&GCf_CuOblig, nullptr, "pExtensii: LZOblig,LeiOblig"},
        {&GCf_CuIntre, nullptr, "pExtensii: PrIntre,LeiIntre"},
        {&GCf_CuSoTeh, nullptr, "pExtensii: LeiSoTeh"},
    };
    for (const Case& c : cases) {
        if (c.sw) keep(*c.sw, Value(int32_t(1)));
        if (c.flag) keep(*c.flag, int16_t(1));
        // The pending log lines are written out before the file is removed; otherwise statements
        // of the previous case could turn up in the new trace.
        modApp::FlushExecLog();
        QFile::remove(TraceFile);
        open();
        load(kMarcaPopescu);
        const QStringList u = updates();
        // Five is the four statements every load sends plus the one of this switch, so a second
        // statement for the same item would fail here.
        EXPECT_EQ(u.size(), 5) << c.update << "\n" << u.join(QLatin1Char('\n')).toStdString();
        EXPECT_TRUE(u.contains(QLatin1String(c.update))) << c.update << "\n" << u.join(QLatin1Char('\n')).toStdString();
        // Turned off again so that the next case still counts five.
        if (c.sw) keep(*c.sw, Value(int32_t(0)));
        if (c.flag) keep(*c.flag, int16_t(0));
    }
    // The parents' days store both kinds.
    keep(GCf_CuZile75, int16_t(1));
    modApp::FlushExecLog();
    QFile::remove(TraceFile);
    open();
    load(kMarcaPopescu);
    EXPECT_TRUE(updates().contains(QStringLiteral("pExtensii: Zile75,LZ75,Lei_75")));
    EXPECT_TRUE(updates().contains(QStringLiteral("pExtensii: Zile75Plus,LZ75Plus,Lei_75Plus")));
}

// The reference tariffs of increment mode 4 count the components of the extension row.
TEST_F(MonthlyStoreTest, ReferenceTariffsCountTheComponentsOfTheExtensionRow) {
    keep(GCf_ModKSpor, Value(int16_t(4)));
    // The first index is the property of a component and the second the component, so both
    // settings below describe component 0, whose amount is SalBz0.
    keep(GCf_SBz, ValueMatrix(7, 30));
    GCf_SBz(0, 0) = Value(int32_t(1));  // in use
    GCf_SBz(5, 0) = Value(int32_t(1));  // in the base of the increments
    exec(QStringLiteral("UPDATE pCorvalt SET Salar=3000, Ore_Zi=8") + where(kMarcaPopescu));
    exec(QStringLiteral("UPDATE pExtensii SET SalBz0=200") + where(kMarcaPopescu));
    open();
    load(kMarcaPopescu);
    ASSERT_EQ(window->Mode(), 0) << logs().toStdString();
    // (3000 + 200) over 8 hours x 20 days
    EXPECT_NEAR(stored("pCorvalt", "TOLunRef").toDouble(), 20, 1e-9);
}

TEST_F(MonthlyStoreTest, ArchivedMonthStoresNothingButShowsTheRecomputedAmounts) {
    // The general percentage of 75 gives the load something to change: the row holds 10, so the
    // screen and the table must differ after a load that stores nothing.
    keep(GCf_CuIntre, Value(int32_t(1)));
    keep(GCf_CuPrGenIntre, Value(int32_t(1)));
    keep(GCf_PrGenIntre, Value(int32_t(75)));
    enterArchive();
    // where() names May, but the archived row belongs to April, so the month is replaced in the
    // condition.
    exec(QStringLiteral("UPDATE pArhExtensii SET PrIntre=10") + where(kMarcaPopescu).replace(QStringLiteral("Anul=2024 AND Luna=5"), QStringLiteral("Anul=2024 AND Luna=4")));
    open();
    load(kMarcaPopescu);
    ASSERT_EQ(window->Mode(), 0) << logs().toStdString();
    EXPECT_TRUE(updates().isEmpty()) << updates().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(text(QStringLiteral("DBtx_PrIntre")), QStringLiteral("75")) << "recomputed into the records only";
    EXPECT_EQ(scalar(QStringLiteral("SELECT PrIntre FROM pArhExtensii WHERE Marca=1 AND Luna=4")).toDouble(), 10);
    leaveArchive();
}

TEST_F(MonthlyStoreTest, WithTwoGuardKindsTheThirdAndFourthDoNotCount) {
    // 100 % of the hourly rate of the salary for every kind.
    keep(GCf_BzGarda, Value(QStringLiteral("+Salar")));
    // With the four percentages equal, a difference in pay can come only from the hours counted.
    for (Value* v : {&GCf_PrGarda, &GCf_PrGarda2, &GCf_PrGarda3, &GCf_PrGarda4}) keep(*v, Value(int32_t(100)));
    setCorvalt(kMarcaPopescu, QStringLiteral("Salar=3200"));
    // LeiGarda is set back to 0 before each load, so the amount returned was stored by that load
    // and is not left from the one before.
    auto leiGarda = [&](int kinds, int third) {
        keep(GCf_CuOreGarda, Value(int32_t(kinds)));
        setExtensii(kMarcaPopescu,
                    QStringLiteral("OreGarda=10, OreGarda2=0, OreGarda3=%1, OreGarda4=%1, LeiGarda=0").arg(third));
        open();
        load(kMarcaPopescu);
        return stored("pExtensii", "LeiGarda").toDouble();
    };
    const double two = leiGarda(2, 20);
    // Rules out that the equality below merely compares zero with zero.
    EXPECT_GT(two, 0);
    EXPECT_DOUBLE_EQ(two, leiGarda(2, 0));
    // With four kinds the same 20 hours do raise the amount, which shows they are worth something
    // when counted.
    EXPECT_GT(leiGarda(4, 20), two);
}

TEST_F(MonthlyStoreTest, GeneralInterruptionPercentageReplacesTheEmployees) {
    keep(GCf_CuIntre, Value(int32_t(1)));
    setExtensii(kMarcaPopescu, QStringLiteral("PrIntre=10"));
    // The order matters: a load with the general percentage stores 75 over the employee's 10, and
    // the row is not reset between the two rounds.
    for (int general : {0, 1}) {
        keep(GCf_CuPrGenIntre, Value(int32_t(general)));
        keep(GCf_PrGenIntre, Value(int32_t(75)));
        open();
        load(kMarcaPopescu);
        EXPECT_DOUBLE_EQ(stored("pExtensii", "PrIntre").toDouble(), general ? 75 : 10) << general;
    }
}

TEST_F(MonthlyStoreTest, OvertimeOfNetworkZeroInEdition252IsZero) {
    keep(GCf_CuOreSupli, Value(int32_t(1)));
    keep(GCf_ModCReal, Value(int32_t(252)));
    setCorvalt(kMarcaPopescu, QStringLiteral("Retea=0"));
    // The old 999 makes the difference visible between storing a zero and leaving the item out.
    setExtensii(kMarcaPopescu, QStringLiteral("OreSup0=10, LeiSupli=999"));
    open();
    load(kMarcaPopescu);
    EXPECT_DOUBLE_EQ(stored("pExtensii", "LeiSupli").toDouble(), 0);
}

TEST_F(MonthlyStoreTest, BasesAreStoredWithTwoOrFourDecimals) {
    // The rate of hours paid by the hour, typed (base switch 0): stored rounded half up.
    keep(GCf_CuPlCuOra, Value(int32_t(1)));
    keep(GCf_BzPlCuOra, Value(int32_t(0)));
    for (int16_t inRon : {0, 1}) {
        keep(GCf_InRon, inRon);
        // Written again for each round, because the load replaces it by the rounded value:
        // starting from 12.35, the four-decimal round could not give 12.3457.
        setExtensii(kMarcaPopescu, QStringLiteral("LeiOra=12.34567"));
        open();
        load(kMarcaPopescu);
        EXPECT_DOUBLE_EQ(stored("pExtensii", "LeiOra").toDouble(), inRon ? 12.3457 : 12.35) << inRon;
    }
}

TEST_F(MonthlyStoreTest, AFailingElementFunctionKeepsTheStoredItem) {
    // A base switch without a rule: the element function fails (its own handling) and
    // gives 0, which must not replace the stored amount.
    keep(GCf_CuEvFam, Value(int32_t(1)));
    keep(GCf_BzEvFam, Value(int32_t(7)));
    setExtensii(kMarcaPopescu, QStringLiteral("LZEvFam=55, LeiEvFam=99, ZEvFam=2"));
    open();
    load(kMarcaPopescu);
    // Unlike a refused statement, a failed element function does not stop the load, which still
    // ends in browse mode.
    ASSERT_EQ(window->Mode(), 0) << logs().toStdString();
    EXPECT_DOUBLE_EQ(stored("pExtensii", "LeiEvFam").toDouble(), 99);
    // The item's statement is left out altogether, so the old 99 is not simply written back.
    for (const QString& u : updates()) EXPECT_FALSE(u.contains(QStringLiteral("LeiEvFam"))) << u.toStdString();
    EXPECT_EQ(text(QStringLiteral("DBtx_LeiEvFam")), QStringLiteral("99"));
}

TEST_F(MonthlyStoreTest, AFailingStatementRollsBackEveryStoreOfTheLoad) {
    // Needed to make the load touch pExtensii at all: with the switches off its statements go to
    // pCorvalt, and the trigger would not fire.
    keep(GCf_CuOreNoapte, Value(int32_t(1)));
    setCorvalt(kMarcaPopescu, QStringLiteral("SalEfLuc=777"));
    // The extension row refuses every update.
    if (stravon::testing::onPostgres()) {
        // PostgreSQL triggers call a function, so one is created first; the other branch can raise
        // the error in the trigger body itself.
        exec(QStringLiteral("CREATE FUNCTION tnoext_f() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$ "
                            "LANGUAGE plpgsql"));
        exec(QStringLiteral("CREATE TRIGGER tnoext_t BEFORE UPDATE ON pExtensii FOR EACH ROW EXECUTE FUNCTION tnoext_f()"));
    } else {
        // In SQLite this ABORT undoes only the failing statement and leaves the transaction open,
        // so the return of the earlier stores has to come from the load's own rollback.
        exec(QStringLiteral("CREATE TRIGGER tnoext_t BEFORE UPDATE ON pExtensii BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    }
    open();
    load(kMarcaPopescu);
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "SalEfLuc").toDouble(), 777) << "the pay row's stores went back too";
    // A failed load leaves the window without an employee, at -1, and not browsing at 0 with
    // amounts that were never stored.
    EXPECT_EQ(window->Mode(), -1);
    EXPECT_TRUE(logs().contains(QStringLiteral("frmC::Pontaj.DBtx Marca Validate")));
}

// The pay rule of edition 99 differs between calendar months, so these tests create the rows of
// the month they need instead of using the fixture's.
class MonthlyPayTest : public MonthlyStoreTest {
protected:
    // A month of its own (2026) with one employee: 8 h a day, 100 h and 15 days worked.
    void month(int m) {
        keep(GCf_A_s, int16_t(2026));
        keep(GCf_L_s, int16_t(m));
        // The values follow the column order of the INSERTs: unit, year, month, employee.
        const QString key = QStringLiteral("1, 2026, %1, 1").arg(m);
        // Deleting first lets the same month be built again, as the test below does three times
        // for April.
        for (const char* t : {"pCorvalt", "pExtensii", "pBazeCAS", "pConcStat"})
            exec(QStringLiteral("DELETE FROM %1 WHERE Anul=2026 AND Luna=%2").arg(QLatin1String(t)).arg(m));
        // SalEfLuc starts at 55, a marker that shows whether the load replaced the pay.
        exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Ore_Zi, Ore_Normat, OreEfLuc, ZileEfLuc, "
                            "MkSal, SalEfLuc, TarifOrar, Salar, SalBaza, SalNeg, Retea) VALUES (") + key +
             QStringLiteral(", 8, 8, 100, 15, %1, 55, 10, 3360, 3360, 3360, 0)").arg(mkSal));
        exec(QStringLiteral("INSERT INTO pExtensii (Cod_Unit, Anul, Luna, Marca) VALUES (") + key + QStringLiteral(")"));
        for (const char* t : {"pBazeCAS", "pConcStat"})
            exec(QStringLiteral("INSERT INTO %1 (Cod_Unit, Anul, Luna, Marca) VALUES (").arg(QLatin1String(t)) + key +
                 QStringLiteral(")"));
    }
    // Must be set before month(), which writes it into the new row.
    int mkSal = 2;
};

TEST_F(MonthlyPayTest, WorkedTimePayOfEdition99) {
    keep(GCf_ModCReal, Value(int32_t(99)));
    keep(GCf_NMZL, 21.0f);  // MkSal 1 pays at the average month's rate
    // In April the 100 hours fall short of 8 x 15 = 120, so 120 are paid; March pays the 100
    // worked. With MkSal 1 April pays the 100 hours too, and with MkSal 0 the stored 55 stays.
    struct Case {
        int month, mk;
        double hours;  // the hours paid
        bool kept;
    };
    // April 2026 pays 8 h x 15 days when the hours fall short of them; March pays the hours.
    for (const Case c : {Case{4, 2, 120, false}, Case{3, 2, 100, false}, Case{4, 1, 100, false}, Case{4, 0, 0, true}}) {
        mkSal = c.mk;
        month(c.month);
        open();
        load(kMarcaPopescu);
        ASSERT_EQ(window->Mode(), 0) << logs().toStdString();
        // Read back after the load, which computes and stores the tariff; the expected pay must
        // use that value.
        const double tarif = scalar(QStringLiteral("SELECT TarifOrar FROM pCorvalt WHERE Anul=2026 AND Luna=%1").arg(c.month)).toDouble();
        const double pay = scalar(QStringLiteral("SELECT SalEfLuc FROM pCorvalt WHERE Anul=2026 AND Luna=%1").arg(c.month)).toDouble();
        if (c.kept) {
            EXPECT_DOUBLE_EQ(pay, 55) << "MkSal 0 keeps the value";
            EXPECT_TRUE(updates().contains(QStringLiteral("pCorvalt: SalEfLuc"))) << "and still writes it";
        } else {
            ASSERT_GT(tarif, 0);
            // The pay is rounded to whole units after the multiplication, so the test rounds the
            // product and not the tariff.
            EXPECT_DOUBLE_EQ(pay, std::round(c.hours * tarif)) << c.month << " " << c.mk << " tarif " << tarif;
        }
    }
}

TEST_F(MonthlyStoreTest, EmployeeWithoutExtensionRowGetsNoTariffStatement) {
    open();
    load(kMarcaBare);
    const QStringList u = updates();
    // Other updates must be present, so that the missing tariff statement cannot be explained by
    // an empty trace or a load that did nothing.
    ASSERT_FALSE(u.isEmpty());
    EXPECT_FALSE(u.contains(QStringLiteral("pCorvalt: TOLun,TOMed,TarifOrar,SalLuna,TarifOrarRef,TOLunRef,TOMedRef,TOrarL285")))
        << "the tariffs are read over the extension row, which the load creates only afterwards";
}

}  // namespace

}  // namespace corvalt::time
