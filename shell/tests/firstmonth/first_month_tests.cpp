// A clerk's first month in the program, from an empty database: the unit, the month's
// parameters and its income-tax band, a work place and a function, three employees,
// their salary data, one timesheet, the payroll run and the pay sheets, the month's
// closing, the archive, and the work place's month exported and imported again.
//
// Everything is done as the clerk does it: an item of the workspace's menu tree,
// clicked and run with Enter, reaches the dispatcher, and inside the windows only mouse clicks and keys are
// used. The amounts expected on the pay sheets are derived by hand in
// first_month_derivation.md beside this file. A picture of each window is saved.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTreeWidget>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <set>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "controls/bound/DBComboBox.h"
#include "controls/text/TextDate.h"
#include "data/testing/TestDatabase.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/HostData.h"
#include "platform/host/WorkspaceWindow.h"
#include "platform/host/ZorvexHost.h"
#include "platform/value/testing/TestFolders.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/Globals.h"
#include "shell/ProgramWindows.h"
#include "shell/modApp.h"
#include "shell/wfActions.h"
#include "shell/wfForm.h"
#include "shell/wfMain.h"
#include "shell/wfMsgBox.h"
#include "shell/tests/ClerkHands.h"
#include "shell/tests/ShellTestSupport.h"

using namespace corvalt::host;
namespace wt = corvalt::widgets::testing;

namespace {

// ---- what the clerk sees and does ----

QString picturePath(const QString& name) {
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_SHELL_ARTEFACTS"));
    return corvalt::testing::testFolder("CORVALT_SHELL_ARTEFACTS", "/first-month-") + name + QStringLiteral(".png");
}

// A window that a key closed is no longer among the widgets: nothing to picture.
void picture(QWidget* w, const QString& name) {
    if (!w || !QApplication::allWidgets().contains(w)) return;
    QApplication::processEvents();
    w->grab().save(picturePath(name));
}

using clerk::boxText;

QWidget* openBox() {
    if (QWidget* box = wfCommon::OpenMsgBox()) return box->isVisible() ? box : nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == QLatin1String(kHalmereMessageBoxName)) return w;
    return nullptr;
}

// The clerk's click (shell/tests/ClerkHands.h).
void click(QWidget* w) {
    ASSERT_TRUE(w);
    clerk::click(w);
    if (qEnvironmentVariableIsSet("FIRST_MONTH_DEBUG"))
        qInfo() << "click" << w->objectName() << "policy" << w->focusPolicy() << "enabled" << w->isEnabled()
                << "focus now" << QApplication::focusWidget() << "active" << QApplication::activeWindow();
}

// The window the clerk works in.
QPointer<QWidget> gWindow;

// Where the keys go: the control with the focus, else the active window, else the
// window the clerk works in (a box that closed leaves no window active offscreen).
QWidget* keyTarget() {
    if (QWidget* f = QApplication::focusWidget(); f && f->isVisible()) return f;
    if (QWidget* a = QApplication::activeWindow(); a && a->isVisible()) return a;
    if (gWindow && gWindow->isVisible()) {
        QApplication::setActiveWindow(gWindow);
        return QApplication::focusWidget() ? QApplication::focusWidget() : gWindow.data();
    }
    return nullptr;
}

void key(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QWidget* t = keyTarget();
    ASSERT_TRUE(t) << "no window to take the key";
    QTest::keyClick(t, k, m);
}

// Each key goes where the focus is when it is pressed: a box that moves on when it
// is full (the parts of a date) passes the next keys to the following one.
void typeText(const QString& text) {
    for (const QChar c : text) {
        QWidget* t = keyTarget();
        ASSERT_TRUE(t);
        QTest::keyClicks(t, QString(c));
    }
}

// The cells of a grid's new row, one after another: each opens its editor (Enter after
// each steps to the next). A combo box's list that closed leaves no window active
// offscreen: the keys' target gives the window back while the cell is awaited, as the
// clerk's next key would.
void typeCells(QWidget* grid, std::initializer_list<const char*> cells) {
    for (const char* cell : cells) {
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                (void)keyTarget();
                return qobject_cast<QLineEdit*>(QApplication::focusWidget()) && grid &&
                       grid->isAncestorOf(QApplication::focusWidget());
            },
            corvalt::widgets::testing::kWaitMs))
            << "the grid's cell " << cell << " has no editor";
        typeText(QLatin1String(cell));
        key(Qt::Key_Return);
    }
}

// Clicks into the control, selects what it holds (Ctrl+A) and types the text over
// it, as a clerk fills a box that may hold a previous value.
void fill(QWidget* w, const QString& text) {
    click(w);
    key(Qt::Key_A, Qt::ControlModifier);
    typeText(text);
}

// A choice in a list box: a click into it, Down until it shows the item (its text
// or its code), Tab.
void chooseIn(QWidget* box, const QString& item) {
    click(box);
    auto* list = box ? box->findChild<QComboBox*>() : nullptr;
    auto* bound = qobject_cast<fernholt::DBComboBox*>(box);
    const auto shows = [&] {
        return (list && list->currentText().contains(item)) || (bound && bound->ID().toText() == item);
    };
    for (int i = 0; list && i < 20 && !shows(); ++i) key(Qt::Key_Down);
    EXPECT_TRUE(shows()) << "no " << item.toStdString() << " to choose";
    key(Qt::Key_Tab);
}

