/*
 * Shows the unit's insured persons for one month of the CAS declaration and lets the clerk add,
 * change, delete, sort and bulk-load them. Identity columns are typed in the grid, while days and
 * income are typed in a panel of unbound boxes, which showRowInPanel fills and GridF9 copies back
 * before saving. OpenDeclCAS drives the start: Init fetches the unit's record, then FormLoad
 * prepares the window and has Requery_DBGrid build the record set from the month's definition. The
 * flag editing_, kept in step with the record state by stateChanged, decides whether the boxes
 * recompute totals and whether the window may close.
 */
#include "declarations/frmC_DeclCAS1.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "controls/bound/DBTextBox.h"
#include "controls/grid/CellEditor.h"
#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBProperties.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "declarations/modDecCAS.h"
#include "declarations/modDecCASFunctions.h"
#include "declarations/modDecCASPrel.h"
#include "declarations/modDecCASRefresh.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/DBPersistEx.h"
#include "shell/Globals.h"
#include "shell/SavedRows.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/modDeclaratii.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfMainForm.h"
#include "shell/wfZorvexInterface.h"
#include "staff/PersonalCode.h"

namespace corvalt::declarations {

using corvalt::Value;


// Hooks that open the two neighbouring windows, empty until assigned. With this one empty,
// DeclAtor still refreshes the employer's figures and simply opens nothing; with ShowWorkingDays
// empty, ZileLucLun tells the clerk that the window cannot be started.
std::function<void(QWidget*)> frmC_DeclCAS1::ShowEmployerAnnex;
std::function<void(QWidget*)> frmC_DeclCAS1::ShowWorkingDays;

namespace {

const QString kName = QStringLiteral("frmC_DeclCAS1");
// Months are compared as year * 12 + month, the number period() returns: January 2007 is 2007 * 12
// + 1 = 24085 and August 2007 is 24092. A plain integer comparison therefore orders months
// correctly across a year's end.
constexpr int k2007L01 = 24085;
constexpr int k2007L08 = 24092;

// One entry of an action set. Key and shift together pick the action: actAnulRec and actCoreNrZile
// share key 124 and differ just in shift. The shown flag is a starting value that publishSet
// overrides for the four row and takeover actions.
struct ActionRow {
    const char* name;
    int32_t key;
    int16_t shift;
    const char* caption;
    bool shown;
};
// clang-format off
const ActionRow kMainSet[] = {
    {"actHelp",       112, 0, "Ajutor",                 true},
    {"actDelAng",     116, 0, "Sterg",                  false},
    {"actModAng",     117, 0, "Modific",                false},
    {"actAddAng",     119, 0, "Adaug",                  false},
    {"actPrelGen",    120, 0, "Preluare",               false},
    {"actCancel",     121, 0, "Iesire",                 true},
    {"actAnulRec",    124, 2, "Anulare Rectificativa",  true},
    {"actCoreNrZile", 124, 0, "Corectie NR. Zile",      true},
    {"actDeclAtor",   125, 0, "&DeclCASAngajator",      true},
    {"actZileLucLun", 126, 0, "Zile lucr. in luna",     true},
};
// The set published while a row is added or changed. Its keys 112, 120 and 121 also occur in the
// main set with other meanings, so the two sets must not be published together.
const ActionRow kGridSet[] = {
    {"GridF1",  112, 0, "Ajutor",  true},
    {"GridF9",  120, 0, "Validez", true},
    {"GridF10", 121, 0, "Renunt",  true},
};
// The panel: box, column of the row, the column it shows in the grid of boxes.
struct PanelBox { const char* name; int row; int column; int digits; };
// Boxes sit in grid columns 1, 3 and 5, beside the labels that buildControls puts in 0, 2 and 4;
// digits is the longest text a box takes. keepValues walks this table too, so a box added here is
// also remembered and put back by GridF10 and MainF8.
const PanelBox kBoxes[] = {
    {"txtTT", 0, 1, 4},   {"txtTV", 0, 5, 14},
    {"txtNN", 1, 1, 2},   {"txtPP", 1, 3, 2},   {"txtTVN", 1, 5, 12},
    {"txtDD", 2, 1, 2},   {"txtPPD", 2, 3, 2},  {"txtTVD", 2, 5, 12},
    {"txtSS", 3, 1, 2},   {"txtPPS", 3, 3, 2},  {"txtTVS", 3, 5, 12},
    {"txtzBASS", 4, 3, 2}, {"txtBASS", 4, 5, 12},
    {"txtzFAAMBP", 5, 3, 2}, {"txtFAAMBP", 5, 5, 12},
    {"DBtx_zCCCFP", 6, 3, 2},
};
// clang-format on
// The boxes the clerk edits while a row is added or changed.
const char* const kEditable[] = {"txtNN",    "txtDD",      "txtSS",  "txtPP",  "txtPPD", "txtPPS",
                                 "txtzBASS", "txtzFAAMBP", "txtTVN", "txtTVD", "txtTVS", "txtFAAMBP"};
// The boxes that add up to the total days in txtTT. The benefit days in txtzBASS and txtzFAAMBP
// are left out of the sum. Both recomputeTotal and GridF9 use this list, so the total on screen
// and the one saved follow the same rule.
const char* const kDayBoxes[] = {"txtNN", "txtDD", "txtSS", "txtPP", "txtPPD", "txtPPS", "DBtx_zCCCFP"};

void trace(const QString& routine) {
    Host().logDebug(kName + QStringLiteral("::") + routine);
}

// The month being worked on, as one number comparable with k2007L01 and k2007L08.
int period() {
    return int(GCf_A_s) * 12 + int(GCf_L_s);
}

// An error numbered 0, for steps that report failure by returning false and so leave no exception
// to hand to ShowErr.
corvalt::Error noError() {
    return corvalt::Error(0, kName, QString());
}

}  // namespace

frmC_DeclCAS1::frmC_DeclCAS1(QWidget* parent) : wfForm(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Declaratia CAS - Asigurati"));
    // Qt does not destroy the window when it closes. closeEvent detaches the record set and clears
    // frm_DeclCAS1, after which OpenDeclCAS builds a new window instead of raising the closed one.
    setAttribute(Qt::WA_DeleteOnClose, false);
    buildControls();
}

frmC_DeclCAS1::~frmC_DeclCAS1() {
    // The shared pointer is cleared just when it still refers to this window, so destroying an old
    // window cannot wipe the reference to a newer one.
    if (modDecCAS::frm_DeclCAS1 == this) modDecCAS::frm_DeclCAS1 = nullptr;
}

// Creates the controls and wires them up; no data is read here. Captions that depend on the month
// or the unit are filled in later by FormLoad.
void frmC_DeclCAS1::buildControls() {
    auto* outer = new QVBoxLayout(this);
    auto* head = new QHBoxLayout();
    lb_Caption = new QLabel(this);
    lb_Caption->setObjectName(QStringLiteral("lb_Caption"));
    head->addWidget(lb_Caption);
    head->addStretch(1);
    lbRectificativa = new QLabel(QStringLiteral("Rectificativa :"), this);
    lbRectificativa->setObjectName(QStringLiteral("lbRectificativa"));
    chkRectificativa = new QCheckBox(this);
    chkRectificativa->setObjectName(QStringLiteral("chkRectificativa"));
    // The tick is a display: setRectificativa sets it from the database and the clerk cannot
    // change it.
    chkRectificativa->setEnabled(false);
    head->addWidget(lbRectificativa);
    head->addWidget(chkRectificativa);
    outer->addLayout(head);

    DBGrid_ = new lattora::DBGrid(this);
    DBGrid_->setObjectName(QStringLiteral("DBGrid"));
    DBGrid_->setConfirmDeleteMsg(QString());
    // An editing grid: the insured person's codes are typed in its cells.
    DBGrid_->setHandleEvents(true);
    outer->addWidget(DBGrid_, 1);

    pctOthers = new QWidget(this);
    pctOthers->setObjectName(QStringLiteral("pctOthers"));
    auto* panel = new QGridLayout(pctOthers);
    const char* rowLabels[] = {"&Zile lucrate + Zile prestatii =",
                               "Cond. normale :",
                               "Cond. deosebite :",
                               "Cond. speciale :",
                               "Sup. din BASS :",
                               "Sup. din FAAMBP :",
                               "Crest. copil fara plata indemn. :"};
    const char* incomeLabels[] = {"&Venit :",
                                  "Cond. normale :",
                                  "Cond. deosebite :",
                                  "Cond. speciale :",
                                  "Sup. din BASS :",
                                  "Sup. din FAAMBP :",
                                  ""};
    for (int r = 0; r < 7; ++r) {
        auto* l = new QLabel(QLatin1String(rowLabels[r]), pctOthers);
        l->setObjectName(QStringLiteral("lbRow%1").arg(r));
        panel->addWidget(l, r, 0);
        // Rows 4 to 6 have no box in column 1, so their caption moves to column 2, next to the
        // days box in column 3, and the label in column 0 is emptied. The two labels of row 4 are
        // remembered because FormLoad rewords them.
        if (r >= 4 && r <= 6) {
            auto* d = new QLabel(QLatin1String(rowLabels[r]), pctOthers);
            d->setObjectName(QStringLiteral("lbDays%1").arg(r));
            panel->addWidget(d, r, 2);
            if (r == 4) lbBASSDays = d;
            l->setText(QString());
        }
        if (*incomeLabels[r]) {
            auto* i = new QLabel(QLatin1String(incomeLabels[r]), pctOthers);
            i->setObjectName(QStringLiteral("lbIncome%1").arg(r));
            panel->addWidget(i, r, 4);
            if (r == 4) lbBASSIncome = i;
        }
    }
    for (const PanelBox& b : kBoxes) {
        auto* box = new fernholt::DBTextBox(pctOthers);
        box->setObjectName(QLatin1String(b.name));
        box->setAlignment(1);
        box->setMaxLength(int16_t(b.digits));
        box->setText(QStringLiteral("0"));
        panel->addWidget(box, b.row, b.column);
        boxes_.insert(QLatin1String(b.name), box);
        const QString name = QLatin1String(b.name);
        // The handler works just while a row is being edited; showRowInPanel switches editing_ off
        // while it fills the boxes, so browsing rows recomputes nothing. A day box updates the
        // total days and one of the three income boxes updates the total income.
        connect(box, &fernholt::DBTextBox::Change, this, [this, name, box] {
            if (!editing_) return;
            // An emptied box becomes "0", so that the clerk sees the value that will be counted
            // and saved.
            if (box->Text().isEmpty()) box->setText(QStringLiteral("0"));
            for (const char* d : kDayBoxes)
                if (name == QLatin1String(d)) recomputeTotal();
            if (name == QLatin1String("txtTVN") || name == QLatin1String("txtTVD") ||
                name == QLatin1String("txtTVS"))
                recomputeIncome();
        });
    }
    outer->addWidget(pctOthers);

    sbMain = new QStatusBar(this);
    sbMain->setObjectName(QStringLiteral("sbMain"));
    sbMain->setSizeGripEnabled(false);
    auto* first = new QLabel(sbMain);
    // SetTextSb finds this label by its object name, so the two names must stay equal.
    first->setObjectName(QStringLiteral("sbMain(1)"));
    sbMain->addWidget(first, 1);
    outer->addWidget(sbMain);

    // The button is not added to a layout; resizeEvent gives it its place and size.
    Bt_DecCASAtor = new QPushButton(QStringLiteral("&DecCASAtor"), this);
    Bt_DecCASAtor->setObjectName(QStringLiteral("Bt_DecCASAtor"));
    connect(Bt_DecCASAtor, &QPushButton::clicked, this, [this] { DeclAtor(); });

    popGridSort = new QMenu(this);
    popGridSort->setObjectName(QStringLiteral("popGridSort"));
    for (int i = 0; i < 2; ++i) {
        QAction* item = popGridSort->addAction(i == 0 ? QStringLiteral("Sortare crescatoare")
                                                      : QStringLiteral("Sortare descrescatoare"));
        item->setObjectName(QStringLiteral("mnuGridSort(%1)").arg(i));
        // The menu entry carries just the direction, 0 for ascending and 1 for descending. The
        // column is the one headerDoubleClick stored in sortColumn_ before it opened the menu.
        connect(item, &QAction::triggered, this, [this, i] { SortByColumn(sortColumn_, i); });
    }

    connect(DBGrid_, &lattora::DBGrid::OnStateChanged, this, [this] { stateChanged(); });
    connect(DBGrid_, &lattora::DBGrid::BeforeColEdit, this,
            [this](int16_t column, bool& cancel) { beforeColEdit(column, cancel); });
    connect(DBGrid_, &lattora::DBGrid::AfterColEdit, this,
            [this](int16_t column, Value& value, bool& cancel) { afterColEdit(column, value, cancel); });
    connect(DBGrid_, &lattora::DBGrid::HeaderDBLClick, this,
            [this](int16_t column, int16_t shift) { headerDoubleClick(column, shift); });
}

// First step of opening, before anything is shown. The unit's record is fetched and also published
// in modDeclaratii::RstDateUnit, where it stays until closeEvent withdraws it. False means the
// window must not be opened; OpenDeclCAS then deletes it.
bool frmC_DeclCAS1::Init() {
    trace(QStringLiteral("Init()"));
    try {
        rstDateUnit_ = modDeclaratii::GetRstDateUnit();
        if (!rstDateUnit_) return false;
        modDeclaratii::RstDateUnit = rstDateUnit_;
        return modDecCAS::SolveRecXA12(InArh ? QStringLiteral("Arh") : QString(), rstDateUnit_);
    } catch (const corvalt::Error& e) {
        modGenerals::ErrBox(QStringLiteral("frmC_DeclCAS11::Init()"), QString(), false, e);
        return false;
    }
}

// Replaces the whole action set and records in gridSet_ which one is out, so that stateChanged can
// tell whether a switch is needed. The result depends on rstAsig_, which is why it is called again
// when the list is reloaded or becomes empty.
void frmC_DeclCAS1::publishSet(bool grid) {
    gridSet_ = grid;
    wfActions* acts = Actions();
    // Events are held back while the set is emptied and refilled, so that nobody reacts to a
    // half-built set.
    acts->DisableEvents = true;
    acts->Clear();
    const bool rows = rstAsig_ && !rstAsig_->IsEmpty();
    const ActionRow* begin = grid ? std::begin(kGridSet) : std::begin(kMainSet);
    const ActionRow* end = grid ? std::end(kGridSet) : std::end(kMainSet);
    for (const ActionRow* a = begin; a != end; ++a) {
        bool shown = a->shown;
        const QString name = QLatin1String(a->name);
        // Delete and change are offered when there is a row to act on. Add and takeover are
        // offered even on an empty month, since they are the ways to fill it.
        if (name == QLatin1String("actDelAng") || name == QLatin1String("actModAng")) shown = rows;
        if (name == QLatin1String("actAddAng") || name == QLatin1String("actPrelGen")) shown = true;
        acts->Append(name, a->key, QLatin1String(a->caption), a->shift != 0, shown, shown);
    }
    acts->DisableEvents = false;
    acts->show();
}

// Second step of opening, after Init. The action set is published first without rows, as rstAsig_
// is still null, and Requery_DBGrid publishes it again once the rows are known. False means the
// list could not be built and the caller discards the window.
bool frmC_DeclCAS1::FormLoad() {
    trace(QStringLiteral("Form_Load()"));
    wfZorvexInterface::SetBusy(true);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Se incarca macheta declaratiei A11..."));
    publishSet(false);
    const QString unit = rstDateUnit_ && !rstDateUnit_->IsEmpty()
                             ? rstDateUnit_->GetFldAsString(QStringLiteral("DenUnit")).trimmed()
                             : QString();
    setWindowTitle(QStringLiteral("Declaratia CAS - Asigurati - ") + unit);
    lb_Caption->setText(QStringLiteral("Date pentru DECLARATIA LUNARA DE CAS A ASIGURATILOR : ") +
                        QString::number(GCf_L_s) + QLatin1Char('.') + QString::number(GCf_A_s));
    // The same switch picks the column behind txtzBASS, PPCAS or PPBASS, in showRowInPanel and
    // GridF9. The captions have to follow it, or the clerk would type days under the wrong
    // heading.
    if (GCf_FBdAsS > 0) {
        lbBASSDays->setText(QStringLiteral("Zile ind. Bc CAS :"));
        lbBASSIncome->setText(QStringLiteral("Bc CAS pt. ind. :"));
    } else {
        lbBASSDays->setText(QStringLiteral("Sup. din BASS :"));
        lbBASSIncome->setText(QStringLiteral("Sup. din BASS :"));
    }
    if (!Requery_DBGrid()) {
        Host().logError(QStringLiteral("Ofrm_DeclCAS1::FormLoad"), QStringLiteral("0 - "));
        wfCommon::MsgBoxEx(QStringLiteral("Nu se poate accesa definitia declaratiei ..."),
                           QStringLiteral("LoadForm::Aft_Requery_DBGrid"), 16, kTitle, 0);
        wfZorvexInterface::SetBusy(false);
        return false;
    }
    // The two totals are computed, not typed. They are missing from kEditable, so lockPanel never
    // enables them again and disabling them once is enough.
    boxes_.value(QStringLiteral("txtTV"))->setEnabled(false);
    boxes_.value(QStringLiteral("txtTT"))->setEnabled(false);
    lockPanel(true);
    modDeclaratii::SetBkColor(this, 0);
    modDeclaratii::DeclValidSet = 1;
    FinishLoad();
    wfZorvexInterface::SetBusy(false);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Incarcarea machetei declaratiei A11 finalizata..."));
    return true;
}

// Looks a column up by name, ignoring case. The column list comes from the month's definition, so
// code that touches a column not present in each month asks here first. Without a record set the
// answer is false.
bool frmC_DeclCAS1::hasField(const char* name) const {
    if (!rstAsig_) return false;
    for (const auto& f : *rstAsig_->Fields())
        if (f->Name().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return true;
    return false;
}

// Builds the list again from the month's definition: fetch the text, fill in its placeholders,
// create the record set, hook its events, then bind it to the grid. Sorting, takeover and the mass
// corrections end here, because they change the rows or their order outside the record set. The
// old list stays in place until the new one exists, so a failure before that point leaves the grid
// as it was.
bool frmC_DeclCAS1::Requery_DBGrid() {
    trace(QStringLiteral("Requery_DBGrid()"));
    std::optional<QString> text;
    try {
        text = modDeclaratii::TemplateForMonth(QStringLiteral("Corvalt.DeclCASAsiguratiProps"),
                                               modDeclaratii::TemplateBound::Pension);
    } catch (const corvalt::Error& e) {
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea resursei Corvalt.DeclCASAsiguratiProps ..."),
                           QStringLiteral("Verificati conexiunea."), 48, kTitle, 0);
        if (modDecCAS::frm_DeclCAS1 == this) modDecCAS::frm_DeclCAS1 = nullptr;
        return false;
    }
    // No text without an error means that there is no definition for this month, which the clerk
    // is told as such, for example "01.2007".
    if (!text) {
        wfCommon::MsgBoxEx(QStringLiteral("Nu exista definitia declaratiei pentru %1.%2 ...")
                               .arg(GCf_L_s, 2, 10, QLatin1Char('0'))
                               .arg(GCf_A_s),
                           QString(), 48, kTitle, 0);
        return false;
    }
    // The order text may itself contain @pXA11 (see SortByColumn). The {ORDER} pair therefore
    // stands ahead of the @pXA11 pair, so that a replacement running in list order resolves the
    // name inside it as well.
    const QString definition =
        modDeclaratii::Substitute(*text, {{QStringLiteral("@CodUnit"), QString::number(CCod_Unit)},
                                          {QStringLiteral("@AN"), QString::number(GCf_A_s)},
                                          {QStringLiteral("@LN"), QString::number(GCf_L_s)},
                                          {QStringLiteral("{ORDER}"), order_},
                                          {QStringLiteral("@pXA11"), modDecCAS::MonthTable("XA11")},
                                          {QStringLiteral("@pCorvalt"), modDecCAS::MonthTable("Corvalt")}});
    std::shared_ptr<stravon::DBRecordset> rs;
    try {
        rs = DBPersistEx::DBRstCreate(definition, DBConn);
        if (!rs) throw corvalt::Error(5, kName, QStringLiteral("res2rst"));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare Requery_DBGrid - dupa res2rst"));
        modDeclaratii::ShowErr(e, QStringLiteral("Eroare la crearea recordset-ului din res2rst ..."), kName,
                               QStringLiteral("Requery_DBGrid"), 0, 16);
        return false;
    }
    // The handlers of the outgoing record set capture this window. They are removed before the
    // switch, so that anything still holding the old record set cannot drive the panel or the
    // status line.
    if (rstAsig_) rstAsig_->Events() = {};
    rstAsig_ = rs;
    try {
        auto fields = rs->Fields();
        // Months before August 2007 treat CM as another data type; from 24092 on, the type from
        // the definition stands.
        if (period() < k2007L08 && hasField("CM")) fields->Item(QStringLiteral("CM"))->setDataType(11);
        for (const char* n : {"MarcaStr", "CNPStr"})
            if (hasField(n)) fields->Item(QLatin1String(n))->setDataType(200);
        for (const char* n : {"MarcaStr", "CNPStr", "ID"})
            if (hasField(n)) fields->Item(QLatin1String(n))->setGenerated(1);
        // ID is the row's key and is numbered by the database, so a new row has no key of its own
        // until it is inserted; GridF9 fetches it right after the save.
        if (hasField("ID")) {
            fields->Item(QStringLiteral("ID"))->setisPk(true);
            fields->Item(QStringLiteral("ID"))->setAutoincrement(true);
        }
        // The boxes are not bound to the record set, so moving to another row has to copy its
        // values into them explicitly.
        rs->Events().Move = [this] { showRowInPanel(); };
        rs->Events().OnUpdate = [this](bool&) {
            try {
                staff::myModSF::ValidCNP(rstAsig_->GetFldAsString(QStringLiteral("CNPStr")), 1);
            } catch (const corvalt::Error& e) {
                modDeclaratii::ShowErr(e, QStringLiteral("Eroare la actualizare ..."), kName,
                                       QStringLiteral("rstAsig_OnUpdate()"), -1, 16);
            }
        };
        // A saved row can change both the number of rows and the month's rectifying state, so both
        // displays are read again from the database.
        rs->Events().AfterUpdate = [this] {
            SetTextSb();
            setRectificativa();
        };
        rs->Events().AfterDelete = [this] { SetTextSb(); };
        // A row another clerk changed or deleted since it was shown is not written over.
        rs->setWatched(true);
        if (!rs->IsEmpty()) rs->MoveFirst();
        DBGrid_->setRedraw(false);
        DBGrid_->setAppearance(0);
        DBGrid_->setDBDataSource(rs);
        if (auto* fx = DBGrid_->hFlex()) {
            fx->setRowHeight(0, 750);
            // Alignment applies to the current cell, hence the walk through the header cells one
            // by one. It leaves the current row on the header, so the row is set to the first data
            // row afterwards, provided there is one. Redrawing is off meanwhile to spare the clerk
            // the moving selection.
            for (int32_t c = fx->FixedCols(); c < fx->Cols(); ++c) {
                fx->setRow(0);
                fx->setCol(c);
                fx->setCellAlignment(4);
            }
            if (fx->Rows() > fx->FixedRows()) fx->setRow(fx->FixedRows());
        }
        DBGrid_->setRedraw(true);
    } catch (const corvalt::Error& e) {
        Host().logError(kName + QStringLiteral("::Requery_DBGrid"), e.numberAndDescription());
    }
    // While the editing set is out, it is left alone; stateChanged brings the main set back when
    // the edit ends.
    if (!gridSet_) publishSet(false);
    showRowInPanel();
    SetTextSb();
    setRectificativa();
    return true;
}

// Shows the month's row count as MonthRows reports it, not the size of the loaded list. A negative
// result leaves the previous text standing.
void frmC_DeclCAS1::SetTextSb() {
    auto* panel = sbMain->findChild<QLabel*>(QStringLiteral("sbMain(1)"));
    const int n = modDecCAS::MonthRows();
    if (panel && n >= 0) panel->setText(QString::number(n) + QStringLiteral(" inregistrari..."));
}

// Ticks the box when the database function returns a value above 0 for this unit, year, month and
// archive flag. If the call fails, tipD keeps its 0, so the box is cleared and the error goes to
// the log.
void frmC_DeclCAS1::setRectificativa() {
    double tipD = 0;
    try {
        const stravon::RoutineArgs args{Value(int32_t(CCod_Unit)), Value(int32_t(GCf_A_s)),
                                        Value(int32_t(GCf_L_s)), Value(int32_t(InArh ? 1 : 0))};
        tipD = stravon::CallFunction(DBConn, QLatin1String(modDecCASFunctions::kGetTipD), args).toDouble();
    } catch (const corvalt::Error& e) {
        Host().logError(kName + QStringLiteral("::FN_Get_TipD"), e.numberAndDescription());
    }
    chkRectificativa->setChecked(tipD > 0);
}

// ---- The panel

double frmC_DeclCAS1::boxNumber(const char* name) const {
    // Text that is not a number counts as 0, so sums and saves need no check of their own. Parsing
    // uses the decimal point whatever the regional settings: "12.50" gives 12.5, while "12,50"
    // gives 0.
    const QString t = boxes_.value(QLatin1String(name))->Text().trimmed();
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok ? v : 0.0;
}

void frmC_DeclCAS1::setBox(const char* name, double value) {
    boxes_.value(QLatin1String(name))
        ->setText(QString::number(value, 'f', value == double(qint64(value)) ? 0 : 2));
}

// Copies the current row into the boxes. Without a current row it returns early and the boxes keep
// what they show, which GridF10 relies on after a cancelled add in an empty month.
void frmC_DeclCAS1::showRowInPanel() {
    if (!rstAsig_ || rstAsig_->IsEmpty() || rstAsig_->Eof() || rstAsig_->Bof()) return;
    const bool was = editing_;
    // With editing_ off, the Change handlers stay quiet. Otherwise filling the day boxes one after
    // another would compute totals from a mix of two rows and write them into the TT field. The
    // earlier value is put back at the end, as this can also run during an edit.
    editing_ = false;
    auto get = [this](const char* n) {
        // A column missing from the month's definition, or a null in it, is shown as 0.
        if (!hasField(n)) return 0.0;
        const Value v = rstAsig_->Fields()->Item(QLatin1String(n))->Value();
        return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
    };
    const std::pair<const char*, const char*> map[] = {
        {"txtTT", "TT"},     {"txtNN", "NN"},        {"txtDD", "DD"},   {"txtSS", "SS"},
        {"txtPP", "PP"},     {"txtPPD", "PPD"},      {"txtPPS", "PPS"}, {"txtzFAAMBP", "PPFAAMBP"},
        {"txtTV", "TV"},     {"txtTVN", "TVN"},      {"txtTVD", "TVD"}, {"txtTVS", "TVS"},
        {"txtBASS", "BASS"}, {"txtFAAMBP", "FAAMBP"}};
    for (const auto& [box, field] : map) setBox(box, get(field));
    setBox("txtzBASS", get(GCf_FBdAsS > 0 ? "PPCAS" : "PPBASS"));
    // Before January 2007 these days do not count: the box shows 0 here and lockPanel keeps it
    // closed, so it adds nothing to the total.
    setBox("DBtx_zCCCFP", period() < k2007L01 ? 0.0 : get("NrZ_CFP"));
    editing_ = was;
}

// Opens the typing boxes for an edit or closes them for browsing. DBtx_zCCCFP is kept out of
// kEditable because it also depends on the month, and txtBASS stays closed either way, as its
// amount is displayed but not saved by GridF9.
void frmC_DeclCAS1::lockPanel(bool locked) {
    for (const char* n : kEditable) boxes_.value(QLatin1String(n))->setEnabled(!locked);
    boxes_.value(QStringLiteral("DBtx_zCCCFP"))->setEnabled(!locked && period() >= k2007L01);
    boxes_.value(QStringLiteral("txtBASS"))->setEnabled(false);
}

// Adds the day boxes and shows the sum in txtTT. For example, 18 days in txtNN and 3 in txtPP,
// with the others at 0, give 21. Outside an edit it does nothing, so a row that is merely viewed
// is not touched.
void frmC_DeclCAS1::recomputeTotal() {
    if (!editing_) return;
    double total = 0;
    for (const char* d : kDayBoxes) total += boxNumber(d);
    setBox("txtTT", total);
    // The sum also goes into the record at once, so the grid's total can follow the typing; the
    // other panel values wait for GridF9.
    if (rstAsig_ && hasField("TT"))
        rstAsig_->Fields()->Item(QStringLiteral("TT"))->setValue(Value(int32_t(total)));
}

// Total income is the sum of the three working conditions: 1000 + 250.50 + 0 shows as "1250.50".
// The BASS and FAAMBP amounts are not part of it. The record gets its TV in GridF9.
void frmC_DeclCAS1::recomputeIncome() {
    if (!editing_) return;
    setBox("txtTV", boxNumber("txtTVN") + boxNumber("txtTVD") + boxNumber("txtTVS"));
}

// Remembers the panel as numbers before an edit starts. MainF8 uses the copy to prefill the new
// row and GridF10 to undo the typing, so it has to run before the record changes state.
void frmC_DeclCAS1::keepValues() {
    kept_.clear();
    for (const PanelBox& b : kBoxes) kept_.insert(QLatin1String(b.name), boxNumber(b.name));
}

// ---- Actions

void frmC_DeclCAS1::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    // An action can arrive from its key as well as from its button, so one that is disabled or
    // hidden is dropped here.
    if (!action->Enabled() || !action->Visible()) return;
    if (name == QLatin1String("actHelp") || name == QLatin1String("GridF1")) {
        wfZorvexInterface::ShowHelp(HelpTopic());
    } else if (name == QLatin1String("actDelAng")) {
        MainF5();
    } else if (name == QLatin1String("actModAng")) {
        MainF6();
    } else if (name == QLatin1String("actAddAng")) {
        MainF8();
    } else if (name == QLatin1String("actPrelGen")) {
        MainF9();
    } else if (name == QLatin1String("actCancel")) {
        // Returns at once, because bringing the window to the front makes no sense after it was
        // asked to close.
        close();
        return;
    } else if (name == QLatin1String("actAnulRec")) {
        MainM1();
    } else if (name == QLatin1String("actCoreNrZile")) {
        CoreNrZile();
    } else if (name == QLatin1String("actDeclAtor")) {
        DeclAtor();
    } else if (name == QLatin1String("actZileLucLun")) {
        ZileLucLun();
    } else if (name == QLatin1String("GridF9")) {
        GridF9();
    } else if (name == QLatin1String("GridF10")) {
        GridF10();
    }
    if (isVisible()) activateWindow();
}

