/*
 * Lets the user look up, add, change and delete the timesheet codes stored in
 * p_ExportAS400CoduriPrezAbs for the unit CCod_Unit. The window runs on stare_: leaving the code
 * box in Waiting looks the code up and leads to Shown, from where a row can be modified or
 * deleted, while Adding starts from empty boxes. After a change of stare_ the colours, the enabled
 * boxes and the action bar are set again from it, so stare_ has to be assigned first. rcsCod_
 * holds the row on screen, and settingCode_ marks changes of the code box made by the program,
 * which must not clear that row. Saving writes through SQL statements in a transaction and then
 * copies the boxes into rcsCod_.
 */
#include "time/edition252/frmC_StruCodPonBrevik.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QVBoxLayout>

#include "controls/bound/DBComboBox.h"
#include "codes/frmC_RezCodPonBrevik.h"
#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "schema/StepsTime.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "time/daily/TimeWindowParts.h"
#include "shell/Session.h"

namespace corvalt::time {

using corvalt::Value;

}  // namespace corvalt::time

namespace corvalt::time::time252 {

namespace {

const QString kCaption = QStringLiteral(" Coduri pontaj ext.");
// Pairs of id and shown text: the type -1 travels through the combo box as id 255, and 0 and 1
// stand for themselves. showRow turns -1 into 255, and SaveStru and PutValuesInRcs turn 255 back
// into -1, so the three places must change together.
const QString kTipItems = QStringLiteral("255--1;0-0;1-1");
const QString kCorrect = QStringLiteral("Va rugam sa corectati.");
constexpr int kExclamation = 48;
constexpr int kInformation = 64;
constexpr int kIdYes = 6;

// Columns: own code, alternative code, Romanian text, Italian text, type. The own code is unique
// here, the alternative one is not: BA, BC and BD all map to MA. The same letters can also differ
// by column, since MA as an own code is maternity with the alternative MT, while MA as an
// alternative is sick leave.
const DefaultCode kDefaults[] = {
    {"01", "01", "Prezenta", "Prezenza", 1},
    {"02", "02", "Ore suplimentare", "Ore straordinario", 1},
    {"AE", "AE", "Concediu pentru examen", "Permesso Esami", -1},
    {"NM", "AI", "Nemotivat", "Assenza Ingiustificata", -1},
    {"IC", "C1", "Ingrijire copil <2/3", "Malattia bambino <=2 an", -1},
    {"CF", "CF", "Concediu fara plata", "Ferie non pagate", -1},
    {"DS", "DS", "Donare sange", "Donatori sangue", -1},
    {"ED", "ED", "Evenimente familiale(deces rude gr1)", "Congedo parentale", -1},
    {"EF", "EF", "Evenimente familiale(concediu casatorie)", "Congedo matrimoniale", -1},
    {"EN", "EN", "Evenimente familiale(nastere)", "Evenimente familiale", -1},
    {"CO", "FE", "Concediu de odihna", "Ferie", -1},
    {"RM", "IA", "Risc maternal", "Maternita a rischio", -1},
    {"IB", "IB", "Ingrijire copil bolnav", "Malattia bambino >2 ani", -1},
    {"AC", "IN", "Accident de munca platit din FP", "Infortunio", -1},
    {"IT", "IT", "Pauza(automatic)", "Ind.Sost.pausa", -1},
    {"BA", "MA", "Boala platita din AS", "Malattia retribuita", -1},
    {"MA", "MT", "Maternitate", "Maternita", -1},
    {"NL", "NL", "Zile nelucrate", "Giorni non lavorati", -1},
    {"CS", "OS", "Concediu de studiu", "Ore studio", -1},
    {"PN", "PN", "Permis neplatit", "Permesso non retribuito", -1},
    {"PR", "PR", "Permis de recuperare", "Permesso da recuperare", 0},
    {"DL", "SA", "Servicii inafara firmei", "Servizio fuori sede", 0},
    {"SP", "SP", "Somaj tehnic platit", "Assenza giustificata", -1},
    {"ST", "ST", "Somaj tehnic neplatit", "Cassa Integrazione", -1},
    {"OB", "OB", "Obligatii cetatenesti", "Obligatii cetatenesti", -1},
    {"--", "--", "Zi libera", "Permesso nonretribuito", -1},
    {"AA", "IN", "Accident de munca platit din AS", "Infortunio", -1},
    {"BC", "MA", "Boala fond angajator", "Malattia retribuita", -1},
    {"BD", "MA", "Boala fond angajator 100%", "Malattia retribuita", -1},
    {"BT", "MA", "Boala platita din AS 100%", "Malattia retribuita", -1},
    {"BX", "MA", "Boala platita din AS din a 91-a zi", "Malattia retribuita", -1},
    {"M2", "MT", "Maternitate (baza 2)", "Maternita", -1},
    {"A2", "IN", "Accident de munca platit din AS (baza2)", "Infortunio", -1},
    {"A3", "IN", "Accident de munca platit din FP (baza 2)", "Infortunio", -1},
    {"C2", "MA", "Boala platita din AS 100%", "Malattia retribuita", -1},
    {"C3", "MA", "Concediu boala neplatit", "Malattia nonretribuita", -1},
    {"I2", "IB", "Ingrijire copil bolnav (baza 2)", "Malattia bambino >2 ani", -1},
    {"CC", "C1", "Ingrijire copil 2/3 ani (baza 2)", "Malattia bambino <=2 an", -1},
    {"D2", "MA", "Boala platita din AS 75% (baza 2)", "Malattia retribuita", -1},
    {"FN", "MA", "Foaie de boala neadusa", "Malattia retribuita", -1},
    {"U3", "MA", "Boala fond angajator 100% (baza 2)", "Malattia retribuita", -1},
    {"U2", "MA", "Boala fond angajator 75% (baza 2)", "Malattia retribuita", -1},
    {"PA", "PA", "Plecati in armata", "Plecati in armata", -1},
    {"R2", "IA", "Risc maternal (baza 2)", "Maternita a rischio", -1},
    {"AF", "IN", "Accident platit din fond propriu 100%", "Infortunio", -1},
    {"AS", "IN", "Accident platit din AS 100%", "Infortunio", -1},
};

// Reads the current row, so callers check for an empty recordset or Eof first.
Value field(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    return rs->Fields()->Item(QLatin1String(name))->Value();
}

// Returns the text already wrapped in single quotes; the SQL templates therefore carry no quotes
// around their text placeholders.
QString sqlText(const QString& text) {
    return QLatin1Char('\'') + DBUtils::QuoteSql(text) + QLatin1Char('\'');
}

}  // namespace

// Hands out the static table itself together with its length; the caller must not free it.
const DefaultCode* DefaultCodes(int& count) {
    count = int(std::size(kDefaults));
    return kDefaults;
}

// Builds the widgets without touching the database. Init has to follow, because until it sets
// built_ the event filter ignores the code box.
frmC_StruCodPonBrevik::frmC_StruCodPonBrevik(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_StruCodPonBrevik"));
    setWindowTitle(kCaption);
    buildControls();
}

frmC_StruCodPonBrevik::~frmC_StruCodPonBrevik() {
    Host().logDebug(QStringLiteral("Frm_StruCodPon::Terminate"));
}

// ---- the fixed lists ----

QString frmC_StruCodPonBrevik::padded(const QString& code) {
    return timedaily::parts::PaddedCode(code);
}

// Gives "alternative | Romanian text | type" for an own code, for example CO gives "FE | Concediu
// de odihna | -1". codeLeft splits this text at the bars and uses the second part, so the
// separator and the order must stay. An unknown code still yields three parts, with "-nedefinit"
// in the middle.
QString frmC_StruCodPonBrevik::GetSemnifCod(const QString& aCod) {
    // IC is answered before the table is searched because its text here, ending in "ani", differs
    // from the one in kDefaults.
    if (aCod == QLatin1String("IC")) return QStringLiteral("C1 | Ingrijire copil <2/3 ani | -1");
    for (const DefaultCode& d : kDefaults)
        if (aCod == QLatin1String(d.cod))
            return QStringLiteral("%1 | %2 | %3").arg(QLatin1String(d.codAlt), QLatin1String(d.ro)).arg(d.tip);
    return QStringLiteral("?? | -nedefinit | ?");
}

// The codes a user may save. They are the same set as the own codes in kDefaults, so a code added
// to one belongs in the other too; SaveStru also shows this text to the user when it refuses a
// code.
QString frmC_StruCodPonBrevik::GetLstCodPon() {
    return QStringLiteral(" {--},{01},{02},{A2},{A3},{AA},{AC},{AE},{AF},{AS},{BA},{BC}\r"
                          ",{BD},{BT},{BX},{C2},{C3},{CC},{CF},{CO},{CS},{D2},{DL},{DS}\r"
                          ",{ED},{EF},{EN},{FN},{I2},{IB},{IC},{IT},{M2},{MA},{NL},{NM}\r"
                          ",{OB},{PA},{PN},{PR},{R2},{RM},{SP},{ST},{U2},{U3}\r");
}

// The argument is a non-const reference passed on to the list check, which is why SaveStru gives
// it a copy and not the text it goes on to use.
bool frmC_StruCodPonBrevik::ExistCodPonInLst(QString& aCod) {
    return timedaily::parts::InCodeList(aCod, GetLstCodPon());
}

// ---- opening ----

void frmC_StruCodPonBrevik::buildControls() {
    auto* body = new QVBoxLayout(this);
    // Supplies ck_ForFocus and lb_LunAn, which the rest of the class uses without creating them.
    timedaily::parts::CodeWindowTop(this, body, ck_ForFocus, lb_LunAn);

    // Creates a box, adds it to the layout and stores it in the given member; the order of the
    // calls below is the order on screen.
    auto text = [&](fernholt::DBTextBox*& box, const char* name, const QString& caption, int length) {
        box = timedaily::parts::CodeWindowBox(this, body, name, caption, length);
    };
    text(DBtx_Cod, "DBtx_Cod", QStringLiteral("Cod :"), 2);
    text(DBtx_Den, "DBtx_Den", QStringLiteral("Denumire :"), 100);
    text(DBtx_Semnif, "DBtx_Semnif", QStringLiteral("Semnif. originala :"), 0);
    // Shows the built-in meaning of the typed code and is filled by codeChanged. AccCtrlStru
    // leaves this box out, so it stays disabled in every state.
    DBtx_Semnif->setEnabled(false);
    text(DBtx_CodAlt, "DBtx_CodAlt", QStringLiteral("Cod alternativ :"), 2);
    text(DBtx_DenAlt, "DBtx_DenAlt", QStringLiteral("Denumire alternativa :"), 100);
    DBcb_TipPont = new fernholt::DBComboBox(this);
    DBcb_TipPont->setObjectName(QStringLiteral("DBcb_TipPont"));
    DBcb_TipPont->setCaption(QStringLiteral("Tip cod :"));
    body->addWidget(DBcb_TipPont);
    text(DBtx_CodTara, "DBtx_CodTara", QStringLiteral("Cod tara :"), 10);

    timedaily::parts::RefuseCodeCharacters(DBtx_Cod, DBtx_Den);
    connect(DBtx_Cod, &fernholt::DBTextBox::Change, this, [this] { codeChanged(); });
    // Focus events go to the line edit inside the bound text box, not to the box itself, so the
    // filter is installed on that inner widget. Without it leaving the code would not start a
    // lookup.
    codeEditor_ = DBtx_Cod->findChild<QLineEdit*>(QStringLiteral("txtValueS"));
    if (codeEditor_) codeEditor_->installEventFilter(this);
    // Starts with the code box open and the value boxes closed, ready for a lookup.
    AccCtrlStru(false);
}

// Returns false when a database error stops the opening, including one rethrown by
// FillCodPonBrevik.
bool frmC_StruCodPonBrevik::Init() {
    try {
        // A unit without a single code gets the default ones on first opening; one existing row is
        // enough to skip this. With InArh set nothing is counted or written.
        if (!InArh) {
            auto rs = DBConn->Execute(
                QStringLiteral("SELECT COUNT(*) AS Nr FROM p_ExportAS400CoduriPrezAbs WHERE CodDiagrama=") +
                QString::number(CCod_Unit));
            if (rs && !rs->Eof() && field(rs, "Nr").toInt32() == 0) FillCodPonBrevik();
        }
        browseSet();
        PrepControls();
        stare_ = Waiting;
        SetCuloriMod();
        AccActStru();
        // From here on the event filter reacts to the code box; the state, colours and actions it
        // relies on are set by now.
        built_ = true;
        FinishLoad();
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmC_Struct::Init"), e.numberAndDescription());
        return false;
    }
}

// Writes kDefaults for the current unit. The row for CO, for example, gets CodCorvalt 'CO',
// CodPrezentaAbsenta 'FE', ItSemnificatie 'Ferie' and TipCod -1. An error is logged, shown and
// thrown again under this method's name, so that Init gives up opening the window.
void frmC_StruCodPonBrevik::FillCodPonBrevik() {
    try {
        // One statement per row, without a transaction: rows written before a
        // failure stay.
        for (const DefaultCode& d : kDefaults)
            DBConn->Execute(QStringLiteral("INSERT INTO p_ExportAS400CoduriPrezAbs (CodTara,CodPrezentaAbsenta,"
                                           "ItSemnificatie,RoSemnificatie,TipCod,CodCorvalt,CodDiagrama) VALUES "
                                           "(94,%1,%2,%3,%4,%5,%6)")
                                .arg(sqlText(QLatin1String(d.codAlt)), sqlText(QLatin1String(d.it)),
                                     sqlText(QLatin1String(d.ro)))
                                .arg(d.tip)
                                .arg(sqlText(QLatin1String(d.cod)))
                                .arg(CCod_Unit));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare umplere coduri pontaj - Ofrm_StruCodPon::FillCodPonBrevik"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare umplere coduri pontaj"), e.numberAndDescription(), 16, kTitle);
        throw corvalt::Error(e.number(), QStringLiteral("frmC_StruCodPon::FillCodPonBrevik"), e.description());
    }
}

