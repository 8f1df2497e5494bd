/*
 * Shows one month's calendar in a grid and turns its ticked days into a working-day count, which
 * confirmation takes over. Init has to succeed before the window is shown: it fills rcsCaLun_,
 * which bind hands to the grid and the counting methods read. Editing runs from ModCalLun to
 * ValCalLun or RenCalLun, with stare_ choosing the colours, the action list and whether the window
 * may close. ConfirmInitLuna takes the number from the text of DBtx_ZiNorm, so whatever last wrote
 * that field decides the result. Inside a month closing, the statements belong to the caller's
 * transaction, and a failure there ends the window through failInClosing.
 */
#include "month/frmC_InitLuna.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>

#include "controls/grid/DBGrid.h"
#include "platform/flexgrid/FlexGrid.h"
#include "data/Catalogue.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "month/modArhivare.h"
#include "payrun/MonthHold.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "platform/widgets/OleColor.h"
#include "setup/MonthCalendar.h"
#include "setup/frmC_CfgPL.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/MonthParams.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfApplication.h"
#include "shell/wfMainForm.h"
#include "shell/wfZorvexInterface.h"
#include "time/daily/mod_PontZi.h"
#include "time/daily/mod_PontZiCaLun.h"

namespace corvalt::month {

namespace {

const QString kCrCr = QStringLiteral("\r\r");
const QString kCrLf = QStringLiteral("\r\n");
constexpr int kYes = 6;

// Gives log and box one form of detail. A corvalt::Error supplies its own number and description;
// another exception gets number 0, so a runtime_error("x") reads "0 - x".
QString detailOf(const std::exception& e) {
    const auto* err = dynamic_cast<const corvalt::Error*>(&e);
    return err ? err->numberAndDescription() : QStringLiteral("0 - ") + QString::fromUtf8(e.what());
}

// The middle part of a table name: with InArh set, ValCalLun works on pArhCaLun, otherwise on
// pCaLun.
QString arh() {
    return InArh ? QStringLiteral("Arh") : QString();
}

QString account() {
    return wfZorvexInterface::GetUserName().Account;
}

QString lunAn(int16_t month, int16_t year) {
    return modGenerals::LunAn(month, year, QStringLiteral("."));
}

// Changes both arguments in place and together, because the year moves only with December: 2024/12
// becomes 2025/1, while 2024/5 becomes 2024/6.
void nextMonth(int16_t& y, int16_t& m) {
    if (m == 12) {
        m = 1;
        ++y;
    } else {
        ++m;
    }
}

// A tick of record r (not 0 counts as ticked), read without moving the recordset.
int32_t flagAt(const std::shared_ptr<stravon::DBRecordset>& rs, int32_t r, const char* field) {
    // Reduced to 0 or 1, so a tick held as -1 equals one held as 1 when two flags are compared.
    return rs->GetFldAsDouble(r, corvalt::Value(QLatin1String(field))) != 0 ? 1 : 0;
}

// The same reduction for a value read straight from a query. Null and empty are settled first and
// count as not ticked, so neither conversion below meets them.
int32_t flag(const corvalt::Value& v) {
    if (v.isNull() || v.isEmpty()) return 0;
    if (v.isNumeric()) return v.toDouble() != 0 ? 1 : 0;
    return v.toBool() ? 1 : 0;
}

}  // namespace

// Builds the controls and connects the grid's events without reading data. The handlers can
// therefore run before rcsCaLun_ exists, and they test for it.
frmC_InitLuna::frmC_InitLuna(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_InitLuna"));
    auto* layout = new QVBoxLayout(this);
    auto* head = new QGridLayout();
    auto label = [this](const char* name, const QString& text) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(name));
        return l;
    };
    lb_Info0 = label("lb_Info(0)", QStringLiteral("Se initializeaza luna :"));
    lb_LunAn = label("lb_LunAn", QString());
    lb_Info1 = label("lb_Info(1)", QStringLiteral("pentru unitatea :"));
    lb_Unit = label("lb_Unit", QString());
    head->addWidget(lb_Info0, 0, 0);
    head->addWidget(lb_LunAn, 0, 1);
    head->addWidget(lb_Info1, 0, 2);
    head->addWidget(lb_Unit, 0, 3);
    layout->addLayout(head);

    ck_ForFocus = new QCheckBox(this);
    ck_ForFocus->setObjectName(QStringLiteral("ck_ForFocus"));
    CommonObjPropHnd::KeepOutOfSight(ck_ForFocus);

    DBgr_Zile = new lattora::DBGrid(this);
    DBgr_Zile->setObjectName(QStringLiteral("DBgr_Zile"));
    // Closed to typing at first, in step with stare_ starting as Viewing; ModCalLun opens the
    // grid.
    DBgr_Zile->setDirectEdit(false);
    DBgr_Zile->setRecordSelector(true);
    DBgr_Zile->setHighLightCurrentRow(true);
    layout->addWidget(DBgr_Zile, 1);

    auto* foot = new QGridLayout();
    lb_Info2 = label("lb_Info(2)", QStringLiteral("Zile in luna :"));
    DBtx_ZiNorm = new QLineEdit(this);
    DBtx_ZiNorm->setObjectName(QStringLiteral("DBtx_ZiNorm"));
    DBtx_ZiNorm->setAlignment(Qt::AlignHCenter);
    // The clerk cannot type a number here. It comes from the ticks or from the stored calendar,
    // and ConfirmInitLuna reads it back from this field.
    DBtx_ZiNorm->setEnabled(false);
    DBtx_ZiNorm->setMaximumWidth(80);
    foot->addWidget(lb_Info2, 0, 0, Qt::AlignRight);
    foot->addWidget(DBtx_ZiNorm, 0, 1, Qt::AlignLeft);
    layout->addLayout(foot);

    // The count follows every edit: a ticked or unticked day, a left cell.
    auto recountLater = [this] { QTimer::singleShot(0, this, [this] { showCount(); }); };
    connect(DBgr_Zile, &lattora::DBGrid::AfterColEdit, this,
            [this](int16_t, corvalt::Value&, bool&) { showCount(); });
    // The zero timer runs the count only after control is back in the event loop, so it sees what
    // the current key or click has done to the row.
    connect(DBgr_Zile, &lattora::DBGrid::KeyPress, this, [recountLater](int16_t&) { recountLater(); });
    // A click on a day's "Lucratoare" box while editing turns that day over. The grid
    // turns it over itself only while its row is in edit, and leaving a row ends the
    // edit: the day under the press is remembered, and the click turns it over when the
    // grid did not.
    connect(DBgr_Zile, &lattora::DBGrid::MouseDown, this, [this](int16_t& button, int16_t&, float& x, float& y) {
        // Cleared before the tests, so a press elsewhere in the grid cannot leave an earlier day
        // waiting for the next click.
        pressed_ = -1;
        if (stare_ != Editing || button != 1 || !rcsCaLun_) return;
        corvalt::flexgrid::FlexGrid* fx = DBgr_Zile->hFlex();
        int32_t r = -1, c = -1;
        fx->cellAt(x, y, r, c);
        // Leaves out heading rows and the other columns; the column is known by its heading text,
        // so a changed caption has to be changed here too.
        if (r < fx->FixedRows() || c < 0 || fx->TextMatrix(0, c) != QLatin1String("Lucratoare")) return;
        // Grid rows include the fixed heading rows and records do not: with one fixed row, grid
        // row 5 is record 4.
        pressed_ = r - fx->FixedRows();
        pressedValue_ = flagAt(rcsCaLun_, pressed_, "TipZ");
    });
    connect(DBgr_Zile, &lattora::DBGrid::Click, this, [this, recountLater] {
        // Taken and cleared in one go, so one press can turn a day over at most once.
        const int32_t day = pressed_;
        pressed_ = -1;
        // An unchanged tick means the grid did not turn the day over itself; without that test the
        // box would flip twice and look untouched. The current record must also be the pressed
        // day, because Edit and the field write below act on the current record.
        if (stare_ == Editing && rcsCaLun_ && day >= 0 && day < rcsCaLun_->RecCount() &&
            flagAt(rcsCaLun_, day, "TipZ") == pressedValue_ && rcsCaLun_->RecNo() == day) {
            try {
                // The row may still be in the edit begun by ModCalLun, which is then carried on.
                if (rcsCaLun_->State() != stravon::dbRecStateEdit) rcsCaLun_->Edit();
                rcsCaLun_->Fields()->Item(QStringLiteral("TipZ"))->setValue(
                    corvalt::Value(int32_t(pressedValue_ != 0 ? 0 : 1)));
            } catch (const corvalt::Error& e) {
                Host().logError(QStringLiteral("frmC_InitLuna::DBgr_Zile_Click"), e.numberAndDescription());
            }
        }
        // Runs after every click, also when the grid itself made the change or the write failed.
        recountLater();
    });
}

