/*
 * Turns the choice made in the list window into the run of one list. SelLsStPl reloads the
 * configuration, publishes the window in frmLs, prepares the grid and calls dispatch, which
 * branches on the list type. For statements, advances and bonuses the one-amount table is asked
 * first; what it does not know goes to a route, a builder name with arguments. A registered
 * builder of that name wins over the one linked in here, and where neither exists the user sees a
 * message. frmLs must be set before a builder runs and is cleared again on the way out.
 */
#include "lists/statements/StPlDispatch.h"

#include <map>

#include "data/DBConnection.h"
#include "data/Dialect.h"
#include "lists/statements/ExtinsStatement.h"
#include "lists/statements/HealthLists.h"
#include "lists/statements/LsStPlFB.h"
#include "lists/statements/LsStPlFlat.h"
#include "lists/ListWindow.h"
#include "lists/statements/LsStPlRed.h"
#include "lists/statements/LsStPlRed2.h"
#include "lists/statements/modLsStPl.h"
#include "lists/statements/modLsStPlCent.h"
#include "lists/statements/OneAmountLists.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/print/TabulorGrid.h"
#include "shell/Globals.h"
#include "shell/MonthParams.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsStPl {

namespace {

using corvalt::Value;
using Args = std::vector<Value>;

// One route of a statement sub-type: the builder and its arguments.
struct Route {
    // The key for the lookup, first among the registered builders and then in standing, so it has
    // to match their spelling exactly.
    const char* builder;
    // Positional; what each place means is settled by the builder.
    Args args;
};

const QString kNoSubType = QStringLiteral("Trebuie ales un subtip pt. lista selectata.");
// The branch is appended directly, which is why branch texts begin with a slash: "Neimplementat in
// SelLsStPl/Avans".
const char* const kNotBuilt = "Neimplementat in SelLsStPl";

// The statements (type 0), by the trimmed sub-type text.
const std::map<QString, Route>& statementRoutes() {
    // The keys are the texts shown in the sub-type combo, matched exactly and with case. Rewording
    // an item there without changing its key here makes the choice end in the message that asks
    // for a sub-type. The map is filled once, on first use, and is constant from then on.
    static const std::map<QString, Route> routes = [] {
        const Value f(false);
        const Value t(true);
        const QString empty;
        std::map<QString, Route> r;
        // The six extended statements share two builders and differ in their flags. "Ext. ISBzEf
        // (4rd)" carries true, true, false, which standing hands to LsStPlExtins4R as -1, -1, 0.
        r[QStringLiteral("Extinse (4rd)")] = {"LsStPlExtins4R", {f, f, f}};
        r[QStringLiteral("Extinse (5rd)")] = {"LsStPlExtins5R", {f, f, f}};
        r[QStringLiteral("Ext. cu ISBz (4rd)")] = {"LsStPlExtins4R", {t, f, f}};
        r[QStringLiteral("Ext. cu ISBz (5rd)")] = {"LsStPlExtins5R", {t, f, f}};
        r[QStringLiteral("Ext. ISBzEf (4rd)")] = {"LsStPlExtins4R", {t, t, f}};
        r[QStringLiteral("Ext. ISBzEf (5rd)")] = {"LsStPlExtins5R", {t, t, f}};
        r[QStringLiteral("Expandate (5rd)")] = {"LsStPlExpandat5R", {}};
        // One builder serves both summaries; the argument 1 marks the English one.
        r[QStringLiteral("Centralizator")] = {"LsStPlCent", {Value(int16_t(0))}};
        r[QStringLiteral("Centralizator in lb engleza")] = {"LsStPlCent", {Value(int16_t(1))}};
        r[QStringLiteral("Indemn. ef. lucr.")] = {"LsStPlIndemn", {Value(empty), f}};
        r[QStringLiteral("Redus, fara detalii (1rd)")] = {"LsStPlBrevik_2022", {}};
        r[QStringLiteral("Redus, cu detalii (2rd)")] = {"LsStPlBrevik_det1", {}};
        r[QStringLiteral("Extinse (2rd)")] = {"LsStPlOstrane", {}};
        r[QStringLiteral("Persoane Ord4/2017+OUG3/2018")] = {"LsStPlOrd4OUG3", {}};
        r[QStringLiteral("Baze CAS OUG3/2018+OUG8/2018")] = {"LsStPlOUG8", {}};
        r[QStringLiteral("Persoane OUG3/2018 scutite de impozit")] = {"LsStPlOUG3ScutImp", {}};
        r[QStringLiteral("Ordonanta 16/2022 - Lista angajati")] = {"LsStPlOrd16", {}};
        r[QStringLiteral("Persoane cu realizat sub salar minim")] = {"LsStPlSubSalMin", {}};
        r[QStringLiteral("Parinti platiti pt supraveghere (75%)")] = {"LsStPlParinti75", {}};
        r[QStringLiteral("Persoane pe somaj tehnic")] = {"LsStPlSomajTehnic", {}};
        r[QStringLiteral("Somaj tehnic - Lista angajati")] = {"LsStPlSomajTehnicAnexa3", {}};
        r[QStringLiteral("Somaj tehnic - Cerere")] = {"LsStPlSomajTehnicCerere", {}};
        r[QStringLiteral("Somaj tehnic - Declaratie")] = {"LsStPlSomajTehnicDeclaratie", {}};
        r[QStringLiteral("Somaj tehnic - Anexa1")] = {"LsStPlSomajTehnicAnexa1", {}};
        r[QStringLiteral("Somaj tehnic - Anexa2")] = {"LsStPlSomajTehnicAnexa2", {}};
        r[QStringLiteral("Nr pers/zile pt calc. NrMed pt handicap")] = {"LsStNrMedHandipeZile", {}};
        r[QStringLiteral("Stat de functii")] = {"LsStStatDeFunctii", {}};
        r[QStringLiteral("Zile foi boala cu contributii")] = {"LsStPlFBContrib", {}};
        r[QStringLiteral("Liniar, format xls, fara nivel de detaliere")] = {"LsStPlXls", {}};
        return r;
    }();
    return routes;
}

// The bonuses (type 4) that are builders of their own, by code.
const std::map<int, Route>& bonusRoutes() {
    // Reached only for codes that gave no one-amount list, so a code entered in both tables would
    // be served from OneAmountRows whenever its row holds. Codes 15 and 16 share a builder and
    // differ in the argument, 1 or 2.
    static const std::map<int, Route> routes = {
        {13, {"LsStimNet", {}}},
        {15, {"LsPremNet", {Value(int16_t(1))}}},
        {16, {"LsPremNet", {Value(int16_t(2))}}},
        {17, {"LsPremVacNet", {}}},
        {18, {"LsPremConNet", {}}},
        {19, {"LsPremAnNet", {}}},
        {21, {"LsGenAvantaje", {}}},
        {22, {"LsGenVoucherVacanta", {}}},
    };
    return routes;
}

// An empty branch shows the bare text.
void notBuilt(const QString& branch) {
    wfCommon::MsgBoxEx(QLatin1String(kNotBuilt) + branch, QString(), 0, QString(), 0);
}

// The builders of this module, for a name that no registered builder overrides.
Builder standing(const char* name) {
    // Gives a flag as -1 for true and 0 for false. An argument missing from the list counts as
    // false, so a route with fewer arguments still runs.
    auto flag = [](const Args& a, size_t i) { return int16_t(a.size() > i && a[i].toBool() ? -1 : 0); };
    if (qstrcmp(name, "LsStPlExtins4R") == 0)
        return [flag](const Args& a) { LsStPlExtins4R(flag(a, 0), flag(a, 1), flag(a, 2)); };
    if (qstrcmp(name, "LsStPlExtins5R") == 0)
        return [flag](const Args& a) { LsStPlExtins5R(flag(a, 0), flag(a, 1), flag(a, 2)); };
    if (qstrcmp(name, "LsStPlExpandat5R") == 0) return [](const Args&) { LsStPlExpandat5R(); };
    if (qstrcmp(name, "LsContribAsS") == 0) return [](const Args&) { LsContribAsS(); };
    // The arguments of the route are dropped here; only a registered builder gets to see them.
    if (qstrcmp(name, "LsStPlIndemn") == 0) return [](const Args&) { LsStPlIndemn(); };
    if (qstrcmp(name, "LsStPlBrevik_2022") == 0) return [](const Args&) { LsStPlBrevik_2022(); };
    if (qstrcmp(name, "LsStPlSomajTehnicAnexa1") == 0) return [](const Args&) { LsStPlSomajTehnicAnexa1(); };
    if (qstrcmp(name, "LsStPlSomajTehnicAnexa2") == 0) return [](const Args&) { LsStPlSomajTehnicAnexa2(); };
    if (qstrcmp(name, "LsStPlSomajTehnicCerere") == 0) return [](const Args&) { LsStPlSomajTehnicCerere(); };
    if (qstrcmp(name, "LsStPlSomajTehnicDeclaratie") == 0) return [](const Args&) { LsStPlSomajTehnicDeclaratie(); };
    if (qstrcmp(name, "LsStPlSomajTehnicAnexa3") == 0) return [](const Args&) { LsStPlSomajTehnicAnexa3(); };
    if (qstrcmp(name, "LsStPlSomajTehnic") == 0) return [](const Args&) { LsStPlSomajTehnic(); };
    if (qstrcmp(name, "LsStPlParinti75") == 0) return [](const Args&) { LsStPlParinti75(); };
    if (qstrcmp(name, "LsStPlOrd4OUG3") == 0) return [](const Args&) { LsStPlOrd4OUG3(); };
    if (qstrcmp(name, "LsStPlFB") == 0)
        return [](const Args& a) { LsStPlFB(int16_t(a.empty() ? 0 : a[0].toInt32())); };
    if (qstrcmp(name, "SelLsStPlFBdet") == 0)
        return [](const Args& a) { SelLsStPlFBdet(int16_t(a.empty() ? 0 : a[0].toInt32())); };
    if (qstrcmp(name, "LsStPlFBRed") == 0) return [](const Args&) { LsStPlFBRed(); };
    if (qstrcmp(name, "LsStPlOstrane") == 0) return [](const Args&) { LsStPlOstrane(); };
    if (qstrcmp(name, "LsStPlBrevik_det1") == 0) return [](const Args&) { LsStPlBrevik_det1(); };
    if (qstrcmp(name, "LsStPlCent") == 0)
        return [](const Args& a) { LsStPlCent(int16_t(a.empty() ? 0 : a[0].toInt32())); };
    // An empty builder tells run that nothing by this name is linked in. LsStPlSpor and the bonus
    // builders such as LsStimNet end here, so they run only when registered.
    return {};
}

// Runs the builder, or shows the branch's text when it is not registered.
void run(const Route& route, const QString& branch) {
    // The registry is asked on each run, before the builders of this module, so a registration
    // replaces a built-in list without a change to the routes.
    Builder b = RegisteredBuilder(QLatin1String(route.builder));
    if (!b) b = standing(route.builder);
    if (b)
        b(route.args);
    else
        notBuilt(branch);
}

void runOneAmount(const OneAmountList& list, const QString& branch) {
    // One registered builder takes all the one-amount lists. There is no fallback as in run, so
    // without it each of them ends in the message.
    const OneAmountBuilder b = RegisteredOneAmountBuilder();
    if (b)
        b(list);
    else
        notBuilt(branch);
}

// A combo's code as a whole number (an item's code may carry blanks: " 202"); -1
// when nothing is chosen.
int codeOf(const Value& id) {
    // Nothing chosen must differ from 0, which is a real code: list type 0 is the statements and
    // advance code 0 the planned advances.
    if (id.isNull() || id.isEmpty()) return -1;
    if (id.isString()) return int(modGenerals::Val(id.toText().trimmed()));
    return id.toInt32();
}

// Each type reads the sub-type in its own way, as text for 0 and 2 and as a code for 1, 4 and 6,
// while 5 passes it on unread.
void dispatch(QWidget* frm) {
    const lists::ListWindow w(frm);
    switch (codeOf(w.ListType())) {
    case 0: {
        // Trimmed because both lookups that follow compare the whole text.
        const QString text = w.SubTypeText().trimmed();
        // "Minimale" and "Rest plata neg." are found here; they have no entry in statementRoutes.
        if (const auto list = OneAmountFor(0, -1, text)) return runOneAmount(*list, QString());
        const auto it = statementRoutes().find(text);
        // An unknown text and an empty choice both end here, with a request to choose a sub-type
        // instead of the text for a list that is not built.
        if (it == statementRoutes().end()) {
            corvalt::host::HalmereMessageBox(kNoSubType, QStringLiteral("Corvalt"), 0);
            return;
        }
        return run(it->second, QString());
    }
    case 1: {
        const int code = codeOf(w.SubType());
        // With no sub-type chosen the code is -1, which no advance row carries, so the message
        // follows.
        if (const auto list = OneAmountFor(1, code)) return runOneAmount(*list, QStringLiteral("/Avans"));
        return notBuilt(QStringLiteral("/Avans"));
    }
    case 2: {
        const QString text = w.SubTypeText();
        const QString branch = QStringLiteral("/Foi boala");
        // The first three texts share a builder and differ only in its argument: 0, 1 or 2.
        if (text == QLatin1String("Angajator")) return run({"LsStPlFB", {Value(int16_t(0))}}, branch);
        if (text == QLatin1String("Asigurari")) return run({"LsStPlFB", {Value(int16_t(1))}}, branch);
        if (text == QLatin1String("Total")) return run({"LsStPlFB", {Value(int16_t(2))}}, branch);
        // The detail setting is passed on as an argument, so the builder gets the value in force
        // at this run.
        if (text == QLatin1String("Detaliat")) return run({"SelLsStPlFBdet", {Value(GCf_CuDetFB)}}, branch);
        if (text == QLatin1String("Redus")) return run({"LsStPlFBRed", {Value(QString())}}, branch);
        return notBuilt(branch);
    }
    case 3:
        return notBuilt(QStringLiteral("/Fluturasi"));
    case 4: {
        const int code = codeOf(w.SubType());
        const QString branch = QStringLiteral("/Premii");
        // Must come before the table of builders and the silent return below: codes 9 and 10 have
        // rows here, and they fall through only when their switch is off.
        if (const auto list = OneAmountFor(4, code)) return runOneAmount(*list, branch);
        if (const auto it = bonusRoutes().find(code); it != bonusRoutes().end()) return run(it->second, branch);
        // Code 7 ("Procentual") has no list, nor do 9 and 10 with their switch off.
        if (code == 7 || code == 9 || code == 10 || code == 11) return;
        // What is left are codes known to no table, including -1 for no choice.
        return notBuilt(branch);
    }
    case 5:
        // The sub-type goes on as the combo holds it, without codeOf, so blanks or an empty value
        // reach the builder.
        return run({"LsStPlSpor", {w.SubType(), Value(QString()), Value(false)}}, QString());
    case 6:
        // Only code 0 has a list; another code, or none, does nothing and shows nothing.
        if (codeOf(w.SubType()) == 0) run({"LsContribAsS", {}}, QString());
        return;
    default:
        // Also reached when no list type is chosen, since codeOf then gives -1.
        return notBuilt(QString());
    }
}

}  // namespace

