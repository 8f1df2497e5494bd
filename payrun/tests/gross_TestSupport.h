// What the suites of the gross totals, the benefits and the sick-leave pay share: the
// run's test base with every rule of stages 16 to 20 switched off, the employee's
// computation, and certificates written straight into the month's table.
#pragma once

#include <QWidget>
#include <QtTest/QTest>

#include "payrun/GrossStages.h"
#include "payrun/tests/RunTestSupport.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/wfActions.h"

namespace corvalt::payrun {

// Suites derive from this and switch on the rules they test after calling this SetUp; BenefitsTest
// does so for the benefits of 2023.
class GrossTest : public RunTest {
protected:
    void SetUp() override {
        // The base goes first, so that the values assigned below are the ones that stand when the
        // test begins.
        RunTest::SetUp();
        using corvalt::Currency;
        using corvalt::Value;
        GCf_CuSoTeh = GCf_SoTehScAjat = GCf_BzSoTeh = GCf_SoTehPlafonat = Value(int16_t(0));
        GCf_PrSoTeh = Value(int16_t(0));
        GCf_TichCadouContrib = 0;
        GCf_DimBrutL118 = GCf_DimBrutL118FaraStim = GCf_DimBrutL118FaraPrimaVac = 0;
        GCf_DimBrutL118CuDif = 1;
        GCf_SalMin = Value(Currency::fromInt(3300));
        GCf_2023 = 0;
        GCf_AlteDedNumerar.fill(0);
        GCf_PrAlteDed = Currency();
        GCf_OrdineaAlteDed.clear();
        GCf_ContributiiPlAngajator = 0;
        GCf_CuAcoReg = Value(int16_t(0));
        GCf_CuAcordRegie = 0;
        // With these eight limits cleared, a suite that expects a deductible part has to set the
        // limit it relies on.
        for (Currency* c : {&GCf_maxmobilitate, &GCf_maxhrana, &GCf_maxchirie, &GCf_maxpensie, &GCf_maxsanatate,
                            &GCf_maxtelemunca, &GCf_maxsport, &GCf_LimDedEduUnitate})
            *c = Currency();
        GCf_CuDetFB = GCf_iCop2DTM = 0;
        GCf_RotFB = Currency();
        GCf_BoIcScImp = GCf_BoSLScImp = GCf_BoCbScImp = GCf_BoRmScImp = 0;
        GCf_Bo17ScImp = Value(int16_t(0));
        GCf_ModDedFB = Value(int16_t(0));
        GCf_FBdAsS = GCf_OUG3 = GCf_OUG8 = GCf_CASS_CMOug158 = GCf_OUG34din2024 = 0;
        GCf_DataOUG34.clear();
        GCf_CuPontZi = 0;
        // From here on the values are not switched off but fixed at round figures, so that
        // expected amounts can be worked out by hand.
        GCf_SalMed = Value(Currency::fromInt(5000));
        GCf_PCastigMed = Value(35.0);
        GCf_C_CASin = Value(25.0);
        GCf_Ca_AsS = Value(10.0);
        // Runs at every SetUp, several times in one process and even within one test, so
        // registering again must do no harm.
        myModSF::RegisterGrossStages();
    }

    // The one record serves as all three arguments. Results are written through it despite the
    // const reference: callers read them from the same record afterwards.
    static myModSF::CalcBrutOutcome compute(const myModSF::PayRecord& rec) {
        myModSF::CalcBrutOutcome out;
        myModSF::CalcBrut(rec, rec, rec, &out);
        return out;
    }
    // Null and Empty both read as 0, so an expected 0 does not tell a field that was never filled
    // from one set to zero.
    static double field(const myModSF::PayRecord& rec, const char* name) {
        const corvalt::Value v = rec.get(myModSF::FieldName(name));
        return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
    }

    // A certificate of the employee in the month (or another month): "Col=value, ...".
    static void certificate(const QString& assignments, int marca = corvalt::fixture::kMarcaPopescu, int year = 2024,
                            int month = 5, const QString& table = QStringLiteral("pFoiBoala")) {
        QStringList cols{QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna"),
                         QStringLiteral("Marca")};
        QStringList vals{QStringLiteral("1"), QString::number(year), QString::number(month), QString::number(marca)};
        // Each part is cut at its first equals sign, and the value goes into the statement as it
        // stands. Text therefore needs its own quotes, and no value may contain a comma. "A=1,
        // B='x'" adds the columns A and B with the values 1 and 'x'.
        for (const QString& a : assignments.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            cols << a.section(QLatin1Char('='), 0, 0).trimmed();
            vals << a.section(QLatin1Char('='), 1).trimmed();
        }
        // One call with three arguments replaces the markers in a single pass, so a percent sign
        // followed by a digit inside a value is left alone.
        exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                 .arg(table, cols.join(QLatin1Char(',')), vals.join(QLatin1Char(','))));
    }
};

// Answers the program's own question boxes (F9 "Da", F10 "Nu") in order, and counts them.
class QuestionAnswerer {
public:
    explicit QuestionAnswerer(Qt::Key key) : key_(key) {}
    int asked = 0;

private:
    Qt::Key key_;
    // Declared after key_, so the key is set before the watch can answer a box, and the watch is
    // destroyed first. The callback holds this, so the object must stay where it was built.
    corvalt::widgets::testing::WindowWatch watch_{[] { return wfCommon::OpenMsgBox(); },
                                                  [this](QWidget* box) {
                                                      // Counted before the key is sent, so the count
                                                      // already includes this box while the answer takes
                                                      // effect.
                                                      ++asked;
                                                      QTest::keyClick(box, key_);
                                                  },
                                                  corvalt::widgets::testing::WindowWatch::Each};
};

}  // namespace corvalt::payrun
