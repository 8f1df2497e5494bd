// Benchmarks of the engine: a 1,000-page list laid out and written to PDF,
// beside a plain QPdfWriter drawing the same texts and lines at the same
// points (the cost of drawing alone), with the memory a write takes over 100
// and over 1,000 pages; 100,000 rows to XLSX; the list to CSV; cell texts read
// as numbers; and 100,000 cells filled from a query result in memory (over the
// data access library: data/print/bench). The run ends with the ratio to the
// plain writer and the times the engine must keep under. A smoke run (BenchmarkRun.h) makes 10 and 2
// pages, 1,000 rows and 1,000 cells.
#include "platform/print/Fonts.h"
#include "platform/print/PageRenderer.h"
#include "platform/print/TabulorGrid.h"
#include "platform/widgets/testing/BenchmarkRatios.h"
#include "platform/widgets/testing/BenchmarkRun.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPaintEngine>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

namespace {

using corvalt::print::TabulorGrid;

// 45 rows fit a portrait page with the standard margins at row height 19.
constexpr int kRowsPerPage = 45;

// The long list, its short one (the memory a write takes stays flat between them),
// the rows of the workbook and of the query result.
const int kPages = corvalt::bench::Size(1000, 10);
const int kFewPages = corvalt::bench::Size(100, 2);
const int kXlsxRows = corvalt::bench::Size(100000, 1000);
const int kFillRows = corvalt::bench::Size(10000, 100);

void buildRows(TabulorGrid& g, int rows) {
    QFont f("Arial Narrow");
    f.setPointSizeF(8.25);
    g.SetTextFont(3, 0, 0, f);
    g.HideRows(0, 0, true);
    g.HideCols(0, 0, true);
    g.SetMargins(10, 143, 10, 107);
    g.SetHeaderFooterMargins(30, 90);
    g.SetHeaderText(1, 1, "SC EXEMPLU SRL", 8, false);
    g.SetHeaderText(2, 3, "Pagina: $P/$N", 8, false);
    g.SetBatchDraw(true);
    g.InsertCols(1, 6);
    for (int c = 1; c <= 6; ++c) g.SetColWidth(c, c == 3 ? 220 : 90);
    g.InsertRows(1, rows);
    g.SetRowHeight(-1, 19);
    for (int r = 1; r <= rows; ++r) {
        g.SetCellValue(r, 1, QString::number(r));
        g.SetCellValue(r, 2, QString::number(1000 + r));
        g.SetCellValue(r, 3, QStringLiteral("Angajat %1").arg(r));
        g.SetCellValue(r, 4, QStringLiteral("%1.%2,00").arg(3 + r % 7).arg(100 + r % 897));
        g.SetCellValue(r, 5, QStringLiteral("%1.50").arg(1800 + r % 613));
        g.SetCellValue(r, 6, QStringLiteral("%1").arg(r % 23));
    }
    g.SetBordersWidth(1, 1, rows, 6, 0, 1);
    g.SetCellAlignment(3, 1, 0, 0, 4);
    g.SetBatchDraw(false);
}

void buildList(TabulorGrid& g, int pages) {
    buildRows(g, pages * kRowsPerPage);
}

// A figure of the process's memory in kB: "VmRSS:" now, "VmHWM:" the peak since
// the last resetPeakMemory.
long memoryKb(const std::string& figure) {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == figure) {
            status >> value;
            return value;
        }
        status.ignore(1 << 12, '\n');
    }
    return 0;
}

void resetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

// The list laid out and written to PDF; mem_MB is the most the write adds to the
// memory the process held before it, which stays flat from 100 to 1,000 pages.
void BM_ListToPdf(benchmark::State& state) {
    const int pages = int(state.range(0));
    TabulorGrid g;
    buildList(g, pages);
    const QString path = QDir::temp().filePath("corvalt-print-bench.pdf");
    double added = 0;
    for (auto _ : state) {
        std::vector<int> rows, cols;
        g.GetPageBreaks(rows, cols);
        if (int(rows.size()) != pages) state.SkipWithError("unexpected page count");
        const long before = memoryKb("VmRSS:");
        resetPeakMemory();
        g.WritePdf(path);
        added = std::max(added, (memoryKb("VmHWM:") - before) / 1024.0);
    }
    state.counters["pdf_MB"] = QFile(path).size() / 1e6;
    state.counters["mem_MB"] = added;
    QFile::remove(path);
}
BENCHMARK(BM_ListToPdf)->Arg(kFewPages)->Arg(kPages)->Unit(benchmark::kMillisecond)->Iterations(1);

// What the engine draws on its pages, kept as a plain program would hold it:
// texts with their baseline points and fonts, and lines with their pens. The
// lines and the header and footer texts are recorded from the engine's drawing;
// the cells' texts are placed as the engine places them (padding, alignment).
struct DrawnText {
    QPointF at;
    QString text;
    int font;
    QRgb colour;
};
struct DrawnLines {
    QPen pen;
    std::vector<QLineF> lines;
};
struct DrawnPage {
    std::vector<DrawnText> texts;
    std::vector<DrawnLines> lines;
};

