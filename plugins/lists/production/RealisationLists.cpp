/*
 * Builds the four lists of piece-work output per employee from one shared statement. The base
 * class turns the two date boxes and the month of the context into SQL; one subclass prints each
 * record under its employee, the other prints phase, model, employee and general totals. Both find
 * their groups by comparing each record with the one before, so the ORDER BY of a query and the
 * comparisons in its Body must change together. Column numbers are likewise shared between the
 * headings and the row writers. The two period functions are also open to other lists.
 */
#include "plugins/lists/production/RealisationLists.h"

#include <QDate>

#include <vector>

#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "plugins/lists/core/ListContext.h"
#include "plugins/lists/core/ListFrame.h"
#include "plugins/lists/production/LevelTotals.h"
#include "plugins/lists/production/ListCells.h"
#include "plugins/lists/production/ListPanel.h"
#include "plugins/lists/production/ProductionContext.h"
#include "shell/wfActions.h"

namespace corvalt::plugins::quillar929 {

namespace {

using corvalt::Value;
using corvalt::plugins::listcore::Library;
using corvalt::plugins::listcore::ListContext;

using namespace cells;

}  // namespace

// Both ends of the period are included. The text names the alias Rt, so the statement that takes
// it in must give that alias to the output table. Without two valid dates or a connection it
// returns a condition that is still valid SQL and matches no record, so the caller needs no
// separate branch.
QString PeriodCondition(const QString& firstYmd, const QString& lastYmd) {
    const QDate first = boxDate(firstYmd);
    const QDate last = boxDate(lastYmd);
    const ListContext& ctx = Library();
    if (!first.isValid() || !last.isValid() || !ctx.DBConn) return QStringLiteral("1=0");
    auto literal = [&](const QDate& d) {
        // The dialect of the connection writes the literal, which keeps the date format of one
        // engine out of the statement. The connection is dereferenced here, hence the test of
        // DBConn before the first use.
        return stravon::Dialect::DateLiteral(*ctx.DBConn, corvalt::Date::fromYmd(d.year(), d.month(), d.day()));
    };
    return QStringLiteral("Rt.Data>=") + literal(first) + QStringLiteral(" AND Rt.Data<=") + literal(last);
}

// The period comes from the boxes but the month in brackets from the context, so the two are
// independent: changing the dates does not change the month shown.
QString PeriodCaption(const QString& firstYmd, const QString& lastYmd) {
    const ListContext& ctx = Library();
    return QStringLiteral("perioada : ") + boxDay(firstYmd) + QStringLiteral(" - ") + boxDay(lastYmd) +
           QStringLiteral(" (luna : ") + corvalt::plugins::listcore::LunAn(ctx.GCf_L_s, ctx.GCf_A_s, QStringLiteral(".")) +
           QLatin1Char(')');
}

namespace {

// Common base of the detailed lists and the lists with totals: it keeps the kind and the period,
// and builds the statement whose columns, extra filter and order each subclass chooses.
class RealisationList : public ProductionList {
public:
    RealisationList(ListPanel& part, RealisationKind kind) : ProductionList(part), kind_(kind) {
        // The boxes are read once, here, so the caption and the SQL condition of one run use the
        // same period.
        first_ = part.TxDt_Interval[0]->CDateYMD();
        last_ = part.TxDt_Interval[1]->CDateYMD();
    }

protected:
    QString PeriodText() const override { return PeriodCaption(first_, last_); }

