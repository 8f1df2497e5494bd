// The e-mail export, the PDF export and printing, driven by clicks on the preview's
// buttons: XHTML files in the folder of the mail configuration, or in the
// installation's folder once employees have e-mail addresses; every page in one PDF
// file; without a printer, the print dialog writing a PDF file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "platform/value/testing/TestFolders.h"
#include "slips/FlutHtml.h"
#include "slips/frmPPFlut.h"
#include "slips/tests/slips_support.h"

namespace corvalt::slips {

using slips::frmPPFlut;

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class SlipExport : public slipstest::SlipsTest {
protected:
    void SetUp() override {
        SlipsTest::SetUp();
        ASSERT_TRUE(root.isValid());
        exec(QStringLiteral("INSERT INTO CFGHalmereMail (CodNod, CaleGenCorvalt) VALUES (1, '%1')").arg(root.path()));
    }
    static void click(frmPPFlut& w, const char* button) { slipstest::clickButton(&w, button); }
    static QString label(frmPPFlut& w) { return w.findChild<QLabel*>(QStringLiteral("Label1"))->text(); }
    QString folder(const char* word, const char* period = "202405") const {
        return root.path() + QStringLiteral("/1/") + QLatin1String(word) + QLatin1Char('/') + QLatin1String(period);
    }

    QTemporaryDir root;
    slipstest::StandInList list;
};

TEST_F(SlipExport, OneEmployeesFileMatchesItsGoldenFile) {
    list.setText(QStringLiteral("DBtx_Marca"), QStringLiteral("1"));
    auto w = openPreview();
    ASSERT_TRUE(w);
    auto* button = w->findChild<QPushButton*>(QStringLiteral("cmdExportEmail"));
    ASSERT_TRUE(button->isEnabled());
    click(*w, "cmdExportEmail");
    const QString file = folder("Fluturasi") + QStringLiteral("/@STX_MARCA=1@.xhtml");
    EXPECT_EQ(QString::fromUtf8(readAll(file)),
              QString::fromUtf8(readAll(corvalt::testing::testFolder("CORVALT_SLIPS_GOLDEN", "/slip-1-Lichidare.xhtml"))));
    EXPECT_EQ(QDir(folder("Fluturasi")).entryList(QDir::Files), QStringList{QStringLiteral("@STX_MARCA=1@.xhtml")});
    EXPECT_FALSE(slips::FlutExportEmail);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              QStringLiteral("S-au exportat paginile pentru Email."));
    // The end of the export says how many files went where, and who has no address.
    ASSERT_EQ(boxes.texts.size(), 1) << boxes.texts.join(QLatin1Char('\n')).toStdString();
    const QString said = boxes.texts.front();
    EXPECT_TRUE(said.contains(QStringLiteral("S-au exportat 1 fluturasi pentru Email"))) << said.toStdString();
    EXPECT_TRUE(said.contains(folder("Fluturasi"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("Angajati fara adresa de email (1):"))) << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("1 - Popescu Ion"))) << said.toStdString();
}

TEST_F(SlipExport, EveryFileIsWellFormedAndASecondExportReplacesThem) {
    exec(QStringLiteral("UPDATE pCorvalt SET Nume_Pren='Ionescu & <Fiica>' WHERE Marca=2"));
    auto w = openPreview();
    ASSERT_TRUE(w);
    click(*w, "cmdExportEmail");
    const QDir dir(folder("Fluturasi"));
    const QStringList files = dir.entryList({QStringLiteral("*.xhtml")}, QDir::Files, QDir::Name);
    EXPECT_EQ(files, (QStringList{QStringLiteral("@STX_MARCA=1@.xhtml"), QStringLiteral("@STX_MARCA=2@.xhtml"),
                                  QStringLiteral("@STX_MARCA=3@.xhtml")}));
    for (const QString& f : files) {
        const QByteArray bytes = readAll(dir.filePath(f));
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd()) xml.readNext();
        EXPECT_FALSE(xml.hasError()) << f.toStdString() << ": " << xml.errorString().toStdString();
        const QString marker = f.left(f.indexOf(QLatin1String(".xhtml")));
        EXPECT_TRUE(bytes.contains(marker.toUtf8())) << f.toStdString();
    }
    EXPECT_TRUE(readAll(dir.filePath(QStringLiteral("@STX_MARCA=2@.xhtml"))).contains("Ionescu &amp; &lt;Fiica&gt;"));

    const QString one = dir.filePath(QStringLiteral("@STX_MARCA=1@.xhtml"));
    const QByteArray first = readAll(one);
    QFile f(one);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write("altered");
    f.close();
    click(*w, "cmdExportEmail");
    EXPECT_EQ(readAll(one), first);
}

