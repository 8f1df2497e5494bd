// A month of sick-leave certificates on a new unit, paid by the payroll run, and the
// three statements of it: the full statement (four rows a person, with its summary
// block), the reduced statement (one row a person, with its summary block) and the
// payroll summary with its sick-leave block. Each employee's row and each total is
// what his pay holds (the pay sheet shows the same columns): the fund's indemnity
// in the gross earnings, each contribution base as the pay charged it.
//
// The unit is made as the clerk makes it for December 2026 (the law it starts with);
// its month parameters are never saved, so the rates no law gives (the accident fund,
// the sick-leave fund, the construction CAM) stay empty: a statement counts them 0.
// The month has 21 working days; the employees earn 12600 for 168 hours (600 lei a
// day) and work the working days their certificate leaves them; every certificate
// starts on Monday 7 December, is granted that day, and its bases are 10000 lei over
// 21 days: a daily base of 476.19. An amount is the daily amount times the days, half
// up to a whole leu; CAS 25 %, CASS 10 %, tax 10 % of the taxable income (gross - CAS
// - CASS - the untaxed indemnity less its own CAS), no personal deduction (gross well
// above the minimum wage), each half up to a whole leu. CAS is due on every indemnity
// of the health fund's law, CASS on the ordinary illness alone, neither on an
// accident at work (their period counts without contribution).
//
// 401 ordinary illness 7-11 Dec, 5 working days, 55 %: day 1 unpaid, the employer
//     days 2-5: 4 x 261.9045 = 1047.618 -> 1048. Salary 16 x 600 = 9600; gross 10648;
//     CAS base 9600 + 1048 = 10648 -> 2662; CASS 10 % x 10648 = 1064.8 -> 1065;
//     taxable 10648 - 2662 - 1065 = 6921, tax 692; rest 10648 - 2662 - 1065 - 692 = 6229.
// 402 ordinary illness 7-18 Dec, 10 working days, 65 %: day 1 unpaid on the fund's
//     side, the employer 5 days: 5 x 309.5235 -> 1548, the fund 4: 1238.094 -> 1238.
//     Salary 11 x 600 = 6600; gross 6600 + 2786 = 9386; CAS 2346.5 -> 2347; CASS 938.6
//     -> 939; taxable 6100, tax 610; rest 9386 - 2347 - 939 - 610 = 5490.
// 403 medical-surgical emergency 7-18 Dec, 100 %: 5 x 476.19 = 2380.95 -> 2381 and
//     4 x 476.19 = 1904.76 -> 1905. Gross 10886; CAS 2721.5 -> 2722; CASS on the salary
//     660; taxable 10886 - 2722 - 660 = 7504, tax 750; rest 6754.
// 404 maternity 7-18 Dec, the fund, 85 %, no unpaid day: 10 x 404.7615 -> 4048. Gross
//     10648; CAS 2662; CASS 660; untaxed 4048 - its CAS 1012 = 3036; taxable 10648 -
//     3036 - 2662 - 660 = 4290, tax 429; rest 10648 - 2662 - 660 - 429 = 6897.
// 405 care of a sick child 7-18 Dec, the fund, 85 %, day 1 unpaid: 9 x 404.7615 =
//     3642.8535 -> 3643. Gross 10243; CAS 2560.75 -> 2561; CASS 660; untaxed 3643 -
//     911 = 2732; taxable 4290, tax 429; rest 10243 - 2561 - 660 - 429 = 6593.
// 406 accident at work 7-18 Dec with the labour inspectorate's opinion, 80 %, no
//     unpaid day: the employer days 1-3: 3 x 380.952 -> 1143, the accident insurance
//     the other 7: 2666.664 -> 2667. Gross 10410; CAS 1650 and CASS 660 on the salary;
//     taxable 10410 - 1650 - 660 = 8100, tax 810; rest 7290.
//
// The month's totals: salary 9600 + 5 x 6600 = 42600; the employer's indemnities
// 1048 + 1548 + 2381 + 1143 = 6120 for 4 + 5 + 5 + 3 = 17 days, the funds' 1238 + 1905
// + 4048 + 3643 + 2667 = 13501 for 4 + 4 + 10 + 9 + 7 = 34 days; gross (the employer's
// indemnities in it) 42600 + 6120 = 48720, gross earnings 48720 + 13501 = 62221; CAS
// 2662 + 2347 + 2722 + 2662 + 2561 + 1650 = 14604; CASS 1065 + 939 + 4 x 660 = 4644;
// taxable 6921 + 6100 + 7504 + 4290 + 4290 + 8100 = 37205; tax 692 + 610 + 750 + 429 +
// 429 + 810 = 3720; rest 6229 + 5490 + 6754 + 6897 + 6593 + 7290 = 39253; untaxed 3036
// + 2732 = 5768. The indemnities' CAS base: the employer's 1048 + 1548 + 2381 = 4977,
// the health fund's 1238 + 1905 + 4048 + 3643 = 10834, 15811 in all; their CASS base:
// the employer's 1048 + 1548 = 2596, the fund's 1238, 3834 in all. The CAM base is the
// gross without the funds' indemnities, 48720: 2.25 % = 1096.2 -> 1096.
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "declarations/modDecCASPrel.h"
#include "declarations/modDecCASRefresh.h"
#include "lists/statements/modLsStPl.h"
#include "lists/statements/modLsStPlCent.h"
#include "lists/testing/ListChecks.h"
#include "lists/testing/ListKit.h"
#include "payrun/PayRun.h"
#include "payrun/tests/NewUnitSupport.h"
#include "shell/modDeclaratii.h"
#include "shell/modInit.h"
#include "shell/tests/ShellTestSupport.h"
#include "staff/ModSQLs.h"

