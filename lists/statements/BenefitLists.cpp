// LsGenAvantaje and LsGenVoucherVacanta: the benefits in kind and the holiday
// vouchers of the month, per person, with work-place and commission totals.
#include <array>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "lists/statements/AmountLists.h"
#include "lists/AmountListsCommon.h"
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

// Builds and previews two lists of a month's amounts per person, benefits in kind and holiday
// vouchers, which share one drawing path and differ by a small table of texts and field names. A
// run composes the SQL, executes it, draws the rows into the list window's grid and hands the grid
// with its page starts to the preview. Drawing is a control-break pass: a change of commission or
// work place between two rows prints the finished group's totals and the next headings. It
// therefore relies on rows sorted by commission and, within it, by work place.
const QString kProduct = QStringLiteral("Corvalt");

// What sets one list apart from the other. The entries of fields are read from the recordset by
// name, so each must be a column that ComposeBenefitSql selects for the same list; their number
// also sets how many sums are kept and how many amount columns a row fills.
struct Kind {
    bool vouchers;
    QStringList fields;
    const char* amountCaption;
    const char* title;
    const char* listContext;
    const char* capContext;
    const char* capError;
};

// Both descriptions are function statics, so the reference returned stays valid for the rest of
// the run; BenefitDraw keeps such a reference instead of a copy.
const Kind& kindOf(BenefitList which) {
    static const Kind benefits{false,
                               {QStringLiteral("Benef")},
                               "Valoare Avantaje/Beneficii",
                               "Lista persoanelor care beneficiaza de avantaje/beneficii",
                               "frm_CfgLst1::LsGenAvantaje",
                               "frm_CfgLst1::CapLsAvantaje",
                               "Eroare la generarea capului de tabel Avantaje/Beneficii"};
    static const Kind vouchers{true,
                               {QStringLiteral("LeiTurism"), QStringLiteral("LeiTurismDedLC")},
                               "Valoare voucher vacanta",
                               "Lista persoanelor care beneficiaza de vouchere de vacanta",
                               "frm_CfgLst1::LsGenVoucherVacanta",
                               "frm_CfgLst1::CapLsVoucherVacanta",
                               "Eroare la generarea capului de tabel Voucher vacanta"};
    return which == BenefitList::Avantaje ? benefits : vouchers;
}

// Handles its own errors: a failure is logged and shown here and does not reach the caller, so
// draw goes on to the rows even after the header has failed.
void drawHeader(const Kind& k) {
    try {
        Grid* g = ListGrid();
        // Must equal the three fixed columns plus the number of amount fields, 3 + 1 or 3 + 2, and
        // also the number of entries in cs, which the loop below indexes with c - 1.
        const int n = k.vouchers ? 5 : 4;
        const HeaderStart h = BeginHeader(g, n);
        const QFont& font = h.font;
        const double cw = h.charWidth;
        g->SetBordersWidth(1, 1, 2, n, 2, 2);
        g->SetBordersWidth(1, 1, 2, n, 4, 2);
        struct Col {
            QString caption;
            double characters;
            std::array<int, 3> alignment;  // scope, row, code
        };
        std::vector<Col> cs = {{QStringLiteral("Nr. Crt."), 10, {1, 0, 0}},
                               {QStringLiteral("Marca"), 10, {0, 1, 2}},
                               {QStringLiteral("Numele si prenumele"), 40, {0, 1, 0}},
                               {QLatin1String(k.amountCaption), 20, {1, 1, 2}}};
        if (k.vouchers) cs.push_back({QStringLiteral("Valoare voucher vacanta deductibile"), 20, {1, 1, 2}});
        for (int c = 1; c <= n; ++c) {
            const Col& col = cs[c - 1];
            g->SetCellValue(1, c, col.caption);
            g->SetCoveredCellsRowCol(1, c, 2, c);
            modXSgrFunc::SetColWidth(g, Value(int32_t(c)), cw, col.characters);
            g->SetCellAlignment(col.alignment[0], 0, col.alignment[1], c, col.alignment[2]);
        }
        for (int c = 1; c <= n; ++c) g->SetTextFont(0, 1, c, font);
    } catch (const corvalt::Error& e) {
        Host().logError(Bracketed(e), QLatin1String(k.capContext));
        Host().messageBox(QLatin1String(k.capError), kProduct, 16);
    }
}

