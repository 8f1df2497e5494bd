// The import window of the ERP files, opened through the dispatcher: the date and
// file checks, the re-import questions, the one transaction over both files, the
// error list (its preview exported to PDF), and the records written. The files are
// written by each test into a folder of its own; "today" is 15 June 2024, in the
// month after the fixture's working month (May 2024).
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <deque>

#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "output/OutputBoxes.h"
#include "output/frmC_ImpSAPTervald.h"
#include "output/tests/sap_import_support.h"
#include "output/tests/window_support.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "output/tests/holder_support.h"

namespace corvalt::output::outputtest {
namespace {

using output::frmC_ImpSAPTervald;

// Valid lines in files of lower, upper and mixed case, CR LF endings and a last
// line without a break: every line is written under the working month, operator
// "SAP", mark 1, and the window closes.
TEST_F(SapImportTest, AllLinesPassAndAreWrittenWhateverTheCaseOfTheNames) {
    const struct {
        const char* fm;
        const char* tm;
    } names[] = {{"fm_20240510.txt", "tm_20240510.txt"},
                 {"FM_20240510.TXT", "TM_20240510.TXT"},
                 {"Fm_20240510.Txt", "tM_20240510.txT"}};
    for (const auto& n : names) {
        QDir(dir.path()).removeRecursively();
        QDir().mkpath(dir.path());
        exec(QStringLiteral("DELETE FROM pRealizat WHERE Data='2024-05-10'"));
        file(QLatin1String(n.fm), {QLatin1String(kFm1), QLatin1String(kFm2)}, "\r\n", false);
        file(QLatin1String(n.tm), {QLatin1String(kTm1)}, "\r\n");
        ASSERT_TRUE(openImport());
        fill();
        run();
        EXPECT_EQ(imported(), (QStringList{QStringLiteral("1|P1|SAP|1"), QStringLiteral("1|P1|SAP|1"),
                                           QStringLiteral("1|T1|SAP|1")}))
            << n.fm;
        EXPECT_EQ(boxes.value(boxes.size() - 1), QStringLiteral("Import finalizat pentru data: 10/05/2024 ..."));
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(imp) << "the window closes after a successful import";
    }
    EXPECT_EQ(rows(QStringLiteral("SELECT Anul, Luna, Buc_Faza, LeiRz_Faza, Ore_Ech, CentCost FROM pRealizat WHERE "
                                  "Data='2024-05-10' AND Model='P1' AND Nr_Faza=1")),
              QStringList{QStringLiteral("2024|5|4|10|02:00   |  C1")});
}

// While another program's closing holds the month, the day's files are imported with
// F9: refused at once with the door's text naming the closing, nothing of the day
// written, the window still open; once the closing has let go, the same F9 imports the
// three lines.
TEST_F(SapImportTest, AnImportWhileAClosingHoldsTheMonthIsRefusedNamingIt) {
    file(QStringLiteral("FM_20240510.txt"), {QLatin1String(kFm1), QLatin1String(kFm2)});
    file(QStringLiteral("TM_20240510.txt"), {QLatin1String(kTm1)});
    ASSERT_TRUE(openImport());
    fill();
    QProcess child;
    QByteArray out;
    ASSERT_TRUE(StartClosingHolder(child, out)) << out.toStdString();
    host.clear();
    run();
    ASSERT_EQ(host.boxes.size(), size_t(1));
    EXPECT_EQ(host.boxes[0].text, ClosingHoldsText());
    EXPECT_TRUE(boxes.isEmpty()) << boxes.join(QStringLiteral(" // ")).toStdString();
    EXPECT_EQ(imported(), QStringList());
    EXPECT_FALSE(DBConn->InTransaction());
    ASSERT_TRUE(imp);
    ASSERT_TRUE(EndClosingHolder(child));
    run();
    EXPECT_EQ(imported(), (QStringList{QStringLiteral("1|P1|SAP|1"), QStringLiteral("1|P1|SAP|1"),
                                       QStringLiteral("1|T1|SAP|1")}));
}

// The second of three piece-work lines has a bad separator, and the time-work file
// a rate the month lacks: nothing of the date is written, the earlier import and
// the record entered by hand stay, and the error list shows each file's title and
// its rows numbered from 1.
TEST_F(SapImportTest, ABadLineLeavesTheEarlierImportAndListsTheErrorsOfBothFiles) {
    earlier();
    const QStringList before = imported();
    file(QStringLiteral("FM_20240510.txt"), {QLatin1String(kFm1), QLatin1String(kFmBadSep), QLatin1String(kFm2)});
    file(QStringLiteral("TM_20240510.txt"), {QLatin1String(kTm1), QLatin1String(kTmBadRate)});
    ASSERT_TRUE(openImport());
    fill();
    answers = {6, 6};
    const bool pdfTools = !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
    if (pdfTools) pdf = dir.filePath(QStringLiteral("erori.pdf"));
    run();
    EXPECT_EQ(imported(), before);
    EXPECT_TRUE(boxes.contains(
        QStringLiteral("Importul nu se poate realiza pentru data: 10/05/2024 ...|Consultati lista de erori.")));
    EXPECT_EQ(listed, (QStringList{QStringLiteral("NrCrt|Linia|Descriere eroare"),
                                   QStringLiteral("Erori in fisierul de realizari pe faze||"),
                                   QStringLiteral("1|2|Structura linie incorecta (separatori , si -)"),
                                   QStringLiteral("Erori in fisierul de tarife||"),
                                   QStringLiteral("1|2|Tariful ZZ     negasit in tarife")}));
    ASSERT_TRUE(imp) << "the window stays open after a failed import";
    EXPECT_EQ(imp->ErrorList()->GetRowCount(), 0) << "the list is cleared after its preview";
    // A second run in the same window lists the same rows in the same three columns.
    const QStringList first = listed;
    answers = {6, 6};
    pdf.clear();
    run();
    EXPECT_EQ(listed, first);
    EXPECT_EQ(listedCols, 3);
    if (pdfTools) pdf = dir.filePath(QStringLiteral("erori.pdf"));
    if (!pdfTools) GTEST_SKIP() << "pdftotext not installed";
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    QStringList text;
    for (const QString& l : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n')))
        if (!l.trimmed().isEmpty()) text << l.simplified();
    // Golden: the two header lines, the column titles, then per file its title and rows.
    EXPECT_EQ(text, (QStringList{QStringLiteral("Lista de erori la importul fisierelor de realizari"),
                                 QStringLiteral("pentru data : 10/05/2024"),
                                 QStringLiteral("NrCrt Linia Descriere eroare"),
                                 QStringLiteral("Erori in fisierul de realizari pe faze"),
                                 QStringLiteral("1 2 Structura linie incorecta (separatori , si -)"),
                                 QStringLiteral("Erori in fisierul de tarife"),
                                 QStringLiteral("1 2 Tariful ZZ negasit in tarife")}));
}

// A second import of the date asks twice; No to either question changes nothing,
// Yes to both replaces the imported records and keeps the one entered by hand.
TEST_F(SapImportTest, AReimportAsksTwiceAndKeepsTheRecordsEnteredByHand) {
    earlier();
    const QStringList before = imported();
    file(QStringLiteral("FM_20240510.txt"), {QLatin1String(kFm1)});
    file(QStringLiteral("TM_20240510.txt"), {QLatin1String(kTm1)});
    const QString first = QStringLiteral("Atentie, s-au mai preluat realizarile pentru data : 10/05/2024 !|"
                                         "Datele existente vor fi inlocuite. Continuati ?");
    const QString second = QStringLiteral("Sigur repreluati realizarile pentru data : 10/05/2024 ?|"
                                          "Datele existente vor fi inlocuite. Continuati ?");
    const QString gaveUp = QStringLiteral("Ati renuntat la preluarea realizarilor pentru data : 10/05/2024 ...");
    ASSERT_TRUE(openImport());
    fill();
    answers = {7};
    run();
    EXPECT_EQ(boxes, (QStringList{first, gaveUp}));
    answers = {6, 7};
    run();
    EXPECT_EQ(boxes, (QStringList{first, second, gaveUp}));
    EXPECT_EQ(imported(), before);
    answers = {6, 6};
    run();
    EXPECT_EQ(imported(), (QStringList{QStringLiteral("1|P1|manual|0"), QStringLiteral("1|P1|SAP|1"),
                                       QStringLiteral("1|T1|SAP|1")}));
}

// Both files empty, both questions answered Yes: the earlier import of the date is
// deleted and nothing is written. Answering No to the first stops the run.
TEST_F(SapImportTest, TwoEmptyFilesDeleteTheEarlierImportWhenBothQuestionsAreAnsweredYes) {
    earlier();
    file(QStringLiteral("FM_20240510.txt"), {});
    file(QStringLiteral("TM_20240510.txt"), {});
    ASSERT_TRUE(openImport());
    fill();
    answers = {6, 6, 7};
    run();
    EXPECT_EQ(boxes.last(), QStringLiteral("Fisierul de realizari pe faze FM_20240510.txt este gol ...|Continuati ?"));
    EXPECT_EQ(imported().size(), 2);
    answers = {6, 6, 6, 6};
    run();
    EXPECT_TRUE(boxes.contains(QStringLiteral("Fisierul de realizari din tarife TM_20240510.txt este gol ...|Continuati ?")));
    EXPECT_EQ(boxes.last(), QStringLiteral("Import finalizat pentru data: 10/05/2024 ..."));
    EXPECT_EQ(imported(), QStringList{QStringLiteral("1|P1|manual|0")});
}

// The date is checked before any file is looked at (there are none here); a date
// in the next month, not after today, is accepted and written under May.
TEST_F(SapImportTest, TheDateIsCheckedFirstAndADateOfTheNextMonthGoesUnderTheWorkingMonth) {
    ASSERT_TRUE(openImport());
    const struct {
        const char* date;
        const char* message;
    } cases[] = {
        {"", "Data invalida ...|Va rugam sa corectati."},
        {"2024-04-30", "Data invalida ...|Data nu poate fi anterioara lunii de lucru ..."},
        {"2024-07-01", "Data invalida ...|Data nu poate fi ulterioara lunii urmatoare celei de lucru ..."},
        {"2024-06-16", "Data invalida ...|Data nu poate fi ulterioara zilei curente ..."},
        {"2024-06-03", "Fisierele FM_20240603.txt si TM_20240603.txt\nnu exista in calea specificata ...|"
                       "Importul nu se va face."},
    };
    for (const auto& c : cases) {
        fill(QLatin1String(c.date));
        run();
        EXPECT_EQ(boxes, QStringList{QString::fromUtf8(c.message)}) << c.date;
    }
    file(QStringLiteral("FM_20240603.txt"), {QString::fromLatin1(kFm1).replace(QStringLiteral("2024-05-10"),
                                                                               QStringLiteral("2024-06-03"))});
    run();
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Fisierul de tarife TM_20240603.txt\nnu exista in calea specificata "
                                                "...|Importul nu se va face.")});
    file(QStringLiteral("TM_20240603.txt"), {});
    answers = {6};
    run();
    EXPECT_EQ(rows(QStringLiteral("SELECT Anul, Luna, Marca FROM pRealizat WHERE Data='2024-06-03' AND Imp=1")),
              QStringList{QStringLiteral("2024|5|1")});
}

