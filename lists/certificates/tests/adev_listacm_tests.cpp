// The list of an employee's medical certificates (type 2) printed from the certificates
// window through the dispatcher, on the fixture of adev_drawn_support.h with the
// certificates below (golden/ADEV_LISTACM.md tells them with the expected pages). The
// working month is May 2024; April 2024 is archived.
//   Popescu (1): November 2023 (archived, pay and extension rows added) "01"; April 2024
//     a blank code of type index 20 (51); May 2024 "10" with a notice and "09" for a
//     child; May 2024 of type index 1 (never listed); May 2023 (outside twelve months).
//   Ionescu (2): April 2024 "02"; May 2024 "11" without a notice.
//   Vasilescu (3): April 2024 "16"; May 2024 "01", not listed: his May pay row is inactive.
#include <gtest/gtest.h>

#include <QImage>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>

#include "lists/certificates/LsAdevListaCM.h"
#include "lists/certificates/tests/adev_drawn_support.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/print/GridView.h"
#include "platform/value/Regional.h"
#include "shell/modLsUtils.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::adevdrawn {
namespace {

// One certificate row of the fixture.
struct Cert {
    // Picks the table of insertCertificate: true writes to pArhFoiBoala, which also takes an
    // Id_FB, false to pFoiBoala.
    bool archived;
    int year, month, marca;
    const char* series;
    const char* number;
    // May be blank; the list then takes the code from codBoala, as for certificate 1002, blank
    // with type index 20 and shown as 51.
    const char* codIAS;
    int codBoala;
    const char* from;
    const char* to;
    // Two pairs of days and amount. Paid days are zbu + zba, as the box and the code block add
    // them up.
    double zbu, lbu, zba, lba;
    // Calendar days, counted apart from the paid ones. In kCertificates they equal zbu + zba;
    // CodesFundsAndTheirColumns makes them differ on purpose.
    int cal;
    double base;
    int aviz;
    const char* child;
};

// Builds the INSERT in three pieces, each with its own %1 onwards, filled before they are joined.
// The id goes in only for an archived row; for a working-month row it is ignored, so a caller may
// pass 0 there.
void insertCertificate(const Cert& c, int id) {
    const QString sql =
        QStringLiteral("INSERT INTO p%1FoiBoala (%2Cod_Unit, Anul, Luna, Marca, Se_CCM, Nr_CCM, CodIAS, CodBoala, D_InFB, "
                       "D_SfFB, ZBU, LBU, ZBA, LBA, ZBCal, BazaZil, Aviz, CNPCopil) VALUES (%3")
            .arg(c.archived ? QStringLiteral("Arh") : QString(), c.archived ? QStringLiteral("Id_FB, ") : QString(),
                 c.archived ? QStringLiteral("%1, ").arg(id) : QString()) +
        QStringLiteral("1, %1, %2, %3, '%4', '%5', '%6', %7, '%8', '%9', ")
            .arg(c.year)
            .arg(c.month)
            .arg(c.marca)
            .arg(QLatin1String(c.series), QLatin1String(c.number), QLatin1String(c.codIAS))
            .arg(c.codBoala)
            .arg(QLatin1String(c.from), QLatin1String(c.to)) +
        QStringLiteral("%1, %2, %3, %4, %5, %6, %7, '%8')")
            .arg(c.zbu)
            .arg(c.lbu)
            .arg(c.zba)
            .arg(c.lba)
            .arg(c.cal)
            .arg(c.base)
            .arg(c.aviz)
            .arg(QLatin1String(c.child));
    DBConn->Execute(sql);
}

// The order of the rows matters: 2002 (20 May) is stored before 2001 (2 May), while the lists are
// expected to give 2001 first, so a list in plain insertion order would fail. Popescu's calendar
// days from June 2023 to May 2024, without type index 1, are 5 + 5 + 3 + 2 = 15, the total
// ARunOfThreeListsCarriesNothingOver expects.
const Cert kCertificates[] = {
    {true, 2023, 11, 1, "CCMA", "1001", "01", 0, "2023-11-06", "2023-11-10", 3, 300, 2, 200, 5, 100, 0, ""},
    {true, 2024, 4, 1, "CCMA", "1002", "  ", 20, "2024-04-15", "2024-04-19", 0, 0, 5, 512.5, 5, 102.5, 0, ""},
    {false, 2024, 5, 1, "CCMB", "2002", "09", 2, "2024-05-20", "2024-05-22", 0, 0, 3, 300, 3, 100, 0,
     "5140101400019"},
    {false, 2024, 5, 1, "CCMB", "2001", "10", 17, "2024-05-02", "2024-05-03", 0, 0, 2, 150.25, 2, 75.125, 1, ""},
    {false, 2024, 5, 1, "CCMB", "2003", "00", 1, "2024-05-27", "2024-05-27", 0, 0, 1, 100, 1, 100, 0, ""},
    {true, 2023, 5, 1, "CCMA", "999", "01", 0, "2023-05-08", "2023-05-09", 2, 200, 0, 0, 2, 100, 0, ""},
    {true, 2024, 4, 2, "ISJ", "77", "02", 7, "2024-04-01", "2024-04-04", 0, 0, 4, 400, 4, 100, 0, ""},
    {false, 2024, 5, 2, "ISJ", "78", "11", 18, "2024-05-13", "2024-05-14", 2, 180, 0, 0, 2, 90, 0, ""},
    {true, 2024, 4, 3, "VS", "5", "16", 21, "2024-04-22", "2024-04-26", 0, 0, 5, 500, 5, 100, 0, ""},
    {false, 2024, 5, 3, "VS", "6", "01", 0, "2024-05-06", "2024-05-07", 2, 200, 0, 0, 2, 100, 0, ""},
};

class ListaCMTest : public AdevDrawnTest {
protected:
    void SetUp() override {
        AdevDrawnTest::SetUp();
        // Read before the Romanian settings replace it, so that TearDown can put back what was
        // there. The expected dates and decimal commas (06.05.2024, 0,0000) are in the Romanian
        // form.
        regional_ = corvalt::Regional::current();
        corvalt::Regional::setCurrent(corvalt::Regional::romanian());
        mod_LsAdev::RegisterLsAdevListaCM();
        // Both certificate tables are emptied so that just kCertificates counts. May 2023 gets its
        // pay and extension rows too: certificate 999 then drops out because of the range alone,
        // and shows up when the range reaches back to that month. The last update makes the April
        // 2024 pay rows active, as a certificate of an inactive month is not listed.
        const char* const rows[] = {
            "DELETE FROM pFoiBoala WHERE Cod_Unit = 1",
            "DELETE FROM pArhFoiBoala WHERE Cod_Unit = 1",
            "INSERT INTO pArhCorvalt (Cod_Unit, Anul, Luna, Marca, InAct) VALUES (1, 2023, 11, 1, 0)",
            "INSERT INTO pArhExtensii (Cod_Unit, Anul, Luna, Marca) VALUES (1, 2023, 11, 1)",
            "INSERT INTO pArhCorvalt (Cod_Unit, Anul, Luna, Marca, InAct) VALUES (1, 2023, 5, 1, 0)",
            "INSERT INTO pArhExtensii (Cod_Unit, Anul, Luna, Marca) VALUES (1, 2023, 5, 1)",
            "UPDATE pArhCorvalt SET InAct = 0 WHERE Cod_Unit = 1 AND Anul = 2024 AND Luna = 4",
        };
        for (const char* r : rows) DBConn->Execute(QLatin1String(r));
        // The number grows for working-month rows as well, which do not use it, so the archived
        // ids have gaps: 7001, 7002, 7006, 7007, 7009.
        int id = 7001;
        for (const Cert& c : kCertificates) insertCertificate(c, id++);
    }
    // The regional settings are shared by the whole process; left Romanian they would reach the
    // tests that run after this one.
    void TearDown() override {
        corvalt::Regional::setCurrent(regional_);
        AdevDrawnTest::TearDown();
    }
    // The list of `marca` over `months` months, the working month included or not.
    liststesting::Printed list(lists::frmC_Adev* w, int marca, const QString& months = QStringLiteral("12"),
                               bool including = true, bool withPdf = false, const QString& picture = QString()) {
        chooseType(w, 2);
        fill(w, QString(), QString(), months, including);
        // The dispatcher gets these flags by name, so each list starts from empty ones and not
        // from what an earlier print left in them.
        flags = {};
        return print(w, marca, withPdf, picture);
    }
    corvalt::Regional regional_;
};

// The grid draws again: rows added after the build reach its view.
bool drawsAgain(corvalt::print::TabulorGrid* g) {
    // The scroll range serves as the sign that the view follows the grid: 200 more rows must raise
    // the maximum. If drawing were still held back after a list, it would stay as it was.
    QScrollBar* bar = g->view()->verticalScrollBar();
    const int before = bar->maximum();
    g->InsertRows(g->GetRowCount() + 1, 200);
    const bool drawn = bar->maximum() > before;
    // Removes the rows that were there before as well as the 200 added, so the grid ends empty.
    // Read whatever is needed from it before calling this.
    g->DeleteRows(1, g->GetRowCount());
    return drawn;
}

// The series and numbers of the listed certificates, in the list's order.
QStringList listed(const QString& cells) {
    // Works on the text dump of the grid, where a certificate number reads like "R6 C2 R6C2:R7C2 L
    // - |1001|" and gives "1001". A signer on the left also starts in column 2 but is merged to
    // column 10, so the pattern passes over it.
    QStringList out;
    for (const QString& l : cells.split(QLatin1Char('\n'))) {
        // Column 2 of a certificate's first line, merged over its two rows.
        const QRegularExpressionMatch m =
            QRegularExpression(QStringLiteral("^R(\\d+) C2 R\\d+C2:R\\d+C2 L - \\|(.*)\\|$")).match(l);
        if (m.hasMatch()) out << m.captured(2);
    }
    return out;
}

// The text of cell (row, col) in the dump; empty when none.
QString cellOf(const QString& cells, int row, int col) {
    // The blank at the end of the head keeps "R1 C2 " from matching column 20. The text is what
    // stands between the first two bars of the line.
    const QString head = QStringLiteral("R%1 C%2 ").arg(row).arg(col);
    for (const QString& l : cells.split(QLatin1Char('\n')))
        if (l.startsWith(head)) return l.section(QLatin1Char('|'), 1, 1);
    return QString();
}

// Checks the period text alone, without database or window. The month is passed as one running
// number, year * 12 + month, so May 2024 is 24293.
TEST(AdevListaCMPeriod, FromTheFirstDayOrTheJoiningDateToTheLastDay) {
    struct Case {
        const char* what;
        int year, month, months;
        bool including;
        // An ISO date, or an empty string for an employee without a joining date, which is passed
        // on as an empty Value.
        const char* joined;
        const char* text;
    };
    // The range ends with the working month when it is included, otherwise with the month before,
    // and goes back the given number of months. The turns of the year are here because December is
    // a multiple of 12 in the running number: 2024 * 12 + 12 = 24300 = 2025 * 12, and January 2024
    // without itself ends at 24288 = 2024 * 12, which must read December 2023.
    const Case cases[] = {
        {"twelve months with May", 2024, 5, 12, true, "2020-03-01", "01.06.2023 - 31.05.2024"},
        {"twelve months before May", 2024, 5, 12, false, "2020-03-01", "01.05.2023 - 30.04.2024"},
        {"January without it ends in December", 2024, 1, 12, false, "2010-01-01", "01.01.2023 - 31.12.2023"},
        {"December with it", 2024, 12, 12, true, "2010-01-01", "01.01.2024 - 31.12.2024"},
        {"February of a leap year", 2024, 3, 1, false, "2010-01-01", "01.02.2024 - 29.02.2024"},
        {"joined after the first day", 2024, 5, 12, true, "2023-09-15", "15.09.2023 - 31.05.2024"},
        {"joined on the first day", 2024, 5, 12, true, "2023-06-01", "01.06.2023 - 31.05.2024"},
        {"no joining date", 2024, 5, 3, true, "", "01.03.2024 - 31.05.2024"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Value joined = *c.joined ? Value(QLatin1String(c.joined)) : Value();
        EXPECT_EQ(mod_LsAdev::PeriodTextCM(c.year * 12 + c.month, c.months, c.including, joined),
                  QLatin1String(c.text));
    }
}

// One window serves all the cases; only the month in context, the month box and the tick change
// between them.
TEST_F(ListaCMTest, TheMonthsOfTheRangeAndTheCertificatesLeftOut) {
    struct Case {
        const char* what;
        // The working month of 2024; `archived` below says whether it is to be read as an archived
        // one.
        int month;
        bool archived;
        const char* months;
        bool including;
        QStringList numbers;
        const char* period;
    };
    // Six months before May 2024 start in November 2023, so 1001 sits in the first month of that
    // range. With April as an archived working month included, twelve months begin in May 2023 and
    // 999 is listed again.
    const Case cases[] = {
        // The type index 1 certificate (2003) and May 2023 (999) are not in it.
        {"the archive and the working month", 5, false, "12", true, {"1001", "1002", "2001", "2002"},
         "01.06.2023 - 31.05.2024"},
        {"the months before the working month", 5, false, "12", false, {"999", "1001", "1002"},
         "01.05.2023 - 30.04.2024"},
        {"six months before it", 5, false, "6", false, {"1001", "1002"}, "01.11.2023 - 30.04.2024"},
        {"the working month alone", 5, false, "1", true, {"2001", "2002"}, "01.05.2024 - 31.05.2024"},
        {"an archived month up to itself", 4, true, "12", true, {"999", "1001", "1002"}, "01.05.2023 - 30.04.2024"},
    };
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The list reads the month in context when it is drawn.
        GCf_L_s = int16_t(c.month);
        // Must go together with the month: April 2024 has its certificates in the archive table,
        // May 2024 in the working one.
        InArh = c.archived;
        const liststesting::Printed out = list(w, 1, QLatin1String(c.months), c.including);
        ASSERT_EQ(out.previews, 1);
        EXPECT_EQ(listed(out.cells), c.numbers) << out.cells.toStdString();
        EXPECT_TRUE(out.cells.contains(QStringLiteral("H7.2 |%1|").arg(QLatin1String(c.period))));
    }
    // Vasilescu's May pay row is inactive: his May certificate is not listed.
    GCf_L_s = 5;
    // The last case left April and the archive in context; the checks from here on need May as the
    // working month again.
    InArh = false;
    EXPECT_EQ(listed(list(w, 3).cells), QStringList{QStringLiteral("5")});
    // Joined after the first day of the range: the period begins with the joining date.
    DBConn->Execute(QStringLiteral("UPDATE pPerson SET DataUnit = '2023-09-15' WHERE Cod_Unit = 1 AND Marca = 1"));
    // 15 September 2023 falls after 1 June 2023, the first day of the twelve months, and so
    // replaces it. The end of the period does not move.
    EXPECT_TRUE(list(w, 1).cells.contains(QStringLiteral("H7.2 |15.09.2023 - 31.05.2024|")));
}

// Two ways to an empty result: a range of no months, and a valid range in which the employee has
// no certificate. Both must end with the same status text, no preview, and the window ready for
// work.
TEST_F(ListaCMTest, NoMonthOrNoCertificateGivesTheStatusTextAndNoList) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    DBConn->Execute(QStringLiteral("DELETE FROM pArhFoiBoala WHERE Marca = 2"));
    DBConn->Execute(QStringLiteral("DELETE FROM pFoiBoala WHERE Marca = 2"));
    struct Case {
        const char* what;
        int marca;
        const char* months;
        bool including;
    };
    // With no months the tick for the working month adds nothing, although Popescu has
    // certificates in May. An empty box counts as 0.
    const Case cases[] = {
        {"no month, the working month ticked", 1, "0", true},
        {"no month", 1, "0", false},
        {"an empty month box", 1, "", true},
        {"no certificate in the months", 2, "12", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const liststesting::Printed out = list(w, c.marca, QLatin1String(c.months), c.including);
        EXPECT_EQ(out.previews, 0);
        EXPECT_EQ(workspace()->statusText(), QStringLiteral("Nu exista inregistrari pentru aceste conditii..."));
        EXPECT_FALSE(zhost->busy());
        // Leaving early must still switch the drawing of the grid back on.
        EXPECT_TRUE(drawsAgain(w->printGrid(1)));
    }
}

// Stores one certificate per case in May 2024, then looks each one up by its number and checks its
// code, its fund and the column of the code block that its days are added to.
TEST_F(ListaCMTest, CodesFundsAndTheirColumns) {
    DBConn->Execute(QStringLiteral("DELETE FROM pFoiBoala WHERE Marca = 1"));
    DBConn->Execute(QStringLiteral("DELETE FROM pArhFoiBoala WHERE Marca = 1"));
    struct Case {
        const char* codIAS;
        int codBoala, aviz;
        const char* code;  // column 3
        const char* fund;  // second line
        int column;        // the code block's column, 0 for none
    };
    // The columns do not follow the codes in number order: 51 and 91 stand in 18 and 19, before
    // 16, 92 and 17. Code 21 is listed and has no column. A blank code takes the one of its type
    // index, 01 for index 0; an index without a code, 99, leaves the cell empty and the fund on
    // the insurance.
    const Case cases[] = {
        {"  ", 0, 0, "01", "Asigurari", 3},
        {"02", 7, 0, "02", "F.A.A.M.B.P", 4},
        {"03", 6, 0, "03", "F.A.A.M.B.P", 5},
        {"04", 8, 0, "04", "F.A.A.M.B.P", 6},
        {"10", 17, 0, "10", "F.N.U.A.S.S", 12},
        {"11", 18, 1, "11", "F.A.A.M.B.P", 13},
        {"15", 10, 1, "15", "F.N.U.A.S.S", 17},
        {"51", 20, 0, "51", "F.N.U.A.S.S", 18},
        {"91", 19, 0, "91", "F.N.U.A.S.S", 19},
        {"16", 21, 0, "16", "F.N.U.A.S.S", 20},
        {"92", 22, 0, "92", "F.N.U.A.S.S", 21},
        {"17", 23, 0, "17", "F.N.U.A.S.S", 22},
        {"21", 0, 0, "21", "F.N.U.A.S.S", 0},
        {"  ", 99, 0, "", "Asigurari", 0},
    };
    // The case at index i gets number 8001 + i and i + 1 calendar days, which the checks below
    // count on. The 14 cases give 1 + 2 + ... + 14 = 105 days.
    int day = 1, id = 8001, total = 0;
    for (const Case& c : cases) {
        const QString date = QStringLiteral("2024-05-%1").arg(day, 2, 10, QLatin1Char('0'));
        // Cert holds bare pointers, so the number and the date need named byte arrays that live
        // until the insert is done.
        const QByteArray number = QByteArray::number(id);
        const QByteArray d = date.toLatin1();
        // Calendar days 1, 2, ... and paid days one more, to tell the columns apart.
        insertCertificate({false, 2024, 5, 1, "K", number.constData(), c.codIAS, c.codBoala, d.constData(),
                           d.constData(), 1, 10, double(day), 20, day, 50, c.aviz, ""},
                          id);
        total += day;
        ++day;
        ++id;
    }
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    const liststesting::Printed out = list(w, 1, QStringLiteral("1"));
    ASSERT_EQ(out.previews, 1);
    const int block = rowOf(out.cells, QStringLiteral("Cod indemnizatie"));
    ASSERT_GT(block, 0);
    std::map<int, int> calendar;
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.codIAS + std::string("/") + std::to_string(c.codBoala));
        const int r = rowOf(out.cells, QString::number(8001 + int(i)));
        // Rows 1 to 5 are the box and the table heading; the first certificate stands on row 6.
        ASSERT_GT(r, 5);
        EXPECT_EQ(cellOf(out.cells, r, 3), QLatin1String(c.code));
        EXPECT_EQ(cellOf(out.cells, r + 1, 8), QLatin1String(c.fund));
        // Column 0 means that the code has no place in the block; its days are then expected in
        // the totals alone.
        if (c.column) calendar[c.column] += int(i) + 1;
    }
    // Goes through the columns without a certificate too, which must show 0 and not an empty cell.
    for (int col = 3; col <= 22; ++col) {
        SCOPED_TRACE(col);
        const int days = calendar.count(col) ? calendar[col] : 0;
        EXPECT_EQ(cellOf(out.cells, block + 1, col), QString::number(days));
        // Each certificate has 1 + day paid days, and no column gets more than one certificate
        // here, so a used column shows one more than its calendar days. Code 03, the third case,
        // has 3 calendar and 4 paid days. Two cases on one column would need + 2.
        EXPECT_EQ(cellOf(out.cells, block + 2, col), QString::number(days + 1 * (days > 0)));
    }
    // The total counts the codes without a column too.
    EXPECT_EQ(cellOf(out.cells, block + 1, 23), QString::number(total));
    // 105 calendar days and one more for each of the 14 certificates: 119 paid days.
    EXPECT_EQ(cellOf(out.cells, block + 2, 23), QString::number(total + int(std::size(cases))));
    // The box at the top repeats the two totals, calendar days in column 16 and paid days in
    // column 13, and must agree with the code block.
    EXPECT_EQ(cellOf(out.cells, 2, 16), QString::number(total));
    EXPECT_EQ(cellOf(out.cells, 2, 13), QString::number(total + int(std::size(cases))));
}

