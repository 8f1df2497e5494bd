// Two programs on one database: "Alte sume" and "Avansuri si prime" of this one show
// Popescu and are being edited while another program (this one again, as a child)
// stores his month as the payroll run stores it and as another clerk saved it; then
// the window saves. The clerk is told; saving anyway writes what he typed and leaves
// what the run computed and what the other clerk saved as stored; declining stores
// nothing and the window goes on editing.
#include "paysums/frmC_AlteSum.h"
#include "paysums/frmC_Avans.h"
#include "paysums/tests/SumsTestSupport.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "schema/testing/OtherProgram.h"
#include "staff/SavedRows.h"

namespace corvalt::paysums {

namespace {

using namespace sumstest;
using corvalt::fixture::kMarcaPopescu;

const char* const kDatabaseVar = "CORVALT_TEST_OFFICE_SUMS_DATABASE";

QString popescu() {
    return QStringLiteral(" WHERE Cod_Unit=1 AND Anul=%1 AND Luna=%2 AND Marca=%3")
        .arg(corvalt::fixture::kYear)
        .arg(corvalt::fixture::kMonth)
        .arg(kMarcaPopescu);
}

// The other program's stores, skipped unless a test of this file started it.
//
// Other sums, a base salary of 4420: the run's addition of 10 % (4420 x 10 / 100 =
// 442) and the deduction it kept (50), another clerk's penalty of 100; the run's gross
// 4420 + 442 = 4862.
TEST(OfficeSumsOther, StoresTheOtherSums) {
    if (qEnvironmentVariableIsEmpty(kDatabaseVar)) GTEST_SKIP() << "run by OfficeSums only";
    fixture::StoreInParents(kDatabaseVar,
                            {QStringLiteral("UPDATE pExtensii SET Adaos=442, AlteDed=50, Penal=100") + popescu(),
                             QStringLiteral("UPDATE pCorvalt SET Brut=4862, CastigBrut=4862") + popescu()});
}

// Advances: the run's planned advance of 40 % of 4420 (1768), another clerk's first
// gross bonus of 300.
TEST(OfficeSumsOther, StoresTheAdvances) {
    if (qEnvironmentVariableIsEmpty(kDatabaseVar)) GTEST_SKIP() << "run by OfficeSums only";
    fixture::StoreInParents(kDatabaseVar,
                            {QStringLiteral("UPDATE pExtensii SET AvaPlan=1768, PremBrut1=300") + popescu()});
}

struct Answer {
    const char* name;
    const char* button;
    bool saved;
};
const Answer kAnswers[] = {{"saved anyway", "Da", true}, {"declined", "Nu", false}};

class OfficeSums : public SumsTest {
protected:
    void SetUp() override {
        SumsTest::SetUp();
        exec(QStringLiteral("UPDATE pPerson SET CodBanca=4 WHERE Marca=1"));
        reset();
    }
    // Popescu's month before the window reads it.
    static void reset() {
        exec(QStringLiteral("UPDATE pCorvalt SET SalBaza=4420, Brut=0, CastigBrut=0") + popescu());
        exec(QStringLiteral("UPDATE pExtensii SET ProcAdaos=10, Adaos=0, AlteDed=0, ProcPenal=0, Penal=0, "
                            "PrAva=40, AvaPlan=0, Avans=0, PremBrut1=0") +
             popescu());
    }
    static QString storeElsewhere(const char* test) {
        return fixture::RunOtherProgram(QStringLiteral("OfficeSumsOther.") + QLatin1String(test), kDatabaseVar,
                                        DBConn->ConnectionString());
    }
    // Popescu loaded by his number and Enter, then F6.
    void edit(wfForm* w) {
        w->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(w, corvalt::widgets::testing::kWaitMs));
        type(w, QStringLiteral("DBtx_Marca"), QString::number(kMarcaPopescu), false);
        QTest::keyClick(box(w, "DBtx_Marca")->getTextBox(), Qt::Key_Return);
        QApplication::processEvents();
        key(w, Qt::Key_F6);
    }
    static double stored(const char* table, const char* column) {
        return num(QStringLiteral("SELECT COALESCE(%1,0) FROM %2").arg(QLatin1String(column), QLatin1String(table)) +
                   popescu());
    }
    // Popescu's month reset, the window `window` of the action `action` opened, Popescu
    // loaded and edited, `typeIn` typing the clerk's changes; then the other program
    // runs `test` and F9 is pressed, the question answered as `a` says; the window
    // (to delete), null on a failure.
    template <typename Window, typename TypeIn>
    Window* saveOverTheOther(const char* action, const char* window, TypeIn typeIn, const char* test,
                             const char* what, const Answer& a) {
        reset();
        auto* w = qobject_cast<Window*>(open(action, window));
        EXPECT_NE(w, nullptr);
        if (!w) return nullptr;
        edit(w);
        EXPECT_EQ(w->Mode(), 2);
        typeIn(w);
        EXPECT_TRUE(storeElsewhere(test).contains(QStringLiteral("STORED")));
        BoxAnswerer answers;
        answers.button = QLatin1String(a.button);
        key(w, Qt::Key_F9);
        EXPECT_TRUE(answers.said(question(what, w))) << answers.seen.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(w->Mode(), a.saved ? 0 : 2);
        return w;
    }
    // The question's first line (the box shows its line breaks its own way).
    static QString question(const char* what, wfForm* w) {
        return staff::ChangedSinceRead(QLatin1String(what), kMarcaPopescu, text(w, "DBtx_Nume").trimmed())
            .section(QLatin1Char('\r'), 0, 0);
    }
};

// Additions by percentage (the amount worked out from it), penalties by amount, other
// deductions typed. The clerk types an addition of 20 % (the window works out 884)
// and a deduction of 80; the other program stores the run's 10 % and 50 and the
// other clerk's penalty. Saved anyway: his percentage and deduction, the run's
// addition 442 (worked out, not typed), the other clerk's penalty 100.
TEST_F(OfficeSums, OtherSumsSavedOverTheRunAndAnotherClerk) {
    GCf_CuAdaos = GCf_CuPrAdaos = GCf_CuPenal = GCf_CuAlteDed = sw(1);
    for (const Answer& a : kAnswers) {
        SCOPED_TRACE(a.name);
        auto* w = saveOverTheOther<frmC_AlteSum>(
            "idAlteSume", "frmC_AlteSum",
            [](wfForm* f) {
                type(f, QStringLiteral("DBtx_Adaos(0)"), QStringLiteral("20"));
                EXPECT_EQ(text(f, QStringLiteral("DBtx_Adaos(1)")), QStringLiteral("884"));
                type(f, QStringLiteral("DBtx_AlteDed"), QStringLiteral("80"));
            },
            "StoresTheOtherSums", "Sumele", a);
        if (!w) return;
        EXPECT_DOUBLE_EQ(stored("pExtensii", "ProcAdaos"), a.saved ? 20 : 10);
        EXPECT_DOUBLE_EQ(stored("pExtensii", "AlteDed"), a.saved ? 80 : 50);
        EXPECT_DOUBLE_EQ(stored("pExtensii", "Adaos"), 442);
        EXPECT_DOUBLE_EQ(stored("pExtensii", "Penal"), 100);
        EXPECT_DOUBLE_EQ(stored("pCorvalt", "Brut"), 4862);
        // Saved, the window shows the rows as they now are.
        if (a.saved) {
            EXPECT_EQ(text(w, QStringLiteral("DBtx_Adaos(1)")), QStringLiteral("442"));
        }
        delete w;
    }
}

// The planned advance as a percentage of the base salary (worked out by the run, not
// typed). The clerk types an advance taken of 500; the other program stores the run's
// planned advance and the other clerk's bonus. Saved anyway: his advance, the run's
// 1768, the other clerk's 300.
TEST_F(OfficeSums, AdvancesSavedOverTheRunAndAnotherClerk) {
    GCf_CuAvans = GCf_CuAvansPlan = GCf_CuPrAvans = sw(1);
    for (const Answer& a : kAnswers) {
        SCOPED_TRACE(a.name);
        auto* w = saveOverTheOther<frmC_Avans>(
            "idAvaPrem", "frmC_Avans", [](wfForm* f) { type(f, QStringLiteral("DBtx_Avans"), QStringLiteral("500")); },
            "StoresTheAdvances", "Avansurile si primele", a);
        if (!w) return;
        EXPECT_DOUBLE_EQ(stored("pExtensii", "Avans"), a.saved ? 500 : 0);
        EXPECT_DOUBLE_EQ(stored("pExtensii", "AvaPlan"), 1768);
        EXPECT_DOUBLE_EQ(stored("pExtensii", "PremBrut1"), 300);
        if (a.saved) {
            EXPECT_EQ(text(w, QStringLiteral("DBtx_AvaPlan")), QStringLiteral("1768"));
        }
        delete w;
    }
}

// Nothing stored in between, or the window's own save before: no question.
TEST_F(OfficeSums, SavesOverTheRowsAsReadAskNothing) {
    GCf_CuAdaos = GCf_CuPrAdaos = sw(1);
    auto* w = qobject_cast<frmC_AlteSum*>(open("idAlteSume", "frmC_AlteSum"));
    ASSERT_NE(w, nullptr);
    edit(w);
    for (const char* percent : {"20", "30"}) {
        BoxAnswerer answers;
        if (w->Mode() != 2) key(w, Qt::Key_F6);
        type(w, QStringLiteral("DBtx_Adaos(0)"), QLatin1String(percent));
        key(w, Qt::Key_F9);
        EXPECT_FALSE(answers.said(QStringLiteral("de la afisare"))) << percent;
        EXPECT_EQ(w->Mode(), 0) << percent;
        EXPECT_DOUBLE_EQ(stored("pExtensii", "ProcAdaos"), QByteArray(percent).toDouble());
    }
    delete w;
}

}  // namespace

}  // namespace corvalt::paysums
