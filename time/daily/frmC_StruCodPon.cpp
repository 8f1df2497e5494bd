/*
 * Lets the clerk keep the time codes of one unit and month, with one code on screen at a time. The
 * field stare_ steers the window: it is set before the fields, colours and actions that are worked
 * out from it. Typing runs codeChanged, which drops the code on show; leaving the box queues
 * codeLeft, which looks the code up and keeps its row in rcsCod_. ValidStru and DelStru write with
 * SQL of their own, after which the kept row is brought into line or dropped. The code box reacts
 * to focus and keys once Init has set built_.
 */
#include "time/daily/frmC_StruCodPon.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMetaObject>
#include <QVBoxLayout>

#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "time/daily/TimeWindowParts.h"

namespace corvalt::time {

using corvalt::Value;

}  // namespace corvalt::time

namespace corvalt::time::timedaily {

namespace {

const QString kCaption = QStringLiteral(" Coduri pontaj");
const QString kCorrect = QStringLiteral("Va rugam sa corectati.");
const QString kNotFound = QStringLiteral("... explicatie negasita ...");
constexpr int kExclamation = 48;
constexpr int kInformation = 64;
constexpr int kIdYes = 6;

// The five numbers follow the order activ, inList, progZ, sePlat, cuBon. The row "1 " with 1, 0,
// 0, 1, 1 is therefore active, left out of the list, without a daily program, paid and with a meal
// ticket. The blank in "1 " is part of the code.
const DefaultTimeCode kDefaults[] = {
    {"--", "Zi libera", 1, 1, 0, 0, 0},
    {"1 ", "Prezent", 1, 0, 0, 1, 1},
    {"AA", "Acc. m-ca platit de asig.", 1, 1, 1, 1, 0},
    {"AR", "Plecat in armata", 1, 1, 1, 0, 0},
    {"AU", "Acc. m-ca platit de unit.", 1, 1, 1, 1, 0},
    {"BA", "Boala platita de asig.", 1, 1, 1, 1, 0},
    {"BN", "Boala neplatita", 1, 1, 1, 0, 0},
    {"BU", "Boala platita de unit.", 1, 1, 1, 1, 0},
    {"CB", "Ingrijire copil bolnav 6/18 ani", 1, 1, 1, 1, 0},
    {"CC", "Crestere copil 2/3 ani", 1, 1, 1, 0, 0},
    {"CF", "Concediu fara salar - fara vech.", 1, 1, 1, 0, 0},
    {"CN", "Crestere copil 2/3 ani neplatit", 1, 1, 1, 0, 0},
    {"CO", "Concediu de odihna", 1, 1, 1, 1, 0},
    {"CS", "Concediu de studii", 1, 1, 1, 0, 0},
    {"DA", "Acc. la deplas. la/de la LM plat. de asig.", 1, 1, 1, 1, 0},
    {"DL", "Delegatie", 1, 1, 1, 1, 0},
    {"DU", "Acc. la deplas. la/de la LM plat. de unit.", 1, 1, 1, 1, 0},
    {"EC", "Eveniment familial - casatorie", 1, 1, 1, 1, 0},
    {"ED", "Eveniment familial - deces", 1, 1, 1, 1, 0},
    {"EN", "Eveniment familial - nastere", 1, 1, 1, 1, 0},
    {"FN", "Foaie de boala neadusa", 1, 1, 1, 0, 0},
    {"IP", "Zi intrerupere platita", 1, 1, 1, 1, 0},
    {"IV", "Zi invoire", 1, 1, 1, 0, 0},
    {"LP", "Zi libera platita", 1, 1, 1, 1, 0},
    {"SL", "Sarcina si lauzie - (maternitate)", 1, 1, 1, 1, 0},
    {"NA", "Neangajat/lipsa", 1, 1, 1, 0, 0},
    {"NL", "Zi nelucrata", 1, 1, 1, 0, 0},
    {"NM", "Zi nemotivata", 1, 1, 1, 0, 0},
    {"OB", "Obligatie militara/cetateneasca", 1, 1, 1, 1, 0},
    {"PA", "Boala profesionala platita de asig.", 1, 1, 1, 1, 0},
    {"PU", "Boala profesionala platita de unit.", 1, 1, 1, 1, 0},
    {"RM", "Risc maternal", 1, 1, 1, 1, 0},
    {"TP", "Somaj tehnic platit", 1, 1, 1, 1, 0},
    {"TN", "Somaj tehnic neplatit", 1, 1, 1, 0, 0},
};

struct Meaning {
    const char* cod;
    const char* semnif;
};
// Kept apart from kDefaults because the two differ: this table also explains GA and GR, and some
// wordings are not the same, such as "Zi neangajat/lipsa" here against "Neangajat/lipsa" there for
// NA. A new code has to be entered in each table where it should be known.
const Meaning kMeanings[] = {
    {"--", "Zi libera"},
    {"1 ", "Prezent"},
    {"AA", "Acc. m-ca platit de asig."},
    {"AR", "Plecat in armata"},
    {"AU", "Acc. m-ca platit de unit."},
    {"BA", "Boala platita de asig."},
    {"BN", "Boala neplatita"},
    {"BU", "Boala platita de unit."},
    {"CB", "Ingrijire copil bolnav 6/18 ani"},
    {"CC", "Crestere copil 2/3 ani"},
    {"CF", "Concediu fara salar-fara vech."},
    {"CN", "Crestere copil 2/3 ani neplatita"},
    {"CO", "Concediu de odihna"},
    {"CS", "Concediu de studii"},
    {"DA", "Acc. la deplas. la/de la LM plat. de asig."},
    {"DL", "Delegatie"},
    {"DU", "Acc. la deplas. la/de la LM plat. de unit."},
    {"EC", "Eveniment familial - casatorie"},
    {"ED", "Eveniment familial - deces"},
    {"EN", "Eveniment familial - nastere"},
    {"FN", "Foaie de boala neadusa"},
    {"GA", "Zi garda"},
    {"GR", "Greva"},
    {"IP", "Zi intrerupere platita"},
    {"IV", "Zi invoire"},
    {"LP", "Zi libera platita"},
    {"NA", "Zi neangajat/lipsa"},
    {"NL", "Zi nelucrata"},
    {"NM", "Zi nemotivata"},
    {"OB", "Obligatie militara/cetateneasca"},
    {"PA", "Boala profesionala platita de asig."},
    {"PU", "Boala profesionala platita de unit."},
    {"RM", "Risc maternal"},
    {"SL", "Sarcina si lauzie (maternitate)"},
    {"TP", "Somaj tehnic platit"},
    {"TN", "Somaj tehnic neplatit"},
};

// The five switches: column, check box, label.
struct Flag {
    const char* column;
    const char* box;
    const char* label;
};
// The index ties a row here to the same index in ck_Flag. The column names go into the UPDATE of
// ValidStru and into the reads and writes of rcsCod_, so they must match the table. The loops
// count to 5 and SetModeColors names the boxes one by one, so a sixth switch has to be added there
// too.
const Flag kFlags[5] = {
    {"Activ", "ck_Activ", "Optiunea este activa :"},
    {"InList", "ck_InList", "Optiunea apare in lista :"},
    {"ProgZ", "ck_ProgZ", "Program zilnic :"},
    {"SePlat", "ck_SePlat", "Se plateste :"},
    {"CuBon", "ck_CuBon", "Cu bon de masa :"},
};

// Reads from the row the recordset stands on, so callers test for a null recordset and for Eof
// first.
Value field(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    return rs->Fields()->Item(QLatin1String(name))->Value();
}

// Builds a complete SQL text literal: the outer quotes are added here and QuoteSql treats the
// content. Codes and names that enter a statement in this window pass through it.
QString sqlText(const QString& text) {
    return QLatin1Char('\'') + DBUtils::QuoteSql(text) + QLatin1Char('\'');
}

// The globals are read at each call, so the condition follows the month set at that moment. The
// columns carry no table alias, which suits the single-table statements used here but would be
// ambiguous in a join.
QString monthKey() {
    return QStringLiteral("Cod_Unit=%1 AND Anul=%2 AND Luna=%3").arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s);
}

}  // namespace

