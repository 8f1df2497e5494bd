// The slips of a month with a sick-leave certificate, every model, for each kind of a
// table: a unit created for December 2026 as the clerk creates it, one employee, his
// certificate typed in the certificate window (its days from F6, its amounts from the
// window's own computation, stored by F9), an advance of 1000 lei typed, the month
// computed by the payroll run; then the lines of each slip as its procedure fills
// them: the standard and the detailed monthly slip, the extended one, the client's and
// the advance slip; and the standard slip as the preview window writes it, into the
// employee's e-mail file and into a PDF file, read back.
//
// Each slip must add up: the earnings lines (the hours worked, each paid absence)
// sum to "Castig brut", and "Castig brut" less each contribution, the tax, the
// advance and the deductions is "REST DE PLATA"; each contribution line is its rate
// of the base printed beside it, half up to a whole leu.
//
// The law of December 2026 as the new unit starts with it (shared legal values; the
// figures of the kinds as the payroll run's own test of the kinds derives them):
// - the certificate's daily base: its bases typed over 21 days, 10000 / 21 =
//   476.190476 -> 476.19 (4325 / 21 = 205.952380 -> 205.95 for the minimum-wage
//   employee), of which 55 % for an ordinary illness up to 7 days, 65 % for 8 to 14,
//   100 % for an emergency, 85 % for maternity and the care of a sick child, 80 % for
//   an accident at work; an amount is the daily amount times the days, half up;
// - the first day of an ordinary illness or an emergency is not paid; the employer
//   pays the next five working days, the fund the rest; maternity and the care of a
//   sick child are the fund's alone, maternity from its first day; an accident at work
//   the employer its first three days, the work-accident insurance from the fourth;
// - CAS 25 % on the salary and every indemnity but the accident's; CASS 10 % on the
//   salary, and on an ordinary illness's indemnity; no tax on maternity and the care of
//   a sick child (less their own CAS); tax 10 %; every contribution half up;
// - December 2026 has 21 working days of 8 hours (1 and 25 December are holidays);
//   the certificate starts on Monday 7 December; the employee works the working days
//   it leaves him (W days ill: 21 - W days, (21 - W) x 8 hours of a salary over 168);
//   the personal deduction, for a gross up to the minimum wage 20 % of it with no
//   dependant, 865, and none above the minimum wage + 2000 (every kind but the last);
// - the minimum wage 4325; its untaxed amount 200 lei for a full-time employee whose
//   base salary is the minimum wage and whose gross is up to 4600, prorated to the
//   days of the month he is paid for (worked and ill), half up.
#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <map>
#include <optional>
#include <vector>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "payrun/PayRun.h"
#include "payrun/tests/CertificateClerk.h"
#include "schema/SlipFilter.h"
#include "payrun/tests/NewUnitSupport.h"
#include "shell/tests/ShellTestSupport.h"
#include "slips/tests/sickleave/SlipSums.h"
#include "slips/tests/slips_support.h"

