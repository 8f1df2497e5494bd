// The dispatcher against recording stand-ins of the builders: the builder called
// with its arguments or the message shown, by list type, sub-type and
// configuration; frmLs released after a builder throws; the client probe at every
// call; and the one-amount table compared row by row with the dispatcher's tables.
#include "lists/ListWindow.h"
#include "lists/statements/OneAmountLists.h"
#include "platform/print/TabulorGrid.h"
#include "lists/tests/listcore_support.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::listcoretest {
namespace {

using corvalt::Value;

// Fixture that puts recorders in place of the builders, so a test sees which one the dispatcher
// picked and with what arguments, while no list is drawn. The registry lives outside the fixture
// object and the recorders hold this, so they must be taken out again before the object dies.
// Tests may replace a recorder or change the GCf_ switches freely, as the next SetUp sets both
// again.
class DispatcherTest : public ListCoreTest {
protected:
    void SetUp() override {
        ListCoreTest::SetUp();
        // The name is captured by value because the recorder runs long after the loop variable is
        // gone.
        for (const QString& name : modLsStPl::BuilderNames())
            modLsStPl::RegisterBuilder(name, [this, name](const std::vector<Value>& args) {
                // The arguments are written in order as text, so three False give
                // "LsStPlExtins4R(False,False,False)". An argument whose text is empty still keeps
                // its place, as in "LsStPlIndemn(,False)".
                QStringList a;
                for (const Value& v : args) a << v.toInvariantString();
                calls << name + QLatin1Char('(') + a.join(QLatin1Char(',')) + QLatin1Char(')');
                // Taken during the call because the dispatcher has set frmLs back to null by the
                // time print returns.
                windowDuringCall = modLsStPl::frmLs;
            });
        // One-amount lists arrive as one structure instead of a vector of values. Its parts are
        // parted by "|" since the select list, fields, captions and formats may hold commas
        // themselves; the last part is 1 or 0 for withCounts.
        modLsStPl::RegisterOneAmountBuilder([this](const modLsStPl::OneAmountList& l) {
            calls << QStringLiteral("LsGen_xE(") + l.title + QLatin1Char('|') + l.selectList + QLatin1Char('|') +
                         l.fields.join(QLatin1Char(',')) + QLatin1Char('|') + l.captions.join(QLatin1Char(',')) +
                         QLatin1Char('|') + l.formats.join(QLatin1Char(',')) + QLatin1Char('|') + l.extraWhere +
                         QLatin1Char('|') + (l.withCounts ? QLatin1Char('1') : QLatin1Char('0')) + QLatin1Char(')');
        });
        // Starting configuration: both bonus lists are on, the vacation bonus without separate tax
        // and the annual one with it. Type 4 code 9 therefore gives the list with the single
        // column PremVac unless a test changes the switch.
        GCf_CuPremVac = Value(int16_t(1));
        GCf_PremVacImpSep = Value(int16_t(0));
        GCf_CuPremAn = Value(int16_t(1));
        GCf_PremAnImpSep = Value(int16_t(1));
        // With these at 0, code 12 of type 4 keeps its plain title "Stimulente" and its single
        // column.
        GCf_CASAltFond = 0;
        GCf_DimBrutL118 = 0;
        GCf_DimBrutL118FaraStim = 0;
        GCf_CuDetFB = 1;
    }
    void TearDown() override {
        // An empty function unregisters a builder. It must happen while the fixture still exists,
        // because a recorder left behind would write through a dangling this.
        for (const QString& name : modLsStPl::BuilderNames()) modLsStPl::RegisterBuilder(name, {});
        modLsStPl::RegisterOneAmountBuilder({});
        ListCoreTest::TearDown();
    }
    // Prints type/sub-type through the dispatcher; the boxes answered and kept.
    QStringList print(int type, int code, const QString& items) {
        // Clearing here lets each test compare the calls of the latest print alone.
        // windowDuringCall is not cleared and keeps its value from an earlier print when no
        // builder runs.
        calls.clear();
        // Items are parted by ";" and the code picks one of them: code 3 in "3-Spor
        // conditii;100-Lei in zile libere" chooses the first. An empty string leaves the window's
        // own items in place.
        state().type(type, code, items);
        return liststesting::PrintList(window).boxes;
    }

