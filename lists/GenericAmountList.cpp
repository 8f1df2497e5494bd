// LsGen_xE: the list of one or a few amounts per person.
#include <QRegularExpression>

#include <array>
#include <cmath>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/AmountLists.h"
#include "lists/AmountListsCommon.h"
#include "lists/ListClauses.h"
#include "lists/OneAmountLists.h"
#include "lists/modLsStPl.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace modLsStPl {

namespace {

using corvalt::Currency;
using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;
namespace ctl = lists::ctl;
using namespace amounts;

const QString kCapLsGenContext = QStringLiteral("frm_CfgLst1::CapLsGen_xE");
const QString kLsGenContext = QStringLiteral("frm_CfgLst1::LsGen_xE");

bool edition99() {
    return IntOf(GCf_ModCReal) == 99;
}

// Splits a select-list piece at its top-level commas.
QStringList topLevelPieces(const QString& text) {
    // depth counts open parentheses, so a comma inside a call does not cut: "round(a,2) x,b" gives
    // "round(a,2) x" and "b". The last piece has no comma after it and is added after the loop.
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
    out << text.mid(start);
    return out;
}

// "alias=expr" becomes "expr AS alias"; every other piece stays as it is.
QString placedColumns(const QString& columns) {
    // The alias must be a plain identifier before a single =, so "Ps.Brut" and "a==b" do not
    // match. The dot also matches line breaks, so an expression may run over several lines.
    static const QRegularExpression named(QStringLiteral("^\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*=(?!=)(.*)$"),
                                          QRegularExpression::DotMatchesEverythingOption);
    // Splitting comes first because the pattern captures to the end of its text: "S=round(a,2),b"
    // in one piece would put the alias after b. Split, it becomes "round(a,2) AS S,b".
    QStringList pieces = topLevelPieces(columns);
    for (QString& p : pieces) {
        const auto m = named.match(p);
        if (m.hasMatch()) p = m.captured(2).trimmed() + QStringLiteral(" AS ") + m.captured(1);
    }
    return pieces.join(QLatin1Char(','));
}

// One list being drawn: the grid, its page bookkeeping and the group sums.
class GenericList {
public:
    // The number of amounts comes from fields. formats may be shorter, as value(i) then gives an
    // empty text, but draw needs one caption per field, or the header columns and the cells no
    // longer line up.
    GenericList(const QStringList& fields, const QStringList& formats, bool signature)
        : fields_(fields), formats_(formats), signature_(signature), sums_(fields.size()) {}

    void draw(const QString& title, const QStringList& captions, stravon::DBRecordset& rs);
    const std::vector<int32_t>& pages() const { return p_.pages; }

private:
    // CapLsGen_xE lays six fixed columns, so amounts start at 7 and the signature follows them:
    // three amounts take 7, 8 and 9, the signature 10.
    int amountCol(int i) const { return 7 + i; }
    int signatureCol() const { return 7 + int(fields_.size()); }

    int appendRow() { return p_.appendRow(); }
    void ruleUnder(int r, int fromCol) { g_->SetBordersWidth(r, fromCol, r, lastCol_, 4, 1); }
    void countRow() { p_.countRow(); }
    // The running number starts again at 1 only after a forced break; otherwise it goes on across
    // groups.
    void endGroupPage(bool forced) {
        p_.endGroup(forced);
        if (forced) running_ = 0;
    }

    void commissionHeader(bool opening);
    void workPlaceHeader(bool opening);
    void amountsRow(int r, int level);
    void workPlaceTotal();
    void commissionTotal();
    void grandTotal();
    void groupChange(int cosf, const QString& cosfName, int locm, const QString& locmName);

