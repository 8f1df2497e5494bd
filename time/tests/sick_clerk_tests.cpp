// The sick-leave window as the menu opens it, worked with mouse clicks and keys
// only: the walk of the panel by Tab and Enter, a certificate typed in full and
// stored, and every control of the panel taking the click and what is typed.
#include <QApplication>
#include <QDir>
#include <QTest>

#include "time/tests/sick_window_support.h"
#include "shell/tests/ClerkHands.h"
#include "platform/value/testing/TestFolders.h"

namespace corvalt::time {

namespace {

// ---- the clerk's hands: the window as the menu opens it, mouse clicks and keys only ----

class SickClerkTest : public SickEditTest {
protected:
    void TearDown() override {
        if (w) {
            w->close();
            QApplication::processEvents();
            delete w.data();
        }
        SickEditTest::TearDown();
    }
    // The window from the menu (shown and fitted as the dispatcher shows it), employee 1
    // typed, F8.
    void addFor1(int16_t level) {
        sicktest::SetupSickLeave(level);
        modApp::RunAction(Value(int32_t(7)), QStringLiteral("idFoiBoala"), QStringLiteral("path"), 6, 0);
        QApplication::processEvents();
        w = qobject_cast<frmC_FB*>(modApp::WindowInstance(QStringLiteral("frmC_FB")));
        ASSERT_TRUE(w);
        QApplication::setActiveWindow(w);
        click(QStringLiteral("DBtx_Marca"));
        typeText(QStringLiteral("1"));
        key(Qt::Key_Return);
        ASSERT_EQ(w->MyActions(), 0);
        key(Qt::Key_F8);
        ASSERT_EQ(w->MyActions(), 1);
    }
    void click(const QString& control) {
        QWidget* c = w->findChild<QWidget*>(control);
        ASSERT_TRUE(c) << control.toStdString();
        ASSERT_TRUE(c->isVisible() && c->isEnabled()) << control.toStdString();
        // A date or a number is clicked on its first part, a check box on its square.
        if (auto* f = qobject_cast<zenthor::TextFrame*>(c)) c = f->box(0);
        if (auto* check = qobject_cast<fernholt::DBCheckBox*>(c)) {
            sickwindowtest::clickSquare(check);
            return;
        }
        clerk::click(c);
        QApplication::processEvents();
    }
    static void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget(), k, m);
        QApplication::processEvents();
    }
    // Each key goes where the focus is when it is pressed: a date's part that is full
    // passes the next keys to the following part.
    static void typeText(const QString& t) {
        for (const QChar c : t) {
            QTest::keyClicks(QApplication::focusWidget(), QString(c));
            QApplication::processEvents();
        }
    }
    // The control of the panel (or of the employee frame) that holds the focus.
    QString focused() const {
        for (QWidget* f = QApplication::focusWidget(); f && f != w; f = f->parentWidget()) {
            const QString n = f->objectName();
            if (n.startsWith(QLatin1String("DB")) || n.startsWith(QLatin1String("Tx")) ||
                (n.startsWith(QLatin1String("tx")) && !n.startsWith(QLatin1String("tx_")) &&
                 n != QLatin1String("txtValueS")))
                return n;
        }
        return QString();
    }
    QString shownText(const char* n) const { return WindowControls(w.data()).Text(QLatin1String(n)); }
    void setDate(const char* n, const char* ymd) const {
        w->findChild<zenthor::TextDate*>(QLatin1String(n))->setCDateYMD(QLatin1String(ymd));
    }
    QPointer<frmC_FB> w;
};

