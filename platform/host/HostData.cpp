/*
 * Keeps units, users and rights in three tables through SQL statements built as text and sent over
 * the caller's connection. Reads walk the returned rows forward and copy them into plain
 * structures; saves are upserts, so a caller need not ask first whether the row exists.
 * EnsureTables has to come before the other calls on a new database, since they name its tables
 * directly. The list of restricting identifiers belongs to the process, not to an object or a
 * connection, so one AddRestriction changes what Rights answers for every HostData.
 */
#include "platform/host/HostData.h"

#include "platform/host/HostDatabase.h"

#include <QStringList>

namespace corvalt::host {

const QString HostData::AnyAction = QStringLiteral("*");

namespace {
// Every text column holds 64 characters; longer texts are cut here, so that both
// engines store the same (one would refuse them, the other keep them whole).
constexpr qsizetype kTextSize = 64;
// A 70-character name keeps its first 64 characters; a shorter one comes back unchanged. The cut
// goes before SqlText: made on the finished literal, it could drop the closing apostrophe or split
// a doubled one.
QString fit(const QString& text) {
    return text.left(kTextSize);
}
}  // namespace

namespace {
// Built at the first call, so identifiers can be added even during static initialisation.
QStringList& restrictions() {
    static QStringList ids;
    return ids;
}
}  // namespace

void HostData::AddRestriction(const QString& actionId) {
    if (!restrictions().contains(actionId)) restrictions() << actionId;
}

QString SqlText(const QString& text) {
    QString s = text;
    // The text D'Arc becomes the literal 'D''Arc', so an apostrophe in a name does not end the
    // literal early.
    s.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

// The shared pointer keeps the connection alive as long as this object; it must not be null, as
// the methods dereference it unchecked.
HostData::HostData(std::shared_ptr<stravon::DBConnection> connection) : connection_(std::move(connection)) {}

namespace {
// The result may be null for a statement without rows, so readers test the pointer before atEnd.
// With no database registered, the lookup throws before anything is sent.
std::unique_ptr<HostRows> run(stravon::DBConnection& connection, const QString& statement) {
    return TheHostDatabase().execute(connection, statement);
}
}  // namespace

void HostData::EnsureTables() {
    // IF NOT EXISTS lets this run at each start. It leaves an existing table as it is: a column
    // added to these texts would not reach a database already created.
    run(*connection_,
        QStringLiteral("CREATE TABLE IF NOT EXISTS hostUnit (CodUnit INTEGER NOT NULL PRIMARY KEY, "
                       "Denumire VARCHAR(64) NOT NULL)"));
    run(*connection_, QStringLiteral(
        "CREATE TABLE IF NOT EXISTS hostUser (Account VARCHAR(64) NOT NULL PRIMARY KEY, "
        "FirstName VARCHAR(64) NOT NULL, LastName VARCHAR(64) NOT NULL, Role VARCHAR(64) NOT NULL)"));
    // The pair of account and identifier is the key that the ON CONFLICT clause of SetRights
    // relies on.
    run(*connection_, QStringLiteral(
        "CREATE TABLE IF NOT EXISTS hostRight (Account VARCHAR(64) NOT NULL, ActionId VARCHAR(64) NOT NULL, "
        "Rights INTEGER NOT NULL, PRIMARY KEY (Account, ActionId))"));
}

namespace {

// The table name enters the statement unquoted, so only fixed names belong here.
int32_t countOf(stravon::DBConnection& c, const QString& table) {
    auto rs = run(c, QStringLiteral("SELECT COUNT(*) AS N FROM ") + table);
    return rs && !rs->atEnd() ? rs->number(QStringLiteral("N")) : 0;
}

// Reads the current row without moving on; the caller has checked that there is one.
HostUser userOf(HostRows& rs) {
    return HostUser{rs.text(QStringLiteral("Account")), rs.text(QStringLiteral("FirstName")),
                    rs.text(QStringLiteral("LastName")), rs.text(QStringLiteral("Role"))};
}

}  // namespace

bool HostData::SeedNewDatabase(const HostUser& first) {
    if (first.account.isEmpty()) return false;
    // A database that has its users is not written: asked first outside a transaction,
    // so that a start never waits for another program's write (a closing that holds
    // the database while its calendar waits for the clerk).
    if (countOf(*connection_, QStringLiteral("hostUser")) > 0) return false;
    HostDatabase& database = TheHostDatabase();
    database.begin(*connection_);
    try {
        // Counted again inside the transaction, because another program may have added its first
        // user since the count above. The commit here only ends the transaction, with nothing
        // written.
        if (countOf(*connection_, QStringLiteral("hostUser")) > 0) {
            database.commit(*connection_);
            return false;
        }
        // These saves use the same connection and so fall within the transaction: a failure in the
        // unit also takes back the user and the rights.
        SaveUser(first);
        SetRights(first.account, AnyAction, AllRights);
        if (countOf(*connection_, QStringLiteral("hostUnit")) == 0)
            SaveUnit(HostUnit{1, QStringLiteral("Unitatea 1")});
        database.commit(*connection_);
    } catch (...) {
        database.rollback(*connection_);
        throw;
    }
    return true;
}

QList<HostUnit> HostData::Units() {
    QList<HostUnit> out;
    auto rs = run(*connection_, QStringLiteral("SELECT CodUnit, Denumire FROM hostUnit ORDER BY CodUnit"));
    for (; rs && !rs->atEnd(); rs->next())
        out.append(HostUnit{rs->number(QStringLiteral("CodUnit")), rs->text(QStringLiteral("Denumire"))});
    return out;
}

std::optional<HostUnit> HostData::Unit(int32_t code) {
    auto rs = run(*connection_,
                  QStringLiteral("SELECT CodUnit, Denumire FROM hostUnit WHERE CodUnit=") + QString::number(code));
    if (!rs || rs->atEnd()) return std::nullopt;
    return HostUnit{rs->number(QStringLiteral("CodUnit")), rs->text(QStringLiteral("Denumire"))};
}

void HostData::SaveUnit(const HostUnit& unit) {
    // The two values go in by one arg call, which replaces both markers in a single pass; a name
    // containing "%1" is therefore stored literally.
    run(*connection_, QStringLiteral("INSERT INTO hostUnit (CodUnit, Denumire) VALUES (%1, %2) "
                                     "ON CONFLICT (CodUnit) DO UPDATE SET Denumire=excluded.Denumire")
                          .arg(QString::number(unit.code), SqlText(fit(unit.name))));
}

QList<HostUser> HostData::Users() {
    QList<HostUser> out;
    auto rs = run(*connection_,
                  QStringLiteral("SELECT Account, FirstName, LastName, Role FROM hostUser ORDER BY Account"));
    for (; rs && !rs->atEnd(); rs->next()) out.append(userOf(*rs));
    return out;
}

std::optional<HostUser> HostData::User(const QString& account) {
    auto rs = run(*connection_,
                  QStringLiteral("SELECT Account, FirstName, LastName, Role FROM hostUser WHERE Account=") +
                      SqlText(account));
    if (!rs || rs->atEnd()) return std::nullopt;
    return userOf(*rs);
}

void HostData::SaveUser(const HostUser& user) {
    run(*connection_,
        QStringLiteral("INSERT INTO hostUser (Account, FirstName, LastName, Role) VALUES (%1, %2, %3, %4) "
                       "ON CONFLICT (Account) DO UPDATE SET FirstName=excluded.FirstName, "
                       "LastName=excluded.LastName, Role=excluded.Role")
            .arg(SqlText(fit(user.account)), SqlText(fit(user.firstName)), SqlText(fit(user.lastName)),
                 SqlText(fit(user.role))));
}

int32_t HostData::Rights(const QString& account, const QString& actionId) {
    auto rs = run(
        *connection_,
        QStringLiteral(
            "SELECT ActionId, Rights FROM hostRight WHERE Account=%1 AND (ActionId=%2 OR ActionId=%3)")
            .arg(SqlText(account), SqlText(actionId), SqlText(AnyAction)));
    // Optionals tell a missing row from a stored 0. With 0 on the identifier and 65535 on "*", the
    // answer is 0: a row of its own can take a right away. The rows may come in either order.
    std::optional<int32_t> own, any;
    for (; rs && !rs->atEnd(); rs->next()) {
        const int32_t mask = rs->number(QStringLiteral("Rights"));
        if (rs->text(QStringLiteral("ActionId")) == actionId)
            own = mask;
        else
            any = mask;
    }
    // With only a "*" row of 65535, a restricting identifier gives 0 here, while an ordinary one
    // gives 65535 below.
    if (restrictions().contains(actionId)) return own.value_or(0);
    return own.value_or(any.value_or(0));
}

// The mask replaces the stored one and is not merged with it: 4 saved over 3 leaves 4, not 7.
void HostData::SetRights(const QString& account, const QString& actionId, int32_t mask) {
    run(*connection_,
        QStringLiteral("INSERT INTO hostRight (Account, ActionId, Rights) VALUES (%1, %2, %3) "
                       "ON CONFLICT (Account, ActionId) DO UPDATE SET Rights=excluded.Rights")
            .arg(SqlText(fit(account)), SqlText(fit(actionId)), QString::number(mask)));
}

}  // namespace corvalt::host
