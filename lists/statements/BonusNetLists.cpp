// The gross-to-net bonus lists (BonusNetLists.h): one family of five lists that
// differ in their bonus column, captions, title, the column the nets go to and the
// questions; the incentives list also in its base, its pension switch and the
// employer block under its totals (EmployerFunds.cpp).
#include "lists/statements/BonusNetLists.h"

#include <array>
#include <cmath>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "data/DBStatement.h"
#include "lists/AmountListsCommon.h"
#include "lists/statements/GroupedList.h"
#include "lists/ListClauses.h"
#include "lists/statements/modLsStPl.h"
#include "pay/myModSFTax.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Format.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/MonthWork.h"
#include "shell/modApp.h"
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
using namespace amounts;

// The take-over of the computed nets, as the month's holder names it.
const QString kNetsWork = QStringLiteral("Preluare sume nete");

// What sets one member of the family apart.
struct Member {
    const char* list;        // the list routine
    const char* rcs;         // its record-set routine
    const char* cap;         // its header routine
    const char* boxContext;  // the context its failure box names
    const char* capContext;  // the context of its header's failure
    QString gross;           // the bonus column of pExtensii
    QString caption;         // the bonus column's caption
    QString casCaption;
    QString title;
    // Spliced into the UPDATE as an identifier, as gross is into the SELECT. Neither can be bound
    // as a parameter, so both must come from the fixed texts in memberOf.
    QString column;  // the column the nets are written to
    QString ask1;
    QString ask2;
};

// Builds the whole entry anew at each call and returns it by value, so callers may keep or drop it
// freely. A kind without a case of its own gets the annual bonus entry through the default label.
Member memberOf(BonusKind kind) {
    switch (kind) {
    case BonusKind::Stimulente:
        return {"LsStimNet", "GetRcsStimNet", "CapLsStimNet", "frm_CfgLst1::LsStimNet", "frm_CfgLst1::CapLsStimNet",
                QStringLiteral("Stimulente"), QStringLiteral("Stimulente"), QStringLiteral("C.A.S."),
                QStringLiteral("Lista stimulentelor"), QStringLiteral("StimAva"),
                QStringLiteral("Doriti sa actualizati Stimulente acordate in avans"),
                QStringLiteral("Sigur doriti sa actualizati Stimulente acordate in avans")};
    case BonusKind::Prem1:
    case BonusKind::Prem2: {
        // Bonus 1 and 2 share one entry and differ only in this digit, which also completes the
        // column names: for Prem2 the gross is read from PremBrut2 and the net goes to PremAva2.
        const QString n = kind == BonusKind::Prem1 ? QStringLiteral("1") : QStringLiteral("2");
        return {"LsPremNet", "GetRcsPremNet", "CapLsPremNet", "frm_CfgLst1::LsPremNet", "frm_CfgLst1::CapLsPremNet",
                QStringLiteral("PremBrut") + n, QStringLiteral("PremBrut") + n, QStringLiteral("CASind"),
                QStringLiteral("Lista premiilor ") + n + QStringLiteral(" (brut la net)"), QStringLiteral("PremAva") + n,
                QStringLiteral("Doriti sa actualizati Premiu (") + n + QStringLiteral(") acordat in avans"),
                QStringLiteral("Sigur doriti sa actualizati Premiu (") + n + QStringLiteral(") acordat in avans")};
    }
    case BonusKind::PremVac:
        return {"LsPremVacNet", "GetRcsPremVacNet", "CapLsPremVacNet", "modLsStPl::LsPremVacNet",
                "frm_CfgLst1::CapLsPremVacNet", QStringLiteral("PremVac"), QStringLiteral("PrVacanta"),
                QStringLiteral("CAS ind."), QStringLiteral("Lista premiilor de vacanta (brut la net)"),
                QStringLiteral("PremVacAva"), QStringLiteral("Doriti sa actualizati Premiu de vacanta acordat in avans"),
                QStringLiteral("Sigur doriti sa actualizati Premiu vacanta acordat in avans")};
    case BonusKind::PremCon:
        return {"LsPremConNet", "GetRcsPremConNet", "CapLsPremConNet", "frm_CfgLst1::LsPremConNet",
                "modLsStPl::CapLsPremConNet", QStringLiteral("PremCon"), QStringLiteral("PrimaConc"),
                QStringLiteral("CAS ind."), QStringLiteral("Lista primelor de concediu (brut la net)"),
                QStringLiteral("PremConNet"), QStringLiteral("Doriti sa actualizati Prima concediu acordata in avans"),
                QStringLiteral("Sigur doriti sa actualizati Prima concediu acordata in avans")};
    case BonusKind::PremAn:
    default:
        return {"LsPremAnNet", "GetRcsPremAnNet", "CapLsPremAnNet", "frm_CfgLst1::LsPremAnNet",
                "frm_CfgLst1::CapLsPremAnNet", QStringLiteral("PremAn"), QStringLiteral("PremAnual"),
                QStringLiteral("CAS. ind."), QStringLiteral("Lista premiilor anuale (brut la net)"),
                QStringLiteral("PremAnAva"), QStringLiteral("Doriti sa actualizati Premiul anual acordat in avans"),
                QStringLiteral("Sigur doriti sa actualizati Premiul anual acordat in avans")};
    }
}

