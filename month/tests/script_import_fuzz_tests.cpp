// The import of a work place's month script against damaged copies of the script
// the export writes (a fixed seed): nothing crashes or hangs, a refused script is
// said so in one box (naming the line it stopped at, or the header it did not
// accept), and the month's rows and the script's folder are exactly as before. The
// same for a script that is a folder, a pipe nobody writes into, or one that vanishes
// after it was chosen.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <iostream>
#include <map>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "month/tests/impex_support.h"
#include "platform/value/testing/InputMutations.h"

namespace corvalt::month {

using namespace monthtest;

namespace {

// Each import deletes and writes the work place's month in a transaction, some sixty
// statements: fewer inputs than for the files that are only read.
constexpr int kInputs = 150;
const QString kStopped = QStringLiteral("Eroare la importul datelor Loc Munca : 1 linia ");
const QString kHeaderRefused[] = {QStringLiteral("Fisierul nu are forma, perioada sau loc munca asteptate !"),
                                  QStringLiteral("Fisierul nu are structura wrap asteptata !")};

class ScriptImportFuzzTest : public ImpExTest {
protected:
    void SetUp() override {
        ImpExTest::SetUp();
        ASSERT_EQ(modImpEx::WriteScript(dir.path(), 1), modImpEx::kExportWritten);
        QFile f(file());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        valid = f.readAll();
        // The rows as an import of the script leaves them (empty texts for Null).
        ASSERT_TRUE(modImpEx::ReadScript(file(), 1));
        boxes.clear();
    }
    // One box saying why; it names the line, or the header it refused.
    void expectOneRefusal(int lines) {
        QStringList said;
        for (const auto& [text, detail] : boxes)
            if (text.startsWith(kStopped) || text == kHeaderRefused[0] || text == kHeaderRefused[1]) said << text;
        ASSERT_EQ(said.size(), 1) << joined().toStdString();
        if (said.front().startsWith(kStopped)) {
            const int line = said.front().mid(kStopped.size()).section(QLatin1Char(' '), 0, 0).toInt();
            // An empty script stops at its first line, the one it lacks.
            EXPECT_TRUE(line >= 0 && line <= std::max(lines, 1)) << said.front().toStdString();
        }
    }
    // The script's lines as the import counts them (a CR ends one); as many as its CRs
    // when it cannot be decoded.
    static int linesOf(const QByteArray& bytes) {
        try {
            return int(WorkPlaceScript::FileLines(bytes).size());
        } catch (const std::exception&) {
            return int(bytes.count('\r')) + 1;
        }
    }
    QString joined() const {
        QStringList out;
        for (const auto& [text, detail] : boxes) out << text + QStringLiteral(" | ") + detail;
        return out.join(QStringLiteral(" || "));
    }

    // Every row of the tables a script writes, to put back after a damaged script
    // that went through.
    struct Saved {
        QString table;
        QStringList columns;
        std::vector<std::vector<corvalt::Value>> rows;
    };
    static std::vector<Saved> save() {
        std::vector<Saved> out;
        for (const WorkPlaceScript::ScriptSection& section : WorkPlaceScript::Sections()) {
            Saved t{section.table, {}, {}};
            auto rs = DBConn->Execute(QStringLiteral("SELECT * FROM ") + section.table);
            for (int i = 0; i < rs->Fields()->Count(); ++i) t.columns << rs->Fields()->Item(i)->Name();
            for (; !rs->Eof(); rs->MoveNext()) {
                std::vector<corvalt::Value> row;
                for (int i = 0; i < rs->Fields()->Count(); ++i) row.push_back(rs->Fields()->Item(i)->Value());
                t.rows.push_back(std::move(row));
            }
            out.push_back(std::move(t));
        }
        return out;
    }
    static void restore(const std::vector<Saved>& saved) {
        DBConn->BeginTrans();
        for (const Saved& t : saved) {
            exec(QStringLiteral("DELETE FROM ") + t.table);
            QStringList marks;
            for (qsizetype i = 0; i < t.columns.size(); ++i) marks << QStringLiteral("?");
            stravon::DBStatement insert(DBConn, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                                    .arg(t.table, t.columns.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
            for (const auto& row : t.rows) insert.Execute(row);
        }
        DBConn->CommitTrans();
    }

    QByteArray valid;
};

TEST_F(ScriptImportFuzzTest, DamagedScriptsAreRefusedAtTheirLineAndChangeNothing) {
    const QString before = state();
    const std::vector<Saved> saved = save();
    QTemporaryDir inputs;
    ASSERT_TRUE(inputs.isValid());
    const QString path = QDir(inputs.path()).filePath(QFileInfo(file()).fileName());
    corvalt::testing::InputMutations mutations(0x5C21'F7);
    std::map<QString, int> outcomes;
    int refused = 0, stored = 0;
    for (int i = 0; i < kInputs; ++i) {
        QString kind;
        const QByteArray bytes = mutations.mutate(valid, &kind);
        ASSERT_TRUE(corvalt::testing::WriteBytes(path, bytes));
        const QStringList folder = corvalt::testing::FolderState(inputs.path());
        SCOPED_TRACE(QStringLiteral("input %1 (%2)").arg(i).arg(kind).toStdString());
        boxes.clear();
        host.clear();
        if (modImpEx::ReadScript(path, 1)) {
            // Taken whole: the next input starts from the rows as they were.
            ++stored;
            restore(saved);
            ASSERT_EQ(state(), before);
        } else {
            ++refused;
            EXPECT_EQ(state(), before);
            expectOneRefusal(linesOf(bytes));
            EXPECT_FALSE(DBConn->InTransaction());
            const QString& text = boxes.empty() ? QString() : boxes.back().first;
            ++outcomes[text.startsWith(kStopped) ? boxes.back().second.section(QLatin1Char(' '), 0, 3) : text];
        }
        EXPECT_EQ(corvalt::testing::FolderState(inputs.path()), folder);
        if (HasFailure()) break;
    }
    std::cout << "work place's script: " << kInputs << " inputs, " << refused << " refused, " << stored
              << " taken whole\n";
    for (const auto& [why, n] : outcomes) std::cout << "  " << n << "  " << why.toStdString() << "\n";
    EXPECT_GT(refused, kInputs / 2);
}

TEST_F(ScriptImportFuzzTest, AScriptThatCannotBeReadChangesNothing) {
    const QString before = state();
    QTemporaryDir inputs;
    const QString path = QDir(inputs.path()).filePath(QFileInfo(file()).fileName());
    for (const corvalt::testing::UnreadableInput& c : corvalt::testing::UnreadableInputs()) {
        SCOPED_TRACE(c.name);
        corvalt::testing::ClearPath(path);
        if (!c.make(path)) continue;
        boxes.clear();
        EXPECT_FALSE(modImpEx::ReadScript(path, 1));
        EXPECT_EQ(state(), before);
        expectOneRefusal(0);
        EXPECT_TRUE(boxes.back().second.contains(path)) << joined().toStdString();
    }
    corvalt::testing::ClearPath(path);
    // Chosen in the dialog, gone before it is read.
    ASSERT_TRUE(corvalt::testing::WriteBytes(path, valid));
    modImpEx::SetFileChooser([&path](bool, const QString&, const QString&, const QString&) {
        QFile::remove(path);
        return path;
    });
    answer = 6;
    boxes.clear();
    EXPECT_FALSE(modImpEx::ImpLocM(1));
    EXPECT_EQ(state(), before);
    expectOneRefusal(0);
}

}  // namespace

}  // namespace corvalt::month
