/*
 * Shows one employee's supplementary personal data in a window, saves changes to it, and lays a
 * second panel over the data for the employee's studies. A number typed in the window leads to
 * readRow, which keeps the recordset in row_, and then to RefreshValues, which spreads that row
 * over the controls; a save ends with the same two steps. The data and the studies are edited
 * apart from each other, under mode_ and studyMode_, and Actions_OnExecute sends an action to one
 * or the other by whether the studies panel is up. Init has to run first: it registers the
 * instance the statement builders read, opens the window's own connection and loads the first row.
 */
#include "staff/frmC_DaSupli.h"

#include <QApplication>
#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/HostUtilities.h"
#include "platform/print/GridView.h"
#include "platform/value/Iban.h"
#include "platform/widgets/OleColor.h"
#include "shell/AccountBox.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/OthersUtils.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/modInit.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "staff/DaSupliLayout.h"
#include "staff/DaSupliStudies.h"
#include "staff/ModSQLs.h"
#include "staff/PersonValues.h"
#include "staff/SatelliteGrid.h"
#include "staff/frmC_DaPersModes.h"

namespace corvalt::staff {

using corvalt::Value;
using corvalt::print::TabulorGrid;
using namespace person;

namespace {

// Boxes that refuse "-" and ".", and the one that refuses quotes.
const char* const kNoSigns[] = {"DBtx_Marca", "DBtx_CarMun(0)", "DBtx_CarMun(1)", "DBtx_NrContr", "DBtx_Talie",
                                "DBtx_Pantof"};

// The studies panel takes its colours from these four through panelColour; the data frames get
// theirs from ModeColor.
const QColor kPanelRest(192, 255, 255);
const QColor kPanelAdd(255, 255, 255);
const QColor kPanelModify(255, 192, 192);
const QColor kPanelDelete(255, 255, 192);

// The setting is read afresh at each call. The window tests for one value, 252, which puts the
// route grid in the place of Fr_Itm and adds the route statement to the save.
int edition() {
    return asInt(GCf_ModCReal);
}

// Enter in these boxes moves on to the next control.
bool entersToNext(const QString& name) {
    // The prefix test covers both DBtx_CarMun(0) and DBtx_CarMun(1); the other names have no index
    // and are compared whole.
    return name.startsWith(QLatin1String("DBtx_CarMun")) || name == QLatin1String("DBtx_NrContr") ||
           name == QLatin1String("DBtx_Natio") || name == QLatin1String("DBcb_CAsS");
}

}  // namespace

// Each line holds a code, a tab and the text shown for it. saveRoute reads the idTransportator
// cell as a whole number, so the part before the tab has to stay numeric.
QString frmC_DaSupli::CarrierList() {
    return QStringLiteral(
        "1\tTransport urban A\r\n3\tTransport urban B\r\n4\tTransport urban A-SUSPENDAT\r\n"
        "5\tTransport urban B-SUSPENDAT");
}

// Only the widgets are made here. The connection and the data come with Init, which is given the
// employee number.
frmC_DaSupli::frmC_DaSupli(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_DaSupli"));
    // The opener owns the window and drops it after the modal showing.
    setAttribute(Qt::WA_DeleteOnClose, false);
    buildControls();
}

// Signals are cut first and the connection is closed last. An error while closing is swallowed,
// because an exception that leaves a destructor ends the program.
frmC_DaSupli::~frmC_DaSupli() {
    // The number box loses the focus while the controls go: nothing is read any more.
    loading_ = true;
    // Qt deletes the child widgets after this body has ended, when the members of this class are
    // already gone. A signal sent by a dying control would then run a method on a half destroyed
    // window.
    for (QWidget* w : controls_) w->disconnect(this);
    // The editingFinished connection hangs on the inner line of the number box. controls_ holds
    // the outer box, so the loop above does not reach it.
    if (auto* marca = qobject_cast<fernholt::DBTextBox*>(controls_.value(QStringLiteral("DBtx_Marca"))))
        if (QWidget* line = marca->getTextBox()) line->disconnect(this);
    if (conn_) {
        try {
            conn_->CloseConnection();
        } catch (const corvalt::Error&) {
        }
    }
    Host().logDebug(QStringLiteral("Ofrm_DaSupli::Terminate"));
}

// ---- building ----

void frmC_DaSupli::buildControls() {
    // From top to bottom: the identifying frame, a stack that shows either the data page or the
    // studies panel, and the tiny focus box.
    auto* outer = new QVBoxLayout(this);
    // The frames and the controls in them come ready made, in maps keyed by name. What is left to
    // do here is to place the frames, add the grids and connect the signals.
    DaSupliFrames built = BuildDaSupliFrames(this);
    frames_ = built.frames;
    frameOrder_ = built.order;
    frameControls_ = built.frameControls;
    controls_ = built.controls;
    captions_ = built.captions;
    lb_LunAn = built.lunAn;

    outer->addWidget(frames_.value(QStringLiteral("fr_IdAng")));
    // Below the identifiers: the data frames, or the studies panel over them.
    auto* lower = new QStackedWidget(this);
    lower->setObjectName(QStringLiteral("pct_Lower"));
    auto* data = new QWidget(lower);
    auto* dataLayout = new QVBoxLayout(data);
    dataLayout->setContentsMargins(0, 0, 0, 0);
    auto* columns = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    auto* right = new QVBoxLayout;
    left->addWidget(frames_.value(QStringLiteral("fr_CM")));
    left->addWidget(frames_.value(QStringLiteral("fr_Pers")));
    left->addStretch();
    right->addWidget(frames_.value(QStringLiteral("fr_Comp")));
    right->addWidget(frames_.value(QStringLiteral("fr_Banca")));
    right->addWidget(frames_.value(QStringLiteral("Fr_Itm")));
    // The route grid and Fr_Itm both have a place in the right column; Init shows one of them and
    // hides the other.
    xGridRute = new TabulorGrid(data);
    xGridRute->setObjectName(QStringLiteral("xGridRute"));
    xGridRute->setMinimumSize(420, 70);
    right->addWidget(xGridRute);
    right->addStretch();
    columns->addLayout(left, 1);
    columns->addLayout(right, 1);
    dataLayout->addLayout(columns);
    dataLayout->addWidget(frames_.value(QStringLiteral("fr_Studii")));
    DBgr_DaSupli = new lattora::DBGrid(data);
    DBgr_DaSupli->setObjectName(QStringLiteral("DBgr_DaSupli"));
    DBgr_DaSupli->setMinimumHeight(90);
    dataLayout->addWidget(DBgr_DaSupli, 1);
    // The data page must be added before the studies panel: closeStudies returns to it as index 0
    // of the stack.
    lower->addWidget(data);

    pct_Studii = new QFrame(lower);
    pct_Studii->setObjectName(QStringLiteral("pct_Studii"));
    pct_Studii->setAutoFillBackground(true);
    auto* panel = new QVBoxLayout(pct_Studii);
    auto* lb = new QLabel(QStringLiteral("Studii efectuate"), pct_Studii);
    lb->setObjectName(QStringLiteral("lb_Studii"));
    panel->addWidget(lb);
    DBgr_Studii = new lattora::DBGrid(pct_Studii);
    DBgr_Studii->setObjectName(QStringLiteral("DBgr_Studii"));
    DBgr_Studii->setConfirmDeleteMsg(QString());
    DBgr_Studii->setHandleEvents(true);
    panel->addWidget(DBgr_Studii, 1);
    lower->addWidget(pct_Studii);
    outer->addWidget(lower, 1);
    panelColour(kPanelRest);

    // A place to park the focus. Saving and cancelling enable this box, move the focus to it and
    // disable it again at the end; otherwise the editor being disabled would still hold the focus,
    // and Qt would pass it on to some other control.
    ck_ForFocus = new QCheckBox(this);
    ck_ForFocus->setObjectName(QStringLiteral("ck_ForFocus"));
    ck_ForFocus->setEnabled(false);
    ck_ForFocus->setFixedSize(1, 1);
    outer->addWidget(ck_ForFocus);

    // These lists do not depend on the month and are filled once. The four combos read from
    // database tables are left to fillLists.
    const std::pair<const char*, QString> lists[] = {
        {"DBcb_StaCiv", QLatin1String(kStaCiv)}, {"DBcb_Banca", DaSupliBankList()},
        {"DBcb_Studii", QLatin1String(kStudii)}, {"DBcb_GrSang", QLatin1String(kGrSang)},
        {"DBcb_Rh", QLatin1String(kRh)},         {"DBcb_TipActIdITM", QLatin1String(kTipAct)},
        {"DBcb_TipOpITM", QLatin1String(kTipOp)}};
    for (const auto& [name, items] : lists) {
        auto* c = static_cast<fernholt::DBComboBox*>(ctl(QLatin1String(name)));
        c->setListItems(items);
        // The first entry, or none where the list begins with "-".
        c->setListIndex(items.startsWith(QLatin1Char('-')) ? int16_t(-1) : int16_t(0));
    }
    for (const char* n : kNoSigns) {
        auto* box = static_cast<fernholt::DBTextBox*>(ctl(QLatin1String(n)));
        // The handler refuses a key by setting the code to 0 through the reference, so it has to
        // run inside the emit, before the box goes on with the key. A queued call would come too
        // late.
        connect(
            box, &fernholt::DBTextBox::KeyPress, box,
            [](int16_t& ascii) {
                if (ascii == '-' || ascii == '.') ascii = 0;
            },
            Qt::DirectConnection);
    }
    auto* ment = static_cast<fernholt::DBTextBox*>(ctl(QStringLiteral("DBtx_Ment")));
    connect(
        ment, &fernholt::DBTextBox::KeyPress, ment,
        [](int16_t& ascii) {
            if (ascii == '\'' || ascii == '"') ascii = 0;
        },
        Qt::DirectConnection);
    auto* marca = static_cast<fernholt::DBTextBox*>(ctl(QStringLiteral("DBtx_Marca")));
    // The number box is followed in two ways: Change blanks the window as soon as the number
    // differs from the one shown, and editingFinished, below, reads the row once the number is
    // complete.
    connect(marca, &fernholt::DBTextBox::Change, this, [this] { marcaTyped(); });
    if (auto* line = qobject_cast<QLineEdit*>(marca->getTextBox()))
        connect(line, &QLineEdit::editingFinished, this, [this] { marcaValidated(); });
    // value and cancel are references, through which studyCellEdited can correct the typed value
    // or refuse it.
    connect(DBgr_Studii, &lattora::DBGrid::AfterColEdit, this,
            [this](int16_t column, Value& value, bool& cancel) { studyCellEdited(column, value, cancel); });
}

// ---- controls by name ----

QWidget* frmC_DaSupli::ctl(const QString& name) const {
    return WindowControls(const_cast<frmC_DaSupli*>(this)).Control(name);
}

// Finds the widget inside a composite control that can take the focus: the line of a text box, the
// inner check box, or the first part of a date. Another control is returned as it is, and an
// unknown name gives null, which the callers test for.
QWidget* frmC_DaSupli::editorOf(const QString& name) const {
    QWidget* w = controls_.value(name);
    if (auto* t = qobject_cast<fernholt::DBTextBox*>(w)) return t->getTextBox();
    if (auto* k = qobject_cast<fernholt::DBCheckBox*>(w)) return k->innerBox();
    if (auto* f = qobject_cast<zenthor::TextFrame*>(w)) return f->box(0);
    return w;
}

QString frmC_DaSupli::text(const QString& name) const {
    return WindowControls(const_cast<frmC_DaSupli*>(this)).Text(name);
}

// A name that is unknown or belongs to another kind of control is passed over without a message.
void frmC_DaSupli::setText(const QString& name, const QString& value) {
    if (auto* t = qobject_cast<fernholt::DBTextBox*>(ctl(name))) t->setText(value);
}

// A missing combo gives 0, which bankQuestions reads as no bank selected.
int frmC_DaSupli::code(const QString& name) const {
    auto* c = qobject_cast<fernholt::DBComboBox*>(ctl(name));
    return c ? asInt(c->ID()) : 0;
}

// A null or empty id removes the selection. Any other is trimmed, because fillLists trims the
// codes it adds: a padded "12  " from the row has to match the entry "12".
void frmC_DaSupli::setCode(const QString& name, const Value& id) {
    auto* c = qobject_cast<fernholt::DBComboBox*>(ctl(name));
    if (!c) return;
    if (id.isNull() || id.isEmpty())
        c->setListIndex(-1);
    else
        c->setID(Value(id.toText().trimmed()));
}

void frmC_DaSupli::setDate(const QString& name, const Value& v) {
    auto* d = qobject_cast<zenthor::TextDate*>(ctl(name));
    if (!d) return;
    if (v.isNull() || v.isEmpty()) {
        // The three parts are emptied with their signals blocked, so that nothing reacts to a date
        // that is only partly cleared.
        for (int i = 0; i < 3; ++i) {
            const QSignalBlocker quiet(d->box(i));
            d->box(i)->clear();
        }
        return;
    }
    int y = 0, m = 0, day = 0;
    v.toDate().ymd(y, m, day);
    // Zero padded year, month and day: 5 March 2020 goes in as 2020/03/05.
    d->setCDateYMD(QStringLiteral("%1/%2/%3").arg(y, 4, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0')).arg(
        day, 2, 10, QLatin1Char('0')));
}

// A control and its caption shown or hidden; a hidden row closes up.
void frmC_DaSupli::showControl(const QString& name, bool on) {
    // An unknown name is ignored. A control that is found must have a parent widget, since its
    // layout is asked for next.
    QWidget* w = controls_.value(name);
    if (!w) return;
    // In a form layout the whole row is hidden, so no gap stays between its neighbours. The calls
    // after this one also cover controls that are laid out in another way.
    if (auto* form = qobject_cast<QFormLayout*>(w->parentWidget()->layout())) form->setRowVisible(w, on);
    w->setVisible(on);
    if (QLabel* l = captions_.value(name)) l->setVisible(on);
}

// Without a current row the result is a default Value, so callers need not test row_ first. A
// found row keeps its own nulls, which the callers handle.
Value frmC_DaSupli::rowValue(const QString& column) const {
    if (!row_ || row_->Eof()) return Value();
    return row_->Fields()->Item(column)->Value();
}

// isVisibleTo tells whether the panel would show if the window did. That matters during Init,
// where enableControls and viewSet ask before the window is on the screen. The stack hides the
// page that is not current, so the answer follows the page chosen.
bool frmC_DaSupli::studiesShown() const {
    return pct_Studii && pct_Studii->isVisibleTo(const_cast<frmC_DaSupli*>(this));
}

// ---- load ----

bool frmC_DaSupli::Init(int32_t aMarca) {
    // Raised until the first row is shown. Writing the number box below would otherwise run
    // marcaTyped, which blanks the window.
    loading_ = true;
    // The statement builders read the controls of the window's one instance.
    modApp::RegisterInstance(objectName(), this);
    // This connection serves the route grid and is closed in the destructor; the other statements
    // of the window go through DBConn.
    conn_ = satellite::OpenOwnConnection(QStringLiteral("frmC_DaSupli::Form_Load"));
    satellite::PrepareGrid(xGridRute, conn_);
    const bool client = edition() == 252;
    frames_.value(QStringLiteral("Fr_Itm"))->setVisible(!client);
    xGridRute->setVisible(client);
    showControl(QStringLiteral("DBtx_ContTicheteMasa"), GCf_CuTicMasa > 0);
    applySwitches();
    setText(QStringLiteral("DBtx_Marca"), QString::number(aMarca));
    // Must be set before the values are filled in, because fillRoutes builds its statement from
    // marca_.
    marca_ = QString::number(aMarca);
    readRow(marca_);
    // An employee without a row opens the window with blank controls, and viewSet then leaves the
    // change and studies actions disabled.
    RefreshValues(row_ && !row_->Eof() ? 1 : 0);
    setWindowTitle(QStringLiteral("Date suplimentare - ") + trimmedText(GCf_DenUnit));
    setMode(View);
    enableControls(false);
    viewSet();
    wfZorvexInterface::SetTextLCD(QStringLiteral("Macheta datelor personale suplimentare incarcata ..."));
    loading_ = false;
    FinishLoad();
    return true;
}

// The focus goes to the inner line of the number box, so that a number can be typed at once.
void frmC_DaSupli::OnAfterLoad() {
    Host().logDebug(QStringLiteral("frmC_DaSupli::WM_AFTER_LOAD"));
    viewSet();
    if (QWidget* e = editorOf(QStringLiteral("DBtx_Marca"))) e->setFocus(Qt::OtherFocusReason);
}

// The four switches of the unit's calculation row that hide boxes.
void frmC_DaSupli::applySwitches() {
    // A set switch means hide, hence the negations below: AscContrITM = 1 hides DBtx_NrContr and
    // TxDt_DataContr. All four start as false, so a missing configuration row or a failed query
    // leaves the boxes visible.
    bool contr = false, book = false, natio = false, comp = false;
    try {
        auto rs = DBConn->Execute(QStringLiteral("SELECT AscContrITM, AscCarteMunca, AscNationalitate, AscCompetente "
                                                 "FROM ") +
                                  DBUtils::MonthTable(QStringLiteral("CfgExt")) + DBUtils::MonthWhere());
        if (rs && !rs->Eof()) {
            contr = asInt(rs->Fields()->Item(0)->Value()) != 0;
            book = asInt(rs->Fields()->Item(1)->Value()) != 0;
            natio = asInt(rs->Fields()->Item(2)->Value()) != 0;
            comp = asInt(rs->Fields()->Item(3)->Value()) != 0;
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmC_DaSupli::Form_Load - pCfgExt"), e.numberAndDescription());
    }
    for (const char* n : {"DBtx_NrContr", "TxDt_DataContr"}) showControl(QLatin1String(n), !contr);
    for (const char* n : {"DBtx_CarMun(0)", "DBtx_CarMun(1)", "TxDt_DataCM"}) showControl(QLatin1String(n), !book);
    showControl(QStringLiteral("DBtx_Natio"), !natio);
    for (int i = 0; i < 4; ++i) showControl(WindowControls::ElementName(QStringLiteral("DBtx_Competente"), i), !comp);
}

bool frmC_DaSupli::readRow(const QString& marca) {
    // The number is put at the very end of the statement, so the text from SelDaSupli has to
    // finish where the number belongs. marcaValidated lets only text that converts to an integer
    // get this far.
    const QString sql = ModSQLs::SelDaSupli() + marca;
    try {
        row_ = DBConn->Execute(sql);
        // The state of the pPerson row is noted together with the values shown. ValDaSupli
        // compares against it to find out whether another program has changed the row since.
        shown_.rows = {shell::EmployeeRow(QStringLiteral("pPerson"), marca.toInt())};
        shell::ReadWatched(shown_.rows);
        // A query that finds nobody leaves row_ set but at its end, while a failed one resets it.
        // This is why the window tests both row_ and Eof everywhere before it uses the row.
        return row_ && !row_->Eof();
    } catch (const corvalt::Error& e) {
        row_.reset();
        Host().logError(QStringLiteral("frm DaSupli::RefreshValues") + marca,
                        QLatin1Char('[') + QString::number(e.number()) + QLatin1Char(']') + e.description());
        return false;
    }
}

// The pick lists of the trades, specialities and health funds of the month.
void frmC_DaSupli::fillLists() {
    // A new unit's table of funds holds only the undefined one: it gets those the
    // program knows, which the list then offers.
    modInit::InitHealthFunds();
    const QString where = DBUtils::MonthWhere();
    // Each entry names the combo, its table, the code and name columns, and the column of the
    // employee's row that picks the entry. DBcb_Spec and DBcb_Spec2 offer the same table and
    // differ only in that last column.
    const std::tuple<const char*, const char*, const char*, const char*, const char*> lists[] = {
        {"DBcb_Mese", "Meserii", "Cod_Mese", "Den_Mese", "Cod_Mese"},
        {"DBcb_Spec", "Specializari", "Cod_Spec", "Den_Spec", "Cod_Spec"},
        {"DBcb_Spec2", "Specializari", "Cod_Spec", "Den_Spec", "Cod_Spec2"},
        {"DBcb_CAsS", "CaseAsS", "Cod_CAsS", "Den_CAsS", "CodCasaSan"}};
    for (const auto& [control, table, id, name, column] : lists) {
        auto* c = static_cast<fernholt::DBComboBox*>(ctl(QLatin1String(control)));
        c->Clear();
        // Each list has its own try, so a table that cannot be read costs one combo its entries
        // and the others are still filled.
        try {
            auto rs = DBConn->Execute(QStringLiteral("SELECT ") + QLatin1String(id) + QLatin1Char(',') +
                                      QLatin1String(name) + QStringLiteral(" FROM ") +
                                      DBUtils::MonthTable(QLatin1String(table)) + where + QStringLiteral(" ORDER BY ") +
                                      QLatin1String(name));
            for (; rs && !rs->Eof(); rs->MoveNext())
                c->AddItem(Value(rs->Fields()->Item(0)->Value().toText().trimmed()),
                           trimmedText(rs->Fields()->Item(1)->Value()));
        } catch (const corvalt::Error& e) {
            Host().logError(QStringLiteral("frm DaSupli::RefreshValues") + marca_, e.numberAndDescription());
        }
        // The code is selected only now, when the entries it has to match are in the list.
        // RefreshValues skips these four combos for the same reason.
        const Value v = rowValue(QLatin1String(column));
        // An employee with no health fund stored is shown with code 0; the other three combos are
        // left without a selection.
        if (QLatin1String(control) == QLatin1String("DBcb_CAsS") && (v.isNull() || v.isEmpty()))
            setCode(QLatin1String(control), Value(QStringLiteral("0")));
        else
            setCode(QLatin1String(control), v);
    }
    // Set even when a query failed. RefreshValues(1) refills the lists at each row without looking
    // at this flag; only startModify tests it.
    listsLoaded_ = true;
}

void frmC_DaSupli::fillExtra(int32_t marca) {
    // RefreshValues(0) asks for number 0, which keeps the grid bound to a recordset with the
    // table's columns while no employee is shown.
    try {
        extra_ = DBConn->Execute(QStringLiteral("SELECT * FROM pDaSupli WHERE Cod_Unit=") + QString::number(CCod_Unit) +
                                 QStringLiteral(" AND Marca=") + QString::number(marca));
        // The number already stands at the top of the window, so its column is not repeated in the
        // grid.
        if (auto f = extra_->Fields()->Item(QStringLiteral("Marca"))) f->setVisible(false);
        // Redrawing is off while the header and the source change, so that the grid is painted
        // once with both in place.
        DBgr_DaSupli->setRedraw(false);
        DBgr_DaSupli->setHeaderLines(1);
        DBgr_DaSupli->setDBDataSource(extra_);
        DBgr_DaSupli->setRedraw(true);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frm DaSupli::RefreshValues") + QString::number(marca),
                        e.numberAndDescription());
    }
}

// Mode 0 blanks the controls; any other value shows the row that readRow left in row_, which this
// method does not read itself. If that row is missing, the Error raised below is caught at the end
// of this same method, so the caller gets no exception and the log gets the message.
void frmC_DaSupli::RefreshValues(int mode) {
    const QString context = QStringLiteral(" frm Dasupli::RefreshValues(") + QString::number(mode) +
                            QStringLiteral(") Marca=") + marca_;
    Host().logDebug(context + QStringLiteral(" - in"));
    try {
        if (mode == 0) {
            fillExtra(0);
            setText(QStringLiteral("DBtx_Nume(0)"), QString(30, QLatin1Char(' ')));
            setText(QStringLiteral("DBtx_Nume(1)"), QString(30, QLatin1Char(' ')));
            setText(QStringLiteral("DBtx_CNP"), QString(13, QLatin1Char(' ')));
            setText(QStringLiteral("DBtx_Ind"), QString());
            for (const char* c : {"DBcb_Mese", "DBcb_Spec", "DBcb_Spec2", "DBcb_StaCiv", "DBcb_TipOpITM"})
                setCode(QLatin1String(c), Value());
            setText(QStringLiteral("DBtx_CarMun(0)"), QStringLiteral(" "));
            setText(QStringLiteral("DBtx_CarMun(1)"), QStringLiteral("0"));
            // Clears the rest. The boxes given their own blanks above are left alone, and
            // DBtx_Marca is skipped because the clerk is typing in it when marcaTyped calls this.
            for (const ControlRow& d : kDaSupliControls) {
                const QString n = QLatin1String(d.name);
                if (d.kind == ControlKind::Date) setDate(n, Value());
                if (d.kind == ControlKind::Text && n != QLatin1String("DBtx_Marca") &&
                    !n.startsWith(QLatin1String("DBtx_Nume")) &&
                    !n.startsWith(QLatin1String("DBtx_CarMun")) && n != QLatin1String("DBtx_CNP"))
                    setText(n, QString());
            }
            // Has to follow the loop, which has just emptied these three; their blank is a zero.
            for (const char* c : {"DBtx_NrCop", "DBtx_Talie", "DBtx_Pantof"}) setText(QLatin1String(c), QStringLiteral("0"));
            static_cast<fernholt::DBCheckBox*>(ctl(QStringLiteral("DBck_Handic")))->setValue(0);
            for (const char* c : {"DBcb_CAsS", "DBcb_GrSang", "DBcb_Rh", "DBcb_Banca", "DBcb_TipActIdITM", "DBcb_Studii"})
                setCode(QLatin1String(c), Value(QStringLiteral("0")));
        } else {
            if (!row_ || row_->Eof())
                throw corvalt::Error(3021, QStringLiteral("frmC_DaSupli"),
                                     QStringLiteral("Marca ") + marca_ + QStringLiteral(" nu exista"));
            fillExtra(asInt(rowValue(QStringLiteral("Marca"))));
            fillLists();
            for (const ControlRow& d : kDaSupliControls) {
                const QString n = QLatin1String(d.name);
                const Value v = rowValue(QLatin1String(d.column));
                switch (d.kind) {
                    case ControlKind::Text: {
                        QString t = v.isNull() || v.isEmpty() ? QString() : v.toText();
                        // The continue belongs to the for loop, not to the switch: the number box
                        // keeps what was typed.
                        if (n == QLatin1String("DBtx_Marca")) continue;
                        // Going through a double drops trailing zeros: a stored 42.50 is shown as
                        // 42.5 and 42.00 as 42. A null becomes 0, as in the blank window.
                        if (n == QLatin1String("DBtx_Talie") || n == QLatin1String("DBtx_Pantof") ||
                            n == QLatin1String("DBtx_NrCop"))
                            t = v.isNull() || v.isEmpty() ? QStringLiteral("0") : QString::number(v.toDouble());
                        // The same single space that mode 0 puts in this box.
                        if (n == QLatin1String("DBtx_CarMun(0)") && t.isEmpty()) t = QStringLiteral(" ");
                        setText(n, t);
                        break;
                    }
                    case ControlKind::Check:
                        // Any number other than 0 counts as ticked.
                        static_cast<fernholt::DBCheckBox*>(ctl(n))->setValue(asInt(v) ? 1 : 0);
                        break;
                    case ControlKind::Date:
                        setDate(n, v);
                        break;
                    case ControlKind::Combo:
                        if (n == QLatin1String("DBcb_Mese") || n.startsWith(QLatin1String("DBcb_Spec")) ||
                            n == QLatin1String("DBcb_CAsS"))
                            break;  // set with their lists
                        // For these three a missing value means the entry with code 0. setCode
                        // would otherwise leave them with nothing selected, as it does for the
                        // remaining combos.
                        if ((v.isNull() || v.isEmpty()) &&
                            (n == QLatin1String("DBcb_Banca") || n == QLatin1String("DBcb_TipActIdITM") ||
                             n == QLatin1String("DBcb_Studii")))
                            setCode(n, Value(QStringLiteral("0")));
                        else
                            setCode(n, v);
                        break;
                    case ControlKind::Number:
                    case ControlKind::Plain:
                    case ControlKind::Label:
                    case ControlKind::Option:
                    case ControlKind::Button:
                    case ControlKind::Line:
                    case ControlKind::Month:
                        break;  // the window has none
                }
            }
        }
        if (edition() == 252) fillRoutes();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frm DaSupli::RefreshValues") + marca_,
                        QLatin1Char('[') + QString::number(e.number()) + QLatin1Char(']') + e.description());
    }
    Host().logDebug(context + QStringLiteral(" - out"));
}

