// What the initialisation window stores: the checks before a save, the five rows
// of a new unit in one transaction, the update of the current unit, and the
// conversion routine of the unit's amounts.
#include "setup/UnitData.h"

#include <cmath>
#include <cstdio>
#include <set>

#include "data/RoutineRegistry.h"
#include "schema/testing/OtherProgram.h"
#include "setup/TrecRON.h"
#include "shell/MonthDoor.h"
#include "shell/UnitCreation.h"
#include "shell/modInit.h"
#include "shell/tests/ShellTestSupport.h"

namespace corvalt::setup {

using corvalt::Value;
namespace fixture = corvalt::fixture;

namespace {

setup::UnitInput validInput() {
    setup::UnitInput in;
    in.startYear = QStringLiteral("2025");
    in.startMonth = QStringLiteral("3");
    in.cf = QStringLiteral("12345678");
    in.den = QStringLiteral("FABRICA NOUA SRL");
    return in;
}

TEST(UnitInputCheck, RefusesWhatCannotBeStored) {
    struct Case {
        const char* what;
        std::function<void(setup::UnitInput&)> change;
        bool newUnit;
        const char* message;  // empty: accepted
    };
    const std::vector<Case> cases = {
        {"valid new unit", [](setup::UnitInput&) {}, true, ""},
        {"month 0", [](setup::UnitInput& in) { in.startMonth = QStringLiteral("0"); }, true, "Luna de start"},
        {"month 13", [](setup::UnitInput& in) { in.startMonth = QStringLiteral("13"); }, true,
         "Luna de start"},
        {"month empty", [](setup::UnitInput& in) { in.startMonth.clear(); }, true, "Luna de start"},
        {"month 12", [](setup::UnitInput& in) { in.startMonth = QStringLiteral("12"); }, true, ""},
        {"year 25", [](setup::UnitInput& in) { in.startYear = QStringLiteral("25"); }, true, "Anul de start"},
        {"year far ahead", [](setup::UnitInput& in) { in.startYear = QStringLiteral("2999"); }, true,
         "Anul de start"},
        {"month ignored for an existing unit",
         [](setup::UnitInput& in) { in.startMonth = QStringLiteral("0"); }, false, ""},
        {"blank name", [](setup::UnitInput& in) { in.den = QStringLiteral("   "); }, false, "denumirea"},
        {"fiscal code of a VAT payer", [](setup::UnitInput& in) { in.cf = QStringLiteral("RO1234567"); },
         false, ""},
        {"RO before a CNP",
         [](setup::UnitInput& in) {
             in.persFiz = true;
             in.cf = QStringLiteral("RO18001011234");
         },
         false, "CNP"},
        {"no fiscal code", [](setup::UnitInput& in) { in.cf.clear(); }, false, "codul fiscal"},
        {"short CNP", [](setup::UnitInput& in) { in.persFiz = true; }, false, "13 cifre"},
        // 180010112345 under 279146358279: 2 + 56 + 0 + 0 + 4 + 0 + 3 + 5 + 16 + 6 + 28 + 45
        // = 165 = 11 x 15: rest 0, the control digit 0.
        {"13-digit CNP",
         [](setup::UnitInput& in) {
             in.persFiz = true;
             in.cf = QStringLiteral("1800101123450");
         },
         false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setup::UnitInput in = validInput();
        c.change(in);
        const QString message = setup::CheckUnitInput(in, c.newUnit);
        if (*c.message == 0)
            EXPECT_TRUE(message.isEmpty()) << message.toStdString();
        else
            EXPECT_TRUE(message.contains(QLatin1String(c.message))) << message.toStdString();
    }
}

// The employer's code as the declarations need it: a fiscal code of zeros is no code (the
// declarations read CF 0 as an employer who is a person), a code pasted with blanks or
// dashes among its digits is taken without them, any other sign is named; the CNP of an
// employer who is a person passes the check an employee's CNP passes.
// - 18547290: 1854729 under 5321 7532: 3 + 16 + 5 + 28 + 35 + 6 + 18 = 111; 1110 = 11 x 100
//   + 10: control 0, right.
// - 1800101123450: 165 as above, control 0, right; 1800101123456 ends in 6: wrong.
// - 0800101123450: 0 x 2 + 8 x 7 + ... = 163 = 11 x 14 + 9: control 9, so 0800101123459 is
//   right (the employees' check takes a CNP that begins with 0) and ...450 wrong by its
//   control digit alone.
// - 7960101123450: 14 + 63 + 54 + 0 + 4 + 0 + 3 + 5 + 16 + 6 + 28 + 45 = 238 = 11 x 21 + 7:
//   control 7, not 0. 8960101123450: 240 = 11 x 21 + 9: control 9, not 0.
TEST(UnitInputCheck, TheEmployersCodeIsRefusedForEachOfItsFaults) {
    struct Case {
        const char* what;
        bool person;
        const char* typed;
        const char* message;  // empty: accepted
    };
    const Case cases[] = {
        {"a right code", false, "18547290", ""},
        {"two zeros", false, "00", "Codul fiscal \"00\" are numai zerouri: nicio unitate nu are acest cod."},
        {"ten zeros", false, "0000000000",
         "Codul fiscal \"0000000000\" are numai zerouri: nicio unitate nu are acest cod."},
        {"RO and zeros", false, "RO00", "Codul fiscal \"RO00\" are numai zerouri: nicio unitate nu are acest cod."},
        {"one zero", false, "ro 0", "Codul fiscal \"RO0\" are numai zerouri: nicio unitate nu are acest cod."},
        {"blanks between the digits", false, "1854 72 90", ""},
        {"a dash between the digits", false, "1854-7290", ""},
        {"RO, a dash, the digits", false, "RO-18547290", ""},
        {"a tab pasted with it", false, "18547290\t", ""},
        {"a letter among the digits", false, "18547A90",
         "Codul fiscal \"18547A90\" nu este format din cifre (cu \"RO\" in fata pentru un platitor de TVA)."},
        {"a slash among the digits", false, "1854/7290",
         "Codul fiscal \"1854/7290\" nu este format din cifre (cu \"RO\" in fata pentru un platitor de TVA)."},
        {"nothing", false, "  ", "Completati codul fiscal al unitatii !"},
        {"RO alone", false, "RO ", "Completati codul fiscal al unitatii !"},
        {"a right CNP", true, "1800101123450", ""},
        {"a CNP of a wrong control digit", true, "1800101123456",
         "CNP-ul angajatorului \"1800101123456\" nu trece proba cifrei de control (a 13-a cifra): verificati "
         "fiecare cifra !"},
        {"a CNP beginning with 0, its control digit right", true, "0800101123459", ""},
        {"a CNP beginning with 0, its control digit wrong", true, "0800101123450",
         "CNP-ul angajatorului \"0800101123450\" nu trece proba cifrei de control (a 13-a cifra): verificati "
         "fiecare cifra !"},
        {"a resident's CNP of 7, its control digit wrong", true, "7960101123450",
         "CNP-ul angajatorului \"7960101123450\" nu trece proba cifrei de control (a 13-a cifra): verificati "
         "fiecare cifra !"},
        {"a resident's CNP of 8, its control digit wrong", true, "8960101123450",
         "CNP-ul angajatorului \"8960101123450\" nu trece proba cifrei de control (a 13-a cifra): verificati "
         "fiecare cifra !"},
        {"a resident's CNP of 8, its control digit right", true, "8960101123459", ""},
        {"a CNP of 13 zeros", true, "0000000000000",
         "CNP-ul angajatorului: Codul personal nu se incadreaza in limitele admise !"},
        {"a CNP of 12 digits", true, "180010112345", "CNP-ul angajatorului trebuie sa aiba 13 cifre !"},
        {"no CNP", true, "", "Completati CNP-ul angajatorului !"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setup::UnitInput in = validInput();
        in.persFiz = c.person;
        in.cf = QString::fromLatin1(c.typed);
        EXPECT_EQ(setup::CheckUnitInput(in, false), QString::fromLatin1(c.message));
    }
}

class NewUnitTest : public FixtureTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        DBConn = fixture::CreateEmptyDatabase();
        CCod_Unit = 7;
    }
    static Value unitColumn(const char* column) {
        return scalar(QStringLiteral("SELECT ") + QLatin1String(column) +
                      QStringLiteral(" FROM CFGCorvalt WHERE CodNod=7"));
    }
};

TEST_F(NewUnitTest, CreatesTheUnitRowAndTheFourRowsOfItsFirstMonth) {
    setup::UnitInput in = validInput();
    in.den = QStringLiteral("O'NEIL SRL");
    in.adr[9] = QString();  // Telefon
    in.rc[0] = QStringLiteral("J40");
    QString error;
    ASSERT_TRUE(setup::CreateUnit(*DBConn, 7, in, QStringLiteral("operator"),
                                  QStringLiteral("2025-03-01 10:00:00"), &error))
        << error.toStdString();
    EXPECT_EQ(count(QStringLiteral("CFGCorvalt")), 1);
    for (const char* table : {"pCfgLuna", "pCfgSBzSp", "pCfgExt", "pCfgFB"})
        EXPECT_EQ(count(QLatin1String(table) + QStringLiteral(" WHERE Cod_Unit=7 AND Anul=2025 AND Luna=3")),
                  1)
            << table;
    EXPECT_EQ(unitColumn("AnDeLucru").toInt32(), 2025);
    EXPECT_EQ(unitColumn("LunaDeLucru").toInt32(), 3);
    EXPECT_EQ(unitColumn("LunaStart").toInt32(), 3);
    EXPECT_EQ(unitColumn("Curent").toInt32(), 1);
    EXPECT_EQ(unitColumn("DenUnit").toText(), QStringLiteral("O'NEIL SRL"));
    EXPECT_EQ(unitColumn("CodFiscal").toText(), QStringLiteral("12345678"));
    EXPECT_TRUE(unitColumn("CNPA").isNull());
    EXPECT_TRUE(unitColumn("RN").isNull());
    EXPECT_TRUE(unitColumn("RA").isNull());
    EXPECT_TRUE(unitColumn("Telefon").isNull());
    EXPECT_EQ(unitColumn("CapitalSocial").toInt32(), 0);
    EXPECT_EQ(unitColumn("Oper").toText(), QStringLiteral("operator"));
}

// The CNP is text: one that begins with 0 keeps its 13 digits (0800101123459 is right by
// its control digit, worked above), so that the declarations take it as the unit's window did.
TEST_F(NewUnitTest, NaturalPersonStoresTheCnpInsteadOfTheFiscalCode) {
    for (const char* cnp : {"1800101123456", "0800101123459"}) {
        SCOPED_TRACE(cnp);
        DBConn = fixture::CreateEmptyDatabase();
        setup::UnitInput in = validInput();
        in.persFiz = true;
        in.cf = QLatin1String(cnp) + QStringLiteral(" ");
        ASSERT_TRUE(setup::CreateUnit(*DBConn, 7, in, QString(), QStringLiteral("2025-03-01 10:00:00"), nullptr));
        EXPECT_TRUE(unitColumn("CodFiscal").isNull());
        EXPECT_EQ(unitColumn("CNPA").toText(), QLatin1String(cnp));
        EXPECT_EQ(unitColumn("PersFiz").toInt32(), 1);
    }
}

// The telephone and the fax are text: a Bucharest number keeps its leading zero; an
// empty one is none.
TEST_F(NewUnitTest, TheTelephoneAndTheFaxKeepTheirLeadingZero) {
    for (const auto& [typed, stored] : {std::pair{" 0212345678 ", "0212345678"}, std::pair{"", ""}}) {
        SCOPED_TRACE(typed);
        exec(QStringLiteral("DELETE FROM CFGCorvalt WHERE CodNod=7"));
        for (const char* table : {"pCfgLuna", "pCfgSBzSp", "pCfgExt", "pCfgFB", "pDeduceri", "pImpozite", "pCaLun"})
            exec(QStringLiteral("DELETE FROM ") + QLatin1String(table) + QStringLiteral(" WHERE Cod_Unit=7"));
        setup::UnitInput in = validInput();
        in.adr[9] = QLatin1String(typed);
        in.adr[10] = QLatin1String(typed);
        ASSERT_TRUE(setup::CreateUnit(*DBConn, 7, in, QString(), QStringLiteral("2025-03-01 10:00:00"), nullptr));
        for (const char* column : {"Telefon", "Fax"}) {
            const Value v = unitColumn(column);
            EXPECT_FALSE(v.isNumeric()) << column;
            EXPECT_EQ(v.isNull() ? QString() : v.toText(), QLatin1String(stored)) << column;
            EXPECT_EQ(v.isNull(), *stored == 0) << column;
        }
    }
}

// A month row already there makes the creation fail: nothing of it stays.
TEST_F(NewUnitTest, FailedCreationLeavesNoRow) {
    exec(QStringLiteral("INSERT INTO pCfgFB (Cod_Unit, Anul, Luna) VALUES (7, 2025, 3)"));
    QString error;
    EXPECT_FALSE(setup::CreateUnit(*DBConn, 7, validInput(), QString(), QStringLiteral("2025-03-01 10:00:00"),
                                   &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(count(QStringLiteral("CFGCorvalt")), 0);
    EXPECT_EQ(count(QStringLiteral("pCfgLuna")), 0);
    EXPECT_EQ(count(QStringLiteral("pCfgExt")), 0);
    EXPECT_EQ(count(QStringLiteral("pCaLun")), 0);
}

// The first month has its calendar, written as the month's opening writes one.
// December 2026 by hand: 1 December is a Tuesday (1 January 2026 a Thursday, 334 days
// before it, 334 = 47 x 7 + 5), so the Saturdays are 5, 12, 19, 26 and the Sundays 6,
// 13, 20, 27. The public holidays of the month: 1 December (Ziua Nationala), 25 and 26
// December (Craciunul; 26 a Saturday); Sfantul Andrei is 30 November. Working days
// (TipZ 1): 31 - 8 weekend days - 1 and 25 = 21. Holidays (ZiSrb 1): the 4 Sundays
// and the 3 public holidays = 7. The empty database holds no other calendar row.
TEST_F(NewUnitTest, TheFirstMonthHasItsCalendar) {
    setup::UnitInput in = validInput();
    in.startYear = QStringLiteral("2026");
    in.startMonth = QStringLiteral("12");
    QString error;
    ASSERT_TRUE(setup::CreateUnit(*DBConn, 7, in, QStringLiteral("operator"),
                                  QStringLiteral("2026-12-01 09:00:00"), &error))
        << error.toStdString();
    const QString month = QStringLiteral("pCaLun WHERE Cod_Unit=7 AND Anul=2026 AND Luna=12");
    EXPECT_EQ(count(QStringLiteral("pCaLun")), 31);
    EXPECT_EQ(count(month), 31);
    const std::set<int> working = {2, 3, 4, 7, 8, 9, 10, 11, 14, 15, 16, 17, 18, 21, 22, 23, 24, 28, 29, 30, 31};
    const std::set<int> holidays = {1, 6, 13, 20, 25, 26, 27};
    for (int day = 1; day <= 31; ++day) {
        SCOPED_TRACE(day);
        const QString row = QStringLiteral(" FROM ") + month + QStringLiteral(" AND Ziua=%1").arg(day);
        EXPECT_EQ(scalar(QStringLiteral("SELECT TipZ") + row).toInt32(), working.count(day) ? 1 : 0);
        EXPECT_EQ(scalar(QStringLiteral("SELECT ZiSrb") + row).toInt32(), holidays.count(day) ? 1 : 0);
        EXPECT_EQ(scalar(QStringLiteral("SELECT Oper") + row).toText(), QStringLiteral("operator"));
    }
    const std::pair<int, const char*> names[] = {{1, "Marti - Ziua Nationala"}, {2, "Miercuri"}, {5, "Sambata"},
                                                 {6, "Duminica"}, {7, "Luni"}, {25, "Vineri - Craciunul"},
                                                 {26, "Sambata - Craciunul"}, {31, "Joi"}};
    for (const auto& [day, obs] : names)
        EXPECT_EQ(scalar(QStringLiteral("SELECT Obs FROM ") + month + QStringLiteral(" AND Ziua=%1").arg(day)).toText(),
                  QLatin1String(obs))
            << day;
}

// The first month's working days are its calendar's, and their mean ("Numar mediu
// zile lucratoare", the divisor of an hourly rate over an average month) the year's:
// its working days over 12, to two decimals. Worked by hand from the weekday of the
// 1st and the public holidays of the month:
// - March 2027: the 1st a Monday (1 January 2027 a Friday, 59 days before it, 59 =
//   8 x 7 + 3), 31 days = 4 weeks + Monday to Wednesday: 20 + 3 = 23 weekdays, no
//   public holiday (Orthodox Easter 2027 is 2 May): 23;
// - January 2027: the 1st a Friday; weekdays 1, 4-8, 11-15, 18-22, 25-29 = 21, less
//   1 (Anul Nou), 6 (Boboteaza) and 7 (Sfantul Ioan); 2 is a Saturday and 24 (Unirea
//   Principatelor) a Sunday: 18;
// - December 2026: 23 weekdays less 1 and 25 December (26 a Saturday): 21;
// - April 2025: the 1st a Tuesday, 22 weekdays, less Good Friday 18 and Easter Monday
//   21 April (Orthodox Easter 20 April): 20.
// The years: 365 days are 52 weeks and one day more, the weekday of 1 January, so a
// year whose 1st is Monday to Friday has 52 x 5 + 1 = 261 weekdays, less its public
// holidays that fall Monday to Friday:
// - 2027 (1 January a Friday; Orthodox Easter 2 May): 1, 6, 7 January, Good Friday 30
//   April, Easter Monday 3 May, 1 June (Tuesday), Whit Monday 21 June, 30 November
//   (Tuesday), 1 December; 24 January, 1 May, 15 August, 25 and 26 December fall at
//   the weekend: 261 - 9 = 252, 252 / 12 = 21;
// - 2026 (1 January a Thursday; Easter 12 April): 1, 2, 6, 7 January, Good Friday 10
//   and Easter Monday 13 April, 1 May (Friday), 1 June (Whit Monday and Children's
//   Day, one day), 30 November, 1 December, 25 December; 24 January, 15 August and
//   26 December a Saturday: 261 - 11 = 250, 250 / 12 = 20.8333 = 20.83;
// - 2025 (1 January a Wednesday; Easter 20 April): 1, 2, 6, 7, 24 January, 18 and 21
//   April, 1 May, Whit Monday 9 June, 15 August (Friday), 1, 25, 26 December; 1 June
//   and 30 November a Sunday: 261 - 13 = 248, 248 / 12 = 20.6667 = 20.67.
TEST_F(NewUnitTest, TheFirstMonthsWorkingDaysAreItsCalendars) {
    const struct {
        int year, month, days;
        double mean;
    } months[] = {{2027, 3, 23, 21}, {2027, 1, 18, 21}, {2026, 12, 21, 20.83}, {2025, 4, 20, 20.67}};
    int32_t unit = 7;
    for (const auto& m : months) {
        SCOPED_TRACE(QStringLiteral("%1-%2").arg(m.year).arg(m.month).toStdString());
        setup::UnitInput in = validInput();
        in.startYear = QString::number(m.year);
        in.startMonth = QString::number(m.month);
        QString error;
        ASSERT_TRUE(setup::CreateUnit(*DBConn, unit, in, QStringLiteral("operator"),
                                      QStringLiteral("2026-12-01 09:00:00"), &error))
            << error.toStdString();
        const QString where = QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3").arg(unit).arg(m.year).arg(m.month);
        EXPECT_EQ(scalar(QStringLiteral("SELECT ZiNorm FROM pCfgLuna") + where).toInt32(), m.days);
        EXPECT_NEAR(scalar(QStringLiteral("SELECT NMZL FROM pCfgLuna") + where).toDouble(), m.mean, 0.00001);
        EXPECT_EQ(scalar(QStringLiteral("SELECT SUM(TipZ) FROM pCaLun") + where).toInt32(), m.days)
            << "the calendar written and the days kept disagree";
        ++unit;
    }
}

// A new unit's first month starts with the law in force on its first day: the
// values, read back from the rows the creation wrote, for months on either side of
// each change of the law. Null: the law of that month is not in the table, and the
// month starts as a key-only row would.
TEST_F(NewUnitTest, TheFirstMonthStartsWithTheLawOfItsMonth) {
    struct Expect {
        const char* table;  // p<table>
        const char* column;
        const char* where;  // the row of a table of several rows
        double value;       // NaN: Null
    };
    const double null = std::nan("");
    // Every month from 2023 on: the degressive deduction of 2023, its table and step,
    // one band of 10 %, the contributions, the sick-leave payers, the settings.
    const std::vector<Expect> always = {
        {"CfgLuna", "C_CASin", "", 25},   {"CfgLuna", "C_CAS3", "", 25},    {"CfgLuna", "C_CAS2", "", 29},
        {"CfgLuna", "C_CAS1", "", 33},    {"CfgLuna", "Ca_AsS", "", 10},    {"CfgLuna", "pCAsM", "", 2.25},
        {"CfgLuna", "Ca_Som", "", 0},     {"CfgLuna", "Cu_Som", "", 0},     {"CfgLuna", "Cu_SomN", "", 0},
        {"CfgLuna", "Cu_AsS", "", 0},     {"CfgLuna", "pFGarS", "", 0},     {"CfgLuna", "PrDedSupli", "", 15},
        {"CfgLuna", "VarstaDedSupli", "", 26}, {"CfgLuna", "SumaDedSupli", "", 100},
        {"CfgLuna", "curecalculimpozit", "", 1}, {"CfgLuna", "InRON", "", 1},
        {"CfgExt", "ModImp", "", 1},      {"CfgExt", "RotDed", "", 0.5},    {"CfgExt", "Vacant", "", 99999},
        {"CfgExt", "ParticConc", "", 6},
        {"CfgFB", "CuDetFB", "", 1},      {"CfgFB", "CuFB_obU", "", 1},     {"CfgFB", "CuFB_obA", "", 1},
        {"CfgFB", "PrFB_ob", "", 75},
        // Every kind of certificate the law pays, with who may pay it: the unit its
        // first days and the fund the rest, or the fund the whole (no unit days); the
        // kinds the law does not give keep a new row's Null.
        {"CfgFB", "PrFB_iCop3", "", 85},  {"CfgFB", "CuFB_iCop3U", "", 0},  {"CfgFB", "CuFB_iCop3A", "", 1},
        {"CfgFB", "PrFB_SarLeh", "", 85}, {"CfgFB", "CuFB_SarLehU", "", 0}, {"CfgFB", "CuFB_SarLehA", "", 1},
        {"CfgFB", "PrFB_Cron", "", 100},  {"CfgFB", "CuFB_CronU", "", 1},   {"CfgFB", "CuFB_CronA", "", 1},
        {"CfgFB", "PrFB_Caran", "", 75},  {"CfgFB", "CuFB_CaranU", "", 0},  {"CfgFB", "CuFB_CaranA", "", 1},
        {"CfgFB", "PrFB_AccM", "", 80},   {"CfgFB", "CuFB_AccMU", "", 1},   {"CfgFB", "CuFB_AccMA", "", 1},
        {"CfgFB", "PrFB_Acc", "", 80},    {"CfgFB", "PrFB_Prof", "", 80},   {"CfgFB", "PrFB_CtgA", "", 100},
        {"CfgFB", "PrFB_RiscM", "", 75},  {"CfgFB", "CuFB_RiscMU", "", 0},  {"CfgFB", "CuFB_RiscMA", "", 1},
        {"CfgFB", "PrFB_UCAcM", "", 100}, {"CfgFB", "PrFB_RDNL", "", 25},   {"CfgFB", "CuFB_RDNLU", "", 0},
        {"CfgFB", "PrFB_iCop2", "", null}, {"CfgFB", "PrFB_AlteArsuri", "", null},
        {"CfgFB", "PrFB_CodIAS92", "", null}, {"CfgFB", "PrFB_CodIAS17", "", null},
        // The indemnities paid from the fund and in the CAS base; maternity, the care
        // of a sick child and maternal risk free of tax, child raising as a new row.
        {"CfgFB", "FBdAsS", "", 1},       {"CfgFB", "BoSLScImp", "", 1},    {"CfgFB", "BoCbScImp", "", 1},
        {"CfgFB", "BoRmScImp", "", 1},    {"CfgFB", "BoIcScImp", "", null},
        // An untaxed indemnity leaves the taxable income net of its own CAS.
        {"CfgExt", "ModDedFB", "", 1},
        {"Deduceri", "DedMax", "NrPers=0", 20}, {"Deduceri", "DedMax", "NrPers=1", 25},
        {"Deduceri", "DedMax", "NrPers=2", 30}, {"Deduceri", "DedMax", "NrPers=3", 35},
        {"Deduceri", "DedMax", "NrPers=4", 45}, {"Deduceri", "COUNT(*)", "", 5},
        {"Impozite", "COUNT(*)", "", 1},  {"Impozite", "Procent", "Tip='L' AND Cod=0 AND Ord=1", 10},
        {"Impozite", "LimInf", "Ord=1", 0}, {"Impozite", "ParteFixa", "Ord=1", 0},
        {"Impozite", "Plafon", "Ord=1", 0}, {"Impozite", "LimSup", "Ord=1", 99999999},
    };
    struct Month {
        const char* start;  // year, month
        int year, month;
        std::vector<Expect> own;  // what changes with the date
    } months[] = {
        {"the first month of 2023", 2023, 1,
         {{"CfgLuna", "SalMin", "", 3000}, {"CfgExt", "LimInfDeg", "", 3000}, {"CfgExt", "LimSupDeg", "", 5000},
          {"CfgLuna", "SumaDedIMP", "", 0}, {"CfgLuna", "SalMax", "", 0}, {"CfgFB", "PrFB_ob3", "", null},
          {"CfgExt", "CASS_CMOug158", "", 0}, {"CfgFB", "Bo17ScImp", "", 1}}},
        {"the day the wage rose in 2023", 2023, 10,
         {{"CfgLuna", "SalMin", "", 3300}, {"CfgExt", "LimSupDeg", "", 5300}}},
        // CASS on the indemnities from January 2024 (the run keeps the codes of April).
        {"the first month of CASS on sick pay", 2024, 1, {{"CfgExt", "CASS_CMOug158", "", 1}}},
        {"the month before the untaxed part", 2024, 12,
         {{"CfgLuna", "SalMin", "", 3700}, {"CfgExt", "LimInfDeg", "", 3700}, {"CfgLuna", "SumaDedCAS", "", 0}}},
        {"a month of 2025 before August", 2025, 3,
         {{"CfgLuna", "SalMin", "", 4050}, {"CfgExt", "LimInfDeg", "", 4050}, {"CfgExt", "LimSupDeg", "", 6050},
          {"CfgLuna", "SumaDedCAS", "", 300}, {"CfgLuna", "SumaDedCASS", "", 300}, {"CfgLuna", "SumaDedIMP", "", 300},
          {"CfgLuna", "SumaDedCAM", "", 300}, {"CfgLuna", "SalMax", "", 4300}, {"CfgFB", "PrFB_ob2", "", null},
          {"CfgFB", "PrFB_ob3", "", null}}},
        {"the sick-leave percentages by length", 2025, 8,
         {{"CfgFB", "PrFB_ob", "", 75}, {"CfgFB", "PrFB_ob2", "", 65}, {"CfgFB", "PrFB_ob3", "", 55}}},
        {"the month before the wage of July 2026", 2026, 6,
         {{"CfgLuna", "SalMin", "", 4050}, {"CfgLuna", "SumaDedIMP", "", 300}, {"CfgLuna", "SalMax", "", 4300}}},
        {"December 2026", 2026, 12,
         {{"CfgLuna", "SalMin", "", 4325}, {"CfgExt", "LimInfDeg", "", 4325}, {"CfgExt", "LimSupDeg", "", 6325},
          {"CfgLuna", "SumaDedCAS", "", 200}, {"CfgLuna", "SumaDedIMP", "", 200}, {"CfgLuna", "SalMax", "", 4600},
          {"CfgFB", "PrFB_ob3", "", 55}}},
        // After the last date known, the last value known; but the untaxed amount of
        // July 2026 was set until 31.12.2026 and is not carried past it.
        {"a month after the last act", 2027, 1,
         {{"CfgLuna", "SalMin", "", 4325}, {"CfgExt", "LimSupDeg", "", 6325}, {"CfgLuna", "SumaDedCAS", "", 0},
          {"CfgLuna", "SumaDedCASS", "", 0}, {"CfgLuna", "SumaDedIMP", "", 0}, {"CfgLuna", "SumaDedCAM", "", 0},
          {"CfgLuna", "SalMax", "", 0}, {"CfgExt", "CASS_CMOug158", "", 1}}},
    };
    for (const Month& m : months) {
        SCOPED_TRACE(m.start);
        exec(QStringLiteral("DELETE FROM CFGCorvalt"));
        for (const char* t : {"pCfgLuna", "pCfgSBzSp", "pCfgExt", "pCfgFB", "pDeduceri", "pImpozite", "pCaLun"})
            exec(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        setup::UnitInput in = validInput();
        in.startYear = QString::number(m.year);
        in.startMonth = QString::number(m.month);
        QString error;
        ASSERT_TRUE(setup::CreateUnit(*DBConn, 7, in, QString(), QStringLiteral("2025-03-01 10:00:00"), &error))
            << error.toStdString();
        std::vector<Expect> all = m.year >= 2023 ? always : std::vector<Expect>{};
        all.insert(all.end(), m.own.begin(), m.own.end());
        for (const Expect& e : all) {
            SCOPED_TRACE(std::string(e.table) + "." + e.column + " " + e.where);
            const Value v = scalar(QStringLiteral("SELECT %1 FROM p%2 WHERE Cod_Unit=7 AND Anul=%3 AND Luna=%4")
                                       .arg(QLatin1String(e.column), QLatin1String(e.table))
                                       .arg(m.year)
                                       .arg(m.month) +
                                   (*e.where ? QStringLiteral(" AND ") + QLatin1String(e.where) : QString()));
            if (std::isnan(e.value))
                EXPECT_TRUE(v.isNull()) << v.toText().toStdString();
            else
                EXPECT_DOUBLE_EQ(v.isNull() ? null : v.toDouble(), e.value);
        }
    }
}

// A month the law's table covers holds a number in every column its window stores,
// as the window would after a save with nothing typed: the rates no act gives any
// more (the accident fund, the health fund for sick leave, the facilities' CAM,
// merged into CAM from 2018) are 0, never empty, so that no reader of them meets an
// empty one. Only the text of the gift vouchers' lists stays empty until typed.
TEST_F(NewUnitTest, EveryNumberOfTheFirstMonthIsStored) {
    for (const auto& [year, month] : {std::pair{2018, 1}, std::pair{2026, 12}}) {
        SCOPED_TRACE(QStringLiteral("%1-%2").arg(year).arg(month).toStdString());
        exec(QStringLiteral("DELETE FROM CFGCorvalt"));
        for (const char* t :
             {"pCfgLuna", "pCfgSBzSp", "pCfgExt", "pCfgFB", "pDeduceri", "pImpozite", "pCaLun"})
            exec(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        setup::UnitInput in = validInput();
        in.startYear = QString::number(year);
        in.startMonth = QString::number(month);
        QString error;
        ASSERT_TRUE(
            setup::CreateUnit(*DBConn, 7, in, QString(), QStringLiteral("2025-03-01 10:00:00"), &error))
            << error.toStdString();
        auto rs =
            DBConn->Execute(QStringLiteral("SELECT * FROM pCfgLuna WHERE Cod_Unit=7 AND Anul=%1 AND Luna=%2")
                                .arg(year)
                                .arg(month));
        ASSERT_TRUE(rs && !rs->Eof());
        std::set<QString> empty;
        for (int i = 0; i < rs->Fields()->Count(); ++i)
            if (rs->Fields()->Item(i)->Value().isNull())
                empty.insert(rs->Fields()->Item(i)->Name().toLower());
        EXPECT_EQ(empty, std::set<QString>{QStringLiteral("denlistetichetcadou")});
        for (const char* rate : {"C_CASamBp", "pFUSan", "pCAsMConstructii", "Cu_ITM", "SalMed", "NrSMin"})
            EXPECT_DOUBLE_EQ(
                scalar(QStringLiteral("SELECT %1 FROM pCfgLuna WHERE Cod_Unit=7").arg(QLatin1String(rate)))
                    .toDouble(),
                0)
                << rate;
    }
}

// Before the law's first date in the table (2018 for the contributions) a new
// unit's month starts with its key alone, as the program always made it.
TEST_F(NewUnitTest, AMonthBeforeTheTableStartsWithItsKeyAlone) {
    setup::UnitInput in = validInput();
    in.startYear = QStringLiteral("2017");
    in.startMonth = QStringLiteral("12");
    ASSERT_TRUE(setup::CreateUnit(*DBConn, 7, in, QString(), QStringLiteral("2025-03-01 10:00:00"), nullptr));
    const QString month = QStringLiteral(" WHERE Cod_Unit=7 AND Anul=2017 AND Luna=12");
    EXPECT_TRUE(scalar(QStringLiteral("SELECT C_CASin FROM pCfgLuna") + month).isNull());
    EXPECT_TRUE(scalar(QStringLiteral("SELECT SalMin FROM pCfgLuna") + month).isNull());
    EXPECT_EQ(count(QStringLiteral("pDeduceri") + month), 0);
    EXPECT_EQ(count(QStringLiteral("pImpozite") + month), 0);
    // The program's own settings are no law: every new unit has them.
    EXPECT_EQ(scalar(QStringLiteral("SELECT CuDetFB FROM pCfgFB") + month).toInt32(), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Vacant FROM pCfgExt") + month).toInt32(), 99999);
    EXPECT_EQ(scalar(QStringLiteral("SELECT ParticConc FROM pCfgExt") + month).toInt32(), 6);
}

// The loader reads the first month as the run will use it: the step of the
// deduction is the law's 0.5, not the 1 an empty step would give.
TEST_F(NewUnitTest, TheLoadedMonthHasTheLawsValues) {
    setup::UnitInput in = validInput();
    in.startYear = QStringLiteral("2026");
    in.startMonth = QStringLiteral("12");
    ASSERT_TRUE(setup::CreateUnit(*DBConn, 7, in, QString(), QStringLiteral("2025-03-01 10:00:00"), nullptr));
    CCod_Unit = 7;
    ASSERT_TRUE(modInit::InitCfgUnit(DBConn->Execute(QStringLiteral("SELECT * FROM CfgCorvalt WHERE CodNod=7 AND Curent>0"))));
    ASSERT_EQ(GCf_A_s, 2026);
    ASSERT_EQ(GCf_L_s, 12);
    ASSERT_TRUE(modInit::InitCodeZeroRows() && modInit::InitConfig());
    EXPECT_DOUBLE_EQ(GCf_RotDed.toDouble(), 0.5);
    EXPECT_DOUBLE_EQ(GCf_ModImp.toDouble(), 1);
    EXPECT_DOUBLE_EQ(GCf_LimInfDeg.toDouble(), 4325);
    EXPECT_DOUBLE_EQ(GCf_LimSupDeg.toDouble(), 6325);
    EXPECT_DOUBLE_EQ(GCf_SalMin.toDouble(), 4325);
    EXPECT_EQ(GCf_CuDetFB, 1);
    EXPECT_EQ(GCf_PrFB[0][0], 75);
    EXPECT_EQ(GCf_PrFB[0][16], 65);
    EXPECT_EQ(GCf_PrFB[0][17], 55);
    EXPECT_EQ(GCf_PrFB[1][0], 1);
    EXPECT_EQ(GCf_PrFB[2][0], 1);
    ASSERT_EQ(GCf_Deduceri.cols(), 5);
    EXPECT_DOUBLE_EQ(GCf_Deduceri(1, 4).toDouble(), 45);
    ASSERT_EQ(GCf_Impo0.cols(), 1);
    EXPECT_DOUBLE_EQ(GCf_Impo0(3, 0).toDouble(), 10);
}

class CurrentUnitTest : public FixtureTest {};

TEST_F(CurrentUnitTest, UpdateChangesIdentificationOnly) {
    setup::UnitInput in = validInput();
    in.startYear = QStringLiteral("1999");
    in.startMonth = QStringLiteral("1");
    in.adr[0] = QStringLiteral("BUCURESTI");
    in.bancaOP = QStringLiteral("  BANCA  ");
    const Value anStart =
        scalar(QStringLiteral("SELECT AnStart FROM CFGCorvalt WHERE CodNod=1 AND Curent>0"));
    DBConn->Execute(
        setup::UpdateUnitSql(1, in, QStringLiteral("operator"), QStringLiteral("2024-05-10 08:00:00")));
    auto col = [](const char* c) {
        return scalar(QStringLiteral("SELECT ") + QLatin1String(c) +
                      QStringLiteral(" FROM CFGCorvalt WHERE CodNod=1 AND Curent>0"));
    };
    EXPECT_EQ(col("DenUnit").toText(), QStringLiteral("FABRICA NOUA SRL"));
    EXPECT_EQ(col("AdrLoc").toText(), QStringLiteral("BUCURESTI"));
    EXPECT_EQ(col("BancaOP").toText(), QStringLiteral("BANCA"));
    EXPECT_EQ(col("AnDeLucru").toInt32(), fixture::kYear);
    EXPECT_EQ(col("LunaDeLucru").toInt32(), fixture::kMonth);
    EXPECT_EQ(col("AnStart"), anStart);
    EXPECT_EQ(col("Curent").toInt32(), 1);
}

class TrecRONTest : public FixtureTest {
protected:
    void SetUp() override {
        FixtureTest::SetUp();
        setup::RegisterTrecRON();
    }
    void call(int unit) {
        stravon::RoutineArgs args{Value(int32_t(unit))};
        stravon::RoutineRegistry::instance().CallProcedure(DBConn, QStringLiteral("SP_CORV_TrecRON"), args);
    }
};

TEST_F(TrecRONTest, ConvertsTheAmountsOfUnconvertedMonthsOnce) {
    // An archived month of June 2005 still in old lei; the working month of 2024,
    // whose flag is unset too, is in new lei already and must not be divided.
    exec(QStringLiteral(
        "INSERT INTO pArhCfgLuna (Cod_Unit, Anul, Luna, InRON, SalMin, C_CAS1, PlfCDC, PCastigMed) "
        "VALUES (1, 2005, 6, 0, 37000000, 25, 1.5, 40)"));
    exec(QStringLiteral(
        "INSERT INTO pArhDeduceri (Cod_Unit, Anul, Luna, NrPers, DedMax) VALUES (1, 2005, 6, 0, "
        "2500000)"));
    exec(QStringLiteral("UPDATE pCfgLuna SET InRON=0 WHERE Cod_Unit=1"));
    const Value salMin2024 = scalar(QStringLiteral("SELECT SalMin FROM pCfgLuna WHERE Cod_Unit=1"));
    const Value ded2024 = scalar(QStringLiteral("SELECT MAX(DedMax) FROM pDeduceri WHERE Cod_Unit=1"));
    const QString old = QStringLiteral(" FROM pArhCfgLuna WHERE Cod_Unit=1 AND Anul=2005 AND Luna=6");
    DBConn->BeginTrans();
    call(1);
    DBConn->CommitTrans();
    EXPECT_EQ(scalar(QStringLiteral("SELECT SalMin") + old).toDouble(), 3700.0);
    // Rates, coefficients and percentages are no amounts.
    EXPECT_EQ(scalar(QStringLiteral("SELECT C_CAS1") + old).toDouble(), 25.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT PlfCDC") + old).toDouble(), 1.5);
    EXPECT_EQ(scalar(QStringLiteral("SELECT PCastigMed") + old).toDouble(), 40.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT InRON") + old).toInt32(), 1);
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT DedMax FROM pArhDeduceri WHERE Cod_Unit=1 AND Anul=2005")).toDouble(),
        250.0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT SalMin FROM pCfgLuna WHERE Cod_Unit=1")), salMin2024);
    EXPECT_EQ(scalar(QStringLiteral("SELECT MAX(DedMax) FROM pDeduceri WHERE Cod_Unit=1")), ded2024);
    // Nothing left to convert: the second call refuses instead of dividing again.
    EXPECT_THROW(call(1), corvalt::Error);
    EXPECT_EQ(scalar(QStringLiteral("SELECT SalMin") + old).toDouble(), 3700.0);
}

// Two programs on one database creating unit 7: the other (this program again, as a
// child) either holds the creation of unit 7 with its first month, December 2026, and
// pauses there, or creates the unit whole and ends.
const char* const kUnitOtherDatabaseVar = "CORVALT_TEST_UNIT_OTHER_DATABASE";
const char* const kUnitOtherModeVar = "CORVALT_TEST_UNIT_OTHER_MODE";

TEST(UnitOtherProgram, CreatesUnit7) {
    if (qEnvironmentVariableIsEmpty(kUnitOtherDatabaseVar)) GTEST_SKIP() << "run by the tests of two programs only";
    auto conn = stravon::DBConnection::create();
    conn->OpenConnection(qEnvironmentVariable(kUnitOtherDatabaseVar));
    if (qEnvironmentVariable(kUnitOtherModeVar) == QLatin1String("hold")) {
        const shell::UnitCreationHold hold(*conn, 7, 2026, 12);
        ASSERT_TRUE(hold.held()) << hold.refusal().toStdString();
        schema::fixture::HoldUntilTold("HELD");
        return;
    }
    setup::UnitInput in = validInput();
    in.startYear = QStringLiteral("2026");
    in.startMonth = QStringLiteral("12");
    in.den = QStringLiteral("CEALALTA SRL");
    QString error;
    ASSERT_TRUE(setup::CreateUnit(*conn, 7, in, QString(), QStringLiteral("2026-12-01 09:00:00"), &error))
        << error.toStdString();
    std::printf("STORED\n");
    std::fflush(stdout);
}

class NewUnitTwoProgramsTest : public NewUnitTest {
protected:
    static setup::UnitInput december() {
        setup::UnitInput in = validInput();
        in.startYear = QStringLiteral("2026");
        in.startMonth = QStringLiteral("12");
        return in;
    }
    // Nothing of unit 7 written: neither its row nor a row of its first month.
    static void nothingWritten() {
        EXPECT_EQ(count(QStringLiteral("CFGCorvalt WHERE CodNod=7")), 0);
        for (const char* table : {"pCfgLuna", "pCfgSBzSp", "pCfgExt", "pCfgFB", "pDeduceri", "pImpozite"})
            EXPECT_EQ(count(QLatin1String(table) + QStringLiteral(" WHERE Cod_Unit=7")), 0) << table;
    }
};

// While the other program creates unit 7, this one's creation of the same unit is
// refused at once, saying so, and a work on December 2026 of unit 7 is refused naming
// the creation; once the other has let go, the unit is created.
TEST_F(NewUnitTwoProgramsTest, ACreationOfTheSameUnitOrAWorkOnItsFirstMonthIsRefusedWhileOneIsUnderWay) {
    QProcess other;
    schema::fixture::StartOtherProgram(other, QStringLiteral("UnitOtherProgram.CreatesUnit7"), kUnitOtherDatabaseVar,
                                       DBConn->ConnectionString(), {{kUnitOtherModeVar, QStringLiteral("hold")}});
    QByteArray out;
    ASSERT_TRUE(schema::fixture::WaitForLine(other, out, "HELD")) << out.toStdString();
    QString error, refused;
    EXPECT_FALSE(setup::CreateUnit(*DBConn, 7, december(), QString(), QStringLiteral("2026-12-01 09:00:00"), &error,
                                   &refused));
    EXPECT_EQ(refused, QStringLiteral("Unitatea 7 este creata acum de alt program. Reluati operatia dupa ce aceasta "
                                      "se incheie."));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    nothingWritten();
    // A work on the month, as the run, the closing or a window's hold asks for it.
    GCf_A_s = 2026;
    GCf_L_s = 12;
    const QString work = shell::MonthWorkRefusal();
    EXPECT_TRUE(work.startsWith(QStringLiteral("Luna 12.2026 a unitatii 7 este ocupata: Creare unitate, statia ")))
        << work.toStdString();
    schema::fixture::TellToGoOn(other);
    ASSERT_TRUE(other.waitForFinished(schema::fixture::kOtherProgramWaitMs));
    ASSERT_TRUE(setup::CreateUnit(*DBConn, 7, december(), QString(), QStringLiteral("2026-12-01 09:00:00"), &error,
                                  &refused))
        << error.toStdString() << refused.toStdString();
    EXPECT_EQ(count(QStringLiteral("CFGCorvalt WHERE CodNod=7")), 1);
    EXPECT_TRUE(shell::MonthWorkRefusal().isEmpty());
}

// The other program created unit 7 after this one's window showed it without a row:
// this one's creation is refused saying so, and the other's unit stays as it wrote it.
TEST_F(NewUnitTwoProgramsTest, AUnitCreatedMeanwhileByAnotherProgramIsNotCreatedAgain) {
    const QString out =
        schema::fixture::RunOtherProgram(QStringLiteral("UnitOtherProgram.CreatesUnit7"), kUnitOtherDatabaseVar,
                                         DBConn->ConnectionString());
    ASSERT_TRUE(out.contains(QLatin1String("STORED"))) << out.toStdString();
    QString error, refused;
    EXPECT_FALSE(setup::CreateUnit(*DBConn, 7, december(), QString(), QStringLiteral("2026-12-01 09:00:00"), &error,
                                   &refused));
    EXPECT_EQ(refused, QStringLiteral("Unitatea 7 a fost creata intre timp de alt program: nu s-a scris nimic."));
    EXPECT_EQ(count(QStringLiteral("CFGCorvalt WHERE CodNod=7")), 1);
    EXPECT_EQ(unitColumn("DenUnit").toText(), QStringLiteral("CEALALTA SRL"));
    EXPECT_EQ(count(QStringLiteral("pCfgLuna WHERE Cod_Unit=7")), 1);
}

}  // namespace

}  // namespace corvalt::setup
