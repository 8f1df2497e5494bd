// What the monthly timesheet's tests share: the fixture's working month with hours
// per day and norm hours, the calculation switches all at 0 (each test turns on
// what it needs, and everything is put back afterwards), an increment table filled
// slot by slot, a few more employees (a vacant post, one without companion rows),
// and the window opened offscreen with the modify right answered by the test.
#pragma once

#include <QApplication>
#include <QDir>
#include <QCheckBox>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <vector>

#include <QLineEdit>

#include "codes/tests/codetables_support.h"
#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBTextBox.h"
#include "platform/host/HostData.h"
#include "platform/value/testing/TestFolders.h"
#include "platform/host/ZorvexHost.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/wfMain.h"
#include "time/TimeWindows.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "time/monthly/frmC_Pontaj.h"
#include "time/tests/time_support.h"

namespace corvalt::time::monthlytest {

using corvalt::Value;
using timemonthly::frmC_Pontaj;

inline constexpr int kMarcaVacant = 9500;  // above GCf_Vacant (9000)
inline constexpr int kMarcaBare = 5;       // a month row without extension, bases and leave rows
inline constexpr int kMarcaNone = 9;       // no month row at all

// The window with the modify right decided by the test.
class TestPontaj : public frmC_Pontaj {
public:
    static inline bool modify = true;

protected:
    bool canModify() const override { return modify; }
};

class MonthlyTest : public timetest::TimeTest {
protected:
    void SetUp() override {
        TimeTest::SetUp();
        zeroSwitches();
        TestPontaj::modify = true;
        exec(QStringLiteral("UPDATE pCorvalt SET Ore_Zi=8, Ore_Normat=8"));
        exec(QStringLiteral("UPDATE pArhCorvalt SET Ore_Zi=8, Ore_Normat=8"));
        monthRow(kMarcaVacant, true);
        monthRow(kMarcaBare, false);
    }
    void TearDown() override {
        delete window.data();
        QApplication::processEvents();
        for (auto it = restore_.rbegin(); it != restore_.rend(); ++it) (*it)();
        restore_.clear();
        TimeTest::TearDown();
    }

    // The unit of the tests: every calculation switch at 0, an empty increment table.
    void zeroSwitches() {
        keep(GCf_DenUnit, Value(QStringLiteral("SC Test SRL")));
        keep(GCf_Vacant, Value(int32_t(9000)));
        for (Value* v : {&GCf_CuAcoReg, &GCf_CuRealiz, &GCf_CuPrReal, &GCf_ModCReal, &GCf_CuOreZLib, &GCf_CuPlCuOra,
                         &GCf_BzPlCuOra, &GCf_CuOreGarda, &GCf_CuExcGarda, &GCf_CuOreNoapte, &GCf_CuOreSupli,
                         &GCf_NrOreSup, &GCf_CuMedZCo2, &GCf_ParticConc, &GCf_CuCompConc, &GCf_CuStudPl,
                         &GCf_BzStudPl, &GCf_CuEvFam, &GCf_BzEvFam, &GCf_CuOblig, &GCf_BzOblig, &GCf_CuIntre,
                         &GCf_CuPrGenIntre, &GCf_CuDeleg, &GCf_BzDeleg, &GCf_CuSoTeh, &GCf_SoTehScAjat,
                         &GCf_BzOreReduse, &GCf_CuOreGreva, &GCf_Bz75, &GCf_BzTM, &GCf_BzIB, &GCf_BenefConstructii,
                         &GCf_PrGarda, &GCf_PrGarda2, &GCf_PrGarda3, &GCf_PrGarda4, &GCf_BzGarda})
            keep(*v, Value(int32_t(0)));
        keep(GCf_BzGarda, Value(QString()));
        keep(GCf_PretTichMasa, Value(10.0));
        for (int16_t* v : {&GCf_CuZile75, &GCf_CuTM, &GCf_CuIB, &GCf_CuOreReduse, &GCf_InRon, &GCf_CuPontZi,
                           &GCf_CuTicMasa, &GCf_LimTicMasa, &GCf_RotTicMasa, &GCf_DauTicMasa, &GCf_NrTicMasa,
                           &GCf_ModKSom, &GCf_BoIcScSom, &GCf_ZecValTichMasa, &GCf_TipRotTichMasa, &GCf_AccLimLM,
                           &GCf_AccLimVIP})
            keep(*v, int16_t(0));
        keep(GCf_ZiNorm, int16_t(20));
        keep(FmtSuma, QStringLiteral("########0"));
        keep(GCf_Sp, ValueMatrix(22, 30));
        for (int c = 0; c < 22; ++c)
            for (int i = 0; i < 30; ++i) GCf_Sp(c, i) = c == 2 || c == 3 || c == 5 ? Value(QString()) : Value(int32_t(0));
        keep(GCf_FmtOreGarda, GCf_FmtOreGarda);
        for (int k = 0; k < 4; ++k) GCf_FmtOreGarda[0][size_t(k)] = 0, GCf_FmtOreGarda[1][size_t(k)] = 0;
        keep(GCf_PrOreSup, GCf_PrOreSup);
        keep(AccesVIP, false);
        keep(AccesLM, false);
    }

