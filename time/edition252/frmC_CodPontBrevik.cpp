/*
 * Offers the timesheet codes in a grid and carries the chosen one to the window that opened it,
 * whose boxes it reaches by control name. Init comes first: it reads the codes, builds the
 * controls and picks the starting row. SelCodPon then acts by context: 0 serves the single box the
 * opener had in focus, another value fills a range of days, filtered through the month's calendar.
 * For the follow-up user the choice is also appended to the opener's queue; no statement here
 * writes to the database.
 */
#include "time/edition252/frmC_CodPontBrevik.h"

#include <QCheckBox>
#include <QDate>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/bound/DBTextBox.h"
#include "controls/grid/DBGrid.h"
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
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "time/daily/TimeWindowParts.h"
#include "time/edition252/Edition252.h"

namespace corvalt::time {

using corvalt::Value;

}  // namespace corvalt::time

namespace corvalt::time::time252 {

namespace {

constexpr int kExclamation = 48;
// Given to the errors raised here when a row is needed and there is none, so they pass through the
// same handlers as database errors.
constexpr int kNoCurrentRecord = 3021;

// All four conditions must hold. With 252, a limit of 1 and AccesLM false the list is restricted;
// AccesLM true lifts the restriction. The numeric test comes first so that a non-numeric setting
// is never converted.
bool restrictedByWorkPlace() {
    return GCf_ModCReal.isNumeric() && GCf_ModCReal.toInt32() == 252 && GCf_AccLimLM > 0 && !AccesLM;
}

// Days count from 1 and the opener's boxes from 0: day 1 is element 0, day 31 element 30.
QString dayBox(int day) {
    return WindowControls::ElementName(QStringLiteral("DBtx_Zo"), day - 1);
}

QString minutesBox(int day) {
    return WindowControls::ElementName(QStringLiteral("DBtx_Zm"), day - 1);
}

}  // namespace

frmC_CodPontBrevik::frmC_CodPontBrevik(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_CodPontBrevik"));
    setWindowTitle(QStringLiteral(" Coduri pontaj ext."));
    setAttribute(Qt::WA_DeleteOnClose, false);
}

frmC_CodPontBrevik::~frmC_CodPontBrevik() {
    Host().logDebug(QStringLiteral("frm_CodPont::Form_Terminate"));
}

// The order matters: GetRcsCodPon reads context_, and PrepForm needs the recordset as well as
// owner_, the month and the day. A day below 1 means that none was given. An error in any step is
// logged, shown and turned into false.
bool frmC_CodPontBrevik::Init(QWidget* aFrmParent, int16_t aAnul, int16_t aLuna, int16_t aContext,
                              int16_t aZiua) {
    try {
        anul_ = aAnul;
        luna_ = aLuna;
        context_ = aContext;
        ziua_ = aZiua;
        owner_ = aFrmParent;
        rcsCodPon_ = GetRcsCodPon();
        CreateActions();
        PrepForm();
        FinishLoad();
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la initializarea Ofrm_CodPontBrevik::Init"), e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la initializarea Ofrm_CodPontBrevik"), e.numberAndDescription(), 16,
                           kTitle);
        return false;
    }
}

