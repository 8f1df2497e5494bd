// The open-file dialog: the filter list, the request flags, the file title, and
// the answers of a dialog that the test drives (choose a file, cancel).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include "platform/value/Error.h"
#include "shell/PrinterUnits.h"
#include "shell/cCommonDialog.h"
#include "shell/wfForm.h"

namespace corvalt::shell {

namespace {

const QChar kNul(u'\0');

// Runs `drive` on the open-file dialog once it is shown (polling, so that the
// call under test can reach exec()); a dialog left open is cancelled. The
// driver stops polling when it goes out of scope.
class DialogDriver {
public:
    explicit DialogDriver(std::function<void(QFileDialog*)> drive) : drive_(std::move(drive)) {
        poll_.setInterval(10);
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            // The dialog lists its folder in the background: wait (at most two seconds)
            // until the listing is in, so that choosing a file does not race it.
            if (auto* model = dialog->findChild<QFileSystemModel*>(); model && ++waits_ < 200) {
                const QString dir = dialog->directory().absolutePath();
                if (!QDir(dir).isEmpty(QDir::Files) && model->rowCount(model->index(dir)) == 0) return;
            }
            poll_.stop();
            drive_(dialog);
            if (dialog->isVisible()) dialog->reject();
        });
        poll_.start();
    }

private:
    std::function<void(QFileDialog*)> drive_;
    QTimer poll_;
    int waits_ = 0;
};

struct Call {
    QString FileName;
    QString FileTitle;
    bool FileMustExist = true;
    bool MultiSelect = false;
    bool ReadOnly = false;
    bool HideReadOnly = true;
    QString Filter;
    int32_t FilterIndex = 1;
    QString InitDir;
    QString DlgTitle = QStringLiteral("Alegeti fisierul de pontaj");
    QString DefaultExt = QStringLiteral("txt");
    int32_t Owner = -1;
    int32_t flags = 0;

    bool run() {
        cCommonDialog dlg;
        return dlg.GetOpenFileName(FileName, FileTitle, FileMustExist, MultiSelect, ReadOnly, HideReadOnly,
                                   Filter, FilterIndex, InitDir, DlgTitle, DefaultExt, Owner, flags);
    }
};

using Pairs = std::vector<std::pair<QString, QString>>;

}  // namespace