namespace corvalt::lists::sickmonthtest {
namespace {

using corvalt::Value;
using Cells = std::map<int, std::map<int, QString>>;

constexpr int kYear = 2026, kMonth = 12;

// One kind of certificate on one employee, and his pay as worked out above.
struct Kind {
    int marca;
    const char* nume;
    int type, aviz;          // the certificate's type (CodBoala) and the opinion
    const char* code;        // its indemnity code
    int lastDay, unpaid;     // of December, from the 7th; the unpaid first day
    int zbu, zba, percent;   // paid days of the employer and of the fund
    int salary;              // for the days worked, 600 a day
    int lbu, lba;            // the indemnities
    int cas, cass, taxable, tax, rest;
    int brut() const { return salary + lbu; }
    int gross() const { return salary + lbu + lba; }
};
// clang-format off
const Kind kKinds[] = {
    {401, "Ene Ana",    0, 0, "01", 11, 1, 4, 0,  55,  9600, 1048,    0, 2662, 1065, 6921, 692, 6229},
    {402, "Toma Ion",   0, 0, "01", 18, 1, 5, 4,  65,  6600, 1548, 1238, 2347,  939, 6100, 610, 5490},
    {403, "Dinu Dan",   4, 0, "06", 18, 1, 5, 4, 100,  6600, 2381, 1905, 2722,  660, 7504, 750, 6754},
    {404, "Popa Eva",   3, 0, "08", 18, 0, 0, 10, 85,  6600,    0, 4048, 2662,  660, 4290, 429, 6897},
    {405, "Stan Ioana", 2, 0, "09", 18, 1, 0, 9,  85,  6600,    0, 3643, 2561,  660, 4290, 429, 6593},
    {406, "Radu Mihai", 6, 1, "03", 18, 0, 3, 7,  80,  6600, 1143, 2667, 1650,  660, 8100, 810, 7290},
};
// clang-format on

QString n(int v) { return QString::number(v); }
// "<caption>=<value>" for each pair, joined by blanks.
QString named(const QStringList& captions, const std::vector<int>& values) {
    QStringList out;
    for (size_t i = 0; i < values.size(); ++i) out << captions.value(qsizetype(i)) + QLatin1Char('=') + n(values[i]);
    return out.join(QLatin1Char(' '));
}

class SickMonthTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        payrun::payruntest::MakeNewUnit(1, kYear, kMonth, QStringLiteral("Foi Boala SRL"));
        if (HasFatalFailure()) return;
        // What the clerk types: the month's working days, a work place and a function.
        exec(QStringLiteral("UPDATE pCfgLuna SET ZiNorm=21, NMZL=21") + month());
        exec(QStringLiteral("INSERT INTO pLocMunca (Cod_Unit, Anul, Luna, Cod_LocM, Den_LocM) VALUES (1, %1, %2, 1, "
                            "'Atelier')")
                 .arg(kYear)
                 .arg(kMonth));
        exec(QStringLiteral("INSERT INTO pFunctii (Cod_Unit, Anul, Luna, Cod_Func, Den_Func) VALUES (1, %1, %2, 1, "
                            "'LACATUS')")
                 .arg(kYear)
                 .arg(kMonth));
        auto unit = DBConn->Execute(QStringLiteral("SELECT * FROM CfgCorvalt WHERE CodNod=1 AND Curent>0"));
        ASSERT_TRUE(modInit::InitCfgUnit(unit) && modInit::InitCodeZeroRows() && modInit::InitConfig());
        int serial = 0;
        for (const Kind& k : kKinds) addEmployee(k, ++serial);
        if (HasFatalFailure()) return;
        runPayroll();
        checkPay();
        window = liststesting::OpenListWindow();
        ASSERT_TRUE(window);
        modLsStPl::frmLs = window;
    }
    void TearDown() override {
        modLsStPl::frmLs = nullptr;
        liststesting::CloseListWindow(window);
        DBConn.reset();
        HostTest::TearDown();
    }

