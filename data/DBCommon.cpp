#include "data/DBCommon.h"

#include <QRegularExpression>
#include <QStringList>

#include <atomic>

#include "data/DBConnection.h"
#include "data/DBError.h"
#include "data/ILogConsumer.h"
#include "data/provider/Engine.h"
#include "platform/value/Error.h"

namespace stravon {

namespace {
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
    if (text.isEmpty()) ApplyMessageText(error, QString());
    throw corvalt::Error(number, source, QLatin1Char('[') + error.SQLState() + QStringLiteral("] ") + text);
}

void ApplyMessageText(DBError& error, const QString& suffix) {
    const QString tableText = MessageTableText(error.Number(), MessageLocale());
    if (!tableText.isEmpty()) error.setDescription(tableText);
    error.setDescription(error.Description() + suffix);
    throw corvalt::Error(error.Number(), error.Source(), error.Description());
}

void RaiseProviderError(DBConnection& connection, const engine::EngineError& engineError,
                        const QString& text) {
    if (connection.ProviderType() == WXProvider) {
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

namespace {

// Blanks the secrets inside a libpq conninfo: keyword form "password = 'x y'"
// and URI form "postgresql://user:secret@host/db?password=x".
QString stripConninfoPassword(QString value) {
    static const QRegularExpression keyword(
        QStringLiteral(R"((^|\s)(password)\s*=\s*('(?:[^'\\]|\\.)*'?|\S*))"),
        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression uriUserInfo(QStringLiteral(R"((://[^:/@\s]*:)[^@\s]*@)"));
    static const QRegularExpression uriQuery(QStringLiteral(R"(([?&]password=)[^&\s]*)"),
                                             QRegularExpression::CaseInsensitiveOption);
    value.replace(keyword, QStringLiteral("\\1\\2="));
    value.replace(uriUserInfo, QStringLiteral("\\1@"));
    value.replace(uriQuery, QStringLiteral("\\1"));
    return value;
}

}  // namespace

QString StripPassword(const QString& connectionString) {
    QStringList segments = connectionString.split(QLatin1Char(';'));
    for (QString& segment : segments) {
        const int eq = segment.indexOf(QLatin1Char('='));
        if (eq < 0) continue;
        const QString key = segment.left(eq).trimmed();
        if (key.contains(QLatin1String("password"), Qt::CaseInsensitive) ||
            key.compare(QLatin1String("pwd"), Qt::CaseInsensitive) == 0) {
            segment.truncate(eq + 1);
        } else {
            segment = segment.left(eq + 1) + stripConninfoPassword(segment.mid(eq + 1));
        }
    }
    return segments.join(QLatin1Char(';'));
}

}  // namespace stravon
