// The program's entry. For now it opens the embedded default database (the file
// named by CORVALT_DB, or ~/.local/share/corvalt/corvalt.db), creates or upgrades
// its schema, says which database it opened and at which schema version, and ends.
#include <QDir>
#include <QFileInfo>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include "data/DBConnection.h"
#include "platform/value/Error.h"
#include "schema/Schema.h"

namespace {

QString databasePath() {
    const QByteArray fromEnvironment = qgetenv("CORVALT_DB");
    if (!fromEnvironment.isEmpty()) return QString::fromLocal8Bit(fromEnvironment);
    return QDir::homePath() + QStringLiteral("/.local/share/corvalt/corvalt.db");
}

}  // namespace

int main() {
    const QString path = QFileInfo(databasePath()).absoluteFilePath();
    try {
        if (path.contains(QLatin1Char(';')))
            throw corvalt::Error(5, QStringLiteral("corvalt"),
                                 QStringLiteral("Calea bazei de date nu poate contine ';': ") + path);
        if (!QDir().mkpath(QFileInfo(path).absolutePath()))
            throw corvalt::Error(
                5, QStringLiteral("corvalt"),
                QStringLiteral("Nu se poate crea folderul ") + QFileInfo(path).absolutePath());
        auto conn = stravon::DBConnection::create();
        conn->OpenConnection(QStringLiteral("Provider=SQLite;Data Source=") + path);
        const int version = corvalt::schema::PrepareDatabase(*conn);
        std::printf("Corvalt: baza de date %s, schema versiunea %d\n",
                    qPrintable(QDir::toNativeSeparators(path)), version);
        conn->CloseConnection();
        return EXIT_SUCCESS;
    } catch (const corvalt::Error& e) {
        std::fprintf(stderr, "Corvalt: baza de date %s nu poate fi deschisa: [%d] %s\n", qPrintable(path),
                     e.number(), qPrintable(e.description()));
        return EXIT_FAILURE;
    }
}
