// The unemployment declaration's files: CAP1.dbf and CAP2.dbf of every format byte for
// byte against the files derived by hand (golden/somaj_dbf.py, listed in
// golden/SOMAJ_DBF.md), the choice of format by period and marker object, the
// rectification filter, the refusal of amounts too wide, and the export window.
//
// The month of each format holds six insured rows (one of them with a 31-character
// name and a 10-digit base) with the REC values of that format, and an employer row
// with every column filled.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "data/DBConnection.h"
#include "data/ExecutionSeam.h"
#include "declarations/frmC_ExDecSom.h"
#include "declarations/modDecITM.h"
#include "declarations/modDecSomExport.h"
#include "platform/dbf/DbfReader.h"
#include "platform/value/testing/LocalClock.h"
#include "platform/value/testing/TestFolders.h"
#include "somaj_support.h"

namespace corvalt::declarations {

namespace {

using corvalt::Value;
using declarations::frmC_ExDecSom;
using modDecSom::Cap1Format;
using modDecSom::Cap2Format;

// Stores a month of known rows with plain SQL, reads it through modDecSom's layouts and record
// sets, and has modDBF::CreaDBF write it into a temporary folder. Some tests call these functions
// directly, others go through the export window, with the file dialog and the writer's message box
// replaced by recorders. The functions choose format and tables from the global period in use, so
// month() or UsePeriod must run before a layout or record set is asked for. The unit's code and
// the two hooks are global too, and TearDown clears them.
struct Insured {
    // The insert puts quotes around nume only, so a name may hold no apostrophe. The other texts
    // go into the SQL as they stand, which is why tc carries its own quotes and can also be NULL.
    const char *nume, *cnp, *cnpAnt, *tc;
    int non, nzn, nzl, nzs, nol, noel, nos;
    const char* bc;
    int cid;
    const char* civ;
    int ta, nosst, nzsst, sb, tasca;
};
// clang-format off
const Insured kInsured[] = {
    {"STAN DAN", "1900303400033", "0", "'N'", 1, 21, 20, 1, 168, 0, 0, "1500", 8, "150", 1, 0, 0, 0, 2},
    {"POPESCU-IONESCU MARIA ALEXANDRA", "2850202400022", "2850202400011", "'P'", 1, 21, 21, 0, 160, 8, 0,
     "9999999999", 50, "0", 2, 8, 1, 700, 1},
    {"ANDREI ION", "1800101400011", "NULL", "'N'", 2, 10, 10, 0, 80, 0, 4, "3000", 15, "0", 1, 0, 0, 0, 1},
    {"MARIN ELENA", "2910404400044", "0", "NULL", 1, 21, 15, 6, 120, 0, 0, "1200", 6, "0", 1, 0, 0, 0, 1},
    {"DUMITRU VLAD", "1920505400055", "0", "'S'", 1, 21, 21, 0, 168, 0, 0, "800", 4, "0", 2, 0, 0, 0, 1},
    {"BARBU ANA", "2930606400066", "0", "'N'", 1, 5, 5, 0, 40, 0, 0, "700", 4, "0", 1, 0, 0, 0, 1},
};
// clang-format on

class SomExportTest : public somtest::SomTest {
protected:
    void SetUp() override {
        SomTest::SetUp();
        // Differs from the CF 1234567 that month() stores in the rows, so a written file shows
        // which of the two codes it took.
        GCf_CodFiscal = QStringLiteral("7654321");
        GCf_DenUnit = Value(QStringLiteral("EXEMPLU PRODUCTIE SRL"));
        ASSERT_TRUE(folder.isValid());
        // The writer's own messages are collected in writerBoxes, while those of the export window
        // go to decltest::Boxes; the tests check the two separately.
        modDBF::SetMessageBox([this](const QString& text, const QString&, int) {
            writerBoxes << text;
            return 1;
        });
    }
    void TearDown() override {
        // Both hooks capture the fixture, so they are removed while it still exists; a later call
        // would otherwise reach a destroyed object.
        modDecITM::SetFileChooser({});
        modDBF::SetMessageBox({});
        GCf_CodFiscal.clear();
        SomTest::TearDown();
    }

