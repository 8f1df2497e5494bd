// The configuration statements against the shared test database, on the engine of
// the test run: what a save writes comes back through the loaders, in the working
// and in the archived month, in any regional setting; failures write nothing.
#include "staff/modUpdCfg.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/value/CodePage.h"
#include "platform/value/Regional.h"
#include "shell/Session.h"
#include "shell/modInit.h"
#include "shell/tests/ShellTestSupport.h"

namespace corvalt::staff {

using corvalt::Currency;
using corvalt::Value;
namespace fixture = corvalt::fixture;

namespace {

// Amounts are given as text with a point, such as 4.9712, so the expected values carry no rounding
// of a double and are the same literals under both regional settings.
Currency money(const char* text) {
    return Currency::parse(QLatin1String(text));
}

// The builders take no arguments: they read the GCf_ globals, so a case sets globals, builds the
// text and runs it. Those globals, the regional setting and TestMode outlive a case, which is why
// SetUp reloads the configuration and TearDown puts the other two back.
class UpdCfgTest : public FixtureTest {
protected:
    void SetUp() override {
        FixtureTest::SetUp();
        TestMode = false;
        ASSERT_TRUE(modInit::InitExt());
        host.clear();
    }
    void TearDown() override {
        corvalt::Regional::setCurrent(corvalt::Regional::romanian());
        // Repeated here because a case that stops at a failed ASSERT skips its own reset, and the
        // next builder would go on writing dump files.
        TestMode = false;
        FixtureTest::TearDown();
    }
    static bool save(const QStringList& statements) {
        return ModSQLs::ExecuteInTransaction(*DBConn, statements);
    }
    // Serves both as the expected end of a built statement and as the filter for reading rows
    // back, so its spacing and column order must match the builders' text: where(2024, 5) gives "
    // WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5".
    static QString where(int year, int month) {
        return QStringLiteral(" WHERE Cod_Unit=1 AND Anul=%1 AND Luna=%2").arg(year).arg(month);
    }
};

// Values with decimals and a quoted text survive a save and a reload whatever
// the decimal separator of the regional setting.
TEST_F(UpdCfgTest, SavedSwitchesReloadUnchangedInEveryRegionalSetting) {
    for (const auto& regional : {corvalt::Regional::romanian(), corvalt::Regional::english()}) {
        SCOPED_TRACE(QString(regional.decimalSeparator).toStdString());
        corvalt::Regional::setCurrent(regional);
        ASSERT_TRUE(modInit::InitExt());
        GCf_CursRef = money("4.9712");
        GCf_CursSch = money("5.0123");
        GCf_PrSpNoapte = 25.5f;
        GCf_RotFB = money("0.01");
        // The apostrophe must be doubled in the statement and come back single; left as it is, it
        // would close the SQL text early.
        GCf_BzGarda = Value(QStringLiteral("SalBaza+Spor'1"));
        GCf_PrOreSup[2] = Value(money("112.5"));
        GCf_LimSupDeg = Value(money("1250.75"));
        // Neighbouring cells get different values, so an exchange of the two columns would show:
        // index 16 must end in PrFB_ob2 and 17 in PrFB_ob3.
        GCf_PrFB[0][16] = 65;  // ob2
        GCf_PrFB[0][17] = 55;  // ob3
        GCf_PrFB[1][3] = 1;

        const QString ext = ModSQLs::UpdCfgParamCalcul();
        const QString fb = ModSQLs::UpdCfgFB();
        ASSERT_FALSE(ext.isEmpty());
        ASSERT_FALSE(fb.isEmpty());
        EXPECT_TRUE(ext.startsWith(QStringLiteral("UPDATE pCfgExt SET SBzRot=")));
        EXPECT_TRUE(ext.endsWith(where(2024, 5)));
        // The decimal mark must be a point whatever the setting: 4,9712 would read as two items of
        // the SET list and break the statement.
        EXPECT_TRUE(ext.contains(QStringLiteral(",CursRef=4.9712,CursSch=5.0123,")));
        EXPECT_TRUE(ext.contains(QStringLiteral("PrSpNoapte=25.5,")));
        EXPECT_TRUE(ext.contains(QStringLiteral("BzGarda='SalBaza+Spor''1',")));
        EXPECT_TRUE(fb.contains(QStringLiteral("RotFB=0.01,")));
        EXPECT_TRUE(fb.contains(QStringLiteral("PrFB_CodIAS17=")));
        EXPECT_TRUE(fb.contains(QStringLiteral("PrFB_ob2=65,PrFB_ob3=55,CuFB_obU=")));
        ASSERT_TRUE(save({ext, fb}));

        // Blanks four of the globals before loading, so that the values compared below for them
        // come from the rows and not from the assignments above.
        GCf_CursRef = Currency();
        GCf_PrSpNoapte = 0;
        GCf_BzGarda = Value();
        GCf_PrFB = {};
        ASSERT_TRUE(modInit::InitExt());
        EXPECT_EQ(GCf_CursRef, money("4.9712"));
        EXPECT_EQ(GCf_CursSch, money("5.0123"));
        EXPECT_FLOAT_EQ(GCf_PrSpNoapte, 25.5f);
        EXPECT_EQ(GCf_RotFB, money("0.01"));
        EXPECT_EQ(GCf_BzGarda.toText(), QStringLiteral("SalBaza+Spor'1"));
        EXPECT_EQ(GCf_PrOreSup[2].toCurrency(), money("112.5"));
        EXPECT_EQ(GCf_LimSupDeg.toCurrency(), money("1250.75"));
        EXPECT_EQ(GCf_PrFB[0][16], 65);
        EXPECT_EQ(GCf_PrFB[0][17], 55);
        EXPECT_EQ(GCf_PrFB[1][3], 1);
    }
}

// The first index of GCf_Sp picks the column family and the second the bonus from 0 to 29: (2, 0)
// goes to DenScr_Sp0, (3, 29) to DenRep_Sp29, (6, 4) to Pr_Sp4. Families 15 and 16 differ: their
// thirty cells are joined into one text each, RetineCAS and RetineCASS.
TEST_F(UpdCfgTest, BonusesKeepQuotesAndThirtyFlagCharacters) {
    GCf_Sp(2, 0) = Value(QStringLiteral("Spor d'noapte"));
    GCf_Sp(3, 29) = Value(QStringLiteral("  Rep 29 "));
    GCf_Sp(6, 4) = Value(money("12.75"));
    for (int n = 0; n < 30; ++n) GCf_Sp(15, n) = Value(QString(n % 2 ? QLatin1Char('1') : QLatin1Char('0')));
    GCf_Sp(16, 7) = Value(QString());  // an empty flag cell keeps its place

    const QString sql = ModSQLs::UpdCfgSp();
    ASSERT_FALSE(sql.isEmpty());
    EXPECT_TRUE(sql.startsWith(QStringLiteral("UPDATE pCfgSBzSp SET Activ_Sp0=")));
    EXPECT_TRUE(sql.contains(QStringLiteral("DenScr_Sp0='Spor d''noapte',")));
    EXPECT_TRUE(sql.contains(QStringLiteral("DenRep_Sp29='  Rep 29 ',")));
    EXPECT_TRUE(sql.contains(QStringLiteral("Pr_Sp4=12.75,")));
    EXPECT_TRUE(sql.contains(QStringLiteral(",InPon_Sp29=")));
    ASSERT_TRUE(save({sql}));

    EXPECT_EQ(scalar(QStringLiteral("SELECT DenScr_Sp0 FROM pCfgSBzSp") + where(2024, 5)).toText(),
              QStringLiteral("Spor d'noapte"));
    const QString retineCas =
        scalar(QStringLiteral("SELECT RetineCAS FROM pCfgSBzSp") + where(2024, 5)).toText();
    EXPECT_EQ(retineCas, QStringLiteral("010101010101010101010101010101"));
    const QString retineCass =
        scalar(QStringLiteral("SELECT RetineCASS FROM pCfgSBzSp") + where(2024, 5)).toText();
    // The empty cell 7 is written as 0. Left out, it would shorten the text to 29 characters and
    // move the flags of bonuses 8 to 29 one place down.
    ASSERT_EQ(retineCass.size(), 30);
    EXPECT_EQ(retineCass.at(7), QLatin1Char('0'));

    ASSERT_TRUE(modInit::InitExt());
    EXPECT_EQ(GCf_Sp(6, 4).toCurrency(), money("12.75"));
    EXPECT_EQ(GCf_Sp(15, 1).toText(), QStringLiteral("1"));
}

TEST_F(UpdCfgTest, ArchivedMonthUpdatesTheArchiveTwins) {
    enterArchive();
    // The statements also write columns this case leaves alone, so without a reload after the
    // switch April's rows would get the working month's values.
    ASSERT_TRUE(modInit::InitExt());
    GCf_CursRef = money("4.1111");
    GCf_PrFB[0][0] = 77;
    GCf_Sp(2, 1) = Value(QStringLiteral("Arhivat"));
    const QString ext = ModSQLs::UpdCfgParamCalcul();
    const QString fb = ModSQLs::UpdCfgFB();
    const QString sp = ModSQLs::UpdCfgSp();
    EXPECT_TRUE(ext.startsWith(QStringLiteral("UPDATE pArhCfgExt SET ")));
    EXPECT_TRUE(fb.startsWith(QStringLiteral("UPDATE pArhCfgFB SET ")));
    EXPECT_TRUE(sp.startsWith(QStringLiteral("UPDATE pArhCfgSBzSp SET ")));
    EXPECT_TRUE(ext.endsWith(where(2024, 4)));
    ASSERT_TRUE(save({ext, fb, sp}));
    leaveArchive();

    EXPECT_EQ(scalar(QStringLiteral("SELECT CursRef FROM pArhCfgExt") + where(2024, 4)).toCurrency(),
              money("4.1111"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT PrFB_ob FROM pArhCfgFB") + where(2024, 4)).toInt32(), 77);
    EXPECT_EQ(scalar(QStringLiteral("SELECT DenScr_Sp1 FROM pArhCfgSBzSp") + where(2024, 4)).toText(),
              QStringLiteral("Arhivat"));
    EXPECT_NE(scalar(QStringLiteral("SELECT CursRef FROM pCfgExt") + where(2024, 5)), Value(money("4.1111")));
}

TEST_F(UpdCfgTest, MonthWithoutRowsIsNotCreated) {
    GCf_L_s = 6;
    // A month without rows is no failure: each statement is an UPDATE whose WHERE matches nothing
    // in June, so the transaction succeeds and the tables stay without that month.
    ASSERT_TRUE(save({ModSQLs::UpdCfgParamCalcul(), ModSQLs::UpdCfgFB(), ModSQLs::UpdCfgSp()}));
    EXPECT_EQ(count(QStringLiteral("pCfgExt WHERE Luna=6")), 0);
    EXPECT_EQ(count(QStringLiteral("pCfgFB WHERE Luna=6")), 0);
    EXPECT_EQ(count(QStringLiteral("pCfgSBzSp WHERE Luna=6")), 0);
}

// A value that cannot be written as a number: the builder logs, shows its box
// and returns nothing; the transaction then writes none of the statements.
TEST_F(UpdCfgTest, FailedBuilderShowsItsBoxAndNothingIsWritten) {
    // The box field is the start of the expected message, compared with startsWith; what follows
    // "13 - " is left open.
    struct Case {
        const char* name;
        std::function<void()> spoil;
        std::function<QString()> build;
        QString box;
    };
    const std::vector<Case> cases = {
        {"UpdCfgParamCalcul", [] { GCf_NrTConc = Value(QStringLiteral("abc")); }, ModSQLs::UpdCfgParamCalcul,
         QStringLiteral("Eroare la generarea sirului de update configurare parametri calcul - "
                        "ModSQLs::UpdCfgParamCalcul\r\r13 - ")},
        {"UpdCfgFB", [] { GCf_ModC145A = Value(QStringLiteral("x")); }, ModSQLs::UpdCfgFB,
         QStringLiteral(
             "Eroare la generarea sirului de update configurare parametri FB - ModSQLs::UpdCfgFB\r\r13 - ")},
        {"UpdCfgSp", [] { GCf_Sp(6, 3) = Value(QStringLiteral("?")); }, ModSQLs::UpdCfgSp,
         QStringLiteral(
             "Eroare la generarea sirului de update configurare sporuri - ModSQLs::UpdCfgSp ...\r\r13 - ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the previous pass's spoiled field and rate, so a single builder fails in each
        // pass.
        ASSERT_TRUE(modInit::InitExt());
        host.clear();
        GCf_CursRef = money("9.9999");
        // Built before the spoiling, because in the first case the spoiled field belongs to this
        // same builder and it would return nothing.
        const QString good = ModSQLs::UpdCfgParamCalcul();
        c.spoil();
        EXPECT_TRUE(c.build().isEmpty());
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_TRUE(host.boxes[0].text.startsWith(c.box)) << host.boxes[0].text.toStdString();
        EXPECT_EQ(host.boxes[0].title, QStringLiteral("Corvalt"));
        EXPECT_EQ(host.boxes[0].flags, 16);
        // The log prefix is ModSQL::, without the s of the box's ModSQLs::, and the record goes on
        // with the start of the statement text.
        EXPECT_TRUE(host.logged(
            3, QStringLiteral("[EROARE] ModSQL::") + QLatin1String(c.name) + QStringLiteral("=UPDATE p")));

        QString error;
        // An empty statement, which is what a failed builder returns, makes the whole call fail
        // even after a good one; 9.9999 found in the row would mean that the first had been kept.
        EXPECT_FALSE(ModSQLs::ExecuteInTransaction(*DBConn, {good, QString()}, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_NE(scalar(QStringLiteral("SELECT CursRef FROM pCfgExt") + where(2024, 5)),
                  Value(money("9.9999")));
    }
}

TEST_F(UpdCfgTest, FailingStatementRollsBackTheEarlierOnes) {
    GCf_CursRef = money("7.7777");
    QString error;
    // The first statement is valid and the second names a column that does not exist, so the
    // failure comes after an update that worked: 7.7777 must be rolled back with it.
    EXPECT_FALSE(ModSQLs::ExecuteInTransaction(
        *DBConn, {ModSQLs::UpdCfgParamCalcul(), QStringLiteral("UPDATE pCfgFB SET NoSuchColumn=1")}, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_NE(scalar(QStringLiteral("SELECT CursRef FROM pCfgExt") + where(2024, 5)), Value(money("7.7777")));
    // The connection is usable afterwards.
    EXPECT_TRUE(save({ModSQLs::UpdCfgParamCalcul()}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT CursRef FROM pCfgExt") + where(2024, 5)).toCurrency(),
              money("7.7777"));
}

TEST_F(UpdCfgTest, TestModeDumpsTheStatementAndLogsItsTag) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString oldPath = QueryPath;
    QueryPath = dir.path() + QLatin1Char('/');
    TestMode = true;
    const struct {
        const char* file;
        const char* tag;
        std::function<QString()> build;
    } cases[] = {{"UpdCfgParamCalcul.txt", "UpdCfgParamCalcul=", ModSQLs::UpdCfgParamCalcul},
                 {"UpdCfgFB.txt", "UpdCfgFB=", ModSQLs::UpdCfgFB},
                 {"UpdCfgSp.txt", "UpdCfgSp=", ModSQLs::UpdCfgSp}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const QString sql = c.build();
        ASSERT_FALSE(sql.isEmpty());
        QFile f(QueryPath + QLatin1String(c.file));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), sql.toLatin1() + "\r\n");
        EXPECT_TRUE(host.logged(0, QLatin1String(c.tag) + sql));
    }
    // The builders must leave the trace depth as they found it; a leftover level would carry into
    // later calls.
    EXPECT_EQ(TraceDepth, 0);
    TestMode = false;
    QueryPath = oldPath;
}

// The dump is a diagnostic file: a character the code page lacks is written "?"
// with one warning, where a data file would refuse the text.
TEST_F(UpdCfgTest, TestModeDumpMarksWhatTheCodePageLacks) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString oldPath = QueryPath;
    QueryPath = dir.path() + QLatin1Char('/');
    TestMode = true;
    GCf_BzGarda = Value(QStringLiteral("Țară ✓"));
    // Two dumps of the same text: the file is replaced each time, not extended, while the warning
    // comes with one of them only.
    for (int save = 0; save < 2; ++save) {
        const QString sql = ModSQLs::UpdCfgParamCalcul();
        ASSERT_TRUE(sql.contains(QStringLiteral("Țară ✓")));
        QFile f(QueryPath + QStringLiteral("UpdCfgParamCalcul.txt"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QString expected = sql;
        // Ț with a comma below is written as its cedilla form Ţ, which the code page has; the
        // check mark has no such near form and becomes a question mark.
        expected.replace(QStringLiteral("Țară ✓"), QStringLiteral("Ţară ?"));
        EXPECT_EQ(f.readAll(), corvalt::CodePage::encode(expected) + "\r\n");
    }
    int warnings = 0;
    for (const auto& l : host.logs)
        if (l.level == HostServices::LogWarn && l.message.contains(QStringLiteral("UpdCfgParamCalcul.txt")))
            ++warnings;
    EXPECT_EQ(warnings, 1);
    TestMode = false;
    QueryPath = oldPath;
}

}  // namespace

}  // namespace corvalt::staff
