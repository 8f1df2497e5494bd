/*
 * Prints the month's rate table and three lists of work paid by rate: by day, with totals per
 * rate, and consolidated. One class serves all four, and its kind selects the query, the columns
 * and the row writer. The list with totals adds up its amounts in members, while the consolidated
 * list uses the level totals held with the record set. Both close a group when the employee or the
 * trimmed rate code changes, so they depend on the order of the query. A total row has to be
 * written before the remembered employee and rate are replaced.
 */
#include "plugins/lists/production/TariffLists.h"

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

// Rate codes may differ only in surrounding blanks; those compared between records and the texts
// of the rate table go through a trim.
QString trimmed(const Value& v) {
    return stored(v).trimmed();
}

// The members from employees_ on are running state that the row writers share during one pass, so
// an object is meant for a single run.
class TariffList : public ProductionList {
public:
    TariffList(ListPanel& part, TariffListKind kind) : ProductionList(part), kind_(kind) {
        // Read for every kind, although the rate table uses neither date: its query and its
        // caption go by the month alone.
        first_ = part.TxDt_Interval[0]->CDateYMD();
        last_ = part.TxDt_Interval[1]->CDateYMD();
    }

protected:
    // Decides whether a euro amount is shown beside lei. Headings, lastCol and the row writers all
    // ask it, so each column has its caption.
    bool currency() const { return Month().CuSalVal > 0; }
    // The lei amounts: the consolidated list's own widths.
    QString leiMask() const {
        // InRON chooses four decimals over two, and the kind chooses how many leading places the
        // mask has.
        const bool ron = Library().InRON != 0;
        if (kind_ == TariffListKind::Cent) return ron ? QStringLiteral("########0.0000") : QStringLiteral("##########0.00");
        return ron ? QStringLiteral("######0.0000") : QStringLiteral("########0.00");
    }
    QString lei(double v) const { return corvalt::Format(Value(v), leiMask()); }
    QString euro(double v) const {
        return corvalt::Format(Value(v), kind_ == TariffListKind::Cent ? QStringLiteral("######0.000000")
                                                                       : QStringLiteral("#####0.000000"));
    }
    // Only the rate table and the list by day grow by a column when euro is shown. The other two
    // keep a fixed count, 13 and 10, and merely leave their euro column empty without it.
    int lastCol() const {
        switch (kind_) {
        case TariffListKind::Tarife:
            return currency() ? 9 : 8;
        case TariffListKind::DetZile:
            return currency() ? 15 : 14;
        case TariffListKind::Tot:
            return 13;
        case TariffListKind::Cent:
            break;
        }
        return 10;
    }

    QString Title() const override {
        switch (kind_) {
        case TariffListKind::Tarife:
            return QStringLiteral("Lista tarifelor");
        case TariffListKind::DetZile:
            return QStringLiteral("Lista realizarilor la angajati (din tarife) - detaliat pe zile");
        case TariffListKind::Tot:
            return QStringLiteral("Lista realizarilor la angajati (din tarife) - cu total pe tarife");
        case TariffListKind::Cent:
            break;
        }
        return QStringLiteral("Lista realizarilor la angajati (din tarife) - centralizat");
    }

    QString PeriodText() const override {
        const ListContext& ctx = Library();
        const QString month = corvalt::plugins::listcore::LunAn(ctx.GCf_L_s, ctx.GCf_A_s, QStringLiteral("."));
        // The rate table is not limited to a period, so it names the month only.
        if (kind_ == TariffListKind::Tarife) return QStringLiteral("luna : ") + month;
        return PeriodCaption(first_, last_);
    }

    // Only the consolidated list works with level totals: rate 1, employee 2, whole list 3. The
    // list with totals keeps its own sums in members.
    int Levels() const override { return kind_ == TariffListKind::Cent ? 3 : 0; }
    bool TariffTotals() const override { return true; }
    void BeforeHeaderTexts() override {
        if (kind_ == TariffListKind::Cent) grid_->SetAutoRefresh(false);
    }

