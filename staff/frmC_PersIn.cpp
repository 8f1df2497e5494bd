/*
 * Shows one employee's dependants for the working month in a grid and lets them be added, changed
 * and deleted there. Init reads the employee and then the persons into persons_, the recordset
 * that the grid displays and the checks read. mode_ follows that recordset: AddPersIn and
 * ModPersIn first put it into its own edit and then leave View, and SavePersIn or CancelPersIn
 * brings both back. The colours, the published actions and the unsaved state all follow from
 * mode_, while canWrite closes the window to changes in archive months or without access.
 */
#include "staff/frmC_PersIn.h"

#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/bound/DBTextBox.h"
#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/HostUtilities.h"
#include "platform/widgets/OleColor.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/OthersUtils.h"
#include "shell/SavedRows.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "staff/PersonValues.h"
#include "staff/PersonalCode.h"
#include "staff/frmC_DaPersModes.h"

namespace corvalt::staff {

using corvalt::Value;
using namespace person;

namespace {

// Field names that must match the SELECT of readPersons. kCnp is also compared with the DataField
// of the grid columns, without regard to case.
const QString kBirth = QStringLiteral("DataNastere_PersIn");
const QString kCnp = QStringLiteral("CNP_PersIn");

// The birth date a code of more than 12 characters carries: century 19 for a first
// digit 1 or 2, 20 for 5 or 6. Any other first digit gives none, so the date
// typed before stays.
std::optional<QDate> birthDate(const QString& cnp) {
    // The caller passes more than 12 characters, so the first one and the three pairs after it
    // exist. A code that begins 2850412 takes century 19 from the 2, and the pairs 85, 04 and 12
    // then give 1985/04/12.
    const QChar first = cnp.at(0);
    QString century;
    if (first == QLatin1Char('1') || first == QLatin1Char('2')) century = QStringLiteral("19");
    if (first == QLatin1Char('5') || first == QLatin1Char('6')) century = QStringLiteral("20");
    if (century.isEmpty()) return std::nullopt;
    const QDate d = QDate::fromString(century + cnp.mid(1, 2) + QLatin1Char('/') + cnp.mid(3, 2) + QLatin1Char('/') +
                                          cnp.mid(5, 2),
                                      QStringLiteral("yyyy/MM/dd"));
    // Digits that form no calendar day, such as month 13, also give no date, and cnpEdited then
    // leaves the birth date field as it was.
    if (!d.isValid()) return std::nullopt;
    return d;
}

}  // namespace

// Builds the controls alone. The recordsets stay null until Init has run, so Init has to come
// before the first showing.
frmC_PersIn::frmC_PersIn(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_PersIn"));
    // The opener owns the window and drops it after the modal showing.
    setAttribute(Qt::WA_DeleteOnClose, false);
    buildControls();
}

frmC_PersIn::~frmC_PersIn() {
    Host().logDebug(QStringLiteral("Ofrm_PersIn::Terminate"));
}

// The object names are part of the contract with Init, which fills the boxes by name through
// WindowControls; a name changed here has to change there too. The boxes stay disabled because
// they just tell whose dependants the grid holds.
void frmC_PersIn::buildControls() {
    auto* outer = new QVBoxLayout(this);
    fr_IdAng = new QGroupBox(QStringLiteral(" Identificatori "), this);
    fr_IdAng->setObjectName(QStringLiteral("fr_IdAng"));
    fr_IdAng->setAutoFillBackground(true);
    auto* id = new QGridLayout(fr_IdAng);
    const std::pair<const char*, const char*> boxes[] = {
        {"DBtx_Marca", "Marca :"},       {"DBtx_Nume(0)", "Nume :"}, {"DBtx_Nume(1)", "Prenume :"},
        {"DBtx_Nume(2)", "Anterior :"}, {"DBtx_CNP", "CNP :"},      {"DBtx_Ind", "Indice :"}};
    // Counts the boxes to place three label and box pairs on a row. Index 4, the CNP, lands on row
    // 1 with its label in column 2 and its box in column 3. The three pairs take columns 0 to 5,
    // which is why the month label goes to column 6.
    int i = 0;
    for (const auto& [name, caption] : boxes) {
        auto* box = new fernholt::DBTextBox(fr_IdAng);
        box->setObjectName(QLatin1String(name));
        box->setEnabled(false);
        id->addWidget(new QLabel(QLatin1String(caption), fr_IdAng), i / 3, (i % 3) * 2);
        id->addWidget(box, i / 3, (i % 3) * 2 + 1);
        ++i;
    }
    lb_LunAn = new QLabel(QLatin1Char(' ') + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                              QLatin1Char(' '),
                          fr_IdAng);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    lb_LunAn->setAutoFillBackground(true);
    id->addWidget(lb_LunAn, 0, 6, Qt::AlignRight);
    outer->addWidget(fr_IdAng);
    auto* explain = new QLabel(
        QStringLiteral("Persoane coasigurate, pentru deducere de baza, pentru deducere suplimentara"), this);
    explain->setObjectName(QStringLiteral("Label1"));
    outer->addWidget(explain);
    pct_grid = new QWidget(this);
    pct_grid->setObjectName(QStringLiteral("pct_grid"));
    pct_grid->setAutoFillBackground(true);
    auto* gridLayout = new QVBoxLayout(pct_grid);
    DBgr_PersIn = new lattora::DBGrid(pct_grid);
    DBgr_PersIn->setObjectName(QStringLiteral("DBgr_PersIn"));
    DBgr_PersIn->setConfirmDeleteMsg(QString());
    // An editing grid: the persons' names and codes are typed in its cells.
    DBgr_PersIn->setHandleEvents(true);
    gridLayout->addWidget(DBgr_PersIn);
    outer->addWidget(pct_grid, 1);
    // Routes a finished cell edit to cnpEdited, which can refuse the text through cancel and keeps
    // the birth date in step with the code while the row is still unsaved.
    connect(DBgr_PersIn, &lattora::DBGrid::AfterColEdit, this,
            [this](int16_t column, Value& value, bool& cancel) { cnpEdited(column, value, cancel); });
}

// aMarca_ has to be set before readPersons, whose query uses it. When the persons cannot be read,
// persons_ stays null: the employee's number is still shown, the other boxes are left alone, and
// the actions to add, change and delete come out disabled.
bool frmC_PersIn::Init(QWidget* aForm, int32_t aMarca) {
    aForm_ = aForm;
    aMarca_ = aMarca;
    try {
        QString sql = QStringLiteral("SELECT Marca, Nume, Prenume, Anterior, CNP, Ind FROM p") +
                      (InArh ? QStringLiteral("ARHPerson") : QStringLiteral("Person")) +
                      QStringLiteral(" WHERE Cod_Unit=") + QString::number(CCod_Unit) + QStringLiteral(" AND Marca=") +
                      QString::number(aMarca);
        // In the archive the employee is looked up for the working year and month as well; outside
        // it, unit and number are enough. The persons query names the month in both cases.
        if (InArh)
            sql += QStringLiteral(" and anul= ") + QString::number(GCf_A_s) + QStringLiteral(" and luna=") +
                   QString::number(GCf_L_s);
        employee_ = DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la initializarea Ofrm_PersIn::Init()"), e.numberAndDescription());
        Host().messageBox(QStringLiteral("Eroare la initializarea machetei persoanelor in intretinere ...") + kBreak +
                              e.numberAndDescription(),
                          kTitle, 16);
        return false;
    }
    readPersons();

    // What the load shows.
    setWindowTitle(QStringLiteral("Coasigurati - ") + trimmedText(GCf_DenUnit));
    WindowControls c(this);
    c.SetText(QStringLiteral("DBtx_Marca"), QString::number(aMarca_));
    if (persons_) {
        DBgr_PersIn->setDBDataSource(persons_);
        // An employee who is not found is no error: the recordset stands at its end and the boxes
        // get empty texts, while the grid still shows the persons.
        const bool row = employee_ && !employee_->Eof();
        const auto value = [&](const char* f) {
            return row ? trimmedText(employee_->Fields()->Item(QLatin1String(f))->Value()) : QString();
        };
        c.SetText(QStringLiteral("DBtx_Nume(0)"), value("Nume"));
        c.SetText(QStringLiteral("DBtx_Nume(1)"), value("Prenume"));
        c.SetText(QStringLiteral("DBtx_Nume(2)"), value("Anterior"));
        c.SetText(QStringLiteral("DBtx_CNP"), value("CNP"));
        c.SetText(QStringLiteral("DBtx_Ind"), value("Ind"));
    }
    setMode(View);
    viewSet();
    FinishLoad();
    return true;
}

// Runs at load and again after an insert. It puts a new recordset into persons_, so on true the
// caller has to bind the grid to it with setDBDataSource. On failure persons_ becomes null, a
// state that AddPersIn, ModPersIn, SavePersIn and DelPersIn test for before they do anything.
bool frmC_PersIn::readPersons() {
    const QString sql = QStringLiteral("SELECT Cod_Unit, Anul, Luna, Marca, PersInId, Nume, Prenume, CNP_PersIn, "
                                       "DataNastere_PersIn, InDecAsS, CtgAsig, InFisFis, PtDedPersSupli FROM p") +
                        (InArh ? QStringLiteral("ArhPersIn") : QStringLiteral("PersIn")) +
                        QStringLiteral(" WHERE Cod_Unit=") + QString::number(CCod_Unit) + QStringLiteral(" AND Anul=") +
                        QString::number(GCf_A_s) + QStringLiteral(" AND Luna=") + QString::number(GCf_L_s) +
                        QStringLiteral(" AND Marca=") + QString::number(aMarca_) +
                        QStringLiteral(" ORDER BY PersInId");
    try {
        persons_ = DBConn->Execute(sql);
        // A row another program changed or deleted since it was shown is not written over.
        persons_->setWatched(true);
        // The captions, defaults and choice lists are set on the fields of this recordset, so each
        // new read needs them again. An Error thrown there falls into the catch below and makes
        // the whole read count as failed.
        setFieldProperties();
        return true;
    } catch (const corvalt::Error& e) {
        persons_.reset();
        Host().logError(QStringLiteral("Eroare la obtinerea coasiguratilor ..."), e.numberAndDescription());
        Host().messageBox(QStringLiteral("Eroare la obtinerea coasiguratilor ...") + kBreak + e.numberAndDescription(),
                          kTitle, 16);
        return false;
    }
}

// Needs a non-null persons_. The properties set here decide what the grid shows for a field and
// which value a new record starts from.
void frmC_PersIn::setFieldProperties() {
    auto fields = persons_->Fields();
    const auto f = [&](const char* n) { return fields->Item(QLatin1String(n)); };
    // These four tie a row to its unit, month and employee. They are hidden from the clerk below,
    // so their values have to come from the program: from these defaults and from the same values
    // that AddPersIn writes.
    f("Cod_Unit")->setDefaultValue(Value(int32_t(CCod_Unit)));
    f("Anul")->setDefaultValue(Value(int32_t(GCf_A_s)));
    f("Luna")->setDefaultValue(Value(int32_t(GCf_L_s)));
    f("Marca")->setDefaultValue(Value(int32_t(aMarca_)));
    for (const char* n : {"Cod_Unit", "Anul", "Luna", "Marca", "PersInId"}) f(n)->setVisible(false);
    f("PersInId")->setGenerated(1);  // the server gives it
    for (const char* n : {"Nume", "Prenume"}) {
        // A single blank fills the column but is no name: CheckDatasPersIn trims before it tests,
        // so a name left untouched is refused at the save.
        f(n)->setDefaultValue(Value(QStringLiteral(" ")));
        f(n)->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(2000)));
        f(n)->AddProperty(QStringLiteral("EditUppercase"), Value(true));
    }
    f("CNP_PersIn")->setCaption(QStringLiteral("CNP"));
    f("CNP_PersIn")->setFormatString(QStringLiteral("############0"));
    f("CNP_PersIn")->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(1600)));
    // The code "0" and the birth date 1900-01-01 belong together as the start of a new row.
    // cnpEdited puts that same date back whenever the code typed has 12 characters or fewer.
    f("CNP_PersIn")->setDefaultValue(Value(QStringLiteral("0")));
    f("DataNastere_PersIn")->setCaption(QStringLiteral("Data nastere"));
    f("DataNastere_PersIn")->setFormatString(QStringLiteral("dd/MM/YYYY"));
    f("DataNastere_PersIn")->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(800)));
    f("DataNastere_PersIn")->setDefaultValue(Value(corvalt::Date::fromYmd(1900, 1, 1)));
    // Makes a field a choice from a fixed list. The items are written as number, dash and text,
    // separated by semicolons, such as 2-Parinte, and the default 0 has to be among them. A null
    // caption leaves the field's caption untouched.
    const auto choice = [&](const char* n, const char* items, int width, const char* caption) {
        f(n)->setStyle(stravon::DBFieldStyleChoice);
        f(n)->setStyleData(QLatin1String(items));
        f(n)->setDefaultValue(Value(int32_t(0)));
        f(n)->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(width)));
        if (caption) f(n)->setCaption(QLatin1String(caption));
    };
    choice("InDecAsS", "0-Nu;1-Da", 1000, nullptr);
    choice("CtgAsig", "0- ;1-Sot/Sotie;2-Parinte;3-Copil;4-Alta", 1000, nullptr);
    choice("InFisFis", "0-Nu;1-Da", 800, "Pt ded de baza");
    choice("PtDedPersSupli", "0-Nu;1-Da", 800, "Pt ded suplim");
}

