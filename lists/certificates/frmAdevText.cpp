/*
 * Shows the stored texts for one kind of certificate in a grid and hands the chosen one back
 * through mod_LsAdev::AdevServText. Init keeps the days, the period and the kind that the
 * statement and the placeholders are built from, so it has to run before ShowPicker. ShowPicker
 * opens a connection of its own, fills the grid and runs the window modally; Actions_OnExecute
 * sets selected_, which ShowPicker returns.
 */
#include "lists/certificates/frmAdevText.h"

#include <QVBoxLayout>

#include "data/DBConnection.h"
#include "data/print/StravonSource.h"
#include "lists/certificates/mod_LsAdev.h"
#include "platform/host/HostUtilities.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists {

frmAdevText::frmAdevText(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmAdevText"));
    setWindowTitle(QStringLiteral(" Texte adeverinte"));
    auto* body = new QVBoxLayout(this);
    xGrid = new corvalt::print::TabulorGrid(this);
    xGrid->setObjectName(QStringLiteral("xGrid"));
    xGrid->setMinimumSize(500, 240);
    body->addWidget(xGrid);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 255, 204));
    setPalette(p);
    setAutoFillBackground(true);
}

// connection_ is still null when ShowPicker was never called. An error on closing is swallowed,
// since an exception leaving a destructor would end the program.
frmAdevText::~frmAdevText() {
    if (connection_) {
        try {
            connection_->CloseConnection();
        } catch (const corvalt::Error&) {
        }
    }
    Host().logDebug(QStringLiteral("frmAdevText::Form_Terminate"), QString());
}

bool frmAdevText::Init(int32_t days, const QDate& periodStart, const QDate& periodEnd, const QString& kind) {
    days_ = days;
    start_ = periodStart;
    end_ = periodEnd;
    kind_ = kind;
    return true;
}

// COALESCE lets an empty kind also find the rows whose Tip is null, which a plain comparison would
// leave out.
QString frmAdevText::TextsSql() const {
    return QStringLiteral("SELECT Descriere FROM pSetAdeverinte WHERE COALESCE(Tip, '') = '") +
           DBUtils::QuoteSql(kind_) + QStringLiteral("'");
}

// With 12 days and March 2024, "@@perioada@@" becomes "01.03.2024 - 31.03.2024" and
// "@@aNrFoiBoala@@" becomes "12". A text without placeholders comes back unchanged.
QString frmAdevText::Filled(const QString& text) const {
    const QString period = start_.toString(QStringLiteral("dd.MM.yyyy")) + QStringLiteral(" - ") +
                           end_.toString(QStringLiteral("dd.MM.yyyy"));
    QString out = text;
    out.replace(QStringLiteral("@@perioada@@"), period);
    out.replace(QStringLiteral("@@aNrFoiBoala@@"), QString::number(days_));
    return out;
}

bool frmAdevText::ShowPicker(QWidget* owner) {
    wfActions* a = Actions();
    a->DisableEvents = true;
    a->Clear();
    a->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Renuntare"), false, true, true);
    a->Append(QStringLiteral("actSave"), 120, QStringLiteral("Select"), false, true, true);
    a->DisableEvents = false;
    try {
        connection_ = stravon::DBConnection::create();
        connection_->OpenLike(*DBConn);
        xGrid->SetWorkSpace(nullptr);
        xGrid->SetOption(17, 0, QString());
        xGrid->SetOption(19, 0, QString());
        xGrid->SetConnection(corvalt::print::gridSourceFor(connection_));
        FillGrid();
    } catch (const corvalt::Error& err) {
        // A failed connection or read is logged, and the window still opens, so the user can leave
        // it with Cancel.
        Host().logError(QStringLiteral("frmAdevText::InitGrid"),
                        QString::number(err.number()) + QStringLiteral(" - ") + err.description());
    }
    FinishLoad();
    ShowModal(owner);
    return selected_;
}

void frmAdevText::FillGrid() {
    wfZorvexInterface::Wrk().ShowProgress(0, 0, 0, 0);
    xGrid->SetRepaint(false);
    xGrid->FillFromSql(QStringLiteral("_NO_CUSTOM_HEADER_;*"), QStringLiteral(" (") + TextsSql() + QStringLiteral(") aux"),
                       QString());
    const int rows = xGrid->GetRowCount();
    // A column that is not found falls back to column 1 instead of giving an index below the first
    // data column.
    const int textCol = std::max(1, xGrid->GetColIndex(QStringLiteral("Descriere")));
    // The placeholders are filled here: the engines' case-blind text columns refuse a
    // replacement inside the statement on one of them.
    for (int r = 1; r <= rows; ++r) xGrid->SetCellValue(r, textCol, Filled(xGrid->GetCellValue(r, textCol)));
    xGrid->SetColWidth(textCol, 800);
    // Without rows the range 1 to 0 would be no range, and there would be no row 1 to make
    // current.
    if (rows > 0) {
        xGrid->SetWordWrap(1, textCol, rows, textCol, true);
        xGrid->AutoFitRows(1, textCol, rows, textCol);
        xGrid->SetCurrentCell(1, textCol);
    }
    xGrid->SetRepaint(true);
    wfZorvexInterface::Wrk().HideProgress();
}

void frmAdevText::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actSave")) {
        // Without a current row the first one is taken. In an empty grid row 1 lies beyond the row
        // count 0, so the window closes with selected_ still false.
        const int row = std::max(1, xGrid->GetCurrentRow());
        if (row <= xGrid->GetRowCount()) {
            // Written on Select alone: after Cancel the variable holds whatever it held before, so
            // a caller must look at ShowPicker's result first.
            mod_LsAdev::AdevServText = xGrid->xbGetCellValue(row, QStringLiteral("Descriere"));
            selected_ = true;
        }
        close();
    } else if (name == QLatin1String("actCancel")) {
        Actions()->DisableEvents = true;
        close();
    } else {
        corvalt::host::bxActivateWindow(this);
    }
}

void frmAdevText::OnAfterLoad() {
    TellHostActive();
    Actions()->show();
    xGrid->SetFocus();
}

bool frmAdevText::QueryUnload() {
    wfZorvexInterface::HideHotKeys();
    return true;
}

}  // namespace corvalt::lists