// Hands out the static table itself, so the pointer stays valid for the whole run and the caller
// must not free it; count receives the number of rows.
const DefaultTimeCode* DefaultTimeCodes(int& count) {
    count = int(std::size(kDefaults));
    return kDefaults;
}

frmC_StruCodPon::frmC_StruCodPon(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_StruCodPon"));
    setWindowTitle(kCaption);
    buildControls();
}

frmC_StruCodPon::~frmC_StruCodPon() {
    Host().logDebug(QStringLiteral("Frm_StruCodPon::Terminate"));
}

// ---- the fixed lists ----

QString frmC_StruCodPon::padded(const QString& code) {
    return timedaily::parts::PaddedCode(code);
}

// The comparison is exact: "CO" gives "Concediu de odihna", while "1" without its blank matches
// nothing and falls through to kNotFound.
QString frmC_StruCodPon::GetSemnifCodPon(const QString& aCod) {
    for (const Meaning& m : kMeanings)
        if (aCod == QLatin1String(m.cod)) return QLatin1String(m.semnif);
    return kNotFound;
}

// The text has two uses: IsCodPonPermis tests a code against it, and ValidStru shows it to the
// clerk below the refusal, where the carriage returns break it into lines.
QString frmC_StruCodPon::GetCodPonPermise() {
    return QStringLiteral(" {--},{1 },{AA},{AR},{AU},{BU},{BA},{BN},{CB}\r"
                          ",{CC},{CF},{CO},{CN},{CS},{DA},{DL},{DU},{EF}\r"
                          ",{FN},{GA},{GR},{IP},{IV},{LP},{MA},{NA},{NL}\r"
                          ",{NM},{OB},{PA},{PU},{SP},{ST}");
}