// Gate for adding, changing, deleting and opening the employer's declaration: a month whose number
// of working days is still 0 is refused with a message.
bool frmC_DeclCAS1::CheckExistZiNorm() {
    if (modDeclaratii::GetZiNorm() != 0) return true;
    wfCommon::MsgBoxEx(QStringLiteral("Completati Nr. zile lucratoare in luna ..."), QString(), 64,
                       QStringLiteral("Avertisment"), 0);
    return false;
}

// Deletes the current row, then refreshes the grid, the rectifying tick and the row count.
void frmC_DeclCAS1::MainF5() {
    trace(QStringLiteral("MainF5()"));
    if (!rstAsig_ || rstAsig_->IsEmpty() || !CheckExistZiNorm()) return;
    try {
        rstAsig_->Delete();
        DBGrid_->Refresh();
        setRectificativa();
        SetTextSb();
        // Deleting does not change the published set by itself. When the last row goes, the set is
        // published again so that delete and change disappear.
        if (rstAsig_->IsEmpty()) publishSet(false);
    } catch (const corvalt::Error& e) {
        modDeclaratii::ShowErr(e, QStringLiteral("Eroare la stergere ..."), kName, QStringLiteral("MainF5"),
                               -1, 16);
    }
}

// Puts the current row into edit. The panel is remembered first so that GridF10 can restore it;
// stateChanged then unlocks the boxes and brings out the editing actions.
void frmC_DeclCAS1::MainF6() {
    trace(QStringLiteral("MainF6()"));
    if (!rstAsig_ || rstAsig_->IsEmpty() || !CheckExistZiNorm()) return;
    try {
        keepValues();
        rstAsig_->Edit();
        DBGrid_->Refresh();
        stateChanged();
    } catch (const corvalt::Error& e) {
        modDeclaratii::ShowErr(e, QStringLiteral("Eroare la modificare ..."), kName, QStringLiteral("MainF6"),
                               -1, 16);
    }
}