frmC_InitLuna::~frmC_InitLuna() = default;

// Worked out from the opened month and ptLunaUrm_ rather than kept, so anInit_ and lunaInit_ stay
// the way back to the current month. Opened on 2024/12 and showing the next month, it gives 2025.
int16_t frmC_InitLuna::shownYear() const {
    int16_t y = anInit_, m = lunaInit_;
    if (ptLunaUrm_) nextMonth(y, m);
    return y;
}

int16_t frmC_InitLuna::shownMonth() const {
    int16_t y = anInit_, m = lunaInit_;
    if (ptLunaUrm_) nextMonth(y, m);
    return m;
}

// The four values are kept before CheckCaLun runs, because that method reads inArhivare_ to decide
// how a missing calendar is written. Exceptions end here as false, so the caller needs to test
// only the result.
bool frmC_InitLuna::Init(int16_t AnInit, int16_t LunaInit, bool InArhivare, bool CuInitLuna) {
    try {
        anInit_ = AnInit;
        lunaInit_ = LunaInit;
        inArhivare_ = InArhivare;
        cuInitLuna_ = CuInitLuna;
        // Has to come before bind, which uses rcsCaLun_ without testing it.
        if (!CheckCaLun(AnInit, LunaInit)) return false;
        if (InArhivare) modArhivare::Reached(QStringLiteral("calendar"));

        mainActions();
        lb_LunAn->setText(lunAn(lunaInit_, anInit_));
        if (!cuInitLuna_) lb_Info0->setText(QStringLiteral("Zile lucratoare luna :"));
        setWindowTitle(QStringLiteral(" Initializare luna - ") + GCf_DenUnit.toText());
        lb_Unit->setText(HostUnitName);
        // Set before setColours, which takes its colours from stare_.
        stare_ = Viewing;
        bind(anInit_, lunaInit_);
        DBtx_ZiNorm->setText(QString::number(time::mod_PontZi::GetNrZLucLunaFrCaLun(anInit_, lunaInit_)));
        setColours();
        resize(520, 640);
        CommonObjPropHnd::CenterForm(this);
        FinishLoad(QStringLiteral("Macheta initializare luna incarcata..."));
        return true;
    } catch (const std::exception& e) {
        const QString message = QStringLiteral("Eroare la initializarea machetei Ofrm_InitLuna::Init");
        Host().logError(message, detailOf(e));
        modArhivare::MsgBox(message, detailOf(e), 16, kTitle);
        return false;
    }
}

