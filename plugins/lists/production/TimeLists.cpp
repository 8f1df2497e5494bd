/*
 * Builds four printable lists of employees' work for a month or a chosen period: the work of one
 * day, the work of a period with phase totals, the same period condensed by model and phase, and
 * realisation percentages. One class serves them, and its kind picks the title, the SQL, the
 * column layout and the routine that fills the grid. The three work lists find their groups by
 * comparing each record with the model and phase remembered from the one before, so they depend on
 * the ORDER BY of their query. The column numbers in the headings, the row writers and the totals
 * describe one layout and have to change together.
 */
#include "plugins/lists/production/TimeLists.h"

#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "data/Dialect.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Format.h"
#include "plugins/lists/core/ListContext.h"
#include "plugins/lists/production/LevelTotals.h"
#include "plugins/lists/production/ListCells.h"
#include "plugins/lists/production/ListPanel.h"
#include "plugins/lists/production/ProductionContext.h"
#include "plugins/lists/production/ProductionFrame.h"
#include "plugins/lists/production/RealisationLists.h"

namespace corvalt::plugins::quillar929 {

namespace {

using corvalt::Value;
using corvalt::plugins::listcore::Library;
using corvalt::plugins::listcore::ListContext;
using namespace cells;

// "p" or "pArh" + table + alias.
QString from(const char* table, const char* alias) {
    return Library().Table(QLatin1String(table)) + QLatin1Char(' ') + QLatin1String(alias);
}

// The month of Ps and the same month of the other aliases.
QString monthOf(std::initializer_list<const char*> aliases) {
    // The first alias is fixed as Ps, so callers must have Ps in their FROM clause. For {"Pe"} the
    // tail reads " AND Pe.Cod_Unit=Ps.Cod_Unit AND Pe.Anul=Ps.Anul AND Pe.Luna=Ps.Luna", which
    // keeps rows of another unit or month out of the join.
    const ListContext& ctx = Library();
    QString sql = QStringLiteral("Ps.Cod_Unit=") + ctx.Unit() + QStringLiteral(" AND Ps.Anul=") +
                  QString::number(ctx.GCf_A_s) + QStringLiteral(" AND Ps.Luna=") + QString::number(ctx.GCf_L_s);
    for (const char* alias : aliases)
        for (const char* f : {"Cod_Unit", "Anul", "Luna"})
            sql += QStringLiteral(" AND %1.%2=Ps.%2").arg(QLatin1String(alias), QLatin1String(f));
    return sql;
}

// The equivalent time of a total: seconds with MkTEch, else minutes.
QString equivalent(double v) {
    // The value must already be in the matching unit, which is why the callers pass the same
    // MkTEch test to OreEchUnits when they add it up.
    return Month().MkTEch != 0 ? HoursMinutesSeconds(v) : HoursMinutes(v);
}

// Whole minutes for the hour and minute split of a total. In the default rounding mode a half goes
// to the even neighbour: 90.5 gives 90 and 91.5 gives 92.
qint64 roundedMinutes(double minutes) {
    return qint64(std::nearbyint(minutes));
}

class TimeList : public ProductionList {
public:
    // Both ends of the period are read from the panel's date boxes once, here, so the query and
    // the printed period text work from the same dates even if the boxes change afterwards.
    TimeList(ListPanel& part, TimeListKind kind) : ProductionList(part), kind_(kind) {
        first_ = part.TxDt_Interval[0]->CDateYMD();
        last_ = part.TxDt_Interval[1]->CDateYMD();
    }

protected:
    QString Title() const override {
        switch (kind_) {
        case TimeListKind::OmOre:
            return QStringLiteral("Realizari la angajati (din bucati-faze)");
        case TimeListKind::PeSchimb:
            return QStringLiteral("Lista realizarilor la angajati (din bucati-faze)");
        case TimeListKind::PeSchimbCent:
            return QStringLiteral("Lista realizarilor centralizat pe modele si faze");
        // Leaves the switch for the return below it, so that every path through the function
        // returns a title.
        case TimeListKind::ProcReal:
            break;
        }
        return QStringLiteral("Lista procente de realizare pentru angajati");
    }

