/*
 * Translates DB2 SQL in one left-to-right pass over the source text. At each position the loop in
 * run() either copies a whole quoted, commented or dollar-quoted stretch, hands a word to word(),
 * or copies a single character. The steps share i_, the next source position, and out_, the text
 * written so far, and each step must move i_ past what it dealt with. Replacements go straight to
 * out_ and are not scanned again, so a CURRENT_USER put in by a rewrite stays as it is.
 */
#include "data/socket/Db2Dialect.h"

#include <QStringView>

namespace stravon::socket {

namespace {

// Digits and "$" may continue a word though they cannot start one: A$B is read as one word, so its
// "$" is not tried as the opening of a dollar quote.
bool isWordChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

bool isWordStart(QChar c) {
    return c.isLetter() || c == QLatin1Char('_');
}

// What a statement does, from its first word: the column name DEFAULT is rewritten only
// in queries, USER only in statements that read or change rows.
enum class Kind { Unknown, Query, Rows, Other };

// A first word in neither list, such as CREATE, gives Other: USER and DEFAULT then stay as
// written, while the CURRENT registers and IDENTITY_VAL_LOCAL() are still rewritten, since word()
// does not ask the kind for those.
Kind kindOf(QStringView firstWord) {
    static const char* const queries[] = {"SELECT", "WITH"};
    static const char* const rows[] = {"INSERT", "UPDATE", "DELETE", "VALUES", "CALL", "MERGE"};
    for (const char* w : queries) {
        if (firstWord.compare(QLatin1String(w), Qt::CaseInsensitive) == 0) return Kind::Query;
    }
    for (const char* w : rows) {
        if (firstWord.compare(QLatin1String(w), Qt::CaseInsensitive) == 0) return Kind::Rows;
    }
    return Kind::Other;
}

// The PostgreSQL form of "CURRENT <word>", or an empty text when <word> names no register.
QString currentRegister(QStringView word) {
    auto is = [&](const char* name) { return word.compare(QLatin1String(name), Qt::CaseInsensitive) == 0; };
    // All time registers read the time the statement started, so that they agree with
    // each other inside one statement, as DB2's do.
    if (is("DATE")) return QStringLiteral("CAST(statement_timestamp() AS DATE)");
    // The truncation drops the fraction of a second, which the cast to TIME alone would keep:
    // 10:15:30.7 gives 10:15:30.
    if (is("TIME")) return QStringLiteral("CAST(date_trunc('second', statement_timestamp()) AS TIME)");
    if (is("TIMESTAMP")) return QStringLiteral("CAST(statement_timestamp() AS TIMESTAMP)");
    // An offset of +05:30 gives 5 * 10000 + 30 * 100 = 53000. West of UTC both parts are negative,
    // so -03:30 gives -33000.
    if (is("TIMEZONE")) {
        // DB2 gives the offset from UTC as a decimal hhmmss.
        return QStringLiteral(
            "CAST(EXTRACT(TIMEZONE_HOUR FROM statement_timestamp()) * 10000 + "
            "EXTRACT(TIMEZONE_MINUTE FROM statement_timestamp()) * 100 AS NUMERIC(6, 0))");
    }
    if (is("SCHEMA")) return Db2NameExpression(QStringLiteral("CURRENT_SCHEMA"));
    if (is("SERVER")) return Db2NameExpression(QStringLiteral("current_database()"));
    if (is("PATH")) return QStringLiteral("current_setting('search_path')");
    if (is("NODE")) return QStringLiteral("0");
    if (is("USER")) return Db2NameExpression(QStringLiteral("CURRENT_USER"));
    // The empty text tells currentForm() to leave the source alone, as for the CURRENT ROW of a
    // window frame.
    return QString();
}

class Translator {
public:
    explicit Translator(const QString& sql) : s_(sql), n_(sql.size()) { out_.reserve(n_ + 32); }

