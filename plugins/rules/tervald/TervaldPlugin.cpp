// The library's factory: the three controls of the manufacturing client and the
// month-closing hooks, all on one library context.
#include <QObject>

#include "plugins/rules/common/RuleFrame.h"
#include "plugins/rules/tervald/ParticCalcBrut.h"
#include "plugins/rules/tervald/ParticDaSal.h"
#include "plugins/rules/tervald/ParticPont.h"
#include "plugins/rules/tervald/TervaldModule.h"

namespace corvalt::plugins {

using namespace corvalt::plugins;

class TervaldFactory : public QObject, public IPluginFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CORVALT_PLUGIN_FACTORY_IID FILE "Tervald.json")
    Q_INTERFACES(corvalt::plugins::IPluginFactory)
public:
    int32_t abiVersion() const override { return kPluginAbiVersion; }
    IPluginObject* create(const QString& className, PluginKind kind, QWidget* parent) override {
        // Name and kind must both match: "ParticPont" asked for as SalaryData falls through to the
        // error. A match gives a new object on each call.
        if (className == QLatin1String("ParticDaSal") && kind == PluginKind::SalaryData)
            return new tervald::ParticDaSal(parent, library_.context());
        if (className == QLatin1String("ParticPont") && kind == PluginKind::Timesheet)
            return new tervald::ParticPont(parent, library_.context());
        if (className == QLatin1String("ParticCalcBrut") && kind == PluginKind::PayrollRun)
            return new tervald::ParticCalcBrut(parent, library_.context());
        // Unlike the three controls, the hooks are built without `parent`, so it gives them no
        // owner here.
        if (className == QLatin1String("ParticMain") && kind == PluginKind::MonthClosing)
            return new corvalt::plugins::rules::ParticMain(library_.context());
        // An unmatched pair raises, so the caller has no null result to test for.
        throw PluginError(429, tervald::kSource, QStringLiteral("Clasa necunoscuta: ") + className);
    }

private:
    corvalt::plugins::rules::ParticLibrary library_;
};

}  // namespace corvalt::plugins

#include "TervaldPlugin.moc"
