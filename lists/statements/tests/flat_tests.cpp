// The flat lists filled from the database and the head count per day behind them.
#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QStringList>

#include <functional>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/ExecutionSeam.h"
#include "data/RoutineRegistry.h"
#include "data/testing/TestDatabase.h"
#include "lists/statements/CalculNumarMediuHand.h"
#include "lists/statements/FlatLists.h"
#include "lists/statements/IndicativeTax.h"
#include "lists/statements/LegalStatements.h"
#include "lists/statements/modLsStPl.h"
#include "platform/print/Export.h"
#include "platform/print/TabulorGrid.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "lists/testing/ListFixture.h"
#include "lists/tests/listcore_support.h"

namespace corvalt::lists::flattest {
namespace {

using corvalt::Value;

class FlatTest : public listcoretest::ListCoreTest {};

// ---- Flat statement ----

class FlatStatementTest : public FlatTest {
protected:
    void SetUp() override {
        FlatTest::SetUp();
        saved_ = {GCf_CuComExam, GCf_CuStimul, GCf_CuAlteFond, GCf_CuPremVac, GCf_CuDeleg};
        savedSp_ = GCf_Sp;
        grid = window->findChild<corvalt::print::TabulorGrid*>(QStringLiteral("xSgr_Lst1"));
        modLsStPl::RegisterFlatLists();
        ValueMatrix sp(22, 30);
        for (int i = 0; i < 30; ++i)
            for (int r = 0; r < 22; ++r) sp(r, i) = r == 2 || r == 3 || r == 5 ? Value(QString()) : Value(0.0);
        GCf_Sp = sp;
    }
    void TearDown() override {
        GCf_CuComExam = saved_[0];
        GCf_CuStimul = saved_[1];
        GCf_CuAlteFond = saved_[2];
        GCf_CuPremVac = saved_[3];
        GCf_CuDeleg = saved_[4];
        GCf_Sp = savedSp_;
        FlatTest::TearDown();
    }
    struct Seen {
        QStringList marcas;
        QStringList columns;  // "<field>=<caption>", in lower case
        int previews = 0;
    };
    Seen run() {
        Seen out;
        const liststesting::Printed p = liststesting::PrintGrid(
            grid, false, [] { modLsStPl::LsStPlXls(); }, 0, [&out](const corvalt::print::TabulorGrid& g) {
                const int m = g.GetColIndex(QStringLiteral("Marca"));
                for (int r = 1; r <= g.GetRowCount(); ++r) out.marcas << g.GetCellValue(r, m);
                for (int c = 1; c <= g.GetColCount(); ++c)
                    out.columns << g.sheet().col(c).field.toLower() + QLatin1Char('=') + g.GetCellValue(0, c).toLower();
            });
        out.previews = p.previews;
        return out;
    }
    corvalt::print::TabulorGrid* grid = nullptr;
    std::vector<Value> saved_;
    ValueMatrix savedSp_;
};

// Slot 0 "Spor vechime" with a percentage and no hours keeps three columns; slot 3
// "Spor noapte" paid by hours without a percentage keeps Lei, Sum and ore; the slots
// without a name lose all four. Components named in slots 0, 2 and 5 caption SalBz0
// to SalBz2, and SalBz3 to SalBz9 go. Of the optional columns only the examination
// commissions stay.
TEST_F(FlatStatementTest, ColumnsNamedAndTakenOutByTheConfiguration) {
    GCf_Sp(2, 0) = Value(QStringLiteral("Spor vechime"));
    GCf_Sp(6, 0) = Value(10.0);
    GCf_Sp(2, 3) = Value(QStringLiteral(" Spor noapte "));
    GCf_Sp(4, 3) = Value(1.0);
    for (int i = 0; i < 30; ++i) GCf_SBz(2, i) = Value(QString());
    GCf_SBz(2, 0) = Value(QStringLiteral("Salar"));
    GCf_SBz(2, 2) = Value(QStringLiteral("Vechime"));
    GCf_SBz(2, 5) = Value(QStringLiteral("Doctorat"));
    GCf_CuComExam = Value(1.0);
    for (Value* v : {&GCf_CuStimul, &GCf_CuAlteFond, &GCf_CuPremVac, &GCf_CuDeleg}) *v = Value(0.0);
    const Seen s = run();
    ASSERT_EQ(s.previews, 1);
    QStringList configurable;
    for (const QString& c : s.columns)
        if (c.contains(QStringLiteral("_sp")) || c.startsWith(QStringLiteral("salbz")) || c.contains(QLatin1Char(' ')) ||
            c.contains(QLatin1Char('.')) || c.startsWith(QStringLiteral("stimulente")))
            configurable << c;
    EXPECT_EQ(configurable,
              (QStringList{"salbz0=salar", "salbz1=vechime", "salbz2=doctorat", "lei_sp0=spor vechime",
                           "sum_sp0=spor vechime - luna intreaga", "pr_sp0=spor vechime - procent",
                           "lei_sp3=spor noapte", "sum_sp3=spor noapte - luna intreaga", "ore_sp3=spor noapte - ore",
                           "comisii examinare=comisii examinare"}));
}

// The window's filters reach the statement through its own columns: no filter lists
// every active employee up to the vacant limit (Lungu inactive, 9001 vacant, left
// out); commission 2 keeps the VIP, Marin and Toma; the bank filter (its lower-case
// "pn." prefix) bank 10 keeps Popescu and Radu.
TEST_F(FlatStatementTest, TheWindowsFiltersOnTheStatementsColumns) {
    struct Case {
        const char* name;
        std::function<void(liststesting::ListState&)> set;
        QStringList marcas;
    };
    const Case cases[] = {
        {"none", [](liststesting::ListState&) {}, {"1", "2", "3", "5", "6", "7", "8", "9", "10", "12"}},
        {"commission 2",
         [](liststesting::ListState& s) { s.tick(QStringLiteral("ck_Filt(0)")).text(QStringLiteral("DBtx_CoSF"), QStringLiteral("2")); },
         {"3", "5", "9"}},
        {"bank 10",
         [](liststesting::ListState& s) { s.tick(QStringLiteral("ck_FiltBanca")).id(QStringLiteral("DBcb_Banca"), Value(int32_t(10))); },
         {"1", "8"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        liststesting::ListState s = state();
        s.tick(QStringLiteral("ck_Filt(0)"), false).tick(QStringLiteral("ck_FiltBanca"), false);
        k.set(s);
        EXPECT_EQ(run().marcas, k.marcas);
    }
}

// The flat statement reads over a connection of its own: after a sign-in with a
// password on a server that asks for it, it lists the employees of the case "none"
// above as on the trusted account. Only a PostgreSQL server asks for a password.
TEST_F(FlatStatementTest, ListedAfterASignInWithAPassword) {
    const stravon::testing::PasswordAccount signIn;
    if (signIn.account.isEmpty()) GTEST_SKIP() << signIn.why.toStdString();
    const std::shared_ptr<stravon::DBConnection> fixture = DBConn;
    DBConn = stravon::testing::openSignedIn(fixture->ConnectionString(), signIn);
    state().tick(QStringLiteral("ck_Filt(0)"), false).tick(QStringLiteral("ck_FiltBanca"), false);
    const Seen s = run();
    DBConn = fixture;
    EXPECT_EQ(s.marcas, (QStringList{"1", "2", "3", "5", "6", "7", "8", "9", "10", "12"}));
}

// A client's replacement of a PostgreSQL database receives the unit and the month's
// first day written as '2024-5-01'.
TEST_F(FlatStatementTest, TheClientsReplacementReceivesTheMonthText) {
    EXPECT_EQ(modLsStPl::MonthStartText(), QStringLiteral("'2024-5-01'"));
    if (stravon::Dialect::Kind(*DBConn) != stravon::Dialect::EngineKind::PostgreSQL) return;
    exec(QStringLiteral("CREATE FUNCTION FNI_StatPlata_ExtISBZEF5_personal(u integer, d text) RETURNS TABLE (Marca "
                        "integer, Nume text) LANGUAGE sql AS $$ SELECT 77, 'din functie' WHERE u = 1 AND d = '2024-5-01' $$"));
    const Seen s = run();
    exec(QStringLiteral("DROP FUNCTION FNI_StatPlata_ExtISBZEF5_personal(integer, text)"));
    EXPECT_EQ(s.marcas, QStringList{QStringLiteral("77")});
}

// The statement transferred to a workbook and to CSV, as the grid's "Transfer to"
// writes them: openpyxl reads the shown captions in the first row and typed numbers
// under them (Popescu: Marca 1, SalBaza 4300); the CSV holds the grid's shown cells
// as they stand. No allowance or component is named and no optional column is used,
// so every configurable column is taken out.
TEST_F(FlatStatementTest, TransferredToAWorkbookAndToCsv) {
    const QString python = QStringLiteral("/usr/bin/python3");
    for (int i = 0; i < 30; ++i) GCf_SBz(2, i) = Value(QString());
    for (Value* v : {&GCf_CuComExam, &GCf_CuStimul, &GCf_CuAlteFond, &GCf_CuPremVac, &GCf_CuDeleg}) *v = Value(0.0);
    QTemporaryDir dir;
    const QString xlsx = dir.filePath(QStringLiteral("stat.xlsx"));
    const QString csv = dir.filePath(QStringLiteral("stat.csv"));
    QStringList shown;  // the grid's shown cells, row by row, joined by the separator
    QChar separator;
    int titles = 0;  // the page header's texts the sheet opens with, a row each
    liststesting::PrintGrid(grid, false, [] { modLsStPl::LsStPlXls(); }, 0, [&](const corvalt::print::TabulorGrid& g) {
        ASSERT_TRUE(g.WriteXlsx(xlsx));
        titles = static_cast<int>(corvalt::print::titleLines(g.pageSetup()).size());
        ASSERT_TRUE(g.WriteCsv(csv));
        separator = g.exportOptions().fieldSeparator();
        for (int r = 0; r <= g.GetRowCount(); ++r) {
            QStringList cells;
            for (int c = 1; c <= g.GetColCount(); ++c)
                if (g.sheet().colShown(c)) cells << g.GetCellValue(r, c);
            shown << cells.join(separator);
        }
    });
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QStringList lines = QString::fromUtf8(f.readAll()).split(QRegularExpression(QStringLiteral("\r?\n")));
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    EXPECT_EQ(lines, shown);

    if (!QFile::exists(python)) GTEST_SKIP() << "no system Python to read the workbook";
    QProcess py;
    py.start(python, {QStringLiteral("-c"),
                      QStringLiteral("import json, sys, openpyxl\n"
                                     "ws = openpyxl.load_workbook(sys.argv[1]).active\n"
                                     "t = int(sys.argv[2])\n"
                                     "rows = [[[type(v).__name__, v] for v in r] for r in ws.iter_rows(min_row=t + 1, max_row=t + 2, values_only=True)]\n"
                                     "print(json.dumps(rows))"),
                      xlsx, QString::number(titles)});
    ASSERT_TRUE(py.waitForFinished(60000));
    if (py.exitCode() != 0) GTEST_SKIP() << "openpyxl cannot read: " << py.readAllStandardError().toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(py.readAllStandardOutput()).array();
    ASSERT_EQ(rows.size(), 2);
    QStringList head;
    for (const QJsonValue& v : rows[0].toArray()) head << v.toArray()[1].toString();
    EXPECT_EQ(head.mid(0, 4), (QStringList{"Marca", "Nume", "SalBaza", "OreEfLuc"}));
    EXPECT_FALSE(head.contains(QStringLiteral("Lei_Sp0")));
    EXPECT_FALSE(head.contains(QStringLiteral("SalBz0"), Qt::CaseInsensitive));
    const QJsonArray popescu = rows[1].toArray();
    EXPECT_EQ(popescu[0].toArray()[0].toString(), QStringLiteral("int"));
    EXPECT_EQ(popescu[0].toArray()[1].toDouble(), 1);
    EXPECT_NE(popescu[2].toArray()[0].toString(), QStringLiteral("str"));
    EXPECT_EQ(popescu[2].toArray()[1].toDouble(), 4300);
}

// ---- Certificates with contributions ----

TEST(FoiBoalaContribChoice, FunctionByPeriodAndTheOug8Object) {
    struct Case {
        int year, month;
        bool oug8;
        const char* function;
    };
    const Case cases[] = {
        {2017, 12, true, "FNI_FoiBoala_Contrib"},           {2018, 1, false, "FNI_FoiBoala_Contrib_2018"},
        {2018, 1, true, "FNI_FoiBoala_Contrib_2018_OUG8"},  {2023, 12, false, "FNI_FoiBoala_Contrib_2018"},
        {2023, 12, true, "FNI_FoiBoala_Contrib_2018_OUG8"}, {2024, 1, true, "FNI_FoiBoala_Contrib_2024"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(modLsStPl::FoiBoalaContribFunction(k.year, k.month, k.oug8), QLatin1String(k.function))
            << k.year << "-" << k.month << " " << k.oug8;
}

// The indicative tax of the certificates by the month listed: 16 % of the taxable
// amount up to 2017-12, 10 % from 2018-01 (the income tax on salaries of Law 227/2015
// art. 64 from 2018-01-01), with its SQL literal and the label's percent.
TEST(IndicativeTaxPeriods, TheRateOfTheMonthListed) {
    struct Case {
        int year, month;
        double rate;
        const char* literal;
        const char* label;
    };
    const Case cases[] = {
        {2005, 1, 0.16, "0.16", "   ---Impozit (orientativ: 16% din FB) pt "},
        {2017, 12, 0.16, "0.16", "   ---Impozit (orientativ: 16% din FB) pt "},
        {2018, 1, 0.1, "0.1", "   ---Impozit (orientativ: 10% din FB) pt "},
        {2018, 2, 0.1, "0.1", "   ---Impozit (orientativ: 10% din FB) pt "},
        {2024, 1, 0.1, "0.1", "   ---Impozit (orientativ: 10% din FB) pt "},
    };
    for (const Case& k : cases) {
        const modLsStPl::IndicativeTax& tax = modLsStPl::IndicativeTaxIn(k.year, k.month);
        EXPECT_EQ(tax.rate, k.rate) << k.year << "-" << k.month;
        EXPECT_STREQ(tax.literal, k.literal) << k.year << "-" << k.month;
        EXPECT_EQ(modLsStPl::IndicativeTaxLabel(tax, "FB"), QLatin1String(k.label)) << k.year << "-" << k.month;
    }
    // The periods stand in the order of their first months, the first one with no start:
    // a row put out of its place would give its rate to the months of another.
    int32_t previous = -1;
    for (const modLsStPl::IndicativeTax& t : modLsStPl::kIndicativeTaxes) {
        EXPECT_GT(t.from, previous) << t.percent;
        previous = t.from;
    }
    EXPECT_EQ(modLsStPl::kIndicativeTaxes[0].from, 0);
}

class CertificateContribTest : public FlatTest {
protected:
    void SetUp() override {
        FlatTest::SetUp();
        saved_ = {GCf_C_CASin, GCf_Ca_AsS};
        savedOug8_ = GCf_OUG8;
        GCf_C_CASin = Value(25.0);
        GCf_Ca_AsS = Value(10.0);
        grid = window->findChild<corvalt::print::TabulorGrid*>(QStringLiteral("xSgr_Lst1"));
        modLsStPl::RegisterFlatLists();
    }
    void TearDown() override {
        GCf_C_CASin = saved_[0];
        GCf_Ca_AsS = saved_[1];
        GCf_OUG8 = savedOug8_;
        FlatTest::TearDown();
    }
    // Popescu: 5 days / 800 from the insurance, illness 0; Ionescu: 3 days / 500 from
    // the employer, illness 2 (non-taxable).
    static void certificates(int year, int month) {
        const QString values = QStringLiteral("INSERT INTO pFoiBoala (Cod_Unit, Anul, Luna, Marca, CodBoala, codias, Aviz, "
                                              "incontin, se_ccm, nr_ccm, d_sffb, zba, lba, lba_diferente, zbu, lbu, "
                                              "lbu_diferente) VALUES (1, %1, %2, %3, %4, '01', 0, 0, 'A', '%3', '%1-%5-10', "
                                              "%6, %7, 0, %8, %9, 0)");
        const QString mm = QString::number(month).rightJustified(2, QLatin1Char('0'));
        exec(QStringLiteral("DELETE FROM pFoiBoala WHERE Anul=%1 AND Luna=%2").arg(year).arg(month));  // the fixture's
        exec(values.arg(year).arg(month).arg(liststesting::kPopescu).arg(0).arg(mm).arg(5).arg(800).arg(0).arg(0));
        exec(values.arg(year).arg(month).arg(liststesting::kIonescu).arg(2).arg(mm).arg(0).arg(0).arg(3).arg(500));
        exec(QStringLiteral("UPDATE pCorvalt SET ScutImpA=0 WHERE Anul=%1 AND Luna=%2").arg(year).arg(month));
    }
    struct Seen {
        QStringList fields;
        QStringList totals;  // the last row from column 3 on
        int rows = 0;
    };
    Seen run() {
        Seen out;
        liststesting::PrintGrid(grid, false, [] { modLsStPl::LsStPlFBContrib(); }, 0,
                                [&out](const corvalt::print::TabulorGrid& g) {
                                    out.rows = g.GetRowCount();
                                    for (int c = 1; c <= g.GetColCount(); ++c) {
                                        out.fields << g.sheet().col(c).field.toLower();
                                        if (c >= 3) out.totals << g.GetCellValue(g.GetRowCount(), c);
                                    }
                                    out.totals.prepend(g.GetCellValue(g.GetRowCount(), 1));
                                });
        return out;
    }
    corvalt::print::TabulorGrid* grid = nullptr;
    std::vector<Value> saved_;
    int16_t savedOug8_ = 0;
};

// May 2024 (the 2024 function). Popescu: CAS 0.25 × 800 = 200, CASS 80, tax R(0.1 ×
// (800 − 200 − 80)) = 52. Ionescu: CAS 125, CASS 50, tax R(0.1 × (500 − 125 − 500 − 50))
// below 0: 0; non-taxable 500. The totals row: days 8, amount 1300, base 1300, CAS
// 325, tax 52, DD 500, the insurance's 800 / 800 / 200 / 52, the employer's 500 /
// 500 / 125 / 0, health base 1300 and CASS 130.
TEST_F(CertificateContribTest, From2024WithItsTotalsRow) {
    GCf_OUG8 = 0;  // with the object the last column goes without a total from 2018 on
    certificates(2024, 5);
    const Seen s = run();
    EXPECT_EQ(s.rows, 3);
    EXPECT_EQ(s.fields, (QStringList{"marca", "nume", "zile", "lei", "bazacas", "cas", "impozit", "dd", "leiasig",
                                     "bazacasasig", "casasig", "impozitasig", "leiunit", "bazacasunit", "casunit",
                                     "impozitunit", "bazacass", "cass"}));
    EXPECT_EQ(s.totals, (QStringList{"Total", "8", "1300", "1300", "325", "52", "500", "800", "800", "200", "52", "500",
                                     "500", "125", "0", "1300", "130"}));
}

// From 2018-01 with the OUG 8 object, March 2018: the amounts are the bases, no
// health columns, tax 10 % (Popescu R(0.1 × 600) = 60), and the last column, the OUG 8
// rate, gets no total. Without the object the explicit column list of the 2018
// function, every column summed.
TEST_F(CertificateContribTest, From2018TheOug8RateIsNotSummed) {
    liststesting::CopyWorkingMonth(*DBConn, 2018, 3);
    GCf_A_s = 2018;
    GCf_L_s = 3;
    certificates(2018, 3);
    const QStringList amounts{"Total", "8", "1300", "1300", "325", "60", "500", "800", "800", "200", "60", "500",
                              "500", "125", "0"};
    GCf_OUG8 = 1;
    Seen s = run();
    EXPECT_EQ(s.fields.last(), QStringLiteral("proccasoug8"));
    EXPECT_EQ(s.totals, amounts + QStringList{QString()});
    GCf_OUG8 = 0;
    s = run();
    EXPECT_EQ(s.fields.size(), 16);
    EXPECT_EQ(s.totals, amounts);
}

// ---- Minimum-wage statement ----

class SubSalMinTest : public FlatTest {
protected:
    void SetUp() override {
        FlatTest::SetUp();
        saved_ = {GCf_SalMin, GCf_SalMinConstructii, GCf_SalMinStudiiSuperioare, GCf_CuAcoReg};
        GCf_SalMin = Value(3700.0);
        GCf_SalMinConstructii = Value(4582.0);
        GCf_SalMinStudiiSuperioare = Value(4000.0);
        GCf_CuAcoReg = Value(0.0);
        GCf_ZiNorm = 21;
        grid = window->findChild<corvalt::print::TabulorGrid*>(QStringLiteral("xSgr_Lst1"));
        modLsStPl::RegisterLegalStatements();
        state().text(QStringLiteral("dbtx_margS"), QStringLiteral("10")).text(QStringLiteral("dbtx_margJ"), QStringLiteral("10"));
        // Four persons of group 3 with 8 hours a day and nothing else counted.
        exec(QStringLiteral("UPDATE pCorvalt SET Grupa=1, Ore_Zi=8, OreEfLuc=0, OreInvo=0, TipAsigD112=1"));
        exec(QStringLiteral("UPDATE pExtensii SET ODeleg=0, OreReduse=0, ZConc=0, ZEvFam=0, ZDeleg=0, Zile75=0, "
                            "ZileTM=0, OreAcord=0, OreRegie=0, OreSup0=0, OreSup1=0, OreSup2=0"));
        exec(QStringLiteral("UPDATE pCorvalt SET ZStudii=0"));
        person(liststesting::kPopescu, 1, 80, 3699.99);
        exec(QStringLiteral("UPDATE pExtensii SET ZConc=2 WHERE Marca=%1").arg(liststesting::kPopescu));
        person(liststesting::kIonescu, 1, 168, 3700);
        person(liststesting::kVip, 25, 200, 4000);
        person(liststesting::kMarin, 26, 168, 3900);
    }
    void TearDown() override {
        GCf_SalMin = saved_[0];
        GCf_SalMinConstructii = saved_[1];
        GCf_SalMinStudiiSuperioare = saved_[2];
        GCf_CuAcoReg = saved_[3];
        FlatTest::TearDown();
    }
    static void person(int marca, int type, double hours, double gross) {
        exec(QStringLiteral("UPDATE pCorvalt SET Grupa=3, TipAsigD112=%1, OreEfLuc=%2, Brut=%3, CastigBrut=%3 WHERE "
                            "Marca=%4")
                 .arg(type)
                 .arg(hours)
                 .arg(gross)
                 .arg(marca));
    }
    QStringList run() {
        QStringList rows;
        host.boxes.clear();
        liststesting::PrintGrid(grid, false, [] { modLsStPl::LsStPlSubSalMin(); }, 0,
                                [&rows](const corvalt::print::TabulorGrid& g) {
                                    for (int r = 1; r <= g.GetRowCount(); ++r) {
                                        QStringList cells;
                                        for (int c = 1; c <= g.GetColCount(); ++c)
                                            cells << (c == 2 ? QStringLiteral("-") : g.GetCellValue(r, c));
                                        rows << cells.join(QLatin1Char('|'));
                                    }
                                });
        return rows;
    }
    corvalt::print::TabulorGrid* grid = nullptr;
    std::vector<Value> saved_;
};

// May 2024, 21 working days. Popescu (type 1, M 3700): 80 / 8 = 10 days and 2 of
// leave, 12; 3699.99 is below M: listed, 3700 × 12 / 21 = 2114.29 → 2114. Ionescu at
// M exactly: left out. The VIP (type 25, M 4582): 200 / 8 = 25 days, above 21: the
// whole 4582. Marin (type 26, M 4000): 3900 is below his minimum though above the
// general one; 21 days, 4000.
TEST_F(SubSalMinTest, ListedByTheMinimumOfTheInsuredType) {
    EXPECT_EQ(run(), (QStringList{"Marca|-|Zile lucratoare in luna|Salar minim|Zile lucrate|Brut minim de realizat pe ore "
                                  "lucrate|Brut realizat pe ore lucrate|Castig brut realizat",
                                  "1|-|21|3700|12|2114|3699.99|3699.99", "3|-|21|4582|25|4582|4000|4000",
                                  "5|-|21|4000|21|4000|3900|3900"}));
}

// With piece-rate and time-rate hours kept apart, the overtime hours count up to
// 2018-02 and not from 2018-03: 80 piece-rate hours and 16 overtime hours are 12 days,
// then 10.
TEST_F(SubSalMinTest, OvertimeHoursUpTo2018February) {
    exec(QStringLiteral("UPDATE pExtensii SET OreAcord=80, OreSup0=16, ZConc=0 WHERE Marca=%1").arg(liststesting::kPopescu));
    for (const auto& [month, days] : std::vector<std::pair<int, int>>{{2, 12}, {3, 10}}) {
        SCOPED_TRACE(month);
        auto rs = DBConn->Execute(QStringLiteral("SELECT ") + modLsStPl::SubSalMinDays(false, 2018, month) +
                                  QStringLiteral(" AS z FROM pCorvalt Ps INNER JOIN pExtensii Pe ON Pe.Cod_Unit=Ps.Cod_Unit "
                                                 "AND Pe.Anul=Ps.Anul AND Pe.Luna=Ps.Luna AND Pe.Marca=Ps.Marca WHERE "
                                                 "Ps.Anul=2024 AND Ps.Luna=5 AND Ps.Marca=%1")
                                      .arg(liststesting::kPopescu));
        EXPECT_EQ(rs->Fields()->Item(Value(QStringLiteral("z")))->Value().toInt32(), days);
    }
}

// An empty margin box ends the statement with the error box, nothing previewed.
TEST_F(SubSalMinTest, AnEmptyMarginBoxEndsWithTheErrorBox) {
    state().text(QStringLiteral("dbtx_margS"), QString());
    const liststesting::Printed p =
        liststesting::PrintGrid(grid, false, [] { modLsStPl::LsStPlSubSalMin(); }, 0);
    EXPECT_EQ(p.previews, 0);
    bool logged = false;
    for (const auto& l : host.logs) logged |= l.context == QStringLiteral("frm_CfgLst1::LsStPlSubSalMin");
    EXPECT_TRUE(logged);
}

// ---- Ordinance 16/2022 statement ----

class Ord16Test : public FlatTest {
protected:
    void SetUp() override {
        FlatTest::SetUp();
        saved_ = {GCf_C_CASin, GCf_Ca_AsS, GCf_OUG168ORD16_exclusive};
        GCf_C_CASin = Value(25.0);
        GCf_Ca_AsS = Value(10.0);
        grid = window->findChild<corvalt::print::TabulorGrid*>(QStringLiteral("xSgr_Lst1"));
        modLsStPl::RegisterLegalStatements();
        state().text(QStringLiteral("dbtx_margS"), QStringLiteral("10")).text(QStringLiteral("dbtx_margJ"), QStringLiteral("10"));
        exec(QStringLiteral("UPDATE pCfgLuna SET SalMin=3700, ZiNorm=21, SumaDedCAS=200 WHERE Anul=2024 AND Luna=5"));
        exec(QStringLiteral("UPDATE pCorvalt SET Grupa=1, BzCAS_ORD162022=0, CAS_ORD162022=0, BzCASS_ORD162022=0, "
                            "CASS_ORD162022=0"));
        // Popescu under the rule; Ionescu of group 3 with the four amounts at 0.
        exec(QStringLiteral("UPDATE pCorvalt SET Grupa=3, Baza_CiCAS=2000, SumaDedCAS=100, SumaDedCASS=300, "
                            "Baza_CiAsS=2000, LB_BCCiAsS=0, BzCAS_ORD162022=500, CAS_ORD162022=125, "
                            "BzCASS_ORD162022=500, CASS_ORD162022=50 WHERE Marca=%1")
                 .arg(liststesting::kPopescu));
        exec(QStringLiteral("UPDATE pCorvalt SET Grupa=3 WHERE Marca=%1").arg(liststesting::kIonescu));
    }
    void TearDown() override {
        GCf_C_CASin = saved_[0];
        GCf_Ca_AsS = saved_[1];
        GCf_OUG168ORD16_exclusive = saved_[2];
        FlatTest::TearDown();
    }
    QStringList run() {
        QStringList rows;
        liststesting::PrintGrid(grid, false, [] { modLsStPl::LsStPlOrd16(); }, 0,
                                [&rows](const corvalt::print::TabulorGrid& g) {
                                    for (int r = 4; r <= g.GetRowCount(); ++r) {
                                        QStringList cells;
                                        for (int c = 1; c <= g.GetColCount(); ++c)
                                            cells << (c == 2 && r < g.GetRowCount() ? QStringLiteral("-")
                                                                                    : g.GetCellValue(r, c));
                                        rows << cells.join(QLatin1Char('|'));
                                    }
                                });
        return rows;
    }
    corvalt::print::TabulorGrid* grid = nullptr;
    std::vector<Value> saved_;
};

// Popescu's days of active contract as the routine gives them called directly: the
// fixture has no calendar for May 2024, so the working days of the law: 23 Monday-to-
// Friday days less 1 May (a Wednesday), Good Friday (3 May) and Easter Monday (6 May;
// Orthodox Easter 2024 is 5 May): 20, within the month's 21. His other deductions are
// the fixture's 100 of LeiHranaDedLC. Not exclusive: Brut 2000 − (100 + 100) = 1800,
// the minimum 3700 × 20 / 21 = 3523.81 → 3524 less his own untaxed 100 (out of the
// base, so out of the minimum as the pay has it): 3424, CAS due 0.25 × 3424 = 856,
// CASS due 342.4 → 342, BazaCAS 2000 − (300 + 100) = 1600, column 10 at 25 % of Brut 450, CASS
// base 2000 − 0 − 400 = 1600 and 160. Exclusive: Brut 2000 − 100 = 1900, the minimum
// less the month's 200: 3500 × 20 / 21 = 3333.33 → 3333 (833.25 → 833, 333.3 → 333),
// column 10 on BazaCAS 400. Ionescu's
// four zero amounts leave him out; the totals are the unit's CAS 125 and CASS 50.
TEST_F(Ord16Test, RowsByTheExclusiveRule) {
    const Value direct = stravon::CallFunction(DBConn, QStringLiteral("Corvalt_ZileContractActiv"),
                                               {Value(int32_t(1)), Value(int16_t(2024)), Value(int16_t(5)),
                                                Value(int32_t(liststesting::kPopescu)), Value(int16_t(2))});
    ASSERT_EQ(direct.toInt32(), 20);
    const QString total = QStringLiteral("T O T A L    G E N E R A L : |||||||||||125||||50");
    struct Case {
        int exclusive;
        QStringList rows;
    };
    const Case cases[] = {
        {0, {"1|-|21|20|1800|3424|856|342|1600|450|500|125|1600|160|500|50", total}},
        {1, {"1|-|21|20|1900|3333|833|333|1600|400|500|125|1600|160|500|50", total}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.exclusive);
        GCf_OUG168ORD16_exclusive = Value(double(k.exclusive));
        EXPECT_EQ(run(), k.rows);
    }
}

// The column "Zile contract activ" leaves out the days his contract was suspended:
// Popescu ill Mon 13 - Wed 15 May 2024 (3 working days) and on unpaid leave one more
// day on the timesheet: 20 - 3 - 1 = 16. Not exclusive: the minimum 3700 x 16 / 21 =
// 2819.05 -> 2819 less his untaxed 100: 2719, CAS due 0.25 x 2719 = 679.75 -> 680, CASS
// 271.9 -> 272. Exclusive: 3500 x 16 / 21 = 2666.67 -> 2667 (666.75 -> 667, 266.7 ->
// 267). The other columns as above.
TEST_F(Ord16Test, TheSuspendedDaysAreNotDaysOfActiveContract) {
    exec(QStringLiteral("INSERT INTO pFoiBoala (Cod_Unit, Anul, Luna, Marca, CodIAS, D_InFB, D_SfFB) VALUES "
                        "(1, 2024, 5, %1, '01', %2, %3)")
             .arg(liststesting::kPopescu)
             .arg(stravon::Dialect::DateLiteral(*DBConn, corvalt::Date::fromYmd(2024, 5, 13)),
                  stravon::Dialect::DateLiteral(*DBConn, corvalt::Date::fromYmd(2024, 5, 15))));
    exec(QStringLiteral("UPDATE pCorvalt SET ZCFS_FV=1 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=%1")
             .arg(liststesting::kPopescu));
    const QString total = QStringLiteral("T O T A L    G E N E R A L : |||||||||||125||||50");
    const std::pair<int, QStringList> cases[] = {
        {0, {"1|-|21|16|1800|2719|680|272|1600|450|500|125|1600|160|500|50", total}},
        {1, {"1|-|21|16|1900|2667|667|267|1600|400|500|125|1600|160|500|50", total}},
    };
    for (const auto& [exclusive, rows] : cases) {
        SCOPED_TRACE(exclusive);
        GCf_OUG168ORD16_exclusive = Value(double(exclusive));
        EXPECT_EQ(run(), rows);
    }
}

// The days of active contract of the statement's employees are counted from their
// rows read a stretch of employees at once, and written a few hundred rows a
// statement: 40 more employees of group 3 (no person row, no days) add no statement to
// the statement's, where each asking the routine for himself sent some ten and an
// INSERT of his own.
TEST_F(Ord16Test, TheStatementsDoNotGrowWithItsEmployees) {
    auto statements = [this] {
        stravon::seam::Reset();
        run();
        const stravon::seam::Counts sent = stravon::seam::Read();
        return sent.executions + sent.textStatements;
    };
    const int64_t few = statements();
    for (int marca = 501; marca <= 540; ++marca)
        exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Grupa, InAct) VALUES "
                            "(1, 2024, 5, %1, 3, 0)")
                 .arg(marca));
    EXPECT_LE(statements(), few);
}

// ---- OUG 3/2018 statements ----

class Oug3StatementsTest : public FlatTest {
protected:
    void SetUp() override {
        FlatTest::SetUp();
        saved_ = {GCf_C_CASin, GCf_C_CASinConstructii, GCf_Ca_AsS, GCf_CuAcoReg};
        GCf_C_CASin = Value(25.0);
        GCf_C_CASinConstructii = Value(21.25);
        GCf_Ca_AsS = Value(10.0);
        GCf_CuAcoReg = Value(0.0);
        GCf_ZiNorm = 21;
        grid = window->findChild<corvalt::print::TabulorGrid*>(QStringLiteral("xSgr_Lst1"));
        modLsStPl::RegisterLegalStatements();
        state().text(QStringLiteral("dbtx_margS"), QStringLiteral("10")).text(QStringLiteral("dbtx_margJ"), QStringLiteral("10"));
    }
    void TearDown() override {
        GCf_C_CASin = saved_[0];
        GCf_C_CASinConstructii = saved_[1];
        GCf_Ca_AsS = saved_[2];
        GCf_CuAcoReg = saved_[3];
        FlatTest::TearDown();
    }
    // The rows from the first person on, the name left out; `first` the first row.
    QStringList run(const std::function<void()>& list, int first, QString* captions = nullptr) {
        QStringList rows;
        liststesting::PrintGrid(grid, false, list, 0, [&](const corvalt::print::TabulorGrid& g) {
            if (captions) {
                QStringList c;
                for (int col = 1; col <= g.GetColCount(); ++col) c << g.GetCellValue(1, col);
                *captions = c.join(QLatin1Char('|'));
            }
            for (int r = first; r <= g.GetRowCount(); ++r) {
                QStringList cells;
                for (int c = 1; c <= g.GetColCount(); ++c)
                    cells << (c == 2 && r < g.GetRowCount() ? QStringLiteral("-") : g.GetCellValue(r, c));
                rows << cells.join(QLatin1Char('|'));
            }
        });
        return rows;
    }
    corvalt::print::TabulorGrid* grid = nullptr;
    std::vector<Value> saved_;
};

// The December 2017 nets prorated to the days worked (8 hours a day, 21 working
// days): Popescu 84 hours, 10.5 → 11 days, 2100 × 11 / 21 = 1100; the VIP 200 hours,
// 25 days above 21: his whole 5000. CAsS total 10 % of 3000 = 300 and of 4005 = 400.5
// → 401 (half up); the net realised 3000 − 250 − 750 = 2000 and 4005 − 300 − 1000 =
// 2705. Totals of columns 10 to 12: 701, 550, 150. Persons without a 2017 net are left
// out.
TEST_F(Oug3StatementsTest, TaxExemptPersonsProratedToTheirDays) {
    exec(QStringLiteral("UPDATE pCorvalt SET SalarNet122017=0, Ore_Zi=8, OreEfLuc=0"));
    exec(QStringLiteral("UPDATE pExtensii SET ODeleg=0, OreReduse=0, ZConc=0, ZEvFam=0, ZDeleg=0"));
    exec(QStringLiteral("UPDATE pCorvalt SET ZStudii=0"));
    exec(QStringLiteral("UPDATE pCorvalt SET SalarNet122017=2100, OreEfLuc=84, Baza_CiAsS=3000, CiAsS=250, "
                        "Baza_CiCAS=3000, CiCAS=750 WHERE Marca=%1")
             .arg(liststesting::kPopescu));
    exec(QStringLiteral("UPDATE pCorvalt SET SalarNet122017=5000, OreEfLuc=200, Baza_CiAsS=4005, CiAsS=300, "
                        "Baza_CiCAS=4005, CiCAS=1000 WHERE Marca=%1")
             .arg(liststesting::kVip));
    exec(QStringLiteral("UPDATE %1 SET CAsSDed_Oug32018=50 WHERE Marca=%2")
             .arg(stravon::Dialect::ColumnExists(*DBConn, QStringLiteral("pCorvalt"), QStringLiteral("CAsSDed_Oug32018"))
                      ? QStringLiteral("pCorvalt")
                      : QStringLiteral("pExtensii"))
             .arg(liststesting::kPopescu));
    exec(QStringLiteral("UPDATE %1 SET CAsSDed_Oug32018=100 WHERE Marca=%2")
             .arg(stravon::Dialect::ColumnExists(*DBConn, QStringLiteral("pCorvalt"), QStringLiteral("CAsSDed_Oug32018"))
                      ? QStringLiteral("pCorvalt")
                      : QStringLiteral("pExtensii"))
             .arg(liststesting::kVip));
    EXPECT_EQ(run([] { modLsStPl::LsStPlOUG3ScutImp(); }, 4),
              (QStringList{"1|-|2100|21|11|1100|3000|750|3000|300|250|50|2000",
                           "3|-|5000|21|25|5000|4005|1000|4005|401|300|100|2705",
                           "T O T A L    G E N E R A L : |||||||||701|550|150|"}));
}

// The OUG 8 bases of the persons with certificates (the fixture's Ionescu and Stan):
// Ionescu not in construction (beneffc 0) in columns 3 and 6; Stan's mark 2 is
// neither, so 0 in columns 3, 4, 6 and 7, but his OUG 8 base and CAS count. The
// captions carry the rates, 25 % and 21.25 %.
TEST_F(Oug3StatementsTest, Oug8BasesByTheConstructionMark) {
    exec(QStringLiteral("UPDATE pCorvalt SET BenefFC=0, Baza_CiCAS=2000, Bc_CiCASFB=300, ZBcCASFB=3, zCAS_Oug82018=2, "
                        "BzCAS_Oug82018=150, CiCAS=500 WHERE Marca=%1")
             .arg(liststesting::kIonescu));
    exec(QStringLiteral("UPDATE pCorvalt SET BenefFC=2, Baza_CiCAS=1000, Bc_CiCASFB=100, ZBcCASFB=1, zCAS_Oug82018=1, "
                        "BzCAS_Oug82018=50, CiCAS=250 WHERE Marca=%1")
             .arg(liststesting::kStan));
    QString captions;
    EXPECT_EQ(run([] { modLsStPl::LsStPlOUG8(); }, 4, &captions),
              (QStringList{"2|-|2000|0|3|300|0|2|150|500", "6|-|0|0|1|0|0|1|50|250",
                           "T O T A L    G E N E R A L : ||2000|0||300|0||200|750"}));
    EXPECT_EQ(captions.section(QLatin1Char('|'), 2, 3),
              QStringLiteral("Baza CAS pe zile lucrate 25%|Baza CAS pe zile lucrate 21.25%"));
}

// ---- Staffing table ----

class StaffingTableTest : public FlatTest {
protected:
    void SetUp() override {
        FlatTest::SetUp();
        savedSp_ = GCf_Sp;
        grid = window->findChild<corvalt::print::TabulorGrid*>(QStringLiteral("xSgr_Lst1"));
        modLsStPl::RegisterFlatLists();
        // Components in use 0, 2, 3, 7 and 9 (the fixture's), two of them named; one
        // allowance in use, slot 3.
        GCf_SBz(2, 0) = Value(QStringLiteral("Salar"));
        GCf_SBz(2, 2) = Value(QStringLiteral(" Vechime "));
        for (int i : {3, 7, 9}) GCf_SBz(2, i) = Value(QString());
        ValueMatrix sp(22, 30);
        for (int i = 0; i < 30; ++i)
            for (int r = 0; r < 22; ++r) sp(r, i) = Value(r == 2 || r == 3 ? Value(QString()) : Value(0.0));
        sp(0, 3) = Value(1.0);
        sp(3, 3) = Value(QStringLiteral("Spor noapte"));
        GCf_Sp = sp;
    }
    void TearDown() override {
        GCf_Sp = savedSp_;
        FlatTest::TearDown();
    }
    struct Seen {
        QStringList rows;      // "<Marca>|<salarfunctie>|<salarTotal>"
        QStringList captions;  // "<field>=<caption>" of the shown columns from salbz0 on, in lower case
                           // (the engines spell the result's names each its own way)
        int previews = 0;
        QStringList boxes;
    };
    Seen run() {
        Seen out;
        host.boxes.clear();
        const liststesting::Printed p = liststesting::PrintGrid(
            grid, false, [] { modLsStPl::LsStStatDeFunctii(); }, 0, [&out](const corvalt::print::TabulorGrid& g) {
                const auto at = [&g](int r, const char* f) { return g.GetCellValue(r, g.GetColIndex(QLatin1String(f))); };
                for (int r = 1; r <= g.GetRowCount(); ++r)
                    out.rows << at(r, "Marca") + QLatin1Char('|') + at(r, "salarfunctie") + QLatin1Char('|') +
                                    at(r, "salarTotal");
                for (int c = g.GetColIndex(QStringLiteral("salbz0")); c > 0 && c <= g.GetColCount(); ++c)
                    if (g.sheet().colShown(c))
                        out.captions << g.sheet().col(c).field.toLower() + QLatin1Char('=') +
                                            g.GetCellValue(0, c).toLower();
            });
        out.previews = p.previews;
        for (const auto& b : host.boxes) out.boxes << b.text;
        return out;
    }
    corvalt::print::TabulorGrid* grid = nullptr;
    ValueMatrix savedSp_;
};

// The boxes' codes: an empty work place and commission 1 give the whole
// commission; "3, 1" in the work-place box keeps work place 3 (Marin and Radu),
// with commission 1 Radu alone; commission 12 has nobody: the no-rows message.
// SalBaza holds the components (Radu 16000) and nobody has an allowance amount.
TEST_F(StaffingTableTest, WorkPlaceAndCommissionFromTheBoxes) {
    struct Case {
        const char* locm;
        const char* cosf;
        QStringList rows;
    };
    const Case cases[] = {
        {"3, 1", "", {"5|3000|3000", "8|16000|16000"}},
        {"3, 1", "1", {"8|16000|16000"}},
        {"", "12", {}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.locm) + "/" + k.cosf);
        state().text(QStringLiteral("DBtx_LocM"), QLatin1String(k.locm)).text(QStringLiteral("DBtx_CoSF"), QLatin1String(k.cosf));
        const Seen s = run();
        EXPECT_EQ(s.rows, k.rows);
        EXPECT_EQ(s.previews, k.rows.isEmpty() ? 0 : 1);
        if (k.rows.isEmpty()) {
            EXPECT_EQ(s.boxes, QStringList{QStringLiteral("Nu exista inregistrari pt. aceasta situatie sau a intervenit o eroare.")});
        }
    }
}

// The captions: the components in use keep their columns with their report names
// (trimmed, empty where the slot has none), the others are hidden, and so are the
// allowances not in use; with no component and no allowance in use the two totals
// go too. The commission box holds 1 to keep the table short.
TEST_F(StaffingTableTest, ColumnsOfTheSlotsInUse) {
    state().text(QStringLiteral("DBtx_CoSF"), QStringLiteral("1")).text(QStringLiteral("DBtx_LocM"), QStringLiteral("3"));
    Seen s = run();
    EXPECT_EQ(s.captions, (QStringList{"salbz0=salar", "salbz2=vechime", "salbz3=", "salbz7=", "salbz9=",
                                       "salarfunctie=salarfunctie", "sum_sp3=spor noapte", "salartotal=salartotal"}));
    liststesting::UseComponents({});
    GCf_Sp(0, 3) = Value(0.0);
    s = run();
    EXPECT_EQ(s.captions, QStringList{});
}

// ---- Head count per day ----

// Four employees of the fixture, the rest of the unit taken out: Popescu (commission
// 1) hired on the 10th, Ionescu (commission 1) leaving on the 20th, the VIP
// (commission 2) employed throughout and suspended from the 5th to the 9th, Marin
// (commission 2) with neither date, and the vacant post 9001, never counted.
class DayHeadCountTest : public FlatTest {
protected:
    void SetUp() override {
        FlatTest::SetUp();
        exec(QStringLiteral("DELETE FROM pPerson WHERE Cod_Unit=1 AND Marca NOT IN (%1, %2, %3, %4, %5)")
                 .arg(liststesting::kPopescu)
                 .arg(liststesting::kIonescu)
                 .arg(liststesting::kVip)
                 .arg(liststesting::kMarin)
                 .arg(liststesting::kVacantPost));
        exec(QStringLiteral("UPDATE pPerson SET DataUnit=NULL, DataPlec=NULL WHERE Cod_Unit=1"));
        exec(QStringLiteral("DELETE FROM pCSTot"));
        exec(QStringLiteral("DELETE FROM pFiltruDinamic"));
    }
    // The hire, leaving and suspension dates set in the month.
    void datesIn(int year, int month) {
        const auto day = [&](int d) { return QDate(year, month, d).toString(QStringLiteral("''yyyy-MM-dd''")); };
        exec(QStringLiteral("UPDATE pPerson SET DataUnit=%1 WHERE Cod_Unit=1 AND Marca=%2").arg(day(10)).arg(liststesting::kPopescu));
        exec(QStringLiteral("UPDATE pPerson SET DataUnit='2010-03-01', DataPlec=%1 WHERE Cod_Unit=1 AND Marca=%2")
                 .arg(day(20))
                 .arg(liststesting::kIonescu));
        exec(QStringLiteral("UPDATE pPerson SET DataUnit='2015-01-01' WHERE Cod_Unit=1 AND Marca=%1").arg(liststesting::kVip));
        exec(QStringLiteral("DELETE FROM pCSTot"));
        exec(QStringLiteral("INSERT INTO pCSTot (Cod_Unit, Marca, idTipSuspendare, DataStart, DataEnd) VALUES (1, %1, 1, %2, %3)")
                 .arg(liststesting::kVip)
                 .arg(day(5), day(9)));
    }
    // "ziua:angajati" of every row, in the order given.
    static QStringList rows(int year, int month, int flag, int64_t code) {
        const QString sql = QStringLiteral("SELECT ziua, angajati FROM ") +
                            modLsStPl::CalculNumarMediuHand(*DBConn, year, month, 1, flag, code) +
                            QStringLiteral(" ORDER BY ziua");
        QStringList out;
        auto rs = DBConn->Execute(sql);
        for (; !rs->Eof(); rs->MoveNext())
            out << QString::number(rs->Fields()->Item(Value(QStringLiteral("ziua")))->Value().toInt32()) +
                       QLatin1Char(':') +
                       QString::number(rs->Fields()->Item(Value(QStringLiteral("angajati")))->Value().toInt32());
        return out;
    }
    // The rows written out from runs "first-last:count".
    static QStringList expand(const QStringList& runs) {
        QStringList out;
        for (const QString& r : runs) {
            const QStringList parts = r.split(QLatin1Char(':'));
            const QStringList span = parts[0].split(QLatin1Char('-'));
            for (int d = span[0].toInt(); d <= span.value(1, span[0]).toInt(); ++d)
                out << QString::number(d) + QLatin1Char(':') + parts[1];
        }
        return out;
    }
};

// Flag 0: Ionescu, the VIP and Marin before the 10th (3), with Popescu up to the
// 20th (4), without Ionescu after it (3). Flag 1 leaves the VIP out from the 5th to
// the 9th (2). Commission 2 keeps the VIP and Marin (2, 1 while suspended under flag
// 1); commission 1 keeps Popescu and Ionescu (1, 2 from the 10th to the 20th, 1).
TEST_F(DayHeadCountTest, DaysOfTheMonthByFlagAndCommission) {
    struct Case {
        int year, month, flag;
        int commission;  // 0: no filter
        QStringList runs;
    };
    const Case cases[] = {
        {2024, 5, 0, 0, {"1-9:3", "10-20:4", "21-31:3"}},
        {2024, 5, 1, 0, {"1-4:3", "5-9:2", "10-20:4", "21-31:3"}},
        {2024, 5, 2, 0, {"1-9:3", "10-20:4", "21-31:3"}},
        {2024, 6, 1, 0, {"1-4:3", "5-9:2", "10-20:4", "21-30:3"}},
        {2024, 2, 1, 0, {"1-4:3", "5-9:2", "10-20:4", "21-29:3"}},
        {2024, 5, 0, 2, {"1-31:2"}},
        {2024, 5, 1, 2, {"1-4:2", "5-9:1", "10-31:2"}},
        {2024, 5, 0, 1, {"1-9:1", "10-20:2", "21-31:1"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(QStringLiteral("%1-%2 flag %3 commission %4").arg(k.year).arg(k.month).arg(k.flag).arg(k.commission).toStdString());
        datesIn(k.year, k.month);
        exec(QStringLiteral("DELETE FROM pFiltruDinamic"));
        int64_t code = 0;
        if (k.commission != 0) {
            code = 4711;
            exec(QStringLiteral("INSERT INTO pFiltruDinamic (CodUnic, Ce, ValNr) VALUES (4711, 'CoSF', %1)").arg(k.commission));
            // another program's rows and another filter kind under the code do not count
            exec(QStringLiteral("INSERT INTO pFiltruDinamic (CodUnic, Ce, ValNr) VALUES (4712, 'CoSF', %1)").arg(3 - k.commission));
            exec(QStringLiteral("INSERT INTO pFiltruDinamic (CodUnic, Ce, ValNr) VALUES (4711, 'LocM', %1)").arg(3 - k.commission));
        }
        EXPECT_EQ(rows(k.year, k.month, k.flag, code), expand(k.runs));
    }
}

// The commission is the month's: in an archived month it comes from pArhExtensii,
// never from another month's rows. April 2024 as archived here: Marin in commission
// 2, the VIP in 1 (commission 2 in May): the filter on 2 counts Marin alone.
TEST_F(DayHeadCountTest, CommissionOfAnArchivedMonth) {
    const int y = liststesting::kArchivedYear;
    const int m = liststesting::kArchivedMonth;
    datesIn(y, m);
    exec(QStringLiteral("DELETE FROM pArhExtensii WHERE Cod_Unit=1 AND Anul=%1 AND Luna=%2").arg(y).arg(m));
    exec(QStringLiteral("INSERT INTO pArhExtensii (Cod_Unit, Anul, Luna, Marca, CoSF) VALUES (1, %1, %2, %3, 2), "
                        "(1, %1, %2, %4, 1)")
             .arg(y)
             .arg(m)
             .arg(liststesting::kMarin)
             .arg(liststesting::kVip));
    exec(QStringLiteral("INSERT INTO pFiltruDinamic (CodUnic, Ce, ValNr) VALUES (5, 'CoSF', 2)"));
    EXPECT_EQ(rows(y, m, 0, 5), expand({"1-30:1"}));
}

// ---- The head-count list ----

class HeadCountListTest : public DayHeadCountTest {
protected:
    void SetUp() override {
        DayHeadCountTest::SetUp();
        savedCode_ = ModuleCode;
        ModuleCode = 91;
        grid = window->findChild<corvalt::print::TabulorGrid*>(QStringLiteral("xSgr_Lst1"));
        modLsStPl::RegisterFlatLists();  // a dispatcher test may have taken the builders out
    }
    void TearDown() override {
        ModuleCode = savedCode_;
        DayHeadCountTest::TearDown();
    }
    struct Run {
        int previews = 0;
        int dataRows = 0;      // rows under the header, the NrMed row among them
        QString lastRow;       // "<column 1>|<column 3>" of the last row
        QString title;         // the header's line 4, centre
        int filterRows = -1;   // the pFiltruDinamic rows while the preview is up
        QStringList boxes;
    };
    Run run() {
        Run out;
        host.boxes.clear();
        const liststesting::Printed p = liststesting::PrintGrid(
            grid, false, [] { modLsStPl::LsStNrMedHandipeZile(); }, 0,
            [&out](const corvalt::print::TabulorGrid& g) {
                out.dataRows = g.GetRowCount();
                out.lastRow = g.GetCellValue(g.GetRowCount(), 1) + QLatin1Char('|') + g.GetCellValue(g.GetRowCount(), 3);
                out.filterRows = count(QStringLiteral("pFiltruDinamic"));
            });
        out.previews = p.previews;
        for (const QString& line : p.cells.split(QLatin1Char('\n')))
            if (line.startsWith(QStringLiteral("H4.2 "))) out.title = line.mid(6).chopped(1);
        for (const auto& b : host.boxes) out.boxes << b.text;
        return out;
    }
    static int count(const QString& table) {
        auto rs = DBConn->Execute(QStringLiteral("SELECT COUNT(*) AS n FROM ") + table);
        return rs->Fields()->Item(Value(QStringLiteral("n")))->Value().toInt32();
    }
    corvalt::print::TabulorGrid* grid = nullptr;
    qint64 savedCode_ = 0;
};

// June 2024 (30 days), the list's flag 1: the VIP suspended all month, Ionescu and
// Marin leaving on the 15th, Popescu hired on the 16th: 2 × 15 + 1 × 15 = 45
// person-days, NrMed 45 / 30 = 1.50 under 30 day rows. May 2024 as set up for the
// function: 99 person-days / 31 = 3.19.
TEST_F(HeadCountListTest, OneRowPerDayAndTheAverage) {
    GCf_A_s = 2024;
    GCf_L_s = 6;
    exec(QStringLiteral("UPDATE pPerson SET DataPlec='2024-06-15' WHERE Cod_Unit=1 AND Marca IN (%1, %2)")
             .arg(liststesting::kIonescu)
             .arg(liststesting::kMarin));
    exec(QStringLiteral("UPDATE pPerson SET DataUnit='2024-06-16' WHERE Cod_Unit=1 AND Marca=%1").arg(liststesting::kPopescu));
    exec(QStringLiteral("INSERT INTO pCSTot (Cod_Unit, Marca, idTipSuspendare, DataStart, DataEnd) VALUES (1, %1, 1, "
                        "'2024-05-20', '2024-07-10')")
             .arg(liststesting::kVip));
    Run r = run();
    EXPECT_EQ(r.previews, 1);
    EXPECT_EQ(r.dataRows, 31);
    EXPECT_EQ(r.lastRow, QStringLiteral("NrMed|1,50"));
    EXPECT_EQ(r.title, QStringLiteral("Lista numarului de angajati pe zile: 06.2024"));
    EXPECT_EQ(grid->GetRowCount(), 0);  // cleared after the preview

    GCf_A_s = 2024;
    GCf_L_s = 5;
    datesIn(2024, 5);
    r = run();
    EXPECT_EQ(r.dataRows, 32);
    EXPECT_EQ(r.lastRow, QStringLiteral("NrMed|3,19"));
}

// The commission filter, May 2024 with Marin in commission 3 and the VIP in 7: "3, 7"
// writes their two filter rows and counts them alone (2 × 4 + 1 × 5 + 2 × 22 = 57 /
// 31 = 1.84); a row left under the same code by an earlier run (commission 1) does
// not widen it; the rows are gone after the list. A box of letters writes none and
// the list is not filtered (3.19); so does a code of 0 from the host.
TEST_F(HeadCountListTest, CommissionFilterRows) {
    datesIn(2024, 5);
    for (int code : {3, 7})
        exec(QStringLiteral("INSERT INTO pCoPlata (Cod_Unit, Anul, Luna, Cod_CoPl, Den_CoPl) VALUES (1, 2024, 5, %1, 'C%1')")
                 .arg(code));
    exec(QStringLiteral("UPDATE pExtensii SET CoSF=3 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=%1").arg(liststesting::kMarin));
    exec(QStringLiteral("UPDATE pExtensii SET CoSF=7 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=%1").arg(liststesting::kVip));
    struct Case {
        const char* codes;
        qint64 hostCode;
        int filterRows;
        const char* average;
        QString title;
    };
    const QString title = QStringLiteral("Lista numarului de angajati pe zile: 05.2024");
    const Case cases[] = {
        {"3, 7", 91, 2, "1,84", title + QStringLiteral("    pentru CP/SF egal cu: 3, 7")},
        {"abc", 91, 0, "3,19", title},
        {"3, 7", 0, 0, "3,19", title},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.codes);
        ModuleCode = k.hostCode;
        exec(QStringLiteral("INSERT INTO pFiltruDinamic (CodUnic, Ce, ValNr) VALUES (91, 'CoSF', 1)"));
        state().tick(QStringLiteral("ck_Filt(0)"), true).text(QStringLiteral("DBtx_CoSF"), QLatin1String(k.codes));
        const Run r = run();
        EXPECT_EQ(r.filterRows, k.filterRows + (k.hostCode == 0 ? 1 : 0));  // the old row stays only under code 0
        EXPECT_EQ(r.lastRow, QStringLiteral("NrMed|") + QLatin1String(k.average));
        EXPECT_EQ(r.title, k.title);
        EXPECT_EQ(count(QStringLiteral("pFiltruDinamic WHERE CodUnic=91")), k.hostCode == 0 ? 1 : 0);
        exec(QStringLiteral("DELETE FROM pFiltruDinamic"));
    }
}

// A first fill that gives no row (the suspensions' table gone: flag 1 cannot be
// read) is cleared and filled again with flag 0, both texts traced: May 2024 as set
// up for the function, 1-9: 3, 10-20: 4, 21-31: 3, 104 / 31 = 3.35.
TEST_F(HeadCountListTest, AFirstFillWithoutRowsIsRetriedWithFlagZero) {
    datesIn(2024, 5);
    exec(QStringLiteral("DROP TABLE pCSTot"));
    const Run r = run();
    EXPECT_EQ(r.previews, 1);
    EXPECT_EQ(r.dataRows, 32);
    EXPECT_EQ(r.lastRow, QStringLiteral("NrMed|3,35"));
}

// A statement the database refuses (the employees' table gone, both flags fail)
// leaves the grid empty: the no-rows message, the error and the FROM text logged, and
// the filter rows it wrote gone.
// An error raised on the way (the filter table gone) hides the grid, shows the error
// box and logs under the window's routine.
TEST_F(HeadCountListTest, NoRowsAndFailure) {
    exec(QStringLiteral("ALTER TABLE pPerson RENAME TO pPersonGone"));
    state().tick(QStringLiteral("ck_Filt(0)"), true).text(QStringLiteral("DBtx_CoSF"), QStringLiteral("1"));
    Run r = run();
    EXPECT_EQ(count(QStringLiteral("pFiltruDinamic")), 0);  // the filter rows of the failed fill are gone
    EXPECT_EQ(r.previews, 0);
    EXPECT_EQ(r.boxes, QStringList{QStringLiteral("Nu exista inregistrari pt. aceasta situatie sau a intervenit o eroare.")});
    bool fromLogged = false;
    bool errLogged = false;
    for (const auto& l : host.logs) {
        fromLogged |= l.message.startsWith(QStringLiteral("mFrom = ")) && l.message.contains(QStringLiteral("pPerson"));
        errLogged |= l.message.startsWith(QStringLiteral("modLsStPl::LsStNrMedHandipeZile:: Err[0][")) &&
                     !l.message.endsWith(QStringLiteral("[]"));
    }
    EXPECT_TRUE(fromLogged);
    EXPECT_TRUE(errLogged);
    exec(QStringLiteral("ALTER TABLE pPersonGone RENAME TO pPerson"));

    exec(QStringLiteral("DROP TABLE pFiltruDinamic"));
    state().tick(QStringLiteral("ck_Filt(0)"), true).text(QStringLiteral("DBtx_CoSF"), QStringLiteral("1"));
    host.logs.clear();
    grid->setVisible(true);
    r = run();
    EXPECT_EQ(r.previews, 0);
    EXPECT_EQ(r.boxes, QStringList{QStringLiteral("Eroare la generarea listei!")});
    bool contextLogged = false;
    for (const auto& l : host.logs) contextLogged |= l.context == QStringLiteral("frm_CfgLst1::LsStNrMedHandipeZile");
    EXPECT_TRUE(contextLogged);
    EXPECT_FALSE(grid->isVisibleTo(window));
}

// The client's replacement: a set-returning function of a PostgreSQL database is
// read in place of the program's days (30 + 20 person-days over 2 days: 25.00); one
// that gives a single row ends in the no-rows message, without a second fill. A
// scalar of that name (all SQLite can hold) is no replacement: the program's days.
TEST_F(HeadCountListTest, TheClientsReplacement) {
    datesIn(2024, 5);
    if (stravon::Dialect::Kind(*DBConn) != stravon::Dialect::EngineKind::PostgreSQL) {
        liststesting::ClientFunction own(QStringLiteral("CalculNumarMediuHand_personal"),
                                         [](const std::vector<Value>&) { return Value(99.0); });
        EXPECT_EQ(run().lastRow, QStringLiteral("NrMed|3,19"));
        return;
    }
    const QString head = QStringLiteral(
        "CREATE FUNCTION CalculNumarMediuHand_personal(y integer, m integer, u integer, f integer, code bigint) "
        "RETURNS TABLE (ziua integer, data date, angajati integer) LANGUAGE sql AS $$ ");
    const QString drop = QStringLiteral("DROP FUNCTION CalculNumarMediuHand_personal(integer, integer, integer, integer, bigint)");
    exec(head + QStringLiteral("SELECT 1, DATE '2024-05-01', 30 WHERE f = 1 UNION ALL SELECT 2, DATE '2024-05-02', 20 "
                               "WHERE f = 1 $$"));
    Run r = run();
    EXPECT_EQ(r.dataRows, 3);
    EXPECT_EQ(r.lastRow, QStringLiteral("NrMed|25,00"));
    exec(drop);
    exec(head + QStringLiteral("SELECT 1, DATE '2024-05-01', 30 $$"));
    r = run();
    EXPECT_EQ(r.previews, 0);
    EXPECT_EQ(r.boxes, QStringList{QStringLiteral("Nu exista inregistrari pt. aceasta situatie sau a intervenit o eroare.")});
    exec(drop);
}

// The list is reached from the window's sub-type through the dispatcher.
TEST_F(HeadCountListTest, DispatchedFromItsSubType) {
    datesIn(2024, 5);
    state().type(0, 304, QStringLiteral("304-Nr pers/zile pt calc. NrMed pt handicap"));
    const liststesting::Printed p = liststesting::PrintList(window);
    EXPECT_EQ(p.previews, 1);
    EXPECT_TRUE(p.cells.contains(QStringLiteral("|NrMed|")));
}

}  // namespace
}  // namespace corvalt::lists::flattest
