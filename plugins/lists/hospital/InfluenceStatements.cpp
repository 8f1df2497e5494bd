/*
 * Fetches the month's salary-influence rows of the unit and lays them out as one of five printed
 * lists on a shared output grid, which is previewed and then cleared. Each Lst method fills a
 * Steps record with its captions, cells and extras and hands it to run together with the matching
 * GetRcs query. run fetches first, leaves the grid alone when there is nothing to print, and
 * otherwise calls the steps in a fixed order. The steps rely on grid_, font_ and h_, which run
 * sets before the first of them. Captions and cells are matched by column position alone, so a
 * column changed in one must be changed in the other.
 */
#include "plugins/lists/hospital/InfluenceStatements.h"

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/print/TabulorGrid.h"
#include "plugins/lists/core/ListContext.h"
#include "plugins/lists/core/ListFrame.h"
#include "plugins/lists/core/frmC_Tabulor.h"
#include "plugins/lists/core/ListPartBase.h"
#include "plugins/lists/core/StatementValues.h"
#include "plugins/lists/hospital/ListSource.h"
#include "schema/HospitalInfluenceTables.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"

namespace corvalt::plugins::quillar821 {

namespace {

using corvalt::Value;
using corvalt::plugins::listcore::Library;
using corvalt::plugins::listcore::ListContext;
using Recordset = InfluenceStatements::Recordset;
using namespace corvalt::plugins::listcore::rows;
namespace tables = corvalt::schema::hospital;

// Alignment and border-side numbers as the grid's calls receive them below; they are passed
// through as plain ints, so the values must stay those the grid understands.
constexpr int kLeft = 0, kCentre = 1, kRight = 2;
constexpr int kSideLeft = 1, kSideTop = 2, kSideRight = 3, kSideBottom = 4;
const QString kNoRows = QStringLiteral("Nu exista inregistrari pentru conditiile date...");

// One printed column of the forms from September 2022 on: its two captions and the recordset field
// beneath them. Keeping the three together means a column can be moved or dropped without its
// caption and its data drifting apart. An empty row2, as for marca and the base salaries, prints
// no number. Only C10 sets row2In2023, because its sum formula names column 24 in the first form
// and column 26 in the 2023 form.
struct PelmarColumn {
    const char* row1;
    const char* row2;
    const char* row2In2023;  // null: as row2
    const char* field;
};

// clang-format off
// The captions of the 91 columns of the 2015 to 2021 statement (fields: kTbcFields).
const char* const kTbcCaptions[91] = {
    "NrCrt",
    "Numele si prenumele",
    "Functia",
    "sal baza sept 2015",
    "sal baza OUG35",
    "sal dec 2017",
    "sal ian 2018",
    "sal dec 2018",
    "sal dec 2019",
    "sal dec 2021",
    "Nr zile lucratoare",
    "Nr zile lucrate",
    "Nr zile CO",
    "Nr ore 100%",
    "",
    "ore garda 175%",
    "ore garda 200%",
    "sal baza efectuat 2015",
    "indemn co 2015",
    "sal sporuri 2015",
    "val ore 100% 2015",
    "spor tura 2015",
    "SCDP 2015",
    "spor cond. deosebperioa-da lucrata 2015",
    "S.C.D  2015",
    "spor cond. Incord perioa-da lucrata 2015",
    "Spor bloc opera-tor 2015",
    "Diferente 2015",
    "2015 val. ore garda 175%",
    "2015 val. ore garda 200%",
    "sal brut oug 35/2015",
    "Sal brut sept 2015",
    "sal baza efect dec 2017",
    "indemn co dec 2017",
    "sal sporuri dec 2017",
    "val ore 100% 2017 dec",
    "Spor tura 2017 dec",
    "SCDP 2017 dec",
    "spor cond. deosebperioa-da lucrata dec 2017",
    "S.C.D dec 2017",
    "spor cond. Incord perioa-da lucrata dec 2017",
    "Spor bloc opera-tor dec 2017",
    "Dife-rente 2017",
    "dec 2017 val garzi 175%",
    "dec 2017 val garzi 200%",
    "sal brut dec 2017",
    "sal baza efect ian 2018",
    "indemn co ian 2018",
    "sal sporuri ian 2018",
    "val ore 100% 2018 ian",
    "Spor tura 2018 ian",
    "SCDP 2018 ian",
    "spor cond. deosebperioa-da lucrata ian 2018",
    "S.C.D ian 2018",
    "spor cond. Incord perioa-da lucrata ian 2018",
    "Spor bloc opera-tor ian 2018",
    "Dife-rente ian 2018",
    "ian 2018 val garzi 175%",
    "ian 2018 val garzi 200%",
    "sal brut ian 2018",
    "sal baza efect dec 2018",
    "indemn co dec 2018",
    "val ore 100% 2018 dec",
    "Spor tura 2018 dec",
    "SCDP 2018/2019",
    "spor cond. deosebperioa-da lucrata 2018/2019",
    "SCD dec 2018/2019",
    "spor cond. Incord perioa-da lucrata dec 2018/2019",
    "Spor bloc opera-tor dec 2018",
    "Dife-rente dec 2018",
    "sal brut dec 2018",
    "sal baza efectuat 2019",
    "sal baza efectuat 2021",
    "indemn co dec 2019",
    "indemn co dec 2021",
    "sal brut dec 2019",
    "sal brut 2021",
    "sal brut 2022",
    "SCDP 85% 2022 perioada lucrata",
    "Total Influente din care:",
    "art.38 alin 2 lit a Lg 153/2017",
    "art.38,",
    "Lit.a) Influente financiare determinate de cresterile salariale acordate incepand cu 1 ianuarie 2018 (maj. cu 25%  fata de nivelul acordat pentru luna decembrie 2017 a cuantumului brut al drepturilor salariale prevazute la",
    "Lit.b) Influente financiare determinate de cresterile salariale acordate incepand cu 1 martie 2018 (majorarea la nivelul salariului de baza stabilit potrivit Legii 153/2017 pentru anul 2022 pt personalul care ocupa functiile de medici, asistenti medicali si ambulantieri/soferi autosanitars din unitatile sanitare publice, prevazute in Anexa nr.II, Cap. I din aceeasi lege)",
    "Lit.c) Influenţe financiare determinate de  stabilirea cuantumului sporurilor, majorarilor, compensatiilor premiilor, pentru personalul prevazut in Anexa II din Legea nr.153/2017, conform Regulamentului-cadru de acordare a sporurilor, elaborat de MS si aprobat prin HG nr.153/2018, fara a depasi limita prev. la art.25, din aceeasi lege",
    "art.38, alin4,din lg 153/2017",
    "art.38, alin4,lg 153/2017 si lg 5/2020",
    "Art.I, alin.(3)din OUG nr.130/2021 1/4 diferenta fata de dec. 2021",
    "Influente financiare determinate de aplicarea art.38, alin.(4^3) prin excepţie functiile de farmacist, biolog, biochimist, chimist, fizician si psiholog, cu data de 1 iulie 2020, de salariile de baza prevazute de lege pentru anul 2022.",
    "Influente financiare determinate de aplicarea art.38 (4^4), prin excepţie fiziokinetoterapeut, kinetoterapeut si profesor CFM, potrivit anexei nr. II, beneficiaza, începand cu data de 1 iulie 2020, de salariile de baza prevazute de lege pentru anul 2022.",
    "Marca",
};
// Columns 1 to 20 of both forms from September 2022: captions of rows 1 and 2, the
// row-2 caption of the 2023 form where it differs, and the field.
const PelmarColumn kPelmarFirst[] = {
    {"NrCrt", "0", nullptr, "C0"},
    {"NUME PRENUME", "1", nullptr, "C1"},
    {"SECTIE", "2", nullptr, "C2"},
    {"FUNCTIE", "3", nullptr, "C3"},
    {"GRAD PROFESIONAL", "4", nullptr, "C4"},
    {"Salariu brut total realizat conform statului de plata din luna de referinta ( aferent Septembrie 2015)", "5", nullptr, "C5"},
    {"Salariu brut total realizat conform statului de plata din luna de raportare, din care:", "6", nullptr, "C6"},
    {"Sume aferente unor cheltuieli ce nu sunt reglementate de legislatia aplicabila platii influentelor financiare determinate de creşterile salariale (de ex.: indemnizatia de hrana, sume pt. concedii medicale decontate din FNUASS, indemnizatii pt. participarea la activitatile unor comisii constituite la nivelul spitalului, etc.)", "7", nullptr, "C7"},
    {"Salariu brut total realizat conform statului de plata din luna de raportare FARA Sume aferente unor cheltuieli ce nu sunt reglementate de legislatia aplicabila platii influentelor financiare determinate de creşterile salariale (de ex.: indemnizatia de hrana, sume pt. concedii medicale decontate din FNUASS, indemnizatii pt. participarea la activitatile unor comisii constituite la nivelul spitalului, etc.)", "8=6-7", nullptr, "C8"},
    {"Influenta rezultata dintre Salariu brut total realizat conform statului de plata din luna de raportare fata de Salariu brut total realizat conform statului de plata din luna de referinta ( aferent Septembrie 2015)", "9=8-5", nullptr, "C9"},
    {"Influente determinate de cresterile salariale care se acorda de la Titlul  VI `Transferuri intre unitati ale administratiei publice`, din care:", "10=11+12+16+17+21+22+23+24", "10=11+12+16+17+21+22+23+26", "C10"},
    {"Suma aferenta influentelor financiare determinate de mentinerea in plata la nivelul acordat pentru luna iunie 2017 a cuantumului brut al salariilor de baza, soldelor de functie/salariilor de functie si indemnizatiilor de încadrare, precum si cuantumului sporurilor, indemnizatiilor, compensaţiilor, primelor si al celorlalte elemente ale sistemului de salarizare conform art.38, alin.(2), lit.a) din Legea 153/2017  (conform prevederilor OG nr. 7/2017 si OUG nr. 114/2017, se suporta din bugetul FNUASS de la o pozitie distincta, respectiv de la titlul VI `Transferuri intre unitati ale administratiei publice`)", "11", nullptr, "C11"},
    {"Suma aferenta influentelor financiare determinate de cresterile salariale acordate in baza art.38, alin.(3), lit.g din de Legea 153/2017, din care : ", "12=13+14+15", nullptr, "C12"},
    {"Lit.a)  Influente financiare determinate de cresterile salariale acordate incepand cu 1 ianuarie 2018 (majorarea cu 25% fata de nivelul acordat pentru luna decembrie 2017 a cuantumului brut al drepturilor salariale prevazute la art.38, alin.(2), lit.a))", "13", nullptr, "C13"},
    {"Lit.b) Influente financiare determinate de cresterile salariale acordate incepand cu 1 martie 2018 (majorarea la nivelul salariului de baza stabilit potrivit Legii 153/2017 pentru anul 2022 pentru personalul care ocupa functiile de medici, asisten?i medicali si ambulantieri/soferi autosanitara din unitatile sanitare publice, prevazute in Anexa nr. II, Cap. I din aceeasi lege)", "14", nullptr, "C14"},
    {"Lit.c) Influente financiare determinate de  stabilirea cuantumului sporurilor, majorarilor, compensatiilor premiilor, pentru personalul prevazut in Anexa II din Legea nr.153/2017, conform Regulamentului-cadru de acordare a sporurilor, elaborat de Ministerul Sanatatii si aprobat prin Hotararea Guvernului nr.153/2018, fara a depasi limita prevazuta la art. 25, din aceeasi lege", "15", nullptr, "C15"},
    {"art.7 alin.(1) lit.b) spor pentru conditii deosebit de periculoase (pana la 85%), CAPITOLUL II, din Anexa II din Legea 153/2017 cu modificarile si completarile ulterioare", "16", nullptr, "C16"},
    {"Influente financiare determinate de aplicarea prevederilor  art.38,alin.(4), din Legea nr.153/2017, din care:", "17=18+19+20", nullptr, "C17"},
    {"Majorarea cu 1/4 din diferenta dintre salariul de baza, solda de functie/salariul de functie, indemnizatia de incadrare prevazute de lege pentru anul 2022 si cel/cea din luna decembrie 2018 (Cap.II, art.34, alin.1 din  OUG 114/2018) ", "18", nullptr, "C18"},
    {"Majorarea cu 1/3 din diferenta dintre salariul de baza, solda de functie/salariul de functie, indemnizatia de incadrare prevazute de lege pentru anul 2022 si cel/cea din luna decembrie 2019 (Cap.III, art.45 din Legea nr.5/2020)", "19", nullptr, "C19"},
};
// Columns 21 to 33 of the September 2022 form.
const PelmarColumn kPelmarSept2022[] = {
    {"Majorarea cu 1/4 din diferenta dintre salariul de baza, solda de functie/salariul de functie, indemnizatia de incadrare prevazute de lege pentru anul 2022 si cel/cea din luna decembrie 2021 (Art.I, alin.(3)din OUG nr.130/2021)", "20", nullptr, "C20"},
    {"Influente financiare determinate de aplicarea art.38, alin.(4^3) prin exceptie de la prevederile alin. (4), personalul din sistemul sanitar care ocupa functiile de farmacist, biolog, biochimist, chimist, fizician si psiholog, potrivit anexei nr. II, beneficiaza, incepand cu data de 1 iulie 2020, de salariile de baza prevazute de lege pentru anul 2022.", "21", nullptr, "C21"},
    {"Influente financiare determinate de aplicarea art.38 (4^4), prin exceptie de la prevederile alin. (4), personalul din sistemul sanitar care ocupa functiile de fiziokinetoterapeut, kinetoterapeut si profesor CFM, potrivit anexei nr. II, beneficiaza, incepand cu data de 1 iulie 2020, de salariile de baza prevazute de lege pentru anul 2022.", "22", nullptr, "C22"},
    {"Influente privind majorarea acordata suplimentar drepturilor salariale cuvenite, in cuantum de 75% pentru personalul din unitatile sanitare publice, conform   OUG  nr. 110/ 2021 privind acordarea unor zile libere platite parintilor si altor categorii de persoane in contextul raspandirii coronavirusului SARS-CoV-2", "23", nullptr, "C23"},
    {"Total OUG 115/2022", "24=25+26", nullptr, "C24"},
    {"Majorarea cu 1/4 din diferenta dintre salariul de baza, solda de functie/salariul de functie, indemnizatia de incadrare prevazute de lege pentru anul 2022 si cel/cea din luna decembrie 2021 din OUG nr.115/2022)", "25", nullptr, "C25"},
    {"(4^2) Prin derogare de la prevederile art. 38 alin. (4) si alin. (4^1) lit. c) din Legea-cadru nr. 153/2017, incepand cu luna august 2022, pentru personalul nou-incadrat, pentru personalul numit/incadrat in aceeasi institutie/autoritate publica pe functii de acelasi fel, inclusiv pentru personalul promovat in functii sau in grade/trepte profesionale si pentru personalul care avansează în gradaţia corespunzatoare transei de vechime in munca in perioada ianuarie - iulie 2022, cuantumul brut al salariilor de baza, soldelor de functie/salariilor de functie si indemnizatiilor de incadrare lunara de care beneficiaza aceste categorii de personal se majoreaza cu 1/4 din diferenta dintre salariul de bază, solda de functie/salariul de funcţie, indemnizatia de incadrare prevazute de Legea-cadru nr. 153/2017, pentru anul 2022 si cele din luna iulie 2022.", "26", nullptr, "C26"},
    {"Inf. fin. det. de art.I alin(1) din OUG 168/2022 cu modif. ult, incepand cu 1 ian, cu 10% fata de nivelul ac. pt. luna dec 2022, a cuantumului brut a la baza de incadrare lunara, fara a se depasi valoarea nomiinala pt anul 2022 cf L153/2017", "27", nullptr, "C27"},
    {"Marca", "", nullptr, "marca"},
    {"Sal baza 2015 sep", "", nullptr, "SalBaza201509"},
    {"Sal baza 2017 dec", "", nullptr, "SalBaza201712"},
    {"Sal baza 2018 ian", "", nullptr, "SalBaza201801"},
    {"Sal baza", "", nullptr, "SalBaza"},
};
// Columns 21 to 46 of the 2023 form (C24 is not printed).
const PelmarColumn kPelmar2023[] = {
    {"Influente financiare determinate de cresterile salariale prevazute de art.I, alin.(3), 4^1 si 4^2 din OUG nr.130/2021 cu mod. ulterioare, repr.majorarea cu 1/4 din diferenta dintre salariul de baza prev. Legea 153/2017, cu mod. ulterioare, pentru anul 2022 si cel din luna decembrie 2021", "20", nullptr, "C20"},
    {"Influente financiare determinate de aplicarea art.38, alin.(4^3) prin exceptie de la prevederile alin. (4), personalul din sistemul sanitar care ocupa functiile de farmacist, biolog, biochimist, chimist, fizician si psiholog, potrivit anexei nr. II, beneficiaza, incepand cu data de 1 iulie 2020, de salariile de baza prevazute de lege pentru anul 2022.", "21", nullptr, "C21"},
    {"Influente financiare determinate de aplicarea art.38 (4^4), prin exceptie de la prevederile alin. (4), personalul din sistemul sanitar care ocupa functiile de fiziokinetoterapeut, kinetoterapeut si profesor CFM, potrivit anexei nr. II, beneficiaza, incepand cu data de 1 iulie 2020, de salariile de baza prevazute de lege pentru anul 2022.", "22", nullptr, "C22"},
    {"Influente privind majorarea acordata suplimentar drepturilor salariale cuvenite, in cuantum de 75% pentru personalul din unitatile sanitare publice, conform   OUG  nr. 110/ 2021 privind acordarea unor zile libere platite parintilor si altor categorii de persoane in contextul raspandirii coronavirusului SARS-CoV-2", "23", nullptr, "C23"},
    {"Majorarea cu 1/4 din diferenta dintre salariul de baza, solda de functie/salariul de functie, indemnizatia de incadrare prevazute de lege pentru anul 2022 si cel/cea din luna decembrie 2021 din OUG nr.115/2022)", "24", nullptr, "C25"},
    {"(4^2) Prin derogare de la prevederile art. 38 alin. (4) si alin. (4^1) lit. c) din Legea-cadru nr. 153/2017, incepand cu luna august 2022, pentru personalul nou-incadrat, pentru personalul numit/incadrat in aceeasi institutie/autoritate publica pe functii de acelasi fel, inclusiv pentru personalul promovat in functii sau in grade/trepte profesionale si pentru personalul care avansează în gradaţia corespunzatoare transei de vechime in munca in perioada ianuarie - iulie 2022, cuantumul brut al salariilor de baza, soldelor de functie/salariilor de functie si indemnizatiilor de incadrare lunara de care beneficiaza aceste categorii de personal se majoreaza cu 1/4 din diferenta dintre salariul de bază, solda de functie/salariul de funcţie, indemnizatia de incadrare prevazute de Legea-cadru nr. 153/2017, pentru anul 2022 si cele din luna iulie 2022.", "25", nullptr, "C26"},
    {"Inf. fin. det. de art.I alin(1) din OUG 168/2022 cu modif. ult, incepand cu 1 ian, cu 10% fata de nivelul ac. pt. luna dec 2022, a cuantumului brut a la baza de incadrare lunara, fara a se depasi valoarea nomiinala pt anul 2022 cf L153/2017", "26", nullptr, "C27"},
    {"Inf. OUG 54/08.06.2023", "27", nullptr, "C28"},
    {"", "28", nullptr, "C29"},
    {"Inf. fin. OUG62/2023 garda", "29", nullptr, "C30"},
    {"Inf. fin. OUG62/2023 tura", "30", nullptr, "C31"},
    {"Inf. fin. OUG62/2023 continuitate", "31", nullptr, "C32"},
    {"", "32", nullptr, "C33"},
    {"", "33", nullptr, "C34"},
    {"", "34", nullptr, "C35"},
    {"", "35", nullptr, "C36"},
    {"", "36", nullptr, "C37"},
    {"", "37", nullptr, "C38"},
    {"", "38", nullptr, "C39"},
    {"", "39", nullptr, "C40"},
    {"", "40", nullptr, "C41"},
    {"Marca", "", nullptr, "marca"},
    {"Sal baza 2015 sep", "", nullptr, "SalBaza201509"},
    {"Sal baza 2017 dec", "", nullptr, "SalBaza201712"},
    {"Sal baza 2018 ian", "", nullptr, "SalBaza201801"},
    {"Sal baza", "", nullptr, "SalBaza"},
};
// Columns 3 to 18 of the 2015-2018 statement: the legal text (row 1) and the number (row 2).
const char* const k2015_2018[][2] = {
    {"Sume solicitate de unitatile sanitare publice care se acorda de la Titlul  VI `Transferuri intre unitatii ale administratiei publice`", "1=2+3+7+8+11+12+13+14"},
    {"Suma aferenta influentelor financiare determinate de mentinerea in plata la nivelul acordat pentru luna iunie 2017  a cuantumului brut al salariilor de baza, soldelor de functie/salariilor de functie si indemnizatiilor de incadrare, precum si cuantumului sporurilor, indemnizatiilor, compensatiilor, primelor si al celorlalte elemente ale sistemului de salarizare conform art.38, alin.(2), lit.a) din  Legea  cadru nr.153/2017 privind salarizarea personalului platit din fonduri publice (conform prevederilor OG 7/2017 si OUG 114/2017, se suporta din bugetul FNUASS de la o pozitie distincta, respectiv de la titlul VI `Transferuri intre unitati ale administratiei publice`)", "2"},
    {"Suma aferenta influentelor financiare determinate de cresterile salariale acordate in baza art.38, alin.(3), lit.g din  de Legea  cadru nr.153/2017 privind salarizarea personalului platit din fonduri publice, din care :", "3=4+5+6"},
    {"Lit.a)  Influente financiare determinate de cresterile salariale acordate incepand cu 1 ianuarie 2018 (majorarea cu 25% fata de nivelul acordat pentru luna decembrie 2017 a cuantumului brut al drepturilor salariale prevazute la art.38, alin.(2), lit.a))", "4"},
    {"Lit.b) Influente financiare determinate de cresterile salariale acordate incepand cu 1 martie 2018 (majorarea la nivelul salariului de baza stabilit potrivit Legii 153/2017 pentru anul 2022 pentru personalul care ocupa functiile de medici, asisten?i medicali si ambulantieri/soferi autosanitara din unitatile sanitare publice, prevazute in Anexa nr. II, Cap. I din aceeasi lege) ", "5"},
    {"Lit.c) Influente financiare determinate de  stabilirea cuantumului sporurilor, majorarilor, compensatiilor premiilor, pentru personalul prevazut in Anexa II din Legea nr.153/2017, conform Regulamentului-cadru de acordare a sporurilor, elaborat de Ministerul Sanatatii si aprobat prin Hotararea Guvernului nr.153/2018, fara a depasi limita prevazuta la art. 25, din aceeasi lege", "6"},
    {"art.7 alin.(1) lit.b) spor pentru conditii deosebit de periculoase (pana la 85%), CAPITOLUL II, din Anexa II din Legea 153/2017 cu modificarile si completarile ulterioare", "7"},
    {"Influente financiare determinate de aplicarea prevederilor  art.38,alin.(4), din Legea nr.153/2017, din care:", "8=9+10"},
    {"Majorarea cu 1/4 din diferenta dintre salariul de baza, solda de functie/salariul de functie, indemnizatia de incadrare prevazute de lege pentru anul 2022 si cel/cea din luna decembrie 2018 (Cap.II, art.34, alin.1 din  OUG 114/2018) ", "9"},
    {"Majorarea cu 1/3 din diferenta dintre salariul de baza, solda de functie/salariul de functie, indemnizatia de incadrare prevazute de lege pentru anul 2022 si cel/cea din luna decembrie 2019 (Cap.III, art.45 din Legea nr.5/2020)", "10"},
    {"Influente financiare determinate de aplicarea art.38, alin.(4^3) prin exceptie de la prevederile alin. (4), personalul din sistemul sanitar care ocupa functiile de farmacist, biolog, biochimist, chimist, fizician si psiholog, potrivit anexei nr. II, beneficiaza, incepand cu data de 1 iulie 2020, de salariile de baza prevazute de lege pentru anul 2022.", "11"},
    {"Influente financiare determinate de aplicarea art.38 (4^4), prin exceptie de la prevederile alin. (4), personalul din sistemul sanitar care ocupa functiile de fiziokinetoterapeut, kinetoterapeut si profesor CFM, potrivit anexei nr. II, beneficiaza, incepand cu data de 1 iulie 2020, de salariile de baza prevazute de lege pentru anul 2022.", "12"},
    {"Majorarea cu 1/4 din diferenta dintre salariul de baza, solda de functie/salariul de functie, indemnizatia de incadrare prevazute de lege pentru anul 2022 si cel/cea din luna decembrie 2021 (Art.I, alin.(3)din OUG nr.130/2021)", "13"},
    {"Influente privind majorarea acordata suplimentar drepturilor salariale cuvenite, in cuantum de 75% pentru personalul din unitatile sanitare publice, conform   OUG  nr. 110/ 2021 privind acordarea unor zile libere platite parintilor si altor categorii de persoane in contextul raspandirii coronavirusului SARS-CoV-2", "14"},
    {"Influente privind majorarea OUG115/2022 (1/4 din diferenta 2022 si dec.2021)", "15"},
    {"Influente privind majorarea OUG115/2022 pt. pers nou incadrat (1/4 din diferenta 2022 si iul.2022)", "16"},
};
// clang-format on

// A field's value as the cell shows it: its text with no number format (the regional
// decimal separator, no thousands separator, only the decimals it has); empty for Null.
QString cellText(const Recordset& rs, const QString& name) {
    return text(field(rs, name));
}

// One process-wide setting, shared by all instances because it is a function-local static. Zero or
// less means no override, and the 2015 list is the only reader: it takes a positive value in place
// of the rows per page it measured.
int16_t& rowsPerPageOverride() {
    static int16_t rows = 0;
    return rows;
}

// Needed for captions that hold letters such as ţ or î: these take more than one byte in UTF-8,
// and QLatin1String would turn each byte into a character of its own. Texts in plain ASCII, such
// as field names, go through QLatin1String instead.
QString utf8(const char* s) {
    return QString::fromUtf8(s);
}

}  // namespace

InfluenceStatements::InfluenceStatements(corvalt::plugins::listcore::ListPartBase& part) : part_(part) {}

// Stays in force for later lists too, until it is set again; 0 goes back to the measured page
// size.
void InfluenceStatements::SetRowsPerPageForTests(int16_t rows) {
    rowsPerPageOverride() = rows;
}

// Builds the text of a server function call with the year, the month and the unit in that order,
// for example "select * from dbo.F(2022,9,U) tab order by c0" for September 2022. fetch only logs
// this text; the query it runs is built separately from the same parts, so a change here does not
// change the rows.
QString InfluenceStatements::CallText(const QString& columns, const char* function, const char* sort) {
    const ListContext& ctx = Library();
    return QStringLiteral("select ") + columns + QStringLiteral(" from dbo.") + QLatin1String(function) +
           QLatin1Char('(') + QString::number(ctx.GCf_A_s) + QLatin1Char(',') + QString::number(ctx.GCf_L_s) +
           QLatin1Char(',') + ctx.Unit() + QStringLiteral(") tab order by ") + QLatin1String(sort);
}

// The function's rows are those of its client table for the unit, year and month (an
// archived month is asked for with the same three). When the user may see only some
// employees, a row stays when its employee has a pay row of the month that passes
// the user's restriction, or when it has no employee number (the statement's sums).
// A statement without employee numbers names its people by personal code: a row
// stays when that code is an employee's whose pay row passes, or when it is empty.
Recordset InfluenceStatements::fetch(const char* routine, const QString& columns, const char* function,
                                     const char* sort, const char* marca, const char* cnp) {
    // The log gets the function-call form of the request, not the SELECT that is executed further
    // down. When the two are compared, note that the user's restriction appears only in the
    // executed one.
    const ListContext& ctx = Library();
    ctx.logDebug(CallText(columns, function, sort));
    QString access;
    if (ctx.pHostVar) access = text(ctx.pHostVar->GetValue(QStringLiteral("GCf_FiltruAccesPs")));
    // The columns, table name, unit and sort key are joined into the statement as they stand, so
    // each must already be valid SQL text. The alias tab is fixed: the conditions below refer to
    // it by that name.
    QString sql = QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + QLatin1String(function) +
                  QStringLiteral(" tab WHERE tab.Cod_Unit=") + ctx.Unit() + QStringLiteral(" AND tab.Anul=") +
                  QString::number(ctx.GCf_A_s) + QStringLiteral(" AND tab.Luna=") + QString::number(ctx.GCf_L_s);
    // The employee number has precedence: cnp is looked at only when marca is null. A restriction
    // of blanks counts as none and adds no condition.
    if (marca && !access.trimmed().isEmpty()) {
        // The restriction is pasted directly after "Ps.Marca=tab.x", so it must start with its own
        // " AND " and may refer to the pay row as Ps. The IS NULL test looks at the table's own
        // column, and so still finds the sum rows when the select list turns a null Marca into an
        // empty text.
        const QString m = QStringLiteral("tab.") + QLatin1String(marca);
        sql += QStringLiteral(" AND (") + m + QStringLiteral(" IS NULL OR EXISTS (SELECT 1 FROM ") +
               ctx.Table(QStringLiteral("Corvalt")) +
               QStringLiteral(" Ps WHERE Ps.Cod_Unit=tab.Cod_Unit AND Ps.Anul=tab.Anul AND Ps.Luna=tab.Luna AND "
                              "Ps.Marca=") +
               m + access + QStringLiteral("))");
    } else if (cnp && !access.trimmed().isEmpty()) {
        // Here the employee is reached through pPerson: the row's personal code leads to the
        // person, the person's unit and Marca to the pay row of the same year and month. Both a
        // null and an empty code keep the row, since either can mark a row that belongs to nobody.
        const QString c = QStringLiteral("tab.") + QLatin1String(cnp);
        sql += QStringLiteral(" AND (") + c + QStringLiteral(" IS NULL OR ") + c +
               QStringLiteral("='' OR EXISTS (SELECT 1 FROM pPerson Pn, ") + ctx.Table(QStringLiteral("Corvalt")) +
               QStringLiteral(" Ps WHERE Ps.Cod_Unit=tab.Cod_Unit AND Ps.Anul=tab.Anul AND Ps.Luna=tab.Luna AND "
                              "Pn.Cod_Unit=Ps.Cod_Unit AND Pn.Marca=Ps.Marca AND Pn.CNP=") +
               c + access + QStringLiteral("))");
    }
    // The sort key may be a column that is not selected; the 2015 list sorts by Sectia, which its
    // column list leaves out. This works because the statement is a plain SELECT without DISTINCT.
    sql += QStringLiteral(" ORDER BY ") + QLatin1String(sort);
    try {
        // A missing connection is thrown inside the try so that it takes the same path as a
        // failing query: it is reported under the name of the calling routine and the caller gets
        // a null recordset. Callers therefore have to test for null before reading, as run does.
        if (!ctx.DBConn) throw corvalt::Error(91, QString::fromLatin1(kSource), QStringLiteral("Fara conexiune"));
        return ctx.DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        queryFailed(QLatin1String(routine), e);
        return nullptr;
    }
}

// Unlike the other queries, this one sets the status and busy state itself, which is why its list
// sets ownDataStatus. After a failure it leaves the busy state on, and run ends it when it sees
// the null recordset.
Recordset InfluenceStatements::GetRcsInfluente() {
    const ListContext& ctx = Library();
    ctx.setStatus(QStringLiteral("Asteptati... Se aduc datele"));
    ctx.SetBusy(true);
    // Marca is cast to text and a null becomes an empty string, so the list can recognise a row
    // without an employee by isEmpty() and leave it unnumbered. The names given here must match
    // those in the cell table of LstInfluente2015.
    const QString columns =
        QStringLiteral("coalesce(cast(marca as varchar),'') Marca,nume,coalesce(functia,'') Functia, "
                       "SalariuIncadrare, Sal_bz, Sal_bz_2015, Inf_sal, Sal_spor, Sal_spor2015 , Indice_Spor, Spor, "
                       "Spor2015, InfSp,  SporOu147 , IHrana, IndDetasare,SporCovid75, BrutFaraCM, BrutFaraCM2015, "
                       "InfBrut, CMFU, CMFU2015,InfCMFU, SalBaza, salBaza2015, IndSGrila, CAM, Cote, InfCote ");
    Recordset rs = fetch("GetRcsInfluente", columns, "Statinfluenta2015Sept", "Sectia, nume", "marca");
    if (rs) {
        ctx.SetBusy(false);
        ctx.setStatus(QStringLiteral("Date aduse"));
    }
    return rs;
}

Recordset InfluenceStatements::GetRcsInfluente2015_2018() {
    // All columns are taken, so the field names that the list reads are those of the table itself.
    // The rows come in the order of nrcrt, which the list also prints as its first column.
    return fetch("GetRcsInfluente2015_2018", QStringLiteral("*"), "StatInfluente_2015_2018", "nrcrt", "marca");
}

Recordset InfluenceStatements::GetRcsInfluenteTBC() {
    return fetch("GetRcsInfluenteTBC", QStringLiteral("*"), "Statinfluenta_2015_2017_2018_2019_2021", "a_nrcrt",
                 "Marca");
}

// The flag chooses the table, and the same flag must reach the captions and the cells: the 2023
// form reads fields such as C28 to C41 that are not in the column table of the first form.
Recordset InfluenceStatements::GetRcsInfluente_DinSept2022(bool din2023) {
    return fetch("GetRcsInfluente_DinSept2022", QStringLiteral("*"),
                 din2023 ? "StatInfluente_Din2023" : "StatInfluente_DinSept2022", "c0", "marca");
}

// The on-call statement names no employee number: every row stays.
Recordset InfluenceStatements::GetRcsGarzi_Din2023() {
    // Null for marca and C3 for cnp send fetch down its personal-code branch. When the user has a
    // restriction, a row stays if C3 is empty or belongs to an employee whose pay row of the month
    // passes; without a restriction all the rows of the month are returned. C3 is also the column
    // printed under the caption CNP.
    return fetch("GetRcsGarzi_Din2023", QStringLiteral("*"), "LstGarzi_Din2023", "c1", nullptr, "C3");
}

// ---------------------------------------------------------------- the shared steps

void InfluenceStatements::startCaptions(int columns, int rows) {
    grid_->SetTextFont(3, 0, 0, font_);
    grid_->HideCols(0, 0, true);
    grid_->HideRows(0, 0, true);
    grid_->InsertCols(grid_->GetColCount() + 1, columns);
    grid_->InsertRows(grid_->GetRowCount() + 1, rows);
}

// Adds one row at the bottom and returns its number, which the cells step then writes to. The
// number is taken before the insert, when the count is still that of the old last row. The height
// is h_, so run must have measured it already.
int32_t InfluenceStatements::appendRow() {
    const int32_t r = grid_->GetRowCount() + 1;
    grid_->InsertRows(r, 1);
    grid_->SetRowHeight(r, h_);
    return r;
}

void InfluenceStatements::put(int32_t row, int col, const QString& t) {
    grid_->SetCellValue(row, col, t);
}

// The common course of all five lists: fetch, grid set-up, captions, page header, rows, frame,
// closing texts, preview. The two function members a list must supply are captions and, when it
// has no body, cells; both are called without a test, while the other steps are skipped when
// unset.
void InfluenceStatements::run(const Steps& s, const std::function<Recordset()>& fetchRows) {
    ListContext& ctx = Library();
    const QString context = QStringLiteral("frm_CfgLst1::") + QLatin1String(s.context);
    // The font is read before the fetch and kept twice: in font_ for the caption and header steps,
    // and in the shared context as the current list font.
    font_ = part_.GetLstFont();
    ctx.ListFont = font_;
    if (!s.ownDataStatus) ctx.setStatus(QStringLiteral("Asteptati... Se aduc datele"));
    ctx.SetBusy(true);
    const Recordset rs = fetchRows();
    // The failure has already been reported by fetch, so all that remains is to end the busy
    // state. The status text is left as it is.
    if (!rs) {
        ctx.SetBusy(false);
        return;
    }
    // An empty result ends here, before the output grid is obtained, so no blank page is previewed
    // and the user sees only the status text.
    if (rs->IsEmpty() || rs->Eof()) {
        ctx.SetBusy(false);
        ctx.setStatus(kNoRows);
        return;
    }
    try {
        ctx.setStatus(QStringLiteral("Asteptati... Se genereaza lista."));
        // From here until the end of this try block grid_ points to the output window's grid, and
        // the steps called below may use it. It is set back to null on both ways out, so the
        // pointer does not outlive the list.
        grid_ = corvalt::plugins::listcore::frmC_Tabulor::Create()->xSgr_Lst1();
        grid_->SetWorkSpace(nullptr);
        modLsUtils::EnableGridCommands(grid_, false);
        grid_->SetLandscape(part_.IsLandscape());
        // The row height comes from the height of a capital X in the list font and the chosen
        // spacing. It must be known before prepare, since the 2015 list derives its rows per page
        // from it, and before the first appendRow.
        h_ = modLsUtils::CalcRowHeight(part_.GetLetterHeight(false, false, QStringLiteral("X")), part_.Spacing());
        if (s.prepare) s.prepare();

        // Captions are written before the page header and the data, so they take the first rows of
        // the grid and the data rows follow directly beneath them.
        s.captions();
        corvalt::plugins::listcore::SetPageMargins(grid_);
        corvalt::plugins::listcore::SetListHeader(grid_, font_);
        modLsUtils::ClearListFooter(grid_, font_);
        if (s.extraMargins) grid_->SetMargins(0, 80, 0, 0);
        if (s.titles) {
            const int size = corvalt::plugins::listcore::FontSize(font_);
            grid_->SetHeaderText(2, 2, QStringLiteral("Influenta salarii luna curenta - septembrie 2015"), size, true);
            grid_->SetHeaderText(3, 2,
                                 QStringLiteral("luna : ") +
                                     corvalt::plugins::listcore::LunAn(ctx.GCf_L_s, ctx.GCf_A_s, QStringLiteral(".")),
                                 size, true);
        }
        if (s.afterHeader) s.afterHeader();

        // A body takes over the whole loop: it receives the recordset on its first row and must
        // move it forward itself. Without one, each record becomes exactly one grid row, filled by
        // cells.
        if (s.body) {
            s.body(rs);
        } else {
            for (; !rs->Eof(); rs->MoveNext()) {
                // This reads a field named Marca from each record, so a list whose rows do not
                // carry it has to switch perRowStatus off.
                if (s.perRowStatus) ctx.setStatus(QStringLiteral("Marca : ") + cellText(rs, QStringLiteral("Marca")));
                const int32_t r = appendRow();
                s.cells(r, rs);
            }
        }
        // The last row is measured after the data and before closing, so the frame, the column fit
        // and the text style below cover the table only. Notes or signatures added later stay
        // outside.
        const int32_t last = grid_->GetRowCount();
        const int lastCol = grid_->GetColCount();
        if (s.frame) {
            // Bottom and left lines are set on the whole range, while the right line goes only to
            // the last column and the top line only to the first framed row. Together these give a
            // full grid in which an inner line is set from one side only.
            for (int side : {kSideBottom, kSideLeft}) grid_->SetBordersWidth(s.frameFrom, 1, last, lastCol, side, 1);
            grid_->SetBordersWidth(s.frameFrom, lastCol, last, lastCol, kSideRight, 1);
            grid_->SetBordersWidth(s.frameFrom, 1, s.frameFrom, lastCol, kSideTop, 1);
            // The fit starts at fitRow, so caption rows above it do not influence the widths; the
            // on-call list starts at row 4 to keep its long legal texts out of the measurement. A
            // fitRow of 0 leaves the widths set by the captions.
            if (s.fitRow) grid_->AutoFitColumns(s.fitRow, s.fitCol, last, lastCol);
            // Runs after the fit because its use is to correct fitted widths; placed before, its
            // work would be overwritten.
            if (s.afterFrame) s.afterFrame();
            // Only the final data row gets this style, and which record that is depends on the
            // sort key of the query. It must be done before closing appends further rows.
            grid_->SetRangeTextStyle(last, 1, last, lastCol, 0, true);
        }
        if (s.closing) s.closing();

        ctx.SetBusy(false);
        grid_->RecalcLayout();
        // The preview clears the grid when it is done, so anything a list wants to see printed
        // must be in place by now, including the layout recalculated just above.
        corvalt::plugins::listcore::PreviewAndClear(grid_, std::nullopt);
        ctx.SetBusy(false);
        grid_ = nullptr;
    } catch (const corvalt::Error& e) {
        // An error in any step after the fetch ends up here. The pointer is dropped first, then
        // the failure is reported under the context name built at the top. The half-built list is
        // not previewed.
        grid_ = nullptr;
        listFailed(context, e);
    }
}

// ---------------------------------------------------------------- 2015, three rows

void InfluenceStatements::CapLsInfluente2015() {
    // Writes a heading of three rows by fourteen columns that mirrors the three rows each person
    // takes in the body. The caption in row k of a column describes the value in row k of each
    // person: column 4 has Sal_bz ln curent, Sal_bz 2015 and Inf sal above Sal_bz, Sal_bz_2015 and
    // Inf_sal.
    writer(QStringLiteral("frm_CfgLst1::CapLsStPlExtins4R"), [&] {
        // One column of the heading: its captions from top to bottom, its width in letters, and
        // whether the first caption is spread over all three rows. An unused caption is an empty
        // string and not null, because the loop below looks at its first character.
        struct Column {
            const char* rows[3];
            int letters;
            bool merged;
        };
        static const Column kColumns[14] = {
            {{"NrCrt", "", ""}, 3, false},
            {{"Marca", "Nume Prenume", "Functia"}, 23, false},
            {{"Salariu incadr.", "", ""}, 6, true},
            {{"Sal_bz ln curent", "Sal_bz 2015", "Inf sal"}, 12, false},
            {{"Sal spor ln cr", "Sal spor 2015", "Indice spor"}, 12, false},
            {{"Spor ln cr", "Sal calc 2015", "Inf sp."}, 12, false},
            {{"Sp OUG147", "", ""}, 8, false},
            {{"I. hrana", "", ""}, 5, false},
            {{"Ind detas", "", ""}, 5, true},
            {{"Sp Covid 75%", "", ""}, 6, true},
            {{"Brut fara CM lc", "Brut fara CM 2015", "Inf brut"}, 11, false},
            {{"CM FU lc", "CM soc 2015", "Inf CMU"}, 13, false},
            {{"S.baza lunar", "Sal baza 2015", "Indice SBGrila"}, 13, false},
            {{"CAM", "COTE", "Inf cote"}, 6, false},
        };
        startCaptions(14, 3);
        grid_->SetBordersWidth(1, 1, 1, 14, kSideTop, 2);
        grid_->SetBordersWidth(3, 1, 3, 14, kSideBottom, 1);
        for (int r = 1; r <= 3; ++r) grid_->SetTextFont(2, r, 1, font_);
        grid_->SetFrozenRows(3, 3);
        // Widths are given in letters and scaled by the width of a capital X in the current list
        // font, so the columns grow and shrink with the font the user picks.
        const double x = part_.GetLetterWidth(false, false, QStringLiteral("X"));
        for (int c = 1; c <= 14; ++c) {
            const Column& col = kColumns[c - 1];
            // Empty captions are skipped, so their cells are not written at all. The tables count
            // from 0 and the grid from 1, hence the -1 on both indexes.
            for (int r = 1; r <= 3; ++r)
                if (*col.rows[r - 1]) put(r, c, QLatin1String(col.rows[r - 1]));
            if (c == 1)
                grid_->SetCellAlignment(1, 0, 1, c, kCentre);
            else if (c == 2)
                for (int r = 1; r <= 3; ++r) grid_->SetCellAlignment(0, 0, r, 2, kLeft);
            else
                grid_->SetCellAlignment(1, 0, 1, c, kRight);
            // The merge runs from row 1 to row 3, and the bottom line is set on row 1 because that
            // is the cell which now stands for all three.
            if (col.merged) {
                grid_->SetCoveredCellsRowCol(1, c, 3, c);
                grid_->SetBordersWidth(1, c, 1, c, kSideBottom, 1);
            }
            corvalt::plugins::listcore::SetColWidth(grid_, c, x, col.letters);
        }
    });
}

// Prints three grid rows per person and does its own page breaks and borders, so it supplies a
// body and switches the common frame off. perPage is a local shared by reference between prepare
// and the body; that works because run calls both before this method returns, and prepare first.
// The 50 is only a starting value that prepare replaces.
void InfluenceStatements::LstInfluente2015() {
    int16_t perPage = 50;
    Steps s;
    s.context = "LsStatFunctii3rd";
    s.ownDataStatus = true;
    s.extraMargins = false;
    s.frame = false;
    s.prepare = [&] {
        grid_->SetOption(6, 1, QString());
        // Needs the grid, the font and the row height, which is why it sits in prepare and not
        // before run: at the start of this method none of the three belongs to this list yet.
        perPage = corvalt::plugins::listcore::GetRowsPerPage(grid_, font_, h_);
        if (rowsPerPageOverride() > 0) perPage = rowsPerPageOverride();
    };
    s.captions = [this] { CapLsInfluente2015(); };
    s.body = [&](const Recordset& rs) {
        const ListContext& ctx = Library();
        // The cells of one person by its three rows: the field of each column (null: none).
        static const char* const kCells[3][14] = {
            {nullptr, "Marca", "SalariuIncadrare", "Sal_bz", "Sal_spor", "Spor", "SporOu147", "IHrana", "IndDetasare",
             "SporCovid75", "BrutFaraCM", "CMFU", "SalBaza", "CAM"},
            {nullptr, "nume", nullptr, "Sal_bz_2015", "Sal_spor2015", "Spor2015", nullptr, nullptr, nullptr, nullptr,
             "BrutFaraCM2015", "CMFU2015", "salBaza2015", "Cote"},
            {nullptr, "Functia", nullptr, "Inf_sal", "Indice_Spor", "InfSp", nullptr, nullptr, nullptr, nullptr,
             "InfBrut", "InfCMFU", "IndSGrila", "InfCote"},
        };
        // Three rows of each page are set aside for the captions. With 50 rows per page 47 remain:
        // fifteen persons use 45, and the 2 left over are too few for the sixteenth.
        int rowsLeft = perPage - 3;
        int number = 0;
        int32_t previousThird = 0;
        for (; !rs->Eof(); rs->MoveNext()) {
            // Empty for a record without an employee number, since the query turns the null into
            // an empty text.
            const QString marca = cellText(rs, QStringLiteral("Marca"));
            ctx.setStatus(QStringLiteral("Marca : ") + marca);
            const int32_t r = grid_->GetRowCount() + 1;
            grid_->InsertRows(r, 3);
            // A person's three rows must stay together, so when fewer than three are left a break
            // is set before the first of them and the count starts again for the new page. In the
            // example of 50 rows this happens at the sixteenth person, who then leaves 44.
            if (rowsLeft < 3) {
                grid_->SetPageBreak(2, r, true);
                rowsLeft = perPage - 3;
            }
            corvalt::plugins::listcore::SetRowHeights(grid_, r, 3, h_);
            // Only records with an employee number are counted. The counter moves in the same step
            // as the print, so the numbers stay without gaps when a sum row stands between two
            // persons.
            if (!marca.isEmpty()) put(r, 1, QString::number(++number));
            // Column 1 is left out because the running number has filled it. A null in the table
            // means that the person has no value at that place, as under Sp OUG147, which uses
            // only the first of the three rows.
            for (int k = 0; k < 3; ++k)
                for (int c = 2; c <= 14; ++c)
                    if (kCells[k][c - 1]) put(r + k, c, cellText(rs, QLatin1String(kCells[k][c - 1])));
            // Each person closes with a line across its third row; the light line of a
            // person becomes a thin one once the next person follows.
            if (previousThird) grid_->SetBordersWidth(previousThird, 1, previousThird, 14, kSideBottom, 1);
            grid_->SetBordersColor(r + 2, 1, r + 2, 14, kSideBottom, 0x808080);
            grid_->SetBordersWidth(r + 2, 1, r + 2, 14, kSideBottom, 0);
            // Remembers the row for the next round, which redraws its line. Zero can stand for "no
            // person yet" because grid rows count from 1.
            previousThird = r + 2;
            // The page is exactly full after this person, so the count restarts without an
            // explicit break. With 51 rows per page 48 remain, and the sixteenth person takes the
            // last 3. Subtracting instead would leave 0 and make the next person set a break where
            // the page ends anyway.
            if (rowsLeft == 3)
                rowsLeft = perPage - 3;
            else
                rowsLeft -= 3;
        }
        // The last person has no successor to redraw the line, so the table's closing line is
        // drawn here, and thicker than those between persons.
        if (previousThird) grid_->SetBordersWidth(previousThird, 1, previousThird, 14, kSideBottom, 2);
        grid_->SetCellAlignment(3, 1, 0, 0, 4);
        ctx.SetBusy(false);
    };
    s.closing = [this] {
        const ListContext& ctx = Library();
        // Adds one block of three rows: a blank one, then two rows of text taken from the two
        // halves of Semn. Each span is a range of columns that is merged in both text rows, and
        // the index into Semn goes up by one per span, starting at first.
        auto signatures = [this, &ctx](std::initializer_list<std::pair<int, int>> spans, int first, bool stamp) {
            const int32_t top = grid_->GetRowCount() + 1;
            grid_->InsertRows(top, 3);
            int i = first;
            for (const auto& [from, to] : spans) {
                // In the stamped block the span that begins at column 11 prints LS and a dotted
                // line in place of its Semn entry. The test is on the column number, so moving
                // that span means changing the 11 here too.
                const bool ls = stamp && from == 11;
                put(top + 1, from, ls ? QStringLiteral("LS") : ctx.Semn[0][size_t(i)]);
                put(top + 2, from, ls ? QStringLiteral("........................") : ctx.Semn[1][size_t(i)]);
                grid_->SetCoveredCellsRowCol(top + 1, from, top + 1, to);
                grid_->SetCoveredCellsRowCol(top + 2, from, top + 2, to);
                ++i;
            }
        };
        // The first block uses entries 0 to 2 of Semn. The second starts at 3 and so prints
        // entries 3 and 4, while its third place, entry 5, gives way to the stamp.
        signatures({{1, 3}, {5, 9}, {11, 14}}, 0, false);
        signatures({{1, 3}, {5, 9}, {11, 14}}, 3, true);
    };
    run(s, [this] { return GetRcsInfluente(); });
}

// ---------------------------------------------------------------- 2015-2018

void InfluenceStatements::CapLsInfluente2015_2018() {
    // Lays out 26 columns: number and name, sixteen amounts in columns 3 to 18, and eight columns
    // of employee data from 19 on. Row 1 holds the legal texts and is made 200 high for them; row
    // 2 holds the short captions and the column numbers with their sum formulas.
    writer(QStringLiteral("frm_CfgLst1::CapLsInfluente2015_2018"), [&] {
        startCaptions(26, 2);
        grid_->SetRowHeight(1, 200);
        grid_->SetTextFont(2, 1, 1, font_);
        grid_->SetFrozenRows(2, 2);
        put(2, 1, QStringLiteral("NrCrt"));
        grid_->SetColWidth(1, 35);
        grid_->SetCellAlignment(1, 0, 2, 1, kCentre);
        put(2, 2, QStringLiteral("Nume"));
        grid_->SetCellAlignment(0, 0, 2, 2, kLeft);
        for (int k = 1; k <= 16; ++k) {
            grid_->SetCellAlignment(1, 0, 1, k + 2, kRight);
            grid_->SetCellAlignment(0, 0, 2, k + 2, kCentre);
            grid_->SetColWidth(k + 1, 140);
        }
        // Entry k of the table goes to column k + 3, so entry 0, the total, stands in column 3 and
        // entry 15 in column 18.
        for (int k = 0; k < 16; ++k) {
            put(1, k + 3, utf8(k2015_2018[k][0]));
            put(2, k + 3, utf8(k2015_2018[k][1]));
        }
        const char* const tail[] = {"Marca", "Gradatia", "Functia", "SalBaza", "SB201509", "SB201712", "SB201801",
                                    "SB201803"};
        // The first three captions, Marca, Gradatia and Functia, head texts and are aligned left;
        // the five base salaries after them are aligned right. This order must be the one in which
        // the cells method lists its last eight fields.
        for (int i = 0; i < 8; ++i) {
            put(2, 19 + i, QLatin1String(tail[i]));
            grid_->SetCellAlignment(0, 0, 2, 19 + i, i < 3 ? kLeft : kRight);
        }
    });
}

void InfluenceStatements::LstInfluente_2015_2018() {
    Steps s;
    s.context = "LstInfluente_2015_2018";
    s.captions = [this] { CapLsInfluente2015_2018(); };
    // The fields are listed in print order and written by position: nrcrt and nume in columns 1
    // and 2, C1 to C16 in 3 to 18, marca to SalBaza201803 in 19 to 26. A field added here without
    // its caption would shift everything after it under the wrong heading.
    s.cells = [this](int32_t r, const Recordset& rs) {
        QStringList fields{QStringLiteral("nrcrt"), QStringLiteral("nume")};
        for (int k = 1; k <= 16; ++k) fields << QStringLiteral("C%1").arg(k);
        fields << QStringLiteral("marca") << QStringLiteral("Gradatia") << QStringLiteral("functia")
               << QStringLiteral("SalBaza") << QStringLiteral("SalBaza201509") << QStringLiteral("SalBaza201712")
               << QStringLiteral("SalBaza201801") << QStringLiteral("SalBaza201803");
        for (int c = 1; c <= fields.size(); ++c) put(r, c, cellText(rs, fields[c - 1]));
    };
    run(s, [this] { return GetRcsInfluente2015_2018(); });
}

// ---------------------------------------------------------------- 2015 to 2021, 91 columns

void InfluenceStatements::CapLsInfluenteTBC() {
    // A single caption row for 91 columns, taken by position from kTbcCaptions. The wide setting
    // starts at column 5, so columns 2 to 4 keep the grid's default width.
    writer(QStringLiteral("frm_CfgLst1::CapLsInfluenteTBC"), [&] {
        startCaptions(91, 1);
        grid_->SetRowHeight(1, 200);
        grid_->SetTextFont(2, 1, 1, font_);
        put(1, 1, utf8(kTbcCaptions[0]));
        grid_->SetColWidth(1, 35);
        grid_->SetCellAlignment(1, 0, 1, 1, kCentre);
        for (int c = 5; c <= 91; ++c) {
            grid_->SetCellAlignment(1, 0, 1, c, kRight);
            grid_->SetColWidth(c, 140);
        }
        for (int c = 2; c <= 91; ++c) put(1, c, utf8(kTbcCaptions[c - 1]));
        // Column 91 holds Marca and not an amount. This has to follow the loop above, which has
        // just aligned it right with the others.
        grid_->SetCellAlignment(0, 0, 1, 91, kLeft);
    });
}

void InfluenceStatements::LstInfluente_TBC() {
    Steps s;
    s.context = "LstInfluente_TBC";
    s.captions = [this] { CapLsInfluenteTBC(); };
    s.cells = [this](int32_t r, const Recordset& rs) {
        // Field and caption meet only through their index: kTbcFields[c - 1] is printed under
        // kTbcCaptions[c - 1]. The two tables are kept in different places, so a change of order
        // must be made in both.
        for (int c = 1; c <= 91; ++c) put(r, c, cellText(rs, QLatin1String(tables::kTbcFields[c - 1])));
    };
    run(s, [this] { return GetRcsInfluenteTBC(); });
}

// ---------------------------------------------------------------- from September 2022 and from 2023

namespace {

// The columns of a form in order: the twenty shared ones, then the form's own.
std::vector<const PelmarColumn*> pelmarColumns(bool din2023) {
    std::vector<const PelmarColumn*> out;
    for (const PelmarColumn& c : kPelmarFirst) out.push_back(&c);
    if (din2023)
        for (const PelmarColumn& c : kPelmar2023) out.push_back(&c);
    else
        for (const PelmarColumn& c : kPelmarSept2022) out.push_back(&c);
    return out;
}

}  // namespace

void InfluenceStatements::CapLsInfluente_DinSept2022(bool din2023) {
    writer(QStringLiteral("frm_CfgLst1::CapLsInfluente_DinSept2022"), [&] {
        const auto columns = pelmarColumns(din2023);
        const int last = int(columns.size());
        // The number of columns follows from the tables, so a new entry there widens the grid
        // without a change here. Row 1 is for the legal texts, row 2 for the column numbers.
        startCaptions(last, 2);
        grid_->SetRowHeight(1, 200);
        grid_->SetTextFont(2, 1, 1, font_);
        grid_->SetFrozenRows(2, 2);
        grid_->SetColWidth(1, 35);
        grid_->SetCellAlignment(1, 0, 2, 1, kCentre);
        for (int c = 5; c <= last; ++c) {
            grid_->SetCellAlignment(1, 0, 1, c, kRight);
            grid_->SetCellAlignment(0, 0, 2, c, kCentre);
            grid_->SetColWidth(c, 140);
        }
        grid_->SetColWidth(2, 140);
        // Must come after the loop, which has centred column 5. Columns 4 and 5 are the job and
        // the professional grade, texts that read better from the left.
        for (int c : {4, 5}) grid_->SetCellAlignment(0, 0, 2, c, kLeft);
        for (int c = 1; c <= last; ++c) {
            const PelmarColumn& col = *columns[size_t(c - 1)];
            put(1, c, utf8(col.row1));
            // The 2023 caption is used only where one is given. For C10 the first form prints a
            // sum ending in +23+24 and the 2023 form one ending in +23+26, because OUG 168/2022
            // has number 26 there; for the other columns row2 serves both.
            put(2, c, utf8(din2023 && col.row2In2023 ? col.row2In2023 : col.row2));
        }
    });
}

void InfluenceStatements::LstInfluente_DinSept2022(bool din2023) {
    Steps s;
    s.context = "LstInfluente_DinSept2022";
    s.fitCol = 1;
    s.captions = [this, din2023] { CapLsInfluente_DinSept2022(din2023); };
    // The column list is the same one the captions used, so value i lands under caption i. In the
    // 2023 form the printed number and the field name part after C23: column 25 shows the number
    // 24 but reads C25, and from there on the field is one ahead of its number.
    s.cells = [this, din2023](int32_t r, const Recordset& rs) {
        const auto columns = pelmarColumns(din2023);
        for (size_t i = 0; i < columns.size(); ++i) put(r, int(i) + 1, cellText(rs, QLatin1String(columns[i]->field)));
    };
    run(s, [this, din2023] { return GetRcsInfluente_DinSept2022(din2023); });
}

// ---------------------------------------------------------------- continuity and on-call, 2023

void InfluenceStatements::CapLsContinuitateGarzi() {
    // Builds four caption rows: row 1 stays empty for the heading that the list writes afterwards,
    // rows 2 and 3 hold the captions, and row 4 the column numbers. Columns 1 to 7 have one
    // caption over rows 2 and 3, while columns 8 to 19 have a group text in row 2 and their own
    // caption in row 3.
    writer(QStringLiteral("frm_CfgLst1::CapLsInfluente_DinSept2022"), [&] {
        const ListContext& ctx = Library();
        const QString month = QLatin1Char(' ') + QString::number(ctx.GCf_L_s);
        const QString onCallDate = QStringLiteral("Data de efectuare a garzii (ZZ/LL/AAAA)");
        const QString partTime =
            QStringLiteral("Nr. de garzi realizate în baza unui contract individual de munca cu timp partial, "
                           "efectuate in luna ") +
            month;
        const QString amount = QStringLiteral("Suma (lei)");
        startCaptions(19, 4);
        grid_->SetRowHeight(1, 60);
        grid_->SetRowHeight(2, 150);
        grid_->SetRowHeight(3, 100);
        grid_->SetTextFont(2, 1, 1, font_);
        grid_->SetFrozenRows(4, 4);
        put(2, 1, QStringLiteral("NrCrt"));
        grid_->SetCoveredCellsRowCol(2, 1, 3, 1);
        grid_->SetCellAlignment(1, 0, 2, 1, kCentre);
        // General settings for the amount columns. The special widths and alignments at the end of
        // this method override some of them, for example column 7, set to 140 here and to 200
        // there.
        for (int c = 7; c <= 19; ++c) {
            grid_->SetCellAlignment(1, 0, 2, c, kRight);
            grid_->SetCellAlignment(0, 0, 3, c, kCentre);
            grid_->SetColWidth(c, 140);
        }
        // Row 2: the captions of columns 2 to 7 (over rows 2 and 3) and the groups.
        const QString row2[] = {
            QStringLiteral("NUMELE SI PRENUMELE"), QStringLiteral("CNP"), QStringLiteral("SECTIE"),
            QStringLiteral("FUNCTIE"), QStringLiteral("GRAD PROFESIONAL"),
            QStringLiteral("Total indemnizatie lunart necesart in luna ") + month +
                QStringLiteral(", stabilita in cuantum brut conform art. 3^1 alin. (1) din capitolul II al anexei nr. "
                               "II la Legea-cadru nr. 153/2017, cu modificarile si completarile ulterioare, din care:")};
        // row2 starts with the caption of column 2, hence the index c - 2. The merge takes up row
        // 3 as well, so the row 3 captions further down begin at column 8.
        for (int c = 2; c <= 7; ++c) {
            put(2, c, row2[c - 2]);
            grid_->SetCoveredCellsRowCol(2, c, 3, c);
        }
        // Each group is the legal basis of the columns it spans, from and to included. The groups
        // follow each other without a gap from column 8 to column 19, and row 3 is laid out on the
        // same borders.
        const struct {
            int from, to;
            const char* text;
        } groups[] = {
            {8, 10,
             "Indemnizatie lunara pentru medicii specialisti si primari conform art. 3^1 alin. (1) lit. a) si b) din "
             "capitolul II al anexei nr. II la Legea-cadru nr. 153/2017, cu modificsrile si completările ulterioare"},
            {11, 13,
             "Indemnizatie lunara pentru medicii rezidenti conform art. 3^1 alin. (1) lit. c) si d) din capitolul II al "
             "anexei nr. II la Legea-cadru nr. 153/2017, cu modificările si completarile ulterioare"},
            {14, 16,
             "Indemnizatie lunara pentru biologii, chimistii si biochimistii prevazuti la art. 3^1 alin. (1) lit. e) "
             "din capitolul II al anexei nr. II la Legea-cadru nr. 153/2017, cu modificarile si completarile "
             "ulterioare"},
            {17, 17,
             "Indemnizatie lunara pentru tehnicienii de radiologie si imagistica licentiati, asistentii medicali de "
             "laborator clinic licentiati, asistentii medicali licentiati in balneofiziokinetoterapie si recuperare, "
             "asistentii medicali dentari licentiati, asistentii medicali de profilaxie dentara licentiati, asistentii"},
            {18, 19,
             "Indemnizatie lunara pentru fiecare zi lucrata in zilele de repaus saptamanal, sarbatori legale si in "
             "celelalte zile in care, in conformitate cu reglementarile legale in vigoare, nu se lucreaza, conform "
             "art. 3^1 alin. (1) lit. g) din capitolul II al anexei nr. II la Legea-cadru nr. 153/2017, cu "
             "modificarile si completarile ulterioare"},
        };
        for (const auto& g : groups) {
            put(2, g.from, utf8(g.text));
            // A group of one column, such as 17, has nothing to merge and keeps its plain cell.
            if (g.to > g.from) grid_->SetCoveredCellsRowCol(2, g.from, 2, g.to);
        }
        const QString row3[] = {onCallDate, partTime, amount, onCallDate, partTime, amount, onCallDate,
                                QStringLiteral("Nr. de garzi efectuate in luna ") + month, amount, amount,
                                QStringLiteral("Nr. de zile lucrate in perioada de repaus saptamanal, a sarbatorilor "
                                               "legale si in celelalte perioade in care, in conformitate cu "
                                               "reglementarile legale, nu se lucreaza, in luna .... (ZZ/LL/AAAA)"),
                                amount};
        // The twelve captions go to columns 8 to 19 in order. The amounts fall on columns 10, 13,
        // 16, 17 and 19, exactly the ones that the formula of column 7 adds up in row 4, so a
        // moved amount column needs a new formula.
        for (int c = 8; c <= 19; ++c) put(3, c, row3[c - 8]);
        for (int c = 1; c <= 19; ++c)
            put(4, c, c == 7 ? QStringLiteral("7=10+13+16+17+19") : QString::number(c));
        const std::pair<int, int> widths[] = {{2, 140}, {3, 90}, {4, 100}, {5, 140}};
        // Set after the general loop so that these values stand. The later column fit of run works
        // from row 4 down and may change them again.
        for (const auto& [c, w] : widths) grid_->SetColWidth(c, w);
        for (int c : {5, 6}) grid_->SetCellAlignment(0, 0, 2, c, kLeft);
        grid_->SetColWidth(7, 200);
    });
}

// Uses the common row loop but differs in its surroundings: its own heading in grid row 1 in place
// of the page titles, a frame that starts beneath that heading, and a note with signatures at the
// end. The status is not updated per row, since its fields are read as C1 to C19 and the common
// step would ask for Marca.
void InfluenceStatements::LstContinuitateGarzi() {
    Steps s;
    s.context = "LstInfluente_DinSept2022";
    s.perRowStatus = false;
    s.titles = false;
    s.frameFrom = 2;
    s.fitRow = 4;
    s.fitCol = 1;
    s.captions = [this] { CapLsContinuitateGarzi(); };
    // The heading can be written only after the captions have created row 1 and the nineteen
    // columns that it is spread across.
    s.afterHeader = [this] {
        const ListContext& ctx = Library();
        put(1, 1,
            QStringLiteral("Situatie privind sumele reprezentand influentele financiare determinate de drepturile "
                           "salariale prevazute la art. 3^1 alin. (1) din capitolul II al anexei nr. II la Legea-cadru "
                           "nr. 153/2017, cu modificarile si completarile ulterioare, aferente lunii/anul ") +
                corvalt::plugins::listcore::LunAn(ctx.GCf_L_s, ctx.GCf_A_s, QStringLiteral(".")) +
                QStringLiteral(" fi decontate in luna/anul:.........."));
        grid_->SetCoveredCellsRowCol(1, 1, 1, grid_->GetColCount());
    };
    s.cells = [this](int32_t r, const Recordset& rs) {
        // Field Cn belongs in column n, so no table is needed here. C1 is the running number by
        // which the query sorts and C3 the personal code by which fetch restricts the rows.
        for (int c = 1; c <= 19; ++c) put(r, c, cellText(rs, QStringLiteral("C%1").arg(c)));
    };
    // Sets a lower limit after the column fit: a column fitted to 60 is widened to 100, while one
    // of 130 keeps its width. Columns 1 to 5 are left as fitted.
    s.afterFrame = [this] {
        for (int c = 6; c <= 19; ++c)
            if (grid_->GetColWidth(c) < 100) grid_->SetColWidth(c, 100);
    };
    s.closing = [this] {
        const int last = grid_->GetColCount();
        // The last table row is read before the insert, because all nine rows below are placed
        // relative to it. Text i goes to row L + 1 + i, so the first, empty text separates the
        // note from the table, and the list height is applied to the eight rows after it.
        const int32_t L = grid_->GetRowCount();
        grid_->InsertRows(L + 1, 9);
        corvalt::plugins::listcore::SetRowHeights(grid_, L + 2, 8, h_);
        const QString texts[9] = {
            QString(),
            QStringLiteral("NOTA"),
            QStringLiteral(" Personalul de specialitate medico-sanitar si auxiliar sanitar salarizat potrivit anexei "
                           "mentionate in tabelul de mai sus beneficiaza de o singura indemnizatie lunara "),
            QStringLiteral(" stabilita in cuantumul brut prevazut in art. 3^1 alin. (1) din capitolul II al anexei nr. "
                           "II la Legea-cadru nr. 153/2017, cu modificarile si completarile ulterioare."),
            QStringLiteral("     Raspundem pentru corectitudinea, legalitatea si exactitatea sumelor solicitate."),
            QString(),
            QStringLiteral("     Manager                        Director financiar-contabil/contabil-sef                "
                           "    Compartiment resurse umane, normare, organizare, salarizare"),
            QString(),
            QString(),
        };
        // Empty texts are not written, but their rows are still merged so that they run blank
        // across the whole width. Only row 1 of the array, the word NOTA, stays in its single
        // cell.
        for (int i = 0; i < 9; ++i) {
            const int32_t r = L + 1 + i;
            if (!texts[i].isEmpty()) put(r, 1, texts[i]);
            if (i != 1) grid_->SetCoveredCellsRowCol(r, 1, r, last);
        }
    };
    run(s, [this] { return GetRcsGarzi_Din2023(); });
}

}  // namespace corvalt::plugins::quillar821
