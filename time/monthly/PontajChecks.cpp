// The leaving checks of the monthly timesheet's boxes: as the clerk leaves a box its
// text is cleaned (or formatted as an amount), the amounts and totals that depend
// on it are recomputed on the screen, and a value past the month's days or hours
// is told with one warning. No check refuses a value or keeps the focus. The checks
// work on the texts and the month rows the window hands them and give back what the
// window writes and recounts.
#include "time/monthly/PontajChecks.h"

#include <algorithm>
#include <cmath>
#include <tuple>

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
#include "time/monthly/PontajEntry.h"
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
enum RecountBit : unsigned { kTickets = 1, kLeave = 2, kTotals = 4, kSuspension = 8 };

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

int checkOf(const QString& array) {
    for (size_t i = 0; i < std::size(kChecks); ++i)
        if (array == QLatin1String(kChecks[i].box)) return int(i);
    return -1;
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

double whole(double v) {
    return modGenerals::Rot(Value(v), 0, Value(1.0));
}

double valueOf(const BoxTexts& reads, const QString& box) {
    const auto it = reads.find(box);
    return it == reads.end() ? 0 : modGenerals::ValRegional(it->second);
}

Value fieldOf(const std::shared_ptr<stravon::DBRecordset>& rs, const QString& field) {
    if (!rs || rs->Eof()) return Value::null();
    return rs->Fields()->Item(field)->Value();
}

QString element(const char* array, int k) {
    return WindowControls::ElementName(QLatin1String(array), k);
}

// The guard-hour boxes shown (GCf_CuOreGarda of the four kinds); the hidden ones do
// not count.
int guardKinds() {
    return std::min(4, int(Num(GCf_CuOreGarda)));
}

// The window's recount that shows an amount; none for an amount computed here.
std::optional<Recount> recountOf(int amount) {
    switch (amount) {
        case kOutput: return Recount::LeiReal;
        case kLeiNoapte: return Recount::OreNoapte;
        case kLeiCon: return Recount::LeiCon;
        case kLeiStudii: return Recount::LeiStudii;
        case kLeiEvFam: return Recount::LeiEvFam;
        case kLeiOblig: return Recount::LeiOblig;
        case kLeiIntre: return Recount::LeiIntre;
        default: return std::nullopt;
    }
}

bool technicalUnemploymentSuspends() {
    return Num(GCf_CuSoTeh) > 0 && Num(GCf_SoTehScAjat) > 0;
}

}  // namespace

QString WarningText(const QString& warning, char advice) {
    QString t = warning;
    switch (advice) {
        case 'A': t += QStringLiteral("\r\nDaca nu ati introdus intentionat astfel, trebuie sa corectati"); break;
        case 'B': t += QStringLiteral("\r\nDaca nu ati introdus intentionat astfel, trebuie sa corectati."); break;
        case 'C': t += QStringLiteral("\r\nSe incearca corectia ..."); break;
        default: break;
    }
    return t;
}

std::optional<PontajLeave> PontajLeave::Of(const QString& box) {
    PontajLeave l;
    l.box_ = box;
    std::tie(l.array_, l.index_) = split(box);
    if (l.array_ == QLatin1String("DBtx_OreSp") || l.array_ == QLatin1String("DBtx_PrSp")) {
        l.increment_ = true;
        return l;
    }
    l.check_ = checkOf(l.array_);
    const bool elements = l.array_ == QLatin1String("DBtx_OreGarda") || l.array_ == QLatin1String("DBtx_OreSup");
    if (l.check_ < 0 || (l.index_ >= 0) != elements) return std::nullopt;
    return l;
}

bool PontajLeave::incrementOfHours() const {
    return array_ == QLatin1String("DBtx_OreSp");
}

QString PontajLeave::textBox() const {
    if (check_ < 0) return box_;
    const Check& k = kChecks[check_];
    return k.prep == Prep::None && k.cleans ? QLatin1String(k.cleans) : box_;
}

