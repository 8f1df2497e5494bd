// Every statement the pre-pass composes for one configuration, with its values
// written in as the SQL trace shows it, against the golden file written by hand
// (tests/golden/DERIVATIONS.md): a change of the composed SQL is seen here. A carriage
// return inside a statement is written "<CR>"; one statement a line.
#include <QFile>

#include "payrun/tests/TurboTestSupport.h"
#include "platform/value/testing/TestFolders.h"

namespace corvalt::payrun {

namespace mod_CalcTurbo = pay::mod_CalcTurbo;

using corvalt::Value;

namespace {

TEST_F(TurboTest, TheStatementsOfOneConfigurationAreTheGoldenOnes) {
    GCf_ZiNorm = 21;
    GCf_NMZL = 21.5f;
    GCf_VRSp = Value(2400.5);
    // Components: 0 a percent joining the base, 1 fixed, 2 a percent, 12 fixed; 3 to 9 off.
    cfg(GCf_SBz, 0, 0, 1);
    cfg(GCf_SBz, 3, 0, 10);
    cfg(GCf_SBz, 4, 0, 1);
    cfg(GCf_SBz, 0, 1, 1);
    cfg(GCf_SBz, 0, 2, 1);
    cfg(GCf_SBz, 3, 2, 5);
    cfg(GCf_SBz, 0, 12, 1);
    GCf_SBzRot = Value(int16_t(1));
    GCf_ModRotSBz = Value(int16_t(0));
    GCf_SumRotSBz = Value(int16_t(10));
    // Tickets for main jobs, by the days of the month, rounded half up.
    GCf_DauTicMasa = 1;
    GCf_LimTicMasa = 0;
    GCf_RotTicMasa = 0;
    // Increments: 0 a percent, 1 by seniority brackets, 2 of a derived base sum, 3 per
    // working day; 4 to 29 off.
    for (int i : {0, 1, 2, 3}) cfg(GCf_Sp, 0, i, 1);
    for (int i : {0, 1, 2}) cfg(GCf_Sp, 6, i, 1);
    cfg(GCf_Sp, 7, 1, 1);
    cfg(GCf_Sp, 8, 2, 2);
    cfg(GCf_Sp, 9, 3, 1);
    exec(QStringLiteral("DELETE FROM pTranse"));  // nobody in a bracket: the zeroing statement runs
    host.clear();
    mod_CalcTurbo::kT_CalcTurbo(MonthParams::Current());
    QStringList statements;
    for (const QString& s : host.exec)
        statements << QString(s).replace(QLatin1Char('\r'), QStringLiteral("<CR>"));
    const QByteArray got = (statements.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
    QFile golden(corvalt::testing::testFolder("PAYRUN_GOLDEN_DIR", "/turbo_statements.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
    const QByteArray want = golden.readAll();
    if (got != want) {
        const QList<QByteArray> g = got.split('\n'), w = want.split('\n');
        for (qsizetype k = 0; k < std::max(g.size(), w.size()); ++k)
            if (k >= g.size() || k >= w.size() || g[k] != w[k]) {
                ADD_FAILURE() << "statement " << k + 1
                              << "\n got: " << (k < g.size() ? g[k].toStdString() : "")
                              << "\nwant: " << (k < w.size() ? w[k].toStdString() : "");
                break;
            }
    }
    EXPECT_EQ(got.size(), want.size());
}

}  // namespace

}  // namespace corvalt::payrun
