// The export and the import of one work place's month, on the fixture's working month
// (unit 1, May 2024): work place 1 holds employees 1 and 3, work place 2 employee 2;
// the export and import window and the choice of a closed month, driven by their keys.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>

#include "controls/bound/DBComboBox.h"
#include "data/Dialect.h"
#include "month/MonthWindows.h"
#include "month/WorkPlaceScript.h"
#include "month/frmC_ImpEx.h"
#include "month/frmC_SelLuna.h"
#include "month/modImpEx.h"
#include "month/tests/impex_support.h"
#include "month/tests/month_support.h"
#include "platform/widgets/testing/WindowClicks.h"
#include "platform/host/HostData.h"
#include "platform/host/ZorvexHost.h"
#include "shell/modApp.h"
#include "shell/wfActions.h"
#include "shell/wfMain.h"

namespace corvalt::month {

using namespace monthtest;

namespace {

TEST_F(ImpExTest, ExportWritesTheWorkPlacesRows) {
    ASSERT_EQ(modImpEx::WriteScript(dir.path(), 1), modImpEx::kExportWritten) << boxes.size();
    const QStringList l = lines();
    ASSERT_FALSE(l.isEmpty());
    EXPECT_EQ(l[0], QStringLiteral("--EXPORT Corvalt, Anul=2024, Luna=05, Cod_LocM=    1"));
    // Employees 1 and 3 in every section; employee 2 of work place 2 nowhere.
    const QString all = l.join(QLatin1Char('\n'));
    EXPECT_TRUE(all.contains(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca,Norma,Ore_Normat,Ore_Zi) "
                                            "VALUES (1,2024,5,1,1,8,8)")));
    EXPECT_TRUE(all.contains(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca,Norma,Ore_Normat,Ore_Zi) "
                                            "VALUES (1,2024,5,3,1,8,8)")));
    EXPECT_FALSE(all.contains(QStringLiteral("VALUES (1,2024,5,2,")));
    EXPECT_TRUE(all.contains(QStringLiteral(",'D''Amico','Ana',")));
    EXPECT_TRUE(all.contains(QStringLiteral("Nume_Pren='D''Amico Ana',")));
    EXPECT_TRUE(all.contains(QStringLiteral(",Cod_Func=NULL,")));
    EXPECT_TRUE(all.contains(QStringLiteral(",TrProfDin='2020-02-03',")));
    EXPECT_TRUE(all.contains(QStringLiteral(",LeiNoapte=-0.25,")));
    EXPECT_TRUE(all.contains(QStringLiteral(",Brut=1234.5,")));
    // Two employees: 2 + 3 + 7 + 2 + 2 statements each, the debt of 1, the certificates
    // of the closing month (two of 1, one of 3).
    EXPECT_EQ(l.count(QStringLiteral("GO")), 2 * (2 + 3 + 7 + 2 + 2) + 1 + 3);
    for (const char* t : {"pPerson", "pCorvalt", "pExtensii", "pConcStat", "pBazeCAS", "pDatorii", "pFoiBoala"})
        EXPECT_TRUE(l.contains(QStringLiteral("-- EXPORT %1 --").arg(QLatin1String(t)))) << t;
}

// Importing its own export again leaves every row as it was; a second import too.
TEST_F(ImpExTest, ImportOfItsOwnExportKeepsTheRows) {
    ASSERT_EQ(modImpEx::WriteScript(dir.path(), 1), modImpEx::kExportWritten);
    // Null texts travel as two apostrophes: the comparison starts from the file's form.
    ASSERT_TRUE(modImpEx::ReadScript(file(), 1)) << (boxes.empty() ? "" : boxes.back().second.toStdString());
    const QString once = state();
    ASSERT_TRUE(modImpEx::ReadScript(file(), 1));
    EXPECT_EQ(state(), once);
    EXPECT_TRUE(boxed(QStringLiteral("Import finalizat ...")));
    EXPECT_EQ(payRows(2), 1);  // another work place is untouched
}

