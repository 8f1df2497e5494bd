// The legal statements, drawn row by row into the list window's grid.
#include "lists/statements/LegalStatements.h"

#include <QStringList>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "lists/ListWindow.h"
#include "lists/statements/modLsStPl.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "schema/ContractDaysStretch.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsStPl {

using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;
using Rs = std::shared_ptr<stravon::DBRecordset>;

namespace {

// Makes a number for an SQL text or a caption out of a parameter; null or empty becomes 0, so that
// a missing parameter does not leave a gap in the statement.
QString number(const Value& v) {
    return modGenerals::TrimStr(v.isNull() || v.isEmpty() ? Value(0.0) : Value(v.toDouble())).toString();
}

// A column of the pay row (Ps) or, where the pay row has none, of its extension (Pe);
// 0 where neither has it.
QString column(const char* name) {
    // The answer is kept for the life of the program under the lower-case name, so the catalogue
    // is asked once for a name, and a column added while the program runs is not noticed if its
    // name was looked up before.
    static std::map<QString, QString> seen;
    const QString key = QLatin1String(name);
    auto it = seen.find(key.toLower());
    if (it == seen.end()) {
        QString where = QStringLiteral("0");
        // The test looks at the current tables also when the statement reads the archive ones, so
        // both must have the same columns. A result that starts from Pe can be used just in a
        // statement that joins the extension under that alias.
        if (stravon::Dialect::ColumnExists(*DBConn, QStringLiteral("pCorvalt"), key))
            where = QStringLiteral("COALESCE(Ps.") + key + QStringLiteral(", 0)");
        else if (stravon::Dialect::ColumnExists(*DBConn, QStringLiteral("pExtensii"), key))
            where = QStringLiteral("COALESCE(Pe.") + key + QStringLiteral(", 0)");
        it = seen.emplace(key.toLower(), where).first;
    }
    return it->second;
}

// The sum comes without brackets, so a caller that subtracts or divides it has to add them;
// sumOfColumns does so. A column missing from both tables adds 0.
QString sumOf(std::initializer_list<const char*> names) {
    QStringList parts;
    for (const char* n : names) parts << column(n);
    return parts.join(QStringLiteral(" + "));
}

// X × min(days, N) / N rounded to a whole number, in decimal arithmetic.
QString prorated(const QString& x, const QString& days) {
    // A norm of 0 or less is taken as 1, so the statement does not divide by zero.
    const QString n = QString::number(GCf_ZiNorm > 0 ? GCf_ZiNorm : 1);
    // With 3000, a norm of 20 and 15 days the result is 2250; with 23 days it stays 3000, as the
    // days are capped at the norm. The 1.0 keeps SQLite from dividing whole numbers as whole
    // numbers. x and days are pasted in as text, days twice, so both must be complete terms.
    return QStringLiteral("ROUND(CAST(") + x + QStringLiteral(" * 1.0 * (CASE WHEN ") + days + QStringLiteral(" > ") + n +
           QStringLiteral(" THEN ") + n + QStringLiteral(" ELSE ") + days + QStringLiteral(" END) / ") + n +
           QStringLiteral(" AS NUMERIC), 0)");
}

// A margin box's text as a whole number; a text that is not a number fails.
int margin(const lists::ListWindow& w, const lists::TextBox& box) {
    const QString text = w.Text(box).trimmed();
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok) throw corvalt::Error(13, QStringLiteral("modLsStPl::margin"), QStringLiteral("Type mismatch"));
    return int(std::floor(v));
}

struct Column {
    QString caption;
    int width;
    // Called once for a data row, with the recordset standing on it. The total is summed from the
    // text returned here, so a summed column must return a number or an empty text.
    std::function<QString(const Rs&)> text;
    QString formula = {};  // the third header row's caption
    bool summed = false;  // the column has a total
};

struct Layout {
    QString routine;
    QString title;
    QString monthSuffix;      // after the month on the second title line
    // Its size is the number of header rows: draw writes the column numbers and the formulas just
    // when there are three, and with one row the formulas of the columns are not used.
    std::vector<int> heights; // of the header rows: one row, or captions, numbers and formulas
    bool portrait = false;
    bool totals = false;
};

QString field(const Rs& rs, const char* name) {
    // Null and empty give an empty text, which leaves the cell blank and is skipped by the totals.
    // A text value is returned as it is, spaces included, which is why the name columns trim it
    // themselves.
    const Value v = rs->Fields()->Item(Value(QLatin1String(name)))->Value();
    if (v.isNull() || v.isEmpty()) return QString();
    return v.isString() ? v.toText() : modGenerals::TrimStr(v).toString();
}

void reportFailure(const QString& routine, const corvalt::Error& e) {
    const QString context = QStringLiteral("frm_CfgLst1::") + routine;
    const QString detail = QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description();
    Host().logError(detail, context);
    wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea listei - ") + context, detail, 0, QString(), 0);
}

