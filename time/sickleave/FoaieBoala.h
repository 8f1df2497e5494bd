// One sick-leave certificate as the certificate window edits it: the stored columns
// of p[Arh]FoiBoala with the values its panel shows beside them, the routines of the
// employee's list of the month (the client record set "RcsFoiBoala") and the values
// a new certificate starts with.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

#include "platform/value/Value.h"

namespace stravon {
class DBRecordset;
}

namespace corvalt::time::mod_FB {

// Dates are the texts of the date fields, "yyyy-mm-dd"; an empty date is "" (or the
// "0000-00-00" of a new certificate's optional dates, read as empty).
struct FoaieBoala {
    int32_t Marca = 0;
    int32_t Id_FB = 0;  // 0 for a certificate not stored yet
    int16_t CodBoala = 0;
    QString CodIAS, Cod_Diag, Corel, Se_CCM, Nr_CCM;
    QString D_InFB, D_SfFB;
    int16_t ZBCal = 0, ZBCalTotale = 0;
    int16_t ZBU = 0, ZBA = 0;
    int16_t ZBU50 = 0, ZBUMaj = 0, ZBAMaj = 0, ProcMaj = 0;  // level 0 only
    int16_t ZBLNp = 0, ZBLNp_unit = 0, ZBLNp_ass = 0;
    corvalt::Currency LBU, LBA, LBU_diferente, LBA_diferente;
    corvalt::Currency BazaZil, SLuniFB;
    int16_t zClcFB = 0, PrClcFB = 0;
    int16_t RecalculProcFB = 0;
    corvalt::Currency BzZClc;      // the daily amount used (txFm_SumaZil)
    corvalt::Currency SumaZilClc;  // the computed daily amount (txFm_SumaZilClc), not stored
    int16_t AccBzZClc = 0, IntroMan = 0, Aviz = 0, Urg_MC = 0, CC_CFP = 0, InContin = 0;
    QString Se_CCMi, Nr_CCMi, Data_CCMi, Data_CCMi_acordare;
    QString Cod_Urg, Cod_Contag;
    int16_t LocPrescriere = 0;
    QString NrAvizMedicExp, CNPCopil, DataAcordCM, DataAvizDSP;
    int16_t ProgramNational = 0;
    QString D_PlAsig;  // edition 252
    int16_t EBaza2 = 0;
    QString CodPonU, CodPonA;
    QString Oper;
    int16_t Neplatita = 0;  // DBck_Neplatita, not stored

    // The display-only sums of the panel.
    int16_t ZilePlatite() const { return int16_t(ZBU + ZBA); }                 // DBtx_zB(7)
    int16_t ZileMajorate() const { return int16_t(ZBUMaj + ZBAMaj); }          // DBtx_zB(8)
    corvalt::Currency SumaPlatita() const { return LBU + LBA; }                // DBtx_LB(2)
    corvalt::Currency SumaDiferente() const { return LBU_diferente + LBA_diferente; }  // DBtx_LB(5)
};

// The client edition 252 with daily timekeeping mode 2, whose certificates carry the
// fund's first day, the second base and the two timesheet codes.
bool Editie252();

// The SELECT of GetRcsFB for the detail level GCf_CuDetFB and the month context.
QString SqlRcsFB(int32_t aMarca);
// The employee's certificates of the month context (p[Arh]FoiBoala), named
// "RcsFoiBoala", held in memory; null after a failure, which is logged and shown.
std::shared_ptr<stravon::DBRecordset> GetRcsFB(int32_t aMarca);

// The certificate of the record set's current row.
FoaieBoala CitesteFB(const std::shared_ptr<stravon::DBRecordset>& rcs);

// Copies the saved certificate into the current row of "RcsFoiBoala" (a new row
// appended first when aNou, with the certificate's key). The row stays in memory.
void RefreshRcsFB(const std::shared_ptr<stravon::DBRecordset>& rcs, const FoaieBoala& fb, bool aNou);

// A new certificate of the employee, by the detail level.
FoaieBoala InitFBNoua(int32_t aMarca);

// The DELETE of a stored certificate, by unit and Id_FB.
QString SqlStergeFB(int32_t aId_FB);

// "yyyy-mm-dd" of a stored date (a date or a date text); "" for Null.
QString TextData(const corvalt::Value& v);
// True when the date text holds no date ("", blanks, "0000-00-00", "0000/00/00").
bool DataGoala(const QString& aData);

}  // namespace corvalt::time::mod_FB
