/*
 * Builds a library whose factory reports contract version 0 instead of kPluginAbiVersion; the
 * loader tests expect error 430 for it.
 */
#include "plugins/tests/plugin/MarkPlugin.h"

namespace corvalt::plugins {

class OldAbiPluginFactory : public QObject, public MarkFactoryBase {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CORVALT_PLUGIN_FACTORY_IID FILE "OldAbiPlugin.json")
    Q_INTERFACES(corvalt::plugins::IPluginFactory)
public:
    OldAbiPluginFactory();
};

CORVALT_MARK_PLUGIN(OldAbiPluginFactory, "OldAbiPlugin", 0)

#include "OldAbiPlugin.moc"


}  // namespace corvalt::plugins