// Both statements return the same six column names, the first through aliases, so the rest of the
// window does not depend on which table was read. Errors are logged and thrown again with this
// method as source, for Init to report.
std::shared_ptr<stravon::DBRecordset> frmC_CodPontBrevik::GetRcsCodPon() {
    QString sql;
    if (restrictedByWorkPlace()) {
        // This filter uses GCf_A_s and GCf_L_s, not the month passed to Init, which serves the
        // calendar and the follow-up entries.
        const QString month = QStringLiteral(" Cod_Unit=%1 AND Anul=%2 AND Luna=%3").arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s);
        // Read from the inside out: the account's rows in LMAcces give work places, those give
        // restriction codes, and only the timesheet codes carrying one of them are listed. A code
        // with a NULL TipRestrictie never matches the IN. The account is text inside quotes, hence
        // QuoteSql.
        sql = QStringLiteral("SELECT Cod_Unit AS CodDiagrama, CodPon AS CodCorvalt, Den AS ROSemnificatie, InList AS "
                             "TipCod, CodAlt AS CodPrezentaAbsenta, DenAlt AS ITSemnificatie FROM ") +
              DBUtils::MonthTable(QStringLiteral("CodPontZi")) + QStringLiteral(" WHERE") + month +
              QStringLiteral(" AND TipRestrictie IN (SELECT CodPontRestrictie FROM ") +
              DBUtils::MonthTable(QStringLiteral("LocMunca")) + QStringLiteral(" WHERE") + month +
              QStringLiteral(" AND Cod_LocM IN (SELECT Cod_LocM FROM ") +
              DBUtils::MonthTable(QStringLiteral("LMAcces")) + QStringLiteral(" WHERE") + month +
              QStringLiteral(" AND CUser='") + DBUtils::QuoteSql(CurrentUser.Account) +
              QStringLiteral("')) ORDER BY CodCorvalt");
    } else {
        const QString cols = QStringLiteral(
            "SELECT CodDiagrama, CodCorvalt, ROSemnificatie, TipCod, CodPrezentaAbsenta, ITSemnificatie FROM "
            "p_ExportAS400CoduriPrezAbs WHERE CodDiagrama=") + QString::number(CCod_Unit);
        sql = cols + QStringLiteral(" AND TipCod<=0");
        // Context 1 also offers '01', which SelCodPon turns into the employee's daily hours. UNION
        // removes duplicates, so the code appears once even if its TipCod already lets it in. The
        // ORDER BY added afterwards sorts the combined result.
        if (context_ == 1) sql += QStringLiteral(" UNION ") + cols + QStringLiteral(" AND CodCorvalt='01'");
        sql += QStringLiteral(" ORDER BY CodCorvalt");
    }
    try {
        return DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordset-ului - Ofrm_CodPontBrevik::GetRcsCodPon"),
                        e.numberAndDescription());
        throw corvalt::Error(e.number(), QStringLiteral("Ofrm_CodPontBrevik::GetRcsCodPon"), e.description());
    }
}

// Daily hours of the employee in the GCf_A_s / GCf_L_s month. A missing row is an error, not zero:
// the throw below lands in this method's own handler, is logged and goes on to SelCodPon.
int16_t frmC_CodPontBrevik::GetOreZi(int32_t aMarca) {
    try {
        auto rs = DBConn->Execute(QStringLiteral("SELECT Ore_Zi FROM ") + DBUtils::MonthTable(QStringLiteral("Corvalt")) +
                                  QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4")
                                      .arg(CCod_Unit)
                                      .arg(GCf_A_s)
                                      .arg(GCf_L_s)
                                      .arg(aMarca));
        if (!rs || rs->Eof())
            throw corvalt::Error(kNoCurrentRecord, QStringLiteral("myModSF::GetOreZi()"),
                                 QStringLiteral("Nu exista inregistrarea curenta"));
        return rs->Fields()->Item(QStringLiteral("Ore_Zi"))->Value().toInt16();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea Ore program zilnic - myModSF::GetOreZi()..."),
                        e.numberAndDescription());
        throw corvalt::Error(e.number(), QStringLiteral("myModSF::GetOreZi()"), e.description());
    }
}

// ---- the window ----

void frmC_CodPontBrevik::CreateActions() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    acts->Append(QStringLiteral("actSelCodPon"), 120, QStringLiteral("Select"), false, true, true);
    acts->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Renunt"), false, true, true);
    acts->DisableEvents = false;
}