PontajLeave::Text PontajLeave::TextOf(const QString& text) const {
    Text t;
    if (check_ < 0) return t;
    const Check& k = kChecks[check_];
    switch (k.prep) {
        case Prep::Clean:
            t.value = modGenerals::ValRegional(text);
            t.boxes.push_back(BoxWrite::Number(box_, Value(t.value)));
            break;
        case Prep::None:
            // A base box cleans its quantity box; a plain one is read as typed.
            t.value = modGenerals::ValRegional(text);
            if (k.cleans) t.boxes.push_back(BoxWrite::Number(textBox(), Value(t.value)));
            break;
        case Prep::Format:
            t.value = modGenerals::ValRegional(text);
            t.boxes.push_back(BoxWrite::Text(box_, corvalt::Format(Value(t.value), amountStyle(box_))));
            break;
        case Prep::FormatText:
            t.boxes.push_back(BoxWrite::Text(box_, corvalt::Format(Value(text), amountStyle(box_))));
            t.valueAsShown = true;  // as its format wrote it
            break;
        case Prep::Whole:
            t.value = modGenerals::RoundHalfUp(Value(modGenerals::ValRegional(text)), 0);
            t.boxes.push_back(BoxWrite::Number(box_, Value(t.value)));
            break;
    }
    return t;
}

double PontajLeave::ValueOf(const QString& shown) {
    return modGenerals::ValRegional(shown);
}

CheckChanges PontajLeave::BeforeAmount(double value) const {
    CheckChanges c;
    if (array_ == QLatin1String("DBtx_OreEfLuc")) {
        c.fields.emplace_back(QStringLiteral("OreEfLuc"), Value(value));
        c.recounts = {Recount::SalEfLuc, Recount::TichMasa, Recount::OrePont, Recount::LeiReal, Recount::SpPon};
    }
    if (array_ == QLatin1String("DBtx_ZStud")) c.boxes.push_back(BoxWrite::Copy(QStringLiteral("DBtx_ZStudii"), box_));
    return c;
}

std::vector<QString> PontajLeave::AmountReads() const {
    std::vector<QString> reads;
    if (check_ < 0) return reads;
    const Check& k = kChecks[check_];
    if (k.amount == kLeiGarda)
        for (int k = 0; k < guardKinds(); ++k) reads.push_back(element("DBtx_OreGarda", k));
    if (k.amount == kLeiSupli)
        for (int k = 0; k < 3; ++k) reads.push_back(element("DBtx_OreSup", k));
    return reads;
}

CheckChanges PontajLeave::Amount(const std::shared_ptr<stravon::DBRecordset>& rcsPontaj,
                                 const std::shared_ptr<stravon::DBRecordset>& rcsExtPontaj,
                                 const BoxTexts& reads) const {
    CheckChanges c;
    if (check_ < 0) return c;
    const Check& k = kChecks[check_];
    const int amount = k.amount;
    if (const auto r = recountOf(amount)) c.recounts.push_back(*r);
    if (amount != kNoAmount && !recountOf(amount)) {
        myModSF::PayRecord rec(rcsPontaj), recExt(rcsExtPontaj);
        const MonthParams& m = MonthParams::Current();
        auto show = [&c](const char* box, const corvalt::Currency& v) {
            c.boxes.push_back(BoxWrite::Number(QLatin1String(box), Value(v)));
        };
        auto rounded = [&c](const char* box, const corvalt::Currency& v) {
            c.boxes.push_back(BoxWrite::Number(QLatin1String(box), Value(whole(v.toDouble()))));
        };
        switch (amount) {
            case kLeiZLib:
                rounded("DBtx_LeiZLib", myModSF::kLeiZlib(m, rec, recExt, OpenTimesheetEntry(), -1));
                break;
            case kLeiCuOra:
                show("DBtx_LeiCuOra", myModSF::kLeiCuOra(m, rec, recExt, OpenTimesheetEntry(), -1));
                break;
            case kLeiGarda: {
                // The shown boxes as whole numbers.
                int16_t h[4] = {0, 0, 0, 0};
                for (int k = 0; k < guardKinds(); ++k)
                    h[k] = int16_t(std::trunc(valueOf(reads, element("DBtx_OreGarda", k))));
                const corvalt::Currency bz = myModSF::kBzGarda(m, rec, recExt);
                rounded("DBtx_LeiGarda",
                        myModSF::kLeiGarda(m, h[0], h[1], h[2], h[3],
                                           int16_t(Num(fieldOf(rcsPontaj, QStringLiteral("Ore_Normat")))),
                                           corvalt::Currency::fromDouble(Num(fieldOf(rcsPontaj, QStringLiteral("Ore_Zi")))),
                                           bz, -1, -1));
                break;
            }
            case kLeiSupli:
                if (int(Num(GCf_ModCReal)) == 252 && Num(fieldOf(rcsPontaj, QStringLiteral("Retea"))) == 0) {
                    c.boxes.push_back(BoxWrite::Text(QStringLiteral("DBtx_LeiSupli"), QStringLiteral("0")));
                } else {
                    auto sup = [&reads](int k) { return float(valueOf(reads, element("DBtx_OreSup", k))); };
                    rounded("DBtx_LeiSupli", myModSF::kLeiSupli(m, rec, sup(0), sup(1), sup(2), -1, -1));
                }
                break;
            case kLeiDeleg:
                show("DBtx_LeiDeleg", myModSF::kLeiDeleg(m, rec, recExt, OpenTimesheetEntry(), -1));
                break;
            case kLei75:
                show("DBtx_Lei75", myModSF::kLei75(m, rec, recExt, OpenTimesheetEntry(), -1));
                break;
            case kLei75Plus:
                show("DBtx_Lei75Plus", myModSF::kLei75Plus(m, rec, recExt, OpenTimesheetEntry(), -1));
                break;
            case kLeiTM:
                show("DBtx_LeiTM", myModSF::kLeiTM(m, rec, recExt, OpenTimesheetEntry(), -1));
                break;
            case kLeiIB:
                show("DBtx_LeiIB", myModSF::kLeiIB(m, rec, recExt, OpenTimesheetEntry(), -1));
                break;
            case kLeiOreReduse:
                show("DBtx_LeiOreReduse", myModSF::kLeiOreReduse(m, rec, recExt, OpenTimesheetEntry(), -1));
                break;
            case kLeiSoTeh:
                rounded("DBtx_LeiSoTeh", myModSF::kLeiSoTeh(m, rec, recExt, OpenTimesheetEntry(), -1));
                break;
            default: break;
        }
    }
    if (k.recounts & kTickets) c.recounts.push_back(Recount::TichMasa);
    if (k.recounts & kLeave) c.recounts.push_back(Recount::ZConTot);
    if (k.recounts & kTotals) c.recounts.push_back(Recount::OrePont);
    if (k.recounts & kSuspension) c.recounts.push_back(Recount::ZSuspClc);
    return c;
}

