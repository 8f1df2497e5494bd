// The worksheet writer (cExcelFile): its bytes against the record layouts written by
// hand, and sheets read back by an office suite where one is installed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <functional>
#include <utility>
#include <vector>

#include "lists/cExcelFile.h"
#include "platform/value/Value.h"

namespace corvalt::lists {

namespace {

using corvalt::Value;

QByteArray hex(const char* text) {
    return QByteArray::fromHex(QByteArray(text).replace(' ', ""));
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

// The worksheet writer's bytes, by hand from the record layouts: the opening records,
// the file of no cell (8 + 6 + 24 format records of 5 bytes and 256 characters + the
// code page record of 6 + the closing 4 = 400 bytes), the page breaks sorted, a label,
// a column width.
TEST(ExcelFileTest, TheRecordsAreWrittenAsTheFormatLaysThemOut) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lista.xls"));
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older file, longer than nothing");
    }
    lists::cExcelFile x;
    ASSERT_EQ(x.CreateFile(path), 0);
    ASSERT_EQ(x.CloseFile(), 0);
    const QByteArray empty = fileBytes(path);
    EXPECT_EQ(empty.size(), 400);
    EXPECT_TRUE(empty.startsWith(hex("09 00 04 00 02 00 0A 00 1F 00 02 00 17 00 1E 00 08 00 07") + "General"));
    // After the formats, the code page the texts are written in: 1250 = 0x04E2.
    EXPECT_TRUE(empty.endsWith(hex("1E 00 02 00 01") + "@" + hex("42 00 02 00 E2 04 0A 00 00 00")));
    EXPECT_FALSE(empty.contains(hex("1B 00")));