// The expected rows are worked out from the measured page height and not written as fixed numbers,
// so the test holds for fonts and printers that give another row count.
TEST_F(ListaCMTest, PagesRepeatTheBoxAndTheCodeBlockNeverBreaks) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    // The rows of a page as the list measures them, on a landscape grid of its own.
    corvalt::print::TabulorGrid scratch;
    // Set before measuring, as the number of rows that fit depends on the orientation.
    scratch.SetLandscape(true);
    const int P = modLsUtils::GetRowsPerPageRH(w, &scratch, modLsUtils::CalcRowHeight(15, 1)) - 1;
    // The counts below subtract up to 12 rows and halve the rest; a very short page would leave
    // too few certificates for the three cases to differ.
    ASSERT_GT(P, 20);
    // Certificates on the first page: after the box and the heading P - 5 rows are
    // left, and a certificate is drawn while more than one is.
    const int onFirst = (P - 5) / 2;
    // The code block follows on the page while 7 rows are left.
    const int withBlock = (P - 12) / 2;
    // Leaves Popescu with exactly n certificates, all of the same day in May 2024, numbered from
    // 100. They go to the working table, so the id of 0 is not used.
    const auto withCertificates = [](int n) {
        DBConn->Execute(QStringLiteral("DELETE FROM pFoiBoala WHERE Marca = 1"));
        DBConn->Execute(QStringLiteral("DELETE FROM pArhFoiBoala WHERE Marca = 1"));
        for (int i = 0; i < n; ++i) {
            const QByteArray number = QByteArray::number(100 + i);
            insertCertificate({false, 2024, 5, 1, "P", number.constData(), "01", 0, "2024-05-02", "2024-05-02", 0, 0, 1,
                               10, 1, 10, 0, ""},
                              0);
        }
    };
    const QString box = QStringLiteral("Nume si prenume angajat");
    const QString tableHead = QStringLiteral("Certificat medical");
    const QString codes = QStringLiteral("Cod indemnizatie");
    struct Case {
        const char* what;
        int certificates;
        // Rows are counted through the whole list and not from the top of each page; the first
        // page starts at 1.
        std::vector<int> pageStarts;
        int blockRow;
    };
    // The last row of the certificates: 5 rows for the box and the heading, then two for each
    // certificate.
    const int afterAll = 5 + 2 * withBlock;
    // With P = 41, withBlock is 14 and onFirst 18. 14 certificates end on row 33, 8 rows are left,
    // and the block stands on 35 after an empty row. 15 end on row 35, 6 rows are left, so page
    // two starts on 36 with the block on 39. 19 put the last one on page two, which starts on 42:
    // box and heading to 46, the certificate on 47 and 48, the block on 50.
    const Case cases[] = {
        {"the block after the last certificate", withBlock, {1}, afterAll + 2},
        {"fewer than 7 rows left: the block under the box again", withBlock + 1, {1, afterAll + 3},
         afterAll + 3 + 3},
        {"a full page: the box and the heading again", onFirst + 1, {1, 6 + 2 * onFirst},
         6 + 2 * onFirst + 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        withCertificates(c.certificates);
        const liststesting::Printed out = list(w, 1);
        ASSERT_EQ(out.previews, 1);
        EXPECT_EQ(out.rowStarts, c.pageStarts) << P;
        EXPECT_EQ(rowOf(out.cells, codes), c.blockRow) << out.cells.toStdString();
        // No certificate may be lost or drawn twice at a page break.
        EXPECT_EQ(int(listed(out.cells).size()), c.certificates);
        // Every page opens with the box, the table heading only where certificates follow.
        for (size_t p = 0; p < c.pageStarts.size(); ++p) {
            const int first = c.pageStarts[p];
            EXPECT_EQ(cellOf(out.cells, first, 1), box);
            EXPECT_EQ(cellOf(out.cells, first + 1, 1), QStringLiteral("Popescu Ion"));
            // The fourth row of a page is the table heading, or the code block itself when no
            // certificate is left for that page.
            EXPECT_EQ(cellOf(out.cells, first + 3, 1), c.blockRow == first + 3 ? codes : tableHead) << first;
        }
        // The block is moved to the next page whole; no part of it or second copy stays behind.
        EXPECT_EQ(out.cells.count(QStringLiteral("|") + codes + QStringLiteral("|")), 1);
    }
}

