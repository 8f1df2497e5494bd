// Small helpers around the data access library: a text made safe between
// apostrophes, a named property read with a default, the support interface of a
// recordset, and the names of the month's tables in the month context.
#pragma once

#include <QString>

#include <memory>

#include "platform/value/Value.h"
#include "shell/ShellNames.h"

namespace stravon {
class DBConnection;
class DBProperties;
class DBRecordset;
class IRecordsetSupport;
}  // namespace stravon

namespace corvalt::shell {

namespace DBUtils {

// Every apostrophe doubled; callers add the enclosing apostrophes. A text that no
// column can keep as typed (a NUL character, half of a surrogate pair) raises 5 with
// a message of its own, naming `field` (the caption the user knows) when given.
QString QuoteSql(const QString& text);
QString QuoteSql(const QString& text, const QString& field);

// A typed text as a LIKE pattern that matches it literally: the wildcards "%" and
// "_" and the escape character are escaped and the apostrophes doubled (as QuoteSql,
// `field` naming the control in a refusal). The result goes between apostrophes,
// followed by LikeEscape(): "Nume LIKE '" + LikeLiteral(t) + "%'" + LikeEscape().
QString LikeLiteral(const QString& text, const QString& field = QString());
// " ESCAPE '!'", understood by both engines.
QString LikeEscape();

// Where a search finds the text typed: the whole value, its start, or anywhere in it.
enum class SearchAt { Whole, Start, Anywhere };
// The condition of a search for the typed text in the SQL text `expr`: the typed text
// taken literally (as LikeLiteral, `field` naming the box in a refusal), found without
// regard to case or to the Romanian diacritics ("Stef" finds "Ștefănescu"). Every
// picker and summary that searches names builds its condition here.
QString SearchCondition(const stravon::DBConnection& conn, const QString& expr, const QString& typed, SearchAt at,
                        const QString& field = QString());

// The value of the first property whose name equals `name` exactly (case matters),
// or `defaultValue`. A null collection raises 91.
corvalt::Value GetPropValue(const std::shared_ptr<stravon::DBProperties>& properties, const QString& name,
                            const corvalt::Value& defaultValue);

// The recordset through its support interface; a null recordset raises 13.
std::shared_ptr<stravon::IRecordsetSupport> GetRstSupport(const std::shared_ptr<stravon::DBRecordset>& rs);

// "p" + "Arh" while an archived month is consulted + name: MonthTable("Extensii")
// is "pExtensii" or "pArhExtensii".
QString MonthTable(const QString& name);
// The unit table of the month context: "CFGCorvalt" or "ArhCFGCorvalt".
QString UnitTable();
// " WHERE Cod_Unit=<unit> AND Anul=<year> AND Luna=<month>" of the month context.
QString MonthWhere();

}  // namespace DBUtils

}  // namespace corvalt::shell
