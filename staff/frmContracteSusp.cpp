/*
 * Keeps the register of suspended contracts in a grid where one row at a time is opened for an add
 * or a change. Init finds out whether the table pCSTot exists, and unitWide_ then steers the
 * query, the visible columns, the row key and the statements. mode_ and editRow_ name the open
 * row: fill works in Browse alone, look unlocks cells of that row, and LoadSave checks them and
 * turns them into SQL. A change is stored as a delete of the old row and an insert of the new one
 * within one transaction.
 */
#include "staff/frmContracteSusp.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFont>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <optional>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/HostUtilities.h"
#include "platform/print/GridView.h"
#include "platform/print/SqlFill.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/SavedRows.h"
#include "shell/Session.h"
#include "shell/frmLookUp.h"
#include "shell/modApp.h"
#include "shell/wfActions.h"
#include "shell/wfMainForm.h"
#include "shell/wfZorvexInterface.h"
#include "staff/OpenWindow.h"
#include "staff/PersonValues.h"
#include "staff/SatelliteGrid.h"

namespace corvalt::staff {

using corvalt::print::TabulorGrid;
using namespace person;
using satellite::Rgb;

namespace {

// Used as the object name of the window and as the name handed to OpenOnce, so both places stay
// equal.
const QString kWindow = QStringLiteral("frmContracteSusp");

// Each entry is a code, a tab and the text shown, and entries are parted by line ends. The code is
// what the cell holds and what is stored in idTipSuspendare. LoadSave treats 6 and 8, the two
// secondments, in a branch of their own, so these numbers cannot be reassigned freely.
const char* const kTypes =
    "1\tCrestere copil 2/3 ani\r\n5\tConcediu pt. formare profesionala\r\n2\tConcediu fara salar\r\n"
    "6\tDetasat la alta firma\r\n7\tAlte suspendari\r\n8\tDetasat de la alta firma\r\n9\tSomaj tehnic\r\n"
    "10\tCarantina";
// Codes 1 and 2 concern a Romanian employer, 3 to 6 a secondment across the border. LoadSave tells
// the groups apart by asking whether the code is greater than 2, so a further code has to respect
// that division.
const char* const kSecondments =
    "0\t\r\n"
    "1\tSalariat detasat la / de la un alt angajator RO si este platit si declarat de catre angajatorul care l-a "
    "detasat\r\n"
    "2\tSalariat detasat la / de la un alt angajator din RO si este platit si declarat de catre angajatorul la care "
    "este detasat\r\n"
    "3\tSalariat detasat din RO in state din UE si din afara UE - cu A1\r\n"
    "4\tSalariat detasat din RO in state din UE si din afara UE - fara A1\r\n"
    "5\tSalariat detasat in RO din state din UE si din afara UE - cu A1\r\n"
    "6\tSalariat detasat in RO din state din UE si din afara UE - fara A1";
// Here and in the next list 0 says that the question does not apply. LoadSave takes that 0 as
// unanswered when the secondment kind is above 2.
const char* const kBifa = "0\tNu e cazul\r\n1\tstat UE, SEE, CE\r\n2\tAlte state";
const char* const kAcord = "0\tNu e cazul\r\n1\tDA\r\n2\tNU";

// The cells that exist in the unit-wide table alone. In the month layout the query supplies
// constants for them and layout hides them.
const char* const kSecondmentCells[] = {"detasat", "cif_detasat", "stat_detasat", "bifa_stat", "acord_stat",
                                        "plata_cas", "plata_cass", "plata_cam"};
// These are shown as tick boxes and hold numbers, with 0 for an empty box.
const char* const kPayments[] = {"plata_cas", "plata_cass", "plata_cam"};

// The columns each layout writes, in the table's order.
const char* const kUnitColumns[] = {"Cod_Unit", "Marca", "idTipSuspendare", "DataStart", "DataEnd", "DataRevenire",
                                    "NrCerere", "DataCerere", "DataNastereCopil", "Obs", "detasat", "cif_detasat",
                                    "stat_detasat", "bifa_stat", "acord_stat", "plata_cas", "plata_cass", "plata_cam"};
// The month layout adds the year and month to the row and leaves out the secondment cells. Each
// name here and in the list above also names a grid column, since LoadSave reads the cell by it.
const char* const kMonthColumns[] = {"Cod_Unit", "Anul", "Luna", "Marca", "idTipSuspendare", "DataStart", "DataEnd",
                                     "DataRevenire", "NrCerere", "DataCerere", "DataNastereCopil", "Obs"};

// Goes by the start of the name, which covers the five date columns. A column that is neither a
// date nor a text is written as a number, so a new text column has to be added to isText.
bool isDate(const QString& c) {
    return c.startsWith(QLatin1String("Data"));
}
bool isText(const QString& c) {
    return c == QLatin1String("NrCerere") || c == QLatin1String("Obs") || c == QLatin1String("stat_detasat");
}

// A date cell as "yyyy-MM-dd": empty stays empty; none when the text is no date.
std::optional<QString> isoDate(const QString& text) {
    // The formats are tried in turn, so "05.04.2024" is read day first and gives "2024-04-05".
    // Callers have two things to tell apart: no value at all means unreadable text, while an empty
    // string means that no date was typed. The fixed year, month, day form also lets LoadSave
    // compare two dates as plain text.
    const QString t = text.trimmed();
    if (t.isEmpty()) return QString();
    for (const char* f : {"dd.MM.yyyy", "yyyy-MM-dd", "dd/MM/yyyy", "d.M.yyyy", "yyyy/MM/dd"}) {
        const QDate d = QDate::fromString(t, QLatin1String(f));
        if (d.isValid()) return d.toString(QStringLiteral("yyyy-MM-dd"));
    }
    return std::nullopt;
}

// A number cell: empty as 0; none when the text is no number.
std::optional<QString> numberOf(const QString& text) {
    const QString t = text.trimmed();
    if (t.isEmpty()) return QStringLiteral("0");
    bool ok = false;
    // Whole numbers are tried first, then fractions with up to 15 significant digits. The answer
    // is rebuilt from the number and is not the typed text: "007" gives "7" and "2.50" gives
    // "2.5".
    const qlonglong n = t.toLongLong(&ok);
    if (ok) return QString::number(n);
    const double d = t.toDouble(&ok);
    if (ok) return QString::number(d, 'g', 15);
    return std::nullopt;
}

// The employees of the working month: name, work place and function.
QString employees() {
    // The work places and functions are kept per unit and month, so both joins need the year and
    // month; without them an employee would repeat for each month that holds his work place. arg
    // replaces every %1 with the alias. The outer joins keep an employee whose work place or
    // function is not found, and COALESCE keeps the name when Ind is null.
    const QString key = QStringLiteral(" ON %1.Cod_Unit = c.Cod_Unit AND %1.Anul = c.Anul AND %1.Luna = c.Luna AND ");
    return QStringLiteral("SELECT c.Marca, TRIM(c.Nume_Pren) || ' ' || COALESCE(c.Ind, '') AS Nume, l.Den_LocM AS "
                          "LocMunca, f.Den_Func AS Functia FROM pCorvalt c LEFT JOIN pLocMunca l") +
           key.arg(QStringLiteral("l")) + QStringLiteral("l.Cod_LocM = c.Cod_LocM LEFT JOIN pFunctii f") +
           key.arg(QStringLiteral("f")) + QStringLiteral("f.Cod_Func = c.Cod_Func WHERE c.Cod_Unit = ") +
           QString::number(CCod_Unit) + QStringLiteral(" AND c.Anul = ") + QString::number(GCf_A_s) +
           QStringLiteral(" AND c.Luna = ") + QString::number(GCf_L_s);
}

}  // namespace

// Builds the window and connects the grid. The filters are connected later, in Init, after the
// first fill. The grid's handlers test mode_, because the same signals can come while the list is
// merely being browsed or filled.
frmContracteSusp::frmContracteSusp(QWidget* parent) : wfForm(parent) {
    setObjectName(kWindow);
    setAttribute(Qt::WA_DeleteOnClose);
    auto* body = new QVBoxLayout(this);
    auto* head = new QLabel(QStringLiteral("Evidenta contractelor suspendate"), this);
    head->setObjectName(QStringLiteral("lbAntet1"));
    body->addWidget(head);
    lbAntet2 = new QLabel(this);
    lbAntet2->setObjectName(QStringLiteral("lbAntet2"));
    body->addWidget(lbAntet2);
    auto* filters = new QHBoxLayout;
    chkExpirate = new QCheckBox(QStringLiteral("Doar cele care expira pana la data:"), this);
    chkExpirate->setObjectName(QStringLiteral("chkExpirate"));
    filters->addWidget(chkExpirate);
    pctDtpData = new QWidget(this);
    pctDtpData->setObjectName(QStringLiteral("pctDtpData"));
    auto* picker = new QHBoxLayout(pctDtpData);
    picker->setContentsMargins(0, 0, 0, 0);
    dtpData = new QDateEdit(pctDtpData);
    dtpData->setObjectName(QStringLiteral("dtpData"));
    dtpData->setCalendarPopup(true);
    dtpData->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    picker->addWidget(dtpData);
    filters->addWidget(pctDtpData);
    chkSiDinArhiva = new QCheckBox(QStringLiteral("Si din arhiva"), this);
    chkSiDinArhiva->setObjectName(QStringLiteral("chkSiDinArhiva"));
    filters->addWidget(chkSiDinArhiva);
    filters->addStretch();
    body->addLayout(filters);
    xGrid = new TabulorGrid(this);
    xGrid->setObjectName(QStringLiteral("xGrid"));
    xGrid->setMinimumSize(900, 360);
    body->addWidget(xGrid, 1);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(255, 255, 204));
    setPalette(p);
    setAutoFillBackground(true);
    // While a row is open the grid's own commands are refused. editRow_ is a plain row number, and
    // a command that moved or removed rows would make it point at another contract.
    connect(xGrid, &TabulorGrid::beforeUserCommand, this, [this](int& allow, int) {
        if (mode_ != Browse) allow = 0;
    });
    connect(xGrid, &TabulorGrid::pickerButtonClicked, this, [this](int row, int col, const QString&) {
        if (mode_ != Browse && col == xGrid->GetColIndex(QStringLiteral("Nume"))) chooseEmployee(row, true);
    });
    // The choice runs after the cell's edit has ended, never inside it.
    connect(xGrid, &TabulorGrid::afterEdit, this, [this](int row, int col) {
        if (mode_ != Browse && col == xGrid->GetColIndex(QStringLiteral("Nume")))
            QTimer::singleShot(0, this, [this, row] {
                // Tested a second time because the queued call runs later, when the row may
                // already have been saved or cancelled. With this as the context object, Qt drops
                // the call if the window has gone.
                if (mode_ != Browse) chooseEmployee(row, false);
            });
    });
    // A new employee number in the open row brings his work place and function along, whichever
    // way the number got into the cell.
    connect(xGrid, &TabulorGrid::cellValueChanged, this, [this](int row, int, const QString& name, const QString&) {
        if (mode_ != Browse && name.compare(QLatin1String("Marca"), Qt::CaseInsensitive) == 0) employeeChosen(row);
    });
}

