#include "time/edition252/ExtTimesheet.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaObject>
#include <QVBoxLayout>

#include "controls/bound/DBTextBox.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "data/RoutineRegistry.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "schema/StepsTime.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/OthersUtils.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "time/daily/TimeWindowParts.h"
#include "time/daily/DailyRowSave.h"
#include "time/daily/mod_PontZi.h"
#include "time/edition252/frmC_CodPontBrevik.h"
#include "time/edition252/frmC_Excep.h"
#include "time/edition252/frmC_InOut.h"

namespace corvalt::time {

using corvalt::Value;

}  // namespace corvalt::time

namespace corvalt::time::time252 {

namespace {

const char* const kWeekdays[7] = {"Luni", "Marti", "Miercuri", "Joi", "Vineri", "Sambata", "Duminica"};
// The characters an hours box refuses (the double quote among them).
const QString kRefused = QStringLiteral("\"`~!@#$%^&*()_=+[]{};:'\\|,<.>/?");
constexpr int kCritical = 16;
constexpr int kQuestionNo = 292;  // Yes/No, question icon, No preselected
constexpr int kWarning = 48;
constexpr int kInformation = 64;
constexpr int kIdYes = 6;

Value field(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& name) {
    return rs->Fields()->Item(name)->Value();
}

QString textOf(const Value& v) {
    return (v.isNull() || v.isEmpty()) ? QString() : v.toText();
}

QString dateText(const Value& v) {
    if (v.isNull() || v.isEmpty() || (v.isString() && v.toText().trimmed().isEmpty())) return QString();
    const corvalt::Date d = v.toDate();
    return QStringLiteral("%1/%2/%3").arg(d.year()).arg(d.month(), 2, 10, QLatin1Char('0')).arg(d.day(), 2, 10, QLatin1Char('0'));
}

// The boxes of a day as the window shows a stored cell.
cells::Day shownDay(const QString& stored) {
    const QString cell = stored.trimmed();
    return {mod_PontZi::GetOrePontZi(cell), mod_PontZi::GetMinPontZi(cell)};
}

QString boxesText(const cells::Day& day) {
    return day.hours + QLatin1Char('|') + day.minutes;
}

// "dd/mm/yyyy" of the permits list -> the date.
QDate listDate(const QString& text) {
    return QDate(text.mid(6, 4).toInt(), text.mid(3, 2).toInt(), text.left(2).toInt());
}

// dd/mm/yyyy and hh:mm of a moment column, on both engines (ISO text or timestamp).
QString parts(const QString& column, const QString& date, const QString& time) {
    const QString iso = QStringLiteral("CAST(%1 AS VARCHAR(19))").arg(column);
    return QStringLiteral(",SUBSTR(%1,9,2)||'/'||SUBSTR(%1,6,2)||'/'||SUBSTR(%1,1,4) AS %2"
                          ",SUBSTR(%1,12,5) AS %3")
        .arg(iso, date, time);
}

}  // namespace

QString PermitsSql(int32_t aMarca, bool browser) {
    return QStringLiteral("SELECT Id_Perm,Cod_Unit,Anul,Luna,Marca") + parts(QStringLiteral("DT_In"), QStringLiteral("D_In"), QStringLiteral("T_In")) +
           parts(QStringLiteral("DT_Sf"), QStringLiteral("D_Sf"), QStringLiteral("T_Sf")) +
           (browser ? QStringLiteral(",CodPon,Oper,Expl,CodAlt") : QStringLiteral(",CodPon,Expl,CodAlt,Oper")) +
           QStringLiteral(" FROM ") + DBUtils::MonthTable(QStringLiteral("ExcPon")) +
           QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4")
               .arg(CCod_Unit)
               .arg(GCf_A_s)
               .arg(GCf_L_s)
               .arg(aMarca);
}

std::shared_ptr<stravon::DBRecordset> ReadPermits(const QString& sql) {
    try {
        Host().logDebug(sql, QStringLiteral("GetRcsExcPon"));
        return DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordset-ului - OfrmPonDetX::GetRcsExcPon"),
                        e.numberAndDescription());
        return nullptr;
    }
}

