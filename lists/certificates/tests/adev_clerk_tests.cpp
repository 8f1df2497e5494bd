// The certificates window as a clerk meets it in a new installation, where the first
// account holds every right: the type chosen in its combo with the mouse and the
// keys, an employee's tick clicked, double-clicked and toggled with Space, and a
// salary certificate of one employee issued with F9, looked at in the preview and
// exported from it to PDF, with the unit's address and telephone lines as the unit
// has them.
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "controls/grid/DBGrid.h"
#include "data/DBRecordset.h"
#include "lists/certificates/frmC_Adev.h"
#include "lists/certificates/mod_LsAdev.h"
#include "lists/tests/struct_pers_support.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "platform/widgets/testing/WindowWaits.h"

namespace corvalt::lists::adevclerk {
namespace {

using corvalt::Value;
namespace wt = corvalt::widgets::testing;

class AdevClerk : public structpers::PersTest {
protected:
    void SetUp() override {
        PersTest::SetUp();
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idAdev"), 6);
        // The unit as the clerk typed it: the street with its word, no telephone, no fax.
        DBConn->Execute(
            QStringLiteral("UPDATE CFGCorvalt SET AdrLoc = 'BUCURESTI', AdrStr = 'STR. LUNGĂ', AdrNr = '5', "
                           "Telefon = NULL, Fax = 0 WHERE CodNod = 1"));
        GCf_L19 = 1;
        GCf_2023 = 0;
        InArh = false;
    }
    void TearDown() override {
        if (wfForm* w = modApp::WindowInstance(QLatin1String(lists::kAdevWindowName))) delete w;
        QApplication::processEvents();
        GCf_L19 = 0;
        mod_LsAdev::AdevServText.clear();
        PersTest::TearDown();
    }
    lists::frmC_Adev* open() {
        return qobject_cast<lists::frmC_Adev*>(openThrough("idAdev", lists::kAdevWindowName));
    }
    // A key as the keyboard sends it: to what has the focus (an open list included).
    static void key(QWidget* w, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f ? f : w, k, mods);
        QApplication::processEvents();
    }
    static QRadioButton* period(QWidget* w, int i) {
        return control<QRadioButton>(w, QStringLiteral("OptBut_Venituri(%1)").arg(i));
    }
    // The grid's column of the ticks.
    static int markColumn(lists::frmC_Adev* w) {
        corvalt::flexgrid::FlexGrid* fx = w->persGrid()->hFlex();
        for (int c = fx->FixedCols(); c < fx->Cols(); ++c)
            if (fx->TextMatrix(0, c) == QLatin1String("Mark")) return c;
        ADD_FAILURE() << "no Mark column";
        return -1;
    }
    static void click(lists::frmC_Adev* w, int row, int col) {
        corvalt::flexgrid::FlexGrid* fx = w->persGrid()->hFlex();
        QTest::mouseClick(fx->viewport(), Qt::LeftButton, Qt::NoModifier, fx->cellRect(row, col).center());
        QApplication::processEvents();
    }
    static void doubleClick(lists::frmC_Adev* w, int row, int col) {
        corvalt::flexgrid::FlexGrid* fx = w->persGrid()->hFlex();
        const QPoint at = fx->cellRect(row, col).center();
        // A double click as the mouse gives it: a click, then the second press.
        QTest::mouseClick(fx->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(fx->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QApplication::processEvents();
    }
    static QList<int> marks(lists::frmC_Adev* w) {
        QList<int> out;
        const auto rs = w->Employees();
        const int at = rs->RecNo();
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            out << (rs->GetFldAsLong(QStringLiteral("Mark")) != 0 ? 1 : 0);
        rs->Move(at);
        return out;
    }
    // The type combo opened with a click on its value, moved with the arrow, taken with Enter.
    static void chooseType(lists::frmC_Adev* w, Qt::Key arrow, int times) {
        auto* combo = structpers::PersTest::combo(w, QStringLiteral("DBcb_AdevTip"));
        QTest::mouseClick(combo->findChild<QLabel*>(QStringLiteral("lblValue")), Qt::LeftButton);
        QApplication::processEvents();
        for (int i = 0; i < times; ++i) key(w, arrow);
        key(w, Qt::Key_Return);
    }
    static QPushButton* button(QWidget* dialog, const QString& text) {
        for (QPushButton* b : dialog->findChildren<QPushButton*>())
            if (b->text() == text) return b;
        ADD_FAILURE() << "no button " << text.toStdString();
        return nullptr;
    }
};

TEST_F(AdevClerk, TheFirstAccountChoosesAnyTypeAndTicksOneEmployee) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->healthOnly()) << "holding every right is no restriction to health certificates";
    auto* combo = structpers::PersTest::combo(w, QStringLiteral("DBcb_AdevTip"));
    EXPECT_TRUE(combo->isEnabled());
    EXPECT_EQ(w->SelectedType(), 0);
    chooseType(w, Qt::Key_Down, 1);
    EXPECT_EQ(w->SelectedType(), 10);
    EXPECT_EQ(combo->Value(), QStringLiteral("Sanatate din 2020"));
    chooseType(w, Qt::Key_Up, 1);
    EXPECT_EQ(w->SelectedType(), 0);
    EXPECT_TRUE(period(w, 2)->isChecked()) << "the salary certificate's period";

