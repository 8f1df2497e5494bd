// The productivity metric lists of the two plant groups on both engines: the
// client's routine called with the unit, year, month and group before the tables
// are read, the groups by model with their lines (a group without lines, a record
// without a model), an archived month, and the failures of the routine and of the
// query.
#include <QFile>

#include "data/RoutineRegistry.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "plugins/lists/production/tests/production_support.h"

namespace corvalt::plugins::productiontest {
namespace {

inline constexpr const char* kRoutine = "Corvalt_Tervald_CalculProductivity";

QString Grupa(int g) { return QStringLiteral("productivity metric grupa %1").arg(g); }

class ProductivityListTest : public ProductionTest {
protected:
    void SetUp() override {
        ProductionTest::SetUp();
        if (HasFatalFailure()) return;
        vars.values[QStringLiteral("CORV_path")] = Value(dir.path());
        Metrics(QStringLiteral("p"), 5);
        Metrics(QStringLiteral("pArh"), 4);
        // The routine records its calls and, like the client's, finds the tables as filled.
        stravon::RoutineRegistry::instance().AddProcedure(
            QLatin1String(kRoutine), [this](stravon::DBConnection&, stravon::RoutineArgs& args) {
                QStringList a;
                for (const Value& v : args) a << v.toText();
                calls << a.join(QLatin1Char(','));
                if (failing) throw corvalt::Error(50000, QLatin1String(kRoutine), QStringLiteral("Calcul esuat"));
                return std::shared_ptr<stravon::DBRecordset>();
            });
    }
    void TearDown() override {
        stravon::RoutineRegistry::instance().AddProcedure(
            QLatin1String(kRoutine),
            [](stravon::DBConnection&, stravon::RoutineArgs&) { return std::shared_ptr<stravon::DBRecordset>(); });
        ProductionTest::TearDown();
    }