// After "Exporta pt. Email" the preview says so under its buttons ("S-au exportat paginile
// pentru Email.", longer than any button's caption): the text is read whole on as many
// lines as it takes, the button column keeps its width and the page beside it its
// room, the window as large as 1366 x 768 where the screen allows it, in the program's
// font and in a larger one.
TEST_F(SlipExport, TheButtonColumnKeepsItsWidthAfterTheExport) {
    QScreen* screen = QGuiApplication::primaryScreen();
    const QString sheet = qApp->styleSheet();
    for (const char* theme : {"", "QWidget { font-size: 11pt; }"}) {
        SCOPED_TRACE(theme);
        qApp->setStyleSheet(QLatin1String(theme));
        auto w = openPreview();
        ASSERT_TRUE(w);
        w->resize(QSize(1366, 768).boundedTo(screen->availableSize()));
        QApplication::processEvents();
        auto* button = w->findChild<QPushButton*>(QStringLiteral("cmdExportEmail"));
        auto* page = w->findChild<QWidget*>(QStringLiteral("pctArea"));
        const int column = button->width();
        const int pageWidth = page->width();
        QDir().mkpath(corvalt::testing::testFolder("CORVALT_SLIPS_ARTEFACTS"));
        const QString picture = corvalt::testing::testFolder("CORVALT_SLIPS_ARTEFACTS", "/preview-%1%2.png");
        w->grab().save(picture.arg(QLatin1String("before-export"), QLatin1String(*theme ? "-theme" : "")));
        click(*w, "cmdExportEmail");
        QApplication::processEvents();
        w->grab().save(picture.arg(QLatin1String("after-export"), QLatin1String(*theme ? "-theme" : "")));
        auto* said = w->findChild<QLabel*>(QStringLiteral("Label1"));
        ASSERT_EQ(said->text(), QStringLiteral("S-au exportat paginile pentru Email."));
        EXPECT_EQ(button->width(), column);
        EXPECT_EQ(page->width(), pageWidth);
        // The label's lines within its width and its height.
        const QRect drawn = said->fontMetrics().boundingRect(
            QRect(0, 0, said->contentsRect().width(), 1 << 20), Qt::TextWordWrap, said->text());
        EXPECT_LE(drawn.width(), said->contentsRect().width());
        EXPECT_LE(drawn.height(), said->contentsRect().height());
        w.reset();
        boxes.texts.clear();
    }
    qApp->setStyleSheet(sheet);
}

TEST_F(SlipExport, FoldersPerModelAndPeriod) {
    // The export folder is made when the window opens, with its missing parents.
    GCf_L_s = 3;
    {
        auto w = openPreview();
        ASSERT_TRUE(w);
        EXPECT_TRUE(QDir(folder("Fluturasi", "202403")).exists());
    }
    list.setModel(999);
    auto w = openPreview();
    ASSERT_TRUE(w);
    EXPECT_TRUE(QDir(folder("FluturasiD", "202403")).exists());
    EXPECT_EQ(slips::FlutExportPath, folder("FluturasiD", "202403"));
}

