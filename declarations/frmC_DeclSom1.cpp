/*
 * Shows one employer's monthly unemployment declaration as a grid of insured persons, typed in its
 * cells, with three column totals and a row count below. RunDeclSom drives the order: Init,
 * FormLoad, the modal loop, then deletion. Requery_DBGrid turns the month's template into the
 * recordset rstAsig_, which the grid, the actions and the totals layout share. Actions and grid
 * signals change that recordset; stateChanged then reads its state and swaps the action set, the
 * background and modDeclaratii::GridEditing, which blocks closing while a row is open. Totals and
 * count are queried from the table, not added up from the grid.
 */
#include "declarations/frmC_DeclSom1.h"

#include "declarations/GridEditKeys.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QResizeEvent>
#include <QStatusBar>
#include <QVBoxLayout>

#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/grid/CellEditor.h"
#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "declarations/modDecSom.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/value/Error.h"
#include "platform/widgets/Twips.h"
#include "shell/BoxTexts.h"
#include "shell/DBPersistEx.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modDeclaratii.h"
#include "shell/modGenerals.h"
#include "platform/host/HalmereMessageBox.h"
#include "shell/SavedRows.h"
#include "shell/Session.h"
#include "shell/wfActions.h"
#include "shell/wfMainForm.h"
#include "shell/wfZorvexInterface.h"
#include "staff/PersonalCode.h"