// Any number other than 2 means bonus 1, so 0 or 3 raises no error.
BonusKind premKind(int16_t n) { return n == 2 ? BonusKind::Prem2 : BonusKind::Prem1; }

// Keeps persons without the bonus off the list; a NULL amount fails the test too, since NULL<>0 is
// not true in SQL. The text opens with AND because it continues a WHERE clause that is already
// open.
QString conditionOf(BonusKind kind) {
    const Member m = memberOf(kind);
    return kind == BonusKind::Stimulente ? QStringLiteral("AND Ex.Stimulente<>0")
                                         : QStringLiteral(" AND Ex.") + m.gross + QStringLiteral("<>0");
}

// A rate that is not filled in counts as 0 instead of being converted.
double rateOf(const Value& v) { return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble(); }

Currency whole(double v, bool minOne) {
    return Currency::fromDouble(modGenerals::RoundInt(Value(v), minOne));
}

// 75 % of an amount rounded to whole lei, halves to the even neighbour, worked out
// exactly: the amount's 75 hundredths may need six decimals.
Currency threeQuartersHalfEven(const Currency& amount) {
    // raw() counts in 1/Scale of a leu, and multiplying by 75 without dividing by 100 makes the
    // unit a hundred times finer. Dividing by this unit therefore gives whole lei, with no
    // floating point on the way.
    const int64_t unit = Currency::Scale * 100;
    const int64_t scaled = amount.raw() * 75;  // in millionths of a leu
    // The sign is set aside because integer division cuts towards zero and the remainder takes the
    // sign of the dividend. Working on the magnitude makes -10 lei give -8 just as 10 lei give 8.
    const int64_t sign = scaled < 0 ? -1 : 1;
    const int64_t magnitude = scaled * sign;
    int64_t whole = magnitude / unit;
    const int64_t rest = magnitude % unit;
    // For 10 lei the product is 7.5: whole is 7, the rest is exactly half and 7 is odd, so it
    // becomes 8. For 6 lei it is 4.5, and the even 4 stays.
    if (rest * 2 > unit || (rest * 2 == unit && whole % 2 == 1)) ++whole;
    return Currency::fromInt(whole * sign);
}

void trace(const char* text) { modApp::WriteExecLog(QLatin1String(text)); }

// The amount columns of a list, in their order from column 7.
struct Columns {
    bool stim = false;
    bool diminished = false;
    bool somaj = false;
    bool cas = true;
    // The four columns that are always there are the gross, health, tax and net. The result sizes
    // both the grid and the sums, so it must agree with what amountsOf pushes and header captions.
    int count() const { return 4 + (diminished ? 1 : 0) + (somaj ? 1 : 0) + (cas ? 1 : 0); }
};

// Called once by the list's constructor and again by header, so the switches read here must not
// change between the two, or the amounts would fall under the wrong captions.
Columns columnsOf(BonusKind kind) {
    Columns c;
    c.stim = kind == BonusKind::Stimulente;
    c.diminished = c.stim && StimDiminuate();
    c.somaj = BonusWithSomaj();
    // For the incentives this follows the same switch that makes ComputeBonusNet skip the pension
    // contribution; the other kinds keep the column whatever the switch says.
    c.cas = !c.stim || GCf_CASAltFond > 0;
    return c;
}