void frmC_DeclCAS1::MainF8() {
    trace(QStringLiteral("MainF8()"));
    if (!rstAsig_ || !CheckExistZiNorm()) return;
    try {
        // The panel keeps the current row's values: the new row starts with them.
        keepValues();
        auto unit = [this](const char* n) {
            return rstDateUnit_ && !rstDateUnit_->IsEmpty()
                       ? rstDateUnit_->Fields()->Item(QLatin1String(n))->Value()
                       : Value();
        };
        // Turns a value of the unit's record into a whole number, with 0 for null, blank or
        // non-numeric text: " 12 " gives 12 and "12A" gives 0.
        auto whole = [](const Value& v) {
            bool ok = false;
            const int n = (v.isNull() || v.isEmpty() ? QString() : v.toText().trimmed()).toInt(&ok);
            return Value(int32_t(ok ? n : 0));
        };
        const std::pair<const char*, Value> defaults[] = {
            {"cod_unit", Value(int32_t(CCod_Unit))},
            {"AN", Value(int32_t(GCf_A_s))},
            {"LN", Value(int32_t(GCf_L_s))},
            {"CF", Value(modDeclaratii::FiscalCodeDigits(unit("CodFiscal").toText()))},
            {"RJ", unit("Rj")},
            {"RN", whole(unit("Rn"))},
            {"RA", whole(unit("Ra"))},
            {"TIPD", Value(QStringLiteral("0"))}};
        // The defaults must be in place before AddNew, since a new row takes its starting values
        // from them. Columns the month does not have are skipped.
        for (const auto& [n, v] : defaults)
            if (hasField(n)) rstAsig_->Fields()->Item(QLatin1String(n))->setDefaultValue(v);
        // Raised before AddNew so that a move to the new row, which runs showRowInPanel, finds and
        // restores the editing state. If anything fails, the catch block lowers it again.
        editing_ = true;
        rstAsig_->AddNew(-1);
        DBGrid_->Refresh();
        stateChanged();
        // The move to the new row may have filled the panel with that row's empty values, so the
        // remembered ones are put back now, after stateChanged.
        for (auto it = kept_.cbegin(); it != kept_.cend(); ++it)
            setBox(it.key().toLatin1().constData(), it.value());
        // The restored boxes include txtTT, in whatever order kept_ yields them. A last
        // recomputation makes the total match the day boxes and writes it into the new row.
        recomputeTotal();
    } catch (const corvalt::Error& e) {
        editing_ = false;
        modDeclaratii::ShowErr(e, QStringLiteral("Eroare la adaugare ..."), kName, QStringLiteral("AddAng"),
                               -1, 16);
    }
}

