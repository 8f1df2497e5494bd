// What the tests of the annual leave window share: the window with the write right,
// offscreen over the fixture, the unit's leave settings, and the boxes it shows.
#pragma once

#include <QApplication>
#include <QPointer>
#include <QTest>

#include "codes/tests/codetables_support.h"
#include "controls/bound/DBTextBox.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/wfActions.h"
#include "time/annualleave/frmC_Conced.h"
#include "time/tests/time_support.h"

namespace corvalt::time::concedtest {

using corvalt::Value;
using timeleave::frmC_Conced;
using namespace corvalt::fixture;

// The override answers the right question itself, so the window offers editing here without a host
// that grants rights.
class Writable : public frmC_Conced {
protected:
    bool canWrite() const override { return true; }
};

// Tests change the GCf_ settings and the database rows first, then call open() and load(), and
// drive the window through its methods or press(). The boxes the program shows are collected in
// boxes.texts, and the answers queued in boxes.yes are used in order.
class ConcedWindowTest : public timetest::TimeTest {
protected:
    void SetUp() override {
        TimeTest::SetUp();
        GCf_DenUnit = Value(QStringLiteral("SC Test SRL"));
        GCf_AccLimLM = 0;
        GCf_AccLimVIP = 0;
        GCf_Vacant = Value(int32_t(9000));
        // With 1 the employee's own mode (ModKConc) is in force and a stored -1 falls back to the
        // unit's, 5 on the next line; tests set 0 to put everybody on the unit's mode.
        GCf_KConcIndiv = Value(int32_t(1));
        GCf_ParticConc = Value(int32_t(5));
        GCf_CuCompConc = Value(int32_t(1));
        GCf_NrTConc = Value(int32_t(0));
        GCf_ModCReal = Value(int32_t(255));
        GCf_ZiNorm = 21;
        // Old lei: the bases are shown whole. A window opener of an earlier test loads a
        // unit's configuration and may leave its currency behind.
        GCf_InRon = 0;
        // The unit's list of leave-base modes, as the unit's configuration loads it.
        GCf_ListaParticConc = QStringLiteral(
            "0-SalarBaza/ZileLucr;1-SalarBaza/NrMedZL;2-TarifarOrar*OreZi;3-(SalBz+SporPerm)/ZileLucr;"
            "4-(SalBz+Sporuri)/ZileLucr;5-Md3L[(SalBz+SporPerm)/ZileLucr];6-Max(Md3L,SalBz+SporPerm)/ZileLucr;"
            "7-Md3L(Venituri/ZileLucr);71-Md3L((CastigBrut-Premii)/ZileLucr);10-Realizari/TimpLucrat;"
            "80-Md3L(Venituri nete/ZileLucr);81-Max[MdZil3L(Ven. nete),(SalNeg/ZileLucr)];"
            "99-CoefCon*(SalBz+SumSp1)/ZileLucr;255-MedZi introdusa manual");
    }
    // The window goes first, while the database and settings it was opened on still stand;
    // deleting a null pointer is harmless when a test opened none.
    void TearDown() override {
        delete window.data();
        QApplication::processEvents();
        for (auto* v : {&GCf_KConcIndiv, &GCf_ParticConc, &GCf_CuCompConc, &GCf_NrTConc, &GCf_Vacant}) *v = Value();
        AccesVIP = false;
        TimeTest::TearDown();
    }
    // Replaces the window of an earlier call, so a test that changes a setting calls this again to
    // see its effect. The lambda gathers the host's log lines and runs just when Init fails.
    frmC_Conced* open() {
        delete window.data();
        window = new Writable();
        EXPECT_TRUE(window->Init()) << [this] {
            QStringList l;
            for (const auto& x : host.logs) l << x.message + QStringLiteral(" / ") + x.context;
            return l.join(QLatin1Char('\n')).toStdString();
        }();
        window->show();
        QApplication::processEvents();
        return window;
    }
    fernholt::DBTextBox* box(const QString& n) const { return window->findChild<fernholt::DBTextBox*>(n); }
    fernholt::DBTextBox* box(const char* array, int i) const {
        return box(WindowControls::ElementName(QLatin1String(array), i));
    }
    QString text(const char* array, int i) const { return box(array, i)->Text(); }
    // Calls the load directly instead of leaving the box by a key; the key path has its own test
    // on the opener fixture.
    void load(int marca) {
        box(QStringLiteral("DBtx_Marca"))->setText(QString::number(marca));
        window->LoadMarca();
        QApplication::processEvents();
    }
    // An action the window does not contain counts as not offered, so Item() is not asked for a
    // missing name.
    bool offers(const char* action) const {
        return window->Actions()->Contains(QLatin1String(action)) &&
               window->Actions()->Item(QLatin1String(action))->Visible();
    }
    bool enabled(const char* action) const {
        return window->Actions()->Contains(QLatin1String(action)) &&
               window->Actions()->Item(QLatin1String(action))->Enabled();
    }
    // Starts with a blank so that it can be appended straight to a statement or a table name.
    static QString where(int marca) {
        return QStringLiteral(" WHERE Cod_Unit=1 AND Anul=%1 AND Luna=%2 AND Marca=%3").arg(kYear).arg(kMonth).arg(marca);
    }
    // Days due are 21 + 0 + 3 + 5 + 0 = 29. In May the cell comes from zConc, so the year's taken
    // days are 2 + 3 + 9 + 7 + 5 = 26.
    static void days(int marca) {
        exec(QStringLiteral("UPDATE pCorvalt SET zCon_NTot=21,zCon_CTot=0,zCon_STot=3,zCon_RTot=5,zCon_S2Tot=0") +
             where(marca));
        exec(QStringLiteral("UPDATE pExtensii SET zCompCoAnt=2,zCompConc=1,zConc=5") + where(marca));
        // January 2, February 3, March 9 (not shown: the working month shows zConc), April 7.
        exec(QStringLiteral("UPDATE pConcStat SET CoEf=' 2 3 9 7 0 0 0 0 0 0 0 0',CoPl=' 1 1 1 1 1 1 1 1 1 1 1 1'") +
             where(marca));
    }
    // The key goes to the focused box when that lies inside the window, otherwise to the window
    // itself, so shortcuts work even if nothing has the focus.
    void press(Qt::Key key) {
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f && window->isAncestorOf(f) ? f : window.data(), key);
        QApplication::processEvents();
    }
    // The texts are joined first, so a part is found in whichever box showed it.
    bool boxed(const QString& part) const { return boxes.texts.join(QLatin1Char('\n')).contains(part); }
    // Turns null by itself if the window is destroyed elsewhere, which keeps the deletes in open()
    // and TearDown() from freeing it twice.
    QPointer<frmC_Conced> window;
    codes::testing::ProgramBoxes boxes;
};

}  // namespace corvalt::time::concedtest
