/*
 * Builds the employee's part of the window and runs the statements behind it. Typed text goes to
 * searchTyped, which keeps its rows in rcsNume_; choose then takes the name and number from the
 * current row of that same record set. A number goes to ReadMonth, whose personal row serves fill
 * for display and PrepareTimesheet for the daily timesheet. The unit and the month come from
 * globals, so a change of month needs the rows read again. The boxes are found by object name,
 * which ties the name tables to the constructor.
 */
#include "time/sickleave/EmployeeFrame.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>

#include <algorithm>

#include "controls/bound/DBTextBox.h"
#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"
#include "shell/DBUtils.h"
#include "shell/DailyTimesheetLink.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/modApp.h"
#include "shell/wfZorvexInterface.h"
#include "staff/MonthKeyRows.h"
#include "time/edition252/mod_Brevik.h"
#include "time/sickleave/FoaieBoala.h"
#include "time/sickleave/GridFB.h"
#include "time/sickleave/frmC_FBCommon.h"
#include "time/sickleave/mod_FB.h"

namespace corvalt::time::timesick {

using namespace fbform;

namespace {

// The boxes that clear() empties. The number is left out, so it stays while the data beside it is
// blank. Each name must match an object name given in the constructor.
const char* const kShown[] = {"DBtx_Nume", "DBtx_Ind", "DBtx_TipAnga", "DBtx_Retea", "DBtx_LocM", "DBtx_Func",
                              "DBtx_TipCon"};

}  // namespace

// The widgets belong to their Qt parents, which delete them; the pointers kept here do not own
// them and are not to be used after the window is gone.
EmployeeFrame::EmployeeFrame(QWidget* window) {
    // The object name is set here because box(name) later searches by it; renaming one means
    // changing its uses in clear() and fill() too.
    auto box = [](QWidget* parent, const QString& n, const QString& caption) {
        auto* b = new fernholt::DBTextBox(parent);
        b->setObjectName(n);
        if (!caption.isEmpty()) b->setCaption(caption);
        return b;
    };
    frame_ = new QGroupBox(QStringLiteral("Angajat"), window);
    frame_->setObjectName(QStringLiteral("fr_DaSalAng"));
    auto* emp = new QGridLayout(frame_);
    number_ = box(frame_, QStringLiteral("DBtx_Marca"), QStringLiteral("Marca :"));
    name_ = box(frame_, QStringLiteral("DBtx_Nume"), QStringLiteral("Nume :"));
    auto* ind = box(frame_, QStringLiteral("DBtx_Ind"), QStringLiteral("Ind. :"));
    month_ = new QLabel(frame_);
    month_->setObjectName(QStringLiteral("lb_LunAn"));
    month_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    emp->addWidget(number_, 0, 0);
    emp->addWidget(name_, 0, 1, 1, 2);
    emp->addWidget(ind, 0, 3);
    emp->addWidget(month_, 0, 4);
    const std::pair<const char*, const char*> data[] = {{"DBtx_TipAnga", "Tip angajat :"}, {"DBtx_Retea", "Retea :"},
                                                        {"DBtx_TipCon", "Tip contract :"}, {"DBtx_LocM", "Loc munca :"},
                                                        {"DBtx_Func", "Functia :"}};
    int c = 0;
    for (const auto& [n, cap] : data) {
        auto* b = box(frame_, QLatin1String(n), QLatin1String(cap));
        // Display only: these boxes get their text from fill(). The name and the number stay
        // enabled for typing.
        b->setEnabled(false);
        // Three boxes to a row, under the first row: c = 4, the function, goes to row 2, column 1.
        emp->addWidget(b, 1 + c / 3, c % 3);
        ++c;
    }
    ind->setEnabled(false);

    // The name search's list, over the window under the name box.
    list_ = new lattora::DBGrid(window);
    // A child of the window and not of the frame, so it can reach below the frame's edge when
    // shown.
    list_->setObjectName(QStringLiteral("dbGrid"));
    list_->hide();
}

// Returns null for a name that no box has, and the callers use the result without a test.
fernholt::DBTextBox* EmployeeFrame::box(const char* name) const {
    return frame_->findChild<fernholt::DBTextBox*>(QLatin1String(name));
}

void EmployeeFrame::clear() const {
    // Without the block, emptying the name would count as a change to it, as if the clerk had
    // typed. Signals are on again at the end whatever their state was before.
    name_->blockSignals(true);
    for (const char* n : kShown) box(n)->setText(QString());
    name_->blockSignals(false);
}

// Needs a record set standing on a row. The name is written with signals blocked, as in clear(),
// so showing an employee does not look like typing a search.
void EmployeeFrame::fill(const std::shared_ptr<stravon::DBRecordset>& employee) const {
    name_->blockSignals(true);
    name_->setText(fieldOf(employee, "Nume_Pren").toText());
    name_->blockSignals(false);
    box("DBtx_Ind")->setText(fieldOf(employee, "Ind").toText().trimmed());
    // The row holds a numeric code; the text shown is looked up in the matching global array. The
    // network and the contract type work the same way.
    box("DBtx_TipAnga")->setText(OthersUtils::GetDenFromAry(GCf_TipAngaMat, int32_t(num(fieldOf(employee, "TipAnga")))));
    box("DBtx_Retea")->setText(OthersUtils::GetDenFromAry(GCf_ReteaMat, int32_t(num(fieldOf(employee, "Retea")))));
    box("DBtx_LocM")->setText(fieldOf(employee, "Den_LocM").toText());
    box("DBtx_Func")->setText(fieldOf(employee, "Den_Func").toText());
    box("DBtx_TipCon")->setText(
        OthersUtils::GetDenFromAry(GCf_TipContrMat, int32_t(num(fieldOf(employee, "TipContr")))));
}

// Runs a new query for the text as it stands now; blank text just hides the list and leaves the
// last record set in place.
void EmployeeFrame::searchTyped(QWidget* window) {
    const QString t = name_->Text().trimmed();
    if (t.isEmpty()) {
        list_->hide();
        return;
    }
    const QString corvalt = DBUtils::MonthTable(QStringLiteral("Corvalt"));
    // The inner SELECT gives the joined name a column called Nume, which the outer WHERE can then
    // test. COALESCE matters because joining a null Ind would make the whole name null and lose
    // the employee. The arg calls apply to the literal next to them and not to the typed text, so
    // a "%1" typed is not replaced.
    QString sql = QStringLiteral("SELECT * FROM (SELECT TRIM(Nume_Pren) || ' ' || COALESCE(Ind,'') AS Nume, Marca, "
                                 "Cod_LocM FROM ") +
                  corvalt + QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3) N WHERE ")
                      .arg(CCod_Unit)
                      .arg(GCf_A_s)
                      .arg(GCf_L_s) +
                  DBUtils::SearchCondition(*DBConn, QStringLiteral("Nume"), t, DBUtils::SearchAt::Anywhere,
                                           QStringLiteral("Nume"));
    // Without this access the rows are cut to the work places listed for the user in the same unit
    // and month; this is why the inner SELECT also carries Cod_LocM.
    if (!modApp::HasAccessLM(QStringLiteral("idAccesLM"), 14))
        sql += QStringLiteral(" AND Cod_LocM IN (SELECT Cod_LocM FROM ") +
               DBUtils::MonthTable(QStringLiteral("LMAcces")) +
               QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND CUser='")
                   .arg(CCod_Unit)
                   .arg(GCf_A_s)
                   .arg(GCf_L_s) +
               DBUtils::QuoteSql(wfZorvexInterface::GetUserName().Account) + QStringLiteral("')");
    sql += QStringLiteral(" ORDER BY Nume");
    try {
        modApp::WriteExecLog(sql);
        rcsNume_ = DBConn->Execute(sql);
        // Hidden in the grid but still in the record set, since choose() reads Marca from it.
        rcsNume_->Fields()->Item(QStringLiteral("Marca"))->setVisible(false);
        rcsNume_->Fields()->Item(QStringLiteral("Cod_LocM"))->setVisible(false);
        list_->setDBDataSource(rcsNume_);
        const QRect r = name_->geometry();
        const QPoint at = name_->mapTo(window, QPoint(0, r.height() + 2));
        // Runs to 10 pixels from the window's right edge but is at least 200 wide: in a window of
        // 900 with the box at 300 it gets 590, with the box at 750 it gets 200.
        list_->setGeometry(at.x(), at.y(), std::max(200, window->width() - at.x() - 10), 150);
        list_->show();
        // Brings it in front of the sibling widgets, which would otherwise cover it.
        list_->raise();
    } catch (const corvalt::Error& e) {
        // A failing statement is logged and the list hidden; the error goes no further, so typing
        // can continue.
        Host().logError(e.numberAndDescription(), QStringLiteral("frm_FB::DBtx_Nume_Change"));
        list_->hide();
    }
}

