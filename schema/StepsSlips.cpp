// The pay slip lines as the database prepares them ("slips" steps).
//
// Every line a slip can hold is defined once, in the table of SlipLineTable.cpp: the line view it
// belongs to, its place in the slip (nrOrdine), its line type (the tens digit is
// the number of texts), its five texts as SQL expressions over the month's pay
// record, and when it appears. From that one table come both the line views
// V_Fluturari_L<nnnn>, which the layouts measure, and the statements of
// sp_GetFlutLines, which fill the slip lines of a month: what is measured is
// what is printed.
//
// Step slips.1: the mail configuration CFGHalmereMail (created empty, read only),
// the pay-record columns the lines read, and the 70 line views.
//
// sp_GetFlutLines(unit, year, month, instance, Detaliat[, hideVip]) fills the
// temporary table TGetFlutLines<instance> of the connection it is called on, from
// the p tables in the unit's working month and from the pArh tables in any other
// month. hideVip (0 when left out) leaves the VIP employees out. All the lines come
// from one statement, which joins the month rows once and reads them again only for
// the lines some employee of the month has.
//
// F_FlutSuma and F_FlutStr, the numbers as the slips print them: StepsSlipsNumbers.cpp.
//
// Step slips.2: the lines of the other slips from the same table, each line marked
// with the slips it belongs to (LineDef::slips):
//   - the extended slip: the monthly lines and a second family in the block views
//     V_Fluturasi_<block> (the month's other payments with their part paid with the
//     advance, their total, the signature);
//   - the client's slip: the extended slip with its own lines where the monthly
//     slip has four or five texts, a short code before the slip and the label from
//     its edge: the contributions (V_FlutTervald_L0400, _L0410: code, label, base,
//     rate, amount), the bonuses and the norm (V_FlutTervald_L0350: code, label,
//     quantity, amount);
//   - the payment slips (advance, bonuses 1 and 2, incentives, leave, holiday and
//     annual bonus): the unit, the payment and its month, the employee, his work
//     place and function, the payment's gross amount and the part of it paid with
//     the advance, for the employees the payment has an amount for.
// Every view is created again with the columns the slips' filter names (Marca,
// Cod_LocM, Cod_Func, IDMaistru, Cod_Acti, CoSF, TipAnga, TipContr, Cod_SSEc), so
// that the client's slip measures the filtered employees only.
//
// Step slips.3: every view created again as slips.2 makes it, the tables a line
// reads nothing of (joined by their whole key, they change no row) left out and, on
// PostgreSQL, each table of its joins read through a subquery of the columns the
// view names:
// a view joined eight tables for each of its lines, and with the wide month tables
// whole a server kept megabytes of definition per view and spent a fifth of a
// second planning the views of one measuring statement. The rows are the same.
//
// Step slips.4: the contributions' bases without the untaxed part of the minimum wage
// and the deductible benefits; step slips.5: each paid absence on its own line with its
// days and amount (the employer's sick pay, the state funds', the care of a sick child,
// the differences), the gross as the pay totals it (CastigBrut) and the pension base
// with the certificates' part, so that a slip's lines lead to its rest to pay and each
// contribution is its rate of the base printed beside it. Step slips.6: a line for
// every amount the pay adds to the gross or takes off it (the hourly and daily
// elements, the bonuses, the other rights, the benefits in kind and in cash, the
// reduction of the gross), for what the bases and the taxable income leave out or take
// in, and for what the net gains or loses on its way to the rest to pay (the
// contributions' differences, the parts the employer bears, the advances of every
// kind, what is paid beside the gross); each increment with the amount the pay counts
// (Lei_Sp), the hours with the amount the pay counts for them (LeiReal), and the rest
// to pay in cash or on the card.
//
// The procedures, each (unit, year, month, instance[, hideVip]) filling its table
// <name><instance> as sp_GetFlutLines does: sp_GetFlutLinesX (TGetFlutLinesX),
// sp_GetFlAvLines (TGetFlAvLines), sp_GetFlP1Lines, sp_GetFlP2Lines,
// sp_GetFlStLines, sp_GetFlPCLines, sp_GetFlPVLines, sp_GetFlPALines; and
// sp_GetFlutLinesM (TGetFlutLinesM), which takes the filter after the instance as
// values (SlipFilter::ToArgs) and keeps the lines of the employees it
// selects. The extended and the client tables hold Marca at field 3 and nrOrdine at
// 2; the others the other way round.
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <tuple>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "data/SqlFunctions.h"
#include "data/provider/Engine.h"
#include "platform/value/Error.h"
#include "data/DBStatement.h"
#include "schema/ChargedBase.h"
#include "schema/OtherSums.h"
#include "schema/Schema.h"
#include "schema/SlipFilter.h"
#include "schema/SlipLineTable.h"
#include "schema/Tables.h"

