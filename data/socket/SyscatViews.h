// The SYSCAT catalogue views that callers of the socket client query, built on the
// PostgreSQL catalogue. Names appear as DB2 shows them: an unquoted (lower-case)
// PostgreSQL name in upper case.
//   SYSCAT.TABLES   TABSCHEMA, TABNAME, TYPE ('T' table, 'V' view, 'S' materialised view)
//   SYSCAT.INDEXES  INDSCHEMA, INDNAME, TABSCHEMA, TABNAME, COLNAMES ("+COL1-COL2": each
//                   key column with "+" ascending or "-" descending), UNIQUERULE ('P'
//                   primary key, 'U' unique, 'D' duplicates allowed), COLCOUNT
//   SYSCAT.COLUMNS  TABSCHEMA, TABNAME, COLNAME, COLNO (0-based), DEFAULT (the default's
//                   text, a literal without PostgreSQL's cast; NULL for none and for
//                   identity columns), GENERATED ('A' always, 'D' by default, ' ' not
//                   generated), IDENTITY ('Y' identity or serial column, else 'N')
#pragma once

namespace stravon::engine {
class Engine;
}

namespace stravon::socket {

// Creates the schema "syscat" and its views when any of them is missing, in one
// transaction, and lets every user read them. Throws engine::EngineError.
void EnsureSyscatViews(engine::Engine& engine);

}  // namespace stravon::socket
