// The loader: which identifiers it accepts, that a refusal leaves nothing loaded
// and nothing run, and where the program's loader looks.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include "platform/host/ZorvexHost.h"
#include "platform/value/testing/TestFolders.h"
#include "shell/PluginLoader.h"

namespace corvalt::plugins {

using namespace corvalt::plugins;

namespace {

// Both are initialised before main runs. kFolder is the folder given to the loader, while kStray
// is the path of a library file, since SetUp copies it with QFile::copy.
const QString kFolder = corvalt::testing::testFolder("CORVALT_TEST_PLUGIN_DIR");
const QString kStray = corvalt::testing::testFolder("CORVALT_STRAY_PLUGIN");

// Resolves links, so the result can be compared with the paths the kernel lists for mapped files.
// The library must exist: canonicalFilePath gives an empty string for a missing file, and isLoaded
// finds an empty string in any text.
QString installedFile(const QString& library) {
    return QFileInfo(kFolder + QLatin1Char('/') + library + QStringLiteral(".so")).canonicalFilePath();
}

// Whether the file is mapped into this process.
bool isLoaded(const QString& path) {
    // Linux lists each mapped file here with its path, so a substring search is enough. If the
    // list can't be opened, the answer is false.
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) return false;
    return QString::fromUtf8(maps.readAll()).contains(path);
}

// The files whose mapping is compared before and after a refusal. The stray library appears twice,
// at its own place and as the copy SetUp puts in the working folder, so loading either one is
// noticed.
QStringList candidateFiles() {
    return {installedFile(QStringLiteral("TestPlugin")), installedFile(QStringLiteral("MarkPlugin")),
            installedFile(QStringLiteral("OldAbiPlugin")), installedFile(QStringLiteral("UnboundPlugin")),
            QFileInfo(kStray).canonicalFilePath(),
            QDir::current().absoluteFilePath(QStringLiteral("StrayPlugin.so"))};
}

// One row of the table: an identifier, written as library.class or library alone, the kind the
// host asks for, and the error number expected from create.
struct LoaderCase {
    const char* what;
    QString identifier;
    PluginKind kind;
    int number;  // 0: loads
};

// Gives each test its own mark file path and a fresh stray copy. GoogleTest builds a new fixture
// object for each test, so a mark left by one test is not seen by the next.
class LoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp skips the test body, but TearDown still runs.
        ASSERT_TRUE(markDir_.isValid());
        markFile_ = markDir_.filePath(QStringLiteral("mark"));
        // Must be set before any library is mapped, because LeavesMark reads it in a static
        // initialiser. Only the path is chosen here; the file is not created, so its existence
        // later means that a marking library ran code.
        qputenv("CORVALT_TEST_PLUGIN_MARK", markFile_.toUtf8());
        // A copy of the stray library in the working folder, where a search could find it.
        workCopy_ = QDir::current().absoluteFilePath(QStringLiteral("StrayPlugin.so"));
        // QFile::copy does not overwrite, so a copy left by an interrupted run would make the next
        // line fail.
        QFile::remove(workCopy_);
        ASSERT_TRUE(QFile::copy(kStray, workCopy_));
    }
    // With the variable unset, a LeavesMark constructed later returns without writing.
    void TearDown() override {
        QFile::remove(workCopy_);
        qunsetenv("CORVALT_TEST_PLUGIN_MARK");
    }

    // Deletes the folder, with any mark file in it, when the fixture is destroyed.
    QTemporaryDir markDir_;
    QString markFile_;
    QString workCopy_;
};

