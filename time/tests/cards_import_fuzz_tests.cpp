// The card-reader file's import against damaged copies of a valid file (a fixed
// seed): nothing crashes or hangs, a refused file is said so with its path (and the
// line, where the check names one), and the movements and the file's folder are
// exactly as before it. The same for a file that is a folder, a pipe nobody writes
// into, or one that vanishes or changes between the check and the store.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

#include <functional>
#include <iostream>
#include <map>

#include "platform/value/testing/InputMutations.h"
#include "time/tests/cards_support.h"

namespace corvalt::time {

using namespace cardtest;

namespace {

constexpr int kInputs = 3000;
const QString kFailure = QStringLiteral("Eroare la importul fisierului :\n");

// The window whose confirmation of the span runs the test's hook first.
class HookedPontEl : public TestPontEl {
public:
    std::function<void()> onConfirm;

protected:
    int16_t box(const QString& msg, const QString& detail, int32_t flags, const QString& title) override {
        if (onConfirm && msg.startsWith(QStringLiteral("Fisierul selectat contine date"))) onConfirm();
        return TestPontEl::box(msg, detail, flags, title);
    }
};

class CardImportFuzzTest : public CardsTest {
protected:
    void SetUp() override {
        CardsTest::SetUp();
        GCf_L_s = 3;  // March 2024: the window runs to the end of April
        ASSERT_TRUE(inputs.isValid());
        // Movements imported before stay as they are.
        movement(QStringLiteral("00000000000777"), 1, QStringLiteral("2024-03-04"), QStringLiteral("08:00:00"));
        movement(QStringLiteral("00000000000777"), 0, QStringLiteral("2024-03-04"), QStringLiteral("16:30:00"));
        delete window.data();
        hooked = new HookedPontEl();
        window = hooked;
        ASSERT_TRUE(window->Init());
    }
    void TearDown() override {
        GCf_L_s = corvalt::fixture::kMonth;
        CardsTest::TearDown();
    }

    static QByteArray validFile() {
        QByteArray b;
        const QString card = QStringLiteral("00000012345678");
        for (const QString& l : {record(12, card, 1, "2024/03/05", "07:58:12"), record(12, card, 0, "2024/03/05", "16:01:00"),
                                 record(3, QStringLiteral("00000000000111"), 1, "2024/03/05", "06:00:00"),
                                 record(3, QStringLiteral("00000000000111"), 0, "2024/04/30", "23:59:59"),
                                 record(999, QStringLiteral("99999999999999"), 1, "2024/03/01", "00:00:00")})
            b += l.toLatin1() + "\r\n";
        return b;
    }
    static QStringList movements() {
        QStringList out;
        auto rs = DBConn->Execute(QStringLiteral("SELECT IdAcces,Cod_Unit,Anul,Luna,Marca,Poarta,CardAcces,CardActual,Miscare,"
                                                 "Data,Ora,Stare FROM pPontEl ORDER BY IdAcces"));
        for (; rs && !rs->Eof(); rs->MoveNext()) {
            QStringList row;
            for (int i = 0; i < 12; ++i) row << rs->Fields()->Item(i)->Value().toText();
            out << row.join(QLatin1Char('|'));
        }
        return out;
    }
    QString boxes() const {
        QStringList out;
        for (const Box& b : window->boxes) out << b.msg + QStringLiteral(" | ") + b.detail;
        return out.join(QStringLiteral(" || "));
    }
    // The refusal said so with the file's path; a line it names is one of the file's.
    void expectRefusalNamesTheFile(const QString& path, int lines) {
        ASSERT_FALSE(window->boxes.empty());
        const Box& last = window->boxes.back();
        const bool named = last.msg == kFailure + path;
        // A file without a single line is refused in the system's own words, which
        // name no file: the clerk has just chosen it.
        const bool noLines = last.msg == QStringLiteral("Fisierul nu contine date corecte. Nu se preia ...");
        EXPECT_TRUE(named || noLines) << boxes().toStdString();
        static const QRegularExpression line(QStringLiteral("[Ll]inia (\\d+)"));
        for (const Box& b : window->boxes)
            for (const QString& t : {b.msg, b.detail}) {
                const auto m = line.match(t);
                if (m.hasMatch()) {
                    EXPECT_LE(m.captured(1).toInt(), lines) << t.toStdString();
                }
            }
    }