// An empty folder box stops the run with its message.
TEST_F(SapImportTest, AnEmptyFolderIsRefused) {
    ASSERT_TRUE(openImport());
    fill();
    imp->findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_PathImp"))->setText(QStringLiteral("   "));
    run();
    EXPECT_EQ(boxes, QStringList{QStringLiteral("Calea spre fisierele de import nu poate fi goala ...|"
                                                "Va rugam sa corectati.")});
}

// The folder chosen through the dialog: cancelled, too long, a name for another
// date, and a good one, which keeps the folder with its final separator.
TEST_F(SapImportTest, TheChosenFileGivesTheFolderWhenItsNameFitsTheDate) {
    ASSERT_TRUE(openImport());
    fill();
    auto* box = imp->findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_PathImp"));
    QString chosen;
    frmC_ImpSAPTervald::ChooseFile = [&](QString& path) {
        path = chosen;
        return !chosen.isEmpty();
    };
    const QString longDir = QLatin1Char('/') + QString(170, QLatin1Char('a')) + QLatin1Char('/');
    const struct {
        QString path;
        const char* message;
        QString folder;
    } cases[] = {
        {QString(), "Ati renuntat la selectia fisierului de import ...", QString()},
        {longDir + QStringLiteral("FM_20240510.txt"), "Calea catre fisierele de import prea lunga ...|Permis maxim 160 caractere",
         QString()},
        {QStringLiteral("/date/FM_20240511.txt"),
         "Numele fisierului de import nu corespunde ...|Format asteptat: FM_AAAALLZZ.txt / TM_AAAALLZZ.txt", QString()},
        {QStringLiteral("/date/tm_20240510.TXT"), "Fisierul de import realizari selectat ...", QStringLiteral("/date/")},
    };
    for (const auto& c : cases) {
        chosen = c.path;
        box->setText(QStringLiteral("x"));
        boxes.clear();
        imp->ChooseFolder();
        EXPECT_EQ(boxes, QStringList{QString::fromUtf8(c.message)}) << c.path.toStdString();
        EXPECT_EQ(box->Text(), c.folder);
    }
}

