// The legal statements, drawn row by row into the list window's grid.
#include "lists/LegalStatements.h"

#include <QStringList>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "lists/ListWindow.h"
#include "lists/modLsStPl.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace modLsStPl {

using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;
using Rs = std::shared_ptr<stravon::DBRecordset>;

namespace {

// A setting that is null or empty goes into the SQL as 0, so the statement stays well formed.
QString number(const Value& v) {
    return modGenerals::TrimStr(v.isNull() || v.isEmpty() ? Value(0.0) : Value(v.toDouble())).toString();
}

// A column of the pay row (Ps) or, where the pay row has none, of its extension (Pe).
QString column(const char* name) {
    // Keeps the answer for the life of the process under the lower-case name, so a column is
    // looked up once. The lookup asks pCorvalt for archived months too, so both pay tables are
    // taken to have the same columns. COALESCE is needed because a single NULL would make a whole
    // sum NULL.
    static std::map<QString, QString> seen;
    const QString key = QLatin1String(name);
    auto it = seen.find(key.toLower());
    if (it == seen.end()) {
        const bool onRow = stravon::Dialect::ColumnExists(*DBConn, QStringLiteral("pCorvalt"), key);
        it = seen.emplace(key.toLower(), (onRow ? QStringLiteral("Ps.") : QStringLiteral("Pe.")) + key).first;
    }
    return QStringLiteral("COALESCE(") + it->second + QStringLiteral(", 0)");
}

// The sum has no outer parentheses, so a caller that divides or multiplies it must add them, as
// SubSalMinDays does around the hours.
QString sumOf(std::initializer_list<const char*> names) {
    QStringList parts;
    for (const char* n : names) parts << column(n);
    return parts.join(QStringLiteral(" + "));
}

// X × min(days, N) / N rounded to a whole number, in decimal arithmetic.
QString prorated(const QString& x, const QString& days) {
    const QString n = QString::number(GCf_ZiNorm > 0 ? GCf_ZiNorm : 1);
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

// text receives the recordset on its current row and returns the finished cell text.
struct Column {
    const char* caption;
    int width;
    std::function<QString(const Rs&)> text;
};

// NULL gives an empty cell here, not the 0 that number would give. name has to be one of the
// statement's column aliases.
QString field(const Rs& rs, const char* name) {
    const Value v = rs->Fields()->Item(Value(QLatin1String(name)))->Value();
    if (v.isNull() || v.isEmpty()) return QString();
    return v.isString() ? v.toText() : modGenerals::TrimStr(v).toString();
}

// The common run: the statement's rows into the grid under one header row, the
// preview and the grid cleared.
void draw(const QString& routine, const QString& title, const QString& sql, const std::vector<Column>& columns,
          int headerHeight, bool portrait) {
    const lists::ListWindow w(frmLs);
    // on is set only once the busy state has been switched on, so the early returns leave that
    // state alone. If an error skips the normal switch-off, the destructor does it when draw ends.
    struct Busy {
        bool on = false;
        ~Busy() {
            if (on) wfZorvexInterface::SetBusy(false);
        }
    } busy;
    try {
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
        g->SetHeaderText(4, 2, title, size, true);
        g->SetHeaderText(5, 2, QStringLiteral("luna : ") + modGenerals::LunAn(GCf_L_s, GCf_A_s), size, true);
        g->SetColCount(int(columns.size()));
        // The header takes row 1 and records are appended below the last row, so the grid has to
        // come in without rows.
        g->InsertRows(1, 1);
        for (size_t c = 0; c < columns.size(); ++c) {
            g->SetCellValue(1, int(c) + 1, QLatin1String(columns[c].caption));
            g->SetColWidth(int(c) + 1, columns[c].width);
        }
        modLsUtils::EnableGridCommands(g, true);
        for (; !rs->Eof(); rs->MoveNext()) {
            const int r = g->GetRowCount() + 1;
            g->InsertRows(r, 1);
            for (size_t c = 0; c < columns.size(); ++c) {
                g->SetCellValue(r, int(c) + 1, columns[c].text(rs));
                // The alignment goes by position, so the name must stay the second entry of
                // columns.
                g->SetCellAlignment(0, 0, r, int(c) + 1, c == 1 ? 0 : 2);
            }
        }
        g->SetRowHeight(1, headerHeight);
        // Switched off before the preview opens; clearing on keeps the destructor from doing it
        // again.
        wfZorvexInterface::SetBusy(false);
        busy.on = false;
        if (portrait) g->SetLandscape(false);
        g->SetRepaint(true);
        g->PrintPreview(1, QString());
        // This routine collects no page starts, so the shared list is emptied.
        LsPageRows = std::vector<int32_t>{};
        modLsUtils::ClearListGrid(g);
    } catch (const corvalt::Error& e) {
        const QString context = QStringLiteral("frm_CfgLst1::") + routine;
        const QString detail = QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description();
        Host().logError(detail, context);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea listei - ") + context, detail, 0, QString(), 0);
    }
}

// Both parts need COALESCE because || with NULL gives NULL and would lose the whole name. Without
// Ind a trailing space remains, which the Nume column of the list trims.
const QString kName = QStringLiteral("TRIM(COALESCE(Ps.Nume_Pren, '')) || ' ' || TRIM(COALESCE(Ps.Ind, '')) AS Nume");

// An inner join, so a pay row without its extension row drops out. infix must match the one of the
// pay table, and column relies on the aliases Ps and Pe.
QString extensionJoin(const QString& infix) {
    return QStringLiteral(" INNER JOIN p") + infix +
           QStringLiteral("Extensii Pe ON Ps.Cod_Unit = Pe.Cod_Unit AND Ps.Anul = Pe.Anul AND Ps.Luna = Pe.Luna AND "
                          "Ps.Marca = Pe.Marca ");
}

QString monthWhere() {
    return QStringLiteral(" WHERE Ps.Cod_Unit = ") + QString::number(CCod_Unit) + QStringLiteral(" AND Ps.Anul = ") +
           QString::number(GCf_A_s) + QStringLiteral(" AND Ps.Luna = ") + QString::number(GCf_L_s);
}

}  // namespace

// Hours are divided by Ore_Zi and rounded, then the columns counted in days are added: 130 hours
// at 8 a day give 16.25, so 16, and a ZConc of 2 makes 18. With Ore_Zi at 0 the hours give 0 and
// the days still count.
QString SubSalMinDays(bool together, int year, int month) {
    // 2018 * 12 + 3 = 24219, so from March 2018 the three oresup columns are left out of the sum.
    // When together is set, the date plays no part.
    QString hours;
    if (together)
        hours = sumOf({"OreEfLuc", "OreInvo", "ODeleg", "orereduse"});
    else if (year * 12 + month >= 24219)
        hours = sumOf({"oreacord", "oreregie", "OreInvo", "odeleg", "orereduse"});
    else
        hours = sumOf({"oreacord", "oreregie", "oresup0", "oresup1", "oresup2", "OreInvo", "odeleg", "orereduse"});
    const QString perDay = column("Ore_Zi");
    return QStringLiteral("(CASE WHEN ") + perDay + QStringLiteral(" = 0 THEN 0 ELSE ROUND(CAST((") + hours +
           QStringLiteral(") * 1.0 / ") + perDay + QStringLiteral(" AS NUMERIC), 0) END + ") +
           sumOf({"ZConc", "ZEvFam", "zstudii", "zdeleg", "zile75", "ziletm"}) + QStringLiteral(")");
}

// Picks pay rows whose CastigBrut is below the full monthly minimum; the prorated Brut_minim is
// only shown and does not filter.
void LsStPlSubSalMin() {
    const QString infix = InArh ? QStringLiteral("Arh") : QString();
    QString sql;
    // Building the statement can already fail, since column and ObjectExists ask the database;
    // draw is then not reached.
    try {
        // One of these is enough: the database object exists, or the setting is null, empty or 0.
        const bool together = stravon::Dialect::ObjectExists(*DBConn, QStringLiteral("Corvalt_CuAcordRegieInD112")) ||
                              GCf_CuAcoReg.isNull() || GCf_CuAcoReg.isEmpty() || GCf_CuAcoReg.toDouble() == 0;
        // Codes 25 and 26 have their own minimum; other codes, and NULL, fall to GCf_SalMin. The
        // brackets let the CASE stand both in the product of prorated and after the < of the
        // filter.
        const QString m = QStringLiteral("(CASE WHEN Ps.TipAsigD112 = 25 THEN ") + number(GCf_SalMinConstructii) +
                          QStringLiteral(" WHEN Ps.TipAsigD112 = 26 THEN ") + number(GCf_SalMinStudiiSuperioare) +
                          QStringLiteral(" ELSE ") + number(GCf_SalMin) + QStringLiteral(" END)");
        const QString days = SubSalMinDays(together, GCf_A_s, GCf_L_s);
        sql = QStringLiteral("SELECT Ps.Marca AS Marca, ") + kName + QStringLiteral(", Ps.Brut AS brut, Ps.CastigBrut AS "
                                                                                    "castigbrut, ") +
              m + QStringLiteral(" AS SalarMinim, ") + days + QStringLiteral(" AS Zile, ") + prorated(m, days) +
              QStringLiteral(" AS Brut_minim FROM p") + infix + QStringLiteral("Corvalt Ps") + extensionJoin(infix) +
              monthWhere() + QStringLiteral(" AND Ps.Grupa = 3 AND Ps.Marca <= ") + number(GCf_Vacant) +
              QStringLiteral(" AND Ps.InAct = 0 AND Ps.CastigBrut < ") + m;
    } catch (const corvalt::Error& e) {
        const QString context = QStringLiteral("frm_CfgLst1::LsStPlSubSalMin");
        const QString detail = QStringLiteral("[") + QString::number(e.number()) + QStringLiteral("]") + e.description();
        Host().logError(detail, context);
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la generarea listei - ") + context, detail, 0, QString(), 0);
        return;
    }
    const QString zi = QString::number(GCf_ZiNorm);
    // The names read by the cells must match the aliases of the select list above.
    draw(QStringLiteral("LsStPlSubSalMin"), QStringLiteral("Stat de plata - persoane cu realizat sub salar minim"), sql,
         {{"Marca", 40, [](const Rs& rs) { return field(rs, "Marca"); }},
          {"Nume", 200, [](const Rs& rs) { return field(rs, "Nume").trimmed(); }},
          {"Zile lucratoare in luna", 45, [zi](const Rs&) { return zi; }},
          {"Salar minim", 70, [](const Rs& rs) { return field(rs, "SalarMinim"); }},
          {"Zile lucrate", 45, [](const Rs& rs) { return field(rs, "Zile"); }},
          {"Brut minim de realizat pe ore lucrate", 70, [](const Rs& rs) { return field(rs, "Brut_minim"); }},
          {"Brut realizat pe ore lucrate", 70, [](const Rs& rs) { return field(rs, "brut"); }},
          {"Castig brut realizat", 70, [](const Rs& rs) { return field(rs, "castigbrut"); }}},
         50, true);
}

// The arguments passed to the builder are ignored: unit, month and archive choice come from
// globals.
void RegisterLegalStatements() {
    RegisterBuilder(QStringLiteral("LsStPlSubSalMin"), [](const std::vector<Value>&) { LsStPlSubSalMin(); });
}

namespace {
// The value itself is just true; the comma expression runs the registration while static objects
// are initialised.
const bool registered = (RegisterLegalStatements(), true);
}  // namespace

}  // namespace modLsStPl
