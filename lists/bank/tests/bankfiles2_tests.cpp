// The dBASE bank files and the payment-order files, written through the
// miscellaneous-lists window's save dialog, compared byte for byte with files laid
// out by hand from their formats (the derivation beside each), the tables read back
// field by field, and the ways out: Cancel, nobody to pay, a row that cannot be
// written, a card file too long for its record number.
#include "lists/bank/tests/bankfiles_support.h"

#include <QSet>

#include "data/DBField.h"
#include "platform/dbf/DbfReader.h"
#include "platform/value/testing/LocalClock.h"
#include "shell/modDBF.h"

namespace corvalt::lists::bankfilestest {
namespace {

class BankFiles2Test : public BankFilesTest {
protected:
    void SetUp() override {
        BankFilesTest::SetUp();
        localNow_ = std::make_unique<corvalt::testing::FixedLocalNow>(corvalt::Date::fromYmdHms(2026, 3, 4, 9, 5, 7));
        modExBanci::Clock = [] { return corvalt::Date::fromYmdHms(2026, 3, 4, 9, 5, 7); };
        modDBF::SetMessageBox([this](const QString& text, const QString&, int) {
            dbfBoxes << text;
            return 1;
        });
    }
    void TearDown() override {
        modDBF::SetMessageBox({});
        localNow_.reset();
        BankFilesTest::TearDown();
    }
    // The person's surname and first names (the grouped files read them).
    static void names(int marca, const char* surname, const char* first) {
        DBConn->Execute(QStringLiteral("UPDATE pPerson SET Nume='%1', Prenume='%2' WHERE Cod_Unit=1 AND Marca=%3")
                            .arg(QString::fromUtf8(surname), QString::fromUtf8(first))
                            .arg(marca));
    }
    // Writes with the clerk typing `typed` in the dialog.
    int16_t write(const std::function<int16_t()>& writer, const char* typed) {
        Clerk clerk;
        clerk.paths.push_back(path(QLatin1String(typed)));
        boxes.texts.clear();
        dbfBoxes.clear();
        host.clear();
        const int16_t status = writer();
        titles = clerk.titles;
        proposed = clerk.proposed;
        hostBoxes = clerk.questions;
        return status;
    }

    // The fixture's bank month: Raiffeisen (3) pays 1000.40, 1000.40 and 999.30 to a
    // short name, a name with cedillas and one with commas below of 36 characters (cut to
    // 30) on an account typed in groups in small letters (its 24 characters written
    // whole); BCR (2) two accounts; BRD (8) two employees and one of BRD VISA (88, not
    // in the BRD files); Banca Transilvania (11) a negative amount, a name of 38
    // characters, an account typed in groups with a dot, and an amount of 0 (left out).
    static void bankMonth() {
        pay(1, 3, "Popescu Ion", "1800101400011", "RO49AAAA1B31007593840000", "1000.40");
        pay(2, 3, "Ștefănescu Ana-Maria Ioana Alexandra", "2850202400022", "ro66 rzbr 0000 0600 1234 5678",
                           "1000.40");
        pay(3, 3, "Şerban Ţicu", "1750303400033", "RO12RZBR000012345678", "999.30");
        pay(12, 2, "Georgescu Dan", "1831212400012", "RO12RNCB0000000000000012", "1500");
        pay(5, 2, "Marin Ana", "2900505400055", "RO12RNCB0000000000000005", "1234.5");
        pay(8, 8, "Radu Mihai", "1650808400088", "RO12BRDE000000000008", "1500");
        pay(7, 8, "Dobre Elena", "2880707400077", "RO12BRDE0000000000000007", "1234.5");
        pay(9, 88, "Toma Ilie", "1770909400099", "RO12BRDE0000000000000009", "1234.5");
        pay(10, 11, "Enache Vlad", "1951010400010", "RO12 BTRL 0000.0000 0000 0010", "-250.4");
        pay(6, 11, "Popescu Ion Alexandru Constantin Mihai", "1700606400066", "RO12BTRL0000000000000006",
                           "1500");
        pay(11, 11, "Zero Ion", "1700606400011", "RO12BTRL0000000000000011", "0");
    }

    // `count` copies of employee `from`'s person, pay and extension rows of May 2024,
    // numbered from `first` on.
    static void clone(int from, int count, int first) {
        QStringList digits;
        for (int d = 0; d < 10; ++d) digits << QStringLiteral("SELECT %1 AS n").arg(d);
        const QString digit = QStringLiteral("(") + digits.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(")");
        const QString numbers = QStringLiteral("(SELECT a.n*100+b.n*10+c.n AS k FROM %1 a, %1 b, %1 c)").arg(digit);
        for (const char* table : {"pPerson", "pCorvalt", "pExtensii"}) {
            const QString name = QLatin1String(table);
            const auto empty = DBConn->Execute(QStringLiteral("SELECT * FROM ") + name + QStringLiteral(" WHERE 1=0"));
            QStringList columns, values;
            for (int i = 0; i < empty->Fields()->Count(); ++i) {
                const QString c = empty->Fields()->Item(i)->Name();
                columns << c;
                values << (c.compare(QStringLiteral("Marca"), Qt::CaseInsensitive) == 0
                               ? QStringLiteral("q.k+%1").arg(first)
                               : QStringLiteral("t.") + c);
            }
            QString sql = QStringLiteral("INSERT INTO ") + name + QStringLiteral(" (") + columns.join(QLatin1Char(',')) +
                          QStringLiteral(") SELECT ") + values.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + name +
                          QStringLiteral(" t, ") + numbers + QStringLiteral(" q WHERE t.Cod_Unit=1 AND t.Marca=%1 AND q.k<%2")
                                                                .arg(from)
                                                                .arg(count);
            if (name != QLatin1String("pPerson")) sql += QStringLiteral(" AND t.Anul=2024 AND t.Luna=5");
            DBConn->Execute(sql);
        }
    }