// Checks the record, not the boxes, so GridF9 flushes the cell editor first. A column the month
// lacks counts as blank. One message is shown, for the first rule that fails.
bool frmC_DeclCAS1::CheckVals() {
    auto blank = [this](const char* n) {
        if (!hasField(n)) return true;
        const Value v = rstAsig_->Fields()->Item(QLatin1String(n))->Value();
        return v.isNull() || v.isEmpty() || v.toText().trimmed().isEmpty();
    };
    QString message, detail;
    // Either form of the code is enough. A code with letters leaves CNP null but is still accepted
    // through CNPStr.
    if (blank("CNP") && blank("CNPStr"))
        message = QStringLiteral("CNP-ul angajatului nu poate fi NULL ...");
    else if (blank("NUME"))
        message = QStringLiteral("Numele angajatului nu poate fi NULL ...");
    else if (!blank("TIPD") &&
             rstAsig_->GetFldAsString(QStringLiteral("TIPD")).trimmed() != QLatin1String("0") &&
             blank("TIPR")) {
        message = QStringLiteral("Declaratia nu poate fi rectificativa fara un atribut ...");
        detail = QStringLiteral("(Adaugare, Modificare sau Stergere)");
    }
    if (message.isEmpty()) return true;
    wfCommon::MsgBoxEx(message, detail, 64, windowTitle(), 0);
    return false;
}