TEST(FlatDialogFilter, PairsFromTheCallersList) {
    struct Case {
        const char* filter;
        Pairs pairs;
    };
    const Case cases[] = {
        {"pontaj AAAALLZZ|20??????.txt", {{"pontaj AAAALLZZ", "20??????.txt"}}},
        {"Text|*.txt|Toate|*.*", {{"Text", "*.txt"}, {"Toate", "*.*"}}},
        // ":" separates like "|".
        {"Text:*.txt|CSV:*.csv", {{"Text", "*.txt"}, {"CSV", "*.csv"}}},
        // An empty part is two NULs in a row: the list ends there.
        {"Text|*.txt||CSV|*.csv", {{"Text", "*.txt"}}},
        {"Text|*.txt|", {{"Text", "*.txt"}}},
        // A description without a pattern is no pair.
        {"Text|*.txt|CSV", {{"Text", "*.txt"}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        const QString windows = cCommonDialog::WindowsFilter(QString::fromUtf8(c.filter));
        EXPECT_TRUE(windows.endsWith(QString(2, kNul))) << c.filter;
        EXPECT_FALSE(windows.contains(QLatin1Char('|')) || windows.contains(QLatin1Char(':'))) << c.filter;
        Pairs expected;
        for (const auto& [d, p] : c.pairs) expected.emplace_back(d, p);
        EXPECT_EQ(cCommonDialog::FilterPairs(windows), expected) << c.filter;
    }
}

TEST(FlatDialogFilter, QtNameFilterKeepsDescriptionAndPatterns) {
    EXPECT_EQ(cCommonDialog::QtNameFilter({"pontaj AAAALLZZ", "20??????.txt"}),
              QStringLiteral("pontaj AAAALLZZ (20??????.txt)"));
    EXPECT_EQ(cCommonDialog::QtNameFilter({"Text", "*.txt;*.log"}), QStringLiteral("Text (*.txt *.log)"));
    // Parentheses of the description would be read as its patterns.
    EXPECT_EQ(cCommonDialog::QtNameFilter({"Text (ANSI)", "*.txt"}), QStringLiteral("Text [ANSI] (*.txt)"));
}

TEST(FlatDialogFlags, OptionsAddBitsAndHookAndTemplateAreCleared) {
    struct Case {
        bool mustExist, multi, readOnly, hideReadOnly;
        int32_t flags;
        int32_t expected;
    };
    const Case cases[] = {
        {false, false, false, false, 0, 0},
        {true, false, false, false, 0, 0x1000},
        {false, true, false, false, 0, 0x200},
        {false, false, true, false, 0, 0x1},
        {false, false, false, true, 0, 0x4},
        {true, true, true, true, 0, 0x1205},
        {false, false, false, false, 0x20 | 0x40 | 0x80000, 0x80000},
        {true, false, false, true, 0x800 | 0x20, 0x1804},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cCommonDialog::RequestFlags(c.mustExist, c.multi, c.readOnly, c.hideReadOnly, c.flags),
                  c.expected)
            << std::hex << c.flags;
}

TEST(FlatDialogTitle, NameWithoutFolder) {
    struct Case {
        const char* path;
        const char* title;
    };
    const Case cases[] = {
        {"C:\\Pontaj\\20240131.txt", "20240131.txt"},
        {"/home/contabil/pontaj/20240131.txt", "20240131.txt"},
        {"D:20240131.txt", "20240131.txt"},
        {"fisier", "fisier"},
        {"arhiva.tar.gz", "arhiva.tar.gz"},
        {"C:\\Pontaj\\", ""},
        {"", ""},
        {"C:\\Pontaj\\*.txt", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cCommonDialog::GetFileTitle(QString::fromUtf8(c.path)), QString::fromUtf8(c.title))
            << c.path;
}

TEST(FlatDialog, ProposedNameLongerThanTheBufferFailsBeforeTheDialogOpens) {
    for (int which = 0; which < 2; ++which) {
        bool opened = false;
        DialogDriver driver([&](QFileDialog*) { opened = true; });
        Call call;
        (which == 0 ? call.FileName : call.FileTitle) = QString(261, QLatin1Char('a'));
        try {
            call.run();
            ADD_FAILURE() << "no error raised";
        } catch (const corvalt::Error& e) {
            EXPECT_EQ(e.number(), 5);
        }
        EXPECT_FALSE(opened);
    }
    // 260 characters still fit: the dialog opens (and is cancelled).
    Call call;
    call.FileName = QString(260, QLatin1Char('a'));
    DialogDriver driver([](QFileDialog* d) { d->reject(); });
    EXPECT_FALSE(call.run());
}

TEST(FlatDialog, SecondFileTypeChosenComesBackWithItsIndexAndPair) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("20240131.txt"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("0001 0800 1600\n");
    }
    QString shownFilter;
    QString shownTitle;
    DialogDriver driver([&](QFileDialog* d) {
        shownFilter = d->selectedNameFilter();
        shownTitle = d->windowTitle();
        // Typed into the name box, as the clerk does (selectFile leaves the box alone
        // while it has the focus).
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(QFileInfo(file).fileName());
        static_cast<QDialog*>(d)->accept();
    });
    Call call;
    call.Filter = QStringLiteral("Toate fisierele|*.*|pontaj AAAALLZZ|20??????.txt");
    call.FilterIndex = 2;
    call.InitDir = dir.path();
    call.ReadOnly = true;
    call.flags = 0x20;
    ASSERT_TRUE(call.run());
    EXPECT_EQ(shownFilter, QStringLiteral("pontaj AAAALLZZ (20??????.txt)"));
    EXPECT_EQ(shownTitle, QStringLiteral("Alegeti fisierul de pontaj"));
    EXPECT_EQ(call.FilterIndex, 2);
    EXPECT_EQ(call.Filter, QStringLiteral("pontaj AAAALLZZ") + kNul + QStringLiteral("20??????.txt"));
    EXPECT_EQ(QDir::cleanPath(call.FileName), QDir::cleanPath(file));
    EXPECT_EQ(call.FileTitle, QStringLiteral("20240131.txt"));
    EXPECT_EQ(call.flags, 0x1000 | 0x4 | 0x1);
    EXPECT_TRUE(call.ReadOnly);
}

TEST(FlatDialog, CancelClearsTheAnswers) {
    DialogDriver driver([](QFileDialog* d) { d->reject(); });
    Call call;
    call.FileName = QStringLiteral("20240131.txt");
    call.FileTitle = QStringLiteral("20240131.txt");
    call.Filter = QStringLiteral("pontaj AAAALLZZ|20??????.txt");
    call.FilterIndex = 1;
    call.flags = 0x1000;
    EXPECT_FALSE(call.run());
    EXPECT_EQ(call.FilterIndex, -1);
    EXPECT_TRUE(call.FileName.isEmpty());
    EXPECT_TRUE(call.FileTitle.isEmpty());
    EXPECT_TRUE(call.Filter.isEmpty());
    EXPECT_EQ(call.flags, 0);
}

TEST(FlatDeviceUnits, PixelsInTwips) {
    // The offscreen screen has 96 logical pixels per inch.
    EXPECT_FLOAT_EQ(API::TwipsPerPixelX(), 15.0f);
    EXPECT_FLOAT_EQ(API::TwipsPerPixelY(), 15.0f);
    // A printer has finer pixels than the screen.
    EXPECT_GT(API::PrinterTwipsPerPixelX(), 0.0f);
    EXPECT_LT(API::PrinterTwipsPerPixelX(), 15.0f);
    EXPECT_LT(API::PrinterTwipsPerPixelY(), 15.0f);
}

}  // namespace corvalt::shell
