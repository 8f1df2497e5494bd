// What a save of the personal-data window writes and calls: the insertion's columns
// in their order and its test-mode dump, the daily timesheet's checks of a
// modification, the edition 252 steps after a save, and the employee's picture.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>

#include "data/DBConnection.h"
#include "staff/ModSQLs.h"
#include "staff/tests/PersonTestSupport.h"

namespace corvalt::staff {

namespace staff_test {
namespace {

class PersonSave : public PersonWindowTest {};

TEST_F(PersonSave, TheInsertionNamesItsColumnsInOrderAndIsDumped) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    QueryPath = folder.path() + QLatin1Char('/');
    TestMode = true;
    open();
    press(Qt::Key_F8);
    fillValid(QStringLiteral("70"));
    set(QStringLiteral("DBtx_AdrStr"), QStringLiteral("O'Neil"));
    const QString sql = ModSQLs::InsDaPer();
    TestMode = false;
    const QString columns = sql.section(QLatin1Char('('), 1, 1).section(QLatin1Char(')'), 0, 0);
    EXPECT_EQ(columns,
              QStringLiteral("Cod_Unit,Marca,Nume,Prenume,Ind,Anterior,CNP,DN_Ok,DataNast,Sex,CPA,LN_Tara,LN_Judet,LN_Loc,"
                             "LN_ESat,LN_Sat,AI_Tip,AI_DocStrain,AI_Ser,AI_Nr,AI_Elib,AI_DatEl,AI_DatEx,Adr_Tara,"
                             "Adr_Jud,Adr_Loc,Adr_ESat,Adr_Sat,Adr_Sec,Adr_Str,Adr_CP,Adr_Nr,Adr_Bloc,Adr_Sc,Adr_Et,"
                             "Adr_Ap,Adr_Tel,Adr_Mob,Adr_eMail,Siruta,DataPrAnga,DataVen,CFven,DataUnit,CuPrZiLuc,"
                             "TipPerAnga,DataDurDet,LuniIntrer,DataDemisie,Plecat,DataPlec,ArtPlec,LitPlec,AliPlec,"
                             "CFplec,ObsPlec,Marca_alternativa,CodCardAcces,DataConfirmare"));
    EXPECT_EQ(columns.split(QLatin1Char(',')).size(), 59);
    EXPECT_TRUE(sql.contains(QStringLiteral("'O''Neil'")));
    // The empty issue and expiry dates of the document are no dates.
    EXPECT_TRUE(sql.contains(QStringLiteral(",NULL,NULL,")));
    QFile dump(QueryPath + QStringLiteral("InsDaPer.txt"));
    ASSERT_TRUE(dump.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromLatin1(dump.readAll()).trimmed(), sql);
}

// A new employee starts with the unit's health fund: the month's fund whose code is
// the code of the unit's county (Cluj: CJ, fund 12 as the program's list numbers it),
// as the health declaration's employer row takes it; where the county is not typed,
// or no fund of the month has its code, the fund stays 0 ("-nedefinit", XX). A new
// unit's month holds only the undefined fund until a list or a hire needs the funds
// the program knows: its first hire writes them and takes the county's, as the next
// hires do. The employee's own fund chosen later is his (the supplementary-data
// window).
TEST_F(PersonSave, ANewEmployeeStartsWithTheUnitsHealthFund) {
    enum List { WithCJ, WithoutCJ, UndefinedOnly };
    struct Case {
        const char* name;
        const char* county;  // CFGCorvalt.AdrJud; null: not typed
        List list;           // the month's funds
        int fund;
    };
    const Case cases[] = {
        {"the county typed, its fund in the month's list", "Cluj", WithCJ, 12},
        {"typed in capitals with blanks", " CLUJ ", WithCJ, 12},
        {"the county not typed", nullptr, WithCJ, 0},
        {"no fund of the county's code", "Cluj", WithoutCJ, 0},
        {"a new unit's first hire, the month holding the undefined fund alone", "Cluj", UndefinedOnly, 12},
        {"the hire after it", "Cluj", WithCJ, 12},
    };
    int marca = 80;
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("UPDATE CFGCorvalt SET AdrJud=%1 WHERE CodNod='1'")
                 .arg(c.county ? QStringLiteral("'%1'").arg(QLatin1String(c.county)) : QStringLiteral("NULL")));
        if (c.list == UndefinedOnly)
            exec(QStringLiteral("DELETE FROM pCaseAsS WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Cod_CAsS<>0"));
        else if (count(QStringLiteral("pCaseAsS WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Cod_CAsS=12 AND "
                                      "Codif='CJ'")) != (c.list == WithCJ ? 1 : 0)) {
            exec(QStringLiteral("DELETE FROM pCaseAsS WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Cod_CAsS=12"));
            if (c.list == WithCJ)
                exec(QStringLiteral("INSERT INTO pCaseAsS (Cod_Unit,Anul,Luna,Cod_CAsS,Den_CAsS,Codif) VALUES "
                                    "(1,2024,5,12,'CAS Cluj','CJ')"));
        }
        press(Qt::Key_F8);
        fillValid(QString::number(++marca));
        host.clear();
        press(Qt::Key_F9);
        EXPECT_TRUE(host.boxes.empty()) << shownBoxes();
        ASSERT_EQ(count(QStringLiteral("pPerson WHERE Marca=%1").arg(marca)), 1);
        EXPECT_EQ(column(marca, QStringLiteral("COALESCE(CodCasaSan,0)")).toInt32(), c.fund);
        // The month's list the hire leaves: the known funds (42 counties, 2 others) and
        // the undefined one, where it held only that one.
        if (c.list == UndefinedOnly) {
            EXPECT_EQ(count(QStringLiteral("pCaseAsS WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5")), 45);
        }
    }
}

