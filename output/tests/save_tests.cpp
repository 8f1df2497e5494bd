// The output window's co-worker boxes, the save of records and catalogue entries,
// and the delete, against the fixture's month.
#include "output/tests/entry_support.h"

#include <QProcess>
#include <QPushButton>

#include "platform/value/Error.h"
#include "output/tests/holder_support.h"
#include "platform/host/HalmereMessageBox.h"
#include "shell/MonthDoor.h"
#include "shell/SavedRows.h"
#include "shell/modGenerals.h"

namespace corvalt::output {

using namespace outputtest;
using corvalt::host::IDNO;
using corvalt::host::IDYES;

namespace {

class SaveTest : public EntryTest {
protected:
    static int count(const QString& where) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM pRealizat WHERE ") + where).toInt32();
    }
    static double lei(int marca) {
        return scalar(QStringLiteral("SELECT LeiAcord FROM pExtensii WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND "
                                     "Marca=%1")
                          .arg(marca))
            .toDouble();
    }
    QStringList boxes() const {
        QStringList out;
        for (QLineEdit* m : panel().DBtx_Marca) out << m->text();
        return out;
    }
    // Phase 7 of product P1 typed in a new catalogue entry (F8), not saved yet.
    void newPhaseSeven() {
        phases();
        press(Qt::Key_F8);
        RealPanel& p = panel();
        p.DBtx_NrFaza->setText(QStringLiteral("7"));
        p.DBtx_DescFaza->setText(QStringLiteral("Taiere"));
        p.txFm_BucNorm->setText(QStringLiteral("2"));
        p.txTm_TimpNorm->setText(QStringLiteral("01:00"));
        p.txFm_DecoNorm->setText(QStringLiteral("1.5"));
        p.DBtx_CCost->setText(QStringLiteral("C7"));
    }
    // Fails every statement that contains `part`.
    static void failOn(const QString& part) {
        frmC_Real::BeforeStatement = [part](const QString& sql) {
            if (sql.contains(part)) throw corvalt::Error(5, QStringLiteral("test"), QStringLiteral("injected"));
        };
    }
    // A new combined record as the clerk goes: the date (leaving it proposes the start
    // and gives the type the focus), then the type (leaving it lays the type's rows out).
    void chooseType(int index) {
        RealPanel& p = panel();
        p.setDateText(QStringLiteral("2024-05-11"));
        p.cb_TipReal->setFocus();
        QApplication::processEvents();
        p.cb_TipReal->setCurrentIndex(index);
        p.DBtx_LeiNorm->setFocus();
        QApplication::processEvents();
    }
    static QString failure(const char* tail) {
        return QStringLiteral("Eroare la actualizare... RealValid\r\r") + QLatin1String(tail);
    }
};

TEST_F(SaveTest, TheCoworkerListAndItsBoxes) {
    struct Case {
        const char* typed;
        QStringList boxes;
        const char* list;
    };
    const Case cases[] = {
        {"6,5", {"6", "5", "", "", ""}, "6,5"},
        {"6,5,999", {"6", "5", "", "", ""}, "6,5"},
        {"1,6,5,9001,5,6", {"1", "6", "5", "9001", ""}, "1,6,5,9001"},
        {"6,,5", {"6", "", "5", "", ""}, "6,5"},
        {"6,2", {"6", "", "", "", ""}, "6"},  // 2 has output only from the next month
    };
    list(0);
    press(Qt::Key_F8);
    RealPanel& p = panel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        type(p.DBtx_AlteMarci2, QLatin1String(c.typed));
        EXPECT_EQ(boxes(), c.boxes);
        EXPECT_EQ(p.DBtx_AlteMarci2->text(), QLatin1String(c.list));
        EXPECT_EQ(p.DBtx_AlteMarci->text(), QLatin1String(c.list));
    }
    type(p.DBtx_AlteMarci2, QStringLiteral("6,5"));
    EXPECT_EQ(p.DBtx_Pers[0]->text(), QStringLiteral("Marin Elena"));
    EXPECT_EQ(p.DBtx_Pers[1]->text(), QStringLiteral("Inactiv Radu"));
    type(p.DBtx_Marca[2], QStringLiteral("1"));
    EXPECT_EQ(p.DBtx_Pers[2]->text(), QStringLiteral("Popescu Ion"));
    EXPECT_EQ(p.DBtx_AlteMarci2->text(), QStringLiteral("6,5,1"));
    // A number that is no one's keeps its box and changes no list.
    type(p.DBtx_Marca[3], QStringLiteral("999"));
    EXPECT_EQ(p.DBtx_Marca[3]->text(), QStringLiteral("999"));
    EXPECT_EQ(p.DBtx_AlteMarci2->text(), QStringLiteral("6,5,1"));
    // Emptying a box changes nothing else until a number is found or the list is left.
    type(p.DBtx_Marca[1], QString());
    EXPECT_EQ(p.DBtx_AlteMarci2->text(), QStringLiteral("6,5,1"));
    EXPECT_EQ(p.DBtx_Pers[1]->text(), QStringLiteral("Inactiv Radu"));
    // Leaving the list for its button reads it (999 drops out), and the button reads
    // the new list again over the boxes.
    p.DBtx_AlteMarci2->setFocus();
    QApplication::processEvents();
    p.DBtx_AlteMarci2->setText(QStringLiteral("6,999,1"));
    QTest::mouseClick(p.btn_AlteMarci2, Qt::LeftButton);
    EXPECT_EQ(p.DBtx_AlteMarci2->text(), QStringLiteral("6,1"));
    EXPECT_EQ(boxes(), (QStringList{"6", "1", "", "", ""}));
    // Abandoning empties the boxes for the next entry.
    press(Qt::Key_Escape);
    press(Qt::Key_F8);
    EXPECT_EQ(boxes(), (QStringList{"", "", "", "", ""}));
    EXPECT_TRUE(p.DBtx_AlteMarci2->text().isEmpty());
}

