/*
 * Describes the boxes and rows of a window as tables, and answers questions about a box from its
 * name. kBoxes ties each box to its source, column, key rule, rounding and a condition, while the
 * cell lists set the same boxes in captioned rows with conditions of their own. The box name is
 * the only link between the two, so it must match to the letter, index in parentheses included.
 * Conditions are stored as functions that read the GCf_ globals when called, so they follow the
 * configuration loaded at that moment, whereas the lists themselves are put together once at
 * program start.
 */
#include "paysums/AlteSumModel.h"

#include <iterator>

#include "schema/OtherSums.h"
#include "shell/Globals.h"

namespace corvalt::paysums::altesum {

using sums::on;

namespace {

// ---- configuration rules ----
int monthIndex() {
    // Numbers months consecutively, so that periods compare as plain integers across a year's end:
    // December 2022 gives 2022 * 12 + 12 = 24276 and January 2023 gives 2023 * 12 + 1 = 24277.
    return int(GCf_A_s) * 12 + int(GCf_L_s);
}
// The limit is December 2007 (2007 * 12 + 12 = 24096) and the comparison is strict, so January
// 2008, 24097, is the first month that passes.
bool from2008() {
    return monthIndex() > 24096;
}
// Needs both the month and the rule's switch: December 2022 is 24276 and fails, January 2023 is
// 24277 and passes, but only while GCf_2023 is above 0. A month of 2024 with the switch at 0 is
// outside the period too.
bool benefitsPeriod() {
    return monthIndex() > 24276 && GCf_2023 > 0;
}
bool euro() {
    return on(GCf_PlafonarePensSanInEuro);
}
// A null or empty setting counts as 0, so none of the four difference rows that depend on a bit is
// on. Otherwise the number is cut to an integer whose bits difBit1 to difBit8 test one by one.
int difBits() {
    return GCf_CuDifConImp.isNull() || GCf_CuDifConImp.isEmpty() ? 0 : int(GCf_CuDifConImp.toDouble());
}

// Stands in a table where a row or box has no setting to depend on; the tables hold function
// pointers, so a plain true would not fit.
bool always() {
    return true;
}
// As a box's condition it marks the amounts that no configuration turns on, such as the "Ded"
// boxes of the benefits. As the last condition of a cell it goes with a row that has no first box.
bool never() {
    return false;
}

// The percent form and the sum form below exclude each other: with GCf_CuAdaos on, exactly one of
// the two holds, chosen by GCf_CuPrAdaos; with it off, neither does, whatever GCf_CuPrAdaos says.
// The pairs for Dimin and Penal work the same way.
bool cuAdaosPr() {
    return on(GCf_CuAdaos) && on(GCf_CuPrAdaos);
}
bool cuAdaosSum() {
    return on(GCf_CuAdaos) && !on(GCf_CuPrAdaos);
}
bool cuDiminPr() {
    return on(GCf_CuDimin) && on(GCf_CuPrDimin);
}
bool cuDiminSum() {
    return on(GCf_CuDimin) && !on(GCf_CuPrDimin);
}
bool cuPenalPr() {
    return on(GCf_CuPenal) && on(GCf_CuPrPenal);
}
bool cuPenalSum() {
    return on(GCf_CuPenal) && !on(GCf_CuPrPenal);
}
// Has no sum counterpart, unlike the three pairs above: DBtx_PremProc(0) takes this condition and
// DBtx_PremProc(1) has never.
bool cuPremProc() {
    return on(GCf_CuPremProc);
}
bool cuComExam() {
    return on(GCf_CuComExam);
}
// Governs the row of DBtx_AlteDed and the two DBtx_PrimaSanDed boxes; the box DBtx_AlteDed itself
// has always in kNamedBoxes, so the switch reaches it only through its row.
bool cuAlteDed() {
    return on(GCf_CuAlteDed);
}
// The switch alone is not enough: for December 2007 the cumulated deduction is off even with
// GCf_CuAlteDed on, and from January 2008 it follows the switch.
bool cuAlteDedCum() {
    return on(GCf_CuAlteDed) && from2008();
}
// Holds for zero and for negative values alike. Only the box DBtx_TichMasa depends on it; the row
// lb_TicheteMasa in the flow has always.
bool ticketsTyped() {
    return GCf_CuTicMasa <= 0;
}

// clang-format off
const BoxSpec kNamedBoxes[] = {
    {"DBtx_PensFac", Src::Extensii, "PensFacPlus", Keys::Free, Round::None, always},
    {"DBtx_Adaos(0)", Src::Extensii, "ProcAdaos", Keys::NoDotMinus, Round::None, cuAdaosPr},
    {"DBtx_Adaos(1)", Src::Extensii, "Adaos", Keys::NoDotMinus, Round::None, cuAdaosSum},
    {"DBtx_Dimin(0)", Src::Extensii, "ProcDimin", Keys::NoDotMinus, Round::None, cuDiminPr},
    {"DBtx_Dimin(1)", Src::Extensii, "Dimin", Keys::NoDotMinus, Round::None, cuDiminSum},
    {"DBtx_Penal(0)", Src::Extensii, "ProcPenal", Keys::NoDotMinus, Round::None, cuPenalPr},
    {"DBtx_Penal(1)", Src::Extensii, "Penal", Keys::NoDotMinus, Round::None, cuPenalSum},
    {"DBtx_PremProc(0)", Src::Extensii, "PrPremProc", Keys::NoDotMinus, Round::None, cuPremProc},
    {"DBtx_PremProc(1)", Src::Extensii, "PremProc", Keys::Free, Round::None, never},
    {"DBtx_ComExam", Src::Extensii, "ComExam", Keys::NoDotMinus, Round::Whole, cuComExam},
    {"DBtx_AlteFond", Src::Extensii, "AlteFond", Keys::NoDotMinus, Round::Whole, always},
    {"DBtx_AlteImpo", Src::Extensii, "AlteImpo", Keys::NoDotMinus, Round::Whole, always},
    {"DBtx_Dobanda1", Src::Corvalt, "Dobanda1", Keys::Free, Round::Whole, benefitsPeriod},
    {"DBtx_Dobanda2", Src::Corvalt, "Dobanda2", Keys::Free, Round::Whole, benefitsPeriod},
    {"DBtx_TichMasa", Src::Corvalt, "ValTichMasa", Keys::NoDot, Round::Whole, ticketsTyped},
    {"DBtx_TichCadou", Src::Extensii, "ValTichCadou", Keys::NoDot, Round::Whole, always},
    {"DBtx_AlteDed", Src::Extensii, "AlteDed", Keys::NoDotMinus, Round::Whole, always},
    {"DBtx_AlteDedEfCum", Src::Extensii, "AlteDedEfCum", Keys::NoMinus, Round::WholeUnlessEuro, cuAlteDedCum},
    {"DBtx_Neimpo", Src::Extensii, "Neimpo", Keys::NoDotMinus, Round::Whole, always},
    {"DBtx_RegulImpo", Src::Corvalt, "RegulImpo", Keys::NoDot, Round::Whole, always},
    {"DBtx_Avantaje", Src::Extensii, "Benef", Keys::NoDotMinus, Round::Whole, always},
    {"DBtx_PrimaSanDedLC", Src::Extensii, "PrimaSanDedLC", Keys::NoDotMinus, Round::Whole, cuAlteDed},
    {"DBtx_PrimaSanDedTOT", Src::Extensii, "PrimaSanDedTOT", Keys::NoMinus, Round::WholeUnlessEuro, cuAlteDed},
    {"DBtx_DiurnaRO_zile", Src::Corvalt, "DiurnaRO_zile", Keys::NoDotMinus, Round::None, always},
    {"DBtx_DiurnaRO_total", Src::Corvalt, "DiurnaRO_total", Keys::NoDotMinus, Round::None, always},
    {"DBtx_DiurnaRO_ded", Src::Corvalt, "DiurnaRO_ded", Keys::Free, Round::None, never},
    {"DBtx_DiurnaStrain_zile", Src::Corvalt, "DiurnaStrain_zile", Keys::NoDotMinus, Round::None, always},
    {"DBtx_DiurnaStrain_total", Src::Corvalt, "DiurnaStrain_total", Keys::NoDotMinus, Round::None, always},
    {"DBtx_DiurnaStrain_ded", Src::Corvalt, "DiurnaStrain_ded", Keys::NoDotMinus, Round::None, always},
    {"DBtx_DiurnaTotal_ded", Src::Corvalt, "DiurnaTotal_ded", Keys::Free, Round::None, never},
    // The benefits group.
    {"DBtx_MobilitateLC", Src::Corvalt, "LeiMobilitate", Keys::Free, Round::Whole, benefitsPeriod},
    {"DBtx_MobilitateDedLC", Src::Corvalt, "LeiMobilitateDedLC", Keys::Free, Round::None, never},
    {"DBtx_HranaLC", Src::Corvalt, "LeiHrana", Keys::Free, Round::Whole, benefitsPeriod},
    {"DBtx_HranaDedLC", Src::Corvalt, "LeiHranaDedLC", Keys::Free, Round::None, never},
    {"DBtx_ChirieLC", Src::Corvalt, "LeiChirie", Keys::Free, Round::Whole, benefitsPeriod},
    {"DBtx_ChirieDedLC", Src::Corvalt, "LeiChirieDedLC", Keys::Free, Round::None, never},
    {"DBtx_TurismLC", Src::Corvalt, "LeiTurism", Keys::Free, Round::Whole, benefitsPeriod},
    {"DBtx_TurismDedLC", Src::Corvalt, "LeiTurismDedLC", Keys::Free, Round::None, never},
    {"DBtx_PensieLC", Src::Corvalt, "LeiPensieLC", Keys::Free, Round::Whole, benefitsPeriod},
    {"DBtx_PensieDedLC", Src::Corvalt, "LeiPensieDedLC", Keys::Free, Round::None, never},
    {"DBtx_PensieDedTOT", Src::Corvalt, "LeiPensieDedTOT", Keys::Free, Round::None, never},
    {"DBtx_SanatateLC", Src::Corvalt, "LeiSanatateLC", Keys::Free, Round::Whole, benefitsPeriod},
    {"DBtx_SanatateDedLC", Src::Corvalt, "LeiSanatateDedLC", Keys::Free, Round::None, never},
    {"DBtx_SanatateDedTOT", Src::Corvalt, "LeiSanatateDedTOT", Keys::Free, Round::None, never},
    {"DBtx_TeleMuncaLC", Src::Corvalt, "LeiTeleMunca", Keys::Free, Round::Whole, benefitsPeriod},
    {"DBtx_TeleMuncaDedLC", Src::Corvalt, "LeiTeleMuncaDedLC", Keys::Free, Round::None, never},
    {"DBtx_SportLC", Src::Corvalt, "LeiSportLC", Keys::Free, Round::Whole, benefitsPeriod},
    {"DBtx_SportDedLC", Src::Corvalt, "LeiSportDedLC", Keys::Free, Round::None, never},
    {"DBtx_SportDedTOT", Src::Corvalt, "LeiSportDedTOT", Keys::Free, Round::None, never},
    {"DBtx_LeiSportAngajatLC", Src::Corvalt, "LeiSportAngajatLC", Keys::Free, Round::Whole, benefitsPeriod},
    {"DBtx_LeiSportAngajatDedLC", Src::Corvalt, "LeiSportAngajatDedLC", Keys::Free, Round::None, never},
    {"DBtx_LeiSportAngajatDedTOT", Src::Corvalt, "LeiSportAngajatDedTOT", Keys::Free, Round::None, never},
    {"DBtx_LeiEDUAngajatLC", Src::Corvalt, "LeiEDUAngajatLC", Keys::Free, Round::Whole, benefitsPeriod},
    {"DBtx_LeiEDUAngajatDed", Src::Corvalt, "LeiEDUAngajatDed", Keys::Free, Round::None, never},
    {"DBtx_EDUUnitateLC", Src::Corvalt, "LeiEduUnitateLC", Keys::Free, Round::Whole, benefitsPeriod},
    {"DBtx_EDUUnitateLC_nrcopii", Src::Corvalt, "LeiEduUnitateLC_nrcopii", Keys::Free, Round::Whole, benefitsPeriod},
    {"DBtx_EDUUnitateDed", Src::Corvalt, "LeiEduUnitateDed", Keys::Free, Round::None, never},
    {"DBtx_LeiTransport", Src::Corvalt, "LeiTransport", Keys::Free, Round::Whole, benefitsPeriod},
    // Differences.
    {"DBtx_Diferente", Src::Corvalt, "Diferente", Keys::NoDot, Round::Whole, always},
    {"DBtx_DifSom", Src::Extensii, "DifCiSom", Keys::NoDot, Round::Whole, always},
    {"DBtx_DifCAS", Src::Extensii, "DifCiCAS", Keys::NoDot, Round::Whole, always},
    {"DBtx_DifAsS", Src::Extensii, "DifCiAsS", Keys::NoDot, Round::Whole, always},
    {"DBtx_DifImp", Src::Extensii, "DifImp", Keys::NoDot, Round::Whole, always},
    {"DBtx_DifBCCiSom", Src::Extensii, "DifBCCiSom", Keys::NoDot, Round::Whole, always},
    {"DBtx_DifBCCiAsS", Src::Extensii, "DifBCCiAsS", Keys::NoDot, Round::Whole, always},
    {"DBtx_DifBCCiCAS", Src::Extensii, "DifBCCiCAS", Keys::NoDot, Round::Whole, always},
    {"DBtx_DifBCImpozit", Src::Extensii, "DifBCImpozit", Keys::NoDot, Round::Whole, always},
    {"DBtx_DifBCImpozit_FDed", Src::Extensii, "DifBCImpozit_FDed", Keys::NoDot, Round::Whole, always},
    {"DBtx_DifRestP", Src::Corvalt, "DifRestPl", Keys::NoDot, Round::Whole, always},
    {"DBtx_DifRestP2", Src::Corvalt, "DifRestPl2", Keys::NoDot, Round::Whole, always},
    {"DBtx_LDCMCAS", Src::Extensii, "LDCMCAS", Keys::NoDot, Round::Whole, always},
    {"DBtx_ZDCMCAS", Src::Extensii, "ZDCMCAS", Keys::NoDot, Round::None, always},
    {"DBtx_LDCMFS", Src::Extensii, "LDCMFS", Keys::NoDot, Round::Whole, always},
    {"DBtx_ZDCMFS", Src::Extensii, "ZDCMFS", Keys::NoDot, Round::None, always},
};
// clang-format on

}  // namespace

// The boxes of the window: those above, and one for each element of "Alte sume"'s
// table (schema/OtherSums.h), an amount of whole lei typed without a sign.
const std::vector<BoxSpec> kBoxes = [] {
    // The named boxes go in first, and SpecOf takes the first match, so if an element of the table
    // repeated one of their names, the named entry would win.
    std::vector<BoxSpec> out(std::begin(kNamedBoxes), std::end(kNamedBoxes));
    // Any table other than Corvalt is taken as Extensii, so a further value of MonthTable used in
    // kOtherSums would need a case of its own here.
    for (const schema::OtherSum& e : schema::kOtherSums)
        out.push_back({e.box, e.table == schema::MonthTable::Corvalt ? Src::Corvalt : Src::Extensii, e.column,
                       Keys::NoDotMinus, Round::Whole, always});
    return out;
}();

// Searches in list order and compares the whole name with its case: "DBtx_Adaos(1)" is found,
// "DBtx_Adaos" is not. The pointer leads into kBoxes, which is const and lives until the program
// ends, so the caller must not delete it. kBoxes is filled during static initialisation, so
// initialisers in other source files cannot count on finding it ready.
const BoxSpec* SpecOf(const QString& name) {
    for (const BoxSpec& b : kBoxes)
        if (name == QLatin1String(b.name)) return &b;
    // An unknown name is an ordinary answer, not an error; callers have to test for null, as
    // Formatted does.
    return nullptr;
}

namespace {

// Condition of the whole row, in either form. The row's last condition, cuAdaosPr, then tells the
// percent form from the sum form, so this one must not look at GCf_CuPrAdaos. cuDimin and cuPenal
// serve their rows likewise.
bool cuAdaos() {
    return on(GCf_CuAdaos);
}
bool cuDimin() {
    return on(GCf_CuDimin);
}
bool cuPenal() {
    return on(GCf_CuPenal);
}
// From here to cuRegImpo the switches act on the row alone: the boxes of these rows have always in
// kNamedBoxes, so dropping the condition from the cell would cut the box loose from its setting.
bool cuAlteFond() {
    return on(GCf_CuAlteFond);
}
bool cuAlteImpo() {
    return on(GCf_CuAlteImpo);
}
bool cuNeimpo() {
    return on(GCf_CuNeimpo);
}
bool cuRegImpo() {
    return on(GCf_CuRegImpo);
}

// The flow's cells: the rows up to the other rights, the table's elements that stand
// with them, the rows up to the aids, the table's aids, the last rows.
// clang-format off
const Cell kFlowHead[] = {
    {"lb_adaos", "Adaosuri :", "DBtx_Adaos(0)", "DBtx_Adaos(1)", cuAdaos, cuAdaosPr},
    {"lb_dimin", "Diminuari : ", "DBtx_Dimin(0)", "DBtx_Dimin(1)", cuDimin, cuDiminPr},
    {"lb_penal", "Penalizari :", "DBtx_Penal(0)", "DBtx_Penal(1)", cuPenal, cuPenalPr},
    {"lb_PremProc", "Premiu procentual :", "DBtx_PremProc(0)", "DBtx_PremProc(1)", cuPremProc, cuPremProc},
};
// Each of these rows has a single box, held in the second place, with nullptr for the first and
// never as the last condition. The two rows without a label name, Dobanda and Inflatie, have
// always here although their boxes depend on benefitsPeriod, so the period has to be read from the
// box.
const Cell kFlowMiddle[] = {
    {"lb_ComExam", "Sume Com. Examin, CA...:", nullptr, "DBtx_ComExam", cuComExam, never},
    {"lb_AlteFond", "Alte fonduri (<> de FS) :", nullptr, "DBtx_AlteFond", cuAlteFond, never},
    {"lb_AlteImpo", "Alte sume impozabile :", nullptr, "DBtx_AlteImpo", cuAlteImpo, never},
    {nullptr, "Dobanda", nullptr, "DBtx_Dobanda1", always, never},
    {nullptr, "Inflatie", nullptr, "DBtx_Dobanda2", always, never},
    {"lb_TicheteMasa", "Valoare tichete masa:", nullptr, "DBtx_TichMasa", always, never},
    {"lbTichCadou", "Tichete cadou/vacanta:", nullptr, "DBtx_TichCadou", always, never},
    {"lb_AlteDed", "Alte ded. (chitanta doved.)LEI :", nullptr, "DBtx_AlteDed", cuAlteDed, never},
    {"lb_AlteDedCum", "Ded.pens(fara luna curenta)", nullptr, "DBtx_AlteDedEfCum", cuAlteDedCum, never},
    {"lb_neimpo", "Ajut asim. prest. soc. (scutite) :", nullptr, "DBtx_Neimpo", cuNeimpo, never},
};
// Kept apart from the middle rows because the table's aids are inserted between the two; a row
// added here comes after the aids, a row added to kFlowMiddle before them.
const Cell kFlowTail[] = {
    {"lb_RegulImpo", "Regularizare impozit :", nullptr, "DBtx_RegulImpo", cuRegImpo, never},
    {"lbAvantaje", "Avantaje/Beneficii", nullptr, "DBtx_Avantaje", always, never},
};
// clang-format on

}  // namespace

// The order of the vector is the order of the flow, and it results only from the order of the
// appends below: head, rights, middle, aids, tail.
const std::vector<Cell> kFlow = [] {
    std::vector<Cell> out(std::begin(kFlowHead), std::end(kFlowHead));
    // Appends the elements of one place in the order they have in kOtherSums, so moving an element
    // within that table moves its row. Elements of WindowPlace::End are not asked for here and go
    // to kFlowEnd instead.
    auto elements = [&](schema::WindowPlace place) {
        for (const schema::OtherSum& e : schema::kOtherSums)
            if (e.place == place) out.push_back({e.label, e.caption, nullptr, e.box, always, never});
    };
    elements(schema::WindowPlace::Rights);
    out.insert(out.end(), std::begin(kFlowMiddle), std::end(kFlowMiddle));
    elements(schema::WindowPlace::Aids);
    out.insert(out.end(), std::begin(kFlowTail), std::end(kFlowTail));
    return out;
}();

// The table's elements added after the others, below every other row.
const std::vector<Cell> kFlowEnd = [] {
    // An element's place alone decides between this list and kFlow, so it gets at most one row.
    // Its box is in kBoxes whatever the place, so a new WindowPlace that neither list asks for
    // would leave a box without a row.
    std::vector<Cell> out;
    for (const schema::OtherSum& e : schema::kOtherSums)
        if (e.place == schema::WindowPlace::End)
            out.push_back({e.label, e.caption, nullptr, e.box, always, never});
    return out;
}();

namespace {

// The masked bit becomes a bool, so any non-zero result counts as true. A setting of 10 is 2 + 8:
// difBit2 and difBit8 hold, which turns on the CAS and the tax rows of kDif, while the
// unemployment and health rows stay off.
bool difBit1() {
    return difBits() & 1;
}
bool difBit2() {
    return difBits() & 2;
}
bool difBit4() {
    return difBits() & 4;
}
bool difBit8() {
    return difBits() & 8;
}
// The calculation bases have a switch each instead of a bit in GCf_CuDifConImp, so a base can be
// on while the difference of the same contribution is off.
bool cuDifBCSom() {
    return on(GCf_CuDifBCCiSom);
}
bool cuDifBCAsS() {
    return on(GCf_CuDifBCCiAsS);
}
bool cuDifBCCAS() {
    return on(GCf_CuDifBCCiCAS);
}
// One switch for two rows of kDif, the tax base with and without the "_FDed" ending; they come and
// go together. cuDifRestPl does the same for the two remainders to pay.
bool cuDifBCImp() {
    return on(GCf_CuDifBCImpozit);
}
bool cuDifRestPl() {
    return on(GCf_CuDifRestPl);
}

}  // namespace

// clang-format off

const std::vector<Cell> kDif = {
    {"lb_Diferente", "La brut :", nullptr, "DBtx_Diferente", always, never},
    {"lb_DifSom", "Somaj :", nullptr, "DBtx_DifSom", difBit1, never},
    {"lb_DifCAS", "Contr. individuala CAS :", nullptr, "DBtx_DifCAS", difBit2, never},
    {"lb_DifAsS", "Asigurari sanatate :", nullptr, "DBtx_DifAsS", difBit4, never},
    {"lb_DifImp", "Impozit :", nullptr, "DBtx_DifImp", difBit8, never},
    {"lb_DifBCCiSom", "Baza calcul somaj :", nullptr, "DBtx_DifBCCiSom", cuDifBCSom, never},
    {"lb_DifBCCiAsS", "Baza calcul asig. sanatate :", nullptr, "DBtx_DifBCCiAsS", cuDifBCAsS, never},
    {"lb_DifBCCiCAS", "Baza calcul CAS :", nullptr, "DBtx_DifBCCiCAS", cuDifBCCAS, never},
    {"lb_DifBCImpozit", "Baza  calcul impozit (pt. ded):", nullptr, "DBtx_DifBCImpozit", cuDifBCImp, never},
    {"lb_DifBCImpozit_FDed", "Baza  calcul impozit(fara ded):", nullptr, "DBtx_DifBCImpozit_FDed", cuDifBCImp, never},
    {"lb_DifRestP", "La rest de plata 1:", nullptr, "DBtx_DifRestP", cuDifRestPl, never},
    {"lb_DifRestP2", "La rest de plata 2 :", nullptr, "DBtx_DifRestP2", cuDifRestPl, never},
};

// The rows of the per diems and of the benefits that stand below the flow, each on its own row.
const std::vector<std::vector<std::pair<const char*, const char*>>> kBelow = {
    {{"DBtx_DiurnaRO_zile", "Diurna RO zile"}, {"DBtx_DiurnaRO_total", "/ lei"}, {"DBtx_DiurnaRO_ded", "/ deductibila"}},
    {{"DBtx_DiurnaStrain_zile", "Diurna strainatate zile"}, {"DBtx_DiurnaStrain_total", "/ lei"},
     {"DBtx_DiurnaStrain_ded", "/ deductibila"}, {"DBtx_DiurnaTotal_ded", "/ deductibila"}},
    {{"DBtx_LeiSportAngajatLC", "Lei sport angajat LC"}, {"DBtx_LeiSportAngajatDedLC", "Lei sport angajat ded LC"}},
    {{"DBtx_LeiSportAngajatDedTOT", "Lei sport angajat ded totala (fara luna curenta)"}},
    {{"DBtx_LeiEDUAngajatLC", "Lei edu timpurie angajat LC"}, {"DBtx_LeiEDUAngajatDed", "Lei edu timpurie angajat ded LC"}},
};

// The other boxes of the benefits group, at places of their own.
const std::vector<std::pair<const char*, const char*>> kBenefits = {
    {"DBtx_MobilitateLC", "Sume pentru mobilitate"}, {"DBtx_MobilitateDedLC", "Sume mobilitate ded LC"},
    {"DBtx_HranaLC", "Sume pentru hrana"}, {"DBtx_HranaDedLC", "Sume pt hrana ded LC"},
    {"DBtx_ChirieLC", "Sume pentru chirie"}, {"DBtx_ChirieDedLC", "Sume pt chirie ded LC"},
    {"DBtx_TurismLC", "Servicii turistice"}, {"DBtx_TurismDedLC", "Servicii turistice ded LC"},
    {"DBtx_PensieLC", "Pensie LC"}, {"DBtx_PensieDedLC", "Pensie ded  LC"},
    {"DBtx_PensieDedTOT", "Pensie ded totala (fara luna curenta)"}, {"DBtx_SanatateLC", "Sanatate LC"},
    {"DBtx_SanatateDedLC", "Sanatate ded LC"}, {"DBtx_SanatateDedTOT", "Sanatate ded totala (fara luna curenta)"},
    {"DBtx_TeleMuncaLC", "Tele munca"}, {"DBtx_TeleMuncaDedLC", "Tele munca ded LC"},
    {"DBtx_SportLC", "Sport LC"}, {"DBtx_SportDedLC", "Sport ded LC"},
    {"DBtx_SportDedTOT", "Sport ded totala (fara luna curenta)"}, {"DBtx_EDUUnitateLC", "EDU timpurie unitate"},
    {"DBtx_EDUUnitateLC_nrcopii", "EDU timpurie unitate nr copii"}, {"DBtx_EDUUnitateDed", "EDU timpurie unitate ded LC"},
    {"DBtx_LeiTransport", "Transport platit de unitate"},
};
// clang-format on

// The boxes shown with the amounts' display format (whole lei).
bool Formatted(const QString& name) {
    // The exceptions have to be tested before the lookup, since they are known boxes as well and
    // would otherwise return true. The list is kept by hand and cannot be derived from the
    // rounding: DBtx_DiurnaRO_total has Round::None and is formatted, DBtx_DiurnaRO_ded has
    // Round::None and is not. Both boxes with Round::WholeUnlessEuro are among the exceptions.
    for (const char* n :
         {"DBtx_PensFac", "DBtx_Adaos(0)", "DBtx_Dimin(0)", "DBtx_Penal(0)", "DBtx_PremProc(0)",
          "DBtx_DiurnaRO_ded", "DBtx_DiurnaStrain_ded", "DBtx_DiurnaTotal_ded", "DBtx_ZDCMCAS", "DBtx_ZDCMFS",
          "DBtx_AlteDedEfCum", "DBtx_PrimaSanDedTOT"})
        if (name == QLatin1String(n)) return false;
    // The null test makes an unknown name give false. A box that comes from kOtherSums is found
    // here too and is formatted without being named anywhere in this function.
    const BoxSpec* s = SpecOf(name);
    return s && s->src != Src::None;
}

// Gathers the group from three sources, because its boxes are spread over the flow, kBenefits and
// kBelow. The answer depends on the name alone; whether the month has benefits at all is a
// separate question, answered by BenefitsPeriod.
bool IsBenefit(const QString& name) {
    // These two stand in kFlowMiddle, in neither of the lists searched below, so they have to be
    // named here.
    if (name == QLatin1String("DBtx_Dobanda1") || name == QLatin1String("DBtx_Dobanda2")) return true;
    for (const auto& b : kBenefits)
        if (name == QLatin1String(b.first)) return true;
    // kBelow mixes per diems with benefits, and the prefix tells them apart:
    // DBtx_LeiSportAngajatLC is a benefit, DBtx_DiurnaRO_total is not. A benefit added to kBelow
    // under a name without "DBtx_Lei" would not be counted.
    for (const auto& row : kBelow)
        for (const auto& b : row)
            if (name == QLatin1String(b.first) &&
                QLatin1String(b.first).startsWith(QLatin1String("DBtx_Lei")))
                return true;
    return false;
}

// Gives other source files the same test that the box conditions use, which is itself local to
// this one, so the period's limit is written in a single place.
bool BenefitsPeriod() {
    return benefitsPeriod();
}
bool Euro() {
    return euro();
}

}  // namespace corvalt::paysums::altesum