TEST_F(PersonSave, DailyTimesheetRefusesAHireAfterDaysAlreadyWorked) {
    auto daily = std::make_shared<RecordingDaily>();
    corvalt::SetDailyTimesheet(daily);
    GCf_CuPontZi = 1;
    exec(QStringLiteral("UPDATE pPerson SET Nume='Popescu', Prenume='Ion', CNP='1960101123456' WHERE Marca=1"));
    exec(QStringLiteral("INSERT INTO pDPontZi (Cod_Unit, Anul, Luna, Marca, Data) VALUES (1, 2024, 5, 1, '2024-05-02')"));
    open();
    load(QStringLiteral("1"));
    struct Case {
        const char* hire;
        const char* leave;
        bool unitFree, leaveFree;
        QString refusal;  // first line; empty: saved
    };
    const Case cases[] = {
        {"2024-05-10", "", false, true,
         QStringLiteral("Angajatul are pontaj in zile anterioare datei angajarii in unitate ...")},
        {"2024-05-10", "", true, true,
         QStringLiteral("Angajatul are pontaj zilnic (pDPontZi) anterioara datei angajarii in unitate")},
        {"2024-06-03", "", false, true,
         QStringLiteral("Angajatul are pontaj in luna anterioara datei angajarii in unitate ...")},
        {"2024-05-02", "2024-05-20", true, false,
         QStringLiteral("Angajatul are pontaj in luna ulterioara datei plecarii din unitate ...")},
        {"2024-05-01", "2024-05-02", true, true,
         QStringLiteral("Angajatul are pontaj zilnic (pDPontZi) dupa data plecarii din unitate.")},
        {"2024-05-02", "", true, true, QString()},
    };
    for (const Case& c : cases) {
        daily->unitFree = c.unitFree;
        daily->leaveFree = c.leaveFree;
        press(Qt::Key_F6);
        set(QStringLiteral("TxDt_DataUnit"), QLatin1String(c.hire));
        set(QStringLiteral("txDt_DataPlec"), QLatin1String(c.leave));
        host.clear();
        press(Qt::Key_F9);
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(window->mode(), staff::frmC_DaPers::Shown) << c.hire << shownBoxes();
            EXPECT_EQ(column(1, QStringLiteral("DataUnit")).toDate().toIso(), QLatin1String(c.hire));
            continue;
        }
        ASSERT_FALSE(host.boxes.empty()) << c.hire;
        EXPECT_EQ(firstLine(0), c.refusal) << c.hire << " " << c.leave;
        EXPECT_EQ(host.boxes[0].flags, 64);
        EXPECT_EQ(window->mode(), staff::frmC_DaPers::Modifying);
        EXPECT_EQ(column(1, QStringLiteral("DataUnit")).toDate().toIso(), QStringLiteral("2020-03-01")) << c.hire;
        answers = {IDYES};
        press(Qt::Key_F10);
    }
}