    // The three queries: the month's employees with their output records of the
    // period (piece work only), phases, extension rows and work places.
    QString Statement(const QString& columns, const QString& extra, const QString& order) const {
        const ListContext& ctx = Library();
        // Ties each of the four other tables to the employee row on unit, year and month, twelve
        // conditions in all, the first being " AND Rt.Cod_Unit=Ps.Cod_Unit". Dropping one would
        // pair an employee with rows of other months or units and multiply the records.
        QString key;
        for (const char* alias : {"Rt", "Pr", "Ex", "Lm"})
            for (const char* f : {"Cod_Unit", "Anul", "Luna"})
                key += QStringLiteral(" AND %1.%2=Ps.%2").arg(QLatin1String(alias), QLatin1String(f));
        // These are inner joins: an employee without an extension row or a work place for the
        // month drops out of the list, and so does an output record whose phase is not among the
        // products. Records with a null Model are left out here and are the ones the tariff lists
        // take. The extra text is appended as it stands, so it must be empty or begin with " AND
        // ".
        return QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + ctx.Table(QStringLiteral("Corvalt")) +
               QStringLiteral(" Ps, ") + ctx.Table(QStringLiteral("Realizat")) + QStringLiteral(" Rt, ") +
               ctx.Table(QStringLiteral("Produse")) + QStringLiteral(" Pr, ") + ctx.Table(QStringLiteral("Extensii")) +
               QStringLiteral(" Ex, ") + ctx.Table(QStringLiteral("LocMunca")) + QStringLiteral(" Lm WHERE Ps.Cod_Unit=") +
               ctx.Unit() + QStringLiteral(" AND Ps.Anul=") + QString::number(ctx.GCf_A_s) +
               QStringLiteral(" AND Ps.Luna=") + QString::number(ctx.GCf_L_s) + key +
               QStringLiteral(" AND Pr.Model=Rt.Model AND Pr.Nr_Faza=Rt.Nr_Faza AND Ps.Marca=Rt.Marca AND "
                              "Ps.Marca=Ex.Marca AND Ps.Cod_LocM=Lm.Cod_LocM AND Rt.Model IS NOT NULL AND ") +
               PeriodCondition(first_, last_) + extra + QStringLiteral(" ORDER BY ") + order;
    }

    // Set once by the constructor; the subclasses derive their columns, captions and order from
    // it.
    RealisationKind kind_;
    // Year-month-day texts of the two boxes, kept as text and turned into dates only when the
    // condition or the caption is built.
    QString first_, last_;
};

// ------------------------------------------------------------ the detailed lists

class DetailList : public RealisationList {
public:
    using RealisationList::RealisationList;

protected:
    // Separates the two detailed lists. The query, the headings and the row layout all ask this
    // one question, so they cannot disagree within a run.
    bool byDay() const { return kind_ == RealisationKind::DetZilMod; }

    QString Title() const override {
        return byDay() ? QStringLiteral("Lista realizarilor la angajati (din bucati-faze) - detaliat pe zile si modele")
                       : QStringLiteral("Lista realizarilor la angajati (din bucati-faze) - detaliat pe modele si faze");
    }

    // Both orders begin with Ps.Marca, because Body opens an employee line at each change of that
    // number. After it, one list goes by date and then model, the other by model and phase and
    // then date.
    Recordset Query() override {
        if (byDay()) {
            // The employee box reaches the statement only as the number it starts with.
            QString extra;
            // An empty box adds no condition and lists every employee. A text such as "125 abc"
            // filters on 125. The list by model and phase does not look at this box.
            if (!part_.DBMarca->Text().isEmpty())
                extra = QStringLiteral(" AND Ps.Marca=") +
                        QString::number(corvalt::plugins::listcore::LeadingNumber(part_.DBMarca->Text()));
            return Rcs(Statement(QStringLiteral("Ps.Marca, Ps.Nume_Pren, Rt.Model, Rt.Nr_Faza, Rt.Data, Rt.Ora_Start, "
                                                "Rt.Min_Start, Rt.Ora_Stop, Rt.Min_Stop, Rt.Ore, Rt.Buc_Faza, Rt.Ore_Ech, "
                                                "Pr.Desc_Faza, Ex.Sch, Ex.Ech, Lm.Den_LocM"),
                                 extra,
                                 QStringLiteral("Ps.Marca, Rt.Data, Rt.Model, Rt.Nr_Faza, Rt.Ora_Start, Rt.Min_Start")),
                       "DetZilMod", false, true);
        }
        return Rcs(Statement(QStringLiteral("Ps.Marca, Ps.Nume_Pren, Rt.Data, Rt.Model, Rt.Nr_Faza, Rt.Ora_Start, "
                                            "Rt.Min_Start, Rt.Ora_Stop, Rt.Min_Stop, Rt.Ore, Rt.Buc_Faza, Rt.Real_Faza, "
                                            "Rt.LeiRz_Faza, Rt.Ore_Ech, Pr.Desc_Faza, Lm.Den_LocM, Ex.Sch, Ex.Ech"),
                             QString(),
                             QStringLiteral("Ps.Marca, Rt.Model, Rt.Nr_Faza, Rt.Data, Rt.Ora_Start, Rt.Min_Start")),
                   "DetModFz", true, true);
    }