TEST_F(ImpExTest, AnEmployeeMissingFromTheFileLosesHisMonth) {
    ASSERT_EQ(modImpEx::WriteScript(dir.path(), 1), modImpEx::kExportWritten);
    exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Cod_LocM) VALUES (1, 2024, 5, 7, 1)"));
    exec(QStringLiteral("INSERT INTO pExtensii (Cod_Unit, Anul, Luna, Marca) VALUES (1, 2024, 5, 7)"));
    ASSERT_TRUE(modImpEx::ReadScript(file(), 1));
    EXPECT_EQ(payRows(7), 0);
    EXPECT_EQ(count(QStringLiteral("pExtensii WHERE Anul=2024 AND Luna=5 AND Marca=7")), 0);
    EXPECT_EQ(payRows(1), 1);
}

// Employee 3 moved to work place 2 here: his record is not deleted and the file's
// INSERT of it is refused; everything is rolled back.
TEST_F(ImpExTest, AnEmployeeOfAnotherWorkPlaceRollsTheImportBack) {
    ASSERT_EQ(modImpEx::WriteScript(dir.path(), 1), modImpEx::kExportWritten);
    const QStringList l = lines();
    const qsizetype insert = l.indexOf(QStringLiteral(
        "INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca,Norma,Ore_Normat,Ore_Zi) VALUES (1,2024,5,3,1,8,8)"));
    ASSERT_GT(insert, 0);
    exec(QStringLiteral("UPDATE pCorvalt SET Cod_LocM=2 WHERE Anul=2024 AND Luna=5 AND Marca=3"));
    const QString before = state();
    EXPECT_FALSE(modImpEx::ReadScript(file(), 1));
    EXPECT_EQ(state(), before);
    EXPECT_TRUE(boxed(QStringLiteral("Eroare la importul datelor Loc Munca : 1 linia %1 ...").arg(insert + 1)));
    EXPECT_TRUE(host.logged(HostServices::LogError,
                            QStringLiteral("Eroare la importul datelor - modImpEx::ImpLocM linia %1").arg(insert + 1)));
}

// Lines added to a file: only the script's own forms, on the receiving unit's month,
// run; anything else is refused with its line number and nothing changes.
TEST_F(ImpExTest, OnlyTheScriptsFormsRun) {
    ASSERT_EQ(modImpEx::WriteScript(dir.path(), 1), modImpEx::kExportWritten);
    const QStringList original = lines();
    const struct {
        const char* name;
        const char* line;
        bool accepted;
    } cases[] = {
        {"blank", "   ", true},
        {"go in lower case", " go ", true},
        {"an update of the month", "UPDATE pCorvalt SET Brut=10 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1",
         true},
        {"another statement", "DELETE FROM pCorvalt", false},
        {"GO with a semicolon", "GO;", false},
        {"another unit", "UPDATE pCorvalt SET Brut=10 WHERE Cod_Unit=2 AND Anul=2024 AND Luna=5 AND Marca=1", false},
        {"another month", "UPDATE pCorvalt SET Brut=10 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=4 AND Marca=1", false},
        {"another column", "UPDATE pCorvalt SET Parola=1 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1", false},
        {"a key in the assignments", "UPDATE pCorvalt SET Marca=9 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1",
         false},
        {"another table", "INSERT INTO CFGCorvalt (Cod_Unit,Anul,Luna,Marca) VALUES (1,2024,5,1)", false},
        {"a second statement", "UPDATE pCorvalt SET Brut=10 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1; "
                               "DROP TABLE pCorvalt",
         false},
        {"an expression", "UPDATE pCorvalt SET Brut=Brut+1 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1", false},
        {"a personal row of another unit",
         "IF NOT EXISTS ( SELECT Marca FROM pPerson WHERE Cod_Unit=2 AND Marca=9) INSERT INTO pPerson "
         "(Cod_Unit,Marca,Nume,Prenume,Anterior,CNP) VALUES (2,9,'X','Y','','') --ENDIF",
         false},
    };
    for (const auto& c : cases) {
        QStringList l = original;
        l.insert(2, QLatin1String(c.line));  // after the header and the first empty line
        rewrite(l);
        boxes.clear();
        host.clear();
        const QString before = state();
        EXPECT_EQ(modImpEx::ReadScript(file(), 1), c.accepted) << c.name;
        if (!c.accepted) {
            EXPECT_EQ(state(), before) << c.name;
            EXPECT_TRUE(boxed(QStringLiteral("Eroare la importul datelor Loc Munca : 1 linia 3 ..."))) << c.name;
        }
    }
}

