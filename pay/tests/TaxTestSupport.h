// What the contribution, tax and gross-up suites share: a month of plain rates (no
// employee unemployment, health 10 %, pension 25 %, supplementary pension 10 %, one
// tax bracket of 10 % from 0), set on the configuration values of the month context,
// and amounts written as whole or decimal lei. The answerer of the program's message
// boxes and the picture files are the configuration windows' ones, pictures going
// to the pay suite's artefacts.
#pragma once

#include <initializer_list>
#include <utility>

#include "pay/myModSF.h"
#include "platform/value/testing/TestFolders.h"
#include "shell/tests/ShellTestSupport.h"

#ifndef CORVALT_SETUP_ARTEFACTS
#define CORVALT_SETUP_ARTEFACTS "CORVALT_PAY_ARTEFACTS"
#endif
#include "setup/tests/SetupTestSupport.h"

namespace corvalt::pay {

namespace taxtest {

using corvalt::Currency;
using corvalt::Value;

inline Currency lei(double v) {
    return Currency::fromDouble(v);
}

inline Value num(double v) {
    return Value(v);
}

struct Bracket {
    double limInf, limSup, parteFixa, procent, plafon;
};

inline ValueMatrix Brackets(std::initializer_list<Bracket> rows) {
    ValueMatrix m(5, int(rows.size()));
    int c = 0;
    for (const Bracket& b : rows) {
        const double cells[] = {b.limInf, b.limSup, b.parteFixa, b.procent, b.plafon};
        for (int r = 0; r < 5; ++r) m(r, c) = Value(cells[r]);
        ++c;
    }
    return m;
}

inline ValueMatrix Deductions(std::initializer_list<std::pair<int, double>> rows) {
    ValueMatrix m(2, int(rows.size()));
    int c = 0;
    for (const auto& [n, ded] : rows) {
        m(0, c) = Value(int16_t(n));
        m(1, c) = Value(Currency::fromDouble(ded));
        ++c;
    }
    return m;
}

// The plain month: May 2024 without the 2023 rules, deductions of 300 up to 10000.
inline void PlainMonth() {
    GCf_A_s = 2024;
    GCf_L_s = 5;
    GCf_2023 = 0;
    GCf_OUG79 = 0;
    GCf_OUG114 = 0;
    GCf_Ca_Som = num(0);
    GCf_Ca_AsS = num(10);
    GCf_Cu_AsS = num(0);
    GCf_C_CASin = num(25);
    GCf_C_CASinConstructii = num(21.25);
    GCf_Ca_Pen = num(10);
    GCf_MajContLa1 = 0;
    GCf_CASplaf = num(0);
    GCf_SalMed = num(5000);
    GCf_NrSMed = num(5);
    GCf_BenefConstructii = num(0);
    GCf_SalMaxConstructii = num(10000);
    GCf_SalMaxBenef = num(10000);
    GCf_pFUSan = num(0.85);
    GCf_BzPSPlaf = num(0);
    GCf_SalMin = num(3700);
    GCf_NrSMin = num(12);
    GCf_ImpRot = num(0);
    GCf_ModRotImp = num(0);
    GCf_SumImpRot = num(1);
    GCf_MajImpoLa1 = num(0);
    GCf_Impo0 = Brackets({{0, 9999999999.0, 0, 10, 0}});
    GCf_Impo1 = GCf_Impo0;
    GCf_Deduceri = Deductions({{0, 300}, {1, 400}, {2, 500}});
    GCf_LimInfDeg = num(10000);
    GCf_LimSupDeg = num(20000);
    GCf_RotDed = num(1);
    GCf_SoTehCalcDedPers = num(1);
    GCf_PlafonarePensSanInEuro = num(0);
    GCf_LimDedPPriv = num(400);
    GCf_LimDedPS = num(400);
    GCf_CursRef = Currency::fromDouble(5);
    GCf_PrDedSupli = Currency::fromInt(15);
    GCf_SumaDedSupli = Currency::fromInt(100);
    GCf_VarstaDedSupli = Currency::fromInt(26);
}

// Moves the month context to another month.
inline void month(int year, int m) {
    GCf_A_s = int16_t(year);
    GCf_L_s = int16_t(m);
}

// The recorder and the plain month; the month context comes back afterwards.
class TaxTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        year_ = GCf_A_s;
        month_ = GCf_L_s;
        PlainMonth();
    }
    void TearDown() override {
        GCf_A_s = year_;
        GCf_L_s = month_;
        HostTest::TearDown();
    }
private:
    int16_t year_ = 0, month_ = 0;
};

}  // namespace taxtest

}  // namespace corvalt::pay