std::vector<QString> PontajLeave::WarningReads() const {
    if (check_ < 0 || kChecks[check_].bound != Bound::Special) return {};
    if (array_ == QLatin1String("DBtx_OreZLib")) return {QStringLiteral("DBtx_OreEfLuc")};
    if (array_ == QLatin1String("DBtx_OreGarda")) return {element("DBtx_OreGarda", 0), element("DBtx_OreGarda", 1)};
    if (array_ == QLatin1String("DBtx_OreSup"))
        return {element("DBtx_OreSup", 0), element("DBtx_OreSup", 1), element("DBtx_OreSup", 2)};
    if (array_ == QLatin1String("DBtx_OreNoapte")) return {box_, QStringLiteral("DBtx_OreEfLuc")};
    if (array_ == QLatin1String("DBtx_ZCon") || array_ == QLatin1String("DBtx_ZCompConc"))
        return {QStringLiteral("DBtx_Zco(2)")};
    if (array_ == QLatin1String("DBtx_ZSuspMan")) return {QStringLiteral("DBtx_ZLipsa")};
    return {};
}

QString PontajLeave::Warning(double v, double oreZi, const BoxTexts& reads) const {
    if (check_ < 0) return QString();
    const Check& k = kChecks[check_];
    const double days = GCf_ZiNorm;
    const double calendar = GCf_ZileLuna;
    const double hoursBound = oreZi * days;
    const char advice = k.advice;
    const QString warning = k.warning ? QString::fromLatin1(k.warning) : QString();
    auto said = [advice](const QString& w) { return WarningText(w, advice); };
    auto sum = [&reads](const std::vector<QString>& boxes) {
        double s = 0;
        for (const QString& b : boxes) s += valueOf(reads, b);
        return s;
    };
    switch (k.bound) {
        case Bound::Never: break;
        case Bound::Hours:
            if (v > hoursBound) return said(warning);
            break;
        case Bound::CalendarHours:
            if (v > oreZi * calendar) return said(warning);
            break;
        case Bound::WorkDays:
            if (v > days) return said(warning);
            break;
        case Bound::CalendarDays:
            if (v > calendar) return said(warning);
            break;
        case Bound::Special:
            if (array_ == QLatin1String("DBtx_OreZLib")) {
                if (v > oreZi * (calendar - days))
                    return said(QStringLiteral("Atentie, OreInZileLibere > ZileLibere * OrePeZi ..."));
                if (v > valueOf(reads, QStringLiteral("DBtx_OreEfLuc")))
                    return said(QStringLiteral("Atentie, OreInZileLibere > OreEfLucrat ..."));
            } else if (array_ == QLatin1String("DBtx_OreGarda") || array_ == QLatin1String("DBtx_OreSup")) {
                // Of the guard hours only the first two kinds count.
                if (sum(WarningReads()) > hoursBound) return said(warning);
            } else if (array_ == QLatin1String("DBtx_OreNoapte")) {
                const double n = valueOf(reads, box_);
                const double e = valueOf(reads, QStringLiteral("DBtx_OreEfLuc"));
                if (n > hoursBound && n > e)
                    return said(QStringLiteral("Atentie, OreNoapte > ZileLucLuna * OrePeZi,\rOreNoape > OreEfLuc ..."));
                if (n > hoursBound) return said(QStringLiteral("Atentie, OreNoapte > ZileLucLuna * OrePeZi ..."));
                if (n > e) return said(QStringLiteral("Atentie, OreNoapte > OreEfLucrat ..."));
            } else if (array_ == QLatin1String("DBtx_ZCon")) {
                const double r = valueOf(reads, QStringLiteral("DBtx_Zco(2)"));
                if (v > days && r < 0)
                    return said(QStringLiteral("Atentie, zile CO > ZileLucLuna, zile CO ramas negative ..."));
                if (v > days) return said(QStringLiteral("Atentie, zile CO > ZileLucLuna ..."));
                if (r < 0) return said(QStringLiteral("Atentie, zile CO ramas negative ..."));
            } else if (array_ == QLatin1String("DBtx_ZCompConc")) {
                if (valueOf(reads, QStringLiteral("DBtx_Zco(2)")) < 0) return said(warning);
            } else if (array_ == QLatin1String("DBtx_ZSuspMan")) {
                if (v > days) return said(QStringLiteral("Atentie, zile pt. alte situatii de suspendare > ZileLucLuna"));
                if (v > days - valueOf(reads, QStringLiteral("DBtx_ZLipsa")))
                    return said(QStringLiteral("Atentie, zile pt. alte situatii de suspendare > ZileDisponibile"));
            }
            break;
    }
    return QString();
}

