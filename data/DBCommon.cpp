/*
 * Builds and throws the library's errors and holds the message locale they are worded in. An error
 * raised with a number alone takes its text from the message table, while an engine failure is
 * first stored in the connection's Error and then thrown again with its SQL state. The raise
 * routines end in a throw, so code after a call to one is not reached.
 */
#include "data/DBCommon.h"

#include <QStringList>

#include <atomic>

#include "data/DBConnection.h"
#include "data/DBError.h"
#include "data/ILogConsumer.h"
#include "data/provider/Engine.h"
#include "platform/value/Error.h"

namespace stravon {

namespace {
// One value for the whole process, shared by all connections; being atomic, it can be set and read
// from several threads without a lock.
std::atomic<int16_t> gMessageLocale{0};
}

QString LibraryVersion() {
    return QStringLiteral("%1.%2.%3")
        .arg(StravonVersionMajor)
        .arg(StravonVersionMinor)
        .arg(StravonVersionRevision);
}

int16_t MessageLocale() {
    return gMessageLocale.load();
}

void setMessageLocale(int16_t locale) {
    gMessageLocale.store(locale);
}

void RaiseDBError(int32_t number, const QString& source, const QString& text) {
    DBError error;
    error.setNumber(number);
    error.setDescription(text);
    error.setSource(source);
    error.setSQLState(QStringLiteral("0"));
    // ApplyMessageText throws, so the line below runs just for a text given by the caller: "no
    // file" becomes "[0] no file".
    if (text.isEmpty()) ApplyMessageText(error, QString());
    throw corvalt::Error(number, source, QLatin1Char('[') + error.SQLState() + QStringLiteral("] ") + text);
}

void ApplyMessageText(DBError& error, const QString& suffix) {
    // Without a table text the description already in the error is kept; the suffix is added in
    // both cases.
    const QString tableText = MessageTableText(error.Number(), MessageLocale());
    if (!tableText.isEmpty()) error.setDescription(tableText);
    error.setDescription(error.Description() + suffix);
    throw corvalt::Error(error.Number(), error.Source(), error.Description());
}

void RaiseProviderError(DBConnection& connection, const engine::EngineError& engineError,
                        const QString& text) {
    if (connection.ProviderType() == WXProvider) {
        // engineError and text are not used on this path: the caller must have filled the
        // connection's Error before. The wording is done on a copy, so the stored description
        // stays as it was.
        DBError copy = *connection.Error();
        ApplyMessageText(copy, QString());
    }
    const QString description = text.isEmpty() ? engineError.description() : text;
    DBError& stored = *connection.Error();
    stored.setNumber(engineError.number());
    stored.setSource(engineError.source());
    stored.setSQLState(engineError.sqlState());
    stored.setDescription(description);
    throw engine::EngineError(engineError.number(), engineError.source(), description,
                              engineError.sqlState());
}

void RaiseSubscriptOutOfRange() {
    throw corvalt::Error(9, QStringLiteral("Stravon"), QStringLiteral("Subscript out of range"));
}

void RaiseUnknownKey() {
    throw corvalt::Error(5, QStringLiteral("Stravon"), QStringLiteral("Invalid procedure call or argument"));
}

void RaiseDuplicateKey() {
    throw corvalt::Error(457, QStringLiteral("Stravon"),
                         QStringLiteral("This key is already associated with an element of this collection"));
}

void WriteLogLine(const std::shared_ptr<ILogConsumer>& consumer, const QString& name, const QString& text,
                  int level, const QString& context) {
    if (!consumer) return;
    QString message = name + text;
    int logLevel = level;
    QString logContext = context;
    consumer->writeToLog(message, logLevel, logContext);
}

QString StripPassword(const QString& connectionString) {
    return MaskSecrets(connectionString, QString());
}

}  // namespace stravon
