/*
 * Describes the general parameters window as data and holds the rules that work on that data.
 * Switches() gives one list of controls, each tied through a Slot to a GCf_ global, so the values
 * pass between screen and globals without code for each control. Text passes through ConvertText
 * on its way in and ValueText on its way out. Snapshot copies the globals and puts them back,
 * relying on the list having the same order both times. Before keeps three old values that
 * ClearStatements compares with the new globals, so it must be taken before these are overwritten.
 * The name sets at the end give focus, typing and enabling rules by control name.
 */
#include "setup/CfgPGModel.h"

#include <QRegularExpression>

#include <cmath>

#include "setup/CfgControls.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "staff/modUpdCfg.h"

namespace corvalt::setup {

using corvalt::Value;

// Bound to DBtx_CodVarnek on frame 18, so Snapshot saves and restores it with the other values of
// the switches.
corvalt::Value GCf_CodVarnek;

}  // namespace corvalt::setup

namespace corvalt::setup::cfgpg {

// The slot keeps a reference and not a copy: reading gives the variable's value at that moment.
// The variable must outlive the slot, which holds for the globals bound in this file, as the
// switch list itself stays until the program ends.
Slot slotOf(Value& v) {
    return {[&v] { return v; }, [&v](const Value& x) { v = x; }};
}
// The setter converts to the variable's own type, so a slot can be written with whatever type
// ConvertText gave, for example a double for Conv::Number. Reading it back then gives the
// converted number, not the one handed in.
Slot slotOf(int16_t& v) {
    return {[&v] { return Value(v); }, [&v](const Value& x) { v = x.toInt16(); }};
}
// A single keeps about seven significant digits, so a double such as 0.1 comes back as the nearest
// single. Compare values read from the slot with each other, not with the typed number.
Slot slotOf(float& v) {
    return {[&v] { return Value(v); }, [&v](const Value& x) { v = x.toSingle(); }};
}
// Serves the globals kept as Currency; the conversion happens at the write, so the same slot takes
// a double or an amount that ConvertText has already turned into Currency.
Slot slotOf(corvalt::Currency& v) {
    return {[&v] { return Value(v); }, [&v](const Value& x) { v = x.toCurrency(); }};
}

namespace {

// In the item lists the number before the first dash is the code that is stored, and the rest is
// only shown. Wording may change freely, but a changed code would give another meaning to values
// already stored.
const QString kOreSupBz =
    QStringLiteral("0-tarif orar;1-tarif orar mediu;2-tarif orar lunar;3-Salar/ore medii");
// Shared by the rounding combos of the bonuses (frame 1) and of the tax entry (frame 4), so a
// change here reaches both. The base salary on frame 0 has a list of its own with a different
// wording for code 1.
const QString kRotunjire =
    QStringLiteral("0-rotunjire simpla;1-rot. in favoarea angajatului;2-trunchiere;3-majorare");
// Shared by the night hours on frame 3 and the hours on free days on frame 8.
const QString kBzOre6 = QStringLiteral(
    "0-tarif orar;1-tarif orar mediu;2-tarif orar lunar;3-tarif orar "
    "L285;4-Sal.incad/oreLuna;5-Sal.incad/oreMedii");
// The combos that use this list are read by position and not by code. That works because the codes
// run 0, 1, 2, 3, 4 in the order of the items; a new item must go at the end with the next number,
// or position and code would part.
const QString kBzDeleg = QStringLiteral(
    "0-introdusa manual;1-tarif orar;2-tarif orar mediu;3-tarif orar lunar;4-(SalBz+SporPerm)/ZileLucr");
// Here code and position differ: the first item, at position 0, has code 99. The combos must be
// read by code, or "Nu se acorda" would be stored as 0, which is the code of a base entered by
// hand.
const QString kBzTM = QStringLiteral(
    "99-Nu se acorda;0-Baza introdusa manual;1-tarif orar;2-tarif orar mediu;3-tarif orar lunar;4-(SalBz+"
    "SporPerm)/ZileLucr");
const QString kTichContrib = QStringLiteral("0-fara contributii;1-CAS si CASS;2-CAS;3-CASS");
const QString kNuDa = QStringLiteral("0-Nu;1-Da");

// The common start of all switches: cb and tx call it and then change the kind and their own
// fields. Naming one or more masters turns the rule from Always to Masters, so a dependent control
// needs nothing but the names. The caption is read as UTF-8, the control name as Latin-1.
Switch ck(int frame, const char* name, const char* caption, Slot slot, QStringList masters = {}) {
    Switch s;
    s.frame = frame;
    s.name = QLatin1String(name);
    s.caption = QString::fromUtf8(caption);
    s.kind = Kind::Check;
    s.slot = std::move(slot);
    s.rule = masters.isEmpty() ? Rule::Always : Rule::Masters;
    s.masters = std::move(masters);
    return s;
}

// With position set, the stored number is the place of the item in the list; otherwise it is the
// code written before the dash. The two agree only for lists whose codes run from 0 without a gap.
Switch cb(int frame, const char* name, const char* caption, const QString& items, Slot slot,
          QStringList masters = {}, bool position = false) {
    Switch s = ck(frame, name, caption, std::move(slot), std::move(masters));
    s.kind = Kind::Combo;
    s.items = items;
    s.position = position;
    return s;
}

// The conversion chosen here decides whether a wrong text can be refused: ConvertText returns
// false only for Whole, Decimal and Money.
Switch tx(int frame, const char* name, const char* caption, Conv conv, Slot slot, QStringList masters = {}) {
    Switch s = ck(frame, name, caption, std::move(slot), std::move(masters));
    s.kind = Kind::Text;
    s.conv = conv;
    return s;
}

// Replaces the rule that ck derived from the masters. It takes the switch by value and returns the
// changed copy, so it can be wrapped round a ck, cb or tx call; a list of masters given inside
// would stay but no longer set the rule.
Switch with(Switch s, Rule rule) {
    s.rule = rule;
    return s;
}

QStringList m(const char* a) {
    return {QLatin1String(a)};
}
// Two masters are used where a control depends on a switch that itself depends on another, as the
// advance percentages on frame 12 do.
QStringList m(const char* a, const char* b) {
    return {QLatin1String(a), QLatin1String(b)};
}

// The name of element i of a control array, as the switch table keeps it.
QByteArray element(const char* array, int i) {
    // The array returned owns the characters, so a constData() pointer taken from it is good only
    // until the end of the calling statement. The callers here pass it straight to ck or tx and do
    // not keep it.
    return WindowControls::ElementName(QLatin1String(array), i).toLatin1();
}

// The sick-leave kinds: caption, in screen order after row 0 come rows 16 and 17.
const char* const kSickCaptions[18] = {"- boala obisnuita:",
                                       "- crestere copil < 2 ani :",
                                       "- ingrij.copil bolnav<7/16/18 ani :",
                                       "- sarcina si lehuzie :",
                                       "- urg. chir., TBC, SIDA, cancer :",
                                       "- carantina, izolare :",
                                       "- accidente de munca :",
                                       "- accid. in deplas. la/de la LM :",
                                       "- boli profesionale :",
                                       "- boli contagioase grupa A :",
                                       "- risc maternal :",
                                       "- urg. MC dat. AccM si BProf :",
                                       "- Red. DNL / tr. temp. alt LM :",
                                       "- arsuri, plus recuperare :",
                                       "- ingrij copil<18, carantina/izolare :",
                                       "- ingrij. pacient cu afec. oncologice :",
                                       "- boala obisnuita nr zile intre 8 - 14:",
                                       "- boala obisnuita nr zile intre 1 - 7:"};

// Adds three switches for each of the 18 kinds, 54 in all: the percentage from row 0 of GCf_PrFB,
// then the unit's and the insurer's check box from rows 1 and 2. The index i names the control,
// the caption and the array column alike, so only the order of the rows on the screen comes from
// the order table.
void sickRows(std::vector<Switch>& list) {
    // Kinds 16 and 17 split the ordinary illness of kind 0 by number of days, so they are shown
    // right below it although their indexes come last. Each index must stand here exactly once, or
    // a kind would be missing or bound twice.
    static const int order[18] = {0, 16, 17, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    for (int i : order) {
        list.push_back(tx(6, element("DBtx_prBoala", i).constData(), kSickCaptions[i], Conv::Whole,
                          slotOf(GCf_PrFB[0][size_t(i)])));
        for (int r = 1; r <= 2; ++r) {
            Switch s = ck(6, element(r == 1 ? "DBck_CuFBUnit" : "DBck_CuFBAsig", i).constData(), "",
                          slotOf(GCf_PrFB[size_t(r)][size_t(i)]));
            if (i >= 16) {
                // Kinds 16 and 17 have a percentage of their own but show the check boxes of kind
                // 0: the slot is pointed at column 0 and the rule is Never. For i = 16 and r = 1
                // the box DBck_CuFBUnit of element 16 reads GCf_PrFB[1][0], so it follows the box
                // of kind 0.
                s.slot = slotOf(GCf_PrFB[size_t(r)][0]);
                s.special = Special::Mirror;
                s.rule = Rule::Never;
            }
            list.push_back(s);
        }
    }
}

// The first argument of each entry is the frame, an index from 0 to 19 into FrameEntries and
// FrameCaptions. The second is the control's object name, with "(i)" for an element of a control
// array; the sets at the end of the file use these names too, so a renamed control has to be
// changed there as well.
std::vector<Switch> build() {
    std::vector<Switch> l;
    // 0 Salar de baza
    l.push_back(ck(0, "DBck_RotSBz", "Se rotunjeste la (implicit 1 leu):", slotOf(GCf_SBzRot)));
    // An empty caption goes with a control that continues the line of the one before it, here the
    // amount to which the salary is rounded.
    l.push_back(tx(0, "DBtx_SumRotSBz", "", Conv::Number, slotOf(GCf_SumRotSBz), m("DBck_RotSBz")));
    l.push_back(cb(0, "DBcb_ModRotSBz", "prin metoda :",
                   QStringLiteral("0-rotunjire simpla;1-rotunjire inversa;2-trunchiere;3-majorare"),
                   slotOf(GCf_ModRotSBz), m("DBck_RotSBz")));
    // Going from 1 to 0 here has an effect on the month's data: ClearStatements then rounds Ore_Zi
    // to whole hours.
    l.push_back(cb(0, "DBcb_OreZiCuZec", "Se poate introduce [ore / zi] fractionar  :", kNuDa,
                   slotOf(GCf_OreZiCuZec)));
    // 1 Vechimi, sporuri
    l.push_back(ck(1, "DBCk_Vech(0)", "Vechimea se afiseaza si are influenta:", slotOf(GCf_CuVechSpor)));
    l.push_back(ck(1, "DBCk_Vech(2)", "Vechimea se calculeaza in zile:", slotOf(GCf_CuVechZile)));
    {
        // Shown only: the save writes the stored value back.
        Switch s = with(ck(1, "DBCk_Vech(1)", "Vechime pentru boala :", slotOf(GCf_CuVechBoal)), Rule::Never);
        l.push_back(s);
    }
    // The codes skip 2, so the item at position 2 has code 3 and the one at position 3 has code 4.
    // This combo is read by code.
    l.push_back(
        cb(1, "DBcb_ModKSpor", "Spor. calculate la:",
           QStringLiteral("0-raport sume;1-raport ore;3-% si raport ore;4-Indemnizatii incluse in salariu "
                          "de baza"),
           slotOf(GCf_ModKSpor)));
    l.push_back(cb(1, "DBcb_ModRotSpor", "Metoda de rot:", kRotunjire, slotOf(GCf_ModRotSpor)));
    l.push_back(cb(1, "DBcb_SporExprimat", "Spor exprimat:", QStringLiteral("0-sume brute;1-sume nete"),
                   slotOf(GCf_SporExprimat)));
    // 2 Ore suplimentare
    l.push_back(ck(2, "DBck_CuOreSupli", "Se acorda ore suplimentare :", slotOf(GCf_CuOreSupli)));
    l.push_back(
        cb(2, "DBcb_BzOreSup", "Se aplica la :", kOreSupBz, slotOf(GCf_BzOreSup), m("DBck_CuOreSupli")));
    l.push_back(ck(2, "DBck_TipKOreSup", "Procentele se adauga la 100%", slotOf(GCf_TipKOreSup),
                   m("DBck_CuOreSupli")));
    // The code is one less than the number of overtime kinds shown: "0-1" stands for one kind,
    // "2-3" for three. ClearStatements counts on this when it picks the OreSup columns to zero.
    l.push_back(cb(2, "DBcb_NrOreSup", "Nr. :", QStringLiteral("0-1;1-2;2-3"), slotOf(GCf_NrOreSup),
                   m("DBck_CuOreSupli")));
    // The three percentages are separate elements of one array, each with its own slot, so the
    // number in the control name must match the index of GCf_PrOreSup.
    l.push_back(
        tx(2, "DBtx_PrOreSup(0)", "(1) %=", Conv::Number, slotOf(GCf_PrOreSup[0]), m("DBck_CuOreSupli")));
    l.push_back(
        tx(2, "DBtx_PrOreSup(1)", "(2) %=", Conv::Number, slotOf(GCf_PrOreSup[1]), m("DBck_CuOreSupli")));
    l.push_back(
        tx(2, "DBtx_PrOreSup(2)", "(3) %=", Conv::Number, slotOf(GCf_PrOreSup[2]), m("DBck_CuOreSupli")));
    // 3 Ore noapte
    l.push_back(
        ck(3, "DBck_CuOreNoapte", "Unitatea are in specific ore de noapte:", slotOf(GCf_CuOreNoapte)));
    l.push_back(tx(3, "DBtx_PrSpNoapte", "Spor pentru orele lucrate noaptea % :", Conv::Number,
                   slotOf(GCf_PrSpNoapte), m("DBck_CuOreNoapte")));
    l.push_back(
        cb(3, "DBcb_BzSpNoapte", "Se aplica la:", kBzOre6, slotOf(GCf_BzSpNoapte), m("DBck_CuOreNoapte")));
    // 4 Mod de impozitare
    {
        Switch s = tx(4, "DBtx_NrTImpo", "Numar de tabele de impozitare :", Conv::Whole, slotOf(GCf_NrTImpo));
        // Only the mark is set here. The slot still gives and takes the variable as stored, and
        // ConvertText knows nothing of the mark, so whoever moves the value between box and slot
        // has to apply it.
        s.special = Special::PlusOne;
        l.push_back(s);
    }
    l.push_back(ck(4, "DBck_ModImp", "Impozarea se face prin deduceri degresive :", slotOf(GCf_ModImp)));
    // Conv::Decimal makes a text that is not a number a failed conversion, where Conv::Number
    // takes whatever ValRegional reads from it.
    l.push_back(tx(4, "DBtx_LimDeg(0)", "Limite de degresie :", Conv::Decimal, slotOf(GCf_LimInfDeg)));
    l.push_back(tx(4, "DBtx_LimDeg(1)", "", Conv::Decimal, slotOf(GCf_LimSupDeg)));
    l.push_back(
        tx(4, "DBtx_RotDed", "Rotunjirea deducerii (fav. angaj.) la :", Conv::Decimal, slotOf(GCf_RotDed)));
    l.push_back(
        ck(4, "DBck_ImpRot", "Intrare in impozitar rotunjit (implicit la 1000 lei) :", slotOf(GCf_ImpRot)));
    l.push_back(tx(4, "DBtx_SumRotImp", "Suma de rotunjire la intrarea in impozitar :", Conv::Decimal,
                   slotOf(GCf_SumImpRot), m("DBck_ImpRot")));
    l.push_back(
        cb(4, "DBcb_ModRotImp", "prin metoda :", kRotunjire, slotOf(GCf_ModRotImp), m("DBck_ImpRot")));
    // Both codes are real choices, so 0 does not mean that something is switched off. Code 0 is
    // the gross allowance, code 1 the net one.
    l.push_back(cb(4, "DBcb_ModDedFB", "Ded FB din impozit :",
                   QStringLiteral("0-Indemnizatia bruta;1-Indemnizatia neta"), slotOf(GCf_ModDedFB)));
    l.push_back(
        ck(4, "DBck_MajImpoLa1", "Impozitele >0 si <1 leu se majoreaza la 1 leu :", slotOf(GCf_MajImpoLa1)));
    // 5 Baze de calcul foi de boala
    l.push_back(ck(5, "DBck_BzFBPlaf", "Bazele de calcul CAS se preiau plafonat :", slotOf(GCf_BzFBPlaf)));
    l.push_back(ck(5, "DBck_BzPSPlaf", "Bazele de calcul FNUAsS se preiau plafonat :", slotOf(GCf_BzPSPlaf)));
    l.push_back(
        ck(5, "DBck_BzFBPrest", "Prestatiile de asigurari intra in baza de calcul :", slotOf(GCf_BzFBPrest)));
    l.push_back(tx(5, "DBtx_NrLuniBoOb", "Numar de luni de calcul pentru boli obisnuite :", Conv::Decimal,
                   slotOf(GCf_NrLuniBoOb)));
    l.push_back(tx(5, "DBtx_NrLuniBoSp", "Numar de luni de calcul pentru boli speciale :", Conv::Decimal,
                   slotOf(GCf_NrLuniBoSp)));
    l.push_back(tx(5, "DBtx_NrLuniBoIc", "Nr. de luni de calcul pt. ingrijire copil < 2 ani :", Conv::Decimal,
                   slotOf(GCf_NrLuniBoIc)));
    l.push_back(tx(5, "DBtx_NrLuniBoRM", "Nr. de luni de calcul pt. risc maternal :", Conv::Decimal,
                   slotOf(GCf_NrLuniBoRm)));
    // Conv::Money refuses a wrong text as Decimal does and then turns the number into Currency
    // before it reaches the slot.
    l.push_back(
        tx(5, "DBtx_RotFB", "Rotunjire in favoarea angajatului la :", Conv::Money, slotOf(GCf_RotFB)));
    l.push_back(ck(5, "DBck_FBdAsS", "Foile de boala se platesc din FNUAsS :", slotOf(GCf_FBdAsS)));
    l.push_back(
        ck(5, "DBck_iCop2DTM", "Crest. copil pana la 2 ani platita de Dir. T. M. :", slotOf(GCf_iCop2DTM)));
    l.push_back(ck(5, "DBck_CuDetFB", "Foile de boala se detaliaza :", slotOf(GCf_CuDetFB)));
    // 6 Procente foi boala
    sickRows(l);
    l.push_back(ck(6, "DBck_TaiePrimaZiToateCM",
                   "Taie prima zi din toate CM medicale (si cele in continuare)",
                   slotOf(GCf_TaiePrimaZiToateCM)));
    l.push_back(ck(6, "DBck_InsumeazaZileToateCM",
                   "Insumeaza zilele pentru toate CM din acelasi episod de boala",
                   slotOf(GCf_InsumeazaZileToateCM)));
    l.push_back(
        ck(6, "DBck_TaiePrimaZiLucratoare", "Taie prima zi lucratoare", slotOf(GCf_TaiePrimaZiLucratoare)));
    // 7 Prime / Beneficii
    l.push_back(ck(7, "DBck_CuStimul", "Unitatea acorda stimulente :", slotOf(GCf_CuStimul)));
    l.push_back(ck(7, "DBck_CuPremVac", "Unitatea acorda prime de vacanta :", slotOf(GCf_CuPremVac)));
    l.push_back(ck(7, "DBck_PremVacImpSep", "Prima de vacanta se impozeaza separat :",
                   slotOf(GCf_PremVacImpSep), m("DBck_CuPremVac")));
    l.push_back(ck(7, "DBck_CuPremCon", "Unitatea acorda prime de concediu :", slotOf(GCf_CuPremCon)));
    l.push_back(ck(7, "DBck_CuPremAn", "Unitatea acorda premii anuale :", slotOf(GCf_CuPremAn)));
    l.push_back(ck(7, "DBck_PremAnImpSep", "Premiul anual se impozeaza separat :", slotOf(GCf_PremAnImpSep),
                   m("DBck_CuPremAn")));
    l.push_back(ck(7, "DBck_CuBenef", "Unitatea acorda beneficii :", slotOf(GCf_CuBenef)));
    l.push_back(ck(7, "DBck_BenefImpSep", "Beneficiul se impozeaza separat :", slotOf(GCf_BenefImpSep),
                   m("DBck_CuBenef")));
    l.push_back(
        ck(7, "DBck_CuPremSpec", "Unitatea acorda premii speciale neimpoz. :", slotOf(GCf_CuPremSpec)));
    l.push_back(tx(7, "DBtx_LimPremSpec", "Limita de persoana si eveniment :", Conv::Decimal,
                   slotOf(GCf_LimPremSpec), m("DBck_CuPremSpec")));
    l.push_back(
        ck(7, "DBck_CuPremCadou", "Premii spec. neimp, cu plata contrib (cadou)", slotOf(GCf_CuPremCadou)));
    // 8 Lucrat in zile libere / Cu ora / Garzi
    l.push_back(
        ck(8, "DBck_CuOreZLib", "Unitatea are in specific ore in zile libere :", slotOf(GCf_CuOreZLib)));
    l.push_back(tx(8, "DBtx_PrSpZLib", "Spor pentru orele lucrate in zile libere (%) :", Conv::Number,
                   slotOf(GCf_PrSpZLib), m("DBck_CuOreZLib")));
    l.push_back(
        cb(8, "DBcb_BzOreZLib", "Se aplica la :", kBzOre6, slotOf(GCf_BzSpZLib), m("DBck_CuOreZLib")));
    l.push_back(ck(8, "DBck_CuPlCuOra", "Unitatea are in specific plata cu ora :", slotOf(GCf_CuPlCuOra)));
    l.push_back(
        cb(8, "DBcb_BzPlCuOra", "Se aplica la :",
           QStringLiteral("0-introdusa manual;1-tarif orar;2-tarif orar mediu;3-tarif orar lunar;4-salar "
                          "functie/ore medii;5-salar/ore medii;6-(SalBz+SporPerm)/ZileLucr"),
           slotOf(GCf_BzPlCuOra), m("DBck_CuPlCuOra")));
    // A combo stands as master of the guard controls below. Its code is also the number of guard
    // levels: 0 for none, up to 4, and controls::Checked reads any code above 0 as on.
    l.push_back(cb(8, "DBcb_CuOreGarda", "Unitatea are in specific garzi (spital) :",
                   QStringLiteral("0-Nu;1- 1;2- 2;3- 3;4- 4"), slotOf(GCf_CuOreGarda)));
    // Holds the formula that the functions of CfgPGGuard edit and rebuild. Conv::Text passes it on
    // exactly as it stands, without trimming.
    l.push_back(
        tx(8, "DBtx_BzGarda", "Baza calcul :", Conv::Text, slotOf(GCf_BzGarda), m("DBcb_CuOreGarda")));
    // The empty slot means that this combo has no global behind it: its choice is part of the
    // formula in DBtx_BzGarda. Code that goes through the switches must test the slot before using
    // it, as Snapshot does. Codes 1 and 2 agree with what GuardBaseChoice gives for index 0.
    l.push_back(cb(8, "DBcb_BzGarda(0)", "Calcul la :", QStringLiteral("0- ;1-SalBaza;2-Salar;3-Salar L285"),
                   Slot{}, m("DBcb_CuOreGarda")));
    // Also without a global. Its codes 0, 1 and 2 are those of ApplyDivisorChoice and of
    // GuardBaseChoice for index 1, so the three must change together.
    l.push_back(cb(8, "DBcb_BzGarda(1)", "rap. la :", QStringLiteral("0- ;1-OLun;2-OMed"), Slot{},
                   m("DBcb_CuOreGarda")));
    l.push_back(cb(8, "DBcb_CuExcGarda", "Exista exceptii de la baza de calcul :", kNuDa,
                   slotOf(GCf_CuExcGarda), m("DBcb_CuOreGarda")));
    l.push_back(tx(8, "DBtx_PrGarda(0)", "Garzile platite in proportie de (%) :", Conv::Number,
                   slotOf(GCf_PrGarda), m("DBcb_CuOreGarda")));
    // The second percentage has a rule of its own in place of the master that the first one names,
    // as it concerns only the second guard level.
    l.push_back(with(tx(8, "DBtx_PrGarda(1)", "", Conv::Number, slotOf(GCf_PrGarda2)), Rule::GuardLevel2));
    // 9 Evenimente / Obligatii
    l.push_back(
        ck(9, "DBck_CuEvFam", "Se tine evidenta zilelor de evenim. familiale :", slotOf(GCf_CuEvFam)));
    l.push_back(cb(
        9, "DBcb_BzEvFam", "Se aplica la :",
        QStringLiteral("0-introdusa manual;1-tarifar orar;2-tarifar orar mediu;3-tarif orar lunar;4-(SalBz+"
                       "SporPerm)/ZileLucr"),
        slotOf(GCf_BzEvFam), m("DBck_CuEvFam")));
    l.push_back(
        ck(9, "DBck_CuOblig", "Se tine evidenta zilelor de oblig/drept platite:", slotOf(GCf_CuOblig)));
    l.push_back(cb(
        9, "DBcb_BzOblig", "Se aplica la :",
        QStringLiteral("0-introdusa manual;1-tarifar orar;2-tarifar orar mediu;3-tarif orar lunar;4-(SalBz+"
                       "SporPerm)/ZileLucr;5-(SalBz+SpSF+SpNeAccI)/ZileLucr"),
        slotOf(GCf_BzOblig), m("DBck_CuOblig")));
    // 10 Intreruperi / Somaj tehnic
    l.push_back(ck(10, "DBck_CuIntre", "Unitatea are in specific intreruperi platite", slotOf(GCf_CuIntre)));
    // While this and DBck_CuIntre are on, ClearStatements writes the general percentage of the
    // next box into PrIntre for the whole month, over what stood there.
    l.push_back(
        ck(10, "DBck_CuPrGenIntre", "Cu procentul general:", slotOf(GCf_CuPrGenIntre), m("DBck_CuIntre")));
    l.push_back(tx(10, "DBtx_PrGenIntre", "", Conv::Decimal, slotOf(GCf_PrGenIntre), m("DBck_CuIntre")));
    // The codes differ from those of the similar lists: the base entered by hand is 4 here and 0
    // in kBzDeleg, and the hourly rate is 0 here and 1 there. The lists cannot be exchanged.
    l.push_back(
        cb(10, "DBcb_BzIntre", "Se aplica la :",
           QStringLiteral("0-tarifar orar;1-tarifar orar mediu;2-tarifar orar lunar;3-(SalBz+SporPerm)/"
                          "ZileLucr);4-introdusa manual"),
           slotOf(GCf_BzIntre), m("DBck_CuIntre")));
    l.push_back(ck(10, "DBck_CuSoTeh", "Unitatea are in specific somaj tehnic platit", slotOf(GCf_CuSoTeh)));
    l.push_back(
        tx(10, "DBtx_PrSoTeh", "Procent de plata :", Conv::Number, slotOf(GCf_PrSoTeh), m("DBck_CuSoTeh")));
    l.push_back(cb(10, "DBcb_BzSoTeh",
                   "Se aplica la :", QStringLiteral("0-tarif orar;1-tarif orar mediu;2-tarif orar lunar"),
                   slotOf(GCf_BzSoTeh), m("DBck_CuSoTeh")));
    l.push_back(cb(10, "DBcb_SoTehScAjat",
                   "Angajatul scutit :", QStringLiteral("0-Nescutit;1-Som,AsS,CAS,Imp"),
                   slotOf(GCf_SoTehScAjat), m("DBck_CuSoTeh")));
    // The codes for the employer have a third value, 2, which the employee's list above does not
    // have, so the two lists are kept apart.
    l.push_back(cb(10, "DBcb_SoTehScAtor",
                   "Angajatorul scutit:", QStringLiteral("0-Nescutit;1-Som,AsS,CAS,FAMBP,FGar,CCI;2-CAM"),
                   slotOf(GCf_SoTehScAtor), m("DBck_CuSoTeh")));
    l.push_back(ck(10, "DBck_SoTehPlafonat", "Somaj tehnic plafonat la 75% din salar mediu",
                   slotOf(GCf_SoTehPlafonat)));
    l.push_back(ck(10, "DBck_SoTehCalcDedPers", "Somajul tehnic inclus in calcul ded pers baza",
                   slotOf(GCf_SoTehCalcDedPers)));
    l.push_back(ck(10, "DBck_SoTehAplicDedPers", "Se aplica ded pers de baza pe Somaj tehnic",
                   slotOf(GCf_SoTehAplicDedPers)));
    l.push_back(
        ck(10, "DBck_SoTehCaStagiu",
           "Pentru perioada de somaj tehnic se ia ca stagiu valoare salar minim raportat la zile somaj "
           "tehnic",
           slotOf(GCf_SoTehCaStagiu)));
    // 11 Concedii
    l.push_back(tx(11, "DBtx_NrTConc", "Numar de tabele de concediu :", Conv::Whole, slotOf(GCf_NrTConc)));
    l.push_back(ck(11, "DBck_CuMedZCo2", "Se pot acorda sume suplimentare pe zi :", slotOf(GCf_CuMedZCo2)));
    l.push_back(cb(11, "DBcb_ParticConc", "Particularitati de calcul al concediului de odihna :", QString(),
                   slotOf(GCf_ParticConc)));
    l.push_back(
        ck(11, "DBck_KConcIndiv", "Modul de calcul al concediilor individual :", slotOf(GCf_KConcIndiv)));
    l.push_back(ck(11, "DBck_CuAvaCon", "Unitatea acorda avans de concediu :", slotOf(GCf_CuAvaCon)));
    l.push_back(ck(11, "DBck_CuCompConc", "Se acorda compensare de concediu :", slotOf(GCf_CuCompConc)));
    // 12 Avansuri chenzinale
    l.push_back(ck(12, "DBck_CuAvans", "Unitatea acorda avans chenzinal :", slotOf(GCf_CuAvans)));
    l.push_back(ck(12, "DBck_CuAvansPlan", "Se utilizeaza avansul planificat :", slotOf(GCf_CuAvansPlan),
                   m("DBck_CuAvans")));
    // Both masters are named because the nearer one alone is not enough: DBck_CuAvansPlan can
    // still hold a tick while DBck_CuAvans, on which it depends itself, is off.
    l.push_back(ck(12, "DBck_CuPrAvans", "Avansul planificat se acorda in procente :", slotOf(GCf_CuPrAvans),
                   m("DBck_CuAvans", "DBck_CuAvansPlan")));
    l.push_back(ck(12, "DBck_CuPrGenAvans", "Cu procent general :", slotOf(GCf_CuPrGenAvans),
                   m("DBck_CuAvans", "DBck_CuPrAvans")));
    l.push_back(tx(12, "DBtx_PrGenAvans", "Procentul general :", Conv::Whole, slotOf(GCf_PrGenAvans),
                   m("DBck_CuAvans", "DBck_CuPrGenAvans")));
    l.push_back(ck(12, "DBck_CuRotAvans", "Avansul se rotunjeste :", slotOf(GCf_CuRotAvans),
                   m("DBck_CuAvans", "DBck_CuPrAvans")));
    l.push_back(tx(12, "DBtx_RotAvans", "la :", Conv::Decimal, slotOf(GCf_RotAvans),
                   m("DBck_CuAvans", "DBck_CuPrAvans")));
    // 13 Adaosuri, diminuari, penalizari
    l.push_back(ck(13, "DBck_CuAdaos(0)", "Unitatea acorda adaosuri :", slotOf(GCf_CuAdaos)));
    l.push_back(ck(13, "DBck_CuAdaos(1)", " - se acorda ca procent la salar de baza :", slotOf(GCf_CuPrAdaos),
                   m("DBck_CuAdaos(0)")));
    l.push_back(ck(13, "DBck_CuDimin(0)", "Unitatea aplica diminuari :", slotOf(GCf_CuDimin)));
    l.push_back(ck(13, "DBck_CuDimin(1)", " - se acorda ca procent la salar de baza :", slotOf(GCf_CuPrDimin),
                   m("DBck_CuDimin(0)")));
    l.push_back(ck(13, "DBck_CuPenal(0)", "Unitatea aplica penalizari :", slotOf(GCf_CuPenal)));
    l.push_back(ck(13, "DBck_CuPenal(1)", "- se acorda ca procent la salar de baza :", slotOf(GCf_CuPrPenal),
                   m("DBck_CuPenal(0)")));
    // 14 Alte sume
    l.push_back(ck(14, "DBck_CuNeimpo",
                   "Ajutoare din fd. unitatii (scutite de contributii) :", slotOf(GCf_CuNeimpo)));
    // Read by position, which equals the code here: 0 none, 1 in days, 2 in hours. ClearStatements
    // tests the same numbers to decide which columns to zero.
    l.push_back(cb(14, "DBcb_CuDeleg", "Delegatiile se evidentiaza:",
                   QStringLiteral("0-Deloc;1-In zile;2-In ore"), slotOf(GCf_CuDeleg), {}, true));
    l.push_back(
        cb(14, "DBcb_BzDeleg", "Se aplica la :", kBzDeleg, slotOf(GCf_BzDeleg), m("DBcb_CuDeleg"), true));
    l.push_back(
        ck(14, "DBck_CuStudPl", "Unitatea plateste zilele de concediu studii:", slotOf(GCf_CuStudPl)));
    l.push_back(
        cb(14, "DBcb_BzStudPl", "Se aplica la :", kBzDeleg, slotOf(GCf_BzStudPl), m("DBck_CuStudPl"), true));
    l.push_back(
        ck(14, "DBck_CuRegImpo", "Unitatea acorda regularizarea de impozit :", slotOf(GCf_CuRegImpo)));
    l.push_back(
        ck(14, "DBck_CuDifRestPl", "Unitatea acorda diferente la rest de plata :", slotOf(GCf_CuDifRestPl)));
    l.push_back(
        ck(14, "DBck_CuAlteDed", "Se pot acorda alte deduceri (pensie privata) :", slotOf(GCf_CuAlteDed)));
    l.push_back(
        cb(14, "DBcb_PensEuro", "",
           QStringLiteral("0-Plafonare (si evidenta acumulat) in LEI;1-Plafonare (si evidenta acumulat) in "
                          "Euro"),
           slotOf(GCf_PlafonarePensSanInEuro), m("DBck_CuStudPl"), true));
    l.push_back(cb(14, "DBcb_AlteDedLa", "Ded. sind. si alte ded. la ang. :",
                   QStringLiteral("0-Cu deduceri;1-De baza"), slotOf(GCf_AlteDedLa)));
    l.push_back(ck(14, "DBck_CuAlteFond", "Sume din alte fonduri decat FS :", slotOf(GCf_CuAlteFond)));
    l.push_back(ck(14, "DBck_CuComExam", "Sume pt. comisii de examinare :", slotOf(GCf_CuComExam)));
    {
        // The six rows of the list view share one control name, so the name alone does not
        // identify a switch; the row number in bit does. The captions and the variables are two
        // arrays in step: entry 0 of both is the CAS base, entry 5 the labour insurance
        // contribution.
        static const char* const items[6] = {
            "Com ex intra baza calc. CAS",         "Com ex intra baza calc. Somaj ",
            "Com ex intra baza calc. Sanat",       "Com ex intra baza calc. AAMBP",
            "Com ex intra baza fond de garantare", "Com ex intra baza contrib asig munca"};
        Value* values[6] = {&GCf_CASComExam, &GCf_SomComExam, &GCf_AssComExam,
                            &GCf_AccComExam, &GCf_GarComExam, &GCf_CAsMComExam};
        for (int i = 0; i < 6; ++i) {
            Switch s = ck(14, "ListViewComExam", items[i], slotOf(*values[i]));
            s.kind = Kind::ListItem;
            // For a list item this is the plain row number, 0 to 5, and not a mask as in the
            // Special::Bit switches of frame 17.
            s.bit = i;
            l.push_back(s);
        }
    }
    l.push_back(
        ck(14, "DBck_CuRestPlCard", "Rest plata pe card (daca este banca) :", slotOf(GCf_CuRestPlCard)));
    // The choices without deduction have codes of their own: 0, 1, 2, 3 and 4 become 10, 11, 20,
    // 30 and 40. There is no single step between the pairs, so a code cannot be worked out from
    // its partner by adding a constant.
    l.push_back(
        with(cb(14, "DBcb_Bz75", "Unitatea are Zile  L19/OUG147 din 2020:",
                QStringLiteral("99-Nu se acorda;0-Baza introdusa manual(cu deducere);1-tarif orar(cu "
                               "deducere);2-tarif orar mediu(cu deducere);3-tarif orar lunar(cu deducere);4-("
                               "SalBz+SporPerm)/ZileLucr(cu deducere);10-Baza introdusa manual(fara "
                               "deducere);11-tarif orar(fara deducere);20-tarif orar mediu(fara deducere);30-"
                               "tarif orar lunar(fara deducere);40-(SalBz+SporPerm)/ZileLucr(fara deducere)"),
                slotOf(GCf_Bz75)),
             Rule::L19));
    // "Not granted" is 99 and 0 is a valid base, so the value must not be tested as on or off by
    // comparing it with 0. ClearStatements looks at the separate global GCf_CuTM for that, which
    // extraSlots covers in the snapshot.
    l.push_back(
        with(cb(14, "DBcb_BzTM", "Unitate are in specific Tele Munca:", kBzTM, slotOf(GCf_BzTM)), Rule::L19));
    l.push_back(with(cb(14, "DBcb_BzZIB", "Unitate are in specific Zile ingrijire bolnav (max 5 zile /an):",
                        kBzTM, slotOf(GCf_BzIB)),
                     Rule::Year2023));
    l.push_back(cb(14, "DBcb_BzOreReduse", "Unitate are in specific Ore reduse cf art.13 OUG96/2003:", kBzTM,
                   slotOf(GCf_BzOreReduse)));
    l.push_back(cb(14, "DBcb_CuOreGreva", "Unitate are in specific Ore greva:",
                   QStringLiteral("0-Nu se evidentiaza;1-Se evidentiaza"), slotOf(GCf_CuOreGreva)));
    // 15 Mod de calcul contributii
    l.push_back(
        cb(15, "DBcb_ModKSom", "Somaj :",
           QStringLiteral("0-Salar de baza;1-Salar de baza - fara vechime;2-Castig brut;3-Salar de baza - "
                          "suspendari;4-Venit brut realizat;5-Ven. brut realizat (fara FB asigurari)"),
           slotOf(GCf_ModKSom)));
    l.push_back(
        ck(15, "DBck_CASAltFond", "Sumele din fonduri <> FS intra in BC CAS :", slotOf(GCf_CASAltFond)));
    l.push_back(
        ck(15, "DBck_FUSAltFond", "Sumele din fonduri <> FS intra in BC FNUASS :", slotOf(GCf_FUSAltFond)));
    // Code 0 takes the unemployment base, so no separate base is needed then and ClearStatements
    // zeroes Baza_FdGar.
    l.push_back(cb(15, "DBcb_ModKFdGar", "Fd. garantare calculat la :",
                   QStringLiteral("0-La baza somaj;1-La baza fd. gar."), slotOf(GCf_MkFGar)));
    l.push_back(ck(15, "DBck_MajContLa1",
                   "Contributiile >0 si <1 leu se majoreaza la 1 leu :", slotOf(GCf_MajContLa1)));
    l.push_back(
        cb(15, "DBcb_CuFdSolidaritate", "Fond solid (L448/2006) :",
           QStringLiteral("0-Fara;1-Cu fond de solidaritate;2-Cu fond (si cei detasati Romania);3-Fara fond "
                          "(cu detasatii)"),
           slotOf(GCf_CuFdSolidaritate)));
    l.push_back(cb(15, "DBcb_CASS_CMOug158", "Se aplica CASS  pe indemnizatii Oug158",
                   QStringLiteral("0-NU;1-DA"), slotOf(GCf_CASS_CMOug158)));
    l.push_back(
        ck(15, "DBck_BoIcScSom", "Ingrijire copil<2ani scutita de contrib. somaj :", slotOf(GCf_BoIcScSom)));
    l.push_back(cb(15, "DBcb_BoIcScAsS", "Mod calcul AsS pt. IC<2 ani :",
                   QStringLiteral("0-Suma IC<2ani;1-Scutit (p663);2-SalMinBr (p1925);3-SalMinBr (OUG93)"),
                   slotOf(GCf_BoIcScAsS)));
    l.push_back(
        ck(15, "DBck_BoSLScImp", "Sarcina si lauzie (mater.) scutita de impozit :", slotOf(GCf_BoSLScImp)));
    l.push_back(ck(15, "DBck_BoIcScImp", "Ingrijire copil<2ani scutita de impozit :", slotOf(GCf_BoIcScImp)));
    l.push_back(
        ck(15, "DBck_BoCbScImp", "Ingrijire copil bolnav scutita de impozit :", slotOf(GCf_BoCbScImp)));
    l.push_back(ck(15, "DBck_BoRmScImp", "Risc maternal scutita de impozit :", slotOf(GCf_BoRmScImp)));
    l.push_back(ck(15, "DBck_Bo17ScImp",
                   "Ingrijire pacient cu afectiuni oncologice scutit de impozit :", slotOf(GCf_Bo17ScImp)));
    l.push_back(ck(15, "DBck_ModC145A", "CASS145A se calculeaza la TSumaIT :", slotOf(GCf_ModC145A)));
    // 16 Realizari
    l.push_back(ck(16, "DBck_CuPrReal", "Se pot acorda procente de realizare :", slotOf(GCf_CuPrReal)));
    l.push_back(ck(16, "DBck_CuAcoReg", "Unitatea are in specific acord/regie :", slotOf(GCf_CuAcoReg)));
    l.push_back(ck(16, "DBck_CuRealiz", "Se pot introduce realizari individuale :", slotOf(GCf_CuRealiz),
                   m("DBck_CuAcoReg")));
    // The codes 255 and 200 are far from the positions 2 and 3 of their items, so this combo can
    // only be read by code.
    l.push_back(with(cb(16, "DBcb_ModCReal", "Mod de calcul :",
                        QStringLiteral("0-xxx;1-yyy;255-Extern;200-Mecanica"), slotOf(GCf_ModCReal)),
                     Rule::Never));
    // 17 Diferente BC, contributii, impozit, FB
    {
        // Each row gives a pair of check boxes: the first, for the calculation base, has a global
        // of its own, the second, for the contribution or tax, is one bit of the shared
        // GCf_CuDifConImp. The names and the base array must stay in the same order: unemployment,
        // CAS, health, tax.
        static const char* const rows[4][2] = {{"DBck_CuDifBCCiSom", "Baza somaj / Somaj :"},
                                               {"DBck_CuDifBCCiCAS", "Baza calcul C.A.S. / C.A.S. :"},
                                               {"DBck_CuDifBCCiAsS", "Baza calcul sanatate / Sanatate :"},
                                               {"DBck_CuDifBCImpozit", "Baza impozit / Impozit:"}};
        Value* base[4] = {&GCf_CuDifBCCiSom, &GCf_CuDifBCCiCAS, &GCf_CuDifBCCiAsS, &GCf_CuDifBCImpozit};
        for (int i = 0; i < 4; ++i) {
            l.push_back(ck(17, rows[i][0], rows[i][1], slotOf(*base[i])));
            Switch s = ck(17, element("DBck_CuDifConImp", i).constData(), " /",
                          slotOf(GCf_CuDifConImp));
            s.special = Special::Bit;
            // Rows 0 to 3 give the masks 1, 2, 4 and 8, the ones ClearStatements tests. The slot
            // reaches the whole variable, so whoever writes one box must keep the other three
            // bits: with 5 stored, clearing row 0 has to leave 4.
            s.bit = 1 << i;
            l.push_back(s);
        }
    }
    l.push_back(ck(17, "DBck_CuDifCM", "Se acorda diferente la concediu medical :", slotOf(GCf_CuDifCM)));
    // 18 Specifice
    l.push_back(with(ck(18, "DBck_CuSalVal", "Cu salar in valuta :", slotOf(GCf_CuSalVal)), Rule::Never));
    // GCf_CursRef is the rate that ClearStatements multiplies by when salaries are kept in foreign
    // currency. The exchange rate in the next box does not enter those statements.
    l.push_back(tx(18, "DBtx_CursSch(0)", "Curs de referinta :", Conv::LeadMoney, slotOf(GCf_CursRef)));
    l.push_back(tx(18, "DBtx_CursSch(1)", "Curs de schimb :", Conv::LeadMoney, slotOf(GCf_CursSch)));
    l.push_back(ck(18, "DBck_CuVRSp", "Se foloseste valoare de referinta spor :", slotOf(GCf_CuVRSp)));
    l.push_back(tx(18, "DBtx_VRSp", "Valoarea de referinta spor :", Conv::Decimal, slotOf(GCf_VRSp),
                   m("DBck_CuVRSp")));
    l.push_back(
        tx(18, "DBtx_Vacant", "Marca peste care posturile sunt vacante :", Conv::Whole, slotOf(GCf_Vacant)));
    l.push_back(tx(18, "DBtx_CodVarnek", "Cod legatura VARNEK :", Conv::Number, slotOf(GCf_CodVarnek)));
    l.push_back(ck(18, "DBck_L118", "Diminuare salar brut (25%) cf. L118/2010", slotOf(GCf_DimBrutL118)));
    l.push_back(
        ck(18, "DBck_L118_FaraStim", "Fara diminuarea stimulentelor", slotOf(GCf_DimBrutL118FaraStim)));
    l.push_back(ck(18, "DBck_L118_FaraPrimVac", "Fara diminuarea primelor de vacanta",
                   slotOf(GCf_DimBrutL118FaraPrimaVac)));
    l.push_back(ck(18, "DBck_L118_CuDif", "Cu diminuarea diferentelor", slotOf(GCf_DimBrutL118CuDif)));
    l.push_back(ck(18, "DBck_L285", "Marire salar (15%) cf. L285/2010", slotOf(GCf_CuL285)));
    l.push_back(ck(18, "DBck_L285_OUG19", "Marire salar (8%) cf. OUG19/2012", slotOf(GCf_CuL285_OUG19)));
    l.push_back(
        ck(18, "DBck_L285_OUG19_74", "Marire salar (7.4%) cf. OUG19/2012", slotOf(GCf_CuL285_OUG19_74)));
    // 19 Diverse
    l.push_back(ck(19, "DBck_CuTicMasa", "Unitatea acorda tichete de masa :", slotOf(GCf_CuTicMasa)));
    // Code 255 stands for a manual choice and sits at position 3, so the combo is read by code.
    l.push_back(cb(19, "DBcb_DauTicMasa",
                   "Se acorda la  :", QStringLiteral("0-toti;1-de baza;2-de baza norma=1;255-manual"),
                   slotOf(GCf_DauTicMasa), m("DBck_CuTicMasa")));
    l.push_back(
        cb(19, "DBcb_LimTicMasa", "Limitare tichete :",
           QStringLiteral("0-Zile lucratoare luna;1-Zile lucr. luna x norma;2-Numar fix lunar;3-Numar fix "
                          "lunar x norma"),
           slotOf(GCf_LimTicMasa), m("DBck_CuTicMasa")));
    // Conv::LeadWhole takes any text and rounds the number read from it to a whole one, so the
    // conversion of this box cannot fail.
    l.push_back(tx(19, "DBtx_NrTicMasa", "Numar tichete de masa :", Conv::LeadWhole, slotOf(GCf_NrTicMasa),
                   m("DBck_CuTicMasa", "DBcb_LimTicMasa")));
    l.push_back(
        cb(19, "DBcb_RotTicMasa", "Mod de calcul",
           QStringLiteral("0-rotunjire simpla;1-rotunjire inversa;2-trunchiere;3-majorare;4-se introduc "
                          "manual"),
           slotOf(GCf_RotTicMasa), m("DBck_CuTicMasa")));
    l.push_back(ck(19, "DBck_TicMasaImpoz", "Tichetele de masa se impoziteaza", slotOf(GCf_TichMasaImpoz)));
    l.push_back(ck(19, "DBck_TicMasaImpozSiScutiti", "si pentru cei scutiti de impozit",
                   slotOf(GCf_TichMasaImpozSiScut)));
    l.push_back(cb(19, "DBcb_TichMasaContrib", "Se aplica CAS/ CASS  pe tichete masa", kTichContrib,
                   slotOf(GCf_TichMasaContrib), m("DBck_CuTicMasa")));
    l.push_back(ck(19, "DBck_TicCadouImpoz", "Tichetele cadou se impoziteaza", slotOf(GCf_TichCadouImpoz)));
    l.push_back(cb(19, "DBcb_TichCadouContrib", "Se aplica CAS/ CASS  pe tichete cadou", kTichContrib,
                   slotOf(GCf_TichCadouContrib)));
    return l;
}

}  // namespace

// The list is built at the first call and then stays, so references and pointers to its entries
// remain good. The entries hold no values: the slots lead to the globals, so a later load of the
// parameters shows through without a rebuild.
const std::vector<Switch>& Switches() {
    static const std::vector<Switch> list = build();
    return list;
}

// The entry at index i names the frame that the switches call i, and FrameCaptions holds the
// heading of the same frame at the same index. A new frame needs a line in both, at the same
// place, and a larger array size in both.
const std::array<const char*, 20>& FrameEntries() {
    static const std::array<const char*, 20> entries = {"Salar de baza",
                                                        "Vechimi, sporuri",
                                                        "Ore suplimentare",
                                                        "Ore noapte",
                                                        "Mod de impozitare",
                                                        "Baze de calcul foi de boala",
                                                        "Procente foi boala",
                                                        "Prime, beneficii",
                                                        "In zile libere, cu ora, garzi",
                                                        "Evenimente, obligatii",
                                                        "Intreruperi, somaj tehnic",
                                                        "Concedii",
                                                        "Avansuri",
                                                        "Adaosuri, diminuari, penalizari",
                                                        "Alte sume",
                                                        "Mod calcul contributii",
                                                        "Realizari",
                                                        "Diferente BC, contrib., impozit, FB",
                                                        "Specifice",
                                                        "Diverse"};
    return entries;
}

// The longer headings, index for index with FrameEntries: entry 12 is "Avansuri" there and "
// Avansuri chenzinale " here. The spaces round the words are part of the text.
const std::array<const char*, 20>& FrameCaptions() {
    static const std::array<const char*, 20> captions = {" Salar de baza ",
                                                         " Vechimi, sporuri ",
                                                         " Ore suplimentare ",
                                                         " Ore noapte ",
                                                         " Mod de impozitare ",
                                                         " Baze de calcul foi de boala ",
                                                         " Procente foi boala ",
                                                         " Prime / Beneficii ",
                                                         " Lucrat in zile libere / Cu ora / Garzi ",
                                                         " Evenimente / Obligatii ",
                                                         "Intreruperi / Somaj tehnic ",
                                                         " Concedii ",
                                                         " Avansuri chenzinale ",
                                                         " Adaosuri, diminuari, penalizari ",
                                                         " Alte sume ",
                                                         " Mod de calcul contributii ",
                                                         " Realizari ",
                                                         " Diferente BC, contributii, impozit, FB ",
                                                         " Specifice ",
                                                         " Diverse "};
    return captions;
}

QString NumberText(double v) {
    // A whole number is written without decimals: 12.0 gives "12". The limit keeps the cast to a
    // 64-bit integer within its range, where a larger double would make it undefined, and below it
    // a double still holds each whole number exactly.
    if (v == std::floor(v) && std::fabs(v) < 1e15) return QString::number(qint64(v));
    // Four decimals are written, the closing zeros cut and the point changed to the regional sign:
    // 7.25 goes through "7.2500" and "7.25" to "7,25" where the separator is a comma.
    return controls::ShownDecimals(QString::number(v, 'f', 4).remove(QRegularExpression(QStringLiteral("0+$"))));
}

QString ValueText(const Value& v) {
    // A value that was never set shows as a blank box, so the clerk can tell it from a stored 0,
    // which shows as "0".
    if (v.isNull() || v.isEmpty()) return QString();
    if (v.isNumeric()) return NumberText(v.toDouble());
    return v.toText();
}

// Returns false and leaves out as it was when the text does not fit, which only Whole, Decimal and
// Money can report. Text, Number, LeadWhole and LeadMoney accept whatever they get, so a caller
// learns nothing about the text from their true.
bool ConvertText(Conv conv, const QString& text, Value& out) {
    // A sign is allowed and at least one digit is needed: "12" and "-3" pass, while "12.0" and a
    // blank text are refused.
    static const QRegularExpression whole(QStringLiteral("^[-+]?\\d+$"));
    // Digits may be missing on one side of the point but not on both: "5.", ".5" and "-2.75" pass,
    // "." and "1.2.3" do not. An exponent such as "1e3" is refused too.
    static const QRegularExpression decimal(QStringLiteral("^[-+]?(\\d+\\.?\\d*|\\.\\d+)$"));
    // The decimals after the point or after the regional separator, as the boxes take them.
    const QString t = controls::PointDecimals(text.trimmed());
    switch (conv) {
        case Conv::Text:
            // The text goes in as typed, with its outer spaces and its own decimal sign; the
            // trimmed copy t serves only the three strict conversions.
            out = Value(text);
            return true;
        case Conv::Number:
            out = Value(modGenerals::ValRegional(text));
            return true;
        case Conv::LeadWhole:
            // lround takes halves away from zero: 2.5 becomes 3 and -2.5 becomes -3. A plain cast
            // would cut the decimals off instead.
            out = Value(int32_t(std::lround(modGenerals::ValRegional(text))));
            return true;
        case Conv::LeadMoney:
            // The inner Value is there only for its conversion to Currency; the outer one carries
            // the result, so the slot receives an amount and not a double.
            out = Value(Value(modGenerals::ValRegional(text)).toCurrency());
            return true;
        case Conv::Whole:
            if (!whole.match(t).hasMatch()) return false;
            out = Value(int32_t(t.toLongLong()));
            return true;
        case Conv::Decimal:
            if (!decimal.match(t).hasMatch()) return false;
            out = Value(t.toDouble());
            return true;
        case Conv::Money:
            if (!decimal.match(t).hasMatch()) return false;
            out = Value(Value(t.toDouble()).toCurrency());
            return true;
    }
    return false;
}

namespace {

// The values the save sets beyond those of the switches.
std::vector<Slot> extraSlots() {
    // These have no control of their own, so the walk through the switches would miss them, and a
    // restored snapshot would leave them at the new values. Any further global that the save sets
    // without a switch belongs here. Take and Restore both call this and count on the same order.
    return {slotOf(GCf_CuZile75),    slotOf(GCf_CuTM),      slotOf(GCf_CuIB),
            slotOf(GCf_CuOreReduse), slotOf(GCf_DelegMod2), slotOf(GCf_Bz75_2)};
}

}  // namespace

// Fills one list with the values of the switches that have a slot, in list order, followed by the
// extra ones; the columns of the configuration table go into a second list. No names are stored,
// so the position alone tells which value belongs to which variable.
Snapshot Snapshot::Take() {
    Snapshot s;
    for (const Switch& sw : Switches())
        if (sw.slot) s.values_.push_back(sw.slot.get());
    for (const Slot& slot : extraSlots()) s.values_.push_back(slot.get());
    for (const auto& c : staff::ModSQLs::CfgPGColumns()) s.columns_.push_back(c.get());
    // The whole array is copied because the switches do not reach all of it: for kinds 16 and 17
    // the check boxes are bound to column 0, so columns 16 and 17 of rows 1 and 2 have no slot.
    s.prFB_ = GCf_PrFB;
    return s;
}

// Walks the same lists as Take with running indexes and no check of the sizes, so both methods
// must change together. A global reached by more than one of the lists is written more than once;
// all the copies were taken at one moment, and the last write stands.
void Snapshot::Restore() const {
    size_t k = 0;
    for (const auto& c : staff::ModSQLs::CfgPGColumns()) c.set(columns_[k++]);
    size_t i = 0;
    // The same test as in Take. A switch without a slot, such as the two guard base combos, took
    // no place in the list; counting it here would move each later value to the wrong variable.
    for (const Switch& sw : Switches())
        if (sw.slot) sw.slot.set(values_[i++]);
    for (const Slot& slot : extraSlots()) slot.set(values_[i++]);
    GCf_PrFB = prFB_;
}

// Copies the three values of which ClearStatements needs to know whether they have just been
// switched off. Call it while the globals still hold the old settings; taken after the new ones
// are in, old and new would be equal and those columns would not be cleared.
Before Before::Current() {
    return {GCf_OreZiCuZec, GCf_CuZile75, GCf_CuTM};
}

namespace {

// A parameter that was never set counts as off, just like a stored 0. The two blank cases are
// tested first, so that only a value that is there is turned into a number.
bool off(const Value& v) {
    return v.isNull() || v.isEmpty() || v.toDouble() == 0;
}
// For the globals kept as a plain 16-bit number, which can have no null state.
bool off(int16_t v) {
    return v == 0;
}

}  // namespace

// Builds the statements that zero the month's columns of features now switched off, and only
// returns them; running them, in the order given, is left to the caller. The globals must already
// hold the new settings and before the old ones. Most tests look at the present state alone, so
// the same columns are zeroed again at each call while a feature stays off, which changes nothing
// in rows already at 0.
QStringList ClearStatements(const Before& before) {
    // The condition is added straight to the end of each statement, and the salary statement goes
    // on after it with AND. It therefore has to be a full WHERE clause that begins with its own
    // space.
    const QString where = DBUtils::MonthWhere();
    const QString ext = DBUtils::MonthTable(QStringLiteral("Extensii"));
    const QString cor = DBUtils::MonthTable(QStringLiteral("Corvalt"));
    QStringList out;
    // Gathers the columns of a call into one UPDATE: E({"PremCon", "PremConNet"}) gives an UPDATE
    // of the Extensii table with SET PremCon=0,PremConNet=0 and the month's condition.
    auto zero = [&](const QString& table, std::initializer_list<const char*> columns) {
        QStringList sets;
        for (const char* c : columns) sets << QLatin1String(c) + QStringLiteral("=0");
        out << QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + sets.join(QLatin1Char(',')) +
                   where;
    };
    // E writes to the month's Extensii table and C to its Corvalt table. A column has to be named
    // under the table that holds it, or the statement would fail when it is run.
    auto E = [&](std::initializer_list<const char*> columns) { zero(ext, columns); };
    auto C = [&](std::initializer_list<const char*> columns) { zero(cor, columns); };

    // Whole hours per day only when the clerk has just switched fractional hours off.
    if (off(GCf_OreZiCuZec) && !off(before.oreZiCuZec))
        out << QStringLiteral("UPDATE ") + cor + QStringLiteral(" SET Ore_Zi=ROUND(Ore_Zi,0)") + where;
    if (off(GCf_CuAcoReg)) E({"OreAcord", "LeiAcord", "OreRegie", "LeiRegie"});
    if (off(GCf_CuOreZLib)) E({"OreZLib", "LeiZLib"});
    if (off(GCf_CuPlCuOra)) E({"OreCuOra", "LeiOra", "LeiCuOra"});
    if (off(GCf_CuOreGarda))
        E({"OreGarda", "OreGarda2", "OreGarda3", "OreGarda4", "LeiGarda"});
    else if (GCf_CuOreGarda.toDouble() == 1)
        E({"OreGarda2", "OreGarda3", "OreGarda4"});
    // The exceptions to the guard base mean nothing without guards, so they are cleared when
    // either switch is off, even if the exceptions themselves are still set to 1.
    if (off(GCf_CuOreGarda) || off(GCf_CuExcGarda)) E({"ExcGarda", "BazaGarda"});
    if (off(GCf_CuOreNoapte)) E({"OreNoapte", "LeiNoapte"});
    // GCf_NrOreSup holds the number of kinds less one, so 0 keeps only OreSup0, 1 keeps OreSup0
    // and OreSup1, and 2 keeps all three. The amount in LeiSupli goes only when overtime as a
    // whole is off.
    if (off(GCf_CuOreSupli))
        E({"OreSup0", "OreSup1", "OreSup2", "LeiSupli"});
    else if (off(GCf_NrOreSup))
        E({"OreSup1", "OreSup2"});
    else if (GCf_NrOreSup.toDouble() == 1)
        E({"OreSup2"});
    if (off(GCf_CuCompConc)) E({"ZCompConc", "LeiCompConc"});
    if (off(GCf_CuStudPl)) C({"LZStudii", "LeiStudii"});
    if (off(GCf_CuEvFam)) E({"ZEvFam", "LZEvFam", "LeiEvFam"});
    if (off(GCf_CuOblig)) E({"ZOblig", "LZOblig", "LeiOblig"});
    // In days (1) the hour columns are cleared, in hours (2) the day columns. LeiDeleg stays in
    // both cases, as the amount belongs to either way of counting.
    if (off(GCf_CuDeleg))
        E({"ZDeleg", "LZDeleg", "LeiDeleg", "ODeleg", "LODeleg"});
    else if (GCf_CuDeleg.toDouble() == 1)
        E({"ODeleg", "LODeleg"});
    else if (GCf_CuDeleg.toDouble() == 2)
        E({"ZDeleg", "LZDeleg"});
    if (off(GCf_CuOreReduse)) E({"orereduse", "bzorereduse", "leiorereduse"});
    if (off(GCf_CuOreGreva)) E({"oregreva"});
    // The 75% days and the telework columns only when the clerk has just switched them off.
    if (off(GCf_CuZile75) && !off(before.cuZile75))
        E({"Zile75", "LZ75", "Lei_75", "Zile75Plus", "LZ75Plus", "Lei_75Plus"});
    // The comparison with the old value limits this to the one save in which the switch goes off.
    // Later saves leave the columns as they are, unlike most of the other tests here.
    if (off(GCf_CuTM) && !off(before.cuTM)) E({"ZileTM", "LZTM", "LeiTM"});
    if (off(GCf_CuIB)) E({"ZileIB", "LZIB", "LeiIB"});
    // Three cases: interruptions off zeroes hours, percentage and amount; on with a general
    // percentage writes that percentage into each row of the month; on without one leaves the
    // percentages entered by row. A general percentage that was never set is written as 0, so the
    // statement still has a number.
    if (off(GCf_CuIntre))
        E({"OreIntre", "PrIntre", "LeiIntre"});
    else if (!off(GCf_CuPrGenIntre))
        out << QStringLiteral("UPDATE ") + ext + QStringLiteral(" SET PrIntre=") +
                   Value(GCf_PrGenIntre.isNull() || GCf_PrGenIntre.isEmpty() ? 0.0
                                                                             : GCf_PrGenIntre.toDouble())
                       .toInvariantString() +
                   where;
    if (off(GCf_CuSoTeh)) E({"ZSoTeh", "LeiSoTeh"});
    if (off(GCf_CuStimul)) E({"Stimulente"});
    if (off(GCf_CuComExam)) E({"ComExam"});
    if (off(GCf_CuPremCon)) E({"PremCon", "PremConNet"});
    // When the holiday bonus is off, its amount goes along with the two columns of its separate
    // tax. When it is granted but not taxed separately, only those two are cleared and PremVac
    // stays. The annual bonus and the benefit below follow the same pattern.
    if (off(GCf_CuPremVac))
        E({"PremVac", "VBCPremVac", "ImpPremVac"});
    else if (off(GCf_PremVacImpSep))
        E({"VBCPremVac", "ImpPremVac"});
    if (off(GCf_CuPremAn))
        E({"PremAn", "VBCPremAn", "ImpPremAn"});
    else if (off(GCf_PremAnImpSep))
        E({"VBCPremAn", "ImpPremAn"});
    if (off(GCf_CuBenef))
        E({"Benef", "VBCBenef", "ImpBenef"});
    else if (off(GCf_BenefImpSep))
        E({"VBCBenef", "ImpBenef"});
    if (off(GCf_CuPremSpec)) E({"PremSpec", "PremSpecNI"});
    if (off(GCf_CuMedZCo2)) E({"MedZCo2"});
    if (off(GCf_CuAvaCon)) E({"AvaCon"});
    if (off(GCf_CuNeimpo)) E({"Neimpo"});
    if (off(GCf_CuRegImpo)) C({"RegulImpo"});
    if (off(GCf_CuDifRestPl)) C({"DifRestPl"});
    if (off(GCf_CuAlteDed)) E({"AlteDed"});
    if (off(GCf_CuAlteFond)) E({"AlteFond"});
    // GCf_CuAlteImpo is not bound to any switch of this window, so the value it holds from
    // elsewhere decides here.
    if (off(GCf_CuAlteImpo)) E({"AlteImpo"});
    if (off(GCf_CuRestPlCard)) E({"RestPlCard"});
    if (off(GCf_MkFGar)) C({"Baza_FdGar"});
    if (off(GCf_CuDifConImp)) {
        E({"DifCiSom", "DifCiCAS", "DifCiAsS", "DifImp"});
    } else {
        // Each bit that is not set clears the column of its row on frame 17. With 5 (bits 1 and 4)
        // the differences of unemployment and health are kept, and DifCiCAS and DifImp are zeroed.
        const int bits = GCf_CuDifConImp.toInt32();
        if (!(bits & 1)) E({"DifCiSom"});
        if (!(bits & 2)) E({"DifCiCAS"});
        if (!(bits & 4)) E({"DifCiAsS"});
        if (!(bits & 8)) E({"DifImp"});
    }
    if (off(GCf_CuDifCM)) E({"LDCMFS", "ZDCMFS", "LDCMCAS", "ZDCMCAS"});
    if (off(GCf_CuDifBCCiSom)) E({"DifBCCiSom"});
    if (off(GCf_CuDifBCCiAsS)) E({"DifBCCiAsS"});
    if (off(GCf_CuDifBCCiCAS)) E({"DifBCCiCAS"});
    if (off(GCf_CuDifBCImpozit)) E({"DifBCImpozit", "DifBCImpozit_FDed"});

    // Salary in foreign currency: the negotiated salary follows the reference rate.
    if (!off(GCf_CuSalVal)) {
        // The number goes into the text of the statement, so it is written with a point in any
        // regional setting; a comma would split it in two in SQL.
        const QString rate = Value(GCf_CursRef).toInvariantString();
        // Ties the Extensii row to the Corvalt row being updated by unit, year, month and employee
        // number. It starts with FROM because it is used three times, behind two different
        // selected expressions and behind SELECT 1.
        const QString match = QStringLiteral(" FROM ") + ext + QStringLiteral(" x WHERE x.Cod_Unit=") + cor +
                              QStringLiteral(".Cod_Unit AND x.Anul=") + cor +
                              QStringLiteral(".Anul AND x.Luna=") + cor +
                              QStringLiteral(".Luna AND x.Marca=") + cor + QStringLiteral(".Marca");
        // With SalVal 100, a rate of 5 and CursSal 20, SalNeg becomes 500 and Salar 520. The
        // EXISTS at the end leaves out employees without an Extensii row: for them the inner
        // queries would find nothing and both salaries would be set to NULL.
        out << QStringLiteral("UPDATE ") + cor + QStringLiteral(" SET SalNeg=(SELECT x.SalVal*") + rate +
                   match + QStringLiteral("),Salar=(SELECT x.CursSal+x.SalVal*") + rate + match +
                   QStringLiteral(")") + where + QStringLiteral(" AND EXISTS (SELECT 1") + match +
                   QStringLiteral(")");
    } else {
        // Without salaries in foreign currency only the two currency columns are cleared; SalNeg
        // and Salar keep the values they have.
        E({"SalVal", "CursSal"});
    }
    if (off(GCf_CuTicMasa)) C({"CuTichMasa", "ExcTichMasa", "NrTichMasa"});
    // The list is empty when no test applied, so the caller must be ready to have nothing to run.
    return out;
}

// The check boxes that take the highlight colour while they have the focus.
const QSet<QString>& Highlighted() {
    // The lambda runs once, at the first call, and fills the set. Control arrays stand here
    // without an index: "DBck_CuAdaos" covers "DBck_CuAdaos(0)" and "DBck_CuAdaos(1)", so the
    // index must be cut off before a name is looked up. One entry, DBcb_CuFdSolidaritate, is a
    // combo.
    static const QSet<QString> names = [] {
        QSet<QString> s;
        for (const char* n : {"DBck_RotSBz",
                              "DBCk_Vech",
                              "DBck_CuOreSupli",
                              "DBck_TipKOreSup",
                              "DBck_CuOreNoapte",
                              "DBck_ModImp",
                              "DBck_ImpRot",
                              "DBck_MajImpoLa1",
                              "DBck_BzFBPlaf",
                              "DBck_BzPSPlaf",
                              "DBck_BzFBPrest",
                              "DBck_FBdAsS",
                              "DBck_iCop2DTM",
                              "DBck_CuDetFB",
                              "DBck_BoIcScSom",
                              "DBck_BoSLScImp",
                              "DBck_BoIcScImp",
                              "DBck_BoCbScImp",
                              "DBck_BoRmScImp",
                              "DBck_Bo17ScImp",
                              "DBck_CASAltFond",
                              "DBck_FUSAltFond",
                              "DBck_MajContLa1",
                              "DBck_CuFBUnit",
                              "DBck_CuFBAsig",
                              "DBck_CuStimul",
                              "DBck_CuPremVac",
                              "DBck_PremVacImpSep",
                              "DBck_CuPremCon",
                              "DBck_CuPremAn",
                              "DBck_PremAnImpSep",
                              "DBck_CuBenef",
                              "DBck_BenefImpSep",
                              "DBck_CuPremSpec",
                              "DBck_CuPremCadou",
                              "DBck_CuOreZLib",
                              "DBck_CuPlCuOra",
                              "DBck_Su",
                              "DBck_Pr",
                              "DBck_CuEvFam",
                              "DBck_CuOblig",
                              "DBck_CuIntre",
                              "DBck_CuPrGenIntre",
                              "DBck_CuSoTeh",
                              "DBck_SoTehPlafonat",
                              "DBck_CuStudPl",
                              "DBck_CuAvans",
                              "DBck_CuMedZCo2",
                              "DBck_KConcIndiv",
                              "DBck_CuAvaCon",
                              "DBck_CuCompConc",
                              "DBck_CuAvansPlan",
                              "DBck_CuPrAvans",
                              "DBck_CuPrGenAvans",
                              "DBck_CuRotAvans",
                              "DBck_CuAdaos",
                              "DBck_CuDimin",
                              "DBck_CuPenal",
                              "DBck_CuPrReal",
                              "DBck_CuAcoReg",
                              "DBck_CuRealiz",
                              "DBck_CuNeimpo",
                              "DBck_CuRegImpo",
                              "DBck_CuDifRestPl",
                              "DBck_CuAlteDed",
                              "DBck_CuAlteFond",
                              "DBck_CuComExam",
                              "DBck_CuRestPlCard",
                              "DBck_CuDifConImp",
                              "DBck_CuDifCM",
                              "DBck_CuDifBCCiSom",
                              "DBck_CuDifBCCiAsS",
                              "DBck_CuDifBCCiCAS",
                              "DBck_CuDifBCImpozit",
                              "DBck_CuSalVal",
                              "DBck_CuVRSp",
                              "DBck_L118",
                              "DBck_L285",
                              "DBck_L118_FaraStim",
                              "DBck_L118_FaraPrimVac",
                              "DBck_L118_CuDif",
                              "DBck_CuTicMasa",
                              "DBcb_CuFdSolidaritate"})
            s.insert(QLatin1String(n));
        return s;
    }();
    return names;
}

// The text boxes whose whole text is selected when they get the focus.
const QSet<QString>& SelectedOnFocus() {
    // These too are names without an index, so "DBtx_PrOreSup" covers all three overtime
    // percentages and "DBtx_LimDeg" both limits.
    static const QSet<QString> names = {QStringLiteral("DBtx_PrOreSup"),   QStringLiteral("DBtx_PrSpNoapte"),
                                        QStringLiteral("DBtx_NrTImpo"),    QStringLiteral("DBtx_LimDeg"),
                                        QStringLiteral("DBtx_RotDed"),     QStringLiteral("DBtx_SumRotImp"),
                                        QStringLiteral("DBtx_NrLuniBoOb"), QStringLiteral("DBtx_NrLuniBoSp"),
                                        QStringLiteral("DBtx_NrLuniBoIc"), QStringLiteral("DBtx_NrLuniBoRM"),
                                        QStringLiteral("DBtx_RotFB"),      QStringLiteral("DBtx_LimPremSpec"),
                                        QStringLiteral("DBtx_PrGenIntre"), QStringLiteral("DBtx_NrTConc"),
                                        QStringLiteral("DBtx_PrGenAvans"), QStringLiteral("DBtx_RotAvans"),
                                        QStringLiteral("DBtx_VRSp")};
    return names;
}

// The boxes into which neither a decimal point nor a minus sign can be typed.
const QSet<QString>& NoPointNoMinus() {
    // This concerns typing only and is separate from the conversion of the switch: DBtx_VRSp is
    // listed here although its Conv::Decimal would accept a decimal sign.
    static const QSet<QString> names = {QStringLiteral("DBtx_SumRotSBz"), QStringLiteral("DBtx_VRSp"),
                                        QStringLiteral("DBtx_Vacant"), QStringLiteral("DBtx_CodVarnek"),
                                        QStringLiteral("DBtx_NrTicMasa")};
    return names;
}

// Dependents enabled while the trigger of a click is ticked.
const QHash<QString, QStringList>& ClickDependents() {
    // Keyed by the control that is clicked. Chains are given link by link: DBck_CuAvans leads to
    // DBck_CuAvansPlan, that one to DBck_CuPrAvans, and this to the percentages. A control can
    // hang on two triggers, as DBtx_PrGenIntre does. The masters in build() are a separate record
    // of such links and include some without an entry here, DBck_CuOreSupli for one, so look at
    // both when a dependency changes.
    static const QHash<QString, QStringList> rules = {
        {QStringLiteral("DBck_RotSBz"), {QStringLiteral("DBtx_SumRotSBz"), QStringLiteral("DBcb_ModRotSBz")}},
        {QStringLiteral("DBck_CuOreNoapte"),
         {QStringLiteral("DBtx_PrSpNoapte"), QStringLiteral("DBcb_BzSpNoapte")}},
        {QStringLiteral("DBck_ImpRot"), {QStringLiteral("DBtx_SumRotImp"), QStringLiteral("DBcb_ModRotImp")}},
        {QStringLiteral("DBck_CuPremVac"), {QStringLiteral("DBck_PremVacImpSep")}},
        {QStringLiteral("DBck_CuPremAn"), {QStringLiteral("DBck_PremAnImpSep")}},
        {QStringLiteral("DBck_CuBenef"), {QStringLiteral("DBck_BenefImpSep")}},
        {QStringLiteral("DBck_CuOreZLib"),
         {QStringLiteral("DBtx_PrSpZLib"), QStringLiteral("DBcb_BzOreZLib")}},
        {QStringLiteral("DBck_CuPlCuOra"), {QStringLiteral("DBcb_BzPlCuOra")}},
        {QStringLiteral("DBck_CuEvFam"), {QStringLiteral("DBcb_BzEvFam")}},
        {QStringLiteral("DBck_CuOblig"), {QStringLiteral("DBcb_BzOblig")}},
        {QStringLiteral("DBck_CuIntre"),
         {QStringLiteral("DBck_CuPrGenIntre"), QStringLiteral("DBtx_PrGenIntre"),
          QStringLiteral("DBcb_BzIntre")}},
        {QStringLiteral("DBck_CuPrGenIntre"), {QStringLiteral("DBtx_PrGenIntre")}},
        {QStringLiteral("DBck_CuSoTeh"),
         {QStringLiteral("DBtx_PrSoTeh"), QStringLiteral("DBcb_BzSoTeh"), QStringLiteral("DBcb_SoTehScAjat"),
          QStringLiteral("DBcb_SoTehScAtor"), QStringLiteral("DBck_SoTehPlafonat"),
          QStringLiteral("DBck_SoTehCalcDedPers"), QStringLiteral("DBck_SoTehAplicDedPers"),
          QStringLiteral("DBck_SoTehCaStagiu")}},
        {QStringLiteral("DBck_CuStudPl"), {QStringLiteral("DBcb_BzStudPl")}},
        {QStringLiteral("DBck_CuAvans"), {QStringLiteral("DBck_CuAvansPlan")}},
        {QStringLiteral("DBck_CuAvansPlan"), {QStringLiteral("DBck_CuPrAvans")}},
        {QStringLiteral("DBck_CuPrAvans"),
         {QStringLiteral("DBck_CuPrGenAvans"), QStringLiteral("DBtx_PrGenAvans"),
          QStringLiteral("DBck_CuRotAvans")}},
        {QStringLiteral("DBck_CuPrGenAvans"), {QStringLiteral("DBtx_PrGenAvans")}},
        {QStringLiteral("DBck_CuRotAvans"), {QStringLiteral("DBtx_RotAvans")}},
        {QStringLiteral("DBck_CuAcoReg"), {QStringLiteral("DBck_CuRealiz")}},
        {QStringLiteral("DBck_CuAlteDed"), {QStringLiteral("DBcb_PensEuro")}},
    };
    return rules;
}

}  // namespace corvalt::setup::cfgpg