// ---- the route grid (client edition) ----

void frmC_DaSupli::fillRoutes() {
    // Den_Ruta is renamed Ruta here, and it is by that name that the column is looked up below and
    // in saveRoute. In the archive the row is picked by year and month as well as by unit and
    // number.
    QString sql = QStringLiteral("SELECT Den_Ruta AS Ruta, idTransportator, NrTraseu, NrLegitimTransp FROM ") +
                  (InArh ? QStringLiteral("pArhPerson") : QStringLiteral("pPerson")) +
                  QStringLiteral(" WHERE Cod_Unit = ") + QString::number(CCod_Unit) + QStringLiteral(" AND Marca = ") +
                  marca_;
    if (InArh)
        sql += QStringLiteral(" AND Anul = ") + QString::number(GCf_A_s) + QStringLiteral(" AND Luna = ") +
               QString::number(GCf_L_s);
    xGridRute->SetRepaint(false);
    xGridRute->Clear(3);
    // The whole statement goes in as a subquery named t, standing where the name of a table would.
    xGridRute->FillFromSql(QStringLiteral("_NO_CUSTOM_HEADER_;*"), QStringLiteral(" ( ") + sql + QStringLiteral(") t "),
                           QString());
    // Columns are looked up by name, and an index of 0 or less is taken as not found, in which
    // case the column gets no pick list.
    const int carrier = xGridRute->GetColIndex(QStringLiteral("idTransportator"));
    if (carrier > 0) {
        xGridRute->SetCellKind(1, 1, carrier, corvalt::print::KindList);
        xGridRute->SetCellList(1, 1, carrier, CarrierList());
        // Row 0 carries the headings; the data starts at row 1.
        xGridRute->SetCellValue(0, carrier, QStringLiteral("Transportator"));
        xGridRute->SetColWidth(carrier, 200);
    }
    const int route = xGridRute->GetColIndex(QStringLiteral("Ruta"));
    if (route > 0) {
        QString items;
        try {
            for (auto rs = DBConn->Execute(QStringLiteral("SELECT Den_Ruta FROM pRuteTransport WHERE Cod_Unit = ") +
                                           QString::number(CCod_Unit));
                 rs && !rs->Eof(); rs->MoveNext()) {
                const QString n = trimmedText(rs->Fields()->Item(0)->Value());
                // A route is its own code, so the name stands on both sides of the tab: Nord gives
                // "Nord", a tab and "Nord". pPerson keeps the name in Den_Ruta, not a number.
                items += n + QLatin1Char('\t') + n + QStringLiteral("\r\n");
            }
        } catch (const corvalt::Error& e) {
            // The pick list then offers the routes read up to that point, and the rest of the grid
            // is still set up.
            Host().logError(QStringLiteral("frm DaSupli::RefreshValues") + marca_, e.numberAndDescription());
        }
        xGridRute->SetCellKind(1, 1, route, corvalt::print::KindList);
        xGridRute->SetCellList(1, 1, route, items);
        xGridRute->SetColWidth(route, 200);
    }
    xGridRute->SetCellValueByName(0, QStringLiteral("NrTraseu"), QStringLiteral("Nr. Traseu"));
    xGridRute->SetCellValueByName(0, QStringLiteral("NrLegitimTransp"), QStringLiteral("Nr. Legitimatie"));
    xGridRute->SetColumnTypeByName(QStringLiteral("NrTraseu"), corvalt::print::TypeInteger);
    // Comes after the rows are in, because the colouring goes over the rows that the grid holds at
    // that moment.
    routeLook();
    xGridRute->SetRepaint(true);
    xGridRute->setVisible(true);
}

