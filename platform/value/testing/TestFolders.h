// The folders a test reads its golden files from and saves its pictures into. They
// are not compiled into the tests (an absolute path differs from one clone to another,
// and the compiler cache could not share the objects): the build writes them, one
// NAME=path a line, into <build>/test-folders.txt, and CTest hands every test that
// file's path in CORVALT_TEST_FOLDERS. A test run by hand finds the file beside its
// executable's folder (<build>/bin/..). A line "<executable>:NAME=path" gives one
// test executable a folder of its own; "NAME=path" serves every one.
#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QString>

#include <mutex>
#include <stdexcept>
#include <string>

namespace corvalt::testing {

namespace testfolders {

inline QString executable() {
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

inline QString testFoldersFile() {
    const QString named = qEnvironmentVariable("CORVALT_TEST_FOLDERS");
    if (!named.isEmpty()) return named;
    return QFileInfo(executable()).dir().filePath(QStringLiteral("../test-folders.txt"));
}

inline const QHash<QString, QString>& testFolders() {
    static std::once_flag once;
    static QHash<QString, QString> folders;
    std::call_once(once, [] {
        QFile file(testFoldersFile());
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return;
        while (!file.atEnd()) {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq > 0) folders.insert(line.left(eq), line.mid(eq + 1));
        }
    });
    return folders;
}

}  // namespace testfolders

// The folder named `name` (e.g. "CORVALT_SLIPS_GOLDEN"), followed by `rest` when given
// ("/slip-1.xhtml"). A name the build does not know is a fault of the test: it throws.
inline QString testFolder(const char* name, const char* rest = "") {
    const auto& folders = testfolders::testFolders();
    const QString key = QString::fromLatin1(name);
    auto it = folders.find(QFileInfo(testfolders::executable()).fileName() + QLatin1Char(':') + key);
    if (it == folders.end()) it = folders.find(key);
    if (it == folders.end())
        throw std::runtime_error("test folder " + std::string(name) + " is not in " +
                                 testfolders::testFoldersFile().toStdString());
    return *it + QString::fromUtf8(rest);
}

}  // namespace corvalt::testing