template <class T = QWidget>
T* control(QWidget* window, const QString& name) {
    T* c = window ? window->findChild<T*>(name) : nullptr;
    EXPECT_TRUE(c) << "no control " << name.toStdString() << " in "
                   << (window ? window->objectName().toStdString() : std::string("(no window)"));
    return c;
}

// The message boxes of the whole run: each is recorded and answered by a click on the
// button that `choose` names from its text (Yes, else OK, when it names none).
struct BoxClerk {
    QStringList seen;
    std::function<int(const QString&)> choose;  // the answer code to click, 0: the default
    std::unique_ptr<wt::WindowWatch> watch;

    void start() {
        watch = std::make_unique<wt::WindowWatch>(openBox, [this](QWidget* box) { answer(box); },
                                                  wt::WindowWatch::Each);
    }
    bool shown(const QString& part) const {
        for (const QString& t : seen)
            if (t.contains(part)) return true;
        return false;
    }
    void answer(QWidget* box) {
        const QString text = boxText(box);
        seen << text;
        if (qEnvironmentVariableIsSet("FIRST_MONTH_DEBUG")) qInfo().noquote() << "box:" << text;
        picture(box, QStringLiteral("box-%1").arg(seen.size(), 2, 10, QLatin1Char('0')));
        const int wanted = choose ? choose(text) : 0;
        if (auto* m = qobject_cast<QMessageBox*>(box)) {
            QAbstractButton* b = nullptr;
            for (QAbstractButton* c : m->buttons()) {
                // The host's boxes name each button by the answer it gives.
                if (c->property("answer").isValid()) {
                    const int answer = c->property("answer").toInt();
                    if (wanted == 0 ? (answer == 6 || (answer == 1 && !b)) : answer == wanted) b = c;
                    continue;
                }
                const auto sb = m->standardButton(c);
                if ((wanted == 7 && sb == QMessageBox::No) || (wanted == 2 && sb == QMessageBox::Cancel) ||
                    (wanted == 0 && (sb == QMessageBox::Yes || sb == QMessageBox::Ok)) ||
                    (wanted == 6 && sb == QMessageBox::Yes) || (wanted == 1 && sb == QMessageBox::Ok))
                    b = c;
            }
            if (!b) b = m->defaultButton();
            if (b) QTest::mouseClick(b, Qt::LeftButton, Qt::NoModifier, b->rect().center());
            return;
        }
        QPushButton* pick = nullptr;
        for (QPushButton* b : box->findChildren<QPushButton*>(QStringLiteral("cmdBox"))) {
            const int tag = b->property("tag").toString().toInt();
            if ((wanted != 0 && tag == wanted) || (wanted == 0 && !pick && (tag == 6 || tag == 1))) pick = b;
        }
        if (!pick) {
            const auto all = box->findChildren<QPushButton*>(QStringLiteral("cmdBox"));
            if (!all.isEmpty()) pick = all.first();
        }
        if (pick) QTest::mouseClick(pick, Qt::LeftButton, Qt::NoModifier, pick->rect().center());
    }
};

std::set<QWidget*> visibleForms() {
    std::set<QWidget*> out;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<wfForm*>(w) && w->isVisible()) out.insert(w);
    return out;
}

