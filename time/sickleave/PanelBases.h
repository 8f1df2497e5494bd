// The certificate panel's bases: what follows in its boxes when the clerk leaves a
// day, a date or an amount, or ticks a switch of the base: the episode's days, the
// percentage, the daily base and the amounts (ClcFB), the paid days by the dates and
// the month calendar, F6's paid days (PanelRules) and the checks of a date left
// (CertificateChecks). A plain class: it reads and writes the boxes through the panel
// (CertificatePanel), the certificate as the window reads it; the window decides
// when each runs (while a certificate is being added or changed).
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

#include "time/sickleave/FoaieBoala.h"

class QPalette;
class QWidget;

namespace stravon {
class DBRecordset;
}

namespace corvalt::time::timesick {

class CertificatePanel;

class PanelBases {
public:
    // `certificate` reads the panel's certificate with its employee and key;
    // `calendar` is the window's month calendar (daily timekeeping mode 2), read
    // when a day is counted.
    PanelBases(CertificatePanel& panel, std::function<mod_FB::FoaieBoala()> certificate,
               const std::shared_ptr<stravon::DBRecordset>& calendar);

    // The focus moved from `old` to `now`: a field of the panel left has what follows
    // from it written (a day, a date, a base, a series), a check box entered takes the
    // highlight of `colours`, and the actions that help with a base entered are shown
    // (`showAction`).
    void focusMoved(QWidget* old, QWidget* now, const QPalette& colours,
                    const std::function<void(const char* action, bool on)>& showAction);
    // The amounts from the panel's days and bases.
    void clcSume();
    // The episode's total days, the percentage and the amounts after a change of dates.
    void recalcEpisod();
    // The percentage of the type's payment row, while its switch is ticked.
    void setProcent(mod_FB::FoaieBoala& fb) const;
    // False, with its message and the focus back in the box, when the calendar days
    // typed are more than the working month's days.
    bool calendarDaysWithinMonth();
    // A day box left (empty name: the base), then the inequalities and the amounts.
    void editZile(const QString& name);
    // The employer's (`unitate`) or the fund's paid days left.
    void editZilePlatite(bool unitate);
    void editProcMaj();
    // The start (0) or end (1) date left, a date of the grant or of the initial one,
    // the fund's first day of payment.
    void leaveDataFB(int i);
    void leaveDataAcord(const QString& name);
    void leavePlAsig();
    // The switches: the base typed by hand, the daily amount accepted, unpaid, a
    // continuation (`stored`: the certificate being changed, whose initial one comes
    // back; null for a new one), the percentage recomputed.
    void introMan();
    void accept();
    void neplatita();
    void contin(const std::shared_ptr<stravon::DBRecordset>& stored);
    void recalcProc();
    // F6: the dates checked, then the employer's, the fund's and the unpaid days.
    void paidDays();
    // The approval switch cleared on codes 02, 03, 04 (the clerk told they become an
    // ordinary illness); the emergency switch, which moves the type to its pair.
    void aviz() const;
    void urgency() const;
    // F4: the bases of employee `marca` (recomputed first by the database when it can),
    // for the type and approval being typed (`editing`) or those of the current row of
    // `rows`, in their window over `window`.
    void showBases(QWidget* window, int32_t marca, bool editing,
                   const std::shared_ptr<stravon::DBRecordset>& rows) const;

private:
    void statusInegalitati();
    void zilePlatiteDupaDate(mod_FB::FoaieBoala& fb);

    CertificatePanel& panel_;
    std::function<mod_FB::FoaieBoala()> certificate_;
    const std::shared_ptr<stravon::DBRecordset>& calendar_;
};

}  // namespace corvalt::time::timesick
