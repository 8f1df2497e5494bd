/*
 * Builds three leave lists: leave planned per month, leave taken per month and sick days per
 * month. Each class gives the list frame it derives from its SQL text, its captions, the cells of
 * a person's row and the figures to be summed; their shared base holds the margins, titles, column
 * helpers and common parts of the WHERE clause. The aliases made in Sql are the names that
 * PersonCells and Values read back, and the order of Values must match the columns in TotalCells.
 * Column widths rest on a character width that startCaptions measures, so that call comes before
 * the others in Captions.
 */
#include "lists/statistics/modLsStatisLeave.h"

#include <QRegularExpression>

#include <cmath>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "platform/value/Error.h"
#include "lists/statistics/modLsStatis.h"
#include "platform/print/TabulorGrid.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"

namespace corvalt::lists {

using corvalt::Value;

}  // namespace corvalt::lists

namespace corvalt::lists::modLsStatis {

namespace {

// Fills the %1 in the table names, so pCorvalt becomes pArhCorvalt when InArh is set. The tables
// of one query all take the same value, so current and archived ones are not mixed.
QString arh() {
    return InArh ? QStringLiteral("Arh") : QString();
}

// A number as the record holds it: whole numbers without decimals.
QString asStored(const Value& v) {
    if (v.isNull() || v.isEmpty()) return QString();
    const double d = v.toDouble();
    if (d == std::floor(d)) return QString::number(int64_t(d));
    // 2.5 gives "2.5000", cut back to "2.5". Decimals past the fourth place are lost: 10.00001
    // becomes "10.0000", then "10." and "10"; the point stops the cutting before it reaches the
    // zeros of the whole part.
    QString s = QString::number(d, 'f', 4);
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    return s;
}

double number(stravon::DBRecordset& rs, const QString& field) {
    // Unlike in asStored, a missing value counts as 0, since the result is used for sums and code
    // lookups.
    const Value v = rs.Fields()->Item(field)->Value();
    return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
}

// The leading number of a margin text; 0 when it holds none.
double marginOf(const QString& text) {
    // Reads only the start of the text, so "12.5 mm" gives 12.5, ".5" gives 0.5 and "mm 12" gives
    // 0. Being static, the pattern is built once.
    static const QRegularExpression lead(QStringLiteral("^\\s*([+-]?(\\d+(\\.\\d*)?|\\.\\d+))"));
    const QRegularExpressionMatch m = lead.match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : 0.0;
}

// The name of entry `code` of a code table (row 0 the codes, row 1 the names, one
// column per entry); empty for an entry it lacks.
QString rowName(const ValueMatrix& table, int code) {
    // The code itself is the column index; row 0 is not searched. The test on rows keeps a table
    // without a name row from being read at row 1.
    if (code < 0 || code >= table.cols() || table.rows() < 2) return QString();
    return table(1, code).toText();
}

// What the lists of the leave year share: the window margins, the sub-section in
// the second title line, the employee's columns before the day columns.
class LeaveList : public ListFrame {
public:
    using ListFrame::ListFrame;

protected:
    // The running number in column 3, the commission rows from column 2, the work
    // places from column 3 (aligned left), the general total from column 1; the
    // headers joined to `headerTo`, the group totals to `totalTo` and the general
    // total to `grandTo` (0: the last column).
    void groupsIn(int headerTo, int totalTo, int grandTo) {
        numberColumn = 3;
        commissionHeader = {2, headerTo, 0, false};
        workPlaceHeader = {3, headerTo, 0, true};
        workPlaceTotal = {3, totalTo, 0, true};
        commissionTotal = {2, totalTo, 0, false};
        grandTotal = {1, grandTo, 0, false};
    }
    // The tables of the planned-leave and the sick-days lists, joined in the WHERE
    // clause, and the month's employees.
    static QString joinedTables() {
        // The tables are joined by equalities in the WHERE clause, so an employee without a
        // matching row in any one of them, be it function or work place, does not appear in the
        // list. TakenLeave differs here: it uses outer joins for those two tables.
        const QString a = arh();
        QString s = QStringLiteral(" FROM p%1Corvalt Ps,p%1Extensii Ex,p%1ConcStat as CS, p%1Functii Fu, "
                                   "p%1LocMunca Lm, p%1Person Pn")
                        .arg(a) +
                    monthWhere() +
                    QStringLiteral(" AND Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Marca=Ps.Marca AND Ex.Anul=Ps.Anul AND "
                                   "Ex.Luna=Ps.Luna AND CS.Anul=Ps.Anul AND CS.Luna=Ps.Luna AND CS.Cod_Unit=Ps.Cod_Unit "
                                   "AND CS.Marca=Ps.Marca AND Fu.Cod_Unit=Ps.Cod_Unit AND Fu.Cod_Func=Ps.Cod_Func AND "
                                   "Fu.Anul=Ps.Anul AND Fu.Luna=Ps.Luna AND Lm.Cod_Unit=Ps.Cod_Unit AND "
                                   "Lm.Cod_LocM=Ps.Cod_LocM AND Lm.Anul=Ps.Anul AND Lm.Luna=Ps.Luna AND "
                                   "Pn.Cod_Unit=Ps.Cod_Unit AND Pn.Marca=Ps.Marca");
        // The archive's person table is matched on year and month too. Without this, a person kept
        // there for several months would come out once for each of them, and his days would be
        // added up as often.
        if (InArh) s += QStringLiteral(" AND Pn.Anul=Ps.Anul AND Pn.Luna=Ps.Luna");
        return s + activeEmployees() + clauses();
    }
    bool subSectionChosen() const {
        // Decides both the extra top margin and, in the Titles of this class, the sub-section
        // text. A null or empty ID or "-1" means that nothing is chosen.
        const Value id = WindowControls(Window()).ID(QStringLiteral("DBcb_SSect"));
        return !(id.isNull() || id.isEmpty()) && id.toText().trimmed() != QLatin1String("-1");
    }
    void WindowMargins() override {
        const WindowControls w(Window());
        // The top margin is rounded to the nearest whole number, while the bottom one is cut down:
        // 12.6 gives 13 at the top and 12 at the bottom. The 15 is added after the rounding.
        const double top =
            std::nearbyint(marginOf(w.Text(QStringLiteral("dbtx_margS")))) + (subSectionChosen() ? 15 : 0);
        const double bottom = std::floor(marginOf(w.Text(QStringLiteral("dbtx_margJ"))));
        grid()->SetMargins(0, top, 0, bottom);
        grid()->SetHeaderFooterMargins(0, 0);
    }
    // Line 2 the title, line 3 the sub-section and the month.
    void Titles() override {
        // pointSizeF is -1 for a font whose size is set in pixels; 8.25 then takes its place and
        // rounds to 8.
        const int size = int(std::lround(font().pointSizeF() > 0 ? font().pointSizeF() : 8.25));
        QString prefix;
        if (subSectionChosen())
            prefix = QStringLiteral("  Sectia: ") +
                     WindowControls(Window()).Value(QStringLiteral("DBcb_SSect")).toText().trimmed();
        grid()->SetHeaderText(2, 2, Title(), size, true);
        grid()->SetHeaderText(3, 2,
                              prefix + QStringLiteral(" luna : ") +
                                  modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")),
                              size, true);
    }
    // A caption over rows 1 and 2 of one column, its width in characters.
    void caption(int col, const QString& text, double units, bool right) {
        grid()->SetCellValue(1, col, text);
        grid()->SetCoveredCellsRowCol(1, col, 2, col);
        width(col, units);
        if (right) modXSgrFunc::SetCellFormat(grid(), Value(1), Value(0), Value(1), Value(col), Value(2));
    }
    void width(int col, double units) {
        // Units are widths of the letter X, not grid units; charWidth_ is 0 until startCaptions
        // has measured it.
        modXSgrFunc::SetColWidth(grid(), Value(col), charWidth_, units);
    }
    // The whole-grid font, the heading row and column hidden, the columns and the
    // two caption rows kept on top.
    void startCaptions(int columns) {
        // Must be the first call in each Captions: it measures the character for width and adds
        // the columns and the two rows that the captions are then written to.
        charWidth_ = modLsUtils::GetTextWidth(Window(), 0, 0, QStringLiteral("X"));
        grid()->SetTextFont(3, 0, 0, font());
        grid()->HideCols(0, 0, true);
        grid()->HideRows(0, 0, true);
        grid()->InsertCols(grid()->GetColCount() + 1, columns);
        grid()->InsertRows(grid()->GetRowCount() + 1, 2);
        grid()->SetFrozenRows(2, 2);
    }
    // Name, number, function, and the employee type, contract type, network and
    // norm columns from `first` on (the planned list writes all four).
    void personStart(int row, stravon::DBRecordset& rs) {
        // Writes columns 4 to 6 only. Column 3 is left to the running number, and the columns
        // after 6 differ between the lists, so each PersonCells fills them itself.
        grid()->SetCellValue(row, 4, rs.GetFldAsString(QStringLiteral("Nume_Pren")));
        grid()->SetCellValue(row, 5, rs.GetFldAsString(QStringLiteral("Marca")));
        grid()->SetCellValue(row, 6, rs.GetFldAsString(QStringLiteral("Den_Func")));
    }
    QString employeeType(stravon::DBRecordset& rs) {
        // The number goes through rowName, so a type outside the table gives an empty cell. A
        // missing type reads as 0 and shows entry 0.
        return rowName(GCf_TipAngaMat, int(number(rs, QStringLiteral("TipAnga")))).toUpper();
    }
    QString contractType(stravon::DBRecordset& rs) {
        return rowName(GCf_TipContrMat, int(number(rs, QStringLiteral("TipContr"))));
    }
    QString network(stravon::DBRecordset& rs) {
        return OthersUtils::GetDenFromAry(GCf_ReteaMat, int32_t(number(rs, QStringLiteral("Retea"))));
    }
    static QString norm(stravon::DBRecordset& rs) {
        return QString::number(number(rs, QStringLiteral("Norma")), 'f', 2);
    }
    // Years "#0", ".", months "00": 3 years and 5 months print as 3.05.
    static QString seniority(stravon::DBRecordset& rs) {
        // The point is a separator, not a decimal sign: two digits for the months keep 3 years 1
        // month (3.01) apart from 3 years 10 months (3.10).
        const int64_t years = int64_t(std::llround(number(rs, QStringLiteral("A_vec"))));
        const int64_t months = int64_t(std::floor(number(rs, QStringLiteral("L_vec"))));
        return QString::number(years) + QLatin1Char('.') + QStringLiteral("%1").arg(months, 2, 10, QLatin1Char('0'));
    }
    // The month context's tables joined as the leave lists read them, and the
    // employees they list.
    static QString monthWhere() {
        // Opens the WHERE clause; joinedTables and activeEmployees add their conditions with a
        // leading AND, so this text must come before them.
        return QStringLiteral(" WHERE Ps.Cod_Unit=") + QString::number(CCod_Unit) + QStringLiteral(" AND Ps.Anul=") +
               QString::number(GCf_A_s) + QStringLiteral(" AND Ps.Luna=") + QString::number(GCf_L_s);
    }
    static QString activeEmployees() {
        return QStringLiteral(" AND Ps.Marca<=") + GCf_Vacant.toText() + QStringLiteral(" AND Ps.InAct=0 ");
    }
    static QString clauses() {
        // Must be the last piece of the query, as it ends with the sort order and no condition can
        // follow that.
        return AccessWhere() + QLatin1Char(' ') + GetExtraWhere() + QLatin1Char(' ') + GetOrderBy();
    }

private:
    double charWidth_ = 0;
};

// ---- planned annual leave (type 0)

class PlannedLeave : public LeaveList {
public:
    PlannedLeave() : LeaveList(0) { groupsIn(5, 5, 4); }
    QString Sql() const override {
        QString s = QStringLiteral("SELECT Ex.CoSF,Ps.Cod_LocM,Ps.Cod_Func,Ps.Nume_Pren,Ps.Marca,Fu.Den_Func,Lm.Den_LocM") +
                    QStringLiteral(",Ps.TipAnga,Ps.TipContr,Ps.Retea,Ps.Norma,Ps.A_vec,Ps.L_vec") +
                    QStringLiteral(",Ps.zCon_Ntot,Ps.zCon_Ctot,Ps.zCon_Stot,Ps.zCon_S2tot,Ps.zCon_Rtot,Ps.zCon_Etot");
        // One expression per month, named CoPl1 to CoPl12. PersonCells and Values build the same
        // names to read the days, so a change here must be made in both.
        for (int m = 1; m <= 12; ++m)
            s += QLatin1Char(',') + stravon::Dialect::LeaveMonthDays(*DBConn, QStringLiteral("CS.CoPl"), m) +
                 QStringLiteral(" AS CoPl") + QString::number(m);
        return s + joinedTables();
    }
    QString FailMessage() const override { return QStringLiteral("Eroare la obtinerea recordset-ului RcsStatisCoPl"); }
    QString FailContext() const override { return QStringLiteral("modLsStatis::GetRcsStatisCoPl"); }

protected:
    QString Title() const override { return QStringLiteral("Lista planificarii concediilor de odihna la angajati"); }
    void Captions() override {
        startCaptions(29);
        grid()->SetBordersWidth(1, 1, 1, 29, 2, 2);
        grid()->SetBordersWidth(1, 1, 1, 16, 4, 2);
        grid()->SetBordersWidth(1, 17, 1, 28, 4, 1);
        grid()->SetBordersWidth(2, 17, 2, 28, 4, 2);
        grid()->SetBordersWidth(1, 28, 1, 29, 4, 2);
        grid()->SetCellValue(1, 1, QStringLiteral("Nr. Crt."));
        grid()->SetCoveredCellsRowCol(1, 1, 2, 3);
        width(1, 0.5);
        width(2, 0.5);
        width(3, 4);
        modXSgrFunc::SetCellFormat(grid(), Value(1), Value(0), Value(0), Value(3), Value(2));
        struct Column {
            int col;
            const char* text;
            double units;
            bool right;
        };
        // Only the columns with a caption of their own over both rows are listed. Columns 1 to 3
        // share one heading and 17 to 28 lie under a common one, so they are written apart.
        static const Column columns[] = {
            {4, "Nume si prenume", 21, false}, {5, "Marca", 5, true},          {6, "Functia", 21, false},
            {7, "Angajat", 8, false},          {8, "Tip contr.", 6.5, false},  {9, "Retea", 5.5, false},
            {10, "Norma", 3.5, true},          {11, "Vech.", 5, true},         {12, "Normal cuvenit", 7, true},
            {13, "Corect tie", 7, true},       {14, "Supli- mentar", 6, true}, {15, "Supl. 2", 4, true},
            {16, "Rest. an ant.", 6, true},    {29, "Total planif.", 7, true},
        };
        for (const Column& c : columns) caption(c.col, QLatin1String(c.text), c.units, c.right);
        grid()->SetCellValue(1, 17, QStringLiteral("Concediu planificat"));
        grid()->SetCoveredCellsRowCol(1, 17, 1, 28);
        // Month m stands in column 16 + m, from 17 for January to 28 for December; PersonCells
        // uses the same offset.
        for (int m = 1; m <= 12; ++m) {
            grid()->SetCellValue(2, 16 + m, QString::number(m));
            width(16 + m, 2.5);
            modXSgrFunc::SetCellFormat(grid(), Value(1), Value(0), Value(1), Value(16 + m), Value(2));
        }
        grid()->RecalcLayout();
    }
    void PersonCells(int row, stravon::DBRecordset& rs) override {
        personStart(row, rs);
        grid()->SetCellValue(row, 7, employeeType(rs));
        grid()->SetCellValue(row, 8, contractType(rs));
        grid()->SetCellValue(row, 9, network(rs));
        grid()->SetCellValue(row, 10, norm(rs));
        grid()->SetCellValue(row, 11, seniority(rs));
        // The order is that of columns 12 to 16 and of the first five figures in Values.
        static const char* const due[] = {"zCon_Ntot", "zCon_Ctot", "zCon_Stot", "zCon_S2tot", "zCon_Rtot"};
        for (int i = 0; i < 5; ++i)
            grid()->SetCellValue(row, 12 + i, asStored(rs.Fields()->Item(QLatin1String(due[i]))->Value()));
        // The total in column 29 is added up from the same twelve figures. A month without days
        // stays blank, while the total is written even when it is 0.
        int64_t planned = 0;
        for (int m = 1; m <= 12; ++m) {
            const int64_t days = int64_t(number(rs, QStringLiteral("CoPl") + QString::number(m)));
            planned += days;
            if (days != 0) grid()->SetCellValue(row, 16 + m, QString::number(days));
        }
        grid()->SetCellValue(row, 29, QString::number(planned));
    }
    std::vector<double> Values(stravon::DBRecordset& rs) override {
        double planned = 0;
        for (int m = 1; m <= 12; ++m) planned += number(rs, QStringLiteral("CoPl") + QString::number(m));
        return {number(rs, QStringLiteral("zCon_Ntot")), number(rs, QStringLiteral("zCon_Ctot")),
                number(rs, QStringLiteral("zCon_Stot")), number(rs, QStringLiteral("zCon_S2tot")),
                number(rs, QStringLiteral("zCon_Rtot")), planned};
    }
    void TotalCells(int row, const std::vector<double>& sums) override {
        // sums[i] belongs to columns[i], in the order in which Values lists the figures: sums[5],
        // the planned days, goes to column 29. The test i < 6 keeps a longer vector from reading
        // past the array.
        static const int columns[] = {12, 13, 14, 15, 16, 29};
        for (size_t i = 0; i < sums.size() && i < 6; ++i) grid()->SetCellValue(row, columns[i], CountText(sums[i]));
    }
};

// ---- sick days of the last 12 months (type 2, sub-type 0)

class SickDays : public LeaveList {
public:
    SickDays() : LeaveList(2) { groupsIn(5, 5, 4); }
    QString Sql() const override {
        QString s = QStringLiteral("SELECT Ex.CoSF,Ps.Cod_LocM,Ps.Cod_Func,Ps.Nume_Pren,Ps.Marca,Fu.Den_Func,Lm.Den_LocM") +
                    QStringLiteral(",Ps.TipAnga,Ps.TipContr,Ps.Retea,Ps.Norma") +
                    QStringLiteral(",Ps.zCon_Ntot,Ps.zCon_Stot,Ps.zCon_Rtot,Ps.zCon_Etot") +
                    QStringLiteral(",Ps.zCon_Ntot+Ps.zCon_Stot+Ps.zCon_RTot-Ps.zCon_Etot AS Ramas");
        // Slot i is a place in the twelve-month window, not a calendar month; MonthOfColumn gives
        // the month it stands for. Each slot yields two columns, zBLL for the paid days and zBCL
        // for the calendar days.
        for (int i = 1; i <= 12; ++i)
            s += QLatin1Char(',') + stravon::Dialect::LeaveMonthDays(*DBConn, QStringLiteral("CS.zB_LucLun"), i) +
                 QStringLiteral(" AS zBLL") + QString::number(i) + QLatin1Char(',') +
                 stravon::Dialect::LeaveMonthDays(*DBConn, QStringLiteral("CS.zB_CalLun"), i) +
                 QStringLiteral(" AS zBCL") + QString::number(i);
        return s + joinedTables();
    }
    QString FailMessage() const override { return QStringLiteral("Eroare la obtinerea recordset-ului RcsStatisFoiB"); }
    QString FailContext() const override { return QStringLiteral("modLsStatis::GetRcsStatisFoiB"); }

protected:
    QString Title() const override { return QStringLiteral("Lista foilor de boala la angajati in ultimele 12 luni"); }
    void Titles() override {
        const int size = int(std::lround(font().pointSizeF() > 0 ? font().pointSizeF() : 8.25));
        grid()->SetHeaderText(2, 2, Title(), size, true);
        grid()->SetHeaderText(3, 2, QStringLiteral("luna : ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")),
                              size, true);
    }
    void Captions() override {
        startCaptions(36);
        grid()->SetBordersWidth(1, 1, 1, 36, 2, 2);
        for (int c : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 23, 36}) grid()->SetBordersWidth(1, c, 1, c, 4, 2);
        grid()->SetBordersWidth(1, 11, 1, 22, 4, 1);
        grid()->SetBordersWidth(1, 24, 1, 35, 4, 1);
        grid()->SetBordersWidth(2, 11, 2, 22, 4, 2);
        grid()->SetBordersWidth(2, 24, 2, 35, 4, 2);
        grid()->SetCellValue(1, 1, QStringLiteral("Nr. Crt."));
        grid()->SetCoveredCellsRowCol(1, 1, 2, 3);
        width(1, 0.5);
        width(2, 0.5);
        width(3, 4.5);
        modXSgrFunc::SetCellFormat(grid(), Value(1), Value(0), Value(0), Value(3), Value(2));
        struct Column {
            int col;
            const char* text;
            double units;
            bool right;
        };
        static const Column columns[] = {
            {4, "Nume si prenume", 20, false}, {5, "Marca", 5, true},       {6, "Functia", 20, false},
            {7, "Angajat", 7, false},          {8, "Tip contr.", 6.5, false}, {9, "Retea", 5, false},
            {10, "Norma", 4, true},            {23, "Total platit", 5, true}, {36, "Total calend.", 6, true},
        };
        for (const Column& c : columns) caption(c.col, QLatin1String(c.text), c.units, c.right);
        // Both blocks are twelve columns wide: 11 to 22 with the total in 23, and 24 to 35 with
        // the total in 36. PersonCells reaches them as 10 + i and 23 + i.
        const struct {
            int first;
            const char* text;
        } blocks[] = {{11, "Zile boala lucratoare platite"}, {24, "Zile boala calendaristice"}};
        for (const auto& b : blocks) {
            grid()->SetCellValue(1, b.first, QLatin1String(b.text));
            grid()->SetCoveredCellsRowCol(1, b.first, 1, b.first + 11);
            for (int i = 1; i <= 12; ++i) {
                const int col = b.first + i - 1;
                // The heading rolls with the working month. For March, (3 + 10) % 12 = 1, so i = 1
                // gives (1 + 1) % 12 + 1 = 3 and i = 12 gives 13 % 12 + 1 = 2: March of last year
                // first, February last. For January the months run from 1 to 12.
                grid()->SetCellValue(2, col, QString::number(MonthOfColumn(i)));
                width(col, 2.5);
                modXSgrFunc::SetCellFormat(grid(), Value(1), Value(0), Value(1), Value(col), Value(2));
            }
        }
        grid()->RecalcLayout();
    }
    void PersonCells(int row, stravon::DBRecordset& rs) override {
        personStart(row, rs);
        grid()->SetCellValue(row, 7, employeeType(rs));
        grid()->SetCellValue(row, 8, contractType(rs));
        grid()->SetCellValue(row, 9, network(rs));
        grid()->SetCellValue(row, 10, norm(rs));
        // The row's totals come from Values, the same method that supplies the figures for the
        // group sums, so both rest on one addition.
        const std::vector<double> totals = Values(rs);
        for (int i = 1; i <= 12; ++i) {
            const int64_t paid = int64_t(number(rs, QStringLiteral("zBLL") + QString::number(i)));
            const int64_t calendar = int64_t(number(rs, QStringLiteral("zBCL") + QString::number(i)));
            if (paid != 0) grid()->SetCellValue(row, 10 + i, QString::number(paid));
            if (calendar != 0) grid()->SetCellValue(row, 23 + i, QString::number(calendar));
        }
        grid()->SetCellValue(row, 23, QString::number(int64_t(totals[0])));
        grid()->SetCellValue(row, 36, QString::number(int64_t(totals[1])));
    }
    // The paid and the calendar days of the twelve months.
    std::vector<double> Values(stravon::DBRecordset& rs) override {
        double paid = 0, calendar = 0;
        for (int i = 1; i <= 12; ++i) {
            paid += number(rs, QStringLiteral("zBLL") + QString::number(i));
            calendar += number(rs, QStringLiteral("zBCL") + QString::number(i));
        }
        return {paid, calendar};
    }
    void TotalCells(int row, const std::vector<double>& sums) override {
        // Needs the two figures of Values, paid days first; with fewer, nothing is written.
        if (sums.size() < 2) return;
        grid()->SetCellValue(row, 23, CountText(sums[0]));
        grid()->SetCellValue(row, 36, CountText(sums[1]));
    }

public:
    // The month number over column i (1 to 12) of a block: the working month a
    // year back first, the month before the working month last.
    static int MonthOfColumn(int i) { return ((i + (GCf_L_s + 10) % 12) % 12) + 1; }
};

