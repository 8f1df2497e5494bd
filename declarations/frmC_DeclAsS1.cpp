/*
 * Runs the window in which a clerk edits the insured persons of one month, and defines the
 * function that opens it. OpenDeclAss creates the window and calls FormLoad, which prepares the
 * employer records and binds the recordset persons_ to the main grid. Toolbar actions arrive in
 * Actions_OnExecute; mode_ decides which of them act, and each change of mode is followed by
 * browseSet or editSet so that the toolbar agrees with it. Inserts, edits and deletions go through
 * the current row of persons_, and a second grid lends a health fund to that row while it is being
 * edited. Leaving first drops an unsaved row, then recomputes the employer totals.
 */
#include "declarations/frmC_DeclAsS1.h"

#include "declarations/GridEditKeys.h"
#include "declarations/DeclarationFieldLists.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "controls/grid/GridSort.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "declarations/frmC_DeclAsS3.h"
#include "declarations/modDeclAsS.h"
#include "declarations/modDeclAsSPrel.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/HostUtilities.h"
#include "platform/host/Logger.h"
#include "platform/value/Error.h"
#include "platform/widgets/OleColor.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/SavedRows.h"
#include "shell/modApp.h"
#include "shell/modDeclaratii.h"
#include "shell/modGenerals.h"
#include "shell/Session.h"
#include "shell/wfActions.h"
#include "shell/wfMainForm.h"
#include "shell/wfZorvexInterface.h"
#include "shell/UnitSettingValues.h"

