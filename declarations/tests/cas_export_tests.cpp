// The pension declaration's export window: the A11 and A12 files of the ordinary
// declaration, of the professional incomes and of the technical-unemployment edition,
// byte for byte against the files derived by hand (golden/cas_dbf.py, listed in
// golden/CAS_DBF.md); the folder rules; the boxes that clear each other; the failures.
//
// The month (2024-05, 21 working days): four insured rows, A "ANDREI ION" with CM 3,
// B "D'ARC ȘTEFAN ȚONE" rectifying with no contract code, C "POPA MARIA" with CM 6 (a
// professional income), D "VLAD DAN" with CM 2; the technical-unemployment edition has
// one row for A.
#include <QCheckBox>

#include <algorithm>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "declarations/frmC_ExDecCAS.h"
#include "declarations/modDecCAS.h"
#include "declarations/modDecCASPrel.h"
#include "declarations/modDecCASST.h"
#include "declarations/modDecITM.h"
#include "decl_support.h"
#include "released_files.h"
#include "platform/dbf/DbfReader.h"
#include "platform/value/testing/LocalClock.h"
#include "platform/value/testing/TestFolders.h"
#include "shell/Globals.h"
#include "shell/modDBF.h"

namespace corvalt::declarations {

namespace {

using corvalt::Value;
using declarations::frmC_ExDecCAS;
using modDecCAS::CasExport;

const QString kEmployerColumns = QStringLiteral(
    "Cod_Unit,AN,LN,Den,CF,CNPA,Rj,Rn,Ra,DCZZ,DCLL,DCAA,NrF,B1,F1,C1,A_Loca,A_Str,A_Nr,Telefon,A_Jud,A_Sect,E_mail,"
    "CodCaen,TipD");
const QString kEmployerValues = QStringLiteral(
    "1,2024,5,'EXEMPLU PRODUCTIE SRL',1234567,0,'J40',1234,2001,10,6,2024,1,'BANCA TRANSILV','SUC. CENTRU',"
    "'RO49AAAA1B31007593840000','BUCURESTI','FABRICII','1',212223344,'B',3,'office@exemplu.ro','2511','0'");

class CasExportTest : public decltest::DeclTest {
protected:
    void SetUp() override {
        DeclTest::SetUp();
        GCf_ZiNorm = 21;
        GCf_C_CASamBp = Value(0.5);
        exec(QStringLiteral("INSERT INTO pXA12 (") + kEmployerColumns +
             QStringLiteral(",CASAn,BASS,CASS145,CASVir,CAAMBP,NrCazBoala,NrZPBoala,SumaBoala,TPP,TBASS,TBASS_N,"
                            "CASAn_CM,Contr_CM,FS,NrM) VALUES (") +
             kEmployerValues + QStringLiteral(",1500,200,0,1300,30,1,5,200,5,200,200,100,50,99999,9.99)"));
        exec(QStringLiteral("INSERT INTO pXA12ST (") + kEmployerColumns +
             QStringLiteral(",NrM,FS,FSN,CASS,CASAn,CASVir) VALUES (") + kEmployerValues +
             QStringLiteral(",1.00,1500,1500,375,300,300)"));
        const QString insured = QStringLiteral(
            "INSERT INTO pXA11 (Cod_Unit,AN,LN,Marca,CF,RJ,Nume,CNP,CM,Norma,TT,NN,DD,SS,PP,TV,TVN,TVD,TVS,CASAT,"
            "CASTOT,BASS,PPBASS,TIPD,TIPR,Ind_CS) VALUES ");
        exec(insured + QStringLiteral("(1,2024,5,4,999,'XXX','VLAD DAN',1750404400044,2,8,21,0,0,21,0,2500,0,0,"
                                      "2500,625,625,0,0,'0',NULL,1)"));
        exec(insured + QStringLiteral("(1,2024,5,1,999,'XXX','ANDREI ION',1800101400011,3,8,21,21,0,0,0,3000,3000,"
                                      "0,0,750,750,0,0,NULL,NULL,0)"));
        exec(insured + QStringLiteral("(1,2024,5,2,999,'XXX','D''ARC ȘTEFAN ȚONE',2900202400022,NULL,8,21,11,5,0,"
                                      "5,2000,1200,800,0,500,500,200,5,'1','M',0)"));
        exec(insured + QStringLiteral("(1,2024,5,3,999,'XXX','POPA MARIA',2850303400033,6,4,10,10,0,0,0,1000,1000,"
                                      "0,0,250,250,0,0,'0',NULL,0)"));
        // Another month's row, which no file of May carries.
        exec(insured + QStringLiteral("(1,2024,4,5,999,'XXX','ALTA LUNA',1700505400055,0,8,20,20,0,0,0,900,900,0,0,"
                                      "225,225,0,0,'0',NULL,0)"));
        exec(QStringLiteral(
            "INSERT INTO pXA11ST (Cod_Unit,AN,LN,Marca,Nume,CNP,CM,Norma,TT,NN,TV,TVN,CASAT,CASTOT) VALUES "
            "(1,2024,5,1,'ANDREI ION',1800101400011,3,8,10,10,1500,1500,375,375)"));
        GCf_DenUnit = Value(QStringLiteral("EXEMPLU PRODUCTIE SRL"));
        ASSERT_TRUE(folder.isValid());
        modDBF::SetMessageBox([this](const QString& text, const QString&, int) {
            writerBoxes << text;
            return 1;
        });
    }
    void TearDown() override {
        modDecITM::SetFileChooser({});
        modDBF::SetMessageBox({});
        DeclTest::TearDown();
    }