class FirstMonthTest : public ::testing::Test, public HostSession {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        modApp::SetProgramFolder(dir.filePath(QStringLiteral("prog")));
        QDir().mkpath(dir.filePath(QStringLiteral("prog")));
        // The windows of every area, as the program's own start registers them.
        RegisterProgramWindows();
        boxes.start();
    }
    void TearDown() override {
        boxes.watch.reset();
        end();
    }

    WorkspaceWindow* workspace() const { return host->window(); }

    // The clerk runs the menu item, and `drive` works the window named
    // `window` that it opens, modal or not; false when no such window came up.
    bool fromMenu(const QString& id, const QString& window, const std::function<void(QWidget*)>& drive) {
        const std::set<QWidget*> before = visibleForms();
        bool driven = false;
        wt::WindowWatch watch(
            [&]() -> QWidget* {
                for (QWidget* w : visibleForms())
                    if (!before.count(w) && (window.isEmpty() || w->objectName() == window)) return w;
                return nullptr;
            },
            [&](QWidget* w) {
                driven = true;
                const QPointer<QWidget> guard(w);
                QApplication::setActiveWindow(w);
                const QPointer<QWidget> outer = gWindow;
                gWindow = w;
                picture(w, id);
                drive(w);
                gWindow = outer;
            });
        auto* tree = workspace()->findChild<QTreeWidget*>(QStringLiteral("trvMenu"));
        QTreeWidgetItem* item = workspace()->menuItem(id);
        EXPECT_TRUE(tree && item) << id.toStdString() << " is not on the menu";
        if (!tree || !item) return false;
        tree->scrollToItem(item);
        const QRect r = tree->visualItemRect(item);
        status0 = host->statusText();
        chooseOnMenu(tree, r);
        if (!driven) (void)watch.waitActed();
        EXPECT_TRUE(driven) << id.toStdString() << " did not open " << window.toStdString()
                            << "; the status line says \"" << host->statusText().toStdString() << "\"";
        return driven;
    }

    // The clerk clicks the item and presses Enter (the workspace runs an item on its
    // activation: a double click or Enter).
    static void chooseOnMenu(QTreeWidget* tree, const QRect& r) {
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        QTest::keyClick(tree, Qt::Key_Return);
    }
    void chooseOnMenu(const QString& id) {
        auto* tree = workspace()->findChild<QTreeWidget*>(QStringLiteral("trvMenu"));
        QTreeWidgetItem* item = workspace()->menuItem(id);
        ASSERT_TRUE(tree && item) << id.toStdString();
        tree->scrollToItem(item);
        chooseOnMenu(tree, tree->visualItemRect(item));
    }

    // A function key pressed in the window, as the clerk presses it.
    static void fkey(int n) { key(Qt::Key(Qt::Key_F1 + n - 1)); }

    corvalt::Value scalar(const QString& sql) const {
        auto rs = DBConn ? DBConn->Execute(sql) : nullptr;
        if (!rs || rs->Eof()) return corvalt::Value();
        return rs->Fields()->Item(0)->Value();
    }

    // A number from the database; NaN for none, so that a comparison fails.
    double number(const QString& sql) const {
        const corvalt::Value v = scalar(sql);
        return v.isNull() || v.isEmpty() ? std::nan("") : v.toDouble();
    }
    QString text(const QString& sql) const {
        const corvalt::Value v = scalar(sql);
        return v.isNull() || v.isEmpty() ? QString() : v.toString().trimmed();
    }

    BoxClerk boxes;
    QString status0;
};

