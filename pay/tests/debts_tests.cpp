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
#include "platform/widgets/testing/WindowWaits.h"
#include "schema/Schema.h"

namespace corvalt::pay {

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
    // A line carried with a key of its own is followed by the next generated key.
    Exec(*conn, QStringLiteral("INSERT INTO pDatorii (IdDato,Cod_Unit,Anul,Luna,Marca,Cod_Dato) VALUES (50,1,2024,6,1,10)"));
    Exec(*conn, QStringLiteral("INSERT INTO pDatorii (Cod_Unit,Anul,Luna,Marca,Cod_Dato) VALUES (1,2024,6,2,10)"));
    EXPECT_EQ(ids(QStringLiteral("WHERE Luna=6 AND Marca=2")), QStringList({QStringLiteral("51:2:0")}));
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

}  // namespace corvalt::pay
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include "pay/frmC_CompIndx.h"
#include <QProgressBar>
#include <QTableWidget>
#include "shell/wfActions.h"

namespace corvalt::pay {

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
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, corvalt::widgets::testing::kWaitMs));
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
    // The boxes shown, for a failure's message.
    std::string shown() const {
        QStringList t;
        for (const auto& b : host.boxes) t << b.text;
        return t.join(QStringLiteral(" // ")).toStdString();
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

// The month's door shut while the indexation writes (as another program's closing shuts
// it), the fixed sum of 100 in steps of 5, truncated: after the two questions the
// refusal alone is told, in the door's words, and nothing is written. The window closed
// after it, the clerk's choice and values gone with it; it stays, showing the kind, the
// sum, the step and the mode as he left them and the salaries as stored. F9 again, the
// door open: after the two questions every salary of May becomes 1234 + 100 = 1334,
// truncated to a multiple of 5: 1330; June's row keeps 1234; the window closes.
TEST_F(CompIndxWindowTest, ARunRefusedByTheMonthsDoorKeepsTheWindowWithTheClerksValues) {
    open();
    host.answer = 6;
    const QString refusal = QStringLiteral("Luna 05.2024 a unitatii 1 este ocupata: Inchidere perioada.");
    shell::ShutDoor door(refusal);
    run(0, QStringLiteral("100"), QStringLiteral("5"), 2);
    ASSERT_EQ(host.boxes.size(), size_t(3)) << shown();
    EXPECT_EQ(host.boxes[2].text, refusal);
    EXPECT_EQ(salar(corvalt::fixture::kMarcaPopescu), 1234);
    EXPECT_EQ(salar(corvalt::fixture::kMarcaIonescu), 1234);
    QApplication::processEvents();
    ASSERT_FALSE(window.isNull());
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(child<QListWidget>("ls_CompIndx")->currentRow(), 0);
    EXPECT_EQ(child<QLabel>("lb_ceva")->text(), QStringLiteral("Suma fixa :"));
    EXPECT_TRUE(child<QLineEdit>("DBtx_Ceva")->isVisible());
    EXPECT_EQ(child<QLineEdit>("DBtx_Ceva")->text(), QStringLiteral("100"));
    EXPECT_EQ(child<QComboBox>("cb_Rot")->currentText(), QStringLiteral("5"));
    EXPECT_EQ(child<QComboBox>("cb_ModRot")->currentIndex(), 2);
    EXPECT_FALSE(child<QProgressBar>("ProgressBar1")->isVisible());
    auto* grid = child<QTableWidget>("DBGrid1");
    for (int row = 0; row < grid->rowCount(); ++row) EXPECT_EQ(grid->item(row, 1)->text().toDouble(), 1234) << row;

    door.shut = false;
    host.clear();
    key(Qt::Key_F9);
    EXPECT_EQ(host.boxes.size(), size_t(2)) << shown();
    EXPECT_EQ(salar(corvalt::fixture::kMarcaPopescu), 1330);
    EXPECT_EQ(salar(corvalt::fixture::kMarcaIonescu), 1330);
    EXPECT_EQ(salar(corvalt::fixture::kMarcaPopescu, 6), 1234);
    QApplication::processEvents();
    EXPECT_TRUE(window.isNull() || !window->isVisible());
}

TEST_F(CompIndxWindowTest, TheLargeStepsOnlyOutsideNewLei) {
    for (int inRon : {1, 0}) {
        GCf_InRon = int16_t(inRon);
        open();
        EXPECT_EQ(child<QComboBox>("cb_Rot")->count(), inRon ? 5 : 13);
        delete window;
    }
}

// ---------------------------------------------------------------------------
// The debts window

}  // namespace corvalt::pay
#include <QCheckBox>
#include <QTableWidget>

#include "pay/frmC_DatoAnga.h"
#include "pay/frmC_DatoDel.h"
#include "pay/myModSFNet.h"
#include "data/RoutineRegistry.h"