// Tab and Enter walk the panel in the order of the level, through each part of a date
// and of a number, past the boxes the new certificate keeps closed; at the simple
// level F6 is not offered, since its days come from dates that level does not keep.
TEST_F(SickClerkTest, TabAndEnterWalkThePanelInTheOrderOfTheLevel) {
    const QStringList detailed = {
        "DBcb_TipBoala",     "DBtx_CodIAS",    "DBtx_CMser(0)",  "DBtx_CMnr(0)",      "DBtx_CodDiag",
        "TxDt_FB(0)",        "TxDt_FB(1)",     "DBtx_zBCal",     "TxDt_Acordarii",    "DBtx_zBCalTotale",
        "DBck_InContin",     "DBtx_CMser(1)",  "DBtx_CMnr(1)",   "TxDt_CMI(1)",       "TxDt_CMI(0)",
        "DBck_ProgramNational", "TxDt_AvizDSP", "txFm_SLuniFB",  "DBtx_zClcFB",       "DBck_IntroMan",
        "DBck_Neplatita",    "txFm_SumaZilClc", "DBck_AcceptSZil", "DBcb_LocPrescriere", "txFm_NrAvizMedic",
        "DBtx_zB(9)",        "DBtx_zB(10)",    "DBtx_zBU",       "DBtx_zBA"};
    const QStringList simple = {"DBcb_TipBoala", "txFm_BazaZil", "DBtx_zBCal", "DBtx_zBCalTotale", "DBtx_zB(9)",
                                "DBtx_zB(10)",   "DBtx_zBU",     "DBtx_zB(3)", "DBtx_zB(4)"};
    struct Case {
        int16_t level;
        Qt::Key key;
        const QStringList* order;
    };
    for (const Case& c : {Case{1, Qt::Key_Tab, &detailed}, Case{1, Qt::Key_Return, &detailed},
                          Case{0, Qt::Key_Tab, &simple}, Case{0, Qt::Key_Return, &simple}}) {
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " key " << c.key);
        addFor1(c.level);
        ASSERT_FALSE(HasFatalFailure());
        // The dates of the certificate, so that leaving them asks nothing.
        if (c.level == 1) {
            setDate("TxDt_FB(0)", "2024-05-06");
            setDate("TxDt_FB(1)", "2024-05-10");
            setDate("TxDt_Acordarii", "2024-05-06");
            w->findChild<QWidget*>(QStringLiteral("DBcb_TipBoala"))->setFocus();
            QApplication::processEvents();
        }
        QStringList walked{focused()};
        for (int i = 0; i < 80 && walked.size() < c.order->size(); ++i) {
            key(c.key);
            if (focused() != walked.last()) walked << focused();
        }
        EXPECT_EQ(walked.join(QLatin1Char(' ')), c.order->join(QLatin1Char(' ')));
        EXPECT_EQ(w->Actions()->Contains(QStringLiteral("actZile")), c.level == 1);
        host.clear();
        key(Qt::Key_F6);
        // No base was typed: at the detailed level F6 says where the daily base comes from.
        if (c.level == 1) {
            ASSERT_EQ(host.boxes.size(), 1u) << hostBoxesText();
            EXPECT_TRUE(host.boxes[0].text.contains(QStringLiteral("baza de calcul zilnica este 0"))) << hostBoxesText();
        } else {
            EXPECT_TRUE(host.boxes.empty()) << hostBoxesText();
        }
        w->close();
        QApplication::processEvents();
        delete w.data();
    }
}

