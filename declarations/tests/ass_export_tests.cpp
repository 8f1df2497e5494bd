// The export of the health-insurance annexes a to c as DBF files: the file names by
// period and identifier, the export window's boxes, its run with the folder asked
// once, the fund filter, and the files read back field by field.
#include "ass_support.h"
#include "platform/value/testing/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "data/DBConnection.h"
#include "declarations/frmC_ExDeclAsS.h"
#include "declarations/mod_ExpDecAsS.h"
#include "controls/bound/DBCheckBox.h"
#include "platform/dbf/DbfReader.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/value/testing/LocalClock.h"
#include "platform/widgets/testing/WidgetTesting.h"

namespace corvalt::declarations {

namespace {

using corvalt::Value;
using declarations::frmC_ExDeclAsS;

// Joining the rows into one text makes a failed comparison print the whole file line by line, not
// just a differing list.
std::string lines(const QStringList& l) {
    return l.join(QLatin1Char('\n')).toStdString();
}

// 101 POPA ANA (fund 1, employed, no SDL), 102 IONESCU DAN (fund 2, left on the 20th),
// 103 RADU MARIA (fund 1); co-insured: two of 101, one of 102; annex c rows of funds 1,
// 2, 3 (3 without insured persons) and the total row 255; CF 123456, CNPA as given.
class AssExportTest : public asstest::AssTest {
protected:
    // Fills every source table of one month for unit 1. The archived flag only changes the table
    // prefix, so the same rows can sit in the current or the archive tables. cf and cnpa go into
    // the SQL unquoted, so they must be the digits of a number; a cnpa of "0" stands for no
    // personal code.
    void useMonth(int year, int month, bool archived = false, const char* cnpa = "0", const char* cf = "123456") {
        asstest::UseMonth(year, month, archived);
        asstest::StoreMonth(year, month, archived);
        const QString p = asstest::pfx(archived);
        // One text fills the three key columns at once: for March 2008 it is "1,2008,3", which is
        // why the inserts below name three columns for a single placeholder.
        const QString ym = QStringLiteral("1,%1,%2").arg(year).arg(month);
        // The month is padded to two digits, so March 2008 gives "2008-03-"; the 20th is then the
        // leaving date of 102 and the 10th the settlement date in annex c.
        const QString d = QStringLiteral("%1-%2-").arg(year).arg(month, 2, 10, QLatin1Char('0'));
        const QString left = d + QStringLiteral("20"), dlich = d + QStringLiteral("10");
        // The NULLs are deliberate: 101 has no leaving date, SDL or SVL, and the annex tests
        // expect an empty date and zeros in their place. CtgAs 1 and 3 come out as the texts S and
        // CM. All the values go in through one arg call, so inserted text is not searched again
        // for placeholders.
        exec(QStringLiteral("INSERT INTO %1XAs3a (Cod_Unit,An,Ln,Marca,CNP,Nume,Prenume,Cod_CAsS,CtgAs,Ang,Pl,SDT,SDL,SVT,"
                            "SVL,Baza,CAS_Asig) VALUES (%2,101,'2800101400018','POPA','ANA',1,1,'2020-03-01',NULL,0,NULL,"
                            "0,NULL,2000,'B'),(%2,102,'1790202400027','IONESCU','DAN',2,1,'2019-01-01','%3',0,"
                            "165,0,165,3000,'CJ'),(%2,103,'2750505400033','RADU','MARIA',1,3,'2018-05-05',NULL,0,80,0,"
                            "80,1500,'B')")
                 .arg(p, ym, left));
        // The three TipCoAs values differ on purpose: in the file 1 becomes S, 2 becomes P and 0
        // becomes an empty field.
        exec(QStringLiteral("INSERT INTO %1XAs3b (Cod_Unit,An,Ln,Marca,CNPC,NumeC,PrenumeC,TipCoAs) VALUES "
                            "(%2,101,'1810303400011','POP','ION',1),(%2,101,'5100404400022','POPA','IOANA',0),"
                            "(%2,102,'1500505400033','IONESCU','IOAN',2)")
                 .arg(p, ym));
        // The four sums are multiples of the fund number, so a value in a file tells which row it
        // came from: fund 1 gives 10, 11, 12, 13 and the total row 255 gives 2550, 2805, 3060,
        // 3315. The total is therefore not the sum of the other rows, and a file that added them
        // up would be noticed.
        for (int fund : {1, 2, 3, 255})
            exec(QStringLiteral("INSERT INTO %1XAs3c (Cod_Unit,An,Ln,Cod_CAsS,CF,CNPA,Rj,Rn,Ra,DLich,SDTA,SDLA,SVTA,SVLA,"
                                "NRep,PRep) VALUES (%2,%3,%4,%5,'J12',345,2001,'%6',%7,%8,%9,%10,'O''NEIL','ANA')")
                     .arg(p, ym)
                     .arg(fund)
                     .arg(QLatin1String(cf), QLatin1String(cnpa), dlich)
                     .arg(fund * 10)
                     .arg(fund * 11)
                     .arg(fund * 12)
                     .arg(fund * 13));
        // Gives fund 3 the code MM, which the CM1 row below carries in Adr_Jud. A run with CM1
        // ticked refuses an employer's code that no fund has, so the two must agree.
        exec(QStringLiteral("INSERT INTO %1CaseAsS (Cod_Unit,Anul,Luna,Cod_CAsS,Den_CAsS,Codif) VALUES (%2,3,'Casa 3','MM')")
                 .arg(p, ym));
        // The doubled quote stores D'ALE, so the tests also show that an apostrophe in a name
        // reaches the file unchanged.
        exec(QStringLiteral("INSERT INTO %1XAsCMA1 (Cod_Unit,An,Ln,Den_Unit,TipD,Nr_Angaj,Tot_Sal_Br,Adr_Jud,NrF) VALUES "
                            "(%2,'SC D''ALE SRL',0,3,6500,'MM',2)")
                 .arg(p, ym));
        // Stored with the numbers 12, 5 and 9; the file numbers them in the order of the names.
        for (const auto& [marca, nr, nume, cnp, fund] :
             {std::tuple{101, 5, "POPA ANA", "2800101400018", 1}, std::tuple{102, 12, "IONESCU DAN", "1790202400027", 2},
              std::tuple{103, 9, "RADU MARIA", "2750505400033", 1}})
            exec(QStringLiteral("INSERT INTO %1XAsCMA2 (Cod_Unit,An,Ln,Marca,Nr_Crt,TipD,Tip_Rectif,Nume_Asig,CNP,Cod_CAsS,"
                                "Zi_Lucrat,Serie_CCM,Numar_CCM,Zi_Pre,Zi_FN,Cod_Indemn,FN,MZBCI,MedZi) VALUES "
                                "(%2,%3,%4,0,' ','%5','%6',%7,21,'AB','100%3',5,2,'01',150,45.1234,85.5)")
                     .arg(p, ym)
                     .arg(marca)
                     .arg(nr)
                     .arg(QLatin1String(nume), QLatin1String(cnp))
                     .arg(fund));
    }
    // The boxes recorded while the base fixture sets itself up are dropped, so that a test sees
    // just those of its own exports.
    void SetUp() override {
        AssTest::SetUp();
        ASSERT_TRUE(out.isValid());
        host.clear();
    }
    void TearDown() override {
        // The chooser is static and outlives the test, while the one set by chooseOutput holds a
        // pointer to this fixture; left in place, a later test would call into a destroyed object.
        frmC_ExDeclAsS::SetSaveChooser(nullptr);
        // A test that has already deleted its window leaves this pointer null, so the window is
        // not deleted twice. It goes before the base fixture is torn down.
        if (window) {
            window->close();
            delete window.data();
        }
        AssTest::TearDown();
    }
    // Opens the window in the order Init, Form_Load, show, then lets pending events run. A fund of
    // 255 means everyone. The member is simply overwritten, so a test that opens several windows
    // must close and delete the previous one first, or TearDown will never reach it.
    frmC_ExDeclAsS* open(int16_t fund) {
        window = new frmC_ExDeclAsS();
        EXPECT_TRUE(window->Init(fund));
        EXPECT_TRUE(window->Form_Load());
        window->show();
        corvalt::widgets::testing::settle();
        return window;
    }
    // The save dialog answers a path in the output folder with a name of its own.
    void chooseOutput() {
        // Each call leaves "title|proposed name" in titles, which lets a test count the dialogs.
        // The answer has a different file name from the proposed one, so a test can tell whether
        // the export takes just the folder from it.
        frmC_ExDeclAsS::SetSaveChooser([this](const QString& title, const QString&, const QString& proposed) {
            titles << title + QLatin1Char('|') + proposed;
            return out.filePath(QStringLiteral("typed.DBF"));
        });
    }
    // 101's periods of 2008-03: zCon_i = i, Suma_i = 100 x i.
    void storePeriods() {
        // Both lists start with the key columns and grow in step, so column and value stay paired:
        // for i = 3 they gain "zCon_03,Suma_03" and "3,300". Different values per period show in
        // the file which one landed in which month.
        QStringList cols{QStringLiteral("Cod_Unit,Anul,Luna,Marca")}, vals{QStringLiteral("1,2008,3,101")};
        for (int i = 1; i <= 12; ++i) {
            cols << QStringLiteral("zCon_%1,Suma_%1").arg(i, 2, 10, QLatin1Char('0'));
            vals << QStringLiteral("%1,%2").arg(i).arg(i * 100);
        }
        exec(QStringLiteral("INSERT INTO pXAsCMStag (%1) VALUES (%2)")
                 .arg(cols.join(QLatin1Char(',')), vals.join(QLatin1Char(','))));
    }
    // The names come sorted, so an expected list has to be written in that order: digits before
    // letters, 1A_ before A1_.
    QStringList written() const { return QDir(out.path()).entryList(QDir::Files, QDir::Name); }
    // The file's field names, then one line per record: its values trimmed, "|" between.
    QStringList read(const QString& name) const {
        // The field names take index 0, so record n of the file is at index n of the result, and a
        // file of three records gives a list of four. Blanks around a value are lost here; tests
        // that care about alignment read the raw bytes instead.
        corvalt::DbfReader r;
        r.Open(out.filePath(name));
        QStringList lines, names;
        for (const auto& f : r.Fields()) names << f.name;
        lines << names.join(QLatin1Char('|'));
        for (int i = 0; i < r.GetRecordCount(); ++i) {
            r.Seek(i);
            QStringList v;
            for (int k = 0; k < int(r.Fields().size()); ++k) v << r.GetValue(k);
            lines << v.join(QLatin1Char('|'));
        }
        return lines;
    }