frmContracteSusp::~frmContracteSusp() {
    // An exception that leaves a destructor ends the program, so an error while closing is
    // swallowed. conn_ may be null when Init has not run.
    if (conn_) {
        try {
            conn_->CloseConnection();
        } catch (const corvalt::Error&) {
        }
    }
}

void frmContracteSusp::Open(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                            int32_t aDefaAccess) {
    satellite::OpenOnce<frmContracteSusp>(kWindow, aCod, aId, aPath, aTipAccess, aDefaAccess, false);
}

// The order carries meaning. The date is set before its signal is connected, so it starts no fill.
// unitWide_ is settled before the first fill, which builds its query from it, and the window's own
// connection is opened before PrepareGrid receives it.
bool frmContracteSusp::Init(bool jobList) {
    jobList_ = jobList;
    dtpData->setDate(QDate(GCf_A_s, GCf_L_s, 1));
    pctDtpData->setEnabled(false);
    mainActions();
    // The unit's name is the fallback title. When the configuration has a current row for the
    // unit, its fiscal code and name replace it, and a failed read is logged while the window
    // opens with the fallback.
    QString caption = trimmedText(GCf_DenUnit);
    try {
        auto rs = DBConn->Execute(QStringLiteral("SELECT CodFiscal, DenUnit FROM CFGCorvalt WHERE CodNod = ") +
                                  QString::number(CCod_Unit) + QStringLiteral(" AND Curent = 1"));
        if (rs && !rs->Eof())
            caption = trimmedText(rs->Fields()->Item(0)->Value()) + QStringLiteral(" - ") +
                      trimmedText(rs->Fields()->Item(1)->Value());
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmContracteSusp::Form_Load"), e.numberAndDescription());
    }
    setWindowTitle(caption + QStringLiteral(" [Contracte suspendate]"));
    int count = 0;
    // A test that fails counts as a missing table, so the window then works in the month layout.
    try {
        count = stravon::Dialect::ObjectExists(*DBConn, QStringLiteral("pCSTot")) ? 1 : 0;
    } catch (const corvalt::Error&) {
        count = 0;
    }
    modApp::WriteExecLog(QStringLiteral("nCount=") + QString::number(count));
    unitWide_ = count > 0;
    // With the unit-wide table the box no longer adds archive rows: ticked, it lifts the limit
    // that hides suspensions ended before the working month.
    if (unitWide_) chkSiDinArhiva->setText(QStringLiteral("Afiseaza toate suspendarile"));
    conn_ = satellite::OpenOwnConnection(QStringLiteral("frmContracteSusp::Form_Load"));
    lbAntet2->setText(trimmedText(GCf_DenUnit) + QStringLiteral(" [") +
                      QStringLiteral("%1").arg(GCf_L_s, 2, 10, QLatin1Char('0')) + QLatin1Char('.') +
                      QString::number(GCf_A_s) + QLatin1Char(']'));
    satellite::PrepareGrid(xGrid, conn_);
    fill();
    // Connected after the first fill, so from here on a change of a filter reads the list again.
    // The date can be changed just while its box is ticked.
    connect(chkExpirate, &QCheckBox::toggled, this, [this](bool on) {
        pctDtpData->setEnabled(on);
        fill();
    });
    connect(chkSiDinArhiva, &QCheckBox::toggled, this, [this] { fill(); });
    connect(dtpData, &QDateEdit::dateChanged, this, [this] { fill(); });
    FinishLoad();
    return true;
}

