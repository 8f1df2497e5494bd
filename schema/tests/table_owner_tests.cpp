// One area creates each table. A step of another area that also ensured the table
// would find it made on a new database and do nothing, but on a database where it runs
// first (an upgrade that brings both, a table dropped by hand) its own definition would
// win. So every step is run twice on a new database, in the order of the areas: first
// with every table made so far looking absent to it, which makes each of its
// ensureTable calls try to create its table (and is then rolled back), then for real.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

#include <any>
#include <map>
#include <memory>
#include <set>

#include "data/DBConnection.h"
#include "data/WriteDoor.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/SqlFunctions.h"
#include "data/provider/Engine.h"
#include "data/testing/TestDatabase.h"
#include "platform/value/Error.h"
#include "schema/Schema.h"
#include "schema/testing/Fixture.h"

namespace corvalt::schema {

using namespace corvalt::schema;
namespace engine = stravon::engine;
namespace fixture = corvalt::fixture;

namespace {

// The session of the test's database, seen through: it learns the tables as they are
// created and, while `pretend` is on, says that none of them exists and takes a
// CREATE TABLE of one of them without running it, noting the attempt.
class Witness : public engine::Engine {
public:
    explicit Witness(std::shared_ptr<engine::Engine> inner) : inner_(std::move(inner)) {}

    bool pretend = false;
    QSet<QString> attempts;  // folded names of the tables a CREATE TABLE was given for while pretending

    QString engineName() const override { return inner_->engineName(); }
    bool isOpen() const override { return inner_->isOpen(); }
    void close() override { inner_->close(); }

    std::unique_ptr<engine::ResultCursor> execute(const QString& sql, long* rowsAffected) override {
        const QString created = named(createPattern(), sql);
        if (pretend) {
            const QString dropped = named(dropPattern(), sql);
            if (!dropped.isEmpty()) dropped_.insert(dropped);
            // A table dropped and made again by the step (an empty SQLite table rebuilt
            // with a new column) is not a creation.
            if (!created.isEmpty() && !dropped_.contains(created)) {
                attempts.insert(created);
                if (inner_->objectExists(created)) return nullptr;
            }
        }
        auto cursor = inner_->execute(sql, rowsAffected);
        if (!created.isEmpty() && !pretend) tables_.insert(created);
        return cursor;
    }
    // Starts a trial or the real run of a step.
    void begin(bool trial) {
        pretend = trial;
        attempts.clear();
        dropped_.clear();
    }
    void send(const QString& sql, const std::function<void()>& beforeAnswer) override {
        inner_->send(sql, beforeAnswer);
    }
    void waitForSent() override { inner_->waitForSent(); }

    void beginTransaction() override { inner_->beginTransaction(); }
    void commit() override { inner_->commit(); }
    void rollback() override { inner_->rollback(); }
    bool inTransaction() const override { return inner_->inTransaction(); }
    void savepoint(const QString& name) override { inner_->savepoint(name); }
    void releaseSavepoint(const QString& name) override { inner_->releaseSavepoint(name); }
    void rollbackToSavepoint(const QString& name) override { inner_->rollbackToSavepoint(name); }
    void releaseSavepointDeferred(const QString& name,
                                  std::function<void(const engine::EngineError&)> onFailure) override {
        inner_->releaseSavepointDeferred(name, std::move(onFailure));
    }
    void setStatementGuards(bool on) override { inner_->setStatementGuards(on); }
    bool statementsBare() const override { return inner_->statementsBare(); }
    bool bareStatementFailed() const override { return inner_->bareStatementFailed(); }
    bool beginJournal() override { return inner_->beginJournal(); }
    std::shared_ptr<const engine::EngineJournal> endJournal() override { return inner_->endJournal(); }
    void replayJournal(const engine::EngineJournal& journal) override { inner_->replayJournal(journal); }

    std::unique_ptr<engine::PreparedStatement> prepare(const QString& sql) override { return inner_->prepare(sql); }
    void setCommandTimeout(int seconds) override { inner_->setCommandTimeout(seconds); }
    std::vector<engine::TableColumn> tableColumns(const QString& table) override {
        return inner_->tableColumns(table);
    }
    bool objectExists(const QString& name) override {
        if (pretend && tables_.contains(name.toLower())) return false;
        return inner_->objectExists(name);
    }

private:
    static const QRegularExpression& createPattern() {
        static const QRegularExpression re(
            QStringLiteral(R"re(^\s*CREATE\s+TABLE\s+(?:IF\s+NOT\s+EXISTS\s+)?(?:main\.)?"?([A-Za-z0-9_]+)"?)re"),
            QRegularExpression::CaseInsensitiveOption);
        return re;
    }
    static const QRegularExpression& dropPattern() {
        static const QRegularExpression re(
            QStringLiteral(R"re(^\s*DROP\s+TABLE\s+(?:IF\s+EXISTS\s+)?(?:main\.)?"?([A-Za-z0-9_]+)"?)re"),
            QRegularExpression::CaseInsensitiveOption);
        return re;
    }
    // The folded name the statement's pattern gives; empty when it does not match.
    static QString named(const QRegularExpression& pattern, const QString& sql) {
        const auto m = pattern.match(sql);
        return m.hasMatch() ? m.captured(1).toLower() : QString();
    }