    void Headings() override {
        if (byDay()) {
            // Each caption gives its row, its column, its text and, when not 0, the last column it
            // covers: "NrCrt" runs over columns 1 to 3, "Marca" stays in column 5. Row 1 names the
            // cells of the employee line and row 2 those of the record line, over the same fifteen
            // columns, so moving a cell in Body means moving its caption and alignment here.
            HeadingBlock(15,
                         {{1, 1, "NrCrt", 3, kNone, 0},
                          {1, 5, "Marca", 0, kNone, 0},
                          {1, 6, "Nume si prenume", 8, kNone, 0},
                          {1, 9, "Loc de munca", 11, kNone, 0},
                          {1, 12, "Sch.", 0, kNone, 0},
                          {1, 13, "Ech.", 0, kNone, 0},
                          {2, 3, "NrCrtRz", 4, kNone, 0},
                          {2, 5, "Data", 6, kNone, 0},
                          {2, 7, "Model", 0, kNone, 0},
                          {2, 8, "NrFaza", 0, kNone, 0},
                          {2, 9, "Descriere", 0, kNone, 0},
                          {2, 10, "Intre", 12, kNone, 0},
                          {2, 13, "OreLuc", 0, kNone, 0},
                          {2, 14, "Buc", 0, kNone, 0},
                          {2, 15, "OreEch", 0, kNone, 0}},
                         {0.5, 0.5, 5, 0.5, 5, 5, 16, 5, 16, 5, 1, 5, 6, 10, 13},
                         {{3, kRight}, {4, kRight}, {5, kCentre}, {10, kRight}, {11, kCentre}, {12, kRight},
                          {13, kRight}, {14, kRight}, {15, kRight}});
            return;
        }
        // The layout by model and phase keeps the same fifteen columns, since Body writes most
        // cells of both lists with the same column numbers; only the captions, widths and
        // alignments differ.
        HeadingBlock(15,
                     {{1, 1, "NrCrt", 3, kRight, 0},
                      {1, 4, "Marca", 5, kRight, 0},
                      {1, 6, "Nume", 8, kLeft, 0},
                      {1, 9, "Loc de munca", 11, kLeft, 0},
                      {1, 12, "Sch.", 0, kNone, 0},
                      {1, 13, "Ech.", 0, kNone, 0},
                      {2, 3, "NrReal", 4, kRight, 0},
                      {2, 5, "Data", 6, kNone, 0},
                      {2, 7, "Model", 0, kNone, 0},
                      {2, 8, "NrFaza", 0, kNone, 0},
                      {2, 10, "Intre", 12, kNone, 0},
                      {2, 13, "OreLuc", 0, kNone, 0},
                      {2, 14, "Buc", 0, kNone, 0},
                      {2, 15, "OreEch", 0, kNone, 0}},
                     {0.5, 0.5, 5.5, 0.5, 6, 4.5, 16, 5, 1, 5, 1, 5, 6, 10, 11},
                     {{2, kRight}, {5, kCentre}, {10, kRight}, {11, kCentre}, {12, kRight}, {13, kRight},
                      {14, kRight}, {15, kRight}});
    }

