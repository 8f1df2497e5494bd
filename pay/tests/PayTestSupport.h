// What the pay suites share: the shared test database with a neutral configuration
// of the element functions (no component, no increment, no tranche, new lei, 21
// working days), the employee's joined month row as a record, tranche tables, and a
// stand-in window carrying named boxes.
#pragma once

#include <QCheckBox>
#include <QLineEdit>

#include <initializer_list>
#include <memory>
#include <utility>

#include "pay/myModSF.h"
#include "shell/modApp.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfForm.h"

namespace corvalt::pay {

class PayTest : public FixtureTest {
protected:
    void SetUp() override {
        FixtureTest::SetUp();
        GCf_Sp = ValueMatrix(22, 30);
        GCf_SBz = ValueMatrix(7, 30);
        for (auto& t : GCf_TranseS) t = corvalt::Value(int16_t(0));
        GCf_InRon = 1;
        GCf_ZiNorm = 21;
        GCf_NMZL = 21.0f;
        GCf_ZiNormAnt = corvalt::Value(int16_t(20));
        GCf_CuL285 = GCf_CuL285_OUG19 = GCf_CuL285_OUG19_74 = 0;
        GCf_SBzRot = GCf_SumRotSBz = GCf_ModRotSBz = corvalt::Value(int16_t(0));
        GCf_ModKSpor = GCf_ModRotSpor = GCf_BzInvo = GCf_VRSp = corvalt::Value(int16_t(0));
        GCf_ModCReal = GCf_BzSpNoapte = GCf_BzSpZLib = corvalt::Value(int16_t(0));
        GCf_CuAvans = GCf_CuAvansPlan = GCf_CuPrAvans = GCf_CuPrGenAvans = corvalt::Value(int16_t(0));
        GCf_PrGenAvans = GCf_CuRotAvans = GCf_RotAvans = corvalt::Value(int16_t(0));
        GCf_LimTicMasa = GCf_NrTicMasa = 0;
        GCf_RotTicMasa = 4;
    }

    // The employee's month row joined with its extension row, as the payroll run reads it.
    static myModSF::PayRecord row(int marca = corvalt::fixture::kMarcaPopescu) {
        auto rs = DBConn->Execute(
            QStringLiteral("SELECT Ps.*, Ex.*, Pc.CoNrTransa FROM pCorvalt Ps JOIN pExtensii Ex ON Ex.Cod_Unit = "
                           "Ps.Cod_Unit AND Ex.Anul = Ps.Anul AND Ex.Luna = Ps.Luna AND Ex.Marca = "
                           "Ps.Marca LEFT JOIN pConcStat Pc ON Pc.Cod_Unit = Ps.Cod_Unit AND Pc.Anul = Ps.Anul AND "
                           "Pc.Luna = Ps.Luna AND Pc.Marca = Ps.Marca WHERE Ps.Cod_Unit=1 AND Ps.Anul=2024 AND Ps.Luna=5 AND Ps.Marca=%1")
                .arg(marca));
        return myModSF::PayRecord(rs);
    }
    static void update(const char* table, const QString& assignments,
                       int marca = corvalt::fixture::kMarcaPopescu) {
        exec(QStringLiteral("UPDATE %1 SET ").arg(QLatin1String(table)) + assignments +
             QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=%1").arg(marca));
    }

    // A tranche table of bands (lower, upper, value).
    static corvalt::Value tranches(std::initializer_list<std::array<double, 3>> bands) {
        ValueMatrix m(3, int(bands.size()));
        int c = 0;
        for (const auto& b : bands) {
            for (int r = 0; r < 3; ++r) m(r, c) = corvalt::Value(b[size_t(r)]);
            ++c;
        }
        return MatrixValue(std::move(m));
    }
    // Column `column` of slot `slot` of a configuration table.
    static void cfg(ValueMatrix& table, int column, int slot, double v) {
        table(column, slot) = corvalt::Value(v);
    }
};

// A window standing in for one of the program's windows: named text boxes and
// check boxes, open under the window's name.
class TestWindow {
public:
    TestWindow(const QString& name, std::initializer_list<const char*> boxes,
               std::initializer_list<const char*> checks = {})
        : form_(std::make_unique<wfForm>()) {
        form_->setObjectName(name);
        for (const char* b : boxes) (new QLineEdit(form_.get()))->setObjectName(QLatin1String(b));
        for (const char* c : checks) (new QCheckBox(form_.get()))->setObjectName(QLatin1String(c));
        modApp::RegisterInstance(name, form_.get());
    }
    // Adds the elements 0..count-1 of a control array of text boxes.
    TestWindow& array(const char* name, int count) {
        for (int i = 0; i < count; ++i)
            (new QLineEdit(form_.get()))
                ->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
        return *this;
    }
    TestWindow& checks(const char* name, int count) {
        for (int i = 0; i < count; ++i)
            (new QCheckBox(form_.get()))
                ->setObjectName(QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(i));
        return *this;
    }
    QWidget* widget() const { return form_.get(); }
    void type(const QString& box, const QString& text) const { find<QLineEdit>(box)->setText(text); }
    QString text(const QString& box) const { return find<QLineEdit>(box)->text(); }
    void tick(const QString& box, bool on) const { find<QCheckBox>(box)->setChecked(on); }

private:
    template <class W>
    W* find(const QString& name) const {
        W* w = form_->findChild<W*>(name);
        if (!w) ADD_FAILURE() << "no box " << name.toStdString();
        return w;
    }
    std::unique_ptr<wfForm> form_;
};

}  // namespace corvalt::pay