void frmC_InitLuna::OnAfterLoad() {
    TellHostActive();
    Actions()->show();
    DBgr_Zile->setFocus();
}

// A null recordset is a failure, while an empty one means the month has no calendar yet. In that
// case the rows are created and the month is read a second time, as the first recordset was filled
// before they existed.
bool frmC_InitLuna::CheckCaLun(int16_t An, int16_t Ln) {
    try {
        auto rs = time::mod_PontZi::GetRcsCaLun(An, Ln);
        if (!rs) {
            Host().messageBox(QStringLiteral("Nu s-a obtinut niciun recordset..."), kTitle, 16);
            return false;
        }
        if (rs->IsEmpty()) {
            if (!InitCaLun(An, Ln, inArhivare_)) return false;
            rs = time::mod_PontZi::GetRcsCaLun(An, Ln);
            if (!rs) return false;
        }
        // Replaced only after success, so a failed month change leaves the recordset the grid is
        // already bound to.
        rcsCaLun_ = rs;
        return true;
    } catch (const std::exception& e) {
        Host().logError(QStringLiteral("Eroare Ofrm_InitLuna::CheckCaLun"), detailOf(e));
        Host().messageBox(QStringLiteral("Eroare calendar luna ...") + kCrCr + detailOf(e), kTitle, 16);
        return false;
    }
}

// Writes the rows by running the statements of MonthCalendarSql in order. The transaction to use
// depends on the argument, since a static method cannot look at inArhivare_.
bool frmC_InitLuna::InitCaLun(int16_t An, int16_t Ln, bool InArhivare) {
    try {
        auto insertAll = [&] {
            for (const QString& sql : setup::MonthCalendarSql(CCod_Unit, An, Ln, account(), InArh))
                DBConn->Execute(sql);
        };
        if (InArhivare) {
            // Inside the closing: its transaction keeps the rows or drops them all.
            insertAll();
        } else {
            stravon::DBSavepoint whole(*DBConn);
            insertAll();
            // Reached only when every insert went through; an exception passes it by and goes to
            // the handler below.
            whole.Release();
        }
        return true;
    } catch (const std::exception& e) {
        Host().logError(QStringLiteral("Eroare la initializarea calendarului lunii ") + QString::number(An) +
                            QLatin1Char('.') + QString::number(Ln),
                        detailOf(e));
        Host().messageBox(QStringLiteral("Eroare la initializarea calendarului lunii ") + lunAn(Ln, An) +
                              kCrCr + detailOf(e),
                          kTitle, 16);
        return false;
    }
}

// Ties the grid to rcsCaLun_, which the caller must have set. It has to run again for each new
// recordset, because the Move handler belongs to the recordset and not to the window.
void frmC_InitLuna::bind(int16_t, int16_t) {
    time::mod_PontZi::PrepRcsCaLun(rcsCaLun_);
    rcsCaLun_->Events().Move = [this] { showCount(); };
    DBgr_Zile->setDBDataSource(rcsCaLun_);
    fitRemarks();
}

