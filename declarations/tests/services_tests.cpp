// The declarations' shared routines over the shared test database: the employer's
// data of the declared month, the working-day norm, the error report, the blank
// filling and capitals of typing, and the list grid filled from a recordset.
#include "decl_support.h"

#include <QLineEdit>
#include <QtTest/QTest>

#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "platform/print/Sheet.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/DBPersistEx.h"

namespace corvalt::declarations {

namespace {

using decltest::Boxes;
using decltest::DeclTest;

// Adds nothing to DeclTest; it gathers the tests that need its database, session globals and
// recorded host log. The DeclarationTyping tests below are plain TESTs, since they call routines
// that work on their arguments alone.
class ServicesTest : public DeclTest {};

// The same routine is read twice, before and after the switch to the archive, so both sources of
// the employer row are covered by one set of expectations.
TEST_F(ServicesTest, EmployerDataOfTheWorkingAndOfAnArchivedMonth) {
    Boxes boxes;
    auto rs = modDeclaratii::GetRstDateUnit();
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->GetFldAsString(QStringLiteral("DenUnit")), QStringLiteral("SC Exemplu Productie SRL"));
    EXPECT_EQ(rs->GetFldAsString(QStringLiteral("CodFiscal")), QStringLiteral("RO1234567"));
    // The missing codes come back as "0" and "" under their own names.
    EXPECT_EQ(rs->GetFldAsString(QStringLiteral("CNPA")), QStringLiteral("0"));
    // The unit row has no county code, and the reader gets an empty text from the field, not a
    // missing field.
    EXPECT_EQ(rs->GetFldAsString(QStringLiteral("codjud")), QString());
    // The count holds the query's column list: a field added to or dropped from it shows here even
    // when the names read above still answer.
    EXPECT_EQ(rs->Fields()->Count(), 24);

    // Only the archive's copy gets this name, so finding it after enterArchive() proves that the
    // read moved to ArhCFGCorvalt and did not go back to CFGCorvalt.
    exec(QStringLiteral("UPDATE ArhCFGCorvalt SET DenUnit='Numele din aprilie'"));
    enterArchive();
    rs = modDeclaratii::GetRstDateUnit();
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->GetFldAsString(QStringLiteral("DenUnit")), QStringLiteral("Numele din aprilie"));
    EXPECT_TRUE(boxes.shown.empty()) << boxes.texts().join(QLatin1Char('|')).toStdString();
}

TEST_F(ServicesTest, MonthWithoutTheUnitsRowIsToldWithMonthAndYearAsPlainNumbers) {
    // Two ways to have no employer row: the row of month 5 exists but is marked deleted, or the
    // month asked for, 3, has none. Both end in a null recordset and one box that names the month.
    const struct {
        const char* label;
        const char* sql;
        int month;
        const char* box;
    } cases[] = {
        {"row marked deleted", "UPDATE CFGCorvalt SET Sters=1", 5,
         "Datele angajatorului (CF,RC,Adresa...) nu sunt initializate pentru luna 5 anul 2024!"},
        {"not the working month", "", 3,
         "Datele angajatorului (CF,RC,Adresa...) nu sunt initializate pentru luna 3 anul 2024!"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // An empty statement means the case changes the month alone, and nothing is executed.
        if (*c.sql) exec(QLatin1String(c.sql));
        GCf_L_s = int16_t(c.month);
        Boxes boxes;
        EXPECT_FALSE(modDeclaratii::GetRstDateUnit());
        ASSERT_EQ(boxes.shown.size(), 1u);
        EXPECT_EQ(boxes.shown[0].text, QLatin1String(c.box));
        EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Corvalt"));
        // Both changes are undone before the next case. With Sters left at 1, the second case
        // would be refused for the deleted row as well and would prove nothing about the month.
        exec(QStringLiteral("UPDATE CFGCorvalt SET Sters=0"));
        GCf_L_s = 5;
    }
}

// The result and the global DeclZiNorm agree after a read, with a row (21) or without one (0).
// After a failed read they part: the call returns 0 and the global keeps its former value.
TEST_F(ServicesTest, WorkingDayNormWithAndWithoutARowAndAfterAFailure) {
    EXPECT_EQ(modDeclaratii::GetZiNorm(), 21);
    EXPECT_EQ(modDeclaratii::DeclZiNorm, 21);

    GCf_L_s = 6;
    EXPECT_EQ(modDeclaratii::GetZiNorm(), 0);
    EXPECT_EQ(modDeclaratii::DeclZiNorm, 0);

    GCf_L_s = 5;
    // 17 is neither the 21 of month 5 nor the 0 of a month without a row, so finding it afterwards
    // shows that the failed call left the global alone.
    modDeclaratii::DeclZiNorm = 17;
    exec(QStringLiteral("DROP TABLE pZileLuna"));
    // Empties the recorded log first, so that the entry looked for below can only come from the
    // failing call.
    host.clear();
    Boxes boxes;
    EXPECT_EQ(modDeclaratii::GetZiNorm(), 0);
    EXPECT_EQ(modDeclaratii::DeclZiNorm, 17);
    EXPECT_TRUE(boxes.shown.empty());
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("o-> modDeclaratii::GetZiNorm()]")));
}

