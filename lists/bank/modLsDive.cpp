/*
 * Turns the list type chosen in the window into a call of one builder. SelLsDive publishes the
 * window in fLsDive, dispatch reads the type and sub-type codes and picks a Route from two fixed
 * tables, and run looks the route's name up in the registry and calls what it finds there.
 * Builders therefore have to be registered before a list is printed. The window and the record set
 * travel through module globals, so one call must end before another starts.
 */
#include "lists/bank/modLsDive.h"

#include <QPointer>

#include <map>

#include "data/DBRecordset.h"
#include "lists/bank/BankCodes.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/MonthParams.h"
#include "shell/frmC_Tabulor.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsDive {

QWidget* fLsDive = nullptr;
std::shared_ptr<stravon::DBRecordset> rcsLsDive;
QString CodBanciSel;
bool BanciSelOk = false;

namespace {

using corvalt::Value;
using Args = std::vector<Value>;

// Kept inside the function so that the map is built on first use: a module that registers its
// builder during static initialisation finds it ready, whatever the order of the translation
// units.
std::map<QString, Builder>& builders() {
    static std::map<QString, Builder> map;
    return map;
}

BankPicker& bankPicker() {
    static BankPicker picker;
    return picker;
}

const QString kNotBuilt = QStringLiteral("Neimplementat in SelLsDive");

// One route: the builder and its arguments.
struct Route {
    const char* builder;
    Args args;
};

// The list types, by code (the meal vouchers, type 0, go by their sub-type).
const std::map<int, Route>& typeRoutes() {
    static const std::map<int, Route> routes = [] {
        std::map<int, Route> r;
        using namespace diveList;
        r[BancPostExport] = {"LsExpBancPost", {}};
        r[BcrExport] = {"LsExpBCR", {}};
        r[RaiffeisenOldExport] = {"LsExpReiffesen", {}};
        // The plain lists of one bank, by the bank's code, and of the banks chosen.
        for (int code : std::initializer_list<int>{bank::Mind, bank::Finans, bank::Ing, bank::Tiriac, bank::Rbs,
                                                   bank::Unicredit, bank::Alpha, bank::Leumi, bank::Romexterra,
                                                   bank::Garanti, bank::Millennium, bank::SanPaolo, bank::Cec,
                                                   bank::BancaRomaneasca, bank::Otp, bank::Patria, bank::Libra,
                                                   bank::FirstBank, bank::Other, ExcelByBanks, BrdPaymentOrders})
            r[code] = {"LsDiveBanci", {Value(int16_t(code))}};
        // The map keeps the last assignment for a code, so a route added here for a code of the
        // loop above would replace LsDiveBanci for it.
        r[BrdExport] = {"LsExpBRD", {}};
        r[TransilvaniaExport] = {"LsExpBTransilvania", {}};
        r[BanksSummary] = {"LsCentralizatorBanci", {}};
        r[IngExport] = {"LsExpING", {}};
        r[BrdNewExport] = {"LsExpBRDNou", {}};
        r[BrdTxtExport] = {"LsExpBRDTxt", {}};
        r[BancaRomaneascaExport] = {"LsExpBancaRomaneasca", {}};
        r[RaiffeisenOrders] = {"LsExpRaifNou", {}};
        r[BrdCsvExport] = {"LsExpBRDCsv", {}};
        r[BrdVisaTxtExport] = {"LsExpBRDVisa", {}};
        r[BrdAndVisaTxtExport] = {"LsExpBRDSiVisa", {}};
        r[GiftVouchers] = {"LsDiveTicheteCadou", {}};
        // LsDiveFaraBsiNeg serves two list types and tells them apart by this argument: 0 here, -1
        // for NoCardPositive.
        r[NoCardOrNegative] = {"LsDiveFaraBsiNeg", {Value(int16_t(0))}};
        r[MealVouchersTest] = {"LsBonMasaGenerSpat", {}};
        r[NoCardPositive] = {"LsDiveFaraBsiNeg", {Value(int16_t(-1))}};
        return r;
    }();
    return routes;
}

// The meal-voucher lists while the unit keeps meal tickets, by sub-type.
const std::map<int, Route>& mealRoutes() {
    static const std::map<int, Route> routes = {
        {1, {"LsBonMasaGener", {}}},
        {2, {"LsBonMasaOreLuc", {}}},
        {3, {"LsBonMasaValori", {}}},
        {4, {"LsBonMasaOreLucCont", {}}},
    };
    return routes;
}

void message(const QString& text) {
    wfCommon::MsgBoxEx(text, QString(), 0, QString(), 0);
}

void run(const Route& route) {
    Builder b;
    // find leaves the registry untouched for an unknown name, where operator[] would insert an
    // empty builder. The builder is copied out so that it stays alive even if its own name is
    // registered again or removed while it runs.
    if (const auto it = builders().find(QLatin1String(route.builder)); it != builders().end()) b = it->second;
    if (b)
        b(route.args);
    else
        message(kNotBuilt);
}

// A combo's code as a whole number (a code may carry blanks); -1 when none is chosen.
int codeOf(const Value& id) {
    if (id.isNull() || id.isEmpty()) return -1;
    if (id.isString()) {
        // Blank text has to give -1 and not 0, because 0 is the meal-voucher type: " 12 " gives
        // 12, "  " gives -1.
        const QString t = id.toText().trimmed();
        return t.isEmpty() ? -1 : int(modGenerals::Val(t));
    }
    return id.toInt32();
}

void dispatch(QWidget* window) {
    const lists::ListWindow w(window);
    const int type = codeOf(w.ID(ctl::DBcb_TipLista, 0));
    if (type == diveList::MealVouchers) {
        if (GCf_CuTicMasa <= 0) return run({"LsBonMasaGener", {}});
        // The keys run from 1 to 4, so an empty sub-type combo (-1) ends in the message and not in
        // a builder.
        const auto it = mealRoutes().find(codeOf(w.ID(ctl::DBcb_TipLista, 1)));
        if (it == mealRoutes().end()) return message(kNotBuilt + QStringLiteral("/Bonuri masa"));
        return run(it->second);
    }
    const auto it = typeRoutes().find(type);
    if (it == typeRoutes().end()) return message(kNotBuilt);
    run(it->second);
}

// Unloads the list output window that the builder left open.
void unloadListOutput() {
    // The window may delete itself inside close(); the QPointer then turns null and the second
    // test skips it. A window that survives close() goes to deleteLater, which destroys it once
    // control is back in the event loop.
    QPointer<frmC_Tabulor> t = frm_Tabulor;
    if (!t) return;
    t->close();
    frm_Tabulor = nullptr;
    if (t) t->deleteLater();
}

}  // namespace