void frmC_StruCodPonBrevik::PrepControls() {
    // The list comes before setID, as the id 0 chosen next is one of its entries.
    DBcb_TipPont->setListItems(kTipItems);
    DBcb_TipPont->setID(Value(int32_t(0)));
    timedaily::parts::PlaceCodeWindow(this, kCaption, ck_ForFocus, lb_LunAn);
}

void frmC_StruCodPonBrevik::OnAfterLoad() {
    TellHostActive();
    Actions()->show();
    DBtx_Cod->setFocus();
}

// AddStru, ModStru, SaveStru and DelStru ask this first and do nothing without the right; looking
// up a code, giving up and the summary do not need it.
bool frmC_StruCodPonBrevik::canWrite() const {
    return wfZorvexInterface::HasAccess(aId(), 4);
}

// ---- actions ----

void frmC_StruCodPonBrevik::browseSet() {
    // Passes on whether a row is shown, so stare_ must already have its new value when this is
    // called.
    timedaily::parts::BrowseActions(Actions(), stare_ == Shown);
}

void frmC_StruCodPonBrevik::editSet() {
    Actions()->SetEditActions(QStringLiteral("actValid"));
    Actions()->show();
}

void frmC_StruCodPonBrevik::Actions_OnExecute(wfAction* action) {
    // The handlers are matched by position: add, modify, delete, summary, save, give up. An action
    // that is none of these goes to the base form through the last argument.
    timedaily::parts::RunCodeAction(
        this, action,
        {[this] { AddStru(); }, [this] { ModStru(); }, [this] { DelStru(); }, [this] { RezStru(); },
         [this] { SaveStru(); }, [this] { RenStru(); }},
        [this](wfAction* other) { wfForm::Actions_OnExecute(other); });
}

