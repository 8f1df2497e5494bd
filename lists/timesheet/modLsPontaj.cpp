/*
 * Picks and runs the list chosen in the timesheet window, describes the amount lists, builds the
 * conditions and order that the statements share, and draws the monthly table. SelLsPont holds the
 * window in frmLsPont while a builder runs, and the builders reach it through controls(). For the
 * monthly table, LsPontaj fetches the rows of PontajSql and hands them to a PontajRun, which
 * writes head, groups, persons and totals. PontajItems fixes the variable columns for both head
 * and rows, so the two stay aligned.
 */
#include "lists/timesheet/modLsPontaj.h"

#include <QFont>
#include <QHash>

#include <cmath>
#include <QWidget>

#include "lists/AmountListsCommon.h"
#include "lists/LevelSums.h"
#include "lists/ListClauses.h"
#include "platform/value/Format.h"
#include "shell/OthersUtils.h"
#include "shell/modGenerals.h"
#include "shell/wfZorvexInterface.h"
#include "lists/timesheet/modLsPEl.h"
#include "lists/timesheet/modLsPontLists.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBProperties.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "platform/value/Error.h"
#include "shell/DBUtils.h"
#include "shell/modXSgrFunc.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modApp.h"
#include "shell/wfForm.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"
#include "platform/print/TabulorGrid.h"

namespace corvalt::lists {

using corvalt::Value;

}  // namespace corvalt::lists

namespace corvalt::lists::modLsPont {

// Set by SelLsPont for one run and emptied afterwards. The pointer also turns null by itself if
// the window is destroyed, so it has to be tested before use.
QPointer<QWidget> frmLsPont;

namespace {

// The table is created on first use, so a builder can be registered even while static objects of
// another source file are being initialised.
QHash<int, Builder>& builders() {
    static QHash<int, Builder> all;
    return all;
}

// A registered builder takes precedence over the built-in one. An unknown route gives an empty
// builder, which run() answers with its message. The Generic and FoiBoala builders dereference the
// description, so those routes need a non-null one.
Builder builderOf(Route r) {
    if (builders().contains(int(r))) return builders().value(int(r));
    if (r == Route::Pontaj) return [](const ListDescription*) { LsPontaj(); };
    if (r == Route::PontajXls) return [](const ListDescription*) { LsPontajXls(); };
    if (r == Route::Generic) return [](const ListDescription* d) { LsGen_xE(*d); };
    if (r == Route::FoiBoala) return [](const ListDescription* d) { LsFoiBoalaPont(*d); };
    if (r == Route::CorecConc) return [](const ListDescription*) { LsCorecConc(); };
    if (r == Route::CorecConcClient) return [](const ListDescription*) { LsCorecConcTervald(); };
    return {};
}

QString element(const char* array, int i) {
    return WindowControls::ElementName(QLatin1String(array), i);
}

// Raises an error instead of returning an unusable object, so callers read controls without
// testing the window again.
WindowControls controls() {
    if (!frmLsPont)
        throw corvalt::Error(91, QStringLiteral("modLsPont"), QStringLiteral("Fereastra listelor de pontaj lipseste"));
    return WindowControls(frmLsPont.data());
}

// The whole number at the start of a text, 0 when none (the card lists' reading).
int64_t leading(const QString& text) {
    return modLsPEl::LeadingNumber(text);
}

// No selection gives -1, which keeps it apart from code 0, a valid choice in the list and
// employee-type combos.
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
    if (const Builder b = builderOf(route))
        b(d);
    else
        message(missing);
}

const char* const kDays = "#####0";
const char* const kHours = "#######0";

// Ties a record-set field to its head caption and number format. A null format is resolved in
// describe(), because the amount format comes from a call and is not a constant.
struct Column {
    const char* field;
    const char* caption;
    const char* format;  // null: the amount format
};

// Fields, captions and formats are parallel lists: entry i of each belongs to the same column, so
// a column has to be added to all three.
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

// k must be a valid index of the rate table; a rate of 75 gives "Ore 75%".
QString overtimeCaption(int k) {
    return QStringLiteral("Ore ") + GCf_PrOreSup[size_t(k)].toText() + QLatin1Char('%');
}

}  // namespace

// An empty builder removes the registration, after which builderOf falls back to the built-in
// builder of the route.
void SetBuilder(Route route, Builder builder) {
    if (builder)
        builders().insert(int(route), std::move(builder));
    else
        builders().remove(int(route));
}

QString AmountFormat() {
    return modLsStPl::amounts::AmountFormat();
}

