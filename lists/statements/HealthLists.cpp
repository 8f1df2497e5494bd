// Two lists of the health-insurance side of the pay: LsContribAsS, each person's
// health contribution withheld from income, its differences and the part the
// insurance budget bears for the sick-leave days; and LsStPlIndemn, each person's
// salary for the hours worked split into the grade salary and the indemnities
// included in the base salary, prorated to the hours.
#include <array>
#include <cmath>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "lists/statements/AmountLists.h"
#include "lists/AmountListsCommon.h"
#include "lists/statements/GroupedList.h"
#include "lists/statements/HealthLists.h"
#include "lists/ListClauses.h"
#include "lists/statements/StatementRecordset.h"
#include "lists/statements/modLsStPl.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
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

// Used for the part the budget bears, which ContribDinCAS rounds to 0.01, and for the total that
// takes it in; both keep two decimals whatever format AmountFormat() gives the other amounts.
const QString kTwoDecimals = QStringLiteral("###########0.00");

// Tests the bit of value 4 alone, so 4 and 6 show the differences column while 3 does not.
// ContribList::draw and CapLsContrib each ask for it, and both must get the same answer, or the
// amounts would stand under the wrong captions.
bool withDifferences() { return (IntOf(GCf_CuDifConImp) & 4) == 4; }

QString bracketedDash(const corvalt::Error& e) {
    return QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("] - ") + e.description();
}

// The page of a list over two caption rows: the orientation, the row height, the
// page budget (the rows that fit, less one and the two caption rows).
struct Page {
    int16_t rowHeight = 0;
    int16_t perPage = 0;
};
// The orientation is set on the grid before GetRowsPerPage is given that grid, so the count is
// taken with the orientation in place. Both draw methods pass the result straight to startPages.
Page startPage(Grid* g) {
    QWidget* f = frmLs;
    g->SetLandscape(modLsUtils::IsLandscape(f));
    Page p;
    p.rowHeight = modLsUtils::CalcRowHeight(modLsUtils::GetTextHeight(f, 0, 0, QStringLiteral("X")), Spacing(Window()));
    p.perPage = int16_t(modLsUtils::GetRowsPerPage(f, g, 0) - 1);
    return p;
}

// A caption over rows 1 and 2 of its column (or columns), with its width and the
// column's alignment (-1: the grid's own).
void caption(Grid* g, double unit, int col, int last, const QString& text, double chars, int align) {
    // The text goes into the top left cell, since the merge turns rows 1 and 2 of the columns from
    // col to last into one cell. The width is set for col alone, so a caption over several columns
    // leaves the others to its caller, as numberColumns does for 2 and 3.
    g->SetCellValue(1, col, text);
    g->SetCoveredCellsRowCol(1, col, 2, last);
    modXSgrFunc::SetColWidth(g, Value(int32_t(col)), unit, chars);
    if (align >= 0) g->SetCellAlignment(1, 0, 0, col, align);
}

// The three columns "Nr. Crt." shares (the running number merged over 2 and 3).
void numberColumns(Grid* g, double unit) {
    caption(g, unit, 1, 3, QStringLiteral("Nr. Crt."), 2, -1);
    modXSgrFunc::SetColWidth(g, Value(int32_t(2)), unit, 2);
    modXSgrFunc::SetColWidth(g, Value(int32_t(3)), unit, 3.5);
    g->SetCellAlignment(1, 0, 0, 3, 2);
}

// ---------------------------------------------------------------- contributions

class ContribList : public GroupedList {
public:
    void draw(stravon::DBRecordset& rs);

private:
    void addRecord(stravon::DBRecordset& rs) override;
    void personCells(int r, stravon::DBRecordset& rs) override;
    void totalCells(int r, int level) override;
    // Clears one level and leaves the other two running, since addRecord puts a person into all
    // three at once and a closed group must not empty the sums of the levels still open.
    void resetLevel(int level) override { sums_[level] = {}; }
    bool restartNumbers() const override { return false; }
    void amounts(int r, const std::array<Currency, 3>& a) const;

