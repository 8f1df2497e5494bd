#include "platform/value/Secrets.h"

#include <QRegularExpression>

#include <algorithm>

namespace corvalt {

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

}  // namespace corvalt