    Recordset Query() override {
        const ListContext& ctx = Library();
        // The rates of the month come from their table alone, without employees or output records,
        // so this branch leaves before the joins and the period condition are built.
        if (kind_ == TariffListKind::Tarife)
            return Rcs(QStringLiteral("SELECT Cod_Tarif, Den_Tarif, Tarif, CentCost, Cont FROM ") +
                           ctx.Table(QStringLiteral("Tarife")) + QStringLiteral(" WHERE Cod_Unit=") + ctx.Unit() +
                           QStringLiteral(" AND Anul=") + QString::number(ctx.GCf_A_s) + QStringLiteral(" AND Luna=") +
                           QString::number(ctx.GCf_L_s) + QStringLiteral(" ORDER BY Cod_Tarif"),
                       "Tarife", true, true, QStringLiteral("Eroare - "));
        // The same keys as in the realisation statement, with the rate table in place of the
        // products: four tables tied to Ps on unit, year and month.
        QString key;
        for (const char* alias : {"Rt", "Lm", "Ex", "Tr"})
            for (const char* f : {"Cod_Unit", "Anul", "Luna"})
                key += QStringLiteral(" AND %1.%2=Ps.%2").arg(QLatin1String(alias), QLatin1String(f));
        // Rate codes are matched as the clerk typed them: without trailing blanks, in any case.
        const QString sql =
            QStringLiteral("SELECT Ps.Marca, Ps.Nume_Pren, Rt.Data, Rt.Cod_Tarif, Rt.Ora_Start, Rt.Min_Start, "
                           "Rt.Ora_Stop, Rt.Min_Stop, Rt.Ore, Rt.Real_Faza, Rt.LeiRz_Faza, Tr.Den_Tarif, Lm.Den_LocM, "
                           "Ex.Sch, Ex.Ech FROM ") +
            ctx.Table(QStringLiteral("Corvalt")) + QStringLiteral(" Ps, ") + ctx.Table(QStringLiteral("Realizat")) +
            QStringLiteral(" Rt, ") + ctx.Table(QStringLiteral("Tarife")) + QStringLiteral(" Tr, ") +
            ctx.Table(QStringLiteral("LocMunca")) + QStringLiteral(" Lm, ") + ctx.Table(QStringLiteral("Extensii")) +
            QStringLiteral(" Ex WHERE Ps.Cod_Unit=") + ctx.Unit() + QStringLiteral(" AND Ps.Anul=") +
            QString::number(ctx.GCf_A_s) + QStringLiteral(" AND Ps.Luna=") + QString::number(ctx.GCf_L_s) + key +
            QStringLiteral(" AND UPPER(RTRIM(Tr.Cod_Tarif))=UPPER(RTRIM(Rt.Cod_Tarif)) AND Ps.Marca=Rt.Marca AND "
                           "Ps.Marca=Ex.Marca AND Ps.Cod_LocM=Lm.Cod_LocM AND Rt.Model IS NULL AND ") +
            PeriodCondition(first_, last_) + QStringLiteral(" ORDER BY ");
        // The statement is shared and only its order differs. The list by day goes by date within
        // an employee; the other two put the rate code before the date, so that the lines of one
        // rate follow each other and can be summed in one pass.
        switch (kind_) {
        case TariffListKind::DetZile:
            return Rcs(sql + QStringLiteral("Ps.Marca,Rt.Data,Rt.Cod_Tarif,Rt.Ora_Start,Rt.Min_Start"), "DetTar", true,
                       true, QStringLiteral("Eroare - "));
        case TariffListKind::Tot:
            return Rcs(sql + QStringLiteral("Ps.Marca,Rt.Cod_Tarif,Rt.Data,Rt.Ora_Start,Rt.Min_Start"), "DetTarTot",
                       true, false);
        default:
            // The start keeps the lines of one rate in a fixed order on both engines.
            return Rcs(sql + QStringLiteral("Ps.Marca,Rt.Cod_Tarif,Rt.Data,Rt.Ora_Start,Rt.Min_Start"), "DetTarCent",
                       true, true, QStringLiteral("Eraore - "));
        }
    }