ExtTimesheet::ExtTimesheet(QWidget* parent) : wfForm(parent) {
    setAttribute(Qt::WA_DeleteOnClose, false);
}

ExtTimesheet::~ExtTimesheet() {
    // No focus change reaches the window while it is taken apart.
    disconnect(focusWatch_);
}

int16_t ExtTimesheet::ShownYear() const {
    return next_ && luna_ == 12 ? int16_t(anul_ + 1) : anul_;
}

int16_t ExtTimesheet::ShownMonth() const {
    return next_ ? int16_t(luna_ == 12 ? 1 : luna_ + 1) : luna_;
}

bool ExtTimesheet::canWrite() const {
    return wfZorvexInterface::HasAccess(QStringLiteral("idPontZil"), 4);
}

bool ExtTimesheet::hasRow() const {
    return rcsPontZi_ && !rcsPontZi_->IsEmpty();
}

// ---- building ----

void ExtTimesheet::buildCommon(QVBoxLayout* body, const QString& permitFrame) {
    body->addLayout(timedaily::parts::InfoRow(this, lb_info, lb_LunAn, &ck_ForFocus));

    auto* person = new QHBoxLayout();
    timedaily::parts::PersonBoxes(this, person, DBtx_Marca, TxDt_DataUnit, txDt_DataPlec, "/ plecarii :");
    auto check = [&](QCheckBox*& c, const char* name, const char* caption) {
        c = new QCheckBox(QLatin1String(caption), this);
        c->setObjectName(QLatin1String(name));
        c->setLayoutDirection(Qt::RightToLeft);
        c->setEnabled(false);
        person->addWidget(c);
    };
    check(ck_Activ, "ck_Activ", "Activ :");
    check(ck_Lkd, "ck_Lkd", "Pontaj zilnic blocat :");
    body->addLayout(person);

    fr_zSapt = new QWidget(this);
    fr_zSapt->setObjectName(QStringLiteral("fr_zSapt"));
    days_ = new QGridLayout(fr_zSapt);
    for (int i = 0; i < 7; ++i) {
        lb_Zs[i] = new QLabel(QLatin1String(kWeekdays[i]), fr_zSapt);
        lb_Zs[i]->setObjectName(WindowControls::ElementName(QStringLiteral("lb_Zs"), i));
        lb_Zs[i]->setAlignment(Qt::AlignCenter);
        days_->addWidget(lb_Zs[i], 0, i);
    }
    for (int i = 0; i < 31; ++i) {
        dayCell_[i] = new QWidget(fr_zSapt);
        auto* pair = new QHBoxLayout(dayCell_[i]);
        pair->setContentsMargins(0, 0, 0, 0);
        pair->setSpacing(1);
        auto* day = new QLabel(QString::number(i + 1), dayCell_[i]);
        pair->addWidget(day);
        for (auto [array, boxes] : {std::pair{"DBtx_Zo", DBtx_Zo}, std::pair{"DBtx_Zm", DBtx_Zm}}) {
            auto* b = new fernholt::DBTextBox(dayCell_[i]);
            b->setObjectName(WindowControls::ElementName(QLatin1String(array), i));
            b->setMaxLength(2);
            b->setEnabled(false);
            pair->addWidget(b);
            boxes[i] = b;
        }
        connect(
            DBtx_Zo[i], &fernholt::DBTextBox::KeyPress, this,
            [this, i](int16_t& ascii) { ascii = FilterHoursKey(i + 1, ascii); }, Qt::DirectConnection);
        connect(
            DBtx_Zm[i], &fernholt::DBTextBox::KeyPress, this,
            [this, i](int16_t& ascii) { ascii = FilterMinutesKey(i + 1, ascii); }, Qt::DirectConnection);
    }
    body->addWidget(fr_zSapt);

    auto* totals = new QHBoxLayout();
    totals->addStretch(1);
    for (int i = 0; i < 3; ++i) {
        DBtx_Total[i] = new fernholt::DBTextBox(this);
        DBtx_Total[i]->setObjectName(WindowControls::ElementName(QStringLiteral("DBtx_Total"), i));
        DBtx_Total[i]->setEnabled(false);
        totals->addWidget(DBtx_Total[i]);
    }
    DBtx_Total[0]->setCaption(QStringLiteral("Total :"));
    body->addLayout(totals);

    lb_Except = new QLabel(QStringLiteral("Permise"), this);
    lb_Except->setObjectName(QStringLiteral("lb_Except"));
    body->addWidget(lb_Except);
    pct_Except = new QFrame(this);
    pct_Except->setObjectName(permitFrame);
    auto* frame = new QVBoxLayout(pct_Except);
    frame->setContentsMargins(2, 2, 2, 2);
    DBgr_Except = new lattora::DBGrid(pct_Except);
    DBgr_Except->setObjectName(QStringLiteral("DBgr_Except"));
    DBgr_Except->setDirectEdit(false);
    frame->addWidget(DBgr_Except);
    body->addWidget(pct_Except, 1);

    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, &ExtTimesheet::dayFocusChanged);
}

