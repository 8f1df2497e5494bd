// The personnel lists' templates filled from the window's choices: the statement
// compared with the text written from the templates, the filter tail and the order
// of each case, then run, and the persons it lists.
#include <functional>
#include <vector>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/personnel/modLsAdi.h"
#include "lists/tests/struct_pers_support.h"

namespace corvalt::lists::structperstemplates {
namespace {

using corvalt::Value;

// List 0 with no filter, in May 2024: the skeleton of the register lists.
const char* const kNamesNoFilter =
    "SELECT Pn.Marca,LTRIM(RTRIM(Pn.Nume)) || ' ' || LTRIM(RTRIM(Pn.Prenume)) || ' ' || LTRIM(COALESCE(Pn.Anterior,''))"
    " AS Nu_Pre,Pn.CNP,t.Marca AS PsMarca,Pn.DataUnit,Pn.DataPlec,COALESCE(t.A_vec,0) AS a_vec,COALESCE(t.L_vec,0) AS "
    "l_vec FROM pPerson AS Pn LEFT JOIN (SELECT Ps.Cod_Unit,Ps.Marca,Ps.InAct,TipAnga,TipContr,Cod_LocM,cod_func,A_vec,"
    "L_vec FROM pCorvalt AS Ps WHERE Ps.Cod_Unit=1 AND Ps.Anul=2024 AND Ps.Luna=5) t ON Pn.Cod_Unit=t.Cod_Unit AND "
    "Pn.Marca=t.Marca WHERE Pn.Cod_Unit=1   ORDER BY Pn.Nume,Pn.Prenume,Pn.Marca";

// List 11 with the employee type 1 and the function 0, ordered by work place.
const char* const kPlacesFiltered =
    "SELECT Pn.Marca,LTRIM(RTRIM(Pn.Nume)) AS Nume,LTRIM(RTRIM(Pn.Prenume)) AS Prenume,Pn.CNP,Ps.Marca AS PsMarca,"
    "COALESCE(f.Den_Func,'') AS Functia,COALESCE(l.Den_LocM,'') AS LocMunca FROM pPerson AS Pn INNER JOIN pCorvalt AS "
    "Ps ON Pn.Cod_Unit=Ps.Cod_Unit AND Pn.Marca=Ps.Marca LEFT OUTER JOIN pLocMunca AS l ON l.Cod_Unit=Ps.Cod_Unit AND "
    "Ps.Anul=l.Anul AND Ps.Luna=l.Luna AND Ps.Cod_LocM=l.Cod_LocM LEFT OUTER JOIN pFunctii AS f ON "
    "f.Cod_Unit=Ps.Cod_Unit AND Ps.Anul=f.Anul AND Ps.Luna=f.Luna AND Ps.Cod_Func=f.Cod_Func WHERE Pn.Cod_Unit=1  AND "
    "Ps.TipAnga=1 AND f.cod_func=0 AND Ps.Cod_Unit=1 AND Ps.Anul=2024 AND Ps.Luna=5  ORDER by ps.Cod_LocM,pn.Marca ";

// List 11 in the archived April 2024: the month's tables from the archive, pPerson as it is.
const char* const kPlacesArchived =
    "SELECT Pn.Marca,LTRIM(RTRIM(Pn.Nume)) AS Nume,LTRIM(RTRIM(Pn.Prenume)) AS Prenume,Pn.CNP,Ps.Marca AS PsMarca,"
    "COALESCE(f.Den_Func,'') AS Functia,COALESCE(l.Den_LocM,'') AS LocMunca FROM pPerson AS Pn INNER JOIN pArhCorvalt "
    "AS Ps ON Pn.Cod_Unit=Ps.Cod_Unit AND Pn.Marca=Ps.Marca LEFT OUTER JOIN pArhLocMunca AS l ON l.Cod_Unit=Ps.Cod_Unit "
    "AND Ps.Anul=l.Anul AND Ps.Luna=l.Luna AND Ps.Cod_LocM=l.Cod_LocM LEFT OUTER JOIN pArhFunctii AS f ON "
    "f.Cod_Unit=Ps.Cod_Unit AND Ps.Anul=f.Anul AND Ps.Luna=f.Luna AND Ps.Cod_Func=f.Cod_Func WHERE Pn.Cod_Unit=1  AND "
    "Ps.Cod_Unit=1 AND Ps.Anul=2024 AND Ps.Luna=4  ORDER BY Pn.Nume,Pn.Prenume,Pn.Marca";

// Checks the statements without printing: the window's choices are set, the template is filled
// directly, and the resulting text is both compared and run on the test database.
class PersTemplateTest : public structpers::PersTest {
protected:
    // Every switch off, the order "Nume", the month in context.
    void reset(QWidget* w) {
        // The cases share one window, so every switch is cleared before each of them; otherwise a
        // filter of one case would end up in the next statement.
        for (int i = 0; i <= 6; ++i) tick(w, QStringLiteral("ck_Filt(%1)").arg(i))->setValue(0);
        tick(w, QStringLiteral("ck_FiltTipPers"))->setValue(0);
        order(w, 0)->setChecked(true);
    }
    // Runs the statement and returns the employee numbers in row order, which checks filter and
    // order together. A statement without rows gives an empty list.
    static QStringList persons(const QString& sql) {
        QStringList out;
        auto rs = DBConn->Execute(sql);
        for (; !rs->Eof(); rs->MoveNext()) out << rs->Fields()->Item(QStringLiteral("Marca"))->Value().toText();
        return out;
    }
};

TEST_F(PersTemplateTest, TheFiltersAndTheOrderFillTheTemplates) {
    lists::frmC_CfgLstPers* w = open();
    ASSERT_TRUE(w);
    // Neither FillTemplate nor the clause functions take a window, so the one to read has to be
    // set here before the first call.
    modLsPers::frmLsPers = w;
    using Setup = std::function<void(QWidget*)>;
    // Returns a set-up step that ticks one switch, usable as a whole case or called at once with
    // the window as on(name)(w).
    const auto on = [](const char* check) { return [check](QWidget* w) { tick(w, QLatin1String(check))->setValue(1); }; };
    const auto setDate = [](QWidget* w, const char* box, const char* ymd) { date(w, QLatin1String(box))->setCDateYMD(QLatin1String(ymd)); };
    // A case states what is chosen and the three things to look for: the text, the persons, and
    // the switches that turned themselves off.
    struct Case {
        const char* what;
        int type;
        Setup setup;
        const char* statement;  // the whole statement, or null to look at the tail and order only
        // The conditions expected right after the unit's own condition, empty when no filter
        // should be written.
        const char* tail;
        const char* order;
        QStringList persons;    // Marca in the order of the rows
        QStringList unticked;   // switches the filter builder turned off
    };
    // By name the five persons come as 20, 2, 4, 1, 3 (Albu, Ionescu, Lungeanu, Popescu,
    // Vasilescu). The left join to the pay rows keeps 20 and 4, who have none, until a condition
    // on t drops them.
    const std::vector<Case> cases = {
        {"no filter: the unit alone, persons without a pay row too", 0, [](QWidget*) {}, kNamesNoFilter, "",
         " ORDER BY Pn.Nume,Pn.Prenume,Pn.Marca", {"20", "2", "4", "1", "3"}, {}},
        {"in pay", 1,
         [&](QWidget* w) {
             on("ck_FiltTipPers")(w);
             // Status 0 needs an active pay row, which leaves 2 and 1.
             combo(w, QStringLiteral("DBcb_FiltTipPers"))->setID(Value(int32_t(0)));
         },
         nullptr, " AND t.Marca IS NOT NULL AND t.InAct=0 ", " ORDER BY Pn.Nume,Pn.Prenume,Pn.Marca", {"2", "1"}, {}},
        {"left the pay: no pay row or an inactive one", 1,
         [&](QWidget* w) {
             on("ck_FiltTipPers")(w);
             // Status 1 is the exact complement: 20 and 4 have no pay row and 3 has an inactive
             // one.
             combo(w, QStringLiteral("DBcb_FiltTipPers"))->setID(Value(int32_t(1)));
         },
         nullptr, " AND (t.Marca IS NULL OR (t.Marca IS NOT NULL AND t.InAct>0)) ",
         " ORDER BY Pn.Nume,Pn.Prenume,Pn.Marca", {"20", "4", "3"}, {}},
        {"a birth-date filter with both boxes empty", 0, on("ck_Filt(0)"), nullptr, "",
         " ORDER BY Pn.Nume,Pn.Prenume,Pn.Marca", {"20", "2", "4", "1", "3"}, {"ck_Filt(0)"}},
        {"both birth-date bounds", 2,
         [&](QWidget* w) {
             on("ck_Filt(0)")(w);
             // Both bounds are inclusive: the two dates are the birth dates of persons 1 and 2,
             // and both stay in the list.
             setDate(w, "txDt_interv_DN(0)", "1980-01-01");
             setDate(w, "txDt_interv_DN(1)", "1985-02-02");
         },
         nullptr, " AND Pn.DataNast>='1980-01-01' AND Pn.DataNast<='1985-02-02'", " ORDER BY Pn.Nume,Pn.Prenume,Pn.Marca",
         {"2", "1"}, {}},
        {"a hiring date's upper bound alone", 3,
         [&](QWidget* w) {
             on("ck_Filt(1)")(w);
             // The lower box stays empty and must add no condition of its own.
             setDate(w, "txDt_interv_DA(1)", "2019-12-31");
         },
         nullptr, " AND Pn.DataUnit<='2019-12-31'", " ORDER BY Pn.Nume,Pn.Prenume,Pn.Marca", {"2", "4"}, {}},
        {"29 February 2024 as the lower bound, by employee number", 7,
         [&](QWidget* w) {
             on("ck_Filt(1)")(w);
             // The leap day has to reach the statement unchanged, neither refused nor moved to 1
             // March.
             setDate(w, "txDt_interv_DA(0)", "2024-02-29");
             order(w, 1)->setChecked(true);
         },
         nullptr, " AND Pn.DataUnit>='2024-02-29'", " ORDER BY Pn.Marca", {"20"}, {}},
        {"work places 12 and 15 excluded", 0,
         [&](QWidget* w) {
             on("ck_Filt(6)")(w);
             control<fernholt::DBTextBox>(w, QStringLiteral("DBtx_LocM"))->setText(QStringLiteral("12,15"));
             // Operator 1 writes "not in". Persons 20 and 4 drop out as well, because without a
             // pay row t.Cod_LocM is NULL, and NULL not in (12,15) is not true in SQL.
             combo(w, QStringLiteral("cb_OpLM"))->setID(Value(int32_t(1)));
         },
         nullptr, " AND t.Cod_LocM not in( 12,15 ) ", " ORDER BY Pn.Nume,Pn.Prenume,Pn.Marca", {"2", "1", "3"}, {}},
        {"a code list with a text that is no number", 0,
         [&](QWidget* w) {
             on("ck_Filt(6)")(w);
             // The codes are read up to the first piece that is not a number, so only 2 is written
             // and the quote and dashes do not reach the statement.
             control<fernholt::DBTextBox>(w, QStringLiteral("DBtx_LocM"))->setText(QStringLiteral("2, x'--"));
         },
         nullptr, " AND t.Cod_LocM in ( 2 ) ", " ORDER BY Pn.Nume,Pn.Prenume,Pn.Marca", {"2"}, {}},
        {"a code list that begins with no number", 0,
         [&](QWidget* w) {
             on("ck_Filt(6)")(w);
             // Here the first piece already fails, so no code is left, not even the 1 after it;
             // the switch is turned off and all five persons are listed.
             control<fernholt::DBTextBox>(w, QStringLiteral("DBtx_LocM"))->setText(QStringLiteral("x,1"));
         },
         nullptr, "", " ORDER BY Pn.Nume,Pn.Prenume,Pn.Marca", {"20", "2", "4", "1", "3"}, {"ck_Filt(6)"}},
        {"no employee type chosen; the contract type by its own combo", 1,
         [&](QWidget* w) {
             // This switch is ticked with nothing chosen in its combo, so it must be turned off
             // without disturbing the contract type filter next to it.
             on("ck_Filt(3)")(w);
             on("ck_Filt(4)")(w);
             combo(w, QStringLiteral("DBcb_TipContr"))->setID(Value(int32_t(1)));
         },
         nullptr, " AND T.TipContr=1", " ORDER BY Pn.Nume,Pn.Prenume,Pn.Marca", {"2"}, {"ck_Filt(3)"}},
        {"list 11: the employee type on Ps, the function on f, by work place", 11,
         [&](QWidget* w) {
             on("ck_Filt(3)")(w);
             combo(w, QStringLiteral("DBcb_TipAnga"))->setID(Value(int32_t(1)));
             on("ck_Filt(5)")(w);
             // Function 0 is a real code and has to be written as a condition; no choice is -1.
             combo(w, QStringLiteral("DBcb_Functia"))->setID(Value(int32_t(0)));
             // List 11 joins the pay table directly as Ps, so its filters and order name Ps and f
             // where the other lists name the sub-select t.
             order(w, 3)->setChecked(true);
         },
         kPlacesFiltered, " AND Ps.TipAnga=1 AND f.cod_func=0", " ORDER by ps.Cod_LocM,pn.Marca ", {"2"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The sequence matters: reset clears the previous case, the type then puts back its first
        // order, and only after that may the case choose an order of its own.
        reset(w);
        chooseType(w, c.type);
        c.setup(w);
        // Filling the template also turns off the switches that yield no condition, so their state
        // is looked at after this call.
        const QString sql = modLsAdi::FillTemplate(modLsPers::PersTemplate(c.type));
        if (c.statement) {
            EXPECT_EQ(sql, QLatin1String(c.statement));
        }
        // For birth dates this looks for the unit's condition, a blank, the tail and one more
        // blank, so nothing can be slipped in between the unit and the first filter.
        EXPECT_TRUE(sql.contains(QStringLiteral(" WHERE Pn.Cod_Unit=1 ") + QLatin1String(c.tail) + QLatin1Char(' ')))
            << sql.toStdString();
        // The order has to close the statement, with nothing written after it.
        EXPECT_TRUE(sql.endsWith(QLatin1String(c.order))) << sql.toStdString();
        // Running the text proves that the database accepts it, which a comparison of strings
        // would not.
        EXPECT_EQ(persons(sql), c.persons);
        for (int i = 0; i <= 6; ++i) {
            const QString check = QStringLiteral("ck_Filt(%1)").arg(i);
            // Only the switches a case names are checked; the others are not looked at here.
            if (c.unticked.contains(check)) {
                EXPECT_EQ(tick(w, check)->Value(), 0) << check.toStdString();
            }
        }
    }

    // The order by work place names the pay row of the list's own query.
    reset(w);
    chooseType(w, 8);
    order(w, 3)->setChecked(true);
    // List 8 reads its pay row from the sub-select, hence t.Cod_LocM here against ps.Cod_LocM in
    // list 11.
    EXPECT_EQ(modLsPers::GetOrderPersBy(), QStringLiteral(" ORDER by t.Cod_LocM,pn.Marca "));
    // The bank-account list's own conditions.
    combo(w, QStringLiteral("DBcb_TipLista(1)"))->setID(Value(int32_t(2)));
    // Sub-type 2 is "Fara cont": a bank is set but the account holds nothing except blanks.
    EXPECT_EQ(modLsPers::GetExtraWherePers(), QStringLiteral(" AND (Pn.CodBanca<>0 And RTrim(Pn.ContPers)= '')"));

    // An archived month: the month's tables from the archive, the register as it is.
    reset(w);
    chooseType(w, 11);
    // The archive switch and the month are changed with the window already open, which shows that
    // both are read when the template is filled. This part stays last because the two values are
    // not put back in this test.
    InArh = true;
    GCf_L_s = 4;
    const QString archived = modLsAdi::FillTemplate(modLsPers::PersTemplate(11));
    EXPECT_EQ(archived, QLatin1String(kPlacesArchived));
    // The inner join to the archived pay rows leaves 2, 1 and 3, listed by name since reset chose
    // that order.
    EXPECT_EQ(persons(archived), (QStringList{"2", "1", "3"}));
}

}  // namespace
}  // namespace corvalt::lists::structperstemplates
