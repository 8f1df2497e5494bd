// What the tests of the sick-leave certificate window share: the window offscreen
// over the fixture with the host's status line and rights, the employees named (a
// few more on work place 1), two stored certificates of employee 1, and a new
// certificate of employee 1 in the panel ready to be edited and saved.
#pragma once

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "codes/tests/codetables_support.h"
#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/grid/DBGrid.h"
#include "controls/text/TextDate.h"
#include "controls/text/TextNrFormat.h"
#include "platform/host/HostData.h"
#include "platform/host/ZorvexHost.h"
#include "platform/value/Regional.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/wfActions.h"
#include "shell/wfMain.h"
#include "shell/wfZorvexInterface.h"
#include "time/TimeWindows.h"
#include "time/sickleave/frmC_FB.h"
#include "shell/modGenerals.h"
#include "time/tests/sick_support.h"

// Failures name the texts.
static void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace corvalt::time {

using corvalt::Value;
using timesick::frmC_FB;
using namespace corvalt::fixture;
namespace wt = corvalt::widgets::testing;

}  // namespace corvalt::time

namespace corvalt::time::sickwindowtest {

// An amount as the window and its grid write it: the regional decimal separator.
inline QString amount(const char* text) {
    // Expected texts are written with a point and turned into the current regional form, so the
    // tests do not depend on the separator of the machine.
    return QString::fromLatin1(text).replace(QLatin1Char('.'), corvalt::Regional::current().decimalSeparator);
}

// Lets a test decide the write right without going through the host's rights. The flag is read
// whenever the window asks, and open() sets it before Init().
class Writable : public frmC_FB {
public:
    bool write = true;

protected:
    bool canWrite() const override { return write; }
};

// A check box clicked on its square, as the clerk does.
inline void clickSquare(fernholt::DBCheckBox* b) {
    auto* check = b->findChild<QCheckBox*>();
    // An ASSERT in a helper leaves only the helper. The calling test goes on, so its own checks
    // have to notice that the click did not happen.
    ASSERT_TRUE(check) << b->objectName().toStdString();
    QStyleOptionButton option;
    option.initFrom(check);
    // The style decides where the square lies inside the widget, so its rectangle is asked for and
    // its centre clicked. The centre of the whole widget could fall on the caption or on empty
    // space.
    const QRect square = check->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, check);
    QApplication::setActiveWindow(b->window());
    QTest::mouseClick(check, Qt::LeftButton, Qt::NoModifier, square.center());
    QApplication::processEvents();
}

// The fixture's employees get names; a few more join them on work place 1.
inline void employees(const std::function<void(const QString&)>& exec) {
    // The update has no month in its condition, so every row of the number in pCorvalt gets the
    // name. Ind is the letter shown after the name, as in "POPESCU ION A".
    const std::pair<int, const char*> names[] = {
        {kMarcaPopescu, "POPESCU ION"}, {kMarcaIonescu, "IONESCU MARIA"}, {kMarcaVip, "VIPESCU DAN"}};
    for (const auto& [m, n] : names)
        exec(QStringLiteral("UPDATE pCorvalt SET Nume_Pren='%1', Ind='A' WHERE Marca=%2")
                              .arg(QLatin1String(n))
                              .arg(m));
    // The names serve the search tests: an apostrophe, a percent sign and an underscore. The
    // apostrophe is doubled because the text goes straight into an SQL literal, and D'ARCY is what
    // gets stored. 9001 lies above the vacancy threshold of 9000 set in SetUp.
    const std::pair<int, const char*> more[] = {
        {12, "D''ARCY ANA"}, {15, "PROC 100% RADU"}, {16, "SUB_LINIE GELU"}, {9001, "POST VACANT"}};
    for (const auto& [m, n] : more)
        exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca,Nume_Pren,Ind,Cod_LocM,VIP) "
                                         "VALUES (1,%1,%2,%3,'%4','B',1,0)")
                              .arg(kYear)
                              .arg(kMonth)
                              .arg(m)
                              .arg(QLatin1String(n)));
}