namespace corvalt::slips {

namespace {

using corvalt::Value;

constexpr int kUnit = 1, kYear = 2026, kMonth = 12, kMarca = 1;
constexpr int kInstance = 41;

// One certificate kind and the slip it gives, by hand.
struct Kind {
    const char* name;
    int16_t type;        // the certificate's type (CodBoala)
    const char* code;    // the indemnity code the type gives
    bool opinion;        // the labour inspectorate's opinion ticked (accidents)
    int lastDay;         // of December; the first is Monday 7
    int workingDays;     // W of the certificate
    int salary;          // the monthly salary
    int bases;           // the certificate's bases over 21 days
    std::vector<const char*> absences;  // the paid-absence lines, "label (days)||amount"
    double gross;        // "Castig brut"
    double untaxed;      // "Suma neimpozabila", 0 for no line
    double casBase, cas, cassBase, cass;
    double tax;
    double rest;         // "REST DE PLATA"
};

// clang-format off
const Kind kKinds[] = {
    // 7-9 December, W = 3, 55 %: day 1 unpaid, the employer days 2 and 3: 2 x 261.9045 =
    // 523.809 -> 524. Salary 10000 x 144 / 168 = 8571.43 -> 8571. Gross 9095; CAS 25 %
    // of 9095 = 2273.75 -> 2274; CASS 909.5 -> 910; taxable 9095 - 2274 - 910 = 5911,
    // tax 591.1 -> 591; rest 9095 - 2274 - 910 - 591 - 1000 = 4320.
    {"ordinary illness paid by the employer", 0, "01", false, 9, 3, 10000, 10000,
     {"Concediu medical angajator (2 zile)||524.00"}, 9095, 0, 9095, 2274, 9095, 910, 591, 4320},
    // 7-18 December, W = 10, 65 %: day 1 unpaid, the employer days 2 to 6: 5 x 309.5235
    // = 1547.6175 -> 1548, the fund 15 to 18: 4 x 309.5235 = 1238.094 -> 1238. Salary
    // 12600 x 88 / 168 = 6600. Gross 9386; CAS 2346.5 -> 2347; CASS 938.6 -> 939;
    // taxable 6100, tax 610; rest 9386 - 2347 - 939 - 610 - 1000 = 4490.
    {"ordinary illness paid by the employer and the fund", 0, "01", false, 18, 10, 12600, 10000,
     {"Concediu medical angajator (5 zile)||1548.00", "Concediu medical din buget (4 zile)||1238.00"},
     9386, 0, 9386, 2347, 9386, 939, 610, 4490},
    // 100 %: 5 x 476.19 = 2380.95 -> 2381, 4 x 476.19 = 1904.76 -> 1905. Gross 10886;
    // CAS 2721.5 -> 2722; CASS on the salary alone, 660; taxable 10886 - 2722 - 660 =
    // 7504, tax 750; rest 10886 - 2722 - 660 - 750 - 1000 = 5754.
    {"medical-surgical emergency at 100 %", 4, "06", false, 18, 10, 12600, 10000,
     {"Concediu medical angajator (5 zile)||2381.00", "Concediu medical din buget (4 zile)||1905.00"},
     10886, 0, 10886, 2722, 6600, 660, 750, 5754},
    // 7-11 December, W = 5, the fund from day 1: 5 x 404.7615 = 2023.8075 -> 2024.
    // Salary 10000 x 128 / 168 = 7619.05 -> 7619. Gross 9643; CAS 2410.75 -> 2411; CASS
    // 761.9 -> 762; untaxed 2024 less its CAS 506 = 1518, taxable 9643 - 2411 - 762 -
    // 1518 = 4952, tax 495.2 -> 495; rest 9643 - 2411 - 762 - 495 - 1000 = 4975.
    {"maternity", 3, "08", false, 11, 5, 10000, 10000,
     {"Concediu medical din buget (5 zile)||2024.00"}, 9643, 0, 9643, 2411, 7619, 762, 495, 4975},
    // The fund's alone, its first day paid (no incapacity): 10 x 404.7615 = 4047.615 ->
    // 4048. Gross 10648; CAS 2662; CASS 660; untaxed 4048 - 1012 = 3036, taxable 10648 -
    // 2662 - 660 - 3036 = 4290, tax 429; rest 10648 - 2662 - 660 - 429 - 1000 = 5897.
    {"care of a sick child", 2, "09", false, 18, 10, 12600, 10000,
     {"Concediu medical din buget (10 zile)||4048.00"}, 10648, 0, 10648, 2662, 6600, 660, 429, 5897},
    // With the opinion: the employer days 1 to 3: 3 x 380.952 = 1142.856 -> 1143, the
    // insurance 7 x 380.952 = 2666.664 -> 2667. Neither CAS nor CASS on them: gross
    // 10410, CAS 1650, CASS 660, taxable 8100, tax 810; rest 10410 - 1650 - 660 - 810 -
    // 1000 = 6290.
    {"accident at work", 6, "03", true, 18, 10, 12600, 10000,
     {"Concediu medical angajator (3 zile)||1143.00", "Concediu medical din buget (7 zile)||2667.00"},
     10410, 0, 6600, 1650, 6600, 660, 810, 6290},
    // At the minimum wage, 7-11 December, W = 5, 55 % of 205.95 = 113.2725: day 1 unpaid,
    // 4 x 113.2725 = 453.09 -> 453. Salary 4325 x 128 / 168 = 3295.24 -> 3295. Gross
    // 3748 (up to 4600); the untaxed amount for 16 days worked and 4 paid ill: 20 x 200
    // / 21 = 190.48 -> 190. CAS 25 % of 3748 - 190 = 3558: 889.5 -> 890; CASS 355.8 ->
    // 356; the gross below the minimum wage: the personal deduction 865; taxable 3748 -
    // 890 - 356 - 190 - 865 = 1447, tax 144.7 -> 145; rest 3748 - 890 - 356 - 145 - 1000
    // = 1357.
    {"ordinary illness at the minimum wage, its untaxed amount", 0, "01", false, 11, 5, 4325, 4325,
     {"Concediu medical angajator (4 zile)||453.00"}, 3748, 190, 3558, 890, 3558, 356, 145, 1357},
};
// clang-format on

// The procedures of the slip models, each with the table it fills and its arguments
// after the instance.
struct Model {
    const char* name;
    const char* procedure;
    const char* table;
    std::vector<Value> more;
};
const Model kModels[] = {
    {"standard", "sp_GetFlutLines", "TGetFlutLines", {Value(int32_t(0))}},
    {"detailed", "sp_GetFlutLines", "TGetFlutLines", {Value(int32_t(1))}},
    {"extended", "sp_GetFlutLinesX", "TGetFlutLinesX", {}},
    {"client's", "sp_GetFlutLinesM", "TGetFlutLinesM", schema::SlipFilter().ToArgs()},
};

using slipsums::Line;
double amountOf(const QString& t) {
    return slipsums::AmountOf(t);
}

class SlipKindsTest : public slipsums::NewUnitSlips {
protected:
    SlipKindsTest() : NewUnitSlips(kUnit, kYear, kMonth, kMarca, kInstance) {}
    void SetUp() override {
        // The unit, its employee, his work place and function; the month's working days
        // from its calendar, 21.
        NewUnitSlips::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(payrun::payruntest::NumberOf(QStringLiteral("SELECT ZiNorm FROM pCfgLuna") + month()), 21);
    }
    void TearDown() override {
        clerk.reset();
        NewUnitSlips::TearDown();
    }

