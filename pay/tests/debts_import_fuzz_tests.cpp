// The import of the mutual-aid fund's table against damaged copies of a valid one
// (a fixed seed; the header, the field descriptions and the records): nothing
// crashes or hangs, a refused table is said so in one box naming the file (and the
// record, where one is at fault), and the debts and the table's folder are exactly
// as before. The same for a table that is a folder, a pipe nobody writes into, or
// one that vanishes while the clerk answers the question.
#include <gtest/gtest.h>

#include <QDir>
#include <QRegularExpression>

#include <functional>
#include <iostream>
#include <map>

#include "pay/tests/DebtsTestSupport.h"
#include "platform/value/testing/InputMutations.h"

namespace corvalt::pay {

using namespace debts_fixture;

namespace {

// Each table that passes is stored in a transaction and the window lists its debts
// again: fewer inputs than for the card-reader file.
constexpr int kInputs = 1200;
// The table's header: 32 bytes, 32 for each of the two fields, and its end mark.
constexpr int kHeader = 32 + 2 * 32 + 1;
const QString kRefused = QStringLiteral("Importul CAR nu s-a efectuat, datele lunii au ramas neschimbate ...");

class CarImportFuzzTest : public DebtsWindowBase {
protected:
    void SetUp() override {
        DebtsWindowBase::SetUp();
        ASSERT_TRUE(inputs.isValid());
        host.answer = 6;
        open(kCodeCar);
    }
    QByteArray validTable() {
        const QString name = QStringLiteral("valid.dbf");
        EXPECT_TRUE(WriteCarFile(made.path(), name,
                                 {{QStringLiteral("'1'"), QStringLiteral("20")}, {QStringLiteral("'2'"), QStringLiteral("12.5")},
                                  {QStringLiteral("'4'"), QStringLiteral("9")}, {QStringLiteral("'3'"), QStringLiteral("0")}}));
        QFile f(QDir(made.path()).filePath(name));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        return f.readAll();
    }
    static QStringList debts() {
        QStringList out;
        for (const char* t : {"pDatorii", "pArhDatorii"}) {
            auto rs = DBConn->Execute(QStringLiteral("SELECT * FROM %1 ORDER BY IdDato").arg(QLatin1String(t)));
            for (; rs && !rs->Eof(); rs->MoveNext()) {
                QStringList row;
                for (int i = 0; i < rs->Fields()->Count(); ++i) row << rs->Fields()->Item(i)->Value().toText();
                out << QLatin1String(t) + QLatin1Char(':') + row.join(QLatin1Char('|'));
            }
        }
        return out;
    }
    // The month's fund rows as the fixture has them.
    static void restore() {
        exec(QStringLiteral("DELETE FROM pDatorii WHERE Cod_Dato=35"));
        exec(QStringLiteral("INSERT INTO pDatorii (IdDato,Cod_Unit,Anul,Luna,Marca,Cod_Dato,Cod_Bene,Tip_Dato,Mod_Calc,"
                            "Rata_Plan) VALUES (4,1,2024,5,1,35,35,1,0,30)"));
    }
    // The refusal: one box, naming the file.
    void expectOneBoxNamingTheFile(const QString& path) {
        QStringList refusals;
        for (const auto& b : host.boxes)
            if (b.text.startsWith(kRefused)) refusals << b.text;
        ASSERT_EQ(refusals.size(), 1) << boxes();
        EXPECT_TRUE(refusals.front().contains(path)) << refusals.front().toStdString();
    }
    std::string boxes() const {
        QStringList out;
        for (const auto& b : host.boxes) out << b.text;
        return out.join(QStringLiteral(" || ")).toStdString();
    }