    static QString month() {
        return QStringLiteral(" WHERE Cod_Unit=1 AND Anul=%1 AND Luna=%2").arg(kYear).arg(kMonth);
    }
    static void exec(const QString& sql) { DBConn->Execute(sql); }
    static QString date(int day) {
        return stravon::Dialect::DateLiteral(*DBConn, corvalt::Date::fromYmd(kYear, kMonth, day));
    }

    // The employee as the personal and salary windows add him, his hours, and his
    // certificate as the certificate window stores it (its days, percentage and daily
    // base; the run computes its amounts).
    static void addEmployee(const Kind& k, int serial) {
        const QString name = QLatin1String(k.nume);
        exec(QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume, DataUnit, DataNast) VALUES (1, %1, "
                            "'%2', '%3', '2026-01-05', '1985-03-12')")
                 .arg(k.marca)
                 .arg(name.section(QLatin1Char(' '), 0, 0), name.section(QLatin1Char(' '), 1)));
        ASSERT_TRUE(staff::ModSQLs::InsCorvaltGol(kYear, kMonth, k.marca, name.toUpper()));
        ASSERT_TRUE(staff::ModSQLs::InsExtensiiGol(kYear, kMonth, k.marca));
        ASSERT_TRUE(staff::ModSQLs::InsBazeCASGol(kYear, kMonth, k.marca));
        ASSERT_TRUE(staff::ModSQLs::InsConcStatGol(kYear, kMonth, k.marca));
        exec(QStringLiteral("UPDATE pCorvalt SET Cod_LocM=1, Cod_Func=1, Salar=12600, OreEfLuc=%1").arg(k.salary / 75) +
             month() + QStringLiteral(" AND Marca=%1").arg(k.marca));
        exec(QStringLiteral("INSERT INTO pFoiBoala (Cod_Unit, Anul, Luna, Marca, CodBoala, CodIAS, Aviz, Se_CCM, Nr_CCM, "
                            "D_InFB, D_SfFB, DataAcordCM, zBCal, zBLNp, zBu, zBa, BazaZil, PrClcFB, AccBzZClc, SLuniFB, "
                            "zClcFB) VALUES (1, %1, %2, %3, %4, '%5', %6, 'CCMAM', '%7', %8, %9, %8, %10, %11, %12, %13, "
                            "476.19, %14, 1, 10000, 21)")
                 .arg(kYear)
                 .arg(kMonth)
                 .arg(k.marca)
                 .arg(k.type)
                 .arg(QLatin1String(k.code))
                 .arg(k.aviz)
                 .arg(serial)
                 .arg(date(7), date(k.lastDay))
                 .arg(k.lastDay - 6)
                 .arg(k.unpaid)
                 .arg(k.zbu)
                 .arg(k.zba)
                 .arg(k.percent));
    }

    // The month's payroll run, each failure of it a failure of the test.
    static void runPayroll() {
        payrun::PayRun run;
        run.Run();
        for (const payrun::RunFailure& f : run.Failures())
            ADD_FAILURE() << "the run failed at " << f.step.toStdString() << ": " << f.text.toStdString();
    }

    // The pay sheet's amounts of each employee as the run stored them.
    static void checkPay() {
        for (const Kind& k : kKinds) {
            SCOPED_TRACE(k.marca);
            auto rs = DBConn->Execute(QStringLiteral("SELECT LB_Uni, LB_CAS, Brut, CastigBrut, CiCAS, CiAsS, VenitBC, "
                                                     "Impozit, RestPlata FROM pCorvalt") +
                                      month() + QStringLiteral(" AND Marca=%1").arg(k.marca));
            ASSERT_TRUE(rs && !rs->Eof());
            QStringList got;
            for (int i = 0; i < rs->Fields()->Count(); ++i) got << rs->Fields()->Item(i)->Value().toText();
            const QStringList want = {n(k.lbu), n(k.lba), n(k.brut()), n(k.gross()), n(k.cas), n(k.cass),
                                      n(k.taxable), n(k.tax), n(k.rest)};
            ASSERT_EQ(got, want);
        }
    }

    liststesting::Printed print(int sub, const char* box) {
        state().type(0, sub);
        state().tick(QLatin1String(box), true);
        return liststesting::PrintList(window);
    }
    liststesting::ListState state() { return liststesting::ListState(window); }

    // The last row before `before` whose cell in column `c` holds `text` (the start of
    // it when `prefix`); 0 for none.
    static int rowWith(const Cells& rows, int c, const QString& text, bool prefix = false, int before = 1 << 30) {
        int found = 0;
        for (const auto& [r, cells] : rows)
            if (r < before && cells.count(c) && (prefix ? cells.at(c).startsWith(text) : cells.at(c) == text))
                found = r;
        return found;
    }
    static int generalTotal(const Cells& rows) { return rowWith(rows, 1, QStringLiteral("T O T A L"), true); }
    // The first row of an employee's block: his number in column 5.
    static int personRow(const Cells& rows, int marca, int total) { return rowWith(rows, 5, n(marca), false, total); }

    // Each labelled amount of the rows from `first`: a text cell and the amount in the
    // next filled cell of its row, "<label>=<amount>".
    static QStringList labelled(const Cells& rows, int first) {
        QStringList out;
        for (const auto& [r, cells] : rows) {
            if (r < first) continue;
            for (auto it = cells.begin(); it != cells.end(); ++it) {
                auto next = std::next(it);
                bool number = false;
                it->second.trimmed().toInt(&number);
                if (number || next == cells.end()) continue;
                bool amount = false;
                next->second.trimmed().toInt(&amount);
                if (amount) out << it->second + QLatin1Char('=') + next->second.trimmed();
            }
        }
        return out;
    }
    // The wanted entries that `got` lacks (each counted as often as it is wanted).
    static QStringList missing(QStringList got, const QStringList& wanted) {
        QStringList out;
        for (const QString& w : wanted)
            if (!got.removeOne(w)) out << w;
        return out;
    }

    QWidget* window = nullptr;
};