// The argument is rewritten into its braced form, for example "1" into "{1 }", so a caller that
// still needs the code must pass a copy, as ValidStru does with listed.
bool frmC_StruCodPon::IsCodPonPermis(QString& aCod) {
    return timedaily::parts::InCodeList(aCod, GetCodPonPermise());
}

// ---- opening ----

void frmC_StruCodPon::buildControls() {
    auto* body = new QVBoxLayout(this);
    // Fills in ck_ForFocus and lb_LunAn, which PrepStruCodPon hands on later, so this has to run
    // before any other method touches them.
    timedaily::parts::CodeWindowTop(this, body, ck_ForFocus, lb_LunAn);

    auto text = [&](fernholt::DBTextBox*& box, const char* name, const QString& caption, int length) {
        box = timedaily::parts::CodeWindowBox(this, body, name, caption, length);
    };
    text(DBtx_Cod, "DBtx_Cod", QStringLiteral("Cod :"), 2);
    text(DBtx_Den, "DBtx_Den", QStringLiteral("Denumire :"), 50);
    text(DBtx_Semnif, "DBtx_Semnif", QStringLiteral("Semnificatie originala :"), 0);
    // The meaning is display only; codeChanged fills it and EnableFields leaves it alone, so it
    // stays closed in every state.
    DBtx_Semnif->setEnabled(false);
    for (int i = 0; i < 5; ++i) {
        ck_Flag[i] = new QCheckBox(QLatin1String(kFlags[i].label), this);
        ck_Flag[i]->setObjectName(QLatin1String(kFlags[i].box));
        ck_Flag[i]->setLayoutDirection(Qt::RightToLeft);
        ck_Flag[i]->installEventFilter(this);
        body->addWidget(ck_Flag[i]);
    }

    timedaily::parts::RefuseCodeCharacters(DBtx_Cod, DBtx_Den);
    // Connected to changes made by the program as well as by typing. setCode raises settingCode_
    // around its own change so that codeChanged does not take it for a new choice by the clerk.
    connect(DBtx_Cod, &fernholt::DBTextBox::Change, this, [this] { codeChanged(); });
    // Focus and key events reach the line edit inside the bound box, not the box around it, so the
    // filter is installed on that child. If no child of this name is found, codeEditor_ stays null
    // and the branch for it in eventFilter is never entered.
    codeEditor_ = DBtx_Cod->findChild<QLineEdit*>(QStringLiteral("txtValueS"));
    if (codeEditor_) codeEditor_->installEventFilter(this);
    // stare_ is still Waiting here, so this opens the code box and closes the name and the
    // switches.
    EnableFields(false);
}

bool frmC_StruCodPon::Init() {
    try {
        // The default codes are written when the month is not archived, the daily mode is 1 and
        // the count is exactly 0. A month that holds even one code is left as it is.
        if (!InArh && GCf_CuPontZi == 1) {
            auto rs = DBConn->Execute(QStringLiteral("SELECT COUNT(*) AS Nr FROM pCodPontZi WHERE ") + monthKey());
            if (rs && !rs->Eof() && field(rs, "Nr").toInt32() == 0) FillCodPon();
        }
        browseSet();
        PrepStruCodPon();
        stare_ = Waiting;
        SetModeColors();
        ShowActions();
        // Set after the controls, colours and actions are ready. Until then eventFilter ignores
        // the code box, so focus moving during the build cannot start a look-up.
        built_ = true;
        FinishLoad();
        return true;
    } catch (const corvalt::Error& e) {
        // An error raised by FillCodPon arrives here as well, after its own message box, and turns
        // into a false result.
        Host().logError(QStringLiteral("frmC_Struct::Init"), e.numberAndDescription());
        return false;
    }
}