// Runs the table from top to bottom with one loader and one host widget. The order of the rows
// matters: once TestPlugin is mapped, a refused row that maps it wrongly would look the same
// before and after.
TEST_F(LoaderTest, AcceptsOnlyInstalledPluginsForTheClassesTheyDeclare) {
    // Ends in "TestPlugin.so", so the row that adds ".ListPart" asks for
    // "<folder>/TestPlugin.so.ListPart": a real file and a real class, put together in a form that
    // is refused.
    const QString absoluteFile = installedFile(QStringLiteral("TestPlugin"));
    const std::vector<LoaderCase> cases = {
        // Refusals first, while no library is loaded yet.
        {"a relative path", QStringLiteral("../x.ListPart"), PluginKind::List, 429},
        {"a relative path to an installed library", QStringLiteral("../TestPlugin.ListPart"), PluginKind::List, 429},
        {"an absolute file name", absoluteFile + QStringLiteral(".ListPart"), PluginKind::List, 429},
        {"an absolute path without suffix", kFolder + QStringLiteral("/TestPlugin.ListPart"), PluginKind::List, 429},
        {"a dash", QStringLiteral("Test-Plugin.ListPart"), PluginKind::List, 429},
        {"a blank inside", QStringLiteral("TestPlugin.List Part"), PluginKind::List, 429},
        {"a trailing blank", QStringLiteral("TestPlugin.ListPart "), PluginKind::List, 429},
        {"a statement after it", QStringLiteral("TestPlugin.ListPart;DROP TABLE resParam"), PluginKind::List, 429},
        {"three parts", QStringLiteral("TestPlugin.ListPart.x"), PluginKind::List, 429},
        // The library's name alone stands for its one class of the host's kind.
        {"the library alone, two classes for the kind", QStringLiteral("MarkPlugin"), PluginKind::List, 429},
        {"the library alone, no class for the kind", QStringLiteral("MarkPlugin"), PluginKind::SalaryData, 429},
        {"the library alone, not installed", QStringLiteral("Nowhere"), PluginKind::SalaryData, 429},
        {"the library alone, a trailing dot", QStringLiteral("TestPlugin."), PluginKind::List, 429},
        {"no library", QStringLiteral(".ListPart"), PluginKind::List, 429},
        {"empty", QString(), PluginKind::List, 429},
        {"a letter outside a-z", QStringLiteral("TestPlug\u00een.ListPart"), PluginKind::List, 429},
        {"a library only on the search path and in the working folder", QStringLiteral("StrayPlugin.ListPart"),
         PluginKind::List, 429},
        {"a program library", QStringLiteral("corvalt_shell.ListPart"), PluginKind::List, 429},
        {"a class declared for another kind", QStringLiteral("TestPlugin.ParticDaSal"), PluginKind::List, 429},
        {"a list class asked by a salary-data host", QStringLiteral("TestPlugin.ListPart"), PluginKind::SalaryData,
         429},
        {"a payroll class asked by the timesheet", QStringLiteral("TestPlugin.ParticCalcBrut"),
         PluginKind::Timesheet, 429},
        {"a class not declared", QStringLiteral("TestPlugin.Nothing"), PluginKind::List, 429},
        {"a marking library, class for another kind", QStringLiteral("MarkPlugin.ParticDaSal"), PluginKind::List,
         429},
        {"another contract version", QStringLiteral("OldAbiPlugin.ListPart"), PluginKind::List, 430},
        {"another contract version, other case", QStringLiteral("oldabiplugin.LISTPART"), PluginKind::List, 430},
        {"a library that needs a symbol nobody defines", QStringLiteral("UnboundPlugin.ListPart"), PluginKind::List,
         48},
        // Then what loads.
        {"an installed list class", QStringLiteral("TestPlugin.ListPart"), PluginKind::List, 0},
        {"the same in other letter case", QStringLiteral("testplugin.LISTPART"), PluginKind::List, 0},
        {"the salary-data class", QStringLiteral("TESTPLUGIN.ParticDaSal"), PluginKind::SalaryData, 0},
        {"the timesheet class", QStringLiteral("TestPlugin.ParticPont"), PluginKind::Timesheet, 0},
        {"the payroll-run class", QStringLiteral("TestPlugin.ParticCalcBrut"), PluginKind::PayrollRun, 0},
        {"the library alone: its one list class", QStringLiteral("TestPlugin"), PluginKind::List, 0},
        {"the library alone in other case: its salary-data class", QStringLiteral("testplugin"),
         PluginKind::SalaryData, 0},
        // A refusal once the library is loaded leaves it as it was.
        {"a loaded library, class for another kind", QStringLiteral("TestPlugin.ParticPont"), PluginKind::List, 429},
    };

    PluginLoader loader(kFolder);
    QWidget host;
    for (const LoaderCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Refusals are compared with this snapshot and not with an empty list. In the last row
        // TestPlugin.so may already be mapped by the rows before it; if so, it must still be
        // mapped after the refusal.
        QStringList loadedBefore;
        for (const QString& f : candidateFiles())
            if (isLoaded(f)) loadedBefore << f;
        if (c.number == 0) {
            IPluginObject* object = loader.create(c.identifier, c.kind, &host, QStringLiteral("xPartic"));
            // ASSERT leaves the test on failure, so the pointers below are not dereferenced when
            // null.
            ASSERT_NE(object, nullptr);
            ASSERT_NE(object->widget(), nullptr);
            // The widget must be a direct child of the host and carry the fourth argument of
            // create as its object name.
            EXPECT_EQ(object->widget()->parentWidget(), &host);
            EXPECT_EQ(object->widget()->objectName(), QStringLiteral("xPartic"));
            EXPECT_TRUE(isLoaded(installedFile(QStringLiteral("TestPlugin"))));
            // Takes the widget out of the host, so that a later refusal can expect a host without
            // children. For classes such as TestListPart the widget is the object itself, so
            // object must not be used after this.
            delete object->widget();
            continue;
        }
        // ADD_FAILURE records the failure without throwing, so an identifier accepted by mistake
        // still goes through the mapping and child checks below.
        try {
            loader.create(c.identifier, c.kind, &host);
            ADD_FAILURE() << "accepted";
        } catch (const corvalt::Error& e) {
            // The table tells three refusals apart: 429 when the identifier leads to no usable
            // class, 430 for another contract version, and 48 for a library with an undefined
            // symbol.
            EXPECT_EQ(e.number(), c.number) << e.description().toStdString();
            EXPECT_FALSE(e.description().isEmpty());
        }
        // Works both ways: a file newly mapped fails, and so does one that was mapped before and
        // no longer is.
        for (const QString& f : candidateFiles())
            EXPECT_EQ(isLoaded(f), loadedBefore.contains(f)) << f.toStdString();
        // findChildren searches recursively, so a widget left at any depth would show up.
        EXPECT_TRUE(host.findChildren<QWidget*>().isEmpty());
    }
    // No library that was refused ran any of its code.
    EXPECT_FALSE(QFile::exists(markFile_));
}

