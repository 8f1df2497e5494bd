// The exports as the programs a clerk opens them with read them: a pay list of
// three thousand employees written to XLSX and read by openpyxl, printed by
// LibreOffice, its CSV opened by LibreOffice set to Romanian; a list wider than
// the page printed on two bands of columns and read back with pdftotext. Each
// test skips, saying so, when the program it needs is not installed.
#include "platform/print/PreviewDialog.h"
#include "platform/print/RichText.h"
#include "platform/print/tests/Support.h"
#include "platform/value/testing/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

namespace corvalt::print {
namespace {

using test::call;
using test::run;
using test::runTool;

// A Python that has openpyxl: the system's first, then the one on the path.
QString pythonWithOpenpyxl() {
    // The search runs on the first call and its result is kept for the whole process, an empty one
    // too, so the import is tried at most once per candidate however many tests ask.
    static const QString found = [] {
        QStringList candidates = {QStringLiteral("/usr/bin/python3")};
        const QString onPath = QStandardPaths::findExecutable("python3");
        if (!onPath.isEmpty()) candidates << onPath;
        for (const QString& py : candidates) {
            if (!QFile::exists(py)) continue;
            // Finding the interpreter is not enough: the import is run, and a candidate without
            // the module gives a non-zero exit code, so the next one gets its turn.
            const auto r = runTool(py, {"-c", "import openpyxl"});
            if (r && r->exitCode == 0) return py;
        }
        return QString();
    }();
    return found;
}

// The first of the two command names found on the path, or an empty string, which the tests take
// as the sign to skip.
QString office() {
    for (const char* name : {"soffice", "libreoffice"}) {
        const QString p = QStandardPaths::findExecutable(name);
        if (!p.isEmpty()) return p;
    }
    return {};
}

// Converts `file` with LibreOffice headless into `outDir`, in a profile of
// its own so that parallel runs do not meet. The converted file's path.
std::optional<QString> convert(const QString& file, const QString& to, const QString& outDir,
                               const QStringList& extra = {}) {
    // LibreOffice takes its profile folder as a file URL, not as a plain path. The profile lies
    // inside `outDir`, so two conversions stay apart as long as their output folders differ.
    const QString profile = QUrl::fromLocalFile(outDir + "/lo-profile").toString();
    QStringList args = {"-env:UserInstallation=" + profile, "--headless", "--norestore"};
    // The extra arguments go before the conversion options; the CSV test passes its import filter
    // this way.
    args << extra << "--convert-to" << to << "--outdir" << outDir << file;
    const auto r = runTool(office(), args, 240000);
    // LibreOffice names its output after the input and puts it in `outDir`: "stat.xlsx" converted
    // to "pdf" becomes "stat.pdf" there. `to` must therefore be a bare extension, and `outDir`
    // must not hold a file of that name that is still needed.
    const QString out = outDir + "/" + QFileInfo(file).completeBaseName() + "." + to;
    // Success is judged by the output file being there, not by the exit code. A file left in
    // `outDir` by an earlier conversion would count as well, so give each conversion a folder
    // without one.
    if (!r || !QFile::exists(out)) return std::nullopt;
    return out;
}

// Reads the count from pdfinfo's "Pages:" line. A missing tool, a run without a result or output
// without that line gives -1, which no real document has, so comparing with a known positive count
// fails as it should.
int pdfPages(const QString& pdf) {
    const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
    if (pdfinfo.isEmpty()) return -1;
    const auto r = runTool(pdfinfo, {pdf});
    if (!r) return -1;
    for (const QString& line : r->out.split(u'\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    return -1;
}

// Amounts are held as whole bani, a hundredth of a leu, so the sums stay exact; this turns one
// into text. 253725 gives whole "2537", then "2.537", then ",25".
QString lei(qint64 bani) {
    // "2.537,25", as the list builders write amounts.
    const bool neg = bani < 0;
    // The sign is taken off first because / and % on a negative number would put a minus into both
    // parts. -5 comes out as "-0,05".
    if (neg) bani = -bani;
    QString whole = QString::number(bani / 100);
    // Dots go in from the right, so the positions still to come are not shifted by those already
    // inserted: "1234567" gets one at 4, "1234.567", then one at 1, "1.234.567". Three digits or
    // fewer start at 0 or below and get none.
    for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3) whole.insert(i, u'.');
    // The remainder is padded to two digits, so 5 bani read as ",05" and not as ",5".
    return (neg ? "-" : "") + whole + u',' + QStringLiteral("%1").arg(bani % 100, 2, 10, QLatin1Char('0'));
}

// A column width given in characters, as pixels: seven a character, plus one character to spare. 5
// characters give 42, 25 give 182.
int width(double chars) {
    return static_cast<int>(std::lround(7 * (chars + 1)));
}

constexpr int kEmployees = 3000;
// Must divide kEmployees without a remainder. The general total is gathered from the closed
// sections, so employees after the last full hundred would be missing from it.
constexpr int kSection = 100;
// Also expected unchanged as the sheet's name. At 30 characters it fits the 31 that a workbook
// allows for one, and it has none of the characters forbidden there; a longer title would need
// another expectation.
const char* const kTitle = "Stat de plata - decembrie 2025";

// The pay list: a two-row heading with merges, frozen; thirty sections of a
// hundred employees, each closed by a subtotal row; a general total.
struct PayList {
    // Both totals are in bani, so the tests divide by 100 once, at the comparison.
    qint64 totalGross = 0;
    qint64 totalNet = 0;
    // The index of the last grid row, the general total: 2 heading rows + 3000 employees + 30
    // subtotals + 1 = 3033. The workbook has two title rows more, the CSV does not.
    int rows = 0;
};

// Fills the grid through its numbered calls, top to bottom, and returns the sums it worked out by
// itself, so that the tests compare the exports with figures that did not pass through the grid.
PayList buildPayList(TabulorGrid& g) {
    PayList list;
    const QVariant listFont = QVariant::fromValue(test::font("Arial", 8));
    run(g, {{63, {0, 0, -1}}, {62, {0, 0, -1}}, {79, {0}}, {118, {30, 30}}, {74, {38, 96, 38, 76}}});
    run(g, {{49, {1, 1, "SC EXEMPLU SRL", 8, 0}},
            {49, {1, 3, "Pagina: $P/$N", 8, 0}},
            {49, {1, 2, kTitle, 10, -1}},
            {117, {0, 1, 2, QVariant::fromValue(test::font("Arial", 10, true))}}});
    run(g, {{116, {3, 0, 0, listFont}}, {28, {-1}}, {2, {1, 8}}, {1, {1, 2}}});
    const int widths[] = {width(5),  width(25), width(13), width(10),
                          width(10), width(9),  width(10), width(12)};
    // Grid columns count from 1, the array from 0. The eight widths add up to 714 px and have to
    // stay within one portrait page, since the workbook test expects no break between columns.
    for (int c = 1; c <= 8; ++c) call(g, 9, {c, widths[c - 1]});
    // Cells are addressed row first, then column. The joined heading over the amounts, row 1 from
    // column 5 to column 7, is what the workbook test finds as E3:G3, two rows lower because of
    // the titles.
    run(g, {{14, {1, 1, "Nr."}},
            {14, {1, 2, "Nume si prenume"}},
            {14, {1, 3, "CNP"}},
            {14, {1, 4, "Data angajarii"}},
            {14, {1, 5, "Sume (lei)"}},
            {14, {2, 5, "Brut"}},
            {14, {2, 6, "Retineri"}},
            {14, {2, 7, "Rest de plata"}},
            {14, {1, 8, "Observatii"}},
            {36, {1, 1, 2, 1}},
            {36, {1, 2, 2, 2}},
            {36, {1, 3, 2, 3}},
            {36, {1, 4, 2, 4}},
            {36, {1, 5, 1, 7}},
            {36, {1, 8, 2, 8}},
            {64, {1, 1, 2, 8, 0, 1}},
            {35, {2, 0}}});
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 8; ++c) call(g, 20, {0, 0, r, c, 1});
    // Romanian letters with comma below and breve are here on purpose of the check: they travel as
    // UTF-8 through the exports. The name is picked by i % 7, so employee 1 is "Popescu Ion 1", as
    // the CSV test expects.
    const char* names[] = {"Ștefănescu Ioana", "Popescu Ion",   "Țurcanu Mihai", "Dumitrașcu Ana-Maria",
                           "Bălan Gheorghe",   "Năstase Elena", "Florea Răzvan"};
    // The next free row. It moves on by one after each employee and each subtotal, so employee i
    // stands in row i + 2 only within the first section.
    int row = 3;
    qint64 sectionGross = 0, sectionNet = 0;
    for (int i = 1; i <= kEmployees; ++i) {
        // Spreads the pay between 250000 and 1149999 bani, the same on each run. Employee 1 gets
        // 257919, written "2.579,19"; every amount here is over a thousand lei and so carries the
        // thousands dot the exports must cope with.
        const qint64 gross = 250000 + (static_cast<qint64>(i) * 7919) % 900000;
        // Whole-number division cuts the fraction: 257919 * 35 / 100 gives 90271. The net is then
        // taken by subtraction, 167648, so that deductions and net add up to the gross exactly in
        // each row.
        const qint64 kept = gross * 35 / 100;
        const qint64 net = gross - kept;
        call(g, 1, {row, 1});
        // One digit, a six-digit date and a six-digit number make 13 characters, the length the
        // workbook test asks of each code. Employee 1 gets "1600106100001". It looks like a
        // number, which is what makes it a fair test of codes staying texts.
        const QString cnp = QStringLiteral("%1%2%3")
                                .arg(i % 2 ? 1 : 2)
                                .arg(QDate(1960, 1, 1).addDays(i * 5).toString("yyMMdd"))
                                .arg(100000 + i, 6, 10, QLatin1Char('0'));
        run(g, {{14, {row, 1, QString::number(i)}},
                {14, {row, 2, QStringLiteral("%1 %2").arg(QString::fromUtf8(names[i % 7])).arg(i)}},
                {14, {row, 3, cnp}},
                {14, {row, 4, QDate(2010, 1, 1).addDays(i).toString("dd.MM.yyyy")}},
                {14, {row, 5, lei(gross)}},
                {14, {row, 6, lei(kept)}},
                {14, {row, 7, lei(net)}}});
        // Texts that a spreadsheet could take for a formula. Employees 7 and 8 stand in rows 9 and
        // 10, and the reading scripts look there by number, so a row added above them has to be
        // followed in the scripts.
        if (i == 7) call(g, 14, {row, 8, "=SUM(A1:A2)"});
        if (i == 8) call(g, 14, {row, 8, "- avans; rest in ianuarie"});
        sectionGross += gross;
        sectionNet += net;
        ++row;
        // The subtotal gets a row of its own after the hundredth employee, with gross and net but
        // no sum of deductions. Its label starts with the words the reading script uses to leave
        // it out of the employee count.
        if (i % kSection == 0) {
            call(g, 1, {row, 1});
            run(g, {{14, {row, 2, QStringLiteral("Total sectia %1").arg(i / kSection)}},
                    {14, {row, 5, lei(sectionGross)}},
                    {14, {row, 7, lei(sectionNet)}},
                    {64, {row, 1, row, 8, 0, 1}}});
            // The general totals grow here, from the section sums, before those are set back to
            // zero for the next section.
            list.totalGross += sectionGross;
            list.totalNet += sectionNet;
            sectionGross = sectionNet = 0;
            ++row;
        }
    }
    // After the last subtotal `row` already points past it, so the general total follows directly,
    // in row 3033.
    call(g, 1, {row, 1});
    run(g, {{14, {row, 2, "TOTAL GENERAL"}},
            {14, {row, 5, lei(list.totalGross)}},
            {14, {row, 7, lei(list.totalNet)}},
            {64, {row, 1, row, 8, 0, 1}},
            {80, {1, 1, row, 8, 0, 1}},
            {8, {-1, 17}},
            {28, {0}}});
    list.rows = row;
    return list;
}

// What openpyxl reads in the workbook, as JSON.
const char* const kReadWorkbook = R"PY(
import json, sys, datetime, openpyxl
wb = openpyxl.load_workbook(sys.argv[1])
ws = wb.worksheets[0]
# The unit and the list's title stand above the grid's rows, a row each.
t = 2
out = {"titles": [ws.cell(1, 1).value, ws.cell(2, 1).value],
       "titleBold": [bool(ws.cell(1, 1).font.b), bool(ws.cell(2, 1).font.b)], "sheets": wb.sheetnames, "freeze": ws.freeze_panes, "maxRow": ws.max_row,
       "maxCol": ws.max_column, "titleRows": ws.print_title_rows,
       "orientation": ws.page_setup.orientation,
       "hBreaks": len(ws.row_breaks.brk), "vBreaks": len(ws.col_breaks.brk), "header": ws.oddHeader.center.text or "",
       "headerFont": ws.oddHeader.center.font or "",
       "merged": sorted(str(r) for r in ws.merged_cells.ranges)}
f = ws.cell(1 + t, 2).font
out["captionFont"] = [f.name, f.sz, bool(f.b), bool(f.i)]
f = ws.cell(3 + t, 2).font
out["bodyFont"] = [f.name, f.sz, bool(f.b)]
amountTypes, amountFormats, codeTypes, codeLengths, dateTypes, dateFormats = set(), set(), set(), set(), set(), set()
gross = 0.0
total = None
employees = 0
for r in range(3 + t, ws.max_row + 1):
    label = ws.cell(r, 2).value
    e = ws.cell(r, 5)
    if label == "TOTAL GENERAL":
        total = e.value
        out["totalFormat"] = e.number_format
        out["totalBold"] = bool(e.font.b)
        continue
    if isinstance(label, str) and label.startswith("Total sectia"):
        continue
    employees += 1
    for c in (5, 6, 7):
        amountTypes.add(type(ws.cell(r, c).value).__name__)
        amountFormats.add(ws.cell(r, c).number_format)
    gross += e.value if isinstance(e.value, (int, float)) else 0
    code = ws.cell(r, 3)
    codeTypes.add(code.data_type)
    codeLengths.add(str(len(str(code.value))))
    d = ws.cell(r, 4)
    dateTypes.add(type(d.value).__name__)
    dateFormats.add(d.number_format)
out.update({"employees": employees, "amountTypes": sorted(amountTypes), "amountFormats": sorted(amountFormats),
            "codeTypes": sorted(codeTypes), "codeLengths": sorted(codeLengths),
            "dateTypes": sorted(dateTypes), "dateFormats": sorted(dateFormats),
            "gross": round(gross, 2), "total": total,
            "firstDate": ws.cell(3 + t, 4).value.isoformat() if isinstance(ws.cell(3 + t, 4).value, datetime.datetime) else None,
            "formulaCell": [ws.cell(9 + t, 8).value, ws.cell(9 + t, 8).data_type]})
print(json.dumps(out))
)PY";

// What openpyxl reads in LibreOffice's workbook of the CSV.
const char* const kReadCsvBook = R"PY(
import json, sys, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
print(json.dumps({"maxCol": ws.max_column, "maxRow": ws.max_row,
                  "caption": ws.cell(1, 2).value,
                  "name": ws.cell(3, 2).value,
                  "amount": [ws.cell(3, 5).value, ws.cell(3, 5).data_type],
                  "code": [ws.cell(3, 3).value, ws.cell(3, 3).data_type],
                  "formula": [ws.cell(9, 8).value, ws.cell(9, 8).data_type],
                  "dash": [ws.cell(10, 8).value, ws.cell(10, 8).data_type]}))
)PY";