TEST_F(ListaCMTest, TheSignersOfTheFirstFourRowsTwoRowsApart) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    corvalt::print::TabulorGrid* g = w->signatures();
    ASSERT_EQ(g->GetRowCount(), 2);
    // The grid comes with two signers; three more make one beyond the four that are printed.
    g->InsertRows(3, 3);
    const char* const rows[3][2] = {{"Sef serviciu", "Pop Ana"}, {"Inspector", "Dan Ion"}, {"Casier", "Radu Vlad"}};
    for (int r = 3; r <= 5; ++r) {
        // Column 2 holds the name and column 3 the capacity, the reverse of their order in `rows`.
        // Ticks in column 1 put a signer on the left, in column 4 on the right.
        g->SetCellValue(r, 2, QLatin1String(rows[r - 3][1]));
        g->SetCellValue(r, 3, QLatin1String(rows[r - 3][0]));
    }
    // Left: rows 1, 3 and 5 (the fifth is never printed); right: row 4, and row 2 with a
    // blank capacity, which takes no place.
    for (int r : {1, 3, 5}) g->SetCellValue(r, 1, QStringLiteral("1"));
    for (int r : {2, 4}) g->SetCellValue(r, 4, QStringLiteral("1"));
    // Row 2 stays ticked, so the Inspector of row 4 must move up to the first place on the right.
    g->SetCellValue(2, 3, QStringLiteral("  "));
    chooseType(w, 2);
    fill(w, QString(), QString(), QStringLiteral("12"), true);
    choose(w, 1);
    int lastRow = 0;
    // The row count is taken while the preview is shown, because the list empties the grid
    // afterwards.
    const liststesting::Printed out = liststesting::PrintGrid(
        w->printGrid(1), false, [&] { mod_LsAdev::SelLsAdev(w->handOver(), 1, 0, flags); }, 0,
        [&](const corvalt::print::TabulorGrid& grid) { lastRow = grid.GetRowCount(); });
    ASSERT_EQ(out.previews, 1);
    const int s = rowOf(out.cells, QStringLiteral("Director"));
    ASSERT_GT(s, rowOf(out.cells, QStringLiteral("Cod indemnizatie")));
    // Each signer takes two rows, capacity above name, on columns 2 to 10 or 11 to 18. Offsets
    // count from the row of the first capacity.
    const struct {
        int offset, c1, c2;
        const char* text;
    } placed[] = {{0, 2, 10, "Director"}, {1, 2, 10, "Ionescu Maria"}, {2, 2, 10, "Sef serviciu"},
                  {3, 2, 10, "Pop Ana"},  {0, 11, 18, "Inspector"},   {1, 11, 18, "Dan Ion"}};
    for (const auto& p : placed) {
        // %1 stands three times in the pattern and one arg fills them all. For row 21 the first
        // line reads "R21 C2 R21C2:R21C10 L - |Director|".
        const QString want = QStringLiteral("R%1 C%2 R%1C%2:R%1C%3 L - |%4|")
                                 .arg(s + p.offset)
                                 .arg(p.c1)
                                 .arg(p.c2)
                                 .arg(QLatin1String(p.text));
        EXPECT_TRUE(out.cells.contains(want)) << want.toStdString() << "\n" << out.cells.toStdString();
    }
    // The fifth row's capacity and name, and the name of row 2, whose blank capacity keeps the
    // whole signer out.
    for (const char* gone : {"Casier", "Radu Vlad", "Stănescu"})
        EXPECT_FALSE(out.cells.contains(QString::fromUtf8(gone))) << gone;
    // The list ends with the last signer.
    EXPECT_EQ(lastRow, s + 3);
}

