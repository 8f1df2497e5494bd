// The host's database on this library, registered when the library loads: the
// host stands below the data layer and reaches it only through this.
#include "platform/host/HostDatabase.h"

#include "data/DBConnection.h"
#include "data/DBRecordset.h"

namespace stravon {

namespace {

// Shares ownership of the recordset, so the rows stay readable after execute has returned. The
// cursor position is the recordset's own: next moves it for every holder of the same recordset.
class RecordsetRows : public corvalt::host::HostRows {
public:
    explicit RecordsetRows(std::shared_ptr<DBRecordset> rs) : rs_(std::move(rs)) {}
    bool atEnd() override { return rs_->Eof(); }
    void next() override { rs_->MoveNext(); }
    int32_t number(const QString& field) override { return rs_->GetFldAsLong(field); }
    QString text(const QString& field) override { return rs_->GetFldAsString(field); }

private:
    std::shared_ptr<DBRecordset> rs_;
};

class ConnectionDatabase : public corvalt::host::HostDatabase {
public:
    std::shared_ptr<DBConnection> open(const QString& connectionString, const QString& account,
                                       const QString& password) override {
        auto connection = DBConnection::create();
        connection->OpenConnection(connectionString, account, password);
        return connection;
    }
    // Returns null when Execute yields no recordset, so a caller must test the result before
    // asking for atEnd.
    std::unique_ptr<corvalt::host::HostRows> execute(DBConnection& connection, const QString& statement) override {
        std::shared_ptr<DBRecordset> rs = connection.Execute(statement);
        if (!rs) return nullptr;
        return std::make_unique<RecordsetRows>(std::move(rs));
    }
    void begin(DBConnection& connection) override { connection.BeginTrans(); }
    void commit(DBConnection& connection) override { connection.CommitTrans(); }
    void rollback(DBConnection& connection) override { connection.RollbackTrans(); }
};

// The constant gives the lambda an initialiser that runs with the library's static initialisation.
// The order across source files is not fixed there, so the constructor of ConnectionDatabase
// should not rely on another file's dynamically initialised globals. Ownership of the object
// passes to the host.
const bool kRegistered = [] {
    corvalt::host::RegisterHostDatabase(std::make_unique<ConnectionDatabase>());
    return true;
}();

}  // namespace

}  // namespace stravon