    QStringList calls;
    QWidget* windowDuringCall = nullptr;
};

// Type 0 is routed by the item's text, which is why its rows share code 1 and still reach
// different builders. Advances and bonuses go by code, so the text in their rows is mere
// decoration. A new route needs a row here.
TEST_F(DispatcherTest, EachTypeAndSubTypeRunsItsBuilderOrSaysWhy) {
    struct Case {
        int type;
        int code;
        const char* items;  // the sub-type's items: code-text pairs
        const char* call;   // empty: none
        const char* box;    // empty: none
    };
    // A row with both call and box empty is a route that ends silently, as type 4 code 7 and type
    // 6 code 1 do. That differs from a route answered by a "Neimplementat" message, such as type 4
    // code 30, and the two must not be merged.
    const Case cases[] = {
        {0, 1, "1-Extinse (4rd)", "LsStPlExtins4R(False,False,False)", ""},
        {0, 1, "1-Ext. ISBzEf (5rd)", "LsStPlExtins5R(True,True,False)", ""},
        {0, 1, "1-Ext. cu ISBz (4rd)", "LsStPlExtins4R(True,False,False)", ""},
        {0, 1, "1-  Centralizator in lb engleza ", "LsStPlCent(1)", ""},
        {0, 1, "1-Indemn. ef. lucr.", "LsStPlIndemn(,False)", ""},
        {0, 1, "1-Somaj tehnic - Anexa2", "LsStPlSomajTehnicAnexa2()", ""},
        {0, 1, "1-Minimale",
         "LsGen_xE(State de plata minimale|Ps.RestPlata|RestPlata|Rest de plata|###########0|AND Ps.Marca<=9000|1)", ""},
        {0, 1, "1-Nimic", "", "Trebuie ales un subtip pt. lista selectata."},
        {1, 5, "5-Avans numerar",
         "LsGen_xE(Lista avansurilor chenzinale ridicate (numerar)|Ex.Avans|Avans|Avans ridicat|###########0|AND "
         "Ex.Avans<>0 AND Ps.Marca<=9000 AND AvansPC = 0|1)",
         ""},
        {1, 7, "7-Altceva", "", "Neimplementat in SelLsStPl/Avans"},
        {2, 3, "3-Detaliat", "SelLsStPlFBdet(1)", ""},
        {2, 4, "4-Redus", "LsStPlFBRed()", ""},
        {2, 9, "9-Altul", "", "Neimplementat in SelLsStPl/Foi boala"},
        {3, 0, "0-Lichidare", "", "Neimplementat in SelLsStPl/Fluturasi"},
        {4, 7, "7-Procentual", "", ""},
        {4, 9, "9-Pr. vacanta",
         "LsGen_xE(Lista primelor de vacanta|Ex.PremVac|PremVac|Prima de vacanta|###########0| AND Ex.PremVac<>0 AND "
         "Ps.Marca<=9000|1)",
         ""},
        {4, 30, "30-Brut (3)", "", "Neimplementat in SelLsStPl/Premii"},
        {4, 60, "60-Brut (6)", "", "Neimplementat in SelLsStPl/Premii"},
        {4, 16, "16-Net (2)", "LsPremNet(2)", ""},
        {4, 22, "22-Vouchere", "LsGenVoucherVacanta()", ""},
        {5, 3, "3-Spor conditii;100-Lei in zile libere", "LsStPlSpor(3,,False)", ""},
        {6, 0, "0-As. sanatate", "LsContribAsS()", ""},
        {6, 1, "1-Altul", "", ""},
        {9, 0, "0-Oricare", "", "Neimplementat in SelLsStPl"},
    };
    for (const Case& c : cases) {
        // The rows share the same assertions, so the trace is what tells which one failed.
        SCOPED_TRACE(::testing::Message() << c.type << "/" << c.items);
        const QStringList boxes = print(c.type, c.code, QLatin1String(c.items));
        // The whole record is compared: an unexpected second builder call fails the row as much as
        // a wrong one, and an empty expectation demands that no builder ran.
        EXPECT_EQ(joined(calls), QLatin1String(c.call));
        EXPECT_EQ(boxes.join(QLatin1Char('#')), QLatin1String(c.box));
        // The window must be released on every route, including those that merely show a message
        // or do nothing.
        EXPECT_EQ(modLsStPl::frmLs, nullptr);
    }
    // Bonus code 9 with its switch off draws nothing and says nothing.
    GCf_CuPremVac = Value(int16_t(0));
    // The same type and code reached LsGen_xE in the table above with the switch at 1, so the
    // difference comes from GCf_CuPremVac alone.
    EXPECT_TRUE(print(4, 9, QStringLiteral("9-Pr. vacanta")).isEmpty());
    EXPECT_TRUE(calls.isEmpty());
}

// Complements the table above, which supplies its own item texts. For type 0 the code first
// selects a window item and that item's text then selects the route, so a changed text in the
// window would show here: code 12 has to end at LsStPlExtins5R(True,True,False).
TEST_F(DispatcherTest, TheWindowsOwnItemsReachTheirRoutes) {
    // The items the window offers for each type (its catalogue), chosen by code.
    struct Case {
        int type;
        int code;
        const char* call;
        const char* box;
    };
    const Case cases[] = {
        {0, 1, "LsStPlExtins4R(False,False,False)", ""},
        {0, 12, "LsStPlExtins5R(True,True,False)", ""},
        {0, 6,
         "LsGen_xE(State de plata - rest de plata negativ|Ps.RestPlata|RestPlata|Rest de plata|###########0|AND "
         "Ps.RestPlata<0 AND Ps.Marca<=9000|1)",
         ""},
        {0, 314, "LsStPlCent(1)", ""},
        {0, 310, "LsStPlSomajTehnicAnexa3()", ""},
        {4, 16, "LsPremNet(2)", ""},
        {4, 30, "", "Neimplementat in SelLsStPl/Premii"},
        {6, 0, "LsContribAsS()", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << "/" << c.code);
        const QStringList boxes = print(c.type, c.code, QString());
        EXPECT_EQ(joined(calls), QLatin1String(c.call));
        EXPECT_EQ(boxes.join(QLatin1Char('#')), QLatin1String(c.box));
    }
}

// A route that is known but has an empty builder must answer with a message instead of calling the
// empty function. The message carries the group's suffix for bonuses ("/Premii") and none for the
// statements of type 0.
TEST_F(DispatcherTest, ARouteWithoutItsBuilderSaysItIsNotBuilt) {
    // Registering under a name again replaces the fixture's recorder, so the empty function stands
    // for a builder that was not registered.
    modLsStPl::RegisterBuilder(QStringLiteral("LsStNrMedHandipeZile"), {});
    EXPECT_EQ(print(0, 1, QStringLiteral("1-Nr pers/zile pt calc. NrMed pt handicap")),
              QStringList{QStringLiteral("Neimplementat in SelLsStPl")});
    modLsStPl::RegisterBuilder(QStringLiteral("LsPremNet"), {});
    EXPECT_EQ(print(4, 15, QStringLiteral("15-Net (1)")),
              QStringList{QStringLiteral("Neimplementat in SelLsStPl/Premii")});
}

// Follows a failure from the builder back through the dispatcher: the busy flag is lowered, frmLs
// is released, the error is logged with its number, and the clerk gets a box naming the
// dispatcher.
TEST_F(DispatcherTest, ABuilderThatThrowsIsReportedAndTheWindowReleased) {
    // A host whose busy flag the builder raises before it fails.
    HostSession session;
    session.writeSettings(DBConn->ConnectionString());
    session.startHost();
    // This lambda holds session by reference and stays registered until TearDown, when session is
    // already gone. It may therefore run only from a print inside this test.
    modLsStPl::RegisterBuilder(QStringLiteral("LsStPlExtins4R"), [this, &session](const std::vector<Value>&) {
        // The replacement has to note the window itself, as the fixture's recorder no longer runs
        // for this name.
        windowDuringCall = modLsStPl::frmLs;
        wfZorvexInterface::SetBusy(true);
        // Proves that the flag really went up; otherwise the check after the print would pass even
        // if nothing had ever raised it.
        EXPECT_TRUE(session.host->busy());
        throw corvalt::Error(3021, QStringLiteral("test"), QStringLiteral("Nicio inregistrare"));
    });
    print(0, 1, QStringLiteral("1-Extinse (4rd)"));
    // Must be read before the reset below, which destroys the host object.
    EXPECT_FALSE(session.host->busy()) << "the busy flag is cleared";
    session.host.reset();
    EXPECT_EQ(windowDuringCall, window) << "the builder reads the window through frmLs";
    EXPECT_EQ(modLsStPl::frmLs, nullptr);
    // This host is the fixture's own recorder of logs and boxes, not session.host. The logged text
    // joins the error's number in brackets to its description: 3021 gives "[3021]Nicio
    // inregistrare".
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("[3021]Nicio inregistrare")));
    // Stops the test here when nothing was logged, because back() on an empty container is
    // undefined.
    ASSERT_FALSE(host.logs.empty());
    // The context names the dispatcher, not the source "test" that the thrown error carries.
    EXPECT_EQ(host.logs.back().context, QStringLiteral("modLsStPl::SelLsStPl"));
    EXPECT_TRUE(host.boxed(QStringLiteral("Eroare la generarea listei - modLsStPl::SelLsStPl")));
}

