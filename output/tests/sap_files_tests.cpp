// The lines of the ERP's piece-work and time-work files: each check's message in
// its order, the number rules of the two files, and the values a passing line is
// written with. The fixture's month (May 2024, unit 1) with its catalogues, plus
// employees 12 (individual output) and 13 (an undefined output kind), a phase
// worth nothing and a rate of 0.
#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "output/SapOutputFiles.h"
#include "output/tests/output_support.h"

namespace corvalt::output::outputtest {
namespace {

using output::SapContext;
using output::SapFmRecord;
using output::SapOutputFiles;
using output::SapTmRecord;

// Builds one 54-character piece-work line from its fields, with defaults that pass every check, so
// a test changes just the field it is about. By 1-based position: employee 1-5, model 7-21, phase
// 23-26, date 28-37, start 39-43, end 45-49, pieces 51-54, with commas between the fields. Apart
// from model, a field is written as it stands, so a replacement must keep its width or everything
// after it shifts.
struct Fm {
    QString marca = QStringLiteral("    1");
    QString model = QStringLiteral("P1");
    QString faza = QStringLiteral("   1");
    QString data = QStringLiteral("2024-05-10");
    QString h1 = QStringLiteral("08"), m1 = QStringLiteral("00"), h2 = QStringLiteral("09"), m2 = QStringLiteral("00");
    QString buc = QStringLiteral("   4");
    // Applied last, over the finished line, so a test can damage a separator that belongs to no
    // field. A position must lie inside the line.
    std::map<int, QChar> put;  // characters put at 1-based positions afterwards
    QString line() const {
        // The true argument makes leftJustified cut a longer model to 15 characters as well as pad
        // a shorter one, so the model cannot move the commas after it.
        QString l = marca + QLatin1Char(',') + model.leftJustified(15, QLatin1Char(' '), true) + QLatin1Char(',') + faza +
               QLatin1Char(',') + data + QLatin1Char(',') + h1 + QLatin1Char(',') + m1 + QLatin1Char(',') + h2 +
               QLatin1Char(',') + m2 + QLatin1Char(',') + buc;
        // Positions count from 1 and QString indexes from 0: put[22] replaces l[21], the comma
        // after the model.
        for (const auto& [pos, c] : put) l[pos - 1] = c;
        return l;
    }
};

// The time-work counterpart of Fm, 35 characters long: employee 1-5, rate code 7-12, date 14-23,
// start 25-29, end 31-35. The default runs from 08:00 to 16:30, so a test that needs a full hour
// at the end has to set m2 too.
struct Tm {
    QString marca = QStringLiteral("    1");
    QString code = QStringLiteral("T1");
    QString data = QStringLiteral("2024-05-10");
    QString h1 = QStringLiteral("08"), m1 = QStringLiteral("00"), h2 = QStringLiteral("16"), m2 = QStringLiteral("30");
    std::map<int, QChar> put;
    QString line() const {
        // The code is padded or cut to 6 characters, which keeps the comma after it at position
        // 13.
        QString l = marca + QLatin1Char(',') + code.leftJustified(6, QLatin1Char(' '), true) + QLatin1Char(',') + data +
               QLatin1Char(',') + h1 + QLatin1Char(',') + m1 + QLatin1Char(',') + h2 + QLatin1Char(',') + m2;
        for (const auto& [pos, c] : put) l[pos - 1] = c;
        return l;
    }
};

// The helpers wrap the checker for tests that need just the message: an empty string means the
// line passed. Tests that also look at the settled values call CheckFmLine or CheckTmLine
// themselves with their own record.
class SapFilesTest : public OutputTest {
protected:
    // The base SetUp has to run first, since the rows added here go into its database and its
    // month. They back the refusals and zero values that the tables below expect.
    void SetUp() override {
        OutputTest::SetUp();
        // The third argument is the output kind that the checks call CuReal: 1 passes as
        // individual output, while 5 is outside 0, 1 and 2 and gets the "nedefinit" message.
        employee(12, "Doisprezece Ion", 1, "10");
        employee(13, "Treisprezece Ana", 5, "10");
        // Phase 3 has a price of 0 but a usable norm of 10 minutes a piece. The default 4 pieces
        // make 40 minutes, well under 24 hours, so the refusal it gets is about its value and not
        // its time.
        exec(QStringLiteral("INSERT INTO pProduse (Cod_Unit, Anul, Luna, Model, Nr_Faza, Desc_Faza, Deco_Faza, "
                            "Buc_Norm, Timp_Norm, CentCost) VALUES (%1, 'P1', 3, 'Gratis', 0, 1, '00:10', 'C3')")
                 .arg(month()));
        exec(QStringLiteral("INSERT INTO pTarife (Cod_Unit, Anul, Luna, Cod_Tarif, Den_Tarif, Tarif, CentCost, Cont) "
                            "VALUES (%1, 'T0', 'Zero', 0, 'C0', '602')")
                 .arg(month()));
    }
    // The date is the import date that each line's own date is compared with. A new checker and
    // context are made on every call, so a test that changes GCf_InRon or GCf_CuSalVal gets a
    // checker built after the change.
    SapOutputFiles files(const QString& date = QStringLiteral("2024-05-10")) {
        return SapOutputFiles(DBConn, SapContext::Current(date));
    }
    // The date given here does not touch f.data; a test for another day has to set both, or the
    // line is refused for its date.
    QString fm(const Fm& f, const QString& date = QStringLiteral("2024-05-10")) {
        SapFmRecord r;
        return files(date).CheckFmLine(f.line(), r);
    }
    QString tm(const Tm& t) {
        SapTmRecord r;
        return files().CheckTmLine(t.line(), r);
    }
};

// Each row starts from a valid line and spoils one thing, so the message shows which check
// answered.
TEST_F(SapFilesTest, PieceWorkLinesGetTheMessageOfTheirFirstFailingCheck) {
    struct Case {
        const char* what;
        std::function<void(Fm&)> change;
        // A null message stands for the separator message, which the loop fills in; an empty one
        // means that the line passes.
        const char* message;
    };
    // Employee 0.4 gets the "pozitiva" message because the sign is tested on the rounded value, 0,
    // before the test for a whole number; 12.5 rounds to 12, passes the sign test and fails as a
    // format. Messages quote an employee as the number read, 00099 as 99, but a model trimmed and
    // padded again to 15 characters, hence the run of blanks after ZZ.
    const std::vector<Case> cases = {
        {"valid", [](Fm&) {}, ""},
        {"';' at 22", [](Fm& f) { f.put[22] = QLatin1Char(';'); }, nullptr},
        {"'/' at 32", [](Fm& f) { f.data = QStringLiteral("2024/05-10"); }, "Structura linie incorecta (separatori , si -)"},
        {"letters", [](Fm& f) { f.marca = QStringLiteral("  abc"); }, "Marca nu este numerica"},
        {"12.5", [](Fm& f) { f.marca = QStringLiteral(" 12.5"); }, "Marca are format invalid"},
        {"0.4 rounds to 0", [](Fm& f) { f.marca = QStringLiteral("  0.4"); }, "Marca trebuie sa fie pozitiva"},
        {"-1", [](Fm& f) { f.marca = QStringLiteral("   -1"); }, "Marca trebuie sa fie pozitiva"},
        {"unknown", [](Fm& f) { f.marca = QStringLiteral("00099"); }, "Marca 99 negasita in salarizare"},
        {"CuReal 0", [](Fm& f) { f.marca = QStringLiteral("    3"); }, "Marca 3 nu este cu realizari individuale"},
        {"CuReal 2 in the month", [](Fm& f) { f.marca = QStringLiteral("    2"); },
         "Marca 2 e cu realizari numai din luna urmatoare"},
        {"CuReal 5", [](Fm& f) { f.marca = QStringLiteral("   13"); },
         "Marca 13 are tip de realizari nedefinit (<> 0, 1, 2)"},
        {"blank model", [](Fm& f) { f.model = QString(15, QLatin1Char(' ')); }, "Modelul nu poate fi gol"},
        {"unknown model", [](Fm& f) { f.model = QStringLiteral("  ZZ"); }, "Modelul ZZ              negasit in produse"},
        {"phase letters", [](Fm& f) { f.faza = QStringLiteral("  x1"); }, "Numarul fazei nu este numeric"},
        {"phase 1.5", [](Fm& f) { f.faza = QStringLiteral(" 1.5"); }, "Numarul fazei are format invalid"},
        {"phase 0", [](Fm& f) { f.faza = QStringLiteral("0000"); }, "Numarul fazei trebuie sa fie pozitiv"},
        {"unknown phase", [](Fm& f) { f.faza = QStringLiteral("   9"); }, "Faza 9 negasita la modelul P1             "},
        {"a day before", [](Fm& f) { f.data = QStringLiteral("2024-05-09"); }, "Data nu corespunde datei de import"},
        {"a day after", [](Fm& f) { f.data = QStringLiteral("2024-05-11"); }, "Data nu corespunde datei de import"},
        {"start hour letters", [](Fm& f) { f.h1 = QStringLiteral("a8"); }, "Ora de inceput nu este numerica"},
        {"start hour .5", [](Fm& f) { f.h1 = QStringLiteral(".5"); }, "Ora de inceput nu are format valid"},
        {"start hour -1", [](Fm& f) { f.h1 = QStringLiteral("-1"); }, "Ora de inceput nu este in intervalul 0 - 23"},
        {"start hour 24", [](Fm& f) { f.h1 = QStringLiteral("24"); }, "Ora de inceput nu este in intervalul 0 - 23"},
        {"start minute 60", [](Fm& f) { f.m1 = QStringLiteral("60"); }, "Minutul de inceput nu este in intervalul 0 - 59"},
        {"start minute blank", [](Fm& f) { f.m1 = QStringLiteral("  "); }, "Minutul de inceput nu este numeric"},
        {"end hour 25", [](Fm& f) { f.h2 = QStringLiteral("25"); }, "Ora de sfarsit nu este in intervalul 0 - 24"},
        {"end hour -1", [](Fm& f) { f.h2 = QStringLiteral("-1"); }, "Ora de sfarsit nu este in intervalul 0 - 24"},
        {"end minute .5", [](Fm& f) { f.m2 = QStringLiteral(".5"); }, "Minutul de sfarsit nu are format valid"},
        {"end minute -1", [](Fm& f) { f.m2 = QStringLiteral("-1"); }, "Minutul de sfarsit nu este in intervalul 0 - 59"},
        {"24:00", [](Fm& f) { f.h2 = QStringLiteral("24"); }, ""},
        {"24:10", [](Fm& f) { f.h2 = QStringLiteral("24"); f.m2 = QStringLiteral("10"); },
         "Daca ora de sfarsit e 24, minutul de sfarsit trebuie sa fie 0"},
        {"08:00 to 08:00", [](Fm& f) { f.h2 = QStringLiteral("08"); },
         "Intervalul orar nu poate fi zero (OraStart=OraStop si MinStart=MinStop)"},
        {"pieces 0000", [](Fm& f) { f.buc = QStringLiteral("0000"); }, "Numarul de bucati trebuie sa fie pozitiv"},
        {"pieces letters", [](Fm& f) { f.buc = QStringLiteral("  x "); }, "Numarul de bucati nu este numeric"},
        {"pieces 2.5", [](Fm& f) { f.buc = QStringLiteral(" 2.5"); }, "Numar de bucati are format invalid"},
        {"a phase worth 0", [](Fm& f) { f.faza = QStringLiteral("   3"); }, "Valoarea decontata in lei < 0.0001"},
        // 50 pieces of one hour per 2 pieces: 25 hours of norm time.
        {"norm over 24 hours", [](Fm& f) { f.buc = QStringLiteral("  50"); }, "Timpul echivalent nu poate depasi 24:00"},
    };
    for (const Case& c : cases) {
        Fm f;
        c.change(f);
        const QString expected = c.message ? QString::fromUtf8(c.message)
                                           : QStringLiteral("Structura linie incorecta (separatori , si -)");
        // A change of the wrong width would be answered by the length check and hide the check
        // meant by the row, so the test stops here instead.
        ASSERT_EQ(f.line().size(), 54) << c.what;
        EXPECT_EQ(fm(f), expected) << c.what;
    }
    // The length must be exactly 54: 53 and 55 characters are refused, and so is an empty line.
    // The added character is a blank, which shows that trailing blanks are not trimmed away first.
    const QString line = Fm().line();
    SapFmRecord r;
    auto sap = files();
    EXPECT_EQ(sap.CheckFmLine(line.chopped(1), r), QStringLiteral("Lungime linie incorecta (<>54)"));
    EXPECT_EQ(sap.CheckFmLine(line + QLatin1Char(' '), r), QStringLiteral("Lungime linie incorecta (<>54)"));
    EXPECT_EQ(sap.CheckFmLine(QString(), r), QStringLiteral("Lungime linie incorecta (<>54)"));
}

// Here 0.4 is refused for its format, while the piece-work file calls the same text not positive:
// the two files run these two tests in opposite order, and sharing one order would change a
// message.
TEST_F(SapFilesTest, TimeWorkLinesTestTheWholeNumberBeforeTheSign) {
    struct Case {
        const char* what;
        std::function<void(Tm&)> change;
        const char* message;
    };
    // The default end minute is 30, so the 24:00 and zero interval rows also set it to 00;
    // otherwise 24:30 would be refused and 08:00 to 08:30 would be a valid half hour. A rate of 0
    // passes, unlike a piece-work phase worth 0.
    const std::vector<Case> cases = {
        {"valid", [](Tm&) {}, ""},
        {"';' at 13", [](Tm& t) { t.put[13] = QLatin1Char(';'); },
         "Structura linie incorecta (separatori , si -)"},
        {"12.5", [](Tm& t) { t.marca = QStringLiteral(" 12.5"); }, "Marca are format invalid"},
        {"0.4", [](Tm& t) { t.marca = QStringLiteral("  0.4"); }, "Marca are format invalid"},
        {"0", [](Tm& t) { t.marca = QStringLiteral("00000"); }, "Marca trebuie sa fie pozitiva"},
        {"CuReal 2 in the month", [](Tm& t) { t.marca = QStringLiteral("    2"); },
         "Marca 2 e cu realizari numai din luna urmatoare"},
        {"blank rate", [](Tm& t) { t.code = QStringLiteral("      "); }, "Tariful nu poate fi gol"},
        {"unknown rate", [](Tm& t) { t.code = QStringLiteral(" ZZ"); }, "Tariful ZZ     negasit in tarife"},
        {"a day off", [](Tm& t) { t.data = QStringLiteral("2024-05-11"); }, "Data nu corespunde datei de import"},
        {"start hour -1", [](Tm& t) { t.h1 = QStringLiteral("-1"); }, "Ora de inceput nu este in intervalul 0 - 23"},
        {"end minute 60", [](Tm& t) { t.m2 = QStringLiteral("60"); }, "Minutul de sfarsit nu este in intervalul 0 - 59"},
        {"24:00", [](Tm& t) { t.h2 = QStringLiteral("24"); t.m2 = QStringLiteral("00"); }, ""},
        {"24:10", [](Tm& t) { t.h2 = QStringLiteral("24"); t.m2 = QStringLiteral("10"); },
         "Daca ora de sfarsit e 24, minutul de sfarsit trebuie sa fie 0"},
        {"zero interval", [](Tm& t) { t.h2 = QStringLiteral("08"); t.m2 = QStringLiteral("00"); },
         "Intervalul orar nu poate fi zero (OraStart=OraStop si MinStart=MinStop)"},
        {"a rate of 0", [](Tm& t) { t.code = QStringLiteral("T0"); }, ""},
    };
    for (const Case& c : cases) {
        Tm t;
        c.change(t);
        ASSERT_EQ(t.line().size(), 35) << c.what;
        EXPECT_EQ(tm(t), QString::fromUtf8(c.message)) << c.what;
    }
    SapTmRecord r;
    auto sap = files();
    EXPECT_EQ(sap.CheckTmLine(Tm().line().chopped(1), r), QStringLiteral("Lungime linie incorecta (<>35)"));
    EXPECT_EQ(sap.CheckTmLine(Tm().line() + QLatin1Char(' '), r), QStringLiteral("Lungime linie incorecta (<>35)"));
}

// Employee 2 is refused on 10 May in both tables above and accepted on 3 June, so the import date
// decides. No catalogue rows are added for June: the phase and the rate are still found.
TEST_F(SapFilesTest, AnEmployeeWithOutputFromTheNextMonthPassesForADateInIt) {
    Fm f;
    f.marca = QStringLiteral("    2");
    f.data = QStringLiteral("2024-06-03");
    EXPECT_EQ(fm(f, QStringLiteral("2024-06-03")), QString());
    Tm t;
    t.marca = f.marca;
    t.data = f.data;
    SapTmRecord r;
    // The tm helper is fixed to 10 May, so the checker for June is built directly.
    EXPECT_EQ(files(QStringLiteral("2024-06-03")).CheckTmLine(t.line(), r), QString());
}

// Employee 12 written 00012 or right-aligned; model P1 with blanks around it. Phase
// 1 is 2.5 lei a piece, one hour per 2 pieces: 4 pieces from 08:00 to 09:00 settle
// 10 lei and two hours of norm time; 22:00 to 06:00 spans 8 hours.
TEST_F(SapFilesTest, APassingPieceWorkLineCarriesItsSettledValues) {
    for (const char* marca : {"00012", "   12"}) {
        Fm f;
        f.marca = QLatin1String(marca);
        // The blanks before the code are part of the line, yet the record must hold the code moved
        // to the left and padded to 15 characters, as the expected Model shows.
        f.model = QStringLiteral("   P1");
        SapFmRecord r;
        ASSERT_EQ(files().CheckFmLine(f.line(), r), QString()) << marca;
        EXPECT_EQ(r.Marca, 12);
        EXPECT_EQ(r.Model, QStringLiteral("P1             "));
        EXPECT_EQ(r.Ore.toString(), QStringLiteral("1"));
        EXPECT_DOUBLE_EQ(r.LeiRz_Faza, 10.0);
        // Real_Faza is the amount in currency. It stays 0 here, while the lei come straight from 4
        // x 2.5; the next test turns currency on and gets a value in both.
        EXPECT_DOUBLE_EQ(r.Real_Faza, 0.0);
        // 4 pieces at 2 pieces an hour are 2 hours, written as hh:mm and padded to 8 characters.
        // This is norm time and differs from Ore, the 1 hour between start and end.
        EXPECT_EQ(r.Ore_Ech, QStringLiteral("02:00   "));
        EXPECT_EQ(r.CentCost, QStringLiteral("  C1"));
    }
    // An end before the start is read as the next day and not refused: 2 hours to midnight plus 6
    // after it.
    Fm night;
    night.h1 = QStringLiteral("22");
    night.h2 = QStringLiteral("06");
    SapFmRecord r;
    ASSERT_EQ(files().CheckFmLine(night.line(), r), QString());
    EXPECT_EQ(r.Ore.toString(), QStringLiteral("8"));
}

// Phase 2: 0.123457 a piece in currency, 7 pieces = 0.864199; at 4.9 lei that is
// 4.2345751, rounded to 4.2346 in new lei and 4.23 in old lei. In old lei without
// currency a phase worth nothing gives the "< 0.01" message.
TEST_F(SapFilesTest, CurrencyAndOldLeiSettleByTheirSteps) {
    Fm f;
    f.faza = QStringLiteral("   2");
    f.buc = QStringLiteral("   7");
    GCf_CuSalVal = 1;
    SapFmRecord r;
    ASSERT_EQ(files().CheckFmLine(f.line(), r), QString());
    EXPECT_NEAR(r.Real_Faza, 0.864199, 1e-9);
    // The tolerance is far below the rounding step, so the unrounded 4.2345751 would fail here.
    EXPECT_NEAR(r.LeiRz_Faza, 4.2346, 1e-9);
    GCf_InRon = 0;
    ASSERT_EQ(files().CheckFmLine(f.line(), r), QString());
    EXPECT_NEAR(r.LeiRz_Faza, 4.23, 1e-9);
    // GCf_InRon is still 0 at this point, which is why the smallest accepted value is 0.01 and not
    // the 0.0001 of the first table.
    GCf_CuSalVal = 0;
    Fm worthless;
    worthless.faza = QStringLiteral("   3");
    EXPECT_EQ(fm(worthless), QStringLiteral("Valoarea decontata in lei < 0.01"));
}

// Phase 4 is worth 50 a piece (norm: 1 minute per 10 pieces). 9999 pieces:
// 499950 lei, beyond 99999.9999 in new lei but within 9999999.99 in old lei; in
// currency, 50 x 9999 = 499950 units x 4.9 lei, beyond 9999.9999 in new lei and
// within 9999999.99 (2449755) in old lei. 20 pieces in currency: 1000 x 4.9 = 4900.
TEST_F(SapFilesTest, TheSettledValueStaysWithinTheLimitOfItsCurrencyMode) {
    // The light norm keeps the time check out of the way: 9999 pieces at 10 a minute are about
    // 1000 minutes, under 17 hours. With phase 1 the same count would be almost 5000 hours and
    // would be over the 24-hour limit.
    exec(QStringLiteral("INSERT INTO pProduse (Cod_Unit, Anul, Luna, Model, Nr_Faza, Desc_Faza, Deco_Faza, Buc_Norm, "
                        "Timp_Norm, CentCost) VALUES (%1, 'P1', 4, 'Scumpa', 50, 10, '00:01', 'C4')")
             .arg(month()));
    struct Case {
        int16_t inRon, cuSalVal;
        const char* pieces;
        const char* message;
    };
    // The 9999-piece line is the same in the first four rows, so a different answer comes from the
    // two settings alone. The last row shows that currency in new lei still accepts a smaller
    // value.
    for (const Case& c : std::vector<Case>{{1, 0, "9999", "Valoarea decontata in lei > 99999.9999"},
                                           {0, 0, "9999", ""},
                                           {1, 1, "9999", "Valoarea decontata in lei > 9999.9999"},
                                           {0, 1, "9999", ""},
                                           {1, 1, "  20", ""}}) {
        // Both settings must be in place before fm builds its checker.
        GCf_InRon = c.inRon;
        GCf_CuSalVal = c.cuSalVal;
        Fm f;
        f.faza = QStringLiteral("   4");
        f.buc = QLatin1String(c.pieces);
        EXPECT_EQ(fm(f), QLatin1String(c.message)) << c.inRon << c.cuSalVal << c.pieces;
    }
}

// Rate T1 is 20 an hour: 08:00 to 16:30 is 8.30, 8.5 hours, 170 lei; in currency
// 170 units at 4.9 give 833 lei. The rate's cost centre and account are padded.
TEST_F(SapFilesTest, APassingTimeWorkLineCarriesItsSettledValues) {
    SapTmRecord r;
    ASSERT_EQ(files().CheckTmLine(Tm().line(), r), QString());
    EXPECT_EQ(r.Cod_Tarif, QStringLiteral("T1    "));
    // Ore holds hours and minutes, not a decimal fraction: 8.3 is 8 hours 30 minutes, with the
    // last zero dropped by toString. The pay uses 8.5 hours; multiplying Ore by the rate would
    // give 166 instead of 170.
    EXPECT_EQ(r.Ore.toString(), QStringLiteral("8.3"));
    EXPECT_DOUBLE_EQ(r.LeiRz_Faza, 170.0);
    EXPECT_EQ(r.CentCost, QStringLiteral("  C9"));
    EXPECT_EQ(r.Cont, QStringLiteral("       601"));
    GCf_CuSalVal = 1;
    ASSERT_EQ(files().CheckTmLine(Tm().line(), r), QString());
    EXPECT_DOUBLE_EQ(r.Real_Faza, 170.0);
    EXPECT_DOUBLE_EQ(r.LeiRz_Faza, 833.0);
    Tm zero;
    zero.code = QStringLiteral("T0");
    ASSERT_EQ(files().CheckTmLine(zero.line(), r), QString());
    EXPECT_DOUBLE_EQ(r.LeiRz_Faza, 0.0);
    // SetUp stores this cost centre as C0 without blanks, and the record holds it filled to 4
    // characters on the right.
    EXPECT_EQ(r.CentCost, QStringLiteral("C0  "));
}

// A model or rate code with an apostrophe is a value like any other.
TEST_F(SapFilesTest, AnApostropheInACodeIsLookedUpAsText) {
    Fm f;
    // An empty message means that the whole code, apostrophe included, was matched to a catalogue
    // row with phase 1.
    f.model = QStringLiteral("O'K");
    f.buc = QStringLiteral("   1");
    EXPECT_EQ(fm(f), QString());
    Tm t;
    // A quote, a semicolon and two dashes mean something in SQL, so the lookup has to take them as
    // plain characters. The expected answer is the ordinary not-found message, quoting the code
    // padded to 6.
    t.code = QStringLiteral("'; --");
    EXPECT_EQ(tm(t), QStringLiteral("Tariful '; --  negasit in tarife"));
}

// ReadNumber is static and needs no database, so this is a plain TEST without the fixture.
TEST(SapNumbers, NumericWholeAndRoundedValues) {
    struct Case {
        const char* text;
        bool numeric;
        double rounded;
        bool whole;
    };
    // Halves round to the even neighbour: 12.5 gives 12 and 13.5 gives 14. Blanks around a number
    // are accepted, but a blank inside it, an exponent, a lone point or an empty field is not
    // numeric.
    for (const Case& c : std::vector<Case>{{"00012", true, 12, true},
                                           {"   12", true, 12, true},
                                           {" 12.5", true, 12, false},
                                           {" 13.5", true, 14, false},
                                           {"  0.4", true, 0, false},
                                           {"   -1", true, -1, true},
                                           {"     ", false, 0, false},
                                           {" 1 2 ", false, 0, false},
                                           {"  1e3", false, 0, false},
                                           {"   .", false, 0, false}}) {
        const auto n = SapOutputFiles::ReadNumber(QLatin1String(c.text));
        EXPECT_EQ(n.numeric, c.numeric) << c.text;
        // For text that is not a number the other two results are not compared; the 0 and false in
        // those rows are fillers.
        if (!c.numeric) continue;
        EXPECT_EQ(n.rounded, c.rounded) << c.text;
        EXPECT_EQ(n.whole, c.whole) << c.text;
    }
}

}  // namespace
}  // namespace corvalt::output::outputtest