// Runs the script with the file as sys.argv[1] and parses what it prints. On failure it records
// one and returns an empty object; recording does not stop the caller, so the callers assert that
// the object is not empty. Output that is not a JSON object also gives an empty one.
QJsonObject readJson(const QString& python, const char* script, const QString& file) {
    const auto r = runTool(python, {"-c", QString::fromUtf8(script), file}, 120000);
    if (!r || r->exitCode != 0) {
        ADD_FAILURE() << "python failed: " << (r ? r->err.toStdString() : std::string("timeout"));
        return {};
    }
    return QJsonDocument::fromJson(r->out.toUtf8()).object();
}

// A value that is not an array gives an empty list, and an element that is not a string, a null
// for instance, gives an empty string; either way the comparison with the expected texts fails
// without a crash.
QStringList strings(const QJsonValue& v) {
    QStringList out;
    for (const auto& x : v.toArray()) out << x.toString();
    return out;
}

// The list is built and exported once for all the tests here, as three thousand rows are costly to
// repeat. The tests share the files and the counts and must leave them as they are; conversions go
// to subfolders.
class PayListExport : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        dir_ = new QTemporaryDir;
        grid_ = new TabulorGrid;
        list_ = buildPayList(*grid_);
        // The list's last call: the preview, with the list's title.
        QObject::connect(grid_, &TabulorGrid::previewOpened, [](PreviewDialog* d) {
            // The preview's own page count is kept as the yardstick for the PDF, the workbook's
            // breaks and LibreOffice's print. It stays 0 if the preview does not open, and those
            // comparisons then fail.
            pages_ = d->pageCount();
            d->exportPdf(dir_->filePath("stat.pdf"));
            d->exportXlsx(dir_->filePath("stat.xlsx"));
            d->exportCsv(dir_->filePath("stat.csv"));
            d->accept();
        });
        // The handler has to be connected before this call. The tests read the files and `pages_`
        // straight afterwards, so they depend on the handler having run by the time it returns.
        call(*grid_, 44, {0, 1, "", "", kTitle});
    }
    static void TearDownTestSuite() {
        delete grid_;
        delete dir_;
    }
    static QString file(const char* name) { return dir_->filePath(name); }

    static inline QTemporaryDir* dir_ = nullptr;
    static inline TabulorGrid* grid_ = nullptr;
    static inline PayList list_;
    static inline int pages_ = 0;
};