TEST_F(SaveTest, TheNameLookupKeepsToTheUnitsMonth) {
    EXPECT_EQ(frmC_Real::CoworkerName(QStringLiteral(" 6 ")), QStringLiteral("Marin Elena"));
    for (const char* n : {"2", "3", "999", "6a", ""}) EXPECT_TRUE(frmC_Real::CoworkerName(QLatin1String(n)).isEmpty()) << n;
    CCod_Unit = 2;
    EXPECT_TRUE(frmC_Real::CoworkerName(QStringLiteral("6")).isEmpty());
    CCod_Unit = 1;
    GCf_L_s = 4;
    EXPECT_TRUE(frmC_Real::CoworkerName(QStringLiteral("6")).isEmpty());
    GCf_L_s = 5;
}

TEST_F(SaveTest, APieceWorkRecordWithCoworkersAndItsModification) {
    list(0);
    auto records = window->Shown();
    const int listed = records->RecCount();
    press(Qt::Key_F8);
    RealPanel& p = panel();
    validPiece();
    p.DBtx_Marca[0]->setText(QStringLiteral("6"));
    p.DBtx_Marca[2]->setText(QStringLiteral("5"));
    p.DBtx_Marca[4]->setText(QStringLiteral("9001"));
    host.clear();
    press(Qt::Key_F9);
    ASSERT_EQ(window->ModEditare(), 0) << lastBox().toStdString();
    const int id = scalar(QStringLiteral("SELECT Real_Id FROM pRealizat WHERE Marca=1 AND Data='2024-05-10' AND "
                                         "Ora_Start=8"))
                       .toInt32();
    EXPECT_EQ(rows(QStringLiteral("SELECT Marca, AlteMarci, Real_IdSursa, Buc_Faza, LeiRz_Faza, Ore_Ech FROM "
                                   "pRealizat WHERE Real_Id=%1 OR Real_IdSursa=%1 ORDER BY Real_Id")
                        .arg(id)),
              (QStringList{"1|6,5,9001||3|7.5|01:30", QStringLiteral("6||%1|3|7.5|01:30").arg(id),
                           QStringLiteral("5||%1|3|7.5|01:30").arg(id), QStringLiteral("9001||%1|3|7.5|01:30").arg(id)}));
    for (int m : {1, 6, 5}) EXPECT_GT(lei(m), 0.0) << "recomputed: " << m;
    // The list shows the new row at its end, with its key, without a new read.
    EXPECT_EQ(window->Shown(), records);
    EXPECT_EQ(records->RecCount(), listed + 1);
    records->MoveLast();
    EXPECT_EQ(records->Fields()->Item("Real_Id")->Value().toInt32(), id);
    EXPECT_EQ(records->Fields()->Item("AlteMarci")->Value().toText(), QStringLiteral("6,5,9001"));

    // Modified without co-workers: the list empties, the copies go and the removed
    // co-workers no longer count the output.
    press(Qt::Key_F6);
    ASSERT_EQ(window->ModEditare(), 2);
    EXPECT_EQ(boxes(), (QStringList{"6", "5", "9001", "", ""}));
    EXPECT_EQ(p.DBtx_Pers[2]->text(), QStringLiteral("Post vacant"));
    for (QLineEdit* m : p.DBtx_Marca) m->clear();
    press(Qt::Key_F9);
    ASSERT_EQ(window->ModEditare(), 0) << lastBox().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT AlteMarci FROM pRealizat WHERE Real_Id=%1").arg(id)).toText(), QString());
    EXPECT_EQ(count(QStringLiteral("Real_IdSursa=%1").arg(id)), 0);
    EXPECT_EQ(lei(5), 0.0);
    EXPECT_GT(lei(6), 0.0) << "still a co-worker of the fixture's record";
    EXPECT_EQ(records->RecCount(), listed + 1);
}

