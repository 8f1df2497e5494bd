// F9 "Validez" on the monthly timesheet: the absence check at and above the
// month's working days, one transaction for the month's rows, the plug-in's save
// and the leave-days string, what a rollback leaves on screen, the rows read back
// after a commit, and the markers of the validation in the statement trace.
#include <QFile>
#include <QTextStream>

#include "data/testing/TestDatabase.h"
#include "platform/value/testing/TestFolders.h"
#include "plugins/tests/TestPluginProbe.h"
#include "shell/PluginLoader.h"
#include "time/tests/monthly_support.h"


namespace corvalt::time {

using namespace monthlytest;
using corvalt::fixture::kMarcaPopescu;

namespace {

// The tests set a known stored value, type a different one and then compare two sides after F9:
// stored() reads the database and text() reads the boxes. A refused or rolled-back save leaves the
// two different.
class MonthlySaveTest : public MonthlySessionTest {
protected:
    // Mode 0 shows a loaded employee and mode 2 edits him. A failed ASSERT here returns from this
    // helper only, so the calling test still runs on.
    void edit(int marca = kMarcaPopescu) {
        open();
        load(marca);
        ASSERT_EQ(window->Mode(), 0) << logs().toStdString();
        window->ModPontaj();
        ASSERT_EQ(window->Mode(), 2);
    }
    Value stored(const char* table, const char* column, int marca = kMarcaPopescu) const {
        return scalar(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(column), QLatin1String(table)) + where(marca));
    }
    // Looks in both the message and the context of each log line, since the name may stand in
    // either.
    bool namesPlugin() const {
        for (const auto& l : host.logs)
            if (l.message.contains(QStringLiteral("xParticPont")) || l.context.contains(QStringLiteral("xParticPont")))
                return true;
        return false;
    }
};

// 12 + 8 = 20 passes and 13 + 8 = 21 is refused, so the limit itself is still allowed. The refused
// save must keep edit mode and write nothing.
TEST_F(MonthlySaveTest, AbsenceDaysUpToTheMonthAreSavedOneMoreIsRefused) {
    // 20 working days: 12 missing + 8 other suspension days fill the month exactly.
    struct Case {
        const char* lipsa;
        bool saved;
    };
    for (const Case c : {Case{"12", true}, Case{"13", false}}) {
        // Both columns go back to 0 on each pass. Without this the second pass would find the 12
        // saved by the first, and the 0 expected after the refusal would not hold.
        setCorvalt(kMarcaPopescu, QStringLiteral("ZLipsa=0, ZSuspMan=0"));
        edit();
        type(QStringLiteral("DBtx_ZSuspMan"), QStringLiteral("8"));
        type(QStringLiteral("DBtx_ZLipsa"), QLatin1String(c.lipsa));
        // Drops whatever the load and the typing reported, so that the box looked for below can
        // only come from the save.
        host.clear();
        window->PontValid();
        EXPECT_EQ(window->Mode(), c.saved ? 0 : 2) << c.lipsa;
        EXPECT_EQ(stored("pCorvalt", "ZLipsa").toDouble(), c.saved ? 12 : 0) << c.lipsa;
        // The suspension total shows 8 on both passes: the missing days count towards the month's
        // limit but are not part of this total.
        EXPECT_EQ(text(QStringLiteral("DBtx_ZSuspTot")), QStringLiteral("8"));
        EXPECT_EQ(host.boxed(QStringLiteral("Atentie!!! Nr. zile lipsa/suspendare peste nr. de zile din luna (20)")),
                  !c.saved)
            << c.lipsa;
    }
}

TEST_F(MonthlySaveTest, SavedRowsReadBackEqualTheBoxes) {
    // The option is set before edit() opens the window, and the compensatory days in
    // DBtx_ZCompConc are typed and read back with it on.
    keep(GCf_CuCompConc, Value(int32_t(1)));
    edit();
    const std::pair<const char*, const char*> typed[] = {{"DBtx_OreEfLuc", "150"}, {"DBtx_OreInvo", "6"},
                                                        {"DBtx_ZCFS_CV", "1"},    {"DBtx_OreNemot", "4"},
                                                        {"DBtx_ZCFS_FV", "2"},    {"DBtx_ZLipsa", "3"},
                                                        {"DBtx_ZBICop", "1"},     {"DBtx_ZSuspMan", "2"},
                                                        {"DBtx_ZCon", "5"},       {"DBtx_ZCompConc", "2"}};
    for (const auto& [b, t] : typed) type(QLatin1String(b), QLatin1String(t));
    window->PontValid();
    ASSERT_EQ(window->Mode(), 0) << logs().toStdString();
    // Column names do not always follow the box: DBtx_ZBICop is stored in ZB_ICop, and DBtx_ZCon
    // in zConc of pExtensii. ZSuspTot is not typed; it must come out as 2, the ZSuspMan days
    // alone, without the 3 missing days or the child-care day.
    const struct {
        const char* table;
        const char* column;
        double value;
    } want[] = {{"pCorvalt", "OreEfLuc", 150}, {"pCorvalt", "OreInvo", 6},   {"pCorvalt", "ZCFS_CV", 1},
                {"pCorvalt", "OreNemot", 4},   {"pCorvalt", "ZCFS_FV", 2},   {"pCorvalt", "ZLipsa", 3},
                {"pCorvalt", "ZB_ICop", 1},    {"pCorvalt", "ZSuspMan", 2},  {"pCorvalt", "ZSuspTot", 2},
                {"pExtensii", "zConc", 5},     {"pExtensii", "ZCompConc", 2}};
    for (const auto& w : want) EXPECT_DOUBLE_EQ(stored(w.table, w.column).toDouble(), w.value) << w.column;
    // Back in mode 0 another employee can be chosen and the hours are locked again.
    EXPECT_TRUE(enabled(QStringLiteral("DBtx_Marca")));
    EXPECT_FALSE(enabled(QStringLiteral("DBtx_OreEfLuc")));
}

// While the clerk edits, another clerk closes May (its unit row archived, its rows
// carried to June). F9 is refused with the message that the month was closed
// meanwhile, as the payroll run says it; the window stays editing with what was typed,
// and June's carried row keeps its hours.
TEST_F(MonthlySaveTest, ASaveAfterTheMonthWasClosedElsewhereIsToldSo) {
    setCorvalt(kMarcaPopescu, QStringLiteral("OreEfLuc=160"));
    edit();
    type(QStringLiteral("DBtx_OreEfLuc"), QStringLiteral("150"));
    // The closing is imitated by its two traces in the database: an archive row for May 2024, and
    // the month rows moved, not copied, to June, so that no May row is left for the save to
    // update.
    exec(QStringLiteral("INSERT INTO ArhCFGCorvalt (CodNod, AnDeLucru, LunaDeLucru) VALUES (1, 2024, 5)"));
    exec(QStringLiteral("UPDATE pCorvalt SET Luna=6 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    host.clear();
    window->PontValid();
    EXPECT_TRUE(host.boxed(
        QStringLiteral("Luna 05.2024 nu mai este luna de lucru a unitatii 1: a fost inchisa intre timp.")))
        << logs().toStdString();
    EXPECT_EQ(window->Mode(), 2);
    EXPECT_EQ(text(QStringLiteral("DBtx_OreEfLuc")), QStringLiteral("150"));
    // The query names June itself because the row now lies under Luna=6. It must hold the 160 set
    // at the start, not the 150 typed.
    EXPECT_DOUBLE_EQ(scalar(QStringLiteral("SELECT OreEfLuc FROM pCorvalt WHERE Cod_Unit=1 AND Anul=2024 AND Luna=6 "
                                           "AND Marca=%1")
                                .arg(kMarcaPopescu))
                         .toDouble(),
                     160);
}

TEST_F(MonthlySaveTest, WithoutPluginNoLogLineNamesIt) {
    edit();
    host.clear();
    // Nothing was typed, yet the save still runs its transaction through to the commit checked
    // below.
    window->PontValid();
    EXPECT_EQ(window->Mode(), 0);
    EXPECT_FALSE(namesPlugin()) << logs().toStdString();
    EXPECT_TRUE(logged(QStringLiteral("CommitTrans"), QStringLiteral("4.PutValuesInDB")));
}

TEST_F(MonthlySaveTest, AFailingLeaveDaysStringRollsBackBothMonthRowsWithoutTheSaveMessage) {
    // Every update of the leave profile is refused by the database.
    if (stravon::testing::onPostgres()) {
        // PostgreSQL needs a function for the trigger to call. The exception fails the update of
        // pConcStat and with it the open transaction, which then accepts only a rollback.
        exec(QStringLiteral("CREATE FUNCTION tnoconc_f() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$ "
                            "LANGUAGE plpgsql"));
        exec(QStringLiteral("CREATE TRIGGER tnoconc_t BEFORE UPDATE ON pConcStat FOR EACH ROW EXECUTE FUNCTION "
                            "tnoconc_f()"));
    } else {
        // In SQLite, ABORT undoes only the failing statement and leaves the transaction open with
        // its earlier writes, so the month rows return to their old values only if the save itself
        // rolls back.
        exec(QStringLiteral("CREATE TRIGGER tnoconc_t BEFORE UPDATE ON pConcStat BEGIN SELECT RAISE(ABORT, "
                            "'refused'); END"));
    }
    // Starting values differ from the typed ones, 168 against 150 hours and 0 against 4 leave
    // days, so finding 168 and 0 afterwards shows that neither table kept its write.
    setCorvalt(kMarcaPopescu, QStringLiteral("OreEfLuc=168"));
    setExtensii(kMarcaPopescu, QStringLiteral("zConc=0"));
    edit();
    type(QStringLiteral("DBtx_OreEfLuc"), QStringLiteral("150"));
    type(QStringLiteral("DBtx_ZCon"), QStringLiteral("4"));
    host.clear();
    window->PontValid();
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "OreEfLuc").toDouble(), 168);
    EXPECT_DOUBLE_EQ(stored("pExtensii", "zConc").toDouble(), 0);
    // The number before PutValuesInDB tells the exits apart: 3 for the leave-days string, 1 for a
    // plug-in that raises, 4 for the commit.
    EXPECT_TRUE(logged(QStringLiteral("RollbackTrans"), QStringLiteral("3.PutValuesInDB"))) << logs().toStdString();
    EXPECT_FALSE(host.boxed(QStringLiteral("Eroare actualizare date.")));
    // Nothing unsaved is shown as saved: the window keeps edit mode and the typed values.
    EXPECT_EQ(window->Mode(), 2);
    EXPECT_EQ(text(QStringLiteral("DBtx_OreEfLuc")), QStringLiteral("150"));
}

TEST_F(MonthlySaveTest, ValidationMarkersInOrder) {
    // Tracing starts before the window opens; only lines beginning with ValidPont are compared, so
    // other statements may change without touching this test.
    traceOn();
    edit();
    window->PontValid();
    ASSERT_EQ(window->Mode(), 0);
    QStringList markers;
    for (const QString& line : trace().split(QLatin1Char('\n')))
        if (line.trimmed().startsWith(QStringLiteral("ValidPont"))) markers << line.trimmed();
    QFile golden(corvalt::testing::testFolder("CORVALT_TIME_GOLDEN") + QStringLiteral("/monthly_validpont_trace.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    // Blank lines are skipped but the expected lines are not trimmed, unlike the markers, so a
    // trailing space or carriage return in the golden file would make the comparison fail.
    const QStringList want = QString::fromUtf8(golden.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(markers, want);
}

class MonthlySavePluginTest : public MonthlySaveTest {
protected:
    void SetUp() override {
        MonthlySaveTest::SetUp();
        // The loader and the resParam row that names the plug-in must be in place before edit()
        // opens the window. The base SetUp comes first because exec() needs its database.
        frmC_Pontaj::SetPluginLoader(&loader);
        exec(QStringLiteral("CREATE TABLE tPlugProbe (Marca INTEGER, Val VARCHAR(50))"));
        exec(QStringLiteral("INSERT INTO resParam (ResID, PValue) VALUES ('Corvalt.ParticPont', 'TestPlugin.ParticPont')"));
    }
    void TearDown() override {
        // The loader is set through a static method but belongs to this fixture, so it is taken
        // back before the fixture is destroyed; a later test must not reach it.
        frmC_Pontaj::SetPluginLoader(nullptr);
        MonthlySaveTest::TearDown();
    }
    // The cast is unchecked and the result is dereferenced, so call this only once PluginLoaded()
    // has been asserted on the open window.
    plugins::TestPluginProbe& probe() const {
        return *static_cast<plugins::TestPluginProbe*>(window->ParticPont()->queryMembers(plugins::TestPluginProbe::InterfaceName));
    }
    PluginLoader loader{corvalt::testing::testFolder("CORVALT_TEST_PLUGIN_DIR")};
};

TEST_F(MonthlySavePluginTest, APluginSaveThatRaisesRollsBackTheMonthRow) {
    setCorvalt(kMarcaPopescu, QStringLiteral("OreEfLuc=168"));
    // The failing pass goes first: it must leave 168 hours and no probe row, so the single row
    // counted after the second pass can only come from the save that succeeded.
    for (bool fail : {true, false}) {
        edit();
        ASSERT_TRUE(window->PluginLoaded());
        probe().failSave = fail;
        type(QStringLiteral("DBtx_OreEfLuc"), QStringLiteral("150"));
        host.clear();
        window->PontValid();
        EXPECT_TRUE(logged(QStringLiteral("xParticPont.object.xReCalc"), QStringLiteral("ValidPont")));
        EXPECT_TRUE(logged(QStringLiteral("xParticPont.object.ValPontaj"), QStringLiteral("PutValuesInDB"))) << logs().toStdString();
        EXPECT_DOUBLE_EQ(stored("pCorvalt", "OreEfLuc").toDouble(), fail ? 168 : 150) << fail;
        // The plug-in writes its row inside the save's transaction, so one rollback removes it
        // together with the month row.
        EXPECT_EQ(count(QStringLiteral("tPlugProbe")), fail ? 0 : 1) << "the plug-in's own row goes with the save";
        // A raising plug-in is reported to the clerk with this box, while the failed leave-days
        // string above rolls back without it.
        EXPECT_EQ(host.boxed(QStringLiteral("Eroare actualizare date.")), fail);
        if (fail) {
            EXPECT_TRUE(logged(QStringLiteral("RollbackTrans"), QStringLiteral("1.PutValuesInDB")));
            EXPECT_EQ(window->Mode(), 2) << "a rolled-back save stays in edit mode";
            EXPECT_EQ(text(QStringLiteral("DBtx_OreEfLuc")), QStringLiteral("150"));
        } else {
            EXPECT_EQ(window->Mode(), 0);
        }
    }
}

}  // namespace

}  // namespace corvalt::time
