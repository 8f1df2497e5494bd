// LsGen_xE: the list of one or a few amounts per person.
#include <QRegularExpression>

#include <array>
#include <cmath>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/statements/AmountLists.h"
#include "lists/AmountListsCommon.h"
#include "lists/statements/GroupedList.h"
#include "lists/ListClauses.h"
#include "lists/statements/OneAmountLists.h"
#include "lists/statements/modLsStPl.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsStPl {

namespace {

using corvalt::Currency;
using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;
namespace ctl = lists::ctl;
using namespace amounts;

const QString kCapLsGenContext = QStringLiteral("frm_CfgLst1::CapLsGen_xE");
const QString kLsGenContext = QStringLiteral("frm_CfgLst1::LsGen_xE");

// Decides together what column 6 shows (`centcost` instead of `Den_Func`), which caption stands
// over it, and whether LsGen_xE drops the signature column. The header and the person rows both
// ask here, so the caption and the cells under it agree.
bool edition99() {
    return IntOf(GCf_ModCReal) == 99;
}

// Splits a select-list piece at its top-level commas.
QStringList topLevelPieces(const QString& text) {
    // `depth` counts the open parentheses, so a comma inside a function call does not cut a piece:
    // "A=round(x,0),B=y" gives "A=round(x,0)" and "B=y".
    QStringList out;
    int depth = 0;
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('(')) ++depth;
        if (c == QLatin1Char(')')) --depth;
        if (c == QLatin1Char(',') && depth == 0) {
            out << text.mid(start, i - start);
            start = i + 1;
        }
    }
    // The last piece has no comma after it and is added here. An empty text therefore gives one
    // empty piece, not an empty list.
    out << text.mid(start);
    return out;
}

// "alias=expr" becomes "expr AS alias"; every other piece stays as it is.
QString placedColumns(const QString& columns) {
    // SQLite would read "alias=expr" as a comparison, hence the rewriting. The name must open the
    // piece and be followed directly by a single "=", so "Ps.SalBaza" and "CASE WHEN a=1 THEN b
    // END" do not match. The dot option lets the expression run over several lines.
    static const QRegularExpression named(QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*=(?!=)(.*)$"),
                                          QRegularExpression::DotMatchesEverythingOption);
    QStringList pieces = topLevelPieces(columns);
    for (QString& p : pieces) {
        const auto m = named.match(p);
        // "Suma=Ex.Stimulente" becomes "Ex.Stimulente AS Suma", and the list can then read the
        // amount by the field name Suma.
        if (m.hasMatch()) p = m.captured(2).trimmed() + QStringLiteral(" AS ") + m.captured(1);
    }
    return pieces.join(QLatin1Char(','));
}

// One list being drawn: the amounts of each person and the group sums.
class GenericList : public GroupedList {
public:
    GenericList(const QStringList& fields, const QStringList& formats, bool signature)
        : fields_(fields), formats_(formats), signature_(signature), sums_(fields.size()) {}

    void draw(const QString& title, const QStringList& captions, stravon::DBRecordset& rs);

private:
    // Columns 1 to 6 are fixed, so two amounts stand in columns 7 and 8 and the signature in 9.
    // CapLsGen_xE adds one column per caption in the same order, so there must be as many captions
    // as fields for the cells to stand under their headings.
    int amountCol(int i) const { return 7 + i; }
    int signatureCol() const { return 7 + int(fields_.size()); }

    void addRecord(stravon::DBRecordset& rs) override;
    void personCells(int r, stravon::DBRecordset& rs) override;
    void totalCells(int r, int level) override;
    void resetLevel(int level) override;

    QStringList fields_;
    QStringList formats_;
    bool signature_;
    // Per amount: the work place, the commission and the whole list.
    std::vector<std::array<Currency, 3>> sums_;
    // The current person's amounts, filled by addRecord and read by personCells, which must
    // therefore run second.
    std::vector<Currency> amounts_;
    // Persons per level, under the same indexes as the inner arrays of `sums_`.
    std::array<int, 3> counts_{};
};

// Adds the record to all three levels directly, not from one total to the next. A level that is
// switched off on the window thus leaves the sums of the others unchanged.
void GenericList::addRecord(stravon::DBRecordset& rs) {
    for (int& c : counts_) ++c;
    amounts_.assign(fields_.size(), Currency());
    for (int i = 0; i < fields_.size(); ++i) {
        amounts_[i] = rs.GetFldAsCurrency(fields_[i]);
        for (Currency& s : sums_[i]) s += amounts_[i];
    }
}

