// The clauses every payroll list appends to its statement: the WHERE tail of the
// list window's filters and of the user's access limits, and the ORDER BY of the
// window's order and detail levels; and the two smaller forms for a statement whose
// columns all come from one derived table `t`. The statement names its tables with
// the aliases Ps (month pay row), Ex (extended pay row), Pn (personal data), LM
// (work places) and Fu (functions).
//
// GetExtraWhere and the others read the window held by the dispatcher (frmLs); the
// Compose forms hold the rules over the values read, so that a builder of another
// window or a test gives them the values directly.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

#include "platform/value/Value.h"

namespace corvalt::lists::modLsStPl {

// What the clauses read of the list window.
struct ClauseInputs {
    QString acti;              // DBtx_Acti
    QString cosf;              // DBtx_CoSF, codes separated by ","
    corvalt::Value cosfOp;     // cb_Op(0).ID: 0 in the list, 1 not in it
    QString locm;              // DBtx_LocM
    corvalt::Value locmOp;     // cb_OpLM(0).ID
    corvalt::Value tipAnga;    // DBcb_TipAnga.ID, Null when none is chosen
    corvalt::Value tipContr;   // DBcb_TipContr.ID
    QString marca;             // DBtx_Marca
    corvalt::Value subSectia;  // DBcb_SubSectia.ID, -1 for all
    corvalt::Value functia;    // DBcb_Functia.ID, -1 for all
    corvalt::Value banca;      // DBcb_Banca.ID, -1 for all
    corvalt::Value filtBanca;  // ck_FiltBanca.Value
};

// The detail levels and the order option chosen.
struct OrderInputs {
    std::array<bool, 4> levels{};  // x_Niv(0) person, (1) work place, (2) commission, (3) total
    int option = 0;                // the last x_Ord(i) set among 0 to 10, 0 when none is
};

// The user's access limits and the month they are read for.
struct AccessInputs {
    bool hideVip = false;         // GCf_AccLimVIP > 0 and no VIP right
    bool limitWorkPlaces = false; // GCf_AccLimLM > 0 and no work-place right
    bool archived = false;        // InArh
    int32_t unit = 0;
    int16_t year = 0;
    int16_t month = 0;
    QString account;              // the host user's account name
};

// The whole numbers of a code list, joined by ",": pieces that are not a whole number
// ("abc", "1.5", blank) are left out ("3, 7" gives "3,7").
QString CodeList(const QString& text);

// The user's access limits as conditions: the VIP employees left out, the work places
// limited to those of the user's access rows of the month (the account quoted).
QString AccessWhere(const AccessInputs& access);

// The clause texts. `cleared` receives the names of the filter switches the window
// must clear (the filters found empty); GetExtraWhere clears them.
QString ComposeExtraWhere(const ClauseInputs& in, const AccessInputs& access, QStringList* cleared);
QString ComposeOrderBy(const OrderInputs& in);
QString ComposeExtraWhereT(const ClauseInputs& in, QStringList* cleared);
// Only the options 0 to 3 count; any other is option 0.
QString ComposeOrderByT(const OrderInputs& in);

// The values of the window held by the dispatcher, and the access of the session.
ClauseInputs ReadClauseInputs();
// The order option scanned over x_Ord(0) to x_Ord(lastOption).
OrderInputs ReadOrderInputs(int lastOption = 10);
// Reads the host user's account only when the work places are limited.
AccessInputs SessionAccess();

// The window's clauses: the filter switches of the empty filters cleared on the
// window; GetExtraWhere and GetOrderBy write their result to the SQL trace.
QString GetExtraWhere();
QString GetOrderBy();
QString GetExtraWhereT();
QString GetOrderByT();

}  // namespace corvalt::lists::modLsStPl
