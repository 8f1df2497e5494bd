/*
 * Builds the monthly extended pay statement by activity: it reads the month's configuration and
 * the joined staff rows, lays them out in a print grid and sends that to preview. Run fetches the
 * configuration, turns it into a Band (which columns and places exist), writes the column captions
 * and then walks the rows once, writing person blocks, headings and totals. The captions, person
 * blocks and totals place their cells from the same Band, which keeps them aligned. Row position,
 * page room and page start are shared members, so a block reserves its room before it adds its
 * rows.
 */
#include "plugins/lists/core/ActivityStatement.h"

#include <QCheckBox>
#include <QRadioButton>

#include <algorithm>
#include <cmath>
#include <exception>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Format.h"
#include "plugins/lists/core/LevelSums.h"
#include "plugins/lists/core/ListContext.h"
#include "plugins/lists/core/ListFrame.h"
#include "plugins/lists/core/frmC_Tabulor.h"
#include "plugins/lists/core/ListPartBase.h"
#include "plugins/lists/core/StatementValues.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"

namespace corvalt::plugins::listcore {

namespace {

using corvalt::Value;
using corvalt::plugins::listcore::ComponentTable;
using corvalt::plugins::listcore::Library;
using corvalt::plugins::listcore::ListContext;
using Recordset = std::shared_ptr<stravon::DBRecordset>;

// Alignment codes for put and SetCellAlignment. A negative alignment given to put means that the
// cell keeps what it has.
constexpr int kLeft = 0;
constexpr int kCentre = 1;
constexpr int kRight = 2;

// Formats for figures that are counts or hours, not amounts. The hours of a total get two more
// digit places than those of one person, as they add up many people.
const QString kCount = QStringLiteral("##########0");
const QString kHours = QStringLiteral("#####0");
const QString kHoursSum = QStringLiteral("#######0");

using namespace rows;

// The rate is already in percent, so the sign is only appended: CAS with a rate of 9.5 gives "CAS
// 9.50%".
QString rateCaption(const char* word, const corvalt::Currency& rate) {
    return QLatin1String(word) + QLatin1Char(' ') + corvalt::Format(Value(rate), QStringLiteral("#0.00")) +
           QStringLiteral("%");
}

// The places after the increments, in their order: the switch that shows them
// (empty: always; "bit:N": a bit of CuDifConImp), the caption and the fields.
struct PlaceDef {
    // A switch name counts as on when its value in the configuration row is above zero; a "bit:N"
    // place needs bit N set.
    const char* when;
    // A caption that starts with the character \x01 is a contribution: Band::Make drops the mark
    // and adds the rate in force.
    const char* caption;
    // Column names of the staff query. Several names make one place that shows their sum, such as
    // Premii from PremBrut1 and PremBrut2.
    std::vector<const char*> fields;
    // Formats the person's figure with kCount instead of the amount format. It has no effect on
    // the totals, which write every flow place as an amount.
    bool wholeInPerson = false;
};

// The order here is the order on the paper: a place's index in the flow decides its cell, so an
// entry added or hidden in the middle shifts all that follow it.
const std::vector<PlaceDef>& placeDefs() {
    // "\x01" stands apart from "CAS" and "AsS" because a hex escape takes in every hex digit after
    // it: written together, the C or A would become part of the character code. "\x01Somaj" needs
    // no split, as S is no hex digit.
    static const std::vector<PlaceDef> defs = {
        {"CuOreZLib", "InZileLib", {"LeiZLib"}},
        {"CuPlCuOra", "PlataCuOra", {"LeiCuOra"}},
        {"CuOreNoapte", "SporNoapte", {"LeiNoapte"}},
        {"CuOreGarda", "OreGarda", {"LeiGarda"}},
        {"CuOreSupli", "OreSupli", {"OreSup0", "OreSup1", "OreSup2"}, true},
        {"CuOreSupli", "LeiSupli", {"LeiSupli"}},
        {"CuIntre", "LeiIntrer", {"LeiIntre"}},
        {"CuCompConc", "CompConced", {"LeiCompConc"}},
        {"CuStudPl", "StudiiPlat", {"LeiStudii"}},
        {"CuEvFam", "EvenFamil", {"LeiEvFam"}},
        {"CuOblig", "ObligCetat", {"LeiOblig"}},
        {"CuDeleg", "DelegImpoz", {"LeiDeleg"}},
        {"CuPenal", "Penalizari", {"Penal"}},
        {"CuAdaos", "Adaosuri", {"Adaos"}},
        {"CuDimin", "Diminuari", {"Dimin"}},
        {"", "Diferente", {"Diferente"}},
        {"", "Premii", {"PremBrut1", "PremBrut2"}},
        {"", "AlteDrept", {"AlteDrept"}},
        {"CuPremCon", "PrimaConc", {"PremCon"}},
        {"CuPremVac", "PrimaVacan", {"PremVac"}},
        {"CuComExam", "ComisiiExam", {"ComExam"}},
        {"CuStimul", "Stimulente", {"Stimulente"}},
        {"CuAlteFond", "AlteFond", {"AlteFond"}},
        {"CuPremAn", "PremAnual", {"PremAn"}},
        {"CuPremProc", "PremiuProc", {"PremProc"}},
        {"CuBenef", "Beneficii", {"Benef"}},
        {"CuDifCM", "Dif.CM-FS", {"LDCMFS"}},
        {"CuDifCM", "Dif.CM-CAS", {"LDCMCAS"}},
        {"", "Brut", {"Brut"}},
        {"", "CastigBrut", {"CastigBrut"}},
        {"", "\x01Somaj", {"CiSom"}},
        {"bit:1", "DifCoInSom", {"DifCiSom"}},
        {"", "\x01" "CAS", {"CiCAS"}},
        {"bit:2", "DifCoInCAS", {"DifCiCAS"}},
        {"", "\x01" "AsS", {"CiAsS"}},
        {"bit:4", "DifCpInAsS", {"DifCiAsS"}},
        {"CuAlteImpo", "AlteSImpo", {"AlteImpo"}},
        {"", "CheltProf", {"CheltProfEf"}},
        {"", "VenitNet", {"VenitNet"}},
        {"", "DedPerson", {"DedPersBzEf"}},
        {"", "DedSindic", {"DedSupliEf"}},
        {"CuAlteDed", "AlteDeduc", {"AlteDed"}},
        {"", "VenitBzClc", {"VenitBC"}},
        {"bit:8", "ImpozitLC", {"ImpozitLC"}},
        {"bit:8", "DifImpozit", {"DifImp"}},
        {"", "ImpozitCR", {"Impozit"}},
        {"CuAvans", "AvansChenz", {"Avans"}},
        {"CuPremCon", "PrimCoNet", {"PremConNet"}},
        {"CuAvaCon", "AvansConc", {"AvaCon"}},
        {"", "AltePlati", {"AltePlati"}},
        {"", "AlteRetin", {"Retineri"}},
        {"", "AjutorDeces", {"AjutDeces"}},
        {"CuPremSpec", "PremiiSpec", {"PremSpec"}},
        {"CuRegImpo", "RegImpozit", {"RegulImpo"}},
        {"CuDifRestPl", "DifRestPl", {"DifRestPl"}},
        {"CuRestPlCard", "RestPlCard", {"RestPlCard"}},
        {"", "RestPlata", {"RestPlata"}},
    };
    return defs;
}

}  // namespace

// Works out the layout from the configuration values, which `value` looks up by name. When it
// answers 0 for everything, only the increments in use and the places without a switch remain, and
// C0 is 8.
Band Band::Make(const std::function<double(const QString&)>& value, bool shortList) {
    Band b;
    auto on = [&](const char* name) { return value(QLatin1String(name)) > 0; };
    // The value arrives as a double and is rounded to whole bits. A 5 holds bits 1 and 4, so
    // DifCoInSom and DifCpInAsS are shown, while DifCoInCAS (2) and the two places under bit 8 are
    // not.
    const qint64 bits = qint64(std::llround(value(QStringLiteral("CuDifConImp"))));
    b.acoReg = on("CuAcoReg");
    b.prReal = on("CuPrReal");
    // C0 is the first column of the leave and sickness days. Piecework and hourly columns take 8
    // to 10 and push it to 11; the achieved percentage alone takes 8 and 9 and pushes it to 10.
    // CuAcoReg wins when both switches are on.
    b.C0 = b.acoReg ? 11 : (b.prReal ? 10 : 8);
    const ListContext& ctx = Library();
    // The band has room for the first ten increments only.
    for (int k = 0; k <= 9; ++k)
        if (ctx.ComponentInUse(ComponentTable::Increment, k))
            b.flow.push_back({ctx.ComponentName(ComponentTable::Increment, k),
                              {QStringLiteral("Lei_Sp") + QString::number(k)}, QString()});
    for (const PlaceDef& d : placeDefs()) {
        const QString when = QLatin1String(d.when);
        bool shown = true;
        if (when.startsWith(QLatin1String("bit:"))) {
            const qint64 bit = when.mid(4).toLongLong();
            shown = (bits & bit) == bit;
        } else if (!when.isEmpty()) {
            shown = on(d.when);
        }
        // The short list drops these places even when the configuration switches them on. They are
        // matched by switch name, so every place under such a switch goes.
        if (shortList)
            for (const char* dropped : {"CuCompConc", "CuStudPl", "CuComExam", "CuRestPlCard"})
                if (when == QLatin1String(dropped)) shown = false;
        if (!shown) continue;
        QString caption = QLatin1String(d.caption);
        if (caption.startsWith(QLatin1Char('\x01'))) {
            const QString word = caption.mid(1);
            // The last choice covers whatever is neither Somaj nor CAS, at present AsS. A new
            // marked caption needs its own branch here, or it would print the Ca_AsS rate.
            const corvalt::Currency rate = word == QLatin1String("Somaj") ? ctx.Ca_Som
                                           : word == QLatin1String("CAS") ? ctx.C_CASin
                                                                          : ctx.Ca_AsS;
            caption = rateCaption(word.toLatin1().constData(), rate);
        }
        FlowPlace p{caption, {}, d.wholeInPerson ? kCount : QString()};
        for (const char* f : d.fields) p.fields << QLatin1String(f);
        b.flow.push_back(p);
    }
    const int s = int(b.flow.size());
    // Each pair of columns holds three flow places, and the first pair ends at C0 + 4. With C0 = 8
    // and 40 places that is 12 + 2 * 13 = 38 columns; with 18 places it is 12 + 2 * 5 = 22, raised
    // to 24 because the fixed captions reach column 24. The flow is never empty, as some places
    // have no switch.
    b.colCount = std::max(24, b.C0 + 4 + 2 * ((s - 1) / 3));
    return b;
}

// Keeps only a reference, so the part must outlive the statement.
ActivityStatement::ActivityStatement(ListPartBase& part) : part_(part) {}

ActivityStatement::~ActivityStatement() = default;

// Joins the month's two configuration tables into one row, so that Band::Make can look up a switch
// from either by its name alone. Returns null after an error, which Run treats like a month
// without configuration.
Recordset ActivityStatement::RcsCfgLunaExt() {
    const ListContext& ctx = Library();
    ctx.setStatus(QStringLiteral("Asteptati... Se aduce configurarea"));
    ctx.SetBusy(true);
    // The text from Arh goes into the table names: with "X" the query reads pXCfgLuna and
    // pXCfgExt.
    const QString a = ctx.Arh();
    const QString sql = QStringLiteral("SELECT CfgLuna.*,CfgExt.* FROM p") + a + QStringLiteral("CfgLuna CfgLuna,p") +
                        a + QStringLiteral("CfgExt CfgExt WHERE CfgLuna.Cod_Unit=") + ctx.Unit() +
                        QStringLiteral(" AND CfgLuna.Anul=") + QString::number(ctx.GCf_A_s) +
                        QStringLiteral(" AND CfgLuna.Luna=") + QString::number(ctx.GCf_L_s) +
                        QStringLiteral(" AND CfgLuna.Cod_Unit=CfgExt.Cod_Unit AND CfgLuna.Anul=CfgExt.Anul AND "
                                       "CfgLuna.Luna=CfgExt.Luna");
    try {
        // Thrown inside the try so that a missing connection takes the same path as a failed
        // query: queryFailed, then null.
        if (!ctx.DBConn) throw corvalt::Error(91, part_.Edition().source, QStringLiteral("Fara conexiune"));
        Recordset rs = ctx.DBConn->Execute(sql);
        ctx.SetBusy(false);
        ctx.setStatus(QStringLiteral("Cunfigurarea adusa"));
        return rs;
    } catch (const corvalt::Error& e) {
        queryFailed(QStringLiteral("RcsCfgLunaExt"), e);
        return nullptr;
    }
}

// Fetches one row per person for the month, with the names of the function, work place and
// activity. The joins are inner: a person without a matching row in any of the joined tables is
// not on the statement. pPerson is the one table whose name does not carry the Arh text.
Recordset ActivityStatement::RcsStPlActi() {
    const ListContext& ctx = Library();
    ctx.setStatus(QStringLiteral("Asteptati... Se aduc datele"));
    ctx.SetBusy(true);
    const QString a = ctx.Arh();
    const QString unit = ctx.Unit();
    // The user's work-place and VIP restrictions, as the host composes them.
    QString access;
    // Appended directly after the last join condition, so a text that is not empty must bring its
    // own leading blank and AND.
    if (ctx.pHostVar) access = text(ctx.pHostVar->GetValue(QStringLiteral("GCf_FiltruAccesPs")));
    // The part composes its filter and order for this statement only while the activity mode is
    // on, so both are read between the two calls and the mode is then switched off again. The
    // order matters to walk, which compares each row only with the one before: rows of one group
    // that do not lie together would get several totals.
    auto activityClauses = [this] {
        part_.SetActivityClauses(true);
        const QString clauses = QLatin1Char(' ') + part_.GetExtraWhere() + QLatin1Char(' ') + part_.GetOrderBy();
        part_.SetActivityClauses(false);
        return clauses;
    };
    const QString sql =
        QStringLiteral("SELECT Pn.Marca as Marca,Pn.CNP,Ps.*,Ex.*,Fu.Den_Func,Ac.Den_Acti,Lm.Den_LocM FROM p") + a +
        QStringLiteral("Corvalt Ps,p") + a + QStringLiteral("Extensii Ex, pPerson Pn, p") + a +
        QStringLiteral("Functii Fu, p") + a + QStringLiteral("LocMunca Lm, p") + a +
        QStringLiteral("Activitati Ac WHERE Pn.Cod_Unit=") + unit +
        QStringLiteral(" AND Ps.Cod_Unit=Pn.Cod_Unit AND Ps.Marca=Pn.Marca AND Ex.Cod_Unit=Pn.Cod_Unit AND "
                       "Ex.Marca=Pn.Marca AND Ps.Anul=") +
        QString::number(ctx.GCf_A_s) + QStringLiteral(" AND Ps.Luna=") + QString::number(ctx.GCf_L_s) +
        QStringLiteral(" AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND Fu.Cod_Unit=Pn.Cod_Unit AND "
                       "Fu.Cod_Func=Ps.Cod_Func AND Fu.Anul=Ps.Anul AND Fu.Luna=Ps.Luna AND Lm.Cod_Unit=Pn.Cod_Unit "
                       "AND Lm.Cod_LocM=Ps.Cod_LocM AND Lm.Anul=Ps.Anul AND Lm.Luna=Ps.Luna AND "
                       "Ac.Cod_Unit=Ex.Cod_Unit AND Ac.Cod_Acti=Ex.Cod_Acti AND Ac.Anul=Ex.Anul AND Ac.Luna=Ex.Luna") +
        access + activityClauses();
    try {
        if (!ctx.DBConn) throw corvalt::Error(91, part_.Edition().source, QStringLiteral("Fara conexiune"));
        Recordset rs = ctx.DBConn->Execute(sql);
        ctx.SetBusy(false);
        ctx.setStatus(QStringLiteral("Date aduse"));
        return rs;
    } catch (const corvalt::Error& e) {
        queryFailed(QStringLiteral("RcsStPlActi"), e);
        return nullptr;
    }
}

// Uses the format that Run picks for the edition, so it must not be called before Run has set
// amountFormat_.
QString ActivityStatement::amount(const Value& v) const {
    return corvalt::Format(v, amountFormat_);
}

// The order of the steps matters: the band needs the configuration, the captions need the band and
// the row height, and the walk needs the captions' four rows in place. No grid is created until
// the query is known to have rows, so a failed or empty query ends early without one.
void ActivityStatement::Run() {
    ListContext& ctx = Library();
    const QString context = part_.Edition().name + QStringLiteral("::LsStPlActi");
    try {
        font_ = part_.GetLstFont();
        ctx.ListFont = font_;
        cfg_ = RcsCfgLunaExt();
        // A month without its configuration row shows none of the optional places.
        band_ = Band::Make(
            [this](const QString& name) {
                if (!cfg_ || cfg_->Eof()) return 0.0;
                return number(field(cfg_, name));
            },
            part_.Edition().statementShortList);
        // Rows 1 to 4 hold the column captions, so the first page's own rows start at 5.
        // signatureBreak adds the starts of further signed stretches to this list.
        signatures_.assign(1, 5);
        pageFirst_ = 5;
        Recordset rs = RcsStPlActi();
        // Null means that the query failed and queryFailed has already been called.
        if (!rs) return;
        if (rs->IsEmpty() || rs->Eof()) {
            ctx.setStatus(QStringLiteral("Nu exista inregistrari pentru conditiile date..."));
            return;
        }
        ctx.setStatus(QStringLiteral("Asteptati... Se genereaza lista."));
        grid_ = corvalt::plugins::listcore::frmC_Tabulor::Create()->xSgr_Lst1();
        grid_->SetWorkSpace(nullptr);
        modLsUtils::EnableGridCommands(grid_, false);
        grid_->SetLandscape(!part_.Edition().statementPortrait && part_.IsLandscape());
        grid_->SetOption(6, 1, QString());
        // The hidden grid is not redrawn while the list is built.
        grid_->SetRepaint(false);
        h_ = modLsUtils::CalcRowHeight(part_.GetLetterHeight(false, false, QStringLiteral("X")), part_.Spacing());
        P_ = corvalt::plugins::listcore::GetRowsPerPage(grid_, font_, h_, part_.Edition().pageMargins);
        // Five rows of each page are not available to the walk. breakBeforeNext and signatureBreak
        // refill the count with the same figure, so the three must change together.
        rowsLeft_ = P_ - 5;
        // Level 1 sums a work place, level 2 an activity and level 3 the whole list. The walk
        // resets the first two after their totals and never the third.
        corvalt::plugins::listcore::InitLevelSums(rs, 3);
        ctx.SetBusy(true);
        amountFormat_ = part_.Edition().wholeNumbers ? QStringLiteral("############0") : ctx.AmountFormat();

        CapLsStPlActi();
        corvalt::plugins::listcore::SetPageMargins(grid_, part_.Edition().pageMargins);
        corvalt::plugins::listcore::SetListHeader(grid_, font_);
        modLsUtils::ClearListFooter(grid_, font_);
        const int size = corvalt::plugins::listcore::FontSize(font_);
        grid_->SetHeaderText(2, 2, QStringLiteral("State de plata extinse pe activitati"), size, true);
        grid_->SetHeaderText(3, 2,
                             QStringLiteral("luna : ") +
                                 corvalt::plugins::listcore::LunAn(ctx.GCf_L_s, ctx.GCf_A_s, QStringLiteral(".")),
                             size, true);
        n_ = grid_->GetColCount();
        // The walk adds its rows after last_, and page breaks are set at last_ + 1, so this has to
        // name the last caption row before the walk begins.
        last_ = 4;
        walk(rs);

        // Closes the list with a line under its last row, on the same edge as ruleUnder but with a
        // different width. It waits for the walk, which moves last_.
        grid_->SetBordersWidth(last_, 1, last_, n_, 4, 2);
        grid_->SetCellAlignment(3, 1, 0, 0, 4);
        ctx.SetBusy(false);
        grid_->SetRepaint(true);
        // The statement is wider than its page: every page prints all its columns.
        grid_->SetFitToPageWidth(true);
        corvalt::plugins::listcore::PreviewAndClear(grid_, signatures_);
        cfg_.reset();
        rs.reset();
        // The part still gets the grid after the preview; only then is the member cleared, so that
        // no pointer to it stays behind between runs.
        part_.AfterActivityStatement(grid_);
        grid_ = nullptr;
    } catch (const corvalt::Error& e) {
        grid_ = nullptr;
        listFailed(context, e);
    }
}

// ---------------------------------------------------------------- grid helpers

int32_t ActivityStatement::addRows(int n) {
    const int32_t first = grid_->GetRowCount() + 1;
    grid_->InsertRows(first, n);
    corvalt::plugins::listcore::SetRowHeights(grid_, first, n, h_);
    last_ = first + n - 1;
    return first;
}

// Draws from fromCol to the last column. Callers pass the row above a block to get a line over it,
// and row 0 is ignored.
void ActivityStatement::ruleUnder(int32_t row, int fromCol) {
    if (row < 1) return;
    grid_->SetBordersWidth(row, fromCol, row, n_, 4, 1);
}

// Merges only when mergeTo lies beyond col, so 0 leaves the text in its one cell.
void ActivityStatement::put(int32_t row, int col, const QString& t, int mergeTo, int alignment) {
    grid_->SetCellValue(row, col, t);
    if (mergeTo > col) grid_->SetCoveredCellsRowCol(row, col, row, mergeTo);
    if (alignment >= 0) grid_->SetCellAlignment(0, 0, row, col, alignment);
}

// ---------------------------------------------------------------- page accounting

void ActivityStatement::breakBeforeNext() {
    // last_ + 1 is the row that will be added next, so this has to run before addRows; afterwards
    // it would break below the new block.
    grid_->SetPageBreak(2, last_ + 1, true);
    pageFirst_ = last_ + 1;
    rowsLeft_ = P_ - 5;
}

// Keeps a block of k rows on one page. With P_ = 50 a page takes 45 rows: eleven persons of 4 rows
// leave 1, so the twelfth starts a new page and leaves 41.
void ActivityStatement::makeRoom(int k) {
    if (rowsLeft_ < k) breakBeforeNext();
    rowsLeft_ -= k;
}

// Called after a block. Breaking as soon as the page is used up refills the count, so the next
// makeRoom does not set a second break at the same row.
void ActivityStatement::pageFull() {
    if (rowsLeft_ <= 0) breakBeforeNext();
}

// Ends a stretch that is signed by itself. With pageFirst_ = 5 and last_ = 52 it records 5 and the
// next page starts at row 53. The ordinals restart at 1 after it.
void ActivityStatement::signatureBreak() {
    signatures_.push_back(pageFirst_);
    if (rowsLeft_ >= 0) grid_->SetPageBreak(2, last_ + 1, true);
    pageFirst_ = last_ + 1;
    rowsLeft_ = P_ - 5;
    ordinal_ = 0;
}

// ---------------------------------------------------------------- lines and blocks

void ActivityStatement::activityHeading(const Value& c, const QString& name) {
    makeRoom(1);
    const int32_t row = addRows(1);
    ruleUnder(row - 1, 1);
    put(row, 1, QStringLiteral("ACTIVITATEA : ") + code(c) + QStringLiteral(" - ") + name, n_);
    ruleUnder(row, 1);
    pageFull();
}

void ActivityStatement::placeHeading(const Value& c, const QString& name, bool ruleAbove) {
    makeRoom(1);
    const int32_t row = addRows(1);
    if (ruleAbove) ruleUnder(row - 1, 1);
    put(row, 2, QStringLiteral("LOC DE MUNCA : ") + code(c) + QStringLiteral(" - ") + name, n_);
    ruleUnder(row, 2);
    pageFull();
}

// Writes the four rows of a total: the caption on the first, the number of persons on the second,
// and the level's sums across all four through NivLsStPlActi. A ruleAboveFrom or ruleUnderFrom of
// 0 draws no line there.
void ActivityStatement::totalBlock(const Recordset& rs, int level, int count, const QString& caption,
                                   int captionFrom, int mergeTo, int alignment, int ruleAboveFrom,
                                   int ruleUnderFrom) {
    makeRoom(4);
    const int32_t first = addRows(4);
    if (ruleAboveFrom) ruleUnder(first - 1, ruleAboveFrom);
    put(first, captionFrom, caption, mergeTo, alignment);
    put(first + 1, 2, QString::number(count), 4, kRight);
    put(first + 1, 5, QStringLiteral("pers."), 0, kLeft);
    NivLsStPlActi(first, rs, level);
    if (ruleUnderFrom) ruleUnder(first + 3, ruleUnderFrom);
}

// Writes a group's total when the next row belongs to another group. With activities and work
// places both ticked, rows (1,10) (1,10) (1,20) (2,20) give at the third row a total of 2 persons
// for place 10, and at the fourth a total of 1 for place 20 and then of 3 for activity 1. The last
// groups are closed after the loop.
void ActivityStatement::walk(const Recordset& rs) {
    const bool per = part_.x_Niv[0]->isChecked();
    const bool wp = part_.x_Niv[1]->isChecked();
    const bool act = part_.x_Niv[2]->isChecked();
    const bool tot = part_.x_Niv[3]->isChecked();
    const bool breakPlace = part_.x_SaltSemn[0]->isChecked();
    const bool breakActivity = part_.x_SaltSemn[1]->isChecked();
    const ListContext& ctx = Library();
    const QString acti = QStringLiteral("Cod_Acti");
    const QString denActi = QStringLiteral("Den_Acti");
    const QString locm = QStringLiteral("Cod_LocM");
    const QString denLocm = QStringLiteral("Den_LocM");

    rs->MoveFirst();
    // Headings are written only when something finer is listed below them. These first ones go on
    // a fresh page, so they take their row off the count directly, without makeRoom.
    if (act && (per || wp)) {
        const int32_t row = addRows(1);
        put(row, 1,
            QStringLiteral("ACTIVITATEA : ") + code(field(rs, acti)) + QStringLiteral(" - ") +
                text(field(rs, denActi)),
            n_);
        if (per) ruleUnder(row, 1);
        rowsLeft_ -= 1;
    }
    if (wp && per) {
        const int32_t row = addRows(1);
        put(row, 2,
            QStringLiteral("LOC DE MUNCA : ") + code(field(rs, locm)) + QStringLiteral(" - ") +
                text(field(rs, denLocm)),
            n_);
        ruleUnder(row, 2);
        rowsLeft_ -= 1;
    }

    // The group of the rows before the current one. The two caption lambdas read these variables
    // when called, so they may change only after the totals are written.
    Value keptAct = field(rs, acti);
    QString keptActName = text(field(rs, denActi));
    Value keptWp = field(rs, locm);
    QString keptWpName = text(field(rs, denLocm));
    int32_t wpCount = 0, actCount = 0, allCount = 0;
    auto wpCaption = [&] {
        return QStringLiteral("TOTAL LOC DE MUNCA : ") + code(keptWp) + QStringLiteral(" - ") + keptWpName;
    };
    auto actCaption = [&] {
        return QStringLiteral("TOTAL ACTIVITATEA : ") + code(keptAct) + QStringLiteral(" - ") + keptActName;
    };
    // After a work-place or activity total written during the walk.
    auto afterPlace = [&] {
        if (breakPlace) signatureBreak();
        pageFull();
        wpCount = 0;
        corvalt::plugins::listcore::ResetLevelSums(rs, 1);
    };
    auto afterActivity = [&] {
        if (breakActivity) signatureBreak();
        pageFull();
        actCount = 0;
        corvalt::plugins::listcore::ResetLevelSums(rs, 2);
    };

    bool firstPerson = true;
    bool afterPlaceTotal = false;
    ordinal_ = 0;
    // Totals are written before the current row is added to the counts and sums, so a total never
    // includes the row that starts the next group.
    for (; !rs->Eof(); rs->MoveNext()) {
        const Value a = field(rs, acti);
        const Value w = field(rs, locm);
        const bool sameAct = codeNumber(a) == codeNumber(keptAct);
        const bool sameWp = codeNumber(w) == codeNumber(keptWp);
        const QString aName = text(field(rs, denActi));
        const QString wName = text(field(rs, denLocm));
        if (sameAct && !sameWp) {
            if (wp) {
                totalBlock(rs, 1, wpCount, wpCaption(), 2, 9, -1, 2, 2);
                afterPlace();
                afterPlaceTotal = true;
            }
            if (wp && per) placeHeading(w, wName, false);
            keptWp = w;
            keptWpName = wName;
        } else if (!sameAct && sameWp) {
            // When only work places are ticked, a change of activity does not close the place: its
            // count and sums go on over both activities. With activities ticked too, the place is
            // split and gets a total within each.
            if (wp && act) {
                totalBlock(rs, 1, wpCount, wpCaption(), 2, 9, -1, 2, 2);
                afterPlace();
            }
            if (act) {
                totalBlock(rs, 2, actCount, actCaption(), 1, 9, kLeft, per || wp ? 1 : 0, 1);
                afterActivity();
            }
            if (act && (per || wp)) activityHeading(a, aName);
            if (per && wp && act) placeHeading(w, wName, true);
            keptAct = a;
            keptActName = aName;
        } else if (!sameAct && !sameWp) {
            // The inner group closes first, work place and then activity, and the headings open
            // the other way round.
            if (wp) {
                totalBlock(rs, 1, wpCount, wpCaption(), 2, 9, kLeft, 2, 0);
                afterPlace();
            }
            if (act) {
                totalBlock(rs, 2, actCount, actCaption(), 1, 9, kLeft, 1, 1);
                afterActivity();
            }
            if (act && (per || wp)) activityHeading(a, aName);
            if (wp && per) placeHeading(w, wName, false);
            keptAct = a;
            keptActName = aName;
            keptWp = w;
            keptWpName = wName;
        }
        ctx.setStatus(QStringLiteral("Marca : ") + text(field(rs, QStringLiteral("Marca"))));
        ++ordinal_;
        ++wpCount;
        ++actCount;
        ++allCount;
        // Runs for every row, whichever boxes are ticked, so each level is ready if its total is
        // asked for.
        for (int level = 1; level <= 3; ++level) corvalt::plugins::listcore::AddLevelSums(rs, level);
        if (per) {
            makeRoom(4);
            const int32_t first = addRows(4);
            put(first, 3, QString::number(ordinal_));
            PersLsStPlActi(first, rs);
            // Draws the line between two persons under the row above this one. The first person
            // needs none, nor does one that follows a work-place total within the same activity,
            // where the total or heading has already drawn its line.
            if (!firstPerson && !afterPlaceTotal) grid_->SetBordersWidth(first - 1, 3, first - 1, n_, 4, 1);
            firstPerson = false;
            afterPlaceTotal = false;
            pageFull();
        }
    }

    // The loop leaves the recordset past its end, so it is put back on a row before it is handed
    // to the closing totals. No reset follows these, since no more rows are added.
    rs->MoveLast();
    if (wp) {
        totalBlock(rs, 1, wpCount, wpCaption(), 2, 8, kLeft, 2, 0);
        if (breakPlace) signatureBreak();
        pageFull();
    }
    if (act) {
        totalBlock(rs, 2, actCount, actCaption(), 1, 8, -1, 1, 0);
        if (breakActivity) signatureBreak();
        pageFull();
    }
    if (tot) {
        totalBlock(rs, 3, allCount, QStringLiteral("T O T A L    G E N E R A L : "), 1, 8, -1,
                   per || wp || act ? 1 : 0, 0);
        // The grand total always ends a signed stretch, whatever the break boxes say.
        signatureBreak();
        pageFull();
    }
}

// ---------------------------------------------------------------- the band

void ActivityStatement::CapLsStPlActi() {
    writer(part_.Edition().name + QStringLiteral("::CapLsStPlActi"), [&] {
        const Band& b = band_;
        const int L = b.colCount;
        n_ = L;
        grid_->SetTextFont(3, 0, 0, font_);
        grid_->HideRows(0, 0, true);
        grid_->HideCols(0, 0, true);
        grid_->InsertCols(grid_->GetColCount() + 1, L);
        addRows(4);
        grid_->SetBordersWidth(1, 1, 1, L, 2, 2);
        grid_->SetBordersWidth(4, 1, 4, L, 4, 1);
        for (int r = 1; r <= 4; ++r) grid_->SetTextFont(2, r, 0, font_);
        grid_->SetFrozenRows(4, 4);

        const double w = part_.GetLetterWidth(false, false, QStringLiteral("X"));
        // The first three columns serve as indents: activity lines start in column 1, work-place
        // lines in column 2 and a person's ordinal in column 3.
        for (int c = 1; c <= 3; ++c) corvalt::plugins::listcore::SetColWidth(grid_, c, w, 1);
        corvalt::plugins::listcore::SetColWidth(grid_, 4, w, 4.5);
        corvalt::plugins::listcore::SetColWidth(grid_, 5, w, 6);
        corvalt::plugins::listcore::SetColWidth(grid_, 6, w, 3);
        corvalt::plugins::listcore::SetColWidth(grid_, 7, w, 3);
        for (int c = 8; c <= L; ++c) corvalt::plugins::listcore::SetColWidth(grid_, c, w, 6);

        grid_->SetCellValue(1, 1, QStringLiteral("Nivel"));
        grid_->SetCoveredCellsRowCol(1, 1, 2, 4);
        grid_->SetCellAlignment(0, 0, 1, 1, kCentre);
        put(3, 1, QStringLiteral("Nr. crt"), 4, kRight);
        put(1, 5, QStringLiteral("Nume si prenume"), 10);
        put(1, 11, QStringLiteral("Marca"));
        put(1, 12, QStringLiteral("Cod nr. personal"), 14);
        put(1, 15, QStringLiteral("Functia"), 17);
        put(1, 18, QStringLiteral("Retea"));
        put(1, 19, QStringLiteral("Ore/zi"));
        put(1, 20, QStringLiteral("Salar"), 21);
        put(1, 22, QStringLiteral("SalarBaza"), 23);
        put(1, 24, QStringLiteral("Norma"));
        put(2, 5, QStringLiteral("TipAngaj."), 6, kCentre);
        put(2, 7, QStringLiteral("TC"), 0, kCentre);
        put(3, 5, QStringLiteral("CDT"), 0, kCentre);
        put(3, 6, QStringLiteral(" OreEfL."), 7, kRight);
        put(4, 5, QStringLiteral("SalEfLucrat"), 7, kRight);
        if (b.acoReg) {
            put(2, 8, QStringLiteral("Ore"), 0, 4);
            put(2, 9, QStringLiteral("Acord"), 10, 4);
            put(3, 8, QStringLiteral("Ore"), 0, 4);
            put(3, 9, QStringLiteral("Regie"), 10, 4);
            put(4, 8, QStringLiteral("Real%"), 0, 4);
            put(4, 9, QStringLiteral("Realizat"), 10, 4);
        } else if (b.prReal) {
            put(3, 8, QStringLiteral("Real%"), 9, kRight);
            put(4, 8, QStringLiteral("Realizat"), 9, kRight);
        }
        const int c0 = b.C0;
        put(2, c0, QStringLiteral("Zile"));
        put(2, c0 + 1, QStringLiteral("LeiConced"), c0 + 2);
        put(3, c0, QStringLiteral("Zile"));
        put(3, c0 + 1, QStringLiteral("LeiBoalaAn"), c0 + 2);
        put(4, c0, QStringLiteral("Zile"));
        put(4, c0 + 1, QStringLiteral("LeiBoalaAs"), c0 + 2);
        // The same flowRow and flowCol offsets, counted from row 1 here and from the block's first
        // row elsewhere, put the values under their captions.
        for (int s = 0; s < int(b.flow.size()); ++s)
            put(1 + b.flowRow(s), b.flowCol(s), b.flow[size_t(s)].caption.trimmed(), b.flowCol(s) + 1);
    });
}

// Fills the four rows from r on for the current record. The caller has already added them and
// written the ordinal in column 3, which is merged here with column 4.
void ActivityStatement::PersLsStPlActi(int32_t r, const Recordset& rs) {
    writer(QStringLiteral("frm_CfgLst1::PersLsStPlActi"), [&] {
        const ListContext& ctx = Library();
        const Band& b = band_;
        auto f = [&](const char* name) { return field(rs, QLatin1String(name)); };
        auto fmt = [&](const char* name, const QString& format) { return corvalt::Format(f(name), format); };
        // Takes the height of the row above, which always exists because the captions come first.
        corvalt::plugins::listcore::SetRowHeights(grid_, r, 4, grid_->GetRowHeight(r - 1));
        grid_->SetCoveredCellsRowCol(r, 3, r, 4);
        grid_->SetCellAlignment(0, 0, r, 3, kRight);
        put(r, 5, text(f("Nume_Pren")), 10);
        put(r, 11, text(f("Marca")), 0, kRight);
        put(r, 12, text(f("CNP")), 14, kCentre);
        put(r, 15, text(f("Den_Func")), 17);
        put(r, 18, corvalt::plugins::listcore::GetCodeName(ctx.GCf_ReteaMat, f("Retea")));
        if (part_.Edition().statementBasicHours)
            put(r, 19, basicStr(f("Ore_zi")) + QStringLiteral("/") + basicStr(f("Ore_normat")), 0, kCentre);
        else
            put(r, 19, text(f("Ore_zi")) + QStringLiteral("/") + text(f("Ore_normat")), 0, kCentre);
        put(r, 20, amount(f("Salar")), 21, kRight);
        put(r, 22, amount(f("SalBaza")), 23, kRight);
        put(r, 24, fmt("Norma", QStringLiteral("#0.00")), 0, kRight);
        put(r + 1, 5, corvalt::plugins::listcore::GetTypeName(ctx.GCf_TipAngaMat, f("TipAnga")).toUpper(), 6, kCentre);
        put(r + 1, 7, corvalt::plugins::listcore::GetTypeName(ctx.GCf_TipContrMat, f("TipContr")).toUpper(), 0, kCentre);
        // Shows the deduction coefficient, or an X for a person whose CuDeduceri is not above
        // zero.
        put(r + 2, 5, number(f("CuDeduceri")) > 0 ? fmt("CfDedC", QStringLiteral("#0.00")) : QStringLiteral("X"), 0,
            kCentre);
        put(r + 2, 6, fmt("OreEfLuc", kHours), 7, kRight);
        put(r + 3, 5, amount(f("SalEfLuc")), 7, kRight);
        if (b.acoReg) {
            put(r + 1, 8, fmt("OreAcord", kHours), 0, kRight);
            put(r + 1, 9, amount(f("LeiAcord")), 10, kRight);
            put(r + 2, 8, fmt("OreRegie", kHours), 0, kRight);
            put(r + 2, 9, amount(f("LeiRegie")), 10, kRight);
            put(r + 3, 8, fmt("ProcReal", QStringLiteral("##0.00")), 0, kRight);
            put(r + 3, 9, amount(f("LeiReal")), 10, kRight);
        } else if (b.prReal) {
            put(r + 2, 8, fmt("ProcReal", QStringLiteral("##0.00")), 9, kRight);
            put(r + 3, 8, amount(f("LeiReal")), 9, kRight);
        }
        const int c0 = b.C0;
        // The two arrays run in parallel, one row for each index: 1 puts zB_Uni and LB_Uni in row
        // r + 2, beside the caption LeiBoalaAn.
        const char* days[3] = {"zConc", "zB_Uni", "zB_CAS"};
        const char* lei[3] = {"LeiConc", "LB_Uni", "LB_CAS"};
        for (int i = 0; i < 3; ++i) {
            put(r + 1 + i, c0, fmt(days[i], kHours), 0, kRight);
            put(r + 1 + i, c0 + 1, amount(f(lei[i])), c0 + 2, kRight);
        }
        for (int s = 0; s < int(b.flow.size()); ++s) {
            const FlowPlace& p = b.flow[size_t(s)];
            Value v;
            // A single field is formatted as the value it is; only a place with several fields
            // goes through a double to be added up.
            if (p.fields.size() == 1) {
                v = field(rs, p.fields.front());
            } else {
                double sum = 0;
                for (const QString& name : p.fields) sum += number(field(rs, name));
                v = Value(sum);
            }
            const QString t = p.personFormat.isEmpty() ? amount(v) : corvalt::Format(v, p.personFormat);
            put(r + b.flowRow(s), b.flowCol(s), t, b.flowCol(s) + 1, kRight);
        }
    });
}

// Writes a level's sums in the same cells as a person's figures. What does not add up stays blank,
// such as the norm, the hours per day and the achieved percentage.
void ActivityStatement::NivLsStPlActi(int32_t r, const Recordset& rs, int level) {
    writer(part_.Edition().name + QStringLiteral("Ax::NivLsStPlActi"), [&] {
        const Band& b = band_;
        auto sum = [&](const QString& name) { return Value(corvalt::plugins::listcore::LevelSum(rs, name, level)); };
        auto s = [&](const char* name) { return sum(QLatin1String(name)); };
        corvalt::plugins::listcore::SetRowHeights(grid_, r, 4, grid_->GetRowHeight(r - 1));
        put(r, 20, amount(s("Salar")), 21, kRight);
        put(r, 22, amount(s("SalBaza")), 23, kRight);
        put(r + 2, 6, corvalt::Format(s("OreEfLuc"), kHoursSum), 7, kRight);
        put(r + 3, 5, amount(s("SalEfLuc")), 7, kRight);
        if (b.acoReg) {
            put(r + 1, 8, corvalt::Format(s("OreAcord"), kHoursSum), 0, kRight);
            put(r + 1, 9, amount(s("LeiAcord")), 10, kRight);
            put(r + 2, 8, corvalt::Format(s("OreRegie"), kHoursSum), 0, kRight);
            put(r + 2, 9, amount(s("LeiRegie")), 10, kRight);
            put(r + 3, 9, amount(s("LeiReal")), 10, kRight);
        } else if (b.prReal) {
            put(r + 3, 8, amount(s("LeiReal")), 9, kRight);
        }
        const int c0 = b.C0;
        const char* days[3] = {"zConc", "zB_Uni", "zB_CAS"};
        for (int i = 0; i < 3; ++i) {
            // The day sums as the value's own text, without a number format.
            put(r + 1 + i, c0, text(Value(corvalt::plugins::listcore::LevelSum(rs, QLatin1String(days[i]), level))), 0, kRight);
        }
        put(r + 1, c0 + 1, amount(s("LeiConc")), c0 + 2, kRight);
        // Both sickness amounts are written as whole numbers in the totals, while a person's go
        // through the amount format.
        put(r + 2, c0 + 1, corvalt::Format(s("LB_Uni"), kCount), c0 + 2, kRight);
        put(r + 3, c0 + 1, corvalt::Format(s("LB_CAS"), kCount), c0 + 2, kRight);
        for (int i = 0; i < int(b.flow.size()); ++i) {
            const FlowPlace& p = b.flow[size_t(i)];
            double total = 0;
            // Adds the level sums of the place's fields, so OreSupli totals OreSup0, OreSup1 and
            // OreSup2.
            for (const QString& name : p.fields) total += corvalt::plugins::listcore::LevelSum(rs, name, level);
            put(r + b.flowRow(i), b.flowCol(i), amount(Value(total)), b.flowCol(i) + 1, kRight);
        }
    });
}

}  // namespace corvalt::plugins::listcore