// The steps at the end depend on each other: positionOnFollowUp settles the current row,
// layoutByContext shows that row's meaning, and only then is the grid bound and the start row
// asked for again.
void frmC_CodPontBrevik::PrepForm() {
    auto* body = new QVBoxLayout(this);
    body->addLayout(timedaily::parts::InfoRow(this, lb_info, lb_LunAn));

    auto* days = new QGridLayout();
    timedaily::parts::DayRange(this, days, DBtx_DataPon, QString());
    ck_SiInZL = timedaily::parts::DaySwitch(this, days, "ck_SiInZL", "Si in zile nelucratoare :", 1);
    ck_NumaiInZL = timedaily::parts::DaySwitch(this, days, "ck_NumaiInZL", "Numai in zile nelucratoare :", 2);
    ck_InZileLBP = timedaily::parts::DaySwitch(this, days, "ck_InZileLBP", "Si in zile libere platite:", 3);
    body->addLayout(days);
    // SelCodPon tests ck_SiInZL first, so with both switches on ck_NumaiInZL would have no effect.
    timedaily::parts::Exclusive(this, ck_SiInZL, ck_NumaiInZL);

    ck_ForFocus = new QCheckBox(this);
    ck_ForFocus->setObjectName(QStringLiteral("ck_ForFocus"));
    // One pixel in size, because it exists only to receive the focus, which eventFilter hands on.
    ck_ForFocus->setFixedSize(1, 1);
    ck_ForFocus->installEventFilter(this);

    DBgr_CodPont = timedaily::parts::CodeGrid(this, body);

    // The grid's columns.
    auto fields = rcsCodPon_->Fields();
    struct Col {
        const char* name;
        const char* caption;
        bool visible;
    } cols[] = {{"CodDiagrama", "", false},      {"CodCorvalt", "Cod", true},  {"ROSemnificatie", "Denumire", true},
                {"TipCod", "TipC", false},        {"CodPrezentaAbsenta", "CodA", false},
                {"ITSemnificatie", "Denumire alternativa", false}};
    for (const Col& c : cols) {
        const auto& f = fields->Item(QLatin1String(c.name));
        // An empty caption in the table above leaves the field's own caption alone.
        if (*c.caption) f->setCaption(QLatin1String(c.caption));
        f->setVisible(c.visible);
    }
    fields->Item(QStringLiteral("CodCorvalt"))->AddProperty(QStringLiteral("DisplayWidth"), Value(int16_t(600)));
    rcsCodPon_->setCacheUpdate(true);

    positionOnFollowUp();
    layoutByContext();
    DBgr_CodPont->setDBDataSource(rcsCodPon_);
    if (!rcsCodPon_->IsEmpty()) rcsCodPon_->Move(nrRecStart_);
    SetCuloriMod();
    lb_LunAn->setText(QLatin1Char(' ') + modGenerals::LunAn(luna_, anul_, QStringLiteral(".")) + QLatin1Char(' ') +
                      (InArh ? QStringLiteral("(A) ") : QString()));
    setWindowTitle(windowTitle() + QStringLiteral(" - ") + GCf_DenUnit.toText());
    resize(600, 480);
    CommonObjPropHnd::CenterForm(this);
}

// Raises instead of returning an empty text, so that choosing from an empty list ends in
// SelCodPon's error box with the window still open.
QString frmC_CodPontBrevik::currentField(const char* name) const {
    if (!rcsCodPon_ || rcsCodPon_->Eof() || rcsCodPon_->Bof())
        throw corvalt::Error(kNoCurrentRecord, QStringLiteral("Ofrm_CodPontBrevik::SelCodPon"),
                             QStringLiteral("Nu exista inregistrarea curenta"));
    return rcsCodPon_->Fields()->Item(QLatin1String(name))->Value().toText();
}

// Linear search with both sides trimmed, so "01" finds "01 ". On success the recordset stays on
// the row found; otherwise it goes back to the first row, and an empty list is not touched.
bool frmC_CodPontBrevik::MoveToCode(const QString& code) {
    if (!rcsCodPon_ || rcsCodPon_->IsEmpty()) return false;
    for (rcsCodPon_->MoveFirst(); !rcsCodPon_->Eof(); rcsCodPon_->MoveNext())
        if (rcsCodPon_->Fields()->Item(QStringLiteral("CodCorvalt"))->Value().toText().trimmed() == code.trimmed())
            return true;
    rcsCodPon_->MoveFirst();
    return false;
}