namespace corvalt::pay {

class DebtsWindowTest : public DebtsWindowBase {
protected:
    QList<int> ids() const {
        QList<int> out;
        for (const auto& r : window->Lines()) out << r.value(QStringLiteral("IdDato")).toInt32();
        std::sort(out.begin(), out.end());
        return out;
    }
    bool offered(const char* action) const {
        return window->Actions()->Contains(QLatin1String(action)) &&
               window->Actions()->Item(QLatin1String(action))->Visible();
    }
    QLineEdit* edit(const char* name) const { return window->findChild<QLineEdit*>(QLatin1String(name)); }
    QComboBox* combo(const char* name) const { return window->findChild<QComboBox*>(QLatin1String(name)); }
    void set(const char* name, const QString& text) { edit(name)->setText(text); }
    void key(Qt::Key k) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.data();
        QTest::keyClick(target, k);
        QApplication::processEvents();
    }
    // A new line of the chosen code for the employee, through F8 and F9.
    void addLine(int marca, int bene, int tip, int mode, const QString& proc, const QString& plan) {
        key(Qt::Key_F8);
        ASSERT_EQ(window->State(), 1);
        set("DBtx_Marca", QString::number(marca));
        window->CheckMarca();
        set("DBtx_CodBene", QString::number(bene));
        window->GetDenBene();
        combo("DBcb_TipRet")->setCurrentIndex(tip);
        combo("DBcb_ModCalc")->setCurrentIndex(mode);
        set("txFm_ProcDato", proc);
        set("DBtx_Dato(2)", plan);
        if (mode > 0) window->CalcLinDato();
    }
    double column(int id, const char* name) const {
        return scalar(QStringLiteral("SELECT %1 FROM pDatorii WHERE IdDato=%2").arg(QLatin1String(name)).arg(id)).toDouble();
    }
    int lastId() const { return scalar(QStringLiteral("SELECT MAX(IdDato) FROM pDatorii")).toInt32(); }
};

TEST_F(DebtsWindowTest, TheListOfAllCodesOrOfOneAndWhatIsNeverListed) {
    // Lines whose beneficiary, code or employee month row is missing.
    exec(QStringLiteral("INSERT INTO pDatorii (IdDato,Cod_Unit,Anul,Luna,Marca,Cod_Dato,Cod_Bene) VALUES "
                        "(20,1,2024,5,1,10,99), (21,1,2024,5,1,77,1), (22,1,2024,5,4,10,1), (23,1,2024,5,1,0,1)"));
    open(0);
    EXPECT_EQ(ids(), QList<int>({1, 2, 3, 4}));
    EXPECT_TRUE(window->ColumnShown(QStringLiteral("TipDatorie")));
    window->ChooseCode(kCodeLoan);
    EXPECT_EQ(ids(), QList<int>({1, 3}));
    EXPECT_FALSE(window->ColumnShown(QStringLiteral("TipDatorie")));
    EXPECT_EQ(window->Lines().front().value(QStringLiteral("cMarca")).toText().size(), 5);
}

TEST_F(DebtsWindowTest, VipAndWorkPlaceRestrictionsHideLines) {
    struct Case {
        int accLimVip;
        int accLimLm;
        QList<int> listed;
    };
    // kUser may see work place 1: Popescu and the VIP employee, not Ionescu (2).
    const Case cases[] = {{0, 0, {1, 2, 3, 4}}, {1, 0, {1, 2, 4}}, {0, 1, {1, 3, 4}}, {1, 1, {1, 4}}};
    for (const Case& c : cases) {
        GCf_AccLimVIP = int16_t(c.accLimVip);
        GCf_AccLimLM = int16_t(c.accLimLm);
        open(0);
        EXPECT_EQ(ids(), c.listed) << c.accLimVip << c.accLimLm;
        delete window;
    }
}

TEST_F(DebtsWindowTest, WhatTheBrowseSetOffersByListRightsAndMonth) {
    exec(QStringLiteral("DELETE FROM pDatorii WHERE Cod_Dato=20"));
    open(kCodeRent);
    EXPECT_TRUE(window->Lines().empty());
    EXPECT_FALSE(offered("actDatoDel"));
    EXPECT_FALSE(offered("actDatoMod"));
    EXPECT_TRUE(offered("actDatoAdd"));
    EXPECT_TRUE(offered("actDatoDelGr"));
    EXPECT_TRUE(offered("actImportCAR"));
    window->ChooseCode(kCodeLoan);
    EXPECT_TRUE(offered("actDatoDel"));
    EXPECT_TRUE(offered("actDatoMod"));
    delete window;

    grant(2);  // may open, may not write
    open(kCodeLoan);
    for (const char* a : {"actDatoDel", "actDatoMod", "actDatoAdd", "actDatoDelGr", "actImportCAR"})
        EXPECT_FALSE(offered(a)) << a;
    key(Qt::Key_F8);
    EXPECT_EQ(window->State(), 0);
    delete window;

    grant(6);
    enterArchive();
    open(0);
    EXPECT_EQ(ids(), QList<int>({5}));  // the archived month's lines
    for (const char* a : {"actDatoDel", "actDatoMod", "actDatoAdd", "actDatoDelGr", "actImportCAR"})
        EXPECT_FALSE(offered(a)) << a;
    EXPECT_FALSE(window->ImportCAR(QStringLiteral("/nonexistent.dbf")));
    leaveArchive();
}

