// Tracing, small code lists, rates by period, the date check, the county codes
// and the reads of the working month's data.
#include "shell/OthersUtils.h"

#include "shell/modGenerals.h"
#include "shell/tests/ShellTestSupport.h"

namespace corvalt::shell {

using corvalt::Currency;
using corvalt::Value;
using namespace OthersUtils;
namespace fixture = corvalt::fixture;

namespace {

using UtilsTest = HostTest;

// TraceIn raises the depth before it logs and TraceOut lowers it after logging. Starting from 2,
// both lines therefore carry 3 and the counter ends at 2 again, so a call must always be closed by
// its own exit to keep later lines at the right depth.
TEST_F(UtilsTest, TraceEntryAndExitShareTheirDepth) {
    TraceDepth = 2;
    TraceIn(QStringLiteral("Show frm_CfgPL FORM"));
    EXPECT_EQ(TraceDepth, 3);
    QString text = QStringLiteral("Show frm_CfgPL FORM");
    TraceOut(text);
    EXPECT_EQ(TraceDepth, 2);
    // TraceOut also writes its line back into the caller's variable. That copy starts at the
    // arrow, while the logged one has a space in front.
    EXPECT_EQ(text, QStringLiteral("<--o 3 Show frm_CfgPL FORM"));
    ASSERT_EQ(host.logs.size(), 2u);
    EXPECT_EQ(host.logs[0].message, QStringLiteral("o--> 3 Show frm_CfgPL FORM"));
    EXPECT_EQ(host.logs[0].context, QStringLiteral(" "));
    EXPECT_EQ(host.logs[0].level, HostServices::LogDebug);
    EXPECT_EQ(host.logs[1].message, QStringLiteral(" <--o 3 Show frm_CfgPL FORM"));
    EXPECT_EQ(host.logs[1].level, HostServices::LogDebug);

    TraceIn(QStringLiteral("x"), QStringLiteral("ctx"));
    EXPECT_EQ(host.logs.back().context, QStringLiteral(" ctx"));
    // A third argument of 1 raises the exit line from debug to error level. The depth still falls
    // from 3 back to 2, so a failing exit keeps the pairing intact.
    TraceOut(QStringLiteral("x"), QString(), 1);
    EXPECT_EQ(host.logs.back().level, HostServices::LogError);
    EXPECT_EQ(TraceDepth, 2);
}

TEST_F(UtilsTest, SmallCodeLists) {
    const ValueMatrix networks = modGenerals::CodeListToMat(QStringLiteral("0-TESA;1-M.DIR;2-M.IND"));
    EXPECT_EQ(GetDenFromAry(networks, 1), QStringLiteral("M.DIR"));
    // A code missing from the list gives five question marks, not an empty text, so a miss stays
    // visible wherever the name is shown.
    EXPECT_EQ(GetDenFromAry(networks, 5), QStringLiteral("?????"));
    EXPECT_EQ(GetGradRudenie_Den(3), QStringLiteral("Copil"));
    EXPECT_EQ(GetGradRudenie_Den(9), QStringLiteral("?????"));

    // Pairs of input code and expected result. 0 and 11 to 23 must map without a message; 13 gives
    // 0 quietly, so a result of 0 alone does not mean the code was unknown.
    const int mapped[][2] = {{0, 0},   {11, 11}, {12, 4}, {13, 0}, {14, 4},  {15, 11}, {16, 11},
                             {17, 12}, {18, 12}, {19, 2}, {20, 9}, {21, 13}, {22, 14}, {23, 15}};
    for (const auto& m : mapped) EXPECT_EQ(MapCodFB(int16_t(m[0])), m[1]) << m[0];
    EXPECT_TRUE(host.boxes.empty());
    // 24 is the first code past the table: it also gives 0, and only the message box tells it
    // apart from 13.
    EXPECT_EQ(MapCodFB(24), 0);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].flags, 48);

