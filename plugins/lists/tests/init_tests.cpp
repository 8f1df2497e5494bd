// The control's Init and print request made directly: the traces in order, the
// archive tables of an archived month, the two refusals, and the traces of a
// print request.
#include "platform/widgets/testing/WindowWaits.h"
#include "plugins/lists/tests/hospital_support.h"

namespace corvalt::plugins::hospitaltest {
namespace {

using corvalt::plugins::listcore::Library;

class InitTest : public HospitalTest {
protected:
    // The tests do not clear the log, so the traces stand in the order of the calls: those of the
    // first Init are read from the front of the list, those of a later request from its end.
    QStringList debugTraces() const {
        QStringList out;
        for (const auto& e : ws->log())
            if (e.level == QLatin1String("d")) out << e.message;
        return out;
    }
};

TEST_F(InitTest, InitKeepsTheServicesAndReadsTheMonthsTablesWithTheArchiveWord) {
    // The archive row gets texts of its own, so the header line read back tells which of the two
    // tables Init used.
    exec(*conn, QStringLiteral("UPDATE ArhCFGCorvalt SET AntetLinia1='Spitalul vechi', Semn4='Casier', "
                               "NumeSemn4='Popa Rodica' WHERE CodNod=1"));
    exec(*conn, QStringLiteral("UPDATE pArhCfgLuna SET InRON=0 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=4"));
    struct Case {
        bool archived;
        int16_t month;
        const char* header;
        int16_t inRon;
    };
    // The archived month comes last on purpose: the signature checks after the loop read what the
    // second Init left in Library(), which has to replace everything the first one kept.
    for (const Case& c : {Case{false, 5, "SC Exemplu Productie SRL", 1}, Case{true, 4, "Spitalul vechi", 0}}) {
        SCOPED_TRACE(c.header);
        ASSERT_TRUE(init(2024, c.month, c.archived));
        EXPECT_EQ(Library().AntetLinia[0], QLatin1String(c.header));
        EXPECT_EQ(Library().InRON, c.inRon);
        // The month's InRON picks the format: 1 gives two decimals, 0 gives whole amounts.
        EXPECT_EQ(Library().AmountFormat(), c.inRon ? QStringLiteral("########0.00") : QStringLiteral("############0"));
    }
    // The first index of Semn picks the title (0) or the name (1), the second counts signatures
    // from 0, so Semn4 and NumeSemn4 land at index 3.
    EXPECT_EQ(Library().Semn[0][3], QStringLiteral("Casier"));
    EXPECT_EQ(Library().Semn[1][3], QStringLiteral("Popa Rodica"));
    EXPECT_EQ(debugTraces().mid(0, 4), (QStringList{"pWorkSpace - alocat", "pZorvexWorkSpace - alocat",
                                                    "DBconn - alocat", "pHostVars - alocat"}));
    // The host values it asked for are kept, the component tables by (property, slot).
    EXPECT_TRUE(Library().ComponentInUse(corvalt::plugins::listcore::ComponentTable::Increment, 2));
    EXPECT_TRUE(Library().ComponentIsPercent(corvalt::plugins::listcore::ComponentTable::Increment, 0));
    EXPECT_EQ(Library().ComponentName(corvalt::plugins::listcore::ComponentTable::Increment, 1), QStringLiteral("Spor noapte"));
    EXPECT_FALSE(Library().ComponentInUse(corvalt::plugins::listcore::ComponentTable::BaseSalary, 40));
}

TEST_F(InitTest, InitRefusesAMonthWithoutParametersAndAWorkspaceWithoutAConnection) {
    struct Case {
        const char* what;
        bool connected;
        int16_t month;
        const char* box;
    };
    // Each case has one cause only: month 1 fails with a working connection, and month 5, which
    // Init accepts elsewhere, fails for want of a connection.
    const Case cases[] = {
        {"no row", true, 1, "Nu exista inregistrari pentru aceasta perioada  %U, %A..."},
        {"no record set", false, 5, "Eroare la obtinerea recordsetului %U, %A..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boxes.texts.clear();
        TestWorkspace none(nullptr);
        corvalt::host::IWrkSpace* w = c.connected ? static_cast<corvalt::host::IWrkSpace*>(ws.get()) : &none;
        corvalt::host::ZorvexWorkSpace* z = nullptr;
        // Init takes its arguments by non-const reference, the pointers included, so each one
        // needs a named variable.
        Value unit(int32_t(1));
        bool archived = false;
        int16_t year = 2024;
        int16_t month = c.month;
        corvalt::host::IHostVars* h = &vars;
        EXPECT_FALSE(part->Init(w, z, unit, archived, year, month, h));
        // The box text may arrive only once the event loop has run, so the test waits before it
        // reads the first entry.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, corvalt::widgets::testing::kWaitMs));
        EXPECT_TRUE(boxes.texts[0].contains(QLatin1String(c.box))) << boxes.texts[0].toStdString();
    }
}

TEST_F(InitTest, APrintRequestIsTracedAndAnActionOnlyShowsItsName) {
    ASSERT_TRUE(init());
    choose(-1);  // no list chosen
    boxes.texts.clear();
    part->SelLsPart();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, corvalt::widgets::testing::kWaitMs));
    EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("Lista neimplementata la liste particulare ...")));
    const QStringList traces = debugTraces();
    // Both the entry and the exit are traced even though no list was printed.
    EXPECT_EQ(traces.mid(traces.size() - 2), (QStringList{">  SelLsPart", "<  SelLsPart"}));

    wfActions actions;
    std::shared_ptr<wfAction> action = actions.Append(QStringLiteral("__Exporta"), 0, QString(), false, true, false);
    wfAction* raw = action.get();
    part->Actions_OnExecute(raw);
    // The box of the print request is still in the list, so the action's text is the second one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return boxes.texts.size() >= 2; }, corvalt::widgets::testing::kWaitMs));
    EXPECT_TRUE(boxes.texts[1].contains(QStringLiteral("Exec __Exporta")));
}

}  // namespace
}  // namespace corvalt::plugins::hospitaltest
