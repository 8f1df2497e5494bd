// The DBF writer: the file's bytes, the texts of each field type, the refused
// layouts and their messages, the code page, and what a failure leaves on disk.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/testing/TestDatabase.h"
#include "platform/value/CodePage.h"
#include "platform/value/Regional.h"
#include "platform/value/Value.h"
#include "platform/value/testing/LocalClock.h"
#include "shell/modDBF.h"

namespace corvalt::shell {

using corvalt::Currency;
using corvalt::Date;
using corvalt::Value;
using modDBF::DBFField;
using modDBF::DBFLayout;

namespace {

// Drives the DBF writer from recordsets and compares the file's bytes, or the message it reports,
// with values worked out here. A test builds a layout and a recordset, calls the writer, then
// reads the file back from a temporary folder or looks at the captured message boxes. The message
// handler, the regional settings and the code page are shared by the whole process, so the fixture
// sets them before a test and resets them after it. The expected header is computed from the
// layout by helpers of its own, so that an error in the writer cannot hide in the expectation.
struct Box {
    QString text;
    // Tells which step reported: CreaDBFFields for the layout, PutDBFRec for the records, CreaDBF
    // for the path or the file as a whole.
    QString title;
    int flags;
};

// A recordset in memory with one text column per name and the given rows.
std::shared_ptr<stravon::DBRecordset> memoryRecordset(const QStringList& names,
                                                      const std::vector<std::vector<Value>>& rows) {
    // The columns are declared before the recordset is opened and the rows added after it, with a
    // row's values in the order of the names. No rows give an open, empty recordset; no names give
    // one without columns, enough for the tests that stop at the layout.
    auto rs = stravon::DBRecordset::create();
    for (const QString& name : names) rs->Fields()->Append(name, stravon::dbsVarChar, 50);
    rs->OpenRecordset();
    for (const auto& row : rows) rs->AddNew2(row);
    return rs;
}

// Low byte first, as DBF stores its numbers: 8193 is 0x2001 and gives the bytes 01 20.
QByteArray le16(int v) {
    QByteArray b;
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
    return b;
}

// The low half goes first, and each half is low byte first in turn: 70000 is 0x11170 and gives 70
// 11 01 00.
QByteArray le32(int v) {
    return le16(v & 0xFFFF) + le16(v >> 16);
}

// The header of a file with these fields and records, dated `day`, built from the format rules.
QByteArray expectedHeader(const std::vector<DBFField>& fields, int records, const QDate& day) {
    // Starts at 1 for the deletion flag in front of a record's fields: lengths 4 and 29 give 34.
    int recordLength = 1;
    for (const DBFField& f : fields) recordLength += f.Length;
    QByteArray h;
    h += char(3);
    // The year is kept as its last two digits in one byte: 2026 gives 26, 2000 gives 0.
    h += char(day.year() % 100);
    h += char(day.month());
    h += char(day.day());
    h += le32(records);
    // The fixed part of 32 bytes, 32 for each field and 1 for the closing 0x0D. Two fields give
    // 97, which is also the offset of the first record.
    h += le16(32 + 32 * int(fields.size()) + 1);
    h += le16(recordLength);
    h += QByteArray(17, '\0');  // offsets 12 to 28
    h += char(1);               // language byte
    h += QByteArray(2, '\0');
    for (const DBFField& f : fields) {
        // The name is taken as given, so the caller must pass it already trimmed and upper-cased,
        // as the file holds it. Padding to 11 leaves at least one zero byte after a name of up to
        // 10 characters.
        QByteArray name = f.Name.toLatin1();
        name.resize(11, '\0');
        h += name;
        h += f.Type.toLatin1();
        // Name, type and these four zeros fill 16 bytes; the length, the decimals and the 14 zeros
        // below bring the descriptor to 32.
        h += QByteArray(4, '\0');
        h += char(f.Length);
        h += char(f.Decimals);
        h += QByteArray(14, '\0');
    }
    h += char(0x0D);
    return h;
}

// Takes ints so that codes above 0x7F can be listed plainly; in a list of char they would be
// narrowing errors where char is signed.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values) b.append(char(uchar(v)));
    return b;
}

// GoogleTest builds a new fixture for each test, so the folder and the list of boxes start empty;
// a test that loops over cases has to empty the boxes itself.
class DbfTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        // Kept before the change so that TearDown can put it back. The Romanian settings are what
        // make "3,5" a number and "31.01.2024" a date in FieldTexts.
        savedRegional = corvalt::Regional::current();
        corvalt::Regional::setCurrent(corvalt::Regional::romanian());
        ASSERT_TRUE(corvalt::CodePage::setCurrent(QString::fromLatin1(corvalt::CodePage::Default)));
        // Records the message where a user would see a box. The handler holds a pointer to this
        // fixture, so TearDown has to remove it before the fixture is destroyed.
        modDBF::SetMessageBox([this](const QString& text, const QString& title, int flags) {
            boxes.push_back({text, title, flags});
            return 1;
        });
    }
    void TearDown() override {
        modDBF::SetMessageBox(nullptr);
        corvalt::Regional::setCurrent(savedRegional);
        // Needed because one test switches to UTF-8; the setting would otherwise carry over into
        // the tests that run after it.
        corvalt::CodePage::setCurrent(QString::fromLatin1(corvalt::CodePage::Default));
    }

    bool write(const DBFLayout& layout, const std::shared_ptr<stravon::DBRecordset>& rs,
               const QString& name = QStringLiteral("A11.dbf")) {
        return modDBF::CreaDBF(layout, rs, dir.path(), name);
    }
    // A file that is missing or cannot be opened reads as an empty array, so a comparison with the
    // expected bytes fails instead of crashing.
    QByteArray read(const QString& name = QStringLiteral("A11.dbf")) const {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The bytes of the fields of the first record of a written file.
    QByteArray firstRecord() const {
        const QByteArray file = read();
        // The two lengths used below stand at offsets 8 to 11, so a shorter file has no record to
        // find.
        if (file.size() < 12) return QByteArray();
        // The cast to uchar keeps a byte of 0x80 or more from turning negative where char is
        // signed: six fields give a header of 225, whose low byte is 0xE1.
        const int headerLength = uchar(file[8]) | (uchar(file[9]) << 8);
        const int recordLength = uchar(file[10]) | (uchar(file[11]) << 8);
        // Skips the record's deletion flag and leaves it out of the length. With one field of 3
        // characters the header is 65 and the record 4, so bytes 66 to 68 come back.
        return file.mid(headerLength + 1, recordLength - 1);
    }
    // Hidden files are listed too, so that a temporary file left under a name with a leading dot
    // is noticed.
    QStringList filesLeft() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
    std::vector<Box> boxes;
    corvalt::Regional savedRegional;
};