void frmC_StruCodPon::FillCodPon() {
    try {
        // One statement a code, without a transaction: codes written before a
        // failure stay.
        for (const DefaultTimeCode& d : kDefaults)
            DBConn->Execute(QStringLiteral("INSERT INTO pCodPontZi (Cod_Unit,Anul,Luna,CodPon,Activ,InList,Den,ProgZ,"
                                           "SePlat,CuBon) VALUES (%1,%2,%3,%4,%5,%6,%7,%8,%9,%10)")
                                .arg(CCod_Unit)
                                .arg(GCf_A_s)
                                .arg(GCf_L_s)
                                .arg(sqlText(QLatin1String(d.cod)))
                                .arg(d.activ)
                                .arg(d.inList)
                                .arg(sqlText(QLatin1String(d.den)))
                                .arg(d.progZ)
                                .arg(d.sePlat)
                                .arg(d.cuBon));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare umplere coduri pontaj - Ofrm_StruCodPon::FillCodPon"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare umplere coduri pontaj"), e.numberAndDescription(), 16, kTitle);
        // Raised again with the same number and description, so that Init stops before the window
        // is finished.
        throw corvalt::Error(e.number(), QStringLiteral("frmC_StruCodPon::FillCodPon"), e.description());
    }
}

void frmC_StruCodPon::PrepStruCodPon() {
    timedaily::parts::PlaceCodeWindow(this, kCaption, ck_ForFocus, lb_LunAn);
}

void frmC_StruCodPon::OnAfterLoad() {
    TellHostActive();
    Actions()->show();
    DBtx_Cod->setFocus();
}

// Virtual, so a derived window can decide the right in another way. AddStru, ModStru, ValidStru
// and DelStru each ask it before doing anything else.
bool frmC_StruCodPon::canWrite() const {
    return wfZorvexInterface::HasAccess(QStringLiteral("idCodPont"), 4);
}

// ---- actions ----

void frmC_StruCodPon::browseSet() {
    // The second argument tells whether a code is on show, so stare_ has to be up to date before
    // the call.
    timedaily::parts::BrowseActions(Actions(), stare_ == Shown);
}

void frmC_StruCodPon::editSet() {
    Actions()->SetEditActions(QStringLiteral("actValid"));
    Actions()->show();
}

void frmC_StruCodPon::Actions_OnExecute(wfAction* action) {
    // The six callbacks are matched by position: add, change, delete, summary, save, give up.
    // Swapping two of them would tie a button to the wrong method. The last callback passes other
    // actions to the base window.
    timedaily::parts::RunCodeAction(
        this, action,
        {[this] { AddStru(); }, [this] { ModStru(); }, [this] { DelStru(); }, [this] { RezStru(); },
         [this] { ValidStru(); }, [this] { RenuntStru(); }},
        [this](wfAction* other) { wfForm::Actions_OnExecute(other); });
}

void frmC_StruCodPon::EnableFields(bool aEnabled) {
    // The code box is open while adding and while choosing, and closed while a stored code is
    // being changed, because the code is the key that the UPDATE looks for. stare_ is read here,
    // so it must be set before this call.
    DBtx_Cod->setEnabled(stare_ == Adding ? true : !aEnabled);
    DBtx_Den->setEnabled(aEnabled);
    for (QCheckBox* c : ck_Flag) c->setEnabled(aEnabled);
}

void frmC_StruCodPon::ShowActions() {
    if (stare_ == Adding || stare_ == Modifying) {
        editSet();
        return;
    }
    // In the Deleting state neither branch applies and the action bar stays as it was.
    if (stare_ == Shown || stare_ == Waiting) timedaily::parts::ShowBrowseActions(Actions(), stare_ == Shown);
}

void frmC_StruCodPon::SetModeColors() {
    const int32_t c = modGenerals::RowColor(stare_);
    // The element type is spelled out because the form and the check boxes are different pointer
    // types, from which a common type could not be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{this, ck_Flag[0], ck_Flag[1], ck_Flag[2], ck_Flag[3], ck_Flag[4]}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, modGenerals::RowQColor(stare_));
        w->setPalette(p);
        // Without automatic filling a child widget would not paint the Window colour just set in
        // its palette.
        w->setAutoFillBackground(true);
    }
    for (fernholt::DBTextBox* b : {DBtx_Cod, DBtx_Den, DBtx_Semnif}) b->setBackColor(corvalt::widgets::OleColor(c));
}

