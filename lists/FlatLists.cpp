// The flat lists filled by the grid from the database.
#include "lists/FlatLists.h"

#include <memory>

#include "data/DBConnection.h"
#include "data/Dialect.h"
#include "lists/CalculNumarMediuHand.h"
#include "lists/ListClauses.h"
#include "lists/ListWindow.h"
#include "lists/modLsStPl.h"
#include "platform/print/StravonSource.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/wfMain.h"
#include "shell/wfZorvexInterface.h"

namespace modLsStPl {

using corvalt::Currency;
using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;

namespace {

const QString kHint = QStringLiteral(
    "Salvarea in format xls se face prin <click dreapta> al mouseului, dupa care se alege `Transfer to `.");
const QString kNoRows = QStringLiteral("Nu exista inregistrari pt. aceasta situatie sau a intervenit o eroare.");

// The list's own connection, opened on the program's connection string and closed
// when the list ends, whichever way it ends.
class OwnConnection {
public:
    // DBConn has to be set by now, since its connection string is used. If opening fails, the
    // error leaves the constructor and the destructor does not run; the shared pointer alone
    // releases the object.
    OwnConnection() {
        conn_ = stravon::DBConnection::create();
        conn_->OpenConnection(DBConn->ConnectionString(), QString(), QString());
    }
    // An exception leaving a destructor would end the program, so a failed closing is dropped. The
    // closing is explicit because others may still hold the shared pointer.
    ~OwnConnection() {
        try {
            if (conn_->State() != 0) conn_->CloseConnection();
        } catch (const corvalt::Error&) {
        }
    }
    // A copy would close the same connection a second time.
    OwnConnection(const OwnConnection&) = delete;
    OwnConnection& operator=(const OwnConnection&) = delete;
    std::shared_ptr<stravon::DBConnection> get() const { return conn_; }

private:
    std::shared_ptr<stravon::DBConnection> conn_;
};

// The whole number at the start of a text, 0 when it begins with none.
int leadingWhole(const QString& text) { return int(modGenerals::Val(text.trimmed())); }

// The number at the start of a cell's text, "." as the decimal point.
double leadingNumber(const QString& text) { return modGenerals::Val(text.trimmed()); }

// The page set-up and header that the lists share: portrait or landscape, the
// window's top and bottom margins, the list header and the title line.
void pageSetup(Grid* g, const lists::ListWindow& w, bool landscape, int titleLine, const QString& title) {
    g->SetOption(17, 1, QString());
    g->SetLandscape(landscape);
    // The margins are typed text: "12.7" gives 12, an empty box gives 0.
    g->SetMargins(5, leadingWhole(w.Text(lists::ctl::dbtx_margS)), 5, leadingWhole(w.Text(lists::ctl::dbtx_margJ)));
    g->SetHeaderFooterMargins(0, 0);
    modLsUtils::SetListHeader(g, modLsUtils::GetListFont(w.window()));
    g->SetHeaderText(titleLine, 2, title, 8, true);
}

// The closing steps of a filled list: the rules under the header row, the preview and
// the grid cleared after it.
void closeAndPreview(Grid* g) {
    const int last = g->GetColCount();
    g->SetBordersWidth(0, 0, 0, last, 2, 1);
    g->SetBordersWidth(0, 0, 0, last, 4, 1);
    g->SetRepaint(true);
    wfZorvexInterface::Wrk().HideProgress();
    g->PrintPreview(1, QString());
    modLsUtils::ClearListGrid(g);
}

void noRows(const QString& routine, const Grid* g, const QString& from) {
    wfZorvexInterface::Wrk().HideProgress();
    // The message names both causes, no rows or an error, so the grid's last error and the FROM
    // text are logged to tell them apart.
    Host().logError(QStringLiteral("modLsStPl::") + routine + QStringLiteral(":: Err[0][") + g->lastError() +
                        QStringLiteral("]"),
                    QString());
    Host().logError(QStringLiteral("mFrom = ") + from, QString());
    Host().messageBox(kNoRows, QStringLiteral("Corvalt"), 16);
}

void failed(const QString& routine, Grid* g, const corvalt::Error& e) {
    wfZorvexInterface::Wrk().HideProgress();
    // Still null when finding the grid was itself the step that failed.
    if (g) g->setVisible(false);
    Host().logError(QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description(),
                    QStringLiteral("frm_CfgLst1::") + routine);
    Host().messageBox(QStringLiteral("Eroare la generarea listei!"), QStringLiteral("Corvalt"), 0);
}

QString monthText() { return modGenerals::LunAn(GCf_L_s, GCf_A_s); }

// The FROM text of the head count: the program's own days, or the client's
// replacement with the same arguments.
QString headCountFrom(bool replaced, int flag, int64_t code) {
    // Both forms take the same five values and the same sort, which the average row relies on to
    // find the last day. With flag 1 and code 0 this text ends in "1 , 0) order by ziua".
    if (replaced)
        return QStringLiteral(" CalculNumarMediuHand_personal (") + QString::number(GCf_A_s) + QLatin1Char(',') +
               QString::number(GCf_L_s) + QLatin1Char(',') + QString::number(CCod_Unit) + QStringLiteral(" ,") +
               QString::number(flag) + QStringLiteral(" , ") + QString::number(code) + QStringLiteral(") order by ziua");
    return QLatin1Char(' ') + CalculNumarMediuHand(*DBConn, GCf_A_s, GCf_L_s, CCod_Unit, flag, code) +
           QStringLiteral(" order by ziua");
}

}  // namespace

// Runs the head count up to twice, appends an average row, then previews and clears the grid. A
// corvalt::Error ends in failed(); the connection is closed by then, since unwinding destroys conn
// before the handler runs.
void LsStNrMedHandipeZile() {
    const QString routine = QStringLiteral("LsStNrMedHandipeZile");
    const lists::ListWindow w(frmLs);
    Grid* g = nullptr;
    try {
        g = w.Grid(lists::ctl::xSgr_Lst1);
        const OwnConnection conn;
        // The replacement is used inside a FROM clause, so it is taken only when the database has
        // that name as a routine returning a table.
        const bool replaced = stravon::Dialect::FunctionKind(*DBConn, QStringLiteral("CalculNumarMediuHand_personal")) ==
                              stravon::Dialect::RoutineKind::Table;
        // Declared outside the if so that it lives through both fills. The code stays 0 when the
        // switch is clear or write() returns false, and the title then names no filter either.
        DynamicCommissionFilter filter;
        int64_t code = 0;
        QString filterText;
        if (w.Ticked(lists::ctl::ck_Filt, 0)) {
            const int64_t unique = wfMain::GetCodUnic();
            const ClauseInputs in = ReadClauseInputs();
            const bool notIn = in.cosfOp.toDouble() != 0;
            if (filter.write(unique, InArh ? QStringLiteral("Arh") : QString(), in.cosf, notIn)) {
                code = unique;
                filterText = (notIn ? QStringLiteral("    pentru CP/SF diferit de: ")
                                    : QStringLiteral("    pentru CP/SF egal cu: ")) +
                             in.cosf;
            }
        }
        QString from = headCountFrom(replaced, 1, code);
        modApp::WriteExecLog(from);
        pageSetup(g, w, false, 4, QStringLiteral("Lista numarului de angajati pe zile: ") + monthText() + filterText);
        wfZorvexInterface::Wrk().ShowProgress(0, 0, 0, 0);
        g->SetConnection(corvalt::print::gridSourceFor(conn.get()));
        g->FillFromSql(QStringLiteral("_NO_CUSTOM_HEADER_;*"), from, QString());
        // The run with flag 1 counts as filled only with more than one row. Otherwise the
        // program's own query runs again with flag 0, where one row is enough; a replacement is
        // not run again. Since from is overwritten, noRows() logs the query that ran last.
        bool filled = g->GetRowCount() > 1;
        if (!filled) {
            g->Clear(2);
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
        const int rows = g->GetRowCount();
        Currency sum;
        // Summed before the new row is inserted, so the average does not count itself.
        for (int r = 1; r <= rows; ++r) sum += Currency::fromDouble(leadingNumber(g->GetCellValue(r, 3)));
        // The divisor is the number in column 1 of the last row, not the row count: 30 there and a
        // sum of 1515 give 50.50. A text with no leading number gives 0, and the average row is
        // then left out instead of dividing by zero.
        const double days = leadingNumber(g->GetCellValue(rows, 1));
        if (days > 0) {
            const int r = rows + 1;
            g->InsertRows(r, 1);
            g->SetCoveredCellsRowCol(r, 1, r, 2);
            g->SetCellValue(r, 1, QStringLiteral("NrMed"));
            g->SetCellValue(r, 3,
                            corvalt::Format(Value(Currency::fromDouble(sum.toDouble() / days)), QStringLiteral("##0.00")));
            g->SetRangeTextStyle(r, 1, r, g->GetColCount(), 0, true);
        }
        // Done after the insertion, with the row count read afresh, so that the widths also fit
        // the average row.
        g->AutoFitColumns(0, 1, g->GetRowCount(), g->GetColCount());
        closeAndPreview(g);
    } catch (const corvalt::Error& e) {
        failed(routine, g, e);
    }
}

// The builder ignores its arguments, as the list takes its input from the window and the globals.
void RegisterFlatLists() {
    RegisterBuilder(QStringLiteral("LsStNrMedHandipeZile"), [](const std::vector<Value>&) { LsStNrMedHandipeZile(); });
}

namespace {
// Initialising this constant is what runs the registration; the comma expression then yields true.
const bool registered = (RegisterFlatLists(), true);
}  // namespace

}  // namespace modLsStPl
