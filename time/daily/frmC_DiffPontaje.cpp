/*
 * Warns about employees whose daily and cumulated timesheets differ, and lists them.
 * CheckDiffPontaje is the entry: it creates the window, and Init runs the database routine on the
 * program's connection just to learn whether there are rows. If so, FormLoad opens a connection
 * for the window alone and FillGrid runs the routine again there, because the temporary table the
 * grid reads belongs to the connection that filled it. That connection must stay open while the
 * grid uses it and is closed on unload or, failing that, in the destructor.
 */
#include "time/daily/frmC_DiffPontaje.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "data/print/StravonSource.h"
#include "platform/host/HostUtilities.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "schema/StepsTimeDiff.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::time {

using corvalt::Value;
using corvalt::print::TabulorGrid;

}  // namespace corvalt::time

namespace corvalt::time::timedaily {

namespace {

// Each entry reads field, caption, width. Marca leaves its caption empty, and the last two fields
// give no width.
const QString kColumns = QStringLiteral("Marca,,60;Nume,Nume si prenume,300;TipPontaj,Tip Pontaj,100;") +
                         QStringLiteral("ValPontajZilnic,Val. Pontaj Zilnic;ValPontajCumulat,Val. Pontaj Cumulat");

// The function's rows on a connection: the routine fills the connection's own
// temporary table and answers its rows.
std::shared_ptr<stravon::DBRecordset> differences(const std::shared_ptr<stravon::DBConnection>& conn) {
    stravon::RoutineArgs args{Value(int32_t(CCod_Unit))};
    return stravon::CallProcedure(conn, QLatin1String(corvalt::schema::kDifPontajZilnicCumulat), args);
}

}  // namespace

frmC_DiffPontaje::frmC_DiffPontaje(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_DiffPontaje"));
    setWindowTitle(QStringLiteral("Atentie!!!!"));
    auto* body = new QVBoxLayout(this);
    shAntet = new QFrame(this);
    shAntet->setObjectName(QStringLiteral("shAntet"));
    shAntet->setFrameShape(QFrame::Box);
    auto* frame = new QVBoxLayout(shAntet);
    pctAntet = new QFrame(shAntet);
    pctAntet->setObjectName(QStringLiteral("pctAntet"));
    auto* head = new QVBoxLayout(pctAntet);
    auto* first = new QHBoxLayout();
    lbAntet1 = new QLabel(QStringLiteral("Angajati cu diferente intre POntajul zilnic si cel cumulat"), pctAntet);
    lbAntet1->setObjectName(QStringLiteral("lbAntet1"));
    lb_LunAn = new QLabel(pctAntet);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    first->addWidget(lbAntet1, 1);
    first->addWidget(lb_LunAn);
    head->addLayout(first);
    Label1 = new QLabel(QStringLiteral("Recalculul nu se va efectua pana cand nu se rezova aceste inconsistente in date."),
                        pctAntet);
    Label1->setObjectName(QStringLiteral("Label1"));
    head->addWidget(Label1);
    Label2 = new QLabel(QStringLiteral("(Salvarea rezumatului in format xls se face cu combinatia de taste <<CTRL >>+ S)"),
                        pctAntet);
    Label2->setObjectName(QStringLiteral("Label2"));
    head->addWidget(Label2);
    frame->addWidget(pctAntet);
    body->addWidget(shAntet);
    xGrid = new TabulorGrid(this);
    xGrid->setObjectName(QStringLiteral("xGrid"));
    body->addWidget(xGrid, 1);
    txtEscapeSkinBug = new QLineEdit(this);
    txtEscapeSkinBug->setObjectName(QStringLiteral("txtEscapeSkinBug"));
    txtEscapeSkinBug->setFocusPolicy(Qt::NoFocus);
    // The box is in no layout, so it keeps the place it is given here, far outside the visible
    // area.
    txtEscapeSkinBug->move(-1000, -1000);
    resize(760, 480);
}

// Closes the connection only if QueryUnload has not already done so and reset it, as when Init
// fails later or the window is never closed. The error is swallowed because an exception leaving a
// destructor would end the program.
frmC_DiffPontaje::~frmC_DiffPontaje() {
    if (conn_) {
        try {
            conn_->CloseConnection();
        } catch (const corvalt::Error&) {
        }
    }
}

bool frmC_DiffPontaje::Init(int16_t aTip) {
    tip_ = aTip;
    // The call written out as text for the log entries. The routine itself is run by
    // differences(), which passes the unit as an argument.
    call_ = QStringLiteral(" ") + QLatin1String(corvalt::schema::kDifPontajZilnicCumulat) + QLatin1Char('(') +
            QString::number(CCod_Unit) + QLatin1Char(')');
    bool any = false;
    try {
        const auto rs = differences(DBConn);
        // Only the presence of a first row matters here; the rows themselves are read again in
        // FillGrid.
        any = rs && !rs->Eof();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmC_DiffPontaje::Init[") + call_ + QLatin1Char(']'), e.numberAndDescription());
        return false;
    }
    // No differences and a failed call both answer false, so the caller shows no window in either
    // case; only the failure leaves a log entry.
    if (!any) return false;
    FormLoad();
    return true;
}

void frmC_DiffPontaje::FormLoad() {
    xGrid->SetWorkSpace(nullptr);
    // A connection of the window's own, opened as the program's was; never logged.
    try {
        conn_ = stravon::DBConnection::create();
        conn_->OpenLike(*DBConn);
        xGrid->SetConnection(corvalt::print::gridSourceFor(conn_));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmC_DiffPontaje::Form_Load"), e.numberAndDescription());
        // A null conn_ tells FillGrid to leave out the routine, and the later closing steps to do
        // nothing. Loading goes on after the failure.
        conn_.reset();
    }
    FillGrid();
    Actions()->DisableEvents = true;
    Actions()->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    Actions()->DisableEvents = false;
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 255, 204));
    setPalette(p);
    setAutoFillBackground(true);
    Actions()->show();
    FinishLoad();
}

