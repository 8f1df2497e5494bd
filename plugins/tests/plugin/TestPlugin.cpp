// The test plug-in: a list class and the rule classes, each doing the least that
// shows the contract from the plug-in's side (what Init received, the library
// context, a load and a save on the lent connection inside the host's save).
// Built only with the tests, into the tests' own plug-in folder.
#include <QObject>
#include <QVBoxLayout>
#include <QWidget>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "plugins/rules/common/RuleFrame.h"
#include "pluginsdk/IHostWindows.h"
#include "pluginsdk/IListPart.h"
#include "platform/widgets/Twips.h"
#include "plugins/tests/TestPluginProbe.h"
#include "shell/wfActions.h"
#include "shell/DBUtils.h"

namespace corvalt::plugins {

using namespace corvalt::plugins;
using corvalt::plugins::rules::ParticContext;
using corvalt::plugins::rules::RuleControl;

namespace {

// The source given to each PluginError raised in this file, so a test can tell these errors from
// the loader's.
const QString kSource = QStringLiteral("TestPlugin");

// The list class reads CORVALT_TEST_LISTPART when it is made: "init=0" makes its
// Init answer False, "init=raise" makes it raise PluginError(5), and
// "size=<width>x<height>" gives its size in twips.
class TestListPart : public QWidget, public IListPart {
public:
    // The variable is read for each new object, so a test can change it between two creations.
    // Items are separated by semicolons: "init=0;size=3000x1500" sets the answer and the size, and
    // unknown items are ignored.
    explicit TestListPart(QWidget* parent) : QWidget(parent) {
        resize(300, 200);
        const QString spec = qEnvironmentVariable("CORVALT_TEST_LISTPART");
        for (const QString& item : spec.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (item == QLatin1String("init=0")) initAnswer_ = false;
            if (item == QLatin1String("init=raise")) initRaises_ = true;
            if (item.startsWith(QLatin1String("size="))) {
                // "size=3000x1500" leaves "3000x1500", which splits into two parts. Any other
                // number of parts keeps the 300 by 200 pixels set above.
                const QStringList wh = item.mid(5).split(QLatin1Char('x'));
                if (wh.size() == 2)
                    resize(corvalt::widgets::pixels(wh[0].toDouble()), corvalt::widgets::pixels(wh[1].toDouble()));
            }
        }
    }

    QWidget* widget() override { return this; }
    // Gives the test a direct pointer to the probe if the name matches, otherwise null. The probe
    // is a member, so the pointer is valid only as long as this object lives.
    void* queryMembers(const char* name) override {
        return qstrcmp(name, TestPluginProbe::InterfaceName) == 0 ? &probe_ : nullptr;
    }

    bool Init(corvalt::host::IWrkSpace*& pWrkSpace, corvalt::host::ZorvexWorkSpace*& pAxZorvexWorkSpace,
              corvalt::Value& aCCod_Unit, bool& aInArh, int16_t& aGCf_A_s, int16_t& aGCf_L_s,
              corvalt::host::IHostVars*& pHostVar) override {
        // The call is counted and the arguments recorded before Init can raise or answer False, so
        // a test can inspect them after a failed Init too.
        ++probe_.initCalls;
        probe_.wrkSpace = pWrkSpace;
        probe_.hostWorkSpace = pAxZorvexWorkSpace;
        probe_.unit = aCCod_Unit;
        probe_.inArh = aInArh;
        probe_.year = aGCf_A_s;
        probe_.month = aGCf_L_s;
        probe_.hostVars = pHostVar;
        if (initRaises_) throw PluginError(5, kSource, QStringLiteral("Init refuzat"));
        return initAnswer_;
    }
    void SelLsPart() override { ++probe_.selLsPartCalls; }
    void Actions_OnExecute(wfAction*& action) override {
        // Keeps the action's name and not its pointer, so the record does not depend on how long
        // the action lives.
        if (action) probe_.actions << action->Name();
    }

