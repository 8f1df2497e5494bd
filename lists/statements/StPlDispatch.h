// The one entry of every payroll list, SelLsStPl, which the print actions of the
// payroll list window call with the window itself.
//
// SelLsStPl probes the database for the client object Corvalt_SuntBrenlow at every
// call, holds the window in modLsStPl::frmLs for the length of the call, prepares
// the list grid xSgr_Lst1 and runs exactly one builder chosen by the list type and
// sub-type (the routes in OneAmountLists.h and in StPlDispatch.cpp): the one
// registered under the route's name (modLsStPl.h), else the builder of this folder
// of that name.
#pragma once

#include <QStringList>

class QWidget;

namespace corvalt::lists::modLsStPl {

// The names of the builders SelLsStPl routes to, LsGen_xE excepted.
QStringList BuilderNames();

// The dispatcher. An error that escapes the probe or a builder is logged with the
// context "modLsStPl::SelLsStPl" and shown; frmLs is released and the host's busy
// flag cleared whichever way the call ends.
void SelLsStPl(QWidget* frm);

}  // namespace corvalt::lists::modLsStPl