TEST_F(PayListExport, OpenpyxlReadsNumbersCodesDatesAndTheSheet) {
    const QString python = pythonWithOpenpyxl();
    if (python.isEmpty()) GTEST_SKIP() << "python3-openpyxl is not installed";
    const QJsonObject wb = readJson(python, kReadWorkbook, file("stat.xlsx"));
    // Stops here when the script gave nothing; otherwise each expectation below would fail in turn
    // and hide the cause.
    ASSERT_FALSE(wb.isEmpty());
    EXPECT_EQ(strings(wb["sheets"]), QStringList{kTitle});
    // The page header's texts but its page number are the sheet's first rows, each
    // over the list's width (the unit, then the bold title); the grid's rows follow,
    // so its two heading rows are rows 3 and 4 of the sheet. (Before, the sheet began
    // with the heading rows and held the title only in its page header.)
    EXPECT_EQ(strings(wb["titles"]), (QStringList{"SC EXEMPLU SRL", kTitle}));
    EXPECT_EQ(wb["titleBold"].toArray(), (QJsonArray{false, true}));
    EXPECT_TRUE(strings(wb["merged"]).contains("A1:H1"));
    EXPECT_TRUE(strings(wb["merged"]).contains("A2:H2"));
    EXPECT_EQ(wb["freeze"].toString(), "A5");  // the titles and the two heading rows
    EXPECT_EQ(wb["titleRows"].toString(), "$3:$4");
    // The grid's rows and the two title rows above them: 3033 + 2 = 3035.
    EXPECT_EQ(wb["maxRow"].toInt(), list_.rows + 2);
    EXPECT_EQ(wb["maxCol"].toInt(), 8);
    EXPECT_EQ(wb["orientation"].toString(), "portrait");
    EXPECT_EQ(wb["hBreaks"].toInt(), pages_ - 1);  // a break before every page the engine starts
    EXPECT_EQ(wb["vBreaks"].toInt(), 0);
    EXPECT_EQ(wb["header"].toString(), kTitle);
    EXPECT_TRUE(wb["headerFont"].toString().contains("Bold")) << wb["headerFont"].toString().toStdString();
    EXPECT_TRUE(strings(wb["merged"]).contains("E3:G3"));
    EXPECT_TRUE(strings(wb["merged"]).contains("A3:A4"));

    // Fonts: the family drawn (not the name asked for), size, bold.
    const QJsonArray caption = wb["captionFont"].toArray();
    // The lists ask for Arial. This name holds where the font system answers that request with
    // Liberation Sans, so a machine with other fonts would fail here without any fault in the
    // export.
    EXPECT_EQ(caption[0].toString(), "Liberation Sans");
    EXPECT_DOUBLE_EQ(caption[1].toDouble(), 8);
    EXPECT_TRUE(caption[2].toBool());
    const QJsonArray body = wb["bodyFont"].toArray();
    EXPECT_EQ(body[0].toString(), "Liberation Sans");
    EXPECT_FALSE(body[2].toBool());

    // The script counts each row from the first below the headings that has neither a subtotal's
    // label nor the general total's. A changed label would show up here as an extra employee.
    EXPECT_EQ(wb["employees"].toInt(), kEmployees);
    for (const QString& type : strings(wb["amountTypes"]))  // whole amounts read as int
        EXPECT_TRUE(type == "float" || type == "int") << type.toStdString();
    EXPECT_EQ(strings(wb["amountFormats"]), QStringList{"#,##0.00"});
    // The script adds three thousand floating-point values and rounds the sum to two decimals,
    // which takes away the drift; the expected side divides a whole number of bani once.
    EXPECT_DOUBLE_EQ(wb["gross"].toDouble(), static_cast<double>(list_.totalGross) / 100);
    // The grid was given a text with dots and a comma, so a number in this cell shows that the
    // export turned the text back into a value.
    EXPECT_DOUBLE_EQ(wb["total"].toDouble(), static_cast<double>(list_.totalGross) / 100);
    EXPECT_EQ(wb["totalFormat"].toString(), "#,##0.00");
    EXPECT_TRUE(wb["totalBold"].toBool());
    EXPECT_EQ(strings(wb["codeTypes"]), QStringList{"s"});
    EXPECT_EQ(strings(wb["codeLengths"]), QStringList{"13"});
    EXPECT_EQ(strings(wb["dateTypes"]), QStringList{"datetime"});
    EXPECT_EQ(strings(wb["dateFormats"]), QStringList{"dd.mm.yyyy"});
    // Employee 1 was hired one day after 1 January 2010, so a swap of day and month would read as
    // 1 February.
    EXPECT_EQ(wb["firstDate"].toString(), "2010-01-02T00:00:00");
    const QJsonArray formula = wb["formulaCell"].toArray();
    EXPECT_EQ(formula[0].toString(), "=SUM(A1:A2)");
    // openpyxl gives "f" as the type of a formula cell, so "s" shows that the text was stored as a
    // text and will not be calculated.
    EXPECT_EQ(formula[1].toString(), "s");
}

