/*
 * Holds four code lists as plain C strings, each one text to be cut at its ';' marks. The header
 * has to be included here: a const pointer at namespace scope is private to its file unless an
 * extern declaration comes first.
 */
#include "shell/CodeNameLists.h"

namespace corvalt::shell {

namespace modInit::codeLists {

const char* const kTipAnga = "0-de baza;1-secundar;2-sec. cumul";
const char* const kRetea = "0-TESA;1-M.DIR;2-M.IND";
// Adjacent literals join into one string, so the ';' between items must be written out: item 3
// ends without one and item 4 brings it at its start.
const char* const kTipContr =
    "0-[CIM]Contract ind. munca;1-[CTP]Contr. timp partial;2-[ACI]Asimilat contr. ind. munca;"
    "3-[PPC]Pensionar cu plata contributiilor"
    ";4-[CPS]Contr. prestari servicii;5-[EPS]Contr. exclusiv prestari servicii;6-[FPB]Functionari publici;"
    "7-[MIL]Militari contr. ind. munca;"
    "8-[SEZ]Sezonieri;9-[FCM]Fara contr. munca;10-[CIV]Contr. cf. Codului Civil;11-[CMA]Contract de mandat;"
    "12-[MCA]Membru consilii comisii comitet;13-[GRD]Garda";
// A code is not a position, nor do the codes run in order: 8 comes after 73. Some texts hold '-'
// themselves, so an item's code ends at its first '-'.
const char* const kListaParticConc =
    "0-SalarBaza/ZileLucr;1-SalarBaza/NrMedZL;2-TarifarOrar*OreZi;3-(SalBz+SporPerm)/ZileLucr;"
    "4-(SalBz+Sporuri)/ZileLucr;5-Md3L[(SalBz+SporPerm)/ZileLucr];6-Max(Md3L,SalBz+SporPerm)/ZileLucr;"
    "7-Md3L(Venituri/ZileLucr);71-Md3L((CastigBrut-Premii)/ZileLucr);"
    "72-Md3L((CB-SpNeperm-LeiAcordati-LeiNoapte-LeiCompConc)/ZileLucr);"
    "73-Md3L((CB-Premii-SpNeperm-LeiCompConc-LeiNoapte)/(OreLucrate/8+ZileConc+ZileConcMed);"
    "8-Max[MdZil3L(Venituri),(SalBz+SporPerm)/ZileLucr];10-Realizari/TimpLucrat;"
    "80-Md3L(Venituri nete/ZileLucr);81-Max[MdZil3L(Ven. nete),(SalNeg/ZileLucr)];"
    "99-CoefCon*(SalBz+SumSp1)/ZileLucr;100-[SalBz+%Sp1+%Max(10,Sp-Sp1-Sp7)]/ZLucr;"
    "101-[(SalBz+SporPerm)/4*3.5]/ZileLucr;102-[SalBz/4*3.5]/ZileLucr;"
    "103-Md3L([(SalBz+SporPerm)/4*3.5]/ZileLucr);104-Md3L([SalBz/4*3.5]/ZileLucr);105-Md3L(SalBz/ZileLucr);"
    "106-Max[Md3L(SalBz/ZileLucr),SalBz/ZileLucr];255-MedZi introdusa manual";

}  // namespace modInit::codeLists

}  // namespace corvalt::shell
