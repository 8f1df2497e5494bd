// Where the program's file dialogs open: in the export folder of the settings (the
// home when it is not set or not there), then in the folder last chosen for the same
// kind of file; another kind keeps its own. The list preview's export is clicked as
// the clerk does; the card reader's file is asked through the open-file wrapper.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "platform/host/ZorvexHost.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "platform/widgets/FileDialogs.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/cCommonDialog.h"

namespace corvalt::shell {

namespace {

namespace wt = corvalt::widgets::testing;
namespace fd = corvalt::widgets;

// Answers the next file dialog: notes the folder it opened in, then types `typed`
// into its name box and presses Return, or presses Esc when `typed` is empty.
std::unique_ptr<wt::WindowWatch> answerDialog(QString& openedIn, const QString& typed) {
    return std::make_unique<wt::WindowWatch>([] { return wt::activeModal<QFileDialog>(); },
                                             [&openedIn, typed](QWidget* w) {
                                                 auto* dialog = static_cast<QFileDialog*>(w);
                                                 openedIn = dialog->directory().absolutePath();
                                                 auto* name = dialog->findChild<QLineEdit*>(
                                                     QStringLiteral("fileNameEdit"));
                                                 if (typed.isEmpty() || !name) {
                                                     QTest::keyClick(dialog, Qt::Key_Escape);
                                                     return;
                                                 }
                                                 // Typed into once it is on the screen.
                                                 if (!QTest::qWaitForWindowExposed(dialog)) return;
                                                 QTest::mouseClick(name, Qt::LeftButton);
                                                 QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
                                                 QTest::keyClicks(name, typed);
                                                 // The dialog's own Save or Open button.
                                                 auto* buttons = dialog->findChild<QDialogButtonBox*>();
                                                 QAbstractButton* accept = nullptr;
                                                 for (QAbstractButton* b : buttons ? buttons->buttons()
                                                                                   : QList<QAbstractButton*>())
                                                     if (buttons->buttonRole(b) == QDialogButtonBox::AcceptRole)
                                                         accept = b;
                                                 if (accept)
                                                     QTest::mouseClick(accept, Qt::LeftButton);
                                                 else
                                                     QTest::keyClick(name, Qt::Key_Return);
                                             });
}

class FileDialogFolders : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        exports = dir.filePath(QStringLiteral("exports"));
        other = dir.filePath(QStringLiteral("other"));
        cards = dir.filePath(QStringLiteral("cards"));
        for (const QString& d : {exports, other, cards}) QDir().mkpath(d);
        fd::SetExportFolderSource([this] { return setting; });
        grid.SetColCount(2);
        grid.InsertRows(1, 2);
        grid.SetCellValue(1, 1, QStringLiteral("Marca"));
        grid.SetCellValue(1, 2, QStringLiteral("Nume"));
        grid.SetCellValue(2, 1, QStringLiteral("1"));
        grid.SetCellValue(2, 2, QStringLiteral("POPESCU ION"));
    }
    void TearDown() override { fd::SetExportFolderSource(nullptr); }

    // The preview's "Export..." clicked, the dialog answered with `typed`; the folder
    // it opened in.
    QString exportFromPreview(const QString& typed) {
        corvalt::print::PreviewDialog preview(&grid);
        preview.show();
        QPushButton* button = nullptr;
        for (auto* b : preview.findChildren<QPushButton*>())
            if (b->text() == QLatin1String("Export...")) button = b;
        EXPECT_NE(button, nullptr);
        if (!button) return QString();
        QString openedIn;
        const auto answer = answerDialog(openedIn, typed);
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(answer->waitActed()) << "no file dialog";
        return openedIn;
    }

