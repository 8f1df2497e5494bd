// The filter frame the seven list windows share: the same clerk's choices made in
// each window's frame (a commission, a work place, an employee, a contract type, as
// far as the window offers them) give each window's lists the clause they build from
// them, and a switch cleared takes its filter out again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>

#include <functional>

#include "lists/ListClauses.h"
#include "lists/bank/frmC_CfgLstDive.h"
#include "lists/bank/modLsDive.h"
#include "lists/bank/modLsDiveSql.h"
#include "lists/debts/frmC_CfgLstDato.h"
#include "lists/debts/modLsDato.h"
#include "lists/personnel/modLsPers.h"
#include "lists/statements/modLsStPl.h"
#include "lists/statistics/frmC_CfgLstStatis.h"
#include "lists/statistics/modLsStatis.h"
#include "lists/statistics/modLsStatisHeadCount.h"
#include "lists/tests/lists_support.h"
#include "lists/timesheet/frmC_CfgLstPEl.h"
#include "lists/timesheet/frmC_CfgLstPontaj.h"
#include "lists/timesheet/modLsPEl.h"
#include "lists/timesheet/modLsPontaj.h"

namespace corvalt::lists::filterframetest {
namespace {

using corvalt::Value;
namespace wt = corvalt::widgets::testing;

// The statistical lists read their window only while a list runs: the clause is
// taken by a builder that stands in for the sex list's (type 5) for one call.
QString statisClause(QWidget* w) {
    QString clause;
    modLsStatis::RegisterBuilder(5, -1, [&clause](int) { clause = modLsStatis::GetExtraWhere(); });
    modLsStatis::SelLsStatis(w);
    modLsStatis::RegisterBuilder(5, -1, [](int) { modLsStatis::LsStatisSexe(); });
    return clause;
}

// A window's clause read while the global its lists read the window from holds it.
template <class Holder>
QString heldClause(Holder& holder, QWidget* w, QString (*clause)()) {
    holder = w;
    const QString s = clause();
    holder = nullptr;
    return s;
}

// One window: where its frame has each of the four filters (the switch, and for
// the employee the box), the list type it is left on, and how its lists read the
// clause from it.
struct WindowCase {
    const char* window;
    const char* commission;  // switch of DBtx_CoSF, or null
    const char* workPlace;   // switch of DBtx_LocM
    const char* employee;    // switch of `employeeBox`
    const char* employeeBox;
    const char* contract;  // switch of DBcb_TipContr
    int listType;          // -1: as the window opens
    std::function<QString(QWidget*)> clause;
    // Commission 3, work place 12, employee 7, contract type 1 (Determinat), by the
    // rules of the window's lists, with no access limit (the plain configuration):
    const char* expected;
};

const WindowCase kWindows[] = {
    // Payroll lists: commissions and work places as lists "in (...)" with the
    // operator "=", the contract type's code, the employees as a list.
    {lists::kListWindowName, "ck_Filt(0)", "ck_Filt(1)", "ck_FiltMarca", "DBtx_Marca", "ck_Filt(3)", -1,
     [](QWidget* w) { return heldClause(modLsStPl::frmLs, w, &modLsStPl::GetExtraWhere); },
     " AND Ex.CoSF in ( 3 )  AND Ps.Cod_LocM in ( 12 )  AND Ps.TipContr=1 AND Ps.Marca in (7)"},
    // Miscellaneous lists: the same lists as " IN (...)", no employee filter.
    {modLsDive::kDiveWindowName, "ck_Filt(0)", "ck_Filt(1)", nullptr, nullptr, "ck_Filt(4)", -1,
     [](QWidget* w) { return heldClause(modLsDive::fLsDive, w, &modLsDive::GetExtraWhereDive); },
     " AND Ex.CoSF IN (3) AND Ps.Cod_LocM IN (12) AND Ps.TipContr=1"},
    // Statistical lists: one code each, the employee last.
    {lists::kStatisWindowName, "ck_Filt(0)", "ck_Filt(1)", "ck_xMarca", "DBtx_xMarca", "ck_Filt(3)", 5,
     statisClause, " AND Ex.CoSF=3 AND Ps.Cod_LocM=12 AND Ps.TipContr=1 AND Ps.Marca=7"},
    // Timesheet lists: one code each, no employee filter.
    {lists::kPontWindowName, "ck_Filt(0)", "ck_Filt(1)", nullptr, nullptr, "ck_Filt(3)", -1,
     [](QWidget* w) { return heldClause(modLsPont::frmLsPont, w, &modLsPont::GetExtraWherePont); },
     " AND Ex.CoSF=3 AND Ps.Cod_LocM=12 AND Ps.TipContr=1"},
    // Debt lists: the contract type before the employee.
    {lists::kDatoWindowName, "ck_Filt(0)", "ck_Filt(1)", "ck_Filt(2)", "DBtx_Marca", "ck_Filt(3)", -1,
     [](QWidget* w) { return heldClause(modLsDato::frmLsDato, w, &modLsDato::GetExtraWhereDato); },
     " AND Ex.CoSF=3 AND Ps.Cod_LocM=12 AND Ps.TipContr=1 AND Ps.Marca=7"},
    // Personnel lists: over the month's rows `t`, the work places as a list after the
    // contract type; no commission and no employee filter.
    {lists::kPersWindowName, nullptr, "ck_Filt(6)", nullptr, nullptr, "ck_Filt(4)", -1,
     [](QWidget* w) { return heldClause(modLsPers::frmLsPers, w, &modLsPers::GetExtraWherePers); },
     " AND T.TipContr=1 AND t.Cod_LocM in ( 12 ) "},
    // Electronic timesheet lists: the employee, then the work place; no commission and
    // no contract type.
    {lists::kPElWindowName, nullptr, "ck_Filt(1)", "ck_Filt(0)", "DBtx_Marca", nullptr, -1,
     [](QWidget* w) { return heldClause(modLsPEl::frmLsPEl, w, &modLsPEl::GetExtraWherePEl); },
     " AND Ps.Marca=7 AND Ps.Cod_LocM=12"},
};

class FilterFrameTest : public liststest::ListWindowTest {
protected:
    void SetUp() override {
        ListWindowTest::SetUp();
        RegisterListsWindows();
    }
    void TearDown() override {
        if (w_) delete w_.data();
        QApplication::processEvents();
        ListWindowTest::TearDown();
    }
    // The window as the dispatcher makes it, shown and active.
    void openWindow(const char* name) {
        w_ = modApp::WindowFactoryOf(QLatin1String(name))();
        ASSERT_TRUE(w_);
        ASSERT_TRUE(w_->Init());
        modApp::RegisterInstance(w_->objectName(), w_);
        w_->setAttribute(Qt::WA_DontShowOnScreen);
        w_->show();
        QApplication::setActiveWindow(w_);
        w_->activateWindow();
        QApplication::processEvents();
    }
    WindowControls c() const { return WindowControls(w_.data()); }
    bool on(const char* tick) const { return c().Value(QLatin1String(tick)).toInt32() == 1; }
    // The switch ticked, the code typed into its box and the box left with Tab.
    void typeCode(const char* tick, const char* box, const char* code) {
        c().SetValue(QLatin1String(tick), Value(int32_t(1)));
        ASSERT_TRUE(c().Enabled(QLatin1String(box))) << box;
        QWidget* editor = w_->findChild<fernholt::DBTextBox*>(QLatin1String(box))->getTextBox();
        editor->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), editor) << box;
        wt::type(QLatin1String(code));
        wt::key(Qt::Key_Tab);
        EXPECT_TRUE(on(tick)) << tick << " cleared on leaving \"" << code << "\"";
    }