    const QByteArray formats = empty.left(empty.size() - 4);
    const struct {
        const char* name;
        std::function<void(lists::cExcelFile&)> calls;
        const char* added;  // the bytes after the formats, before the closing record
    } cases[] = {
        {"page breaks above 30, 10, 20",
         [](lists::cExcelFile& f) {
             for (int r : {30, 10, 20}) f.InsertHorizPageBreak(r);
         },
         "1B 00 08 00 03 00 09 00 13 00 1D 00"},
        {"the label abc at A1", [](lists::cExcelFile& f) { f.WriteValue(2, 0, 0, 0, 1, 1, Value(QStringLiteral("abc"))); },
         "04 00 0B 00 00 00 00 00 00 00 00 03 61 62 63"},
        {"columns 1 to 3 of 20", [](lists::cExcelFile& f) { f.SetColumnWidth(1, 3, 20); }, "24 00 04 00 00 02 00 14"},
        {"the integer 300 at B3, font 64 and format 2, right",
         [](lists::cExcelFile& f) { f.WriteValue(0, 64, 3, 0, 3, 2, Value(int32_t(300)), 2); },
         "02 00 09 00 02 00 01 00 00 42 03 2C 01"},
        // The format's integer cell is unsigned: -7 goes as the number -7.0.
        {"the integer -7 at A1", [](lists::cExcelFile& f) { f.WriteValue(0, 0, 0, 0, 1, 1, Value(int32_t(-7))); },
         "03 00 0F 00 00 00 00 00 00 00 00 00 00 00 00 00 00 1C C0"},
        // Romanian letters in the installation's code page (CP1250: 0xAA, 0xE3).
        {"a label with Romanian letters",
         [](lists::cExcelFile& f) { f.WriteValue(2, 0, 0, 0, 1, 1, Value(QStringLiteral("\u015E\u0103"))); },
         "04 00 0A 00 00 00 00 00 00 00 00 02 AA E3"},
        {"the number 1.5 at A1", [](lists::cExcelFile& f) { f.WriteValue(1, 0, 0, 0, 1, 1, Value(1.5)); },
         "03 00 0F 00 00 00 00 00 00 00 00 00 00 00 00 00 00 F8 3F"},
        {"a font, a header and a footer",
         [](lists::cExcelFile& f) {
             f.SetFont(QStringLiteral("Arial"), 10, 1);
             f.SetHeader(QStringLiteral("H"));
             f.SetFooter(QStringLiteral("F"));
         },
         "31 00 0A 00 C8 00 01 00 05 41 72 69 61 6C 14 00 02 00 01 48 15 00 02 00 01 46"},
        {"grid lines, protection and the left margin",
         [](lists::cExcelFile& f) {
             f.PrintGridLines(true);
             f.ProtectSpreadsheet(false);
             f.SetMargin(lists::cExcelFile::Left, 0.5);
         },
         "2B 00 02 00 01 00 12 00 02 00 00 00 26 00 08 00 00 00 00 00 00 00 E0 3F"},
        // Values that do not fit their fields: status 6, nothing written.
        {"what does not fit",
         [](lists::cExcelFile& f) {
             EXPECT_EQ(f.WriteValue(0, 0, 0, 0, 1, 1, Value(int32_t(40000))), 6);
             EXPECT_EQ(f.WriteValue(2, 0, 0, 0, 1, 1, Value(QString(256, QLatin1Char('x')))), 6);
             EXPECT_EQ(f.SetColumnWidth(1, 1, 128), 6);
             EXPECT_EQ(f.SetColumnWidth(0, 1, 10), 6);
             EXPECT_EQ(f.WriteValue(2, 0, 0, 0, 1, 1, Value(QStringLiteral("\u65E5"))), 6);
             EXPECT_EQ(f.WriteValue(0, 0, 256, 0, 1, 1, Value(int32_t(1))), 6);
             EXPECT_EQ(f.SetFilePassword(QString()), 5);
             EXPECT_EQ(f.SetFilePassword(QString(16, QLatin1Char('p'))), 6);
             EXPECT_EQ(f.SetFilePassword(QStringLiteral("\u65E5")), 6);
             // Letters beyond ASCII are refused: readers turn them into bytes each their own way.
             EXPECT_EQ(f.SetFilePassword(QStringLiteral("Sal\u0103riu")), 6);
             EXPECT_EQ(f.WriteValue(9, 0, 0, 0, 1, 1, Value(int32_t(1))), 0);  // no such kind: nothing
         },
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        lists::cExcelFile f;
        ASSERT_EQ(f.CreateFile(path), 0);
        c.calls(f);
        ASSERT_EQ(f.CloseFile(), 0);
        EXPECT_EQ(fileBytes(path).toHex(' '), (formats + hex(c.added) + hex("0A 00 00 00")).toHex(' '));
    }
    // The password record holds the key and the verifier, never the password; the
    // data of the records after it is obfuscated, their headers stay plain.
    {
        lists::cExcelFile f;
        ASSERT_EQ(f.CreateFile(path), 0);
        ASSERT_EQ(f.SetFilePassword(QStringLiteral("parola")), 0);
        EXPECT_EQ(f.SetFilePassword(QStringLiteral("alta")), 5);
        ASSERT_EQ(f.WriteValue(2, 0, 0, 0, 1, 1, Value(QStringLiteral("abc"))), 0);
        ASSERT_EQ(f.CloseFile(), 0);
        const QByteArray bytes = fileBytes(path);
        ASSERT_EQ(bytes.size(), formats.size() + 8 + 15 + 4);
        const QByteArray pass = bytes.mid(formats.size(), 8);
        EXPECT_TRUE(pass.startsWith(hex("2F 00 04 00")));
        EXPECT_FALSE(bytes.contains("parola"));
        const QByteArray label = bytes.mid(formats.size() + 8, 15);
        EXPECT_TRUE(label.startsWith(hex("04 00 0B 00")));
        EXPECT_NE(label, hex("04 00 0B 00 00 00 00 00 00 00 00 03 61 62 63"));
        EXPECT_TRUE(bytes.endsWith(hex("0A 00 00 00")));
    }
    // The code page record's number for the names the installation may be set to.
    for (const auto& [name, number] : std::vector<std::pair<const char*, int>>{
             {"CP1250", 1250}, {"WINDOWS-1252", 1252}, {"cp852", 852}, {"ISO-8859-2", 28592}, {"UTF-8", 65001}, {"KOI8-R", 0}})
        EXPECT_EQ(lists::cExcelFile::codePageNumber(QLatin1String(name)), number) << name;
    // Closing what was never created does nothing.
    lists::cExcelFile never;
    EXPECT_EQ(never.CloseFile(), 0);
}

// LibreOffice converting a worksheet file to CSV (UTF-8) with a profile of its own.
// Without a password the plain command line converts it; with one, a macro of that
// profile loads the file with the password and stores it. What it wrote, or "<none>"
// when it could not open the file.
QString officeCsv(const QString& office, const QTemporaryDir& dir, const QString& path,
                  const QString& password = QString()) {
    const QString profile = dir.filePath(QStringLiteral("profile"));
    const QString csvPath = QFileInfo(path).dir().filePath(QFileInfo(path).completeBaseName() + QStringLiteral(".csv"));
    QFile::remove(csvPath);
    QStringList args{QStringLiteral("--headless"), QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile).toString()};
    if (password.isNull()) {
        args << QStringLiteral("--convert-to") << QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76")
             << QStringLiteral("--outdir") << QFileInfo(path).absolutePath() << path;
    } else {
        const QString basic = profile + QStringLiteral("/user/basic/Standard");
        QDir().mkpath(basic);
        const auto write = [](const QString& file, const QByteArray& text) {
            QFile f(file);
            if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(text);
        };
        const QByteArray head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
        write(profile + QStringLiteral("/user/basic/script.xlc"),
              head + "<!DOCTYPE library:libraries PUBLIC \"-//OpenOffice.org//DTD OfficeDocument 1.0//EN\" \"libraries.dtd\">\n"
                     "<library:libraries xmlns:library=\"http://openoffice.org/2000/library\" xmlns:xlink=\"http://www.w3.org/1999/xlink\">\n"
                     " <library:library library:name=\"Standard\" xlink:href=\"$(USER)/basic/Standard/script.xlb/\" xlink:type=\"simple\" library:link=\"false\"/>\n"
                     "</library:libraries>\n");
        write(basic + QStringLiteral("/script.xlb"),
              head + "<!DOCTYPE library:library PUBLIC \"-//OpenOffice.org//DTD OfficeDocument 1.0//EN\" \"library.dtd\">\n"
                     "<library:library xmlns:library=\"http://openoffice.org/2000/library\" library:name=\"Standard\" library:readonly=\"false\" library:passwordprotected=\"false\">\n"
                     " <library:element library:name=\"Csv\"/>\n</library:library>\n");
        write(basic + QStringLiteral("/Csv.xba"),
              head + "<!DOCTYPE script:module PUBLIC \"-//OpenOffice.org//DTD OfficeDocument 1.0//EN\" \"module.dtd\">\n"
                     "<script:module xmlns:script=\"http://openoffice.org/2000/script\" script:name=\"Csv\" script:language=\"StarBasic\">\n"
                     "Sub Convert(src As String, pw As String, dst As String)\n"
                     "  On Error GoTo done\n"
                     "  Dim a(1) As New com.sun.star.beans.PropertyValue\n"
                     "  a(0).Name = \"Hidden\" : a(0).Value = True\n"
                     "  a(1).Name = \"Password\" : a(1).Value = pw\n"
                     "  Dim doc As Object\n"
                     "  doc = StarDesktop.loadComponentFromURL(ConvertToURL(src), \"_blank\", 0, a())\n"
                     "  If IsNull(doc) Then GoTo done\n"
                     "  Dim b(1) As New com.sun.star.beans.PropertyValue\n"
                     "  b(0).Name = \"FilterName\" : b(0).Value = \"Text - txt - csv (StarCalc)\"\n"
                     "  b(1).Name = \"FilterOptions\" : b(1).Value = \"44,34,76\"\n"
                     "  doc.storeToURL(ConvertToURL(dst), b())\n"
                     "  doc.close(True)\n"
                     "done:\n"
                     "  StarDesktop.terminate()\n"
                     "End Sub\n</script:module>\n");
        const auto quoted = [](QString t) { return QLatin1Char('"') + t.replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"'); };
        args << QStringLiteral("macro:///Standard.Csv.Convert(%1,%2,%3)")
                    .arg(quoted(path), quoted(password), quoted(csvPath));
    }
    QProcess tool;
    tool.start(office, args);
    if (!tool.waitForFinished(120000)) {
        tool.kill();
        tool.waitForFinished();
        return QStringLiteral("<timed out>");
    }
    QFile csv(csvPath);
    if (!csv.open(QIODevice::ReadOnly)) return QStringLiteral("<none>");
    return QString::fromUtf8(csv.readAll()).trimmed().replace(QStringLiteral("\r"), QString());
}

// A sheet with a password opens in LibreOffice with that password only, and its
// Romanian letters read back as the code page wrote them.
TEST(ExcelFileTest, APasswordedSheetOpensWithItsPasswordOnly) {
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty()) GTEST_SKIP() << "no LibreOffice";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("parolat.xls"));
    lists::cExcelFile f;
    ASSERT_EQ(f.CreateFile(path), 0);
    ASSERT_EQ(f.SetFilePassword(QStringLiteral("Salariu7")), 0);
    f.SetColumnWidth(1, 2, 20);
    f.XWriteValue(1, 1, Value(QStringLiteral("\u015Etefan \u0162\u0103ran")), lists::cExcelFile::Text);
    f.XWriteValue(1, 2, Value(int32_t(3510)), lists::cExcelFile::Integer);
    f.XWriteValue(2, 1, Value(QStringLiteral("\u00CEnsur\u0103\u021Bel")), lists::cExcelFile::Text);
    f.XWriteValue(2, 2, Value(2340.5), lists::cExcelFile::Number);
    f.InsertHorizPageBreak(2);
    ASSERT_EQ(f.CloseFile(), 0);
    const QString expected = QStringLiteral("\u015Etefan \u0162\u0103ran,3510\n\u00CEnsur\u0103\u0163el,2340.5");
    const struct {
        const char* name;
        QString password;  // null: the plain command line
        QString csv;
    } cases[] = {
        {"no password given", QString(), QStringLiteral("<none>")},
        {"a wrong password", QStringLiteral("salariu7"), QStringLiteral("<none>")},
        {"an empty password", QString(""), QStringLiteral("<none>")},
        {"the password", QStringLiteral("Salariu7"), expected},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(officeCsv(office, dir, path, c.password), c.csv);
    }
}