    QString run() {
        while (i_ < n_) {
            const QChar c = s_[i_];
            if (c == QLatin1Char('\'')) {
                copyQuoted(QLatin1Char('\''));
            } else if (c == QLatin1Char('"')) {
                copyQuoted(QLatin1Char('"'));
            } else if (c == QLatin1Char('-') && peek(1) == QLatin1Char('-')) {
                copyLineComment();
            } else if (c == QLatin1Char('/') && peek(1) == QLatin1Char('*')) {
                copyBlockComment();
            } else if (c == QLatin1Char('$') && !prevIsWordChar() && copyDollarQuoted()) {
                // copied
            } else if (isWordStart(c) && !prevIsWordChar()) {
                // The test on the previous character keeps the E of 1E5 from being taken for a
                // word: the digit is copied singly, then the E follows a word character.
                word();
            } else {
                // Only a semicolon outside quotes, comments and dollar-quoted bodies gets here, so
                // it does end a statement, and the next word sets the kind anew. Other characters
                // leave the kind alone: "(SELECT" is still a query.
                if (c == QLatin1Char(';')) kind_ = Kind::Unknown;
                out_ += c;
                ++i_;
            }
        }
        return out_;
    }

private:
    // Past the end this gives a null character, which equals none of the characters run() compares
    // it with.
    QChar peek(qsizetype ahead) const { return i_ + ahead < n_ ? s_[i_ + ahead] : QChar(); }
    bool prevIsWordChar() const { return i_ > 0 && isWordChar(s_[i_ - 1]); }

    // A literal or quoted identifier; the quote character doubled stands for itself.
    void copyQuoted(QChar quote) {
        // In 'a''b' the scan jumps over the doubled quote and stops after the last one. Without a
        // closing quote, the rest of the text is copied as it is.
        qsizetype j = i_ + 1;
        while (j < n_) {
            if (s_[j] == quote) {
                if (j + 1 < n_ && s_[j + 1] == quote) {
                    j += 2;
                    continue;
                }
                ++j;
                break;
            }
            ++j;
        }
        out_ += QStringView(s_).mid(i_, j - i_);
        i_ = j;
    }

    void copyLineComment() {
        // The newline itself is left for the main loop; a comment on the last line runs to the end
        // of the text.
        qsizetype j = s_.indexOf(QLatin1Char('\n'), i_);
        j = j < 0 ? n_ : j;
        out_ += QStringView(s_).mid(i_, j - i_);
        i_ = j;
    }

    void copyBlockComment() {
        qsizetype j = s_.indexOf(QLatin1String("*/"), i_ + 2);
        j = j < 0 ? n_ : j + 2;
        out_ += QStringView(s_).mid(i_, j - i_);
        i_ = j;
    }

    // $tag$ ... $tag$ (a routine body); false when the "$" opens no such quote.
    bool copyDollarQuoted() {
        qsizetype j = i_ + 1;
        if (j < n_ && isWordStart(s_[j])) {
            while (j < n_ && (s_[j].isLetterOrNumber() || s_[j] == QLatin1Char('_'))) ++j;
        }
        // A parameter such as $1 fails here, because a digit starts no tag. Nothing has been
        // copied and i_ has not moved, so run() goes on to copy the "$" as a plain character.
        if (j >= n_ || s_[j] != QLatin1Char('$')) return false;
        // The tag keeps both dollar signs, as in $body$ or $$, so the same text, in the same case,
        // is what closes the quote.
        const QString tag = s_.mid(i_, j - i_ + 1);
        const qsizetype close = s_.indexOf(tag, j + 1);
        const qsizetype end = close < 0 ? n_ : close + tag.size();
        out_ += QStringView(s_).mid(i_, end - i_);
        i_ = end;
        return true;
    }

    qsizetype wordEnd(qsizetype from) const {
        qsizetype j = from;
        while (j < n_ && isWordChar(s_[j])) ++j;
        return j;
    }

    qsizetype skipBlanks(qsizetype from) const {
        qsizetype j = from;
        while (j < n_ && s_[j].isSpace()) ++j;
        return j;
    }

