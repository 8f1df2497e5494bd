#include "plugins/rules/medrune/Medrune.h"

#include <QObject>

#include <cmath>

#include "plugins/rules/medrune/ParticDaSal.h"
#include "plugins/rules/medrune/ParticPont.h"
#include "shell/modGenerals.h"

namespace medrune {

corvalt::Value NullToZero(const corvalt::Value& v) {
    return v.isNull() ? corvalt::Value(int32_t(0)) : v;
}

double NumberOf(const corvalt::Value& v) {
    if (v.isNull() || v.isEmpty()) return 0;
    if (v.isString()) return modGenerals::Val(v.toText());
    return v.toDouble();
}

QString WholeNumber(const QString& text) {
    return QString::number(static_cast<qint64>(std::trunc(modGenerals::Val(text.trimmed()))));
}

QString MonthRowWhere(const corvalt::rules::ParticContext& ctx, const QString& marcaText, const QString& year) {
    return QStringLiteral("Cod_Unit=") + WholeNumber(ctx.CCod_Unit.toText()) + QStringLiteral(" AND ") + year +
           QStringLiteral("=") + QString::number(ctx.GCf_A_s) + QStringLiteral(" AND Luna=") +
           QString::number(ctx.GCf_L_s) + QStringLiteral(" AND Marca=") + WholeNumber(marcaText);
}

}  // namespace medrune

using namespace corvalt::plugins;

// The library's factory: the two controls, sharing the library's one context.
class MedruneFactory : public QObject, public IPluginFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID CORVALT_PLUGIN_FACTORY_IID FILE "Medrune.json")
    Q_INTERFACES(corvalt::plugins::IPluginFactory)
public:
    int32_t abiVersion() const override { return kPluginAbiVersion; }
    IPluginObject* create(const QString& className, PluginKind kind, QWidget* parent) override {
        if (className == QLatin1String("ParticDaSal") && kind == PluginKind::SalaryData)
            return new medrune::ParticDaSal(parent, library_.context());
        if (className == QLatin1String("ParticPont") && kind == PluginKind::Timesheet)
            return new medrune::ParticPont(parent, library_.context());
        throw PluginError(429, medrune::kLibrary, QStringLiteral("Clasa nu poate fi creata: ") + className);
    }

private:
    corvalt::rules::ParticLibrary library_;
};

#include "Medrune.moc"
