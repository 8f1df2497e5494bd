// A line for every pay element: the slips of a month in which every amount the pay
// moves between the gross and the rest to pay (the pay's own list of them,
// fields::kPayElements) is not 0, each model's lines read back and summed.
//
// The month rows are written here as the pay stores them, one employee for each
// column of the list and one with all of them, each of a unit created for December
// 2026 as the clerk creates it. Every employee has 168 hours worked paid 5000 lei
// (LeiReal) and nothing else but his element(s); the totals are those the pay writes
// for them by its own sums:
// - the gross CastigBrut: the time worked, plus each element the pay adds to the gross,
//   less each it takes off it;
// - the rest to pay RestPlata: the gross less each element taken from the net (the
//   contributions, their differences, the tax, the advances, the deductions, a benefit
//   given in kind) plus each paid beside it (the employer's part of a contribution or
//   of the tax, the death aid, the special bonuses, the regularisation of the tax, the
//   differences of the rest to pay, the sums without tax, the interests);
// - an element that moves a base or the taxable income only moves neither.
// So an employee whose element is 100 lei has a gross of 5000 or 5100 (4900 for what is
// taken off the gross), and a rest of 5000, 5100 or 4900; his slip must show the 100
// on a line of what it does, and every slip must add up. A column added to the list
// without a line of its own fails here.
#include <QApplication>

#include <algorithm>
#include <map>
#include <optional>
#include <vector>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "pay/Fields.h"
#include "payrun/PayRun.h"
#include "payrun/tests/CertificateClerk.h"
#include "payrun/tests/NewUnitSupport.h"
#include "shell/modInit.h"
#include "shell/tests/ShellTestSupport.h"
#include "slips/tests/sickleave/SlipSums.h"
#include "slips/tests/slips_support.h"

namespace corvalt::slips {

namespace {

namespace fields = pay::myModSF::fields;
using pay::myModSF::fields::PayMove;
using slipsums::Role;
using corvalt::Value;

constexpr int kUnit = 1, kYear = 2026, kMonth = 12;
constexpr int kInstance = 43;
constexpr int kFirst = 100;          // the first employee of one element
constexpr int kSlot = 99;            // the employee of an increment (slot 3)
constexpr int kAll = 500;            // the employee of every element at once
constexpr int kCard = 501;           // paid on his card
constexpr double kWorked = 5000;

QString month() {
    return QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3").arg(kUnit).arg(kYear).arg(kMonth);
}

// The columns of the list, each once, with the moves it makes (a benefit in kind two).
struct Element {
    QString column;
    std::vector<PayMove> moves;
};
std::vector<Element> elements() {
    std::vector<Element> out;
    for (const auto& e : fields::kPayElements) {
        auto it = std::find_if(out.begin(), out.end(), [&](const Element& x) {
            return x.column.compare(e.column.name(), Qt::CaseInsensitive) == 0;
        });
        if (it == out.end()) {
            out.push_back({e.column.name(), {}});
            it = out.end() - 1;
        }
        it->moves.push_back(e.move);
    }
    return out;
}

// The role of a slip line that shows a move of the pay.
Role roleOf(PayMove m) {
    switch (m) {
        case PayMove::Gross:
        case PayMove::GrossLess: return Role::Earning;
        case PayMove::BaseLess:
        case PayMove::BaseMore: return Role::Shown;
        case PayMove::NetLess: return Role::Less;
        case PayMove::NetMore: return Role::More;
    }
    return Role::Unknown;
}
// What the move does to the gross and to the rest to pay, for an amount a.
double toGross(PayMove m, double a) {
    return m == PayMove::Gross ? a : m == PayMove::GrossLess ? -a : 0;
}
double toRest(PayMove m, double a) {
    return toGross(m, a) + (m == PayMove::NetLess ? -a : m == PayMove::NetMore ? a : 0);
}

class PayElementSlips : public slipsums::NewUnitSlips {
protected:
    PayElementSlips() : NewUnitSlips(kUnit, kYear, kMonth, 1, kInstance) {}
    void SetUp() override {
        NewUnitSlips::SetUp();
        if (HasFatalFailure()) return;
        // The columns of the month row: a name both tables have is the extension's, as
        // the pay reads it.
        for (const char* t : {"pExtensii", "pCorvalt"}) {
            auto rs = DBConn->Execute(QStringLiteral("SELECT * FROM %1 WHERE 1 = 0").arg(QLatin1String(t)));
            ASSERT_TRUE(rs);
            for (int32_t i = 0; i < rs->Fields()->Count(); ++i) {
                const QString name = rs->Fields()->Item(i)->Name().toLower();
                if (!tableOf.count(name)) tableOf[name] = QLatin1String(t);
            }
        }
    }