// Works on the row the grid stands on, as both share the record set. On false, `name` and `marca`
// keep what they held and the list is left as it is.
bool EmployeeFrame::choose(QString& name, int32_t& marca) {
    if (!rcsNume_ || rcsNume_->IsEmpty() || rcsNume_->Eof()) return false;
    name = fieldOf(rcsNume_, "Nume").toText();
    marca = fieldOf(rcsNume_, "Marca").toInt32();
    list_->hide();
    return true;
}

// Follows the same placing as searchTyped but keeps the current height. A hidden list needs
// nothing, because the next search places it.
void EmployeeFrame::placeList(QWidget* window) const {
    if (!list_->isVisible()) return;
    const QPoint at = name_->mapTo(window, QPoint(0, name_->height() + 2));
    list_->setGeometry(at.x(), at.y(), std::max(200, window->width() - at.x() - 10), list_->height());
}

// Offers the same employees as the name search, with the same limit by work place but no text
// condition. In the finished text the parts are separated by two backslashes and a semicolon. The
// conditional needs its parentheses: without them the whole text before the question mark would
// become part of the condition.
QString EmployeeFrame::LookupDefinition() {
    return QStringLiteral("x07\\\\;SELECT Marca AS marca, TRIM(Nume_Pren) || ' ' || COALESCE(Ind,'') AS Nume FROM ") +
        DBUtils::MonthTable(QStringLiteral("Corvalt")) +
        QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3").arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s) +
        (modApp::HasAccessLM(QStringLiteral("idAccesLM"), 14)
             ? QString()
             : QStringLiteral(" AND Cod_LocM IN (SELECT Cod_LocM FROM ") +
                   DBUtils::MonthTable(QStringLiteral("LMAcces")) +
                   QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND CUser='")
                       .arg(CCod_Unit)
                       .arg(GCf_A_s)
                       .arg(GCf_L_s) +
                   DBUtils::QuoteSql(wfZorvexInterface::GetUserName().Account) + QStringLiteral("')")) +
        QStringLiteral(" ORDER BY Nume\\\\;marca\\\\;Nume\\\\;");
}

