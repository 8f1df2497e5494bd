// The benefit-day distribution window of the pension declaration's employer annex: the
// rows shown by period, the 39 figures saved (hidden rows included), the typing rules,
// abandoning an edit, the archived month, the correlation lines and the failures.
//
// The month's row: 1 case of 5 days and 200 lei of sick leave (B), 2 death grants of
// 900 lei (D), 1 accident case of 3 days paid 300 of which 250 from the fund (IT). The
// insured rows: 5 + 2 benefit days, BASS 200 + 100.
#include <QApplication>
#include <QLabel>
#include <QTabBar>
#include <QTest>

#include "controls/bound/DBTextBox.h"
#include "declarations/frmC_DetFBCAS.h"
#include "decl_support.h"
#include "platform/widgets/testing/WidgetTesting.h"
#include "shell/Globals.h"

namespace corvalt::declarations {

namespace {

using corvalt::Value;
using declarations::frmC_DetFBCAS;

// The tests drive the window as a user does, with F6 to edit, F9 to save and F10 to abandon, and
// then compare its boxes with what the database holds. The fixture seeds an employer row in both
// the working and the archive table, so a save that lands in the wrong one shows up. Window modes
// seen here are 0 for browsing and 2 for editing. This list names the employer row's columns that
// a save must leave filled, including those whose boxes are hidden in the current period.
const char* const kColumns[] = {
    "NrCazBoala", "NrZPBoala", "SumaBoala", "NrCazAMBP", "NrZPAMBP", "SumaAMBP", "NrCazPI",  "NrZPPI",
    "SumaPI",     "NrCazSL",   "NrZPSL",    "SumaSL",    "NrCazIC",  "NrZPIC",   "SumaIC",   "NrCazCC",
    "NrZPCC",     "SumaCC",    "NrCazAD",   "SumaAD",    "NrCazRM",  "NrZPRM",   "SumaRM",   "NrCazIT",
    "NrPPIT",     "TSumaIT",   "SumaIT",    "NrCazTT",   "NrPPTT",   "TSumaTT",  "SumaTT",   "NrCazRT",
    "NrPPRT",     "TSumaRT",   "SumaRT",    "NrCazCurs", "NrPPCC",   "TSumaCC",  "SumaCurs"};

// Owns the window under test and the rows it reads. The helpers that touch the window need open()
// to have been called first.
class DetFBTest : public decltest::DeclTest {
protected:
    void SetUp() override {
        DeclTest::SetUp();
        // The same figures go into both tables, under the working month for pXA12 and the
        // fixture's archived month for pArhXA12.
        for (const char* t : {"pXA12", "pArhXA12"})
            exec(QStringLiteral("INSERT INTO %1 (Cod_Unit,AN,LN,NrCazBoala,NrZPBoala,SumaBoala,NrCazAD,SumaAD,NrCazIT,"
                                "NrPPIT,TSumaIT,SumaIT) VALUES (1,%2,%3,1,5,200,2,900,1,3,300,250)")
                     .arg(QLatin1String(t))
                     .arg(QLatin1String(t) == QLatin1String("pXA12") ? GCf_A_s : corvalt::fixture::kArchivedYear)
                     .arg(QLatin1String(t) == QLatin1String("pXA12") ? GCf_L_s : corvalt::fixture::kArchivedMonth));
        // Insured rows are written for the working month alone: 5 + 2 = 7 days and 200 + 100 = 300
        // lei, the A11 side of the correlation lines.
        exec(QStringLiteral("INSERT INTO pXA11 (Cod_Unit,AN,LN,Marca,Nume,PP,BASS) VALUES (1,%1,%2,1,'A',5,200),"
                            "(1,%1,%2,2,'B',2,100)")
                 .arg(GCf_A_s)
                 .arg(GCf_L_s));
    }
    void TearDown() override {
        // The window is destroyed before the base class takes down what it was opened on.
        window.reset();
        DeclTest::TearDown();
    }
    // The fixture keeps ownership of the returned pointer, which is valid until the next open() or
    // window.reset().
    frmC_DetFBCAS* open() {
        window = std::make_unique<frmC_DetFBCAS>();
        EXPECT_TRUE(window->Init());
        window->show();
        corvalt::widgets::testing::settle();
        return window.get();
    }
    void key(Qt::Key k) {
        QWidget* f = QApplication::focusWidget();
        // The key goes to the focused box only if that box belongs to this window. Otherwise the
        // window itself receives it, so a focus left elsewhere does not swallow the function keys.
        QTest::keyClick(f && f->window() == window.get() ? f : window.get(), k);
        corvalt::widgets::testing::settle();
    }
    QString text(const char* box) const { return window->box(QLatin1String(box))->Text(); }
    // Sets the text directly without key events, so the typing rules need QTest::keyClicks
    // instead.
    void type(const char* box, const QString& t) { window->box(QLatin1String(box))->setText(t); }
    // Reads the working table alone; the archive test queries pArhXA12 itself.
    static QString saved(const char* column) {
        return scalar(QStringLiteral("SELECT %1 FROM pXA12 WHERE Cod_Unit=1 AND AN=%2 AND LN=%3")
                          .arg(QLatin1String(column))
                          .arg(GCf_A_s)
                          .arg(GCf_L_s))
            .toString();
    }
    bool shown(const char* control) const {
        QWidget* w = window->control(QLatin1String(control));
        // isHidden() tells whether the control itself was hidden. isVisible() would also be false
        // for a control on a tab that is not in front. An unknown name counts as not shown.
        return w && !w->isHidden();
    }