TEST_F(DbfTest, TwoFieldFileByteForByte) {
    const DBFLayout layout = {{"AN", "N", 4, 0}, {"NUME", "C", 29, 0}};
    // One second before midnight: a moment rounded up to the next day would put 1 February in the
    // header. The clock stays in scope until the file is written, since the header's date is taken
    // then.
    const corvalt::testing::FixedLocalNow clock(Date::fromYmdHms(2026, 1, 31, 23, 59, 59));
    ASSERT_TRUE(write(layout, memoryRecordset({"AN", "NUME"}, {{Value(2026), Value("Popescu")}})));
    EXPECT_TRUE(boxes.empty());

    const QByteArray file = read();
    // 97 bytes of header, one record of 34 and the end mark 0x1A. This and the single offsets are
    // checked ahead of the whole comparison, so that a failure points to the part that differs.
    ASSERT_EQ(file.size(), 97 + 34 + 1);
    EXPECT_EQ(file.mid(8, 2), le16(97));   // header length
    EXPECT_EQ(file.mid(10, 2), le16(34));  // record length
    EXPECT_EQ(file.mid(4, 4), le32(1));    // records
    EXPECT_EQ(file.at(96), char(0x0D));
    // A blank as the deletion flag marks a record that is not deleted.
    EXPECT_EQ(file.at(97), ' ');

    // The flag, the year in its 4 characters, then the name's 7 characters padded with 22 blanks
    // to the field's 29.
    const QByteArray record = QByteArray(" 2026Popescu") + QByteArray(22, ' ');
    EXPECT_EQ(file, expectedHeader(layout, 1, QDate(2026, 1, 31)) + record + char(0x1A));
}

