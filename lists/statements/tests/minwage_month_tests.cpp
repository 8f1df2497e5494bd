// A month of the untaxed part of the minimum wage: December 2026 of unit 1, minimum
// wage 4325, an untaxed 200 lei for an employee paid exactly the minimum wage (no
// income tax, pension, health or work-insurance contribution on it), three employees
// whose pay rows hold what the payroll run charges them (worked out below). The
// summary, the reduced statement and the pay slip add up to those rows.
//
// The month: 21 working days, pension 25 %, health 10 %, CAM 2.25 %, the degressive
// deduction of 2023 (20 % of the minimum wage up to it), tax 10 %, every amount
// rounded half up to a whole leu; each employee full time, the whole month, work
// group 3, owing CAM.
//
// 301 Ene Maria, base salary 4325 = the minimum wage: untaxed 200 (SumaDedCAS,
//   SumaDedCASS, SumaDedIMP, SumaDedCAM, the whole month's 21 of 21 days).
//   Pension 25 % x (4325 - 200) = 1031.25 -> 1031; health 10 % x 4125 = 412.5 -> 413;
//   net income 4325 - 1031 - 413 = 2881; deduction 20 % x 4325 = 865; taxable
//   2881 - 865 - 200 = 1816; tax 181.6 -> 182; net 4325 - 1031 - 413 - 182 = 2699,
//   all of it the rest to pay (by card).
//   Minimum base of Ord. 16/2022: the base charged, 4125, is the minimum wage less the
//   untaxed amount, which the law leaves out of the minimum too: no top-up, 0 and 0.
// 302 Toma Ioan, base salary 4050 (below the minimum wage, no untaxed amount).
//   Pension 1012.5 -> 1013; health 405; net income 2632; deduction 865 (gross up to
//   the minimum wage); taxable 1767; tax 176.7 -> 177; net = rest 2455 (cash).
//   Ord. 16/2022: minimum 21 x 4325 / 21 = 4325, missing 275; the employer pays
//   25 % of 4325 (1081.25 -> 1081) less the 1013 withheld = 68, and 10 % of 4325
//   (432.5 -> 433) less 405 = 28.
// 303 Vasile Dan, 10000: pension 2500, health 1000, net income = taxable 6500 (no
//   deduction above minimum wage + 2000), tax 650, net 5850; an advance of 1000 in the
//   month: rest 4850 (by card).
#include <QString>
#include <QStringList>

#include <map>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "lists/statements/modLsStPlCent.h"
#include "lists/statements/tests/month_setup_support.h"
#include "lists/testing/ListChecks.h"
#include "lists/tests/listcore_support.h"
#include "shell/modInit.h"

namespace corvalt::lists::minwagemonthtest {
namespace {

using corvalt::Value;

constexpr int kYear = 2026, kMonth = 12;

// One employee's pay row of the month as the payroll run leaves it.
struct PayRow {
    int marca;
    const char* nume;
    const char* prenume;
    int codBanca;  // paid by card when not 0
    int salar;
    int untaxed;
    int cas, cass, venitNet, deduction, venitBC, tax, advance, rest;
    int topUpBase, casTopUp, cassTopUp;  // Ord. 16/2022
};
const PayRow kRows[] = {
    {301, "Ene", "Maria", 1, 4325, 200, 1031, 413, 2881, 865, 1816, 182, 0, 2699, 0, 0, 0},
    {302, "Toma", "Ioan", 0, 4050, 0, 1013, 405, 2632, 865, 1767, 177, 0, 2455, 275, 68, 28},
    {303, "Vasile", "Dan", 1, 10000, 0, 2500, 1000, 6500, 0, 6500, 650, 1000, 4850, 0, 0, 0},
};

class MinimumWageMonthTest : public listcoretest::ListCoreTest {
protected:
    void SetUp() override {
        ListCoreTest::SetUp();
        buildMonth();
        GCf_A_s = kYear;
        GCf_L_s = kMonth;
        ASSERT_TRUE(modInit::InitConfig());
        // The rules of the month present in the database.
        GCf_OUG79 = 1;
        GCf_OUG3 = 1;
        GCf_OUG114 = 1;
        GCf_Ord16Din2022 = 1;
        GCf_2023 = 1;
        GCf_CuRestPlCard = Value(int32_t(0));
    }
    void TearDown() override {
        liststesting::UseListConfiguration();
        ListCoreTest::TearDown();
    }

