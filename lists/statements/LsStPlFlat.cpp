// The flat statements: the technical-unemployment and parents' statements with the
// unit's name, bordered rows, a bold TOTAL row and the signature rows of roles 1 to
// 4; the minimum-base statement with three caption rows and three sums.
#include "lists/statements/LsStPlFlat.h"

#include <QFont>

#include <functional>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "lists/AmountListsCommon.h"
#include "lists/ListClauses.h"
#include "lists/statements/modLsStPl.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsStPl {

namespace {

using corvalt::Currency;
using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;
using namespace amounts;
namespace ctl = lists::ctl;

// Used both for numbers written into SQL text, such as the minimum wages, and for the rounded
// amounts shown in cells.
QString num(double v) { return Value(v).toText(); }

// The pay row, its extension and the person of the month.
QString monthJoins() {
    // The aliases Ps, Ex and pn are fixed here and used by each condition, column list and
    // subquery of this file, so renaming one breaks them all. The joins to Extensii and Person are
    // inner joins: a pay row without its extension row or its person drops out of the statement.
    QString s = QStringLiteral(" FROM ") + Table("Corvalt") + QStringLiteral(" Ps INNER JOIN ") + Table("Extensii") +
                QStringLiteral(" Ex ON Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND "
                               "Ex.Marca=Ps.Marca INNER JOIN ") +
                Table("Person") + QStringLiteral(" pn ON pn.Cod_Unit=Ps.Cod_Unit AND pn.Marca=Ps.Marca");
    // With InArh set the person is matched on the year and month too. Joined on unit and Marca
    // alone, a person stored for several months would repeat the pay row once for each, and the
    // totals would grow with it.
    if (InArh) s += QStringLiteral(" AND pn.Anul=Ps.Anul AND pn.Luna=Ps.Luna");
    return s;
}

// The unit and month, the real and active persons.
QString monthPersons() {
    // Opens the WHERE clause, so it must follow monthJoins() directly, and whatever is appended
    // later has to begin with AND.
    return QStringLiteral(" WHERE Ps.Cod_Unit=") + QString::number(CCod_Unit) + QStringLiteral(" AND Ps.Anul=") +
           QString::number(GCf_A_s) + QStringLiteral(" AND Ps.Luna=") + QString::number(GCf_L_s) +
           QStringLiteral(" AND Ps.Marca<=") + QString::number(GCf_Vacant.toInt32()) + QStringLiteral(" AND Ps.InAct=0");
}

// The same for the pension group 3.
QString fromWhere() { return monthJoins() + monthPersons() + QStringLiteral(" AND Ps.Grupa=3"); }

// The closing calls of a flat statement, the preview, and after it `closed`, the
// page rows dropped and the grid emptied.
void previewFlat(Grid* g, const std::function<void()>& closed = {}) {
    // Drawing is switched back on before the preview because the builders turn it off while they
    // fill the grid. The grid is emptied only after PrintPreview has returned, since the preview
    // shows its contents.
    g->RecalcLayout();
    g->SetPCenter(false, true);
    g->SetLandscape(true);
    g->SetRepaint(true);
    g->PrintPreview(1, QString());
    if (closed) closed();
    LsPageRows.reset();
    modLsUtils::ClearListGrid(g);
}

// g is null when the error came before the builder took the grid, for example from the query; then
// there is no drawing to switch back on.
void failed(const QString& context, const corvalt::Error& e, Grid* g) {
    Host().logError(Bracketed(e), context);
    wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea listei - ") + context, Bracketed(e), 0, QString(), 0);
    if (g) g->SetRepaint(true);
}

// In standard SQL a null operand makes the whole concatenation null, so without COALESCE a person
// with no Ind would lose the name as well. The blank left behind when Ind is empty is trimmed by
// field().
const char* const kName = "TRIM(Ps.Nume_Pren) || ' ' || TRIM(COALESCE(Ps.Ind, '')) AS Nume";

// A rate in percent as the factor a statement multiplies by ("0.25" for 25).
QString factorOf(double percent) {
    // Fixed notation with six decimals keeps an exponent out of the SQL text, whatever the size of
    // the rate: 25 becomes 0.250000.
    return QString::number(percent / 100, 'f', 6);
}

// The employee's contributions and tax on an amount at the month's rates (CASS 10 %,
// CAS 25 %, tax 10 % under the law of 2018): the tax on the amount less both
// contributions (whatever the exemptions), and the net.
QString amountsOf(const QString& amount) {
    // The amount is an SQL expression, not a number, and the result is a piece of a SELECT list
    // with four named columns. For 1000 at 10, 25 and 10 percent, CASS is 100, CAS 250, tax 10 %
    // of 650 = 65, and Net 585.
    const MonthRates r = RatesOfMonth();
    const QString a = QStringLiteral("CAST(") + amount + QStringLiteral(" AS NUMERIC)");
    const QString cassOf = QStringLiteral("ROUND(%1*%2,0)").arg(a, factorOf(r.cass));
    const QString casOf = QStringLiteral("ROUND(%1*%2,0)").arg(a, factorOf(r.cas));
    const QString cass = QStringLiteral("CASE WHEN Ps.ScutAsSA=0 THEN %1 ELSE 0 END").arg(cassOf);
    const QString cas = QStringLiteral("CASE WHEN Ps.ScutCASA=0 THEN %1 ELSE 0 END").arg(casOf);
    // The tax subtracts cassOf and casOf, the contributions before any exemption, while Net
    // subtracts the exempted ones. With ScutAsSA set, the 1000 above still gives a tax of 65, but
    // CASS is 0 and Net rises to 685.
    const QString tax = QStringLiteral("CASE WHEN Ps.ScutImpA=0 THEN ROUND(%1*(%2-%3-%4),0) ELSE 0 END")
                            .arg(factorOf(r.tax), a, cassOf, casOf);
    return cass + QStringLiteral(" AS CASS,") + cas + QStringLiteral(" AS CAS,") + tax + QStringLiteral(" AS Impozit,") +
           a + QStringLiteral("-(") + cass + QStringLiteral(")-(") + cas + QStringLiteral(")-(") + tax +
           QStringLiteral(") AS Net");
}

// A null becomes an empty cell, and other values become trimmed text. Code that needs the value
// itself, as for date formatting or sums, reads the recordset directly.
QString field(stravon::DBRecordset& rs, const QString& name) {
    const Value v = rs.Fields()->Item(Value(name))->Value();
    return v.isNull() ? QString() : v.toText().trimmed();
}

// A column of a flat statement.
struct Column {
    const char* caption;
    int width;
    // A column marked as summed must have a field, because run() adds up the database field of
    // that name and has no sum for values written by the statement.
    const char* field;  // nullptr: written by the statement
    int align;          // 0 left, 2 right
    bool summed;
};

// What one flat statement gives the skeleton.
struct Flat {
    const char* name;       // the builder's name, for its error
    QString title;          // page-header line 4
    std::function<QString()> sql;
    std::vector<Column> columns;
    // Each list is read by column position, and a list shorter than the columns leaves the
    // remaining cells empty.
    std::vector<QStringList> captionRows;  // rows 2 on of the caption (the first is the columns')
    bool legal = true;      // the unit's name, borders, bold TOTAL and the signature rows
    bool unitOfMonth = true;  // the unit's row of the month (else by its code only)
    // The merge must end before the first summed column, or the caption would cover a total. The
    // three statements keep to this: 4 with sums from column 5, 3 with sums from 4, and 2 with
    // sums from 5.
    int totalTo = 4;        // the TOTAL caption merged over 1 to this column
    QString totalText = QStringLiteral("TOTAL");
    // A value written by the statement (a column without field).
    std::function<QString(stravon::DBRecordset&, int col)> computed;
};

// Builds a flat statement from its description: query, page header, captions, data rows, total,
// signatures, preview. What differs between the statements lies in Flat, so one object serves one
// run and g_ stays null until the query has returned rows.
class FlatStatement {
public:
    // Only a reference to the description is kept, so it must outlive the object. The callers pass
    // function-local statics, which do.
    explicit FlatStatement(const Flat& f) : f_(f), w_(frmLs) {}
    void run();

private:
    bool start(const QFont& font, int size);
    bool unitName(int size);
    // Does nothing for a statement that is not legal, so run() can call it for the caption row and
    // each data row without asking. Side 3 is set on the last column only; side 4 is left to the
    // TOTAL row, which run() closes itself.
    void edges(int r) {
        const int n = int(f_.columns.size());
        if (!f_.legal) return;
        g_->SetBordersWidth(r, 1, r, n, 1, 1);
        g_->SetBordersWidth(r, 1, r, n, 2, 1);
        g_->SetBordersWidth(r, n, r, n, 3, 1);
    }
    void signatures();