// One list being drawn.
class BenefitDraw {
public:
    // One set of sums per amount field, sized here because draw indexes sums_ by field. An object
    // draws one list: the sums and the running number are not cleared when draw starts.
    explicit BenefitDraw(const Kind& k) : k_(k), sums_(k.fields.size()) {}
    void draw(stravon::DBRecordset& rs);
    const std::vector<int32_t>& pages() const { return p_.pages; }
    Grid* grid() const { return g_; }

private:
    // Columns 1 to 3 hold number, employee number and name. The total rows span their label up to
    // the column before this one, so a further fixed column means changing this value, the header
    // and the person row together.
    int firstAmount() const { return 4; }
    int appendRow() { return p_.appendRow(); }
    // Rules both the row above and row r from fromCol to the last column; previousToo is false for
    // the opening heading, which has just the table header above it.
    void rules(int r, int fromCol, bool previousToo = true) {
        if (previousToo) g_->SetBordersWidth(r - 1, fromCol, r - 1, lastCol_, 4, 1);
        g_->SetBordersWidth(r, fromCol, r, lastCol_, 4, 1);
    }
    void countRow() { p_.countRow(); }
    // A forced page break after a group also restarts the running number at 1 for the next person;
    // without it the numbering runs on across groups.
    void endGroupPage(bool forced) {
        p_.endGroup(forced);
        if (forced) running_ = 0;
    }
    QString commissionText() const { return k_.vouchers ? QString::number(cosf_) : cosfName_; }
    // Writes the sums of one level into row r: 0 for the work place, 1 for the commission, 2 for
    // the whole list. It does not clear them; the group totals do that themselves after calling
    // it.
    void amounts(int r, int level) {
        for (int i = 0; i < k_.fields.size(); ++i) {
            g_->SetCellValue(r, firstAmount() + i, corvalt::Format(Value(sums_[i][level]), format_));
            if (!k_.vouchers && level == 2) g_->SetCellAlignment(0, 0, r, firstAmount() + i, 2);
        }
    }

    void commissionHeading(bool opening) {
        const int r = appendRow();
        g_->SetCellValue(r, 1, QStringLiteral("COMISIA DE PLATA : ") + commissionText());
        g_->SetCoveredCellsRowCol(r, 1, r, opening && !k_.vouchers ? lastCol_ - 1 : lastCol_);
        rules(r, 1, !opening);
        countRow();
    }
    void workPlaceHeading() {
        const int r = appendRow();
        g_->SetCellValue(r, 2, QStringLiteral("LOC DE MUNCA : ") + QString::number(locm_) + QStringLiteral(" - ") +
                                   locmName_);
        g_->SetCoveredCellsRowCol(r, 2, r, lastCol_);
        rules(r, 2);
        countRow();
    }
    // Must run while locm_ and locmName_ still describe the finished group, hence before draw
    // stores the new row's values. The sums are cleared once written, so that the next work place
    // starts from zero.
    void workPlaceTotal() {
        const int r = appendRow();
        g_->SetCellValue(r, 2, QStringLiteral("TOTAL LOC DE MUNCA : ") +
                                   (k_.vouchers ? QString::number(locm_) + QStringLiteral(" - ") + locmName_ : locmName_));
        g_->SetCoveredCellsRowCol(r, 2, r, firstAmount() - 1);
        amounts(r, 0);
        if (person_) rules(r, 2);
        for (auto& s : sums_) s[0] = Currency();
        endGroupPage(breakWorkPlace_);
    }
    // onlyCommission tells that the work place stayed the same across the change of commission; in
    // the benefits list the rule then starts at column 2 instead of 1.
    void commissionTotal(bool onlyCommission) {
        const int r = appendRow();
        g_->SetCellValue(r, 1, QStringLiteral("TOTAL COMISIA DE PLATA : ") + commissionText());
        g_->SetCoveredCellsRowCol(r, 1, r, firstAmount() - 1);
        amounts(r, 1);
        if (workPlace_ || person_) rules(r, !k_.vouchers && onlyCommission ? 2 : 1);
        for (auto& s : sums_) s[1] = Currency();
        endGroupPage(breakCommission_);
    }
    void grandTotal() {
        const int r = appendRow();
        g_->SetCellValue(r, 1, QStringLiteral("T O T A L    G E N E R A L : "));
        if (!k_.vouchers) g_->SetCellAlignment(0, 0, r, 1, 0);
        g_->SetCoveredCellsRowCol(r, 1, r, firstAmount() - 1);
        amounts(r, 2);
        if (person_ || workPlace_ || commission_) rules(r, 1);
        p_.pages.push_back(p_.pageStart);
    }

