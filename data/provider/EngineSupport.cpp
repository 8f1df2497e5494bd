#include "data/provider/EngineSupport.h"

#include "data/provider/Engine.h"

#include <cstdint>
#include <cstring>
#include <vector>

namespace stravon::engine::detail {

int sqliteErrorNumber(int extendedCode) {
    return -(100000 + extendedCode);
}

int postgresErrorNumber(const char* sqlState) {
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
        return -1;
    };
    const char* state = sqlState;
    bool valid = state && std::strlen(state) == 5;
    for (int i = 0; valid && i < 5; ++i) valid = digit(state[i]) >= 0;
    if (!valid) state = "XX000";
    int value = 0;
    for (int i = 0; i < 5; ++i) value = value * 36 + digit(state[i]);
    return -value;
}

bool parseCurrency(const char* p, size_t n, int64_t& raw) {
    const char* end = p + n;
    while (p < end && *p == ' ') ++p;
    while (end > p && end[-1] == ' ') --end;
    bool negative = false;
    if (p < end && (*p == '-' || *p == '+')) negative = *p++ == '-';
    // The magnitude in units of 1/10000, with an overflow guard at every step.
    uint64_t units = 0;
    bool anyDigit = false;
    for (; p < end && *p >= '0' && *p <= '9'; ++p) {
        if (__builtin_mul_overflow(units, uint64_t(10), &units) ||
            __builtin_add_overflow(units, uint64_t(*p - '0'), &units))
            return false;
        anyDigit = true;
    }
    uint64_t scaled;
    if (__builtin_mul_overflow(units, uint64_t(10000), &scaled)) return false;
    int decimals = 0;
    int roundDigit = 0;       // the fifth decimal
    bool beyondHalf = false;  // any non-zero digit after the fifth decimal
    if (p < end && *p == '.') {
        ++p;
        for (; p < end && *p >= '0' && *p <= '9'; ++p, ++decimals) {
            anyDigit = true;
            const int d = *p - '0';
            if (decimals < 4) {
                static const uint64_t weights[4] = {1000, 100, 10, 1};
                if (__builtin_add_overflow(scaled, uint64_t(d) * weights[decimals], &scaled)) return false;
            } else if (decimals == 4) {
                roundDigit = d;
            } else if (d != 0) {
                beyondHalf = true;
            }
        }
    }
    if (p != end || !anyDigit) return false;
    if ((roundDigit > 5 || (roundDigit == 5 && (beyondHalf || (scaled & 1)))) &&
        __builtin_add_overflow(scaled, uint64_t(1), &scaled))
        return false;
    const uint64_t maxMagnitude = negative ? uint64_t(INT64_MAX) + 1 : uint64_t(INT64_MAX);
    if (scaled > maxMagnitude) return false;
    raw = negative ? int64_t(uint64_t(0) - scaled) : int64_t(scaled);
    return true;
}

namespace {

bool digitsAt(const char* p, const char* end, int count, int& value) {
    if (end - p < count) return false;
    value = 0;
    for (int i = 0; i < count; ++i) {
        if (p[i] < '0' || p[i] > '9') return false;
        value = value * 10 + (p[i] - '0');
    }
    return true;
}

// Reads "hh:mm[:ss[.ffffff]]" and an optional time zone; advances p.
bool readTime(const char*& p, const char* end, int& h, int& m, int& s) {
    s = 0;
    if (!digitsAt(p, end, 2, h) || end - p < 5 || p[2] != ':' || !digitsAt(p + 3, end, 2, m)) return false;
    p += 5;
    if (p < end && *p == ':') {
        if (!digitsAt(p + 1, end, 2, s)) return false;
        p += 3;
        if (p < end && *p == '.') {
            ++p;
            while (p < end && *p >= '0' && *p <= '9') ++p;
        }
    }
    if (p < end && (*p == 'Z' || *p == 'z')) {
        ++p;
    } else if (p < end && (*p == '+' || *p == '-')) {
        ++p;
        while (p < end && ((*p >= '0' && *p <= '9') || *p == ':')) ++p;
    }
    return true;
}

}  // namespace

