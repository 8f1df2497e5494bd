/*
 * Prints two lists of the selected month from one shared SELECT: a line per employee, and the
 * headcount per group of ledger, network, account association and cost centres. employeesOfMonth
 * builds that SELECT and works out the employment state and the active flag in SQL. The first list
 * runs it with an order added; the second wraps it as a derived table and sums over it.
 * CostCentreList holds the period text, the query call and the two-row headings for both. Unit,
 * month, connection and archive choice come from the Library() context, so they must be set before
 * a list runs.
 */
#include "plugins/lists/production/CostCentreLists.h"

#include "data/DBConnection.h"
#include "data/Dialect.h"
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

// Year * 12 + month of a date expression.
QString monthNumber(const stravon::DBConnection& conn, const QString& date) {
    // Gives consecutive months consecutive numbers, so months compare with a plain <= even across
    // a year end: December 2023 is 2023*12+12=24288 and January 2024 is 24289. The outer brackets
    // keep the sum whole inside a larger expression.
    return QStringLiteral("(") + stravon::Dialect::YearOf(conn, date) + QStringLiteral("*12+") +
           stravon::Dialect::MonthOf(conn, date) + QLatin1Char(')');
}

// The employees of the month with their employment state ("Stare"), active flag
// ("Activ") and hours worked ("OreLucrate"); `extra` adds columns and joins.
QString employeesOfMonth(const QString& columns, const QString& joins) {
    // Returns the SELECT without an ORDER BY, because one caller puts it inside a derived table; a
    // caller that needs an order appends it. `columns` comes first in the select list and must not
    // be empty, since a comma follows it; `joins` starts with its own blank and may be empty.
    const ListContext& ctx = Library();
    const stravon::DBConnection& conn = *ctx.DBConn;
    const QString n = QString::number(int(ctx.GCf_A_s) * 12 + int(ctx.GCf_L_s));
    // The suspension that covers the month, the latest one by its start; of two
    // starting the same day, the larger type.
    auto covers = [&](const char* a) {
        // True when the start month is not after n and the end month not before it. DataRevenire
        // counts before DataEnd, and the month of that date still counts as covered. With both
        // dates null the comparison is null, so the suspension does not match.
        const QString alias = QLatin1String(a);
        return monthNumber(conn, alias + QStringLiteral(".DataStart")) + QStringLiteral("<=") + n +
               QStringLiteral(" AND ") +
               monthNumber(conn, QStringLiteral("COALESCE(") + alias + QStringLiteral(".DataRevenire,") + alias +
                                     QStringLiteral(".DataEnd)")) +
               QStringLiteral(">=") + n;
    };
    // The GROUP BY leaves one row per employee, so the LEFT JOIN further down cannot print anybody
    // twice. The condition stands in both the outer and the inner query: the inner one finds the
    // latest start among covering suspensions, the outer one keeps out others that do not cover
    // the month.
    const QString suspension =
        QStringLiteral("(SELECT Cs.Cod_Unit, Cs.Marca, MAX(Cs.idTipSuspendare) AS Tip FROM pCSTot Cs WHERE ") +
        covers("Cs") +
        QStringLiteral(" AND Cs.DataStart=(SELECT MAX(C2.DataStart) FROM pCSTot C2 WHERE C2.Cod_Unit=Cs.Cod_Unit AND "
                       "C2.Marca=Cs.Marca AND ") +
        covers("C2") + QStringLiteral(") GROUP BY Cs.Cod_Unit, Cs.Marca)");
    // Counted per employee and month before the join, for the same reason: two matching rows in
    // FoiBoala give Nr=2 on one line, not two lines.
    const QString sick = QStringLiteral("(SELECT Cod_Unit, Anul, Luna, Marca, COUNT(*) AS Nr FROM ") +
                         ctx.Table(QStringLiteral("FoiBoala")) +
                         QStringLiteral(" WHERE CodIAS IN ('08', '15') GROUP BY Cod_Unit, Anul, Luna, Marca)");
    // The order of the cases decides the text. A covering suspension wins over everything; without
    // one, a row in the sick list wins over a leaving date, and a DataPlec in the month itself or
    // earlier gives 'Plecat'. A type without a branch, 3 for example, gives an empty state.
    const QString state =
        QStringLiteral("CASE COALESCE(Su.Tip, 0) WHEN 0 THEN CASE WHEN COALESCE(Fb.Nr, 0)>0 THEN "
                       "'CM sarcina/risc maternal' WHEN Pn.DataPlec IS NOT NULL AND ") +
        monthNumber(conn, QStringLiteral("Pn.DataPlec")) + QStringLiteral("<=") + n +
        QStringLiteral(" THEN 'Plecat' ELSE 'Activ' END WHEN 1 THEN 'Conc crestere copil' WHEN 2 THEN "
                       "'Conc fara salar' WHEN 5 THEN 'Conc formare profesionala' WHEN 6 THEN 'Detasare' WHEN 7 THEN "
                       "'Alte suspendari' ELSE '' END");
    // Gives 1 under the same conditions that make the state 'Activ', so a change to one expression
    // needs the same change in the other. The IS NOT NULL test matters under the NOT: without it a
    // null DataPlec would make the whole condition null, and employees with no leaving date would
    // count as 0.
    const QString active = QStringLiteral("CASE WHEN COALESCE(Su.Tip, 0)=0 AND COALESCE(Fb.Nr, 0)=0 AND NOT (Pn.DataPlec "
                                          "IS NOT NULL AND ") +
                           monthNumber(conn, QStringLiteral("Pn.DataPlec")) + QStringLiteral("<=") + n +
                           QStringLiteral(") THEN 1 ELSE 0 END");
    // The user's work-place and VIP restrictions, as the host composes them.
    QString access;
    // The text is put straight after the last WHERE condition, so it has to bring its own leading
    // AND. Without a host variable store no restriction is added.
    if (ctx.pHostVar) access = stored(ctx.pHostVar->GetValue(QStringLiteral("GCf_FiltruAccesPs")));
    return QStringLiteral("SELECT ") + columns + QStringLiteral(", ") + state + QStringLiteral(" AS Stare, ") + active +
           QStringLiteral(" AS Activ, COALESCE(Ex.OreRegie, 0)+COALESCE(Ex.OreAcord, 0) AS OreLucrate FROM ") +
           ctx.Table(QStringLiteral("Corvalt")) + QStringLiteral(" Ps INNER JOIN ") + ctx.Table(QStringLiteral("Person")) +
           QStringLiteral(" Pn ON Pn.Cod_Unit=Ps.Cod_Unit AND Pn.Marca=Ps.Marca") +
           (ctx.InArh ? QStringLiteral(" AND Ps.Anul=Pn.Anul AND Ps.Luna=Pn.Luna") : QString()) +
           QStringLiteral(" INNER JOIN ") + ctx.Table(QStringLiteral("Extensii")) +
           QStringLiteral(" Ex ON Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND Ex.Marca=Ps.Marca"
                          " LEFT JOIN ") +
           suspension + QStringLiteral(" Su ON Su.Cod_Unit=Ps.Cod_Unit AND Su.Marca=Ps.Marca LEFT JOIN ") + sick +
           QStringLiteral(" Fb ON Fb.Cod_Unit=Ps.Cod_Unit AND Fb.Anul=Ps.Anul AND Fb.Luna=Ps.Luna AND Fb.Marca=Ps.Marca") +
           joins + QStringLiteral(" WHERE Ps.Cod_Unit=") + ctx.Unit() + QStringLiteral(" AND Ps.Anul=") +
           QString::number(ctx.GCf_A_s) + QStringLiteral(" AND Ps.Luna=") + QString::number(ctx.GCf_L_s) + access;
}