    QString PeriodText() const override {
        // The day list works on the first date alone, in line with its query, which passes first_
        // as both ends of the period.
        if (kind_ == TimeListKind::OmOre) return QStringLiteral("data : ") + boxDay(first_);
        return QStringLiteral("perioada : ") + boxDay(first_) + QStringLiteral(" - ") + boxDay(last_);
    }

    QString FetchingText() const override {
        return kind_ == TimeListKind::OmOre ? QString() : QStringLiteral("Asteptati... Se extrage recordset-ul.");
    }

    // Picks the statement by kind. The percentages come straight from Extensii for the current
    // month; the other three lists join employees, work records and phases. These are inner joins,
    // so a work record without a matching employee or phase row of the same month does not appear.
    Recordset Query() override {
        const ListContext& ctx = Library();
        if (kind_ == TimeListKind::ProcReal) {
            ctx.logDebug(QStringLiteral(">  LstAngajatiProcentRealizare"));
            return Rcs(QStringLiteral("SELECT Ps.Marca, Ps.Nume_Pren, Pe.ProcReal FROM ") + from("Corvalt", "Ps") +
                           QStringLiteral(", ") + from("Extensii", "Pe") + QStringLiteral(" WHERE ") + monthOf({"Pe"}) +
                           QStringLiteral(" AND Pe.Marca=Ps.Marca AND Pe.CuReal=1 ORDER BY Ps.Marca"),
                       "ProcReal", true, true);
        }
        // The shared text ends in "AND ", so a PeriodCondition has to follow it directly in each
        // statement that uses it.
        const QString tables = QStringLiteral(" FROM ") + from("Corvalt", "Ps") + QStringLiteral(", ") +
                               from("Realizat", "Rt") + QStringLiteral(", ") + from("Produse", "Pr") +
                               QStringLiteral(" WHERE ") + monthOf({"Rt", "Pr"}) +
                               QStringLiteral(" AND Pr.Model=Rt.Model AND Pr.Nr_Faza=Rt.Nr_Faza AND Ps.Marca=Rt.Marca AND ");
        if (kind_ == TimeListKind::OmOre) {
            // The day reaches the statement as a date literal of the program.
            return Rcs(QStringLiteral("SELECT Ps.Marca, Ps.Nume_Pren, Rt.Model, Rt.Nr_Faza, Rt.Ora_Start, Rt.Min_Start, "
                                      "Rt.Ora_Stop, Rt.Min_Stop, Rt.Ore, Rt.Buc_Faza, Rt.Ore_Ech, Pr.Desc_Faza") +
                           tables + PeriodCondition(first_, first_) +
                           QStringLiteral(" ORDER BY Rt.Model,Rt.Nr_Faza,Rt.Data,Ps.Marca,Rt.Ora_Start,Rt.Min_Start"),
                       "OmOre", false, true);
        }
        if (kind_ == TimeListKind::PeSchimbCent) ctx.logDebug(QStringLiteral(">  LstPeSchimbCent"));
        // Both period lists share this statement. Real_Faza, LeiRz_Faza and CentCost are read by
        // the condensed list, while the detailed one leaves them alone. Model and Nr_Faza must
        // lead the sort: a phase whose records were scattered would be totalled once for each run
        // of them.
        return Rcs(QStringLiteral("SELECT Ps.Marca, Ps.Nume_Pren, Rt.Model, Rt.Nr_Faza, Rt.Data, Rt.Ora_Start, "
                                  "Rt.Min_Start, Rt.Ora_Stop, Rt.Min_Stop, Rt.Ore, Rt.Buc_Faza, Rt.Real_Faza, "
                                  "Rt.LeiRz_Faza, Rt.Ore_Ech, Pr.Desc_Faza, Pr.CentCost") +
                       tables + PeriodCondition(first_, last_) +
                       QStringLiteral(" ORDER BY Rt.Model,Rt.Nr_Faza,Ps.Marca,Rt.Data,Rt.Ora_Start,Rt.Min_Start"),
                   "PeSchimb", true, true);
    }