    QStringList dbfBoxes;
    QStringList titles, proposed, hostBoxes;
    std::unique_ptr<corvalt::testing::FixedLocalNow> localNow_;
};

const QString kAmount = QStringLiteral("Ps.RestPlata");

// ---- dBASE III as the writer lays it out ----
//
// The header: byte 0 the version 3; bytes 1 to 3 the day of writing as year - 1900
// mod 100, month, day (4 March 2026: 26, 3, 4); bytes 4 to 7 the record count and
// 8 to 9 the header length, 10 to 11 the record length, little-endian; byte 29 the
// language byte 1; the rest 0. Then 32 bytes per field: the name in capitals padded
// with zeros to 11, the type letter, four zeros, the length, the decimals and 14
// zeros; then 0x0D. Each record: a blank (not deleted) and the fields, texts padded
// with blanks, numbers right-aligned with a point; 0x1A at the end.
struct F {
    const char* name;
    char type;
    int length, decimals;
};

QByteArray le(int v, int bytes) {
    QByteArray out;
    for (int i = 0; i < bytes; ++i) out += char((v >> (8 * i)) & 0xFF);
    return out;
}

QByteArray dbf(const std::vector<F>& fields, int headerLength, int recordLength, const std::vector<QByteArray>& records) {
    QByteArray h(32, '\0');
    h[0] = 3;
    h[1] = 26;
    h[2] = 3;
    h[3] = 4;
    h.replace(4, 4, le(int(records.size()), 4));
    h.replace(8, 2, le(headerLength, 2));
    h.replace(10, 2, le(recordLength, 2));
    h[29] = 1;
    for (const F& f : fields) {
        QByteArray d(32, '\0');
        const QByteArray name = QByteArray(f.name).toUpper();
        d.replace(0, name.size(), name);
        d[11] = f.type;
        d[16] = char(f.length);
        d[17] = char(f.decimals);
        h += d;
    }
    h += '\x0D';
    for (const QByteArray& r : records) h += ' ' + r;
    return h + '\x1A';
}

QByteArray left(const QByteArray& text, int width) {
    return text.leftJustified(width, ' ', true);
}
QByteArray right(const QByteArray& text, int width) {
    return text.rightJustified(width, ' ');
}

const std::vector<F> kCard = {{"NrCrt", 'N', 3, 0}, {"Cod_numer", 'C', 13, 0}, {"Nume_pren", 'C', 30, 0},
                              {"Cont_credi", 'C', 24, 0}, {"Suma", 'N', 14, 0}};
const std::vector<F> kFcard = {{"CodOIS", 'C', 5, 0}, {"Contap", 'C', 24, 0}, {"Suma", 'N', 16, 2},
                               {"DBCR", 'C', 1, 0},   {"DatVal", 'C', 8, 0},  {"ContPe", 'C', 12, 0},
                               {"Marca", 'N', 4, 0}};
const std::vector<F> kAgent = {{"IBAN", 'C', 24, 0}, {"Nume", 'C', 32, 0}, {"CNP", 'C', 13, 0}, {"Suma", 'N', 14, 2}};
const std::vector<F> kSalarii = {{"IBAN", 'C', 24, 0}, {"Suma", 'N', 14, 2}};
const std::vector<F> kBorderou = {{"Salariat", 'C', 30, 0}, {"CNP", 'C', 13, 0}, {"Iban", 'C', 24, 0},
                                  {"Suma", 'N', 17, 2},     {"Expl", 'C', 20, 0}};

// The table read back: descriptors, count, each record's fields as text, the end byte.
void readBack(const QString& file, const std::vector<F>& fields, const std::vector<QStringList>& records) {
    corvalt::DbfReader r;
    r.Open(file);
    ASSERT_EQ(r.Fields().size(), fields.size());
    for (size_t i = 0; i < fields.size(); ++i) {
        EXPECT_EQ(r.Fields()[i].name, QString::fromLatin1(fields[i].name).toUpper());
        EXPECT_EQ(r.Fields()[i].type, fields[i].type);
        EXPECT_EQ(r.Fields()[i].length, fields[i].length);
        EXPECT_EQ(r.Fields()[i].decimals, fields[i].decimals);
    }
    ASSERT_EQ(r.GetRecordCount(), int(records.size()));
    for (size_t n = 0; n < records.size(); ++n) {
        r.Seek(int(n));
        QStringList values;
        for (size_t i = 0; i < fields.size(); ++i) values << r.GetValue(int(i)).trimmed();
        EXPECT_EQ(values, records[n]) << "record " << n + 1;
    }
    r.Close();
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().right(1), QByteArray("\x1A"));
}

// Each record below is laid out from the field table of its file:
// - CARD.dbf (85 = 1 + 3 + 13 + 30 + 24 + 14; header 32 + 5 * 32 + 1 = 193): by name
//   Popescu, Şerban (Ş 0xAA, Ţ 0xDE), Ștefănescu (Ș 0xAA, ă 0xE3, cut to 30); NrCrt
//   1 to 3, the amounts rounded to units (1000, 999, 1000); the trailer NrCrt 4,
//   blank texts, the total 3000.10 as 3000.
// - FCARD.dbf (71 = 1 + 5 + 24 + 16 + 1 + 8 + 12 + 4; 257): by account ...05 before
//   ...12; "53400", the amount with two decimals, "C", the day 20260304, blank, 0;
//   the trailer "00000000000" and the total 2734.50.
// - Agent.dbf (84; 161): by name Dobre, Radu; Toma (88) is not there.
// - Salarii.dbf (39; 97): the same two, account and amount.
// - Borderou.dbf (105; 193): by name Enache (-250.40, the account's 24 characters), Popescu
//   Ion Alexandru Constant (30 characters); "-" in Expl; Zero (0) left out.
TEST_F(BankFiles2Test, TheTablesByteForByteAndReadBack) {
    bankMonth();
    struct Case {
        const char* name;
        std::function<int16_t()> writer;
        const char* file;
        std::vector<F> fields;
        int header, record;
        std::vector<QByteArray> bytes;
        std::vector<QStringList> values;
    };
    const QByteArray day = "20260304";
    const Case cases[] = {
        {"CARD",
         [] { return modExBanci::Exp_Reif(kAmount, QString()); },
         "CARD.dbf",
         kCard,
         193,
         85,
         {"  1" "1800101400011" + left("Popescu Ion", 30) + "RO49AAAA1B31007593840000" + right("1000", 14),
          "  2" "1750303400033" + left("\xAA" "erban \xDE" "icu", 30) + left("RO12RZBR000012345678", 24) +
              right("999", 14),
          "  3" "2850202400022" + QByteArray("\xAA" "tef\xE3" "nescu Ana-Maria Ioana Ale") +
              "RO66RZBR0000060012345678" + right("1000", 14),
          "  4" + QByteArray(13 + 30 + 24, ' ') + right("3000", 14)},
         {{"1", "1800101400011", "Popescu Ion", "RO49AAAA1B31007593840000", "1000"},
          {"2", "1750303400033", QStringLiteral("Şerban Ţicu"), "RO12RZBR000012345678", "999"},
          {"3", "2850202400022", QStringLiteral("Ştefănescu Ana-Maria Ioana Ale"), "RO66RZBR0000060012345678", "1000"},
          {"4", "", "", "", "3000"}}},
        {"FCARD",
         [] { return modExBanci::Exp_BCR(kAmount, QString()); },
         "FCARD.dbf",
         kFcard,
         257,
         71,
         {"53400" "RO12RNCB0000000000000005" + right("1234.50", 16) + "C" + day + QByteArray(12, ' ') + "   0",
          "53400" "RO12RNCB0000000000000012" + right("1500.00", 16) + "C" + day + QByteArray(12, ' ') + "   0",
          "53400" + left("00000000000", 24) + right("2734.50", 16) + "C" + day + QByteArray(12, ' ') + "   0"},
         {{"53400", "RO12RNCB0000000000000005", "1234.50", "C", "20260304", "", "0"},
          {"53400", "RO12RNCB0000000000000012", "1500.00", "C", "20260304", "", "0"},
          {"53400", "00000000000", "2734.50", "C", "20260304", "", "0"}}},
        {"Agent",
         [] { return modExBanci::Exp_BRD(kAmount, QString()); },
         "Agent.dbf",
         kAgent,
         161,
         84,
         {"RO12BRDE0000000000000007" + left("Dobre Elena", 32) + "2880707400077" + right("1234.50", 14),
          left("RO12BRDE000000000008", 24) + left("Radu Mihai", 32) + "1650808400088" + right("1500.00", 14)},
         {{"RO12BRDE0000000000000007", "Dobre Elena", "2880707400077", "1234.50"},
          {"RO12BRDE000000000008", "Radu Mihai", "1650808400088", "1500.00"}}},
        {"Salarii",
         [] { return modExBanci::Exp_BRD_2014(kAmount, QString()); },
         "Salarii.dbf",
         kSalarii,
         97,
         39,
         {"RO12BRDE0000000000000007" + right("1234.50", 14), left("RO12BRDE000000000008", 24) + right("1500.00", 14)},
         {{"RO12BRDE0000000000000007", "1234.50"}, {"RO12BRDE000000000008", "1500.00"}}},
        {"Borderou",
         [] { return modExBanci::Exp_BTra(kAmount, QStringLiteral("Pn.ContPers"), QString()); },
         "Borderou.dbf",
         kBorderou,
         193,
         105,
         {left("Enache Vlad", 30) + "1951010400010" + "RO12BTRL0000000000000010" + right("-250.40", 17) +
              left("-", 20),
          QByteArray("Popescu Ion Alexandru Constant") + "1700606400066" + "RO12BTRL0000000000000006" +
              right("1500.00", 17) + left("-", 20)},
         {{"Enache Vlad", "1951010400010", "RO12BTRL0000000000000010", "-250.40", "-"},
          {"Popescu Ion Alexandru Constant", "1700606400066", "RO12BTRL0000000000000006", "1500.00", "-"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(write(c.writer, c.file), modExBanci::kWritten) << dbfBoxes.join(QLatin1Char('|')).toStdString();
        const QByteArray got = read(QLatin1String(c.file));
        EXPECT_EQ(got, dbf(c.fields, c.header, c.record, c.bytes));
        EXPECT_EQ(int(uint8_t(got[8])) | int(uint8_t(got[9])) << 8, c.header);
        EXPECT_EQ(int(uint8_t(got[10])) | int(uint8_t(got[11])) << 8, c.record);
        readBack(path(QLatin1String(c.file)), c.fields, c.values);
        EXPECT_EQ(files(), QStringList{QLatin1String(c.file)});
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_TRUE(boxes.texts.front().contains(QStringLiteral(" a fost creat ..."))) << boxes.texts.front().toStdString();
        QFile::remove(path(QLatin1String(c.file)));
    }
}

TEST_F(BankFiles2Test, TheTablesOfNobodyToPay) {
    const QByteArray day = "20260304";
    struct Case {
        std::function<int16_t()> writer;
        const char* file;
        std::vector<F> fields;
        int header, record;
        std::vector<QByteArray> bytes;
    };
    const Case cases[] = {
        // The total's record alone.
        {[] { return modExBanci::Exp_Reif(kAmount, QString()); }, "CARD.dbf", kCard, 193, 85,
         {"  1" + QByteArray(13 + 30 + 24, ' ') + right("0", 14)}},
        {[] { return modExBanci::Exp_BCR(kAmount, QString()); }, "FCARD.dbf", kFcard, 257, 71,
         {"53400" + left("00000000000", 24) + right("0.00", 16) + "C" + day + QByteArray(12, ' ') + "   0"}},
        {[] { return modExBanci::Exp_BRD(kAmount, QString()); }, "Agent.dbf", kAgent, 161, 84, {}},
        {[] { return modExBanci::Exp_BRD_2014(kAmount, QString()); }, "Salarii.dbf", kSalarii, 97, 39, {}},
        {[] { return modExBanci::Exp_BTra(kAmount, QStringLiteral("Pn.ContPers"), QString()); }, "Borderou.dbf",
         kBorderou, 193, 105, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_EQ(write(c.writer, c.file), modExBanci::kWritten) << dbfBoxes.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(read(QLatin1String(c.file)), dbf(c.fields, c.header, c.record, c.bytes));
    }
}

TEST_F(BankFiles2Test, TheDialogsAndMessagesOfTheTables) {
    struct Case {
        std::function<int16_t()> writer;
        const char* title;
        const char* proposed;
        const char* success;
        const char* cancel;
    };
    const Case cases[] = {
        {[] { return modExBanci::Exp_Reif(kAmount, QString()); }, "Salvare fisier export Raiffeissen", "CARD.DBF",
         "Fisierul de export pt. Raiffeissen a fost creat ...", "Ati renuntat la exportul pt. Raiffeissen ..."},
        {[] { return modExBanci::Exp_BCR(kAmount, QString()); }, "Salvare fisier export BCR", "FCARD.DBF",
         "Fisierul de export pt. B.C.R. a fost creat ...", "Ati renuntat la exportul pt. BCR ..."},
        {[] { return modExBanci::Exp_BRD(kAmount, QString()); }, "Salvare fisier export B.R.D.", "AGENT.DBF",
         "Fisierul de export pt. B.R.D. a fost creat ...", "Ati renuntat la exportul pt. B.R.D. ..."},
        {[] { return modExBanci::Exp_BRD_2014(kAmount, QString()); }, "Salvare fisier export B.R.D. format 2014",
         "salarii.DBF", "Fisierul de export pt. B.R.D. nou a fost creat ...",
         "Ati renuntat la exportul pt. B.R.D. nou ..."},
        {[] { return modExBanci::Exp_BTra(kAmount, QStringLiteral("Pn.ContPers"), QString()); },
         "Salvare fisier export Banca Transilvania", "Borderou.DBF",
         "Fisierul de export pt. B. Transilvania a fost creat ...",
         "Ati renuntat la exportul pt. B. Transilvania ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(write(c.writer, c.proposed), modExBanci::kWritten);
        EXPECT_EQ(titles, QStringList{QLatin1String(c.title)});
        EXPECT_EQ(proposed, QStringList{QLatin1String(c.proposed)});
        EXPECT_EQ(boxes.texts, QStringList{QLatin1String(c.success)});
        for (const QString& f : files()) QFile::remove(path(f));
        Clerk clerk;
        clerk.paths.push_back(QString());
        boxes.texts.clear();
        EXPECT_EQ(c.writer(), modExBanci::kCancelled);
        EXPECT_EQ(boxes.texts, QStringList{QLatin1String(c.cancel)});
        EXPECT_TRUE(files().isEmpty());
    }
}

// A name the code page cannot carry: the DBF writer's message names the record and
// the field, and the file written before stays as it was.
TEST_F(BankFiles2Test, ATableThatCannotBeWrittenLeavesTheEarlierFile) {
    bankMonth();
    exec("UPDATE pCorvalt SET Nume_Pren='Radu Ωmega' WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=8");
    {
        QFile old(path(QStringLiteral("Agent.dbf")));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier");
    }
    EXPECT_EQ(write([] { return modExBanci::Exp_BRD(kAmount, QString()); }, "Agent.dbf"), modExBanci::kFailed);
    EXPECT_EQ(read(QStringLiteral("Agent.dbf")), QByteArray("earlier"));
    EXPECT_EQ(files(), QStringList{QStringLiteral("Agent.dbf")});
    ASSERT_EQ(dbfBoxes.size(), 1);
    EXPECT_TRUE(dbfBoxes.front().contains(QStringLiteral("Inregistrarea 2, campul NUME"))) << dbfBoxes.front().toStdString();
    EXPECT_TRUE(boxes.texts.isEmpty()) << "the writer adds no message of its own";
}


// ---- the payment-order files ----
//
// ROIMT101.roi, line by line from its format (4 March 2026 09:05:07, the working
// month 05.2024, which the file never shows): the header ":01:260304" "01", ":02:" the unrounded total 12.49 + 12.50 +
// 10.50 = 35.49 rounded, "35,00" (the rounded lines give 36), ":03:3", ":04:BRDE",
// ":05:" the unit, the fiscal code, street, town, ":06:", ":07:ROIMT101.ROI"; then a
// block per payment by name (Ionescu 12.49 -> "12,00", Popescu 12.50 -> "13,00",
// Ștefănescu 10.50 -> "11,00"): ":20:" yyyymmddhhmmss and the number (15
// characters), ":32A:260304RON" and the amount, the payer lines, ":52A:/D/" the
// paying account, its bank code, the fixed beneficiary bank, ":59:/" the account, the
// name in 35 (the 40 characters of Ștefănescu's cut to "...Alexandr"), ":70:" and
// "Virare salar 03.2026 " (the clock's month) with the name, in 35 (14 characters of it). BRD (8) and no
// bank are left out.
TEST_F(BankFiles2Test, TheBrdPaymentOrderFileLineByLine) {
    const corvalt::Value unit = GCf_DenUnit;
    const QString fiscal = GCf_CodFiscal;
    GCf_DenUnit = corvalt::Value(QStringLiteral("SC Test SRL"));
    GCf_CodFiscal = QStringLiteral("RO123");
    exec("UPDATE CFGCorvalt SET AdrStr='Str. Lunga 1', AdrLoc='Cluj', ContBancarOP='RO01BRDE0000000000000001', "
         "CodBancaOP='BRDEROBU' WHERE CodNod=1");
    pay(1, 6, "Popescu Ion", "1800101400011", "RO49AAAA1B31007593840000", "12.50");
    pay(2, 3, "Ionescu Maria", "2850202400022", "RO66BBBB1B31007593840001", "12.49");
    pay(3, 1, "Ștefănescu Ana-Maria Ioana Alexandra Pop", "1750303400033", "RO12CCCC000012345678", "10.50");
    pay(8, 8, "Radu Mihai", "1650808400088", "RO12BRDE000000000008", "1500");
    const QByteArray payer = ":50:SC Test SRL\r\nRO123\r\nStr. Lunga 1\r\nCluj\r\n:52A:/D/RO01BRDE0000000000000001\r\n"
                             "BRDEROBU\r\n:57A:317251003\r\n:57D:ALPHA BANK\r\nBUCURESTI\r\n";
    const QByteArray expected =
        ":01:26030401\r\n:02:35,00\r\n:03:3\r\n:04:BRDE\r\n:05:SC Test SRL\r\nRO123\r\nStr. Lunga 1\r\nCluj\r\n"
        ":06:\r\n:07:ROIMT101.ROI\r\n"
        ":20:202603040905071\r\n:32A:260304RON12,00\r\n" + payer +
        ":59:/RO66BBBB1B31007593840001\r\nIonescu Maria\r\n:70:Virare salar 03.2026 Ionescu Maria\r\n"
        ":20:202603040905072\r\n:32A:260304RON13,00\r\n" + payer +
        ":59:/RO49AAAA1B31007593840000\r\nPopescu Ion\r\n:70:Virare salar 03.2026 Popescu Ion\r\n"
        ":20:202603040905073\r\n:32A:260304RON11,00\r\n" + payer +
        ":59:/RO12CCCC000012345678\r\n\xAAtef\xE3nescu Ana-Maria Ioana Alexandr\r\n"
        ":70:Virare salar 03.2026 \xAAtef\xE3nescu Ana\r\n";
    EXPECT_EQ(write([] { return modExBanci::Exp_BRDOrdine(kAmount, QString()); }, "ROIMT101.roi"), modExBanci::kWritten);
    EXPECT_EQ(titles, QStringList{QStringLiteral("Salvare fisier export ordine de plata pt. BRD")});
    EXPECT_EQ(proposed, QStringList{QStringLiteral("ROIMT101.roi")});
    EXPECT_EQ(read(QStringLiteral("ROIMT101.roi")), expected);
    EXPECT_EQ(files(), QStringList{QStringLiteral("ROIMT101.roi")});
    EXPECT_TRUE(boxes.texts.isEmpty()) << "its messages go through the host's box";
    ASSERT_EQ(hostBoxes.size(), 1);
    EXPECT_TRUE(hostBoxes.front().contains(QStringLiteral("Fisierul de export a ordinelor de plata catre BRD a fost creat.")));
    // Nobody to pay: the ten header lines.
    exec("UPDATE pPerson SET CodBanca=8 WHERE Cod_Unit=1");
    EXPECT_EQ(write([] { return modExBanci::Exp_BRDOrdine(kAmount, QString()); }, "ROIMT101.roi"), modExBanci::kWritten);
    EXPECT_EQ(read(QStringLiteral("ROIMT101.roi")),
              QByteArray(":01:26030401\r\n:02:0,00\r\n:03:0\r\n:04:BRDE\r\n:05:SC Test SRL\r\nRO123\r\nStr. Lunga 1\r\n"
                         "Cluj\r\n:06:\r\n:07:ROIMT101.ROI\r\n"));
    // A name the code page lacks: logged, no message, the earlier file unchanged.
    pay(1, 6, "Popescu Ωmega", "1800101400011", "RO49AAAA1B31007593840000", "12.50");
    const QByteArray before = read(QStringLiteral("ROIMT101.roi"));
    EXPECT_EQ(write([] { return modExBanci::Exp_BRDOrdine(kAmount, QString()); }, "ROIMT101.roi"), modExBanci::kFailed);
    EXPECT_EQ(read(QStringLiteral("ROIMT101.roi")), before);
    EXPECT_EQ(files(), QStringList{QStringLiteral("ROIMT101.roi")});
    EXPECT_TRUE(host.logged(HostServices::LogError,
                            QStringLiteral("Eroare la exportul pt. BRD Ordine deplata - modExpBanci::Exp_BRDOrdine")));
    EXPECT_TRUE(hostBoxes.isEmpty() && boxes.texts.isEmpty()) << "a failure shows nothing";
    // Cancel.
    Clerk clerk;
    clerk.paths.push_back(QString());
    EXPECT_EQ(modExBanci::Exp_BRDOrdine(kAmount, QString()), modExBanci::kCancelled);
    ASSERT_EQ(clerk.questions.size(), 1);
    EXPECT_TRUE(clerk.questions.front().contains(QStringLiteral("Ati renuntat la exportul pt. ordinele de plata catre BRD.")));
    GCf_DenUnit = unit;
    GCf_CodFiscal = fiscal;
}

// The BCR files of the three kinds, from their formats: by surname, Georgescu (CNP of
// three characters, right-aligned in 13: ten blanks) before Marin, whose two pay
// records (1000.25 and 234.25) on one account give one line of 1234.50; the amounts
// with two decimals and the Romanian comma; ".OPM" with the payer's account, the
// server's day 20260305 and the total 2734.50; the proposed names.
TEST_F(BankFiles2Test, TheBcrPaymentFilesOfEachKind) {
    exec("UPDATE CFGCorvalt SET ContPlataBCR='RO99RNCB0000000000000099', DenUnit='SC Test SRL' WHERE CodNod=1");
    pay(12, 2, "Georgescu Dan", "123", "RO12RNCB0000000000000012", "1500");
    pay(5, 2, "Marin Ana", "2900505400055", "RO12RNCB0000000000000005", "1000.25");
    pay(7, 2, "Marin Ana", "2900505400055", "RO12RNCB0000000000000005", "234.25");
    names(12, "Georgescu", "Dan");
    names(5, "Marin", "Ana");
    names(7, "Marin", "Ana");
    struct Case {
        const char* kind;
        const char* proposed;
        QByteArray bytes;
    };
    const Case cases[] = {
        {".OPM", "SC T03051click24.OPM",
         "OPM|2734,50|RO99RNCB0000000000000099|ROL|20260305||\r\n"
         "1500,00||||RO12RNCB0000000000000012|1|Georgescu Dan|Plata drepturi banesti|SHA||||N|1\r\n"
         "1234,50||||RO12RNCB0000000000000005|1|Marin Ana|Plata drepturi banesti|SHA||||N|1\r\n"},
        {"Pl.TXT", "BCR_202405Pl.TXT",
         "NUME\tPRENUME\tCNP\tIBAN\tSUMA\r\n"
         "Georgescu\tDan\t          123\tRO12RNCB0000000000000012\t1500,00\r\n"
         "Marin\tAna\t2900505400055\tRO12RNCB0000000000000005\t1234,50\r\n"},
        {"Ben.TXT", "BCR_202405Ben.TXT",
         "NUME\tPRENUME\tCNP\tIBAN\r\n"
         "Georgescu\tDan\t          123\tRO12RNCB0000000000000012\r\n"
         "Marin\tAna\t2900505400055\tRO12RNCB0000000000000005\r\n"},
        {"Alt.TXT", "BCR_202405Alt.TXT",
         "NUME\tPRENUME\tCNP\tIBAN\r\n"
         "Georgescu\tDan\t          123\tRO12RNCB0000000000000012\r\n"
         "Marin\tAna\t2900505400055\tRO12RNCB0000000000000005\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        const QString kind = QLatin1String(c.kind);
        host.logs.clear();
        EXPECT_EQ(write([&kind] { return modExBanci::Exp_BCR_TXT_N(kAmount, QString(), kind); }, "bcr.txt"),
                  modExBanci::kWritten);
        // The names of the file are traced at debug level: the clerk's log shows no error.
        EXPECT_TRUE(host.logged(HostServices::LogDebug, QLatin1String(c.proposed)));
        EXPECT_FALSE(host.logged(HostServices::LogError, QString()));
        EXPECT_EQ(proposed, QStringList{QLatin1String(c.proposed)});
        EXPECT_EQ(titles, QStringList{QStringLiteral("Salvare fisier export BCR")});
        EXPECT_EQ(read(QStringLiteral("bcr.txt")), c.bytes);
        EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("Fisierul de export pt. BCR a fost creat ...")});
        QFile::remove(path(QStringLiteral("bcr.txt")));
    }
    // Nobody to pay: "Pl.TXT" with its header alone; ".OPM" has no total and ends on
    // the error path without a file.
    exec("UPDATE pPerson SET CodBanca=NULL WHERE Cod_Unit=1");
    EXPECT_EQ(write([] { return modExBanci::Exp_BCR_TXT_N(kAmount, QString(), QStringLiteral("Pl.TXT")); }, "bcr.txt"),
              modExBanci::kWritten);
    EXPECT_EQ(read(QStringLiteral("bcr.txt")), QByteArray("NUME\tPRENUME\tCNP\tIBAN\tSUMA\r\n"));
    QFile::remove(path(QStringLiteral("bcr.txt")));
    EXPECT_EQ(write([] { return modExBanci::Exp_BCR_TXT_N(kAmount, QString(), QStringLiteral(".OPM")); }, "bcr.opm"),
              modExBanci::kFailed);
    EXPECT_TRUE(files().isEmpty());
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts.front().contains(QStringLiteral("Eroare la exportul pt. BCR:TXT ...")));
    EXPECT_TRUE(host.logged(HostServices::LogError,
                            QStringLiteral("Eroare la exportul pt. BCR:TXT - modExpBanci::Exp_BCR_TXT_N")));
}

// The Raiffeisen payment orders from their format: the payer's two lines, the column
// names, then by surname Popescu (two pay records, 1000.40 + 0.10, one line of
// 1000.50) and Şerban (cedillas 0xAA and 0xDE, 999.30); the amount bare with the
// regional separator (a comma under Romanian settings, a point under English).
TEST_F(BankFiles2Test, TheRaiffeisenPaymentOrders) {
    exec("UPDATE CFGCorvalt SET ContPlataRaiff='RO99RZBR0000000000000099' WHERE CodNod=1");
    pay(1, 3, "Popescu Ion", "1800101400011", "RO49AAAA1B31007593840000", "1000.40");
    pay(2, 3, "Popescu Ion", "1800101400011", "RO49AAAA1B31007593840000", "0.10");
    pay(3, 3, "Şerban Ţicu", "1750303400033", "RO12RZBR000012345678", "999.30");
    names(1, "Popescu", "Ion");
    names(2, "Popescu", "Ion");
    names(3, "Şerban", "Ţicu");
    const QByteArray head = "\"Descriere tranzactie Cont platitor\",\"Salarii\"\r\n"
                            "\"Cont platitor\",\"RO99RZBR0000000000000099\"\r\n"
                            "\"Nr. crt.\",\"Nume beneficiar\",\"Cont beneficiar\",\"Suma\",\"CNP/CUI beneficiar\","
                            "\"Descriere tranzactie cont beneficiar\"\r\n";
    const auto rows = [](char sep) {
        return QByteArray("1,\"Popescu Ion\",\"RO49AAAA1B31007593840000\",1000") + sep +
               "50,1800101400011,\"Salarii\"\r\n2,\"\xAA" "erban \xDE" "icu\",\"RO12RZBR000012345678\",999" + sep +
               "30,1750303400033,\"Salarii\"\r\n";
    };
    host.logs.clear();
    EXPECT_EQ(write([] { return modExBanci::Exp_RaifNou(kAmount, QString()); }, "raif.txt"), modExBanci::kWritten);
    EXPECT_FALSE(host.logged(HostServices::LogError, QString())) << "a file written logs no error";
    EXPECT_EQ(titles, QStringList{QStringLiteral("Salvare fisier export Raiffeien")});
    EXPECT_EQ(proposed, QStringList{QStringLiteral("Raiff_0305.TXT")});
    EXPECT_EQ(read(QStringLiteral("raif.txt")), head + rows(','));
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("Fisierul de export pt. Raiffeisen a fost creat ...")});
    corvalt::Regional::setCurrent(corvalt::Regional::english());
    EXPECT_EQ(write([] { return modExBanci::Exp_RaifNou(kAmount, QString()); }, "raif.txt"), modExBanci::kWritten);
    EXPECT_EQ(read(QStringLiteral("raif.txt")), head + rows('.'));
    // Nobody to pay: the three first lines.
    exec("UPDATE pPerson SET CodBanca=NULL WHERE Cod_Unit=1");
    EXPECT_EQ(write([] { return modExBanci::Exp_RaifNou(kAmount, QString()); }, "raif.txt"), modExBanci::kWritten);
    EXPECT_EQ(read(QStringLiteral("raif.txt")), head);
    // Cancel.
    Clerk clerk;
    clerk.paths.push_back(QString());
    boxes.texts.clear();
    EXPECT_EQ(modExBanci::Exp_RaifNou(kAmount, QString()), modExBanci::kCancelled);
    EXPECT_EQ(boxes.texts, QStringList{QStringLiteral("Ati renuntat la exportul pt. Raiffeissen ...")});
}


// The card file's record number has three digits: 999 records at most, the total's
// among them. 998 employees fit (the total is record 999); with 999 the writer
// refuses before anything is written and names the limit.
TEST_F(BankFiles2Test, ACardFileBeyondItsRecordNumberIsRefused) {
    pay(1, 3, "Popescu Ion", "1800101400011", "RO49AAAA1B31007593840000", "10");
    clone(1, 997, 1000);
    EXPECT_EQ(write([] { return modExBanci::Exp_Reif(kAmount, QString()); }, "CARD.dbf"), modExBanci::kWritten)
        << dbfBoxes.join(QLatin1Char('|')).toStdString();
    {
        corvalt::DbfReader r;
        r.Open(path(QStringLiteral("CARD.dbf")));
        ASSERT_EQ(r.GetRecordCount(), 999);
        r.Seek(998);
        EXPECT_EQ(r.GetValue(0), QStringLiteral("999"));
        EXPECT_EQ(r.GetValue(4).trimmed(), QStringLiteral("9980"));
    }
    QFile::remove(path(QStringLiteral("CARD.dbf")));
    clone(1, 1, 2000);
    EXPECT_EQ(write([] { return modExBanci::Exp_Reif(kAmount, QString()); }, "CARD.dbf"), modExBanci::kFailed);
    EXPECT_TRUE(files().isEmpty());
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts.front().contains(QStringLiteral("Eroare la exportul pt. Reif ...")));
    EXPECT_TRUE(boxes.texts.front().contains(QStringLiteral("cel mult 999 inregistrari"))) << boxes.texts.front().toStdString();
    EXPECT_TRUE(dbfBoxes.isEmpty());
}

// The payment references of ROIMT101.roi written within one second: up to the 99th
// the time and the number cut to 16 (15 characters up to the 9th); from the 100th
// the two-digit year and the number in four digits, 16 characters; all different.
TEST_F(BankFiles2Test, ThePaymentReferencesStayUnique) {
    pay(1, 6, "Popescu Ion", "1800101400011", "RO49AAAA1B31007593840000", "10");
    clone(1, 149, 100);
    ASSERT_EQ(write([] { return modExBanci::Exp_BRDOrdine(kAmount, QString()); }, "ROIMT101.roi"), modExBanci::kWritten);
    QStringList references;
    for (const QByteArray& line : read(QStringLiteral("ROIMT101.roi")).split('\n'))
        if (line.startsWith(":20:")) references << QString::fromLatin1(line.mid(4).trimmed());
    ASSERT_EQ(references.size(), 150);
    const struct {
        int n;
        const char* reference;
    } cases[] = {{9, "202603040905079"},
                 {10, "2026030409050710"},
                 {99, "2026030409050799"},
                 {100, "2603040905070100"},
                 {150, "2603040905070150"}};
    for (const auto& c : cases) EXPECT_EQ(references[c.n - 1], QLatin1String(c.reference)) << c.n;
    EXPECT_EQ(QSet<QString>(references.begin(), references.end()).size(), 150);
}


// An archived month (April 2024): Banca Transilvania's table takes the person of that
// month (its bank code and account), the others the current person; the pay rows are
// April's.
TEST_F(BankFiles2Test, AnArchivedMonth) {
    liststesting::UseListConfiguration(true);
    exec("UPDATE pArhPerson SET CodBanca=11, ContPers='RO12BTRL0000000000000001', CNP='1800101400011' WHERE Cod_Unit=1 "
         "AND Anul=2024 AND Luna=4 AND Marca=1");
    exec("UPDATE pPerson SET CodBanca=8, ContPers='RO12BRDE0000000000000001', CNP='1800101400011' WHERE Cod_Unit=1 AND "
         "Marca=1");
    exec("UPDATE pArhCorvalt SET RestPlata=900, Nume_Pren='Popescu Ion' WHERE Cod_Unit=1 AND Anul=2024 AND Luna=4 AND "
         "Marca=1");
    ASSERT_EQ(write([] { return modExBanci::Exp_BTra(kAmount, QStringLiteral("Pn.ContPers"), QString()); }, "Borderou.DBF"),
              modExBanci::kWritten);
    readBack(path(QStringLiteral("Borderou.dbf")), kBorderou,
             {{"Popescu Ion", "1800101400011", "RO12BTRL0000000000000001", "900.00", "-"}});
    ASSERT_EQ(write([] { return modExBanci::Exp_BRD_2014(kAmount, QString()); }, "salarii.DBF"), modExBanci::kWritten);
    readBack(path(QStringLiteral("Salarii.dbf")), kSalarii, {{"RO12BRDE0000000000000001", "900.00"}});
}

// A NULL in a person's row of the grouped files: the error path, the earlier file
// left as it was, no other file.
TEST_F(BankFiles2Test, ANullInAGroupedFileLeavesTheEarlierFile) {
    exec("UPDATE CFGCorvalt SET ContPlataRaiff='RO99', ContPlataBCR='RO98', DenUnit='SC Test SRL' WHERE CodNod=1");
    struct Case {
        const char* name;
        int bank;
        std::function<int16_t()> writer;
        const char* box;
    };
    const Case cases[] = {
        {"BCR payments", 2, [] { return modExBanci::Exp_BCR_TXT_N(kAmount, QString(), QStringLiteral("Pl.TXT")); },
         "Eroare la exportul pt. BCR:TXT ..."},
        {"BCR beneficiaries", 2, [] { return modExBanci::Exp_BCR_TXT_N(kAmount, QString(), QStringLiteral("Ben.TXT")); },
         "Eroare la exportul pt. BCR:TXT ..."},
        {"Raiffeisen", 3, [] { return modExBanci::Exp_RaifNou(kAmount, QString()); },
         "Eroare la exportul pt. Raiffesen:TXT ..."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("UPDATE pPerson SET CodBanca=NULL WHERE Cod_Unit=1");
        pay(1, c.bank, "Popescu Ion", "1800101400011", "RO49AAAA1B31007593840000", "10");
        pay(2, c.bank, "Ionescu Maria", "2850202400022", nullptr, "10");
        names(1, "Popescu", "Ion");
        names(2, "Ionescu", "Maria");
        {
            QFile old(path(QStringLiteral("out.txt")));
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("earlier");
        }
        EXPECT_EQ(write(c.writer, "out.txt"), modExBanci::kFailed);
        EXPECT_EQ(read(QStringLiteral("out.txt")), QByteArray("earlier"));
        EXPECT_EQ(files(), QStringList{QStringLiteral("out.txt")});
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_TRUE(boxes.texts.front().contains(QLatin1String(c.box))) << boxes.texts.front().toStdString();
        EXPECT_TRUE(boxes.texts.front().contains(QStringLiteral("ContPers"))) << boxes.texts.front().toStdString();
    }
}


// An employee without an account in a table: the error path, nothing written, the
// earlier file unchanged.
TEST_F(BankFiles2Test, ATableRowWithoutAnAccountWritesNothing) {
    const struct {
        const char* name;
        int bank;
        std::function<int16_t()> writer;
        const char* file;
        const char* box;
    } cases[] = {
        {"CARD", 3, [] { return modExBanci::Exp_Reif(kAmount, QString()); }, "CARD.dbf", "Eroare la exportul pt. Reif ..."},
        {"FCARD", 2, [] { return modExBanci::Exp_BCR(kAmount, QString()); }, "FCARD.dbf", "Eroare la exportul pt. BCR ..."},
        {"Agent", 8, [] { return modExBanci::Exp_BRD(kAmount, QString()); }, "Agent.dbf", "Eroare la exportul pt. BRD ..."},
        {"Borderou", 11, [] { return modExBanci::Exp_BTra(kAmount, QStringLiteral("Pn.ContPers"), QString()); },
         "Borderou.dbf", "Eroare la exportul pt. BTra ..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("UPDATE pPerson SET CodBanca=NULL WHERE Cod_Unit=1");
        pay(1, c.bank, "Popescu Ion", "1800101400011", "RO49AAAA1B31007593840000", "10");
        pay(2, c.bank, "Ionescu Maria", "2850202400022", nullptr, "10");
        {
            QFile old(path(QLatin1String(c.file)));
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("earlier");
        }
        EXPECT_EQ(write(c.writer, c.file), modExBanci::kFailed);
        EXPECT_EQ(read(QLatin1String(c.file)), QByteArray("earlier"));
        EXPECT_EQ(files(), QStringList{QLatin1String(c.file)});
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_TRUE(boxes.texts.front().contains(QLatin1String(c.box))) << boxes.texts.front().toStdString();
        EXPECT_TRUE(boxes.texts.front().contains(QStringLiteral("Invalid use of Null"))) << boxes.texts.front().toStdString();
        QFile::remove(path(QLatin1String(c.file)));
    }
}


// The table goes under the name the clerk chose: a name he types is the file, the
// bank's file of the folder left as it was; the name proposed kept, the table takes
// the bank's name, and a file of that name in another letter case is that file,
// replaced once the clerk has said Da (one file of that name is left). Under English
// settings the numbers keep their point.
TEST_F(BankFiles2Test, ATableGoesUnderTheNameTheClerkChose) {
    corvalt::Regional::setCurrent(corvalt::Regional::english());
    pay(8, 8, "Radu Mihai", "1650808400088", "RO12BRDE000000000008", "1234.5");
    {
        QFile old(path(QStringLiteral("AGENT.DBF")));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("earlier");
    }
    const QByteArray agent =
        dbf(kAgent, 161, 84, {left("RO12BRDE000000000008", 24) + left("Radu Mihai", 32) + "1650808400088" + right("1234.50", 14)});
    Clerk clerk;
    clerk.paths = {path(QStringLiteral("plata mai.dbf"))};
    EXPECT_EQ(modExBanci::Exp_BRD(kAmount, QString()), modExBanci::kWritten);
    EXPECT_TRUE(clerk.questions.isEmpty()) << clerk.questions.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(files(), (QStringList{QStringLiteral("AGENT.DBF"), QStringLiteral("plata mai.dbf")}));
    EXPECT_EQ(read(QStringLiteral("AGENT.DBF")), QByteArray("earlier"));
    EXPECT_EQ(read(QStringLiteral("plata mai.dbf")), agent);
    clerk.paths = {path(QStringLiteral("AGENT.DBF"))};
    EXPECT_EQ(modExBanci::Exp_BRD(kAmount, QString()), modExBanci::kWritten);
    EXPECT_TRUE(clerk.questions.isEmpty());
    ASSERT_EQ(clerk.fileQuestions.size(), 1);
    EXPECT_TRUE(clerk.fileQuestions.front().contains(QStringLiteral("AGENT.DBF exista deja")))
        << clerk.fileQuestions.front().toStdString();
    EXPECT_EQ(files(), (QStringList{QStringLiteral("Agent.dbf"), QStringLiteral("plata mai.dbf")}));
    EXPECT_EQ(read(QStringLiteral("Agent.dbf")), agent);
}

// The account a bank's file is paid from: the bank's own setting; empty, the unit's
// own account ("Cont") or its payment-order account when that is at the bank (RO,
// the check digits, the bank's letters: INGB, RNCB, RZBR), written without blanks;
// else nothing is asked or written and the warning names the box to fill in, and
// the unit's accounts that are at another bank. Patria Bank has no fall-back.
TEST_F(BankFiles2Test, ThePayerAccountComesFromTheUnitOrTheFileIsRefusedNamingIt) {
    pay(3, 6, "Stan Ion", "1750303400033", "RO12INGB000012345678", "1500");
    pay(4, 3, "Radu Ana", "2750303400034", "RO12RZBR000012345678", "1500");
    names(4, "Radu", "Ana");
    pay(5, 21, "Dinu Dan", "1750303400035", "RO12PATR000012345678", "1500");
    names(5, "Dinu", "Dan");
    const auto ing = [] { return modExBanci::Exp_BancING(QStringLiteral("Ps.RestPlata"), QString()); };
    const auto raiff = [] { return modExBanci::Exp_RaifNou(QStringLiteral("Ps.RestPlata"), QString()); };
    const auto patria = [] { return modExBanci::Exp_Patria_CSV(QStringLiteral("Ps.RestPlata"), QString()); };
    struct Case {
        const char* name;
        const char* set;  // the unit row's accounts
        std::function<int16_t()> write;
        const char* typed;  // the file typed in the dialog; null: refused before it
        const char* payer;  // the file's payer, or the words of the refusal
    };
    const Case cases[] = {
        {"ING's own", "ContPlataING='RO99INGB0000999999999999', ContBancar='RO02INGB0000999900000099'", ing,
         "ING52024.txt", "RO99INGB0000999999999999"},
        {"the unit's account at ING", "ContPlataING=NULL, ContBancar='RO02INGB0000999900000099'", ing, "ING52024.txt",
         "RO02INGB0000999900000099"},
        {"the payment-order account at ING, with blanks", "ContPlataING='  ', ContBancar='RO01BRDE0001', "
         "ContBancarOP='ro02 ingb 0000 9999 0000 0099'", ing, "ING52024.txt", "RO02INGB0000999900000099"},
        {"no account at ING", "ContPlataING=NULL, ContBancar='RO01BRDE0001', ContBancarOP=NULL", ing, nullptr,
         "Contul unitatii (RO01BRDE0001) nu este la ING."},
        {"no account at all", "ContPlataING=NULL, ContBancar=NULL, ContBancarOP=NULL", ing, nullptr,
         "Completati \"Cont plata ING:\" in Initializare unitate"},
        {"the unit's account at Raiffeisen", "ContPlataRaiff=NULL, ContBancar='RO03RZBR0000000000000001'", raiff,
         "raif.txt", "RO03RZBR0000000000000001"},
        {"Patria without its own", "ContPlataPatria=NULL, ContBancar='RO03PATR0000000000000001'", patria, nullptr,
         "Completati \"Cont plata Patria Bank:\" in Initializare unitate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        exec("UPDATE CFGCorvalt SET ContPlataING=NULL, ContPlataRaiff=NULL, ContPlataPatria=NULL, ContBancar=NULL, "
             "ContBancarOP=NULL WHERE CodNod=1");
        DBConn->Execute(QStringLiteral("UPDATE CFGCorvalt SET ") + QLatin1String(c.set) + QStringLiteral(" WHERE CodNod=1"));
        Clerk clerk;
        if (c.typed) clerk.paths.push_back(path(QLatin1String(c.typed)));
        boxes.texts.clear();
        const QStringList before = files();
        if (c.typed) {
            ASSERT_EQ(c.write(), modExBanci::kWritten) << boxes.texts.join(QLatin1Char('|')).toStdString();
            EXPECT_TRUE(read(QLatin1String(c.typed)).contains(QByteArray(c.payer)));
            QFile::remove(path(QLatin1String(c.typed)));
            continue;
        }
        EXPECT_EQ(c.write(), modExBanci::kFailed);
        EXPECT_TRUE(clerk.titles.isEmpty()) << "the save dialog was asked";
        ASSERT_EQ(boxes.texts.size(), 1) << boxes.texts.join(QLatin1Char('|')).toStdString();
        EXPECT_TRUE(boxes.texts.front().contains(QStringLiteral("lipseste contul din care se plateste")));
        EXPECT_TRUE(boxes.texts.front().contains(QLatin1String(c.payer))) << boxes.texts.front().toStdString();
        EXPECT_EQ(files(), before) << "nothing is written";
    }
}

}  // namespace
}  // namespace corvalt::lists::bankfilestest