    void word() {
        const qsizetype end = wordEnd(i_);
        const QStringView w = QStringView(s_).mid(i_, end - i_);
        const bool qualified = i_ > 0 && s_[i_ - 1] == QLatin1Char('.');
        // The kind is set once per statement: in CREATE VIEW ... AS SELECT it stays Other,
        // whatever the later SELECT says.
        if (kind_ == Kind::Unknown) kind_ = kindOf(w);

        if (!qualified) {
            if (w.compare(QLatin1String("CURRENT"), Qt::CaseInsensitive) == 0 && currentForm(end)) return;
            if (w.compare(QLatin1String("USER"), Qt::CaseInsensitive) == 0 &&
                (kind_ == Kind::Query || kind_ == Kind::Rows)) {
                replace(end, Db2NameExpression(QStringLiteral("CURRENT_USER")));
                return;
            }
            if (w.compare(QLatin1String("DEFAULT"), Qt::CaseInsensitive) == 0 && kind_ == Kind::Query) {
                replace(end, QStringLiteral("\"default\""));
                return;
            }
            // Blanks may stand before and inside the parentheses. Without an empty pair the word
            // is copied like any other.
            if (w.compare(QLatin1String("IDENTITY_VAL_LOCAL"), Qt::CaseInsensitive) == 0) {
                qsizetype j = skipBlanks(end);
                if (j < n_ && s_[j] == QLatin1Char('(')) {
                    j = skipBlanks(j + 1);
                    if (j < n_ && s_[j] == QLatin1Char(')')) {
                        replace(j + 1, QStringLiteral("lastval()"));
                        return;
                    }
                }
            }
        }
        out_ += w;
        i_ = end;
    }

    // "CURRENT" at i_, its word ending at `end`: rewrites a register and returns true.
    bool currentForm(qsizetype end) {
        // At least one blank must follow CURRENT. CURRENT_DATE does not come this way, as the
        // underscore makes it a single word.
        const qsizetype start = skipBlanks(end);
        if (start == end || start >= n_ || !isWordStart(s_[start])) return false;
        const qsizetype secondEnd = wordEnd(start);
        const QStringView second = QStringView(s_).mid(start, secondEnd - start);
        if (second.compare(QLatin1String("EXPLAIN"), Qt::CaseInsensitive) == 0) {
            const qsizetype third = skipBlanks(secondEnd);
            const qsizetype thirdEnd = wordEnd(third);
            if (third > secondEnd && QStringView(s_)
                                             .mid(third, thirdEnd - third)
                                             .compare(QLatin1String("SNAPSHOT"), Qt::CaseInsensitive) == 0) {
                replace(thirdEnd, QStringLiteral("'NO'"));
                return true;
            }
            return false;
        }
        const QString form = currentRegister(second);
        // On false i_ is unmoved: word() copies CURRENT by itself, and the word after it gets its
        // own turn in the loop.
        if (form.isEmpty()) return false;
        replace(secondEnd, form);
        return true;
    }

    // `end` is a position in the source, not in out_; the source between i_ and `end`, inner
    // blanks included, is dropped.
    void replace(qsizetype end, const QString& text) {
        out_ += text;
        i_ = end;
    }

    // Held by reference: the caller's string must outlive the translator, as it does in
    // TranslateDb2Sql.
    const QString& s_;
    const qsizetype n_;
    qsizetype i_ = 0;
    Kind kind_ = Kind::Unknown;
    QString out_;
};

}  // namespace

QString Db2NameExpression(const QString& expression) {
    // Each %1 takes the same expression: sales becomes SALES, while Sales and SALES stay. The
    // outer parentheses let the result stand inside a larger expression.
    return QStringLiteral("(CASE WHEN %1 = lower(%1) THEN upper(%1) ELSE %1 END)").arg(expression);
}

QString TranslateDb2Sql(const QString& sql) {
    return Translator(sql).run();
}

}  // namespace stravon::socket