    void Headings() override {
        const bool cur = currency();
        switch (kind_) {
        case TariffListKind::Tarife: {
            // This list has one level of captions; the other three use row 1 for the employee and
            // row 2 for the detail line.
            const int n = lastCol();
            std::vector<Heading> captions = {{1, 1, "Nr. Crt.", 0, kNone, 0},
                                             {1, 4, "Cod", 0, kNone, 0},
                                             {1, 5, "Denumire", 0, kNone, 0}};
            std::vector<double> widths = {1, 1, 6, 10, 21};
            std::vector<std::pair<int, int>> aligns = {{3, kRight}};
            // The next free column. With euro shown, the euro rate takes column 6 and lei, cost
            // centre and account take 7, 8 and 9; without it they take 6, 7 and 8. Either way the
            // last one equals lastCol().
            int c = 6;
            if (cur) {
                captions.push_back({1, c, "Tarif (euro)", 0, kNone, 0});
                widths.push_back(11);
                // The increment comes after the caption has used the same column, so the lei
                // columns start one further on.
                aligns.push_back({c++, kRight});
            }
            captions.push_back({1, c, "Tarif lei", 0, kNone, 0});
            captions.push_back({1, c + 1, "CCost", 0, kNone, 0});
            captions.push_back({1, c + 2, "Cont", 0, kNone, 0});
            for (double w : {11.5, 6.0, 12.0}) widths.push_back(w);
            for (int k = c; k <= n; ++k) aligns.push_back({k, kRight});
            HeadingBlock(n, captions, widths, aligns, false);
            // Each caption is merged over rows 1 and 2, the first one also over columns 1 to 3,
            // because no second line of captions follows.
            grid_->SetCoveredCellsRowCol(1, 1, 2, 3);
            for (int k = 4; k <= n; ++k) grid_->SetCoveredCellsRowCol(1, k, 2, k);
            grid_->SetBordersWidth(1, 1, 1, n, 2, 2);
            grid_->SetBordersWidth(1, 1, 1, n, 4, 2);
            return;
        }
        case TariffListKind::DetZile: {
            std::vector<Heading> captions = {{1, 1, "NrCrt", 2, kRight, 0},
                                             {1, 4, "Marca", 5, kRight, 0},
                                             {1, 6, "Nume", 8, kLeft, 0},
                                             {1, 9, "Loc de munca", 11, kLeft, 0},
                                             {1, 13, "Sch.", 0, kNone, 0},
                                             {1, 14, "Ech.", 0, kNone, 0},
                                             {2, 3, "NrReal", 4, kRight, 0},
                                             {2, 5, "Data", 6, kNone, 0},
                                             {2, 7, "Cod tarif", 0, kNone, 0},
                                             {2, 8, "Descriere", 0, kNone, 0},
                                             {2, 9, "Intre", 11, kNone, 0},
                                             {2, 12, "OreLuc", 0, kNone, 0},
                                             {2, 13, cur ? "Realiz. Euro" : "Realiz. lei", 14, kNone, 0}};
            std::vector<double> widths = {0.5, 0.5, 5.5, 0.5, 6, 4.5, 8, 21, 5, 1, 5, -1, 6, 6};
            std::vector<std::pair<int, int>> aligns = {{2, kRight},  {5, kCentre}, {9, kRight},  {10, kCentre},
                                                       {11, kRight}, {12, kRight}, {13, kRight}, {14, kRight}};
            // With euro shown, columns 13 and 14 carry euro and lei moves to a new column 15;
            // otherwise 13 and 14 carry lei. The method daily fills the cells by the same rule.
            if (cur) {
                captions.push_back({2, 15, "Realiz. lei", 0, kNone, 0});
                aligns.push_back({15, kRight});
            }
            HeadingBlock(lastCol(), captions, widths, aligns);
            return;
        }
        case TariffListKind::Tot: {
            std::vector<Heading> captions = {{1, 1, "NrCrt", 3, kRight, 0},       {1, 4, "Marca", 0, kRight, 0},
                                             {1, 5, "Nume", 7, kNone, 0},         {1, 10, "Loc de munca", 11, kLeft, 0},
                                             {1, 12, "Sch.", 0, kNone, 0},        {1, 13, "Ech.", 0, kNone, 0},
                                             {2, 5, "NrReal", 0, kRight, 0},      {2, 6, "Data", 0, kNone, 0},
                                             {2, 7, "Intre", 9, kNone, 0},        {2, 10, "OreLuc", 0, kNone, 0},
                                             {2, 12, "Realiz. lei", 13, kNone, 0}};
            std::vector<std::pair<int, int>> aligns = {{3, kRight},  {5, kRight}, {6, kCentre}, {7, kRight},
                                                       {8, kCentre}, {9, kRight}, {10, kRight},  {12, kRight},
                                                       {13, kRight}};
            // Column 11 is part of the grid in both cases. It gets a caption and an alignment only
            // when euro is shown, and totSums fills it under the same condition.
            if (cur) {
                captions.push_back({2, 11, "Realiz. euro", 0, kNone, 0});
                aligns.push_back({11, kRight});
            }
            HeadingBlock(13, captions, {1.5, 0.5, 5.5, 6, 7, 10, 5, 1, 5, 10, -1, 7, 7}, aligns);
            return;
        }
        case TariffListKind::Cent: {
            std::vector<Heading> captions = {{1, 1, "NrCrt", 3, kRight, 0},       {1, 4, "Marca", 0, kRight, 0},
                                             {1, 5, "Nume", 6, kNone, 0},         {1, 7, "Loc de munca", 8, kLeft, 0},
                                             {1, 9, "Sch.", 0, kNone, 0},         {1, 10, "Ech.", 0, kNone, 0},
                                             {2, 5, "CodTarif", 0, kLeft, 0},     {2, 6, "Descriere", 0, kNone, 0},
                                             {2, 7, "OreLuc", 0, kNone, 0},       {2, 9, "Realiz. lei", 10, kNone, 0}};
            std::vector<std::pair<int, int>> aligns = {{3, kRight}, {5, kLeft}, {7, kRight}, {9, kRight}, {10, kRight}};
            if (cur) {
                captions.push_back({2, 8, "Realiz. euro", 0, kNone, 0});
                aligns.push_back({8, kRight});
            }
            // Column 8 is always present as well; its width depends on whether euro amounts will
            // be written into it.
            HeadingBlock(10, captions, {1.5, 0.5, 5.5, 6, 9, 21, 10, cur ? 14.0 : -1.0, 7, 7}, aligns);
            return;
        }
        }
    }