// The cells can be edited only in mode Modifying, and the rows take the same mode colour as the
// rest of the window. Needed again after each refill and each change of mode.
void frmC_DaSupli::routeLook() {
    xGridRute->SetLocked(3, 1, xGridRute->GetColCount(), mode_ != Modifying);
    const QColor c = ModeColor(mode_);
    for (int r = 1; r <= xGridRute->GetRowCount(); ++r)
        xGridRute->SetBackColor(2, r, 0, satellite::Rgb(c.red(), c.green(), c.blue()));
}

// ---- modes and looks ----

void frmC_DaSupli::setMode(Mode m) {
    // mode_ is changed through here so that the colours and the lock on the route grid change with
    // it. Setting the member alone would leave the grid locked or open as before.
    mode_ = m;
    colours();
    if (edition() == 252 && xGridRute->GetRowCount() > 0) routeLook();
}

// Plain widgets are coloured through their palette, and need autofill on because a Qt child does
// not paint its own background by default.
void frmC_DaSupli::colours() {
    const QColor c = ModeColor(mode_);
    const auto paint = [&c](QWidget* w) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, c);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    };
    paint(this);
    paint(lb_LunAn);
    for (QGroupBox* f : frames_) paint(f);
    // The bound controls take their colour as an OLE number through setBackColor, not from the
    // palette. Other kinds of control in the map, if there are any, are passed over.
    const auto ole = corvalt::widgets::fromQColor(c);
    for (QWidget* w : controls_) {
        if (auto* t = qobject_cast<fernholt::DBTextBox*>(w))
            t->setBackColor(ole);
        else if (auto* b = qobject_cast<fernholt::DBComboBox*>(w))
            b->setBackColor(ole);
        else if (auto* k = qobject_cast<fernholt::DBCheckBox*>(w))
            k->setBackColor(ole);
        else if (auto* f = qobject_cast<zenthor::TextFrame*>(w))
            f->setBackColor(ole);
    }
}

