// The stored gross of a fixture month against the figures worked out by hand in
// golden/gross_month.txt: benefits ranked by the unit's order, certificates of several
// types, a deleted child-care certificate, authorised absence paid as time worked, the
// 25 % reduction with its floor and a net salary of edition 99, each run as the run
// stores it.
#include <QFile>
#include <QRegularExpression>

#include <functional>
#include <map>

#define CORVALT_SETUP_ARTEFACTS "CORVALT_PAYRUN_ARTEFACTS"
#include "pay/tests/TaxTestSupport.h"
#include "payrun/tests/GoldenLines.h"
#include "payrun/tests/gross_TestSupport.h"
#include "platform/value/testing/TestFolders.h"

namespace corvalt::payrun {

namespace taxtest = pay::taxtest;

using corvalt::Currency;
using corvalt::Value;

namespace {

using goldentest::Expected;

std::map<QString, std::vector<Expected>> golden() {
    return goldentest::GoldenLines(corvalt::testing::testFolder("CORVALT_PAYRUN_GOLDEN", "/gross_month.txt"));
}

class GrossGoldenTest : public GrossTest {
protected:
    // The stored value of "<column>" of the employee's rows, or of
    // "pFoiBoala[<Nr_CCM>].<column>" of a certificate.
    static double storedValue(int marca, const QString& column) {
        static const QRegularExpression cert(QStringLiteral("^pFoiBoala\\[(\\w+)\\]\\.(\\w+)$"));
        const QRegularExpressionMatch m = cert.match(column);
        if (m.hasMatch())
            return scalar(QStringLiteral("SELECT %1 FROM pFoiBoala WHERE Marca=%2 AND Nr_CCM='%3'")
                              .arg(m.captured(2))
                              .arg(marca)
                              .arg(m.captured(1)))
                .toDouble();
        auto cat = stravon::CatalogueSnapshot::Of(*DBConn);
        const char* table = cat->ColumnExists(QStringLiteral("pCorvalt"), column) ? "pCorvalt" : "pExtensii";
        return stored(table, column.toLatin1().constData(), marca).toDouble();
    }

    // A new employee of the month whose gross before the gross-up is his salary.
    static void employee(int marca, double salar) {
        addEmployee(marca, salar);
        put(QStringLiteral("OreInvo=0"), marca);
    }

    void runAndCompare(const QString& run, const std::vector<Expected>& lines) {
        keepOnly({61, 62, 63, 64, 65, 66});
        payrun::PayRun pay;
        pay.Run();
        for (const payrun::RunFailure& f : pay.Failures())
            ADD_FAILURE() << f.marca << " " << f.step.toStdString() << " " << f.text.toStdString();
        for (const Expected& e : lines) {
            SCOPED_TRACE((run + QLatin1Char(' ') + QString::number(e.marca) + QLatin1Char(' ') + e.column +
                          QStringLiteral(" | ") + e.derivation)
                             .toStdString());
            EXPECT_DOUBLE_EQ(storedValue(e.marca, e.column), e.value);
        }
    }
};

TEST_F(GrossGoldenTest, StoredGrossOfTheFixtureMonth) {
    const auto lines = golden();
    ASSERT_EQ(lines.size(), 3u);

    // Run A: benefits, certificates.
    GCf_2023 = 1;
    GCf_PrAlteDed = Currency::fromInt(33);
    GCf_OrdineaAlteDed = QStringLiteral("213456789");
    GCf_AlteDedNumerar[2] = 1;
    GCf_maxmobilitate = Currency::fromInt(1500);
    GCf_maxhrana = Currency::fromInt(30);
    GCf_LimDedEduUnitate = Currency::fromInt(1200);
    GCf_CuDetFB = 1;
    GCf_FBdAsS = GCf_OUG3 = GCf_OUG8 = 1;
    GCf_CASS_CMOug158 = GCf_OUG34din2024 = 1;
    GCf_DataOUG34 = QStringLiteral("'2024-04-01'");
    GCf_BoSLScImp = 1;
    GCf_BzInvo = 1;
    employee(61, 5000);
    put(QStringLiteral("LeiHrana=700, LeiMobilitate=600, LeiEduUnitateLC=500, LeiEduUnitateLC_nrcopii=1"), 61);
    employee(62, 4200);
    certificate(QStringLiteral("Nr_CCM='c1', CodBoala=0, CodIAS='01', PrClcFB=75, AccBzZClc=1, BazaZil=100, zBu=3, "
                               "zBa=2, zBCal=7, D_SfFB='2024-05-07'"),
                62);
    certificate(QStringLiteral("Nr_CCM='c2', CodBoala=3, CodIAS='08', PrClcFB=100, AccBzZClc=1, BazaZil=120, zBa=4, "
                               "zBCal=4, D_SfFB='2024-05-20'"),
                62);
    certificate(QStringLiteral("Nr_CCM='c3', CodBoala=7, CodIAS='02', Aviz=1, PrClcFB=100, AccBzZClc=0, BzZClc=90, "
                               "zBa=2, zBCal=2, D_SfFB='2024-05-25'"),
                62);
    employee(63, 4200);
    put(QStringLiteral("ZB_ICop=5, LB_ICop=400"), 63);
    certificate(QStringLiteral("Nr_CCM='c4', CodBoala=0, CodIAS='01', PrClcFB=75, AccBzZClc=1, BazaZil=80, zBu=2, "
                               "zBCal=2, D_SfFB='2024-05-14'"),
                63);
    employee(66, 4200);
    put(QStringLiteral("OreEfLuc=152, ZileEfLuc=19, OreInvo=16, LeiHrana=700"), 66);
    runAndCompare(QStringLiteral("A"), lines.at(QStringLiteral("A")));

    // Run B: the 25 % reduction.
    TearDown();
    SetUp();
    GCf_DimBrutL118 = 1;
    GCf_SalMin = Value(Currency::fromInt(3400));
    employee(64, 4200);
    put(QStringLiteral("PremBrut1=200"), 64);
    runAndCompare(QStringLiteral("B"), lines.at(QStringLiteral("B")));

    // Run C: a net salary of edition 99.
    TearDown();
    SetUp();
    taxtest::PlainMonth();
    GCf_ModCReal = Value(int16_t(99));
    employee(65, 4200);
    put(QStringLiteral("MkSal=1, SalNeg=4200, TipContr=12, TipAnga=0, AlteDrept=100"), 65);
    runAndCompare(QStringLiteral("C"), lines.at(QStringLiteral("C")));
}

}  // namespace

}  // namespace corvalt::payrun
