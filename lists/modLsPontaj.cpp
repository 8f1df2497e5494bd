/*
 * Turns the type and sub-type chosen in the timesheet list window into a printed list. SelLsPont
 * reads the two codes, asks Describe for the columns and the SQL condition where the list is a
 * generic one, and hands them to the builder that SetBuilder registered for the route. Builders
 * call back GetExtraWherePont and GetOrderPontBy for the window's filters and sort order. Those
 * two read the window through frmLsPont, which SelLsPont sets at its start and clears at its end,
 * so they work only while that window is set.
 */
#include "lists/modLsPontaj.h"

#include <QHash>
#include <QWidget>

#include "lists/AmountListsCommon.h"
#include "lists/ListClauses.h"
#include "lists/modLsPEl.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/wfForm.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"
#include "platform/print/TabulorGrid.h"

using corvalt::Value;

namespace modLsPont {

// Becomes null by itself if the window is destroyed during a run; controls() then raises an error
// instead of using a dead pointer.
QPointer<QWidget> frmLsPont;

namespace {

// The table is a local static, created at the first call, so a builder may be registered during
// static initialisation of another source file without depending on the order.
QHash<int, Builder>& builders() {
    static QHash<int, Builder> all;
    return all;
}

// A route without an entry gives an empty Builder, which run() tests as false.
Builder builderOf(Route r) {
    return builders().value(int(r));
}

QString element(const char* array, int i) {
    return WindowControls::ElementName(QLatin1String(array), i);
}

// Guards both cases of a missing window: never set, and destroyed meanwhile. Inside SelLsPont the
// error ends in the log; a caller of GetExtraWherePont or GetOrderPontBy from elsewhere gets it
// directly.
WindowControls controls() {
    if (!frmLsPont)
        throw corvalt::Error(91, QStringLiteral("modLsPont"), QStringLiteral("Fereastra listelor de pontaj lipseste"));
    return WindowControls(frmLsPont.data());
}

// The whole number at the start of a text, 0 when none (the card lists' reading).
int64_t leading(const QString& text) {
    return modLsPEl::LeadingNumber(text);
}

// Nothing chosen gives -1 and not 0, because 0 is a real code here: type 0 with sub-type 0 is a
// list of its own.
int codeOf(const Value& id) {
    if (id.isNull() || id.isEmpty()) return -1;
    return int(leading(id.toText()));
}

int32_t intOf(const Value& v) {
    return v.isNull() || v.isEmpty() ? 0 : v.toInt32();
}

void message(const char* text) {
    wfCommon::MsgBoxEx(QLatin1String(text), QString(), 0, QString(), 0);
}

// Runs the route's builder, or shows the branch's message when it is not in the program.
void run(Route route, const ListDescription* d, const char* missing) {
    // The description is passed by address and lives in SelLsPont's local variable, so a builder
    // may use the pointer during the call but must not keep it. Routes without a description pass
    // null.
    if (const Builder b = builderOf(route))
        b(d);
    else
        message(missing);
}

// Whole numbers, with at least one digit shown, so a zero prints as 0. Hour columns outside the
// overtime list use kDays too.
const char* const kDays = "#####0";
const char* const kHours = "#######0";

// The field is the bare column name of the result, without the Ex. or Ps. prefix that the select
// carries: "Ex.zConc" is selected and "zConc" is read.
struct Column {
    const char* field;
    const char* caption;
    const char* format;  // null: the amount format
};

// Fills fields, captions and formats in step, so that index i means the same column in all three.
// Code that adds a column must append to each of them.
ListDescription describe(const char* title, const char* select, std::initializer_list<Column> columns,
                         const QString& condition) {
    ListDescription d;
    d.title = QLatin1String(title);
    d.select = QLatin1String(select);
    for (const Column& c : columns) {
        d.fields << QLatin1String(c.field);
        d.captions << QLatin1String(c.caption);
        d.formats << (c.format ? QLatin1String(c.format) : AmountFormat());
    }
    d.condition = condition;
    return d;
}

// Position k of the rates goes with column OreSup k: a rate of 75 at position 0 heads OreSup0 with
// "Ore 75%".
QString overtimeCaption(int k) {
    return QStringLiteral("Ore ") + GCf_PrOreSup[size_t(k)].toText() + QLatin1Char('%');
}

}  // namespace

// Registering a route again replaces its builder, and an empty builder removes it, after which the
// route answers with its "Neimplementat" message.
void SetBuilder(Route route, Builder builder) {
    if (builder)
        builders().insert(int(route), std::move(builder));
    else
        builders().remove(int(route));
}

QString AmountFormat() {
    return modLsStPl::amounts::AmountFormat();
}

// The conditions start with AND, so they must follow a WHERE that already holds a condition. They
// rely on the aliases Ex and Ps in the builder's statement. An unknown type or sub-type gives
// nullopt, which SelLsPont has to rule out before it dereferences the result.
std::optional<ListDescription> Describe(int type, int sub) {
    // Upper limit for Ps.Marca, used by the family event and civic duty lists: with GCf_Vacant at
    // 9000 their conditions end in "Ps.Marca<=9000". A null setting counts as 0.
    const QString vacant = QString::number(intOf(GCf_Vacant));
    if (type == 1) {
        switch (sub) {
            case 0:
                return describe("Lista concediilor de odihna efectuate", "Ex.zConc,Ex.LeiConc",
                                {{"zConc", "Zile", kDays}, {"LeiConc", "Lei", nullptr}},
                                QStringLiteral("AND (Ex.zConc<>0 OR Ex.LeiConc<>0) "));
            case 1:
                return describe("Lista concediilor fara salar, cu vechime", "Ps.ZCFS_CV", {{"ZCFS_CV", "Zile", kDays}},
                                QStringLiteral("AND Ps.ZCFS_CV<>0 "));
            case 2:
                return describe("Lista concediilor fara salar pentru studii", "Ps.zStudii", {{"zStudii", "Zile", kDays}},
                                QStringLiteral("AND Ps.zStudii<>0 "));
            case 3:
                return describe("Lista concediilor fara salar, fara vechime", "Ps.ZCFS_FV", {{"ZCFS_FV", "Zile", kDays}},
                                QStringLiteral("AND Ps.ZCFS_FV<>0 "));
            case 4:
                return describe("Lista concediilor de odihna compensate", "Ex.zCompConc,Ex.LeiCompConc",
                                {{"zCompConc", "Zile", kDays}, {"LeiCompConc", "Lei", nullptr}},
                                QStringLiteral("AND (Ex.zCompConc<>0 OR Ex.LeiCompConc<>0) "));
            case 5:
                return describe("Lista ingrijire copil", "Ps.ZB_ICop", {{"ZB_ICop", "Zile", kDays}},
                                QStringLiteral("AND Ps.ZB_ICop<>0 "));
            default:
                return std::nullopt;
        }
    }
    // The sub-type is ignored here, so type 2 has a description for any value of it. The condition
    // looks at the four day counts and not at the two amounts.
    if (type == 2)
        return describe("Foi de boala", "Ps.zB_Uni,Ps.LB_Uni,Ps.zB_CAS,Ps.LB_CAS,Ps.zB_Cal,Ps.zB_LNp",
                        {{"zB_Uni", "Angajator", kDays},
                         {"LB_Uni", "cu lei", nullptr},
                         {"zB_CAS", "Asigurari", kDays},
                         {"LB_CAS", "cu lei", nullptr},
                         {"zB_Cal", "Zile calendaristice", kDays},
                         {"zB_LNp", "Zile lucr. neplatite", kDays}},
                        QStringLiteral(" AND (Ps.zB_Uni<>0 OR Ps.zB_CAS <> 0 OR Ps.zB_Cal <> 0 OR Ps.zB_LNp<>0) "));
    if (type == 3) {
        // GCf_NrOreSup is the highest overtime index, not the number of columns: 0 gives one hours
        // column and 2 gives three. The test on the double refuses fractions such as 1.5 as well
        // as values out of range, so the cast in the loop loses nothing.
        const Value rates = GCf_NrOreSup;
        if (rates.isNull() || rates.isEmpty() || !rates.isNumeric()) return std::nullopt;
        const double n = rates.toDouble();
        if (n != 0 && n != 1 && n != 2) return std::nullopt;
        ListDescription d;
        d.title = QStringLiteral("Lista orelor suplimenare");
        QStringList select;
        QStringList conditions;
        // For n = 1 the loop and the lines after it give the select
        // "Ex.OreSup0,Ex.OreSup1,Ex.LeiSupli" and a condition that keeps a row when either hours
        // column or the amount differs from 0.
        for (int k = 0; k <= int(n); ++k) {
            select << QStringLiteral("Ex.OreSup%1").arg(k);
            d.fields << QStringLiteral("OreSup%1").arg(k);
            d.captions << overtimeCaption(k);
            d.formats << QLatin1String(kHours);
            conditions << (k == 0 ? QStringLiteral("Ex.OreSup0<>0") : QStringLiteral("Ex.OreSup%1<> 0").arg(k));
        }
        // The amount is added after the loop, to the select as to the three column lists, which
        // keeps it last whatever the number of rates.
        d.select = select.join(QLatin1Char(',')) + QStringLiteral(",Ex.LeiSupli");
        d.fields << QStringLiteral("LeiSupli");
        d.captions << QStringLiteral("Lei suplimentare");
        d.formats << AmountFormat();
        d.condition = QStringLiteral("AND (") + conditions.join(QStringLiteral(" OR ")) + QStringLiteral(" OR Ex.LeiSupli<>0) ");
        return d;
    }
    if (type == 4) {
        switch (sub) {
            case 0:
                return describe("Lista evenimentelor familiale", "Ex.zEvFam,Ex.LeiEvFam",
                                {{"zEvFam", "Zile", kDays}, {"LeiEvFam", "Lei", nullptr}},
                                QStringLiteral("AND (Ex.zEvFam<>0) AND Ps.Marca<=") + vacant);
            case 1:
                return describe("Lista obligatiilor cetatenesti", "Ex.zOblig,Ex.LeiOblig",
                                {{"zOblig", "Zile", kDays}, {"LeiOblig", "Lei", nullptr}},
                                QStringLiteral("AND (Ex.zOblig<>0) AND Ps.Marca<=") + vacant);
            case 2: {
                const char* title = "Lista delegatiilor (sumele reprezinta excedentul limitei maxime legale)";
                // Days and hours are added up, so an employee with 0 days and 4 hours passes
                // whichever of the two columns is shown.
                const QString condition = QStringLiteral("AND (Ex.zDeleg+ex.oDeleg<>0) ");
                // The setting 2 shows delegations in hours; any other value, null included, shows
                // them in days.
                if (intOf(GCf_CuDeleg) == 2)
                    return describe(title, "Ex.ODeleg,Ex.LeiDeleg", {{"oDeleg", "Ore", kDays}, {"LeiDeleg", "Lei", nullptr}},
                                    condition);
                return describe(title, "Ex.zDeleg,Ex.LeiDeleg", {{"zDeleg", "Zile", kDays}, {"LeiDeleg", "Lei", nullptr}},
                                condition);
            }
            case 3:
                return describe("Lista intreruperi/libere platite", "Ex.OreIntre,Ex.LeiIntre",
                                {{"OreIntre", "Ore", kDays}, {"LeiIntre", "Lei", nullptr}},
                                QStringLiteral("AND (Ex.OreIntre<>0 OR Ex.LeiIntre<>0) "));
            case 4:
                return describe("Lista somaj tehnic", "Ex.zSoTeh,Ex.LeiSoTeh",
                                {{"zSoTeh", "Zile", kDays}, {"LeiSoTeh", "Lei", nullptr}},
                                QStringLiteral("AND (Ex.zSoTeh<>0 OR Ex.LeiSoTeh<>0) "));
            case 5:
                return describe("Lista orelor reduse", "Ex.OreReduse,Ex.LeiOreReduse",
                                {{"OreReduse", "Ore", kDays}, {"LeiOreReduse", "Lei", nullptr}},
                                QStringLiteral("AND (ex.orereduse<>0) "));
            case 6:
                // The strike hours carry the reduced hours' title and an amount that is always 0.
                return describe("Lista orelor reduse", "Ex.OreGreva, 0 LeiOreGreva",
                                {{"OreGreva", "Ore", kDays}, {"LeiOreGreva", "Lei", nullptr}},
                                QStringLiteral("AND (ex.oregreva<>0) "));
            default:
                return std::nullopt;
        }
    }
    return std::nullopt;
}

// Compares the days accounted for in the month with a number: hours divided by hours per day and
// rounded, plus the day counts of leave and absence. With 120 hours at 8 a day and 5 days of ZConc
// the sum is 15 + 5 = 20, so "<" with 21 selects the employee. The factor 1.0 forces a decimal
// division: 95 / 8 rounds to 12, where whole-number division would cut it to 11. The operator goes
// into the SQL as it stands, so pass a literal one.
QString TimesheetCondition(const QString& op, int days) {
    // The hours become days at the employee's hours per day; an employee without
    // hours per day counts no days for his hours (the division would fail).
    return QStringLiteral(
               " AND ((round(COALESCE(1.0*(OreEfLuc+orenemot+OreInvo+ODeleg+orereduse+oregreva)/NULLIF(ore_zi,0),0), 0)"
               "+zdeleg+zile75+ziletm+ZOblig+ZConc+ZEvFam+ZStudii+zileib)+(zcfs_cv+zcfs_fv+zb_icop+zsuspman+zb_uni+"
               "zb_cas+ZB_LNp+zlipsa)) ") +
           op + QLatin1Char(' ') + QString::number(days);
}

// Builds the tail of a WHERE from the window's filters. Each fragment brings its own leading "
// AND". It also writes to the window: a filter without a usable value has its check box cleared,
// so that the ticks match what the list was filtered by.
QString GetExtraWherePont() {
    const WindowControls w = controls();
    QString s;
    auto untick = [&](const QString& check) { w.SetValue(check, Value(int32_t(0))); };
    const struct {
        const char* box;
        const char* condition;
        const char* check;
    } codes[] = {{"DBtx_Acti", " AND Ex.Cod_Acti=", "ck_FiltActi"},
                 {"DBtx_SubSectii", " AND Ex.cod_ssec=", "ck_Subsectie"},
                 {"DBtx_CoSF", " AND Ex.CoSF=", "ck_Filt(0)"}};
    // The box may hold more than the code, since just the number at its start is used: "12 abc"
    // filters on 12. Code 0 is accepted here.
    for (const auto& c : codes) {
        const QString text = w.Text(QLatin1String(c.box));
        // Compared as text: an empty box is below "0".
        if (text >= QLatin1String("0"))
            s += QLatin1String(c.condition) + QString::number(leading(text));
        else
            untick(QLatin1String(c.check));
    }
    // Unlike the three codes above, a work place of 0 counts as no choice.
    const int64_t locm = leading(w.Text(QStringLiteral("DBtx_LocM")));
    if (locm > 0)
        s += QStringLiteral(" AND Ps.Cod_LocM=") + QString::number(locm);
    else
        untick(element("ck_Filt", 1));
    const struct {
        const char* combo;
        const char* condition;
        int check;
    } types[] = {{"DBcb_TipAnga", " AND Ps.TipAnga=", 2}, {"DBcb_TipContr", " AND Ps.TipContr=", 3}};
    // An id of 0 is a valid choice in these combos; codeOf gives -1 for an empty one.
    for (const auto& t : types) {
        const int id = codeOf(w.ID(QLatin1String(t.combo)));
        if (id >= 0)
            s += QLatin1String(t.condition) + QString::number(id);
        else
            untick(element("ck_Filt", t.check));
    }
    // The boxes add up with AND. Box 1 finds timesheets below the month's norm, box 2 those above
    // it, box 3 those with some day recorded; ticking 1 and 2 together therefore matches nobody.
    auto ticked = [&](int k) { return w.Value(element("ck_PontajIncomplet", k)).toInt32() == 1; };
    if (ticked(0)) s += QStringLiteral(" AND ps.OreEfLuc=0 ");
    if (ticked(1)) s += TimesheetCondition(QStringLiteral("<"), GCf_ZiNorm);
    if (ticked(2)) s += TimesheetCondition(QStringLiteral(">"), GCf_ZiNorm);
    if (ticked(3)) s += TimesheetCondition(QStringLiteral("<>"), 0) + QLatin1Char(' ');
    // Appended on every path, whatever filters were chosen, so a list keeps the session's access
    // part even with all filters empty.
    return s + modLsStPl::ComposeAccess(modLsStPl::SessionAccess());
}

// With no level ticked the result is empty and the list has no ordering from here. With the first
// level off but another on, the x_Ord buttons are not read and the option keeps its default.
QString GetOrderPontBy() {
    const WindowControls w = controls();
    modLsStPl::OrderInputs in;
    for (int i = 0; i < 3; ++i) in.levels[size_t(i)] = w.Value(element("x_Niv", i)).toDouble() > 0;
    if (!in.levels[0]) {
        if (!in.levels[1] && !in.levels[2]) return QString();
        return modLsStPl::ComposeOrderBy(in);
    }
    in.option = 0;
    // No early exit, so the highest ticked index wins: with 1 and 3 both set the option is 3, and
    // with none it stays 0.
    for (int i = 0; i <= 3; ++i)
        if (w.Value(element("x_Ord", i)).toBool()) in.option = i;
    return modLsStPl::ComposeOrderBy(in);
}

// Entry point of the window's print request. Failures of type corvalt::Error are logged and not
// passed on to the caller.
void SelLsPont() {
    frmLsPont = modApp::WindowInstance(QLatin1String(kWindowName));
    try {
        const WindowControls w = controls();
        auto* grid = qobject_cast<corvalt::print::TabulorGrid*>(w.Control(QStringLiteral("xSgr_Lst1")));
        // Switched off before the choice is examined, so a choice that builds nothing leaves the
        // grid's commands off.
        if (grid) modLsUtils::EnableGridCommands(grid, false);
        const int type = codeOf(w.ID(element("DBcb_TipLista", 0)));
        const int sub = codeOf(w.ID(element("DBcb_TipLista", 1)));
        switch (type) {
            case 0:
                if (sub == 0)
                    run(Route::Pontaj, nullptr, "Neimplementat in SelLsPont/Pontaj");
                else if (sub == 1)
                    run(Route::PontajXls, nullptr, "Neimplementat in SelLsPont/Pontaj");
                else
                    message("Neimplementat in SelLsPont/Pontaj");
                break;
            case 1:
                // The range must match the cases of type 1 in Describe, because the result is
                // dereferenced without a test. A new sub-type has to be added in both places.
                if (sub >= 0 && sub <= 5) {
                    const auto d = Describe(1, sub);
                    run(Route::Generic, &*d, "Neimplementat in SelLsPont/Concedii");
                } else if (sub == 100) {
                    // Sub-type 100 has no description; the setting picks between two builders, 255
                    // for the client's one and anything else, null included, for the general one.
                    const int mode = GCf_ModCReal.isNull() || GCf_ModCReal.isEmpty() ? 0 : GCf_ModCReal.toInt32();
                    run(mode == 255 ? Route::CorecConcClient : Route::CorecConc, nullptr,
                        "Neimplementat in SelLsPont/Concedii");
                } else {
                    message("Neimplementat in SelLsPont/Concedii");
                }
                break;
            case 2: {
                // Dereferenced without a test because Describe answers type 2 for any sub-type.
                const auto d = Describe(2, sub);
                run(Route::FoiBoala, &*d, "Neimplementat in SelLsPont");
                break;
            }
            case 3:
            case 4:
                // Overtime with another number of rates and the other sub-types print nothing.
                if (const auto d = Describe(type, sub)) run(Route::Generic, &*d, "Neimplementat in SelLsPont");
                break;
            default:
                message("Neimplementat in SelLsPont");
                break;
        }
    } catch (const corvalt::Error& e) {
        Host().logError(e.numberAndDescription(), QStringLiteral("modLsPont::SelLsPont"));
    }
    // Reached after a logged error too. From here on the filter and order functions raise error
    // 91, so a builder must call them before it returns.
    frmLsPont = nullptr;
}

}  // namespace modLsPont
