/*
 * Turns the payroll settings held in the GCf_ globals into what the window shows and saves. The
 * Items functions pair table columns with box names, ItemsOf adds the editing rule, and ViewSql
 * builds the SELECT from that list. The Layout functions separately place boxes, by name, in rows
 * and frames. The Save functions fetch values back through a BoxReader and return UPDATE texts
 * without running them. No setting is remembered between calls, so the switches, unit, year and
 * month must be the same at load and at save, or boxes and columns stop pairing up.
 */
#include "paysums/frmC_RealSFViews.h"

#include <algorithm>

#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"

namespace corvalt::paysums {

using corvalt::Value;

}  // namespace corvalt::paysums

namespace corvalt::paysums::realsf {

namespace {

bool on(const Value& v) {
    if (v.isNull() || v.isEmpty()) return false;
    bool ok = false;
    const double d = v.toText().trimmed().toDouble(&ok);
    return ok ? d > 0 : false;
}

// The first index picks the column and the second the slot, in both setting tables. Column 0 holds
// the in-use flag, so callers test sbz(0, i) before they look at the slot's other columns.
bool sbz(int column, int slot) {
    return on(GCf_SBz(column, slot));
}

// Same index order as sbz, for the bonus table: sp(kPrSp, 4) asks whether slot 4 works with a
// percentage.
bool sp(int column, int slot) {
    return on(GCf_Sp(column, slot));
}

// These are column numbers inside the setting tables, not slot numbers. Column 0 means "in use" in
// both tables, which is what lets rowOf serve either of them; the other numbers belong to one
// table only and must not be swapped between sbz and sp.
constexpr int kActiv = 0, kPerm = 1, kPeOre = 4, kPrSp = 6, kSflSp = 8, kSfzSp = 9;  // bonus columns
constexpr int kPrSbz = 3;                                                            // component column

// The row a slot takes on screen: its position among the slots in use (k = 0 for the
// first slot in use), which is how the increment rules of the window name the boxes.
int rowOf(const ValueMatrix& table, int slot) {
    // With slots 0, 2 and 5 in use, slot 0 gives 0, slot 2 gives 1 and slot 5 gives 2. The slot
    // itself is not tested: an unused slot 3 would also give 2, the row of slot 5, so callers must
    // skip unused slots before asking.
    int row = 0;
    for (int j = 0; j < slot; ++j)
        if (on(table(0, j))) ++row;
    return row;
}

// Builds the name of one element of a box array: "DBtx_SBz" with 3 becomes "DBtx_SBz(3)". Layouts,
// item lists and saves all find a box by this exact text, so the spelling has to agree everywhere.
QString el(const char* name, int i) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i);
}

// An empty box name means the default one, "DBtx_" followed by the column. Pass a name whenever
// the box is spelled differently from its column, as with LeiConc, which is shown in DBtx_LeiCon.
ViewItem item(const QString& alias, const QString& column, const QString& box = QString(),
              const QString& caption = QString()) {
    ViewItem it;
    it.alias = alias;
    it.column = column;
    it.box = box.isEmpty() ? QStringLiteral("DBtx_") + column : box;
    it.caption = caption;
    return it;
}
// Shorthand for a column of pDCorvalt, which the queries alias as DPs. The alias decides where
// ViewSql reads the column; the save functions pick their target table on their own, so moving a
// column to the other table means changing both sides.
ViewItem ps(const char* column, const char* box = "", const char* caption = "") {
    return item(QStringLiteral("DPs"), QLatin1String(column), QLatin1String(box), QString::fromUtf8(caption));
}
// The counterpart of ps for pDExtensii, aliased DEx.
ViewItem ex(const char* column, const char* box = "", const char* caption = "") {
    return item(QStringLiteral("DEx"), QLatin1String(column), QLatin1String(box), QString::fromUtf8(caption));
}

// The detail rows of every month, an archived one too, stay in the detail tables
// keyed by their month: month closing copies none of them to an archive twin.
QString tail(int marca, int activity) {
    // Joins the two detail tables on all five key parts: unit, employee, year, month and activity.
    // Dropping one from the join would pair a row with extension rows of another month or
    // activity. The text starts with a space because ViewSql appends it directly to the column
    // list.
    return QStringLiteral(" FROM pDCorvalt DPs, pDExtensii DEx"
                          " WHERE DPs.Cod_Unit=%1 AND DPs.Marca=%2 AND DPs.Anul=%3 AND DPs.Luna=%4"
                          " AND DPs.Cod_Unit=DEx.Cod_Unit AND DPs.Marca=DEx.Marca"
                          " AND DPs.Anul=DEx.Anul AND DPs.Luna=DEx.Luna"
                          " AND DPs.Cod_Deta=%5 AND DPs.Cod_Deta=DEx.Cod_Deta")
               .arg(CCod_Unit)
               .arg(marca)
               .arg(GCf_A_s)
               .arg(GCf_L_s)
               .arg(activity);
}

// The same five-part key as in tail, without aliases, for an UPDATE of a single table. Each part
// is needed to keep a save to one month and one activity of the employee. The leading space
// separates it from the last assignment.
QString key(int marca, int activity) {
    return QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3 AND Marca=%4 AND Cod_Deta=%5")
        .arg(CCod_Unit)
        .arg(GCf_A_s)
        .arg(GCf_L_s)
        .arg(marca)
        .arg(activity);
}

}  // namespace

// Writes a number with at most six decimals and no trailing zeros: 12.5 goes from "12.500000" to
// "12.5", and 100 from "100.000000" to "100". The loop runs only while a point is left, otherwise
// 100 would go on shrinking to "1". The decimal sign is a point in any locale, so a value cannot
// break the comma-separated SET list. A tiny negative such as -0.0000001 becomes "-0" and is
// returned as "0".
QString SqlNumber(double v) {
    QString s = QString::number(v, 'f', 6);
    while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.')))) s.chop(1);
    return s == QLatin1String("-0") ? QStringLiteral("0") : s;
}

// Picks the display format from the box name alone, trying the groups from top to bottom. An empty
// format means no formatting, and ShownText then prints the plain number. Names missing from these
// groups fall through to that default, so a new amount box has to be added to the list to be shown
// as an amount.
BoxFormat FormatOf(const QString& box) {
    // This setting decides the number of decimals for the rates further down; the amounts use
    // FmtSuma in both cases.
    const bool ron = GCf_InRon != 0;
    // The box's name without the index of an array element.
    const QString base = box.section(QLatin1Char('('), 0, 0);
    static const QStringList amounts = {
        // the timesheet
        "DBtx_SalEfLuc", "DBtx_LeiAcord", "DBtx_LeiRegie", "DBtx_REalBN", "DBtx_Realiz", "DBtx_LeiReal", "DBtx_LeiSp",
        "DBtx_LeiZLib", "DBtx_LeiCuOra", "DBtx_LeiGarda", "DBtx_LeiNoapte", "DBtx_LeiSupli", "DBtx_LeiCon",
        "DBtx_LeiEvFam", "DBtx_LeiOblig", "DBtx_LeiIntre", "DBtx_LeiDeleg", "DBtx_LeiOreReduse",
        // the exemptions, the base salary and the increments
        "DBtx_DedPersBz", "DBtx_DedSupli", "DBtx_DedTot", "DBtx_Salar", "DBtx_SBz", "DBtx_SalBaza", "DBtx_SfSp",
        "DBtx_SumSp",
        // the other sums and the differences
        "DBtx_AlteDrept", "DBtx_Stimul", "DBtx_AlteFond", "DBtx_AlteImpo", "DBtx_AlteDed", "DBtx_Neimpo",
        "DBtx_AjutDeces", "DBtx_RegulImpo", "DBtx_Diferente", "DBtx_DifSom", "DBtx_DifCAS", "DBtx_DifAsS",
        "DBtx_DifImp", "DBtx_DifRestP",
        // the advances and the bonuses (the special bonuses' second amount keeps no format)
        "DBtx_AvaPlanif", "DBtx_Avans", "DBtx_AvaCon", "DBtx_AlteAva", "DBtx_PremBr", "DBtx_PremAv", "DBtx_PrCoBr",
        "DBtx_PrCoNet", "DBtx_PrimVaca", "DBtx_PremAn", "DBtx_Benef", "DBtx_PremSpec"};
    // The items with a percentage: the amount is the second box, the percentage has none.
    static const QStringList percentItems = {"DBtx_Adaos", "DBtx_Dimin", "DBtx_Penal", "DBtx_PremProc"};
    // The test uses the name without its index, so DBtx_PremBr(0) and DBtx_PremBr(1) share one
    // entry in the list.
    if (amounts.contains(base)) return {FmtSuma, 0};
    // Here the full name matters: DBtx_Adaos(1) gets the amount format, DBtx_Adaos(0) gets none.
    // The same index pair is used in DiveItems, so swapping the two boxes there would format the
    // percentage as money.
    if (percentItems.contains(base)) return box.endsWith(QLatin1String("(1)")) ? BoxFormat{FmtSuma, 0} : BoxFormat{};
    if (box == QLatin1String("DBtx_LDCMFS") || box == QLatin1String("DBtx_LDCMCAS"))
        return on(GCf_CuDifCM) ? BoxFormat{FmtSuma, 0} : BoxFormat{};
    // The rate format: the daily leave averages and the amounts per day.
    if (base == QLatin1String("DBtx_MedZCo1") || base == QLatin1String("DBtx_MedZCo2") ||
        base == QLatin1String("DBtx_LZEvFam") || base == QLatin1String("DBtx_LZOblig") ||
        base == QLatin1String("DBtx_LZDeleg"))
        return ron ? BoxFormat{QStringLiteral("####0.0000"), 12} : BoxFormat{QStringLiteral("#######0.00"), 11};
    // The hourly bases keep four decimals in either currency.
    if (base == QLatin1String("DBtx_LODeleg") || base == QLatin1String("DBtx_BzOreReduse"))
        return ron ? BoxFormat{QStringLiteral("####0.0000"), 12} : BoxFormat{QStringLiteral("#######0.0000"), 11};
    if (base == QLatin1String("DBtx_LeiOra"))
        return {ron ? QStringLiteral("###0.0000") : QStringLiteral("######0.00"), 0};
    if (base == QLatin1String("DBtx_Norma") || base == QLatin1String("TxFm_CfDedC")) return {QStringLiteral("0.00"), 0};
    return {};
}

