// A clerk at the installed program, for the install test (packaging/tests/install_test.sh).
//
// It is a Qt input plug-in: the installed program's own QApplication loads it when
// QT_QPA_GENERIC_PLUGINS names "corvaltclerk" and QT_PLUGIN_PATH holds its folder, so
// the program is started as it is installed, with nothing of the build tree on its
// library path. The plug-in links Qt and SQLite only, never a library of this tree.
//
// What it does, as a clerk does it, with mouse clicks and keys: on the first start
// it fills the new unit's window ("Prima Luna SRL", March 2025) and saves it with F9;
// once the workspace is ready it names the unit's rule plug-ins in resParam (the
// salary-data panel of Tervald, the timesheet control of Medrune), opens "Date de
// salarizare" and "Pontaj lunar" from the menu tree and looks for the plug-ins'
// controls on them, closes each with F10, and checks that the program's main window
// is still open, that no library came from the build tree (CORVALT_CLERK_FORBIDDEN)
// and that the plug-ins came from the installed plug-in folder. Every message box is
// recorded and answered with its default button; one that says a plug-in did not
// load fails the visit. The findings go, a line each, to
// the file CORVALT_CLERK_REPORT, which ends with "PASS" or "FAIL"; then the clerk
// closes the workspace, which ends the program.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGenericPlugin>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QTextStream>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <link.h>
#include <sqlite3.h>

#include <functional>
#include <memory>

#include "platform/widgets/testing/WindowWaits.h"
#include "shell/tests/ClerkHands.h"

namespace wt = corvalt::widgets::testing;
namespace clerk = corvalt::shell::clerk;

namespace {

// A message box of either kind the program shows, when one is up.
QWidget* openBox() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && (w->objectName() == QLatin1String("HalmereMessageBox") ||
                               w->objectName() == QLatin1String("wfMsgBox")))
            return w;
    return nullptr;
}

// The default answer: Yes, else OK, else the first button.
void answer(QWidget* box) {
    QAbstractButton* pick = nullptr;
    if (auto* m = qobject_cast<QMessageBox*>(box)) {
        for (QAbstractButton* b : m->buttons()) {
            const int a = b->property("answer").toInt();
            const auto sb = m->standardButton(b);
            if (a == 6 || sb == QMessageBox::Yes) pick = b;
            if (!pick && (a == 1 || sb == QMessageBox::Ok)) pick = b;
        }
        if (!pick) pick = m->defaultButton();
        if (!pick && !m->buttons().isEmpty()) pick = m->buttons().first();
    } else {
        const auto buttons = box->findChildren<QPushButton*>(QStringLiteral("cmdBox"));
        for (QPushButton* b : buttons) {
            const int tag = b->property("tag").toString().toInt();
            if (tag == 6 || (!pick && tag == 1)) pick = b;
        }
        if (!pick && !buttons.isEmpty()) pick = buttons.first();
    }
    if (pick) QTest::mouseClick(pick, Qt::LeftButton, Qt::NoModifier, pick->rect().center());
}

QWidget* shownTopLevel(const QString& name) {
    return wt::shownWindow(name);
}