// With flag above 0 and a current row in rcsCod_ the row is shown; in every other case, a missing
// row included, the name and switches are emptied. The emptying leaves the code box alone, so a
// code being typed survives it.
void frmC_StruCodPon::ShowCod(int flag) {
    if (flag > 0 && rcsCod_ && !rcsCod_->Eof()) {
        setCode(field(rcsCod_, "CodPon").toText());
        DBtx_Den->setText(field(rcsCod_, "Den").toText());
        for (int i = 0; i < 5; ++i) ck_Flag[i]->setChecked(field(rcsCod_, kFlags[i].column).toInt32() != 0);
        return;
    }
    DBtx_Den->setText(QString());
    for (QCheckBox* c : ck_Flag) c->setChecked(false);
}

// Runs after the commit, when the table already holds the values. It copies them into the kept
// row, so that a later ShowCod(1), for instance when a further change is given up, shows what was
// last saved.
void frmC_StruCodPon::PutCodInRcs() {
    if (!rcsCod_ || rcsCod_->Eof()) return;
    rcsCod_->setCacheUpdate(true);
    rcsCod_->Fields()->Item(QStringLiteral("CodPon"))->setValue(Value(DBtx_Cod->Text()));
    rcsCod_->Fields()->Item(QStringLiteral("Den"))->setValue(Value(DBtx_Den->Text()));
    for (int i = 0; i < 5; ++i)
        rcsCod_->Fields()->Item(QLatin1String(kFlags[i].column))->setValue(Value(int32_t(ck_Flag[i]->isChecked() ? 1 : 0)));
}

void frmC_StruCodPon::setCode(const QString& code) {
    settingCode_ = true;
    // The comparison avoids a needless change notice. With settingCode_ raised, codeChanged still
    // refreshes the meaning but keeps the state and the kept row.
    if (DBtx_Cod->Text() != code) DBtx_Cod->setText(code);
    settingCode_ = false;
}

// ---- the code box ----

std::shared_ptr<stravon::DBRecordset> frmC_StruCodPon::GetRcsCod() {
    // Reads with the code exactly as it stands in the box, so callers must put the padded form
    // there with setCode first.
    return DBConn->Execute(QStringLiteral("SELECT * FROM ") + DBUtils::MonthTable(QStringLiteral("CodPontZi")) +
                           QStringLiteral(" WHERE ") + monthKey() + QStringLiteral(" AND CodPon=") +
                           sqlText(DBtx_Cod->Text()));
}

void frmC_StruCodPon::codeChanged() {
    const QString t = DBtx_Cod->Text();
    // The meaning follows each change, also one made through setCode. It needs both characters:
    // "C" shows "-nedefinit" and "CO" shows the explanation.
    if (GCf_CuPontZi == 1 || GCf_CuPontZi == 2)
        DBtx_Semnif->setText(t.size() == 2 ? GetSemnifCodPon(t) : QStringLiteral("-nedefinit"));
    // While adding, the typed text is the new code and there is no row to drop; while waiting,
    // nothing is on show. In the remaining states the text no longer belongs to the row on show,
    // so the row is dropped and the window returns to Waiting.
    if (settingCode_ || stare_ == Adding || stare_ == Waiting) return;
    ck_ForFocus->setEnabled(true);
    ShowCod(0);
    rcsCod_.reset();
    stare_ = Waiting;
    EnableFields(false);
    SetModeColors();
    // If the browse actions are already in place, hiding delete and change is enough; otherwise
    // the set is built anew by browseSet, which sees the Waiting state.
    if (Actions()->Contains(QStringLiteral("actDelStru"))) {
        timedaily::parts::SetActionVisible(Actions(), "actDelStru", false);
        timedaily::parts::SetActionVisible(Actions(), "actModStru", false);
        Actions()->show();
    } else {
        browseSet();
    }
}

void frmC_StruCodPon::codeLeft() {
    if (stare_ == Adding) {
        // The standard meaning of the code as typed, before it is padded.
        if (DBtx_Den->Text().trimmed().isEmpty()) DBtx_Den->setText(GetSemnifCodPon(DBtx_Cod->Text()));
        return;
    }
    // The state is tested again because this runs from the event queue: another action may have
    // changed it since the box was left.
    if (stare_ == Waiting) GetSelItem();
}