// A box without a format still goes through SqlNumber, so it shows 7.5 and not 7.500000.
QString ShownText(double value, const QString& format) {
    return format.isEmpty() ? SqlNumber(value) : corvalt::Format(Value(value), format);
}

// Lists the timesheet's columns in the order they are read. Optional groups follow their switches,
// so the length of the list and the position of an item change with the settings; find an item by
// its column or box, not by a fixed index.
std::vector<ViewItem> PontItems() {
    std::vector<ViewItem> v = {ps("OreEfLuc"), ps("SalEfLuc")};
    if (on(GCf_CuAcoReg)) v.insert(v.end(), {ex("OreAcord"), ex("LeiAcord"), ex("OreRegie"), ex("LeiRegie")});
    v.insert(v.end(), {ex("REalBN"), ex("Realiz"), ex("ProcReal", "TxFm_ProcReal"), ex("LeiReal")});
    // Two numbers run side by side: i is the slot and names the table column, k counts the slots
    // that passed the tests and names the box. If only slots 1 and 4 pass, Ore_Sp1 goes to
    // DBtx_OreSp(0) and Ore_Sp4 to DBtx_OreSp(1).
    int k = 0;
    for (int i = 0; i < 30; ++i)
        if (sp(kActiv, i) && !sp(kPerm, i) && sp(kPeOre, i)) {
            v.push_back(item(QStringLiteral("DEx"), QStringLiteral("Ore_Sp%1").arg(i), el("DBtx_OreSp", k)));
            v.push_back(item(QStringLiteral("DEx"), QStringLiteral("Lei_Sp%1").arg(i), el("DBtx_LeiSp", k)));
            ++k;
        }
    if (on(GCf_CuOreZLib)) v.insert(v.end(), {ex("OreZLib"), ex("LeiZLib")});
    if (on(GCf_CuPlCuOra)) v.insert(v.end(), {ex("OreCuOra"), ex("LeiOra"), ex("LeiCuOra")});
    if (on(GCf_CuOreGarda)) v.insert(v.end(), {ex("OreGarda"), ex("LeiGarda")});
    if (on(GCf_CuOreNoapte)) v.insert(v.end(), {ex("OreNoapte"), ex("LeiNoapte")});
    if (on(GCf_CuOreSupli))
        v.insert(v.end(), {ex("OreSup0", "DBtx_OreSup(0)"), ex("OreSup1", "DBtx_OreSup(1)"),
                           ex("OreSup2", "DBtx_OreSup(2)"), ex("LeiSupli")});
    v.insert(v.end(), {ex("ZConc", "DBtx_ZCon"), ex("MedZCo1")});
    if (on(GCf_CuMedZCo2)) v.push_back(ex("MedZCo2"));
    ViewItem sTot = ps("ZCon_STot");
    // The box shows the sum of two stored columns. The alias gives the sum the name of the first
    // column, so the result can still be found under the item's own column name.
    sTot.expression = QStringLiteral("DPs.ZCon_STot+DPs.ZCon_S2Tot as ZCon_STot");
    v.insert(v.end(), {ex("LeiConc", "DBtx_LeiCon"), ps("ZCon_NTot"), sTot, ps("ZCon_RTot"), ps("ZCon_ETot")});
    if (on(GCf_CuEvFam)) v.insert(v.end(), {ex("ZEvFam"), ex("LZEvFam"), ex("LeiEvFam")});
    if (on(GCf_CuOblig)) v.insert(v.end(), {ex("ZOblig"), ex("LZOblig"), ex("LeiOblig")});
    if (on(GCf_CuIntre)) v.insert(v.end(), {ex("OreIntre"), ex("PrIntre"), ex("LeiIntre")});
    if (on(GCf_CuDeleg)) v.insert(v.end(), {ex("ZDeleg"), ex("LZDeleg"), ex("LeiDeleg"), ex("ODeleg"), ex("LODeleg")});
    v.insert(v.end(), {ps("OreInvo"), ps("ZStudii"), ps("ZCFS_CV"), ps("OreNemot"), ps("ZCFS_FV"), ps("ZLipsa"),
                       ps("ZSuspClc"), ps("ZSuspTot")});
    // The flag is cleared in one pass at the end, so it also covers items added above later on.
    for (ViewItem& it : v) it.stored = false;  // the timesheet is not saved
    return v;
}

// Lists the columns of the other sums and the differences. SaveDiverSql uses this list to decide
// what it may write: a column left out here because its switch is off is not touched by the save.
std::vector<ViewItem> DiveItems() {
    std::vector<ViewItem> v;
    // The table holds the addresses of the globals, not their values, so the switches are read
    // afresh on each call.
    const std::tuple<const Value*, const Value*, const char*, const char*, const char*> pairs[] = {
        {&GCf_CuAdaos, &GCf_CuPrAdaos, "ProcAdaos", "Adaos", "Adaosuri :"},
        {&GCf_CuDimin, &GCf_CuPrDimin, "ProcDimin", "Dimin", "Diminuari : "},
        {&GCf_CuPenal, &GCf_CuPrPenal, "ProcPenal", "Penal", "Penalizari :"},
    };
    for (const auto& [sw, prSw, proc, amount, caption] : pairs) {
        if (!on(*sw)) continue;
        const QString box = QStringLiteral("DBtx_") + QLatin1String(amount);
        // The caption goes to the first box of the line. With a percentage, box (0) carries
        // "Adaosuri :" and box (1) is captioned "%="; without one, box (1) stands alone and takes
        // the caption itself.
        if (on(*prSw)) v.push_back(item(QStringLiteral("DEx"), QLatin1String(proc), box + QStringLiteral("(0)"),
                                        QLatin1String(caption)));
        v.push_back(item(QStringLiteral("DEx"), QLatin1String(amount), box + QStringLiteral("(1)"),
                         on(*prSw) ? QStringLiteral("%=") : QLatin1String(caption)));
    }
    v.push_back(ps("AlteDrept", "", "Alte drepturi : "));
    if (on(GCf_CuStimul)) v.push_back(ex("Stimulente", "DBtx_Stimul", "Stimulente :"));
    if (on(GCf_CuAlteFond)) v.push_back(ex("AlteFond", "", "Alte fonduri :"));
    if (on(GCf_CuAlteImpo)) v.push_back(ex("AlteImpo", "", "Alte sume impozabile :"));
    if (on(GCf_CuAlteDed)) v.push_back(ex("AlteDed", "", "Alte deduceri :"));
    if (on(GCf_CuNeimpo)) v.push_back(ex("Neimpo", "", "Sume neimpozabile :"));
    v.push_back(ps("AjutDeces", "", "Ajutor de deces :"));
    if (on(GCf_CuRegImpo)) v.push_back(ps("RegulImpo", "", "Regularizare impozit :"));
    v.push_back(ps("Diferente", "", "La brut :"));
    if (on(GCf_CuDifConImp)) {
        // The setting is a sum of bits, one for each difference: 5 is 1 + 4 and gives DifCiSom and
        // DifCiAsS, while 15 gives all four. The switch test around it keeps null and blank values
        // away from the integer conversion.
        const int bits = GCf_CuDifConImp.toInt32();
        if (bits & 1) v.push_back(ex("DifCiSom", "DBtx_DifSom", "Somaj :"));
        if (bits & 4) v.push_back(ex("DifCiAsS", "DBtx_DifAsS", "Asigurari sanatate :"));
        if (bits & 2) v.push_back(ex("DifCiCAS", "DBtx_DifCAS", "Contr. individuala CAS :"));
        if (bits & 8) v.push_back(ex("DifImp", "DBtx_DifImp", "Impozit :"));
    }
    if (on(GCf_CuDifRestPl)) v.push_back(ps("DifRestPl", "DBtx_DifRestP", "La rest de plata :"));
    if (on(GCf_CuDifCM))
        v.insert(v.end(), {ex("LDCMFS", "", "Unitate :"), ex("ZDCMFS", "", "zile"), ex("LDCMCAS", "", "Asigurari :"),
                           ex("ZDCMCAS", "", "zile")});
    return v;
}