// The identifying frame is left out of the loop and handled afterwards, because its number box
// works the other way round from the data.
void frmC_DaSupli::enableControls(bool on) {
    for (const ControlRow& d : kDaSupliControls) {
        const QString n = QLatin1String(d.name);
        if (QLatin1String(d.group) == QLatin1String("fr_IdAng")) continue;
        ctl(n)->setEnabled(on);
    }
    // The number can be typed only while the data is not being edited and the studies panel is
    // closed. Otherwise the values on the screen could end up under another employee's number.
    ctl(QStringLiteral("DBtx_Marca"))->setEnabled(!on && !studiesShown());
    // These five stay disabled in both cases: the window shows them but does not let them be
    // changed.
    for (const char* n : {"DBtx_Nume(0)", "DBtx_Nume(1)", "DBtx_CNP", "DBtx_Ind", "DBcb_Mese"})
        ctl(QLatin1String(n))->setEnabled(false);
}

// ---- actions ----

void frmC_DaSupli::viewSet() {
    // The list of actions is rebuilt from nothing out of row_, studies_, InArh and the panel, so
    // this has to be called again after any of them changes.
    wfActions* acts = Actions();
    // Events are held back until the list is complete, so that none is answered from a half built
    // one.
    acts->DisableEvents = true;
    acts->Clear();
    // In the archive nothing may be written, which rules out deleting, changing and adding;
    // viewing the data and the studies stays possible.
    const bool write = !InArh;
    const bool row = row_ && !row_->Eof();
    const bool panel = studiesShown();
    const bool studies = studies_ && !studies_->IsEmpty();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    acts->Append(QStringLiteral("actCancel"), 121, panel ? QStringLiteral("Revin") : QStringLiteral("Iesire"), false,
                 true, true);
    acts->Append(QStringLiteral("actStudii"), 114, QStringLiteral("Studii"), false, true, row && !panel);
    acts->Append(QStringLiteral("actDelDaSupli"), 116, QStringLiteral("Sterg"), false, write, panel && studies);
    // One action serves both levels: with the panel up it needs a study row, otherwise an employee
    // row.
    acts->Append(QStringLiteral("actModDaSupli"), 117, QStringLiteral("Modific"), false, write,
                 panel ? studies : row);
    acts->Append(QStringLiteral("actAddDaSupli"), 119, QStringLiteral("Adaug"), false, write, panel);
    acts->DisableEvents = false;
    acts->show();
}