    static void buildMonth() {
        const QString key = QStringLiteral("1, %1, %2").arg(kYear).arg(kMonth);
        exec(QStringLiteral("INSERT INTO pCfgLuna (Cod_Unit, Anul, Luna, ZiNorm, NMZL, C_CASin, C_CAS3, Ca_AsS, pCAsM, "
                            "SalMin, SalMed, DedPersBz, PlfCDC, CuRecalculImpozit, CASplaf, CASSplaf, SumaDedCAS, "
                            "SumaDedCASS, SumaDedIMP, SumaDedCAM, SalMax) VALUES (%1, 21, 20.92, 25, 25, 10, 2.25, 4325, "
                            "8000, 865, 0, 1, 0, 0, 200, 200, 200, 200, 4600)")
                 .arg(key));
        monthsetup::StoreUnsetParametersAsZero(kYear, kMonth);
        exec(QStringLiteral("INSERT INTO pCfgExt (Cod_Unit, Anul, Luna, Vacant, ModImp, LimInfDeg, LimSupDeg, RotDed) "
                            "VALUES (%1, 99500, 1, 4325, 6325, 0.5)")
                 .arg(key));
        monthsetup::OpenWorkingMonth(kYear, kMonth);
        for (const PayRow& p : kRows) {
            exec(QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume, DataNast, DataUnit, CodBanca) "
                                "VALUES (1, %1, '%2', '%3', '1980-05-10', '2026-01-05', %4)")
                     .arg(p.marca)
                     .arg(QLatin1String(p.nume), QLatin1String(p.prenume))
                     .arg(p.codBanca));
            const QString k = key + QStringLiteral(", %1").arg(p.marca);
            const QString name = QLatin1String(p.nume) + QLatin1Char(' ') + QLatin1String(p.prenume);
            exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Nume_Pren, Cod_LocM, Cod_Func, Salar, "
                                "SalNeg, SalBaza, Ore_Zi, Ore_Normat, Norma, Grupa, OreEfLuc, ZileEfLuc, SalEfLuc, Brut, "
                                "CastigBrut, Baza_CiCAS, CiCAS, Baza_CiAsS, CiAsS, Baza_CAsM, CuCAsM, CuDeduceri, "
                                "SumaDedCAS, SumaDedCASS, SumaDedIMP, SumaDedCAM, VenitNet, DedPersBz, DedPersBzEf, "
                                "VenitBC, ImpozitLC, Impozit, Disponibil, RestPlata, BzCAS_ORD162022, CAS_ORD162022, "
                                "BzCASS_ORD162022, CASS_ORD162022, InAct) VALUES (%1, '%2', 1, 10, %3, %3, %3, 8, 8, "
                                "1, 3, 168, 21, %3, %3, %3, %3, %4, %3, %5, %3, 1, 1, %6, %6, %6, %6, %7, %8, %8, %9, "
                                "%10, %10, %11, %12, %13, %14, %13, %15, 0)")
                     .arg(k, name)
                     .arg(p.salar)
                     .arg(p.cas)
                     .arg(p.cass)
                     .arg(p.untaxed)
                     .arg(p.venitNet)
                     .arg(p.deduction)
                     .arg(p.venitBC)
                     .arg(p.tax)
                     .arg(p.rest + p.advance)
                     .arg(p.rest)
                     .arg(p.topUpBase)
                     .arg(p.casTopUp)
                     .arg(p.cassTopUp));
            exec(QStringLiteral("INSERT INTO pExtensii (Cod_Unit, Anul, Luna, Marca, CoSF, Avans) VALUES (%1, 1, %2)")
                     .arg(k)
                     .arg(p.advance));
        }
    }

    liststesting::Printed print(int type, int sub) {
        state().type(type, sub);
        return liststesting::PrintList(window);
    }

    // "<text> = <amount>" of the summary's numbered rows whose text holds one of the
    // parts, in the summary's order.
    static QStringList summaryRows(const QString& dump, const QStringList& parts) {
        QStringList out;
        for (const auto& [r, cells] : liststesting::DumpCells(dump)) {
            if (r <= 3 || !cells.count(1) || !cells.count(2)) continue;
            const QString& text = cells.at(2);
            bool wanted = false;
            for (const QString& part : parts) wanted = wanted || text.contains(part);
            if (wanted) out << text + QStringLiteral(" = ") + (cells.count(5) ? cells.at(5).trimmed() : QString());
        }
        return out;
    }
};