TEST_F(ImpExTest, HeaderRefusals) {
    ASSERT_EQ(modImpEx::WriteScript(dir.path(), 1), modImpEx::kExportWritten);
    const QString before = state();
    // The file of work place 1 offered for work place 2.
    EXPECT_FALSE(modImpEx::ReadScript(file(), 2));
    EXPECT_TRUE(boxed(QStringLiteral("Fisierul nu are forma, perioada sau loc munca asteptate !")));
    // Lone LF line ends.
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    f.close();
    bytes.replace("\r\n", "\n");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    EXPECT_FALSE(modImpEx::ReadScript(file(), 1));
    EXPECT_TRUE(boxed(QStringLiteral("Fisierul nu are structura wrap asteptata !")));
    EXPECT_EQ(state(), before);
    // A file that is not there: the failure path with line 0.
    EXPECT_FALSE(modImpEx::ReadScript(dir.filePath(QStringLiteral("lipsa.SQL")), 1));
    EXPECT_TRUE(boxed(QStringLiteral("Eroare la importul datelor Loc Munca : 1 linia 0 ...")));
}

// A name with a line break cannot be carried: the export stops, naming the employee and
// the column, and leaves no file of the fixed name.
TEST_F(ImpExTest, AValueTheFileCannotCarryStopsTheExport) {
    exec(QStringLiteral("UPDATE pCorvalt SET Nume_Pren='Ana' || char(10) || 'Pop' WHERE Anul=2024 AND Luna=5 AND Marca=3")
             .replace(QStringLiteral("char(10)"), stravon::testing::onPostgres() ? QStringLiteral("chr(10)")
                                                                                   : QStringLiteral("char(10)")));
    EXPECT_EQ(modImpEx::WriteScript(dir.path(), 1), modImpEx::kExportFailed);
    EXPECT_FALSE(QFile::exists(file()));
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().first, QStringLiteral("Eroare la exportul datelor ..."));
    EXPECT_TRUE(boxes.back().second.contains(QStringLiteral("Marca 3, coloana Nume_Pren"))) << boxes.back().second.toStdString();
}

TEST_F(ImpExTest, QuestionsAndDialogs) {
    // Declining writes and changes nothing.
    answer = 7;
    chosen = dir.filePath(QStringLiteral("alt.txt"));
    EXPECT_EQ(modImpEx::ExpLocM(1), modImpEx::kExportFailed);
    EXPECT_TRUE(boxed(QStringLiteral("Ati renuntat la exportul datelor pentru Loc Munca : 1 ?")));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    EXPECT_FALSE(modImpEx::ImpLocM(1));
    EXPECT_TRUE(boxed(QStringLiteral("Ati renuntat la importul datelor pentru Loc Munca : 1 ...")));
    EXPECT_EQ(payRows(1), 1);
    // The second import question declined: no dialog, nothing changed.
    int asked = 0;
    modArhivare::SetMessageBox([this, &asked](const QString& m, const QString& d, int32_t, const QString&) {
        boxes.emplace_back(m, d);
        return int16_t(m.startsWith(QStringLiteral("Doriti")) ? 6 : m.startsWith(QStringLiteral("Sigur")) ? (++asked, 7) : 1);
    });
    bool dialog = false;
    modImpEx::SetFileChooser([&dialog](bool, const QString&, const QString&, const QString&) {
        dialog = true;
        return QString();
    });
    const QString before = state();
    EXPECT_FALSE(modImpEx::ImpLocM(1));
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(dialog);
    EXPECT_EQ(state(), before);
    modArhivare::SetMessageBox([this](const QString& m, const QString& d, int32_t, const QString&) {
        boxes.emplace_back(m, d);
        return int16_t(answer);
    });
    modImpEx::SetFileChooser([this](bool, const QString&, const QString&, const QString&) { return chosen; });
    // A cancelled dialog.
    answer = 6;
    chosen.clear();
    EXPECT_EQ(modImpEx::ExpLocM(1), modImpEx::kExportCancelled);
    EXPECT_TRUE(boxed(QStringLiteral("Ati renuntat la exportul datelor pentru Loc Munca 1 ...")));
    // Another name typed: the file keeps its fixed name, in the folder typed.
    chosen = dir.filePath(QStringLiteral("alt.txt"));
    EXPECT_EQ(modImpEx::ExpLocM(1), modImpEx::kExportWritten);
    EXPECT_TRUE(QFile::exists(file()));
    EXPECT_FALSE(QFile::exists(chosen));
    // The import reads the path chosen, whatever its name.
    ASSERT_TRUE(QFile::copy(file(), chosen));
    EXPECT_TRUE(modImpEx::ImpLocM(1));
}

}  // namespace

