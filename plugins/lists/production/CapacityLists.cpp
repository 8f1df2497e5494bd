/*
 * Builds three printed lists from the month's production tables: the output of one employee, the
 * output of one work phase and the norms of the models. The first two cover a day, a week or a
 * month and share their dates and heading steps through PeriodList; the norms do not read the
 * period combo. Each entry function at the end creates a fresh list object and calls its inherited
 * Run, for which the overrides supply the query, headings and body. Where records are grouped,
 * level 1 holds the open group and level 2 the grand total, so level 2 must be fed before level 1
 * is cleared.
 */
#include "plugins/lists/production/CapacityLists.h"

#include <QDate>

#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Format.h"
#include "plugins/lists/core/ListContext.h"
#include "plugins/lists/core/ListFrame.h"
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

// The order follows the combo codes 0, 1 and 2. Day prints one row for each output record, while
// the other two print one row for each date or group of records.
enum class Span { Day, Week, Month };

// The period combo's choice, or -1 when it holds none of the three.
int periodChoice(const ListPanel& part) {
    // A null or empty ID is caught before the conversion, so that a missing choice is not taken
    // for code 0, the day list. A code outside the range, such as 3, also gives -1 and not the
    // month.
    const Value id = part.DBcb_Per->ID();
    if (id.isNull() || id.isEmpty()) return -1;
    const int code = id.toInt32();
    return code >= 0 && code <= 2 ? code : -1;
}

QString monthText() {
    const ListContext& ctx = Library();
    return corvalt::plugins::listcore::LunAn(ctx.GCf_L_s, ctx.GCf_A_s, QStringLiteral("."));
}

// "p" or "pArh" + table + alias.
QString table(const char* name, const char* alias) {
    // The conditions refer to the alias alone, so the same text works for the month's table and
    // its archived twin.
    return Library().Table(QLatin1String(name)) + QLatin1Char(' ') + QLatin1String(alias);
}

// The month's employees with their output records of models and phases listed in
// the month's phase table.
QString outputOfMonth() {
    // Employees and output records are joined here on unit, year and month only. The caller must
    // add Ps.Marca=Rt.Marca, or each employee would be paired with the records of the others. The
    // text ends inside the WHERE clause, so callers continue it with " AND ".
    const ListContext& ctx = Library();
    return QStringLiteral(" FROM ") + table("Corvalt", "Ps") + QLatin1Char(',') + table("Realizat", "Rt") +
           QLatin1Char(',') + table("Produse", "Pr") + QStringLiteral(" WHERE Ps.Cod_Unit=") + ctx.Unit() +
           QStringLiteral(" AND Ps.Anul=") + QString::number(ctx.GCf_A_s) + QStringLiteral(" AND Ps.Luna=") +
           QString::number(ctx.GCf_L_s) +
           QStringLiteral(" AND Ps.Cod_Unit=Rt.Cod_Unit AND Ps.Anul=Rt.Anul AND Ps.Luna=Rt.Luna"
                          " AND Ps.Cod_Unit=Pr.Cod_Unit AND Ps.Anul=Pr.Anul AND Ps.Luna=Pr.Luna"
                          " AND Pr.Model=Rt.Model AND Pr.Nr_Faza=Rt.Nr_Faza");
}

// One caption in row 1 over columns c1 to c2 and both heading rows.
struct Caption {
    int c1, c2;
    const char* text;
};

// The shared part of the capacity and phase lists: the date boxes, the week, the
// masks of the totals and the heading steps.
class PeriodList : public ProductionList {
public:
    // The controls are read once, at construction, so a list keeps the values it was started with
    // even if the panel changes.
    PeriodList(ListPanel& part, Span span) : ProductionList(part), span_(span) {
        first_ = part.TxDt_Interval[0]->CDateYMD();
        last_ = part.TxDt_Interval[1]->CDateYMD();
        week_ = part.DBTx_Sapt->Text().trimmed();
    }

protected:
    // The day list sums only its final total, so one level is enough. Week and month need level 1
    // for the open date or group and level 2 for the total.
    int Levels() const override { return span_ == Span::Day ? 1 : 2; }

