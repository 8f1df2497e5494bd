// What the pay slip tests share: the shared test database with pay figures on its
// three employees, a stand-in for the payroll list window with the controls the
// slip windows read by name, the pinned list font (Liberation Mono 10), and a slip
// connection with slip lines made by hand.
#pragma once

#include <QCheckBox>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

#include "codes/EmployeeAccess.h"
#include "codes/tests/codetables_support.h"
#include "controls/bound/DBComboBox.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfForm.h"
#include "slips/SlipGlobals.h"
#include "slips/frmPPFlut.h"

namespace slipstest {

inline const QString kFont = QStringLiteral("Liberation Mono");

// The payroll list window as the slip windows see it: its named controls only.
class StandInList : public wfForm {
public:
    StandInList() {
        setObjectName(QStringLiteral("frmC_CfgLst1"));
        auto* l = new QVBoxLayout(this);
        auto combo = [&](const QString& name, const QString& items, int id) {
            auto* c = new fernholt::DBComboBox(this);
            c->setObjectName(name);
            c->setListItems(items);
            if (id >= 0) c->setID(corvalt::Value(int32_t(id)));
            l->addWidget(c);
            return c;
        };
        auto box = [&](const QString& name) {
            auto* e = new QLineEdit(this);
            e->setObjectName(name);
            l->addWidget(e);
        };
        auto option = [&](const QString& name) {
            auto* o = new QRadioButton(name, this);
            o->setObjectName(name);
            o->setAutoExclusive(false);
            l->addWidget(o);
        };
        auto tick = [&](const QString& name) {
            auto* c = new QCheckBox(name, this);
            c->setObjectName(name);
            c->setChecked(true);
            l->addWidget(c);
        };
        combo(QStringLiteral("DBcb_TipLista(1)"),
              QStringLiteral("0-Lichidare;1-Avans;2-Particulari;3-Premiu 1;4-Premiu 2;6-Stimulente;7-Pr. concediu;"
                             "8-Pr. vacanta;9-Pr. anual;10-Tervald;255-Test;999-Lichidare model detaliat"),
              0);
        combo(QStringLiteral("DBcb_Font"), QStringLiteral("0-") + kFont, 0);
        combo(QStringLiteral("DBcb_DimFont"), QStringLiteral("0-10"), 0);
        combo(QStringLiteral("DBcb_Spat"), QStringLiteral("0-1.0"), 0);
        for (const char* c : {"DBcb_TipAnga", "DBcb_TipContr", "DBcb_SubSectia", "DBcb_Functia"})
            combo(QLatin1String(c), QStringLiteral("1-Unu;10-Zece"), -1);
        for (const char* b : {"DBtx_Acti", "DBtx_CoSF", "DBtx_LocM", "DBtx_Marca", "DBtx_Maistru"}) box(QLatin1String(b));
        for (int i = 0; i <= 3; ++i) option(WindowControls::ElementName(QStringLiteral("x_Disp"), i));
        for (int i = 0; i <= 10; ++i) option(WindowControls::ElementName(QStringLiteral("x_Ord"), i));
        for (const char* t : {"ck_FiltActi", "ck_FiltMarca", "ck_FiltMaistru", "ck_FiltSubSectia", "ck_FiltFunctia"})
            tick(QLatin1String(t));
        for (int i = 0; i <= 3; ++i) tick(WindowControls::ElementName(QStringLiteral("ck_Filt"), i));
        auto* img = new QLabel(this);
        img->setObjectName(QStringLiteral("img"));
        l->addWidget(img);
        modApp::RegisterInstance(objectName(), this);
    }