// Shared by the data and the studies. Which of them actValid then saves is decided in
// Actions_OnExecute by whether the panel is up.
void frmC_DaSupli::editSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->SetEditActions(QStringLiteral("actValid"));
    acts->DisableEvents = false;
    acts->show();
}

void frmC_DaSupli::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    // Read once at the start, as some of the branches below open or close the panel.
    const bool panel = studiesShown();
    if (name == QLatin1String("actHelp")) {
        wfForm::Actions_OnExecute(action);
        return;
    }
    if (!action->Enabled()) return;
    if (name == QLatin1String("actStudii")) {
        if (row_ && !row_->Eof() && mode_ == View) openStudies();
    } else if (name == QLatin1String("actModDaSupli")) {
        if (panel)
            modifyStudy();
        else if (mode_ == View && !InArh)
            startModify();
    } else if (name == QLatin1String("actAddDaSupli")) {
        if (panel) addStudy();
    } else if (name == QLatin1String("actDelDaSupli")) {
        if (panel) deleteStudy();
    } else if (name == QLatin1String("actValid")) {
        if (panel)
            saveStudy();
        else if (mode_ == Modifying)
            ValDaSupli();
    } else if (name == QLatin1String("actRenunt")) {
        if (panel)
            cancelStudy();
        else if (mode_ == Modifying)
            cancelModify();
    } else if (name == QLatin1String("actCancel")) {
        if (panel) {
            closeStudies();
        } else {
            // Events stay off once the window has closed and come back only if the closing was
            // refused. The return skips the activation below, which is meant for a window that
            // remains open.
            Actions()->DisableEvents = true;
            if (!close()) Actions()->DisableEvents = false;
            return;
        }
    }
    if (isVisible()) corvalt::host::bxActivateWindow(this);
}