void GenericList::personCells(int r, stravon::DBRecordset& rs) {
    g_->SetCellValue(r, 4, rs.GetFldAsString(QStringLiteral("Nume_Pren")));
    g_->SetCellValue(r, 5, rs.GetFldAsString(QStringLiteral("Marca")));
    g_->SetCellValue(r, 6, rs.GetFldAsString(edition99() ? QStringLiteral("centcost") : QStringLiteral("Den_Func")));
    // A `formats_` list shorter than the fields does no harm to the access: value() gives an empty
    // format for a missing index.
    for (int i = 0; i < fields_.size(); ++i)
        g_->SetCellValue(r, amountCol(i), corvalt::Format(Value(amounts_[i]), formats_.value(i)));
    // The person's signature cell stays empty and only gets a border; in a total row the same
    // column holds the number of persons.
    if (signature_) g_->SetBordersWidth(r, signatureCol(), r, signatureCol(), 4, 1);
}

void GenericList::totalCells(int r, int level) {
    for (int i = 0; i < fields_.size(); ++i)
        g_->SetCellValue(r, amountCol(i), corvalt::Format(Value(sums_[i][level]), formats_.value(i)));
    if (signature_)
        g_->SetCellValue(r, signatureCol(),
                         QStringLiteral("(") + QString::number(counts_[level]) + QStringLiteral(" pers.)"));
}

// Clears one level and leaves the outer ones running. After a work place total of 500 the
// commission's sum still holds those 500. Level 2 is not cleared, since the general total ends the
// list.
void GenericList::resetLevel(int level) {
    for (auto& s : sums_) s[level] = Currency();
    counts_[level] = 0;
}

// The order matters: readLevels and startPages set what walk works with, and the header must have
// added its columns before the last one is looked up.
void GenericList::draw(const QString& title, const QStringList& captions, stravon::DBRecordset& rs) {
    const lists::ListWindow w = Window();
    QWidget* f = frmLs;
    Grid* g = ListGrid();
    readLevels();

    // The page.
    const bool landscape = modLsUtils::IsLandscape(f);
    g->SetLandscape(landscape);
    const int16_t rowHeight = modLsUtils::CalcRowHeight(modLsUtils::GetTextHeight(f, 0, 0, QStringLiteral("X")), Spacing(w));
    // The top margin is rounded and the bottom one cut: 20.6 gives 21 above and 20 below. A chosen
    // subsection (a code other than -1) adds 15 above, so 21 becomes 36.
    const double top = std::round(MarginOf(w.Text(ctl::dbtx_margS))) + (w.Code(ctl::DBcb_SubSectia) != -1 ? 15 : 0);
    const double bottom = std::trunc(MarginOf(w.Text(ctl::dbtx_margJ)));
    g->SetMargins(landscape ? 0 : 40, top, 0, bottom);
    g->SetHeaderFooterMargins(0, 0);
    startPages(g, rowHeight, modLsUtils::GetRowsPerPageNoHF(f, g, rowHeight));
    const QFont font = modLsUtils::GetListFont(f);
    modLsUtils::SetListHeader(g, font);

    CapLsGen_xE(rowHeight, captions, signature_);

    const int size = HeaderSize(font);
    g->SetHeaderText(4, 2, title, size, true);
    g->SetHeaderText(5, 2, MonthLine(), size, true);
    g->SetHeaderText(3, 3, QString(), size, true);
    g->SetHeaderText(4, 3, QString(), size, true);
    // The bank is named only when its filter is ticked and a bank is chosen; otherwise the header
    // cell is set to an empty text.
    const bool bank = w.Ticked(ctl::ck_FiltBanca) && w.Code(ctl::DBcb_Banca) != -1;
    g->SetHeaderText(5, 3, bank ? QStringLiteral("       Pentru banca: ") + w.Value(ctl::DBcb_Banca) : QString(), size,
                     true);
    // Read after CapLsGen_xE has added the amount columns, since the group captions and rules
    // reach to this column. Two amounts with a signature give 9.
    const int lastCol = g->GetColCount();
    g->HideCols(0, 0, true);
    // The captions of the totals end at column 6, just before the first amount.
    walk(rs, lastCol, 6);
}

}  // namespace

