// What the pay sheet's tests share: the shared test database with a host that
// gives the clerk his rights, stored run results for the fixture's employees, the
// sheet opened through the dispatcher, and keys and boxes as a clerk meets them.
#pragma once

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "controls/bound/DBTextBox.h"
#include "platform/value/testing/TestFolders.h"
#include "schema/testing/Fixture.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"
#include "staff/frmC_FisaSal.h"
#include "staff/tests/PersonTestSupport.h"

namespace corvalt::staff {

namespace staff_test {

// Puts a computed month for employee 1 on top of the personal-data fixture and drives the pay
// sheet over it: open() fills `sheet`, select() loads an employee, and the other helpers type,
// press keys and read boxes there. The base class's own helpers, such as type() and load(), work
// on `window`, which open() here leaves untouched. The stored month adds up: 5000 - 1250 - 500 -
// 325 gives RestPlata 2925, and 5000 / 168 hours gives TarifOrar 29.761905.
class FisaSalTest : public PersonWindowTest {
protected:
    // The hooks are copied before the base SetUp starts the program, so TearDown can put back what
    // stood before the test. The base SetUp must precede the rest: grant() needs its host and
    // store() its DBConn. The switches follow it so that they replace whatever start-up left in
    // them.
    void SetUp() override {
        // The recalculation's hooks as the program's libraries set them.
        compute_ = staff::FisaSalComputeHook();
        available_ = staff::FisaSalComputeAvailable();
        PersonWindowTest::SetUp();
        grant(QStringLiteral("idFisaSal"), 6);
        FmtSuma = QStringLiteral("########0");
        GCf_InRon = 0;
        GCf_DimBrutL118 = 0;
        GCf_TichCadouContrib = 0;
        GCf_2023 = 0;
        GCf_AlteDedNumerar.fill(0);
        allSwitches(corvalt::Value(int32_t(0)));
        // A computed month for Popescu.
        store(QStringLiteral("Brut=5000, CastigBrut=5000, CiCAS=1250, CiAsS=500, CiSom=0, DifCiSom=0, DifCiCAS=0, "
                             "DifCiAsS=0, ImpozitLC=325, ImpozitScutit=0, DifImp=0, RestPlata=2925, SalLuna=5000, "
                             "SalNeg=3000, OreEfLuc=168, ZileEfLuc=21, mksal=0, TarifOrar=29.761905"));
    }
    // Writes "column=value, ..." into the employee's month row, each column in the
    // table of the month that holds it.
    static void store(const QString& assignments, int marca = 1) {
        // Each assignment runs as its own UPDATE, first on pCorvalt and, if that raises an error,
        // on pExtensii; an error there reaches the test. "Brut=5000, mksal=0" makes two
        // statements. The split is on every comma, so a value cannot contain one. An employee with
        // no row in the month changes nothing and raises nothing.
        for (const QString& a : assignments.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString where = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=%1").arg(marca);
            try {
                exec(QStringLiteral("UPDATE pCorvalt SET ") + a + where);
            } catch (const corvalt::Error&) {
                exec(QStringLiteral("UPDATE pExtensii SET ") + a + where);
            }
        }
    }
    void TearDown() override {
        // The sheet goes while the database is still open, since the base TearDown ends the
        // session. If close() already destroyed it, or open() never ran, the QPointer is null and
        // the delete does nothing.
        if (sheet) sheet->close();
        delete sheet.data();
        QApplication::processEvents();
        staff::frmC_FisaSal::OpenInput() = nullptr;
        staff::frmC_FisaSal::OpenPicker() = nullptr;
        staff::FisaSalComputeHook() = compute_;
        staff::FisaSalComputeAvailable() = available_;
        PersonWindowTest::TearDown();
    }

