// The capacity, work phase and norm lists on the production month, on both
// engines: the day, week and month lists of one employee and of one phase
// description, the euro column by the currency switch, the phase description
// matched as typed (15 characters, a quote, another letter case, trailing blanks),
// two employees summed into one group row, the norm list by the month switches,
// the period combo outside its three items, and the failures.
//
// Hand derivation of the sums (Ore is h.mm, Ore_Ech hh:mm, both counted in minutes):
//   Popescu 3 May: 2.30 + 1.45 = 150 + 105 = 255 min = 4:15; lei 10 + 6.5 = 16.5;
//     equivalent 02:20 + 01:50 = 140 + 110 = 250 min = 4:10.
//   Popescu 2 May 240 min (4:10 eq., 20 lei), 6 May 7.75 = 7 h + 75 min = 495 min
//     = 8:15 (07:30 eq., 30 lei), 16 May 480 min (08:00 eq., 40 lei).
//     Week 2-6 May: 240 + 255 + 495 = 990 min = 16:30; eq. 250 + 250 + 450 = 950 =
//     15:50; lei 66.5; euro 1.5 + 1.25 + 2 = 4.75. Month: + 480 gives 1470 = 24:30,
//     eq. 1430 = 23:50, lei 106.5.
//   Phase "Taiere" (M1/1) on 2 May: Popescu 240 min and Ionescu 150 min = 6:30,
//     pieces 10 + 6 = 16, euro 1.5 + 1 = 2.5, lei 20 + 12 = 32, eq. 250 + 160 = 410 =
//     6:50; 3 May Popescu alone 2:30, 5, 10 lei, 2:20; both dates 9:00, 21, 42, 9:10.
#include <QFile>

#include "platform/widgets/testing/WindowWaits.h"
#include "plugins/lists/production/tests/production_support.h"

namespace corvalt::plugins::productiontest {
namespace {

inline QString Capacitate() { return QStringLiteral("capacitate personal"); }
inline QString Faze() { return QStringLiteral("faze de lucru"); }
inline QString Norme() { return QStringLiteral("norme"); }

class CapacityListTest : public ProductionTest {
protected:
    static QString row(const QString& dump, int r) { return RowCells(dump, r); }