    QString PeriodText() const override {
        // A day is named by first_ alone and a week by its number and both dates. The month leaves
        // the switch for the return below, which also gives the function a result on its last
        // path.
        switch (span_) {
        case Span::Day:
            return QStringLiteral("in : ") + boxDay(first_) + QStringLiteral(" (") + monthText() + QLatin1Char(')');
        case Span::Week:
            return QStringLiteral("in saptamana : ") + week_ + QStringLiteral(" (") + boxDay(first_) +
                   QStringLiteral(" - ") + boxDay(last_) + QStringLiteral(" luna : ") + monthText() + QLatin1Char(')');
        case Span::Month:
            break;
        }
        return QStringLiteral("in luna : ") + monthText();
    }

    // Decides whether the optional euro column exists. Column counts, captions, widths and cells
    // must follow the same answer, or the figures would stand under the wrong captions.
    bool currency() const { return Month().CuSalVal > 0; }

    // The equivalent time of a total: seconds with MkTEch, else minutes.
    static QString equivalent(double v) {
        // Only totals pass through here; the day lists print the Ore_Ech of a single record as it
        // is stored.
        return Month().MkTEch != 0 ? HoursMinutesSeconds(v) : HoursMinutes(v);
    }
    static double total(const Recordset& rs, const char* name, int level) {
        return LevelTotal(rs, QLatin1String(name), level);
    }

    // The heading steps: `cols` columns, the captions over both rows, a thick
    // line over row 1 and a thin one under it.
    void headings(int cols, const std::vector<Caption>& captions, const std::vector<double>& widths,
                  const std::vector<std::pair<int, int>>& aligns) {
        // HeadingBlock gets no captions, because the loop below writes them and merges each over
        // both heading rows. A caption over columns 3 to 5, for example, covers six cells.
        HeadingBlock(cols, {}, widths, aligns, false);
        grid_->SetBordersWidth(1, 1, 1, cols, 2, 2);
        grid_->SetBordersWidth(1, 1, 1, cols, 4, 1);
        for (const Caption& c : captions) {
            cell(1, c.c1, QLatin1String(c.text));
            grid_->SetCoveredCellsRowCol(1, c.c1, 2, c.c2);
        }
        for (int r = 1; r <= 2; ++r) grid_->SetTextFont(2, r, 0, font_);
    }

    Span span_;
    QString first_, last_, week_;
};

// ------------------------------------------------------------ personal capacity

class CapacityList : public PeriodList {
public:
    CapacityList(ListPanel& part, Span span) : PeriodList(part, span) {
        // The title shows the text as typed, while the query uses the number that LeadingNumber
        // takes from it.
        marcaText_ = part.DBtx_Marca->Text().trimmed();
        marca_ = corvalt::plugins::listcore::LeadingNumber(part.DBtx_Marca->Text());
        if (span == Span::Month) {
            // The whole working month, whatever the date boxes hold.
            const ListContext& ctx = Library();
            // For February 2024 d is 2024/02/01 with 29 days, and adding 28 gives 2024/02/29.
            // Adding the full count would land on the first day of March.
            const QDate d(ctx.GCf_A_s, ctx.GCf_L_s, 1);
            first_ = d.toString(QStringLiteral("yyyy/MM/dd"));
            last_ = d.addDays(d.daysInMonth() - 1).toString(QStringLiteral("yyyy/MM/dd"));
        }
    }

protected:
    QString Title() const override {
        // name_ is filled by Query from its first row, so the name appears only in a title built
        // after a query that found something.
        return QStringLiteral("Capacitate personal : ") + name_ + QStringLiteral(" (marca: ") + marcaText_ +
               QLatin1Char(')');
    }

