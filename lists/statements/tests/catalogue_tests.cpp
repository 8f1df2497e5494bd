// The list catalogue of the window: the items of each type under each
// configuration, and for each type and sub-type the options shown, ticked and
// captioned, the orientation, and the order and disposition choices open.
#include <gtest/gtest.h>

#include <functional>

#include "data/RoutineRegistry.h"
#include "lists/tests/lists_support.h"

namespace corvalt::lists::liststest {
namespace {

using corvalt::Value;

// ---- the items ----

const QString kTypes = QStringLiteral("0-State de plata;1-Avansuri;2-Foi de boala;3-Fluturasi;4-Premii;5-Sporuri;"
                                      "6-As. sanatate");
// Edition 252 drops bonuses (4) and allowances (5), yet health insurance keeps code 6. The number
// before the dash is therefore a code, not a position in the list.
const QString kTypes252 = QStringLiteral("0-State de plata;1-Avansuri;2-Foi de boala;3-Fluturasi;6-As. sanatate");

// The statements are held in two parts because item 304, when offered, goes between 303 and 305.
// This part ends without a separator, so whatever is joined to it must begin with one. The uneven
// blanks, as in "; 202-" and "303 -", belong to the expected text.
const QString kStatementsHead = QStringLiteral(
    "1-Extinse (4rd);2-Extinse (5rd);5-Minimale;6-Rest plata neg.;7-Centralizator;8-Indemn. ef. lucr.;"
    "9-Ext. cu ISBz (4rd);10-Ext. cu ISBz (5rd);11-Ext. ISBzEf (4rd);12-Ext. ISBzEf (5rd);190-Stat de functii;"
    "199-Zile foi boala cu contributii;200-Redus, fara detalii (1rd); 202-Liniar, format xls, fara nivel de detaliere;"
    "300-Extinse (2rd); 301-Persoane Ord4/2017+OUG3/2018; 302-Baze CAS OUG3/2018+OUG8/2018;"
    "303 -Persoane OUG3/2018 scutite de impozit");
// Begins with its own separator and ends without one, so head + k304 + tail and head + tail both
// join with a single semicolon at each seam.
const QString k304 = QStringLiteral("; 304 -Nr pers/zile pt calc. NrMed pt handicap");
const QString kStatementsTail = QStringLiteral(
    ";305-Persoane cu realizat sub salar minim;306-Parinti platiti pt supraveghere (75%);"
    "307-Persoane pe somaj tehnic;311-Somaj tehnic - Cerere;312-Somaj tehnic - Declaratie;"
    "310-Somaj tehnic - Lista angajati;313-Ordonanta 16/2022 - Lista angajati;314-Centralizator in lb engleza");
// Built from the two parts above while the program starts. Constants of one source file are
// initialised in the order they are written, so this one must stay below both parts.
const QString kStatements = kStatementsHead + kStatementsTail;

// Here the separator comes at the end of each part, the other way round from the statements. An
// optional item put after this part therefore needs a semicolon at its end: head + "7-Procentual;"
// + net + end. The totals 5 and 6 come after 61, so the items do not run in numeric order.
const QString kBonusesHead = QStringLiteral(
    "0-Alte drepturi;1-Brut (1);2-In avans (1);3-Brut (2);4-In avans (2);30-Brut (3);31-In avans (3);40-Brut (4);"
    "41-In avans (4);50-Brut (5);51-In avans (5);60-Brut (6);61-In avans (6);5-Total brut (1+2+3+4+5+6);"
    "6-Total in avans (1+2+3+4+5+6);");
// Kept apart because optional items go on both sides of it: codes 7 to 14 before, codes 17 to 20
// after.
const QString kBonusesNet = QStringLiteral("15-Premiu net (1);16-Premiu net (2);");
const QString kBonusesEnd = QStringLiteral("21-Avantaje/Beneficii;22-Voucher vacanta (lei pentru turism)");

// Optional pay slips go between this part and kSlipsEnd. Neither this part nor the optional pieces
// end in a separator, so each following piece starts with one, and 999 stays last.
const QString kSlips = QStringLiteral("0-Lichidare;1-Avans;2-Particulari;3-Premiu 1;4-Premiu 2");
const QString kSlipsEnd = QStringLiteral(";999-Lichidare model detaliat");

// Switches are held as Value, so turning one on means storing the integer 1. The reference lets
// the caller's global be changed in place.
void setOn(Value& v) {
    v = Value(int32_t(1));
}

// A function of the database's answering a fixed text, for as long as it lives.
struct RegisteredFunction {
    RegisteredFunction(const QString& name, Value answer) : name_(name) {
        // The answer is captured by value, so the registered function does not depend on the
        // constructor's argument still being there when the window calls it. The connection and
        // the arguments are ignored: each call gets the same answer.
        stravon::RoutineRegistry::instance().AddFunction(
            name, [answer](stravon::DBConnection&, const stravon::RoutineArgs&) { return answer; });
    }
    // The registry is one instance shared by the whole program, so a function left in it would
    // change what later windows offer. The object must be a named local: an unnamed temporary
    // would be removed from the registry at the end of its own statement, before any window
    // opened.
    ~RegisteredFunction() { stravon::RoutineRegistry::instance().Remove(name_); }
    QString name_;
};

class CatalogueTest : public ListWindowTest {};

TEST_F(CatalogueTest, TypesFollowTheEdition) {
    const struct {
        int edition;
        // A reference is enough because the constants it is bound to outlive the loop. A text
        // built on the spot in the table should not be bound here.
        const QString& items;
    } cases[] = {{0, kTypes}, {99, kTypes}, {255, kTypes}, {252, kTypes252}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edition);
        // The edition goes in before open(), because the type list is read straight afterwards
        // with no further choice made to refresh it.
        GCf_ModCReal = Value(int32_t(c.edition));
        open();
        EXPECT_EQ(type()->ListItems(), c.items);
        EXPECT_EQ(type()->ID().toInt32(), 0);
        // The window is destroyed at the end of each round, so the next edition is tried on a
        // newly opened one and not on controls filled under the previous edition.
        delete window.data();
    }
}

TEST_F(CatalogueTest, SubTypesOfEachTypeUnderEachConfiguration) {
    struct Case {
        const char* what;
        // Runs after the plain configuration is restored and before the window opens, so a case
        // names just the settings in which it differs from the plain one.
        std::function<void()> configure;
        int type;
        QString items;
    };
    // Each case is independent of the one before it. Item 304 is expected for solidarity fund 1
    // and 2 but not for 3. Edition 99 puts 200 and 201 in front of the usual statements, which
    // still hold their own 200, hence the code appearing twice.
    const std::vector<Case> cases = {
        {"statements", [] {}, 0, kStatements},
        {"statements, edition 99: 200 twice", [] { GCf_ModCReal = Value(int32_t(99)); }, 0,
         QStringLiteral("200-Redus, fara detalii (1rd);201-Redus, cu detalii (2rd);") + kStatements},
        {"statements, solidarity fund 1, no function of the client's", [] { GCf_CuFdSolidaritate = 1; }, 0,
         kStatementsHead + k304 + kStatementsTail},
        {"statements, solidarity fund 2", [] { GCf_CuFdSolidaritate = 2; }, 0, kStatementsHead + k304 + kStatementsTail},
        {"statements, solidarity fund 3", [] { GCf_CuFdSolidaritate = 3; }, 0, kStatements},
        {"advances, none kept", [] {}, 1, QStringLiteral("4-Alte avansuri;6-Ridicat redus;")},
        {"advances without a plan", [] { setOn(GCf_CuAvans); }, 1,
         QStringLiteral("1-Ridicat;4-Alte avansuri;6-Ridicat redus;")},
        {"advances with a plan",
         [] {
             // The plan switch adds two items to what the advances switch gives: 1 alone becomes
             // 0, 1 and 2. Items 4 and 6 are there with every advance switch off.
             setOn(GCf_CuAvans);
             setOn(GCf_CuAvansPlan);
         },
         1, QStringLiteral("0-Planificat;1-Ridicat;2-Planificat/Ridicat;4-Alte avansuri;6-Ridicat redus;")},
        {"leave advances", [] { setOn(GCf_CuAvaCon); }, 1,
         QStringLiteral("3-Concediu;4-Alte avansuri;6-Ridicat redus;")},
        {"advances without a card", [] { setOn(GCf_CuRestPlCard); }, 1,
         QStringLiteral("4-Alte avansuri;5-Ridicat(fara card);6-Ridicat redus;")},
        {"sick leave", [] {}, 2, QStringLiteral("0-Angajator;1-Asigurari;2-Total;3-Detaliat;4-Redus")},
        {"pay slips", [] {}, 3, kSlips + kSlipsEnd},
        {"pay slips, every bonus",
         [] {
             // The loop goes over pointers because the globals themselves have to change. A braced
             // list of Value objects would hold copies, and setOn would switch on the copies.
             for (Value* v : {&GCf_CuStimul, &GCf_CuPremCon, &GCf_CuPremVac, &GCf_CuPremAn}) setOn(*v);
         },
         3, kSlips + QStringLiteral(";6-Stimulente;7-Pr. concediu;8-Pr. vacanta;9-Pr. anual") + kSlipsEnd},
        {"pay slips, incentives", [] { setOn(GCf_CuStimul); }, 3, kSlips + QStringLiteral(";6-Stimulente") + kSlipsEnd},
        {"pay slips, edition 255", [] { GCf_ModCReal = Value(int32_t(255)); }, 3,
         kSlips + QStringLiteral(";10-Tervald;11-Tervald 2016") + kSlipsEnd},
        {"pay slips, edition 99 whatever the bonuses",
         [] {
             // Two bonus switches are on, yet neither 6 nor 9 is expected: edition 99 puts its own
             // three items in place of the usual list instead of adding to it.
             GCf_ModCReal = Value(int32_t(99));
             setOn(GCf_CuStimul);
             setOn(GCf_CuPremAn);
         },
         3, QStringLiteral("252-Lichidare;253-Bonus fidelitate;999-Lichidare model detaliat")},
        {"bonuses", [] {}, 4, kBonusesHead + kBonusesNet + kBonusesEnd},
        {"bonuses, edition 99",
         [] { GCf_ModCReal = Value(int32_t(99)); }, 4,
         QStringLiteral("0-Alte drepturi;1-Brut (1);2-In avans (1) - Pranz tesa;3-Brut (2);4-In avans (2) - Beneficii;"
                        "30-Brut (3);31-In avans (3) - VOUCHERE ;40-Brut (4);41-In avans (4) - Fidelitate/Sf AN;"
                        "50-Brut (5);51-In avans (5) - Avantaje impozabile;60-Brut (6);61-In avans (6) - Cadouri "
                        "neimpozabile;5-Total brut (1+2+3+4+5+6);6-Total in avans (1+2+3+4+5+6);") +
             kBonusesNet + kBonusesEnd},
        {"bonuses, percentage", [] { setOn(GCf_CuPremProc); }, 4,
         kBonusesHead + QStringLiteral("7-Procentual;") + kBonusesNet + kBonusesEnd},
        {"bonuses, leave bonus: 8 and 18", [] { setOn(GCf_CuPremCon); }, 4,
         kBonusesHead + QStringLiteral("8-Concediu;") + kBonusesNet + QStringLiteral("18-Concediu net;") + kBonusesEnd},
        {"bonuses, holiday bonus", [] { setOn(GCf_CuPremVac); }, 4,
         kBonusesHead + QStringLiteral("9-Vacanta;") + kBonusesNet + QStringLiteral("17-Vacanta net;") + kBonusesEnd},
        {"bonuses, yearly bonus", [] { setOn(GCf_CuPremAn); }, 4,
         kBonusesHead + QStringLiteral("10-Anuale;") + kBonusesNet + QStringLiteral("19-Anuale net;") + kBonusesEnd},
        {"bonuses, incentives", [] { setOn(GCf_CuStimul); }, 4,
         kBonusesHead + QStringLiteral("12-Stimulente;13-Stimulente net;") + kBonusesNet + kBonusesEnd},
        {"bonuses, special", [] { setOn(GCf_CuPremSpec); }, 4,
         kBonusesHead + QStringLiteral("14-Speciale;") + kBonusesNet + kBonusesEnd},
        {"bonuses, gifts", [] { setOn(GCf_CuPremCadou); }, 4,
         kBonusesHead + kBonusesNet + QStringLiteral("20-Speciale(neim + pl.contrib);") + kBonusesEnd},
        {"bonuses, every switch",
         [] {
             // With all seven switches on, the order of the optional items shows. The net items do
             // not follow the order of their gross ones: leave is 8 and 18, holiday is 9 and 17,
             // so net holiday comes before net leave. Both incentive items, 12 and 13, stand
             // before the net bonuses 15 and 16.
             for (Value* v : {&GCf_CuPremProc, &GCf_CuPremCon, &GCf_CuPremVac, &GCf_CuPremAn, &GCf_CuStimul,
                              &GCf_CuPremSpec, &GCf_CuPremCadou})
                 setOn(*v);
         },
         4,
         kBonusesHead +
             QStringLiteral("7-Procentual;8-Concediu;9-Vacanta;10-Anuale;12-Stimulente;13-Stimulente net;14-Speciale;") +
             kBonusesNet +
             QStringLiteral("17-Vacanta net;18-Concediu net;19-Anuale net;20-Speciale(neim + pl.contrib);") +
             kBonusesEnd},
        {"allowances, none active", [] {}, 5, QStringLiteral(";100-Lei in zile libere")},
        {"allowances, slots 0, 3 and 29",
         [] {
             // A 1 in row 0 makes a slot active and row 3 holds its name. The slot number itself
             // becomes the item's code, so slot 29 gives "29-Toxic". Item 100 follows the slots
             // and is expected even with none active.
             for (int slot : {0, 3, 29}) GCf_Sp(0, slot) = Value(int32_t(1));
             // The blank at the end of this name and the one at the start of the next are
             // deliberate: the items are expected without them.
             GCf_Sp(3, 0) = Value(QStringLiteral("Sp.vech. "));
             GCf_Sp(3, 3) = Value(QStringLiteral(" Noapte"));
             GCf_Sp(3, 29) = Value(QStringLiteral("Toxic"));
             // Slot 5 has a name but no 1 in row 0, so it must stay out of the list. A name alone
             // does not make an allowance active.
             GCf_Sp(3, 5) = Value(QStringLiteral("Inactiv"));
         },
         5, QStringLiteral("0-Sp.vech.;3-Noapte;29-Toxic;100-Lei in zile libere")},
        {"health insurance", [] {}, 6, QStringLiteral("0-As. sanatate")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Has to come before configure(). Without it the settings of earlier cases would add up,
        // and edition 99 from the second case would still be in force for the solidarity fund
        // cases.
        PlainConfiguration();
        c.configure();
        open();
        chooseType(c.type);
        // The expected text goes through Items because the pieces in the table may begin or end
        // with a separator, as the advances and the allowances do, while the control's own list
        // need not.
        EXPECT_EQ(subType()->ListItems(), Items(c.items));
        EXPECT_FALSE(subType()->ID().isNull()) << "the first sub-type is chosen";
        delete window.data();
    }
}

TEST_F(CatalogueTest, ItemsThatDependOnTheDatabasesFunctions) {
    {
        // The client's own count of persons per day: the item is not offered.
        const RegisteredFunction f(QStringLiteral("CalculNumarMediuHand_personal"), Value(int32_t(0)));
        // Fund 1 on its own brings in item 304, as the table above shows. With the function
        // registered the plain list is expected, so its being there is what takes the item away.
        // The function must be registered before open(), which fills the statements.
        GCf_CuFdSolidaritate = 1;
        open();
        EXPECT_EQ(subType()->ListItems(), Items(kStatements));
        delete window.data();
    }
    {
        // The name of the leave advances from the client's function.
        const RegisteredFunction f(QStringLiteral("Corvalt_NumeListaPremiiAvans"), Value(QStringLiteral("Prima")));
        // The first block's function is gone by now, but its solidarity setting is still on. That
        // does not matter here, as it concerns the statements and this block reads the advances.
        setOn(GCf_CuAvaCon);
        open();
        chooseType(1);
        // The function's answer replaces the caption "Concediu" and leaves code 3 as it was. The
        // text is compared directly, without Items, so it has no separator at the end.
        EXPECT_EQ(subType()->ListItems(), QStringLiteral("3-Prima;4-Alte avansuri;6-Ridicat redus"));
    }
}

TEST_F(CatalogueTest, AtStartTheFirstStatementIsChosen) {
    open();
    EXPECT_EQ(subType()->Value(), QStringLiteral("Extinse (4rd)"));
    EXPECT_FALSE(window->PaySlipBarInForce());
    delete window.data();
    // Under edition 99 the list begins with the added item 200, so the same rule of taking the
    // first item gives a different statement.
    GCf_ModCReal = Value(int32_t(99));
    open();
    EXPECT_EQ(subType()->Value(), QStringLiteral("Redus, fara detalii (1rd)"));
}

TEST_F(CatalogueTest, ATypeWithoutListsSaysSo) {
    open();
    // Type 7 is not in the catalogue, so it is put into the control's list by hand to make it
    // selectable. Choosing it must give one placeholder sub-type, a message box and no pay slip
    // bar, not the previous type's items.
    type()->setListItems(QStringLiteral("0-State de plata;7-Altceva"));
    chooseType(7);
    EXPECT_EQ(subType()->ListItems(), QStringLiteral("0-Neimplementat"));
    EXPECT_TRUE(boxed(QStringLiteral("Neimplementat in DBcb_TipListaChange...")));
    EXPECT_FALSE(window->PaySlipBarInForce());
}

// ---- the options of each list ----

const char* const kAllOptions[] = {
    "ck_ZileSuspMan",     "ck_ZileConcFS",  "ck_OreNemotivate",     "ck_OreRealizari",
    "ck_AjutDeces",       "ck_FaraPersNoi", "ck_CuZileDelegatii",   "ck_CuZileEvFam",
    "ck_CeiCuRealizatNetPeste8000",         "ck_CeiCuRealizatNetSub8000", "ck_CuRealizatNet",
    "ck_CeiCuEmail",      "ck_CeiFaraEmail", "ck_CuZileOblig",      "ck_CuOreInZileLibere",
    "ck_CuOreSpor",       "ck_CuRestPlata",
};

// These are all the options of kAllOptions except the two about e-mail, which go with the pay
// slips.
const std::set<QString> kFourRows = {
    "ck_ZileSuspMan", "ck_ZileConcFS", "ck_OreNemotivate", "ck_OreRealizari", "ck_AjutDeces", "ck_FaraPersNoi",
    "ck_CuRestPlata", "ck_CuZileDelegatii", "ck_CuOreInZileLibere", "ck_CuZileEvFam", "ck_CuZileOblig",
    "ck_CuOreSpor", "ck_CeiCuRealizatNetPeste8000", "ck_CeiCuRealizatNetSub8000", "ck_CuRealizatNet"};
// The four-row set without ck_ZileSuspMan and ck_ZileConcFS. FromTheFourRowToTheFiveRowStatement
// relies on exactly this difference.
const std::set<QString> kFiveRows = {
    "ck_FaraPersNoi", "ck_CuRestPlata", "ck_CuZileDelegatii", "ck_CuOreInZileLibere", "ck_CuZileEvFam",
    "ck_CuZileOblig", "ck_CuOreSpor", "ck_AjutDeces", "ck_OreRealizari", "ck_OreNemotivate",
    "ck_CeiCuRealizatNetPeste8000", "ck_CeiCuRealizatNetSub8000", "ck_CuRealizatNet"};
const std::set<QString> kMail = {"ck_CeiCuEmail", "ck_CeiFaraEmail"};

// One row describes the window after a type and a sub-type are chosen. Options left out of shown
// or ticked are expected hidden or unticked, whereas orders left out of both order sets are not
// checked at all.
struct OptionCase {
    const char* what;
    int edition;
    int type;
    int sub;
    std::set<QString> shown;
    std::set<QString> ticked;
    const char* nemotivate;  // lbOreNemotivate
    const char* concFS;      // lbZileConcFS
    const char* summary;     // ck_PuneCentralizator, ck_PuneCentralizatorCoSF
    const char* summaryCoSF;
    // A value of -1 means that the page choice is expected to be hidden, not that it is left
    // unchecked.
    int page;                       // opt_Pag chosen
    std::set<int> orderOpen;        // x_Ord enabled (those named)
    std::set<int> orderClosed;      // x_Ord disabled
    int order;                      // x_Ord chosen, -1 not looked at
    bool slipsFrame;                // fr_Disp shown (fr_SaltSemn the reverse)
    bool levelsFrame;               // fr_Niv shown
    bool slipBar;
};

// The usual captions of two options that some lists reuse for another purpose. ck_OreNemotivate
// reads "Ascunde CNP" on the five-row statement and "Contrib. orientative si net" on the
// allowances, so a control's name does not tell what it means in a given list.
const char* const kNem = "Cu ore nemotivate";
const char* const kConc = "Cu zile conc fara salar:";

TEST_F(CatalogueTest, OptionsOfEachList) {
    const std::vector<OptionCase> cases = {
        {"4-row statement", 0, 0, 1, kFourRows, {"ck_OreRealizari"}, kNem, kConc, "Centralizator",
         "Centralizator pe comisii", 1, {0, 4, 5, 7}, {}, 4, false, true, false},
        {"5-row statement", 0, 0, 2, kFiveRows, {"ck_OreRealizari"}, "Ascunde CNP", kConc, "Centralizator",
         "Centralizator pe comisii", 1, {4, 5, 7}, {}, 4, false, true, false},
        {"payroll summary", 0, 0, 7, {"ck_FaraPersNoi", "ck_CuRestPlata", "ck_OreNemotivate", "ck_ZileConcFS"},
         {"ck_ZileConcFS"}, "Contrib. pe foi de boala", "Fond solidaritate total", "Centralizator",
         "Centralizator pe comisii", 0, {4, 5, 7}, {}, 4, false, true, false},
        {"flat list", 0, 0, 202, {}, {}, kNem, kConc, "Centralizator", "Centralizator pe comisii", 1, {}, {}, 4,
         false, true, false},
        {"2-row statement", 0, 0, 300, {}, {}, kNem, kConc, "Centralizator", "Centralizator pe comisii", 1, {}, {},
         4, false, true, false},
        {"minimal statement", 0, 0, 5, {}, {}, kNem, kConc, "Centralizator", "Centralizator pe comisii", 1, {}, {}, 4,
         false, true, false},
        {"advances", 0, 1, 4, {}, {}, kNem, kConc, "Centralizator", "Centralizator pe comisii", 1, {}, {}, -1, false,
         true, false},
        {"sick leave", 0, 2, 0, {}, {}, kNem, kConc, "Centralizator", "Centralizator pe comisii", 1, {}, {}, -1,
         false, true, false},
        {"pay slips, settlement", 0, 3, 0, kMail, {}, kNem, kConc, "Centralizator", "Centralizator pe comisii", -1,
         {0}, {}, -1, true, false, true},
        {"pay slips, private persons", 0, 3, 2, kMail, {}, kNem, kConc, "Centralizator", "Centralizator pe comisii",
         -1, {}, {0}, -1, true, false, true},
        {"pay slips, grid model 11", 255, 3, 11, {"ck_CeiCuEmail", "ck_CeiFaraEmail", "ck_CuRestPlata"},
         {"ck_CuRestPlata"}, kNem, kConc, "Centralizator", "Centralizator pe comisii", -1, {}, {0}, -1, true, false,
         true},
        {"pay slips, grid model 252", 99, 3, 252, kMail, {}, kNem, kConc, "Centralizator", "Centralizator pe comisii",
         -1, {3, 4, 5}, {}, 4, false, true, true},
        {"bonuses, other rights", 0, 4, 0, {}, {}, kNem, kConc, "Centralizator", "Centralizator pe comisii", 1, {},
         {}, -1, false, true, false},
        {"bonuses, advantages", 0, 4, 21, {}, {}, kNem, kConc, "Centralizator", "Centralizator pe comisii", 0, {}, {},
         -1, false, true, false},
        {"allowances", 0, 5, 100, {"ck_OreNemotivate"}, {}, "Contrib. orientative si net", kConc,
         "Numai neacordatii", "Numai cei cu valori", 1, {}, {}, -1, false, true, false},
        {"health insurance", 0, 6, 0, {}, {}, kNem, kConc, "Centralizator", "Centralizator pe comisii", 1, {}, {}, -1,
         false, true, false},
    };
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.what);
        PlainConfiguration();
        // The edition decides which pay slips can be chosen: model 11 is offered under 255 and
        // model 252 under 99. With another edition their rows would stop at the check of the
        // chosen code.
        GCf_ModCReal = Value(int32_t(c.edition));
        open();
        chooseType(c.type);
        chooseSubType(c.sub);
        // If the sub-type was not taken, the checks below would describe some other list. ASSERT
        // leaves the whole test, so the remaining cases do not run either.
        ASSERT_EQ(codeOfSub(), c.sub);
        for (const char* o : kAllOptions) {
            const QString name = QLatin1String(o);
            EXPECT_EQ(shown(name), c.shown.count(name) > 0) << o;
            // Hidden options are checked too, so a tick left on an option that is no longer shown
            // fails the case.
            EXPECT_EQ(ticked(name), c.ticked.count(name) > 0) << o;
        }
        // an option's label goes with it
        EXPECT_EQ(shown(QStringLiteral("lbOreNemotivate")), c.shown.count(QStringLiteral("ck_OreNemotivate")) > 0);
        EXPECT_EQ(shown(QStringLiteral("lbZileConcFS")), c.shown.count(QStringLiteral("ck_ZileConcFS")) > 0);
        // The caption is checked even where the label is hidden. On the advances, for instance, it
        // must be back to the usual text, not one left from another list.
        EXPECT_EQ(controls().Text(QStringLiteral("lbOreNemotivate")), QLatin1String(c.nemotivate));
        EXPECT_EQ(controls().Text(QStringLiteral("lbZileConcFS")), QLatin1String(c.concFS));
        EXPECT_EQ(child<fernholt::DBCheckBox>(QStringLiteral("ck_PuneCentralizator"))->Caption(),
                  QLatin1String(c.summary));
        EXPECT_EQ(child<fernholt::DBCheckBox>(QStringLiteral("ck_PuneCentralizatorCoSF"))->Caption(),
                  QLatin1String(c.summaryCoSF));
        if (c.page >= 0) {
            EXPECT_TRUE(chosen(WindowControls::ElementName(QStringLiteral("opt_Pag"), c.page)));
            EXPECT_TRUE(shown(QStringLiteral("opt_Pag(0)")));
        } else {
            EXPECT_FALSE(shown(QStringLiteral("lb_Pag")));
            EXPECT_FALSE(shown(QStringLiteral("opt_Pag(0)")));
        }
        for (int i : c.orderOpen) EXPECT_TRUE(controls().Enabled(WindowControls::ElementName("x_Ord", i))) << i;
        for (int i : c.orderClosed) EXPECT_FALSE(controls().Enabled(WindowControls::ElementName("x_Ord", i))) << i;
        // The chosen order is compared just for the statements and for grid model 252, where 4 is
        // expected. The other rows carry -1.
        if (c.order >= 0) {
            EXPECT_EQ(list().Chosen(lists::ctl::x_Ord), c.order);
        }
        EXPECT_EQ(shown(QStringLiteral("fr_Disp")), c.slipsFrame);
        EXPECT_EQ(shown(QStringLiteral("fr_Niv")), c.levelsFrame);
        // This frame goes by the pay slip bar, not by fr_Disp. Grid model 252 shows the
        // difference: the bar is in force, so fr_SaltSemn is hidden, although fr_Disp is hidden as
        // well.
        EXPECT_EQ(shown(QStringLiteral("fr_SaltSemn")), !c.slipBar);
        EXPECT_EQ(window->PaySlipBarInForce(), c.slipBar);
        // These two are expected in every list, so they have no column in the table.
        EXPECT_TRUE(shown(QStringLiteral("ck_Filt(3)")));
        EXPECT_TRUE(shown(QStringLiteral("DBcb_TipContr")));
        delete window.data();
    }
}

