/*
 * Edits the working days per month through one recordset shared with the grid. The function keys
 * act on the recordset, and after each change the grid is redrawn and stateChanged() matches the
 * colour and the key set to the recordset's state. Saving a row also runs the recordset's
 * AfterUpdate event, which may lead to recomputing the employer annex. Init() must succeed before
 * the keys have any effect on rows, and an accepted close lets the recordset go.
 */
#include "declarations/frmC_ZileLucrLuna.h"

#include "declarations/GridEditKeys.h"

#include <QCloseEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "declarations/modDecCASPrel.h"
#include "declarations/modDecCASRefresh.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/DBPersistEx.h"
#include "shell/Globals.h"
#include "shell/modDeclaratii.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::declarations {

using corvalt::Value;

namespace {

const QString kName = QStringLiteral("frmC_ZileLucrLuna");

// One key of a set; the name is what Actions_OnExecute compares, and the key code is 111 plus the
// number of the function key, so F5 is 116.
struct ActionRow {
    const char* name;
    int32_t key;
    const char* caption;
};
// F10 stands in both sets under different names: here it closes the window, in the grid set it
// only gives up the row being edited.
const ActionRow kMainSet[] = {{"MainF1", 112, "Ajutor"},
                              {"MainF5", 116, "Stergere"},
                              {"MainF6", 117, "Modificare"},
                              {"MainF8", 119, "Adaugare"},
                              {"MainF10", 121, "Renunt"}};
const ActionRow kGridSet[] = {{"GridF9", 120, "Salvare"}, {"GridF10", 121, "Renunt"}};

}  // namespace

frmC_ZileLucrLuna::frmC_ZileLucrLuna(QWidget* parent) : wfForm(parent) {
    setObjectName(kName);
    setWindowTitle(QStringLiteral("Actualizare zile lucratoare in luna"));
    // Closing only hides the window; the object stays with whoever created it, who can still read
    // it after the modal run.
    setAttribute(Qt::WA_DeleteOnClose, false);
    auto* outer = new QVBoxLayout(this);
    lbCaption = new QLabel(this);
    lbCaption->setObjectName(QStringLiteral("lbCaption"));
    outer->addWidget(lbCaption);
    DBGrid_ = new lattora::DBGrid(this);
    DBGrid_->setObjectName(QStringLiteral("DBGrid"));
    DBGrid_->setConfirmDeleteMsg(QString());
    // An editing grid: its cells take what is typed into the row being added or changed.
    DBGrid_->setHandleEvents(true);
    EditOnKeys(DBGrid_, this);
    outer->addWidget(DBGrid_, 1);
    connect(DBGrid_, &lattora::DBGrid::OnStateChanged, this, [this] { stateChanged(); });
}

frmC_ZileLucrLuna::~frmC_ZileLucrLuna() = default;

bool frmC_ZileLucrLuna::Init() {
    Host().logDebug(kName + QStringLiteral("::Init()"));
    try {
        const std::optional<QString> text =
            modDeclaratii::TemplateAnyRow(QStringLiteral("Corvalt.DeclCASZileLucrLuna"));
        if (!text) return false;
        QString definition = *text;
        // The filter names the unit but no month, so the grid holds the rows of all its months.
        // The leading space keeps the clause apart from the text before the placeholder.
        definition.replace(QStringLiteral("{WHERE}"),
                           QStringLiteral(" WHERE Cod_Unit=") + QString::number(CCod_Unit));
        rstZile_ = DBPersistEx::DBRstCreate(definition, DBConn);
        if (!rstZile_) return false;
        // The year and month are read from the row the recordset stands on when the event comes.
        // The handler holds a bare pointer to this window, so it has to be removed before the
        // window goes.
        rstZile_->Events().AfterUpdate = [this] {
            afterUpdate(rstZile_->GetFldAsLong(QStringLiteral("An")), rstZile_->GetFldAsLong(QStringLiteral("Ln")));
        };
        DBGrid_->setRedraw(false);
        DBGrid_->setDBDataSource(rstZile_);
        if (auto* fx = DBGrid_->hFlex()) {
            fx->setRowHeight(0, 500);
            for (int32_t c = fx->FixedCols(); c < fx->Cols(); ++c) {
                fx->setRow(0);
                fx->setCol(c);
                fx->setCellAlignment(4);
            }
            // The loop above leaves the current cell in the heading row; this moves it to the
            // first data row, if there is one.
            if (fx->Rows() > fx->FixedRows()) fx->setRow(fx->FixedRows());
        }
        DBGrid_->setAutoSizeColumn(2);
        DBGrid_->setRedraw(true);
        return true;
    } catch (const corvalt::Error& e) {
        modDeclaratii::ShowErr(e, QStringLiteral("Eroare la initializarea machetei ZileLucrLuna ..."), kName,
                               QStringLiteral("Init()"), -1, 16);
        // The handler goes before the pointer does, because the grid or a caller of rstZile() may
        // still hold the same recordset.
        if (rstZile_) rstZile_->Events() = {};
        rstZile_.reset();
        return false;
    }
}

