// The realisation lists on the production month (production_support.h), on both
// engines: no list without data, the rows a list leaves out, the employee box,
// the month switches, the archived month, a failed query and a run-time error.
#include <QDir>
#include <QRegularExpression>

#include "platform/value/testing/TestFolders.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "plugins/lists/production/tests/production_support.h"

namespace corvalt::plugins::productiontest {
namespace {

// Prints the four realisation lists and checks the dumped cells, the status text, the log and the
// boxes. Each test calls init() first, because the month switches and the archive flag take effect
// there, then sets the period and prints. Printing chooses the list by name and runs SelLsPart
// inside Capture, which returns the number of previews and the cells shown. After a list ends,
// with or without a preview, no frmC_Tabulor may be left as Current(), or the next list would not
// find the host free.
class RealisationListTest : public ProductionTest {};

TEST_F(RealisationListTest, NoOutputInThePeriodEndsEveryListWithoutAPreview) {
    ASSERT_TRUE(init());
    struct Case {
        const char* first;
        const char* last;
        const char* why;
    };
    // 7 May has time work only; 1 May nothing; empty boxes name no date.
    const Case cases[] = {{"2024-05-07", "2024-05-07", "time work only"},
                          {"2024-05-01", "2024-05-01", "no output"},
                          {"", "", "no dates"}};
    // One init() serves all twelve runs, so this also shows that a list that ends early does not
    // hinder the one after it.
    for (const Case& c : cases)
        for (const QString& list : {DetZilMod(), DetModFz(), TotModFz(), CentModFz()}) {
            SCOPED_TRACE(std::string(c.why) + " / " + list.toStdString());
            period(c.first, c.last);
            // The status text is emptied first, since the same message is expected in each run and
            // an old one would pass for new.
            ws->setTextLCD(QString());
            const Shown s = print(list);
            EXPECT_EQ(s.previews, 0);
            EXPECT_EQ(ws->TextLCD(), QStringLiteral("Nu exista inregistrari pentru aceste conditii..."));
            EXPECT_FALSE(corvalt::plugins::listcore::frmC_Tabulor::Current());
        }
    // An empty period is told in the status text alone; no box may interrupt the user.
    EXPECT_TRUE(boxes.texts.isEmpty()) << boxes.texts.join(QLatin1Char('#')).toStdString();
}

TEST_F(RealisationListTest, EveryListShowsTheMonthsPieceWorkOnlyAndKeepsAPicture) {
    ASSERT_TRUE(init());
    period("2024-05-01", "2024-05-31");
    for (const QString& list : {DetZilMod(), DetModFz(), TotModFz(), CentModFz()}) {
        SCOPED_TRACE(list.toStdString());
        const Shown s = print(list, true);
        ASSERT_EQ(s.previews, 1);
        // Employee 99 has no month record; 7 May is time work.
        EXPECT_FALSE(s.cells.contains(QStringLiteral("|99|")));
        EXPECT_FALSE(s.cells.contains(QStringLiteral("07/05/2024")));
        EXPECT_TRUE(s.cells.contains(QStringLiteral("|Georgescu")));
        // The H cells belong to the page heading. The page cell keeps its markers $P/$N in the
        // dump, because page numbers are known only when the pages are printed.
        EXPECT_TRUE(s.cells.contains(QStringLiteral("H7.2 |perioada : 01/05/2024 - 31/05/2024 (luna : 05.2024)|")));
        EXPECT_TRUE(s.cells.contains(QStringLiteral("H1.3 |Corvalt|")));
        EXPECT_TRUE(s.cells.contains(QStringLiteral("H4.3 |Pagina: $P/$N|")));
        EXPECT_FALSE(s.cells.contains(QStringLiteral("H1.1 ")));
        if (!s.firstPage.isNull()) {
            QDir().mkpath(corvalt::testing::testFolder("CORVALT_QUILLAR929_ARTEFACTS"));
            // The list name becomes a file name by turning each run of characters other than a to
            // z into one underscore: "la angajati - detaliat pe zile si modele" gives
            // la_angajati_detaliat_pe_zile_si_modele_p1.png. The four names stay distinct, so no
            // picture replaces another.
            QString file = list;
            file.replace(QRegularExpression(QStringLiteral("[^a-z]+")), QStringLiteral("_"));
            s.firstPage.save(corvalt::testing::testFolder("CORVALT_QUILLAR929_ARTEFACTS", "/") + file + QStringLiteral("_p1.png"));
        }
        // The window goes with the preview; the host is free again.
        EXPECT_FALSE(corvalt::plugins::listcore::frmC_Tabulor::Current());
        EXPECT_EQ(ws->TextLCD(), QString());
    }
}

TEST_F(RealisationListTest, TheEmployeeBoxReachesTheStatementAsTheNumberItStartsWith) {
    // CORV_path puts the statement trace under the temporary folder, where the test can read and
    // delete it.
    vars.values[QStringLiteral("CORV_path")] = Value(dir.path());
    ASSERT_TRUE(init());
    period("2024-05-01", "2024-05-31");
    struct Case {
        const char* typed;
        const char* condition;  // in the traced statement; null: none
        std::vector<const char*> shown;
        int previews;
    };
    // Only the leading number counts: "12abc" selects 12, and "abc" becomes 0, which no employee
    // has, so there is no preview. An empty box adds no condition at all. The blank after each
    // number matters, as "Ps.Marca=1" alone would also match the statement for 12.
    const Case cases[] = {
        {"12abc", "Ps.Marca=12 ", {"Georgescu"}, 1},
        {"abc", "Ps.Marca=0 ", {}, 0},
        {"1' OR 1=1 --", "Ps.Marca=1 ", {"Popescu"}, 1},
        {"", nullptr, {"Popescu", "Ionescu", "Georgescu"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The trace of the previous case is deleted so that a condition found below was written by
        // this run.
        QFile::remove(dir.filePath(QStringLiteral("Log/exec_corv.log")));
        choose(DetZilMod());
        part->DBMarca->setText(QLatin1String(c.typed));
        const Shown s = Capture([this] { part->SelLsPart(); });
        EXPECT_EQ(s.previews, c.previews);
        for (const char* name : {"Popescu", "Ionescu", "Georgescu"}) {
            // qstrcmp compares the characters; == on two const char* would compare addresses.
            const bool expected = std::find_if(c.shown.begin(), c.shown.end(), [&](const char* n) {
                                      return qstrcmp(n, name) == 0;
                                  }) != c.shown.end();
            EXPECT_EQ(s.cells.contains(QLatin1String(name)), expected) << name;
        }
        QFile trace(part->ExecLogFilePath());
        EXPECT_EQ(part->ExecLogFilePath(), dir.filePath(QStringLiteral("Log/exec_corv.log")));
        ASSERT_TRUE(trace.open(QIODevice::ReadOnly));
        const QString text = QString::fromLatin1(trace.readAll());
        // With an empty box the pattern looks for a digit after the equals sign, so a join that
        // compares Ps.Marca with another column is still allowed.
        if (c.condition)
            EXPECT_TRUE(text.contains(QLatin1String(c.condition))) << text.toStdString();
        else
            EXPECT_FALSE(text.contains(QRegularExpression(QStringLiteral("Ps\\.Marca=\\d")))) << text.toStdString();
        EXPECT_FALSE(text.contains(QStringLiteral("OR 1=1")));
    }
}

TEST_F(RealisationListTest, TwoEmployeesOnOnePhaseEachGetTheirOwnPhaseLine) {
    ASSERT_TRUE(init());
    period("2024-05-01", "2024-05-15");
    const Shown s = print(CentModFz());
    ASSERT_EQ(s.previews, 1);
    // Ionescu's first phase is M1 phase 1, Taiere, 2.30 h (2:30), 6 pieces, 02:40,
    // 12 lei; Popescu's M1 phase 1 is 4.00 + 2.30 = 6:30, 15 pieces, 04:10 + 02:20.
    EXPECT_TRUE(s.cells.contains(QRegularExpression(
        QStringLiteral("R(\\d+) C4 - R - \\|0001\\|\nR\\1 C5 - L - \\|Taiere\\|\nR\\1 C6 - R - \\|6:30\\|\n"
                       "R\\1 C7 - R - \\|15\\|\nR\\1 C8 - R - \\|6:30\\|\nR\\1 C9 R\\1C9:R\\1C10 R - \\|30,0000\\|"))))
        << s.cells.toStdString();
    EXPECT_TRUE(s.cells.contains(QRegularExpression(
        QStringLiteral("R(\\d+) C4 - R - \\|0001\\|\nR\\1 C5 - L - \\|Taiere\\|\nR\\1 C6 - R - \\|2:30\\|\n"
                       "R\\1 C7 - R - \\|6\\|\nR\\1 C8 - R - \\|2:40\\|\nR\\1 C9 R\\1C9:R\\1C10 R - \\|12,0000\\|"))))
        << s.cells.toStdString();
    EXPECT_TRUE(s.cells.contains(QStringLiteral("|TOTAL MARCA : 2|")));
    // Ten columns is the layout without the euro column; the switch test below has eleven with it.
    EXPECT_EQ(s.colCount, 10);
}

TEST_F(RealisationListTest, TheMonthSwitchesShapeTheConsolidatedList) {
    struct Case {
        int mkTEch, cuSalVal, inRon;
        int cols;
        const char* equivalent;  // the phase total of 6 May
        const char* lei;
        const char* leiHeading;
    };
    // One record: 7.75 h, 12 pieces, Ore_Ech 08:30:15 with seconds, 30 lei, 2 euro.
    const Case cases[] = {
        {1, 0, 1, 10, "|8:30:15|", "R5 C9 R5C9:R5C10 R - |30,0000|", "R2 C9 R2C9:R2C10 R - |Lei|"},
        {0, 1, 0, 11, "|8:15|", "R5 C11 - R - |30,00|", "R2 C11 - R - |Lei|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cols);
        // The stored text must match the switch: with MkTEch the equivalent time needs its
        // seconds, and without it the last two characters are taken as minutes. 6 May has a single
        // record, so the phase total is that record's own value.
        exec(*conn, QStringLiteral("UPDATE pRealizat SET Ore_Ech='%1' WHERE Data='2024-05-06'")
                        .arg(c.mkTEch ? QStringLiteral("08:30:15") : QStringLiteral("08:15")));
        // The switches are written to the tables and init() is run again, because changing the
        // rows alone would not reach the control.
        const Shown s = printWithSwitches(CentModFz(), c.mkTEch, c.cuSalVal, c.inRon, "2024-05-06");
        ASSERT_EQ(s.previews, 1);
        EXPECT_EQ(s.colCount, c.cols);
        EXPECT_TRUE(s.cells.contains(QLatin1String(c.equivalent))) << s.cells.toStdString();
        EXPECT_TRUE(s.cells.contains(QLatin1String(c.lei))) << s.cells.toStdString();
        EXPECT_TRUE(s.cells.contains(QLatin1String(c.leiHeading))) << s.cells.toStdString();
        EXPECT_EQ(s.cells.contains(QStringLiteral("|Realiz. euro|")), c.cuSalVal > 0);
        // The euro amount takes over the merged columns 9 and 10, which moves lei to column 11.
        // That is why the two cases look for lei in different cells.
        if (c.cuSalVal > 0) {
            EXPECT_TRUE(s.cells.contains(QStringLiteral("R5 C9 R5C9:R5C10 R - |2,000000|")));
        }
        // Row 4 is the model line, 5 the phase line: pieces on the phase line only.
        EXPECT_TRUE(s.cells.contains(QStringLiteral("R5 C7 - R - |12|")));
        EXPECT_FALSE(s.cells.contains(QStringLiteral("R6 C7 - R - |12|")));
    }
}

TEST_F(RealisationListTest, AnArchivedMonthReadsEveryTableFromItsTwin) {
    // The empty last argument changes no switch; the call just makes sure that the archive has an
    // April row, copied from May if need be.
    SetMonthRow(*conn, QStringLiteral("pArhCfgExt"), 2024, 4, QString());
    ASSERT_TRUE(init(2024, 4, true));
    period("2024-04-01", "2024-04-30");
    for (const QString& list : {DetModFz(), TotModFz()}) {
        SCOPED_TRACE(list.toStdString());
        const Shown s = print(list);
        ASSERT_EQ(s.previews, 1);
        EXPECT_TRUE(s.cells.contains(QStringLiteral("|10/04/2024|")));
        EXPECT_TRUE(s.cells.contains(QStringLiteral("|1:30|")));
        EXPECT_FALSE(s.cells.contains(QStringLiteral("/05/2024|")));
    }
    // "Taiere arh" is stored only in pArhProduse, so finding it proves that the phase names come
    // from the archive as well as the output.
    const Shown s = print(DetModFz());
    EXPECT_TRUE(s.cells.contains(QStringLiteral("|Taiere arh|")));
}

TEST_F(RealisationListTest, AFailedQueryIsReportedAsEachListSays) {
    ASSERT_TRUE(init());
    period("2024-05-01", "2024-05-31");
    // Dropping the product table makes the query of each of the four lists fail, while init() has
    // already succeeded.
    exec(*conn, QStringLiteral("DROP TABLE pProduse"));
    struct Case {
        QString list;
        const char* name;
        bool logged, shown;
    };
    // The lists differ in how they report: DetZilMod shows a box without the log entry, CentModFz
    // logs without a box, and the other two do both. TotModFz reports under the name DetModFz.
    const Case cases[] = {{DetZilMod(), "DetZilMod", false, true},
                          {DetModFz(), "DetModFz", true, true},
                          {TotModFz(), "DetModFz", true, true},
                          {CentModFz(), "DetModFzCent", true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list.toStdString());
        // The log grows through all cases. Starting at its present size matters for TotModFz,
        // whose text equals the one DetModFz has just logged.
        const size_t before = ws->log().size();
        boxes.texts.clear();
        const Shown s = print(c.list);
        EXPECT_EQ(s.previews, 0);
        const QString text = QStringLiteral("Eroare la obtinerea recordset-ului ") + QLatin1String(c.name);
        bool logged = false;
        for (size_t i = before; i < ws->log().size(); ++i) {
            const auto& e = ws->log()[i];
            if (e.level == QLatin1String("e") && e.message == text) logged = e.context.contains(QStringLiteral(" - "));
        }
        EXPECT_EQ(logged, c.logged);
        if (c.shown) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, corvalt::widgets::testing::kWaitMs));
            EXPECT_TRUE(boxes.texts[0].contains(text)) << boxes.texts[0].toStdString();
        } else {
            // Pending events are handled first, so that a box still on its way would be seen
            // before the list is called silent.
            QApplication::processEvents();
            EXPECT_TRUE(boxes.texts.isEmpty());
        }
    }
}

TEST_F(RealisationListTest, ARunTimeErrorEndsTheListAndFreesTheHost) {
    ASSERT_TRUE(init());
    period("2024-05-01", "2024-05-31");
    // A size that is not a number: the list font cannot be made.
    part->DBcb_DimFont->setListItems(QStringLiteral("0-mare"));
    // Setting the ID after the items selects the entry "0-mare", whose part after the dash is
    // taken as the font size.
    part->DBcb_DimFont->setID(Value(int32_t(0)));
    const Shown s = print(TotModFz());
    EXPECT_EQ(s.previews, 0);
    EXPECT_FALSE(corvalt::plugins::listcore::frmC_Tabulor::Current());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, corvalt::widgets::testing::kWaitMs));
    // The box text has to start with an error number, a dash and a description.
    EXPECT_TRUE(boxes.texts[0].contains(QRegularExpression(QStringLiteral("^\\d+ - \\S"))))
        << boxes.texts[0].toStdString();
    EXPECT_EQ(ws->TextLCD(), QString());
    // The host is usable: the next list prints.
    part->DBcb_DimFont->setListItems(QStringLiteral("0-10"));
    part->DBcb_DimFont->setID(Value(int32_t(0)));
    // The same list that failed is printed again, so a window or lock left from the error would
    // show here as a missing preview.
    EXPECT_EQ(print(TotModFz()).previews, 1);
}

}  // namespace
}  // namespace corvalt::plugins::productiontest