// Lists the advances and bonuses. Each item here comes from pDExtensii, and SaveAvansSql relies on
// that: it writes the stored items to that table without looking at their alias, so an item made
// with ps would end up in the wrong UPDATE.
std::vector<ViewItem> AvansItems() {
    std::vector<ViewItem> v;
    if (on(GCf_CuAvans)) {
        if (on(GCf_CuAvansPlan)) {
            ViewItem plan = ex("AvaPlan", "DBtx_AvaPlanif", "Avans planificat :");
            // Without this, SaveAvansSql would write the planned advance back from a box that is
            // only for display here; SaveDaSalSql is the function that stores it.
            plan.stored = false;  // kept in the salary conditions
            plan.readOnly = true;
            v.push_back(plan);
        }
        v.push_back(ex("Avans", "", "Avans ridicat :"));
    }
    if (on(GCf_CuAvaCon)) v.push_back(ex("AvaCon", "", "Avans concediu :"));
    v.insert(v.end(), {ex("AlteAvans", "DBtx_AlteAva", "Alte sume in avans :"),
                       ex("PremBrut1", "DBtx_PremBr(0)", "Premiu brut (1) :"),
                       ex("PremAva1", "DBtx_PremAv(0)", "Din care in avans (1) :"),
                       ex("PremBrut2", "DBtx_PremBr(1)", "Premiu brut (2) :"),
                       ex("PremAva2", "DBtx_PremAv(1)", "Din care in avans (2) :")});
    if (on(GCf_CuPremCon))
        v.insert(v.end(), {ex("PremCon", "DBtx_PrCoBr", "Prima de concediu :"),
                           ex("PremConNet", "DBtx_PrCoNet", "Din care in avans :")});
    if (on(GCf_CuPremVac)) v.push_back(ex("PremVac", "DBtx_PrimVaca", "Prima de vacanta :"));
    if (on(GCf_CuPremAn)) v.push_back(ex("PremAn", "", "Premiu anual :"));
    if (on(GCf_CuBenef)) v.push_back(ex("Benef", "", "Beneficii :"));
    if (on(GCf_CuPremSpec))
        v.insert(v.end(), {ex("PremSpec", "", "Premii speciale :"),
                           ex("PremSpecNI", "DBtx_PremSpecPers", "Pentru persoane :")});
    return v;
}

// Lists the salary conditions, followed by one group of columns for each component slot and each
// bonus slot in use. SaveDaSalSql walks the slots with the same tests and the same rowOf
// numbering, so a change to a box name or a condition in the slot loops has to be made in both
// functions.
std::vector<ViewItem> DaSalItems() {
    std::vector<ViewItem> v = {ps("Ore_Zi", "DBtx_OreZi", "Ore/zi :"), ps("Ore_Normat", "DBtx_OreNormZi", "Ore norma/zi :"),
                               ps("Norma", "DBtx_Norma", "Norma :"), ps("Grupa", "DBtx_Grupa", "Grupa :")};
    if (on(GCf_CuVechSpor)) v.insert(v.end(), {ps("A_vec", "DBtx_Vec", "Vechime spor :"), ps("L_Vec", "TxFm_vec", "ani,")});
    if (on(GCf_CuVechBoal))
        v.insert(v.end(), {ps("A_vecB", "DBtx_VecB", "Vechime boala :"), ps("L_VecB", "TxFm_vecB", "ani,")});
    // ZCon_STot is read plain here, unlike the sum in PontItems, because SaveDaSalSql writes this
    // box back to the same column. With the sum, each save would add ZCon_S2Tot to the stored
    // value once more.
    v.insert(v.end(), {ps("ZCon_NTot", "DBtx_ZConc(0)", "Concediu:"), ps("ZCon_STot", "DBtx_ZConc(1)"),
                       ps("ZCon_RTot", "DBtx_ZConc(2)")});
    if (on(GCf_CuAvans) && on(GCf_CuAvansPlan)) {
        if (on(GCf_CuPrAvans)) v.push_back(ex("PrAva", "DBtx_AvaPlan(0)", "Avans planificat :"));
        v.push_back(ex("AvaPlan", "DBtx_AvaPlan(1)", on(GCf_CuPrAvans) ? "" : "Avans planificat :"));
    }
    // These columns are shown as check boxes, so the default "DBtx_" name from item is replaced by
    // a "DBck_" one, the name under which SaveDaSalSql asks for their state.
    for (const char* s : {"ScutSomA", "ScutSomU", "ScutAsSA", "ScutAsSU", "ScutImpA", "CuDeduceri"}) {
        ViewItem c = ps(s, "", s);
        c.box = QStringLiteral("DBck_") + QLatin1String(s);
        c.check = true;
        v.push_back(c);
    }
    // The tax mode picks one of two inputs: in mode 0 the deduction coefficient, in any other mode
    // the number of dependants. SaveDaSalSql branches on the same test and asks only for the box
    // that belongs to the mode.
    if (GCf_ModImp.toInt32() == 0) v.push_back(ps("CfDedC", "TxFm_CfDedC", "Coeficient de deducere calculat :"));
    else v.push_back(ps("NrPrsIntr", "", "Persoane in intretinere :"));
    // The personal deductions as stored, so that a save keeps them.
    v.insert(v.end(), {ps("DedPersBz", "", "Deducere personala :"), ps("DedSupli", "", "Deducere suplimentara :"),
                       ps("Salar", "", "Salar :")});
    for (int i = 0; i < 30; ++i) {
        if (!sbz(0, i)) continue;
        // Columns keep the slot number and boxes take the row: with slots 0 and 3 in use, SalBz3
        // is shown in DBtx_SBz(1).
        const int row = rowOf(GCf_SBz, i);
        if (sbz(kPrSbz, i))
            v.push_back(item(QStringLiteral("DEx"), QStringLiteral("Pr_SalBz%1").arg(i), el("DBtx_PrSbz", row)));
        v.push_back(item(QStringLiteral("DEx"), QStringLiteral("SalBz%1").arg(i), el("DBtx_SBz", row),
                         GCf_SBz(1, i).toText()));
    }
    v.push_back(ps("SalBaza", "", "Salar de baza :"));
    for (int i = 0; i < 30; ++i) {
        if (!sp(kActiv, i)) continue;
        const int row = rowOf(GCf_Sp, i);
        const QString caption = GCf_Sp(2, i).toText();
        // A percentage slot may bring a fixed sum as well, and a per-day sum is looked at only
        // when there is no percentage. That order matters because SFL_Sp and SFZ_Sp share the box
        // DBtx_SfSp of the row: the else keeps two columns from claiming it at once.
        if (sp(kPrSp, i)) {
            v.push_back(item(QStringLiteral("DEx"), QStringLiteral("Pr_Sp%1").arg(i), el("DBtx_PrSp", row), caption));
            if (sp(kSflSp, i))
                v.push_back(item(QStringLiteral("DEx"), QStringLiteral("SFL_Sp%1").arg(i), el("DBtx_SfSp", row)));
        } else if (sp(kSfzSp, i)) {
            // A sum per day, in the fixed-sum box of its row.
            v.push_back(item(QStringLiteral("DEx"), QStringLiteral("SFZ_Sp%1").arg(i), el("DBtx_SfSp", row), caption));
        }
        // The resulting sum is read for each slot in use. It takes the caption only when no
        // earlier item of the slot has it, so a row is captioned once.
        v.push_back(item(QStringLiteral("DEx"), QStringLiteral("Sum_Sp%1").arg(i), el("DBtx_SumSp", row),
                         sp(kPrSp, i) || sp(kSfzSp, i) ? QString() : caption));
    }
    return v;
}

