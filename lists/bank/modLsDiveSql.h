// The pieces every miscellaneous list (bank lists and files, voucher lists) puts into
// its statement: the amount to pay (field, extra condition, title word, account
// column) chosen by the amount kind, the WHERE tail of the window's filters and the
// user's access limits, and the ORDER BY of the detail levels and the order.
//
// The statements name the month's tables Ps (pay row), Ex (extended pay row) and Pn
// (personal data). The Get forms read the window held by SelLsDive (fLsDive; none
// raises 91); the Compose forms hold the rules over the values read, so that a test
// or another window gives them the values directly.
#pragma once

#include <QString>
#include <QStringList>

#include <array>

#include "lists/ListClauses.h"
#include "platform/value/Value.h"

namespace corvalt::lists::modLsDive {

// The amount kinds, by the text of their item in DBcb_TipLista(1); `card` when the
// rest to pay is split and its card part paid to the card (GCf_CuRestPlCard > 0). A
// text outside the catalogue gives empty texts and an Empty title.
QString AmountField(const QString& kind, bool card);
QString AmountCondition(const QString& kind, bool card);
corvalt::Value AmountTitle(const QString& kind);
QString AccountColumn(const QString& kind);
// The amount kinds the window offers, as a combo's item text ("1-Rest plata;..."):
// the advance kinds 4 to 9 only while their configuration switches are on.
QString AmountKindItems();
// The net technical-unemployment pay of the month's rates: the pay less the health
// and pension contributions and the tax, each 0 for an exempt employee.
QString NetTechnicalUnemployment();

// What the WHERE tail reads of the window.
struct DiveFilters {
    QString cosf;              // DBtx_CoSF, codes separated by ","
    corvalt::Value cosfOp;     // cb_Op(0).ID: 1 none of the codes, otherwise one of them
    QString locm;              // DBtx_LocM
    corvalt::Value locmOp;     // cb_OpLM(0).ID
    corvalt::Value tipAnga;    // DBcb_TipAnga.ID, Null when none is chosen
    bool hireDate = false;     // ck_Filt(3) ticked
    QString hiredFrom;         // txDt_interv_DA(0) as "yyyy/mm/dd", "0000/00/00" when empty
    QString hiredTo;           // txDt_interv_DA(1)
    corvalt::Value tipContr;   // DBcb_TipContr.ID
    corvalt::Value subSectia;  // DBcb_SubSectia.ID, Null or -1 for all
};

// The detail levels and the order option chosen.
struct DiveOrder {
    std::array<bool, 3> levels{};  // x_Niv(0) person, (1) work place, (2) commission
    int option = 0;                // the last x_Ord(i) chosen, 0 ("Functii") when none is
};

// `cleared` receives the names of the filter switches that the window must clear.
QString ComposeExtraWhereDive(const DiveFilters& in, const modLsStPl::AccessInputs& access, QStringList* cleared);
QString ComposeOrderByDive(const DiveOrder& in);

DiveFilters ReadDiveFilters();
DiveOrder ReadDiveOrder();

// The pieces of the window held by SelLsDive. GetCampSuma of kind 22 also writes its
// text to the SQL trace; GetExtraWhereDive clears the switches of the filters found
// unusable on the window (which empties and closes their fields).
QString GetCampSuma();
QString GetCondSuma();
corvalt::Value GetTitluSuma();
QString GetCampCont();
QString GetExtraWhereDive();
QString GetOrderByDive();

}  // namespace corvalt::lists::modLsDive