// `amountColumns` must hold at least one column, because commas stand on both sides of it.
// `condition` and `extraWhere` follow a finished condition, so each is empty or begins with AND;
// `orderBy` brings its own keywords. The rows of a commission, and of a work place within it, must
// come together, as the walk closes a group at each change of code.
QString ComposeLsGen_xESql(const QString& amountColumns, const QString& condition, const QString& extraWhere,
                           const QString& orderBy) {
    const QString u = QString::number(CCod_Unit);
    const QString y = QString::number(GCf_A_s);
    const QString m = QString::number(GCf_L_s);
    // The tables are joined by equality, so a person without a matching row in any of them is left
    // out of the list.
    return QStringLiteral("SELECT Pn.Cod_Unit,Ps.Anul,Ps.Luna,Ex.CoSF,Cp.Den_CoPl,Ps.Cod_LocM,Ps.Cod_Func,Ps.Nume_Pren,"
                          "Ps.Marca,Ps.TipAnga,Ps.TipContr,Fu.Den_Func,Lm.Den_LocM,Pn.CNP,") +
           placedColumns(amountColumns) +
           // 100.0: SQLite divides whole numbers as whole numbers.
           QStringLiteral(", round(Ex.Stimulente * 75/100.0, 0) ValStimDim, Ps.SalBaza, Ex.centcost") +
           QStringLiteral(" FROM pPerson Pn,") + Table("Corvalt") + QStringLiteral(" Ps,") + Table("Extensii") +
           QStringLiteral(" Ex, ") + Table("Functii") + QStringLiteral(" Fu,") + Table("LocMunca") +
           QStringLiteral(" Lm,") + CommissionsInUse() + QStringLiteral(" WHERE Pn.Cod_Unit=") + u +
           QStringLiteral(" AND Ps.Cod_Unit=Pn.Cod_Unit AND Ps.Marca=Pn.Marca AND Ex.Cod_Unit=Pn.Cod_Unit AND "
                          "Ex.Marca=Pn.Marca AND Ps.Anul=") +
           y + QStringLiteral(" AND Ps.Luna=") + m +
           QStringLiteral(" AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND Fu.Cod_Unit=Pn.Cod_Unit AND "
                          "Fu.Cod_Func=Ps.Cod_Func AND Fu.Anul=Ps.Anul AND Fu.Luna=Ps.Luna AND "
                          "Lm.Cod_Unit=Pn.Cod_Unit AND Lm.Cod_LocM=Ps.Cod_LocM AND Lm.Anul=Ps.Anul AND "
                          "Lm.Luna=Ps.Luna AND Cp.Cod_Unit=Pn.Cod_Unit AND Cp.Cod_CoPl=Ex.CoSF AND Cp.Anul=Ps.Anul "
                          "AND Cp.Luna=Ps.Luna AND Ps.Marca<=") +
           QString::number(IntOf(GCf_Vacant)) + QStringLiteral(" AND Ps.InAct=0") + QLatin1Char(' ') + extraWhere +
           QLatin1Char(' ') + condition + QLatin1Char(' ') + orderBy;
}

// Returns null when composing or running the query fails, after the error has been logged and
// shown. The caller only has to stop; the busy state is ended on both paths.
std::shared_ptr<stravon::DBRecordset> GetRcsLsGen_xE(const QString& amountColumns, const QString& condition) {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele"));
    wfZorvexInterface::SetBusy(true);
    try {
        const QString extra = GetExtraWhere();
        const QString order = GetOrderBy();
        const QString sql = ComposeLsGen_xESql(amountColumns, condition, extra, order);
        // Logged before it is run, so the statement is already passed to the log if Execute
        // throws.
        Host().logDebug(sql, QString());
        auto rs = DBConn->Execute(sql);
        wfZorvexInterface::SetBusy(false);
        wfZorvexInterface::SetTextLCD(QStringLiteral("Date aduse"));
        return rs;
    } catch (const corvalt::Error& e) {
        const QString detail = QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("] - ") + e.description();
        Host().logError(QStringLiteral("Eroare la obtinerea recordsetului::GetRcsLsGen_xE"), QStringLiteral(" ") + detail);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea recordsetului"), detail, 0, QString(), 0);
        wfZorvexInterface::SetBusy(false);
        return nullptr;
    }
}

