// The pay slip layouts. A slip is a block of lines per employee, each holding one to
// five texts in five columns; the database prepares the lines, the layout measures
// the columns on the line views, places the slips side by side on the pages and
// draws a page on the printer or into the preview box.
//
// IFlutLayout is what the preview window drives. FlutLayout implements it once for
// every slip type; a type states only what differs (its server procedure, its
// measuring groups, whether it writes the e-mail files). Fluturasi is the monthly
// liquidation slip, standard (Detaliat 0) or detailed (1); FluturasiX the extended
// slip with a second family of lines in columns of their own (cr1 to cr5);
// FlutTervald the client's slip; FlutAvans to FlutPremAn the slips of the advance,
// the bonuses, the incentives and the leave, holiday and annual bonuses.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "schema/SlipFilter.h"
#include "slips/CPrintPreview.h"

class QFile;
class QPainter;
class QPagedPaintDevice;

namespace stravon {
class DBRecordset;
}  // namespace stravon

namespace corvalt::slips {

// The filter's values live beside the slips' statements in the schema.
using schema::SlipFilter;

// One slip of the placement table; an end marker has every field -1.
struct SlipPlacement {
    int32_t Marca = -1;
    // The key as the lines hold it, in decimal digits; the rows of a slip are found by it.
    QString Key = QStringLiteral("-1");
    int32_t NrLinii = -1;
    int32_t NrPagina = -1;
    int32_t NrCol = -1;
    int32_t Rand = -1;
    // The row of RstFlutLines where the slip begins, so that a page is drawn without
    // walking the lines of the pages before it.
    int32_t FirstRow = -1;
};

// What a page is drawn on: the printer of the layout's surface, a preview box, or a
// page of a document that is being drawn (PrintPages), on paper as the printer's.
struct SlipTarget {
    PreviewBox* box = nullptr;
    QPainter* page = nullptr;
    bool onPrinter() const { return box == nullptr; }
    static SlipTarget Printer() { return {}; }
    static SlipTarget Box(PreviewBox* b) { return {b, nullptr}; }
    static SlipTarget Document(QPainter* p) { return {nullptr, p}; }
};

class IFlutLayout {
public:
    virtual ~IFlutLayout() = default;
    virtual void GetFlutLines() = 0;
    virtual void GetCoordonates(PreviewBox* pctBox) = 0;
    virtual void DoPagination() = 0;
    virtual void TiparesteOPagina(int16_t nrPagina, SlipTarget objPrint) = 0;
    virtual int32_t GetPageNumbers() const = 0;
    virtual void DoPaginationCol() = 0;
    virtual void TiparesteOPaginaCol(int16_t nrPagina, SlipTarget objPrint) = 0;
};

// The error TiparesteOPaginaCol raises when the printer fails (0x800400FD).
inline constexpr int32_t kPrinterError = int32_t(0x800400FDu);

class FlutLayout : public IFlutLayout {
public:
    // One measuring group: the views, each with the line type it is filtered on (0 for
    // none), and the widening rule of its number of texts.
    struct MeasuredView {
        QString view;
        int filter = 0;
    };
    enum class Rule { Five, Four, Three, Two, One };
    // Which widths a group measures: c1 to c5, or the second family's cr1 to cr5.
    enum class Family { First, Second };
    struct MeasureGroup {
        Rule rule;
        std::vector<MeasuredView> views;
        Family family = Family::First;
    };

    FlutLayout();
    ~FlutLayout() override;

    CPrintPreview& mPP();

    int16_t Detaliat = 0;
    QString orderBy;
    QString WhereClause;
    QString ExtraWhere;
    int16_t c1 = 0, c2 = 0, c3 = 0, c4 = 0, c5 = 0;
    int16_t tc1 = 0, tc2 = 0, tc3 = 0, tc4 = 0, tc5 = 0;
    // The second family of lines (the extended and the client slips); 0 elsewhere.
    int16_t cr1 = 0, cr2 = 0, cr3 = 0, cr4 = 0, cr5 = 0;
    int16_t tcr1 = 0, tcr2 = 0, tcr3 = 0, tcr4 = 0, tcr5 = 0;
    int16_t NrColPerPage = 0;
    int16_t Margine = 0;
    int16_t LiniiGoale = 0;
    // The filter that ExtraWhere writes out, as values, for the layouts that bind it.
    SlipFilter Filter;

