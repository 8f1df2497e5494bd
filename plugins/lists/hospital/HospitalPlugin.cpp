// The library's factory: the hospital's list control.
#include <QObject>

#include "plugins/lists/hospital/ListPart.h"

namespace corvalt::plugins {

using namespace corvalt::plugins;

class Quillar821Factory : public QObject, public IPluginFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CORVALT_PLUGIN_FACTORY_IID FILE "Quillar821.json")
    Q_INTERFACES(corvalt::plugins::IPluginFactory)
public:
    int32_t abiVersion() const override { return kPluginAbiVersion; }
    IPluginObject* create(const QString& className, PluginKind kind, QWidget* parent) override {
        // Both the class name and the kind must match, so ListPart asked for under another kind
        // gets the error below as well.
        if (className == QLatin1String("ListPart") && kind == PluginKind::List) return new quillar821::ListPart(parent);
        // An unmatched request never yields null: it throws, and the message carries the class
        // name but not the kind that was asked for.
        throw PluginError(429, QString::fromLatin1(quillar821::kSource), QStringLiteral("Clasa necunoscuta: ") + className);
    }
};

}  // namespace corvalt::plugins

#include "HospitalPlugin.moc"