// The mail sender finds the employee by the marker that names his file and heads it:
// the number as a plain integer. Beside it the unit's name heads the slip (its "&"
// written as the entity), and under it the employee's address, where he has one:
// the file says by itself whose it is, from whom and where it goes.
TEST_F(SlipExport, Employee1234GetsAFileNamedByTheMarkerThatItsHeadRowCarries) {
    addEmployees(2, 1234);
    exec(QStringLiteral("UPDATE pPerson SET Adr_eMail = ' ion@exemplu.ro ' WHERE Marca=1234"));
    exec(QStringLiteral("UPDATE CFGCorvalt SET DenUnit = 'SC Exemplu & Fiii SRL' WHERE CodNod=1"));
    list.setText(QStringLiteral("DBtx_Marca"), QStringLiteral("1234"));
    auto w = openPreview();
    ASSERT_TRUE(w);
    click(*w, "cmdExportEmail");
    const QDir dir(folder("Fluturasi"));
    ASSERT_EQ(dir.entryList(QDir::Files), QStringList{QStringLiteral("@STX_MARCA=1234@.xhtml")});
    const QList<QByteArray> lines = readAll(dir.filePath(QStringLiteral("@STX_MARCA=1234@.xhtml"))).split('\n');
    ASSERT_GT(lines.size(), 2);
    EXPECT_EQ(lines[1], QByteArray(" <thead><tr><th colspan=\"4\" align=\"left\">@STX_MARCA=1234@</th>"
                                   "<th align=\"right\">SC Exemplu &amp; Fiii SRL</th></tr>"
                                   "<tr><th colspan=\"5\" align=\"left\">ion@exemplu.ro</th></tr></thead> \r"));
    w.reset();
    // Employee 1235 has no address: his head row has the marker and the unit only.
    list.setText(QStringLiteral("DBtx_Marca"), QStringLiteral("1235"));
    w = openPreview();
    ASSERT_TRUE(w);
    click(*w, "cmdExportEmail");
    const QList<QByteArray> other = readAll(dir.filePath(QStringLiteral("@STX_MARCA=1235@.xhtml"))).split('\n');
    ASSERT_GT(other.size(), 2);
    EXPECT_EQ(other[1], QByteArray(" <thead><tr><th colspan=\"4\" align=\"left\">@STX_MARCA=1235@</th>"
                                   "<th align=\"right\">SC Exemplu &amp; Fiii SRL</th></tr></thead> \r"));
}