std::vector<Recount> PontajLeave::After() const {
    if (array_ == QLatin1String("DBtx_ZSoTeh") && technicalUnemploymentSuspends()) return {Recount::ZSuspClc};
    return {};
}

CheckChanges IncrementLeft(bool hours, int index, const std::vector<int>& shownSlots, double value,
                           const std::shared_ptr<stravon::DBRecordset>& rcsPontaj) {
    CheckChanges c;
    const QString tag = hours ? QStringLiteral("DBtx_OreSp_Validate") : QStringLiteral("DBtx_PrSp_Validate");
    Host().logDebug(tag + QStringLiteral(" --- begin"));
    if (index >= 0 && index < int(shownSlots.size()) && rcsPontaj && !rcsPontaj->Eof()) {
        const QString n = QString::number(shownSlots[size_t(index)]);
        rcsPontaj->Fields()->Item((hours ? QStringLiteral("ore_sp") : QStringLiteral("pr_sp")) + n)->setValue(Value(value));
        myModSF::PayRecord rec(rcsPontaj);
        myModSF::kSumSpor(MonthParams::Current(), rec, 0, 0);
        myModSF::kLeiSpor(MonthParams::Current(), rec, 0, 0);
        c.boxes.push_back(BoxWrite::Number(element(hours ? "DBtx_LeiSp" : "DBtx_LeiSpPr", index),
                                           fieldOf(rcsPontaj, QStringLiteral("lei_sp") + n)));
    }
    Host().logDebug(tag + QStringLiteral(" --- end"));
    return c;
}

CheckChanges ZBICopChanged(const QString& text) {
    CheckChanges c;
    c.boxes.push_back(BoxWrite::Number(QStringLiteral("DBtx_ZBICop"), Value(modGenerals::ValRegional(text))));
    c.recounts = {Recount::OrePont, Recount::ZSuspClc};
    return c;
}

}  // namespace corvalt::time::timemonthly
