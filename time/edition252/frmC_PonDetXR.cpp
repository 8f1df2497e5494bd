/*
 * Browses the working month's employees in a list and shows the detailed timesheet of the current
 * one beside it. Init reads the list, builds the window once and attaches a listener, after which
 * every move in the list runs rcsAngajati_Move, which prepares and reloads the day row and the
 * permits. ModPontZi starts an edit, narrowed for restricted users, and modEdit_ equal to 2 then
 * blocks sorting, changing the month and reloading the list. The list actions build SQL text with
 * @ markers and pass it to a separate viewer. Because the list drives everything else, the
 * listener must be detached before rcsAngajati_ is replaced and attached again afterwards.
 */
#include "time/edition252/frmC_PonDetXR.h"

#include <QCheckBox>
#include <QDate>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include "codes/EmployeeAccess.h"
#include "controls/bound/DBTextBox.h"
#include "controls/grid/DBGrid.h"
#include "controls/grid/GridSort.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "data/Dialect.h"
#include "data/IRecordsetListener.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "time/daily/mod_PontZi.h"
#include "time/daily/mod_PontZiCaLun.h"
#include "time/edition252/frmBolnavi.h"
#include "time/edition252/frmListaPontaje.h"
#include "time/edition252/mod_Brevik.h"

namespace corvalt::time {

using corvalt::Value;

}  // namespace corvalt::time