    // Group 1: M1 with two lines, a record without a model, M1 again without lines,
    // M2 with one line; group 2: one group of M9. The archive (April) holds one group.
    void Metrics(const QString& p, int month) {
        const QString key = QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=%1").arg(month);
        exec(*conn, QStringLiteral("DELETE FROM %1TervaldProductivityGroups").arg(p) + key);
        exec(*conn, QStringLiteral("DELETE FROM %1TervaldProductivityLines").arg(p) + key);
        auto group = [&](int id, int grupa, const char* model, const char* name, int order) {
            exec(*conn, QStringLiteral("INSERT INTO %1TervaldProductivityGroups (Cod_Unit, Anul, Luna, ID, Grupa, Model, "
                                       "Faze, Denumire, Ordine) VALUES (1, 2024, %2, %3, %4, %5, '1-3', '%6', %7)")
                            .arg(p)
                            .arg(month)
                            .arg(id)
                            .arg(grupa)
                            .arg(model ? QStringLiteral("'%1'").arg(QLatin1String(model)) : QStringLiteral("NULL"),
                                 QLatin1String(name))
                            .arg(order));
        };
        auto line = [&](int id, int order, const char* um, const char* name, const char* value) {
            exec(*conn, QStringLiteral("INSERT INTO %1TervaldProductivityLines (Cod_Unit, Anul, Luna, IDGrupa, Ordine, UM, "
                                       "Denumire, Valoare) VALUES (1, 2024, %2, %3, %4, '%5', '%6', %7)")
                            .arg(p)
                            .arg(month)
                            .arg(id)
                            .arg(order)
                            .arg(QLatin1String(um), QLatin1String(name), QLatin1String(value)));
        };
        if (month == 4) {
            group(40, 1, "M1", "Linia arhivata", 1);
            line(40, 1, "buc", "Bucati", "7");
            return;
        }
        // Stored out of order: the list follows Ordine.
        group(13, 1, "M2", "Linia D", 4);
        group(10, 1, "M1", "Linia A", 1);
        group(11, 1, nullptr, "Linia B", 2);
        group(12, 1, "M1", "Linia C", 3);
        group(20, 2, "M9", "Linia Z", 1);
        line(10, 2, "ore", "Ore lucrate", "168");
        line(10, 1, "buc", "Bucati pe ora", "12.5");
        line(11, 1, "%", "Eficienta", "95");
        line(13, 1, "buc", "Total", "3");
        line(20, 1, "buc", "Drimset", "1");
    }
    QString trace() const {
        QFile f(part->ExecLogFilePath());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QStringList calls;
    bool failing = false;
};

TEST_F(ProductivityListTest, EachGroupCallsTheRoutineThenListsItsLinesByModel) {
    ASSERT_TRUE(init());
    struct Case {
        int group;
        const char* title;
        std::vector<const char*> rows;  // from row 2
    };
    const Case cases[] = {
        {1,
         "Lista: Productivity metric Ploven",
         {"C1=Linia A C2=Bucati pe ora C3=buc C4=12,5", "C1=Linia A C2=Ore lucrate C3=ore C4=168",
          "C1=Linia B C2=Eficienta C3=% C4=95",
          // A group without lines: one row with the product line only.
          "C1=Linia C", "C1=Linia D C2=Total C3=buc C4=3"}},
        {2, "Lista: Productivity metric Drimset", {"C1=Linia Z C2=Drimset C3=buc C4=1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        calls.clear();
        const Shown s = print(Grupa(c.group));
        ASSERT_EQ(s.previews, 1) << boxes.texts.join(QLatin1Char('#')).toStdString();
        EXPECT_EQ(calls, QStringList{QStringLiteral("1,2024,5,%1").arg(c.group)});
        EXPECT_EQ(s.colCount, 4);
        EXPECT_EQ(RowCells(s.cells, 1), QStringLiteral("C1=Product line C2=Description C3=UM C4=Valoare"));
        for (size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(RowCells(s.cells, int(i) + 2), QLatin1String(c.rows[i])) << i;
        EXPECT_EQ(RowCells(s.cells, int(c.rows.size()) + 2), QString());
        EXPECT_TRUE(s.cells.contains(QStringLiteral("H6.2 |") + QLatin1String(c.title) + QLatin1Char('|')));
        EXPECT_TRUE(s.cells.contains(QStringLiteral("H7.2 |luna : 05.2024|")));
    }
    // The call is traced; the record without a model keeps M1 as the group's model.
    const QString t = trace();
    const qsizetype call = t.indexOf(QStringLiteral("execute Corvalt_Tervald_CalculProductivity 1, 2024, 5, 1 \n"));
    ASSERT_GE(call, 0) << t.toStdString();
    // The tables are read after the call: the call may fill them.
    EXPECT_GT(t.indexOf(QStringLiteral("TervaldProductivityGroups grupe"), call), call);
    EXPECT_TRUE(t.contains(QStringLiteral("\nM1;\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("\nM1;M1\n")));
    EXPECT_TRUE(t.contains(QStringLiteral("\nM1;M2\n")));
}

TEST_F(ProductivityListTest, AnArchivedMonthReadsTheTwinsAfterTheSameCall) {
    ASSERT_TRUE(init(2024, 4, true));
    const Shown s = print(Grupa(1));
    ASSERT_EQ(s.previews, 1);
    EXPECT_EQ(calls, QStringList{QStringLiteral("1,2024,4,1")});
    EXPECT_EQ(RowCells(s.cells, 2), QStringLiteral("C1=Linia arhivata C2=Bucati C3=buc C4=7"));
    EXPECT_EQ(RowCells(s.cells, 3), QString());
    // The archive has no group 2.
    ws->setTextLCD(QString());
    EXPECT_EQ(print(Grupa(2)).previews, 0);
    EXPECT_EQ(ws->TextLCD(), QStringLiteral("Nu exista inregistrari pentru aceste conditii..."));
}

TEST_F(ProductivityListTest, AFailingRoutineIsShownAndFreesTheHost) {
    ASSERT_TRUE(init());
    failing = true;
    const Shown s = print(Grupa(1));
    EXPECT_EQ(s.previews, 0);
    EXPECT_EQ(calls.size(), 1);
    EXPECT_FALSE(corvalt::plugins::listcore::frmC_Tabulor::Current());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, corvalt::widgets::testing::kWaitMs));
    EXPECT_TRUE(boxes.texts[0].contains(QStringLiteral("Calcul esuat"))) << boxes.texts[0].toStdString();
    EXPECT_EQ(ws->TextLCD(), QString());
    // The host is usable: the next list prints.
    failing = false;
    EXPECT_EQ(print(Grupa(1)).previews, 1);
}

TEST_F(ProductivityListTest, AFailedQueryIsReportedByGroup) {
    ASSERT_TRUE(init());
    exec(*conn, QStringLiteral("DROP TABLE pTervaldProductivityLines"));
    for (int g : {1, 2}) {
        SCOPED_TRACE(g);
        boxes.texts.clear();
        const size_t before = ws->log().size();
        EXPECT_EQ(print(Grupa(g)).previews, 0);
        bool logged = false;
        for (size_t i = before; i < ws->log().size(); ++i)
            logged = logged || ws->log()[i].message ==
                                   QStringLiteral("Eroare la obtinerea recordset-ului GetLsProductivityGrupa%1").arg(g);
        EXPECT_TRUE(logged);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, corvalt::widgets::testing::kWaitMs));
        EXPECT_TRUE(boxes.texts[0].startsWith(QStringLiteral("Eraore - "))) << boxes.texts[0].toStdString();
        // The status keeps the routine's text.
        EXPECT_EQ(ws->TextLCD(), QStringLiteral("Asteptati... Se executa procedura de calcul ore ... "));
    }
}

TEST_F(ProductivityListTest, AMonthWithoutGroupsListsNothing) {
    exec(*conn, QStringLiteral("DELETE FROM pTervaldProductivityGroups"));
    ASSERT_TRUE(init());
    ws->setTextLCD(QString());
    EXPECT_EQ(print(Grupa(1)).previews, 0);
    EXPECT_EQ(calls.size(), 1);
    EXPECT_EQ(ws->TextLCD(), QStringLiteral("Nu exista inregistrari pentru aceste conditii..."));
}

}  // namespace
}  // namespace corvalt::plugins::productiontest
