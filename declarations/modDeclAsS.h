// The health-insurance and sick-leave declarations of a unit and month: the opener of
// the insured-persons window, the two employer records of the month (the total row
// 255 of p[Arh]XAs3c and the row of p[Arh]XAsCMA1), their recomputation, and the bases
// and counts of the unit that the employer window and the payroll run also use. The
// count of the health-insured employees is the payroll's own (pay/modDeclAsS.h); it is
// the same routine here.
//
// The infix of a table name is "Arh" while an archived month is consulted, else empty;
// the declared month is that of the month context (CCod_Unit, GCf_A_s, GCf_L_s).
#pragma once

#include <QString>

#include <cstdint>

#include "pay/modDeclAsS.h"
#include "platform/value/Value.h"

namespace corvalt::declarations {
class frmC_DeclAsS1;
}

namespace corvalt::declarations {

namespace modDeclAsS {

// The module's counting half lives with the pay elements (pay/modDeclAsS.h); its names
// are called here as the module's own.
using namespace pay::modDeclAsS;

// The one open insured-persons window, or null.
extern declarations::frmC_DeclAsS1* frm_DeclAsS1;

// The opener of "idDeclAss": the read right (mask 6), then the one modeless window,
// created once and brought to the front while it is open.
void RunDeclAss(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                int32_t aDefaAccess);
// The window after the right: created, loaded and shown once, or brought to the front.
// Defined with the window (frmC_DeclAsS1.cpp), which stands on this module.
void OpenDeclAss(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                 int32_t aDefaAccess);

// "Arh" while an archived month is consulted, else empty.
QString Infix();
// " WHERE Cod_Unit=<unit> AND An=<year> AND Ln=<month>" (alias. before each column
// when given).
QString MonthCondition(const QString& alias = QString());
// The 10th of the month after the declared one, "yyyy-mm-dd".
QString SettlementDate();
// The period value of the month context: year x 12 + month.
int Period();

// Both employer records made when missing: SolveRecXAs3c, then SolveRecXCMA1. False
// (after the box) when either fails; the window then does not open.
bool PrepDecAsSator();
// The total row 255 of p<infix>XAs3c made from the employer's data of the month, the
// unit's base and the employer's contribution on it; the first signatory's name split
// into NRep (to and with its first blank) and PRep (the rest). True when it is there.
bool SolveRecXAs3c(const QString& infix);
// The row of p<infix>XAsCMA1 made from the employer's data, the base and the
// sick-leave fund's contribution on it. True when it is there.
bool SolveRecXCMA1(const QString& infix);

// The totals of both records recomputed in nine steps. False after a failed
// statement, which is logged and shown in a stop box naming the step; the steps after
// it do not run.
bool UpdDecAsSator();
// The step UpdDecAsSator reached last (1 to 9); for the failure box and the tests.
int LastUpdStep();

// The unit's health-insurance base: the pay part over the month's pay rows (all funds
// for 255, else only the employees that have an insured row of that fund) plus the
// base that each hand-entered person's contribution stands for (SDL x 100 / GCf_Ca_AsS,
// rounded to a whole number). 0 after a failure, which is logged and shown.
corvalt::Currency GetBzAsSU(int32_t codCasa);
// Its two parts, raising on a failed statement: the pay rows' part, and the hand-entered
// persons' part.
corvalt::Currency HealthBasePay(int32_t codCasa);
corvalt::Currency HealthBaseByHand(int32_t codCasa);
// The month's sick-leave indemnities borne by the FAAMBP fund: 0 before 2007-08, else
// FN_CORV_GetTotLeiFBdinFAAMBP. A failure is logged and shown, then raised on.
corvalt::Currency Get_DecAsS_TotFBdinFAAMBP();
// totContrib + cFaambp from 2007-08, 0 before.
corvalt::Currency GetFondContr(const corvalt::Currency& totContrib, const corvalt::Currency& cFaambp);
// The balance of the sick-leave declaration: Tot_Virat, Tot_Recup, Tot_Anter and
// Compensat of the month's p<infix>XAsCMA1 row by the rules of the period. Raises.
void UpdSoldCMA1();

}  // namespace modDeclAsS

}  // namespace corvalt::declarations