    // A new folder for every test, as the fixture is built anew each time; a file found in it was
    // written by that test.
    QTemporaryDir out;
    QStringList titles;
    // A guarded pointer: it turns null when a test deletes the window itself, which TearDown
    // relies on.
    QPointer<frmC_ExDeclAsS> window;
};

// Insured persons of the undefined fund "XX": the export names them and what to change,
// and goes on only when the clerk says so.
TEST_F(AssExportTest, TheUndefinedFundIsNamedBeforeTheExport) {
    useMonth(2008, 3);
    // Fund 1 of the month is the undefined one, whatever the fixture's month holds for it.
    exec(QStringLiteral("DELETE FROM pCaseAsS WHERE Cod_Unit=1 AND Anul=2008 AND Luna=3 AND Cod_CAsS=1"));
    exec(QStringLiteral("INSERT INTO pCaseAsS (Cod_Unit,Anul,Luna,Cod_CAsS,Den_CAsS,Codif) VALUES "
                        "(1,2008,3,1,'Nedefinita','XX')"));
    chooseOutput();
    auto* w = open(255);
    const QString told = QStringLiteral("Asiguratii cu marcile 101, 103 nu au casa de sanatate definita (XX).\r\r"
                                        "Alegeti casa de sanatate a fiecaruia in Declaratii AsS (F6 -Modific, F7 "
                                        "-Rezumat) sau, pentru un angajat, in Date personale, F3 - Date "
                                        "suplimentare.\r\rExportati totusi declaratia ?");
    // Every box is answered No here, so the export has to stop at the question and leave the
    // folder empty.
    host.answer = corvalt::host::IDNO;
    w->Exp_Anexe(255);
    // The question must be the first box, before anything that reports a file.
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_EQ(host.boxes.front().text, told);
    EXPECT_EQ(host.boxes.front().flags, 308);
    EXPECT_TRUE(written().isEmpty()) << "exported after No";
    host.clear();
    host.answer = corvalt::host::IDYES;
    // With Yes, more boxes follow the question, so the text is looked for among all of them.
    w->Exp_Anexe(255);
    EXPECT_TRUE(host.boxed(told));
    EXPECT_TRUE(written().contains(QStringLiteral("1A_0308_123456.DBF")));
    // A fund's own export asks only of its own insured persons.
    host.clear();
    // Fund 2 holds just 102, whose fund is defined. The persons of fund 1 are still undefined in
    // the table, so the missing question shows that the check follows the fund asked for.
    w->Exp_Anexe(2);
    EXPECT_FALSE(host.boxed(QStringLiteral("casa de sanatate definita")));
}

// The employer's health fund in annex CM1 unset (a new unit's "XX", its county not
// typed), empty or a code no fund has: the file would be refused by the health fund, so
// the export says what to complete and where before anything is asked or written, and
// writes no file of the declaration. A county's code, or Bucharest's "_B", exports; with
// CM1 unticked the other annexes go out whatever it holds.
TEST_F(AssExportTest, AnEmployerWithoutItsHealthFundIsToldAndNothingIsWritten) {
    useMonth(2008, 3);
    // Fund 1 of the month is the undefined one too: the employer's refusal comes before
    // the question about the insured persons' funds.
    exec(QStringLiteral("UPDATE pCaseAsS SET Codif='XX' WHERE Cod_Unit=1 AND Anul=2008 AND Luna=3 AND Cod_CAsS=1"));
    // Yes lets the cases that do export get past the question about 101 and 103, who are in the
    // undefined fund throughout this test.
    host.answer = corvalt::host::IDYES;
    chooseOutput();
    const auto told = [](const QString& shown) {
        return QStringLiteral("Declaratia nu a fost exportata: lipseste casa de sanatate a angajatorului (codul ei "
                              "in anexa CM1 ") +
               shown +
               QStringLiteral(").\r\rCompletati \"Cod casa san. : \" (codul judetului unitatii) in Declaratii AsS - "
                              "angajator, cu \"Declaratie totalizatoare\" bifata, la pagina \"3. Date "
                              "suplimentare\", salvati, apoi exportati din nou. Lunile urmatoare il iau din judetul "
                              "unitatii: \"Judet : \" in Initializare unitate, la Adresa.");
    };
    struct Case {
        const char* code;
        const char* shown;  // empty: exported
        bool a1;            // CM1 ticked
    };
    // The first case is the subtle one: fund 1 has just been given the code XX, so XX does exist
    // among the month's funds and still has to be refused. Q7 belongs to no fund. The last case
    // repeats XX with CM1 unticked, where the code no longer matters.
    for (const Case& c : {Case{"XX", "este \"XX\"", true}, Case{"", "nu este completat", true},
                          Case{"Q7", "este \"Q7\"", true}, Case{"_B", "", true}, Case{"CJ", "", true},
                          Case{"XX", "", false}}) {
        SCOPED_TRACE(std::string(c.code) + (c.a1 ? " CM1" : " without CM1"));
        exec(QStringLiteral("UPDATE pXAsCMA1 SET Adr_Jud='%1' WHERE Cod_Unit=1 AND An=2008 AND Ln=3")
                 .arg(QLatin1String(c.code)));
        // The cases share one folder, so the files of an earlier case would otherwise pass for
        // those of this one.
        for (const QString& f : written()) QFile::remove(out.filePath(f));
        titles.clear();
        host.clear();
        auto* w = open(255);
        // Box 3 is the one for annex CM1; it starts ticked, so it is only changed for the case
        // without it.
        if (!c.a1) w->box(3)->setValue(0);
        w->Exp_Anexe(255);
        if (*c.shown) {
            // Exactly one box: neither the question about the insured persons nor a message for a
            // single annex may come with the refusal.
            ASSERT_EQ(host.boxes.size(), size_t(1));
            EXPECT_EQ(host.boxes[0].text, told(QLatin1String(c.shown)));
            EXPECT_EQ(host.boxes[0].flags, 48);
            EXPECT_TRUE(titles.isEmpty()) << "the save dialog was shown";
            EXPECT_TRUE(written().isEmpty()) << lines(written());
        } else {
            EXPECT_FALSE(host.boxed(QStringLiteral("Declaratia nu a fost exportata")));
            // The CM1 file must exist exactly when its box is ticked, while annex 1a is expected
            // in both cases.
            EXPECT_EQ(written().contains(QStringLiteral("A1_0308_123456.DBF")), c.a1) << lines(written());
            EXPECT_TRUE(written().contains(QStringLiteral("1A_0308_123456.DBF"))) << lines(written());
        }
        window->close();
        delete window.data();
    }
}

TEST_F(AssExportTest, FileNamesFollowThePeriodAndTheIdentifier) {
    struct Case {
        int year, month;
        int64_t cf, cnpa;
        const char* prefix;
        const char* name;
    };
    // A name is the prefix, then month and two-digit year, then the identifier: March 2008 with
    // 1234567 gives 1A_0308_1234567.DBF. A personal code other than 0 takes the place of the
    // fiscal code, as in the last case.
    const std::vector<Case> cases = {
        {2008, 3, 1234567, 0, "1A_", "1A_0308_1234567.DBF"},
        {2008, 3, 1234567, 0, "1B_", "1B_0308_1234567.DBF"},
        {2008, 3, 1234567, 0, "1C_", "1C_0308_1234567.DBF"},
        {2008, 3, 1234567, 0, "A1_", "A1_0308_1234567.DBF"},
        {2008, 3, 1234567, 0, "A2_", "A2_0308_1234567.DBF"},
        {2008, 3, 1234567, 0, "ST_", "ST_0308_1234567.DBF"},
        {2007, 9, 1234567, 0, "3A_", "3A_0907_1234567.DBF"},
        {2008, 3, 1234567, 1800101400011, "1A_", "1A_0308_1800101400011.DBF"},
    };
    for (const Case& c : cases) {
        // FileName takes no period, so the month in use has to be set before each call.
        asstest::UseMonth(c.year, c.month);
        EXPECT_EQ(frmC_ExDeclAsS::FileName(QLatin1String(c.prefix), c.cf, c.cnpa), QLatin1String(c.name));
    }
    // The pairs sit on both sides of the two changes: nothing in December 2005, 3 from January
    // 2006, 1 from October 2007. It is the digit that opens the annex names elsewhere in these
    // tests, 3A_0907 against 1A_1007.
    for (const auto& [y, m, code] : {std::tuple{2005, 12, ""}, std::tuple{2006, 1, "3"}, std::tuple{2007, 9, "3"},
                                     std::tuple{2007, 10, "1"}}) {
        asstest::UseMonth(y, m);
        EXPECT_EQ(frmC_ExDeclAsS::GetCodVersiune(), QLatin1String(code)) << y << "-" << m;
    }
}

TEST_F(AssExportTest, TheDefaultRunAsksForTheFolderOnceAndKeepsTheProposedNames) {
    useMonth(2008, 3);
    chooseOutput();
    auto* w = open(255);
    // Boxes 0 to 4 start ticked and 5 to 8 do not, which accounts for the five files expected
    // below.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(w->box(i)->Value(), i <= 4 ? 1 : 0) << i;
    w->Exp_Anexe(255);
    // A single entry means that the four later annexes reused the folder chosen for annex 1a.
    EXPECT_EQ(titles, QStringList{QStringLiteral("Salvare anexa 1a|1A_0308_123456.DBF")});
    EXPECT_EQ(w->exportFolder(), out.path() + QLatin1Char('/'));
    // No typed.DBF in the list: the name given in the dialog is dropped and the proposed one is
    // used.
    EXPECT_EQ(written(), (QStringList{QStringLiteral("1A_0308_123456.DBF"), QStringLiteral("1B_0308_123456.DBF"),
                                      QStringLiteral("1C_0308_123456.DBF"), QStringLiteral("A1_0308_123456.DBF"),
                                      QStringLiteral("A2_0308_123456.DBF")}));
    EXPECT_TRUE(host.boxed(QStringLiteral("Anexa 1a - asigurati a fost generata.\r\nCalea : ") + out.path() +
                           QLatin1Char('/')));
    EXPECT_TRUE(host.boxed(QStringLiteral("Anexa 1c - angajator a fost generata.")));
}

TEST_F(AssExportTest, WithoutAnnexAFirstEveryFileIsRefusedForWantOfAFolder) {
    useMonth(2008, 3);
    chooseOutput();
    auto* w = open(255);
    // Annex a is the one that asks for the folder, so without it the run never shows the dialog
    // and the other annexes have nowhere to write.
    w->box(0)->setValue(0);
    w->Exp_Anexe(255);
    EXPECT_TRUE(titles.isEmpty());
    EXPECT_TRUE(written().isEmpty());
    int refused = 0;
    for (const auto& b : host.boxes) refused += b.text.contains(QStringLiteral("Calea nu poate fi vida")) ? 1 : 0;
    EXPECT_GE(refused, 3);
    // Once annex a has set the folder, a run without it writes there.
    EXPECT_EQ(w->Exp_A3a(255), 0);
    EXPECT_EQ(w->Exp_A3b(255), 0);
    EXPECT_TRUE(written().contains(QStringLiteral("1B_0308_123456.DBF")));
}

TEST_F(AssExportTest, CancellingTheDialogWritesNothing) {
    useMonth(2008, 3);
    // An empty path is how the chooser reports a cancelled dialog.
    frmC_ExDeclAsS::SetSaveChooser([](const QString&, const QString&, const QString&) { return QString(); });
    decltest::Boxes boxes;
    auto* w = open(255);
    // Cancelling gives 1 rather than 0, and one message that names the annex.
    EXPECT_EQ(w->Exp_A3a(255), 1);
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Ati renuntat la exportul anexei 1a ...")});
    EXPECT_TRUE(written().isEmpty());
}

TEST_F(AssExportTest, TheA2BoxesExcludeEachOtherFrom2007_08AndBoxFiveStaysOff) {
    // July and August 2007 lie on either side of the change. Box 4 starts ticked and box 6 not, so
    // ticking 6 leaves both on in July, but turns 4 off in August; ticking 4 again then turns 6
    // off.
    for (const auto& [month, exclusive] : {std::pair{7, false}, std::pair{8, true}}) {
        asstest::UseMonth(2007, month);
        auto* w = open(255);
        EXPECT_FALSE(w->box(5)->Enabled());
        w->box(6)->setValue(1);
        // The rule is exercised through the click, so the test emits the signal itself after
        // setting the value.
        emit w->box(6)->Click();
        EXPECT_EQ(w->box(4)->Value(), exclusive ? 0 : 1) << month;
        w->box(4)->setValue(1);
        emit w->box(4)->Click();
        EXPECT_EQ(w->box(6)->Value(), exclusive ? 0 : 1) << month;
        // The caption of box 6 changes in the same month as the rule.
        EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("lb_fis(6)"))->text(),
                  exclusive ? QStringLiteral("Declaratia CM A2 asigurati extinsa (numai pt. Maramures)")
                            : QStringLiteral("Anexa CM - asigurati (numai pt. Maramures)"));
        window->close();
        delete window.data();
    }
}