// Prints three times for the same employee: without the picture file, with it, and again after it
// is removed, to see that the header follows the file each time.
TEST_F(ListaCMTest, TheLandscapePictureReplacesTheUnitsLines) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    liststesting::Printed out = list(w, 3);
    EXPECT_TRUE(out.cells.contains(QStringLiteral("H1.1 |SC Test SRL|"))) << out.cells.toStdString();
    QString folder;
    wfZorvexInterface::Wrk().GetHostFolder(folder);
    QDir(folder).mkpath(QStringLiteral("Antet"));
    const QString path = QDir(folder).filePath(QStringLiteral("Antet/antet_peisaj.jpg"));
    // Just a small file that loads as a JPG; its content is not compared.
    QImage picture(16, 4, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    ASSERT_TRUE(picture.save(path, "JPG"));
    bool hadPicture = false;
    // Calls the dispatcher directly; the type, months and employee chosen by the list above still
    // stand in the window.
    out = liststesting::PrintGrid(
        w->printGrid(1), false, [&] { mod_LsAdev::SelLsAdev(w->handOver(), 3, 0, flags); }, 0,
        [&](const corvalt::print::TabulorGrid& g) { hadPicture = !g.pageSetup().headerPicture.isEmpty(); });
    QFile::remove(path);
    EXPECT_TRUE(hadPicture);
    EXPECT_FALSE(out.cells.contains(QStringLiteral("H1.1 |"))) << out.cells.toStdString();
    EXPECT_TRUE(out.cells.contains(QStringLiteral("H6.2 |Lista certificatelor medicale la angajati in perioada|")));
    // The next list without the file has no picture of the last one.
    hadPicture = true;
    // hadPicture is true going in, so the check after it also fails if the preview never comes.
    liststesting::PrintGrid(
        w->printGrid(1), false, [&] { mod_LsAdev::SelLsAdev(w->handOver(), 3, 0, flags); }, 0,
        [&](const corvalt::print::TabulorGrid& g) { hadPicture = !g.pageSetup().headerPicture.isEmpty(); });
    EXPECT_FALSE(hadPicture);
}

