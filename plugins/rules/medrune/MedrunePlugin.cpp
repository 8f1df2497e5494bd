// The library's factory: the salary-data panel and the timesheet flag, sharing the
// library's one context.
#include <QObject>

#include "plugins/rules/medrune/Medrune.h"
#include "plugins/rules/medrune/ParticDaSal.h"
#include "plugins/rules/medrune/ParticPont.h"

namespace corvalt::plugins {

using namespace corvalt::plugins;

// Creates the library's two controls on request; both kinds draw on the one library_ member, so
// panels on different windows read the same context.
class MedruneFactory : public QObject, public IPluginFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CORVALT_PLUGIN_FACTORY_IID FILE "Medrune.json")
    Q_INTERFACES(corvalt::plugins::IPluginFactory)
public:
    int32_t abiVersion() const override { return kPluginAbiVersion; }
    // Name and kind must both match: "ParticPont" asked for as SalaryData ends in error 429, just
    // as an unknown name does.
    IPluginObject* create(const QString& className, PluginKind kind, QWidget* parent) override {
        if (className == QLatin1String("ParticDaSal") && kind == PluginKind::SalaryData)
            return new medrune::ParticDaSal(parent, library_.context());
        if (className == QLatin1String("ParticPont") && kind == PluginKind::Timesheet)
            return new medrune::ParticPont(parent, library_.context());
        throw PluginError(429, medrune::kLibrary, QStringLiteral("Clasa nu poate fi creata: ") + className);
    }

private:
    // Holds the context weakly: the objects sharing it keep it alive, and the factory may outlive
    // it.
    corvalt::plugins::rules::ParticLibrary library_;
};

}  // namespace corvalt::plugins

#include "MedrunePlugin.moc"