    // The period combo, the date boxes and the employee box, then the list.
    // Choosing the list and the period set the date boxes: the boxes come after.
    Shown run(const QString& list, int per, const char* first, const char* last) {
        choose(list);
        part->DBcb_Per->setID(Value(int32_t(per)));
        period(first, last);
        return Capture([this] { part->SelLsPart(); });
    }
    Shown capacity(int per, const char* marca, const char* first, const char* last) {
        part->DBtx_Marca->setText(QLatin1String(marca));
        return run(Capacitate(), per, first, last);
    }
    Shown phase(int per, const QString& desc, const char* first, const char* last) {
        part->DBtx_DescFaza->setText(desc);
        return run(Faze(), per, first, last);
    }
    void switches(int cuSalVal, int inRon, int mkTEch = 0) {
        SetMonthRow(*conn, QStringLiteral("pCfgExt"), 2024, 5,
                    QStringLiteral("MkTEch=%1, CuSalVal=%2").arg(mkTEch).arg(cuSalVal));
        SetMonthRow(*conn, QStringLiteral("pCfgLuna"), 2024, 5, QStringLiteral("InRON=%1").arg(inRon));
    }
    // Model M3 on 21 May: a description of exactly 15 characters (Popescu), one
    // with a quote (Ionescu) and one longer than 15 characters (Georgescu).
    void phaseDescriptions() {
        exec(*conn, QStringLiteral("INSERT INTO pProduse (Cod_Unit, Anul, Luna, Model, Nr_Faza, Desc_Faza, CentCost) "
                                   "VALUES (1, 2024, 5, 'M3', 1, 'Surfilare lungi', 'C1'), "
                                   "(1, 2024, 5, 'M3', 2, 'Calcat d''umar', 'C1'), "
                                   "(1, 2024, 5, 'M3', 3, 'Surfilare lungi x', 'C1')"));
        InsertOutput(*conn, QStringLiteral("pRealizat"), 2024, 5,
                     {1, "M3", 1, "2024-05-21", 8, 0, 9, 0, "1.00", 4, "0.4", "8", "01:00"});
        InsertOutput(*conn, QStringLiteral("pRealizat"), 2024, 5,
                     {2, "M3", 2, "2024-05-21", 9, 0, 10, 30, "1.30", 3, "0.3", "6", "01:30"});
        InsertOutput(*conn, QStringLiteral("pRealizat"), 2024, 5,
                     {12, "M3", 3, "2024-05-21", 10, 0, 11, 0, "1.00", 1, "0.1", "2", "01:00"});
    }
    bool noRows(const Shown& s) const {
        return s.previews == 0 && ws->TextLCD() == QStringLiteral("Nu exista inregistrari pentru aceste conditii...") &&
               !corvalt::plugins::listcore::frmC_Tabulor::Current();
    }
};

TEST_F(CapacityListTest, TheDayListOfOneEmployeeByTheCurrencySwitch) {
    struct Case {
        int cuSalVal, inRon, cols;
        const char* heading;
        const char* first;
        const char* total;
    };
    const Case cases[] = {
        {0, 1, 12, "C1=NrReal C3=Intre C6=Ore lucrat C7=MODEL C8=Nr Faza C9=Descriere C10=Bucati C11=Lei Realiz C12=Ore Echiv",
         "C2=1 C3=8:00 C4=- C5=10:30 C6=2:30 C7=M1 C8=0001 C9=Taiere C10=5 C11=10,0000 C12=02:20",
         "C1=TOTAL : C6=4:15 C11=16,5000 C12=4:10"},
        // The euro column at 11; old lei with two decimals.
        {1, 0, 13,
         "C1=NrReal C3=Intre C6=Ore lucrat C7=MODEL C8=Nr Faza C9=Descriere C10=Bucati C11=Echiv. euro C12=Lei Realiz "
         "C13=Ore Echiv",
         "C2=1 C3=8:00 C4=- C5=10:30 C6=2:30 C7=M1 C8=0001 C9=Taiere C10=5 C11=0,750000 C12=10,00 C13=02:20",
         "C1=TOTAL : C6=4:15 C11=1,250000 C12=16,50 C13=4:10"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cols);
        switches(c.cuSalVal, c.inRon);
        ASSERT_TRUE(init());
        const Shown s = capacity(0, "1", "2024-05-03", "2024-05-03");
        ASSERT_EQ(s.previews, 1);
        EXPECT_EQ(s.colCount, c.cols);
        EXPECT_EQ(row(s.cells, 1), QLatin1String(c.heading));
        EXPECT_EQ(row(s.cells, 3), QLatin1String(c.first));
        EXPECT_TRUE(row(s.cells, 4).startsWith(QStringLiteral("C2=2 C3=10:30 C4=- C5=12:15 C6=1:45 C7=M1 C8=0002")));
        EXPECT_EQ(row(s.cells, 5), QLatin1String(c.total));
        EXPECT_EQ(row(s.cells, 6), QString());
        EXPECT_TRUE(s.cells.contains(QStringLiteral("H6.2 |Capacitate personal : Popescu Ion (marca: 1)|")));
        EXPECT_TRUE(s.cells.contains(QStringLiteral("H7.2 |in : 03/05/2024 (05.2024)|")));
    }
}

TEST_F(CapacityListTest, TheWeekAndMonthListsSumEachDate) {
    struct Case {
        int per, cuSalVal;
        const char* first;
        const char* last;
        std::vector<const char*> rows;  // from row 3, the total last
        const char* period;
    };
    const Case cases[] = {
        {1, 0, "2024-05-02", "2024-05-06",
         {"C2=1 C3=02/05/2024 C4=4:00 C5=20,0000 C6=4:10", "C2=2 C3=03/05/2024 C4=4:15 C5=16,5000 C6=4:10",
          // 450 minutes of equivalent time: 7:30.
          "C2=3 C3=06/05/2024 C4=8:15 C5=30,0000 C6=7:30", "C1=TOTAL : C4=16:30 C5=66,5000 C6=15:50"},
         "H7.2 |in saptamana : 18 (02/05/2024 - 06/05/2024 luna : 05.2024)|"},
        {1, 1, "2024-05-02", "2024-05-06",
         {"C2=1 C3=02/05/2024 C4=4:00 C5=1,500000 C6=20,0000 C7=4:10",
          "C2=2 C3=03/05/2024 C4=4:15 C5=1,250000 C6=16,5000 C7=4:10",
          "C2=3 C3=06/05/2024 C4=8:15 C5=2,000000 C6=30,0000 C7=7:30",
          "C1=TOTAL : C4=16:30 C5=4,750000 C6=66,5000 C7=15:50"},
         "H7.2 |in saptamana : 18 (02/05/2024 - 06/05/2024 luna : 05.2024)|"},
        // The month list reads the whole working month whatever the boxes hold.
        {2, 0, "2024-05-02", "2024-05-02",
         {"C2=1 C3=02/05/2024 C4=4:00 C5=20,0000 C6=4:10", "C2=2 C3=03/05/2024 C4=4:15 C5=16,5000 C6=4:10",
          "C2=3 C3=06/05/2024 C4=8:15 C5=30,0000 C6=7:30", "C2=4 C3=16/05/2024 C4=8:00 C5=40,0000 C6=8:00",
          "C1=TOTAL : C4=24:30 C5=106,5000 C6=23:50"},
         "H7.2 |in luna : 05.2024|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.per) + "/" + std::to_string(c.cuSalVal));
        switches(c.cuSalVal, 1);
        ASSERT_TRUE(init());
        part->DBTx_Sapt->setText(QStringLiteral("18"));
        const Shown s = capacity(c.per, "1", c.first, c.last);
        ASSERT_EQ(s.previews, 1);
        EXPECT_EQ(s.colCount, c.cuSalVal ? 7 : 6);
        EXPECT_TRUE(row(s.cells, 1).startsWith(QStringLiteral("C1=NrCrt C3=Data C4=Ore lucrat")));
        for (size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(row(s.cells, int(i) + 3), QLatin1String(c.rows[i])) << i;
        EXPECT_EQ(row(s.cells, int(c.rows.size()) + 3), QString());
        EXPECT_TRUE(s.cells.contains(QLatin1String(c.period))) << s.cells.toStdString();
    }
}

TEST_F(CapacityListTest, EquivalentTimeTotalsKeepSecondsWithTheSwitch) {
    exec(*conn, QStringLiteral("UPDATE pRealizat SET Ore_Ech='04:10:15' WHERE Marca=1 AND Ore_Ech='04:10'"));
    exec(*conn, QStringLiteral("UPDATE pRealizat SET Ore_Ech='02:20:30' WHERE Marca=1 AND Ore_Ech='02:20'"));
    exec(*conn, QStringLiteral("UPDATE pRealizat SET Ore_Ech='01:50:00' WHERE Marca=1 AND Ore_Ech='01:50'"));
    switches(0, 1, 1);
    ASSERT_TRUE(init());
    part->DBTx_Sapt->setText(QStringLiteral("18"));
    const Shown s = capacity(1, "1", "2024-05-02", "2024-05-03");
    ASSERT_EQ(s.previews, 1);
    // 2 May 4:10:15; 3 May 2:20:30 + 1:50:00 = 4:10:30; both 8:20:45.
    EXPECT_EQ(row(s.cells, 3), QStringLiteral("C2=1 C3=02/05/2024 C4=4:00 C5=20,0000 C6=4:10:15"));
    EXPECT_EQ(row(s.cells, 4), QStringLiteral("C2=2 C3=03/05/2024 C4=4:15 C5=16,5000 C6=4:10:30"));
    EXPECT_EQ(row(s.cells, 5), QStringLiteral("C1=TOTAL : C4=8:15 C5=36,5000 C6=8:20:45"));
}

TEST_F(CapacityListTest, NothingToListEndsWithTheTextOrPrintsNothing) {
    ASSERT_TRUE(init());
    struct Case {
        int per;
        const char* marca;
        const char* first;
        const char* last;
        const char* why;
    };
    const Case cases[] = {{0, "", "2024-05-03", "2024-05-03", "no employee number: employee 0"},
                          {0, "1", "2024-06-03", "2024-06-03", "a day of another month"},
                          {0, "1", "2024-05-07", "2024-05-07", "time work only"},
                          {1, "1", "2024-04-22", "2024-04-28", "a week of another month"},
                          {2, "99", "", "", "no month record"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ws->setTextLCD(QString());
        EXPECT_TRUE(noRows(capacity(c.per, c.marca, c.first, c.last)));
    }
    // Outside the combo's three items: nothing is printed or said.
    for (int per : {3, -1}) {
        ws->setTextLCD(QString());
        const Shown s = capacity(per, "1", "2024-05-03", "2024-05-03");
        EXPECT_EQ(s.previews, 0);
        EXPECT_EQ(ws->TextLCD(), QString());
        const Shown f = phase(per, QStringLiteral("Taiere"), "2024-05-02", "2024-05-02");
        EXPECT_EQ(f.previews, 0);
        EXPECT_EQ(ws->TextLCD(), QString());
    }
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QLatin1Char('#')).toStdString();
}

TEST_F(CapacityListTest, ThePhaseDayListAlwaysShowsTheEuroColumn) {
    for (int cuSalVal : {0, 1}) {
        SCOPED_TRACE(cuSalVal);
        switches(cuSalVal, 1);
        ASSERT_TRUE(init());
        const Shown s = phase(0, QStringLiteral("Taiere"), "2024-05-02", "2024-05-02");
        ASSERT_EQ(s.previews, 1);
        EXPECT_EQ(s.colCount, 14);
        EXPECT_EQ(row(s.cells, 1), QStringLiteral("C1=NrCrt C3=Marca C4=Nume C5=Intre C8=OreLuc C9=Model C10=NrFaza "
                                                  "C11=Buc C12=Realiz. euro C13=Lei C14=OreEch"));
        // Employee 99 has no month record and is not listed.
        EXPECT_EQ(row(s.cells, 3), QStringLiteral("C1=1 C3=1 C4=Popescu Ion C5=8:00 C6=- C7=12:00 C8=4:00 C9=M1 "
                                                  "C10=0001 C11=10 C12=1,500000 C13=20,0000 C14=04:10"));
        EXPECT_EQ(row(s.cells, 4), QStringLiteral("C1=2 C3=2 C4=Ionescu Maria C5=13:00 C6=- C7=15:30 C8=2:30 C9=M1 "
                                                  "C10=0001 C11=6 C12=1,000000 C13=12,0000 C14=02:40"));
        // No caption; the hours over columns 7 and 8.
        EXPECT_EQ(row(s.cells, 5), QStringLiteral("C7=6:30 C11=16 C12=2,500000 C13=32,0000 C14=6:50"));
        EXPECT_EQ(row(s.cells, 6), QString());
        EXPECT_TRUE(s.cells.contains(
            QStringLiteral("H6.2 |Lista realizarilor la angajati - faza de lucru : Taiere|")));
        EXPECT_TRUE(s.cells.contains(QStringLiteral("H7.2 |in : 02/05/2024 (05.2024)|")));
    }
}

TEST_F(CapacityListTest, ThePhaseWeekListSumsEmployeesIntoOneGroupRow) {
    struct Case {
        int cuSalVal;
        std::vector<const char*> rows;
    };
    const Case cases[] = {
        {0,
         {"C1=1 C3=02/05/2024 C4=M1 C5=0001 C6=6:30 C7=16 C8=32,0000 C9=6:50",
          "C1=2 C3=03/05/2024 C4=M1 C5=0001 C6=2:30 C7=5 C8=10,0000 C9=2:20",
          "C1=TOTAL : C6=9:00 C7=21 C8=42,0000 C9=9:10"}},
        {1,
         {"C1=1 C3=02/05/2024 C4=M1 C5=0001 C6=6:30 C7=16 C8=2,500000 C9=32,0000 C10=6:50",
          "C1=2 C3=03/05/2024 C4=M1 C5=0001 C6=2:30 C7=5 C8=0,750000 C9=10,0000 C10=2:20",
          "C1=TOTAL : C6=9:00 C7=21 C8=3,250000 C9=42,0000 C10=9:10"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cuSalVal);
        switches(c.cuSalVal, 1);
        ASSERT_TRUE(init());
        part->DBTx_Sapt->setText(QStringLiteral("18"));
        // Another letter case and trailing blanks: the same phase.
        const Shown s = phase(1, QStringLiteral("taiere  "), "2024-05-02", "2024-05-06");
        ASSERT_EQ(s.previews, 1);
        EXPECT_EQ(s.colCount, c.cuSalVal ? 10 : 9);
        for (size_t i = 0; i < c.rows.size(); ++i) EXPECT_EQ(row(s.cells, int(i) + 3), QLatin1String(c.rows[i])) << i;
        EXPECT_EQ(row(s.cells, 6), QString());
        EXPECT_TRUE(
            s.cells.contains(QStringLiteral("H7.2 |in saptamana : 18 (02/05/2024 - 06/05/2024 luna : 05.2024)|")));
    }
}

TEST_F(CapacityListTest, ThePhaseDescriptionIsMatchedAsTyped) {
    phaseDescriptions();
    ASSERT_TRUE(init());
    struct Case {
        QString typed;
        const char* cells;  // row 3, null: nothing found
    };
    const Case cases[] = {
        {QStringLiteral("Surfilare lungi"), "C1=1 C3=1 C4=Popescu Ion C5=8:00 C6=- C7=9:00 C8=1:00 C9=M3 C10=0001"},
        {QStringLiteral("SURFILARE LUNGI"), "C1=1 C3=1 C4=Popescu Ion C5=8:00 C6=- C7=9:00 C8=1:00 C9=M3 C10=0001"},
        {QStringLiteral("Calcat d'umar"), "C1=1 C3=2 C4=Ionescu Maria C5=9:00 C6=- C7=10:30 C8=1:30 C9=M3 C10=0002"},
        // A part of a description finds nothing; so does an empty box.
        {QStringLiteral("Surfilare"), nullptr},
        {QString(), nullptr},
        {QStringLiteral("'"), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        ws->setTextLCD(QString());
        const Shown s = phase(0, c.typed, "2024-05-21", "2024-05-21");
        if (!c.cells) {
            EXPECT_TRUE(noRows(s));
            continue;
        }
        ASSERT_EQ(s.previews, 1);
        EXPECT_TRUE(row(s.cells, 3).startsWith(QLatin1String(c.cells))) << row(s.cells, 3).toStdString();
        // One record only: the description longer than 15 characters is another phase.
        EXPECT_EQ(row(s.cells, 5), QString());
        EXPECT_TRUE(s.cells.contains(QStringLiteral("faza de lucru : ") + c.typed + QLatin1Char('|')));
    }
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QLatin1Char('#')).toStdString();
}

TEST_F(CapacityListTest, ThePhaseMonthListIsBoundByTheDateBoxes) {
    ASSERT_TRUE(init());
    const Shown s = phase(2, QStringLiteral("Calcat"), "2024-05-01", "2024-05-31");
    ASSERT_EQ(s.previews, 1);
    // M2 phase 1 on two dates, in date order; M2 phase 12 ("Calcat fin") is another phase.
    EXPECT_EQ(row(s.cells, 3), QStringLiteral("C1=1 C3=06/05/2024 C4=M2 C5=0001 C6=8:15 C7=12 C8=30,0000 C9=7:30"));
    EXPECT_EQ(row(s.cells, 4), QStringLiteral("C1=2 C3=20/05/2024 C4=M2 C5=0001 C6=1:05 C7=2 C8=3,0000 C9=1:05"));
    EXPECT_EQ(row(s.cells, 5), QStringLiteral("C1=TOTAL : C6=9:20 C7=14 C8=33,0000 C9=8:35"));
    EXPECT_TRUE(s.cells.contains(QStringLiteral("H7.2 |in luna : 05.2024|")));
    const Shown half = phase(2, QStringLiteral("Calcat"), "2024-05-01", "2024-05-15");
    ASSERT_EQ(half.previews, 1);
    EXPECT_EQ(row(half.cells, 4), QStringLiteral("C1=TOTAL : C6=8:15 C7=12 C8=30,0000 C9=7:30"));
}

TEST_F(CapacityListTest, TheNormListByTheMonthSwitches) {
    vars.values[QStringLiteral("GCf_CursSch")] = Value(4.9);
    exec(*conn, QStringLiteral("UPDATE pProduse SET Deco_Faza=0.2, Buc_Norm=10, Timp_Norm='6' WHERE Anul=2024 AND Luna=5"));
    exec(*conn, QStringLiteral("UPDATE pProduse SET Deco_Faza=1.5, Buc_Norm=40.5, Timp_Norm='12' WHERE Anul=2024 AND "
                               "Luna=5 AND Model='M1' AND Nr_Faza=1"));
    // A model without phases does not appear.
    exec(*conn, QStringLiteral("INSERT INTO pEProduse (Cod_Unit, Anul, Luna, Model, Den_Model) VALUES "
                               "(1, 2024, 5, 'M0', 'Fara faze')"));
    struct Case {
        int cuSalVal, inRon, cols;
        const char* heading2;
        const char* phase1;
    };
    const Case cases[] = {
        {0, 1, 10, "C4=NrCrt C5=Descriere C7=Buc. C8=Tarif (lei) C9=Timp C10=CCost",
         "C4=0001 C5=Taiere C7=40,50 C8=1,500000 C9=12 C10=C1"},
        // 1.5 euro at 4.9: 7.35 lei, with two or four decimals.
        {1, 0, 11, "C4=NrCrt C5=Descriere C7=Buc. C8=Tarif (euro) C9=Lei C10=Timp C11=CCost",
         "C4=0001 C5=Taiere C7=40,50 C8=1,500000 C9=7,35 C10=12 C11=C1"},
        {1, 1, 11, "C4=NrCrt C5=Descriere C7=Buc. C8=Tarif (euro) C9=Lei C10=Timp C11=CCost",
         "C4=0001 C5=Taiere C7=40,50 C8=1,500000 C9=7,3500 C10=12 C11=C1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase1);
        switches(c.cuSalVal, c.inRon);
        ASSERT_TRUE(init());
        const Shown s = print(Norme());
        ASSERT_EQ(s.previews, 1);
        EXPECT_EQ(s.colCount, c.cols);
        EXPECT_EQ(row(s.cells, 1), QStringLiteral("C1=Nr. Crt. C4=Cod C6=Denumire C7=Norma"));
        EXPECT_EQ(row(s.cells, 2), QLatin1String(c.heading2));
        EXPECT_EQ(row(s.cells, 3), QStringLiteral("C3=1 C4=M1 C6=Camasa"));
        EXPECT_EQ(row(s.cells, 4), QLatin1String(c.phase1));
        EXPECT_TRUE(row(s.cells, 5).startsWith(QStringLiteral("C4=0002 C5=Coasere C7=10,00 C8=0,200000")));
        EXPECT_EQ(row(s.cells, 6), QStringLiteral("C3=2 C4=M2 C6=Pantalon"));
        EXPECT_TRUE(row(s.cells, 7).startsWith(QStringLiteral("C4=0001 C5=Calcat C7=10,00")));
        EXPECT_TRUE(row(s.cells, 8).startsWith(QStringLiteral("C4=0012 C5=Calcat fin C7=10,00")));
        EXPECT_EQ(row(s.cells, 9), QString());
        EXPECT_TRUE(s.cells.contains(QStringLiteral("H6.2 |Lista normelor pentru realizare 100%|")));
        EXPECT_TRUE(s.cells.contains(QStringLiteral("H7.2 |luna : 05.2024|")));
    }
}

TEST_F(CapacityListTest, TheNormListOfAMonthWithoutModels) {
    exec(*conn, QStringLiteral("DELETE FROM pEProduse WHERE Anul=2024 AND Luna=5"));
    ASSERT_TRUE(init());
    ws->setTextLCD(QString());
    EXPECT_TRUE(noRows(print(Norme())));
}

TEST_F(CapacityListTest, AFailedQueryIsReportedAsEachListSays) {
    ASSERT_TRUE(init());
    exec(*conn, QStringLiteral("DROP TABLE pProduse"));
    struct Case {
        QString list;
        int per;
        const char* name;
        bool shown;
    };
    const Case cases[] = {{Capacitate(), 0, "DetModFz", false},       {Capacitate(), 1, "RcsCapacitPersSap", true},
                          {Capacitate(), 2, "RcsCapacitPersLun", false}, {Faze(), 0, "FazeDeLucruZil", true},
                          {Faze(), 1, "FazeDeLucruSap", true},         {Faze(), 2, "FazeDeLucruLun", true},
                          {Norme(), 0, "Norme", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t before = ws->log().size();
        boxes.texts.clear();
        part->DBtx_Marca->setText(QStringLiteral("1"));
        part->DBtx_DescFaza->setText(QStringLiteral("Taiere"));
        const Shown s = run(c.list, c.per, "2024-05-02", "2024-05-06");
        EXPECT_EQ(s.previews, 0);
        EXPECT_FALSE(corvalt::plugins::listcore::frmC_Tabulor::Current());
        const QString text = QStringLiteral("Eroare la obtinerea recordset-ului ") + QLatin1String(c.name);
        bool logged = false;
        for (size_t i = before; i < ws->log().size(); ++i) {
            const auto& e = ws->log()[i];
            if (e.level == QLatin1String("e") && e.message == text) logged = e.context.contains(QStringLiteral(" - "));
        }
        EXPECT_TRUE(logged);
        if (c.shown) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, corvalt::widgets::testing::kWaitMs));
            EXPECT_TRUE(boxes.texts[0].startsWith(QStringLiteral("Eroare - "))) << boxes.texts[0].toStdString();
        } else {
            QApplication::processEvents();
            EXPECT_TRUE(boxes.texts.isEmpty());
        }
    }
}

TEST_F(CapacityListTest, AnArchivedMonthReadsTheTwins) {
    // April's switches: without seconds, new lei, no pay in currency.
    SetMonthRow(*conn, QStringLiteral("pCfgExt"), 2024, 4, QStringLiteral("MkTEch=0, CuSalVal=0"));
    SetMonthRow(*conn, QStringLiteral("pArhCfgExt"), 2024, 4, QStringLiteral("CuSalVal=0"));
    SetMonthRow(*conn, QStringLiteral("pCfgLuna"), 2024, 4, QStringLiteral("InRON=1"));
    ASSERT_TRUE(init(2024, 4, true));
    // April's one record: 1.30 hours, 5 lei, 01:30 of equivalent time.
    const Shown cap = capacity(2, "1", "", "");
    ASSERT_EQ(cap.previews, 1) << boxes.texts.join(QLatin1Char('#')).toStdString();
    EXPECT_EQ(row(cap.cells, 3), QStringLiteral("C2=1 C3=10/04/2024 C4=1:30 C5=5,0000 C6=1:30"));
    EXPECT_EQ(row(cap.cells, 4), QStringLiteral("C1=TOTAL : C4=1:30 C5=5,0000 C6=1:30"));
    const Shown ph = phase(0, QStringLiteral("Taiere arh"), "2024-04-10", "2024-04-10");
    ASSERT_EQ(ph.previews, 1);
    EXPECT_TRUE(row(ph.cells, 3).startsWith(QStringLiteral("C1=1 C3=1 C4=Popescu Ion C5=8:00 C6=- C7=9:30 C8=1:30")));
    // The working month's phase is not April's.
    ws->setTextLCD(QString());
    EXPECT_TRUE(noRows(phase(0, QStringLiteral("Taiere"), "2024-04-10", "2024-04-10")));
}

}  // namespace
}  // namespace corvalt::plugins::productiontest