    static QString month() {
        return QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3").arg(kUnit).arg(kYear).arg(kMonth);
    }
    static QString employee() { return month() + QStringLiteral(" AND Marca=%1").arg(kMarca); }
    static void exec(const QString& sql) { DBConn->Execute(sql); }

    // The kind's certificate typed in the window, its days by F6, stored by F9; the
    // employee's salary, hours and advance; the month computed by the run.
    void payMonth(const Kind& k, int serial) {
        exec(QStringLiteral("DELETE FROM pFoiBoala") + month());
        exec(QStringLiteral("UPDATE pCorvalt SET Salar=%1, OreEfLuc=%2").arg(k.salary).arg((21 - k.workingDays) * 8) +
             employee());
        exec(QStringLiteral("UPDATE pExtensii SET Avans=1000") + employee());
        clerk->type({kMarca, k.type, k.code, k.opinion, serial, QString::number(k.bases),
                     QDate(kYear, kMonth, 7), QDate(kYear, kMonth, k.lastDay)});
        if (HasFatalFailure()) return;
        payrun::PayRun run;
        run.Run();
        for (const payrun::RunFailure& f : run.Failures())
            ADD_FAILURE() << "the run failed at " << f.step.toStdString() << ": " << f.text.toStdString();
    }

    // The employee's lines of a model, in their order.
    static std::vector<Line> linesOf(const char* procedure, const char* table, const std::vector<Value>& more) {
        stravon::RoutineArgs args{Value(int32_t(kUnit)), Value(int32_t(kYear)), Value(int32_t(kMonth)),
                                  Value(int32_t(kInstance))};
        for (const Value& v : more) args.push_back(v);
        stravon::CallProcedure(DBConn, QLatin1String(procedure), args);
        auto rs = DBConn->Execute(QStringLiteral("SELECT TipLinie, C1, C2, C3, C4, C5 FROM %1%2 WHERE Marca=%3 "
                                                 "ORDER BY nrOrdine")
                                      .arg(QLatin1String(table))
                                      .arg(kInstance)
                                      .arg(kMarca));
        std::vector<Line> out;
        for (; rs && !rs->Eof(); rs->MoveNext()) {
            Line l;
            l.type = rs->Fields()->Item(0)->Value().toInt32();
            for (int i = 1; i <= 5; ++i) {
                const Value v = rs->Fields()->Item(i)->Value();
                l.texts << (v.isNull() ? QString() : v.toText().trimmed());
            }
            out.push_back(l);
        }
        return out;
    }

