// The per-model-and-phase list with its four levels, compared byte for byte with
// the dump written by hand (golden/DERIVATION.md), and its printed totals.
#include <QFile>
#include <QRegularExpression>

#include "platform/value/testing/TestFolders.h"
#include "plugins/lists/production/tests/production_support.h"

namespace corvalt::plugins::productiontest {
namespace {

QString golden(const char* name) {
    QFile f(corvalt::testing::testFolder("CORVALT_QUILLAR929_GOLDEN", "/") + QLatin1String(name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
    return QString::fromUtf8(f.readAll());
}

class GoldenTest : public ProductionTest {};

TEST_F(GoldenTest, TheListWithTotalsByModelAndPhase) {
    corvalt::testing::FixedLocalNow clock(corvalt::Date::fromYmdHms(2024, 6, 3, 9, 5, 7));
    ASSERT_TRUE(init());
    period("2024-05-01", "2024-05-15");
    const Shown s = print(TotModFz(), true);
    ASSERT_EQ(s.previews, 1);
    EXPECT_EQ(s.colCount, 12);
    EXPECT_EQ(s.cells.toStdString(), golden("real_tot_mod_fz.txt").toStdString());
    if (!s.pdfText.isEmpty()) {
        // The totals print as hours and minutes.
        for (const char* total : {"6:30", "8:15", "16:30", "19:00", "18:30", "15:50"})
            EXPECT_TRUE(s.pdfText.contains(QLatin1String(total))) << total;
        EXPECT_TRUE(s.pdfText.contains(QRegularExpression(QStringLiteral("TOTAL GENERAL :\\s+19:00\\s+18:30"))))
            << s.pdfText.toStdString();
        EXPECT_TRUE(s.pdfText.contains(QRegularExpression(QStringLiteral("Ora :\\s+09:05:07")))) << s.pdfText.toStdString();
    }
}

}  // namespace
}  // namespace corvalt::plugins::productiontest