// The summary's contribution rows are the sums of the pay rows: the employees' own
// (1031 + 1013 + 2500 = 4544; 413 + 405 + 1000 = 1818) and the employer's top-up of
// Ord. 16/2022 (302's 68 and 28 only, none on 301's untaxed amount), which the amounts
// due and the total to pay over count: 4544 + 68 = 4612, 1818 + 28 = 1846. The
// employer's own pension rate of normal conditions is 0 (25 % less the employee's
// 25 %); no OUG 3/2018 transfer in the month. The CAM base leaves 301's untaxed 200
// out: 2.25 % x (4325 + 4050 + 10000 - 200) = 2.25 % x 18175 = 408.94 -> 409. The
// rest to pay: by card 2699 + 4850 = 7549, in all 2699 + 2455 + 4850 = 10004.
TEST_F(MinimumWageMonthTest, TheSummaryAddsUpToThePayRows) {
    const liststesting::Printed p = print(0, 7);
    EXPECT_EQ(p.previews, 1);
    EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(modLsStPl::CentFailures().isEmpty()) << modLsStPl::CentFailures().join(QLatin1Char('|')).toStdString();
    const QStringList parts = {QStringLiteral("fondul AsS"),       QStringLiteral("fondul CAS"),
                               QStringLiteral("numele angajat"),   QStringLiteral("Total CAS angajator"),
                               QStringLiteral("est de plata"),     QStringLiteral("asiguratorie pentru munca"),
                               QStringLiteral("Impozit calculat"), QStringLiteral("Venit baza de calcul")};
    const QStringList expected = {
        "Contributia datorata de angajati la fondul AsS (10.00%) = 1846",
        "Contributia individuala a angajatilor la fondul AsS (10.00%) = 1818",
        "Contributia AsS angajator platita in numele angajatilor OUG 3/2018 (10.00%) = 0",
        "Contributia AsS angajator platita in numele angajatilor ORD 16/2022 (10.00%) = 28",
        "Contributia datorata de angajati la fondul CAS (25.00%) = 4612",
        "Contributia individuala a angajatilor la fondul CAS (25.00%) = 4544",
        "Contributie CAS angajator platita in numele angajatului OUG 3/2018 (25.00%) = 0",
        "Contributie CAS angajator platita in numele angajatului ORD 16/2022 (25.00%) = 68",
        // 1816 + 1767 + 6500; 182 + 177 + 650.
        "Venit baza de calcul = 10083",
        "Impozit calculat si retinut = 1009",
        "Rest de plata pe card LUNA CURENTA = 7549",
        "Total rest de plata LUNA CURENTA = 10004",
        "Baza calcul contributie asiguratorie pentru munca  = 18375",
        "Baza calcul contributie asiguratorie pentru munca - deductibila = 200",
        "Contributia asiguratorie pentru munca 2.25% = 409",
        "Contributia CAS angajator platita in numele angajatului OUG 3/2018 (25.00%) = 0",
        "Contributie CAS angajator platita in numele angajatului ORD 16/2022 (25.00%) = 68",
        "Total CAS angajator de virat = 4612",
        "Contributia AsS angajator platita in numele angajatului OUG 3/2018 (10.00%)  = 0",
        "Contributie AsS angajator platita in numele angajatului ORD 16/2022 (10.00%) = 28",
    };
    EXPECT_EQ(summaryRows(p.cells, parts), expected) << p.cells.toStdString();
}

// The reduced statement's "Total NET" is each employee's net as paid: 2699, 2455 and
// 5850 (303's advance comes off his rest, 4850, not off his net), 11004 in all; the
// rest to pay beside it 2699, 2455, 4850, 10004 in all.
TEST_F(MinimumWageMonthTest, TheReducedStatementShowsTheNetAsPaid) {
    const liststesting::Printed p = print(0, 200);
    EXPECT_EQ(p.previews, 1);
    const auto rows = liststesting::DumpCells(p.cells);
    int net = 0, rest = 0;
    for (const auto& [c, text] : rows.at(1)) {
        if (text == QLatin1String("Total NET")) net = c;
        if (text == QLatin1String("Rest de plata")) rest = c;
    }
    ASSERT_TRUE(net > 0 && rest > 0) << p.cells.toStdString();
    std::map<int, std::pair<QString, QString>> persons;
    QString totalNet, totalRest;
    for (const auto& [r, cells] : rows) {
        const auto marca = cells.find(5);
        if (r > 3 && marca != cells.end() && cells.count(net))
            persons[marca->second.toInt()] = {cells.at(net), cells.count(rest) ? cells.at(rest) : QString()};
        // The general total: its net in the first of its two rows, the rest to pay too
        // (both even columns).
        if (cells.count(1) && cells.at(1).startsWith(QLatin1String("T O T A L"))) {
            totalNet = cells.count(net) ? cells.at(net).trimmed() : QString();
            totalRest = cells.count(rest) ? cells.at(rest).trimmed() : QString();
        }
    }
    const std::map<int, std::pair<QString, QString>> expected = {
        {301, {"2699", "2699"}}, {302, {"2455", "2455"}}, {303, {"5850", "4850"}}};
    EXPECT_EQ(persons, expected) << p.cells.toStdString();
    EXPECT_EQ(totalNet, QStringLiteral("11004"));
    EXPECT_EQ(totalRest, QStringLiteral("10004"));
}