// The header is dated by the workstation's clock, so that a file written twice on one
// day is the same file, and a file can be compared with one derived by hand.
TEST_F(DbfTest, HeaderDateFromTheLocalClock) {
    const DBFLayout layout = {{"MARCA", "N", 6, 0}, {"SUMA", "N", 12, 2}};
    // Makes a new recordset for each write, because writing walks the rows to their end.
    const auto rows = [] { return memoryRecordset({"MARCA", "SUMA"}, {{Value(17), Value("2537.25")}}); };
    corvalt::testing::FixedLocalNow clock(Date::fromYmdHms(2031, 12, 5, 8, 0, 0));
    ASSERT_TRUE(write(layout, rows(), QStringLiteral("A.dbf")));
    clock.set(Date::fromYmdHms(2031, 12, 5, 17, 30, 0));  // later the same day
    ASSERT_TRUE(write(layout, rows(), QStringLiteral("B.dbf")));
    const QByteArray first = read(QStringLiteral("A.dbf"));
    ASSERT_FALSE(first.isEmpty());
    EXPECT_EQ(first, read(QStringLiteral("B.dbf")));
    EXPECT_EQ(first.mid(1, 3), bytes({31, 12, 5}));

    // A year whose last two digits are zero, and a day that exists only in a leap year: the year
    // byte must be 0 and the day 29.
    clock.set(Date::fromYmd(2000, 2, 29));
    ASSERT_TRUE(write(layout, rows(), QStringLiteral("C.dbf")));
    const QByteArray leap = read(QStringLiteral("C.dbf"));
    EXPECT_EQ(leap.mid(1, 3), bytes({0, 2, 29}));
    EXPECT_EQ(leap.mid(4), first.mid(4));  // only the date differs
}

TEST_F(DbfTest, RecordsInOrderAndTheirCount) {
    const DBFLayout layout = {{"MARCA", "N", 3, 0}, {"OK", "L", 1, 0}};
    ASSERT_TRUE(write(layout, memoryRecordset({"MARCA", "OK"}, {{Value(1), Value(true)},
                                                                {Value(2), Value(false)},
                                                                {Value(3), Value::null()}})));
    const QByteArray file = read();
    const int header = 32 + 2 * 32 + 1;
    EXPECT_EQ(file.mid(4, 4), le32(3));
    // A record takes 1 + 3 + 1 = 5 bytes: the flag, the number set to the right and the logical.
    // The Null of the third row is written as F.
    EXPECT_EQ(file.mid(header), QByteArray("   1T   2F   3F") + char(0x1A));

    // No rows: the header and the end-of-file mark.
    ASSERT_TRUE(write(layout, memoryRecordset({"MARCA", "OK"}, {}), QStringLiteral("gol.dbf")));
    const QByteArray empty = read(QStringLiteral("gol.dbf"));
    EXPECT_EQ(empty.size(), header + 1);
    EXPECT_EQ(empty.mid(4, 4), le32(0));
    EXPECT_EQ(empty.back(), char(0x1A));
}