// The amounts of one person in the order of the columns.
std::vector<Currency> amountsOf(const Columns& c, const Currency& gross, const BonusNet& n) {
    // The first amount is the gross as stored, not the base. An incentive of 100.40 without the
    // diminished column shows 100.40, while its contributions and net are worked out from 100.
    std::vector<Currency> a{gross};
    if (c.diminished) a.push_back(n.base);
    if (c.somaj) a.push_back(n.somaj);
    if (c.cas) a.push_back(n.cas);
    a.push_back(n.asS);
    a.push_back(n.impozit);
    a.push_back(n.net);
    return a;
}

std::shared_ptr<stravon::DBRecordset> recordset(BonusKind kind, const QString& condition) {
    const Member m = memberOf(kind);
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele"));
    // The busy state is set by hand, so both the normal end and the handler have to clear it.
    wfZorvexInterface::SetBusy(true);
    try {
        // The incentives log the bare statement before the window's filters are gathered, and the
        // full one just before it runs, so a failure while gathering filters still leaves a
        // statement in the log.
        if (kind == BonusKind::Stimulente) modApp::WriteExecLog(ComposeBonusNetSql(kind, QString(), QString(), QString()));
        const QString extra = GetExtraWhere();
        const QString order = GetOrderBy();
        const QString sql = ComposeBonusNetSql(kind, extra, condition, order);
        if (kind == BonusKind::Stimulente) modApp::WriteExecLog(sql);
        auto rs = DBConn->Execute(sql);
        wfZorvexInterface::SetBusy(false);
        wfZorvexInterface::SetTextLCD(QStringLiteral("Date aduse"));
        return rs;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordsetului::") + QLatin1String(m.rcs),
                        QStringLiteral(" ") + BracketedDash(e));
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea recordsetului"), BracketedDash(e), 0, QString(), 0);
        wfZorvexInterface::SetBusy(false);
        // Null tells the caller that the failure has already been logged and shown; runList then
        // stops without a second message.
        return nullptr;
    }
}

// A caption over rows 1 and 2 of its column, its width and the column's alignment.
void caption(Grid* g, double unit, int col, const QString& text, double chars, int align) {
    g->SetCellValue(1, col, text);
    g->SetCoveredCellsRowCol(1, col, 2, col);
    modXSgrFunc::SetColWidth(g, Value(int32_t(col)), unit, chars);
    // A negative align leaves the column's alignment as it is, which the two text columns, name
    // and function, rely on.
    if (align >= 0) g->SetCellAlignment(1, 0, 0, col, align);
}

// A failure is reported here and goes no further, so draw carries on with whatever part of the
// header was built.
void header(BonusKind kind) {
    const Member m = memberOf(kind);
    try {
        Grid* g = ListGrid();
        const Columns c = columnsOf(kind);
        // Six fixed columns come before the amounts: three under the shared number caption, then
        // name, employee number and function. This is why amounts start at column 7 everywhere in
        // the list.
        const HeaderStart h = BeginHeader(g, 6 + c.count());
        const double w = h.charWidth;
        const int last = g->GetColCount();
        g->SetBordersWidth(1, 1, 2, last, 2, 2);
        g->SetBordersWidth(1, 1, 2, last, 4, 2);
        g->SetCellValue(1, 1, QStringLiteral("Nr. Crt."));
        g->SetCellValue(1, 2, QString());
        g->SetCellValue(1, 3, QStringLiteral("Nr. Crt."));
        g->SetCoveredCellsRowCol(1, 1, 2, 3);
        modXSgrFunc::SetColWidth(g, Value(int32_t(1)), w, 2);
        modXSgrFunc::SetColWidth(g, Value(int32_t(2)), w, 2);
        modXSgrFunc::SetColWidth(g, Value(int32_t(3)), w, 3.5);
        g->SetCellAlignment(1, 0, 0, 3, 2);
        caption(g, w, 4, QStringLiteral("Nume si prenume"), 20, -1);
        caption(g, w, 5, QStringLiteral("Marca"), 5.5, 2);
        caption(g, w, 6, QStringLiteral("Functia"), 20, -1);
        // The order must follow amountsOf, since caption i and amount i both land in column 7 + i.
        // With the unemployment column but neither the diminished nor the pension one, the
        // captions run gross, Somaj, Asig. san., Impozit, Net in columns 7 to 11.
        QStringList captions{m.caption};
        if (c.diminished) captions << QStringLiteral("Stim. diminuate cf. L118/2010 (25%)");
        if (c.somaj) captions << QStringLiteral("Somaj");
        if (c.cas) captions << m.casCaption;
        captions << QStringLiteral("Asig. san.") << QStringLiteral("Impozit") << QStringLiteral("Net");
        for (int i = 0; i < captions.size(); ++i) {
            const int col = 7 + i;
            caption(g, w, col, captions[i], 11, 2);
            g->SetBordersWidth(1, col, 2, col, 2, 2);
            g->SetBordersWidth(1, col, 2, col, 4, 2);
        }
        for (int col = 1; col <= last; ++col) g->SetTextFont(0, 1, col, h.font);
    } catch (const corvalt::Error& e) {
        const QString context = QLatin1String(m.capContext);
        Host().logError(Bracketed(e), context);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea capului de tabel - ") + context, Bracketed(e), 0,
                           QString(), 0);
    }
}

