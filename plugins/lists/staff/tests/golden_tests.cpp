// The first edition's two-row and the second edition's four-row staff lists of
// one employee without components or increments, compared byte for byte with the
// dumps written by hand (golden/DERIVATION.md).
#include <QFile>

#include "controls/bound/DBTextBox.h"
#include "platform/value/testing/TestFolders.h"
#include "plugins/lists/staff/tests/staff_support.h"

namespace corvalt::plugins::stafftest {
namespace {

class StaffGoldenTest : public StaffTest {
protected:
    static QString golden(const char* name) {
        QFile f(corvalt::testing::testFolder("CORVALT_STAFF_GOLDEN", "/") + QLatin1String(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        return QString::fromUtf8(f.readAll());
    }
};

TEST_F(StaffGoldenTest, OneEmployeeOnTwoAndFourRows) {
    struct Case {
        EditionKind kind;
        int k;
        const char* file;
    };
    const Case cases[] = {{EditionKind::First, 2, "q880_stat_functii_2rd.txt"},
                          {EditionKind::Second, 4, "q904s_stat_functii_4rd.txt"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        vars.hospital({}, {});
        ASSERT_TRUE(make(c.kind));
        // Work place 2 holds Enea Vlad only; the employee rows and the general total.
        part->ck_Filt[1]->setChecked(true);
        part->DBtx_LocM->setText(QStringLiteral("2"));
        levels(true, false, false, true);
        const Shown s = print(c.k);
        ASSERT_EQ(s.previews, 1);
        EXPECT_EQ(s.cells.toStdString(), golden(c.file).toStdString());
    }
}

}  // namespace
}  // namespace corvalt::plugins::stafftest