void frmContracteSusp::OnAfterLoad() {
    Actions()->show();
    xGrid->SetFocus();
}

// ---- actions ----

void frmContracteSusp::mainActions() {
    // The list for browsing. It is published again whenever a save or a cancel ends the edit,
    // since editActions has replaced it in the meantime.
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    acts->Append(QStringLiteral("actAdd"), 119, QStringLiteral("Adaugare"), false, true, true);
    acts->Append(QStringLiteral("actDel"), 116, QStringLiteral("Stergere"), false, true, true);
    acts->Append(QStringLiteral("actEdit"), 117, QStringLiteral("Modific"), false, true, true);
    acts->Append(QStringLiteral("actConfig"), 125, QStringLiteral("Configurare"), false, true, true);
    acts->Append(QStringLiteral("actPontaj"), 114, QStringLiteral("Pontaj"), false, true, true);
    acts->DisableEvents = false;
    acts->show();
}

void frmContracteSusp::editActions() {
    satellite::PublishEditActions(Actions());
}

void frmContracteSusp::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    try {
        if (name == QLatin1String("actCancel")) {
            // The same action has two meanings: with a row open it offers to give up the changes,
            // and in Browse it closes the window.
            if (mode_ != Browse) {
                LoadCancelSave();
            } else {
                Actions()->DisableEvents = true;
                // Events stay off once the window closes. If it declines to close, they are
                // switched on again, because the window goes on being used. The return skips the
                // activation at the end of the method.
                if (!close()) Actions()->DisableEvents = false;
                return;
            }
        } else if (name == QLatin1String("actSave")) {
            // Browse has to be set before fill, which does nothing in another mode. The row number
            // is copied first, since editRow_ is cleared for look and the position is still needed
            // after a refill.
            if (mode_ != Browse && LoadSave()) {
                mode_ = Browse;
                const int row = editRow_;
                editRow_ = -1;
                if (savedAnyway_) {
                    // The grid shown again from the stored rows.
                    fill();
                    // The list read again may be shorter than the one left, so the old row number
                    // is checked against it before the cursor goes there.
                    if (row >= 1 && row <= xGrid->GetRowCount()) current(row, "Nume");
                } else {
                    // The grid already shows the values that were written, so locking the row and
                    // taking its colour away is enough.
                    look();
                }
                mainActions();
            }
        } else if (name == QLatin1String("actAdd")) {
            if (mode_ == Browse) startAdd();
        } else if (name == QLatin1String("actEdit")) {
            if (mode_ == Browse) startEdit();
        } else if (name == QLatin1String("actDel")) {
            if (mode_ == Browse) LoadStergere();
        } else if (name == QLatin1String("actPontaj")) {
            if (mode_ == Browse) timesheet();
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmContracteSusp::Actions_OnExecute::[") + name + QStringLiteral("]::") +
                        e.description());
    }
    if (isVisible()) corvalt::host::bxActivateWindow(this);
}

bool frmContracteSusp::eventFilter(QObject* watched, QEvent* event) {
    // An empty answer means that GridEnter did not deal with the event, which then goes to the
    // base class.
    if (const auto handled = satellite::GridEnter(this, Actions(), watched, event)) return *handled;
    return wfForm::eventFilter(watched, event);
}

// ---- the list ----

QString frmContracteSusp::RegisterQuery() const {
    const QString unit = QString::number(CCod_Unit);
    // The day a suspension really ends: the return date when there is one, otherwise the planned
    // end. A row ending on day 30 with a return on day 20 counts as ended on day 20 in both
    // filters below.
    const QString until = QStringLiteral("COALESCE(s.DataRevenire, s.DataEnd)");
    QString where;
    // The condition speaks of the alias s, which both queries below give to the suspensions, so
    // one text serves either layout.
    if (chkExpirate->isChecked())
        where += QStringLiteral(" AND ") + until + QStringLiteral(" <= '") +
                 dtpData->date().toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'');
    const bool flag = chkSiDinArhiva->isChecked();
    QString sql;
    if (unitWide_) {
        // Without the flag, the suspensions that had not ended before the working month.
        if (!flag)
            where += QStringLiteral(" AND ") + until + QStringLiteral(" >= '") +
                     QDate(GCf_A_s, GCf_L_s, 1).toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('\'');
        sql = QStringLiteral("SELECT s.Cod_Unit, s.Marca, e.Nume, s.idTipSuspendare, s.DataStart, s.DataEnd, "
                             "s.DataRevenire, s.NrCerere, s.DataCerere, s.DataNastereCopil, s.Obs, s.detasat, "
                             "s.cif_detasat, s.stat_detasat, s.bifa_stat, s.acord_stat, s.plata_cas, s.plata_cass, "
                             "s.plata_cam, e.LocMunca, e.Functia FROM pCSTot s LEFT JOIN (") +
              employees() + QStringLiteral(") e ON e.Marca = s.Marca WHERE s.Cod_Unit = ") + unit + where;
    } else {
        // With the flag, the archive rows of all months of the unit join those of the working
        // month. UNION ALL over SELECT * pairs columns by position, so the two tables need the
        // same columns in the same order.
        const QString month = QStringLiteral("SELECT * FROM pContracteSuspendate WHERE Cod_Unit = ") + unit +
                              QStringLiteral(" AND Anul = ") + QString::number(GCf_A_s) + QStringLiteral(" AND Luna = ") +
                              QString::number(GCf_L_s);
        const QString rows =
            flag ? month + QStringLiteral(" UNION ALL SELECT * FROM pArhContracteSuspendate WHERE Cod_Unit = ") + unit
                 : month;
        // The constants give this query the same secondment fields as the unit-wide one, so
        // layout, cell and LoadSave can address them by name in either layout. The employee is
        // joined from the outer side: a suspension whose employee is absent from the working month
        // is still listed, without a name.
        sql = QStringLiteral("SELECT s.Cod_Unit, s.Anul, s.Luna, s.Marca, e.Nume, s.idTipSuspendare, s.DataStart, "
                             "s.DataEnd, s.DataRevenire, s.NrCerere, s.DataCerere, s.DataNastereCopil, s.Obs, 0 AS "
                             "detasat, 0 AS cif_detasat, '' AS stat_detasat, 0 AS bifa_stat, 0 AS acord_stat, 0 AS "
                             "plata_cas, 0 AS plata_cass, 0 AS plata_cam, e.LocMunca, e.Functia FROM (") +
              rows + QStringLiteral(") s LEFT JOIN (") + employees() + QStringLiteral(") e ON e.Marca = s.Marca WHERE 1 = 1") +
              where;
    }
    return sql;
}

void frmContracteSusp::fill() {
    // Refilling replaces the rows, so it would throw away what the clerk has typed in an open row.
    // Callers that end an edit therefore set mode_ to Browse before they call this.
    if (mode_ != Browse) return;
    const QString sql = RegisterQuery();
    modApp::WriteExecLog(sql);
    xGrid->SetRepaint(false);
    xGrid->Clear(3);
    // The whole query goes in as a derived table in the place of a table name, and the sort order
    // travels behind a condition that is true for every row. The name pContracteSuspendate is just
    // the alias here, also when the rows come from pCSTot.
    xGrid->FillFromSql(QStringLiteral("_NO_CUSTOM_HEADER_;*"),
                       QStringLiteral(" (") + sql + QStringLiteral(") pContracteSuspendate "),
                       QStringLiteral(" 1=1 order by marca, datastart"));
    // A failed fill is read from lastError and logged without a box; the layout and the locks are
    // applied all the same.
    if (!xGrid->lastError().isEmpty())
        Host().logError(QStringLiteral("frmContracteSusp::FillGrid"), xGrid->lastError());
    // Captions, widths and lists are found through column names, so they come after the fill that
    // brings the columns. look follows and locks what was just loaded.
    layout();
    look();
    xGrid->SetRepaint(true);
}