// Common base of the two lists; the derived classes differ in title, SQL, captions and body.
class CostCentreList : public ProductionList {
public:
    using ProductionList::ProductionList;

protected:
    QString PeriodText() const override {
        const ListContext& ctx = Library();
        return QStringLiteral("luna : ") + corvalt::plugins::listcore::LunAn(ctx.GCf_L_s, ctx.GCf_A_s, QStringLiteral("."));
    }

    // Both lists report a failed query under one name.
    Recordset query(const QString& sql) {
        return Rcs(sql, "PersCCostAsocCont", true, true, QStringLiteral("Eraore - "));
    }

    // Every caption one cell over both heading rows, a thick line over and under row 1.
    void headings(int cols, int lineTo, const std::vector<std::pair<int, const char*>>& captions,
                  const std::vector<double>& widths, const std::vector<std::pair<int, int>>& aligns) {
        // The heading block gets no captions of its own; they are written below, after the
        // borders, so that each can be merged over both rows.
        HeadingBlock(cols, {}, widths, aligns, false);
        grid_->SetBordersWidth(1, 1, 1, lineTo, 2, 2);
        grid_->SetBordersWidth(1, 1, 1, lineTo, 4, 2);
        // A caption reaches up to the column before the next one, and the last one up to `cols`.
        // In the employee list "Nr. Crt." starts at 1 and "Marca" at 4, so the first covers
        // columns 1 to 3. The captions must therefore be given in ascending column order.
        for (size_t i = 0; i < captions.size(); ++i) {
            const int c = captions[i].first;
            const int to = i + 1 < captions.size() ? captions[i + 1].first - 1 : cols;
            cell(1, c, QLatin1String(captions[i].second));
            grid_->SetCoveredCellsRowCol(1, c, 2, to);
        }
        for (int r = 1; r <= 2; ++r) grid_->SetTextFont(2, r, 0, font_);
    }
};