TEST_F(AssExportTest, Annex2007_10CarriesTheIdentifierAsTextAndTheRowsAsStored) {
    useMonth(2007, 10);
    chooseOutput();
    auto* w = open(255);
    // Annex a has to come first in this test and those below: it sets the folder the other annexes
    // write to.
    ASSERT_EQ(w->Exp_A3a(255), 0);
    ASSERT_EQ(w->Exp_A3b(255), 0);
    ASSERT_EQ(w->Exp_A3c(255), 0);
    // The rows come in the order of the names, not of the numbers 101 to 103. The NULL leaving
    // dates are empty fields, and 101's NULL SDL and SVL are written as 0.
    EXPECT_EQ(lines(read(QStringLiteral("1A_1007_123456.DBF"))),
              lines(QStringList{QStringLiteral("LN|AN|CF|RJ|RN|RA|CNP|NUME|PRENUME|CAT|ANG|PL|SDL|SVL|NREP|PREP"),
                           QStringLiteral("10|2007|123456|J12|345|2001|1790202400027|IONESCU|DAN|S|2019-01-01|"
                                          "2007-10-20|165|165|O'NEIL|ANA"),
                           QStringLiteral("10|2007|123456|J12|345|2001|2800101400018|POPA|ANA|S|2020-03-01||0|0|"
                                          "O'NEIL|ANA"),
                           QStringLiteral("10|2007|123456|J12|345|2001|2750505400033|RADU|MARIA|CM|2018-05-05||80|80|"
                                          "O'NEIL|ANA")}));
    EXPECT_EQ(lines(read(QStringLiteral("1B_1007_123456.DBF"))),
              lines(QStringList{QStringLiteral("LN|AN|CF|RJ|RN|RA|CNP|CNPC|NUMEC|PRENUMEC|TIPC|NREP|PREP"),
                           QStringLiteral("10|2007|123456|J12|345|2001|1790202400027|1500505400033|IONESCU|IOAN|P|"
                                          "O'NEIL|ANA"),
                           QStringLiteral("10|2007|123456|J12|345|2001|2800101400018|1810303400011|POP|ION|S|"
                                          "O'NEIL|ANA"),
                           QStringLiteral("10|2007|123456|J12|345|2001|2800101400018|5100404400022|POPA|IOANA||"
                                          "O'NEIL|ANA")}));
    // The identifier is a text of 13 with the blanks after it.
    QFile raw(out.filePath(QStringLiteral("1A_1007_123456.DBF")));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // The reader trims its values, so the blanks show only in the raw bytes: six digits and seven
    // blanks make 13, and the next field follows directly.
    EXPECT_TRUE(raw.readAll().contains("123456       J12"));
    // One row per fund with insured persons, whatever the fund asked; fund 3 has none.
    EXPECT_EQ(lines(read(QStringLiteral("1C_1007_123456.DBF"))),
              lines(QStringList{QStringLiteral("LN|AN|CF|RJ|RN|RA|CAS_ASIG|SDLA|SVTA|SDL_ASIG|SVT_ASIG|NREP|PREP"),
                           QStringLiteral("10|2007|123456|J12|345|2001|B|11|12|80|80|O'NEIL|ANA"),
                           QStringLiteral("10|2007|123456|J12|345|2001|CJ|22|24|165|165|O'NEIL|ANA")}));
}