    Recordset Query() override {
        // Completes the join of outputOfMonth on Marca and narrows it to one employee. The closing
        // " AND " is there for the period condition that follows.
        const QString own = outputOfMonth() + QStringLiteral(" AND Pr.Model IS NOT NULL AND Ps.Marca=Rt.Marca") +
                            QStringLiteral(" AND Ps.Marca=") + QString::number(marca_) + QStringLiteral(" AND ");
        Recordset rs;
        // The dates reach the statement as date literals of the program.
        switch (span_) {
        // A day uses first_ as both bounds, so the second date box has no influence. The records
        // come in the order of their starting time.
        case Span::Day:
            rs = Rcs(QStringLiteral("SELECT Ps.Marca,Ps.Nume_Pren,Rt.Model,Rt.Nr_Faza,Rt.Ora_Start,Rt.Min_Start"
                                    ",Rt.Ora_Stop,Rt.Min_Stop,Rt.Ore,Rt.Buc_Faza,Rt.Real_Faza,Rt.LeiRz_Faza,Rt.Ore_Ech,"
                                    "Pr.Desc_Faza") +
                         own + PeriodCondition(first_, first_) + QStringLiteral(" ORDER BY Rt.Ora_Start,Rt.Min_Start"),
                     "DetModFz", true, false);
            break;
        case Span::Week:
        case Span::Month:
            // Body starts a new row whenever the date changes, so it depends on this order by
            // date; unsorted records would give one date several rows.
            rs = Rcs(QStringLiteral("SELECT Ps.Marca,Ps.Nume_Pren,Rt.Ore,Rt.Data,Rt.Buc_Faza,Rt.Real_Faza,Rt.LeiRz_Faza,"
                                    "Rt.Ore_Ech") +
                         own + PeriodCondition(first_, last_) + QStringLiteral(" ORDER BY Rt.Data"),
                     span_ == Span::Week ? "RcsCapacitPersSap" : "RcsCapacitPersLun", true, span_ == Span::Week,
                     QStringLiteral("Eroare - "));
            break;
        }
        // A null or empty result leaves name_ empty. The query selects a single Marca, so the
        // first row's name serves the whole list.
        if (rs && !rs->IsEmpty() && !rs->Eof()) name_ = stored(field(rs, "Nume_Pren")).trimmed();
        return rs;
    }

    int cols() const {
        // Gives 12 or 13 columns for a day and 6 or 7 for a week or month. The last one holds the
        // equivalent time in each layout.
        const int n = span_ == Span::Day ? 12 : 6;
        return currency() ? n + 1 : n;
    }
    // Use this only when currency() is true; without the euro column the same position belongs to
    // the lei amount.
    int euroCol() const { return span_ == Span::Day ? 11 : 5; }
    // In the day list with currency, euro is column 11, lei 12 and the equivalent time 13. Without
    // it lei moves to 11 and the time to 12, so no gap is left.
    int leiCol() const { return currency() ? euroCol() + 1 : euroCol(); }

    QString euro(double v) const { return corvalt::Format(Value(v), QStringLiteral("###0.000000")); }
    QString lei(double v) const {
        // Two decimals when InRON is 0 and four otherwise, so 12.5 prints as 12.50 or 12.5000.
        return corvalt::Format(Value(v), Library().InRON == 0 ? QStringLiteral("#######0.00")
                                                              : QStringLiteral("#####0.0000"));
    }

    void Headings() override {
        const int n = cols();
        std::vector<std::pair<int, int>> aligns;
        if (span_ == Span::Day) {
            std::vector<Caption> captions = {{1, 2, "NrReal"},  {3, 5, "Intre"},     {6, 6, "Ore lucrat"},
                                             {7, 7, "MODEL"},   {8, 8, "Nr Faza"},   {9, 9, "Descriere"},
                                             {10, 10, "Bucati"}};
            // One width for each column, in column order: these ten, the euro if shown, then lei
            // and the equivalent time. That makes 12 or 13 and has to agree with cols().
            std::vector<double> widths = {0.5, 6.5, 6, 1.1, 6, 7, 15.5, 4.5, 15.5, 8};
            if (currency()) {
                captions.push_back({11, 11, "Echiv. euro"});
                widths.push_back(11);
            }
            captions.push_back({leiCol(), leiCol(), "Lei Realiz"});
            captions.push_back({n, n, "Ore Echiv"});
            widths.push_back(11);
            widths.push_back(7);
            for (int c : {2, 3, 4, 5, 6, 8}) aligns.push_back({c, kRight});
            for (int c = 10; c <= n; ++c) aligns.push_back({c, kRight});
            headings(n, captions, widths, aligns);
            return;
        }
        std::vector<Caption> captions = {{1, 2, "NrCrt"}, {3, 3, "Data"}, {4, 4, "Ore lucrat"}};
        // Four fixed widths, the optional euro, lei and the equivalent time make 6 or 7, again the
        // count that cols() returns.
        std::vector<double> widths = {0.5, 6.5, 10, 7};
        if (currency()) {
            captions.push_back({5, 5, "Echiv. euro"});
            widths.push_back(11);
        }
        captions.push_back({leiCol(), leiCol(), "Lei Realiz"});
        captions.push_back({n, n, "Ore Echiv"});
        widths.push_back(11);
        widths.push_back(9);
        aligns = {{2, kRight}, {3, kCentre}};
        for (int c = 4; c <= n; ++c) aligns.push_back({c, kRight});
        headings(n, captions, widths, aligns);
    }

