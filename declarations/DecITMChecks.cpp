/*
 * Runs the two tabs' rules as straight sequences of early returns: a rule that fails shows its
 * message through `check` and ends the function with false, so the clerk meets one fault at a
 * time. Both functions read the boxes by name through DecITMFields and hold no state of their own.
 * The order of rules matters, since later ones rely on what earlier ones proved or wrote back, as
 * when a locality is trimmed before it is compared untrimmed. A box corrected on the way stays
 * corrected even if a later rule then fails.
 */
#include "declarations/DecITMChecks.h"

#include <QWidget>

#include <cmath>
#include <utility>

#include "controls/text/TextDate.h"
#include "declarations/DecITMFields.h"
#include "declarations/DecITMValues.h"
#include "declarations/EmployerCodeBox.h"
#include "shell/AccountBox.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/wfActions.h"
#include "staff/PersonalCode.h"

namespace corvalt::declarations::DecITMChecks {

using DecITMValues::ComboCode;
using DecITMValues::NumberOf;

namespace {

const QString kComplete = QStringLiteral("Va rugam sa completati ...");
const QString kCorrect = QStringLiteral("Va rugam sa corectati ...");
const QString kBucuresti = QStringLiteral("BUCURESTI");

// Tells the fault and what to do about it when `failed`.
bool check(bool failed, const QString& message, const QString& advice) {
    // Hands `failed` back unchanged, so a caller can write the rule and its early return as one
    // statement. The condition and both texts are evaluated before the call, whether or not the
    // rule fails.
    if (failed) wfCommon::MsgBoxEx(message + QStringLiteral("\n\n") + advice, QString(), 64, kTitle, 0);
    return failed;
}

}  // namespace

bool MainTab(const DecITMFields& f) {
    // The flag arrives as a loosely typed value: the numeric test comes first, so text that is no
    // number counts as 0, a legal person.
    const bool natural = GCf_PersFiz.isNumeric() && GCf_PersFiz.toDouble() != 0;
    const QString& bucuresti = kBucuresti;
    // The code checked as the unit's window checks it, with the fault named: a fiscal
    // code with or without the "RO" of a VAT payer, blanks and dashes pasted among its
    // digits left out, its control digit asked about; the employer's CNP as an
    // employee's. The number column keeps its digits (DecITMSave).
    if (!EmployerCodeTaken(f.control(QStringLiteral("DBtx_CF")), natural, kTitle)) return false;
    if (check(f.text(QStringLiteral("DBtx_DenUnit")).trimmed().isEmpty(),
              QStringLiteral("Denumirea unitatii este obligatoriu de completat ..."), kComplete))
        return false;
    // The combo gives -1 when nothing is chosen and a code of 00 gives no county either, hence the
    // test for 0 or less rather than for an empty text.
    const int32_t county = ComboCode(f.control(QStringLiteral("DBcb_JudUnit")));
    if (check(county <= 0, QStringLiteral("Cod Judet necompletat, e obligatoriu ..."), kComplete)) return false;
    // Compared trimmed, so " BUCURESTI " passes here, but in capitals only: "Bucuresti" is
    // refused.
    if (check(county == 41 && f.text(QStringLiteral("DBtx_LocUnit")).trimmed() != bucuresti,
              QStringLiteral("Daca Cod Judet=41 obligatoriu localitatea e BUCURESTI ..."), kCorrect))
        return false;
    // Writes the trimmed name back, because the sector rule below compares the box's text as it
    // stands. Without this " BUCURESTI " would pass the county rule and then have its sector set
    // to 0.
    if (county == 41) f.setText(QStringLiteral("DBtx_LocUnit"), f.text(QStringLiteral("DBtx_LocUnit")).trimmed());
    if (check(f.text(QStringLiteral("DBtx_LocUnit")).trimmed().isEmpty(),
              QStringLiteral("Localitatea e obligatoriu de completat ..."), kComplete))
        return false;
    // The sector depends on the locality's name, not on the county code. Outside Bucharest
    // whatever was typed is overwritten with 0 and no message is shown.
    if (f.text(QStringLiteral("DBtx_LocUnit")) != bucuresti) {
        f.setText(QStringLiteral("DBtx_SectUnit"), QStringLiteral("0"));
    } else {
        // The not-a-number test has to be there: comparisons with NaN are false, so an unreadable
        // sector would slip past both limits.
        const double s = NumberOf(f.text(QStringLiteral("DBtx_SectUnit")));
        if (check(std::isnan(s) || s < 1 || s > 6,
                  QStringLiteral("Daca localitatea e BUCURESTI sectorul poate fi 1 - 6 ..."), kCorrect))
            return false;
    }
    // Checked in this order, each with its own message; the last two tell the clerk what to write
    // when the unit has no bank or account, so a blank is never accepted.
    const std::pair<const char*, const char*> required[] = {
        {"DBtx_StrUnit", "Strada este obligatoriu de completat ..."},
        {"DBtx_NrUnit", "Numarul este obligatoriu. Daca nu exista scrieti 'F.N.' ..."},
        {"DBtx_BancaUnit", "Banca este obligatorie. Daca nu exista scrieti 'FARA BANCA' ..."},
        {"DBtx_IBANUnit", "Contul este obligatoriu. Daca nu exista scrieti 'FARA CONT' ..."}};
    for (const auto& [box, message] : required)
        if (check(f.text(QLatin1String(box)).trimmed().isEmpty(), QLatin1String(message), kComplete)) return false;
    // Comes after the loop, so the account box is known to hold something by now.
    if (!corvalt::shell::AccountSaved(f.control(QStringLiteral("DBtx_IBANUnit")), QStringLiteral("Cont IBAN"))) return false;
    // Surname, first name and function share one message, whichever of the three is blank.
    const bool repMissing = f.text(QStringLiteral("DBtx_NRep")).trimmed().isEmpty() ||
                            f.text(QStringLiteral("DBtx_PRep")).trimmed().isEmpty() ||
                            f.text(QStringLiteral("DBtx_FRep")).trimmed().isEmpty();
    if (check(repMissing, QStringLiteral("Datele reprezentantului legal sunt obligatorii ..."),
              QStringLiteral("Va rugam sa le completati ...")))
        return false;
    return true;
}

bool LiquidatorTab(const DecITMFields& f) {
    const QString& bucuresti = kBucuresti;
    // With the bankruptcy box unticked the rest of the tab is not looked at, whatever its boxes
    // hold.
    if (!f.ticked(QStringLiteral("DBck_Falim"))) return true;
    auto* date = qobject_cast<zenthor::TextDate*>(f.control(QStringLiteral("TxFm_DataInLich")));
    QString ymd = date->CDateYMD();
    // The two readings of the date box are compared as text, so their separators have to match
    // first; any difference left counts as a wrong date.
    ymd.replace(QLatin1Char('/'), QLatin1Char('-'));
    const QString valid = date->GetCDateYMD();
    if (check(ymd != valid, QStringLiteral("Data inceperii procedurii de lichidare incorecta ..."), kCorrect))
        return false;
    // Year and month become one running month number, cut from fixed places in yyyy-mm-dd:
    // 2006-02-15 gives 2006 * 12 + 2 = 24074. For a declaration of January 2006 (24073) that is
    // too late, while any day of January passes, as the day is left out.
    const int32_t datePeriod = valid.left(4).toInt() * 12 + valid.mid(5, 2).toInt();
    if (check(datePeriod > int32_t(GCf_A_s) * 12 + GCf_L_s,
              QStringLiteral("Data inceperii procedurii de lichidare ulterioara declaratiei ..."), kCorrect))
        return false;
    // Kept both as text and as number: the length of the text tells which kind of code it is, the
    // number serves the limits.
    const QString cflText = f.text(QStringLiteral("DBtx_CFLich")).trimmed();
    const double cfl = NumberOf(cflText);
    if (check(std::isnan(cfl) || cfl <= 0,
              QStringLiteral("Cod fiscal/C.U.I./CNP lichidator obligatoriu de completat ..."), kComplete))
        return false;
    // Exactly 13 characters are taken as a personal code and checked as one. Any other length is a
    // fiscal code, which must reach 100000: 99999 is refused, 100000 passes.
    if (cflText.size() == 13) {
        if (check(!staff::myModSF::ValidCNP(cflText, 0), QStringLiteral("CNP lichidator incorect ..."), kCorrect))
            return false;
    } else if (check(cfl < 100000, QStringLiteral("Cod fiscal/C.U.I. lichidator incorect ..."), kCorrect)) {
        return false;
    }
    if (check(f.text(QStringLiteral("DBtx_DenLich")).trimmed().isEmpty(),
              QStringLiteral("Denumirea lichidatorului este obligatoriu de completat ..."), kComplete))
        return false;
    const int32_t county = ComboCode(f.control(QStringLiteral("DBcb_JudLich")));
    if (check(county <= 0, QStringLiteral("Cod Judet lichidator necompletat, e obligatoriu ..."), kComplete))
        return false;
    if (check(county == 41 && f.text(QStringLiteral("DBtx_LocLich")).trimmed() != bucuresti,
              QStringLiteral("Daca Cod Judet lichidator=41 => localitatea e BUCURESTI ..."), kCorrect))
        return false;
    // Trimmed back into the box for the same reason as the employer's locality: the sector rule
    // below compares the untrimmed text.
    if (county == 41) f.setText(QStringLiteral("DBtx_LocLich"), f.text(QStringLiteral("DBtx_LocLich")).trimmed());
    if (check(f.text(QStringLiteral("DBtx_LocLich")).trimmed().isEmpty(),
              QStringLiteral("Localitatea lichidatorului e obligatoriu de completat ..."), kComplete))
        return false;
    if (f.text(QStringLiteral("DBtx_LocLich")) != bucuresti) {
        f.setText(QStringLiteral("DBtx_SectLich"), QStringLiteral("0"));
    } else {
        const double s = NumberOf(f.text(QStringLiteral("DBtx_SectLich")));
        if (check(std::isnan(s) || s < 1 || s > 6,
                  QStringLiteral("Daca localitate lichidator e BUCURESTI sectorul = 1 - 6 ..."), kCorrect))
            return false;
    }
    if (check(f.text(QStringLiteral("DBtx_StrLich")).trimmed().isEmpty(),
              QStringLiteral("Strada lichidator este obligatoriu de completat ..."), kComplete))
        return false;
    if (check(f.text(QStringLiteral("DBtx_NrLich")).trimmed().isEmpty(),
              QStringLiteral("Numar lichidator este obligatoriu. Daca nu exista scrieti 'F.N.' ..."), kComplete))
        return false;
    return true;
}

}  // namespace corvalt::declarations::DecITMChecks
