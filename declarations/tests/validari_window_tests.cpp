// The consistency checks window driven as a clerk does, with keys and the mouse: the
// rules ticked at opening, a run of the ticked ones, the marks, the preview of what a
// rule found (and its PDF), the reload, an empty key; and the starter rules of a new
// database run over a month with one fault of each kind.
#include "decl_support.h"
#include "platform/value/testing/TestFolders.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest/QTest>

#include "controls/grid/DBGrid.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "declarations/frmC_DeclValidari.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "platform/widgets/testing/WidgetTesting.h"

namespace corvalt::declarations {

namespace {

using corvalt::Value;
using declarations::frmC_DeclValidari;
using decltest::Boxes;
using decltest::DeclTest;
namespace wt = corvalt::widgets::testing;

// Builds a rule definition whose query keeps its placeholders, for the window to fill in. The
// query sits in CDATA so that a condition such as Marca<3 needs no XML escaping. NN is selected
// but marked not visible, which is why the preview later has two columns out of three fields.
QString rule(const QString& where, const char* nume) {
    return QStringLiteral(
               "<DBRecordset>\r\n<SQLStatement><![CDATA[SELECT Marca, Nume, NN FROM @pXA11 WHERE Cod_Unit=@CodUnit AND "
               "AN=@AN AND LN=@LN AND ") +
           where +
           QStringLiteral(" ORDER BY Marca]]></SQLStatement>\r\n<Fields>\r\n"
                          "\t<Field Name='Marca'>\r\n\t\t<Caption><![CDATA[Marca angajat]]></Caption>\r\n\t</Field>\r\n"
                          "\t<Field Name='Nume'>\r\n\t\t<Caption><![CDATA[") +
           QLatin1String(nume) +
           QStringLiteral("]]></Caption>\r\n\t</Field>\r\n"
                          "\t<Field Name='NN'>\r\n\t\t<Visible>0</Visible>\r\n\t</Field>\r\n</Fields>\r\n</DBRecordset>");
}

// The tests of this fixture name rules by their row, 0 to 2, in the order in which SetUp adds
// them; a rule put in between would shift the expected ticks and marks.
class ChecksWindowTest : public DeclTest {
protected:
    void SetUp() override {
        DeclTest::SetUp();
        // This global outlives a window, and a run leaves it at 1, so each test starts by putting
        // it back to the choosing state.
        declarations::DeclValidMode = 0;
        // A new database brings its own starter rules under this key; they are removed so that the
        // window holds just the three added here.
        exec(QStringLiteral("DELETE FROM resParam WHERE ResID='Corvalt.DeclCASValid'"));
        addRule("Asigurati din luna @LN.@AN", rule(QStringLiteral("Marca<3"), "Nume asigurat"));
        addRule("Nicio constatare", rule(QStringLiteral("1=0"), "Nume"));
        addRule("Zile peste norma (@ZiNorm)", rule(QStringLiteral("NN>@ZiNorm"), "Nume"));
        // With a norm of 21 days, rule 0 finds numbers 1 and 2, rule 1 finds nothing, and rule 2
        // finds only number 5 with its 25 days, since the 21 days of number 2 are not above the
        // norm.
        for (const auto& [marca, nn] : {std::pair{1, 20}, std::pair{2, 21}, std::pair{5, 25}})
            exec(QStringLiteral("INSERT INTO pXA11 (Cod_Unit, AN, LN, Marca, Nume, NN) VALUES (1, 2024, 5, %1, "
                                "'Asigurat %1', %2)")
                     .arg(marca)
                     .arg(nn));
    }
    // The definition holds apostrophes, as in Name='Marca', which are doubled for the SQL literal.
    // It is copied first because replace changes the string in place. The description is not
    // escaped, so it must have no apostrophe.
    static void addRule(const char* description, const QString& definition) {
        exec(QStringLiteral("INSERT INTO resParam (ResID, UName, Flag, PValue, CData) VALUES "
                            "('Corvalt.DeclCASValid', '', 0, '%1', '%2')")
                 .arg(QLatin1String(description), QString(definition).replace(QLatin1Char('\''), QLatin1String("''"))));
    }
    // The window loaded and on screen.
    std::unique_ptr<frmC_DeclValidari> open() {
        auto w = std::make_unique<frmC_DeclValidari>();
        // EXPECT is used because an ASSERT macro returns without a value and cannot stand in a
        // function that returns one.
        EXPECT_TRUE(w->Init());
        w->show();
        QApplication::setActiveWindow(w.get());
        wt::settle();
        return w;
    }
    static QString caption(frmC_DeclValidari& w, const char* action) {
        return w.Actions()->Item(QLatin1String(action))->Caption();
    }
    // Reads the ticks by row and column from the recordset's matrix and does not move the current
    // record, on which the F3 caption and the next key depend.
    static std::vector<int> ticks(frmC_DeclValidari& w) {
        std::vector<int> out;
        auto rs = w.rules();
        const int col = rs->Fields()->Item(Value(QStringLiteral("Validez")))->index32();
        for (int r = 0; r < rs->RecCount(); ++r) out.push_back(rs->MatrixValue(r, col).toBool() ? 1 : 0);
        return out;
    }
    // A mark is asked of the window for each row, apart from the tick: a rule can be ticked and
    // have no mark when it found nothing.
    static std::vector<int> marks(frmC_DeclValidari& w) {
        std::vector<int> out;
        for (int r = 0; r < w.rules()->RecCount(); ++r) out.push_back(w.marked(r) ? 1 : 0);
        return out;
    }
    // Sends the key straight to the grid's inner control, so the result does not depend on which
    // widget has the focus.
    static void key(frmC_DeclValidari& w, Qt::Key k) {
        QTest::keyClick(w.grid()->hFlex(), k);
        wt::settle();
    }
    // Hands a command number to the window's actions without a keyboard event. The tests use 22 to
    // tick or untick all the rules and 23 to reload them.
    static void hostKey(frmC_DeclValidari& w, int fx) {
        wfCommon::On_WM_WRKSPACE_KEY(w.Actions(), fx);
        wt::settle();
    }
    // Rules count from 0 while the grid's rows begin with the fixed ones, so FixedRows is added.
    // The point is used for clicks on the viewport.
    static QPoint rowCentre(frmC_DeclValidari& w, int rule) {
        auto* fx = w.grid()->hFlex();
        return fx->cellRect(fx->FixedRows() + rule, 1).center();
    }
};

// Follows one window through its states: choosing rules with DeclValidMode at 0, showing results
// at 1 after a run, and choosing again after the reload. The steps build on each other, so their
// order matters.
TEST_F(ChecksWindowTest, OpensTickedRunsTheTickedRulesAndPreviewsWhatOneFound) {
    auto w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Validari de consistenta a datelor"));
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lbCaption"))->text(),
              QStringLiteral("Validari posibile (perioada 5.2024)"));
    ASSERT_EQ(w->rules()->RecCount(), 3);
    EXPECT_EQ(ticks(*w), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(marks(*w), (std::vector<int>{0, 0, 0}));
    // The caption names what the key will do and not the present state: the current rule is
    // ticked, so it offers "Uncheck".
    EXPECT_EQ(caption(*w, "MainF3"), QStringLiteral("Uncheck"));
    EXPECT_EQ(caption(*w, "MainM2"), QStringLiteral("UnCheck All"));
    EXPECT_EQ(w->rules()->GetFldAsString(QStringLiteral("Descriere")), QStringLiteral("Asigurati din luna 5.2024"));

    // The third rule unticked with the keys; its caption follows the row.
    key(*w, Qt::Key_Down);
    key(*w, Qt::Key_Down);
    // RecNo counts from 0, so two steps down from the first rule give 2.
    ASSERT_EQ(w->rules()->RecNo(), 2);
    key(*w, Qt::Key_F3);
    EXPECT_EQ(ticks(*w), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(caption(*w, "MainF3"), QStringLiteral("Check"));

    // Empties the log so that the counts looked for below can come only from this run.
    host.clear();
    key(*w, Qt::Key_F9);
    EXPECT_EQ(declarations::DeclValidMode, 1);
    // Rule 0 found two rows and is marked; rule 1 ran and found none. Rule 2 would find number 5,
    // but it is unticked and so stays unmarked.
    EXPECT_EQ(marks(*w), (std::vector<int>{1, 0, 0}));
    EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("rst.Fields('nrErr').Value=2")));
    EXPECT_TRUE(host.logged(HostServices::LogDebug, QStringLiteral("rst.Fields('nrErr').Value=0")));