TEST_F(SaveTest, AFailureAfterTheMainRowUndoesTheWholeSave) {
    list(0);
    auto records = window->Shown();
    const int listed = records->RecCount();
    const int before = count(QStringLiteral("1=1"));
    press(Qt::Key_F8);
    validPiece();
    panel().DBtx_Marca[0]->setText(QStringLiteral("6"));
    failOn(QStringLiteral("Real_IdSursa) VALUES"));
    press(Qt::Key_F9);
    EXPECT_EQ(lastBox(), failure("5 - injected"));
    EXPECT_EQ(window->ModEditare(), 1) << "the panel stays as typed";
    EXPECT_EQ(panel().DBtx_BucReal->text(), QStringLiteral("3"));
    EXPECT_EQ(count(QStringLiteral("1=1")), before);
    EXPECT_EQ(lei(kPiece), 0.0) << "the recomputation is undone too";
    EXPECT_EQ(records->RecCount(), listed);
}

TEST_F(SaveTest, ARecordDeletedMeanwhileIsNotSaved) {
    list(0);
    rowOf("Data", QStringLiteral("2024-05-02"));
    press(Qt::Key_F6);
    ASSERT_EQ(window->ModEditare(), 2);
    panel().refreshPhase();
    exec(QStringLiteral("DELETE FROM pRealizat WHERE Data='2024-05-02' AND Marca=1"));
    press(Qt::Key_F9);
    EXPECT_TRUE(lastBox().startsWith(failure("3021 - "))) << lastBox().toStdString();
    EXPECT_EQ(window->ModEditare(), 2);
}

// ---- a modify over a record another program changed since it was opened ----

inline const char* const kOtherDatabaseVar = "CORVALT_TEST_OUTPUT_OTHER_DATABASE";
inline const char* const kOtherStatementVar = "CORVALT_TEST_OUTPUT_OTHER_STATEMENT";

// The other program's store, skipped unless a test below started it.
TEST(OutputRecordOther, Stores) {
    if (qEnvironmentVariableIsEmpty(kOtherDatabaseVar)) GTEST_SKIP() << "run by another test only";
    schema::fixture::StoreInParents(kOtherDatabaseVar, {qEnvironmentVariable(kOtherStatementVar)});
}