// Addresses columns by name and skips those whose index is not above 0, which lets one routine
// serve both layouts although the unit-wide query has no Anul and Luna.
void frmContracteSusp::layout() {
    xGrid->SetRowHeight(0, 40);
    xGrid->SetTextFont(3, 1, 1, QFont(QStringLiteral("MS Sans Serif"), 9));
    const auto col = [this](const char* n) { return xGrid->GetColIndex(QLatin1String(n)); };
    const auto hide = [&](const char* n) {
        if (const int c = col(n); c > 0) xGrid->HideCols(c, c, true);
    };
    hide("Cod_Unit");
    if (!unitWide_) {
        hide("Anul");
        hide("Luna");
        // The month layout keeps no secondment details.
        for (const char* n : kSecondmentCells) hide(n);
    }
    xGrid->SetColWidth(0, 20);
    const std::pair<const char*, int> widths[] = {
        {"Marca", 60},       {"Nume", 220},         {"DataStart", 80},   {"DataEnd", 80},      {"DataRevenire", 80},
        {"idTipSuspendare", 120}, {"detasat", 120}, {"cif_detasat", 80}, {"bifa_stat", 80},    {"stat_detasat", 80},
        {"acord_stat", 80},  {"plata_cas", 80},     {"plata_cass", 80},  {"plata_cam", 80},    {"LocMunca", 120},
        {"Functia", 120}};
    for (const auto& [n, w] : widths)
        if (const int c = col(n); c > 0) xGrid->SetColWidth(c, w);
    const std::pair<const char*, const char*> captions[] = {
        {"idTipSuspendare", "Tip Suspendare"},
        {"DataStart", "Data inceput"},
        {"DataEnd", "Data sfarsit"},
        {"DataRevenire", "Data revenire"},
        {"detasat", "Tip detasare"},
        {"cif_detasat", "CIF angajator roman"},
        {"bifa_stat", "Bifa stat UE, SEE, CE, alte state"},
        {"stat_detasat", "Stat in/din care s-a facut detasarea"},
        {"acord_stat", "Acord stat UE, SEE, CE, alte state"},
        {"plata_cas", "Plata CAS"},
        {"plata_cass", "Plata CASS"},
        {"plata_cam", "Plata CAM"}};
    for (const auto& [n, t] : captions)
        if (const int c = col(n); c > 0) xGrid->SetCellValue(0, c, QLatin1String(t));
    if (const int c = col("Nume"); c > 0) xGrid->SetCellKind(1, 1, c, corvalt::print::KindPicker);
    // The list starts with an entry whose code is a blank. cell trims it to empty text, so
    // choosing it equals choosing no state. If the states cannot be read, this entry is the whole
    // list and the error is logged.
    QString states = QStringLiteral(" \tNu e cazul\r\n");
    try {
        for (auto rs = DBConn->Execute(QStringLiteral("SELECT cod, denumire FROM pXD2011_NomState ORDER BY denumire"));
             rs && !rs->Eof(); rs->MoveNext())
            states += trimmedText(rs->Fields()->Item(0)->Value()) + QLatin1Char('\t') +
                      trimmedText(rs->Fields()->Item(1)->Value()) + QStringLiteral("\r\n");
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmContracteSusp::Layout"), e.numberAndDescription());
    }
    const std::pair<const char*, QString> lists[] = {{"idTipSuspendare", QLatin1String(kTypes)},
                                                     {"detasat", QLatin1String(kSecondments)},
                                                     {"bifa_stat", QLatin1String(kBifa)},
                                                     {"acord_stat", QLatin1String(kAcord)},
                                                     {"stat_detasat", states}};
    for (const auto& [n, items] : lists)
        if (const int c = col(n); c > 0) {
            xGrid->SetCellKind(1, 1, c, corvalt::print::KindList);
            xGrid->SetCellList(1, 1, c, items);
        }
    for (const char* n : kPayments)
        if (const int c = col(n); c > 0) xGrid->SetCellKind(1, 1, c, corvalt::print::KindTickBox);
    xGrid->SetColumnTypeByName(QStringLiteral("Marca"), corvalt::print::TypeInteger);
    for (const char* n : {"DataStart", "DataEnd", "DataRevenire", "DataCerere", "DataNastereCopil"})
        xGrid->SetColumnTypeByName(QLatin1String(n), corvalt::print::TypeDate);
}

// Makes the grid agree with mode_ and editRow_, so both have to be set before the call. It locks
// everything and resets the row colours first, which also clears the traces of the row that was
// open before, and then unlocks cells in the open row alone.
void frmContracteSusp::look() {
    const bool browse = mode_ == Browse;
    chkExpirate->setEnabled(browse);
    chkSiDinArhiva->setEnabled(browse);
    pctDtpData->setEnabled(browse && chkExpirate->isChecked());
    xGrid->SetLocked(3, 0, 0, true);
    for (int r = 1; r <= xGrid->GetRowCount(); ++r) xGrid->SetBackColor(2, r, 0, Rgb(255, 255, 204));
    if (browse || editRow_ < 1) return;
    const auto open = [this](const char* n) {
        if (const int c = xGrid->GetColIndex(QLatin1String(n)); c > 0) xGrid->SetLocked(2, editRow_, c, false);
    };
    for (const char* n : {"DataStart", "DataEnd", "DataRevenire", "NrCerere", "DataCerere", "DataNastereCopil", "Obs"})
        open(n);
    for (const char* n : kSecondmentCells) open(n);
    // The employee and the type can be chosen just for a new row. In a change they stay as stored,
    // while both dates, which are part of the key too, can be edited.
    if (mode_ == Add) {
        open("Nume");
        open("idTipSuspendare");
    }
    xGrid->SetBackColor(2, editRow_, 0, mode_ == Add ? Rgb(255, 245, 245) : Rgb(255, 220, 220));
}

// Trims, so a cell with nothing but blanks counts as empty in the checks.
QString frmContracteSusp::cell(int row, const char* column) const {
    return xGrid->xbGetCellValue(row, QLatin1String(column)).trimmed();
}

void frmContracteSusp::current(int row, const char* column) {
    const int c = xGrid->GetColIndex(QLatin1String(column));
    if (row >= 1 && c > 0) xGrid->SetCurrentCell(row, c);
}

// Tells the reason, puts the cursor in the cell concerned and answers false, so LoadSave can leave
// in one statement with the row still open. The box waits for the clerk, so an open transaction
// has to be rolled back before this is called.
bool frmContracteSusp::refuse(int row, const char* column, const QString& text, int flags) {
    Host().messageBox(text, kTitle, flags);
    current(row, column);
    return false;
}

