#include "payrun/run/RunColumns.h"

#include <QSet>

#include <utility>

#include "data/Catalogue.h"
#include "pay/Fields.h"

namespace corvalt::payrun::runcolumns {

QStringList Selected(const stravon::CatalogueSnapshot& catalogue, const QString& prefix,
                     const QStringList& ruleColumns) {
    namespace fields = myModSF::fields;
    QSet<QString> wanted;
    for (const QString& key :
         {fields::kCodUnit.name(), fields::kAnul.name(), fields::kLuna.name(), fields::kMarca.name()})
        wanted.insert(key.toLower());
    for (const QString& name : myModSF::TypedColumnNames()) wanted.insert(name.toLower());
    for (const QString& name : ruleColumns) wanted.insert(name.trimmed().toLower());
    // In the order of the tables' own columns, pExtensii's first: a name both have (the
    // keys) is read from it, as the first of the two.
    QStringList selected;
    for (const auto& [table, alias] : {std::pair{QStringLiteral("Extensii"), QStringLiteral("Ex.")},
                                       std::pair{QStringLiteral("Corvalt"), QStringLiteral("Ps.")}}) {
        const QString name = prefix + table;
        for (const QString& column : catalogue.CommonColumns(name, name))
            if (wanted.remove(column.toLower())) selected << alias + column;
    }
    selected << QStringLiteral("Pn.") + fields::kCodBanca.name()
             << QStringLiteral("Pc.") + fields::kCoNrTransa.name() << QStringLiteral("Pc.") + fields::kCoEf.name();
    return selected;
}

namespace {

// The month's employees of a unit: the tables joined, and "?" for the unit, the year and
// the month.
QString monthRows(const QString& prefix) {
    return QStringLiteral(" FROM ") + prefix + QStringLiteral("Extensii Ex, ") + prefix +
           QStringLiteral("Corvalt Ps, pPerson Pn, ") + prefix +
           QStringLiteral(
               "ConcStat Pc WHERE Ps.Cod_Unit=? AND Ps.Anul=? AND Ps.Luna=?"
               " AND Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND Ex.Marca=Ps.Marca"
               " AND Pn.Cod_Unit=Ps.Cod_Unit AND Pn.Marca=Ps.Marca"
               " AND Ex.Cod_Unit = Pc.Cod_Unit AND Ex.Anul = Pc.Anul and Ex.Luna = Pc.Luna AND Ex.Marca = "
               "Pc.Marca");
}

}  // namespace

QString Query(const QString& prefix, const QStringList& selected) {
    return QStringLiteral("SELECT ") + selected.join(QLatin1Char(',')) + monthRows(prefix) +
           QStringLiteral(" ORDER BY Ps.Marca");
}

QString CountQuery(const QString& prefix) {
    return QStringLiteral("SELECT COUNT(*)") + monthRows(prefix);
}

}  // namespace corvalt::payrun::runcolumns
