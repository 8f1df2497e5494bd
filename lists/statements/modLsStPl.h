// The payroll list module: the state the builders of the payroll lists read while
// the dispatcher (StPlDispatch.h) runs one of them, and the registry through which
// a builder's module puts itself in the dispatcher's reach.
//
// A builder is reached by its name: each builder's module registers itself, and a
// route whose builder is not registered shows its branch's "Neimplementat in
// SelLsStPl..." text.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "platform/value/Value.h"

class QWidget;

namespace corvalt::lists::modLsStPl {

// The list window being printed: set by SelLsStPl for the length of one call,
// null outside it.
extern QWidget* frmLs;
// True when the database holds the client object Corvalt_SuntBrenlow; probed again
// at every SelLsStPl.
extern bool SuntBrenlow;

// What a one-amount list receives (LsGen_xE): the title, the SELECT list, one
// field name, caption and number format per amount column, the WHERE tail (ending
// with the vacant-post limit) and the person-count flag.
struct OneAmountList {
    QString title;
    QString selectList;
    QStringList fields;
    QStringList captions;
    QStringList formats;
    QString extraWhere;
    bool withCounts = true;
};

using Builder = std::function<void(const std::vector<corvalt::Value>& args)>;
using OneAmountBuilder = std::function<void(const OneAmountList& list)>;

// Registers the builder of that name (LsStPlExtins4R, LsStPlCent, ...), replacing
// one registered before; an empty function removes it.
void RegisterBuilder(const QString& name, Builder builder);
void RegisterOneAmountBuilder(OneAmountBuilder builder);
// The builder registered under that name, and the one-amount builder; empty when
// none is.
Builder RegisteredBuilder(const QString& name);
OneAmountBuilder RegisteredOneAmountBuilder();

}  // namespace corvalt::lists::modLsStPl