    // Every optional element of the sheet on or off.
    static void allSwitches(const corvalt::Value& v) {
        for (corvalt::Value* s :
             {&GCf_CuAcoReg, &GCf_CuPrReal, &GCf_CuRealiz, &GCf_CuDeleg, &GCf_CuOreGreva, &GCf_CuPlCuOra,
              &GCf_CuOreSupli, &GCf_CuOreNoapte, &GCf_CuOreZLib, &GCf_CuOreGarda, &GCf_CuCompConc, &GCf_CuEvFam,
              &GCf_CuOblig, &GCf_CuStudPl, &GCf_CuIntre, &GCf_CuSoTeh, &GCf_CuDifCM, &GCf_CuAdaos, &GCf_CuComExam,
              &GCf_CuStimul, &GCf_CuAlteFond, &GCf_CuPremCadou, &GCf_CuPremAn, &GCf_PremAnImpSep, &GCf_CuPremVac,
              &GCf_PremVacImpSep, &GCf_CuDimin, &GCf_CuPenal, &GCf_CuDifConImp, &GCf_CuDifBCCiSom, &GCf_CuDifBCCiCAS,
              &GCf_CuDifBCCiAsS, &GCf_CuAlteImpo, &GCf_CuRegImpo, &GCf_CuAvans, &GCf_CuAvaCon, &GCf_CuPremSpec,
              &GCf_CuNeimpo, &GCf_CuDifRestPl, &GCf_CuDifBCImpozit, &GCf_BenefConstructii})
            *s = v;
        // These globals are not corvalt::Value, so they cannot stand in the pointer list above and
        // take the number instead. GCf_ModImp runs the other way: v = 1 sets it to 0, and v = 0,
        // as in SetUp, sets it to 1.
        const int16_t n = int16_t(v.toInt32());
        GCf_CuTM = n;
        GCf_CuOreReduse = n;
        GCf_CuZile75 = n;
        GCf_CuIB = n;
        GCf_TichMasaImpoz = n;
        // The deduction for professional expenses shows with the tax by category.
        GCf_ModImp = corvalt::Value(int32_t(n > 0 ? 0 : 1));
    }

    void open() {
        modApp::RunAction(corvalt::Value(int32_t(31)), QStringLiteral("idFisaSal"), QStringLiteral("Fisa de salarizare"),
                          6, 0);
        // Two passes, so that work queued while the first one runs is also handled before the
        // window is looked up.
        QApplication::processEvents();
        QApplication::processEvents();
        sheet = static_cast<staff::frmC_FisaSal*>(modApp::WindowInstance(QStringLiteral("frmC_FisaSal")));
        // A failed ASSERT leaves open() only; the calling test goes on with a null `sheet` unless
        // it checks.
        ASSERT_NE(sheet.data(), nullptr);
        sheet->activateWindow();
        QApplication::setActiveWindow(sheet);
        QApplication::processEvents();
    }

    QWidget* ctl(const QString& name) const { return sheet->findChild<QWidget*>(name); }
    QLineEdit* edit(const QString& name) const {
        // The name must be that of a DBTextBox on the sheet. Keys go to its inner line edit, not
        // to the bound control around it.
        return qobject_cast<QLineEdit*>(qobject_cast<fernholt::DBTextBox*>(ctl(name))->getTextBox());
    }
    QString value(const QString& name) const { return qobject_cast<fernholt::DBTextBox*>(ctl(name))->Text(); }
    void typeIn(const QString& name, const QString& v) {
        QLineEdit* e = edit(name);
        e->setFocus();
        QApplication::processEvents();
        // Selected only after the focus events have run, as they may change the selection. Delete
        // then empties the box, so an empty `v` leaves it blank.
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, v);
        QApplication::processEvents();
    }
    void select(const QString& marca) {
        typeIn(QStringLiteral("DBtx_Marca"), marca);
        QTest::keyClick(edit(QStringLiteral("DBtx_Marca")), Qt::Key_Return);
        QApplication::processEvents();
    }
    // The action must exist on the sheet; unlike visible() in the base class, this does not ask
    // Contains() first.
    bool actionShown(const QString& a) const { return sheet->Actions()->Item(a)->Visible(); }
    bool actionEnabled(const QString& a) const { return sheet->Actions()->Item(a)->Enabled(); }
    void key(Qt::Key k) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : sheet.data();
        QTest::keyClick(target, k);
        QApplication::processEvents();
    }

    // A picture of the sheet for people to look at.
    static void saveArtefact(QWidget* w, const QString& name) {
        // `name` has to carry its extension, from which Qt picks the picture format.
        QDir().mkpath(corvalt::testing::testFolder("CORVALT_STAFF_ARTEFACTS"));
        w->grab().save(corvalt::testing::testFolder("CORVALT_STAFF_ARTEFACTS") + QLatin1Char('/') + name);
    }

    QPointer<staff::frmC_FisaSal> sheet;

private:
    // The hooks as SetUp found them, kept for TearDown.
    staff::FisaSalCompute compute_;
    std::function<bool()> available_;
};

}  // namespace staff_test

}  // namespace corvalt::staff