    // The results stay as they are until the reload: a second run, the ticks.
    exec(QStringLiteral("DELETE FROM pXA11"));
    // The table is empty now, so a real second run would find nothing and take the mark from rule
    // 0; the mark that remains shows that F9 did no new run.
    key(*w, Qt::Key_F9);
    hostKey(*w, 22);
    key(*w, Qt::Key_F3);
    EXPECT_EQ(marks(*w), (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(ticks(*w), (std::vector<int>{1, 1, 0}));
    EXPECT_EQ(caption(*w, "MainM2"), QStringLiteral("UnCheck All"));
    // The doubled apostrophe stores O'Brien. This is now the table's only row, so seeing it in the
    // preview proves that the rows are read at that moment and not kept from the run.
    exec(QStringLiteral("INSERT INTO pXA11 (Cod_Unit, AN, LN, Marca, Nume, NN) VALUES (1, 2024, 5, 1, 'O''Brien', 20)"));

    // A double click on the unmarked rule shows nothing; on the marked one, its rows.
    bool previewed = wt::driveModal([&] { QTest::mouseDClick(w->grid()->hFlex()->viewport(), Qt::LeftButton,
                                                             Qt::NoModifier, rowCentre(*w, 1)); },
                                    [](QWidget*) {}, [] { return wt::activeModal<corvalt::print::PreviewDialog>(); });
    // False means that no preview dialog came up after the double click.
    EXPECT_FALSE(previewed);

    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("constatari.pdf"));
    QString header;
    // The double click does not return while the modal preview is open, so the work on the open
    // dialog goes into the second callback; the third one finds the dialog. The header is copied
    // there and compared after the preview has closed.
    previewed = wt::driveModal(
        [&] {
            QTest::mouseDClick(w->grid()->hFlex()->viewport(), Qt::LeftButton, Qt::NoModifier, rowCentre(*w, 0));
        },
        [&](QWidget* preview) {
            // Pending events are handled first, so that the picture shows a dialog that has been
            // laid out and painted.
            wt::settle();
            QDir().mkpath(corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS"));
            preview->grab().save(corvalt::testing::testFolder("CORVALT_DECLARATIONS_ARTEFACTS") +
                                 QStringLiteral("/validari_preview.png"));
            header = w->printGrid()->pageSetup().header[0][1].text;
            EXPECT_TRUE(w->printGrid()->WritePdf(pdf));
        },
        [] { return wt::activeModal<corvalt::print::PreviewDialog>(); });
    ASSERT_TRUE(previewed);
    EXPECT_EQ(header, QStringLiteral("Asigurati din luna 5.2024"));
    // The rule's kept definition: the rows it found when it ran, read again now.
    EXPECT_EQ(w->printGrid()->GetColCount(), 2);
    // Row 0 of the print grid holds the captions and columns count from 1, so cell (1, 2) is the
    // name in the first row found.
    EXPECT_EQ(w->printGrid()->GetCellValue(0, 1), QStringLiteral("Marca angajat"));
    EXPECT_EQ(w->printGrid()->GetCellValue(1, 2), QStringLiteral("O'Brien"));
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    // The text of the PDF is checked only where the pdftotext tool is installed; elsewhere this
    // part is passed over and the test can still succeed.
    if (!pdftotext.isEmpty()) {
        QProcess p;
        // The final "-" sends the text to standard output, where it is read without a second file.
        p.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString text = QString::fromUtf8(p.readAllStandardOutput());
        for (const char* t : {"Asigurati din luna 5.2024", "Marca angajat", "Nume asigurat", "O'Brien"})
            EXPECT_TRUE(text.contains(QLatin1String(t))) << t << "\n" << text.toStdString();
    }

    // The reload: every rule ticked again, no marks, choosing again.
    hostKey(*w, 23);
    EXPECT_EQ(declarations::DeclValidMode, 0);
    EXPECT_EQ(ticks(*w), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(marks(*w), (std::vector<int>{0, 0, 0}));
    // With every rule ticked, the command unticks them all; given again, it ticks them all.
    hostKey(*w, 22);
    EXPECT_EQ(ticks(*w), (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(caption(*w, "MainM2"), QStringLiteral("Check All"));
    hostKey(*w, 22);
    EXPECT_EQ(ticks(*w), (std::vector<int>{1, 1, 1}));
    // The comparison is exact: the caption reads "UnCheck All" at opening but "Uncheck All" after
    // the command has been used.
    EXPECT_EQ(caption(*w, "MainM2"), QStringLiteral("Uncheck All"));

    key(*w, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    // Closing with Escape also lets go of the rules' recordset, so rules() is null from here on.
    EXPECT_FALSE(w->rules());
}

TEST_F(ChecksWindowTest, ReloadBeforeAnyRunAndAnEmptyKey) {
    {
        // The inner block destroys this window before the rules are deleted and a second window is
        // opened.
        auto w = open();
        hostKey(*w, 22);
        hostKey(*w, 23);  // nothing to reload before a run
        // A reload would have ticked every rule again, so the zeros show that command 23 did
        // nothing.
        EXPECT_EQ(ticks(*w), (std::vector<int>{0, 0, 0}));
    }
    exec(QStringLiteral("DELETE FROM resParam WHERE ResID='Corvalt.DeclCASValid'"));
    auto w = open();
    // With no rule stored there is still a recordset, only an empty one; the assertion guards the
    // call on the next line.
    ASSERT_TRUE(w->rules());
    EXPECT_TRUE(w->rules()->IsEmpty());
    EXPECT_EQ(caption(*w, "MainF3"), QStringLiteral("Check"));
    // Both keys meet an empty grid with no current rule; they must leave the window open and the
    // caption as it was.
    key(*w, Qt::Key_F3);
    key(*w, Qt::Key_F9);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(caption(*w, "MainF3"), QStringLiteral("Check"));
}

TEST_F(ChecksWindowTest, RulesThatCannotBeReadAreReportedTwiceAndTheWindowIsNotShown) {
    exec(QStringLiteral("DROP TABLE resParam"));
    // Created before Init so that it records the messages shown while the window loads.
    Boxes boxes;
    frmC_DeclValidari w;
    // The window is made directly because open() expects Init to succeed. The failed query is
    // reported at two levels, and the log names both Requery_DBGrid and LoadForm.
    EXPECT_FALSE(w.Init());
    EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("Eroare interogare ..."), QStringLiteral("Eroare la interogare ...")}));
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("o-> frmC_DeclValidari::Requery_DBGrid(1)]")));
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("o-> frmC_DeclValidari::LoadForm()]")));
}