// Employee 1's piece-work record of 02.05.2024 (07:05 to 09:35, phase 1 of P1, 3
// pieces) opened with F6; the clerk changes one box, another program stores `other`
// into the record, the clerk saves and answers the question. Saved anyway: his box as
// he typed it, the other's columns where he left the box as shown (the end 09:35 he
// did not touch stays the other's 10:00), and the list shows the record so; declined:
// the other's record untouched, the panel still open. The record by hand, as
// `expected` finds it.
TEST_F(SaveTest, AModifyOverAnotherProgramsChangeAsksAndKeepsItsColumns) {
    struct Case {
        const char* name;
        const char* other;  // SET ... of the record
        const char* date;   // the clerk's date box, or none
        const char* pieces; // the clerk's pieces box, or none
        int answer;
        const char* expected;  // WHERE ... of the record after the save
        const char* listed;    // saved: the list's row, "date|from|to|pieces"
        bool listedOnly = false;  // stored after the list was read, before F6
    };
    const Case cases[] = {
        {"another column, saved anyway", "Ora_Stop=10, Min_Stop=0", "2024-05-03", nullptr, IDYES,
         "Data='2024-05-03' AND Ora_Start=7 AND Min_Start=5 AND Ora_Stop=10 AND Min_Stop=0 AND Buc_Faza=3",
         "2024-05-03|07:05|10:00|3"},
        {"another column, declined", "Ora_Stop=10, Min_Stop=0", "2024-05-03", nullptr, IDNO,
         "Data='2024-05-02' AND Ora_Stop=10 AND Min_Stop=0 AND Buc_Faza=3", nullptr},
        // The same column: the clerk's 4 pieces over the other's 5.
        {"same column, saved anyway", "Buc_Faza=5", nullptr, "4", IDYES,
         "Data='2024-05-02' AND Ora_Stop=9 AND Min_Stop=35 AND Buc_Faza=4", "2024-05-02|07:05|09:35|4"},
        // Stored while the list showed 09:35, before the modify began: the panel shows
        // the list's 09:35, so the save asks all the same.
        {"another column before F6, saved anyway", "Ora_Stop=10, Min_Stop=0", "2024-05-03", nullptr, IDYES,
         "Data='2024-05-03' AND Ora_Stop=10 AND Min_Stop=0 AND Buc_Faza=3", "2024-05-03|07:05|10:00|3", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("UPDATE pRealizat SET Data='2024-05-02', Ora_Stop=9, Min_Stop=35, Buc_Faza=3 WHERE "
                            "Cod_Unit=1 AND Marca=1 AND Ora_Start=7 AND Min_Start=5"));
        list(0);
        rowOf("Data", QStringLiteral("2024-05-02"));
        const auto other = [&c] {
            schema::fixture::StoreByOtherProgram(
                QStringLiteral("OutputRecordOther.Stores"), kOtherDatabaseVar, DBConn->ConnectionString(),
                kOtherStatementVar,
                QStringLiteral("UPDATE pRealizat SET ") + QLatin1String(c.other) +
                    QStringLiteral(" WHERE Cod_Unit=1 AND Marca=1 AND Ora_Start=7 AND Min_Start=5"));
        };
        if (c.listedOnly) other();
        press(Qt::Key_F6);
        ASSERT_EQ(window->ModEditare(), 2);
        panel().refreshPhase();
        if (c.date) panel().setDateText(QLatin1String(c.date));
        if (c.pieces) panel().DBtx_BucReal->setText(QLatin1String(c.pieces));
        if (!c.listedOnly) other();
        host.clear();
        host.answer = c.answer;
        press(Qt::Key_F9);
        ASSERT_FALSE(host.boxes.empty());
        EXPECT_EQ(host.boxes[0].text, shell::ChangedSinceShown(QStringLiteral("Datele realizarii marcii 1 din "
                                                                              "2024-05-02")));
        EXPECT_EQ(host.boxes[0].flags, shell::kSaveAnywayButtons);
        EXPECT_EQ(host.boxes.size(), size_t(1)) << lastBox().toStdString();
        EXPECT_EQ(count(QStringLiteral("Cod_Unit=1 AND Marca=1 AND Ora_Start=7 AND Min_Start=5 AND ") +
                        QLatin1String(c.expected)),
                  1);
        EXPECT_EQ(window->ModEditare(), c.answer == IDYES ? 0 : 2);
        if (c.listed) {
            // The list shows the record as stored, the other's columns in it.
            QStringList listed;
            auto rs = window->Shown();
            for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
                if (rs->Fields()->Item("Ora_Start")->Value().toInt32() == 7 &&
                    rs->Fields()->Item("Min_Start")->Value().toInt32() == 5)
                    listed << rs->Fields()->Item("Data")->Value().toDate().toIso() + QLatin1Char('|') +
                                  rs->Fields()->Item("de_la")->Value().toText().trimmed() + QLatin1Char('|') +
                                  rs->Fields()->Item("pana_la")->Value().toText().trimmed() + QLatin1Char('|') +
                                  rs->Fields()->Item("Buc_Faza")->Value().toInvariantString();
            EXPECT_EQ(listed, QStringList{QLatin1String(c.listed)});
        }
        if (window->ModEditare() != 0) press(Qt::Key_F10);
        host.answer = IDNO;
        window->close();
        delete window.data();
        QApplication::processEvents();
    }
}