// The full statement: a person's block of four rows under the header's four rows, the
// general total's block the same way; then its summary block. Each amount is read
// under its caption: the employer's days and indemnity ("LeiBoAn"), the funds' days
// and indemnities ("LeiBoAs"), the gross with the employer's indemnity ("Brut"), the
// gross earnings with both ("CastigBrut"), the contributions, the taxable income, the
// tax and the rest to pay.
TEST_F(SickMonthTest, TheFullStatementShowsEachPayAndTheMonthsTotals) {
    const liststesting::Printed p = print(1, "ck_PuneCentralizator");
    ASSERT_EQ(liststesting::IncompleteList(p, {}), QString()) << p.cells.toStdString();
    const Cells rows = liststesting::DumpCells(p.cells);
    // The header's captions: (header row, column). The employer's and the funds' days
    // stand left of their amounts, under the same caption "Zile".
    std::map<QString, std::pair<int, int>> at;
    for (int h = 1; h <= 4; ++h)
        for (const auto& [c, text] : rows.at(h)) at[text] = {h, c};
    const QStringList captions = {"LeiBoAn", "LeiBoAs", "Brut", "CastigBrut", "CAS 25,00%", "AsS 10,00%",
                                  "VenitBzClc", "ImpozitCR", "RestPlata"};
    for (const QString& c : captions) ASSERT_TRUE(at.count(c)) << c.toStdString() << "\n" << p.cells.toStdString();
    auto block = [&](int first) {
        QStringList out;
        auto value = [&](int h, int c) {
            const auto row = rows.find(first + h - 1);
            return row != rows.end() && row->second.count(c) ? row->second.at(c).trimmed() : QStringLiteral("-");
        };
        out << QStringLiteral("Zile=") + value(3, at["LeiBoAn"].second - 1);
        out << QStringLiteral("Zile=") + value(4, at["LeiBoAs"].second - 1);
        for (const QString& c : captions) out << c + QLatin1Char('=') + value(at[c].first, at[c].second);
        return out.join(QLatin1Char(' '));
    };
    // The captions of block(), in its order.
    QStringList names = {"Zile", "Zile"};
    names << captions;
    auto expected = [&names](std::vector<int> values) { return named(names, values); };
    const int total = generalTotal(rows);
    ASSERT_GT(total, 0) << p.cells.toStdString();
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.marca);
        const int first = personRow(rows, k.marca, total);
        ASSERT_GT(first, 0);
        EXPECT_EQ(block(first), expected({k.zbu, k.zba, k.lbu, k.lba, k.brut(), k.gross(), k.cas, k.cass, k.taxable,
                                          k.tax, k.rest}));
    }
    // The general total's sums stand in the same places of its block.
    EXPECT_EQ(block(total), expected({17, 34, 6120, 13501, 48720, 62221, 14604, 4644, 37205, 3720, 39253}));
    // The summary block: the gross earnings with the funds' indemnities; the
    // employer's indemnities (6120) and the funds' apart, the health fund's 10834, the
    // accident insurance's 2667 (10834 + 2667 = 13501); the contributions and the tax
    // as charged; the CAM on 48720. The total to pay: tax + CAS + CASS = 3720 + 14604
    // + 4644 = 22968 of the persons, the CAM 1096 of the employer, 24064 together.
    const QStringList wanted = {"Venit brut=62221",
                                "d. c. foi de boala F.S.=6120",
                                "d. c. foi boala FNUASS=10834",
                                "d. c. foi boala FAAMBP=2667",
                                "CAS indiv. 25,00%=14604",
                                "CAS individual =14604",
                                "Asig. sanatate 10,00%=4644",
                                "CASS total=4644",
                                "Impozit salar=3720",
                                "Impozit=3720",
                                "Baza CAsigMunca =48720",
                                "Contrib asig. pt. munca =1096",
                                "Contrib asig. pt. munca =1096",
                                "TOTAL=22968"};
    const QStringList got = labelled(rows, total + 4);
    EXPECT_EQ(missing(got, wanted), QStringList()) << got.join(QLatin1Char('\n')).toStdString();
    // The total row: the persons' 22968, the employer's 1096, to pay 24064.
    QStringList totals;
    for (const auto& [r, cells] : rows)
        if (r > total && cells.count(1) && cells.at(1) == QLatin1String("TOTAL"))
            for (const auto& [c, text] : cells) totals << text.trimmed();
    EXPECT_EQ(totals, (QStringList{"TOTAL", "22968", "1096", "24064"})) << p.cells.toStdString();
}