    const Flat& f_;
    const lists::ListWindow w_;
    Grid* g_ = nullptr;
};

// Writes the unit's name in the page header and tells run() whether to go on. A failed query or a
// missing unit row returns false and the statement is not printed; run() then only switches
// drawing back on.
bool FlatStatement::unitName(int size) {
    QString sql = QStringLiteral("SELECT DenUnit FROM ") +
                  (InArh && f_.unitOfMonth ? QStringLiteral("ArhCFGCorvalt") : QStringLiteral("CFGCorvalt")) +
                  QStringLiteral(" WHERE CodNod=") + QString::number(CCod_Unit);
    // Without unitOfMonth the unit is looked up by its code alone, and in CFGCorvalt even when
    // InArh is set. The parents' statement uses this, so it still finds its unit when no row
    // exists for the month worked on.
    if (f_.unitOfMonth)
        sql += QStringLiteral(" AND AnDeLucru=") + QString::number(GCf_A_s) + QStringLiteral(" AND LunaDeLucru=") +
               QString::number(GCf_L_s);
    modApp::WriteExecLog(sql);
    const auto rs = DBConn->Execute(sql);
    if (!rs) {
        wfZorvexInterface::SetTextLCD(QString());
        return false;
    }
    if (rs->Eof()) {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Nu exista inregistrari pentru aceste conditii..."));
        return false;
    }
    // Each row overwrites the same header text, so with several rows the last one read remains.
    for (; !rs->Eof(); rs->MoveNext()) g_->SetHeaderText(1, 1, field(*rs, QStringLiteral("DenUnit")), size, true);
    return true;
}

// Appends seven rows under the TOTAL: an empty merged one and six for the signatures. In a grid of
// 12 rows, r is 13 and s is 14: roles 1 and 2 take rows 14 and 15, row 16 is the tall gap, and
// roles 3 and 4 take rows 17 and 18.
void FlatStatement::signatures() {
    QString sql = QStringLiteral("SELECT ");
    for (int i = 1; i <= 5; ++i)
        sql += QStringLiteral("%1TRIM(NumeSemn%2) AS NumeSemn%2, TRIM(Semn%2) AS Semn%2")
                   .arg(i > 1 ? QStringLiteral(", ") : QString())
                   .arg(i);
    sql += QStringLiteral(" FROM CFGCorvalt WHERE CodNod = ") + QString::number(CCod_Unit);
    const auto rs = DBConn->Execute(sql);
    const int last = int(f_.columns.size());
    const int r = g_->GetRowCount() + 1;
    g_->InsertRows(r, 1);
    g_->SetCoveredCellsRowCol(r, 1, r, last);
    g_->SetRowHeight(r, 30);
    const int s = r + 1;
    g_->InsertRows(s, 6);
    g_->SetRowHeight(s, 30);
    // Text put in column 1 is merged to column 4 and text put in column 5 to the last column, so a
    // statement with signatures needs at least five columns.
    auto put = [&](int row, int col, const QString& text) {
        g_->SetCellValue(row, col, text);
        g_->SetCellAlignment(0, 0, row, col, 1);
        g_->SetCoveredCellsRowCol(row, col, row, col == 1 ? 4 : last);
    };
    // A failed query or a missing unit row does not stop the statement: the rows are still laid
    // out, with empty names.
    const bool any = rs && !rs->Eof();
    auto text = [&](const char* n, int i) { return any ? field(*rs, QLatin1String(n) + QString::number(i)) : QString(); };
    put(s, 1, text("Semn", 1));
    put(s + 1, 1, text("NumeSemn", 1));
    put(s, 5, text("Semn", 2));
    put(s + 1, 5, text("NumeSemn", 2));
    put(s + 3, 1, text("Semn", 3));
    put(s + 4, 1, text("NumeSemn", 3));
    put(s + 3, 5, text("Semn", 4));
    put(s + 4, 5, text("NumeSemn", 4));
    g_->SetCoveredCellsRowCol(s + 2, 1, s + 2, last);
    g_->SetRowHeight(s + 2, 60);
    g_->SetRowHeight(s + 3, 30);
}

// The query runs before the grid is touched, so a month without rows leaves the grid and its page
// header as they were and only shows a message.
void FlatStatement::run() {
    const QString context = QStringLiteral("frm_CfgLst1::") + QLatin1String(f_.name);
    try {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele"));
        const QString sql = f_.sql();
        modApp::WriteExecLog(sql);
        const auto rs = DBConn->Execute(sql);
        if (!rs) return;
        if (rs->Eof()) {
            wfZorvexInterface::SetTextLCD(kNoRows);
            return;
        }
        wfZorvexInterface::SetTextLCD(QStringLiteral("Date aduse"));
        // The object lives as long as the try block, so the busy state ends before the preview
        // opens, and also on an early return or an error.
        BusyScope busy;
        g_ = ListGrid();
        const QFont font = modLsUtils::GetListFont(frmLs);
        const int size = HeaderSize(font);
        g_->SetLandscape(true);
        g_->SetMargins(0, int(MarginOf(w_.Text(ctl::dbtx_margS))), 0, int(MarginOf(w_.Text(ctl::dbtx_margJ))));
        g_->SetHeaderFooterMargins(0, 0);
        g_->SetRepaint(false);
        if (f_.legal) {
            for (int line = 1; line <= 6; ++line) g_->SetHeaderText(line, 1, QString(), size, true);
            if (!unitName(size)) {
                g_->SetRepaint(true);
                return;
            }
        }
        g_->SetHeaderText(4, 2, f_.title, size, true);
        g_->SetHeaderText(5, 2, MonthLine(), size, true);

        const int n = int(f_.columns.size());
        const int captionRows = 1 + int(f_.captionRows.size());
        // Columns are added after the existing ones, yet the cells below are addressed from 1 to
        // n, so the grid must arrive without columns. previewFlat() leaves it empty for the next
        // list.
        g_->InsertCols(g_->GetColCount() + 1, n);
        g_->InsertRows(1, captionRows);
        edges(1);
        for (int c = 1; c <= n; ++c) {
            g_->SetCellValue(1, c, QLatin1String(f_.columns[size_t(c - 1)].caption));
            g_->SetColWidth(c, f_.columns[size_t(c - 1)].width);
            for (int k = 0; k < int(f_.captionRows.size()); ++k)
                g_->SetCellValue(2 + k, c, f_.captionRows[size_t(k)].value(c - 1));
        }
        g_->HideRows(0, 0, true);
        g_->HideCols(0, 0, true);
        g_->SetFrozenRows(captionRows, captionRows);
        modLsUtils::EnableGridCommands(g_, !f_.legal);

        // One sum per column, kept as Currency and fed from the database values rather than from
        // the text in the cells. Columns that are not summed keep an unused zero, which spares a
        // second index.
        std::vector<Currency> sums(static_cast<size_t>(n));
        // r is always the last row written. Data begins under the captions: at row 2 with a single
        // caption row, at row 4 in the minimum-base statement with its three.
        int r = captionRows;
        for (; !rs->Eof(); rs->MoveNext()) {
            g_->InsertRows(++r, 1);
            edges(r);
            for (int c = 1; c <= n; ++c) {
                const Column& col = f_.columns[size_t(c - 1)];
                // A column without a field needs Flat::computed, which gets the column number
                // counted from 1. Calling it while empty would throw std::bad_function_call, which
                // is not the error type caught below.
                const QString v = col.field ? field(*rs, QLatin1String(col.field)) : f_.computed(*rs, c);
                g_->SetCellValue(r, c, v);
                g_->SetCellAlignment(0, 0, r, c, col.align);
                if (col.summed) sums[size_t(c - 1)] += rs->GetFldAsCurrency(QLatin1String(col.field));
            }
        }
        g_->InsertRows(++r, 1);
        if (f_.legal) {
            g_->SetRangeTextStyle(r, 1, r, n, 0, true);
            g_->SetRowHeight(r, 30);
            edges(r);
        }
        g_->SetCoveredCellsRowCol(r, 1, r, f_.totalTo);
        g_->SetCellValue(r, 1, f_.totalText);
        if (!f_.legal) g_->SetCellAlignment(0, 0, r, 1, 0);
        for (int c = 1; c <= n; ++c) {
            if (!f_.columns[size_t(c - 1)].summed) continue;
            g_->SetCellValue(r, c, Value(sums[size_t(c - 1)]).toText());
            g_->SetCellAlignment(0, 0, r, c, 2);
        }
        // The TOTAL row must be complete before signatures() runs, because that method finds its
        // place from the grid's row count.
        if (f_.legal) {
            g_->SetBordersWidth(r, 1, r, n, 4, 1);
            signatures();
            g_->SetRowHeight(1, 50);
        } else {
            g_->SetRowHeight(1, 50);
            for (int k = 2; k <= captionRows; ++k) g_->SetRowHeight(k, 25);
        }
    } catch (const corvalt::Error& e) {
        failed(context, e, g_);
        return;
    }
    // Reached only when the grid was filled: the early returns and the error path have left the
    // method before this point.
    previewFlat(g_);
}

// ---------------------------------------------------------------- the minimum bases

// The days worked: from the hours worked (1), from the piece-work and time-work
// hours (2), and those with the overtime hours (3); 0 hours a day count none.
QString daysWorked(int variant) {
    // Each list is a sum of hours divided by the hours per day and rounded; the leave and
    // delegation days are then added whole. With Ore_Zi = 8, 90 hours give 11.25, rounded to 11,
    // and 2 days in ZConc make it 13. The variant is used as an index less one, so it must be 1, 2
    // or 3.
    static const char* const kHours[3] = {
        "Ps.OreEfLuc+Ps.OreInvo+Ex.ODeleg+Ex.orereduse",
        "Ex.oreacord+Ex.oreregie+Ps.OreInvo+Ex.ODeleg+Ex.orereduse",
        "Ex.oreacord+Ex.oreregie+Ex.oresup0+Ex.oresup1+Ex.oresup2+Ps.OreInvo+Ex.ODeleg+Ex.orereduse"};
    return QStringLiteral("(CASE WHEN Ps.Ore_Zi=0 THEN 0 ELSE ROUND(CAST(%1 AS NUMERIC)*1.0/Ps.Ore_Zi,0) END"
                          "+Ex.ZConc+Ex.ZEvFam+Ps.zstudii+Ex.zdeleg)")
        .arg(QLatin1String(kHours[variant - 1]));
}

int dayVariant(bool withProbe) {
    if (withProbe || IntOf(GCf_CuAcoReg) == 0) return 1;
    // Year times 12 plus month turns the date into one comparable number. February 2018 gives 2018
    // * 12 + 2 = 24218, so months up to and including it count the overtime hours (3) and March
    // 2018, 24219, is the first that does not (2).
    return GCf_A_s * 12 + GCf_L_s > 24218 ? 2 : 3;
}

// The minimum wage by the insured type prorated to the days, at most the month's
// working days; none without working days.
QString minimumFor(const QString& days) {
    const int n = GCf_ZiNorm;
    // Also keeps the division below from having 0 as its divisor. With a minimum of 0 the
    // statement's filter lets through only negative bases.
    if (n <= 0) return QStringLiteral("0");
    const QString w =
        QStringLiteral("(CASE WHEN Ps.TipAsigD112=25 THEN %1 WHEN Ps.TipAsigD112=26 THEN %2 ELSE %3 END)")
            .arg(num(MonthRate(GCf_SalMinConstructii).toDouble()),
                 num(MonthRate(GCf_SalMinStudiiSuperioare).toDouble()),
                 num(MonthRate(GCf_SalMin).toDouble()));
    // The ".0" makes the divisor a decimal, so the quotient keeps its fraction. At a wage of 3000
    // and 21 working days, 10 days give 1428.57, while 23 days are cut to 21 and give the full
    // 3000. The first arg() fills %1 and %2 together, which leaves %3 for the day count in all its
    // places.
    return QStringLiteral("(CAST(%1 AS NUMERIC)*(CASE WHEN %2>%3 THEN %3 ELSE %2 END)/%3.0)").arg(w, days).arg(n);
}

// The description is built once and kept, but its query is a function called at each run, so unit,
// month and filters are those of the moment. Its columns all have a field, which is why the last
// member may stay empty.
const Flat& somajTehnic() {
    static const Flat f{
        "LsStPlSomajTehnic",
        QStringLiteral("Stat de plata - persoane platite pe Somaj Tehnic"),
        [] { return ComposeSomajTehnicSql(); },
        {{"Marca", 40, "Marca", 2, false},
         {"Nume", 200, "Nume", 0, false},
         {"CNP", 90, "cnp", 0, false},
         {"Salar", 60, "salbaza", 2, false},
         {"Zile somaj tehnic", 60, "zsoteh", 2, true},
         {"Lei Somaj tehnic", 60, "LeiSoTeh", 2, true},
         {"CASS", 60, "CASS", 2, true},
         {"CAS", 60, "CAS", 2, true},
         {"Impozit", 60, "Impozit", 2, true},
         {"Net", 60, "Net", 2, true}},
        {},
        true,
        true,
        4,
        QStringLiteral("TOTAL"),
        {},
    };
    return f;
}

// The daily base is the only column written by the statement, so its function ignores the column
// number. It shows lz75 limited by DailyBaseCap75(), and a cap of 0 means no limit; the amount
// beside it is shown as stored.
const Flat& parinti75() {
    static const Flat f{
        "LsStPlParinti75",
        QStringLiteral("Stat de plata - parinti platiti pentru supravegherea copiilor (75%)"),
        [] { return ComposeParinti75Sql(); },
        {{"Marca", 40, "Marca", 2, false},
         {"Nume", 200, "Nume", 0, false},
         {"Salar", 60, "salbaza", 2, false},
         {"Zile (75%)", 60, "zile75", 2, true},
         {"Baza zilnica", 60, nullptr, 2, false},
         {"Lei 75%", 60, "lei_75", 2, true},
         {"CASS (10%)", 60, "CASS", 2, true},
         {"CAS (25%)", 60, "CAS", 2, true},
         {"Impozit (10%)", 60, "Impozit", 2, true},
         {"Net", 60, "Net", 2, true}},
        {},
        true,
        false,
        3,
        QStringLiteral("TOTAL"),
        [](stravon::DBRecordset& rs, int) {
            const double cap = DailyBaseCap75();
            const double base = rs.GetFldAsDouble(QStringLiteral("lz75"));
            return corvalt::Format(Value(cap > 0 && base > cap ? cap : base), QStringLiteral("#0.0000"));
        },
    };
    return f;
}

// Columns 3, 7, 8 and 10 of the minimum-base statement.
QString minimumCell(stravon::DBRecordset& rs, int col) {
    const double casRate = MonthRate(GCf_C_CASin).toDouble(), cassRate = MonthRate(GCf_Ca_AsS).toDouble();
    switch (col) {
    case 3:
        return QString::number(GCf_ZiNorm);
    case 7:
        return num(modGenerals::RoundHalfUp(Value(rs.GetFldAsDouble(QStringLiteral("Brut_minim")) * casRate * 0.01), 0));
    case 8:
        return num(modGenerals::RoundHalfUp(Value(rs.GetFldAsDouble(QStringLiteral("Brut_minim")) * cassRate * 0.01), 0));
    default:
        return num(modGenerals::RoundHalfUp(Value(rs.GetFldAsDouble(QStringLiteral("BazaCAS")) * casRate * 0.01), 0));
    }
}

}  // namespace

