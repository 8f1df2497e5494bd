#include "data/socket/SocketClient.h"

#include <QStringList>

#include <exception>

#include "data/provider/Engine.h"
#include "data/socket/Db2Dialect.h"
#include "data/socket/SyscatViews.h"
#include "platform/value/Error.h"

namespace stravon::socket {

using corvalt::Value;

namespace {

const QString& source() {
    static const QString s = QStringLiteral("SocketDatabase");
    return s;
}

[[noreturn]] void raise(ClientError number, const char* message) {
    throw corvalt::Error(number, source(), QString::fromLatin1(message));
}

// Runs an operation and records its outcome in `status`.
template <class F>
void record(ErrorStatus& status, F&& call) {
    status = ErrorStatus();
    try {
        call();
    } catch (const corvalt::Error& e) {
        status.flag = true;
        status.number = e.number();
        status.message = e.description();
    } catch (const std::exception& e) {
        status.flag = true;
        status.number = -1;
        status.message = QString::fromLocal8Bit(e.what());
    }
}

// A libpq conninfo value: quoted, with backslash and apostrophe escaped, so that a
// data source or address can never add keywords of its own.
QString conninfoValue(const QString& value) {
    QString quoted = value;
    quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    quoted.replace(QLatin1Char('\''), QLatin1String("\\'"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

void runStatement(engine::Engine& engine, const QString& sql) {
    if (auto cursor = engine.execute(sql)) cursor->close();
}

// DB2 isolation levels (0 UR, 1 RR, 2 RS, 3 CS) by the PostgreSQL level that keeps
// their guarantees; PostgreSQL reads no uncommitted rows at any level.
const char* isolationName(int32_t isolation) {
    switch (isolation) {
        case 0:
            return "READ UNCOMMITTED";
        case 1:
            return "SERIALIZABLE";
        case 2:
            return "REPEATABLE READ";
        case 3:
            return "READ COMMITTED";
        default:
            return nullptr;
    }
}

// The ODBC SQL data type code of an engine column.
int32_t odbcType(int adoType) {
    switch (adoType) {
        case engine::adBoolean:
            return -7;
        case engine::adTinyInt:
            return -6;
        case engine::adSmallInt:
            return 5;
        case engine::adInteger:
            return 4;
        case engine::adBigInt:
            return -5;
        case engine::adSingle:
            return 7;
        case engine::adDouble:
            return 8;
        case engine::adCurrency:
        case engine::adDecimal:
        case engine::adNumeric:
            return 3;
        case engine::adChar:
            return 1;
        case engine::adWChar:
            return -8;
        case engine::adVarChar:
            return 12;
        case engine::adLongVarChar:
            return -1;
        case engine::adVarWChar:
            return -9;
        case engine::adLongVarWChar:
            return -10;
        case engine::adDBDate:
            return 91;
        case engine::adDBTime:
            return 92;
        case engine::adDate:
        case engine::adDBTimeStamp:
            return 93;
        case engine::adBinary:
            return -2;
        case engine::adVarBinary:
            return -3;
        case engine::adLongVarBinary:
            return -4;
        default:
            return 0;
    }
}

// A result column's name as DB2 gives it: an unnamed expression by its position, a
// name the statement quotes as written, any other name in upper case.
QString db2ColumnName(const QString& name, int index, const QString& sql) {
    if (name.isEmpty() || name == QLatin1String("?column?")) return QString::number(index + 1);
    if (sql.contains(QLatin1Char('"') + name + QLatin1Char('"'))) return name;
    return name.toUpper();
}

}  // namespace

// ---------------------------------------------------------------------------
// SocketDatabase

std::shared_ptr<SocketDatabase> SocketDatabase::create() {
    return std::shared_ptr<SocketDatabase>(new SocketDatabase());
}

SocketDatabase::~SocketDatabase() {
    try {
        if (engine_) engine_->close();
    } catch (...) {
    }
}

engine::Engine* SocketDatabase::engine() const {
    return engine_ && engine_->isOpen() ? engine_.get() : nullptr;
}

bool SocketDatabase::isOpen() const {
    return engine() != nullptr;
}

void SocketDatabase::setServerAddressAndPort(const QString& address, int32_t port) {
    status_ = ErrorStatus();
    address_ = address.trimmed();
    port_ = port;
}

void SocketDatabase::open(const QString& dataSource, const QString& account, const QString& password) {
    record(status_, [&] {
        close();
        QString conninfo = QStringLiteral("dbname=") + conninfoValue(dataSource);
        if (!address_.isEmpty()) conninfo += QStringLiteral(" host=") + conninfoValue(address_);
        if (port_ != 0) conninfo += QStringLiteral(" port=") + QString::number(port_);
        auto session = engine::openEngine(QStringLiteral("PostgreSQL"), conninfo, account, password, 0);
        EnsureSyscatViews(*session);
        engine_ = std::move(session);
        sessionIsolation_ = -1;
    });
}

void SocketDatabase::close() {
    if (!engine_) return;
    auto session = std::move(engine_);
    sessionIsolation_ = -1;
    session->close();
}

void SocketDatabase::requireOpen() const {
    if (!isOpen()) raise(ClientNotOpen, "Database not open.");
}

void SocketDatabase::applyIsolation(int32_t isolation) {
    const char* level = isolationName(isolation);
    if (!level) raise(ClientBadIsolation, "Invalid isolation level.");
    if (engine_->inTransaction() || isolation == sessionIsolation_) return;
    runStatement(*engine_, QStringLiteral("SET SESSION CHARACTERISTICS AS TRANSACTION ISOLATION LEVEL ") +
                               QLatin1String(level));
    sessionIsolation_ = isolation;
}

void SocketDatabase::execute(const QString& sql, int32_t isolation) {
    record(status_, [&] {
        requireOpen();
        applyIsolation(isolation);
        runStatement(*engine_, TranslateDb2Sql(sql));
    });
}

void SocketDatabase::begin() {
    record(status_, [&] {
        requireOpen();
        if (!engine_->inTransaction()) engine_->beginTransaction();
    });
}

void SocketDatabase::commit() {
    record(status_, [&] {
        requireOpen();
        if (engine_->inTransaction()) engine_->commit();
    });
}

void SocketDatabase::rollback() {
    record(status_, [&] {
        requireOpen();
        if (engine_->inTransaction()) engine_->rollback();
    });
}

void SocketDatabase::GetCurrentTimeStamp(int32_t& year, int32_t& month, int32_t& day, int32_t& hour,
                                         int32_t& minute, int32_t& second, int32_t& fraction) {
    status_ = ErrorStatus();
    try {
        requireOpen();
        auto cursor = engine_->execute(
            QStringLiteral("SELECT to_char(statement_timestamp(), 'YYYY MM DD HH24 MI SS US')"));
        std::vector<Value> row;
        if (!cursor || cursor->fetch(1, row) != 1) raise(ClientNoCursor, "No open cursor.");
        cursor->close();
        const QStringList parts = row.at(0).toText().split(QLatin1Char(' '));
        int32_t* targets[] = {&year, &month, &day, &hour, &minute, &second, &fraction};
        for (int k = 0; k < 7; ++k) *targets[k] = k < parts.size() ? parts[k].toInt() : 0;
    } catch (const corvalt::Error& e) {
        status_.flag = true;
        status_.number = e.number();
        status_.message = e.description();
        throw;
    }
}

std::shared_ptr<SocketStatement> SocketDatabase::createStatement() {
    return std::make_shared<SocketStatement>(shared_from_this());
}

// ---------------------------------------------------------------------------
// SocketStatement

SocketStatement::SocketStatement(std::shared_ptr<SocketDatabase> database) : database_(std::move(database)) {}

SocketStatement::~SocketStatement() {
    close();
}

void SocketStatement::openCursor(int32_t cursorKind, int32_t isolation, int32_t options, const QString& sql) {
    record(status_, [&] {
        close();
        database_->requireOpen();
        database_->applyIsolation(isolation);
        cursor_ = database_->engine_->execute(TranslateDb2Sql(sql));
        sql_ = sql;
    });
}

void SocketStatement::setOption(int32_t option) {
    status_ = ErrorStatus();
    option_ = option;
}

std::vector<ColumnDescription> SocketStatement::describeColumns() {
    std::vector<ColumnDescription> rows;
    record(status_, [&] {
        if (option_ != 1) raise(ClientNotDescribing, "Column description needs option 1.");
        if (!cursor_) raise(ClientNoCursor, "No open cursor.");
        const auto& columns = cursor_->columns();
        rows.reserve(columns.size());
        for (size_t i = 0; i < columns.size(); ++i) {
            const engine::ColumnInfo& c = columns[i];
            ColumnDescription d;
            d.name = db2ColumnName(c.name, int(i), sql_);
            d.type = odbcType(c.adoType);
            d.size = c.precision;
            d.precision = int16_t(c.scale);
            d.nullable = c.nullable;
            rows.push_back(std::move(d));
        }
    });
    return rows;
}

int32_t SocketStatement::endOfData() const {
    return !cursor_ || cursor_->atEnd() ? 1 : 0;
}

int SocketStatement::fetch(int n, Rows& rows) {
    rows.clear();
    record(status_, [&] {
        if (!cursor_) raise(ClientNoCursor, "No open cursor.");
        database_->requireOpen();
        std::vector<Value> flat;
        const int count = cursor_->fetch(n, flat);
        const size_t width = cursor_->columns().size();
        rows.reserve(size_t(count));
        auto value = flat.begin();
        for (int r = 0; r < count; ++r) {
            std::vector<Value> row;
            row.reserve(width);
            for (size_t c = 0; c < width; ++c) row.push_back(std::move(*value++));
            rows.push_back(std::move(row));
        }
    });
    return int(rows.size());
}

void SocketStatement::close() {
    if (!cursor_) return;
    auto cursor = std::move(cursor_);
    try {
        cursor->close();
    } catch (...) {
    }
}

}  // namespace stravon::socket