    // Rows in name order: 2 Ionescu-Dumitrescu-Popovici, 1 Popescu, 3 Vasilescu.
    const int tick = markColumn(w);
    const int name = tick + 1;
    click(w, 2, tick);
    EXPECT_EQ(marks(w), (QList<int>{0, 1, 0})) << "a click on the tick";
    control<QLineEdit>(w, QStringLiteral("Tx_Serv"))->setText(QStringLiteral("la banca"));
    click(w, 2, tick);
    EXPECT_EQ(marks(w), (QList<int>{0, 0, 0})) << "a second click clears it";
    EXPECT_TRUE(control<QLineEdit>(w, QStringLiteral("Tx_Serv"))->text().isEmpty());
    click(w, 3, name);
    EXPECT_EQ(marks(w), (QList<int>{0, 0, 0})) << "a click beside the tick only moves";
    key(w, Qt::Key_Space);
    EXPECT_EQ(marks(w), (QList<int>{0, 0, 1})) << "Space on the current row";
    key(w, Qt::Key_Space);
    EXPECT_EQ(marks(w), (QList<int>{0, 0, 0}));
    // A name searched for by typing takes its blank: no row is ticked.
    click(w, 1, name);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Vasilescu"));
    key(w, Qt::Key_Space);
    EXPECT_EQ(marks(w), (QList<int>{0, 0, 0}));
    EXPECT_EQ(w->persGrid()->searchBox()->text(), QStringLiteral("Vasilescu "));
    doubleClick(w, 1, tick);
    EXPECT_EQ(marks(w), (QList<int>{1, 0, 0})) << "a double click on the tick turns it once";
    doubleClick(w, 1, name);
    EXPECT_EQ(marks(w), (QList<int>{0, 0, 0})) << "a double click on the row turns it";
}

TEST_F(AdevClerk, ASalaryCertificateOfOneEmployeeIsPreviewedAndExportedToPdf) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->SelectedType(), 0);
    control<fernholt::DBTextBox>(w, QStringLiteral("DBtx_NrAdev"))->setText(QStringLiteral("7"));
    click(w, 2, markColumn(w));  // Popescu Ion
    ASSERT_EQ(marks(w), (QList<int>{0, 1, 0}));

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("adeverinta-popescu.pdf"));
    QStringList lines;
    wt::WindowWatch saveAs([] { return wt::activeModal<QFileDialog>(); },
                           [pdf](QWidget* d) {
                               // The keys go to the dialog once it is the active window on screen.
                               QApplication::setActiveWindow(d);
                               (void)QTest::qWaitForWindowExposed(d, wt::kWaitMs);
                               auto* edit = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                               if (!edit) {
                                   ADD_FAILURE() << "the file dialog has no name box";
                                   static_cast<QDialog*>(d)->reject();
                                   return;
                               }
                               QTest::mouseClick(edit, Qt::LeftButton);
                               QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
                               QTest::keyClicks(edit, pdf);
                               // The completion list that typing opened goes with Esc; Enter saves.
                               if (QWidget* popup = QApplication::activePopupWidget())
                                   QTest::keyClick(popup, Qt::Key_Escape);
                               QTest::keyClick(edit, Qt::Key_Return);
                               // A dialog that took nothing must not hold the test.
                               if (d->isVisible()) static_cast<QDialog*>(d)->reject();
                           });
    wt::WindowWatch preview(
        [] { return wt::activeModal<corvalt::print::PreviewDialog>(); },
        [&](QWidget* p) {
            corvalt::print::TabulorGrid* g = w->printGrid(1);
            for (int row = 1; row <= 4; ++row) lines << g->GetCellValue(row, 2);
            p->grab().save(QDir::temp().filePath(QStringLiteral("adev_salary_preview.png")));
            if (QPushButton* b = button(p, QStringLiteral("Export..."))) QTest::mouseClick(b, Qt::LeftButton);
            if (QPushButton* b = button(p, QStringLiteral("Inchide"))) QTest::mouseClick(b, Qt::LeftButton);
            if (p->isVisible()) p->close();
        });
    // The period of the incomes: the months of the year up to the working one.
    const std::pair<const char*, int> period[] = {
        {"dbTxLuna_dela", 1}, {"dbTxAnul_dela", GCf_A_s}, {"dbTxLuna_panala", GCf_L_s}, {"dbTxAnul_panala", GCf_A_s}};
    for (const auto& [box, v] : period) control<fernholt::DBTextBox>(w, QLatin1String(box))->setText(QString::number(v));
    key(w, Qt::Key_F9);
    ASSERT_TRUE(preview.waitActed()) << "no preview";
    EXPECT_EQ(saveAs.acted(), 1) << "the export asked for no file";
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("SC Exemplu Productie SRL"));
    EXPECT_EQ(lines[1], QStringLiteral("BUCURESTI STR. LUNGĂ, NR. 5")) << "the street's word once";
    EXPECT_EQ(lines[3].section(QStringLiteral(" Email:"), 0, 0).simplified(), QStringLiteral("TEL. FAX."))
        << "no telephone or fax written as 0: " << lines[3].toStdString();
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_GT(QFileInfo(pdf).size(), 0);
    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (text.waitForStarted()) {
        ASSERT_TRUE(text.waitForFinished(wt::kWaitMs));
        const QString body = QString::fromUtf8(text.readAllStandardOutput());
        EXPECT_TRUE(body.contains(QStringLiteral("ADEVERINTA"))) << body.toStdString();
        EXPECT_TRUE(body.contains(QStringLiteral("Popescu Ion"))) << body.toStdString();
        EXPECT_FALSE(body.contains(QStringLiteral("STR. STR."))) << body.toStdString();
    }
}