    QPointer<wfForm> w_;
};

TEST_F(FilterFrameTest, TheSameChoicesGiveEachWindowsListsTheirClause) {
    for (const WindowCase& k : kWindows) {
        SCOPED_TRACE(k.window);
        openWindow(k.window);
        if (k.listType >= 0) c().SetID(QStringLiteral("DBcb_TipLista(0)"), Value(int32_t(k.listType)));
        if (k.commission) typeCode(k.commission, "DBtx_CoSF", "3");
        if (k.workPlace) typeCode(k.workPlace, "DBtx_LocM", "12");
        if (k.employee) typeCode(k.employee, k.employeeBox, "7");
        if (k.contract) {
            c().SetValue(QLatin1String(k.contract), Value(int32_t(1)));
            c().SetID(QStringLiteral("DBcb_TipContr"), Value(int32_t(1)));
        }
        EXPECT_EQ(k.clause(w_), QLatin1String(k.expected));
        delete w_.data();
        QApplication::processEvents();
    }
}

TEST_F(FilterFrameTest, AClearedSwitchTakesItsFilterOutOfTheClause) {
    // The work place typed and its switch cleared again: the box is emptied and
    // closed, and no window's clause names a work place.
    for (const WindowCase& k : kWindows) {
        SCOPED_TRACE(k.window);
        openWindow(k.window);
        if (k.listType >= 0) c().SetID(QStringLiteral("DBcb_TipLista(0)"), Value(int32_t(k.listType)));
        typeCode(k.workPlace, "DBtx_LocM", "12");
        c().SetValue(QLatin1String(k.workPlace), Value(int32_t(0)));
        EXPECT_EQ(c().Text(QStringLiteral("DBtx_LocM")), QString());
        EXPECT_FALSE(c().Enabled(QStringLiteral("DBtx_LocM")));
        EXPECT_FALSE(k.clause(w_).contains(QLatin1String("Cod_LocM"), Qt::CaseInsensitive));
        delete w_.data();
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace corvalt::lists::filterframetest