// The common run: the statement's rows into the grid under one header row, the
// preview and the grid cleared.
void draw(const Layout& layout, const QString& sql, const std::vector<Column>& columns) {
    // The four statements differ in their layout, their SQL text and their columns; all the work
    // on the grid is here. Errors end here as well, reported under the routine's name, so a caller
    // needs its own try just for composing the statement.
    const QString& routine = layout.routine;
    const lists::ListWindow w(frmLs);
    // Ends the busy state on the ways out that do not reach the end of the try block. on is set
    // after the rows are known to exist, so an empty result does not touch the state.
    struct Busy {
        bool on = false;
        ~Busy() {
            if (on) wfZorvexInterface::SetBusy(false);
        }
    } busy;
    try {
        // Logged before it is run, so that a statement the database refuses is in the log too.
        modApp::WriteExecLog(sql);
        const Rs rs = DBConn->Execute(sql);
        if (!rs) return;
        if (rs->Eof()) {
            wfZorvexInterface::SetTextLCD(QStringLiteral("Nu exista inregistrari pentru conditiile date..."));
            return;
        }
        wfZorvexInterface::SetBusy(true);
        busy.on = true;
        const QFont font = modLsUtils::GetListFont(w.window());
        Grid* g = w.Grid(lists::ctl::xSgr_Lst1);
        g->SetOption(23, 0, QStringLiteral("A4"));
        g->SetLandscape(true);
        g->SetMargins(0, margin(w, lists::ctl::dbtx_margS), 0, margin(w, lists::ctl::dbtx_margJ));
        g->SetHeaderFooterMargins(0, 0);
        g->SetRepaint(false);
        const int size = int(std::lround(font.pointSizeF() > 0 ? font.pointSizeF() : font.pointSize()));
        g->SetHeaderText(4, 2, layout.title, size, true);
        g->SetHeaderText(5, 2, QStringLiteral("luna : ") + modGenerals::LunAn(GCf_L_s, GCf_A_s) + layout.monthSuffix,
                         size, true);
        // The header rows go in first, at the top, and the data rows are added after the last row
        // one by one, so the count of header rows has no part in the loop below.
        const int headerRows = int(layout.heights.size());
        g->SetColCount(int(columns.size()));
        g->InsertRows(1, headerRows);
        for (size_t c = 0; c < columns.size(); ++c) {
            g->SetCellValue(1, int(c) + 1, columns[c].caption);
            g->SetColWidth(int(c) + 1, columns[c].width);
            // Row 2 numbers the columns from 1 and the formulas of row 3 refer to columns by these
            // numbers. Adding or moving a column therefore means going through the formula texts
            // of that statement.
            if (headerRows == 3) {
                g->SetCellValue(2, int(c) + 1, QString::number(c + 1));
                g->SetCellValue(3, int(c) + 1, columns[c].formula);
            }
        }
        // One sum for each column, also for those without a total, so that the column's index
        // serves both; the unused ones stay 0.
        std::vector<corvalt::Currency> sums(columns.size());
        modLsUtils::EnableGridCommands(g, true);
        for (; !rs->Eof(); rs->MoveNext()) {
            const int r = g->GetRowCount() + 1;
            g->InsertRows(r, 1);
            for (size_t c = 0; c < columns.size(); ++c) {
                const QString text = columns[c].text(rs);
                g->SetCellValue(r, int(c) + 1, text);
                // Index 1 is the second column, the person's name in all four statements; it has
                // another alignment than the numbers.
                g->SetCellAlignment(0, 0, r, int(c) + 1, c == 1 ? 0 : 2);
                // Sums the printed text and not the field, so the total agrees with the amounts as
                // the reader sees them, already rounded.
                if (columns[c].summed && !text.isEmpty())
                    sums[c] += corvalt::Currency::fromDouble(modGenerals::Val(text));
            }
        }
        if (layout.totals) {
            const int r = g->GetRowCount() + 1;
            g->InsertRows(r, 1);
            // The label takes the cells of columns 1 and 2 together, so neither of them can have a
            // total of its own.
            g->SetCoveredCellsRowCol(r, 1, r, 2);
            g->SetCellValue(r, 1, QStringLiteral("T O T A L    G E N E R A L : "));
            g->SetCellAlignment(0, 0, r, 1, 0);
            for (size_t c = 0; c < columns.size(); ++c)
                if (columns[c].summed) {
                    g->SetCellValue(r, int(c) + 1, modGenerals::TrimStr(Value(sums[c])).toString());
                    g->SetCellAlignment(0, 0, r, int(c) + 1, 2);
                }
        }
        for (int h = 0; h < headerRows; ++h) g->SetRowHeight(h + 1, layout.heights[size_t(h)]);
        // The busy state is ended by hand before the preview opens, and on is cleared so that the
        // destructor does not end it a second time.
        wfZorvexInterface::SetBusy(false);
        busy.on = false;
        // The grid is filled in landscape for all the statements; one that asks for portrait is
        // turned at the end, just before the preview.
        if (layout.portrait) g->SetLandscape(false);
        g->SetRepaint(true);
        g->PrintPreview(1, QString());
        LsPageRows = std::vector<int32_t>{};
        modLsUtils::ClearListGrid(g);
    } catch (const corvalt::Error& e) {
        reportFailure(routine, e);
    }
}