// The list drawn over the record set: the person rows, the groups and their totals.
class BonusNetList : public GroupedList {
public:
    explicit BonusNetList(BonusKind kind) : kind_(kind), columns_(columnsOf(kind)) {}
    void draw(stravon::DBRecordset& rs);
    // The nets in the order of the record set, with the employee numbers.
    const std::vector<std::pair<int32_t, Currency>>& nets() const { return nets_; }

private:
    // Has to run before personCells for the same record, because it fills person_, which
    // personCells only writes out.
    void addRecord(stravon::DBRecordset& rs) override;
    void personCells(int r, stravon::DBRecordset& rs) override;
    void totalCells(int r, int level) override;
    // Clears one group level across all the amount columns and leaves the other levels running.
    void resetLevel(int level) override {
        for (auto& s : sums_) s[size_t(level)] = Currency();
    }
    void writeAmounts(int r, const std::vector<Currency>& a) const;
    void employerBlock();

    BonusKind kind_;
    Columns columns_;
    QString format_;
    // The amounts of the record read last, in column order; overwritten by each addRecord.
    std::vector<Currency> person_;
    // Indexed first by amount column, then by group level 0 to 2. draw sizes it from the column
    // count before the first record arrives.
    std::vector<std::array<Currency, 3>> sums_;
    std::vector<std::pair<int32_t, Currency>> nets_;
};

void BonusNetList::addRecord(stravon::DBRecordset& rs) {
    const bool stim = kind_ == BonusKind::Stimulente;
    if (stim) trace("lstimulnet 3");
    BonusPerson p;
    p.tipContr = rs.GetFldAsLong(QStringLiteral("TipContr"));
    p.scutSomA = rs.GetFldAsLong(QStringLiteral("ScutSomA"));
    p.mcCiAsS = rs.GetFldAsLong(QStringLiteral("MC_CiAsS"));
    p.scutAsSA = rs.GetFldAsLong(QStringLiteral("ScutAsSA"));
    p.scutImpA = rs.GetFldAsLong(QStringLiteral("ScutImpA"));
    p.benefFC = int16_t(rs.GetFldAsLong(QStringLiteral("beneffc")));
    // Read under the same member name that ComposeBonusNetSql put into the SELECT, so the
    // statement and this line have to use the same kind.
    const Currency gross = rs.GetFldAsCurrency(memberOf(kind_).gross);
    const BonusNet n = ComputeBonusNet(kind_, gross, p);
    if (stim) {
        // The three marks come together after the single call that computes everything, so in the
        // log they show that the computation ended, not how far it got.
        for (const char* t : {"lstimulnet 4", "lstimulnet 5", "lstimulnet 6"}) trace(t);
    }
    // The record set's Net column is a whole number on some engines: the net is kept
    // here with its decimals, and written back exactly as shown.
    nets_.emplace_back(rs.GetFldAsLong(QStringLiteral("Marca")), n.net);
    if (stim) trace("lstimulnet 7");
    person_ = amountsOf(columns_, gross, n);
    // Each amount goes into all three levels at once, so no level is built from another and
    // resetting one does not disturb the rest.
    for (size_t i = 0; i < person_.size(); ++i)
        for (Currency& s : sums_[i]) s += person_[i];
    if (stim) trace("lstimulnet 8");
}

// Persons and totals both pass through here, which keeps their columns and number format the same.
// format_ must already be set by draw.
void BonusNetList::writeAmounts(int r, const std::vector<Currency>& a) const {
    for (size_t i = 0; i < a.size(); ++i) g_->SetCellValue(r, 7 + int(i), corvalt::Format(Value(a[i]), format_));
}

