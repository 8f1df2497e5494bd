/*
 * Builds a library that matches MarkPlugin in metadata and contract version, so that a refusal
 * comes down to where it lies.
 */
#include "plugins/tests/plugin/MarkPlugin.h"

namespace corvalt::plugins {

class StrayPluginFactory : public QObject, public MarkFactoryBase {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CORVALT_PLUGIN_FACTORY_IID FILE "MarkPlugin.json")
    Q_INTERFACES(corvalt::plugins::IPluginFactory)
public:
    StrayPluginFactory();
};

CORVALT_MARK_PLUGIN(StrayPluginFactory, "StrayPlugin", corvalt::plugins::kPluginAbiVersion)

#include "StrayPlugin.moc"


}  // namespace corvalt::plugins