TEST_F(PayListExport, LibreOfficePrintsTheEnginesPageCount) {
    if (office().isEmpty()) GTEST_SKIP() << "libreoffice-calc is not installed";
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) GTEST_SKIP() << "poppler-utils is not installed";
    const int engine = pdfPages(file("stat.pdf"));
    // More than the usual guard: pdfPages gives -1 on failure, and without this two failed counts
    // would be equal in the last comparison.
    ASSERT_GT(engine, 1);
    EXPECT_EQ(engine, pages_);
    // A folder of its own, because the converted file is named "stat.pdf" too and would replace
    // the PDF the tests compare it with.
    QDir().mkpath(file("lo"));
    const auto pdf = convert(file("stat.xlsx"), "pdf", file("lo"));
    ASSERT_TRUE(pdf.has_value()) << "LibreOffice did not convert the workbook";
    EXPECT_EQ(pdfPages(*pdf), engine);
}

TEST_F(PayListExport, LibreOfficeInRomanianReadsTheCsv) {
    if (office().isEmpty()) GTEST_SKIP() << "libreoffice-calc is not installed";
    const QString python = pythonWithOpenpyxl();
    if (python.isEmpty()) GTEST_SKIP() << "python3-openpyxl is not installed";
    QFile csv(file("stat.csv"));
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QByteArray head = csv.read(64);
    // The file must open with the UTF-8 byte order mark, then the first heading row. In the
    // literal, the last hex escape ends because "N" is not a hex digit; a heading starting with a
    // letter from A to F would be swallowed by it.
    EXPECT_TRUE(head.startsWith("\xEF\xBB\xBFNr.;Nume si prenume;CNP;")) << head.toStdString();
    csv.close();
    // Converting "stat.csv" gives "stat.xlsx", the name of the exported workbook, so the result
    // needs another folder.
    QDir().mkpath(file("csv"));
    // ";" separated, '"' quoted, UTF-8, from line 1, Romanian (1048).
    const auto book = convert(file("stat.csv"), "xlsx", file("csv"), {"--infilter=CSV:59,34,76,1,,1048"});
    ASSERT_TRUE(book.has_value()) << "LibreOffice did not read the CSV";
    const QJsonObject wb = readJson(python, kReadCsvBook, *book);
    ASSERT_FALSE(wb.isEmpty());
    EXPECT_EQ(wb["maxCol"].toInt(), 8);
    // No title rows here: the CSV starts with the grid's first heading row, so its row numbers are
    // the grid's own.
    EXPECT_EQ(wb["maxRow"].toInt(), list_.rows);
    EXPECT_EQ(wb["caption"].toString(), "Nume si prenume");
    EXPECT_EQ(wb["name"].toString(), QString::fromUtf8("Popescu Ion 1"));
    const QJsonArray amount = wb["amount"].toArray();
    EXPECT_EQ(amount[1].toString(), "n");
    // Employee 1's gross, 2579.19. It arrives as a number because the Romanian setting reads the
    // comma as the decimal sign.
    EXPECT_DOUBLE_EQ(amount[0].toDouble(), (250000 + 7919) / 100.0);
    // A formula's text arrives as a text, behind the text mark.
    const QJsonArray formula = wb["formula"].toArray();
    EXPECT_EQ(formula[0].toString(), "'=SUM(A1:A2)");
    EXPECT_EQ(formula[1].toString(), "s");
    const QJsonArray dash = wb["dash"].toArray();
    EXPECT_EQ(dash[0].toString(), "'- avans; rest in ianuarie");
    EXPECT_EQ(dash[1].toString(), "s");
}