    // Lays out the columns that the matching body routine writes to. Each width list needs one
    // entry per column, 14 for the day list and 17 for the shift list, and a column moved here
    // must also move in the row and total writers.
    void Headings() override {
        switch (kind_) {
        case TimeListKind::OmOre:
            // Row 1 captions the phase rows and row 2 the employee lines beneath them. "Intre"
            // runs from column 9 to 11 because the body writes start time, dash and stop time into
            // three separate cells.
            HeadingBlock(14,
                         {{1, 1, "Model", 3, kNone, 0},
                          {1, 7, "NrFaza", 0, kNone, 0},
                          {1, 8, "Descriere", 0, kNone, 0},
                          {2, 3, "NrCrt", 4, kNone, 0},
                          {2, 5, "Marca", 0, kNone, 0},
                          {2, 6, "Nume", 0, kNone, 0},
                          {2, 9, "Intre", 11, kNone, 0},
                          {2, 12, "OreLuc", 0, kNone, 0},
                          {2, 13, "Buc", 0, kNone, 0},
                          {2, 14, "OreEch", 0, kNone, 0}},
                         {0.5, 0.5, 5, 1, 5, 5, 5, 16, 5, 1, 5, 6, 10, 11},
                         {{3, kRight}, {4, kRight}, {5, kRight}, {9, kRight}, {10, kCentre}, {11, kRight}, {12, kRight},
                          {13, kRight}, {14, kRight}});
            return;
        case TimeListKind::PeSchimb:
            // Same scheme as the day list with a date column put in at 9, which moves the times to
            // 10-12 and the figures to 13-15. Columns 16 and 17 carry the hours and minutes as
            // separate numbers.
            HeadingBlock(17,
                         {{1, 1, "Model", 3, kNone, 0},
                          {1, 7, "NrFaza", 0, kNone, 0},
                          {1, 8, "Descriere", 0, kNone, 0},
                          {2, 3, "NrCrt", 4, kNone, 0},
                          {2, 5, "Marca", 0, kNone, 0},
                          {2, 6, "Nume", 0, kNone, 0},
                          {2, 9, "Data", 0, kNone, 0},
                          {2, 10, "Intre", 12, kNone, 0},
                          {2, 13, "OreLuc", 0, kNone, 0},
                          {2, 14, "Buc", 0, kNone, 0},
                          {2, 15, "OreEch", 0, kNone, 0},
                          {2, 16, "OreLuc --- Ore", 0, kNone, 0},
                          {2, 17, "OreLuc --- Minute", 0, kNone, 0}},
                         {0.5, 0.5, 5, 1, 5, 5, 5, 16, -1, 5, 1, 5, 6, 10, 11, 6, 6},
                         {{3, kRight}, {4, kRight}, {5, kRight}, {9, kCentre}, {10, kRight}, {11, kCentre},
                          {12, kRight}, {13, kRight}, {14, kRight}, {15, kRight}, {16, kRight}, {17, kRight}},
                         false);
            // The borders stop at column 15, the last visible one.
            grid_->SetBordersWidth(1, 1, 1, 15, 2, 2);
            grid_->SetBordersWidth(2, 1, 2, 15, 4, 1);
            hide(16);
            hide(17);
            return;
        case TimeListKind::PeSchimbCent:
            centHeadings();
            return;
        case TimeListKind::ProcReal:
            // The grid's own heading row, widths in the grid's units.
            grid_->SetColCount(3);
            // This list has a single caption row, row 0, so it bypasses HeadingBlock and sets its
            // captions and widths itself.
            const char* captions[3] = {"Marca", "Nume si prenume", "Procent realizat"};
            const int widths[3] = {80, 250, 100};
            for (int c = 1; c <= 3; ++c) {
                cell(0, c, QLatin1String(captions[c - 1]));
                grid_->SetColWidth(c, widths[c - 1]);
            }
            grid_->HideCols(0, 0, true);
            return;
        }
    }

    // A column kept for the numbers it holds, not printed.
    void hide(int col) {
        grid_->SetColWidth(col, 0);
        grid_->SetColumnType(col, 22);
    }

