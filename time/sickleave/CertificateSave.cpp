/*
 * Carries a sick-leave certificate through its save and its delete in steps that take what they
 * need as arguments. For a save, the day counts of the employee's other certificates go into the
 * checks, which work on a copy of the panel's certificate. The row is written next, and the totals
 * only after it, because they are computed from the certificates read again from the database. A
 * step that fails throws, so the steps after it do not run on half-done data; the delete reports
 * failure by its result instead.
 */
#include "time/sickleave/CertificateSave.h"

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "platform/value/Error.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/SavedRows.h"
#include "shell/modApp.h"
#include "staff/modUpdCfg.h"
#include "time/edition252/mod_Brevik.h"
#include "time/sickleave/frmC_FBCommon.h"

namespace corvalt::time::mod_FB {

using corvalt::Value;
using timesick::fbform::dateBox;
using timesick::fbform::num;

OtherCertificates OthersInMonth(const std::shared_ptr<stravon::DBRecordset>& rcs, const CheckMonth& month,
                                bool leaveOutCurrent) {
    OtherCertificates o;
    if (!rcs || rcs->IsEmpty()) return o;
    // The position is kept only when the set stands on a row. Otherwise -1 marks that there is
    // nothing to return to.
    const int32_t pos = (rcs->Eof() || rcs->Bof()) ? -1 : rcs->RecNo();
    for (rcs->MoveFirst(); !rcs->Eof(); rcs->MoveNext()) {
        if (leaveOutCurrent && rcs->RecNo() == pos) continue;
        const FoaieBoala r = CitesteFB(rcs);
        // Both ends must fall in the month, so a certificate that crosses the month's edge adds
        // nothing to the counts.
        if (!month.inMonth(dateBox(r.D_InFB)) || !month.inMonth(dateBox(r.D_SfFB))) continue;
        o.zCal += r.ZBCal;
        o.zU += r.ZBU;
        o.zA += r.ZBA;
        o.zNp += r.ZBLNp;
    }
    if (pos >= 0) rcs->Move(pos);
    return o;
}

SaveVerdict CheckBeforeSave(const FoaieBoala& panel, bool modifying, const CheckMonth& month,
                            const OtherCertificates& others, const InitialDates& initial,
                            const std::shared_ptr<stravon::DBRecordset>& caLun, CheckAnswers& answers) {
    SaveVerdict v;
    // The checks change v.fb in place, so the caller's panel stays as it was and the completed
    // values come out in the verdict.
    v.fb = panel;
    // From level 1 up no kept form is built, and the checks receive an empty certificate in its
    // place.
    const FoaieBoala kept = month.cuDetFB < 1 ? KeptAtSimpleLevel(panel, modifying) : FoaieBoala();
    v.ok = CertificateChecks(month, answers).beforeSave(v.fb, kept, others, initial, caLun, v.focus);
    return v;
}

int32_t WriteCertificateRow(const QString& sql, bool insert, int32_t id) {
    modApp::WriteExecLog(sql);
    int32_t affected = 0;
    DBConn->Execute(sql, affected, 1);
    // A certificate removed meanwhile by another clerk: nothing saved, and said so.
    if (!insert) {
        shell::ExpectWritten(affected, QStringLiteral("Foaia de boala %1").arg(id),
                             DBUtils::MonthTable(QStringLiteral("FoiBoala")));
        return id;
    }
    // The key is asked for on the connection that made the insert, before another statement runs
    // on it.
    auto rs = DBConn->Execute(stravon::Dialect::LastInsertKeySql(*DBConn));
    if (!rs || rs->Eof())
        throw corvalt::Error(3021, QStringLiteral("ValidFB"), QStringLiteral("Cheia certificatului lipseste"));
    // Number of the new row, which the caller needs for whatever refers to the certificate
    // afterwards.
    return int32_t(num(rs->Fields()->Item(QStringLiteral("identity"))->Value()));
}

TotaluriFB TotalsAsStored(int32_t marca, const PerecheICop& stored, const std::optional<FoaieBoala>& before) {
    auto saved = GetRcsFB(marca);
    if (!saved) throw corvalt::Error(3021, QStringLiteral("ValidFB"), QStringLiteral("Certificatele nu pot fi citite"));
    return ClcTotaluriFB(saved, stored, before);
}

void WriteTimesheetCodes(const FoaieBoala& fb, const std::shared_ptr<stravon::DBRecordset>& caLun) {
    if (!Editie252()) return;
    // A blank date is passed on as an empty Value, not as an empty text.
    const Value asig = fb.D_PlAsig.isEmpty() ? Value() : Value(fb.D_PlAsig);
    if (!mod_Brevik::UpdPontZiFromFB_Brevik(Value(fb.D_InFB).toDate(), Value(fb.D_SfFB).toDate(), asig, fb.CodPonU,
                                            fb.CodPonA, fb.Marca, caLun))
        throw corvalt::Error(5, QStringLiteral("ValidFB"), QStringLiteral("UpdPontZiFromFB_Brevik"));
}

bool DeleteCertificate(int32_t id, const QString& totalsSql, QString* error) {
    // The caller builds totalsSql beforehand, and it must already leave this certificate out. The
    // delete stands first in the transaction.
    const QString del = SqlStergeFB(id);
    modApp::WriteExecLog(del);
    return staff::ModSQLs::ExecuteInTransaction(*DBConn, {del, totalsSql}, error);
}

}  // namespace corvalt::time::mod_FB
