// The flat lists filled by the grid from the database.
#include "lists/statements/FlatLists.h"

#include <QStringList>

#include <algorithm>
#include <vector>
#include <functional>
#include <memory>

#include "data/DBConnection.h"
#include "data/Dialect.h"
#include "data/print/StravonSource.h"
#include "lists/statements/CalculNumarMediuHand.h"
#include "lists/statements/ExtinsRun.h"
#include "lists/statements/IndicativeTax.h"
#include "lists/ListClauses.h"
#include "lists/ListWindow.h"
#include "lists/statements/StatementRecordset.h"
#include "lists/statements/modLsStPl.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/print/Export.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/wfMain.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsStPl {

using corvalt::Currency;
using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;

namespace {

const QString kHint = QStringLiteral(
    "Salvarea in format xls se face prin <click dreapta> al mouseului, dupa care se alege `Transfer to `.");
const QString kNoRows =
    QStringLiteral("Nu exista inregistrari pt. aceasta situatie sau a intervenit o eroare.");

// The list's own connection, opened as the program's was (with the sign-in's
// account and password) and closed when the list ends, whichever way it ends.
class OwnConnection {
public:
    // If OpenLike raises, the constructor does not complete and the destructor does not run; the
    // shared pointer alone then releases the connection object.
    OwnConnection() {
        conn_ = stravon::DBConnection::create();
        conn_->OpenLike(*DBConn);
    }
    // A destructor may run while another error is unwinding, and an exception leaving it would end
    // the program, so an error on closing is swallowed here. The state test skips the close for a
    // connection that is already shut.
    ~OwnConnection() {
        try {
            if (conn_->State() != 0) conn_->CloseConnection();
        } catch (const corvalt::Error&) {
        }
    }
    // Copying is barred because two owners would hold the same connection, and the first to end
    // would close it under the other.
    OwnConnection(const OwnConnection&) = delete;
    OwnConnection& operator=(const OwnConnection&) = delete;
    // Callers share the pointer, but the connection still closes when this object ends, so a grid
    // source built on it has to finish reading before the list's body returns.
    std::shared_ptr<stravon::DBConnection> get() const { return conn_; }

private:
    std::shared_ptr<stravon::DBConnection> conn_;
};

// The whole number at the start of a text, 0 when it begins with none.
int leadingWhole(const QString& text) {
    // The cast drops decimals: "12.7" gives 12.
    return int(modGenerals::Val(text.trimmed()));
}

// The number at the start of a cell's text, "." as the decimal point.
double leadingNumber(const QString& text) {
    return modGenerals::Val(text.trimmed());
}

// The page set-up and header that the lists share: portrait or landscape, the
// window's top and bottom margins, the list header and the title line.
void pageSetup(Grid* g, const lists::ListWindow& w, bool landscape, int titleLine, const QString& title) {
    g->SetOption(17, 1, QString());
    g->SetLandscape(landscape);
    // The top and bottom margins come from what the user typed in the window; an empty box counts
    // as 0.
    g->SetMargins(5, leadingWhole(w.Text(lists::ctl::dbtx_margS)), 5,
                  leadingWhole(w.Text(lists::ctl::dbtx_margJ)));
    g->SetHeaderFooterMargins(0, 0);
    modLsUtils::SetListHeader(g, modLsUtils::GetListFont(w.window()));
    g->SetHeaderText(titleLine, 2, title, 8, true);
}

// The closing steps of a filled list: the rules under the header row, the preview and
// the grid cleared after it.
void closeAndPreview(Grid* g) {
    // The column count is read here, at the very end, so columns that the caption step removed are
    // no longer counted and the rules stop at the last one left.
    const int last = g->GetColCount();
    g->SetBordersWidth(0, 0, 0, last, 2, 1);
    g->SetBordersWidth(0, 0, 0, last, 4, 1);
    g->SetRepaint(true);
    wfZorvexInterface::Wrk().HideProgress();
    // The preview has to come before the clearing, since it shows the grid's content. For the same
    // reason captions, totals and widths must be finished before this function is called.
    g->PrintPreview(1, QString());
    modLsUtils::ClearListGrid(g);
}

// The end of a list whose query gave too few rows. The user's message covers both an empty month
// and a failed query; the log tells them apart, because it keeps the grid's last error and the
// FROM text that ran. Nothing is raised, so flatList does not add its own failure message.
void noRows(const QString& routine, const Grid* g, const QString& from) {
    wfZorvexInterface::Wrk().HideProgress();
    Host().logError(QStringLiteral("modLsStPl::") + routine + QStringLiteral(":: Err[0][") + g->lastError() +
                        QStringLiteral("]"),
                    QString());
    Host().logError(QStringLiteral("mFrom = ") + from, QString());
    Host().messageBox(kNoRows, QStringLiteral("Corvalt"), 16);
}

// The end of a list broken off by an error. The grid pointer is null when the window could not
// even hand over its grid, hence the test before hiding it.
void failed(const QString& routine, Grid* g, const corvalt::Error& e) {
    wfZorvexInterface::Wrk().HideProgress();
    if (g) g->setVisible(false);
    Host().logError(QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description(),
                    QStringLiteral("frm_CfgLst1::") + routine);
    Host().messageBox(QStringLiteral("Eroare la generarea listei!"), QStringLiteral("Corvalt"), 0);
}

QString monthText() {
    return modGenerals::LunAn(GCf_L_s, GCf_A_s);
}

// Whether the database holds the client's replacement of a table function as a
// set-returning function (a scalar of that name cannot stand in a FROM text).
bool replacedBy(const char* name) {
    // The lookup goes through the program's shared connection, so it does not need the list's own.
    return stravon::Dialect::FunctionKind(*DBConn, QLatin1String(name)) ==
           stravon::Dialect::RoutineKind::Table;
}

// The frame of one list: the window's grid and a connection of the list's own; an
// error raised on the way ends in the failure path.
using ListBody = std::function<void(Grid* g, const lists::ListWindow& w, const OwnConnection& conn)>;
void flatList(const QString& routine, const ListBody& body) {
    // The grid pointer is declared outside the try block so that the handler can hide the grid.
    // The connection is declared inside it, so it is already closed when the handler shows its
    // message box. Errors of types other than corvalt::Error pass through to the caller.
    const lists::ListWindow w(frmLs);
    Grid* g = nullptr;
    try {
        g = w.Grid(lists::ctl::xSgr_Lst1);
        const OwnConnection conn;
        body(g, w, conn);
    } catch (const corvalt::Error& e) {
        failed(routine, g, e);
    }
}

// The FROM text of the head count: the program's own days, or the client's
// replacement with the same arguments.
QString headCountFrom(bool replaced, int flag, int64_t code) {
    // The order by day is part of the result's meaning: LsStNrMedHandipeZile reads the number of
    // days from the last row. A code of 0 stands for no commission filter.
    if (replaced)
        return QStringLiteral(" CalculNumarMediuHand_personal (") + QString::number(GCf_A_s) +
               QLatin1Char(',') + QString::number(GCf_L_s) + QLatin1Char(',') + QString::number(CCod_Unit) +
               QStringLiteral(" ,") + QString::number(flag) + QStringLiteral(" , ") + QString::number(code) +
               QStringLiteral(") order by ziua");
    return QLatin1Char(' ') + CalculNumarMediuHand(*DBConn, GCf_A_s, GCf_L_s, CCod_Unit, flag, code) +
           QStringLiteral(" order by ziua");
}

}  // namespace