class RecordingEngine : public QPaintEngine {
public:
    RecordingEngine() : QPaintEngine(AllFeatures) {}
    std::vector<DrawnPage> pages;
    std::vector<QFont> fonts;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& s) override {
        if (s.state() & DirtyTransform) transform_ = s.transform();
        if (s.state() & DirtyPen) pen_ = s.pen();
    }
    int fontIndex(const QFont& f) {
        int font = 0;
        while (font < int(fonts.size()) && !(fonts[size_t(font)] == f)) ++font;
        if (font == int(fonts.size())) fonts.push_back(f);
        return font;
    }
    void drawTextItem(const QPointF& p, const QTextItem& item) override {
        // Items without characters are the cells' glyphs, placed by placeCellTexts.
        if (item.text().isEmpty()) return;
        pages.back().texts.push_back(
            {transform_.map(p), item.text(), fontIndex(item.font()), pen_.color().rgba()});
    }
    void drawLines(const QLineF* lines, int count) override {
        DrawnLines drawn{pen_, {}};
        for (int i = 0; i < count; ++i) drawn.lines.push_back(transform_.map(lines[i]));
        pages.back().lines.push_back(std::move(drawn));
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    Type type() const override { return User; }

private:
    QTransform transform_;
    QPen pen_;
};

// A page in the sheet's own units, so that the points recorded are where a plain
// program would draw.
class RecordingDevice : public QPaintDevice {
public:
    explicit RecordingDevice(QSizeF size) : size_(size) {}
    RecordingEngine engine;
    QPaintEngine* paintEngine() const override { return const_cast<RecordingEngine*>(&engine); }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth:
                return int(size_.width());
            case PdmHeight:
                return int(size_.height());
            case PdmWidthMM:
                return int(size_.width() * 25.4 / corvalt::print::kUnitDpi);
            case PdmHeightMM:
                return int(size_.height() * 25.4 / corvalt::print::kUnitDpi);
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY:
                return int(corvalt::print::kUnitDpi);
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return INT_MAX;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return int(devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSizeF size_;
};

void placeCellTexts(const corvalt::print::Sheet& sheet, const corvalt::print::PageLayout& layout, int page,
                    RecordingEngine& engine) {
    using namespace corvalt::print;
    std::vector<int> rows = layout.headRows;
    for (int r : layout.rowPages[size_t(layout.rowPageOf(page))]) rows.push_back(r);
    std::vector<int> cols = layout.headCols;
    for (int c : layout.colPages[size_t(layout.colPageOf(page))]) cols.push_back(c);
    double y = layout.body.top();
    for (int r : rows) {
        double x = layout.body.left();
        for (int c : cols) {
            const QString text = sheet.displayText(r, c);
            const CellStyle& st = sheet.style(r, c);
            if (!text.isEmpty()) {
                const QFont f = styleFont(st);
                const QFontMetricsF fm(f, measureDevice());
                const QRectF inner(x + CellPainter::kPadX, y + CellPainter::kPadY,
                                   sheet.colWidth(c) - 2 * CellPainter::kPadX,
                                   sheet.rowHeight(r) - 2 * CellPainter::kPadY);
                const double w = fm.horizontalAdvance(text);
                double at = inner.left();
                if (st.h == HAlign::Centre) at = inner.left() + (inner.width() - w) / 2;
                if (st.h == HAlign::Right) at = inner.right() - w;
                double base = inner.bottom() - fm.descent();
                if (st.v == VAlign::Top) base = inner.top() + fm.ascent();
                if (st.v == VAlign::Centre)
                    base = inner.top() + (inner.height() - fm.height()) / 2 + fm.ascent();
                engine.pages.back().texts.push_back({QPointF(at, base), text, engine.fontIndex(f), st.fore});
            }
            x += sheet.colWidth(c);
        }
        y += sheet.rowHeight(r);
    }
}

// The plain alternative: QPdfWriter drawing the engine's texts and lines at points
// computed beforehand.
void BM_ThousandPagesDrawnByQPdfWriter(benchmark::State& state) {
    TabulorGrid g;
    buildList(g, kPages);
    const corvalt::print::PageLayout layout = g.layout();
    RecordingDevice recorder(layout.paper);
    {
        corvalt::print::PageRenderer renderer(g.sheet(), g.pageSetup(), layout);
        QPainter p(&recorder);
        for (int k = 0; k < layout.pageCount(); ++k) {
            recorder.engine.pages.emplace_back();
            renderer.paint(p, k);
            placeCellTexts(g.sheet(), layout, k, recorder.engine);
        }
    }
    const auto& pages = recorder.engine.pages;
    const QString path = QDir::temp().filePath("corvalt-print-bench-plain.pdf");
    for (auto _ : state) {
        QPdfWriter pdf(path);
        pdf.setResolution(1200);
        pdf.setCreator(QStringLiteral("Corvalt"));
        pdf.setPageLayout(
            QPageLayout(g.pageSetup().pageSize(), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        std::vector<QFont> fonts;
        for (const QFont& f : recorder.engine.fonts) fonts.push_back(corvalt::print::fontForDevice(f, &pdf));
        QPainter p(&pdf);
        const double scale = pdf.logicalDpiX() / corvalt::print::kUnitDpi;
        for (size_t k = 0; k < pages.size(); ++k) {
            if (k > 0) pdf.newPage();
            p.resetTransform();
            p.scale(scale, scale);
            for (const DrawnLines& d : pages[k].lines) {
                p.setPen(d.pen);
                p.drawLines(d.lines.data(), int(d.lines.size()));
            }
            int font = -1;
            QRgb colour = 0;
            p.setPen(QColor::fromRgba(colour));
            for (const DrawnText& t : pages[k].texts) {
                if (t.font != font) p.setFont(fonts[size_t(font = t.font)]);
                if (t.colour != colour) p.setPen(QColor::fromRgba(colour = t.colour));
                p.drawText(t.at, t.text);
            }
        }
        p.end();
    }
    state.counters["pdf_MB"] = QFile(path).size() / 1e6;
    QFile::remove(path);
}
BENCHMARK(BM_ThousandPagesDrawnByQPdfWriter)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_HundredThousandRowsToXlsx(benchmark::State& state) {
    TabulorGrid g;
    buildRows(g, kXlsxRows);
    const QString path = QDir::temp().filePath("corvalt-print-bench.xlsx");
    for (auto _ : state)
        if (!g.WriteXlsx(path)) state.SkipWithError("export failed");
    state.counters["xlsx_MB"] = QFile(path).size() / 1e6;
    QFile::remove(path);
}
BENCHMARK(BM_HundredThousandRowsToXlsx)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ThousandPageListToCsv(benchmark::State& state) {
    TabulorGrid g;
    buildList(g, kPages);
    const QString path = QDir::temp().filePath("corvalt-print-bench.csv");
    for (auto _ : state)
        if (!g.WriteCsv(path)) state.SkipWithError("export failed");
    QFile::remove(path);
}
BENCHMARK(BM_ThousandPageListToCsv)->Unit(benchmark::kMillisecond)->Iterations(corvalt::bench::Iterations(3));

// The texts of a list read as numbers (or not), as the exports read every cell.
void BM_NumbersInTexts(benchmark::State& state) {
    const QStringList texts = {"2.537,25", "1850315123456", "Popescu Ion", "12.2025",        "1234.50",
                               "-0,25",    "0012",          "15.03.2019",  "Total sectia 3", "100"};
    for (auto _ : state)
        for (const QString& t : texts) benchmark::DoNotOptimize(corvalt::print::numberInText(t, u',', u'.'));
    state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK(BM_NumbersInTexts);

void BM_ThousandPageListBuild(benchmark::State& state) {
    for (auto _ : state) {
        TabulorGrid g;
        buildList(g, kPages);
        benchmark::DoNotOptimize(g.GetRowCount());
    }
}
BENCHMARK(BM_ThousandPageListBuild)->Unit(benchmark::kMillisecond)->Iterations(corvalt::bench::Iterations(3));

// 10,000 rows of 10 columns from a prepared result.
class MemorySource : public corvalt::print::GridQuerySource {
public:
    corvalt::print::QueryResult result;
    corvalt::print::QueryResult select(const QString&) override { return result; }
};

void BM_FillHundredThousandCells(benchmark::State& state) {
    auto src = std::make_shared<MemorySource>();
    for (int c = 0; c < 10; ++c)
        src->result.columns.push_back(
            {QStringLiteral("Col%1").arg(c),
             c % 2 ? corvalt::print::QueryColumn::Number : corvalt::print::QueryColumn::Text});
    for (int r = 0; r < kFillRows; ++r) {
        std::vector<QVariant> row;
        for (int c = 0; c < 10; ++c)
            row.push_back(c % 2 ? QVariant(r * 1.25 + c) : QVariant(QStringLiteral("t%1").arg(r)));
        src->result.rows.push_back(std::move(row));
    }
    TabulorGrid g;
    g.SetConnection(src);
    for (auto _ : state) g.FillFromSql("_NO_CUSTOM_HEADER_;*", "t", "");
}
BENCHMARK(BM_FillHundredThousandCells)->Unit(benchmark::kMillisecond);


}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    corvalt::testing::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const std::string pages = std::to_string(kPages);
    const std::string pdf = "BM_ListToPdf/" + pages + "/iterations:1";
    reporter.printRatio(pages + "-page PDF vs QPdfWriter drawing the same texts", pdf,
                        "BM_ThousandPagesDrawnByQPdfWriter/iterations:1", 1.3);
    reporter.printTime(pages + "-page PDF", pdf, 4.0);
    reporter.printTime("XLSX of " + std::to_string(kXlsxRows) + " rows",
                       "BM_HundredThousandRowsToXlsx/iterations:1", 2.0);
    benchmark::Shutdown();
    return reporter.exitStatus();
}