namespace corvalt::declarations {

using corvalt::Value;

// Starts out empty, like OpenCoInsured; Actions_OnExecute tests the chosen hook and shows a "not
// available" message while nothing has been assigned to it.
std::function<void(frmC_DeclAsS1*)> frmC_DeclAsS1::OpenCertificates;
std::function<void(frmC_DeclAsS1*)> frmC_DeclAsS1::OpenCoInsured;
// This hook has a default, so the employer window opens without any outside assignment; assigning
// another function replaces it.
std::function<void(frmC_DeclAsS1*)> frmC_DeclAsS1::OpenEmployer = [](frmC_DeclAsS1* owner) {
    frmC_DeclAsS3::OpenFrom(owner);
};

namespace {

const QString kWindow = QStringLiteral("frmC_DeclAsS1");
// Periods are counted as year * 12 + month, so months compare as plain integers across years: 2006
// * 12 + 1 = 24073, 2007 * 12 + 10 = 24094, 2009 * 12 + 3 = 24111.
constexpr int k2006L01 = 24073;
constexpr int k2007L10 = 24094;
constexpr int k2009L03 = 24111;

// Packs red into the lowest byte, then green, then blue, the byte order of an OLE colour. For
// example rgb(255, 255, 0) gives 255 + 65280 = 65535, which is yellow.
constexpr corvalt::widgets::OleColor rgb(int r, int g, int b) {
    return corvalt::widgets::OleColor(r | (g << 8) | (b << 16));
}

// The category list of the insured persons by period; none before 2006-01.
QString categories(int period) {
    // The newest period is tested first because each test is only a lower bound. Period 24100
    // (2008-04) fails this one and takes the five-entry list below. The same code can change
    // meaning between lists: 2 reads ACC up to 2007-09 and CT from 2007-10, so a stored code must
    // be read with the list of its own month.
    if (period >= k2009L03)
        return QStringLiteral(
            "0-?;1-S. Salariat;2-CT. Cenzori, Consiliu Adm., etc;3-CM. Concediu Medical;4-AM. Accident Munca;"
            "5-SS. Salariati scutiti de plata asig.sociale;6-SOM. Somer;7-CIC. Concediu Crestere Copil;"
            "8-DIS. Disponibilizat cu plati comp. in baza act. normative;"
            "9-DCM. Disponibilizat cu plati comp. in baza CCM sau CIM;10-TAS Ajutor social;"
            "11-SCS. Fara domiciliu sau resedinta in Romania");
    if (period >= k2007L10) return QStringLiteral("0-?;1-S;2-CT;3-CM;4-AM");
    if (period >= k2006L01) return QStringLiteral("0-?;1-S;2-ACC;3-CM");
    return QString();
}


// Reads a field of the current row as text; null and empty values both come back as an empty
// string, so the caller can join names without testing them.
QString trimmed(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    const Value v = rs->Fields()->Item(QLatin1String(name))->Value();
    return v.isNull() || v.isEmpty() ? QString() : v.toText().trimmed();
}

}  // namespace

frmC_DeclAsS1::frmC_DeclAsS1(QWidget* parent) : wfForm(parent) {
    setObjectName(kWindow);
    setWindowTitle(QStringLiteral("Declaratii AsS"));
    buildControls();
}

frmC_DeclAsS1::~frmC_DeclAsS1() {
    // Clears the shared pointer only if it still names this window. Left dangling, it would make
    // OpenDeclAss raise a destroyed window instead of creating a new one.
    if (modDeclAsS::frm_DeclAsS1 == this) modDeclAsS::frm_DeclAsS1 = nullptr;
}

// Creates the widgets and their connections only; no data is touched until FormLoad.
void frmC_DeclAsS1::buildControls() {
    auto* outer = new QVBoxLayout(this);
    auto* head = new QHBoxLayout();
    lb_Decl = new QLabel(QStringLiteral("Date pentru declaratia AsS asigurati - A3a"), this);
    lb_Decl->setObjectName(QStringLiteral("lb_Decl"));
    lb_LunAn = new QLabel(QStringLiteral(" "), this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    head->addWidget(lb_Decl);
    head->addStretch(1);
    head->addWidget(lb_LunAn);
    outer->addLayout(head);
    DBgr_Asig = new lattora::DBGrid(this);
    DBgr_Asig->setObjectName(QStringLiteral("DBgr_Asig"));
    DBgr_Asig->setConfirmDeleteMsg(QString());
    EditOnKeys(DBgr_Asig, this);
    outer->addWidget(DBgr_Asig, 1);
    // The health-fund picker, hidden except while a fund is being picked.
    pct_Rez = new QWidget(this);
    pct_Rez->setObjectName(QStringLiteral("pct_Rez"));
    auto* rez = new QVBoxLayout(pct_Rez);
    lb_Rez = new QLabel(QStringLiteral("Rezumat Case Sanatate"), pct_Rez);
    lb_Rez->setObjectName(QStringLiteral("lb_Rez"));
    DBgr_Rez = new lattora::DBGrid(pct_Rez);
    DBgr_Rez->setObjectName(QStringLiteral("DBgr_Rez"));
    rez->addWidget(lb_Rez);
    rez->addWidget(DBgr_Rez);
    // An explicit hide is needed: Qt would otherwise show this child together with the window, and
    // pickerOpen would report a picker nobody had opened.
    pct_Rez->setVisible(false);
    outer->addWidget(pct_Rez);
    connect(DBgr_Asig, &lattora::DBGrid::HeaderDBLClick, this,
            [this](int16_t idx, int16_t) { headerDoubleClicked(idx); });
    // The bool reference is left untouched, so this handler never vetoes the edit; it only adjusts
    // the toolbar to the column being entered.
    connect(DBgr_Asig, &lattora::DBGrid::BeforeColEdit, this, [this](int16_t idx, bool&) { cellEditStarting(idx); });
}

// ---- Loading

bool frmC_DeclAsS1::FormLoad() {
    // The busy state has to be cleared on every way out: the early return after PrepDecAsSator
    // does it itself, while success and a caught error share the code at the end.
    wfZorvexInterface::SetBusy(true);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Se incarca macheta declaratiilor AsS..."));
    bool ok = true;
    try {
        lb_LunAn->setText(QLatin1Char(' ') + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                          QLatin1Char(' ') + (InArh ? QStringLiteral("(A) ") : QString()));
        const Value unit = GCf_DenUnit;
        setWindowTitle(QStringLiteral("Declaratii AsS - ") +
                       (unit.isNull() || unit.isEmpty() ? QString() : unit.toText().trimmed()));
        if (!modDeclAsS::PrepDecAsSator()) {
            wfZorvexInterface::SetBusy(false);
            return false;
        }
        loadGrid();
        // The rows are loaded before the toolbar is built, because browseSet enables the row
        // actions according to what persons_ holds.
        setMode(Browsing);
        browseSet();
        // Wide enough for the columns side by side, within the screen (the grid scrolls
        // beyond that).
        OpenWidth(CommonObjPropHnd::GridColumnsRoom(this, DBgr_Asig));
        CommonObjPropHnd::CenterForm(this);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la incarcarea machetei declaratiilor AsS - frm_DeclAsS1::Form_Load"),
                        e.numberAndDescription());
        ok = false;
    }
    wfZorvexInterface::SetTextLCD(ok ? QStringLiteral("Incarcarea machetei declaratiilor AsS finalizata...")
                                     : QStringLiteral("Eroare la incarcarea machetei declaratiilor AsS..."));
    wfZorvexInterface::SetBusy(false);
    // FinishLoad runs only after a load without errors; on false the opener discards the window
    // unseen.
    if (!ok) return false;
    FinishLoad();
    return true;
}

// The LEFT JOIN keeps a person whose fund code has no entry among the funds, as in a new row with
// code 0. Unit, year and month are part of the join as well as the code, since the fund table
// holds its rows per month and a join on the code alone could repeat a person. MonthCondition
// supplies the WHERE clause, so it must stand between the join and ORDER BY.
std::shared_ptr<stravon::DBRecordset> frmC_DeclAsS1::GetRcsAsigAsS() {
    const QString infix = modDeclAsS::Infix();
    const QString sql =
        QStringLiteral("SELECT ") +
        declarations::HealthGridSelectList(corvalt::schema::kHealthInsured, QStringLiteral("X3A")) +
        QStringLiteral(" FROM p%1XAs3a X3A LEFT JOIN p%1CaseAsS CAsS ON CAsS.Cod_Unit=X3A.Cod_Unit AND "
                       "CAsS.Anul=X3A.An AND CAsS.Luna=X3A.Ln AND CAsS.Cod_CAsS=X3A.Cod_CAsS")
            .arg(infix) +
        modDeclAsS::MonthCondition(QStringLiteral("X3A")) + QStringLiteral(" ORDER BY X3A.Marca");
    try {
        return DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordsetului - frm_Ax3a::GetRcsAsigAsS"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea asiguratilor ..."), e.numberAndDescription(), 16, kTitle,
                           0);
        return nullptr;
    }
}