class PersonsList : public CostCentreList {
public:
    using CostCentreList::CostCentreList;

protected:
    QString Title() const override { return QStringLiteral("Lista personalului cu centre de cost si asocieri la conturi"); }

    Recordset Query() override {
        // The column aliases are the names Body reads the fields by, so both change together.
        return query(employeesOfMonth(
                         QStringLiteral("Ps.Marca, Ps.Nume_Pren, Corvalt_ReteaText(Ps.Retea, Ex.AsocCont) AS Retea, "
                                        "Ps.TipAnga, Ps.TipContr, Ex.AsocCont, Ex.CentCost, Ex.CentCostSAP, Ex.Ledger, "
                                        "Ex.ENumber"),
                         QString()) +
                     QStringLiteral(" ORDER BY Ps.Marca"));
    }

    void Headings() override {
        // Columns 1 and 2 have width 0, so the running number stands in column 3 under a caption
        // that begins at column 1.
        headings(16, 15,
                 {{1, "Nr. Crt."},
                  {4, "Marca"},
                  {5, "Nume si prenume"},
                  {6, "Retea"},
                  {7, "Tip Angajat"},
                  {8, "Tip Contr"},
                  {9, "Asoc Cont"},
                  {10, "CCost"},
                  {11, "CC SAP"},
                  {12, "Ledger SAP"},
                  {13, "ENumber"},
                  {14, "Stare"},
                  {15, "Activ"},
                  {16, "Ore lucrate"}},
                 {0, 0, 1, 4, 25, 6, 8, 6, 4, 4, 8, 4, 4, 12, 4, 5},
                 {{3, kRight}, {4, kRight}, {9, kRight}, {10, kRight}, {12, kRight}, {13, kRight}, {15, kRight},
                  {16, kRight}});
    }

    void Body(const Recordset& rs) override {
        const ListContext& ctx = Library();
        int lines = 0;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            const int32_t r = appendRow();
            // The running number counts printed lines and is independent of the grid row, which
            // also includes the heading rows.
            cell(r, 3, QString::number(++lines));
            cell(r, 4, stored(field(rs, "Marca")));
            cell(r, 5, stored(field(rs, "Nume_Pren")).trimmed());
            cell(r, 6, stored(field(rs, "Retea")));
            cell(r, 7, corvalt::plugins::listcore::GetTypeName(ctx.GCf_TipAngaMat, field(rs, "TipAnga")).toUpper());
            cell(r, 8, corvalt::plugins::listcore::GetTypeName(ctx.GCf_TipContrMat, field(rs, "TipContr")).toUpper());
            for (const auto& [col, name] : {std::pair{9, "AsocCont"}, std::pair{10, "CentCost"},
                                            std::pair{11, "CentCostSAP"}, std::pair{12, "Ledger"},
                                            std::pair{13, "ENumber"}, std::pair{14, "Stare"}})
                cell(r, col, stored(field(rs, name)).trimmed());
            // The flag is taken from the state text, so this literal must stay equal to the one in
            // the CASE of employeesOfMonth.
            const bool active = stored(field(rs, "Stare")).trimmed() == QLatin1String("Activ");
            cell(r, 15, active ? QStringLiteral("1") : QStringLiteral("0"));
            cell(r, 16, stored(field(rs, "OreLucrate")).trimmed());
        }
        ruleUnder(row_, 1, 11, 2);
    }
};