// Validates and saves the row being edited. The order matters: the open cell is flushed, CNP is
// derived, the record is checked, the boxes are copied in and the record is saved. A refusal or an
// error on the way returns before stateChanged, so the clerk stays in the edit with the typing
// intact.
void frmC_DeclCAS1::GridF9() {
    trace(QStringLiteral("GridF9()"));
    if (!rstAsig_) return;
    // Noted now, because after a successful save the record no longer says that it was being
    // added.
    const bool adding = rstAsig_->State() == stravon::dbRecStateAddNew;
    try {
        // A cell still open in the grid has not reached the record yet; without this its last
        // typing would be missing from the checks and the save.
        DBGrid_->FlushEditor();
        if (hasField("CNPStr") && hasField("CNP")) {
            const QString code = rstAsig_->GetFldAsString(QStringLiteral("CNPStr")).trimmed();
            // CNP takes the typed code just when it is made up of digits; "12AB" or a blank code
            // stores null and the text remains in CNPStr. afterColEdit applies the same rule as
            // soon as the cell is left.
            bool digits = !code.isEmpty();
            for (QChar c : code) digits = digits && c.isDigit();
            rstAsig_->Fields()->Item(QStringLiteral("CNP"))->setValue(digits ? Value(code) : Value::null());
        }
        if (!CheckVals()) return;
        auto f = [this](const char* n) { return rstAsig_->Fields()->Item(QLatin1String(n)); };
        // Days are stored as whole numbers, the fraction being cut off: 7.9 becomes 7.
        auto whole = [this](const char* box) { return Value(int32_t(boxNumber(box))); };
        double total = 0;
        for (const char* d : kDayBoxes) total += boxNumber(d);
        Host().logDebug(QStringLiteral(".Fields(TT).Value = ") + QString::number(total));
        f("TT")->setValue(Value(int32_t(total)));
        f("NN")->setValue(whole("txtNN"));
        f("DD")->setValue(whole("txtDD"));
        f("SS")->setValue(whole("txtSS"));
        f("PP")->setValue(whole("txtPP"));
        // The boxes the clerk can edit are all written back, the benefit days of the
        // BASS row and of the accident fund with them.
        f("PPD")->setValue(whole("txtPPD"));
        f("PPS")->setValue(whole("txtPPS"));
        // PPT is the total of the benefit days over the three working conditions, a subset of TT.
        // With 3, 2 and 0 it is 5. It has no box of its own.
        f("PPT")->setValue(Value(int32_t(boxNumber("txtPP") + boxNumber("txtPPD") + boxNumber("txtPPS"))));
        // Must name the same column that showRowInPanel reads under this setting, or days typed in
        // the box would be saved in one column and shown from another.
        f(GCf_FBdAsS > 0 ? "PPCAS" : "PPBASS")->setValue(whole("txtzBASS"));
        f("PPFAAMBP")->setValue(whole("txtzFAAMBP"));
        f("NrZ_CFP")->setValue(whole("DBtx_zCCCFP"));
        // Total income is added up again from its parts instead of being read from txtTV, so the
        // saved total matches the saved parts. Amounts are stored as Currency, not as
        // floating-point numbers.
        const double tv = boxNumber("txtTVN") + boxNumber("txtTVD") + boxNumber("txtTVS");
        f("TV")->setValue(Value(corvalt::Currency::fromDouble(tv)));
        for (const auto& [field, box] : {std::pair{"TVN", "txtTVN"}, std::pair{"TVD", "txtTVD"},
                                         std::pair{"TVS", "txtTVS"}, std::pair{"FAAMBP", "txtFAAMBP"}})
            f(field)->setValue(Value(corvalt::Currency::fromDouble(boxNumber(box))));
        // TIPD follows TIPR: a row with a rectifying attribute is marked "1" and one without it
        // "0", whatever the field held before.
        const bool rectifying = !rstAsig_->GetFldAsString(QStringLiteral("TIPR")).trimmed().isEmpty();
        f("TIPD")->setValue(Value(rectifying ? QStringLiteral("1") : QStringLiteral("0")));
        if (!shell::SaveWatchedRecord(*rstAsig_,
                                      shell::DeclarationRowOf(*rstAsig_, QStringLiteral("asiguratului"),
                                                              QStringLiteral("NUME"), QStringLiteral("declaratia CAS")),
                                      kTitle))
            return;
    } catch (const corvalt::Error& e) {
        modDeclaratii::ShowErr(e, QStringLiteral("Eroare la salvarea datelor ..."), kName,
                               QStringLiteral("GridF9()"), -1, 16);
        return;
    }
    if (adding) {
        // The key of this row's own insert, never the table's latest.
        try {
            // The row is already saved at this point, so a failure here is reported and the method
            // goes on to end the edit on screen.
            if (hasField("ID")) modDecCAS::KeepOwnInsertKey(rstAsig_, QStringLiteral("ID"));
        } catch (const corvalt::Error& e) {
            modDeclaratii::ShowErr(e, QStringLiteral("Eroare la salvarea datelor ..."), kName,
                                   QStringLiteral("GridF9()"), -1, 16);
        }
    }
    DBGrid_->Refresh();
    stateChanged();
    SetTextSb();
    setRectificativa();
}