TEST_F(ListaCMTest, AFailingQueryIsShownAndStopsBeforeDrawing) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    // Makes the query fail by taking its table away. The name is put back right after the list,
    // before the checks, since the last list of this test needs the table.
    DBConn->Execute(QStringLiteral("ALTER TABLE pArhFoiBoala RENAME TO pArhFoiBoalaAlta"));
    boxes.texts.clear();
    const liststesting::Printed out = list(w, 1);
    DBConn->Execute(QStringLiteral("ALTER TABLE pArhFoiBoalaAlta RENAME TO pArhFoiBoala"));
    EXPECT_EQ(out.previews, 0);
    EXPECT_TRUE(boxed(QStringLiteral("Eroare la obtinerea recordsetului ...")))
        << boxes.texts.join(QLatin1Char('/')).toStdString();
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Eroare la obtinerea recordsetului::GetRcsStatisFoiBDet")));
    // A failure must not look like an empty result: the text about no records stays out of the
    // status bar.
    EXPECT_TRUE(workspace()->statusText().isEmpty());
    EXPECT_FALSE(zhost->busy());
    EXPECT_EQ(w->printGrid(1)->GetRowCount(), 0);
    EXPECT_TRUE(drawsAgain(w->printGrid(1)));
    // The next list is drawn whole.
    EXPECT_EQ(list(w, 1).previews, 1);
}

