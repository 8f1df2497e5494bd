/*
 * Builds the electronic timesheet lists: access cards by employee, card movements and the month's
 * processed timesheet. The dispatcher at the end remembers the calling window, reads the chosen
 * type and sub-type and starts one list. Each list is a small definition (getter, header, body)
 * run by runList, which fetches the records, draws them into the grid of the shared display window
 * and then shows that window. The statements read their filters and order from the calling window
 * by control name, so that window must be set before a getter or header runs. The month and unit
 * come from the global context.
 */
#include "lists/timesheet/modLsPEl.h"

#include <QDate>
#include <QFont>
#include <QRegularExpression>
#include <QWidget>

#include <cmath>
#include <functional>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "lists/AmountListsCommon.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/MonthParams.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/frmC_Tabulor.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists {

using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;
using Rcs = std::shared_ptr<stravon::DBRecordset>;

}  // namespace corvalt::lists

namespace corvalt::lists::modLsPEl {

// The window whose controls are read by the functions below. SelLsPEl sets it; as a QPointer it
// turns null by itself when the window is destroyed, and window() then throws instead of following
// a dead pointer.
QPointer<QWidget> frmLsPEl;

namespace {

const QString kNoRows = QStringLiteral("Nu exista inregistrari pentru aceste conditii...");
const QString kFetching = QStringLiteral("Asteptati... Se aduc datele.");
const QString kDrawing = QStringLiteral("Asteptati... Se genereaza lista.");

// ---- the window

QWidget* window() {
    if (!frmLsPEl)
        throw corvalt::Error(91, QStringLiteral("modLsPEl"), QStringLiteral("Fereastra listelor lipseste"));
    return frmLsPEl.data();
}

WindowControls controls() {
    return WindowControls(window());
}

// Controls are found by array name and index at run time, so a control renamed in the window still
// compiles here and shows up only when a list is run.
QString element(const char* array, int i) {
    return WindowControls::ElementName(QLatin1String(array), i);
}

// A combo's code as a whole number, -1 when nothing is chosen.
int codeOf(const Value& id) {
    // The empty test has to come first: LeadingNumber answers 0 for an empty text, and 0 is a real
    // list type and sub-type, so an empty choice would start the first list.
    if (id.isNull() || id.isEmpty()) return -1;
    return int(LeadingNumber(id.toText()));
}

int listType() {
    return codeOf(controls().ID(element("DBcb_TipLista", 0)));
}

int subType() {
    return codeOf(controls().ID(element("DBcb_TipLista", 1)));
}

bool newPagePerPerson() {
    return controls().Value(QStringLiteral("Ck_Salt")).toInt32() == 1;
}

// Unticks filter k and empties and closes its input, whatever the switch showed.
void clearFilter(int k, const QString& input, bool combo) {
    const WindowControls w = controls();
    w.SetValue(element("ck_Filt", k), Value(int32_t(0)));
    if (combo)
        w.SetID(input, Value(int32_t(-1)));
    else
        w.SetText(input, QString());
    w.SetEnabled(input, false);
}

// ---- the statements

QString monthWhere(const QString& alias) {
    // The plain month condition on one table, for example "Ps.Cod_Unit=1 AND Ps.Anul=2024 AND
    // Ps.Luna=5". It has no leading AND, so it can stand directly after WHERE; sameMonth, in
    // contrast, brings its own AND.
    return alias + QStringLiteral(".Cod_Unit=") + QString::number(CCod_Unit) + QStringLiteral(" AND ") + alias +
           QStringLiteral(".Anul=") + QString::number(GCf_A_s) + QStringLiteral(" AND ") + alias +
           QStringLiteral(".Luna=") + QString::number(GCf_L_s);
}

// Ties another table to the month of Ps, so the statement must have Ps in its FROM and its month
// already fixed by monthWhere. Without this condition a row of another month or unit with the same
// key would join too.
QString sameMonth(const QString& alias) {
    return QStringLiteral(" AND ") + alias + QStringLiteral(".Cod_Unit=Ps.Cod_Unit AND ") + alias +
           QStringLiteral(".Anul=Ps.Anul AND ") + alias + QStringLiteral(".Luna=Ps.Luna");
}

// A card as both engines compare it: no card ('', NULL, blanks) is ''.
QString card(const QString& column) {
    return QStringLiteral("RTRIM(COALESCE(") + column + QStringLiteral(",''))");
}

// The employee with his work place, function and card row of the month (and the
// movements of the month for the movement lists).
QString employeeJoin(bool movements) {
    // All the joins are inner ones: an employee with no row of this month for his work place, his
    // function or his card is missing from the lists built on this.
    QString sql = QStringLiteral(" FROM ") + DBUtils::MonthTable(QStringLiteral("Corvalt")) + QStringLiteral(" Ps,") +
                  DBUtils::MonthTable(QStringLiteral("LocMunca")) + QStringLiteral(" Lm,") +
                  DBUtils::MonthTable(QStringLiteral("Functii")) + QStringLiteral(" Fu,") +
                  DBUtils::MonthTable(QStringLiteral("PontElCent")) + QStringLiteral(" PeC");
    if (movements) sql += QStringLiteral(",") + DBUtils::MonthTable(QStringLiteral("PontEl")) + QStringLiteral(" Pe");
    sql += QStringLiteral(" WHERE ") + monthWhere(QStringLiteral("Ps")) + sameMonth(QStringLiteral("Lm")) +
           sameMonth(QStringLiteral("Fu")) + sameMonth(QStringLiteral("PeC"));
    if (movements) sql += sameMonth(QStringLiteral("Pe"));
    // The movements table gets only its month condition here. The caller must add the one that
    // ties a movement to a person, as movementSql does; otherwise every movement would pair with
    // every employee.
    sql += QStringLiteral(" AND Ps.Marca=PeC.Marca AND Ps.Cod_LocM=Lm.Cod_LocM AND Ps.Cod_Func=Fu.Cod_Func");
    return sql;
}

// The first day of the month after the month in context, as a date constant.
QString firstOfNextMonth() {
    // December rolls over into the next year: for month 12 of 2024 this gives 1 January 2025. The
    // statements compare with <=, so a row dated exactly on that day is still taken.
    const int year = GCf_L_s == 12 ? GCf_A_s + 1 : GCf_A_s;
    const int month = GCf_L_s == 12 ? 1 : GCf_L_s + 1;
    return stravon::Dialect::DateLiteral(*DBConn, corvalt::Date::fromYmd(year, month, 1));
}

// A movement is given to the person whose card in PeC equals the card used, Pe.CardActual;
// Pe.Marca plays no part. The text after GetOrderPEl starts with a comma because that clause
// always ends in a column, so date and time become the further sort keys. bodyGrouped needs the
// movements in time order to pair an entry with the exit after it.
QString movementSql(const QString& columns, const QString& own) {
    return columns + employeeJoin(true) + QStringLiteral(" AND ") + card(QStringLiteral("PeC.CardAcces")) +
           QStringLiteral("=") + card(QStringLiteral("Pe.CardActual")) + own + GetExtraWherePEl() + GetOrderPEl() +
           QStringLiteral(",Pe.Data,Pe.Ora");
}

// Shared by the unpaired and the unprocessed lists, as both are drawn by bodyGrouped in its Orphan
// form. That form reads CardActual as well, which the paired list does not select; a column
// dropped here would fail only while drawing.
const QString kOrphanColumns = QStringLiteral(
    "SELECT Ps.Marca,Ps.Nume_Pren,Lm.Den_LocM,PeC.CardAcces,PeC.Tracked,Pe.CardActual,Pe.Poarta,Pe.Miscare,Pe.Data,"
    "Pe.Ora");

// ---- fetching

Rcs fetch(const char* getter, const QString& sql) {
    try {
        // Thrown inside the try on purpose of the flow: a missing connection takes the same path
        // as a failed statement, with a log entry, a message box and a null result.
        if (!DBConn)
            throw corvalt::Error(4002, QStringLiteral("modLsPEl"), QStringLiteral("Conexiunea nu este deschisa"));
        modApp::WriteExecLog(sql);
        return DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        const QString text = QStringLiteral("Eroare la obtinerea recordset-ului ") + QLatin1String(getter);
        const QString detail = e.description() + QStringLiteral(" - ") + QString::number(e.number());
        Host().logError(text, detail);
        wfCommon::MsgBoxEx(text, detail, 0, QString(), 0);
        return nullptr;
    }
}

// ---- drawing

Grid* outputGrid() {
    // The display window is created in SelLsPEl, so a header function called on its own before
    // that ends here with error 91.
    if (!frm_Tabulor)
        throw corvalt::Error(91, QStringLiteral("modLsPEl"), QStringLiteral("Fereastra de afisare lipseste"));
    return frm_Tabulor->xSgr_Lst1();
}

double charWidth() {
    return modLsUtils::GetTextWidth(window(), 0, 0, QStringLiteral("X"));
}

void width(Grid* g, int col, double characters) {
    modXSgrFunc::SetColWidth(g, Value(int32_t(col)), charWidth(), characters);
}

void merge(Grid* g, int r1, int c1, int r2, int c2) {
    modXSgrFunc::MergeCells(g, Value(int32_t(r1)), Value(int32_t(c1)), Value(int32_t(r2)), Value(int32_t(c2)));
}

// align(kind, row, column) = code.
void align(Grid* g, int kind, int row, int col, int code) {
    g->SetCellAlignment(kind, 0, row, col, code);
}

void rule(Grid* g, int r1, int c1, int r2, int c2, int edge, int weight) {
    g->SetBordersWidth(r1, c1, r2, c2, edge, weight);
}

int appendRow(Grid* g) {
    // Inserting at the count plus one appends, and the new count is then the number of the new
    // row. Rows count from 1 and the header takes two, so the first body row is 3.
    g->InsertRows(g->GetRowCount() + 1, 1);
    return g->GetRowCount();
}

// The first steps of every header: the list font, an empty grid with the list's
// columns and the two header rows, repeated on every page; the rule above them.
void beginHeader(Grid* g, int columns) {
    const QFont font = modLsUtils::GetListFont(window());
    g->SetTextFont(3, 0, 0, font);
    g->Clear(3);
    g->HideCols(0, 0, true);
    g->HideRows(0, 0, true);
    // The caller passes the full number of columns, the narrow first one included. runList later
    // reads the column count back from the grid to know how far the closing rule goes, so this
    // number also sets the width of that rule.
    g->InsertCols(g->GetColCount() + 1, columns);
    g->InsertRows(g->GetRowCount() + 1, 2);
    g->SetFrozenRows(2, 2);
    rule(g, 1, 1, 1, columns, 2, 2);
}

void endHeader(Grid* g) {
    const QFont font = modLsUtils::GetListFont(window());
    g->SetTextFont(2, 1, 0, font);
    g->SetTextFont(2, 2, 0, font);
}

QString field(stravon::DBRecordset& rs, const char* name) {
    return rs.GetFldAsString(QLatin1String(name));
}

QString movementKind(stravon::DBRecordset& rs) {
    // An empty Miscare is tested before the conversion and counts as an exit, so such a row prints
    // "Iesire".
    const Value v = rs.Fields()->Item(QStringLiteral("Miscare"))->Value();
    const bool entry = !(v.isNull() || v.isEmpty()) && v.toDouble() != 0;
    return entry ? QStringLiteral("Intrare") : QStringLiteral("Iesire");
}

bool isEntry(stravon::DBRecordset& rs) {
    const Value v = rs.Fields()->Item(QStringLiteral("Miscare"))->Value();
    return !(v.isNull() || v.isEmpty()) && v.toDouble() == 1;
}

// The movement's date as "dd/mm/yyyy" ("" when it has none).
QString dayText(stravon::DBRecordset& rs) {
    const Value v = rs.Fields()->Item(QStringLiteral("Data"))->Value();
    if (v.isNull() || v.isEmpty()) return QString();
    const corvalt::Date d = v.toDate();
    return QStringLiteral("%1/%2/%3")
        .arg(d.day(), 2, 10, QLatin1Char('0'))
        .arg(d.month(), 2, 10, QLatin1Char('0'))
        .arg(d.year(), 4, 10, QLatin1Char('0'));
}

int64_t marcaOf(stravon::DBRecordset& rs) {
    return LeadingNumber(field(rs, "Marca"));
}

// What a list is made of, as the frame runs it.
struct ListDef {
    // The name of the list function, used only for the context of a log entry when the list fails.
    const char* builder;
    // Printed as a header line of the page and also set as the title of the export.
    const char* title;
    bool fetchingText;  // "Asteptati... Se aduc datele." before the getter
    bool clearFooter;   // the page footer texts emptied before the header
    // Returns null when the fetch failed; the user has been told by then, so runList just stops.
    std::function<Rcs()> getter;
    // Must create all the columns the body writes to, since the body only appends rows.
    std::function<void()> header;
    // Writes the body from row 3 on; returns the last row and sets the last column.
    std::function<int(stravon::DBRecordset&, Grid*, int&)> body;
};

// Runs one list from start to end. The order matters: the records are fetched and tested for
// emptiness before the grid is touched, so an empty or failed fetch leaves the previous contents
// alone, and the header comes before the body because it clears the grid and creates the columns.
void runList(const ListDef& l) {
    const QString context = QStringLiteral("modLsPEl::") + QLatin1String(l.builder);
    try {
        if (l.fetchingText) wfZorvexInterface::SetTextLCD(kFetching);
        Rcs rs;
        {
            // The inner block ends this scope and the drawing before the display window opens, so
            // the busy state does not last while the user looks at the list.
            const modLsStPl::amounts::BusyScope busy;
            rs = l.getter();
            if (!rs) return;
            // No records is an ordinary outcome: the status text says so and no window opens. The
            // bodies can therefore count on at least one record, and on a last row that is theirs
            // and not the header's.
            if (rs->Eof()) {
                wfZorvexInterface::SetBusy(false);
                wfZorvexInterface::SetTextLCD(kNoRows);
                return;
            }
            wfZorvexInterface::SetTextLCD(kDrawing);
            Grid* g = outputGrid();
            modLsUtils::EnableGridCommands(g, false);
            const QFont font = modLsUtils::GetListFont(window());
            if (l.clearFooter) modLsUtils::ClearListFooter(g, font);
            l.header();
            modLsUtils::SetPageMargins(g);
            modLsUtils::SetListHeader(g, font);
            const int size = modLsStPl::amounts::HeaderSize(font);
            g->SetHeaderText(6, 2, QLatin1String(l.title), size, true);
            g->SetHeaderText(7, 2, modLsStPl::amounts::MonthLine(), size, true);
            g->SetPCenter(false, true);
            // Read after the header has run, when the grid has the columns of this list.
            int lastCol = g->GetColCount();
            const int lastRow = l.body(*rs, g, lastCol);
            rule(g, lastRow, 1, lastRow, lastCol, 4, 2);
            g->SetCellAlignment(3, 1, 0, 0, 4);
            g->RecalcLayout();
            g->setExportTitle(QLatin1String(l.title));
        }
        // The records are already copied into cells, so the set is released before the modal
        // window opens and is not held for as long as that stays open.
        rs.reset();
        wfZorvexInterface::SetTextLCD(QString());
        frm_Tabulor->ShowModal(window());
    } catch (const corvalt::Error& e) {
        // An error while drawing ends the list with a log entry and without opening the display
        // window. Fetch errors do not come this way, because the getters handle them themselves.
        wfZorvexInterface::SetBusy(false);
        Host().logError(e.numberAndDescription(), context);
    }
}

// ---- the card lists

void capCards(bool withCard) {
    Grid* g = outputGrid();
    // The list of people without a card has no card column, so it ends at column 6 and the loop
    // below skips the entry for column 7.
    const int last = withCard ? 7 : 6;
    beginHeader(g, last);
    rule(g, 1, 1, 1, last, 4, 1);
    g->SetCellValue(1, 1, QStringLiteral("NrCrt"));
    // Columns 1 to 3 share one caption over both header rows; in the body the running number sits
    // in columns 2 and 3, merged row by row.
    merge(g, 1, 1, 2, 3);
    align(g, 0, 1, 1, 2);
    align(g, 1, 0, 2, 2);
    width(g, 1, 0.5);
    width(g, 2, 0.5);
    width(g, 3, 5.5);
    const struct {
        int col;
        const char* caption;
        double chars;
        int kind, row, code;
    } columns[] = {{4, "Marca", 6, 0, 1, 2},
                   {5, "Nume", 25, 0, 1, 0},
                   {6, "Loc de munca", 25, 0, 1, 0},
                   {7, "Card acces", 15, 1, 0, 2}};
    for (const auto& c : columns) {
        if (c.col > last) continue;
        g->SetCellValue(1, c.col, QLatin1String(c.caption));
        merge(g, 1, c.col, 2, c.col);
        width(g, c.col, c.chars);
        align(g, c.kind, c.row, c.col, c.code);
    }
    endHeader(g);
}

int bodyCards(stravon::DBRecordset& rs, Grid* g, bool withCard) {
    int row = 2;
    int n = 0;
    while (!rs.Eof()) {
        row = appendRow(g);
        ++n;
        g->SetCellValue(row, 2, QString::number(n));
        merge(g, row, 2, row, 3);
        align(g, 0, row, 2, 2);
        g->SetCellValue(row, 4, field(rs, "Marca"));
        align(g, 0, row, 4, 2);
        g->SetCellValue(row, 5, field(rs, "Nume_Pren"));
        g->SetCellValue(row, 6, field(rs, "Den_LocM"));
        // Guarded because the statement for people without a card does not select CardAcces, and
        // its grid has no column 7.
        if (withCard) g->SetCellValue(row, 7, field(rs, "CardAcces"));
        rs.MoveNext();
    }
    return row;
}

// ---- the movement lists

enum class Grouped { Married, Orphan };

// The two header rows caption two kinds of body rows: row 1 describes the line of a person, row 2
// the movements under it. The paired list has the time of each pair in column 9, the other lists
// have the card used there, hence the different captions and widths.
void capGrouped(Grouped kind) {
    Grid* g = outputGrid();
    const bool married = kind == Grouped::Married;
    beginHeader(g, 10);
    rule(g, 2, 1, 2, 10, 4, 1);
    g->SetCellValue(1, 1, QStringLiteral("NrCrt"));
    merge(g, 1, 1, 1, 2);
    width(g, 1, 0.5);
    width(g, 2, 6);
    align(g, 0, 1, 1, 2);
    g->SetCellValue(1, 3, QStringLiteral("Marca"));
    width(g, 3, 6);
    align(g, 0, 1, 3, 2);
    g->SetCellValue(1, 4, QStringLiteral("Nume"));
    merge(g, 1, 4, 1, 6);
    width(g, 4, 7);
    align(g, 0, 1, 4, 0);
    g->SetCellValue(1, 7, QStringLiteral("Loc de munca"));
    merge(g, 1, 7, 1, 9);
    align(g, 0, 1, 7, 0);
    g->SetCellValue(1, 10, married ? QStringLiteral("Card acces") : QStringLiteral("Card actual"));
    width(g, 10, 15);
    align(g, 1, 0, 10, 2);
    g->SetCellValue(2, 4, QStringLiteral("NrMisc"));
    align(g, 1, 2, 4, 2);
    g->SetCellValue(2, 5, QStringLiteral("Poarta"));
    width(g, 5, 6.5);
    g->SetCellValue(2, 6, QStringLiteral("Tip miscare"));
    width(g, 6, 12);
    align(g, 1, 0, 6, 1);
    g->SetCellValue(2, 7, QStringLiteral("Data"));
    align(g, 1, 0, 7, 1);
    g->SetCellValue(2, 8, QStringLiteral("Ora"));
    width(g, 8, 9);
    align(g, 1, 0, 8, 2);
    g->SetCellValue(2, 9, married ? QStringLiteral("Timp") : QStringLiteral("Card acces"));
    width(g, 9, married ? 10 : 15);
    align(g, 1, 0, 9, 2);
    endHeader(g);
}

// Draws a line for the person each time Marca changes and the movements below it. Only the
// neighbouring record is compared, so the records of one person must come one after another; a
// Marca that returns after another one opens a new block with a new number.
int bodyGrouped(stravon::DBRecordset& rs, Grid* g, Grouped kind) {
    const bool married = kind == Grouped::Married;
    const bool newPage = newPagePerPerson();
    int row = 2;
    int persons = 0;
    int moves = 0;
    int64_t previous = 0;
    bool first = true;
    int64_t total = 0;
    QString lastEntry;
    while (!rs.Eof()) {
        const int64_t marca = marcaOf(rs);
        // The first flag is needed because marcaOf gives 0 for a text with no number, which equals
        // the starting value of previous; without the flag such a first record would get no person
        // line.
        if (first || marca != previous) {
            if (!first) {
                if (married) {
                    // Here row is still the last movement of the previous person, so the total
                    // lands beside it. This must happen before the next row is appended, and the
                    // total is then cleared for the next person.
                    g->SetCellValue(row, 10, HoursMinutes(total));
                    total = 0;
                }
                // The break is set on the row that the next person's line is about to take, so
                // each person after the first starts a page.
                if (newPage) g->SetPageBreak(2, row + 1, true);
            }
            rule(g, row, 2, row, 10, 4, 1);
            row = appendRow(g);
            rule(g, row, 2, row, 10, 4, 1);
            ++persons;
            g->SetCellValue(row, 2, QString::number(persons));
            align(g, 0, row, 2, 2);
            g->SetCellValue(row, 3, field(rs, "Marca"));
            align(g, 0, row, 3, 2);
            g->SetCellValue(row, 4, field(rs, "Nume_Pren"));
            align(g, 0, row, 4, 0);
            merge(g, row, 4, row, 6);
            align(g, 1, row, 5, 2);
            g->SetCellValue(row, 7, field(rs, "Den_LocM"));
            merge(g, row, 7, row, 9);
            align(g, 0, row, 7, 0);
            g->SetCellValue(row, 10, field(rs, "CardAcces"));
            previous = marca;
            first = false;
        }
        row = appendRow(g);
        // The movement number runs on through the whole list and does not restart with each
        // person, unlike the time total.
        ++moves;
        g->SetCellValue(row, 3, field(rs, "Marca"));
        if (!married) align(g, 0, row, 3, 2);
        g->SetCellValue(row, 4, QString::number(moves));
        g->SetCellValue(row, 5, field(rs, "Poarta"));
        g->SetCellValue(row, 6, movementKind(rs));
        g->SetCellValue(row, 7, dayText(rs));
        const QString ora = field(rs, "Ora");
        g->SetCellValue(row, 8, ora);
        if (!married) g->SetCellValue(row, 9, field(rs, "CardActual"));
        if (married) {
            if (isEntry(rs)) {
                // An entry only remembers its time; the pair is worked out when the exit comes.
                // With two entries in a row the later one counts.
                lastEntry = ora;
            } else {
                // For an entry at "22:00" and an exit at "06:00" this gives 480 minutes, so "8:00"
                // is printed on the exit's row and 480 is added to the person's total.
                const int minutes = PairMinutes(lastEntry, ora);
                g->SetCellValue(row, 9, HoursMinutes(minutes));
                rule(g, row, 3, row, 9, 4, 1);
                total += minutes;
            }
        }
        rs.MoveNext();
    }
    // The change of person that writes a total never comes for the last person, so his is written
    // here, on the last row of the list.
    if (married) g->SetCellValue(row, 10, HoursMinutes(total));
    return row;
}

void capNoAlloc() {
    Grid* g = outputGrid();
    beginHeader(g, 8);
    rule(g, 1, 1, 1, 8, 4, 1);
    g->SetCellValue(1, 1, QStringLiteral("NrMisc"));
    merge(g, 1, 1, 2, 2);
    width(g, 1, 0.5);
    width(g, 2, 6.5);
    align(g, 1, 1, 2, 2);
    const struct {
        int col;
        const char* caption;
        double chars;  // 0: the grid's width
        int code;
    } columns[] = {{3, "Poarta", 6.5, 2},      {4, "Card acces", 15, 2}, {5, "Card actual", 15, 2},
                   {6, "Tip miscare", 12, 1}, {7, "Data", 0, 1},        {8, "Ora", 9, 2}};
    for (const auto& c : columns) {
        g->SetCellValue(1, c.col, QLatin1String(c.caption));
        merge(g, 1, c.col, 2, c.col);
        // A width of 0 in the table leaves the date column as the grid made it.
        if (c.chars > 0) width(g, c.col, c.chars);
        align(g, 1, 0, c.col, c.code);
    }
    endHeader(g);
}

int bodyNoAlloc(stravon::DBRecordset& rs, Grid* g) {
    int row = 2;
    int k = 0;
    while (!rs.Eof()) {
        row = appendRow(g);
        ++k;
        g->SetCellValue(row, 2, QString::number(k));
        g->SetCellValue(row, 3, field(rs, "Poarta"));
        g->SetCellValue(row, 4, field(rs, "CardActual"));
        g->SetCellValue(row, 5, field(rs, "CardAcces"));
        g->SetCellValue(row, 6, movementKind(rs));
        g->SetCellValue(row, 7, dayText(rs));
        g->SetCellValue(row, 8, field(rs, "Ora"));
        rs.MoveNext();
    }
    return row;
}

// ---- the processed timesheet

int daysOfMonth() {
    return modGenerals::GetZileLuna(GCf_A_s, GCf_L_s);
}

int bodyPontElCent(stravon::DBRecordset& rs, Grid* g) {
    const int days = daysOfMonth();
    // Days start at column 6, so day d is in column 5 + d and the total follows the last day:
    // column 36 in a month of 30 days. CapLsPontElCent counts the same way, and the two must be
    // changed together.
    const int totalCol = 6 + days;
    int row = 2;
    int n = 0;
    while (!rs.Eof()) {
        // Each employee takes two rows, the o values above and the z values below, so both are
        // appended at once. The row variable moves by one here and by one at the end: the first
        // employee has rows 3 and 4, the second 5 and 6.
        appendRow(g);
        appendRow(g);
        ++n;
        ++row;
        g->SetCellValue(row, 2, QString::number(n));
        g->SetCellValue(row, 3, field(rs, "Marca"));
        g->SetCellValue(row, 4, field(rs, "Nume_Pren"));
        g->SetCellValue(row, 5, field(rs, "CardAcces"));
        for (int d = 1; d <= days; ++d) {
            // The field names are built from the day number, o1 and z1 up to the last day of the
            // month; they come from the PeC.* of SqlPontElCent and are not named there.
            g->SetCellValue(row, 5 + d, rs.GetFldAsString(QStringLiteral("o%1").arg(d)));
            g->SetCellValue(row + 1, 5 + d, rs.GetFldAsString(QStringLiteral("z%1").arg(d)).trimmed());
        }
        g->SetCellValue(row, totalCol, field(rs, "TotOrig"));
        g->SetCellValue(row + 1, totalCol, field(rs, "Total"));
        rule(g, row + 1, 2, row + 1, totalCol, 4, 1);
        ++row;
        rs.MoveNext();
    }
    return row;
}

}  // namespace

// ---- helpers

int64_t LeadingNumber(const QString& text) {
    // Reads only digits at the start, after blanks: " 42 abc" gives 42, while "abc" and "-5" give
    // 0. A number above INT32_MAX, such as 3000000000, also gives 0. Zero therefore stands for no
    // usable number as well as for a real zero, and callers that must tell them apart test for
    // empty first.
    static const QRegularExpression lead(QStringLiteral("^\\s*(\\d+)"));
    const QRegularExpressionMatch m = lead.match(text);
    if (!m.hasMatch()) return 0;
    bool ok = false;
    const qlonglong v = m.captured(1).toLongLong(&ok);
    return ok && v <= INT32_MAX ? v : 0;
}

QString HoursMinutes(int64_t minutes) {
    // The sign is taken off first, because division and remainder of a negative number would both
    // carry it: -5 gives "-0:05". Hours are not limited to a day, so 125 gives "2:05" and 1500
    // gives "25:00".
    const bool negative = minutes < 0;
    const int64_t m = negative ? -minutes : minutes;
    return (negative ? QStringLiteral("-") : QString()) + QString::number(m / 60) + QLatin1Char(':') +
           QStringLiteral("%1").arg(m % 60, 2, 10, QLatin1Char('0'));
}

int TimeMinutes(const QString& ora) {
    // Works by position: hours in the first two characters, minutes in the fourth and fifth,
    // whatever the separator between them. "08:30" gives 510, and seconds after that are ignored.
    // The hour must have two digits for the minutes to be found.
    const double h = modGenerals::Val(ora.mid(0, 2));
    const double m = modGenerals::Val(ora.mid(3, 2));
    return int(std::lround(h)) * 60 + int(std::lround(m));
}

int PairMinutes(const QString& entry, const QString& exit) {
    int minutes = TimeMinutes(exit) - TimeMinutes(entry);
    // An exit earlier in the day than its entry is taken to be on the next day: 06:00 after 22:00
    // is 360 - 1320 = -960, plus 1440 gives 480. Dates are not looked at, so the result is always
    // less than a day for valid times, and equal times give 0.
    if (minutes < 0) minutes += 1440;
    return minutes;
}

QString DayCaption(int year, int month, int day) {
    static const char* const names[] = {"Lu", "Ma", "Mi", "Jo", "Vi", "Sa", "Du"};
    // Qt gives 0 for a date that does not exist; the test below then leaves the name out instead
    // of reading before the array. For 1 January 2024, a Monday, the caption is "1-Lu".
    const int weekday = QDate(year, month, day).dayOfWeek();  // 1 Monday .. 7 Sunday
    return QString::number(day) + QLatin1Char('-') +
           (weekday >= 1 ? QLatin1String(names[weekday - 1]) : QLatin1String(""));
}

// ---- the window's clauses

QString GetExtraWherePEl() {
    // Adds the window's filters to a WHERE that is already open, so each part starts with AND. The
    // statement must have Ps and PeC in its FROM. It also changes the window: a filter without a
    // usable value is unticked, emptied and disabled while the statement is being composed.
    const WindowControls w = controls();
    QString out;
    const struct {
        int k;
        const char* box;
        const char* column;
    } boxes[] = {{0, "DBtx_Marca", " AND Ps.Marca="}, {1, "DBtx_LocM", " AND Ps.Cod_LocM="}, {2, "DBtx_Func", " AND Ps.Cod_Func="}};
    for (const auto& b : boxes) {
        // Only the number read from the box goes into the statement, never the typed text. A value
        // of 0 means no filter, and the tick box itself is not consulted: "12" filters even when
        // its box is not ticked.
        const int64_t value = LeadingNumber(w.Text(QLatin1String(b.box)));
        if (value > 0)
            out += QLatin1String(b.column) + QString::number(value);
        else
            clearFilter(b.k, QLatin1String(b.box), false);
    }
    const Value tracked = w.ID(QStringLiteral("DBcb_Tracked"));
    if (tracked.isNull() || tracked.isEmpty())
        clearFilter(3, QStringLiteral("DBcb_Tracked"), true);
    else
        out += QStringLiteral(" AND PeC.Tracked") + (LeadingNumber(tracked.toText()) == 0 ? QStringLiteral("=0") : QStringLiteral("<>0"));
    return out;
}

QString GetOrderPEl() {
    const WindowControls w = controls();
    // With neither option chosen the first one applies.
    int option = 0;
    for (int i = 0; i <= 1; ++i)
        if (w.Value(element("x_Ord", i)).toBool()) option = i;
    // The unallocated movements are read without the Ps table, so their order may name only Pe
    // columns. Those columns are also all in that statement's select list, which SELECT DISTINCT
    // requires of its sort columns.
    if (listType() == 1 && subType() == 3)
        return option == 0 ? QStringLiteral(" ORDER BY Pe.CardAcces,Pe.CardActual,Pe.Data,Pe.Ora,Pe.Marca")
                           : QStringLiteral(" ORDER BY Pe.Data,Pe.Ora,Pe.CardAcces,Pe.CardActual,Pe.Marca");
    return option == 0 ? QStringLiteral(" ORDER BY Ps.Nume_Pren") : QStringLiteral(" ORDER BY Ps.Marca");
}

// ---- the statements

QString SqlCardOm() {
    return QStringLiteral("SELECT Ps.Marca,Ps.Nume_Pren,Lm.Den_LocM,PeC.CardAcces,PeC.Tracked") + employeeJoin(false) +
           QStringLiteral(" AND ") + card(QStringLiteral("PeC.CardAcces")) + QStringLiteral("<>''") + GetExtraWherePEl() +
           GetOrderPEl();
}

QString SqlOmFaraCard() {
    return QStringLiteral("SELECT Ps.Marca,Ps.Nume_Pren,Lm.Den_LocM,PeC.Tracked") + employeeJoin(false) +
           QStringLiteral(" AND ") + card(QStringLiteral("PeC.CardAcces")) + QStringLiteral("=''") + GetExtraWherePEl() +
           GetOrderPEl();
}

QString SqlMiscMarried() {
    return movementSql(QStringLiteral("SELECT Ps.Marca,Ps.Nume_Pren,Lm.Den_LocM,PeC.CardAcces,PeC.Tracked,Pe.Poarta,"
                                      "Pe.Miscare,Pe.Data,Pe.Ora"),
                       QStringLiteral(" AND Pe.Stare=255"));
}

QString SqlMiscOrphan() {
    // Differs from the paired list in its Stare value and in also selecting the card used, which
    // the drawing shows beside each movement.
    return movementSql(kOrphanColumns, QStringLiteral(" AND Pe.Stare=2"));
}

QString SqlMiscNoProces() {
    return movementSql(kOrphanColumns, QStringLiteral(" AND Pe.Data<=") + firstOfNextMonth() + QStringLiteral(" AND Pe.Stare=0"));
}

QString SqlMiscNoAlloc() {
    // Written without an alias, because it goes into the two subqueries, each of which reads a
    // single table.
    const QString month = QStringLiteral("Cod_Unit=") + QString::number(CCod_Unit) + QStringLiteral(" AND Anul=") +
                          QString::number(GCf_A_s) + QStringLiteral(" AND Luna=") + QString::number(GCf_L_s);
    // Takes movements whose Marca is not among the month's employees, or whose card is not among
    // the month's cards. The window's filters are not applied, since they name Ps and PeC, which
    // this statement does not join. The cards go through card() on both sides: a single NULL in
    // the subquery would otherwise keep NOT IN from ever being true.
    return QStringLiteral("SELECT DISTINCT Pe.IdAcces,Pe.Marca,Pe.CardAcces,Pe.CardActual,Pe.Poarta,Pe.Miscare,Pe.Data,"
                          "Pe.Ora FROM ") +
           DBUtils::MonthTable(QStringLiteral("PontEl")) + QStringLiteral(" Pe WHERE ") + monthWhere(QStringLiteral("Pe")) +
           QStringLiteral(" AND Pe.Data<=") + firstOfNextMonth() + QStringLiteral(" AND (Pe.Marca NOT IN (SELECT Marca FROM ") +
           DBUtils::MonthTable(QStringLiteral("Corvalt")) + QStringLiteral(" WHERE ") + month + QStringLiteral(") OR ") +
           card(QStringLiteral("Pe.CardActual")) + QStringLiteral(" NOT IN (SELECT ") + card(QStringLiteral("CardAcces")) +
           QStringLiteral(" FROM ") + DBUtils::MonthTable(QStringLiteral("PontElCent")) + QStringLiteral(" WHERE ") + month +
           QStringLiteral("))") + GetOrderPEl();
}

QString SqlPontElCent() {
    // Joins only Ps and PeC, which is enough because the filters and the order use no other table.
    // The work place and function tables are left out, so a missing row there does not drop the
    // employee from this list.
    return QStringLiteral("SELECT Ps.Nume_Pren,PeC.* FROM ") + DBUtils::MonthTable(QStringLiteral("PontElCent")) +
           QStringLiteral(" PeC,") + DBUtils::MonthTable(QStringLiteral("Corvalt")) + QStringLiteral(" Ps WHERE ") +
           monthWhere(QStringLiteral("Ps")) + sameMonth(QStringLiteral("PeC")) + QStringLiteral(" AND PeC.Marca=Ps.Marca") +
           GetExtraWherePEl() + GetOrderPEl();
}

// ---- record sets

namespace {

// The statement is composed inside the getter's handler: a window control it
// cannot read is reported as the getter's failure.
Rcs getter(const char* name, const std::function<QString()>& sql) {
    QString text;
    try {
        // Composing the text reads the window, and may clear filters in it, so it can throw before
        // the database is reached. Errors of the statement itself are handled in fetch.
        text = sql();
    } catch (const corvalt::Error& e) {
        const QString msg = QStringLiteral("Eroare la obtinerea recordset-ului ") + QLatin1String(name);
        const QString detail = e.description() + QStringLiteral(" - ") + QString::number(e.number());
        Host().logError(msg, detail);
        wfCommon::MsgBoxEx(msg, detail, 0, QString(), 0);
        return nullptr;
    }
    return fetch(name, text);
}

}  // namespace

// The statement function is passed without being called, so that it runs inside the try of getter.
// The name serves only the log and the message.
Rcs GetRcsCardOm() { return getter("GetRcsCardOm", SqlCardOm); }
Rcs GetRcsOmFaraCard() { return getter("GetRcsOmFaraCard", SqlOmFaraCard); }
Rcs GetRcsMiscMarried() { return getter("GetRcsMiscMarried", SqlMiscMarried); }
Rcs GetRcsMiscOrphan() { return getter("GetRcsMiscOrphan", SqlMiscOrphan); }
Rcs GetRcsMiscNoProces() { return getter("GetRcsMiscNoProces", SqlMiscNoProces); }
Rcs GetRcsMiscNoAlloc() { return getter("GetRcsMiscNoAlloc", SqlMiscNoAlloc); }
Rcs GetRcsPontElCent() { return getter("GetRcsPontElCent", SqlPontElCent); }

// ---- the headers

void CapLsCardOm() { capCards(true); }
void CapLsOmFaraCard() { capCards(false); }
void CapLsMiscMarried() { capGrouped(Grouped::Married); }
void CapLsMiscOrphan() { capGrouped(Grouped::Orphan); }
// The unprocessed list is drawn by the same body as the unpaired one, so it must have the same
// columns.
void CapLsMiscNoProces() { CapLsMiscOrphan(); }
void CapLsMiscNoAlloc() { capNoAlloc(); }

void CapLsPontElCent() {
    Grid* g = outputGrid();
    const int days = daysOfMonth();
    const int last = 6 + days;
    beginHeader(g, last);
    rule(g, 1, 1, 2, last, 4, 1);
    g->SetCellValue(1, 1, QStringLiteral("NrCrt"));
    merge(g, 1, 1, 2, 2);
    width(g, 1, 0.5);
    width(g, 2, 6);
    align(g, 0, 1, 1, 2);
    align(g, 1, 0, 2, 2);
    g->SetCellValue(1, 3, QStringLiteral("Marca"));
    merge(g, 1, 3, 2, 3);
    width(g, 3, 6);
    align(g, 1, 0, 3, 2);
    align(g, 0, 1, 3, 2);
    g->SetCellValue(1, 4, QStringLiteral("Nume"));
    merge(g, 1, 4, 2, 4);
    width(g, 4, 25);
    align(g, 0, 1, 4, 0);
    g->SetCellValue(1, 5, QStringLiteral("Cod card"));
    merge(g, 1, 5, 2, 5);
    width(g, 5, 15);
    align(g, 0, 1, 5, 0);
    align(g, 1, 0, 5, 0);
    // One step more than there are days: the extra one makes the Total column, which is the last
    // column of the grid.
    for (int d = 1; d <= days + 1; ++d) {
        const int col = 5 + d;
        g->SetCellValue(1, col, d <= days ? DayCaption(GCf_A_s, GCf_L_s, d) : QStringLiteral("Total"));
        merge(g, 1, col, 2, col);
        width(g, col, 12.5);
        align(g, 1, 0, col, 2);
    }
    endHeader(g);
}

// ---- the lists

void LsCardOm() {
    // The header and the body must get the same choice about the card: bodyCards writes column 7
    // only when told to, and capCards creates it only when told to.
    runList({"LsCardOm", "Lista cardurilor de acces la angajati", true, false, GetRcsCardOm, CapLsCardOm,
             [](stravon::DBRecordset& rs, Grid* g, int&) { return bodyCards(rs, g, true); }});
}

void LsOmFaraCard() {
    runList({"LsOmFaraCard", "Lista persoanelor fara card de acces", true, false, GetRcsOmFaraCard, CapLsOmFaraCard,
             [](stravon::DBRecordset& rs, Grid* g, int&) { return bodyCards(rs, g, false); }});
}

void LsMiscMarried() {
    // The two flags show the fetching text and empty the page footer texts before drawing.
    runList({"LsMiscMarried", "Lista miscarilor angajatilor: intrari - iesiri imperecheate", true, true,
             GetRcsMiscMarried, CapLsMiscMarried,
             [](stravon::DBRecordset& rs, Grid* g, int&) { return bodyGrouped(rs, g, Grouped::Married); }});
}

void LsMiscOrphan() {
    runList({"LsMiscOrphan", "Lista miscarilor angajatilor: intrari - iesiri neimperecheate", true, true,
             GetRcsMiscOrphan, CapLsMiscOrphan,
             [](stravon::DBRecordset& rs, Grid* g, int&) { return bodyGrouped(rs, g, Grouped::Orphan); }});
}

void LsMiscNoProces() {
    runList({"LsMiscNoProces", "Lista miscarilor angajatilor: intrari - iesiri neprocesate", true, true,
             GetRcsMiscNoProces, CapLsMiscNoProces,
             [](stravon::DBRecordset& rs, Grid* g, int&) { return bodyGrouped(rs, g, Grouped::Orphan); }});
}

void LsMiscNoAlloc() {
    runList({"LsMiscNoAlloc", "Lista miscarilor angajatilor: intrari - iesiri nealocate", false, false,
             GetRcsMiscNoAlloc, CapLsMiscNoAlloc,
             [](stravon::DBRecordset& rs, Grid* g, int&) { return bodyNoAlloc(rs, g); }});
}

void LsPontElCent() {
    runList({"LsPontElCent", "Lista centralizata de poantaj (procesare pontaj electronic - transformat/editat)", false,
             false, GetRcsPontElCent, CapLsPontElCent,
             [](stravon::DBRecordset& rs, Grid* g, int&) { return bodyPontElCent(rs, g); }});
}

// ---- the dispatcher

void SelLsPEl(QWidget* listWindow) {
    // The list is of the month's parameters and the unit's row as stored now.
    if (!ReloadStoredConfigurationOrSay(QStringLiteral("Corvalt"))) return;
    // Must be set before the first choice is read, as listType and everything after it find the
    // controls through this pointer.
    frmLsPEl = listWindow;
    try {
        // Created for the first list and used again for later ones, so a list starts on whatever
        // the last one left; this is why beginHeader clears the grid.
        if (!frm_Tabulor) frm_Tabulor = new frmC_Tabulor();
        const int type = listType();
        const int sub = subType();
        switch (type) {
            case 0:
                // A sub-type with no test here, including -1 for none chosen, ends quietly. Only
                // an unknown main type, or none chosen, reaches the message in the default branch.
                if (sub == 0) LsCardOm();
                if (sub == 1) LsOmFaraCard();
                return;
            case 1:
                if (sub == 0) LsMiscMarried();
                if (sub == 1) LsMiscOrphan();
                if (sub == 2) LsMiscNoProces();
                if (sub == 3) LsMiscNoAlloc();
                return;
            case 2:
                if (sub == 0) LsPontElCent();
                return;
            default:
                wfCommon::MsgBoxEx(QStringLiteral("Neimplementat in modLsPEl::SelLsPEl ..."), QString(), 64, QString(), 0);
                return;
        }
    } catch (const corvalt::Error& e) {
        Host().logError(e.numberAndDescription(), QStringLiteral("modLsPEl::SelLsPEl"));
    }
}

}  // namespace corvalt::lists::modLsPEl