// Measures the caption and each remark and takes the widest. It needs the grid's columns, so bind
// calls it after setting the data source.
void frmC_InitLuna::fitRemarks() {
    const auto column = DBgr_Zile->GetColumnForField(QStringLiteral("Obs"));
    corvalt::flexgrid::FlexGrid* flex = DBgr_Zile->hFlex();
    if (!column || !flex || !rcsCaLun_) return;
    // Read by record number: the current row stays where it is.
    if (rcsCaLun_->RecCount() < 0) rcsCaLun_->RecordsRequest(1000);
    // Starting from the caption keeps the heading readable in a month with short or empty remarks.
    double widest = flex->TextWidth(column->Caption());
    for (int32_t r = 0; r < rcsCaLun_->RecCount(); ++r)
        widest = std::max(widest, flex->TextWidth(rcsCaLun_->GetFldAsString(r, corvalt::Value(QStringLiteral("Obs")))));
    // The room a grid's column leaves beside its text, as a column fitted to its caption.
    const int32_t wanted = int32_t(std::ceil(widest)) + 150;
    // Only widens: a text of 1200.3 asks for 1201 + 150 = 1351, and a column already that wide or
    // wider keeps its width.
    if (column->Width() < wanted) column->setWidth(wanted);
    // The window opens as wide as its columns, within its room on the screen; shown
    // already (another month), it widens to them.
    const int room = CommonObjPropHnd::GridColumnsRoom(this, DBgr_Zile);
    OpenWidth(room);
    if (isVisible() && width() < room) resize(std::min(room, RoomOnScreen().width()), height());
}

// Counts TipZ alone; the ticks in ZiSrb and ZiLbP do not change the number. A record count below 0
// makes it request the rows first, and without a recordset the result is 0.
int16_t frmC_InitLuna::NrZileLucr() {
    if (!rcsCaLun_) return 0;
    // Read by record number: the current row stays where it is, its pending edit too.
    if (rcsCaLun_->RecCount() < 0) rcsCaLun_->RecordsRequest(1000);
    int16_t n = 0;
    const int32_t rows = rcsCaLun_->RecCount();
    for (int32_t r = 0; r < rows; ++r)
        if (flagAt(rcsCaLun_, r, "TipZ") != 0) ++n;
    return n;
}

void frmC_InitLuna::showCount() {
    DBtx_ZiNorm->setText(QString::number(NrZileLucr()));
}

// Paints the window, the count field and the grid from stare_, so every change of state has to set
// stare_ before calling this.
void frmC_InitLuna::setColours() {
    const int32_t c = modGenerals::RowColor(stare_);
    QPalette p = palette();
    p.setColor(QPalette::Window, modGenerals::RowQColor(stare_));
    setPalette(p);
    setAutoFillBackground(true);
    QPalette b = DBtx_ZiNorm->palette();
    b.setColor(QPalette::Base, modGenerals::RowQColor(stare_));
    DBtx_ZiNorm->setPalette(b);
    DBgr_Zile->setBackColor(corvalt::widgets::OleColor(c));
}

// Rebuilds the list for viewing, with events off while it is half filled. It must be called again
// after ptLunaUrm_ changes, because the month action's caption depends on it. With InArh set, only
// help and exit are shown.
void frmC_InitLuna::mainActions() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    const bool writes = !InArh;
    // isNumeric is tested first, so toInt32 is not reached for a setting that is not a number.
    const bool nextMonthShown =
        writes && GCf_ModCReal.isNumeric() && GCf_ModCReal.toInt32() == 252 && GCf_CuPontZi > 0;
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    // The caption also serves as the switch: act compares it with "Luna urm." to choose the
    // direction, so the text here and there must stay the same.
    acts->Append(QStringLiteral("actLunaUrm"), 113,
                 ptLunaUrm_ ? QStringLiteral("Luna crt.") : QStringLiteral("Luna urm."), false, true,
                 nextMonthShown);
    acts->Append(QStringLiteral("actMod"), 117, QStringLiteral("Modific"), false, true, writes);
    acts->Append(QStringLiteral("actConfirm"), 120, QStringLiteral("Confirm"), false, true, writes);
    acts->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    acts->DisableEvents = false;
    acts->show();
}

// Leaves out confirming, leaving and changing month, so ticks not yet stored must first be
// validated or given up. Codes 120 and 121 pass from Confirm and Iesire to Validez and Renunt.
void frmC_InitLuna::editActions() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    acts->Append(QStringLiteral("actValid"), 120, QStringLiteral("Validez"), false, true, true);
    acts->Append(QStringLiteral("actRenunt"), 121, QStringLiteral("Renunt"), false, true, true);
    acts->DisableEvents = false;
    acts->show();
}