    // Drops the box raised for code 24, so that the counts below cover GetTipFB_Den alone.
    host.clear();
    EXPECT_EQ(GetTipFB_Den(16, 1), QStringLiteral("Urg. MC dat. AccM"));
    EXPECT_EQ(GetTipFB_Den(3, 0), QStringLiteral("Maternitate (sarc. + lauz.)"));
    // An unlisted detail of a known type gives an empty text and no box, whereas type 12 with
    // detail 0 gives ten question marks and a warning.
    EXPECT_EQ(GetTipFB_Den(3, 2), QString());
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(GetTipFB_Den(12, 0), QStringLiteral("??????????"));
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(host.boxes[0].flags, 32);
    EXPECT_TRUE(
        host.boxed(QStringLiteral("Situatie nedefinita inainte de detalierea suplimentara a FB ...")));
}

TEST_F(UtilsTest, ContributionRatesByPeriod) {
    // Three different rates, so that an expected value shows which of them went into it: 0.75 for
    // March 2007 with flag 1 is 1 - 0.25, and 0.5 for March 2008 with flag 0 is the second rate
    // unchanged.
    GCf_Cu_Som = Value(Currency::parse(QStringLiteral("1")));
    GCf_Cu_SomN = Value(Currency::parse(QStringLiteral("0.5")));
    GCf_pFGarS = Value(Currency::parse(QStringLiteral("0.25")));
    struct Case {
        int year, month, flag;
        const char* expected;
    };
    const Case cases[] = {
        {2007, 3, 1, "0.75"}, {2007, 3, 0, "1"}, {2007, 3, 2, "0"}, {2008, 3, 1, "1"},
        {2008, 3, 0, "0.5"},  {2008, 3, 2, "0"}, {2006, 5, 2, "1"}, {2006, 12, 1, "1"},
    };
    for (const Case& c : cases) {
        // GetProcSom takes only the flag; it reads the year and month from these globals, which
        // must be set before each call.
        GCf_A_s = int16_t(c.year);
        GCf_L_s = int16_t(c.month);
        EXPECT_EQ(GetProcSom(int16_t(c.flag)).toCurrency(), Currency::parse(QLatin1String(c.expected)))
            << c.year << "-" << c.month << " flag " << c.flag;
    }

    GCf_C_CAS1 = Value(Currency::parse(QStringLiteral("31.3")));
    GCf_C_CASin = Value(Currency::parse(QStringLiteral("10.5")));
    GCf_pFUSan = Value(Currency::parse(QStringLiteral("2")));
    GCf_A_s = 2024;
    GCf_L_s = 5;
    // Group 1 is charged its full rate less the employee's part: 31.3 - 10.5 = 20.8. For 2006 the
    // third rate comes off as well, 20.8 - 2 = 18.8.
    EXPECT_EQ(GetProcCASAngajator(1).toCurrency(), Currency::parse(QStringLiteral("20.8")));
    GCf_A_s = 2006;
    EXPECT_EQ(GetProcCASAngajator(1).toCurrency(), Currency::parse(QStringLiteral("18.8")));
    EXPECT_EQ(GetProcCASAngajator(4).toInt32(), 0);

    // From 2018 the employee pays 25 %: a group's rate at or below it leaves the
    // employer nothing, never a negative rate; a rate never typed stays Null.
    GCf_A_s = 2025;
    GCf_C_CASin = Value(Currency::parse(QStringLiteral("25")));
    // Pairs of typed group rate and employer's share, with 25 for the employee: 33 - 25 = 8 and 29
    // - 25 = 4. 24.99 would come to -0.01 and is held at 0.
    for (const auto& [typed, employer] : std::vector<std::pair<const char*, const char*>>{
             {"33", "8"}, {"29", "4"}, {"25", "0"}, {"0", "0"}, {"24.99", "0"}}) {
        GCf_C_CAS1 = Value(Currency::parse(QLatin1String(typed)));
        EXPECT_EQ(GetProcCASAngajator(1).toCurrency(), Currency::parse(QLatin1String(employer))) << typed;
    }
    GCf_C_CAS1 = Value::null();
    EXPECT_TRUE(GetProcCASAngajator(1).isNull());
}

