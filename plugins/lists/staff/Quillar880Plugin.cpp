// The library's factory: the staff establishment list control, first edition.
#include <QObject>

#include "plugins/lists/staff/StaffListPart.h"

namespace corvalt::plugins {

using namespace corvalt::plugins;

// Qt's plug-in loader finds the factory through the metadata below. As a Q_OBJECT class inside a
// source file, it needs the moc include at the end.
class Quillar880Factory : public QObject, public IPluginFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CORVALT_PLUGIN_FACTORY_IID FILE "Quillar880.json")
    Q_INTERFACES(corvalt::plugins::IPluginFactory)
public:
    int32_t abiVersion() const override { return kPluginAbiVersion; }
    // Class name and kind must both match. Any other request throws with the unknown name in the
    // message, so create never returns null.
    IPluginObject* create(const QString& className, PluginKind kind, QWidget* parent) override {
        if (className == QLatin1String("ListPart") && kind == PluginKind::List)
            return new quillarstaff::ListPart(parent, quillarstaff::EditionKind::First);
        throw PluginError(429, QString::fromLatin1(quillarstaff::kSource880),
                          QStringLiteral("Clasa necunoscuta: ") + className);
    }
};

}  // namespace corvalt::plugins

#include "Quillar880Plugin.moc"