// Opens either the code box or the value boxes. While modifying, the code stays locked because it
// is the key of the UPDATE in SaveStru; while adding, both are open. Since Adding is read from
// stare_, the state has to be set before the call.
void frmC_StruCodPonBrevik::AccCtrlStru(bool aEnabled) {
    DBtx_Cod->setEnabled(stare_ == Adding ? true : !aEnabled);
    for (QWidget* w : std::initializer_list<QWidget*>{DBtx_Den, DBtx_CodAlt, DBtx_DenAlt, DBcb_TipPont, DBtx_CodTara})
        w->setEnabled(aEnabled);
}

// Chooses the action bar from stare_. Deleting matches neither branch and leaves the bar as it is,
// since DelStru moves on to another state before it ends.
void frmC_StruCodPonBrevik::AccActStru() {
    if (stare_ == Adding || stare_ == Modifying) {
        editSet();
        return;
    }
    if (stare_ == Shown || stare_ == Waiting) timedaily::parts::ShowBrowseActions(Actions(), stare_ == Shown);
}

// Derives the window and box colours from stare_ alone, so it is called again after a state
// change.
void frmC_StruCodPonBrevik::SetCuloriMod() {
    const int32_t c = modGenerals::RowColor(stare_);
    QPalette p = palette();
    p.setColor(QPalette::Window, modGenerals::RowQColor(stare_));
    setPalette(p);
    setAutoFillBackground(true);
    for (fernholt::DBTextBox* b : {DBtx_Cod, DBtx_Den, DBtx_Semnif, DBtx_CodAlt, DBtx_DenAlt, DBtx_CodTara})
        b->setBackColor(corvalt::widgets::OleColor(c));
    DBcb_TipPont->setBackColor(corvalt::widgets::OleColor(c));
}