    // This and differences_ are set by draw before it calls walk, because amounts() reads them for
    // the persons' rows and for the totals.
    QString format_;
    bool differences_ = false;
    std::array<Currency, 3> person_{};  // from income, differences, borne by the budget
    // Indexed by level first, then by amount in the order of person_. IndemnList keeps its sums
    // the other way round.
    std::array<std::array<Currency, 3>, 3> sums_{};
};

void ContribList::addRecord(stravon::DBRecordset& rs) {
    // The third amount is not a column of the row: it is worked out here from the row's three day
    // counts and the loaded parameters, so it follows the settings in force when the list is
    // drawn.
    person_ = {rs.GetFldAsCurrency(QStringLiteral("CiAsS")), rs.GetFldAsCurrency(QStringLiteral("DifCiAsS")),
               ContribDinCAS(rs.GetFldAsLong(QStringLiteral("zB_Uni")), rs.GetFldAsLong(QStringLiteral("zB_CAS")),
                             rs.GetFldAsLong(QStringLiteral("zB_ICop")))};
    // Each level sums the persons themselves, not the level below. With 100 and 50 in one group
    // and 70 in the next, a level reset between them ends at 70 while a level not reset ends at
    // 220.
    for (auto& level : sums_)
        for (int i = 0; i < 3; ++i) level[i] += person_[i];
}

void ContribList::amounts(int r, const std::array<Currency, 3>& a) const {
    // The amounts start at column 8 and close up when the differences are not shown: the budget's
    // part is in column 10 and the total in 11 with them, in 9 and 10 without. CapLsContrib lays
    // its captions by the same count, so a new amount has to be added in both places.
    int c = 8;
    g_->SetCellValue(r, c++, corvalt::Format(Value(a[0]), format_));
    if (differences_) g_->SetCellValue(r, c++, corvalt::Format(Value(a[1]), format_));
    g_->SetCellValue(r, c++, corvalt::Format(Value(a[2]), kTwoDecimals));
    // The differences count in the total also when their column is not shown.
    g_->SetCellValue(r, c, corvalt::Format(Value(a[0] + a[1] + a[2]), kTwoDecimals));
}

// The amounts come from person_ and not from the recordset, so addRecord must have taken in the
// same record before this row is written.
void ContribList::personCells(int r, stravon::DBRecordset& rs) {
    g_->SetCellValue(r, 4, rs.GetFldAsString(QStringLiteral("Nume_Pren")));
    g_->SetCellValue(r, 5, rs.GetFldAsString(QStringLiteral("Marca")));
    g_->SetCellValue(r, 6, rs.GetFldAsString(QStringLiteral("CNP")));
    g_->SetCellValue(r, 7, rs.GetFldAsLong(QStringLiteral("ScutAsSA")) > 0 ? QStringLiteral("DA") : QStringLiteral("NU"));
    amounts(r, person_);
}

void ContribList::totalCells(int r, int level) { amounts(r, sums_[level]); }

// The captions must be in place before walk: CapLsContrib asks BeginHeader for 10 or 11 columns,
// and walk is given the grid's column count as its last column.
void ContribList::draw(stravon::DBRecordset& rs) {
    format_ = AmountFormat();
    differences_ = withDifferences();
    readLevels();
    Grid* g = ListGrid();
    modLsUtils::EnableGridCommands(g, false);
    const Page page = startPage(g);
    startPages(g, page.rowHeight, page.perPage);
    CapLsContrib();
    const QFont font = modLsUtils::GetListFont(frmLs);
    modLsUtils::SetListHeader(g, font);
    g->RecalcLayout();
    const int size = HeaderSize(font);
    g->SetHeaderText(4, 2, QStringLiteral("Lista contributiilor la Asigurari de Sanatate"), size, true);
    g->SetHeaderText(5, 2, MonthLine(), size, true);
    // 7 is the last column before the amounts, as personCells lays them out; the indemnities list
    // passes 6 for the same reason.
    walk(rs, g->GetColCount(), 7);
    modLsUtils::SetPageMargins(g);
}

// ---------------------------------------------------------------- indemnities