// The output names must match the field names in somajTehnic(), which reads each column by name.
// The extra filter comes last because the WHERE clause is already open there.
QString ComposeSomajTehnicSql() {
    return QStringLiteral("SELECT Ps.Marca AS Marca, pn.CNP AS cnp, ") + QLatin1String(kName) +
           QStringLiteral(", Ps.SalBaza AS salbaza, Ex.zsoteh AS zsoteh, Ex.LeiSoTeh AS LeiSoTeh, ") +
           amountsOf(QStringLiteral("Ex.LeiSoTeh")) + fromWhere() + QStringLiteral(" AND Ex.zsoteh<>0 ") +
           GetExtraWhere();
}

QString ComposeParinti75Sql() {
    // The person is joined, so that the bank filter can name it.
    const QString tail = GetExtraWhere();
    // Both halves get the same columns under the same names, as a union needs: the second reads
    // the "plus" fields but still calls them zile75, lz75 and lei_75. The arg() call touches only
    // the literal before it, not the name expression or the amounts.
    auto select = [&](const char* days, const char* base, const char* amount, const char* cond) {
        return QStringLiteral("SELECT Ps.Marca AS Marca, ") + QLatin1String(kName) +
               QStringLiteral(", Ps.SalBaza AS salbaza, Ex.%1 AS zile75, Ex.%2 AS lz75, Ex.%3 AS lei_75, ")
                   .arg(QLatin1String(days), QLatin1String(base), QLatin1String(amount)) +
               amountsOf(QStringLiteral("Ex.") + QLatin1String(amount)) + fromWhere() + QStringLiteral(" AND Ex.") +
               QLatin1String(cond) + QStringLiteral("<>0 ") + tail;
    };
    // UNION ALL keeps a person's two rows even when they are identical; a plain UNION would merge
    // them and the totals would come out short. The first half is chosen by its days, the second
    // by its amount. ORDER BY 2 sorts by Nume, the second column, and so brings both rows of a
    // person together.
    return select("zile75", "lz75", "lei_75", "zile75") + QStringLiteral(" UNION ALL ") +
           select("zile75plus", "lz75plus", "lei_75plus", "lei_75plus") + QStringLiteral(" ORDER BY 2");
}