TEST_F(UtilsTest, DateCheck) {
    struct Case {
        const char* typed;
        bool valid;
        const char* normalised;  // or the message shown
    };
    // Day comes first, and dot, dash or slash may separate the parts. The format is judged before
    // the calendar: 2024-01-05 and a two-digit year fail on format, while 31/02/2024 has the right
    // shape but names no real day.
    const Case cases[] = {
        {"1.2.2024", true, "01/02/2024"},
        {"15-11-2023", true, "15/11/2023"},
        {" 29/2/2024 ", true, "29/02/2024"},
        {"31/02/2024", false, "Data introdusa nu este o data valida ..."},
        {"1/2/24", false, "Formatul datei invalid  (ZZ/LL/AAAA) ..."},
        {"2024-01-05", false, "Formatul datei invalid  (ZZ/LL/AAAA) ..."},
        {"01/13/2024", false, "Data introdusa nu este o data valida ..."},
        {"01/01/1849", false, "Anul nu poate fi mai mic de 1850 ..."},
        {"", false, "Formatul datei invalid  (ZZ/LL/AAAA) ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Boxes pile up in the host, so each case starts empty; otherwise the count of one below
        // would include earlier failures.
        host.clear();
        Value v(QString::fromLatin1(c.typed));
        EXPECT_EQ(ValData(v, true), c.valid);
        if (c.valid) {
            EXPECT_EQ(v.toText(), QLatin1String(c.normalised));
            EXPECT_TRUE(host.boxes.empty());
        } else {
            // ValData rewrites its argument only when the date is accepted. A rejected text stays
            // as typed, so the user can correct it.
            EXPECT_EQ(v.toText(), QLatin1String(c.typed));
            ASSERT_EQ(host.boxes.size(), 1u);
            EXPECT_EQ(host.boxes[0].text, QLatin1String(c.normalised));
            EXPECT_EQ(host.boxes[0].flags, 48);
        }
    }
    // Null counts as a valid, absent date and stays Null, unlike the empty text in the table,
    // which fails on format.
    Value null = Value::null();
    EXPECT_TRUE(ValData(null, true));
    EXPECT_TRUE(null.isNull());
    host.clear();
    Value bad(QStringLiteral("31/02/2024"));
    // With false as second argument the verdict is the same but no box is shown.
    EXPECT_FALSE(ValData(bad, false));
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(UtilsTest, CountyConversions) {
    // The key is the trimmed, upper-cased name cut or padded to four characters: "Olt" becomes
    // "OLT " with a trailing space. An empty name stays empty and is not padded.
    struct NameCase {
        const char* name;
        const char* key;
        int number;
        const char* code;
        const char* old;
    };
    const NameCase names[] = {
        {"  dambovita ", "DAMB", 15, "DB", "DIMBOVITA"},
        {"Dimbovita", "DIMB", 15, "DB", "DIMBOVITA"},
        {"Valcea", "VALC", 38, "VL", "VILCEA"},
        {"Satu Mare", "SATU", 30, "SM", "SATU-MARE"},
        {"Bucuresti Sector 3", "BUCU", 41, "_B", "BUCURESTI"},
        {"Olt", "OLT ", 28, "OT", "OLT"},
        {"OPSNAJ", "OPSN", 0, "_A", "-NECUNOSCUT"},
        {"casmtct", "CASM", 0, "_T", "-NECUNOSCUT"},
        {"-nedefinit-", "-NED", 0, "XX", "-NEDEFINIT"},
        {"", "", 0, "XX", "XX"},
        {"Atlantida", "ATLA", 0, "??", "-NECUNOSCUT"},
    };
    for (const NameCase& c : names) {
        SCOPED_TRACE(c.name);
        // Three copies, because GetJudetNr overwrites its argument with the key and the other two
        // calls must start from the full name.
        QString a = QString::fromLatin1(c.name), b = a, d = a;
        EXPECT_EQ(GetJudetNr(a), c.number);
        EXPECT_EQ(a, QLatin1String(c.key));  // the caller's variable holds the key
        EXPECT_EQ(GetJudetCod2(b), QLatin1String(c.code));
        EXPECT_EQ(NormJudet(d), QLatin1String(c.old));
    }

    // Columns are the typed code, the code left in the caller's variable and the name. Spaces are
    // trimmed before the cut to two characters, so " _b" becomes "_B" and "CJX" becomes "CJ". A
    // code not found gives ten X's.
    const char* const codes[][3] = {{"cj", "CJ", "CLUJ"},       {"CJX", "CJ", "CLUJ"},
                                    {" _b", "_B", "BUCURESTI"}, {"O", "O", "OPSNAJ"},
                                    {"_T", "_T", "CASMTCT"},    {"XX", "XX", "-NEDEFINIT"},
                                    {"QQ", "QQ", "XXXXXXXXXX"}, {"", "", "XXXXXXXXXX"}};
    for (const auto& c : codes) {
        QString code = QString::fromLatin1(c[0]);
        EXPECT_EQ(GetJudetByCod2(code), QLatin1String(c[2])) << c[0];
        EXPECT_EQ(code, QLatin1String(c[1]));
    }

    EXPECT_EQ(GetJudet_Den(47), QStringLiteral("Ilfov"));
    // The county numbers have gaps: 47 is valid although 42 is not, so a range check cannot
    // replace the lookup.
    EXPECT_EQ(GetJudet_Den(42), QStringLiteral("- ??? -"));
    EXPECT_EQ(GetJudet_Den(0), QStringLiteral("-nedefinit-"));
    const QString all = GetStrJudete();
    EXPECT_TRUE(all.startsWith(QStringLiteral("00--nedefinit;01-Alba")));
    EXPECT_TRUE(all.endsWith(QStringLiteral("38-Valcea;39-Vrancea")));
    // The list runs by name, not by number, which is why 41 stands between 09 and 10.
    EXPECT_TRUE(all.contains(QStringLiteral(";09-Braila;41-Bucuresti;10-Buzau;40-Calarasi;")));
    // Entries become columns of the matrix, and the 43 include the undefined entry 00.
    EXPECT_EQ(modGenerals::CodeListToMat(all).cols(), 43);
}

// ---- Reads of the month's data ----

using UtilsDbTest = FixtureTest;

TEST_F(UtilsDbTest, TradeRegisterOfTheUnit) {
    const auto rc = GetRC(fixture::kUnit, 2024, 5);
    ASSERT_EQ(rc.size(), 3u);
    EXPECT_EQ(rc[0].toText(), QStringLiteral("J40"));
    EXPECT_EQ(rc[1].toText(), QStringLiteral("123"));
    EXPECT_EQ(rc[2].toText(), QStringLiteral("2005"));

    exec(QStringLiteral("UPDATE CFGCorvalt SET Rj=NULL, Rn=NULL"));
    const auto nulls = GetRC(fixture::kUnit, 2024, 5);
    ASSERT_EQ(nulls.size(), 3u);
    // Null columns turn into blanks and 0, and the result keeps its three elements. Only a failed
    // read gives an empty list, so callers must check the size before indexing.
    EXPECT_EQ(nulls[0].toText(), QStringLiteral("   "));
    EXPECT_EQ(nulls[1].toInt32(), 0);

    enterArchive();  // the archive twin of the unit table
    // In the archive April has a row and May has none, so the same call that worked for May above
    // now fails with a box.
    EXPECT_EQ(GetRC(fixture::kUnit, 2024, 4).size(), 3u);
    EXPECT_TRUE(GetRC(fixture::kUnit, 2024, 5).empty());
    EXPECT_TRUE(host.boxed(QStringLiteral("Eroare la obtinerea Nr. din Registrul Comertului")));
}

TEST_F(UtilsDbTest, VipFlagAndWorkPlaceAccess) {
    EXPECT_EQ(GetVIP(fixture::kMarcaVip), 1);
    EXPECT_EQ(GetVIP(fixture::kMarcaPopescu), 0);
    EXPECT_EQ(GetVIP(fixture::kMarcaLeft), 0);

    EXPECT_TRUE(GetAccLMMarca(fixture::kMarcaLeft));  // no month row
    EXPECT_TRUE(GetAccLMMarca(fixture::kMarcaPopescu));
    EXPECT_FALSE(GetAccLMMarca(fixture::kMarcaIonescu));
    CurrentUser.Account = fixture::kQuotedUser;
    // Access depends on the current account: switching the user reverses both answers.
    EXPECT_TRUE(GetAccLMMarca(fixture::kMarcaIonescu));
    EXPECT_FALSE(GetAccLMMarca(fixture::kMarcaPopescu));
    // Without a work place there is nothing to restrict, so the account refused just above is now
    // let in.
    exec(QStringLiteral("UPDATE pCorvalt SET Cod_LocM=NULL WHERE Marca=1"));
    EXPECT_TRUE(GetAccLMMarca(fixture::kMarcaPopescu));
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(UtilsDbTest, LastGeneratedKey) {
    exec(QStringLiteral("INSERT INTO resParam (ResID,PValue) VALUES ('Proba','x')"));
    // Reading the row back through the returned key proves that it belongs to the insert just
    // made.
    const Value id = GetLastIdent(QStringLiteral("resParam"));
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT PValue FROM resParam WHERE ID=") + id.toInvariantString()).toText(),
        QStringLiteral("x"));
    // A failed read gives an Empty value along with the box.
    EXPECT_TRUE(GetLastIdent(QStringLiteral("TabelaLipsa")).isEmpty());
    EXPECT_TRUE(host.boxed(QStringLiteral("Eroare determinare ultimul IDENTITY in tabela TabelaLipsa")));
}

TEST_F(UtilsDbTest, HireDatesAndWorkPlaceNames) {
    // 0 asks for all employees; any other number used here selects that one.
    auto all = GetRcsDateAngPlec(0);
    int rows = 0;
    for (; !all->Eof(); all->MoveNext()) ++rows;
    EXPECT_EQ(rows, 4);
    auto one = GetRcsDateAngPlec(fixture::kMarcaLeft);
    ASSERT_FALSE(one->Eof());
    EXPECT_EQ(one->Fields()->Item("Plecat")->Value().toInt32(), 1);

    QStringList places = GetStrFromRcsLocM().split(QLatin1Char(';'));
    // Sorted first, so the test does not depend on the order in which the places are read.
    places.sort();
    EXPECT_EQ(places, QStringList({QStringLiteral("0--nedefinit"), QStringLiteral("1-Atelier"),
                                   QStringLiteral("2-Birou")}));
    // With no places for July even the undefined entry is left out, and the text is empty. The
    // calls below pass May explicitly and are not affected by this change.
    GCf_L_s = 7;
    EXPECT_EQ(GetStrFromRcsLocM(), QString());

    Value code = Value::null();
    EXPECT_EQ(GetLocM_Den(code, fixture::kUnit, 2024, 5), QStringLiteral("-nedefinit"));
    // A Null code is replaced by 0 in the caller's variable, besides giving the undefined name. A
    // code that is set but not found, such as 9 below, gives an empty text instead.
    EXPECT_EQ(code, Value(int16_t(0)));
    Value two(int16_t(2));
    EXPECT_EQ(GetLocM_Den(two, fixture::kUnit, 2024, 5), QStringLiteral("Birou"));
    Value acti(int16_t(1));
    EXPECT_EQ(GetActi_Den(acti, fixture::kUnit, 2024, 5), QStringLiteral("Productie"));
    Value missing(int16_t(9));
    EXPECT_EQ(GetCoPl_Den(missing, fixture::kUnit, 2024, 5), QString());
}

TEST_F(UtilsDbTest, HoursOfTheMonth) {
    EXPECT_EQ(GetOreEfLuc(fixture::kMarcaPopescu, true, true), 168);
    EXPECT_EQ(GetOreEfLuc(fixture::kMarcaIonescu, true, true), 160);  // 160.5: halves to even
    EXPECT_EQ(GetOreSp(fixture::kMarcaPopescu, 3, true, true), 2);    // 2.5
    EXPECT_EQ(GetOreSp(fixture::kMarcaIonescu, 3, true, true), 5);
    EXPECT_TRUE(host.boxes.empty());

    // The last argument selects how a failure is reported: false writes to the log without a box,
    // true shows the box. Both return 0, which a caller cannot tell from a month without hours.
    EXPECT_EQ(GetOreEfLuc(fixture::kMarcaLeft, true, false), 0);
    EXPECT_TRUE(host.logged(HostServices::LogError,
                            QStringLiteral("Eroare la obtinerea orelor ef. lucrate, marca 4")));
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(GetOreSp(fixture::kMarcaLeft, 0, true, true), 0);
    EXPECT_TRUE(host.boxed(QStringLiteral("Eroare la obtinerea orelor spor, marca 4")));
}

TEST_F(UtilsDbTest, WholeYearsOfSeniority) {
    EXPECT_EQ(GetAniStab(fixture::kMarcaPopescu, true, true), 4);  // March 2020 to May 2024: 49/12
    EXPECT_EQ(GetAniStab(fixture::kMarcaIonescu, true, true), 8);
    // Clearing LuniIntrer leaves CuPrZiLuc as the only difference between the next two calls. From
    // March 2020 to March 2024 it gives 48 months when 1 and 47 when 0; 47/12 is cut, not rounded,
    // to 3.
    exec(QStringLiteral("UPDATE pPerson SET CuPrZiLuc=1, LuniIntrer=0 WHERE Marca=1"));
    GCf_A_s = 2024;
    GCf_L_s = 3;
    EXPECT_EQ(GetAniStab(fixture::kMarcaPopescu, true, true), 4);  // 48 months exactly
    exec(QStringLiteral("UPDATE pPerson SET CuPrZiLuc=0 WHERE Marca=1"));
    EXPECT_EQ(GetAniStab(fixture::kMarcaPopescu, true, true), 3);  // one month short
    EXPECT_TRUE(host.boxes.empty());

    // A working year before the hire date gives 0, never a negative count. This case, the missing
    // hire date and the unknown employee 99 all return 0 and differ only in their message.
    GCf_A_s = 2019;
    EXPECT_EQ(GetAniStab(fixture::kMarcaPopescu, true, true), 0);
    EXPECT_TRUE(host.boxed(QStringLiteral("GetAniStab - Ani intregi returnati 0 ...")));

    exec(QStringLiteral("UPDATE pPerson SET DataUnit=NULL WHERE Marca=2"));
    EXPECT_EQ(GetAniStab(fixture::kMarcaIonescu, true, true), 0);
    EXPECT_TRUE(host.boxed(QStringLiteral("Data angajarii nula la marca: 2")));

    EXPECT_EQ(GetAniStab(99, true, false), 0);
    EXPECT_TRUE(host.logged(HostServices::LogError,
                            QStringLiteral("Eroare la calculul anilor pentru SPT2 marca 99")));
}

TEST_F(UtilsDbTest, ReadsFollowTheArchivedMonth) {
    // Only the archive row is changed, so the answer shows which table was read. It must switch on
    // entering the archive and back on leaving, which a value remembered between calls would
    // break.
    exec(QStringLiteral("UPDATE pArhCorvalt SET VIP=1 WHERE Marca=1"));
    EXPECT_EQ(GetVIP(fixture::kMarcaPopescu), 0);
    enterArchive();
    EXPECT_EQ(GetVIP(fixture::kMarcaPopescu), 1);
    leaveArchive();
    EXPECT_EQ(GetVIP(fixture::kMarcaPopescu), 0);
}

}  // namespace

}  // namespace corvalt::shell