// In SQL a null joined with || makes the whole text null, hence the COALESCE on both parts. When
// Ind is empty the text ends in a blank, which the name columns trim.
const QString kName = QStringLiteral("TRIM(COALESCE(Ps.Nume_Pren, '')) || ' ' || TRIM(COALESCE(Ps.Ind, '')) AS Nume");

QString extensionJoin(const QString& infix) {
    // infix is empty for the current month or "Arh" for the archive, giving pExtensii or
    // pArhExtensii; it has to be the same as for the pay table. The join is an inner one, so a
    // person without an extension row for the month is not listed.
    return QStringLiteral(" INNER JOIN p") + infix +
           QStringLiteral("Extensii Pe ON Ps.Cod_Unit = Pe.Cod_Unit AND Ps.Anul = Pe.Anul AND Ps.Luna = Pe.Luna AND "
                          "Ps.Marca = Pe.Marca ");
}

QString monthWhere() {
    // Opens the WHERE of the statements, so it comes after the last join, and the further
    // conditions are added to it with AND.
    return QStringLiteral(" WHERE Ps.Cod_Unit = ") + QString::number(CCod_Unit) + QStringLiteral(" AND Ps.Anul = ") +
           QString::number(GCf_A_s) + QStringLiteral(" AND Ps.Luna = ") + QString::number(GCf_L_s);
}

}  // namespace

QString SubSalMinDays(bool together, int year, int month) {
    QString hours;
    // Three ways to count the hours. Together, they come from OreEfLuc as one figure; apart, from
    // oreacord and oreregie. The last set also counts the three oresup columns, for the months
    // before 24219, which is 2018 * 12 + 3, March 2018.
    if (together)
        hours = sumOf({"OreEfLuc", "OreInvo", "ODeleg", "orereduse"});
    else if (year * 12 + month >= 24219)
        hours = sumOf({"oreacord", "oreregie", "OreInvo", "odeleg", "orereduse"});
    else
        hours = sumOf({"oreacord", "oreregie", "oresup0", "oresup1", "oresup2", "OreInvo", "odeleg", "orereduse"});
    // The hours become whole days and the columns already kept in days are added: 125 hours at 8 a
    // day are 15.625, so 16, and 2 more days make 18. With Ore_Zi at 0 the hours count as 0 days
    // and the day columns remain. The outer brackets let the callers use the text as one term.
    const QString perDay = column("Ore_Zi");
    return QStringLiteral("(CASE WHEN ") + perDay + QStringLiteral(" = 0 THEN 0 ELSE ROUND(CAST((") + hours +
           QStringLiteral(") * 1.0 / ") + perDay + QStringLiteral(" AS NUMERIC), 0) END + ") +
           sumOf({"ZConc", "ZEvFam", "zstudii", "zdeleg", "zile75", "ziletm"}) + QStringLiteral(")");
}

// Lists the persons of group 3 who earned less than the minimum salary, beside what the minimum
// would be for the days they worked.
void LsStPlSubSalMin() {
    const QString infix = InArh ? QStringLiteral("Arh") : QString();
    QString sql;
    try {
        // The hours are taken together when the database has the object named here, and otherwise
        // when GCf_CuAcoReg is null, empty or 0. Any other value keeps them apart.
        const bool together = stravon::Dialect::ObjectExists(*DBConn, QStringLiteral("Corvalt_CuAcordRegieInD112")) ||
                              GCf_CuAcoReg.isNull() || GCf_CuAcoReg.isEmpty() || GCf_CuAcoReg.toDouble() == 0;
        // The person's own monthly minimum, chosen row by row. The same expression is the printed
        // minimum, the base that is prorated and the limit in the WHERE, so the three cannot
        // differ.
        const QString m = QStringLiteral("(CASE WHEN Ps.TipAsigD112 = 25 THEN ") + number(GCf_SalMinConstructii) +
                          QStringLiteral(" WHEN Ps.TipAsigD112 = 26 THEN ") + number(GCf_SalMinStudiiSuperioare) +
                          QStringLiteral(" ELSE ") + number(GCf_SalMin) + QStringLiteral(" END)");
        const QString days = SubSalMinDays(together, GCf_A_s, GCf_L_s);
        // The limit is the whole month's minimum and not the prorated one. With a minimum of 3000
        // and 10 days of 20, a person who earned 1600 is listed, with 1500 as the minimum for the
        // days worked.
        sql = QStringLiteral("SELECT Ps.Marca AS Marca, ") + kName + QStringLiteral(", Ps.Brut AS brut, Ps.CastigBrut AS "
                                                                                    "castigbrut, ") +
              m + QStringLiteral(" AS SalarMinim, ") + days + QStringLiteral(" AS Zile, ") + prorated(m, days) +
              QStringLiteral(" AS Brut_minim FROM p") + infix + QStringLiteral("Corvalt Ps") + extensionJoin(infix) +
              monthWhere() + QStringLiteral(" AND Ps.Grupa = 3 AND Ps.Marca <= ") + number(GCf_Vacant) +
              QStringLiteral(" AND Ps.InAct = 0 AND Ps.CastigBrut < ") + m;
    } catch (const corvalt::Error& e) {
        reportFailure(QStringLiteral("LsStPlSubSalMin"), e);
        return;
    }
    const QString zi = QString::number(GCf_ZiNorm);
    Layout layout;
    layout.routine = QStringLiteral("LsStPlSubSalMin");
    layout.title = QStringLiteral("Stat de plata - persoane cu realizat sub salar minim");
    layout.heights = {50};
    layout.portrait = true;
    draw(layout, sql,
         {{"Marca", 40, [](const Rs& rs) { return field(rs, "Marca"); }},
          {"Nume", 200, [](const Rs& rs) { return field(rs, "Nume").trimmed(); }},
          {"Zile lucratoare in luna", 45, [zi](const Rs&) { return zi; }},
          {"Salar minim", 70, [](const Rs& rs) { return field(rs, "SalarMinim"); }},
          {"Zile lucrate", 45, [](const Rs& rs) { return field(rs, "Zile"); }},
          {"Brut minim de realizat pe ore lucrate", 70, [](const Rs& rs) { return field(rs, "Brut_minim"); }},
          {"Brut realizat pe ore lucrate", 70, [](const Rs& rs) { return field(rs, "brut"); }},
          {"Castig brut realizat", 70, [](const Rs& rs) { return field(rs, "castigbrut"); }}});
}