// Lists the head count day by day and adds a row with the month's mean. The query runs with flag 1
// first; when that gives too little, the program's own query is tried again with flag 0.
void LsStNrMedHandipeZile() {
    const QString routine = QStringLiteral("LsStNrMedHandipeZile");
    flatList(routine, [&routine](Grid* g, const lists::ListWindow& w, const OwnConnection& conn) {
        const bool replaced = replacedBy("CalculNumarMediuHand_personal");
        // The filter object is declared at the level of the body so that it is still alive while
        // both queries below run with the code it wrote.
        DynamicCommissionFilter filter;
        int64_t code = 0;
        QString filterText;
        if (w.Ticked(lists::ctl::ck_Filt, 0)) {
            const int64_t unique = wfMain::GetCodUnic();
            const ClauseInputs in = ReadClauseInputs();
            const bool notIn = in.cosfOp.toDouble() != 0;
            // The code and the title's suffix are set together, and only after the filter was
            // written. If the box is ticked but the write reports false, the list runs unfiltered
            // and its title claims no filter.
            if (filter.write(unique, InArh ? QStringLiteral("Arh") : QString(), in.cosf, notIn)) {
                code = unique;
                filterText = (notIn ? QStringLiteral("    pentru CP/SF diferit de: ")
                                    : QStringLiteral("    pentru CP/SF egal cu: ")) +
                             in.cosf;
            }
        }
        QString from = headCountFrom(replaced, 1, code);
        modApp::WriteExecLog(from);
        pageSetup(g, w, false, 4,
                  QStringLiteral("Lista numarului de angajati pe zile: ") + monthText() + filterText);
        wfZorvexInterface::Wrk().ShowProgress(0, 0, 0, 0);
        g->SetConnection(corvalt::print::gridSourceFor(conn.get()));
        g->FillFromSql(QStringLiteral("_NO_CUSTOM_HEADER_;*"), from, QString());
        // The first query counts as filled from two rows up, while the second one below is
        // accepted with a single row.
        bool filled = g->GetRowCount() > 1;
        if (!filled) {
            g->Clear(2);
            // A client's replacement gets no second attempt. For the program's own query the text
            // is rebuilt with flag 0 and kept in the same variable, so that noRows logs the query
            // that ran last.
            if (!replaced) {
                from = headCountFrom(false, 0, code);
                modApp::WriteExecLog(from);
                g->FillFromSql(QStringLiteral("_NO_CUSTOM_HEADER_;*"), from, QString());
                filled = g->GetRowCount() >= 1;
            }
        }
        if (!filled) return noRows(routine, g, from);

        wfZorvexInterface::SetTextLCD(kHint);
        g->SetTextFont(3, 0, 1, modLsUtils::GetListFont(w.window()));
        g->HideCols(0, 0, true);
        g->SetRowHeight(0, 40);
        // The row count is fixed before the mean's row is inserted, so the sum covers the days
        // alone.
        const int rows = g->GetRowCount();
        Currency sum;
        for (int r = 1; r <= rows; ++r) sum += Currency::fromDouble(leadingNumber(g->GetCellValue(r, 3)));
        // Rows come ordered by day, so the first column of the last row serves as the number of
        // days. With days 1 to 30 and counts adding up to 615, the mean is 615 / 30 = 20.5.
        const double days = leadingNumber(g->GetCellValue(rows, 1));
        // A last cell that holds no number reads as 0; the mean's row is then left out instead of
        // dividing by zero.
        if (days > 0) {
            const int r = rows + 1;
            g->InsertRows(r, 1);
            // The label takes the place of the first two columns, and the mean stands under the
            // counts in column 3.
            g->SetCoveredCellsRowCol(r, 1, r, 2);
            g->SetCellValue(r, 1, QStringLiteral("NrMed"));
            g->SetCellValue(r, 3,
                            corvalt::Format(Value(Currency::fromDouble(sum.toDouble() / days)),
                                            QStringLiteral("##0.00")));
            g->SetRangeTextStyle(r, 1, r, g->GetColCount(), 0, true);
        }
        g->AutoFitColumns(0, 1, g->GetRowCount(), g->GetColCount());
        closeAndPreview(g);
    });
}

// ---- Staffing table ----