// ---- actions ----

bool frmC_PersIn::canWrite() const {
    // An archive month is closed to changes whatever access the user has. AddPersIn, ModPersIn and
    // DelPersIn ask this again themselves, since they are public and can be called without going
    // through the actions.
    return !InArh && wfZorvexInterface::HasAccess(QStringLiteral("idDaSal"), 4);
}

// Rebuilds the action list from nothing. Delete and modify need both write access and at least one
// person; adding needs access and a recordset that was read, so an empty list can still get its
// first person. It has to run again when the number of rows may have changed. DisableEvents covers
// the time when the list is half built.
void frmC_PersIn::viewSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    const bool write = canWrite();
    const bool rows = persons_ && !persons_->IsEmpty();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    acts->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    acts->Append(QStringLiteral("actDelPersIn"), 116, QStringLiteral("Sterg"), false, write, rows && write);
    acts->Append(QStringLiteral("actModPersIn"), 117, QStringLiteral("Modific"), false, write, rows && write);
    acts->Append(QStringLiteral("actAddPersIn"), 119, QStringLiteral("Adaug"), false, write, write && persons_);
    acts->DisableEvents = false;
    acts->show();
}

// Replaces the list of viewSet while a row is in edit. Saving is asked for under the name
// actValid, which Actions_OnExecute sends to SavePersIn; giving up arrives there as actRenunt.
void frmC_PersIn::editSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->SetEditActions(QStringLiteral("actValid"));
    acts->DisableEvents = false;
    acts->show();
}