// One line per group. Hours are summed over all employees of the group, active or not, while
// NrActivi adds up the active flags, so somebody suspended can still raise the average.
class HeadcountList : public CostCentreList {
public:
    using CostCentreList::CostCentreList;

protected:
    QString Title() const override { return QStringLiteral("Calcul headcount mediu / CC"); }

    Recordset Query() override {
        const ListContext& ctx = Library();
        // The month's hours are ZiNorm*8: 21 days give 168, and a group with 420 hours worked gets
        // 420/168=2.50. The join to CfgLuna is an inner one, so a month without its row there
        // gives an empty list. AsocCont separates groups but has no column of its own; it reaches
        // the page through ReteaText.
        const QString inner = employeesOfMonth(
            QStringLiteral("Ps.Marca, Ps.Nume_Pren, Ps.Retea, Ps.TipAnga, Ps.TipContr, Ex.AsocCont, Ex.CentCost, "
                           "Ex.CentCostSAP, Ex.Ledger, Cfg.ZiNorm*8 AS OreLucratoare"),
            QStringLiteral(" INNER JOIN ") + ctx.Table(QStringLiteral("CfgLuna")) +
                QStringLiteral(" Cfg ON Cfg.Cod_Unit=Ps.Cod_Unit AND Cfg.Anul=Ps.Anul AND Cfg.Luna=Ps.Luna"));
        // The hours as decimals on both engines; a month without working days has no average.
        return query(QStringLiteral("SELECT T.Ledger, Corvalt_ReteaText(T.Retea, T.AsocCont) AS ReteaText, T.Retea, "
                                    "T.AsocCont, T.CentCost, T.CentCostSAP, SUM(T.Activ) AS NrActivi, "
                                    "SUM(T.OreLucrate) AS OreLucrate, ROUND(SUM(T.OreLucrate)*1.0"
                                    "/NULLIF(T.OreLucratoare, 0), 2) AS NrMediu FROM (") +
                     inner +
                     QStringLiteral(") T GROUP BY T.Ledger, T.Retea, T.AsocCont, T.CentCost, T.CentCostSAP, "
                                    "T.OreLucratoare ORDER BY T.Ledger, T.Retea, T.AsocCont, T.CentCost, T.CentCostSAP"));
    }

    void Headings() override {
        headings(7, 7,
                 {{1, "Ledger SAP"},
                  {2, "Retea"},
                  {3, "Cent Cost"},
                  {4, "CentCostSAP"},
                  {5, "Nr activi"},
                  {6, "Ore lucrate"},
                  {7, "Nr mediu prod"}},
                 {5, 5, 5, 10, 5, 5, 10},
                 {{1, kRight}, {2, kRight}, {3, kRight}, {4, kRight}, {5, kRight}, {6, kRight}, {7, kRight}});
    }

    void Body(const Recordset& rs) override {
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            const int32_t r = appendRow();
            // The names follow the captions of columns 1 to 6 in order; the average goes into
            // column 7 separately because it is trimmed.
            int c = 1;
            for (const char* name :
                 {"Ledger", "ReteaText", "CentCost", "CentCostSAP", "NrActivi", "OreLucrate"})
                cell(r, c++, stored(field(rs, name)));
            cell(r, 7, stored(field(rs, "NrMediu")).trimmed());
        }
        ruleUnder(row_, 1, 7, 2);
    }
};

}  // namespace

// The list object lives for this one call, so no state passes from one print to the next.
void LsPersCCostAsocCont(ListPanel& part) {
    PersonsList(part).Run();
}

void LsHeadcountMediu(ListPanel& part) {
    HeadcountList(part).Run();
}

}  // namespace corvalt::plugins::quillar929