    // The dialogs answer `answers` in turn ("" cancels), each a name in the folder.
    void answer(QStringList answers) {
        modDecITM::SetFileChooser([this, answers](const QString& title, const QString&, const QString&) mutable {
            dialogs << title;
            if (answers.isEmpty()) return QString();
            const QString name = answers.takeFirst();
            return name.isEmpty() ? QString() : folder.filePath(name);
        });
    }
    std::unique_ptr<frmC_ExDecCAS> open(int kind) {
        auto w = std::make_unique<frmC_ExDecCAS>();
        EXPECT_TRUE(w->Init(kind));
        return w;
    }
    QString created(const QString& name) const {
        return QStringLiteral("Fisierul ") + QDir::toNativeSeparators(folder.filePath(name)) +
               QStringLiteral(" a fost creat.");
    }
    QByteArray written(const QString& name) const {
        QFile f(folder.filePath(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QByteArray golden(const QString& name) {
        QFile f(corvalt::testing::testFolder("CORVALT_DECLARATIONS_GOLDEN") + QLatin1Char('/') + name);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    void tick(frmC_ExDecCAS& w, std::initializer_list<int> on) {
        for (int i = 0; i < 4; ++i) w.box(i)->setChecked(std::find(on.begin(), on.end(), i) != on.end());
    }

    QTemporaryDir folder;
    QStringList dialogs;
    QStringList writerBoxes;
    corvalt::testing::FixedLocalNow clock{corvalt::Date::fromYmd(2024, 6, 5)};
};

// The layouts the export writes are those of the expected files, each variant's: the
// golden files' headers give the fields, their order, types, widths and decimals, and
// the record's length (the files as first released, and a field added after them, are
// held by DeclarationFieldTable.TheFilesBeginWithTheFieldsTheyWereHandedInWith).
TEST_F(CasExportTest, LayoutsKeepTheirFieldsAndWidths) {
    const modDBF::DBFLayout a11 = modDecCAS::GetStruDecCAS_A11();
    const modDBF::DBFLayout a12 = modDecCAS::GetStruDecCAS_A12();
    const struct {
        const char* golden;
        const modDBF::DBFLayout& layout;
    } cases[] = {
        {"A11_ordinary.dbf", a11}, {"A11_professional.dbf", a11}, {"A11_tech.dbf", a11},
        {"A12_ordinary.dbf", a12}, {"A12_professional.dbf", a12}, {"A12_tech.dbf", a12},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        const QByteArray file = released::GoldenFile(c.golden);
        ASSERT_FALSE(file.isEmpty());
        EXPECT_EQ(released::Described(c.layout), released::Described(released::HeaderFields(file)));
        int length = 1;
        for (const auto& f : c.layout) length += f.Length;
        EXPECT_EQ(length, released::RecordLength(file));
    }
    EXPECT_EQ(a12[45].Name, QStringLiteral("E-mail"));
    EXPECT_EQ(a12[10].Decimals, 2);  // NrM
    EXPECT_EQ(a12[72].Decimals, 3);  // PCAMBP
}

// Each variant's two files against the files derived by hand; read back field by field.
TEST_F(CasExportTest, FilesOfEachVariantByteForByte) {
    const struct {
        int kind;
        std::initializer_list<int> boxes;
        const char* a11;
        const char* a12;
        QStringList answers;
        QStringList messages;
    } cases[] = {
        {0, {0, 1}, "A11_ordinary.dbf", "A12_ordinary.dbf", {QStringLiteral("A11.DBF")},
         {QStringLiteral("A11.dbf"), QStringLiteral("A12.dbf")}},
        {0, {2, 3}, "A11_professional.dbf", "A12_professional.dbf", {QStringLiteral("A11.DBF")},
         {QStringLiteral("A11.dbf"), QStringLiteral("A12.dbf")}},
        {1, {0, 1}, "A11_tech.dbf", "A12_tech.dbf", {QStringLiteral("A11.DBF"), QStringLiteral("A12.DBF")},
         {QStringLiteral("A11.dbf"), QStringLiteral("A12.dbf")}},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.a11);
        // Each message names the file written, in the folder chosen.
        for (QString& m : c.messages) m = created(m);
        QDir(folder.path()).removeRecursively();
        QDir().mkpath(folder.path());
        answer(c.answers);
        auto w = open(c.kind);
        tick(*w, c.boxes);
        decltest::Boxes boxes;
        w->Export();
        EXPECT_EQ(boxes.texts(), c.messages);
        EXPECT_TRUE(writerBoxes.isEmpty()) << writerBoxes.join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(written(QStringLiteral("A11.dbf")), golden(QLatin1String(c.a11)));
        EXPECT_EQ(written(QStringLiteral("A12.dbf")), golden(QLatin1String(c.a12)));
    }
    // The reader takes the ordinary A11 back to the rows' values.
    corvalt::DbfReader reader;
    QDir(folder.path()).removeRecursively();
    QDir().mkpath(folder.path());
    answer({QStringLiteral("A11.DBF")});
    auto w = open(0);
    tick(*w, {0});
    decltest::Boxes boxes;
    w->Export();
    reader.Open(folder.filePath(QStringLiteral("A11.dbf")));
    ASSERT_EQ(reader.GetRecordCount(), 3);
    auto field = [&](int record, const char* name) {
        reader.Seek(record);
        return reader.GetValue(reader.GetFieldIndex(QLatin1String(name))).trimmed();
    };
    EXPECT_EQ(field(1, "NUME"), QStringLiteral("D'ARC ŞTEFAN ŢONE"));
    EXPECT_EQ(field(1, "CM"), QStringLiteral("0"));
    EXPECT_EQ(field(1, "TIPD"), QStringLiteral("R"));
    EXPECT_EQ(field(2, "CNP"), QStringLiteral("1750404400044"));
    EXPECT_EQ(field(0, "CF"), QStringLiteral("1234567"));
    EXPECT_EQ(field(0, "RJ"), QStringLiteral("J40"));
}

// The unit's telephone 0212345678 reaches the employer rows of both editions as the
// unit keeps it, however the row is made (its creation, the take-over's), and each A12
// file as the number its digits make, the field being a number; none writes 0.
TEST_F(CasExportTest, TheUnitsTelephoneKeepsItsZeroAndReachesA12AsANumber) {
    exec(QStringLiteral("UPDATE CFGCorvalt SET Telefon='0212345678'"));
    const struct {
        const char* how;
        bool (*make)();
    } makers[] = {
        {"creation", [] { return modDecCAS::SolveRecXA12(QString()); }},
        {"take-over", [] { return modDecCAS::EnsureEmployerRow(); }},
    };
    for (const auto& m : makers) {
        SCOPED_TRACE(m.how);
        exec(QStringLiteral("DELETE FROM pXA12"));
        exec(QStringLiteral("DELETE FROM pXA12ST"));
        modDeclaratii::RstDateUnit = modDeclaratii::GetRstDateUnit();
        ASSERT_TRUE(m.make());
        ASSERT_TRUE(modDecCAS::SolveRecXA12ST(QString()));
        for (const char* table : {"pXA12", "pXA12ST"}) {
            const Value v = scalar(QStringLiteral("SELECT Telefon FROM %1 WHERE Cod_Unit=1 AND AN=2024 AND LN=5")
                                       .arg(QLatin1String(table)));
            EXPECT_FALSE(v.isNumeric()) << table;
            EXPECT_EQ(v.toText(), QStringLiteral("0212345678")) << table;
        }
    }
    modDeclaratii::RstDateUnit.reset();
    const struct {
        const char* update;  // null: as taken over
        const char* written;
    } cases[] = {{nullptr, "212345678"}, {"UPDATE %1 SET Telefon=NULL", "0"}, {"UPDATE %1 SET Telefon=''", "0"}};
    for (const auto& c : cases) {
        for (const char* table : {"pXA12", "pXA12ST"})
            if (c.update) exec(QLatin1String(c.update).arg(QLatin1String(table)));
        for (int kind : {0, 1}) {
            SCOPED_TRACE(QStringLiteral("%1, kind %2").arg(QLatin1String(c.written)).arg(kind).toStdString());
            QDir(folder.path()).removeRecursively();
            QDir().mkpath(folder.path());
            answer({QStringLiteral("A11.DBF"), QStringLiteral("A12.DBF")});
            auto w = open(kind);
            tick(*w, {0, 1});
            decltest::Boxes boxes;
            w->Export();
            EXPECT_TRUE(writerBoxes.isEmpty()) << writerBoxes.join(QLatin1Char('\n')).toStdString();
            corvalt::DbfReader reader;
            reader.Open(folder.filePath(QStringLiteral("A12.dbf")));
            ASSERT_EQ(reader.GetRecordCount(), 1);
            reader.Seek(0);
            EXPECT_EQ(reader.GetValue(reader.GetFieldIndex(QStringLiteral("TELEFON"))).trimmed(),
                      QLatin1String(c.written));
        }
    }
}

TEST_F(CasExportTest, FolderRules) {
    // A name other than A11.DBF still writes A11.dbf; A12 lands beside it, replacing the
    // old one once the clerk has said Da.
    {
        answer({QStringLiteral("x.dbf")});
        QFile old(folder.filePath(QStringLiteral("A12.dbf")));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        auto w = open(0);
        decltest::Boxes boxes;
        QStringList asked;
        corvalt::widgets::testing::EveryBox replace{
            [&asked](const corvalt::widgets::Question& q) {
                asked << q.text;
                return corvalt::widgets::testing::EveryBox::buttonOf(q, QStringLiteral("Da"));
            },
            corvalt::widgets::testing::EveryBox::named(QStringLiteral("HalmereMessageBox"))};
        w->Export();
        ASSERT_EQ(asked.size(), 1);
        EXPECT_TRUE(asked[0].contains(QStringLiteral("A12.dbf exista deja"))) << asked[0].toStdString();
        EXPECT_EQ(dialogs, QStringList{QStringLiteral("Salvare anexa A11")});
        EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("x.dbf"))));
        EXPECT_EQ(written(QStringLiteral("A11.dbf")), golden(QStringLiteral("A11_ordinary.dbf")));
        EXPECT_EQ(written(QStringLiteral("A12.dbf")), golden(QStringLiteral("A12_ordinary.dbf")));
        EXPECT_EQ(w->a11Folder(), folder.path() + QLatin1Char('/'));
    }
    // A12 alone right after opening: no folder yet.
    for (int box : {1, 3}) {
        SCOPED_TRACE(box);
        writerBoxes.clear();
        auto w = open(0);
        tick(*w, {box});
        decltest::Boxes boxes;
        w->Export();
        EXPECT_EQ(writerBoxes, QStringList{QStringLiteral("Cale invalida ...  Calea nu poate fi vida ...")});
        EXPECT_EQ(boxes.texts(), QStringList{QStringLiteral("Eroare la exportul fisierului A12.DBF.")});
    }
    // Cancelling the A11 dialog: one box, and A12 still runs (and fails without a folder).
    {
        writerBoxes.clear();
        answer({QString()});
        auto w = open(0);
        decltest::Boxes boxes;
        w->Export();
        EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("Ati renuntat la exportul anexei A11 ..."),
                                              QStringLiteral("Eroare la exportul fisierului A12.DBF.")}));
    }
}