bool parseIsoDateTime(const char* p, size_t n, corvalt::Date& out) {
    const char* end = p + n;
    while (end > p && end[-1] == ' ') --end;
    int y, mo, d;
    if (!digitsAt(p, end, 4, y) || end - p < 10 || p[4] != '-' || !digitsAt(p + 5, end, 2, mo) ||
        p[7] != '-' || !digitsAt(p + 8, end, 2, d))
        return false;
    p += 10;
    int h = 0, mi = 0, s = 0;
    if (p < end) {
        if (*p != ' ' && *p != 'T') return false;
        ++p;
        if (!readTime(p, end, h, mi, s)) return false;
    }
    if (p != end) return false;
    try {
        out = corvalt::Date::fromYmdHms(y, mo, d, h, mi, s);
    } catch (const corvalt::Error&) {
        return false;
    }
    return true;
}

bool parseIsoTime(const char* p, size_t n, corvalt::Date& out) {
    const char* end = p + n;
    while (end > p && end[-1] == ' ') --end;
    int h, mi, s;
    if (!readTime(p, end, h, mi, s) || p != end) return false;
    try {
        out = corvalt::Date::fromYmdHms(1899, 12, 30, h, mi, s);
    } catch (const corvalt::Error&) {
        return false;
    }
    return true;
}

namespace {

bool isWordStart(QChar c) {
    return c.isLetter() || c == QLatin1Char('_');
}
bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

enum class Token { Word, QuotedWord, Semicolon, Placeholder };

// The tokens of an SQL text that matter to the engines: words, quoted identifiers,
// statement separators and "?" value markers.
void tokenize(QStringView sql, const std::function<void(Token, QStringView)>& onToken) {
    const qsizetype n = sql.size();
    qsizetype i = 0;
    auto skipQuoted = [&](QChar close, bool backslashEscapes) {
        // i is just after the opening quote; a doubled closing quote is part of the text.
        while (i < n) {
            const QChar c = sql[i];
            if (backslashEscapes && c == QLatin1Char('\\')) {
                i += 2;
                continue;
            }
            ++i;
            if (c == close) {
                if (i < n && sql[i] == close) {
                    ++i;
                    continue;
                }
                return;
            }
        }
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'')) {
            ++i;
            skipQuoted(QLatin1Char('\''), false);
        } else if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            const QChar close = c == QLatin1Char('[') ? QLatin1Char(']') : c;
            const qsizetype start = ++i;
            while (i < n && sql[i] != close) ++i;
            onToken(Token::QuotedWord, sql.mid(start, i - start));
            if (i < n) ++i;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            while (i < n && sql[i] != QLatin1Char('\n')) ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            i += 2;
            while (i + 1 < n && !(sql[i] == QLatin1Char('*') && sql[i + 1] == QLatin1Char('/'))) ++i;
            i = qMin(n, i + 2);
        } else if (c == QLatin1Char('$') && i + 1 < n &&
                   (sql[i + 1] == QLatin1Char('$') || isWordStart(sql[i + 1]))) {
            // A dollar-quoted string $tag$ ... $tag$ (PostgreSQL).
            qsizetype j = i + 1;
            while (j < n && sql[j] != QLatin1Char('$') && isWordChar(sql[j])) ++j;
            if (j < n && sql[j] == QLatin1Char('$')) {
                const QStringView tag = sql.mid(i, j - i + 1);
                const qsizetype close = sql.indexOf(tag, j + 1);
                i = close < 0 ? n : close + tag.size();
            } else {
                i = j;
            }
        } else if ((c == QLatin1Char('E') || c == QLatin1Char('e')) && i + 1 < n &&
                   sql[i + 1] == QLatin1Char('\'') && (i == 0 || !isWordChar(sql[i - 1]))) {
            i += 2;
            skipQuoted(QLatin1Char('\''), true);
        } else if (c.isDigit()) {
            while (i < n && (isWordChar(sql[i]) || sql[i] == QLatin1Char('.'))) ++i;
        } else if (isWordStart(c)) {
            const qsizetype start = i;
            while (i < n && isWordChar(sql[i])) ++i;
            onToken(Token::Word, sql.mid(start, i - start));
        } else {
            if (c == QLatin1Char(';')) onToken(Token::Semicolon, sql.mid(i, 1));
            if (c == QLatin1Char('?')) onToken(Token::Placeholder, sql.mid(i, 1));
            ++i;
        }
    }
}

}  // namespace