// Resets the value boxes to an empty row, with country 0 and type 0. The code box is left alone,
// and callers that want it empty do that themselves.
void frmC_StruCodPonBrevik::clearValues() {
    for (fernholt::DBTextBox* b : {DBtx_Den, DBtx_CodAlt, DBtx_DenAlt}) b->setText(QString());
    DBtx_CodTara->setText(QStringLiteral("0"));
    DBcb_TipPont->setID(Value(int32_t(0)));
}

// Fills the value boxes from the current row of rcsCod_, which must exist. The code box and the
// original meaning are not touched.
void frmC_StruCodPonBrevik::showRow() {
    DBtx_Den->setText(field(rcsCod_, "ROSemnificatie").toText());
    DBtx_CodAlt->setText(field(rcsCod_, "CodPrezentaAbsenta").toText());
    DBtx_DenAlt->setText(field(rcsCod_, "ITSemnificatie").toText());
    const int tip = field(rcsCod_, "TipCod").toInt32();
    DBcb_TipPont->setID(Value(int32_t(tip == -1 ? 255 : tip)));
    DBtx_CodTara->setText(QString::number(field(rcsCod_, "CodTara").toInt32()));
}

// Brings the row in memory up to what SaveStru has just committed, so that a later RenStru or
// DelStru reads the saved values without another query. Without a row it does nothing.
void frmC_StruCodPonBrevik::PutValuesInRcs() {
    if (!rcsCod_ || rcsCod_->Eof()) return;
    rcsCod_->setCacheUpdate(true);
    rcsCod_->Fields()->Item(QStringLiteral("CodCorvalt"))->setValue(Value(DBtx_Cod->Text()));
    rcsCod_->Fields()->Item(QStringLiteral("ROSemnificatie"))->setValue(Value(DBtx_Den->Text()));
    rcsCod_->Fields()->Item(QStringLiteral("CodPrezentaAbsenta"))->setValue(Value(DBtx_CodAlt->Text()));
    rcsCod_->Fields()->Item(QStringLiteral("ITSemnificatie"))->setValue(Value(DBtx_DenAlt->Text()));
    const int id = DBcb_TipPont->ID().toInt32();
    rcsCod_->Fields()->Item(QStringLiteral("TipCod"))->setValue(Value(int32_t(id == 255 ? -1 : id)));
    rcsCod_->Fields()->Item(QStringLiteral("CodTara"))->setValue(Value(corvalt::schema::daycell::LeadingNumber(DBtx_CodTara->Text())));
}