std::vector<int> activeSlots() {
    // Gives the 0-based numbers of the slots whose value in row 0 of GCf_SBz is above zero, in
    // rising order. The statement, the captions and the fields each call it, and that shared order
    // keeps an amount under its own caption. The bounds are tested first, so an array that is
    // empty or has fewer than 30 columns gives fewer slots instead of a read outside it.
    std::vector<int> out;
    for (int i = 0; i < 30; ++i)
        if (i < GCf_SBz.cols() && GCf_SBz.rows() > 0 && IntOf(GCf_SBz(0, i)) > 0) out.push_back(i);
    return out;
}

bool diminished() { return IntOf(GCf_DimBrutL118) > 0; }

// The amount fields of a row, in their columns from 7 on.
QStringList indemnFields() {
    // With slots 2 and 5 active and the diminished salary on, the columns are 7 SalIncEfLuc, 8
    // SalBz2, 9 SalBz5, 10 SalEfLuc and 11 SalEfLucDiminuat. The names are the aliases given by
    // ComposeIndemnSql, and CapLsStPlIndemn builds its captions in the same order.
    QStringList f{QStringLiteral("SalIncEfLuc")};
    for (int i : activeSlots()) f << QStringLiteral("SalBz%1").arg(i);
    f << QStringLiteral("SalEfLuc");
    if (diminished()) f << QStringLiteral("SalEfLucDiminuat");
    return f;
}

class IndemnList : public GroupedList {
public:
    void draw(stravon::DBRecordset& rs);

private:
    void addRecord(stravon::DBRecordset& rs) override;
    void personCells(int r, stravon::DBRecordset& rs) override;
    void totalCells(int r, int level) override;
    void resetLevel(int level) override {
        // The level is the inner index here, so clearing one level means going through all the
        // fields.
        for (auto& s : sums_) s[level] = Currency();
    }

    QString format_;
    QStringList fields_;
    std::vector<Currency> person_;
    // One entry for a field of fields_, holding its sums at the three levels; draw sizes it, as
    // the number of fields depends on the active slots.
    std::vector<std::array<Currency, 3>> sums_;
};

void IndemnList::addRecord(stravon::DBRecordset& rs) {
    // person_ is sized anew for the record, then each amount is kept for personCells and added to
    // the three levels of its field. sums_ must already have as many entries as fields_, which
    // draw sees to before walk.
    person_.assign(fields_.size(), Currency());
    for (int i = 0; i < fields_.size(); ++i) {
        person_[i] = rs.GetFldAsCurrency(fields_[i]);
        for (Currency& s : sums_[i]) s += person_[i];
    }
}

void IndemnList::personCells(int r, stravon::DBRecordset& rs) {
    g_->SetCellValue(r, 4, rs.GetFldAsString(QStringLiteral("Nume_Pren")));
    g_->SetCellValue(r, 5, rs.GetFldAsString(QStringLiteral("Marca")));
    g_->SetCellValue(r, 6, rs.GetFldAsString(QStringLiteral("Den_Func")));
    for (int i = 0; i < fields_.size(); ++i) g_->SetCellValue(r, 7 + i, corvalt::Format(Value(person_[i]), format_));
}

void IndemnList::totalCells(int r, int level) {
    for (int i = 0; i < fields_.size(); ++i)
        g_->SetCellValue(r, 7 + i, corvalt::Format(Value(sums_[i][level]), format_));
}

void IndemnList::draw(stravon::DBRecordset& rs) {
    format_ = AmountFormat();
    // The field list is fixed once for the whole run, and sums_ takes its size from it on the next
    // line; both must be ready before walk brings the first record to addRecord.
    fields_ = indemnFields();
    sums_.assign(fields_.size(), {});
    readLevels();
    Grid* g = ListGrid();
    const Page page = startPage(g);
    startPages(g, page.rowHeight, page.perPage);
    const QFont font = modLsUtils::GetListFont(frmLs);
    modLsUtils::SetPageMargins(g);
    modLsUtils::SetListHeader(g, font);
    CapLsStPlIndemn();
    const int size = HeaderSize(font);
    g->SetHeaderText(4, 2, QStringLiteral("Indemnizatii si sporuri incluse in salar de baza, efectiv lucrate"), size,
                     true);
    g->SetHeaderText(5, 2, MonthLine(), size, true);
    // Read after CapLsStPlIndemn, because the header sets how many columns the list has: six fixed
    // ones and one for each caption.
    const int lastCol = g->GetColCount();
    g->HideCols(0, 0, true);
    walk(rs, lastCol, 6);
}

}  // namespace