void frmC_InitLuna::Actions_OnExecute(wfAction* action) {
    if (!inArhivare_) {
        act(action);
        return;
    }
    try {
        // Inside the closing's transaction, its session is asked first: once the server
        // ended it (or a statement of the transaction failed), no action can go on, and
        // the statements the action runs would each tell their failure, or be passed
        // over into a count of 0 working days. Told once, here; the window closes.
        if (action->Name() != QLatin1String("actHelp")) DBConn->Execute(QStringLiteral("SELECT 1"));
        act(action);
    } catch (const corvalt::Error& e) {
        // Inside the closing's transaction: told, then the closing ends with the window.
        wfApplication::ReportEscaped(e, objectName() + QStringLiteral("::") + action->Name(), this);
        failInClosing();
    }
}

void frmC_InitLuna::failInClosing() {
    // The closing's transaction cannot go on after a failure of its statements (the
    // server refuses every statement after one failed, a session ended answers none):
    // the window closes, and the closing is undone whole (modArhivare::AfterArhLuna).
    if (failedInClosing_) *failedInClosing_ = true;
    // Both values are there for QueryUnload: an editing window would refuse to close, and an
    // unconfirmed one could ask its question and start ConfirmInitLuna.
    stare_ = Viewing;
    confirmat_ = true;
    if (isVisible()) close();
}

// Confirming and leaving return at once, since the window may be closed by then. The other known
// actions bring the window back to the front, if it is still visible.
void frmC_InitLuna::act(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actHelp")) {
        wfZorvexInterface::ShowHelp(HelpTopic());
    } else if (name == QLatin1String("actLunaUrm")) {
        if (action->Caption() == QLatin1String("Luna urm.")) {
            // Works on copies, so the opened month is not lost when the next one is shown.
            int16_t y = anInit_, m = lunaInit_;
            nextMonth(y, m);
            ShowLunaUrm(y, m);
        } else {
            ShowLunaCrt();
        }
    } else if (name == QLatin1String("actMod")) {
        ModCalLun();
    } else if (name == QLatin1String("actValid")) {
        ValCalLun();
    } else if (name == QLatin1String("actRenunt")) {
        RenCalLun();
    } else if (name == QLatin1String("actConfirm")) {
        ConfirmInitLuna();
        return;
    } else if (name == QLatin1String("actCancel")) {
        close();
        return;
    } else {
        wfForm::Actions_OnExecute(action);
        return;
    }
    if (isVisible()) bxActivateWindow(this);
}

void frmC_InitLuna::ModCalLun() {
    Host().logDebug(QStringLiteral("Modificare zile lucratoare -") + account());
    stare_ = Editing;
    setColours();
    DBgr_Zile->setDirectEdit(true);
    if (rcsCaLun_ && !rcsCaLun_->IsEmpty()) {
        // Edit acts on the current record, so a position before the first or after the last row is
        // moved to a real one.
        if (rcsCaLun_->Eof() || rcsCaLun_->Bof()) rcsCaLun_->MoveFirst();
        rcsCaLun_->Edit();
    }
    editActions();
}

// Drops the pending row and then takes the month's recordset afresh, as days edited earlier may
// already sit in the old one. If no new recordset comes, the old one stays bound.
void frmC_InitLuna::RenCalLun() {
    Host().logDebug(QStringLiteral("Renuntare zile lucratoare -") + account());
    stare_ = Viewing;
    setColours();
    DBgr_Zile->setDirectEdit(false);
    if (rcsCaLun_ && rcsCaLun_->State() != stravon::dbRecStateReady) rcsCaLun_->Cancel();
    if (auto rs = time::mod_PontZi::GetRcsCaLun(shownYear(), shownMonth())) {
        rcsCaLun_ = rs;
        bind(shownYear(), shownMonth());
    }
    DBtx_ZiNorm->setText(QString::number(time::mod_PontZi::GetNrZLucLunaFrCaLun(shownYear(), shownMonth())));
    mainActions();
}