// ------------------------------------------------------------------ filled cells

class OneAnswer : public GridQuerySource {
public:
    explicit OneAnswer(QueryResult r) : answer_(std::move(r)) {}
    // Gives the same rows whatever the query text, so the test does not depend on the SQL the grid
    // builds.
    QueryResult select(const QString&) override { return answer_; }

private:
    QueryResult answer_;
};

// Reads row 2, the one below the captions; this list has no titles to push it down. It prints an
// array, one entry of value, type and format a cell, which is why the test parses it without
// readJson.
const char* const kReadCells = R"PY(
import json, sys, datetime, openpyxl
ws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]
def show(v):
    return v.isoformat() if isinstance(v, datetime.datetime) else v
print(json.dumps([[show(c.value), c.data_type, c.number_format] for c in ws[2]]))
)PY";

// What a fill knows goes into the workbook: texts of digits stay texts, numbers
// keep the decimals shown, dates and times are dates.
TEST(FilledList, OpenpyxlReadsTheFilledTypes) {
    const QString python = pythonWithOpenpyxl();
    if (python.isEmpty()) GTEST_SKIP() << "python3-openpyxl is not installed";
    QueryResult r;
    r.columns = {
        {"CNP", QueryColumn::Text},     {"Cont", QueryColumn::Text},   {"Marca", QueryColumn::Text},
        {"Salar", QueryColumn::Number}, {"Suma", QueryColumn::Number}, {"DataAng", QueryColumn::Date},
        {"Ora", QueryColumn::DateTime}, {"Nota", QueryColumn::Text},   {"Luna", QueryColumn::Text}};
    // One value for each column above, in the same order. The second amount comes as a text
    // because a double would lose its trailing zeros; its four decimals are what must turn into
    // the format "0.0000".
    r.rows = {{"1850315123456", "0012", "42", 2537.25, QString("100.5000"), QDate(2020, 3, 1),
               QDateTime(QDate(2024, 3, 1), QTime(10, 30)), "=1+2", "12.2025"}};
    TabulorGrid g;
    g.SetConnection(std::make_shared<OneAnswer>(r));
    ASSERT_TRUE(g.FillFromSql("*", "pSalariati", ""));
    QTemporaryDir tmp;
    const QString path = tmp.filePath("fill.xlsx");
    ASSERT_TRUE(g.WriteXlsx(path));
    const auto out = runTool(python, {"-c", QString::fromUtf8(kReadCells), path});
    ASSERT_TRUE(out && out->exitCode == 0) << (out ? out->err.toStdString() : "timeout");
    const QJsonArray cells = QJsonDocument::fromJson(out->out.toUtf8()).array();
    // The loop below reads nine entries from both sides, so the size has to be right before it
    // starts.
    ASSERT_EQ(cells.size(), 9);
    const struct {
        QJsonValue value;
        const char* type;
        const char* format;
    } expected[] = {
        {"1850315123456", "s", "General"},
        {"0012", "s", "General"},
        {"42", "s", "General"},  // a text column stays text
        {2537.25, "n", "0.00"},
        {100.5, "n", "0.0000"},
        {"2020-03-01T00:00:00", "d", "dd.mm.yyyy"},
        {"2024-03-01T10:30:00", "d", "dd.mm.yyyy hh:mm:ss"},
        {"=1+2", "s", "General"},
        {"12.2025", "s", "General"},
    };
    for (int k = 0; k < 9; ++k) {
        const QJsonArray c = cells[k].toArray();
        // Compared as JSON values, type included: the text "42" does not equal the number 42. The
        // printed index counts from 0, so 2 means the third column.
        EXPECT_EQ(c[0], expected[k].value) << k;
        EXPECT_EQ(c[1].toString(), expected[k].type) << k;
        EXPECT_EQ(c[2].toString(), expected[k].format) << k;
    }

    // The CSV gives the filled numbers in the regional format, the rest as shown.
    const QString csvPath = tmp.filePath("fill.csv");
    ExportOptions ro;
    ASSERT_TRUE(writeCsv(g.sheet(), csvPath, ro));
    QFile csv(csvPath);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    EXPECT_EQ(csv.readAll().split('\n').value(1),
              "1850315123456;0012;42;2537,25;100,5000;01.03.2020;01.03.2024 10:30:00;'=1+2;12.2025\r");
}