// StrayPlugin must be missing from the list although a copy lies in the working folder. The names
// are sorted first, so the test does not depend on the order installed() gives.
TEST_F(LoaderTest, FindsTheInstalledLibrariesOnly) {
    PluginLoader loader(kFolder);
    QStringList names = loader.installed();
    names.sort();
    // The extra parentheses keep the commas inside the braces from being read as separators of
    // macro arguments.
    EXPECT_EQ(names, (QStringList{QStringLiteral("MarkPlugin"), QStringLiteral("OldAbiPlugin"),
                                  QStringLiteral("TestPlugin"), QStringLiteral("UnboundPlugin")}));
}

TEST_F(LoaderTest, IgnoresLinksAndNamesThatAreNoIdentifiers) {
    // A plug-in folder holding a link to an installed library, a library whose file
    // name is no identifier, and two files that differ only in letter case.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Every entry in the folder is made from this one working library, so a refusal can only come
    // from the link or the file name, not from the contents.
    const QString real = installedFile(QStringLiteral("TestPlugin"));
    ASSERT_TRUE(QFile::link(real, dir.filePath(QStringLiteral("LinkPlugin.so"))));
    ASSERT_TRUE(QFile::copy(real, dir.filePath(QStringLiteral("Odd-Name.so"))));
    ASSERT_TRUE(QFile::copy(real, dir.filePath(QStringLiteral("Twin.so"))));
    // Needs a file system that tells letter case apart; elsewhere this copy fails because Twin.so
    // already exists.
    ASSERT_TRUE(QFile::copy(real, dir.filePath(QStringLiteral("twin.so"))));
    PluginLoader loader(dir.path());
    QStringList names = loader.installed();
    EXPECT_FALSE(names.contains(QStringLiteral("LinkPlugin")));
    EXPECT_FALSE(names.contains(QStringLiteral("Odd-Name")));
    QWidget host;
    // Library names match without regard to case, so both spellings fit both Twin.so and twin.so.
    // An exact match does not break the tie: "Twin.ListPart" and "twin.ListPart" are both refused.
    for (const char* id : {"LinkPlugin.ListPart", "Twin.ListPart", "twin.ListPart"}) {
        SCOPED_TRACE(id);
        try {
            loader.create(QString::fromLatin1(id), PluginKind::List, &host);
            ADD_FAILURE() << "accepted";
        } catch (const corvalt::Error& e) {
            EXPECT_EQ(e.number(), 429);
        }
    }
}