    bool currency() const { return Month().CuSalVal > 0; }
    // Number of columns in the condensed list, the two hidden ones included. With the currency
    // column it is 13: euro in 10, lei in 11, hours in 12, minutes in 13. Without it there are 12,
    // and lei, hours and minutes each move one to the left.
    int u() const { return currency() ? 13 : 12; }
    int leiCol() const { return currency() ? 11 : 10; }

    // Builds the condensed layout from u() and leiCol(), the same functions the row writers use,
    // so headings and figures stay in step whether or not the euro column is there.
    void centHeadings() {
        const int n = u();
        std::vector<Heading> captions = {{1, 1, "NrCrt", 0, kNone, 0},   {1, 4, "Model", 6, kNone, 0},
                                         {2, 4, "NrFaza", 0, kNone, 0},  {2, 5, "Descriere", 0, kNone, 0},
                                         {2, 6, "CentCost", 0, kNone, 0}, {1, 7, "OreLuc", 0, kNone, 0},
                                         {1, 8, "Buc", 0, kNone, 0},     {1, 9, "OreEch", 0, kNone, 0}};
        // Nine fixed widths, then 14 for euro if shown, then three for lei, hours and minutes: 9 +
        // 3 = 12 or 9 + 1 + 3 = 13, which has to equal n.
        std::vector<double> widths = {0.5, 0.5, 5, 5, 16, 8, 11, 10, 11};
        if (currency()) {
            captions.push_back({1, 10, "Realizat euro", 0, kNone, 0});
            widths.push_back(14);
        }
        captions.push_back({1, leiCol(), "Realizat lei", 0, kNone, 0});
        captions.push_back({1, n - 1, "OreLuc --- Ore", 0, kNone, 0});
        captions.push_back({1, n, "OreLuc --- Minute", 0, kNone, 0});
        for (double w : {14.0, 11.0, 11.0}) widths.push_back(w);
        std::vector<std::pair<int, int>> aligns = {{3, kRight}, {4, kRight}, {7, kRight}, {8, kRight}, {9, kRight}};
        for (int c = 10; c <= n; ++c) aligns.push_back({c, kRight});
        HeadingBlock(n, captions, widths, aligns, false);
        // The captions over both heading rows.
        grid_->SetCoveredCellsRowCol(1, 1, 2, 3);
        // Columns 4 to 6 are left out because they have captions of their own in the second
        // heading row.
        for (int c = 7; c <= n; ++c) grid_->SetCoveredCellsRowCol(1, c, 2, c);
        grid_->SetBordersWidth(1, 1, 1, n, 2, 2);
        grid_->SetBordersWidth(1, 1, 1, n, 4, 1);
        grid_->SetBordersWidth(1, 4, 1, 6, 2, 2);
        grid_->SetBordersWidth(2, 4, 2, 5, 4, 1);
        hide(n - 1);
        hide(n);
    }

    // Hands the records to the routine for the kind. The percentage list has no groups or totals,
    // so its loop stands here: one ruled row for each employee record.
    void Body(const Recordset& rs) override {
        switch (kind_) {
        case TimeListKind::OmOre:
            omOre(rs);
            return;
        case TimeListKind::PeSchimb:
            peSchimb(rs);
            return;
        case TimeListKind::PeSchimbCent:
            peSchimbCent(rs);
            return;
        case TimeListKind::ProcReal:
            for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
                const int32_t r = appendRow();
                ruleUnder(r, 1, 3, 1);
                cell(r, 1, QString::number(whole(field(rs, "Marca"))));
                cell(r, 2, stored(field(rs, "Nume_Pren")));
                cell(r, 3, stored(field(rs, "ProcReal")));
                align(r, 3, kRight);
            }
            return;
        }
    }

    // The phase heading row of the man-hour and shift lists.
    void phaseRow(const Recordset& rs, int lastCol) {
        // Rules off the previous row first, since row_ stops pointing at it once appendRow has
        // run.
        ruleUnder(row_, 2, lastCol, 1);
        const int32_t r = appendRow();
        ruleUnder(r, 2, lastCol, 1);
        cell(r, 3, stored(field(rs, "Model")));
        align(r, 3, kLeft);
        span(r, 3, 6);
        cell(r, 7, fourDigits(whole(field(rs, "Nr_Faza"))));
        align(r, 7, kRight);
        cell(r, 8, stored(field(rs, "Desc_Faza")));
        align(r, 8, kLeft);
    }