    // One pass with a single level of grouping. Two employees with 2 and 3 records give employee
    // numbers 1 and 2 and record numbers 1 to 5: the record count runs through the whole list and
    // does not restart.
    void Body(const Recordset& rs) override {
        const ListContext& ctx = Library();
        // Makes the first record open an employee line even if its Marca is 0, the starting value
        // of marca.
        bool any = false;
        qint64 marca = 0;
        int employees = 0;
        int records = 0;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            const qint64 m = whole(field(rs, "Marca"));
            if (!any || m != marca) {
                // This rule goes under the previous row and the next one under the new row, which
                // frames the employee line above and below.
                ruleUnder(row_, 2, 15, 1);
                const int32_t r = appendRow();
                ruleUnder(r, 2, 15, 1);
                ++employees;
                ctx.setStatus(QStringLiteral("Marca : ") + QString::number(m));
                // The ordinal sits in column 3 in the list by day and in columns 2 and 3, merged,
                // in the other.
                if (byDay()) {
                    cell(r, 3, QString::number(employees));
                } else {
                    cell(r, 2, QString::number(employees));
                    span(r, 2, 3);
                    align(r, 2, kRight);
                }
                cell(r, 4, QString::number(m));
                span(r, 4, 5);
                align(r, 4, kRight);
                cell(r, 6, stored(field(rs, "Nume_Pren")));
                span(r, 6, 8);
                cell(r, 9, stored(field(rs, "Den_LocM")));
                span(r, 9, 11);
                cell(r, 12, stored(field(rs, "Sch")));
                cell(r, 13, stored(field(rs, "Ech")));
                marca = m;
                any = true;
            }
            // Every record gets its own row, including the one that has just opened an employee
            // line; the fields are read from the same record both times.
            const int32_t r = appendRow();
            ++records;
            if (byDay()) {
                cell(r, 3, QString::number(records));
                span(r, 3, 4);
            } else {
                cell(r, 2, QString::number(records));
                span(r, 2, 4);
            }
            cell(r, 5, dayText(field(rs, "Data")));
            span(r, 5, 6);
            cell(r, 7, stored(field(rs, "Model")));
            cell(r, 8, fourDigits(whole(field(rs, "Nr_Faza"))));
            align(r, 8, kRight);
            cell(r, 9, stored(field(rs, "Desc_Faza")));
            align(r, 9, kLeft);
            cell(r, 10, clock(field(rs, "Ora_Start"), field(rs, "Min_Start")));
            cell(r, 11, QStringLiteral("-"));
            cell(r, 12, clock(field(rs, "Ora_Stop"), field(rs, "Min_Stop")));
            cell(r, 13, RowHours(field(rs, "Ore")));
            cell(r, 14, stored(field(rs, "Buc_Faza")));
            cell(r, 15, stored(field(rs, "Ore_Ech")));
        }
        // The closing rule spans all fifteen columns, from column 1, and is heavier than the rules
        // between employees.
        ruleUnder(row_, 1, 15, 2);
    }
};

// ------------------------------------------------------------ the lists with totals

class TotalsList : public RealisationList {
public:
    using RealisationList::RealisationList;

protected:
    // Separates the consolidated list, one row per phase, from the list that prints each record
    // before its totals.
    bool cent() const { return kind_ == RealisationKind::CentModFz; }
    // The consolidated list needs an eleventh column only when CuSalVal is above 0, because euro
    // and lei then stand side by side. Headings and NivValCent test the same value and have to
    // stay in step with this count.
    int cols() const { return cent() ? (Month().CuSalVal > 0 ? 11 : 10) : 12; }
    // Phase is level 1, model 2, employee 3 and the whole list 4; close, totals and LevelTotal use
    // the same numbers.
    int Levels() const override { return 4; }

    QString Title() const override {
        return cent() ? QStringLiteral("Lista realizarilor la angajati (din bucati-faze) - centralizat pe modele si faze")
                      : QStringLiteral("Lista realizarilor la angajati (din bucati-faze) - cu total pe faze si modele");
    }