TEST_F(CasExportTest, BoxesClearTheOtherPairAndNoneIsRefused) {
    auto w = open(0);
    EXPECT_TRUE(w->box(0)->isChecked());
    EXPECT_TRUE(w->box(1)->isChecked());
    EXPECT_FALSE(w->box(2)->isChecked());
    EXPECT_FALSE(w->box(3)->isChecked());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Export declaratii CAS - EXEMPLU PRODUCTIE SRL"));
    w->box(3)->click();
    EXPECT_FALSE(w->box(0)->isChecked());
    EXPECT_FALSE(w->box(1)->isChecked());
    w->box(0)->click();
    EXPECT_FALSE(w->box(3)->isChecked());
    w->box(0)->click();  // unticking clears nothing
    EXPECT_FALSE(w->box(0)->isChecked());
    tick(*w, {});
    decltest::Boxes boxes;
    w->Export();
    EXPECT_EQ(boxes.texts(),
              QStringList{QStringLiteral("Nu ati selectat nici un fisier pentru export ...\nTrebuie bifata cel putin "
                                         "o optiune.")});
    EXPECT_TRUE(dialogs.isEmpty());
}

TEST_F(CasExportTest, FailuresAndTheArchivedMonth) {
    // No annex row: A11 fails reading the employer's identification; nothing is written.
    exec(QStringLiteral("DELETE FROM pXA12"));
    {
        answer({QStringLiteral("A11.DBF")});
        auto w = open(0);
        tick(*w, {0});
        decltest::Boxes boxes;
        w->Export();
        EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("Eroare la exportul anexei A11 ..."),
                                              QStringLiteral("Eroare la exportul fisierului A11.DBF ...")}));
        EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("A11.dbf"))));
    }
    // A norm of 0 refuses the ordinary A12 on both engines alike.
    EXPECT_THROW(modDecCAS::A12Sql(CasExport::Ordinary, 0, 0.5, 0), corvalt::Error);
    EXPECT_NO_THROW(modDecCAS::A12Sql(CasExport::TechUnemployment, 0, 0.5, 0));
    // The archived month reads only the archive twins.
    enterArchive();
    const modDecCAS::CasEmployerId id;
    for (CasExport v : {CasExport::Ordinary, CasExport::Professional, CasExport::TechUnemployment}) {
        const QString a11 = modDecCAS::A11Sql(v, id), a12 = modDecCAS::A12Sql(v, 21, 0.5, 0);
        EXPECT_TRUE(a11.contains(QStringLiteral(" FROM pArhXA11"))) << a11.toStdString();
        EXPECT_FALSE(a12.contains(QStringLiteral(" FROM pXA"))) << a12.toStdString();
    }
    leaveArchive();
}

}  // namespace

}  // namespace corvalt::declarations

