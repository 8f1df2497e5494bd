// The query templates of resParam: the row valid for the month, the rows read whatever
// their dates, and the replacement of the placeholders in the reader's order.
#include "decl_support.h"

#include <QLocale>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"

namespace corvalt::declarations {

namespace {

using corvalt::Value;
using decltest::DeclTest;

class TemplatesTest : public DeclTest {
protected:
    // A null date becomes a bare SQL NULL, that is, a bound left open; the quotes are added inside
    // the lambda because 'NULL' in quotes would be a text. The key and the data go into the
    // statement as they are, so they must hold no apostrophe.
    static void row(const char* key, const char* start, const char* end, const char* data) {
        auto date = [](const char* d) { return d ? QStringLiteral("'%1'").arg(QLatin1String(d)) : QStringLiteral("NULL"); };
        exec(QStringLiteral("INSERT INTO resParam (ResID, UName, StartDate, EndDate, Flag, PValue, CData) VALUES "
                            "('%1', '', %2, %3, 0, '', '%4')")
                 .arg(QLatin1String(key), date(start), date(end), QLatin1String(data)));
    }
    static QString chosen(const char* key, int year, int month, modDeclaratii::TemplateBound bound) {
        GCf_A_s = int16_t(year);
        GCf_L_s = int16_t(month);
        const auto t = modDeclaratii::TemplateForMonth(QLatin1String(key), bound);
        return t ? *t : QStringLiteral("<none>");
    }
};

TEST_F(TemplatesTest, RowValidForTheMonthFromItsStartUpToItsEnd) {
    using modDeclaratii::TemplateBound;
    // The unemployment and pension grids' own rows of a new database give way to the case's.
    exec(QStringLiteral("DELETE FROM resParam WHERE ResID='Corvalt.DeclSomAsiguratiProps'"));
    exec(QStringLiteral("DELETE FROM resParam WHERE ResID='Corvalt.DeclCASAsiguratiProps'"));
    // The two rows meet at 2011-01-01: the end date is exclusive and the start date inclusive, so
    // December 2010 gives "vechi", January 2011 gives "nou", and no month matches both.
    row("Corvalt.DeclCASAsiguratiProps", nullptr, "2011-01-01", "vechi");
    row("Corvalt.DeclCASAsiguratiProps", "2011-01-01", nullptr, "nou");
    row("Corvalt.DeclTestFaraDate", nullptr, nullptr, "oricand");
    // This row has no start date, yet the Unemployment bound refuses it for December 1999 and
    // finds it from January 2000. The Pension bound finds the same row for December 1999, so the
    // lower limit comes from the bound and not from the row.
    row("Corvalt.DeclSomAsiguratiProps", nullptr, "2030-01-01", "somaj");
    row("Corvalt.DeclTestViitor", "2030-01-01", nullptr, "viitor");
    const struct {
        const char* key;
        int year, month;
        TemplateBound bound;
        const char* data;
    } cases[] = {
        {"Corvalt.DeclCASAsiguratiProps", 2010, 12, TemplateBound::Pension, "vechi"},
        {"Corvalt.DeclCASAsiguratiProps", 2011, 1, TemplateBound::Pension, "nou"},
        {"Corvalt.DeclCASAsiguratiProps", 1900, 1, TemplateBound::Pension, "vechi"},
        {"Corvalt.DeclTestFaraDate", 1950, 5, TemplateBound::Pension, "oricand"},
        {"Corvalt.DeclTestFaraDate", 2099, 12, TemplateBound::Unemployment, "oricand"},
        {"Corvalt.DeclSomAsiguratiProps", 1999, 12, TemplateBound::Unemployment, "<none>"},
        {"Corvalt.DeclSomAsiguratiProps", 2000, 1, TemplateBound::Unemployment, "somaj"},
        {"Corvalt.DeclSomAsiguratiProps", 1999, 12, TemplateBound::Pension, "somaj"},
        {"Corvalt.DeclSomAsiguratiProps", 2030, 1, TemplateBound::Unemployment, "<none>"},
        {"Corvalt.DeclTestViitor", 2029, 12, TemplateBound::Pension, "<none>"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chosen(c.key, c.year, c.month, c.bound), QLatin1String(c.data))
            << c.key << " " << c.year << "-" << c.month;
    // Read whatever their dates: the working days' definition and the rule keys.
    const auto any = modDeclaratii::TemplateAnyRow(QStringLiteral("Corvalt.DeclTestViitor"));
    // The last case left the month at December 2029, for which the dated lookup refused this row
    // because it starts in 2030; the lookup without dates still returns it. The assertion stops
    // the test before an empty result is dereferenced.
    ASSERT_TRUE(any);
    EXPECT_EQ(*any, QStringLiteral("viitor"));
    // An unknown key gives an empty result, not an exception.
    EXPECT_FALSE(modDeclaratii::TemplateAnyRow(QStringLiteral("Corvalt.DeclNuExista")));
}

TEST_F(TemplatesTest, PlaceholdersInTheReadersOrderExactCaseArchiveNames) {
    modDeclaratii::Replacements order{{QStringLiteral("{ORDER}"), QStringLiteral(" ORDER BY @pXA11.marca  ASC")}};
    // "@pXA1" is also the beginning of "@pXA11", so the longer name is listed first and is matched
    // whole.
    const QStringList month = {QStringLiteral("@CodUnit"), QStringLiteral("@AN"),    QStringLiteral("@LN"),
                               QStringLiteral("@pXA11"),   QStringLiteral("@pXA1"),  QStringLiteral("@InArh"),
                               QStringLiteral("@ZiNorm"),  QStringLiteral("@ZiCalendar")};
    // The lower-case @pxa11 and @an check that the match is case-sensitive. They stand inside an
    // SQL comment because they stay unreplaced and the statement must still run. The condition
    // @InArh=@InArh becomes 0=0 or 1=1, so it filters out nothing in either state.
    const QString text = QStringLiteral(
        "SELECT marca FROM @pXA11 WHERE cod_unit=@CodUnit AND AN=@AN AND LN=@LN AND @InArh=@InArh{ORDER} "
        "/* @pXA1 @pxa11 @an @ZiNorm @ZiCalendar */");
    // {ORDER} is filled first because its text itself holds @pXA11; with the two passes swapped,
    // that placeholder would reach the database unreplaced.
    const QString current = modDeclaratii::Substitute(
        modDeclaratii::Substitute(text, order), modDeclaratii::MonthReplacements(month));
    EXPECT_EQ(current, QStringLiteral("SELECT marca FROM pXA11 WHERE cod_unit=1 AND AN=2024 AND LN=5 AND 0=0 "
                                      "ORDER BY pXA11.marca  ASC /* pXA1 @pxa11 @an 21 31 */"));
    // The statement runs on the declaration table as written.
    exec(QStringLiteral("INSERT INTO pXA11 (Cod_Unit, AN, LN, Marca, Nume) VALUES (1, 2024, 5, 7, 'X')"));
    auto rs = DBConn->Execute(current);
    // The pointer is tested before the recordset is asked whether it is empty. The row inserted
    // above matches unit 1, year 2024 and month 5, so the replaced text must find it.
    ASSERT_TRUE(rs && !rs->IsEmpty());
    EXPECT_EQ(rs->GetFldAsLong(QStringLiteral("marca")), 7);

    enterArchive();
    // The replacements are built again because their values follow the working month: after
    // enterArchive the month is 4, the tables take their pArhXA names and @InArh is 1.
    const QString archived = modDeclaratii::Substitute(
        modDeclaratii::Substitute(text, order), modDeclaratii::MonthReplacements(month));
    EXPECT_EQ(archived, QStringLiteral("SELECT marca FROM pArhXA11 WHERE cod_unit=1 AND AN=2024 AND LN=4 AND 1=1 "
                                       "ORDER BY pArhXA11.marca  ASC /* pArhXA1 @pxa11 @an 20 30 */"));
    // Nothing was inserted in the archive table here, so this checks only that the statement runs,
    // not what it returns.
    EXPECT_TRUE(DBConn->Execute(archived));

    // A replacement holding a placeholder of a later step is replaced in turn; of an
    // earlier one, it stays.
    EXPECT_EQ(modDeclaratii::Substitute(QStringLiteral("a b"), {{QStringLiteral("a"), QStringLiteral("b")},
                                                                 {QStringLiteral("b"), QStringLiteral("c")}}),
              QStringLiteral("c c"));
    // Traced: in the case above, "a b" becomes "b b" and then "c c". Here b goes first, giving "a
    // c"; the b that the second step then makes from a is no longer looked at, so the result is "b
    // c".
    EXPECT_EQ(modDeclaratii::Substitute(QStringLiteral("a b"), {{QStringLiteral("b"), QStringLiteral("c")},
                                                                 {QStringLiteral("a"), QStringLiteral("b")}}),
              QStringLiteral("b c"));
}

// Romanian writes the decimal sign as a comma. A value formatted by the default locale would read
// 1234,5, which SQL takes as two items, so the test switches the locale and expects a point.
TEST_F(TemplatesTest, MonthParametersAreSqlNumbersWhateverTheRegionalSetting) {
    // A default-constructed QLocale copies the current default, so it must be taken before the
    // switch. The default is shared by the whole process and would otherwise carry over into later
    // tests.
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::Romanian, QLocale::Romania));
    // The values are held as double, Currency and integer, so the formatting is checked for each
    // of these types.
    GCf_SalMed = Value(1234.5);
    GCf_NrSMed = Value(corvalt::Currency::fromDouble(2.25));
    GCf_C_CASin = Value(10.5);
    GCf_SalMin = Value(1234.5);
    GCf_Vacant = Value(int32_t(9000));
    // @GCf_SalMin is written with two decimals, while the other names get only the digits they
    // need: the same 1234.5 gives "1234.5" for @SalMed and "1234.50" for @GCf_SalMin.
    const std::pair<const char*, const char*> cases[] = {{"@SalMed", "1234.5"},     {"@NrSMed", "2.25"},
                                                         {"@CASin", "10.5"},        {"@GCf_SalMin", "1234.50"},
                                                         {"@Vacant", "9000"}};
    for (const auto& [p, v] : cases) EXPECT_EQ(modDeclaratii::PlaceholderValue(QLatin1String(p)), QLatin1String(v)) << p;
    // An integer value gets the two decimals as well.
    GCf_SalMin = Value(int32_t(3700));
    EXPECT_EQ(modDeclaratii::PlaceholderValue(QStringLiteral("@GCf_SalMin")), QStringLiteral("3700.00"));
    QLocale::setDefault(before);

    // The switch of the sick-leave details is replaced from January 2006 only.
    GCf_CuDetFB = 1;
    GCf_A_s = 2005;
    GCf_L_s = 12;
    // The name is asked for, but for December 2005 no replacement comes of it, and the placeholder
    // stays in the text.
    EXPECT_EQ(modDeclaratii::Substitute(QStringLiteral("x=@CuDetFB"),
                                        modDeclaratii::MonthReplacements({QStringLiteral("@CuDetFB")})),
              QStringLiteral("x=@CuDetFB"));
    GCf_A_s = 2006;
    GCf_L_s = 1;
    EXPECT_EQ(modDeclaratii::Substitute(QStringLiteral("x=@CuDetFB"),
                                        modDeclaratii::MonthReplacements({QStringLiteral("@CuDetFB")})),
              QStringLiteral("x=1"));
    // An unknown name throws, so a misspelt placeholder cannot turn silently into an empty piece
    // of SQL.
    EXPECT_THROW(modDeclaratii::PlaceholderValue(QStringLiteral("@Necunoscut")), corvalt::Error);
}

}  // namespace

}  // namespace corvalt::declarations