TEST_F(AssExportTest, TheExtendedBoxAddsTwoFieldsToAnnexAOnlyFrom2007_10) {
    // In September 2007 the argument changes nothing, 19 fields either way; from October there are
    // 16, or 18 with the extension.
    for (const auto& [month, plain, extended] : {std::tuple{9, 19, 19}, std::tuple{10, 16, 18}}) {
        asstest::UseMonth(2007, month);
        EXPECT_EQ(int(mod_ExpDecAsS::GetStruExpDBF_AsS3a(0).size()), plain) << month;
        EXPECT_EQ(int(mod_ExpDecAsS::GetStruExpDBF_AsS3a(1).size()), extended) << month;
    }
    useMonth(2007, 10);
    chooseOutput();
    auto* w = open(255);
    // Box 8 is the extended one, and the window has to pass its state on to the field list and to
    // the rows.
    w->box(8)->setValue(1);
    ASSERT_EQ(w->Exp_A3a(255), 0);
    const QStringList file = read(QStringLiteral("1A_1007_123456.DBF"));
    EXPECT_TRUE(file.value(0).endsWith(QStringLiteral("|NREP|PREP|BAZA|CAS_ASIG")));
    // Index 2 is 101, because 102 sorts first by name; 2000 and B are the Baza and CAS_Asig stored
    // for 101.
    EXPECT_TRUE(file.value(2).endsWith(QStringLiteral("|O'NEIL|ANA|2000|B"))) << file.value(2).toStdString();
}