    // An employee of the month with 168 hours worked paid 5000 and nothing else.
    void hire(int marca) {
        DBConn->Execute(QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, Nume, Prenume, DataUnit, DataNast) "
                                       "VALUES (%1, %2, 'ANGAJAT', 'UNU', %3, %4)")
                            .arg(kUnit)
                            .arg(marca)
                            .arg(stravon::Dialect::DateLiteral(*DBConn, corvalt::Date::fromYmd(2026, 1, 5)),
                                 stravon::Dialect::DateLiteral(*DBConn, corvalt::Date::fromYmd(1985, 3, 12))));
        ASSERT_TRUE(staff::ModSQLs::InsCorvaltGol(int16_t(kYear), int16_t(kMonth), marca, QStringLiteral("ANGAJAT UNU")));
        ASSERT_TRUE(staff::ModSQLs::InsExtensiiGol(int16_t(kYear), int16_t(kMonth), marca));
        set(marca, {{QStringLiteral("Cod_LocM"), 1}, {QStringLiteral("Cod_Func"), 1}, {QStringLiteral("OreEfLuc"), 168},
                    {QStringLiteral("LeiReal"), kWorked}});
    }
    // Columns of an employee's month row written, each in its table.
    void set(int marca, const std::vector<std::pair<QString, double>>& values) {
        std::map<QString, QStringList> byTable;
        for (const auto& [column, v] : values) {
            const auto it = tableOf.find(column.toLower());
            ASSERT_NE(it, tableOf.end()) << "no month table has " << column.toStdString();
            byTable[it->second] << QStringLiteral("%1=%2").arg(column).arg(v, 0, 'f', 2);
        }
        for (const auto& [table, assignments] : byTable)
            DBConn->Execute(QStringLiteral("UPDATE %1 SET %2").arg(table, assignments.join(QStringLiteral(", "))) + month() +
                            QStringLiteral(" AND Marca=%1").arg(marca));
    }
    // The employee's elements written with their amounts, and the gross and the rest to
    // pay the pay makes of them.
    void pay(int marca, const std::vector<std::pair<Element, double>>& amounts, bool card = false) {
        double gross = kWorked, rest = kWorked;
        std::vector<std::pair<QString, double>> values;
        for (const auto& [e, a] : amounts) {
            // The time worked is an element of its own: its amount comes on top of the 5000.
            const bool worked = e.column.compare(QLatin1String("LeiReal"), Qt::CaseInsensitive) == 0;
            values.emplace_back(e.column, worked ? kWorked + a : a);
            for (PayMove m : e.moves) {
                gross += toGross(m, a);
                rest += toRest(m, a) - toGross(m, a);
            }
        }
        rest += gross - kWorked;
        values.emplace_back(QStringLiteral("CastigBrut"), gross);
        values.emplace_back(QStringLiteral("RestPlata"), card ? 0 : rest);
        values.emplace_back(QStringLiteral("RestPlCard"), card ? rest : 0);
        set(marca, values);
        expected[marca] = {gross, rest};
    }

    std::map<QString, QString> tableOf;
    std::map<int, std::pair<double, double>> expected;  // the gross and the rest to pay
    slipstest::TemporaryHome home;
    codes::testing::ProgramBoxes programBoxes;
};

