// The hospital plug-in in the real monthly timesheet: the read-only double-contract
// flag, the rule on the hour boxes as the window switches between viewing and
// editing, and a save of the timesheet with the plug-in loaded.
#include <gtest/gtest.h>

#include "controls/bound/DBCheckBox.h"
#include "pluginsdk/IRuleControls.h"
#include "time/tests/monthly_support.h"

namespace corvalt::plugins::medrune_pontaj_test {
namespace {

using namespace corvalt::time::monthlytest;
using corvalt::fixture::kMarcaPopescu;

class MedrunePontaj : public MonthlySessionTest {
protected:
    void SetUp() override {
        MonthlySessionTest::SetUp();
        frmC_Pontaj::SetPluginLoader(nullptr);  // the installed plug-ins
        exec(QStringLiteral("DELETE FROM resParam WHERE ResID='Corvalt.ParticPont'"));
        exec(QStringLiteral("INSERT INTO resParam (ResID, PValue) VALUES ('Corvalt.ParticPont', 'Medrune.ParticPont')"));
        // Increments with an hours box in entries 0, 3 and 12; two on-call types;
        // night hours, one overtime box and the percentage of realisation shown.
        for (int i : {0, 3, 12}) slot(i, 1, 0, 0);
        keep(GCf_CuOreGarda, Value(int32_t(2)));
        keep(GCf_CuOreNoapte, Value(int32_t(1)));
        keep(GCf_CuOreSupli, Value(int32_t(1)));
        keep(GCf_CuPrReal, Value(int32_t(1)));
    }
    fernholt::DBCheckBox* flag() const {
        return window->ParticPont()->widget()->findChild<fernholt::DBCheckBox*>(QStringLiteral("DBck_CuReal"));
    }
    void show(int cuReal) {
        setExtensii(kMarcaPopescu, QStringLiteral("CuReal=%1").arg(cuReal));
        host.clear();
        open();
        ASSERT_TRUE(window->PluginLoaded());
        EXPECT_TRUE(host.boxes.empty()) << "no load-error box";
        load(kMarcaPopescu);
        ASSERT_EQ(window->Mode(), 0) << logs().toStdString();
    }
};

// The boxes the rule governs, in the host's layout of this unit.
const char* const kRuled[] = {"DBtx_OreEfLuc", "DBtx_OreSp(0)", "DBtx_OreSp(1)", "DBtx_OreSp(2)", "DBtx_OreGarda(0)",
                              "DBtx_OreGarda(1)", "DBtx_OreNoapte", "DBtx_OreSup(0)", "TxFm_ProcReal"};

TEST_F(MedrunePontaj, TheRuleKeepsADoubleContractsHourBoxesDisabledWhenEditing) {
    struct Case {
        int cuReal;
        bool editing;
        std::vector<const char*> enabled;  // of kRuled; the rest disabled
    };
    const std::vector<const char*> all(std::begin(kRuled), std::end(kRuled));
    const Case cases[] = {
        // Entry 12 is past the first ten increments: its box keeps the host's state.
        {1, true, {"DBtx_OreSp(2)"}},
        {1, false, {}},
        {0, true, all},
        {0, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "CuReal=" << c.cuReal << (c.editing ? " editing" : " viewing"));
        show(c.cuReal);
        press(Qt::Key_F6);
        ASSERT_EQ(window->Mode(), 2);
        if (!c.editing) {
            host.answer = 6;
            press(Qt::Key_F10);
            ASSERT_EQ(window->Mode(), 0);
        }
        for (const char* b : kRuled) {
            const bool want = std::find_if(c.enabled.begin(), c.enabled.end(),
                                           [&](const char* e) { return qstrcmp(e, b) == 0; }) != c.enabled.end();
            EXPECT_EQ(enabled(QLatin1String(b)), want) << b;
        }
        // The on-call types the unit does not use stay hidden and disabled.
        for (const char* b : {"DBtx_OreGarda(2)", "DBtx_OreGarda(3)"}) {
            EXPECT_FALSE(visible(QLatin1String(b))) << b;
            EXPECT_FALSE(enabled(QLatin1String(b))) << b;
        }
        EXPECT_FALSE(window->ParticPont()->Enabled());
        EXPECT_FALSE(flag()->isEnabled());
        EXPECT_EQ(flag()->Value(), c.cuReal);
    }
}

TEST_F(MedrunePontaj, TheFlagShowsTheEmployeesDoubleContractAndNeverChanges) {
    struct Case {
        const char* cuReal;
        int16_t ticked;
    };
    for (const Case c : {Case{"1", 1}, Case{"0", 0}, Case{"NULL", 0}}) {
        SCOPED_TRACE(c.cuReal);
        setExtensii(kMarcaPopescu, QStringLiteral("CuReal=%1").arg(QLatin1String(c.cuReal)));
        open();
        load(kMarcaPopescu);
        EXPECT_EQ(flag()->Value(), c.ticked);
        press(Qt::Key_F6);
        auto* box = flag()->innerBox();
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, box->height() / 2));
        QApplication::processEvents();
        EXPECT_EQ(flag()->Value(), c.ticked) << "a click changes nothing";
        EXPECT_FALSE(flag()->isEnabled());
        // Another number typed: the flag is cleared until the next employee is loaded.
        host.answer = 6;
        press(Qt::Key_F10);
        type(QStringLiteral("DBtx_Marca"), QStringLiteral("2"));
        EXPECT_EQ(flag()->Value(), 0);
    }
}

TEST_F(MedrunePontaj, ASaveWithThePluginStoresTheOnCallHoursTyped) {
    show(0);
    press(Qt::Key_F6);
    ASSERT_EQ(window->Mode(), 2);
    type(QStringLiteral("DBtx_OreGarda(0)"), QStringLiteral("12"));
    type(QStringLiteral("DBtx_OreGarda(1)"), QStringLiteral("4"));
    window->PontValid();
    ASSERT_EQ(window->Mode(), 0) << logs().toStdString();
    EXPECT_FALSE(host.boxed(QStringLiteral("Eroare actualizare date."))) << logs().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT OreGarda FROM pExtensii") + where(kMarcaPopescu)).toDouble(), 12);
    EXPECT_EQ(scalar(QStringLiteral("SELECT OreGarda2 FROM pExtensii") + where(kMarcaPopescu)).toDouble(), 4);
    EXPECT_EQ(scalar(QStringLiteral("SELECT CuReal FROM pExtensii") + where(kMarcaPopescu)).toInt32(), 0);
}

}  // namespace
}  // namespace corvalt::plugins::medrune_pontaj_test