// Compares each day with its stored row and updates only those that differ. In a 30-day month with
// one changed tick, that is 30 reads and one update. Success returns the window to Viewing.
bool frmC_InitLuna::ValCalLun() {
    Host().logDebug(QStringLiteral("Validare zile lucratoare -") + account());
    const QString year = QString::number(shownYear());
    const QString month = QString::number(shownMonth());
    const QString key = QStringLiteral(" WHERE Cod_Unit=") + QString::number(CCod_Unit) +
                        QStringLiteral(" AND Anul=") + year + QStringLiteral(" AND Luna=") + month +
                        QStringLiteral(" AND Ziua=");
    // Stays null inside a closing, where the outer transaction decides about the rows; the later
    // uses test for that.
    std::unique_ptr<stravon::DBSavepoint> own;
    try {
        if (!inArhivare_) own = std::make_unique<stravon::DBSavepoint>(*DBConn);
        // Text still in the cell's editor has to reach the record before Update finishes the
        // pending row; the loop then reads the finished values by record number.
        DBgr_Zile->FlushEditor();
        DBgr_Zile->setDirectEdit(false);
        if (rcsCaLun_->State() != stravon::dbRecStateReady) rcsCaLun_->Update();
        const QString who = DBUtils::QuoteSql(account());
        const int32_t rows = rcsCaLun_->RecCount();
        for (int32_t r = 0; r < rows; ++r) {
            const QString day =
                QString::number(rcsCaLun_->GetFldAsLong(r, corvalt::Value(QStringLiteral("Ziua"))));
            const int32_t t = flagAt(rcsCaLun_, r, "TipZ");
            const int32_t s = flagAt(rcsCaLun_, r, "ZiSrb");
            const int32_t p = flagAt(rcsCaLun_, r, "ZiLbP");
            const QString obs = rcsCaLun_->GetFldAsString(r, corvalt::Value(QStringLiteral("Obs")));
            auto stored = DBConn->Execute(QStringLiteral("SELECT TipZ,ZiSrb,ZiLbP,Obs FROM p") + arh() +
                                          QStringLiteral("CaLun") + key + day);
            bool differs = !stored || stored->Eof();
            // Looks at the stored values only when a row came back. Ticks are compared as 0 or 1,
            // remarks as exact text.
            if (!differs)
                differs = flag(stored->FieldValue(QStringLiteral("TipZ"))) != t ||
                          flag(stored->FieldValue(QStringLiteral("ZiSrb"))) != s ||
                          flag(stored->FieldValue(QStringLiteral("ZiLbP"))) != p ||
                          stored->GetFldAsString(QStringLiteral("Obs")) != obs;
            // Skipping an unchanged day also keeps its Oper, so the account stored there is not
            // replaced by someone who merely validated the month.
            if (!differs) continue;
            DBConn->Execute(QStringLiteral("UPDATE p") + arh() + QStringLiteral("CaLun SET TipZ=") +
                            QString::number(t) + QStringLiteral(",ZiSrb=") + QString::number(s) +
                            QStringLiteral(",ZiLbP=") + QString::number(p) + QStringLiteral(",Obs='") +
                            DBUtils::QuoteSql(obs) + QStringLiteral("',Oper='") + who + QLatin1Char('\'') +
                            key + day);
        }
        if (own) own->Release();
        own.reset();
    } catch (const std::exception& e) {
        if (own) {
            try {
                // A failing rollback is passed over so that the first error, the one worth
                // reporting, still reaches the log and the clerk.
                own->Rollback();
            } catch (const std::exception&) {
            }
            own.reset();
        }
        const QString message =
            QStringLiteral("Eroare la validarea calendarului lunar - Ofrm_InitLuna::ValCalLun");
        Host().logError(message, detailOf(e));
        modArhivare::MsgBox(message, detailOf(e), 16, kTitle);
        // With no savepoint of its own to return to, the window cannot undo just these updates, so
        // the closing has to end.
        if (inArhivare_) failInClosing();
        // Outside a closing, stare_ is still Editing here: the window refuses to close until a
        // later validation succeeds or the clerk chooses Renunt.
        return false;
    }
    showCount();
    stare_ = Viewing;
    setColours();
    mainActions();
    return true;
}

// Asks twice before creating a calendar that does not exist. Refusing either question leaves the
// current month bound and unchanged, while an existing calendar is shown without asking.
void frmC_InitLuna::ShowLunaUrm(int16_t An, int16_t Ln) {
    const QString mt = lunAn(Ln, An);
    bool created = false;
    if (time::mod_PontZi::GetCountCaLun(An, Ln) == 0) {
        QString question = QStringLiteral("Luna ") + mt + QStringLiteral(" nu a fost initializata ...") +
                           kCrCr + QStringLiteral("Doriti sa o initializati acum ?");
        bool yes = Host().messageBox(question, kTitle, 292) == kYes;
        if (yes) {
            question.replace(QStringLiteral("Doriti"), QStringLiteral("Sigur doriti"), Qt::CaseInsensitive);
            yes = Host().messageBox(question, kTitle, 292) == kYes;
        }
        if (!yes) {
            Host().messageBox(
                QStringLiteral("Ati renuntat la initializarea lunii ") + mt + QStringLiteral(" ..."), kTitle,
                64);
            return;
        }
        // Only noted here; the recalculation is requested further down, once CheckCaLun has really
        // produced the month.
        created = true;
    }
    if (!CheckCaLun(An, Ln)) {
        Host().messageBox(QStringLiteral("Nu pot obtine luna urmatoare, ") + lunAn(Ln, An), kTitle, 16);
        close();
        return;
    }
    // Set before mainActions, which needs it for the "Luna crt." caption; shownYear and shownMonth
    // also follow it when the month is validated.
    ptLunaUrm_ = true;
    if (created) RecalculSalariiCerut = true;
    bind(An, Ln);
    lb_LunAn->setText(mt);
    showCount();
    mainActions();
}

