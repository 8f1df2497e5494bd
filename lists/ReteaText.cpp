/*
 * Builds the network text twice, once as C++ code and once as a PostgreSQL expression, and
 * installs the one that the connected engine needs. Text is the C++ form and postgresBody the SQL
 * form; Function packs both into one definition, which Install and Remove use. The two forms must
 * give the same text for the same arguments, so a change to one belongs in the other as well. The
 * C++ form follows GCf_ReteaMat at each call, while the PostgreSQL form stays as it was at the
 * last Install.
 */
#include "lists/ReteaText.h"

#include <QStringList>

#include "data/DBConnection.h"
#include "data/DBFields.h"
#include "data/DBField.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "data/Dialect.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"

namespace corvalt::lists::ReteaText {

namespace {

using corvalt::Value;

const QString& name() {
    static const QString n = QLatin1String(kName);
    return n;
}

// Keeps blank or non-numeric entries out of both forms; in the SQL they would break the CASE over
// an INTEGER argument.
bool isCode(const Value& v) {
    return !v.isNull() && !v.isEmpty() && v.isNumeric();
}

// The PostgreSQL expression of the text, over the arguments retea and asoccont.
QString postgresBody(const ValueMatrix& list) {
    // Row 0 of the list holds the codes and row 1 the names. The pair 1, M.DIR adds " WHEN 1 THEN
    // 'M.DIR'". For a code listed twice SQL takes the first WHEN, as the break in Text does.
    QString cases;
    for (int i = 0; i < list.cols(); ++i)
        if (isCode(list(0, i)))
            cases += QStringLiteral(" WHEN ") + list(0, i).toInvariantString() + QStringLiteral(" THEN ") +
                     stravon::SqlLiteral(Value(list(1, i).toText()));
    // A CASE without a WHEN is a syntax error, so a list without usable codes gives the literal ''
    // instead.
    const QString network = cases.isEmpty() ? QStringLiteral("''")
                                            : QStringLiteral("COALESCE(CASE retea") + cases + QStringLiteral(" END, '')");
    return QStringLiteral("SELECT CAST(") + network +
           QStringLiteral(" || CASE WHEN COALESCE(asoccont, 0) <> 0 THEN ' / ' || CAST(asoccont AS VARCHAR) "
                          "ELSE '' END AS VARCHAR)");
}

// The PostgreSQL name and argument types, as DROP FUNCTION names the function.
QString signature(const stravon::SqlFunction& f) {
    QStringList types;
    for (const stravon::SqlFunction::Argument& a : f.postgresArguments) types << a.type;
    return f.name.toLower() + QLatin1Char('(') + types.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Its body has the list written in: IMMUTABLE, whatever the C++ body says of itself.
QString createSql(const stravon::SqlFunction& f) {
    QStringList arguments;
    for (const stravon::SqlFunction::Argument& a : f.postgresArguments) arguments << a.name + QLatin1Char(' ') + a.type;
    // The body is joined on after arg() has run, so a percent sign in a network name is never
    // taken for a placeholder.
    return QStringLiteral("CREATE FUNCTION %1(%2) RETURNS %3 LANGUAGE %4 IMMUTABLE AS ")
               .arg(f.name.toLower(), arguments.join(QStringLiteral(", ")), f.postgresReturns, f.postgresLanguage) +
           stravon::SqlLiteral(Value(f.postgresBody));
}

}  // namespace

QString Text(const ValueMatrix& list, const Value& retea, const Value& asoccont) {
    QString text;
    // Codes are compared as doubles, so the two values need not be of the same type. An unknown or
    // Null code leaves the text empty, and the account is still added below.
    if (isCode(retea))
        for (int i = 0; i < list.cols(); ++i)
            if (isCode(list(0, i)) && list(0, i).toDouble() == retea.toDouble()) {
                text = list(1, i).toText();
                break;
            }
    if (!asoccont.isNull() && !asoccont.isEmpty() && asoccont.toDouble() != 0)
        text += QStringLiteral(" / ") + asoccont.toInvariantString();
    return text;
}

stravon::SqlFunction Function(const ValueMatrix& list) {
    stravon::SqlFunction f;
    f.name = name();
    f.arity = 2;
    // The C++ body reads the open unit's list: the same arguments give another text in another unit.
    f.deterministic = false;
    // A Null argument must still reach the body: (Null, 12) gives " / 12", not Null.
    f.nullOnNullInput = false;
    f.body = [](const std::vector<Value>& a) { return Value(Text(GCf_ReteaMat, a[0], a[1])); };
    f.postgresArguments = {{QStringLiteral("retea"), QStringLiteral("INTEGER")},
                           {QStringLiteral("asoccont"), QStringLiteral("INTEGER")}};
    f.postgresReturns = QStringLiteral("VARCHAR");
    f.postgresLanguage = QStringLiteral("sql");
    f.postgresBody = postgresBody(list);
    return f;
}

void Install(stravon::DBConnection& conn) {
    const stravon::SqlFunction f = Function(GCf_ReteaMat);
    if (stravon::Dialect::Kind(conn) == stravon::Dialect::EngineKind::PostgreSQL) {
        // Dropped first, so that a function of another result type left in the database
        // cannot stop the new one.
        conn.Execute(QStringLiteral("DROP FUNCTION IF EXISTS ") + signature(f));
        conn.Execute(createSql(f));
        return;
    }
    // Registered before the check, so that the connection opened again below can pick the function
    // up.
    stravon::RegisterSqlFunction(f);
    auto known = conn.Execute(QStringLiteral("SELECT COUNT(*) AS n FROM pragma_function_list WHERE lower(name) = ") +
                              stravon::SqlLiteral(Value(f.name.toLower())));
    const bool knows = known->Fields()->Item(QStringLiteral("n"))->Value().toInt32() > 0;
    // The recordset is let go before the connection it came from may be closed.
    known.reset();
    if (knows) return;
    if (conn.InTransaction())
        throw corvalt::Error(5, QStringLiteral("ReteaText::Install"),
                             QStringLiteral("Functia %1 nu poate fi instalata in timpul unei tranzactii").arg(f.name));
    conn.CloseConnection();
    conn.OpenConnection();
}

void Remove(stravon::DBConnection& conn) {
    // The signature uses just the name and the argument types, so an empty list names the same
    // function.
    if (stravon::Dialect::Kind(conn) == stravon::Dialect::EngineKind::PostgreSQL)
        conn.Execute(QStringLiteral("DROP FUNCTION IF EXISTS ") + signature(Function(ValueMatrix())));
}

}  // namespace corvalt::lists::ReteaText