TEST_F(PayElementSlips, EveryElementOfThePayHasItsLineAndEverySlipAddsUp) {
    const std::vector<Element> list = elements();
    ASSERT_FALSE(list.empty());
    // One employee for each element, its amount 100; the increment of slot 3, 100.
    for (size_t i = 0; i < list.size(); ++i) {
        hire(kFirst + int(i));
        if (HasFatalFailure()) return;
        pay(kFirst + int(i), {{list[i], 100}});
    }
    hire(kSlot);
    const Element slot{QStringLiteral("Lei_Sp3"), {PayMove::Gross}};
    pay(kSlot, {{slot, 100}});
    // One with every element at once, each its own amount: 10, 20, 30, ...; one whose
    // rest to pay goes to his card.
    hire(kAll);
    hire(kCard);
    if (HasFatalFailure()) return;
    std::vector<std::pair<Element, double>> all{{slot, 5}};
    for (size_t i = 0; i < list.size(); ++i) all.emplace_back(list[i], 10.0 * double(i + 1));
    pay(kAll, all);
    pay(kCard, {{list[1], 100}}, true);
    // The employee of the unit's own making is not of this month's figures.
    DBConn->Execute(QStringLiteral("DELETE FROM pCorvalt") + month() + QStringLiteral(" AND Marca=1"));
    DBConn->Execute(QStringLiteral("DELETE FROM pExtensii") + month() + QStringLiteral(" AND Marca=1"));

    for (const slipsums::Model& m : slipsums::Models()) {
        SCOPED_TRACE(m.name);
        const auto slips = slipsums::LinesOf(m, kUnit, kYear, kMonth, kInstance);
        ASSERT_EQ(slips.size(), expected.size());
        for (const auto& [marca, figures] : expected) {
            SCOPED_TRACE("employee " + std::to_string(marca));
            const auto found = slips.find(marca);
            ASSERT_NE(found, slips.end());
            const slipsums::Read r = slipsums::ReadSlip(found->second);
            slipsums::ExpectAddsUp(r);
            EXPECT_EQ(r.gross, figures.first);
            EXPECT_EQ(r.rest, figures.second);
            // Each move of the employee's one element on a line of what it does.
            const bool one = marca >= kFirst && marca < kFirst + int(list.size());
            const Element* e = one ? &list[size_t(marca - kFirst)] : marca == kSlot ? &slot : nullptr;
            if (!e) continue;
            SCOPED_TRACE(e->column.toStdString());
            for (PayMove move : e->moves) {
                const bool worked = e->column.compare(QLatin1String("LeiReal"), Qt::CaseInsensitive) == 0;
                const double shown = move == PayMove::GrossLess ? -100 : worked ? kWorked + 100 : 100;
                bool onItsLine = false;
                for (const auto& a : r.amounts) onItsLine = onItsLine || (a.role == roleOf(move) && a.value == shown);
                EXPECT_TRUE(onItsLine) << "no line shows what the element does";
            }
        }
    }
}

