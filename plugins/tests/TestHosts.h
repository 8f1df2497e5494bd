// Test host windows, one for each kind of plug-in host, offering the members the
// contract names and driving the plug-in as the real windows do: add it by the
// identifier under "x" + key, Init it (or not), save inside a transaction of the
// lent connection and roll the whole save back when the plug-in raises.
#pragma once

#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <map>
#include <memory>
#include <vector>

#include "platform/host/IWrkSpace.h"
#include "plugins/tests/TestPluginProbe.h"
#include "pluginsdk/IHostWindows.h"
#include "pluginsdk/IListPart.h"
#include "pluginsdk/IRuleControls.h"
#include "shell/PluginLoader.h"

namespace corvalt::plugins {

// The main window's services: the one connection and a log kept in memory.
class TestWorkspace : public corvalt::host::IWrkSpace {
public:
    struct Entry {
        QString level, message, context;
    };
    explicit TestWorkspace(std::shared_ptr<stravon::DBConnection> conn) : conn_(std::move(conn)) {}

    void logDebug(const QString& m, const QString& c) override { log_.push_back({"d", m, c}); }
    void logInfo(const QString& m, const QString& c) override { log_.push_back({"i", m, c}); }
    void logWarn(const QString& m, const QString& c) override { log_.push_back({"w", m, c}); }
    void logError(const QString& m, const QString& c) override { log_.push_back({"e", m, c}); }
    QString TextLCD() override { return lcd_; }
    void setTextLCD(const QString& t) override { lcd_ = t; }
    void FlashMsg(const QString&, int32_t) override {}
    void DisplayTextLCD(bool) override {}
    std::shared_ptr<stravon::DBConnection> dbConn() override { return conn_; }
    QObject* WrkProgress() override { return nullptr; }
    bool WrkInProgress() override { return false; }
    QObject* WrkActions() override { return nullptr; }
    void setWrkActions(QObject*) override {}
    void ShowHotKeyCaption(int, const QString&) override {}
    void EnableHotKey(int, bool) override {}

    const std::vector<Entry>& log() const { return log_; }

private:
    std::shared_ptr<stravon::DBConnection> conn_;
    std::vector<Entry> log_;
    QString lcd_;
};

// A box of a host window: a line editor with the caption, left and width kept.
class TestHostBox : public corvalt::plugins::IHostBox {
public:
    TestHostBox(QWidget* parent, const QString& name);
    QString Text() const override { return edit_->text(); }
    void setText(const QString& v) override { edit_->setText(v); }
    bool Enabled() const override { return edit_->isEnabled(); }
    void setEnabled(bool v) override { edit_->setEnabled(v); }
    bool Visible() const override { return !edit_->isHidden(); }
    void setVisible(bool v) override { edit_->setHidden(!v); }
    QString Caption() const override { return caption_; }
    void setCaption(const QString& v) override { caption_ = v; }
    int Left() const override { return left_; }
    void setLeft(int twips) override { left_ = twips; }
    int Width() const override { return width_; }
    void setWidth(int twips) override { width_ = twips; }

private:
    QLineEdit* edit_;
    QString caption_;
    int left_ = 0;
    int width_ = 1000;
};

// What every test host shares: the month context it hands to Init, the named
// values it offers, and its save.
class TestHostBase : public QWidget, public corvalt::host::IHostVars {
public:
    TestHostBase(TestWorkspace& ws, QStringList offered);
    ~TestHostBase() override;

    // The host's own variables, handed to Init by reference.
    corvalt::host::IWrkSpace* pWrkSpace;
    corvalt::Value CCod_Unit = corvalt::Value(int32_t(7));
    bool InArh = false;
    int16_t GCf_A_s = 2024;
    int16_t GCf_L_s = 3;
    corvalt::host::IHostVars* pHostVar;
    // The values behind the offered names.
    std::map<QString, corvalt::Value> values;

    // IHostVars: the offered names only; arrays are handed out as copies.
    void Remove(const QString&) override {}
    void Reset() override {}
    corvalt::Value GetValue(const QString& VarName) override;
    void SetValue(const QString&, const corvalt::Value&) override {}
    corvalt::Value GetHostVars() override { return corvalt::Value(); }
    bool ExistHostVar(const QString&) override { return false; }

    // The save: a transaction on the lent connection with one row of the host's own
    // (table tHostSave) and the plug-in's save. A raised error rolls everything
    // back and is shown as "Eroare de actualizare ..." + two line breaks +
    // "<number> - <description>". `rollBackAnyway` rolls back after a clean save.
    bool Save(bool rollBackAnyway = false);
    QString lastBox;

protected:
    virtual void pluginSave() = 0;
    TestWorkspace& ws_;
    QStringList offered_;
};

class TestListHost : public TestHostBase {
public:
    explicit TestListHost(TestWorkspace& ws);
    corvalt::plugins::IListPart* Load(PluginLoader& loader, const QString& identifier);
    corvalt::host::ZorvexWorkSpace* pAxZorvexWorkSpace = nullptr;
    corvalt::plugins::IListPart* xParticList = nullptr;

protected:
    void pluginSave() override {}
};

class TestDaSalHost : public TestHostBase, public corvalt::plugins::IDaSalHost {
public:
    explicit TestDaSalHost(TestWorkspace& ws);
    corvalt::plugins::IParticDaSal* Load(PluginLoader& loader, const QString& identifier, bool init = true);
    corvalt::plugins::IParticDaSal* xParticDaSal = nullptr;