// The unit's row of the mail configuration, or else an employee's address, enables
// the export; the configured folder is made as the window opens, the installation's
// (here the home folder) only by the export, which writes a file for every slip of
// the preview, with or without an address.
TEST_F(SlipExport, TheUnitsRowOrAnEmployeesAddressEnablesTheExport) {
    struct Case {
        const char* name;
        bool row;
        const char* address;  // employee 1's
        bool enabled;
    };
    const Case cases[] = {
        {"the unit's row", true, nullptr, true},
        {"neither", false, nullptr, false},
        {"a blank address", false, "   ", false},
        {"an address", false, "ion@exemplu.ro", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        slipstest::TemporaryHome home;
        exec(QStringLiteral("DELETE FROM CFGHalmereMail"));
        if (c.row)
            exec(QStringLiteral("INSERT INTO CFGHalmereMail (CodNod, CaleGenCorvalt) VALUES (1, '%1')").arg(root.path()));
        exec(QStringLiteral("UPDATE pPerson SET Adr_eMail = %1 WHERE Marca=1")
                 .arg(c.address ? QStringLiteral("'%1'").arg(QLatin1String(c.address)) : QStringLiteral("NULL")));
        QDir(root.path()).removeRecursively();
        QDir().mkpath(root.path());
        auto w = openPreview();
        ASSERT_TRUE(w);
        EXPECT_EQ(w->findChild<QPushButton*>(QStringLiteral("cmdExportEmail"))->isEnabled(), c.enabled);
        if (!c.enabled) continue;
        const QString base = c.row ? root.path() : home.path();
        const QString dir = base + QStringLiteral("/1/Fluturasi/202405");
        EXPECT_EQ(slips::FlutExportPath, dir);
        EXPECT_EQ(QDir(dir).exists(), c.row);
        click(*w, "cmdExportEmail");
        EXPECT_EQ(label(*w), QStringLiteral("S-au exportat paginile pentru Email."));
        const QStringList files = QDir(dir).entryList({QStringLiteral("*.xhtml")}, QDir::Files, QDir::Name);
        EXPECT_EQ(files, (QStringList{QStringLiteral("@STX_MARCA=1@.xhtml"), QStringLiteral("@STX_MARCA=2@.xhtml"),
                                      QStringLiteral("@STX_MARCA=3@.xhtml")}));
        const QByteArray two = readAll(dir + QStringLiteral("/@STX_MARCA=2@.xhtml"));
        EXPECT_TRUE(two.startsWith(slips::GetHtmlString(0).toUtf8() + "\r\n"));
        EXPECT_TRUE(two.contains("<th colspan=\"4\" align=\"left\">@STX_MARCA=2@</th>"));
        EXPECT_FALSE(two.contains("__Halmere__"));
        EXPECT_TRUE(two.endsWith(slips::GetHtmlString(1).toUtf8() + "\r\n"));
    }
}

// The message at the end of the export: the files and their folder, then the
// employees of the slips without an e-mail address (a blank one counts as none), by
// number and name; all with an address, nobody is named.
TEST_F(SlipExport, TheEndOfTheExportSaysHowManyFilesWentWhereAndWhoHasNoAddress) {
    struct Case {
        const char* name;
        const char* addresses[3];  // employees 1, 2 and 3; null: none
        const char* listed;        // the lines naming those without an address
    };
    const Case cases[] = {
        {"nobody has one", {nullptr, nullptr, nullptr},
         "Angajati fara adresa de email (3):\r\n1 - Popescu Ion\r\n2 - Ionescu Maria\r\n3 - Vasilescu Dan"},
        {"one has one", {"ion@exemplu.ro", nullptr, "  "},
         "Angajati fara adresa de email (2):\r\n2 - Ionescu Maria\r\n3 - Vasilescu Dan"},
        {"all have one", {"a@exemplu.ro", "b@exemplu.ro", "c@exemplu.ro"}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int m = 1; m <= 3; ++m)
            exec(QStringLiteral("UPDATE pPerson SET Adr_eMail = %1 WHERE Marca=%2")
                     .arg(c.addresses[m - 1] ? QStringLiteral("'%1'").arg(QLatin1String(c.addresses[m - 1]))
                                             : QStringLiteral("NULL"))
                     .arg(m));
        auto w = openPreview();
        ASSERT_TRUE(w);
        boxes.texts.clear();
        click(*w, "cmdExportEmail");
        ASSERT_EQ(boxes.texts.size(), 1) << boxes.texts.join(QLatin1Char('\n')).toStdString();
        const QString said = boxes.texts.front();
        const QString head = QStringLiteral("S-au exportat 3 fluturasi pentru Email in folderul\r\n") +
                             QDir::toNativeSeparators(folder("Fluturasi")) + QLatin1Char('.');
        // The box may show the line ends as it likes: compared without them.
        const auto flat = [](QString t) { return t.remove(QLatin1Char('\r')).remove(QLatin1Char('\n')); };
        EXPECT_TRUE(flat(said).startsWith(flat(head))) << said.toStdString();
        if (c.listed)
            EXPECT_TRUE(flat(said).endsWith(flat(QLatin1String(c.listed)))) << said.toStdString();
        else
            EXPECT_FALSE(said.contains(QStringLiteral("fara adresa"))) << said.toStdString();
    }
}

// An export that cannot write stops, is logged, and tells the clerk why and what was
// written before it stopped; the switch is off again.
TEST_F(SlipExport, AnExportThatCannotWriteSaysWhyAndWhatWasWritten) {
    auto w = openPreview();
    ASSERT_TRUE(w);
    // A file where the month's folder should be: the folder cannot be made.
    const QString dir = folder("Fluturasi");
    ASSERT_TRUE(QDir(dir).removeRecursively());
    QFile blocker(dir);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    boxes.texts.clear();
    click(*w, "cmdExportEmail");
    EXPECT_FALSE(slips::FlutExportEmail);
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Eroare exportul pentru Email")));
    ASSERT_EQ(boxes.texts.size(), 1) << boxes.texts.join(QLatin1Char('\n')).toStdString();
    const QString said = boxes.texts.front();
    EXPECT_TRUE(said.startsWith(QStringLiteral("Eroare la exportul pentru Email|Nu se poate crea folderul ") + dir))
        << said.toStdString();
    EXPECT_TRUE(said.contains(QStringLiteral("S-au exportat 0 fluturasi pentru Email"))) << said.toStdString();
}

// At 6 points the cell is 60 x 1.2 = 72 twips and the row 113 x 1.2 = 136 twips:
// chX = 11906 / 72 - 1 = 164, chY = 16838 / 136 - 1 = 122. The slips' 14-line bands
// (18 rows) start at rows 0, 18, 36, 54, 72 and 90 of a page; one at 108 would need
// 14 of the 14 rows left: 6 bands, 12 slips a page, 23 slips on 2 pages.
// In landscape (chY = 11906 / 136 - 1 = 86) bands start at 0, 18, 36 and 54; one at
// 72 would need 14 of the 14 rows left: 4 bands, still two slips across, 8 slips a
// page, 23 slips on 3 pages.
class SlipPdf : public SlipExport {
protected:
    void SetUp() override {
        SlipExport::SetUp();
        addEmployees(20);
        list.setFontSize(6);
    }
    // Page 1 of the first order holds Angajat 100 to Angajat 111, two to a band, left
    // before right; page 2 begins with Angajat 112.
    static void expectFirstPage(const QString& text) {
        int last = -1;
        for (int m = 100; m <= 111; ++m) {
            const int at = text.indexOf(QStringLiteral("Marca %1 - Angajat %1").arg(m));
            EXPECT_GT(at, last) << m << "\n" << text.toStdString();
            last = at;
        }
        EXPECT_FALSE(text.contains(QStringLiteral("Angajat 112")));
        EXPECT_TRUE(text.contains(QStringLiteral("*** REST DE PLATA ***")));
    }
    // The preview drives its own modal dialog: the click returns once it has closed.
    bool clickAnswered(frmPPFlut& w, const char* button, corvalt::widgets::testing::WindowWatch& answer) {
        click(w, button);
        return answer.acted() == 1;
    }

    QTemporaryDir out;
    slipstest::TemporaryHome home;
};

TEST_F(SlipPdf, ExportWritesEveryPageIntoOnePdfFileInEitherOrientation) {
    auto w = openPreview();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->flut()->GetPageNumbers(), 2);
    QString offered;
    {
        const QString path = out.filePath(QStringLiteral("portrait.pdf"));
        namespace wt = corvalt::widgets::testing;
        // The dialog offers the slips' name in the home folder.
        wt::WindowWatch look([] { return wt::activeModal<QFileDialog>(); }, [&](QWidget* d) {
            offered = static_cast<QFileDialog*>(d)->selectedFiles().value(0);
        });
        const auto answer = slipstest::answerFileDialog(path);
        ASSERT_TRUE(clickAnswered(*w, "cmdExportPdf", *answer));
        EXPECT_EQ(offered, home.path() + QStringLiteral("/Fluturasi_202405.pdf"));
        EXPECT_EQ(label(*w), QStringLiteral("S-au exportat paginile in fisierul PDF."));
        const slipstest::PdfFile pdf = slipstest::readPdf(path);
        EXPECT_TRUE(pdf.header);
        EXPECT_EQ(pdf.pages, 2);
        EXPECT_NEAR(pdf.pageSize.width(), slipstest::kA4Width, 1);
        EXPECT_NEAR(pdf.pageSize.height(), slipstest::kA4Height, 1);
        ASSERT_EQ(pdf.text.size(), 2);
        expectFirstPage(pdf.text[0]);
        EXPECT_TRUE(pdf.text[1].contains(QStringLiteral("Marca 112 - Angajat 112")));
    }
    click(*w, "optLandscape");
    ASSERT_EQ(w->flut()->GetPageNumbers(), 3);
    // Typed without its ending, the file still gets it.
    const auto answer = slipstest::answerFileDialog(out.filePath(QStringLiteral("landscape")));
    ASSERT_TRUE(clickAnswered(*w, "cmdExportPdf", *answer));
    const slipstest::PdfFile pdf = slipstest::readPdf(out.filePath(QStringLiteral("landscape.pdf")));
    EXPECT_TRUE(pdf.header);
    EXPECT_EQ(pdf.pages, 3);
    EXPECT_NEAR(pdf.pageSize.width(), slipstest::kA4Height, 1);
    EXPECT_NEAR(pdf.pageSize.height(), slipstest::kA4Width, 1);
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QLatin1Char('\n')).toStdString();
}

