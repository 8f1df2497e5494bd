/*
 * Fills the action bar of the sick-leave window, either for browsing the certificates or for
 * editing one. Both functions rebuild the bar they are given from nothing, and take the archive
 * flag and the edition or detail level from shared state at that moment. A change in any of these
 * therefore shows only after the function is called again.
 */
#include "time/sickleave/CertificateBars.h"

#include "shell/Globals.h"
#include "shell/wfActions.h"
#include "time/sickleave/FoaieBoala.h"

namespace corvalt::time::timesick::CertificateBars {

void View(wfActions& a, bool write) {
    // Events stay off from before Clear until the last Append, so the bar's handlers do not run on
    // a half-built bar.
    a.DisableEvents = true;
    a.Clear();
    a.Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    if (mod_FB::Editie252()) a.Append(QStringLiteral("actPonDet"), 113, QStringLiteral("DetPont"), false, true, false);
    a.Append(QStringLiteral("actFBant"), 114, QStringLiteral("FoiB ant"), false, !InArh, false);
    a.Append(QStringLiteral("actDelFB"), 116, QStringLiteral("Sterg"), false, !InArh && write, false);
    // The change stays available in an archived month or without the write right, but its caption
    // then says viewing. The add and the delete get a false flag in the same case.
    a.Append(QStringLiteral("actModFB"), 117,
             InArh || !write ? QStringLiteral("Vizualizare") : QStringLiteral("Modific"), false, true, false);
    a.Append(QStringLiteral("actRezBoli"), 118, QStringLiteral("Rezumat"), false, true, true);
    a.Append(QStringLiteral("actAddFB"), 119, QStringLiteral("Adaug"), false, !InArh && write, false);
    a.Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    a.DisableEvents = false;
}

void Edit(wfActions& a) {
    a.DisableEvents = true;
    a.Clear();
    a.Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    if (mod_FB::Editie252()) a.Append(QStringLiteral("actPonDet"), 113, QStringLiteral("DetPont"), false, true, true);
    a.Append(QStringLiteral("actFBant"), 114, QStringLiteral("FoiB ant"), false, true, true);
    a.Append(QStringLiteral("actBazeCAS"), 115, QStringLiteral("BazeCAS"), false, true, true);
    // The paid days come from the certificate's dates, which only the detailed
    // certificates keep: the simple level types its days itself.
    if (GCf_CuDetFB >= 1) a.Append(QStringLiteral("actZile"), 117, QStringLiteral("CalcZile"), false, true, true);
    a.Append(QStringLiteral("actConfirm"), 120, QStringLiteral("Salvez"), false, !InArh, true);
    a.Append(QStringLiteral("actRenunt"), 121, QStringLiteral("Renunt"), false, true, true);
    a.DisableEvents = false;
}

}  // namespace corvalt::time::timesick::CertificateBars