QString StatDeFunctiiSit(int64_t unit, int year, int month, bool archived, int workPlace, int commission,
                         const QString& alias) {
    // Builds a derived table, in parentheses and with its alias, that callers put straight after
    // FROM. The archive's tables carry the same names behind a longer prefix, so one text serves
    // both the current and the archived months.
    const QString p = archived ? QStringLiteral("pArh") : QStringLiteral("p");
    // Missing amounts become 0, because in SQL a single null term would turn the whole salarTotal
    // sum into null.
    const auto money = [](const QString& column) {
        return QStringLiteral("COALESCE(") + column + QStringLiteral(", 0)");
    };
    QStringList columns{QStringLiteral("Ps.Marca AS Marca"), QStringLiteral("Ps.Nume_Pren AS Nume"),
                        QStringLiteral("F.Den_Func AS Functie"), QStringLiteral("L.Den_LocM AS LocMunca")};
    // The 30 slots are selected whether or not they are in use; captionSlots later finds them by
    // these names and hides the idle ones.
    for (int i = 0; i < 30; ++i)
        columns << money(QStringLiteral("Ex.SalBz%1").arg(i)) + QStringLiteral(" AS salbz%1").arg(i);
    const QString salary = money(QStringLiteral("Ps.SalBaza"));
    columns << salary + QStringLiteral(" AS salarfunctie");
    QStringList allowances;
    for (int i = 0; i < 30; ++i) {
        columns << money(QStringLiteral("Ex.Sum_Sp%1").arg(i)) + QStringLiteral(" AS sum_sp%1").arg(i);
        // The same expression is gathered a second time without its alias, since the total has to
        // repeat the expressions: a base salary of 3000 with allowances of 200 and 50 gives a
        // salarTotal of 3250.
        allowances << money(QStringLiteral("Ex.Sum_Sp%1").arg(i));
    }
    columns << salary + QStringLiteral(" + ") + allowances.join(QStringLiteral(" + ")) +
                   QStringLiteral(" AS salarTotal");
    // The text starts with a dot because the table's alias is written just before it, and arg()
    // fills both %1 marks with the same alias. For F it yields F.Cod_Unit = Ps.Cod_Unit AND F.Anul
    // = Ps.Anul AND F.Luna = Ps.Luna.
    const QString month_ =
        QStringLiteral(".Cod_Unit = Ps.Cod_Unit AND %1.Anul = Ps.Anul AND %1.Luna = Ps.Luna");
    // The join to Extensii is an inner one, so an employee without a row there for the month is
    // not listed. Job and work place are left joins: an employee whose code finds no match stays
    // in the list with an empty name.
    QString sql = QStringLiteral("(SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") +
                  p + QStringLiteral("Corvalt Ps INNER JOIN ") + p + QStringLiteral("Extensii Ex ON Ex") +
                  month_.arg(QStringLiteral("Ex")) + QStringLiteral(" AND Ex.Marca = Ps.Marca LEFT JOIN ") +
                  p + QStringLiteral("Functii F ON F") + month_.arg(QStringLiteral("F")) +
                  QStringLiteral(" AND F.Cod_Func = Ps.Cod_Func LEFT JOIN ") + p +
                  QStringLiteral("LocMunca L ON L") + month_.arg(QStringLiteral("L")) +
                  QStringLiteral(" AND L.Cod_LocM = Ps.Cod_LocM WHERE Ps.Cod_Unit = ") +
                  QString::number(unit) + QStringLiteral(" AND Ps.Anul = ") + QString::number(year) +
                  QStringLiteral(" AND Ps.Luna = ") + QString::number(month);
    // Codes of 0 or below add no condition, which is how boxCode passes on an empty box.
    if (workPlace > 0) sql += QStringLiteral(" AND Ps.Cod_LocM = ") + QString::number(workPlace);
    if (commission > 0) sql += QStringLiteral(" AND Ex.CoSF = ") + QString::number(commission);
    return sql + QStringLiteral(") ") + alias;
}

namespace {

// The work-place or commission argument of a box: the whole number its text begins
// with when above 0, else none (0).
int boxCode(const QString& text) {
    // "12 - Depozit" gives 12; an empty text and "-4" both give 0.
    return std::max(0, leadingWhole(text));
}

// The client's function is told of a missing filter by NULL, whereas the program's own query takes
// 0 for it.
QString sqlArgument(int code) {
    return code > 0 ? QString::number(code) : QStringLiteral(" NULL");
}

// Captions the columns `<stem><slot>` of the slots in use with their report names
// and hides those of the other slots; false when no slot in use has a column.
bool captionSlots(Grid* g, const QString& stem, const ValueMatrix& config, int nameRow) {
    // Row 0 of the configuration holds the slot's switch and nameRow its caption. Slots beyond the
    // configuration's last column are left as they are, neither captioned nor hidden.
    bool named = false;
    for (int i = 0; i < 30 && i < config.cols(); ++i) {
        const int col = g->GetColIndex(stem + QString::number(i));
        // A client's replacement may return fewer columns, so a slot whose column is missing is
        // passed over and does not count as named.
        if (col <= 0) continue;
        const Value active = config(0, i);
        // A null or empty switch means the slot is off, the same as 0.
        if (!active.isNull() && !active.isEmpty() && active.toDouble() > 0) {
            g->SetCellValue(0, col, config(nameRow, i).toText().trimmed());
            named = true;
        } else {
            g->HideCols(col, col, true);
        }
    }
    return named;
}

// Looks the column up first, because a client's function need not return it.
void hideIfPresent(Grid* g, const QString& field) {
    const int col = g->GetColIndex(field);
    if (col > 0) g->HideCols(col, col, true);
}

}  // namespace

// Prints the staffing table in landscape, one row per employee, from the program's own query or
// from the client's function, and keeps visible the salary components and allowances in use.
void LsStStatDeFunctii() {
    const QString routine = QStringLiteral("LsStStatDeFunctii");
    flatList(routine, [&routine](Grid* g, const lists::ListWindow& w, const OwnConnection& conn) {
        const bool replaced = replacedBy("StatDeFunctii_Sit_Personal");
        const int workPlace = boxCode(w.Text(lists::ctl::DBtx_LocM));
        const int commission = boxCode(w.Text(lists::ctl::DBtx_CoSF));
        // Only the program's own text is sorted here; a client's function supplies its rows in its
        // own order. Its arguments start with the unit, unlike the head count's replacement, which
        // starts with the year.
        const QString from =
            replaced ? QStringLiteral(" StatDeFunctii_Sit_Personal (") + QString::number(CCod_Unit) +
                           QLatin1Char(',') + QString::number(GCf_A_s) + QLatin1Char(',') +
                           QString::number(GCf_L_s) + QLatin1Char(',') +
                           (InArh ? QStringLiteral("1") : QStringLiteral("0")) + QLatin1Char(',') +
                           sqlArgument(workPlace) + QLatin1Char(',') + sqlArgument(commission) +
                           QStringLiteral(") ")
                     : QLatin1Char(' ') +
                           StatDeFunctiiSit(CCod_Unit, GCf_A_s, GCf_L_s, InArh, workPlace, commission) +
                           QStringLiteral(" ORDER BY Marca");
        modApp::WriteExecLog(from);
        pageSetup(g, w, true, 3, QStringLiteral("Stat de functii pentru: ") + monthText());
        wfZorvexInterface::Wrk().ShowProgress(0, 0, 0, 0);
        g->SetConnection(corvalt::print::gridSourceFor(conn.get()));
        g->FillFromSql(QStringLiteral("_NO_CUSTOM_HEADER_;*"), from, QString());
        if (g->GetRowCount() < 1) return noRows(routine, g, from);

        wfZorvexInterface::SetTextLCD(kHint);
        g->SetTextFont(3, 0, 1, modLsUtils::GetListFont(w.window()));
        g->HideCols(0, 0, true);
        g->SetRowHeight(0, 40);
        g->AutoFitColumns(0, 1, g->GetRowCount(), g->GetColCount());
        // The captions sit in row 2 of the base components' configuration and in row 3 of the
        // allowances'. When no component is in use the column of the base salary goes too, and
        // without allowances so does the total.
        if (!captionSlots(g, QStringLiteral("salbz"), GCf_SBz, 2))
            hideIfPresent(g, QStringLiteral("salarfunctie"));
        if (!captionSlots(g, QStringLiteral("sum_sp"), GCf_Sp, 3))
            hideIfPresent(g, QStringLiteral("salarTotal"));
        closeAndPreview(g);
    });
}