bool frmC_DaSupli::eventFilter(QObject* watched, QEvent* event) {
    // A result from GridEnter settles the event, even when that result is false. Only an empty one
    // lets the event go on to the code below.
    if (const auto handled = satellite::GridEnter(this, Actions(), watched, event)) return *handled;
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        QWidget* focus = QApplication::focusWidget();
        // Qt offers an unhandled key to the parents too, and the filter may see it again there.
        // Acting only when the watched object is the one with the focus keeps one press from
        // moving on twice.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && focus && watched == focus &&
            focus->window() == this) {
            // Enter in the data grids goes to the action keys; Shift+Enter elsewhere moves on.
            const bool inGrid = DBgr_Studii->isAncestorOf(focus) || DBgr_DaSupli->isAncestorOf(focus);
            if (inGrid) {
                int32_t code = 13;
                return wfCommon::On_KeyDown(Actions(), code, wfCommon::ShiftOf(key));
            }
            if (key->modifiers() & Qt::ShiftModifier) {
                focusNextChild();
                return true;
            }
            // The map holds the outer controls, while the focus usually sits in an editor inside
            // them; hence the test for an ancestor besides the plain comparison.
            for (auto it = controls_.cbegin(); it != controls_.cend(); ++it)
                if (entersToNext(it.key()) && (it.value() == focus || it.value()->isAncestorOf(focus))) {
                    focusNextChild();
                    return true;
                }
            // The number is validated directly and the key is consumed, so the line edit does not
            // see this Enter and does not send editingFinished for it.
            if (QWidget* marca = editorOf(QStringLiteral("DBtx_Marca")); marca == focus) {
                marcaValidated();
                return true;
            }
        }
    }
    return wfForm::eventFilter(watched, event);
}

// ---- the employee number typed in the window ----

void frmC_DaSupli::marcaTyped() {
    // Changes made by the program while loading, or in a mode other than View, are not a number
    // typed by the clerk.
    if (loading_ || mode_ != View) return;
    const QString typed = text(QStringLiteral("DBtx_Marca")).trimmed();
    if (typed == marca_) return;
    // The old row is dropped at the first differing character. With 12 shown, typing 123 blanks
    // the window at once and viewSet disables the change action, so the data of 12 can be neither
    // seen nor edited under 123. The row of 123 is read by marcaValidated.
    marca_ = typed;
    row_.reset();
    RefreshValues(0);
    viewSet();
}

void frmC_DaSupli::marcaValidated() {
    if (loading_ || mode_ != View) return;
    const QString typed = text(QStringLiteral("DBtx_Marca")).trimmed();
    // editingFinished also comes when the focus merely leaves the box. If the row of this number
    // is already shown, it is not read again.
    if (row_ && !row_->Eof() && typed == marca_) return;
    marca_ = typed;
    bool ok = false;
    typed.toInt(&ok);
    // Text that is no integer stops at ok and never gets into the statement. When no row is found,
    // RefreshValues is not called: the blanks set by marcaTyped stay and the log gets the message.
    if (ok && readRow(typed))
        RefreshValues(1);
    else
        Host().logError(QStringLiteral("frm DaSupli::RefreshValues") + typed,
                        QStringLiteral("[3021]Marca fara date personale"));
    viewSet();
}

// ---- modify and save ----

void frmC_DaSupli::startModify() {
    if (!row_ || row_->Eof()) return;
    setMode(Modifying);
    // RefreshValues(1) has normally filled the lists already; this covers a load that broke off
    // before it got to them.
    if (!listsLoaded_) fillLists();
    enableControls(true);
    if (edition() == 252) routeLook();
    editSet();
}

// Nothing has been written yet, so row_ still holds the values as read. Showing them again is
// enough to undo the typing, without a new query.
void frmC_DaSupli::cancelModify() {
    ck_ForFocus->setEnabled(true);
    ck_ForFocus->setFocus();
    enableControls(false);
    setMode(View);
    RefreshValues(1);
    ck_ForFocus->setEnabled(false);
    enableControls(false);
    if (QWidget* e = editorOf(QStringLiteral("DBtx_Marca"))) e->setFocus();
    viewSet();
}