class Clerk : public QObject {
public:
    Clerk() {
        report_.setFileName(qEnvironmentVariable("CORVALT_CLERK_REPORT"));
        if (!report_.fileName().isEmpty()) (void)report_.open(QIODevice::WriteOnly | QIODevice::Truncate);
        forbidden_ = qEnvironmentVariable("CORVALT_CLERK_FORBIDDEN");

        boxes_ = std::make_unique<wt::WindowWatch>(
            openBox,
            [this](QWidget* box) {
                const QString text = clerk::boxText(box).simplified();
                seen_ << text;
                note(QStringLiteral("box: ") + text);
                answer(box);
            },
            wt::WindowWatch::Each);
        unit_ = std::make_unique<wt::WindowWatch>(
            [] { return shownTopLevel(QStringLiteral("frmC_InitUnit")); }, [this](QWidget* w) { fillUnit(w); });

        // The workspace is ready when the module's main window exists and the
        // salary-data item of the menu can be chosen, no window being modal.
        ready_.setInterval(wt::kPollMs);
        connect(&ready_, &QTimer::timeout, this, [this] {
            if (!workspaceReady()) return;
            ready_.stop();
            QTimer::singleShot(0, this, [this] { work(); });
        });
        ready_.start();

        // A bound on the whole visit: only a fault takes that long.
        deadline_.setSingleShot(true);
        deadline_.setInterval(8 * wt::kWaitMs);
        connect(&deadline_, &QTimer::timeout, this, [this] {
            fail(QStringLiteral("the visit did not end; last step: ") + step_);
            finish(3);
        });
        deadline_.start();
    }

private:
    void note(const QString& line) {
        if (!report_.isOpen()) return;
        report_.write(line.toUtf8() + '\n');
        report_.flush();
    }
    void ok(const QString& what) { note(QStringLiteral("ok: ") + what); }
    void fail(const QString& what) {
        failed_ = true;
        note(QStringLiteral("FAIL: ") + what);
    }
    bool check(bool condition, const QString& what) {
        condition ? ok(what) : fail(what);
        return condition;
    }