TEST_F(PersonSave, ClientEditionRefreshesTheDailyRowsAfterASave) {
    auto daily = std::make_shared<RecordingDaily>();
    corvalt::SetDailyTimesheet(daily);
    GCf_ModCReal = corvalt::Value(int32_t(252));
    exec(QStringLiteral("UPDATE pPerson SET Nume='Popescu', Prenume='Ion', CNP='1960101123456' WHERE Marca=1"));
    exec(QStringLiteral("UPDATE pCorvalt SET ZLipsa=7 WHERE Marca=1"));
    open();
    load(QStringLiteral("1"));
    EXPECT_EQ(daily->calls, (QStringList{QStringLiteral("PutInActLCrt 1"), QStringLiteral("PutPontZiMarca 2024 5 1")}));
    EXPECT_TRUE(visible(QStringLiteral("actDetPont")));
    daily->calls.clear();
    press(Qt::Key_F6);
    EXPECT_TRUE(window->Actions()->Contains(QStringLiteral("actDetPontMod")));
    set(QStringLiteral("TxDt_DataUnit"), QStringLiteral("2024-05-15"));
    press(Qt::Key_F9);
    EXPECT_EQ(daily->calls, (QStringList{QStringLiteral("PutInActLCrt 1"), QStringLiteral("PutPontZiMarca 2024 5 1")}))
        << shownBoxes();
    // The missing days are the daily timesheet's business in this edition.
    EXPECT_EQ(scalar(QStringLiteral("SELECT ZLipsa FROM pCorvalt WHERE Anul=2024 AND Luna=5 AND Marca=1")).toInt32(), 7);
}