    WindowControls controls() { return WindowControls(this); }
    void setModel(int code) { controls().SetID(QStringLiteral("DBcb_TipLista(1)"), corvalt::Value(int32_t(code))); }
    void setText(const QString& box, const QString& text) { controls().SetText(box, text); }
    void choose(const QString& array, int i) {
        for (int k = 0; k <= 10; ++k) {
            const QString name = WindowControls::ElementName(array, k);
            if (controls().Has(name)) controls().SetValue(name, corvalt::Value(k == i));
        }
    }
    void setFontSize(int points) {
        auto* c = findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_DimFont"));
        c->setListItems(QStringLiteral("0-") + QString::number(points));
        c->setID(corvalt::Value(int32_t(0)));
    }
    bool ticked(const QString& name) { return controls().Value(name).toInt32() != 0; }
};

// The fixture's month with pay figures, seen by a user who may see every work place.
class SlipsTest : public FixtureTest {
protected:
    void SetUp() override {
        FixtureTest::SetUp();
        GCf_AccLimLM = 0;
        AccesLM = true;
        GCf_AccLimVIP = 0;
        AccesVIP = true;
        GCf_Vacant = corvalt::Value(int32_t(9000));
        slips::InstanceNumberSource = [] { return int32_t(77); };
        slips::FlutExportEmail = false;
        slips::FlutExportPath.clear();
        TraceFile = traceDir.filePath(QStringLiteral("exec.log"));
        for (const char* month : {"pCorvalt", "pArhCorvalt"}) {
            const QString t = QLatin1String(month);
            exec(QStringLiteral("UPDATE %1 SET Nume_Pren='Popescu Ion', Cod_Func=10, SalBaza=5000, SalEfLuc=5000, "
                                "Brut=5250, Baza_CiCAS=5250, CiCAS=1312.5, Baza_CiAsS=5250, CiAsS=525, VenitBC=3412.5, "
                                "Impozit=341, VenitNet=3071.5, RestPlata=3071.5 WHERE Marca=1")
                     .arg(t));
            exec(QStringLiteral("UPDATE %1 SET Nume_Pren='Ionescu Maria', SalBaza=4000, Brut=4000, RestPlata=2340 "
                                "WHERE Marca=2")
                     .arg(t));
            exec(QStringLiteral("UPDATE %1 SET Nume_Pren='Vasilescu Dan', SalBaza=9000, Brut=9000, RestPlata=5265 "
                                "WHERE Marca=3")
                     .arg(t));
        }
        exec(QStringLiteral("UPDATE pExtensii SET Sum_Sp0=250, Pr_Sp0=5 WHERE Marca=1"));
        exec(QStringLiteral("UPDATE pArhExtensii SET Sum_Sp0=240, Pr_Sp0=5 WHERE Marca=1"));
    }
    void TearDown() override {
        slips::RstFlutLines.reset();
        slips::DBConnFlut.reset();
        slips::InstanceNumberSource = nullptr;
        modApp::FlushExecLog();
        TraceFile.clear();
        FixtureTest::TearDown();
    }

    // The SQL trace written so far.
    QString trace() {
        modApp::FlushExecLog();
        QFile f(TraceFile);
        if (!f.open(QIODevice::ReadOnly)) return QString();
        return QString::fromUtf8(f.readAll());
    }

    QTemporaryDir traceDir;
    // The program's own boxes, answered as they open; "main|detail" of each.
    codes::testing::ProgramBoxes boxes;

    // `n` more employees in work place 1 of the working month, numbered from 100.
    static void addEmployees(int n) {
        for (int i = 0; i < n; ++i) {
            const int m = 100 + i;
            exec(QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, DataUnit) VALUES (1, %1, '2021-01-01')").arg(m));
            exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Cod_LocM, Nume_Pren, SalBaza, Brut, "
                                "RestPlata) VALUES (1, 2024, 5, %1, 1, 'Angajat %1', 3700, 3700, 2100)")
                         .arg(m));
            exec(QStringLiteral("INSERT INTO pExtensii (Cod_Unit, Anul, Luna, Marca) VALUES (1, 2024, 5, %1)").arg(m));
        }
    }

    // The preview window opened on the list window, shown; null when it refuses.
    static std::unique_ptr<slips::frmPPFlut> openPreview() {
        auto w = std::make_unique<slips::frmPPFlut>();
        if (!w->Init()) return nullptr;
        w->show();
        QApplication::processEvents();
        return w;
    }

    // A slip connection on the test database.
    static void openSlipConnection() {
        slips::DBConnFlut = stravon::DBConnection::create();
        slips::DBConnFlut->OpenConnection(DBConn->ConnectionString());
    }
};

}  // namespace slipstest
