/*
 * Lets the user pick one of the month's time codes and writes it into the day boxes of the window
 * that opened the picker. Init loads the codes, fills the action bar, builds the controls and
 * finishes the load; the bar or a double click in the grid then leads to SelCodPon, which writes
 * the code and closes. The grid and SelCodPon share the recordset rcsCodPon_, whose current record
 * is the choice. context_ decides throughout between one day, ziua_, and a range typed in two
 * boxes. The opener is reached only through the names of its controls, so those names are part of
 * the contract.
 */
#include "time/daily/frmC_CodPont.h"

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
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "time/daily/TimeWindowParts.h"
#include "time/daily/mod_PontZi.h"

namespace corvalt::time {

using corvalt::Value;

}  // namespace corvalt::time

namespace corvalt::time::timedaily {

namespace {

constexpr int kExclamation = 48;
constexpr int kInformation = 64;
// Raised by SelCodPon when the list stands on no record, so that this case ends in the same log
// entry and message as a database error.
constexpr int kNoCurrentRecord = 3021;

// Days count from 1 and the opener's boxes from 0: day 15 is element 14 of DBtx_Zo.
QString dayBox(int day) {
    return WindowControls::ElementName(QStringLiteral("DBtx_Zo"), day - 1);
}

// Empty or unreadable text counts as 0, which ValidInterval refuses at either end of the range. A
// fraction is cut off, so "7.9" gives 7.
int numberOf(const QString& text) {
    bool ok = false;
    const double v = text.trimmed().toDouble(&ok);
    return ok ? int(v) : 0;
}

}  // namespace

frmC_CodPont::frmC_CodPont(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_CodPont"));
    setWindowTitle(QStringLiteral(" Coduri pontaj"));
    // Closing only hides the window; the object lives on until its owner deletes it, so members
    // can still be read after SelCodPon has called close().
    setAttribute(Qt::WA_DeleteOnClose, false);
}

frmC_CodPont::~frmC_CodPont() {
    Host().logDebug(QStringLiteral("frm_CodPont::Form_Terminate"));
}

// Call it once for each window: PrepCodPont installs the window's layout, and Qt does not accept a
// second one. The arguments are stored first because the later steps read them from the members.
bool frmC_CodPont::Init(QWidget* aFrmParent, int16_t aAnul, int16_t aLuna, int16_t aContext, int16_t aZiua) {
    try {
        anul_ = aAnul;
        luna_ = aLuna;
        context_ = aContext;
        ziua_ = aZiua;
        rcsCodPon_ = GetRcsCodPon(aAnul, aLuna);
        // Checked before anything is built, so a month without codes leaves the window without bar
        // or controls.
        if (!rcsCodPon_ || rcsCodPon_->IsEmpty()) {
            wfCommon::MsgBoxEx(QStringLiteral("Nu exista inregistrari in coduri pontaj ..."), QString(), kInformation,
                               kTitle);
            return false;
        }
        owner_ = aFrmParent;
        wfActions* acts = Actions();
        acts->DisableEvents = true;
        acts->Clear();
        acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
        acts->Append(QStringLiteral("actSelCodPon"), 120, QStringLiteral("Select"), false, true, true);
        acts->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Renunt"), false, true, true);
        acts->DisableEvents = false;
        PrepCodPont();
        FinishLoad();
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la initializarea Ofrm_PonDet::Init"), e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la initializarea Ofrm_PonDet"), e.numberAndDescription(), 16, kTitle);
        return false;
    }
}

// MonthTable gets only the base name of the table; the unit, the year and the month are picked by
// the WHERE clause. The error is logged here and raised again with this method as its source,
// keeping number and description for the message box in Init.
std::shared_ptr<stravon::DBRecordset> frmC_CodPont::GetRcsCodPon(int16_t anul, int16_t luna) {
    try {
        return DBConn->Execute(QStringLiteral("SELECT * FROM ") + DBUtils::MonthTable(QStringLiteral("CodPontZi")) +
                               QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Activ>0 AND InList>0 "
                                              "ORDER BY CodPon")
                                   .arg(CCod_Unit)
                                   .arg(anul)
                                   .arg(luna));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordset-ului - Ofrm_CodPon::GetRcsCodPon"),
                        e.numberAndDescription());
        throw corvalt::Error(e.number(), QStringLiteral("Ofrm_CodPon::GetRcsCodPon"), e.description());
    }
}

int frmC_CodPont::daysOfMonth() const {
    return QDate(anul_, luna_, 1).daysInMonth();
}