bool frmC_DeclAsS1::loadGrid() {
    // A failed query leaves persons_ null, which is why the other methods test it before use.
    persons_ = GetRcsAsigAsS();
    if (!persons_) return false;
    persons_->setCursorType(1);
    // A row another clerk changed or deleted since it was shown is not written over.
    persons_->setWatched(true);
    // Field properties are set on the fresh recordset before the grid is bound to it. They belong
    // to that recordset, so every reload has to set them again.
    setFieldProperties();
    DBgr_Asig->setDBDataSource(persons_);
    applyGridLook();
    if (!persons_->IsEmpty()) DBgr_Asig->Refresh();
    return true;
}

void frmC_DeclAsS1::setFieldProperties() {
    auto fields = persons_->Fields();
    const int period = modDeclAsS::Period();
    // The shared health layout is applied first; the settings below then refine or override it for
    // this window.
    declarations::ApplyHealthGrid(*fields, corvalt::schema::kHealthInsured);
    const auto f = [&](const char* n) { return fields->Item(QLatin1String(n)); };
    f("Id")->setisPk(true);
    f("Id")->setAutoincrement(true);
    f("Id")->setGenerated(1);
    // Unit, year and month are filled in by default, so a new row belongs to the month on display
    // without the clerk typing them.
    f("Cod_Unit")->setDefaultValue(Value(int32_t(CCod_Unit)));
    f("An")->setDefaultValue(Value(int32_t(GCf_A_s)));
    f("Ln")->setDefaultValue(Value(int32_t(GCf_L_s)));
    // The copy of the employee number is shown only; the fund's code comes from the picker.
    f("xMarca")->setReadOnly(true);
    f("xMarca")->setGenerated(1);
    f("Codif")->setReadOnly(true);
    f("Codif")->setGenerated(1);
    f("Codif")->setDefaultValue(Value(QString()));
    f("Marca")->setDefaultValue(Value(int32_t(0)));
    // A new row has no personal code until the clerk types one (not "0").
    f("CNP")->setDefaultValue(Value(QString()));
    f("Nume")->setDefaultValue(Value(QStringLiteral("NUME")));
    f("Prenume")->setDefaultValue(Value(QStringLiteral("PRENUME")));
    // Zero means that no fund has been chosen yet; ValidPers replaces it with the code taken from
    // the picker.
    f("Cod_CAsS")->setDefaultValue(Value(int32_t(0)));
    f("CtgAs")->setDefaultValue(Value(int32_t(0)));
    f("CtgAs")->AddProperty(QStringLiteral("Alignment"), Value(int32_t(9)));
    const QString list = categories(period);
    // Before 2006-01 the list is empty and the category stays a plain field instead of a choice.
    if (!list.isEmpty()) {
        f("CtgAs")->setStyle(stravon::DBFieldStyleChoice);
        f("CtgAs")->setStyleData(list);
    }
    for (const char* n : {"SDT", "SDL", "SVT", "SVL"}) f(n)->setDefaultValue(Value(int32_t(0)));
    // From 2007-10 the SDT and SVT columns are hidden, and from 2006-01 to 2007-09 they are shown.
    // For earlier months neither branch runs and the visibility set by ApplyHealthGrid stands.
    if (period >= k2007L10) {
        f("SDT")->setVisible(false);
        f("SVT")->setVisible(false);
    } else if (period >= k2006L01) {
        f("SDT")->setVisible(true);
        f("SVT")->setVisible(true);
    }
}

