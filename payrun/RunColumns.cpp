/*
 * Builds the run's SELECT in two steps: Selected turns column names into a duplicate-free list
 * checked against the catalogue snapshot, and Query puts that list into the statement. The aliases
 * Ex, Ps, Pn and Pc written by the first must match the second's FROM clause.
 */
#include "payrun/RunColumns.h"

#include <QSet>

#include "data/Catalogue.h"
#include "pay/Fields.h"

namespace corvalt::payrun::runcolumns {

QStringList Selected(const stravon::CatalogueSnapshot& catalogue, const QString& prefix,
                     const QStringList& ruleColumns) {
    namespace fields = myModSF::fields;
    const QString extensii = prefix + QStringLiteral("Extensii");
    const QString corvalt = prefix + QStringLiteral("Corvalt");
    QStringList selected;
    QSet<QString> taken;
    // Names are compared in lower case, so the first spelling offered wins; one found in neither
    // table is dropped without an error.
    auto add = [&](const QString& name) {
        const QString folded = name.toLower();
        if (taken.contains(folded)) return;
        // A name both tables have is read from pExtensii, as the first of the two.
        QString alias;
        if (catalogue.ColumnExists(extensii, name))
            alias = QStringLiteral("Ex.");
        else if (catalogue.ColumnExists(corvalt, name))
            alias = QStringLiteral("Ps.");
        else
            return;
        taken.insert(folded);
        selected << alias + name;
    };
    for (const QString& key :
         {fields::kCodUnit.name(), fields::kAnul.name(), fields::kLuna.name(), fields::kMarca.name()})
        add(key);
    for (const QString& name : myModSF::TypedColumnNames()) add(name);
    // Trimmed and folded, a rule column " MARCA " matches the key already taken and adds nothing.
    for (const QString& name : ruleColumns) add(name.trimmed());
    // Not checked against the catalogue: the query fails if either column is missing.
    selected << QStringLiteral("Pn.") + fields::kCodBanca.name()
             << QStringLiteral("Pc.") + fields::kCoNrTransa.name();
    return selected;
}

// The joins are inner: an employee lacking a row in one of the four tables is not returned.
// pPerson takes no prefix, even for "pArh".
QString Query(const QString& prefix, const QStringList& selected) {
    return QStringLiteral("SELECT ") + selected.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + prefix +
           QStringLiteral("Extensii Ex, ") + prefix + QStringLiteral("Corvalt Ps, pPerson Pn, ") + prefix +
           QStringLiteral(
               "ConcStat Pc WHERE Ps.Cod_Unit=? AND Ps.Anul=? AND Ps.Luna=?"
               " AND Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND Ex.Marca=Ps.Marca"
               " AND Pn.Cod_Unit=Ps.Cod_Unit AND Pn.Marca=Ps.Marca"
               " AND Ex.Cod_Unit = Pc.Cod_Unit AND Ex.Anul = Pc.Anul and Ex.Luna = Pc.Luna AND Ex.Marca = "
               "Pc.Marca ORDER BY Ps.Marca");
}

}  // namespace corvalt::payrun::runcolumns