    // The slip adds up: its earnings to its gross, its gross less what it takes off to
    // its rest to pay; each contribution is its rate of its base. Returns the figures
    // read, by label, for the kind's own checks.
    static std::map<QString, QStringList> checkSlip(const std::vector<Line>& lines) {
        static const QStringList earnings{QStringLiteral("Ore lucrate"),
                                          QStringLiteral("Ore suplimentare"),
                                          QStringLiteral("Spor de noapte"),
                                          QStringLiteral("Concediu de odihna"),
                                          QStringLiteral("Concediu medical angajator"),
                                          QStringLiteral("Concediu medical din buget"),
                                          QStringLiteral("Ingrijire copil"),
                                          QStringLiteral("Diferente CM angajator"),
                                          QStringLiteral("Diferente CM din buget")};
        static const QStringList takenOff{QStringLiteral("Impozit"), QStringLiteral("Avans"),
                                          QStringLiteral("Retineri")};
        std::map<QString, QStringList> byLabel;
        double earned = 0, off = 0, gross = std::nan(""), rest = std::nan("");
        for (const Line& l : lines) {
            SCOPED_TRACE(l.joined().toStdString());
            const QStringList& t = l.texts;
            if (l.type == 51 || l.type == 52) {
                // A contribution: "label|rate|base|=|amount" or "code|label|base|rate|amount".
                const double r = amountOf(l.type == 51 ? t[1] : t[3]), base = amountOf(t[2]),
                             amount = amountOf(t[4]);
                EXPECT_EQ(std::floor(base * r / 100 + 0.5), amount);
                off += amount;
                byLabel[l.type == 51 ? t[0] : t[1]] = t;
            } else if (l.type == 41 || (l.type == 42 && t[0] != QLatin1String("ON"))) {
                earned += amountOf(t[3]);  // a bonus; the client's "ON" is the norm in hours
            } else if (l.type == 31) {
                byLabel[t[0]] = t;
                // A paid absence's label carries its days: "Concediu de odihna (5 zile)".
                if (earnings.contains(t[0].section(QStringLiteral(" ("), 0, 0))) earned += amountOf(t[2]);
                if (takenOff.contains(t[0])) off += amountOf(t[2]);
                if (t[0] == QLatin1String("Castig brut")) gross = amountOf(t[2]);
                if (t[0] == QLatin1String("*** REST DE PLATA ***")) rest = amountOf(t[2]);
            }
        }
        EXPECT_EQ(earned, gross) << "the earnings do not add up to the gross";
        EXPECT_EQ(gross - off, rest) << "the gross less what is taken off is not the rest to pay";
        return byLabel;
    }

    // The standard slip as the preview window writes it: the employee's e-mail file
    // and a PDF file of its pages, each read back.
    void writeSlip(std::vector<Line>& mail, QString& pdf) { slipsums::WriteSlip(kUnit, kYear, kMonth, kMarca, mail, pdf); }