// The reduced statement: one row a person, the salary for the days worked beside the
// indemnities of both payers ("Foi de boala"), which together make the gross earnings;
// the general total in two rows (the columns alternate between them); then its
// summary block.
TEST_F(SickMonthTest, TheReducedStatementShowsEachPayAndTheMonthsTotals) {
    const liststesting::Printed p = print(200, "ck_PuneCentralizator");
    ASSERT_EQ(liststesting::IncompleteList(p, {}), QString()) << p.cells.toStdString();
    const Cells rows = liststesting::DumpCells(p.cells);
    std::map<QString, int> col;
    for (const auto& [c, text] : rows.at(1)) col[text] = c;
    const QStringList captions = {"Salar realizat", "Foi de boala", "Castig brut", "CAsS ind", "CAS ind",
                                  "Venit baza calcul", "Impozit", "Rest de plata"};
    for (const QString& c : captions) ASSERT_TRUE(col.count(c)) << c.toStdString();
    auto line = [&](int r) {
        QStringList out;
        for (const QString& c : captions) {
            QString v = QStringLiteral("-");
            for (int row : {r, r + 1})
                if (rows.count(row) && rows.at(row).count(col[c])) {
                    v = rows.at(row).at(col[c]).trimmed();
                    break;
                }
            out << c + QLatin1Char('=') + v;
        }
        return out.join(QLatin1Char(' '));
    };
    auto expected = [&captions](std::vector<int> values) { return named(captions, values); };
    const int total = generalTotal(rows);
    ASSERT_GT(total, 0) << p.cells.toStdString();
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.marca);
        const int r = personRow(rows, k.marca, total);
        ASSERT_GT(r, 0);
        // A person's row alone: the next row is another person's or a total.
        QStringList one;
        for (const QString& c : captions)
            one << c + QLatin1Char('=') + (rows.at(r).count(col[c]) ? rows.at(r).at(col[c]).trimmed() : QString());
        EXPECT_EQ(one.join(QLatin1Char(' ')),
                  expected({k.salary, k.lbu + k.lba, k.gross(), k.cass, k.cas, k.taxable, k.tax, k.rest}));
    }
    EXPECT_EQ(line(total), expected({42600, 6120 + 13501, 62221, 4644, 14604, 37205, 3720, 39253}));
    // The summary block, by the rows of its to-pay column: tax 3720, the employer's
    // CAS and CASS 0 (no rate of its own), the CAS and CASS withheld, no unemployment
    // nor commission, the accident fund's contribution (no rate of its own: 0) less
    // the accident insurance's 2667 it paid, no sick-leave fund contribution (its
    // rate never set) nor guarantee fund, the CAM 1096: 3720 + 14604 + 4644 - 2667 +
    // 1096 = 21397. To recover: the health fund's 10834 and the insurance's 2667.
    const QStringList wanted = {"Venit brut=62221",
                                "d. c. foi de boala F.S.=6120",
                                "d. c. foi boala FNUASS=10834",
                                "d. c. foi boala FAAMBP=2667",
                                "CAS 25,00%=14604",
                                "CAS individual =14604",
                                "CASS 10,00%=4644",
                                "CASS individual=4644",
                                "Impozit salar=3720",
                                "Impozit=3720",
                                "Baza CAM=48720",
                                "CAM 2,25%=1096",
                                "CAM 2,25%=1096",
                                "Fond accidente =-2667",
                                "Contributie pt. conc. si ind.=0",
                                "TOTAL=21397",
                                "DE RECUPERAT=13501"};
    const QStringList got = labelled(rows, total + 2);
    EXPECT_EQ(missing(got, wanted), QStringList()) << got.join(QLatin1Char('\n')).toStdString();
    // The rates the month never stored read 0 in the labels, as in the amounts.
    for (const char* label : {"Fond accidente 0,000%", "Contr. pt. conc. si ind. 0,00%", "Comision cam. m-ca 0,00%"})
        EXPECT_TRUE(p.cells.contains(QLatin1String(label))) << label;
}