// ---- the code box ----

std::shared_ptr<stravon::DBRecordset> frmC_StruCodPonBrevik::GetRcsCod() {
    return DBConn->Execute(
        QStringLiteral("SELECT CodDiagrama,CodCorvalt,ROSemnificatie,TipCod,CodPrezentaAbsenta,ITSemnificatie,"
                       "CodTara FROM p_ExportAS400CoduriPrezAbs WHERE CodDiagrama=%1 AND CodCorvalt=%2")
            .arg(CCod_Unit)
            .arg(sqlText(DBtx_Cod->Text())));
}

// Runs on a change of the code text. The meaning is refreshed in any case, but the rest applies
// only when the user types over a shown row: the values then belong to another code, so they are
// cleared and the window returns to Waiting.
void frmC_StruCodPonBrevik::codeChanged() {
    const QString t = DBtx_Cod->Text();
    // Only a two-character text can be a complete code; a shorter one is shown as undefined
    // without a search.
    DBtx_Semnif->setText(t.size() == 2 ? GetSemnifCod(t) : QStringLiteral("-nedefinit"));
    // Changes made by the program under settingCode_ pass no further, and in Waiting or Adding
    // there is no loaded row to drop.
    if (settingCode_ || (stare_ != Shown && stare_ != Modifying)) return;
    ck_ForFocus->setEnabled(true);
    clearValues();
    rcsCod_.reset();
    stare_ = Waiting;
    AccCtrlStru(false);
    SetCuloriMod();
    // With the browse actions already on the bar it is enough to hide delete and modify; otherwise
    // the whole set is built again.
    if (Actions()->Contains(QStringLiteral("actDelStru"))) {
        timedaily::parts::SetActionVisible(Actions(), "actDelStru", false);
        timedaily::parts::SetActionVisible(Actions(), "actModStru", false);
        Actions()->show();
    } else {
        browseSet();
    }
}

// Runs after the user has left the code box. It pads the code, then either proposes a name while
// adding or looks the code up while waiting. In another state, which may have been reached since
// the call was queued, only the padding remains.
void frmC_StruCodPonBrevik::codeLeft() {
    // Keeps codeChanged from treating the padded text as a new code typed by the user.
    settingCode_ = true;
    const QString code = padded(DBtx_Cod->Text());
    if (DBtx_Cod->Text() != code && !DBtx_Cod->Text().trimmed().isEmpty()) DBtx_Cod->setText(code);
    settingCode_ = false;
    if (stare_ == Adding) {
        // Only an empty name is filled in, so a name the user has typed survives. For CO the split
        // gives "FE", "Concediu de odihna" and "-1", and the second part is used.
        if (DBtx_Den->Text().trimmed().isEmpty()) {
            const QStringList parts = GetSemnifCod(code).split(QLatin1Char('|'));
            DBtx_Den->setText(parts.size() > 1 ? parts[1].trimmed() : QStringLiteral("-nedefinit"));
        }
        return;
    }
    if (stare_ == Waiting) GetSelItem();
}