// The salary certificate's period of several months has a label before each pair of
// boxes, on their row; F9 refuses a period that is missing a month or a year, or runs
// backwards, naming what to type, and prints nothing; a complete period, or the
// certificate without its incomes ("Fara salar"), is printed.
TEST_F(AdevClerk, TheSalaryPeriodIsLabelledAndAnIncompleteOneIsRefused) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->SelectedType(), 0);
    ASSERT_TRUE(period(w, 2)->isChecked());
    w->show();
    QApplication::processEvents();
    for (const auto& [label, caption, first] :
         {std::tuple{"lb_DeLa", "De la Luna.Anul", "dbTxLuna_dela"}, std::tuple{"lb_PanaLa", "Pana la Luna.Anul", "dbTxLuna_panala"}}) {
        SCOPED_TRACE(label);
        auto* l = control<QLabel>(w, QLatin1String(label));
        QWidget* box = control<QWidget>(w, QLatin1String(first));
        EXPECT_EQ(l->text(), QLatin1String(caption));
        EXPECT_TRUE(l->isVisible());
        EXPECT_TRUE(l->isEnabled());
        const QRect lr(l->mapTo(w, QPoint()), l->size()), br(box->mapTo(w, QPoint()), box->size());
        EXPECT_LT(lr.right(), br.left()) << "the label stands before its boxes";
        EXPECT_TRUE(lr.top() < br.bottom() && br.top() < lr.bottom()) << "on their row";
    }
    click(w, 2, markColumn(w));  // Popescu Ion
    const QString incomplete =
        QStringLiteral("Completati perioada veniturilor: luna si anul de la si pana la (luna 1-12, anul cu 4 cifre).");
    const QString backwards =
        QStringLiteral("Perioada veniturilor este incorecta: luna de sfarsit este inaintea lunii de inceput.");
    const QString oneMonth = QStringLiteral("Completati luna si anul veniturilor (luna 1-12, anul cu 4 cifre).");
    const struct {
        int option;
        const char* boxes[4];  // from month, from year, to month, to year (option 1: month, year)
        bool withoutIncome;
        const QString* refusal;  // null: printed
        const char* focused;
    } cases[] = {
        {2, {"", "", "", ""}, false, &incomplete, "dbTxLuna_dela"},
        {2, {"1", "2024", "", ""}, false, &incomplete, "dbTxLuna_panala"},
        {2, {"1", "2024", "5", ""}, false, &incomplete, "dbTxAnul_panala"},
        {2, {"13", "2024", "5", "2024"}, false, &incomplete, "dbTxLuna_dela"},
        {2, {"1", "24", "5", "2024"}, false, &incomplete, "dbTxAnul_dela"},
        {2, {"5", "2024", "1", "2024"}, false, &backwards, "dbTxLuna_panala"},
        {2, {"12", "2023", "1", "2024"}, false, nullptr, nullptr},
        {2, {"", "", "", ""}, true, nullptr, nullptr},
        {1, {"", "", nullptr, nullptr}, false, &oneMonth, "dbTxLuna"},
        {1, {"3", "2024", nullptr, nullptr}, false, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "option " << c.option << ": " << c.boxes[0] << "." << c.boxes[1]
                                          << (c.boxes[2] ? " - " : "") << (c.boxes[2] ? c.boxes[2] : "") << "."
                                          << (c.boxes[3] ? c.boxes[3] : "") << (c.withoutIncome ? " fara salar" : ""));
        period(w, c.option)->setChecked(true);
        const char* const names[2][4] = {{"dbTxLuna", "dbTxAnul", nullptr, nullptr},
                                         {"dbTxLuna_dela", "dbTxAnul_dela", "dbTxLuna_panala", "dbTxAnul_panala"}};
        for (int i = 0; i < 4; ++i)
            if (const char* n = names[c.option - 1][i])
                control<fernholt::DBTextBox>(w, QLatin1String(n))->setText(QLatin1String(c.boxes[i]));
        control<fernholt::DBCheckBox>(w, QStringLiteral("chk_FaraSalar"))->setValue(c.withoutIncome ? 1 : 0);
        // The fixture answers the program's boxes and keeps what they said.
        boxes.texts.clear();
        const QStringList& said = boxes.texts;
        wt::WindowWatch preview([] { return wt::activeModal<corvalt::print::PreviewDialog>(); },
                                [](QWidget* p) { p->close(); }, wt::WindowWatch::Each);
        key(w, Qt::Key_F9);
        if (c.refusal) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !said.isEmpty(); }, wt::kWaitMs)) << "nothing said";
            ASSERT_EQ(said.size(), 1);
            EXPECT_TRUE(said.front().endsWith(*c.refusal)) << said.front().toStdString();
            EXPECT_EQ(preview.acted(), 0) << "printed all the same";
            // The box to correct holds the window's focus (the window itself may not be
            // active again yet once the box has gone).
            QWidget* focus = w->focusWidget();
            QWidget* expected = control<QWidget>(w, QLatin1String(c.focused));
            EXPECT_TRUE(focus && (focus == expected || expected->isAncestorOf(focus)))
                << (focus ? focus->objectName().toStdString() : std::string("no focus"));
        } else {
            EXPECT_TRUE(preview.waitActed()) << said.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(said.isEmpty()) << said.join(QLatin1Char('|')).toStdString();
        }
    }
}