// The payroll summary with the certificates' contributions ("Contrib. pe foi de
// boala"): the indemnities of each payer with the bases the pay charged on them, the
// gross earnings and the month's contributions, tax and rest to pay.
//
// The insurance's part: 13501 for the 27 days of the certificates without the
// opinion (4 + 4 + 10 + 9; the accident's 7 have it); its CAS base 10834, 25 % =
// 2708.5 -> 2709; its CASS base the ordinary illness's 1238 -> 123.8 -> 124; the
// indicative tax on its 19 untaxed days (10 + 9): 10 % of (13501 - 2709 - 124) - (the
// untaxed 4048 + 3643 = 7691 less its CAS 1922.75 -> 1923) = 10 % x 4900 = 490.
// The employer's part: 6120 for 14 days (4 + 5 + 5); CAS base 4977, 25 % = 1244.25 ->
// 1244; CASS base 1048 + 1548 = 2596 -> 259.6 -> 260; tax 10 % x (6120 - 1244 - 260) =
// 461.6 -> 462, none of it untaxed (0 days). The two CAS bases make the pay's 15811,
// the two CASS bases its 3834.
TEST_F(SickMonthTest, TheSummaryShowsTheIndemnitiesWithTheBasesCharged) {
    const liststesting::Printed p = print(7, "ck_OreNemotivate");
    ASSERT_EQ(liststesting::IncompleteList(p, modLsStPl::CentFailures()), QString()) << p.cells.toStdString();
    QStringList got;
    for (const auto& [r, cells] : liststesting::DumpCells(p.cells))
        if (r > 3 && cells.count(2) && cells.count(5)) got << cells.at(2) + QStringLiteral(" = ") + cells.at(5).trimmed();
    const QStringList wanted = {
        "Salarii efectiv lucrate = 42600",
        "Foi de boala platite de angajator = 6120",
        "Brut = 48720",
        "Foi de boala platite de asigurari (27) zile = 13501",
        "   ---Baza CAS (orientativ) pt 27 zile = 10834",
        "   ---CAS (orientativ) pt 27 zile = 2709",
        "   ---Baza CASS (orientativ) pt 27 zile = 1238",
        "   ---CASS (orientativ) pt 27 zile = 124",
        "   ---Impozit (orientativ: 10% din FB asig-CAS calc-CASS calc-FB Scutit) pt 19 zile boala din asig. = 490",
        "Foi de boala platite de angajator (14) zile = 6120",
        "   ---Baza CAS (orientativ) pt 14 zile = 4977",
        "   ---CAS (orientativ) pt 14 zile = 1244",
        "   ---Baza CASS (orientativ) pt 14 zile = 2596",
        "   ---CASS (orientativ) pt 14 zile = 260",
        "   ---Impozit (orientativ: 10% din FB uni-CAS calc-CASS calc-FB Scutit) pt 0 zile boala unitate = 462",
        "Castig brut = 62221",
        "Sume scutite de impozit (foi boala, ajutor nast,deces (FP)) = 5768",
        "Castiguri salariale = 56453",  // 62221 - 5768
        "Contributia individuala a angajatilor la fondul AsS (10.00%) = 4644",
        "Contributia individuala a angajatilor la fondul CAS (25.00%) = 14604",
        "Venit net = 37205",
        "Venit baza de calcul = 37205",
        "Impozit calculat si retinut = 3720",
        "Total rest de plata LUNA CURENTA = 39253",
        "Baza calcul contributie asiguratorie pentru munca  = 48720",
        "Contributia asiguratorie pentru munca 2.25% = 1096",
        "Total CAS angajator de virat = 14604",
        "Cuant. prest suportate din FAAMBP, (exc. ajut. deces) = 2667",
    };
    EXPECT_EQ(missing(got, wanted), QStringList()) << got.join(QLatin1Char('\n')).toStdString();
    // Net income equals the earnings less the contributions: 56453 - 4644 - 14604 =
    // 37205, so no row of contributions left uncovered.
    EXPECT_FALSE(p.cells.contains(QStringLiteral("Contributii obligatorii neacoperite")));
}