void ExtTimesheet::PlaceDays(int16_t year, int16_t month) {
    const QDate first(year, month, 1);
    const int w = mod_PontZi::GetZiSapt(corvalt::Date::fromYmd(year, month, 1));
    const int n = first.daysInMonth();
    int row = 0;
    for (int d = 1; d <= 31; ++d) {
        QWidget* cell = dayCell_[d - 1];
        days_->removeWidget(cell);
        if (d > n) {
            cell->setVisible(false);
            continue;
        }
        const int col = (w + d - 2) % 7;
        if (d > 1 && col == 0) ++row;  // a new week after each Sunday
        days_->addWidget(cell, row + 1, col);
        cell->setVisible(true);
    }
}

std::pair<int, int> ExtTimesheet::DayPosition(int day) const {
    const int index = days_->indexOf(dayCell_[day - 1]);
    if (index < 0) return {-1, -1};
    int row = 0, col = 0, rs = 0, cs = 0;
    days_->getItemPosition(index, &row, &col, &rs, &cs);
    return {row - 1, col};
}

void ExtTimesheet::SetCuloriMod() {
    const QColor c = modGenerals::RowQColor(modEdit_);
    const auto ole = corvalt::widgets::OleColor(modGenerals::RowColor(modEdit_));
    for (QWidget* w : std::initializer_list<QWidget*>{this, fr_zSapt, ck_Activ, ck_Lkd, pct_Except}) {
        QPalette p = w->palette();
        p.setColor(QPalette::Window, c);
        w->setPalette(p);
        w->setAutoFillBackground(true);
    }
    for (fernholt::DBTextBox* b : {TxDt_DataUnit, txDt_DataPlec, DBtx_Total[0], DBtx_Total[1]}) b->setBackColor(ole);
    for (int i = 0; i < 31; ++i) {
        DBtx_Zo[i]->setBackColor(ole);
        DBtx_Zm[i]->setBackColor(ole);
    }
}

void ExtTimesheet::setShownMonthLabel() {
    lb_LunAn->setText((InArh ? QStringLiteral("(A) ") : QString()) + QLatin1Char(' ') +
                      modGenerals::LunAn(ShownMonth(), ShownYear(), QStringLiteral(".")) + QLatin1Char(' '));
}

void ExtTimesheet::setAction(const char* name, bool visible, bool enabled) {
    const QString n = QLatin1String(name);
    if (!Actions()->Contains(n)) return;
    auto a = Actions()->Item(n);
    a->setVisible(visible);
    a->setEnabled(enabled);
}

void ExtTimesheet::AccActPontZi() {
    setAction("actInOut", hasRow());
    setAction("actModPontZi", hasRow(), Actions()->Contains(QStringLiteral("actModPontZi")) &&
                                            Actions()->Item(QStringLiteral("actModPontZi"))->Enabled());
}

void ExtTimesheet::OnAfterLoad() {
    corvalt::host::bxActivateWindow(this);
    TellHostActive();
    Actions()->show();
}

// ---- reading and showing ----

bool ExtTimesheet::ReadEmployee() {
    auto row = mod_PontZi::GetRcsPontZiOm(ShownYear(), ShownMonth(), marca_);
    if (!row) return false;
    rcsPontZi_ = row;
    auto permits = GetRcsExcPon(ShownYear(), ShownMonth(), marca_);
    if (!permits) return false;
    rcsExcPon_ = permits;
    return true;
}

