// What the suites of the net pay, the debts and the deductions share: the gross
// suites' base with the current regime of the net pay (plain rates: health 10 %,
// pension 25 %, one tax bracket of 10 %; deductions of 300 to 500 up to 10000, none
// above 20000; dues deductible up to 1 % of the income) and every other rule of the
// net pay off; the employee's record as the run reads it; debt codes of the four
// deduction kinds and a loan; debts, dependants and birth dates written straight into
// the month's tables. The configuration values the suites change come back afterwards.
#pragma once

#include <QFile>
#include <QTemporaryDir>

#include <array>

#include "data/Catalogue.h"
#include "data/DBStatement.h"
#include "data/RoutineRegistry.h"
#include "pay/myModSFNet.h"
#include "payrun/NetStages.h"
#include "payrun/tests/gross_TestSupport.h"
#include "platform/value/testing/TestFolders.h"
#ifndef CORVALT_SETUP_ARTEFACTS
#define CORVALT_SETUP_ARTEFACTS "CORVALT_PAYRUN_ARTEFACTS"
#endif
#include "pay/tests/TaxTestSupport.h"

namespace corvalt::payrun {

namespace taxtest = pay::taxtest;

namespace nettest {

// Debt codes of the fixture's month by their deduction kind (Se_Ded).
inline constexpr int kCodeUnion = 51;      // 1: union dues
inline constexpr int kCodeAssoc = 52;      // 2: professional-association dues
inline constexpr int kCodePension = 53;    // 3: private pension
inline constexpr int kCodePremium = 54;    // 4: health premiums
inline constexpr int kCodeLoan = 55;       // 0: not deductible

// The configuration values of the net pay, kept to be given back.
struct NetConfiguration {
    corvalt::Value modImp, recalc, alteDedLa, cuAlteDed, prSindi, prAsPro, soTehAplic, bz75, cuDifBC, cuRestPlCard,
        tichetNumerar, modCReal, benefConstructii, salMaxConstructii, salMaxBenef, dedPersBz, prChProf, cuStudPl;
    int16_t tichMasaImpoz, tichMasaImpozSiScut, tichCadouImpoz, tichCadouContrib, tipAcoTichMasa, g2023,
        contributiiPlAngajator, oug114, inRon, dimBrut;
    corvalt::Currency limSport, limEdu;
    std::array<int16_t, 11> numerar, avans;
    ValueMatrix deduceri, sp;