TEST_F(DbfTest, FieldTexts) {
    const Value null = Value::null();
    struct Case {
        const char* what;
        DBFField field;
        Value value;
        const char* expected;
    };
    // Halves are rounded away from zero by the number's decimal digits, not by its binary form:
    // the double 2.675 lies slightly below that value and would give 2.67, yet 2.68 is expected. A
    // raw currency counts ten-thousandths, so 123450 is 12.345 and becomes 12.35. Numbers are set
    // to the right and texts to the left. Null becomes zero in a number, blanks in a text or a
    // date and F in a logical, so a field keeps its width whatever the value.
    const Case cases[] = {
        {"text cut to the length", {"F", "C", 3, 0}, Value("Ionescu"), "Ion"},
        {"text padded with blanks", {"F", "C", 5, 0}, Value("ab"), "ab   "},
        {"Null text", {"F", "C", 3, 0}, null, "   "},
        {"Empty text", {"F", "C", 3, 0}, Value(), "   "},
        {"number in a text field", {"F", "C", 4, 0}, Value(42), "42  "},

        {"decimals rounded", {"F", "N", 5, 2}, Value(3.14159), " 3.14"},
        {"Null with decimals", {"F", "N", 5, 2}, null, " 0.00"},
        {"Null without decimals", {"F", "N", 4, 0}, null, "   0"},
        {"exactly the width", {"F", "N", 3, 0}, Value(999), "999"},
        {"negative keeps its sign", {"F", "N", 3, 0}, Value(-5), " -5"},
        {"half away from zero", {"F", "N", 3, 0}, Value(2.5), "  3"},
        {"negative half away from zero", {"F", "N", 3, 0}, Value(-2.5), " -3"},
        {"half at the decimals of a double", {"F", "N", 5, 2}, Value(2.675), " 2.68"},
        {"currency rounded", {"F", "N", 6, 2}, Value(Currency::fromRaw(123450)), " 12.35"},
        {"more decimals than the value has", {"F", "N", 8, 6}, Value(Currency::fromRaw(15000)), "1.500000"},
        {"rounds to zero without a sign", {"F", "N", 5, 2}, Value(-0.001), " 0.00"},
        {"no thousands separator", {"F", "N", 10, 2}, Value(1234567.891), "1234567.89"},
        {"regional text read as a number", {"F", "N", 5, 2}, Value("3,5"), " 3.50"},
        {"point text read as a number", {"F", "N", 5, 2}, Value("7.25"), " 7.25"},

        {"8-character text unchanged", {"F", "D", 8, 0}, Value("20240131"), "20240131"},
        {"date value", {"F", "D", 8, 0}, Value(Date::fromYmd(2024, 1, 31)), "20240131"},
        {"date with a time", {"F", "D", 8, 0}, Value(Date::fromYmdHms(2024, 2, 5, 13, 30, 0)), "20240205"},
        {"ISO date text", {"F", "D", 8, 0}, Value("2024-01-31"), "20240131"},
        {"regional date text", {"F", "D", 8, 0}, Value("31.01.2024"), "20240131"},
        {"blank text", {"F", "D", 8, 0}, Value("   "), "        "},
        {"Null date", {"F", "D", 8, 0}, null, "        "},
        {"Empty date", {"F", "D", 8, 0}, Value(), "        "},
        {"leap day text", {"F", "D", 8, 0}, Value("20240229"), "20240229"},

        {"zero", {"F", "L", 1, 0}, Value(0), "F"},
        {"minus one", {"F", "L", 1, 0}, Value(-1), "T"},
        {"True", {"F", "L", 1, 0}, Value(true), "T"},
        {"False", {"F", "L", 1, 0}, Value(false), "F"},
        {"text that is no number", {"F", "L", 1, 0}, Value("Da"), "F"},
        {"numeric text", {"F", "L", 1, 0}, Value("1"), "T"},
        {"Null logical", {"F", "L", 1, 0}, null, "F"},
        {"date in a logical field", {"F", "L", 1, 0}, Value(Date::fromYmd(2024, 1, 31)), "F"},
    };
    for (const Case& c : cases) {
        // Stops at the first refused case: all cases use one file name and a failed write keeps
        // the old file, so firstRecord would read the result of the case before.
        ASSERT_TRUE(write({c.field}, memoryRecordset({"F"}, {{c.value}}))) << c.what;
        EXPECT_EQ(firstRecord(), QByteArray(c.expected)) << c.what;
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DbfTest, RefusedLayouts) {
    const DBFField good{"AN", "N", 4, 0};
    struct Case {
        const char* what;
        DBFLayout layout;
        const char* message;
    };
    // The messages count fields from 0, so the third field is "camp 2". Decimals may reach the
    // length less 2, hence 4 are too many for a length of 5. Zero decimals are outside that rule:
    // a number of length 0 is reported for its length, although 0 is more than 0 - 2. A number of
    // length 21 with 2 decimals passes the decimals check and is then stopped by its length.
    const Case cases[] = {
        {"more than 255 fields", DBFLayout(256, good), "Depasire numar de campuri, max. 254 ..."},
        {"name of 11 characters",
         {good, {"ABCDEFGHIJK", "C", 5, 0}},
         "Eroare lungime nume camp 1 : 1 - 10 ..."},
        {"blank name", {{"   ", "C", 5, 0}}, "Eroare lungime nume camp 0 : 1 - 10 ..."},
        {"name beginning with a digit",
         {good, good, {"1AN", "C", 5, 0}},
         "Eroare nume camp 2 trebuie sa inceapa cu A - Z sau _ ..."},
        {"name beginning with a letter outside A to Z",
         {{"ȘEF", "C", 5, 0}},
         "Eroare nume camp 0 trebuie sa inceapa cu A - Z sau _ ..."},
        {"type of two letters", {{"AN", "NC", 4, 0}}, "Eroare lungime tip camp 0"},
        {"empty type", {{"AN", "", 4, 0}}, "Eroare lungime tip camp 0"},
        {"unknown type", {{"AN", "M", 10, 0}}, "Eroare tip camp 0 : C, N, D, L ..."},
        {"text of length 0", {{"NUME", "C", 0, 0}}, "Eroare lungime camp 0 : 1 - 254 ..."},
        {"text of length 255", {{"NUME", "C", 255, 0}}, "Eroare lungime camp 0 : 1 - 254 ..."},
        {"date of length 10", {{"DATA", "D", 10, 0}}, "Eroare lungime camp tip DATA 0 : 8 ..."},
        {"logical of length 2", {{"OK", "L", 2, 0}}, "Eroare lungime camp tip LOGIC 0 : 1 ..."},
        {"decimals above length - 2",
         {{"SUMA", "N", 5, 4}},
         "Eroare numar zecimale 0 : max. lungime - 2, max. 15 ..."},
        {"decimals above 15",
         {{"SUMA", "N", 20, 16}},
         "Eroare numar zecimale 0 : max. lungime - 2, max. 15 ..."},
        {"negative decimals",
         {{"SUMA", "N", 5, -1}},
         "Eroare numar zecimale 0 : max. lungime - 2, max. 15 ..."},
        {"number of length 21", {{"SUMA", "N", 21, 2}}, "Eroare lungime camp tip NUMERIC 0 : max. 20 ..."},
        {"number of length 0", {{"SUMA", "N", 0, 0}}, "Eroare lungime camp tip NUMERIC 0 : max. 20 ..."},
        {"name with a character the code page lacks",
         {{"A✓", "C", 5, 0}},
         "Eroare CreaDBFFields: 5\rCaracterul \"✓\" (U+2713) nu exista in codul de pagina CP1250"},
        // The checks of one field run in order; the first failing one is reported.
        {"decimals checked before the length",
         {{"SUMA", "N", 30, 20}},
         "Eroare numar zecimale 0 : max. lungime - 2, max. 15 ..."},
        {"name checked before the type",
         {{"1", "X", 0, 0}},
         "Eroare nume camp 0 trebuie sa inceapa cu A - Z sau _ ..."},
    };
    for (const Case& c : cases) {
        // The fixture lives through the whole loop, so the previous case's box has to go before
        // this case's is counted.
        boxes.clear();
        EXPECT_FALSE(write(c.layout, memoryRecordset({}, {}))) << c.what;
        ASSERT_EQ(boxes.size(), 1u) << c.what;
        EXPECT_EQ(boxes[0].text, QString::fromUtf8(c.message)) << c.what;
        EXPECT_EQ(boxes[0].title, QStringLiteral("CreaDBFFields")) << c.what;
        EXPECT_EQ(boxes[0].flags, 16) << c.what;
        // A refused layout must leave nothing in the folder, not even an empty or temporary file.
        EXPECT_TRUE(filesLeft().isEmpty()) << c.what;
    }
}

TEST_F(DbfTest, AcceptedNamesAndTypes) {
    // Trimmed, upper-cased; an underscore may lead; the type in either case; 255 fields pass.
    DBFLayout layout = {{" nume ", "c", 3, 0}, {"_COD", "n", 2, 0}, {"ABCDEFGHIJ", "l", 1, 0}};
    while (layout.size() < 255) layout.push_back({"X", "C", 1, 0});
    // The recordset has no columns while the layout has 255 fields, and the write still succeeds:
    // without rows there is no record whose columns could disagree with the layout.
    ASSERT_TRUE(write(layout, memoryRecordset({}, {})));
    const QByteArray file = read();
    ASSERT_EQ(file.size(), 32 + 255 * 32 + 1 + 1);
    // The length is passed because the literal holds zero bytes, where a plain conversion would
    // stop. The 12 bytes are the name's 11 and the type; descriptors begin at offset 32 and follow
    // every 32 bytes.
    EXPECT_EQ(file.mid(32, 12), QByteArray("NUME\0\0\0\0\0\0\0C", 12));
    EXPECT_EQ(file.mid(64, 12), QByteArray("_COD\0\0\0\0\0\0\0N", 12));
    EXPECT_EQ(file.mid(96, 12), QByteArray("ABCDEFGHIJ\0L", 12));
    EXPECT_EQ(file.mid(8, 2), le16(32 + 255 * 32 + 1));
    // The flag, the three named fields and 252 fields of one character: 259 bytes.
    EXPECT_EQ(file.mid(10, 2), le16(1 + 3 + 2 + 1 + 252));
}

TEST_F(DbfTest, RomanianTextsInTheCodePage) {
    const DBFLayout layout = {{"NUME", "C", 12, 0}};
    ASSERT_TRUE(write(layout, memoryRecordset({"NUME"}, {{Value("ăâîșț ĂÂÎȘȚ")}})));
    // CP1250 has s and t with a cedilla but not with the comma below, so the comma forms must take
    // the cedilla codes, 0xBA and 0xFE in lower case. The text is 11 characters, one short of the
    // field, hence the last blank.
    EXPECT_EQ(firstRecord(), bytes({0xE3, 0xE2, 0xEE, 0xBA, 0xFE, ' ', 0xC3, 0xC2, 0xCE, 0xAA, 0xDE, ' '}));
    // The cedilla forms give the same bytes; the euro sign is in the code page.
    ASSERT_TRUE(write(layout, memoryRecordset({"NUME"}, {{Value("şţŞŢ 5€")}})));
    EXPECT_EQ(firstRecord(), bytes({0xBA, 0xFE, 0xAA, 0xDE, ' ', '5', 0x80, ' ', ' ', ' ', ' ', ' '}));
    // Cut by characters: each of them is one byte.
    ASSERT_TRUE(write({{"NUME", "C", 3, 0}}, memoryRecordset({"NUME"}, {{Value("Țărână")}})));
    // The cut comes by characters of the text, not by its UTF-8 bytes: the three letters kept take
    // five bytes in UTF-8 and three in the file.
    EXPECT_EQ(firstRecord(), bytes({0xDE, 0xE3, 'r'}));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DbfTest, CharacterOutsideTheCodePageNamesRecordAndField) {
    // The second name is given in lower case while the expected message says NUME.
    const DBFLayout layout = {{"MARCA", "N", 3, 0}, {"nume", "C", 10, 0}};
    auto rs =
        memoryRecordset({"MARCA", "NUME"},
                        {{Value(1), Value("Ana")}, {Value(2), Value("Bob ✓")}, {Value(3), Value("Dan ✓")}});
    EXPECT_FALSE(write(layout, rs));
    // Record 3 holds the same character and would fail as well. Records are counted from 1 in
    // these messages, unlike the fields of a refused layout, which count from 0.
    ASSERT_EQ(boxes.size(), 1u);  // only the first failing record is reported
    EXPECT_EQ(boxes[0].text, QStringLiteral("Eroare scriere inregistrari: 5\rInregistrarea 2, campul NUME: "
                                            "Caracterul \"✓\" (U+2713) nu exista in codul de pagina CP1250"));
    EXPECT_EQ(boxes[0].title, QStringLiteral("PutDBFRec"));
    EXPECT_EQ(boxes[0].flags, 16);
    EXPECT_TRUE(filesLeft().isEmpty());
    EXPECT_TRUE(rs->Eof());  // the rows were still walked
}

TEST_F(DbfTest, RecordFailures) {
    struct Case {
        const char* what;
        DBFLayout layout;
        QStringList columns;
        std::vector<Value> row;
        const char* message;
        const char* title;
    };
    const DBFField an{"AN", "N", 4, 0};
    // The number after the colon is the error's: 13 for a value of the wrong type, 6 for one that
    // does not fit, 9 for a column out of range. A number's width is measured on its final text,
    // with sign and decimals: 123456.7 becomes "123456.70", 9 characters for a field of 5, and
    // -100 needs 4. Too few columns are reported under PutDBFRec, too many under CreaDBF with the
    // file's path.
    const Case cases[] = {
        {"text that is no number in a numeric field",
         {an},
         {"AN"},
         {Value("doua mii")},
         "Eroare scriere inregistrari: 13\rInregistrarea 1, campul AN: Type mismatch",
         "PutDBFRec"},
        {"not a finite number",
         {an},
         {"AN"},
         {Value(std::nan(""))},
         "Eroare scriere inregistrari: 6\rInregistrarea 1, campul AN: Overflow",
         "PutDBFRec"},
        {"too wide without decimals",
         {{"AN", "N", 3, 0}},
         {"AN"},
         {Value(1234)},
         "Eroare scriere inregistrari: 6\rInregistrarea 1, campul AN: numarul 1234 nu incape in 3 caractere",
         "PutDBFRec"},
        {"too wide with decimals",
         {{"SUMA", "N", 5, 2}},
         {"SUMA"},
         {Value(123456.7)},
         "Eroare scriere inregistrari: 6\rInregistrarea 1, campul SUMA: numarul 123456.70 nu incape in 5 "
         "caractere",
         "PutDBFRec"},
        {"a minus sign that makes it too wide",
         {{"AN", "N", 3, 0}},
         {"AN"},
         {Value(-100)},
         "Eroare scriere inregistrari: 6\rInregistrarea 1, campul AN: numarul -100 nu incape in 3 caractere",
         "PutDBFRec"},
        {"text that is no date",
         {{"DATA", "D", 8, 0}},
         {"DATA"},
         {Value("abcdefgh")},
         "Eroare scriere inregistrari: 13\rInregistrarea 1, campul DATA: \"abcdefgh\" nu este o data "
         "calendaristica",
         "PutDBFRec"},
        {"eight digits that are no date",
         {{"DATA", "D", 8, 0}},
         {"DATA"},
         {Value("20241301")},
         "Eroare scriere inregistrari: 13\rInregistrarea 1, campul DATA: \"20241301\" nu este o data "
         "calendaristica",
         "PutDBFRec"},
        {"a day that does not exist",
         {{"DATA", "D", 8, 0}},
         {"DATA"},
         {Value("20230229")},
         "Eroare scriere inregistrari: 13\rInregistrarea 1, campul DATA: \"20230229\" nu este o data "
         "calendaristica",
         "PutDBFRec"},
        {"number in a date field",
         {{"DATA", "D", 8, 0}},
         {"DATA"},
         {Value(45322)},
         "Eroare scriere inregistrari: 13\rInregistrarea 1, campul DATA: \"45322\" nu este o data "
         "calendaristica",
         "PutDBFRec"},
        {"fewer columns than fields",
         {an, an},
         {"AN"},
         {Value(1)},
         "Eroare scriere inregistrari: 9\rSubscript out of range",
         "PutDBFRec"},
        {"more columns than fields",
         {an},
         {"AN", "X"},
         {Value(1), Value(2)},
         "Eroare la generarea fisierului %1/A11.dbf ...9 - Subscript out of range",
         "CreaDBF"},
    };
    for (const Case& c : cases) {
        boxes.clear();
        EXPECT_FALSE(write(c.layout, memoryRecordset(c.columns, {c.row}))) << c.what;
        ASSERT_EQ(boxes.size(), 1u) << c.what;
        QString message = QString::fromUtf8(c.message);
        // The folder's name is known only at run time, so the table holds %1 in its place.
        // Messages without it pass unchanged.
        message.replace(QStringLiteral("%1"), dir.path());
        EXPECT_EQ(boxes[0].text, message) << c.what;
        EXPECT_EQ(boxes[0].title, QString::fromLatin1(c.title)) << c.what;
        EXPECT_TRUE(filesLeft().isEmpty()) << c.what;
    }
}

TEST_F(DbfTest, CodePageOfSeveralBytesPerCharacter) {
    // The field keeps its width in bytes or the record is refused.
    ASSERT_TRUE(corvalt::CodePage::setCurrent(QStringLiteral("UTF-8")));
    // The length counts bytes in the file. "abc" fills it exactly; "ăbc" is also 3 characters, but
    // its first letter takes 2 bytes in UTF-8, so it needs 4 and is refused instead of being cut.
    const DBFLayout layout = {{"NUME", "C", 3, 0}};
    ASSERT_TRUE(write(layout, memoryRecordset({"NUME"}, {{Value("abc")}})));
    EXPECT_FALSE(write(layout, memoryRecordset({"NUME"}, {{Value("ăbc")}})));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Eroare scriere inregistrari: 5\rInregistrarea 1, campul NUME: "
                                            "textul ocupa 4 octeti in codul de pagina UTF-8, campul are 3"));
}