    // The sums of a level in the columns from "Ore lucrat" on.
    void sums(int32_t r, const Recordset& rs, int level, int hoursCol) {
        // Reads the running sums of the level, so it has to be called before that level is reset.
        // The hours stand in column 6 of the day list and in column 4 of the others.
        cell(r, hoursCol, HoursMinutes(total(rs, "Ore", level)));
        if (currency()) cell(r, euroCol(), euro(total(rs, "Real_Faza", level)));
        cell(r, leiCol(), lei(total(rs, "LeiRz_Faza", level)));
        cell(r, cols(), equivalent(total(rs, "Ore_Ech", level)));
    }

    void totalRow(const Recordset& rs, int level, int hoursCol) {
        const int n = cols();
        // row_ is still the last detail row here. The thin rule must be drawn before appendRow
        // moves row_ on to the total row.
        ruleUnder(row_, 1, n, 1);
        const int32_t r = appendRow();
        cell(r, 1, QStringLiteral("TOTAL :"));
        span(r, 1, 2);
        sums(r, rs, level, hoursCol);
        ruleUnder(r, 1, n, 2);
    }

    void Body(const Recordset& rs) override {
        int lines = 0;
        rs->MoveFirst();
        if (span_ == Span::Day) {
            for (; !rs->Eof(); rs->MoveNext()) {
                const int32_t r = appendRow();
                cell(r, 2, QString::number(++lines));
                cell(r, 3, clock(field(rs, "Ora_Start"), field(rs, "Min_Start")));
                cell(r, 4, QStringLiteral("-"));
                cell(r, 5, clock(field(rs, "Ora_Stop"), field(rs, "Min_Stop")));
                cell(r, 6, RowHours(field(rs, "Ore")));
                cell(r, 7, stored(field(rs, "Model")));
                cell(r, 8, fourDigits(whole(field(rs, "Nr_Faza"))));
                cell(r, 9, stored(field(rs, "Desc_Faza")));
                cell(r, 10, stored(field(rs, "Buc_Faza")));
                if (currency()) cell(r, euroCol(), euro(number(field(rs, "Real_Faza"))));
                cell(r, leiCol(), lei(number(field(rs, "LeiRz_Faza"))));
                cell(r, cols(), stored(field(rs, "Ore_Ech")));
                // The recordset must still stand on the record being added. This branch never
                // resets level 1, so after the loop it holds the day's total.
                AddLevelTotals(rs, 1, false);
            }
            totalRow(rs, 1, 6);
            return;
        }
        // The date is read before the loop tests for the end, so this branch relies on a result
        // with at least one row.
        QString date = dayText(field(rs, "Data"));
        auto dateRow = [&] {
            // When this runs, the recordset already stands on the next date or past the end, so
            // the row is written from the kept date and the level sums, not from the fields. Level
            // 2 is fed first, level 1 is printed next and cleared last.
            AddLevelTotals(rs, 2, false);
            const int32_t r = appendRow();
            cell(r, 2, QString::number(++lines));
            cell(r, 3, date);
            sums(r, rs, 1, 4);
            ResetLevelTotals(rs, 1, false);
        };
        for (; !rs->Eof(); rs->MoveNext()) {
            const QString d = dayText(field(rs, "Data"));
            // With records of the 3rd, the 3rd and the 5th, the third record differs, so the row
            // of the 3rd is written from two records. Only then does date become the 5th and the
            // new record enter the emptied level 1.
            if (d != date) {
                dateRow();
                date = d;
            }
            AddLevelTotals(rs, 1, false);
        }
        // No later record closes the last date. Without this call its row would be missing and the
        // total, read from level 2, would not include it.
        dateRow();
        totalRow(rs, 2, 4);
    }

private:
    QString marcaText_, name_;
    qint64 marca_ = 0;
};

// ------------------------------------------------------------------ work phases

class PhaseList : public PeriodList {
public:
    // The description is kept exactly as typed for the title; the padding and quoting for the
    // query are done on a copy.
    PhaseList(ListPanel& part, Span span) : PeriodList(part, span), typed_(part.DBtx_DescFaza->Text()) {}

protected:
    QString Title() const override {
        return QStringLiteral("Lista realizarilor la angajati - faza de lucru : ") + typed_;
    }