namespace {

double numberOf(const Rs& rs, const char* name) {
    // The twin of field() for amounts that are calculated further: null and empty count as 0
    // instead of giving an empty text.
    const Value v = rs->Fields()->Item(Value(QLatin1String(name)))->Value();
    return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble();
}

// rate × amount / 100 rounded half up to a whole number, as text.
QString contribution(const Value& rate, double amount) {
    // The rate is in percent: 25 on 3001 is 750.25, so the text is 750. A rate that is null or
    // empty counts as 0.
    const double r = rate.isNull() || rate.isEmpty() ? 0.0 : rate.toDouble();
    return modGenerals::TrimStr(Value(modGenerals::RoundHalfUp(Value(r * amount * 0.01), 0))).toString();
}

// A column of the month's parameters (cfg), or the loaded value where the table has
// no such column.
QString monthParameter(const char* name, const QString& loaded) {
    // The result names the alias cfg, so it can stand just in a statement that joins the month's
    // parameters under it. Where the column exists but is null the answer is 0; the loaded value
    // is for a missing column.
    return stravon::Dialect::ColumnExists(*DBConn, QStringLiteral("pCfgLuna"), QLatin1String(name))
               ? QStringLiteral("COALESCE(cfg.") + QLatin1String(name) + QStringLiteral(", 0)")
               : loaded;
}

// Written by contractDays and joined by LsStPlOrd16. A temporary table is seen just by the
// connection that made it, so both have to use DBConn.
const char* const kTemporaryDays = "TCORV_ZileContractActiv";

// The days of active contract of the statement's employees into a temporary table of
// (Marca, Zile) on the program's connection: counted from their rows read a stretch of
// employees at a time, as the payroll run counts them, the routine called for an
// employee they do not hold; the client's override when the month says so, employee
// by employee. The rows go in a few hundred a statement.
void contractDays(const QString& infix) {
    const bool pg = stravon::Dialect::Kind(*DBConn) == stravon::Dialect::EngineKind::PostgreSQL;
    // The connection outlives the statement, so the table of an earlier run is dropped first. The
    // schema in front of the name limits the drop to a temporary table, whatever permanent one may
    // have the same name; PostgreSQL and SQLite call that schema differently.
    DBConn->Execute(QStringLiteral("DROP TABLE IF EXISTS ") + (pg ? QStringLiteral("pg_temp.") : QStringLiteral("temp.")) +
                    QLatin1String(kTemporaryDays));
    DBConn->Execute(QStringLiteral("CREATE TEMP TABLE ") + QLatin1String(kTemporaryDays) +
                    QStringLiteral(" (Marca INTEGER, Zile INTEGER)"));
    const QString name = QStringLiteral("Corvalt_ZileContractActiv") +
                         (GCf_ZileContractActivPersonal == 1 ? QStringLiteral("_personal") : QString());
    // The same group, Vacant and InAct conditions as in LsStPlOrd16, so the days are prepared for
    // the employees that statement can list; a change of the conditions there belongs here too.
    const Rs rs = DBConn->Execute(QStringLiteral("SELECT Ps.Marca AS Marca FROM p") + infix + QStringLiteral("Corvalt Ps") +
                                  monthWhere() + QStringLiteral(" AND Ps.Grupa = 3 AND Ps.Marca <= ") +
                                  number(GCf_Vacant) + QStringLiteral(" AND Ps.InAct = 0"));
    std::optional<schema::contract::ContractDaysStretch> stretch;
    // With the client's override on, stretch stays empty, and so the loop below calls the routine
    // for each employee.
    if (GCf_ZileContractActivPersonal != 1) stretch.emplace(DBConn);
    const schema::contract::ContractDaysStretch::Month month{InArh, CCod_Unit, int(GCf_A_s), int(GCf_L_s)};
    QStringList rows;
    auto insert = [&rows] {
        // Without rows the statement would end after VALUES and fail. This happens when the month
        // has no employees, and when the last full batch has just been written.
        if (rows.isEmpty()) return;
        DBConn->Execute(QStringLiteral("INSERT INTO ") + QLatin1String(kTemporaryDays) + QStringLiteral(" VALUES ") +
                        rows.join(QStringLiteral(", ")));
        rows.clear();
    };
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        const int32_t marca = int32_t(numberOf(rs, "Marca"));
        std::optional<int32_t> counted = stretch ? stretch->days(month, marca) : std::nullopt;
        // No value means that the days could not be counted from the rows read, or that the
        // override is on. A null or empty answer of the routine is stored as 0 days.
        if (!counted) {
            const Value days = stravon::CallFunction(DBConn, name,
                                                     {Value(CCod_Unit), Value(GCf_A_s), Value(GCf_L_s), Value(marca),
                                                      Value(int16_t(2))});
            counted = days.isNull() || days.isEmpty() ? 0 : days.toInt32();
        }
        rows << QStringLiteral("(%1, %2)").arg(marca).arg(*counted);
        // Keeps the statement's text within bounds: 1203 employees go in as 500, 500 and 203, the
        // last ones by the call after the loop.
        if (rows.size() >= 500) insert();
    }
    insert();
}