TEST_F(DebtsWindowTest, TheInstalmentOfEveryMode) {
    update("pCorvalt", QStringLiteral("Salar=2000, SalBaza=1800, Brut=1001, CastigBrut=1500, TarifOrar=10, Ore_Zi=8, "
                                      "OreEfLuc=100, ZStudii=1, CiSom=10, CiCAS=100, CiAsS=40, ImpozitLC=50, "
                                      "ValBrutDimL118=99, ValCastigBrutDimL118=100"));
    update("pExtensii", QStringLiteral("SumeScutImp=300, ZConc=2, ZEvFam=1, ZOblig=1, DifCiSom=0, DifCiCAS=0, "
                                       "DifCiAsS=0, DifImp=0, ComExam=201, Lei_Sp1=101"));
    GCf_DimBrutL118 = 0;
    GCf_CuStudPl = corvalt::Value(int16_t(0));
    open(kCodeLoan);
    struct Case {
        int mode;
        const char* proc;
        const char* plan;
    };
    const Case cases[] = {
        {1, "10", "200"},   {2, "10", "180"},   {3, "12.5", "125"},  // 125.125
        {4, "10", "150"},   {5, "10", "120"},   {6, "10", "132"},    // 10 x (8 x 4 + 100)
        {7, "10", "130"},   {8, "10", "110"},   {9, "10", "160"},
        {10, "10", "0"},    {11, "10", "0"},    {12, "10", "80"},   {13, "10", "130"},
    };
    for (const Case& c : cases) {
        addLine(corvalt::fixture::kMarcaPopescu, kBeneBank, 0, c.mode, QLatin1String(c.proc), QStringLiteral("0"));
        EXPECT_EQ(edit("DBtx_Dato(2)")->text(), QLatin1String(c.plan)) << "mode " << c.mode;
        key(Qt::Key_F10);
    }
    // The pay record is read when the window opens the entry for a new number.
    delete window;
    update("pCorvalt", QStringLiteral("Brut=1004"));
    open(kCodeLoan);
    addLine(corvalt::fixture::kMarcaPopescu, kBeneBank, 0, 3, QStringLiteral("12.5"), QStringLiteral("0"));
    EXPECT_EQ(edit("DBtx_Dato(2)")->text(), QStringLiteral("126"));  // 125.5 rounds up
    key(Qt::Key_F10);

    // With the meal-allowance function the base lacks its column.
    stravon::RoutineRegistry::instance().AddFunction(
        QStringLiteral("GetField_IndHrana"),
        [](stravon::DBConnection&, const stravon::RoutineArgs&) { return corvalt::Value(QStringLiteral("Lei_Sp1")); });
    for (const Case& c : {Case{10, "10", "90"}, Case{11, "10", "140"}}) {
        addLine(corvalt::fixture::kMarcaPopescu, kBeneBank, 0, c.mode, QLatin1String(c.proc), QStringLiteral("0"));
        EXPECT_EQ(edit("DBtx_Dato(2)")->text(), QLatin1String(c.plan)) << "mode " << c.mode;
        key(Qt::Key_F10);
    }
    stravon::RoutineRegistry::instance().Remove(QStringLiteral("GetField_IndHrana"));
}