void frmC_DiffPontaje::FillGrid() {
    lb_LunAn->setText(modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")));
    xGrid->SetOption(17, 1, QString());
    xGrid->SetOption(19, 1, QString());
    xGrid->EnableCommand(corvalt::print::CommandTransfer, true);
    // The list is the function's rows, read again on the grid's own connection.
    if (conn_) {
        try {
            // The returned rows are dropped. The call is made for its effect, filling the
            // temporary table on this connection, and so must come before FillFromSql, which reads
            // that table by name.
            differences(conn_);
        } catch (const corvalt::Error& e) {
            Host().logError(QStringLiteral("frmC_DiffPontaje::FillGrid[") + call_ + QLatin1Char(']'),
                            e.numberAndDescription());
        }
    }
    xGrid->FillFromSql(kColumns, QLatin1String(corvalt::schema::kDifPontajTable) + QStringLiteral(" ORDER BY Marca"),
                       QString());
    // Fitted after the filling, since the row and column counts come from the filled grid.
    xGrid->AutoFitColumns(0, 1, xGrid->GetRowCount(), xGrid->GetColCount());
}

void frmC_DiffPontaje::OnAfterLoad() {
    corvalt::host::bxActivateWindow(this);
    TellHostActive();
    Actions()->show();
    xGrid->SetFocus();
}

void frmC_DiffPontaje::resizeEvent(QResizeEvent* event) {
    wfForm::resizeEvent(event);
    // Puts the box back outside the view after each change of size.
    txtEscapeSkinBug->move(-1000, -1000);
}

// The base class carries out the action. An error raised on the way is logged and stops here, so
// it does not reach the code that ran the action.
void frmC_DiffPontaje::Actions_OnExecute(wfAction* action) {
    try {
        wfForm::Actions_OnExecute(action);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmC_DiffPontaje::Actions_OnExecute::[") + action->Name() + QStringLiteral("]::") +
                        e.description());
    }
}

// Always lets the window close: a failure to close the connection is ignored, and the reset keeps
// the destructor from closing it a second time.
bool frmC_DiffPontaje::QueryUnload() {
    if (conn_) {
        try {
            conn_->CloseConnection();
        } catch (const corvalt::Error&) {
        }
        conn_.reset();
    }
    return true;
}

// The answer depends on the setting GCf_CuPontZi alone: true when it is 2, even if Init found
// nothing to show. The window has no parent, so the delete is what frees it, once ShowModal has
// returned.
bool CheckDiffPontaje(QWidget* owner) {
    if (GCf_CuPontZi != 2) return false;
    auto* w = new frmC_DiffPontaje();
    if (w->Init(0)) w->ShowModal(owner);
    delete w;
    return true;
}

}  // namespace corvalt::time::timedaily