// Four months of an employee computed by the payroll run of a new unit of December 2026
// (21 working days of 8 hours), each slip read in every model and summed; the figures
// worked by hand from the law of the month (shared legal values: minimum wage 4325,
// CAS 25 %, CASS 10 %, tax 10 %, each half up to a whole leu; the untaxed 200 lei of
// a full-time employee whose base salary is the minimum wage and whose gross is up to
// 4600; the personal deduction of no dependant 20 % of the minimum wage at a gross up
// to it):
struct Month {
    const char* name;
    int salary;
    int hours;                                          // worked
    std::vector<std::pair<const char*, int>> extension;  // typed into the month's extension row
    std::vector<std::pair<const char*, int>> row;        // typed into the month row
    int maternalRisk;                                    // the bases of a certificate of maternal risk,
                                                         // 7-18 December, over 21 days (0: none)
    std::vector<const char*> lines;                      // "label||amount" lines the slip must hold
    double gross, cas, cass, tax, rest;
};
// clang-format off
const Month kMonths[] = {
    // (a) 10000 for the whole month, a gross bonus of 1000 and incentives of 500 (the
    // unit pays incentives: its switch "CuStimul" on, as the month's parameters set it
    // before the clerk types them). Gross
    // 10000 + 1000 + 500 = 11500; CAS 25 % of 11500 = 2875; CASS 10 % of 11500 = 1150
    // (the incentives are salary income); no deduction above 4325 + 2000; taxable 11500
    // - 2875 - 1150 = 7475, tax 747.5 -> 748; rest 11500 - 2875 - 1150 - 748 = 6727.
    {"a bonus and incentives", 10000, 168, {{"PremBrut1", 1000}, {"Stimulente", 500}}, {}, 0,
     {"Premiu brut (1)||1000.00", "Stimulente||500.00"}, 11500, 2875, 1150, 748, 6727},
    // (b) the minimum wage for the whole month, a health insurance paid by the unit of
    // 100 lei a benefit (no limit of its deductible part typed: all of it in the bases),
    // and the personal deduction. Gross 4325; its untaxed 200; CAS 25 % of 4325 - 200 +
    // 100 = 4225: 1056.25 -> 1056; CASS 422.5 -> 423; the deduction 20 % of 4325 = 865;
    // taxable 4325 - 1056 - 423 - 200 - 865 + 100 = 1881, tax 188.1 -> 188; rest 4325 -
    // 1056 - 423 - 188 = 2658 (the benefit is not paid in cash).
    {"a benefit and the personal deduction", 4325, 168, {}, {{"LeiSanatateLC", 100}}, 0,
     {"Avantaje||100.00", "Deducere personala||865.00", "Suma neimpozabila||200.00"}, 4325, 1056, 423, 188, 2658},
    // (c) 12600 (600 a day) and maternal risk 7 to 18 December, 10 working days paid by
    // the fund from the first at 75 % of a daily base of 10000 / 21 = 476.19: 357.1425 a
    // day, 3571.425 -> 3571. Salary 12600 x 88 / 168 = 6600. Gross 10171; CAS 25 % of
    // 10171 = 2542.75 -> 2543; CASS on the salary, 660; the indemnity is not taxed, less
    // its own CAS (25 % of 3571 = 892.75 -> 893): 2678 without tax; taxable 10171 -
    // 2543 - 660 - 2678 = 4290, tax 429; rest 10171 - 2543 - 660 - 429 = 6539.
    {"maternal risk", 12600, 88, {}, {}, 10000,
     {"Concediu medical din buget (10 zile)||3571.00", "Venituri scutite||2678.00"}, 10171, 2543, 660, 429, 6539},
    // (d) the minimum wage, a gross bonus of 300, maternal risk 7 to 18 December on bases
    // of 4325: 4325 / 21 = 205.95 a day, 75 %: 154.4625, 10 days 1544.625 -> 1545;
    // salary 4325 x 88 / 168 = 2265.48 -> 2265. Gross 2265 + 1545 + 300 = 4110 (up to
    // 4600, base salary the minimum wage, 21 days worked or ill: the untaxed 200). CAS
    // 25 % of 4110 - 200 = 3910: 977.5 -> 978; CASS on the salary and the bonus, 2565 -
    // 200 = 2365: 236.5 -> 237; the indemnity less its CAS (386.25 -> 386) untaxed, 1159;
    // the gross less that, 2951, is up to the minimum wage: the deduction 865; taxable
    // 4110 - 978 - 237 - 200 - 1159 - 865 = 671, tax 67.1 -> 67; rest 4110 - 978 - 237 -
    // 67 = 2828.
    {"a bonus, maternal risk and the personal deduction", 4325, 88, {{"PremBrut1", 300}}, {}, 4325,
     {"Premiu brut (1)||300.00", "Concediu medical din buget (10 zile)||1545.00", "Suma neimpozabila||200.00",
      "Deducere personala||865.00", "Venituri scutite||1159.00", "Venit impozabil||671.00"},
     4110, 978, 237, 67, 2828},
};
// clang-format on

class PaidMonthSlips : public PayElementSlips {
protected:
    void TearDown() override {
        clerk.reset();
        PayElementSlips::TearDown();
    }
    std::optional<payrun::payruntest::CertificateClerk> clerk{std::in_place, host};
};