// The instalment the window shows while a line is typed is the one the payroll run
// plans for the same line (kDatorii, Rata_Plan), mode by mode, both of the same month
// row: Salar 2000, SalBaza 1800, Brut 1001, CastigBrut 1500, TarifOrar 10, Ore_Zi 8,
// OreEfLuc 100, ZStudii 1; leave 2, family events 1, obligations 1, delegation 2 and
// Law 19/2020 days 1; contributions 10 + 100 + 40 and tax 50.
TEST_F(DebtsWindowTest, TheWindowShowsWhatTheRunWithholds) {
    update("pCorvalt", QStringLiteral("Salar=2000, SalBaza=1800, Brut=1001, CastigBrut=1500, TarifOrar=10, Ore_Zi=8, "
                                      "OreEfLuc=100, ZStudii=1, CiSom=10, CiCAS=100, CiAsS=40, ImpozitLC=50, "
                                      "ValBrutDimL118=99, ValCastigBrutDimL118=100"));
    update("pExtensii", QStringLiteral("SumeScutImp=300, ZConc=2, ZEvFam=1, ZOblig=1, ZDeleg=2, Zile75=1, DifCiSom=0, "
                                       "DifCiCAS=0, DifCiAsS=0, DifImp=0, ComExam=201"));
    struct Case {
        const char* what;
        int inRon, dimBrut, studyPaid, mode;
        const char* proc;
        const char* plan;
    };
    const Case cases[] = {
        // Modes 1 and 2 take 75 % of the salary only where the month reduces the gross
        // in new lei; in old lei the whole salary (before, the window cut it anyway:
        // 150 and 135).
        {"new lei: 10 % of 2000", 1, 0, 0, 1, "10", "200"},
        {"new lei, reduced: 10 % of 75 % of 2000", 1, 1, 0, 1, "10", "150"},
        {"new lei, reduced: 10 % of 75 % of 1800", 1, 1, 0, 2, "10", "135"},
        {"old lei with the switch: 10 % of 2000", 0, 1, 0, 1, "10", "200"},
        {"old lei with the switch: 10 % of 1800", 0, 1, 0, 2, "10", "180"},
        // Mode 6: the hours worked and the paid days at the hourly rate: 10 x (100 + 8 x
        // (2 + 1 + 1 + 2 + 1)) = 1560, 10 % = 156; with paid study leave one day more:
        // 10 x (100 + 8 x 8) = 1640, 164 (before, without delegation and Law 19/2020
        // days: 132 and 140).
        {"the hours and paid days", 1, 0, 0, 6, "10", "156"},
        {"the hours and paid days with study leave", 1, 0, 1, 6, "10", "164"},
        // Mode 7: the net, 1500 - 10 - 100 - 40 - 50 = 1300, 10 % = 130.
        {"the net", 1, 0, 0, 7, "10", "130"},
        // In new lei an instalment above 0 is at least a leu: 0.02 % of 1500 = 0.30 is
        // withheld as 1 (before, the window showed 0); in old lei it rounds to 0.
        {"new lei: 0.30 is a leu", 1, 0, 0, 4, "0.02", "1"},
        {"old lei: 0.30 is 0", 0, 0, 0, 4, "0.02", "0"},
        {"half up: 12.5 % of 1001 = 125.125", 1, 0, 0, 3, "12.5", "125"},
        {"the gross without the commissions: 10 % of 800", 1, 0, 0, 12, "10", "80"},
    };
    const int inRon = GCf_InRon, dimBrut = GCf_DimBrutL118;
    const corvalt::Value study = GCf_CuStudPl;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GCf_InRon = int16_t(c.inRon);
        GCf_DimBrutL118 = int16_t(c.dimBrut);
        GCf_CuStudPl = corvalt::Value(int16_t(c.studyPaid));
        open(kCodeLoan);
        addLine(corvalt::fixture::kMarcaPopescu, kBeneBank, 0, c.mode, QLatin1String(c.proc), QStringLiteral("0"));
        EXPECT_EQ(edit("DBtx_Dato(2)")->text(), QLatin1String(c.plan)) << "the window";
        key(Qt::Key_F10);
        delete window;

        // The run, on a line of the same mode and percentage alone.
        exec(QStringLiteral("DELETE FROM pDatorii WHERE Marca=%1").arg(corvalt::fixture::kMarcaPopescu));
        exec(QStringLiteral("INSERT INTO pDatorii (Cod_Unit,Anul,Luna,Marca,Cod_Dato,Cod_Bene,Tip_Dato,Mod_Calc,Proc_Dato,"
                            "Rata_Plan) VALUES (1,2024,5,%1,%2,%3,0,%4,%5,0)")
                 .arg(corvalt::fixture::kMarcaPopescu)
                 .arg(kCodeLoan)
                 .arg(kBeneBank)
                 .arg(c.mode)
                 .arg(QLatin1String(c.proc)));
        auto rs = DBConn->Execute(
            QStringLiteral("SELECT Ex.*,Ps.* FROM pExtensii Ex, pCorvalt Ps WHERE Ps.Cod_Unit=1 AND Ps.Anul=2024 AND "
                           "Ps.Luna=5 AND Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND "
                           "Ex.Marca=Ps.Marca AND Ps.Marca=%1")
                .arg(corvalt::fixture::kMarcaPopescu));
        const myModSF::PayRecord rec(rs);
        myModSF::kDatorii(MonthParams::Current(), rec, rec);
        EXPECT_EQ(scalar(QStringLiteral("SELECT Rata_Plan FROM pDatorii WHERE Marca=%1")
                             .arg(corvalt::fixture::kMarcaPopescu))
                      .toDouble(),
                  QByteArray(c.plan).toDouble())
            << "the run";
    }
    GCf_InRon = int16_t(inRon);
    GCf_DimBrutL118 = int16_t(dimBrut);
    GCf_CuStudPl = study;
}

TEST_F(DebtsWindowTest, WhatASavedLineKeepsByTypeModeAndCode) {
    open(kCodeLoan);
    struct Case {
        int code;
        int tip;
        double totDato, totPlat;  // what is saved from 500 and 200 typed
        int secv;                 // from 7 typed
    };
    const Case cases[] = {{kCodeLoan, 0, 0, 0, 7}, {kCodeLoan, 1, 0, 200, 7}, {kCodeLoan, 2, 500, 200, 7},
                          {kCodeRent, 3, 500, 200, 0}};
    for (const Case& c : cases) {
        window->ChooseCode(c.code);
        addLine(corvalt::fixture::kMarcaPopescu, kBeneBank, c.tip, 0, QStringLiteral("0.00"), QStringLiteral("75"));
        set("DBtx_Dato(0)", QStringLiteral("500"));
        set("DBtx_Dato(1)", QStringLiteral("200"));
        set("DBtx_Secv", QStringLiteral("7"));
        set("DBtx_CfDoc", QStringLiteral("Contract 12"));
        key(Qt::Key_F9);
        ASSERT_EQ(window->State(), 0) << c.tip;
        const int id = lastId();
        EXPECT_EQ(column(id, "Tot_Dato"), c.totDato) << c.tip;
        EXPECT_EQ(column(id, "Tot_Plat"), c.totPlat) << c.tip;
        EXPECT_EQ(column(id, "Secv"), c.secv) << c.tip;
        EXPECT_EQ(column(id, "Rata_Plan"), 75) << "a fixed sum keeps the typed instalment";
        EXPECT_EQ(column(id, "Cod_Dato"), c.code);
        // The new line is the list's current line, found again by its key.
        ASSERT_GE(window->CurrentLine(), 0);
        EXPECT_EQ(window->Lines()[size_t(window->CurrentLine())].value(QStringLiteral("IdDato")).toInt32(), id);
    }
    // Modify the last line, then delete it, in the same window.
    const int id = lastId();
    key(Qt::Key_F6);
    ASSERT_EQ(window->State(), 2);
    set("DBtx_Dato(2)", QStringLiteral("80"));
    key(Qt::Key_F9);
    EXPECT_EQ(column(id, "Rata_Plan"), 80);
    host.answer = 6;
    key(Qt::Key_F5);
    EXPECT_EQ(count(QStringLiteral("pDatorii WHERE IdDato=%1").arg(id)), 0);
}

