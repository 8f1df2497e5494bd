// The flat lists filled from the database and the head count per day behind them.
#include <QDate>
#include <QStringList>

#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/CalculNumarMediuHand.h"
#include "lists/tests/listcore_support.h"

namespace flattest {
namespace {

using corvalt::Value;

class FlatTest : public listcoretest::ListCoreTest {};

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

}  // namespace
}  // namespace flattest