TEST_F(ServicesTest, ErrorReportLogsAlwaysAndShowsTheBoxOnlyWhenAsked) {
    const corvalt::Error error(3021, QStringLiteral("DBRecordset"), QStringLiteral("Nu exista inregistrarea"));
    // The logged line is built from all parts: number 3021, description, the error's source in
    // brackets, then form and routine joined by "::".
    const QString line =
        QStringLiteral("Eroare : 3021 - Nu exista inregistrarea [DBRecordset] o-> frmC_Test::Salvare()]");
    // The log entry must be the same for both values; the flag decides on the box alone.
    for (const int16_t show : {int16_t(0), int16_t(-1)}) {
        SCOPED_TRACE(show);
        host.clear();
        Boxes boxes;
        modDeclaratii::ShowErr(error, QStringLiteral("Eroare la salvare ..."), QStringLiteral("frmC_Test"),
                               QStringLiteral("Salvare()"), show, 48);
        // Exactly one entry, which also shows that opening the box does not log the error a second
        // time.
        ASSERT_EQ(host.logs.size(), 1u);
        EXPECT_EQ(host.logs[0].level, HostServices::LogError);
        EXPECT_EQ(host.logs[0].message, line);
        EXPECT_EQ(host.logs[0].context, QString());
        if (show == 0) {
            EXPECT_TRUE(boxes.shown.empty());
        } else {
            ASSERT_EQ(boxes.shown.size(), 1u);
            EXPECT_EQ(boxes.shown[0].text, QStringLiteral("Eroare la salvare ..."));
            // The box shows the carriage return as a line break.
            EXPECT_EQ(boxes.shown[0].detail, QStringLiteral("3021 - Nu exista inregistrarea\nfrmC_Test::Salvare()"));
            EXPECT_EQ(boxes.shown[0].title, QStringLiteral("Corvalt"));
        }
    }
}

