// What the suites of the contribution stage share: the gross suites' base with a
// neutral configuration of every value stages 22 and 23 read (all the legal rules
// off, health 10 %, pension 25 %, no unemployment), the execution trace in a file of
// the test, the month calendar, a fixture employee moved to another month, and the
// employee's record with fields set in memory.
#pragma once

#include <QDate>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

#include "data/RoutineRegistry.h"
#include "payrun/ContribStages.h"
#include "payrun/tests/gross_TestSupport.h"
#include "platform/host/Logger.h"
#include "platform/value/CodePage.h"
#include "platform/value/testing/TestFolders.h"
#include "shell/modApp.h"

#ifndef CORVALT_SETUP_ARTEFACTS
#define CORVALT_SETUP_ARTEFACTS "CORVALT_PAYRUN_ARTEFACTS"
#endif
#include "pay/tests/TaxTestSupport.h"

namespace corvalt::payrun {

namespace taxtest = pay::taxtest;

namespace contribtest {

using corvalt::Currency;
using corvalt::Value;

inline Value num(double v) {
    return Value(v);
}

// Every configuration value the contribution stage reads, neutral: the legal rules
// of 2017 to 2023 off, no facility, rates health 10 %, pension 25 % (21.25 % with the
// facility), unemployment 0, average wage 5000, minimum wage 3700.
inline void NeutralContributions() {
    // The plain month of the tax tests (rates, averages, no facility), then the rest.
    taxtest::PlainMonth();
    GCf_ModKSom = 2;
    GCf_BoIcScSom = 0;
    GCf_BoIcScAsS = 1;
    GCf_SoTehScAtor = num(0);
    GCf_CuDifCM = num(0);
    GCf_CuNeimpo = num(0);
    GCf_CuPremSpec = num(0);
    GCf_SomComExam = GCf_GarComExam = GCf_AssComExam = GCf_CAsMComExam = num(1);
    GCf_CASComExam = num(1);
    GCf_CASAltFond = 0;
    GCf_CuDifBCCiCAS = num(0);
    GCf_CuStimul = num(0);
    GCf_TichMasaContrib = 0;
    GCf_CASS_CMOug158 = 0;
    GCf_FBdAsS = 0;
    GCf_CASSplaf = 0;
    GCf_NrSMedASS = 0;
    GCf_SalMin = Value(Currency::fromInt(3700));
    GCf_SumaDedCAS = GCf_SumaDedCASS = GCf_SumaDedCAM = GCf_SumaDedIMP = Currency();
    GCf_SalMax = Currency();
    GCf_BMIncluseInLimita = num(0);
    GCf_MkFGar = 1;
    GCf_OUG79 = GCf_Ord42017 = GCf_OUG3 = GCf_OUG8 = GCf_OUG114 = 0;
    GCf_SalMinConstructii = num(4000);
    GCf_SalMinStudiiSuperioare = num(4500);
    GCf_Ord16Din2022 = 0;
    GCf_OUG168ORD16_exclusive = num(0);
    GCf_ZileContractActivPersonal = 0;
    GCf_CuAcordRegie = 0;
    GCf_CuAcoReg = Value(int16_t(0));
    GCf_ContributiiPlAngajator = 0;
    GCf_AlteDedNumerar.fill(0);
    GCf_Sp = ValueMatrix(22, 30);
    for (int i = 0; i < 30; ++i)
        for (int c = 14; c < 22; ++c) GCf_Sp(c, i) = Value(QStringLiteral("1"));
}

// The records of a trace file: the text of each (a record may hold several lines).
inline QStringList TraceRecords(const QString& file) {
    modApp::FlushExecLog();
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return {};
    static const QRegularExpression stamp(
        QStringLiteral("^/\\*\\d{4}-\\d{1,2}-\\d{1,2} \\d{1,2}:\\d{1,2}:\\d{1,2} \\*/$"));
    QStringList records;
    bool open = false;
    // The writer ends each record with one '\n': the file's last one gives no line.
    QStringList lines = corvalt::CodePage::decode(f.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (const QString& line : lines) {
        if (stamp.match(line).hasMatch()) {
            records << QString();
            open = true;
            continue;
        }
        if (!open) continue;
        QString& r = records.last();
        if (!r.isEmpty()) r += QLatin1Char('\n');
        r += line;
    }
    while (!records.isEmpty() && records.last().isEmpty()) records.removeLast();
    return records;
}

}  // namespace contribtest

class ContribTest : public GrossTest {
protected:
    void SetUp() override {
        GrossTest::SetUp();
        contribtest::NeutralContributions();
        myModSF::RegisterContribStages();
    }
    void TearDown() override {
        modApp::FlushExecLog();
        TraceFile.clear();
        GrossTest::TearDown();
    }