// Starts the list on the status already registered for the day: a stored "S" selects the first
// code whose meaning begins with a capital S. It is the counterpart of queueDay, which takes the
// letter from the same column.
void frmC_CodPontBrevik::positionOnFollowUp() {
    nrRecStart_ = rcsCodPon_->IsEmpty() ? 0 : rcsCodPon_->RecNo();
    // In these cases the start remains the row the recordset opened on, or 0 for an empty list.
    if (!IsFollowUpUser() || ziua_ < 1 || rcsCodPon_->IsEmpty()) return;
    auto rs = DBConn->Execute(QStringLiteral("SELECT TipEvidenta FROM pEvidentaBolnavi WHERE Cod_Unit = %1 and Anul = "
                                             "%2 and Luna = %3 and Ziua = %4 and Marca = %5")
                                  .arg(CCod_Unit)
                                  .arg(anul_)
                                  .arg(luna_)
                                  .arg(ziua_)
                                  .arg(openerMarca()));
    if (!rs || rs->Eof()) return;
    const QString letter = rs->Fields()->Item(QStringLiteral("TipEvidenta"))->Value().toText().trimmed();
    rcsCodPon_->MoveFirst();
    nrRecStart_ = rcsCodPon_->RecNo();
    if (letter.isEmpty()) return;
    for (; !rcsCodPon_->Eof(); rcsCodPon_->MoveNext())
        if (rcsCodPon_->Fields()->Item(QStringLiteral("ROSemnificatie"))->Value().toText().startsWith(letter)) {
            nrRecStart_ = rcsCodPon_->RecNo();
            break;
        }
    // Needed when no meaning matched: the loop has then run past the end, and this returns to the
    // first row, still held in nrRecStart_.
    rcsCodPon_->Move(nrRecStart_);
}

// Context 0 has no range to ask for, so range boxes and switches are hidden. In another context a
// given day fixes the range, for example 12 to 12, and hides the switches. Without a day both
// boxes start at 0, which ValDataPon refuses, so the user has to type a range.
void frmC_CodPontBrevik::layoutByContext() {
    const bool oneBox = context_ == 0;
    for (auto* b : DBtx_DataPon) b->setVisible(!oneBox);
    if (oneBox) {
        for (QCheckBox* c : {ck_SiInZL, ck_NumaiInZL, ck_InZileLBP}) c->setVisible(false);
        lb_info->setVisible(ziua_ > 0);
    }
    if (ziua_ >= 1) {
        QString meaning;
        if (!rcsCodPon_->IsEmpty() && !rcsCodPon_->Eof())
            meaning = rcsCodPon_->Fields()->Item(QStringLiteral("ROSemnificatie"))->Value().toText();
        // The meaning is substituted last, so a percent sign in it is not taken for a placeholder.
        // Day 12 gives "Ziua : 12   [Spitalizat]".
        lb_info->setText(QStringLiteral("Ziua : %1   [%2]").arg(ziua_).arg(meaning));
        for (auto* b : DBtx_DataPon) b->setText(QString::number(ziua_));
        for (QCheckBox* c : {ck_SiInZL, ck_NumaiInZL, ck_InZileLBP}) c->setVisible(false);
    } else if (!oneBox) {
        lb_info->setVisible(false);
        for (auto* b : DBtx_DataPon) b->setText(QStringLiteral("0"));
    }
}

void frmC_CodPontBrevik::SetCuloriMod() {
    const QColor c = modGenerals::RowQColor(0);
    for (QWidget* w : std::initializer_list<QWidget*>{this, ck_SiInZL, ck_NumaiInZL, ck_InZileLBP}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, c);
        w->setPalette(p);
        // A child widget paints its palette's window colour only with this set.
        w->setAutoFillBackground(true);
    }
    for (auto* b : DBtx_DataPon) b->setBackColor(corvalt::widgets::OleColor(modGenerals::RowColor(0)));
}