    Recordset Query() override {
        // Body closes a group as soon as Marca, Model or Nr_Faza changes, so these must remain the
        // first three keys, in this order. With the date ahead of the phase, one phase would be
        // closed and reopened several times.
        const QString order = QStringLiteral("Ps.Marca, Rt.Model, Rt.Nr_Faza, Rt.Data, Rt.Ora_Start, Rt.Min_Start");
        if (cent())
            return Rcs(Statement(QStringLiteral("Ps.Marca, Ps.Nume_Pren, Rt.Data, Rt.Model, Rt.Nr_Faza, Rt.Ore, "
                                                "Rt.Buc_Faza, Rt.Ore_Ech, Pr.Desc_Faza, Rt.Real_Faza, Rt.LeiRz_Faza, "
                                                "Lm.Den_LocM, Ex.Sch, Ex.Ech"),
                                 QString(), order),
                       "DetModFzCent", true, false);
        return Rcs(Statement(QStringLiteral("Ps.Marca, Ps.Nume_Pren, Rt.Data, Rt.Model, Rt.Nr_Faza, Rt.Ora_Start, "
                                            "Rt.Min_Start, Rt.Ora_Stop, Rt.Min_Stop, Rt.Ore, Rt.Buc_Faza, Rt.Real_Faza, "
                                            "Rt.LeiRz_Faza, Rt.Ore_Ech, Pr.Desc_Faza, Lm.Den_LocM, Ex.Sch, Ex.Ech"),
                             QString(), order),
                   "DetModFz", true, true);
    }

    void BeforeHeaderTexts() override {
        // The list with every record adds many more rows than the consolidated one, and only for
        // it is drawing switched off while the grid fills. Body turns repainting on and batch
        // drawing off again after its last row.
        if (cent()) return;
        grid_->SetAutoRefresh(false);
        grid_->SetRepaint(false);
        grid_->SetBatchDraw(true);
    }

    void Headings() override {
        if (!cent()) {
            HeadingBlock(12,
                         {{1, 1, "NrCrt", 2, kRight, 0},
                          {1, 3, "Marca", 0, kNone, 0},
                          {1, 4, "Nume", 0, kLeft, 0},
                          {1, 6, "", 8, kLeft, 0},
                          {1, 9, "Loc de munca", 10, kLeft, 0},
                          {1, 11, "Sch.", 0, kNone, 0},
                          {1, 12, "Ech.", 0, kNone, 0},
                          {2, 7, "NrReal", 0, kRight, 1},
                          {2, 8, "Data", 0, kNone, 0},
                          {2, 9, "OreLucrat", 0, kNone, 0},
                          {2, 10, "Buc", 0, kNone, 0},
                          {2, 11, "OreEch", 12, kNone, 0}},
                         {0.5, 6, 6, 6, 2.5, 4.5, 7, 10, 10.5, 10, 5.5, 5.5},
                         {{2, kRight}, {8, kCentre}, {9, kRight}, {10, kRight}, {11, kRight}, {12, kRight}});
            // "NrReal" is right-aligned on both axes' calls.
            grid_->SetCellAlignment(0, 0, 2, 7, kRight);
            return;
        }
        // The money columns depend on this value, so the captions, widths and alignments are
        // collected in vectors and completed below before the block is drawn.
        const int16_t cuSalVal = Month().CuSalVal;
        std::vector<Heading> captions = {{1, 1, "NrCrt", 2, kRight, 0},       {1, 4, "Nume", 0, kLeft, 0},
                                         {1, 7, "Loc de munca", 8, kLeft, 0}, {1, 9, "Sch.", 0, kNone, 0},
                                         {1, 10, "Ech.", 0, kNone, 0},        {2, 3, "Model / Faza / Descriere", 5, kLeft, 0},
                                         {2, 6, "OreLucrat", 0, kNone, 0},    {2, 7, "Buc", 0, kNone, 0},
                                         {2, 8, "OreEch", 0, kNone, 0}};
        std::vector<double> widths = {0.5, 6, 6, 6, 16, 10, 10, 10.5, 7, 7};
        std::vector<std::pair<int, int>> aligns = {{4, kRight},  {6, kRight}, {7, kRight},
                                                   {8, kRight},  {9, kRight}, {10, kRight}};
        // Above 0, euro covers columns 9 and 10 and lei gets column 11, with width 14 added at the
        // end. Otherwise lei starts in column 9, and its caption reaches column 10 only when the
        // value is exactly 0.
        if (cuSalVal > 0) {
            captions.push_back({2, 9, "Realiz. euro", 10, kNone, 0});
            captions.push_back({2, 11, "Lei", 0, kNone, 0});
            widths.push_back(14);
            aligns.push_back({11, kRight});
        } else {
            captions.push_back({2, 9, "Lei", cuSalVal == 0 ? 10 : 0, kNone, 0});
            // Index 8 is column 9, since the vector counts from 0; its width goes from 7 to 14 to
            // hold the lei amount.
            widths[8] = 14;
        }
        HeadingBlock(cols(), captions, widths, aligns);
        cell(1, 3, QStringLiteral("Marca"));
        grid_->SetCellAlignment(1, 0, 0, 3, kRight);
    }

