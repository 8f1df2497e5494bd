// The e-mail export and printing every page: XHTML files in the folder of the mail
// configuration, and one PDF document per printed page.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "platform/value/testing/TestFolders.h"
#include "slips/FlutHtml.h"
#include "slips/frmPPFlut.h"
#include "slips/tests/slips_support.h"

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
    static void click(frmPPFlut& w, const char* button) {
        w.findChild<QPushButton*>(QLatin1String(button))->click();
    }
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
    EXPECT_FALSE(slips::FlutExportEmail);
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              QStringLiteral("S-au exportat paginile pentru Email."));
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
    EXPECT_EQ(slips::HtmlFileName(1234), QStringLiteral("@STX_MARCA=1234@.xhtml"));
}

TEST_F(SlipExport, WithoutTheUnitsRowTheExportStaysDisabled) {
    exec(QStringLiteral("DELETE FROM CFGHalmereMail"));
    auto w = openPreview();
    ASSERT_TRUE(w);
    EXPECT_FALSE(w->findChild<QPushButton*>(QStringLiteral("cmdExportEmail"))->isEnabled());
}

// At 6 points the cell is 60 x 1.2 = 72 twips and the row 113 x 1.2 = 136 twips:
// chX = 11906 / 72 - 1 = 164, chY = 16838 / 136 - 1 = 122. The slips' 14-line bands
// (18 rows) start at rows 0, 18, 36, 54, 72 and 90 of a page; one at 108 would need
// 14 of the 14 rows left: 6 bands, 12 slips a page, 23 slips on 2 pages.
TEST_F(SlipExport, PrintingAllPagesMakesOneDocumentPerPage) {
    addEmployees(20);
    list.setFontSize(6);
    QTemporaryDir out;
    slips::CPrintPreview::SetPdfOutput(out.filePath(QStringLiteral("page-%1.pdf")));
    auto w = openPreview();
    ASSERT_TRUE(w);
    ASSERT_EQ(w->flut()->GetPageNumbers(), 2);
    click(*w, "cmdPrintAll");
    slips::CPrintPreview::SetPdfOutput(QString());
    EXPECT_EQ(w->findChild<QLabel*>(QStringLiteral("Label1"))->text(),
              QStringLiteral("S-au trimis toate paginile la imprimanta."));
    EXPECT_EQ(QDir(out.path()).entryList({QStringLiteral("*.pdf")}, QDir::Files).size(), 2);
    // Page 1 holds the first twelve slips of the order (work place, function, name):
    // Angajat 100 to Angajat 111, two to a band, left before right.
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), out.filePath(QStringLiteral("page-1.pdf")),
                                           QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(30000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    int last = -1;
    for (int m = 100; m <= 111; ++m) {
        const int at = text.indexOf(QStringLiteral("Marca %1 - Angajat %1").arg(m));
        EXPECT_GT(at, last) << m << "\n" << text.toStdString();
        last = at;
    }
    EXPECT_FALSE(text.contains(QStringLiteral("Angajat 112")));
    EXPECT_TRUE(text.contains(QStringLiteral("*** REST DE PLATA ***")));
}

}  // namespace