// Joins the database fixture, the host session and the window. The tests reach the window through
// `window` and the controls by object name. Questions are answered from boxes.yes, and the texts
// shown gather in boxes.texts and host.boxes.
class SickWindowTest : public sicktest::SickTest {
protected:
    void SetUp() override {
        SickTest::SetUp();
        // The host, for the status line and the rights (none on every work place).
        RegisterTimeWindows();
        // The settings need the connection that SickTest::SetUp opened, the host starts from those
        // settings, and the rights go in before wfMain::Main runs. The globals below follow Main,
        // so the values of the test are the last ones written.
        ASSERT_TRUE(session.dir.isValid());
        session.writeSettings(DBConn->ConnectionString());
        session.startHost();
        // A plain pointer to the host owned by the session. It must not be used after
        // session.end().
        zhost = session.host.get();
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idFoiBoala"), 6);
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idAccesLM"), 0);
        ASSERT_TRUE(wfMain::Main({QStringLiteral("corvalt"), QStringLiteral("7")}));
        sicktest::SetupSickLeave();
        GCf_DenUnit = Value(QStringLiteral("SC Test SRL"));
        GCf_AccLimLM = 0;
        GCf_AccLimVIP = 0;
        AccesVIP = false;
        AccesLM = false;
        GCf_Vacant = Value(int32_t(9000));
        GCf_InRon = 1;
        employees([](const QString& sql) { exec(sql); });
    }
    void TearDown() override {
        // The windows go before the session and its host end. A window opened by the dispatcher is
        // not held in `window`, so a second delete looks it up by name. QPointer gives null for a
        // window already gone, and deleting null does nothing.
        delete window.data();
        if (wfForm* w = modApp::WindowInstance(QStringLiteral("frmC_FB"))) delete w;
        QApplication::processEvents();
        session.end();
        host.install();
        GCf_Vacant = Value();
        AccesVIP = false;
        SickTest::TearDown();
    }
    Writable* open(bool write = true) {
        // A second open() in a test destroys the first window, so control pointers taken before it
        // are dangling and must be fetched again.
        delete window.data();
        window = new Writable();
        window->write = write;
        EXPECT_TRUE(window->Init());
        // The statement builders read the open window by name.
        modApp::RegisterInstance(QStringLiteral("frmC_FB"), window);
        window->show();
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
        return window;
    }
    template <class T = QWidget>
    T* ctl(const QString& n) const {
        // Searches all levels below the window and gives null for an unknown name or another type.
        // box(), checked() and tip() hand the result on without a check.
        return window->findChild<T*>(n);
    }
    fernholt::DBTextBox* box(const QString& n) const { return ctl<fernholt::DBTextBox>(n); }
    QString text(const QString& n) const { return WindowControls(window.data()).Text(n); }
    int16_t checked(const QString& n) const { return ctl<fernholt::DBCheckBox>(n)->Value(); }
    fernholt::DBComboBox* tip() const { return ctl<fernholt::DBComboBox>(QStringLiteral("DBcb_TipBoala")); }
    void load(const QString& typed) {
        auto* m = box(QStringLiteral("DBtx_Marca"));
        QApplication::setActiveWindow(window);
        m->setFocus();
        QApplication::processEvents();
        // Emptied first so that the typed digits cannot join a number already there. The keys then
        // go to the inner line edit, because typing and Enter are what start the loading.
        m->setText(QString());
        auto* edit = m->findChild<QLineEdit*>(QStringLiteral("txtValueS"));
        QTest::keyClicks(edit, typed);
        QTest::keyClick(edit, Qt::Key_Return);
        QApplication::processEvents();
    }
    // Enter in the number box as it stands.
    void validate() {
        auto* edit = box(QStringLiteral("DBtx_Marca"))->findChild<QLineEdit*>(QStringLiteral("txtValueS"));
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_Return);
        QApplication::processEvents();
    }
    void press(Qt::Key key) {
        QWidget* f = QApplication::focusWidget();
        // The key goes to the focused widget, as from a keyboard, or to the window when the focus
        // is elsewhere. A key meant for the grid or a list therefore needs the focus moved there
        // first.
        QTest::keyClick(f && window->isAncestorOf(f) ? f : window.data(), key);
        QApplication::processEvents();
    }
    void focusGrid() {
        ctl<lattora::DBGrid>(QStringLiteral("DBgr_FB"))->setFocus();
        QApplication::processEvents();
    }
    // Employee 1's first certificate opened with F6 in a new window.
    void modifyFirst() {
        open();
        load(QStringLiteral("1"));
        // The grid needs the focus and a current row before F6, which opens the certificate the
        // recordset stands on.
        focusGrid();
        window->RcsFB()->MoveFirst();
        press(Qt::Key_F6);
    }
    bool offers(const char* action) const {
        // Contains comes first, so Item is asked only for an action that is there.
        return window->Actions()->Contains(QLatin1String(action)) &&
               window->Actions()->Item(QLatin1String(action))->Visible();
    }
    QString caption(const char* action) const {
        return window->Actions()->Item(QLatin1String(action))->Caption();
    }
    std::string hostBoxesText() const {
        QStringList t;
        for (const auto& b : host.boxes) t << b.text;
        return t.join(QStringLiteral(" // ")).toStdString();
    }
    static QString lastStatus() { return wfZorvexInterface::GetTextLCD(); }
    // Looks through all texts gathered so far. A test that expects a text to be absent has to
    // clear boxes.texts before the step.
    bool boxed(const QString& part) const { return boxes.texts.join(QLatin1Char('\n')).contains(part); }
    static QString where(int marca) {
        // Starts with a space, so it can be put straight after a table name.
        return QStringLiteral(" WHERE Cod_Unit=1 AND Anul=%1 AND Luna=%2 AND Marca=%3").arg(kYear).arg(kMonth).arg(marca);
    }
    // Two certificates of employee 1: an ordinary one and a child-care one.
    void certificates() {
        // The values are SQL literals, so strings and dates carry their own quotes. The totals
        // tests rely on these numbers: 5 calendar days, 3 of the employer and 2 of the fund,
        // 300.45 + 200, and a difference of 10.
        store(kMarcaPopescu, {{"CodBoala", "0"}, {"CodIAS", "'01'"}, {"D_InFB", "'2024-05-06'"},
                              {"D_SfFB", "'2024-05-10'"}, {"zBCal", "5"}, {"zBu", "3"}, {"zBa", "2"},
                              {"LBu", "300.45"}, {"LBa", "200"}, {"LBu_diferente", "10"}, {"BazaZil", "133.3333"},
                              {"PrClcFB", "75"}, {"BzZClc", "100"}, {"Se_CCM", "'CCMAM'"}, {"Nr_CCM", "'123'"},
                              {"RecalculProcFB", "1"}, {"LocPrescriere", "3"}});
        // The code is stored as a blank, so the window has to show the type's own, "00". Its 5
        // fund days and 400 count as child care in the totals.
        store(kMarcaPopescu, {{"CodBoala", "1"}, {"CodIAS", "' '"}, {"D_InFB", "'2024-05-13'"},
                              {"D_SfFB", "'2024-05-17'"}, {"zBCal", "5"}, {"zBa", "5"}, {"LBa", "400"},
                              {"zBLNp", "1"}});
    }
    QPointer<Writable> window;
    codes::testing::ProgramBoxes boxes;
    HostSession session;
    corvalt::host::ZorvexHost* zhost = nullptr;
};

