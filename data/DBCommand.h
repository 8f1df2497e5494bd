// A command object shaped after the ADO command model. It stores its settings and
// executes nothing: Execute and CreateParameter return null, Parameters and
// FieldsDefinition read as null.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

#include "data/DBField.h"
#include "platform/value/Value.h"

namespace stravon {

class DBConnection;
class DBFields;
class DBParameter;
class DBParameters;
class DBRecordset;

// Derives from enable_shared_from_this, so an instance has to live under a shared_ptr, which
// create() gives it. Setting CommandText and ActiveConnection does not change what Execute
// returns, so a caller has to test the result before using it.
class DBCommand : public std::enable_shared_from_this<DBCommand> {
public:
    static std::shared_ptr<DBCommand> create();

    // Has nothing to stop, because Execute starts no work.
    void Cancel() {}
    std::shared_ptr<DBParameter> CreateParameter(const QString& Name = QString(),
                                                 DBFieldTypeConstans ParamType = adEmpty,
                                                 int32_t Direction = 1, int32_t Size = 0,
                                                 const corvalt::Value& Value = corvalt::Value());
    std::shared_ptr<DBRecordset> Execute();
    std::shared_ptr<DBRecordset> Execute(int32_t& RecordsAffected);
    // Neither reference is written: RecordsAffected and Parameters keep the caller's values, and
    // Options is ignored.
    std::shared_ptr<DBRecordset> Execute(int32_t& RecordsAffected, corvalt::Value& Parameters,
                                         int32_t Options = -1);

    const std::shared_ptr<DBConnection>& ActiveConnection() const { return activeConnection_; }
    // Shares ownership: the command keeps the connection alive until another one, or null, is set.
    void setActiveConnection(std::shared_ptr<DBConnection> v) { activeConnection_ = std::move(v); }
    const QString& CommandText() const { return commandText_; }
    void setCommandText(const QString& v) { commandText_ = v; }
    int32_t CommandTimeout() const { return commandTimeout_; }
    // Stored as given, with no range check, and not handed on to the connection.
    void setCommandTimeout(int32_t v) { commandTimeout_ = v; }
    int32_t CommandType() const { return commandType_; }
    void setCommandType(int32_t v) { commandType_ = v; }
    std::shared_ptr<DBParameters> Parameters() const { return parameters_; }
    bool Prepared() const { return prepared_; }
    void setPrepared(bool v) { prepared_ = v; }
    // There is no setter and nothing here changes state_, so it reads 0 even after Execute.
    int32_t State() const { return state_; }
    const QString& Name() const { return name_; }
    void setName(const QString& v) { name_ = v; }
    const QString& ConnectionName() const { return connectionName_; }
    void setConnectionName(const QString& v) { connectionName_ = v; }
    std::shared_ptr<DBFields> FieldsDefinition() const { return fieldsDefinition_; }

private:
    // Private, so that a command cannot be built on the stack, where shared_from_this would fail.
    DBCommand() = default;

    std::shared_ptr<DBConnection> activeConnection_;
    QString commandText_;
    int32_t commandTimeout_ = 0;
    int32_t commandType_ = 0;
    std::shared_ptr<DBParameters> parameters_;  // never created
    bool prepared_ = false;
    int32_t state_ = 0;
    QString name_;
    QString connectionName_;
    std::shared_ptr<DBFields> fieldsDefinition_;  // never created
};

}  // namespace stravon
