// A second list library on the list core, for the tests: a control whose Init
// keeps the month and the services and reads nothing else, and whose print
// draws nothing.
#include <QObject>

#include "plugins/lists/core/ListPartBase.h"

namespace corvalt::plugins {

using namespace corvalt::plugins;

namespace {

class ProbeListPart : public corvalt::plugins::listcore::ListPartBase {
public:
    explicit ProbeListPart(QWidget* parent) : ListPartBase(parent, {QStringLiteral("proba")}) {}
    bool Init(corvalt::host::IWrkSpace*& pWrkSpace, corvalt::host::ZorvexWorkSpace*& pAxZorvexWorkSpace,
              corvalt::Value& aCCod_Unit, bool& aInArh, int16_t& aGCf_A_s, int16_t& aGCf_L_s,
              corvalt::host::IHostVars*& pHostVar) override {
        KeepInit(pWrkSpace, pAxZorvexWorkSpace, aCCod_Unit, aInArh, aGCf_A_s, aGCf_L_s, pHostVar);
        return true;
    }
    void SelLsPart() override {}
};

}  // namespace

class CoreProbeFactory : public QObject, public IPluginFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CORVALT_PLUGIN_FACTORY_IID FILE "CoreProbeList.json")
    Q_INTERFACES(corvalt::plugins::IPluginFactory)
public:
    int32_t abiVersion() const override { return kPluginAbiVersion; }
    IPluginObject* create(const QString& className, PluginKind kind, QWidget* parent) override {
        if (className == QLatin1String("ListPart") && kind == PluginKind::List) return new ProbeListPart(parent);
        throw PluginError(429, QStringLiteral("CoreProbeList"), QStringLiteral("Clasa necunoscuta: ") + className);
    }
};

}  // namespace corvalt::plugins

#include "CoreProbeList.moc"