// Looks up the padded code and shows its row. A blank or unknown code gives a message and leaves
// stare_ and rcsCod_ as they were.
void frmC_StruCodPonBrevik::GetSelItem() {
    if (stare_ == Adding) return;
    const QString code = padded(DBtx_Cod->Text());
    if (code.trimmed().isEmpty()) {
        Host().messageBox(QStringLiteral("Cod invalid ..."), kTitle, kExclamation);
        return;
    }
    settingCode_ = true;
    // GetRcsCod reads the box, so the padded form has to be there before the query.
    if (DBtx_Cod->Text() != code) DBtx_Cod->setText(code);
    settingCode_ = false;
    try {
        auto rs = GetRcsCod();
        if (!rs || rs->Eof()) {
            Host().messageBox(QStringLiteral("Codul %1 negasit ...").arg(code), kTitle, kInformation);
            return;
        }
        // The row is kept only after it is known to exist; showRow reads from it, and the steps
        // after that follow the new state Shown.
        rcsCod_ = rs;
        showRow();
        stare_ = Shown;
        AccCtrlStru(false);
        SetCuloriMod();
        AccActStru();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Ofrm_StruCodPon::GetRcsCod"), e.numberAndDescription());
        Host().messageBox(QStringLiteral("Codul %1 negasit ...\r\r").arg(code) + e.numberAndDescription(), kTitle,
                          kExclamation);
    }
}

// Watches the inner editor of the code box and passes the event on to the base form, so normal
// editing is not disturbed.
bool frmC_StruCodPonBrevik::eventFilter(QObject* watched, QEvent* event) {
    if (built_ && watched == codeEditor_) {
        if (event->type() == QEvent::FocusIn && stare_ == Waiting) ck_ForFocus->setEnabled(true);
        // Queued, so that the focus or key event is finished before codeLeft changes the text or
        // opens a message box.
        if (timedaily::parts::LeavesCodeBox(event) && (stare_ == Waiting || stare_ == Adding))
            QMetaObject::invokeMethod(this, [this] { codeLeft(); }, Qt::QueuedConnection);
    }
    return wfForm::eventFilter(watched, event);
}

// ---- adding, changing, giving up ----

void frmC_StruCodPonBrevik::AddStru() {
    if (!canWrite()) return;
    // Set before AccCtrlStru, which keeps the code box open only because it sees Adding.
    stare_ = Adding;
    AccCtrlStru(true);
    settingCode_ = true;
    DBtx_Cod->setText(QString());
    settingCode_ = false;
    clearValues();
    // The new code has no row yet; SaveStru loads one after the insert.
    rcsCod_.reset();
    SetCuloriMod();
    ck_ForFocus->setEnabled(false);
    editSet();
    DBtx_Cod->setFocus();
}

// Starts only from Shown, so there is a loaded row that RenStru can bring back.
void frmC_StruCodPonBrevik::ModStru() {
    if (!canWrite() || stare_ != Shown) return;
    stare_ = Modifying;
    AccCtrlStru(true);
    SetCuloriMod();
    ck_ForFocus->setEnabled(false);
    DBtx_Den->setFocus();
    editSet();
}

// Gives up an edit. From Adding it returns to an empty Waiting window; otherwise it restores the
// code and values from rcsCod_ and returns to Shown. settingCode_ stays set throughout, so that
// restoring the code does not make codeChanged clear the row.
void frmC_StruCodPonBrevik::RenStru() {
    settingCode_ = true;
    if (stare_ == Adding) {
        DBtx_Cod->setEnabled(true);
        DBtx_Den->setEnabled(true);
        DBtx_Cod->setText(QString());
        DBtx_Den->setText(QString());
        clearValues();
        stare_ = Waiting;
        AccCtrlStru(false);
        DBtx_Cod->setFocus();
        ck_ForFocus->setEnabled(true);
        rcsCod_.reset();
    } else {
        ck_ForFocus->setEnabled(true);
        // Focus is parked here while the value boxes are refilled and disabled, then moves to the
        // code box. That box can take it only after AccCtrlStru has enabled it, and ck_ForFocus is
        // disabled last, once focus has left it.
        ck_ForFocus->setFocus();
        if (rcsCod_ && !rcsCod_->Eof()) {
            DBtx_Cod->setText(field(rcsCod_, "CodCorvalt").toText());
            showRow();
        }
        stare_ = Shown;
        AccCtrlStru(false);
        DBtx_Cod->setFocus();
        ck_ForFocus->setEnabled(false);
    }
    settingCode_ = false;
    SetCuloriMod();
    browseSet();
}