    // The description padded to 15 characters, its quotes doubled; it is compared
    // as the stored description, trailing blanks and letter case ignored.
    QString descriptionCondition() const {
        // Padding never shortens, so a text of more than 15 characters is compared whole. It comes
        // before the quotes are doubled, so d'oc is padded to 15 characters and then grows to 16.
        QString text = typed_.leftJustified(15, QLatin1Char(' '));
        // A single quote would end the SQL literal early, so it is written twice.
        text.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QStringLiteral(" AND UPPER(RTRIM(Pr.Desc_Faza))=UPPER(RTRIM('") + text + QStringLiteral("'))");
    }

    Recordset Query() override {
        // The join on Marca is completed as in the capacity list, but without choosing an
        // employee, so the result can hold several people who worked on the phase.
        const QString where = outputOfMonth() + QStringLiteral(" AND Rt.Model IS NOT NULL AND Ps.Marca=Rt.Marca") +
                              descriptionCondition() + QStringLiteral(" AND ");
        // The day list keeps single records, sorted by model, phase and starting time, so the rows
        // of one employee need not stand together.
        if (span_ == Span::Day)
            return Rcs(QStringLiteral("SELECT Ps.Marca,Ps.Nume_Pren,Rt.Model,Rt.Nr_Faza,Rt.Ora_Start,Rt.Min_Start,"
                                      "Rt.Ora_Stop,Rt.Min_Stop,Rt.Ore,Rt.Buc_Faza,Rt.Real_Faza,Rt.LeiRz_Faza,Rt.Ore_Ech,"
                                      "Pr.Desc_Faza") +
                           where + PeriodCondition(first_, first_) +
                           QStringLiteral(" ORDER BY Rt.Model,Rt.Nr_Faza,Rt.Ora_Start,Rt.Min_Start"),
                       "FazeDeLucruZil", true, true, QStringLiteral("Eroare - "));
        // Model, phase and date are the three parts that Body groups by. This order puts equal
        // groups next to each other, so each gets one row. Week and month run the same statement
        // between first_ and last_.
        return Rcs(QStringLiteral("SELECT Ps.Marca,Ps.Nume_Pren,Rt.Model,Rt.Nr_Faza,Rt.Data,Rt.Ore,Rt.Buc_Faza,"
                                  "Rt.Real_Faza,Rt.LeiRz_Faza,Rt.Ore_Ech,Pr.Desc_Faza") +
                       where + PeriodCondition(first_, last_) + QStringLiteral(" ORDER BY Rt.Model,Rt.Nr_Faza,Rt.Data"),
                   span_ == Span::Week ? "FazeDeLucruSap" : "FazeDeLucruLun", true, true, QStringLiteral("Eroare - "));
    }

    // The day list always shows the euro column.
    bool euroShown() const { return span_ == Span::Day || currency(); }
    // The day list has a fixed 14 columns because its euro column does not depend on currency();
    // the others have 10 or 9. The amounts are placed by counting back from this number.
    int cols() const { return span_ == Span::Day ? 14 : (currency() ? 10 : 9); }

    QString euro(double v) const { return corvalt::Format(Value(v), QStringLiteral("######0.000000")); }
    QString lei(double v) const {
        return corvalt::Format(Value(v), Library().InRON == 0 ? QStringLiteral("##########0.00")
                                                              : QStringLiteral("########0.0000"));
    }
    static QString pieces(double v) { return corvalt::Format(Value(v), QStringLiteral("#########0")); }