// The row is put after the last one, so no other row changes its number. Until LoadSave has
// written it, it exists in the grid alone. The unit and month cells are filled here because the
// clerk cannot reach them and the insert reads them from the row.
void frmContracteSusp::startAdd() {
    const int row = xGrid->GetRowCount() + 1;
    xGrid->InsertRows(row, 1);
    xGrid->SetCellValueByName(row, QStringLiteral("Cod_Unit"), QString::number(CCod_Unit));
    if (!unitWide_) {
        xGrid->SetCellValueByName(row, QStringLiteral("Anul"), QString::number(GCf_A_s));
        xGrid->SetCellValueByName(row, QStringLiteral("Luna"), QString::number(GCf_L_s));
    } else {
        for (const char* n : kSecondmentCells)
            xGrid->SetCellValueByName(row, QLatin1String(n), QLatin1String(n) == QLatin1String("stat_detasat")
                                                                  ? QString()
                                                                  : QStringLiteral("0"));
    }
    // Set before look, which unlocks cells according to these two.
    mode_ = Add;
    editRow_ = row;
    current(row, "Nume");
    look();
    editActions();
}

// The type and the dates come from the caller because a row being changed has two keys. If its
// start moves from day 1 to day 5, the stored values find the row to delete and the new ones find
// the row just inserted. A number cell that cannot be converted is searched as 0, and the year and
// month belong to the key in the month layout alone.
QString frmContracteSusp::keyWhere(int row, const QString& type, const QString& start, const QString& end) const {
    QString where = QStringLiteral(" WHERE Cod_Unit = ") + numberOf(cell(row, "Cod_Unit")).value_or(QStringLiteral("0"));
    if (!unitWide_)
        where += QStringLiteral(" AND Anul = ") + numberOf(cell(row, "Anul")).value_or(QStringLiteral("0")) +
                 QStringLiteral(" AND Luna = ") + numberOf(cell(row, "Luna")).value_or(QStringLiteral("0"));
    return where + QStringLiteral(" AND Marca = ") + numberOf(cell(row, "Marca")).value_or(QStringLiteral("0")) +
           QStringLiteral(" AND idTipSuspendare = ") + type + QStringLiteral(" AND DataStart = '") + start +
           QStringLiteral("' AND DataEnd = '") + end + QLatin1Char('\'');
}

void frmContracteSusp::startEdit() {
    int row = xGrid->GetCurrentRow();
    if (row < 1 || row > xGrid->GetRowCount()) return;
    {
        // The grid shown again from the stored rows first: the clerk modifies the row as
        // it is stored now, not as the grid was filled (another program may have
        // changed it since). Gone meanwhile: the grid shows it gone, nothing to modify.
        const QString marca = cell(row, "Marca"), type = cell(row, "idTipSuspendare");
        // Dates are compared in their ISO form, so a cell that shows the same day in another
        // format after the refill still matches.
        const QString start = isoDate(cell(row, "DataStart")).value_or(QString());
        const QString end = isoDate(cell(row, "DataEnd")).value_or(QString());
        fill();
        row = -1;
        // The refill may have moved the contract to another row, so it is looked for by employee,
        // type and both dates, and the first match is taken.
        for (int r = 1; r <= xGrid->GetRowCount() && row < 0; ++r)
            if (cell(r, "Marca") == marca && cell(r, "idTipSuspendare") == type &&
                isoDate(cell(r, "DataStart")).value_or(QString()) == start &&
                isoDate(cell(r, "DataEnd")).value_or(QString()) == end)
                row = r;
        if (row < 0) return;
    }
    // The clerk may overwrite both dates, which are part of the key. These copies are what
    // LoadSave uses later to find the stored row.
    storedStart_ = isoDate(cell(row, "DataStart")).value_or(QString());
    storedEnd_ = isoDate(cell(row, "DataEnd")).value_or(QString());
    storedReturn_ = isoDate(cell(row, "DataRevenire")).value_or(QString());
    storedType_ = numberOf(cell(row, "idTipSuspendare")).value_or(QString());
    // The row as stored when the modify begins: a save that finds it changed since asks.
    shown_.clear();
    try {
        // With part of the key missing there is no row to ask for, and shown_ stays empty. A
        // failed read is logged and leaves it empty as well; the edit opens in both cases.
        if (!storedType_.isEmpty() && !storedStart_.isEmpty() && !storedEnd_.isEmpty())
            shown_ = shell::ReadRow(unitWide_ ? QStringLiteral("pCSTot") : QStringLiteral("pContracteSuspendate"),
                                    keyWhere(row, storedType_, storedStart_, storedEnd_));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmContracteSusp::startEdit"), e.numberAndDescription());
    }
    mode_ = Modify;
    editRow_ = row;
    current(row, "DataStart");
    look();
    editActions();
}

// ---- the employee of a new row ----