    std::unique_ptr<frmC_DetFBCAS> window;
};

TEST_F(DetFBTest, RowsShownByPeriod) {
    const struct {
        int year, month;
        bool sickRow, deathRow, totalPaid;
    } cases[] = {
        {2005, 12, true, true, true},   // before 2006: as designed
        {2006, 1, false, true, false},  // January to May 2006: no total paid on the accidents' tab
        {2006, 5, false, true, false},
        {2006, 6, false, true, true},  // from June 2006
        {2024, 5, false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1-%2").arg(c.year).arg(c.month).toStdString());
        GCf_A_s = c.year;
        GCf_L_s = c.month;
        // The employer row is replaced by an otherwise empty one for the month being tried,
        // because without a row for the month the window reports an error when it loads.
        exec(QStringLiteral("DELETE FROM pXA12"));
        exec(QStringLiteral("INSERT INTO pXA12 (Cod_Unit,AN,LN) VALUES (1,%1,%2)").arg(c.year).arg(c.month));
        decltest::Boxes boxes;
        open();
        EXPECT_TRUE(boxes.texts().isEmpty()) << boxes.texts().join(u'|').toStdString();
        EXPECT_EQ(shown("DBtx_NrCazB"), c.sickRow);
        EXPECT_EQ(shown("lb_FB_DescX"), false);  // no such row
        EXPECT_EQ(shown("lb_FB_DescB"), c.sickRow);
        EXPECT_EQ(shown("DBtx_NrCazD"), c.deathRow);
        EXPECT_EQ(shown("DBtx_SumaD"), c.deathRow);
        EXPECT_EQ(shown("DBtx_TSumaIT"), c.totalPaid);
        EXPECT_EQ(shown("lb_AM_SumeTot"), c.totalPaid);
        EXPECT_TRUE(shown("DBtx_SumaCC"));
        EXPECT_EQ(window->windowTitle(), QStringLiteral("Distributie zile prestatii"));
        // Closed before the next case changes the month globals under it.
        window.reset();
    }
}

TEST_F(DetFBTest, SavesEveryFigureAndKeepsThem) {
    open();
    EXPECT_EQ(text("DBtx_NrCazB"), QStringLiteral("1"));
    EXPECT_EQ(text("DBtx_NrPPD"), QStringLiteral("0"));
    EXPECT_EQ(text("DBtx_TSumaIT"), QStringLiteral("300"));
    EXPECT_FALSE(window->box(QStringLiteral("DBtx_SumaD"))->isEnabled());
    key(Qt::Key_F6);
    ASSERT_EQ(window->mode(), 2);
    // Typed: the minus sign and the point are dropped.
    auto* amount = window->box(QStringLiteral("DBtx_SumaD"));
    // Emptied first, so the typed characters do not join the 900 already in the box.
    amount->setText(QString());
    amount->getTextBox()->setFocus();
    QTest::keyClicks(amount->getTextBox(), QStringLiteral("-9.50"));
    EXPECT_EQ(amount->Text(), QStringLiteral("950"));
    type("DBtx_NrCazB", QStringLiteral("4"));  // a row hidden in this period
    type("DBtx_SumaCC", QString());            // empty saves 0
    type("DBtx_SumaIT", QStringLiteral("260"));
    // Taken before the save, while the amounts typed above already differ from the stored ones, to
    // show that saving leaves the lines as they were at opening.
    const QString correlations = window->correlations()->text();
    key(Qt::Key_F9);
    EXPECT_EQ(window->mode(), 0);
    EXPECT_EQ(saved("SumaAD").toDouble(), 950);
    EXPECT_EQ(saved("NrCazBoala").toDouble(), 4);
    // This box was not touched, so the save must write back the 5 it was loaded with.
    EXPECT_EQ(saved("NrZPBoala").toDouble(), 5);
    EXPECT_EQ(saved("SumaCurs").toDouble(), 0);
    EXPECT_EQ(saved("SumaIT").toDouble(), 260);
    EXPECT_EQ(saved("TSumaIT").toDouble(), 300);
    // An empty string also converts to 0 in the numeric checks above, so this loop is what proves
    // that the columns hold a value. The seeded row supplied just nine of them.
    for (const char* column : kColumns) EXPECT_FALSE(saved(column).isEmpty()) << column;
    EXPECT_EQ(window->correlations()->text(), correlations);  // not recomputed
    // A later edit abandoned shows the figures as saved.
    key(Qt::Key_F6);
    type("DBtx_SumaD", QStringLiteral("1"));
    key(Qt::Key_F10);
    EXPECT_EQ(window->mode(), 0);
    EXPECT_EQ(text("DBtx_SumaD"), QStringLiteral("950"));
    EXPECT_EQ(text("DBtx_NrCazB"), QStringLiteral("4"));
}

TEST_F(DetFBTest, CorrelationLinesOfTheWorkingAndTheArchivedMonth) {
    open();
    // Each part is padded to 40 characters: A11.BASS=300 has 12 and takes 28 spaces, A11.PP=7 has
    // 8 and takes 32.
    const QString a11 = QStringLiteral("A11.BASS=300") + QString(28, u' ') + QStringLiteral("A11.PP=7") + QString(32, u' ');
    // The expected 200 lei and 5 days equal the row's sick leave figures. The 900 of death grants
    // and the accident's 250 lei and 3 days are not in them. The label has 29 characters with its
    // figure, hence 11 spaces.
    const QString a12 = QStringLiteral("A12.BASS (exc. AjutDeces)=200") + QString(11, u' ') + QStringLiteral("A12.PP=5") +
                        QString(32, u' ');
    EXPECT_EQ(window->correlations()->text(), QStringLiteral("Corelatii A11-A12\n\n") + a11 + u'\n' + a12);
    window.reset();
    // The archived month: its employer row and no insured rows.
    enterArchive();
    open();
    EXPECT_EQ(text("DBtx_SumaD"), QStringLiteral("900"));
    EXPECT_TRUE(window->correlations()->text().contains(QStringLiteral("A11.BASS=0 ")));
    key(Qt::Key_F6);
    type("DBtx_SumaD", QStringLiteral("901"));
    key(Qt::Key_F9);
    // No month condition is needed, since SetUp put a single row in the archive table.
    EXPECT_EQ(scalar(QStringLiteral("SELECT SumaAD FROM pArhXA12")).toDouble(), 901);
    leaveArchive();
    // The working row still holds 900, so the edit made in the archive reached the archive table
    // alone.
    EXPECT_EQ(saved("SumaAD").toDouble(), 900);
}

TEST_F(DetFBTest, WithoutTheMonthsRowNothingIsTakenAsSaved) {
    exec(QStringLiteral("DELETE FROM pXA12"));
    decltest::Boxes boxes;
    open();
    // A failed load gives exactly one message and still leaves the window open, with 0 in the
    // boxes.
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Eroare la afisarea datelor in controale")});
    EXPECT_EQ(text("DBtx_SumaD"), QStringLiteral("0"));
    key(Qt::Key_F6);
    type("DBtx_SumaD", QStringLiteral("5"));
    key(Qt::Key_F9);
    EXPECT_EQ(boxes.texts().last(), QStringLiteral("Eroare la actualizarea A12-DetaliiFB"));
    // After a failed save the window stays in edit mode with the typed 5, so the user's entry is
    // not lost.
    EXPECT_EQ(window->mode(), 2);
    EXPECT_EQ(text("DBtx_SumaD"), QStringLiteral("5"));
}

}  // namespace

}  // namespace corvalt::declarations