TEST_F(CatalogueTest, TheFlatListClosesLevelsAndOrderUntilTheNextSubType) {
    open();
    chooseSubType(202);
    // The frame is disabled but not hidden: the table above expects fr_Niv to be shown for 202 as
    // well.
    EXPECT_FALSE(child(QStringLiteral("fr_Niv"))->isEnabled());
    EXPECT_FALSE(child(QStringLiteral("fr_Ord"))->isEnabled());
    chooseSubType(5);
    EXPECT_TRUE(child(QStringLiteral("fr_Niv"))->isEnabled());
    EXPECT_TRUE(child(QStringLiteral("fr_Ord"))->isEnabled());
}

TEST_F(CatalogueTest, TheTwoRowStatementSetsItsMarginAndLevels) {
    open();
    chooseSubType(300);
    EXPECT_EQ(list().Text(lists::ctl::dbtx_margS), QStringLiteral("75"));
    EXPECT_EQ(list().Text(lists::ctl::dbtx_margJ), QStringLiteral("50"));
    // The expected state of levels 0 to 3: the first and the last on, the two between them off.
    const bool levels[] = {true, false, false, true};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(list().On(lists::ctl::x_Niv, i), levels[i]) << i;
}

TEST_F(CatalogueTest, FromTheFourRowToTheFiveRowStatement) {
    open();
    ASSERT_EQ(codeOfSub(), 1);
    // The three options are set to the opposite of what the five-row statement should end with, so
    // the checks below cannot pass on values that were already there.
    tick(QStringLiteral("ck_ZileSuspMan"), true);
    tick(QStringLiteral("ck_ZileConcFS"), true);
    tick(QStringLiteral("ck_OreRealizari"), false);
    chooseSubType(2);
    for (const char* o : {"ck_ZileSuspMan", "ck_ZileConcFS"}) {
        EXPECT_FALSE(shown(QLatin1String(o))) << o;
        EXPECT_FALSE(ticked(QLatin1String(o))) << o;
    }
    // This option was unticked by hand and is shown in both statements, yet it comes back ticked:
    // choosing a sub-type applies that list's own defaults over the user's choice.
    EXPECT_TRUE(ticked(QStringLiteral("ck_OreRealizari")));
}