// The workbook's shared texts as written, read with Python's zipfile.
std::optional<test::ToolRun> sharedStrings(const QString& python, const QString& workbook) {
    // Written as raw bytes, so that Python's own output encoding cannot change or refuse the
    // Romanian letters. A workbook without this part makes Python exit with an error, which the
    // callers check.
    return runTool(python, {"-c",
                            "import zipfile, sys; "
                            "sys.stdout.buffer.write(zipfile.ZipFile(sys.argv[1]).read('xl/sharedStrings.xml'))",
                            workbook});
}

// A cell of runs keeps each run's font in the workbook.
TEST(FilledList, RichCellsKeepTheirRunsFonts) {
    const QString python = pythonWithOpenpyxl();  // its zipfile reads the workbook's parts
    if (python.isEmpty()) GTEST_SKIP() << "python3-openpyxl is not installed";
    TabulorGrid g;
    g.InsertCols(1, 1);
    g.InsertRows(1, 1);
    // Two runs that differ in family, size, bold and italic, so that a font leaking from one to
    // the other would show.
    TextRuns runs = {{"Salariu ", "Arial", 8, false, false, false},
                     {"brut", "Times New Roman", 12, true, true, false}};
    g.SetCellValue(1, 1, runsToMarkup(runs));
    QTemporaryDir tmp;
    const QString path = tmp.filePath("runs.xlsx");
    ASSERT_TRUE(g.WriteXlsx(path));
    const auto xml = sharedStrings(python, path);
    ASSERT_TRUE(xml && xml->exitCode == 0);
    // The size right after the opening of the run's properties means that this run has no bold or
    // italic before it. These checks hold the writer to its order of elements, so reordering the
    // tags there breaks them even if the workbook still opens well.
    EXPECT_TRUE(xml->out.contains(R"(<r><rPr><sz val="8"/>)")) << xml->out.toStdString();
    EXPECT_TRUE(xml->out.contains(R"(<rFont val="Liberation Sans"/>)")) << xml->out.toStdString();
    EXPECT_TRUE(xml->out.contains(R"(<r><rPr><b/><i/><sz val="12"/>)")) << xml->out.toStdString();
    EXPECT_TRUE(xml->out.contains(R"(<rFont val="Liberation Serif"/>)")) << xml->out.toStdString();
    EXPECT_TRUE(xml->out.contains(">brut</t>")) << xml->out.toStdString();
}

