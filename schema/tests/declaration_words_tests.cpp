// The words of a declaration's field table against its rows: every column of the table
// has its words, in Romanian and in English, once, and no words stand for a column the
// table does not have. A row added without its words, or words left after their row
// went, fail here.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <map>
#include <span>
#include <string>

#include "schema/DeclarationFields.h"

namespace corvalt::schema {

namespace {

template <typename Row>
void ExpectWordsForEveryRow(const char* table, std::span<const Row> rows, std::span<const FieldWords> words) {
    std::map<std::string, int> said;
    for (const FieldWords& w : words) {
        ++said[w.column];
        EXPECT_TRUE(w.romanian && std::strlen(w.romanian) > 0) << table << "." << w.column << ": no Romanian words";
        EXPECT_TRUE(w.english && std::strlen(w.english) > 0) << table << "." << w.column << ": no English words";
    }
    std::map<std::string, int> columns;
    for (const Row& r : rows) ++columns[r.column];
    for (const auto& [column, n] : columns)
        EXPECT_EQ(said[column], 1) << table << "." << column << ": its words are said " << said[column]
                                   << " times (once, in the table's words beside its rows)";
    for (const auto& [column, n] : said)
        EXPECT_TRUE(columns.count(column)) << table << ": words for " << column << ", which is no column of it";
}

template <typename Row, std::size_t N, std::size_t M>
void ExpectWordsForTable(const char* table, const Row (&rows)[N], const FieldWords (&words)[M]) {
    ExpectWordsForEveryRow(table, std::span<const Row>(rows), std::span<const FieldWords>(words));
}

TEST(DeclarationWords, EveryColumnOfEveryDeclarationTableHasItsWords) {
    ExpectWordsForTable("kInsuredPension", kInsuredPension, kInsuredPensionWords);
    ExpectWordsForTable("kEmployerPension", kEmployerPension, kEmployerPensionWords);
    ExpectWordsForTable("kInsuredUnemployment", kInsuredUnemployment, kInsuredUnemploymentWords);
    ExpectWordsForTable("kEmployerUnemployment", kEmployerUnemployment, kEmployerUnemploymentWords);
    ExpectWordsForTable("kInspectorate", kInspectorate, kInspectorateWords);
    ExpectWordsForTable("kHealthInsured", kHealthInsured, kHealthInsuredWords);
    ExpectWordsForTable("kHealthCoInsured", kHealthCoInsured, kHealthCoInsuredWords);
    ExpectWordsForTable("kHealthFunds", kHealthFunds, kHealthFundsWords);
    ExpectWordsForTable("kHealthSickLeaveSummary", kHealthSickLeaveSummary, kHealthSickLeaveSummaryWords);
    ExpectWordsForTable("kHealthCertificates", kHealthCertificates, kHealthCertificatesWords);
    ExpectWordsForTable("kHealthPeriods", kHealthPeriods, kHealthPeriodsWords);
}

// The check itself: a table whose row lacks its words, and words of no row, are named.
TEST(DeclarationWords, ARowWithoutWordsAndWordsWithoutARowAreNamed) {
    static constexpr DeclField rows[] = {{"TV"}, {"TVN"}};
    static constexpr FieldWords words[] = {{"TV", "total venit", "the gross income in all"},
                                           {"CASAT", "CAS datorată de asigurat", "the insured's contribution"}};
    ::testing::TestPartResultArray failures;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
        ExpectWordsForEveryRow("t", std::span<const DeclField>(rows), std::span<const FieldWords>(words));
    }
    ASSERT_EQ(failures.size(), 2);
    EXPECT_NE(std::string(failures.GetTestPartResult(0).message()).find("t.TVN"), std::string::npos);
    EXPECT_NE(std::string(failures.GetTestPartResult(1).message()).find("words for CASAT"), std::string::npos);
}

}  // namespace

}  // namespace corvalt::schema