TEST_F(CatalogueTest, PrivatePaySlipsMoveTheOrderAndTheSlipsPerRow) {
    open();
    chooseType(3);
    // Order 0 and disposition 1 are chosen first because private slips close exactly these two. A
    // closed choice must not stay selected, so the order moves from 0 to 1 and the disposition
    // from 1 to 0.
    controls().SetValue(QStringLiteral("x_Ord(0)"), Value(true));
    controls().SetValue(QStringLiteral("x_Disp(1)"), Value(true));
    chooseSubType(2);
    EXPECT_EQ(list().Chosen(lists::ctl::x_Ord), 1);
    EXPECT_EQ(list().Chosen(lists::ctl::x_Disp), 0);
    EXPECT_FALSE(controls().Enabled(QStringLiteral("x_Ord(0)")));
    EXPECT_FALSE(controls().Enabled(QStringLiteral("x_Disp(1)")));
    // the settlement opens them again; the choice stays where it went
    chooseSubType(0);
    EXPECT_TRUE(controls().Enabled(QStringLiteral("x_Ord(0)")));
    EXPECT_TRUE(controls().Enabled(QStringLiteral("x_Disp(1)")));
    EXPECT_EQ(list().Chosen(lists::ctl::x_Ord), 1);
}

}  // namespace
}  // namespace corvalt::lists::liststest