namespace corvalt::schema {

namespace {

using namespace sliplines;

const QString kZero = QStringLiteral("0");

// The names of the 70 line views, without their prefix.
QStringList viewNames() {
    QStringList v{QStringLiteral("0010_0020")};
    for (int n : {40,  50,  60,  70,  80,  90,  91,  92,  93,  94,  95,  96,  97,  98,  99,  100, 110, 111,
                  112, 113, 114, 115, 116, 117, 118, 120, 129, 130, 140, 150, 160, 170, 180, 190, 200, 210,
                  220, 230, 240, 250, 260, 270, 280, 285, 290, 300, 310, 320, 330, 340, 345, 350, 360, 370,
                  380, 390, 400, 410, 420, 430, 440, 450, 460, 470, 480, 490, 500, 510, 530})
        v << QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
    return v;
}

QString viewName(const QString& suffix) {
    return QStringLiteral("V_Fluturari_L") + suffix;
}

// The references <alias>.<column> of a statement's text, outside its texts in
// quotes: each is given to `replace`, which returns what stands in its place.
QString forEachReference(const QString& sql, const std::function<QString(const QString&, const QString&)>& replace) {
    static const QRegularExpression ref(QStringLiteral("\\b(P|E|Pn|CL|CX|SB|LM|FN|U)\\.([A-Za-z_][A-Za-z0-9_]*)"));
    QString out;
    qsizetype i = 0;
    while (i < sql.size()) {
        if (sql[i] == QLatin1Char('\'')) {
            qsizetype end = i + 1;
            while (end < sql.size() && !(sql[end] == QLatin1Char('\'') &&
                                         !(end + 1 < sql.size() && sql[end + 1] == QLatin1Char('\''))))
                end += sql[end] == QLatin1Char('\'') ? 2 : 1;
            out += sql.mid(i, end + 1 - i);
            i = end + 1;
            continue;
        }
        qsizetype quote = sql.indexOf(QLatin1Char('\''), i);
        if (quote < 0) quote = sql.size();
        const QString code = sql.mid(i, quote - i);
        qsizetype at = 0;
        for (auto m = ref.globalMatch(code); m.hasNext();) {
            const auto match = m.next();
            out += code.mid(at, match.capturedStart() - at) + replace(match.captured(1), match.captured(2));
            at = match.capturedEnd();
        }
        out += code.mid(at);
        i = quote;
    }
    return out;
}

// The tables of the month's rows under their aliases, in the order they are joined,
// each with its join on the month row P.
struct Joined {
    const char* alias;
    QString table;
    QString on;
};
std::vector<Joined> joinedTables(const QString& p) {
    const QString key = QStringLiteral(" ON %1.Cod_Unit = P.Cod_Unit AND %1.Anul = P.Anul AND %1.Luna = P.Luna");
    return {
        {"P", p + QStringLiteral("Corvalt"), QString()},
        {"E", p + QStringLiteral("Extensii"), key.arg(QStringLiteral("E")) + QStringLiteral(" AND E.Marca = P.Marca")},
        {"Pn", QStringLiteral("pPerson"), QStringLiteral(" ON Pn.Cod_Unit = P.Cod_Unit AND Pn.Marca = P.Marca")},
        {"CL", p + QStringLiteral("CfgLuna"), key.arg(QStringLiteral("CL"))},
        {"CX", p + QStringLiteral("CfgExt"), key.arg(QStringLiteral("CX"))},
        {"SB", p + QStringLiteral("CfgSBzSp"), key.arg(QStringLiteral("SB"))},
        {"LM", p + QStringLiteral("LocMunca"), key.arg(QStringLiteral("LM")) + QStringLiteral(" AND LM.Cod_LocM = P.Cod_LocM")},
        {"FN", p + QStringLiteral("Functii"), key.arg(QStringLiteral("FN")) + QStringLiteral(" AND FN.Cod_Func = P.Cod_Func")},
        {"U", QStringLiteral("CFGCorvalt"), QStringLiteral(" ON U.CodNod = P.Cod_Unit AND U.Curent = 1")},
    };
}

// The month's rows of one unit: the p tables (prefix "p") or the archive twins
// ("pArh"), joined under the aliases the lines name. `uses` is the rest of the
// statement: a table it names nothing of is not joined. `narrow` (PostgreSQL) reads
// each table through a subquery of the columns the statement and the joins name:
// the server would otherwise carry the wide tables' columns, all of them, through
// every join of every line of a view. SQLite reads the tables themselves (it would
// keep such a subquery on the right of a LEFT JOIN in a work table of its own).
QString fromClause(const QString& p, const QString& uses, bool narrow) {
    const std::vector<Joined> joined = joinedTables(p);
    std::map<QString, QStringList> columns;
    auto collect = [&columns](const QString& alias, const QString& column) {
        QStringList& cs = columns[alias];
        if (!cs.contains(column, Qt::CaseInsensitive)) cs << column;
        return QString();
    };
    forEachReference(uses, collect);
    // Each table but the unit's is joined by its whole key: a table the statement
    // reads nothing of changes none of its rows and is left out.
    auto joins = [&columns](const Joined& j) {
        const QString alias = QLatin1String(j.alias);
        return alias == QLatin1String("P") || alias == QLatin1String("U") || columns.count(alias) != 0;
    };
    for (const Joined& j : joined)
        if (joins(j)) forEachReference(j.on, collect);
    QString from = QStringLiteral(" FROM ");
    for (const Joined& j : joined) {
        if (!joins(j)) continue;
        const QString alias = QLatin1String(j.alias);
        if (alias != QLatin1String("P")) from += QStringLiteral(" LEFT JOIN ");
        if (narrow)
            from += QStringLiteral("(SELECT ") + columns[alias].join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                    j.table + QStringLiteral(") ") + alias + j.on;
        else
            from += j.table + QLatin1Char(' ') + alias + j.on;
    }
    return from;
}

// Text i of a line as a column; the standard model leaves the detail texts empty.
QString textExpr(const LineDef& d, int i, bool detailed) {
    const bool blank =
        !detailed && std::find(d.detailTexts.begin(), d.detailTexts.end(), i) != d.detailTexts.end();
    return QStringLiteral("CAST(%1 AS VARCHAR(200))").arg(blank ? QStringLiteral("''") : d.texts[i]);
}

QString textColumns(const LineDef& d, bool detailed) {
    QStringList cs;
    for (int i = 0; i < 5; ++i) cs << textExpr(d, i, detailed) + QStringLiteral(" AS C%1").arg(i + 1);
    return cs.join(QStringLiteral(", "));
}

bool narrowJoins(stravon::DBConnection& conn) {
    return stravon::Dialect::Kind(conn) == stravon::Dialect::EngineKind::PostgreSQL;
}

QString viewSql(const QString& suffix, bool narrow) {
    QStringList parts;
    for (const LineDef& d : SlipLineTable()) {
        if (d.view != suffix || !(d.slips & kMonthly)) continue;
        const QString select = QStringLiteral("SELECT P.Cod_Unit AS Cod_Unit, %1 AS TipLinie, ").arg(d.tipLinie) +
                               textColumns(d, true);
        QString where = QStringLiteral(" WHERE U.AnDeLucru = P.Anul AND U.LunaDeLucru = P.Luna");
        if (!d.when.isEmpty()) where += QStringLiteral(" AND ") + d.when;
        parts << select + fromClause(QStringLiteral("p"), select + where, narrow) + where;
    }
    if (parts.isEmpty())
        parts << QStringLiteral(
            "SELECT 0 AS Cod_Unit, 0 AS TipLinie, CAST('' AS VARCHAR(200)) AS C1, CAST('' AS VARCHAR(200)) AS C2, "
            "CAST('' AS VARCHAR(200)) AS C3, CAST('' AS VARCHAR(200)) AS C4, CAST('' AS VARCHAR(200)) AS C5 "
            "FROM CFGCorvalt WHERE 1 = 0");
    return QStringLiteral("CREATE VIEW ") + viewName(suffix) + QStringLiteral(" AS ") +
           parts.join(QStringLiteral(" UNION ALL "));
}

// The temporary table's columns, in the order the layouts read them by position:
// 0 TipLinie, 2 Marca, 12 to 16 the texts. nrOrdine is the employee number times
// 10000 plus the line's place: every order ends with it, so that two employees equal
// in the columns before it (the same name, CNP and function) still keep the lines
// of each together, in their order. The extended and the client's slips read Marca
// at 3: their tables hold nrOrdine at 2.
const char* const kSlipColumns =
    "TipLinie INTEGER, Cod_Unit INTEGER, Marca INTEGER, nrOrdine BIGINT, Anul INTEGER, Luna INTEGER, "
    "Cod_LocM INTEGER, Cod_Func INTEGER, Nume_Pren VARCHAR(50), CNP VARCHAR(13), IDMaistru VARCHAR(20), "
    "Cod_Acti INTEGER, C1 VARCHAR(200), C2 VARCHAR(200), C3 VARCHAR(200), C4 VARCHAR(200), C5 VARCHAR(200), "
    "CoSF INTEGER, TipAnga INTEGER, TipContr INTEGER, Cod_SSEc INTEGER";

QStringList slipColumnList(bool marcaAt3) {
    QStringList cs = QString::fromLatin1(kSlipColumns).split(QStringLiteral(", "));
    if (marcaAt3) cs.swapItemsAt(2, 3);
    return cs;
}

QString slipColumnNames(bool marcaAt3 = false) {
    QStringList names;
    for (const QString& c : slipColumnList(marcaAt3)) names << c.section(QLatin1Char(' '), 0, 0);
    return names.join(QStringLiteral(", "));
}

// The columns of the month row the slips' filter and orders name, as the lines
// carry them.
const char* const kFilterColumns[][2] = {
    {"Marca", "P.Marca"},
    {"Cod_LocM", "COALESCE(P.Cod_LocM, 0)"},
    {"Cod_Func", "COALESCE(P.Cod_Func, 0)"},
    {"IDMaistru", "COALESCE(E.IDMaistru, '')"},
    {"Cod_Acti", "COALESCE(E.Cod_Acti, 0)"},
    {"CoSF", "COALESCE(E.CoSF, 0)"},
    {"TipAnga", "COALESCE(P.TipAnga, 0)"},
    {"TipContr", "COALESCE(P.TipContr, 0)"},
    {"Cod_SSEc", "COALESCE(E.Cod_SSec, 0)"},
};
QString filterColumn(const char* name) {
    for (const auto& c : kFilterColumns)
        if (qstrcmp(c[0], name) == 0) return QLatin1String(c[1]);
    return QString();
}

// The declared type of one of the slip table's columns ("VARCHAR(50)").
QString slipColumnType(const char* name) {
    for (const QString& c : slipColumnList(false))
        if (c.section(QLatin1Char(' '), 0, 0) == QLatin1String(name)) return c.section(QLatin1Char(' '), 1);
    return QString();
}

// A text of the month row each line carries, an empty text where the row has none.
// `typed` (PostgreSQL) gives the empty text the slip table's type of the column: the
// value keeps the declared width of the month's column, the same as the table's, and
// the server stores the lines as they come, where a value of no declared width had
// its length checked again on every line, in a projection of every line of its own.
QString carriedText(const char* column, const QString& value, bool typed) {
    const QString empty = QStringLiteral("CAST('' AS %1)").arg(slipColumnType(column));
    return QStringLiteral("COALESCE(%1, %2)").arg(value, typed ? empty : QStringLiteral("''"));
}

QString recordColumns(const LineDef& d, bool detailed, bool marcaAt3, bool typed) {
    QStringList first{QString::number(d.tipLinie),
                      QStringLiteral("P.Cod_Unit"),
                      filterColumn("Marca"),
                      QStringLiteral("CAST(P.Marca AS BIGINT) * 10000 + %1").arg(d.nrOrdine),
                      QStringLiteral("P.Anul"),
                      QStringLiteral("P.Luna"),
                      filterColumn("Cod_LocM"),
                      filterColumn("Cod_Func"),
                      carriedText("Nume_Pren", QStringLiteral("P.Nume_Pren"), typed),
                      carriedText("CNP", QStringLiteral("Pn.CNP"), typed),
                      carriedText("IDMaistru", QStringLiteral("E.IDMaistru"), typed),
                      filterColumn("Cod_Acti")};
    if (marcaAt3) first.swapItemsAt(2, 3);
    QStringList texts;
    for (int i = 0; i < 5; ++i) texts << textExpr(d, i, detailed);
    QStringList last{filterColumn("CoSF"), filterColumn("TipAnga"), filterColumn("TipContr"), filterColumn("Cod_SSEc")};
    return (first + texts + last).join(QStringLiteral(", "));
}

// The lines' statements read the month rows through the aliases of fromClause
// (P.Brut, E.Sum_Sp0, ...). All lines of a slip are filled by one statement: the
// joined month rows are read once, into R, with each column a line names as
// <alias>_<column>, and every line selects from R.
struct RowColumns {
    QStringList columns;  // "P.Brut AS P_Brut", in the order first named
    // Aliases left as they stand, with the columns named of each: their tables are
    // joined after R is read (see measureFlutLines).
    QStringList kept;
    std::map<QString, QStringList> later;

