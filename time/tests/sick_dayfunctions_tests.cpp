// The certificates' day functions called by name, on either engine: the working
// days and the employer's days of the episode, the unpaid first day of the dated
// form, and the exceptions from it.
#include "data/RoutineRegistry.h"
#include "platform/value/Error.h"
#include "time/sickleave/ZileFBPlatite.h"
#include "time/tests/sick_support.h"

namespace corvalt::time {

using corvalt::Value;

namespace {

class SickDayFunctionsTest : public sicktest::SickTest {
protected:
    void SetUp() override {
        SickTest::SetUp();
        mod_FB::RegisterZileFB();
        workingCalendar();            // May 2024: 1 May a Wednesday, weekends free
        calendar(2026, 5);            // May 2026: 18 May a Monday
    }
};

struct Cert {
    int year, month;
    const char* start;
    const char* end;
    int inContin;
    const char* seI;
    const char* nrI;
    const char* se;
    const char* nr;
    int employerPays;
};

stravon::RoutineArgs args(int mode, const Cert& c) {
    return {Value(int32_t(mode)),          Value(int32_t(1)),           Value(int32_t(c.year)),
            Value(int32_t(c.month)),       Value(QLatin1String(c.start)), Value(QLatin1String(c.end)),
            Value(int32_t(c.inContin)),    Value(QLatin1String(c.seI)), Value(QLatin1String(c.nrI)),
            Value(QLatin1String(c.se)),    Value(QLatin1String(c.nr)),  Value(int32_t(c.employerPays)),
            Value(QStringLiteral("01"))};
}

TEST_F(SickDayFunctionsTest, WorkingAndEmployersDaysOfTheEpisode) {
    // The episode S1/100: the initial certificate of April (3 employer days) and a
    // first continuation of May (1 employer day, 1 unpaid employer day); a certificate
    // of another unit and the edited certificate itself (S3/300) do not count.
    store(1, {{"Se_CCM", "'S1'"}, {"Nr_CCM", "'100'"}, {"zBu", "3"}}, QStringLiteral("pArhFoiBoala"), 2024, 4, 800);
    store(1, {{"Se_CCM", "'S2'"}, {"Nr_CCM", "'200'"}, {"Se_CCMi", "'S1'"}, {"Nr_CCMi", "'100'"}, {"InContin", "1"},
              {"zBu", "0"}, {"zBLNp_unit", "1"}});
    store(1, {{"Se_CCM", "'S3'"}, {"Nr_CCM", "'300'"}, {"Se_CCMi", "'S1'"}, {"Nr_CCMi", "'100'"}, {"zBu", "4"}});
    store(1, {{"Cod_Unit", "2"}, {"Se_CCM", "'S1'"}, {"Nr_CCM", "'100'"}, {"zBu", "4"}});
    // The episode S9/900 has used its five days.
    store(1, {{"Se_CCM", "'S9'"}, {"Nr_CCM", "'900'"}, {"zBu", "5"}});
    struct Case {
        Cert c;
        int mode0, mode1;
    } cases[] = {
        {{2024, 5, "2024-05-06", "2024-05-10", 0, "", "", "A", "1", 1}, 5, 5},    // Monday to Friday
        {{2024, 5, "2024-05-06", "2024-05-17", 0, "", "", "A", "1", 1}, 10, 5},   // two weeks: five by the employer
        {{2024, 5, "2024-05-04", "2024-05-05", 0, "", "", "A", "1", 1}, 0, 0},    // a weekend
        {{2024, 5, "2024-05-06", "2024-05-10", 0, "", "", "A", "1", 0}, 5, 0},    // the employer does not pay
        {{2024, 5, "2024-05-20", "2024-05-24", 1, "S1", "100", "S3", "300", 1}, 5, 1},  // 5 - (3 + 1)
        {{2024, 5, "2024-05-20", "2024-05-24", 1, "S9", "900", "S8", "800", 1}, 5, 0},  // past the five days
        {{2024, 5, "2024-05-20", "2024-05-21", 1, "X", "0", "S7", "700", 1}, 2, 2},     // an episode with nothing stored
        {{2024, 5, "2024-05-10", "2024-05-06", 0, "", "", "A", "1", 1}, 0, 0},    // the end before the start
    };
    for (const Case& k : cases) {
        EXPECT_EQ(stravon::CallFunction(DBConn, QLatin1String(mod_FB::kFnZilePlatite), args(0, k.c)).toInt32(), k.mode0)
            << k.c.start << " " << k.c.end << " " << k.c.seI;
        EXPECT_EQ(stravon::CallFunction(DBConn, QLatin1String(mod_FB::kFnZilePlatite), args(1, k.c)).toInt32(), k.mode1)
            << k.c.start << " " << k.c.end << " " << k.c.seI;
    }
}

TEST_F(SickDayFunctionsTest, UnpaidFirstDay) {
    struct Case {
        Cert c;
        int toateCM, primaLucratoare;
        int mode0, mode1;
    } cases[] = {
        // An initial certificate starting on a working day loses it, in the employer's part.
        {{2024, 5, "2024-05-06", "2024-05-10", 0, "", "", "A", "1", 1}, 0, 0, 4, 4},
        // W = 6: the employer keeps five days, the fund loses the day (its count less 1).
        {{2024, 5, "2024-05-06", "2024-05-13", 0, "", "", "A", "1", 1}, 0, 0, 5, 5},
        // Starting on a Saturday: kept, unless every first day is cut.
        {{2024, 5, "2024-05-04", "2024-05-10", 0, "", "", "A", "1", 1}, 0, 0, 5, 5},
        {{2024, 5, "2024-05-04", "2024-05-10", 0, "", "", "A", "1", 1}, 0, 1, 4, 4},
        // The fund alone: the day comes off the fund's days.
        {{2024, 5, "2024-05-06", "2024-05-10", 0, "", "", "A", "1", 0}, 0, 0, 4, 0},
        // A continuation keeps its first day, unless every certificate loses it, up to 2026-05-18.
        {{2024, 5, "2024-05-06", "2024-05-10", 1, "X", "0", "A", "1", 1}, 0, 0, 5, 5},
        {{2024, 5, "2024-05-06", "2024-05-10", 1, "X", "0", "A", "1", 1}, 1, 0, 4, 4},
        {{2026, 5, "2026-05-18", "2026-05-22", 1, "X", "0", "A", "1", 1}, 1, 0, 4, 4},
        {{2026, 5, "2026-05-19", "2026-05-22", 1, "X", "0", "A", "1", 1}, 1, 0, 4, 4},  // W = 4, kept
    };
    for (const Case& k : cases) {
        for (int mode : {0, 1}) {
            stravon::RoutineArgs a = args(mode, k.c);
            a.push_back(Value(int32_t(k.toateCM)));
            a.push_back(Value(int32_t(k.primaLucratoare)));
            EXPECT_EQ(stravon::CallFunction(DBConn, QLatin1String(mod_FB::kFnZilePlatite202602), a).toInt32(),
                      mode == 0 ? k.mode0 : k.mode1)
                << k.c.start << " contin " << k.c.inContin << " toate " << k.toateCM << " lucr " << k.primaLucratoare
                << " mode " << mode;
        }
    }
}

// An accident at work, on the way to or from work, or an occupational disease (codes
// 02, 03, 04): the employer pays its first three days (Law 346/2002), every other kind
// its first five. Two weeks from Monday 6 May 2024: W = 10.
TEST_F(SickDayFunctionsTest, AnAccidentLeavesTheEmployerThreeDays) {
    // The episode S4/400 of an accident: its initial certificate of April took two.
    store(1, {{"Se_CCM", "'S4'"}, {"Nr_CCM", "'400'"}, {"CodIAS", "'03'"}, {"zBu", "2"}},
          QStringLiteral("pArhFoiBoala"), 2024, 4, 801);
    const Cert twoWeeks{2024, 5, "2024-05-06", "2024-05-17", 0, "", "", "A", "1", 1};
    const Cert continued{2024, 5, "2024-05-06", "2024-05-17", 1, "S4", "400", "S5", "500", 1};
    struct Case {
        const char* code;
        Cert c;
        int mode1;
    } cases[] = {
        {"03", twoWeeks, 3}, {"02", twoWeeks, 3}, {"04", twoWeeks, 3},
        {"01", twoWeeks, 5}, {"06", twoWeeks, 5}, {"13", twoWeeks, 5},
        {"03", continued, 1},  // 3 - 2
    };
    for (const Case& k : cases)
        for (const char* fn : {mod_FB::kFnZilePlatite, mod_FB::kFnZilePlatite202602}) {
            for (int mode : {0, 1}) {
                stravon::RoutineArgs a = args(mode, k.c);
                a[12] = Value(QLatin1String(k.code));
                a.push_back(Value(int32_t(0)));
                a.push_back(Value(int32_t(0)));
                // The dated form cuts the first day of a certificate that continues none:
                // one day less of the ten; the employer's part keeps its days (W > 5).
                const bool cut = QLatin1String(fn) == QLatin1String(mod_FB::kFnZilePlatite202602) && !k.c.inContin;
                EXPECT_EQ(stravon::CallFunction(DBConn, QLatin1String(fn), a).toInt32(),
                          mode == 0 ? (cut ? 9 : 10) : k.mode1)
                    << fn << " " << k.code << " contin " << k.c.inContin << " mode " << mode;
            }
        }
}

// The first day is cut for a temporary incapacity only (OUG 91/2025: 01, 05, 06, 12,
// 13, 14), and not for a patient of a national programme or one prescribed in
// hospital (place 2). Every other kind keeps it: the accidents and the occupational
// disease (02, 03, 04, Law 346/2002), quarantine (07), maternity (08), child care (09,
// 91, 92), reduced working time (10), transfer to other work (11), maternal risk (15),
// burns and recovery (16), the care of an oncology patient (17), isolation (51), child
// raising (00), and a code the program does not know.
TEST_F(SickDayFunctionsTest, ExceptionsFromTheUnpaidDay) {
    struct Case {
        const char* code;
        Value place;
        int programme, result;
    } cases[] = {
        {"01", Value(int32_t(1)), 0, 0}, {"01", Value(int32_t(1)), 1, 1}, {"01", Value(int32_t(2)), 0, 1},
        {"05", Value(int32_t(1)), 0, 0}, {"06", Value(int32_t(4)), 0, 0}, {"12", Value(int32_t(1)), 0, 0},
        {"13", Value(int32_t(1)), 0, 0}, {"14", Value(int32_t(3)), 0, 0}, {" 13 ", Value(int32_t(1)), 0, 0},
        {"14", Value(int32_t(2)), 0, 1}, {"06", Value(int32_t(1)), 1, 1},
        {"02", Value(int32_t(1)), 0, 1}, {"03", Value(int32_t(1)), 0, 1}, {"04", Value(int32_t(5)), 0, 1},
        {"07", Value(int32_t(1)), 0, 1}, {"08", Value(int32_t(3)), 0, 1}, {"09", Value(int32_t(1)), 0, 1},
        {"10", Value(int32_t(1)), 0, 1}, {"11", Value(int32_t(1)), 0, 1}, {"15", Value(int32_t(1)), 0, 1},
        {"16", Value(int32_t(1)), 0, 1}, {"17", Value(int32_t(1)), 0, 1}, {"51", Value(int32_t(1)), 0, 1},
        {"91", Value(int32_t(1)), 0, 1}, {"92", Value(int32_t(1)), 0, 1}, {"00", Value(int32_t(1)), 0, 1},
        {"99", Value(int32_t(1)), 0, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(stravon::CallFunction(DBConn, QLatin1String(mod_FB::kFnExceptie),
                                        {Value(QLatin1String(c.code)), c.place, Value(int32_t(c.programme))})
                      .toInt32(),
                  c.result)
            << c.code;
    // An empty place of prescription fails the call.
    EXPECT_THROW(stravon::CallFunction(DBConn, QLatin1String(mod_FB::kFnExceptie),
                                       {Value(QStringLiteral("01")), Value(QStringLiteral("")), Value(int32_t(0))}),
                 corvalt::Error);
}

}  // namespace

}  // namespace corvalt::time