TEST_F(DispatcherTest, TheListGridIsPreparedBeforeTheBuilder) {
    auto* grid = lists::ListWindow(window).Grid(lists::ctl::xSgr_Lst1);
    // Starts from the opposite setting, vertical on and horizontal off, so the check cannot
    // succeed on a value that was already there.
    grid->SetPCenter(true, false);
    bool centred = false;
    modLsStPl::RegisterBuilder(QStringLiteral("LsStPlExtins4R"), [&](const std::vector<Value>&) {
        // Read inside the builder, since a check after the print could not tell whether the grid
        // was set before or after the builder ran. If the builder is not called, centred stays
        // false and the test fails.
        centred = grid->pageSetup().centreHorizontally && !grid->pageSetup().centreVertically;
    });
    print(0, 1, QStringLiteral("1-Extinse (4rd)"));
    EXPECT_TRUE(centred) << "SetPCenter(0, 1) before the builder";
}

TEST_F(DispatcherTest, TheClientObjectIsProbedAtEveryCall) {
    // Starts true so that the first expectation of false also proves that the builder ran and
    // wrote to it.
    bool seen = true;
    modLsStPl::RegisterBuilder(QStringLiteral("LsStPlExtins4R"),
                               [&seen](const std::vector<Value>&) { seen = modLsStPl::SuntBrenlow; });
    print(0, 1, QStringLiteral("1-Extinse (4rd)"));
    EXPECT_FALSE(seen);
    {
        // The client function exists as long as this object does. Leaving the block removes it,
        // and the third print must then see false again, which a result remembered from the second
        // print would break.
        const liststesting::ClientFunction client(QStringLiteral("Corvalt_SuntBrenlow"),
                                                  [](const std::vector<Value>&) { return Value(1); });
        print(0, 1, QStringLiteral("1-Extinse (4rd)"));
        EXPECT_TRUE(seen) << "the second print probes again";
    }
    print(0, 1, QStringLiteral("1-Extinse (4rd)"));
    EXPECT_FALSE(seen);
}