    QTemporaryDir inputs;
    QPointer<HookedPontEl> hooked;
};

TEST_F(CardImportFuzzTest, DamagedFilesAreRefusedWholeOrStoredWhole) {
    const QByteArray valid = validFile();
    const QString path = QDir(inputs.path()).filePath(QStringLiteral("20240305.txt"));
    corvalt::testing::InputMutations mutations(0x5EED'C4D5);
    const QStringList before = movements();
    std::map<QString, int> outcomes;
    int refused = 0, stored = 0;
    for (int i = 0; i < kInputs; ++i) {
        QString kind;
        const QByteArray bytes = mutations.mutate(valid, &kind);
        ASSERT_TRUE(corvalt::testing::WriteBytes(path, bytes));
        const QStringList folder = corvalt::testing::FolderState(inputs.path());
        SCOPED_TRACE(QStringLiteral("input %1 (%2)").arg(i).arg(kind).toStdString());
        const int lines = int(timecards::SplitCardLines(QString::fromLatin1(bytes)).size());
        if (import(path)) {
            // Taken whole: one movement a line, the rest as it was.
            ++stored;
            const QStringList after = movements();
            EXPECT_EQ(after.mid(0, before.size()), before);
            EXPECT_EQ(after.size() - before.size(), lines);
            exec(QStringLiteral("DELETE FROM pPontEl WHERE IdAcces > %1").arg(before.last().section(QLatin1Char('|'), 0, 0)));
        } else {
            ++refused;
            EXPECT_EQ(movements(), before);
            expectRefusalNamesTheFile(path, lines);
            ++outcomes[window->boxes.front().msg.section(QStringLiteral(" ..."), 0, 0)];
        }
        EXPECT_EQ(corvalt::testing::FolderState(inputs.path()), folder);
        if (HasFailure()) break;
    }
    std::cout << "card-reader file: " << kInputs << " inputs, " << refused << " refused, " << stored << " stored whole\n";
    for (const auto& [first, n] : outcomes) std::cout << "  " << n << "  " << first.toStdString() << "\n";
    EXPECT_GT(refused, kInputs / 2);
}

TEST_F(CardImportFuzzTest, AFileThatCannotBeReadOrChangesOnTheWayStoresNothing) {
    const QString path = QDir(inputs.path()).filePath(QStringLiteral("20240305.txt"));
    const QStringList before = movements();
    for (const corvalt::testing::UnreadableInput& c : corvalt::testing::UnreadableInputs()) {
        SCOPED_TRACE(c.name);
        corvalt::testing::ClearPath(path);
        if (!c.make(path)) continue;
        EXPECT_FALSE(import(path)) << boxes().toStdString();
        EXPECT_EQ(movements(), before);
        ASSERT_FALSE(window->boxes.empty());
        EXPECT_EQ(window->boxes.back().msg, kFailure + path) << boxes().toStdString();
    }
    // Changed while the span is confirmed, between the check and the store.
    struct Case {
        const char* name;
        std::function<void()> confirm;
        QString last;  // the box the import ends with
    };
    const Case cases[] = {
        {"gone", [&] { QFile::remove(path); }, kFailure + path},
        {"a folder", [&] { corvalt::testing::ClearPath(path); QDir().mkpath(path); }, kFailure + path},
        {"a line damaged",
         [&] {
             QByteArray b = validFile();
             b[b.size() - 4] = 'x';
             corvalt::testing::WriteBytes(path, b);
         },
         kFailure + path},
        {"cut short", [&] { corvalt::testing::WriteBytes(path, validFile().left(50)); }, kFailure + path},
        // The system's own words for a file emptied between the two passes.
        {"emptied", [&] { corvalt::testing::WriteBytes(path, QByteArray()); },
         QStringLiteral("Fisierul de pontaj electronic 20240305.txt.txt este gol ...")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        corvalt::testing::ClearPath(path);
        ASSERT_TRUE(corvalt::testing::WriteBytes(path, validFile()));
        hooked->onConfirm = c.confirm;
        EXPECT_FALSE(import(path)) << boxes().toStdString();
        hooked->onConfirm = nullptr;
        EXPECT_EQ(movements(), before);
        ASSERT_FALSE(window->boxes.empty());
        EXPECT_EQ(window->boxes.back().msg, c.last) << boxes().toStdString();
    }
}

}  // namespace

}  // namespace corvalt::time