namespace corvalt::declarations {
namespace {

// A second month exported into the folder of the first: the annexes keep the names the
// authority's program reads, so each file there of the name, in any letter case, is
// replaced only on the clerk's Da, A12 (written with no dialog of its own) as well as
// A11; every message names the file written. The dialog starts in the month's own
// folder ("2024-04", then "2024-05" beside it, not inside it), which is not left
// behind empty when the clerk picks another.
TEST_F(CasExportTest, ASecondMonthReplacesTheFirstMonthsFilesOnlyOnTheClerksDa) {
    QStringList starts;
    modDecITM::SetFileChooser([this, &starts](const QString&, const QString& start, const QString&) {
        starts << start;
        return folder.filePath(QStringLiteral("A11.DBF"));
    });
    const auto exportMonth = [this](int month) {
        GCf_L_s = int16_t(month);
        auto w = open(0);
        tick(*w, {0, 1});
        w->Export();
    };
    // April's employer row (its insured row is "ALTA LUNA"'s).
    exec(QStringLiteral("INSERT INTO pXA12 (") + kEmployerColumns + QStringLiteral(",CASAn,CASVir,NrM,FS) VALUES (") +
         QString(kEmployerValues).replace(QStringLiteral("1,2024,5,"), QStringLiteral("1,2024,4,")) +
         QStringLiteral(",225,225,1,900)"));
    // April: the folder is empty, nothing is asked.
    QStringList replaceQuestions;
    bool da = false;
    corvalt::widgets::testing::EveryBox host{
        [&](const corvalt::widgets::Question& q) {
            replaceQuestions << q.text;
            return corvalt::widgets::testing::EveryBox::buttonOf(q, da ? QStringLiteral("Da") : QStringLiteral("Nu"));
        },
        corvalt::widgets::testing::EveryBox::named(QStringLiteral("HalmereMessageBox"))};
    {
        decltest::Boxes boxes;
        exportMonth(4);
        EXPECT_EQ(boxes.texts(), (QStringList{created(QStringLiteral("A11.dbf")), created(QStringLiteral("A12.dbf"))}));
    }
    EXPECT_TRUE(replaceQuestions.isEmpty());
    const QByteArray aprilA11 = written(QStringLiteral("A11.dbf"));
    const QByteArray aprilA12 = written(QStringLiteral("A12.dbf"));
    ASSERT_FALSE(aprilA11.isEmpty());
    ASSERT_NE(aprilA11, golden(QStringLiteral("A11_ordinary.dbf")));

    // May, the clerk says Nu to both: April's files stay as they were.
    {
        decltest::Boxes boxes;
        exportMonth(5);
        EXPECT_EQ(boxes.texts(), (QStringList{QStringLiteral("Ati renuntat la exportul anexei A11 ..."),
                                              QStringLiteral("Ati renuntat la exportul anexei A12 ...")}));
    }
    ASSERT_EQ(replaceQuestions.size(), 2);
    EXPECT_TRUE(replaceQuestions[0].startsWith(QStringLiteral("Fisierul ") +
                                               QDir::toNativeSeparators(folder.filePath(QStringLiteral("A11.dbf"))) +
                                               QStringLiteral(" exista deja")))
        << replaceQuestions[0].toStdString();
    EXPECT_TRUE(replaceQuestions[0].endsWith(QStringLiteral("Il inlocuiti?")));
    EXPECT_TRUE(replaceQuestions[1].contains(QStringLiteral("A12.dbf exista deja")));
    EXPECT_EQ(written(QStringLiteral("A11.dbf")), aprilA11);
    EXPECT_EQ(written(QStringLiteral("A12.dbf")), aprilA12);

    // April's files under names in capitals (another program wrote them so): still the
    // same files; on Da they are replaced by May's and no second file of the name is left.
    QFile::rename(folder.filePath(QStringLiteral("A11.dbf")), folder.filePath(QStringLiteral("A11.DBF")));
    QFile::rename(folder.filePath(QStringLiteral("A12.dbf")), folder.filePath(QStringLiteral("a12.DBF")));
    replaceQuestions.clear();
    da = true;
    {
        decltest::Boxes boxes;
        exportMonth(5);
        EXPECT_EQ(boxes.texts(), (QStringList{created(QStringLiteral("A11.DBF")), created(QStringLiteral("a12.DBF"))}));
    }
    EXPECT_EQ(replaceQuestions.size(), 2);
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), (QStringList{QStringLiteral("A11.DBF"), QStringLiteral("a12.DBF")}));
    EXPECT_EQ(written(QStringLiteral("A11.DBF")), golden(QStringLiteral("A11_ordinary.dbf")));
    EXPECT_EQ(written(QStringLiteral("a12.DBF")), golden(QStringLiteral("A12_ordinary.dbf")));

    // The dialog started in the month's folder of the folder last chosen; left empty,
    // it went again.
    ASSERT_EQ(starts.size(), 3);
    EXPECT_TRUE(starts[0].endsWith(QStringLiteral("/2024-04"))) << starts[0].toStdString();
    EXPECT_EQ(starts[1], folder.filePath(QStringLiteral("2024-05")));
    EXPECT_EQ(starts[2], folder.filePath(QStringLiteral("2024-05")));
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).isEmpty());
    GCf_L_s = 5;
}

}  // namespace
}  // namespace corvalt::declarations