void frmC_DeclAsS1::applyGridLook() {
    if (auto* flex = DBgr_Asig->hFlex()) {
        flex->setGridLinesFixed(1);
        flex->setBackColorFixed(rgb(224, 224, 224));
        // The first two columns stay in place while the rest scroll. The count test makes sure at
        // least one field is left outside the fixed part.
        if (persons_ && persons_->Fields()->Count() > 2) flex->setFixedCols(2);
    }
}

// ---- Modes and actions

bool frmC_DeclAsS1::rowsShown() const {
    // Accepts a null recordset, so it can be asked after a failed load or during the take-over.
    return persons_ && !persons_->IsEmpty();
}

bool frmC_DeclAsS1::pickerOpen() const {
    // Qt reports a child as not visible while its window is not shown. The second half covers that
    // case: the picker counts as open if it was not itself hidden and only the window is out of
    // sight.
    return pct_Rez->isVisible() || (!pct_Rez->isHidden() && !isVisible());
}

// Changes the mode and the colours only. The recordset and the toolbar are left to the caller,
// which must follow with browseSet or editSet.
void frmC_DeclAsS1::setMode(Mode m) {
    mode_ = m;
    modDeclaratii::SetBkColor(this, m);
    if (m == Browsing) {
        DBgr_Asig->setBackColorSel(rgb(255, 255, 0));
        DBgr_Asig->setForeColorSel(corvalt::widgets::ole::Black);
    } else {
        DBgr_Asig->setBackColorSel(corvalt::widgets::ole::Highlight);
        DBgr_Asig->setForeColorSel(corvalt::widgets::ole::White);
    }
}

// Rebuilds the whole toolbar for browsing. It must run again whenever rows may have appeared or
// vanished, because the row actions are enabled from the row count at this moment.
void frmC_DeclAsS1::browseSet() {
    wfActions* acts = Actions();
    // Events stay off while the list is half built, and come back on before it is shown.
    acts->DisableEvents = true;
    acts->Clear();
    const bool rows = rowsShown();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    acts->Append(QStringLiteral("actFoiB"), 113, QStringLiteral("FoiBoala"), false, rows, rows);
    acts->Append(QStringLiteral("actCoAsig"), 114, QStringLiteral("Co-asig"), false, rows, rows);
    acts->Append(QStringLiteral("actDel"), 116, QStringLiteral("Sterg"), false, rows, rows);
    acts->Append(QStringLiteral("actMod"), 117, QStringLiteral("Modific"), false, rows, rows);
    acts->Append(QStringLiteral("actAdd"), 119, QStringLiteral("Adaug"), false, true, true);
    acts->Append(QStringLiteral("actPrelGen"), 120, QStringLiteral("Preluare"), false, true, true);
    acts->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    acts->Append(QStringLiteral("actDeclAtor"), 125, QStringLiteral("&Angajator"), false, true, true);
    acts->DisableEvents = false;
    acts->show();
}

void frmC_DeclAsS1::editSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    // Offered only while the Codif cell is being edited. AddPers and ModPers reset the flag first,
    // so an edit starts without this action and cellEditStarting brings it in.
    acts->Append(QStringLiteral("actRez"), 118, QStringLiteral("Rezumat"), false, codifEdit_, codifEdit_);
    // Numbers 120 and 121 serve the take-over and the exit while browsing, but saving and giving
    // up while editing. The old set must therefore be cleared before this one is added.
    acts->Append(QStringLiteral("actValid"), 120, QStringLiteral("Validez"), false, true, true);
    acts->Append(QStringLiteral("actRenunt"), 121, QStringLiteral("Renunt"), false, true, true);
    acts->DisableEvents = false;
    acts->show();
}

void frmC_DeclAsS1::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actHelp") || name == QLatin1String("actCancel")) {
        wfForm::Actions_OnExecute(action);
        return;
    }
    // A disabled or hidden action is ignored even if its event still arrives.
    if (!action->Enabled() || !action->Visible()) return;
    if (name == QLatin1String("actAdd"))
        AddPers();
    else if (name == QLatin1String("actMod"))
        ModPers();
    else if (name == QLatin1String("actDel"))
        DelPers();
    else if (name == QLatin1String("actValid"))
        ValidPers();
    else if (name == QLatin1String("actRenunt"))
        RenuntPers();
    else if (name == QLatin1String("actRez"))
        ShowRezCAsS();
    else if (name == QLatin1String("actPrelGen"))
        PrelGen();
    else if (name == QLatin1String("actDeclAtor"))
        ShowEmployer();
    else if (name == QLatin1String("actFoiB") || name == QLatin1String("actCoAsig")) {
        // Bound by reference to the static hook, so an assignment made after this window was
        // created is honoured.
        const auto& open = name == QLatin1String("actFoiB") ? OpenCertificates : OpenCoInsured;
        if (open)
            open(this);
        else
            wfCommon::MsgBoxEx(name == QLatin1String("actFoiB")
                                   ? QStringLiteral("Macheta concediilor medicale nu este disponibila ...")
                                   : QStringLiteral("Macheta coasiguratilor nu este disponibila ..."),
                               QString(), 64, kTitle, 0);
    }
    // Handlers such as AddPers clear and rebuild the action list, so the action pointer is not
    // used after they return. Once leaving has begun the window is not activated again.
    if (!leaving_) bxActivateWindow(this);
}

