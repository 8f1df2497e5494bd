// The output box of the monthly timesheet, "> Realizat efectiv :", once the clerk changes
// the worked hours and saves. Without piece-work it is the worked-time pay, times the
// output percentage when the unit uses one; the box shows on loading, after the hours
// changed and after the save what the save writes and the next loading shows.
//
// The employee of every case: base salary 5000 lei, 8 hours a day, salary network 0
// (his hourly rate is the month's rate), a month of 23 working days (norm 184 h), output
// edition 0, amounts in whole lei (the pay rounded half to even, its percentage half up). His
// hourly rate is 5000 / (23 x 8) = 5000 / 184 = 27.173913... lei, unrounded; the
// worked-time pay is the whole hours times that rate, to whole lei:
//   184 h: 184 x 27.173913... = 5000
//   176 h: 176 x 27.173913... = 4782.61 -> 4783
//   100 h: 100 x 27.173913... = 2717.39 -> 2717

#include "platform/value/Format.h"
#include "time/tests/monthly_support.h"

namespace corvalt::time {

using namespace monthlytest;
using corvalt::fixture::kMarcaPopescu;

namespace {

class MonthlyOutputTest : public MonthlySessionTest {
protected:
    void SetUp() override {
        MonthlySessionTest::SetUp();
        keep(GCf_ZiNorm, int16_t(23));
    }
    Value stored(const char* table, const char* column) const {
        return scalar(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(column), QLatin1String(table)) +
                      where(kMarcaPopescu));
    }
    // The clerk empties the box, types the hours and leaves it with Enter, so that its
    // check recounts the amounts.
    void retype(const char* n, const char* typed) {
        type(QLatin1String(n), QString());
        keys(QLatin1String(n), QLatin1String(typed));
    }
    // The whole-lei amount the box shows, "-" when it holds none.
    std::string amount(const char* n) const {
        const QString t = text(QLatin1String(n));
        return t.isEmpty() ? std::string("-") : corvalt::Format(Value(t.toDouble()), QStringLiteral("0")).toStdString();
    }
};

TEST_F(MonthlyOutputTest, TheOutputBoxFollowsTheWorkedHoursThroughTheSave) {
    struct Case {
        const char* name;
        bool percentage;      // GCf_CuPrReal
        double procReal;      // the employee's output percentage, when used
        const char* hours;    // typed into "Ore lucrat"
        const char* loaded;   // "> Realizat efectiv :" as the employee loads (184 h)
        const char* pay;      // the worked-time pay of the typed hours
        const char* output;   // "> Realizat efectiv :" after the hours, after the save, stored, reloaded
    };
    const Case cases[] = {
        // No percentage option: the output is the worked-time pay, whole. 176 h: 4783
        // (the box showed 0 here, the percentage taken from the option's hidden box).
        {"no-percentage-176h", false, 0, "176", "5000", "4783", "4783"},
        // The full norm typed again: 5000 stays 5000.
        {"no-percentage-norm", false, 0, "184", "5000", "5000", "5000"},
        // Fewer hours still: 2717.
        {"no-percentage-100h", false, 0, "100", "5000", "2717", "2717"},
        // The option on at 100 %: loaded 100 / 100 x 5000 = 5000; 176 h: 4783 x 1 = 4783.
        {"percentage-100-176h", true, 100, "176", "5000", "4783", "4783"},
        // The option on at 90 %: loaded 0.9 x 5000 = 4500; 176 h: 0.9 x 4783 = 4304.7 ->
        // 4305, and on reloading 0.9 x 4783 = 4304.7 -> 4305 (half up) the same.
        {"percentage-90-176h", true, 90, "176", "4500", "4783", "4305"},
        // 90 % of the full norm: 0.9 x 5000 = 4500 throughout.
        {"percentage-90-norm", true, 90, "184", "4500", "5000", "4500"},
        // 50 % of 100 h: loaded 0.5 x 5000 = 2500; 0.5 x 2717 = 1358.5 -> 1359, half up as
        // on loading and in the payroll run (half to even would give 1358).
        {"percentage-50-100h", true, 50, "100", "2500", "2717", "1359"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keep(GCf_CuPrReal, Value(int32_t(c.percentage ? 1 : 0)));
        setCorvalt(kMarcaPopescu,
                   QStringLiteral("SalBaza=5000, Salar=5000, SalNeg=5000, Retea=0, MkSal=0, OreEfLuc=184, ZileEfLuc=23"));
        setExtensii(kMarcaPopescu, QStringLiteral("ProcReal=%1, LeiReal=NULL").arg(c.procReal));
        open();
        load(kMarcaPopescu);
        ASSERT_EQ(window->Mode(), 0) << logs().toStdString();
        EXPECT_EQ(amount("DBtx_SalEfLuc"), "5000");
        EXPECT_EQ(amount("DBtx_LeiReal"), c.loaded);
        window->ModPontaj();
        ASSERT_EQ(window->Mode(), 2);
        retype("DBtx_OreEfLuc", c.hours);
        EXPECT_EQ(amount("DBtx_SalEfLuc"), c.pay);
        EXPECT_EQ(amount("DBtx_LeiReal"), c.output) << "after the hours";
        if (c.name == std::string("no-percentage-176h")) picture(QStringLiteral("output-no-percentage-176h-typed.png"));

        host.clear();
        window->PontValid();
        EXPECT_EQ(window->Mode(), 0) << logs().toStdString();
        EXPECT_TRUE(host.boxes.empty()) << (host.boxes.empty() ? "" : host.boxes.front().text.toStdString());
        EXPECT_EQ(amount("DBtx_LeiReal"), c.output) << "after the save";
        if (c.name == std::string("no-percentage-176h")) picture(QStringLiteral("output-no-percentage-176h-saved.png"));
        EXPECT_EQ(stored("pCorvalt", "OreEfLuc").toDouble(), QString::fromLatin1(c.hours).toDouble());
        EXPECT_EQ(corvalt::Format(stored("pExtensii", "LeiReal"), QStringLiteral("0")).toStdString(), c.output)
            << "what the save writes";

        load(kMarcaPopescu);
        EXPECT_EQ(amount("DBtx_SalEfLuc"), c.pay);
        EXPECT_EQ(amount("DBtx_LeiReal"), c.output) << "reloaded";
    }
}

}  // namespace

}  // namespace corvalt::time