    void Headings() override {
        if (span_ == Span::Day) {
            // Eleven captions cover the fourteen columns, since "NrCrt" takes two and "Intre"
            // three for start, dash and end. The widths and alignments count the single columns.
            headings(14,
                     {{1, 2, "NrCrt"},
                      {3, 3, "Marca"},
                      {4, 4, "Nume"},
                      {5, 7, "Intre"},
                      {8, 8, "OreLuc"},
                      {9, 9, "Model"},
                      {10, 10, "NrFaza"},
                      {11, 11, "Buc"},
                      {12, 12, "Realiz. euro"},
                      {13, 13, "Lei"},
                      {14, 14, "OreEch"}},
                     {0.5, 6.5, 5.5, 21, 5, 1, 5, 6, 16, 5, 10, 14, 14, 11},
                     {{1, kRight}, {3, kRight}, {5, kRight}, {6, kCentre}, {7, kRight}, {8, kRight}, {10, kRight},
                      {11, kRight}, {12, kRight}, {13, kRight}, {14, kRight}});
            return;
        }
        const int n = cols();
        std::vector<Caption> captions = {{1, 2, "NrCrt"}, {3, 3, "Data"},      {4, 4, "Model"},
                                         {5, 5, "NrFaza"}, {6, 6, "OreLucrat"}, {7, 7, "Buc"}};
        // Seven fixed widths, the optional euro, lei and the equivalent time give 10 or 9, as
        // cols() does.
        std::vector<double> widths = {0.5, 6.5, 10.5, 16, 5, 10, 10};
        if (currency()) {
            captions.push_back({8, 8, "Realiz. euro"});
            widths.push_back(14);
        }
        // n already counts the euro column, so lei lands in column 9 behind it, or in column 8
        // when it is absent.
        captions.push_back({n - 1, n - 1, "Realiz. lei"});
        captions.push_back({n, n, "OreEch"});
        widths.push_back(14);
        widths.push_back(11);
        std::vector<std::pair<int, int>> aligns = {{1, kRight}, {3, kCentre}, {5, kRight}};
        for (int c = 6; c <= n; ++c) aligns.push_back({c, kRight});
        headings(n, captions, widths, aligns);
    }

    // The sums of a level: hours in `hoursCol`, then pieces, euro, lei and the
    // equivalent time in the last columns.
    void sums(int32_t r, const Recordset& rs, int level, int hoursCol, int piecesCol) {
        const int n = cols();
        cell(r, hoursCol, HoursMinutes(total(rs, "Ore", level)));
        cell(r, piecesCol, pieces(total(rs, "Buc_Faza", level)));
        // In a week or month list without currency n is 9, and n - 2 would be column 7, which
        // already holds the pieces. The test keeps them from being overwritten.
        if (euroShown()) cell(r, n - 2, euro(total(rs, "Real_Faza", level)));
        cell(r, n - 1, lei(total(rs, "LeiRz_Faza", level)));
        cell(r, n, equivalent(total(rs, "Ore_Ech", level)));
    }

    void Body(const Recordset& rs) override {
        const int n = cols();
        int lines = 0;
        rs->MoveFirst();
        if (span_ == Span::Day) {
            for (; !rs->Eof(); rs->MoveNext()) {
                AddLevelTotals(rs, 1, false);
                const int32_t r = appendRow();
                cell(r, 1, QString::number(++lines));
                span(r, 1, 2);
                cell(r, 3, QString::number(whole(field(rs, "Marca"))));
                cell(r, 4, stored(field(rs, "Nume_Pren")));
                cell(r, 5, clock(field(rs, "Ora_Start"), field(rs, "Min_Start")));
                cell(r, 6, QStringLiteral("-"));
                cell(r, 7, clock(field(rs, "Ora_Stop"), field(rs, "Min_Stop")));
                cell(r, 8, RowHours(field(rs, "Ore")));
                cell(r, 9, stored(field(rs, "Model")));
                cell(r, 10, fourDigits(whole(field(rs, "Nr_Faza"))));
                cell(r, 11, pieces(number(field(rs, "Buc_Faza"))));
                cell(r, 12, euro(number(field(rs, "Real_Faza"))));
                cell(r, 13, lei(number(field(rs, "LeiRz_Faza"))));
                cell(r, 14, stored(field(rs, "Ore_Ech")));
            }
            // appendRow changes row_, so the last detail row is remembered for the rule that
            // separates it from the totals.
            const int32_t last = row_;
            const int32_t r = appendRow();
            ruleUnder(last, 1, n, 1);
            // No caption; the hours stand over columns 7 and 8.
            sums(r, rs, 1, 7, 11);
            span(r, 7, 8);
            ruleUnder(r, 1, n, 2);
            return;
        }
        struct Group {
            QString date, model;
            qint64 faza = 0;
            // A difference in one part is enough to start a new row. Two employees' records for
            // the same date, model and phase fall into one row with their hours and pieces added
            // up.
            bool operator!=(const Group& o) const { return date != o.date || model != o.model || faza != o.faza; }
        };
        auto groupOf = [&] {
            return Group{dayText(field(rs, "Data")), stored(field(rs, "Model")), whole(field(rs, "Nr_Faza"))};
        };
        // Taken from the first row before the loop begins, so the result must not be empty.
        Group group = groupOf();
        auto groupRow = [&] {
            // group still describes the finished records although the recordset has moved on. As
            // in the date rows of the capacity list, level 2 is fed before level 1 is cleared.
            AddLevelTotals(rs, 2, false);
            const int32_t r = appendRow();
            cell(r, 1, QString::number(++lines));
            span(r, 1, 2);
            cell(r, 3, group.date);
            cell(r, 4, group.model);
            cell(r, 5, fourDigits(group.faza));
            sums(r, rs, 1, 6, 7);
            ResetLevelTotals(rs, 1, false);
        };
        for (; !rs->Eof(); rs->MoveNext()) {
            const Group g = groupOf();
            // The finished group is written before the new record is added; the other way round,
            // that record's figures would count in the wrong row.
            if (g != group) {
                groupRow();
                group = g;
            }
            AddLevelTotals(rs, 1, false);
        }
        // Closes the last group, which no change of key ends, and brings it into level 2 before
        // the total row reads that level.
        groupRow();
        const int32_t last = row_;
        const int32_t r = appendRow();
        ruleUnder(last, 1, n, 1);
        cell(r, 1, QStringLiteral("TOTAL :"));
        // Headings aligns column 1 to the right for the line numbers, so the caption of the total
        // has to be set back to the left.
        align(r, 1, kLeft);
        span(r, 1, 2);
        sums(r, rs, 2, 6, 7);
        ruleUnder(r, 1, n, 2);
    }

private:
    QString typed_;
};