    // The period in use with its six insured rows (REC as given, SQL literals) and
    // its employer row.
    void month(int year, int month, const std::vector<const char*>& recs, bool archived = false) {
        somtest::UsePeriod(year, month, archived);
        // Archived months live in twin tables with the same columns, so the prefix alone turns
        // pXA1 into pArhXA1 and pXA2 into pArhXA2.
        const QString p = archived ? QStringLiteral("pArh") : QStringLiteral("p");
        for (size_t i = 0; i < std::size(kInsured); ++i) {
            const Insured& r = kInsured[i];
            // Each of the three pieces numbers its placeholders from %1 and is filled before the
            // pieces are joined. Marca is 11 plus the index, so the third row, ANDREI ION, has 13.
            // Where recs is shorter than the table, or empty, REC becomes NULL.
            somtest::exec(QStringLiteral("INSERT INTO %1XA1 (Cod_Unit,AD,LD,Marca,CF,CNPA,Nume,CNP,CNPAnt,TC,NON,NZN,"
                                         "NZL,NZS,NOL,NOEL,NOS,BC,CID,CIV,TA,NOSST,NZSST,SB,TASCA,REC) VALUES "
                                         "(1,%2,%3,%4,1234567,5,'%5',%6,%7,%8,")
                              .arg(p)
                              .arg(year)
                              .arg(month)
                              .arg(11 + int(i))
                              .arg(QLatin1String(r.nume), QLatin1String(r.cnp), QLatin1String(r.cnpAnt),
                                   QLatin1String(r.tc)) +
                          QStringLiteral("%1,%2,%3,%4,%5,%6,%7,%8,%9,")
                              .arg(r.non)
                              .arg(r.nzn)
                              .arg(r.nzl)
                              .arg(r.nzs)
                              .arg(r.nol)
                              .arg(r.noel)
                              .arg(r.nos)
                              .arg(QLatin1String(r.bc))
                              .arg(r.cid) +
                          QStringLiteral("%1,%2,%3,%4,%5,%6,%7)")
                              .arg(QLatin1String(r.civ))
                              .arg(r.ta)
                              .arg(r.nosst)
                              .arg(r.nzsst)
                              .arg(r.sb)
                              .arg(r.tasca)
                              .arg(QLatin1String(i < recs.size() ? recs[i] : "NULL")));
        }
        // Fourteen pairs of columns get 28 different amounts, so a column written into the wrong
        // field shows. Index 1, Sc80144, gets 101 + 10 = 111 for Rec and 102 + 10 = 112 for Res.
        QString pairs, values;
        const char* names[] = {"Sub80", "Sc80144", "Sub85", "Sc85144", "Sub58", "Sub116", "Red9394",
                               "Sub17A", "Sub17B", "Sub172", "Ded80", "Ded85", "Ded58", "Ded116"};
        for (int i = 0; i < 14; ++i) {
            pairs += QStringLiteral(",%1Rec,%1Res").arg(QLatin1String(names[i]));
            values += QStringLiteral(",%1,%2").arg(101 + 10 * i).arg(102 + 10 * i);
        }
        // The column names from pairs and the amounts from values are appended in the same order,
        // each after its fixed part; a column added to one half needs its value at the same place
        // in the other.
        somtest::exec(
            QStringLiteral("INSERT INTO %1XA2 (Cod_Unit,AD,LD,Den,CF,CFAnt,CNPA,CNPAnt,CAEN,Tara,Loc,Str,NrA,Bl,Sc,Et,"
                           "Ap,Sect,Jud,Tel,Fax,Mail,CPost,IBAN,Banca,FS,FS1,FS2,CAD1,CAD2,TCAD,TCID,SSRR,RP,RI,RPI,"
                           "NA,NI,NTA,NTASCA,SCA,TCIDACC,NumeA,PrenA,FuncA,Rec")
                    .arg(p) +
            pairs +
            QStringLiteral(") VALUES (1,%1,%2,'EXEMPLU PRODUCTIE SRL',1234567,7654321,0,1700101400011,'2511','RO',"
                           "'BUCURESTI','FABRICII','12A','B3','2','4','17',3,'BUCURESTI',212223344,212223345,"
                           "'office@exemplu.ro','060011','RO49AAAA1B31007593840000','BANCA EXEMPLU',8045,5000,2700,"
                           "25,12,40,45,10,75,3,65,6,7,3,1,8,9,'IONESCU','MARIA','DIRECTOR',1")
                    .arg(year)
                    .arg(month) +
            values + QStringLiteral(")"));
    }