    void GetFlutLines() override;
    void GetCoordonates(PreviewBox* pctBox) override;
    void DoPagination() override;
    void TiparesteOPagina(int16_t nrPagina, SlipTarget objPrint) override;
    int32_t GetPageNumbers() const override;
    void DoPaginationCol() override;
    void TiparesteOPaginaCol(int16_t nrPagina, SlipTarget objPrint) override;

    // Pages `from` to `to` as one document on a printer or a PDF writer, in the
    // surface's page; `afterPage(page)` runs after each. False when the device cannot
    // be drawn on.
    bool PrintPages(QPagedPaintDevice& device, int16_t from, int16_t to,
                    const std::function<void(int16_t)>& afterPage = {});
    // Every page into a new PDF file; false when it could not be written.
    bool WritePdf(const QString& path);
    // The printer's failure: logged, shown, and raised as kPrinterError.
    [[noreturn]] void PrinterFailure();

    // The statement of one measuring group, as it is run and traced.
    static QString MeasureStatement(const MeasureGroup& group, const QString& whereClause);
    // The groups' views as the measuring procedure takes them: "<view>[:<filter>]",
    // joined by commas, the groups joined by semicolons.
    static QString MeasuredViews(const std::vector<MeasureGroup>& groups);
    // Applies a group's rule to the widths of one row of texts.
    void Widen(Rule rule, const std::vector<int16_t>& w, Family family = Family::First);
    // S: the width of one slip.
    int16_t SlipWidth() const { return int16_t(c1 + c2 + c3 + c4 + c5); }
    // R: the width of the second family's lines.
    int16_t SecondWidth() const { return int16_t(cr1 + cr2 + cr3 + cr4 + cr5); }
    // The left edge of column k (1 to 5).
    int16_t ColumnOffset(int k) const;
    const std::vector<SlipPlacement>& Placements() const { return placements_; }
    // The column, in cells from the slip's left edge, and the alignment of text i (0
    // based) of a line type; false when the type has no such text.
    virtual bool TextPlace(int tipLinie, int i, double& column, int& alignment) const;
    // The procedure and the table of the slip lines, and the name failures carry.
    virtual QString ProcedureName() const { return QStringLiteral("sp_GetFlutLines"); }
    virtual QString LinesTable() const { return QStringLiteral("TGetFlutLines"); }
    virtual QString ClassName() const { return QStringLiteral("ClsFluturasi"); }
    // The measuring groups, in their order.
    virtual std::vector<MeasureGroup> MeasureGroups() const;
    // The statement text of the slip lines, as it is traced.
    virtual QString LinesQuery(int32_t instance) const;

protected:
    // What a slip type states of its own.
    virtual bool WritesHtml() const { return false; }
    // The field of the employee number in the slip lines.
    virtual int MarcaPosition() const { return 2; }
    // Steps of GetFlutLines between the instance number and the closing status text:
    // the procedure call and the slip-lines query.
    virtual void FetchLines(int32_t instance);
    // The arguments of the procedure: the unit, the month, the instance number, and the
    // VIP rule last.
    std::vector<corvalt::Value> MonthArgs(int32_t instance) const;
    QString MonthCall(int32_t instance) const;
    // The call with the month's arguments and the VIP rule, then LinesQuery; both
    // traced or neither.
    void CallAndQuery(int32_t instance, bool traced);
    // The work-place restriction of the slip-lines query, on the alias CORV.
    QString WorkPlaceCondition() const;
    // Measuring: before sizing the box, after it, and whether there is anything to
    // measure; each group's statement run (and traced where the type traces it).
    virtual void BeforeSizing() {}
    virtual void AfterSizing() {}
    virtual bool Measures() const { return true; }
    virtual std::shared_ptr<stravon::DBRecordset> RunMeasure(size_t group, const MeasureGroup& g);
    virtual bool TracesMeasure(size_t) const { return true; }
    // Whether groups over the monthly line views alone are measured on the month's
    // rows (sp_MeasureFlutLines), which give the views' rows, instead of RunMeasure.
    virtual bool MeasuresMonthRows() const { return true; }
    bool MeasuresFromMonthRows(const std::vector<MeasureGroup>& groups) const;
    std::shared_ptr<stravon::DBRecordset> MeasureMonthRows(size_t group, const MeasureGroup& g);
    // The rows of all the groups from one call where the engine reads them faster so;
    // null where each group is measured by its own call (MeasureMonthRows).
    std::shared_ptr<stravon::DBRecordset> MeasureAllMonthRows(const std::vector<MeasureGroup>& groups);
    std::shared_ptr<stravon::DBRecordset> CallMeasure(const std::vector<MeasureGroup>& groups) const;
    virtual bool LogsWidening(Family) const { return WritesHtml(); }
    // A failure while drawing into the preview box is reported as a printer failure.
    virtual bool GuardsPreviewDrawing() const { return false; }
    // The standard slip's measuring groups.
    static std::vector<MeasureGroup> StandardGroups();
    QString lastMeasure_;

private:
    QString keyOf(stravon::DBRecordset& rs) const;
    void AdaugaFluturas(const QString& key, int32_t n, int32_t page, int32_t col);
    void ScrieHtml(const QString& text);
    void TiparesteLinie(QPainter& painter, bool onPrinter, int16_t x);
    void AdaugaFluturasCol(const QString& key, int32_t n, int32_t page, int32_t col, int32_t row, int32_t firstRow);
    // Calls `place` for each run of lines of one employee, in the order of the lines.
    void walkSlips(const std::function<void(const QString& key, int32_t lines, int32_t firstRow)>& place);
    // The first entry of the page, with the lines moved to its first row; the end of
    // the table when the page has none or there are no lines.
    size_t startOfPage(int16_t nrPagina);
    void beginPage(QPainter& painter, SlipTarget objPrint);
    void endPage(QPainter& painter, SlipTarget objPrint);
    void openHtml(int32_t marca);
    void closeHtml();

