// The export and the import of one work place's month.
#include "month/modImpEx.h"

#include <QDir>
#include <QHash>
#include <QSaveFile>

#include <exception>
#include <map>
#include <memory>
#include <optional>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "data/DBStatistics.h"
#include "month/WorkPlaceScript.h"
#include "month/modArhivare.h"
#include "payrun/MonthHold.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/value/CodePage.h"
#include "platform/value/Error.h"
#include "platform/value/InputFile.h"
#include "platform/widgets/FileDialogs.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::month::modImpEx {

namespace {

using corvalt::Value;
using namespace WorkPlaceScript;

// The answer that box() returns when the clerk agrees; ExpLocM and ImpLocM go on only on this
// exact value, so closing the box in some other way counts as a refusal.
constexpr int32_t kYes = 6;
constexpr int32_t kAsk = 308;
constexpr int32_t kInformation = 64;
constexpr int32_t kWarning = 48;
constexpr int32_t kStop = 16;
// The error number shared by the tokenizer, the Reader and the key checks when a line is not
// accepted; ReadScript catches it, rolls back and reports it with the line number.
constexpr int kRefused = 5;

// Empty means that no folder was set, and WorkingFolder() then falls back to the start folder for
// month files.
QString& workingFolder() {
    static QString folder;
    return folder;
}

// Empty until SetFileChooser() installs a function; choose() tests it and opens the dialogs when
// there is none.
FileChooser& chooser() {
    static FileChooser c;
    return c;
}

// Gives the chosen path, or an empty one when the clerk gave up, which both callers treat as a
// cancellation.
QString choose(bool save, const QString& title, const QString& folder, const QString& proposed) {
    namespace fd = corvalt::widgets;
    if (chooser()) {
        const QString path = chooser()(save, title, folder, proposed);
        // An installed chooser bypasses the dialog functions, so the folder is remembered here by
        // hand under the same file kind.
        fd::RememberFolder(fd::FileKind::Month, path);
        return path;
    }
    const QString start = QDir(folder).filePath(proposed);
    const QString filter = QStringLiteral("*.SQL");
    // The dialog asks before it overwrites an existing file.
    return save ? fd::ChooseSaveFile(nullptr, fd::FileKind::Month, title, start, filter)
                : fd::ChooseOpenFile(nullptr, fd::FileKind::Month, title, start, filter);
}

int16_t box(const QString& msg, const QString& detail, int32_t flags, const QString& title = kTitle) {
    return modArhivare::MsgBox(msg, detail, flags, title);
}

// An Error gives its own number and description, for example "75 - disk full" with the separator "
// - "; any other exception has no number and is shown with 0 before its what() text.
QString failureText(const std::exception& e, const QString& separator) {
    const auto* err = dynamic_cast<const corvalt::Error*>(&e);
    return err ? QString::number(err->number()) + separator + err->description()
               : QStringLiteral("0") + separator + QString::fromUtf8(e.what());
}

// The unit, year and month condition on one table alias. For alias CORV, unit 1 and March 2024 it
// reads "CORV.Cod_Unit=1 AND CORV.Anul=2024 AND CORV.Luna=3". It reads the globals at the time of
// the call, so the working month must not change between the sections of one export.
QString monthKey(const QString& alias) {
    return alias + QStringLiteral(".Cod_Unit=") + QString::number(CCod_Unit) + QStringLiteral(" AND ") + alias +
           QStringLiteral(".Anul=") + QString::number(GCf_A_s) + QStringLiteral(" AND ") + alias +
           QStringLiteral(".Luna=") + QString::number(GCf_L_s);
}

// The rows of a section: the month's rows of every employee whose pay record of the
// month names the work place.
QString sectionQuery(const QString& table, int32_t code) {
    // Only pCorvalt is asked for the work place, so each section's query goes through it, even
    // where the rows come from another table.
    const QString place = QStringLiteral(" AND CORV.Cod_LocM=") + QString::number(code);
    // The personal data has no year or month in its key, so the month condition falls on the pay
    // record and the join uses unit and employee only.
    if (table == QLatin1String("pPerson"))
        return QStringLiteral("SELECT Pn.* FROM pPerson Pn,pCorvalt CORV WHERE ") + monthKey(QStringLiteral("CORV")) +
               place + QStringLiteral(" AND Pn.Cod_Unit=CORV.Cod_Unit AND Pn.Marca=CORV.Marca ORDER BY CORV.Marca");
    if (table == QLatin1String("pCorvalt"))
        return QStringLiteral("SELECT CORV.* FROM pCorvalt CORV WHERE ") + monthKey(QStringLiteral("CORV")) + place +
               QStringLiteral(" ORDER BY CORV.Marca");
    // The remaining tables share one query shape and differ in alias and order. pDatorii is sorted
    // by more than Marca, so that several rows of one employee come out in a repeatable order.
    static const std::map<QString, std::pair<QString, QString>> aliases = {
        {QStringLiteral("pExtensii"), {QStringLiteral("Ex"), QStringLiteral(" ORDER BY Ex.Marca")}},
        {QStringLiteral("pConcStat"), {QStringLiteral("CS"), QStringLiteral(" ORDER BY CS.Marca")}},
        {QStringLiteral("pBazeCAS"), {QStringLiteral("BC"), QStringLiteral(" ORDER BY BC.Marca")}},
        {QStringLiteral("pDatorii"), {QStringLiteral("Da"), QStringLiteral(" ORDER BY Da.Marca,Da.Cod_Dato,Da.Cod_Bene,Da.Secv")}},
        {QStringLiteral("pFoiBoala"), {QStringLiteral("FB"), QStringLiteral(" ORDER BY FB.Marca")}},
    };
    // at() throws for a table that is not listed, and WriteScript reports that as a failed export.
    // A new section therefore needs an entry here, or a branch above.
    const auto& [a, order] = aliases.at(table);
    // Year and month are joined as well as the employee; without them a row would pair with the
    // employee's pay records of other months, and the work place of another month would decide
    // what is exported.
    return QStringLiteral("SELECT ") + a + QStringLiteral(".* FROM ") + table + QLatin1Char(' ') + a +
           QStringLiteral(", pCorvalt CORV WHERE ") + monthKey(a) + QStringLiteral(" AND CORV.Cod_Unit=") + a +
           QStringLiteral(".Cod_Unit AND CORV.Anul=") + a + QStringLiteral(".Anul AND CORV.Luna=") + a +
           QStringLiteral(".Luna AND CORV.Marca=") + a + QStringLiteral(".Marca") + place + order;
}

// Every line of the file passes through here, so encoding and the CR LF ending are the same
// throughout. The written count is compared with the encoded bytes, not the characters, and a
// short write throws so that the caller abandons the file.
void writeLine(QSaveFile& file, const QString& line) {
    const QByteArray bytes = corvalt::CodePage::encode(line + QStringLiteral("\r\n"));
    if (file.write(bytes) != bytes.size())
        throw corvalt::Error(75, QStringLiteral("modImpEx"), file.errorString());
}

// ---- What the import accepts ----

struct Token {
    // Text is kept apart from Number and Word because quoting matters later: 'NULL' is a
    // four-letter text while NULL is the null value, and '12' is not accepted as a key.
    enum Kind { Word, Number, Text, Symbol } kind;
    QString text;
};

// The tokens of a statement line up to a comment ("--").
std::vector<Token> tokens(const QString& line) {
    std::vector<Token> out;
    qsizetype i = 0;
    const qsizetype n = line.size();
    auto refused = [] { throw corvalt::Error(kRefused, QStringLiteral("modImpEx"), QStringLiteral("Linie necunoscuta")); };
    while (i < n) {
        const QChar c = line[i];
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            ++i;
        } else if (c == QLatin1Char('-') && i + 1 < n && line[i + 1] == QLatin1Char('-')) {
            break;
        } else if (c.isLetter() || c == QLatin1Char('_')) {
            const qsizetype s = i;
            while (i < n && (line[i].isLetterOrNumber() || line[i] == QLatin1Char('_'))) ++i;
            out.push_back({Token::Word, line.mid(s, i - s)});
        } else if (c.isDigit() || (c == QLatin1Char('-') && i + 1 < n && line[i + 1].isDigit())) {
            // The first character is taken unseen because it may be the minus sign. Digits and
            // points are gathered loosely here; a form such as 1.2.3 is refused later, when
            // Reader::value() converts it.
            const qsizetype s = i++;
            while (i < n && (line[i].isDigit() || line[i] == QLatin1Char('.'))) ++i;
            out.push_back({Token::Number, line.mid(s, i - s)});
        } else if (c == QLatin1Char('\'')) {
            QString text;
            ++i;
            for (;;) {
                // The line ended inside a quoted text. A text cannot run on to the next line, as
                // each line is read on its own.
                if (i >= n) refused();
                if (line[i] == QLatin1Char('\'')) {
                    // A doubled quote stands for one quote and does not close the text: 'D''Arc'
                    // is read as D'Arc.
                    if (i + 1 < n && line[i + 1] == QLatin1Char('\'')) {
                        text += QLatin1Char('\'');
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                text += line[i++];
            }
            out.push_back({Token::Text, text});
        } else if (c == QLatin1Char('(') || c == QLatin1Char(')') || c == QLatin1Char(',') || c == QLatin1Char('=')) {
            out.push_back({Token::Symbol, QString(c)});
            ++i;
        } else {
            refused();
        }
    }
    return out;
}

// A statement of the script, checked and ready to bind.
struct Statement {
    // Points into the list given by Sections(); the statement does not own it. recognise() sets it
    // on every path that returns.
    const ScriptSection* section = nullptr;
    QStringList columns;  // INSERT: every column; UPDATE: the assigned ones
    // Runs parallel to columns: values[i] belongs to columns[i], and run() binds them in that
    // order.
    std::vector<Value> values;
    // Indexed by the section's own spelling of the key columns. For an INSERT it repeats values
    // that also stand in values; for an UPDATE it comes from the WHERE part alone.
    std::map<QString, Value> key;  // Cod_Unit, [Anul, Luna,] Marca
    bool update = false;
    bool onlyWhenMissing = false;  // the personal data's conditional insert
};

// A cursor over the tokens of one line. word() and symbol() step forward only on a match and so
// can probe for alternatives; expect(), expectSymbol(), name() and value() throw when the next
// token does not fit.
class Reader {
public:
    explicit Reader(std::vector<Token> t) : t_(std::move(t)) {}

    bool atEnd() const { return p_ >= t_.size(); }
    bool word(const char* w) {
        // Keywords match in any letter case. The kind is tested too, so a quoted 'INSERT' is not
        // taken for the keyword.
        if (p_ < t_.size() && t_[p_].kind == Token::Word && t_[p_].text.compare(QLatin1String(w), Qt::CaseInsensitive) == 0) {
            ++p_;
            return true;
        }
        return false;
    }
    void expect(const char* w) {
        if (!word(w)) refuse();
    }
    bool symbol(char s) {
        if (p_ < t_.size() && t_[p_].kind == Token::Symbol && t_[p_].text == QLatin1Char(s)) {
            ++p_;
            return true;
        }
        return false;
    }
    void expectSymbol(char s) {
        if (!symbol(s)) refuse();
    }
    QString name() {
        if (p_ >= t_.size() || t_[p_].kind != Token::Word) refuse();
        return t_[p_++].text;
    }
    // A value: a number, NULL or a text. `text` tells which it was.
    Value value(bool* text = nullptr) {
        if (p_ >= t_.size()) refuse();
        const Token& tk = t_[p_++];
        if (text) *text = tk.kind == Token::Text;
        if (tk.kind == Token::Text) return Value(tk.text);
        if (tk.kind == Token::Word && tk.text.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) return Value::null();
        if (tk.kind != Token::Number) refuse();
        bool ok = false;
        // A number without a point becomes an integer, which checkKey() requires of the key
        // columns. One too long for 64 bits falls through to the floating-point reading, so it may
        // fill an ordinary column but not a key: 57 passes as a Marca, 57.0 does not.
        if (!tk.text.contains(QLatin1Char('.'))) {
            const qlonglong n = tk.text.toLongLong(&ok);
            if (ok) return Value(int64_t(n));
        }
        const double d = tk.text.toDouble(&ok);
        if (!ok) refuse();
        return Value(d);
    }
    [[noreturn]] static void refuse() {
        throw corvalt::Error(kRefused, QStringLiteral("modImpEx"),
                             QStringLiteral("Linia nu este o instructiune a scriptului de export"));
    }

private:
    std::vector<Token> t_;
    size_t p_ = 0;
};

[[noreturn]] void refuse() {
    Reader::refuse();
}

// Limits the import to the tables that the export itself writes; a statement naming another table
// is refused here, before its columns are read.
const ScriptSection& sectionOf(const QString& table) {
    for (const ScriptSection& s : Sections())
        if (s.table.compare(table, Qt::CaseInsensitive) == 0) return s;
    refuse();
}

// The order matters: recognise() demands the WHERE conditions of an UPDATE in just this order, and
// run() binds them in it.
QStringList keyColumns(const ScriptSection& s) {
    if (s.table == QLatin1String("pPerson")) return {QStringLiteral("Cod_Unit"), QStringLiteral("Marca")};
    return {QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna"), QStringLiteral("Marca")};
}

// A section's columns by their upper-case name: the section's own spelling and
// whether the file writes the column as a date. Built once.
struct SectionColumnInfo {
    QString name;
    bool date = false;
    bool text = false;  // written as a text (quoted)
};
// The cache goes by the address of the section, so sections must stay where they are while the
// program runs. The returned reference may be invalidated when another section is added to the
// cache; callers use it at once and do not keep it.
const QHash<QString, SectionColumnInfo>& columnsOf(const ScriptSection& s) {
    static QHash<const ScriptSection*, QHash<QString, SectionColumnInfo>> cache;
    auto it = cache.find(&s);
    if (it == cache.end()) {
        QHash<QString, SectionColumnInfo> columns;
        // Keyed in upper case so that a file may spell a column in another letter case, while the
        // section's spelling is what goes into the SQL.
        for (const QString& c : SectionColumns(s)) columns.insert(c.toUpper(), {c, false});
        for (const ScriptStatement& st : s.statements)
            for (const ScriptColumn& c : st.columns)
                if (c.mark == Mark::Date || c.mark == Mark::DateOrNull) columns[c.name.toUpper()].date = true;
                else if (c.mark == Mark::Text || c.mark == Mark::Quoted) columns[c.name.toUpper()].text = true;
        it = cache.insert(&s, columns);
    }
    return *it;
}

// The section's own spelling of a column the file names; anything else is refused.
QString columnOf(const ScriptSection& s, const QString& name) {
    const auto& columns = columnsOf(s);
    const auto it = columns.find(name.toUpper());
    if (it == columns.end()) refuse();
    // Returning the section's spelling and not the file's lets later code compare column names
    // with plain equality, and keeps text from the file out of the SQL that run() builds.
    return it->name;
}

// A value as its column takes it: an empty text of a date column is Null; a number in
// a text column (a file written when the post code went as a number) is its text.
Value columnValue(const ScriptSection& s, const QString& column, Value v, bool text) {
    // A column that is not known gives a default entry with both marks false, and the value then
    // passes unchanged.
    const SectionColumnInfo info = columnsOf(s).value(column.toUpper());
    // For example '' in a date column is stored as Null, while '' in a text column stays an empty
    // text.
    if (text && info.date && v.toText().isEmpty()) return Value::null();
    if (!text && info.text && !v.isNull()) return Value(NumberText(v));
    return v;
}

// The key must be the receiving unit's, and the working month's.
void checkKey(const ScriptSection& s, const std::map<QString, Value>& key) {
    // Marca is left out on purpose of this list: it must be present and an integer, but any
    // employee number is accepted. With unit 1 and March 2024 open, a line with Anul=2023 is
    // refused and stops the whole import.
    std::map<QString, int64_t> wanted{{QStringLiteral("Cod_Unit"), CCod_Unit}};
    if (s.table != QLatin1String("pPerson")) {
        wanted[QStringLiteral("Anul")] = GCf_A_s;
        wanted[QStringLiteral("Luna")] = GCf_L_s;
    }
    for (const QString& k : keyColumns(s)) {
        const auto it = key.find(k);
        // Asking for the integer type shuts out Null, quoted numbers and numbers with a decimal
        // point before the comparison below.
        if (it == key.end() || it->second.type() != Value::Type::Long) refuse();
        const auto w = wanted.find(k);
        if (w != wanted.end() && it->second.toDouble() != double(w->second)) refuse();
    }
}

// Reads from the table name on, the caller having consumed INSERT INTO. It serves both the plain
// and the conditional insert, so both get the same column, count and key checks.
Statement insertInto(Reader& r) {
    Statement st;
    st.section = &sectionOf(r.name());
    r.expectSymbol('(');
    do st.columns << columnOf(*st.section, r.name());
    while (r.symbol(','));
    r.expectSymbol(')');
    r.expect("VALUES");
    r.expectSymbol('(');
    do {
        bool text = false;
        const Value v = r.value(&text);
        // The number of values read so far is the index of the column this one belongs to. With
        // more values than columns the name comes out empty and the value is kept as it is; the
        // count check after the loop then refuses the line.
        st.values.push_back(columnValue(*st.section, st.columns.value(qsizetype(st.values.size())), v, text));
    } while (r.symbol(','));
    r.expectSymbol(')');
    // The counts are compared before removeDuplicates() can shorten the list. As columnOf() has
    // already evened out the spelling, "marca" and "Marca" in one list count as a duplicate.
    if (qsizetype(st.values.size()) != st.columns.size() || st.columns.removeDuplicates() != 0) refuse();
    // Copies the key values out of the row. A key column that the line leaves out gets no entry,
    // which checkKey() refuses.
    for (qsizetype i = 0; i < st.columns.size(); ++i)
        if (keyColumns(*st.section).contains(st.columns[i])) st.key[st.columns[i]] = st.values[size_t(i)];
    checkKey(*st.section, st.key);
    return st;
}

// Accepts three forms of line and turns each into a Statement without touching the database, so a
// line is wholly checked before any of it runs. Anything else throws.
Statement recognise(const QString& line) {
    Reader r(tokens(line));
    Statement st;
    if (r.word("IF")) {
        // IF NOT EXISTS ( SELECT Marca FROM pPerson WHERE Cod_Unit=u AND Marca=m) INSERT INTO pPerson ...
        r.expect("NOT");
        r.expect("EXISTS");
        r.expectSymbol('(');
        r.expect("SELECT");
        r.expect("Marca");
        r.expect("FROM");
        r.expect("pPerson");
        r.expect("WHERE");
        r.expect("Cod_Unit");
        r.expectSymbol('=');
        // The unit and the employee of the condition are kept, to be compared with those of the
        // row inserted. The condition itself is not run as written; run() makes its own check from
        // the key.
        const Value unit = r.value();
        r.expect("AND");
        r.expect("Marca");
        r.expectSymbol('=');
        const Value marca = r.value();
        r.expectSymbol(')');
        r.expect("INSERT");
        r.expect("INTO");
        st = insertInto(r);
        // The condition must speak of the very person being inserted. If it named employee 57 and
        // the row employee 58, the check made from the key would not be the one the line states.
        if (st.section->table != QLatin1String("pPerson") || !(unit == st.key[QStringLiteral("Cod_Unit")]) ||
            !(marca == st.key[QStringLiteral("Marca")]))
            refuse();
        st.onlyWhenMissing = true;
    } else if (r.word("INSERT")) {
        r.expect("INTO");
        st = insertInto(r);
    } else if (r.word("UPDATE")) {
        st.section = &sectionOf(r.name());
        st.update = true;
        r.expect("SET");
        const QStringList keys = keyColumns(*st.section);
        do {
            const QString column = columnOf(*st.section, r.name());
            // An UPDATE may not assign a key column, which would move the row to another employee,
            // month or unit after checkKey() had passed the WHERE part. A column assigned twice is
            // refused as well.
            if (keys.contains(column) || st.columns.contains(column)) refuse();
            r.expectSymbol('=');
            bool text = false;
            const Value v = r.value(&text);
            st.columns << column;
            st.values.push_back(columnValue(*st.section, column, v, text));
        } while (r.symbol(','));
        r.expect("WHERE");
        // The whole key is required, in order and joined by AND, so an UPDATE cannot reach beyond
        // one employee's rows of the unit and, except for pPerson, of the working month.
        for (qsizetype i = 0; i < keys.size(); ++i) {
            if (i > 0) r.expect("AND");
            if (columnOf(*st.section, r.name()) != keys[i]) refuse();
            r.expectSymbol('=');
            st.key[keys[i]] = r.value();
        }
        checkKey(*st.section, st.key);
    } else {
        refuse();
    }
    // Tokens left after a complete statement, such as a further condition or a second statement,
    // refuse the line.
    if (!r.atEnd()) refuse();
    return st;
}

// The statements of one import, each prepared once.
class Prepared {
public:
    stravon::DBStatement& operator()(const QString& sql) {
        auto& slot = statements_[sql];
        // If preparing throws, the slot stays empty, so a later call with the same text would
        // prepare it again and not use a half-made statement.
        if (!slot) slot = std::make_unique<stravon::DBStatement>(DBConn, sql);
        return *slot;
    }

private:
    std::map<QString, std::unique_ptr<stravon::DBStatement>> statements_;
};

// Runs a recognised statement with its values bound.
void run(const Statement& st, Prepared& prepared) {
    const QString& table = st.section->table;
    const QStringList keys = keyColumns(*st.section);
    std::vector<Value> keyValues;
    QStringList where;
    for (const QString& k : keys) {
        where << k + QStringLiteral("=?");
        keyValues.push_back(st.key.at(k));
    }
    if (st.update) {
        QStringList sets;
        for (const QString& c : st.columns) sets << c + QStringLiteral("=?");
        std::vector<Value> values = st.values;
        // The assigned values come first and the key after them, in the order of the marks. Two
        // assigned columns in a table with a monthly key give "SET A=?,B=? WHERE Cod_Unit=? AND
        // Anul=? AND Luna=? AND Marca=?" and six values.
        values.insert(values.end(), keyValues.begin(), keyValues.end());
        prepared(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + sets.join(QLatin1Char(',')) +
                 QStringLiteral(" WHERE ") + where.join(QStringLiteral(" AND ")))
            .Execute(values);
        return;
    }
    // Stands for the script's IF NOT EXISTS. The import does not delete pPerson rows, so a person
    // already known is left as is by this insert, and inserting again would double the row or
    // break its key.
    if (st.onlyWhenMissing) {
        auto rs = prepared(QStringLiteral("SELECT COUNT(*) AS Numar FROM ") + table + QStringLiteral(" WHERE ") +
                           where.join(QStringLiteral(" AND ")))
                      .Query(keyValues);
        if (rs && !rs->Eof() && rs->Fields()->Item(0)->Value().toInt32() > 0) return;
    }
    QStringList marks;
    for (qsizetype i = 0; i < st.columns.size(); ++i) marks << QStringLiteral("?");
    prepared(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + st.columns.join(QLatin1Char(',')) +
             QStringLiteral(") VALUES (") + marks.join(QLatin1Char(',')) + QLatin1Char(')'))
        .Execute(st.values);
}

// Recognises the section titles, which hold only a comment. They must be passed over before
// recognise(), which refuses a line without tokens.
bool isSectionLine(const QString& line) {
    const QString t = line.trimmed();
    return t.startsWith(QStringLiteral("-- EXPORT ")) && t.endsWith(QStringLiteral(" --"));
}

}  // namespace

// The folder set for this run has precedence; setting an empty one brings back the remembered
// start folder.
QString WorkingFolder() {
    if (!workingFolder().isEmpty()) return workingFolder();
    return corvalt::widgets::StartFolder(corvalt::widgets::FileKind::Month);
}

void SetWorkingFolder(const QString& folder) {
    workingFolder() = folder;
}

void SetFileChooser(FileChooser c) {
    chooser() = std::move(c);
}

namespace {

// The working month held for `work`; null, after the box that names its holder (or says
// that the month was closed meanwhile), when it cannot be.
std::unique_ptr<payrun::MonthHold> holdMonth(const QString& work, const QString& refused, const QString& where) {
    QString refusal;
    std::unique_ptr<payrun::MonthHold> hold = payrun::MonthHold::Take(work, GCf_A_s, GCf_L_s, &refusal);
    // Closing is tested after the hold is taken and not before; a month closed between an early
    // test and the hold would otherwise slip through.
    if (hold && payrun::MonthClosed(GCf_A_s, GCf_L_s)) {
        hold.reset();
        refusal = payrun::MonthHold::MonthMoved(GCf_A_s, GCf_L_s);
    }
    if (!hold) {
        Host().logWarn(refused + refusal, where);
        box(refusal, QString(), kWarning);
    }
    return hold;
}

// The export's reading of the month, all its sections in one transaction that only
// reads, so that the file is of one moment: one snapshot, on the server and on SQLite
// alike, and the other clerks' saves meanwhile commit at once (unseen by the file)
// rather than wait for the export's end. The hold's row is written before it begins.
class OneMoment {
public:
    // DBConn must have no transaction open at this point, as the object's end rolls back whatever
    // transaction the connection is in.
    OneMoment() { DBConn->BeginReadTrans(); }
    ~OneMoment() { end(); }
    OneMoment(const OneMoment&) = delete;
    OneMoment& operator=(const OneMoment&) = delete;

private:
    static void end() {
        try {
            // Nothing was written, so a rollback is enough to end it. Errors are swallowed because
            // this runs from the destructor, where an escaping exception would end the program.
            if (DBConn->InTransaction()) DBConn->RollbackTrans();
        } catch (const std::exception&) {
        }
    }
};

}  // namespace

// Writes into a QSaveFile, which keeps the lines in a temporary file until commit(). A failure at
// any step therefore leaves an earlier export of the same name as it was.
int32_t WriteScript(const QString& folder, int32_t code) {
    const QString name = FileName(GCf_A_s, GCf_L_s, code);
    if (name.isEmpty()) return kExportCancelled;
    // The month is held while it is read, as the import holds it while it writes: a
    // payroll run, a closing, an opening or an import of it meanwhile would give a file
    // of two moments. Refused while one of them runs, or once the month was closed.
    std::unique_ptr<payrun::MonthHold> hold =
        holdMonth(payrun::kWorkExport, QStringLiteral("Export refuzat - "), QStringLiteral("modImpEx::ExpLocM"));
    if (!hold) return kExportFailed;
    QSaveFile file(QDir(folder).filePath(name));
    try {
        // A failed open is turned into the same exception that writeLine() throws, so both end in
        // one handler. The header is written first because the import checks the first line before
        // it accepts the rest.
        if (!file.open(QIODevice::WriteOnly)) throw corvalt::Error(75, QStringLiteral("modImpEx"), file.errorString());
        writeLine(file, Header(GCf_A_s, GCf_L_s, code));
    } catch (const std::exception& e) {
        // The hold is released before the box in each failure path as well, since the box waits
        // for the clerk and the month would stay blocked until it was answered.
        hold.reset();
        Host().logError(QStringLiteral("Eroare export - modImpEx::ExpLocM"), failureText(e, QStringLiteral(" - ")));
        box(QStringLiteral("Eroare export ..."), failureText(e, QStringLiteral(" - ")), kStop);
        return kExportFailed;
    }
    {
        // The block ends the read transaction before the hold is released and the file committed,
        // the reverse of the order in which they were taken.
        std::unique_ptr<OneMoment> moment;
        for (const ScriptSection& section : Sections()) {
            try {
                // Begun inside the try, on the first section only, so that a failure to begin is
                // reported like a failed query. The later sections find it open and read from the
                // same snapshot.
                if (!moment) moment = std::make_unique<OneMoment>();
                // The head is written before the query, so a section without rows still appears in
                // the file with its head.
                for (const QString& l : SectionHead(section.table)) writeLine(file, l);
                auto rs = DBConn->Execute(sectionQuery(section.table, code));
                for (; rs && !rs->Eof(); rs->MoveNext()) {
                    // Looks up the current row through rs at each call, so it is good only until
                    // MoveNext(); RowLines() is given it afresh for each row.
                    const RowValue value = [&rs](const QString& column) { return rs->Fields()->Item(column)->Value(); };
                    for (const QString& l : RowLines(section, value, CCod_Unit)) writeLine(file, l);
                }
                modArhivare::Reached(QStringLiteral("export:") + section.table);
            } catch (const std::exception& e) {
                // No file of the fixed name is left behind for the import to take.
                file.cancelWriting();
                // Ended by hand in this order, read transaction first and then hold, because the
                // return that would otherwise end them comes only after the box.
                moment.reset();
                hold.reset();
                box(QStringLiteral("Eroare la exportul datelor ..."), failureText(e, QStringLiteral(" - ")), kStop);
                return kExportFailed;
            }
        }
    }
    // The month is free again before the clerk reads a box.
    hold.reset();
    // Only here does the file take its final name, replacing one that was there. A full disk or a
    // locked target can still show up at this step, so the export is not reported as written
    // before it succeeds.
    if (!file.commit()) {
        const QString detail = QStringLiteral("75 - ") + file.errorString();
        Host().logError(QStringLiteral("Eroare export - modImpEx::ExpLocM"), detail);
        box(QStringLiteral("Eroare export ..."), detail, kStop);
        return kExportFailed;
    }
    return kExportWritten;
}

int32_t ExpLocM(int32_t code) {
    const QString c = QString::number(code);
    if (box(QStringLiteral("Doriti exportul datelor pentru Loc Munca : ") + c + QStringLiteral(" ?"), QString(), kAsk) !=
        kYes) {
        box(QStringLiteral("Ati renuntat la exportul datelor pentru Loc Munca : ") + c + QStringLiteral(" ?"), QString(),
            kInformation);
        return kExportFailed;
    }
    const QString name = FileName(GCf_A_s, GCf_L_s, code);
    // An empty name skips the dialog and ends as a cancellation, just like an empty path from it.
    const QString path = name.isEmpty() ? QString()
                                        : choose(true, QStringLiteral("Salvare fisier export Loc Munca : ") + c,
                                                 WorkingFolder(), name);
    if (path.isEmpty()) {
        box(QStringLiteral("Ati renuntat la exportul datelor pentru Loc Munca ") + c + QStringLiteral(" ..."), QString(),
            kInformation);
        return kExportCancelled;
    }
    // Whatever name was typed, the file takes the fixed name in the chosen folder.
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    // A path "D:/luna/proba.sql" gives the folder "D:/luna/". Without a slash the folder is empty,
    // which QDir takes as the current directory.
    return WriteScript(slash < 0 ? QString() : path.left(slash + 1), code);
}

// Replaces the work place's month with the content of the file, all or nothing: deletion and
// insertion share one transaction, so a line refused halfway brings the deleted rows back. True is
// returned only after the commit; the clerk has been told of every other outcome by a box.
bool ReadScript(const QString& path, int32_t code) {
    const QString c = QString::number(code);
    const QString y = QString::number(GCf_A_s), m = QString::number(GCf_L_s), unit = QString::number(CCod_Unit);
    auto& wrk = wfZorvexInterface::Wrk();
    // The line named in an error message: 0 while the file is being read, 1 for the header, then
    // the position in the file counted from one.
    int32_t line = 0;
    bool inTransaction = false;
    // Held from before the transaction begins to after it ends, its rollback too.
    std::unique_ptr<payrun::MonthHold> hold;
    // The hold is declared outside this block so that it survives into the handler, where the
    // rollback must come before its release.
    try {
        QByteArray bytes;
        QString unread;
        if (!corvalt::ReadInputFile(path, bytes, &unread))
            throw corvalt::Error(53, QStringLiteral("modImpEx"), path + QStringLiteral(": ") + unread);
        const QStringList lines = FileLines(bytes);
        line = 1;
        if (lines.isEmpty()) throw corvalt::Error(62, QStringLiteral("modImpEx"), QStringLiteral("Input past end of file"));
        // Checked before the hold and the transaction, so a file for another month or work place
        // is turned away with nothing locked or deleted.
        switch (CheckHeader(lines[0], GCf_A_s, GCf_L_s, code)) {
        case HeaderCheck::NotThisMonthOrPlace:
            box(QStringLiteral("Fisierul nu are forma, perioada sau loc munca asteptate !"),
                QStringLiteral("Nu se face importul."), 0, QString());
            return false;
        case HeaderCheck::TooLong:
            box(QStringLiteral("Fisierul nu are structura wrap asteptata !"), QStringLiteral("Nu se face importul."), 0,
                QString());
            return false;
        case HeaderCheck::Accepted: break;
        }
        // The month is the import's alone while it writes: a payroll run, a closing or an
        // opening of it from elsewhere is refused meanwhile, and the import is refused
        // while one of them runs, or once the month was closed elsewhere.
        hold = holdMonth(payrun::kWorkImport, QStringLiteral("Import refuzat - "), QStringLiteral("modImpEx::ImpLocM"));
        if (!hold) return false;
        DBConn->BeginTrans();
        inTransaction = true;
        wrk.ShowProgress(0, 0, 0, 0);
        wrk.SetProgressText(QStringLiteral("Stergere date An : ") + y + QStringLiteral(", Luna : ") + m +
                            QStringLiteral(", Loc Munca : ") + c + QStringLiteral(" ..."));
        // The rows that hang on the work place's pay records go with them.
        const QString month = QStringLiteral(" WHERE Cod_Unit=") + unit + QStringLiteral(" AND Anul=") + y +
                              QStringLiteral(" AND Luna=") + m;
        // A script written before a switch was carried leaves it as the employee had it.
        QStringList kept;
        for (const QString& column : KeptWhenAbsent()) {
            // A column that the file sets itself needs no saving; the file's value wins.
            if (ScriptSets(lines, QStringLiteral("pCorvalt"), column)) continue;
            const auto rs = DBConn->Execute(QStringLiteral("SELECT Marca, ") + column + QStringLiteral(" AS v FROM pCorvalt") +
                                            month + QStringLiteral(" AND Cod_LocM=") + c);
            for (; rs && !rs->Eof(); rs->MoveNext())
                kept << QStringLiteral("UPDATE pCorvalt SET ") + column + QLatin1Char('=') +
                            NumberText(rs->Fields()->Item(QStringLiteral("v"))->Value()) + month +
                            QStringLiteral(" AND Marca=") +
                            NumberText(rs->Fields()->Item(QStringLiteral("Marca"))->Value());
        }
        // These tables go before pCorvalt because the subquery finds the work place's employees
        // through it; with the pay records deleted first it would find nobody and the old rows
        // would remain.
        for (const char* t : {"pExtensii", "pConcStat", "pBazeCAS", "pDatorii", "pFoiBoala"})
            DBConn->Execute(QStringLiteral("DELETE FROM ") + QLatin1String(t) + month +
                            QStringLiteral(" AND Marca IN (SELECT Marca FROM pCorvalt") + month +
                            QStringLiteral(" AND Cod_LocM=") + c + QLatin1Char(')'));
        DBConn->Execute(QStringLiteral("DELETE FROM pCorvalt WHERE Cod_unit=") + unit + QStringLiteral(" AND Anul=") + y +
                        QStringLiteral(" AND Luna=") + m + QStringLiteral(" AND Cod_LocM=") + c);
        wrk.SetProgressText(QStringLiteral("Import date  An : ") + y + QStringLiteral(", Luna : ") + m +
                            QStringLiteral(", Loc Munca : ") + c + QStringLiteral(" ..."));
        Prepared prepared;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            line = int32_t(i + 1);
            if (Skipped(lines[i]) || isSectionLine(lines[i])) continue;
            run(recognise(lines[i]), prepared);
        }
        for (const QString& sql : kept) DBConn->Execute(sql);
        modArhivare::Reached(QStringLiteral("import:commit"));
        DBConn->CommitTrans();
        // From here the import stands. Should a later step throw, the handler must not attempt a
        // rollback.
        inTransaction = false;
        // The work place's rows were all replaced: the next statements over the month
        // are planned on the rows now there.
        QStringList tables;
        for (const ScriptSection& s : Sections()) tables << s.table;
        // Runs after the commit, and tables that could not be analysed are only logged: stale
        // statistics affect the planning of queries, not the imported data.
        const QString unanalysed = stravon::RefreshStatistics(*DBConn, tables, true);
        if (!unanalysed.isEmpty())
            Host().logDebug(QStringLiteral("ANALYZE - ") + unanalysed, QStringLiteral("modImpEx::ImpLocM"));
        // The month is free again before the clerk reads the box.
        hold.reset();
        box(QStringLiteral("Import finalizat ..."), QString(), kInformation);
        wrk.HideProgress();
        return true;
    } catch (const std::exception& e) {
        // The flag tells that the import began a transaction, and InTransaction() that the
        // connection still has it; rolling back one that had already ended could throw out of this
        // handler.
        if (inTransaction && DBConn->InTransaction()) DBConn->RollbackTrans();
        hold.reset();
        wrk.HideProgress();
        const QString n = QString::number(line);
        Host().logError(QStringLiteral("Eroare la importul datelor - modImpEx::ImpLocM linia ") + n,
                        failureText(e, QStringLiteral(" - ")));
        box(QStringLiteral("Eroare la importul datelor Loc Munca : ") + c + QStringLiteral(" linia ") + n +
                QStringLiteral(" ..."),
            failureText(e, QString()), kStop);
        return false;
    }
}

bool ImpLocM(int32_t code) {
    const QString c = QString::number(code);
    const QString warning = QStringLiteral("Atentie, datele existente vor fi inlocuite !!!");
    // The import deletes data, so it is confirmed twice. The second question is asked only after a
    // yes to the first, and a no to either ends here with nothing read.
    if (box(QStringLiteral("Doriti importul datelor pentru Loc Munca : ") + c + QStringLiteral(" ?"), warning, kAsk) !=
            kYes ||
        box(QStringLiteral("Sigur doriti importul datelor pentru Loc Munca : ") + c + QStringLiteral(" ?"), warning,
            kAsk) != kYes) {
        box(QStringLiteral("Ati renuntat la importul datelor pentru Loc Munca : ") + c + QStringLiteral(" ..."), QString(),
            kInformation);
        return false;
    }
    const QString name = FileName(GCf_A_s, GCf_L_s, code);
    const QString path = name.isEmpty() ? QString()
                                        : choose(false, QStringLiteral("Deschidere fisier import Loc Munca : ") + c,
                                                 WorkingFolder(), name);
    if (path.isEmpty()) {
        box(QStringLiteral("Ati renuntat la importul datelor pentru Loc Munca ") + c + QStringLiteral(" ..."), QString(),
            kInformation);
        return false;
    }
    // Unlike the export, the path is used just as chosen, whatever the file is called; the header
    // check in ReadScript decides whether it belongs to this month and work place.
    return ReadScript(path, code);
}

}  // namespace corvalt::month::modImpEx