// The brackets matter where the sum stands after a minus or beside other terms, as sumOf alone
// would leave all but the first name outside the operation.
QString sumOfColumns(std::initializer_list<const char*> names) { return QStringLiteral("(") + sumOf(names) + QLatin1Char(')'); }

}  // namespace

// Sets the contributions due on the minimum for the days of active contract beside those of the
// employee and those of the unit. The amounts of the unit come from the pay row; the ones due and
// the employee's are worked out for each row as it is printed.
void LsStPlOrd16() {
    const QString infix = InArh ? QStringLiteral("Arh") : QString();
    // Just the value 1 turns the exclusive rule on. It changes three things: how the untaxed
    // amount enters Brut, how it enters brut_minim, and the base from which the employee's CAS is
    // calculated.
    const bool exclusive = !GCf_OUG168ORD16_exclusive.isNull() && !GCf_OUG168ORD16_exclusive.isEmpty() &&
                           GCf_OUG168ORD16_exclusive.toDouble() == 1;
    QString sql;
    try {
        // Must run before the statement, which joins the table filled here. It stands inside the
        // try so that a failure in counting the days is reported under this routine's name and
        // nothing is drawn.
        contractDays(infix);
        const QString deductions = sumOfColumns({"LeiMobilitateDedLC", "LeiHranaDedLC", "LeiChirieDedLC",
                                                 "LeiTurismDedLC", "LeiPensieDedLC", "LeiSanatateDedLC",
                                                 "LeiTeleMuncaDedLC", "LeiSportDedLC", "DiurnaTotal_ded",
                                                 "LeiEduUnitateDed"});
        const QString minimum = monthParameter("SalMin", number(GCf_SalMin));
        // The month's untaxed amount lowers the minimum under the exclusive rule alone; otherwise
        // it is 0 here and the person's own amount is taken off further down.
        const QString minimumDed = exclusive ? monthParameter("SumaDedCAS", QStringLiteral("0")) : QStringLiteral("0");
        const QString zi = monthParameter("ZiNorm", QString::number(GCf_ZiNorm > 0 ? GCf_ZiNorm : 1));
        // brut_minim with a minimum of 3000, an untaxed amount of 200 and 15 days of 20: under the
        // exclusive rule (3000 - 200) * 15 / 20 = 2100; otherwise 3000 * 15 / 20 - 200 = 2050, as
        // the person's amount comes off whole, after the rounding. The LEFT JOIN keeps an employee
        // without counted days, at 0. The last conditions keep the rows with at least one of the
        // four ORD162022 amounts.
        sql = QStringLiteral("SELECT Ps.Marca AS Marca, ") + kName + QStringLiteral(", ") + column("Baza_CiCAS") +
              QStringLiteral(" - (") + (exclusive ? QStringLiteral("0") : column("SumaDedCAS")) + QStringLiteral(" + ") +
              deductions + QStringLiteral(") AS Brut, ") + column("Baza_CiCAS") + QStringLiteral(" - (") +
              column("SumaDedCASS") + QStringLiteral(" + ") + deductions + QStringLiteral(") AS BazaCAS, ") +
              column("CiCAS") + QStringLiteral(" AS CAS, ") + column("Baza_CiAsS") + QStringLiteral(" - ") +
              column("LB_BCCiAsS") + QStringLiteral(" - (") + column("SumaDedCASS") + QStringLiteral(" + ") +
              deductions + QStringLiteral(") AS bazacass, ") + column("CiAsS") + QStringLiteral(" AS CASS, ") +
              column("BzCAS_ORD162022") + QStringLiteral(" AS bzcas_ord162022, ") + column("CAS_ORD162022") +
              QStringLiteral(" AS cas_ord162022, ") + column("BzCASS_ORD162022") + QStringLiteral(" AS bzcass_ord162022, ") +
              column("CASS_ORD162022") + QStringLiteral(" AS cass_ord162022, COALESCE(z.Zile, 0) AS Zile, ROUND(CAST((") +
              minimum + QStringLiteral(" - ") + minimumDed + QStringLiteral(") * 1.0 * COALESCE(z.Zile, 0) / ") + zi +
              QStringLiteral(" AS NUMERIC), 0)") +
              // As the pay has it: the employee's untaxed amount, out of the base, is
              // out of the minimum too (the exclusive rule lowers it by the month's).
              (exclusive ? QString() : QStringLiteral(" - ") + column("SumaDedCAS")) +
              QStringLiteral(" AS brut_minim FROM p") + infix + QStringLiteral("Corvalt Ps") +
              extensionJoin(infix) + QStringLiteral(" INNER JOIN p") + infix +
              QStringLiteral("CfgLuna cfg ON cfg.Cod_Unit = Pe.Cod_Unit AND cfg.Anul = Pe.Anul AND cfg.Luna = Pe.Luna "
                             "LEFT JOIN ") +
              QLatin1String(kTemporaryDays) + QStringLiteral(" z ON z.Marca = Ps.Marca") + monthWhere() +
              QStringLiteral(" AND Ps.Grupa = 3 AND Ps.Marca <= ") + number(GCf_Vacant) +
              QStringLiteral(" AND Ps.InAct = 0 AND (") + column("BzCAS_ORD162022") + QStringLiteral(" <> 0 OR ") +
              column("BzCASS_ORD162022") + QStringLiteral(" <> 0 OR ") + column("CAS_ORD162022") +
              QStringLiteral(" <> 0 OR ") + column("CASS_ORD162022") + QStringLiteral(" <> 0)");
    } catch (const corvalt::Error& e) {
        reportFailure(QStringLiteral("LsStPlOrd16"), e);
        return;
    }
    const QString zi = QString::number(GCf_ZiNorm);
    Layout layout;
    layout.routine = QStringLiteral("LsStPlOrd16");
    layout.title = QStringLiteral("Stat de plata - Ordonanta 16/2022");
    layout.heights = {50, 25, 25};
    layout.totals = true;
    // The lambda keeps the pointer and not a copy of the name, so f is to be given string
    // literals, which live as long as the program.
    const auto f = [](const char* name) { return [name](const Rs& rs) { return field(rs, name); }; };
    draw(layout, sql,
         {{"Marca", 40, f("Marca")},
          {"Nume", 180, [](const Rs& rs) { return field(rs, "Nume").trimmed(); }},
          {"Zile lucratoare in luna", 45, [zi](const Rs&) { return zi; }},
          {"Zile contract activ", 45, f("Zile")},
          {"Brut realizat", 60, f("Brut")},
          {"Brut minim de realizat", 60, f("brut_minim")},
          {"CAS datorat", 60, [](const Rs& rs) { return contribution(GCf_C_CASin, numberOf(rs, "brut_minim")); },
           "col6*25%"},
          {"CAsS datorat", 60, [](const Rs& rs) { return contribution(GCf_Ca_AsS, numberOf(rs, "brut_minim")); },
           "col6*10%"},
          {"Baza CAS angajat", 60, f("BazaCAS")},
          {"CAS angajat", 60,
           [exclusive](const Rs& rs) {
               // Under the exclusive rule the base is BazaCAS, otherwise Brut, from which the
               // person's SumaDedCAS is then already taken off.
               return contribution(GCf_C_CASin, numberOf(rs, exclusive ? "BazaCAS" : "Brut"));
           },
           "col9*25%"},
          {"Baza CAS unitate", 60, f("bzcas_ord162022")},
          {"CAS unitate", 70, f("cas_ord162022"), "col7-col10", true},
          {"Baza CAsS angajat", 60, f("bazacass")},
          {"CAsS angajat", 60, [](const Rs& rs) { return contribution(GCf_Ca_AsS, numberOf(rs, "bazacass")); },
           "col13*10%"},
          {"Baza CAsS unitate", 60, f("bzcass_ord162022")},
          {"CAsS unitate", 70, f("cass_ord162022"), "col8-col14", true}});
}