TEST_F(AssExportTest, AFundTakesItsOwnRowsAndTheTotalTakesEveryone) {
    useMonth(2007, 9, false, "1800101400011");
    chooseOutput();
    // Fund 1 has two insured persons, 101 and 103, against three for the total. In this month
    // annex c is the single stored row of the fund asked for, so 255 gives the row with 2550 and
    // not a sum over the funds.
    for (const auto& [fund, annexA, annexC] :
         {std::tuple{int16_t(255), 3, "2007|9|123456|1800101400011|J12|345|2001|2007-09-10|2550|2805|3060|3315|O'NEIL|ANA"},
          std::tuple{int16_t(1), 2, "2007|9|123456|1800101400011|J12|345|2001|2007-09-10|10|11|12|13|O'NEIL|ANA"}}) {
        auto* w = open(fund);
        ASSERT_EQ(w->Exp_A3a(fund), 0);
        ASSERT_EQ(w->Exp_A3c(fund), 0);
        // The names end in the personal code when there is one.
        EXPECT_EQ(read(QStringLiteral("3A_0907_1800101400011.DBF")).size() - 1, annexA) << fund;
        EXPECT_EQ(lines(read(QStringLiteral("3C_0907_1800101400011.DBF")).mid(1)), annexC) << fund;
        window->close();
        delete window.data();
    }
}

