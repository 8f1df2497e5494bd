// What the personal-data window's tests share: the shared test database with a host
// that gives the clerk his rights, a few more persons, the vacant threshold, the
// window opened through the dispatcher, and keys and boxes as a clerk meets them.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTest>

#include <deque>

#include "data/WriteDoor.h"
#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "platform/host/HalmereMessageBox.h"
#include "shell/DailyTimesheetLink.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfActions.h"
#include "shell/wfMain.h"
#include "platform/host/HostData.h"
#include <QDir>
#include "staff/StaffWindows.h"
#include "staff/frmC_DaPers.h"

namespace corvalt::staff {

namespace staff_test {

using corvalt::host::IDNO;
using corvalt::host::IDYES;

// Starts the whole program on a fresh fixture database for each test and opens the personal-data
// window in it. SetUp writes the connection string into the settings, starts the host, grants
// rights and runs wfMain::Main, which leaves DBConn for exec(), scalar() and the helpers built on
// them. After open() the control helpers find their widgets by name in `window`. Message boxes
// never wait for a person: they are recorded in host.boxes and answered from `answers`. TearDown
// destroys the window before it ends the session.
class PersonWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(session.dir.isValid());
        modApp::SetProgramFolder(session.dir.filePath(QStringLiteral("prog")));
        QDir().mkpath(session.dir.filePath(QStringLiteral("prog")));
        host.install();
        RegisterStaffWindows();
        auto conn = corvalt::fixture::CreateFixtureDatabase();
        // The connection string is read before this connection closes; the program then opens its
        // own from the settings, which must therefore be written before Main runs.
        const QString cs = conn->ConnectionString();
        conn->CloseConnection();
        session.writeSettings(cs);
        session.startHost();
        // Borrowed from the session, which owns the host. grant() goes through it, so no right can
        // be given before startHost().
        zhost = session.host.get();
        grant(QStringLiteral("idDaPers"), 6);
        grant(QStringLiteral("idDaSal"), 4);
        ASSERT_TRUE(wfMain::Main({QStringLiteral("corvalt"), QStringLiteral("7")}));
        ASSERT_TRUE(DBConn);
        // Set after Main so that the tests rest on these values and not on what start-up read from
        // the database.
        GCf_ModCReal = corvalt::Value(int32_t(0));
        GCf_DenUnit = corvalt::Value(QStringLiteral("SC Test SRL"));
        GCf_Vacant = corvalt::Value(int32_t(900));
        GCf_IncMarcaAut = 1;
        GCf_CuPontZi = 0;
        GCf_ZiNorm = 21;
        GCf_AccLimLM = 0;
        GCf_AccLimVIP = 0;
        AccesLM = false;
        AccesVIP = false;
        TestMode = false;
        InArh = false;
        // Installed again now that Main has run, and before onMessageBox is replaced, so that the
        // answering handler below is the last one set.
        host.install();
        Host().onMessageBox = [this](const QString& t, const QString& title, int flags) {
            // Every box takes the front answer, also one that only tells, so a test must queue an
            // answer for each box in the order shown. With the queue empty, flags 36 (32 + 4)
            // returns IDNO and flags 64 returns IDOK.
            host.boxes.push_back({t, title, flags});
            if (answers.empty()) return int(flags & 4 ? IDNO : corvalt::host::IDOK);
            const int a = answers.front();
            answers.pop_front();
            return a;
        };
    }
    void TearDown() override {
        // `window` is null when the test never opened it or when close() already destroyed it;
        // both lines allow for that. The daily link and InArh are globals and are reset so that
        // they don't carry over into the next test.
        if (window) window->close();
        delete window.data();
        QApplication::processEvents();
        corvalt::SetDailyTimesheet(nullptr);
        InArh = false;
        session.end();
    }
    // A test's own rows, written as its fixture's (they pass the month's door).
    static void exec(const QString& sql) {
        // Must stay a named local: it has to live until Execute returns for the statement to count
        // as the fixture's own write.
        const stravon::door::FixtureWriter fixture;
        DBConn->Execute(sql);
    }
    static corvalt::Value scalar(const QString& sql) {
        // A query without rows gives an empty Value, so column() on a person who does not exist
        // returns that and does not fail.
        auto rs = DBConn->Execute(sql);
        if (!rs || rs->Eof()) return corvalt::Value();
        return rs->Fields()->Item(0)->Value();
    }
    static int count(const QString& from) {
        // `from` may go on past the table name, as in "pPerson WHERE Marca=5".
        return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + from).toInt32();
    }
    void grant(const QString& id, int32_t rights) {
        zhost->data()->SetRights(zhost->user().account, id, rights);
    }

    // A person of the working month's pPerson.
    static void person(int marca, const QString& nume, const QString& prenume,
                       const QString& cnp = QStringLiteral("1960101123456")) {
        // The default CNP fits the fixed birth date (1, then 96 01 01) and its check digit holds:
        // the weighted sum is 226, and 226 mod 11 = 6. A caller's own CNP does not change
        // DataNast. Names go into the quoted literals as given, so an apostrophe must arrive
        // doubled.
        exec(QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume, CNP, DataNast, Sters) VALUES (1, %1, "
                            "'%2', '%3', '%4', '1996-01-01', 0)")
                 .arg(marca)
                 .arg(nume, prenume, cnp));
    }

    void open() {
        modApp::RunAction(corvalt::Value(int32_t(23)), QStringLiteral("idDaPers"), QStringLiteral("Date personale"),
                          6, 0);
        QApplication::processEvents();
        QApplication::processEvents();
        window = static_cast<staff::frmC_DaPers*>(modApp::WindowInstance(QStringLiteral("frmC_DaPers")));
        ASSERT_NE(window.data(), nullptr);
        window->activateWindow();
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
    }

    QWidget* control(const QString& name) const { return window->findChild<QWidget*>(name); }
    QLineEdit* editor(const QString& name) const {
        return qobject_cast<QLineEdit*>(qobject_cast<fernholt::DBTextBox*>(control(name))->getTextBox());
    }
    QString text(const QString& name) const {
        // A date control is not a DBTextBox, so it is tried first and read as its year-month-day
        // text.
        if (auto* d = qobject_cast<zenthor::TextDate*>(control(name))) return d->CDateYMD();
        return qobject_cast<fernholt::DBTextBox*>(control(name))->Text();
    }
    // Types into a text box as a clerk would: into its editor, over what it holds.
    void type(const QString& name, const QString& value) {
        QLineEdit* e = editor(name);
        // Goes through real key events, unlike set(), which hands the value to the control
        // directly.
        e->setFocus();
        QApplication::processEvents();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, value);
        QApplication::processEvents();
    }
    void set(const QString& name, const QString& value) {
        if (auto* d = qobject_cast<zenthor::TextDate*>(control(name))) {
            if (value.isEmpty())
                for (int i = 0; i < 3; ++i) {
                    // Each of the three parts is cleared with its signals blocked, so that nothing
                    // connected to them reacts to a half-empty date.
                    const QSignalBlocker quiet(d->box(i));
                    d->box(i)->clear();
                }
            else
                d->setCDateYMD(value);
            return;
        }
        qobject_cast<fernholt::DBTextBox*>(control(name))->setText(value);
    }
    void tick(const QString& name, bool on) { qobject_cast<fernholt::DBCheckBox*>(control(name))->setValue(on ? 1 : 0); }
    void choose(const QString& name, int id) {
        // The code is passed as text, not as a number.
        qobject_cast<fernholt::DBComboBox*>(control(name))->setID(corvalt::Value(QString::number(id)));
    }
    void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        // The key goes to whatever widget has the focus, even in another window; only without any
        // focus does it go to the personal-data window itself.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.data();
        QTest::keyClick(target, key, mods);
        QApplication::processEvents();
    }
    // Types the number and loads it with Enter.
    void load(const QString& marca) {
        type(QStringLiteral("DBtx_Marca"), marca);
        QLineEdit* e = editor(QStringLiteral("DBtx_Marca"));
        // Events handled during the typing may have moved the focus, so it is brought back before
        // Enter.
        if (QApplication::focusWidget() != e) e->setFocus();
        QTest::keyClick(e, Qt::Key_Return);
        QApplication::processEvents();
    }
    bool visible(const QString& action) const {
        // Contains() is asked first, so an action the window does not have counts as not visible.
        return window->Actions()->Contains(action) && window->Actions()->Item(action)->Visible();
    }
    QStringList boxTexts() const {
        QStringList out;
        for (const auto& b : host.boxes) out << b.text;
        return out;
    }
    std::string shownBoxes() const { return boxTexts().join(QLatin1Char('|')).toStdString(); }
    // A typed new employee that passes every check.
    void fillValid(const QString& marca) {
        set(QStringLiteral("DBtx_Marca"), marca);
        set(QStringLiteral("DBtx_Nume(0)"), QStringLiteral("Marin"));
        set(QStringLiteral("DBtx_Nume(1)"), QStringLiteral("Elena"));
        set(QStringLiteral("DBtx_CNP"), QStringLiteral("2960515123459"));
    }
    // The text up to the first double carriage return: "Abc\r\rDef" gives "Abc", and a text
    // without one comes back whole. `i` must be the index of a recorded box.
    QString firstLine(size_t i) const { return host.boxes.at(i).text.section(QStringLiteral("\r\r"), 0, 0); }
    static corvalt::Value column(int marca, const QString& c) {
        return scalar(QStringLiteral("SELECT ") + c + QStringLiteral(" FROM pPerson WHERE Cod_Unit=1 AND Marca=") +
                      QString::number(marca));
    }

    HostRecorder host;
    HostSession session;
    corvalt::host::ZorvexHost* zhost = nullptr;
    QPointer<staff::frmC_DaPers> window;
    std::deque<int> answers;
};