void frmC_CodPont::PrepCodPont() {
    auto* body = new QVBoxLayout(this);
    body->addLayout(timedaily::parts::InfoRow(this, lb_info, lb_LunAn));

    auto* days = new QGridLayout();
    timedaily::parts::DayRange(this, days, DBtx_DataPon, QStringLiteral("0"));
    ck_SiInZL = timedaily::parts::DaySwitch(this, days, "ck_SiInZL", "Si in zile nelucratoare :", 1);
    ck_NumaiInZL = timedaily::parts::DaySwitch(this, days, "ck_NumaiInZL", "Numai in zile nelucratoare :", 2);
    // The filter colours the switches while they have the focus.
    for (QCheckBox* c : {ck_SiInZL, ck_NumaiInZL}) c->installEventFilter(this);
    body->addLayout(days);
    timedaily::parts::Exclusive(this, ck_SiInZL, ck_NumaiInZL);

    // This holder is in no layout. It exists to catch the focus, which eventFilter passes on to
    // the control the user should start with.
    ck_ForFocus = new QCheckBox(this);
    ck_ForFocus->setObjectName(QStringLiteral("ck_ForFocus"));
    ck_ForFocus->setFixedSize(1, 1);
    ck_ForFocus->installEventFilter(this);

    DBgr_CodPont = timedaily::parts::CodeGrid(this, body);

    // The grid shows the code and its name.
    auto fields = rcsCodPon_->Fields();
    // All fields are hidden first and two are shown again, so a column added to the table does not
    // turn up in the grid by itself. This has to be done before the recordset is bound to the grid
    // below.
    for (int i = 0; i < fields->Count(); ++i) fields->Item(i)->setVisible(false);
    struct Col {
        const char* name;
        const char* caption;
        int width;
    } cols[] = {{"CodPon", "Cod", 600}, {"Den", "Denumire", 5500}};
    for (const Col& c : cols) {
        const auto& f = fields->Item(QLatin1String(c.name));
        f->setCaption(QLatin1String(c.caption));
        f->setVisible(true);
        f->AddProperty(QStringLiteral("DisplayWidth"), Value(int16_t(c.width)));
    }
    rcsCodPon_->setCacheUpdate(true);

    // One day: no range; a range: no day label.
    const bool oneDay = context_ == 0;
    for (QWidget* w : std::initializer_list<QWidget*>{DBtx_DataPon[0], DBtx_DataPon[1], ck_SiInZL, ck_NumaiInZL})
        w->setVisible(!oneDay);
    if (ziua_ > 0)
        lb_info->setText(QStringLiteral("Ziua : %1").arg(ziua_));
    else
        lb_info->setVisible(false);

    DBgr_CodPont->setDBDataSource(rcsCodPon_);
    SetModeColors();
    lb_LunAn->setText(QLatin1Char(' ') + modGenerals::LunAn(luna_, anul_, QStringLiteral(".")) + QLatin1Char(' ') +
                      (InArh ? QStringLiteral("(A) ") : QString()));
    // The unit is added to the title set in the constructor, one more reason not to run this
    // method twice.
    setWindowTitle(windowTitle() + QStringLiteral(" - ") + GCf_DenUnit.toText());
    // Never smaller than 6000 twips either way.
    setMinimumSize(int(6000 / API::TwipsPerPixelX()), int(6000 / API::TwipsPerPixelY()));
    // Centred last, because the minimum size may have enlarged the window: at 15 twips a pixel,
    // 6000 twips are 400 pixels.
    CommonObjPropHnd::CenterForm(this);
}

void frmC_CodPont::SetModeColors() {
    const QColor c = modGenerals::RowQColor(0);
    for (QWidget* w : std::initializer_list<QWidget*>{this, ck_SiInZL, ck_NumaiInZL}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, c);
        w->setPalette(p);
        // Without this Qt would not paint the palette's Window colour behind a child control such
        // as a switch.
        w->setAutoFillBackground(true);
    }
    for (auto* b : DBtx_DataPon) b->setBackColor(corvalt::widgets::OleColor(modGenerals::RowColor(0)));
}

void frmC_CodPont::OnAfterLoad() {
    TellHostActive();
    Actions()->show();
    if (context_ != 0)
        DBtx_DataPon[0]->setFocus();
    else
        DBgr_CodPont->setFocus();
}

bool frmC_CodPont::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ck_ForFocus && event->type() == QEvent::FocusIn) {
        corvalt::host::bxActivateWindow(this);
        TellHostActive();
        if (context_ != 0)
            DBtx_DataPon[0]->setFocus();
        else
            DBgr_CodPont->setFocus();
        // The holder works once, as nothing in this class enables it again. The focus is moved on
        // before this line because Qt itself passes the focus to the next control when a focused
        // widget is disabled.
        ck_ForFocus->setEnabled(false);
    } else if ((watched == ck_SiInZL || watched == ck_NumaiInZL) &&
               (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        auto* c = static_cast<QCheckBox*>(watched);
        QPalette p = c->palette();
        p.setColor(QPalette::Window, event->type() == QEvent::FocusIn ? palette().color(QPalette::Highlight)
                                                                      : modGenerals::RowQColor(0));
        c->setPalette(p);
    }
    // The event is never swallowed for these controls' sake: it goes on to the base class, and the
    // base class decides.
    return wfForm::eventFilter(watched, event);
}

