// The SQL text helpers and the month context's table names.
#include "shell/DBUtils.h"

#include "data/DBProperties.h"
#include "shell/tests/ShellTestSupport.h"

namespace corvalt::shell {

using corvalt::Value;

namespace {

// The result carries no enclosing apostrophes, so the statement around it has to supply them. Each
// apostrophe counts on its own: three in a row come back as six.
TEST(DBUtilsTest, QuoteSqlDoublesEveryApostrophe) {
    const char* const cases[][2] = {
        {"Popescu", "Popescu"}, {"O'Brien", "O''Brien"}, {"'''", "''''''"}, {"", ""}};
    for (const auto& c : cases) EXPECT_EQ(DBUtils::QuoteSql(QString::fromLatin1(c[0])), QLatin1String(c[1]));
}

// What is refused is a NUL or half a surrogate pair without its partner. The position in the
// message is one-based and counts the text as given, before doubling: "O'" followed by a lone half
// reports 3, not 4.
TEST(DBUtilsTest, QuoteSqlRefusesWhatNoColumnCanKeep) {
    // Together, high then low, these make one character outside the 16-bit range, which is
    // accepted. In the reverse order neither half has its partner, so the refusal falls on
    // position 1.
    const QChar high(0xD83D), low(0xDE00);
    struct Case {
        QString text;
        QString field;
        const char* refusal;  // empty when the text is quoted
    };
    const Case cases[] = {
        {QStringLiteral("a") + QChar(u'\0'), QStringLiteral("Nume"),
         "Campul \"Nume\" contine un caracter care nu poate fi salvat (U+0000, pozitia 2)"},
        {QStringLiteral("x") + high + QStringLiteral("y"), QStringLiteral("Nume"),
         "Campul \"Nume\" contine un caracter care nu poate fi salvat (U+D83D, pozitia 2)"},
        {QString(low) + QStringLiteral("x"), QString(),
         "Textul contine un caracter care nu poate fi salvat (U+DE00, pozitia 1)"},
        {QString(low) + high, QStringLiteral("Nume"),
         "Campul \"Nume\" contine un caracter care nu poate fi salvat (U+DE00, pozitia 1)"},
        {QStringLiteral("O'") + high, QStringLiteral("Nume"),
         "Campul \"Nume\" contine un caracter care nu poate fi salvat (U+D83D, pozitia 3)"},
        {QStringLiteral("ok ") + high + low, QStringLiteral("Nume"), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.refusal);
        // Both helpers must refuse with the same words. The one accepted text holds no apostrophe,
        // wildcard or exclamation mark, so either must return it unchanged.
        for (bool like : {false, true}) {
            try {
                const QString quoted = like                ? DBUtils::LikeLiteral(c.text, c.field)
                                       : c.field.isEmpty() ? DBUtils::QuoteSql(c.text)
                                                           : DBUtils::QuoteSql(c.text, c.field);
                // Reached only when nothing was thrown, so a case that expects a refusal fails
                // here. An unexpected refusal fails in the handler, against the empty text.
                EXPECT_STREQ(c.refusal, "") << "quoted as " << quoted.toStdString();
                EXPECT_EQ(quoted, c.text);
            } catch (const corvalt::Error& e) {
                EXPECT_EQ(e.number(), 5);
                EXPECT_EQ(e.description(), QString::fromUtf8(c.refusal));
            }
        }
    }
}

// The escape character must itself be escaped: "a!b" becomes "a!!b", or the pattern would take the
// b as escaped and lose the exclamation mark.
TEST(DBUtilsTest, LikeLiteralEscapesWildcardsAndApostrophes) {
    const char* const cases[][2] = {{"Popa", "Popa"}, {"50%", "50!%"},    {"a_b", "a!_b"},
                                    {"a!b", "a!!b"},  {"O'H%", "O''H!%"}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(DBUtils::LikeLiteral(QString::fromLatin1(c[0])), QLatin1String(c[1])) << c[0];
    // The escapes count only if the statement names the character, so this clause follows the
    // closing apostrophe; its leading space lets it be appended directly.
    EXPECT_EQ(DBUtils::LikeEscape(), QStringLiteral(" ESCAPE '!'"));
}

TEST(DBUtilsTest, PropertyValueByExactNameOrTheDefault) {
    auto props = stravon::DBProperties::create();
    EXPECT_EQ(DBUtils::GetPropValue(props, QStringLiteral("FrmCaption"), Value("Selectie rezumat")),
              Value("Selectie rezumat"));
    props->Add(QStringLiteral("FrmCaption"), Value("Angajati"));
    // The default differs from the stored value, so a lookup that fell back would show.
    EXPECT_EQ(DBUtils::GetPropValue(props, QStringLiteral("FrmCaption"), Value("x")), Value("Angajati"));
    EXPECT_EQ(DBUtils::GetPropValue(props, QStringLiteral("frmcaption"), Value("x")), Value("x"));
    EXPECT_THROW(DBUtils::GetPropValue(nullptr, QStringLiteral("FrmCaption"), Value()), corvalt::Error);
}

TEST(DBUtilsTest, MonthTablesFollowTheArchiveFlag) {
    // The flag is read at each call: the same request names another table once it changes.
    InArh = true;
    EXPECT_EQ(DBUtils::MonthTable(QStringLiteral("Extensii")), QStringLiteral("pArhExtensii"));
    EXPECT_EQ(DBUtils::UnitTable(), QStringLiteral("ArhCFGCorvalt"));
    InArh = false;
    EXPECT_EQ(DBUtils::MonthTable(QStringLiteral("Extensii")), QStringLiteral("pExtensii"));
    EXPECT_EQ(DBUtils::UnitTable(), QStringLiteral("CFGCorvalt"));

    CCod_Unit = 12;
    GCf_A_s = 2024;
    GCf_L_s = 5;
    // The leading space lets the clause follow a table name directly, and the month is not padded:
    // 5, not 05.
    EXPECT_EQ(DBUtils::MonthWhere(), QStringLiteral(" WHERE Cod_Unit=12 AND Anul=2024 AND Luna=5"));
}

TEST(DBUtilsTest, SupportInterfaceOfARecordset) {
    auto rs = stravon::DBRecordset::create();
    EXPECT_TRUE(DBUtils::GetRstSupport(rs));
    EXPECT_THROW(DBUtils::GetRstSupport(nullptr), corvalt::Error);
}

}  // namespace

}  // namespace corvalt::shell