TEST_F(SaveTest, AForemanKeepsARecordInItsMonth) {
    CurrentUser.Role = QStringLiteral("idMaistru");
    clock->set(corvalt::Date::fromYmd(2024, 6, 2));
    list(0);
    rowOf("Data", QStringLiteral("2024-05-02"));
    press(Qt::Key_F6);
    ASSERT_EQ(window->ModEditare(), 2);
    panel().refreshPhase();
    panel().setDateText(QStringLiteral("2024-06-01"));
    press(Qt::Key_F9);
    EXPECT_EQ(lastBox(), QStringLiteral("Nu puteti schimba luna/anul de realizare...\r\rApelati la SERVICIUL "
                                        "SALARIZARE"));
    EXPECT_EQ(window->ModEditare(), 2);
    panel().setDateText(QStringLiteral("2024-05-03"));
    press(Qt::Key_F9);
    EXPECT_EQ(window->ModEditare(), 0) << lastBox().toStdString();
    EXPECT_EQ(count(QStringLiteral("Marca=1 AND Data='2024-05-03' AND Ora_Start=7")), 1);
}

TEST_F(SaveTest, ACombinedPieceWorkRecordNeedsItsTypeAndKeepsItsPercentage) {
    list(4);
    auto records = window->Shown();
    press(Qt::Key_F8);
    press(Qt::Key_F9);
    EXPECT_EQ(lastBox(), QStringLiteral("Tipul realizarii este obligatoriu..."));
    EXPECT_EQ(focused(), QStringLiteral("cb_TipReal"));
    RealPanel& p = panel();
    chooseType(0);
    EXPECT_EQ(p.Start(), QStringLiteral("00:00")) << "no record that day";
    RealPanel::setTimeText(p.DFtx_Interval[0], QStringLiteral("08:00"));
    RealPanel::setTimeText(p.DFtx_Interval[1], QStringLiteral("09:00"));
    p.DBtx_Model->setText(QStringLiteral("P1"));
    p.DBtx_NrFaza->setText(QStringLiteral("1"));
    p.DBtx_BucReal->setText(QStringLiteral("4"));
    p.DBtx_ProcReal->setText(QStringLiteral("150.5"));
    const double proc = 150.5;
    p.DBtx_LeiNorm->setFocus();
    QApplication::processEvents();
    press(Qt::Key_F9);
    ASSERT_EQ(window->ModEditare(), 0) << lastBox().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT ProcReal_Faza FROM pRealizat WHERE Marca=1 AND Data='2024-05-11' AND "
                                    "Ora_Start=8"))
                  .toDouble(),
              proc);
    records->MoveLast();
    EXPECT_EQ(records->Fields()->Item("TipReal")->Value().toInt32(), 0);
    EXPECT_EQ(records->Fields()->Item("Buc_Faza")->Value().toDouble(), 4.0);
}

TEST_F(SaveTest, ACombinedTimeWorkRecordShowsItsRateInTheProductColumns) {
    list(4);
    auto records = window->Shown();
    press(Qt::Key_F8);
    RealPanel& p = panel();
    chooseType(1);
    RealPanel::setTimeText(p.DFtx_Interval[0], QStringLiteral("08:00"));
    RealPanel::setTimeText(p.DFtx_Interval[1], QStringLiteral("10:00"));
    p.DBtx_CodTar->setText(QStringLiteral("T1"));
    press(Qt::Key_F9);
    EXPECT_EQ(lastBox(), QStringLiteral("Date invalide. Va rugam sa corectati ... \r\rDepasire la DECONTAREA IN LEI "
                                        "(0.0001-9999.9999) ?"));
    EXPECT_EQ(focused(), QStringLiteral("DBtx_CodTar"));
    p.DBtx_LeiNorm->setText(QStringLiteral("40"));
    press(Qt::Key_F9);
    ASSERT_EQ(window->ModEditare(), 0) << lastBox().toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT Cod_Tarif, Model, Nr_Faza, LeiRz_Faza FROM pRealizat WHERE Marca=1 AND "
                                  "Data='2024-05-11'")),
              (QStringList{"T1|||40"}));
    records->MoveLast();
    EXPECT_EQ(records->Fields()->Item("TipReal")->Value().toInt32(), 1);
    EXPECT_EQ(records->Fields()->Item("Model")->Value().toText(), QStringLiteral("T1"));
    EXPECT_EQ(records->Fields()->Item("Nr_Faza")->Value().toText(), QStringLiteral("Montaj"));
}