TEST_F(DispatcherTest, TheOneAmountRowsAreTheDispatchersTables) {
    // Every row, as the dispatcher's tables give it: the statements by sub-type
    // text, the advances (type 1) and the bonuses (type 4) by code; the vacant limit
    // 9000 closes each WHERE tail. Formats: "A" the amount format "###########0".
    struct Case {
        int type;
        // -1 for the statements, which are found by subType; the advances and bonuses leave
        // subType null, and an empty text is passed for them.
        int code;
        const char* subType;
        int premVacSep;  // GCf_PremVacImpSep (GCf_CuPremVac 1)
        int premAnSep;   // GCf_PremAnImpSep (GCf_CuPremAn 1)
        const char* title;
        const char* select;
        const char* fields;
        const char* captions;
        const char* formats;
        const char* where;
    };
    // Codes 9 and 10 of type 4 appear twice, because the separate-tax switch chooses between two
    // rows of the table. Code 9 with premVacSep 1 expects five columns from PremVac to xPVNet, and
    // with 0 the single column PremVac.
    const Case cases[] = {
        {0, -1, "Minimale", 0, 0, "State de plata minimale", "Ps.RestPlata", "RestPlata", "Rest de plata", "A",
         "AND Ps.Marca<=9000"},
        {0, -1, "Rest plata neg.", 0, 0, "State de plata - rest de plata negativ", "Ps.RestPlata", "RestPlata",
         "Rest de plata", "A", "AND Ps.RestPlata<0 AND Ps.Marca<=9000"},
        {1, 0, nullptr, 0, 0, "Lista avansurilor chenzinale planificate", "Ex.AvaPlan", "AvaPlan", "Avans planificat",
         "A", "AND Ex.AvaPlan<>0 AND Ps.Marca<=9000"},
        {1, 1, nullptr, 0, 0, "Lista avansurilor chenzinale ridicate",
         "Ex.Avans, Ps.SalBaza, Ps.OreEfLuc, Ps.ZB_Uni + Ps.ZB_CAS ZileCM", "SalBaza,OreEfLuc,ZileCM,Avans",
         "Salar Baza,Timp ef. lucrat,Timp ef. Conc. Medical,Avans ridicat", "A,A,A,A",
         "AND Ex.Avans <> 0 AND Ps.Marca <= 9000"},
        {1, 2, nullptr, 0, 0, "Lista avansurilor chenzinale planificate / ridicate", "Ex.AvaPlan,Ex.Avans",
         "AvaPlan,Avans", "Avans planificat,Avans ridicat", "A,A", "AND (Ex.AvaPlan<>0 OR Ex.Avans<>0) AND Ps.Marca<=9000"},
        {1, 3, nullptr, 0, 0, "Lista avansurilor pentru concediu", "Ex.AvaCon", "AvaCon", "Avans concediu", "A",
         "AND Ex.AvaCon<>0 AND Ps.Marca<=9000"},
        {1, 4, nullptr, 0, 0, "Lista cu alte avansuri in cursul lunii", "Ex.AlteAvans", "AlteAvans", "Alte avansuri",
         "A", "AND Ex.AlteAvans<>0 AND Ps.Marca<=9000"},
        {1, 5, nullptr, 0, 0, "Lista avansurilor chenzinale ridicate (numerar)", "Ex.Avans", "Avans", "Avans ridicat",
         "A", "AND Ex.Avans<>0 AND Ps.Marca<=9000 AND AvansPC = 0"},
        {1, 6, nullptr, 0, 0, "Lista avansurilor chenzinale ridicate", "Ex.Avans", "Avans", "Avans ridicat", "A",
         "AND Ex.Avans<>0 AND Ps.Marca<=9000"},
        {4, 0, nullptr, 0, 0, "Lista cu alte drepturi la lichidare", "Ps.AlteDrept", "AlteDrept", "Alte drepturi", "A",
         "AND Ps.AlteDrept<>0 AND Ps.Marca<=9000"},
        {4, 1, nullptr, 0, 0, "Lista premiilor brute (1)", "Ex.PremBrut1", "PremBrut1", "Premiu brut (1)", "A",
         "AND Ex.PremBrut1<>0 AND Ps.Marca<=9000"},
        {4, 3, nullptr, 0, 0, "Lista premiilor brute (2)", "Ex.PremBrut2", "PremBrut2", "Premiu brut (2)", "A",
         "AND Ex.PremBrut2<>0 AND Ps.Marca<=9000"},
        {4, 2, nullptr, 0, 0, "Lista premiilor ridicate in avans (1)", "Ex.PremAva1", "PremAva1", "Premiu in avans (1)",
         "A", "AND Ex.PremAva1<>0 AND Ps.Marca<=9000"},
        {4, 4, nullptr, 0, 0, "Lista premiilor ridicate in avans (2)", "Ex.PremAva2", "PremAva2", "Premiu in avans (2)",
         "A", "AND Ex.PremAva2<>0 AND Ps.Marca<=9000"},
        {4, 31, nullptr, 0, 0, "Lista premiilor ridicate in avans (3)", "Ex.PremAva3", "PremAva3",
         "Premiu in avans (3)", "A", "AND Ex.PremAva3<>0 AND Ps.Marca<=9000"},
        {4, 41, nullptr, 0, 0, "Lista premiilor ridicate in avans (4)", "Ex.PremAva4", "PremAva4",
         "Premiu in avans (4)", "A", "AND Ex.PremAva4<>0 AND Ps.Marca<=9000"},
        {4, 51, nullptr, 0, 0, "Lista premiilor ridicate in avans (5)", "Ex.PremAva5", "PremAva5",
         "Premiu in avans (5)", "A", "AND Ex.PremAva5<>0 AND Ps.Marca<=9000"},
        {4, 61, nullptr, 0, 0, "Lista premiilor ridicate in avans (6)", "Ex.PremAva6", "PremAva6",
         "Premiu in avans (6)", "A", "AND Ex.PremAva6<>0 AND Ps.Marca<=9000"},
        {4, 5, nullptr, 0, 0, "Premii brute acordate", "(Ex.PremBrut1+Ex.PremBrut2) AS xField", "xField",
         "Total premii (1+2)", "A", "AND (Ex.PremBrut1+Ex.PremBrut2)<>0 AND Ps.Marca<=9000"},
        {4, 6, nullptr, 0, 0, "Premii brute acordate in avans",
         "(Ex.PremAva1+Ex.PremAva2+Ex.PremAva3+Ex.PremAva4+Ex.PremAva5+Ex.PremAva6) AS xField", "xField",
         "Avansuri premii (1+2+3+4)", "A",
         "AND (Ex.PremAva1+Ex.PremAva2+Ex.PremAva3+Ex.PremAva4+Ex.PremAva5+Ex.PremAva6)<>0 AND Ps.Marca<=9000"},
        {4, 8, nullptr, 0, 0, "Lista primelor de concediu", "Ex.PremCon,Ex.PremConNet", "PremCon,PremConNet",
         "Prima de concediu,din care in avans", "A,A", "AND (Ex.PremCon<>0 OR Ex.PremConNet<>0) AND Ps.Marca<=9000"},
        {4, 9, nullptr, 1, 0, "Lista primelor de vacanta (impozate separat)",
         "Ex.PremVac,(Ex.PremVac-Ex.VBCPremVac) AS xAsS,Ex.VBCPremVac,Ex.ImpPremVac,(Ex.VBCPremVac-Ex.ImpPremVac) AS "
         "xPVNet",
         "PremVac,xAsS,VBCPremVac,ImpPremVac,xPVNet", "Prima de vacanta,Asig. de sanatate,Venit baza calcul,Impozit,Rest de plata",
         "A,A,A,A,A", " AND Ex.PremVac<>0 AND Ps.Marca<=9000"},
        {4, 9, nullptr, 0, 0, "Lista primelor de vacanta", "Ex.PremVac", "PremVac", "Prima de vacanta", "A",
         " AND Ex.PremVac<>0 AND Ps.Marca<=9000"},
        {4, 10, nullptr, 0, 1, "Lista premiilor anuale (impozate separat)",
         "Ex.PremAn,(Ex.PremAn-Ex.VBCPremAn) AS xAsS,Ex.VBCPremAn,Ex.ImpPremAn,(Ex.VBCPremAn-Ex.ImpPremAn) AS xPANet",
         "PremAn,xAsS,VBCPremAn,ImpPremAn,xPANet", "Premiu anual,Asig. de sanatate,Venit baza calcul,Impozit,Rest de plata",
         "A,A,A,A,A", "AND Ex.PremAn<>0 AND Ps.Marca<=9000"},
        {4, 10, nullptr, 0, 0, "Lista premiilor anuale", "Ex.PremAn", "PremAn", "Premiu anual", "A",
         "AND Ex.PremAn<>0 AND Ps.Marca<=9000"},
        {4, 12, nullptr, 0, 0, "Stimulente", "Ex.Stimulente", "Stimulente", "Stimulente", "A",
         "AND Ex.Stimulente <> 0 AND Ps.Marca <= 9000"},
        {4, 14, nullptr, 0, 0, "Lista premiilor speciale (neimpozabile pana la limita legala)", "Ex.PremSpec,Ex.PremSpecNI",
         "PremSpec,PremSpecNI", "Premiu special,pt. prs.", "A,#####0", "AND Ex.PremSpec<>0 AND Ps.Marca<=9000"},
        {4, 20, nullptr, 0, 0, "Lista premiilor speciale (neimpozabile pana la limita legala)", "Ex.PremCadou ",
         "PremCadou", "Premiu special", "A", "AND Ex.PremCadou <> 0 AND Ps.Marca <= 9000"},
    };
    // A row added to the table without a case here fails at this count, although the loop below
    // would not notice it.
    EXPECT_EQ(modLsStPl::OneAmountRows().size(), std::size(cases)) << "every row of the table is compared";
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.type << "/" << c.code << " " << c.title);
        // Both switches are set for each case, so a value from the previous case cannot choose the
        // wrong variant.
        GCf_PremVacImpSep = Value(int16_t(c.premVacSep));
        GCf_PremAnImpSep = Value(int16_t(c.premAnSep));
        const auto l = modLsStPl::OneAmountFor(c.type, c.code, c.subType ? QLatin1String(c.subType) : QString());
        // Ends the test at a missing list, since the lines below read through the optional.
        ASSERT_TRUE(l.has_value());
        EXPECT_EQ(l->title, QLatin1String(c.title));
        EXPECT_EQ(l->selectList, QLatin1String(c.select));
        EXPECT_EQ(joined(l->fields), QLatin1String(c.fields));
        EXPECT_EQ(joined(l->captions), QLatin1String(c.captions));
        // Each "A" is expanded, so "A,#####0" is compared as "###########0,#####0". The shorthand
        // works because the formats themselves contain no letter A.
        EXPECT_EQ(joined(l->formats), QString::fromLatin1(c.formats).replace(QLatin1Char('A'), QLatin1String("###########0")));
        // Compared character by character, so spacing counts: the vacation bonus tail begins with
        // a space, and some tails write "<> 0" where others write "<>0".
        EXPECT_EQ(l->extraWhere, QLatin1String(c.where));
        EXPECT_TRUE(l->withCounts);
    }
    // The switches off: no vacation or annual bonus list.
    GCf_CuPremVac = Value(int16_t(0));
    GCf_CuPremAn = Value(int16_t(0));
    EXPECT_FALSE(modLsStPl::OneAmountFor(4, 9).has_value());
    EXPECT_FALSE(modLsStPl::OneAmountFor(4, 10).has_value());
    // The incentives exempt from CAS, with the reduced column.
    GCf_CASAltFond = 1;
    GCf_DimBrutL118 = 1;
    auto stim = modLsStPl::OneAmountFor(4, 12);
    EXPECT_EQ(stim->title, QStringLiteral("Stimulente (scutite de C.A.S.)"));
    EXPECT_EQ(stim->fields, (QStringList{QStringLiteral("Stimulente"), QStringLiteral("ValStimDim")}));
    // value(1) gives an empty string when there is no second caption, so a missing column fails
    // the comparison instead of reading past the end.
    EXPECT_EQ(stim->captions.value(1), QStringLiteral("Stim. diminuate cf. L118/2010 (25%)"));
    // Every one-amount row runs on the list month: its columns exist.
    for (const modLsStPl::OneAmountRow& row : modLsStPl::OneAmountRows()) {
        SCOPED_TRACE(row.title);
        // The rows are read straight from the table, so the switches changed above do not hide
        // any. The limit 9000 goes between the two tail parts, and the four-key join pairs an
        // employee's records of the same month and unit. What the query returns does not matter,
        // only that the database accepts its columns.
        EXPECT_NO_THROW(DBConn->Execute(QStringLiteral("SELECT ") + QLatin1String(row.selectList) +
                                        QStringLiteral(" FROM pCorvalt Ps, pExtensii Ex WHERE Ps.Marca=Ex.Marca AND "
                                                       "Ps.Anul=Ex.Anul AND Ps.Luna=Ex.Luna AND Ps.Cod_Unit=Ex.Cod_Unit ") +
                                        QLatin1String(row.tailBeforeLimit) + QStringLiteral("9000") +
                                        QLatin1String(row.tailAfterLimit)));
    }
}