void ExtTimesheet::ShowRow() {
    const bool dates = rcsDateAng_ && !rcsDateAng_->IsEmpty();
    TxDt_DataUnit->setText(dates ? dateText(field(rcsDateAng_, QStringLiteral("DataUnit"))) : QString());
    txDt_DataPlec->setText(dates ? dateText(field(rcsDateAng_, QStringLiteral("DataPlec"))) : QString());
    const bool row = hasRow();
    ck_Activ->setChecked(row);
    ck_Lkd->setChecked(row && field(rcsPontZi_, QStringLiteral("Lkd")).toInt32() != 0);
    watchShownRow();
    writeBoxes(shown_);
    CalcTotal();
}

void ExtTimesheet::watchShownRow() {
    watched_ = mod_PontZi::DailyRow(ShownYear(), ShownMonth(), marca_);
    if (hasRow()) watched_.read = shell::ImageOf(*rcsPontZi_);
    for (int d = 1; d <= 31; ++d) shown_[d - 1] = shownDay(mod_PontZi::StoredCell(watched_.read, d));
}

void ExtTimesheet::ShowStoredRow() {
    if (auto row = mod_PontZi::GetRcsPontZiOm(ShownYear(), ShownMonth(), marca_)) rcsPontZi_ = row;
    ShowRow();
}

void ExtTimesheet::PrepGridExcept() {
    if (!rcsExcPon_) return;
    struct Col {
        const char* name;
        const char* caption;
        int width;
    } cols[] = {{"D_In", "Iesit: Data", 1400}, {"T_In", "/ Ora", 800},  {"D_Sf", "Revenit: Data", 1400},
                {"T_Sf", "/ Ora", 800},         {"CodPon", "Cod", 600}, {"Expl", "Explicatii", 2000},
                {"Oper", "", 2000}};
    const auto& fields = rcsExcPon_->Fields();
    for (const char* hidden : {"Id_Perm", "Cod_Unit", "Anul", "Luna", "Marca", "CodAlt"})
        fields->Item(QLatin1String(hidden))->setVisible(false);
    for (const Col& c : cols) {
        const auto& f = fields->Item(QLatin1String(c.name));
        if (*c.caption) f->setCaption(QLatin1String(c.caption));
        f->AddProperty(QStringLiteral("DisplayWidth"), Value(int16_t(c.width)));
    }
    fields->Item(QStringLiteral("Oper"))->setVisible(kind() == cells::Window::Browser);
    rcsExcPon_->setCacheUpdate(true);
    DBgr_Except->setDBDataSource(rcsExcPon_);
}

cells::Month ExtTimesheet::readBoxes() const {
    cells::Month m;
    for (int i = 0; i < 31; ++i) m[i] = {DBtx_Zo[i]->Text(), DBtx_Zm[i]->Text()};
    return m;
}

void ExtTimesheet::writeBoxes(const cells::Month& month) {
    for (int i = 0; i < 31; ++i) {
        DBtx_Zo[i]->setText(month[i].hours);
        DBtx_Zm[i]->setText(month[i].minutes);
    }
}

int32_t ExtTimesheet::GetTotMinute() const {
    return cells::TotalMinutes(readBoxes());
}

void ExtTimesheet::CalcTotal() {
    const int32_t total = GetTotMinute();
    DBtx_Total[0]->setText(QString::number(total / 60));
    DBtx_Total[1]->setText(QString::number(total % 60));
    DBtx_Total[2]->setText(QString());
}

// ---- the day boxes ----