    // Tells whether the record starts a new group. Both model and number count: phase 10 of one
    // model followed by phase 10 of the next is a change. Passing any as false forces a heading
    // for the first record, before anything has been remembered.
    bool newPhase(const Recordset& rs, bool any) const {
        return !any || stored(field(rs, "Model")) != model_ || whole(field(rs, "Nr_Faza")) != faza_;
    }
    // Call this after the totals of the old phase are written, because the total rows take their
    // labels from these fields and not from the current record.
    void rememberPhase(const Recordset& rs) {
        model_ = stored(field(rs, "Model"));
        faza_ = whole(field(rs, "Nr_Faza"));
        desc_ = stored(field(rs, "Desc_Faza"));
    }

    // Day list: a heading row at each change of phase and one line per work record, without
    // totals. The line number runs on through the whole list and does not restart with a phase.
    void omOre(const Recordset& rs) {
        int lines = 0;
        bool any = false;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            if (newPhase(rs, any)) {
                phaseRow(rs, 14);
                rememberPhase(rs);
                any = true;
            }
            const int32_t r = appendRow();
            cell(r, 3, QString::number(++lines));
            span(r, 3, 4);
            cell(r, 5, QString::number(whole(field(rs, "Marca"))));
            cell(r, 6, stored(field(rs, "Nume_Pren")));
            span(r, 6, 8);
            cell(r, 9, clock(field(rs, "Ora_Start"), field(rs, "Min_Start")));
            cell(r, 10, QStringLiteral("-"));
            cell(r, 11, clock(field(rs, "Ora_Stop"), field(rs, "Min_Stop")));
            cell(r, 12, RowHours(field(rs, "Ore")));
            cell(r, 13, stored(field(rs, "Buc_Faza")));
            cell(r, 14, stored(field(rs, "Ore_Ech")));
        }
        ruleUnder(row_, 1, 14, 2);
    }

    // A total row of "pe schimb": the phase's (with its number and pieces) or the
    // general one.
    void shiftTotal(const QString& label, const QString& phase, double minutes, const QString& pieces, double ech) {
        // An empty phase or pieces text leaves its cell blank, which is how the general total goes
        // without a phase number and a piece count.
        ruleUnder(row_, 2, 15, 1);
        const int32_t r = appendRow();
        ruleUnder(r, 2, 15, 1);
        cell(r, 3, label);
        align(r, 3, kLeft);
        span(r, 3, 6);
        if (!phase.isEmpty()) {
            cell(r, 7, phase);
            align(r, 7, kRight);
        }
        align(r, 8, kLeft);
        // The total time is spread over the stop-time and hours columns, 12 and 13, giving it more
        // room than a single line's hours.
        cell(r, 12, HoursMinutes(minutes));
        span(r, 12, 13);
        // Hidden numeric copy of the total, rounded once on the sum. A total of 125.4 minutes
        // becomes 125 and is stored as 2 and 5. Two records of 10.4 minutes give 20.8, hence 21,
        // where rounding each one first would give 20.
        const qint64 m = roundedMinutes(minutes);
        cell(r, 16, QString::number(m / 60));
        cell(r, 17, QString::number(m % 60));
        if (!pieces.isEmpty()) cell(r, 14, pieces);
        cell(r, 15, equivalent(ech));
        align(r, 15, kRight);
    }

