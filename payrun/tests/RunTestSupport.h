// What the payroll run's suites share: the pay suites' neutral configuration on the
// shared test database, a stand-in rule plug-in that records its calls, and small
// readers of the employee's stored rows.
#pragma once

#include <QString>
#include <QStringList>

#include <memory>

#include "data/Catalogue.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/ExecutionSeam.h"
#include "pay/tests/PayTestSupport.h"
#include "payrun/CalcBrut.h"
#include "payrun/PayRun.h"
#include "pluginsdk/IRuleControls.h"

namespace corvalt::payrun {

using pay::PayTest;

class RunTest : public PayTest {
protected:
    void SetUp() override {
        PayTest::SetUp();
        GCf_Vacant = corvalt::Value(int32_t(9000));
        GCf_ModCReal = corvalt::Value(int16_t(0));
        // The run's deduction routines are the program's, registered when its library
        // loaded (kept when the test was made): the suites run without them, and give
        // them back at the end.
        myModSF::DeductionSteps() = myModSF::RunDeductionSteps();
        for (corvalt::Value* v : switches()) *v = corvalt::Value(int16_t(0));
        GCf_CuZile75 = GCf_CuTM = GCf_CuIB = GCf_CuOreReduse = 0;
        GCf_CuVechSpor = GCf_NrTConc = corvalt::Value(int16_t(0));
        // Full-time days of 8 hours for the fixture's employees.
        exec(QStringLiteral("UPDATE pCorvalt SET Ore_Zi=8, Ore_Normat=8 WHERE Cod_Unit=1"));
        exec(QStringLiteral("UPDATE pArhCorvalt SET Ore_Zi=8, Ore_Normat=8 WHERE Cod_Unit=1"));
    }
    // The switches of the gross elements, all off to begin with.
    static std::vector<corvalt::Value*> switches() {
        return {&GCf_CuAdaos, &GCf_CuPrAdaos, &GCf_CuDimin, &GCf_CuPrDimin, &GCf_CuPenal, &GCf_CuPrPenal,
                &GCf_CuOreZLib, &GCf_CuPlCuOra, &GCf_BzPlCuOra, &GCf_CuOreGarda, &GCf_CuOreNoapte, &GCf_CuOreSupli,
                &GCf_CuCompConc, &GCf_CuStudPl, &GCf_BzStudPl, &GCf_CuDeleg, &GCf_BzDeleg, &GCf_Bz75, &GCf_BzTM,
                &GCf_BzIB, &GCf_BzOreReduse, &GCf_CuEvFam, &GCf_BzEvFam, &GCf_CuOblig, &GCf_BzOblig, &GCf_CuIntre,
                &GCf_CuPremProc, &GCf_CuPremVac, &GCf_CuPremAn, &GCf_CuPremCon, &GCf_CuComExam, &GCf_CuPremCadou,
                &GCf_CuAlteFond, &GCf_CuAlteImpo, &GCf_BzInvo};
    }
    void TearDown() override {
        myModSF::DeductionSteps() = programDeductionSteps_;
        PayTest::TearDown();
    }