std::shared_ptr<stravon::DBRecordset> ExtTimesheet::GetLineCodPont(QString& code) {
    code = code.trimmed().leftJustified(2, QLatin1Char(' '));
    const QString failure = QStringLiteral("Eroare la obtinerea codului de pontaj Ofrm_PontDet::GetLineCodPont");
    try {
        if (code.size() > 2) throw corvalt::Error(5, QStringLiteral("GetLineCodPont"), QStringLiteral("Cod prea lung: ") + code);
        return stravon::DBStatement(DBConn, QStringLiteral("SELECT CodDiagrama,CodCorvalt,ROSemnificatie FROM "
                                                          "p_ExportAS400CoduriPrezAbs WHERE CodDiagrama=? AND CodCorvalt=?"))
            .Query({Value(int32_t(CCod_Unit)), Value(code)});
    } catch (const corvalt::Error& e) {
        Host().logError(failure, e.numberAndDescription());
        Host().messageBox(failure + QStringLiteral("...\r\r") + e.numberAndDescription(), kTitle, kCritical);
        return nullptr;
    }
}

int16_t ExtTimesheet::FilterHoursKey(int, int16_t ascii) const {
    if (ascii > 0 && kRefused.contains(QChar(ascii))) return 0;
    return ascii;
}

int16_t ExtTimesheet::FilterMinutesKey(int, int16_t ascii) const {
    if (ascii == 8 || (ascii >= '0' && ascii <= '9')) return ascii;
    return 0;
}

void ExtTimesheet::showOutcome(const cells::Outcome& out, int day) {
    for (const cells::Message& m : out.messages) Host().messageBox(m.text, kTitle, m.flags);
    if (out.picker >= 0) ShowCodPon(int16_t(out.picker), int16_t(out.picker == 0 ? day : codifPonDay()));
}

bool ExtTimesheet::DBtx_Zo_Validate(int day) {
    cells::Day box{DBtx_Zo[day - 1]->Text(), DBtx_Zm[day - 1]->Text()};
    if (followUpBoxes()) {
        if (box.hours.trimmed().isEmpty() && !saving_) ShowCodPon(1, codifPonDay());
        CalcTotal();
        return true;
    }
    const cells::Outcome out = cells::LeaveHours(kind(), day, box, [this](QString& code) {
        auto rs = GetLineCodPont(code);
        return rs && !rs->IsEmpty();
    });
    DBtx_Zo[day - 1]->setText(box.hours);
    DBtx_Zm[day - 1]->setText(box.minutes);
    showOutcome(out, day);
    CalcTotal();
    return !out.keepFocus;
}

bool ExtTimesheet::DBtx_Zm_Validate(int day) {
    cells::Day box{DBtx_Zo[day - 1]->Text(), DBtx_Zm[day - 1]->Text()};
    const cells::Outcome out = cells::LeaveMinutes(kind(), day, box);
    DBtx_Zo[day - 1]->setText(box.hours);
    DBtx_Zm[day - 1]->setText(box.minutes);
    showOutcome(out, day);
    CalcTotal();
    return !out.keepFocus;
}

int ExtTimesheet::dayOf(QWidget* w, bool& hours) const {
    if (!w) return 0;
    for (int i = 0; i < 31; ++i) {
        if (DBtx_Zo[i] == w || DBtx_Zo[i]->isAncestorOf(w)) {
            hours = true;
            return i + 1;
        }
        if (DBtx_Zm[i] == w || DBtx_Zm[i]->isAncestorOf(w)) {
            hours = false;
            return i + 1;
        }
    }
    return 0;
}

void ExtTimesheet::hoursBoxEntered(int) {
    setAction("actShowCodPon", true);
    Actions()->show();
}

void ExtTimesheet::dayFocusChanged(QWidget* old, QWidget* now) {
    if (!built_ || modEdit_ != 2) return;
    bool oldHours = false;
    bool nowHours = false;
    const int left = dayOf(old, oldHours);
    const int entered = dayOf(now, nowHours);
    if (left == entered && oldHours == nowHours) return;
    if (entered > 0 && nowHours) hoursBoxEntered(entered);
    if (left > 0 && oldHours && !(entered > 0 && nowHours)) hoursBoxLeft();
    // The box left is checked once the focus has settled elsewhere in the window.
    if (left > 0 && now && now->window() == this)
        QMetaObject::invokeMethod(
            this,
            [this, left, oldHours] {
                if (modEdit_ != 2) return;
                const bool ok = oldHours ? DBtx_Zo_Validate(left) : DBtx_Zm_Validate(left);
                if (!ok) (oldHours ? DBtx_Zo : DBtx_Zm)[left - 1]->setFocus();
            },
            Qt::QueuedConnection);
}