void BonusNetList::personCells(int r, stravon::DBRecordset& rs) {
    g_->SetCellValue(r, 4, rs.GetFldAsString(QStringLiteral("Nume_Pren")));
    g_->SetCellValue(r, 5, rs.GetFldAsString(QStringLiteral("Marca")));
    g_->SetCellValue(r, 6, rs.GetFldAsString(QStringLiteral("Den_Func")));
    writeAmounts(r, person_);
    if (kind_ == BonusKind::Stimulente) trace("lstimulnet 9");
}

// Turns the sums round: takes the given level out of each column's array, giving one row in the
// same order as a person's amounts.
void BonusNetList::totalCells(int r, int level) {
    std::vector<Currency> a;
    for (const auto& s : sums_) a.push_back(s[size_t(level)]);
    writeAmounts(r, a);
}

void BonusNetList::employerBlock() {
    // A failure here leaves draw before the preview, so runList reports it and the nets are
    // neither shown nor offered for writing.
    const std::vector<EmployerFund> funds = EmployerFunds(GetExtraWhere());
    const bool dim = StimDiminuate();
    // Six label columns plus two values, or plus six in the diminished case. A diminished list
    // without the unemployment and pension columns has only 11, so one is inserted; with either of
    // them it already has 12.
    const int needed = dim ? 12 : 8;
    if (g_->GetColCount() < needed) g_->InsertCols(g_->GetColCount() + 1, needed - g_->GetColCount());
    // Read again after the insertion, so that the borders reach the added columns.
    const int last = g_->GetColCount();
    // The first appended row carries no text, only a border that sets the block off from the
    // totals above it.
    int r = p_.appendRow();
    g_->SetBordersWidth(r, 1, r, last, 4, 2);
    r = p_.appendRow();
    g_->SetRowHeight(r, 60);
    g_->SetCellValue(r, 1, QStringLiteral("CONTRIBUTII ANGAJATOR"));
    g_->SetCoveredCellsRowCol(r, 1, r, 6);
    g_->SetCellAlignment(0, 0, r, 1, 1);
    g_->SetBordersWidth(r, 1, r, last, 4, 1);
    // The headings and the values of each fund below are built by two separate runs of the same
    // test, and must keep the same order: base, its 75 % and 25 % parts, then the amount and its
    // parts.
    QStringList heads{QStringLiteral("Baza calcul")};
    if (dim) heads << QStringLiteral("Baza calcul cf. L118/2010 (75%)") << QStringLiteral("Baza calcul cf. L118/2010 (25%)");
    heads << QStringLiteral("Suma");
    if (dim) heads << QStringLiteral("Suma cf. L118/2010 (75%)") << QStringLiteral("Suma cf. L118/2010 (25%)");
    for (int i = 0; i < heads.size(); ++i) {
        g_->SetCellValue(r, 7 + i, heads[i]);
        g_->SetCellAlignment(0, 0, r, 7 + i, 1);
    }
    for (const EmployerFund& f : funds) {
        r = p_.appendRow();
        g_->SetCellValue(r, 1, f.caption);
        g_->SetCoveredCellsRowCol(r, 1, r, 6);
        std::vector<Currency> values{f.base};
        if (dim) values.insert(values.end(), {f.base75, f.base25});
        values.push_back(f.amount);
        if (dim) values.insert(values.end(), {f.amount75, f.amount25});
        // These figures are written with toText, so they do not follow the list's amount format.
        for (size_t i = 0; i < values.size(); ++i) g_->SetCellValue(r, 7 + int(i), Value(values[i]).toText());
    }
    // r still points at the last row appended: the last fund, or the heading row when there are no
    // funds.
    g_->SetBordersWidth(r, 1, r, last, 4, 2);
    p_.pages.push_back(p_.pageStart);
}