// Turns the two combo codes into a description, or gives nothing when the pair has no amount list.
// Columns carry the aliases Ps and Ex, and each condition begins with AND, so the statement that
// takes them must define both aliases and already have a condition in its WHERE.
std::optional<ListDescription> Describe(int type, int sub) {
    // The upper limit for Marca in the first two lists of type 4. Null counts as 0, which leaves
    // only numbers up to 0.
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
    // The sub-type plays no part here, so type 2 always yields a description; SelLsPont relies on
    // that when it dereferences the result.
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
        const Value rates = GCf_NrOreSup;
        if (rates.isNull() || rates.isEmpty() || !rates.isNumeric()) return std::nullopt;
        const double n = rates.toDouble();
        // Only the exact values 0, 1 and 2 are accepted, since each step stands for one more
        // OreSup column; 1.5 or 3 gives no list.
        if (n != 0 && n != 1 && n != 2) return std::nullopt;
        ListDescription d;
        d.title = QStringLiteral("Lista orelor suplimenare");
        QStringList select;
        QStringList conditions;
        // The upper bound is included: a setting of 0 still lists OreSup0, and 2 lists OreSup0 to
        // OreSup2.
        for (int k = 0; k <= int(n); ++k) {
            select << QStringLiteral("Ex.OreSup%1").arg(k);
            d.fields << QStringLiteral("OreSup%1").arg(k);
            d.captions << overtimeCaption(k);
            d.formats << QLatin1String(kHours);
            conditions << (k == 0 ? QStringLiteral("Ex.OreSup0<>0") : QStringLiteral("Ex.OreSup%1<> 0").arg(k));
        }
        d.select = select.join(QLatin1Char(',')) + QStringLiteral(",Ex.LeiSupli");
        d.fields << QStringLiteral("LeiSupli");
        d.captions << QStringLiteral("Lei suplimentare");
        d.formats << AmountFormat();
        // With n = 1 the condition reads: AND (Ex.OreSup0<>0 OR Ex.OreSup1<> 0 OR Ex.LeiSupli<>0),
        // so an amount without hours also brings the employee into the list.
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
                // Days and hours are added for the test, so the same employees qualify whichever
                // of the two units the setting puts in the column.
                const QString condition = QStringLiteral("AND (Ex.zDeleg+ex.oDeleg<>0) ");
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

// Compares an employee's accounted days with a number. For example, 160 hours at 8 per day give 20
// days, and 2 days of leave make 22, which passes "<" with 23. The factor 1.0 prevents integer
// division, and only the part from hours is rounded. The columns carry no alias, so each name must
// be unambiguous in the statement that uses the text.
QString TimesheetCondition(const QString& op, int days) {
    // The hours become days at the employee's hours per day; an employee without
    // hours per day counts no days for his hours (the division would fail).
    return QStringLiteral(
               " AND ((round(COALESCE(1.0*(OreEfLuc+orenemot+OreInvo+ODeleg+orereduse+oregreva)/NULLIF(ore_zi,0),0), 0)"
               "+zdeleg+zile75+ziletm+ZOblig+ZConc+ZEvFam+ZStudii+zileib)+(zcfs_cv+zcfs_fv+zb_icop+zsuspman+zb_uni+"
               "zb_cas+ZB_LNp+zlipsa)) ") +
           op + QLatin1Char(' ') + QString::number(days);
}

// Gathers the window's filters into text that is appended to an existing WHERE. It also changes
// the window: the tick of a filter without a usable value is cleared, so the boxes show what was
// applied. PontajSql and the spreadsheet list both call it.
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
    for (const auto& c : codes) {
        // Since "0" itself passes, code 0 is a real filter for these three boxes; only an empty
        // box means no filter.
        const QString text = w.Text(QLatin1String(c.box));
        // Compared as text: an empty box is below "0".
        if (text >= QLatin1String("0"))
            s += QLatin1String(c.condition) + QString::number(leading(text));
        else
            untick(QLatin1String(c.check));
    }
    // Unlike the boxes above, work place 0 means no filter, so only positive codes restrict the
    // list.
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
    for (const auto& t : types) {
        // codeOf gives -1 for an empty combo, so type 0 still filters.
        const int id = codeOf(w.ID(QLatin1String(t.combo)));
        if (id >= 0)
            s += QLatin1String(t.condition) + QString::number(id);
        else
            untick(element("ck_Filt", t.check));
    }
    // The ticks are joined with AND. Ticking both "fewer" and "more" than the norm therefore
    // leaves no employee, because no day count satisfies both.
    auto ticked = [&](int k) { return w.Value(element("ck_PontajIncomplet", k)).toInt32() == 1; };
    if (ticked(0)) s += QStringLiteral(" AND ps.OreEfLuc=0 ");
    if (ticked(1)) s += TimesheetCondition(QStringLiteral("<"), GCf_ZiNorm);
    if (ticked(2)) s += TimesheetCondition(QStringLiteral(">"), GCf_ZiNorm);
    // Keeps the employees whose accounted days do not come to zero.
    if (ticked(3)) s += TimesheetCondition(QStringLiteral("<>"), 0) + QLatin1Char(' ');
    // The session's access condition is added whatever the boxes hold, so a statement that leaves
    // this text out would not carry that restriction.
    return s + modLsStPl::AccessWhere(modLsStPl::SessionAccess());
}

// Chooses the order from the detail levels. It has to agree with them, because the drawing closes
// a group as soon as its code changes; unordered records would split one group into several with
// partial totals.
QString GetOrderPontBy() {
    const WindowControls w = controls();
    modLsStPl::OrderInputs in;
    for (int i = 0; i < 3; ++i) in.levels[size_t(i)] = w.Value(element("x_Niv", i)).toDouble() > 0;
    // Without person rows the order options are not read. With no group level either, a single
    // total is left at most, and the statement needs no ORDER BY.
    if (!in.levels[0]) {
        if (!in.levels[1] && !in.levels[2]) return QString();
        return modLsStPl::ComposeOrderBy(in);
    }
    in.option = 0;
    // The last option found ticked wins, and option 0 stands when none is.
    for (int i = 0; i <= 3; ++i)
        if (w.Value(element("x_Ord", i)).toBool()) in.option = i;
    return modLsStPl::ComposeOrderBy(in);
}