// Checks the input, writes it in one transaction and returns to Shown. It returns true only after
// a commit; a refused input or an error leaves stare_ unchanged, so the user can correct the boxes
// and save again.
bool frmC_StruCodPonBrevik::SaveStru() {
    if (!canWrite() || (stare_ != Adding && stare_ != Modifying)) return false;
    const bool adding = stare_ == Adding;
    // A copy, because the list check may change its argument.
    QString listed = DBtx_Cod->Text();
    if (!ExistCodPonInLst(listed)) {
        wfCommon::MsgBoxEx(QStringLiteral("Cod pontaj nepermis ... Verificati mai jos."), GetLstCodPon(),
                           kExclamation, kTitle);
        return false;
    }
    const QString code = padded(DBtx_Cod->Text());
    if (code.trimmed().isEmpty()) {
        wfCommon::MsgBoxEx(QStringLiteral("Codul de pontaj nu poate fi gol ..."), kCorrect, kExclamation, kTitle);
        if (adding) DBtx_Cod->setFocus();
        return false;
    }
    // The boxes that must not be blank, checked in this order; the first blank one gets the
    // message and the focus.
    struct Required {
        fernholt::DBTextBox* box;
        const char* message;
    } required[] = {
        {DBtx_Den, "Denumirea codului nu poate fi goala ..."},
        {DBtx_CodAlt, "Codul alternativ nu poate fi gol ..."},
        {DBtx_DenAlt, "Denumirea codului alternativ nu poate fi goala ..."},
    };
    for (const Required& r : required)
        if (r.box->Text().trimmed().isEmpty()) {
            wfCommon::MsgBoxEx(QLatin1String(r.message), kCorrect, kExclamation, kTitle);
            r.box->setFocus();
            return false;
        }
    const int32_t tara = corvalt::schema::daycell::LeadingNumber(DBtx_CodTara->Text());
    // The box shows the number that will be stored, so PutValuesInRcs later reads the same value
    // from it.
    DBtx_CodTara->setText(QString::number(tara));
    const int id = DBcb_TipPont->ID().toInt32();
    const int tip = id == 255 ? -1 : id;
    const QString ro = DBtx_Den->Text();
    // Tells the error handler whether a transaction is still waiting for a rollback.
    bool open = false;
    try {
        if (adding) {
            // GetRcsCod queries by the box text, so the padded code goes in first, both for this
            // duplicate check and for loading the new row after the commit.
            settingCode_ = true;
            DBtx_Cod->setText(code);
            settingCode_ = false;
            if (!GetRcsCod()->Eof()) {
                wfCommon::MsgBoxEx(QStringLiteral("Codul %1 exista deja ...").arg(code),
                                   QStringLiteral("Nu se face adaugarea ..."), kExclamation, kTitle);
                return false;
            }
            // The insert only creates the row with its key and blank texts; the UPDATE below,
            // shared with modifying, fills in the rest. One transaction around both keeps a
            // half-filled row from staying behind if the UPDATE fails.
            DBConn->BeginTrans();
            open = true;
            DBConn->Execute(QStringLiteral("INSERT INTO p_ExportAS400CoduriPrezAbs (CodDiagrama,CodCorvalt,"
                                           "RoSemnificatie,CodPrezentaAbsenta,ITSemnificatie,TipCod,CodTara) "
                                           "VALUES (%1,%2,'',%3,'',0,0)")
                                .arg(CCod_Unit)
                                .arg(sqlText(code), sqlText(DBtx_CodAlt->Text())));
        } else {
            DBConn->BeginTrans();
            open = true;
        }
        // The code appears only in the condition, so saving never renames a code.
        DBConn->Execute(QStringLiteral("UPDATE p_ExportAS400CoduriPrezAbs SET ROSemnificatie=%1,"
                                       "CodPrezentaAbsenta=%2,ITSemnificatie=%3,TipCod=%4,CodTara=%5 WHERE "
                                       "CodDiagrama=%6 AND CodCorvalt=%7")
                            .arg(sqlText(ro), sqlText(padded(DBtx_CodAlt->Text())), sqlText(DBtx_DenAlt->Text()))
                            .arg(tip)
                            .arg(tara)
                            .arg(CCod_Unit)
                            .arg(sqlText(code)));
        DBConn->CommitTrans();
        // Cleared right after the commit, so that an error in the steps below does not roll back a
        // finished transaction.
        open = false;
        if (adding) rcsCod_ = GetRcsCod();
        PutValuesInRcs();
    } catch (const corvalt::Error& e) {
        if (open) {
            // A failing rollback is swallowed, so the user still sees the error that caused it.
            try {
                DBConn->RollbackTrans();
            } catch (const corvalt::Error&) {
            }
        }
        const QString what = adding ? QStringLiteral("adaugarea") : QStringLiteral("modificarea");
        const QString text = QStringLiteral("Eroare la %1 codului de pontaj %2 > %3...").arg(what, code, ro);
        Host().logError(text + QStringLiteral(" [%1] %2").arg(e.number()).arg(e.description()));
        wfCommon::MsgBoxEx(text, QStringLiteral("%1>%2").arg(e.number()).arg(e.description()), kExclamation, kTitle);
        return false;
    }
    stare_ = Shown;
    AccCtrlStru(false);
    SetCuloriMod();
    DBtx_Cod->setFocus();
    browseSet();
    return true;
}