void frmC_PersIn::showRowActions() {
    viewSet();
}

void frmC_PersIn::OnAfterLoad() {
    viewSet();
    wfForm::OnAfterLoad();
}

bool frmC_PersIn::eventFilter(QObject* watched, QEvent* event) {
    // The frame behind the grid shows when the grid has the focus.
    if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
        auto* w = qobject_cast<QWidget*>(watched);
        // The focus may sit on a child of the grid rather than on the grid itself, so descendants
        // count too.
        if (w && (w == DBgr_PersIn || DBgr_PersIn->isAncestorOf(w))) {
            QPalette p = pct_grid->palette();
            // On leaving the grid the frame takes the colour of the present mode, not the one it
            // had before, because the mode can change while the grid keeps the focus.
            p.setColor(QPalette::Window, event->type() == QEvent::FocusIn ? palette().color(QPalette::Highlight)
                                                                          : ModeColor(mode_));
            pct_grid->setPalette(p);
        }
    }
    return wfForm::eventFilter(watched, event);
}

// The one place where mode_ changes after construction, so the colours and the mode cannot drift
// apart. The callers move the recordset first and call this afterwards. The actions are not
// touched here: viewSet or editSet has to follow.
void frmC_PersIn::setMode(Mode m) {
    mode_ = m;
    const QColor c = ModeColor(m);  // the rows colours of the modes 0 to 2
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(fr_IdAng), static_cast<QWidget*>(lb_LunAn),
                       pct_grid}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, c);
        w->setPalette(p);
    }
    // The text boxes take their background as an OLE colour through setBackColor, so they are
    // coloured apart from the palettes above.
    const auto ole = corvalt::widgets::fromQColor(c);
    for (auto* box : fr_IdAng->findChildren<fernholt::DBTextBox*>()) box->setBackColor(ole);
}