namespace {

// The panels' flow: items fill two columns row by row (the first placed item on the
// left, the next on the right, then a new row); an item of its own takes a whole row,
// starting a new row first when the flow stands in the right column.
class Flow {
public:
    // Items are appended in the order they are placed, which TabOrder later takes as the order of
    // the boxes.
    std::vector<PanelItem> out;
    int row = 0;
    int column = 0;  // where the next flow item goes

    // Column -1 marks an item that spans the whole row. After two flow items on row 0 and a third
    // on the left of row 1, an own item goes to row 2 and the flow resumes on the left of row 3.
    void own(const QString& caption, const QStringList& controls) {
        closeRow();
        out.push_back({row++, -1, caption, controls});
    }
    // The row number grows only after the right-hand item, so two successive calls share a row. A
    // switched-off item is simply not placed and the ones after it move up, which means an item's
    // side depends on the switches before it.
    void flow(const QString& caption, const QStringList& controls) {
        out.push_back({row, column, caption, controls});
        if (column == 0) {
            column = 1;
        } else {
            column = 0;
            ++row;
        }
    }
    // An item that always starts in the left column.
    void left(const QString& caption, const QStringList& controls) {
        closeRow();
        flow(caption, controls);
    }
    // A row whose controls are hidden but whose room is kept.
    void room() { own(QString(), {}); }
    // Leaves a half-filled row and does nothing when the flow already stands on the left, so
    // calling it twice does not skip a row.
    void closeRow() {
        if (column == 1) {
            ++row;
            column = 0;
        }
    }
};

QStringList names(std::initializer_list<const char*> list) {
    QStringList out;
    for (const char* n : list) out << QLatin1String(n);
    return out;
}

}  // namespace

// Places the timesheet boxes: whole rows for the fixed groups, two columns for the optional ones.
// Names beginning with "lb:" are texts drawn between the boxes, not boxes, and TabOrder drops them
// by that prefix.
std::vector<PanelItem> PontLayout() {
    Flow f;
    auto own = [&](const QString& caption, const QStringList& controls) { f.own(caption, controls); };
    auto flow = [&](const QString& caption, const QStringList& controls) { f.flow(caption, controls); };
    own(QString(), {QStringLiteral("DBtx_OreEfLuc"), QStringLiteral("DBtx_SalEfLuc")});
    if (on(GCf_CuAcoReg))
        own(QString(), {QStringLiteral("DBtx_OreAcord"), QStringLiteral("DBtx_LeiAcord"), QStringLiteral("DBtx_OreRegie"),
                        QStringLiteral("DBtx_LeiRegie"), QStringLiteral("lb:BRUT"), QStringLiteral("DBtx_REalBN"),
                        QStringLiteral("DBtx_Realiz")});
    QStringList row3 = {QStringLiteral("DBtx_LeiReal")};
    if (on(GCf_CuPrReal)) row3 << QStringLiteral("lb:Procente de realizare :") << QStringLiteral("TxFm_ProcReal");
    own(QString(), row3);
    int k = 0;
    for (int i = 0; i < 30; ++i)
        if (sp(kActiv, i) && sp(kPeOre, i)) {
            flow(GCf_Sp(5, i).toText().trimmed(), {el("DBtx_OreSp", k), el("DBtx_LeiSp", k)});
            ++k;
        }
    if (on(GCf_CuOreZLib)) flow(QString(), {QStringLiteral("DBtx_OreZLib"), QStringLiteral("DBtx_LeiZLib")});
    if (on(GCf_CuPlCuOra))
        flow(QString(), {QStringLiteral("DBtx_OreCuOra"), QStringLiteral("lb:x"), QStringLiteral("DBtx_LeiOra"),
                         QStringLiteral("lb:lei/h"), QStringLiteral("DBtx_LeiCuOra")});
    if (on(GCf_CuOreGarda)) flow(QString(), {QStringLiteral("DBtx_OreGarda"), QStringLiteral("DBtx_LeiGarda")});
    if (on(GCf_CuOreNoapte)) flow(QString(), {QStringLiteral("DBtx_OreNoapte"), QStringLiteral("DBtx_LeiNoapte")});
    if (on(GCf_CuOreSupli)) {
        // The setting holds the highest index, not the count: 0 gives one overtime box and 2 gives
        // three, because the loop below includes the upper bound. Null is taken as 0, and the
        // clamp keeps larger or negative settings from indexing outside 0 to 2 in GCf_PrOreSup.
        const int tranches = std::clamp(GCf_NrOreSup.isNull() ? 0 : GCf_NrOreSup.toInt32(), 0, 2);
        QStringList controls;
        for (int i = 0; i <= tranches; ++i)
            controls << QStringLiteral("lb:(") + GCf_PrOreSup[size_t(i)].toText().trimmed() + QStringLiteral("%)")
                     << el("DBtx_OreSup", i);
        controls << QStringLiteral("DBtx_LeiSupli");
        // With three boxes in the row the shorter caption is used.
        flow(tranches == 2 ? QStringLiteral("Ore suplim. :") : QStringLiteral("Ore suplimentare :"), controls);
    }
    QStringList leave = {QStringLiteral("DBtx_ZCon")};
    // With the second average switched on, the two averages stand together in brackets, "x( a b
    // )="; otherwise the row reads "x a =".
    if (on(GCf_CuMedZCo2))
        leave << QStringLiteral("lb:x(") << QStringLiteral("DBtx_MedZCo1") << QStringLiteral("DBtx_MedZCo2")
              << QStringLiteral("lb:)=");
    else
        leave << QStringLiteral("lb:x") << QStringLiteral("DBtx_MedZCo1") << QStringLiteral("lb:=");
    leave << QStringLiteral("DBtx_LeiCon") << QStringLiteral("DBtx_Zco(0)") << QStringLiteral("DBtx_Zco(1)")
          << QStringLiteral("DBtx_Zco(2)");
    own(QString(), leave);
    if (on(GCf_CuEvFam))
        flow(QString(), {QStringLiteral("DBtx_ZEvFam"), QStringLiteral("DBtx_LZEvFam"), QStringLiteral("DBtx_LeiEvFam")});
    if (on(GCf_CuOblig))
        flow(QString(), {QStringLiteral("DBtx_ZOblig"), QStringLiteral("DBtx_LZOblig"), QStringLiteral("DBtx_LeiOblig")});
    if (on(GCf_CuIntre))
        flow(QString(), {QStringLiteral("DBtx_OreIntre"), QStringLiteral("DBtx_PrIntre"), QStringLiteral("DBtx_LeiIntre")});
    if (on(GCf_CuDeleg)) {
        // The switch has levels: 1 shows DBtx_ZDeleg with its rate, 2 or more shows DBtx_ODeleg
        // with its rate. The amount box is the same in both cases.
        if (GCf_CuDeleg.toInt32() < 2)
            flow(QString(), {QStringLiteral("DBtx_ZDeleg"), QStringLiteral("DBtx_LZDeleg"), QStringLiteral("DBtx_LeiDeleg")});
        else
            flow(QString(), {QStringLiteral("DBtx_ODeleg"), QStringLiteral("DBtx_LODeleg"), QStringLiteral("DBtx_LeiDeleg")});
    }
    own(QStringLiteral("Cu vechime :"),
        {QStringLiteral("DBtx_OreInvo"), QStringLiteral("DBtx_ZCFS_CV"), QStringLiteral("DBtx_ZStudii")});
    own(QStringLiteral("Fara vechime :"),
        {QStringLiteral("DBtx_OreNemot"), QStringLiteral("DBtx_ZCFS_FV"), QStringLiteral("DBtx_ZLipsa")});
    own(QString(), {QStringLiteral("DBtx_ZSuspTot"), QStringLiteral("DBtx_ZSuspClc")});
    return f.out;
}