// Every row of the reduced statement "Redus, fara detalii (1rd)" adds up to its gross
// ("Castig brut"), each part of it in its own column: each employee's row is given
// parts of distinct amounts, so that a column that reads a field too many, too few or
// another column's shows a figure other than the one below (and "Alte drep", the rest
// of the gross, moves by as much). The parts as the columns take them:
//   "Salar realizat" = worked salary (SalEfLuc) + delegation (LeiDeleg);
//   "Sporuri" = permanent + non-permanent increments (LeiSpPerm, LeiSpNepe) + night
//     work (LeiNoapte) + overtime (LeiSupli);
//   "OB / EV / ZS" = family events (LeiEvFam) + civic duties (LeiOblig) + study days
//     (LeiStudii);
//   "Lei conc" = leave (LeiConc) + leave paid in money (LeiCompConc);
//   "Somaj tehnic" = technical unemployment (LeiSoTeh);
//   "Foi de boala" = the certificates: the employer's (LB_Uni) and the fund's (LB_CAS)
//     days with their differences (LDCMFS, LDCMCAS);
//   "Alte drep" = what the gross holds besides: bonus PremBrut1, incentives Stimulente.
// 301: 4325 worked salary, nothing else: 4325 | 0 | 0 | 0 | 0 | 0 | 0, gross 4325.
// 302: salary 2800 + delegation 150 = 2950; increments 210 + 35 + 0 + 0 = 245; family
//   event 120 + civic duty 0 + study days 0 = 120; leave 0; technical unemployment
//   600; certificates 0; incentives 120 -> Alte drep 120;
//   gross 2950 + 245 + 120 + 0 + 600 + 0 + 120 = 4035.
// 303: salary 6000 + delegation 300 = 6300; increments 400 + 150 + 80 + 70 = 700;
//   family event 210 + civic duty 90 + study days 50 = 350; leave 1100 + 200 = 1300;
//   technical unemployment 0; certificates 120 + 30 + 200 + 50 = 400; bonus 500 ->
//   Alte drep 500; gross 6300 + 700 + 350 + 1300 + 0 + 400 + 500 = 9550.
TEST_F(MinimumWageMonthTest, EveryRowOfTheReducedStatementAddsUpToItsGross) {
    exec(QStringLiteral("UPDATE pCorvalt SET SalEfLuc=2800, LeiSpPerm=210, LeiSpNepe=35, Brut=4035, CastigBrut=4035 "
                        "WHERE Marca=302"));
    exec(QStringLiteral("UPDATE pExtensii SET LeiDeleg=150, LeiEvFam=120, LeiSoTeh=600, Stimulente=120 WHERE Marca=302"));
    exec(QStringLiteral("UPDATE pCorvalt SET SalEfLuc=6000, LeiSpPerm=400, LeiSpNepe=150, LeiStudii=50, LB_Uni=120, "
                        "LB_CAS=200, Brut=9550, CastigBrut=9550 WHERE Marca=303"));
    exec(QStringLiteral("UPDATE pExtensii SET LeiDeleg=300, LeiNoapte=80, LeiSupli=70, LeiEvFam=210, LeiOblig=90, "
                        "LeiConc=1100, LeiCompConc=200, LDCMFS=30, LDCMCAS=50, PremBrut1=500 WHERE Marca=303"));
    const liststesting::Printed p = print(0, 200);
    EXPECT_EQ(p.previews, 1);
    const auto rows = liststesting::DumpCells(p.cells);
    std::map<QString, int> column;
    for (const auto& [c, text] : rows.at(1)) column[text] = c;
    const QStringList parts = {"Salar realizat", "Sporuri",      "OB / EV / ZS", "Lei conc",
                               "Somaj tehnic",   "Foi de boala", "Alte drep",    "Castig brut"};
    for (const QString& part : parts)
        ASSERT_TRUE(column.count(part)) << part.toStdString() << "\n" << p.cells.toStdString();
    const auto amount = [](const std::map<int, QString>& cells, int c) {
        return cells.count(c) ? cells.at(c).trimmed().toInt() : 0;
    };
    std::map<int, std::vector<int>> persons;  // each employee's amounts, in the order of parts
    for (const auto& [r, cells] : rows) {
        const auto marca = cells.find(5);
        bool person = false;
        if (marca != cells.end()) marca->second.trimmed().toInt(&person);
        // A person's row; a total block spreads its sums over two rows.
        if (r <= 3 || !person || !cells.count(column["Castig brut"])) continue;
        std::vector<int>& got = persons[marca->second.toInt()];
        for (const QString& part : parts) got.push_back(amount(cells, column[part]));
    }
    const std::map<int, std::vector<int>> expected = {
        {301, {4325, 0, 0, 0, 0, 0, 0, 4325}},
        {302, {2950, 245, 120, 0, 600, 0, 120, 4035}},
        {303, {6300, 700, 350, 1300, 0, 400, 500, 9550}},
    };
    EXPECT_EQ(persons, expected) << p.cells.toStdString();
}