    QStringList fields_;
    QStringList formats_;
    bool signature_;
    Grid* g_ = nullptr;
    bool person_ = false, workPlace_ = false, commission_ = false, total_ = false;
    bool breakWorkPlace_ = false, breakCommission_ = false;
    ListPages p_;
    int lastCol_ = 0;
    int running_ = 0;
    // Per amount: the work place, the commission and the whole list.
    std::vector<std::array<Currency, 3>> sums_;
    // Persons counted, indexed as in sums_: 0 the work place, 1 the commission, 2 the whole list.
    std::array<int, 3> counts_{};
    // The group now open. Headers and totals take code and name from these four fields, so they
    // may be overwritten only after the old group's totals are written.
    int cosf_ = 0;
    QString cosfName_;
    int locm_ = 0;
    QString locmName_;
};

// opening is true only for the first group's header, written by draw before the row loop. That row
// is taken straight off rowsLeft; later headers go through countRow.
void GenericList::commissionHeader(bool opening) {
    const int r = appendRow();
    g_->SetCellValue(r, 1,
                     QStringLiteral("COMISIA DE PLATA : ") + QString::number(cosf_) + QStringLiteral(" - ") + cosfName_);
    g_->SetCoveredCellsRowCol(r, 1, r, lastCol_);
    ruleUnder(r, 1);
    if (opening)
        --p_.rowsLeft;
    else
        countRow();
}

void GenericList::workPlaceHeader(bool opening) {
    const int r = appendRow();
    g_->SetCellValue(r, 2,
                     QStringLiteral("LOC DE MUNCA : ") + QString::number(locm_) + QStringLiteral(" - ") + locmName_);
    g_->SetCoveredCellsRowCol(r, 2, r, lastCol_);
    ruleUnder(r - 1, 2);
    ruleUnder(r, 2);
    if (opening)
        --p_.rowsLeft;
    else
        countRow();
}

// level picks the sums and the count. The number of persons shares the signature column, so it is
// printed only when the list has one.
void GenericList::amountsRow(int r, int level) {
    for (int i = 0; i < fields_.size(); ++i)
        g_->SetCellValue(r, amountCol(i), corvalt::Format(Value(sums_[i][level]), formats_.value(i)));
    if (signature_)
        g_->SetCellValue(r, signatureCol(),
                         QStringLiteral("(") + QString::number(counts_[level]) + QStringLiteral(" pers.)"));
}

// Closes the work place still held in locm_. The sums are printed before level 0 goes back to
// zero, and levels 1 and 2 keep adding. The page break is asked for last, once the total row is in
// place.
void GenericList::workPlaceTotal() {
    const int r = appendRow();
    g_->SetCellValue(r, 2, QStringLiteral("TOTAL LOC DE MUNCA : ") + QString::number(locm_) + QStringLiteral(" - ") +
                               locmName_);
    g_->SetCoveredCellsRowCol(r, 2, r, 6);
    amountsRow(r, 0);
    if (person_) {
        ruleUnder(r - 1, 2);
        ruleUnder(r, 2);
    }
    for (auto& s : sums_) s[0] = Currency();
    counts_[0] = 0;
    endGroupPage(breakWorkPlace_);
}

// Same course as workPlaceTotal, on level 1. When both are shown, the work place total has to be
// written first, or it would land below the total of its own commission.
void GenericList::commissionTotal() {
    const int r = appendRow();
    g_->SetCellValue(r, 1, QStringLiteral("TOTAL COMISIA DE PLATA : ") + QString::number(cosf_) +
                               QStringLiteral(" - ") + cosfName_);
    g_->SetCoveredCellsRowCol(r, 1, r, 6);
    amountsRow(r, 1);
    if (person_ || workPlace_) {
        ruleUnder(r - 1, 1);
        ruleUnder(r, 1);
    }
    for (auto& s : sums_) s[1] = Currency();
    counts_[1] = 0;
    endGroupPage(breakCommission_);
}

// Level 2 is not reset, since a GenericList draws one list. The start of the page being filled
// joins the page starts that LsGen_xE hands to the preview.
void GenericList::grandTotal() {
    const int r = appendRow();
    g_->SetCellValue(r, 1, QStringLiteral("T O T A L    G E N E R A L : "));
    g_->SetCoveredCellsRowCol(r, 1, r, 6);
    amountsRow(r, 2);
    if (person_ || workPlace_ || commission_) {
        ruleUnder(r - 1, 1);
        ruleUnder(r, 1);
    }
    p_.pages.push_back(p_.pageStart);
}

// Compares the coming row with the open group only, so rows must arrive sorted by these codes: a
// code that returns later opens a second group with its own total. With all levels shown, going
// from commission 1, work place 10 to commission 2, work place 20 writes total 10, total 1, header
// 2, header 20.
void GenericList::groupChange(int cosf, const QString& cosfName, int locm, const QString& locmName) {
    const bool otherCosf = cosf != cosf_;
    const bool otherLocm = locm != locm_;
    if (!otherCosf && !otherLocm) return;
    if (!otherCosf) {
        if (workPlace_) workPlaceTotal();
        locm_ = locm;
        locmName_ = locmName;
        if (person_ && workPlace_) workPlaceHeader(false);
        return;
    }
    // With commissions not shown, work place 10 of commission 1 followed by work place 10 of
    // commission 2 stays one block with one total.
    if (!otherLocm && !commission_) {  // the rows go on in the groups they are in
        cosf_ = cosf;
        cosfName_ = cosfName;
        return;
    }
    // When commissions are shown, a new commission closes the work place even if its code is the
    // same, so its total covers one commission only. Totals run from the inner level outwards,
    // headers from the outer level inwards.
    if (workPlace_) workPlaceTotal();
    if (commission_) commissionTotal();
    cosf_ = cosf;
    cosfName_ = cosfName;
    locm_ = locm;
    locmName_ = locmName;
    // A header is written only if finer rows will stand under it; otherwise the total row already
    // carries the name.
    if (commission_ && (person_ || workPlace_)) commissionHeader(false);
    if (person_ && workPlace_) workPlaceHeader(false);
}

// Needs rs on its first row, which LsGen_xE ensures by testing Eof. Sums, counts and the running
// number are not cleared here, so one object serves one call.
void GenericList::draw(const QString& title, const QStringList& captions, stravon::DBRecordset& rs) {
    const lists::ListWindow w = Window();
    QWidget* f = frmLs;
    g_ = ListGrid();
    person_ = w.On(ctl::x_Niv, 0);
    workPlace_ = w.On(ctl::x_Niv, 1);
    commission_ = w.On(ctl::x_Niv, 2);
    total_ = w.On(ctl::x_Niv, 3);
    breakWorkPlace_ = w.On(ctl::x_SaltSemn, 0);
    breakCommission_ = w.On(ctl::x_SaltSemn, 1);

    // The page.
    const bool landscape = modLsUtils::IsLandscape(f);
    g_->SetLandscape(landscape);
    const int16_t rowHeight = modLsUtils::CalcRowHeight(modLsUtils::GetTextHeight(f, 0, 0, QStringLiteral("X")), Spacing(w));
    // If MarginOf gives 10.6 for both boxes, the top becomes 11, or 26 when the code of
    // DBcb_SubSectia is not -1, and the bottom is cut to 10.
    const double top = std::round(MarginOf(w.Text(ctl::dbtx_margS))) + (w.Code(ctl::DBcb_SubSectia) != -1 ? 15 : 0);
    const double bottom = std::trunc(MarginOf(w.Text(ctl::dbtx_margJ)));
    g_->SetMargins(landscape ? 0 : 40, top, 0, bottom);
    g_->SetHeaderFooterMargins(0, 0);
    p_.start(g_, rowHeight, modLsUtils::GetRowsPerPageNoHF(f, g_, rowHeight));
    const QFont font = modLsUtils::GetListFont(f);
    modLsUtils::SetListHeader(g_, font);

    CapLsGen_xE(rowHeight, captions, signature_);

    const int size = HeaderSize(font);
    g_->SetHeaderText(4, 2, title, size, true);
    g_->SetHeaderText(5, 2, MonthLine(), size, true);
    g_->SetHeaderText(3, 3, QString(), size, true);
    g_->SetHeaderText(4, 3, QString(), size, true);
    const bool bank = w.Ticked(ctl::ck_FiltBanca) && w.Code(ctl::DBcb_Banca) != -1;
    g_->SetHeaderText(5, 3, bank ? QStringLiteral("       Pentru banca: ") + w.Value(ctl::DBcb_Banca) : QString(), size,
                      true);
    // Read only after CapLsGen_xE has added the amount and signature columns; earlier, the rules
    // and covered cells would stop short of them.
    lastCol_ = g_->GetColCount();
    g_->HideCols(0, 0, true);

    // The first row's groups.
    cosf_ = rs.GetFldAsLong(QStringLiteral("CoSF"));
    cosfName_ = rs.GetFldAsString(QStringLiteral("Den_CoPl"));
    locm_ = rs.GetFldAsLong(QStringLiteral("Cod_LocM"));
    locmName_ = rs.GetFldAsString(QStringLiteral("Den_LocM"));
    if (commission_ && (person_ || workPlace_)) commissionHeader(true);
    if (person_ && workPlace_) workPlaceHeader(true);

    const QString function = edition99() ? QStringLiteral("centcost") : QStringLiteral("Den_Func");
    while (!rs.Eof()) {
        // Must run before the row is added to the sums, so that the totals hold the previous group
        // only.
        groupChange(rs.GetFldAsLong(QStringLiteral("CoSF")), rs.GetFldAsString(QStringLiteral("Den_CoPl")),
                    rs.GetFldAsLong(QStringLiteral("Cod_LocM")), rs.GetFldAsString(QStringLiteral("Den_LocM")));
        const QString marca = rs.GetFldAsString(QStringLiteral("Marca"));
        wfZorvexInterface::SetTextLCD(QStringLiteral("Marca : ") + marca);
        ++running_;
        // A person counts at the three levels at once, as do the amounts below, also when person
        // rows are not shown.
        for (int& c : counts_) ++c;
        std::vector<Currency> amounts(fields_.size());
        for (int i = 0; i < fields_.size(); ++i) {
            amounts[i] = rs.GetFldAsCurrency(fields_[i]);
            for (Currency& s : sums_[i]) s += amounts[i];
        }
        if (person_) {
            const int r = appendRow();
            g_->SetCellValue(r, 2, QString::number(running_));
            g_->SetCoveredCellsRowCol(r, 2, r, 3);
            g_->SetCellAlignment(0, 0, r, 2, 2);
            g_->SetCellValue(r, 4, rs.GetFldAsString(QStringLiteral("Nume_Pren")));
            g_->SetCellValue(r, 5, marca);
            g_->SetCellValue(r, 6, rs.GetFldAsString(function));
            for (int i = 0; i < fields_.size(); ++i)
                g_->SetCellValue(r, amountCol(i), corvalt::Format(Value(amounts[i]), formats_.value(i)));
            if (signature_) g_->SetBordersWidth(r, signatureCol(), r, signatureCol(), 4, 1);
            countRow();
        }
        rs.MoveNext();
    }
    // No further row triggers a change after the last person, so the last groups are closed here,
    // inner level first.
    if (workPlace_) workPlaceTotal();
    if (commission_) commissionTotal();
    if (total_) grandTotal();
    g_->SetBordersWidth(p_.row, 1, p_.row, lastCol_, 4, 2);
}

}  // namespace

