/*
 * Shows one timesheet list in a grid for a period the user picks, and prints it. Init stores a
 * statement template and builds the window, then PrepLista sets up the grid and FillLista draws
 * the first list. A date change runs SubstitutedStatement and FillLista again on the stored
 * template, so its date tokens must stay in it. Most lists are handed to the grid as a statement,
 * while the error list is read through the program's connection and written cell by cell. The list
 * type given to Init decides which of the two ways is taken.
 */
#include "time/edition252/frmListaPontaje.h"

#include <QApplication>
#include <QDateEdit>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/print/StravonSource.h"
#include "platform/host/HostUtilities.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/print/GridView.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "time/edition252/Edition252.h"

namespace corvalt::time {

using corvalt::print::TabulorGrid;

}  // namespace corvalt::time

namespace corvalt::time::time252 {

namespace {

// List types as Init receives them, compared exactly, including case. A type outside these three
// is still filled through the grid's own source, but with no column widths, hiding or captions set
// here.
const QString kErrorList = QStringLiteral("ListaERR");
const QString kMissing = QStringLiteral("ListaPontajeLipsa");
const QString kMonthly = QStringLiteral("ListaPontajLN");

// Holds the replacement clock in a function-local static, built at the first call and shared by
// the reader and the setter below. It starts empty, which means the system date applies.
std::function<QDate()>& clock() {
    static std::function<QDate()> c;
    return c;
}

QVariant call(TabulorGrid* grid, int member, QVariantList args = {}) {
    return grid->invoke(member, args);
}

// Finds a column by name without regard to case, by walking the fields of the current record. A
// name the recordset lacks gives an empty string, not an error.
QString field(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    for (const auto& f : *rs->Fields())
        if (f->Name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return f->Value().toText();
    return QString();
}

}  // namespace

QDate WorkstationToday() {
    return clock() ? clock()() : QDate::currentDate();
}

// An empty function brings the system date back.
void SetWorkstationClock(std::function<QDate()> c) {
    clock() = std::move(c);
}

frmListaPontaje::frmListaPontaje(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmListaPontaje"));
    // Closing the window leaves the object alive, so its grid and dates can still be read after
    // actCancel; deletion is up to the owner or the parent widget.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

frmListaPontaje::~frmListaPontaje() {
    Host().logDebug(QStringLiteral("frmListaPontaje::Terminate"));
}

// Call it once per object, since it builds the layout and controls each time. A failed connection
// or query does not change the result, which is true in every case.
bool frmListaPontaje::Init(const QString& aStrData, const QString& aTipLista) {
    Host().logDebug(QStringLiteral("frmListaPontaje::Init()"));
    tip_ = aTipLista;
    // Only the unit token is settled here, as it stays the same for the window's life. The date
    // tokens are replaced on a copy at each refill.
    template_ = QString(aStrData).replace(QStringLiteral("@CodNod"), QString::number(CCod_Unit));

    // The load.
    Host().logDebug(QStringLiteral("frmListaPontaje::Form_Load"));
    loading_ = true;
    setWindowTitle(QStringLiteral("::: ") + TitluListaPontaje);
    auto* body = new QVBoxLayout(this);
    lbHeader1 = new QLabel(QStringLiteral("Lista: ") + TitluListaPontaje, this);
    lbHeader1->setObjectName(QStringLiteral("lbHeader1"));
    body->addWidget(lbHeader1);
    auto* dates = new QHBoxLayout();
    lblDataSit = new QLabel(QStringLiteral("Perioada (de la ::: pana la) "), this);
    lblDataSit->setObjectName(QStringLiteral("lblDataSit"));
    dates->addWidget(lblDataSit);
    // Writes the new widgets into the member pointers through the reference parameters. Each date
    // edit gets a frame of its own, which can then be hidden with it.
    auto picker = [&](QFrame*& frame, QDateEdit*& edit, const char* frameName, const char* name) {
        frame = new QFrame(this);
        frame->setObjectName(QLatin1String(frameName));
        auto* l = new QHBoxLayout(frame);
        l->setContentsMargins(0, 0, 0, 0);
        edit = new QDateEdit(frame);
        edit->setObjectName(QLatin1String(name));
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
        l->addWidget(edit);
        dates->addWidget(frame);
    };
    picker(pctDtpStart, dtpDataStart, "pctDtpStart", "dtpDataStart");
    picker(pctDtpEnd, dtpDataEnd, "pctDtpEnd", "dtpDataEnd");
    dates->addStretch(1);
    body->addLayout(dates);
    xPrint = new TabulorGrid(this);
    xPrint->setObjectName(QStringLiteral("xPrint"));
    body->addWidget(xPrint, 1);

    // Both pickers start on the day before the workstation's date: on 1 March 2024 they show 29
    // February 2024. The dates are set before the signals are connected, so the first fill runs
    // once, from the explicit call below.
    const QDate yesterday = WorkstationToday().addDays(-1);
    dtpDataStart->setDate(yesterday);
    dtpDataEnd->setDate(yesterday);
    if (tip_ == kErrorList) {
        dtpDataEnd->setVisible(false);
        pctDtpEnd->setVisible(false);
    }
    PrepLista();
    FillLista(tip_, SubstitutedStatement());
    connect(dtpDataStart, &QDateEdit::dateChanged, this, [this] { dateChanged(); });
    connect(dtpDataEnd, &QDateEdit::dateChanged, this, [this] { dateChanged(); });
    connect(xPrint, &TabulorGrid::pagePrinting, this, [this] { pagePrinting(); });

    Actions()->DisableEvents = true;
    Actions()->Append(QStringLiteral("actSave"), 120, QStringLiteral("Tipareste"), false, true, true);
    Actions()->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Inchide"), false, true, true);
    Actions()->DisableEvents = false;
    loading_ = false;
    resize(900, 600);
    FinishLoad();
    return true;
}

void frmListaPontaje::PrepLista() {
    // The viewer's own connection, opened as the program's was; never logged.
    try {
        // On failure conn_ is emptied and the grid gets no source, yet the window still opens. The
        // error list does not depend on this connection, because fillErrorList reads through
        // DBConn.
        conn_ = stravon::DBConnection::create();
        conn_->OpenLike(*DBConn);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmListaPontaje::PrepLista"), e.numberAndDescription());
        conn_.reset();
    }
    call(xPrint, 130, {17, 1, QString()});
    call(xPrint, 130, {19, 1, QString()});
    call(xPrint, 83, {QVariant()});
    if (conn_) call(xPrint, 97, {QVariant::fromValue(corvalt::print::gridSourceFor(conn_))});
    call(xPrint, 116, {3, 1, 1, QFont(QStringLiteral("MS Sans Serif"), 9)});
    call(xPrint, 12, {3, 1, 1, 1});
    call(xPrint, 8, {0, 40});
    xPrint->EnableCommand(corvalt::print::CommandTransfer, true);
}

// For a start of 5 March 2024, "@DataStart" becomes '2024-03-05' with its quotes, so the template
// must not add quotes itself. "p@Ziua" becomes "p5": the day of the start date, without a leading
// zero. The end date has no part in that column name.
QString frmListaPontaje::SubstitutedStatement() const {
    const QDate start = dtpDataStart->date();
    QString sql = template_;
    sql.replace(QStringLiteral("@DataStart"), QLatin1Char('\'') + start.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\''));
    sql.replace(QStringLiteral("@DataEnd"),
                QLatin1Char('\'') + dtpDataEnd->date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\''));
    sql.replace(QStringLiteral("p@Ziua"), QStringLiteral("p") + QString::number(start.day()));
    return sql;
}

void frmListaPontaje::dateChanged() {
    // Keeps a date change from starting a fill while Init is still building the window.
    if (loading_) return;
    wfZorvexInterface::Wrk().ShowProgress(0, 0, 0, 100);
    FillLista(tip_, SubstitutedStatement());
    wfZorvexInterface::Wrk().HideProgress();
}

void frmListaPontaje::FillLista(const QString& aTipLista, const QString& aStrSql) {
    call(xPrint, 17, {3});
    if (aTipLista != kErrorList) {
        // The statement goes in as a bracketed subquery named t, so the template must be a query
        // that can stand in that position.
        call(xPrint, 98, {QStringLiteral("_NO_CUSTOM_HEADER_;*"), QStringLiteral(" (") + aStrSql + QStringLiteral(") t"),
                          QString()});
        auto width = [&](const char* f, int w) {
            // An index of 0 or less is skipped, so column 0 is never resized; the hide helper
            // below follows the same rule.
            const int c = xPrint->GetColIndex(QLatin1String(f));
            if (c > 0) xPrint->SetColWidth(c, w);
        };
        auto hide = [&](const char* f) {
            const int c = xPrint->GetColIndex(QLatin1String(f));
            if (c > 0) xPrint->HideCols(c, c, true);
        };
        if (aTipLista == kMissing) {
            hide("Cod_LocM");
            width("Marca", 60);
            width("CentruCost1", 60);
            width("Ziua", 60);
            width("Nume", 400);
            const int c = xPrint->GetColIndex(QStringLiteral("CentruCost1"));
            if (c > 0) xPrint->SetCellValue(0, c, QStringLiteral("Centru Cost"));
        } else if (aTipLista == kMonthly) {
            width("Marca", 35);
            width("Nume", 150);
            width("CentruCost", 35);
            // Sets Zi1 to Zi31. The temporary byte array behind constData() lives until the end of
            // the full expression, so the pointer holds for the whole call to width; storing it
            // for later use would leave it dangling.
            for (int d = 1; d <= 31; ++d) width(QStringLiteral("Zi%1").arg(d).toLatin1().constData(), 35);
            hide("Ord");
            hide("Cod_LocM");
        }
        return;
    }
    fillErrorList(aStrSql);
}

// Folds consecutive records with the same Marca into one grid row, so the query must return each
// person's records together. Records 17 (8:0, 16:0), 17 (17:0, 18:0) and 23 (0:0, 0:0) give two
// rows: 17 with "[8:0 - 16:0][17:0 - 18:0]" and 23 with an empty last cell.
void frmListaPontaje::fillErrorList(const QString& sql) {
    std::shared_ptr<stravon::DBRecordset> rs;
    try {
        rs = DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmListaPontaje::FillLista"), e.numberAndDescription());
        return;
    }
    // Like the failed query above, this exit comes before batch drawing is switched on, so it has
    // nothing to switch back.
    if (!rs || rs->Eof()) {
        Host().messageBox(QStringLiteral("Nu exista inregistrari!"), QStringLiteral("Corvalt"), 0);
        return;
    }
    xPrint->SetBatchDraw(true);
    xPrint->SetColCount(6);
    const char* headers[] = {"Marca", "Centru Cost", "Cod Cartela", "Nume", "Obs", "[Intare - Iesire]"};
    for (int c = 0; c < 6; ++c) xPrint->SetCellValue(0, c + 1, QLatin1String(headers[c]));
    int row = 0;
    QString marca;
    for (; !rs->Eof(); rs->MoveNext()) {
        const QString m = field(rs, "Marca");
        // The row == 0 test opens a row for the first record even when its Marca is empty and so
        // equals the initial value of marca.
        if (row == 0 || m != marca) {
            marca = m;
            ++row;
            xPrint->InsertRows(row, 1);
            int c = 1;
            for (const char* f : {"Marca", "CentruCost", "CodCartela", "Nume", "Obs"})
                xPrint->SetCellValue(row, c++, field(rs, f));
        }
        const QString in = field(rs, "Intrare"), out = field(rs, "Iesire");
        // Drops the interval only when both times are "0:0"; the person's row has already been
        // written. With a single time missing the pair is kept, as in "[8:0 - 0:0]".
        if (in == QLatin1String("0:0") && out == QLatin1String("0:0")) continue;
        xPrint->SetCellValue(row, 6,
                             xPrint->GetCellValue(row, 6) + QLatin1Char('[') + in + QStringLiteral(" - ") + out +
                                 QLatin1Char(']'));
    }
    const int widths[] = {50, 50, 50, 200, 100, 250};
    for (int c = 0; c < 6; ++c) xPrint->SetColWidth(c + 1, widths[c]);
    xPrint->SetRowHeight(0, 60);
    // After the loop row is the last person's row, so the borders run from the header row down to
    // it.
    xPrint->SetBordersWidth(0, 1, row, 6, 0, 1);
    xPrint->SetBatchDraw(false);
    xPrint->RecalcLayout();
}

void frmListaPontaje::SaveContextReport() {
    Host().logDebug(QStringLiteral("frmListaPontaje::SaveContextReport"));
    SubtitluListaPontaje.clear();
    try {
        modLsUtils::SetPageMargins(xPrint);
        xPrint->SetHeaderText(1, 2, QString(), 8, true);
        xPrint->SetHeaderText(5, 2, TitluListaPontaje, 8, true);
        xPrint->SetHeaderText(6, 2, SubtitluListaPontaje, 8, false);
        xPrint->SetHeaderText(1, 3, QStringLiteral("Intocmit la data:: ") +
                                        WorkstationToday().toString(QStringLiteral("dd.MM.yyyy")),
                              6, false);
        xPrint->SetHeaderText(2, 3, QStringLiteral("Utilizator:: ") + CurrentUser.FirstName + QLatin1Char(' ') +
                                        CurrentUser.LastName,
                              6, false);
        xPrint->SetHeaderText(1, 1, GCf_DenUnit.toText(), 6, false);
        xPrint->SetHeaderFooterLines(6, 1);
        xPrint->PrintPreview(1, TitluListaPontaje);
    } catch (const corvalt::Error&) {
        // The window stays open with what it could draw.
    }
}

void frmListaPontaje::pagePrinting() {
    // Lines 1 to 3 of the header and the footer: only what the printed report
    // set stays; the footer's first line carries the page number.
    const corvalt::print::PageSetup& s = xPrint->pageSetup();
    // Lines and sections count from 1 in the grid's calls but from 0 in the stored header array,
    // hence the subtractions. The page number is set after the loop, which would otherwise blank
    // it.
    for (int line = 1; line <= 3; ++line)
        for (int section = 1; section <= 3; ++section) {
            if (s.header[line - 1][section - 1].text.isEmpty()) call(xPrint, 49, {line, section, QString(), 0, 0});
            call(xPrint, 50, {line, section, QString(), 0, 0});
        }
    call(xPrint, 50, {1, 2, QStringLiteral("$P"), 8, 0});
}

void frmListaPontaje::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    Host().logDebug(QStringLiteral("frmListaPontaje::PrevActions_OnExecute(") + name + QLatin1Char(')'));
    TellHostActive();
    if (name == QLatin1String("actSave")) {
        SaveContextReport();
    } else if (name == QLatin1String("actCancel")) {
        Actions()->DisableEvents = true;
        close();
    }
}

void frmListaPontaje::OnAfterLoad() {
    TellHostActive();
    Actions()->show();
    xPrint->SetFocus();
}

void frmListaPontaje::keyPressEvent(QKeyEvent* event) {
    Host().logDebug(QStringLiteral("frmListaPontaje::Form_KeyDown"));
    // Hands Ctrl+S to the grid's view as a new key press and keeps it from wfForm. Further
    // modifiers such as Shift still match but are not passed on. sendEvent delivers before it
    // returns, so the event may live on the stack.
    if (event->key() == Qt::Key_S && (event->modifiers() & Qt::ControlModifier) && xPrint->view()) {
        QKeyEvent copy(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier);
        QApplication::sendEvent(xPrint->view(), &copy);
        return;
    }
    wfForm::keyPressEvent(event);
}

void frmListaPontaje::resizeEvent(QResizeEvent* event) {
    wfForm::resizeEvent(event);
}

bool frmListaPontaje::QueryUnload() {
    Host().logDebug(QStringLiteral("frmListaPontaje::Form_QueryUnload"));
    Host().logDebug(QStringLiteral("frmListaPontaje::Form_Unload"));
    return true;
}

}  // namespace corvalt::time::time252