// A line shown before the payroll run stored the employee, saved after it. The line:
// 10% of the gross (mode 3), shown while the gross was 0, so instalment 0; the run (here
// another program's session) stores gross 3700 and the instalment 370 planned and paid
// (10% x 3700 = 370). The clerk changes the document only, and saves from the boxes as
// shown: the question is asked, once; Yes keeps the run's instalments (370 and 370)
// with the clerk's document; No writes nothing and leaves the entry open.
TEST_F(DebtsWindowTest, ALineSavedAfterTheRunStoredTheEmployeeKeepsTheRunsInstalments) {
    update("pCorvalt", QStringLiteral("Brut=0"));
    open(kCodeLoan);
    addLine(corvalt::fixture::kMarcaPopescu, kBeneBank, 0, 3, QStringLiteral("10.00"), QStringLiteral("0"));
    set("DBtx_CfDoc", QStringLiteral("Contract 12"));
    key(Qt::Key_F9);
    ASSERT_EQ(window->State(), 0);
    const int id = lastId();
    ASSERT_EQ(column(id, "Rata_Plan"), 0);
    struct Case {
        int answer;         // to the question
        double plan, paid;  // the instalments stored after the save
        const char* doc;    // the document stored
        int state;          // the window's after F9
    };
    const Case cases[] = {{6, 370, 370, "Contract 13", 0}, {7, 370, 370, "Contract 12", 2}};
    for (const Case& c : cases) {
        // The run's store, by another session.
        auto run = stravon::DBConnection::create();
        run->OpenLike(*DBConn);
        run->Execute(QStringLiteral("UPDATE pCorvalt SET Brut=3700 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND "
                                    "Marca=%1").arg(corvalt::fixture::kMarcaPopescu));
        run->Execute(QStringLiteral("UPDATE pDatorii SET Rata_Plan=370, Rata_Plat=370 WHERE IdDato=%1").arg(id));
        run->CloseConnection();
        key(Qt::Key_F6);
        ASSERT_EQ(window->State(), 2);
        ASSERT_EQ(edit("DBtx_Dato(2)")->text(), QStringLiteral("0")) << "the line as the list showed it";
        set("DBtx_CfDoc", QStringLiteral("Contract 13"));
        host.clear();
        host.answer = c.answer;
        key(Qt::Key_F9);
        ASSERT_EQ(host.boxes.size(), size_t(1)) << c.answer;
        EXPECT_TRUE(host.boxes[0].text.startsWith(
            QStringLiteral("Datoriile marcii %1 - ").arg(corvalt::fixture::kMarcaPopescu)))
            << host.boxes[0].text.toStdString();
        EXPECT_TRUE(host.boxes[0].text.contains(QStringLiteral("au fost modificate de la afisare")));
        EXPECT_EQ(column(id, "Rata_Plan"), c.plan) << c.answer;
        EXPECT_EQ(column(id, "Rata_Plat"), c.paid) << c.answer;
        EXPECT_EQ(scalar(QStringLiteral("SELECT Doc_Dato FROM pDatorii WHERE IdDato=%1").arg(id)).toText().trimmed(),
                  QLatin1String(c.doc))
            << c.answer;
        EXPECT_EQ(window->State(), c.state) << c.answer;
        EXPECT_FALSE(DBConn->InTransaction());
        if (window->State() != 0) key(Qt::Key_F10);
        // Shown again as stored, before the next case.
        update("pCorvalt", QStringLiteral("Brut=0"));
        exec(QStringLiteral("UPDATE pDatorii SET Rata_Plan=0, Rata_Plat=0, Doc_Dato='Contract 12' WHERE IdDato=%1")
                 .arg(id));
        delete window;
        open(kCodeLoan);
        ASSERT_TRUE(window->ShowLine(id));
    }
}

TEST_F(DebtsWindowTest, TheEntrysRefusalsAndTheDuplicateQuestion) {
    open(kCodeLoan);
    const int before = count(QStringLiteral("pDatorii"));
    // A vacant post is refused before any lookup.
    key(Qt::Key_F8);
    set("DBtx_Marca", QStringLiteral("901"));
    window->CheckMarca();
    EXPECT_TRUE(host.boxed(QStringLiteral("Pentru posturile vacante nu se fac retineri ...")));
    EXPECT_TRUE(edit("DBtx_Nume")->text().isEmpty());
    key(Qt::Key_F10);

    // A document date that is not a date.
    addLine(corvalt::fixture::kMarcaPopescu, kBeneBank, 0, 0, QStringLiteral("0.00"), QStringLiteral("10"));
    set("txdt_DinData", QStringLiteral("2024-02-30"));
    host.clear();
    key(Qt::Key_F9);
    EXPECT_TRUE(host.boxed(QStringLiteral("nu este o data valida")));
    EXPECT_EQ(window->State(), 1);
    EXPECT_EQ(count(QStringLiteral("pDatorii")), before);
    // An unknown beneficiary.
    set("txdt_DinData", QStringLiteral("2024-05-02"));
    set("DBtx_CodBene", QStringLiteral("98"));
    window->GetDenBene();
    host.clear();
    key(Qt::Key_F9);
    EXPECT_TRUE(host.boxed(QStringLiteral("Beneficiar negasit")));
    key(Qt::Key_F10);

    // An unchanged line saved again asks; No keeps the entry open.
    ASSERT_TRUE(window->ShowLine(1));
    key(Qt::Key_F6);
    ASSERT_EQ(window->State(), 2);
    host.answer = 7;
    host.clear();
    key(Qt::Key_F9);
    EXPECT_TRUE(host.boxed(QStringLiteral("Mai exista introdusa o retinere cu aceste date pt. ")));
    EXPECT_EQ(window->State(), 2);
    host.answer = 6;
    key(Qt::Key_F9);
    EXPECT_EQ(window->State(), 0);
}

