// What the host asks of the database, without standing on the data access
// library: its connection opened, and the statements on the host's tables with
// the rows they give. The data access library registers its own when it loads
// (data/HostDatabase.cpp), as a higher library registers a hook; a program
// without it opens no database, and the host says so.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

namespace stravon {
class DBConnection;
}

namespace corvalt::host {

// The rows of one statement, read forward: a field as a number or as a text.
class HostRows {
public:
    virtual ~HostRows() = default;
    virtual bool atEnd() = 0;
    virtual void next() = 0;
    virtual int32_t number(const QString& field) = 0;
    virtual QString text(const QString& field) = 0;
};

// Every call raises corvalt::Error when the database refuses it.
class HostDatabase {
public:
    virtual ~HostDatabase() = default;
    // A new connection, opened with `account` and `password`.
    virtual std::shared_ptr<stravon::DBConnection> open(const QString& connectionString, const QString& account,
                                                        const QString& password) = 0;
    // The statement's rows; null when it gives none.
    virtual std::unique_ptr<HostRows> execute(stravon::DBConnection& connection, const QString& statement) = 0;
    virtual void begin(stravon::DBConnection& connection) = 0;
    virtual void commit(stravon::DBConnection& connection) = 0;
    virtual void rollback(stravon::DBConnection& connection) = 0;
};

// The one registered; raises corvalt::Error when there is none.
HostDatabase& TheHostDatabase();
void RegisterHostDatabase(std::unique_ptr<HostDatabase> database);

}  // namespace corvalt::host