// The blanks that pad a text on paper are not written into the workbook's value; an
// indent, and a blank between two runs, are.
TEST(FilledList, WorkbookTextsEndWithoutBlanks) {
    // Any Python will do, since zipfile belongs to its standard library; openpyxl is not needed
    // here.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty()) GTEST_SKIP() << "python3 is not installed";
    TabulorGrid g;
    g.InsertCols(1, 2);
    g.InsertRows(1, 2);
    // Three cases: padding at the end goes, an indent at the start stays while the padding goes,
    // and in a cell of runs the blank between the runs stays while the one closing the last run
    // goes.
    g.SetCellValue(1, 1, QStringLiteral("POPESCU ION      "));
    g.SetCellValue(1, 2, QStringLiteral("  Ștefănescu Țâr  "));
    g.SetCellValue(2, 1, runsToMarkup({{"Salariu ", "Arial", 8, false, false, false},
                                       {"brut   ", "Arial", 8, true, false, false}}));
    QTemporaryDir tmp;
    const QString path = tmp.filePath("nume.xlsx");
    ASSERT_TRUE(g.WriteXlsx(path));
    const auto xml = sharedStrings(python, path);
    ASSERT_TRUE(xml && xml->exitCode == 0);
    const QString out = xml->out;
    EXPECT_TRUE(out.contains(QStringLiteral(">POPESCU ION</t>"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral(">  Ștefănescu Țâr</t>"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral(">Salariu </t>"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral(">brut</t>"))) << out.toStdString();
    // Catches a plain text that still ends in a blank. In a cell of runs the run's closing tag
    // stands between the two, so that cell is covered by the "brut" check above.
    EXPECT_FALSE(out.contains(QStringLiteral(" </t></si>"))) << out.toStdString();
}

// ------------------------------------------------------------------ wide lists

// Eleven columns on portrait A4: two bands, the second starting at column 9,
// inside the heading "Venituri brute realizate in luna de referinta" (columns 4 to 9).
void buildWideList(TabulorGrid& g) {
    run(g,
        {{63, {0, 0, -1}}, {62, {0, 0, -1}}, {79, {0}}, {74, {38, 60, 38, 60}}, {2, {1, 11}}, {1, {1, 12}}});
    // The first eight columns take 700 px and fit beside the 38 px margin of a portrait A4 page,
    // about 794 px wide; the ninth would bring them to 790 and starts the second band. Changing a
    // width can move the break and with it the rectangles in the test.
    const int widths[] = {40, 50, 160, 90, 90, 90, 90, 90, 90, 90, 90};
    for (int c = 1; c <= 11; ++c) call(g, 9, {c, widths[c - 1]});
    run(g, {{14, {1, 1, "Nr. crt."}},
            {14, {1, 2, "Marca"}},
            {14, {1, 3, "Nume si prenume"}},
            {14, {1, 4, "Venituri brute realizate in luna de referinta"}},
            {14, {1, 10, "Contributii datorate de angajat"}},
            {36, {1, 1, 2, 1}},
            {36, {1, 2, 2, 2}},
            {36, {1, 3, 2, 3}},
            {36, {1, 4, 1, 9}},
            {36, {1, 10, 1, 11}}});
    const char* captions[] = {"Salariu de baza",
                              "Sporuri",
                              "Ore suplimentare",
                              "Prime",
                              "Indemnizatii",
                              "Total brut",
                              "CAS",
                              "CASS"};
    // The second heading row starts under the joined heading, so column 4 takes caption 0 and
    // column 11 caption 7.
    for (int c = 4; c <= 11; ++c) call(g, 14, {2, c, captions[c - 4]});
    for (int r = 1; r <= 2; ++r)
        for (int c = 1; c <= 11; ++c) call(g, 20, {0, 0, r, c, 1});
    // Both heading rows are 30 px high, enough for the long heading to wrap in the narrow second
    // band. The test's cell rectangles, 60 to 90 px, rest on this height.
    call(g, 8, {1, 30});
    call(g, 8, {2, 30});
    run(g, {{64, {1, 1, 2, 11, 0, 1}}, {35, {2, 0}}});
    for (int r = 3; r <= 12; ++r) {
        call(g, 14, {r, 1, QString::number(r - 2)});
        call(g, 14, {r, 3, QStringLiteral("Angajat %1").arg(r - 2)});
        // The amount tells its place: column 4 in row 3 holds 400003 bani, "4.000,03", so a value
        // in the wrong cell can be recognised.
        for (int c = 4; c <= 11; ++c) call(g, 14, {r, c, lei(100000 * c + r)});
    }
    call(g, 80, {1, 1, 12, 11, 0, 1});
}

TEST(WideList, EveryBandShowsItsHeadingsWhole) {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    const QString pdftoppm = QStandardPaths::findExecutable("pdftoppm");
    if (pdftotext.isEmpty() || pdftoppm.isEmpty()) GTEST_SKIP() << "poppler-utils is not installed";
    TabulorGrid g;
    buildWideList(g);
    std::vector<int> rows, cols;
    ASSERT_TRUE(g.GetPageBreaks(rows, cols));
    // The breaks name the first column of each band, the first band included. The rest of the test
    // assumes exactly this split, so it stops here if it differs.
    ASSERT_EQ(cols, (std::vector<int>{1, 9}));
    QTemporaryDir tmp;
    const QString pdf = tmp.filePath("lista-lata.pdf");
    ASSERT_TRUE(g.WritePdf(pdf));
    const QStringList band1 = {
        "Nr. crt.",        "Marca",   "Nume si prenume",  "Venituri brute realizate in luna de referinta",
        "Salariu de baza", "Sporuri", "Ore suplimentare", "Prime",
        "Indemnizatii"};
    // The heading over columns 4 to 9 is cut by the break, and the second band has to show it
    // again in full over column 9 alone.
    const QStringList band2 = {"Venituri brute realizate in luna de referinta", "Total brut",
                               "Contributii datorate de angajat", "CAS", "CASS"};
    for (int page = 1; page <= 2; ++page) {
        const auto text =
            runTool(pdftotext, {"-f", QString::number(page), "-l", QString::number(page), pdf, "-"});
        ASSERT_TRUE(text.has_value());
        // Joins wrapped lines and runs of blanks into single blanks, so a heading broken over
        // several lines in its cell still matches as one phrase.
        const QString words = text->out.simplified();
        for (const QString& heading : page == 1 ? band1 : band2)
            EXPECT_TRUE(words.contains(heading)) << "band " << page << ": " << heading.toStdString() << "\n"
                                                 << words.toStdString();
    }

    // Every word of the cut heading inside its cell on both bands (pdftotext
    // finds clipped words too, so the places are what shows the clipping).
    // Row 1 from 60 px to 90 px; band 1 holds columns 4-8 from 38 + 250 px,
    // band 2 column 9 from 38 px; 0.75 pt a pixel.
    const struct {
        int page;
        QRectF cell;
    } cut[] = {{1, QRectF(288, 60, 450, 30)}, {2, QRectF(38, 60, 90, 30)}};
    // Captures the left, top, right and bottom edges in points, measured from the page's top left,
    // then the word itself.
    static const QRegularExpression word(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    // ("de" is in other headings too.)
    const QStringList headingWords = QStringLiteral("Venituri brute realizate in luna referinta").split(u' ');
    for (const auto& c : cut) {
        const auto box = runTool(
            pdftotext, {"-bbox", "-f", QString::number(c.page), "-l", QString::number(c.page), pdf, "-"});
        ASSERT_TRUE(box.has_value());
        // From pixels to points, the unit of the word boxes: the first band's cell becomes 216, 45
        // with a size of 337.5 by 22.5, the second's 28.5, 45 with 67.5 by 22.5.
        const QRectF inPt(c.cell.x() * 0.75, c.cell.y() * 0.75, c.cell.width() * 0.75,
                          c.cell.height() * 0.75);
        QStringList seen;
        for (auto it = word.globalMatch(box->out); it.hasNext();) {
            const auto m = it.next();
            if (!headingWords.contains(m.captured(5))) continue;
            seen << m.captured(5);
            const QRectF w(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                           QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()));
            // Half a point of slack on each side for rounding in the PDF and in the box figures; a
            // word cut by its cell's edge would reach further out.
            EXPECT_TRUE(inPt.adjusted(-0.5, -0.5, 0.5, 0.5).contains(w))
                << "band " << c.page << ": " << m.captured(5).toStdString() << " at " << w.x() << "," << w.y()
                << " " << w.width() << "x" << w.height();
        }
        // The loop above checks the words it finds; this checks that all six were found, once
        // each. Words must match whole, so "brut" in "Total brut" is not counted as "brute".
        EXPECT_EQ(seen.size(), headingWords.size()) << "band " << c.page;
    }

    // The preview draws the same page the PDF holds.
    QImage preview;
    // Connected before the call that opens the preview, since the image is taken inside the
    // handler and is looked at right after that call.
    QObject::connect(&g, &TabulorGrid::previewOpened, [&](PreviewDialog* d) {
        preview = d->renderPage(1, 1.0);
        d->accept();
    });
    call(g, 44, {0, 1, "", "", "Lista lata"});
    EXPECT_FALSE(preview.isNull());

    // With the variable set to 1 the page image is kept in the tests' folder for a person to look
    // at; otherwise it goes into the temporary folder and is deleted with it.
    const bool keep = qEnvironmentVariableIntValue("CORVALT_PRINT_ARTEFACTS") == 1;
    const QString outDir = keep ? corvalt::testing::testFolder("CORVALT_PRINT_TEST_DIR", "/artefacts") : tmp.path();
    QDir().mkpath(outDir);
    const QString prefix = outDir + "/lista-lata-banda";
    // With -singlefile, pdftoppm adds no page number to the name, so the image is exactly the
    // prefix plus ".png". At 72 dots an inch a pixel is one point.
    ASSERT_TRUE(runTool(pdftoppm, {"-r", "72", "-png", "-f", "2", "-l", "2", "-singlefile", pdf, prefix}));
    EXPECT_FALSE(QImage(prefix + ".png").isNull());
}

// The workbook breaks before the second band, so a spreadsheet program prints
// the same two pages.
TEST(WideList, LibreOfficePrintsTheSameBands) {
    if (office().isEmpty()) GTEST_SKIP() << "libreoffice-calc is not installed";
    if (QStandardPaths::findExecutable("pdfinfo").isEmpty()) GTEST_SKIP() << "poppler-utils is not installed";
    TabulorGrid g;
    buildWideList(g);
    QTemporaryDir tmp;
    ASSERT_TRUE(g.WriteXlsx(tmp.filePath("lista-lata.xlsx")));
    const QString python = pythonWithOpenpyxl();
    // The check of the stored break is an extra: without openpyxl the test goes on to
    // LibreOffice's print, which has to show the same split.
    if (!python.isEmpty()) {
        const auto breaks =
            runTool(python, {"-c",
                             "import openpyxl, sys; ws = openpyxl.load_workbook(sys.argv[1]).active; "
                             "print([b.id for b in ws.col_breaks.brk])",
                             tmp.filePath("lista-lata.xlsx")});
        ASSERT_TRUE(breaks.has_value());
        EXPECT_EQ(breaks->out.trimmed(), "[8]");  // after the eighth column: band 2 starts at column 9
    }
    const auto pdf = convert(tmp.filePath("lista-lata.xlsx"), "pdf", tmp.path());
    ASSERT_TRUE(pdf.has_value()) << "LibreOffice did not convert the workbook";
    // One page a band, as the twelve rows fit the height of a page. A failed count, -1, fails here
    // too.
    EXPECT_EQ(pdfPages(*pdf), 2);
    const auto second =
        runTool(QStandardPaths::findExecutable("pdftotext"), {"-f", "2", "-l", "2", *pdf, "-"});
    ASSERT_TRUE(second.has_value());
    // The last column's caption present and the fourth column's absent show that page 2 is the
    // second band, not a repeat or a continuation of the first.
    EXPECT_TRUE(second->out.contains("CASS"));
    EXPECT_FALSE(second->out.contains("Salariu de baza"));
}

}  // namespace
}  // namespace corvalt::print
