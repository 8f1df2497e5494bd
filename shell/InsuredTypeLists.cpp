/*
 * Builds the texts of the insured-type lists for the D112 declaration, each a single string of
 * code-name pairs such as "0-Neselectat;1-1. Salariat". The list for employees exists in six
 * versions, and the period handed to the public function decides which one is returned; a seventh
 * list, for persons outside employment, has its own public function and does not depend on a
 * period. Both functions go through the same selector, which picks a constant table by version
 * number, and the same joiner, which turns that table into text. Nothing is cached or changed
 * between calls, so they may come in any order, and each one composes the string anew.
 */
#include "shell/InsuredTypeLists.h"

#include <QStringList>

#include <cstddef>

namespace corvalt::shell {

namespace modInit {

namespace {

// One choice of a list. The code and the number printed at the start of the text are separate
// things: in the later versions code 9 is shown as "3. 1." and code 25 as "1. 2.", so neither can
// be derived from the other.
struct D112Item {
    // The value that identifies the choice. A code may keep its value while its printed number
    // changes: 16 is "3.8." in version 2 and "3. 9." from version 3 on. Renumbering a label
    // therefore does not call for a new code.
    int code;
    // UTF-8 text. It must not contain a semicolon, which separates the pairs in the joined string;
    // a hyphen is allowed and does occur.
    const char* text;
};

// Taking the array by reference lets the compiler deduce its length N, so a table can gain or lose
// rows without a count to keep in step. Passed as a plain pointer, the table would lose its length
// and the loop below would not compile.
template <size_t N>
QString joinItems(const D112Item (&items)[N]) {
    // The pairs are collected first and joined afterwards, so that a separator stands only between
    // two pairs and none trails at the end.
    QStringList parts;
    // Rows go out in table order, with no sorting and no check for duplicates, so the order
    // written in a table is the order in the string. The hyphen after the code is the first one of
    // each pair; since texts such as "Parinti salariati - indemnizatie" hold more, a pair has to
    // be split at its first hyphen only. The text is converted as UTF-8 because one row of version
    // 5 contains a dash outside ASCII.
    for (const D112Item& item : items)
        parts << QString::number(item.code) + QLatin1Char('-') + QString::fromUtf8(item.text);
    // For the first three rows of version 1 this gives "0-Neselectat;1-1. Salariat;2-2. Salariat
    // militar(somaj=0)".
    return parts.join(QLatin1Char(';'));
}

// Maps a version number to its joined list: 1 to 6 are the employee lists, 0 is the list outside
// employment. In each table the first row is code 0, nothing selected, and the last is code 99, a
// person not declared. The rows between follow the printed labels rather than the codes, so a
// row's position says nothing about its code.
QString d112List(int version) {
    // The shortest employee list, and the one where codes 1 to 7 equal their printed numbers. Code
    // 7, military staff in other working conditions, exists in this version only; the later tables
    // do not reuse it.
    static const D112Item kVersion1[] = {
        {0, "Neselectat"},
        {1, "1. Salariat"},
        {2, "2. Salariat militar(somaj=0)"},
        {3, "3. Alte categ. cu venituri fara CM (excp. 3.1 - 3.12)"},
        {4, "4. Membri ai comisiei de cenzori, membrii in consilii, comisii"},
        {5, "5. Pers disponibilizate benef. de plati compesatorii"},
        {6, "6. Administratorii societatilor comerciale"},
        {7, "7. Salariat Militar cu act. in alte conditii de munca"},
        {99, "Persoana nedeclarata in 112"},
    };

    // Splits category 3 into the subcategories 3.1 to 3.12 under codes 9 to 20, which is why those
    // codes stand between 3 and 4. Code 7 is gone, and codes 8, 21 and 22 are new.
    static const D112Item kVersion2[] = {
        {0, "Neselectat"},
        {1, "1. Salariat"},
        {2, "2. Salariat militar(somaj=0)"},
        {3, "3. Alte categ. cu venituri fara CM (excp. 3.1 - 3.12)"},
        {9, "3.1. Pers cu functii de demnitate publica"},
        {10, "3.2. Consilieri"},
        {11, "3.3. Pers din consiliul de adm, comitetul director"},
        {12, "3.4. Directori cu contract de mandat, membri ai directoratului"},
        {13, "3.5. Administratori, manageri care primesc sume din profit"},
        {14, "3.6. Salariat cu sume din participare la profit"},
        {15, "3.7. Indemnizatii lunare pentru neconcurenta"},
        {16, "3.8. CM suspendat, benef de indemn din ASS"},
        {17, "3.9. CM suspendat, benef de indemn din FAccM"},
        {18, "3.10. CM incetat, benef. de venituri"},
        {19, "3.11. CM suspendat, benef de indemn suportate de unitate"},
        {20, "3.12. Organimse tripartite"},
        {4, "4. Membri ai comisiei de cenzori, membrii in consilii, comisii"},
        {5, "5. Pers disponibilizate benef. de plati compesatorii"},
        {6, "6. Administratorii societatilor comerciale"},
        {8, "Personal roman trimis in misiune in strainatate"},
        {21, "7. Venituri din act. dep. ca urmare a reincadrarii"},
        {22, "8. Venituri din act. dep. asigurate in sisteme proprii de asig soc."},
        {99, "Persoana nedeclarata in 112"},
    };

    // Adds codes 23 and 24 for suspended contracts and renumbers the labels around them: 18 moves
    // from "3.10." to "3. 8.", 19 from "3.11." to "3.13.". Code 8 moves up beside the employees as
    // "1.1".
    static const D112Item kVersion3[] = {
        {0, "Neselectat"},
        {1, "1.  Salariat"},
        {8, "1.1 Personal roman trimis in misiune in strainatate"},
        {2, "2.  Salariat militar(somaj=0)"},
        {3, "3.  Alte categ. cu venituri fara CM (excp. 3.1 - 3.12)"},
        {9, "3. 1. Pers cu functii de demnitate publica"},
        {10, "3. 2. Consilieri"},
        {11, "3. 3. Pers din consiliul de adm, comitetul director"},
        {12, "3. 4. Directori cu contract de mandat, membri ai directoratului"},
        {13, "3. 5. Administratori, manageri care primesc sume din profit"},
        {14, "3. 6. Salariat cu sume din participare la profit"},
        {15, "3. 7. Indemnizatii lunare pentru neconcurenta"},
        {18, "3. 8. CM incetat, benef. de venituri"},
        {16, "3. 9. CM suspendat din boala, benef de indemn de asig de sanatate"},
        {23, "3.10. CM suspendat din boala, benef de indemn de asig de sanatate din FNUASS"},
        {17, "3.11. CM suspendat din acc, benef de indemn din FAccM"},
        {24, "3.12. CM suspendat din acc, benef de indemn suportate de angajator"},
        {19, "3.13. CM suspendat, benef de indemn suportate de unitate"},
        {20, "3.14. Organimse tripartite"},
        {4, "4. Membri ai comisiei de cenzori, membrii in consilii, comisii"},
        {5, "5. Pers disponibilizate benef. de plati compesatorii"},
        {6, "6. Administratorii societatilor comerciale"},
        {21, "21. Venituri din act. dep. ca urmare a reincadrarii"},
        {22, "22. Venituri din act. dep. asigurate in sisteme proprii de asig soc."},
        {99, "Persoana nedeclarata in 112"},
    };

    // Adds codes 25 to 28. Code 3 changes its meaning here: up to version 3 it is the general
    // category of other income, from this version on it also names day labourers under label 9.
    // The text for a code must therefore be looked up in the list of the same period.
    static const D112Item kVersion4[] = {
        {0, "Neselectat"},
        {1, "1.  Salariat"},
        {26, "1. 1. Salariat cu studii superioare si vechime peste 1 an"},
        {25, "1. 2. Salariat in domeniul constructiilor conform art. 60 pct. 5 din Codul fiscal"},
        {8, "1. 3. Personal roman trimis in misiune in strainatate"},
        {27, "1. 4. Membru cooperator (conventie individ.de munca cf.Legii cooperatiei nr.1/2005)"},
        {2, "2.     Salariat militar(somaj=0)"},
        {9, "3. 1. Pers cu functii de demnitate publica"},
        {10, "3. 2. Consilieri"},
        {11, "3. 3. Pers din consiliul de adm, comitetul director"},
        {12, "3. 4. Directori cu contract de mandat, membri ai directoratului"},
        {13, "3. 5. Administratori, manageri care primesc sume din profit"},
        {14, "3. 6. Salariat cu sume din participare la profit"},
        {15, "3. 7. Indemnizatii lunare pentru neconcurenta"},
        {18, "3. 8. CM incetat, benef. de venituri"},
        {16, "3. 9. CM suspendat din boala, benef de indemn de asig de sanatate"},
        {23, "3.10. CM suspendat din boala, benef de indemn de asig de sanatate din FNUASS"},
        {17, "3.11. CM suspendat din acc, benef de indemn din FAccM"},
        {24, "3.12. CM suspendat din acc, benef de indemn suportate de angajator"},
        {19, "3.13. CM suspendat, benef de indemn suportate de unitate"},
        {20, "3.14. Organimse tripartite"},
        {4, "4. Membri ai comisiei de cenzori, membrii in consilii, comisii"},
        {5, "5. Pers disponibilizate benef. de plati compesatorii"},
        {6, "6. Administratorii societatilor comerciale"},
        {21, "7. Venituri din act. dep. ca urmare a reincadrarii"},
        {22, "8. Venituri din act. dep. asigurate in sisteme proprii de asig soc."},
        {3, "9. PF care desfas.activit.necalificate cu car.ocazional potrivit L52/2011 (zilieri)"},
        {28, "10. Persoanele fizice cu contract de internship, potrivit Legii nr. 176/2018"},
        {99, "Persoana nedeclarata in 112"},
    };

    // Drops code 26 and adds many codes between 29 and 50, mostly allowances, several with a twin
    // for persons insured in their own pension systems (31 and 42, 32 and 43, 37 and 44, 39 and
    // 45). Two rows share code 5, the second for collective dismissals, so the code alone does not
    // tell which of the two texts was chosen.
    static const D112Item kVersion5[] = {
        {0, "Neselectat"},
        {1, "1.  Salariat"},
        {46, "1. 0. Salariat asigurat in sistem propriu de pensii"},
        {48, "1. 1. Salariat in agricultura cf art.60 pct.7 din Codul fiscal"},
        {25, "1. 2. Salariat in constructii cf art.60 pct.5 din Codul fiscal"},
        {8, "1. 3. Personal roman trimis in misiune in strainatate"},
        {27, "1. 4. Membru cooperator salariat"},
        {31, "1. 5. Parinti salariati - indemnizatie cf L19/2020"},
        {42, "1. 5. 1. Parinti salariati - indemnizatie cf L19/2020, asigurati in sisteme proprii de pensii"},
        {32, "1. 6. Salariat - indemnizatie cf. OUG36/2022, suportata din BA somaj"},
        {43,
         "1. 6. 1. Salariat - indemnizatie cf. OUG36/2022, suportata din BA somaj, asigurati in sisteme "
         "proprii de pensii"},
        {34, "1. 8."},
        {36, "1.10. PF pentru care angajatorul plateste CASS pe perioada suspendarii din functie"},
        {37, "1.11. Salariat - indemnizatie (timp redus) cf.art.1 alin(4) OUG 132/2020"},
        {44,
         "1.11. 1. Salariat - indemnizatie (timp redus) cf.art.1 alin(4) OUG 132/2020, asigurat in sistem "
         "propriu de pensii"},
        {49, "1.11. 2. Salariat (majorare salariu minim cu 200 lei – OUG67/2022)"},
        {38, "1.12. Membru cooperator salariat - indemnizatie (timp redus) cf.art.3 OUG 132/2020"},
        {39, "1.13. Parinti salariati - indemnizatie cf OUG 110/2021"},
        {45,
         "1.13. 1. Parinti salariati - indemnizatie cf OUG 110/2021, asigurati in sisteme proprii de pensii"},
        {2, "2. Salariat Militar (contributia de somaj=0)"},
        {9, "3. 1. Pers cu functii de demnitate publica"},
        {10, "3. 2. Consilieri"},
        {11, "3. 3. Pers din consiliul de adm, comitetul director"},
        {12, "3. 4. Directori cu contract de mandat, membri ai directoratului"},
        {13, "3. 5. Administratori, manageri care primesc sume din profit"},
        {14, "3. 6. Salariat cu sume din participare la profit"},
        {15, "3. 7. Indemnizatii lunare pentru neconcurenta"},
        {18, "3. 8. CM incetat, benef. de venituri"},
        {16, "3. 9. CM suspendat din boala, benef de indemn de asig de sanatate"},
        {23, "3.10. CM suspendat din boala, benef de indemn de asig de sanatate din FNUASS"},
        {17, "3.11. CM suspendat din acc, benef de indemn din FAccM"},
        {24, "3.12. CM suspendat din acc, benef de indemn suportate de angajator"},
        {19, "3.13. CM suspendat, benef de indemn suportate de unitate"},
        {20, "3.14. Organimse tripartite"},
        {4, "4. Membri ai comisiei de cenzori, membrii in consilii, comisii"},
        {5, "5. Pers disponibilizate benef. de plati compesatorii"},
        {5, "5. 1. PF cu CIM desfacute (concediere colectiva) - plati compensatorii"},
        {6, "6. Administratorii societatilor comerciale"},
        {21, "7. Venituri din act. dep. ca urmare a reincadrarii"},
        {22, "8. Venituri din act. dep. asigurate in sisteme proprii de asig soc."},
        {3, "9. PF care desfas.activit.necalificate cu car.ocazional potrivit L52/2011 (zilieri)"},
        {50, "9.1. Zilieri (art.60 pct.7 CF)"},
        {28, "10. Persoanele fizice cu contract de internship, potrivit Legii nr. 176/2018"},
        {29,
         "11. PF care primesc avantaje in bani, ca urmare a unei relatii generatoare de venituri din "
         "salarii"},
        {30,
         "12. PF nerezidente care obtin venituri din salarii pentru care nu datoreaza contributii in "
         "Romania"},
        {99, "Persoana nedeclarata in 112"},
    };

    // Adds codes 51 to 54 and drops the allowance codes 32, 37 to 39, 43 to 45 and 49, as well as
    // 50. Label "1. 3." passes from code 8 to code 54, and code 8 becomes "1. 7.".
    static const D112Item kVersion6[] = {
        {0, "Neselectat"},
        {1, "1.  Salariat"},
        {46, "1. 0. Salariat asigurat in sistem propriu de pensii"},
        {48, "1. 1. Salariat in agricultura cf art.60 pct.7 din Codul fiscal"},
        {25, "1. 2. Salariat in constructii cf art.60 pct.5 din Codul fiscal"},
        {54, "1. 3. Salariat in IT cf art.60 pct.2 din Codul fiscal"},
        {27, "1. 4. Membru cooperator salariat"},
        {31, "1. 5. Parinti salariati - indemnizatie cf L19/2020"},
        {42, "1. 5. 1. Parinti salariati - indemnizatie cf L19/2020, asigurati in sisteme proprii de pensii"},
        {8, "1. 7. Personal roman trimis in misiune in strainatate"},
        {34, "1. 8. PF - misiuni diplomatice"},
        {36, "1.10. PF pentru care angajatorul plateste CASS pe perioada suspendarii din functie"},
        {51, "1.11. 2. Salariat beneficiar OUG168/2022"},
        {52, "1.11. 3. Salariat beneficiar OUG168/2022 (CAS in sistem proprii)"},
        {53, "1.11. 4. Salariat beneficiar OUG168/2022 care nu se incadreaza la art60 pct.7 din CF"},
        {2, "2. Salariat Militar (contributia de somaj=0)"},
        {3, "2. Alte categorii de persoane fizice care realizeaza venituri din salarii"},
        {9, "3. 1. PF cu functii de demnitate publica"},
        {10, "3. 2. Consilieri locali, judeteni"},
        {11, "3. 3. PF din consiliul de adm, comitetul director"},
        {12, "3. 4. Directori cu contract de mandat, membri ai directoratului"},
        {13, "3. 5. Administratori, manageri care primesc sume din profit"},
        {14, "3. 6. Salariat cu sume din participare la profit"},
        {15, "3. 7. Indemnizatii lunare pentru neconcurenta"},
        {18, "3. 8. CM incetat, benef. de venituri"},
        {16, "3. 9. CM suspendat din boala, benef de indemn de asig de sanatate"},
        {23, "3.10. CM suspendat din boala, benef de indemn de asig de sanatate din FNUASS"},
        {17, "3.11. CM suspendat din acc, benef de indemn din FAccM"},
        {24, "3.12. CM suspendat din acc, benef de indemn suportate de angajator"},
        {19, "3.13. CM suspendat, benef de indemn suportate de unitate"},
        {20, "3.14. Organimse tripartite"},
        {4, "4. Membri ai comisiei de cenzori, membrii in consilii, comisii"},
        {5, "5. PF disponibilizate benef. de plati compesatorii"},
        {5, "5. 1. PF cu CIM desfacute (concediere colectiva) - plati compensatorii"},
        {6, "6. Administratorii societatilor comerciale"},
        {21, "7. Venituri din act. dep. ca urmare a reincadrarii"},
        {22, "8. Venituri din act. dep. asigurate in sisteme proprii de asig soc."},
        {3, "9. PF care desfas.activit.necalificate cu car.ocazional potrivit L52/2011 (zilieri)"},
        {28, "10. Persoanele fizice cu contract de internship, potrivit Legii nr. 176/2018"},
        {29,
         "11. PF care primesc avantaje in bani, ca urmare a unei relatii generatoare de venituri din "
         "salarii"},
        {30,
         "12. PF nerezidente care obtin venituri din salarii pentru care nu datoreaza contributii in "
         "Romania"},
        {99, "Persoana nedeclarata in 112"},
    };

    // A code space of its own: 1 is monastic staff here but an employee in the other tables, so a
    // code means something only together with the list it comes from. Apart from 0 and 99, each
    // code equals its printed number, and the gaps (3, 12, 18 to 21, 23 to 25) are numbers this
    // list does not offer.
    static const D112Item kOutsideEmployment[] = {
        {0, "Neselectat"},
        {1, "1. Personal monahal"},
        {2, "2. Somer declarat ANOFM"},
        {4, "4. Pers. benef de aj. soc."},
        {5, "5. Pers. benef de indemn crestere copil"},
        {6, "6. Pers. benef de indemn. copil cu handicap"},
        {7, "7. Pers. care executa pedeapsa"},
        {8, "8. Pers. fiz. aflata in executare unei masuri educative"},
        {9, "9. Pers. retinute in centrele de retinere"},
        {10, "10. Pers. prevazute in OUG 158/2005 declarare de CNAS"},
        {11, "11. Asigurati preluati de casele de pensii"},
        {13, "13. Sot/Sotie personal roman trimis in misune"},
        {14, "14. Membrii Corpului dimplomatic si consular"},
        {15, "15. Pers. disponibilizate benef de plati compen. din fondul de somaj"},
        {16, "16. Pers. victime ale traficului de persoana"},
        {17, "17. Pers. benef din drepturi de proprietate intelectuala"},
        {22, "22. Pers. fiz. asociata cu o pers. juridica titlu II"},
        {26, "26. Pers. fiz. cu venituri din arendarea bunurilor agricole"},
        {27, "27. Pers. fiz. asociata cu o pers. juridica titlu III"},
        {99, "Persoana nedeclarata in 112"},
    };

    // Each table is an array type of its own length, so the choice is made by separate calls, each
    // instantiating the joiner for that length, and not through one common pointer.
    switch (version) {
        case 1:
            return joinItems(kVersion1);
        case 2:
            return joinItems(kVersion2);
        case 3:
            return joinItems(kVersion3);
        case 4:
            return joinItems(kVersion4);
        case 5:
            return joinItems(kVersion5);
        case 6:
            return joinItems(kVersion6);
        // Reached with 0 by the function for persons outside employment. Any other number without
        // a case lands here too, so a new employee version needs its own case or it would return
        // this list.
        default:
            return joinItems(kOutsideEmployment);
    }
}

}  // namespace

// Picks the list by comparing the period with ascending limits, each being the first period in
// which the next version applies. The period must be counted on the same scale as the limits. The
// version argument is an optional output: pass null when only the text is wanted, otherwise it
// receives a number from 1 to 6.
QString TipAsigD112_AB(int32_t period, int* version) {
    // The list changed with the law; the working month picks the one in force.
    static const int32_t limits[] = {24214, 24221, 24229, 24270, 24287};
    // The newest version is the starting value, kept when the period is at or above the last
    // limit. A period of 24287 or later gives 6.
    int chosen = 6;
    // The bound 5 is the number of limits and has to grow with the array; the starting value above
    // must then be raised as well.
    for (int v = 0; v < 5; ++v) {
        // The comparison is strict, so a limit itself already belongs to the next version: 24228
        // is first below 24229, at index 2, and gives version 3, while 24229 passes on to index 3
        // and gives version 4. There is no lower bound, so anything below 24214 gives version 1.
        if (period < limits[v]) {
            // Index v holds the end of version v + 1. Leaving the loop at the first match is
            // essential, because an early period is below the later limits too and would otherwise
            // end as version 5.
            chosen = v + 1;
            break;
        }
    }
    if (version) *version = chosen;
    return d112List(chosen);
}

// The list outside employment has a single version, so no period is asked for; 0 is the number
// that leads the selector to it.
QString TipAsigD112_C() {
    return d112List(0);
}

}  // namespace modInit

}  // namespace corvalt::shell