    // The totals of one level on a row.
    void NivValTot(const Recordset& rs, int level, int32_t r) {
        cell(r, 9, HoursMinutes(LevelTotal(rs, QStringLiteral("Ore"), level)));
        // Pieces are shown on the phase rows only; on model, employee and general rows column 10
        // stays empty.
        if (level == 1) cell(r, 10, corvalt::Format(Value(LevelTotal(rs, QStringLiteral("Buc_Faza"), 1)), QStringLiteral("######0")));
        cell(r, 11, equivalent(rs, level));
        span(r, 11, 12);
    }

    // A phase row shows pieces in column 7 and equivalent hours in column 8. Higher levels show no
    // pieces, so the equivalent hours take both columns.
    void NivValCent(const Recordset& rs, int level, int32_t r) {
        cell(r, 6, HoursMinutes(LevelTotal(rs, QStringLiteral("Ore"), level)));
        if (level == 1) {
            cell(r, 7, corvalt::Format(Value(LevelTotal(rs, QStringLiteral("Buc_Faza"), 1)), QStringLiteral("######0")));
            cell(r, 8, equivalent(rs, level));
        } else {
            cell(r, 7, equivalent(rs, level));
            span(r, 7, 8);
        }
        // The lei amount has two decimals when InRON is 0 and four otherwise: 12.5 prints as 12.50
        // or as 12.5000.
        const QString mask =
            Library().InRON == 0 ? QStringLiteral("##########0.00") : QStringLiteral("########0.0000");
        const Value lei(LevelTotal(rs, QStringLiteral("LeiRz_Faza"), level));
        // The same test as in cols() and Headings: column 11 exists only in the first branch.
        if (Month().CuSalVal > 0) {
            cell(r, 9, corvalt::Format(Value(LevelTotal(rs, QStringLiteral("Real_Faza"), level)),
                                       QStringLiteral("######0.000000")));
            span(r, 9, 10);
            cell(r, 11, corvalt::Format(lei, mask));
        } else {
            cell(r, 9, corvalt::Format(lei, mask));
            span(r, 9, 10);
        }
    }

    // The setting MkTEch decides whether the equivalent hours also show seconds; it applies to
    // total rows only, as the record lines print the stored value.
    QString equivalent(const Recordset& rs, int level) const {
        const double v = LevelTotal(rs, QStringLiteral("Ore_Ech"), level);
        return Month().MkTEch != 0 ? HoursMinutesSeconds(v) : HoursMinutes(v);
    }

    void totals(const Recordset& rs, int level, int32_t r) {
        if (cent())
            NivValCent(rs, level, r);
        else
            NivValTot(rs, level, r);
    }