// The bank and IBAN questions; false when one was answered other than Yes.
bool frmC_DaSupli::bankQuestions() {
    // The account is saved as the check reads it: typed in groups, it is kept whole.
    corvalt::shell::CompactAccount(ctl(QStringLiteral("DBtx_Cont")));
    const QString account = corvalt::IbanCompact(text(QStringLiteral("DBtx_Cont")));
    const int bank = code(QStringLiteral("DBcb_Banca"));
    const auto ask = [](const QString& question) {
        return Host().messageBox(question + QStringLiteral(" Doriti sa salvati asa cum ati introdus?"), kTitle, 292) ==
               corvalt::host::IDYES;
    };
    // The questions come one after another, and the first answer other than Yes ends them and with
    // them the save.
    if (bank == 0 && !account.isEmpty() && !ask(QStringLiteral("Ati completat contul dar nu ati selectat banca.")))
        return false;
    if (bank != 0 && account.isEmpty() && !ask(QStringLiteral("Nu ati completat contul dar ati selectat banca.")))
        return false;
    // The length is asked about here only when a bank is selected. An account typed without a bank
    // goes on to the general IBAN check at the end.
    const bool lengthAsked = bank != 0 && account.size() != 24;
    if (lengthAsked && !ask(QStringLiteral("IBAN-ul trebuie sa aiba 24 de caractere."))) return false;
    if (account.size() == 24) {
        for (const DaSupliBank& b : kDaSupliBanks) {
            if (b.code != bank || !b.iban) continue;
            // Characters 5 to 8 of the account name the bank: RO49AAAA followed by the rest gives
            // AAAA, which is compared with the letters listed for the selected bank. Banks listed
            // without letters are skipped.
            if (account.mid(4, 4) != QLatin1String(b.iban) &&
                !ask(QStringLiteral("IBAN-ul pentru ") + QLatin1String(b.label) + QStringLiteral(" contine ") +
                     QLatin1String(b.iban) + QLatin1Char('.')))
                return false;
        }
    }
    // An account whose length the clerk has just confirmed is not asked about again.
    if (!account.isEmpty() && !lengthAsked && !corvalt::IbanIsValid(account) &&
        !ask(corvalt::IbanCheckFailed(QStringLiteral("Cont personal (IBAN)"), account)))
        return false;
    return true;
}

// Returns true only when the data was written. Each early false leaves the window in mode
// Modifying with the typed values in place, so the clerk can correct them and save again.
bool frmC_DaSupli::ValDaSupli() {
    if (mode_ != Modifying) return false;
    if (!bankQuestions()) return false;
    // The statement is built from what the controls hold now, after bankQuestions has compacted
    // the account in its box. An empty result ends the save.
    const QString sql = ModSQLs::UpdDaSupli();
    if (sql.isEmpty()) return false;
    Host().logDebug(sql);
    // Over a row another program changed since it was shown the clerk is asked; saved
    // anyway, only the columns he changed are written.
    shown_.ask = [this] {
        return Host().messageBox(
                   shell::ChangedSinceShown(QStringLiteral("Datele suplimentare ale marcii ") + marca_),
                   kTitle, shell::kSaveAnywayButtons) == corvalt::host::IDYES;
    };
    try {
        // The write is handed over as a function, so that it runs only after the comparison with
        // the row as shown, and after the question if there was a change. A false result means
        // that the window stays in editing.
        if (!shell::SaveShownRows(shown_, [&sql] { DBConn->Execute(sql); })) return false;
    } catch (const corvalt::Error& e) {
        // An error that TellIfDoorRefused takes on is neither logged nor shown a second time here.
        if (shell::TellIfDoorRefused(e, kTitle)) return false;
        Host().logError(QStringLiteral("Ofrm_DaSupli::ValDaSupli - ") + QString::number(e.number()) +
                        QStringLiteral(" ") + e.description());
        Host().messageBox(QStringLiteral("Eroare la actualizarea datelor personale suplimentare") + kBreak +
                              QString::number(e.number()) + QStringLiteral(" - ") + e.description(),
                          kTitle, 16);
        return false;
    }
    ck_ForFocus->setEnabled(true);
    ck_ForFocus->setFocus();
    // The route cells must be read before RefreshValues, which refills the grid from the database
    // and would wipe out what was typed.
    if (edition() == 252) saveRoute();
    enableControls(false);
    setMode(View);
    // The saved values shown again as they are now stored.
    readRow(marca_);
    // The readRow just before also renewed the snapshot in shown_. Without that, the next save
    // would take this one for a change made by another program.
    RefreshValues(1);
    ck_ForFocus->setEnabled(false);
    enableControls(false);
    if (QWidget* e = editorOf(QStringLiteral("DBtx_Marca"))) e->setFocus();
    viewSet();
    return true;
}

// The route row of the client edition, a statement of its own after the data.
void frmC_DaSupli::saveRoute() {
    // Text in a cell whose editor is still open has not reached the grid yet; without this the
    // last entry would be missing from the statement.
    if (xGridRute->view() && xGridRute->view()->editing()) xGridRute->view()->commitEdit();
    // Declared outside the try so that the handler can log it. It is still empty there when a cell
    // was refused before the statement was put together.
    QString sql;
    try {
        const auto cell = [this](const char* f) { return xGridRute->xbGetCellValue(1, QLatin1String(f)).trimmed(); };
        // An empty cell becomes NULL and "15" becomes 15, while "15a" raises an Error that ends in
        // the handler below, so that no part of the route row is written.
        const auto numberOrNull = [](const QString& t, const QString& caption) {
            if (t.isEmpty()) return QStringLiteral("NULL");
            bool ok = false;
            const qlonglong n = t.toLongLong(&ok);
            if (!ok)
                throw corvalt::Error(13, QStringLiteral("frmC_DaSupli"),
                                     QStringLiteral("Valoare nenumerica in coloana ") + caption);
            return QString::number(n);
        };
        // Goes to pPerson only; the archive table is read by fillRoutes but never written, since
        // editing does not start there.
        sql = QStringLiteral("UPDATE pPerson SET Den_Ruta = '") + DBUtils::QuoteSql(cell("Ruta"), QStringLiteral("Ruta")) +
              QStringLiteral("', NrLegitimTransp = '") +
              DBUtils::QuoteSql(cell("NrLegitimTransp"), QStringLiteral("Nr. Legitimatie")) +
              QStringLiteral("', NrTraseu = ") + numberOrNull(cell("NrTraseu"), QStringLiteral("Nr. Traseu")) +
              QStringLiteral(", idTransportator = ") +
              numberOrNull(cell("idTransportator"), QStringLiteral("Transportator")) +
              QStringLiteral(" WHERE Cod_Unit = ") + QString::number(CCod_Unit) + QStringLiteral(" AND Marca = ") +
              marca_;
        DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        // The supplementary data has already been saved by its own statement and stays saved.
        // ValDaSupli gets no sign of this failure and goes on to show the stored values.
        Host().logError(QStringLiteral("frmDaSupli::ValdaSupli::sqlStmt[") + sql + QLatin1Char(']'));
        Host().logError(QStringLiteral("frmDaSupli::ValdaSupli[") + e.description() + QLatin1Char(']'));
        Host().messageBox(QStringLiteral("Eroare la salvarea informatiilor de transport."), kTitle, 16);
    }
}

// ---- the studies panel ----

void frmC_DaSupli::panelColour(const QColor& c) {
    QPalette p = pct_Studii->palette();
    p.setColor(QPalette::Window, c);
    pct_Studii->setPalette(p);
}

bool frmC_DaSupli::readStudies() {
    const QString sql = DaSupliStudies::Statement(marca_);
    try {
        studies_ = DBConn->Execute(sql);
        studies_->setWatched(true);  // posted by DaSupliStudies::Save
        // The fields are set up before the recordset is bound, so the grid meets them in their
        // final form.
        setStudyProperties();
        DBgr_Studii->setDBDataSource(studies_);
        return true;
    } catch (const corvalt::Error& e) {
        // Without a recordset the study methods return early, and openStudies does not open the
        // panel.
        studies_.reset();
        Host().logError(QStringLiteral("frmC_DaSupli::Studii"), e.numberAndDescription());
        Host().messageBox(QStringLiteral("Eroare la citirea studiilor ...") + kBreak + e.numberAndDescription(), kTitle,
                          16);
        return false;
    }
}

