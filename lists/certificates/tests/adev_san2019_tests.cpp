// The health-insurance certificate of the 2019 form (type 8) on the personnel fixture
// (struct_pers_support.h) with the data of this file, May 2024:
//   the unit's row with its address, telephone and fax;
//   Popescu Ion (1): three co-insured persons declared (Elena, Andrei, Ilie), one more
//     not declared (Maria);
//   Ionescu-Dumitrescu-Popovici Maria-Magdalena Alexandra (2), a woman: five declared
//     (the Stan family), an identity document of kind 7 issued in Cluj-Napoca;
//   Vasilescu Dan (3): none, no hire date, sector 3, issued by "SPCLEP Cluj".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTest>

#include <set>
#include <tuple>

#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "lists/certificates/LsAdevSanatate2019.h"
#include "lists/certificates/tests/adev_tmpl_support.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/print/PreviewDialog.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::adevsan2019 {
namespace {

// The tests print through this one grid of the window, so whatever a certificate leaves in it
// would show up in the next one. Several tests below lean on that.
constexpr int kGrid = 4;

// The cells of the template as authored: the fixed texts and the cells left for the
// builder (no text), with the merges and the row count.
struct TemplateModel {
    // Keyed by (row, column) as the template's JSON gives them. A cell with a "text" key counts as
    // fixed even when its text is empty.
    std::map<std::pair<int, int>, QString> fixed;
    std::set<std::pair<int, int>> variable;
    // Corners in the order r1, c1, r2, c2, the same order as Shown::spans, so that the two sets
    // can be compared directly.
    std::set<std::tuple<int, int, int, int>> spans;
    int rows = 0, cols = 0;
};

// Reads the built-in copy of the template, not the one in AdevTemplateFolder() that a test further
// down overwrites. If the file does not open or is not valid JSON, the model comes back with zero
// rows and empty sets, so a test whose loops run over it must first check that it holds something.
TemplateModel readTemplate() {
    TemplateModel m;
    QFile f(QLatin1String(lists::kBuiltInAdevTemplates) + QStringLiteral("AdeverintaSanatate2019.ogl"));
    if (!f.open(QIODevice::ReadOnly)) return m;
    const QJsonObject doc = QJsonDocument::fromJson(f.readAll()).object();
    m.rows = doc[QStringLiteral("grid")].toObject()[QStringLiteral("rows")].toInt();
    m.cols = doc[QStringLiteral("grid")].toObject()[QStringLiteral("cols")].toInt();
    for (const QJsonValue& v : doc[QStringLiteral("cells")].toArray()) {
        const QJsonObject c = v.toObject();
        const std::pair<int, int> at{c[QStringLiteral("r")].toInt(), c[QStringLiteral("c")].toInt()};
        // The presence of the key, not its value, separates the cells of the template from those
        // the builder fills.
        if (c.contains(QStringLiteral("text")))
            m.fixed[at] = c[QStringLiteral("text")].toString();
        else
            m.variable.insert(at);
    }
    for (const QJsonValue& v : doc[QStringLiteral("spans")].toArray()) {
        const QJsonArray s = v.toArray();
        m.spans.insert({s[0].toInt(), s[1].toInt(), s[2].toInt(), s[3].toInt()});
    }
    return m;
}

class AdevSan2019Test : public adevtmpl::AdevTemplateTest {
protected:
    // The base fixture comes first because the statements below are mostly UPDATEs of rows it must
    // already have inserted; an UPDATE that matches no row changes nothing and raises no error.
    // The registration comes before a test opens the certificate window.
    void SetUp() override {
        AdevTemplateTest::SetUp();
        marker("AdeverintaSanatate2019");
        mod_LsAdev::RegisterLsAdevSanatate2019();
        // Sex 0 yields "Domnul" and 1 yields "Doamna" in the expectations. InDecAsS decides
        // whether a co-insured person is printed: employee 1 gets four rows here, the second with
        // 0, and the tests expect the other three in the order of these inserts, which is not
        // alphabetical.
        const char* const rows[] = {
            "UPDATE CFGCorvalt SET AdrLoc = 'Bucuresti', AdrStr = 'Fabricii', AdrNr = '1', Telefon = 213334455, "
            "Fax = 213334456 WHERE CodNod = 1 AND AnDeLucru = 2024 AND LunaDeLucru = 5",
            "UPDATE pPerson SET Sex = 0 WHERE Cod_Unit = 1 AND Marca = 1",
            "UPDATE pPerson SET Sex = 1, AI_Ser = 'CJ', AI_Nr = '654321', AI_Elib = 'Politia Cluj-Napoca', "
            "AI_DatEl = '2018-04-20', Adr_Loc = 'Cluj-Napoca', Adr_Str = 'Memorandumului', Adr_Nr = '28' "
            "WHERE Cod_Unit = 1 AND Marca = 2",
            "UPDATE pPerson SET Sex = 0, DataUnit = NULL, AI_Elib = 'SPCLEP Cluj', Adr_Loc = 'Bucuresti', "
            "Adr_Sec = 3, Adr_Jud = 'Bucuresti' WHERE Cod_Unit = 1 AND Marca = 3",
            "INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, Prenume, CNP_PersIn, InDecAsS) VALUES "
            "(1, 2024, 5, 1, 'Popescu', 'Elena', '2820303400031', 1)",
            "INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, Prenume, CNP_PersIn, InDecAsS) VALUES "
            "(1, 2024, 5, 1, 'Popescu', 'Maria', '2500101400016', 0)",
            "INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, Prenume, CNP_PersIn, InDecAsS) VALUES "
            "(1, 2024, 5, 1, 'Popescu', 'Andrei', '5100101400013', 1)",
            "INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, Prenume, CNP_PersIn, InDecAsS) VALUES "
            "(1, 2024, 5, 1, 'Popescu', 'Ilie', '1500404400041', 1)",
        };
        for (const char* r : rows) DBConn->Execute(QLatin1String(r));
        // Five persons are two more than the three lines the template has for them, which is what
        // forces two rows to be inserted for employee 2.
        const char* const stan[][2] = {{"Ana", "2900101120011"},
                                       {"Dan", "1900202120022"},
                                       {"Ioana", "6100303120033"},
                                       {"Mihai", "5120404120044"},
                                       {"Vlad", "5150505120055"}};
        for (const auto& p : stan)
            DBConn->Execute(QStringLiteral("INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, Prenume, CNP_PersIn, "
                                           "InDecAsS) VALUES (1, 2024, 5, 2, 'Stan', '%1', '%2', 1)")
                                .arg(QLatin1String(p[0]), QLatin1String(p[1])));
    }
    // The picture is a file and would outlive the test, changing the layout of whichever test runs
    // next. Removing a file that is not there merely returns false, so tests that made no picture
    // pass through here as well.
    void TearDown() override {
        QFile::remove(picturePath());
        AdevTemplateTest::TearDown();
    }
    // The path must match the one the builder looks at: the tests switch the picture header on and
    // off by nothing more than the presence of this file.
    static QString picturePath() {
        QString folder;
        wfZorvexInterface::Wrk().GetHostFolder(folder);
        return folder + QStringLiteral("/Antet/antet_adevsan.jpg");
    }
    // Sets the state both ways, so a case does not depend on what the one before it left on disk.
    // The helper has to return void because ASSERT_TRUE can be used only in such a function.
    static void headerPicture(bool present) {
        if (!present) {
            QFile::remove(picturePath());
            return;
        }
        // QImage::save does not create folders, so the one holding the picture is made first;
        // mkpath also succeeds when it already exists.
        QDir().mkpath(QFileInfo(picturePath()).path());
        QImage img(60, 20, QImage::Format_RGB32);
        img.fill(Qt::darkGray);
        ASSERT_TRUE(img.save(picturePath(), "JPG"));
    }
    // Replaces the whole text, so an empty string wipes the purpose typed for the previous
    // certificate.
    void purpose(lists::frmC_Adev* w, const QString& text) {
        control<QLineEdit>(w, QStringLiteral("Tx_Serv"))->setText(text);
    }

