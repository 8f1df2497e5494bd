// The host's own data in host tables of the database: units (code, name), users
// (account, first and last name, role) and rights (a bit mask per user and action
// identifier). The tables are created when missing, in SQL that both engines read.
// A right row with the identifier "*" holds the user's rights on every identifier
// that has no row of its own. Texts are kept to 64 characters.
#pragma once

#include <QList>
#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace stravon {
class DBConnection;
}

namespace corvalt::host {

struct HostUnit {
    int32_t code = 0;
    QString name;
};

struct HostUser {
    QString account;
    QString firstName;
    QString lastName;
    QString role;
};

class HostData {
public:
    // Every bit of a 16-bit mask: what the first account of a new database receives.
    static constexpr int32_t AllRights = 0xFFFF;
    static const QString AnyAction;  // "*"

    // The connection stays the caller's; it must be open. Errors of the data access
    // library (corvalt::Error) reach the caller.
    explicit HostData(std::shared_ptr<stravon::DBConnection> connection);

    const std::shared_ptr<stravon::DBConnection>& connection() const { return connection_; }

    // Creates hostUnit, hostUser and hostRight when missing.
    void EnsureTables();
    // On a database without users: `first` becomes its first user with every right,
    // and, when there is no unit either, unit 1 is created. True when it did so.
    bool SeedNewDatabase(const HostUser& first);

    QList<HostUnit> Units();
    std::optional<HostUnit> Unit(int32_t code);
    void SaveUnit(const HostUnit& unit);  // insert or replace the name

    QList<HostUser> Users();  // by account
    std::optional<HostUser> User(const QString& account);
    void SaveUser(const HostUser& user);  // insert or replace

    // The mask of the user on the identifier (exact letter case): its own row, else
    // the "*" row, else 0. An identifier that restricts the user takes its own row only.
    int32_t Rights(const QString& account, const QString& actionId);
    // Marks an identifier whose right narrows what the user may do (a right to "only"
    // some of a window): the "*" row, which holds every right, must not narrow the
    // user who holds it, so that only a row of the identifier's own grants it.
    static void AddRestriction(const QString& actionId);
    void SetRights(const QString& account, const QString& actionId, int32_t mask);

private:
    std::shared_ptr<stravon::DBConnection> connection_;
};

// An SQL text literal: the text between apostrophes, each apostrophe doubled.
QString SqlText(const QString& text);

}  // namespace corvalt::host