// Example with a rate of 10, a minimum salary of 3000, a norm of 20 days, 5 unit days, 10 budget
// days and 3 care days. By default it is 12 days at 600, so 12 * 600 / 20 = 360; with
// GCf_BoIcScAsS at 1 it is 15 days at 600, so 450; with 3 it is 27 days at 300, so 405.
Currency ContribDinCAS(int32_t zileUnitate, int32_t zileCAS, int32_t zileIngrijire) {
    if (IntOf(GCf_iCop2DTM) >= 1) return Currency();
    // A parameter that is null counts as 0, which makes the factor and so the whole contribution 0
    // instead of failing the list.
    const double rate = Value(GCf_Ca_AsS).isNull() ? 0.0 : Value(GCf_Ca_AsS).toDouble();
    const double salMin = Value(GCf_SalMin).isNull() ? 0.0 : Value(GCf_SalMin).toDouble();
    // The default rule, kept for any setting other than 1 and 3: the care days are taken out and
    // the rest count at twice the minimum salary.
    double days = zileUnitate + zileCAS - zileIngrijire;
    double factor = rate * 2 * salMin / 100;
    switch (IntOf(GCf_BoIcScAsS)) {
    case 1:
        // The care days stay in here, at the same doubled minimum as the others; the factor set
        // above still holds.
        days = zileUnitate + zileCAS;
        break;
    case 3:
        // The doubling moves from the factor to the days, so that the care days can count once and
        // the others twice. The factor therefore has to lose its 2 on the next line, or the other
        // days would count four times.
        days = 2.0 * (zileUnitate + zileCAS - zileIngrijire) + zileIngrijire;
        factor = rate * salMin / 100;
        break;
    default:
        break;
    }
    const int norm = GCf_ZiNorm;
    // With no norm loaded there is nothing to divide by, and the contribution is 0.
    if (norm == 0) return Currency();
    return Value(modGenerals::Rot(Value(days * factor / norm), 0, Value(0.01))).toCurrency();
}

QString ComposeContribSql(const QString& extraWhere, const QString& orderBy) {
    // The ON clause of the functions names just Fu and Ps, because JOIN binds tighter than the
    // commas and Pn is not visible inside it. The other tables are joined in the WHERE, so a
    // person without an extension, workplace or commission row for the month is left out.
    // extraWhere is appended after a finished condition and has to bring its own AND.
    const QString u = QString::number(CCod_Unit);
    // The functions are joined (kept when missing) for the orders by function name.
    return QStringLiteral("SELECT Pn.Marca as Marca,Pn.CNP,Ps.*,Ex.*,Cp.Den_CoPl,Lm.Den_LocM FROM pPerson Pn, ") +
           Table("Corvalt") + QStringLiteral(" Ps LEFT JOIN ") + Table("Functii") +
           QStringLiteral(" Fu ON Fu.Cod_Unit=Ps.Cod_Unit AND Fu.Cod_Func=Ps.Cod_Func AND Fu.Anul=Ps.Anul AND "
                          "Fu.Luna=Ps.Luna, ") +
           Table("Extensii") + QStringLiteral(" Ex, ") + Table("LocMunca") + QStringLiteral(" Lm, ") +
           CommissionsInUse() + QStringLiteral(" WHERE Pn.Cod_Unit=") + u +
           QStringLiteral(" AND Ps.Cod_Unit=Pn.Cod_Unit AND Ps.Marca=Pn.Marca AND Ps.Anul=") +
           QString::number(GCf_A_s) + QStringLiteral(" AND Ps.Luna=") + QString::number(GCf_L_s) +
           QStringLiteral(" AND Ex.Cod_Unit=Pn.Cod_Unit AND Ex.Marca=Ps.Marca AND Ex.Anul=Ps.Anul AND "
                          "Ex.Luna=Ps.Luna AND Lm.Cod_Unit=Pn.Cod_Unit AND Lm.Cod_LocM=Ps.Cod_LocM AND "
                          "Lm.Anul=Ps.Anul AND Lm.Luna=Ps.Luna AND Cp.Cod_Unit=Pn.Cod_Unit AND Cp.Anul=Ps.Anul AND "
                          "Cp.Luna=Ps.Luna AND Cp.Cod_CoPl=Ex.CoSF AND Pn.Marca<=") +
           QString::number(IntOf(GCf_Vacant)) + QStringLiteral(" AND Ps.InAct=0 ") + extraWhere +
           QLatin1Char(' ') + orderBy;
}

