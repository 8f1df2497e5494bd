// The payroll list module: the one entry of every payroll list, SelLsStPl, which
// the print actions of the payroll list window call with the window itself, and
// the module state the builders read while it runs.
//
// SelLsStPl probes the database for the client object Corvalt_SuntBrenlow at every
// call, holds the window in frmLs for the length of the call, prepares the list
// grid xSgr_Lst1 and runs exactly one builder chosen by the list type and sub-type
// (the routes in OneAmountLists.h and in modLsStPl.cpp). A builder is reached by its
// name through the builder registry: each builder's module registers itself, and a
// route whose builder is not registered shows its branch's "Neimplementat in
// SelLsStPl..." text.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "platform/value/Value.h"

class QWidget;

namespace modLsStPl {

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
// The names of the builders SelLsStPl routes to, LsGen_xE excepted.
QStringList BuilderNames();

// The dispatcher. An error that escapes the probe or a builder is logged with the
// context "modLsStPl::SelLsStPl" and shown; frmLs is released and the host's busy
// flag cleared whichever way the call ends.
void SelLsStPl(QWidget* frm);

}  // namespace modLsStPl