TEST_F(DebtsWindowTest, InEdition252ANewLineTakesBeneficiaryOne) {
    GCf_ModCReal = corvalt::Value(int16_t(252));
    exec(QStringLiteral("DELETE FROM pBenDat"));
    open(kCodeLoan);
    key(Qt::Key_F8);
    EXPECT_FALSE(edit("DBtx_CodBene")->isVisible());
    set("DBtx_Marca", QStringLiteral("2"));
    window->CheckMarca();
    set("DBtx_Dato(2)", QStringLiteral("40"));
    key(Qt::Key_F9);
    EXPECT_EQ(window->State(), 0);
    EXPECT_EQ(column(lastId(), "Cod_Bene"), 1);
    GCf_ModCReal = corvalt::Value(int16_t(0));
}

TEST_F(DebtsWindowTest, TheGroupRemoval) {
    struct Case {
        bool all, code, type;
        int tip;
        int accLimVip, accLimLm;
        QList<int> left;
    };
    const Case cases[] = {
        {false, false, false, 0, 0, 0, {1, 2, 3, 4}},  // incomplete choice
        {true, false, false, 0, 0, 0, {}},
        {false, true, false, 0, 0, 0, {2, 4}},        // code 10
        {false, true, true, 0, 0, 0, {1, 2, 3, 4}},   // code 10 of type 0: none
        {false, true, true, 2, 0, 0, {2, 4}},
        {true, false, false, 0, 1, 0, {3}},           // the VIP employee's line stays
        {true, false, false, 0, 0, 1, {2}},           // Ionescu is at another work place
    };
    for (const Case& c : cases) {
        GCf_AccLimVIP = int16_t(c.accLimVip);
        GCf_AccLimLM = int16_t(c.accLimLm);
        frmC_DatoDel del;
        ASSERT_TRUE(del.Init(kCodeLoan, QStringLiteral("Imprumut CAR"), true));
        del.findChild<QCheckBox*>(QStringLiteral("ck_DelTot"))->setChecked(c.all);
        del.findChild<QCheckBox*>(QStringLiteral("ck_DelCod"))->setChecked(c.code);
        del.findChild<QCheckBox*>(QStringLiteral("ck_DelTip"))->setChecked(c.type);
        del.findChild<QComboBox*>(QStringLiteral("DBcb_TipRet"))->setCurrentIndex(c.tip);
        host.answer = 6;
        host.clear();
        del.DelDatoGr();
        if (!c.all && !c.code) {
            EXPECT_TRUE(host.boxed(QStringLiteral("Selectie incompleta ...")));
        }
        QList<int> left;
        auto rs = DBConn->Execute(QStringLiteral("SELECT IdDato FROM pDatorii WHERE Luna=5 ORDER BY IdDato"));
        for (; !rs->Eof(); rs->MoveNext()) left << rs->Fields()->Item(0)->Value().toInt32();
        EXPECT_EQ(left, c.left) << c.all << c.code << c.type << c.accLimVip << c.accLimLm;
        EXPECT_EQ(count(QStringLiteral("pArhDatorii")), 1);
        exec(QStringLiteral("DELETE FROM pDatorii"));
        exec(QStringLiteral("DELETE FROM pArhDatorii"));
        exec(QStringLiteral("DELETE FROM pCodDat"));
        exec(QStringLiteral("DELETE FROM pArhCodDat"));
        exec(QStringLiteral("DELETE FROM pBenDat"));
        exec(QStringLiteral("DELETE FROM pArhBenDat"));
        AddDebts(*DBConn);
    }
    // No at either question removes nothing.
    for (int no : {0, 1}) {
        frmC_DatoDel del;
        ASSERT_TRUE(del.Init(kCodeLoan, QString(), true));
        del.findChild<QCheckBox*>(QStringLiteral("ck_DelTot"))->setChecked(true);
        int asked = 0;
        Host().onMessageBox = [&](const QString& t, const QString&, int) {
            host.boxes.push_back({t, QString(), 0});
            return asked++ == no ? 7 : 6;
        };
        EXPECT_FALSE(del.DelDatoGr());
        EXPECT_TRUE(host.boxed(QStringLiteral("Ati renuntat la stergerea datoriilor selectate ...")));
        EXPECT_EQ(count(QStringLiteral("pDatorii")), 4);
        host.install();
    }
}