void frmContracteSusp::chooseEmployee(int row, bool lookup) {
    // Picks the employee for the open row. The picker button passes lookup as true and goes
    // straight to the list, and so does an empty name. A typed name is first tried as a whole: one
    // match is taken without a question, while none or several, such as two employees with the
    // same name, lead to the list.
    const QString typed = cell(row, "Nume");
    const QString nameExpr = QStringLiteral("TRIM(Nume_Pren) || ' ' || COALESCE(Ind, '')");
    const QString month = QStringLiteral(" WHERE Cod_Unit = ") + QString::number(CCod_Unit) +
                          QStringLiteral(" AND Anul = ") + QString::number(GCf_A_s) + QStringLiteral(" AND Luna = ") +
                          QString::number(GCf_L_s);
    try {
        if (!lookup && !typed.isEmpty()) {
            // A name that is exactly one employee's chooses him.
            auto rs = DBConn->Execute(QStringLiteral("SELECT Marca, ") + nameExpr + QStringLiteral(" AS Nume FROM pCorvalt") +
                                      month + QStringLiteral(" AND ") +
                                      DBUtils::SearchCondition(*DBConn, QStringLiteral("TRIM(Nume_Pren)"), typed,
                                                               DBUtils::SearchAt::Whole));
            QStringList found;
            QString name;
            // name holds the last row read, so it belongs to the number in found just when there
            // is a single match, which is the one case where it is used.
            for (; rs && !rs->Eof(); rs->MoveNext()) {
                found << rs->Fields()->Item(0)->Value().toText();
                name = trimmedText(rs->Fields()->Item(1)->Value());
            }
            if (found.size() == 1) {
                xGrid->SetCellValueByName(row, QStringLiteral("Nume"), name);
                xGrid->SetCellValueByName(row, QStringLiteral("Marca"), found.first());
                employeeChosen(row);
                current(row, "idTipSuspendare");
                return;
            }
        }
        // The list searches anywhere in the name joined with Ind, a wider test than the whole-name
        // one above, so part of a name is enough to narrow it.
        const QString sql = QStringLiteral("SELECT ") + nameExpr + QStringLiteral(" AS Nume, Marca FROM pCorvalt") + month +
                            QStringLiteral(" AND ") +
                            DBUtils::SearchCondition(*DBConn, nameExpr, typed, DBUtils::SearchAt::Anywhere) +
                            QStringLiteral(" ORDER BY Nume");
        // The statement sits in a CDATA section, so characters such as < or & in it need no
        // escaping for the XML.
        const QString definition =
            QStringLiteral("<DBRecordset>\r\n<SQLStatement><![CDATA[") + sql +
            QStringLiteral("]]></SQLStatement>\r\n<Fields>\r\n"
                           "\t<Field Name='Marca'>\r\n\t\t<DataType>3</DataType>\r\n\t\t<Size>10</Size>\r\n"
                           "\t\t<Precision>255</Precision>\r\n\t\t<AllowNull>False</AllowNull>\r\n"
                           "\t\t<MapTo>1</MapTo>\r\n\t</Field>\r\n"
                           "\t<Field Name='Nume'>\r\n\t\t<DataType>200</DataType>\r\n\t\t<Size>33</Size>\r\n"
                           "\t\t<Precision>255</Precision>\r\n\t\t<AllowNull>False</AllowNull>\r\n"
                           "\t\t<MapTo>2</MapTo>\r\n\t</Field>\r\n</Fields>\r\n</DBRecordset>");
        // A global that outlives each look-up. Cleared first, since otherwise a list closed
        // without a choice would appear to repeat the selection made the last time.
        LookUpSelected = false;
        auto* look = new frmLookUp();
        if (look->Init(definition, QString(), QStringLiteral("Selectati persoana:"))) look->ShowModal(this);
        delete look;
        corvalt::host::bxActivateWindow(this);
        if (LookUpSelected) {
            xGrid->SetCellValueByName(row, QStringLiteral("Nume"), trimmedText(LookUpValue));
            xGrid->SetCellValueByName(row, QStringLiteral("Marca"), LookUpID.toText().trimmed());
            employeeChosen(row);
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmContracteSusp::SelectPersoana"), e.numberAndDescription());
    }
    // Reached after the list, whether or not somebody was chosen and also after an error; the
    // clerk continues with the type.
    current(row, "idTipSuspendare");
}

void frmContracteSusp::employeeChosen(int row) {
    const QString marca = cell(row, "Marca");
    bool ok = false;
    const qlonglong number = marca.toLongLong(&ok);
    // An empty or non-numeric employee number leaves the work place and function as they are.
    if (!ok) return;
    try {
        // The search covers the working month's employees. The two cells filled from it are for
        // display: neither is among the columns that LoadSave writes.
        auto rs = DBConn->Execute(QStringLiteral("SELECT LocMunca, Functia FROM (") + employees() +
                                  QStringLiteral(") e WHERE e.Marca = ") + QString::number(number));
        if (rs && !rs->Eof()) {
            xGrid->SetCellValueByName(row, QStringLiteral("LocMunca"), trimmedText(rs->Fields()->Item(0)->Value()));
            xGrid->SetCellValueByName(row, QStringLiteral("Functia"), trimmedText(rs->Fields()->Item(1)->Value()));
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmContracteSusp::Persoana"), e.numberAndDescription());
    }
}

// ---- save, cancel, delete ----

bool frmContracteSusp::LoadSave() {
    // Text still in the cell editor has to reach the grid first, because all that follows reads
    // the cells. After that the method converts the key cells, tests an add against stored rows,
    // checks the dates and the secondment, builds the values and writes them. True is returned
    // after the commit alone; each refusal leaves the row open.
    if (xGrid->view() && xGrid->view()->editing()) xGrid->view()->commitEdit();
    const int row = editRow_;
    if (row < 1 || row > xGrid->GetRowCount()) return false;
    const QString name = cell(row, "Nume");
    const QString typed = cell(row, "Marca");
    if (typed.isEmpty())
        return refuse(row, "Nume", QStringLiteral("Contractul nu se poate salva, deoarece nu exista persoana selectata."),
                      64);
    const QString failed = QStringLiteral("Eroare la salvarea inregistrarii.");
    // Every cell is converted to its column's kind before it enters a statement.
    const auto marcaNumber = numberOf(typed);
    if (!marcaNumber) return refuse(row, "Marca", failed, 48);
    QString start, end, back;
    {
        // Only unreadable text is refused at this point. An empty date passes, and the check for a
        // missing start or end comes later with its own message.
        const auto s = isoDate(cell(row, "DataStart"));
        if (!s) return refuse(row, "DataStart", failed, 48);
        const auto e = isoDate(cell(row, "DataEnd"));
        if (!e) return refuse(row, "DataEnd", failed, 48);
        const auto r = isoDate(cell(row, "DataRevenire"));
        if (!r) return refuse(row, "DataRevenire", failed, 48);
        start = *s;
        end = *e;
        back = *r;
    }
    const QString typeText = cell(row, "idTipSuspendare");
    // An empty type converts to 0 and gets through here, which is why typeText itself is tested
    // further down.
    const auto type = numberOf(typeText);
    if (!type) return refuse(row, "idTipSuspendare", failed, 48);
    const QString unit = QString::number(CCod_Unit);
    const QString table = unitWide_ ? QStringLiteral("pCSTot") : QStringLiteral("pContracteSuspendate");
    bool inTransaction = false;
    // Can be called on each way out: without an open transaction it does nothing, and the flag is
    // cleared first so that it acts once. An error of the rollback itself is dropped, leaving the
    // original reason as the one the clerk is told.
    const auto rollback = [&inTransaction] {
        if (!inTransaction) return;
        inTransaction = false;
        try {
            DBConn->RollbackTrans();
        } catch (const corvalt::Error&) {
        }
    };
    QString sql;
    // Stays AsRead throughout an add, so savedAnyway_ comes out false there and KeepOthers is not
    // reached.
    shell::SaveStart began = shell::SaveStart::AsRead;
    savedAnyway_ = false;
    try {
        if (mode_ == Add) {
            // The tests of an add and its insert stand together.
            DBConn->BeginTrans();
            inTransaction = true;
            // An empty date enters the tests as 1900-01-01 to keep the statements valid; the
            // missing date itself is refused after the tests.
            const QString s = start.isEmpty() ? QStringLiteral("1900-01-01") : start;
            const QString e = end.isEmpty() ? QStringLiteral("1900-01-01") : end;
            const QString base = QStringLiteral("SELECT count(*) AS NrDupl FROM ") + table +
                                 QStringLiteral(" WHERE Cod_Unit = ") + unit + QStringLiteral(" and Marca = ") +
                                 *marcaNumber;
            const auto counted = [](const QString& q) {
                Host().logDebug(QStringLiteral("sqlCmd::[") + q + QLatin1Char(']'));
                auto rs = DBConn->Execute(q);
                return rs && !rs->Eof() ? asInt(rs->Fields()->Item(0)->Value()) : 0;
            };
            // In the unit-wide table a second row of the employee with the same start counts as a
            // duplicate, whatever its type. In the month layout it is a row of the same type that
            // ends on or after the new start: for a start on day 10, a stored end on day 12 blocks
            // the add and one on day 9 does not.
            const QString dupl = unitWide_ ? base + QStringLiteral(" and DataStart = '") + s + QLatin1Char('\'')
                                           : base + QStringLiteral(" and idTipSuspendare = ") + *type +
                                                 QStringLiteral(" and DataEnd >= '") + s + QLatin1Char('\'');
            if (counted(dupl) >= 1) {
                // Rolled back before the box, so the transaction does not stay open while the
                // clerk reads it.
                rollback();
                return refuse(row, "Nume", QStringLiteral("Exista un contract deja inregistrat pt. ") + name + QLatin1Char('.'),
                              64);
            }
            if (unitWide_) {
                const QString until = QStringLiteral("coalesce(DataRevenire, DataEnd)");
                // Three questions cover the ways two periods can meet: the new start falls in a
                // stored period, the new end does, or a stored period lies inside the new one. For
                // a new period from day 10 to day 20, a stored one from day 12 to day 15 escapes
                // the first two and is caught by the third. Days that merely touch count as
                // overlapping.
                const QString overlaps[] = {
                    QStringLiteral(" and DataStart <= '%1' and %2 >= '%1'").arg(s, until),
                    QStringLiteral(" and DataStart <= '%1' and %2 >= '%1'").arg(e, until),
                    QStringLiteral(" and DataStart >= '%1' and %3 <= '%2'").arg(s, e, until)};
                for (const QString& o : overlaps)
                    if (counted(base + o) >= 1) {
                        rollback();
                        return refuse(row, "Nume",
                                      QStringLiteral("Se suprapun perioadele de suspendare contract pt. ") + name +
                                          QLatin1Char('.'),
                                      64);
                    }
            }
        }
        if (typeText.isEmpty()) {
            rollback();
            return refuse(row, "idTipSuspendare", QStringLiteral("Selectati tipul suspendarii."), 0);
        }
        if (start.isEmpty() || end.isEmpty()) {
            rollback();
            return refuse(row, "DataStart", QStringLiteral("Data de inceput/sfarsit a suspendarii nu poate fi nula."), 0);
        }
        // Both are in the year, month, day form with fixed widths, so comparing the texts compares
        // the dates. The same day for start and end is accepted.
        if (start > end) {
            rollback();
            return refuse(row, "DataStart",
                          QStringLiteral("Verificati ca data de inceput a suspendarii sa nu fie mai mare decat cea de "
                                         "sfarsit."),
                          0);
        }
        // Puts corrected values back into the grid cells. The columns are built from the cells
        // further down, so these corrections have to come before that step to be stored.
        const auto write = [this, row](const char* c, const QString& v) {
            xGrid->SetCellValueByName(row, QLatin1String(c), v);
        };
        // The two secondment types need further details, and which ones depends on the kind of
        // secondment. For type 6 with kind 4 the state and the five fields after it have to be
        // filled; with kind 1 the employer's CIF is required instead.
        if (*type == QLatin1String("6") || *type == QLatin1String("8")) {
            const QString kind = cell(row, "detasat");
            if (kind.isEmpty()) {
                rollback();
                return refuse(row, "detasat", QStringLiteral("Selectati tipul detasarii."), 0);
            }
            const auto kindNumber = numberOf(kind);
            if (!kindNumber) {
                rollback();
                return refuse(row, "detasat", failed, 48);
            }
            if (kindNumber->toInt() > 2) {
                if (cell(row, "cif_detasat").isEmpty()) write("cif_detasat", QStringLiteral("0"));
                if (cell(row, "stat_detasat").isEmpty()) {
                    rollback();
                    return refuse(row, "stat_detasat", QStringLiteral("Completati stat detasare"), 0);
                }
                const std::pair<const char*, const char*> needed[] = {{"bifa_stat", "Completati campul BIFA STAT"},
                                                                      {"acord_stat", "Completati campul ACORD STAT"},
                                                                      {"plata_cas", "Completati campul PLATA CAS"},
                                                                      {"plata_cass", "Completati campul PLATA CASS"},
                                                                      {"plata_cam", "Completati campul PLATA CAM"}};
                for (const auto& [c, box] : needed) {
                    const QString v = cell(row, c);
                    // A 0 counts as unanswered, be it the entry "Nu e cazul" or a box that is not
                    // ticked, so all five cells need another value.
                    if (v.isEmpty() || v == QLatin1String("0")) {
                        rollback();
                        return refuse(row, c, QLatin1String(box), 0);
                    }
                }
                // A secondment across the border has no Romanian employer to name, so whatever the
                // cell held is replaced by 0.
                write("cif_detasat", QStringLiteral("0"));
            } else {
                if (cell(row, "cif_detasat").isEmpty()) {
                    rollback();
                    return refuse(row, "cif_detasat", QStringLiteral("Completati CIF angajator roman"), 0);
                }
                // With a Romanian employer the fields about the foreign state are cleared, so that
                // answers left from an earlier choice of kind are not stored.
                write("stat_detasat", QString());
                for (const char* c : {"bifa_stat", "acord_stat", "plata_cas", "plata_cass", "plata_cam"})
                    write(c, QStringLiteral("0"));
            }
        } else {
            // For the other types the secondment cells are emptied, which also removes what was
            // filled in before the clerk changed the type of a new row.
            write("detasat", QStringLiteral("0"));
            write("cif_detasat", QStringLiteral("0"));
            write("stat_detasat", QString());
            for (const char* c : {"bifa_stat", "acord_stat", "plata_cas", "plata_cass", "plata_cam"})
                write(c, QStringLiteral("0"));
        }
        // The values, each in its column's kind.
        QStringList columns, values;
        // Turns one cell into an SQL value of its column's kind and answers false when the text
        // does not convert. The name and the value are added together at the end, so the two lists
        // keep the same length and order for the insert.
        const auto addColumn = [&](const char* c) -> bool {
            const QString name = QLatin1String(c);
            const QString text = cell(row, c);
            QString value;
            if (name == QLatin1String("stat_detasat")) {
                // An empty state is stored as an empty text, unlike the other text columns, where
                // an empty cell becomes NULL.
                value = QLatin1Char('\'') + DBUtils::QuoteSql(text, name) + QLatin1Char('\'');
            } else if (isText(name)) {
                value = text.isEmpty() ? QStringLiteral("NULL")
                                       : QLatin1Char('\'') + DBUtils::QuoteSql(text, name) + QLatin1Char('\'');
            } else if (isDate(name)) {
                const auto d = isoDate(text);
                if (!d) return false;
                value = d->isEmpty() ? QStringLiteral("NULL") : QLatin1Char('\'') + *d + QLatin1Char('\'');
            } else {
                // An empty number cell is stored as 0, through numberOf.
                const auto n = numberOf(text);
                if (!n) return false;
                value = *n;
            }
            columns << name;
            values << value;
            return true;
        };
        if (unitWide_) {
            for (const char* c : kUnitColumns)
                if (!addColumn(c)) {
                    rollback();
                    return refuse(row, c, failed, 48);
                }
        } else {
            for (const char* c : kMonthColumns)
                if (!addColumn(c)) {
                    rollback();
                    return refuse(row, c, failed, 48);
                }
        }
        // Declared outside the branch because KeepOthers needs it after the insert. It has an
        // element in a change alone.
        std::vector<shell::WatchedRow> watched;
        if (mode_ == Modify) {
            // The stored row, found by the type and dates it had when the modify started;
            // changed by another program since: the question first, no lock held.
            watched.resize(1);
            watched[0].table = table;
            watched[0].where = keyWhere(row, storedType_, storedStart_, storedEnd_);
            watched[0].read = shown_;
            const QString what = QStringLiteral("Datele contractului suspendat al marcii %1 din %2")
                                     .arg(*marcaNumber, storedStart_);
            began = shell::BeginWatchedSave(watched, [&what] {
                return Host().messageBox(shell::ChangedSinceShown(what), kTitle, shell::kSaveAnywayButtons) ==
                       corvalt::host::IDYES;
            });
            // The clerk chose not to write over the other program's change. Nothing has been
            // deleted, and the row stays open with what was typed.
            if (began == shell::SaveStart::Declined) return false;
            // BeginTrans is not called here for a change: the transaction comes from
            // BeginWatchedSave, and from this point the flag lets rollback and the catch end it.
            inTransaction = true;
            // The row is deleted and inserted again, since the edit may have changed its key. Both
            // happen in one transaction, so an insert that fails brings the old row back.
            sql = QStringLiteral("DELETE FROM ") + table + watched[0].where;
            int32_t affected = 0;
            DBConn->Execute(sql, affected, 1);
            // Deleted by another program since it was shown: the insert would make it again.
            shell::ExpectWritten(
                affected,
                QStringLiteral("Contractul suspendat al marcii %1 din %2").arg(*marcaNumber, storedStart_),
                table);
        }
        sql = QStringLiteral("INSERT INTO ") + table + QLatin1Char('(') + columns.join(QStringLiteral(", ")) +
              QStringLiteral(") VALUES (") + values.join(QStringLiteral(", ")) + QLatin1Char(')');
        DBConn->Execute(sql);
        // Saved anyway: what the clerk left as shown stays as the other program stored
        // it, in the row at its new key.
        savedAnyway_ = began == shell::SaveStart::Changed;
        // Runs before the commit, so the merged row and the insert become visible together or not
        // at all. It looks under the new key, since the stored row now carries the type and dates
        // of this save. watched has its element here because began turns to Changed in a change
        // alone.
        if (savedAnyway_)
            shell::KeepOthers(table, keyWhere(row, *type, start, end), watched[0].read, watched[0].before, {});
        // The flag is cleared after the commit has returned, so a commit that throws is still
        // rolled back in the catch.
        DBConn->CommitTrans();
        inTransaction = false;
    } catch (const corvalt::Error& e) {
        // Comes before the boxes, so that no transaction waits for the clerk. A refusal by the
        // month's door has been told already and ends here. Of the other errors, kNothingSaved
        // brings its own text and the rest get the general one.
        rollback();
        if (shell::TellIfDoorRefused(e, kTitle)) return false;
        Host().logError(QStringLiteral("frmContracteSusp::LoadSave::sqlCmd[") + sql + QLatin1Char(']'));
        Host().logError(QStringLiteral("frmContracteSusp::LoadSave::[") + e.description() + QLatin1Char(']'));
        Host().messageBox(e.number() == shell::kNothingSaved ? e.description() : failed, kTitle, 48);
        return false;
    }
    return true;
}

void frmContracteSusp::LoadCancelSave() {
    if (Host().messageBox(QStringLiteral("Renuntati la modificarile facute?"), kTitle, 260) != corvalt::host::IDYES)
        return;
    Host().logDebug(QStringLiteral("frmContracteSuspendate::LoadCancelSave"));
    // The row and the mode are copied before they are reset, since what has to be undone depends
    // on them. mode_ has to be Browse before fill is called.
    const int row = editRow_;
    const Mode was = mode_;
    mode_ = Browse;
    editRow_ = -1;
    // A new row was never stored, so taking it out of the grid undoes it without reading the list.
    // A changed row is brought back by reading the stored rows again.
    if (was == Add) {
        xGrid->DeleteRow(row);
        look();
    } else {
        fill();
        current(row, "Nume");
    }
    mainActions();
}

// Deletes the current row by the values shown in its cells, with the year and month as further
// parts of the key in the month layout.
void frmContracteSusp::LoadStergere() {
    const int row = xGrid->GetCurrentRow();
    if (row < 1 || row > xGrid->GetRowCount()) return;
    if (Host().messageBox(QStringLiteral("Confirmati stergerea inregistrarii? "), kTitle, 292) != corvalt::host::IDYES)
        return;
    QString sql;
    try {
        // Both converters throw when a cell does not fit its kind. The catch below then tells the
        // clerk, and since the statement is still being put together, none has been sent.
        const auto number = [this, row](const char* c) {
            const auto n = numberOf(cell(row, c));
            if (!n) throw corvalt::Error(13, QStringLiteral("frmContracteSusp"), QStringLiteral("Valoare nenumerica"));
            return *n;
        };
        const auto date = [this, row](const char* c) {
            const auto d = isoDate(cell(row, c));
            // An empty date is refused as well, because the statement finds the row by comparing
            // both dates.
            if (!d || d->isEmpty()) throw corvalt::Error(13, QStringLiteral("frmContracteSusp"), QStringLiteral("Data invalida"));
            return *d;
        };
        sql = QStringLiteral("DELETE FROM ") + (unitWide_ ? QStringLiteral("pCSTot") : QStringLiteral("pContracteSuspendate")) +
              QStringLiteral(" WHERE Cod_Unit = ") + number("Cod_Unit");
        if (!unitWide_)
            sql += QStringLiteral(" and Anul = ") + number("Anul") + QStringLiteral(" and Luna = ") + number("Luna");
        // The type names the row too: the same employee may have two of the same dates.
        sql += QStringLiteral(" and Marca = ") + number("Marca") + QStringLiteral(" and idTipSuspendare = ") +
               number("idTipSuspendare") + QStringLiteral(" and DataStart = '") + date("DataStart") +
               QStringLiteral("' and DataEnd = '") + date("DataEnd") + QLatin1Char('\'');
        DBConn->Execute(sql);
        // Comes after the statement, so a row whose deletion threw stays visible.
        xGrid->DeleteRow(row);
    } catch (const corvalt::Error& e) {
        if (shell::TellIfDoorRefused(e, kTitle)) return;
        Host().logError(QStringLiteral("frmContracteSuspendate::LoadStergere::sqlCmd[") + sql + QLatin1Char(']'));
        Host().logError(QStringLiteral("frmContracteSuspendate::LoadStergere::[") + e.description() + QLatin1Char(']'));
        Host().messageBox(QStringLiteral("Eroare la stergerea inregistrarii."), kTitle, 48);
    }
}

// Opens the timesheet for the employee of the current row. GCf_CuPontZi equal to 2 chooses the
// detailed daily one, which gets the year and month; the other gets the employee's number
// directly.
void frmContracteSusp::timesheet() {
    if (xGrid->GetCurrentRow() < 1) {
        Host().messageBox(QStringLiteral("Trebuie selectata o persoana pt. a accesa pontajul."), kTitle, 48);
        return;
    }
    if (GCf_CuPontZi == 2) {
        // The external daily timesheet reads the employee of the grid's current row.
        wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se incarca pontajul detaliat"));
        OpenOnOpener(this, "frmC_PonDetX", GCf_A_s, GCf_L_s);
    } else {
        wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se incarca pontajul"));
        // toLong gives 0 for a cell that is empty or holds no number, and that 0 is then passed on
        // as the employee.
        const int32_t marca = int32_t(xGrid->xbGetCellValue(xGrid->GetCurrentRow(), QStringLiteral("Marca")).trimmed().toLong());
        OpenOnEmployee(this, "frmC_Pontaj", "InitPontaj", false, marca);
        xGrid->SetFocus();
        corvalt::host::bxActivateWindow(this);
        TellHostActive();
    }
    // Clears the waiting text after either way of opening, since both set one.
    wfZorvexInterface::SetTextLCD(QString());
}

}  // namespace corvalt::staff