void RegisterBuilder(const QString& name, Builder builder) {
    if (builder)
        builders()[name] = std::move(builder);
    else
        builders().erase(name);
}

QStringList BuilderNames() {
    QStringList names;
    auto add = [&names](const char* n) {
        if (!names.contains(QLatin1String(n))) names << QLatin1String(n);
    };
    for (const auto& [code, route] : mealRoutes()) add(route.builder);
    for (const auto& [code, route] : typeRoutes()) add(route.builder);
    return names;
}

void SetBankPicker(BankPicker picker) {
    bankPicker() = std::move(picker);
}

// The reference is to the stored slot itself, so it follows a later SetBankPicker. The slot may
// hold an empty function, which throws std::bad_function_call when called; test it first.
const BankPicker& InstalledBankPicker() {
    return bankPicker();
}

void SelLsDive(QWidget* window) {
    // The list is of the month's parameters and the unit's row as stored now.
    if (!ReloadStoredConfigurationOrSay(QStringLiteral("Corvalt"))) return;
    // Every way out of the call releases what the list held, also after a builder
    // that raised an error it did not handle.
    struct Release {
        // The object is declared before the try block, so this runs after the handlers below:
        // fLsDive is still set while an error is logged and shown. A failed reload returns before
        // the object exists, and then nothing is released.
        ~Release() {
            rcsLsDive.reset();
            fLsDive = nullptr;
            wfZorvexInterface::SetBusy(false);
            unloadListOutput();
        }
    } release;
    try {
        fLsDive = window;
        if (frm_Tabulor) modLsUtils::EnableGridCommands(frm_Tabulor->xSgr_Lst1(), false);
        dispatch(window);
    } catch (const corvalt::Error& e) {
        // For error 13, "Type mismatch", the log text ends in "[13] - Type mismatch" and the box
        // in "13 - Type mismatch".
        const QString detail = QString::number(e.number()) + QStringLiteral(" - ") + e.description();
        Host().logError(QStringLiteral("Eroare la generarea listei - [") + QString::number(e.number()) +
                            QStringLiteral("] - ") + e.description(),
                        QStringLiteral("modLsDive::SelLsDive"));
        Host().messageBox(QStringLiteral("Eroare la generarea listei - modLsDive::SelLsDive") + QStringLiteral("\r\r") +
                              detail,
                          QStringLiteral("Corvalt"), 16);
    } catch (const std::exception& e) {
        const QString detail = QStringLiteral("0 - ") + QString::fromUtf8(e.what());
        Host().logError(QStringLiteral("Eroare la generarea listei - [0] - ") + QString::fromUtf8(e.what()),
                        QStringLiteral("modLsDive::SelLsDive"));
        Host().messageBox(QStringLiteral("Eroare la generarea listei - modLsDive::SelLsDive") + QStringLiteral("\r\r") +
                              detail,
                          QStringLiteral("Corvalt"), 16);
    }
}

}  // namespace corvalt::lists::modLsDive
