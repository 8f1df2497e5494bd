// The import of the ERP files against damaged copies of a valid pair of files (a fixed
// seed): nothing crashes or hangs, a refused pair is said so (the error list with
// each bad line's number under its file's title, or a box naming the file), and the
// output records and the files' folder are exactly as before. The same for a file
// that is a folder, a pipe nobody writes into, or one that vanishes before the read.
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>

#include "output/SapOutputFiles.h"
#include "output/tests/sap_import_support.h"
#include "platform/value/testing/InputMutations.h"

namespace corvalt::output::outputtest {
namespace {

// Each refusal previews the error list: fewer inputs than where a refusal is a box.
constexpr int kInputs = 250;
const QString kFmName = QStringLiteral("FM_20240510.txt");
const QString kTmName = QStringLiteral("TM_20240510.txt");

class SapImportFuzzTest : public SapImportTest {
protected:
    void SetUp() override {
        SapImportTest::SetUp();
        earlier();
    }
    static QByteArray validFm() {
        return QByteArray(kFm1) + "\r\n" + kFm2 + "\r\n" +
               QByteArray("    6,P1             ,   1,2024-05-10,10,00,12,30,  12") + "\r\n";
    }
    static QByteArray validTm() { return QByteArray(kTm1) + "\r\n" + QByteArray("    6,T1    ,2024-05-10,13,00,14,00"); }
    // Every output record, whole but for its generated key (an import that went
    // through is undone by writing the earlier records again), in order.
    static QStringList records() {
        QStringList out;
        for (const QString& r : rows(QStringLiteral("SELECT * FROM pRealizat ORDER BY Real_Id")))
            out << r.section(QLatin1Char('|'), 1);
        out.sort();
        return out;
    }
    // Opens the window when it closed (after an import that went through) and runs
    // the import, Yes to every question.
    void importBoth() {
        if (!imp) {
            ASSERT_TRUE(openImport());
        }
        fill();
        answers = {6, 6, 6, 6};
        listed.clear();
        run();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The file's lines as the import reads them; none when it cannot be read.
    QStringList linesOf(const QString& name) const {
        try {
            return output::SapOutputFiles::ReadLines(dir.filePath(name));
        } catch (const corvalt::Error&) {
            return {};
        }
    }
    bool finished() const { return boxes.contains(QStringLiteral("Import finalizat pentru data: 10/05/2024 ...")); }
    // The earlier import and the record entered by hand, as they were.
    static void restore() {
        exec(QStringLiteral("DELETE FROM pRealizat WHERE Data='2024-05-10'"));
        earlier();
    }
};

TEST_F(SapImportFuzzTest, DamagedFilesAreRefusedWithTheirLinesAndWriteNothing) {
    const QStringList before = records();
    corvalt::testing::InputMutations mutations(0x5A9'F11E);
    std::map<QString, int> outcomes;
    int refused = 0, stored = 0;
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)\\|(\\d+)\\|(.+)$"));
    for (int i = 0; i < kInputs; ++i) {
        // The piece-work file, the time-work file, or both damaged.
        const int which = int(mutations.below(3));
        QString kindFm, kindTm;
        const QByteArray fm = which != 1 ? mutations.mutate(validFm(), &kindFm) : validFm();
        const QByteArray tm = which != 0 ? mutations.mutate(validTm(), &kindTm) : validTm();
        ASSERT_TRUE(corvalt::testing::WriteBytes(dir.filePath(kFmName), fm));
        ASSERT_TRUE(corvalt::testing::WriteBytes(dir.filePath(kTmName), tm));
        const QStringList folder = corvalt::testing::FolderState(dir.path());
        SCOPED_TRACE(QStringLiteral("input %1 (FM: %2, TM: %3)").arg(i).arg(kindFm, kindTm).toStdString());
        const QStringList lines[] = {linesOf(kFmName), linesOf(kTmName)};
        importBoth();
        if (finished()) {
            ++stored;
            restore();
        } else {
            ++refused;
            EXPECT_EQ(records(), before);
            // The error list under the files' titles, every row naming a line of its file;
            // or a box naming the file that could not be read.
            const bool listedRows = boxes.contains(QStringLiteral(
                "Importul nu se poate realiza pentru data: 10/05/2024 ...|Consultati lista de erori."));
            const bool namedFile = std::any_of(boxes.begin(), boxes.end(), [](const QString& b) {
                return b.startsWith(QStringLiteral("Eroare la importul fisierului : ") + kFmName) ||
                       b.startsWith(QStringLiteral("Eroare la importul fisierului : ") + kTmName);
            });
            EXPECT_TRUE(listedRows || namedFile) << boxes.join(QStringLiteral(" || ")).toStdString();
            if (listedRows) {
                int file = -1, rowsListed = 0;
                for (const QString& row : listed) {
                    if (row.startsWith(QStringLiteral("Erori in fisierul de realizari pe faze"))) file = 0;
                    if (row.startsWith(QStringLiteral("Erori in fisierul de tarife"))) file = 1;
                    const auto m = numbered.match(row);
                    if (!m.hasMatch()) continue;
                    ++rowsListed;
                    ASSERT_GE(file, 0) << row.toStdString();
                    const int line = m.captured(2).toInt();
                    EXPECT_TRUE(line >= 1 && line <= lines[file].size()) << row.toStdString();
                    ++outcomes[m.captured(3).section(QLatin1Char(' '), 0, 1)];
                }
                // A file that could not be read has said so in its own box, and the list
                // may hold nothing more.
                if (!namedFile) {
                    EXPECT_GT(rowsListed, 0) << listed.join(QStringLiteral(" || ")).toStdString();
                }
                if (namedFile) ++outcomes[QStringLiteral("<the file could not be read>")];
            } else {
                ++outcomes[QStringLiteral("<the file could not be read>")];
            }
        }
        EXPECT_EQ(corvalt::testing::FolderState(dir.path()), folder);
        if (HasFailure()) break;
    }
    std::cout << "ERP files: " << kInputs << " pairs, " << refused << " refused, " << stored << " stored whole\n";
    for (const auto& [first, n] : outcomes) std::cout << "  " << n << "  " << first.toStdString() << "\n";
    EXPECT_GT(refused, kInputs / 2);
}

TEST_F(SapImportFuzzTest, AFileThatCannotBeReadWritesNothing) {
    const QStringList before = records();
    for (const corvalt::testing::UnreadableInput& c : corvalt::testing::UnreadableInputs()) {
        for (const QString& name : {kFmName, kTmName}) {
            SCOPED_TRACE(std::string(c.name) + " " + name.toStdString());
            ASSERT_TRUE(corvalt::testing::WriteBytes(dir.filePath(kFmName), validFm()));
            ASSERT_TRUE(corvalt::testing::WriteBytes(dir.filePath(kTmName), validTm()));
            corvalt::testing::ClearPath(dir.filePath(name));
            if (!c.make(dir.filePath(name))) continue;
            importBoth();
            EXPECT_FALSE(finished());
            EXPECT_EQ(records(), before);
            // Said in a box naming the file: not there, or not to be read.
            EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&name](const QString& b) { return b.contains(name); }))
                << boxes.join(QStringLiteral(" || ")).toStdString();
        }
    }
    // A file gone between the question and the read.
    const auto answered = output::MsgBoxHook;
    for (const QString& name : {kFmName, kTmName}) {
        SCOPED_TRACE("gone " + name.toStdString());
        ASSERT_TRUE(corvalt::testing::WriteBytes(dir.filePath(kFmName), validFm()));
        ASSERT_TRUE(corvalt::testing::WriteBytes(dir.filePath(kTmName), validTm()));
        if (!imp) {
            ASSERT_TRUE(openImport());
        }
        fill();
        boxes.clear();
        answers = {6, 6};
        output::MsgBoxHook = [this, name, answered](const QString& m, const QString& d, int32_t b,
                                                    const QString& t) -> int16_t {
            if (m.startsWith(QStringLiteral("Sigur repreluati"))) QFile::remove(dir.filePath(name));
            return answered(m, d, b, t);
        };
        run();
        output::MsgBoxHook = answered;
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(finished());
        EXPECT_EQ(records(), before);
        EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&name](const QString& b) { return b.contains(name); }))
            << boxes.join(QStringLiteral(" || ")).toStdString();
    }
}

}  // namespace
}  // namespace corvalt::output::outputtest