void BonusNetList::draw(stravon::DBRecordset& rs) {
    const bool stim = kind_ == BonusKind::Stimulente;
    format_ = AmountFormat();
    // Must come before walk, since addRecord indexes the sums by column without checking their
    // size.
    sums_.assign(size_t(columns_.count()), {});
    readLevels();
    Grid* g = ListGrid();
    QWidget* f = frmLs;
    g->SetLandscape(modLsUtils::IsLandscape(f));
    const QFont font = modLsUtils::GetListFont(f);
    const int16_t perPage = int16_t(modLsUtils::GetRowsPerPage(f, g, 0) - 1);
    const int16_t rowHeight =
        modLsUtils::CalcRowHeight(modLsUtils::GetTextHeight(f, 0, 0, QStringLiteral("X")), Spacing(Window()));
    modLsUtils::SetPageMargins(g);
    modLsUtils::SetListHeader(g, font);
    startPages(g, rowHeight, perPage);
    // The header sets the number of columns, so it has to be drawn before lastCol is read for the
    // walk.
    header(kind_);
    if (stim) trace("lstimulnet 2");
    const int size = HeaderSize(font);
    QString title = memberOf(kind_).title;
    // The title says so exactly when the switch is 0, a value for which columnsOf also leaves the
    // pension column out.
    if (stim && GCf_CASAltFond == 0) title += QStringLiteral(" (scutite de CAS)");
    g->SetHeaderText(4, 2, title, size, true);
    g->SetHeaderText(5, 2, MonthLine(), size, true);
    const int lastCol = g->GetColCount();
    g->HideCols(0, 0, true);
    walk(rs, lastCol, 6);
    // Comes after the walk so that the block lands under the last totals, and so that any column
    // it inserts does not alter the width the walk was given.
    if (stim) employerBlock();
}

// The nets into the month, one UPDATE per person in one unit of work: each must
// change exactly one row, or nothing stays written.
void writeBack(BonusKind kind, const std::vector<std::pair<int32_t, Currency>>& nets) {
    const Member m = memberOf(kind);
    const bool stim = kind == BonusKind::Stimulente;
    const QString warning = QStringLiteral("ATENTIE !\r\rOperatia este ireversibila, daca exista valori deja in acest "
                                           "camp acestea\rvor fi suprascrise ...");
    const QString second = QStringLiteral("\rcu valorile nete calculate ?");
    // Only an answer of 6 counts as consent. The incentives put question and warning into one
    // text, while the other kinds hand the warning over as a separate description.
    auto ask = [&](const QString& line, int icon) {
        if (stim)
            return Host().messageBox(line + second + QStringLiteral("\r\n\r\n") + warning, kTitle, 4 + icon + 256) == 6;
        return wfCommon::MsgBoxEx(line + second, warning, 4 + icon + 256, kTitle, 0) == 6;
    };
    auto inform = [&](const QString& text, const QString& description) {
        if (stim)
            Host().messageBox(description.isEmpty() ? text : text + QStringLiteral("\r\n\r\n") + description, kTitle, 64);
        else
            wfCommon::MsgBoxEx(text, description, 64, kTitle, 0);
    };
    // The second question is asked only if the first was accepted. Both come before the month is
    // held, so a refusal leaves nothing to undo and the month is not blocked while the user
    // thinks.
    if (!ask(m.ask1, 32) || !ask(m.ask2, 48)) {
        inform(QStringLiteral("Ati renuntat la preluarea sumelor nete calculate ..."), QString());
        return;
    }
    // The whole month's rows: the month held while they are written (refused while
    // another work holds it, a run too), let go of however the take-over ends.
    std::unique_ptr<shell::HeldMonth> held = shell::HoldWorkingMonth(kNetsWork);
    // When the month cannot be held the take-over ends here, before any progress display or write.
    if (!held) return;
    auto& wrk = wfZorvexInterface::Wrk();
    wrk.ShowProgress(1, 0, 0, 0);
    wrk.SetProgressText(QStringLiteral("Va rugam sa asteptati, se preiau datele ..."));
    try {
        // Declared inside the try block, so when an exception leaves it the unit ends without
        // Release before the handler runs, and the rows already updated are undone.
        stravon::DBSavepoint unit(*DBConn);
        // Prepared once and executed for each person; the values must be bound in the order of the
        // question marks: net, unit, year, month, employee number.
        stravon::DBStatement update(DBConn, QStringLiteral("UPDATE pExtensii SET ") + m.column +
                                                QStringLiteral("=? WHERE Cod_Unit=? AND Anul=? AND Luna=? AND Marca=?"));
        for (const auto& [marca, net] : nets) {
            const int32_t changed = update.Execute(
                {Value(net), Value(CCod_Unit), Value(int32_t(GCf_A_s)), Value(int32_t(GCf_L_s)), Value(marca)});
            // Zero means the person has no row in the month, more than one that the key matched
            // several. Either way the exception also undoes the persons written before.
            if (changed != 1)
                throw corvalt::Error(
                    5, QLatin1String(m.list),
                    QStringLiteral("Marca %1: %2 randuri actualizate in loc de 1").arg(marca).arg(changed));
        }
        unit.Release();
    } catch (...) {
        // Takes the progress display down whatever was thrown, then passes the exception on, so
        // that runList can log and show a corvalt::Error.
        wrk.HideProgress();
        throw;
    }
    // The month is let go before the closing message, so it is not held while the box waits for
    // the user.
    held.reset();
    wrk.HideProgress();
    inform(QStringLiteral("Preluare date finalizata ..."), QStringLiteral("Va rugam sa verificati."));
}