void frmC_DaSupli::setStudyProperties() {
    DaSupliStudies::Lay(*studies_, marca_.toInt());
}

void frmC_DaSupli::studyActions() {
    if (studyMode_ != View)
        editSet();
    else
        viewSet();
}

void frmC_DaSupli::openStudies() {
    if (!readStudies()) return;
    // The stack is not kept as a member; it is reached as the parent of the panel, which is one of
    // its pages.
    auto* lower = qobject_cast<QStackedWidget*>(pct_Studii->parentWidget());
    if (lower) lower->setCurrentWidget(pct_Studii);
    pct_Studii->setVisible(true);
    panelColour(kPanelRest);
    studyMode_ = View;
    // The rows in the panel belong to marca_, so the number must not change under them.
    ctl(QStringLiteral("DBtx_Marca"))->setEnabled(false);
    viewSet();
    DBgr_Studii->setFocus();
}

void frmC_DaSupli::closeStudies() {
    // A row still being added or changed is given up first, so that the recordset is not left with
    // an open edit behind a closed panel.
    if (studyMode_ != View) cancelStudy();
    auto* lower = qobject_cast<QStackedWidget*>(pct_Studii->parentWidget());
    if (lower) lower->setCurrentIndex(0);
    panelColour(kPanelRest);
    viewSet();
}

void frmC_DaSupli::addStudy() {
    if (!studies_ || InArh || studyMode_ != View) return;
    try {
        // The unit and the number tie the new row to this employee, so they are filled in by the
        // program and not left to the clerk.
        studies_->AddNew();
        const std::pair<const char*, Value> defaults[] = {{"Cod_Unit", Value(int32_t(CCod_Unit))},
                                                         {"Marca", Value(int32_t(marca_.toInt()))},
                                                         {"Niv", Value(int32_t(0))},
                                                         {"SubGr", Value(QStringLiteral("  "))}};
        for (const auto& [n, v] : defaults) studies_->Fields()->Item(QLatin1String(n))->setValue(v);
        DBgr_Studii->Refresh();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmC_DaSupli::AddStudii"), e.numberAndDescription());
        return;
    }
    // The mode changes only after the recordset has accepted the new row. If AddNew or a default
    // fails, the method has already returned and the panel stays in View.
    studyMode_ = Adding;
    panelColour(kPanelAdd);
    studyActions();
}

void frmC_DaSupli::modifyStudy() {
    // Edit works on the current row of studies_, so there has to be one, and no other edit may be
    // open.
    if (!studies_ || studies_->IsEmpty() || studies_->Eof() || InArh || studyMode_ != View) return;
    try {
        studies_->Edit();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmC_DaSupli::ModStudii"), e.numberAndDescription());
        return;
    }
    studyMode_ = Modifying;
    panelColour(kPanelModify);
    studyActions();
}

void frmC_DaSupli::deleteStudy() {
    if (!studies_ || studies_->IsEmpty() || studies_->Eof() || InArh || studyMode_ != View) return;
    // The panel keeps this colour while the question is on the screen and returns to rest whatever
    // the answer is.
    panelColour(kPanelDelete);
    if (Host().messageBox(QStringLiteral("Sigur stergeti inregistrarea selectata ?"), kTitle, 36) ==
        corvalt::host::IDYES) {
        DBgr_Studii->setHandleEvents(false);
        try {
            studies_->Delete();
        } catch (const corvalt::Error& e) {
            Host().logError(QStringLiteral("frmC_DaSupli::DelStudii"), e.numberAndDescription());
            Host().messageBox(QStringLiteral("Eroare la stergere ...") + kBreak + e.numberAndDescription(), kTitle,
                              16);
        }
        // Also reached after a failed deletion, since the handler above does not leave the method;
        // the grid would otherwise stay deaf to its events.
        DBgr_Studii->setHandleEvents(true);
        DBgr_Studii->Refresh();
    }
    panelColour(kPanelRest);
    viewSet();
}

void frmC_DaSupli::activateStudyColumn(const QString& field) {
    if (auto c = DBgr_Studii->GetColumnForField(field)) DBgr_Studii->setActiveColumn(c);
}

// The checks of the row before it is posted; false after the box, with its column active.
bool frmC_DaSupli::checkStudyRow() {
    // The checks themselves know nothing of the window. They report through this callback, which
    // shows the message and moves the grid to the column concerned.
    return DaSupliStudies::CheckRow(*studies_, [this](const QString& box, const char* column) {
        Host().messageBox(box, kTitle, 48);
        activateStudyColumn(QLatin1String(column));
        return false;
    });
}

bool frmC_DaSupli::saveStudy() {
    if (!studies_ || studyMode_ == View) return false;
    // The cell still being typed must get into the recordset before the row is checked. If it is
    // refused, the row stays in editing.
    if (!DBgr_Studii->FlushEditor()) return false;
    if (!checkStudyRow()) return false;
    const bool inserted = studyMode_ == Adding;
    try {
        if (!DaSupliStudies::Save(*studies_, marca_.toInt(), kTitle)) return false;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmC_DaSupli::ValStudii"), e.numberAndDescription());
        Host().messageBox(QStringLiteral("Eroare la salvare ...") + kBreak + e.numberAndDescription(), kTitle, 16);
        return false;
    }
    if (inserted) {
        // The new row's key, so that a later change or deletion here finds it.
        const Value id = OthersUtils::GetLastIdent(QStringLiteral("pStudii"));
        // The key is fetched right after the insert, before readStudies sends another statement.
        // The new read replaces studies_ and loses the position, so the saved row is searched for
        // by StudId; a negative position means not found, and the current row is then left where
        // it is.
        if (readStudies() && !id.isNull() && !id.isEmpty()) {
            const int32_t at = studies_->Search(Value(QStringLiteral("StudId")), id, 0);
            if (at >= 0) studies_->Move(at);
        }
    }
    DBgr_Studii->Refresh();
    panelColour(kPanelRest);
    studyMode_ = View;
    viewSet();
    return true;
}

void frmC_DaSupli::cancelStudy() {
    if (studies_ && studyMode_ != View) {
        try {
            // A failure here is only logged; the panel goes back to View all the same, so the
            // clerk is not held in an edit that cannot be ended.
            studies_->Cancel();
        } catch (const corvalt::Error& e) {
            Host().logError(e.numberAndDescription(), QStringLiteral("frmC_DaSupli::RenuntStudii"));
        }
    }
    DBgr_Studii->Refresh();
    panelColour(kPanelRest);
    studyMode_ = View;
    viewSet();
}

void frmC_DaSupli::studyCellEdited(int16_t column, Value& value, bool& cancel) {
    // The column number comes from the grid, so it is held against the present columns before it
    // is used as an index.
    if (!studies_ || column < 0 || column >= DBgr_Studii->Columns()->Count()) return;
    // The check goes by field name, so it does not depend on the order of the columns in the grid.
    const QString field = DBgr_Studii->Columns()->Item(column)->DataField();
    DaSupliStudies::CheckCell(field, value, cancel);
}

}  // namespace corvalt::staff