    // The card reader's file asked as the timekeeping window asks it; the folder the
    // dialog opened in.
    QString askCardFile(const QString& typed) {
        cCommonDialog dialog(fd::FileKind::TimeCards);
        QString file = QStringLiteral("20260101.txt"), title, filter = QStringLiteral("pontaj AAAALLZZ|20??????.txt"),
                initDir, dlgTitle = QStringLiteral("Import fisiere de pontaj"), ext = QStringLiteral("txt");
        bool mustExist = false, multi = false, readOnly = false, hideReadOnly = true;
        int32_t index = 1, owner = -1, flags = 0;
        QString openedIn;
        const auto answer = answerDialog(openedIn, typed);
        dialog.GetOpenFileName(file, title, mustExist, multi, readOnly, hideReadOnly, filter, index, initDir, dlgTitle,
                               ext, owner, flags);
        EXPECT_TRUE(answer->waitActed(1, 0)) << "no file dialog";
        return openedIn;
    }

    QTemporaryDir dir;
    QString exports, other, cards;
    QString setting;
    corvalt::print::TabulorGrid grid;
};

TEST_F(FileDialogFolders, OpenInTheExportFolderThenWhereTheLastFileOfTheirKindWent) {
    setting = exports;
    EXPECT_EQ(exportFromPreview(QDir(other).filePath(QStringLiteral("stat.pdf"))), exports);
    ASSERT_TRUE(QFileInfo::exists(QDir(other).filePath(QStringLiteral("stat.pdf")))) << "the export was not written";
    // The next export of a list opens where the last one went.
    EXPECT_EQ(exportFromPreview(QString()), other);
    // The card reader's file is another kind: it opens in the export folder, and then
    // where its own last file was.
    EXPECT_EQ(askCardFile(QDir(cards).filePath(QStringLiteral("20260105.txt"))), exports);
    EXPECT_EQ(askCardFile(QString()), cards);
    EXPECT_EQ(exportFromPreview(QString()), other);
}

// What Qt's file dialog remembers (its last folder, its history: "QtProject.conf")
// goes to the workspace's own folder, beside its settings, and never to the user's
// configuration folder. That folder is shared with the other tests running at the
// same time (what it holds may change under the test), so the check is where Qt's
// own settings file is while the workspace runs.
TEST_F(FileDialogFolders, QtsOwnDialogSettingsAreKeptInTheWorkspacesFolder) {
    const auto read = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    };
    QTemporaryDir workspace;
    ASSERT_TRUE(workspace.isValid());
    {
        corvalt::host::HostOptions options;
        options.hostFolder = workspace.path();
        options.settingsFile = workspace.filePath(QStringLiteral("corvalt-host.ini"));
        corvalt::host::ZorvexHost host(options);
        exportFromPreview(QDir(other).filePath(QStringLiteral("stat.pdf")));
        const QSettings qt(QSettings::UserScope, QStringLiteral("QtProject"));  // as the dialogs open it
        EXPECT_EQ(QFileInfo(qt.fileName()).absoluteFilePath(),
                  QFileInfo(workspace.filePath(QStringLiteral("QtProject.conf"))).absoluteFilePath());
    }
    ASSERT_TRUE(QFileInfo::exists(QDir(other).filePath(QStringLiteral("stat.pdf")))) << "the export was not written";
    const QByteArray kept = read(workspace.filePath(QStringLiteral("QtProject.conf")));
    EXPECT_TRUE(kept.contains("[FileDialog]")) << kept.toStdString();
}

TEST_F(FileDialogFolders, OpenInTheHomeWithoutAUsableExportFolder) {
    const struct {
        const char* what;
        QString setting;
    } cases[] = {{"not set", QString()}, {"a folder that is not there", QDir(exports).filePath("gone")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fd::SetExportFolderSource([s = c.setting] { return s; });
        EXPECT_EQ(exportFromPreview(QString()), QDir::homePath());
    }
    // A remembered folder that has gone since is forgotten for the export folder.
    fd::SetExportFolderSource([this] { return exports; });
    const QString gone = dir.filePath(QStringLiteral("gone"));
    QDir().mkpath(gone);
    exportFromPreview(QDir(gone).filePath(QStringLiteral("a.pdf")));
    QDir(gone).removeRecursively();
    EXPECT_EQ(exportFromPreview(QString()), exports);
}

}  // namespace

}  // namespace corvalt::shell