// Returns three frames, and in the same order whatever the switches say. The third is hidden and
// left empty when it does not apply instead of being dropped, so a caller can count on its
// position.
std::vector<PanelFrame> DiveLayout() {
    PanelFrame alte{QStringLiteral("fr_AlteSume"), QStringLiteral(" &Alte sume "), {}};
    {
        Flow f;
        // Each line has a switch for itself and one for its percentage box. The last line names
        // the same switch twice, so its percentage box appears whenever the line does.
        const std::tuple<const Value*, const Value*, const char*, const char*> pairs[] = {
            {&GCf_CuAdaos, &GCf_CuPrAdaos, "Adaos", "Adaosuri :"},
            {&GCf_CuDimin, &GCf_CuPrDimin, "Dimin", "Diminuari : "},
            {&GCf_CuPenal, &GCf_CuPrPenal, "Penal", "Penalizari :"},
            {&GCf_CuPremProc, &GCf_CuPremProc, "PremProc", "Premiu procentual :"},
        };
        for (const auto& [sw, prSw, stem, caption] : pairs) {
            if (!on(*sw)) continue;
            const QString box = QStringLiteral("DBtx_") + QLatin1String(stem);
            QStringList controls;
            if (on(*prSw)) controls << box + QStringLiteral("(0)") << QStringLiteral("lb:%=");
            controls << box + QStringLiteral("(1)");
            f.flow(QLatin1String(caption), controls);
        }
        // A null switch marks an item that is shown under any settings; the loop tests the pointer
        // before it reads through it.
        const std::tuple<const Value*, const char*, const char*> items[] = {
            {nullptr, "DBtx_AlteDrept", "Alte drepturi : "},
            {&GCf_CuStimul, "DBtx_Stimul", "Stimulente :"},
            {&GCf_CuAlteFond, "DBtx_AlteFond", "Alte fonduri :"},
            {&GCf_CuAlteImpo, "DBtx_AlteImpo", "Alte sume impozabile :"},
            {&GCf_CuAlteDed, "DBtx_AlteDed", "Alte deduceri :"},
            {&GCf_CuNeimpo, "DBtx_Neimpo", "Sume neimpozabile :"},
            {nullptr, "DBtx_AjutDeces", "Ajutor de deces :"},
            {&GCf_CuRegImpo, "DBtx_RegulImpo", "Regularizare impozit :"},
        };
        for (const auto& [sw, box, caption] : items)
            if (!sw || on(*sw)) f.flow(QLatin1String(caption), {QLatin1String(box)});
        alte.items = f.out;
    }
    PanelFrame dif{QStringLiteral("fr_Dif"), QStringLiteral(" &Diferente "), {}};
    {
        Flow f;
        f.flow(QStringLiteral("La brut :"), {QStringLiteral("DBtx_Diferente")});
        // An unset or blank setting becomes 0, so no bit matches and only the unconditional items
        // remain. A value of 9, which is 8 + 1, places DBtx_DifSom and then DBtx_DifImp.
        const int bits = on(GCf_CuDifConImp) ? GCf_CuDifConImp.toInt32() : 0;
        const std::tuple<int, const char*, const char*> items[] = {
            {1, "DBtx_DifSom", "Somaj :"},
            {2, "DBtx_DifCAS", "Contr. individuala CAS :"},
            {4, "DBtx_DifAsS", "Asigurari sanatate :"},
            {8, "DBtx_DifImp", "Impozit :"},
        };
        for (const auto& [bit, box, caption] : items)
            if (bits & bit) f.flow(QLatin1String(caption), {QLatin1String(box)});
        if (on(GCf_CuDifRestPl)) f.flow(QStringLiteral("La rest de plata :"), {QStringLiteral("DBtx_DifRestP")});
        dif.items = f.out;
    }
    PanelFrame cm{QStringLiteral("fr_DifCM"), QStringLiteral(" Diferente la concediu &medical platit de "), {}};
    cm.shown = on(GCf_CuDifCM);
    if (cm.shown) {
        Flow f;
        f.flow(QStringLiteral("Unitate :"), names({"DBtx_LDCMFS", "lb:zile", "DBtx_ZDCMFS"}));
        f.flow(QStringLiteral("Asigurari :"), names({"DBtx_LDCMCAS", "lb:zile", "DBtx_ZDCMCAS"}));
        cm.items = f.out;
    }
    return {alte, dif, cm};
}

// Places the advances in one frame and the bonuses in another. Both frames hold at least one item
// under any settings, since some of their items have no switch.
std::vector<PanelFrame> AvaPremLayout() {
    PanelFrame ava{QStringLiteral("fr_Ava"), QStringLiteral(" &Avans "), {}};
    {
        Flow f;
        if (on(GCf_CuAvans) && on(GCf_CuAvansPlan)) f.flow(QStringLiteral("Avans planificat :"), {QStringLiteral("DBtx_AvaPlanif")});
        if (on(GCf_CuAvans)) f.flow(QStringLiteral("Avans ridicat :"), {QStringLiteral("DBtx_Avans")});
        if (on(GCf_CuAvaCon)) f.flow(QStringLiteral("Avans concediu :"), {QStringLiteral("DBtx_AvaCon")});
        f.flow(QStringLiteral("Alte sume in avans :"), {QStringLiteral("DBtx_AlteAva")});
        ava.items = f.out;
    }
    PanelFrame prem{QStringLiteral("fr_Prem"), QStringLiteral(" &Premii "), {}};
    {
        Flow f;
        f.flow(QStringLiteral("Premiu brut (1) :"), {QStringLiteral("DBtx_PremBr(0)")});
        f.flow(QStringLiteral("Din care in avans (1) :"), {QStringLiteral("DBtx_PremAv(0)")});
        f.flow(QStringLiteral("Premiu brut (2) :"), {QStringLiteral("DBtx_PremBr(1)")});
        f.flow(QStringLiteral("Din care in avans (2) :"), {QStringLiteral("DBtx_PremAv(1)")});
        if (on(GCf_CuPremCon)) {
            f.flow(QStringLiteral("Prima de concediu :"), {QStringLiteral("DBtx_PrCoBr")});
            f.flow(QStringLiteral("Din care in avans :"), {QStringLiteral("DBtx_PrCoNet")});
        }
        if (on(GCf_CuPremVac)) f.flow(QStringLiteral("Prima de vacanta :"), {QStringLiteral("DBtx_PrimVaca")});
        if (on(GCf_CuPremAn)) f.flow(QStringLiteral("Premiu anual :"), {QStringLiteral("DBtx_PremAn")});
        if (on(GCf_CuBenef)) f.flow(QStringLiteral("Beneficii :"), {QStringLiteral("DBtx_Benef")});
        if (on(GCf_CuPremSpec)) {
            // The two special bonus boxes must share a row. If the annual or holiday bonus before
            // them left the flow on the right, left moves to a new row first; a plain flow call
            // would put the amount at the end of one row and its companion at the start of the
            // next.
            f.left(QStringLiteral("Premii speciale :"), {QStringLiteral("DBtx_PremSpec")});
            f.flow(QStringLiteral("Pentru persoane :"), {QStringLiteral("DBtx_PremSpecPers")});
        }
        prem.items = f.out;
    }
    return {ava, prem};
}

// Gives the text after the rate box of a bonus row: "% x" when a fixed sum follows the percentage,
// "% =" when the result follows, "/zi" for a sum per day, and nothing for a plain sum. The
// percentage is tested first, so a slot with both flags is captioned as a percentage.
QString BonusRateCaption(int slot) {
    if (sp(kPrSp, slot)) return sp(kSflSp, slot) ? QStringLiteral("% x") : QStringLiteral("% =");
    return sp(kSfzSp, slot) ? QStringLiteral("/zi") : QString();
}