// The daily timesheet that records the calls and answers as told.
struct RecordingDaily : corvalt::DailyTimesheetLink {
    // One entry per recorded call, the name and then its numbers, such as "PutPontZiMarca 2024 5
    // 1"; the two Values of that call are left out.
    QStringList calls;
    // What the two ChecPontZi calls answer; a test sets one to false to play a refusal.
    bool unitFree = true;
    bool leaveFree = true;
    void PutPontZiMarca(int16_t y, int16_t m, int32_t marca, const corvalt::Value&, const corvalt::Value&) override {
        calls << QStringLiteral("PutPontZiMarca %1 %2 %3").arg(y).arg(m).arg(marca);
    }
    bool ChecPontZi_DataUnit(int32_t marca, int16_t next, int16_t day) override {
        calls << QStringLiteral("ChecPontZi_DataUnit %1 %2 %3").arg(marca).arg(next).arg(day);
        return unitFree;
    }
    bool ChecPontZi_DataPlec(int32_t marca, int16_t next, int16_t day) override {
        calls << QStringLiteral("ChecPontZi_DataPlec %1 %2 %3").arg(marca).arg(next).arg(day);
        return leaveFree;
    }
    int16_t GetZiSapt(const corvalt::Date& d) override {
        int y = 0, m = 0, day = 0;
        d.ymd(y, m, day);
        // Really computed and not recorded. Qt counts from Monday = 1 to Sunday = 7, so
        // 2024-05-01, a Wednesday, gives 3.
        return int16_t(QDate(y, m, day).dayOfWeek());
    }
    bool PutInActLCrt(int32_t marca) override {
        calls << QStringLiteral("PutInActLCrt %1").arg(marca);
        return true;
    }
};

}  // namespace staff_test

}  // namespace corvalt::staff
