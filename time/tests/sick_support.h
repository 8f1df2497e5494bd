// What the sick-leave certificate tests share: the unit's sick-leave setup of the
// month (a full type matrix, the detail level, the switches) set on the session,
// certificates stored in the working month or the archived one, and the routines'
// certificate value built from a few fields.
#pragma once

#include <QString>

#include <map>

#include "shell/Globals.h"
#include "time/sickleave/FoaieBoala.h"
#include "time/tests/time_support.h"

namespace corvalt::time::sicktest {

using Fields = std::map<QString, QString>;  // column -> SQL literal

// Percentage, employer pays, fund pays of the 18 payment rows. Row 1 and row 3 are
// paid by the fund alone, row 6 by the employer alone, row 12 by neither.
inline constexpr int kMatrix[18][3] = {
    {75, 1, 1},  {85, 0, 1},  {100, 1, 1}, {85, 0, 1},  {100, 1, 1}, {75, 1, 1},
    {80, 1, 0},  {81, 1, 1},  {82, 1, 1},  {90, 1, 1},  {76, 0, 1},  {100, 1, 1},
    {25, 0, 0},  {77, 1, 1},  {78, 1, 1},  {79, 1, 1},  {70, 1, 1},  {55, 1, 1},
};

// The session's sick-leave setup: detailed level, the matrix above, no daily mode,
// no rounding step, type-1 leave paid in the payroll, episodes of code "01" only.
inline void SetupSickLeave(int16_t level = 1) {
    GCf_CuDetFB = level;
    for (int r = 0; r < 18; ++r)
        for (int c = 0; c < 3; ++c) GCf_PrFB[size_t(c)][size_t(r)] = int16_t(kMatrix[r][c]);
    GCf_CuPontZi = 0;
    GCf_ModCReal = corvalt::Value(int32_t(255));
    GCf_RotFB = corvalt::Currency();
    GCf_iCop2DTM = 0;
    GCf_InsumeazaZileToateCM = 0;
    GCf_Ordin1166Din2022 = 0;
}

class SickTest : public timetest::TimeTest {
protected:
    void SetUp() override {
        TimeTest::SetUp();
        SetupSickLeave();
    }
    void TearDown() override {
        SetupSickLeave();
        TimeTest::TearDown();
    }

    // Stores a certificate of employee `marca` in `table` for the month (the working
    // month by default) and gives its Id_FB. `fields` adds or overrides columns.
    static int32_t store(int marca, const Fields& fields, const QString& table = QStringLiteral("pFoiBoala"),
                         int year = corvalt::fixture::kYear, int month = corvalt::fixture::kMonth,
                         int idFb = 0) {
        Fields all = {{QStringLiteral("Cod_Unit"), QStringLiteral("1")},
                      {QStringLiteral("Anul"), QString::number(year)},
                      {QStringLiteral("Luna"), QString::number(month)},
                      {QStringLiteral("Marca"), QString::number(marca)}};
        if (idFb > 0) all[QStringLiteral("Id_FB")] = QString::number(idFb);
        for (const auto& [k, v] : fields) all[k] = v;
        QStringList cols, vals;
        for (const auto& [k, v] : all) {
            cols << k;
            vals << v;
        }
        exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, cols.join(QLatin1Char(',')),
                                                                   vals.join(QLatin1Char(','))));
        if (idFb > 0) return idFb;
        return scalar(QStringLiteral("SELECT MAX(Id_FB) FROM ") + table).toInt32();
    }
    static QString q(const QString& text) { return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\''); }
};

// A certificate of employee 1 in the working month between two days of May 2024.
inline mod_FB::FoaieBoala Certificat(int dayFrom, int dayTo, int16_t codBoala = 0) {
    mod_FB::FoaieBoala fb;
    fb.Marca = corvalt::fixture::kMarcaPopescu;
    fb.CodBoala = codBoala;
    fb.D_InFB = QStringLiteral("2024-05-%1").arg(dayFrom, 2, 10, QLatin1Char('0'));
    fb.D_SfFB = QStringLiteral("2024-05-%1").arg(dayTo, 2, 10, QLatin1Char('0'));
    fb.ZBCal = int16_t(dayTo - dayFrom + 1);
    return fb;
}

}  // namespace corvalt::time::sicktest