    void employeeLine(const Recordset& rs, int employees) {
        const int c = cols();
        const int32_t r = appendRow();
        // The number, name and work place come from the current record, so the cursor must already
        // stand on the first record of the new employee.
        const qint64 m = whole(field(rs, "Marca"));
        Library().setStatus(QStringLiteral("Marca : ") + QString::number(m));
        if (!cent()) ruleUnder(r - 1, 2, c, 1);
        ruleUnder(r, 2, c, 1);
        cell(r, 2, QString::number(employees));
        align(r, 2, kRight);
        cell(r, 3, QString::number(m));
        align(r, 3, kRight);
        cell(r, 4, stored(field(rs, "Nume_Pren")));
        if (cent()) {
            span(r, 4, 6);
            align(r, 4, kLeft);
            cell(r, 7, stored(field(rs, "Den_LocM")));
            span(r, 7, 8);
            align(r, 7, kLeft);
            cell(r, 9, stored(field(rs, "Sch")));
            cell(r, 10, stored(field(rs, "Ech")));
        } else {
            span(r, 4, 8);
            cell(r, 9, stored(field(rs, "Den_LocM")));
            span(r, 9, 10);
            align(r, 9, kLeft);
            cell(r, 11, stored(field(rs, "Sch")));
            cell(r, 12, stored(field(rs, "Ech")));
        }
    }

    // The model line (consolidated list) or the model-and-phase line.
    void openingLine(const Recordset& rs) {
        const int32_t r = appendRow();
        const QString model = QStringLiteral("MODEL : ") + stored(field(rs, "Model"));
        // The consolidated list opens with a line per model and prints a phase only when it
        // closes. The other list opens each phase with a line naming both model and phase.
        if (cent()) {
            ruleUnder(r - 1, 3, cols(), 1);
            ruleUnder(r, 3, cols(), 1);
            cell(r, 3, model);
            span(r, 3, 5);
            align(r, 3, kLeft);
            return;
        }
        ruleUnder(r - 1, 4, 12, 1);
        ruleUnder(r, 4, 12, 1);
        cell(r, 4, model);
        span(r, 4, 7);
        cell(r, 8, QStringLiteral(" FAZA : ") + fourDigits(whole(field(rs, "Nr_Faza"))));
        span(r, 8, 9);
        align(r, 8, kLeft);
    }

    // The caller passes a number that runs through the whole list, not one per phase.
    void recordLine(const Recordset& rs, int records) {
        const int32_t r = appendRow();
        cell(r, 7, QString::number(records));
        cell(r, 8, dayText(field(rs, "Data")));
        cell(r, 9, RowHours(field(rs, "Ore")));
        cell(r, 10, stored(field(rs, "Buc_Faza")));
        cell(r, 11, stored(field(rs, "Ore_Ech")));
        span(r, 11, 12);
    }

    // Closing the group of `level` (1 phase, 2 model, 3 employee).
    void close(const Recordset& rs, int level, bool reset) {
        // Carries the sums of the closing level into the next one, and must come before the reset
        // below. If two phases of a model hold 3 and 5 hours, closing the first brings the model
        // to 3 and closing the second to 8.
        AddLevelTotals(rs, level + 1, false);
        const int32_t r = appendRow();
        const int c = cols();
        if (level == 1) {
            if (cent()) {
                // By now the cursor is on the first record of the next group, or past the end, so
                // the names of the closing group come from the remembered members and not from the
                // record set.
                cell(r, 4, fourDigits(faza_));
                cell(r, 5, desc_);
            } else {
                ruleUnder(r - 1, 4, c, 1);
                ruleUnder(r, 4, c, 1);
                cell(r, 4, QStringLiteral("TOTAL FAZA : ") + fourDigits(faza_));
                span(r, 4, 7);
            }
        } else if (level == 2) {
            ruleUnder(r - 1, 3, c, 1);
            ruleUnder(r, 3, c, 1);
            cell(r, 3, QStringLiteral("TOTAL MODEL : ") + model_);
            span(r, 3, cent() ? 5 : 7);
            align(r, 3, kLeft);
        } else {
            if (cent()) ruleUnder(r - 1, 2, c, 1);
            ruleUnder(r, 2, c, 1);
            cell(r, 2, QStringLiteral("TOTAL MARCA : ") + QString::number(marca_));
            span(r, 2, 4);
            align(r, 2, cent() ? kLeft : kRight);
        }
        totals(rs, level, r);
        // Empties the level for the next group. The closings after the last record pass false, as
        // nothing more is added to those levels.
        if (reset) ResetLevelTotals(rs, level, false);
    }

