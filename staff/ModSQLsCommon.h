// What every statement builder of ModSQLs shares: values written into SQL text,
// the UPDATE being composed, the month's WHERE clause, the controls of a window
// read by name, the test-mode dump file and the failure report.
//
// Values in the text:
// - a number typed in a box, as entered: the trimmed text read as a number (either
//   decimal separator), written invariant ("1250.75", "-3"); an empty or
//   non-numeric text fails the builder with 13 naming the window and the box;
// - a number typed in a box, by its leading number: the longest start of the text
//   that reads as a number with a point, 0 when none;
// - flags (check boxes) 0 or 1, codes (combo IDs) as whole numbers;
// - texts between apostrophes with their apostrophes doubled;
// - recordset values exactly: doubles with 15 significant digits, decimals and
//   currency as stored.
// Internal to staff/.
#pragma once

#include <QFile>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

#include <vector>

#include "platform/value/Error.h"
#include "platform/value/Value.h"
#include "shell/BoxTexts.h"
#include "shell/WindowControls.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::staff {

namespace ModSQLs::internal {

// Between the first line of a box and its "<number> - <description>".
inline const QString kBoxBreak = QStringLiteral("\r\r");

// Number 13 ("Type mismatch") with a description of what was read.
[[noreturn]] void raiseMismatch(const QString& description);

// ---- Values ----

// A configuration value as a number. Null stays NULL; Empty is 0; a text must read
// as a number.
QString number(const corvalt::Value& v);
QString number(int16_t v);
QString number(int32_t v);
QString number(float v);
QString number(double v);
QString number(corvalt::Currency v);
// A text literal; a Null value gives NULL.
QString text(const corvalt::Value& v);
QString text(const QString& s);
// A date literal 'yyyy-mm-dd'.
QString dateLiteral(const corvalt::Date& d);

// The trimmed text read as a number (as-entered rule), raising 13 naming `what`.
double asEntered(const QString& typed, const QString& what);
// The leading-number rule.
double leadingNumber(const QString& typed);

// Whether a switch of the configuration is on (greater than 0; Null and Empty are off).
bool on(const corvalt::Value& v);
inline bool on(int16_t v) {
    return v > 0;
}
// The edition of the installation (GCf_ModCReal), 0 when not set.
int edition();

// ---- Statements ----

// " WHERE Cod_Unit=<unit> AND Anul=<year> AND Luna=<month> AND Marca=<marca>" of the
// month context; `spaced` writes " = " around each sign.
QString marcaWhere(int32_t marca, bool spaced = false);

// Composes "UPDATE <table> SET a=v,b=w..." and its WHERE clause.
class Update {
public:
    // `table` is the full name ("pCorvalt", "pArhExtensii").
    explicit Update(const QString& table);
    // ",<column>=<value>" (no comma before the first assignment).
    void set(const QString& column, const QString& value);
    // A piece written as it stands (its own comma and spacing).
    void append(const QString& piece);
    // The statement so far.
    const QString& text() const { return sql_; }
    QString finish(const QString& where);

private:
    QString sql_;
    bool first_ = true;
};

// ---- Controls of a window ----

// The controls of one window, read by name through the shell's accessor; a control
// or property the window lacks raises its numbered error.
class Form {
public:
    explicit Form(const WindowControls& controls) : w_(controls) {}
    // The open instance of `windowName` (91 when none).
    static Form Of(const QString& windowName) { return Form(WindowControls::Of(windowName)); }

    static QString el(const QString& array, int index) { return WindowControls::ElementName(array, index); }

    const WindowControls& controls() const { return w_; }
    QString raw(const QString& control) const { return w_.Text(control); }
    QString trimmed(const QString& control) const { return raw(control).trimmed(); }
    // As entered, written invariant.
    QString num(const QString& control) const;
    double numValue(const QString& control) const;
    // Leading number, written invariant.
    QString lead(const QString& control) const { return number(leadValue(control)); }
    // The leading number as the box shows it, with the point or the regional separator.
    double leadValue(const QString& control) const;
    // The check box's Value, 0 or 1.
    QString flag(const QString& control) const;
    // The combo box's ID as a whole number; none chosen raises 94.
    QString code(const QString& control) const;
    int32_t codeValue(const QString& control) const;
    // The box's text as a literal.
    QString str(const QString& control) const { return text(raw(control)); }
    bool visible(const QString& control) const { return w_.Visible(control); }
    // The employee number of DBtx_Marca: a whole number, else 13.
    int32_t marca() const;

private:
    QString what(const QString& control) const;
    WindowControls w_;
};

// "Name(i)", element i of a control array.
inline QString el(const char* array, int i) {
    return Form::el(QLatin1String(array), i);
}

// "<column>=<box as entered>" for each pair, and for columns read from a box of the
// same name ("DBtx_<column>").
void amounts(Update& u, const Form& f, std::initializer_list<std::pair<const char*, const char*>> list);
void sameName(Update& u, const Form& f, std::initializer_list<const char*> columns);

// ---- Test-mode dump ----

// `<QueryPath><name>` while the marker file TestMode exists: created or truncated
// when the builder starts, then given the statement lines (CR LF each, in the
// installation's code page) when the builder completes. A builder that fails
// leaves it empty. A file that cannot be created or written is logged as a
// warning and otherwise ignored: a diagnostic file never fails a save.
class Dump {
public:
    Dump(const char* name, const char* builder);
    ~Dump();
    Dump(const Dump&) = delete;
    Dump& operator=(const Dump&) = delete;

    // Keeps a line for the file and logs "<tag><sql>" at debug level.
    void line(const QString& tag, const QString& sql);
    // Writes the kept lines and closes the file.
    void close();
    // One line, then close (the builders with one statement).
    void write(const QString& tag, const QString& sql) {
        line(tag, sql);
        close();
    }

private:
    void warn(const QString& what);
    QFile file_;
    QString builder_;
    QStringList lines_;
};

// ---- Failures ----

// The failure of a text builder: logs "[EROARE] ModSQL::<name>=<soFar>" at error
// level with the description (or "<number> - <description>") as context, shows the
// stop box "<boxLine>\r\r<number> - <description>" and gives the empty text.
QString failText(const QString& name, const QString& soFar, const corvalt::Error& e, const QString& boxLine,
                 bool contextIsNumber = false);

// "Marca:<DBtx_Marca> - <DBtx_Nume trimmed>" of the window, read as well as it can be
// (a box naming a missing control still names the employee when it can).
QString employeeLine(const Form* form, const QString& prefix, const char* nameControl);

// ---- Recordset values ----

// The field's value of the current row, written exactly; Null raises 94 naming the field.
QString fieldNumber(const stravon::DBRecordset& rs, const QString& field);

}  // namespace ModSQLs::internal

}  // namespace corvalt::staff