    const Kind& k_;
    Grid* g_ = nullptr;
    QString format_;
    bool person_ = false, workPlace_ = false, commission_ = false, total_ = false;
    bool breakWorkPlace_ = false, breakCommission_ = false;
    ListPages p_;
    int lastCol_ = 0;
    int running_ = 0;
    // Indexed by field, then by level: work place, commission, whole list. A level whose total is
    // switched off keeps accumulating, but is not printed.
    std::vector<std::array<Currency, 3>> sums_;
    int cosf_ = 0;
    QString cosfName_;
    int locm_ = 0;
    QString locmName_;
};

// Needs a recordset standing on its first row, since the first group is read before the end test;
// runList has already turned away an empty one.
void BenefitDraw::draw(stravon::DBRecordset& rs) {
    const lists::ListWindow w = Window();
    QWidget* f = frmLs;
    g_ = ListGrid();
    format_ = AmountFormat();
    person_ = w.On(ctl::x_Niv, 0);
    workPlace_ = w.On(ctl::x_Niv, 1);
    commission_ = w.On(ctl::x_Niv, 2);
    total_ = w.On(ctl::x_Niv, 3);
    breakWorkPlace_ = w.On(ctl::x_SaltSemn, 0);
    breakCommission_ = w.On(ctl::x_SaltSemn, 1);

    g_->SetLandscape(modLsUtils::IsLandscape(f));
    const auto perPage = int16_t(modLsUtils::GetRowsPerPage(f, g_, 2) - 1);
    p_.start(g_, modLsUtils::CalcRowHeight(modLsUtils::GetTextHeight(f, 0, 0, QStringLiteral("X")), Spacing(w)), perPage);
    modLsUtils::SetPageMargins(g_);
    const QFont font = modLsUtils::GetListFont(f);
    modLsUtils::SetListHeader(g_, font);

    drawHeader(k_);
    const int size = HeaderSize(font);
    g_->SetHeaderText(4, 2, QLatin1String(k_.title), size, true);
    g_->SetHeaderText(5, 2, MonthLine(), size, true);
    // Taken after drawHeader, which lays out the columns; headings, rules and the closing line all
    // extend to this column.
    lastCol_ = g_->GetColCount();
    g_->HideCols(0, 0, true);

    // The first row seeds the current group without being consumed, so the first pass of the loop
    // sees no change and prints no total for a group that has not begun.
    cosf_ = rs.GetFldAsLong(QStringLiteral("CoSF"));
    cosfName_ = rs.GetFldAsString(QStringLiteral("Den_CoPl"));
    locm_ = rs.GetFldAsLong(QStringLiteral("Cod_LocM"));
    locmName_ = rs.GetFldAsString(QStringLiteral("Den_LocM"));
    if ((workPlace_ || person_) && commission_) commissionHeading(true);
    if (person_ && workPlace_) workPlaceHeading();

    while (!rs.Eof()) {
        const int cosf = rs.GetFldAsLong(QStringLiteral("CoSF"));
        const int locm = rs.GetFldAsLong(QStringLiteral("Cod_LocM"));
        const bool otherCosf = cosf != cosf_;
        const bool otherLocm = locm != locm_;
        // Changes are handled before the row's amounts are added, so the totals cover just the
        // finished group. For rows with commission and work place (1, 10), (1, 20), (2, 20), the
        // second row closes work place 10 here, and the third goes to the branch below.
        if (otherLocm && !otherCosf) {
            if (workPlace_) workPlaceTotal();
            locm_ = locm;
            locmName_ = rs.GetFldAsString(QStringLiteral("Den_LocM"));
            if (person_ && workPlace_) workPlaceHeading();
        } else if (otherCosf) {
            // When the commission changes but the work place does not, the work place is closed
            // only if commissions are shown. For (1, 20) followed by (2, 20) with commissions off,
            // no total or heading is printed and the sum of work place 20 runs on over both rows.
            if (otherLocm ? workPlace_ : workPlace_ && commission_) workPlaceTotal();
            if (commission_) commissionTotal(!otherLocm);
            cosf_ = cosf;
            cosfName_ = rs.GetFldAsString(QStringLiteral("Den_CoPl"));
            locm_ = locm;
            locmName_ = rs.GetFldAsString(QStringLiteral("Den_LocM"));
            if ((workPlace_ || person_) && commission_) commissionHeading(false);
            if (person_ && workPlace_ && (otherLocm || commission_)) workPlaceHeading();
        }
        const QString marca = rs.GetFldAsString(QStringLiteral("Marca"));
        wfZorvexInterface::SetTextLCD(QStringLiteral("Marca : ") + marca);
        ++running_;
        std::vector<Currency> values(k_.fields.size());
        for (int i = 0; i < k_.fields.size(); ++i) {
            values[i] = rs.GetFldAsCurrency(k_.fields[i]);
            // Each amount goes into all three levels at once. With work-place totals on, 100 and
            // 50 in one work place, then 30 in the next of the same commission, leave 30, 180 and
            // 180.
            for (Currency& s : sums_[i]) s += values[i];
        }
        if (person_) {
            const int r = appendRow();
            const QString texts[3] = {QString::number(running_), marca, rs.GetFldAsString(QStringLiteral("Nume"))};
            const int codes[3] = {0, 2, 0};
            for (int c = 1; c <= 3; ++c) {
                g_->SetCellValue(r, c, texts[c - 1]);
                g_->SetCellAlignment(0, 0, r, c, codes[c - 1]);
            }
            for (int i = 0; i < k_.fields.size(); ++i) {
                g_->SetCellValue(r, firstAmount() + i, corvalt::Format(Value(values[i]), format_));
                g_->SetCellAlignment(0, 0, r, firstAmount() + i, 2);
            }
            countRow();
        }
        rs.MoveNext();
    }
    // The last groups have no following row to close them, so their totals are printed here, from
    // the innermost level outwards.
    if (workPlace_) workPlaceTotal();
    if (commission_) commissionTotal(false);
    if (total_) grandTotal();
    g_->SetBordersWidth(p_.row, 1, p_.row, lastCol_, 4, 2);
}

