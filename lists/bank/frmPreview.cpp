/*
 * Shows the rows of a bank transfer statement in a modal window with one grid. ShowPreviewBanci
 * creates the window, Init takes over the record set and lets the grid run the same statement
 * again, and release closes the set when the window goes. The record set supplies only its SQL
 * text; the grid does not walk its rows.
 */
#include "lists/bank/frmPreview.h"

#include <QLabel>
#include <QVBoxLayout>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/print/StravonSource.h"
#include "lists/bank/modLsDive.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/wfActions.h"

namespace corvalt::lists {

frmPreview::frmPreview(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmPreview"));
    Host().logDebug(QStringLiteral("frmPreview::Form_Load"));
    setWindowTitle(QStringLiteral("::: Transfer in excel a sumelor de virat la banca"));
    auto* body = new QVBoxLayout(this);
    lbHeader = new QLabel(this);
    lbHeader->setObjectName(QStringLiteral("lbHeader"));
    body->addWidget(lbHeader);
    lbHeader1 = new QLabel(QStringLiteral("Lista in format excel a sumelor de virat la banca prin card"), this);
    lbHeader1->setObjectName(QStringLiteral("lbHeader1"));
    body->addWidget(lbHeader1);
    xPrint = new corvalt::print::TabulorGrid(this);
    xPrint->setObjectName(QStringLiteral("xPrint"));
    body->addWidget(xPrint, 1);
    resize(820, 520);
    // Month and year are padded with zeros to two and four digits: month 3 of 2024 gives
    // "[03.2024]" after the unit's name.
    lbHeader->setText(GCf_DenUnit.toText() + QStringLiteral(" :: [") +
                      QStringLiteral("%1.%2").arg(GCf_L_s, 2, 10, QLatin1Char('0')).arg(GCf_A_s, 4, 10, QLatin1Char('0')) +
                      QLatin1Char(']'));
    // Events are held back while the bar is assembled and allowed again once both actions are in
    // it.
    Actions()->DisableEvents = true;
    Actions()->Append(QStringLiteral("actSave"), 120, QStringLiteral("Tipareste"), false, true, true);
    Actions()->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Inchide"), false, true, true);
    Actions()->DisableEvents = false;
    FinishLoad();
}

frmPreview::~frmPreview() {
    release();
}

bool frmPreview::Init(std::shared_ptr<stravon::DBRecordset> rows) {
    Host().logDebug(QStringLiteral("frmPreview::Init()"));
    rows_ = std::move(rows);
    // The grid reads the rows of the statement itself, over a connection of its own;
    // a step that fails leaves its part empty and the window is still shown.
    try {
        // The new connection is opened with the settings of the shared one, so the grid's reading
        // does not occupy the connection the rest of the program uses.
        auto conn = stravon::DBConnection::create();
        conn->OpenLike(*DBConn);
        xPrint->SetWorkSpace(nullptr);
        xPrint->SetOption(19, 1, QString());
        xPrint->SetOption(17, 1, QString());
        xPrint->SetConnection(corvalt::print::gridSourceFor(conn));
        // The statement is wrapped as a derived table named aux, so the order can be added without
        // changing its text. It must therefore return columns named Banca and Nume_Pren. The
        // condition 0 = 0 is true for each row and filters nothing. Without a record set the grid
        // stays unfilled.
        if (rows_)
            xPrint->FillFromSql(QStringLiteral("_NO_CUSTOM_HEADER_;*"),
                                QStringLiteral("( ") + rows_->SQLStatement() + QStringLiteral(") aux "),
                                QStringLiteral(" 0 = 0 ORDER BY Banca, Nume_Pren"));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmPreview::Init"), e.numberAndDescription());
    }
    xPrint->SetLocked(3, 1, 1, true);
    const int widths[] = {70, 220, 100, 200, 80, 70};
    // Grid columns count from 1 and the array from 0: column 1 takes widths[0], 70, and column 6
    // takes widths[5], also 70.
    for (int c = 1; c <= 6; ++c) xPrint->SetColWidth(c, widths[c - 1]);
    return true;
}

void frmPreview::SaveContextReport() {
    Host().logDebug(QStringLiteral("frmPreview::SaveContextReport"));
}

void frmPreview::OnAction(wfAction* action) {
    Host().logDebug(QStringLiteral("frmPreview::PrevActions_OnExecute(") + action->Name() + QLatin1Char(')'));
    if (action->Name() == QLatin1String("actSave")) SaveContextReport();
}

void frmPreview::OnAfterLoad() {
    TellHostActive();
    Actions()->show();
    xPrint->SetFocus();
}

// Closes the record set as soon as the window is asked to close, and always allows it. The
// destructor's later call then finds nothing left to do.
bool frmPreview::QueryUnload() {
    Host().logDebug(QStringLiteral("frmPreview::Form_QueryUnload"));
    release();
    return true;
}

// Can be called repeatedly: the pointer is dropped even when closing fails, so the next call
// returns at once. The error is logged and not passed on, since this also runs from the
// destructor, which must not throw.
void frmPreview::release() {
    if (!rows_) return;
    try {
        rows_->CloseRecordset();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmPreview::Err.Description[") + e.description() + QLatin1Char(']'));
    }
    rows_.reset();
}

// The window lives on the stack, so ShowModal has to block until it is closed; on return the
// window is destroyed.
void ShowPreviewBanci(std::shared_ptr<stravon::DBRecordset> rows) {
    frmPreview w;
    if (w.Init(std::move(rows))) w.ShowModal(modLsDive::fLsDive);
}

}  // namespace corvalt::lists