// -------------------------------------------------------------------- the norms

class NormList : public ProductionList {
public:
    using ProductionList::ProductionList;

protected:
    QString Title() const override { return QStringLiteral("Lista normelor pentru realizare 100%"); }
    QString PeriodText() const override { return QStringLiteral("luna : ") + monthText(); }

    bool currency() const { return Month().CuSalVal > 0; }
    // Counting back from the last column, CCost is n, the time n - 1 and the lei amount n - 2 in
    // both layouts.
    int cols() const { return currency() ? 11 : 10; }

    Recordset Query() override {
        const ListContext& ctx = Library();
        // The join on the model leaves out models that have no phase in the month. Sorting by
        // model keeps the phases of one model together, which Body needs to write a single model
        // row above them.
        return Rcs(QStringLiteral("SELECT Ep.Model,Ep.Den_Model,Pr.Nr_Faza,Pr.Desc_Faza,Pr.Deco_Faza"
                                  ",Pr.Buc_Norm,Pr.Timp_Norm,Pr.CentCost FROM ") +
                       table("EProduse", "Ep") + QStringLiteral(", ") + table("Produse", "Pr") +
                       QStringLiteral(" WHERE Ep.Cod_Unit=") + ctx.Unit() + QStringLiteral(" AND Ep.Anul=") +
                       QString::number(ctx.GCf_A_s) + QStringLiteral(" AND Ep.Luna=") + QString::number(ctx.GCf_L_s) +
                       QStringLiteral(" AND Ep.Cod_Unit=Pr.Cod_Unit AND Ep.Anul=Pr.Anul AND Ep.Luna=Pr.Luna"
                                      " AND Ep.Model=Pr.Model ORDER BY Ep.Model,Pr.Nr_Faza"),
                   "Norme", true, false);
    }

