// The pay slip layouts. A slip is a block of lines per employee, each holding one to
// five texts in five columns; the database prepares the lines, the layout measures
// the columns on the line views, places the slips side by side on the pages and
// draws a page on the printer or into the preview box.
//
// IFlutLayout is what the preview window drives. FlutLayout implements it once for
// every slip type; a type states only what differs (its server procedure, its
// measuring groups, whether it writes the e-mail files). Fluturasi is the monthly
// liquidation slip, standard (Detaliat 0) or detailed (1).
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "slips/CPrintPreview.h"

class QFile;
class QPainter;
class QPaintDevice;

namespace slips {

// One slip of the placement table; an end marker has every field -1.
struct SlipPlacement {
    int32_t Marca = -1;
    int32_t NrLinii = -1;
    int32_t NrPagina = -1;
    int32_t NrCol = -1;
    int32_t Rand = -1;
    // The row of RstFlutLines where the slip begins, so that a page is drawn without
    // walking the lines of the pages before it.
    int32_t FirstRow = -1;
};

// What a page is drawn on: the printer of the layout's surface, or a preview box.
struct SlipTarget {
    PreviewBox* box = nullptr;  // null: the printer
    bool onPrinter() const { return box == nullptr; }
    static SlipTarget Printer() { return {}; }
    static SlipTarget Box(PreviewBox* b) { return {b}; }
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
    struct MeasureGroup {
        Rule rule;
        std::vector<MeasuredView> views;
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
    int16_t NrColPerPage = 0;
    int16_t Margine = 0;
    int16_t LiniiGoale = 0;

    void GetFlutLines() override;
    void GetCoordonates(PreviewBox* pctBox) override;
    void DoPagination() override;
    void TiparesteOPagina(int16_t nrPagina, SlipTarget objPrint) override;
    int32_t GetPageNumbers() const override;
    void DoPaginationCol() override;
    void TiparesteOPaginaCol(int16_t nrPagina, SlipTarget objPrint) override;

    // The statement of one measuring group, as it is run and traced.
    static QString MeasureStatement(const MeasureGroup& group, const QString& whereClause);
    // Applies a group's rule to the widths of one row of texts.
    void Widen(Rule rule, const std::vector<int16_t>& w);
    // S: the width of one slip.
    int16_t SlipWidth() const { return int16_t(c1 + c2 + c3 + c4 + c5); }
    // The left edge of column k (1 to 5).
    int16_t ColumnOffset(int k) const;
    const std::vector<SlipPlacement>& Placements() const { return placements_; }
    // The column, in cells from the slip's left edge, and the alignment of text i (0
    // based) of a line type; false when the type has no such text.
    bool TextPlace(int tipLinie, int i, double& column, int& alignment) const;

protected:
    // What a slip type states of its own.
    virtual QString ProcedureName() const { return QStringLiteral("sp_GetFlutLines"); }
    virtual QString LinesTable() const { return QStringLiteral("TGetFlutLines"); }
    virtual std::vector<MeasureGroup> MeasureGroups() const;
    virtual bool WritesHtml() const { return false; }
    virtual QString ClassName() const { return QStringLiteral("ClsFluturasi"); }

private:
    void AdaugaFluturas(int32_t marca, int32_t n, int32_t page, int32_t col);
    void ScrieHtml(const QString& text);
    void TiparesteLinie(QPainter& painter, bool onPrinter, int16_t x);
    void AdaugaFluturasCol(int32_t marca, int32_t n, int32_t page, int32_t col, int32_t row, int32_t firstRow);
    [[noreturn]] void printerFailure();
    // Calls `place` for each run of lines of one employee, in the order of the lines.
    void walkSlips(const std::function<void(int32_t marca, int32_t lines, int32_t firstRow)>& place);
    // The first entry of the page, with the lines moved to its first row; the end of
    // the table when the page has none or there are no lines.
    size_t startOfPage(int16_t nrPagina);
    void beginPage(QPainter& painter, SlipTarget objPrint);
    void endPage(QPainter& painter, SlipTarget objPrint);
    void openHtml(int32_t marca);
    void closeHtml();

    std::unique_ptr<CPrintPreview> pp_;
    QString lastMeasure_;
    std::vector<SlipPlacement> placements_;
    std::unique_ptr<QFile> htmlFile_;
};

class Fluturasi : public FlutLayout {
protected:
    bool WritesHtml() const override { return true; }
};

}  // namespace slips