// Builds a heading two rows high: six fixed columns, then one per caption, then the signature if
// wanted.
void CapLsGen_xE(int16_t rowHeight, const QStringList& captions, bool signature) {
    Grid* g = nullptr;
    try {
        g = ListGrid();
        const HeaderStart h = BeginHeader(g, 6);
        const QFont& font = h.font;
        const double cw = h.charWidth;
        g->SetRowHeight(1, rowHeight);
        g->SetRowHeight(2, rowHeight);
        g->SetBordersWidth(1, 1, 2, 6, 2, 2);
        g->SetBordersWidth(1, 1, 2, 6, 4, 2);
        const bool ed99 = edition99();
        const QString texts[6] = {QStringLiteral("Nr. Crt."),        QString(),
                                  QStringLiteral("Nr. Crt."),        QStringLiteral("Nume si prenume"),
                                  QStringLiteral("Marca"),           ed99 ? QStringLiteral("CentCost") : QStringLiteral("Functia")};
        for (int c = 1; c <= 6; ++c) g->SetCellValue(1, c, texts[c - 1]);
        g->SetCoveredCellsRowCol(1, 1, 2, 3);
        for (int c = 4; c <= 6; ++c) g->SetCoveredCellsRowCol(1, c, 2, c);
        // Widths in characters. The two narrow columns at the left act as indents: commission
        // captions begin in column 1, work place captions in column 2.
        const double widths[6] = {2, 2, 3.5, 20, 5.5, 20};
        for (int c = 1; c <= 6; ++c) modXSgrFunc::SetColWidth(g, Value(int32_t(c)), cw, widths[c - 1]);
        g->SetCellAlignment(1, 0, 0, 3, 2);
        g->SetCellAlignment(1, 0, 0, 5, 2);
        if (ed99) g->SetCellAlignment(1, 0, 0, 6, 1);
        // Appends a column at the right edge and merges its two heading rows. The borders start at
        // `c - 1` so that the edge shared with the previous column is drawn too: the first amount
        // is column 7 and borders 6 to 7.
        auto addColumn = [&](const QString& caption, double characters) {
            const int c = g->GetColCount() + 1;
            g->InsertCols(c, 1);
            g->SetCellValue(1, c, caption);
            modXSgrFunc::MergeCells(g, Value(int32_t(1)), Value(int32_t(c)), Value(int32_t(2)), Value(int32_t(c)));
            modXSgrFunc::SetColWidth(g, Value(int32_t(c)), cw, characters);
            g->SetCellAlignment(1, 0, 0, c, 2);
            g->SetBordersWidth(1, c - 1, 2, c, 2, 2);
            g->SetBordersWidth(1, c - 1, 2, c, 4, 2);
        };
        for (const QString& caption : captions) addColumn(caption, 11);
        if (signature) addColumn(QStringLiteral("Semnatura"), 15);
        // Comes last so that the appended columns get the font as well.
        for (int c = 1; c <= g->GetColCount(); ++c) g->SetTextFont(0, 1, c, font);
    } catch (const corvalt::Error& e) {
        Host().logError(Bracketed(e), kCapLsGenContext);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea capului de tabel - ") + kCapLsGenContext, Bracketed(e), 0,
                           QString(), 0);
    }
}

// `signature` is changed for the caller too: edition 99 sets it to false.
void LsGen_xE(const QString& title, const QString& amountColumns, const QStringList& fieldNames,
              const QStringList& captions, const QStringList& formats, const QString& condition, bool& signature) {
    if (edition99()) signature = false;
    const auto rs = GetRcsLsGen_xE(amountColumns, condition);
    if (!rs) return;
    // The walk reads the first record before it tests for the end, so an empty set must stop here.
    if (rs->Eof()) {
        wfZorvexInterface::SetTextLCD(kNoRows);
        return;
    }
    Grid* g = nullptr;
    std::vector<int32_t> pages;
    try {
        // Ends with the try block, before the error message or the preview is shown.
        BusyScope busy;
        g = ListGrid();
        GenericList list(fieldNames, formats, signature);
        list.draw(title, captions, *rs);
        // Copied, because `list` and its page vector are gone after the block.
        pages = list.pages();
    } catch (const corvalt::Error& e) {
        Host().logError(Bracketed(e), kLsGenContext);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea listei - ") + kLsGenContext, Bracketed(e), 0, QString(),
                           0);
        return;
    }
    Preview(g, pages);
}

void LsGen_xE(const OneAmountList& list) {
    // A local copy, since the call below may set it to false and `list` is constant.
    bool signature = list.withCounts;
    LsGen_xE(list.title, list.selectList, list.fields, list.captions, list.formats, list.extraWhere, signature);
}

}  // namespace corvalt::lists::modLsStPl