TEST_F(DbfTest, FolderAndFile) {
    const DBFLayout layout = {{"AN", "N", 4, 0}};
    // Blanks only: refused before any file is touched.
    EXPECT_FALSE(modDBF::CreaDBF(layout, memoryRecordset({"AN"}, {}), QStringLiteral("   "),
                                 QStringLiteral("A11.dbf")));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Cale invalida ...  Calea nu poate fi vida ..."));
    EXPECT_EQ(boxes[0].title, QStringLiteral("CreaDBF"));
    EXPECT_EQ(boxes[0].flags, 16);

    // With or without the separator at the end, and with blanks around.
    ASSERT_TRUE(modDBF::CreaDBF(layout, memoryRecordset({"AN"}, {}), QStringLiteral(" ") + dir.path() + u' ',
                                QStringLiteral("A12.dbf")));
    ASSERT_TRUE(
        modDBF::CreaDBF(layout, memoryRecordset({"AN"}, {}), dir.path() + u'/', QStringLiteral("A13.dbf")));
    // The list comes sorted by name. It also shows that the refused call above left no A11.dbf
    // behind.
    EXPECT_EQ(filesLeft(), (QStringList{"A12.dbf", "A13.dbf"}));

    boxes.clear();
    // The folder is not created on the way: a missing one is an error, and the message names the
    // full path of the intended file.
    const QString missing = dir.filePath(QStringLiteral("nu-exista"));
    EXPECT_FALSE(modDBF::CreaDBF(layout, memoryRecordset({"AN"}, {}), missing, QStringLiteral("A11.dbf")));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Eroare la generarea fisierului ") + missing +
                                 "/A11.dbf ...76 - Path not found");
    EXPECT_EQ(boxes[0].title, QStringLiteral("CreaDBF"));

    boxes.clear();
    // A null recordset ends in a message and a false result, not in a crash. Only the start of the
    // text and the number 91 are compared, leaving the wording after them open.
    EXPECT_FALSE(write(layout, nullptr));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Eroare la generarea fisierului ") + dir.path() +
                                         "/A11.dbf ...91 - "));
}