    static QWidget* workspace() { return shownTopLevel(QStringLiteral("ZorvexWorkspace")); }
    static QTreeWidget* menuTree() {
        QWidget* ws = workspace();
        return ws ? ws->findChild<QTreeWidget*>(QStringLiteral("trvMenu")) : nullptr;
    }
    // The menu item of an action: the workspace gives each item its action as tooltip.
    static QTreeWidgetItem* menuItem(const QString& id) {
        QTreeWidget* tree = menuTree();
        if (!tree) return nullptr;
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->toolTip(0) == id) return *it;
        return nullptr;
    }
    // The module's main window (hidden: it owns the module's windows); it goes when
    // the module ends.
    static QWidget* mainWindow() {
        for (QWidget* w : QApplication::allWidgets())
            if (w->objectName() == QLatin1String("fMain")) return w;
        return nullptr;
    }
    bool workspaceReady() {
        QTreeWidgetItem* item = menuItem(QStringLiteral("idDaSal"));
        if (!item || !(item->flags() & Qt::ItemIsEnabled) || QApplication::activeModalWidget() || openBox())
            return false;
        main_ = mainWindow();
        if (main_) main_->installEventFilter(this);
        return main_ != nullptr;
    }
    // Whether the main window is still there, never asked to close, once what was
    // posted to it has run (a window that fails to load a plug-in asks it to close).
    bool mainWindowOpen() {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return main_ != nullptr && !mainClosed_;
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == main_ && event->type() == QEvent::Close) mainClosed_ = true;
        return false;
    }
    // A box said that a plug-in did not load.
    bool loadFailed() const {
        for (const QString& text : seen_)
            if (text.contains(QLatin1String("Eroare la incarcarea")) || text.contains(QLatin1String("nu este instalat")))
                return true;
        return false;
    }

    // ---- the clerk's hands ----

    static QWidget* keyTarget(QWidget* window) {
        if (QWidget* f = QApplication::focusWidget(); f && f->isVisible()) return f;
        if (window && window->isVisible()) {
            QApplication::setActiveWindow(window);
            return QApplication::focusWidget() ? QApplication::focusWidget() : window;
        }
        return QApplication::activeWindow();
    }
    static void key(QWidget* window, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        if (QWidget* t = keyTarget(window)) QTest::keyClick(t, k, m);
    }
    // A click into the box, Ctrl+A and the text typed over what it holds.
    bool fill(QWidget* window, const QString& name, const QString& text) {
        auto* box = window->findChild<QWidget*>(name);
        if (!check(box != nullptr, QStringLiteral("the box ") + name + QStringLiteral(" is on ") + window->objectName()))
            return false;
        clerk::click(box);
        key(window, Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text)
            if (QWidget* t = keyTarget(window)) QTest::keyClicks(t, QString(c));
        return true;
    }

    // ---- the visit ----

    void fillUnit(QWidget* w) {
        step_ = QStringLiteral("the new unit");
        QApplication::setActiveWindow(w);
        fill(w, QStringLiteral("DBtx_Den"), QStringLiteral("Prima Luna SRL"));
        fill(w, QStringLiteral("DBtx_CF"), QStringLiteral("14186770"));
        fill(w, QStringLiteral("DBtx_Start(0)"), QStringLiteral("2025"));
        fill(w, QStringLiteral("DBtx_Start(1)"), QStringLiteral("3"));
        key(w, Qt::Key_F9);
        unitTyped_ = true;
    }

    // The rows that choose the unit's rule plug-ins, written into the program's own
    // database file (the settings name it) while the program runs.
    bool nameRulePlugins() {
        const QString settingsFile = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                                     QStringLiteral("/corvalt/corvalt-host.ini");
        const QString database = QSettings(settingsFile, QSettings::IniFormat).value(QStringLiteral("CORV/database")).toString();
        if (!check(QFileInfo(database).isFile(), QStringLiteral("the database ") + database + QStringLiteral(" exists")))
            return false;
        sqlite3* db = nullptr;
        bool done = sqlite3_open_v2(QFile::encodeName(database).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) ==
                    SQLITE_OK;
        if (done) {
            sqlite3_busy_timeout(db, wt::kWaitMs);
            char* error = nullptr;
            done = sqlite3_exec(db,
                                "INSERT INTO resParam (ResID, UName, Flag, PValue, CData) VALUES "
                                "('Corvalt.ParticDaSal', '', 0, 'Tervald.ParticDaSal', ''), "
                                "('Corvalt.ParticPont', '', 0, 'Medrune.ParticPont', '')",
                                nullptr, nullptr, &error) == SQLITE_OK;
            if (!done) note(QStringLiteral("sqlite: ") + QString::fromUtf8(error ? error : sqlite3_errmsg(db)));
            sqlite3_free(error);
        }
        sqlite3_close(db);
        return check(done, QStringLiteral("resParam names Tervald.ParticDaSal and Medrune.ParticPont"));
    }

    // The menu item clicked and run with Enter; the window it opens, or null.
    QWidget* fromMenu(const QString& id, const QString& window) {
        step_ = id;
        QTreeWidget* tree = menuTree();
        QTreeWidgetItem* item = menuItem(id);
        if (!check(tree && item, id + QStringLiteral(" is on the menu"))) return nullptr;
        QApplication::setActiveWindow(tree->window());
        tree->scrollToItem(item);
        const QRect r = tree->visualItemRect(item);
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        QTest::keyClick(tree, Qt::Key_Return);
        (void)QTest::qWaitFor([&] { return shownTopLevel(window) != nullptr || loadFailed(); }, wt::kWaitMs);
        QWidget* w = shownTopLevel(window);
        check(w != nullptr, id + QStringLiteral(" opened ") + window);
        return w;
    }

    void close(QWidget* w, const QString& name) {
        const QPointer<QWidget> guard(w);
        QApplication::setActiveWindow(w);
        key(w, Qt::Key_F10);
        check(QTest::qWaitFor([&] { return !guard || !guard->isVisible(); }, wt::kWaitMs),
              name + QStringLiteral(" closed with F10"));
    }

    // The plug-in control `control` on `w`, with the child `inside` that its library makes.
    void findControl(QWidget* w, const QString& control, const QString& inside) {
        // The window may add the control after it is shown.
        (void)QTest::qWaitFor([&] { return w->findChild<QWidget*>(control) != nullptr || openBox(); }, wt::kWaitMs);
        QWidget* c = w->findChild<QWidget*>(control);
        if (!check(c != nullptr, w->objectName() + QStringLiteral(" holds the control ") + control)) return;
        check(c->isVisible(), control + QStringLiteral(" is shown"));
        if (!inside.isEmpty())
            check(c->findChild<QWidget*>(inside) != nullptr, control + QStringLiteral(" holds ") + inside);
    }

    // Every shared object of the process, by its path.
    static QStringList loadedObjects() {
        QStringList paths;
        dl_iterate_phdr(
            [](dl_phdr_info* info, size_t, void* data) {
                if (info->dlpi_name && *info->dlpi_name)
                    static_cast<QStringList*>(data)->append(QFile::decodeName(info->dlpi_name));
                return 0;
            },
            &paths);
        return paths;
    }

    void checkLibraries() {
        step_ = QStringLiteral("the libraries");
        const QString program = QFileInfo(QCoreApplication::applicationFilePath()).canonicalPath();
        const QString plugins = QDir(program + QStringLiteral("/../lib/corvalt/plugins")).canonicalPath();
        bool fromBuild = false;
        QStringList seenPlugins;
        for (const QString& path : loadedObjects()) {
            const QFileInfo file(path);
            const QString canonical = file.canonicalFilePath();
            if (!forbidden_.isEmpty() && (canonical.startsWith(forbidden_ + QLatin1Char('/')) ||
                                          path.startsWith(forbidden_ + QLatin1Char('/')))) {
                // This plug-in's own file is the one the test loads from the build tree.
                if (file.fileName().startsWith(QLatin1String("libcorvalt_clerk"))) continue;
                fail(QStringLiteral("loaded from the build tree: ") + path);
                fromBuild = true;
            }
            if (file.fileName() == QLatin1String("Tervald.so") || file.fileName() == QLatin1String("Medrune.so"))
                if (check(file.canonicalPath() == plugins,
                          file.fileName() + QStringLiteral(" loaded from ") + file.canonicalPath()))
                    seenPlugins << file.fileName();
        }
        check(!fromBuild, QStringLiteral("no library of the build tree is loaded"));
        check(seenPlugins.size() == 2, QStringLiteral("both rule plug-ins are loaded from ") + plugins);
    }

    void work() {
        check(unitTyped_, QStringLiteral("the new unit's window was filled and saved"));
        if (nameRulePlugins()) {
            if (QWidget* w = fromMenu(QStringLiteral("idDaSal"), QStringLiteral("frmC_DaSal"))) {
                findControl(w, QStringLiteral("xParticDaSal"), QStringLiteral("DBtx_Comisia"));
                close(w, QStringLiteral("frmC_DaSal"));
            }
            if (QWidget* w = fromMenu(QStringLiteral("idPontaj"), QStringLiteral("frmC_Pontaj"))) {
                findControl(w, QStringLiteral("xParticPont"), QString());
                close(w, QStringLiteral("frmC_Pontaj"));
            }
        }
        step_ = QStringLiteral("the end");
        // Other boxes than a failed load are the plug-ins' own, on a unit nobody
        // configured (Tervald's panel reads switches a new unit leaves empty).
        check(!loadFailed(), QStringLiteral("every plug-in loaded"));
        check(mainWindowOpen() && workspace(), QStringLiteral("the main window is still open"));
        checkLibraries();
        finish(0);
    }

    // The verdict, then the workspace closed as the clerk closes it; the program ends.
    void finish(int code) {
        deadline_.stop();
        ready_.stop();
        unit_.reset();
        note(failed_ ? QStringLiteral("FAIL") : QStringLiteral("PASS"));
        report_.close();
        if (code == 0 && workspace()) {
            workspace()->close();
            // A program that does not end on it is ended here, with a failure.
            QTimer::singleShot(wt::kWaitMs, qApp, [] { QCoreApplication::exit(4); });
        } else {
            QCoreApplication::exit(code == 0 ? 5 : code);
        }
    }

    QFile report_;
    QString forbidden_;
    QString step_ = QStringLiteral("the start");
    QStringList seen_;
    bool failed_ = false;
    bool unitTyped_ = false;
    bool mainClosed_ = false;
    QPointer<QWidget> main_;
    std::unique_ptr<wt::WindowWatch> boxes_;
    std::unique_ptr<wt::WindowWatch> unit_;
    QTimer ready_;
    QTimer deadline_;
};

}  // namespace

class ClerkPlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "clerk.json")

public:
    QObject* create(const QString& key, const QString&) override {
        if (key.compare(QLatin1String("corvaltclerk"), Qt::CaseInsensitive) != 0) return nullptr;
        return new Clerk;
    }
};

#include "ClerkPlugin.moc"
