// The work place's month script: names, header and its check, value encodings, line
// rules, sections and row statements. Expected texts are written from the format's
// rules beside each case.
#include <gtest/gtest.h>

#include <map>

#include "month/WorkPlaceScript.h"
#include "platform/value/CodePage.h"

namespace corvalt::month {

namespace {

using corvalt::Currency;
using corvalt::Date;
using corvalt::Value;
using namespace WorkPlaceScript;

TEST(WorkPlaceScript, FileNameAndHeader) {
    const struct {
        int year, month, place;
        const char* file;
        const char* header;
    } cases[] = {
        // The code right-aligned in five: four blanks before 7.
        {2023, 11, 7, "CORV202311LM00007.SQL", "--EXPORT Corvalt, Anul=2023, Luna=11, Cod_LocM=    7"},
        {2024, 3, 12, "CORV202403LM00012.SQL", "--EXPORT Corvalt, Anul=2024, Luna=03, Cod_LocM=   12"},
        {2024, 3, 12345, "CORV202403LM12345.SQL", "--EXPORT Corvalt, Anul=2024, Luna=03, Cod_LocM=12345"},
        {2024, 3, 0, "CORV202403LM00000.SQL", "--EXPORT Corvalt, Anul=2024, Luna=03, Cod_LocM=    0"},
        // Six digits have no name and no header.
        {2024, 3, 123456, "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FileName(c.year, c.month, c.place), QLatin1String(c.file)) << c.place;
        const QString header = Header(c.year, c.month, c.place);
        EXPECT_EQ(header, QLatin1String(c.header)) << c.place;
        if (!header.isEmpty()) {
            EXPECT_EQ(header.size(), 52) << c.place;
        }
    }
}

TEST(WorkPlaceScript, HeaderCheck) {
    const QString own = Header(2023, 11, 7);
    const struct {
        const char* name;
        QString line;
        HeaderCheck result;
    } cases[] = {
        {"its own header", own, HeaderCheck::Accepted},
        {"53 characters", own + QLatin1Char(' '), HeaderCheck::TooLong},
        {"another month", Header(2023, 10, 7), HeaderCheck::NotThisMonthOrPlace},
        {"another year", Header(2022, 11, 7), HeaderCheck::NotThisMonthOrPlace},
        {"another work place", Header(2023, 11, 8), HeaderCheck::NotThisMonthOrPlace},
        {"a byte-order mark in front", corvalt::CodePage::decode(QByteArray("\xEF\xBB\xBF")) + own,
         HeaderCheck::NotThisMonthOrPlace},
        {"another signature", QStringLiteral("--EXPORT Corvalx") + own.mid(16), HeaderCheck::NotThisMonthOrPlace},
        {"another label", QString(own).replace(QStringLiteral("Cod_LocM"), QStringLiteral("Cod_LocF")),
         HeaderCheck::NotThisMonthOrPlace},
        // A file with lone LF line ends reads as one long first line.
        {"lone LF line ends", FileLines(QByteArray(own.toLatin1() + "\n\n-- EXPORT pPerson --\n")).value(0),
         HeaderCheck::TooLong},
    };
    for (const auto& c : cases) EXPECT_EQ(CheckHeader(c.line, 2023, 11, 7), c.result) << c.name;
}

TEST(WorkPlaceScript, SpelledNumber) {
    const struct {
        const char* text;
        int64_t n;
    } cases[] = {{"03", 3}, {"   12", 12}, {"12345", 12345}, {"ab", 0}, {"", 0}, {"1 2", 12}, {"7x", 7}, {"-4", -4}};
    for (const auto& c : cases) EXPECT_EQ(SpelledNumber(QLatin1String(c.text)), c.n) << c.text;
}

TEST(WorkPlaceScript, ValueEncodings) {
    const Value date(Date::fromYmd(2024, 5, 6));
    const struct {
        const char* name;
        Value value;
        Mark mark;
        const char* text;
    } cases[] = {
        {"an amount", Value(1234.5), Mark::Number, "1234.5"},
        {"a negative amount", Value(-0.25), Mark::Number, "-0.25"},
        {"a currency amount", Value(Currency::fromDouble(1234.5)), Mark::Number, "1234.5"},
        {"zero", Value(0.0), Mark::Number, "0"},
        {"a whole number", Value(int32_t(7)), Mark::Number, "7"},
        {"a Null code", Value::null(), Mark::Nullable, "NULL"},
        {"a zero code", Value(int32_t(0)), Mark::Nullable, "0"},
        {"an apostrophe", Value(QStringLiteral("l'ora")), Mark::Text, "'l''ora'"},
        {"a Null text", Value::null(), Mark::Text, "''"},
        {"a day string", Value(QStringLiteral(" 1 2 0")), Mark::Quoted, "' 1 2 0'"},
        {"a quoted number", Value(int32_t(5)), Mark::Quoted, "'5'"},
        {"a Null quoted", Value::null(), Mark::Quoted, "''"},
        {"a date", date, Mark::Date, "'2024-05-06'"},
        {"a date read as text", Value(QStringLiteral("2024-05-06")), Mark::Date, "'2024-05-06'"},
        {"a Null date", Value::null(), Mark::Date, "''"},
        {"a date or NULL", date, Mark::DateOrNull, "'2024-05-06'"},
        {"a Null date or NULL", Value::null(), Mark::DateOrNull, "NULL"},
    };
    for (const auto& c : cases) EXPECT_EQ(Encode(c.value, c.mark), QLatin1String(c.text)) << c.name;
    EXPECT_THROW(Encode(Value(QStringLiteral("two\r\nlines")), Mark::Text), corvalt::Error);
}

TEST(WorkPlaceScript, LineRules) {
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"CR alone", "a\rb\r", {"a", "b"}},
        {"a lone LF ends no line", "a\nb\r\n", {"a\nb"}},
        {"an empty line", "a\r\n\r\nb", {"a", "", "b"}},
    };
    for (const auto& c : cases) EXPECT_EQ(FileLines(c.bytes), c.lines) << c.name;

