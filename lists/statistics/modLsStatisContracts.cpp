/*
 * Builds and draws two employee lists, one picked by seniority and one by the end of a fixed-term
 * contract. Each list is a class that supplies the statement, title, captions and person cells,
 * while the inherited frame runs it. The month in context and the archive switch are read from the
 * globals when the statement is built, so both must be set before a list is run or queried. The
 * exported functions either run a list or return just its records.
 */
#include "lists/statistics/modLsStatisContracts.h"

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "lists/statistics/modLsStatisColumns.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Value.h"
#include "shell/Globals.h"

namespace corvalt::lists {

using corvalt::Value;

}  // namespace corvalt::lists

namespace corvalt::lists::modLsStatis {

namespace {

// The infix goes between the leading p and the rest of a table name, so pCorvalt becomes
// pArhCorvalt in an archived month.
QString arh() {
    return InArh ? QStringLiteral("Arh") : QString();
}

// ---- seniority bracket change (type 9)

class SeniorityBrackets : public ColumnsList {
public:
    SeniorityBrackets() : ColumnsList(9) { groupsFromColumnThree(); }
    // The comparison is an equality, so an employee is listed only in the month in which he
    // reaches a limit exactly. With 4 years and 11.6 months he has 48 + 11 = 59 months and misses
    // a limit of 5 years (60); with 5 years and 0 months he meets it. The bracket and
    // configuration tables are joined inside the WHERE, so without their rows for the month nobody
    // is listed.
    QString Sql() const override {
        const QString a = arh();
        const stravon::DBConnection& c = *DBConn;
        // Whole months of seniority against the bracket's lower limit in months,
        // both truncated alike on every engine.
        const QString months = stravon::Dialect::TruncateToZero(
            c, QStringLiteral("Ps.A_Vec * 12 + ") + stravon::Dialect::TruncateToZero(c, QStringLiteral("Ps.L_Vec")));
        const QString limit = stravon::Dialect::TruncateToZero(c, QStringLiteral("pTranse.LimInf * 12"));
        QString s = QStringLiteral("SELECT Pn.Sex,Pn.DataNast,Ps.Marca,Ps.Nume_Pren,Ps.TipAnga, Ps.A_Vec, Ps.L_Vec, "
                                   "Ps.Z_Vec, pTranse.Valoare, Ps.TipContr,Ps.Cod_LocM,Ps.Cod_Func,Ex.CoSF"
                                   ",Lm.Den_LocM,Fu.Den_Func") +
                    activeStaffOfMonth(QStringLiteral(", p%1Transe pTranse,p%1cfgsbzsp cfg ").arg(a)) +
                    QStringLiteral(" AND pTranse.Cod_Unit = Ps.Cod_Unit and pTranse.Anul = Ps.Anul and "
                                   " pTranse.Luna = Ps.Luna and pTranse.Tip = 'S' and ") +
                    months + QStringLiteral(" = ") + limit +
                    QStringLiteral(" and cfg.cod_unit=Ps.Cod_Unit and cfg.Anul = Ps.Anul and  cfg.Luna = Ps.Luna ");
        // The bracket table: the first base-salary component paid by brackets, else
        // the first such increment, else table 0.
        s += QStringLiteral(" and pTranse.cod = case");
        // CASE stops at its first true branch, so the order of the two loops is the order of
        // precedence. With tran_sbz2 and tran_sp0 both 1, table 2 is taken.
        for (int i = 0; i <= 9; ++i)
            s += QStringLiteral(" when cfg.tran_sbz%1=1 then %1").arg(i);
        // These branches count only when no tran_sbz switch is 1; tran_sp3 leads to table 3, just
        // as tran_sbz3 does.
        for (int i = 0; i <= 29; ++i)
            s += QStringLiteral(" when cfg.tran_sp%1 = 1 then %1").arg(i);
        return s + QStringLiteral(" else 0 End ") + clauses();
    }
    QString FailMessage() const override {
        return QStringLiteral("Eroare la obtinerea recordsetului::GetRcsStatisTranseVech");
    }
    QString FailContext() const override { return QString(); }

protected:
    QString Title() const override { return QStringLiteral("Lista angajatilor care au schimbat transa de vechime"); }
    void Captions() override {
        // Three columns for the running number plus the five captions below; the count, the
        // captions and PersonCells must change together.
        startCaptions(8);
        runningNumberColumns(5.5);
        caption(4, QStringLiteral("Nume si prenume"), 21);
        caption(5, QStringLiteral("Marca"), 6, Align::Right);
        caption(6, QStringLiteral("Functia"), 21);
        caption(7, QStringLiteral("Vechime"), 10, Align::Right);
        caption(8, QStringLiteral("Vechime[%]"), 8, Align::Right);
        grid()->RecalcLayout();
    }
    void PersonCells(int row, stravon::DBRecordset& rs) override {
        grid()->SetCellValue(row, 4, text(rs, "Nume_Pren"));
        grid()->SetCellValue(row, 5, text(rs, "Marca"));
        grid()->SetCellValue(row, 6, text(rs, "Den_Func"));
        // The years and months are shown as stored, up to four decimals, while the statement
        // compares truncated months: 5 and 0 give "5 ani 0 luni".
        grid()->SetCellValue(row, 7,
                             numberText(number(rs, "A_Vec")) + QStringLiteral(" ani ") +
                                 numberText(number(rs, "L_Vec")) + QStringLiteral(" luni"));
        grid()->SetCellValue(row, 8, numberText(number(rs, "Valoare")));
    }
};

// ---- expiring fixed-term contracts (type 10)

class FixedTermEnds : public ColumnsList {
public:
    FixedTermEnds() : ColumnsList(10) { groupsFromColumnThree(); }
    // The inner select is named Ps, so conditions and order fields written for Ps work here as
    // well, but only for columns that it lists. The left joins keep an employee whose work place
    // or function has no row this month, whereas a missing extension row removes him.
    QString Sql() const override {
        const QString a = arh();
        // The first day of the month after the one in context.
        const int year = GCf_L_s >= 12 ? GCf_A_s + 1 : GCf_A_s;
        // Year and month roll over on the same test: month 12 of 2006 gives 1 January 2007.
        const int month = GCf_L_s >= 12 ? 1 : GCf_L_s + 1;
        // Comparing with "less than" the next month's first day takes in the whole last day of the
        // month, even if the stored date carries a time. There is no lower bound, so earlier end
        // dates are listed too, and an employee without an end date fails the comparison and stays
        // out.
        const QString bound = stravon::Dialect::DateLiteral(*DBConn, corvalt::Date::fromYmd(year, month, 1));
        // Both monthly tables of the month in context only, so no other month's
        // rows are listed beside them.
        const QString inMonth = QStringLiteral(" WHERE %1.Anul = %2 AND %1.Luna = %3");
        return QStringLiteral("SELECT Ps.Marca, Ps.Nume_Pren, Ps.Ind, Pn.DataDurDet, Ps.Cod_LocM, Ps.Den_LocM, "
                              "Ex.CoSF, Ps.Cod_Func, Ps.Den_Func FROM pPerson Pn ") +
               QStringLiteral("INNER JOIN (SELECT C.Cod_Unit, C.Marca, C.Nume_Pren, C.Ind, C.Cod_LocM, "
                              "LM.Den_LocM, C.Cod_Func, Fu.Den_Func, C.TipAnga, C.TipContr, C.InAct, C.Anul, "
                              "C.Luna FROM p%1Corvalt C ")
                   .arg(a) +
               QStringLiteral("LEFT OUTER JOIN p%1LocMunca LM ON LM.Cod_Unit = C.Cod_Unit and LM.Anul = C.Anul "
                              "and LM.Luna = C.Luna and LM.Cod_LocM = C.Cod_LocM ")
                   .arg(a) +
               QStringLiteral("LEFT OUTER JOIN p%1Functii Fu ON Fu.Cod_Unit = C.Cod_Unit and Fu.Anul = C.Anul "
                              "and Fu.Luna = C.Luna and Fu.Cod_Func = C.Cod_Func")
                   .arg(a) +
               inMonth.arg(QStringLiteral("C")).arg(GCf_A_s).arg(GCf_L_s) +
               QStringLiteral(") Ps ON Ps.Cod_Unit = Pn.Cod_Unit and Ps.Marca = Pn.Marca ") +
               QStringLiteral("INNER JOIN (SELECT * FROM p%1Extensii E").arg(a) +
               inMonth.arg(QStringLiteral("E")).arg(GCf_A_s).arg(GCf_L_s) +
               QStringLiteral(") Ex ON Ex.Cod_Unit = Pn.Cod_Unit and Ex.Marca = Pn.Marca ") +
               QStringLiteral(" WHERE Pn.DataDurDet < ") + bound + QStringLiteral(" and Ps.Cod_Unit = ") +
               QString::number(CCod_Unit) + clauses();
    }
    QString FailMessage() const override { return QStringLiteral("Eroare la obtinerea recordsetului::GetRcsExpPerDet"); }
    QString FailContext() const override { return QString(); }

protected:
    QString Title() const override {
        return QStringLiteral("Lista angajatilor la care le expira perioada determinata ");
    }
    void Captions() override {
        // Three columns for the running number and three captions, matching columns 4 to 6 of
        // PersonCells.
        startCaptions(6);
        runningNumberColumns(5.5);
        caption(4, QStringLiteral("Nume si prenume"), 21);
        caption(5, QStringLiteral("Marca"), 6, Align::Right);
        caption(6, QStringLiteral("Perioada determinata"), 21, Align::Right);
        grid()->RecalcLayout();
    }
    void PersonCells(int row, stravon::DBRecordset& rs) override {
        // The trimmed name, a blank and the initial; the name alone without one.
        const QString initial = text(rs, "Ind").trimmed();
        grid()->SetCellValue(row, 4, text(rs, "Nume_Pren").trimmed() +
                                         (initial.isEmpty() ? QString() : QLatin1Char(' ') + initial));
        grid()->SetCellValue(row, 5, text(rs, "Marca"));
        grid()->SetCellValue(row, 6, dateText(rs.Fields()->Item(QStringLiteral("DataDurDet"))->Value()));
        alignRight(row, 6);
    }

private:
    // The date as the system writes it.
    static QString dateText(const Value& v) {
        // A date delivered as ISO text is converted first, so it prints like a real date value;
        // text that does not parse is shown unchanged.
        if (v.isNull() || v.isEmpty()) return QString();
        if (v.isDate()) return v.toText();
        corvalt::Date d;
        return corvalt::Date::fromIso(v.toText().trimmed(), d) ? Value(d).toText() : v.toText();
    }
};

// These objects are constructed during static initialisation, which is how the two types become
// known without a call from here. Neither list has variants, so the argument is ignored.
const Registration brackets(9, -1, [](int) { LsStatisTranseVech(); });
const Registration fixedTerm(10, -1, [](int) { LsStatisExpPerDet(); });

}  // namespace

void LsStatisTranseVech() {
    SeniorityBrackets().Run();
}

// Queries without drawing. The list object ends with the call, and the caller keeps the records
// through the shared pointer.
std::shared_ptr<stravon::DBRecordset> GetRcsStatisTranseVech() {
    SeniorityBrackets list;
    return list.Query(list.Sql());
}

void LsStatisExpPerDet() {
    FixedTermEnds().Run();
}

std::shared_ptr<stravon::DBRecordset> GetRcsExpPerDet() {
    FixedTermEnds list;
    return list.Query(list.Sql());
}

}  // namespace corvalt::lists::modLsStatis