// Prints three employees in one go on the same grid and compares what each preview showed, so that
// rows, totals, signers or page starts left over from the employee before would be seen.
TEST_F(ListaCMTest, ARunOfThreeListsCarriesNothingOver) {
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    w->signatures()->SetCellValue(1, 1, QStringLiteral("1"));
    chooseType(w, 2);
    fill(w, QString(), QString(), QStringLiteral("12"), true);
    pressKey(w, Qt::Key_F3);
    // Copies taken during the preview; the grid is used again for the next employee.
    struct Seen {
        QString cells;
        std::vector<int> starts;
        bool busy = false;
    };
    std::vector<Seen> seen;
    const liststesting::Printed out = liststesting::PrintGrid(
        w->printGrid(1), false, [&] { pressKey(w, Qt::Key_F9); }, 0, [&](const corvalt::print::TabulorGrid& g) {
            seen.push_back({liststesting::CellDump(g), g.layout().rowStarts(), zhost->busy()});
        });
    ASSERT_EQ(out.previews, 3);
    ASSERT_EQ(seen.size(), 3u);
    // The grid's order: Ionescu (2), Popescu (1), Vasilescu (3).
    struct Own {
        const char* name;
        QStringList numbers;
        const char* total;
        int rows;
    };
    // The totals are calendar days: 4 + 2 for Ionescu, 5 for Vasilescu. The last number is the row
    // of the director's name, 14 + 2 for each certificate: 18, 22 and 16.
    const Own own[] = {{"Ionescu-Dumitrescu-Popovici Maria-Magdalena Alexandra", {"77", "78"}, "6", 18},
                       {"Popescu Ion", {"1001", "1002", "2001", "2002"}, "15", 22},
                       {"Vasilescu Dan", {"5"}, "5", 16}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(own[i].name);
        const QString& cells = seen[i].cells;
        EXPECT_EQ(cellOf(cells, 2, 1), QLatin1String(own[i].name));
        EXPECT_EQ(listed(cells), own[i].numbers);
        const int block = rowOf(cells, QStringLiteral("Cod indemnizatie"));
        EXPECT_EQ(cellOf(cells, block + 1, 23), QLatin1String(own[i].total));
        for (size_t j = 0; j < 3; ++j) {
            if (j != i) {
                EXPECT_FALSE(cells.contains(QLatin1String(own[j].name))) << own[j].name;
            }
        }
        EXPECT_EQ(seen[i].starts, std::vector<int>{1});
        EXPECT_EQ(cells.count(QStringLiteral("|Director|")), 1);
        EXPECT_EQ(rowOf(cells, QStringLiteral("Ionescu Maria")), own[i].rows) << cells.toStdString();
        // The busy state must already be off while a preview is open, not just after the run.
        EXPECT_FALSE(seen[i].busy);
    }
    EXPECT_TRUE(drawsAgain(w->printGrid(1)));
}