// A certificate typed in full with the mouse and the keys: every box clicked takes what
// is typed, F6 computes the paid days from the dates, F9 stores the certificate.
TEST_F(SickClerkTest, ACertificateTypedInFullIsStored) {
    addFor1(1);
    ASSERT_FALSE(HasFatalFailure());
    click(QStringLiteral("DBtx_CMser(0)"));
    typeText(QStringLiteral("CCMAM"));
    key(Qt::Key_Tab);
    typeText(QStringLiteral("1234567"));
    click(QStringLiteral("DBtx_CodDiag"));
    typeText(QStringLiteral("J06"));
    click(QStringLiteral("TxDt_FB(0)"));
    typeText(QStringLiteral("06052024"));
    click(QStringLiteral("TxDt_FB(1)"));
    typeText(QStringLiteral("10052024"));
    key(Qt::Key_Return);
    // Leaving the first day gave the grant date; the clerk types another one.
    EXPECT_EQ(shownText("TxDt_Acordarii"), QStringLiteral("2024/05/06"));
    click(QStringLiteral("TxDt_Acordarii"));
    typeText(QStringLiteral("07052024"));
    key(Qt::Key_Return);
    EXPECT_EQ(shownText("DBtx_zBCal"), QStringLiteral("5"));
    click(QStringLiteral("DBck_ProgramNational"));
    EXPECT_EQ(w->findChild<fernholt::DBCheckBox*>(QStringLiteral("DBck_ProgramNational"))->Value(), 1);
    click(QStringLiteral("txFm_NrAvizMedic"));
    typeText(QStringLiteral("77"));
    key(Qt::Key_Return);
    // The months of the base from the employee's income: 6000 over 60 days.
    click(QStringLiteral("txFm_SLuniFB"));
    typeText(QStringLiteral("6000"));
    key(Qt::Key_Return);
    click(QStringLiteral("DBtx_zClcFB"));
    typeText(QStringLiteral("60"));
    key(Qt::Key_Return);
    host.clear();
    key(Qt::Key_F6);
    EXPECT_TRUE(host.boxes.empty()) << hostBoxesText();
    EXPECT_EQ(shownText("DBtx_zBU"), QStringLiteral("5"));
    EXPECT_EQ(shownText("DBtx_zBA"), QStringLiteral("0"));
    key(Qt::Key_F9);
    EXPECT_TRUE(host.boxes.empty()) << hostBoxesText();
    EXPECT_EQ(w->MyActions(), 0);
    const QString row = QStringLiteral(" FROM pFoiBoala WHERE Cod_Unit=1 AND Marca=1");
    ASSERT_EQ(count(QStringLiteral("pFoiBoala WHERE Cod_Unit=1 AND Marca=1")), 1);
    const std::pair<const char*, const char*> stored[] = {
        {"Se_CCM", "CCMAM"}, {"Nr_CCM", "1234567"}, {"Cod_Diag", "J06"}, {"CodIAS", "01"},
        {"NrAvizMedicExp", "77"}, {"ZBCal", "5"}, {"zBu", "5"}, {"zBa", "0"}, {"ProgramNational", "1"},
        {"LocPrescriere", "1"}, {"zClcFB", "60"}};
    for (const auto& [column, value] : stored)
        EXPECT_EQ(scalar(QStringLiteral("SELECT ") + QLatin1String(column) + row).toText().trimmed(),
                  QLatin1String(value))
            << column;
    for (const auto& [column, day] : {std::pair{"D_InFB", "2024-05-06"}, std::pair{"D_SfFB", "2024-05-10"},
                                      std::pair{"DataAcordCM", "2024-05-07"}})
        EXPECT_EQ(count(QStringLiteral("pFoiBoala WHERE Cod_Unit=1 AND Marca=1 AND %1='%2'")
                            .arg(QLatin1String(column), QLatin1String(day))),
                  1)
            << column;
    // The daily base 6000 / 60 = 100.00; an ordinary illness (row 0 of the matrix) is
    // paid at 75 %: 75.00 a day, the five days by the employer, 5 x 75.00 = 375.00.
    EXPECT_EQ(count(QStringLiteral("pFoiBoala WHERE Cod_Unit=1 AND Marca=1 AND BazaZil=100 AND LBu=375 AND LBa=0")), 1)
        << scalar(QStringLiteral("SELECT BazaZil") + row).toText().toStdString() << " "
        << scalar(QStringLiteral("SELECT LBu") + row).toText().toStdString();
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_TIME_ARTEFACTS"));
    w->grab().save(corvalt::testing::testFolder("CORVALT_TIME_ARTEFACTS", "/sick-certificate-typed.png"));
}