    void Headings() override {
        const int n = cols();
        const bool cur = currency();
        // "Norma" runs from column 7 to n - 1, which is column 10 with currency and 9 without, and
        // so leaves the last column outside it.
        std::vector<Heading> captions = {{1, 1, "Nr. Crt.", 3, kNone, 0}, {1, 4, "Cod", 5, kNone, 0},
                                         {2, 4, "NrCrt", 0, kNone, 0},    {2, 5, "Descriere", 0, kNone, 0},
                                         {1, 6, "Denumire", 0, kNone, 0}, {1, 7, "Norma", n - 1, kNone, 0},
                                         {2, 7, "Buc.", 0, kNone, 0}};
        std::vector<double> widths = {0.5, 0.1, 4, 4.5, 8, 15, 8};
        if (cur) {
            captions.push_back({2, 8, "Tarif (euro)", 0, kNone, 0});
            widths.push_back(11);
        }
        // With currency this is column 9, beside the euro rate; without it this is column 8, and
        // the stored rate itself is captioned in lei.
        captions.push_back({2, n - 2, cur ? "Lei" : "Tarif (lei)", 0, kNone, 0});
        captions.push_back({2, n - 1, "Timp", 0, kNone, 0});
        captions.push_back({2, n, "CCost", 0, kNone, 0});
        for (double w : {11.0, 6.0, 6.0}) widths.push_back(w);
        std::vector<std::pair<int, int>> aligns = {{3, kRight}, {4, kRight}};
        for (int c = 7; c <= n; ++c) aligns.push_back({c, kRight});
        HeadingBlock(n, captions, widths, aligns, false);
        grid_->SetBordersWidth(1, 1, 1, n, 2, 2);
        grid_->SetBordersWidth(1, 7, 1, n, 4, 1);
        grid_->SetBordersWidth(2, 1, 2, n, 4, 1);
    }

    void Body(const Recordset& rs) override {
        const int n = cols();
        const bool cur = currency();
        const QString amount = Library().InRON == 0 ? QStringLiteral("########0.00") : QStringLiteral("######0.0000");
        QString lastModel;
        int models = 0;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            const QString model = stored(field(rs, "Model"));
            // A change of model writes a row of its own with the running number, code and name;
            // the phase rows follow below it.
            if (model != lastModel) {
                // Separates a model from the phases of the one before. The first model needs no
                // such rule, because the heading already ends with a line.
                if (!lastModel.isEmpty()) ruleUnder(row_, 2, n, 1);
                const int32_t r = appendRow();
                ruleUnder(r, 2, n, 1);
                cell(r, 3, QString::number(++models));
                cell(r, 4, model);
                span(r, 4, 5);
                // Column 4 is right-aligned for the phase numbers of the detail rows, so the model
                // code is set to the left.
                align(r, 4, kLeft);
                cell(r, 6, stored(field(rs, "Den_Model")).trimmed());
                // The name may reach over columns 7 and 8 because a model row holds no figures; in
                // a phase row the description has to stop at column 6.
                span(r, 6, 8);
                lastModel = model;
            }
            const int32_t r = appendRow();
            cell(r, 4, fourDigits(whole(field(rs, "Nr_Faza"))));
            cell(r, 5, stored(field(rs, "Desc_Faza")));
            span(r, 5, 6);
            cell(r, 7, corvalt::Format(Value(number(field(rs, "Buc_Norm"))), QStringLiteral("###0.00")));
            const double rate = number(field(rs, "Deco_Faza"));
            // Column 8 takes the stored rate in both layouts, under the euro caption with 11
            // columns and under the lei caption with 10.
            cell(r, 8, corvalt::Format(Value(rate), QStringLiteral("###0.000000")));
            // A rate of 0.5 at an exchange rate of 4.8 gives 2.40 when InRON is 0 and 2.4000
            // otherwise.
            if (cur) cell(r, 9, corvalt::Format(Value(rate * Month().GCf_CursSch.toDouble()), amount));
            cell(r, n - 1, stored(field(rs, "Timp_Norm")));
            cell(r, n, stored(field(rs, "CentCost")));
        }
        // Closes the list with the thicker rule under whichever row was written last.
        ruleUnder(row_, 1, n, 2);
    }
};

Span spanOf(int choice) {
    // Whatever is neither 0 nor 1 becomes the month, -1 included, so callers have to turn away a
    // missing choice first.
    return choice == 0 ? Span::Day : choice == 1 ? Span::Week : Span::Month;
}

}  // namespace

void LsCapacitPers(ListPanel& part) {
    const int choice = periodChoice(part);
    // Without a valid period the function returns silently and no list object is created.
    if (choice < 0) return;
    CapacityList(part, spanOf(choice)).Run();
}

void LsFazeDeLucru(ListPanel& part) {
    const int choice = periodChoice(part);
    if (choice < 0) return;
    PhaseList(part, spanOf(choice)).Run();
}

void LsNorme(ListPanel& part) {
    // Runs without asking for a period, since the norms are selected by unit, year and month
    // alone.
    NormList(part).Run();
}

}  // namespace corvalt::plugins::quillar929