TEST(DeclarationTyping, BlankFillingAndCapitals) {
    // Each row is text, width, the left flag and the result. "abc" at width 5 gets its two blanks
    // behind it with left 1 and before it with left 0. A text longer than the width comes back
    // whole: "abcdef" at width 3 keeps its six characters, so a caller that needs a fixed field
    // has to cut it beforehand.
    const struct {
        const char* text;
        int width;
        int16_t left;
        const char* out;
    } fills[] = {
        {"abc", 5, 1, "abc  "}, {"abc", 5, 0, "  abc"}, {"abcdef", 3, 1, "abcdef"}, {"abcdef", 3, 0, "abcdef"},
        {"", 2, 0, "  "},       {"abc", 3, 0, "abc"},
    };
    for (const auto& f : fills)
        EXPECT_EQ(modDeclaratii::alignBuf(QLatin1String(f.text), f.width, f.left), QLatin1String(f.out))
            << f.text << " " << f.width << " " << f.left;

    // Key codes in and out: letters turn to capitals, the Romanian ș among them, while digits,
    // signs and capitals pass unchanged.
    const std::pair<char16_t, char16_t> keys[] = {{u'a', u'A'}, {u'z', u'Z'}, {u'5', u'5'},
                                                  {u'A', u'A'}, {u'ș', u'Ș'}, {u'-', u'-'}};
    for (const auto& [in, out] : keys) EXPECT_EQ(modDeclaratii::UpperKey(int16_t(in)), int16_t(out)) << int(in);
}

TEST(DeclarationTyping, GridNumbersAreWholeWithPointsBetweenThousands) {
    // Rounding comes before grouping: 999.5 becomes 1000 and only then gets its point, "1.000".
    // The minus stays outside the groups, as in "-98.765".
    const std::pair<double, const char*> cases[] = {{1234.6, "1.235"},       {-98765.4, "-98.765"}, {0.4, "0"},
                                                    {999.5, "1.000"},         {1234567, "1.234.567"}, {-0.6, "-1"},
                                                    {100, "100"}};
    for (const auto& [v, text] : cases) EXPECT_EQ(modDeclaratii::GridNumber(v), QLatin1String(text)) << v;
}

// A definition whose first field is hidden and whose amount is marked numeric.
QString listDefinition(const QString& where) {
    // The condition goes between the derived table and ORDER BY, so it has to bring its own
    // leading blank and WHERE. The doubled quote in O''Brien is SQL's escape and reaches the grid
    // as one.
    return QStringLiteral(
               "<DBRecordset>\r\n<SQLStatement><![CDATA[SELECT Nr, Nume, Suma FROM (SELECT 1 AS Nr, 'Ana' AS Nume, "
               "1234.6 AS Suma UNION ALL SELECT 2, 'Dan', -98765.4 UNION ALL SELECT 3, 'O''Brien', 0.4) t") +
           where +
           QStringLiteral(" ORDER BY Nr]]></SQLStatement>\r\n<Fields>\r\n"
                          "\t<Field Name='Nr'>\r\n\t\t<Visible>0</Visible>\r\n\t</Field>\r\n"
                          "\t<Field Name='Nume'>\r\n\t\t<Caption><![CDATA[Nume si prenume]]></Caption>\r\n\t</Field>\r\n"
                          "\t<Field Name='Suma'>\r\n\t\t<Caption><![CDATA[Suma]]></Caption>\r\n"
                          "\t\t<Properties>\r\n\t\t\t<Property>\r\n\t\t\t\t<Name>isNumeric</Name>\r\n"
                          "\t\t\t\t<Value>1</Value>\r\n\t\t\t</Property>\r\n\t\t</Properties>\r\n\t</Field>\r\n"
                          "</Fields>\r\n</DBRecordset>");
}