// Places the salary conditions in four frames, which are returned whatever the switches say. Rows
// that depend on slots are numbered through rowOf, so the box names agree with those in DaSalItems
// and SaveDaSalSql.
std::vector<PanelFrame> ConditiiLayout() {
    PanelFrame alte{QStringLiteral("fr_Alte"), QStringLiteral(" &Conditii"), {}};
    {
        Flow f;
        f.flow(QStringLiteral("Ore/zi :"), {QStringLiteral("DBtx_OreZi")});
        f.flow(QStringLiteral("Ore norma/zi :"), {QStringLiteral("DBtx_OreNormZi")});
        f.flow(QStringLiteral("Norma :"), {QStringLiteral("DBtx_Norma")});
        f.flow(QStringLiteral("Grupa :"), {QStringLiteral("DBtx_Grupa")});
        if (on(GCf_CuVechSpor))
            f.own(QStringLiteral("Vechime spor :"), names({"DBtx_Vec", "lb:ani,", "TxFm_vec", "lb:luni"}));
        if (on(GCf_CuVechBoal))
            f.own(QStringLiteral("Vechime boala :"), names({"DBtx_VecB", "lb:ani,", "TxFm_vecB", "lb:luni"}));
        QStringList leave;
        // The leave table selector appears only when there are at least two tables to choose from;
        // null and blank are ruled out before the conversion to an integer.
        if (!GCf_NrTConc.isNull() && !GCf_NrTConc.isEmpty() && GCf_NrTConc.toInt32() >= 2) leave << QStringLiteral("DBtx_NrTbCon");
        leave << names({"DBtx_ZConc(0)", "DBtx_ZConc(1)", "DBtx_ZConc(2)", "DBtx_ZConc(3)"});
        f.own(QStringLiteral("Concediu:"), leave);
        // The planned advance's row keeps its room when the unit plans no advance.
        if (on(GCf_CuAvans) && on(GCf_CuAvansPlan)) {
            QStringList plan;
            if (on(GCf_CuPrAvans)) plan << QStringLiteral("DBtx_AvaPlan(0)");
            plan << QStringLiteral("DBtx_AvaPlan(1)");
            f.own(QStringLiteral("Avans planificat :"), plan);
        } else {
            f.room();
        }
        alte.items = f.out;
    }
    PanelFrame scut{QStringLiteral("fr_Scut"), QStringLiteral(" &Reduceri si scutiri "), {}};
    {
        Flow f;
        f.own(QString(), names({"lb:Angajat", "lb:Angajator"}));
        f.own(QStringLiteral("Somaj :"), names({"DBck_ScutSomA", "DBck_ScutSomU"}));
        f.own(QStringLiteral("Asig. de sanatate :"), names({"DBck_ScutAsSA", "DBck_ScutAsSU"}));
        f.own(QStringLiteral("Impozit :"), {QStringLiteral("DBck_ScutImpA")});
        f.own(QStringLiteral("Cu deduceri :"), {QStringLiteral("DBck_CuDeduceri")});
        if (GCf_ModImp.toInt32() != 0) f.own(QStringLiteral("Persoane in intretinere :"), {QStringLiteral("DBtx_NrPrsIntr")});
        else f.own(QStringLiteral("Coeficient de deducere calculat :"), {QStringLiteral("TxFm_CfDedC")});
        f.own(QStringLiteral("Deducere personala :"), {QStringLiteral("DBtx_DedPersBz")});
        f.own(QStringLiteral("Deducere suplimentara :"), {QStringLiteral("DBtx_DedSupli")});
        f.own(QStringLiteral("Total deducere :"), {QStringLiteral("DBtx_DedTot")});
        scut.items = f.out;
    }
    // The component and bonus rows: row 0 belongs to slot 0 and keeps its room when the
    // slot is not used; every later slot in use adds a row. The boxes are numbered by
    // the slots in use, as the increment rules name them.
    PanelFrame salBaza{QStringLiteral("fr_SalBaza"), QStringLiteral(" &Indemnizatii incluse in salar de baza "), {}};
    {
        Flow f;
        f.own(QStringLiteral("Salar :"), {QStringLiteral("DBtx_Salar")});
        // The box index is not the screen row. With slots 2 and 5 in use, row 0 holds the salary,
        // row 1 is the empty room of slot 0, row 2 shows DBtx_SBz(0), row 3 shows DBtx_SBz(1), and
        // the base salary follows on row 4.
        if (!sbz(0, 0)) f.room();
        for (int i = 0; i < 30; ++i) {
            if (!sbz(0, i)) continue;
            const int k = rowOf(GCf_SBz, i);
            QStringList row;
            if (sbz(kPrSbz, i)) row << el("DBtx_PrSbz", k) << QStringLiteral("lb:% =");
            row << el("DBtx_SBz", k);
            f.own(GCf_SBz(1, i).toText().trimmed(), row);
        }
        f.own(QStringLiteral("Salar de baza :"), {QStringLiteral("DBtx_SalBaza")});
        salBaza.items = f.out;
    }
    PanelFrame spor{QStringLiteral("fr_Spor"), QStringLiteral(" &Sporuri "), {}};
    {
        Flow f;
        if (!sp(kActiv, 0)) f.room();
        for (int i = 0; i < 30; ++i) {
            if (!sp(kActiv, i)) continue;
            const int k = rowOf(GCf_Sp, i);
            QStringList row;
            if (sp(kPrSp, i)) row << el("DBtx_PrSp", k);
            const QString rate = BonusRateCaption(i);
            if (!rate.isEmpty()) row << QStringLiteral("lb:") + rate;
            // A row ends in a single amount box: the fixed-sum box for a per-day slot or for a
            // percentage with its own sum, and the result box in the remaining cases.
            if (sp(kSfzSp, i) || (sp(kPrSp, i) && sp(kSflSp, i))) row << el("DBtx_SfSp", k);
            else row << el("DBtx_SumSp", k);
            f.own(GCf_Sp(2, i).toText().trimmed(), row);
        }
        spor.items = f.out;
    }
    return {alte, scut, salBaza, spor};
}

// Describes the sick-leave page: a grid that takes its whole frame, and a frame of totals. No
// switch plays a part here, so the result does not vary.
std::vector<PanelFrame> FoiBLayout() {
    PanelFrame boli{QStringLiteral("fr_Boli"), QStringLiteral(" Operare foi de boala "), {}};
    boli.items = {{0, -1, QString(), {QStringLiteral("DBgr_FB")}}};
    PanelFrame totals{QStringLiteral("fr_BoliT"), QStringLiteral(" Total "), {}};
    {
        Flow f;
        const char* days[] = {"Calendaristice :", "Neplatite :",     "Unitate :",      "Unitate majorat :",
                              "CAS :",            "CAS majorat :",   "Total platite :", "Total majorat :",
                              "Ingrijire copil :"};
        for (int i = 0; i < 9; ++i) f.flow(QLatin1String(days[i]), {el("DBtx_zBT", i)});
        // Nine day totals leave the last one alone on the left of row 4. Closing the row starts
        // the sums at row 5; without it the first sum would land beside the ninth day total.
        f.closeRow();
        const char* sums[] = {"Suma unitate :", "Suma CAS :", "Total sume :", "Suma ingrijire copil :"};
        for (int i = 0; i < 4; ++i) f.flow(QLatin1String(sums[i]), {el("DBtx_LBT", i)});
        totals.items = f.out;
    }
    return {boli, totals};
}

// Gives a plain text picture of a layout, one bracketed line for each frame followed by its items,
// with a hidden frame marked as in "[fr_DifCM hidden]". The items are printed by the overload
// further down.
QString Describe(const std::vector<PanelFrame>& frames) {
    QString out;
    for (const PanelFrame& f : frames) {
        out += QStringLiteral("[%1%2]\n").arg(f.name, f.shown ? QString() : QStringLiteral(" hidden"));
        out += Describe(f.items);
    }
    return out;
}

// Lists the boxes in the order the layouts placed them, frame after frame, without the "lb:"
// texts. The shown flag is not tested: a hidden frame adds nothing because DiveLayout leaves its
// items empty, and a hidden frame with items would put its boxes in the order.
QStringList TabOrder(const std::vector<PanelFrame>& frames) {
    QStringList out;
    for (const PanelFrame& f : frames)
        for (const PanelItem& it : f.items)
            for (const QString& c : it.controls)
                if (!c.startsWith(QLatin1String("lb:"))) out << c;
    return out;
}