// Two day counts are in play. The filter uses the variant for the month and GCf_CuAcoReg, while
// the days and minimum shown use variant 1 when withProbe is true, so the two can differ for the
// same person. The filter compares with the unrounded minimum; only the one shown is rounded.
QString ComposeOrd4OUG3Sql(bool withProbe) {
    const QString shown = daysWorked(dayVariant(withProbe));
    const QString tested = daysWorked(dayVariant(false));
    const QString minimum = minimumFor(tested);
    QString s = QStringLiteral("SELECT Ps.Marca AS Marca, ") + QLatin1String(kName) +
                QStringLiteral(", Ps.baza_cicas AS brut, Ps.baza_cicas AS BazaCAS, Ps.CICAS AS CAS, Ps.baza_ciass AS "
                               "bazacass, Ps.ciass AS CASS, Ps.cas_oug32018 AS cas_unitate, Ps.cass_oug32018 AS "
                               "cass_unitate, ") +
                shown + QStringLiteral(" AS Zile, ROUND(") + minimumFor(shown) + QStringLiteral(",0) AS Brut_minim") +
                fromWhere() + QStringLiteral(" AND (Ps.baza_cicas<") + minimum + QStringLiteral(" OR Ps.baza_ciass<") +
                minimum + QLatin1Char(')');
    if (GCf_OUG3 == 1) s += QStringLiteral(" AND (Ps.cas_oug32018<>0 OR Ps.cass_oug32018<>0)");
    return s;
}