// Each control of the detailed panel that a new certificate opens takes the click: the
// focus lands in it and what is typed there is its own (a box, a date, a number), a
// check box changes with the click, the place of prescription is chosen from its list.
TEST_F(SickClerkTest, EveryControlOfThePanelTakesTheClickAndWhatIsTyped) {
    addFor1(1);
    ASSERT_FALSE(HasFatalFailure());
    struct Typed {
        const char* control;
        const char* keys;
        const char* shown;  // the control's text while the focus is still in it
    };
    const Typed typed[] = {
        {"DBtx_CMser(0)", "CCMAM", "CCMAM"},  {"DBtx_CMnr(0)", "1234567", "1234567"},
        {"DBtx_CodDiag", "J06", "J06"},       {"TxDt_FB(0)", "06052024", "2024/05/06"},
        {"TxDt_FB(1)", "10052024", "2024/05/10"}, {"DBtx_zBCal", "5", "5"},
        {"TxDt_Acordarii", "07052024", "2024/05/07"}, {"DBtx_zBCalTotale", "5", "5"},
        {"DBtx_CMser(1)", "XY", "XY"},        {"DBtx_CMnr(1)", "99", "99"},
        {"TxDt_CMI(1)", "01042024", "2024/04/01"}, {"TxDt_CMI(0)", "02042024", "2024/04/02"},
        {"TxDt_AvizDSP", "08052024", "2024/05/08"}, {"txFm_SLuniFB", "6000", "6000"},
        {"DBtx_zClcFB", "60", "60"},          {"txFm_NrAvizMedic", "77", "77"},
        {"DBtx_zB(9)", "1", "1"},             {"DBtx_zB(10)", "0", "0"},
        {"DBtx_zBU", "3", "3"},               {"DBtx_zBA", "1", "1"},
        {"DBtx_LB(3)", "10", "10"},           {"DBtx_LB(4)", "5", "5"},
    };
    for (const Typed& t : typed) {
        SCOPED_TRACE(t.control);
        click(QLatin1String(t.control));
        EXPECT_EQ(focused(), QLatin1String(t.control));
        key(Qt::Key_A, Qt::ControlModifier);
        typeText(QLatin1String(t.keys));
        EXPECT_EQ(focused(), QLatin1String(t.control));
        const QString shown = shownText(t.control);
        EXPECT_TRUE(shown == QLatin1String(t.shown) || shown.startsWith(QLatin1String(t.shown) + QLatin1Char('.')))
            << shown.toStdString();
    }
    for (const char* check : {"DBck_ProgramNational", "DBck_Neplatita", "DBck_IntroMan", "DBck_InContin"}) {
        SCOPED_TRACE(check);
        auto* box = w->findChild<fernholt::DBCheckBox*>(QLatin1String(check));
        const int16_t before = box->Value();
        click(QLatin1String(check));
        EXPECT_EQ(focused(), QLatin1String(check));
        EXPECT_EQ(box->Value(), 1 - before);
    }
    // The manual base, opened by its box, takes the base typed.
    click(QStringLiteral("txFm_BazaZil"));
    EXPECT_EQ(focused(), QStringLiteral("txFm_BazaZil"));
    typeText(QStringLiteral("150"));
    EXPECT_TRUE(shownText("txFm_BazaZil").startsWith(QLatin1String("150"))) << shownText("txFm_BazaZil").toStdString();
    // The place of prescription from its list: the click opens it, Down and Enter choose.
    auto* place = w->findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_LocPrescriere"));
    click(QStringLiteral("DBcb_LocPrescriere"));
    key(Qt::Key_Down);
    key(Qt::Key_Return);
    QApplication::setActiveWindow(w);
    EXPECT_EQ(place->ID().toText(), QStringLiteral("2"));
    EXPECT_TRUE(host.boxes.empty()) << hostBoxesText();
}

}  // namespace

}  // namespace corvalt::time