namespace {

// Every column the script names is in the schema (pFoiBoala's last two come from its
// owner, here from the test support).
TEST_F(ImpExTest, TheSchemaHasEveryColumnTheScriptNames) {
    for (const WorkPlaceScript::ScriptSection& s : WorkPlaceScript::Sections())
        for (const QString& c : WorkPlaceScript::SectionColumns(s))
            EXPECT_TRUE(stravon::Dialect::ColumnExists(*DBConn, s.table, c)) << s.table.toStdString() << "." << c.toStdString();
}

}  // namespace

// ---- The export and import window, opened by the dispatcher and driven by its keys ----

namespace {

class ImpExWindowTest : public ImpExTest {
protected:
    void SetUp() override {
        ImpExTest::SetUp();
        RegisterMonthWindows();
        ASSERT_TRUE(session.dir.isValid());
        session.writeSettings(DBConn->ConnectionString());
        session.startHost();
        auto* zhost = session.host.get();
        for (const char* id : {"idExporturi", "idImport"})
            zhost->data()->SetRights(zhost->user().account, QLatin1String(id), 6);
        ASSERT_TRUE(wfMain::Main({QStringLiteral("corvalt"), QStringLiteral("7")}));
        GCf_DenUnit = corvalt::Value(QStringLiteral("SC Test SRL"));
    }
    void TearDown() override {
        if (wfForm* w = modApp::WindowInstance(QStringLiteral("frmC_ImpEx"))) delete w;
        QApplication::processEvents();
        session.end();
        host.install();
        ImpExTest::TearDown();
    }
    static frmC_ImpEx* open(const char* id) {
        modApp::RunAction(corvalt::Value(int32_t(7)), QLatin1String(id), QStringLiteral("path"), 6, 0);
        QApplication::processEvents();
        return qobject_cast<frmC_ImpEx*>(modApp::WindowInstance(QStringLiteral("frmC_ImpEx")));
    }
    // The key as the clerk presses it: to the window's focused control.
    static void press(QWidget* w, Qt::Key k) {
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f && w->isAncestorOf(f) ? f : w, k);
        QApplication::processEvents();
    }
    // A key pressed in a control of the window, as the clerk does after moving there.
    static void pressIn(QWidget* control, Qt::Key k) {
        control->setFocus();
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f && (f == control || control->isAncestorOf(f)) ? f : control, k);
        QApplication::processEvents();
    }
    // Walks the work place combo with the arrow keys, from its first item, to the work
    // place of that code; false when the combo does not hold it.
    static bool chooseLocM(frmC_ImpEx* w, int32_t code) {
        auto* combo = w->findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_LocM"));
        if (!combo) return false;
        for (int i = 0; i < 20 && w->ChosenLocM() != -1; ++i) {
            const int32_t before = w->ChosenLocM();
            pressIn(combo, Qt::Key_Up);
            if (w->ChosenLocM() == before) break;
        }
        for (int i = 0; i < 20 && w->ChosenLocM() != code; ++i) {
            const int32_t before = w->ChosenLocM();
            pressIn(combo, Qt::Key_Down);
            if (w->ChosenLocM() == before) break;
        }
        return w->ChosenLocM() == code;
    }
    HostSession session;
};

// The fixture's month has the work places 0, 1 and 2.
TEST_F(ImpExWindowTest, ExportOfTheChosenWorkPlace) {
    QPointer<frmC_ImpEx> w = open("idExporturi");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Export - SC Test SRL"));
    EXPECT_EQ(w->ChosenLocM(), 0);  // starts on the work place of code 0
    auto* combo = w->findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_LocM"));
    ASSERT_TRUE(combo);
    EXPECT_EQ(combo->ID().toInt32(), 0);
    ASSERT_TRUE(chooseLocM(w, 2));
    EXPECT_EQ(combo->ID().toInt32(), 2);
    chosen = dir.filePath(QStringLiteral("x.SQL"));
    press(w, Qt::Key_F9);
    EXPECT_TRUE(boxed(QStringLiteral("Doriti exportul datelor pentru Loc Munca : 2 ?")));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("CORV202405LM00002.SQL"))));
    EXPECT_TRUE(w.isNull() || !w->isVisible());
}