// Returns null after a failure that it has already logged and shown, so the caller just stops; a
// month without rows gives a recordset at its end. The clauses are read inside the try, so an
// error while composing them is reported in the same way.
std::shared_ptr<stravon::DBRecordset> GetRcsContrib() {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele"));
    wfZorvexInterface::SetBusy(true);
    try {
        const QString extra = GetExtraWhere();
        const QString order = GetOrderBy();
        auto rs = DBConn->Execute(ComposeContribSql(extra, order));
        wfZorvexInterface::SetBusy(false);
        wfZorvexInterface::SetTextLCD(QStringLiteral("Date aduse"));
        return rs;
    } catch (const corvalt::Error& e) {
        const QString detail = QString::number(e.number()) + QStringLiteral(" - ") + e.description();
        Host().logError(QStringLiteral("Eroare la obtinerea recordset-ului RcsContrib - modLsStPl::GetRcsContrib"),
                        detail);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea recordset-ului RcsContrib..."), detail, 16,
                           QStringLiteral("Corvalt"), 0);
        wfZorvexInterface::SetBusy(false);
        return nullptr;
    }
}

// Reports its own errors and does not pass them on, so ContribList::draw goes on to the rows after
// a failure here.
void CapLsContrib() {
    const QString context = QStringLiteral("frm_CfgLst1::CapLsContrib");
    try {
        Grid* g = ListGrid();
        const bool differences = withDifferences();
        const HeaderStart h = BeginHeader(g, differences ? 11 : 10);
        const double w = h.charWidth;
        const int last = g->GetColCount();
        numberColumns(g, w);
        caption(g, w, 4, 4, QStringLiteral("Nume si prenume"), 21, -1);
        caption(g, w, 5, 5, QStringLiteral("Marca"), 5.5, 2);
        caption(g, w, 6, 6, QStringLiteral("CNP"), 14, 2);
        caption(g, w, 7, 7, QStringLiteral("Scutit"), 6.5, 1);
        // The amounts have two caption rows: this text lies over them all in row 1, and row 2
        // names each one. Columns 1 to 7 have a single caption merged over both rows.
        g->SetCellValue(1, 8, QStringLiteral("Contributia asiguratului"));
        g->SetCoveredCellsRowCol(1, 8, 1, last);
        int c = 8;
        // Writes a caption at c and moves c on, so the calls below must stand in the order in
        // which ContribList::amounts writes the values.
        auto amount = [&](const QString& text, double chars) {
            g->SetCellValue(2, c, text);
            modXSgrFunc::SetColWidth(g, Value(int32_t(c)), w, chars);
            g->SetCellAlignment(1, 0, 0, c, 2);
            ++c;
        };
        amount(QStringLiteral("Din venit"), 12);
        if (differences) amount(QStringLiteral("Diferente"), 12);
        amount(QStringLiteral("Din CAS"), 15);
        amount(QStringLiteral("TOTAL"), 15);
        g->SetBordersWidth(1, 1, 1, last, 2, 2);
        g->SetBordersWidth(2, 1, 2, 7, 4, 2);
        g->SetBordersWidth(2, 8, 2, last, 4, 2);
        g->SetBordersWidth(1, 8, 1, last, 4, 1);
        for (int col = 1; col <= last; ++col) {
            g->SetTextFont(0, 1, col, h.font);
            g->SetTextFont(0, 2, col, h.font);
        }
    } catch (const corvalt::Error& e) {
        Host().logError(Bracketed(e), context);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea capului de tabel - ") + context, Bracketed(e), 0,
                           QString(), 0);
    }
}