    // The colours are only stored and returned; nothing is painted with them. Enabled goes through
    // QWidget, so it also answers false while a parent widget is disabled.
    OleColor BackColor() const override { return backColor_; }
    void setBackColor(OleColor v) override { backColor_ = v; }
    OleColor ForeColor() const override { return foreColor_; }
    void setForeColor(OleColor v) override { foreColor_ = v; }
    bool Enabled() const override { return isEnabled(); }
    void setEnabled(bool v) override { QWidget::setEnabled(v); }
    void SetActionsStPl() override {}

private:
    TestPluginProbe probe_;
    bool initAnswer_ = true;
    bool initRaises_ = false;
    OleColor backColor_ = 0xFFFFFF;
    OleColor foreColor_ = 0;
};

// Rule controls: one text field (DBtx_Val) and one check box (DBck_Flag).
template <class I>
class TestRuleControl : public RuleControl<I> {
public:
    TestRuleControl(QWidget* parent, std::shared_ptr<ParticContext> ctx, QString prefix)
        : RuleControl<I>(parent, std::move(ctx)), prefix_(std::move(prefix)) {
        // The address lets a test compare the contexts of several objects. It is taken from the
        // base because ctx has been moved from by now, and this-> is needed because the base class
        // depends on the template parameter.
        probe_.context = &this->context();
        auto* layout = new QVBoxLayout(this);
        DBtx_Val = new fernholt::DBTextBox(this);
        DBtx_Val->setObjectName(QStringLiteral("DBtx_Val"));
        DBtx_Val->setMaxLength(20);
        DBck_Flag = new fernholt::DBCheckBox(this);
        DBck_Flag->setObjectName(QStringLiteral("DBck_Flag"));
        layout->addWidget(DBtx_Val);
        layout->addWidget(DBck_Flag);
        this->addField(DBtx_Val, true);
        this->addField(DBck_Flag, true);
    }

    void* queryMembers(const char* name) override {
        return qstrcmp(name, TestPluginProbe::InterfaceName) == 0 ? &probe_ : nullptr;
    }

protected:
    // Copies what the context holds into the probe, then fills two of its fields from host values
    // looked up by name. ctx is a reference, so whoever shares this context sees the new values.
    void initControl() override {
        ParticContext& ctx = this->context();
        ++probe_.initCalls;
        probe_.wrkSpace = ctx.pWrkSpace;
        probe_.unit = ctx.CCod_Unit;
        probe_.inArh = ctx.InArh;
        probe_.year = ctx.GCf_A_s;
        probe_.month = ctx.GCf_L_s;
        probe_.hostVars = ctx.pHostVar;
        ctx.GCf_CursSch = ctx.hostCurrency(QStringLiteral("GCf_CursSch"));
        ctx.GCf_ZiNorm = int16_t(ctx.hostNumber(QStringLiteral("GCf_ZiNorm")));
    }

    // Loads the employee's row of the probe table.
    void load(int16_t aHow, const QString& marca) {
        // Zero or a negative aHow empties the field without a query. loadedMarca keeps its earlier
        // value.
        if (aHow <= 0) {
            DBtx_Val->setText(QString());
            probe_.loadedValue.clear();
            return;
        }
        // The number is converted to int and back, so text that is not a number looks up Marca=0.
        const QString sql = QStringLiteral("SELECT Val FROM tPlugProbe WHERE Marca=") + QString::number(marca.toInt());
        this->traceSql(prefix_ + QStringLiteral("::RefreshValues"), sql);
        try {
            auto rcs = this->context().dbConn->Execute(sql);
            this->setRcsAx(rcs);
            probe_.loadedMarca = marca;
            // Without a matching row the value becomes an empty string, and no field is read from
            // the empty recordset. A failing Execute skips these lines, so the probe then keeps
            // its earlier values.
            probe_.loadedValue = rcs->Eof() ? QString() : rcs->Fields()->Item(0)->Value().toText();
            DBtx_Val->setText(probe_.loadedValue);
        } catch (const corvalt::Error& e) {
            this->reportLoadFailure(prefix_ + QStringLiteral("::RefreshValues"), e,
                                    QStringLiteral("Eroare la obtinerea recordsetului in TestPlugin..."));
        }
    }