// ---- Flat statement ----

QString StatPlataExtISBZEF5(int64_t unit, int year, int month, const QString& infix) {
    // Builds the flat statement's derived table, one row per employee. SetCapLsStPlXls finds the
    // columns by the aliases given here, so a renamed alias must be changed there as well.
    const auto money = [](const QString& column) {
        return QStringLiteral("COALESCE(") + column + QStringLiteral(", 0)");
    };
    QStringList columns{QStringLiteral("Ps.Marca AS Marca"), QStringLiteral("Ps.Nume_Pren AS Nume"),
                        money(QStringLiteral("Ps.SalBaza")) + QStringLiteral(" AS SalBaza"),
                        money(QStringLiteral("Ps.OreEfLuc")) + QStringLiteral(" AS OreEfLuc")};
    // The components in use, in slot order, as the hours worked earn them.
    int k = 0;
    // The output columns are numbered by k and the slots by i, which closes the gaps: slots 0, 3
    // and 7 in use become SalBz0, SalBz1 and SalBz2. The loop stops at ten components.
    for (int i = 0; i < 30 && k < 10; ++i) {
        // A configuration without rows, or with too few columns, gives an empty value here, so the
        // slot counts as off and no cell outside the matrix is read.
        const Value on = GCf_SBz.rows() > 0 && i < GCf_SBz.cols() ? GCf_SBz(0, i) : Value();
        if (on.isNull() || on.isEmpty() || on.toDouble() <= 0) continue;
        columns << ProratedComponentSql(i, GCf_ZiNorm) + QStringLiteral(" AS SalBz%1").arg(k++);
    }
    // Unused places are filled with zeros, so the result has ten component columns in every month
    // and the caption step can take out the surplus by name.
    for (; k < 10; ++k) columns << QStringLiteral("0 AS SalBz%1").arg(k);
    for (int i = 0; i < 30; ++i)
        for (const char* stem : {"Lei_Sp", "Sum_Sp", "pr_Sp", "ore_Sp"})
            columns << money(QStringLiteral("Ex.") + QLatin1String(stem) + QString::number(i)) +
                           QStringLiteral(" AS ") + QLatin1String(stem) + QString::number(i);
    // These names contain spaces and are therefore quoted as SQL aliases. SetCapLsStPlXls repeats
    // them letter for letter to decide which of the columns stay.
    const std::pair<const char*, const char*> optional[] = {{"Ex.ComExam", "Comisii examinare"},
                                                            {"Ex.Stimulente", "Stimulente"},
                                                            {"Ex.AlteFond", "alte fond."},
                                                            {"Ex.PremVac", "prima vacanta"},
                                                            {"Ex.LeiDeleg", "lei deleg."}};
    for (const auto& [column, name] : optional)
        columns << money(QLatin1String(column)) + QStringLiteral(" AS \"") + QLatin1String(name) +
                       QLatin1Char('"');
    for (const char* c : {"CastigBrut", "CiCAS", "CiAsS", "Impozit", "RestPlata"})
        columns << money(QStringLiteral("Ps.") + QLatin1String(c)) + QStringLiteral(" AS ") +
                       QLatin1String(c);
    columns << money(QStringLiteral("Ex.Avans")) + QStringLiteral(" AS Avans");
    // The codes from here to codbanca are what the window's filter can refer to. They have to be
    // output columns, because the filter is applied outside the derived table and sees nothing but
    // its aliases.
    for (const char* c : {"Cod_LocM", "Cod_Func", "TipAnga", "TipContr", "VIP"})
        columns << QStringLiteral("Ps.") + QLatin1String(c) + QStringLiteral(" AS ") + QLatin1String(c);
    for (const char* c : {"Cod_Acti", "CoSF", "Cod_SSEc"})
        columns << QStringLiteral("Ex.") + QLatin1String(c) + QStringLiteral(" AS ") + QLatin1String(c);
    columns << QStringLiteral("pn.CodBanca AS codbanca");
    const QString p = QStringLiteral("p") + infix;
    // The current person table has one row per employee, so unit and Marca are enough to join it.
    // The archive keeps persons by month; without the year and month in the join an employee would
    // repeat for each archived month.
    const QString person =
        infix.isEmpty()
            ? QStringLiteral(" LEFT JOIN pPerson pn ON pn.Cod_Unit = Ps.Cod_Unit AND pn.Marca = Ps.Marca")
            : QStringLiteral(
                  " LEFT JOIN pArhPerson pn ON pn.Cod_Unit = Ps.Cod_Unit AND pn.Anul = "
                  "Ps.Anul AND pn.Luna = Ps.Luna AND pn.Marca = Ps.Marca");
    // The rows are limited to employees with InAct = 0 and a Marca up to GCf_Vacant; a null or
    // empty limit is written as 0, which keeps the SQL valid. The derived table is again named Ps,
    // so "Ps." prefixes in a filter still resolve outside it.
    return QStringLiteral("(SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + p +
           QStringLiteral("Corvalt Ps INNER JOIN ") + p +
           QStringLiteral(
               "Extensii Ex ON Ex.Cod_Unit = Ps.Cod_Unit AND Ex.Anul = Ps.Anul AND Ex.Luna = Ps.Luna AND "
               "Ex.Marca = Ps.Marca") +
           person + QStringLiteral(" WHERE Ps.Cod_Unit = ") + QString::number(unit) +
           QStringLiteral(" AND Ps.Anul = ") + QString::number(year) + QStringLiteral(" AND Ps.Luna = ") +
           QString::number(month) + QStringLiteral(" AND Ps.InAct = 0 AND Ps.Marca <= ") +
           modGenerals::TrimStr(GCf_Vacant.isNull() || GCf_Vacant.isEmpty() ? Value(0.0) : GCf_Vacant)
               .toString() +
           QStringLiteral(") Ps");
}

namespace {

bool positive(const Value& v) {
    return !v.isNull() && !v.isEmpty() && v.toDouble() > 0;
}

// Removes the column for good, unlike the staffing table's hiding, so the numbers of the columns
// after it change. That is why fields are looked up by name each time.
void takeOut(Grid* g, const QString& field) {
    const int col = g->GetColIndex(field);
    if (col > 0) g->RemoveCol(col);
}

// Writes the heading into row 0 when the field exists. Skipping absent fields lets the same
// caption step run on grids with quite different columns.
void caption(Grid* g, const QString& field, const QString& text) {
    if (g->GetColIndex(field) > 0) g->SetCellValueByName(0, field, text);
}

}  // namespace

// Turns the field names of a filled grid into headings and removes the columns that the
// configuration does not use. It has to run after the fill and before the closing rules are drawn.
void SetCapLsStPlXls(Grid* g) {
    modApp::WriteExecLog(QStringLiteral(" SetCapLsStPlXls 1"));
    for (int i = 0; i < 30; ++i) {
        // The row test covers row 6, the highest one read below. A smaller configuration, or a
        // slot past its last column, gives an empty name, and the slot's four columns are removed.
        const QString name =
            i < GCf_Sp.cols() && GCf_Sp.rows() > 6 ? GCf_Sp(2, i).toText().trimmed() : QString();
        Host().logDebug(QStringLiteral("arrFieldsSporuri(%1)=").arg(i) + name);
        const QString n = QString::number(i);
        if (name.isEmpty()) {
            for (const char* stem : {"Lei_Sp", "Sum_Sp", "ore_Sp", "pr_Sp"})
                takeOut(g, QLatin1String(stem) + n);
            continue;
        }
        caption(g, QStringLiteral("Lei_Sp") + n, name);
        caption(g, QStringLiteral("Sum_Sp") + n, name + QStringLiteral(" - luna intreaga"));
        // A named allowance keeps its amount columns; its percentage stays only when row 6 is
        // above 0 and its hours only when row 4 is.
        if (positive(GCf_Sp(6, i)))
            caption(g, QStringLiteral("pr_Sp") + n, name + QStringLiteral(" - procent"));
        else
            takeOut(g, QStringLiteral("pr_Sp") + n);
        if (positive(GCf_Sp(4, i)))
            caption(g, QStringLiteral("ore_Sp") + n, name + QStringLiteral(" - ore"));
        else
            takeOut(g, QStringLiteral("ore_Sp") + n);
    }
    modApp::WriteExecLog(QStringLiteral(" SetCapLsStPlXls 2"));
    QStringList names;
    // Names are collected without gaps, as the query numbers its SalBz columns, and the first name
    // goes to SalBz0. The query picks slots by the switch in row 0, so the named slots have to be
    // the ones switched on there.
    for (int i = 0; i < 30 && i < GCf_SBz.cols() && GCf_SBz.rows() > 2; ++i) {
        const QString name = GCf_SBz(2, i).toText().trimmed();
        if (!name.isEmpty()) names << name;
    }
    for (int k = 0; k < 10; ++k) {
        const QString field = QStringLiteral("SalBz%1").arg(k);
        if (k < names.size())
            caption(g, field, names[k]);
        else
            takeOut(g, field);
    }
    // The table holds addresses of the flags rather than their values, so that the loop can
    // recognise the incentives by comparing pointers.
    const std::pair<const Value*, const char*> optional[] = {{&GCf_CuComExam, "Comisii examinare"},
                                                             {&GCf_CuStimul, "Stimulente"},
                                                             {&GCf_CuAlteFond, "alte fond."},
                                                             {&GCf_CuPremVac, "prima vacanta"},
                                                             {&GCf_CuDeleg, "lei deleg."}};
    int line = 3;
    for (const auto& [flag, field] : optional) {
        if (line <= 5) modApp::WriteExecLog(QStringLiteral(" SetCapLsStPlXls %1").arg(line++));
        // The incentives stay where a row of the month holds them, as the gross counts them.
        if (!positive(*flag) && !(flag == &GCf_CuStimul && extins::run::incentiveRows() > 0))
            takeOut(g, QLatin1String(field));
    }
}

namespace {

// The filter tail of the list window for the flat statement's own columns: without
// its leading " AND", and without the "Ex." and "pn." of the tables it named.
QString flatTail() {
    const QString where = GetExtraWhere();
    if (where.trimmed().isEmpty()) return QString();
    // Cutting four characters drops " AND": from " AND Ex.CoSF = 5 AND Ps.Cod_LocM = 2" the result
    // is " CoSF = 5 AND Ps.Cod_LocM = 2". "Ps." may stay because the derived table bears that
    // alias.
    QString tail = where.mid(4);
    tail.remove(QStringLiteral("Ex."));
    tail.remove(QStringLiteral("pn."));
    return tail;
}

}  // namespace

// Prints the flat statement with its many columns. The query comes from StatPlataExtISBZEF5 or the
// client's function, the filter is added around it, and SetCapLsStPlXls trims the grid before the
// preview.
void LsStPlXls() {
    const QString routine = QStringLiteral("LsStPlXls");
    flatList(routine, [&routine](Grid* g, const lists::ListWindow& w, const OwnConnection& conn) {
        // The longer limit is set on the list's own connection, so the program's shared connection
        // keeps the one it has.
        conn.get()->setCommandTimeout(600);
        const bool replaced = replacedBy("FNI_StatPlata_ExtISBZEF5_personal");
        const QString tail = flatTail();
        // Both variants end in the alias Ps, so one filter text fits either of them.
        QString from = replaced ? QStringLiteral(" FNI_StatPlata_ExtISBZEF5_personal(") +
                                      QString::number(CCod_Unit) + QStringLiteral(", ") + MonthStartText() +
                                      QStringLiteral(") Ps ")
                                : QLatin1Char(' ') +
                                      StatPlataExtISBZEF5(CCod_Unit, GCf_A_s, GCf_L_s,
                                                          InArh ? QStringLiteral("Arh") : QString()) +
                                      QLatin1Char(' ');
        if (!tail.isEmpty()) from += QStringLiteral(" WHERE ") + tail;
        from += QStringLiteral(" ORDER BY Marca");
        g->SetOption(17, 1, QString());
        g->SetLandscape(true);
        // The margins are fixed here instead of being read from the window, and the title takes
        // two header lines, which is why pageSetup is not used.
        g->SetMargins(5, 140, 5, 20);
        modLsUtils::SetListHeader(g, modLsUtils::GetListFont(w.window()));
        g->SetHeaderText(4, 2, QStringLiteral("Stat de plata"), 8, true);
        g->SetHeaderText(5, 2, QStringLiteral("luna : ") + monthText(), 8, true);
        wfZorvexInterface::Wrk().ShowProgress(0, 0, 0, 0);
        g->SetConnection(corvalt::print::gridSourceFor(conn.get()));
        g->FillFromSql(QStringLiteral("_NO_CUSTOM_HEADER_;*"), from, QString());
        if (g->GetRowCount() < 1) return noRows(routine, g, from);

        wfZorvexInterface::SetTextLCD(kHint);
        g->SetTextFont(3, 0, 1, modLsUtils::GetListFont(w.window()));
        // Captions come before the fitting of the widths, so that the widths follow the final
        // headings and the columns that are left.
        SetCapLsStPlXls(g);
        g->HideCols(0, 0, true);
        g->SetRowHeight(0, 40);
        g->AutoFitColumns(0, 1, g->GetRowCount(), g->GetColCount());
        closeAndPreview(g);
    });
}

QString MonthStartText() {
    // The quotes are part of the text, which goes into the SQL as it stands. Year 2024 and month 3
    // give '2024-3-01', the month without a leading zero.
    return QStringLiteral("'%1-%2-01'").arg(GCf_A_s).arg(GCf_L_s);
}

// ---- Certificates with contributions ----

QString FoiBoalaContribFunction(int year, int month, bool oug8) {
    // Year and month become one running number, so that periods compare with a single test:
    // December 2017 is 24216 and January 2018 is 24217. The flag matters only for months from
    // January 2018 to December 2023.
    const int period = year * 12 + month;
    if (period >= 2024 * 12 + 1) return QStringLiteral("FNI_FoiBoala_Contrib_2024");
    if (period < 2018 * 12 + 1) return QStringLiteral("FNI_FoiBoala_Contrib");
    return oug8 ? QStringLiteral("FNI_FoiBoala_Contrib_2018_OUG8") : QStringLiteral("FNI_FoiBoala_Contrib_2018");
}

namespace {

// Makes a setting ready to be pasted into SQL; null or empty becomes 0, since a gap in the text
// would break the expression.
QString number(const Value& v) {
    return modGenerals::TrimStr(v.isNull() || v.isEmpty() ? Value(0.0) : Value(v.toDouble())).toString();
}

QString whole(const QString& expr) { return QStringLiteral("ROUND(CAST(") + expr + QStringLiteral(" AS NUMERIC), 0)"); }

}  // namespace

QString FoiBoalaContrib(const QString& function, int64_t unit, int year, int month, const QString& infix,
                        const QString& tail) {
    // The rules of the period are read off the function's name, so the names must stay as
    // FoiBoalaContribFunction writes them. When none of the three tests holds, the plain 2018
    // rules apply.
    const bool before2018 = function == QLatin1String("FNI_FoiBoala_Contrib");
    const bool from2024 = function.endsWith(QLatin1String("_2024"));
    const bool oug8 = function.endsWith(QLatin1String("_OUG8"));
    const QString cas = number(GCf_C_CASin);
    const QString ass = number(GCf_Ca_AsS);
    // The norm is a divisor in the SQL below, so a value of 0 or less is replaced by 1.
    const QString zi = QString::number(GCf_ZiNorm > 0 ? GCf_ZiNorm : 1);
    const QString nonTaxable = QStringLiteral("(fb.CodBoala IN (3,2,10,23) OR Ps.ScutImpA = 1)");
    // One part's sums per employee: days, amount, non-taxable amount.
    const auto part = [&](const char* x) {
        const QString z = QStringLiteral("fb.zb") + QLatin1String(x);
        // The amount of a part includes its differences, each taken as 0 when null, so that one
        // missing figure does not lose the other.
        const QString l = QStringLiteral("(COALESCE(fb.lb") + QLatin1String(x) + QStringLiteral(", 0) + COALESCE(fb.lb") +
                          QLatin1String(x) + QStringLiteral("_diferente, 0))");
        // For part "a" this yields the columns za, la and ea, and for "u" zu, lu and eu; the
        // expressions below rely on these names.
        return QStringLiteral("SUM(COALESCE(") + z + QStringLiteral(", 0)) AS z") + QLatin1String(x) +
               QStringLiteral(", SUM(") + l + QStringLiteral(") AS l") + QLatin1String(x) +
               QStringLiteral(", SUM(CASE WHEN ") + nonTaxable + QStringLiteral(" THEN ") + l +
               QStringLiteral(" ELSE 0 END) AS e") + QLatin1String(x);
    };
    const QString p = QStringLiteral("p") + infix;
    // Grouping by Marca folds an employee's certificates of the month into one row. The employee's
    // row is joined already at this level because the non-taxable test and the activity condition
    // need it.
    const QString sums =
        QStringLiteral("SELECT fb.Marca AS Marca, ") + part("a") + QStringLiteral(", ") + part("u") +
        QStringLiteral(" FROM ") + p + QStringLiteral("FoiBoala fb INNER JOIN ") + p +
        QStringLiteral("Corvalt Ps ON Ps.Cod_Unit = fb.Cod_Unit AND Ps.Anul = fb.Anul AND Ps.Luna = fb.Luna AND "
                       "Ps.Marca = fb.Marca WHERE fb.Cod_Unit = ") +
        QString::number(unit) + QStringLiteral(" AND fb.Anul = ") + QString::number(year) +
        QStringLiteral(" AND fb.Luna = ") + QString::number(month) + QStringLiteral(" AND Ps.InAct = 0 AND Ps.Marca <= ") +
        number(GCf_Vacant) + QStringLiteral(" GROUP BY fb.Marca");
    // The figures of one part from its sums.
    const auto base = [&](const QString& x) {
        // Before 2018 the base follows from the days, not from the amount paid: with GCf_SalMed
        // 3000, GCf_PCastigMed 35, 4 days and a norm of 20, it is 3000 * 0.01 * 35 * 4 / 20 = 210.
        // From 2018 on it is the rounded amount of the part.
        return before2018 ? whole(number(GCf_SalMed) + QStringLiteral(" * 0.01 * ") + number(GCf_PCastigMed) +
                                  QStringLiteral(" * s.z") + x + QStringLiteral(" / ") + zi)
                          : whole(QStringLiteral("s.l") + x);
    };
    // The contribution is taken on the base that is already rounded: 10.5 percent of 210 is 22.05,
    // which gives 22.
    const auto casOf = [&](const QString& x) { return whole(cas + QStringLiteral(" * ") + base(x) + QStringLiteral(" / 100")); };
    // This one is reckoned on the part's amount itself, not on the base.
    const auto cassOf = [&](const QString& x) { return whole(ass + QStringLiteral(" * s.l") + x + QStringLiteral(" / 100")); };
    // The tax is the indicative figure of the summary's sick-leave block (PutCent_FB),
    // the flat tax of the period on the certificates' net (IndicativeTax.h): the list is
    // headed "calcul orientativ", and the list and the block give one figure.
    const auto taxOf = [&](const QString& x) {
        // An amount of 1000 with a CAS of 250, nothing non-taxable and, from 2024, a CASS of 100
        // leaves a net of 650; at a tax literal of 0.10 that is 65.
        QString net = QStringLiteral("s.l") + x + QStringLiteral(" - ") + casOf(x) + QStringLiteral(" - s.e") + x;
        if (from2024) net += QStringLiteral(" - ") + cassOf(x);
        const QString tax = whole(QLatin1String(IndicativeTaxIn(year, month).literal) + QStringLiteral(" * (") +
                                  net + QStringLiteral(")"));
        // From 2018 on the tax is held at 0 or above. With 1000 wholly non-taxable and a CAS of
        // 250 the net is -250, and the list shows 0 instead of a negative tax. Before 2018 the
        // figure is passed on as it comes.
        return before2018 ? tax : QStringLiteral("CASE WHEN ") + tax + QStringLiteral(" < 0 THEN 0 ELSE ") + tax +
                                      QStringLiteral(" END");
    };
    const QString a = QStringLiteral("a");
    const QString u = QStringLiteral("u");
    // The order is the list's printed order: the sums of both parts, then part "a", then part "u".
    // LsStPlFBContrib names the same 16 columns in the same order for the plain 2018 function, so
    // the two lists have to change together.
    QStringList columns{QStringLiteral("s.Marca AS Marca"), QStringLiteral("Ps.Nume_Pren AS Nume"),
                        QStringLiteral("s.za + s.zu AS Zile"), QStringLiteral("s.la + s.lu AS Lei"),
                        base(a) + QStringLiteral(" + ") + base(u) + QStringLiteral(" AS BazaCAS"),
                        casOf(a) + QStringLiteral(" + ") + casOf(u) + QStringLiteral(" AS CAS"),
                        taxOf(a) + QStringLiteral(" + ") + taxOf(u) + QStringLiteral(" AS Impozit"),
                        QStringLiteral("s.ea + s.eu AS DD"),
                        QStringLiteral("s.la AS LeiAsig"),
                        base(a) + QStringLiteral(" AS BazaCASAsig"),
                        casOf(a) + QStringLiteral(" AS CASAsig"),
                        taxOf(a) + QStringLiteral(" AS ImpozitAsig"),
                        QStringLiteral("s.lu AS LeiUnit"),
                        base(u) + QStringLiteral(" AS BazaCASUnit"),
                        casOf(u) + QStringLiteral(" AS CASUnit"),
                        taxOf(u) + QStringLiteral(" AS ImpozitUnit")};
    if (from2024)
        columns << QStringLiteral("s.la + s.lu AS BazaCASS")
                << cassOf(a) + QStringLiteral(" + ") + cassOf(u) + QStringLiteral(" AS CASS");
    // The rate has to remain the last shown column, because the caller leaves the last column out
    // of its totals for this function.
    if (oug8) columns << QStringLiteral("10.5 AS ProcCASOUG8");
    QStringList shown;
    // Takes the name after the last " AS ", as the casts inside the expressions contain one too:
    // "ROUND(CAST(x AS NUMERIC), 0) AS CAS" gives XXX.CAS. The loop has to run before the codes
    // below are appended; that keeps them usable in the filter but out of the printed list.
    for (const QString& c : columns) shown << QStringLiteral("XXX.") + c.section(QStringLiteral(" AS "), -1);
    for (const char* c : {"Cod_LocM", "Cod_Func", "TipAnga", "TipContr", "VIP"})
        columns << QStringLiteral("Ps.") + QLatin1String(c) + QStringLiteral(" AS ") + QLatin1String(c);
    for (const char* c : {"Cod_Acti", "CoSF", "Cod_SSEc"})
        columns << QStringLiteral("Ex.") + QLatin1String(c) + QStringLiteral(" AS ") + QLatin1String(c);
    columns << QStringLiteral("pn.CodBanca AS codbanca");
    const QString person = infix.isEmpty()
                               ? QStringLiteral(" LEFT JOIN pPerson pn ON pn.Cod_Unit = Ps.Cod_Unit AND pn.Marca = Ps.Marca")
                               : QStringLiteral(" LEFT JOIN pArhPerson pn ON pn.Cod_Unit = Ps.Cod_Unit AND pn.Anul = "
                                                "Ps.Anul AND pn.Luna = Ps.Luna AND pn.Marca = Ps.Marca");
    // Three levels are nested: the sums per employee, the computed columns under the alias XXX,
    // and the shown columns. The filter sits on the outermost level, where it can still reach the
    // codes that are not shown.
    return QStringLiteral("(SELECT ") + shown.join(QStringLiteral(", ")) + QStringLiteral(" FROM (SELECT ") +
           columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") + sums +
           QStringLiteral(") s INNER JOIN ") + p + QStringLiteral("Corvalt Ps ON Ps.Cod_Unit = ") + QString::number(unit) +
           QStringLiteral(" AND Ps.Anul = ") + QString::number(year) + QStringLiteral(" AND Ps.Luna = ") +
           QString::number(month) + QStringLiteral(" AND Ps.Marca = s.Marca INNER JOIN ") + p +
           QStringLiteral("Extensii Ex ON Ex.Cod_Unit = Ps.Cod_Unit AND Ex.Anul = Ps.Anul AND Ex.Luna = Ps.Luna AND "
                          "Ex.Marca = Ps.Marca") +
           person + QStringLiteral(") XXX") + (tail.isEmpty() ? QString() : QStringLiteral(" WHERE ") + tail) +
           QStringLiteral(") xxx");
}

namespace {

// The filter tail for the certificates' columns: every table prefix, in any case,
// becomes the alias of the list's derived table.
QString contribTail() {
    const QString where = GetExtraWhere();
    if (where.trimmed().isEmpty()) return QString();
    // The first four characters are the leading " AND"; " AND Ps.Cod_LocM = 2" becomes "
    // XXX.Cod_LocM = 2". The replacement text contains none of the prefixes, so no pass disturbs
    // the result of an earlier one.
    QString tail = where.mid(4);
    for (const char* prefix : {"Ps.", "Ex.", "Pn.", "Fu.", "Lm."})
        tail.replace(QLatin1String(prefix), QStringLiteral("XXX."), Qt::CaseInsensitive);
    return tail;
}

// The plain text of a sum: the regional decimal separator, no grouping, no trailing
// zeros.
QString sumText(const Currency& sum) {
    // Starts from four decimals and cuts from the right while a point is left: "1250.5000" becomes
    // "1250.5" and "300.0000" becomes "300". Once the point is gone the loop stops, so the zeros
    // of 300 itself are kept.
    QString t = QString::number(sum.toDouble(), 'f', 4);
    while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.')))) t.chop(1);
    // The separator is exchanged last, since the trimming looks for a point.
    return t.replace(QLatin1Char('.'), corvalt::print::ExportOptions::regional().decimalSeparator);
}

}  // namespace

// Prints the sick-leave certificates with their contributions, one row per employee, and closes
// with a row of totals computed from the filled grid.
void LsStPlFBContrib() {
    const QString routine = QStringLiteral("LsStPlFBContrib");
    flatList(routine, [&routine](Grid* g, const lists::ListWindow& w, const OwnConnection& conn) {
        const bool replaced = replacedBy("FNI_FoiBoala_Contrib_personal");
        const QString function = replaced ? QStringLiteral("FNI_FoiBoala_Contrib_personal")
                                          : FoiBoalaContribFunction(GCf_A_s, GCf_L_s, GCf_OUG8 == 1);
        const QString tail = contribTail();
        QString from = replaced ? QStringLiteral(" FNI_FoiBoala_Contrib_personal(") + QString::number(CCod_Unit) +
                                      QStringLiteral(", ") + MonthStartText() + QStringLiteral(") xxx ")
                                : QLatin1Char(' ') +
                                      FoiBoalaContrib(function, CCod_Unit, GCf_A_s, GCf_L_s,
                                                      InArh ? QStringLiteral("Arh") : QString(), tail) +
                                      QLatin1Char(' ');
        // The program's own text already carries the filter inside, next to the codes it tests,
        // which its outer select does not pass on. The client's function has no such place, so its
        // filter follows here; its alias xxx matches "XXX." because unquoted SQL names ignore
        // case.
        if (replaced && !tail.isEmpty()) from += QStringLiteral(" WHERE ") + tail;
        from += QStringLiteral(" ORDER BY Marca");
        modApp::WriteExecLog(function + QStringLiteral(":") + from);
        pageSetup(g, w, true, 4,
                  QStringLiteral("Lista foilor de boala cu contributii (calcul orientativ) luna: ") + monthText());
        wfZorvexInterface::Wrk().ShowProgress(0, 0, 0, 0);
        g->SetConnection(corvalt::print::gridSourceFor(conn.get()));
        const QString select = function == QLatin1String("FNI_FoiBoala_Contrib_2018")
                                 ? QStringLiteral(" Marca; Nume; Zile; Lei; BazaCAS; CAS; Impozit;  DD;  LeiAsig; "
                                                  "BazaCASAsig; CASAsig; ImpozitAsig;  LeiUnit; BazaCASUnit; CASUnit; "
                                                  "ImpozitUnit; ")
                                 : QStringLiteral("_NO_CUSTOM_HEADER_;*");
        g->FillFromSql(select, from, QString());
        if (g->GetRowCount() < 1) return noRows(routine, g, from);
        // The error leaves through flatList, which hides the grid and reports the failure, so an
        // unexpectedly wide result does not reach the totals or the preview.
        if (g->GetColCount() > 100)
            throw corvalt::Error(5, routine, QStringLiteral("Prea multe coloane in rezultat"));

        g->AutoFitColumns(0, 0, g->GetRowCount(), g->GetColCount());
        wfZorvexInterface::SetTextLCD(kHint);
        g->SetTextFont(3, 0, 1, modLsUtils::GetListFont(w.window()));
        // The program's own functions return none of the fields handled there, so the call changes
        // nothing for them; it takes effect when a client's function returns allowance or
        // component columns under those names.
        SetCapLsStPlXls(g);
        g->HideCols(0, 0, true);
        g->SetRowHeight(0, 40);
        // The totals: the OUG 8 function's last column is a rate, not summed.
        int last = g->GetColCount();
        if (!replaced && int(GCf_A_s) * 12 + GCf_L_s >= 2018 * 12 + 1 && GCf_OUG8 == 1) --last;
        const int rows = g->GetRowCount();
        // The sums are indexed by the grid's column number, hence one place more than the last
        // column. The lower bound of 0 keeps a negative count from turning into a huge unsigned
        // size.
        std::vector<Currency> sums(size_t(std::max(last + 1, 0)));
        // Summing starts at column 3, after Marca and the name. It has to be done before the
        // totals row is inserted, or that row would be read as data.
        for (int r = 1; r <= rows; ++r)
            for (int col = 3; col <= last; ++col)
                sums[size_t(col)] += Currency::fromDouble(leadingNumber(g->GetCellValue(r, col)));
        // Widths are capped after the fitting, so a long heading cannot stretch a figure column
        // beyond 40; the name column gets a fixed 80.
        for (int col = 3; col <= last; ++col)
            if (g->GetColWidth(col) > 40) g->SetColWidth(col, 40);
        g->SetColWidth(2, 80);
        const int r = rows + 1;
        g->InsertRows(r, 1);
        g->SetCoveredCellsRowCol(r, 1, r, 2);
        g->SetCellValue(r, 1, QStringLiteral("Total"));
        for (int col = 3; col <= last; ++col) g->SetCellValue(r, col, sumText(sums[size_t(col)]));
        g->SetRangeTextStyle(r, 1, r, last, 0, true);
        closeAndPreview(g);
    });
}

// Ties the lists' names to their functions. The arguments are ignored, because the lists read the
// window and the current month's globals themselves.
void RegisterFlatLists() {
    RegisterBuilder(QStringLiteral("LsStNrMedHandipeZile"),
                    [](const std::vector<Value>&) { LsStNrMedHandipeZile(); });
    RegisterBuilder(QStringLiteral("LsStStatDeFunctii"),
                    [](const std::vector<Value>&) { LsStStatDeFunctii(); });
    RegisterBuilder(QStringLiteral("LsStPlXls"), [](const std::vector<Value>&) { LsStPlXls(); });
    RegisterBuilder(QStringLiteral("LsStPlFBContrib"), [](const std::vector<Value>&) { LsStPlFBContrib(); });
}

namespace {
// The comma expression runs the registration while the program's static objects are being set up
// and then yields true. RegisterBuilder therefore has to work that early, before main starts.
const bool registered = (RegisterFlatLists(), true);
}  // namespace

}  // namespace corvalt::lists::modLsStPl