TEST_F(AssExportTest, AnArchivedMonthReadsOnlyTheArchiveTables) {
    useMonth(2007, 10, true);
    chooseOutput();
    // The current table is emptied, so rows in the file can only have come from the archive table.
    exec(QStringLiteral("DELETE FROM pXAs3a"));
    auto* w = open(255);
    ASSERT_EQ(w->Exp_A3a(255), 0);
    // The field names and the three insured persons.
    EXPECT_EQ(read(QStringLiteral("1A_1007_123456.DBF")).size(), 4);
}

// ---- The sick-leave annexes

TEST_F(AssExportTest, TheSickLeaveFormFollowsTheMonthAndFrom2010_05TheProbe) {
    struct Case {
        int year, month;
        bool object;  // FN_DeclAss052010 in the database
        int a1, a2;
    };
    // The field counts change in January 2006, August 2007 and May 2010, and the cases stand next
    // to those changes. From May 2010 the new form of 58 and 33 fields applies unless the database
    // has FN_DeclAss052010; with it the counts stay at 56 and 22. In August 2007 its presence
    // makes no difference.
    const std::vector<Case> cases = {
        {2005, 12, false, 0, 0},  {2006, 1, false, 51, 20}, {2007, 7, false, 51, 20}, {2007, 8, true, 56, 22},
        {2010, 4, false, 56, 22}, {2010, 5, false, 58, 33}, {2010, 5, true, 56, 22},
    };
    for (const Case& c : cases) {
        asstest::UseMonth(c.year, c.month);
        // The view exists for one case only and is dropped at the end of the same pass, since the
        // next case may need a database without it.
        if (c.object) exec(QStringLiteral("CREATE VIEW FN_DeclAss052010 AS SELECT 1 AS x"));
        EXPECT_EQ(int(mod_ExpDecAsS::GetStruExpDBF_CMA1().size()), c.a1) << c.year << "-" << c.month;
        EXPECT_EQ(int(mod_ExpDecAsS::GetStruExpDBF_CMA2().size()), c.a2) << c.year << "-" << c.month;
        if (c.object) exec(QStringLiteral("DROP VIEW FN_DeclAss052010"));
    }
    asstest::UseMonth(2005, 12);
    // Before 2006 there is no form, and the caller gets a null pointer instead of an empty set of
    // rows.
    EXPECT_EQ(mod_ExpDecAsS::GetRcsExp_CMA2(255), nullptr);
}

TEST_F(AssExportTest, TheA2FileNumbersItsRowsWhileTheTableKeepsItsNumbers) {
    useMonth(2010, 5);
    chooseOutput();
    auto* w = open(255);
    ASSERT_EQ(w->Exp_A3a(255), 0);
    ASSERT_EQ(w->Exp_CMA2(255), 0);
    ASSERT_EQ(w->Exp_CMA1(255), 0);
    const QStringList a2 = read(QStringLiteral("A2_0510_123456.DBF"));
    ASSERT_EQ(a2.size(), 4);
    QStringList numbers;
    // Field 5 is the row number and field 7 the name, both counted from 0.
    for (const QString& row : a2.mid(1)) numbers << row.section(QLatin1Char('|'), 5, 5) + QLatin1Char(' ') +
                                                        row.section(QLatin1Char('|'), 7, 7);
    EXPECT_EQ(numbers, (QStringList{QStringLiteral("1 IONESCU DAN"), QStringLiteral("2 POPA ANA"),
                                    QStringLiteral("3 RADU MARIA")}));
    // Read back by Marca, the table still has 5, 12 and 9: the numbering 1 to 3 is made for the
    // file and not stored.
    EXPECT_EQ(asstest::rows(QStringLiteral("SELECT Nr_Crt FROM pXAsCMA2 ORDER BY Marca")),
              (QStringList{QStringLiteral("5"), QStringLiteral("12"), QStringLiteral("9")}));
    EXPECT_EQ(a2.value(1).section(QLatin1Char('|'), 3, 3), QStringLiteral("SC D'ALE SRL"));
    // All four decimals of MZBCI have to survive the export.
    EXPECT_EQ(a2.value(1).section(QLatin1Char('|'), 31, 31), QStringLiteral("45.1234"));
    // The identifier right-aligned in 13, the trade register joined by "/".
    QFile raw(out.filePath(QStringLiteral("A1_0510_123456.DBF")));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    const QByteArray bytes = raw.readAll();
    // Seven blanks before the six digits make the 13, the opposite of annex 1a, where the blanks
    // come after. This too shows only in the raw bytes.
    EXPECT_TRUE(bytes.contains("       123456J12/345/2001")) << bytes.toStdString();
    EXPECT_EQ(read(QStringLiteral("A1_0510_123456.DBF")).value(1).section(QLatin1Char('|'), 0, 4),
              QStringLiteral("MM|0|5|2010|SC D'ALE SRL"));
}

TEST_F(AssExportTest, TheA1FileOf2006CarriesTheSettlementDateOfTheTotalRow) {
    useMonth(2006, 3);
    chooseOutput();
    auto* w = open(1);
    ASSERT_EQ(w->Exp_A3a(1), 0);
    ASSERT_EQ(w->Exp_CMA1(1), 0);
    const QStringList a1 = read(QStringLiteral("A1_0306_123456.DBF"));
    EXPECT_EQ(a1.value(0).section(QLatin1Char('|'), 0, 5), QStringLiteral("TIPD|LN|AN|DATA_LICH|DEN_ANG|CUI"));
    // The date is the 10th that useMonth stores in annex c, carried here into the employer's file.
    EXPECT_EQ(a1.value(1).section(QLatin1Char('|'), 0, 4), QStringLiteral("0|3|2006|2006-03-10|SC D'ALE SRL"));
}