// Runs one list from query to write-back: fetch, draw, preview, then the offer to store the nets.
// An exception in an earlier step skips the later ones, so nets are offered only from a list that
// was fully drawn.
void runList(BonusKind kind) {
    const Member m = memberOf(kind);
    const bool stim = kind == BonusKind::Stimulente;
    try {
        const auto rs = recordset(kind, conditionOf(kind));
        if (!rs) return;
        // With no rows only the status text changes: no preview opens and no question is asked.
        if (rs->Eof()) {
            wfZorvexInterface::SetTextLCD(kNoRows);
            return;
        }
        // Lives outside the inner block because the list object and the busy scope are gone by the
        // time the questions are asked; the nets are copied out of the list before that.
        std::vector<std::pair<int32_t, Currency>> nets;
        {
            BusyScope busy;
            if (stim) trace("lstimulnet 1");
            BonusNetList list(kind);
            list.draw(*rs);
            // Cleared before the preview opens, not left to the end of the scope, since the user
            // works in the preview.
            wfZorvexInterface::SetBusy(false);
            Preview(ListGrid(), list.pages());
            nets = list.nets();
        }
        // While InArh is set the list is only shown, and the month's amounts stay as they are.
        if (!InArh) writeBack(kind, nets);
    } catch (const corvalt::Error& e) {
        // The log always names the routine under frm_CfgLst1, while the box uses the member's own
        // context, so for the holiday bonus the two texts differ.
        const QString context = QStringLiteral("frm_CfgLst1::") + QLatin1String(m.list);
        Host().logError(Bracketed(e), context);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea listei - ") + QLatin1String(m.boxContext), Bracketed(e),
                           0, QString(), 0);
    }
}

}  // namespace

// Decides both whether the column exists and whether the contribution is computed, so the two
// cannot disagree. Modes 1 and 3 are out; 2, 4 and 5 are in.
bool BonusWithSomaj() { return GCf_ModKSom == 2 || GCf_ModKSom > 3; }

bool StimDiminuate() { return GCf_DimBrutL118 > 0 && GCf_DimBrutL118FaraStim == 0; }

BonusNet ComputeBonusNet(BonusKind kind, const Currency& gross, const BonusPerson& person) {
    const bool stim = kind == BonusKind::Stimulente;
    BonusNet n;
    if (stim) {
        // Both branches give whole lei: a gross of 101 becomes 75.75 and then 76 in the diminished
        // case, and 100.50 becomes 100 in the other, as halves go to the even neighbour.
        n.base = StimDiminuate() ? threeQuartersHalfEven(gross) : gross.roundHalfEven(0);
    } else {
        n.base = gross;
    }
    const Currency& a = n.base;
    // Any value up to 0 leaves the person liable here, while the health and tax tests below demand
    // exactly 0. Exempt amounts simply keep their initial zero.
    if (BonusWithSomaj() && person.scutSomA <= 0) n.somaj = myModSF::kCiSom(MonthParams::Current(), a);
    // Contract types 4 and 7 pay no pension contribution for any kind of bonus. Their column stays
    // in the list and shows zero for them.
    const bool noPension = person.tipContr == 4 || person.tipContr == 7 || (stim && GCf_CASAltFond < 1);
    if (!noPension) n.cas = myModSF::kCiCAS(MonthParams::Current(), a, person.benefFC);
    // Either of two marks frees the person from the health contribution. The rate is a percentage:
    // 5.5 on a base of 1000 gives 55 before the rounding.
    if (person.scutAsSA == 0 && person.mcCiAsS == 0)
        n.asS = whole(rateOf(GCf_Ca_AsS) / 100 * a.toDouble(), GCf_MajContLa1 > 0);
    if (person.scutImpA == 0) {
        // The tax rests on what is left after the three contributions, so they have to be computed
        // first, and an exemption from one of them raises the taxable amount.
        Currency taxable = a - n.somaj - n.cas - n.asS;
        n.impozit = myModSF::kImpozit(MonthParams::Current(), taxable, 0);
    }
    // Starts from the base, not the gross: with a gross of 1000 diminished to 750, contributions
    // of 79 and 41 and a tax of 101, the net is 529.
    n.net = a - n.somaj - n.cas - n.asS - n.impozit;
    return n;
}