// The file dialogs start in the installation's working folder: the user's home, or
// the host's setting.
TEST_F(ImpExWindowTest, TheDialogsStartInTheWorkingFolder) {
    QStringList folders;
    modImpEx::SetFileChooser([&folders](bool, const QString&, const QString& folder, const QString&) {
        folders << folder;
        return QString();
    });
    EXPECT_EQ(modImpEx::WorkingFolder(), QDir::homePath());
    modImpEx::ExpLocM(1);
    session.host->settings().setExportFolder(dir.path());
    modImpEx::ExpLocM(1);
    modImpEx::ImpLocM(1);
    EXPECT_EQ(folders, QStringList({QDir::homePath(), dir.path(), dir.path()}));
}

TEST_F(ImpExWindowTest, ImportWindowAndAMonthWithoutWorkPlaces) {
    QPointer<frmC_ImpEx> w = open("idImport");
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Import - SC Test SRL"));
    EXPECT_TRUE(w->Actions()->Item(QStringLiteral("actConfirm"))->Visible());
    answer = 7;  // the first question declined
    press(w, Qt::Key_F9);
    EXPECT_TRUE(boxed(QStringLiteral("Doriti importul datelor pentru Loc Munca : 0 ?")));
    EXPECT_TRUE(boxed(QStringLiteral("Ati renuntat la importul datelor pentru Loc Munca : 0 ...")));
    if (w) delete w.data();
    QApplication::processEvents();

    exec(QStringLiteral("DELETE FROM pLocMunca WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    boxes.clear();
    w = open("idExporturi");
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->Actions()->Item(QStringLiteral("actConfirm"))->Visible());
    EXPECT_EQ(w->ChosenLocM(), -1);
    auto* combo = w->findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_LocM"));
    ASSERT_TRUE(combo);
    EXPECT_TRUE(combo->ID().isNull());
    pressIn(combo, Qt::Key_Down);  // nothing to walk
    EXPECT_EQ(w->ChosenLocM(), -1);
    press(w, Qt::Key_F9);
    EXPECT_TRUE(boxes.empty());
    press(w, Qt::Key_F10);
    EXPECT_TRUE(w.isNull() || !w->isVisible());
}

}  // namespace

// ---- Consulting a closed month ----

namespace {

class SelLunaTest : public ImpExWindowTest {
protected:
    void SetUp() override {
        ImpExWindowTest::SetUp();
        session.host->data()->SetRights(session.host->user().account, QStringLiteral("idConsArh"), 10);
        host.install();  // the boxes and the log of the host's message routine, recorded
        host.clear();
    }
    void TearDown() override {
        if (wfForm* w = modApp::WindowInstance(QStringLiteral("frmC_SelLuna"))) delete w;
        InArh = false;
        ImpExWindowTest::TearDown();
    }
    static frmC_SelLuna* consult() {
        modApp::RunAction(corvalt::Value(int32_t(7)), QStringLiteral("idConsArh"), QStringLiteral("path"), 10, 0);
        QApplication::processEvents();
        return qobject_cast<frmC_SelLuna*>(modApp::WindowInstance(QStringLiteral("frmC_SelLuna")));
    }
    static void choose(frmC_SelLuna* w, const QString& year, int monthItem) {
        auto* box = w->findChild<QLineEdit*>(QStringLiteral("DBtx_Anul"));
        box->setFocus();
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, year);
        // The month with the arrow keys: down to the last item, then up to the one wanted.
        auto* months = w->findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_Luna"));
        for (int i = 0; i < 12; ++i) pressIn(months, Qt::Key_Down);
        for (int i = 0; i < 12 && months->ID().toText() != QString::number(monthItem); ++i)
            pressIn(months, Qt::Key_Up);
        EXPECT_EQ(months->ID().toText(), QString::number(monthItem));
        press(w, Qt::Key_F9);
    }
};

