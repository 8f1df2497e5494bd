// The month's debt lines: the rebuilt table with its generated key, the DBF reader,
// the import of the mutual-aid fund file, the group removal, the entry's
// computation of the instalment and the salary compensation.
#include <QDir>

#include <numeric>
#include <tuple>
#include <QFile>
#include <QTemporaryDir>

#include "pay/tests/DebtsTestSupport.h"
#include "platform/dbf/DbfReader.h"
#include "platform/value/Error.h"
#include "schema/Schema.h"

using namespace debts_fixture;
using corvalt::fixture::Exec;

// ---------------------------------------------------------------------------
// The table

namespace {

std::vector<corvalt::schema::Step> stepsBefore(const QString& name) {
    std::vector<corvalt::schema::Step> out;
    for (const auto& s : corvalt::schema::Steps()) {
        if (s.name() == name) break;
        out.push_back(s);
    }
    return out;
}

}  // namespace

TEST(DebtTableTest, LinesWrittenBeforeTheRebuildKeepTheirKeysAndNewLinesGetTheNext) {
    auto conn = corvalt::fixture::OpenBlankDatabase();
    corvalt::schema::Upgrade(*conn, stepsBefore(QStringLiteral("staff-debts.1")));
    Exec(*conn, QStringLiteral("INSERT INTO pDatorii (Cod_Unit,Anul,Luna,IdDato,Marca,Cod_Dato,Cod_Bene,Rata_Plan) "
                               "VALUES (1,2024,5,7,1,10,1,100), (1,2024,5,12,2,20,1,50), (1,2024,4,3,1,10,1,90)"));
    Exec(*conn, QStringLiteral("INSERT INTO pArhDatorii (Cod_Unit,Anul,Luna,IdDato,Marca,Cod_Dato) "
                               "VALUES (1,2024,4,3,1,10)"));
    corvalt::schema::Upgrade(*conn);

    auto ids = [&](const QString& where) {
        QStringList out;
        auto rs = conn->Execute(QStringLiteral("SELECT IdDato, Marca, Rata_Plan FROM pDatorii ") + where +
                                QStringLiteral(" ORDER BY IdDato"));
        for (; !rs->Eof(); rs->MoveNext())
            out << QStringLiteral("%1:%2:%3")
                       .arg(rs->Fields()->Item(0)->Value().toInt32())
                       .arg(rs->Fields()->Item(1)->Value().toInt32())
                       .arg(rs->Fields()->Item(2)->Value().toDouble());
        return out;
    };
    EXPECT_EQ(ids(QString()), QStringList({QStringLiteral("3:1:90"), QStringLiteral("7:1:100"),
                                           QStringLiteral("12:2:50")}));
    // A line inserted without a key gets the next one; its new columns take their defaults.
    Exec(*conn, QStringLiteral("INSERT INTO pDatorii (Cod_Unit,Anul,Luna,Marca,Cod_Dato,Proc_Dato,Secv) "
                               "VALUES (1,2024,5,2,10,12.5,3)"));
    EXPECT_EQ(ids(QStringLiteral("WHERE Marca=2 AND Cod_Dato=10")), QStringList({QStringLiteral("13:2:0")}));
    auto rs = conn->Execute(QStringLiteral("SELECT Tot_Plat, Rata_Max, Sters FROM pDatorii WHERE IdDato=13"));
    EXPECT_EQ(rs->Fields()->Item(0)->Value().toDouble(), 0.0);
    EXPECT_EQ(rs->Fields()->Item(1)->Value().toDouble(), 0.0);

    // The twin takes the key it is given, also one the working table holds.
    Exec(*conn, QStringLiteral("INSERT INTO pArhDatorii (Cod_Unit,Anul,Luna,IdDato,Marca,Cod_Dato,Proc_Dato,Secv) "
                               "VALUES (1,2024,4,7,1,35,1.5,2), (1,2024,3,7,1,35,0,0)"));
    auto twin = conn->Execute(QStringLiteral("SELECT COUNT(*) FROM pArhDatorii WHERE IdDato=7"));
    EXPECT_EQ(twin->Fields()->Item(0)->Value().toInt32(), 2);
}