// The dispatcher: the import only in the standard edition, a new window each time.
TEST_F(SapImportTest, TheImportOpensOnlyInTheStandardEditionAndNewEachTime) {
    frmC_ImpSAPTervald* first = openImport();
    ASSERT_TRUE(first);
    QPointer<frmC_ImpSAPTervald> keep = first;
    imp = nullptr;
    frmC_ImpSAPTervald* second = openImport();
    EXPECT_NE(first, second);
    if (keep) {
        keep->close();
        delete keep.data();
    }
    imp->close();
    delete imp.data();
    GCf_ModCReal = corvalt::Value(int32_t(254));
    EXPECT_EQ(openImport(), nullptr);
    EXPECT_EQ(zhost->statusText(), QStringLiteral("Nu aveti acces la acest meniu..."));
}

}  // namespace
}  // namespace corvalt::output::outputtest

namespace corvalt::output::outputtest {
namespace {

class SapImportFailureTest : public SapImportTest {
protected:
    // Makes every DELETE or INSERT on pRealizat fail with the engine's error.
    static void block(const char* operation) {
        const QString op = QLatin1String(operation);
        if (stravon::testing::onPostgres()) {
            exec(QStringLiteral("CREATE FUNCTION blocat() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'blocat'; END "
                                "$$ LANGUAGE plpgsql"));
            exec(QStringLiteral("CREATE TRIGGER blocat BEFORE %1 ON pRealizat FOR EACH ROW EXECUTE FUNCTION blocat()")
                     .arg(op));
        } else {
            exec(QStringLiteral("CREATE TRIGGER blocat BEFORE %1 ON pRealizat BEGIN SELECT RAISE(ABORT, 'blocat'); END")
                     .arg(op));
        }
    }
    static void unblock() {
        if (stravon::testing::onPostgres()) {
            exec(QStringLiteral("DROP TRIGGER blocat ON pRealizat"));
            exec(QStringLiteral("DROP FUNCTION blocat()"));
        } else {
            exec(QStringLiteral("DROP TRIGGER blocat"));
        }
    }
};

// A deletion or an insertion that the database refuses stops the run in a box with
// the error, and the transaction leaves every record as it was.
TEST_F(SapImportFailureTest, ADatabaseFailureIsShownAndChangesNothing) {
    earlier();
    const QStringList before = imported();
    file(QStringLiteral("FM_20240510.txt"), {QLatin1String(kFm1)});
    file(QStringLiteral("TM_20240510.txt"), {QLatin1String(kTm1)});
    ASSERT_TRUE(openImport());
    fill();
    block("DELETE");
    answers = {6, 6};
    run();
    ASSERT_FALSE(boxes.isEmpty());
    EXPECT_TRUE(boxes.last().startsWith(QStringLiteral("Eroare la stergerea realizarilor importate anterior pt. "
                                                       "10/05/2024|")))
        << boxes.last().toStdString();
    EXPECT_TRUE(host.logged(3, QStringLiteral("Eroare la importul fisierelor de realizari")));
    EXPECT_EQ(imported(), before);
    unblock();
    exec(QStringLiteral("DELETE FROM pRealizat WHERE Imp=1"));
    block("INSERT");
    run();
    EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [](const QString& b) {
        return b.startsWith(QStringLiteral("Eroare la importul fisierului : FM_20240510.txt|"));
    })) << boxes.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(imported(), QStringList{QStringLiteral("1|P1|manual|0")});
}

// A file that cannot be opened is said so, with its path.
TEST_F(SapImportFailureTest, AFileThatCannotBeOpenedIsReported) {
    ASSERT_TRUE(openImport());
    EXPECT_TRUE(imp->IsFileEmpty(dir.filePath(QStringLiteral("lipsa.txt"))));
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes.first().startsWith(QStringLiteral("Eroare la deschiderea fisierului : \n") +
                                         dir.filePath(QStringLiteral("lipsa.txt")) + QStringLiteral("|53 - ")));
}

}  // namespace
}  // namespace corvalt::output::outputtest