namespace corvalt::declarations {

using corvalt::Value;

namespace {

// Doubles as the window's object name, the source given with errors and the prefix of its log
// lines.
const QString kName = QStringLiteral("frmC_DeclSom1");

// The main set and the grid set, as the actions are appended.
struct ActionRow {
    // Actions_OnExecute compares this text to choose the routine, so a renamed entry must be
    // renamed there too. The "Main" prefix also counts: it decides whether the window is brought
    // forward afterwards.
    const char* name;
    int32_t key;
    const char* caption;
};
// Shown while no row is open. Both sets use some of the same keys, so a key's effect depends on
// the set published last: 121 closes the window from this set but abandons the row from the grid
// set.
const ActionRow kMainSet[] = {{"MainF1", 112, "Ajutor"},  {"MainF5", 116, "Sterg"},    {"MainF6", 117, "Modific"},
                              {"MainF8", 119, "Adauga"},  {"MainF9", 120, "Preluare"}, {"MainF10", 121, "Iesire"},
                              {"actShowDecSomAtor", 125, "&DeclSomAngajator"}};
// Shown while a row is being added or changed. Delete, take-over and exit are absent, so they
// cannot be started from the action bar in the middle of an edit.
const ActionRow kGridSet[] = {{"GridF1", 112, "Ajutor"}, {"GridF9", 120, "Validez"}, {"GridF10", 121, "Renunt"}};

// The fields whose in-cell editor the window hooks while their column is edited.
const char* const kHooked[] = {"BC", "CID", "CIV", "NON", "NZN", "CNPStr", "REC"};

// `direction` is "-> " on entry and "<- " on a normal end. Routines that return early on a failure
// skip the second call, so an unpaired "-> " in the log marks where one stopped.
void trace(const QString& direction, const QString& routine) {
    Host().logDebug(direction + kName + QStringLiteral("::") + routine);
}

// For messages about a step that returned false without throwing: ShowErr takes an Error, and this
// one carries number 0 and no text.
corvalt::Error noError() {
    return corvalt::Error(0, kName, QString());
}

// Set on an editor once the window listens to it.
const char* const kHookedOnce = "declSom1Hooked";

}  // namespace

frmC_DeclSom1::frmC_DeclSom1(QWidget* parent) : wfForm(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Declaratia de Somaj - Asigurati"));
    // RunDeclSom holds the pointer and deletes the window once ShowModal returns. If Qt deleted it
    // on close as well, it would be destroyed twice.
    setAttribute(Qt::WA_DeleteOnClose, false);
    buildControls();
}

frmC_DeclSom1::~frmC_DeclSom1() {
    Host().logDebug(QStringLiteral("frmC_DeclSom1~~~ Terminate()"));
}

// Builds the widgets once and connects the grid's signals; no data is read here. rstAsig_ is still
// empty when the first signals or resizes can arrive, which is why the handlers that use it test
// it first.
void frmC_DeclSom1::buildControls() {
    auto* outer = new QVBoxLayout(this);
    lbCaption = new QLabel(this);
    lbCaption->setObjectName(QStringLiteral("lbCaption"));
    lbCaption->setAlignment(Qt::AlignCenter);
    outer->addWidget(lbCaption);

    ShDBGrid = new QFrame(this);
    ShDBGrid->setObjectName(QStringLiteral("ShDBGrid"));
    ShDBGrid->setFrameShape(QFrame::Box);
    auto* inFrame = new QVBoxLayout(ShDBGrid);
    // Sizes here are given in twips and converted: 60 twips make 4 pixels at 15 twips to the
    // pixel. The margin leaves the frame's box line visible around the grid.
    inFrame->setContentsMargins(corvalt::widgets::pixels(60), corvalt::widgets::pixels(60),
                                corvalt::widgets::pixels(60), corvalt::widgets::pixels(60));
    DBGrid_ = new lattora::DBGrid(ShDBGrid);
    DBGrid_->setObjectName(QStringLiteral("DBGrid"));
    DBGrid_->setConfirmDeleteMsg(QString());
    // An editing grid: the row being added or changed is typed in its cells.
    DBGrid_->setHandleEvents(true);
    // This window is passed along with the grid, so the grid must already exist and be set to
    // handle its own events.
    EditOnKeys(DBGrid_, this);
    inFrame->addWidget(DBGrid_);
    outer->addWidget(ShDBGrid, 1);

    // The totals sit under their grid columns; layoutTotals places them.
    totals_ = new QWidget(this);
    // The boxes inside have no layout of their own; layoutTotals sets their geometry by hand. The
    // minimum height is needed because without a layout the widget would ask for no room. It
    // matches the height layoutTotals gives the boxes.
    totals_->setObjectName(QStringLiteral("pctTotals"));
    totals_->setMinimumHeight(corvalt::widgets::pixels(300));
    lbTotal = new QLabel(QStringLiteral("Total:"), totals_);
    lbTotal->setObjectName(QStringLiteral("lbTotal"));
    auto box = [this](const char* name) {
        auto* b = new fernholt::DBTextBox(totals_);
        b->setObjectName(QLatin1String(name));
        // Display only: the text is written by SetTotals, and a disabled box cannot take the focus
        // from the grid.
        b->setEnabled(false);
        b->setAlignment(1);
        return b;
    };
    txtBC = box("txtBC");
    txtCID = box("txtCID");
    txtCIV = box("txtCIV");
    outer->addWidget(totals_);

    sbMain = new QStatusBar(this);
    sbMain->setObjectName(QStringLiteral("sbMain"));
    sbMain->setSizeGripEnabled(false);
    auto* panel = new QLabel(sbMain);
    panel->setObjectName(QStringLiteral("sbMain(1)"));
    sbMain->addWidget(panel, 1);
    outer->addWidget(sbMain);

    // Out of view but enabled, so that its access key reaches it.
    Bt_DecSomAtor = new QPushButton(QStringLiteral("&DecSomAtor"), this);
    // Made a child of the window but not added to the layout, so placeButtonOutOfView alone
    // decides its geometry.
    Bt_DecSomAtor->setObjectName(QStringLiteral("Bt_DecSomAtor"));
    connect(Bt_DecSomAtor, &QPushButton::clicked, this, [this] { ShowDecSomAtor(); });

    popGridSort = new QMenu(this);
    popGridSort->setObjectName(QStringLiteral("popGridSort"));
    // The index is the sort direction that SortByColumn expects: 0 ascending, 1 descending. The
    // items get their text in headerDoubleClick. The lambda captures `this` and not the column, so
    // sortColumn_ is read when the item is chosen.
    for (int i = 0; i < 2; ++i) {
        QAction* item = popGridSort->addAction(QString());
        item->setObjectName(QStringLiteral("mnuGridSort(%1)").arg(i));
        connect(item, &QAction::triggered, this, [this, i] { SortByColumn(sortColumn_, i); });
    }

    connect(DBGrid_, &lattora::DBGrid::OnStateChanged, this, [this] { stateChanged(); });
    connect(DBGrid_, &lattora::DBGrid::BeforeColEdit, this,
            [this](int16_t column, bool& cancel) { beforeColEdit(column, cancel); });
    connect(DBGrid_, &lattora::DBGrid::AfterColEdit, this,
            [this](int16_t column, Value& value, bool& cancel) { afterColEdit(column, value, cancel); });
    // Scrolling sideways moves the columns but not the boxes under them, so they are placed again
    // on each scroll.
    connect(DBGrid_, &lattora::DBGrid::Scroll, this, [this] { layoutTotals(); });
    connect(DBGrid_, &lattora::DBGrid::HeaderDBLClick, this,
            [this](int16_t column, int16_t shift) { headerDoubleClick(column, shift); });
}

// Must succeed before FormLoad, which takes the employer's name from rstDateUnit_. False means the
// window cannot be used, and RunDeclSom then deletes it unshown.
bool frmC_DeclSom1::Init() {
    trace(QStringLiteral("-> "), QStringLiteral("Init()"));
    try {
        rstDateUnit_ = modDeclaratii::GetRstDateUnit();
        if (!rstDateUnit_) return false;
        // The employer recordset is also published for the other declaration code; closeEvent
        // withdraws it again.
        modDeclaratii::RstDateUnit = rstDateUnit_;
        // The argument tells the archive tables ("Arh") from the current ones. Its result is the
        // result of Init.
        const bool solved = modDecSom::SolveRecXA2(InArh ? QStringLiteral("Arh") : QString());
        trace(QStringLiteral("<- "), QStringLiteral("Init()"));
        return solved;
    } catch (const corvalt::Error& e) {
        modGenerals::ErrBox(QStringLiteral("frmC_DeclSom1::Init()"), QString(), false, e);
        return false;
    }
}

// Replaces the whole action bar with one of the two sets and remembers which in gridSet_, so that
// stateChanged rebuilds it only when the set really changes.
void frmC_DeclSom1::publishSet(bool grid) {
    gridSet_ = grid;
    wfActions* acts = Actions();
    // Events are held off while the list is cleared and refilled, so no handler runs against a
    // half-built set. They must be on again before the set is shown, or its actions would do
    // nothing.
    acts->DisableEvents = true;
    acts->Clear();
    if (grid)
        for (const ActionRow& a : kGridSet) acts->Append(QLatin1String(a.name), a.key, QLatin1String(a.caption), false, true, true);
    else
        for (const ActionRow& a : kMainSet) acts->Append(QLatin1String(a.name), a.key, QLatin1String(a.caption), false, true, true);
    acts->DisableEvents = false;
    acts->show();
}

// Fills the window for the month GCf_L_s.GCf_A_s. The main action set goes up first, then the
// employer's name, then the grid; a missing employer or grid definition is reported here and ends
// the load with false.
bool frmC_DeclSom1::FormLoad() {
    trace(QStringLiteral("-> "), QStringLiteral("Form_Load()"));
    publishSet(false);
    // LoadForm
    wfZorvexInterface::SetTextLCD(QString());
    lbCaption->setText(QStringLiteral("Date pentru DECLARATIA LUNARA DE SOMAJ A ASIGURATILOR ") +
                       QString::number(GCf_L_s) + QLatin1Char('.') + QString::number(GCf_A_s));
    try {
        // A missing employer is thrown as an error only to reach the catch below, so it gets the
        // same message as a failed read.
        if (!rstDateUnit_ || rstDateUnit_->IsEmpty())
            throw corvalt::Error(91, kName, QStringLiteral("Datele angajatorului lipsesc"));
        rstDateUnit_->MoveFirst();
        setWindowTitle(QStringLiteral("Declaratia de Somaj - Asigurati - ") +
                       rstDateUnit_->GetFldAsString(QStringLiteral("DenUnit")));
    } catch (const corvalt::Error& e) {
        modDeclaratii::ShowErr(e, QStringLiteral("Eroare la incarcarea declaratiei de somaj a angajatilor ..."), kName,
                               QStringLiteral("LoadForm()"), 0, 16);
        return false;
    }
    if (!Requery_DBGrid()) {
        modDeclaratii::ShowErr(noError(), QStringLiteral("Nu se poate accesa definitia declaratiei ..."), kName,
                               QStringLiteral("LoadForm"), -1, 64);
        return false;
    }
    // The CIV total shows with its column (the formats before 2007).
    layoutTotals();
    modDeclaratii::SetBkColor(this, 0);
    // Requery_DBGrid refreshes the row count itself but not the totals, so they are asked for
    // separately here, as they are in PrelGenSom.
    SetTotals();
    modDeclaratii::DeclValidSet = 0;
    FinishLoad();
    placeButtonOutOfView();
    trace(QStringLiteral("<- "), QStringLiteral("Form_Load()"));
    return true;
}

QString frmC_DeclSom1::periodDate() const {
    return modDeclaratii::MonthDate();
}

// Case does not matter, and with no recordset the answer is false. The columns come from the
// month's template, so a field present in one period may be absent in another; code that names a
// field tests it here before asking for it by name.
bool frmC_DeclSom1::hasField(const char* name) const {
    if (!rstAsig_) return false;
    for (const auto& f : *rstAsig_->Fields())
        if (f->Name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Rebuilds the recordset and binds the grid to it; used at load, after a sort and after a
// take-over. If the template is missing or the query fails, it returns false before rstAsig_ is
// replaced, so the grid keeps the rows it had. Once the new recordset exists the result is true,
// even if one of the later steps was logged as failed.
bool frmC_DeclSom1::Requery_DBGrid() {
    trace(QStringLiteral("-> "), QStringLiteral("Requery_DBGrid()"));
    std::optional<QString> text;
    try {
        text = modDeclaratii::TemplateForMonth(QStringLiteral("Corvalt.DeclSomAsiguratiProps"),
                                               modDeclaratii::TemplateBound::Unemployment);
        if (!text)
            throw corvalt::Error(3021, kName,
                                 QStringLiteral("Nu exista definitia grilei pentru perioada ") + periodDate());
    } catch (const corvalt::Error& e) {
        modDeclaratii::ShowErr(e, QStringLiteral("Eroare la interogare date (a)..."), kName,
                               QStringLiteral("Requery_DBGrid"), 0, 16);
        return false;
    }
    // The template is SQL with placeholders for unit, year, month, table and order. order_ goes in
    // as text and holds the clause last built by SortByColumn, so the chosen sort outlives a
    // requery.
    const QString definition = modDeclaratii::Substitute(
        *text, {{QStringLiteral("@CodUnit"), QString::number(CCod_Unit)},
                {QStringLiteral("@AN"), QString::number(GCf_A_s)},
                {QStringLiteral("@LN"), QString::number(GCf_L_s)},
                {QStringLiteral("@pXA1"), modDecSom::SomTable("XA1")},
                {QStringLiteral("{ORDER}"), order_}});
    std::shared_ptr<stravon::DBRecordset> rs;
    try {
        rs = DBPersistEx::DBRstCreate(definition, DBConn);
    } catch (const corvalt::Error& e) {
        modDeclaratii::ShowErr(e, QStringLiteral("Eroare la interogare date (a)..."), kName,
                               QStringLiteral("Requery_DBGrid"), 0, 16);
        return false;
    }
    // The steps after the recordset: each that fails is passed over.
    auto step = [](const std::function<void()>& body) {
        // Each block has its own try, so a failure in one, such as a field property that cannot be
        // set, does not keep the next from binding the grid.
        try {
            body();
        } catch (const corvalt::Error& e) {
            Host().logError(kName + QStringLiteral("::Requery_DBGrid"), e.numberAndDescription());
        }
    };
    step([&] {
        // An empty set has no row to move to. Otherwise the cursor ends on the first row.
        if (!rs->IsEmpty()) {
            rs->MoveLast();
            rs->MoveFirst();
        }
    });
    // Must come before the field step: hasField looks in rstAsig_, not in rs, and would otherwise
    // answer for the previous recordset, or always false on the first load.
    rstAsig_ = rs;
    step([&] {
        auto fields = rs->Fields();
        for (const char* n : {"MarcaStr", "CNPStr"})
            if (hasField(n)) fields->Item(QLatin1String(n))->setDataType(200);
        // The limit is put on CNP although the user types in CNPStr: editorChanged looks the
        // editor's limit up under CNP, and so stops the typing at 13 characters.
        if (hasField("CNP")) fields->Item(QStringLiteral("CNP"))->AddProperty(QStringLiteral("FieldSize"), Value(int32_t(13)));
        // A number column's editor takes as many digits as its FieldSize: its display
        // format ("#0") would otherwise be the shape of what is typed, two digits.
        for (const auto& f : *fields) {
            // Fields that already carry an EditFormatString keep it, and text fields or fields
            // without properties need none.
            if (!f->IsNumericType() || !f->hasProperties() || f->Properties()->Find(QStringLiteral("EditFormatString")))
                continue;
            const auto size = f->Properties()->Find(QStringLiteral("FieldSize"));
            const int n = size ? size->Value().toInt32() : 0;
            // One placeholder per digit, the last a 0 so that zero still shows: FieldSize 5 gives
            // "####0" and FieldSize 1 gives "0". A missing or zero size adds nothing, which also
            // keeps n - 1 from going negative.
            if (n > 0)
                f->AddProperty(QStringLiteral("EditFormatString"), Value(QString(n - 1, QLatin1Char('#')) + QLatin1Char('0')));
        }
        for (const auto& f : *fields) {
            // A field without the InGrid property keeps the visibility it came with; with it, only
            // the value 1 shows the column.
            if (!(f->hasProperties() && f->Properties()->Find(QStringLiteral("InGrid")))) continue;
            f->setVisible(f->Properties()->Find(QStringLiteral("InGrid"))->Value().toInt32() == 1);
        }
        // Runs after the InGrid loop on purpose: in these later periods the three columns are
        // shown whatever InGrid says, and the loop would hide them again if it came second.
        if (modDecSom::Period() > 24110)
            for (const char* n : {"NOSST", "NZSST", "SB"})
                if (hasField(n)) fields->Item(QLatin1String(n))->setVisible(true);
    });
    step([&] {
        // The definition's events: the personal-code warning before a row is written,
        // the totals after it is written or deleted.
        rs->Events().OnUpdate = [this](bool&) {
            const auto text = [this](const char* n) { return rstAsig_->GetFldAsString(QLatin1String(n)); };
            // Only a warning: the bool& argument is left alone, so a wrong code is logged and
            // shown but the row is not refused here.
            if (staff::myModSF::ValidCNP(text("CNPStr"), 0)) return;
            Host().logError(QStringLiteral("CNP eronat:: Marca ") + text("MarcaStr") + QStringLiteral(", Nume ") +
                            text("Nume") + QStringLiteral(", CNP ") + text("CNPStr"));
            wfCommon::MsgBoxEx(QStringLiteral("Cod numeric personal incorect ..."),
                               QStringLiteral("Marca ") + text("MarcaStr") + QStringLiteral(" - ") + text("Nume"), 64,
                               kTitle, 0);
        };
        // Totals and count are read back from the table, so they have to wait until the row has
        // been written; asking in OnUpdate would give the old sums.
        rs->Events().AfterUpdate = [this] {
            SetTotals();
            SetTextSb();
        };
        rs->Events().AfterDelete = [this] {
            SetTotals();
            SetTextSb();
        };
    });
    step([&] {
        // A row another clerk changed or deleted since it was shown is not written over.
        rs->setWatched(true);
        // Painting is held until the columns are bound and aligned, so the half-made grid is not
        // seen.
        DBGrid_->setRedraw(false);
        DBGrid_->setAppearance(0);
        DBGrid_->setDBDataSource(rs);
        // Taken after the data source is set, because the loop below relies on the column count
        // that binding produces.
        corvalt::flexgrid::FlexGrid* fx = DBGrid_->hFlex();
        fx->setRowHeight(0, 800);
        for (int32_t c = fx->FixedCols(); c < fx->Cols(); ++c) {
            // The alignment applies to the current cell, so each header cell is selected in turn.
            // That leaves the cursor in the header row, and the two lines after the loop bring it
            // back to the first data cell.
            fx->setRow(0);
            fx->setCol(c);
            fx->setCellAlignment(4);
        }
        // With no data rows, Rows equals FixedRows and there is no such row to select; the same
        // holds for columns.
        if (fx->Rows() > fx->FixedRows()) fx->setRow(fx->FixedRows());
        if (fx->Cols() > fx->FixedCols()) fx->setCol(fx->FixedCols());
        DBGrid_->setAutoSizeColumn(1);
        DBGrid_->setRedraw(true);
    });
    SetTextSb();
    layoutTotals();
    trace(QStringLiteral("<- "), QStringLiteral("Requery_DBGrid()"));
    return true;
}

// Sums BC, CID and CIV over the unit and month straight from the table. It can run before a row
// edit is finished, but then counts the stored values, not the typed ones.
void frmC_DeclSom1::SetTotals() {
    const QString table = modDecSom::SomTable("XA1");
    const QString where = QStringLiteral(" WHERE cod_unit=") + QString::number(CCod_Unit) + QStringLiteral(" AND AD=") +
                          QString::number(GCf_A_s) + QStringLiteral(" AND LD=") + QString::number(GCf_L_s);
    const std::pair<const char*, fernholt::DBTextBox*> sums[] = {{"BC", txtBC}, {"CID", txtCID}, {"CIV", txtCIV}};
    for (const auto& [column, box] : sums) {
        // One query and one try per column: if one column cannot be summed, its box keeps its text
        // and the other two are still refreshed.
        try {
            // The inner COALESCE covers a null in a row, the outer one a month without rows, where
            // SUM itself is null. Rows of 100, null and 50 give 150; no rows give 0.
            auto rs = DBConn->Execute(QStringLiteral("SELECT COALESCE(SUM(COALESCE(") + QLatin1String(column) +
                                      QStringLiteral(",0)),0) AS S FROM ") + table + where);
            const double s = rs && !rs->IsEmpty() ? rs->GetFldAsDouble(QStringLiteral("S")) : 0.0;
            box->setText(modDeclaratii::GridNumber(s));
        } catch (const corvalt::Error& e) {
            Host().logError(kName + QStringLiteral("::SetTotals"), e.numberAndDescription());
        }
    }
}

// Counts with the same unit and month condition as SetTotals, so the count and the sums speak of
// the same rows. A failed query leaves the old text and is only logged.
void frmC_DeclSom1::SetTextSb() {
    auto* panel = sbMain->findChild<QLabel*>(QStringLiteral("sbMain(1)"));
    try {
        auto rs = DBConn->Execute(QStringLiteral("SELECT count(*) AS N FROM ") + modDecSom::SomTable("XA1") +
                                  QStringLiteral(" WHERE cod_unit=") + QString::number(CCod_Unit) +
                                  QStringLiteral(" AND AD=") + QString::number(GCf_A_s) + QStringLiteral(" AND LD=") +
                                  QString::number(GCf_L_s));
        const int32_t n = rs && !rs->IsEmpty() ? rs->GetFldAsLong(QStringLiteral("N")) : 0;
        if (panel) panel->setText(QString::number(n) + QStringLiteral(" inregistrari..."));
    } catch (const corvalt::Error& e) {
        Host().logError(kName + QStringLiteral("::SetTextSb"), e.numberAndDescription());
    }
}

// ---- Actions

void frmC_DeclSom1::Actions_OnExecute(wfAction* action) {
    // Dispatch is by name, with the names of kMainSet and kGridSet; an unknown name is ignored.
    const QString name = action->Name();
    if (name == QLatin1String("MainF1") || name == QLatin1String("GridF1")) {
        if (name == QLatin1String("MainF1")) wfZorvexInterface::ShowHelp(HelpTopic());
    } else if (name == QLatin1String("MainF5")) {
        MainF5();
    } else if (name == QLatin1String("MainF6")) {
        MainF6();
    } else if (name == QLatin1String("MainF8")) {
        MainF8();
    } else if (name == QLatin1String("MainF9")) {
        PrelGenSom();
    } else if (name == QLatin1String("MainF10")) {
        // Returns at once, because a window that has just closed must not be activated and raised
        // by the lines at the end.
        close();
        return;
    } else if (name == QLatin1String("actShowDecSomAtor")) {
        ShowDecSomAtor();
    } else if (name == QLatin1String("GridF9")) {
        GridF9();
        return;
    } else if (name == QLatin1String("GridF10")) {
        GridF10();
        return;
    } else {
        return;
    }
    if (name.startsWith(QLatin1String("Main")) || name == QLatin1String("actShowDecSomAtor")) {
        activateWindow();
        raise();
    }
}

void frmC_DeclSom1::MainF5() {
    if (!rstAsig_ || rstAsig_->IsEmpty()) return;
    try {
        // Deletes the current row. The recordset's AfterDelete event refreshes the totals and the
        // count, so nothing more than a repaint is needed here.
        rstAsig_->Delete();
        DBGrid_->Refresh();
    } catch (const corvalt::Error& e) {
        modDeclaratii::ShowErr(e, QStringLiteral("Inregistrarea nu se poate sterge ..."), kName,
                               QStringLiteral("MainF5()"), -1, 16);
    }
}

void frmC_DeclSom1::MainF6() {
    if (!rstAsig_ || rstAsig_->IsEmpty()) return;
    try {
        // Opens the current row for change. The state is changed on the recordset, not through the
        // grid, so stateChanged is called directly to swap the action set.
        rstAsig_->Edit();
        DBGrid_->Refresh();
        stateChanged();
    } catch (const corvalt::Error& e) {
        modDeclaratii::ShowErr(e, QStringLiteral("Eroare la modificare ..."), kName, QStringLiteral("MainF6()"), -1, 16);
    }
}

// Starts a new row already tied to the unit and month shown. Cod_Unit, AD and LD are the columns
// that SetTotals and SetTextSb filter on; a row without them would be stored but missing from
// both.
void frmC_DeclSom1::MainF8() {
    if (!rstAsig_) return;
    try {
        auto fields = rstAsig_->Fields();
        // The employer's codes are reduced to their digits; with no employer row the default is
        // "0".
        const auto unit = [this](const char* n) {
            return rstDateUnit_ && !rstDateUnit_->IsEmpty()
                       ? modDeclaratii::FiscalCodeDigits(rstDateUnit_->GetFldAsString(QLatin1String(n)))
                       : QStringLiteral("0");
        };
        const std::pair<const char*, Value> defaults[] = {
            {"Cod_Unit", Value(int32_t(CCod_Unit))}, {"AD", Value(int32_t(GCf_A_s))},
            {"LD", Value(int32_t(GCf_L_s))},         {"CF", Value(unit("CodFiscal"))},
            {"CNPA", Value(unit("CNPA"))},           {"Marca", Value(int32_t(0))},
            {"MarcaStr", Value(QStringLiteral("0"))}, {"CNP", Value(QString())},
            {"CNPStr", Value(QString())},            {"Nume", Value(QString())}};
        // Defaults have to be on the fields before AddNew, which creates the row from them. Those
        // the month's template lacks are skipped.
        for (const auto& [n, v] : defaults)
            if (hasField(n)) fields->Item(QLatin1String(n))->setDefaultValue(v);
        rstAsig_->AddNew(-1);
        DBGrid_->Refresh();
        stateChanged();
    } catch (const corvalt::Error& e) {
        modDeclaratii::ShowErr(e, QStringLiteral("Eroare la adaugare ..."), kName, QStringLiteral("MainF8()"), -1, 16);
    }
}

void frmC_DeclSom1::GridF9() {
    if (!rstAsig_) return;
    // Read before anything is saved, because a successful save ends the adding state. Either the
    // grid or the recordset may be the one that knows of it.
    const bool adding = DBGrid_->State() == lattora::gridStateAddNew || rstAsig_->State() == stravon::dbRecStateAddNew;
    try {
        // Brings the text of the cell still being typed into the recordset first; otherwise the
        // last cell would be missing from both the CNP copy and the saved row.
        DBGrid_->FlushEditor();
        if (hasField("CNP") && hasField("CNPStr")) {
            const QString code = rstAsig_->GetFldAsString(QStringLiteral("CNPStr")).trimmed();
            // CNP is derived again from the trimmed CNPStr at each save, so the two cannot differ
            // in the stored row. A blank code is stored as null, not as an empty text.
            rstAsig_->Fields()->Item(QStringLiteral("CNP"))->setValue(code.isEmpty() ? Value::null() : Value(code));
        }
        // False leaves the routine before any state change, so the grid action set stays up and
        // the clerk can go on with the row or abandon it.
        if (!shell::SaveWatchedRecord(*rstAsig_,
                                      shell::DeclarationRowOf(*rstAsig_, QStringLiteral("asiguratului"),
                                                              QStringLiteral("Nume"), QStringLiteral("declaratia de somaj")),
                                      kTitle))
            return;
    } catch (const corvalt::Error& e) {
        modDeclaratii::ShowErr(e, QStringLiteral("Inregistrarea nu se poate salva ..."), kName, QStringLiteral("GridF9()"),
                               -1, 16);
        return;
    }
    if (adding) {
        // The key of this row's own insert, never the table's latest.
        try {
            auto rs = DBConn->Execute(stravon::Dialect::LastInsertKeySql(*DBConn));
            if (rs && !rs->IsEmpty() && hasField("Id")) {
                const Value id = rs->Fields()->Item(0)->Value();
                // The new key goes directly into the matrix cell of the current row. Without it
                // the row shown would not carry the Id of its stored record. The key has to fit in
                // 32 bits.
                rstAsig_->SetMatrixValueRaw(rstAsig_->RecNo(), rstAsig_->Fields()->Item(QStringLiteral("Id"))->index32(),
                                            Value(int32_t(id.toDouble())));
            }
        } catch (const corvalt::Error& e) {
            modDeclaratii::ShowErr(e, QStringLiteral("Inregistrarea nu se poate salva ..."), kName,
                                   QStringLiteral("GridF9()"), -1, 16);
        }
    }
    DBGrid_->Refresh();
    stateChanged();
}

// Abandons the open row. A failing Cancel is only logged, and stateChanged then follows whatever
// state the recordset is really in, so the action set cannot run ahead of it.
void frmC_DeclSom1::GridF10() {
    if (!rstAsig_) return;
    try {
        rstAsig_->Cancel();
    } catch (const corvalt::Error& e) {
        Host().logError(kName + QStringLiteral("::GridF10()"), e.numberAndDescription());
    }
    DBGrid_->Refresh();
    stateChanged();
}

// The one place where the browsing or editing look is decided. It is called by the grid's signal
// and directly by the actions, and may run repeatedly: the action set is rebuilt only when
// gridSet_ disagrees.
void frmC_DeclSom1::stateChanged() {
    const int32_t state = rstAsig_ ? rstAsig_->State() : 0;
    // Either side can be first to leave the ready state, the recordset through an action or the
    // grid through typing, so one of them is enough.
    const bool editing = state == stravon::dbRecStateAddNew || state == stravon::dbRecStateEdit ||
                         DBGrid_->State() != lattora::gridStateReady;
    if (editing) {
        modDeclaratii::GridEditing = 1;
        // Colour 1 marks a row being added, 2 one being changed, 0 browsing. If only the grid is
        // busy, the recordset does not yet say which it is and the colour stays as it was.
        if (state == stravon::dbRecStateEdit) modDeclaratii::SetBkColor(this, 2);
        if (state == stravon::dbRecStateAddNew) modDeclaratii::SetBkColor(this, 1);
        if (!gridSet_) publishSet(true);
    } else {
        modDeclaratii::GridEditing = 0;
        modDeclaratii::SetBkColor(this, 0);
        if (gridSet_) publishSet(false);
    }
}

// ---- In-cell editing

QString frmC_DeclSom1::fieldOfColumn(int16_t column) const {
    const auto& columns = DBGrid_->Columns();
    // An empty name stands for "no such column". SortByColumn stops on it, and it matches none of
    // the names compared elsewhere.
    if (!columns || column < 0 || column >= columns->Count()) return QString();
    return columns->Item(column)->DataField();
}

void frmC_DeclSom1::beforeColEdit(int16_t column, bool&) {
    hookEditor(column);
}

// Called as a column's editing starts. It stores the editor's control in the hook of its field,
// and connects to the control the first time it is seen. Columns outside kHooked leave without a
// trace.
void frmC_DeclSom1::hookEditor(int16_t column) {
    const QString field = fieldOfColumn(column);
    lattora::CellEditor* editor = DBGrid_->Columns()->Item(column)->EditControl();
    if (!editor || !editor->control()) return;
    QWidget* control = editor->control();
    for (const char* n : kHooked) {
        if (field.compare(QLatin1String(n), Qt::CaseInsensitive) != 0) continue;
        if (field.compare(QStringLiteral("REC"), Qt::CaseInsensitive) == 0) {
            m_cmbREC = control;
            // A lambda cannot be connected uniquely: each editor is connected once.
            if (auto* combo = qobject_cast<fernholt::DBComboBox*>(control); combo && !combo->property(kHookedOnce).toBool()) {
                combo->setProperty(kHookedOnce, true);
                // The connection outlives the edit, so the handler first checks that this combo is
                // still the hooked one; after releaseHook its signal is ignored.
                connect(combo, &fernholt::DBComboBox::RollUp, this, [this, combo] {
                    if (m_cmbREC == combo) RecChosen(combo->ListIndex());
                });
            }
            return;
        }
        // Inside the loop the field is known to be in kHooked and not REC, so the last branch can
        // only be CNPStr.
        QPointer<QWidget>* hook = field.compare(QStringLiteral("BC"), Qt::CaseInsensitive) == 0    ? &m_BC
                                  : field.compare(QStringLiteral("CID"), Qt::CaseInsensitive) == 0 ? &m_CID
                                  : field.compare(QStringLiteral("CIV"), Qt::CaseInsensitive) == 0 ? &m_CIV
                                  : field.compare(QStringLiteral("NON"), Qt::CaseInsensitive) == 0 ? &m_NON
                                  : field.compare(QStringLiteral("NZN"), Qt::CaseInsensitive) == 0 ? &m_NZN
                                                                                                    : &m_CNP;
        *hook = control;
        if (auto* box = qobject_cast<fernholt::DBTextBox*>(control)) {
            // One text box serves every plain column: its change goes to the field whose
            // hook holds it at that moment.
            if (!box->property(kHookedOnce).toBool()) {
                box->setProperty(kHookedOnce, true);
                connect(box, &fernholt::DBTextBox::Change, this, [this, box] {
                    const std::pair<QPointer<QWidget>*, const char*> hooks[] = {
                        {&m_BC, "BC"}, {&m_CID, "CID"}, {&m_CIV, "CIV"}, {&m_NON, "NON"}, {&m_NZN, "NZN"}, {&m_CNP, "CNP"}};
                    // The first hook holding the box wins. A hook left over from an earlier column
                    // would take the change for itself: with m_BC not released, typing in NON
                    // would be treated as BC. That is why afterColEdit releases it.
                    for (const auto& [h, name] : hooks)
                        if (h->data() == box) {
                            editorChanged(QLatin1String(name));
                            return;
                        }
                });
            }
            // Called once directly, without waiting for a Change signal, so that the length limit
            // of this column replaces the previous one's before the first key. CNPStr is passed on
            // as CNP, the field that carries the size.
            editorChanged(hook == &m_CNP ? QStringLiteral("CNP") : field);
        }
        return;
    }
}

// Sets the editor's maximum length from the field's FieldSize. With no text box in the hook, no
// recordset or no FieldSize, the limit is left as it is.
void frmC_DeclSom1::editorChanged(const QString& field) {
    QPointer<QWidget> hook = field == QLatin1String("CNP") ? m_CNP
                             : field.compare(QStringLiteral("BC"), Qt::CaseInsensitive) == 0  ? m_BC
                             : field.compare(QStringLiteral("CID"), Qt::CaseInsensitive) == 0 ? m_CID
                             : field.compare(QStringLiteral("CIV"), Qt::CaseInsensitive) == 0 ? m_CIV
                             : field.compare(QStringLiteral("NON"), Qt::CaseInsensitive) == 0 ? m_NON
                                                                                               : m_NZN;
    auto* box = qobject_cast<fernholt::DBTextBox*>(hook.data());
    if (!box || !rstAsig_) return;
    try {
        auto f = rstAsig_->Fields()->Item(field);
        if (!(f->hasProperties() && f->Properties()->Find(QStringLiteral("FieldSize")))) return;
        box->setMaxLength(int16_t(f->Properties()->Find(QStringLiteral("FieldSize"))->Value().toInt32()));
    } catch (const corvalt::Error& e) {
        const QString hookName = field == QLatin1String("CNP") ? QStringLiteral("m_CNP") : QStringLiteral("m_") + field;
        modDeclaratii::ShowErr(e, QStringLiteral("Eroare la modificare ..."), kName,
                               hookName + QStringLiteral("_ObjectEvent(Change)"), -1, 16);
    }
}

// Applies the consequences of the item chosen in REC to the other fields of the row. The decision
// rests on the item's position, so changing the order of the list changes what happens here.
void frmC_DeclSom1::RecChosen(int position) {
    if (!rstAsig_) return;
    try {
        auto f = [this](const char* n) { return rstAsig_->Fields()->Item(QLatin1String(n)); };
        // Position 4 copies the row's present code to the CNPAnt pair, before the clerk types
        // another one; as elsewhere, a blank code becomes null in CNPAnt. Any other position
        // clears the pair, so a copy made by an earlier choice does not stay behind.
        if (position == 4) {
            const QString code = rstAsig_->GetFldAsString(QStringLiteral("CNPStr"));
            f("CNPAntStr")->setValue(Value(code));
            f("CNPAnt")->setValue(code.trimmed().isEmpty() ? Value::null() : Value(code));
        } else {
            f("CNPAntStr")->setValue(Value::null());
            f("CNPAnt")->setValue(Value::null());
        }
        // Position 3 zeroes the amounts and times, skipping the columns this period lacks, and
        // replaces the name by a single space.
        if (position == 3) {
            for (const char* n : {"BC", "CID", "NON", "NZL", "NZS"})
                if (hasField(n)) f(n)->setValue(Value(int32_t(0)));
            f("Nume")->setValue(Value(QStringLiteral(" ")));
        }
        DBGrid_->Refresh();
    } catch (const corvalt::Error& e) {
        modDeclaratii::ShowErr(e, QStringLiteral("Eroare la modificare ..."), kName,
                               QStringLiteral("m_cmbREC_ObjectEvent(RollUp)"), -1, 16);
    }
}

// Lets go of the hook of one field when its editing ends. The name lookup mirrors the one in
// hookEditor: a field added there needs its name here too, or its hook would stay set.
void frmC_DeclSom1::releaseHook(const QString& field) {
    for (auto* hook : {&m_BC, &m_CID, &m_CIV, &m_NON, &m_NZN, &m_CNP, &m_cmbREC}) {
        const QString name = hook == &m_CNP ? QStringLiteral("CNPStr") : hook == &m_cmbREC ? QStringLiteral("REC")
                             : hook == &m_BC ? QStringLiteral("BC") : hook == &m_CID ? QStringLiteral("CID")
                             : hook == &m_CIV ? QStringLiteral("CIV") : hook == &m_NON ? QStringLiteral("NON")
                                                                                         : QStringLiteral("NZN");
        if (name.compare(field, Qt::CaseInsensitive) == 0) *hook = nullptr;
    }
}

// Keeps the stored codes in step with the typed ones as the cell is left. CNP and CNPAnt are
// filled from `value`, the text just entered, trimmed, with null for a blank.
void frmC_DeclSom1::afterColEdit(int16_t column, Value& value, bool&) {
    const QString field = fieldOfColumn(column);
    if (!rstAsig_) return;
    try {
        if (field.compare(QStringLiteral("CNPStr"), Qt::CaseInsensitive) == 0) {
            const QString code = value.isNull() || value.isEmpty() ? QString() : value.toText();
            // The result is not used and cancel is not touched, so the cell can be left with a
            // code that does not pass the check.
            staff::myModSF::ValidCNP(code, 1);
            if (hasField("CNP"))
                rstAsig_->Fields()->Item(QStringLiteral("CNP"))->setValue(code.trimmed().isEmpty() ? Value::null() : Value(code.trimmed()));
        } else if (field.compare(QStringLiteral("CNPAntStr"), Qt::CaseInsensitive) == 0) {
            const QString code = value.isNull() || value.isEmpty() ? QString() : value.toText();
            if (hasField("CNPAnt"))
                rstAsig_->Fields()->Item(QStringLiteral("CNPAnt"))->setValue(code.trimmed().isEmpty() ? Value::null() : Value(code.trimmed()));
        }
    } catch (const corvalt::Error& e) {
        modDeclaratii::ShowErr(e, QStringLiteral("Eroare la modificare ..."), kName, QStringLiteral("AfterColEdit"), -1, 16);
    }
    // Placed after the catch, so the hook is released even when the copy failed; a later edit then
    // starts with none left over.
    releaseHook(field);
}

// ---- Sorting

void frmC_DeclSom1::headerDoubleClick(int16_t column, int16_t) {
    if (!rstAsig_ || rstAsig_->IsEmpty()) return;
    popGridSort->actions().at(0)->setText(QStringLiteral("Sortare crescatoare"));
    popGridSort->actions().at(1)->setText(QStringLiteral("Sortare descrescatoare"));
    // Has to be stored before the menu opens: popup returns at once, and the item chosen later
    // reads sortColumn_.
    sortColumn_ = column;
    popGridSort->setProperty("tag", int(column));
    popGridSort->popup(QCursor::pos());
}

// Turns a column and a direction into the ORDER BY text and reads the rows again. With the column
// BC and item 1 the result is " ORDER BY BC DESC".
void frmC_DeclSom1::SortByColumn(int16_t column, int item) {
    const QString field = fieldOfColumn(column);
    if (field.isEmpty()) return;
    // The two text columns are sorted by their counterparts Marca and CNP. Sorted as text, number
    // 10 would come before 9.
    if (field.compare(QStringLiteral("MarcaStr"), Qt::CaseInsensitive) == 0)
        order_ = QStringLiteral(" ORDER BY Marca");
    else if (field.compare(QStringLiteral("CNPStr"), Qt::CaseInsensitive) == 0)
        order_ = QStringLiteral(" ORDER BY CNP");
    else
        order_ = QStringLiteral(" ORDER BY ") + field;
    order_ += item == 0 ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    Requery_DBGrid();
}

// ---- Take-over and the employer chapter

void frmC_DeclSom1::PrelGenSom() {
    trace(QStringLiteral("-> "), QStringLiteral("PrelGenSom()"));
    // The question is asked only when there are rows to lose; an empty month is filled straight
    // away. Anything but Yes leaves everything untouched.
    if (rstAsig_ && !rstAsig_->IsEmpty()) {
        if (wfCommon::MsgBoxEx(QStringLiteral("Datele actuale vor fi modificate\r\nConfirmati?"), QString(), 292,
                               QStringLiteral("Confirmare"), 0) != corvalt::host::IDYES)
            return;
    }
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati...se preiau inregistrarile!"));
    wfZorvexInterface::SetBusy(true);
    const modDecSom::TakeOverResult result = modDecSom::TakeOver();
    // Without a template the take-over has nothing to show, so the grid and totals are left as
    // they are. For the other results they are read again before the employer's figures are
    // refreshed.
    if (result != modDecSom::TakeOverResult::NoTemplate) {
        Requery_DBGrid();
        SetTextSb();
        SetTotals();
        if (!modDecSom::RefreshEmployerFS()) {
            wfZorvexInterface::SetBusy(false);
            wfZorvexInterface::SetTextLCD(QString());
            return;
        }
    }
    wfZorvexInterface::SetBusy(false);
    wfZorvexInterface::SetTextLCD(QString());
    trace(QStringLiteral("<- "), QStringLiteral("PrelGenSom()"));
}

void frmC_DeclSom1::ShowDecSomAtor() {
    // The button's access key works even while the grid action set is up, so the open row has to
    // be tested here: the employer totals would otherwise be made without it.
    if (modDeclaratii::GridEditing == 1) return;
    trace(QStringLiteral("-> "), QStringLiteral("ShowDecSomAtor()"));
    modDeclaratii::ShowWaitMsg(QStringLiteral("Se incarca macheta de generare a Declaratiei de Somaj a Angajatorului"));
    if (!modDecSom::WriteEmployerTotals()) return;  // told, the wait display cleared
    // The opener is a hook that may be unset; then the totals have been written and no window
    // follows.
    if (modDecSom::ShowEmployerWindow) {
        try {
            modDecSom::ShowEmployerWindow(this);
        } catch (const corvalt::Error& e) {
            // The wait display goes before the error message, so the two are not on screen
            // together.
            modDeclaratii::HideWaitMsg();
            modDeclaratii::ShowErr(e, QStringLiteral("Nu se poate accesa definitia declaratiei ..."), kName,
                                   QStringLiteral("ShowDecSomAtor()"), -1, 16);
        }
    }
    modDeclaratii::HideWaitMsg();
}

// ---- Closing and layout

bool frmC_DeclSom1::QueryUnload() {
    // A row being added or changed has to be saved or abandoned first, with GridF9 or GridF10.
    return modDeclaratii::GridEditing != 1;
}

void frmC_DeclSom1::closeEvent(QCloseEvent* event) {
    wfForm::closeEvent(event);
    // If the base class refused to close, the window lives on and still needs its events and the
    // employer recordset.
    if (!event->isAccepted()) return;
    if (rstAsig_) {
        // The handlers capture this window, and the recordset is shared with the grid and may
        // outlive it. Clearing them prevents a later call into a deleted window.
        rstAsig_->Events().OnUpdate = nullptr;
        rstAsig_->Events().AfterUpdate = nullptr;
        rstAsig_->Events().AfterDelete = nullptr;
    }
    // Withdrawn only if it is still the one Init published; a recordset set meanwhile by other
    // code is left in place.
    if (modDeclaratii::RstDateUnit == rstDateUnit_) modDeclaratii::RstDateUnit.reset();
    rstDateUnit_.reset();
    if (modDecSom::frm_DeclSom1 == this) modDecSom::frm_DeclSom1 = nullptr;
}

void frmC_DeclSom1::resizeEvent(QResizeEvent* event) {
    wfForm::resizeEvent(event);
    layoutTotals();
    placeButtonOutOfView();
}

// No height, so nothing of it shows; enabled and visible, so that its access key
// still presses it.
void frmC_DeclSom1::placeButtonOutOfView() {
    Bt_DecSomAtor->setMaximumHeight(0);
    // Keeps the Tab key from stopping on a control nobody can see.
    Bt_DecSomAtor->setFocusPolicy(Qt::NoFocus);
    Bt_DecSomAtor->setGeometry(0, 0, Bt_DecSomAtor->sizeHint().width(), 0);
}

// Places the label and the three boxes under their columns. It runs on load, requery, scroll and
// resize, and must cope with having no recordset yet: then only the label is placed.
void frmC_DeclSom1::layoutTotals() {
    using corvalt::widgets::pixels;
    const int height = pixels(300);
    // The grid lies inside a frame and the boxes inside totals_, so the grid's left edge is first
    // expressed in window coordinates and then made relative to totals_.
    const int gridLeft = DBGrid_->mapTo(this, QPoint(0, 0)).x() - totals_->x();
    lbTotal->setGeometry(std::max(0, gridLeft), 0, pixels(1000), height);
    if (!rstAsig_) return;
    const auto& columns = DBGrid_->Columns();
    if (!columns) return;
    // Each box under its column as the grid shows it now (scrolled or not); a box whose
    // column is out of sight is hidden with it.
    corvalt::flexgrid::FlexGrid* fx = DBGrid_->hFlex();
    // ColPos counts from the inner flex grid, which is narrower than DBGrid_ by its borders; half
    // the difference is the left one. A grid of 604 pixels with a flex grid of 600 shifts the
    // boxes by 2.
    const int inner = DBGrid_->mapTo(this, QPoint(0, 0)).x() - totals_->x() + (DBGrid_->width() - fx->width()) / 2;
    const std::pair<const char*, fernholt::DBTextBox*> boxes[] = {{"BC", txtBC}, {"CID", txtCID}, {"CIV", txtCIV}};
    int previousRight = lbTotal->geometry().right() + pixels(30);
    for (const auto& [field, box] : boxes) {
        const auto column = DBGrid_->GetColumnForField(QLatin1String(field));
        // hasField comes before the lookup by name, so a period without CIV simply hides that box.
        const bool shown = column && column->Visible() && hasField(field) &&
                           rstAsig_->Fields()->Item(QLatin1String(field))->Visible();
        bool fits = false;
        if (shown) {
            const int32_t c = column->FlexCol();
            // A box starts no further left than the end of the previous one plus a gap. If the
            // column begins at 100 and the previous box allows 120, it is placed at 120 instead of
            // overlapping.
            const int x = std::max(inner + pixels(fx->ColPos(c)), previousRight);
            const int width = std::max(pixels(column->Width()), pixels(600));
            // Hidden when its column is scrolled off to the left, or when the box would run past
            // the right edge of totals_. A hidden box does not move previousRight, so the next one
            // is not pushed aside for it.
            fits = c >= fx->LeftCol() && x + width <= totals_->width();
            if (fits) {
                box->setGeometry(x, 0, width, height);
                previousRight = x + width + pixels(30);
            }
        }
        box->setVisible(fits);
    }
}


// ---- The opener

namespace modDecSom {

// Opens the window and owns it from creation to deletion. The access check comes first, before
// anything is built or shown.
void RunDeclSom(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                int32_t aDefaAccess) {
    if (!wfZorvexInterface::HasAccessOrSay(aId, 6)) return;
    wfZorvexInterface::SetTextLCD(QStringLiteral("Se incarca macheta declaratiilor individuale de somaj ..."));
    if (frm_DeclSom1) {
        // One window at a time: it is modal, so a second request only brings it forward.
        frm_DeclSom1->raise();
        return;
    }
    Host().logDebug(QStringLiteral("Show frm_DeclSom1 FORM"));
    auto* w = new declarations::frmC_DeclSom1();
    // Set before Init, so a second request meanwhile finds the window. Every way out has to clear
    // it before the delete, or the next request would raise a window that no longer exists.
    frm_DeclSom1 = w;
    if (!w->Init()) {
        frm_DeclSom1 = nullptr;
        delete w;
        return;
    }
    w->SetIDMeniu(aCod, aId, aPath, aTipAccess, aDefaAccess);
    wfZorvexInterface::SetItemState(aCod, 1);
    Host().logDebug(QStringLiteral("RunAction [") + aCod.toText() + QStringLiteral("] ") + aId);
    // FormLoad has already told the clerk what failed, so the window is dropped here without
    // another message.
    if (!w->FormLoad()) {
        frm_DeclSom1 = nullptr;
        delete w;
        return;
    }
    modApp::RegisterInstance(QStringLiteral("frmC_DeclSom1"), w);
    // Returns only when the window has closed; the clean-up below depends on that.
    w->ShowModal(fMain.data());
    frm_DeclSom1 = nullptr;
    delete w;
}

}  // namespace modDecSom

}  // namespace corvalt::declarations