void LsContribAsS() {
    const QString context = QStringLiteral("modLsStPl::LsContribAsS");
    const auto rs = GetRcsContrib();
    if (!rs) return;
    if (rs->Eof()) {
        wfZorvexInterface::SetTextLCD(kNoRows);
        return;
    }
    Grid* g = nullptr;
    std::vector<int32_t> pages;
    try {
        g = ListGrid();
        ContribList list;
        list.draw(*rs);
        // The page rows are copied out because the list ends with the try block, while the preview
        // below still needs them.
        pages = list.pages();
    } catch (const corvalt::Error& e) {
        Host().logError(Bracketed(e), context);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea listei - ") + context, Bracketed(e), 0, QString(), 0);
        return;
    }
    // Holds the list's page rows in LsPageRows for as long as the preview and the clearing of the
    // grid last. The destructor resets them also when one of these throws, so they do not reach
    // the next list.
    struct PageRows {
        explicit PageRows(const std::vector<int32_t>& p) { LsPageRows = p; }
        ~PageRows() { LsPageRows.reset(); }
    } rows(pages);
    g->PrintPreview(1, QString());
    modLsUtils::ClearListGrid(g);
}

QString ComposeIndemnSql(const QString& extraWhere, const QString& orderBy) {
    const QString u = QString::number(CCod_Unit);
    QString prorated;
    QString included;
    for (int i : activeSlots()) {
        // The field name and the subtracted term are built from the same slot and the same
        // expression, so the grade salary and the indemnities of a row add up to SalEfLuc: with
        // 4000 and components of 300 and 200, SalIncEfLuc is 3500. Each term follows a bare minus,
        // so the expression has to bind as one value.
        prorated += QLatin1Char(',') + ProratedComponentSql(i, GCf_ZiNorm) + QStringLiteral(" AS SalBz%1").arg(i);
        included += QStringLiteral("-") + ProratedComponentSql(i, GCf_ZiNorm);
    }
    // 100.0: SQLite divides whole numbers as whole numbers; the rows are ordered by
    // the statement itself.
    return QStringLiteral("SELECT Pn.Cod_Unit,Ps.Anul,Ps.Luna,Ex.CoSF,Cp.Den_CoPl,Ps.Cod_LocM,Ps.Cod_Func,Ps.Nume_Pren,"
                          "Ps.Marca,Ps.TipAnga,Ps.TipContr,Fu.Den_Func,Lm.Den_LocM,Pn.CNP,Ps.SalEfLuc,"
                          "Ps.SalEfLuc-ROUND(CAST(Ps.SalEfLuc*25/100.0 AS NUMERIC),0) AS SalEfLucDiminuat") +
           prorated + QStringLiteral(",Ps.SalEfLuc") + included + QStringLiteral(" AS SalIncEfLuc FROM pPerson Pn, ") +
           Table("Corvalt") + QStringLiteral(" Ps, ") + Table("Extensii") + QStringLiteral(" Ex, ") + Table("Functii") +
           QStringLiteral(" Fu, ") + Table("LocMunca") + QStringLiteral(" Lm, ") + CommissionsInUse() +
           QStringLiteral(" WHERE Pn.Cod_Unit=") + u +
           QStringLiteral(" AND Ps.Cod_Unit=Pn.Cod_Unit AND Ps.Marca=Pn.Marca AND Ex.Cod_Unit=Pn.Cod_Unit AND "
                          "Ex.Marca=Pn.Marca AND Ps.Anul=") +
           QString::number(GCf_A_s) + QStringLiteral(" AND Ps.Luna=") + QString::number(GCf_L_s) +
           QStringLiteral(" AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND Fu.Cod_Unit=Pn.Cod_Unit AND "
                          "Fu.Cod_Func=Ps.Cod_Func AND Fu.Anul=Ps.Anul AND Fu.Luna=Ps.Luna AND Lm.Cod_Unit=Pn.Cod_Unit "
                          "AND Lm.Cod_LocM=Ps.Cod_LocM AND Lm.Anul=Ps.Anul AND Lm.Luna=Ps.Luna AND "
                          "Cp.Cod_Unit=Pn.Cod_Unit AND Cp.Cod_CoPl=Ex.CoSF AND Cp.Anul=Ps.Anul AND Cp.Luna=Ps.Luna AND "
                          "Ps.Marca<=") +
           QString::number(IntOf(GCf_Vacant)) + QStringLiteral(" AND Ps.InAct=0 ") + extraWhere + QLatin1Char(' ') +
           orderBy;
}