    std::unique_ptr<CPrintPreview> pp_;
    std::vector<SlipPlacement> placements_;
    std::unique_ptr<QFile> htmlFile_;
};

class Fluturasi : public FlutLayout {
protected:
    bool WritesHtml() const override { return true; }
};

// The extended slip: the standard lines and a second family measured into cr1 to
// cr5, the key at field 3, no trace, no e-mail files, no time-out on the connection.
class FluturasiX : public FlutLayout {
public:
    FluturasiX();
    QString ProcedureName() const override { return QStringLiteral("sp_GetFlutLinesX"); }
    QString LinesTable() const override { return QStringLiteral("TGetFlutLinesX"); }
    QString ClassName() const override { return QStringLiteral("ClsFluturasiX"); }
    std::vector<MeasureGroup> MeasureGroups() const override;
    QString LinesQuery(int32_t instance) const override;
    bool TextPlace(int tipLinie, int i, double& column, int& alignment) const override;

protected:
    int MarcaPosition() const override { return 3; }
    void FetchLines(int32_t instance) override;
    bool TracesMeasure(size_t) const override { return false; }
    // The ten groups with the client's views in groups 1 and 2 (client) or not.
    std::vector<MeasureGroup> TenGroups(bool client) const;
};

// The client's slip: the extended slip whose lines and widths follow the preview's
// filter, bound as values; C1 of the four- and five-text lines stands in the gap
// before the slip.
class FlutTervald : public FluturasiX {
public:
    QString ProcedureName() const override { return QStringLiteral("sp_GetFlutLinesM"); }
    QString LinesTable() const override { return QStringLiteral("TGetFlutLinesM"); }
    QString ClassName() const override { return QStringLiteral("ClsFlutTervald"); }
    std::vector<MeasureGroup> MeasureGroups() const override { return TenGroups(true); }
    QString LinesQuery(int32_t instance) const override;
    bool TextPlace(int tipLinie, int i, double& column, int& alignment) const override;
    // The procedure call as it is traced: the filter between apostrophes.
    QString ProcedureCall(int32_t instance) const;

protected:
    void FetchLines(int32_t instance) override;
    void BeforeSizing() override;
    bool Measures() const override;
    std::shared_ptr<stravon::DBRecordset> RunMeasure(size_t group, const MeasureGroup& g) override;
    // Its measuring follows the filter.
    bool MeasuresMonthRows() const override { return false; }
    bool LogsWidening(Family) const override { return true; }
};

// A payment slip: its own procedure and table, the standard lines' measuring and
// drawing, no time-out, no trace, no e-mail files.
class PaymentSlip : public FlutLayout {
protected:
    void FetchLines(int32_t instance) override;
    bool TracesMeasure(size_t) const override { return false; }
};

#define CORVALT_PAYMENT_SLIP(Class, Proc, Table)                                                     \
    class Class : public PaymentSlip {                                                              \
    public:                                                                                         \
        QString ProcedureName() const override { return QStringLiteral(Proc); }                     \
        QString LinesTable() const override { return QStringLiteral(Table); }                       \
        QString ClassName() const override { return QStringLiteral("Cls" #Class); }                 \
    };
CORVALT_PAYMENT_SLIP(FlutPrem1, "sp_GetFlP1Lines", "TGetFlP1Lines")
CORVALT_PAYMENT_SLIP(FlutPrCon, "sp_GetFlPCLines", "TGetFlPCLines")
CORVALT_PAYMENT_SLIP(FlutPremVac, "sp_GetFlPVLines", "TGetFlPVLines")
CORVALT_PAYMENT_SLIP(FlutPremAn, "sp_GetFlPALines", "TGetFlPALines")
#undef CORVALT_PAYMENT_SLIP

// The advance's slip: a failure while drawing into the preview box is reported as the
// printer's.
class FlutAvans : public PaymentSlip {
public:
    QString ProcedureName() const override { return QStringLiteral("sp_GetFlAvLines"); }
    QString LinesTable() const override { return QStringLiteral("TGetFlAvLines"); }
    QString ClassName() const override { return QStringLiteral("ClsFlutAvans"); }

protected:
    bool GuardsPreviewDrawing() const override { return true; }
};

// The second bonus's slip: a debug line before measuring, and its first measuring
// statement traced.
class FlutPrem2 : public PaymentSlip {
public:
    QString ProcedureName() const override { return QStringLiteral("sp_GetFlP2Lines"); }
    QString LinesTable() const override { return QStringLiteral("TGetFlP2Lines"); }
    QString ClassName() const override { return QStringLiteral("ClsFlutPrem2"); }

protected:
    void BeforeSizing() override;
    bool TracesMeasure(size_t group) const override { return group == 0; }
};

// The incentives' slip: its query without alias or work-place condition of its own,
// its call, query and first measuring statement traced.
class FlutStim : public PaymentSlip {
public:
    QString ProcedureName() const override { return QStringLiteral("sp_GetFlStLines"); }
    QString LinesTable() const override { return QStringLiteral("TGetFlStLines"); }
    QString ClassName() const override { return QStringLiteral("ClsFlutStim"); }
    QString LinesQuery(int32_t instance) const override;

protected:
    void FetchLines(int32_t instance) override;
    void AfterSizing() override;
    bool TracesMeasure(size_t group) const override { return group == 0; }
};

}  // namespace corvalt::slips