    // Detailed period list. The first heading is written before the loop, so the recordset must
    // hold at least one record. Phase sums restart at each change of phase, while the general sums
    // run to the end.
    void peSchimb(const Recordset& rs) {
        const bool seconds = Month().MkTEch != 0;
        int lines = 0;
        double phaseMin = 0, phasePieces = 0, phaseEch = 0, allMin = 0, allEch = 0;
        rs->MoveFirst();
        phaseRow(rs, 15);
        rememberPhase(rs);
        for (; !rs->Eof(); rs->MoveNext()) {
            // The current record already belongs to the next phase here. The finished phase is
            // totalled from model_ and faza_, then the sums are cleared and the new heading
            // written, and only after that is the new phase remembered and the record added.
            if (newPhase(rs, true)) {
                shiftTotal(QStringLiteral("TOTAL ") + model_, fourDigits(faza_), phaseMin,
                           QString::number(qint64(std::nearbyint(phasePieces))), phaseEch);
                phaseMin = phasePieces = phaseEch = 0;
                phaseRow(rs, 15);
                rememberPhase(rs);
            }
            const Value ore = field(rs, "Ore");
            const double minutes = OreMinutes(ore);
            // Seconds or minutes according to the flag, the same choice equivalent() makes when
            // the sum is printed.
            const double ech = OreEchUnits(stored(field(rs, "Ore_Ech")), seconds);
            phaseMin += minutes;
            allMin += minutes;
            phasePieces += number(field(rs, "Buc_Faza"));
            phaseEch += ech;
            allEch += ech;
            const int32_t r = appendRow();
            cell(r, 3, QString::number(++lines));
            span(r, 3, 4);
            cell(r, 5, QString::number(whole(field(rs, "Marca"))));
            cell(r, 6, stored(field(rs, "Nume_Pren")));
            span(r, 6, 8);
            cell(r, 9, dayText(field(rs, "Data")));
            cell(r, 10, clock(field(rs, "Ora_Start"), field(rs, "Min_Start")));
            cell(r, 11, QStringLiteral("-"));
            cell(r, 12, clock(field(rs, "Ora_Stop"), field(rs, "Min_Stop")));
            cell(r, 13, RowHours(ore));
            cell(r, 14, stored(field(rs, "Buc_Faza")));
            cell(r, 15, stored(field(rs, "Ore_Ech")));
            // Splits the printed hours at the colon for the hidden columns. A text of "7:05" gives
            // "7" and "5", as the conversion to a number drops the leading zero.
            const QString hm = RowHours(ore);
            cell(r, 16, hm.section(QLatin1Char(':'), 0, 0));
            cell(r, 17, QString::number(hm.section(QLatin1Char(':'), 1).toInt()));
        }
        // The loop writes a total when the next phase turns up, so the last phase has to be closed
        // here, ahead of the general total.
        shiftTotal(QStringLiteral("TOTAL ") + model_, fourDigits(faza_), phaseMin,
                   QString::number(qint64(std::nearbyint(phasePieces))), phaseEch);
        shiftTotal(QStringLiteral("TOTAL GENERAL"), QString(), allMin, QString(), allEch);
        ruleUnder(row_, 1, 15, 2);
    }

    // Running figures for one level of the condensed list: phase, model or whole list. Time,
    // equivalent time and values are kept at all three levels, pieces at phase level alone.
    struct Sums {
        double minutes = 0, ech = 0, real = 0, lei = 0, pieces = 0;
        void add(const Sums& s) {
            minutes += s.minutes;
            ech += s.ech;
            real += s.real;
            lei += s.lei;
            pieces += s.pieces;
        }
    };

    // A row appended with or without its thin line.
    int32_t centRow(bool line) {
        const int32_t r = appendRow();
        if (line) ruleUnder(r, 2, u(), 1);
        return r;
    }

    // Writes the figures shared by phase, model and general rows. Pieces are not among them, so
    // column 8 stays blank in the two kinds of total.
    void centSums(int32_t r, const Sums& s) {
        const int n = u();
        cell(r, 7, HoursMinutes(s.minutes));
        cell(r, 9, equivalent(s.ech));
        // Skipped without the currency column, as column 10 then holds the lei value.
        if (currency()) cell(r, 10, corvalt::Format(Value(s.real), QStringLiteral("######0.000000")));
        // Two decimals for lei when InRON is 0, four otherwise: 12.5 prints with 50 or with 5000
        // after the decimal sign.
        const QString mask = Library().InRON == 0 ? QStringLiteral("##########0.00") : QStringLiteral("########0.0000");
        cell(r, leiCol(), corvalt::Format(Value(s.lei), mask));
        const qint64 m = roundedMinutes(s.minutes);
        cell(r, n - 1, QString::number(m / 60));
        cell(r, n, QString::number(m % 60));
    }

