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

// Where a quoted value that starts at `from` (its opening quote) ends: just after
// its closing quote, a backslash escaping the next character (conninfo) and a
// doubled quote standing for itself (connection strings); the end of the text
// when it is never closed.
qsizetype quotedEnd(const QString& text, qsizetype from) {
    const QChar quote = text.at(from);
    for (qsizetype i = from + 1; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\\') {
            ++i;
        } else if (c == quote) {
            if (i + 1 < text.size() && text.at(i + 1) == quote)
                ++i;
            else
                return i + 1;
        }
    }
    return text.size();
}

// Where an unquoted value that starts at `from` ends: at a ";", and at a blank or
// at "&" / "#" when asked; trailing blanks are not part of it.
qsizetype plainEnd(const QString& text, qsizetype from, bool atBlank, bool atAmpersand) {
    qsizetype i = from;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == u';' || (atBlank && c.isSpace()) || (atAmpersand && (c == u'&' || c == u'#'))) break;
        ++i;
    }
    while (i > from && text.at(i - 1).isSpace()) --i;
    return i;
}

}  // namespace

QString MaskSecrets(const QString& text, const QString& mask) {
    // A password key: any word ending in "password" ("Password", "Database Password")
    // or "pwd", in any case, followed by "=".
    static const QRegularExpression key(
        QStringLiteral(R"((?<![A-Za-z0-9_])(?:[A-Za-z_]*password|pwd)\s*=\s*)"),
        QRegularExpression::CaseInsensitiveOption);
    // The user-info password of a URI: scheme://user:secret@host
    static const QRegularExpression userInfo(
        QStringLiteral(R"([A-Za-z][A-Za-z0-9+.\-]*://[^:/@\s;]*:([^\s;]*)@)"));
    const bool hasKey = text.contains(QLatin1Char('='));
    const bool hasUri = text.contains(QLatin1String("://"));
    if (!hasKey && !hasUri) return text;

    QString out;
    qsizetype copied = 0;
    auto maskRange = [&](const QString& source, qsizetype start, qsizetype end) {
        out += QStringView(source).mid(copied, start - copied);
        if (end > start) out += mask;
        copied = end;
    };
    QString keyed = text;
    if (hasKey) {
        qsizetype from = 0;
        for (;;) {
            const QRegularExpressionMatch m = key.match(text, from);
            if (!m.hasMatch()) break;
            const qsizetype keyStart = m.capturedStart(0);
            const qsizetype valueStart = m.capturedEnd(0);
            qsizetype valueEnd;
            if (valueStart < text.size() && (text.at(valueStart) == u'\'' || text.at(valueStart) == u'"')) {
                valueEnd = quotedEnd(text, valueStart);
            } else if (keyStart > 0 && (text.at(keyStart - 1) == u'?' || text.at(keyStart - 1) == u'&')) {
                valueEnd = plainEnd(text, valueStart, true, true);  // a URI's query
            } else {
                // A key that opens its segment of a connection string takes the value to
                // the ";"; one inside a value (a conninfo "host=h password=x") to the blank.
                const qsizetype segment =
                    keyStart == 0 ? 0 : text.lastIndexOf(QLatin1Char(';'), keyStart - 1) + 1;
                const bool insideValue = QStringView(text).mid(segment, keyStart - segment).contains(u'=');
                valueEnd = plainEnd(text, valueStart, insideValue, false);
            }
            maskRange(text, valueStart, valueEnd);
            from = std::max(valueEnd, valueStart);
            if (from >= text.size()) break;
        }
        out += QStringView(text).mid(copied);
        keyed = out;
    }
    if (!hasUri) return keyed;
    out.clear();
    copied = 0;
    for (auto it = userInfo.globalMatch(keyed); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        maskRange(keyed, m.capturedStart(1), m.capturedEnd(1));
    }
    out += QStringView(keyed).mid(copied);
    return out;
}

QString StripPassword(const QString& connectionString) {
    return MaskSecrets(connectionString, QString());
}

}  // namespace stravon