TEST_F(PaidMonthSlips, EachSlipOfTheMonthLeadsToItsRestToPay) {
    int serial = 400;
    for (const Month& m : kMonths) {
        SCOPED_TRACE(m.name);
        DBConn->Execute(QStringLiteral("DELETE FROM pFoiBoala") + month());
        std::vector<std::pair<QString, double>> typed{{QStringLiteral("Salar"), double(m.salary)},
                                                     {QStringLiteral("OreEfLuc"), double(m.hours)}};
        for (const auto& [c, v] : m.extension) typed.emplace_back(QLatin1String(c), v);
        for (const auto& [c, v] : m.row) typed.emplace_back(QLatin1String(c), v);
        // The elements of the case before are 0 again.
        for (const Month& other : kMonths)
            for (const auto& list : {other.extension, other.row})
                for (const auto& [c, v] : list)
                    if (std::none_of(typed.begin(), typed.end(), [&](const auto& t) { return t.first == QLatin1String(c); }))
                        typed.emplace_back(QLatin1String(c), 0);
        set(1, typed);
        // The unit pays incentives in the month of the incentives alone.
        const bool incentives = std::any_of(m.extension.begin(), m.extension.end(),
                                            [](const auto& e) { return qstrcmp(e.first, "Stimulente") == 0; });
        DBConn->Execute(QStringLiteral("UPDATE pCfgExt SET CuStimul=%1").arg(incentives ? 1 : 0) + month());
        auto unit = DBConn->Execute(QStringLiteral("SELECT * FROM CfgCorvalt WHERE CodNod=%1 AND Curent>0").arg(kUnit));
        ASSERT_TRUE(modInit::InitCfgUnit(unit) && modInit::InitCodeZeroRows() && modInit::InitConfig());
        if (m.maternalRisk) {
            clerk->type({1, 10, "15", false, ++serial, QString::number(m.maternalRisk), QDate(kYear, kMonth, 7),
                         QDate(kYear, kMonth, 18)});
            if (HasFatalFailure()) return;
        }
        payrun::PayRun run;
        run.Run();
        for (const payrun::RunFailure& f : run.Failures())
            ADD_FAILURE() << "the run failed at " << f.step.toStdString() << ": " << f.text.toStdString();
        for (const slipsums::Model& model : slipsums::Models()) {
            SCOPED_TRACE(model.name);
            const auto slips = slipsums::LinesOf(model, kUnit, kYear, kMonth, kInstance);
            const auto found = slips.find(1);
            ASSERT_NE(found, slips.end());
            const slipsums::Read r = slipsums::ReadSlip(found->second);
            slipsums::ExpectAddsUp(r);
            EXPECT_EQ(r.gross, m.gross);
            EXPECT_EQ(r.rest, m.rest);
            QStringList all;
            std::map<QString, double> contributions;
            for (const slipsums::Line& l : found->second) {
                all << l.texts.mid(0, 3).join(QLatin1Char('|'));
                if (l.type == 51) contributions[l.texts[0]] = slipsums::AmountOf(l.texts[4]);
                if (l.type == 52) contributions[l.texts[1]] = slipsums::AmountOf(l.texts[4]);
                if (l.type == 31 && l.texts[0] == QLatin1String("Impozit")) {
                    EXPECT_EQ(slipsums::AmountOf(l.texts[2]), m.tax);
                }
            }
            const bool client = QLatin1String(model.table) == QLatin1String("TGetFlutLinesM");
            EXPECT_EQ(contributions[client ? QStringLiteral("Contributie pensii") : QStringLiteral("Contributie pensii (CAS)")],
                      m.cas);
            EXPECT_EQ(contributions[client ? QStringLiteral("Contributie sanatate")
                                           : QStringLiteral("Contributie sanatate (CASS)")],
                      m.cass);
            for (const char* line : m.lines)
                EXPECT_TRUE(all.contains(QLatin1String(line))) << line << "\n" << all.join(QLatin1Char('\n')).toStdString();
        }
        // The standard slip as it is printed into a PDF file and written for e-mail.
        std::vector<slipsums::Line> mail;
        QString pdf;
        slipsums::WriteSlip(kUnit, kYear, kMonth, 1, mail, pdf);
        if (HasFatalFailure()) return;
        slipsums::ExpectWrittenAsListed(slipsums::LinesOf(slipsums::Models().front(), kUnit, kYear, kMonth, kInstance)[1],
                                        mail, pdf);
        const slipsums::Read r = slipsums::ReadSlip(mail);
        slipsums::ExpectAddsUp(r);
        EXPECT_EQ(r.rest, m.rest);
    }
}

}  // namespace

}  // namespace corvalt::slips