void frmC_DeclAsS1::cellEditStarting(int16_t idxColumn) {
    if (mode_ == Browsing) return;
    bool codif = false;
    // An index outside the columns counts as "not Codif". Entering Codif shows the fund action,
    // and moving on to Nume, for instance, hides it again.
    if (idxColumn >= 0 && idxColumn < DBgr_Asig->Columns()->Count())
        codif = DBgr_Asig->Columns()->Item(idxColumn)->DataField().compare(QLatin1String("Codif"), Qt::CaseInsensitive) ==
                0;
    codifEdit_ = codif;
    // While the picker is open its own methods control this action, so it is left alone here.
    if (Actions()->Contains(QStringLiteral("actRez")) && !pickerOpen()) {
        auto rez = Actions()->Item(QStringLiteral("actRez"));
        rez->setEnabled(codif);
        rez->setVisible(codif);
        Actions()->show();
    }
}

void frmC_DeclAsS1::AddPers() {
    if (!persons_ || mode_ != Browsing) return;
    try {
        // The mode is switched before the recordset is asked for a new row, and put back if that
        // throws, so the colours and the allowed actions return to browsing. The edit toolbar
        // appears only after success.
        setMode(Adding);
        persons_->setCursorType(1);
        persons_->AddNew();
        DBgr_Asig->Refresh();
    } catch (const corvalt::Error& e) {
        wfCommon::MsgBoxEx(QStringLiteral("Eroare adaugare persoana frm_DeclAsS1::AddPers"), e.numberAndDescription(),
                           16, kTitle, 0);
        setMode(Browsing);
        return;
    }
    codifEdit_ = false;
    editSet();
}

void frmC_DeclAsS1::ModPers() {
    // Editing needs a current row, so a position past the last one is refused as well as an empty
    // set.
    if (!rowsShown() || persons_->Eof() || mode_ != Browsing) return;
    try {
        setMode(Editing);
        persons_->setCursorType(1);
        persons_->Edit();
    } catch (const corvalt::Error& e) {
        wfCommon::MsgBoxEx(QStringLiteral("Eroare adaugare persoana frm_DeclAsS1::ModPers"), e.numberAndDescription(),
                           16, kTitle, 0);
        setMode(Browsing);
        return;
    }
    codifEdit_ = false;
    editSet();
}

// Serves two purposes under one action. With the picker open it copies the chosen fund into the
// row and returns without saving; otherwise it saves the row. A new person with a picked fund is
// therefore confirmed twice, first the fund and then the row.
void frmC_DeclAsS1::ValidPers() {
    if (pickerOpen()) {
        // The chosen fund goes into the current insured row, which stays in its state.
        if (!funds_ || funds_->IsEmpty() || funds_->Eof()) return;
        const Value code = funds_->Fields()->Item(QStringLiteral("Cod_CAsS"))->Value();
        const Value codif = funds_->Fields()->Item(QStringLiteral("Codif"))->Value();
        closePicker();
        auto codifField = persons_->Fields()->Item(QStringLiteral("Codif"));
        persons_->Fields()->Item(QStringLiteral("Cod_CAsS"))->setValue(code);
        // Codif is read only for the clerk, so the lock is lifted just for this write and set
        // again at once. Cod_CAsS and Codif are changed together to keep the displayed code in
        // step with the stored one.
        codifField->setReadOnly(false);
        codifField->setValue(codif);
        codifField->setReadOnly(true);
        DBgr_Asig->Refresh();
        DBgr_Asig->setFocus();
        return;
    }
    if (!persons_ || mode_ == Browsing) return;
    // If the open cell editor cannot be flushed, nothing is saved and the row stays in edit.
    if (!DBgr_Asig->FlushEditor()) return;
    const bool inserted = mode_ == Adding;
    try {
        // A false result leaves mode and toolbar as they are, so the clerk can correct the row or
        // give it up.
        if (!shell::SaveWatchedRecord(*persons_,
                                      shell::DeclarationRowOf(*persons_, QStringLiteral("asiguratului"),
                                                              QStringLiteral("Nume"), QStringLiteral("declaratia CASS")),
                                      kTitle))
            return;
        if (inserted) {
            // The key of this row's own insert.
            const auto key = DBConn->Execute(stravon::Dialect::LastInsertKeySql(*DBConn));
            if (key && !key->Eof()) {
                const Value id = key->Fields()->Item(0)->Value();
                const auto idField = persons_->Fields()->Item(QStringLiteral("Id"));
                // The new key is put straight into the row held in memory, so a later edit or
                // deletion can find the record without reloading the month. xMarca is refreshed
                // the same way: after typing Marca 57, its read-only copy shows 57 too.
                persons_->SetMatrixValueRaw(persons_->RecNo(), idField->index32(), id);
                persons_->SetMatrixValueRaw(persons_->RecNo(),
                                            persons_->Fields()->Item(QStringLiteral("xMarca"))->index32(),
                                            persons_->Fields()->Item(QStringLiteral("Marca"))->Value());
            }
        }
    } catch (const corvalt::Error& e) {
        // A true result means the refusal has already been told, so no second message follows; the
        // row stays in edit.
        if (shell::TellIfDoorRefused(e, kTitle)) return;
        wfCommon::MsgBoxEx(QStringLiteral("Eroare actualizare persoana frm_DeclAsS1::AddPers"), e.numberAndDescription(),
                           16, kTitle, 0);
        return;
    }
    setMode(Browsing);
    DBgr_Asig->Refresh();
    browseSet();
}