    // Prints the phase just finished. Number, description and cost centre come from the remembered
    // fields, because by now the recordset stands on the next phase or past its end.
    void centPhase(bool line, const Sums& s) {
        const int32_t r = centRow(line);
        cell(r, 4, fourDigits(faza_));
        cell(r, 5, desc_);
        cell(r, 6, centCost_);
        cell(r, 8, QString::number(qint64(std::nearbyint(s.pieces))));
        centSums(r, s);
    }

    // Uses model_, so it must run before rememberPhase takes over the next model.
    void centModelTotal(const Sums& s) {
        const int32_t r = centRow(true);
        cell(r, 2, QStringLiteral("TOTAL : ") + model_);
        align(r, 2, kLeft);
        span(r, 2, 5);
        centSums(r, s);
    }

    void centModelRow(int counter, const QString& model) {
        const int32_t r = centRow(true);
        cell(r, 3, QString::number(counter));
        cell(r, 4, model);
        align(r, 4, kLeft);
        span(r, 4, 5);
    }

    // Condensed list: a numbered row for each model, one row per phase below it, then the model's
    // total, with a general total at the end. It opens the first model before the loop and
    // therefore needs at least one record.
    void peSchimbCent(const Recordset& rs) {
        const bool seconds = Month().MkTEch != 0;
        const int n = u();
        ruleUnder(2, 2, n, 1);
        rs->MoveFirst();
        int models = 1;
        centModelRow(models, stored(field(rs, "Model")));
        rememberPhase(rs);
        centCost_ = stored(field(rs, "CentCost"));
        Sums phase, model, all;
        for (; !rs->Eof(); rs->MoveNext()) {
            const QString m = stored(field(rs, "Model"));
            if (newPhase(rs, true)) {
                // A change of model closes two levels: the last phase, the model's total, then the
                // next model's row, after which both sums restart. A change of phase within a
                // model closes the phase alone and leaves the model's sum running. The thin line
                // goes under a model's last phase and is left out between phases.
                if (m != model_) {
                    centPhase(true, phase);
                    centModelTotal(model);
                    centModelRow(++models, m);
                    phase = model = Sums();
                } else {
                    centPhase(false, phase);
                    phase = Sums();
                }
                rememberPhase(rs);
                // The cost centre printed for a phase is the one on its first record.
                centCost_ = stored(field(rs, "CentCost"));
            }
            Sums line;
            line.minutes = OreMinutes(field(rs, "Ore"));
            line.ech = OreEchUnits(stored(field(rs, "Ore_Ech")), seconds);
            line.real = number(field(rs, "Real_Faza"));
            line.lei = number(field(rs, "LeiRz_Faza"));
            phase.add(line);
            line.pieces = 0;
            // Pieces are added to the phase directly and never reach the model or general sums,
            // whose rows do not print them.
            phase.pieces += number(field(rs, "Buc_Faza"));
            model.add(line);
            all.add(line);
        }
        // The end of the data closes the last phase and its model, just as a change of model does
        // inside the loop.
        centPhase(true, phase);
        centModelTotal(model);
        ruleUnder(row_, 1, n, 2);
        const int32_t r = appendRow();
        ruleUnder(r, 2, 9, 1);
        cell(r, 1, QStringLiteral("TOTAL GENERAL"));
        align(r, 1, kLeft);
        span(r, 1, 4);
        // The sum over the whole list was built record by record, so it does not pick up any
        // rounding from the printed phase or model rows.
        centSums(r, all);
        ruleUnder(r, 1, n, 2);
    }

    TimeListKind kind_;
    QString first_, last_;
    // The group in progress, as set by rememberPhase; centCost_ is set separately, by the
    // condensed list.
    QString model_, desc_, centCost_;
    qint64 faza_ = 0;
};

}  // namespace

// Each call builds a fresh object for a single run, so no phase or sum carries over from an
// earlier list. The panel is passed by reference and must outlive the call.
void RunTimeList(ListPanel& part, TimeListKind kind) {
    TimeList(part, kind).Run();
}

}  // namespace corvalt::plugins::quillar929