TEST_F(SaveTest, APercentageAbove105IsSignalled) {
    ASSERT_TRUE(open());
    for (const char* proc : {"105", "105.01"}) {
        exec(QStringLiteral("UPDATE pExtensii SET ProcReal=%1 WHERE Marca=1").arg(QLatin1String(proc)));
        zhost->setStatusText(QString());
        window->CheckProcReal(kPiece);
        EXPECT_EQ(zhost->statusText(), QLatin1String(proc) == QLatin1String("105")
                                           ? QString()
                                           : QStringLiteral("Procent realizare:105.01 depaseste 105 pentru marca: 1"));
    }
}

TEST_F(SaveTest, CatalogueEntries) {
    // A phase: the cost centre right-aligned in capitals, the description intact.
    phases();
    press(Qt::Key_F8);
    RealPanel& p = panel();
    p.DBtx_NrFaza->setText(QStringLiteral("7"));
    p.DBtx_DescFaza->setText(QStringLiteral("Taiere d'aur"));
    p.txFm_BucNorm->setText(QStringLiteral("2"));
    p.txTm_TimpNorm->setText(QStringLiteral("01:00"));
    p.txFm_DecoNorm->setText(QStringLiteral("1.5"));
    p.DBtx_CCost->setText(QStringLiteral("ABCDE"));
    press(Qt::Key_F9);
    EXPECT_TRUE(lastBox().startsWith(failure("13 - "))) << lastBox().toStdString();
    EXPECT_EQ(window->ModEditare(), 1);
    p.DBtx_CCost->setText(QStringLiteral("c7"));
    press(Qt::Key_F9);
    ASSERT_EQ(window->ModEditare(), 0) << lastBox().toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT Desc_Faza, CentCost, Timp_Norm FROM pProduse WHERE Cod_Unit=1 AND "
                                   "Model='P1' AND Nr_Faza=7")),
              (QStringList{"Taiere d'aur|  C7|01:00"}));
    host.answer = 7;
    window->close();
    QApplication::processEvents();

    // A rate: the account right-aligned in capitals; the name in capitals only when added.
    list(3);
    press(Qt::Key_F8);
    panel().DBtx_CodTar->setText(QStringLiteral("T7"));
    panel().DBtx_DenTar->setText(QStringLiteral("montaj nou"));
    panel().txFm_DecoTar->setText(QStringLiteral("12"));
    panel().DBtx_CCost->setText(QStringLiteral("C1"));
    panel().DBtx_Cont->setText(QStringLiteral("abcd"));
    press(Qt::Key_F9);
    ASSERT_EQ(window->ModEditare(), 0) << lastBox().toStdString();
    EXPECT_EQ(rows(QStringLiteral("SELECT Den_Tarif, Cont FROM pTarife WHERE Cod_Unit=1 AND Cod_Tarif='T7'")),
              (QStringList{"MONTAJ NOU|      ABCD"}));
    rowOf("Cod_Tarif", QStringLiteral("T7"));
    press(Qt::Key_F6);
    panel().DBtx_DenTar->setText(QStringLiteral("montaj fin"));
    press(Qt::Key_F9);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Den_Tarif FROM pTarife WHERE Cod_Tarif='T7'")).toText(),
              QStringLiteral("montaj fin"));
    host.answer = 7;
    window->close();
    QApplication::processEvents();

    // A product renamed in its month takes its phases and the month's records with it;
    // a code the month already has is refused and changes nothing.
    list(1);
    rowOf("Model", QStringLiteral("P1"));
    press(Qt::Key_F6);
    EXPECT_EQ(window->ModelVechi(), QStringLiteral("P1"));
    panel().DBtx_Model->setText(QStringLiteral("O'K"));
    press(Qt::Key_F9);
    EXPECT_TRUE(lastBox().startsWith(failure(""))) << lastBox().toStdString();
    EXPECT_EQ(window->ModEditare(), 2);
    EXPECT_EQ(count(QStringLiteral("Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Model='P1'")), 9);
    panel().DBtx_Model->setText(QStringLiteral("P9"));
    press(Qt::Key_F9);
    ASSERT_EQ(window->ModEditare(), 0) << lastBox().toStdString();
    EXPECT_EQ(window->ModelVechi(), QStringLiteral("P9"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM pProduse WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND "
                                    "Model='P9'"))
                  .toInt32(),
              5);
    EXPECT_EQ(count(QStringLiteral("Cod_Unit=1 AND Model='P9'")), 9);
    EXPECT_EQ(count(QStringLiteral("Cod_Unit=2 AND Model='P1'")), 1) << "another unit keeps its code";
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM pArhProduse WHERE Model='P1'")).toInt32(), 1);
}