// Two clerks on Popescu Ion: both show him; another program (a session of its own)
// saves his first name Vasile, in pPerson and in his month row's Nume_Pren, as this
// window saves a rename; this clerk, who changed only his birthplace, saves after it
// and is asked. Saved anyway: the first name stays Vasile in both tables (they agree),
// the birthplace is his, and the window shows Vasile. Declined: nothing of his is
// written. A save after the other's put Ion back into pPerson while pCorvalt kept
// "Popescu Vasile".
TEST_F(PersonSave, ASaveAfterAnotherClerksRenameKeepsTheNameInBothTables) {
    struct Case {
        const char* name;
        int answer;
        const char* place;  // stored after the save
    };
    for (const Case& c : {Case{"saved anyway", IDYES, "Brasov"}, Case{"declined", IDNO, "Cluj"}}) {
        SCOPED_TRACE(c.name);
        exec(QStringLiteral("UPDATE pPerson SET Nume='Popescu', Prenume='Ion', CNP='1960101123456', LN_Loc='Cluj' "
                            "WHERE Marca=1"));
        exec(QStringLiteral("UPDATE pCorvalt SET Nume_Pren='Popescu Ion' WHERE Marca=1"));
        open();
        load(QStringLiteral("1"));
        press(Qt::Key_F6);
        set(QStringLiteral("DBtx_LNLoc"), QStringLiteral("Brasov"));
        {
            auto other = stravon::DBConnection::create();
            other->OpenLike(*DBConn);
            other->BeginTrans();
            other->Execute(QStringLiteral("UPDATE pPerson SET Prenume='Vasile' WHERE Cod_Unit=1 AND Marca=1"));
            other->Execute(QStringLiteral(
                "UPDATE pCorvalt SET Nume_Pren='Popescu Vasile' WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1"));
            other->CommitTrans();
            other->CloseConnection();
        }
        host.boxes.clear();
        answers = {c.answer};
        press(Qt::Key_F9);
        ASSERT_FALSE(host.boxes.empty());
        EXPECT_EQ(host.boxes.front().text,
                  QStringLiteral("Datele personale marcii 1 - Popescu Ion au fost modificate de la afisare (de alt "
                                 "utilizator sau de calculul salariilor).\r\rSalvati numai ce ati modificat? "
                                 "Celelalte valori, si cele calculate, raman cum sunt acum."))
            << shownBoxes();
        EXPECT_EQ(scalar(QStringLiteral("SELECT Prenume FROM pPerson WHERE Marca=1")).toText(), QStringLiteral("Vasile"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT Nume_Pren FROM pCorvalt WHERE Anul=2024 AND Luna=5 AND Marca=1"))
                      .toText()
                      .trimmed(),
                  QStringLiteral("Popescu Vasile"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT LN_Loc FROM pPerson WHERE Marca=1")).toText(), QLatin1String(c.place));
        if (c.answer == IDYES) {
            EXPECT_EQ(text(QStringLiteral("DBtx_Nume(1)")).trimmed(), QStringLiteral("Vasile"));
        } else {
            press(Qt::Key_F10);
            answers = {IDYES};
            QApplication::processEvents();
        }
    }
}

// Another program stores the month row's mark (pCorvalt.Ind 'B') after this clerk
// opened the employee (mark 'A' in both tables); the clerk saves his personal data.
// The month row takes the mark only when the clerk changed it: saving the birthplace
// alone leaves 'B', typing 'C' writes 'C' into both tables. The person's row is as
// shown: no question either way. A save put 'A' back over 'B' in silence.
TEST_F(PersonSave, TheMonthRowTakesOnlyTheMarkTheClerkChanged) {
    struct Case {
        const char* typed;   // the mark box, empty: left
        const char* person;  // pPerson.Ind afterwards
        const char* month;   // pCorvalt.Ind afterwards
    };
    for (const Case& c : {Case{"", "A", "B"}, Case{"C", "C", "C"}}) {
        SCOPED_TRACE(c.month);
        exec(QStringLiteral("UPDATE pPerson SET Nume='Popescu', Prenume='Ion', CNP='1960101123456', LN_Loc='Cluj', "
                            "Ind='A' WHERE Marca=1"));
        exec(QStringLiteral("UPDATE pCorvalt SET Nume_Pren='Popescu Ion', Ind='A' WHERE Marca=1"));
        open();
        load(QStringLiteral("1"));
        press(Qt::Key_F6);
        set(QStringLiteral("DBtx_LNLoc"), QStringLiteral("Brasov"));
        if (*c.typed) set(QStringLiteral("DBtx_Ind"), QLatin1String(c.typed));
        {
            auto other = stravon::DBConnection::create();
            other->OpenLike(*DBConn);
            other->Execute(QStringLiteral(
                "UPDATE pCorvalt SET Ind='B' WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=1"));
            other->CloseConnection();
        }
        host.boxes.clear();
        press(Qt::Key_F9);
        for (const auto& b : host.boxes)
            EXPECT_FALSE(b.text.startsWith(QStringLiteral("Datele personale marcii"))) << shownBoxes();
        EXPECT_EQ(scalar(QStringLiteral("SELECT LN_Loc FROM pPerson WHERE Marca=1")).toText(), QStringLiteral("Brasov"));
        EXPECT_EQ(scalar(QStringLiteral("SELECT Ind FROM pPerson WHERE Marca=1")).toText().trimmed(),
                  QLatin1String(c.person));
        EXPECT_EQ(scalar(QStringLiteral("SELECT Ind FROM pCorvalt WHERE Anul=2024 AND Luna=5 AND Marca=1"))
                      .toText()
                      .trimmed(),
                  QLatin1String(c.month));
    }
}

TEST_F(PersonSave, ThePictureComesFromASafeCardCodeOfTheUnit) {
    QTemporaryDir photos;
    ASSERT_TRUE(photos.isValid());
    QImage pic(8, 8, QImage::Format_RGB32);
    pic.fill(Qt::red);
    ASSERT_TRUE(pic.save(photos.filePath(QStringLiteral("C-1.png"))));
    ASSERT_TRUE(pic.save(photos.filePath(QStringLiteral("evil.png"))));
    qputenv("CORVALT_PHOTOS", photos.path().toLocal8Bit());
    GCf_ModCReal = corvalt::Value(int32_t(252));
    exec(QStringLiteral("UPDATE pPerson SET Nume='Pop', Prenume='Ion', CNP='1960101123456' WHERE Marca<=3"));
    exec(QStringLiteral("UPDATE pPerson SET Marca_Alternativa='C-1' WHERE Marca=1"));
    exec(QStringLiteral("UPDATE pPerson SET Marca_Alternativa='../evil' WHERE Marca=2"));
    // Another unit's employee of the same number has another card.
    exec(QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, Marca_Alternativa) VALUES (2, 3, 'C-1')"));
    open();
    ASSERT_NE(window->Photo(), nullptr);
    struct Case {
        const char* marca;
        bool picture;
    };
    for (const Case c : {Case{"1", true}, Case{"2", false}, Case{"3", false}}) {
        load(QLatin1String(c.marca));
        EXPECT_EQ(!window->Photo()->pixmap().isNull(), c.picture) << c.marca;
    }
    // A missing folder shows no picture and fails nothing.
    qputenv("CORVALT_PHOTOS", QByteArray("/nu/exista"));
    load(QStringLiteral("1"));
    EXPECT_TRUE(window->Photo()->pixmap().isNull());
    EXPECT_EQ(window->mode(), staff::frmC_DaPers::Shown);
    qunsetenv("CORVALT_PHOTOS");
}

}  // namespace
}  // namespace staff_test

}  // namespace corvalt::staff