TEST_F(FirstMonthTest, AClerksFirstMonthFromAnEmptyDatabase) {
    // ---- the first start: the unit ----
    writeSettings(stravon::testing::testConnectionString());
    startHost();
    host->window()->resize(1200, 760);
    bool unitShown = false;
    {
        const wt::WindowWatch initialisation(
            [] { return wt::shownWindow(QStringLiteral("frmC_InitUnit")); },
            [&](QWidget* w) {
                unitShown = true;
                QApplication::setActiveWindow(w);
                fill(control(w, QStringLiteral("DBtx_Den")), QStringLiteral("Prima Luna SRL"));
                fill(control(w, QStringLiteral("DBtx_CF")), QStringLiteral("14186770"));
                fill(control(w, QStringLiteral("DBtx_Start(0)")), QStringLiteral("2025"));
                fill(control(w, QStringLiteral("DBtx_Start(1)")), QStringLiteral("3"));
                picture(w, QStringLiteral("idAngajator-new"));
                fkey(9);
            });
        ASSERT_TRUE(wfMain::Main({QStringLiteral("corvalt"), QStringLiteral("7")}))
            << boxes.seen.join(QLatin1Char('|')).toStdString();
    }
    ASSERT_TRUE(unitShown);
    ASSERT_TRUE(UnitLoaded);
    EXPECT_EQ(GCf_A_s, 2025);
    EXPECT_EQ(GCf_L_s, 3);
    picture(host->window(), QStringLiteral("workspace"));

    // ---- the month's parameters: F6 to modify, the values typed, F9 ----
    fromMenu(QStringLiteral("idCfgPL"), QStringLiteral("frmC_CfgPL"), [&](QWidget* w) {
        fkey(6);
        const std::pair<const char*, const char*> values[] = {
            {"DBtx_ZiNorm", "21"}, {"TxFm_NMZL", "21"},  {"TxFm_CAS3", "25"},   {"TxFm_CASin", "25"},
            {"TxFm_CaAsS", "10"},  {"TxFm_pCAsM", "2.25"}, {"DBtx_SalMin", "4050"}, {"DBtx_SalMed", "8000"},
        };
        for (const auto& [name, text] : values) fill(control(w, QLatin1String(name)), QLatin1String(text));
        key(Qt::Key_Tab);
        // "Se recalculeaza impozitul:" from "NU" to "DA": a click, Down, Tab.
        chooseIn(control(w, QStringLiteral("DBcb_RecalculImpozit")), QStringLiteral("DA"));
        picture(w, QStringLiteral("idCfgPL-typed"));
        fkey(9);
        picture(w, QStringLiteral("idCfgPL-saved"));
        fkey(10);
    });
    EXPECT_EQ(number(QStringLiteral("SELECT ZiNorm FROM pCfgLuna")), 21);
    EXPECT_NEAR(number(QStringLiteral("SELECT NMZL FROM pCfgLuna")), 21.0, 1e-6);
    EXPECT_NEAR(number(QStringLiteral("SELECT C_CASin FROM pCfgLuna")), 25.0, 1e-6);
    EXPECT_NEAR(number(QStringLiteral("SELECT Ca_AsS FROM pCfgLuna")), 10.0, 1e-6);
    EXPECT_NEAR(number(QStringLiteral("SELECT SalMin FROM pCfgLuna")), 4050.0, 1e-6);
    EXPECT_EQ(number(QStringLiteral("SELECT CuRecalculImpozit FROM pCfgLuna")), 1);

    // ---- the general parameters: the number above which posts are vacant (a new unit
    // holds 0 there, which would make every employee a vacant post) ----
    fromMenu(QStringLiteral("idCfgPG"), QStringLiteral("frmC_CfgPG"), [&](QWidget* w) {
        fkey(6);
        // The group "Specifice" clicked in the list of groups shows the box.
        auto* groups = control<QListWidget>(w, QStringLiteral("ls_SelPG"));
        const auto found = groups ? groups->findItems(QStringLiteral("Specifice"), Qt::MatchExactly)
                                  : QList<QListWidgetItem*>();
        EXPECT_FALSE(found.isEmpty()) << "no group \"Specifice\"";
        if (!found.isEmpty()) {
            groups->scrollToItem(found.first());
            QTest::mouseClick(groups->viewport(), Qt::LeftButton, Qt::NoModifier,
                              groups->visualItemRect(found.first()).center());
        }
        fill(control(w, QStringLiteral("DBtx_Vacant")), QStringLiteral("99999"));
        key(Qt::Key_Tab);
        picture(w, QStringLiteral("idCfgPG-typed"));
        fkey(9);
        fkey(10);
    });
    EXPECT_EQ(GCf_Vacant.toText(), QStringLiteral("99999")) << boxes.seen.join(QLatin1Char('|')).toStdString();

    // ---- the income-tax band: "Lunar (1)", F8, the band's cells, F9 ----
    fromMenu(QStringLiteral("idTranse"), QStringLiteral("frmC_Transe"), [&](QWidget* w) {
        auto* table = control<QComboBox>(w, QStringLiteral("cb_Transe"));
        click(table);
        if (table) {
            const int monthly = table->findText(QStringLiteral("Lunar (1)"));
            EXPECT_GE(monthly, 0) << "no monthly tax table to choose";
            for (int i = table->currentIndex(); i < monthly; ++i) key(Qt::Key_Down);
            key(Qt::Key_Return);
        }
        QWidget* grid = control(w, QStringLiteral("DBGr_Tran"));
        fkey(8);
        // The new band's first cell opens its editor: "Intre...", "...si", the fixed
        // part, "%", "peste", Enter after each steps to the next cell.
        typeCells(grid, {"0", "999999", "0", "10", "0"});
        picture(w, QStringLiteral("idTranse-typed"));
        fkey(9);
        picture(w, QStringLiteral("idTranse-saved"));
        fkey(10);  // "Revin"
        fkey(10);  // "Iesire"
    });
    EXPECT_NEAR(number(QStringLiteral("SELECT Procent FROM pImpozite WHERE Tip='L' AND Cod=0")), 10.0,
                1e-6)
        << "the 10% band was not stored";
    EXPECT_NEAR(number(QStringLiteral("SELECT LimSup FROM pImpozite WHERE Tip='L' AND Cod=0")),
                999999.0, 1e-6);

    // ---- a work place and a function: F8, code and name, F9, F10 ----
    const auto addCode = [&](const QString& id, const QString& code, const QString& name) {
        fromMenu(id, QString(), [&](QWidget* w) {
            fkey(8);
            fill(control(w, QStringLiteral("DBtx_Cod")), code);
            fill(control(w, QStringLiteral("DBtx_Den")), name);
            picture(w, id + QStringLiteral("-typed"));
            fkey(9);
            picture(w, id + QStringLiteral("-saved"));
            fkey(10);
        });
    };
    addCode(QStringLiteral("idLocMunca"), QStringLiteral("1"), QStringLiteral("Atelier"));
    addCode(QStringLiteral("idFunctii"), QStringLiteral("1"), QStringLiteral("Lacatus"));
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM pLocMunca WHERE Cod_LocM=1")), 1);
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM pFunctii WHERE Cod_Func=1")), 1);

    // ---- three employees; the first CNP typed wrong ----
    struct Employee {
        int marca;
        const char* nume;
        const char* prenume;
        const char* cnp;
        int salar;
    };
    const Employee staff[] = {
        {1, "Popescu", "Ion", "1850312400012", 4050},
        {2, "Ionescu", "Maria", "2900715400020", 5000},
        {3, "Stan", "Vasile", "1781102400035", 10000},
    };
    fromMenu(QStringLiteral("idDaPers"), QStringLiteral("frmC_DaPers"), [&](QWidget* w) {
        bool first = true;
        for (const Employee& e : staff) {
            fkey(8);
            fill(control(w, QStringLiteral("DBtx_Marca")), QString::number(e.marca));
            fill(control(w, QStringLiteral("DBtx_Nume(0)")), QLatin1String(e.nume));
            fill(control(w, QStringLiteral("DBtx_Nume(1)")), QLatin1String(e.prenume));
            if (first) {
                // One digit of the check wrong: refused on leaving the box, nothing stored.
                QString wrong = QLatin1String(e.cnp);
                wrong.back() = QLatin1Char(wrong.back() == QLatin1Char('9') ? '0' : wrong.back().toLatin1() + 1);
                const int before = int(boxes.seen.size());
                fill(control(w, QStringLiteral("DBtx_CNP")), wrong);
                key(Qt::Key_Tab);
                EXPECT_GT(int(boxes.seen.size()), before) << "the wrong CNP was not refused";
                EXPECT_TRUE(boxes.shown(QStringLiteral("Cod personal incorect")))
                    << boxes.seen.join(QLatin1Char('|')).toStdString();
                EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM pPerson")), 0) << "a wrong CNP was stored";
                picture(w, QStringLiteral("idDaPers-wrong-cnp"));
                first = false;
            }
            fill(control(w, QStringLiteral("DBtx_CNP")), QLatin1String(e.cnp));
            // "Accept data nasterii din CNP" is ticked for a new employee: left so. The
            // hire date typed from its day part on, the parts following one another.
            auto* hire = control<zenthor::TextDate>(w, QStringLiteral("TxDt_DataUnit"));
            if (hire) fill(hire->box(0), QStringLiteral("01032025"));
            key(Qt::Key_Tab);
            picture(w, QStringLiteral("idDaPers-typed-%1").arg(e.marca));
            fkey(9);
            picture(w, QStringLiteral("idDaPers-saved-%1").arg(e.marca));
            EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM pPerson WHERE Marca=%1").arg(e.marca)), 1)
                << "not saved; the boxes: " << boxes.seen.join(QLatin1Char('|')).toStdString();
        }
        fkey(10);
    });
    for (const Employee& e : staff) {
        SCOPED_TRACE(e.marca);
        EXPECT_EQ(text(QStringLiteral("SELECT CNP FROM pPerson WHERE Marca=%1").arg(e.marca)),
                  QLatin1String(e.cnp));
    }

    // ---- their salary data: the number, Enter, "Adaugati in SALARIZARE ?" Yes, F6 ----
    fromMenu(QStringLiteral("idDaSal"), QStringLiteral("frmC_DaSal"), [&](QWidget* w) {
        for (const Employee& e : staff) {
            fill(control(w, QStringLiteral("DBtx_Marca")), QString::number(e.marca));
            key(Qt::Key_Return);
            fkey(6);
            chooseIn(control(w, QStringLiteral("DBcb_LocM")), QStringLiteral("1"));
            chooseIn(control(w, QStringLiteral("DBcb_Func")), QStringLiteral("1"));
            fill(control(w, QStringLiteral("DBtx_Salar")), QString::number(e.salar));
            key(Qt::Key_Tab);
            picture(w, QStringLiteral("idDaSal-typed-%1").arg(e.marca));
            fkey(9);
            picture(w, QStringLiteral("idDaSal-saved-%1").arg(e.marca));
        }
        fkey(10);
    });
    for (const Employee& e : staff) {
        SCOPED_TRACE(e.marca);
        EXPECT_NEAR(number(QStringLiteral("SELECT Salar FROM pCorvalt WHERE Marca=%1").arg(e.marca)),
                    double(e.salar), 1e-6);
        EXPECT_EQ(number(QStringLiteral("SELECT Cod_LocM FROM pCorvalt WHERE Marca=%1").arg(e.marca)), 1);
        // A new hire of 2025 owes the work-insurance contribution.
        EXPECT_EQ(number(QStringLiteral("SELECT CuCAsM FROM pCorvalt WHERE Marca=%1").arg(e.marca)), 1);
    }

    // ---- the timesheets: the hours worked of each employee (168 of 21 days of 8 hours),
    // the second with two days of leave (152 hours worked) ----
    fromMenu(QStringLiteral("idPontaj"), QStringLiteral("frmC_Pontaj"), [&](QWidget* w) {
        for (const Employee& e : staff) {
            fill(control(w, QStringLiteral("DBtx_Marca")), QString::number(e.marca));
            key(Qt::Key_Return);
            fkey(6);
            fill(control(w, QStringLiteral("DBtx_OreEfLuc")), e.marca == 2 ? QStringLiteral("152") : QStringLiteral("168"));
            key(Qt::Key_Tab);
            if (e.marca == 2) {
                fill(control(w, QStringLiteral("DBtx_ZCon")), QStringLiteral("2"));
                key(Qt::Key_Tab);
            }
            picture(w, QStringLiteral("idPontaj-typed-%1").arg(e.marca));
            fkey(9);
            picture(w, QStringLiteral("idPontaj-saved-%1").arg(e.marca));
        }
        fkey(10);
    });
    EXPECT_EQ(number(QStringLiteral("SELECT OreEfLuc FROM pCorvalt WHERE Marca=1")), 168);
    EXPECT_EQ(number(QStringLiteral("SELECT OreEfLuc FROM pCorvalt WHERE Marca=2")), 152);
    EXPECT_EQ(number(QStringLiteral("SELECT ZConc FROM pExtensii WHERE Marca=2")), 2);

    // ---- the payroll run: F9 "Recalcul" ----
    fromMenu(QStringLiteral("idRecaSal"), QStringLiteral("frmC_ProgBar"), [&](QWidget* w) {
        fkey(9);
        // The run closes its window when it has nobody to compute.
        const bool open = QApplication::allWidgets().contains(w) && w->isVisible();
        if (open) picture(w, QStringLiteral("idRecaSal-done"));
        if (open) fkey(10);
    });

    // ---- the pay sheets: income tax, contributions and net as derived by hand ----
    struct Pay {
        int marca;
        double brut, cas, cass, dedPers, impozit, restPlata;
    };
    // Derived by hand in first_month_derivation.md.
    const Pay expected[] = {
        {1, 4050, 1013, 405, 0, 263, 2369},
        {2, 5000, 1250, 500, 0, 325, 2925},
        {3, 10000, 2500, 1000, 0, 650, 5850},
    };
    const auto shown = [](QWidget* w, const char* name) {
        auto* box = w->findChild<QWidget*>(QLatin1String(name));
        EXPECT_TRUE(box) << name;
        QLineEdit* e = box ? (qobject_cast<QLineEdit*>(box) ? qobject_cast<QLineEdit*>(box)
                                                            : box->findChild<QLineEdit*>())
                           : nullptr;
        QString t = e ? e->text() : QString();
        t.remove(QLatin1Char(' ')).remove(QLatin1Char('.'));
        t.replace(QLatin1Char(','), QLatin1Char('.'));
        return t.toDouble();
    };
    fromMenu(QStringLiteral("idFisaSal"), QStringLiteral("frmC_FisaSal"), [&](QWidget* w) {
        for (const Pay& p : expected) {
            SCOPED_TRACE(p.marca);
            fill(control(w, QStringLiteral("DBtx_Marca")), QString::number(p.marca));
            key(Qt::Key_Return);
            picture(w, QStringLiteral("idFisaSal-%1").arg(p.marca));
            EXPECT_EQ(shown(w, "DBtx_CiCAS"), p.cas);
            EXPECT_EQ(shown(w, "DBtx_CiAsS"), p.cass);
            EXPECT_EQ(shown(w, "DBtx_ImpozitLC"), p.impozit);
            EXPECT_EQ(shown(w, "DBtx_RestPlata"), p.restPlata);
        }
        fkey(10);
    });
    for (const Pay& p : expected) {
        SCOPED_TRACE(p.marca);
        const QString where = QStringLiteral(" FROM pCorvalt WHERE Marca=%1").arg(p.marca);
        EXPECT_NEAR(scalar(QStringLiteral("SELECT CastigBrut") + where).toDouble(), p.brut, 0.005);
        EXPECT_NEAR(scalar(QStringLiteral("SELECT CiCAS") + where).toDouble(), p.cas, 0.005);
        EXPECT_NEAR(scalar(QStringLiteral("SELECT CiAsS") + where).toDouble(), p.cass, 0.005);
        EXPECT_NEAR(scalar(QStringLiteral("SELECT DedPersBz") + where).toDouble(), p.dedPers, 0.005);
        EXPECT_NEAR(scalar(QStringLiteral("SELECT ImpozitLC") + where).toDouble(), p.impozit, 0.005)
            << "taxable " << scalar(QStringLiteral("SELECT VenitBC") + where).toDouble();
        EXPECT_NEAR(scalar(QStringLiteral("SELECT RestPlata") + where).toDouble(), p.restPlata, 0.005);
    }

    // ---- the month's closing: "Inchidere perioada", its questions answered Yes ----
    {
        const int16_t year = GCf_A_s, month = GCf_L_s;
        // The next month's calendar comes up for the clerk: confirmed as proposed (F9).
        const wt::WindowWatch calendar([] { return wt::shownWindow(QStringLiteral("frmC_InitLuna")); },
                                       [](QWidget* w) {
                                           QApplication::setActiveWindow(w);
                                           picture(w, QStringLiteral("idArhLuna-calendar"));
                                           fkey(9);
                                       });
        chooseOnMenu(QStringLiteral("idArhLuna"));
        QTest::qWaitFor([&] { return GCf_L_s != month || host->statusText().contains(QStringLiteral("disponibila")); },
                        wt::kWaitMs);
        picture(workspace(), QStringLiteral("idArhLuna-done"));
        EXPECT_EQ(GCf_A_s * 12 + GCf_L_s, year * 12 + month + 1)
            << "the month was not closed; the status line says \"" << host->statusText().toStdString() << "\"";
        EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM pArhCorvalt WHERE Anul=2025 AND Luna=3")), 3);
    }

    // ---- the closed month in the archive: year and month, F9; then back ----
    fromMenu(QStringLiteral("idConsArh"), QStringLiteral("frmC_SelLuna"), [&](QWidget* w) {
        fill(control(w, QStringLiteral("DBtx_Anul")), QStringLiteral("2025"));
        // The month chosen in its list: a click, Home, Down to March (below the empty
        // first item and the two months before it), Enter.
        auto* luna = control<fernholt::DBComboBox>(w, QStringLiteral("DBcb_Luna"));
        click(luna);
        if (qEnvironmentVariableIsSet("FIRST_MONTH_DEBUG")) qInfo() << "month list: focus" << QApplication::focusWidget() << (luna ? luna->ID().toText() : QString());
        key(Qt::Key_Home);
        for (int i = 0; i < 3; ++i) key(Qt::Key_Down);
        key(Qt::Key_Return);
        picture(w, QStringLiteral("idConsArh-typed"));
        fkey(9);
    });
    EXPECT_TRUE(InArh) << "the archive did not open";
    EXPECT_EQ(GCf_L_s, 3);
    fromMenu(QStringLiteral("idFisaSal"), QStringLiteral("frmC_FisaSal"), [&](QWidget* w) {
        fill(control(w, QStringLiteral("DBtx_Marca")), QStringLiteral("3"));
        key(Qt::Key_Return);
        picture(w, QStringLiteral("idFisaSal-archive-3"));
        EXPECT_EQ(shown(w, "DBtx_ImpozitLC"), 650);
        EXPECT_EQ(shown(w, "DBtx_RestPlata"), 5850);
        fkey(10);
    });
    {
        // "Doriti revenirea in perioada curenta ?" answered Yes.
        chooseOnMenu(QStringLiteral("idConsArh"));
        QTest::qWaitFor([] { return !InArh; }, wt::kWaitMs);
        EXPECT_FALSE(InArh) << "the working month did not come back";
    }

    // ---- the work place's month: exported to a file, then imported again ----
    // The export names its file itself, in the folder the clerk chooses.
    const QString exports = dir.filePath(QStringLiteral("exports"));
    QDir().mkpath(exports);
    const auto fileDialog = [&](const QString& path) {
        return std::make_unique<wt::WindowWatch>(
            [] { return wt::activeModal<QFileDialog>(); },
            [path](QWidget* d) {
                auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (name) {
                    click(name);
                    QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
                    QTest::keyClicks(name, path);
                    QTest::keyClick(name, Qt::Key_Return);
                }
            });
    };
    {
        const auto dialog = fileDialog(exports + QStringLiteral("/atelier.sql"));
        fromMenu(QStringLiteral("idExporturi"), QStringLiteral("frmC_ImpEx"), [&](QWidget* w) {
            chooseIn(control(w, QStringLiteral("DBcb_LocM")), QStringLiteral("1"));
            fkey(9);
        });
    }
    const QStringList written = QDir(exports).entryList(QDir::Files);
    ASSERT_EQ(written.size(), 1) << "no export file";
    const QString script = QDir(exports).filePath(written.first());
    {
        const auto dialog = fileDialog(script);
        fromMenu(QStringLiteral("idImport"), QStringLiteral("frmC_ImpEx"), [&](QWidget* w) {
            chooseIn(control(w, QStringLiteral("DBcb_LocM")), QStringLiteral("1"));
            fkey(9);
        });
    }
    EXPECT_EQ(number(QStringLiteral("SELECT COUNT(*) FROM pCorvalt WHERE Cod_LocM=1")), 3)
        << "the imported work place lacks its employees";

    // ---- the next month as the law of 2023 has it: the degressive personal deduction
    // (general parameters and the deduction table), the deduction ticked for each
    // employee, the run, and this month's figures read from the pay sheet ----
    ASSERT_EQ(GCf_A_s * 12 + GCf_L_s, 2025 * 12 + 4) << "April 2025 is the working month";
    EXPECT_EQ(GCf_ZiNorm, 20) << "April 2025: 22 weekdays less Good Friday 18 and Easter Monday 21 April";
    fromMenu(QStringLiteral("idCfgPG"), QStringLiteral("frmC_CfgPG"), [&](QWidget* w) {
        fkey(6);
        auto* groups = control<QListWidget>(w, QStringLiteral("ls_SelPG"));
        const auto found = groups ? groups->findItems(QStringLiteral("Mod de impozitare"), Qt::MatchExactly)
                                  : QList<QListWidgetItem*>();
        EXPECT_FALSE(found.isEmpty()) << "no group \"Mod de impozitare\"";
        if (!found.isEmpty()) {
            groups->scrollToItem(found.first());
            QTest::mouseClick(groups->viewport(), Qt::LeftButton, Qt::NoModifier,
                              groups->visualItemRect(found.first()).center());
        }
        auto* degressive = control(w, QStringLiteral("DBck_ModImp"));
        auto* tick = degressive ? degressive->findChild<QCheckBox*>() : nullptr;
        click(tick ? static_cast<QWidget*>(tick) : degressive);
        if (tick && !tick->isChecked()) key(Qt::Key_Space);
        EXPECT_TRUE(tick && tick->isChecked()) << "\"Impozarea se face prin deduceri degresive\" not ticked";
        fill(control(w, QStringLiteral("DBtx_LimDeg(0)")), QStringLiteral("4050"));
        fill(control(w, QStringLiteral("DBtx_LimDeg(1)")), QStringLiteral("6050"));
        fill(control(w, QStringLiteral("DBtx_RotDed")), QStringLiteral("0.5"));
        key(Qt::Key_Tab);
        picture(w, QStringLiteral("idCfgPG-degressive"));
        fkey(9);
        fkey(10);
    });
    EXPECT_EQ(number(QStringLiteral("SELECT ModImp FROM pCfgExt WHERE Anul=2025 AND Luna=4")), 1);
    EXPECT_NEAR(number(QStringLiteral("SELECT LimSupDeg FROM pCfgExt WHERE Anul=2025 AND Luna=4")), 6050, 1e-6);
    fromMenu(QStringLiteral("idTranse"), QStringLiteral("frmC_Transe"), [&](QWidget* w) {
        auto* table = control<QComboBox>(w, QStringLiteral("cb_Transe"));
        click(table);
        if (table) {
            const int deductions = table->findText(QStringLiteral("Deduceri degresive"));
            EXPECT_GE(deductions, 0) << "no deduction table to choose";
            for (int i = table->currentIndex(); i < deductions; ++i) key(Qt::Key_Down);
            key(Qt::Key_Return);
        }
        QWidget* grid = control(w, QStringLiteral("DBGr_Tran"));
        fkey(8);
        // No dependants: 20 % of the minimum wage.
        typeCells(grid, {"0", "20"});
        picture(w, QStringLiteral("idTranse-deductions"));
        fkey(9);
        fkey(10);
        fkey(10);
    });
    EXPECT_NEAR(number(QStringLiteral("SELECT DedMax FROM pDeduceri WHERE Anul=2025 AND Luna=4 AND NrPers=0")), 20,
                1e-6)
        << "the deduction row was not stored";
    fromMenu(QStringLiteral("idDaSal"), QStringLiteral("frmC_DaSal"), [&](QWidget* w) {
        for (const Employee& e : staff) {
            fill(control(w, QStringLiteral("DBtx_Marca")), QString::number(e.marca));
            key(Qt::Key_Return);
            fkey(6);
            auto* box = control(w, QStringLiteral("DBck_CuDeduceri"));
            auto* tick = box ? box->findChild<QCheckBox*>() : nullptr;
            if (tick && !tick->isChecked()) {
                click(tick);
                if (!tick->isChecked()) key(Qt::Key_Space);
            }
            EXPECT_TRUE(tick && tick->isChecked()) << e.marca << ": \"Cu deduceri\" not ticked";
            // The work place's month imported again holds the columns of its script, and
            // the work-insurance switch is not among them: the clerk ticks it again.
            auto* camBox = control(w, QStringLiteral("DBck_CuCAsM"));
            auto* cam = camBox ? camBox->findChild<QCheckBox*>() : nullptr;
            if (cam && !cam->isChecked()) {
                click(cam);
                if (!cam->isChecked()) key(Qt::Key_Space);
            }
            EXPECT_TRUE(cam && cam->isChecked()) << e.marca << ": the work-insurance switch not ticked";
            picture(w, QStringLiteral("idDaSal-deductions-%1").arg(e.marca));
            fkey(9);
        }
        fkey(10);
    });
    for (const Employee& e : staff)
        EXPECT_EQ(number(QStringLiteral("SELECT CuDeduceri FROM pCorvalt WHERE Anul=2025 AND Luna=4 AND Marca=%1")
                             .arg(e.marca)),
                  1)
            << e.marca;
    fromMenu(QStringLiteral("idRecaSal"), QStringLiteral("frmC_ProgBar"), [&](QWidget* w) {
        picture(w, QStringLiteral("idRecaSal-april"));
        fkey(9);
        const bool open = QApplication::allWidgets().contains(w) && w->isVisible();
        if (open) fkey(10);
    });
    // Derived by hand in first_month_derivation.md ("The next month").
    struct Month2 {
        int marca;
        double dedPers, impozit, restPlata, bcCam, cam;
    };
    const Month2 april[] = {
        {1, 810, 182, 2450, 4050, 91},
        {2, 425, 283, 2967, 5000, 113},
        {3, 0, 650, 5850, 10000, 225},
    };
    fromMenu(QStringLiteral("idFisaSal"), QStringLiteral("frmC_FisaSal"), [&](QWidget* w) {
        for (const Month2& p : april) {
            SCOPED_TRACE(p.marca);
            fill(control(w, QStringLiteral("DBtx_Marca")), QString::number(p.marca));
            key(Qt::Key_Return);
            picture(w, QStringLiteral("idFisaSal-april-%1").arg(p.marca));
            EXPECT_EQ(shown(w, "DBtx_DedPersBz"), p.dedPers);
            EXPECT_EQ(shown(w, "DBtx_ImpozitLC"), p.impozit);
            EXPECT_EQ(shown(w, "DBtx_RestPlata"), p.restPlata);
            EXPECT_EQ(shown(w, "DBtx_BCCAM"), p.bcCam);
            EXPECT_EQ(shown(w, "DBtx_CAM"), p.cam);
        }
        fkey(10);
    });
    picture(workspace(), QStringLiteral("end"));
}

}  // namespace