// A new certificate of employee 1 in the panel, Monday 6 to Friday 10 May 2024.
class SickEditTest : public SickWindowTest {
protected:
    void SetUp() override {
        SickWindowTest::SetUp();
        workingCalendar();
        // May 2024 has 23 weekdays and 31 calendar days.
        GCf_ZiNorm = 23;
        GCf_ZileLuna = 31;
    }
    void TearDown() override {
        GCf_CuPontZi = 0;
        SickWindowTest::TearDown();
    }
    void start() {
        open();
        load(QStringLiteral("1"));
        press(Qt::Key_F8);
        // Stops start() when the panel did not open. The calling test still runs on.
        ASSERT_EQ(window->MyActions(), 1);
        date("TxDt_FB(0)", "2024-05-06");
        date("TxDt_FB(1)", "2024-05-10");
        date("TxDt_Acordarii", "2024-05-06");
        // The number holds an apostrophe on purpose, so saving it also exercises the quoting. The
        // 3 and 2 paid days add up to the 5 days from Monday to Friday.
        const std::pair<const char*, const char*> texts[] = {{"DBtx_CMser(0)", "CCMAM"}, {"DBtx_CMnr(0)", "12'34"},
                                                             {"DBtx_CodDiag", "J06"},    {"DBtx_zBCal", "5"},
                                                             {"DBtx_zBCalTotale", "5"},  {"DBtx_zBU", "3"},
                                                             {"DBtx_zBA", "2"}};
        for (const auto& [n, t] : texts) box(QLatin1String(n))->setText(QLatin1String(t));
        // The months of the base, so that the days are paid: 3000 over 30 days, 100 a day,
        // the days typed and left as the clerk does, so that the panel shows the base.
        ctl<zenthor::TextNrFormat>(QStringLiteral("txFm_SLuniFB"))->setText(QStringLiteral("3000"));
        type("DBtx_zClcFB", QStringLiteral("30"));
        // Boxes raised while filling the panel are dropped, so a test sees only those of its own
        // steps.
        host.clear();
    }
    void date(const char* n, const char* ymd) {
        ctl<zenthor::TextDate>(QLatin1String(n))->setCDateYMD(QLatin1String(ymd));
    }
    // Types into a box as the clerk does and leaves it with Enter.
    void type(const char* n, const QString& t) {
        auto* edit = box(QLatin1String(n))->findChild<QLineEdit*>(QStringLiteral("txtValueS"));
        ASSERT_TRUE(edit) << n;
        edit->setFocus();
        QApplication::processEvents();
        // The typed text replaces what the box held instead of being added to it.
        edit->selectAll();
        QTest::keyClicks(edit, t);
        QTest::keyClick(edit, Qt::Key_Return);
        QApplication::processEvents();
    }
    void clickBox(const char* n) {
        auto* b = ctl<fernholt::DBCheckBox>(QLatin1String(n));
        // Qt ignores clicks on a disabled widget, so without this check a click that did nothing
        // could pass for one that had no effect.
        ASSERT_TRUE(b && b->isVisible() && b->Enabled()) << n;
        clickSquare(b);
    }
    // Enters a date box and leaves it with Enter.
    void leaveDate(const char* n) {
        auto* d = ctl<zenthor::TextDate>(QLatin1String(n));
        QWidget* first = d->findChildren<QLineEdit*>().value(0);
        ASSERT_TRUE(first) << n;
        first->setFocus();
        QApplication::processEvents();
        // A date box holds several line edits, and Enter may only move to the next one. Up to
        // three are sent, stopping as soon as the focus is outside.
        for (int i = 0; i < 3 && d->isAncestorOf(QApplication::focusWidget()); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            QApplication::processEvents();
        }
    }
    std::vector<std::pair<QString, int>> shown() const {
        std::vector<std::pair<QString, int>> out;
        for (const auto& b : host.boxes) out.emplace_back(b.text, b.flags);
        return out;
    }
    static QString stored(const QString& column, int marca = kMarcaPopescu) {
        // Reads the employee's row in pCorvalt, not the certificate. The column goes into the
        // statement as written.
        return scalar(QStringLiteral("SELECT ") + column + QStringLiteral(" FROM pCorvalt") + where(marca)).toText();
    }
};

}  // namespace corvalt::time::sickwindowtest

namespace corvalt::time {

using sickwindowtest::amount;
using sickwindowtest::SickEditTest;
using sickwindowtest::SickWindowTest;

}  // namespace corvalt::time