// A small sheet read back by an independent reader (LibreOffice converting it to CSV).
TEST(ExcelFileTest, ASmallSheetReadsBackCellByCell) {
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty()) GTEST_SKIP() << "no LibreOffice";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("foaie.xls"));
    lists::cExcelFile f;
    ASSERT_EQ(f.CreateFile(path), 0);
    f.SetColumnWidth(1, 2, 20);
    f.XWriteValue(1, 1, Value(QStringLiteral("Nume")), lists::cExcelFile::Text);
    f.XWriteValue(1, 2, Value(QStringLiteral("Suma")), lists::cExcelFile::Text);
    f.XWriteValue(2, 1, Value(QStringLiteral("Popescu Ion")), lists::cExcelFile::Text);
    f.XWriteValue(2, 2, Value(int32_t(3510)), lists::cExcelFile::Integer);
    f.XWriteValue(3, 1, Value(QStringLiteral("Stan Gheorghe")), lists::cExcelFile::Text);
    f.XWriteValue(3, 2, Value(2340.5), lists::cExcelFile::Number);
    f.XWriteValue(4, 2, Value(int32_t(-7)), lists::cExcelFile::Integer);  // read as -7, not 65529
    f.InsertHorizPageBreak(3);
    ASSERT_EQ(f.CloseFile(), 0);
    EXPECT_EQ(officeCsv(office, dir, path).split(QLatin1Char('\n')),
              (QStringList{QStringLiteral("Nume,Suma"), QStringLiteral("Popescu Ion,3510"),
                           QStringLiteral("Stan Gheorghe,2340.5"), QStringLiteral(",-7")}));
}

}  // namespace

}  // namespace corvalt::lists