    // The neutral configuration again, in the fixture's working month, for the next case
    // of a table.
    static void neutral() {
        contribtest::NeutralContributions();
        GCf_A_s = int16_t(corvalt::fixture::kYear);
        GCf_L_s = int16_t(corvalt::fixture::kMonth);
        GCf_ZiNorm = 21;
        GCf_DimBrutL118 = GCf_DimBrutL118FaraStim = 0;
        GCf_ModCReal = corvalt::Value(int16_t(0));
        GCf_CuSoTeh = GCf_SoTehScAjat = corvalt::Value(int16_t(0));
        GCf_CuComExam = corvalt::Value(int16_t(0));
        GCf_CuAlteFond = corvalt::Value(int16_t(0));
    }

    // Turns the execution trace on, into a new file of the test.
    void traceOn() {
        ASSERT_TRUE(traceDir.isValid());
        TraceFile = traceDir.filePath(QStringLiteral("exec_corv.log"));
        QFile::remove(TraceFile);
    }
    QStringList trace() const { return contribtest::TraceRecords(TraceFile); }

    // The calendar of a month: `free` lists the free days, every other day works.
    static void calendar(int year, int month, std::initializer_list<int> free, const char* table = "pCaLun") {
        const int days = QDate(year, month, 1).daysInMonth();
        for (int d = 1; d <= days; ++d) {
            const bool isFree = std::find(free.begin(), free.end(), d) != free.end();
            exec(
                QStringLiteral("INSERT INTO %1 (Cod_Unit, Anul, Luna, Ziua, TipZ) VALUES (1, %2, %3, %4, %5)")
                    .arg(QLatin1String(table))
                    .arg(year)
                    .arg(month)
                    .arg(d)
                    .arg(isFree ? 0 : 1));
        }
    }

    // Moves the month rows of the employees from the working month to year.month and
    // makes that month the context (the unit's working month stays May 2024).
    static void moveTo(int year, int month, const QList<int>& marci) {
        QStringList in;
        for (int m : marci) in << QString::number(m);
        for (const char* t : {"pCorvalt", "pExtensii", "pConcStat", "pBazeCAS"})
            exec(QStringLiteral(
                     "UPDATE %1 SET Anul=%2, Luna=%3 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca IN "
                     "(%4)")
                     .arg(QLatin1String(t))
                     .arg(year)
                     .arg(month)
                     .arg(in.join(QLatin1Char(','))));
        GCf_A_s = int16_t(year);
        GCf_L_s = int16_t(month);
    }

    // The employee's joined row of the month of the context.
    static myModSF::PayRecord rowOf(int marca) {
        auto rs = DBConn->Execute(
            QStringLiteral(
                "SELECT Ps.*, Ex.* FROM pCorvalt Ps JOIN pExtensii Ex ON Ex.Cod_Unit = Ps.Cod_Unit AND "
                "Ex.Anul = Ps.Anul AND Ex.Luna = Ps.Luna AND Ex.Marca = Ps.Marca WHERE Ps.Cod_Unit=1 AND "
                "Ps.Anul=%1 AND Ps.Luna=%2 AND Ps.Marca=%3")
                .arg(GCf_A_s)
                .arg(GCf_L_s)
                .arg(marca));
        return myModSF::PayRecord(rs);
    }

    // "Field=value, ..." written on the record in memory (numbers; "NULL" for Null).
    static void set(const myModSF::PayRecord& rec, const QString& assignments) {
        for (const QString& a : assignments.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString name = a.section(QLatin1Char('='), 0, 0).trimmed();
            const QString value = a.section(QLatin1Char('='), 1).trimmed();
            rec.set(myModSF::FieldName(name), value.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0
                                                  ? corvalt::Value::null()
                                                  : corvalt::Value(value.toDouble()));
        }
    }
    static double value(const myModSF::PayRecord& rec, const char* name) { return field(rec, name); }

    static QString failures(const myModSF::CalcBrutOutcome& out) {
        QStringList l;
        for (const auto& f : out.failures)
            l << QStringLiteral("%1 %2 [%3] %4").arg(f.stage).arg(f.step).arg(f.number).arg(f.text);
        return l.join(QLatin1Char('\n'));
    }

    QTemporaryDir traceDir;
};

// One stage of CalcBrut run by itself on a record, with the working values of the
// call as CalcBrut's stage 2 leaves them for a full-time main employment.
struct StageRun {
    explicit StageRun(const myModSF::PayRecord& rec, int stage = 22) : w(rec, rec, rec, month, out) {
        w.stage = stage;
        w.marca = rec.get(myModSF::FieldName("Marca")).toInt32();
        out.normRatio = 1;
        out.tipAnga = corvalt::Value(int16_t(0));
    }
    myModSF::CalcBrutOutcome out;
    // The month's parameters as the fixture set them before the stage runs.
    const MonthParams month = MonthParams::Current();
    myModSF::CalcBrutWork w;
};

}  // namespace corvalt::payrun
