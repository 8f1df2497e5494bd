// The two- and four-row staff establishment statements of a small configuration,
// compared byte for byte with the dumps written by hand (golden/DERIVATION.md).
#include <QFile>

#include "controls/bound/DBTextBox.h"

#include "plugins/lists/tests/hospital_support.h"

namespace hospitaltest {
namespace {

class GoldenTest : public HospitalTest {
protected:
    static QString golden(const char* name) {
        QFile f(QStringLiteral(CORVALT_QUILLAR821_GOLDEN "/") + QLatin1String(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        return QString::fromUtf8(f.readAll());
    }
};

TEST_F(GoldenTest, TwoAndFourRowStatementsOfOneWorkPlace) {
    vars.hospital({{0, "Sal.tarifar", false}}, {{0, "Spor vechime", true}});
    ASSERT_TRUE(init());
    part->ck_Filt[1]->setChecked(true);
    part->DBtx_LocM->setText(QStringLiteral("1"));
    struct Case {
        int list;
        const char* file;
    };
    for (const Case& c : {Case{0, "stat_functii_2rd.txt"}, Case{2, "stat_functii_4rd.txt"}}) {
        SCOPED_TRACE(c.file);
        const Shown s = print(c.list);
        ASSERT_EQ(s.previews, 1);
        EXPECT_EQ(s.cells.toStdString(), golden(c.file).toStdString());
    }
}

}  // namespace
}  // namespace hospitaltest