// Gives the rates as percents, 25 and not 0.25; factorOf() does the division. A null or empty rate
// counts as 0, and a text that is not numeric goes through Val. Without any tax band, tax keeps
// the initial value MonthRates gives it.
MonthRates RatesOfMonth() {
    const auto percent = [](const Value& v) {
        if (v.isNull() || v.isEmpty()) return 0.0;
        return v.isNumeric() ? v.toDouble() : modGenerals::Val(v.toText());
    };
    MonthRates r;
    r.cas = percent(GCf_C_CASin);
    r.cass = percent(GCf_Ca_AsS);
    // The bands of code 0 by their lower limit: the first is the month's monthly band.
    if (GCf_Impo0.cols() > 0) r.tax = percent(GCf_Impo0(3, 0));
    return r;
}

// The rounding comes in two steps and their order matters: first 75 % of the wage to a whole
// number, then the daily part to four decimals. A GCf_SalMed of 5001 gives 3750.75, rounded to
// 3751, and over 20 days 187.55. The result 0 tells the caller that there is no cap.
double DailyBaseCap75() {
    if (GCf_ZiNorm <= 0) return 0;
    const double whole = modGenerals::RoundHalfUp(Value(0.75 * MonthRate(GCf_SalMed).toDouble()), 0);
    return modGenerals::RoundHalfUp(Value(whole / GCf_ZiNorm), 4);
}