// Gives up the edit and returns the panel and the grid to the stored row.
void frmC_DeclCAS1::GridF10() {
    trace(QStringLiteral("GridF10()"));
    if (!rstAsig_) return;
    // Done before Cancel on purpose: writing the day boxes can still put a new TT into the record,
    // and Cancel then discards it. txtTT is skipped because it is computed from the others.
    for (auto it = kept_.cbegin(); it != kept_.cend(); ++it)
        if (it.key() != QLatin1String("txtTT")) setBox(it.key().toLatin1().constData(), it.value());
    try {
        rstAsig_->Cancel();
    } catch (const corvalt::Error& e) {
        Host().logError(kName + QStringLiteral("::GridF10()"), e.numberAndDescription());
    }
    DBGrid_->Refresh();
    stateChanged();
    // Reads the row that is current after the cancel. If the month has no rows, the panel simply
    // keeps the remembered values restored above.
    showRowInPanel();
}

// Brings the window in line with the record's state: the editing_ flag, the shared GridEditing
// mark, the background, the locked boxes and the action set. It runs on the grid's own signal and
// is also called directly after edits start or end, so it has to stay harmless when repeated.
void frmC_DeclCAS1::stateChanged() {
    const int32_t state = rstAsig_ ? rstAsig_->State() : 0;
    const bool adding = state == stravon::dbRecStateAddNew;
    const bool editing = adding || state == stravon::dbRecStateEdit;
    editing_ = editing;
    modDeclaratii::GridEditing = editing ? 1 : 0;
    modDeclaratii::SetBkColor(this, editing ? (adding ? 1 : 2) : 0);
    lockPanel(!editing);
    // Published just when the kind of set changes; repeated calls in the same state would
    // otherwise rebuild the actions for nothing.
    if (editing != gridSet_) publishSet(editing);
}

// Clears the rectifying marks, together with the earlier name and code, on the month's rows. Any
// answer but yes leaves them alone.
void frmC_DeclCAS1::MainM1() {
    trace(QStringLiteral("MainM1()"));
    if (wfCommon::MsgBoxEx(QStringLiteral("Confirmati anularea rectificarilor ?"), QString(), 4 + 32 + 256,
                           QStringLiteral("Confirmare"), 0) != corvalt::host::IDYES)
        return;
    try {
        // One statement goes straight to the table, past the loaded record set, so the list has to
        // be read again afterwards. That reload also renews the rectifying tick.
        DBConn->Execute(QStringLiteral("UPDATE ") + modDecCAS::MonthTable("XA11") +
                        QStringLiteral(" SET TIPD = '0', TIPR = '', NumeAnt = '', CNPAnt = 0") +
                        modDecCAS::MonthWhere());
        Requery_DBGrid();
    } catch (const corvalt::Error& e) {
        modDeclaratii::ShowErr(e, QStringLiteral("Eroare la procesul de Anularea a Rectificarilor ..."),
                               kName, QStringLiteral("MainM1"), -1, 16);
    }
}

// Takes the employees over into the month's declaration, then brings the employer's declaration up
// to date. The employer's row has to exist before its figures are recalculated, and both come
// after the takeover because they build on the new rows.
void frmC_DeclCAS1::MainF9() {
    trace(QStringLiteral("MainF9()"));
    // The warning about overwriting is needed just when there are rows; an empty month is filled
    // without a question.
    if (rstAsig_ && !rstAsig_->IsEmpty() &&
        wfCommon::MsgBoxEx(
            QStringLiteral(
                "Confirmati operatia de preluare generala a angajatilor\r\nin Declaratia CAS A11 ?"),
            QStringLiteral("Atentie !  Datele actuale vor fi modificate ..."), 4 + 32 + 256,
            QStringLiteral("Confirmare"), 0) != corvalt::host::IDYES)
        return;
    modDeclaratii::ShowWaitMsg(QStringLiteral("Asteptati...se preiau inregistrarile!"));
    if (modDecCAS::TakeOver() != modDecCAS::TakeOverResult::Done) return;  // told, the wait text cleared
    Requery_DBGrid();
    SetTextSb();
    if (!modDecCAS::EnsureEmployerRow()) return;
    if (!modDeclaratii::Refresh_DeclCASAngajator()) {
        modDeclaratii::HideWaitMsg();
        modDeclaratii::ShowErr(noError(),
                               QStringLiteral("Eroare la incarcarea datelor in Declaratia CAS Angajator ..."),
                               kName, QStringLiteral("MainF9()"), -1, 16);
        return;
    }
    modDeclaratii::HideWaitMsg();
}