// ---- modes ----

void ExtTimesheet::EnableEditZile(bool enabled) {
    ck_Lkd->setEnabled(enabled);
    for (int i = 0; i < 31; ++i) {
        DBtx_Zo[i]->setEnabled(enabled);
        DBtx_Zm[i]->setEnabled(enabled);
    }
    enableGrids(!enabled);
    if (!enabled) ck_ForFocus->setFocus();
}

void ExtTimesheet::enableGrids(bool enabled) {
    DBgr_Except->setEnabled(enabled);
}

void ExtTimesheet::ModPontZi() {
    if (!hasRow() || !canWrite()) return;
    // The clerk edits the row as stored now; the save asks when it changes meanwhile.
    ShowStoredRow();
    EnableEditZile(true);
    modEdit_ = 2;
    SetCuloriMod();
    editSet();
    ck_Lkd->setFocus();
}

void ExtTimesheet::leaveEdit() {
    modEdit_ = 0;
    EnableEditZile(false);
    SetCuloriMod();
    mainSet();
}

void ExtTimesheet::RenPontZi() {
    modEdit_ = 0;  // no check of the box being left
    queue_.Clear();
    ShowRow();
    leaveEdit();
}

bool ExtTimesheet::ValPontZi() {
    if (modEdit_ != 2) return false;
    saving_ = true;
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{saving_};
    const cells::Month typed = readBoxes();
    cells::Month month = typed;
    const int bad = cells::CheckMonth(month, [this](QString& code) {
        auto rs = GetLineCodPont(code);
        return rs && !rs->IsEmpty();
    });
    if (bad > 0) {
        Host().messageBox(QStringLiteral("Date incorecte pentru ziua %1\r\rVa rugam sa corectati ...").arg(bad), kTitle,
                          kWarning);
        return false;
    }
    writeBoxes(month);
    CalcTotal();
    if (!WriteRow(QStringLiteral("Eroare actualizare pontaj zilnic, marca : %1").arg(marca_), &typed)) return false;
    leaveEdit();
    return true;
}

bool ExtTimesheet::WriteRow(const QString& failure, const cells::Month* typed, const std::function<void()>& inside) {
    const cells::Month month = readBoxes();
    const cells::Month& left = typed ? *typed : month;
    std::vector<std::pair<QString, Value>> columns{{QStringLiteral("Oper"), Value(wfZorvexInterface::GetUserName().Account)},
                                                   {QStringLiteral("Lkd"), Value(int32_t(ck_Lkd->isChecked() ? 1 : 0))}};
    for (int d = 1; d <= 31; ++d)
        columns.emplace_back(QStringLiteral("p%1").arg(d),
                             Value(mod_PontZi::CellToWrite(watched_.read, d, boxesText(left[d - 1]),
                                                           cells::CellText(month[d - 1]),
                                                           [](const QString& stored) { return boxesText(shownDay(stored)); })));
    mod_PontZi::DailySaveSteps steps;
    steps.before = [this, &inside] {
        for (const SickFollowUpEntry& e : queue_.Entries()) {
            const std::vector<Value> key{Value(e.unit), Value(int32_t(e.year)), Value(int32_t(e.month)),
                                         Value(int32_t(e.day)), Value(e.marca)};
            stravon::DBStatement(DBConn, QStringLiteral("DELETE FROM pEvidentaBolnavi WHERE Cod_Unit=? AND Anul=? AND "
                                                        "Luna=? AND Ziua=? AND Marca=?"))
                .Execute(key);
            std::vector<Value> row = key;
            row.push_back(Value(e.letter));
            row.push_back(Value(e.code));
            stravon::DBStatement(DBConn, QStringLiteral("INSERT INTO pEvidentaBolnavi (Cod_Unit,Anul,Luna,Ziua,Marca,"
                                                        "TipEvidenta,CodPontaj) VALUES (?,?,?,?,?,?,?)"))
                .Execute(row);
        }
        if (inside) inside();
    };
    // The centralisation turns the working month into its totals, from the row as it
    // stays; it does not run for the next month, nor for a month of the archive.
    steps.after = [this] {
        if (next_ || InArh) return;
        stravon::RoutineArgs args{Value(QString::number(CCod_Unit)), Value(marca_)};
        stravon::CallProcedure(DBConn, QLatin1String(corvalt::schema::kCentralizarePontaj), args);
    };
    const mod_PontZi::DailySave outcome =
        mod_PontZi::SaveDailyRow(watched_, marca_, label_, columns, steps, [&failure](const corvalt::Error& e) {
            Host().logError(failure, e.numberAndDescription());
            Host().messageBox(failure + QStringLiteral("\r\r") + e.numberAndDescription(), kTitle, kCritical);
        });
    if (outcome == mod_PontZi::DailySave::NotSaved) return false;
    queue_.Clear();
    // The window's copy of the row: what is stored now; over another's save the
    // boxes show it too, his days with this clerk's.
    if (auto row = mod_PontZi::GetRcsPontZiOm(ShownYear(), ShownMonth(), marca_)) rcsPontZi_ = row;
    if (outcome == mod_PontZi::DailySave::SavedOverOthers)
        ShowRow();
    else
        watchShownRow();
    return true;
}