    QString rewrite(const QString& expr) {
        return forEachReference(expr, [this](const QString& alias, const QString& column) {
            if (kept.contains(alias)) {
                QStringList& cs = later[alias];
                if (!cs.contains(column, Qt::CaseInsensitive)) cs << column;
                return alias + QLatin1Char('.') + column;
            }
            const QString name = alias + QLatin1Char('_') + column;
            const QString c = alias + QLatin1Char('.') + column + QStringLiteral(" AS ") + name;
            if (!columns.contains(c, Qt::CaseInsensitive)) columns << c;
            return QStringLiteral("R.") + name;
        });
    }
};

// The aliases of the settings the month rows are joined to by their codes.
const char* const kSettingAliases[] = {"CL", "CX", "SB", "LM", "FN"};

bool readsAny(const QString& expr, const char* const (&aliases)[5]) {
    bool found = false;
    forEachReference(expr, [&](const QString& alias, const QString&) {
        for (const char* a : aliases) found = found || alias == QLatin1String(a);
        return QString();
    });
    return found;
}

// The joins of the tables `own` left as they stand (RowColumns::kept), each read
// through a subquery of the columns named of it, on the month row R.
QString laterJoins(RowColumns& own, const std::vector<Joined>& tables) {
    QString joins;
    for (const Joined& j : tables) {
        const auto it = own.later.find(QLatin1String(j.alias));
        if (it == own.later.end()) continue;
        const QString on = own.rewrite(j.on);
        joins += QStringLiteral(" LEFT JOIN (SELECT ") + it->second.join(QStringLiteral(", ")) +
                 QStringLiteral(" FROM ") + j.table + QStringLiteral(") ") + QLatin1String(j.alias) + on;
    }
    return joins;
}

// The SELECT that gives the rows of the chosen lines, in the columns of
// slipColumnNames, over the month rows of the tables with `prefix` that `where`
// selects. Most lines with a condition are of no employee of a month (the pay slots
// and elements a unit does not use): on PostgreSQL (`narrow`) one pass over R (A)
// finds which are of some employee, and only those lines read R (the subquery of A
// is read once for the line, its scan skipped: one statement, as each statement of
// the server's transaction sees the rows committed when it starts); SQLite gets only
// those lines (linesOfSomeRow), a smaller statement. The columns the lines without a
// condition read come first in R: each such line reads every row of R, and reading a
// column of a row walks the row's columns before it.
QString linesSelect(const std::vector<const LineDef*>& chosen, bool detailed, bool marcaAt3, const QString& prefix,
                    const QString& where, bool narrow) {
    RowColumns row;
    QStringList parts;
    QStringList anyRow;
    const std::vector<Joined> tables = joinedTables(prefix);
    // The settings a line prints are joined to its own rows (see measureFlutLines): R
    // stays as narrow as the month rows. A condition that reads them keeps them in R,
    // where A reads them too.
    auto keepSettings = [&row](const LineDef& d) {
        row.kept.clear();
        row.later.clear();
        if (!readsAny(d.when, kSettingAliases))
            for (const char* a : kSettingAliases) row.kept << QLatin1String(a);
    };
    for (const LineDef* d : chosen)
        if (d->when.isEmpty()) {
            keepSettings(*d);
            row.rewrite(recordColumns(*d, detailed, marcaAt3, narrow));
        }
    for (const LineDef* d : chosen) {
        keepSettings(*d);
        QString sql = QStringLiteral("SELECT ") + row.rewrite(recordColumns(*d, detailed, marcaAt3, narrow));
        const QString when = d->when.isEmpty() ? QString() : row.rewrite(d->when);
        const QString settings = laterJoins(row, tables);
        sql += QStringLiteral(" FROM R") + settings;
        if (!when.isEmpty() && !narrow) {
            sql += QStringLiteral(" WHERE ") + when;
        } else if (!when.isEmpty()) {
            sql += QStringLiteral(" WHERE (SELECT W%1 FROM A) = 1 AND ").arg(anyRow.size()) + when;
            anyRow << QStringLiteral("MAX(CASE WHEN %1 THEN 1 ELSE 0 END) AS W%2")
                          .arg(when, QString::number(anyRow.size()));
        }
        parts << sql;
    }
    const QString select = QStringLiteral("SELECT ") + row.columns.join(QStringLiteral(", "));
    const QString any = anyRow.isEmpty() ? QString()
                                         : QStringLiteral(", A AS MATERIALIZED (SELECT ") +
                                               anyRow.join(QStringLiteral(", ")) + QStringLiteral(" FROM R)");
    return QStringLiteral("WITH R AS MATERIALIZED (") + select + fromClause(prefix, select + where, narrow) + where +
           QStringLiteral(")") + any + QLatin1Char(' ') + parts.join(QStringLiteral(" UNION ALL "));
}

// The chosen lines less those with a condition no month row meets (no row at all: none
// of them), found by one pass over the rows. Read in the procedure's transaction,
// SQLite's rows are those the fill reads after it.
using Lines = std::vector<const LineDef*>;
Lines linesOfSomeRow(stravon::DBConnection& conn, const Lines& chosen, const QString& prefix,
                     const QString& where, const std::vector<corvalt::Value>& values) {
    RowColumns row;
    QStringList anyRow;
    for (const LineDef* d : chosen)
        if (!d->when.isEmpty())
            anyRow << QStringLiteral("COALESCE(MAX(CASE WHEN %1 THEN 1 ELSE 0 END), 0)")
                          .arg(row.rewrite(d->when));
    if (anyRow.isEmpty()) return chosen;
    const QString select = QStringLiteral("SELECT ") + row.columns.join(QStringLiteral(", "));
    const QString from = fromClause(prefix, select + where, false);
    const QString sql = QStringLiteral("WITH R AS (") + select + from + where + QStringLiteral(") SELECT ") +
                        anyRow.join(QStringLiteral(", ")) + QStringLiteral(" FROM R");
    stravon::DBStatement any(conn.shared_from_this(), sql);
    auto rs = any.Query(values);
    Lines out;
    int i = 0;
    for (const LineDef* d : chosen)
        if (d->when.isEmpty() || (rs && !rs->Eof() && rs->Fields()->Item(i++)->Value().toInt32() == 1))
            out.push_back(d);
    return out;
}

int32_t intArg(const stravon::RoutineArgs& args, size_t i, const QString& source) {
    if (i >= args.size() || args[i].isNull() || args[i].isEmpty())
        throw corvalt::Error(5, source, QStringLiteral("Parametrul %1 lipseste").arg(i + 1));
    return args[i].toInt32();
}

// What one slip procedure fills.
struct SlipProcedure {
    const char* name;
    const char* table;
    int slip;             // the lines of this slip
    bool marcaAt3 = false;
    bool detailArg = false;  // the fifth argument is Detaliat
    bool filterArgs = false;  // the filter follows the instance
    // The filter may follow the VIP rule: the monthly slip's preview of a few chosen
    // employees fills their lines alone (the lines query applies the same filter).
    bool trailingFilter = false;
};

// The condition of `filter` over the unit's month rows of the tables with `prefix`,
// to go into the fill's WHERE: the employees the filter selects, by the columns the
// lines carry (kFilterColumns), so that the lines of the others are never made. Its
// values are appended to `values`; empty when the filter selects every employee.
// On PostgreSQL the employees' numbers are gathered first, into an array the month
// rows are then read by through their key: as a semi-join the selection came after
// the month's joins (more tables than the planner reorders), so a preview of a few
// employees joined the whole month first.
QString filterRestriction(const SlipFilter& filter, const QString& prefix, const QString& month,
                          std::vector<corvalt::Value>& values, bool pg) {
    const QString condition = filter.Condition(values);
    if (condition.isEmpty()) return QString();
    QStringList cs;
    for (const auto& c : kFilterColumns) cs << QLatin1String(c[1]) + QStringLiteral(" AS ") + QLatin1String(c[0]);
    // The condition's parts each begin " AND ": "1=1" leads them.
    const QString chosen =
        QStringLiteral("SELECT F.Marca FROM (SELECT ") + cs.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
        prefix + QStringLiteral("Corvalt P LEFT JOIN ") + prefix +
        QStringLiteral("Extensii E ON E.Cod_Unit = P.Cod_Unit AND E.Anul = P.Anul AND E.Luna = P.Luna AND "
                       "E.Marca = P.Marca") +
        month + QStringLiteral(") F WHERE 1=1") + condition;
    if (pg) return QStringLiteral(" AND P.Marca = ANY (ARRAY(") + chosen + QStringLiteral("))");
    return QStringLiteral(" AND P.Marca IN (") + chosen + QLatin1Char(')');
}

// Fills the procedure's table for the unit's month: from the p tables in the unit's
// working month, from the pArh tables in any other. The VIP rule is the argument
// after the others; the filter, where the procedure takes one, leaves out the lines
// of the employees it does not select, its values bound.
std::shared_ptr<stravon::DBRecordset> fillSlipLines(const SlipProcedure& proc, stravon::DBConnection& conn,
                                                    stravon::RoutineArgs& args) {
    const QString source = QLatin1String(proc.name);
    const int32_t unit = intArg(args, 0, source);
    const int32_t year = intArg(args, 1, source);
    const int32_t month = intArg(args, 2, source);
    const int32_t instance = intArg(args, 3, source);
    size_t next = 4;
    bool detailed = false;
    if (proc.detailArg) detailed = intArg(args, next++, source) == 1;
    SlipFilter filter;
    if (proc.filterArgs) {
        filter = SlipFilter::FromArgs(args, next);
        next += SlipFilter::kArgCount;
    }
    const bool hideVip =
        args.size() > next && !args[next].isNull() && !args[next].isEmpty() && args[next].toInt32() != 0;
    if (proc.trailingFilter) filter = SlipFilter::FromArgs(args, next + 1);
    if (instance <= 0) throw corvalt::Error(5, source, QStringLiteral("Numarul instantei trebuie sa fie pozitiv"));

    auto working = conn.Execute(
        QStringLiteral("SELECT AnDeLucru, LunaDeLucru FROM CFGCorvalt WHERE CodNod=%1 AND Curent=1").arg(unit));
    bool current = false;
    if (working && !working->Eof())
        current = working->Fields()->Item(0)->Value().toInt32() == year &&
                  working->Fields()->Item(1)->Value().toInt32() == month;
    const QString prefix = current ? QStringLiteral("p") : QStringLiteral("pArh");

    const QString table = QLatin1String(proc.table) + QString::number(instance);
    const bool pg = stravon::Dialect::Kind(conn) == stravon::Dialect::EngineKind::PostgreSQL;
    conn.Execute(QStringLiteral("DROP TABLE IF EXISTS ") + (pg ? QStringLiteral("pg_temp.") : QStringLiteral("temp.")) +
                 table);
    conn.Execute(QStringLiteral("CREATE TEMP TABLE ") + table + QStringLiteral(" (") +
                 slipColumnList(proc.marcaAt3).join(QStringLiteral(", ")) + QLatin1Char(')'));

    const QString monthRows =
        QStringLiteral(" WHERE P.Cod_Unit = %1 AND P.Anul = %2 AND P.Luna = %3").arg(unit).arg(year).arg(month);
    QString where = monthRows;
    if (hideVip) where += QStringLiteral(" AND COALESCE(P.VIP, 0) = 0");
    std::vector<const LineDef*> chosen;
    for (const LineDef& d : SlipLineTable())
        if ((d.slips & proc.slip) && (!d.detailedOnly || detailed)) chosen.push_back(&d);
    // Only the lines of the employees the filter selects are filled.
    std::vector<corvalt::Value> values;
    where += filterRestriction(filter, prefix, monthRows, values, pg);
    if (!pg && !chosen.empty()) chosen = linesOfSomeRow(conn, chosen, prefix, where, values);
    if (!chosen.empty()) {
        stravon::DBStatement fill(conn.shared_from_this(), QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") +
                                                               slipColumnNames(proc.marcaAt3) + QStringLiteral(") ") +
                                                               linesSelect(chosen, detailed, proc.marcaAt3, prefix, where, pg));
        fill.Execute(values);
    }
    return nullptr;
}

const SlipProcedure kMonthlyProcedure{"sp_GetFlutLines", "TGetFlutLines", kMonthly, false, true, false, true};
const SlipProcedure kOtherProcedures[] = {
    {"sp_GetFlutLinesX", "TGetFlutLinesX", kExtended, true},
    {"sp_GetFlutLinesM", "TGetFlutLinesM", kClient, true, false, true},
    {"sp_GetFlAvLines", "TGetFlAvLines", kAdvance},
    {"sp_GetFlP1Lines", "TGetFlP1Lines", kBonus1},
    {"sp_GetFlP2Lines", "TGetFlP2Lines", kBonus2},
    {"sp_GetFlStLines", "TGetFlStLines", kIncentives},
    {"sp_GetFlPCLines", "TGetFlPCLines", kLeaveBonus},
    {"sp_GetFlPVLines", "TGetFlPVLines", kHolidayBonus},
    {"sp_GetFlPALines", "TGetFlPALines", kAnnualBonus},
};

std::shared_ptr<stravon::DBRecordset> getFlutLines(stravon::DBConnection& conn, stravon::RoutineArgs& args) {
    return fillSlipLines(kMonthlyProcedure, conn, args);
}

QString fullViewName(const QString& view);
QStringList allViewNames();

// PostgreSQL plans the measuring's joins on the statistics of the settings tables,
// and its own upkeep never gathers them for tables that small (it waits for 50
// changed rows): a clerk's settings, saved or imported, would stay without
// statistics, or with those of before, and the planner would guess their rows. The
// ones changed since their statistics were last gathered, or never gathered, are
// analysed before the measuring; the check is one look at the server's counters.
void refreshSettingStatistics(stravon::DBConnection& conn) {
    static const QStringList tables{QStringLiteral("CFGCorvalt"), QStringLiteral("pCfgLuna"),
                                    QStringLiteral("pCfgExt"), QStringLiteral("pCfgSBzSp"), QStringLiteral("pLocMunca"),
                                    QStringLiteral("pFunctii")};
    QStringList regclasses;
    for (const QString& t : tables) regclasses << QStringLiteral("to_regclass('%1')").arg(t.toLower());
    auto rs = conn.Execute(QStringLiteral("SELECT relname FROM pg_stat_user_tables WHERE relid IN (") +
                           regclasses.join(QStringLiteral(", ")) +
                           QStringLiteral(") AND (n_mod_since_analyze > 0 OR (last_analyze IS NULL AND "
                                          "last_autoanalyze IS NULL))"));
    QStringList found;
    for (; rs && !rs->Eof(); rs->MoveNext()) found << rs->Fields()->Item(0)->Value().toText();
    QStringList stale;
    for (const QString& t : tables)
        if (found.contains(t, Qt::CaseInsensitive)) stale << t;
    if (stale.isEmpty()) return;
    // A table another transaction is analysing (the month's closing holds its
    // statistics until it commits) is passed over, not waited for: a later measuring
    // gathers it. Nothing is raised: the statistics only help the planner.
    try {
        conn.Execute(QStringLiteral("ANALYZE (SKIP_LOCKED) ") + stale.join(QStringLiteral(", ")));
    } catch (const corvalt::Error&) {
    }
}

// sp_MeasureFlutLines(where, groups): the rows a layout measures, group by group:
// those of each group's statement "SELECT DISTINCT C1, C2, C3, C4, C5 FROM <view>
// WHERE <where> [AND TipLinie=<filter>]" joined by UNION ALL over its views. A group
// names its views as "<view>" or "<view>:<filter>" joined by commas; the groups are
// joined by semicolons. Each row is G (the group, from 1), C1 to C5, in the order
// of G. The views' lines are read from the month rows joined once, instead of once
// for each line of each view, and each line's texts are made once for each set of
// values it reads: the same rows. (On SQLite the layouts measure one group at a
// time: the month rows of all the groups together are wider than any group's, and
// every line reads them again. On PostgreSQL a line with a condition reads them only
// where a month row has the line, and the layouts ask for all the groups at once.)
// On PostgreSQL the settings tables' statistics are gathered first where they are
// missing or older than the tables' rows (refreshSettingStatistics).
std::shared_ptr<stravon::DBRecordset> measureFlutLines(stravon::DBConnection& conn, stravon::RoutineArgs& args) {
    const QString source = QStringLiteral("sp_MeasureFlutLines");
    if (args.size() < 2 || args[0].isNull() || args[1].isNull())
        throw corvalt::Error(5, source, QStringLiteral("Parametrii lipsesc"));
    const QString whereClause = args[0].toText();
    const bool narrow = narrowJoins(conn);
    if (narrow) refreshSettingStatistics(conn);
    // The statement depends on its arguments and the engine alone: made once.
    static std::mutex guard;
    static std::map<std::tuple<QString, QString, bool>, QString> made;
    const auto key = std::make_tuple(whereClause, args[1].toText(), narrow);
    QString known;
    {
        const std::lock_guard<std::mutex> lock(guard);
        if (const auto it = made.find(key); it != made.end()) known = it->second;
    }
    if (!known.isEmpty()) return conn.Execute(known);
    auto keep = [&](const QString& sql) {
        {
            const std::lock_guard<std::mutex> lock(guard);
            made.emplace(key, sql);
        }
        return conn.Execute(sql);
    };
    RowColumns row;
    // The columns of the lines without a condition, which read every month row: they
    // go first in R, so that reading them does not walk the wide rows' other columns
    // (the amounts of every pay slot, which the lines with a condition read).
    QStringList everyRow;
    QStringList parts;
    QStringList anyRow;
    // On PostgreSQL a line with a condition reads the month rows only when one of them
    // has the line (A: one pass over R for all of them); most lines of a month are of
    // no employee, and each would read the wide rows again. SQLite reads R as fast as
    // it would read A.
    const bool gate = narrow;
    const std::vector<Joined> monthTables = joinedTables(QStringLiteral("p"));
    const QStringList groups = args[1].toText().split(QLatin1Char(';'));
    for (qsizetype g = 0; g < groups.size(); ++g) {
        for (const QString& item : groups[g].split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString view = item.section(QLatin1Char(':'), 0, 0).trimmed();
            const QString filter = item.section(QLatin1Char(':'), 1, 1).trimmed();
            QStringList lineSelects;
            for (const LineDef& d : SlipLineTable()) {
                if (fullViewName(d.view).compare(view, Qt::CaseInsensitive) != 0) continue;
                // The line's texts are made once for each different set of the values
                // they read, not once for each employee: many share an amount or a rate.
                RowColumns own;
                // The settings a line prints (the month's rates, the pay components'
                // names, the work place, the function) are joined to the line's
                // different values, not carried in every month row of R: R stays
                // narrow and a line joins a few rows. A condition that reads them
                // keeps them in R.
                if (!readsAny(d.when, kSettingAliases))
                    for (const char* a : kSettingAliases) own.kept << QLatin1String(a);
                QString sql = QStringLiteral("SELECT ") + own.rewrite(QStringLiteral("P.Cod_Unit")) +
                              QStringLiteral(" AS Cod_Unit, %1 AS TipLinie, ").arg(d.tipLinie) +
                              own.rewrite(textColumns(d, true));
                QString when = d.when.isEmpty() ? QString() : QStringLiteral(" WHERE ") + own.rewrite(d.when);
                const QString settings = laterJoins(own, monthTables);
                QStringList read;
                for (const QString& c : own.columns) {
                    row.rewrite(c.section(QLatin1Char(' '), 0, 0));
                    read << c.section(QLatin1Char(' '), -1);
                    if (d.when.isEmpty() && !everyRow.contains(read.last(), Qt::CaseInsensitive)) everyRow << read.last();
                }
                if (!d.when.isEmpty() && gate) {
                    // The line's rows are read only when one of the month's rows has the line.
                    anyRow << QStringLiteral("MAX(CASE WHEN %1 THEN 1 ELSE 0 END) AS W%2")
                                  .arg(own.rewrite(d.when))
                                  .arg(anyRow.size());
                    when += QStringLiteral(" AND (SELECT W%1 FROM A) = 1").arg(anyRow.size() - 1);
                }
                sql += QStringLiteral(" FROM (SELECT DISTINCT ") + read.join(QStringLiteral(", ")) +
                       QStringLiteral(" FROM R) R") + settings + when;
                lineSelects << sql;
            }
            if (lineSelects.isEmpty()) {
                // A view without lines of its own: it gives no rows (an unknown name
                // fails as its view would).
                if (!allViewNames().contains(view, Qt::CaseInsensitive))
                    throw corvalt::Error(5, source, QStringLiteral("Vederea %1 nu exista").arg(view));
                continue;
            }
            QString part = QStringLiteral("SELECT DISTINCT %1 AS G, C1, C2, C3, C4, C5 FROM (").arg(g + 1) +
                           lineSelects.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") V WHERE ") + whereClause;
            if (!filter.isEmpty()) part += QStringLiteral(" AND TipLinie=") + QString::number(filter.toInt());
            parts << part;
        }
    }
    if (parts.isEmpty())
        return keep(QStringLiteral("SELECT G, C1, C2, C3, C4, C5 FROM (SELECT 0 AS G, CAST('' AS VARCHAR(200)) AS C1, "
                                           "CAST('' AS VARCHAR(200)) AS C2, CAST('' AS VARCHAR(200)) AS C3, "
                                           "CAST('' AS VARCHAR(200)) AS C4, CAST('' AS VARCHAR(200)) AS C5) E "
                                           "WHERE 1 = 0"));
    // The month rows as the line views read them: the unit's working month.
    const QString where = QStringLiteral(" WHERE U.AnDeLucru = P.Anul AND U.LunaDeLucru = P.Luna");
    QStringList first, rest;
    for (const QString& c : row.columns)
        (everyRow.contains(c.section(QLatin1Char(' '), -1), Qt::CaseInsensitive) ? first : rest) << c;
    const QString select = QStringLiteral("SELECT ") + (first + rest).join(QStringLiteral(", "));
    const QString any = anyRow.isEmpty() ? QString()
                                         : QStringLiteral(", A AS MATERIALIZED (SELECT ") +
                                               anyRow.join(QStringLiteral(", ")) + QStringLiteral(" FROM R)");
    return keep(QStringLiteral("WITH R AS MATERIALIZED (") + select +
                        fromClause(QStringLiteral("p"), select + where, narrow) + where + QStringLiteral(")") + any +
                        QLatin1Char(' ') +
                        parts.join(QStringLiteral(" UNION ALL ")) +
                        (groups.size() > 1 ? QStringLiteral(" ORDER BY G") : QString()));
}

void registerRoutines() {
    stravon::RoutineRegistry::instance().AddProcedure(QStringLiteral("sp_GetFlutLines"), getFlutLines);
    stravon::RoutineRegistry::instance().AddProcedure(QStringLiteral("sp_MeasureFlutLines"), measureFlutLines);
    for (const SlipProcedure& p : kOtherProcedures)
        stravon::RoutineRegistry::instance().AddProcedure(
            QLatin1String(p.name),
            [&p](stravon::DBConnection& conn, stravon::RoutineArgs& args) { return fillSlipLines(p, conn, args); });
}

const bool routinesRegistered = (registerRoutines(), true);

Table named(const char* name, bool archived) {
    Table t;
    t.name = QLatin1String(name);
    if (archived) t.archiveName = ArchiveNameOf(t.name);
    return t;
}

Table mailConfiguration() {
    Table t;
    t.name = QStringLiteral("CFGHalmereMail");
    t.add(Int(QStringLiteral("CodNod")).required()).add(Text(QStringLiteral("CaleGenCorvalt"), 255));
    t.primaryKey = {QStringLiteral("CodNod")};
    return t;
}

// The columns the lines and the slip-lines query read, by table.
std::vector<std::pair<Table, Column>> readColumns() {
    std::vector<std::pair<Table, Column>> out;
    const Table corvalt = named("pCorvalt", true);
    const Table extensii = named("pExtensii", true);
    out.emplace_back(corvalt, Text(QStringLiteral("Nume_Pren"), 50));
    for (const char* n : {"Cod_Func", "TipAnga", "TipContr", "VIP"})
        out.emplace_back(corvalt, Int(QLatin1String(n)).byDefault(kZero));
    out.emplace_back(corvalt, Double(QStringLiteral("TarifOrar")).byDefault(kZero));
    for (const char* n : {"Ore_Normat", "SalBaza", "OreEfLuc", "SalEfLuc", "ZB_Uni", "LB_Uni", "Brut", "Baza_CiCAS",
                          "CiCAS", "Baza_CiAsS", "CiAsS", "Baza_CiSom", "CiSom", "DedPersBzEf", "VenitBC", "Impozit",
                          "VenitNet", "Retineri", "RestPlata"})
        out.emplace_back(corvalt, Money(QLatin1String(n)).byDefault(kZero));
    for (const char* n : {"CoSF", "Cod_Acti", "Cod_SSec"}) out.emplace_back(extensii, Int(QLatin1String(n)).byDefault(kZero));
    for (const OtherSum& e : kOtherSums)
        out.emplace_back(e.table == MonthTable::Corvalt ? corvalt : extensii,
                         Money(QLatin1String(e.column)).byDefault(kZero));
    out.emplace_back(extensii, Text(QStringLiteral("IDMaistru"), 20));
    for (const char* n : {"OreSup0", "LeiSupli", "OreNoapte", "LeiNoapte", "ZConc", "LeiConc", "Avans"})
        out.emplace_back(extensii, Money(QLatin1String(n)).byDefault(kZero));
    for (int i = 0; i < kPaySlots; ++i)
        for (const char* stem : {"Pr_Sp", "Ore_Sp", "Sum_Sp"})
            out.emplace_back(extensii, Money(QLatin1String(stem) + QString::number(i)).byDefault(kZero));
    out.emplace_back(named("pPerson", false), Text(QStringLiteral("CNP"), 13));
    return out;
}

void spellings() {
    using stravon::engine::registerSpelling;
    const Table mail = mailConfiguration();
    registerSpelling(mail.name);
    for (const Column& c : mail.columns) registerSpelling(c.name);
    for (const auto& [t, c] : readColumns())
        if (stravon::engine::registeredSpelling(c.name).isEmpty()) registerSpelling(c.name);
    for (const QString& v : viewNames()) registerSpelling(viewName(v));
    for (const QString& c : slipColumnNames().split(QStringLiteral(", ")))
        if (stravon::engine::registeredSpelling(c).isEmpty()) registerSpelling(c);
}

void apply(StepContext& step) {
    // The views call F_FlutSuma: on a server database upgraded without the program's
    // preparation the function may not be there yet.
    stravon::CreateSqlFunctions(step.connection());
    step.ensureTable(mailConfiguration());
    for (const auto& [t, c] : readColumns()) step.ensureColumn(t, c);
    for (const QString& v : viewNames()) {
        step.setObject(viewName(v));
        step.execute(viewSql(v, narrowJoins(step.connection())));
    }
}

// The views of every slip (step slips.2): the 70 line views, the extended slip's
// blocks and the client's views.
const char* const kBlockViews[] = {"DF_L2", "CAPF_L1", "DR_L2", "CAPR_L1", "TF_L3", "TR_L3",
                                   "FF_L1", "CF_L1",   "FR_L1", "L0",      "CR_L1"};
const char* const kClientViews[] = {"V_FlutTervald_L0350", "V_FlutTervald_L0400", "V_FlutTervald_L0410"};

QString fullViewName(const QString& view) {
    return view.startsWith(QLatin1String("V_")) ? view : viewName(view);
}

QStringList allViewNames() {
    QStringList v;
    for (const QString& s : viewNames()) v << viewName(s);
    for (const char* b : kBlockViews) v << QStringLiteral("V_Fluturasi_") + QLatin1String(b);
    for (const char* c : kClientViews) v << QLatin1String(c);
    return v;
}

QString filterColumns() {
    QStringList cs;
    for (const auto& c : kFilterColumns) cs << QLatin1String(c[1]) + QStringLiteral(" AS ") + QLatin1String(c[0]);
    return cs.join(QStringLiteral(", "));
}

QString viewSqlWithFilter(const QString& name, bool narrow) {
    QStringList parts;
    for (const LineDef& d : SlipLineTable()) {
        if (fullViewName(d.view) != name) continue;
        const QString select = QStringLiteral("SELECT P.Cod_Unit AS Cod_Unit, %1 AS TipLinie, ").arg(d.tipLinie) +
                               textColumns(d, true) + QStringLiteral(", ") + filterColumns();
        QString where = QStringLiteral(" WHERE U.AnDeLucru = P.Anul AND U.LunaDeLucru = P.Luna");
        if (!d.when.isEmpty()) where += QStringLiteral(" AND ") + d.when;
        parts << select + fromClause(QStringLiteral("p"), select + where, narrow) + where;
    }
    if (parts.isEmpty()) {
        // A view without lines: its columns, no rows.
        LineDef none{QString(), 0, 0, {QStringLiteral("''"), QStringLiteral("''"), QStringLiteral("''"),
                                       QStringLiteral("''"), QStringLiteral("''")}, {}};
        const QString select = QStringLiteral("SELECT P.Cod_Unit AS Cod_Unit, 0 AS TipLinie, ") +
                               textColumns(none, true) + QStringLiteral(", ") + filterColumns();
        parts << select + fromClause(QStringLiteral("p"), select, narrow) + QStringLiteral(" WHERE 1 = 0");
    }
    return QStringLiteral("CREATE VIEW ") + name + QStringLiteral(" AS ") + parts.join(QStringLiteral(" UNION ALL "));
}

// The amounts of the month's other payments, which the payment slips print.
const char* const kPaymentColumns[] = {"PremBrut1", "PremAva1",   "PremBrut2", "PremAva2",   "Stimulente", "StimAva",
                                       "PremCon",   "PremConNet", "PremVac",   "PremVacAva", "PremAn",     "PremAnAva"};

void spellingsOfOtherSlips() {
    using stravon::engine::registerSpelling;
    for (const QString& v : allViewNames())
        if (stravon::engine::registeredSpelling(v).isEmpty()) registerSpelling(v);
    for (const char* c : kPaymentColumns)
        if (stravon::engine::registeredSpelling(QLatin1String(c)).isEmpty()) registerSpelling(QLatin1String(c));
    for (const SlipProcedure& p : kOtherProcedures)
        if (stravon::engine::registeredSpelling(QLatin1String(p.table)).isEmpty())
            registerSpelling(QLatin1String(p.table));
}

// Every view again. The elements of "Alte sume" have their lines in them: their
// columns are ensured first, so that the step that adds an element's column is a step
// that makes the views again (a new database has them from the first step on).
void createViewsWithFilter(StepContext& step) {
    for (const OtherSum& e : kOtherSums)
        step.ensureColumn(named(MonthTableName(e.table), true), Money(QLatin1String(e.column)).byDefault(kZero));
    for (const QString& v : allViewNames()) {
        step.setObject(v);
        step.execute(QStringLiteral("DROP VIEW IF EXISTS ") + v);
        step.execute(viewSqlWithFilter(v, narrowJoins(step.connection())));
    }
}

void applyOtherSlips(StepContext& step) {
    const Table extensii = named("pExtensii", true);
    for (const char* c : kPaymentColumns) step.ensureColumn(extensii, Money(QLatin1String(c)).byDefault(kZero));
    createViewsWithFilter(step);
}

const StepRegistration slipLines{"slips", 1, "Liniile fluturasilor si configurarea e-mail", apply, spellings};
const StepRegistration otherSlipLines{"slips", 2, "Liniile fluturasilor de avans, premii, stimulente, particulari si client",
                                      applyOtherSlips, spellingsOfOtherSlips};
// The views again, each table of their joins read through the columns the view
// names, the tables it reads nothing of left out (step slips.3).
const StepRegistration narrowLineViews{"slips", 3, "Vederile liniilor fluturasilor, pe coloanele citite",
                                       createViewsWithFilter};

// Step slips.4: the contributions' bases as the pay charges them, without the untaxed
// part of the minimum wage and the deductible benefits, and that untaxed part on a line
// of its own: the columns these lines read, then every view again.
void applyChargedBases(StepContext& step) {
    const Table corvalt = named("pCorvalt", true);
    for (const char* c : {"SumaDedCAS", "SumaDedCASS"}) step.ensureColumn(corvalt, Money(QLatin1String(c)).byDefault(kZero));
    for (const char* c : kDeductibleBenefitParts) step.ensureColumn(corvalt, Money(QLatin1String(c)).byDefault(kZero));
    createViewsWithFilter(step);
}

void spellingsOfChargedBases() {
    using stravon::engine::registerSpelling;
    for (const char* c : {"SumaDedCAS", "SumaDedCASS"})
        if (stravon::engine::registeredSpelling(QLatin1String(c)).isEmpty()) registerSpelling(QLatin1String(c));
    for (const char* c : kDeductibleBenefitParts)
        if (stravon::engine::registeredSpelling(QLatin1String(c)).isEmpty()) registerSpelling(QLatin1String(c));
}

const StepRegistration chargedBases{"slips", 4, "Bazele contributiilor pe fluturasi si suma neimpozabila",
                                    applyChargedBases, spellingsOfChargedBases};

// Step slips.5: every paid absence on a line of its own with its days (the sick pay of
// the employer, of the state's funds, the care of a sick child, the sick-leave
// differences), the gross as the pay totals it and the pension base with the
// certificates' part the pay charges: the columns these lines read, then every view
// again.
const char* const kSickPayColumns[] = {"CastigBrut", "Bc_CiCASFB", "ZB_CAS", "LB_CAS", "ZB_ICop", "LB_ICop"};
const char* const kSickPayDifferences[] = {"LDCMFS", "ZDCMFS", "LDCMCAS", "ZDCMCAS"};

void applySickPayLines(StepContext& step) {
    const Table corvalt = named("pCorvalt", true);
    const Table extensii = named("pExtensii", true);
    step.ensureColumn(corvalt, Int(QStringLiteral("ScutCASA")).byDefault(kZero));
    for (const char* c : kSickPayColumns) step.ensureColumn(corvalt, Money(QLatin1String(c)).byDefault(kZero));
    for (const char* c : kSickPayDifferences) step.ensureColumn(extensii, Money(QLatin1String(c)).byDefault(kZero));
    createViewsWithFilter(step);
}

// The spelling of each name registered once.
template <size_t... N>
void registerNames(const char* const (&... lists)[N]) {
    auto one = [](const char* c) {
        const QString name = QLatin1String(c);
        if (stravon::engine::registeredSpelling(name).isEmpty()) stravon::engine::registerSpelling(name);
    };
    (std::for_each(std::begin(lists), std::end(lists), one), ...);
}

void spellingsOfSickPayLines() {
    const char* const own[] = {"ScutCASA"};
    registerNames(own, kSickPayColumns, kSickPayDifferences);
}

const StepRegistration sickPayLines{"slips", 5,
                                    "Concediile medicale pe fluturasi cu zilele lor, castigul brut si baza CAS cu indemnizatiile",
                                    applySickPayLines, spellingsOfSickPayLines};

// Step slips.6: a line for every amount the pay adds to the gross, takes off a base or
// the taxable income, or adds to or takes from the net, and the rest to pay on the
// card too: the columns these lines read, then every view again.
const char* const kElementColumns[] = {
    "CASPlUnitate", "CASSPlUnitate", "ImpPLUnitate", "AjutDeces", "RegulImpo", "DifRestPl", "DifRestPl2",
    "Dobanda1", "Dobanda2", "DedPersSupliEf", "DedSupliEf", "SumaDedImp", "ValTichMasa", "ZStudii", "LeiStudii",
    "AvantajeInAvans", "ValCastigBrutDimL118", "LeiSportAngajatDedLC", "AlteDrept", "Diferente", "LeiMobilitate",
    "LeiHrana", "LeiChirie", "LeiTurism", "LeiPensieLC", "LeiSanatateLC", "LeiTeleMunca", "LeiSportLC",
    "DiurnaRO_total", "DiurnaStrain_total", "LeiEduUnitateLC"};
const char* const kElementExtensions[] = {
    "LeiReal", "OreZLib", "LeiZLib", "OreCuOra", "LeiCuOra", "OreGarda", "OreGarda2", "OreGarda3", "OreGarda4",
    "LeiGarda", "OreReduse", "LeiOreReduse", "OreIntre", "LeiIntre", "Adaos", "Dimin", "Penal", "ZDeleg",
    "LeiDeleg", "Zile75", "Lei_75", "Zile75Plus", "Lei_75Plus", "ZileTM", "LeiTM", "ZileIB", "LeiIB", "ZEvFam",
    "LeiEvFam", "ZOblig", "LeiOblig", "ZSoTeh", "LeiSoTeh", "ZCompConc", "LeiCompConc", "PremProc", "PremNet",
    "DifPrem", "Stimulent", "PremCon", "PremVac", "PremAn", "ComExam", "PremCadou", "AlteFond", "AjutNastereFP",
    "AjutDecesFP", "Benef", "ValTichCadou", "DifCiCAS", "DifCiAsS", "DifCiSom", "DifBCCiCAS", "DifBCCiAsS",
    "DifBCCiSom", "DifBCImpozit", "DifBCImpozit_FDed", "SumeScutImp", "AlteDedEf", "PrimaSanDedLCEf", "PremSpec",
    "Neimpo", "CheltuieliProf", "AlteImpo", "AvaCon", "AlteAvans", "PremAva3", "PremAva4", "PremAva5",
    "PremAva6", "PremConNet", "PremVacAva", "PremAnAva", "RestPlCard"};
const char* const kElementSettings[] = {"AlteDedInNumerar", "TipAcoTichMAsa", "tichetcadounumerar",
                                        "TichCadouContrib", "ModCReal"};

void applyElementLines(StepContext& step) {
    const Table corvalt = named("pCorvalt", true);
    const Table extensii = named("pExtensii", true);
    for (const char* c : kElementColumns) step.ensureColumn(corvalt, Money(QLatin1String(c)).byDefault(kZero));
    for (const char* c : kElementExtensions) step.ensureColumn(extensii, Money(QLatin1String(c)).byDefault(kZero));
    createViewsWithFilter(step);
}

void spellingsOfElementLines() {
    registerNames(kElementColumns, kElementExtensions, kElementSettings);
}

const StepRegistration elementLines{"slips", 6,
                                    "Un rand pe fluturasi pentru fiecare element al salariului si restul de plata pe card",
                                    applyElementLines, spellingsOfElementLines};

}  // namespace

}  // namespace corvalt::schema
