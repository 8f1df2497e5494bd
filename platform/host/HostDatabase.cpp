/*
 * Holds the program's one HostDatabase in a function-local static, so that a library can register
 * while it loads; registering another destroys the previous one, and references to it end there.
 */
#include "platform/host/HostDatabase.h"

#include "platform/value/Error.h"

namespace corvalt::host {

namespace {
std::unique_ptr<HostDatabase>& registered() {
    static std::unique_ptr<HostDatabase> database;
    return database;
}
}  // namespace

HostDatabase& TheHostDatabase() {
    if (!registered())
        throw corvalt::Error(429, QStringLiteral("Zorvex"),
                             QStringLiteral("Programul nu are biblioteca de acces la baza de date"));
    return *registered();
}

void RegisterHostDatabase(std::unique_ptr<HostDatabase> database) {
    registered() = std::move(database);
}

}  // namespace corvalt::host