// Sets the net salary each person had in 12.2017, prorated to the days worked, beside the net of
// the month. The list holds those with SalarNet122017 above 0, and unlike LsStPlSubSalMin and
// LsStPlOrd16 it does not ask for group 3.
void LsStPlOUG3ScutImp() {
    const QString infix = InArh ? QStringLiteral("Arh") : QString();
    QString sql;
    try {
        const bool apart = !GCf_CuAcoReg.isNull() && !GCf_CuAcoReg.isEmpty() && GCf_CuAcoReg.toDouble() != 0;
        // Not the sets of SubSalMinDays: OreInvo is not counted here, nor are zile75 and ziletm
        // among the days below, so the two statements can show different days for the same person.
        const QString hours = apart ? sumOf({"oreacord", "oreregie", "odeleg", "orereduse"})
                                    : sumOf({"OreEfLuc", "odeleg", "orereduse"});
        const QString perDay = column("Ore_Zi");
        const QString days = QStringLiteral("(CASE WHEN ") + perDay + QStringLiteral(" = 0 THEN 0 ELSE ROUND(CAST((") +
                             hours + QStringLiteral(") * 1.0 / ") + perDay + QStringLiteral(" AS NUMERIC), 0) END + ") +
                             sumOf({"ZConc", "ZEvFam", "zstudii", "zdeleg"}) + QStringLiteral(")");
        const QString net = column("SalarNet122017");
        // SalarNet_realizat is the health base less the two contributions: 4000 - 400 - 1000 =
        // 2600. The minimum net for the days goes through prorated, so days above the norm do not
        // raise it over the salary of 12.2017.
        sql = QStringLiteral("SELECT Ps.Marca AS Marca, ") + kName + QStringLiteral(", ") + net +
              QStringLiteral(" AS SalarNet122017, ") + column("Baza_CiAsS") + QStringLiteral(" AS Baza_CAsS, ") +
              column("CiAsS") + QStringLiteral(" AS CASS, ") + column("CAsSDed_Oug32018") + QStringLiteral(" AS cass_ded, ") +
              column("Baza_CiCAS") + QStringLiteral(" AS Baza_CAS, ") + column("CiCAS") + QStringLiteral(" AS CAS, ") +
              column("Baza_CiAsS") + QStringLiteral(" - ") + column("CiAsS") + QStringLiteral(" - ") + column("CiCAS") +
              QStringLiteral(" AS SalarNet_realizat, ") + days + QStringLiteral(" AS Zile, ") + prorated(net, days) +
              QStringLiteral(" AS SalarNET_minim FROM p") + infix + QStringLiteral("Corvalt Ps") + extensionJoin(infix) +
              monthWhere() + QStringLiteral(" AND Ps.Marca <= ") + number(GCf_Vacant) + QStringLiteral(" AND Ps.InAct = 0 AND ") +
              net + QStringLiteral(" > 0");
    } catch (const corvalt::Error& e) {
        reportFailure(QStringLiteral("LsStPlOUG3ScutImp"), e);
        return;
    }
    const QString zi = QString::number(GCf_ZiNorm);
    Layout layout;
    layout.routine = QStringLiteral("LsStPlOUG3ScutImp");
    layout.title = QStringLiteral("Stat de plata - persoane scutite de impozit OUG3/2018");
    layout.heights = {50, 25, 40};
    layout.totals = true;
    const auto f = [](const char* name) { return [name](const Rs& rs) { return field(rs, name); }; };
    // The total CAsS is calculated here from the printed base and the loaded rate, while the
    // employee's part and the deductible part are read from the pay row; the formulas in the
    // header are texts and calculate nothing.
    draw(layout, sql,
         {{"Marca", 40, f("Marca")},
          {"Nume", 200, [](const Rs& rs) { return field(rs, "Nume").trimmed(); }},
          {"Salar NET 12.2017", 70, f("SalarNet122017")},
          {"Zile lucratoare in luna", 45, [zi](const Rs&) { return zi; }},
          {"Zile lucrate", 45, f("Zile")},
          {"Salar NET minim pe zile lucrate", 70, f("SalarNET_minim"), "col3 * (col5/col4)"},
          {"Baza CAS", 70, f("Baza_CAS")},
          {"CAS", 70, f("CAS")},
          {"Baza CAsS", 70, f("Baza_CAsS")},
          {"CAsS total", 70, [](const Rs& rs) { return contribution(GCf_Ca_AsS, numberOf(rs, "Baza_CAsS")); },
           "col9 * 10%", true},
          {"CAsS angajat", 70, f("CASS"), "col9 - col8 - col6 ", true},
          {"CAsS deductibil", 70, f("cass_ded"), "col10 - col11", true},
          {"Salar NET realizat", 70, f("SalarNet_realizat")}});
}

