/*
 * Stands in for the application's windows so that tests can drive a plug-in from the host's side.
 * The Load methods create a control through the PluginLoader, keep its pointer in the host and,
 * apart from the pay sheet, can pass the host's public fields to Init, so a test sets those fields
 * and `values` before it calls Load. The plug-in then calls back through GetValue and the boxes.
 * Save runs the host's own insert and pluginSave in one transaction; where pluginSave uses the
 * pointer kept by Load, Load has to come first.
 */
#include "plugins/tests/TestHosts.h"

#include <QVBoxLayout>

#include "data/DBConnection.h"
#include "shell/Globals.h"

namespace corvalt::plugins {

using namespace corvalt::plugins;

// The parent widget owns the editor and Qt deletes it with the parent, so the box holds a plain
// pointer and has no destructor. The parent must not be null.
TestHostBox::TestHostBox(QWidget* parent, const QString& name) : edit_(new QLineEdit(parent)) {
    edit_->setObjectName(name);
    if (parent->layout()) parent->layout()->addWidget(edit_);
}

// The host keeps a reference to the workspace, which therefore has to outlive it. Save goes
// through ws_, so a test that changes pWrkSpace alters what Init receives but not where the save
// goes.
TestHostBase::TestHostBase(TestWorkspace& ws, QStringList offered)
    : pWrkSpace(&ws), pHostVar(this), ws_(ws), offered_(std::move(offered)) {
    // The layout installs itself on this window. It has to exist before the derived members are
    // built, because a TestHostBox joins the parent's layout only if there is one.
    new QVBoxLayout(this);
    resize(400, 300);
}

TestHostBase::~TestHostBase() = default;

// A name that is not offered and an offered name without an entry both give an empty Value.
// TestDaSalHost with 21 stored under GCf_ZiNorm still answers empty, since that name is not in its
// list.
corvalt::Value TestHostBase::GetValue(const QString& VarName) {
    if (!offered_.contains(VarName)) return corvalt::Value();
    const auto it = values.find(VarName);
    if (it == values.end()) return corvalt::Value();
    // An array goes out as a copy, so that a plug-in cannot change the host's table.
    if (auto matrix = AsMatrix(it->second)) return MatrixValue(*matrix);
    return it->second;
}

bool TestHostBase::Save(bool rollBackAnyway) {
    auto conn = ws_.dbConn();
    // Begun outside the try, so an error raised here reaches the caller and no rollback is
    // attempted.
    conn->BeginTrans();
    try {
        // The host's row goes in before the plug-in's save, so a failure there has something of
        // the host's to undo.
        conn->Execute(QStringLiteral("INSERT INTO tHostSave (Who) VALUES ('") + objectName() +
                      QStringLiteral("')"));
        pluginSave();
    } catch (const corvalt::Error& e) {
        // Rolled back before the box comes up, so the transaction does not stay open while a user
        // reads it.
        conn->RollbackTrans();
        lastBox = QStringLiteral("Eroare de actualizare ...\n\n") + e.numberAndDescription();
        Host().messageBox(lastBox, QStringLiteral("Corvalt"), 16);
        return false;
    }
    // This returns false like a failure, but shows no box and leaves lastBox as it was.
    if (rollBackAnyway) {
        conn->RollbackTrans();
        return false;
    }
    conn->CommitTrans();
    return true;
}

TestListHost::TestListHost(TestWorkspace& ws)
    : TestHostBase(ws, {QStringLiteral("CORV_path"), QStringLiteral("GCf_ReteaMat"),
                        QStringLiteral("GCf_CursSch"), QStringLiteral("GCf_CursRef")}) {
    setObjectName(QStringLiteral("frmC_CfgLstPart"));
}

// Init's answer decides whether the control is shown; the pointer comes back either way.
IListPart* TestListHost::Load(PluginLoader& loader, const QString& identifier) {
    xParticList = loader.createListPart(identifier, this, QStringLiteral("xParticList"));
    if (xParticList->Init(pWrkSpace, pAxZorvexWorkSpace, CCod_Unit, InArh, GCf_A_s, GCf_L_s, pHostVar))
        xParticList->widget()->show();
    return xParticList;
}

TestDaSalHost::TestDaSalHost(TestWorkspace& ws)
    : TestHostBase(ws, {QStringLiteral("GCf_CursSch"), QStringLiteral("GCf_CursRef")}),
      marca_(this, QStringLiteral("DBtx_Marca")),
      salar_(this, QStringLiteral("DBtx_Salar")),
      locM_(this, QStringLiteral("DBcb_LocM")) {
    setObjectName(QStringLiteral("frmC_DaSal"));
}

// The control joins the layout below the three boxes before Init runs. PrepareControls follows
// only an Init that answers true, while the widget is shown in every case.
IParticDaSal* TestDaSalHost::Load(PluginLoader& loader, const QString& identifier, bool init) {
    xParticDaSal = loader.createParticDaSal(identifier, this, QStringLiteral("xParticDaSal"));
    layout()->addWidget(xParticDaSal->widget());
    if (init && xParticDaSal->Init(pWrkSpace, CCod_Unit, InArh, GCf_A_s, GCf_L_s, pHostVar))
        xParticDaSal->PrepareControls();
    xParticDaSal->widget()->show();
    return xParticDaSal;
}

TestPontajHost::TestPontajHost(TestWorkspace& ws)
    : TestHostBase(ws, {QStringLiteral("GCfgSBzMat"), QStringLiteral("GCfgSpMat"), QStringLiteral("GCf_ZiNorm"),
                        QStringLiteral("GCf_NMZL"), QStringLiteral("GCf_CursSch"), QStringLiteral("GCf_CursRef")}) {
    setObjectName(QStringLiteral("frmC_Pontaj"));
    for (int i = 0; i < 2; ++i)
        oreSp_.push_back(std::make_unique<TestHostBox>(this, QStringLiteral("DBtx_OreSp(%1)").arg(i)));
    for (int i = 0; i < 4; ++i)
        oreGarda_.push_back(std::make_unique<TestHostBox>(this, QStringLiteral("DBtx_OreGarda(%1)").arg(i)));
    for (int i = 0; i < 3; ++i)
        oreSup_.push_back(std::make_unique<TestHostBox>(this, QStringLiteral("DBtx_OreSup(%1)").arg(i)));
}

// Creates the box on first use and returns the same one afterwards, so text set by a test is what
// the plug-in reads. References stay valid when more boxes are added, since the map holds
// pointers.
TestHostBox& TestPontajHost::box(const char* name) {
    auto& slot = boxes_[QString::fromLatin1(name)];
    if (!slot) slot = std::make_unique<TestHostBox>(this, QString::fromLatin1(name));
    return *slot;
}

// Unlike box(), this never creates anything: with the two DBtx_OreSp boxes, indexes 0 and 1
// answer, and -1 or 2 raises.
TestHostBox& TestPontajHost::element(std::vector<std::unique_ptr<TestHostBox>>& array, const char* name, int i) {
    if (i < 0 || i >= int(array.size())) throw noSuchElement(QString::fromLatin1(name), i);
    return *array[size_t(i)];
}

IParticPont* TestPontajHost::Load(PluginLoader& loader, const QString& identifier) {
    xParticPont = loader.createParticPont(identifier, this, QStringLiteral("xParticPont"));
    layout()->addWidget(xParticPont->widget());
    xParticPont->Init(pWrkSpace, CCod_Unit, InArh, GCf_A_s, GCf_L_s, pHostVar);
    xParticPont->widget()->show();
    return xParticPont;
}

TestProgBarHost::TestProgBarHost(TestWorkspace& ws)
    : TestHostBase(ws, {QStringLiteral("GCf_ZiNorm"), QStringLiteral("GCf_NMZL"), QStringLiteral("GCf_CursSch"),
                        QStringLiteral("GCf_CursRef")}) {
    setObjectName(QStringLiteral("frmC_ProgBar"));
}

IParticCalcBrut* TestProgBarHost::Load(PluginLoader& loader, const QString& identifier) {
    xParticCalcBrut = loader.createParticCalcBrut(identifier, this, QStringLiteral("xParticCalcBrut"));
    xParticCalcBrut->Init(pWrkSpace, CCod_Unit, InArh, GCf_A_s, GCf_L_s, pHostVar);
    // The control is not in the layout; it lies over the window's top left corner.
    xParticCalcBrut->widget()->move(0, 0);
    xParticCalcBrut->widget()->show();
    xParticCalcBrut->widget()->raise();
    return xParticCalcBrut;
}

IParticCalcBrut* TestPaySheetHost::Load(PluginLoader& loader, const QString& identifier) {
    setObjectName(QStringLiteral("frmC_FisaSal"));
    xParticCalcBrut = loader.createParticCalcBrut(identifier, this, QStringLiteral("xParticCalcBrut"));
    xParticCalcBrut->widget()->move(0, 0);
    xParticCalcBrut->widget()->show();
    xParticCalcBrut->widget()->raise();
    return xParticCalcBrut;
}

// Raises instead of returning null, so tests can use the result without a check.
TestPluginProbe& probeOf(IPluginObject* object) {
    auto* probe = queryMembers<TestPluginProbe>(object);
    if (!probe) throw PluginError(438, QStringLiteral("tests"), QStringLiteral("no probe"));
    return *probe;
}

}  // namespace corvalt::plugins