void frmC_StruCodPon::GetSelItem() {
    // A code being added has no row to look up, and a code on show has already been read.
    if (stare_ == Adding || stare_ == Shown) return;
    const QString code = padded(DBtx_Cod->Text());
    // Trimmed for the test, so a code made of blanks counts as empty.
    if (code.trimmed().isEmpty()) {
        wfCommon::MsgBoxEx(QStringLiteral("Cod invalid ..."));
        return;
    }
    // Done before GetRcsCod, which takes the code from the box.
    setCode(code);
    try {
        auto rs = GetRcsCod();
        ck_ForFocus->setEnabled(false);
        // When nothing is found stare_ keeps its value and the typed code stays in the box, so the
        // clerk can correct it.
        if (!rs || rs->Eof()) {
            wfCommon::MsgBoxEx(QStringLiteral("Codul %1 negasit ...").arg(code.trimmed()));
            ShowActions();
            return;
        }
        // Must come before ShowCod(1), which reads the row from this field.
        rcsCod_ = rs;
        ShowCod(1);
        stare_ = Shown;
        EnableFields(false);
        SetModeColors();
        ShowActions();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Ofrm_StruCodPon::GetRcsCod"), e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Codul %1 negasit ...").arg(code.trimmed()), e.numberAndDescription(),
                           kExclamation, kTitle);
    }
}

bool frmC_StruCodPon::eventFilter(QObject* watched, QEvent* event) {
    if (built_ && watched == codeEditor_) {
        if (event->type() == QEvent::FocusIn && stare_ == Waiting) ck_ForFocus->setEnabled(true);
        // Queued so that the look-up, which may open a message box and move the focus, starts
        // after the present focus or key event has been dealt with.
        if (timedaily::parts::LeavesCodeBox(event) && (stare_ == Waiting || stare_ == Adding))
            QMetaObject::invokeMethod(this, [this] { codeLeft(); }, Qt::QueuedConnection);
    }
    // A focused switch takes the highlight colour and gives it back when left.
    for (QCheckBox* c : ck_Flag) {
        if (watched != c || (event->type() != QEvent::FocusIn && event->type() != QEvent::FocusOut)) continue;
        QPalette p = c->palette();
        p.setColor(QPalette::Window, event->type() == QEvent::FocusIn ? palette().color(QPalette::Highlight)
                                                                      : modGenerals::RowQColor(stare_));
        c->setPalette(p);
    }
    // The event is passed on in all cases; the filter watches and takes nothing away from the
    // controls.
    return wfForm::eventFilter(watched, event);
}

// ---- adding, changing, giving up ----

void frmC_StruCodPon::AddStru() {
    if (!canWrite()) return;
    // Set first for two reasons: EnableFields then keeps the code box open, and codeChanged
    // ignores the emptying that follows. The row formerly on show is dropped, so giving up an
    // addition leads back to an empty window, not to that code.
    stare_ = Adding;
    EnableFields(true);
    setCode(QString());
    ShowCod(0);
    rcsCod_.reset();
    SetModeColors();
    ck_ForFocus->setEnabled(false);
    editSet();
    DBtx_Cod->setFocus();
}

void frmC_StruCodPon::ModStru() {
    // Deleting is accepted beside Shown because a refused or declined deletion leaves the window
    // in that state with the row still on show.
    if (!canWrite() || (stare_ != Shown && stare_ != Deleting)) return;
    stare_ = Modifying;
    // Has to precede setFocus below, since a disabled box cannot take the focus.
    EnableFields(true);
    SetModeColors();
    ck_ForFocus->setEnabled(false);
    DBtx_Den->setFocus();
    editSet();
}

void frmC_StruCodPon::RenuntStru() {
    if (stare_ == Adding) {
        setCode(QString());
        DBtx_Den->setText(QString());
        ShowCod(0);
        rcsCod_.reset();
        stare_ = Waiting;
        ShowActions();
    } else {
        ck_ForFocus->setEnabled(true);
        ck_ForFocus->setFocus();
        // Reads the kept row again, which undoes what was typed into the name and the switches
        // without a query.
        ShowCod(1);
        stare_ = Shown;
    }
    EnableFields(false);
    SetModeColors();
    browseSet();
}

