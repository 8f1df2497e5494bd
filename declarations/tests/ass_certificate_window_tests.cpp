// A sick-leave certificate typed in full in the certificate window at the detailed
// level, its calculation base with it, saved with F9, and taken over into the
// sick-leave declaration: the A2 row carries the series, the number, the dates, the
// grant date, the indemnity code, the base and the amounts the window computed from
// it, worked out by hand below.
#include "ass_support.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "controls/text/TextNrFormat.h"
#include "declarations/modDeclAsSPrel.h"
#include "shell/tests/ClerkHands.h"
#include "shell/modApp.h"
#include "time/sickleave/frmC_FB.h"
#include "time/tests/sick_support.h"

namespace corvalt::declarations {

namespace sicktest = corvalt::time::sicktest;

namespace timesick = corvalt::time::timesick;

namespace {

using corvalt::Value;

class Writable : public timesick::frmC_FB {
protected:
    bool canWrite() const override { return true; }
};

class CertificateToA2Test : public asstest::AssTest {
protected:
    void SetUp() override {
        AssTest::SetUp();
        asstest::UseMonth(2024, 5);
        asstest::StoreMonth(2024, 5);
        sicktest::SetupSickLeave(1);
        GCf_InRon = 1;
        GCf_Vacant = Value(int32_t(9000));
        GCf_ZiNorm = 21;
        GCf_ZileLuna = 31;
        exec(QStringLiteral("DELETE FROM pFoiBoala WHERE Marca=101"));
    }
    void TearDown() override {
        delete window_;
        QApplication::processEvents();
        GCf_Vacant = Value();
        sicktest::SetupSickLeave(1);
        AssTest::TearDown();
    }
    timesick::frmC_FB* open() {
        window_ = new Writable();
        EXPECT_TRUE(window_->Init());
        modApp::RegisterInstance(QStringLiteral("frmC_FB"), window_);
        window_->show();
        QApplication::setActiveWindow(window_);
        QApplication::processEvents();
        return window_;
    }
    // Typed into a box as the clerk does, left with Enter.
    void type(const char* name, const QString& text) {
        auto* box = window_->findChild<fernholt::DBTextBox*>(QLatin1String(name));
        ASSERT_TRUE(box) << name;
        auto* edit = box->findChild<QLineEdit*>(QStringLiteral("txtValueS"));
        ASSERT_TRUE(edit) << name;
        clerk::typeOver(edit, text);
    }
    // Typed into a number box (its whole part) as the clerk does, left with Enter.
    void typeNumber(const char* name, const QString& text) {
        auto* box = window_->findChild<zenthor::TextNrFormat*>(QLatin1String(name));
        ASSERT_TRUE(box) << name;
        clerk::typeOver(box->box(0), text);
    }
    void date(const char* name, const char* ymd) {
        window_->findChild<zenthor::TextDate*>(QLatin1String(name))->setCDateYMD(QLatin1String(ymd));
    }
    void press(Qt::Key key) {
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f && window_->isAncestorOf(f) ? f : static_cast<QWidget*>(window_), key);
        QApplication::processEvents();
    }
    QPointer<Writable> window_;
    decltest::Answers answers;
};

TEST_F(CertificateToA2Test, TheCertificateTypedInFullReachesTheA2Row) {
    open();
    type("DBtx_Marca", QStringLiteral("101"));
    press(Qt::Key_F8);
    ASSERT_EQ(window_->MyActions(), 1);
    window_->findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_TipBoala"))->setID(Value(int32_t(0)));
    QApplication::processEvents();
    type("DBtx_CMser(0)", QStringLiteral("CCMAM"));
    type("DBtx_CMnr(0)", QStringLiteral("0123456"));
    type("DBtx_CodDiag", QStringLiteral("J06"));
    // Monday 6 to Friday 10 May 2024, granted on the 6th.
    date("TxDt_FB(0)", "2024-05-06");
    date("TxDt_FB(1)", "2024-05-10");
    date("TxDt_Acordarii", "2024-05-06");
    type("DBtx_zBCal", QStringLiteral("5"));
    type("DBtx_zBCalTotale", QStringLiteral("5"));
    type("DBtx_zBU", QStringLiteral("3"));
    type("DBtx_zBA", QStringLiteral("2"));
    // The calculation base: 10000 lei of income over 21 days.
    typeNumber("txFm_SLuniFB", QStringLiteral("10000"));
    type("DBtx_zClcFB", QStringLiteral("21"));
    press(Qt::Key_F9);
    ASSERT_EQ(window_->MyActions(), 0) << answers.texts.join(QStringLiteral(" // ")).toStdString();

    const QString fb = QStringLiteral(" FROM pFoiBoala WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=101");
    ASSERT_EQ(asstest::text(QStringLiteral("SELECT COUNT(*)") + fb), QStringLiteral("1"));
    EXPECT_EQ(asstest::rows(QStringLiteral("SELECT Se_CCM,Nr_CCM,CodIAS,Cod_Diag,zBCal,zBu,zBa,PrClcFB") + fb),
              QStringList{QStringLiteral("CCMAM|0123456|01|J06|5|3|2|75")});
    for (const auto& [column, day] : {std::pair{"D_InFB", "2024-05-06"}, std::pair{"D_SfFB", "2024-05-10"},
                                      std::pair{"DataAcordCM", "2024-05-06"}})
        EXPECT_EQ(asstest::text(QStringLiteral("SELECT %1").arg(QLatin1String(column)) + fb).left(10),
                  QLatin1String(day))
            << column;
    // The amounts, by hand: the daily base 10000 / 21 = 476.190476, half up to 0.01 (from
    // February 2011) = 476.19; the ordinary illness of a month up to July 2025 is paid at
    // the percentage of row 0 of the unit's matrix, 75 %: a daily amount of 476.19 x 0.75
    // = 357.1425; the employer's 3 days 1071.4275 -> 1071, the fund's 2 days 714.285 ->
    // 714, each half up to a whole leu.
    const std::pair<const char*, double> amounts[] = {
        {"BazaZil", 476.19}, {"SLuniFB", 10000}, {"zClcFB", 21}, {"LBu", 1071}, {"LBa", 714}};
    for (const auto& [column, value] : amounts)
        EXPECT_DOUBLE_EQ(asstest::text(QStringLiteral("SELECT %1").arg(QLatin1String(column)) + fb).toDouble(), value)
            << column;

    ASSERT_EQ(modDeclAsS::RunPrelGenAsS(), modDeclAsS::PrelResult::Done)
        << answers.texts.join(QStringLiteral(" // ")).toStdString();
    const QString a2 = QStringLiteral(" FROM pXAsCMA2 WHERE Cod_Unit=1 AND An=2024 AND Ln=5 AND Numar_CCM='0123456'");
    ASSERT_EQ(asstest::text(QStringLiteral("SELECT COUNT(*)") + a2), QStringLiteral("1"));
    EXPECT_EQ(asstest::rows(QStringLiteral("SELECT Marca,Serie_CCM,Numar_CCM,Cod_Indemn,Zi_Pre,Zi_FN,Zi_Pre_Ang") + a2),
              QStringList{QStringLiteral("101|CCMAM|0123456|01|5|2|3")});
    for (const auto& [column, day] :
         {std::pair{"DataI", "2024-05-06"}, std::pair{"DataS", "2024-05-10"}, std::pair{"DataAcordCM", "2024-05-06"}})
        EXPECT_EQ(asstest::text(QStringLiteral("SELECT %1").arg(QLatin1String(column)) + a2).left(10),
                  QLatin1String(day))
            << column;
    // The employer's and the fund's amounts, the base and its days, the daily base.
    const std::pair<const char*, double> declared[] = {
        {"Sum_Ang", 1071}, {"FN", 714}, {"Baza_Calc", 10000}, {"Zi_Baza_Calc", 21}, {"MZBCI", 476.19}, {"MedZi", 476.19}};
    for (const auto& [column, value] : declared)
        EXPECT_DOUBLE_EQ(asstest::text(QStringLiteral("SELECT COALESCE(%1,0)").arg(QLatin1String(column)) + a2).toDouble(),
                         value)
            << column;
}

}  // namespace

}  // namespace corvalt::declarations
