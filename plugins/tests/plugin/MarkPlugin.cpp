/*
 * Builds a library whose factory reports the current contract version, so the loader goes on to
 * call create, which throws error 429.
 */
#include "plugins/tests/plugin/MarkPlugin.h"

namespace corvalt::plugins {

class MarkPluginFactory : public QObject, public MarkFactoryBase {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CORVALT_PLUGIN_FACTORY_IID FILE "MarkPlugin.json")
    Q_INTERFACES(corvalt::plugins::IPluginFactory)
public:
    MarkPluginFactory();
};

CORVALT_MARK_PLUGIN(MarkPluginFactory, "MarkPlugin", corvalt::plugins::kPluginAbiVersion)

#include "MarkPlugin.moc"


}  // namespace corvalt::plugins