TEST_F(DispatcherTest, BonusNamesComeFromTheClientFunctionWhenTheDatabaseHasIt) {
    // Held by pointer so that the function can be removed in the middle of the test.
    auto names = std::make_unique<liststesting::ClientFunction>(
        QStringLiteral("Corvalt_NumeListaPremiiAvans"), [](const std::vector<Value>& a) {
            // The first argument is the field name and the second says what is wanted: 1 for the
            // list title, another value for the column caption. PremAva1 thus gives "PremAva1 -
            // titlu" and "PremAva1 - coloana".
            return Value(a[0].toText() + (a[1].toInt32() == 1 ? QStringLiteral(" - titlu") : QStringLiteral(" - coloana")));
        });
    for (const auto& [type, code, field] : {std::tuple{1, 3, "AvaCon"}, std::tuple{4, 2, "PremAva1"},
                                             std::tuple{4, 61, "PremAva6"}}) {
        const auto l = modLsStPl::OneAmountFor(type, code);
        ASSERT_TRUE(l.has_value());
        EXPECT_EQ(l->title, QLatin1String(field) + QStringLiteral(" - titlu"));
        EXPECT_EQ(l->captions, QStringList{QLatin1String(field) + QStringLiteral(" - coloana")});
    }
    // The gross bonus keeps its title from the table even while the client function exists.
    EXPECT_EQ(modLsStPl::OneAmountFor(4, 1)->title, QStringLiteral("Lista premiilor brute (1)"));
    names.reset();
    // With the function gone, the same code 3 that was named by it above falls back to the table's
    // title.
    EXPECT_EQ(modLsStPl::OneAmountFor(1, 3)->title, QStringLiteral("Lista avansurilor pentru concediu"));
}

}  // namespace
}  // namespace corvalt::lists::listcoretest