// The clerk opens the month list with a click, wherever the window stands on the
// screen, and clicks its last line: that is December, and F9 asks for that month
// (no line of the list is a choice of nothing, "Perioada invalida ...").
TEST_F(SelLunaTest, TheLastLineOfTheMonthListIsDecember) {
    QPointer<frmC_SelLuna> w = consult();
    ASSERT_TRUE(w);
    auto* months = w->findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_Luna"));
    ASSERT_TRUE(months);
    // A year the archive holds nothing of offers every month.
    auto* yearBox = w->findChild<QLineEdit*>(QStringLiteral("DBtx_Anul"));
    yearBox->selectAll();
    QTest::keyClicks(yearBox, QStringLiteral("2023"));
    const int year = yearBox->text().toInt();
    ASSERT_EQ(year, 2023);
    for (bool low : {false, true}) {
        SCOPED_TRACE(low ? "the window at the screen's bottom" : "the window at the screen's top");
        const QRect screen = w->screen()->availableGeometry();
        w->move(w->x(), low ? screen.bottom() - w->frameGeometry().height() : screen.top());
        QApplication::processEvents();
        auto* value = months->findChild<QLabel*>(QStringLiteral("lblValue"));
        corvalt::widgets::testing::windowClick(value, value->rect().center());
        ASSERT_TRUE(months->IsDropDown());
        auto* view = months->GetComboBox()->view();
        QWidget* list = QApplication::activePopupWidget();
        ASSERT_TRUE(list);
        // Nothing in the list but its months and its frame: no strip above or below them.
        EXPECT_LE(list->height() - view->height(), 4);
        EXPECT_EQ(view->model()->rowCount(), 12);
        // The last line the list shows, scrolled to its end as the clerk's wheel does.
        view->scrollToBottom();
        QApplication::processEvents();
        corvalt::widgets::testing::windowClick(
            view->viewport(), QPoint(view->viewport()->width() / 2, view->viewport()->height() - 3));
        EXPECT_FALSE(months->IsDropDown());
        EXPECT_EQ(months->Value(), QStringLiteral("Decembrie"));
        EXPECT_EQ(months->ID().toText(), QStringLiteral("11"));
        host.clear();
        press(w, Qt::Key_F9);
        EXPECT_FALSE(host.boxed(QStringLiteral("Perioada invalida ...")));
        EXPECT_TRUE(host.boxed(QStringLiteral("Nu exista date pentru luna 12.%1").arg(year)));
        months->setListIndex(-1);
    }
}