// A null recordset ends the run without a message from here, and an empty one with a notice. An
// error while composing, executing or drawing is logged and shown, and the partly filled grid is
// not previewed.
void runList(BenefitList which) {
    const Kind& k = kindOf(which);
    Grid* g = nullptr;
    std::vector<int32_t> pages;
    try {
        const QString extra = GetExtraWhere();
        const QString order = GetOrderBy();
        const auto rs = DBConn->Execute(ComposeBenefitSql(which, extra, order));
        if (!rs) return;
        if (rs->Eof()) {
            wfZorvexInterface::SetTextLCD(kNoRows);
            Host().messageBox(QStringLiteral("Nu exista inregistrari pentru conditiile date."), kProduct, 64);
            return;
        }
        // Local to the try block, so it is destroyed before the preview opens and, after an
        // exception, before the error message is shown. The grid pointer and page starts are
        // copied out because the drawing object ends there too.
        BusyScope busy;
        BenefitDraw list(k);
        list.draw(*rs);
        g = list.grid();
        pages = list.pages();
    } catch (const corvalt::Error& e) {
        Host().logError(Bracketed(e), QLatin1String(k.listContext));
        if (k.vouchers)
            wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea listei Voucher vacanta"), Bracketed(e), 0, QString(),
                               0);
        else
            Host().messageBox(QStringLiteral("Eroare la generarea listei Avantaje/Beneficii"), kProduct, 16);
        return;
    }
    Preview(g, pages);
}

}  // namespace