// Prints one line for each item with its row, its side and its boxes. An item in the left column
// of row 2 starts with "2 left", one that spans the row with "2 row".
QString Describe(const std::vector<PanelItem>& items) {
    QString out;
    for (const PanelItem& it : items) {
        if (it.controls.isEmpty()) {
            out += QStringLiteral("%1 room\n").arg(it.row);
            continue;
        }
        // The caption and the controls are filled in last and by a single arg call, which replaces
        // both in one pass. Percent signs in these texts, as in "lb:% =", are therefore not
        // searched for further place markers.
        out += QStringLiteral("%1 %2 %3: %4\n")
                   .arg(it.row)
                   .arg(it.column == -1 ? QStringLiteral("row") : it.column == 0 ? QStringLiteral("left")
                                                                                  : QStringLiteral("right"))
                   .arg(it.caption, it.controls.join(QLatin1Char(' ')));
    }
    return out;
}

// Tells whether the user may type in a column's box. The answer rests on the column name, compared
// with its exact case: DaSalItems spells A_vec and so does the list here, while the A_Vec used in
// SaveDaSalSql would not match. An unknown view name gives false.
bool Editable(const QString& view, const QString& column) {
    // Returns the slot number after the stem, or -1 when the column does not start with it:
    // "Sum_Sp12" with "Sum_Sp" gives 12. The -1 must be checked before the number is used as an
    // index.
    auto slotOf = [&](const char* stem) {
        return column.startsWith(QLatin1String(stem)) ? column.mid(int(qstrlen(stem))).toInt() : -1;
    };
    if (view == QLatin1String("DaSal")) {
        static const QStringList fixed = {"Ore_Zi",    "Ore_Normat", "Grupa",    "A_vec",    "L_Vec",    "A_vecB",
                                          "L_VecB",    "ZCon_NTot",  "ZCon_STot", "ZCon_RTot", "PrAva",   "AvaPlan",
                                          "ScutSomA",  "ScutSomU",   "ScutAsSA", "ScutAsSU", "ScutImpA", "CuDeduceri",
                                          "NrPrsIntr", "CfDedC",     "DedPersBz", "DedSupli", "Salar"};
        if (fixed.contains(column)) return true;
        if (column.startsWith(QLatin1String("Pr_SalBz"))) return true;
        // A component with a percentage has its amount closed, and only its Pr_SalBz box can be
        // typed in; without a percentage the amount itself is open.
        if (column.startsWith(QLatin1String("SalBz"))) return !sbz(kPrSbz, slotOf("SalBz"));
        int i = slotOf("Pr_Sp");
        // A positive value in column 7 of the bonus table closes the slot's percentage; null,
        // blank or zero leaves it open.
        if (i >= 0) return GCf_Sp(7, i).isNull() || !on(GCf_Sp(7, i));
        // For a slot without a percentage the kSflSp flag decides which of the two is open: set,
        // the sum can be typed; not set, the per-day amount can. A slot with a percentage has both
        // closed.
        if ((i = slotOf("Sum_Sp")) >= 0) return !sp(kPrSp, i) && sp(kSflSp, i);
        if ((i = slotOf("SFZ_Sp")) >= 0) return !sp(kPrSp, i) && !sp(kSflSp, i);
        return false;  // SalBaza and the fixed sums of percentage increments follow the rules
    }
    if (view == QLatin1String("Pont")) {
        static const QStringList open = {"OreEfLuc", "OreAcord", "OreRegie", "REalBN",   "OreZLib", "OreCuOra", "LeiOra",
                                         "OreGarda", "OreNoapte", "OreSup0", "OreSup1",  "OreSup2", "ZConc",    "MedZCo2",
                                         "ZEvFam",   "LZEvFam",  "ZOblig",   "LZOblig",  "OreIntre", "PrIntre", "ZDeleg",
                                         "LZDeleg",  "ODeleg",   "LODeleg",  "OreInvo",  "ZCFS_CV", "ZStudii",  "OreNemot",
                                         "ZCFS_FV",  "ZLipsa",   "ZSuspTot"};
        // Hours are open for each bonus slot through the prefix test, while the Lei_Sp amounts
        // match neither test and stay closed.
        return open.contains(column) || column.startsWith(QLatin1String("Ore_Sp"));
    }
    if (view == QLatin1String("Dive")) {
        const std::tuple<const Value*, const char*, const char*> pairs[] = {
            {&GCf_CuPrAdaos, "ProcAdaos", "Adaos"}, {&GCf_CuPrDimin, "ProcDimin", "Dimin"},
            {&GCf_CuPrPenal, "ProcPenal", "Penal"}};
        for (const auto& [prSw, proc, amount] : pairs) {
            // Exactly one box of each pair is open: the percentage when its switch is on,
            // otherwise the amount.
            if (column == QLatin1String(proc)) return on(*prSw);
            if (column == QLatin1String(amount)) return !on(*prSw);
        }
        return true;  // every other box of the view is one its switch shows
    }
    if (view == QLatin1String("Avans")) return column != QLatin1String("AvaPlan");
    return false;
}

// The entry point for the items of a view by name. Any name other than the three tested gives the
// timesheet, and the name is normalized in the same way before Editable sees it; passing the raw
// name on would make the whole fallback list read-only.
std::vector<ViewItem> ItemsOf(const QString& view) {
    std::vector<ViewItem> items = view == QLatin1String("Dive")    ? DiveItems()
                                  : view == QLatin1String("Avans") ? AvansItems()
                                  : view == QLatin1String("DaSal") ? DaSalItems()
                                                                   : PontItems();
    const QString v = view == QLatin1String("Dive") || view == QLatin1String("Avans") || view == QLatin1String("DaSal")
                          ? view
                          : QStringLiteral("Pont");
    // This overwrites whatever readOnly the lists set themselves, so the editing rule has to be
    // changed in Editable and not in the item lists.
    for (ViewItem& it : items) it.readOnly = !Editable(v, it.column);
    return items;
}

// Builds the SELECT for one employee and one activity. The columns come in the order of ItemsOf,
// so the nth result column belongs to the nth item as long as the switches have not changed in
// between. An item with an expression is read through it instead of its plain column.
QString ViewSql(const QString& view, int marca, int activity) {
    QStringList list;
    for (const ViewItem& it : ItemsOf(view)) {
        // The stored personal deductions and the per-day sums are read beyond the list
        // the window began with; they sit where the save needs them.
        list << (it.expression.isEmpty() ? it.alias + QLatin1Char('.') + it.column : it.expression);
    }
    return QStringLiteral("SELECT ") + list.join(QLatin1Char(',')) + tail(marca, activity);
}

QString PersonSql(int marca, int activity) {
    // In archive mode the employee's row comes from pArhCorvalt, otherwise from pCorvalt. Only
    // that name changes, as pDCorvalt serves both cases.
    const QString a = InArh ? QStringLiteral("Arh") : QString();
    // The employee's month row as the list of the activity read it; his detail row
    // from the detail table of every month.
    return QStringLiteral("SELECT Ps.Marca,Ps.Nume_Pren,DPs.TipAnga,DPs.TipContr,DPs.Retea,DPs.SalBaza FROM p") + a +
           QStringLiteral("Corvalt Ps, pDCorvalt DPs WHERE Ps.Cod_Unit=%1 AND Ps.Marca=%2 AND Ps.Anul=%3 AND Ps.Luna=%4"
                          " AND Ps.Cod_Unit=DPs.Cod_Unit AND Ps.Marca=DPs.Marca"
                          " AND Ps.Anul=DPs.Anul AND Ps.Luna=DPs.Luna AND DPs.Cod_Deta=%5")
               .arg(CCod_Unit)
               .arg(marca)
               .arg(GCf_A_s)
               .arg(GCf_L_s)
               .arg(activity);
}

namespace {

// Values arrive as numbers and are written by SqlNumber, so no quoting is needed: Salar with
// 1500.50 becomes "Salar=1500.5". Text columns cannot go through here.
QString assign(const QString& column, double v) {
    return column + QLatin1Char('=') + SqlNumber(v);
}

// Returns up to two UPDATE texts, pDCorvalt first. A table with nothing to set gets no statement,
// since an empty SET list would not be valid SQL.
QStringList statements(const QStringList& corvalt, const QStringList& extensii, int marca, int activity) {
    QStringList out;
    if (!corvalt.isEmpty())
        out << QStringLiteral("UPDATE pDCorvalt SET ") + corvalt.join(QLatin1Char(',')) + key(marca, activity);
    if (!extensii.isEmpty())
        out << QStringLiteral("UPDATE pDExtensii SET ") + extensii.join(QLatin1Char(',')) + key(marca, activity);
    return out;
}

}  // namespace