    std::shared_ptr<engine::Engine> inner_;
    QSet<QString> tables_;   // created for real
    QSet<QString> dropped_;  // dropped in the trial under way
};

struct Built {
    // folded table name -> the areas whose steps would create it
    std::map<QString, std::set<QString>> creators;
    QSet<QString> tables;  // what the new database holds in the end, folded
};

// A new database built step by step through the witness.
Built buildWatched() {
    auto real = fixture::OpenBlankDatabase();
    RegisterSpellings();
    stravon::CreateSqlFunctions(*real);
    auto witness = std::make_shared<Witness>(std::any_cast<std::shared_ptr<engine::Engine>>(real->GetDBHandle()));
    auto conn = stravon::DBConnection::create();
    conn->AttachDBHandle(std::any(std::shared_ptr<engine::Engine>(witness)));

    Built built;
    // The steps run here as the database's preparation runs them.
    const stravon::door::FixtureWriter preparation;
    for (const Step& step : Steps()) {
        for (const bool trial : {true, false}) {
            witness->begin(trial);
            conn->BeginTrans();
            try {
                StepContext context(*conn, true);
                step.apply(context);
                context.flush();
            } catch (const corvalt::Error& e) {
                conn->RollbackTrans();
                witness->pretend = false;
                ADD_FAILURE() << step.name().toStdString() << (trial ? " (its tables looking absent)" : "") << ": "
                              << e.description().toStdString();
                return built;
            }
            witness->pretend = false;
            if (trial) {
                conn->RollbackTrans();
                for (const QString& table : witness->attempts) built.creators[table].insert(step.area);
            } else {
                conn->CommitTrans();
            }
        }
    }
    conn->DetachDBHandle();
    // The tables as the database lists them, not as the witness saw them made.
    const QString tables =
        stravon::testing::onPostgres()
            ? QStringLiteral("SELECT tablename FROM pg_tables WHERE schemaname = current_schema()")
            : QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'");
    for (auto rs = real->Execute(tables); !rs->Eof(); rs->MoveNext())
        built.tables.insert(rs->Fields()->Item(0)->Value().toText().toLower());
    return built;
}

const Built& built() {
    static const Built b = buildWatched();
    return b;
}

QString list(const std::set<QString>& areas) {
    return QStringList(areas.begin(), areas.end()).join(QStringLiteral(", "));
}

}  // namespace

TEST(TableOwnerTest, EveryTableIsCreatedByTheStepsOfOneArea) {
    const Built& b = built();
    ASSERT_GT(b.tables.size(), 100);
    QStringList shared;
    for (const auto& [table, areas] : b.creators)
        if (areas.size() > 1) shared << table + QStringLiteral(": ") + list(areas);
    EXPECT_TRUE(shared.isEmpty()) << shared.join(QLatin1Char('\n')).toStdString();
    // Each table the database ends with was seen made, so none escaped the count.
    QStringList unseen;
    for (const QString& table : b.tables)
        if (!b.creators.count(table)) unseen << table;
    EXPECT_TRUE(unseen.isEmpty()) << unseen.join(QStringLiteral(", ")).toStdString();
}

// The tables that several areas used to create, each with the area that runs first on a
// new database or, for the presence register, the one whose shape it keeps (the personal
// data made a stub of it that the presence step rebuilt); the twin goes with its table.
TEST(TableOwnerTest, TablesOnceCreatedBySeveralAreasHaveTheirOwner) {
    const struct {
        const char* table;
        const char* owner;
    } cases[] = {
        {"pCaLun", "time-daily"},        // before month, time-ext252, time-presence, time-sick
        {"pPontZi", "time-daily"},       // before time-ext252, time-monthly
        {"pFoiBoala", "staff-record"},   // staff before time-sick
        {"pPersIn", "staff-person"},     // staff before pay-taxes
        {"pContracteSuspendate", "staff-sat"},  // staff before time-daily
        {"pPontEl", "time-ext252"},      // time before cards
        {"pDPontZi", "time-presence"},
    };
    const Built& b = built();
    for (const auto& c : cases)
        for (const QString& name : {QString::fromLatin1(c.table), ArchiveNameOf(QLatin1String(c.table))}) {
            const auto found = b.creators.find(name.toLower());
            ASSERT_NE(found, b.creators.end()) << name.toStdString();
            EXPECT_EQ(list(found->second).toStdString(), c.owner) << name.toStdString();
        }
}

}  // namespace corvalt::schema