// Corrects the month's total days with the number of working days and then offers to recalculate
// the employer's declaration. The two questions are separate: declining the second keeps the
// correction already made.
void frmC_DeclCAS1::CoreNrZile() {
    trace(QStringLiteral("CoreNrZile()"));
    int norm = modDeclaratii::GetZiNorm();
    const QString month = QStringLiteral("%1 anul %2").arg(GCf_L_s).arg(GCf_A_s);
    if (wfCommon::MsgBoxEx(
            QStringLiteral(
                "Confirmati corectia automata a nr. total de zile lucrate in luna %1 cu valoarea %2?")
                .arg(month)
                .arg(norm),
            QStringLiteral("Operatia e ireversibila ..."), 4 + 32 + 256, QStringLiteral("Confirmare"),
            0) != corvalt::host::IDYES)
        return;
    wfZorvexInterface::SetTextLCD(
        QStringLiteral(
            "Asteptati...Se executa procedura de corectie automata a nr. de zile lucrate in luna %1!")
            .arg(month));
    wfZorvexInterface::SetBusy(true);
    // Read again after the answer, so the correction uses the number in force when it starts.
    norm = modDeclaratii::GetZiNorm();
    if (!modDecCAS::CorrectDays(norm)) return;  // told, status and busy cleared
    // The correction is made outside the loaded record set, so the grid shows the new days just
    // after this reload.
    Requery_DBGrid();
    wfZorvexInterface::SetTextLCD(QString());
    wfZorvexInterface::SetBusy(false);
    if (wfCommon::MsgBoxEx(
            QStringLiteral("Procedura de corectie automata a nr. de zile lucrate in luna %1 s-a efectuat cu "
                           "succes!\r\nDoriti inlocuirea valorilor din declaratia CAS a ANGAJATORULUI ?")
                .arg(month),
            QString(), 4 + 64 + 256, QStringLiteral("Confirmare!"), 0) != corvalt::host::IDYES)
        return;
    wfZorvexInterface::SetTextLCD(
        QStringLiteral("Asteptati...Se recalculeaza Declaratia CAS a ANGAJATORULUI cu noile valori."));
    wfZorvexInterface::SetBusy(true);
    if (!modDeclaratii::Refresh_DeclCASAngajator())
        modDeclaratii::ShowErr(noError(),
                               QStringLiteral("Eroare la incarcarea datelor in Declaratia CAS Angajator ..."),
                               kName, QStringLiteral("CoreNrZile()"), -1, 16);
    wfZorvexInterface::SetTextLCD(QString());
    wfZorvexInterface::SetBusy(false);
}

// Opens the employer's declaration. It is refused during an edit, because the recalculation would
// miss the unsaved row. The figures are refreshed first, so that the window opens on totals
// matching the rows listed here.
void frmC_DeclCAS1::DeclAtor() {
    trace(QStringLiteral("DeclAtor()"));
    if (editing_ || !CheckExistZiNorm()) return;
    if (!modDeclaratii::Refresh_DeclCASAngajator()) {
        modDeclaratii::ShowErr(noError(),
                               QStringLiteral("Eroare la incarcarea datelor in Declaratia CAS Angajator ..."),
                               kName, QStringLiteral("DeclAtor()"), -1, 16);
        return;
    }
    modDeclaratii::ShowWaitMsg(
        QStringLiteral("Asteptati...se incarca macheta Declaratiei CAS a angajatorului!"));
    // The annex window exists for months from January 2007; for earlier ones the refresh above is
    // all that happens.
    if (period() >= k2007L01 && ShowEmployerAnnex) {
        try {
            ShowEmployerAnnex(this);
        } catch (const corvalt::Error& e) {
            modDeclaratii::HideWaitMsg();
            wfCommon::MsgBoxEx(QStringLiteral("Eroare la incarcarea Declaratiei CAS a Angajatorului ..."),
                               e.numberAndDescription(), 16, kTitle, 0);
        }
    }
    modDeclaratii::HideWaitMsg();
}

// Opens the window for the month's working days, the number CheckExistZiNorm asks for. An unset
// hook and a failed opening end in the same message; the failure is also logged.
void frmC_DeclCAS1::ZileLucLun() {
    wfZorvexInterface::SetTextLCD(
        QStringLiteral("Se incarca macheta cu actualizarea zilelor lucratoare in luna"));
    wfZorvexInterface::SetBusy(true);
    bool shown = false;
    if (ShowWorkingDays) {
        try {
            ShowWorkingDays(this);
            shown = true;
        } catch (const corvalt::Error& e) {
            Host().logError(kName + QStringLiteral("::ZileLucLun"), e.numberAndDescription());
        }
    }
    // Status text and busy mark are cleared before the message box, so the clerk is not left with
    // a busy window while answering it.
    wfZorvexInterface::SetTextLCD(QString());
    wfZorvexInterface::SetBusy(false);
    if (!shown)
        wfCommon::MsgBoxEx(
            QStringLiteral("Nu se poate initializa macheta pt. actualizarea zilelor lucratoare in luna ..."),
            QString(), 64, kTitle, 0);
    modDeclaratii::GetZiNorm();
}

// ---- In-grid editing

QString frmC_DeclCAS1::fieldOfColumn(int16_t column) const {
    // Name of the field behind a grid column, or empty for a column out of range. SortByColumn
    // takes the empty name as a reason to do nothing.
    const auto& columns = DBGrid_->Columns();
    if (!columns || column < 0 || column >= columns->Count()) return QString();
    return columns->Item(column)->DataField();
}

// Prepares the cell's text box when editing begins. Columns whose editor is something other than a
// text box are left as they are.
void frmC_DeclCAS1::beforeColEdit(int16_t column, bool&) {
    const QString field = fieldOfColumn(column);
    try {
        lattora::CellEditor* editor = DBGrid_->Columns()->Item(column)->EditControl();
        auto* box = editor ? qobject_cast<fernholt::DBTextBox*>(editor->control()) : nullptr;
        if (!box || !rstAsig_) return;
        // The length limit comes from the field itself when it declares one, so the clerk cannot
        // type more than the column holds.
        auto f = rstAsig_->Fields()->Item(field);
        if (f->hasProperties() && f->Properties()->Find(QStringLiteral("MaxLength")))
            box->setMaxLength(int16_t(f->Properties()->Find(QStringLiteral("MaxLength"))->Value().toInt32()));
        if (field.compare(QStringLiteral("CNPStr"), Qt::CaseInsensitive) == 0)
            modDeclaratii::SetNumericOnly(box, 1);
    } catch (const corvalt::Error& e) {
        modDeclaratii::ShowErr(
            e, QStringLiteral("Eroare la intrarea in editare ..."), kName,
            QStringLiteral("DBGrid_BeforeColEdit(") + QString::number(column) + QStringLiteral(",...)"), -1,
            16);
    }
}