// amountColumns is set between commas and must hold at least one column. extraWhere and condition
// are appended inside the WHERE, so each is empty or starts with AND; orderBy is a whole ORDER BY
// clause or empty.
QString ComposeLsGen_xESql(const QString& amountColumns, const QString& condition, const QString& extraWhere,
                           const QString& orderBy) {
    // The Cp subquery lists the month's commissions without repeats; lacking DISTINCT, a person
    // would come back once per colleague in the commission. Its LEFT JOIN keeps commissions that
    // have no name row, with a NULL Den_CoPl. Functii and LocMunca are plain joins, so a person
    // whose code is missing there drops out.
    const QString u = QString::number(CCod_Unit);
    const QString y = QString::number(GCf_A_s);
    const QString m = QString::number(GCf_L_s);
    return QStringLiteral("SELECT Pn.Cod_Unit,Ps.Anul,Ps.Luna,Ex.CoSF,Cp.Den_CoPl,Ps.Cod_LocM,Ps.Cod_Func,Ps.Nume_Pren,"
                          "Ps.Marca,Ps.TipAnga,Ps.TipContr,Fu.Den_Func,Lm.Den_LocM,Pn.CNP,") +
           placedColumns(amountColumns) +
           // 100.0: SQLite divides whole numbers as whole numbers.
           QStringLiteral(", round(Ex.Stimulente * 75/100.0, 0) ValStimDim, Ps.SalBaza, Ex.centcost") +
           QStringLiteral(" FROM pPerson Pn,") + Table("Corvalt") + QStringLiteral(" Ps,") + Table("Extensii") +
           QStringLiteral(" Ex, ") + Table("Functii") + QStringLiteral(" Fu,") + Table("LocMunca") +
           QStringLiteral(" Lm,(SELECT DISTINCT Ex.Cod_Unit,Ex.Anul,Ex.Luna,Ex.CoSF AS Cod_CoPl,Cp.Den_CoPl FROM ") +
           Table("Extensii") + QStringLiteral(" AS Ex LEFT JOIN ") + Table("CoPlata") +
           QStringLiteral(" AS Cp ON Ex.Cod_Unit=Cp.Cod_Unit AND Ex.Anul=Cp.Anul AND Ex.Luna=Cp.Luna AND "
                          "Ex.CoSF=Cp.Cod_CoPl WHERE Ex.Cod_Unit=") +
           u + QStringLiteral(" AND Ex.Anul=") + y + QStringLiteral(" AND Ex.Luna=") + m +
           QStringLiteral(") AS Cp WHERE Pn.Cod_Unit=") + u +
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

// A corvalt::Error is logged, shown and turned into a null result, while a query without matches
// gives a recordset at Eof. The caller has to tell the two apart.
std::shared_ptr<stravon::DBRecordset> GetRcsLsGen_xE(const QString& amountColumns, const QString& condition) {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele"));
    wfZorvexInterface::SetBusy(true);
    try {
        const QString extra = GetExtraWhere();
        const QString order = GetOrderBy();
        const QString sql = ComposeLsGen_xESql(amountColumns, condition, extra, order);
        // Logged before it runs, so a statement that fails can still be found in the log.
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

// An error is logged and shown here and not passed on to draw.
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
        // One heading covers columns 1 to 3 over both rows. Below it, commission lines start in
        // column 1, work place lines in column 2, and a person's running number spans 2 and 3.
        g->SetCoveredCellsRowCol(1, 1, 2, 3);
        for (int c = 4; c <= 6; ++c) g->SetCoveredCellsRowCol(1, c, 2, c);
        const double widths[6] = {2, 2, 3.5, 20, 5.5, 20};
        for (int c = 1; c <= 6; ++c) modXSgrFunc::SetColWidth(g, Value(int32_t(c)), cw, widths[c - 1]);
        g->SetCellAlignment(1, 0, 0, 3, 2);
        g->SetCellAlignment(1, 0, 0, 5, 2);
        if (ed99) g->SetCellAlignment(1, 0, 0, 6, 1);
        // Appends after the current last column, so the order of calls is the order of columns:
        // captions, then the signature, as amountCol and signatureCol expect. The borders start at
        // c - 1 to take in the neighbouring column.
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
        // Done after the columns are inserted, so that the added ones get the list font too.
        for (int c = 1; c <= g->GetColCount(); ++c) g->SetTextFont(0, 1, c, font);
    } catch (const corvalt::Error& e) {
        Host().logError(Bracketed(e), kCapLsGenContext);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea capului de tabel - ") + kCapLsGenContext, Bracketed(e), 0,
                           QString(), 0);
    }
}