    // "Col=value, ..." written into the employee's month row, each column in the
    // table of the two (pCorvalt, pExtensii) that has it.
    static void put(const QString& assignments, int marca = corvalt::fixture::kMarcaPopescu,
                    const QString& prefix = QStringLiteral("p")) {
        auto cat = stravon::CatalogueSnapshot::Of(*DBConn);
        for (const QString& a : assignments.split(QLatin1Char(','))) {
            const QString column = a.section(QLatin1Char('='), 0, 0).trimmed();
            const QString table = prefix + (cat->ColumnExists(prefix + QStringLiteral("Corvalt"), column)
                                                ? QStringLiteral("Corvalt")
                                                : QStringLiteral("Extensii"));
            exec(QStringLiteral("UPDATE %1 SET %2 WHERE Cod_Unit=1 AND Marca=%3%4")
                     .arg(table, a.trimmed())
                     .arg(marca)
                     .arg(prefix == QLatin1String("p") ? QStringLiteral(" AND Anul=2024 AND Luna=5")
                                                       : QStringLiteral(" AND Anul=2024 AND Luna=4")));
        }
    }
    // A trigger that refuses every update of the employee's rows of `table` ("refuzat").
    static void refuseUpdates(const char* table, int marca) {
        const QString t = QLatin1String(table);
        if (stravon::testing::onPostgres()) {
            exec(QStringLiteral("CREATE FUNCTION t_refuz_%1() RETURNS trigger AS $$ BEGIN IF NEW.Marca = %2 THEN "
                                "RAISE EXCEPTION 'refuzat'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql")
                     .arg(t)
                     .arg(marca));
            exec(QStringLiteral("CREATE TRIGGER t_refuz_%1 BEFORE UPDATE ON %1 FOR EACH ROW EXECUTE FUNCTION "
                                "t_refuz_%1()")
                     .arg(t));
        } else {
            exec(QStringLiteral("CREATE TRIGGER t_refuz_%1 BEFORE UPDATE ON %1 WHEN NEW.Marca = %2 BEGIN SELECT "
                                "RAISE(ABORT, 'refuzat'); END")
                     .arg(t)
                     .arg(marca));
        }
    }
    // A column of the employee's stored month row.
    static corvalt::Value stored(const char* table, const char* column, int marca,
                                 int year = corvalt::fixture::kYear, int month = corvalt::fixture::kMonth) {
        return scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Cod_Unit=1 AND Anul=%3 AND Luna=%4 AND Marca=%5")
                          .arg(QLatin1String(column), QLatin1String(table))
                          .arg(year)
                          .arg(month)
                          .arg(marca));
    }
    // The employees the fixture's month holds in all four tables of the run.
    static QList<int> runEmployees() {
        QList<int> m;
        auto rs = DBConn->Execute(QStringLiteral(
            "SELECT Ps.Marca FROM pCorvalt Ps JOIN pExtensii Ex ON Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Anul=Ps.Anul AND "
            "Ex.Luna=Ps.Luna AND Ex.Marca=Ps.Marca JOIN pPerson Pn ON Pn.Cod_Unit=Ps.Cod_Unit AND Pn.Marca=Ps.Marca "
            "JOIN pConcStat Pc ON Pc.Cod_Unit=Ps.Cod_Unit AND Pc.Anul=Ps.Anul AND Pc.Luna=Ps.Luna AND "
            "Pc.Marca=Ps.Marca WHERE Ps.Cod_Unit=1 AND Ps.Anul=2024 AND Ps.Luna=5 ORDER BY Ps.Marca"));
        for (; rs && !rs->Eof(); rs->MoveNext()) m << rs->Fields()->Item(0)->Value().toInt32();
        return m;
    }
    // Adds an employee with his four month rows (and person row) to the working month.
    static void addEmployee(int marca, double salar = 3000) {
        const QString key = QStringLiteral("1,2024,5,%1").arg(marca);
        exec(QStringLiteral("INSERT INTO pPerson (Cod_Unit,Marca) VALUES (1,%1)").arg(marca));
        exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca,Salar,Ore_Zi,Ore_Normat,OreEfLuc,"
                            "ZileEfLuc) VALUES (%1,%2,8,8,168,21)")
                 .arg(key)
                 .arg(salar));
        exec(QStringLiteral("INSERT INTO pExtensii (Cod_Unit,Anul,Luna,Marca) VALUES (%1)").arg(key));
        exec(QStringLiteral("INSERT INTO pConcStat (Cod_Unit,Anul,Luna,Marca) VALUES (%1)").arg(key));
    }
    // Leaves only the given employees in the month's run.
    static void keepOnly(const QList<int>& marci) {
        QStringList in;
        for (int m : marci) in << QString::number(m);
        const QString where = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca NOT IN (%1)")
                                  .arg(in.isEmpty() ? QStringLiteral("-1") : in.join(QLatin1Char(',')));
        exec(QStringLiteral("DELETE FROM pConcStat") + where);
    }

    // The program's deduction routines (debts, deductions, the rest to pay) for this test.
    void useProgramDeductionSteps() const { myModSF::DeductionSteps() = programDeductionSteps_; }

    // The statements a run of the month sends (bound and as text); it must finish cleanly.
    static int64_t runStatements() {
        payrun::PayRun run;
        stravon::seam::Reset();
        EXPECT_EQ(run.Run(), payrun::RunEnd::Finished);
        EXPECT_TRUE(run.Failures().empty());
        const stravon::seam::Counts sent = stravon::seam::Read();
        return sent.executions + sent.textStatements;
    }

private:
    const myModSF::RunDeductionSteps programDeductionSteps_ = myModSF::DeductionSteps();
};

// A rule plug-in standing in for the unit's: records each call with the employee and
// the value of a field CalcBrut writes, and may write a field itself.
class RecordingPlugin : public corvalt::plugins::IParticCalcBrut {
public:
    std::function<std::shared_ptr<stravon::DBRecordset>()> rows;
    QStringList calls;  // "<Marca>:<SalBaza>"
    // Set on the first call of each employee, before CalcBrut.
    QString writeField;
    corvalt::Value writeValue;

    // Raises on its calls for this employee.
    QString failFor;

    void xReCalc() override {
        auto rs = rows();
        const QString marca = rs->Fields()->Item(QStringLiteral("Marca"))->Value().toText();
        if (marca == failFor) throw corvalt::Error(5, QStringLiteral("xReCalc"), QStringLiteral("regula"));
        calls << marca + QLatin1Char(':') + rs->Fields()->Item(QStringLiteral("SalBaza"))->Value().toText();
        if (!writeField.isEmpty() && calls.size() % 2 == 1)
            rs->Fields()->Item(writeField)->setValue(writeValue);
    }
    QWidget* widget() override { return nullptr; }
    void* queryMembers(const char*) override { return nullptr; }
    std::shared_ptr<stravon::DBRecordset> rcsAx() const override { return nullptr; }
    void setRcsAx(const std::shared_ptr<stravon::DBRecordset>&) override {}
    bool Init(corvalt::host::IWrkSpace*&, corvalt::Value&, bool&, int16_t&, int16_t&,
              corvalt::host::IHostVars*&) override {
        return true;
    }
    void setBackColor(corvalt::widgets::OleColor) override {}
    corvalt::widgets::OleColor BackColor() const override { return {}; }
    void setEnabled(bool) override {}
    bool Enabled() const override { return true; }
    void setForeColor(corvalt::widgets::OleColor) override {}
    corvalt::widgets::OleColor ForeColor() const override { return {}; }
    void RefreshValues(int16_t&) override {}
    void RefreshRcs() override {}
    void ValDaSal() override {}
};

}  // namespace corvalt::payrun