void frmC_DeclAsS1::RenuntPers() {
    // Giving up works in two steps: with the picker open it closes only the picker and keeps the
    // row in edit, and the next call drops the row's changes.
    if (pickerOpen()) {
        closePicker();
        DBgr_Asig->setFocus();
        return;
    }
    if (persons_ && mode_ != Browsing) {
        try {
            persons_->Cancel();
        } catch (const corvalt::Error& e) {
            Host().logError(QStringLiteral("Eroare renuntare - frm_DeclAsS1::RenuntPers"), e.numberAndDescription());
        }
    }
    // Browsing is restored even when Cancel failed; that failure is only logged.
    setMode(Browsing);
    DBgr_Asig->Refresh();
    browseSet();
}

void frmC_DeclAsS1::closePicker() {
    pct_Rez->setVisible(false);
    DBgr_Asig->setEnabled(true);
    // Undoes what ShowRezCAsS did to the toolbar. The one test covers both actions, because
    // editSet adds actRez and actValid together.
    if (Actions()->Contains(QStringLiteral("actRez"))) {
        auto rez = Actions()->Item(QStringLiteral("actRez"));
        rez->setEnabled(true);
        rez->setVisible(true);
        auto valid = Actions()->Item(QStringLiteral("actValid"));
        valid->setCaption(QStringLiteral("Validez"));
        valid->setEnabled(true);
        valid->setVisible(true);
        Actions()->show();
    }
}

void frmC_DeclAsS1::ShowRezCAsS() {
    // A fund can only be picked for a row that is being added or edited, since the choice is
    // written into that row.
    if (!persons_ || mode_ == Browsing) return;
    try {
        // Each arg call fills the lowest remaining marker, so their order matters. Unit 3 in April
        // 2009 gives "Cod_Unit=3 AND Anul=2009 AND Luna=4".
        funds_ = DBConn->Execute(QStringLiteral("SELECT Cod_CAsS,Den_CAsS,Codif FROM p%1CaseAsS WHERE Cod_Unit=%2 AND "
                                                "Anul=%3 AND Luna=%4 ORDER BY Cod_CAsS")
                                     .arg(modDeclAsS::Infix())
                                     .arg(CCod_Unit)
                                     .arg(GCf_A_s)
                                     .arg(GCf_L_s));
        if (!funds_ || funds_->IsEmpty()) {
            wfCommon::MsgBoxEx(QStringLiteral("Nu exista case de sanatate..."),
                               QStringLiteral("Introduceti-le la Structuri -> Case Sanatate"), 64, kTitle, 0);
            return;
        }
        const auto f = [&](const char* n) { return funds_->Fields()->Item(QLatin1String(n)); };
        f("Cod_CAsS")->setCaption(QStringLiteral("Cod"));
        f("Cod_CAsS")->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(500)));
        f("Den_CAsS")->setCaption(QStringLiteral("Denumire"));
        f("Den_CAsS")->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(2500)));
        f("Codif")->setCaption(QStringLiteral("CCS"));
        f("Codif")->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(650)));
        const Value current = persons_->Fields()->Item(QStringLiteral("Cod_CAsS"))->Value();
        // Looks up the row's present fund so that the picker opens on it. A negative result means
        // it is not in the list, and the cursor is then left alone.
        const int32_t at = funds_->Search(Value(QStringLiteral("Cod_CAsS")), current, 0);
        if (at >= 0) funds_->Move(at);
        DBgr_Rez->setDBDataSource(funds_);
        // Repeated after binding, so the present fund is current whatever the binding did to the
        // cursor.
        if (at >= 0) funds_->Move(at);
        pct_Rez->setVisible(true);
        // The person's grid is locked while picking, because ValidPers writes the fund into
        // whichever row of persons_ is current.
        DBgr_Asig->setEnabled(false);
        DBgr_Rez->setFocus();
        auto rez = Actions()->Item(QStringLiteral("actRez"));
        rez->setVisible(false);
        rez->setEnabled(false);
        auto valid = Actions()->Item(QStringLiteral("actValid"));
        // The action keeps its name and changes only its caption; ValidPers tells the two meanings
        // apart by asking pickerOpen.
        valid->setCaption(QStringLiteral("Selectez"));
        valid->setVisible(!funds_->IsEmpty());
        Actions()->show();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare afisare Ofrm_AsS3a::ShowRezCAsS"), e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare afisare Case sanatate"), e.numberAndDescription(), 16, kTitle, 0);
    }
}