    QTemporaryDir inputs, made;
};

TEST_F(CarImportFuzzTest, DamagedTablesAreRefusedInOneBoxAndChangeNothing) {
    const QByteArray valid = validTable();
    ASSERT_GT(valid.size(), kHeader);
    const QString path = QDir(inputs.path()).filePath(QStringLiteral("car.dbf"));
    corvalt::testing::InputMutations mutations(0xCA2'DBF);
    const QStringList before = debts();
    std::map<QString, int> outcomes;
    int refused = 0, stored = 0;
    static const QRegularExpression record(QStringLiteral("[Ii]nregistrarea (\\d+)"));
    for (int i = 0; i < kInputs; ++i) {
        QString kind;
        const QByteArray bytes = mutations.mutateBinary(valid, kHeader, &kind);
        ASSERT_TRUE(corvalt::testing::WriteBytes(path, bytes));
        const QStringList folder = corvalt::testing::FolderState(inputs.path());
        SCOPED_TRACE(QStringLiteral("input %1 (%2)").arg(i).arg(kind).toStdString());
        host.clear();
        if (window->ImportCAR(path)) {
            ++stored;
            EXPECT_TRUE(std::none_of(host.boxes.begin() + 1, host.boxes.end(),
                                     [](const auto& b) { return b.text.startsWith(kRefused); }));
            restore();
        } else {
            ++refused;
            EXPECT_EQ(debts(), before);
            expectOneBoxNamingTheFile(path);
            for (const auto& b : host.boxes) {
                const auto m = record.match(b.text);
                // A record it names is one the file holds: a header of 33 bytes at the
                // least, records of 19 (the mark and the two fields) at the least.
                if (m.hasMatch()) {
                    EXPECT_LE(m.captured(1).toInt(), (bytes.size() - 33) / 19) << b.text.toStdString();
                }
            }
            const QString why = host.boxes.back().text.section(QStringLiteral(": "), 1).section(QLatin1Char(' '), 0, 2);
            ++outcomes[why];
        }
        EXPECT_EQ(corvalt::testing::FolderState(inputs.path()), folder);
        if (HasFailure()) break;
    }
    std::cout << "fund's table: " << kInputs << " inputs, " << refused << " refused, " << stored << " stored whole\n";
    for (const auto& [why, n] : outcomes) std::cout << "  " << n << "  " << why.toStdString() << "\n";
    EXPECT_GT(refused, kInputs / 2);
}

// Amounts a money column cannot hold, and texts that are no amount, name their record.
TEST_F(CarImportFuzzTest, AnAmountTheMonthCannotHoldNamesItsRecord) {
    const QStringList before = debts();
    const QString path = QDir(inputs.path()).filePath(QStringLiteral("car.dbf"));
    for (const char* amount : {"'1e15'", "'-1e15'", "'inf'", "'nan'", "'1,5'"}) {
        SCOPED_TRACE(amount);
        const QString name = QStringLiteral("car.dbf");
        // The amount as text, so that the writer keeps what it is given.
        QString sql = QStringLiteral("SELECT '1' AS m, '3' AS c UNION ALL SELECT '2' AS m, %1 AS c").arg(QLatin1String(amount));
        modDBF::DBFLayout layout{{QStringLiteral("marca"), QStringLiteral("C"), 8, 0},
                                 {QStringLiteral("car"), QStringLiteral("C"), 20, 0}};
        ASSERT_TRUE(modDBF::CreaDBF(layout, DBConn->Execute(sql), inputs.path(), name));
        host.clear();
        EXPECT_FALSE(window->ImportCAR(path));
        EXPECT_EQ(debts(), before);
        expectOneBoxNamingTheFile(path);
        EXPECT_TRUE(host.boxed(QStringLiteral("Inregistrarea 2 a fisierului are suma CAR"))) << boxes();
    }
}

TEST_F(CarImportFuzzTest, ATableThatCannotBeReadChangesNothing) {
    const QString path = QDir(inputs.path()).filePath(QStringLiteral("car.dbf"));
    const QStringList before = debts();
    const QByteArray valid = validTable();
    const auto importOnce = [&](const std::function<void()>& whileAsked) {
        host.clear();
        Host().onMessageBox = [&](const QString& t, const QString& title, int flags) {
            if (whileAsked && t.startsWith(QStringLiteral("Sunteti siguri"))) whileAsked();
            host.boxes.push_back({t, title, flags});
            return 6;
        };
        EXPECT_FALSE(window->ImportCAR(path));
        host.install();
        EXPECT_EQ(debts(), before);
        expectOneBoxNamingTheFile(path);
    };
    for (const corvalt::testing::UnreadableInput& c : corvalt::testing::UnreadableInputs()) {
        SCOPED_TRACE(c.name);
        corvalt::testing::ClearPath(path);
        if (c.make(path)) importOnce({});
    }
    // Changed while the clerk answers the question.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"gone", [&] { QFile::remove(path); }},
        {"cut short", [&] { corvalt::testing::WriteBytes(path, valid.left(valid.size() - 7)); }},
    };
    for (const auto& [name, change] : changes) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(corvalt::testing::WriteBytes(path, valid));
        importOnce(change);
    }
}

}  // namespace

}  // namespace corvalt::pay