    void Body(const Recordset& rs) override {
        switch (kind_) {
        case TariffListKind::Tarife:
            rates(rs);
            return;
        case TariffListKind::DetZile:
            daily(rs);
            return;
        case TariffListKind::Tot:
            withTotals(rs);
            return;
        case TariffListKind::Cent:
            consolidated(rs);
            return;
        }
    }

    void rates(const Recordset& rs) {
        int lines = 0;
        const int n = lastCol();
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            const int32_t r = appendRow();
            cell(r, 3, QString::number(++lines));
            cell(r, 4, stored(field(rs, "Cod_Tarif")));
            cell(r, 5, trimmed(field(rs, "Den_Tarif")));
            const double tarif = number(field(rs, "Tarif"));
            // Column 6 holds the rate as stored, with six decimals, whether its caption says euro
            // or lei.
            cell(r, 6, corvalt::Format(Value(tarif), QStringLiteral("###0.000000")));
            int c = 7;
            // With euro shown, the lei rate is not read but computed from the exchange rate of the
            // month: 2.5 at 4.9 gives 12.25. The increment moves cost centre and account one
            // column to the right.
            if (currency()) cell(r, c++, lei(tarif * Month().GCf_CursSch.toDouble()));
            cell(r, c, trimmed(field(rs, "CentCost")));
            cell(r, c + 1, trimmed(field(rs, "Cont")));
        }
        ruleUnder(row_, 1, n, 2);
    }

    // Opens an employee in the three lists by employee, reading the current record. It also
    // replaces marca_, so the total rows of the previous employee must be written before it is
    // called.
    void employeeRow(const Recordset& rs) {
        const int n = lastCol();
        // Drawn under the last row before the new one is appended; together with the rule below it
        // frames the employee row.
        ruleUnder(row_, 2, n, 1);
        const int32_t r = appendRow();
        ruleUnder(r, 2, n, 1);
        const qint64 marca = whole(field(rs, "Marca"));
        Library().setStatus(QStringLiteral("Marca : ") + QString::number(marca));
        // Counts the employees of the whole list, starting at 1.
        cell(r, 2, QString::number(++employees_));
        align(r, 2, kRight);
        span(r, 2, 3);
        cell(r, 4, QString::number(marca));
        align(r, 4, kRight);
        const QString name = stored(field(rs, "Nume_Pren"));
        const QString place = stored(field(rs, "Den_LocM"));
        // The cells differ by kind because each list has its own columns; they follow row 1 of the
        // captions in Headings.
        if (kind_ == TariffListKind::DetZile) {
            span(r, 4, 5);
            cell(r, 6, name);
            span(r, 6, 8);
            cell(r, 9, place);
            span(r, 9, 11);
            cell(r, 13, stored(field(rs, "Sch")));
            cell(r, 14, stored(field(rs, "Ech")));
        } else if (kind_ == TariffListKind::Tot) {
            cell(r, 5, name);
            span(r, 5, 9);
            align(r, 5, kLeft);
            cell(r, 10, place);
            span(r, 10, 11);
            align(r, 10, kLeft);
            cell(r, 12, stored(field(rs, "Sch")));
            cell(r, 13, stored(field(rs, "Ech")));
        } else {
            cell(r, 5, name);
            span(r, 5, 6);
            cell(r, 7, place);
            span(r, 7, 8);
            align(r, 7, kLeft);
            cell(r, 9, stored(field(rs, "Sch")));
            cell(r, 10, stored(field(rs, "Ech")));
        }
        // From here on the callers compare each record with this number, and employeeTotal and
        // centEmployee print it.
        marca_ = marca;
    }

    void daily(const Recordset& rs) {
        int lines = 0;
        bool any = false;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            // The flag makes the first record open an employee row even if its number is 0, the
            // initial value of marca_. There is no comparison of rates, as this list has no
            // totals.
            if (!any || whole(field(rs, "Marca")) != marca_) employeeRow(rs);
            any = true;
            const int32_t r = appendRow();
            // Numbers the records through the whole list; it does not restart with each employee.
            cell(r, 2, QString::number(++lines));
            span(r, 2, 4);
            cell(r, 5, dayText(field(rs, "Data")));
            span(r, 5, 6);
            cell(r, 7, stored(field(rs, "Cod_Tarif")));
            cell(r, 8, stored(field(rs, "Den_Tarif")));
            align(r, 8, kLeft);
            cell(r, 9, clock(field(rs, "Ora_Start"), field(rs, "Min_Start")));
            cell(r, 10, QStringLiteral("-"));
            cell(r, 11, clock(field(rs, "Ora_Stop"), field(rs, "Min_Stop")));
            cell(r, 12, RowHours(field(rs, "Ore")));
            // The lei amount stands in columns 13 and 14 alone, or in column 15 when euro takes
            // those two.
            if (!currency()) {
                cell(r, 13, lei(number(field(rs, "LeiRz_Faza"))));
                span(r, 13, 14);
            } else {
                cell(r, 13, euro(number(field(rs, "Real_Faza"))));
                span(r, 13, 14);
                cell(r, 15, lei(number(field(rs, "LeiRz_Faza"))));
            }
        }
        ruleUnder(row_, 1, lastCol(), 2);
    }

    // Writes the title row of a rate and remembers its code twice: trimmed for comparing with
    // later records, and as stored for the total row, which is written when the cursor has already
    // moved on.
    void rateHeading(const Recordset& rs, int spanTo) {
        const int32_t r = appendRow();
        cell(r, 4, QStringLiteral("TARIF : ") + stored(field(rs, "Cod_Tarif")) + QStringLiteral(" - ") +
                       stored(field(rs, "Den_Tarif")));
        span(r, 4, spanTo);
        ruleUnder(r, 4, 13, 1);
        code_ = stored(field(rs, "Cod_Tarif")).trimmed();
        codeText_ = stored(field(rs, "Cod_Tarif"));
    }

    // The sums of a rate total or an employee total row.
    void totSums(int32_t r, double real, double leiSum) {
        // Without euro, column 11 stays empty. The record lines use this method too, so amounts
        // and totals line up.
        if (currency()) cell(r, 11, euro(real));
        cell(r, 12, lei(leiSum));
        span(r, 12, 13);
    }

    // Prints and then clears the sums of the rate only; those of the employee go on growing until
    // employeeTotal.
    void rateTotal(int spanTo, bool lineUnder) {
        ruleUnder(row_, 4, 13, 1);
        const int32_t r = appendRow();
        cell(r, 4, QStringLiteral("TOTAL TARIF : ") + codeText_);
        span(r, 4, spanTo);
        totSums(r, rateReal_, rateLei_);
        if (lineUnder) ruleUnder(r, 4, 13, 1);
        rateReal_ = rateLei_ = 0;
    }

    // To be called after rateTotal, so that the last rate of the employee stands above the
    // employee total, and before employeeRow, which overwrites marca_.
    void employeeTotal() {
        ruleUnder(row_, 2, 13, 1);
        const int32_t r = appendRow();
        cell(r, 2, QStringLiteral("TOTAL MARCA : ") + QString::number(marca_));
        span(r, 2, 6);
        totSums(r, empReal_, empLei_);
        empReal_ = empLei_ = 0;
    }

    void withTotals(const Recordset& rs) {
        int lines = 0;
        // The first employee and rate are opened before the loop tests for the end, so at least
        // one record is required.
        rs->MoveFirst();
        employeeRow(rs);
        rateHeading(rs, 9);
        for (; !rs->Eof(); rs->MoveNext()) {
            const qint64 m = whole(field(rs, "Marca"));
            const QString code = stored(field(rs, "Cod_Tarif")).trimmed();
            // The employee is tested first, because the next employee may begin with the same rate
            // code. In that case the code has not changed, yet both the rate and the employee have
            // to be closed.
            if (m != marca_) {
                rateTotal(9, false);
                employeeTotal();
                employeeRow(rs);
                rateHeading(rs, 9);
            } else if (code != code_) {
                // Within one employee only the rate is closed and the next one opened; the
                // employee sums are kept.
                rateTotal(8, true);
                rateHeading(rs, 8);
            }
            const int32_t r = appendRow();
            cell(r, 5, QString::number(++lines));
            cell(r, 6, dayText(field(rs, "Data")));
            cell(r, 7, clock(field(rs, "Ora_Start"), field(rs, "Min_Start")));
            cell(r, 8, QStringLiteral("-"));
            cell(r, 9, clock(field(rs, "Ora_Stop"), field(rs, "Min_Stop")));
            cell(r, 10, RowHours(field(rs, "Ore")));
            const double real = number(field(rs, "Real_Faza"));
            const double leiLine = number(field(rs, "LeiRz_Faza"));
            totSums(r, real, leiLine);
            // Each amount goes into both sums at once, so nothing is carried over at a closing.
            // Lines of 10 and 15 under one rate and 20 under the next print rate totals of 25 and
            // 20 and an employee total of 45.
            rateReal_ += real;
            empReal_ += real;
            rateLei_ += leiLine;
            empLei_ += leiLine;
        }
        // No record follows to close the last rate and the last employee, so it is done here.
        rateTotal(9, false);
        employeeTotal();
        ruleUnder(row_, 1, 13, 2);
    }

    // The level values of a rate, employee or general row of the consolidated list.
    void centSums(const Recordset& rs, int level, int32_t r) {
        // The level picks which sums are read; the cells are the same for rate, employee and
        // general rows. Column 8 is filled only when euro is shown.
        cell(r, 7, HoursMinutes(LevelTotal(rs, QStringLiteral("Ore"), level)));
        if (currency()) cell(r, 8, euro(LevelTotal(rs, QStringLiteral("Real_Faza"), level)));
        cell(r, 9, lei(LevelTotal(rs, QStringLiteral("LeiRz_Faza"), level)));
        span(r, 9, 10);
    }

    void centRate(const Recordset& rs) {
        // Carries the rate's sums up to the employee before they are printed and reset. Without
        // this step, or with it after the reset, the employee total would miss this rate.
        AddLevelTotals(rs, 2, true);
        const int32_t r = appendRow();
        // The remembered code and name are used because the cursor already stands on the record
        // after this rate, or past the end.
        cell(r, 5, codeText_);
        cell(r, 6, rateName_);
        centSums(rs, 1, r);
        ResetLevelTotals(rs, 1, true);
    }

    void centEmployee(const Recordset& rs) {
        // Carries the employee's sums into level 3. It must follow centRate, which brings the last
        // rate into level 2.
        AddLevelTotals(rs, 3, true);
        ruleUnder(row_, 2, 10, 1);
        const int32_t r = appendRow();
        cell(r, 2, QStringLiteral("TOTAL MARCA : ") + QString::number(marca_));
        span(r, 2, 5);
        centSums(rs, 2, r);
        ResetLevelTotals(rs, 2, true);
    }

    // Does the remembering of rateHeading without writing a row, and also keeps the name, as this
    // list prints a rate only once, on its total row.
    void rememberRate(const Recordset& rs) {
        codeText_ = stored(field(rs, "Cod_Tarif"));
        code_ = codeText_.trimmed();
        rateName_ = stored(field(rs, "Den_Tarif"));
    }

    void consolidated(const Recordset& rs) {
        // As in withTotals, the first record is used before the end is tested, so the record set
        // must not be empty.
        rs->MoveFirst();
        employeeRow(rs);
        rememberRate(rs);
        for (; !rs->Eof(); rs->MoveNext()) {
            const qint64 m = whole(field(rs, "Marca"));
            const QString code = stored(field(rs, "Cod_Tarif")).trimmed();
            if (m != marca_ || code != code_) {
                centRate(rs);
                // Here marca_ is still the old employee; employeeRow replaces it only after the
                // employee total has printed it.
                if (m != marca_) {
                    centEmployee(rs);
                    employeeRow(rs);
                }
                // Runs after the total rows, which still need the old code and name.
                rememberRate(rs);
            }
            // The record is added once the previous group is closed. Rates of 8 and 4 hours for
            // one employee and 6 for the next give rate rows of 8, 4 and 6, employee rows of 12
            // and 6 and a general row of 18.
            AddLevelTotals(rs, 1, true);
        }
        // Closes the last rate and employee in that order, which also completes level 3 for the
        // general row.
        centRate(rs);
        centEmployee(rs);
        ruleUnder(row_, 1, 10, 1);
        const int32_t r = appendRow();
        cell(r, 1, QStringLiteral("TOTAL GENERAL :"));
        span(r, 1, 4);
        centSums(rs, 3, r);
        ResetLevelTotals(rs, 3, true);
        ruleUnder(r, 1, 10, 2);
    }

    TariffListKind kind_;
    QString first_, last_;
    int employees_ = 0;
    // The employee whose rows are being written; set by employeeRow alone.
    qint64 marca_ = 0;
    // The trimmed code for comparing, the code as stored for printing, and the rate name, which
    // only the consolidated list uses.
    QString code_, codeText_, rateName_;
    // Euro and lei sums of the open rate and of the open employee, used by the list with totals
    // alone; each total row sets its own pair back to zero.
    double rateReal_ = 0, rateLei_ = 0, empReal_ = 0, empLei_ = 0;
};

}  // namespace

// The list object exists only for this call, so the counters and sums start from zero each time.
void RunTariffList(ListPanel& part, TariffListKind kind) {
    TariffList(part, kind).Run();
}

}  // namespace corvalt::plugins::quillar929