TEST_F(ChecksWindowTest, ArchivedMonthReadsTheTwinsAndARuleThatCannotRunIsTold) {
    exec(QStringLiteral("DELETE FROM resParam WHERE ResID='Corvalt.DeclCASValid'"));
    // After replacement the condition reads 1=1 in an archived month, so this rule finds every
    // archived row of that month.
    addRule("In arhiva: @InArh", rule(QStringLiteral("@InArh=1"), "Nume"));
    // The column NuExista does not exist, so the query fails when the rule is run, not when the
    // window opens.
    addRule("Regula gresita", rule(QStringLiteral("NuExista=1"), "Nume"));
    // The row is for April, the month that enterArchive selects. SetUp filled only the current
    // table, and only for May, so a mark on the first rule can come only from the archive table.
    exec(QStringLiteral("INSERT INTO pArhXA11 (Cod_Unit, AN, LN, Marca, Nume, NN) VALUES (1, 2024, 4, 9, 'Arhiva', 1)"));
    enterArchive();
    auto w = open();
    EXPECT_EQ(w->rules()->GetFldAsString(QStringLiteral("Descriere")), QStringLiteral("In arhiva: 1"));
    Boxes boxes;
    key(*w, Qt::Key_F9);
    // The failing rule gets no mark and does not cost the first rule its own; the one message
    // shown names the rule that failed.
    EXPECT_EQ(marks(*w), (std::vector<int>{1, 0}));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_TRUE(boxes.shown[0].text.contains(QStringLiteral("Regula gresita")));
}