void ExtTimesheet::ToggleMonth() {
    next_ = !next_;
    if (!ReadEmployee()) {
        next_ = !next_;
        return;
    }
    PlaceDays(ShownYear(), ShownMonth());
    PrepGridExcept();
    AccActPontZi();
    ShowRow();
    setShownMonthLabel();
    Actions()->show();
}

void ExtTimesheet::ShowCodPon(int16_t aContext, int16_t aZiua) {
    frmC_CodPontBrevik picker;
    if (picker.Init(this, ShownYear(), ShownMonth(), aContext, aZiua)) picker.ShowModal(this);
    CalcTotal();
    corvalt::host::bxActivateWindow(this);
}

void ExtTimesheet::ShowInOut() {
    frmC_InOut viewer;
    if (viewer.Init(this, ShownYear(), ShownMonth(), marca_)) viewer.ShowModal(this);
    corvalt::host::bxActivateWindow(this);
}

// ---- permits ----

int ExtTimesheet::GetZiPermis() const {
    if (!rcsExcPon_ || rcsExcPon_->Eof() || rcsExcPon_->Bof()) return -1;
    const QDate exit = listDate(textOf(field(rcsExcPon_, QStringLiteral("D_In"))));
    if (!exit.isValid()) return -1;
    return cells::PermitDay(exit, textOf(field(rcsExcPon_, QStringLiteral("T_In"))), ShownYear(), ShownMonth());
}