// Help and exit go to the base class before the Enabled test. The remaining names are acted on
// just when the action is enabled, and a name that matches nothing is ignored.
void frmC_PersIn::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actHelp") || name == QLatin1String("actCancel")) {
        wfForm::Actions_OnExecute(action);
        return;
    }
    if (!action->Enabled()) return;
    if (name == QLatin1String("actAddPersIn"))
        AddPersIn();
    else if (name == QLatin1String("actModPersIn"))
        ModPersIn();
    else if (name == QLatin1String("actDelPersIn"))
        DelPersIn();
    else if (name == QLatin1String("actValid"))
        SavePersIn();
    else if (name == QLatin1String("actRenunt"))
        CancelPersIn();
}

// The order matters: the recordset starts its new record and gets its values first, and mode_
// turns to Adding when that has worked. After an Error the window is still in View with the
// actions it had.
void frmC_PersIn::AddPersIn() {
    if (!persons_ || mode_ != View || !canWrite()) return;
    try {
        persons_->AddNew();
        // Written into the record itself, so the hidden key columns and the choices hold a value
        // even when the clerk types nothing but the names and the code.
        const std::pair<const char*, Value> defaults[] = {
            {"Cod_Unit", Value(int32_t(CCod_Unit))},
            {"Anul", Value(int32_t(GCf_A_s))},
            {"Luna", Value(int32_t(GCf_L_s))},
            {"Marca", Value(int32_t(aMarca_))},
            {"Nume", Value(QStringLiteral(" "))},
            {"Prenume", Value(QStringLiteral(" "))},
            {"CNP_PersIn", Value(QStringLiteral("0"))},
            {"DataNastere_PersIn", Value(corvalt::Date::fromYmd(1900, 1, 1))},
            {"InDecAsS", Value(int32_t(0))},
            {"CtgAsig", Value(int32_t(0))},
            {"InFisFis", Value(int32_t(1))},
            {"PtDedPersSupli", Value(int32_t(0))},
        };
        for (const auto& [n, v] : defaults) persons_->Fields()->Item(QLatin1String(n))->setValue(v);
        DBgr_PersIn->Refresh();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la adaugare - Ofrm_PersIn::AddPersIn"), e.numberAndDescription());
        Host().messageBox(QStringLiteral("Eroare la adaugare ...") + kBreak + e.numberAndDescription(), kTitle, 16);
        return;
    }
    setMode(Adding);
    editSet();
}