    // What the preview showed of one certificate.
    struct Shown {
        // Holds the number of previews shown and, when a PDF was asked for, the text read back
        // from it.
        liststesting::Printed printed;
        // Non-empty cells only, keyed by (row, column) counted from 1. The tests expect at() to
        // give an empty string for a cell that is not here.
        Cells cells;
        int rows = 0, cols = 0;
        std::set<int> hidden;
        std::set<std::tuple<int, int, int, int>> spans;
        double marginTop = 0, marginLeft = 0;
        // Tells that the page setup names a header picture, not which one.
        bool picture = false;
    };
    // The certificate of `marca` numbered `number`, with the purpose text (set once the
    // employee is chosen, as the clerk does); the PDF read back and the first page kept
    // as `png` when asked.
    Shown print(lists::frmC_Adev* w, int marca, int number, const QString& purposeText = QString(), bool withPdf = false,
                const QString& png = QString()) {
        // The employee goes first and the purpose after, and the purpose is written even when
        // empty, so that a print without one does not inherit the text of the print before.
        choose(w, marca);
        purpose(w, purposeText);
        Shown s;
        // Calls the certificate's entry point directly with the window's handOver(), without going
        // through the keyboard. The second callback copies what it needs while the preview is up,
        // because the next certificate rewrites the same grid. If nothing is previewed the
        // callback does not run and s keeps zero rows and no cells, which is why most tests assert
        // previews == 1 before reading cells.
        s.printed = liststesting::PrintGrid(
            w->printGrid(kGrid), withPdf, [&] { mod_LsAdev::SelLsAdev(w->handOver(), marca, number, {}); }, 0,
            [&](const corvalt::print::TabulorGrid& g) {
                s.rows = g.GetRowCount();
                s.cols = g.GetColCount();
                for (int r = 1; r <= g.GetRowCount(); ++r) {
                    // A hidden row is recorded, but its cells are still read below, so a test can
                    // tell a row that was hidden from one that was also emptied.
                    if (!g.sheet().rowShown(r)) s.hidden.insert(r);
                    for (int c = 1; c <= g.GetColCount(); ++c)
                        if (!g.GetCellValue(r, c).isEmpty()) s.cells[{r, c}] = g.GetCellValue(r, c);
                }
                for (const corvalt::print::Span& sp : g.sheet().spans()) s.spans.insert({sp.r1, sp.c1, sp.r2, sp.c2});
                s.marginTop = g.pageSetup().marginTop;
                s.marginLeft = g.pageSetup().marginLeft;
                s.picture = !g.pageSetup().headerPicture.isEmpty();
                if (!png.isEmpty()) keepFirstPage(png);
            });
        return s;
    }
    using AdevTemplateTest::at;
    // Declaring an overload named at here would hide the one of the base class; the
    // using-declaration above keeps that one visible for the test that works with bare Cells.
    static QString at(const Shown& s, int r, int c) { return AdevTemplateTest::at(s.cells, r, c); }
    // Five signers ticked on both sides: the first four entries fill each side.
    static void everySigner(lists::frmC_Adev* w) {
        signer(w, 1, QStringLiteral("Ionescu Maria"), QStringLiteral("Director"), true, true);
        signer(w, 2, QStringLiteral("Stanescu Stefan"), QStringLiteral("Contabil sef"), true, true);
        signer(w, 3, QStringLiteral("Georgescu Ana"), QStringLiteral("Sef resurse umane"), true, true);
        signer(w, 4, QStringLiteral("Marin Radu"), QStringLiteral("Jurist"), true, true);
        // A signer takes two rows, capacity then name, so four of them fill rows 23 to 30. This
        // fifth one is there to be left out.
        signer(w, 5, QStringLiteral("Dobre Ilie"), QStringLiteral("Economist"), true, true);
    }
};

TEST_F(AdevSan2019Test, TheNumberCellIsEmptyBelowOne) {
    lists::frmC_Adev* w = open(8);
    ASSERT_TRUE(w);
    struct Case {
        int number;
        const char* text;
    };
    // Zero and a negative number both leave the cell blank rather than printing "0" or "-3"; 1 is
    // the first value that shows.
    for (const Case c : {Case{0, ""}, Case{-3, ""}, Case{1, "1"}, Case{125, "125"}}) {
        const Shown s = print(w, 1, c.number);
        EXPECT_EQ(s.printed.previews, 1) << c.number;
        EXPECT_EQ(at(s, 7, 4), QLatin1String(c.text)) << c.number;
        // The date beside the number is printed whether or not there is a number.
        EXPECT_EQ(at(s, 7, 11), QStringLiteral("10.06.2024")) << c.number;
    }
}

TEST_F(AdevSan2019Test, TheCoInsuredLinesFromRowSixteenMoveTheRowsBelowWhenFull) {
    lists::frmC_Adev* w = open(8);
    ASSERT_TRUE(w);
    signer(w, 1, QStringLiteral("Ionescu Maria"), QStringLiteral("Director"), true, false);
    const TemplateModel model = readTemplate();
    // The row numbers written out below, from 16 down to 35, hold for a template of 35 rows. A
    // template that could not be read has zero rows and stops here too.
    ASSERT_EQ(model.rows, 35);
    struct Case {
        int marca;
        std::vector<const char*> names;  // rows 16 on
        std::vector<const char*> cnps;
        // The persons beyond the third: three or fewer give 0, five give 5 - 3 = 2.
        int moved;  // rows inserted before the closing sentence
        const char* receipt;
    };
    // The employee with no co-insured persons is printed right after the one with three, so names
    // left behind in rows 16 to 18 would be caught.
    const Case cases[] = {
        {1, {"Popescu Elena", "Popescu Andrei", "Popescu Ilie"}, {"2820303400031", "5100101400013", "1500404400041"}, 0,
         "Domnul"},
        {3, {}, {}, 0, "Domnul"},
        {2,
         {"Stan Ana", "Stan Dan", "Stan Ioana", "Stan Mihai", "Stan Vlad"},
         {"2900101120011", "1900202120022", "6100303120033", "5120404120044", "5150505120055"},
         2,
         "Doamna"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marca);
        const Shown s = print(w, c.marca, 4, QStringLiteral("medicul de familie"));
        ASSERT_EQ(s.printed.previews, 1);
        EXPECT_EQ(s.rows, model.rows + c.moved);
        const int lines = std::max(3, int(c.names.size()));
        for (int i = 0; i < lines; ++i) {
            // Lines without a person are checked as well and must be blank in both columns.
            const bool has = size_t(i) < c.names.size();
            EXPECT_EQ(at(s, 16 + i, 10), has ? QLatin1String(c.names[size_t(i)]) : QString()) << 16 + i;
            EXPECT_EQ(at(s, 16 + i, 22), has ? QLatin1String(c.cnps[size_t(i)]) : QString()) << 16 + i;
            // Every line laid out as the template's: merged and underlined.
            EXPECT_TRUE(s.spans.count({16 + i, 10, 16 + i, 21})) << 16 + i;
            EXPECT_TRUE(s.spans.count({16 + i, 22, 16 + i, 27})) << 16 + i;
        }
        // Row 19 after three lines, row 21 after five.
        EXPECT_TRUE(at(s, 16 + lines, 10).isEmpty()) << "the spacing row after the last line";
        // What follows the lines, moved down by the rows inserted, nothing overwritten.
        const int m = c.moved;
        // From here on each row is the template's plus m. For employee 2, m is 2, so the sentence
        // of row 20 is looked for in row 22 and the signature of row 35 in row 37, the last one.
        EXPECT_EQ(at(s, 20 + m, 2), QStringLiteral("Datele de mai sus corespund evidentelor angajatorului."));
        // The ending follows the Sex column: "sus-numitei" for a woman, "sus-numitului" for a man.
        EXPECT_EQ(at(s, 22 + m, 2), QStringLiteral("Prezenta serveste sus-numit") +
                                        (c.marca == 2 ? QStringLiteral("ei") : QStringLiteral("ului")) +
                                        QStringLiteral(" la: medicul de familie"));
        EXPECT_EQ(at(s, 23 + m, 2), QStringLiteral("Director"));
        EXPECT_EQ(at(s, 24 + m, 2), QStringLiteral("Ionescu Maria"));
        EXPECT_EQ(at(s, 33 + m, 2), QStringLiteral("Am primit un exemplar al prezentei adeverinte."));
        EXPECT_EQ(at(s, 34 + m, 3), QLatin1String(c.receipt));
        EXPECT_EQ(at(s, 35 + m, 17), QStringLiteral("Semnatura ________________"));
    }
}

TEST_F(AdevSan2019Test, TheHeaderPictureReplacesTheUnitsRows) {
    lists::frmC_Adev* w = open(8);
    ASSERT_TRUE(w);
    // Taken before the first print, because a certificate with a picture sets the margin to 120.
    // If the template's own margin were 120 too, the case without a picture could not show that
    // the margin is put back, hence the check that they differ.
    const double templateTop = w->printGrid(kGrid)->pageSetup().marginTop;
    ASSERT_NE(templateTop, 120.0);
    struct Case {
        bool picture;
        std::set<int> hidden;
        double top, left;
        // The trailing underscore is there because register is a C++ keyword.
        const char *name, *locality, *street, *register_, *fiscal, *phone, *fax;
    };
    // The cases alternate on one grid: the second proves that the hidden rows, the margins and the
    // unit's texts come back after a picture, the third that they go away again.
    const Case cases[] = {
        {true, {1, 2, 3, 4}, 120, 0, "", "", "", "", "", "", ""},
        {false, {}, templateTop, 30, "SC Exemplu Productie SRL", "Bucuresti", "STR. Fabricii, NR. 1",
         "R.C. J40/123/2005", "COD FISCAL RO1234567", "TEL. 213334455", "FAX. 213334456"},
        // Back to the picture: nothing of the unit's rows comes with it.
        {true, {1, 2, 3, 4}, 120, 0, "", "", "", "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        // The file has to be in place or gone before printing, as its presence decides the layout.
        headerPicture(c.picture);
        const Shown s = print(w, 1, 9);
        ASSERT_EQ(s.printed.previews, 1);
        // With the picture the first four rows are hidden and, as the cell checks below require,
        // their texts are blank too.
        EXPECT_EQ(s.hidden, c.hidden);
        EXPECT_DOUBLE_EQ(s.marginTop, c.top);
        EXPECT_DOUBLE_EQ(s.marginLeft, c.left);
        EXPECT_EQ(s.picture, c.picture);
        EXPECT_EQ(at(s, 2, 2), QLatin1String(c.name));
        EXPECT_EQ(at(s, 3, 2), QLatin1String(c.locality));
        EXPECT_EQ(at(s, 4, 2), QLatin1String(c.street));
        EXPECT_EQ(at(s, 2, 13), QLatin1String(c.register_));
        EXPECT_EQ(at(s, 3, 13), QLatin1String(c.fiscal));
        EXPECT_EQ(at(s, 2, 23), QLatin1String(c.phone));
        EXPECT_EQ(at(s, 3, 23), QLatin1String(c.fax));
        // The certificate itself is the same either way.
        EXPECT_EQ(at(s, 9, 16), QStringLiteral("Popescu Ion"));
        EXPECT_EQ(at(s, 16, 10), QStringLiteral("Popescu Elena"));
    }
}

TEST_F(AdevSan2019Test, EachSideListsItsFirstFourSignersFromRowTwentyThree) {
    lists::frmC_Adev* w = open(8);
    ASSERT_TRUE(w);
    struct Case {
        const char* what;
        std::function<void(lists::frmC_Adev*)> tick;
        // Capacity and name alternate in one flat list, and index i stands for row 23 + i. In the
        // case with four signers, index 2 is the second signer's capacity in row 25 and index 3
        // the name in row 26.
        std::vector<const char*> left, right;  // rows 23 to 30: capacity, name, ...
    };
    const Case cases[] = {
        {"right only",
         [](lists::frmC_Adev* w) { signer(w, 1, QStringLiteral("Ionescu Maria"), QStringLiteral("Director"), false, true); },
         {},
         {"Director", "Ionescu Maria"}},
        {"gaps closed, a blank capacity passed over",
         [](lists::frmC_Adev* w) {
             signer(w, 1, QStringLiteral("Ionescu Maria"), QStringLiteral("Director"), false, false);
             // Ticked, but with a capacity of blanks, so the entry takes no place. The third entry
             // therefore moves up to rows 23 and 24 instead of leaving a gap.
             signer(w, 2, QStringLiteral("Fara Functie"), QStringLiteral("  "), true, false);
             signer(w, 3, QStringLiteral("Georgescu Ana"), QStringLiteral("Sef resurse umane"), true, false);
         },
         {"Sef resurse umane", "Georgescu Ana"},
         {}},
        {"four of each side, the fifth entry left out",
         [](lists::frmC_Adev* w) { everySigner(w); },
         {"Director", "Ionescu Maria", "Contabil sef", "Stanescu Stefan", "Sef resurse umane", "Georgescu Ana", "Jurist",
          "Marin Radu"},
         {"Director", "Ionescu Maria", "Contabil sef", "Stanescu Stefan", "Sef resurse umane", "Georgescu Ana", "Jurist",
          "Marin Radu"}},
        {"nobody", [](lists::frmC_Adev*) {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Ticks stay in the window from one case to the next, so each case starts from none. The
        // "nobody" case comes after the full one and shows that rows 23 to 30 are emptied again.
        untick(w);
        c.tick(w);
        const Shown s = print(w, 1, 2);
        ASSERT_EQ(s.printed.previews, 1);
        // All eight rows are compared on both sides; those past the end of a list must be blank.
        for (int i = 0; i < 8; ++i) {
            const int r = 23 + i;
            EXPECT_EQ(at(s, r, 2), size_t(i) < c.left.size() ? QLatin1String(c.left[size_t(i)]) : QString()) << r;
            EXPECT_EQ(at(s, r, 16), size_t(i) < c.right.size() ? QLatin1String(c.right[size_t(i)]) : QString()) << r;
        }
    }
}

TEST_F(AdevSan2019Test, ThePersonsCellsWithTheirEdgeValues) {
    lists::frmC_Adev* w = open(8);
    ASSERT_TRUE(w);
    struct Cell {
        int marca, r, c;
        const char* text;
    };
    // Row 11, column 2 is the issuer in capitals with "SPCLEP" dropped but the blank after it
    // kept: "SPCLEP Cluj" gives " CLUJ", while "Politia Cluj-Napoca" has no such word and stays
    // whole. Row 12, column 24 takes the sector when there is one, so employee 3 shows "3" and not
    // the county.
    const Cell cells[] = {
        {1, 9, 13, "domnul"},      {1, 9, 16, "Popescu Ion"},    {1, 10, 4, "1800101400011"}, {1, 10, 14, "CI"},
        {1, 10, 18, "RX"},         {1, 10, 21, "123456"},        {1, 11, 2, " VOLUNTARI"},    {1, 11, 13, "10.05.2019"},
        {1, 11, 21, "Voluntari"},  {1, 12, 3, "Lunga"},          {1, 12, 14, "1"},            {1, 12, 17, "A1"},
        {1, 12, 20, "14"},         {1, 12, 24, "Ilfov"},         {1, 13, 14, "01.03.2020"},
        {2, 9, 13, "doamna"},      {2, 9, 16, "Ionescu-Dumitrescu-Popovici Maria-Magdalena Alexandra"},
        {2, 10, 14, "??"},         {2, 11, 2, "POLITIA CLUJ-NAPOCA"}, {2, 12, 24, "Cluj"},    {2, 12, 17, ""},
        {2, 13, 14, "15.09.2015"},
        // No hire date; the sector before the county; the issuer without the office's name.
        {3, 13, 14, "__________"}, {3, 12, 24, "3"},             {3, 11, 2, " CLUJ"},         {3, 10, 14, "BI"},
        {3, 11, 13, ""},           {3, 22, 2, ""},
    };
    std::map<int, Shown> shown;
    // The three certificates are printed before anything is compared, which works because Shown
    // holds copies. Employee 3 gets a purpose of blanks, and the list above expects the whole
    // sentence in row 22 to be missing then.
    for (int marca : {1, 2, 3}) shown[marca] = print(w, marca, 5, marca == 3 ? QStringLiteral("   ") : QString());
    for (const Cell& c : cells)
        EXPECT_EQ(at(shown[c.marca], c.r, c.c), QString::fromUtf8(c.text)) << c.marca << ": " << c.r << "," << c.c;
}

// Every cell the builder fills lies on a cell the template leaves for it, every text of
// the template stays, the merges and the rows are the template's (with the inserted
// co-insured lines laid out as the last of the template's); with every value at hand no
// cell left for the builder stays empty.
TEST_F(AdevSan2019Test, EveryWriteLandsOnACellTheTemplateLeavesForIt) {
    const TemplateModel model = readTemplate();
    // With an empty model the loops below would have nothing to go through and would pass without
    // proving anything.
    ASSERT_FALSE(model.variable.empty());
    // The template itself: no cell left for the builder lies under another cell's merge.
    for (const auto& [r, c] : model.variable)
        for (const auto& [r1, c1, r2, c2] : model.spans)
            EXPECT_FALSE(r >= r1 && r <= r2 && c >= c1 && c <= c2 && !(r == r1 && c == c1)) << r << "," << c;
    lists::frmC_Adev* w = open(8);
    ASSERT_TRUE(w);
    // Both signer columns have to be full, or the last check of the first case would find blank
    // cells there.
    everySigner(w);
    struct Case {
        int marca;
        bool picture;
        int inserted;
        // False for employee 2: the picture blanks the unit's rows and, for one, the cell in row
        // 12, column 17 has no value.
        bool everyValue;  // the data hold a value for every cell
    };
    // The first case is the plain layout, the second has both changes at once: hidden rows at the
    // top and two inserted lines in the middle.
    for (const Case c : {Case{1, false, 0, true}, Case{2, true, 2, false}}) {
        SCOPED_TRACE(c.marca);
        headerPicture(c.picture);
        const Shown s = print(w, c.marca, 31, QStringLiteral("casa de asigurari de sanatate"));
        ASSERT_EQ(s.printed.previews, 1);
        EXPECT_EQ(s.rows, model.rows + c.inserted);
        EXPECT_EQ(s.cols, model.cols);
        // The template's row of a row of the certificate; inserted lines are copies of row 18.
        auto source = [&](int r) { return r <= 18 ? r : r < 19 + c.inserted ? 18 : r - c.inserted; };
        for (const auto& [key, text] : s.cells) {
            const std::pair<int, int> from{source(key.first), key.second};
            const auto fixed = model.fixed.find(from);
            // A text on a fixed cell must be the template's own, so a value written over a label
            // fails here; anything else has to lie on a cell left for the builder.
            if (fixed != model.fixed.end())
                EXPECT_EQ(text, fixed->second) << key.first << "," << key.second;
            else
                EXPECT_TRUE(model.variable.count(from)) << "no cell for " << text.toStdString() << " at " << key.first
                                                        << "," << key.second;
        }
        for (const auto& [from, text] : model.fixed) {
            // The opposite direction of source: rows up to 18 stay and later ones move down, so
            // row 20 becomes 22 when two are inserted. The loop above sees only cells that hold
            // text; this one catches a label that was lost.
            const int r = from.first <= 18 ? from.first : from.first + c.inserted;
            EXPECT_EQ(at(s, r, from.second), text) << r << "," << from.second;
        }
        std::set<std::tuple<int, int, int, int>> spans;
        for (const auto& [r1, c1, r2, c2] : model.spans) {
            const int shift = r1 <= 18 ? 0 : c.inserted;
            spans.insert({r1 + shift, c1, r2 + shift, c2});
            // An inserted line repeats the merges of row 18. With two inserted, the merge of
            // columns 10 to 21 in row 18 is expected in rows 19 and 20 as well.
            if (r1 == 18)
                for (int i = 1; i <= c.inserted; ++i) spans.insert({18 + i, c1, 18 + i, c2});
        }
        // Comparing whole sets catches a merge too many as well as one missing.
        EXPECT_EQ(s.spans, spans);
        if (c.everyValue) {
            // No shift is needed here, because the case that sets everyValue inserts no rows and
            // its row numbers are the template's.
            for (const auto& [r, col] : model.variable) EXPECT_FALSE(at(s, r, col).isEmpty()) << r << "," << col;
        }
    }
}

// Two certificates one after the other: the second carries nothing of the first (its
// person, co-insured persons, signers, purpose, hidden rows, margins, picture).
TEST_F(AdevSan2019Test, TheSecondCertificateShowsNothingOfTheFirst) {
    lists::frmC_Adev* w = open(8);
    ASSERT_TRUE(w);
    headerPicture(true);
    everySigner(w);
    const Shown first = print(w, 2, 40, QStringLiteral("medicul de familie"));
    ASSERT_EQ(first.printed.previews, 1);
    // The fifth person stands in the second inserted row. This makes sure the first certificate
    // really grew before the second is checked for leftovers.
    ASSERT_EQ(at(first, 20, 10), QStringLiteral("Stan Vlad"));
    // The test resets what belongs to the window and the disk, and print() clears the purpose
    // through its empty default. What could still show after that would come from the grid.
    headerPicture(false);
    untick(w);
    const Shown second = print(w, 3, 41);
    ASSERT_EQ(second.printed.previews, 1);
    const TemplateModel model = readTemplate();
    EXPECT_EQ(second.rows, model.rows);
    EXPECT_TRUE(second.hidden.empty());
    EXPECT_FALSE(second.picture);
    EXPECT_DOUBLE_EQ(second.marginLeft, 30);
    for (const auto& [key, text] : second.cells) {
        SCOPED_TRACE(text.toStdString());
        // Matched as substrings, so "Stan" finds the co-insured family and also the second signer,
        // and "Ionescu" both the first employee and the first signer.
        for (const char* trace : {"Stan", "Ionescu", "Doamna", "doamna", "medicul", "Director", "Jurist", "Economist", "654321"})
            EXPECT_FALSE(text.contains(QLatin1String(trace))) << key.first << "," << key.second;
    }
    EXPECT_EQ(at(second, 9, 16), QStringLiteral("Vasilescu Dan"));
    EXPECT_EQ(at(second, 7, 4), QStringLiteral("41"));
    for (int r = 16; r <= 18; ++r) EXPECT_TRUE(at(second, r, 10).isEmpty()) << r;
    // Row 20 held the last co-insured person of the first certificate; the closing sentence must
    // be back in it.
    EXPECT_EQ(at(second, 20, 2), QStringLiteral("Datele de mai sus corespund evidentelor angajatorului."));
}

// A certificate that stops prints nothing and leaves the grid drawing again.
TEST_F(AdevSan2019Test, EveryStopLeavesTheGridDrawing) {
    lists::frmC_Adev* w = open(8);
    ASSERT_TRUE(w);
    corvalt::print::TabulorGrid* g = w->printGrid(kGrid);
    struct Case {
        const char* what;
        // arrange breaks one thing the certificate needs, and restore must undo exactly that,
        // since the cases share one database, one template folder and one window.
        std::function<void()> arrange, restore;
        const char* status;
    };
    const Case cases[] = {
        {"no unit row in the month",
         [] { DBConn->Execute(QStringLiteral("UPDATE CFGCorvalt SET LunaDeLucru = 11 WHERE CodNod = 1")); },
         [] { DBConn->Execute(QStringLiteral("UPDATE CFGCorvalt SET LunaDeLucru = 5 WHERE CodNod = 1")); },
         "Nu exista inregistrari pentru aceste conditii..."},
        {"the employee is not in the register",
         [] { DBConn->Execute(QStringLiteral("UPDATE pPerson SET Marca = 91 WHERE Cod_Unit = 1 AND Marca = 1")); },
         [] { DBConn->Execute(QStringLiteral("UPDATE pPerson SET Marca = 1 WHERE Cod_Unit = 1 AND Marca = 91")); },
         "Nu exista inregistrari pentru aceste conditii..."},
        {"the template cannot be read",
         [] {
             // Spoils the installed copy with JSON that ends after its opening brace. The file is
             // closed when f goes out of scope, so the content is on disk before the print starts.
             QFile f(lists::AdevTemplateFolder() + QStringLiteral("AdeverintaSanatate2019.ogl"));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write("{");
         },
         [] {
             // The spoiled file is deleted first, so the result does not depend on how
             // InstallAdevTemplates() treats a file that is already there.
             QFile::remove(lists::AdevTemplateFolder() + QStringLiteral("AdeverintaSanatate2019.ogl"));
             lists::InstallAdevTemplates();
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        const Shown s = print(w, 1, 3);
        // Restored ahead of the checks, which look only at the result already taken and at the
        // state of the workspace and the grid. The second print below needs the data whole.
        c.restore();
        EXPECT_EQ(s.printed.previews, 0);
        EXPECT_EQ(workspace()->statusText(), QLatin1String(c.status));
        // The busy state, the batch drawing and the suspended repaint must all be off after a
        // stop, so a new early exit in the builder has to undo them too.
        EXPECT_FALSE(workspace()->busy());
        EXPECT_FALSE(g->batchDrawing());
        EXPECT_FALSE(g->repaintSuspended());
        // The next certificate is whole again.
        const Shown next = print(w, 1, 3);
        EXPECT_EQ(next.printed.previews, 1);
        EXPECT_EQ(at(next, 9, 16), QStringLiteral("Popescu Ion"));
    }
}

// Each certificate read back from its PDF through the text tool against the text
// written by hand (golden/ADEV_SAN2019.md): every printed line with its runs of blanks
// made one, the empty lines left out; the first page of two of them kept as pictures.
TEST_F(AdevSan2019Test, TheCertificatesReadAsWrittenByHand) {
    // The comparison needs the external tool; without it the test is reported as skipped, not
    // failed.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
    lists::frmC_Adev* w = open(8);
    ASSERT_TRUE(w);
    struct Case {
        int marca, number;
        bool picture;
        const char* purpose;
        std::function<void(lists::frmC_Adev*)> signers;
        const char* png;
    };
    const Case cases[] = {
        {1, 7, false, "medicul de familie",
         [](lists::frmC_Adev* w) {
             signer(w, 1, QStringLiteral("Ionescu Maria"), QStringLiteral("Director"), true, false);
             signer(w, 2, QStringLiteral("Stanescu Stefan"), QStringLiteral("Contabil sef"), false, true);
         },
         "adev_san2019_1.png"},
        {2, 8, true, "",
         [](lists::frmC_Adev* w) { signer(w, 1, QStringLiteral("Ionescu Maria"), QStringLiteral("Director"), false, true); },
         "adev_san2019_2.png"},
        {3, 9, false, "dosarul de pensie", [](lists::frmC_Adev*) {}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.marca);
        // The picture and the ticks are set anew for each case, as both would otherwise carry
        // over.
        headerPicture(c.picture);
        untick(w);
        c.signers(w);
        // The PDF is asked for here, as pdfText is what gets compared. An empty png name, as for
        // employee 3, keeps no picture of the page.
        const Shown s = print(w, c.marca, c.number, QLatin1String(c.purpose), true, QLatin1String(c.png));
        ASSERT_EQ(s.printed.previews, 1);
        // The expected text is found by the employee's number alone, so an employee can appear in
        // only one case.
        expectAsWritten(QStringLiteral("adev_san2019_%1.txt").arg(c.marca), s.printed.pdfText);
    }
}

// The window's printing run (F9) over every employee marked (F3), numbered from 50: one
// certificate each on the same grid, in the grid's order, each with only its own
// employee, persons and rows.
TEST_F(AdevSan2019Test, OneRunOverTheMarkedEmployeesGivesEachItsOwnCertificate) {
    lists::frmC_Adev* w = open(8);
    ASSERT_TRUE(w);
    signer(w, 1, QStringLiteral("Ionescu Maria"), QStringLiteral("Director"), true, false);
    // Sends the key to the focused control when it belongs to this window and to the window itself
    // otherwise, since there may be no focus or it may lie elsewhere. Pending events are processed
    // before returning, so the effect of the key is in place for the next step.
    auto key = [w](Qt::Key k) {
        QApplication::setActiveWindow(w);
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f && (f == w || w->isAncestorOf(f)) ? f : w, k);
        QApplication::processEvents();
    };
    key(Qt::Key_F3);
    control<fernholt::DBTextBox>(w, QStringLiteral("DBtx_NrAdev"))->setText(QStringLiteral("50"));
    std::vector<Cells> shown;
    std::vector<int> rows;
    // One call spans the whole run, and the callback runs once per certificate. It stores a copy
    // each time because the run reuses the grid.
    const liststesting::Printed printed = liststesting::PrintGrid(
        w->printGrid(kGrid), false, [&] { key(Qt::Key_F9); }, 0, [&](const corvalt::print::TabulorGrid& g) {
            rows.push_back(g.GetRowCount());
            Cells cells;
            for (int r = 1; r <= g.GetRowCount(); ++r)
                for (int c = 1; c <= g.GetColCount(); ++c)
                    if (!g.GetCellValue(r, c).isEmpty()) cells[{r, c}] = g.GetCellValue(r, c);
            shown.push_back(cells);
        });
    struct Want {
        const char* name;
        const char* number;
        const char* firstPerson;  // (16, 10)
        int rows;
        // Looked for as a bare substring in every cell, signers included. Ticking the second
        // signer here would make "Stan" match that name on employee 1's certificate.
        const char* foreign;  // a text of the others' certificates that must not show
    };
    // The order is by name and not by employee number: employee 2 comes first with 50, then 1 with
    // 51 and 3 with 52. The 37 rows are the template's 35 plus the two inserted.
    const Want want[] = {
        {"Ionescu-Dumitrescu-Popovici Maria-Magdalena Alexandra", "50", "Stan Ana", 37, "Popescu"},
        {"Popescu Ion", "51", "Popescu Elena", 35, "Stan"},
        {"Vasilescu Dan", "52", "", 35, "Popescu"},
    };
    ASSERT_EQ(printed.previews, 3);
    // Checked before the loop because it indexes shown and rows, which grow together in the
    // callback.
    ASSERT_EQ(shown.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(want[i].name);
        EXPECT_EQ(at(shown[i], 9, 16), QLatin1String(want[i].name));
        EXPECT_EQ(at(shown[i], 7, 4), QLatin1String(want[i].number));
        EXPECT_EQ(at(shown[i], 16, 10), QLatin1String(want[i].firstPerson));
        EXPECT_EQ(rows[i], want[i].rows);
        // 37 - 35 = 2 for the first certificate, so its signer is expected in row 25; the other
        // two keep row 23, which also shows that the inserted rows were taken out again.
        const int shift = want[i].rows - 35;
        EXPECT_EQ(at(shown[i], 23 + shift, 2), QStringLiteral("Director"));
        for (const auto& [cell, text] : shown[i])
            EXPECT_FALSE(text.contains(QLatin1String(want[i].foreign))) << cell.first << "," << cell.second;
    }
}

}  // namespace
}  // namespace corvalt::lists::adevsan2019