// Checks, writes and then shows the saved code. Each failed check returns false with stare_
// unchanged, so the clerk stays in the add or change he was in.
bool frmC_StruCodPon::ValidStru() {
    if (!canWrite() || (stare_ != Adding && stare_ != Modifying)) return false;
    const bool adding = stare_ == Adding;
    // The permitted-code test applies to a new code: a stored code (its box stays
    // closed while it is changed) keeps its place, default codes outside the list
    // included.
    QString listed = DBtx_Cod->Text();
    if (adding && GCf_CuPontZi == 1 && !IsCodPonPermis(listed)) {
        wfCommon::MsgBoxEx(QStringLiteral("Cod pontaj nepermis ... Verificati mai jos."), GetCodPonPermise(),
                           kExclamation, kTitle);
        return false;
    }
    const QString code = padded(DBtx_Cod->Text());
    if (code.trimmed().isEmpty()) {
        wfCommon::MsgBoxEx(QStringLiteral("Codul de pontaj nu poate fi gol ..."), kCorrect, kExclamation, kTitle);
        // While a stored code is being changed the box is disabled, so it gets the focus only for
        // a new code.
        if (adding) DBtx_Cod->setFocus();
        return false;
    }
    if (DBtx_Den->Text().trimmed().isEmpty()) {
        wfCommon::MsgBoxEx(QStringLiteral("Denumirea codului nu poate fi goala ..."), kCorrect, kExclamation, kTitle);
        DBtx_Den->setFocus();
        return false;
    }
    // The padded code goes into the box before anything is written, because GetRcsCod reads it
    // from there after an addition.
    setCode(code);
    DBtx_Den->setText(DBtx_Den->Text().trimmed());
    const QString den = DBtx_Den->Text();
    bool open = false;
    try {
        if (adding) {
            // Looked up before BeginTrans, so the return for a duplicate leaves no transaction
            // open.
            auto existing = DBConn->Execute(QStringLiteral("SELECT CodPon FROM pCodPontZi WHERE ") + monthKey() +
                                            QStringLiteral(" AND CodPon=") + sqlText(code));
            if (existing && !existing->Eof()) {
                wfCommon::MsgBoxEx(QStringLiteral("Codul %1 exista deja ...").arg(code),
                                   QStringLiteral("Nu se face adaugarea ..."), kExclamation, kTitle);
                return false;
            }
            DBConn->BeginTrans();
            open = true;
            // Inserts the key alone; the UPDATE below, shared with the change of a stored code,
            // fills in the name and switches. Both sit in one transaction, so a half-filled code
            // is not left behind if the UPDATE fails.
            DBConn->Execute(QStringLiteral("INSERT INTO pCodPontZi (Cod_Unit,Anul,Luna,CodPon) VALUES (%1,%2,%3,%4)")
                                .arg(CCod_Unit)
                                .arg(GCf_A_s)
                                .arg(GCf_L_s)
                                .arg(sqlText(code)));
        } else {
            DBConn->BeginTrans();
            open = true;
        }
        // Gives, for example, Den='Delegatie',Activ=1,InList=1,ProgZ=1,SePlat=1,CuBon=0. The name
        // is joined on and not passed through arg, so a percent sign in it cannot be taken for a
        // placeholder.
        QStringList set{QStringLiteral("Den=") + sqlText(den)};
        for (int i = 0; i < 5; ++i)
            set << QLatin1String(kFlags[i].column) + QStringLiteral("=%1").arg(ck_Flag[i]->isChecked() ? 1 : 0);
        DBConn->Execute(QStringLiteral("UPDATE pCodPontZi SET ") + set.join(QLatin1Char(',')) + QStringLiteral(" WHERE ") +
                        monthKey() + QStringLiteral(" AND CodPon=") + sqlText(code));
        DBConn->CommitTrans();
        // Cleared once the commit is through, so an error while the row is read back does not lead
        // to a rollback of finished work.
        open = false;
        if (adding) rcsCod_ = GetRcsCod();
        PutCodInRcs();
    } catch (const corvalt::Error& e) {
        if (open) {
            try {
                // An error of the rollback itself is swallowed, so that the message below reports
                // the first error, the one that stopped the save.
                DBConn->RollbackTrans();
            } catch (const corvalt::Error&) {
            }
        }
        const QString what = adding ? QStringLiteral("adaugarea") : QStringLiteral("modificarea");
        const QString text = QStringLiteral("Eroare la %1 codului de pontaj %2 > %3...").arg(what, code, den);
        Host().logError(text + QStringLiteral(" [%1] %2").arg(e.number()).arg(e.description()));
        wfCommon::MsgBoxEx(text, QStringLiteral("%1>%2").arg(e.number()).arg(e.description()), kExclamation, kTitle);
        return false;
    }
    stare_ = Shown;
    EnableFields(false);
    SetModeColors();
    ck_ForFocus->setEnabled(true);
    ck_ForFocus->setFocus();
    browseSet();
    return true;
}