// Checks a cell as the clerk leaves it. A value outside the list for CV, PE or Norma is refused
// through cancel; TipR and CNPStr are accepted and update the field that depends on them.
void frmC_DeclCAS1::afterColEdit(int16_t column, Value& value, bool& cancel) {
    const QString field = fieldOfColumn(column);
    const QString text = value.isNull() || value.isEmpty() ? QString() : value.toText();
    auto is = [&field](const char* n) { return field.compare(QLatin1String(n), Qt::CaseInsensitive) == 0; };
    // The text must match exactly, without trimming, so a blank cell or "7 " is refused too.
    auto oneOf = [&text](std::initializer_list<const char*> allowed) {
        for (const char* a : allowed)
            if (text == QLatin1String(a)) return true;
        return false;
    };
    try {
        if (is("CV") && !oneOf({"0", "1", "2", "3", "4", "5", "6", "7"})) {
            cancel = true;
        } else if (is("PE") && !oneOf({"0", "1", "2", "3", "4", "5", "6", "7", "8"})) {
            cancel = true;
        } else if (is("Norma") && !oneOf({"6", "7", "8"})) {
            cancel = true;
        } else if (is("TipR") && hasField("TIPD")) {
            // Keeps TIPD in step with the attribute at once. Clearing TipR sets "0", which lets
            // the row pass the rectifying rule in CheckVals.
            rstAsig_->Fields()
                ->Item(QStringLiteral("TIPD"))
                ->setValue(Value(text.trimmed().isEmpty() ? QStringLiteral("0") : QStringLiteral("1")));
        } else if (is("CNPStr") && hasField("CNP")) {
            bool digits = !text.trimmed().isEmpty();
            for (QChar c : text.trimmed()) digits = digits && c.isDigit();
            rstAsig_->Fields()
                ->Item(QStringLiteral("CNP"))
                ->setValue(digits ? Value(text.trimmed()) : Value::null());
        }
    } catch (const corvalt::Error& e) {
        modDeclaratii::ShowErr(e, QStringLiteral("Eroare la editare ..."), kName,
                               QStringLiteral("DBGrid_AfterColEdit(") + QString::number(column) +
                                   QLatin1Char(',') + text + QStringLiteral(",...)"),
                               -1, 16);
    }
}

// ---- Sorting

void frmC_DeclCAS1::headerDoubleClick(int16_t column, int16_t) {
    // Sorting is offered just when there are rows. The column is stored because the menu's entries
    // know the direction alone.
    if (!rstAsig_ || rstAsig_->IsEmpty()) return;
    sortColumn_ = column;
    popGridSort->popup(QCursor::pos());
}

// Sorts by rebuilding the query, not by reordering the grid. order_ is a member, so later reloads
// keep the clerk's choice.
void frmC_DeclCAS1::SortByColumn(int16_t column, int item) {
    const QString field = fieldOfColumn(column);
    if (field.isEmpty()) return;
    // The two text columns are sorted by the columns they stand for. Double-clicking MarcaStr and
    // choosing descending orders by marca of the month's table, whose name replaces @pXA11 when
    // the definition is filled in.
    if (field.compare(QStringLiteral("MarcaStr"), Qt::CaseInsensitive) == 0)
        order_ = QStringLiteral(" ORDER BY @pXA11.marca ");
    else if (field.compare(QStringLiteral("CNPStr"), Qt::CaseInsensitive) == 0)
        order_ = QStringLiteral(" ORDER BY CNP ");
    else
        order_ = QStringLiteral(" ORDER BY ") + field;
    order_ += item == 0 ? QStringLiteral(" ASC") : QStringLiteral(" DESC");
    Requery_DBGrid();
}

// ---- Closing and layout

bool frmC_DeclCAS1::QueryUnload() {
    // Refuses unloading while a row is being edited; closeEvent applies the same rule to a direct
    // close.
    return !editing_;
}

// The clerk has to save with GridF9 or give up with GridF10 before the window closes, otherwise
// the typing in the panel would be lost silently.
void frmC_DeclCAS1::closeEvent(QCloseEvent* event) {
    if (editing_) {
        event->ignore();
        return;
    }
    modDeclaratii::ShowWaitMsg(
        QStringLiteral("Asteptati...se inchide macheta Declaratiei CAS a angajatilor..."));
    wfForm::closeEvent(event);
    // The base class may still refuse the close, and a window that stays open needs its events and
    // references. They are therefore released after the event is known to be accepted.
    if (event->isAccepted()) {
        if (rstAsig_) rstAsig_->Events() = {};
        // The shared unit record is withdrawn just if it is still the one this window published in
        // Init.
        if (modDeclaratii::RstDateUnit == rstDateUnit_) modDeclaratii::RstDateUnit.reset();
        if (modDecCAS::frm_DeclCAS1 == this) modDecCAS::frm_DeclCAS1 = nullptr;
    }
    modDeclaratii::HideWaitMsg();
}

// No height, so that nothing of it shows inside the window, but enabled and visible
// for its access key; shown whole when the program runs without the host.
void frmC_DeclCAS1::resizeEvent(QResizeEvent* event) {
    wfForm::resizeEvent(event);
    const int h = NoHost ? Bt_DecCASAtor->sizeHint().height() : 0;
    Bt_DecCASAtor->setMaximumHeight(h);
    Bt_DecCASAtor->setFocusPolicy(Qt::NoFocus);
    Bt_DecCASAtor->setGeometry(0, 0, Bt_DecCASAtor->sizeHint().width(), h);
}

namespace modDecCAS {

// The one open window of this kind, or null. OpenDeclCAS sets it; the window clears it on an
// accepted close or when destroyed.
declarations::frmC_DeclCAS1* frm_DeclCAS1 = nullptr;

// Entry that checks access first; OpenDeclCAS does not check, so callers that use it directly must
// have done so.
void RunDeclCAS(const Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                int32_t aDefaAccess) {
    if (!wfZorvexInterface::HasAccessOrSay(aId, 6)) return;
    OpenDeclCAS(aCod, aId, aPath, aTipAccess, aDefaAccess);
}

// Opens the window or brings the open one forward. A new window goes through Init and FormLoad
// before it is shown, and each way out clears the waiting message.
void OpenDeclCAS(const Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                 int32_t aDefaAccess) {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Se incarca macheta declaratiilor individuale CAS ..."));
    if (frm_DeclCAS1) {
        // Already open: brought forward, the reference kept.
        frm_DeclCAS1->raise();
        frm_DeclCAS1->activateWindow();
        modDeclaratii::HideWaitMsg();
        return;
    }
    Host().logDebug(QStringLiteral("Show frm_XA11 FORM"));
    auto* w = new declarations::frmC_DeclCAS1();
    // The reference is set before Init and FormLoad run, so both failure paths have to take it
    // back, or the next call would raise a window that no longer exists.
    frm_DeclCAS1 = w;
    if (!w->Init()) {
        frm_DeclCAS1 = nullptr;
        delete w;
        modDeclaratii::HideWaitMsg();
        return;
    }
    w->SetIDMeniu(aCod, aId, aPath, aTipAccess, aDefaAccess);
    wfZorvexInterface::SetItemState(aCod, 1);
    Host().logDebug(QStringLiteral("RunAction [") + aCod.toText() + QStringLiteral("] ") + aId);
    if (!w->FormLoad()) {
        // Requery_DBGrid may already have cleared the reference, hence the comparison. deleteLater
        // leaves the destruction to the event loop, after events still pending for the window.
        if (frm_DeclCAS1 == w) frm_DeclCAS1 = nullptr;
        w->deleteLater();
        modDeclaratii::HideWaitMsg();
        return;
    }
    modApp::RegisterMenuWindow(QStringLiteral("frmC_DeclCAS1"), w);
    w->ShowModeless(fMain.data());
    modDeclaratii::HideWaitMsg();
}

}  // namespace modDecCAS

}  // namespace corvalt::declarations