// Works like GetRcsContrib: null means that the failure was already logged and shown, and the busy
// state is ended on both ways out.
std::shared_ptr<stravon::DBRecordset> GetRcsIndemn() {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele"));
    wfZorvexInterface::SetBusy(true);
    try {
        const QString extra = GetExtraWhere();
        const QString order = GetOrderBy();
        auto rs = DBConn->Execute(ComposeIndemnSql(extra, order));
        wfZorvexInterface::SetBusy(false);
        wfZorvexInterface::SetTextLCD(QStringLiteral("Date aduse"));
        return rs;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordsetului::GetRcsIndemn"),
                        QStringLiteral(" ") + bracketedDash(e));
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea recordsetului"), bracketedDash(e), 0, QString(), 0);
        wfZorvexInterface::SetBusy(false);
        return nullptr;
    }
}

void CapLsStPlIndemn() {
    const QString context = QStringLiteral("modLsStPl::CapLsStPlIndemn");
    try {
        Grid* g = ListGrid();
        // The captions are gathered before BeginHeader because their number gives the column
        // count. Row 2 of GCf_SBz holds a slot's caption, as row 0 holds its switch.
        QStringList captions{QStringLiteral("SalarInc")};
        for (int i : activeSlots()) captions << Value(GCf_SBz(2, i)).toText().trimmed();
        // With the diminished salary on, SalEfLuc goes under the caption that says it is without
        // the diminution, and the last caption then stands over SalEfLucDiminuat. Without it, the
        // last caption stands over SalEfLuc itself.
        if (diminished()) captions << QStringLiteral("SalarEfLuc (fara diminuare)");
        captions << QStringLiteral("SalarEfLuc");
        const HeaderStart h = BeginHeader(g, 6 + int(captions.size()));
        const double w = h.charWidth;
        g->SetRowHeight(1, modLsUtils::CalcRowHeight(modLsUtils::GetTextHeight(frmLs, 0, 0, QStringLiteral("X")),
                                                     Spacing(Window())));
        g->SetRowHeight(2, modLsUtils::CalcRowHeight(modLsUtils::GetTextHeight(frmLs, 0, 0, QStringLiteral("X")),
                                                     Spacing(Window())));
        numberColumns(g, w);
        caption(g, w, 4, 4, QStringLiteral("Nume si prenume"), 20, -1);
        caption(g, w, 5, 5, QStringLiteral("Marca"), 5.5, 2);
        caption(g, w, 6, 6, QStringLiteral("Functia"), 20, -1);
        for (int i = 0; i < captions.size(); ++i) caption(g, w, 7 + i, 7 + i, captions[i], 11, 2);
        const int last = g->GetColCount();
        g->SetBordersWidth(1, 1, 1, last, 2, 2);
        g->SetBordersWidth(2, 1, 2, last, 4, 2);
        // The font of row 1 is enough here, as all the captions are merged over both rows.
        for (int col = 1; col <= last; ++col) g->SetTextFont(0, 1, col, h.font);
    } catch (const corvalt::Error& e) {
        Host().logError(Bracketed(e), context);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea capului de tabel - ") + context, Bracketed(e), 0,
                           QString(), 0);
    }
}

void LsStPlIndemn() {
    const QString context = QStringLiteral("modLsStPl::LsStPlIndemn");
    const auto rs = GetRcsIndemn();
    if (!rs) return;
    if (rs->Eof()) {
        wfZorvexInterface::SetTextLCD(kNoRows);
        return;
    }
    Grid* g = nullptr;
    std::vector<int32_t> pages;
    try {
        // The scope ends with the try block, so it is over before the preview opens.
        BusyScope busy;
        g = ListGrid();
        IndemnList list;
        list.draw(*rs);
        pages = list.pages();
    } catch (const corvalt::Error& e) {
        Host().logError(Bracketed(e), context);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea listei - ") + context, Bracketed(e), 0, QString(), 0);
        return;
    }
    Preview(g, pages);
}

}  // namespace corvalt::lists::modLsStPl