TEST(DebtTableTest, KeysUsedInTwoMonthsAreKeptOnceAndTheOthersRenumbered) {
    auto conn = corvalt::fixture::OpenBlankDatabase();
    corvalt::schema::Upgrade(*conn, stepsBefore(QStringLiteral("staff-debts.1")));
    Exec(*conn, QStringLiteral("INSERT INTO pDatorii (Cod_Unit,Anul,Luna,IdDato,Marca,Cod_Dato) "
                               "VALUES (1,2024,5,1,1,10), (1,2024,4,1,2,10), (1,2024,5,2,3,10)"));
    const auto result = corvalt::schema::Upgrade(*conn);
    auto rs = conn->Execute(QStringLiteral("SELECT COUNT(*), COUNT(DISTINCT IdDato), MAX(IdDato) FROM pDatorii"));
    EXPECT_EQ(rs->Fields()->Item(0)->Value().toInt32(), 3);
    EXPECT_EQ(rs->Fields()->Item(1)->Value().toInt32(), 3);
    auto kept = conn->Execute(QStringLiteral("SELECT Marca FROM pDatorii WHERE IdDato=2"));
    EXPECT_EQ(kept->Fields()->Item(0)->Value().toInt32(), 3);
    EXPECT_TRUE(result.notices.join(QLatin1Char('\n')).contains(QStringLiteral("pDatorii")));
}

// ---------------------------------------------------------------------------
// The DBF reader

namespace {

// A level-III file by hand: fields (name, type, length, decimals) and records,
// each record's bytes after its deletion mark.
QByteArray dbfFile(const QList<std::tuple<QByteArray, char, int, int>>& fields,
                   const QList<QPair<char, QByteArray>>& records, uchar languageByte, int announced = -1) {
    const int recordSize =
        1 + std::accumulate(fields.begin(), fields.end(), 0, [](int s, const auto& f) { return s + std::get<2>(f); });
    const int headerSize = 32 + 32 * int(fields.size()) + 1;
    QByteArray d(32, '\0');
    d[0] = 3;
    const int count = announced < 0 ? int(records.size()) : announced;
    d[4] = char(count & 0xff);
    d[5] = char((count >> 8) & 0xff);
    d[6] = char((count >> 16) & 0xff);
    d[8] = char(headerSize & 0xff);
    d[9] = char(headerSize >> 8);
    d[10] = char(recordSize & 0xff);
    d[11] = char(recordSize >> 8);
    d[29] = char(languageByte);
    for (const auto& [name, type, length, decimals] : fields) {
        QByteArray f(32, '\0');
        f.replace(0, name.size(), name);
        f[11] = type;
        f[16] = char(length);
        f[17] = char(decimals);
        d += f;
    }
    d += '\r';
    for (const auto& [mark, bytes] : records) d += mark + bytes;
    d += '\x1a';
    return d;
}

QString saved(const QTemporaryDir& dir, const QByteArray& bytes) {
    const QString path = dir.filePath(QStringLiteral("t.dbf"));
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path;
}

}  // namespace

TEST(DbfReaderTest, ReadsEveryFieldKindOfAnotherProgramsFile) {
    QTemporaryDir dir;
    // Code page byte 0xC8 (1250): "Ş" is 0xAA there.
    const QByteArray file = dbfFile({{"MARCA", 'N', 5, 0}, {"NUME", 'C', 6, 0}, {"CAR", 'F', 8, 2},
                                     {"DATA", 'D', 8, 0}, {"ACTIV", 'L', 1, 0}},
                                    {{' ', "   12" "\xaa" "tefan" "  123.50" "20240531" "T"},
                                     {'*', "    7" "Ana   " "   -4.00" "        " "?"},
                                     {' ', "     " "Ion   " "    0.00" "20240101" "n"}},
                                    0xC8);
    corvalt::DbfReader r;
    r.Open(saved(dir, file), 1);
    EXPECT_EQ(r.GetRecordCount(), 3);
    EXPECT_EQ(r.CodePageName(), QStringLiteral("CP1250"));
    EXPECT_EQ(r.GetFieldIndex(QStringLiteral("marca")), 0);
    EXPECT_EQ(r.GetFieldIndex(QStringLiteral("Car")), 2);
    EXPECT_EQ(r.GetFieldIndex(QStringLiteral("lipsa")), -1);
    struct Row {
        bool deleted;
        const char* values[5];
    };
    const Row rows[] = {{false, {"12", "Ştefan", "123.50", "2024-05-31", "T"}},
                        {true, {"7", "Ana", "-4.00", "", ""}},
                        {false, {"", "Ion", "0.00", "2024-01-01", "F"}}};
    for (int i = 0; i < 3; ++i) {
        r.Seek(i);
        EXPECT_EQ(r.IsDeleted(), rows[i].deleted) << i;
        for (int f = 0; f < 5; ++f) {
            QString v;
            r.GetValue(f, v);
            EXPECT_EQ(v, QString::fromUtf8(rows[i].values[f])) << i << " " << f;
        }
    }
    r.Close();
    EXPECT_FALSE(r.IsOpen());
}

