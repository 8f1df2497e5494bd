// The timesheet list viewer over plain SELECT templates, and the sick follow-up
// register window.
#include <QApplication>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "data/DBRecordset.h"
#include "platform/print/GridView.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/TabulorGrid.h"
#include "time/edition252/Edition252.h"
#include "time/edition252/frmBolnavi.h"
#include "time/edition252/frmListaPontaje.h"
#include "time/tests/save_dialog_support.h"
#include "time/tests/time_support.h"

namespace corvalt::time {

using time252::frmListaPontaje;

namespace {

class ListaTest : public timetest::TimeTest {
protected:
    void SetUp() override {
        TimeTest::SetUp();
        GCf_DenUnit = corvalt::Value(QStringLiteral("SC Test SRL"));
        CurrentUser = UserRecord{QStringLiteral("operator"), QStringLiteral("Ana"), QStringLiteral("Pop"), QString()};
        time252::TitluListaPontaje = QStringLiteral("Lista persoanelor cu pontaje eronate sau lipsa");
        // Opened on Monday 20 May 2024.
        time252::SetWorkstationClock([] { return QDate(2024, 5, 20); });
    }
    void TearDown() override {
        delete viewer;
        time252::SetWorkstationClock({});
        TimeTest::TearDown();
    }
    frmListaPontaje* open(const QString& sql, const QString& type) {
        viewer = new frmListaPontaje();
        EXPECT_TRUE(viewer->Init(sql, type));
        return viewer;
    }
    QString cellText(int row, int col) const { return viewer->grid()->GetCellValue(row, col); }
    static void punches() {
        exec(QStringLiteral("CREATE TABLE tPunch (Ord INTEGER, Marca INTEGER, CentruCost VARCHAR(10), CodCartela "
                            "VARCHAR(10), Nume VARCHAR(30), Obs VARCHAR(30), Intrare VARCHAR(5), Iesire VARCHAR(5), "
                            "Ziua VARCHAR(5))"));
        const char* rows[] = {
            "1, 1, 'CC1', 'K1', 'Popescu', 'Lipsa', '07:00', '11:00', 'p5'",
            "2, 1, 'CC1', 'K1', 'Popescu', 'Lipsa', '0:0', '0:0', 'p5'",
            "3, 1, 'CC1', 'K1', 'Popescu', 'Lipsa', '12:00', '16:00', 'p5'",
            "4, 2, 'CC2', 'K2', 'Ionescu', '', '08:00', '16:00', 'p5'",
            "5, 1, 'CC1', 'K1', 'Popescu', 'Lipsa', '17:00', '18:00', 'p5'",
        };
        for (const char* r : rows)
            exec(QStringLiteral("INSERT INTO tPunch VALUES (") + QLatin1String(r) + QLatin1Char(')'));
    }