void frmC_DeclAsS1::DelPers() {
    if (!rowsShown() || persons_->Eof() || mode_ != Browsing) return;
    const QString who = trimmed(persons_, "Nume") + QLatin1Char(' ') + trimmed(persons_, "Prenume");
    if (wfCommon::MsgBoxEx(QStringLiteral("Stergeti asiguratul : ") + who + QStringLiteral(" ?"), QString(),
                           4 + 256 + 32, kTitle, 0) != corvalt::host::IDYES) {
        wfCommon::MsgBoxEx(QStringLiteral("Ati renuntat la stergerea asiguratului ..."), QString(), 48, kTitle, 0);
        browseSet();
        return;
    }
    try {
        // The number becomes part of an SQL text, so it is written in the invariant form,
        // independent of the regional settings.
        const QString marca = persons_->Fields()->Item(QStringLiteral("Marca"))->Value().toInvariantString();
        const QString infix = modDeclAsS::Infix();
        // Counts this month's rows for the employee number in one table. MonthCondition already
        // opens the WHERE clause, so the number is added with AND.
        const auto count = [&](const char* table) {
            const auto rs = DBConn->Execute(QStringLiteral("SELECT COUNT(*) AS N FROM p") + infix + QLatin1String(table) +
                                            modDeclAsS::MonthCondition() + QStringLiteral(" AND Marca=") + marca);
            return rs && !rs->Eof() ? rs->GetFldAsLong(QStringLiteral("N")) : 0;
        };
        // Dependent rows are tied to the person by Marca, and deleting the person first would
        // orphan them. Co-insured persons are tested before certificates: with two of the former
        // and one of the latter, only the first message appears.
        if (count("XAs3b") > 0) {
            wfCommon::MsgBoxEx(QStringLiteral("Asiguratul are coasigurati si nu se sterge"),
                               QStringLiteral("Stergeti intai coasiguratii ..."), 64, kTitle, 0);
        } else if (count("XAsCMA2") > 0) {
            wfCommon::MsgBoxEx(QStringLiteral("Asiguratul are concedii medicale si nu se sterge"),
                               QStringLiteral("Stergeti intai concediile medicale ..."), 64, kTitle, 0);
        } else {
            // Grid event handling is off during the deletion and is restored on both paths; the
            // rethrow lets the outer handler report the error.
            DBgr_Asig->setHandleEvents(false);
            try {
                persons_->Delete();
            } catch (...) {
                DBgr_Asig->setHandleEvents(true);
                throw;
            }
            DBgr_Asig->setHandleEvents(true);
            DBgr_Asig->Refresh();
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare stergere asigurat - frm_DeclAsS1::DelPers"), e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare stergere asigurat ..."), e.numberAndDescription(), 16, kTitle, 0);
    }
    // Removing the last person leaves the set empty, so the toolbar is rebuilt to disable the row
    // actions.
    browseSet();
}

void frmC_DeclAsS1::headerDoubleClicked(int16_t idxColumn) {
    // Sorting is refused during an edit, as it would disturb the pending row.
    if (mode_ != Browsing) return;
    lattora::SortGridByColumn(DBgr_Asig, idxColumn);
    // The recordset is taken back from the grid after sorting, so that edits and deletions work on
    // the same rows the clerk sees. The look and the header are then applied again.
    persons_ = DBgr_Asig->DBDataSource();
    applyGridLook();
    modGenerals::FormatGridHeader(*DBgr_Asig, 2);
}

// ---- The take-over