    // Sets a program-wide value for the test and puts the old one back afterwards.
    template <class T, class V>
    void keep(T& global, const V& value) {
        T old = global;
        restore_.push_back([&global, old] { global = old; });
        global = T(value);
    }

    // An increment slot: active, with its name, paid by hours / as a percentage /
    // as a fixed sum, shown on the timesheet.
    static void slot(int i, double peOre, double pr, double sfl, double inPon = 1, double tran = 0, double sfz = 0,
                     const QString& name = QString()) {
        GCf_Sp(0, i) = Value(1.0);
        GCf_Sp(2, i) = Value(name.isEmpty() ? QStringLiteral("Spor%1").arg(i) : name);
        GCf_Sp(4, i) = Value(peOre);
        GCf_Sp(5, i) = Value(QStringLiteral("Ore spor %1").arg(i));
        GCf_Sp(6, i) = Value(pr);
        GCf_Sp(7, i) = Value(tran);
        GCf_Sp(8, i) = Value(sfl);
        GCf_Sp(9, i) = Value(sfz);
        GCf_Sp(13, i) = Value(inPon);
    }

    static QString where(int marca, const QString& p = QString()) {
        return QStringLiteral(" WHERE %1Cod_Unit=1 AND %1Anul=%2 AND %1Luna=%3 AND %1Marca=%4")
            .arg(p)
            .arg(corvalt::fixture::kYear)
            .arg(corvalt::fixture::kMonth)
            .arg(marca);
    }
    static void setCorvalt(int marca, const QString& assignments) {
        exec(QStringLiteral("UPDATE pCorvalt SET ") + assignments + where(marca));
    }
    static void setExtensii(int marca, const QString& assignments) {
        exec(QStringLiteral("UPDATE pExtensii SET ") + assignments + where(marca));
    }
    // A month row of its own (and, with `companions`, its extension, bases and leave rows).
    static void monthRow(int marca, bool companions) {
        const QString key = QStringLiteral("1, %1, %2, %3").arg(corvalt::fixture::kYear).arg(corvalt::fixture::kMonth).arg(marca);
        exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Ore_Zi, Ore_Normat, Cod_LocM, OreEfLuc) "
                            "VALUES (") + key + QStringLiteral(", 8, 8, 1, 160)"));
        if (!companions) return;
        for (const char* t : {"pExtensii", "pBazeCAS", "pConcStat"})
            exec(QStringLiteral("INSERT INTO %1 (Cod_Unit, Anul, Luna, Marca) VALUES (").arg(QLatin1String(t)) + key +
                 QStringLiteral(")"));
    }

    frmC_Pontaj* open() {
        delete window.data();
        QApplication::processEvents();
        window = new TestPontaj();
        EXPECT_TRUE(window->Init());
        window->show();
        QApplication::setActiveWindow(window);
        window->activateWindow();
        QApplication::processEvents();
        return window;
    }
    void load(int marca) { load(QString::number(marca)); }
    void load(const QString& typed) {
        box(QStringLiteral("DBtx_Marca"))->setText(typed);
        window->LoadMarca();
        QApplication::processEvents();
    }
    fernholt::DBTextBox* box(const QString& n) const { return window->findChild<fernholt::DBTextBox*>(n); }
    QString text(const QString& n) const { return WindowControls(window.data()).Text(n); }
    void type(const QString& n, const QString& t) const { box(n)->setText(t); }
    bool enabled(const QString& n) const { return WindowControls(window.data()).Enabled(n); }
    bool visible(const QString& n) const { return WindowControls(window.data()).Visible(n); }
    bool offers(const char* action) const {
        return window->Actions()->Contains(QLatin1String(action)) &&
               window->Actions()->Item(QLatin1String(action))->Visible();
    }
    bool actionEnabled(const char* action) const {
        return window->Actions()->Contains(QLatin1String(action)) &&
               window->Actions()->Item(QLatin1String(action))->Enabled();
    }
    bool logged(const QString& message, const QString& context) const {
        for (const auto& l : host.logs)
            if (l.message == message && l.context == context) return true;
        return false;
    }
    // The statement trace goes to a file of the test's own.
    void traceOn() {
        keep(TraceFile, traceDir.filePath(QStringLiteral("trace.sql")));
    }
    QString trace() const {
        // The trace is written in the background: what was traced is in the file first.
        modApp::FlushExecLog();
        QFile f(TraceFile);
        if (!f.open(QIODevice::ReadOnly)) return QString();
        return QString::fromLatin1(f.readAll());
    }
    QTemporaryDir traceDir;
    QString logs() const {
        QStringList l;
        for (const auto& x : host.logs) l << x.message + QStringLiteral(" / ") + x.context;
        return l.join(QLatin1Char('\n'));
    }

    // Types into a box's editor, as the clerk does.
    void keys(const QString& boxName, const QString& typed, Qt::Key end = Qt::Key_Return) {
        auto* editor = box(boxName)->findChild<QLineEdit*>(QStringLiteral("txtValueS"));
        QApplication::setActiveWindow(window);
        editor->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(editor, typed);
        QTest::keyClick(editor, end);
        QApplication::processEvents();
    }
    void press(Qt::Key key) {
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f && window->isAncestorOf(f) ? f : window.data(), key);
        QApplication::processEvents();
    }
    // A picture of the window among the suite's artefacts.
    void picture(const QString& name) const {
        const QString folder = corvalt::testing::testFolder("CORVALT_TIME_ARTEFACTS");
        QDir().mkpath(folder);
        window->grab().save(QDir(folder).filePath(name));
    }
    bool programBox(const QString& part) const { return boxes.texts.join(QLatin1Char('\n')).contains(part); }

    QPointer<frmC_Pontaj> window;
    codes::testing::ProgramBoxes boxes;

private:
    std::vector<std::function<void()>> restore_;
};

// The module started by a host session on the fixture, as the host starts it.
class MonthlySessionTest : public MonthlyTest {
protected:
    void SetUp() override {
        MonthlyTest::SetUp();
        RegisterTimeWindows();
        ASSERT_TRUE(session.dir.isValid());
        session.writeSettings(DBConn->ConnectionString());
        session.startHost();
        zhost = session.host.get();
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idPontaj"), 6);
        ASSERT_TRUE(wfMain::Main({QStringLiteral("corvalt"), QStringLiteral("7")}));
        zeroSwitches();
    }
    void TearDown() override {
        if (wfForm* w = modApp::WindowInstance(QStringLiteral("frmC_Pontaj"))) delete w;
        QApplication::processEvents();
        session.end();
        host.install();
        MonthlyTest::TearDown();
    }
    HostSession session;
    corvalt::host::ZorvexHost* zhost = nullptr;
};

}  // namespace corvalt::time::monthlytest