    frmListaPontaje* viewer = nullptr;
};

TEST_F(ListaTest, OpensOnYesterdayAndRefillsFromTheTemplate) {
    open(QStringLiteral("SELECT @DataStart AS DeLa, @DataEnd AS PanaLa, @CodNod AS Unitate"),
         QStringLiteral("ListaPontajLN"));
    EXPECT_EQ(viewer->startPicker()->date(), QDate(2024, 5, 19));  // Sunday
    EXPECT_EQ(viewer->endPicker()->date(), QDate(2024, 5, 19));
    EXPECT_TRUE(viewer->endPicker()->isVisibleTo(viewer));
    EXPECT_EQ(cellText(1, 1), QStringLiteral("2024-05-19"));
    EXPECT_EQ(cellText(1, 3), QStringLiteral("1"));
    EXPECT_EQ(viewer->statementTemplate(), QStringLiteral("SELECT @DataStart AS DeLa, @DataEnd AS PanaLa, 1 AS Unitate"));

    viewer->startPicker()->setDate(QDate(2024, 5, 10));
    EXPECT_EQ(cellText(1, 1), QStringLiteral("2024-05-10"));
    viewer->startPicker()->setDate(QDate(2024, 5, 19));
    EXPECT_EQ(cellText(1, 1), QStringLiteral("2024-05-19"));
    viewer->endPicker()->setDate(QDate(2024, 5, 31));
    EXPECT_EQ(cellText(1, 2), QStringLiteral("2024-05-31"));
    EXPECT_EQ(viewer->windowTitle(), QStringLiteral("::: Lista persoanelor cu pontaje eronate sau lipsa"));
}

TEST_F(ListaTest, ErrorListOffersOneDateAndGroupsConsecutiveRecords) {
    punches();
    open(QStringLiteral("SELECT Marca, CentruCost, CodCartela, Nume, Obs, Intrare, Iesire FROM tPunch WHERE "
                        "Ziua='p@Ziua' ORDER BY Ord"),
         QStringLiteral("ListaERR"));
    EXPECT_FALSE(viewer->endPicker()->isVisibleTo(viewer));
    EXPECT_TRUE(host.boxed(QStringLiteral("Nu exista inregistrari!"))) << "the 19th has no records";

    viewer->startPicker()->setDate(QDate(2024, 5, 5));
    EXPECT_TRUE(viewer->SubstitutedStatement().contains(QStringLiteral("Ziua='p5'")));
    EXPECT_EQ(viewer->grid()->GetRowCount(), 3);
    EXPECT_EQ(viewer->grid()->GetColCount(), 6);
    EXPECT_EQ(cellText(0, 6), QStringLiteral("[Intare - Iesire]"));
    EXPECT_EQ(cellText(1, 1), QStringLiteral("1"));
    EXPECT_EQ(cellText(1, 4), QStringLiteral("Popescu"));
    EXPECT_EQ(cellText(1, 6), QStringLiteral("[07:00 - 11:00][12:00 - 16:00]"));
    EXPECT_EQ(cellText(2, 1), QStringLiteral("2"));
    EXPECT_EQ(cellText(3, 1), QStringLiteral("1"));
    EXPECT_EQ(cellText(3, 6), QStringLiteral("[17:00 - 18:00]"));
}

TEST_F(ListaTest, MissingListHidesTheWorkPlaceAndNamesTheCostCentre) {
    open(QStringLiteral("SELECT 1 AS Marca, 2 AS Cod_LocM, 'C' AS CentruCost1, 'Pop' AS Nume"),
         QStringLiteral("ListaPontajeLipsa"));
    const int c = viewer->grid()->GetColIndex(QStringLiteral("CentruCost1"));
    ASSERT_GT(c, 0);
    EXPECT_EQ(cellText(0, c), QStringLiteral("Centru Cost"));
    EXPECT_EQ(viewer->grid()->GetColWidth(viewer->grid()->GetColIndex(QStringLiteral("Nume"))), 400);
    EXPECT_FALSE(viewer->grid()->sheet().colShown(viewer->grid()->GetColIndex(QStringLiteral("Cod_LocM"))));
}

TEST_F(ListaTest, TheViewersConnectionStringIsNeverLogged) {
    open(QStringLiteral("SELECT 1 AS Marca"), QStringLiteral("ListaPontajLN"));
    const QString text = DBConn->ConnectionString();
    ASSERT_FALSE(text.isEmpty());
    for (const auto& l : host.logs) {
        EXPECT_FALSE(l.message.contains(text)) << l.message.toStdString();
        EXPECT_FALSE(l.context.contains(text)) << l.context.toStdString();
    }
    EXPECT_EQ(cellText(1, 1), QStringLiteral("1")) << "filled over its own connection";
}

TEST_F(ListaTest, PrintedListCarriesTheHeaderAndThePageNumber) {
    punches();
    open(QStringLiteral("SELECT Marca, CentruCost, CodCartela, Nume, Obs, Intrare, Iesire FROM tPunch ORDER BY Ord"),
         QStringLiteral("ListaERR"));
    QObject::connect(viewer->grid(), &corvalt::print::TabulorGrid::previewOpened, viewer,
                     [](corvalt::print::PreviewDialog* p) { QTimer::singleShot(0, p, [p] { p->reject(); }); });
    viewer->SaveContextReport();
    const auto& s = viewer->grid()->pageSetup();
    EXPECT_EQ(s.header[4][1].text, time252::TitluListaPontaje);
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("lista.pdf"));
    ASSERT_TRUE(viewer->grid()->WritePdf(pdf));
    EXPECT_EQ(s.footer[0][1].text, QStringLiteral("$P"));
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
    ASSERT_TRUE(p.waitForFinished(20000));
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    for (const QString& t : {time252::TitluListaPontaje, QStringLiteral("Intocmit la data:: 20.05.2024"),
                             QStringLiteral("Utilizator:: Ana Pop"), QStringLiteral("SC Test SRL"),
                             QStringLiteral("[07:00 - 11:00][12:00 - 16:00]")})
        EXPECT_TRUE(text.contains(t)) << t.toStdString() << "\n" << text.toStdString();
}

TEST_F(ListaTest, CtrlSWritesASpreadsheet) {
    open(QStringLiteral("SELECT 7 AS Marca, 'Pop' AS Nume"), QStringLiteral("ListaPontajLN"));
    viewer->show();
    QApplication::processEvents();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("lista.xlsx"));
    timetest::SaveGridWithCtrlS(viewer->grid(), path);
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.read(2) == "PK") << "a spreadsheet is a zip package";
}