void frmC_DeclAsS1::PrelGen() {
    if (mode_ != Browsing) return;
    // The question is asked only when there are rows to lose; an empty month goes straight to the
    // take-over.
    if (rowsShown()) {
        const int answer = corvalt::host::HalmereMessageBox(
            QStringLiteral("Doriti preluarea generala?") + QStringLiteral("\r\n") +
                      QStringLiteral("Atentie, datele actuale vor fi modificate"),
            kTitle, 4 + 256 + 48);
        if (answer != corvalt::host::IDYES) {
            wfCommon::MsgBoxEx(QStringLiteral("Ati renuntat la preluarea generala ..."), QString(), 64, kTitle, 0);
            return;
        }
    }
    PrelGenAsS();
}

void frmC_DeclAsS1::PrelGenAsS() {
    // The grid lets go of its rows while the month's rows are written again.
    DBgr_Asig->setDBDataSource(nullptr);
    persons_.reset();
    modDeclAsS::RunPrelGenAsS();
    // After a failure the rows are those of before: the grid shows them again.
    loadGrid();
    browseSet();
}

// ---- The employer window

void frmC_DeclAsS1::ShowEmployer() {
    if (!persons_ || mode_ != Browsing) return;
    // The employer totals from the insured rows as they stand, then the window.
    if (!modDeclAsS::UpdDecAsSator()) return;
    if (OpenEmployer) OpenEmployer(this);
}

// ---- Leaving

bool frmC_DeclAsS1::QueryUnload() {
    // The picker is closed first, then the pending row is cancelled, so the totals below are
    // computed without the unsaved changes.
    if (pickerOpen()) closePicker();
    if (persons_ && mode_ != Browsing) {
        try {
            persons_->Cancel();
        } catch (const corvalt::Error& e) {
            Host().logError(QStringLiteral("Eroare renuntare - frm_DeclAsS1::QueryUnload"), e.numberAndDescription());
        }
        setMode(Browsing);
    }
    // Set before the recomputation and taken back if that fails, since the window then remains in
    // use with the browsing toolbar.
    leaving_ = true;
    // The totals first, on every way out; a failure keeps the window open.
    if (!modDeclAsS::UpdDecAsSator()) {
        leaving_ = false;
        browseSet();
        return false;
    }
    Host().logDebug(QStringLiteral("frm_AsS3a::QueryUnload"));
    return true;
}

void frmC_DeclAsS1::closeEvent(QCloseEvent* event) {
    wfForm::closeEvent(event);
    // The base class decides whether the close goes ahead. If it is refused the window lives on
    // and the shared pointer must keep naming it.
    if (!event->isAccepted()) return;
    Host().logDebug(QStringLiteral("frm_AsS3a::Unload"));
    // Cleared as soon as the close is accepted, without waiting for the destructor, so a new
    // opening creates a fresh window.
    if (modDeclAsS::frm_DeclAsS1 == this) modDeclAsS::frm_DeclAsS1 = nullptr;
}

Value frmC_DeclAsS1::GetValue(const QString& VarName) {
    // The window keeps no host variables of its own; names are resolved through the unit settings.
    return corvalt::UnitSettingValue(VarName, corvalt::NormDaysAs::Long);
}


// ---- The opener

namespace modDeclAsS {

void OpenDeclAss(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                 int32_t aDefaAccess) {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Se incarca macheta declaratiilor individuale de AsS ..."));
    // The shared pointer keeps the window single: while it is set, a further request only raises
    // the existing one and the new arguments are not applied.
    if (frm_DeclAsS1) {
        // Already open: brought to the front, nothing more.
        frm_DeclAsS1->raise();
        frm_DeclAsS1->activateWindow();
        return;
    }
    Host().logDebug(QStringLiteral("Show frm_DeclAsS1 FORM"));
    auto* w = new declarations::frmC_DeclAsS1();
    // Set before Init and FormLoad, so a repeated request during loading finds this window. Each
    // failure path below must therefore clear it again.
    frm_DeclAsS1 = w;
    if (!w->Init()) {
        frm_DeclAsS1 = nullptr;
        delete w;
        return;
    }
    w->SetIDMeniu(aCod, aId, aPath, aTipAccess, aDefaAccess);
    if (!w->FormLoad()) {
        // The load has told why; the window goes without being shown.
        if (frm_DeclAsS1 == w) frm_DeclAsS1 = nullptr;
        // Deletion is left to the event loop, so events still queued for the window after the
        // failed load do not meet a destroyed object.
        w->deleteLater();
        return;
    }
    // Registration and the menu item's state come only after a successful load, so a window that
    // failed leaves no trace in either.
    modApp::RegisterInstance(QStringLiteral("frmC_DeclAsS1"), w);
    wfZorvexInterface::SetItemState(aCod, 1);
    corvalt::host::GlobalLogger().logDebug(QStringLiteral("RunAction [") + aCod.toText() + QStringLiteral("] ") + aId);
    w->ShowModeless(fMain.data());
}

}  // namespace modDeclAsS

}  // namespace corvalt::declarations
