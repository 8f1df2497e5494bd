/*
 * Prints the month's productivity list of one plant group as a four-column grid. The class
 * supplies the texts, the query, the headings and the rows, and the inherited Run drives them.
 * Query calls a stored procedure and then selects the groups with their lines; the two steps must
 * keep that order, because the call computes what the select reads. Body walks the record set once
 * and relies on its order to rule off one model from the next.
 */
#include "plugins/lists/production/ProductivityLists.h"

#include "data/DBConnection.h"
#include "data/RoutineRegistry.h"
#include "platform/print/TabulorGrid.h"
#include "plugins/lists/core/ListContext.h"
#include "plugins/lists/core/ListFrame.h"
#include "plugins/lists/production/ListCells.h"
#include "plugins/lists/production/ListPanel.h"
#include "plugins/lists/production/ProductionFrame.h"

namespace corvalt::plugins::quillar929 {

namespace {

using corvalt::Value;
using corvalt::plugins::listcore::Library;
using corvalt::plugins::listcore::ListContext;
using namespace cells;

inline constexpr const char* kProcedure = "Corvalt_Tervald_CalculProductivity";

class ProductivityList : public ProductionList {
public:
    ProductivityList(ListPanel& part, int group) : ProductionList(part), group_(group) {}

protected:
    QString Title() const override {
        return group_ == 1 ? QStringLiteral("Lista: Productivity metric Ploven")
                           : QStringLiteral("Lista: Productivity metric Drimset");
    }
    QString PeriodText() const override {
        const ListContext& ctx = Library();
        return QStringLiteral("luna : ") + corvalt::plugins::listcore::LunAn(ctx.GCf_L_s, ctx.GCf_A_s, QStringLiteral("."));
    }
    QString FetchingText() const override { return QStringLiteral("Asteptati... Se executa procedura de calcul ore ... "); }

    // The client's routine first, with the unit, year, month and group; a failure
    // of its call ends the list through the frame (reported, the busy flag off).
    Recordset Query() override {
        ListContext& ctx = Library();
        part_.ExecLog(QStringLiteral("execute ") + QLatin1String(kProcedure) + QLatin1Char(' ') + ctx.Unit() +
                      QStringLiteral(", ") + QString::number(ctx.GCf_A_s) + QStringLiteral(", ") +
                      QString::number(ctx.GCf_L_s) + QStringLiteral(", ") + QString::number(group_) + QLatin1Char(' '));
        // The procedure takes its arguments by position: unit, year, month, group, the same order
        // as in the logged text. The unit goes in as a number here but as its own text in the
        // select below; toInt gives 0 for text that is not a number.
        stravon::RoutineArgs args = {Value(int32_t(ctx.Unit().toInt())), Value(int32_t(ctx.GCf_A_s)),
                                     Value(int32_t(ctx.GCf_L_s)), Value(int32_t(group_))};
        stravon::CallProcedure(ctx.DBConn, QLatin1String(kProcedure), args);
        const QString arh = ctx.Arh();
        // The left join keeps a group that has no lines: it still gives one row, with um,
        // Description and valoare null. The two order keys decide the printed sequence, and Body
        // draws a rule at each change of model in it, so a model scattered through the order would
        // be ruled off more than once.
        return Rcs(QStringLiteral(" select grupe.model Model, grupe.faze Faze, grupe.denumire Product_line, "
                                  "linii.um, linii.denumire Description, linii.valoare FROM p") +
                       arh + QStringLiteral("TervaldProductivityGroups grupe left join p") + arh +
                       QStringLiteral("TervaldProductivityLines linii on grupe.cod_unit=linii.cod_unit and "
                                      "grupe.anul=linii.anul and grupe.luna=linii.luna and grupe.id=linii.idgrupa "
                                      "WHERE grupe.Cod_Unit=") +
                       ctx.Unit() + QStringLiteral(" AND grupe.Anul=") + QString::number(ctx.GCf_A_s) +
                       QStringLiteral(" AND grupe.Luna=") + QString::number(ctx.GCf_L_s) +
                       QStringLiteral(" AND grupe.grupa=") + QString::number(group_) +
                       QStringLiteral(" order by grupe.ordine, linii.ordine"),
                   group_ == 1 ? "GetLsProductivityGrupa1" : "GetLsProductivityGrupa2", true, true,
                   QStringLiteral("Eraore - "));
    }

    // One caption row: four columns, a thick line over and under it.
    void Headings() override {
        grid_->SetTextFont(3, 0, 0, font_);
        grid_->HideCols(0, 0, true);
        grid_->HideRows(0, 0, true);
        grid_->InsertCols(1, 4);
        grid_->InsertRows(1, 1);
        grid_->SetBordersWidth(1, 1, 1, 4, 2, 2);
        grid_->SetBordersWidth(1, 1, 1, 4, 4, 2);
        const char* captions[4] = {"Product line", "Description", "UM", "Valoare"};
        const double widths[4] = {25, 50, 6, 10};
        // Grid columns count from 1 and the arrays from 0: column 4 takes captions[3], "Valoare",
        // with width 10, and is the one aligned right.
        for (int c = 1; c <= 4; ++c) {
            cell(1, c, QLatin1String(captions[c - 1]));
            width(c, widths[c - 1]);
            grid_->SetCellAlignment(1, 0, 0, c, c == 4 ? kRight : kLeft);
        }
        for (int r = 1; r <= 2; ++r) grid_->SetTextFont(2, r, 0, font_);
    }

    // Models A, null, A, B give four rows and one rule between groups, drawn when B arrives; the
    // empty starting model keeps a rule from appearing before the first row.
    void Body(const Recordset& rs) override {
        QString model;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            const Value m = field(rs, "Model");
            part_.ExecLog(model + QLatin1Char(';') + stored(m));
            // A record without a model stays in the group before it.
            if (!m.isNull() && stored(m) != model) {
                // Drawn before appendRow, while row_ is still the last row of the model that ends.
                if (!model.isEmpty()) ruleUnder(row_, 1, 4, 2);
                model = stored(m);
            }
            const int32_t r = appendRow();
            cell(r, 1, stored(field(rs, "Product_line")));
            cell(r, 2, stored(field(rs, "Description")));
            cell(r, 3, stored(field(rs, "um")));
            cell(r, 4, stored(field(rs, "valoare")));
        }
        ruleUnder(row_, 1, 4, 2);
    }

private:
    // Passed to the procedure and the select unchanged; the title and the query name only tell 1
    // from everything else.
    int group_;
};

}  // namespace

void LsProductivity(ListPanel& part, int group) {
    ProductivityList(part, group).Run();
}

}  // namespace corvalt::plugins::quillar929