// Reads the two list combos and starts the matching builder. A program error that reaches this
// point is logged but not shown; GetRcsPontaj, CapLsPontaj and LsPontaj display their own failures
// before that.
void SelLsPont() {
    frmLsPont = modApp::WindowInstance(QLatin1String(kWindowName));
    try {
        const WindowControls w = controls();
        auto* grid = qobject_cast<corvalt::print::TabulorGrid*>(w.Control(QStringLiteral("xSgr_Lst1")));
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
                // Describe has a list for each sub-type from 0 to 5, so this range test is what
                // makes the dereference below valid. A new leave list has to be added in both
                // places.
                if (sub >= 0 && sub <= 5) {
                    const auto d = Describe(1, sub);
                    run(Route::Generic, &*d, "Neimplementat in SelLsPont/Concedii");
                } else if (sub == 100) {
                    // Null or empty counts as 0 and leads to the general correction; 255 alone
                    // selects the client edition.
                    const int mode = GCf_ModCReal.isNull() || GCf_ModCReal.isEmpty() ? 0 : GCf_ModCReal.toInt32();
                    run(mode == 255 ? Route::CorecConcClient : Route::CorecConc, nullptr,
                        "Neimplementat in SelLsPont/Concedii");
                } else {
                    message("Neimplementat in SelLsPont/Concedii");
                }
                break;
            case 2: {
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
    // Placed after the handler, so the window is released after a caught error as well as after a
    // normal run.
    frmLsPont = nullptr;
}

// ---- the monthly timesheet table

namespace {

// A configuration switch read as a number (0 for Null, Empty or a text).
double on(const Value& v) {
    return v.isNull() || v.isEmpty() || !v.isNumeric() ? 0 : v.toDouble();
}

// The columns of a bonus slot in the bonus table.
constexpr int kActivSp = 0, kDenRepSp = 3, kPeOreSp = 4, kPrSp = 6, kSflSp = 8, kInPonSp = 13;

// Reads a cell of the bonus table as a number; an empty or non-numeric cell counts as 0 and so as
// switched off.
double sp(int column, int slot) {
    return on(GCf_Sp(column, slot));
}

QString trimmed(const Value& v) {
    return v.isNull() || v.isEmpty() ? QString() : v.toText().trimmed();
}

// The bonus items of a slot, as (caption, column).
std::vector<PontajItem> bonusItems(int j) {
    // An inactive slot gives no items. A slot kept by hours gives exactly one, while another gives
    // up to two, a percentage and an amount, each also needing the kInPonSp switch. Slot 3 by
    // hours named "X" yields the caption "OreX" and the column ore_sp3.
    std::vector<PontajItem> out;
    if (sp(kActivSp, j) <= 0) return out;
    const QString name = trimmed(GCf_Sp(kDenRepSp, j));
    if (sp(kPeOreSp, j) > 0) {
        out.push_back({QStringLiteral("Ore") + name, QStringLiteral("ore_sp%1").arg(j)});
        return out;
    }
    if (sp(kPrSp, j) > 0 && sp(kInPonSp, j) > 0) out.push_back({QStringLiteral("%") + name, QStringLiteral("pr_sp%1").arg(j)});
    if (sp(kSflSp, j) > 0 && sp(kInPonSp, j) > 0) out.push_back({name, QStringLiteral("lei_sp%1").arg(j)});
    return out;
}

// The number of columns before the variable items. The eleventh holds OreAcord above OreRegie and
// exists only when its setting is on, so item positions must be computed from this value and not
// from a constant.
int fixedColumns() {
    return on(GCf_CuAcoReg) > 0 ? 11 : 10;
}

}  // namespace

// Lists the variable columns in printing order. Two neighbouring items share one grid column, the
// even index above and the odd below, so adding or dropping one moves all later items. Each column
// name is also read from the record set, so PontajSql must select it.
std::vector<PontajItem> PontajItems() {
    std::vector<PontajItem> items;
    auto add = [&](bool when, const QString& caption, const char* column) {
        if (when) items.push_back({caption, QLatin1String(column)});
    };
    // Bonus items come first, from the same function that GetFldsSporuri uses for the SELECT,
    // which keeps captions and selected columns in step.
    for (int j = 0; j < 30; ++j)
        for (const PontajItem& b : bonusItems(j)) items.push_back(b);
    const double overtime = on(GCf_CuOreSupli);
    const double rates = on(GCf_NrOreSup);
    // The setting is the highest rate index: with overtime on and a value of 1, OreSup0 and
    // OreSup1 appear but OreSup2 does not.
    for (int k = 0; k <= 2; ++k)
        add(overtime > 0 && rates >= k, QStringLiteral("Ore supl. ") + trimmed(GCf_PrOreSup[size_t(k)]) + QLatin1Char('%'),
            k == 0 ? "OreSup0" : k == 1 ? "OreSup1" : "OreSup2");
    // The switch is also a count: a value of 3 shows the first three guard columns.
    const double guard = on(GCf_CuOreGarda);
    add(guard > 0, QStringLiteral("OreGr ") + trimmed(GCf_PrGarda), "OreGarda");
    add(guard >= 2, QStringLiteral("OreGr ") + trimmed(GCf_PrGarda2), "OreGarda2");
    add(guard >= 3, QStringLiteral("OreGr ") + trimmed(GCf_PrGarda3), "OreGarda3");
    add(guard >= 4, QStringLiteral("OreGr ") + trimmed(GCf_PrGarda4), "OreGarda4");
    add(on(GCf_CuOreNoapte) > 0, QStringLiteral("Ore noapte"), "OreNoapte");
    add(on(GCf_CuOreZLib) > 0, QStringLiteral("Ore in z. lib."), "OreZLib");
    const QString byHour = GCf_NumeCampPlataCuOra2.isEmpty() ? QStringLiteral("PlCuOra") : GCf_NumeCampPlataCuOra2;
    add(on(GCf_CuPlCuOra) > 0, QStringLiteral("Ore") + byHour, "OreCuOra");
    add(on(GCf_CuEvFam) > 0, QStringLiteral("Z. even. famil."), "ZEvFam");
    add(on(GCf_CuOblig) > 0, QStringLiteral("Z. oblig. cetat."), "ZOblig");
    add(on(GCf_CuIntre) > 0, QStringLiteral("Ore intrer."), "OreIntre");
    add(on(GCf_CuSoTeh) > 0, QStringLiteral("Z. som teh."), "ZSoTeh");
    // Below 2 the delegation is shown in days, from 2 upwards in hours; caption and column have to
    // switch together.
    const double deleg = on(GCf_CuDeleg);
    if (deleg > 0)
        add(true, deleg < 2 ? QStringLiteral("Zile Deleg.") : QStringLiteral("Ore Deleg."), deleg < 2 ? "ZDeleg" : "oDeleg");
    add(GCf_CuOreReduse > 0, QStringLiteral("Ore Reduse"), "orereduse");
    add(on(GCf_CuOreGreva) > 0, QStringLiteral("Ore Greva"), "oregreva");
    add(GCf_CuIB > 0, QStringLiteral("Zile IB"), "zileib");
    add(GCf_CuZile75 > 0, QStringLiteral("Zile 75%"), "Zile75");
    add(GCf_CuZile75 > 0, QStringLiteral("Zile Plus75%"), "Zile75Plus");
    add(GCf_CuTM > 0, QStringLiteral("Zile TM"), "ZileTM");
    // The IB days come twice, as the unit's table has always shown them.
    add(GCf_CuIB > 0, QStringLiteral("Zile IB"), "ZileIB");
    add(true, QStringLiteral("Zile conced."), "ZConc");
    add(true, QStringLiteral("Z. conc. medical"), "xZB");
    add(true, QStringLiteral("Ore invoit"), "OreInvo");
    add(true, QStringLiteral("Zile CFS-CV"), "ZCFS_CV");
    add(true, StudiesCaption(), "zStudii");
    add(true, QStringLiteral("Ore nemot."), "OreNemot");
    add(true, QStringLiteral("Zile CFS-FV"), "ZCFS_FV");
    add(true, QStringLiteral("Zile lipsa"), "zLipsa");
    add(true, QStringLiteral("Zile Cr. Copil"), "ZB_ICop");
    add(true, QStringLiteral("Zile Susp"), "ZSuspMan");
    return items;
}

// Each name is preceded by a comma so that the text can follow directly after the last fixed
// column, for example ",ore_sp0,pr_sp2,lei_sp2". Without active bonuses it is empty and the SELECT
// stays valid.
QString GetFldsSporuri() {
    modApp::WriteExecLog(QStringLiteral("GetFldsSporuri 1"));
    modApp::WriteExecLog(QStringLiteral("GetFldsSporuri 1"));
    QString s;
    for (int j = 0; j < 30; ++j) {
        modApp::WriteExecLog(QStringLiteral("GetFldsSporuri ") + QString::number(j));
        for (const PontajItem& b : bonusItems(j)) s += QLatin1Char(',') + b.column;
    }
    return s;
}

// Two items fit in one column, and an odd last item takes a column of its own: 10 fixed columns
// and 21 items give 10 + 11 = 21.
int GetNrColLsPontaj() {
    const int items = int(PontajItems().size());
    return fixedColumns() + (items + 1) / 2;
}

// Asks a database function for the caption, if there is one, and otherwise uses the usual text; an
// empty answer or an error does not stop the list. PontajItems calls this each time, so one table
// can query the database for it several times.
QString StudiesCaption() {
    const QString name = QStringLiteral("Corvalt_NumeCampLsPontaj");
    try {
        if (DBConn && stravon::Dialect::ObjectExists(*DBConn, name)) {
            const QString caption = stravon::CallFunction(DBConn, name, {Value(QStringLiteral("ZileStudii"))}).toText();
            if (!caption.isEmpty()) return caption;
        }
    } catch (const corvalt::Error&) {
        // The unit's caption cannot be read: the usual one stands.
    }
    return QStringLiteral("Zile conc. studii.");
}

// Builds the monthly statement from fixed columns, bonus columns, month tables, window filters and
// order. All joins are inner, so an employee whose function, work place or commission has no row
// for the month drops out of the list. It needs the window held in frmLsPont, because the last two
// parts read its controls.
QString PontajSql() {
    const QString u = QString::number(CCod_Unit);
    QString s = QStringLiteral(
        "SELECT Ex.CoSF,Cp.Den_CoPl,Ps.Cod_LocM,Ps.Cod_Func,Ps.Nume_Pren,Ps.Marca,Fu.Den_Func,Lm.Den_LocM,Pn.CNP"
        ",Ps.TipAnga,Ps.TipContr,Ps.Retea,ps.salar,"
        "Ps.Ore_Zi, Ps.Ore_Normat, Ps.OreEfLuc, Ps.OreInvo, Ps.zStudii, Ps.zCFS_CV, Ps.OreNemot "
        ", Ps.zCFS_FV,Ps.zLipsa"
        ",Ps.zB_LNp + Ps.zB_Uni + Ps.zB_CAS AS xZB "
        ", Ex.OreZLib,Ex.OreCuOra,Ex.OreNoapte"
        ", Ex.OreSup0, Ex.OreSup1, Ex.OreSup2, Ex.OreSup0 + Ex.OreSup1 + Ex.OreSup2 AS sOreSup"
        ", Ex.OreAcord, Ex.OreRegie, Ex.OreGarda, Ex.OreGarda2, Ex.OreGarda3, Ex.OreGarda4"
        ", Ex.zEvFam, Ex.zOblig, Ex.OreIntre, Ex.ZSoTeh, Ex.zDeleg, Ex.oDeleg, ex.orereduse, ex.oregreva, Ex.zConc, "
        "ZB_ICop, zSuspMan, zile75, ziletm,zile75plus,zileib ");
    // The fixed columns end without a comma, since this text brings its own.
    s += GetFldsSporuri();
    // CommissionsInUse has to supply the alias Cp, which both the SELECT and the join conditions
    // refer to.
    s += QStringLiteral(" FROM pPerson Pn,") + DBUtils::MonthTable(QStringLiteral("Corvalt")) + QStringLiteral(" Ps,") +
         DBUtils::MonthTable(QStringLiteral("Extensii")) + QStringLiteral(" Ex,") +
         DBUtils::MonthTable(QStringLiteral("Functii")) + QStringLiteral(" Fu,") +
         DBUtils::MonthTable(QStringLiteral("LocMunca")) + QStringLiteral(" Lm,") + modLsStPl::amounts::CommissionsInUse();
    s += QStringLiteral(" WHERE Pn.Cod_Unit=") + u +
         QStringLiteral(" AND Ps.Cod_Unit=Pn.Cod_Unit AND Ps.Marca=Pn.Marca AND Ex.Cod_Unit=Pn.Cod_Unit AND Ex.Marca=Pn.Marca"
                        " AND Ps.Anul=") +
         QString::number(GCf_A_s) + QStringLiteral(" AND Ps.Luna=") + QString::number(GCf_L_s) +
         QStringLiteral(" AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND Fu.Cod_Unit=Pn.Cod_Unit AND Fu.Cod_Func=Ps.Cod_Func"
                        " AND Fu.Anul=Ps.Anul AND Fu.Luna=Ps.Luna AND Lm.Cod_Unit=Pn.Cod_Unit AND Lm.Cod_LocM=Ps.Cod_LocM"
                        " AND Lm.Anul=Ps.Anul AND Lm.Luna=Ps.Luna AND Cp.Cod_Unit=Pn.Cod_Unit AND Cp.Cod_CoPl=Ex.CoSF"
                        " AND Cp.Anul=Ps.Anul AND Cp.Luna=Ps.Luna AND Ps.Marca<=") +
         QString::number(intOf(GCf_Vacant)) + QStringLiteral(" AND Ps.InAct=0 ");
    return s + QLatin1Char(' ') + GetExtraWherePont() + QLatin1Char(' ') + GetOrderPontBy();
}

// Builds the four head rows. Rows 1 and 2 carry the upper caption of a column and rows 3 and 4 the
// lower one, matching the two grid rows of each person below. An error is logged and shown here
// without being passed on, so draw() continues after it.
void CapLsPontaj() {
    try {
        QWidget* window = controls().window();
        auto* g = qobject_cast<corvalt::print::TabulorGrid*>(controls().Control(QStringLiteral("xSgr_Lst1")));
        if (!g) throw corvalt::Error(13, QStringLiteral("modLsPont"), QStringLiteral("xSgr_Lst1 nu este o grila"));
        const QFont font = modLsUtils::GetListFont(window);
        const double x = modLsUtils::GetTextWidth(window, 0, 0, QStringLiteral("X"));
        g->SetTextFont(3, 0, 0, font);
        g->HideRows(0, 0, true);
        g->HideCols(0, 0, true);
        const int last = GetNrColLsPontaj();
        // The columns must exist before the captions are written and merged. draw() takes its
        // column count from the grid after this head is built.
        g->InsertCols(g->GetColCount() + 1, last);
        g->InsertRows(g->GetRowCount() + 1, 4);
        for (int r = 1; r <= 4; ++r) g->SetRowHeight(r, 24);
        g->SetFrozenRows(4, 4);
        // Writes the text into the top left cell of the block and merges the block around it; the
        // thick line closes the lower half of a caption pair.
        auto caption = [&](int r1, int c1, int r2, int c2, const QString& text, bool thick) {
            g->SetCellValue(r1, c1, text);
            g->SetCoveredCellsRowCol(r1, c1, r2, c2);
            if (thick) g->SetBordersWidth(r1, c1, r2, c2, 4, 2);
        };
        caption(1, 1, 1, 4, QStringLiteral("Comisia"), false);
        caption(2, 1, 2, 4, QStringLiteral("Loc munca"), false);
        caption(3, 1, 4, 4, QStringLiteral("Nr. Crt."), true);
        g->SetCellAlignment(0, 0, 3, 1, 2);
        caption(1, 5, 2, 5, QStringLiteral("Nume si prenume"), false);
        caption(3, 5, 4, 5, QStringLiteral("Retea"), true);
        g->SetCellAlignment(0, 0, 3, 5, 2);
        caption(1, 6, 4, 6, QStringLiteral("Marca"), true);
        caption(1, 7, 2, 9, QStringLiteral("Functia"), false);
        caption(3, 7, 4, 7, QStringLiteral("Tip angajat"), true);
        caption(3, 8, 4, 8, QStringLiteral("Contr."), true);
        caption(3, 9, 4, 9, QStringLiteral("Progr."), true);
        caption(1, 10, 2, 10, QStringLiteral("Ore ef. lucrat"), false);
        caption(3, 10, 4, 10, QStringLiteral("Zile ef. lucrat"), true);
        // Must use the same test as itemCells, otherwise captions and values would stand one
        // column apart.
        if (fixedColumns() == 11) {
            caption(1, 11, 2, 11, QStringLiteral("Ore acord"), false);
            caption(3, 11, 4, 11, QStringLiteral("Ore regie"), true);
        }
        for (int c = 1; c <= last; ++c) {
            // Columns 2 and 3 get no width: they serve as starting points for merged cells, such
            // as the work-place label from column 2 and the running number over columns 3 and 4.
            const double chars = c == 1 ? 1.2 : (c == 2 || c == 3) ? 0 : c == 4 ? 5.5 : c == 5 ? 21 : 5;
            modXSgrFunc::SetColWidth(g, Value(int32_t(c)), x, chars);
        }
        g->SetCellAlignment(1, 0, 0, 3, 2);
        g->SetCellAlignment(1, 0, 0, 6, 2);
        g->SetCellAlignment(1, 0, 0, 9, 1);
        const std::vector<PontajItem> items = PontajItems();
        for (size_t i = 0; i < items.size(); ++i) {
            // With 10 fixed columns, items 0 and 1 go to column 11, upper then lower, and item 2
            // opens column 12. itemCells repeats this arithmetic for the values.
            const int col = fixedColumns() + 1 + int(i / 2);
            if (i % 2 == 0)
                caption(1, col, 2, col, items[i].caption, false);
            else
                caption(3, col, 4, col, items[i].caption, true);
        }
        // The last column without a lower caption: its empty lower cell under a thick line.
        if (items.size() % 2 == 1) {
            g->SetCoveredCellsRowCol(3, last, 4, last);
            g->SetBordersWidth(3, last, 4, last, 4, 2);
        }
        for (int r = 1; r <= 4; ++r) g->SetTextFont(2, r, 0, font);
        for (int c = 10; c <= last; ++c) g->SetCellAlignment(1, 0, 0, c, 2);
        g->SetBordersWidth(1, 1, 1, last, 2, 2);
    } catch (const corvalt::Error& e) {
        const QString detail = QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description();
        Host().logError(detail, QStringLiteral("frm_CfgLst1::CapLsPontaj"));
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea capului de tabel - frm_CfgLst1::CapLsPontaj"), detail, 0,
                           QString(), 0);
    }
}

// ---- the monthly table's rows

double WorkedDays(const Value& hours, const Value& perDay) {
    // 168 hours at 8 per day give 21. Zero or missing hours per day give 0 instead of a division
    // by zero. The result is not rounded, which is left to the callers.
    const double h = on(hours);
    const double d = on(perDay);
    return d == 0 ? 0 : h / d;
}

// Runs the statement with the busy state on and a message in the display. A null result means a
// failure that has already been shown; a query without matches gives a record set standing at its
// end, so callers test the two cases separately.
std::shared_ptr<stravon::DBRecordset> GetRcsPontaj() {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele"));
    wfZorvexInterface::SetBusy(true);
    try {
        const QString sql = PontajSql();
        // Logged before the connection is checked and used, so a statement that fails can still be
        // found in the log.
        modApp::WriteExecLog(sql);
        if (!DBConn) throw corvalt::Error(4002, QStringLiteral("modLsPont"), QStringLiteral("Conexiunea nu este deschisa"));
        auto rs = DBConn->Execute(sql);
        wfZorvexInterface::SetBusy(false);
        wfZorvexInterface::SetTextLCD(QStringLiteral("Date aduse"));
        return rs;
    } catch (const corvalt::Error& e) {
        const QString detail = QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("] - ") + e.description();
        Host().logError(QStringLiteral("Eroare la obtinerea recordsetului::GetRcsPontaj"), QStringLiteral(" ") + detail);
        // The busy state is lifted before the message box opens, matching the normal path.
        wfZorvexInterface::SetBusy(false);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea recordsetului"), detail, 0, QString(), 0);
        return nullptr;
    }
}

namespace {

using Grid = corvalt::print::TabulorGrid;
using Rcs = std::shared_ptr<stravon::DBRecordset>;

// One run of the table: the grid, the levels chosen, the page state and the groups.
class PontajRun {
public:
    // Page state, counters and sums get their starting values with the object and are not reset
    // later, so one object draws one table. The window and grid are borrowed and must outlive the
    // run.
    PontajRun(QWidget* window, Grid* grid, Rcs rs) : window_(window), g_(grid), rs_(std::move(rs)) {}

    void draw();

private:
    QString text(const QString& field) const { return rs_->GetFldAsString(field); }
    Value value(const QString& field) const { return rs_->Fields()->Item(Value(field))->Value(); }
    // The sums are kept as properties Level1 to Level3 of each field: 1 for the work place, 2 for
    // the commission, 3 for the whole list.
    Value level(const QString& field, int k) const {
        return rs_->Fields()->Item(Value(field))->Properties()->Item(Value(QStringLiteral("Level%1").arg(k)))->Value();
    }
    // Adds rows at the end and gives them the list's height. From 10 rows, appending 2 creates
    // rows 11 and 12, and the loop starts at 12 - 2 + 1 = 11. Callers append first and then write
    // at row_, which has to be the first new row.
    void append(int rows) {
        g_->InsertRows(g_->GetRowCount() + 1, rows);
        for (int r = g_->GetRowCount() - rows + 1; r <= g_->GetRowCount(); ++r) g_->SetRowHeight(r, height_);
    }
    void thinUnder(int r, int from) { g_->SetBordersWidth(r, from, r, columns_, 4, 1); }
    // Starts a page at row r and restores the count of free rows to the value draw() begins with.
    // It overwrites pageStart_, so a caller that still needs the old start must save it first.
    void newPageAt(int r) {
        g_->SetPageBreak(2, r, true);
        pageStart_ = r;
        left_ = rowsPerPage_ - 5;
    }
    void commissionHeading(bool inside);
    void workPlaceHeading(bool inside);
    void levelTotal(int k);
    void grandTotal();
    void person();
    void itemCells(int r, const std::function<QString(const QString&)>& cell);

    QWidget* window_;
    Grid* g_;
    Rcs rs_;
    bool pers_ = false, lm_ = false, cp_ = false, tot_ = false, saltLm_ = false, saltCp_ = false;
    int columns_ = 0;
    int16_t height_ = 0;
    int rowsPerPage_ = 0;
    // Rows still free on the current page. Headings, totals and persons lower it as they write,
    // and a person or a group total that needs more than is left begins a new page.
    int left_ = 0;
    // The first grid row of the current page.
    int pageStart_ = 5;
    // The next row to write; it begins at 5, below the four head rows, and moves on with each
    // block.
    int row_ = 5;
    int running_ = 0;
    // Worked days per level, indexed 1 to 3 like the field sums; entry 0 is not added to. They are
    // kept apart because the days are computed and are no field of the record set.
    double days_[4] = {0, 0, 0, 0};
    // Starts with the first body row and gains the current page's start at each jump after a total
    // and at the grand total. draw() hands it over in LsPageRows.
    std::vector<int32_t> pageRows_{5};
    std::vector<PontajItem> items_;
    // The group being summed. Its codes and names are kept as text because the record set already
    // stands on the next group when a total is written.
    QString cosf_, denCoPl_, locm_, denLocM_;
};

// Writes the variable cells of one block over rows r and r + 1, both of which must already be
// appended. The caller's function turns a column name into text: person rows pass the field
// itself, totals the sum of their level. Item 4 lands in the upper row, two columns after the
// first.
void PontajRun::itemCells(int r, const std::function<QString(const QString&)>& cell) {
    const int first = fixedColumns() + 1;
    if (fixedColumns() == 11) {
        g_->SetCellValue(r, 11, cell(QStringLiteral("OreAcord")));
        g_->SetCellValue(r + 1, 11, cell(QStringLiteral("OreRegie")));
    }
    for (size_t i = 0; i < items_.size(); ++i)
        g_->SetCellValue(r + int(i % 2), first + int(i / 2), cell(items_[i].column));
}

// The label comes from the current record, so the record set must already stand on the first
// record of the new group. The line above is drawn only inside the table, since the first heading
// lies directly under the head.
void PontajRun::commissionHeading(bool inside) {
    append(1);
    g_->SetCoveredCellsRowCol(row_, 1, row_, columns_);
    g_->SetCellAlignment(0, 0, row_, 1, 0);
    g_->SetCellValue(row_, 1, QStringLiteral("COMISIA DE PLATA : ") + text(QStringLiteral("CoSF")) + QStringLiteral(" - ") +
                                  text(QStringLiteral("Den_CoPl")));
    if (inside) thinUnder(row_ - 1, 1);
    thinUnder(row_, 1);
    ++row_;
    --left_;
}

void PontajRun::workPlaceHeading(bool inside) {
    append(1);
    g_->SetCoveredCellsRowCol(row_, 2, row_, columns_);
    g_->SetCellAlignment(0, 0, row_, 2, 0);
    g_->SetCellValue(row_, 2, QStringLiteral("LOC DE MUNCA : ") + text(QStringLiteral("Cod_LocM")) + QStringLiteral(" - ") +
                                  text(QStringLiteral("Den_LocM")));
    if (inside) thinUnder(row_ - 1, 2);
    thinUnder(row_, 2);
    ++row_;
    --left_;
}

// Writes the two-row total of level 1 (work place) or 2 (commission), then resets that level. The
// label uses the saved group and the sums are read before the reset, so neither depends on the
// record that caused the change.
void PontajRun::levelTotal(int k) {
    append(2);
    // The two rows belong together; if both do not fit, the page breaks before the first.
    if (left_ < 2) newPageAt(row_);
    const int from = k == 1 ? 2 : 1;
    const QString caption = k == 1 ? QStringLiteral("TOTAL LOC DE MUNCA : ") + locm_ + QStringLiteral(" - ") + denLocM_
                                   : QStringLiteral("TOTAL COMISIA DE PLATA : ") + cosf_ + QStringLiteral(" - ") + denCoPl_;
    g_->SetCellValue(row_, from, caption);
    g_->SetCoveredCellsRowCol(row_, from, row_, 9);
    thinUnder(row_ - 1, from);
    if (pers_) thinUnder(row_ + 1, from);
    g_->SetCellValue(row_, 10, level(QStringLiteral("OreEfLuc"), k).toText());
    itemCells(row_, [&](const QString& f) { return corvalt::Format(level(f, k), QStringLiteral("#######0")); });
    thinUnder(row_ + 1, 3);
    g_->SetCellValue(row_ + 1, 10, corvalt::Format(Value(days_[k]), QStringLiteral("#######0")));
    row_ += 2;
    // With the jump option on, what follows a total begins a new page. The start of the finished
    // page is stored first, because newPageAt replaces it.
    if (k == 1 ? saltLm_ : saltCp_) {
        pageRows_.push_back(pageStart_);
        newPageAt(row_);
    } else {
        left_ -= 2;
    }
    // The days and the field sums of this level are reset together; if one were left out, the next
    // group would carry values of this one. Wider levels keep running.
    days_[k] = 0;
    modLsStPl::ResetLevelSums(rs_, int16_t(k));
}

void PontajRun::grandTotal() {
    append(2);
    // The count of free rows is not renewed here, as no row follows the grand total.
    if (left_ < 2) {
        g_->SetPageBreak(2, row_, true);
        pageStart_ = row_;
    }
    g_->SetCellValue(row_, 1, QStringLiteral("T O T A L    G E N E R A L : "));
    g_->SetCoveredCellsRowCol(row_, 1, row_, 8);
    if (pers_ || lm_ || cp_) thinUnder(row_ - 1, 1);
    g_->SetCellValue(row_, 10, level(QStringLiteral("OreEfLuc"), 3).toText());
    itemCells(row_, [&](const QString& f) { return corvalt::Format(level(f, 3), QStringLiteral("#######0")); });
    thinUnder(row_ + 1, 3);
    g_->SetCellValue(row_ + 1, 10, corvalt::Format(Value(days_[3]), QStringLiteral("#######0")));
    // Closes the list of page starts with the page that holds the grand total.
    pageRows_.push_back(pageStart_);
    row_ += 2;
}

// Writes one employee as a two-row block: name, number, function and worked hours above; network,
// types, programme and worked days below. The page is changed beforehand if the block would not
// fit whole.
void PontajRun::person() {
    append(2);
    if (left_ < 2) newPageAt(row_);
    g_->SetCoveredCellsRowCol(row_, 3, row_, 4);
    g_->SetCellValue(row_, 3, QString::number(running_));
    g_->SetCellAlignment(0, 0, row_, 3, 2);
    const int r = row_;
    g_->SetCellValue(r, 5, text(QStringLiteral("Nume_Pren")));
    // The record holds codes for network, employee type and contract, and their names are looked
    // up in the tables kept in memory.
    g_->SetCellValue(r + 1, 5, OthersUtils::GetDenFromAry(GCf_ReteaMat, intOf(value(QStringLiteral("Retea")))));
    g_->SetCellAlignment(0, 0, r + 1, 5, 2);
    g_->SetCellValue(r, 6, text(QStringLiteral("Marca")));
    g_->SetCellValue(r, 7, text(QStringLiteral("Den_Func")));
    g_->SetCoveredCellsRowCol(r, 7, r, 9);
    g_->SetCellValue(r + 1, 7, OthersUtils::GetDenFromAry(GCf_TipAngaMat, intOf(value(QStringLiteral("TipAnga")))));
    g_->SetCellValue(r + 1, 8, OthersUtils::GetDenFromAry(GCf_TipContrMat, intOf(value(QStringLiteral("TipContr")))));
    g_->SetCellValue(r + 1, 9, text(QStringLiteral("Ore_Zi")) + QStringLiteral(" / ") + text(QStringLiteral("Ore_Normat")));
    g_->SetCellValue(r, 10, text(QStringLiteral("OreEfLuc")));
    // Without hours per day the worked hours cannot be turned into days, so the row shows 0 and
    // the log names the employee.
    if (on(value(QStringLiteral("Ore_Zi"))) == 0)
        Host().logWarn(QStringLiteral("Marca ") + text(QStringLiteral("Marca")) +
                           QStringLiteral(" nu are ore pe zi: zilele lucrate se scriu 0"),
                       QStringLiteral("frm_CfgPont::LsPontaj"));
    g_->SetCellValue(r + 1, 10,
                     corvalt::Format(Value(WorkedDays(value(QStringLiteral("OreEfLuc")), value(QStringLiteral("Ore_Zi")))),
                                     QStringLiteral("##0")));
    itemCells(r, [&](const QString& f) { return text(f); });
    thinUnder(r + 1, 3);
    thinUnder(r + 1, 4);
    row_ += 2;
    left_ -= 2;
}

// Draws the whole table: settings, head, first headings, records with their group changes, closing
// totals, preview. The record set must stand on its first record, because the first headings and
// the saved group are read before the loop tests for the end.
void PontajRun::draw() {
    const WindowControls w(window_);
    auto levelOn = [&](const char* array, int i) { return w.Value(element(array, i)).toDouble() > 0; };
    pers_ = levelOn("x_Niv", 0);
    lm_ = levelOn("x_Niv", 1);
    cp_ = levelOn("x_Niv", 2);
    tot_ = levelOn("x_Niv", 3);
    saltLm_ = levelOn("x_SaltSemn", 0);
    saltCp_ = levelOn("x_SaltSemn", 1);
    // Must come before the loop, since the records are added to these sums and the totals read
    // them back.
    modLsStPl::InitLevelSums(rs_, 3);
    g_->SetLandscape(modLsUtils::IsLandscape(window_));
    const QFont font = modLsUtils::GetListFont(window_);
    bool ok = false;
    // A decimal comma is accepted: "1,5" is read as 1.5. Text that is no number, or a value of
    // zero or less, falls back to single spacing.
    double spacing = w.Value(QStringLiteral("DBcb_Spat")).toText().trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    if (!ok || spacing <= 0) spacing = 1.0;
    height_ = modLsUtils::CalcRowHeight(modLsUtils::GetTextHeight(window_, 0, 0, QStringLiteral("X")), spacing);
    rowsPerPage_ = modLsUtils::GetRowsPerPage(window_, g_, 0);
    modLsUtils::SetPageMargins(g_);
    modLsUtils::ClearListFooter(g_, font);
    modLsUtils::SetListHeader(g_, font);
    CapLsPontaj();
    // Read after the head has been built, because the head is what adds the columns; lines and
    // merged cells use this value as their right edge.
    columns_ = g_->GetColCount();
    items_ = PontajItems();
    static const char* const kStates[] = {"  (fara ore lucrate)", "  (cu pontaj incomplet)", "  (cu pontaj depasit)",
                                          "  (cu pontaj)"};
    QString title = QStringLiteral("Lista de pontaj");
    for (int k = 0; k < 4; ++k)
        if (w.Value(element("ck_PontajIncomplet", k)).toInt32() == 1) title += QLatin1String(kStates[k]);
    g_->SetTextFont(3, 0, 0, font);
    g_->SetHeaderText(4, 2, title, 10, true);
    g_->SetHeaderText(5, 2, QStringLiteral("luna : ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")), 10, true);

    left_ = rowsPerPage_ - 5;
    // The commission heading is useful only with a level beneath it; with commission totals alone,
    // the total row already names the commission.
    if (cp_ && (lm_ || pers_)) {
        commissionHeading(false);
        left_ = rowsPerPage_ - 6;
    }
    if (pers_ && lm_) workPlaceHeading(false);
    cosf_ = text(QStringLiteral("CoSF"));
    denCoPl_ = text(QStringLiteral("Den_CoPl"));
    locm_ = text(QStringLiteral("Cod_LocM"));
    denLocM_ = text(QStringLiteral("Den_LocM"));
    while (!rs_->Eof()) {
        const QString cosf = text(QStringLiteral("CoSF"));
        const QString locm = text(QStringLiteral("Cod_LocM"));
        if (cosf != cosf_ || locm != locm_) {
            if (cosf == cosf_) {
                if (lm_) levelTotal(1);
                if (pers_ && lm_) {
                    // The heading takes one row, so a full page is changed before it is written.
                    if (left_ < 1) newPageAt(row_);
                    workPlaceHeading(true);
                }
            } else {
                // A work place that carries the same code into the next commission is closed only
                // if commissions are shown. From commission 1, place 5 to commission 2, place 5
                // without that level, its total runs on over both. The heading test below follows
                // the same rule, so totals and headings stay paired.
                if (lm_ && (locm == locm_ ? cp_ : true)) levelTotal(1);
                if (cp_) levelTotal(2);
                if (cp_ && (lm_ || pers_)) commissionHeading(true);
                if (pers_ && lm_ && (locm == locm_ ? cp_ : true)) workPlaceHeading(true);
            }
            // Replaced only after the totals above have used the old group, and also when no row
            // was written, so later comparisons start from this record.
            cosf_ = cosf;
            denCoPl_ = text(QStringLiteral("Den_CoPl"));
            locm_ = locm;
            denLocM_ = text(QStringLiteral("Den_LocM"));
        }
        ++running_;
        // The sums add the days as the person row shows them (halves away from zero),
        // so that a total equals the rows above it.
        const double days = std::round(WorkedDays(value(QStringLiteral("OreEfLuc")), value(QStringLiteral("Ore_Zi"))));
        // Two employees with 20.5 days each add 21 + 21 = 42, where rounding the plain sum would
        // give 41. The days and the field sums are added at all three levels, whichever totals are
        // shown.
        for (int k = 1; k <= 3; ++k) {
            days_[k] += days;
            modLsStPl::AddLevelSums(rs_, int16_t(k));
        }
        if (pers_) person();
        rs_->MoveNext();
    }
    // The loop ends past the last record, so the set is moved back onto a record before the totals
    // read their sums through its fields.
    rs_->MoveLast();
    if (lm_) levelTotal(1);
    if (cp_) levelTotal(2);
    if (tot_) grandTotal();
    const int last = g_->GetRowCount();
    // The thick line goes under whatever row came last, be it a person or a total.
    g_->SetBordersWidth(last, 1, last, columns_, 4, 2);
    g_->SetCellAlignment(3, 1, 0, 0, 4);
    g_->RecalcLayout();
    // Published before the preview opens, so the page starts are already available while it runs.
    LsPageRows = pageRows_;
    g_->PrintPreview(1, QString());
    // Empties the grid once the preview call has returned; the next head is appended to the grid
    // and counts on finding no rows in it.
    modLsUtils::ClearListGrid(g_);
}

}  // namespace