TEST_F(AssExportTest, TheExtendedA2KeepsTheStoredNumbersInEveryMonth) {
    for (const auto& [year, month] : {std::pair{2006, 3}, std::pair{2010, 5}}) {
        asstest::UseMonth(year, month);
        // The extended form has 25 fields in both years, although the plain A2 form differs
        // between them.
        EXPECT_EQ(int(mod_ExpDecAsS::GetStruExpDBF_CMAx().size()), 25) << year;
    }
    useMonth(2008, 3);
    chooseOutput();
    auto* w = open(255);
    ASSERT_EQ(w->Exp_A3a(255), 0);
    ASSERT_EQ(w->Exp_CM(255), 0);
    EXPECT_TRUE(host.boxed(QStringLiteral("Anexa CMAx - asigurati a fost generata.")));
    // The name is the same A2_ one that the plain annex CM2 uses, so exporting both in one run
    // would put them on the same path.
    const QStringList file = read(QStringLiteral("A2_0308_123456.DBF"));
    ASSERT_EQ(file.size(), 4);
    EXPECT_EQ(file.value(0).section(QLatin1Char('|'), 19, 24), QStringLiteral("FN|DATAI|DATAS|TARIFZI|COD_URG|COD_CONTAG"));
    QStringList numbers;
    for (const QString& row : file.mid(1)) numbers << row.section(QLatin1Char('|'), 5, 5);
    // The comparison leaves the order of the rows open. The sort is by text, so 12 comes before 5.
    numbers.sort();
    EXPECT_EQ(numbers, (QStringList{QStringLiteral("12"), QStringLiteral("5"), QStringLiteral("9")}));
    // The stored 85.5 is written with four decimals, as TARIFZI, the field at position 22.
    EXPECT_EQ(file.value(1).section(QLatin1Char('|'), 22, 22), QStringLiteral("85.5000"));
}

namespace {

// The warnings Qt gives while it is alive.
class QtWarnings {
public:
    // Qt has one message handler for the whole program, so the previous one is kept and put back
    // by the destructor.
    QtWarnings() { previous_ = qInstallMessageHandler(&QtWarnings::handle); }
    ~QtWarnings() { qInstallMessageHandler(previous_); }
    // Static, because the handler is a plain function with no object to write to. The list
    // therefore outlives the guard and has to be cleared before use.
    static QStringList& seen() {
        static QStringList s;
        return s;
    }

private:
    static void handle(QtMsgType type, const QMessageLogContext&, const QString& text) {
        // While the guard is alive, messages of other kinds are dropped, and none are passed on to
        // the previous handler.
        if (type == QtWarningMsg) seen() << text;
    }
    QtMessageHandler previous_;
};

}  // namespace

// The confirmations that name no version are shown as they are: no warning of a
// missing argument at each export.
TEST_F(AssExportTest, EveryConfirmationShowsWithoutAWarning) {
    useMonth(2010, 5);
    chooseOutput();
    auto* w = open(255);
    QtWarnings::seen().clear();
    {
        // The inner block limits the guard to the three exports; by the time the list is checked,
        // the usual handler is back.
        QtWarnings warnings;
        ASSERT_EQ(w->Exp_A3a(255), 0);
        ASSERT_EQ(w->Exp_CMA1(255), 0);
        ASSERT_EQ(w->Exp_CMA2(255), 0);
    }
    // Qt's complaint about a missing argument begins with QString::arg; warnings on other subjects
    // do not fail the test.
    EXPECT_TRUE(QtWarnings::seen().filter(QStringLiteral("QString::arg")).isEmpty())
        << QtWarnings::seen().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(host.boxed(QStringLiteral("Anexa 1a - asigurati a fost generata.")));
    EXPECT_TRUE(host.boxed(QStringLiteral("Anexa CM1 - angajator a fost generata.\r\nCalea : ")));
    EXPECT_TRUE(host.boxed(QStringLiteral("Anexa CM2 - asigurati a fost generata.")));
}

TEST_F(AssExportTest, ThePeriodsFileHasTwelveMonthsPerPersonWithACertificate) {
    useMonth(2008, 3);
    storePeriods();
    // A second certificate of the same person gives no second set of months.
    exec(QStringLiteral("INSERT INTO pXAsCMA2 (Cod_Unit,An,Ln,Marca,Nume_Asig,CNP,Cod_CAsS) VALUES "
                        "(1,2008,3,101,'POPA ANA','2800101400018',1)"));
    chooseOutput();
    auto* w = open(255);
    ASSERT_EQ(w->Exp_A3a(255), 0);
    ASSERT_EQ(w->Exp_CMStag(255), 0);
    const QStringList file = read(QStringLiteral("ST_0308_123456.DBF"));
    // One line of field names and twelve months. 102 and 103 have certificates too, but no stored
    // periods, so they add nothing.
    ASSERT_EQ(file.size(), 13) << lines(file);
    EXPECT_EQ(file.value(0), QStringLiteral("AN|LN|CNP|CUI|ZILE|SUME"));
    // Period i lies i months before the declared one, and the file runs from the oldest. For March
    // 2008, period 12 is March 2007 in row 1, period 3 is December 2007 in row 10, and period 1 is
    // February 2008 in row 12.
    EXPECT_EQ(file.value(1), QStringLiteral("2007|3|2800101400018|123456|12|1200"));
    EXPECT_EQ(file.value(10), QStringLiteral("2007|12|2800101400018|123456|3|300"));
    EXPECT_EQ(file.value(12), QStringLiteral("2008|2|2800101400018|123456|1|100"));
    QFile raw(out.filePath(QStringLiteral("ST_0308_123456.DBF")));
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    // The personal code fills its 13 places, so the next field follows with no gap, padded with
    // seven blanks to 13.
    EXPECT_TRUE(raw.readAll().contains("2800101400018123456       "));
}

// ---- Files compared byte for byte with hand listings (golden/ass_export/*.txt)