void frmC_CodPontBrevik::OnAfterLoad() {
    TellHostActive();
    Actions()->show();
    Host().logDebug(QStringLiteral("DBgr_CodPont.DBDataSource.Move") + QString::number(nrRecStart_));
    // Repeats the positioning of PrepForm before the grid gets the focus, so the user starts on
    // the intended row.
    if (!rcsCodPon_->IsEmpty()) rcsCodPon_->Move(nrRecStart_);
    DBgr_CodPont->setFocus();
}

// Sends the focus to the first range box, or to the grid in context 0, where the range boxes are
// hidden. The event still goes on to the base class.
bool frmC_CodPontBrevik::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ck_ForFocus && event->type() == QEvent::FocusIn) {
        if (context_ != 0)
            DBtx_DataPon[0]->setFocus();
        else
            DBgr_CodPont->setFocus();
        // Disabled after its first use, so it cannot catch the focus again. The focus is moved
        // beforehand, since Qt itself passes it on when a focused widget is disabled.
        ck_ForFocus->setEnabled(false);
    }
    return wfForm::eventFilter(watched, event);
}

void frmC_CodPontBrevik::Actions_OnExecute(wfAction* action) {
    // The result of SelCodPon is not used here: a refused or failed choice has already shown its
    // message and left the window open.
    timedaily::parts::RunPickerAction(this, action, [this] { SelCodPon(); });
}

// ---- the range and the choice ----

bool frmC_CodPontBrevik::ValDataPon() {
    // A pass guarantees 1 <= start <= end <= days, which keeps the box indexes built from the days
    // in range. In a 30-day month 0 to 5 fails the first test, 5 to 31 the second and 10 to 5 the
    // third.
    const int days = QDate(anul_, luna_, 1).daysInMonth();
    const int start = corvalt::schema::daycell::LeadingNumber(DBtx_DataPon[0]->Text());
    const int end = corvalt::schema::daycell::LeadingNumber(DBtx_DataPon[1]->Text());
    QString message;
    fernholt::DBTextBox* focus = DBtx_DataPon[0];
    if (start <= 0) {
        message = QStringLiteral("Data de inceput nu poate fi mai mica de 1");
    } else if (end > days) {
        message = QStringLiteral("Data de sfarsit nu poate fi mai mare de %1.").arg(days);
        focus = DBtx_DataPon[1];
    } else if (end < start) {
        message = QStringLiteral("Data de inceput nu poate fi dupa cea de sfarsit.");
    } else {
        return true;
    }
    repaint();
    Host().messageBox(message, kTitle, kExclamation);
    focus->setFocus();
    return false;
}

int32_t frmC_CodPontBrevik::openerMarca() const {
    return corvalt::schema::daycell::LeadingNumber(WindowControls(owner_).Text(QStringLiteral("DBtx_Marca")).trimmed());
}

// The minutes are emptied as well, or those of the previous entry would remain beside the new
// code.
void frmC_CodPontBrevik::writeDay(int day, const QString& text) {
    const WindowControls opener(owner_);
    opener.SetText(dayBox(day), text);
    opener.SetText(minutesBox(day), QString());
}

// Takes letter and code from the current row, so "Spitalizat" queues "S". The entry only waits in
// the opener's queue, which is written with the opener's save and dropped if editing is abandoned.
void frmC_CodPontBrevik::queueDay(int day) {
    SickFollowUpEntry e;
    e.unit = CCod_Unit;
    e.year = anul_;
    e.month = luna_;
    e.day = int16_t(day);
    e.marca = openerMarca();
    e.letter = currentField("ROSemnificatie").left(1);
    e.code = currentField("CodCorvalt");
    // An opener without a queue is not an error: the entry is logged as having nowhere to go and
    // the choice carries on.
    if (auto* owner = dynamic_cast<SickFollowUpOwner*>(owner_))
        owner->FollowUpQueue().Append(e);
    else
        Host().logDebug(QStringLiteral("Fereastra fara registru de urmarire a bolnavilor"),
                       QStringLiteral("Ofrm_CodPontBrevik::SelCodPon"));
}