void ExtTimesheet::DelExc() {
    if (InArh || !rcsExcPon_ || rcsExcPon_->Eof() || rcsExcPon_->Bof()) return;
    auto f = [this](const char* name) { return textOf(field(rcsExcPon_, QLatin1String(name))); };
    const QString permit = QStringLiteral(" permisul Iesire : ") + f("D_In") + QStringLiteral(" ora : ") + f("T_In") +
                           QStringLiteral("\rRevenire : ") + f("D_Sf") + QStringLiteral(" ora : ") + f("T_Sf") +
                           QStringLiteral("\rCod :") + f("CodPon") + QStringLiteral(" ?");
    const QString lost = QStringLiteral("\r\rDatele nu vor mai putea fi recuperate ...");
    if (Host().messageBox(QStringLiteral("Stergeti") + permit + lost, kTitle, kQuestionNo) != kIdYes ||
        Host().messageBox(QStringLiteral("Sigur stergeti") + permit + lost, kTitle, kQuestionNo) != kIdYes) {
        Host().messageBox(QStringLiteral("Ati renuntat la stergerea permisului ..."), kTitle, kInformation);
        return;
    }
    const int d = GetZiPermis();
    if (d <= 0) {
        Host().messageBox(QStringLiteral("Data ce trebuie afectata incorecta ...\r\rData = %1").arg(d), kTitle,
                          kInformation);
        return;
    }
    const int32_t id = field(rcsExcPon_, QStringLiteral("Id_Perm")).toInt32();
    const QString hours = DBtx_Zo[d - 1]->Text().trimmed();
    const QString minutes = DBtx_Zm[d - 1]->Text().trimmed();
    bool replaceOnly = false;
    if (!cells::IsNumber(hours) || !cells::IsNumber(minutes)) {
        // Yes removes the permit and leaves the day as it is; No changes nothing.
        if (Host().messageBox(QStringLiteral("Data ce trebuie afectata nu contine valori numerice ...\r\r"
                                             "Doriti inlocuirea cu valorile existente?"),
                              kTitle, kQuestionNo) != kIdYes)
            return;
        replaceOnly = true;
    }
    const int length = cells::PermitLength(f("T_In"), f("T_Sf"));
    const int worked = 60 * cells::ValueOf(hours) + cells::ValueOf(minutes);
    if (!replaceOnly && worked + length >= 1439) {
        Host().messageBox(QStringLiteral("Se depasesc 23 de ore 59 minute de lucru ...\r\r"
                                         "Datele nu par corecte, nu se opereaza ..."),
                          kTitle, kWarning);
        return;
    }
    const QString t = cells::HhMm(worked + length);
    const QString failure = QStringLiteral("Eroare la stergerea permisului ...");
    if (replaceOnly) {
        try {
            shell::MonthSave save;
            if (!save.Begin(kTitle)) return;
            deletePermit(id);
            save.Commit();
        } catch (const corvalt::Error& e) {
            Host().logError(QStringLiteral("Eroare la stergerea permisului - Ofrm_PontDetX::DelExc"),
                            e.numberAndDescription());
            Host().messageBox(failure + QStringLiteral("\r\r") + e.numberAndDescription(), kTitle, kCritical);
            return;
        }
    } else {
        // The permit goes and its day takes its time back in one save of the row.
        const cells::Month was = readBoxes();
        DBtx_Zo[d - 1]->setText(t.left(2));
        DBtx_Zm[d - 1]->setText(t.mid(3, 2));
        CalcTotal();
        if (!WriteRow(failure, nullptr, [id] { deletePermit(id); })) {
            writeBoxes(was);
            CalcTotal();
            return;
        }
    }
    rcsExcPon_->Delete();
    if (!rcsExcPon_->IsEmpty() && rcsExcPon_->Eof()) rcsExcPon_->MoveLast();
    setAction("actDelExc", !rcsExcPon_->IsEmpty(), !InArh);
    Actions()->show();
}

void ExtTimesheet::deletePermit(int32_t id) {
    int32_t rows = 0;
    DBConn->Execute(QStringLiteral("DELETE FROM pExcPon WHERE Id_Perm=%1").arg(id), rows, 1);
    shell::ExpectWritten(rows, QStringLiteral("Permisul %1").arg(id), QStringLiteral("pExcPon"));
}

void ExtTimesheet::AddExcep() {
    if (InArh) return;
    {
        frmC_Excep permit;
        if (permit.Init(this, ShownYear(), ShownMonth(), 1)) permit.ShowModal(this);
        if (!permit.Saved()) {
            corvalt::host::bxActivateWindow(this);
            return;
        }
    }
    // The permit saved the row with its day lowered (frmC_Excep::ValExcep).
    CalcTotal();
    setAction("actDelExc", rcsExcPon_ && !rcsExcPon_->IsEmpty(), !InArh);
    Actions()->show();
    corvalt::host::bxActivateWindow(this);
}

void ExtTimesheet::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actModPontZi")) {
        ModPontZi();
    } else if (name == QLatin1String("actShowCodPon")) {
        ShowCodPon(1, codifPonDay());
    } else if (name == QLatin1String("actValid")) {
        ValPontZi();
    } else if (name == QLatin1String("actRenunt")) {
        RenPontZi();
    } else if (name == QLatin1String("actInOut")) {
        ShowInOut();
    } else if (name == QLatin1String("actCancel")) {
        Actions()->DisableEvents = true;
        close();
        return;
    } else if (name == QLatin1String("actHelp")) {
        wfZorvexInterface::ShowHelp(HelpTopic());
    } else {
        wfForm::Actions_OnExecute(action);
        return;
    }
    corvalt::host::bxActivateWindow(this);
}

}  // namespace corvalt::time::time252
