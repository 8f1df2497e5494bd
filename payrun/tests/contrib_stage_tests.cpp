// Stages 22 and 23 wired into CalcBrut: the trace marks of an employee in their
// exact order (with the lines of the rule variants and of the rules of 2018 and
// 2023), and a stopped step, which the trace and the run's failure list both show
// while the employee is still stored.
#include "payrun/tests/contrib_TestSupport.h"

namespace corvalt::payrun {

namespace taxtest = pay::taxtest;

using corvalt::Currency;
using corvalt::Value;

namespace {

const int kM = corvalt::fixture::kMarcaPopescu;

// The structural lines of the trace: the stage marks, the lines around the variants
// and kCASSOUG3Din2018, the lines of the rules, and the failing steps.
QStringList structural(const QStringList& records) {
    // The pattern is compiled once and anchored at both ends, so a line with extra text around a
    // known form is dropped. The blank after inainte and dupa belongs to the kCalc lines alone;
    // the kCASSOUG3Din2018 lines end without one, and the expected lists below repeat that
    // difference.
    static const QRegularExpression keep(QStringLiteral(
        "^(kcalcbrut \\d+|kCASSOUG3Din2018 (inainte|dupa)|kCalc\\w+ (inainte|dupa) | OUG3Din2018 = "
        "\\d|TipAsigD112 = .*|IT = .*|CalcBrut etapa .*)$"));
    QStringList out;
    for (const QString& r : records)
        if (keep.match(r).hasMatch()) out << r;
    return out;
}

// Narrower than structural(): it goes by the prefix alone, so a test can check the order of the
// marks without naming the lines between them.
QStringList marks(const QStringList& records) {
    QStringList out;
    for (const QString& r : records)
        if (r.startsWith(QLatin1String("kcalcbrut "))) out << r;
    return out;
}

class ContribStageTest : public ContribTest {};

TEST_F(ContribStageTest, TheStagesArePluggedIn) {
    for (int n : {22, 23}) {
        SCOPED_TRACE(n);
        // Stays false when the number is not in the list at all, so a stage left out and a stage
        // without a function fail alike.
        bool found = false;
        for (const myModSF::CalcBrutStage& s : myModSF::CalcBrutStages())
            if (s.number == n) found = s.run != nullptr;
        EXPECT_TRUE(found);
    }
}

TEST_F(ContribStageTest, TraceMarksInTheirOrderFromJanuary2023WithTheFacility) {
    traceOn();
    taxtest::month(2023, 12);
    GCf_2023 = 1;
    GCf_OUG114 = 1;
    GCf_BenefConstructii = contribtest::num(1);
    GCf_Ord16Din2022 = 1;
    put(QStringLiteral("TipAsigD112=25, Salar=4500, Grupa=3"));
    moveTo(2023, 12, {kM});
    // These are the Saturdays and Sundays of December 2023 together with the 25th and 26th, which
    // leaves 19 of the 31 days.
    calendar(2023, 12, {2, 3, 9, 10, 16, 17, 23, 24, 25, 26, 30, 31});
    auto rec = rowOf(kM);
    const myModSF::CalcBrutOutcome out = compute(rec);
    EXPECT_TRUE(out.complete) << failures(out).toStdString();
    EXPECT_TRUE(out.failures.empty()) << failures(out).toStdString();
    // The whole list is compared, so an extra, missing or moved structural line fails the test.
    // The kCASSOUG3Din2018 pair comes before mark 100, the lines of the rules fall between 900 and
    // 1000, and the variants follow 1000. The 25 is the TipAsigD112 stored above.
    const QStringList expected = {QStringLiteral("kCASSOUG3Din2018 inainte"),
                                  QStringLiteral("kCASSOUG3Din2018 dupa"),
                                  QStringLiteral("kcalcbrut 100"),
                                  QStringLiteral("kcalcbrut 200"),
                                  QStringLiteral("kcalcbrut 300"),
                                  QStringLiteral("kcalcbrut 500"),
                                  QStringLiteral("kcalcbrut 600"),
                                  QStringLiteral("kcalcbrut 900"),
                                  QStringLiteral("TipAsigD112 = 25"),
                                  QStringLiteral("IT = False"),
                                  QStringLiteral("kcalcbrut 1000"),
                                  QStringLiteral("kCalcConstructiiAgricultura_202311 inainte "),
                                  QStringLiteral("kCalcConstructiiAgricultura_202311 dupa "),
                                  QStringLiteral("kCalcOrd16Din2022 inainte "),
                                  QStringLiteral("kCalcOrd16Din2022 dupa ")};
    // On a mismatch the full trace is printed, not just the structural lines, so the steps around
    // the difference can be seen.
    EXPECT_EQ(structural(trace()), expected) << trace().join(QLatin1Char('\n')).toStdString();
    EXPECT_DOUBLE_EQ(value(rec, "BenefFC"), 1);
}

TEST_F(ContribStageTest, TraceMarksInTheirOrderIn2019WithTheRulesOf2018) {
    traceOn();
    taxtest::month(2019, 2);
    GCf_ZiNorm = 20;
    GCf_Ord42017 = GCf_OUG79 = GCf_OUG3 = GCf_OUG114 = 1;
    // With 2 here and February 2019 as the month, the variant without a suffix runs; the test
    // above, with 1 and December 2023, gets the one ending in _202311.
    GCf_BenefConstructii = contribtest::num(2);
    put(QStringLiteral("Grupa=3, OreEfLuc=160"));
    moveTo(2019, 2, {kM});
    auto rec = rowOf(kM);
    const myModSF::CalcBrutOutcome out = compute(rec);
    EXPECT_TRUE(out.failures.empty()) << failures(out).toStdString();
    // Against the list of 2023, one line, OUG3Din2018 with its leading blank, stands between 900
    // and 1000 in place of the TipAsigD112 and IT lines. The marks themselves are the same in both
    // years.
    const QStringList expected = {QStringLiteral("kCASSOUG3Din2018 inainte"),
                                  QStringLiteral("kCASSOUG3Din2018 dupa"),
                                  QStringLiteral("kcalcbrut 100"),
                                  QStringLiteral("kcalcbrut 200"),
                                  QStringLiteral("kcalcbrut 300"),
                                  QStringLiteral("kcalcbrut 500"),
                                  QStringLiteral("kcalcbrut 600"),
                                  QStringLiteral("kcalcbrut 900"),
                                  QStringLiteral(" OUG3Din2018 = 1"),
                                  QStringLiteral("kcalcbrut 1000"),
                                  QStringLiteral("kCalcConstructiiAgricultura inainte "),
                                  QStringLiteral("kCalcConstructiiAgricultura dupa "),
                                  QStringLiteral("kCalcOrd16Din2022 inainte "),
                                  QStringLiteral("kCalcOrd16Din2022 dupa ")};
    EXPECT_EQ(structural(trace()), expected) << trace().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ContribStageTest, WithoutAFacilityNoConstructionVariantRuns) {
    traceOn();
    // No facility is set here, and the record is computed in the month the test base leaves
    // current.
    auto rec = row(kM);
    compute(rec);
    const QStringList s = structural(trace());
    EXPECT_EQ(marks(trace()), (QStringList{QStringLiteral("kcalcbrut 100"), QStringLiteral("kcalcbrut 200"),
                                           QStringLiteral("kcalcbrut 300"), QStringLiteral("kcalcbrut 500"),
                                           QStringLiteral("kcalcbrut 600"), QStringLiteral("kcalcbrut 900"),
                                           QStringLiteral("kcalcbrut 1000")}));
    // The prefix covers both construction variants, with and without the suffix. The check of the
    // marks above shows that the trace was really written, so this loop does not pass merely for
    // want of lines.
    for (const QString& line : s)
        EXPECT_FALSE(line.startsWith(QLatin1String("kCalcConstructii"))) << line.toStdString();
    EXPECT_TRUE(s.contains(QStringLiteral("kCalcOrd16Din2022 inainte ")));
}

TEST_F(ContribStageTest, AStoppedStepShowsInTheTraceAndInTheRunsFailureList) {
    traceOn();
    // The null makes the step that uses PensFacPlus fail; the salary gives the employee an
    // ordinary gross for the later steps to work on.
    put(QStringLiteral("PensFacPlus=NULL, Salar=3700"));
    keepOnly({kM});
    payrun::PayRun pay;
    EXPECT_EQ(pay.Run(), payrun::RunEnd::Finished);

    // The run's list: the step of stage 22, the employee stored all the same.
    std::vector<payrun::RunFailure> ours;
    // Failures of other stages are left out of this list, so the count below speaks for stage 22
    // alone.
    for (const payrun::RunFailure& f : pay.Failures())
        if (f.stage == 22) ours.push_back(f);
    // Must be an ASSERT: the lines after it index the first entry, which does not exist when the
    // list is empty.
    ASSERT_EQ(ours.size(), 1u);
    EXPECT_EQ(ours[0].marca, kM);
    EXPECT_EQ(ours[0].step, QStringLiteral("Baza_CiCAS PensFacPlus"));
    EXPECT_EQ(ours[0].number, 94);
    EXPECT_TRUE(ours[0].stored);

    // The trace: the failing step between the marks 900 and 1000.
    const QStringList s = structural(trace());
    const qsizetype at900 = s.indexOf(QStringLiteral("kcalcbrut 900"));
    const qsizetype at1000 = s.indexOf(QStringLiteral("kcalcbrut 1000"));
    // Stays at -1 when no line matches. The comparison with at900 then fails even if mark 900 is
    // missing too, since -1 is not greater than -1.
    qsizetype failed = -1;
    for (qsizetype i = 0; i < s.size(); ++i)
        if (s[i].startsWith(QLatin1String("CalcBrut etapa 22, pasul Baza_CiCAS PensFacPlus: [94] - ")))
            failed = i;
    EXPECT_GT(failed, at900) << s.join(QLatin1Char('\n')).toStdString();
    EXPECT_LT(failed, at1000) << s.join(QLatin1Char('\n')).toStdString();
    // Looks for the start shared by the failing steps of every stage, so no second step may appear
    // in the trace, whichever stage it belongs to.
    EXPECT_EQ(s.filter(QStringLiteral("CalcBrut etapa")).size(), 1);

    // The step's assignment did not happen; the later steps ran on the base as it was.
    const double base = stored("pCorvalt", "Baza_CiCAS", kM).toDouble();
    const double brut = stored("pCorvalt", "Brut", kM).toDouble();
    EXPECT_DOUBLE_EQ(base, brut);
    // A quarter of the base, rounded to a whole number with halves going up: a base of 3701 gives
    // 925.25 and so 925, one of 3702 gives 925.5 and so 926.
    EXPECT_DOUBLE_EQ(stored("pCorvalt", "CiCAS", kM).toDouble(), std::floor(base * 0.25 + 0.5));
}

TEST_F(ContribStageTest, AFailingVariantKeepsWhatItWroteAndTheNextOneRuns) {
    traceOn();
    taxtest::month(2023, 12);
    GCf_2023 = 1;
    GCf_BenefConstructii = contribtest::num(1);
    auto rec = row(kM);
    // Set in the record in memory and not in the table, to make the construction variant fail.
    rec.set(myModSF::FieldName("CuDeduceri"), Value::null());
    StageRun run(rec, 23);
    rec.set(myModSF::FieldName("CfDedC"), Value(0.5));
    // Called directly and not through CalcBrut, so the trace holds only the lines of the variants
    // and of the failure, with no kcalcbrut marks and no kCASSOUG3Din2018 pair.
    myModSF::RuleVariants(run.w);
    ASSERT_EQ(run.out.failures.size(), 1u) << failures(run.out).toStdString();
    EXPECT_EQ(run.out.failures[0].step, QStringLiteral("kCalcConstructiiAgricultura_202311"));
    EXPECT_EQ(run.out.failures[0].stage, 23);
    // The value set just before the call is still there: a failing variant does not put the field
    // back.
    EXPECT_DOUBLE_EQ(value(rec, "CfDedC"), 0.5);
    const QStringList s = structural(trace());
    // The second entry is compared with itself, which fixes its place and the length of the list;
    // its text is checked by prefix below. value(1) gives an empty string when the list is too
    // short, where an index would be out of range. The dupa line is expected even though the
    // variant failed.
    EXPECT_EQ(s, (QStringList{QStringLiteral("kCalcConstructiiAgricultura_202311 inainte "), s.value(1),
                              QStringLiteral("kCalcConstructiiAgricultura_202311 dupa "),
                              QStringLiteral("kCalcOrd16Din2022 inainte "),
                              QStringLiteral("kCalcOrd16Din2022 dupa ")}));
    EXPECT_TRUE(s.value(1).startsWith(
        QLatin1String("CalcBrut etapa 23, pasul kCalcConstructiiAgricultura_202311: [94]")))
        << s.value(1).toStdString();
}

}  // namespace

}  // namespace corvalt::payrun