// The CAS the employer pays over, as the summary's employer block shows it ("Total CAS
// angajator de virat") and as the CAS declaration's employer row works it out from its
// own rows (CASVIR, after the take-over of the insured rows and the recomputation):
// the same rule, the same figure. The month's own rate is 0 (25 % - the employee's
// 25 %), so no ceiling and no own CAS on the sick-leave bases; no death grant; the
// certificates the funds pay are no benefit the employer pays for the budget (nothing
// taken off, though their CAS base stands in the insured rows' BASS): what it pays
// over is the CAS withheld, 14604 (derived above). With 401 exempt from CAS and the
// month run again, his 2662 is withheld no more: 2347 + 2722 + 2662 + 2561 + 1650 =
// 11942.
TEST_F(SickMonthTest, TheCASDeclarationPaysOverWhatTheSummaryShows) {
    const struct {
        const char* what;
        bool exempt;
        const char* due;
    } cases[] = {{"as paid", false, "14604"}, {"401 exempt from CAS", true, "11942"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.exempt) {
            exec(QStringLiteral("UPDATE pCorvalt SET ScutcaSA=1") + month() + QStringLiteral(" AND Marca=401"));
            runPayroll();
        }
        const liststesting::Printed p = print(7, "ck_OreNemotivate");
        ASSERT_EQ(liststesting::IncompleteList(p, modLsStPl::CentFailures()), QString()) << p.cells.toStdString();
        QString summary;
        for (const auto& [r, cells] : liststesting::DumpCells(p.cells))
            if (cells.count(2) && cells.count(5) && cells.at(2) == QLatin1String("Total CAS angajator de virat"))
                summary = cells.at(5).trimmed();
        EXPECT_EQ(summary, QLatin1String(c.due));

        shell::modDeclaratii::RstDateUnit = shell::modDeclaratii::GetRstDateUnit();
        ASSERT_EQ(declarations::modDecCAS::TakeOver(), declarations::modDecCAS::TakeOverResult::Done);
        ASSERT_TRUE(declarations::modDecCAS::EnsureEmployerRow());
        ASSERT_TRUE(declarations::modDeclaratii::Refresh_DeclCASAngajator());
        auto rs = DBConn->Execute(
            QStringLiteral("SELECT CASVIR FROM pXA12 WHERE Cod_Unit=1 AND AN=%1 AND LN=%2").arg(kYear).arg(kMonth));
        ASSERT_TRUE(rs && !rs->Eof());
        EXPECT_EQ(corvalt::Currency::parse(rs->Fields()->Item(0)->Value().toText()).toString(), QLatin1String(c.due));
    }
}