// The monthly slip: the untaxed amount on a line of its own and each contribution's
// base as the pay charges it, so that base x rate gives the amount printed: 301
// 25 % x 4125 = 1031.25 -> 1031, 10 % x 4125 = 412.5 -> 413; 303, who has none,
// keeps his whole gross as the base. The measuring view carries the new line too.
TEST_F(MinimumWageMonthTest, TheSlipShowsTheUntaxedAmountAndTheBasesCharged) {
    stravon::RoutineArgs args{Value(int32_t(1)), Value(int32_t(kYear)), Value(int32_t(kMonth)), Value(int32_t(77)),
                              Value(int32_t(0))};
    stravon::CallProcedure(DBConn, QStringLiteral("sp_GetFlutLines"), args);
    const auto lines = [](int marca) {
        QStringList out;
        auto rs = DBConn->Execute(
            QStringLiteral("SELECT C1, C2, C3, C4, C5 FROM TGetFlutLines77 WHERE Marca=%1 ORDER BY nrOrdine").arg(marca));
        for (; rs && !rs->Eof(); rs->MoveNext()) {
            QStringList texts;
            for (int i = 0; i < 5; ++i) texts << rs->Fields()->Item(i)->Value().toText();
            out << texts.join(QLatin1Char('|'));
        }
        return out;
    };
    const struct {
        int marca;
        QStringList wanted;
        QStringList absent;
    } cases[] = {
        {301,
         {"Castig brut||4325.00||", "Suma neimpozabila||200.00||", "Contributie pensii (CAS)|25.00%|4125.00|=|1031.00",
          "Contributie sanatate (CASS)|10.00%|4125.00|=|413.00"},
         {}},
        {303,
         {"Contributie pensii (CAS)|25.00%|10000.00|=|2500.00", "Contributie sanatate (CASS)|10.00%|10000.00|=|1000.00"},
         {"Suma neimpozabila"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.marca);
        const QStringList got = lines(c.marca);
        // The wanted lines stand in this order, one after the other.
        const qsizetype at = got.indexOf(c.wanted.first());
        ASSERT_GE(at, 0) << got.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(got.mid(at, c.wanted.size()), c.wanted) << got.join(QLatin1Char('\n')).toStdString();
        for (const QString& a : c.absent)
            for (const QString& l : got) EXPECT_FALSE(l.startsWith(a)) << l.toStdString();
    }
    auto rs = DBConn->Execute(QStringLiteral("SELECT C1, C3 FROM V_Fluturari_L0290 WHERE Cod_Unit=1"));
    QStringList measured;
    for (; rs && !rs->Eof(); rs->MoveNext())
        measured << rs->Fields()->Item(0)->Value().toText() + QLatin1Char('|') + rs->Fields()->Item(1)->Value().toText();
    EXPECT_EQ(measured, QStringList{QStringLiteral("Suma neimpozabila|200.00")});
}

}  // namespace
}  // namespace corvalt::lists::minwagemonthtest
