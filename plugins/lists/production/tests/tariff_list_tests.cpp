// The tariff lists on the production month, on both engines: the rate table by
// the currency switch, the daily lines, the list with rate and employee totals
// against its hand-written dump, the consolidated list, and the failure texts.
#include <QFile>
#include <QRegularExpression>

#include "platform/value/testing/TestFolders.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "plugins/lists/production/tests/production_support.h"

namespace corvalt::plugins::productiontest {
namespace {

// Each test picks a period or month switches, prints one list through the shared ProductionTest
// fixture and reads the result back from the text dump in Shown::cells. Rows are compared as
// strings of their filled cells, so a moved column or a changed decimal count fails as surely as a
// wrong value. The database, the message boxes and the status text are fixture state, which is why
// the loops reset the status or the boxes before a print whose message they check.
class TariffListTest : public ProductionTest {
protected:
    static QString row(const QString& dump, int r) { return RowCells(dump, r); }
};

// Unlike the tests below, this one does not call init() itself; the exchange rate goes into vars
// before the first printWithSwitches(), which gets both switches for each case.
TEST_F(TariffListTest, TheRateTableByTheCurrencySwitch) {
    vars.values[QStringLiteral("GCf_CursSch")] = Value(4.9);
    struct Case {
        int cuSalVal, inRon;
        int cols;
        const char* heading;
        const char* t1;
    };
    // cuSalVal decides the layout: at 1 a euro column comes in at C6 and pushes lei, cost centre
    // and account one column right, from 8 to 9 columns. inRon leaves the heading alone and
    // changes only the decimals of the converted lei, 9,80 against 9,8000.
    const Case cases[] = {
        {0, 0, 8, "C1=Nr. Crt. C4=Cod C5=Denumire C6=Tarif lei C7=CCost C8=Cont",
         "C3=1 C4=T1 C5=Ora normala C6=2,000000 C7=C1 C8=641"},
        // 2 euro at 4.9 lei: 9.80 lei, two decimals in old lei.
        {1, 0, 9, "C1=Nr. Crt. C4=Cod C5=Denumire C6=Tarif (euro) C7=Tarif lei C8=CCost C9=Cont",
         "C3=1 C4=T1 C5=Ora normala C6=2,000000 C7=9,80 C8=C1 C9=641"},
        {1, 1, 9, "C1=Nr. Crt. C4=Cod C5=Denumire C6=Tarif (euro) C7=Tarif lei C8=CCost C9=Cont",
         "C3=1 C4=T1 C5=Ora normala C6=2,000000 C7=9,8000 C8=C1 C9=641"},
    };
    for (const Case& c : cases) {
        // The T1 row names the case because it differs in all three, while the last two share a
        // heading.
        SCOPED_TRACE(c.t1);
        const Shown s = printWithSwitches(Tarife(), -1, c.cuSalVal, c.inRon, "");
        ASSERT_EQ(s.previews, 1);
        EXPECT_EQ(s.colCount, c.cols);
        EXPECT_EQ(row(s.cells, 1), QLatin1String(c.heading));
        EXPECT_EQ(row(s.cells, 3), QLatin1String(c.t1));
        // Only the start of the row is compared, since what follows C6 depends on the switches. C6
        // itself reads 3,500000 in every case: it is the rate as stored, headed lei in the first
        // case and euro in the others.
        EXPECT_TRUE(row(s.cells, 4).startsWith(QStringLiteral("C3=2 C4=T2 C5=Ora noapte C6=3,500000")));
        EXPECT_TRUE(row(s.cells, 5).startsWith(QStringLiteral("C3=3 C4=T3 C5=Fara realizari")));
        EXPECT_TRUE(s.cells.contains(QStringLiteral("H7.2 |luna : 05.2024|")));
    }
}

TEST_F(TariffListTest, TheDailyLinesNumberOnAcrossEmployees) {
    struct Case {
        int cuSalVal;
        const char* heading2;
        const char* line3;
    };
    // The lei amount is 73,5000 under both switches; the currency switch only puts the euro amount
    // before it. The figures agree with the rate table: 7:30 hours at 2 is 15 euro, and 15 at 4.9
    // is 73.50 lei.
    const Case cases[] = {
        {0, "C3=NrReal C5=Data C7=Cod tarif C8=Descriere C9=Intre C12=OreLuc C13=Realiz. lei",
         "C2=3 C5=10/05/2024 C7=T1 C8=Ora normala C9=8:00 C10=- C11=15:30 C12=7:30 C13=73,5000"},
        // With pay in currency "Realiz. lei" stands alone in the last column.
        {1, "C3=NrReal C5=Data C7=Cod tarif C8=Descriere C9=Intre C12=OreLuc C13=Realiz. Euro C15=Realiz. lei",
         "C2=3 C5=10/05/2024 C7=T1 C8=Ora normala C9=8:00 C10=- C11=15:30 C12=7:30 C13=15,000000 C15=73,5000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cuSalVal);
        // The switch is written to the month's row before init(), and init() runs again on each
        // pass, so every case starts with its own value in place.
        SetMonthRow(*conn, QStringLiteral("pCfgExt"), 2024, 5, QStringLiteral("CuSalVal=%1").arg(c.cuSalVal));
        ASSERT_TRUE(init());
        period("2024-05-07", "2024-05-10");
        const Shown s = print(TarDetZile());
        ASSERT_EQ(s.previews, 1);
        EXPECT_EQ(s.colCount, c.cuSalVal ? 15 : 14);
        EXPECT_EQ(row(s.cells, 2), QLatin1String(c.heading2));
        // Rows: employee 1, its lines 1 and 2, employee 2, its lines 3 and 4.
        EXPECT_TRUE(row(s.cells, 3).startsWith(QStringLiteral("C2=1 C4=1 C6=Popescu Ion C9=Atelier C13=1 C14=2")));
        EXPECT_TRUE(row(s.cells, 5).startsWith(QStringLiteral("C2=2 C5=08/05/2024 C7=T2")));
        EXPECT_TRUE(row(s.cells, 6).startsWith(QStringLiteral("C2=2 C4=2 C6=Ionescu Maria")));
        // Row 7 is the first line of the second employee and carries number 3, so a counter
        // restarted per employee would fail here.
        EXPECT_EQ(row(s.cells, 7), QLatin1String(c.line3));
        // The bars delimit a cell in the dump, so this looks for a cell holding exactly T9
        // anywhere in the list, not just in the rows checked above.
        EXPECT_FALSE(s.cells.contains(QStringLiteral("|T9|")));
    }
}

TEST_F(TariffListTest, TheListWithRateAndEmployeeTotals) {
    // The whole dump is compared, so the clock is set before anything runs and stays in scope
    // until the end; a time taken from the real clock could not match a stored file.
    corvalt::testing::FixedLocalNow clock(corvalt::Date::fromYmdHms(2024, 6, 3, 9, 5, 7));
    ASSERT_TRUE(init());
    period("2024-05-07", "2024-05-10");
    const Shown s = print(TarTot());
    ASSERT_EQ(s.previews, 1);
    QFile f(corvalt::testing::testFolder("CORVALT_QUILLAR929_GOLDEN", "/tar_tot.txt"));
    // An unreadable file stops the test here instead of being compared as empty text. It is opened
    // without text translation, so its line endings count in the comparison.
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(s.cells.toStdString(), QString::fromUtf8(f.readAll()).toStdString());
}

TEST_F(TariffListTest, TheConsolidatedListHasOneRowPerEmployeeAndRate) {
    ASSERT_TRUE(init());
    period("2024-05-07", "2024-05-10");
    const Shown s = print(TarCent(), true);
    ASSERT_EQ(s.previews, 1);
    // Totals add up in minutes and in lei: 8:00 + 1:30 = 9:30 and 78.40 + 25.73 = 104.13 for
    // employee 1, then 9:30 + 8:15 = 17:45 and 104.13 + 80.85 = 184.98 overall. Amounts have two
    // significant decimals but print with four.
    const char* rows[] = {
        "C2=1 C4=1 C5=Popescu Ion C7=Atelier C9=1 C10=2",
        "C5=T1 C6=Ora normala C7=8:00 C9=78,4000",
        "C5=T2 C6=Ora noapte  C7=1:30 C9=25,7300",
        "C2=TOTAL MARCA : 1 C7=9:30 C9=104,1300",
        "C2=2 C4=2 C5=Ionescu Maria C7=Birou C9=0 C10=0",
        // 7.30 and 0.45 hours of one rate: 450 + 45 = 495 minutes.
        "C5=T1 C6=Ora normala C7=8:15 C9=80,8500",
        "C2=TOTAL MARCA : 2 C7=8:15 C9=80,8500",
        "C1=TOTAL GENERAL : C7=17:45 C9=184,9800",
    };
    for (int i = 0; i < int(std::size(rows)); ++i) EXPECT_EQ(row(s.cells, i + 3), QLatin1String(rows[i])) << i;
    // An empty row after the last expected one proves that nothing follows the grand total
    // directly.
    EXPECT_EQ(row(s.cells, int(std::size(rows)) + 3), QString());
    // The PDF text can be empty; these checks are then skipped and the cells alone decide. The
    // patterns accept any run of white space between cells, because extracted text does not keep
    // the column spacing.
    if (!s.pdfText.isEmpty()) {
        EXPECT_TRUE(s.pdfText.contains(QRegularExpression(QStringLiteral("TOTAL MARCA : 1\\s+9:30\\s+104,1300"))))
            << s.pdfText.toStdString();
        EXPECT_TRUE(s.pdfText.contains(QRegularExpression(QStringLiteral("TOTAL MARCA : 2\\s+8:15\\s+80,8500"))));
        EXPECT_TRUE(s.pdfText.contains(QRegularExpression(QStringLiteral("TOTAL GENERAL :\\s+17:45\\s+184,9800"))));
    }
}

TEST_F(TariffListTest, PieceWorkOnlyListsNothingAndFailuresSayWhatTheListIs) {
    ASSERT_TRUE(init());
    // These two days do have phase work, as the shift list shows for the same dates, but no lines
    // paid by rate.
    period("2024-05-02", "2024-05-03");
    for (const QString& list : {TarDetZile(), TarTot(), TarCent()}) {
        SCOPED_TRACE(list.toStdString());
        // Cleared before each print, so the message must come from this list and not from the one
        // before.
        ws->setTextLCD(QString());
        EXPECT_EQ(print(list).previews, 0);
        EXPECT_EQ(ws->TextLCD(), QStringLiteral("Nu exista inregistrari pentru aceste conditii..."));
    }
    // A month without rates: no rate table.
    exec(*conn, QStringLiteral("DELETE FROM pTarife"));
    ws->setTextLCD(QString());
    EXPECT_EQ(print(Tarife()).previews, 0);
    EXPECT_EQ(ws->TextLCD(), QStringLiteral("Nu exista inregistrari pentru aceste conditii..."));

    // Renaming makes the queries fail, where the emptied table above merely gave no records. It
    // comes last because every later query on pTarife would fail too.
    exec(*conn, QStringLiteral("ALTER TABLE pTarife RENAME TO pTarifeAlt"));
    struct Case {
        QString list;
        const char* name;
        const char* box;  // null: none
    };
    // The name is the one each list puts into its log message, and the box prefix is compared
    // letter for letter. The list with totals logs its failure without showing a box.
    const Case cases[] = {{Tarife(), "Tarife", "Eroare - "},
                          {TarDetZile(), "DetTar", "Eroare - "},
                          {TarTot(), "DetTarTot", nullptr},
                          {TarCent(), "DetTarCent", "Eraore - "}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log grows over the whole test, so only entries added by this print are searched.
        const size_t before = ws->log().size();
        boxes.texts.clear();
        EXPECT_EQ(print(c.list).previews, 0);
        bool logged = false;
        for (size_t i = before; i < ws->log().size(); ++i)
            if (ws->log()[i].message == QStringLiteral("Eroare la obtinerea recordset-ului ") + QLatin1String(c.name))
                logged = ws->log()[i].level == QLatin1String("e");
        EXPECT_TRUE(logged);
        if (c.box) {
            // The box may be recorded only once events are processed, after print() has returned,
            // hence the wait instead of a direct check.
            ASSERT_TRUE(QTest::qWaitFor([&] { return !boxes.texts.isEmpty(); }, corvalt::widgets::testing::kWaitMs));
            EXPECT_TRUE(boxes.texts[0].startsWith(QLatin1String(c.box))) << boxes.texts[0].toStdString();
        } else {
            // Pending events run first, so that a box still in the queue would be caught before
            // its absence is asserted.
            QApplication::processEvents();
            EXPECT_TRUE(boxes.texts.isEmpty());
        }
    }
}

}  // namespace
}  // namespace corvalt::plugins::productiontest