// ---- deleting, the summary ----

bool frmC_StruCodPonBrevik::ExistCodPonInPontZi(const QString& aCod) {
    try {
        for (const char* table : {"pPontZi", "pArhPontZi"}) {
            QStringList selects;
            // One SELECT for each day column, joined by UNION. For day 5 and code CO it reads p5
            // and compares p5='CO'; a single row in the result means the code is in use.
            for (int i = 1; i <= 31; ++i)
                selects << QStringLiteral("SELECT p%1 AS Rez\r\n FROM %2\r\n WHERE Cod_Unit=%3 AND Anul=%4 AND "
                                          "Luna=%5\r\n AND p%1=%6")
                               .arg(i)
                               .arg(QLatin1String(table))
                               .arg(CCod_Unit)
                               .arg(GCf_A_s)
                               .arg(GCf_L_s)
                               .arg(sqlText(aCod));
            auto rs = DBConn->Execute(selects.join(QStringLiteral("\r\nUNION\r\n")));
            if (rs && !rs->Eof()) return true;
        }
        return false;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare Ofrm_StruCodPon::ExistCodPonInPontZi()"),
                        QString::number(e.number()) + e.description());
        // Thrown again instead of returning false, which DelStru would take as leave to delete the
        // code.
        throw corvalt::Error(e.number(), QStringLiteral("Ofrm_StruCodPon::ExistCodPonInPontZi()"), e.description());
    }
}

// Deletes the loaded row after a confirmation, unless the working month still uses the code. Code
// and name come from rcsCod_, not from the boxes.
void frmC_StruCodPonBrevik::DelStru() {
    if (!canWrite() || stare_ != Shown || !rcsCod_ || rcsCod_->Eof()) return;
    const QString code = field(rcsCod_, "CodCorvalt").toText();
    const QString ro = field(rcsCod_, "ROSemnificatie").toText();
    // Colours the window for deletion while the question is open; the ways out below set Shown
    // again.
    stare_ = Deleting;
    SetCuloriMod();
    try {
        if (wfCommon::MsgBoxEx(QStringLiteral("Sigur stergeti codul : %1 ?").arg(code),
                               QStringLiteral("Denumire : ") + ro, 292,
                               QStringLiteral("Corvalt - ") + windowTitle()) != kIdYes) {
            stare_ = Shown;
            SetCuloriMod();
            return;
        }
        if (ExistCodPonInPontZi(code)) {
            Host().messageBox(QStringLiteral("Codul nu poate fi sters deoarece are legaturi..."), kTitle,
                              kExclamation);
            stare_ = Shown;
            SetCuloriMod();
            return;
        }
        DBConn->Execute(QStringLiteral("DELETE FROM p_ExportAS400CoduriPrezAbs WHERE CodDiagrama=%1 AND CodCorvalt=%2")
                            .arg(CCod_Unit)
                            .arg(sqlText(code)));
        wfCommon::MsgBoxEx(QStringLiteral("Codul de pontaj : ") + code,
                           QStringLiteral("Denumire :") + ro + QStringLiteral("\r\na fost sters ..."), kInformation,
                           QStringLiteral("Corvalt - ") + windowTitle());
        stare_ = Shown;  // emptying the code returns the window to browsing
        // With stare_ at Shown and settingCode_ off, this change passes the guard in codeChanged,
        // which clears the values, drops rcsCod_ and goes to Waiting. Left at Deleting, the guard
        // would stop it and the deleted row would stay loaded.
        DBtx_Cod->setText(QString());
    } catch (const corvalt::Error& e) {
        const QString detail = QStringLiteral(" [ %1] - %2").arg(e.number()).arg(e.description());
        Host().logError(QStringLiteral("Ofrm_StruCodPon::DelStru"), detail);
        wfCommon::MsgBoxEx(QStringLiteral("Codul %1 nu a putut fi sters...").arg(code), detail, kExclamation, kTitle);
        stare_ = Shown;
        SetCuloriMod();
    }
}

// Opens the summary picker for the working month, and only when its Init succeeds. An error is
// kept in LastErrText and logged, without a message box.
void frmC_StruCodPonBrevik::RezStru() {
    try {
        auto* picker = new codes::frmC_RezCodPonBrevik();
        if (picker->Init(this, GCf_A_s, GCf_L_s)) picker->ShowModal(this);
        delete picker;
    } catch (const corvalt::Error& e) {
        LastErrText = QStringLiteral("[%1]%2").arg(e.number()).arg(e.description());
        Host().logError(LastErrText, QStringLiteral("Ofrm_StruCodPont::RezStru"));
    }
}

}  // namespace corvalt::time::time252