// Reads the personal row, then the certificates, then the bases. An error on the way is thrown, so
// a caller never gets a half-filled result.
EmployeeFrame::MonthRows EmployeeFrame::ReadMonth(int32_t m, const QString& typeList) {
    // With InArh the table names change from pCorvalt to pArhCorvalt, and likewise for the others.
    const QString a = InArh ? QStringLiteral("Arh") : QString();
    const QString unit = QStringLiteral(" WHERE Cod_Unit=%1").arg(CCod_Unit);
    MonthRows rows;
    // The joins are inner ones: the employee's work place and function must exist in the same
    // month or no row comes back. COALESCE sends a null code to the row with code 0. The two
    // _diferente columns are constants 0, present so that the row has them.
    const QString sql =
        QStringLiteral("SELECT Ps.Cod_Unit,Ps.Marca,Ps.Nume_Pren,Ps.Ind,Ps.TipAnga,Ps.TipContr,Ps.Retea,Ps.InAct"
                       ",Lm.Den_LocM,Fu.Den_Func"
                       ",ZB_Cal,ZB_LNp,ZB_Uni,LB_Uni,ZB_CAS,LB_CAS,ZB_iCop,LB_iCop, 0 LB_Uni_diferente, 0 "
                       "LB_CAS_diferente  FROM p") +
        a + QStringLiteral("Corvalt Ps,p") + a + QStringLiteral("LocMunca Lm,p") + a +
        QStringLiteral("Functii Fu WHERE Ps.Cod_Unit=%1 AND Ps.Anul=%2 AND Ps.Luna=%3"
                       " AND Ps.Cod_Unit=Lm.Cod_Unit AND Ps.Anul=Lm.Anul AND Ps.Luna=Lm.Luna"
                       " AND Ps.Cod_Unit=Fu.Cod_Unit AND Ps.Anul=Fu.Anul AND Ps.Luna=Fu.Luna"
                       " AND COALESCE(Ps.Cod_LocM,0)=Lm.Cod_LocM AND COALESCE(Ps.Cod_Func,0)=Fu.Cod_Func"
                       " AND Ps.Marca=%4")
            .arg(CCod_Unit)
            .arg(GCf_A_s)
            .arg(GCf_L_s)
            .arg(m);
    modApp::WriteExecLog(sql);
    rows.employee = DBConn->Execute(sql);
    rows.certificates = mod_FB::GetRcsFB(m);
    // A null result is turned into an error here, because FormatGridFB works on the record set
    // next.
    if (!rows.certificates) throw corvalt::Error(5, QStringLiteral("GetRcsFB"), QStringLiteral("RcsFoiBoala"));
    mod_FB::FormatGridFB(rows.certificates, typeList);
    // Kept as text because it may be needed twice: for the first read, and for the read after the
    // row is made.
    const QString bases = QStringLiteral("SELECT * FROM p") + a + QStringLiteral("BazeCAS") + unit +
                          QStringLiteral(" AND Anul=%1 AND Luna=%2 AND marca=%3").arg(GCf_A_s).arg(GCf_L_s).arg(m);
    rows.bases = DBConn->Execute(bases);
    // His bases' row, where his month lacks it: made through the month's door; while
    // another work holds the month none is made, and it is shown as it would be made.
    if (rows.employee && !rows.employee->IsEmpty() && rows.bases->IsEmpty()) {
        staff::MakeMissingKeyRows(m, {QStringLiteral("BazeCAS")});
        rows.bases = staff::ReadRowOrDefaults(bases, m);
    }
    return rows;
}