// Collects the names that dispatch can ask for through run. The one-amount builder is not among
// them, as it is registered without a name.
QStringList BuilderNames() {
    QStringList names;
    auto add = [&names](const char* n) {
        // Several routes may share a builder: LsStPlExtins4R stands in three of them and is listed
        // once.
        if (!names.contains(QLatin1String(n))) names << QLatin1String(n);
    };
    for (const auto& [text, route] : statementRoutes()) add(route.builder);
    for (const auto& [code, route] : bonusRoutes()) add(route.builder);
    // These names are written directly in dispatch and in no table, so a route added there by hand
    // has to be added here too.
    for (const char* n : {"LsStPlFB", "SelLsStPlFBdet", "LsStPlFBRed", "LsStPlSpor", "LsContribAsS"}) add(n);
    return names;
}

// Runs the list chosen in the window from start to end. When the configuration cannot be reloaded
// it leaves at once, before frmLs or the grid is touched.
void SelLsStPl(QWidget* frm) {
    // The list is of the month's parameters and the unit's row as stored now.
    if (!ReloadStoredConfigurationOrSay(QStringLiteral("Corvalt"))) return;
    // Declared outside the try block, so it acts after the handler: frmLs is still set while the
    // error box is shown. It also acts when an exception of another type passes through.
    struct Release {
        ~Release() {
            frmLs = nullptr;
            wfZorvexInterface::SetBusy(false);
        }
    } release;
    try {
        // Cleared first so that a failing check leaves false and not the answer of an earlier run.
        SuntBrenlow = false;
        SuntBrenlow = stravon::Dialect::ObjectExists(*DBConn, QStringLiteral("Corvalt_SuntBrenlow"));
        // Set before dispatch because builders take the window from this global.
        frmLs = frm;
        corvalt::print::TabulorGrid* grid = lists::ListWindow(frm).Grid(lists::ctl::xSgr_Lst1);
        grid->xInitialize(nullptr);
        grid->SetPCenter(false, true);
        dispatch(frm);
    } catch (const corvalt::Error& e) {
        // Error 13 with the description "Type mismatch" reads "[13]Type mismatch", in the log and
        // in the box alike.
        const QString detail = QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description();
        // Logged before the box opens, so the entry does not wait for the user to close it.
        Host().logError(detail, QStringLiteral("modLsStPl::SelLsStPl"));
        Host().messageBox(QStringLiteral("Eroare la generarea listei - modLsStPl::SelLsStPl") + QStringLiteral("\r\r") +
                              detail,
                          QStringLiteral("Corvalt"), 16);
    }
}

}  // namespace corvalt::lists::modLsStPl