// Works on the recordset's current record. If Edit throws, mode_ stays View, so the window does
// not present a row as open that the recordset has not opened.
void frmC_PersIn::ModPersIn() {
    if (!persons_ || persons_->IsEmpty() || mode_ != View || !canWrite()) return;
    try {
        persons_->Edit();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la modificare - Ofrm_PersIn::ModPersIn"), e.numberAndDescription());
        Host().messageBox(QStringLiteral("Eroare la modificare ...") + kBreak + e.numberAndDescription(), kTitle, 16);
        return;
    }
    setMode(Modifying);
    editSet();
}

// Moves the clerk to the cell that a check refused. A field without a column in the grid leaves
// the active column as it is.
void frmC_PersIn::activateColumn(const QString& field) {
    for (const auto& c : *DBgr_PersIn->Columns())
        if (c->DataField().compare(field, Qt::CaseInsensitive) == 0) {
            DBgr_PersIn->setActiveColumn(c);
            return;
        }
}

// Tests the name, the first name and the code in that order and stops at the first failure, so one
// message comes at a time. The small reader turns a null into empty text, which makes a null name
// fail in the same way as a blank one.
bool frmC_PersIn::CheckDatasPersIn() {
    try {
        const auto value = [this](const char* n) {
            const Value v = persons_->Fields()->Item(QLatin1String(n))->Value();
            return v.isNull() || v.isEmpty() ? QString() : v.toText();
        };
        if (value("Nume").trimmed().isEmpty()) {
            Host().messageBox(QStringLiteral("Numele coasiguratului nu poate fi gol ..."), kTitle, 48);
            activateColumn(QStringLiteral("Nume"));
            return false;
        }
        if (value("Prenume").trimmed().isEmpty()) {
            Host().messageBox(QStringLiteral("Prenumele coasiguratului nu poate fi gol ..."), kTitle, 48);
            activateColumn(QStringLiteral("Prenume"));
            return false;
        }
        // No message is shown from this branch; it just leads to the code's column and stops the
        // save.
        if (!myModSF::ValidCNP(value("CNP_PersIn"), 1)) {
            activateColumn(kCnp);
            return false;
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare Ofrm_PersIn::CheckDatasPersIn"), e.numberAndDescription());
        Host().messageBox(QStringLiteral("Eroare Ofrm_PersIn::CheckDatasPersIn") + kBreak + e.numberAndDescription(),
                          kTitle, 16);
        return false;
    }
    return true;
}

// "coasiguratului POPESCU ANA al marcii 1": whose row the current record is, by the
// names the grid showed before the edit.
QString frmC_PersIn::shownDependant() const {
    // Uses OrigValue, so a name retyped in this edit still appears as the clerk knew it. Blank
    // parts are skipped: with neither name present for employee 5 the text is "coasiguratului al
    // marcii 5".
    QStringList names;
    for (const char* f : {"Nume", "Prenume"}) {
        const stravon::DBField* field = persons_->Fields()->find(QLatin1String(f));
        const QString shown = field ? trimmedText(field->OrigValue()) : QString();
        if (!shown.isEmpty()) names << shown;
    }
    return QStringLiteral("coasiguratului ") + (names.isEmpty() ? QString() : names.join(QLatin1Char(' ')) + QLatin1Char(' ')) +
           QStringLiteral("al marcii ") + QString::number(aMarca_);
}

// Takes the typed cell into the record, checks it, posts it, and after an insert reads the list
// again. On each false the window keeps its mode, so the clerk can correct the row and save once
// more or cancel. The return to View comes last, when the recordset reports that it is ready.
bool frmC_PersIn::SavePersIn() {
    if (!persons_ || mode_ == View) return false;
    // The cell being typed belongs to the row that is checked.
    if (!DBgr_PersIn->FlushEditor()) return false;
    if (!CheckDatasPersIn()) return false;
    const bool inserted = mode_ == Adding;
    // The post's failure comes back here rather than to the grid's own box, so that a
    // refusal of the month's door is told with its own text, once.
    DBgr_PersIn->setHandleEvents(false);
    try {
        // A change: a row another program deleted is told, another's change asked, only
        // what the clerk changed written and the record then holds the row as stored. A
        // new dependant is stored by the same save; a refusal of the month's door is told
        // there, the row left in its adding for the next try.
        const bool saved = shell::SaveWatchedRecord(*persons_, shownDependant(), kTitle);
        // Switched on again here and first thing in the catch, before a return can be reached, so
        // that a failed save leaves the grid handling its events as it did before.
        DBgr_PersIn->setHandleEvents(true);
        if (!saved) return false;
    } catch (const corvalt::Error& e) {
        DBgr_PersIn->setHandleEvents(true);
        if (shell::TellIfDoorRefused(e, kTitle)) return false;
        Host().logError(QStringLiteral("Eroare la salvare - Ofrm_PersIn::ValPersIn"), e.numberAndDescription());
        Host().messageBox(QStringLiteral("Eroare la salvare ...") + kBreak + e.numberAndDescription(), kTitle, 16);
        return false;
    }
    // A post the editing grid refused it has told itself; the row stays in edit.
    if (persons_->State() != stravon::dbRecStateReady) return false;
    if (inserted) {
        // The new row's key, so that a later change or deletion here finds it.
        const Value id = OthersUtils::GetLastIdent(InArh ? QStringLiteral("pArhPersIn") : QStringLiteral("pPersIn"));
        if (readPersons()) {
            DBgr_PersIn->setDBDataSource(persons_);
            if (!id.isNull() && !id.isEmpty()) {
                // The list was read anew and stands where the read left it. The search by PersInId
                // brings the current record back to the person just added; when the key is not
                // found, the position stays.
                const int32_t at = persons_->Search(Value(QStringLiteral("PersInId")), id, 0);
                if (at >= 0) persons_->Move(at);
            }
        }
    }
    DBgr_PersIn->Refresh();
    setMode(View);
    showRowActions();
    return true;
}

// The question quotes the current record, which is also the one that Delete removes. A refusal by
// the month's door leaves at once with the grid untouched; another failure is told, and then the
// grid and the actions are refreshed just as after a deletion.
void frmC_PersIn::DelPersIn() {
    if (!persons_ || persons_->IsEmpty() || persons_->Eof() || mode_ != View || !canWrite()) return;
    const auto value = [this](const char* n) { return trimmedText(persons_->Fields()->Item(QLatin1String(n))->Value()); };
    if (Host().messageBox(QStringLiteral("Stergeti inregistrarea CNP:") + value("CNP_PersIn") + QStringLiteral(" ?") +
                              kBreak + QStringLiteral("Nume: ") + value("Nume") + QStringLiteral(", ") +
                              value("Prenume"),
                          kTitle, 292) != corvalt::host::IDYES)
        return;
    // Off during the deletion, as in SavePersIn, so that a failure arrives in the catch below.
    DBgr_PersIn->setHandleEvents(false);
    try {
        persons_->Delete();
    } catch (const corvalt::Error& e) {
        if (shell::TellIfDoorRefused(e, kTitle)) {
            DBgr_PersIn->setHandleEvents(true);
            return;
        }
        Host().logError(QStringLiteral("Eroare la stergere - Ofrm_PersIn::DelPersIn"), e.numberAndDescription());
        Host().messageBox(QStringLiteral("Eroare la stergere ...") + kBreak + e.numberAndDescription(), kTitle, 16);
    }
    DBgr_PersIn->setHandleEvents(true);
    DBgr_PersIn->Refresh();
    showRowActions();
}

// An Error from Cancel is logged without a box, and the window goes back to View all the same, so
// the clerk is not held in an edit that cannot be ended.
void frmC_PersIn::CancelPersIn() {
    if (persons_ && mode_ != View) {
        try {
            persons_->Cancel();
        } catch (const corvalt::Error& e) {
            Host().logError(e.numberAndDescription(), QStringLiteral("Ofrm_PersIn::Renunt"));
        }
    }
    DBgr_PersIn->Refresh();
    setMode(View);
    showRowActions();
}

// Reacts to the code column alone. An empty code is refused through cancel. One of 12 characters
// or fewer, such as "0", sets the birth date to 1900-01-01. A longer one sets the date it carries,
// if birthDate finds one. The date goes straight into the record, though the clerk is in another
// cell.
void frmC_PersIn::cnpEdited(int16_t column, Value& value, bool& cancel) {
    if (!persons_ || column < 0 || column >= DBgr_PersIn->Columns()->Count()) return;
    if (DBgr_PersIn->Columns()->Item(column)->DataField().compare(kCnp, Qt::CaseInsensitive) != 0) return;
    const QString cnp = value.isNull() || value.isEmpty() ? QString() : value.toText().trimmed();
    if (cnp.isEmpty()) {
        cancel = true;
        return;
    }
    auto birth = persons_->Fields()->Item(kBirth);
    if (cnp.size() > 12) {
        if (const auto d = birthDate(cnp)) birth->setValue(Value(corvalt::Date::fromYmd(d->year(), d->month(), d->day())));
    } else {
        birth->setValue(Value(corvalt::Date::fromYmd(1900, 1, 1)));
    }
}

}  // namespace corvalt::staff