    const struct {
        const char* line;
        bool skipped;
    } body[] = {{" go ", true}, {"GO", true}, {"   ", true}, {"", true}, {"GO;", false}, {"-- EXPORT pCorvalt --", false}};
    for (const auto& b : body) EXPECT_EQ(Skipped(QLatin1String(b.line)), b.skipped) << b.line;
}

// The installation's code page (Windows-1250): ș and ț have only their cedilla forms
// there (0xBA, 0xFE); a letter of another alphabet cannot be written.
TEST(WorkPlaceScript, FileBytes) {
    EXPECT_EQ(FileBytes({QStringLiteral("Pușcaș"), QStringLiteral("Țăran")}),
              QByteArray("Pu\xBA" "ca\xBA\r\n\xDE\xE3ran\r\n"));
    EXPECT_THROW(FileBytes({QStringLiteral("Жуков")}), corvalt::CodePageError);
}

// A work place without employees: the header and seven empty sections.
TEST(WorkPlaceScript, EmptyWorkPlace) {
    QStringList lines{Header(2023, 11, 7)};
    for (const ScriptSection& s : Sections()) lines << SectionHead(s.table);
    EXPECT_EQ(FileBytes(lines),
              QByteArray("--EXPORT Corvalt, Anul=2023, Luna=11, Cod_LocM=    7\r\n"
                         "\r\n-- EXPORT pPerson --\r\n\r\n-- EXPORT pCorvalt --\r\n\r\n-- EXPORT pExtensii --\r\n"
                         "\r\n-- EXPORT pConcStat --\r\n\r\n-- EXPORT pBazeCAS --\r\n\r\n-- EXPORT pDatorii --\r\n"
                         "\r\n-- EXPORT pFoiBoala --\r\n"));
}

const ScriptSection& section(const char* table) {
    for (const ScriptSection& s : Sections())
        if (s.table == QLatin1String(table)) return s;
    throw std::runtime_error(table);
}

// The forms: the number of statements each row gets and the assignments of the
// generated lists (ten salary components twice, thirty bonus slots of seven columns,
// twelve months of five bases).
TEST(WorkPlaceScript, SectionShapes) {
    const struct {
        const char* table;
        size_t statements;
    } shapes[] = {{"pPerson", 2}, {"pCorvalt", 3}, {"pExtensii", 7}, {"pConcStat", 2},
                  {"pBazeCAS", 2}, {"pDatorii", 1}, {"pFoiBoala", 1}};
    for (const auto& s : shapes) EXPECT_EQ(section(s.table).statements.size(), s.statements) << s.table;
    const auto& ext = section("pExtensii").statements;
    EXPECT_EQ(ext[2].columns.size(), 20u);
    EXPECT_EQ(ext[2].columns.front().name, QStringLiteral("pr_SalBz0"));
    EXPECT_EQ(ext[2].columns.back().name, QStringLiteral("SalBz9"));
    EXPECT_EQ(ext[3].columns.size(), 210u);
    EXPECT_EQ(ext[3].columns.back().name, QStringLiteral("Lei_Sp29"));
    const auto& bases = section("pBazeCAS").statements[1].columns;
    ASSERT_EQ(bases.size(), 60u);
    EXPECT_EQ(bases[5].name, QStringLiteral("Z_CAS02"));
    EXPECT_EQ(bases.back().name, QStringLiteral("Bz_PSan12"));
    EXPECT_EQ(section("pFoiBoala").statements[0].columns.size(), 42u);
}

// One row's statements, the values a map of the row (missing columns Null, which a
// number writes NULL; the cases give what they look at).
TEST(WorkPlaceScript, RowStatements) {
    std::map<QString, Value> row{{QStringLiteral("Cod_Unit"), Value(int32_t(1))},
                                 {QStringLiteral("Anul"), Value(int32_t(2023))},
                                 {QStringLiteral("Luna"), Value(int32_t(11))},
                                 {QStringLiteral("Marca"), Value(int32_t(5))},
                                 {QStringLiteral("Nume"), Value(QStringLiteral("D'Amico"))},
                                 {QStringLiteral("Prenume"), Value(QStringLiteral("Ana"))},
                                 {QStringLiteral("Anterior"), Value::null()},
                                 {QStringLiteral("CNP"), Value(QStringLiteral("2900101123456"))},
                                 {QStringLiteral("Cod_Dato"), Value(int32_t(3))},
                                 {QStringLiteral("Secv"), Value(int32_t(0))},
                                 {QStringLiteral("Tip_Dato"), Value(int32_t(2))},
                                 {QStringLiteral("Cod_Bene"), Value(int32_t(0))},
                                 {QStringLiteral("Tot_Dato"), Value(1000.0)},
                                 {QStringLiteral("Tot_Plat"), Value(100.0)},
                                 {QStringLiteral("Rata_Plan"), Value(50.5)},
                                 {QStringLiteral("Mod_Calc"), Value(int32_t(0))},
                                 {QStringLiteral("Proc_Dato"), Value(0.0)},
                                 {QStringLiteral("Rata_Plat"), Value(50.5)},
                                 {QStringLiteral("Doc_Dato"), Value(QStringLiteral("doc"))},
                                 {QStringLiteral("Nr_Carnet"), Value(QStringLiteral("C1"))},
                                 {QStringLiteral("Oper"), Value(QStringLiteral("op"))},
                                 {QStringLiteral("Sters"), Value(int32_t(0))},
                                 {QStringLiteral("Cod_Func"), Value::null()},
                                 {QStringLiteral("Cod_LocM"), Value(int32_t(0))}};
    const RowValue value = [&row](const QString& c) {
        const auto it = row.find(c);
        return it == row.end() ? Value::null() : it->second;
    };
    const QStringList debt = RowLines(section("pDatorii"), value, 1);
    ASSERT_EQ(debt.size(), 2);
    EXPECT_EQ(debt[0],
              QStringLiteral("INSERT INTO pDatorii (Cod_Unit,Anul,Luna,Marca,Cod_Dato,Secv,Tip_Dato,Cod_Bene,Tot_Dato,"
                             "Tot_Plat,Rata_Plan,Mod_Calc,Proc_Dato,Rata_Plat,Doc_Dato,Data_Doc,Nr_Carnet,Oper,Sters) "
                             "VALUES (1,2023,11,5,3,0,2,0,1000,100,50.5,0,0,50.5,'doc','','C1','op',0)"));
    EXPECT_EQ(debt[1], QStringLiteral("GO"));

    const QStringList person = RowLines(section("pPerson"), value, 1);
    ASSERT_EQ(person.size(), 4);
    EXPECT_EQ(person[0], QStringLiteral("IF NOT EXISTS ( SELECT Marca FROM pPerson WHERE Cod_Unit=1 AND Marca=5) INSERT "
                                        "INTO pPerson (Cod_Unit,Marca,Nume,Prenume,Anterior,CNP) VALUES "
                                        "(1,5,'D''Amico','Ana','','2900101123456') --ENDIF"));
    EXPECT_TRUE(person[2].startsWith(QStringLiteral("UPDATE pPerson SET DN_Ok=NULL,DataNast=NULL,Sex=NULL,CPA='',")))
        << person[2].toStdString();
    EXPECT_TRUE(person[2].endsWith(QStringLiteral(",Oper='op' WHERE Cod_Unit=1 AND Marca=5"))) << person[2].toStdString();

    const QStringList pay = RowLines(section("pCorvalt"), value, 1);
    ASSERT_EQ(pay.size(), 6);
    EXPECT_EQ(pay[0], QStringLiteral("INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca,Norma,Ore_Normat,Ore_Zi) VALUES "
                                     "(1,2023,11,5,1,8,8)"));
    EXPECT_TRUE(pay[2].contains(QStringLiteral(",Cod_LocM=0,Cod_Func=NULL,"))) << pay[2].toStdString();
    EXPECT_TRUE(pay[2].endsWith(QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2023 AND Luna=11 AND Marca=5")));
    EXPECT_EQ(RowLines(section("pBazeCAS"), value, 1)[0],
              QStringLiteral("INSERT INTO pBazeCAS (Cod_Unit,Anul,Luna,Marca) VALUES (1,2023,11,5)"));
}

}  // namespace

}  // namespace corvalt::month