// addRecord and personCells read these columns by name, so renaming one here breaks them. The
// extra filter follows the month's clause with no space added, so it has to bring its own
// separator.
QString ComposeBonusNetSql(BonusKind kind, const QString& extraWhere, const QString& condition, const QString& orderBy) {
    const Member m = memberOf(kind);
    return QStringLiteral("SELECT Pn.Cod_Unit,Ps.Anul,Ps.Luna,Ex.CoSF,Cp.Den_CoPl,Ps.Cod_LocM,Ps.Cod_Func,Ps.Nume_Pren,"
                          "Ps.Marca,Ps.TipAnga,Ps.TipContr,Fu.Den_Func,Lm.Den_LocM,Pn.CNP,Ex.") +
           m.gross +
           QStringLiteral(",0 AS Net,Ps.ScutSomA,Ps.MC_CiAsS,Ps.ScutAsSA,Ps.ScutImpA,Ps.BenefFC AS beneffc") +
           PersonsOfMonth() + extraWhere + QLatin1Char(' ') +
           condition + QLatin1Char(' ') + orderBy;
}

// These take the caller's condition in place of the list's own, so an empty one also brings in
// persons whose bonus is zero. The result is null after a failure.
std::shared_ptr<stravon::DBRecordset> GetRcsStimNet(const QString& condition) {
    return recordset(BonusKind::Stimulente, condition);
}
std::shared_ptr<stravon::DBRecordset> GetRcsPremNet(int16_t n, const QString& condition) {
    return recordset(premKind(n), condition);
}
std::shared_ptr<stravon::DBRecordset> GetRcsPremVacNet(const QString& condition) {
    return recordset(BonusKind::PremVac, condition);
}
std::shared_ptr<stravon::DBRecordset> GetRcsPremConNet(const QString& condition) {
    return recordset(BonusKind::PremCon, condition);
}
std::shared_ptr<stravon::DBRecordset> GetRcsPremAnNet(const QString& condition) {
    return recordset(BonusKind::PremAn, condition);
}

void CapLsStimNet() { header(BonusKind::Stimulente); }
void CapLsPremNet(int16_t n) { header(premKind(n)); }
void CapLsPremVacNet() { header(BonusKind::PremVac); }
void CapLsPremConNet() { header(BonusKind::PremCon); }
void CapLsPremAnNet() { header(BonusKind::PremAn); }

void LsStimNet() { runList(BonusKind::Stimulente); }
void LsPremNet(int16_t n) { runList(premKind(n)); }
void LsPremVacNet() { runList(BonusKind::PremVac); }
void LsPremConNet() { runList(BonusKind::PremCon); }
void LsPremAnNet() { runList(BonusKind::PremAn); }

void RegisterBonusNetLists() {
    using Args = std::vector<Value>;
    RegisterBuilder(QStringLiteral("LsStimNet"), [](const Args&) { LsStimNet(); });
    // Without an argument the dispatcher gets bonus 1; otherwise the first argument chooses.
    RegisterBuilder(QStringLiteral("LsPremNet"),
                    [](const Args& a) { LsPremNet(int16_t(a.empty() ? 1 : a[0].toInt32())); });
    RegisterBuilder(QStringLiteral("LsPremVacNet"), [](const Args&) { LsPremVacNet(); });
    RegisterBuilder(QStringLiteral("LsPremConNet"), [](const Args&) { LsPremConNet(); });
    RegisterBuilder(QStringLiteral("LsPremAnNet"), [](const Args&) { LsPremAnNet(); });
}

namespace {
// Initialising this constant registers the lists while the program's static objects are set up, so
// the dispatcher's registry must be usable that early.
const bool registered = (RegisterBonusNetLists(), true);
}  // namespace

}  // namespace corvalt::lists::modLsStPl