TEST_F(AdevClerk, TheUnitsTelephoneAndFaxAreWrittenOnlyWhenItHasThem) {
    struct Case {
        const char* telefon;  // SQL
        const char* fax;
        const char* shownTelefon;
        const char* shownFax;
    };
    const Case cases[] = {{"NULL", "NULL", "", ""},
                          {"'0'", "0", "", ""},
                          {"' 0212345678 '", "212345679", "0212345678", "212345679"}};
    for (const Case& c : cases) {
        DBConn->Execute(QStringLiteral("UPDATE CFGCorvalt SET Telefon = %1, Fax = %2 WHERE CodNod = 1")
                            .arg(QLatin1String(c.telefon), QLatin1String(c.fax)));
        for (int type : {0, 10, 4}) {
            const auto unit = DBConn->Execute(mod_LsAdev::UnitBlockSql(type));
            ASSERT_FALSE(unit->IsEmpty());
            EXPECT_EQ(unit->GetFldAsString(QStringLiteral("telefon")), QLatin1String(c.shownTelefon)) << c.telefon;
            EXPECT_EQ(unit->GetFldAsString(QStringLiteral("fax")), QLatin1String(c.shownFax)) << c.fax;
        }
    }
}

TEST(AdevStreet, TheStreetsWordIsWrittenOnce) {
    const std::pair<const char*, const char*> cases[] = {
        {"Lunga", "STR. Lunga"},           {"STR. LUNGĂ", "STR. LUNGĂ"},   {"Str. Lunga", "Str. Lunga"},
        {"str Lunga", "str Lunga"},        {"Strada Lunga", "Strada Lunga"}, {" STRADA", "STRADA"},
        {"Strajerului", "STR. Strajerului"}, {"", "STR. "}};
    for (const auto& [street, written] : cases)
        EXPECT_EQ(mod_LsAdev::StreetText(QString::fromUtf8(street)), QString::fromUtf8(written)) << street;
}

}  // namespace
}  // namespace corvalt::lists::adevclerk