    // Writes the field into the probe table, inside the host's transaction.
    void save(const QString& marca) {
        // Comes before the text is read, so that a change it makes to the field still gets into
        // the row.
        this->FinishPendingValidation();
        // For marca "12" and the text "abc" this ends in VALUES (12, 'abc'). The text goes through
        // QuoteSql because it stands inside a quoted literal.
        const QString sql = QStringLiteral("INSERT INTO tPlugProbe (Marca, Val) VALUES (") + QString::number(marca.toInt()) +
                            QStringLiteral(", '") + DBUtils::QuoteSql(DBtx_Val->Text()) + QStringLiteral("')");
        this->traceSql(prefix_ + QStringLiteral("::Save"), sql);
        // Unlike load, nothing is caught here: a database error goes up to the caller.
        this->context().dbConn->Execute(sql);
        // Thrown after the INSERT has run, so a test can see what the host's transaction does with
        // a row already written when the save fails.
        if (probe_.failSave)
            throw PluginError(1, kSource, QStringLiteral("Eroare actualizare BD - TestPlugin::Save"));
    }

public:
    // Both fields are children of this widget, which deletes them; the pointers must not be
    // deleted separately.
    fernholt::DBTextBox* DBtx_Val = nullptr;
    fernholt::DBCheckBox* DBck_Flag = nullptr;

protected:
    TestPluginProbe probe_;
    // Starts the names given to traceSql, for example "xParticDasal::Save".
    QString prefix_;
};

// Takes the employee and gives the salary through IDaSalHost. The host window is asked for again
// on each call and not kept.
class TestDaSal : public TestRuleControl<IParticDaSal> {
public:
    TestDaSal(QWidget* parent, std::shared_ptr<ParticContext> ctx)
        : TestRuleControl(parent, std::move(ctx), QStringLiteral("xParticDasal")) {}
    void xReCalc() override {
        auto& host = hostWindow<IDaSalHost>();
        // The salary is set first, so that both calculations below start from the new text.
        host.DBtx_Salar().setText(DBtx_Val->Text());
        host.CalcSalBz();
        host.CalcSpor();
    }
    void PrepareControls() override {}
    // load takes aHow by value, so the caller's variable stays unchanged.
    void RefreshValues(int16_t& aHow) override { load(aHow, hostWindow<IDaSalHost>().DBtx_Marca().Text()); }
    void RefreshRcs() override {}
    void ValDaSal() override { save(hostWindow<IDaSalHost>().DBtx_Marca().Text()); }
};

// The timesheet counterpart: it uses the same load and save, and so the same probe table, but
// takes the employee from IPontajHost.
class TestPont : public TestRuleControl<IParticPont> {
public:
    TestPont(QWidget* parent, std::shared_ptr<ParticContext> ctx)
        : TestRuleControl(parent, std::move(ctx), QStringLiteral("xParticPont")) {}
    void xReCalc() override { hostWindow<IPontajHost>().CalcOreNoapte(); }
    void RefreshValues(int16_t& aHow) override { load(aHow, hostWindow<IPontajHost>().DBtx_Marca().Text()); }
    // Enables or disables the whole control, which in Qt includes the fields inside it.
    void AccDPontaj(bool& aL_EnDis) override { setEnabled(aL_EnDis); }
    void RefreshRcs() override {}
    void ValPontaj() override { save(hostWindow<IPontajHost>().DBtx_Marca().Text()); }
    void RenPontaj() override {}
};

// Does not use load or save; its one working method reads the recordset that the payroll run's
// host provides.
class TestCalcBrut : public TestRuleControl<IParticCalcBrut> {
public:
    TestCalcBrut(QWidget* parent, std::shared_ptr<ParticContext> ctx)
        : TestRuleControl(parent, std::move(ctx), QStringLiteral("xParticCalcBrut")) {}
    void xReCalc() override {
        auto rcs = hostWindow<IProgBarHost>().rcsCalcSal();
        // With no recordset, or one at its end, loadedMarca stays as it was. The current row is
        // read without moving the host's position.
        if (rcs && !rcs->Eof()) probe_.loadedMarca = rcs->Fields()->Item(QStringLiteral("Marca"))->Value().toText();
    }
    void RefreshValues(int16_t& aHow) override {}
    void RefreshRcs() override {}
    void ValDaSal() override {}
};

// Has no behaviour of its own beyond showing its context, which a test can compare with the one
// the rule controls hold.
class TestMain : public corvalt::plugins::rules::ParticMain {
public:
    explicit TestMain(std::shared_ptr<ParticContext> ctx) : ParticMain(std::move(ctx)) {
        probe_.context = &context();
    }
    void* queryMembers(const char* name) override {
        return qstrcmp(name, TestPluginProbe::InterfaceName) == 0 ? &probe_ : nullptr;
    }

private:
    TestPluginProbe probe_;
};

}  // namespace

class TestPluginFactory : public QObject, public IPluginFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CORVALT_PLUGIN_FACTORY_IID FILE "TestPlugin.json")
    Q_INTERFACES(corvalt::plugins::IPluginFactory)
public:
    int32_t abiVersion() const override { return kPluginAbiVersion; }
    // The kind is ignored, and names are compared with regard to case. The loader accepts
    // "testplugin.LISTPART", so it has to pass on the declared spelling "ListPart" for this to
    // match. TestMain gets no parent, unlike the other classes.
    IPluginObject* create(const QString& className, PluginKind kind, QWidget* parent) override {
        if (className == QLatin1String("ListPart")) return new TestListPart(parent);
        if (className == QLatin1String("ParticDaSal")) return new TestDaSal(parent, library_.context());
        if (className == QLatin1String("ParticPont")) return new TestPont(parent, library_.context());
        if (className == QLatin1String("ParticCalcBrut")) return new TestCalcBrut(parent, library_.context());
        if (className == QLatin1String("ParticMain")) return new TestMain(library_.context());
        throw PluginError(429, kSource, QStringLiteral("Clasa necunoscuta: ") + className);
    }

private:
    // The rule classes all take their context from this one member, so it belongs to the factory
    // and not to a single control. TestListPart does not use it.
    corvalt::plugins::rules::ParticLibrary library_;
};

}  // namespace corvalt::plugins

#include "TestPlugin.moc"
