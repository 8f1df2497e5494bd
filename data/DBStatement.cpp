#include "data/DBStatement.h"

#include <any>

#include "data/DBCommon.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/provider/Engine.h"

namespace stravon {

QString SqlLiteral(const corvalt::Value& value) {
    const engine::BoundValue b = engine::describeBound(value);
    switch (b.kind) {
        case engine::BoundValue::Kind::Null:
            return QStringLiteral("NULL");
        case engine::BoundValue::Kind::Text: {
            QString quoted = b.text;
            quoted.replace(QLatin1Char('\''), QLatin1String("''"));
            return QLatin1Char('\'') + quoted + QLatin1Char('\'');
        }
        default:
            return b.text;
    }
}

DBStatement::DBStatement(const std::shared_ptr<DBConnection>& conn, const QString& sql) : conn_(conn), sql_(sql) {
    static const QString source = QStringLiteral("DBStatement::DBStatement");
    if (!conn_) RaiseDBError(4002, source);
    if (conn_->ProviderType() == WXProvider) RaiseDBError(4100, source);
    if (!conn_->engine()) RaiseDBError(4002, source);
    const std::any handle = conn_->GetDBHandle();
    if (const auto* e = std::any_cast<std::shared_ptr<engine::Engine>>(&handle)) session_ = *e;
    if (!session_) RaiseDBError(4002, source);
    try {
        prepared_ = session_->prepare(sql_);
    } catch (const engine::EngineError& e) {
        RaiseProviderError(*conn_, e);
    }
    markers_ = engine::placeholderPositions(sql_);
    values_.assign(markers_.size(), corvalt::Value::null());
    bound_.assign(markers_.size(), false);
}

DBStatement::~DBStatement() = default;

void DBStatement::Bind(int position, const corvalt::Value& value) {
    if (position < 0 || position >= ParameterCount()) RaiseSubscriptOutOfRange();
    try {
        engine::describeBound(value);
    } catch (const corvalt::Error& e) {
        throw corvalt::Error(e.number(), QStringLiteral("DBStatement::Bind"), e.description());
    }
    values_[size_t(position)] = value;
    bound_[size_t(position)] = true;
}

void DBStatement::BindAll(const std::vector<corvalt::Value>& values) {
    if (int(values.size()) != ParameterCount())
        RaiseDBError(5, QStringLiteral("DBStatement::BindAll"),
                     QStringLiteral("The statement takes %1 values, %2 were given.")
                         .arg(ParameterCount())
                         .arg(values.size()));
    for (int i = 0; i < ParameterCount(); ++i) Bind(i, values[size_t(i)]);
}

void DBStatement::ClearBindings() {
    values_.assign(markers_.size(), corvalt::Value::null());
    bound_.assign(markers_.size(), false);
}

const std::vector<corvalt::Value>& DBStatement::boundValues(const char* source) const {
    for (size_t i = 0; i < bound_.size(); ++i)
        if (!bound_[i])
            RaiseDBError(4002, QString::fromLatin1(source),
                         QStringLiteral("Value %1 of the statement is not bound.").arg(i));
    return values_;
}

int32_t DBStatement::Execute() {
    static const char* source = "DBStatement::Execute";
    const auto& values = boundValues(source);
    if (!conn_->engine()) RaiseDBError(4002, QString::fromLatin1(source));
    try {
        long rows = -1;
        auto cursor = prepared_->execute(values, &rows);
        if (cursor) cursor->close();
        return int32_t(rows);
    } catch (const engine::EngineError& e) {
        RaiseProviderError(*conn_, e);
    }
}

int32_t DBStatement::Execute(const std::vector<corvalt::Value>& values) {
    BindAll(values);
    return Execute();
}

std::shared_ptr<DBRecordset> DBStatement::Query() {
    static const char* source = "DBStatement::Query";
    const auto& values = boundValues(source);
    if (!conn_->engine()) RaiseDBError(4002, QString::fromLatin1(source));
    try {
        return conn_->OpenRecordset(prepared_->execute(values, nullptr), Text());
    } catch (const engine::EngineError& e) {
        RaiseProviderError(*conn_, e);
    }
}

std::shared_ptr<DBRecordset> DBStatement::Query(const std::vector<corvalt::Value>& values) {
    BindAll(values);
    return Query();
}

QString DBStatement::Text() const {
    QString out;
    qsizetype from = 0;
    for (size_t i = 0; i < markers_.size(); ++i) {
        out += QStringView(sql_).mid(from, markers_[i] - from);
        out += bound_[i] ? SqlLiteral(values_[i]) : QStringLiteral("?");
        from = markers_[i] + 1;
    }
    out += QStringView(sql_).mid(from);
    return out;
}

}  // namespace stravon