// Lists the CAS bases of the persons with sick leave in the month, those for the days worked and
// those for the sick leave split by the BenefFC mark.
void LsStPlOUG8() {
    const QString infix = InArh ? QStringLiteral("Arh") : QString();
    QString sql;
    try {
        // EXISTS and not a join, so a person with several certificates in FoiBoala still has one
        // row and counts once in the totals.
        sql = QStringLiteral("SELECT Ps.Marca AS Marca, ") + kName + QStringLiteral(", ") + column("TipAsigD112") +
              QStringLiteral(" AS tipasigd112, Ps.BenefFC AS beneffc, ") + column("Baza_CiCAS") +
              QStringLiteral(" AS baza_cicas, ") + column("ZBcCASFB") + QStringLiteral(" AS ZBcCASFB, ") +
              column("BC_CICASFB") + QStringLiteral(" AS BC_CICASFB, ") + column("zCAS_OUG82018") +
              QStringLiteral(" AS zCAS_OUG82018, ") + column("BzCAS_OUG82018") + QStringLiteral(" AS BzCAS_OUG82018, ") +
              column("CiCAS") + QStringLiteral(" AS CAS FROM p") + infix + QStringLiteral("Corvalt Ps") + monthWhere() +
              QStringLiteral(" AND Ps.Marca <= ") + number(GCf_Vacant) +
              QStringLiteral(" AND Ps.InAct = 0 AND EXISTS (SELECT 1 FROM p") + infix +
              QStringLiteral("FoiBoala fb WHERE Ps.Cod_Unit = fb.Cod_Unit AND Ps.Anul = fb.Anul AND Ps.Luna = fb.Luna "
                             "AND Ps.Marca = fb.Marca)");
    } catch (const corvalt::Error& e) {
        reportFailure(QStringLiteral("LsStPlOUG8"), e);
        return;
    }
    // The two rates as text, used in the captions and in the last column's formula, so the header
    // shows the rates loaded at the moment of printing.
    const QString cas = number(GCf_C_CASin);
    const QString casC = number(GCf_C_CASinConstructii);
    // The amount of the column when the person's construction mark is `mark`, else 0.
    const auto byMark = [](const char* name, int mark) {
        return [name, mark](const Rs& rs) {
            const Value b = rs->Fields()->Item(Value(QStringLiteral("beneffc")))->Value();
            // Two columns use the same field, one with mark 0 and one with mark 1, so an amount
            // appears in one of them and "0" in the other. A mark that is null, empty or of
            // another value gives "0" in both.
            const bool is = !b.isNull() && !b.isEmpty() && b.toDouble() == mark;
            return is ? field(rs, name) : QStringLiteral("0");
        };
    };
    const auto f = [](const char* name) { return [name](const Rs& rs) { return field(rs, name); }; };
    Layout layout;
    layout.routine = QStringLiteral("LsStPlOUG8");
    layout.title = QStringLiteral("Baze CAS - OUG3/2018 + OUG8/2018");
    layout.monthSuffix = QStringLiteral(" - zile lucratoare: ") + QString::number(GCf_ZiNorm);
    layout.heights = {100, 25, 50};
    layout.totals = true;
    draw(layout, sql,
         {{"Marca", 40, f("Marca")},
          {"Nume", 200, [](const Rs& rs) { return field(rs, "Nume").trimmed(); }},
          {QStringLiteral("Baza CAS pe zile lucrate ") + cas + QStringLiteral("%"), 70, byMark("baza_cicas", 0), {}, true},
          {QStringLiteral("Baza CAS pe zile lucrate ") + casC + QStringLiteral("%"), 70, byMark("baza_cicas", 1), {}, true},
          {"Zile baza calcul CAS foi boala OUG3/2018", 60, f("ZBcCASFB")},
          {QStringLiteral("Baza CAS foi boala OUG3/2018 ") + cas + QStringLiteral("%"), 70, byMark("BC_CICASFB", 0), {},
           true},
          {QStringLiteral("Baza CAS foi boala OUG3/2018 - contstructii ") + casC + QStringLiteral("%"), 70,
           byMark("BC_CICASFB", 1), {}, true},
          {"Zile baza calcul CAS foi boala OUG8/2018", 60, f("zCAS_OUG82018")},
          {"Baza CAS foi boala OUG8/2018", 70, f("BzCAS_OUG82018"), {}, true},
          {"CAS total angajat", 70, f("CAS"),
           QStringLiteral("(3+6)*") + cas + QStringLiteral("% + (4+7)*") + casC + QStringLiteral("% + 8*10.50%"), true}});
}

void RegisterLegalStatements() {
    // The key is the routine's name, the same that the layout carries for the error reports. The
    // builders take a list of arguments, which these statements ignore, as they work from the
    // loaded month and unit.
    RegisterBuilder(QStringLiteral("LsStPlOUG3ScutImp"), [](const std::vector<Value>&) { LsStPlOUG3ScutImp(); });
    RegisterBuilder(QStringLiteral("LsStPlOUG8"), [](const std::vector<Value>&) { LsStPlOUG8(); });
    RegisterBuilder(QStringLiteral("LsStPlSubSalMin"), [](const std::vector<Value>&) { LsStPlSubSalMin(); });
    RegisterBuilder(QStringLiteral("LsStPlOrd16"), [](const std::vector<Value>&) { LsStPlOrd16(); });
}

namespace {
// The constant exists for its initializer: the comma runs the registration when the program's
// statics are set up and then gives true. RegisterBuilder must therefore be usable that early,
// before main and whatever the order of the other files' statics.
const bool registered = (RegisterLegalStatements(), true);
}  // namespace

}  // namespace corvalt::lists::modLsStPl