TEST_F(SelLunaTest, ChoosingAClosedMonthAndComingBack) {
    QPointer<frmC_SelLuna> w = consult();
    ASSERT_TRUE(w);
    auto* months = w->findChild<fernholt::DBComboBox*>(QStringLiteral("DBcb_Luna"));
    ASSERT_TRUE(months);
    // Nothing archived of the current year: the window opens on the archive's last year and
    // offers the months it holds; End picks the last of them.
    auto* yearBox = w->findChild<QLineEdit*>(QStringLiteral("DBtx_Anul"));
    EXPECT_EQ(yearBox->text(), QStringLiteral("2024"));
    EXPECT_EQ(months->ListItems(), QStringLiteral("3-Aprilie"));
    // The archive's last month is chosen as the window opens.
    EXPECT_EQ(months->Value(), QStringLiteral("Aprilie"));
    EXPECT_EQ(months->ID().toText(), QStringLiteral("3"));
    exec(QStringLiteral("INSERT INTO ArhCFGCorvalt (CodNod,AnDeLucru,LunaDeLucru,AnStart,LunaStart) "
                        "VALUES (1,2024,2,2024,1)"));
    yearBox->setFocus();
    yearBox->selectAll();
    QTest::keyClicks(yearBox, QStringLiteral("2024"));
    EXPECT_EQ(months->ListItems(), QStringLiteral("1-Februarie;3-Aprilie"));
    EXPECT_EQ(months->ListIndex(), 1) << "the year's last archived month chosen";
    pressIn(months, Qt::Key_Home);
    EXPECT_EQ(months->Value(), QStringLiteral("Februarie"));
    pressIn(months, Qt::Key_End);
    EXPECT_EQ(months->Value(), QStringLiteral("Aprilie"));
    EXPECT_EQ(months->ID().toText(), QStringLiteral("3"));
    exec(QStringLiteral("DELETE FROM ArhCFGCorvalt WHERE AnDeLucru=2024 AND LunaDeLucru=2"));
    // A year not in the archive offers every month: the choice is then refused as not archived.
    yearBox->selectAll();
    QTest::keyClicks(yearBox, QStringLiteral("2023"));
    ASSERT_EQ(months->ListCount(), 12);
    EXPECT_EQ(months->ListItems(), QStringLiteral("0-Ianuarie;1-Februarie;2-Martie;3-Aprilie;4-Mai;5-Iunie;6-Iulie;"
                                                  "7-August;8-Septembrie;9-Octombrie;10-Noiembrie;11-Decembrie"));
    EXPECT_EQ(months->ListIndex(), -1);
    EXPECT_TRUE(months->ID().isNull());
    // Enter in the month list moves on to the next field.
    months->setFocus();
    QApplication::processEvents();
    ASSERT_TRUE(months->hasFocus());
    QTest::keyClick(months, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_FALSE(months->hasFocus());
    EXPECT_TRUE(months->ID().isNull());
    // No month chosen is refused as an invalid period.
    press(w, Qt::Key_F9);
    EXPECT_TRUE(host.boxed(QStringLiteral("Perioada invalida ...")));
    EXPECT_FALSE(InArh);
    host.clear();

    choose(w, QStringLiteral("1989"), 3);
    EXPECT_TRUE(host.boxed(QStringLiteral("Perioada invalida ...")));
    // March 2023 was never closed: refused, and another choice can follow.
    choose(w, QStringLiteral("2023"), 2);
    EXPECT_TRUE(host.boxed(QStringLiteral("Nu exista date pentru luna 03.2023")));
    EXPECT_FALSE(InArh);
    EXPECT_EQ(GCf_L_s, 5);
    ASSERT_TRUE(w && w->isVisible());
    // The fixture's archived April, with a work place of its own in the archive.
    exec(QStringLiteral("INSERT INTO pArhLocMunca (Cod_Unit,Anul,Luna,Cod_LocM,Den_LocM) VALUES (1,2024,4,9,'Arhivat')"));
    auto* menu = session.host->window();
    EXPECT_TRUE(menu->menuEnabled(QStringLiteral("idExporturi")));
    choose(w, QStringLiteral("2024"), 3);
    EXPECT_TRUE(InArh);
    EXPECT_EQ(GCf_A_s, 2024);
    EXPECT_EQ(GCf_L_s, 4);
    EXPECT_TRUE(w.isNull() || !w->isVisible());
    EXPECT_EQ(menu->menuCaption(QStringLiteral("idConsArh")), QStringLiteral("Perioada curenta"));
    for (const char* id : {"idExporturi", "idImport", "idInitLuna", "idDatorii"})
        EXPECT_FALSE(menu->menuEnabled(QLatin1String(id))) << id;
    // A window opened now shows the archived month and reads its archive tables.
    QPointer<frmC_ImpEx> ex = open("idExporturi");
    ASSERT_TRUE(ex);
    EXPECT_TRUE(ex->findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text().endsWith(QStringLiteral("(A) ")));
    EXPECT_TRUE(chooseLocM(ex, 9));
    delete ex.data();

    // The same action asks to return: No keeps the archived month, Yes restores the working one.
    host.answer = 7;
    consult();
    EXPECT_TRUE(host.boxed(QStringLiteral("Doriti revenirea in perioada curenta ?")));
    EXPECT_TRUE(InArh);
    EXPECT_EQ(GCf_L_s, 4);
    EXPECT_EQ(menu->menuCaption(QStringLiteral("idConsArh")), QStringLiteral("Perioada curenta"));
    host.answer = 6;
    consult();
    EXPECT_FALSE(InArh);
    EXPECT_EQ(GCf_L_s, 5);
    EXPECT_EQ(menu->menuCaption(QStringLiteral("idConsArh")), QStringLiteral("Consultare Arhiva"));
    for (const char* id : {"idExporturi", "idImport", "idInitLuna", "idDatorii"})
        EXPECT_TRUE(menu->menuEnabled(QLatin1String(id))) << id;
}

}  // namespace

}  // namespace corvalt::month