// The two-row statement ("Extinse (2rd)") has 27 columns; the summary block under it
// writes its amounts to pay in columns 29 and 30, which the statement's grid gains for
// it: the same to-pay column as under the reduced statement, total 21397, to recover
// 13501 (derived above).
TEST_F(SickMonthTest, TheTwoRowStatementsBlockShowsItsAmountsToPay) {
    const liststesting::Printed p = print(300, "ck_PuneCentralizator");
    ASSERT_EQ(liststesting::IncompleteList(p, {}), QString()) << p.cells.toStdString();
    const Cells rows = liststesting::DumpCells(p.cells);
    const QStringList wanted = {"Impozit=3720", "CAS individual =14604", "CASS individual=4644",
                                "Fond accidente =-2667", "CAM 2,25%=1096", "TOTAL=21397", "DE RECUPERAT=13501"};
    const QStringList got = labelled(rows, generalTotal(rows) + 2);
    EXPECT_EQ(missing(got, wanted), QStringList()) << got.join(QLatin1Char('\n')).toStdString();
}

// In a list font the machine lacks ("Haettenschweiler", for which a wider font stands
// in) the reduced statement's columns, measured by the font's letters, are wider than
// the landscape page: the statement is scaled to the page's width, one page, instead
// of printing its last three columns (tax, deductions, rest to pay) on a second page.
// With the narrow font it needs no scaling and stays one page as well.
TEST_F(SickMonthTest, TheReducedStatementKeepsToOnePageWidthInAStandInFont) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
    for (int font : {0, 3}) {
        SCOPED_TRACE(font);
        state().type(0, 200);
        state().id(QStringLiteral("DBcb_Font"), Value(int32_t(font)));
        const liststesting::Printed p = liststesting::PrintList(window, true);
        EXPECT_EQ(p.pdfText.count(QLatin1Char('\f')), 1) << p.pdfText.toStdString();
        EXPECT_TRUE(p.pdfText.contains(QStringLiteral("Rest de"))) << p.pdfText.toStdString();
    }
}

}  // namespace
}  // namespace corvalt::lists::sickmonthtest
