// The client's network text, Corvalt_ReteaText(retea, asoccont): the SQL function
// that the extended statements and the taken-leave list select for the network
// column where the database holds the client's objects (the marker
// Corvalt_SuntBrenlow). A new database has neither: the function is installed
// together with the marker, never by the schema's preparation.
//
// Its text: the network's name from the unit's network list (GCf_ReteaMat, from the
// code list GCf_Retea), followed by " / " and the association account when that is
// not 0. With "0-TESA;1-M.DIR;2-M.IND": (1, 0) gives "M.DIR", (1, 12) "M.DIR / 12".
// A code not in the list has an empty name: (7, 0) gives "", (7, 12) " / 12". A Null
// network counts as a code not in the list, a Null account as 0. Where the list
// names a code twice, its first name counts.
#pragma once

#include <QString>

#include "data/SqlFunctions.h"
#include "platform/value/Value.h"

namespace corvalt::shell {
class ValueMatrix;
}

namespace stravon {
class DBConnection;
}

namespace corvalt::lists::ReteaText {

inline constexpr const char* kName = "Corvalt_ReteaText";

// The text of a network code and an association account over a parsed code list.
QString Text(const shell::ValueMatrix& list, const corvalt::Value& retea, const corvalt::Value& asoccont);

// The function's definition: its C++ body reads GCf_ReteaMat at each call (the open
// unit's list); its PostgreSQL body has `list` written into it, a CASE over its codes.
stravon::SqlFunction Function(const shell::ValueMatrix& list);

// Installs the function on a database, over the open unit's list (GCf_ReteaMat). On
// PostgreSQL it is created in the database (replacing the one there, so that a
// changed list is written in); on SQLite its C++ body is registered with the
// program, and an open connection that was opened before is opened again so that it
// knows it (raises 5 inside a transaction, which that would lose). Engine errors pass
// through.
void Install(stravon::DBConnection& conn);
// Drops the function from a PostgreSQL database; on SQLite it stays registered,
// harmless where the marker is gone (nothing selects it then).
void Remove(stravon::DBConnection& conn);

}  // namespace corvalt::lists::ReteaText