void LsStPlSomajTehnic() { FlatStatement(somajTehnic()).run(); }
void LsStPlParinti75() { FlatStatement(parinti75()).run(); }

// The table is looked up inside the query function, so at each run and not once when the static is
// built. Being a statement that is not legal, it has no unit name, borders or signatures, and
// unitOfMonth has no effect. The third caption row prints formulas as text; columns 11, 13 and 14
// are read from the query.
void LsStPlOrd4OUG3() {
    static const Flat f{
        "LsStPlOrd4OUG3",
        QStringLiteral("Stat de plata - persoane Ord4/2017 + OUG3/2018"),
        [] { return ComposeOrd4OUG3Sql(stravon::Dialect::ObjectExists(*DBConn, QStringLiteral("Corvalt_CuAcordRegieInD112"))); },
        {{"Marca", 40, "Marca", 2, false},
         {"Nume", 200, "Nume", 0, false},
         {"Zile lucratoare in luna", 45, nullptr, 2, false},
         {"Zile lucrate", 45, "Zile", 2, false},
         {"Brut realizat pe ore lucrate", 70, "brut", 2, true},
         {"Brut minim de realizat", 70, "Brut_minim", 2, false},
         {"CAS datorat", 70, nullptr, 2, false},
         {"CAsS datorat", 70, nullptr, 2, false},
         {"Baza CAS angajat", 70, "BazaCAS", 2, false},
         {"CAS angajat", 70, nullptr, 2, false},
         {"CAS unitate", 70, "cas_unitate", 2, true},
         {"Baza CAsS angajat", 70, "bazacass", 2, false},
         {"CAsS angajat", 70, "CASS", 2, false},
         {"CAsS unitate", 70, "cass_unitate", 2, true}},
        {{QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
          QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("9"), QStringLiteral("10"),
          QStringLiteral("11"), QStringLiteral("12"), QStringLiteral("13"), QStringLiteral("14")},
         {QString(), QString(), QString(), QString(), QString(), QString(), QStringLiteral("col6 * 25%"),
          QStringLiteral("col6 * 10%"), QString(), QStringLiteral("col9 * 25%"), QStringLiteral("col7 - col10"),
          QString(), QStringLiteral("col12 * 10% "), QStringLiteral("col8 - col13")}},
        false,
        false,
        2,
        QStringLiteral("T O T A L    G E N E R A L : "),
        &minimumCell,
    };
    FlatStatement(f).run();
}

}  // namespace corvalt::lists::modLsStPl

// ---------------------------------------------------------------- annex 3