TEST_F(DebtsWindowTest, TheFundFileImport) {
    QTemporaryDir dir;
    host.answer = 6;
    auto lines = [&] {
        QStringList out;
        auto rs = DBConn->Execute(QStringLiteral("SELECT Marca, Rata_Plan, Tot_Plat, Rata_Plat, Cod_Bene FROM pDatorii "
                                                 "WHERE Cod_Dato=35 AND Luna=5 ORDER BY Marca, Rata_Plan"));
        for (; !rs->Eof(); rs->MoveNext())
            out << QStringLiteral("%1:%2:%3:%4:%5")
                       .arg(rs->Fields()->Item(0)->Value().toInt32())
                       .arg(rs->Fields()->Item(1)->Value().toDouble())
                       .arg(rs->Fields()->Item(2)->Value().toDouble())
                       .arg(rs->Fields()->Item(3)->Value().toDouble())
                       .arg(rs->Fields()->Item(4)->Value().toInt32());
        return out;
    };
    // A record of another month in the archive and one of another month in the working table stay.
    exec(QStringLiteral("INSERT INTO pDatorii (Cod_Unit,Anul,Luna,Marca,Cod_Dato,Cod_Bene,Rata_Plan) "
                        "VALUES (1,2024,6,1,35,35,5)"));
    open(kCodeCar);
    struct Case {
        const char* what;
        QList<QPair<QString, QString>> records;
        QStringList expected;
    };
    const Case cases[] = {
        {"empty", {}, {}},
        {"two of one employee, one without a month row",
         {{QStringLiteral("'1'"), QStringLiteral("20")}, {QStringLiteral("' 1'"), QStringLiteral("12.5")},
          {QStringLiteral("'4'"), QStringLiteral("9")}, {QStringLiteral("'2'"), QStringLiteral("30")}},
         {QStringLiteral("1:12.5:12.5:12.5:35"), QStringLiteral("1:20:20:20:35"), QStringLiteral("2:30:30:30:35")}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(WriteCarFile(dir.path(), QStringLiteral("car.dbf"), c.records)) << c.what;
        EXPECT_TRUE(window->ImportCAR(dir.filePath(QStringLiteral("car.dbf")))) << c.what;
        EXPECT_EQ(lines(), c.expected) << c.what;
        EXPECT_EQ(count(QStringLiteral("pDatorii WHERE Cod_Dato=35 AND Luna=6")), 1) << c.what;
        EXPECT_EQ(count(QStringLiteral("pArhDatorii WHERE Cod_Dato=35")), 1) << c.what;
    }
    // The list is built again.
    EXPECT_EQ(window->Lines().size(), 3u);

    // A number that does not convert stops the import and names the record.
    const QStringList kept = lines();
    ASSERT_TRUE(WriteCarFile(dir.path(), QStringLiteral("bad.dbf"),
                             {{QStringLiteral("'3'"), QStringLiteral("1")}, {QStringLiteral("'x7'"), QStringLiteral("2")}}));
    host.clear();
    EXPECT_FALSE(window->ImportCAR(dir.filePath(QStringLiteral("bad.dbf"))));
    EXPECT_TRUE(host.boxed(QStringLiteral("Inregistrarea 2")));
    EXPECT_TRUE(host.boxed(QStringLiteral("x7")));
    EXPECT_EQ(lines(), kept);
    // A file without the fields, and No to the question, change nothing either.
    ASSERT_TRUE(WriteCarFile(dir.path(), QStringLiteral("other.dbf"), {{QStringLiteral("'3'"), QStringLiteral("1")}},
                             "nr", "suma"));
    EXPECT_FALSE(window->ImportCAR(dir.filePath(QStringLiteral("other.dbf"))));
    host.answer = 7;
    EXPECT_FALSE(window->ImportCAR(dir.filePath(QStringLiteral("car.dbf"))));
    EXPECT_EQ(lines(), kept);
}

TEST_F(DebtsWindowTest, TheEmbeddedPickerListsOnlyTheEmployeesTheUserMaySee) {
    struct Case {
        int accLimVip;
        QStringList listed;  // by number, in name order
    };
    const Case cases[] = {{0, {"00002", "00001", "00003"}}, {1, {"00002", "00001"}}};
    for (const Case& c : cases) {
        GCf_AccLimVIP = int16_t(c.accLimVip);
        open(kCodeLoan);
        key(Qt::Key_F8);
        ASSERT_TRUE(edit("DBtx_Marca")->hasFocus());
        key(Qt::Key_F7);
        ASSERT_TRUE(window->PickerShown());
        auto* grid = window->findChild<QTableWidget*>(QStringLiteral("DBgr_Rez"));
        QStringList listed;
        for (int r = 0; r < grid->rowCount(); ++r) listed << grid->item(r, 2)->text();
        EXPECT_EQ(listed, c.listed) << c.accLimVip;
        grid->setCurrentCell(1, 0);
        key(Qt::Key_F9);  // "Selectez"
        EXPECT_FALSE(window->PickerShown());
        EXPECT_EQ(edit("DBtx_Marca")->text(), QStringLiteral("1"));
        EXPECT_EQ(edit("DBtx_Nume")->text(), QStringLiteral("I POPESCU ION"));
        EXPECT_EQ(window->State(), 1);
        delete window;
    }
}

// ---------------------------------------------------------------------------
// The list's grid: its formats, the header sort and the summary picker

}  // namespace corvalt::pay
#include <QTimer>

#include "codes/frmC_RezDato.h"
#include "controls/grid/DBGrid.h"
#include "platform/flexgrid/FlexGrid.h"