TEST_F(ListaCMTest, MissingValuesLeaveTheirCellsEmptyAndTheGridIsLeftClean) {
    DBConn->Execute(QStringLiteral("DELETE FROM pFoiBoala WHERE Marca = 1"));
    DBConn->Execute(QStringLiteral("DELETE FROM pArhFoiBoala WHERE Marca = 1"));
    // The columns left out take the table's own defaults or stay null; series, code, last day and
    // child are among them.
    DBConn->Execute(QStringLiteral(
        "INSERT INTO pFoiBoala (Cod_Unit, Anul, Luna, Marca, Nr_CCM, CodBoala, D_InFB, ZBA, ZBCal) VALUES "
        "(1, 2024, 5, 1, '3001', 0, '2024-05-06', 2, 2)"));
    lists::frmC_Adev* w = open();
    ASSERT_TRUE(w);
    // Set to the opposite of what is expected, so that the checks fail if the preview never comes.
    bool progressShown = true, landscape = false;
    QString progressText;
    chooseType(w, 2);
    fill(w, QString(), QString(), QStringLiteral("12"), true);
    choose(w, 1);
    const liststesting::Printed out = liststesting::PrintGrid(
        w->printGrid(1), false, [&] { mod_LsAdev::SelLsAdev(w->handOver(), 1, 0, flags); }, 0,
        [&](const corvalt::print::TabulorGrid& g) {
            landscape = g.pageSetup().landscape;
            if (auto* progress = workspace()->progress()) {
                progressShown = progress->isVisible();
                progressText = progress->text();
            } else {
                // No progress display counts as not shown, but the text then stays empty and the
                // check of it below fails: the list must have used one and hidden it.
                progressShown = false;
            }
        });
    ASSERT_EQ(out.previews, 1);
    EXPECT_TRUE(landscape);
    EXPECT_FALSE(progressShown);
    EXPECT_EQ(progressText, QStringLiteral("Marca : 1 - Popescu Ion"));
    // No series, code, last day or child: empty cells (the amounts not given are the
    // table's 0); the blank code counts with its type index 0 ("01") and the fund is
    // the insurance.
    EXPECT_EQ(rowTexts(out.cells, 6), QStringLiteral("3001;01;06.05.2024;Fond salarii;0;0;0,0000;2;2"));
    EXPECT_EQ(rowTexts(out.cells, 7), QStringLiteral("Asigurari;2;0"));
    const int block = rowOf(out.cells, QStringLiteral("Cod indemnizatie"));
    EXPECT_EQ(cellOf(out.cells, block + 1, 3), QStringLiteral("2"));
    // Paid days of the whole list: ZBA 2, with nothing added for the ZBU that was not given.
    EXPECT_EQ(cellOf(out.cells, block + 2, 23), QStringLiteral("2"));
    // Nothing of the list stays on Tabulor1 for the next certificate drawn there.
    corvalt::print::TabulorGrid* g = w->printGrid(1);
    EXPECT_EQ(g->GetRowCount(), 0);
    // The header and footer belong to the grid and not to its rows, so removing the rows does not
    // clear them.
    for (const auto& line : g->pageSetup().header)
        for (const auto& part : line) EXPECT_TRUE(part.text.isEmpty()) << part.text.toStdString();
    for (const auto& line : g->pageSetup().footer)
        for (const auto& part : line) EXPECT_TRUE(part.text.isEmpty()) << part.text.toStdString();
    EXPECT_TRUE(drawsAgain(g));
}