namespace corvalt::time::time252 {

namespace {

constexpr int kWarning = 48;
constexpr int kInformation = 64;
constexpr int kQuestion = 4 + 32;
constexpr int kIdYes = 6;

// The codes a follow-up user may still change in the day cells.
const char* const kFollowUpCodes[] = {"BA", "BC", "BD", "BT", "BX", "C2", "D2", "U2",
                                      "U3", "AC", "AA", "A2", "A3", "IB", "I2"};

// Reads from the current row, so callers must have a recordset that is not null and stands on a
// row.
Value field(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& name) {
    return rs->Fields()->Item(name)->Value();
}

bool modCRealIs252() {
    // The numeric test comes first, so a value that is not a number answers false without being
    // converted.
    return GCf_ModCReal.isNumeric() && GCf_ModCReal.toInt32() == 252;
}

// The move event of the employee list drives the window.
class MoveListener : public stravon::IRecordsetListener {
public:
    explicit MoveListener(frmC_PonDetXR* w) : w_(w) {}
    // The position argument is ignored, because rcsAngajati_Move reads the employee from the
    // current row itself.
    void Move(int32_t) override {
        if (w_) w_->rcsAngajati_Move();
    }

private:
    // A QPointer becomes null when the window is destroyed, so a listener that outlives it does
    // nothing.
    QPointer<frmC_PonDetXR> w_;
};

// The rows of the user's work places of the working month (the punch lists of a
// user without the work-place right).
QString workPlaceFilter(const QString& column) {
    // Returns either nothing or a complete WHERE clause, so it can only follow a statement that
    // has no WHERE at its outer level. That is why the list queries are wrapped in SELECT * FROM
    // (...) before it is added.
    if (modApp::HasAccessLM(QStringLiteral("idAccesLM"), 14)) return QString();
    // Only the literal with the year and month goes through arg(). The column and the account are
    // joined around it, so a percent sign in an account name is not taken for a marker.
    return QStringLiteral(" WHERE ") + column + QStringLiteral(" IN (SELECT Cod_LocM FROM pLMAcces WHERE Cod_Unit=@CodNod AND Anul=%1 AND Luna=%2 AND CUser='")
                                                    .arg(GCf_A_s)
                                                    .arg(GCf_L_s) +
           DBUtils::QuoteSql(wfZorvexInterface::GetUserName().Account) + QStringLiteral("')");
}

}  // namespace

frmC_PonDetXR::frmC_PonDetXR(QWidget* parent) : ExtTimesheet(parent) {
    setObjectName(QStringLiteral("frmC_PonDetXR"));
}

frmC_PonDetXR::~frmC_PonDetXR() {
    // The recordset may be shared and live longer than this window, so the listener is taken off
    // it here.
    if (rcsAngajati_ && listener_) rcsAngajati_->RemoveListener(listener_.get());
    Host().logDebug(QStringLiteral("frm_PonDetXR::Form_Terminate"));
}

// True for a user without the AccesLM right while work-place limits are in force. It governs the
// restriction lookup, the day passed on by codifPonDay and the narrowed edit in ModPontZi.
bool frmC_PonDetXR::restrictedUser() {
    return GCf_AccLimLM > 0 && !AccesLM;
}

// Gives 001 when at least one work place granted to the user in the working month carries that
// restriction code, and an empty string otherwise. Users who are not restricted get the empty
// string without a query.
QString frmC_PonDetXR::ReadRestriction() {
    // The arg() call with two values fills %1 and %2 together; each later call fills the lowest
    // marker left, so the unit, year and month must stay in this order.
    if (!restrictedUser()) return QString();
    // The grants of the unit and working month; the account is a bound value.
    const QString sql = QStringLiteral("SELECT A.Cod_LocM FROM %1 A WHERE A.CUser=? AND A.Cod_Unit=%3 AND A.Anul=%4 AND "
                                       "A.Luna=%5 AND EXISTS (SELECT * FROM %2 LM WHERE LM.Cod_Unit=A.Cod_Unit AND "
                                       "LM.Anul=A.Anul AND LM.Luna=A.Luna AND LM.Cod_LocM=A.Cod_LocM AND "
                                       "LM.CodPontRestrictie='001')")
                            .arg(DBUtils::MonthTable(QStringLiteral("LMAcces")), DBUtils::MonthTable(QStringLiteral("LocMunca")))
                            .arg(CCod_Unit)
                            .arg(GCf_A_s)
                            .arg(GCf_L_s);
    auto rs = stravon::DBStatement(DBConn, sql).Query({Value(wfZorvexInterface::GetUserName().Account)});
    return rs && !rs->IsEmpty() ? QStringLiteral("001") : QString();
}

std::shared_ptr<stravon::DBRecordset> frmC_PonDetXR::GetRcsAngajati() {
    // Refreshed before IsFollowUpUser() is asked below. It stands outside the try block, so an
    // error from this query goes up to the caller, which in Init means a log entry and false.
    RestrictiePontajUser = ReadRestriction();
    const QString marca = QStringLiteral("CAST(Ps.Marca AS VARCHAR(10))");
    // CMarca is the number padded to five digits: 42 becomes 0000042, and five characters taken
    // from position 3 give 00042. An employee without a work place is joined to code 0, so he is
    // listed only if LocMunca has a row 0 for the month.
    QString sql = QStringLiteral("SELECT Ps.Cod_Unit,Ps.Anul,Ps.Luna,Ps.Marca,Ps.Nume_Pren,Ps.Ind,"
                                 "SUBSTR('00000'||%1,LENGTH(%1)+1,5) AS CMarca,Ps.InAct-1 AS InSal,"
                                 "Pn.Marca_alternativa AS Codice,LM.CentruCost1 AS CDC FROM ")
                      .arg(marca) +
                  DBUtils::MonthTable(QStringLiteral("Corvalt")) +
                  QStringLiteral(" Ps INNER JOIN pPerson Pn ON Pn.Cod_Unit=Ps.Cod_Unit AND Pn.Marca=Ps.Marca INNER JOIN ") +
                  DBUtils::MonthTable(QStringLiteral("LocMunca")) +
                  QStringLiteral(" LM ON LM.Cod_Unit=Ps.Cod_Unit AND LM.Anul=Ps.Anul AND LM.Luna=Ps.Luna AND "
                                 "LM.Cod_LocM=COALESCE(Ps.Cod_LocM, 0) WHERE Ps.Cod_Unit=%1 AND Ps.Anul=%2 AND Ps.Luna=%3")
                      .arg(CCod_Unit)
                      .arg(GCf_A_s)
                      .arg(GCf_L_s);
    codes::EmployeeAccess::Options options;
    options.vacant = false;
    // The follow-up user sees every employee of the unit.
    options.workPlaces = !IsFollowUpUser();
    sql += codes::EmployeeAccess::Restriction(QStringLiteral("Ps"), options);
    sql += QStringLiteral(" ORDER BY Ps.Nume_Pren,Ps.Ind,Ps.Marca");
    try {
        return DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        const QString failure = QStringLiteral("Eroare la obtinerea recordset-ului datelor angajatilor ...");
        Host().logError(failure, e.numberAndDescription());
        Host().messageBox(failure + QStringLiteral("\r\r") + e.numberAndDescription(), kTitle, kWarning);
        // Null stands for a failure already reported, which Init keeps apart from an empty list,
        // for which it shows its own message.
        return nullptr;
    }
}

// The year and month are not used: unlike the single-employee window, this one adds no date limits
// of its own and passes true as the second argument of PermitsSql.
std::shared_ptr<stravon::DBRecordset> frmC_PonDetXR::GetRcsExcPon(int16_t, int16_t, int32_t aMarca) {
    return ReadPermits(PermitsSql(aMarca, true) + QStringLiteral(" ORDER BY DT_In"));
}

bool frmC_PonDetXR::Init() {
    return Init(nullptr, GCf_A_s, GCf_L_s);
}

bool frmC_PonDetXR::Init(QWidget*, int16_t aAnul, int16_t aLuna) {
    // An open browser that is editing keeps what the clerk typed: it only comes forward.
    if (built_ && modEdit_ == 2) return true;
    try {
        anul_ = aAnul;
        luna_ = aLuna;
        // True when the calendar has days for the following month; December looks at January of
        // the next year. mainSet uses it to enable actLunaUrm.
        nextAvailable_ = mod_PontZi::GetCountCaLun(luna_ == 12 ? int16_t(anul_ + 1) : anul_,
                                                   luna_ == 12 ? int16_t(1) : int16_t(luna_ + 1)) > 0;
        auto list = GetRcsAngajati();
        if (!list) return false;
        if (list->IsEmpty()) {
            Host().messageBox(QStringLiteral("Nu exista angajati") +
                                  (restrictedUser() ? QStringLiteral(" (sau nu aveti acces la acestia)") : QString()) +
                                  QStringLiteral(" ..."),
                              kTitle, kInformation);
            return false;
        }
        // Detached before the list is replaced, since moves in the old recordset would otherwise
        // go on driving the window.
        if (rcsAngajati_ && listener_) rcsAngajati_->RemoveListener(listener_.get());
        rcsAngajati_ = list;
        FormatGridAngajati();
        // buildWindow loads the first employee itself. An existing window is put back to its base
        // month, given the new list and loaded by a direct call, because the listener is not
        // attached to the new recordset until after this block.
        if (!built_) {
            buildWindow();
        } else {
            next_ = false;
            mainSet();
            DBgr_Ang->setDBDataSource(rcsAngajati_);
            rcsAngajati_Move();
        }
        // One listener object is created and reused for every later list and after each sort.
        if (!listener_) listener_ = std::make_shared<MoveListener>(this);
        rcsAngajati_->AttachListener(listener_);
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la initializarea Ofrm_PonDetXR::Init ..."), e.numberAndDescription());
        return false;
    }
}

// The captions, widths and hidden columns belong to the fields of the recordset, so this has to
// run again for each new one: in Init and after a sort by a column header.
void frmC_PonDetXR::FormatGridAngajati() {
    const auto& fields = rcsAngajati_->Fields();
    for (const char* hidden : {"Cod_Unit", "Anul", "Luna", "Marca"}) fields->Item(QLatin1String(hidden))->setVisible(false);
    struct Col {
        const char* name;
        const char* caption;
        int width;
    } cols[] = {{"Nume_Pren", "Nume si prenume", 3500}, {"CMarca", "Marca", 700}, {"Ind", "", 400},
                {"InSal", "InS", 400},                 {"Codice", "", 750},      {"CDC", "", 800}};
    for (const Col& c : cols) {
        const auto& f = fields->Item(QLatin1String(c.name));
        // An empty caption in the table means that the field keeps the one it has; it does not
        // blank the heading.
        if (*c.caption) f->setCaption(QLatin1String(c.caption));
        f->AddProperty(QStringLiteral("DisplayWidth"), Value(int16_t(c.width)));
    }
    rcsAngajati_->setCacheUpdate(true);
}

void frmC_PonDetXR::buildWindow() {
    auto* row = new QHBoxLayout(this);
    pct_GrAng = new QFrame(this);
    pct_GrAng->setObjectName(QStringLiteral("pct_GrAng"));
    auto* left = new QVBoxLayout(pct_GrAng);
    left->setContentsMargins(2, 2, 2, 2);
    DBgr_Ang = new lattora::DBGrid(pct_GrAng);
    DBgr_Ang->setObjectName(QStringLiteral("DBgr_Ang"));
    DBgr_Ang->setDirectEdit(false);
    left->addWidget(DBgr_Ang);
    row->addWidget(pct_GrAng, 1);
    auto* body = new QVBoxLayout();
    buildCommon(body, QStringLiteral("pct_GrExc"));
    row->addLayout(body, 2);
    connect(DBgr_Ang, &lattora::DBGrid::HeaderDBLClick, this, [this](int16_t idx, int16_t) {
        // Sorting replaces the recordset and reloads the current employee, which would overwrite
        // cells being typed, so it is ignored during an edit.
        if (modEdit_ == 2) return;
        if (rcsAngajati_ && listener_) rcsAngajati_->RemoveListener(listener_.get());
        lattora::SortGridByColumn(DBgr_Ang, idx);
        // The grid's recordset is taken over again after the sort, then formatted and listened to,
        // so that rcsAngajati_ and the grid keep working on the same one.
        rcsAngajati_ = DBgr_Ang->DBDataSource();
        FormatGridAngajati();
        if (listener_) rcsAngajati_->AttachListener(listener_);
        colSort_ = idx;
        rcsAngajati_Move();
    });
    // Moved above the top edge and not hidden, because a hidden Qt widget cannot take the focus.
    if (!NoHost) ck_ForFocus->move(0, -2 * ck_ForFocus->height());

    mainSet();
    PlaceDays(ShownYear(), ShownMonth());
    SetCuloriMod();
    setWindowTitle(QStringLiteral(" Pontaj detaliat ext. - ") + GCf_DenUnit.toText());
    setShownMonthLabel();
    DBgr_Ang->setDBDataSource(rcsAngajati_);
    // Must come before the call below, which returns at once while built_ is false. The same test
    // ignores any move that setting the data source might have caused earlier.
    built_ = true;
    rcsAngajati_Move();
    EnableEditZile(false);
    FinishLoad(QStringLiteral("Pontaj zilnic detaliat incarcat."));
}

// Loads the employee the list stands on: it makes sure his rows for the working month exist, reads
// the day row and permits for the month shown, and refreshes the labels, actions and grids. It
// runs from the listener, and directly after building, reloading and sorting.
void frmC_PonDetXR::rcsAngajati_Move() {
    if (!built_ || !rcsAngajati_ || rcsAngajati_->Eof() || rcsAngajati_->Bof()) return;
    const int32_t marca = field(rcsAngajati_, QStringLiteral("Marca")).toInt32();
    try {
        rcsDateSal_ = mod_Brevik::GetRcsDateSal(GCf_A_s, GCf_L_s, marca);
        rcsDateAng_ = OthersUtils::GetRcsDateAngPlec(marca);
        const bool dates = rcsDateAng_ && !rcsDateAng_->IsEmpty();
        // The preparation uses the working month from the globals, while the reads further down
        // use the month shown, which may be the next one. An error in this block is logged and the
        // employee is still shown.
        mod_Brevik::PutInActLCrt(marca);
        mod_PontZi::PutPontZiMarca(GCf_A_s, GCf_L_s, marca,
                                   dates ? field(rcsDateAng_, QStringLiteral("DataUnit")) : Value::null(),
                                   dates ? field(rcsDateAng_, QStringLiteral("DataPlec")) : Value::null());
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frmC_PonDetXR::rcsAngajati_Move"), e.numberAndDescription());
    }
    marca_ = marca;
    DBtx_Marca->setText(QString::number(marca));
    label_ = field(rcsAngajati_, QStringLiteral("Nume_Pren")).toText().trimmed() + QLatin1Char(' ') +
             field(rcsAngajati_, QStringLiteral("Ind")).toText().trimmed();
    auto row = mod_PontZi::GetRcsPontZiOm(ShownYear(), ShownMonth(), marca);
    if (!row) {
        // The closing is left to the event loop because this method may be running inside the
        // recordset's move notification or inside Init; the window is closed only after those
        // calls have returned.
        QTimer::singleShot(0, this, [this] { close(); });
        return;
    }
    rcsPontZi_ = row;
    auto permits = GetRcsExcPon(ShownYear(), ShownMonth(), marca);
    if (!permits) return;
    rcsExcPon_ = permits;
    lb_info->setText(QStringLiteral("Marca: %1 - ").arg(marca) + label_);
    // Comes after rcsPontZi_ has been replaced, so the actions are set for the new employee's row
    // and not for the previous one.
    AccActPontZi();
    Actions()->show();
    ShowRow();
    PrepGridExcept();
}

bool frmC_PonDetXR::mayEdit() const {
    return AccesLM || IsFollowUpUser();
}

void frmC_PonDetXR::monthCaption() {
    // The edit action set has no actLunaUrm, so there may be no caption to change.
    if (!Actions()->Contains(QStringLiteral("actLunaUrm"))) return;
    // The month the action leads to.
    const int month = next_ ? luna_ : (luna_ == 12 ? 1 : luna_ + 1);
    Actions()->Item(QStringLiteral("actLunaUrm"))->setCaption(QStringLiteral("Luna %1").arg(month));
}

void frmC_PonDetXR::mainSet() {
    // The restriction is read again at every return to the main set, so a change in the user's
    // grants takes effect without reopening the window.
    RestrictiePontajUser = ReadRestriction();
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    if (AccesLM || IsFollowUpUser())
        acts->Append(QStringLiteral("actBolnavi"), 113, QStringLiteral("Bolnav"), false, true, true);
    acts->Append(QStringLiteral("actInOut"), 114, QStringLiteral("In-Ies"), false, true, true);
    acts->Append(QStringLiteral("actLunaUrm"), 115, QString(), false, true, nextAvailable_);
    // Fills the caption left empty in the Append above, so it has to follow it.
    monthCaption();
    acts->Append(QStringLiteral("actModPontZi"), 117, QStringLiteral("Modific"), false, mayEdit() && canWrite(), true);
    acts->Append(QStringLiteral("actListaERR"), 125, QStringLiteral("Lista Erori"), false, true, true);
    acts->Append(QStringLiteral("actListaPontajLipsa"), 126, QStringLiteral("Lista Pont.Lipsa"), false, true, true);
    acts->Append(QStringLiteral("actListaPontajLN"), 124, QStringLiteral("Lista Pontaj Lunar"), false, true, true);
    acts->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    if (modCRealIs252() && GCf_AccLimLM > 0 && AccesLM)
        acts->Append(QStringLiteral("actConfig"), 125, QStringLiteral("Configurare"), true, true, true);
    AccActPontZi();
    acts->DisableEvents = false;
    acts->show();
}

// Unlike the single-employee window, this set offers no emptying or initialising of the month, and
// actShowCodPon is enabled from the start.
void frmC_PonDetXR::editSet() {
    wfActions* acts = Actions();
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    acts->Append(QStringLiteral("actShowCodPon"), 114, QStringLiteral("CodifPon"), false, true, true);
    acts->Append(QStringLiteral("actValid"), 120, QStringLiteral("Validez"), false, true, true);
    acts->Append(QStringLiteral("actRenunt"), 121, QStringLiteral("Renunt"), false, true, true);
    acts->DisableEvents = false;
    acts->show();
}

void frmC_PonDetXR::AccActPontZi() {
    setAction("actInOut", hasRow());
    setAction("actModPontZi", hasRow(), mayEdit() && canWrite());
}

bool frmC_PonDetXR::followUpBoxes() const {
    return IsFollowUpUser();
}

// Restricted users get the day whose hours box was entered last, as recorded by hoursBoxEntered;
// others get 0.
int16_t frmC_PonDetXR::codifPonDay() const {
    return restrictedUser() ? ziCrt_ : int16_t(0);
}

void frmC_PonDetXR::hoursBoxEntered(int day) {
    // Stored before the base handler runs, so codifPonDay already answers for the new day if it is
    // asked from there.
    ziCrt_ = int16_t(day);
    ExtTimesheet::hoursBoxEntered(day);
}

void frmC_PonDetXR::enableGrids(bool enabled) {
    ExtTimesheet::enableGrids(enabled);
    // The test covers a call that comes before buildWindow has created the employee list.
    if (DBgr_Ang) DBgr_Ang->setEnabled(enabled);
}

int16_t frmC_PonDetXR::FilterHoursKey(int day, int16_t ascii) const {
    // The result is the key to accept: returning ascii lets it through, and 0 drops it, so a
    // follow-up user cannot type into the hours boxes.
    if (IsFollowUpUser()) return 0;
    return ExtTimesheet::FilterHoursKey(day, ascii);
}

int16_t frmC_PonDetXR::FilterMinutesKey(int day, int16_t ascii) const {
    // While the day holds a code or nothing every key passes; the check decides.
    if (!cells::IsNumber(DBtx_Zo[day - 1]->Text())) return ascii;
    return ExtTimesheet::FilterMinutesKey(day, ascii);
}

// Starts editing the current row. Users who are not restricted keep the boxes as
// EnableEditZile(true) leaves them; for restricted users the month may be switched or refused and
// the boxes narrowed. modEdit_ is set only at the end, so a refusal leaves the window out of the
// edit state.
void frmC_PonDetXR::ModPontZi() {
    if (!hasRow() || !mayEdit() || !canWrite()) return;
    // The clerk edits the row as stored now; the save asks when it changes meanwhile.
    ShowStoredRow();
    EnableEditZile(true);
    if (restrictedUser()) {
        // Yesterday by the database server's clock, not the workstation's. The serial counts days
        // from 30 December 1899: 45658 is 1 January 2025, and one less gives 31 December 2024.
        const QDate yesterday = QDate::fromJulianDay(
            QDate(1899, 12, 30).toJulianDay() +
            qint64(stravon::Dialect::ServerNow(*DBConn).datePart().serial()) - 1);
        const QDate end = QDate(anul_, luna_, 1).addMonths(1).addDays(-1);
        QDate latest;
        auto cal = DBConn->Execute(QStringLiteral("SELECT Anul,Luna,Ziua FROM pCaLun WHERE Cod_Unit=%1 "
                                                  "ORDER BY Anul DESC,Luna DESC,Ziua DESC LIMIT 1")
                                       .arg(CCod_Unit));
        if (cal && !cal->IsEmpty())
            latest = QDate(field(cal, QStringLiteral("Anul")).toInt32(), field(cal, QStringLiteral("Luna")).toInt32(),
                           field(cal, QStringLiteral("Ziua")).toInt32());
        // With May 2024 as the base month, end is 31 May. If yesterday is 31 May or earlier, the
        // edit goes on in the month shown. If it is 3 June and the calendar reaches at least that
        // day, June is shown instead; if the calendar stops before it, the edit is refused.
        if (end < yesterday && latest.isValid() && latest >= yesterday) {
            if (!next_) ToggleMonth();
            monthCaption();
        } else if (yesterday > end) {
            Host().messageBox(QStringLiteral("Nu aveti acces la modificarea pontajului."), kTitle, kWarning);
            // Undoes the EnableEditZile(true) made above, before the return.
            EnableEditZile(false);
            return;
        }
        for (int i = 0; i < 31; ++i) {
            const QString code = DBtx_Zo[i]->Text().trimmed();
            // A box stays open only when it is empty or holds one of the listed codes: BA can be
            // changed, while 8 cannot. The test can only close boxes, never open one that
            // EnableEditZile left disabled, and the minutes are closed for all days.
            bool open = code.isEmpty();
            for (const char* c : kFollowUpCodes) open = open || code == QLatin1String(c);
            DBtx_Zo[i]->setEnabled(DBtx_Zo[i]->isEnabled() && open);
            DBtx_Zm[i]->setEnabled(false);
        }
    }
    // The value 2 is the editing state tested by Init, the header sort, actLunaUrm and
    // QueryUnload.
    modEdit_ = 2;
    SetCuloriMod();
    editSet();
    ck_Lkd->setFocus();
}

void frmC_PonDetXR::showList(const QString& title, const QString& sql, const QString& type) {
    TitluListaPontaje = title;
    SubtitluListaPontaje.clear();
    {
        // The inner block destroys the viewer before this window is activated again. It is shown
        // only if its Init succeeds.
        frmListaPontaje viewer;
        if (viewer.Init(sql, type)) viewer.ShowModal(this);
    }
    corvalt::host::bxActivateWindow(this);
    Actions()->show();
}

QString frmC_PonDetXR::ErrorListSql() {
    // The same right is tested in workPlaceFilter, and the two must stay in step: that filter
    // names t.Cod_LocM, which exists only when it is selected here.
    const bool filter = !modApp::HasAccessLM(QStringLiteral("idAccesLM"), 14);
    auto select = [&](const char* cell, int tipZ) {
        return QStringLiteral("SELECT CentruCost1 AS CentruCost,CodCartela,Marca,rtrim(Nume)||' '||rtrim(Prenume) AS Nume,"
                              "RoSemnificatie AS Obs,Intrare,Iesire") +
               (filter ? QStringLiteral(",Cod_LocM") : QString()) +
               QStringLiteral(" FROM pV_PontatiAbsent p_PontajPerechi WHERE CodDiagrama=@CodNod"
                              " AND AnI=CAST(SUBSTR(@DataStart,1,4) AS INTEGER) AND LunaI=CAST(SUBSTR(@DataStart,6,2) AS INTEGER)"
                              " AND ZiuaI=CAST(SUBSTR(@DataStart,9,2) AS INTEGER)"
                              " AND EXISTS (SELECT * FROM pPontZi Z WHERE COALESCE(Z.p@Ziua,'')='%1' AND Z.Cod_Unit=@CodNod"
                              " AND Z.Cod_Unit=p_PontajPerechi.CodDiagrama AND Z.Anul=p_PontajPerechi.AnI"
                              " AND Z.Luna=p_PontajPerechi.LunaI AND Z.Marca=p_PontajPerechi.Marca)"
                              " AND EXISTS (SELECT * FROM pCaLun C WHERE C.Cod_Unit=p_PontajPerechi.CodDiagrama"
                              " AND C.Anul=p_PontajPerechi.AnI AND C.Luna=p_PontajPerechi.LunaI"
                              " AND C.Ziua=p_PontajPerechi.ZiuaI AND C.TipZ=%2)")
                   .arg(QLatin1String(cell))
                   .arg(tipZ);
    };
    // Joins two cases for the day in @DataStart: an empty cell on a day with TipZ 1, and a cell
    // holding -- on a day with TipZ 0. UNION also removes identical rows.
    return QStringLiteral("SELECT * FROM (") + select("", 1) + QStringLiteral(" UNION ") + select("--", 0) +
           QStringLiteral(") t") + workPlaceFilter(QStringLiteral("t.Cod_LocM")) +
           QStringLiteral(" ORDER BY CentruCost, Nume, coalesce(Intrare, Iesire)");
}

// Lists each employee and calendar day in the date range whose cell is empty although TipZ is
// above 0. pPontZi is joined with LEFT JOIN, so an employee with no day row at all is reported for
// each such day.
QString frmC_PonDetXR::PontajLipsaSql() {
    // The day as 'yyyy-mm-dd', and its key yyyymmdd against the two dates.
    const QString two = QStringLiteral("CASE WHEN C.%1<10 THEN '0' ELSE '' END||CAST(C.%1 AS VARCHAR(2))");
    const QString day = QStringLiteral("CAST(C.Anul AS VARCHAR(4))||'-'||") + two.arg(QStringLiteral("Luna")) +
                        QStringLiteral("||'-'||") + two.arg(QStringLiteral("Ziua"));
    QString cell = QStringLiteral("CASE C.Ziua");
    // The calendar has one row per day, but the timesheet keeps the days in columns p1 to p31. The
    // CASE picks the column that belongs to the calendar row: p7 for day 7.
    for (int d = 1; d <= 31; ++d) cell += QStringLiteral(" WHEN %1 THEN Z.p%1").arg(d);
    cell += QStringLiteral(" END");
    // Dates are compared as whole numbers: 7 May 2024 is 2024*10000 + 5*100 + 7 = 20240507, the
    // same number as 2024-05-07 without its dashes. This also works for a range that crosses
    // months.
    return QStringLiteral("SELECT Ps.Marca AS Marca,TRIM(Pn.Nume)||' '||TRIM(Pn.Prenume) AS Nume,LM.CentruCost1 AS CentruCost1,") +
           day + QStringLiteral(" AS Ziua,Ps.Cod_LocM AS Cod_LocM FROM pCorvalt Ps INNER JOIN pPerson Pn ON "
                                "Pn.Cod_Unit=Ps.Cod_Unit AND Pn.Marca=Ps.Marca INNER JOIN pCaLun C ON C.Cod_Unit=Ps.Cod_Unit AND "
                                "C.Anul=Ps.Anul AND C.Luna=Ps.Luna LEFT JOIN pLocMunca LM ON LM.Cod_Unit=Ps.Cod_Unit AND "
                                "LM.Anul=Ps.Anul AND LM.Luna=Ps.Luna AND LM.Cod_LocM=COALESCE(Ps.Cod_LocM,0) LEFT JOIN pPontZi Z "
                                "ON Z.Cod_Unit=Ps.Cod_Unit AND Z.Anul=Ps.Anul AND Z.Luna=Ps.Luna AND Z.Marca=Ps.Marca "
                                "WHERE Ps.Cod_Unit=@CodNod AND Ps.InAct=0 AND C.TipZ>0 AND "
                                "C.Anul*10000+C.Luna*100+C.Ziua BETWEEN CAST(REPLACE(@DataStart,'-','') AS INTEGER) AND "
                                "CAST(REPLACE(@DataEnd,'-','') AS INTEGER) AND COALESCE(") +
           cell + QStringLiteral(",'')=''");
}

// Gives one row per timesheet record of the month in @DataStart, with p1 to p31 renamed Zi1 to
// Zi31. Ord is numbered by name inside this query, before MonthlyListSql applies the work-place
// filter.
QString frmC_PonDetXR::PontajLunarSql() {
    QString days;
    for (int d = 1; d <= 31; ++d) days += QStringLiteral("Z.p%1 AS Zi%1,").arg(d);
    return QStringLiteral("SELECT Z.Marca AS Marca,TRIM(Pn.Nume)||' '||TRIM(Pn.Prenume) AS Nume,LM.CentruCost1 AS CentruCost,") +
           days +
           QStringLiteral("ROW_NUMBER() OVER (ORDER BY Pn.Nume,Pn.Prenume,Z.Marca) AS Ord,Ps.Cod_LocM AS Cod_LocM FROM "
                          "pPontZi Z INNER JOIN pPerson Pn ON Pn.Cod_Unit=Z.Cod_Unit AND Pn.Marca=Z.Marca LEFT JOIN pCorvalt Ps "
                          "ON Ps.Cod_Unit=Z.Cod_Unit AND Ps.Anul=Z.Anul AND Ps.Luna=Z.Luna AND Ps.Marca=Z.Marca LEFT JOIN "
                          "pLocMunca LM ON LM.Cod_Unit=Z.Cod_Unit AND LM.Anul=Z.Anul AND LM.Luna=Z.Luna AND "
                          "LM.Cod_LocM=COALESCE(Ps.Cod_LocM,0) WHERE Z.Cod_Unit=@CodNod AND "
                          "Z.Anul=CAST(SUBSTR(@DataStart,1,4) AS INTEGER) AND Z.Luna=CAST(SUBSTR(@DataStart,6,2) AS INTEGER)");
}

// The two table functions of the lists are queries of the program, put where the
// lists name them.
QString frmC_PonDetXR::MissingListSql() {
    // The inner query has its own WHERE, so the filter can be added only outside it, and
    // PontajLipsaSql must keep Cod_LocM among its columns for that.
    return QStringLiteral("SELECT * FROM (") + PontajLipsaSql() + QStringLiteral(") PS") +
           workPlaceFilter(QStringLiteral("PS.Cod_LocM"));
}

QString frmC_PonDetXR::MonthlyListSql() {
    return QStringLiteral("SELECT * FROM (") + PontajLunarSql() + QStringLiteral(") t ") +
           workPlaceFilter(QStringLiteral("t.Cod_LocM"));
}

// True lets the window close. Without an edit in progress nothing is asked.
bool frmC_PonDetXR::QueryUnload() {
    if (modEdit_ != 2) return true;
    if (Host().messageBox(QStringLiteral("Salvati modificarile facute?"), kTitle, kQuestion) != kIdYes) {
        // Giving up drops the queue and the editing state together, so a further closing request
        // passes the first test without asking again.
        queue_.Clear();
        modEdit_ = 0;
        return true;
    }
    // A save that refuses the cells or fails keeps the window open, editing, with the typed values.
    return ValPontZi();
}

void frmC_PonDetXR::OnAfterLoad() {
    ExtTimesheet::OnAfterLoad();
    DBgr_Ang->setFocus();
}

void frmC_PonDetXR::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    if (name == QLatin1String("actLunaUrm")) {
        // The month stays fixed during an edit, because the typed cells belong to the month shown.
        if (modEdit_ == 2) return;
        ToggleMonth();
        monthCaption();
        Actions()->show();
    } else if (name == QLatin1String("actBolnavi")) {
        {
            // Opened for the month shown, which may be the next one, and destroyed before the
            // focus returns to the employee list.
            frmBolnavi sick;
            if (sick.Init(this, ShownYear(), ShownMonth(), marca_)) sick.ShowModal(this);
        }
        DBgr_Ang->setFocus();
    } else if (name == QLatin1String("actListaERR")) {
        showList(QStringLiteral("Lista persoanelor cu pontaje eronate sau lipsa"), ErrorListSql(), QStringLiteral("ListaERR"));
    } else if (name == QLatin1String("actListaPontajLipsa")) {
        showList(QStringLiteral("Lista persoanelor care nu au pontaje"), MissingListSql(), QStringLiteral("ListaPontajeLipsa"));
    } else if (name == QLatin1String("actListaPontajLN")) {
        showList(QStringLiteral("Lista pontaj lunar"), MonthlyListSql(), QStringLiteral("ListaPontajLN"));
    } else if (name == QLatin1String("actConfig")) {
        return;  // nothing to configure yet
    } else {
        ExtTimesheet::Actions_OnExecute(action);
        // After a successful save modEdit_ is 0 again and the focus goes back to the list; when
        // the save is refused the edit is still on, so the focus is not moved to the list.
        if (name == QLatin1String("actValid") && modEdit_ == 0) DBgr_Ang->setFocus();
        return;
    }
    corvalt::host::bxActivateWindow(this);
}

}  // namespace corvalt::time::time252