class DebtsTest : public PayTest {
protected:
    void SetUp() override {
        PayTest::SetUp();
        AddDebts(*DBConn);
    }
};

TEST_F(DebtsTest, TheReaderReadsWhatOurWriterWritesInTheInstallationsCodePage) {
    QTemporaryDir dir;
    ASSERT_TRUE(WriteCarFile(dir.path(), QStringLiteral("car.dbf"),
                             {{QStringLiteral("'Ţ1'"), QStringLiteral("12.5")}, {QStringLiteral("'2'"), QStringLiteral("0")}}));
    corvalt::DbfReader r;
    r.Open(dir.filePath(QStringLiteral("car.dbf")));
    ASSERT_EQ(r.GetRecordCount(), 2);
    r.Seek(0);
    EXPECT_EQ(r.GetValue(r.GetFieldIndex(QStringLiteral("marca"))), QStringLiteral("Ţ1"));
    EXPECT_EQ(r.GetValue(r.GetFieldIndex(QStringLiteral("car"))), QStringLiteral("12.50"));
    r.Seek(1);
    EXPECT_EQ(r.GetValue(1), QStringLiteral("0.00"));
}

TEST(DbfReaderTest, FailuresNameTheFileAndWhatIsWrong) {
    QTemporaryDir dir;
    struct Case {
        const char* what;
        QByteArray bytes;
        const char* message;
    };
    const Case cases[] = {
        {"not a table", QByteArray("hello world, this is not a table at all"), "dBASE"},
        {"fewer records than announced", dbfFile({{"A", 'C', 2, 0}}, {{' ', "ab"}}, 0, 5), "mai putine"},
    };
    for (const Case& c : cases) {
        corvalt::DbfReader r;
        try {
            r.Open(saved(dir, c.bytes));
            ADD_FAILURE() << c.what;
        } catch (const corvalt::Error& e) {
            EXPECT_TRUE(e.description().contains(QLatin1String(c.message))) << c.what << e.description().toStdString();
            EXPECT_TRUE(e.description().contains(QStringLiteral("t.dbf"))) << c.what;
        }
    }
    corvalt::DbfReader r;
    EXPECT_THROW(r.Open(dir.filePath(QStringLiteral("lipsa.dbf"))), corvalt::Error);
    r.Open(saved(dir, dbfFile({{"A", 'C', 2, 0}}, {{' ', "ab"}}, 0)));
    EXPECT_THROW(r.Seek(1), corvalt::Error);
    EXPECT_THROW(r.GetValue(0), corvalt::Error);  // no current record yet
    r.Seek(0);
    EXPECT_THROW(r.GetValue(3), corvalt::Error);
}

// ---------------------------------------------------------------------------
// Compensation and indexation

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "pay/frmC_CompIndx.h"
#include "shell/wfActions.h"

TEST(CompIndxTest, TheNewSalaryByKindModeAndStep) {
    struct Case {
        double salar;
        bool percent;
        double value;
        int mode;
        double step;
        double expected;
    };
    const Case cases[] = {
        {1234, false, 100, 0, 5, 1335},  // 1334 to the nearest 5, halves up
        {1234, false, 100, 1, 5, 1335},  {1234, false, 100, 2, 5, 1330}, {1234, false, 100, 3, 5, 1335},
        {1235, true, 10, 0, 1, 1359},    // 1358.5 half up
        {1235, true, 10, 2, 1, 1358},    {1230, false, 0, 1, 10, 1230},   // exact stays in every mode
        {1234, false, -34, 0, 100, 1200},  // a negative sum lowers
    };
    for (const Case& c : cases)
        EXPECT_EQ(frmC_CompIndx::CalcIndx(c.salar, c.percent, c.value, c.mode, c.step), c.expected)
            << c.salar << " " << c.value << " mode " << c.mode << " step " << c.step;
}