// The bytes of a DBF file from its listing: the header of the writer's format (version
// 3, the listing's date, the record count, the lengths), the field descriptors, 13, the
// records (" " and the texts between the brackets, each as long as its field), 26.
QByteArray FromListing(const QString& path) {
    QFile f(path);
    // A listing that cannot be opened gives an empty result, which the caller must check before
    // comparing.
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return {};
    struct Fd {
        QByteArray name;
        char type;
        int length, decimals;
    };
    std::vector<Fd> fields;
    std::vector<QByteArray> records;
    int year = 0, month = 0, day = 0;
    size_t at = 0;
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith("date ")) {
            const QList<QByteArray> d = line.mid(5).split('-');
            year = d[0].toInt(), month = d[1].toInt(), day = d[2].toInt();
        } else if (line.startsWith("field ")) {
            const QList<QByteArray> w = line.simplified().split(' ');
            // A line such as "field NAME C 13 0" gives the name, the type letter, the length and
            // the decimals; runs of blanks between them do not matter.
            fields.push_back({w[1], w[2][0], w[3].toInt(), w[4].toInt()});
        } else if (line == "record") {
            // In a DBF file a record starts with its deletion mark, a blank for a live one. The
            // position goes back to the first field.
            records.push_back(" ");
            at = 0;
        } else if (!records.empty() && line.contains('[')) {
            // The text runs from the first "[" to the last "]", so blanks inside count and it may
            // itself contain a bracket.
            const QByteArray text = raw.mid(raw.indexOf('[') + 1, raw.lastIndexOf(']') - raw.indexOf('[') - 1);
            // A text of the wrong width would shift everything after it, so it is reported here
            // with its field's name. More texts than fields makes at() throw.
            EXPECT_EQ(text.size(), fields.at(at).length) << path.toStdString() << " " << fields.at(at).name.toStdString();
            records.back() += text;
            ++at;
        }
    }
    // DBF headers hold numbers with the lowest byte first: 225 in two bytes is E1 00.
    const auto le = [](int v, int bytes) {
        QByteArray b;
        for (int i = 0; i < bytes; ++i) b += char((v >> (8 * i)) & 0xFF);
        return b;
    };
    // The 1 is for the deletion mark, which belongs to the record length though it is no field.
    int recordLength = 1;
    for (const Fd& fd : fields) recordLength += fd.length;
    QByteArray out(32, '\0');
    out[0] = 3;
    out[1] = char(year % 100);
    out[2] = char(month);
    out[3] = char(day);
    const int n = int(records.size());
    out.replace(4, 4, le(n, 4));
    // 32 bytes of header, 32 per field and the closing 13: the six fields of the periods file give
    // 32 + 192 + 1 = 225, the offset of the first record.
    out.replace(8, 2, le(32 + 32 * int(fields.size()) + 1, 2));
    out.replace(10, 2, le(recordLength, 2));
    out[29] = 1;
    for (const Fd& fd : fields) {
        QByteArray d(32, '\0');
        // The replaced part has the same length as the name, so the descriptor stays at 32 bytes
        // and the rest of the name's space stays zero.
        d.replace(0, fd.name.size(), fd.name.toUpper());
        d[11] = fd.type;
        d[16] = char(fd.length);
        d[17] = char(fd.decimals);
        out += d;
    }
    out += char(13);
    for (const QByteArray& r : records) out += r;
    out += char(26);
    return out;
}

TEST_F(AssExportTest, FilesMatchTheirHandListingsByteForByte) {
    // The header carries the date of writing, so the clock is fixed; the listings have to give
    // this same day in their date line.
    corvalt::testing::FixedLocalNow clock(corvalt::Date::fromYmd(2026, 12, 19));
    struct Case {
        int year, month;
        int16_t fund;
        int box;  // the file's box of the export window
        const char* file;
    };
    const std::vector<Case> cases = {
        {2007, 10, 2, 1, "1B_1007_123456"},
        {2006, 3, 1, 2, "3C_0306_123456"},
        {2008, 3, 255, 7, "ST_0308_123456"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // The cases share one database, so the rows of the previous month are removed before the
        // next are stored.
        exec(QStringLiteral("DELETE FROM pXAs3a"));
        exec(QStringLiteral("DELETE FROM pXAs3b"));
        exec(QStringLiteral("DELETE FROM pXAs3c"));
        exec(QStringLiteral("DELETE FROM pXAsCMA1"));
        exec(QStringLiteral("DELETE FROM pXAsCMA2"));
        exec(QStringLiteral("DELETE FROM pXAsCMStag"));
        useMonth(c.year, c.month);
        // storePeriods writes March 2008 only, which is the month of the one case that exports the
        // periods.
        if (c.box == 7) storePeriods();
        chooseOutput();
        auto* w = open(c.fund);
        // Run on its own first, to set the folder. The run below has annex a unticked and would
        // otherwise be refused.
        ASSERT_EQ(w->Exp_A3a(c.fund), 0);
        // With a single box ticked, the run writes just the file under comparison.
        for (int i = 0; i < 9; ++i) w->box(i)->setValue(i == c.box ? 1 : 0);
        w->Exp_Anexe(c.fund);
        QFile made(out.filePath(QLatin1String(c.file) + QStringLiteral(".DBF")));
        ASSERT_TRUE(made.open(QIODevice::ReadOnly));
        const QByteArray expected = FromListing(corvalt::testing::testFolder("CORVALT_DECLARATIONS_GOLDEN", "/ass_export/") +
                                                QLatin1String(c.file) + QStringLiteral(".txt"));
        // Without this, a missing listing would show up as a long difference in bytes instead of
        // as its own failure.
        ASSERT_FALSE(expected.isEmpty());
        // Hex with blanks between the bytes makes the place of a difference readable, even for
        // zeros and control characters.
        EXPECT_EQ(made.readAll().toHex(' ').toStdString(), expected.toHex(' ').toStdString());
        window->close();
        delete window.data();
    }
}

}  // namespace

}  // namespace corvalt::declarations