    std::optional<payrun::payruntest::CertificateClerk> clerk{std::in_place, host};
    slipstest::TemporaryHome home;
    codes::testing::ProgramBoxes programBoxes;
};

TEST_F(SlipKindsTest, EverySlipOfEachKindAddsUpToItsRestToPay) {
    int serial = 300;
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.name);
        payMonth(k, ++serial);
        if (HasFatalFailure()) return;
        for (const Model& m : kModels) {
            SCOPED_TRACE(m.name);
            const std::vector<Line> lines = linesOf(m.procedure, m.table, m.more);
            ASSERT_FALSE(lines.empty());
            const std::map<QString, QStringList> f = checkSlip(lines);
            auto amount = [&f](const char* label, int i = 2) {
                const auto it = f.find(QLatin1String(label));
                return it == f.end() ? std::nan("") : amountOf(it->second.value(i));
            };
            EXPECT_EQ(amount("Castig brut"), k.gross);
            EXPECT_EQ(amount("*** REST DE PLATA ***"), k.rest);
            EXPECT_EQ(amount("Impozit"), k.tax);
            EXPECT_EQ(amount("Avans"), 1000);
            if (k.untaxed != 0) {
                EXPECT_EQ(amount("Suma neimpozabila"), k.untaxed);
            } else {
                EXPECT_EQ(f.count(QStringLiteral("Suma neimpozabila")), 0u);
            }
            // The contributions' bases and amounts: the monthly label or the client's.
            const bool client = QLatin1String(m.table) == QLatin1String("TGetFlutLinesM");
            const char* cas = client ? "Contributie pensii" : "Contributie pensii (CAS)";
            const char* cass = client ? "Contributie sanatate" : "Contributie sanatate (CASS)";
            EXPECT_EQ(amount(cas), k.casBase);
            EXPECT_EQ(amount(cas, 4), k.cas);
            EXPECT_EQ(amount(cass), k.cassBase);
            EXPECT_EQ(amount(cass, 4), k.cass);
            // The paid absences, each with its days and amount, in every model.
            QStringList absences;
            for (const Line& l : lines)
                if (l.type == 31 && (l.texts[0].startsWith(QLatin1String("Concediu medical")) ||
                                     l.texts[0].startsWith(QLatin1String("Ingrijire")) ||
                                     l.texts[0].startsWith(QLatin1String("Diferente CM"))))
                    absences << l.texts.mid(0, 3).join(QLatin1Char('|'));
            QStringList expected;
            for (const char* a : k.absences) expected << QLatin1String(a);
            EXPECT_EQ(absences, expected);
            // The client's norm is the hours of the normal working day, 8.
            if (client) {
                bool norm = false;
                for (const Line& l : lines) norm = norm || l.joined() == QLatin1String("ON|Norma zilnica (ore)||8.00|");
                EXPECT_TRUE(norm);
            }
        }
        // The e-mail file holds the standard slip's lines, and so does the PDF file,
        // each line's texts on one row of its page in their order.
        std::vector<Line> mail;
        QString pdf;
        writeSlip(mail, pdf);
        if (HasFatalFailure()) return;
        slipsums::ExpectWrittenAsListed(linesOf("sp_GetFlutLines", "TGetFlutLines", {Value(int32_t(0))}), mail, pdf);
        checkSlip(mail);
        // The advance slip holds the advance alone.
        QStringList advance;
        for (const Line& l : linesOf("sp_GetFlAvLines", "TGetFlAvLines", {})) advance << l.joined();
        EXPECT_TRUE(advance.contains(QStringLiteral("Avans||1000.00||"))) << advance.join(QLatin1Char('\n')).toStdString();
        for (const QString& l : advance) EXPECT_FALSE(l.startsWith(QLatin1String("Concediu"))) << l.toStdString();
    }
}

}  // namespace

}  // namespace corvalt::slips
