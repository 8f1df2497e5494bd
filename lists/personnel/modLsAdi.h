// The template run of the personnel lists: a template's placeholders filled with
// the month context, the window's filters and its order, and the statement run.
#pragma once

#include <QString>

#include <functional>
#include <memory>

namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::modLsAdi {

// Whatever runs one statement and hands back its rows (the program's connection
// when none is given).
using StatementRunner = std::function<std::shared_ptr<stravon::DBRecordset>(const QString& statement)>;

// The template with "$Arh$", "$cCod_Unit", "$Anul", "$Luna", "$GetExtraWhere" and
// "$GetOrderPersBy" replaced, exactly and in that order.
QString FillTemplate(const QString& statementTemplate);

// The rows of the filled template; null after a failure it has logged and shown
// ("Eroare la obtinerea recordsetului " + listName).
std::shared_ptr<stravon::DBRecordset> GetRcsSimplu(const QString& statementTemplate, const QString& listName,
                                                   const StatementRunner& conn = {});

}  // namespace corvalt::lists::modLsAdi
