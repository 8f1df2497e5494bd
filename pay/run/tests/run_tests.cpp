// The payroll run over the shared test database: the loop and its end states, the
// per-employee transaction and the failure list, the archived month, the plug-in
// calls, the deduction hand-over and the pre-step removal of other months' rows.
#include "pay/run/tests/RunTestSupport.h"

using corvalt::Currency;
using corvalt::Value;
using payrun::PayRun;
using payrun::RunEnd;

namespace {

class PayRunTest : public RunTest {
protected:
    PayRun run;
    QStringList expl[2];
    std::vector<float> progress;
    void SetUp() override {
        RunTest::SetUp();
        run.onExpl = [this](int line, const QString& t) { expl[line] << t; };
        run.onProgress = [this](float p) { progress.push_back(p); };
    }
    QString failuresText() const {
        QStringList l;
        for (const auto& f : run.Failures())
            l << QStringLiteral("%1/%2/%3/%4/%5/%6").arg(f.marca).arg(f.stage).arg(f.step).arg(f.number).arg(f.text).arg(f.stored);
        return l.join(QLatin1Char('\n'));
    }
};


}  // namespace
