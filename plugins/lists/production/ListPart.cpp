/*
 * Loads the working month's rates and switches into two shared contexts, the list core's Library()
 * and this library's Month(), and starts the production list chosen in the panel. The constructor
 * builds the panel and shows a first period; Init then stores the host's unit, year and month,
 * reads the configuration rows for them and marks the month as initialised. SelLsPart matches the
 * chosen name against ListNames() and hands the control to that list's runner. The destructor
 * clears Month(), because that context outlives the control.
 */
#include "plugins/lists/production/ListPart.h"
#include "plugins/lists/production/CostDistribution.h"

#include <QApplication>
#include <QDate>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>

#include "controls/bound/DBComboBox.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"
#include "plugins/lists/core/ListContext.h"
#include "plugins/lists/core/ListFrame.h"
#include "plugins/lists/core/frmC_Tabulor.h"
#include "plugins/lists/production/CapacityLists.h"
#include "plugins/lists/production/CostCentreLists.h"
#include "plugins/lists/production/ProductionContext.h"
#include "plugins/lists/production/ProductivityLists.h"
#include "plugins/lists/production/RealisationLists.h"
#include "plugins/lists/production/TariffLists.h"
#include "plugins/lists/production/TimeLists.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"

namespace corvalt::plugins::quillar929 {

namespace {

using corvalt::Value;
using corvalt::plugins::listcore::Library;
using corvalt::plugins::listcore::ListContext;

// Gives zero when there are no host variables, when the value is null or empty, or when it can't
// be converted to currency. A caller therefore can't tell a missing rate from a rate of zero.
corvalt::Currency hostCurrency(const char* name) {
    const ListContext& ctx = Library();
    if (!ctx.pHostVar) return {};
    const Value v = ctx.pHostVar->GetValue(QLatin1String(name));
    try {
        return v.isNull() || v.isEmpty() ? corvalt::Currency() : v.toCurrency();
    } catch (const corvalt::Error&) {
        return {};
    }
}

// Passes the host's value on unconverted, so a null or empty one stays as it is; without host
// variables the result is a default Value.
Value hostValue(const char* name) {
    const ListContext& ctx = Library();
    return ctx.pHostVar ? ctx.pHostVar->GetValue(QLatin1String(name)) : Value();
}

// The text begins with a space because callers append it straight to the table name. Unit 7 in
// March 2024 gives " WHERE Cod_Unit=7 AND Anul=2024 AND Luna=3". It reads the context, so the
// unit, year and month must be stored before it is called.
QString monthKey() {
    const ListContext& ctx = Library();
    return QStringLiteral(" WHERE Cod_Unit=") + ctx.Unit() + QStringLiteral(" AND Anul=") +
           QString::number(ctx.GCf_A_s) + QStringLiteral(" AND Luna=") + QString::number(ctx.GCf_L_s);
}

// The month's row of a configuration query, or null when the query failed.
std::shared_ptr<stravon::DBRecordset> monthRow(const QString& sql) {
    // Null covers both a missing connection and a failed statement. A query that merely finds no
    // row returns its empty recordset, so callers test for null first and for Eof second.
    const ListContext& ctx = Library();
    if (!ctx.DBConn) return nullptr;
    try {
        return ctx.DBConn->Execute(sql);
    } catch (const corvalt::Error&) {
        return nullptr;
    }
}

// The recordset must be non-null and stand on a row. Errors are not caught here; each caller
// decides what an unreadable field means.
Value fieldOf(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name) {
    return rs->Fields()->Item(Value(QLatin1String(name)))->Value();
}

// One month switch: its value, `absent` without a row (the switch's default); a
// failure is logged with "<number> - <description>" and shown, and gives -1 (True).
int16_t monthSwitch(const QString& sql, const char* field, const QString& what, const char* routine,
                    int16_t absent) {
    const ListContext& ctx = Library();
    try {
        // A missing connection is raised inside the try so that it takes the same path as a failed
        // query: logged, shown and answered with -1.
        if (!ctx.DBConn) throw corvalt::Error(91, QString::fromLatin1(kSource), QStringLiteral("Fara conexiune"));
        const auto rs = ctx.DBConn->Execute(sql);
        if (!rs || rs->Eof()) return absent;
        const Value v = fieldOf(rs, field);
        // A row whose field is null or empty gives 0, which is not the same as having no row. For
        // GetRON, a row with a null InRON yields 0, while a month without a row yields -1.
        return int16_t(v.isNull() || v.isEmpty() ? 0 : v.toInt32());
    } catch (const corvalt::Error& e) {
        ctx.logError(QStringLiteral("Eroare la obtinerea ") + what + QStringLiteral("::") + QLatin1String(routine) +
                         QStringLiteral(" - "),
                     QString::number(e.number()) + QStringLiteral(" - ") + e.description());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea ") + what, QString(), 16, QStringLiteral("Corvalt"));
        // The failure value doesn't depend on `absent`: GetMkTEch gives 0 for a month without a
        // row, but -1 when its query fails.
        return -1;
    }
}

}  // namespace

namespace modDecl {

int16_t GetRON() {
    // A month is in new lei unless its row says otherwise.
    return monthSwitch(QStringLiteral("SELECT InRON FROM pCfgLuna") + monthKey(), "InRON", QStringLiteral("RON/ROL"),
                       "GetRON", -1);
}

int16_t GetMkTEch() {
    // Equivalent times are kept without seconds unless the month's row says otherwise.
    return monthSwitch(QStringLiteral("SELECT MkTEch FROM pCfgExt") + monthKey(), "MkTEch", QStringLiteral("MkTEch"),
                       "GetMkTEch", 0);
}

// The table name goes through Library().Table, unlike the fixed names in the two services above. A
// month without a row gives 0 here.
int16_t GetCuSalVal() {
    return monthSwitch(QStringLiteral("SELECT CuSalVal FROM ") + Library().Table(QStringLiteral("CfgExt")) + monthKey(),
                       "CuSalVal", QStringLiteral("CuSalVal"), "GetCuSalVal", 0);
}

}  // namespace modDecl

ListPart::ListPart(QWidget* parent) : ListPanel(parent) {
    // Must come first: DBcb_Per and the lb_expFilt labels are null pointers until the panel is
    // built, and the lines below use them.
    buildPanel();
    // Initialize.
    DBcb_Per->setListItems(QStringLiteral("0-Ziua;1-Saptamana;2-Luna"));
    // Selects the entry with ID 0, "0-Ziua", so the items have to be in the combo already.
    // Month().initialised is set only later, by Init.
    DBcb_Per->setID(Value(int32_t(0)));
    for (QLabel* l : lb_expFilt) l->clear();
    const ListContext& ctx = Library();
    // Shows whatever month the context holds at construction; Init writes the period again once
    // the host's month is known.
    ShowPeriod(QLatin1Char(' ') + corvalt::plugins::listcore::LunAn(ctx.GCf_L_s, ctx.GCf_A_s, QStringLiteral(".")) +
                   (ctx.InArh ? QStringLiteral(" (A) ") : QStringLiteral(" ")),
               200);
    InitProperties();
}

ListPart::~ListPart() {
    // The library's next control starts as a freshly loaded one (the list core
    // clears its own context).
    Month().clear();
}

bool ListPart::Init(corvalt::host::IWrkSpace*& pWrkSpace, corvalt::host::ZorvexWorkSpace*& pAxZorvexWorkSpace,
                    Value& aCCod_Unit, bool& aInArh, int16_t& aGCf_A_s, int16_t& aGCf_L_s,
                    corvalt::host::IHostVars*& pHostVar) {
    ListContext& ctx = Library();
    ProductionContext& month = Month();
    // Has to precede everything below: monthKey and ctx.Table build the queries from the context,
    // so they need this call's unit, year and month.
    KeepInit(pWrkSpace, pAxZorvexWorkSpace, aCCod_Unit, aInArh, aGCf_A_s, aGCf_L_s, pHostVar);

    month.GCf_CursRef = hostCurrency("GCf_CursRef");
    month.GCf_CursSch = hostCurrency("GCf_CursSch");
    ctx.GCf_ReteaMat = hostValue("GCf_ReteaMat");
    ctx.GCf_TipAngaMat = hostValue("GCf_TipAngaMat");
    ctx.GCf_TipContrMat = hostValue("GCf_TipContrMat");

    auto rs = monthRow(QStringLiteral("SELECT C_CAS1,C_CAS2,C_CAS3,C_CASin,Cu_Som,Cu_AsS,Ca_Som,Ca_AsS,pFGarS,InRON "
                                      "FROM ") +
                       ctx.Table(QStringLiteral("CfgLuna")) + monthKey());
    // Null means that the query could not be run, Eof that it ran and found no row for the month.
    // Each has its own message, and both end Init with false before `initialised` is set. Values
    // stored up to that point stay in the contexts.
    if (!rs) {
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea recordsetului %U, %A..."));
        return false;
    }
    if (rs->Eof()) {
        wfCommon::MsgBoxEx(QStringLiteral("Nu exista inregistrari pentru aceasta perioada  %U, %A..."));
        return false;
    }
    // The rates must be taken now, because `rs` is reused for the next query and this row is then
    // gone.
    ctx.KeepRates(rs);
    month.pFGarS = ListContext::RateOf(rs, "pFGarS");

    rs = monthRow(QStringLiteral("SELECT CuSoTeh,SoTehScAjat,SoTehScAtor FROM ") + ctx.Table(QStringLiteral("CfgExt")) +
                  monthKey());
    if (!rs) {
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea recordsetului CfgExt..."));
        return false;
    }
    if (rs->Eof()) {
        wfCommon::MsgBoxEx(QStringLiteral("Nu exista inregistrari pentru aceasta perioada  CfgExt..."));
        return false;
    }
    // Captures `rs` by reference, so it reads the CfgExt row that the variable holds at this
    // point. A null, empty or unreadable field becomes 0 instead of failing Init, so one bad
    // column doesn't block the month.
    auto whole = [&](const char* name) -> int32_t {
        try {
            const Value v = fieldOf(rs, name);
            return v.isNull() || v.isEmpty() ? 0 : v.toInt32();
        } catch (const corvalt::Error&) {
            return 0;
        }
    };
    month.CuSoTeh = int16_t(whole("CuSoTeh"));
    month.SoTehScAjat = whole("SoTehScAjat");
    month.SoTehScAtor = whole("SoTehScAtor");

    // None of these three calls makes Init fail on a database error: each reports its own and
    // returns -1, and Init carries on with that value. GetRON and GetMkTEch query fixed table
    // names, so they can still find no row, and use their defaults, after the checks above have
    // passed.
    month.CuSalVal = modDecl::GetCuSalVal();
    ctx.InRON = modDecl::GetRON();
    month.MkTEch = modDecl::GetMkTEch();

    ShowPeriod(QLatin1Char(' ') + corvalt::plugins::listcore::LunAn(ctx.GCf_L_s, ctx.GCf_A_s, QStringLiteral(".")) +
                   QLatin1Char(' ') + (ctx.InArh ? QStringLiteral("(A)") : QString()),
               100);
    // Reached only when both configuration rows were found. In a fresh context, a failed Init
    // therefore leaves the flag false.
    month.initialised = true;
    InitFontCombos();
    InitSpacingCombo();
    return true;
}

// Both boxes only inform: no branch depends on the button pressed. The second one, with a plain OK
// button, appears only if showing the first raises an exception.
void ListPart::FlutF1() {
    const QString title = QStringLiteral("Fluturas");
    try {
        // Yes, No, Cancel with the second button chosen first, and the question mark.
        wfCommon::MsgBoxEx(QStringLiteral("Iesire - A aparut o eroare la accesarea sistemului de ajutor?"), QString(),
                           3 + 32 + 256, title);
    } catch (...) {
        wfCommon::MsgBoxEx(QStringLiteral("Ajutor - A aparut o eroare la accesarea sistemului de ajutor!"), QString(),
                           0, title);
    }
}

// The choice is made by text, but the texts are picked by position in ListNames(), so that order
// is part of the contract: a name inserted at index 3 would shift every later one onto the wrong
// runner. The tests don't follow index order, since lists sharing a runner are grouped. An empty
// or unknown name reaches the last branch and runs nothing. The closing debug line is written only
// on a normal return, so an opening line without its partner marks a list that ended in an
// exception.
void ListPart::SelLsPart() {
    const ListContext& ctx = Library();
    ctx.logDebug(QStringLiteral(">  SelLsPart"));
    const QString name = ChosenList();
    const QStringList n = ListNames();
    if (name == n[0])
        RunTimeList(*this, TimeListKind::OmOre);
    else if (name == n[1])
        RunTimeList(*this, TimeListKind::PeSchimb);
    else if (name == n[2])
        RunTimeList(*this, TimeListKind::PeSchimbCent);
    else if (name == n[19])
        RunTimeList(*this, TimeListKind::ProcReal);
    else if (name == n[10])
        RunTariffList(*this, TariffListKind::Tarife);
    else if (name == n[14])
        RunTariffList(*this, TariffListKind::DetZile);
    else if (name == n[15])
        RunTariffList(*this, TariffListKind::Tot);
    else if (name == n[16])
        RunTariffList(*this, TariffListKind::Cent);
    else if (name == n[3])
        LsRealDetZilMod();
    else if (name == n[4])
        LsRealDetModFz();
    else if (name == n[5])
        LsRealTotModFz();
    else if (name == n[6])
        LsRealCentModFz();
    else if (name == n[13])
        RunCostDistribution(*this);
    else if (name == n[7])
        LsNorme(*this);
    else if (name == n[8])
        LsCapacitPers(*this);
    else if (name == n[9])
        LsFazeDeLucru(*this);
    else if (name == n[11])
        LsPersCCostAsocCont(*this);
    else if (name == n[12])
        LsHeadcountMediu(*this);
    else if (name == n[17])
        LsProductivity(*this, 1);
    else if (name == n[18])
        LsProductivity(*this, 2);
    else
        // A name the chooser does not offer.
        wfCommon::MsgBoxEx(QStringLiteral("Lista neimplementata la liste particulare ..."));
    ctx.logDebug(QStringLiteral("<  SelLsPart"));
}

// This and the next three methods differ only in the kind they pass; the shared runner does the
// work.
void ListPart::LsRealDetZilMod() {
    RunRealisationList(*this, RealisationKind::DetZilMod);
}

void ListPart::LsRealDetModFz() {
    RunRealisationList(*this, RealisationKind::DetModFz);
}

void ListPart::LsRealTotModFz() {
    RunRealisationList(*this, RealisationKind::TotModFz);
}

void ListPart::LsRealCentModFz() {
    RunRealisationList(*this, RealisationKind::CentModFz);
}

}  // namespace corvalt::plugins::quillar929