TEST_F(ServicesTest, ListGridOfAnEmptyAndOfAThreeRowRecordset) {
    using corvalt::print::HAlign;
    {
        // Without rows the grid must still get its columns and captions, since these come from the
        // definition's fields and not from the data.
        corvalt::print::TabulorGrid grid;
        auto rs = DBPersistEx::DBRstCreate(listDefinition(QStringLiteral(" WHERE 1=0")), DBConn);
        ASSERT_TRUE(rs);
        modDeclaratii::SetDBRstToGrid(&grid, rs);
        EXPECT_EQ(grid.GetRowCount(), 0);
        // Three fields are selected, but Nr is hidden and takes no column, so Nume stands in
        // column 1 and Suma in column 2.
        ASSERT_EQ(grid.GetColCount(), 2);
        EXPECT_EQ(grid.GetCellValue(0, 1), QStringLiteral("Nume si prenume"));
        EXPECT_EQ(grid.GetCellValue(0, 2), QStringLiteral("Suma"));
    }
    corvalt::print::TabulorGrid grid;
    auto rs = DBPersistEx::DBRstCreate(listDefinition(QString()), DBConn);
    ASSERT_TRUE(rs);
    modDeclaratii::SetDBRstToGrid(&grid, rs);
    ASSERT_EQ(grid.GetRowCount(), 3);
    ASSERT_EQ(grid.GetColCount(), 2);
    // Suma passes through the same whole-number format as GridNumber: 1234.6 is shown as "1.235"
    // and 0.4 as "0".
    const char* cells[][2] = {{"Ana", "1.235"}, {"Dan", "-98.765"}, {"O'Brien", "0"}};
    for (int r = 1; r <= 3; ++r) {
        EXPECT_EQ(grid.GetCellValue(r, 1), QLatin1String(cells[r - 1][0])) << r;
        EXPECT_EQ(grid.GetCellValue(r, 2), QLatin1String(cells[r - 1][1])) << r;
        // The isNumeric property of Suma sets its column to the right; Nume, without it, stays on
        // the left.
        EXPECT_EQ(grid.sheet().style(r, 2).h, HAlign::Right) << r;
        EXPECT_EQ(grid.sheet().style(r, 1).h, HAlign::Left) << r;
    }
}

TEST(DeclarationTyping, DigitsOnlySelectionAndTheWindowsColour) {
    QWidget window;
    window.setObjectName(QStringLiteral("frmC_Test"));
    auto* bound = new fernholt::DBTextBox(&window);
    // The two boxes take different paths: the bound one has a NumberOnly property to read back,
    // while the plain one can only be tested by typing into it.
    auto* plain = new QLineEdit(&window);
    auto* label = new QLabel(QStringLiteral("Zile :"), &window);

    modDeclaratii::SetNumericOnly(bound, 1);
    EXPECT_TRUE(bound->NumberOnly());
    modDeclaratii::SetNumericOnly(bound, 0);
    EXPECT_FALSE(bound->NumberOnly());
    modDeclaratii::SetNumericOnly(plain, 1);
    // The letter and the minus are dropped, so 123 is left: digits only, with no sign.
    QTest::keyClicks(plain, QStringLiteral("1a2-3"));
    EXPECT_EQ(plain->text(), QStringLiteral("123"));
    modDeclaratii::SetNumericOnly(plain, 0);
    QTest::keyClicks(plain, QStringLiteral("x"));
    EXPECT_EQ(plain->text(), QStringLiteral("123x"));

    bound->setText(QStringLiteral("12345"));
    modDeclaratii::SelAllText(bound);
    EXPECT_EQ(bound->SelStart(), 0);
    EXPECT_EQ(bound->SelLength(), 5);
    // Selects the "2" of "123x", a selection that would be lost if the routine took the whole
    // text.
    plain->setSelection(1, 1);
    modDeclaratii::SelAllText(plain);  // not a bound box: left alone
    EXPECT_EQ(plain->selectedText(), QStringLiteral("2"));

    const std::pair<int, QColor> colours[] = {{0, QColor(235, 235, 235)},
                                              {1, QColor(252, 252, 245)},
                                              {2, QColor(255, 225, 205)},
                                              {7, QColor(255, 255, 204)}};
    // The label's palette is read as well as the window's, because the colour has to reach the
    // children. Each index replaces the colour set by the one before.
    for (const auto& [index, colour] : colours) {
        modDeclaratii::SetBkColor(&window, index);
        EXPECT_EQ(window.palette().color(QPalette::Window), colour) << index;
        EXPECT_EQ(label->palette().color(QPalette::Window), colour) << index;
    }
}

}  // namespace

}  // namespace corvalt::declarations