    corvalt::plugins::IHostBox& DBtx_Marca() override { return marca_; }
    corvalt::plugins::IHostBox& DBtx_Salar() override { return salar_; }
    corvalt::plugins::IHostBox& DBcb_LocM() override { return locM_; }
    void CalcSalBz() override { ++calcSalBzCalls; }
    void CalcSpor() override { ++calcSporCalls; }
    int calcSalBzCalls = 0;
    int calcSporCalls = 0;

protected:
    void pluginSave() override { xParticDaSal->ValDaSal(); }

private:
    TestHostBox marca_, salar_, locM_;
};

class TestPontajHost : public TestHostBase, public corvalt::plugins::IPontajHost {
public:
    explicit TestPontajHost(TestWorkspace& ws);
    corvalt::plugins::IParticPont* Load(PluginLoader& loader, const QString& identifier);
    corvalt::plugins::IParticPont* xParticPont = nullptr;

    std::shared_ptr<stravon::DBRecordset> rcsPontaj() override { return rcsPontaj_; }
    std::shared_ptr<stravon::DBRecordset> rcsExtPontaj() override { return rcsExtPontaj_; }
    corvalt::plugins::IHostBox& DBtx_Marca() override { return box("DBtx_Marca"); }
    corvalt::plugins::IHostBox& DBtx_OreAcord() override { return box("DBtx_OreAcord"); }
    corvalt::plugins::IHostBox& DBtx_OreRegie() override { return box("DBtx_OreRegie"); }
    corvalt::plugins::IHostBox& DBtx_RealBN() override { return box("DBtx_RealBN"); }
    corvalt::plugins::IHostBox& lb_BN() override { return box("lb_BN"); }
    corvalt::plugins::IHostBox& DBtx_OreNoapte() override { return box("DBtx_OreNoapte"); }
    corvalt::plugins::IHostBox& TxFm_ProcReal() override { return box("TxFm_ProcReal"); }
    corvalt::plugins::IHostBox& DBtx_Realiz() override { return box("DBtx_Realiz"); }
    corvalt::plugins::IHostBox& DBtx_LeiReal() override { return box("DBtx_LeiReal"); }
    corvalt::plugins::IHostBox& DBtx_SalEfLuc() override { return box("DBtx_SalEfLuc"); }
    corvalt::plugins::IHostBox& DBtx_OreEfLuc() override { return box("DBtx_OreEfLuc"); }
    corvalt::plugins::IHostBox& DBtx_LeiAcord() override { return box("DBtx_LeiAcord"); }
    corvalt::plugins::IHostBox& DBtx_LeiRegie() override { return box("DBtx_LeiRegie"); }
    corvalt::plugins::IHostBox& DBtx_OreZLib() override { return box("DBtx_OreZLib"); }
    corvalt::plugins::IHostBox& DBtx_OreCuOra() override { return box("DBtx_OreCuOra"); }
    int DBtx_OreSpCount() const override { return int(oreSp_.size()); }
    corvalt::plugins::IHostBox& DBtx_OreSp(int i) override { return element(oreSp_, "DBtx_OreSp", i); }
    corvalt::plugins::IHostBox& DBtx_OreGarda(int i) override { return element(oreGarda_, "DBtx_OreGarda", i); }
    corvalt::plugins::IHostBox& DBtx_OreSup(int i) override { return element(oreSup_, "DBtx_OreSup", i); }
    void CalcOreNoapte() override { ++calcOreNoapteCalls; }
    int calcOreNoapteCalls = 0;

protected:
    void pluginSave() override { xParticPont->ValPontaj(); }

private:
    TestHostBox& box(const char* name);
    static TestHostBox& element(std::vector<std::unique_ptr<TestHostBox>>& array, const char* name, int i);
    std::map<QString, std::unique_ptr<TestHostBox>> boxes_;
    std::vector<std::unique_ptr<TestHostBox>> oreSp_, oreGarda_, oreSup_;
    std::shared_ptr<stravon::DBRecordset> rcsPontaj_, rcsExtPontaj_;
};

class TestProgBarHost : public TestHostBase, public corvalt::plugins::IProgBarHost {
public:
    explicit TestProgBarHost(TestWorkspace& ws);
    corvalt::plugins::IParticCalcBrut* Load(PluginLoader& loader, const QString& identifier);
    corvalt::plugins::IParticCalcBrut* xParticCalcBrut = nullptr;
    std::shared_ptr<stravon::DBRecordset> rcsCalcSal() override { return rcsCalcSal_; }
    std::shared_ptr<stravon::DBRecordset> rcsCalcSal_;

protected:
    void pluginSave() override { xParticCalcBrut->ValDaSal(); }
};

// The pay sheet: adds the payroll-run control and never initialises it (it offers
// no named values).
class TestPaySheetHost : public QWidget {
public:
    corvalt::plugins::IParticCalcBrut* Load(PluginLoader& loader, const QString& identifier);
    corvalt::plugins::IParticCalcBrut* xParticCalcBrut = nullptr;
};

// The probe of a plug-in object (see TestPluginProbe.h).
TestPluginProbe& probeOf(corvalt::plugins::IPluginObject* object);

}  // namespace corvalt::plugins