class BolnaviTest : public timetest::TimeTest {};

TEST_F(BolnaviTest, ShowsTheStatusOfEachDay) {
    for (auto [day, letter] : {std::pair{3, "T"}, std::pair{4, "N"}, std::pair{5, "V"}, std::pair{6, "S"},
                               std::pair{7, "X"}})
        exec(QStringLiteral("INSERT INTO pEvidentaBolnavi (Cod_Unit, Anul, Luna, Ziua, Marca, TipEvidenta, CodPontaj) "
                            "VALUES (1, 2024, 5, %1, 1, '%2', 'VZ')")
                 .arg(day)
                 .arg(QLatin1String(letter)));
    QWidget owner;
    auto* marca = new QLineEdit(QStringLiteral("1"), &owner);
    marca->setObjectName(QStringLiteral("DBtx_Marca"));
    auto* info = new QLabel(QStringLiteral("Popescu Ion"), &owner);
    info->setObjectName(QStringLiteral("lb_info"));
    time252::frmBolnavi w;
    ASSERT_TRUE(w.Init(&owner, 2024, 5, 1));
    QStringList shown;
    for (auto rs = w.recordset(); !rs->Eof(); rs->MoveNext())
        shown << rs->GetFldAsString(QStringLiteral("Ziua")) + QLatin1Char('=') +
                     rs->GetFldAsString(QStringLiteral("Evidenta"));
    EXPECT_EQ(shown, (QStringList{"3=Telefonat", "4=Nevazut", "5=Vazut", "6=Spitalizat", "7="}));
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("lb_info"))->text(), QStringLiteral("Popescu Ion"));
    EXPECT_EQ(w.palette().color(QPalette::Window), QColor(255, 255, 204));

    time252::frmBolnavi none;
    ASSERT_TRUE(none.Init(&owner, 2024, 5, 2));
    EXPECT_TRUE(none.recordset()->IsEmpty());
}

TEST_F(BolnaviTest, AFailingQueryLogsTheStatementAndGivesFalse) {
    exec(QStringLiteral("DROP TABLE pEvidentaBolnavi"));
    QWidget owner;
    time252::frmBolnavi w;
    EXPECT_FALSE(w.Init(&owner, 2024, 5, 1));
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("sqlStmt[SELECT Luna, Ziua")));
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Err.Description[")));
}

}  // namespace

}  // namespace corvalt::time
