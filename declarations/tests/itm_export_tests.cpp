// The labour-inspectorate export file: the one line of the month's row, byte for byte
// against files derived by hand (golden/IM_files.md), its name, the folder taken from
// the dialog without the typed name, the values as saved, and the rows the format
// cannot carry refused before any file is written.
#include "itm_support.h"
#include "platform/value/testing/TestFolders.h"

#include <QFileInfo>

namespace corvalt::declarations {

namespace {

using itmtest::ItmTest;
using itmtest::Row;
using corvalt::Value;

// Each pair is a column name and its value as SQL text, so strings carry their own single quotes
// and numbers stand bare. Columns left out, such as Bl and Tel, differ from Sc and CP, which are
// given as empty strings.
const Row kLegal = {{"CF", "1234567"},     {"CNPA", "0"},
                    {"Pref", "1"},         {"Den", "'EXEMPLU PRODUCTIE'"},
                    {"Suf", "1"},          {"CodJud", "41"},
                    {"Loc", "'BUCURESTI'"}, {"Sect", "3"},
                    {"Str", "'FABRICII'"}, {"Nr", "'1'"},
                    {"Sc", "''"},          {"CP", "''"},
                    {"Banca", "'BANCA TRANSILVANIA'"}, {"IBAN", "'RO49AAAA1B31007593840000'"},
                    {"Rectif", "0"},       {"CodProc", "0"},
                    {"NrAng", "12"},       {"FS", "12345"},
                    {"ComDat", "93"},      {"ComAch", "93"},
                    {"NRep", "'POPESCU'"}, {"PRep", "'ION'"},
                    {"FRep", "'ADMINISTRATOR'"}};

// The reverse of kLegal in its identifiers: CF is 0 and CNPA is filled. It also brings letters
// with diacritics, a comma inside FRep, and ComDat and ComAch that differ (3 and 5).
Row natural() {
    return {{"CF", "0"},
            // 180010140001 under 279146358279: 2 + 56 + 4 + 3 + 20 + 9 = 94 = 11 x 8 + 6:
            // the control digit 6.
            {"CNPA", "1800101400016"},
            {"Pref", "2"},
            {"Den", QStringLiteral("'POPESCU ȘTEFAN'")},
            {"Suf", "0"},
            {"CodJud", "22"},
            {"Loc", QStringLiteral("'Iași'")},
            {"Sect", "0"},
            {"Str", QStringLiteral("'LĂPUȘNEANU'")},
            {"Nr", "''"},
            {"Bl", "'A1'"},
            {"Sc", "'2'"},
            {"Ap", "'14'"},
            {"CP", "'700000'"},
            {"Tel", "'0232111222'"},
            {"eMail", "'pf@exemplu.ro'"},
            {"Banca", "'CEC'"},
            {"IBAN", "'RO09CECEIS00000000000001'"},
            {"Rectif", "1"},
            {"CodProc", "1"},
            {"NrAng", "2"},
            {"FS", "1000"},
            {"ComDat", "3"},
            {"ComAch", "5"},
            {"NRep", "'POPESCU'"},
            {"PRep", QStringLiteral("'ȘTEFAN'")},
            {"FRep", "'TITULAR, ASOCIAT'"}};
}

Row bankrupt() {
    Row r = kLegal;
    // The values are changed in place because appending them would name a column twice in the row.
    // v is a reference into the copy r, so kLegal stays as it was, and QLatin1String compares the
    // text of the names where == on two char pointers would compare addresses.
    for (auto& [c, v] : r) {
        if (QLatin1String(c) == QLatin1String("CodProc")) v = QStringLiteral("-1");
        if (QLatin1String(c) == QLatin1String("FS")) v = QStringLiteral("12345.5");
        if (QLatin1String(c) == QLatin1String("ComAch")) v = QStringLiteral("90");
    }
    // None of these columns occurs in kLegal, so they can be appended without a duplicate.
    r.insert(r.end(), {{"Falim", "1"},
                       {"DataIncL", "'2009-03-05'"},
                       {"CFL", "2345678"},
                       {"DenL", "'LICHIDATOR SPRL'"},
                       {"CodJudL", "5"},
                       {"LocL", "'ORADEA'"},
                       {"SectL", "0"},
                       {"StrL", "'REPUBLICII'"},
                       {"NrL", "'10'"},
                       {"CPL", "'410000'"},
                       {"eMailL", "'lichidator@exemplu.ro'"},
                       {"TelL", "'0259000000'"}});
    return r;
}

// A golden file that cannot be opened gives a marker text instead of an empty array, so the
// comparison fails visibly and cannot match an empty export.
QByteArray golden(const char* name) {
    QFile f(corvalt::testing::testFolder("CORVALT_DECLARATIONS_GOLDEN", "/") + QLatin1String(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no golden file>");
}

class ItmExportTest : public ItmTest {
protected:
    // Exports through the window into the test folder, a typed name given.
    void exportFile(decltest::Boxes& boxes) {
        // The caller's Boxes must exist before this call, because the messages raised during the
        // export are read from it afterwards.
        Q_UNUSED(boxes);
        chooseFile(dir.filePath(QStringLiteral("typed-name.txt")));
        auto* w = openWindow();
        // A failed ASSERT leaves this helper but not the calling test, which goes on to its own
        // checks.
        ASSERT_NE(w, nullptr);
        w->Exp_DecITM();
    }
    // The name is worked out anew on each call from the current working month, so a test that
    // changes the month must do so before asking for the path.
    QString written() const { return dir.filePath(modDecITM::ExportFileName()); }
};

TEST_F(ItmExportTest, LinesMatchTheFilesDerivedByHand) {
    const struct {
        const char* golden;
        int persFiz;
        Row row;
    } cases[] = {{"IM_legal.TXT", 0, kLegal}, {"IM_natural.TXT", 1, natural()}, {"IM_bankrupt.TXT", 0, bankrupt()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        // The three cases share one month and therefore one file name. Row and file are both
        // removed first, so a leftover from the previous case cannot satisfy the comparison.
        exec(QStringLiteral("DELETE FROM pXITM"));
        QFile::remove(written());
        insertRow(c.row);
        // The natural-person flag has to match the row and be set before exportFile opens the
        // window.
        GCf_PersFiz = Value(int32_t(c.persFiz));
        decltest::Boxes boxes;
        exportFile(boxes);
        EXPECT_EQ(fileBytes(written()), golden(c.golden));
        // The dialog's answer supplies the folder and nothing else: the typed name must not appear
        // on disk.
        EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("typed-name.txt"))));
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_EQ(boxes.shown.back().text,
                  QStringLiteral("Fisierul IM202405.TXT a fost creat in ...\n\n") + dir.path() + QLatin1Char('/'));
        closeWindow();
    }
}

TEST_F(ItmExportTest, JanuaryOf2006NamesTheFileAndQuotesMonthAndYear) {
    // The working month is held in the configuration table and in two globals; both are moved so
    // that they agree.
    exec(QStringLiteral("UPDATE CFGCorvalt SET AnDeLucru=2006, LunaDeLucru=1"));
    GCf_A_s = 2006;
    GCf_L_s = 1;
    insertRow(kLegal);
    EXPECT_EQ(modDecITM::ExportFileName(), QStringLiteral("IM200601.TXT"));
    decltest::Boxes boxes;
    exportFile(boxes);
    const QByteArray bytes = fileBytes(dir.filePath(QStringLiteral("IM200601.TXT")));
    // Month 1 is padded to "01" and quoted like the year, while the fiscal code that follows
    // stands bare.
    EXPECT_TRUE(bytes.startsWith("\"01\",\"2006\",1234567,")) << bytes.constData();
}

TEST_F(ItmExportTest, TheFileHoldsWhatWasSavedNotWhatIsTyped) {
    insertRow(kLegal);
    decltest::Boxes boxes;
    chooseFile(dir.filePath(QStringLiteral("x.txt")));
    auto* w = openWindow();
    ASSERT_NE(w, nullptr);
    key(w, Qt::Key_F6);
    // Typing counts as an unsaved edit only if F6 really brought the window into mode 2, so the
    // test stops here otherwise.
    ASSERT_EQ(w->mode(), 2);
    auto* den = qobject_cast<fernholt::DBTextBox*>(w->control(QStringLiteral("DBtx_DenUnit")));
    den->setText(QStringLiteral("NUME NESALVAT"));
    w->Exp_DecITM();
    const QByteArray bytes = fileBytes(written());
    // Both checks are needed: the absence of the typed name alone would also hold for an empty
    // file.
    EXPECT_TRUE(bytes.contains("\"EXEMPLU PRODUCTIE\"")) << bytes.constData();
    EXPECT_FALSE(bytes.contains("NESALVAT"));
}

TEST_F(ItmExportTest, CancelledDialogWritesNothing) {
    insertRow(kLegal);
    decltest::Boxes boxes;
    // An empty path stands for a cancelled dialog. The row itself is exportable, so the
    // cancellation is what keeps the file from being written.
    chooseFile(QString());
    auto* w = openWindow();
    ASSERT_NE(w, nullptr);
    w->Exp_DecITM();
    EXPECT_TRUE(boxes.texts().contains(QStringLiteral("Ati renuntat la exportul declaratiei IM ...")));
    // The whole folder is checked, so a file under any name would fail the test.
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());
}

// A value the line cannot carry stops the export, naming the field; no file, and an
// earlier file of the month stays as it was.
TEST_F(ItmExportTest, ValuesTheLineCannotCarryStopTheExport) {
    // The cases cover characters outside the accepted set, double quotes, and commas in Loc and
    // DenL. The liquidator fields are checked too, although kLegal sets neither Falim nor CodProc
    // to a bankruptcy value.
    const struct {
        const char* column;
        QString value;
        QString named;  // in the error's description
    } cases[] = {
        {"Den", QStringLiteral("'SC ЖAR'"), QStringLiteral("Den contine caracterul 'Ж'")},
        {"Den", QStringLiteral("'A\"B'"), QStringLiteral("Den contine ghilimele")},
        {"Loc", QStringLiteral("'X,Y'"), QStringLiteral("Loc contine virgula")},
        {"DenL", QStringLiteral("'L,M'"), QStringLiteral("DenL contine virgula")},
        {"FRep", QStringLiteral("'A\"'"), QStringLiteral("FRep contine ghilimele")},
        {"eMailL", QStringLiteral("'a中b'"), QStringLiteral("eMailL contine caracterul")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.named.toStdString());
        exec(QStringLiteral("DELETE FROM pXITM"));
        insertRow(kLegal);
        // The bad value is written straight to the table, past the window's controls, so it is the
        // export that has to refuse it. The two-argument arg fills both places in one pass,
        // leaving any percent sign inside the value alone.
        exec(QStringLiteral("UPDATE pXITM SET %1=%2").arg(QLatin1String(c.column), c.value));
        // The old file sits under the exact name the export would use and is closed so its bytes
        // are on disk. An export that opened its target before checking the values would leave it
        // empty instead of "old".
        QFile old(written());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old");
        old.close();
        decltest::Boxes boxes;
        exportFile(boxes);
        ASSERT_FALSE(boxes.shown.empty());
        EXPECT_TRUE(boxes.shown.back().text.startsWith(QStringLiteral("Eroare la exportul declaratiei IM ...")));
        EXPECT_TRUE(boxes.shown.back().text.contains(c.named)) << boxes.shown.back().text.toStdString();
        EXPECT_EQ(fileBytes(written()), QByteArray("old"));
        closeWindow();
    }
}

// The counterpart of the refused comma in Loc: in NRep it is allowed, stays inside the quotes, and
// PRep still follows as the next field.
TEST_F(ItmExportTest, CommaInTheRepresentativeIsWritten) {
    Row r = kLegal;
    // kLegal has no eMail, so it is appended, while NRep is already there and is overwritten in
    // the loop.
    r.push_back({"eMail", "'a@b.ro'"});
    for (auto& [c, v] : r)
        if (QLatin1String(c) == QLatin1String("NRep")) v = QStringLiteral("'POPESCU, JR'");
    insertRow(r);
    decltest::Boxes boxes;
    exportFile(boxes);
    EXPECT_TRUE(fileBytes(written()).contains("\"POPESCU, JR\",\"ION\""));
}

}  // namespace

}  // namespace corvalt::declarations