void frmC_InitLuna::ShowLunaCrt() {
    lb_LunAn->setText(lunAn(lunaInit_, anInit_));
    if (CheckCaLun(anInit_, lunaInit_)) {
        // Back on the opened month, so mainActions offers "Luna urm." again and a confirmation may
        // store the number of days.
        ptLunaUrm_ = false;
        bind(anInit_, lunaInit_);
        DBtx_ZiNorm->setText(QString::number(time::mod_PontZi::GetNrZLucLunaFrCaLun(anInit_, lunaInit_)));
    } else {
        modArhivare::MsgBox(QStringLiteral("Nu pot obtine luna curenta ..."), lunAn(lunaInit_, anInit_), 16,
                            kTitle);
    }
    mainActions();
}

// In initialisation mode the number goes into GCf_ZiNorm only. In working-days mode it is also
// written to the parameters, but not while the next month is shown. Outside a closing,
// InitializareLuna then runs in its own transaction; inside one, that step is left to the caller.
void frmC_InitLuna::ConfirmInitLuna() {
    // Outside a closing (which holds its month already) the initialisation rewrites the
    // month's rows in a transaction of its own: the month is held until it ends.
    std::unique_ptr<payrun::MonthHold> hold;
    if (!inArhivare_) {
        QString refusal;
        hold = payrun::MonthHold::Take(payrun::kWorkOpen, anInit_, lunaInit_, &refusal);
        // The initialisation works with the month's parameters as stored now.
        if (hold && !ReloadStoredConfiguration(&refusal)) hold.reset();
        // One exit for a month that could not be held and for parameters that could not be
        // reloaded; both leave their reason in refusal. The window stays open and unconfirmed.
        if (!hold) {
            Host().logWarn(QStringLiteral("Initializare refuzata - ") + refusal);
            Host().messageBox(refusal, kTitle, 48);
            return;
        }
    }
    // Text that is not a number gives 0, which the range test of initialisation mode then rejects.
    const double n = DBtx_ZiNorm->text().trimmed().toDouble();
    const QString nText = QString::number(n, 'g', 10);
    try {
        if (cuInitLuna_) {
            int16_t y = GCf_A_s, m = GCf_L_s;
            nextMonth(y, m);
            // Fewer than 10 days, or more than the month after GCf_L_s has, is replaced by 20: a
            // count of 9 becomes 20, while 21 is kept.
            if (n < 10 || n > modGenerals::GetZileLuna(y, m)) {
                modArhivare::MsgBox(QStringLiteral("Numar de zile lucratoare incorect"),
                                    QStringLiteral("Luna ") + lunAn(GCf_L_s, GCf_A_s) +
                                        QStringLiteral(" se initializeaza cu ") +
                                        QStringLiteral("20 de zile lucratoare"),
                                    0, QString());
                GCf_ZiNorm = 20;
            } else {
                GCf_ZiNorm = int16_t(std::nearbyint(n));
            }
        } else if (!ptLunaUrm_) {
            // Whether this object exists in the database decides two things together: which
            // statements WorkingDaysSql returns and whether GCf_NMZL is updated.
            const bool mean =
                stravon::CatalogueSnapshot::Of(*DBConn)->ObjectExists(QStringLiteral("Corvalt_SuntBrenlow"));
            for (const QString& sql : setup::WorkingDaysSql(CCod_Unit, anInit_, lunaInit_, n, mean))
                DBConn->Execute(sql);
            if (mean) GCf_NMZL = float(n);
            // The values in memory change only after the statements have run, so a failing
            // statement does not leave them ahead of the database.
            GCf_ZiNorm = int16_t(std::nearbyint(n));
            // If the parameters window is open, its field is brought up to date, so it does not go
            // on showing the old number.
            if (modApp::WindowInstance(QStringLiteral("frmC_CfgPL")))
                WindowControls::Of(QStringLiteral("frmC_CfgPL"))
                    .SetText(QStringLiteral("DBtx_ZiNorm"), nText);
        }
        if (!inArhivare_) {
            DBConn->BeginTrans();
            int16_t an = anInit_, ln = lunaInit_;
            // A false result is an ordinary outcome, not an exception: the transaction is rolled
            // back and the statistics and the final box are skipped.
            if (modArhivare::InitializareLuna(an, ln)) {
                DBConn->CommitTrans();
                modArhivare::RefreshStatistics();
                // The month is let go before the box waits for the clerk.
                hold.reset();
                modArhivare::TellInitialised();
            } else {
                DBConn->RollbackTrans();
            }
        }
    } catch (const std::exception& e) {
        // The exception may have come before BeginTrans or after CommitTrans, when there is
        // nothing to roll back.
        if (!inArhivare_ && DBConn->InTransaction()) {
            try {
                DBConn->RollbackTrans();
            } catch (const std::exception&) {
            }
        }
        // The error box below waits for the clerk too, so the month is let go first on this path
        // as well.
        hold.reset();
        const QString message =
            QStringLiteral("Eroare la confirmarea calendarului lunar - Ofrm_InitLuna::ConfirmInitLuna");
        Host().logError(message, detailOf(e));
        modArhivare::MsgBox(message, detailOf(e), 16, kTitle);
    }
    // Reached after an error as well as after success. Setting confirmat_ before close keeps
    // QueryUnload from asking again, and closing_ prevents a second close when QueryUnload itself
    // started the confirmation.
    const bool wasConfirmed = confirmat_;
    confirmat_ = true;
    if (!wasConfirmed && !closing_) close();
}