// Returns one row per person as long as each join matches at most one row; a second match would
// add the amount twice to the totals. Hence the joins on unit, year and month, except for pPerson,
// which is matched by unit and Marca. The voucher list tests LeiTurism alone, so a row with only a
// deductible part is left out. extraWhere and orderBy are appended as given, so extraWhere must
// continue the condition, starting with AND.
QString ComposeBenefitSql(BenefitList which, const QString& extraWhere, const QString& orderBy) {
    const bool vouchers = which == BenefitList::VoucherVacanta;
    // The commission's name is left joined: a commission without a pCoPlata row
    // keeps its people, with an empty name. The person and function tables are
    // joined for the bank filter and the orders that name them.
    return QStringLiteral("SELECT Ps.Marca, Ps.Nume_Pren || ' ' || COALESCE(Ps.Ind, '') AS Nume, ") +
           (vouchers ? QString() : QStringLiteral("Ex.Benef, ")) +
           QStringLiteral("Lm.Den_LocM, Cp.Den_CoPl, Ps.Cod_LocM, Ex.CoSF") +
           (vouchers ? QStringLiteral(", Ps.LeiTurism, Ps.LeiTurismDedLC") : QString()) + QStringLiteral(" FROM ") +
           Table("Corvalt") + QStringLiteral(" Ps INNER JOIN ") + Table("Extensii") +
           QStringLiteral(" Ex ON Ps.Cod_Unit = Ex.Cod_Unit AND Ps.Anul = Ex.Anul AND Ps.Luna = Ex.Luna AND "
                          "Ps.Marca = Ex.Marca INNER JOIN ") +
           Table("LocMunca") +
           QStringLiteral(" Lm ON Ps.Cod_Unit = Lm.Cod_Unit AND Ps.Anul = Lm.Anul AND Ps.Luna = Lm.Luna AND "
                          "Ps.Cod_LocM = Lm.Cod_LocM LEFT JOIN ") +
           Table("CoPlata") +
           QStringLiteral(" Cp ON Ex.Cod_Unit = Cp.Cod_Unit AND Ex.Anul = Cp.Anul AND Ex.Luna = Cp.Luna AND "
                          "Ex.CoSF = Cp.Cod_CoPl LEFT JOIN pPerson Pn ON Pn.Cod_Unit = Ps.Cod_Unit AND "
                          "Pn.Marca = Ps.Marca LEFT JOIN ") +
           Table("Functii") +
           QStringLiteral(" Fu ON Fu.Cod_Unit = Ps.Cod_Unit AND Fu.Anul = Ps.Anul AND Fu.Luna = Ps.Luna AND "
                          "Fu.Cod_Func = Ps.Cod_Func WHERE Ps.Cod_unit = ") +
           QString::number(CCod_Unit) + QStringLiteral(" AND Ps.Anul = ") + QString::number(GCf_A_s) +
           QStringLiteral(" AND Ps.Luna = ") + QString::number(GCf_L_s) +
           (vouchers ? QStringLiteral(" AND Ps.LeiTurism <> 0 ") : QStringLiteral(" AND Ex.Benef <> 0 ")) +
           QStringLiteral("AND Ps.Marca <= ") + QString::number(IntOf(GCf_Vacant)) +
           QStringLiteral(" AND Ps.InAct = 0 ") + extraWhere + orderBy;
}

void CapLsAvantaje() {
    drawHeader(kindOf(BenefitList::Avantaje));
}

void CapLsVoucherVacanta() {
    drawHeader(kindOf(BenefitList::VoucherVacanta));
}

void LsGenAvantaje() {
    runList(BenefitList::Avantaje);
}

void LsGenVoucherVacanta() {
    runList(BenefitList::VoucherVacanta);
}

// The names must match those the dispatcher asks for. The two named lists ignore the argument
// vector, since they take their settings from the list window.
void RegisterAmountLists() {
    RegisterOneAmountBuilder([](const OneAmountList& list) { LsGen_xE(list); });
    RegisterBuilder(QStringLiteral("LsGenAvantaje"), [](const std::vector<Value>&) { LsGenAvantaje(); });
    RegisterBuilder(QStringLiteral("LsGenVoucherVacanta"), [](const std::vector<Value>&) { LsGenVoucherVacanta(); });
}

}  // namespace corvalt::lists::modLsStPl
