// The leaving checks of the monthly timesheet's boxes: as the clerk leaves a box its
// text is cleaned (or formatted as an amount), the amounts and totals that depend
// on it are recomputed on the screen, and a value past the month's days or hours
// is told with one warning. No check refuses a value or keeps the focus.
#include "time/monthly/PontajChecks.h"

#include <cmath>

#include "controls/bound/DBTextBox.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "pay/PayRecord.h"
#include "pay/myModSF.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "time/monthly/PontajRules.h"

namespace corvalt::time {

using corvalt::Value;

}  // namespace corvalt::time

namespace corvalt::time::timemonthly {

namespace {

// What happens to the box's own text first.
enum class Prep {
    Clean,       // the number it starts with
    None,        // left as typed
    Format,      // its number in the amount style of the currency
    FormatText,  // its text in the amount style of the currency
    Whole,       // its number rounded half up to a whole unit
};

// The amounts recomputed on the screen.
enum Amount {
    kNoAmount,
    kOutput,  // the output amounts
    kLeiZLib,
    kLeiCuOra,
    kLeiGarda,
    kLeiNoapte,
    kLeiSupli,
    kLeiCon,
    kLeiStudii,
    kLeiEvFam,
    kLeiOblig,
    kLeiIntre,
    kLeiDeleg,
    kLei75,
    kLei75Plus,
    kLeiTM,
    kLeiIB,
    kLeiOreReduse,
    kLeiSoTeh,
};

// The recounts, run in this order after the amount.
enum Recount : unsigned { kTickets = 1, kLeave = 2, kTotals = 4, kSuspension = 8 };

// What the value is compared with.
enum class Bound {
    Never,
    Hours,          // OrePeZi x ZileLucLuna
    CalendarHours,  // OrePeZi x days of the month
    WorkDays,       // ZileLucLuna
    CalendarDays,   // days of the month
    Special,        // a rule of the box's own
};

struct Check {
    const char* box;
    Prep prep;
    Amount amount;
    unsigned recounts;
    Bound bound;
    const char* warning;
    char advice;  // 'A', 'B', 'C', or 0 for the warning alone
    const char* cleans = nullptr;  // a base box cleans its quantity box instead of itself
};

// The warnings of the hours and days boxes. The box names of the arrays are the
// arrays' own; their element is found by the name before "(".
const Check kChecks[] = {
    {"DBtx_OreEfLuc", Prep::Clean, kNoAmount, 0, Bound::Hours,
     "Atentie, OreEfectivLucrate > ZileLucLuna * OrePeZi ...", 'A'},
    {"DBtx_NrTichMasa", Prep::Clean, kNoAmount, kTickets, Bound::Never, nullptr, 0},
    {"DBtx_OreAcord", Prep::Clean, kOutput, 0, Bound::Hours, "Atentie, OreAcord > ZileLucLuna * OrePeZi ...", 'B'},
    {"DBtx_OreRegie", Prep::Clean, kOutput, 0, Bound::Hours, "Atentie, OreRegie > ZileLucLuna * OrePeZi ...", 'A'},
    {"DBtx_LeiAcord", Prep::Clean, kOutput, 0, Bound::Never, nullptr, 0},
    {"DBtx_RealBN", Prep::None, kOutput, 0, Bound::Never, nullptr, 0},
    {"TxFm_ProcReal", Prep::None, kOutput, 0, Bound::Never, nullptr, 0},
    {"DBtx_OreZLib", Prep::Clean, kLeiZLib, 0, Bound::Special, nullptr, 'A'},
    {"DBtx_OreCuOra", Prep::Clean, kLeiCuOra, kTotals, Bound::Hours,
     "Atentie, OrePlatiteCuOra > ZileLucLuna * OrePeZi ...", 'A'},
    {"DBtx_LeiOra", Prep::Format, kLeiCuOra, 0, Bound::Never, nullptr, 0},
    {"DBtx_OreGarda", Prep::Clean, kLeiGarda, kTotals, Bound::Special, "Atentie, OreGarda > ZileLucLuna * OrePeZi ...",
     'A'},
    {"DBtx_OreNoapte", Prep::Clean, kLeiNoapte, 0, Bound::Special, nullptr, 'A'},
    {"DBtx_OreSup", Prep::Clean, kLeiSupli, kTotals, Bound::Special,
     "Atentie, OreSuplimentare > ZileLucLuna * OrePeZi ...", 'A'},
    {"DBtx_ZCon", Prep::Clean, kLeiCon, kLeave | kTotals, Bound::Special, nullptr, 'A'},
    {"DBtx_MedZCo1", Prep::Format, kLeiCon, 0, Bound::Never, nullptr, 0},
    {"DBtx_MedZCo2", Prep::Format, kLeiCon, 0, Bound::Never, nullptr, 0},
    {"DBtx_ZCompConc", Prep::Clean, kNoAmount, kLeave, Bound::Special, "Atentie, zile CO ramas negative ...", 'A'},
    {"DBtx_LeiCompConc", Prep::Whole, kNoAmount, kLeave, Bound::Never, nullptr, 0},
    {"DBtx_ZStud", Prep::Clean, kLeiStudii, kTotals, Bound::WorkDays, "Atentie, zile concediu studii > ZileLucLuna ...",
     'A'},
    {"DBtx_ZStudii", Prep::Clean, kNoAmount, kTotals, Bound::WorkDays, "Atentie, zile concediu studii > ZileLucLuna ...",
     'B'},
    {"DBtx_LZStudii", Prep::Format, kLeiStudii, 0, Bound::Never, nullptr, 0},
    {"DBtx_ZL1_072019", Prep::Clean, kNoAmount, 0, Bound::WorkDays,
     "Atentie, zile lucrate in per 01.07 - 21.07 2019  > ZileLucLuna ...", 'A'},
    {"DBtx_ZL2_072019", Prep::Clean, kNoAmount, 0, Bound::WorkDays,
     "Atentie, zile lucrate in per 21.07 - 31.07 2019  > ZileLucLuna ...", 'A'},
    {"DBtx_ZEvFam", Prep::Clean, kLeiEvFam, kTotals, Bound::WorkDays,
     "Atentie, zile evenimente familiale > ZileLucLuna ...", 'A'},
    {"DBtx_LZEvFam", Prep::Format, kLeiEvFam, 0, Bound::Never, nullptr, 0},
    {"DBtx_ZOblig", Prep::Clean, kLeiOblig, kTotals, Bound::WorkDays,
     "Atentie, zile obligatii/ drepturi platite  > ZileLucLuna ...", 'A'},
    {"DBtx_LZOblig", Prep::FormatText, kLeiOblig, 0, Bound::Never, nullptr, 0},
    {"DBtx_OreIntre", Prep::Clean, kLeiIntre, kTotals, Bound::Hours,
     "Atentie, ore intrerupere > ZileLucLuna * OrePeZi ...", 'A'},
    {"DBtx_PrIntre", Prep::Clean, kLeiIntre, 0, Bound::Never, nullptr, 0},
    {"DBtx_ZDeleg", Prep::Clean, kLeiDeleg, kTickets | kTotals, Bound::CalendarDays,
     "Atentie, zile delegatie > Zile calendaristice ...", 'B'},
    {"DBtx_ODeleg", Prep::Clean, kLeiDeleg, kTickets | kTotals, Bound::CalendarHours, "Atentie, ore delegatie > Ore   ...",
     'B'},
    {"DBtx_Zile75", Prep::Clean, kLei75, kTickets | kTotals, Bound::CalendarDays,
     "Atentie, zile platite 75 > Zile calendaristice ...", 'B'},
    {"DBtx_Zile75Plus", Prep::Clean, kLei75Plus, 0, Bound::CalendarDays,
     "Atentie, zile platite cu plus 75 > Zile calendaristice ...", 'B'},
    {"DBtx_ZileTM", Prep::Clean, kLeiTM, kTickets | kTotals, Bound::CalendarDays,
     "Atentie, zile tele munca > Zile calendaristice ...", 'B'},
    {"DBtx_ZileIB", Prep::Clean, kLeiIB, kTickets | kTotals, Bound::CalendarDays,
     "Atentie, zile IB > Zile calendaristice ...", 'B'},
    {"DBtx_OreReduse", Prep::Clean, kLeiOreReduse, kTickets | kTotals, Bound::CalendarHours,
     "Atentie, ore reduse > Ore   ...", 'B'},
    {"DBtx_OreGreva", Prep::Clean, kNoAmount, kTickets | kTotals, Bound::CalendarHours, "Atentie, ore greva > Ore   ...",
     'B'},
    {"DBtx_ZSoTeh", Prep::Clean, kLeiSoTeh, kTotals, Bound::WorkDays, "Atentie, zile somaj tehnic > ZileLucLuna ...", 'B'},
    {"DBtx_OreInvo", Prep::Clean, kNoAmount, kTotals, Bound::Hours, "Atentie, ore invoiri > ZileLucLuna * OrePeZi ...",
     'B'},
    {"DBtx_OreNemot", Prep::Clean, kNoAmount, kTotals | kSuspension, Bound::Hours,
     "Atentie, ore nemotivat > ZileLucLuna * OrePeZi ...", 'B'},
    {"DBtx_ZCFS_CV", Prep::Clean, kNoAmount, kTotals, Bound::WorkDays,
     "Atentie, zile conc. fara sal. cu vech. > ZileLucLuna ...", 'B'},
    {"DBtx_ZCFS_FV", Prep::Clean, kNoAmount, kTotals | kSuspension, Bound::WorkDays,
     "Atentie, zile conc. fara salar fara vech. > ZileLucLuna ...", 'B'},
    {"DBtx_ZBICop", Prep::Clean, kNoAmount, kTotals, Bound::WorkDays,
     "Atentie, zile crestere copil (2, 3 ani) > Zile lucratoare in luna.", 0},
    {"DBtx_ZLipsa", Prep::Clean, kNoAmount, kSuspension, Bound::WorkDays,
     "Atentie, zile neangajat / lipsa > ZileLucLuna ...", 'B'},
    {"DBtx_ZSuspMan", Prep::Clean, kNoAmount, 0, Bound::Special, nullptr, 'C'},
    {"DBtx_Lei75", Prep::None, kLei75, 0, Bound::Never, nullptr, 0},
    {"DBtx_Lei75Plus", Prep::None, kLei75Plus, 0, Bound::Never, nullptr, 0},
    // The base boxes of day and hour items.
    {"DBtx_LZDeleg", Prep::None, kLeiDeleg, kTotals, Bound::Never, nullptr, 0, "DBtx_ZDeleg"},
    {"DBtx_LODeleg", Prep::None, kLeiDeleg, kTotals, Bound::Never, nullptr, 0, "DBtx_ODeleg"},
    {"DBtx_LZ75", Prep::None, kLei75, kTotals, Bound::Never, nullptr, 0, "DBtx_Zile75"},
    {"DBtx_LZ75Plus", Prep::None, kLei75Plus, kTotals, Bound::Never, nullptr, 0, "DBtx_Zile75Plus"},
    {"DBtx_LZTM", Prep::None, kLeiTM, kTotals, Bound::Never, nullptr, 0, "DBtx_ZileTM"},
    {"DBtx_LZIB", Prep::None, kLeiIB, kTotals, Bound::Never, nullptr, 0, "DBtx_ZileIB"},
    {"DBtx_BzOreReduse", Prep::None, kLeiOreReduse, kTotals, Bound::Never, nullptr, 0, "DBtx_OreReduse"},
};

const Check* checkOf(const QString& array) {
    for (const Check& c : kChecks)
        if (array == QLatin1String(c.box)) return &c;
    return nullptr;
}

// "Name(i)" as the array's name and the index; -1 for a plain control.
std::pair<QString, int> split(const QString& box) {
    const int open = int(box.indexOf(QLatin1Char('(')));
    if (open < 0 || !box.endsWith(QLatin1Char(')'))) return {box, -1};
    bool ok = false;
    const int i = box.mid(open + 1, box.size() - open - 2).toInt(&ok);
    return ok ? std::pair{box.left(open), i} : std::pair{box, -1};
}

QString amountStyle(const QString& box) {
    if (GCf_InRon == 0) return QStringLiteral("#######0.00");
    return box == QLatin1String("DBtx_LeiOra") ? QStringLiteral("###0.0000") : QStringLiteral("####0.0000");
}

// Holds a flag up while a check runs.
struct Busy {
    explicit Busy(bool& f) : flag(f) { flag = true; }
    ~Busy() { flag = false; }
    bool& flag;
};

double whole(double v) {
    return modGenerals::Rot(Value(v), 0, Value(1.0));
}

}  // namespace

void PontajChecks::warn(const QString& warning, char advice) {
    QString t = warning;
    switch (advice) {
        case 'A': t += QStringLiteral("\r\nDaca nu ati introdus intentionat astfel, trebuie sa corectati"); break;
        case 'B': t += QStringLiteral("\r\nDaca nu ati introdus intentionat astfel, trebuie sa corectati."); break;
        case 'C': t += QStringLiteral("\r\nSe incearca corectia ..."); break;
        default: break;
    }
    Host().messageBox(t, QStringLiteral("Corvalt"), 48);
}

void PontajChecks::showAmount(int amount) {
    myModSF::PayRecord rec(host_.rcsPontaj()), recExt(host_.rcsExtPontaj());
    auto show = [this](const char* box, const corvalt::Currency& v) { host_.setNum(QLatin1String(box), Value(v)); };
    auto rounded = [this](const char* box, const corvalt::Currency& v) {
        host_.setNum(QLatin1String(box), Value(whole(v.toDouble())));
    };
    switch (amount) {
        case kOutput: host_.CalcLeiReal(); break;
        case kLeiZLib:
            rounded("DBtx_LeiZLib", myModSF::kLeiZlib(MonthParams::Current(), rec, recExt, -1, -1));
            break;
        case kLeiCuOra:
            show("DBtx_LeiCuOra", myModSF::kLeiCuOra(MonthParams::Current(), rec, recExt, -1, -1));
            break;
        case kLeiGarda: {
            // The shown boxes as whole numbers; the hidden ones do not count.
            const int n = int(Num(GCf_CuOreGarda));
            int16_t h[4] = {0, 0, 0, 0};
            for (int k = 0; k < 4 && k < n; ++k)
                h[k] = int16_t(std::trunc(host_.val(WindowControls::ElementName(QStringLiteral("DBtx_OreGarda"), k))));
            const corvalt::Currency bz = myModSF::kBzGarda(MonthParams::Current(), rec, recExt);
            rounded("DBtx_LeiGarda",
                    myModSF::kLeiGarda(MonthParams::Current(), h[0], h[1], h[2], h[3],
                                       int16_t(Num(host_.J(QStringLiteral("Ore_Normat")))),
                                       corvalt::Currency::fromDouble(Num(host_.J(QStringLiteral("Ore_Zi")))),
                                       bz, -1, -1));
            break;
        }
        case kLeiNoapte: host_.CalcOreNoapte(); break;
        case kLeiSupli:
            if (int(Num(GCf_ModCReal)) == 252 && Num(host_.J(QStringLiteral("Retea"))) == 0) {
                host_.setText(QStringLiteral("DBtx_LeiSupli"), QStringLiteral("0"));
            } else {
                auto sup = [this](int k) { return float(host_.val(WindowControls::ElementName(QStringLiteral("DBtx_OreSup"), k))); };
                rounded("DBtx_LeiSupli",
                        myModSF::kLeiSupli(MonthParams::Current(), rec, sup(0), sup(1), sup(2), -1, -1));
            }
            break;
        case kLeiCon: host_.CalcLeiCon(); break;
        case kLeiStudii: host_.CalcLeiStudii(); break;
        case kLeiEvFam: host_.CalcLeiEvFam(); break;
        case kLeiOblig: host_.CalcLeiOblig(); break;
        case kLeiIntre: host_.CalcLeiIntre(); break;
        case kLeiDeleg:
            show("DBtx_LeiDeleg", myModSF::kLeiDeleg(MonthParams::Current(), rec, recExt, -1, -1));
            break;
        case kLei75:
            show("DBtx_Lei75", myModSF::kLei75(MonthParams::Current(), rec, recExt, -1, -1));
            break;
        case kLei75Plus:
            show("DBtx_Lei75Plus", myModSF::kLei75Plus(MonthParams::Current(), rec, recExt, -1, -1));
            break;
        case kLeiTM:
            show("DBtx_LeiTM", myModSF::kLeiTM(MonthParams::Current(), rec, recExt, -1, -1));
            break;
        case kLeiIB:
            show("DBtx_LeiIB", myModSF::kLeiIB(MonthParams::Current(), rec, recExt, -1, -1));
            break;
        case kLeiOreReduse:
            show("DBtx_LeiOreReduse", myModSF::kLeiOreReduse(MonthParams::Current(), rec, recExt, -1, -1));
            break;
        case kLeiSoTeh:
            rounded("DBtx_LeiSoTeh", myModSF::kLeiSoTeh(MonthParams::Current(), rec, recExt, -1, -1));
            break;
        default: break;
    }
}

void PontajChecks::checkIncrement(bool hours, int j) {
    const auto& ofKind = host_.incrementSlots(hours);
    const QString tag = hours ? QStringLiteral("DBtx_OreSp_Validate") : QStringLiteral("DBtx_PrSp_Validate");
    Host().logDebug(tag + QStringLiteral(" --- begin"));
    if (j >= 0 && j < int(ofKind.size())) {
        const int n = ofKind[size_t(j)];
        const QString box = WindowControls::ElementName(hours ? QStringLiteral("DBtx_OreSp") : QStringLiteral("DBtx_PrSp"), j);
        host_.setJ((hours ? QStringLiteral("ore_sp") : QStringLiteral("pr_sp")) + QString::number(n), Value(host_.val(box)));
        myModSF::PayRecord rec(host_.rcsPontaj());
        myModSF::kSumSpor(MonthParams::Current(), rec, 0, 0);
        myModSF::kLeiSpor(MonthParams::Current(), rec, 0, 0);
        host_.setNum(WindowControls::ElementName(hours ? QStringLiteral("DBtx_LeiSp") : QStringLiteral("DBtx_LeiSpPr"), j),
               host_.J(QStringLiteral("lei_sp") + QString::number(n)));
    }
    Host().logDebug(tag + QStringLiteral(" --- end"));
}

void PontajChecks::LeaveBox(const QString& box) {
    if (!host_.rcsPontaj() || host_.rcsPontaj()->Eof() || !host_.hasBox(box)) return;
    const auto [array, index] = split(box);
    if (array == QLatin1String("DBtx_OreSp") || array == QLatin1String("DBtx_PrSp")) {
        const Busy busy(running_);
        checkIncrement(array == QLatin1String("DBtx_OreSp"), index);
        return;
    }
    const Check* c = checkOf(array);
    if (!c || (index >= 0) != (array == QLatin1String("DBtx_OreGarda") || array == QLatin1String("DBtx_OreSup"))) return;
    const Busy busy(running_);
    if (array == QLatin1String("DBtx_ZSoTeh")) Host().logDebug(QStringLiteral("DBtx_ZSoTeh_Validate"));

    // The text.
    double v = 0;
    switch (c->prep) {
        case Prep::Clean: v = host_.CleanBox(box); break;
        case Prep::None: v = c->cleans ? host_.CleanBox(QLatin1String(c->cleans)) : host_.val(box); break;
        case Prep::Format:
            v = modGenerals::ValRegional(host_.text(box));
            host_.setText(box, corvalt::Format(Value(v), amountStyle(box)));
            break;
        case Prep::FormatText:
            host_.setText(box, corvalt::Format(Value(host_.text(box)), amountStyle(box)));
            v = modGenerals::ValRegional(host_.text(box));  // as its format wrote it
            break;
        case Prep::Whole:
            v = modGenerals::RoundHalfUp(Value(modGenerals::ValRegional(host_.text(box))), 0);
            host_.setNum(box, Value(v));
            break;
    }

    // The amounts and recounts on the screen.
    const bool workedHours = array == QLatin1String("DBtx_OreEfLuc");
    if (workedHours) {
        host_.setJ(QStringLiteral("OreEfLuc"), Value(v));
        host_.CalcSalEfLuc();
        host_.CalcTichMasa();
        host_.CalcOrePont();
        host_.CalcLeiReal();
        host_.CalcSpPon();
    }
    if (array == QLatin1String("DBtx_ZStud")) host_.setText(QStringLiteral("DBtx_ZStudii"), host_.text(box));
    showAmount(c->amount);
    if (c->recounts & kTickets) host_.CalcTichMasa();
    if (c->recounts & kLeave) host_.CalcZConTot();
    if (c->recounts & kTotals) host_.CalcOrePont();
    if (c->recounts & kSuspension) host_.CalcZSuspClc();

    // The warning: at most one a check.
    const double oreZi = Num(host_.J(QStringLiteral("Ore_Zi")));
    const double days = GCf_ZiNorm;
    const double calendar = GCf_ZileLuna;
    const double hoursBound = oreZi * days;
    const QString warning = c->warning ? QString::fromLatin1(c->warning) : QString();
    auto sum = [this](const char* a, int n) {
        double s = 0;
        for (int k = 0; k < n; ++k) s += host_.val(WindowControls::ElementName(QLatin1String(a), k));
        return s;
    };
    switch (c->bound) {
        case Bound::Never: break;
        case Bound::Hours:
            if (v > hoursBound) warn(warning, c->advice);
            break;
        case Bound::CalendarHours:
            if (v > oreZi * calendar) warn(warning, c->advice);
            break;
        case Bound::WorkDays:
            if (v > days) warn(warning, c->advice);
            break;
        case Bound::CalendarDays:
            if (v > calendar) warn(warning, c->advice);
            break;
        case Bound::Special:
            if (array == QLatin1String("DBtx_OreZLib")) {
                if (v > oreZi * (calendar - days))
                    warn(QStringLiteral("Atentie, OreInZileLibere > ZileLibere * OrePeZi ..."), c->advice);
                else if (v > host_.val(QStringLiteral("DBtx_OreEfLuc")))
                    warn(QStringLiteral("Atentie, OreInZileLibere > OreEfLucrat ..."), c->advice);
            } else if (array == QLatin1String("DBtx_OreGarda")) {
                // Only the first two kinds count.
                if (sum("DBtx_OreGarda", 2) > hoursBound) warn(warning, c->advice);
            } else if (array == QLatin1String("DBtx_OreSup")) {
                if (sum("DBtx_OreSup", 3) > hoursBound) warn(warning, c->advice);
            } else if (array == QLatin1String("DBtx_OreNoapte")) {
                const double n = host_.val(box);
                const double e = host_.val(QStringLiteral("DBtx_OreEfLuc"));
                if (n > hoursBound && n > e)
                    warn(QStringLiteral("Atentie, OreNoapte > ZileLucLuna * OrePeZi,\rOreNoape > OreEfLuc ..."), c->advice);
                else if (n > hoursBound)
                    warn(QStringLiteral("Atentie, OreNoapte > ZileLucLuna * OrePeZi ..."), c->advice);
                else if (n > e)
                    warn(QStringLiteral("Atentie, OreNoapte > OreEfLucrat ..."), c->advice);
            } else if (array == QLatin1String("DBtx_ZCon")) {
                const double r = host_.val(QStringLiteral("DBtx_Zco(2)"));
                if (v > days && r < 0)
                    warn(QStringLiteral("Atentie, zile CO > ZileLucLuna, zile CO ramas negative ..."), c->advice);
                else if (v > days)
                    warn(QStringLiteral("Atentie, zile CO > ZileLucLuna ..."), c->advice);
                else if (r < 0)
                    warn(QStringLiteral("Atentie, zile CO ramas negative ..."), c->advice);
            } else if (array == QLatin1String("DBtx_ZCompConc")) {
                if (host_.val(QStringLiteral("DBtx_Zco(2)")) < 0) warn(warning, c->advice);
            } else if (array == QLatin1String("DBtx_ZSuspMan")) {
                if (v > days)
                    warn(QStringLiteral("Atentie, zile pt. alte situatii de suspendare > ZileLucLuna"), c->advice);
                else if (v > days - host_.val(QStringLiteral("DBtx_ZLipsa")))
                    warn(QStringLiteral("Atentie, zile pt. alte situatii de suspendare > ZileDisponibile"), c->advice);
            }
            break;
    }
    if (array == QLatin1String("DBtx_ZSoTeh") && Num(GCf_CuSoTeh) > 0 && Num(GCf_SoTehScAjat) > 0) host_.CalcZSuspClc();
}

void PontajChecks::ZBICopChanged() {
    if (running_) return;
    const Busy busy(running_);
    host_.CleanBox(QStringLiteral("DBtx_ZBICop"));
    host_.CalcOrePont();
    host_.CalcZSuspClc();
}

}  // namespace corvalt::time::timemonthly