class CompIndxWindowTest : public PayTest {
protected:
    void SetUp() override {
        PayTest::SetUp();
        exec(QStringLiteral("UPDATE pCorvalt SET Salar=1234 WHERE Cod_Unit=1"));
        // A row of the same employee in another month keeps its salary.
        exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca,Nume_Pren,Salar) "
                            "VALUES (1,2024,6,1,'POPESCU ION',1234)"));
        host.clear();
    }
    void TearDown() override {
        delete window;
        PayTest::TearDown();
    }
    void open() {
        window = new frmC_CompIndx();
        ASSERT_TRUE(window->Init());
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    }
    void key(Qt::Key k) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.data();
        QTest::keyClick(target, k);
        QApplication::processEvents();
    }
    template <typename T>
    T* child(const char* name) const {
        return window->findChild<T*>(QLatin1String(name));
    }
    double salar(int marca, int luna = 5) const {
        return scalar(QStringLiteral("SELECT Salar FROM pCorvalt WHERE Cod_Unit=1 AND Anul=2024 AND Luna=%1 AND "
                                     "Marca=%2")
                          .arg(luna)
                          .arg(marca))
            .toDouble();
    }
    // Chooses the kind, types the value, chooses step and mode and confirms with F9.
    void run(int kind, const QString& value, const QString& step, int mode) {
        child<QListWidget>("ls_CompIndx")->setCurrentRow(kind);
        key(Qt::Key_F9);
        QLineEdit* box = child<QLineEdit>("DBtx_Ceva");
        box->selectAll();
        QTest::keyClick(box, Qt::Key_Delete);
        QTest::keyClicks(box, value);
        child<QComboBox>("cb_Rot")->setCurrentText(step);
        child<QComboBox>("cb_ModRot")->setCurrentIndex(mode);
        key(Qt::Key_F9);
    }
    QPointer<frmC_CompIndx> window;
};

TEST_F(CompIndxWindowTest, AFixedSumRaisesTheMonthsRowsOnlyAfterTwoYes) {
    open();
    host.answer = 6;
    run(0, QStringLiteral("100"), QStringLiteral("5"), 2);
    EXPECT_TRUE(host.boxed(QStringLiteral("Doriti indexarea salarului in suma fixa : 100\r\rrotunjit la : 5 ?")));
    EXPECT_TRUE(host.boxed(QStringLiteral("Sigur doriti indexarea salarului in suma fixa : 100")));
    EXPECT_EQ(salar(corvalt::fixture::kMarcaPopescu), 1330);
    EXPECT_EQ(salar(corvalt::fixture::kMarcaIonescu), 1330);
    EXPECT_EQ(salar(corvalt::fixture::kMarcaPopescu, 6), 1234);
    QApplication::processEvents();
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}

TEST_F(CompIndxWindowTest, NoToEitherQuestionWritesNothing) {
    for (int no : {0, 1}) {
        open();
        int asked = 0;
        Host().onMessageBox = [&](const QString& t, const QString&, int) {
            host.boxes.push_back({t, QString(), 0});
            return asked++ == no ? 7 : 6;
        };
        run(1, QStringLiteral("10"), QStringLiteral("1"), 0);
        EXPECT_TRUE(host.boxed(QStringLiteral("Ati renuntat ..."))) << no;
        EXPECT_EQ(salar(corvalt::fixture::kMarcaPopescu), 1234) << no;
        delete window;
        host.clear();
    }
}

TEST_F(CompIndxWindowTest, APercentageOfTenOn1235Gives1359AndBackWithF10ShowsTheFixedSum) {
    exec(QStringLiteral("UPDATE pCorvalt SET Salar=1235 WHERE Cod_Unit=1 AND Luna=5"));
    open();
    child<QListWidget>("ls_CompIndx")->setCurrentRow(1);
    key(Qt::Key_F9);
    EXPECT_EQ(child<QLabel>("lb_ceva")->text(), QStringLiteral("Procent :"));
    key(Qt::Key_F10);
    EXPECT_TRUE(child<QLineEdit>("DBtx_Ceva")->isHidden());
    EXPECT_TRUE(window->isVisible());
    child<QListWidget>("ls_CompIndx")->setCurrentRow(0);
    key(Qt::Key_F9);
    EXPECT_EQ(child<QLabel>("lb_ceva")->text(), QStringLiteral("Suma fixa :"));
    key(Qt::Key_F10);
    host.answer = 6;
    run(1, QStringLiteral("10"), QStringLiteral("1"), 0);
    EXPECT_EQ(salar(corvalt::fixture::kMarcaPopescu), 1359);
}

TEST_F(CompIndxWindowTest, AUnitWithoutRowsOfTheMonthIsToldSo) {
    exec(QStringLiteral("DELETE FROM pExtensii WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    exec(QStringLiteral("DELETE FROM pCorvalt WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    open();
    host.answer = 6;
    run(0, QStringLiteral("100"), QStringLiteral("1"), 0);
    EXPECT_TRUE(host.boxed(QStringLiteral("Nu sunt persoane in salarizare...")));
    EXPECT_EQ(salar(corvalt::fixture::kMarcaPopescu, 6), 1234);
}

TEST_F(CompIndxWindowTest, TheLargeStepsOnlyOutsideNewLei) {
    for (int inRon : {1, 0}) {
        GCf_InRon = int16_t(inRon);
        open();
        EXPECT_EQ(child<QComboBox>("cb_Rot")->count(), inRon ? 5 : 13);
        delete window;
    }
}