TEST_F(SaveTest, DeletingAsksTwiceAndTakesTheCopies) {
    list(0);
    rowOf("Real_Id", QString::number(sharedId));
    host.answer = 7;
    press(Qt::Key_F5);
    ASSERT_EQ(host.boxes.size(), 1u);
    EXPECT_EQ(count(QStringLiteral("Real_Id=%1").arg(sharedId)), 1) << "No keeps it";
    host.clear();
    host.answer = 6;
    press(Qt::Key_F5);
    ASSERT_EQ(host.boxes.size(), 2u);
    EXPECT_TRUE(host.boxes[0].text.startsWith(QStringLiteral("Stergeti inregistrarea ?\n\nProdus : P1 - Faza : 1")));
    EXPECT_TRUE(host.boxes[1].text.startsWith(QStringLiteral("SIGUR stergeti inregistrarea ?\n\n")));
    EXPECT_EQ(host.boxes[1].title, QStringLiteral("Atentie"));
    EXPECT_EQ(count(QStringLiteral("Real_Id=%1 OR Real_IdSursa=%1").arg(sharedId)), 0);
    host.answer = 7;
    window->close();
    QApplication::processEvents();
}

TEST_F(SaveTest, DeletingACopyTakesOnlyTheCopy) {
    list(0, kIdle);
    host.answer = 6;
    press(Qt::Key_F5);
    EXPECT_EQ(count(QStringLiteral("Real_IdSursa=%1").arg(sharedId)), 0);
    EXPECT_EQ(count(QStringLiteral("Real_Id=%1").arg(sharedId)), 1);
}

TEST_F(SaveTest, AFailedDeleteLeavesTheRecordAndItsRow) {
    list(0);
    auto records = window->Shown();
    const int listed = records->RecCount();
    rowOf("Real_Id", QString::number(sharedId));
    failOn(QStringLiteral("AND Real_IdSursa="));
    host.answer = 6;
    press(Qt::Key_F5);
    EXPECT_EQ(lastBox(), QStringLiteral("5 - injected"));
    EXPECT_EQ(count(QStringLiteral("Real_Id=%1 OR Real_IdSursa=%1").arg(sharedId)), 2);
    EXPECT_EQ(records->RecCount(), listed);
}

TEST_F(SaveTest, UsedCatalogueEntriesAreNotDeleted) {
    struct Case {
        int item;
        bool phases;
        const char* field;
        const char* used;
        const char* refusal;
        const char* unused;
        const char* gone;  // the table and condition of the unused entry
    };
    const Case cases[] = {
        {1, false, "Model", "P1", "Produsul nu poate fi sters, deoarece are faze asociate", "P2",
         "pEProduse WHERE Model='P2'"},
        {1, true, "Nr_Faza", "1", "Faza nu poate fi stearsa, deoarece are realizari acord asociate", "4",
         "pProduse WHERE Model='P1' AND Nr_Faza=4"},
        {3, false, "Cod_Tarif", "T1", "Tariful nu poate fi sters, deoarece are realizari regie asociate", "T2",
         "pTarife WHERE Cod_Tarif='T2'"},
    };
    host.answer = 6;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        if (c.phases)
            phases();
        else
            list(c.item);
        rowOf(c.field, QLatin1String(c.used));
        host.clear();
        press(Qt::Key_F5);
        EXPECT_EQ(lastBox(), QLatin1String(c.refusal));
        rowOf(c.field, QLatin1String(c.unused));
        press(Qt::Key_F5);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(c.gone) +
                         QStringLiteral(" AND Cod_Unit=1 AND Anul=2024 AND Luna=5"))
                      .toInt32(),
                  0);
        window->close();
        QApplication::processEvents();
    }
}