void scanIdentifiers(QStringView sql, const std::function<void(QStringView, bool)>& visit) {
    tokenize(sql, [&](Token t, QStringView text) {
        if (t == Token::Word || t == Token::QuotedWord) visit(text, t == Token::QuotedWord);
    });
}

bool changesSchema(QStringView sql) {
    bool atStart = true;
    bool found = false;
    tokenize(sql, [&](Token t, QStringView text) {
        if (t == Token::Semicolon) {
            atStart = true;
            return;
        }
        if (t == Token::Placeholder) return;
        if (atStart && t == Token::Word &&
            (text.compare(QLatin1String("CREATE"), Qt::CaseInsensitive) == 0 ||
             text.compare(QLatin1String("ALTER"), Qt::CaseInsensitive) == 0 ||
             text.compare(QLatin1String("DROP"), Qt::CaseInsensitive) == 0))
            found = true;
        atStart = false;
    });
    return found;
}

StatementsInfo describeStatements(QStringView sql) {
    static const char* const bare[] = {"BEGIN", "START",     "COMMIT",  "END",     "ROLLBACK",
                                       "ABORT", "SAVEPOINT", "RELEASE", "PREPARE", "COPY"};
    StatementsInfo info;
    qsizetype from = 0;
    int tokens = 0;  // of the statement so far
    bool set = false;
    tokenize(sql, [&](Token t, QStringView text) {
        const qsizetype at = text.data() - sql.data();
        if (t == Token::Semicolon) {
            if (tokens > 0) info.statements.push_back({from, at});
            from = at + 1;
            tokens = 0;
            return;
        }
        const int position = tokens++;
        if (t != Token::Word || position > 1) return;
        if (position == 1) {
            // SET TRANSACTION applies to the transaction itself.
            if (set && text.compare(QLatin1String("TRANSACTION"), Qt::CaseInsensitive) == 0)
                info.controlsTransaction = true;
            return;
        }
        set = text.compare(QLatin1String("SET"), Qt::CaseInsensitive) == 0;
        for (const char* word : bare)
            if (text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0) info.controlsTransaction = true;
    });
    if (tokens > 0) info.statements.push_back({from, sql.size()});
    return info;
}

void splitQualifiedName(const QString& qualified, QString& schema, QString& name) {
    auto unquote = [](QString part) {
        part = part.trimmed();
        if (part.size() >= 2 && ((part.front() == QLatin1Char('"') && part.back() == QLatin1Char('"')) ||
                                 (part.front() == QLatin1Char('[') && part.back() == QLatin1Char(']')) ||
                                 (part.front() == QLatin1Char('`') && part.back() == QLatin1Char('`'))))
            part = part.mid(1, part.size() - 2);
        return part;
    };
    // The dot that separates the parts is the last one outside quotes.
    qsizetype dot = -1;
    QChar open;
    for (qsizetype i = 0; i < qualified.size(); ++i) {
        const QChar c = qualified[i];
        if (!open.isNull()) {
            if ((open == QLatin1Char('[') && c == QLatin1Char(']')) ||
                (open != QLatin1Char('[') && c == open))
                open = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('[') || c == QLatin1Char('`')) {
            open = c;
        } else if (c == QLatin1Char('.')) {
            dot = i;
        }
    }
    if (dot < 0) {
        schema.clear();
        name = unquote(qualified);
    } else {
        schema = unquote(qualified.left(dot));
        name = unquote(qualified.mid(dot + 1));
    }
}

}  // namespace stravon::engine::detail

namespace stravon::engine {

std::vector<qsizetype> placeholderPositions(QStringView sql) {
    std::vector<qsizetype> positions;
    detail::tokenize(sql, [&](detail::Token t, QStringView text) {
        if (t == detail::Token::Placeholder) positions.push_back(text.data() - sql.data());
    });
    return positions;
}

}  // namespace stravon::engine