// Checks grid and data, then gives the drawing to a PontajRun. A missing record set has already
// been reported with a message box, so only the display text is set for it.
void LsPontaj() {
    try {
        QWidget* window = controls().window();
        auto* g = qobject_cast<corvalt::print::TabulorGrid*>(controls().Control(QStringLiteral("xSgr_Lst1")));
        if (!g) throw corvalt::Error(13, QStringLiteral("modLsPont"), QStringLiteral("xSgr_Lst1 nu este o grila"));
        Rcs rs = GetRcsPontaj();
        if (!rs) {
            wfZorvexInterface::SetTextLCD(QStringLiteral("Nu s-a putut obtine recodsetul..."));
            return;
        }
        // An empty result has to end here, because draw() reads the first record at once.
        if (rs->Eof()) {
            wfZorvexInterface::SetTextLCD(QStringLiteral("Nu exista inregistrari pentru conditiile date..."));
            return;
        }
        PontajRun(window, g, rs).draw();
    } catch (const corvalt::Error& e) {
        const QString detail = QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description();
        Host().logError(detail, QStringLiteral("frm_CfgPont::LsPontaj"));
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea listei - frm_CfgPont::LsPontaj"), detail, 0, QString(), 0);
    }
}

}  // namespace corvalt::lists::modLsPont