namespace corvalt::pay {

namespace codes = corvalt::codes;

namespace {

int gridColumn(lattora::DBGrid* grid, const char* field) {
    for (int16_t c = 0; c < grid->Columns()->Count(); ++c)
        if (grid->Columns()->Item(c)->DataField() == QLatin1String(field)) return c;
    return -1;
}

QString cellText(lattora::DBGrid* grid, int row, const char* field) {
    auto* fx = grid->hFlex();
    return fx->TextMatrix(fx->FixedRows() + row, grid->firstDataCol() + gridColumn(grid, field)).trimmed();
}

}  // namespace

TEST_F(DebtsWindowTest, TheListShowsAmountsByTheCurrencyAndCodesAsTheEntrysItems) {
    struct Case {
        int16_t inRon;
        const char* plan;  // line 1's planned instalment of 100 (point for the regional comma)
    };
    for (const Case& c : {Case{1, "100.00"}, Case{0, "100"}}) {
        GCf_InRon = c.inRon;
        open(kCodeLoan);
        lattora::DBGrid* grid = window->Grid();
        ASSERT_TRUE(window->ShowLine(1));
        const int row = window->CurrentLine();
        EXPECT_EQ(cellText(grid, row, "Rata_Plan").replace(QLatin1Char(','), QLatin1Char('.')), QLatin1String(c.plan))
            << c.inRon;
        EXPECT_EQ(cellText(grid, row, "Tip_Dato"), QStringLiteral("2-Im."));
        EXPECT_EQ(cellText(grid, row, "Mod_Calc"), QString::fromLatin1(kListaProcBz).section(QLatin1Char(';'), 0, 0));
        EXPECT_EQ(cellText(grid, row, "cMarca"), QStringLiteral("00001"));
        EXPECT_EQ(gridColumn(grid, "IdDato"), -1) << "the key is not shown";
        delete window;
    }
}

TEST_F(DebtsWindowTest, AHeaderDoubleClickSortsTheListAndKeepsTheCurrentLine) {
    open(0);
    window->resize(2400, 700);  // every header in view
    QApplication::processEvents();
    lattora::DBGrid* grid = window->Grid();
    auto order = [&] {
        QList<int> out;
        for (const auto& r : window->Lines()) out << r.value(QStringLiteral("IdDato")).toInt32();
        return out;
    };
    EXPECT_EQ(order(), QList<int>({2, 1, 4, 3}));  // by name, then key
    ASSERT_TRUE(window->ShowLine(3));
    const int column = gridColumn(grid, "Rata_Plan");
    ASSERT_GE(column, 0);
    auto doubleClickHeader = [&] {
        const QRect r = grid->hFlex()->cellRect(0, grid->firstDataCol() + column);
        ASSERT_FALSE(r.isEmpty());
        QTest::mouseClick(grid->hFlex()->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        QTest::mouseDClick(grid->hFlex()->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        QApplication::processEvents();
    };
    // Plans 30, 50, 70, 100; the second double click on the same header sorts the other way.
    const QList<int> ascending = {4, 2, 3, 1};
    for (const QList<int>& expected : {ascending, QList<int>({1, 3, 2, 4})}) {
        doubleClickHeader();
        EXPECT_EQ(order(), expected);
        ASSERT_GE(window->CurrentLine(), 0);
        EXPECT_EQ(window->Lines()[size_t(window->CurrentLine())].value(QStringLiteral("IdDato")).toInt32(), 3);
        EXPECT_EQ(cellText(grid, window->CurrentLine(), "Rata_Plan").replace(QLatin1Char(','), QLatin1Char('.')).toDouble(),
                  70.0);
    }
    // A deleted line leaves the rest in the order the clerk chose.
    host.answer = 6;
    key(Qt::Key_F5);
    EXPECT_EQ(order(), QList<int>({1, 2, 4}));

    // While a line of a code is being entered the header does not sort.
    window->ChooseCode(kCodeLoan);
    doubleClickHeader();
    EXPECT_EQ(order(), QList<int>({1}));
    key(Qt::Key_F8);
    ASSERT_EQ(window->State(), 1);
    window->SortByColumn(int16_t(column));
    EXPECT_EQ(order(), QList<int>({1}));
}

TEST_F(DebtsWindowTest, ADebtChosenInTheSummaryShowsItsCodeAndLine) {
    open(kCodeRent);
    ASSERT_EQ(window->ChosenCode(), kCodeRent);
    bool picked = false;
    namespace wt = corvalt::widgets::testing;
    const wt::WindowWatch watch(
        [] { return wt::activeModal<codes::frmC_RezDato>(); },
        [&picked](QWidget* w) {
            auto* picker = static_cast<codes::frmC_RezDato*>(w);
            QApplication::processEvents();
            const int32_t at = picker->recordset()->Search(corvalt::Value(QStringLiteral("IdDato")),
                                                           corvalt::Value(int32_t(3)), 0);
            ASSERT_GE(at, 0);
            picker->recordset()->Move(at);
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : picker, Qt::Key_F9);
            picked = true;
        });
    key(Qt::Key_F7);  // "Rezumat"
    ASSERT_TRUE(picked);
    EXPECT_EQ(window->ChosenCode(), kCodeLoan);
    ASSERT_GE(window->CurrentLine(), 0);
    EXPECT_EQ(window->Lines()[size_t(window->CurrentLine())].value(QStringLiteral("IdDato")).toInt32(), 3);
}

}  // namespace corvalt::pay