TEST_F(DbfTest, FailureLeavesAnExistingFileAsItWas) {
    const DBFLayout layout = {{"NUME", "C", 5, 0}};
    {
        QFile old(dir.filePath(QStringLiteral("A11.dbf")));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("vechi");
    }
    // Two failures at different stages, a record that cannot be encoded and then a layout that is
    // refused; neither may touch the old content.
    EXPECT_FALSE(write(layout, memoryRecordset({"NUME"}, {{Value("✓")}})));
    EXPECT_EQ(read(), QByteArray("vechi"));
    EXPECT_FALSE(write({{"9", "C", 5, 0}}, memoryRecordset({"NUME"}, {})));
    EXPECT_EQ(read(), QByteArray("vechi"));
    // Only the old file may remain, so a failed write must also clear away any file it was working
    // in.
    EXPECT_EQ(filesLeft(), QStringList{"A11.dbf"});

    // A successful write replaces it.
    ASSERT_TRUE(write(layout, memoryRecordset({"NUME"}, {{Value("nou")}})));
    EXPECT_EQ(firstRecord(), QByteArray("nou  "));
    EXPECT_EQ(filesLeft(), QStringList{"A11.dbf"});
}

TEST_F(DbfTest, RowsOfAQueryBeyondTheFirstBatch) {
    // A query's rows come in batches; every row is written, not only those fetched so far.
    auto conn = stravon::DBConnection::create();
    conn->OpenConnection(stravon::testing::testConnectionString());
    // Twelve numbered rows made by the query itself, so no table has to exist. The text column
    // mixes lengths: "Nume 1" is padded to 7 characters and "Nume 12" fills them.
    auto rs = conn->Execute(
        QStringLiteral("WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < 12) "
                       "SELECT n AS MARCA, 'Nume ' || n AS NUME FROM s ORDER BY n"));
    ASSERT_TRUE(rs);
    const DBFLayout layout = {{"MARCA", "N", 2, 0}, {"NUME", "C", 7, 0}};
    ASSERT_TRUE(write(layout, rs));
    const QByteArray file = read();
    const int header = 32 + 2 * 32 + 1;
    // The count stands in the header, ahead of the records, so it has to cover the rows not yet
    // fetched when the write began.
    EXPECT_EQ(file.mid(4, 4), le32(12));
    // A record is the flag, 2 digits and 7 characters, 10 bytes in all; the twelfth starts 110
    // bytes after the header.
    ASSERT_EQ(file.size(), header + 12 * 10 + 1);
    EXPECT_EQ(file.mid(header, 10), QByteArray("  1Nume 1 "));
    EXPECT_EQ(file.mid(header + 11 * 10, 10), QByteArray(" 12Nume 12"));
}

TEST_F(DbfTest, WithoutAMessageHandlerNothingIsShown) {
    // Takes away the handler that SetUp installed. The refusal is then told by the false result
    // alone, and calling the writer with no handler must not fail.
    modDBF::SetMessageBox(nullptr);
    EXPECT_FALSE(write({{"1", "C", 5, 0}}, memoryRecordset({}, {})));
    EXPECT_TRUE(boxes.empty());
}

}  // namespace

}  // namespace corvalt::shell