TEST_F(SaveTest, AForemanPastTheDeadlineDeletesNothingWithoutAWord) {
    CurrentUser.Role = QStringLiteral("idMaistru");
    clock->set(corvalt::Date::fromYmd(2024, 6, 4));
    list(0);
    rowOf("Data", QStringLiteral("2024-05-02"));
    host.clear();
    host.answer = 6;
    press(Qt::Key_F5);
    EXPECT_TRUE(host.boxes.empty());
    EXPECT_EQ(count(QStringLiteral("Cod_Unit=1 AND Marca=1 AND Data='2024-05-02'")), 1);
}

// The child: holds the fixture's month as a closing does while its calendar window
// waits (the month's lock on its session, the holder's row naming the closing), until
// told to go on; then lets go.
TEST(OutputDoorChild, HoldsTheMonthAsAClosingDoes) {
    const QString database = qEnvironmentVariable(kHolderDatabaseVar);
    if (database.isEmpty()) GTEST_SKIP() << "run by SaveTest only";
    auto conn = stravon::DBConnection::create();
    conn->OpenConnection(database);
    const int32_t space = shell::MonthLockSpace(1), key = shell::MonthLockKey(2024, 5);
    ASSERT_TRUE(conn->TryHoldLock(space, key));
    {
        const shell::MonthNaming naming(*conn, 1, 2024, 5);
        ASSERT_TRUE(naming.held());
        conn->Execute(QStringLiteral("INSERT INTO BlocareLuna (Cod_Unit, Anul, Luna, Lucrare, Statie, Cont, DeLa) "
                                     "VALUES (1, 2024, 5, 'Inchidere perioada', 'PC-2', 'maria', "
                                     "'2026-12-31 22:51:03')"));
    }
    schema::fixture::HoldUntilTold("HOLDING");
    {
        const shell::MonthNaming naming(*conn, 1, 2024, 5);
        conn->Execute(QStringLiteral("DELETE FROM BlocareLuna WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    }
    conn->LetGoLock(space, key);
    conn->CloseConnection();
}

// While another program's closing holds the month, a phase of the output catalogue is
// saved with F9: refused at once with the door's text naming the closing (its station,
// account and start, as its row says them), the entry still open, nothing written. Once
// the closing has let go, the same F9 saves the phase.
TEST_F(SaveTest, ACatalogueEntrySavedWhileAClosingHoldsTheMonthIsRefusedNamingIt) {
    newPhaseSeven();
    const QString phase = QStringLiteral("SELECT COUNT(*) FROM pProduse WHERE Cod_Unit=1 AND Model='P1' AND Nr_Faza=7");
    QProcess child;
    QByteArray out;
    ASSERT_TRUE(StartClosingHolder(child, out)) << out.toStdString();
    host.clear();
    press(Qt::Key_F9);
    EXPECT_EQ(lastBox(), ClosingHoldsText());
    EXPECT_EQ(host.boxes.size(), size_t(1));
    EXPECT_EQ(window->ModEditare(), 1);
    EXPECT_EQ(scalar(phase).toInt32(), 0);
    EXPECT_FALSE(DBConn->InTransaction());
    ASSERT_TRUE(EndClosingHolder(child));
    press(Qt::Key_F9);
    EXPECT_EQ(window->ModEditare(), 0) << lastBox().toStdString();
    EXPECT_EQ(scalar(phase).toInt32(), 1);
}

// The clerk closes the output window after its save of a catalogue entry was refused,
// the closing still holding the month: nothing more is asked (the recalculation of the
// month's output on closing would be refused too), the refusal stays the only box, and
// nothing is written. Today's window asked "Doriti sa recalculati realizarile ?" and,
// answered yes, told the refusal a second time.
TEST_F(SaveTest, TheWindowClosedAfterARefusedCatalogueSaveAsksNothing) {
    newPhaseSeven();
    QProcess child;
    QByteArray out;
    ASSERT_TRUE(StartClosingHolder(child, out)) << out.toStdString();
    host.clear();
    host.answer = 6;
    press(Qt::Key_F9);
    ASSERT_EQ(lastBox(), ClosingHoldsText());
    window->close();
    QApplication::processEvents();
    EXPECT_EQ(host.boxes.size(), size_t(1)) << lastBox().toStdString();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM pProduse WHERE Cod_Unit=1 AND Model='P1' AND Nr_Faza=7"))
                  .toInt32(),
              0);
    EXPECT_FALSE(DBConn->InTransaction());
    ASSERT_TRUE(EndClosingHolder(child));
}

}  // namespace

}  // namespace corvalt::output