namespace corvalt::lists::modLsStPl {

namespace {

// Qt's patterns take MM for the month and mm for minutes, while the patterns given to
// corvalt::Format in these lists write the month as mm. The two are not interchangeable.
QString dateText(const QDate& d) { return d.toString(QStringLiteral("dd/MM/yyyy")); }

// The start of the type-9 suspension covering the month, else of the latest one
// started by the month's end.
QString suspensionStart() {
    // The month is tested as a half-open range: for December 2020 it runs from 2020-12-01 to
    // before 2021-01-01, with addMonths() carrying the year. The ISO form makes a date literal
    // that does not depend on regional settings.
    const QDate first(GCf_A_s, GCf_L_s, 1);
    const QString from = QLatin1Char('\'') + first.toString(Qt::ISODate) + QLatin1Char('\'');
    const QString next = QLatin1Char('\'') + first.addMonths(1).toString(Qt::ISODate) + QLatin1Char('\'');
    const QString base = QStringLiteral("(SELECT MAX(c.DataStart) FROM pCSTot c WHERE c.Cod_Unit=Ps.Cod_Unit AND "
                                        "c.Marca=Ps.Marca AND c.idTipSuspendare=9 AND c.DataStart<") +
                         next;
    // The first subquery wants a suspension still open or ending in or after the month; only if it
    // finds none does the second take the latest start. For March, one from 3 to 20 February is
    // found by the second alone. MAX gives exactly one value per person, null when nothing
    // matches. Both refer to Ps, so the text works only inside a query with that alias.
    return QStringLiteral("COALESCE(") + base + QStringLiteral(" AND (c.DataEnd IS NULL OR c.DataEnd>=") + from +
           QStringLiteral(")), ") + base + QStringLiteral("))");
}

}  // namespace

// An absent or unlisted code gives an empty cell rather than an error. Codes 15 and 20 share a
// level, so the code cannot be recovered from the text.
QString IscedLevel(const Value& code) {
    if (code.isNull() || code.isEmpty()) return QString();
    switch (code.toInt32()) {
    case 0:
        return QStringLiteral("ISCED 0");
    case 5:
        return QStringLiteral("ISCED 1");
    case 10:
        return QStringLiteral("ISCED 2");
    case 15:
    case 20:
        return QStringLiteral("ISCED 3");
    case 25:
        return QStringLiteral("ISCED 4");
    case 26:
        return QStringLiteral("ISCED 5");
    case 30:
        return QStringLiteral("ISCED 6");
    case 35:
        return QStringLiteral("ISCED 7");
    case 40:
        return QStringLiteral("ISCED 8");
    default:
        return QString();
    }
}

// Built on monthPersons() and not on fromWhere(), so the annex is not limited to group 3 and can
// list persons the technical-unemployment statement leaves out. ORDER BY 1 is the name, and must
// stay after the extra filter.
QString ComposeSomajTehnicAnexa3Sql() {
    // Every grid row is one person: the suspension is read per person, not joined.
    return QStringLiteral("SELECT ") + QLatin1String(kName) +
                QStringLiteral(", pn.CNP AS cnp, pn.CodStudii AS CodStudii, pn.Adr_ESat AS Adr_ESat, Ps.SalBaza AS "
                               "salbaza, Ex.zsoteh AS zsoteh, Ex.LeiSoTeh AS LeiSoTeh, ") +
                suspensionStart() + QStringLiteral(" AS datastart") + monthJoins() + monthPersons() +
           QStringLiteral(" AND Ex.zsoteh<>0 ") + GetExtraWhere() + QStringLiteral(" ORDER BY 1");
}

// Does not go through FlatStatement: it has no TOTAL row, only one signatory, a longer page header
// and cells that need more than a field name. The closing steps and the error report are shared
// with the other statements.
void LsStPlSomajTehnicAnexa3() {
    const QString context = QStringLiteral("frm_CfgLst1::LsStPlSomajTehnicAnexa3");
    const lists::ListWindow w(frmLs);
    // Declared before the try block because the error path needs g and the clean-up after the
    // preview needs both g and size.
    Grid* g = nullptr;
    int size = 8;
    try {
        const QString sql = ComposeSomajTehnicAnexa3Sql();
        modApp::WriteExecLog(sql);
        const auto rs = DBConn->Execute(sql);
        if (!rs || rs->Eof()) {
            wfZorvexInterface::SetTextLCD(kNoRows);
            return;
        }
        BusyScope busy;
        g = ListGrid();
        const QFont font = modLsUtils::GetListFont(frmLs);
        size = HeaderSize(font);
        g->SetLandscape(true);
        g->SetMargins(0, 100, 0, int(MarginOf(w.Text(ctl::dbtx_margJ))));
        g->SetHeaderFooterMargins(0, 0);
        g->SetRepaint(false);
        g->SetHeaderText(4, 2, QStringLiteral("LISTA PERSOANELOR"), size, true);
        g->SetHeaderText(1, 1, QStringLiteral("ANEXA 3"), size, true);
        for (int line = 2; line <= 4; ++line) g->SetHeaderText(line, 1, QString(), size, true);
        g->SetHeaderText(5, 1,
                         QStringLiteral("carora li s-a suspendat contractul individual de munca, din initiativa "
                                        "angajatorului, potrivit art. 52 alin. (1) lit. c). din Legea nr.53/2003 - "
                                        "Codul muncii"),
                         size, true);
        g->SetHeaderText(6, 1,
                         QStringLiteral("republicata, cu modificarile si completarile ulterioare, pentru care se "
                                        "solicita acordarea sumelor necesare platii indemnizatiei prevazute la art. XI "
                                        "alin. (1) din "),
                         size, true);
        g->SetHeaderText(7, 1,
                         QStringLiteral("Ordonanta de Urgenta a Guvernului nr. 30/2020, cu modificarile si "
                                        "completarile ulterioare "),
                         size, true);
        struct Col {
            const char* caption;
            int width;
            int align;
        };
        static const Col kCols[9] = {
            {"Nr.crt.", 40, 2},
            {"Numele si prenumele", 200, 0},
            {"CNP", 100, 0},
            {"Nivel de educatie(ISCED)", 80, 0},
            {"Resedinta (urban / rural)", 80, 0},
            {"Salariu de baza brut corespunzator locului de munca ocupat", 60, 2},
            {"Data suspendarii contractului individual de munca", 100, 2},
            {"Numarul de zile aferente suspendarii contractului individual de munca in perioada starii de urgenta",
             100, 2},
            {"Indemnizatia solicitata", 100, 2}};
        auto borders = [g](int r) {
            g->SetBordersWidth(r, 1, r, 9, 1, 1);
            g->SetBordersWidth(r, 1, r, 9, 2, 1);
            g->SetBordersWidth(r, 9, r, 9, 3, 1);
        };
        g->InsertCols(g->GetColCount() + 1, 9);
        g->InsertRows(1, 1);
        borders(1);
        for (int c = 1; c <= 9; ++c) {
            g->SetCellValue(1, c, QLatin1String(kCols[c - 1].caption));
            g->SetColWidth(c, kCols[c - 1].width);
        }
        g->HideRows(0, 0, true);
        g->HideCols(0, 0, true);
        g->SetFrozenRows(1, 1);
        modLsUtils::EnableGridCommands(g, false);
        int r = 1;
        for (; !rs->Eof(); rs->MoveNext()) {
            g->InsertRows(++r, 1);
            borders(r);
            const Value start = rs->Fields()->Item(Value(QStringLiteral("datastart")))->Value();
            // The order of these nine values must follow kCols, which supplies the caption, width
            // and alignment by the same index. The caption is row 1, so r - 1 numbers the persons
            // from 1: the first stands in row 2.
            const QString cells[9] = {
                QString::number(r - 1),
                field(*rs, QStringLiteral("Nume")),
                field(*rs, QStringLiteral("cnp")),
                IscedLevel(rs->Fields()->Item(Value(QStringLiteral("CodStudii")))->Value()),
                rs->GetFldAsLong(QStringLiteral("Adr_ESat")) == 0 ? QStringLiteral("Urban") : QStringLiteral("Rural"),
                field(*rs, QStringLiteral("salbaza")),
                start.isNull() || start.isEmpty() ? QString() : corvalt::Format(start, QStringLiteral("dd/mm/yyyy")),
                field(*rs, QStringLiteral("zsoteh")),
                field(*rs, QStringLiteral("LeiSoTeh"))};
            for (int c = 1; c <= 9; ++c) {
                g->SetCellValue(r, c, cells[c - 1]);
                g->SetCellAlignment(0, 0, r, c, kCols[c - 1].align);
            }
        }
        // r is the last person's row here. An empty result has already returned, so it is at least
        // 2 and the closing border does not fall on the caption.
        g->SetBordersWidth(r, 1, r, 9, 4, 1);
        // The first signatory of the current unit row, and today's date.
        const auto sig = DBConn->Execute(QStringLiteral("SELECT TRIM(NumeSemn1) AS NumeSemn1, TRIM(Semn1) AS Semn1 FROM "
                                                        "CFGCorvalt WHERE CodNod=") +
                                         QString::number(CCod_Unit));
        const bool any = sig && !sig->Eof();
        // The signature block starts from the real row count: an empty merged row, then six rows,
        // of which the first two are filled. The signatory takes columns 1 to 4 and the date
        // columns 5 to 9, side by side.
        const int l = g->GetRowCount();
        g->InsertRows(l + 1, 1);
        g->SetCoveredCellsRowCol(l + 1, 1, l + 1, 9);
        g->SetRowHeight(l + 1, 30);
        g->InsertRows(l + 2, 6);
        g->SetRowHeight(l + 2, 30);
        auto put = [g](int row, int c1, int c2, const QString& text) {
            g->SetCellValue(row, c1, text);
            g->SetCoveredCellsRowCol(row, c1, row, c2);
            g->SetCellAlignment(0, 0, row, c1, 1);
        };
        put(l + 2, 1, 4, any ? field(*sig, QStringLiteral("Semn1")) : QString());
        put(l + 3, 1, 4, any ? field(*sig, QStringLiteral("NumeSemn1")) : QString());
        put(l + 2, 5, 9, QStringLiteral("Data"));
        // DocumentClock, when set, decides the printed date; otherwise it is the computer's
        // current date.
        put(l + 3, 5, 9, dateText(DocumentClock ? DocumentClock() : QDate::currentDate()));
        g->SetRowHeight(1, 50);
    } catch (const corvalt::Error& e) {
        failed(context, e, g);
        return;
    }
    previewFlat(g, [g, size] {
        for (int line = 1; line <= 10; ++line)
            for (int part = 1; part <= 3; ++part) g->SetHeaderText(line, part, QString(), size, true);
    });
}

}  // namespace corvalt::lists::modLsStPl