// Collects the values of the salary conditions into c for pDCorvalt and e for pDExtensii. Optional
// columns are written only under their switch, so what the window does not show keeps its stored
// value. The reader is asked for boxes by the names DaSalItems gives them.
QStringList SaveDaSalSql(const BoxReader& read, int marca, int activity) {
    QStringList c;
    c << assign(QStringLiteral("TipAnga"), read.code(QStringLiteral("DBcb_TipAnga")))
      << assign(QStringLiteral("TipContr"), read.code(QStringLiteral("DBcb_TipContr")))
      << assign(QStringLiteral("Retea"), read.code(QStringLiteral("DBcb_Retea")));
    const std::pair<const char*, const char*> fixed[] = {
        {"Ore_Zi", "DBtx_OreZi"}, {"Ore_Normat", "DBtx_OreNormZi"}, {"Norma", "DBtx_Norma"}, {"Grupa", "DBtx_Grupa"}};
    for (const auto& [col, box] : fixed) c << assign(QLatin1String(col), read.number(QLatin1String(box)));
    if (on(GCf_CuVechSpor))
        c << assign(QStringLiteral("A_Vec"), read.number(QStringLiteral("DBtx_Vec")))
          << assign(QStringLiteral("L_Vec"), read.number(QStringLiteral("TxFm_vec")));
    if (on(GCf_CuVechBoal))
        c << assign(QStringLiteral("A_VecB"), read.number(QStringLiteral("DBtx_VecB")))
          << assign(QStringLiteral("L_VecB"), read.number(QStringLiteral("TxFm_vecB")));
    c << assign(QStringLiteral("zCon_NTot"), read.number(QStringLiteral("DBtx_ZConc(0)")))
      << assign(QStringLiteral("zCon_STot"), read.number(QStringLiteral("DBtx_ZConc(1)")))
      << assign(QStringLiteral("zCon_RTot"), read.number(QStringLiteral("DBtx_ZConc(2)")));
    for (const char* s : {"ScutSomA", "ScutSomU", "ScutAsSA", "ScutAsSU", "ScutImpA", "CuDeduceri"})
        c << assign(QLatin1String(s), read.checked(QStringLiteral("DBck_") + QLatin1String(s)));
    // In mode 0 the number of dependants is set to 0 and the deduction columns are written; in the
    // other modes only the number of dependants is, and the stored coefficient and deductions are
    // left as they are.
    if (GCf_ModImp.toInt32() == 0) {
        c << assign(QStringLiteral("CfDedC"), read.number(QStringLiteral("TxFm_CfDedC")))
          << QStringLiteral("NrPrsIntr=0");
        // With deductions unticked the three amounts are cleared, whatever their boxes still show.
        if (read.checked(QStringLiteral("DBck_CuDeduceri")) == 0) {
            c << QStringLiteral("CheltProf=0,DedPersBz=0,DedSupli=0");
        } else {
            const double bz = read.number(QStringLiteral("DBtx_DedPersBz"));
            // A missing percentage counts as 0 and so yields no CheltProf. With a percentage of 5
            // and a personal deduction of 800 the column gets 5 * 800 / 100 = 40.
            const double pr = GCf_Pr_ChProf.isNull() || GCf_Pr_ChProf.isEmpty() ? 0.0 : GCf_Pr_ChProf.toDouble();
            c << assign(QStringLiteral("CheltProf"), modGenerals::RoundHalfUp(Value(pr * bz / 100.0), 0))
              << assign(QStringLiteral("DedPersBz"), bz)
              << assign(QStringLiteral("DedSupli"), read.number(QStringLiteral("DBtx_DedSupli")));
        }
    } else {
        c << assign(QStringLiteral("NrPrsIntr"), read.number(QStringLiteral("DBtx_NrPrsIntr")));
    }
    c << assign(QStringLiteral("Salar"), read.number(QStringLiteral("DBtx_Salar")))
      << assign(QStringLiteral("SalBaza"), read.number(QStringLiteral("DBtx_SalBaza")));

    QStringList e;
    if (on(GCf_CuAvansPlan)) {
        if (on(GCf_CuPrAvans)) e << assign(QStringLiteral("PrAva"), read.number(QStringLiteral("DBtx_AvaPlan(0)")));
        e << assign(QStringLiteral("AvaPlan"), read.number(QStringLiteral("DBtx_AvaPlan(1)")));
    }
    // Repeats the tests and the numbering of DaSalItems so that each value returns to the column
    // it was read from. With slots 0 and 3 in use, SalBz3 takes the value of DBtx_SBz(1);
    // numbering the box by the slot would ask for a box that does not exist. The columns of unused
    // slots are not written.
    for (int i = 0; i < 30; ++i) {
        if (!sbz(0, i)) continue;
        const int row = rowOf(GCf_SBz, i);
        if (sbz(kPrSbz, i)) e << assign(QStringLiteral("Pr_SalBz%1").arg(i), read.number(el("DBtx_PrSbz", row)));
        e << assign(QStringLiteral("SalBz%1").arg(i), read.number(el("DBtx_SBz", row)));
    }
    for (int i = 0; i < 30; ++i) {
        if (!sp(kActiv, i)) continue;
        const int row = rowOf(GCf_Sp, i);
        // The branches must stay the same as in DaSalItems. DBtx_SfSp of a row stands for SFL_Sp
        // in one and for SFZ_Sp in the other, and a different test here would store the amount in
        // the wrong column.
        if (sp(kPrSp, i)) {
            e << assign(QStringLiteral("Pr_Sp%1").arg(i), read.number(el("DBtx_PrSp", row)));
            if (sp(kSflSp, i)) e << assign(QStringLiteral("SFL_Sp%1").arg(i), read.number(el("DBtx_SfSp", row)));
        } else if (sp(kSfzSp, i)) {
            e << assign(QStringLiteral("SFZ_Sp%1").arg(i), read.number(el("DBtx_SfSp", row)));
        }
        e << assign(QStringLiteral("Sum_Sp%1").arg(i), read.number(el("DBtx_SumSp", row)));
    }
    return statements(c, e, marca, activity);
}

// Driven wholly by AvansItems, so a new item there is saved without a change here. Items with
// stored cleared are passed over, and the rest go to pDExtensii in one UPDATE.
QStringList SaveAvansSql(const BoxReader& read, int marca, int activity) {
    QStringList e;
    for (const ViewItem& it : AvansItems())
        if (it.stored) e << assign(it.column, read.number(it.box));
    return statements({}, e, marca, activity);
}

// Unlike SaveAvansSql, this one names its columns in two lists, one for each table, and uses
// DiveItems to learn which are in use and in which box. A new item in DiveItems must also be added
// to the list of its table, or it is shown but not saved.
QStringList SaveDiverSql(const BoxReader& read, int marca, int activity) {
    QStringList c, e;
    const std::vector<ViewItem> items = DiveItems();
    // Asks whether the column is in the current item list at all, which depends on the switches;
    // the item's own stored flag is not looked at.
    auto stored = [&](const char* column) {
        for (const ViewItem& it : items)
            if (it.column == QLatin1String(column)) return true;
        return false;
    };
    // Both loops call this only after stored has found the column, so the 0.0 at the end does not
    // reach the SQL. Dropping that check would overwrite the columns of switched-off items with 0.
    auto box = [&](const char* column) {
        for (const ViewItem& it : items)
            if (it.column == QLatin1String(column)) return read.number(it.box);
        return 0.0;
    };
    for (const char* col : {"AlteDrept", "AjutDeces", "Diferente", "RegulImpo", "DifRestPl"})
        if (stored(col)) c << assign(QLatin1String(col), box(col));
    // The differences are stored where they are read from, each under its switch.
    for (const char* col : {"ProcAdaos", "Adaos", "ProcDimin", "Dimin", "ProcPenal", "Penal", "Stimulente", "AlteFond",
                            "AlteImpo", "AlteDed", "Neimpo", "DifCiSom", "DifCiCAS", "DifCiAsS", "DifImp", "LDCMFS",
                            "ZDCMFS", "LDCMCAS", "ZDCMCAS"})
        if (stored(col)) e << assign(QLatin1String(col), box(col));
    return statements(c, e, marca, activity);
}

}  // namespace corvalt::paysums::realsf