void frmC_CodPont::Actions_OnExecute(wfAction* action) {
    timedaily::parts::RunPickerAction(this, action, [this] { SelCodPon(); });
}

// Both sides are trimmed, so "A" finds a code stored with a padding blank, but upper and lower
// case differ. When the code is absent the list returns to its first record instead of staying
// past the end, where SelCodPon would find nothing to read.
bool frmC_CodPont::MoveToCode(const QString& code) {
    if (!rcsCodPon_ || rcsCodPon_->IsEmpty()) return false;
    for (rcsCodPon_->MoveFirst(); !rcsCodPon_->Eof(); rcsCodPon_->MoveNext())
        if (rcsCodPon_->Fields()->Item(QStringLiteral("CodPon"))->Value().toText().trimmed() == code.trimmed())
            return true;
    rcsCodPon_->MoveFirst();
    return false;
}

// The tests build on each other: once the first day is at least 1, the last day within the month
// and not before the first, both lie in the month. With 30 days, 5 to 31 fails the second test and
// 5 to 3 the third, while 5 to 5 passes as a single day.
bool frmC_CodPont::ValidInterval() {
    const int start = numberOf(DBtx_DataPon[0]->Text());
    const int end = numberOf(DBtx_DataPon[1]->Text());
    const int days = daysOfMonth();
    QString message;
    if (start <= 0)
        message = QStringLiteral("Data de inceput nu poate fi mai mica de 1 ...");
    else if (end > days)
        message = QStringLiteral("Data de sfarsit nu poate fi mai mare de %1 ...").arg(days);
    else if (end < start)
        message = QStringLiteral("Data de inceput nu poate fi dupa cea de sfarsit ...");
    else
        return true;
    wfCommon::MsgBoxEx(message, QStringLiteral("Va rugam sa corectati."), kExclamation, kTitle);
    return false;
}

// Returns false with the window still open after a refused range or an error, so the user can
// correct and try again. An error while the days are being written does not take back the boxes
// already filled.
bool frmC_CodPont::SelCodPon() {
    try {
        if (!rcsCodPon_ || rcsCodPon_->Eof() || rcsCodPon_->Bof())
            throw corvalt::Error(kNoCurrentRecord, QStringLiteral("Ofrm_CodPont::SelCodPon"),
                                 QStringLiteral("Nu exista inregistrarea curenta"));
        const QString code = rcsCodPon_->Fields()->Item(QStringLiteral("CodPon"))->Value().toText();
        const WindowControls opener(owner_);
        if (context_ == 0) {
            if (ziua_ > 0) opener.SetText(dayBox(ziua_), code);
        } else {
            if (!ValidInterval()) return false;
            const int start = numberOf(DBtx_DataPon[0]->Text());
            const int end = numberOf(DBtx_DataPon[1]->Text());
            if (ck_SiInZL->isChecked()) {
                // Every day of the range gets the code, so the calendar table need not be read.
                for (int d = start; d <= end; ++d) opener.SetText(dayBox(d), code);
            } else {
                // The calendar tells working days from free ones. A day with no row in it is
                // passed over.
                auto cal = DBConn->Execute(QStringLiteral("SELECT * FROM ") + DBUtils::MonthTable(QStringLiteral("CaLun")) +
                                           QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Ziua>=%4 AND "
                                                          "Ziua<=%5 ORDER BY Ziua")
                                               .arg(CCod_Unit)
                                               .arg(anul_)
                                               .arg(luna_)
                                               .arg(start)
                                               .arg(end));
                const bool freeOnly = ck_NumaiInZL->isChecked();
                for (; cal && !cal->Eof(); cal->MoveNext()) {
                    const int d = cal->Fields()->Item(QStringLiteral("Ziua"))->Value().toInt32();
                    const bool working = cal->Fields()->Item(QStringLiteral("TipZ"))->Value().toInt32() > 0;
                    // TipZ above 0 marks a working day. With "only free days" off, a working day
                    // gives true != false and is written, while a free day gives false != false
                    // and is skipped. With the switch on, the two results change places.
                    if (working != freeOnly) opener.SetText(dayBox(d), code);
                }
            }
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la preluarea pontajului ..."), e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la preluarea pontajului ..."), e.numberAndDescription(), kExclamation,
                           kTitle);
        return false;
    }
    Actions()->DisableEvents = true;
    close();
    return true;
}

}  // namespace corvalt::time::timedaily