// ---- annual leave taken (type 1)

class TakenLeave : public LeaveList {
public:
    // The headers join their cells to the last column.
    TakenLeave() : LeaveList(1) { groupsIn(0, 8, 8); }
    // The client columns: the database holds the client's marker object.
    bool client = false;

    QString Sql() const override {
        const QString a = arh();
        QString s = QStringLiteral("SELECT Ex.CoSF,Ps.Cod_LocM,Ps.Cod_Func,Ps.Nume_Pren,Ps.Marca,Fu.Den_Func,Lm.Den_LocM,"
                                   "Pn.DataUnit,Ps.TipAnga,Ps.TipContr,Ps.Retea");
        // The client's function and columns exist only beside its marker.
        if (client)
            s += QStringLiteral(",Corvalt_ReteaText(ps.retea, ex.asoccont) AS retea_text,ex.ledger, ps.salar");
        // Ramas is what is still due: the five entitlements less the days taken and less the
        // compensated ones. With 21, 0, 3, 0 and 5 due, 10 taken and 2 compensated it is 29 - 10 -
        // 2 = 17. zComp is the sum of the same two fields that Ramas takes off.
        s += QStringLiteral(",Ps.Norma,Ps.A_vec,Ps.L_vec") +
             QStringLiteral(",Ps.zCon_Ntot,Ps.zCon_Ctot,Ps.zCon_Stot,Ps.zCon_S2tot,Ps.zCon_Rtot,Ps.zCon_Etot,"
                            "(Ex.ZCompCoAnt+Ex.ZCompConc) AS zComp") +
             QStringLiteral(",Ps.zCon_Ntot+Ps.zCon_Ctot+Ps.zCon_Stot+Ps.zCon_S2tot+Ps.zCon_RTot-Ps.zCon_Etot-"
                            "Ex.ZCompCoAnt-Ex.ZCompConc AS Ramas");
        for (int m = 1; m <= 12; ++m)
            s += QLatin1Char(',') + stravon::Dialect::LeaveMonthDays(*DBConn, QStringLiteral("CS.CoEf"), m) +
                 QStringLiteral(" AS CoEf") + QString::number(m);
        s += QStringLiteral(" FROM p%1Corvalt Ps inner join p%1Extensii Ex on Ex.Cod_Unit=Ps.Cod_Unit AND "
                            "Ex.Marca=Ps.Marca AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna inner join p%1ConcStat as CS on "
                            "CS.Cod_Unit=Ps.Cod_Unit AND CS.Marca=Ps.Marca and CS.Anul=Ps.Anul AND CS.Luna=Ps.Luna "
                            "inner join p%1Person Pn on Pn.Cod_Unit=Ps.Cod_Unit AND Pn.Marca=Ps.Marca")
                 .arg(a);
        // This text continues the ON condition of the join to Person just written, so it must be
        // added before the next join begins.
        if (InArh) s += QStringLiteral(" AND Pn.Anul=Ps.Anul AND Pn.Luna=Ps.Luna");
        // Outer joins, so an employee whose function or work place has no row for the month stays
        // in the list, with null names. The tables before are inner joins, and a missing row there
        // does drop him.
        s += QStringLiteral(" left outer join p%1Functii Fu on Fu.Cod_Unit=Ps.Cod_Unit AND Fu.Cod_Func=Ps.Cod_Func AND "
                            "Fu.Anul=Ps.Anul AND Fu.Luna=Ps.Luna left outer join p%1LocMunca Lm on "
                            "Lm.Cod_Unit=Ps.Cod_Unit AND Lm.Cod_LocM=Ps.Cod_LocM AND Lm.Anul=Ps.Anul AND Lm.Luna=Ps.Luna")
                 .arg(a);
        s += monthWhere() + activeEmployees() + clauses();
        return s;
    }
    QString FailMessage() const override { return QStringLiteral("Eroare la obtinerea recordset-ului RcsStatisCoEf"); }
    QString FailContext() const override { return QStringLiteral("modLsStatis::GetRcsStatisCoEf"); }

protected:
    std::shared_ptr<stravon::DBRecordset> Records() override {
        // client decides the query, the captions and the column offsets, so it must be settled
        // before any of them is built. It is set here, ahead of Sql, and asked anew each time.
        client = false;
        try {
            client = stravon::Dialect::ObjectExists(*DBConn, QStringLiteral("Corvalt_SuntBrenlow"));
        } catch (const corvalt::Error&) {
            // A probe that cannot run counts as a database without the client's objects.
            client = false;
        }
        return Query(Sql());
    }
    // The last column before the norm: 8, or 10 when the client's Ledger and Salar columns come in
    // between. The later columns are counted from here, so the norm is in 9 or 11, and last is 23
    // more, 31 or 33.
    int b() const { return client ? 10 : 8; }
    int last() const { return client ? 33 : 31; }
    QString Title() const override { return QStringLiteral("Lista efectuarii concediilor de odihna la angajati"); }
    void Captions() override {
        const int n = last();
        startCaptions(n);
        grid()->SetBordersWidth(1, 1, 1, n, 2, 2);
        grid()->SetBordersWidth(1, 1, 1, 15, 4, 2);
        grid()->SetBordersWidth(1, 16, 1, n, 4, 1);
        grid()->SetBordersWidth(2, 16, 2, n, 4, 2);
        grid()->SetBordersWidth(1, 1, 1, 28, 4, 2);
        grid()->SetCellValue(1, 1, QStringLiteral("Nr. Crt."));
        grid()->SetTextFont(0, 1, 1, font());
        grid()->SetCoveredCellsRowCol(1, 1, 2, 3);
        width(1, 0.5);
        width(2, 0.5);
        width(3, 3.5);
        modXSgrFunc::SetCellFormat(grid(), Value(1), Value(0), Value(0), Value(3), Value(2));
        struct Column {
            int col;
            const char* text;
            double units;
            bool right;
        };
        std::vector<Column> columns = {{4, "Nume si prenume", 19.5, false},
                                       {5, "Marca", 5, true},
                                       {6, "Functia", 20.5, false},
                                       {7, "Tip contr.", 5.5, false},
                                       {8, "Retea", 5, false}};
        // Columns 9 and 10 are free only for the client; otherwise they hold the norm and the
        // seniority, k + 1 and k + 2 with k = 8.
        if (client) {
            columns.push_back({9, "Ledger", 5.5, false});
            columns.push_back({10, "Salar", 5.5, false});
        }
        const int k = b();
        for (const Column& c : std::initializer_list<Column>{{k + 1, "Norma", 3.5, true},
                                                             {k + 2, "Vech.", 5, true},
                                                             {k + 3, "Normal cuvenit", 6, true},
                                                             {k + 4, "Corec- tie", 4, true},
                                                             {k + 5, "Supli- mentar", 5.5, true},
                                                             {k + 6, "Supl2", 5, true},
                                                             {k + 7, "Rest. an ant.", 5, true},
                                                             {k + 20, "Total efectuat", 5.5, true},
                                                             {k + 21, "Total compen.", 5.5, true},
                                                             {k + 22, "Ramas", 5.5, true},
                                                             {k + 23, "Data ang.", 7.5, false}})
            columns.push_back(c);
        for (const Column& c : columns) {
            caption(c.col, QLatin1String(c.text), c.units, c.right);
            grid()->SetTextFont(0, 1, c.col, font());
        }
        grid()->SetCellValue(1, k + 8, QStringLiteral("Concediu efectuat"));
        grid()->SetTextFont(0, 1, k + 8, font());
        grid()->SetCoveredCellsRowCol(1, k + 8, 1, k + 19);
        // The months lie in k + 8 to k + 19, that is 16 to 27, or 18 to 29 with the client's
        // columns, between the entitlements and the total in k + 20.
        for (int m = 1; m <= 12; ++m) {
            grid()->SetCellValue(2, k + 7 + m, QString::number(m));
            grid()->SetTextFont(0, 2, k + 7 + m, font());
            width(k + 7 + m, 2.5);
            modXSgrFunc::SetCellFormat(grid(), Value(1), Value(0), Value(1), Value(k + 7 + m), Value(2));
        }
        grid()->RecalcLayout();
    }
    void PersonCells(int row, stravon::DBRecordset& rs) override {
        const int k = b();
        personStart(row, rs);
        grid()->SetCellValue(row, 7, contractType(rs));
        // For the client the network text comes ready from the query; elsewhere it is looked up by
        // code in GCf_ReteaMat. Column 8 is filled either way. Sql selects retea_text, ledger and
        // salar only when client is set, so they may be read only in this branch.
        if (client) {
            grid()->SetCellValue(row, 8, rs.GetFldAsString(QStringLiteral("retea_text")));
            grid()->SetCellValue(row, 9, rs.GetFldAsString(QStringLiteral("ledger")));
            grid()->SetCellValue(row, 10, asStored(rs.Fields()->Item(QStringLiteral("salar"))->Value()));
        } else {
            grid()->SetCellValue(row, 8, network(rs));
        }
        grid()->SetCellValue(row, k + 1, norm(rs));
        grid()->SetCellValue(row, k + 2, seniority(rs));
        static const char* const due[] = {"zCon_Ntot", "zCon_Ctot", "zCon_Stot", "zCon_S2tot", "zCon_Rtot"};
        for (int i = 0; i < 5; ++i)
            grid()->SetCellValue(row, k + 3 + i, asStored(rs.Fields()->Item(QLatin1String(due[i]))->Value()));
        for (int m = 1; m <= 12; ++m) {
            const int64_t days = int64_t(number(rs, QStringLiteral("CoEf") + QString::number(m)));
            if (days != 0) grid()->SetCellValue(row, k + 7 + m, QString::number(days));
        }
        // The total taken is the stored zCon_Etot, not the sum of the twelve month cells, and
        // Ramas comes worked out from the query.
        grid()->SetCellValue(row, k + 20, asStored(rs.Fields()->Item(QStringLiteral("zCon_Etot"))->Value()));
        grid()->SetCellValue(row, k + 21, asStored(rs.Fields()->Item(QStringLiteral("zComp"))->Value()));
        grid()->SetCellValue(row, k + 22, asStored(rs.Fields()->Item(QStringLiteral("Ramas"))->Value()));
        grid()->SetCellValue(row, k + 23, hireDate(rs.Fields()->Item(QStringLiteral("DataUnit"))->Value()));
        grid()->SetBordersWidth(row, last(), row, last(), 3, 1);
    }
    std::vector<double> Values(stravon::DBRecordset& rs) override {
        std::vector<double> v;
        // Eight figures in the order of the columns array in TotalCells; adding one means
        // extending the array and the limit there.
        for (const char* f : {"zCon_Ntot", "zCon_Ctot", "zCon_Stot", "zCon_S2tot", "zCon_Rtot", "zCon_Etot", "zComp",
                              "Ramas"})
            v.push_back(number(rs, QLatin1String(f)));
        return v;
    }
    void TotalCells(int row, const std::vector<double>& sums) override {
        const int k = b();
        // With k = 8 these are columns 11 to 15 and 28 to 30.
        const int columns[] = {k + 3, k + 4, k + 5, k + 6, k + 7, k + 20, k + 21, k + 22};
        for (size_t i = 0; i < sums.size() && i < 8; ++i) grid()->SetCellValue(row, columns[i], CountText(sums[i]));
    }

private:
    static QString hireDate(const Value& v) {
        // A missing date or a text that is not an ISO date gives an empty cell. 2015-03-09 is
        // printed as 09/03/2015, whether it arrives as a date or as text.
        if (v.isNull() || v.isEmpty()) return QString();
        corvalt::Date d;
        if (v.isDate())
            d = v.toDate();
        else if (!corvalt::Date::fromIso(v.toText().trimmed(), d))
            return QString();
        return QStringLiteral("%1/%2/%3")
            .arg(d.day(), 2, 10, QLatin1Char('0'))
            .arg(d.month(), 2, 10, QLatin1Char('0'))
            .arg(d.year(), 4, 10, QLatin1Char('0'));
    }
};

// Each object registers its list when it is constructed, at program start, so the lists are
// reached by type number without a direct call. Sick days are registered under type 2 with
// sub-type 0.
const Registration planned(0, -1, [](int) { LsStatisCoPl(); });
const Registration taken(1, -1, [](int) { LsStatisCoEf(); });
const Registration sickDays(2, 0, [](int) { LsStatisFoiB(); });

}  // namespace

void LsStatisCoPl() {
    PlannedLeave().Run();
}

std::shared_ptr<stravon::DBRecordset> GetRcsStatisCoPl() {
    // The list object is needed only to build and run the query; nothing is drawn, and the shared
    // recordset outlives it.
    PlannedLeave list;
    return list.Query(list.Sql());
}

void LsStatisCoEf() {
    TakenLeave().Run();
}

void LsStatisFoiB() {
    SickDays().Run();
}

std::shared_ptr<stravon::DBRecordset> GetRcsStatisFoiB() {
    SickDays list;
    return list.Query(list.Sql());
}

}  // namespace corvalt::lists::modLsStatis