TEST_F(LoaderTest, AFactoryThatRefusesReachesTheHostAsItsError) {
    // MarkPlugin declares ListPart but creates nothing: its own error comes through.
    PluginLoader loader(kFolder);
    // Here the library really is loaded and its factory called, so its static initialiser writes a
    // mark, into this test's own folder.
    QWidget host;
    try {
        loader.create(QStringLiteral("MarkPlugin.ListPart"), PluginKind::List, &host);
        ADD_FAILURE() << "accepted";
    } catch (const PluginError& e) {
        // The loader's own refusals also use 429, so the number alone would not show where the
        // error came from. The source does: MarkFactoryBase::create puts the library's name there.
        EXPECT_EQ(e.number(), 429);
        EXPECT_EQ(e.source(), QStringLiteral("MarkPlugin"));
    }
    // The library had to be mapped for its factory to throw, so this checks that it was unloaded
    // again afterwards.
    EXPECT_FALSE(isLoaded(installedFile(QStringLiteral("MarkPlugin"))));
}

// A plug-in that is not installed: the refusal names the file and where it was
// looked for, whichever of the folders exists.
TEST_F(LoaderTest, AMissingPluginNamesItsFileAndTheFoldersLookedIn) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Only present is created below; absent and other stay mere paths. The copied TestPlugin shows
    // through installed() whether present was scanned.
    const QString absent = dir.filePath(QStringLiteral("absent"));
    const QString other = dir.filePath(QStringLiteral("other"));
    const QString present = dir.filePath(QStringLiteral("present"));
    ASSERT_TRUE(QDir().mkpath(present));
    ASSERT_TRUE(QFile::copy(installedFile(QStringLiteral("TestPlugin")), present + QStringLiteral("/TestPlugin.so")));
    // The field scanned is what folder() must return, and named holds pieces that must all occur
    // in the error description.
    struct Case {
        const char* what;
        QStringList folders;
        QString scanned;  // empty: none
        QStringList named;
    };
    // In the first row absent is skipped and only present is named. With two missing folders the
    // text lists both, joined by a comma; with one it uses the singular form; with none only the
    // file name is required.
    const Case cases[] = {
        {"the first folder that exists is the one", {absent, present}, present,
         {QStringLiteral("fisierul Tervald.so nu a fost gasit in folderul ") + present}},
        {"no folder exists", {absent, other}, QString(),
         {QStringLiteral("Tervald.so"), QStringLiteral("nu exista niciunul din folderele ") + absent +
                                            QStringLiteral(", ") + other}},
        {"the one folder does not exist", {absent}, QString(),
         {QStringLiteral("Tervald.so"), QStringLiteral("folderul ") + absent + QStringLiteral(" nu exista")}},
        {"no folder at all", {}, QString(), {QStringLiteral("Tervald.so")}},
    };
    QWidget host;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PluginLoader loader(c.folders);
        EXPECT_EQ(loader.folder(), c.scanned);
        // TestPlugin must be listed exactly when a folder was scanned, so a loader without a
        // folder lists no such library.
        EXPECT_EQ(loader.installed().contains(QStringLiteral("TestPlugin")), !c.scanned.isEmpty());
        try {
            loader.create(QStringLiteral("Tervald.ParticDaSal"), PluginKind::SalaryData, &host);
            ADD_FAILURE() << "accepted";
        } catch (const corvalt::Error& e) {
            EXPECT_EQ(e.number(), 429);
            EXPECT_TRUE(e.description().startsWith(QStringLiteral("Plug-in-ul Tervald nu este instalat")))
                << e.description().toStdString();
            for (const QString& part : c.named)
                EXPECT_TRUE(e.description().contains(part)) << e.description().toStdString();
        }
    }
}