    void save() {
        modImp = GCf_ModImp, recalc = GCf_curecalculimpozit, alteDedLa = GCf_AlteDedLa, cuAlteDed = GCf_CuAlteDed;
        prSindi = GCf_Pr_DedSindi, prAsPro = GCf_Pr_DedAsPro, soTehAplic = GCf_SoTehAplicDedPers, bz75 = GCf_Bz75;
        cuDifBC = GCf_CuDifBCImpozit, cuRestPlCard = GCf_CuRestPlCard, tichetNumerar = GCf_tichetcadounumerar;
        modCReal = GCf_ModCReal, benefConstructii = GCf_BenefConstructii, salMaxConstructii = GCf_SalMaxConstructii;
        salMaxBenef = GCf_SalMaxBenef, dedPersBz = GCf_DedPersBz, prChProf = GCf_Pr_ChProf, cuStudPl = GCf_CuStudPl;
        tichMasaImpoz = GCf_TichMasaImpoz, tichMasaImpozSiScut = GCf_TichMasaImpozSiScut;
        tichCadouImpoz = GCf_TichCadouImpoz, tichCadouContrib = GCf_TichCadouContrib;
        tipAcoTichMasa = GCf_TipAcoTichMasa, g2023 = GCf_2023, contributiiPlAngajator = GCf_ContributiiPlAngajator;
        oug114 = GCf_OUG114, inRon = GCf_InRon, dimBrut = GCf_DimBrutL118;
        limSport = GCf_limdedsportangajat, limEdu = GCf_limdededuangajat;
        numerar = GCf_AlteDedNumerar, avans = GCf_AlteDedAvans, deduceri = GCf_Deduceri, sp = GCf_Sp;
    }
    void restore() const {
        GCf_ModImp = modImp, GCf_curecalculimpozit = recalc, GCf_AlteDedLa = alteDedLa, GCf_CuAlteDed = cuAlteDed;
        GCf_Pr_DedSindi = prSindi, GCf_Pr_DedAsPro = prAsPro, GCf_SoTehAplicDedPers = soTehAplic, GCf_Bz75 = bz75;
        GCf_CuDifBCImpozit = cuDifBC, GCf_CuRestPlCard = cuRestPlCard, GCf_tichetcadounumerar = tichetNumerar;
        GCf_ModCReal = modCReal, GCf_BenefConstructii = benefConstructii, GCf_SalMaxConstructii = salMaxConstructii;
        GCf_SalMaxBenef = salMaxBenef, GCf_DedPersBz = dedPersBz, GCf_Pr_ChProf = prChProf, GCf_CuStudPl = cuStudPl;
        GCf_TichMasaImpoz = tichMasaImpoz, GCf_TichMasaImpozSiScut = tichMasaImpozSiScut;
        GCf_TichCadouImpoz = tichCadouImpoz, GCf_TichCadouContrib = tichCadouContrib;
        GCf_TipAcoTichMasa = tipAcoTichMasa, GCf_2023 = g2023, GCf_ContributiiPlAngajator = contributiiPlAngajator;
        GCf_OUG114 = oug114, GCf_InRon = inRon, GCf_DimBrutL118 = dimBrut;
        GCf_limdedsportangajat = limSport, GCf_limdededuangajat = limEdu;
        GCf_AlteDedNumerar = numerar, GCf_AlteDedAvans = avans, GCf_Deduceri = deduceri, GCf_Sp = sp;
    }
};

}  // namespace nettest

class NetTest : public GrossTest {
protected:
    void SetUp() override {
        GrossTest::SetUp();
        saved_.save();
        using corvalt::Value;
        taxtest::PlainMonth();
        GCf_ModImp = Value(int16_t(1));
        GCf_curecalculimpozit = Value(int16_t(1));
        GCf_AlteDedLa = Value(int16_t(0));
        GCf_CuAlteDed = Value(int16_t(0));
        GCf_Pr_DedSindi = Value(1.0);
        GCf_Pr_DedAsPro = Value(1.0);
        GCf_SoTehAplicDedPers = Value(int16_t(1));
        GCf_Bz75 = Value(int16_t(0));
        GCf_CuDifBCImpozit = Value(int16_t(0));
        GCf_CuRestPlCard = Value(int16_t(0));
        GCf_tichetcadounumerar = Value(int16_t(0));
        GCf_ModCReal = Value(int16_t(0));
        GCf_SalMaxBenef = Value(int16_t(10000));
        GCf_TichMasaImpoz = GCf_TichMasaImpozSiScut = GCf_TichCadouImpoz = GCf_TichCadouContrib = 0;
        GCf_TipAcoTichMasa = 0;
        GCf_ContributiiPlAngajator = 0;
        GCf_limdedsportangajat = GCf_limdededuangajat = corvalt::Currency();
        GCf_AlteDedNumerar.fill(0);
        GCf_AlteDedAvans.fill(0);
        // Every bonus taxed and counted for the deduction.
        for (int i = 0; i < 30; ++i) GCf_Sp(17, i) = GCf_Sp(20, i) = Value(QStringLiteral("1"));
        myModSF::RegisterNetStages();
        // The execution trace goes to a file of the test's own.
        TraceFile = trace_.filePath(QStringLiteral("exec.log"));
        codes();
        stravon::CatalogueSnapshot::Of(*DBConn)->Refresh();
    }
    void TearDown() override {
        modApp::FlushExecLog();
        TraceFile.clear();
        QFile::remove(trace_.filePath(QStringLiteral("exec.log")));
        saved_.restore();
        GrossTest::TearDown();
    }

    // The employee's month row as the run reads it (with the person's bank code).
    static myModSF::PayRecord record(int marca = corvalt::fixture::kMarcaPopescu) {
        auto rs = DBConn->Execute(
            QStringLiteral("SELECT Ex.*,Ps.*,Pn.CodBanca FROM pExtensii Ex, pCorvalt Ps, pPerson Pn WHERE "
                           "Ps.Cod_Unit=1 AND Ps.Anul=2024 AND Ps.Luna=5 AND Ex.Cod_Unit=Ps.Cod_Unit AND "
                           "Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND Ex.Marca=Ps.Marca AND Pn.Cod_Unit=Ps.Cod_Unit "
                           "AND Pn.Marca=Ps.Marca AND Ps.Marca=%1")
                .arg(marca));
        return myModSF::PayRecord(rs);
    }
    // The net pay of the employee's stored row, in memory.
    static myModSF::PayRecord disp(int marca = corvalt::fixture::kMarcaPopescu) {
        myModSF::PayRecord r = record(marca);
        myModSF::CalcDisp(MonthParams::Current(), r, r, r);
        return r;
    }