TEST_F(SlipPdf, AnExportThatCannotBeWrittenSaysSo) {
    auto w = openPreview();
    ASSERT_TRUE(w);
    const QString path = out.filePath(QStringLiteral("missing/slips.pdf"));
    const auto answer = slipstest::answerFileDialog(path);
    ASSERT_TRUE(clickAnswered(*w, "cmdExportPdf", *answer));
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("Fisierul nu a putut fi scris|") + path});
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Eroare exportul PDF")));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_EQ(label(*w), QStringLiteral("Pagina 1 din 2"));
}

// No printer is installed where the tests run: printing goes through the print
// dialog, whose output file is the PDF of the current page or of every page.
TEST_F(SlipPdf, WithoutAPrinterPrintingWritesThePdfFileOfThePrintDialog) {
    auto w = openPreview();
    ASSERT_TRUE(w);
    ASSERT_FALSE(w->flut()->mPP().HasPrinter());
    {
        const QString path = out.filePath(QStringLiteral("all.pdf"));
        const auto answer = slipstest::answerPrintDialog(path);
        ASSERT_TRUE(clickAnswered(*w, "cmdPrintAll", *answer));
        EXPECT_EQ(label(*w), QStringLiteral("S-au trimis toate paginile la imprimanta."));
        const slipstest::PdfFile pdf = slipstest::readPdf(path);
        EXPECT_TRUE(pdf.header);
        EXPECT_EQ(pdf.pages, 2);
        ASSERT_FALSE(pdf.text.isEmpty());
        expectFirstPage(pdf.text[0]);
    }
    {
        click(*w, "cmdPageDown");
        const QString path = out.filePath(QStringLiteral("current.pdf"));
        const auto answer = slipstest::answerPrintDialog(path);
        ASSERT_TRUE(clickAnswered(*w, "cmdPrintPrinter", *answer));
        const slipstest::PdfFile pdf = slipstest::readPdf(path);
        EXPECT_EQ(pdf.pages, 1);
        ASSERT_EQ(pdf.text.size(), 1);
        EXPECT_TRUE(pdf.text[0].contains(QStringLiteral("Marca 112 - Angajat 112")));
        EXPECT_FALSE(pdf.text[0].contains(QStringLiteral("Angajat 100 ")));
    }
    {
        // The dialog offers the slips' file in the folder the last slips went to.
        const auto answer = slipstest::answerPrintDialog(QString());
        ASSERT_TRUE(clickAnswered(*w, "cmdPrintPrinter", *answer));
        EXPECT_EQ(slipstest::readPdf(out.filePath(QStringLiteral("Fluturasi_202405.pdf"))).pages, 1);
        EXPECT_FALSE(QFile::exists(home.path() + QStringLiteral("/Fluturasi_202405.pdf")));
    }
    {
        // Cancelled, nothing is printed and the label stays.
        const QString path = out.filePath(QStringLiteral("cancelled.pdf"));
        const auto answer = slipstest::answerPrintDialog(path, true);
        ASSERT_TRUE(clickAnswered(*w, "cmdPrintAll", *answer));
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(label(*w), QStringLiteral("Pagina 2 din 2"));
    }
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(host.logged(HostServices::LogError, QStringLiteral("Eroare tiparire fluturasi")));
}

}  // namespace

}  // namespace corvalt::slips