// Qt remembers a window's focus child even while another window is active. The walk up through the
// parents covers a focus held by an inner part of a box; it ends with null if no named control
// known to the opener is met.
QWidget* frmC_CodPontBrevik::openerDayBox() const {
    const WindowControls opener(owner_);
    for (QWidget* w = owner_->focusWidget(); w && w != owner_; w = w->parentWidget())
        if (!w->objectName().isEmpty() && opener.Has(w->objectName())) return w;
    return nullptr;
}

bool frmC_CodPontBrevik::SelCodPon() {
    try {
        const QString code = currentField("CodCorvalt");
        const WindowControls opener(owner_);
        if (context_ == 0) {
            // Only the follow-up user's choice is carried over from here in context 0; for others
            // the window just closes and the chosen row stays current in the recordset. A box
            // already filled keeps its content, but the day is queued all the same.
            if (IsFollowUpUser()) {
                if (QWidget* active = openerDayBox()) {
                    if (opener.Text(active->objectName()).trimmed().isEmpty())
                        opener.SetText(active->objectName(), code);
                    queueDay(ziua_);
                }
            }
            Actions()->DisableEvents = true;
            close();
            return true;
        }
        if (!ValDataPon()) return false;
        const int start = corvalt::schema::daycell::LeadingNumber(DBtx_DataPon[0]->Text());
        const int end = corvalt::schema::daycell::LeadingNumber(DBtx_DataPon[1]->Text());
        QString text = code;
        // With Ore_Zi 8 the boxes get "8" instead of "01". Looked up before the first box is
        // written, so a failure here leaves the opener unchanged.
        if (code.trimmed() == QLatin1String("01")) text = QString::number(GetOreZi(openerMarca()));

        // Every day of the range is written, so the calendar need not be read.
        if (ck_SiInZL->isChecked()) {
            for (int d = start; d <= end; ++d) writeDay(d, text);
        } else {
            auto cal = DBConn->Execute(QStringLiteral("SELECT Ziua, TipZ, ZiLbP FROM ") +
                                       DBUtils::MonthTable(QStringLiteral("CaLun")) +
                                       QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Ziua>=%4 AND "
                                                      "Ziua<=%5 ORDER BY Ziua")
                                           .arg(CCod_Unit)
                                           .arg(anul_)
                                           .arg(luna_)
                                           .arg(start)
                                           .arg(end));
            // TipZ 0 marks a non-working day. For days 5 to 7 with TipZ 1, 0, 1 and no paid free
            // days, an ordinary user fills 5 and 7, or only 6 with ck_NumaiInZL. A day absent from
            // the calendar is left as it was.
            for (; cal && !cal->Eof(); cal->MoveNext()) {
                const int d = cal->Fields()->Item(QStringLiteral("Ziua"))->Value().toInt32();
                const int tipZ = cal->Fields()->Item(QStringLiteral("TipZ"))->Value().toInt32();
                const int lbp = cal->Fields()->Item(QStringLiteral("ZiLbP"))->Value().toInt32();
                if (ck_NumaiInZL->isChecked()) {
                    if (tipZ == 0) writeDay(d, text);
                } else if (IsFollowUpUser()) {
                    // The follow-up user gets working days only; boxes already filled are kept,
                    // yet their days are queued too.
                    if (tipZ <= 0) continue;
                    if (opener.Text(dayBox(d)).trimmed().isEmpty()) writeDay(d, text);
                    queueDay(d);
                } else if (tipZ != 0 && (lbp == 0 || ck_InZileLBP->isChecked())) {
                    writeDay(d, text);
                }
            }
        }
    } catch (const corvalt::Error& e) {
        // Boxes are written one by one, so days filled before the error keep their new text; the
        // window stays open.
        Host().logError(QStringLiteral("Eroare la preluarea pontajului ..."), e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la preluarea pontajului ..."), e.numberAndDescription(),
                           kExclamation, kTitle);
        return false;
    }
    Actions()->DisableEvents = true;
    close();
    return true;
}

}  // namespace corvalt::time::time252