// The starter rules over a month with one fault of each kind.
TEST_F(DeclTest, StarterRulesOfANewDatabaseFindEachFault) {
    // The test runs on the base fixture because the SetUp of ChecksWindowTest deletes the starter
    // rules that are checked here.
    ASSERT_EQ(count(QStringLiteral("resParam WHERE ResID='Corvalt.DeclCASValid'")), 4);
    // The employer's own row, whose fiscal code 1234567 the last rule compares with that of each
    // insured person.
    exec(QStringLiteral("INSERT INTO pXA12 (Cod_Unit, AN, LN, CF) VALUES (1, 2024, 5, 1234567)"));
    const struct {
        int marca;
        const char* cnp;
        int nn, pp, cf;
    } rows[] = {
        {1, "1800101400016", 18, 3, 1234567},  // valid code; 21 days
        {2, "1800101400012", 20, 0, 1234567},  // wrong check digit
        {3, "9000000000001", 22, 0, 1234567},  // a foreigner's code passes; days above 21
        {4, "2850202400023", 10, 0, 7654321},  // another employer's code
        {5, "2850202400023", 10, 0, 1234567},  // the same code as 4
        {6, "123", 10, 0, 1234567},            // too short
    };
    for (const auto& r : rows)
        exec(QStringLiteral("INSERT INTO pXA11 (Cod_Unit, AN, LN, Marca, Nume, CNP, NN, PP, CF) VALUES "
                            "(1, 2024, 5, %1, 'A', %2, %3, %4, %5)")
                 .arg(r.marca)
                 .arg(QLatin1String(r.cnp))
                 .arg(r.nn)
                 .arg(r.pp)
                 .arg(r.cf));
    frmC_DeclValidari w;
    ASSERT_TRUE(w.Init());
    // The window is never shown: the run is started by calling the action itself, with the rules
    // still ticked from opening.
    w.MainF9();
    auto rs = w.rules();
    // Keyed by description, so the order in which the rules are stored does not matter to the
    // comparison.
    std::map<QString, int> found;
    for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
        found[rs->GetFldAsString(QStringLiteral("Descriere"))] = rs->GetFldAsLong(QStringLiteral("nrErr"));
    // Numbers 2 and 6 have invalid codes. Numbers 4 and 5 share one code, which counts as one
    // finding and not two. Number 1 has 18 + 3 = 21 days, not above 21, while number 3 has 22.
    // Only number 4 has another fiscal code.
    const std::map<QString, int> expected = {
        {QStringLiteral("Asigurati cu cod numeric personal invalid (luna 5.2024)"), 2},
        {QStringLiteral("Acelasi cod numeric personal pe mai multi asigurati (luna 5.2024)"), 1},
        {QStringLiteral("Zile lucrate si zile de prestatii peste zilele lucratoare ale lunii (21)"), 1},
        {QStringLiteral("Asigurati cu codul fiscal diferit de cel al angajatorului"), 1},
    };
    EXPECT_EQ(found, expected);

    // The first rule's findings as the preview lists them: captions and column widths.
    rs->Move(0);
    // The handler is given no position and works on the current rule, and the loop above left the
    // recordset past its last row; hence the move to the first rule beforehand.
    ASSERT_TRUE(wt::driveModal([&] { w.GridDoubleClick(); }, [](QWidget*) {},
                               [] { return wt::activeModal<corvalt::print::PreviewDialog>(); }));
    corvalt::print::TabulorGrid* grid = w.printGrid();
    ASSERT_EQ(grid->GetColCount(), 3);
    EXPECT_EQ(grid->GetCellValue(0, 2), QStringLiteral("Nume si prenume"));
    EXPECT_EQ(grid->GetColWidth(2), 220);
    // The row count leaves out the caption row, so the two findings are rows 1 and 2.
    ASSERT_EQ(grid->GetRowCount(), 2);
    EXPECT_EQ(grid->GetCellValue(1, 3), QStringLiteral("1800101400012"));
    EXPECT_EQ(grid->GetCellValue(2, 3), QStringLiteral("123"));
}

}  // namespace

}  // namespace corvalt::declarations