    // The dialogs answer `answers` in turn ("" cancels), each a name in the folder.
    void answer(QStringList answers) {
        // The lambda owns its copy of the list and takes one name from it at each dialog. A list
        // that has run out cancels just as an empty name does, and every dialog is recorded first,
        // cancelled or not.
        modDecITM::SetFileChooser([this, answers](const QString& title, const QString&, const QString& proposed) mutable {
            dialogs << title + QStringLiteral(" / ") + proposed;
            if (answers.isEmpty()) return QString();
            const QString name = answers.takeFirst();
            return name.isEmpty() ? QString() : folder.filePath(name);
        });
    }
    std::unique_ptr<frmC_ExDecSom> open() {
        auto w = std::make_unique<frmC_ExDecSom>();
        EXPECT_TRUE(w->Init(1));
        return w;
    }
    // Gives false when the writer refuses; its reason is then in writerBoxes, which the callers
    // print on failure.
    bool write(const modDBF::DBFLayout& layout, const modDecSom::RecordSet& rows, const char* name) {
        return modDBF::CreaDBF(layout, rows, folder.path(), QLatin1String(name));
    }
    QString created(const QString& name) const {
        return QStringLiteral("Fisierul ") + QDir::toNativeSeparators(folder.filePath(name)) +
               QStringLiteral(" a fost creat.");
    }
    // A file that is missing or can't be opened reads as an empty array, so callers first check
    // that the write succeeded or compare against a known size or content.
    QByteArray written(const QString& name) const {
        QFile f(folder.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QByteArray golden(const QString& name) {
        QFile f(corvalt::testing::testFolder("CORVALT_DECLARATIONS_GOLDEN") + QLatin1Char('/') + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // The directory itself is removed and made again under the same path, so the QTemporaryDir
    // stays valid and still deletes it at the end.
    void clearFolder() {
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
    }

    QTemporaryDir folder;
    QStringList dialogs;
    QStringList writerBoxes;
    // A DBF header holds the date of its last update, so comparing whole files byte for byte needs
    // a fixed day.
    corvalt::testing::FixedLocalNow clock{corvalt::Date::fromYmd(2011, 2, 15)};
};

// The REC values of each chapter-1 format's month (somaj_dbf.py, RECS).
const std::vector<const char*> kRecs2004L01 = {"'0'", "NULL", "'1'", "'0'", "'0'", "'0'"};
// The values go to the rows of kInsured by position: here STAN DAN gets '0', POPESCU-IONESCU NULL
// and ANDREI ION '1'.
const std::vector<const char*> kRecs2004L08 = {"'0'", "NULL", "'1'", "' '", "'M'", "'0'"};
const std::vector<const char*> kRecs2007L01 = {"'0'", "'1'", "'2'", "'3'", "'4'", "'9'"};
const std::vector<const char*> kRecs2009L03 = {"' '", "'M'", "'C'", "'A'", "'S'", "'X'"};
// Only NULL and blank: one row marked as rectified would keep the unmarked ones out of the file,
// and the test reads back all six.
const std::vector<const char*> kRecs2010L07 = {"NULL", "' '", "NULL", "NULL", "' '", "NULL"};

TEST_F(SomExportTest, Cap1OfEachFormatByteForByte) {
    const struct {
        int year, month;
        std::vector<const char*> recs;
        const char* file;
        size_t fields;
        int header, record;
    } cases[] = {
        {2004, 5, kRecs2004L01, "CAP1_2004L01.dbf", 12, 417, 105},
        {2005, 3, kRecs2004L08, "CAP1_2004L08.dbf", 14, 481, 113},
        {2008, 4, kRecs2007L01, "CAP1_2007L01.dbf", 15, 513, 117},
        {2009, 6, kRecs2009L03, "CAP1_2009L03.dbf", 18, 609, 126},
        {2010, 7, kRecs2010L07, "CAP1_2010L07.dbf", 19, 641, 127},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // Every pass stores its rows under another period, so the rows of earlier passes can stay
        // in the table and also show that only the period in use is read.
        month(c.year, c.month, c.recs);
        clearFolder();
        const modDBF::DBFLayout layout = modDecSom::GetStruDecSom_1();
        ASSERT_EQ(layout.size(), c.fields);
        // Starts at 1 for the deletion mark that stands before the fields of every DBF record.
        int record = 1;
        for (const auto& f : layout) record += f.Length;
        EXPECT_EQ(record, c.record);
        // A DBF header is 32 bytes, then 32 for each field, then one closing byte: 12 fields give
        // 32 + 384 + 1 = 417, and 19 give 641.
        EXPECT_EQ(32 + 32 * int(layout.size()) + 1, c.header);
        ASSERT_TRUE(write(layout, modDecSom::GetRcsDecSom_1(), "CAP1.dbf")) << writerBoxes.join(u'\n').toStdString();
        EXPECT_EQ(written(QStringLiteral("CAP1.dbf")), golden(QLatin1String(c.file)));
    }
    EXPECT_TRUE(writerBoxes.isEmpty());

    // Read back: the 2010-07 file of the last month, by name, the long name cut.
    corvalt::DbfReader reader;
    reader.Open(folder.filePath(QStringLiteral("CAP1.dbf")));
    ASSERT_EQ(reader.GetRecordCount(), 6);
    // Record numbers follow the order by name, not the order of insertion: ANDREI is 0, MARIN 3,
    // POPESCU-IONESCU 4 and STAN 5.
    auto field = [&](int record, const char* name) {
        reader.Seek(record);
        return reader.GetValue(reader.GetFieldIndex(QLatin1String(name))).trimmed();
    };
    EXPECT_EQ(field(0, "NUME"), QStringLiteral("ANDREI ION"));
    // ANDREI's previous CNP is NULL in the table and reaches the file as 0, while MARIN's NULL
    // contract type, checked last, stays blank.
    EXPECT_EQ(field(0, "CNPANT"), QStringLiteral("0"));
    EXPECT_EQ(field(4, "NUME"), QStringLiteral("POPESCU-IONESCU MARIA ALEXANDR"));
    EXPECT_EQ(field(4, "BC"), QStringLiteral("9999999999"));
    EXPECT_EQ(field(4, "SB"), QStringLiteral("700"));
    EXPECT_EQ(field(5, "TASCA"), QStringLiteral("2"));
    EXPECT_EQ(field(3, "TC"), QString());
}

// The format of 2004-08 to 2006-12 writes the unit's fiscal code in every insured row
// (the rows' own CF is not in it): a VAT payer's code as its digits, as the unit's window
// and every other declaration take it, never 0.
TEST_F(SomExportTest, TheFormatOf2004L08WritesTheUnitsCodeOfAVatPayerAsItsDigits) {
    const struct {
        const char* unitCode;  // CFGCorvalt.CodFiscal as the unit's window keeps it
        qint64 written;
    } cases[] = {
        {"7654321", 7654321},
        {"RO7654321", 7654321},
        {"RO18547290", 18547290},
        {"0", 0},  // an employer who is a person: no fiscal code
    };
    // The rows are stored once and only the global code changes between the cases, so the code has
    // to be read anew each time the record set is made.
    month(2005, 3, kRecs2004L08);
    ASSERT_EQ(modDecSom::Cap1FormatOfPeriod(), Cap1Format::F2004L08);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unitCode);
        GCf_CodFiscal = QLatin1String(c.unitCode);
        auto rs = modDecSom::GetRcsDecSom_1_2004L08();
        // Without a row the loop below would check nothing and pass.
        ASSERT_TRUE(rs && !rs->Eof());
        for (; !rs->Eof(); rs->MoveNext())
            EXPECT_EQ(rs->Fields()->Item(QStringLiteral("CF"))->Value().toInt64(), c.written);
    }
}

TEST_F(SomExportTest, Cap2OfEachFormatByteForByte) {
    const struct {
        int year, month;
        const char* file;
        size_t fields;
    } cases[] = {
        {2004, 5, "CAP2_2004L01.dbf", 32},  {2005, 3, "CAP2_2004L08.dbf", 34}, {2006, 6, "CAP2_2006L01.dbf", 48},
        {2007, 3, "CAP2_2007L01.dbf", 57},  {2008, 4, "CAP2_2007L06.dbf", 59}, {2009, 6, "CAP2_2009L03.dbf", 60},
        {2010, 7, "CAP2_2010L07.dbf", 62},  {2010, 10, "CAP2_2010L09.dbf", 63},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        month(c.year, c.month, {});
        clearFolder();
        const modDBF::DBFLayout layout = modDecSom::GetStruDecSom_2();
        ASSERT_EQ(layout.size(), c.fields);
        auto rows = modDecSom::GetRcsDecSom_2();
        ASSERT_TRUE(rows);
        // The writer gets the layout and the record set separately, so both must have the same
        // number of columns in every format.
        ASSERT_EQ(rows->Fields()->Count(), int(c.fields));
        ASSERT_TRUE(write(layout, rows, "CAP2.dbf")) << writerBoxes.join(u'\n').toStdString();
        EXPECT_EQ(written(QStringLiteral("CAP2.dbf")), golden(QLatin1String(c.file)));
    }
    // The printed annexes read the table's names.
    auto rows = modDecSom::GetRcsDecSom_2();
    // The period in use is still the loop's last, 2010-10, whose format is the one with TCIDACC.
    // Names are compared in upper case because only the spelling matters, not the case.
    for (const char* name : {"CNPAnt", "PrenA", "FuncA", "Den", "xRec", "TCIDACC"})
        EXPECT_EQ(rows->Fields()->Item(Value(QLatin1String(name)))->Name().toUpper(), QString::fromLatin1(name).toUpper());
    corvalt::DbfReader reader;
    reader.Open(folder.filePath(QStringLiteral("CAP2.dbf")));
    ASSERT_EQ(reader.GetRecordCount(), 1);
    reader.Seek(0);
    EXPECT_EQ(reader.GetValue(reader.GetFieldIndex(QStringLiteral("SC80144REC"))).trimmed(), QStringLiteral("111"));
    // The employer's previous CNP is the column CNPAnt in the record set but the field CNPAANT in
    // the file, so the two can't be paired by name.
    EXPECT_EQ(reader.GetValue(reader.GetFieldIndex(QStringLiteral("CNPAANT"))).trimmed(),
              QStringLiteral("1700101400011"));
    EXPECT_EQ(reader.GetValue(reader.GetFieldIndex(QStringLiteral("MAIL"))).trimmed(), QStringLiteral("office@exemplu.ro"));
}

TEST_F(SomExportTest, EmployerRectificationMark) {
    month(2010, 7, {});
    const struct {
        const char* rec;
        Value mark;
    } cases[] = {{"0", Value(QStringLiteral(" "))}, {"1", Value(QStringLiteral("M"))},
                 {"2", Value(QStringLiteral("C"))}, {"3", Value::null()}, {"NULL", Value::null()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rec);
        // No WHERE is needed, since month() stored the only employer row of the test.
        somtest::exec(QStringLiteral("UPDATE pXA2 SET Rec=%1").arg(QLatin1String(c.rec)));
        auto rows = modDecSom::GetRcsDecSom_2_2010L07();
        ASSERT_TRUE(rows && !rows->IsEmpty());
        const Value v = rows->Fields()->Item(Value(QStringLiteral("xRec")))->Value();
        // Null and a blank mark are different results: Rec 0 gives a blank, while 3 and NULL give
        // null. So nullness is compared before the text.
        EXPECT_EQ(v.isNull(), c.mark.isNull());
        if (!c.mark.isNull()) {
            EXPECT_EQ(v.toText(), c.mark.toText());
        }
    }
}

TEST_F(SomExportTest, VersionByPeriodAndMarkerObject) {
    const struct {
        int year, month;
        bool dropMarker;
        std::optional<Cap1Format> cap1;
        std::optional<Cap2Format> cap2;
        int probes;  // sent by one chapter-2 choice
    } cases[] = {
        {2004, 7, false, Cap1Format::F2004L01, Cap2Format::F2004L01, 0},
        {2004, 8, false, Cap1Format::F2004L08, Cap2Format::F2004L08, 0},
        {2006, 12, false, Cap1Format::F2004L08, Cap2Format::F2006L01, 0},
        {2007, 1, false, Cap1Format::F2007L01, Cap2Format::F2007L01, 0},
        {2009, 2, false, Cap1Format::F2007L01, Cap2Format::F2007L06, 0},
        {2009, 3, false, Cap1Format::F2009L03, Cap2Format::F2009L03, 0},
        {2010, 8, false, Cap1Format::F2010L07, Cap2Format::F2010L07, 0},
        {2010, 9, false, Cap1Format::F2010L07, Cap2Format::F2010L09, 1},
        {2010, 9, true, Cap1Format::F2010L07, Cap2Format::F2010L07, 1},
        {2003, 12, false, std::nullopt, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1-%2 %3").arg(c.year).arg(c.month).arg(c.dropMarker).toStdString());
        // The view is gone for the rest of the test, so this case has to follow the one that finds
        // it. The period after it, 2003-12, is settled without looking for the view.
        if (c.dropMarker) somtest::exec(QStringLiteral("DROP VIEW FN_DeclSom092010"));
        // The choice needs only the period, so the globals are set directly and no rows are
        // stored.
        GCf_A_s = int16_t(c.year);
        GCf_L_s = int16_t(c.month);
        EXPECT_EQ(modDecSom::Cap1FormatOfPeriod(), c.cap1);
        // Reset after the chapter 1 choice, so that the count covers the chapter 2 choice alone.
        // The view is looked for only in September 2010 here: present it gives F2010L09, absent
        // F2010L07, with one probe either way.
        stravon::seam::Reset();
        EXPECT_EQ(modDecSom::Cap2FormatOfPeriod(), c.cap2);
        EXPECT_EQ(stravon::seam::Read().probes, c.probes);
    }
    // Before 2004: each selector says so and gives nothing.
    decltest::Boxes boxes;
    // The period is still 2003-12 from the last case. Each of the four selectors shows the same
    // text once, hence a list of four equal messages.
    EXPECT_TRUE(modDecSom::GetStruDecSom_1().empty());
    EXPECT_FALSE(modDecSom::GetRcsDecSom_1());
    EXPECT_TRUE(modDecSom::GetStruDecSom_2().empty());
    EXPECT_FALSE(modDecSom::GetRcsDecSom_2());
    EXPECT_EQ(boxes.texts(), QStringList(4, QStringLiteral("Neimplementat ...")));
}

TEST_F(SomExportTest, RectificationFilterAndEmptyMonth) {
    somtest::UsePeriod(2010, 7);
    // The names run backwards from J to A as Marca rises from 20 to 29, so the order by name can't
    // come from the order of insertion. The row with i = 4 is ASIGURAT F, the only one marked.
    for (int i = 0; i < 10; ++i)
        somtest::exec(QStringLiteral("INSERT INTO pXA1 (Cod_Unit,AD,LD,Marca,Nume,CNP,REC) VALUES "
                                     "(1,2010,7,%1,'ASIGURAT %2',%3,%4)")
                          .arg(20 + i)
                          .arg(QChar(u'J' - i))
                          .arg(1800101400000LL + i)
                          .arg(i == 4 ? QStringLiteral("'M'") : QStringLiteral("' '")));
    // Every call queries again, so it sees the updates made between calls; a null record set gives
    // an empty list.
    auto names = [] {
        QStringList n;
        auto rows = modDecSom::GetRcsDecSom_1_2010L07();
        for (; rows && !rows->Eof(); rows->MoveNext())
            n << rows->Fields()->Item(Value(QStringLiteral("Nume")))->Value().toText();
        return n;
    };
    // One marked row is enough to leave the nine unmarked ones out.
    EXPECT_EQ(names(), QStringList{QStringLiteral("ASIGURAT F")});
    // A code outside the list still counts as rectified, and is written blank.
    somtest::exec(QStringLiteral("UPDATE pXA1 SET REC='X' WHERE Marca=20"));
    EXPECT_EQ(names(), (QStringList{QStringLiteral("ASIGURAT F"), QStringLiteral("ASIGURAT J")}));
    auto rows = modDecSom::GetRcsDecSom_1_2010L07();
    // Marca 20 is ASIGURAT J, the last by name, so the last record is the one with the unknown
    // code.
    rows->MoveLast();
    EXPECT_TRUE(rows->Fields()->Item(Value(QStringLiteral("xRec")))->Value().isNull());
    // All blank: every row, by name.
    somtest::exec(QStringLiteral("UPDATE pXA1 SET REC=' '"));
    const QStringList all = names();
    ASSERT_EQ(all.size(), 10);
    EXPECT_EQ(all.first(), QStringLiteral("ASIGURAT A"));
    EXPECT_EQ(all.last(), QStringLiteral("ASIGURAT J"));

    // A month without rows: the header and no record.
    somtest::UsePeriod(2010, 8);
    ASSERT_TRUE(write(modDecSom::GetStruDecSom_1(), modDecSom::GetRcsDecSom_1(), "CAP1.dbf"));
    const QByteArray empty = written(QStringLiteral("CAP1.dbf"));
    // The 641 bytes of a header with 19 fields and the end mark 0x1A. Bytes 4 to 7 of a DBF header
    // hold the number of records, here zero.
    ASSERT_EQ(empty.size(), 641 + 1);
    EXPECT_EQ(empty.mid(4, 4), QByteArray(4, '\0'));
    EXPECT_EQ(empty.back(), '\x1a');
}

TEST_F(SomExportTest, WindowWritesBothFilesIntoTheChosenFolder) {
    month(2010, 10, {});
    answer({QStringLiteral("ALTUL.DBF")});
    auto w = open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Export declaratii SOMAJ - EXEMPLU PRODUCTIE SRL"));
    EXPECT_EQ(w->periodLabel(), QStringLiteral(" 10.2010 "));
    EXPECT_TRUE(w->box(0)->isChecked());
    EXPECT_TRUE(w->box(1)->isChecked());
    EXPECT_TRUE(w->GetValue(QStringLiteral("GCf_ZiNorm")).toDouble() == 21);
    // The lookup by name is case sensitive: the same name in lower case finds nothing.
    EXPECT_TRUE(w->GetValue(QStringLiteral("gcf_zinorm")).isEmpty());
    w->show();
    w->activateWindow();
    // The keys below go to the widget with the focus, as a user's would, or to the window itself
    // when the focus is elsewhere.
    QApplication::setActiveWindow(w.get());
    decltest::Boxes boxes;
    // The export key (fx21).
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == w.get() ? focus : static_cast<QWidget*>(w.get()), Qt::Key_F13);
    // There is one dialog for both files. Only the folder of the answer is used: ALTUL.DBF is
    // never made, and both files keep their fixed names.
    EXPECT_EQ(dialogs, QStringList{QStringLiteral("Salvare anexa CAP1 / CAP1.DBF")});
    EXPECT_EQ(boxes.texts(), (QStringList{created(QStringLiteral("CAP1.dbf")), created(QStringLiteral("CAP2.dbf"))}));
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("ALTUL.DBF"))));
    // Header, six records of 127 bytes and the end mark: 641 + 762 + 1 = 1404.
    EXPECT_EQ(written(QStringLiteral("CAP1.dbf")).size(), 641 + 6 * 127 + 1);
    EXPECT_EQ(written(QStringLiteral("CAP2.dbf")), golden(QStringLiteral("CAP2_2010L09.dbf")));
    EXPECT_EQ(w->exportFolder(), folder.path() + QLatin1Char('/'));
    // Nothing ticked: told, no dialog.
    w->box(0)->setChecked(false);
    w->box(1)->setChecked(false);
    dialogs.clear();
    boxes.shown.clear();
    w->ExportFiles();
    EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Nu ati selectat nici un fisier pentru export ...\nTrebuie "
                                                       "bifata cel putin o optiune.")});
    EXPECT_TRUE(dialogs.isEmpty());
    // Esc, where the focus is, closes the window.
    focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == w.get() ? focus : static_cast<QWidget*>(w.get()), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(SomExportTest, WindowCap2AloneAndCancelledDialog) {
    month(2010, 7, {});
    // CAP2 alone in a fresh window: no folder yet.
    {
        // The window keeps the folder it was given, so each half of the test opens a new one to
        // start without any.
        auto w = open();
        w->box(0)->setChecked(false);
        decltest::Boxes boxes;
        w->ExportFiles();
        // The folder comes only from the CAP1 dialog. With CAP1 unticked it stays empty, the
        // writer refuses the empty path, and the window then reports the file it couldn't make.
        EXPECT_EQ(writerBoxes, QStringList{QStringLiteral("Cale invalida ...  Calea nu poate fi vida ...")});
        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Eroare la exportul fisierului CAP2.DBF.")});
    }
    // The dialog cancelled: told, then CAP2 fails the same way.
    {
        writerBoxes.clear();
        answer({QString()});
        auto w = open();
        decltest::Boxes boxes;
        w->ExportFiles();
        // Cancelling doesn't end the export: the window goes on to CAP2, which is still ticked,
        // and fails there for want of a folder.
        EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("Ati renuntat la exportul anexei A1 ..."),
                                              QStringLiteral("Eroare la exportul fisierului CAP2.DBF.")}));
        EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("CAP1.dbf"))));
    }
}