    // The fixture month's debt codes of the four deduction kinds and a loan, in the
    // working month and in the archived one.
    static void codes() {
        const int kinds[][2] = {{nettest::kCodeUnion, 1}, {nettest::kCodeAssoc, 2}, {nettest::kCodePension, 3},
                                {nettest::kCodePremium, 4}, {nettest::kCodeLoan, 0}};
        for (const auto& [code, kind] : kinds) {
            exec(QStringLiteral("INSERT INTO pCodDat (Cod_Unit,Anul,Luna,Cod_Dato,Den_Dato,Se_Ded) VALUES "
                                "(1,2024,5,%1,'Cod %1',%2)")
                     .arg(code)
                     .arg(kind));
            exec(QStringLiteral("INSERT INTO pArhCodDat (Cod_Unit,Anul,Luna,Cod_Dato,Den_Dato,Se_Ded) VALUES "
                                "(1,2024,4,%1,'Cod %1',%2)")
                     .arg(code)
                     .arg(kind));
        }
    }
    // A debt of the employee in the working month: "Col=value, ..." besides the key;
    // its generated IdDato.
    static int debt(int code, const QString& assignments, int marca = corvalt::fixture::kMarcaPopescu) {
        QStringList cols{QStringLiteral("Cod_Unit"), QStringLiteral("Anul"), QStringLiteral("Luna"),
                         QStringLiteral("Marca"), QStringLiteral("Cod_Dato")};
        QStringList vals{QStringLiteral("1"), QStringLiteral("2024"), QStringLiteral("5"), QString::number(marca),
                         QString::number(code)};
        for (const QString& a : assignments.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            cols << a.section(QLatin1Char('='), 0, 0).trimmed();
            vals << a.section(QLatin1Char('='), 1).trimmed();
        }
        exec(QStringLiteral("INSERT INTO pDatorii (%1) VALUES (%2)")
                 .arg(cols.join(QLatin1Char(',')), vals.join(QLatin1Char(','))));
        return scalar(QStringLiteral("SELECT MAX(IdDato) FROM pDatorii")).toInt32();
    }
    static double debtColumn(int id, const char* column) {
        return scalar(QStringLiteral("SELECT %1 FROM pDatorii WHERE IdDato=%2").arg(QLatin1String(column)).arg(id))
            .toDouble();
    }
    // A dependant of the employee in the working month.
    static void dependant(const QString& birth, int forTax, int forSupplementary,
                          int marca = corvalt::fixture::kMarcaPopescu) {
        exec(QStringLiteral("INSERT INTO pPersIn (Cod_Unit,Anul,Luna,Marca,InFisFis,PtDedPersSupli,"
                            "DataNastere_PersIn) VALUES (1,2024,5,%1,%2,%3,'%4')")
                 .arg(marca)
                 .arg(forTax)
                 .arg(forSupplementary)
                 .arg(birth));
    }
    static void born(const QString& date, int marca = corvalt::fixture::kMarcaPopescu) {
        exec(QStringLiteral("UPDATE pPerson SET DataNast='%1' WHERE Cod_Unit=1 AND Marca=%2").arg(date).arg(marca));
    }
    // The execution trace holds the text (on a line of its own or within one).
    static bool traced(const QString& text) {
        modApp::FlushExecLog();
        QFile f(TraceFile);
        if (!f.open(QIODevice::ReadOnly)) return false;
        return QString::fromLatin1(f.readAll()).contains(text);
    }
    // The trace and the recorder start afresh.
    void clearTrace() {
        modApp::FlushExecLog();
        QFile::remove(TraceFile);
        host.clear();
    }

private:
    nettest::NetConfiguration saved_;
    QTemporaryDir trace_;
};

}  // namespace corvalt::payrun