// Mode 1 is tested first, so edition 252 counts in the other modes only. When neither applies,
// nothing is done and the answer is true.
bool EmployeeFrame::PrepareTimesheet(int32_t m, const std::shared_ptr<stravon::DBRecordset>& employee) {
    const QString a = InArh ? QStringLiteral("Arh") : QString();
    const QString month = QStringLiteral(" AND Anul=%1 AND Luna=%2 AND Marca=%3").arg(GCf_A_s).arg(GCf_L_s).arg(m);
    const QString unit = QStringLiteral(" WHERE Cod_Unit=%1").arg(CCod_Unit);
    if (GCf_CuPontZi == 1) {
        // His daily timesheet's row, made as his other rows are (none while the month is
        // held by another work).
        staff::MakeMissingKeyRows(m, {QStringLiteral("PontZi")});
    } else if (mod_FB::Editie252()) {
        // Comes before InAct is read, so the value copied into `employee` is the one stored after
        // this call; a refusal stops before anything is copied or the days are written.
        if (!mod_Brevik::PutInActLCrt(m)) return false;
        auto inAct = DBConn->Execute(QStringLiteral("SELECT InAct FROM p") + a + QStringLiteral("Corvalt") + unit +
                                     month);
        // Brings the row already in memory up to date without reading it all again; if no row
        // comes back, `employee` keeps its InAct.
        if (!inAct->IsEmpty())
            employee->Fields()->Item(QStringLiteral("InAct"))->setValue(
                inAct->Fields()->Item(QStringLiteral("InAct"))->Value());
        // The two dates of this record set are handed on with the month and the number, as the
        // last step once the state is settled.
        auto dates = OthersUtils::GetRcsDateAngPlec(m);
        corvalt::DailyTimesheet().PutPontZiMarca(GCf_A_s, GCf_L_s, m, fieldOf(dates, "DataUnit"),
                                                 fieldOf(dates, "DataPlec"));
    }
    return true;
}

}  // namespace corvalt::time::timesick