// False keeps the window open, as it does while editing. With GCf_CuPontZi at 0 and nothing
// confirmed, the clerk is asked whether to give up the initialisation; any answer but yes runs the
// confirmation before the window closes.
bool frmC_InitLuna::QueryUnload() {
    if (stare_ == Editing) {
        Host().messageBox(QStringLiteral("Nu puteti parasi macheta in modificare ...") + kCrCr +
                              QStringLiteral("Validati sau renuntati."),
                          kTitle, 64);
        return false;
    }
    if (!confirmat_ && GCf_CuPontZi == 0) {
        if (Host().messageBox(QStringLiteral("Renuntati la initializarea pontajelor?"), kTitle, 292) !=
            kYes) {
            closing_ = true;
            ConfirmInitLuna();
            closing_ = false;
        }
    }
    return true;
}

// Opens in working-days mode and outside a closing, so confirming stores the number in the
// parameters of GCf_A_s and GCf_L_s.
void frmC_InitLuna::OpenFromMonthParameters(QWidget* owner) {
    auto* w = new frmC_InitLuna();
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (w->Init(GCf_A_s, GCf_L_s, false, false)) {
        w->ShowModal(owner);
        if (owner) corvalt::host::bxActivateWindow(owner);
    } else {
        // WA_DeleteOnClose frees a window when it closes; this one was not shown, so it is deleted
        // by hand. After ShowModal the pointer must not be used again.
        delete w;
    }
}

}  // namespace corvalt::month

namespace corvalt::month::modResetLuna {

// Nothing is created or changed until both questions are answered yes. The reset itself happens
// only when the clerk confirms in the window, or answers no to giving up while closing it.
void ResetareLuna(int16_t& An, int16_t& Ln) {
    const QString M = modGenerals::LunAn(Ln, An, QStringLiteral("."));
    const QString rest =
        QStringLiteral("?") + kCrLf +
        QStringLiteral("Atentie - aceasta operatie este ireversibila, toate datele se vor initializa!") +
        kCrCr +
        QStringLiteral(
            "Aceasta inseamna ca se sterg concedii, foi boala, sume, premii si se pun la "
            "toti angajatii OreEfLucrate = NrZileLucratoareLuna * OreProgramZilnic") +
        kCrCr + QStringLiteral("INITIALIZATI LUNA?");
    if (Host().messageBox(QStringLiteral("Initializati luna : ") + M + rest, kTitle, 292) != kYes) return;
    if (Host().messageBox(QStringLiteral("Sigur initializati luna : ") + M + rest, kTitle, 292) != kYes)
        return;
    auto* w = new frmC_InitLuna();
    w->setAttribute(Qt::WA_DeleteOnClose);
    // The last argument selects initialisation mode, so the number of days goes to GCf_ZiNorm
    // without the statements of WorkingDaysSql.
    if (w->Init(An, Ln, false, true)) {
        w->ShowModal(fMain.data());
        return;
    }
    // Only a failed Init comes this far; a window that was shown is released by its own closing.
    delete w;
    const QString message = QStringLiteral("Eroare la resetarea lunii - ");
    Host().logError(message, QStringLiteral("0 - frmC_InitLuna::Init"));
    modArhivare::MsgBox(QStringLiteral("Eroare la resetarea lunii - modResetLuna::ResetareLuna"),
                        QStringLiteral("frmC_InitLuna::Init"), 0, QString());
}

}  // namespace corvalt::month::modResetLuna