    // Takes over the keys of the current record. The phase is always renewed, because any change
    // of group starts a new phase; employee and model only when the caller says they changed. It
    // has to run after the total rows, which print the old values.
    void remember(const Recordset& rs, bool employee, bool model) {
        if (employee) marca_ = whole(field(rs, "Marca"));
        if (model) model_ = stored(field(rs, "Model"));
        faza_ = whole(field(rs, "Nr_Faza"));
        desc_ = stored(field(rs, "Desc_Faza"));
    }

    void Body(const Recordset& rs) override {
        // The first record is read before the loop tests for the end, so this method needs a
        // record set with at least one record.
        rs->MoveFirst();
        remember(rs, true, true);
        int employees = 1;
        int records = 0;
        employeeLine(rs, employees);
        openingLine(rs);
        for (; !rs->Eof(); rs->MoveNext()) {
            const qint64 m = whole(field(rs, "Marca"));
            const QString model = stored(field(rs, "Model"));
            const qint64 faza = whole(field(rs, "Nr_Faza"));
            // All three keys are compared because a phase number can repeat: phase 10 of model A
            // followed by phase 10 of model B is a change of group although the number is the
            // same.
            if (faza != faza_ || model != model_ || m != marca_) {
                if (m != marca_) {
                    // Closed from the inside out, since each closing feeds the level above;
                    // closing the employee before the model would leave the last model out of the
                    // employee total.
                    close(rs, 1, true);
                    close(rs, 2, true);
                    close(rs, 3, true);
                    employeeLine(rs, ++employees);
                    remember(rs, true, true);
                    // The consolidated list writes a model line here and at a change of model, but
                    // none for a new phase. The other list gets its opening line further down,
                    // after any change.
                    if (cent()) openingLine(rs);
                } else if (model != model_) {
                    close(rs, 1, true);
                    close(rs, 2, true);
                    remember(rs, false, true);
                    if (cent()) openingLine(rs);
                } else {
                    close(rs, 1, true);
                    remember(rs, false, false);
                }
                if (!cent()) openingLine(rs);
            }
            // Added after the closings, so that the record counts in its own group and not in the
            // one just finished.
            AddLevelTotals(rs, 1, false);
            if (!cent()) recordLine(rs, ++records);
        }
        // The last phase, model and employee have no following record to close them. Closing the
        // employee also carries its sums into level 4, which the general row then prints.
        close(rs, 1, false);
        close(rs, 2, false);
        close(rs, 3, false);
        const int32_t r = appendRow();
        cell(r, 1, QStringLiteral("TOTAL GENERAL :"));
        span(r, 1, cent() ? 3 : 5);
        totals(rs, 4, r);
        ruleUnder(r, 1, cols(), 2);
        grid_->SetRepaint(true);
        grid_->SetBatchDraw(false);
    }

    // Keys and phase description of the group being summed, read by close after the cursor has
    // left the group.
    qint64 marca_ = 0;
    QString model_;
    qint64 faza_ = 0;
    QString desc_;
};

}  // namespace

// The two detailed kinds share one class; any other kind goes to the lists with totals. The list
// object lives only for the length of Run.
void RunRealisationList(ListPanel& part, RealisationKind kind) {
    if (kind == RealisationKind::DetZilMod || kind == RealisationKind::DetModFz)
        DetailList(part, kind).Run();
    else
        TotalsList(part, kind).Run();
}

}  // namespace corvalt::plugins::quillar929