// signature is also a result: with setting 99 the caller's variable is turned to false and no
// signature column is drawn.
void LsGen_xE(const QString& title, const QString& amountColumns, const QStringList& fieldNames,
              const QStringList& captions, const QStringList& formats, const QString& condition, bool& signature) {
    if (edition99()) signature = false;
    const auto rs = GetRcsLsGen_xE(amountColumns, condition);
    if (!rs) return;
    if (rs->Eof()) {
        wfZorvexInterface::SetTextLCD(kNoRows);
        return;
    }
    Grid* g = nullptr;
    std::vector<int32_t> pages;
    try {
        // Destroyed at the end of the try block, thus before an error message or the preview
        // appears.
        BusyScope busy;
        g = ListGrid();
        GenericList list(fieldNames, formats, signature);
        list.draw(title, captions, *rs);
        // Copied out because list is destroyed with this block, while Preview needs the page
        // starts after it.
        pages = list.pages();
    } catch (const corvalt::Error& e) {
        Host().logError(Bracketed(e), kLsGenContext);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea listei - ") + kLsGenContext, Bracketed(e), 0, QString(),
                           0);
        return;
    }
    Preview(g, pages);
}

// withCounts is copied because the other overload may set its last argument to false, and list is
// const.
void LsGen_xE(const OneAmountList& list) {
    bool signature = list.withCounts;
    LsGen_xE(list.title, list.selectList, list.fields, list.captions, list.formats, list.extraWhere, signature);
}

}  // namespace modLsStPl