// The lists of the three employees read back from their PDF, written by hand in
// golden/ADEV_LISTACM.md: twelve months with May 2024, the director on the left and the
// chief accountant on the right.
TEST_F(ListaCMTest, EachListReadsAsWrittenByHand) {
    if (!havePdfText()) GTEST_SKIP() << "no pdftotext";
    for (int marca : {1, 2, 3}) {
        const QString file = QStringLiteral("adev_listacm_%1.txt").arg(marca);
        SCOPED_TRACE(file.toStdString());
        lists::frmC_Adev* w = open();
        ASSERT_TRUE(w);
        // The director's row is ticked for the left and the chief accountant's for the right, as
        // in the expected texts.
        w->signatures()->SetCellValue(1, 1, QStringLiteral("1"));
        w->signatures()->SetCellValue(2, 4, QStringLiteral("1"));
        const liststesting::Printed out = list(w, marca, QStringLiteral("12"), true, true,
                                               marca == 1 ? QStringLiteral("adev_listacm_1.png") : QString());
        ASSERT_EQ(out.previews, 1);
        EXPECT_EQ(out.rowStarts, std::vector<int>{1});
        compareLines(linesOf(out.pdfText), expected(file));
        // Each employee gets a new window. The old one is deleted and its pending events handled
        // before the next is opened.
        delete w;
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace corvalt::lists::adevdrawn