TEST_F(SomExportTest, AmountsTooWideStopTheExportAndLeaveNoFile) {
    const struct {
        const char* update;
        const char* field;
        const char* failure;
    } cases[] = {
        {"UPDATE pXA1 SET BC=12345678901 WHERE Marca=13", "BC", "Eroare la exportul fisierului CAP1.DBF."},
        {"UPDATE pXA2 SET TCIDACC=1000000", "TCIDACC", "Eroare la exportul fisierului CAP2.DBF."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        // Both cases use the same month, so the rows are deleted at the end of each pass and
        // stored afresh here. The BC of the first case has 11 digits, one more than the 9999999999
        // that still fits.
        month(2010, 10, {});
        somtest::exec(QLatin1String(c.update));
        clearFolder();
        writerBoxes.clear();
        answer({QStringLiteral("CAP1.DBF")});
        auto w = open();
        decltest::Boxes boxes;
        w->ExportFiles();
        // Exactly one message: the other chapter of the same export meets no refusal from the
        // writer.
        ASSERT_EQ(writerBoxes.size(), 1);
        EXPECT_TRUE(writerBoxes[0].contains(QLatin1String(c.field))) << writerBoxes[0].toStdString();
        // Looked for among the messages rather than compared with the whole list, since the window
        // reports on the other file as well.
        EXPECT_TRUE(boxes.texts().contains(QLatin1String(c.failure))) << boxes.texts().join(u'|').toStdString();
        const QString file = QLatin1String(c.field) == QLatin1String("BC") ? QStringLiteral("CAP1.dbf")
                                                                             : QStringLiteral("CAP2.dbf");
        // The folder was emptied just before, so a file found here could only be left over from
        // the refused write.
        EXPECT_FALSE(QFile::exists(folder.filePath(file)));
        somtest::exec(QStringLiteral("DELETE FROM pXA1"));
        somtest::exec(QStringLiteral("DELETE FROM pXA2"));
    }
}

TEST_F(SomExportTest, ArchivedMonthReadsTheArchiveTables) {
    // The rows go to the archive tables alone, so a file equal to the expected one can't have been
    // read from the current tables.
    month(2010, 7, {}, true);
    answer({QStringLiteral("CAP1.DBF")});
    auto w = open();
    EXPECT_EQ(w->periodLabel(), QStringLiteral(" 07.2010 (A) "));
    decltest::Boxes boxes;
    w->ExportFiles();
    EXPECT_EQ(boxes.texts(), (QStringList{created(QStringLiteral("CAP1.dbf")), created(QStringLiteral("CAP2.dbf"))}));
    // REC is NULL in all six rows here, while the expected file was made for a mix of NULL and
    // blank; both are written the same way.
    EXPECT_EQ(written(QStringLiteral("CAP1.dbf")), golden(QStringLiteral("CAP1_2010L07.dbf")));
    EXPECT_EQ(written(QStringLiteral("CAP2.dbf")), golden(QStringLiteral("CAP2_2010L07.dbf")));
    EXPECT_TRUE(modDecSom::Cap2Sql(Cap2Format::F2010L07).contains(QStringLiteral(" FROM pArhXA2")));
}

}  // namespace

}  // namespace corvalt::declarations