// ---- deleting, the summary ----

bool frmC_StruCodPon::ExistCodPonInPontZi(const QString& aCod) {
    try {
        QStringList selects;
        // The day columns run from p1 to p31 and each gets a select of its own. The month
        // condition and the code go into one arg call, which replaces both in a single pass, so a
        // percent sign inside the code is not replaced again.
        for (int i = 1; i <= 31; ++i)
            selects << QStringLiteral("SELECT p%1 AS Rez\r\n FROM pPontZi\r\n WHERE %2\r\n AND p%1=%3")
                           .arg(i)
                           .arg(monthKey(), sqlText(aCod));
        auto rs = DBConn->Execute(selects.join(QStringLiteral("\r\nUNION\r\n")));
        // UNION drops duplicates and each select returns the searched code itself, so one row at
        // most comes back and its presence is the answer.
        return rs && !rs->Eof();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare Ofrm_StruCodPon::ExistCodPonInPontZi()"),
                        QString::number(e.number()) + e.description());
        throw corvalt::Error(e.number(), QStringLiteral("Ofrm_StruCodPon::ExistCodPonInPontZi()"), e.description());
    }
}

void frmC_StruCodPon::DelStru() {
    if (!canWrite() || (stare_ != Shown && stare_ != Deleting) || !rcsCod_ || rcsCod_->Eof()) return;
    const QString code = field(rcsCod_, "CodPon").toText();
    const QString den = field(rcsCod_, "Den").toText();
    // Marks the window with the colour of a deletion during the question. If the clerk declines or
    // the code is in use, this state remains, and both ModStru and DelStru accept it.
    stare_ = Deleting;
    SetModeColors();
    try {
        if (wfCommon::MsgBoxEx(QStringLiteral("Sigur stergeti codul : %1 ?").arg(code), QStringLiteral("Denumire : ") + den,
                               292, QStringLiteral("Corvalt - ") + windowTitle()) != kIdYes)
            return;
        if (ExistCodPonInPontZi(code)) {
            wfCommon::MsgBoxEx(QStringLiteral("Codul nu poate fi sters deoarece are legaturi..."), QString(),
                               kExclamation, kTitle);
            return;
        }
        // The table the code was read from.
        DBConn->Execute(QStringLiteral("DELETE FROM ") + DBUtils::MonthTable(QStringLiteral("CodPontZi")) +
                        QStringLiteral(" WHERE ") + monthKey() + QStringLiteral(" AND CodPon=") + sqlText(code));
        wfCommon::MsgBoxEx(QStringLiteral("Codul de pontaj : ") + code,
                           QStringLiteral("Denumire :") + den + QStringLiteral("\r\na fost sters ..."), kInformation,
                           QStringLiteral("Corvalt - ") + windowTitle());
        // Goes to the box directly and not through setCode: settingCode_ stays false, so
        // codeChanged runs, releases the deleted row and sets Waiting.
        DBtx_Cod->setText(QString());  // drops the current code: back to choosing
    } catch (const corvalt::Error& e) {
        const QString detail = QStringLiteral(" [ %1] - %2").arg(e.number()).arg(e.description());
        Host().logError(QStringLiteral("Ofrm_StruCodPon::DelStru"), detail);
        wfCommon::MsgBoxEx(QStringLiteral("Codul %1 nu a putut fi sters...").arg(code), detail);
        // A failed deletion puts the code back on show, as the row is still held.
        stare_ = Shown;
        SetModeColors();
    }
}

void frmC_StruCodPon::RezStru() {
    try {
        auto* picker = new codes::frmC_RezCodPon();
        // The picker receives this window as its opener and runs modally, so it can be deleted as
        // soon as ShowModal returns.
        if (picker->Init(this, GCf_A_s, GCf_L_s)) picker->ShowModal(this);
        delete picker;
    } catch (const corvalt::Error& e) {
        // Errors of the summary are kept in LastErrText and logged, without a message box.
        LastErrText = QStringLiteral("[%1]%2").arg(e.number()).arg(e.description());
        Host().logError(LastErrText, QStringLiteral("Ofrm_StruCodPont::RezStru"));
    }
}

}  // namespace corvalt::time::timedaily