// The program's folders: the installed layout's from its own place, then the one
// beside it; or the one the settings name, alone.
TEST(ProgramFolders, FromTheProgramsPlaceOrTheSetting) {
    // Serves only as the base for a relative setting. The paths in this test need not exist, since
    // the expected lists are worked out from the text alone.
    const QString settings = QStringLiteral("/home/clerk/.local/share/corvalt");
    struct Case {
        const char* what;
        QString program;
        QString setting;
        QStringList folders;
    };
    // For "/usr/bin" the first folder goes up to /usr and down to lib/corvalt/plugins, and the
    // second adds plugins to the program's folder. A setting replaces both: "
    // /srv/corvalt/plugins/ " loses its blanks and final slash, and "../extra" climbs from
    // share/corvalt to share/extra. An empty program folder gives an empty list.
    const Case cases[] = {
        {"installed under /usr", QStringLiteral("/usr/bin"), QString(),
         {QStringLiteral("/usr/lib/corvalt/plugins"), QStringLiteral("/usr/bin/plugins")}},
        {"another prefix, with a slash", QStringLiteral("/opt/corvalt/bin/"), QString(),
         {QStringLiteral("/opt/corvalt/lib/corvalt/plugins"), QStringLiteral("/opt/corvalt/bin/plugins")}},
        {"an absolute setting", QStringLiteral("/usr/bin"), QStringLiteral(" /srv/corvalt/plugins/ "),
         {QStringLiteral("/srv/corvalt/plugins")}},
        {"a relative setting, from the settings' folder", QStringLiteral("/usr/bin"), QStringLiteral("../extra"),
         {QStringLiteral("/home/clerk/.local/share/extra")}},
        {"a setting of blanks is none", QStringLiteral("/usr/bin"), QStringLiteral("   "),
         {QStringLiteral("/usr/lib/corvalt/plugins"), QStringLiteral("/usr/bin/plugins")}},
        {"no program folder", QString(), QString(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The order is compared too, because a loader given several folders uses the first that
        // exists.
        EXPECT_EQ(PluginLoader::ProgramFolders(c.program, c.setting, settings), c.folders);
    }
}

// The running program's: the workspace's settings key while a workspace runs.
TEST(ProgramFolders, TheWorkspacesSettingNamesTheFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString ini = dir.filePath(QStringLiteral("corvalt-host.ini"));
    {
        // The inner scope closes the file, and so flushes it, before the host reads it.
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Workspace]\npluginFolder=extra\n");
    }
    // The setting "extra" is relative, so it is expected beside the ini file. The folder is never
    // created, yet it must still be returned.
    const QString named = QDir(dir.path()).filePath(QStringLiteral("extra"));
    {
        // The host lives only in this block. ProgramFolders without arguments follows the running
        // workspace, so the same call after the block must no longer give the named folder.
        corvalt::host::HostOptions options;
        options.settingsFile = ini;
        corvalt::host::ZorvexHost host(options);
        EXPECT_EQ(PluginLoader::ProgramFolders(), QStringList{named});
    }
    const QStringList without = PluginLoader::ProgramFolders();
    EXPECT_FALSE(without.contains(named));
    // Index 1 is the folder beside the program, as in the test above. value() gives an empty
    // string if the list is shorter, so the check fails instead of reading past the end.
    EXPECT_EQ(without.value(1), QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("plugins")));
}

}  // namespace

}  // namespace corvalt::plugins