void frmC_ZileLucrLuna::FormLoad() {
    CommonObjPropHnd::CenterForm(this);
    wfZorvexInterface::SetTextLCD(QString());
    publishSet(false);
    showCaption();
    modDeclaratii::SetBkColor(this, 0);
    FinishLoad();
    wfZorvexInterface::SetTextLCD(QString());
    wfZorvexInterface::SetBusy(false);
}

// The month and, while the month has no row of working days, how F8 adds it: said
// again after a save or a removal, so that the line says what the grid holds.
void frmC_ZileLucrLuna::showCaption() {
    QString caption = QStringLiteral("Luna si anul curent: ") + QString::number(GCf_L_s) + QLatin1Char('.') +
                      QString::number(GCf_A_s);
    // The declarations count the month's days by its row here: a month without one is
    // declared with the working days of the month's calendar; a row the clerk adds
    // (F8) or changes is the declarations' own.
    try {
        auto rs = DBConn->Execute(
            QStringLiteral("SELECT COUNT(*) AS N FROM pZileLuna WHERE Cod_Unit=%1 AND An=%2 AND Ln=%3")
                .arg(CCod_Unit)
                .arg(GCf_A_s)
                .arg(GCf_L_s));
        // The hint appears only on a count of 0. A failed query is merely logged, and the caption
        // then shows the month alone.
        if (rs && !rs->IsEmpty() && rs->GetFldAsLong(QStringLiteral("N")) == 0)
            caption += QStringLiteral(
                           " - declaratiile iau cele %1 zile lucratoare din calendarul lunii; F8 adauga alt numar")
                           .arg(modDeclaratii::CalendarZiNorm());
    } catch (const corvalt::Error& e) {
        Host().logError(kName + QStringLiteral("::showCaption"), e.numberAndDescription());
    }
    lbCaption->setText(caption);
}

// Replaces the whole key set, with the action events held back while the list is emptied and
// refilled. gridSet_ remembers which set is shown, so that stateChanged() can tell whether a
// change is due.
void frmC_ZileLucrLuna::publishSet(bool grid) {
    gridSet_ = grid;
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    const ActionRow* begin = grid ? std::begin(kGridSet) : std::begin(kMainSet);
    const ActionRow* end = grid ? std::end(kGridSet) : std::end(kMainSet);
    for (const ActionRow* a = begin; a != end; ++a)
        acts->Append(QLatin1String(a->name), a->key, QLatin1String(a->caption), false, true, true);
    acts->DisableEvents = false;
    acts->show();
}

// Runs from the grid's signal and also directly from the key handlers; a repeated call costs
// little, as the keys are rebuilt only when editing starts or ends. A change of an existing row
// sets colour 2, an added row leaves the colour as it is, and the end of editing brings back
// colour 0.
void frmC_ZileLucrLuna::stateChanged() {
    const int32_t state = rstZile_ ? rstZile_->State() : 0;
    const bool editing = state == stravon::dbRecStateAddNew || state == stravon::dbRecStateEdit;
    if (state == stravon::dbRecStateEdit) modDeclaratii::SetBkColor(this, 2);
    if (!editing) modDeclaratii::SetBkColor(this, 0);
    if (editing != gridSet_) publishSet(editing);
}

void frmC_ZileLucrLuna::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("MainF1"))
        wfZorvexInterface::ShowHelp(HelpTopic());
    else if (name == QLatin1String("MainF5"))
        MainF5();
    else if (name == QLatin1String("MainF6"))
        MainF6();
    else if (name == QLatin1String("MainF8"))
        MainF8();
    else if (name == QLatin1String("MainF10")) {
        close();
        // Leaves at once, so that the closed window is not activated again below.
        return;
    } else if (name == QLatin1String("GridF9"))
        GridF9();
    else if (name == QLatin1String("GridF10"))
        GridF10();
    if (isVisible()) activateWindow();
}

void frmC_ZileLucrLuna::MainF5() {
    if (!rstZile_ || rstZile_->IsEmpty()) return;
    try {
        rstZile_->Delete();
        DBGrid_->Refresh();
        // Removing the row of the month in use brings the calendar hint back into the caption.
        showCaption();
    } catch (const corvalt::Error& e) {
        modDeclaratii::ShowErr(e, QStringLiteral("Eroare la stergere ..."), kName, QStringLiteral("MainF5"),
                               -1, 16);
    }
}

void frmC_ZileLucrLuna::MainF6() {
    if (!rstZile_ || rstZile_->IsEmpty()) return;
    try {
        rstZile_->Edit();
        DBGrid_->Refresh();
        stateChanged();
    } catch (const corvalt::Error& e) {
        modDeclaratii::ShowErr(e, QStringLiteral("Eroare la modificare ..."), kName, QStringLiteral("MainF6"),
                               -1, 16);
    }
}

