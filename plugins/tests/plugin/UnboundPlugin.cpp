#include "plugins/tests/plugin/MarkPlugin.h"

// A symbol no library defines: with every symbol bound at load, the library never opens.
extern "C" void corvalt_test_symbol_nobody_defines();

namespace corvalt::plugins {

class UnboundPluginFactory : public QObject, public MarkFactoryBase {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CORVALT_PLUGIN_FACTORY_IID FILE "MarkPlugin.json")
    Q_INTERFACES(corvalt::plugins::IPluginFactory)
public:
    UnboundPluginFactory();
    corvalt::plugins::IPluginObject* create(const QString& className, corvalt::plugins::PluginKind kind,
                                            QWidget* parent) override {
        corvalt_test_symbol_nobody_defines();
        return MarkFactoryBase::create(className, kind, parent);
    }
};

CORVALT_MARK_PLUGIN(UnboundPluginFactory, "UnboundPlugin", corvalt::plugins::kPluginAbiVersion)

#include "UnboundPlugin.moc"


}  // namespace corvalt::plugins