// The two- and four-row staff establishment statements of a small configuration,
// compared byte for byte with the dumps written by hand (golden/DERIVATION.md).
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include "controls/bound/DBTextBox.h"
#include "platform/value/testing/TestFolders.h"

#include "plugins/lists/tests/hospital_support.h"

namespace corvalt::plugins::hospitaltest {
namespace {

class GoldenTest : public HospitalTest {
protected:
    // The helper returns a string, and the ASSERT macros only work in functions returning void, so
    // a missing file is recorded with EXPECT. The text is then empty and the comparison fails as
    // well.
    static QString golden(const char* name) {
        QFile f(corvalt::testing::testFolder("CORVALT_QUILLAR821_GOLDEN", "/") + QLatin1String(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        return QString::fromUtf8(f.readAll());
    }
};

TEST_F(GoldenTest, TwoAndFourRowStatementsOfOneWorkPlace) {
    // Replaces the fixture's configuration with one component and one increment. It has to precede
    // init, which is handed these host values.
    vars.hospital({{0, "Sal.tarifar", false}}, {{0, "Spor vechime", true}});
    ASSERT_TRUE(init());
    part->ck_Filt[1]->setChecked(true);
    // Work place 1 holds only employees 101 and 102 of the hospital's month, which keeps the dump
    // short enough to derive by hand.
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

TEST_F(GoldenTest, OneBlockOfThePayStatementByActivityWithItsTotals) {
    const QString key = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5");
    exec(*conn, QStringLiteral("DELETE FROM pActivitati") + key);
    // HospitalMonth gives all its employees activity 1, so this single row names the activity for
    // each of them.
    exec(*conn, QStringLiteral("INSERT INTO pActivitati (Cod_Unit, Anul, Luna, Cod_Acti, Den_Acti) VALUES "
                               "(1, 2024, 5, 1, 'Spital')"));
    // These switches of the month are turned off before init, so that the statement is built from
    // a fixed configuration.
    QStringList off;
    for (const char* c : {"CuOreNoapte", "CuOreGarda", "CuOreSupli", "CuDeleg", "CuAvans"})
        off << QLatin1String(c) + QStringLiteral("=0");
    exec(*conn, QStringLiteral("UPDATE pCfgExt SET ") + off.join(QLatin1Char(',')) + key);
    vars.hospital({{0, "Sal.tarifar", false}}, {});
    ASSERT_TRUE(init());
    // Ticks persons, work place and general total, and leaves out the activity level at index 2.
    for (int i = 0; i < 4; ++i) part->x_Niv[size_t(i)]->setChecked(i == 0 || i == 1 || i == 3);
    part->ck_Filt[1]->setChecked(true);
    // Only employee 105 works at place 2, so the block and its totals describe one person.
    part->DBtx_LocM->setText(QStringLiteral("2"));
    part->ls_TipLista->setCurrentRow(3);
    const Shown s = Capture([this] { part->SelLsPart(); }, true);
    ASSERT_EQ(s.previews, 1);  // a filter is ticked: no CAS summary
    EXPECT_EQ(s.cells.toStdString(), golden("stat_plata_activitati.txt").toStdString());
    // Both the text and the picture are optional: without the pdftotext tool or a rendered page
    // these parts are skipped, and the comparison of the cells decides alone.
    if (!s.pdfText.isEmpty()) {
        // The text tool closes up the spaced-out letters of the general total.
        EXPECT_TRUE(s.pdfText.contains(QRegularExpression(QStringLiteral("T\\s*O\\s*T\\s*A\\s*L\\s+G\\s*E\\s*N"))));
        EXPECT_TRUE(s.pdfText.contains(QStringLiteral("TOTAL LOC DE MUNCA : 2 - Birou")));
        EXPECT_TRUE(s.pdfText.contains(QStringLiteral("1500,00")));
    }
    if (!s.firstPage.isNull()) {
        QDir().mkpath(corvalt::testing::testFolder("CORVALT_QUILLAR821_ARTEFACTS"));
        s.firstPage.save(corvalt::testing::testFolder("CORVALT_QUILLAR821_ARTEFACTS", "/stat_plata_activitati_p1.png"));
    }
}

}  // namespace
}  // namespace corvalt::plugins::hospitaltest