void frmC_ZileLucrLuna::MainF8() {
    if (!rstZile_) return;
    try {
        auto fields = rstZile_->Fields();
        // The defaults must be set before AddNew, which starts the row from them. They are set
        // anew at each call, since the unit and the month come from globals.
        fields->Item(QStringLiteral("Cod_Unit"))->setDefaultValue(Value(int32_t(CCod_Unit)));
        fields->Item(QStringLiteral("An"))->setDefaultValue(Value(int32_t(GCf_A_s)));
        fields->Item(QStringLiteral("Ln"))->setDefaultValue(Value(int32_t(GCf_L_s)));
        // The month's working days of its calendar, for the clerk to keep or change.
        fields->Item(QStringLiteral("ZiNorm"))->setDefaultValue(Value(int32_t(modDeclaratii::CalendarZiNorm())));
        rstZile_->AddNew(-1);
        DBGrid_->Refresh();
        stateChanged();
    } catch (const corvalt::Error& e) {
        modDeclaratii::ShowErr(e, QStringLiteral("Eroare la adaugare ..."), kName, QStringLiteral("MainF8"),
                               -1, 16);
    }
}

void frmC_ZileLucrLuna::GridF9() {
    if (!rstZile_) return;
    try {
        // The order matters: a refused value raises before anything is stored, then the text still
        // in the cell editor goes into the row, and only then is the row saved.
        modDeclaratii::ValidateGridEdit(DBGrid_);
        DBGrid_->FlushEditor();
        rstZile_->Update();
    } catch (const corvalt::Error& e) {
        modDeclaratii::ShowErr(e, QStringLiteral("Eroare la salvare ..."), kName, QStringLiteral("GridF9"),
                               -1, 16);
    }
    // Runs after a failed save too: if the recordset is still editing, the grid keys stay and the
    // clerk can correct the row or give it up.
    DBGrid_->Refresh();
    stateChanged();
    showCaption();
}

void frmC_ZileLucrLuna::GridF10() {
    if (!rstZile_) return;
    try {
        rstZile_->Cancel();
    } catch (const corvalt::Error& e) {
        // A failed cancel is only logged; the refresh below still shows the state the recordset is
        // really in.
        Host().logError(kName + QStringLiteral("::GridF10"), e.numberAndDescription());
    }
    DBGrid_->Refresh();
    stateChanged();
}

// The question concerns the month in use, and only where there is something to replace:
// its annex takes the working days of its own row only (a row of another month saved
// changes none of it), and an annex holding no figures yet (the unit's data alone, no
// insured taken over) has none to lose; the employer window works it out when it opens.
void frmC_ZileLucrLuna::afterUpdate(int32_t year, int32_t month) {
    // With April 2024 in use, saving the row of March 2024 ends here without a question.
    if (year != GCf_A_s || month != GCf_L_s) return;
    try {
        // COALESCE counts a null as 0, so a row whose NrM and FS are both null or 0 is not counted
        // and no question is asked.
        auto rs =
            DBConn->Execute(QStringLiteral("SELECT COUNT(*) AS N FROM ") + modDecCAS::MonthTable("XA12") +
                            QStringLiteral(" WHERE Cod_Unit=%1 AND An=%2 AND Ln=%3"
                                           " AND (COALESCE(NrM,0)<>0 OR COALESCE(FS,0)<>0)")
                                .arg(CCod_Unit)
                                .arg(GCf_A_s)
                                .arg(GCf_L_s));
        if (!rs || rs->IsEmpty() || rs->GetFldAsLong(QStringLiteral("N")) == 0) return;
    } catch (const corvalt::Error& e) {
        Host().logError(kName + QStringLiteral("::rstZile_AfterUpdate"), e.numberAndDescription());
        // When the figures cannot be looked up, nothing is offered and nothing is replaced; the
        // saved row of days stands.
        return;
    }
    if (wfCommon::MsgBoxEx(QStringLiteral("Inlocuiti valorile existente in Declaratia CAS a Angajatorului?"),
                           QString(), 4 + 32, QStringLiteral("Confirmare"), 0) != corvalt::host::IDYES)
        return;
    wfZorvexInterface::SetBusy(true);
    wfZorvexInterface::SetTextLCD(
        QStringLiteral("Asteptati... se inlocuiesc datele in Declaratia CAS a angajatorului cu noile date!"));
    // The result is not used; the call is made for its effect, ahead of the recomputation.
    modDeclaratii::GetZiNorm();
    // The refresh reports failure by its result, so an error with number 0 and no text is made up
    // to fit the message routine.
    if (!modDeclaratii::Refresh_DeclCASAngajator())
        modDeclaratii::ShowErr(corvalt::Error(0, kName, QString()),
                               QStringLiteral("Eroare la incarcarea datelor in Declaratia CAS Angajator ..."),
                               kName, QStringLiteral("rstZile_AfterUpdate"), -1, 16);
    wfZorvexInterface::SetBusy(false);
    wfZorvexInterface::SetTextLCD(QString());
}

void frmC_ZileLucrLuna::closeEvent(QCloseEvent* event) {
    // The base class decides first. If it refuses the close, the recordset must stay, as the
    // window goes on being used.
    wfForm::closeEvent(event);
    if (!event->isAccepted()) return;
    if (rstZile_) {
        // After this rstZile_ is null, which the key handlers test for; Init() has to run again
        // before the window can edit.
        rstZile_->Events() = {};
        rstZile_.reset();
    }
}

}  // namespace corvalt::declarations
