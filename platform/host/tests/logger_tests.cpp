#include <gtest/gtest.h>

#include "platform/host/tests/Printing.h"

#include <QStringList>

#include "data/DBCommon.h"
#include "platform/host/Logger.h"

using corvalt::host::Logger;
using corvalt::host::MaskSecrets;

namespace {

struct Line {
    QString message;
    int level;
    QString context;
};

class Recorder : public stravon::ILogConsumer {
public:
    explicit Recorder(QString name = {}, QStringList* order = nullptr)
        : name_(std::move(name)), order_(order) {}
    void writeToLog(QString& logMsg, int& LogLevel, QString& Context) override {
        lines.push_back({logMsg, LogLevel, Context});
        if (order_) order_->append(name_);
    }
    std::vector<Line> lines;

private:
    QString name_;
    QStringList* order_;
};

TEST(Logger, DropsLinesBelowItsLevel) {
    struct Case {
        int loggerLevel;
        int lineLevel;
        bool delivered;
    };
    const Case cases[] = {
        {0, 0, true}, {0, 3, true},  {1, 0, false}, {1, 1, true},  {2, 1, false},
        {2, 2, true}, {3, 2, false}, {3, 3, true},  {3, 0, false},
    };
    for (const Case& c : cases) {
        Logger logger;
        auto rec = std::make_shared<Recorder>();
        logger.AddConsumer(rec);
        logger.setLogLevel(c.loggerLevel);
        logger.log(c.lineLevel, QStringLiteral("m"), QStringLiteral("A::B"));
        EXPECT_EQ(rec->lines.size(), c.delivered ? 1u : 0u)
            << "logger level " << c.loggerLevel << ", line level " << c.lineLevel;
    }
}

TEST(Logger, EachOperationPassesItsLevelMessageAndContext) {
    Logger logger;
    auto rec = std::make_shared<Recorder>();
    logger.AddConsumer(rec);
    logger.logDebug(QStringLiteral("d"), QStringLiteral("c0"));
    logger.logInfo(QStringLiteral("i"), QStringLiteral("c1"));
    logger.logWarn(QStringLiteral("w"), QStringLiteral("c2"));
    logger.logError(QStringLiteral("e"), QStringLiteral("c3"));
    ASSERT_EQ(rec->lines.size(), 4u);
    const char* messages[] = {"d", "i", "w", "e"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(rec->lines[i].level, i);
        EXPECT_EQ(rec->lines[i].message, QString::fromLatin1(messages[i]));
        EXPECT_EQ(rec->lines[i].context, QStringLiteral("c%1").arg(i));
    }
}

// What the clerk's levels hold: sentences. Statements, the dispatcher's tags and the
// routines' trace names passed at info or warn are debug lines; errors keep their
// level; a sentence keeps its own.
TEST(Logger, StatementsAndTagsAreDebugLines) {
    const struct {
        int level;
        const char* message;
        int kept;
    } cases[] = {
        {Logger::Info, "DELETE FROM pXA11ST WHERE Cod_Unit=1 AND AN=2026 AND LN=3", Logger::Debug},
        {Logger::Info, "  select Marca FROM pCorvalt", Logger::Debug},
        {Logger::Warn, "(SELECT 1) UNION (SELECT 2)", Logger::Debug},
        {Logger::Info, "INSERT INTO pXA11 (Marca) SELECT Marca FROM pCorvalt", Logger::Debug},
        {Logger::Info, "UPDATE pCorvalt SET NrZile=21", Logger::Debug},
        {Logger::Warn, "RunAction [1035] idDeclCAS", Logger::Debug},
        {Logger::Error, "sqlStmt[DELETE FROM pXA11]", Logger::Error},
        {Logger::Warn, "sqlStmt[DELETE FROM pXA11]", Logger::Debug},
        {Logger::Info, "Ofrm_DecCas1ST::Form_Terminate", Logger::Debug},
        {Logger::Warn, "frm_PontEl:Form_Terminate", Logger::Debug},
        {Logger::Info, "frm_SelLuna-Form_Terminate", Logger::Debug},
        {Logger::Info, "frmC_DeclSom1~~~ Terminate()", Logger::Debug},
        {Logger::Info, "frmRezBanci::LoadRezBanci - banci incarcate", Logger::Debug},
        {Logger::Error, "DELETE FROM pXA11ST WHERE AN=2026", Logger::Error},
        {Logger::Info, "Initializare reusita [Corvalt]", Logger::Info},
        {Logger::Warn, "Nu exista date pentru luna 03.2026", Logger::Warn},
        {Logger::Info, "Selectati unitatea", Logger::Info},
        {Logger::Info, "Updated: 3 angajati", Logger::Info},
        {Logger::Warn, "CNP incorect - 1800101400001", Logger::Warn},
        {Logger::Debug, "Export email:-> Marca=1", Logger::Debug},
        // Window loads and archive copies, as the program used to show them.
        {Logger::Info, "Show frm_XA11 FORM", Logger::Debug},
        {Logger::Warn, "Form load. frmC_Tabulor", Logger::Debug},
        {Logger::Info, "pPontElCent -> pArhPontElCent - OK", Logger::Debug},
        {Logger::Info, "pImpozite -> pArhImpozite - Error", Logger::Debug},
        {Logger::Error, "pImpozite -> pArhImpozite - ERROR", Logger::Error},
        // A sentence that merely holds an arrow or the word "FORM" is the clerk's.
        {Logger::Info, "Show the FORM please", Logger::Info},
        {Logger::Warn, "Marca 3 -> Marca 4 mutata - verificati pontajul", Logger::Warn},
        {Logger::Warn, "===== Incepe arhivarea lunii 11.2026 - Unitate : Alfa =====", Logger::Warn},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(Logger::ClerkLevel(c.level, QLatin1String(c.message)), c.kept);
        // At the clerk's level "Informatie" (info) a debug line reaches nobody.
        Logger logger;
        auto rec = std::make_shared<Recorder>();
        logger.AddConsumer(rec);
        logger.setLogLevel(Logger::Info);
        logger.log(c.level, QLatin1String(c.message), QStringLiteral("A::B"));
        ASSERT_EQ(rec->lines.size(), c.kept == Logger::Debug ? 0u : 1u);
        if (!rec->lines.empty()) {
            EXPECT_EQ(rec->lines[0].level, c.kept);
        }
        // Below, it is kept at debug.
        logger.setLogLevel(Logger::Debug);
        logger.log(c.level, QLatin1String(c.message), QStringLiteral("A::B"));
        ASSERT_FALSE(rec->lines.empty());
        EXPECT_EQ(rec->lines.back().level, c.kept);
    }
}

// The contexts a clerk's row leaves out: a routine's name in the forms the program
// writes it, never one that carries the case's values.
TEST(Logger, RoutineNamesAmongContexts) {
    const struct {
        const char* context;
        bool routine;
    } cases[] = {
        {"PayRun::Run", true},
        {"[ModApp::OnInitApp]", true},
        {"InitPer", true},
        {"frm_CfgPont::LsPontaj", true},
        {"frmC_DeclSom1::Terminate()", true},
        {"modApp.OpenDB", true},
        {"", false},
        {"ValDaPer::CNPcheck-Marca:5 - CNP:1800101400001", false},
        {"Structype=3", false},
        {"SQL:SELECT * FROM pCorvalt", false},
        {"Marca 12", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Logger::IsRoutineName(QLatin1String(c.context)), c.routine) << c.context;
}

TEST(Logger, TheLevelPrefixIsTakenOffOnce) {
    EXPECT_EQ(Logger::WithoutLevelPrefix(QStringLiteral("i} Macheta incarcata")), QStringLiteral("Macheta incarcata"));
    EXPECT_EQ(Logger::WithoutLevelPrefix(QStringLiteral("e} d} x")), QStringLiteral("d} x"));
    EXPECT_EQ(Logger::WithoutLevelPrefix(QStringLiteral("Macheta")), QStringLiteral("Macheta"));
    EXPECT_EQ(Logger::WithoutLevelPrefix(QStringLiteral("i}x")), QStringLiteral("i}x"));
}

TEST(Logger, LevelIsKeptWithinDebugAndError) {
    Logger logger;
    logger.setLogLevel(7);
    EXPECT_EQ(logger.LogLevel(), 3);
    logger.setLogLevel(-2);
    EXPECT_EQ(logger.LogLevel(), 0);
}

TEST(Logger, ConsumersGetEveryLineInTheOrderTheyWereAdded) {
    Logger logger;
    QStringList order;
    auto a = std::make_shared<Recorder>(QStringLiteral("a"), &order);
    auto b = std::make_shared<Recorder>(QStringLiteral("b"), &order);
    logger.AddConsumer(a);
    logger.AddConsumer(b);
    logger.AddConsumer(a);  // once only
    logger.AddConsumer(nullptr);
    EXPECT_EQ(logger.ConsumerCount(), 2);
    logger.logInfo(QStringLiteral("x"));
    logger.logInfo(QStringLiteral("y"));
    EXPECT_EQ(order, (QStringList{"a", "b", "a", "b"}));

    logger.RemoveConsumer(a);
    logger.logInfo(QStringLiteral("z"));
    EXPECT_EQ(a->lines.size(), 2u);
    EXPECT_EQ(b->lines.size(), 3u);
}

TEST(Logger, ConsumerMayAddAnotherWhileALineIsHandled) {
    Logger logger;
    auto late = std::make_shared<Recorder>();
    struct Adder : stravon::ILogConsumer {
        Logger* logger;
        std::shared_ptr<Recorder> late;
        void writeToLog(QString&, int&, QString&) override { logger->AddConsumer(late); }
    };
    auto adder = std::make_shared<Adder>();
    adder->logger = &logger;
    adder->late = late;
    logger.AddConsumer(adder);
    logger.logInfo(QStringLiteral("first"));
    EXPECT_TRUE(late->lines.empty());
    logger.logInfo(QStringLiteral("second"));
    ASSERT_EQ(late->lines.size(), 1u);
    EXPECT_EQ(late->lines[0].message, QStringLiteral("second"));
}

TEST(Logger, SecondaryLogHasItsOwnLevelAndConsumers) {
    Logger logger;
    auto main = std::make_shared<Recorder>();
    auto second = std::make_shared<Recorder>();
    logger.AddConsumer(main);
    logger.SecondaryLog().AddConsumer(second);
    logger.setLogLevel(3);
    logger.SecondaryLog().setLogLevel(0);

    logger.SecondaryLog().logDebug(QStringLiteral("Apply ModuleIsolationLevel[0]"),
                                   QStringLiteral("wfMain::Main"));
    logger.logDebug(QStringLiteral("dropped"));
    EXPECT_TRUE(main->lines.empty());
    ASSERT_EQ(second->lines.size(), 1u);
    EXPECT_EQ(second->lines[0].context, QStringLiteral("wfMain::Main"));
    EXPECT_EQ(&logger.SecondaryLog().SecondaryLog(), &logger.SecondaryLog());
}

TEST(Logger, PrefixesOfTheFourLevels) {
    EXPECT_EQ(Logger::LevelPrefix(0), QStringLiteral("d} "));
    EXPECT_EQ(Logger::LevelPrefix(1), QStringLiteral("i} "));
    EXPECT_EQ(Logger::LevelPrefix(2), QStringLiteral("w} "));
    EXPECT_EQ(Logger::LevelPrefix(3), QStringLiteral("e} "));
}

TEST(Logger, NoPasswordReachesAConsumer) {
    Logger logger;
    auto rec = std::make_shared<Recorder>();
    logger.AddConsumer(rec);
    logger.logError(QStringLiteral("open failed: Provider=PostgreSQL;Data Source=host=db password=tainic;"),
                    QStringLiteral("Password=tainic"));
    ASSERT_EQ(rec->lines.size(), 1u);
    EXPECT_FALSE(rec->lines[0].message.contains(QStringLiteral("tainic")));
    EXPECT_FALSE(rec->lines[0].context.contains(QStringLiteral("tainic")));
}

TEST(MaskSecrets, MasksEveryPasswordValue) {
    struct Case {
        const char* in;
        const char* out;
    };
    const Case cases[] = {
        {"ConnectionString=Provider=SQLite;Data Source=a.db;",
         "ConnectionString=Provider=SQLite;Data Source=a.db;"},
        {"ConnectionString=x;Password=*******", "ConnectionString=x;Password=*******"},
        {"User ID=ana;Password=s3cr;et", "User ID=ana;Password=*******;et"},
        {"host=h password=abc dbname=d", "host=h password=******* dbname=d"},
        {"PWD = q1 ;PASSWORD=q2", "PWD = ******* ;PASSWORD=*******"},
        {"Password=", "Password="},
        {"passwords are secret", "passwords are secret"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MaskSecrets(QString::fromLatin1(c.in)), QString::fromLatin1(c.out)) << c.in;
}

// One routine masks for the logger and for the data library's connection texts:
// each case reads the same through both, with asterisks or with nothing.
TEST(MaskSecrets, LoggerAndConnectionTextsShareOneMask) {
    struct Case {
        const char* in;
        const char* masked;  // "*" marks where the secret was
    };
    const Case cases[] = {
        {"password='S3cr3t pass'", "password=*"},
        {"Password=\"a b;c\";Provider=SQLite", "Password=*;Provider=SQLite"},
        {"Password='it''s; ok';X=1", "Password=*;X=1"},
        {"host=h password='se cr\\'et' dbname=d", "host=h password=* dbname=d"},
        {"PWD=my pass;X=1", "PWD=*;X=1"},
        {"pAsSwOrD=abc", "pAsSwOrD=*"},
        {"Jet OLEDB:Database Password=abc;X=1", "Jet OLEDB:Database Password=*;X=1"},
        {"Open failed: Password=my pass", "Open failed: Password=*"},
        {"password='never closed; X=1", "password=*"},
        {"Provider=PostgreSQL;Data Source=postgresql://ana:S3cr3t@host/db",
         "Provider=PostgreSQL;Data Source=postgresql://ana:*@host/db"},
        {"postgresql://ana:S3cr3t@host/db?sslmode=require&password=x2&a=1",
         "postgresql://ana:*@host/db?sslmode=require&password=*&a=1"},
        {"connecting to postgres://ana:p@ss@h/db", "connecting to postgres://ana:*@h/db"},
        {"postgresql://ana@host/db", "postgresql://ana@host/db"},
        {"Provider=PostgreSQL;Data Source=host=h user=ana dbname=d",
         "Provider=PostgreSQL;Data Source=host=h user=ana dbname=d"},
        {"the password is required", "the password is required"},
    };
    for (const Case& c : cases) {
        const QString in = QString::fromUtf8(c.in);
        const QString masked = QString::fromUtf8(c.masked);
        EXPECT_EQ(MaskSecrets(in), QString(masked).replace(QLatin1Char('*'), QStringLiteral("*******")))
            << c.in;
        EXPECT_EQ(stravon::StripPassword(in), QString(masked).remove(QLatin1Char('*'))) << c.in;
    }
}

}  // namespace
