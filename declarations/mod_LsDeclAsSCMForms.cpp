// The sick-leave printouts that start from a layout loaded into the lists window's
// second grid: the 2010-05 annex A2 (one block of layout 202 per certificate, the
// copies taken from the unfilled first block, which is filled last), the 2010-05 annex
// A1 (layout 204, its cells written with the record's values) and the refund request
// (layout 203, its "@Name" placeholders replaced). The grid keeps the form until the
// lists window closes.
#include <QFont>
#include <QRegularExpression>

#include <map>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "data/RoutineRegistry.h"
#include "declarations/PageTexts.h"
#include "declarations/AsSListWindow.h"
#include "declarations/modDeclAsS.h"
#include "declarations/modValoareInLitere.h"
#include "declarations/mod_LsDeclAsS.h"
#include "declarations/mod_LsDeclAsSCM.h"
#include "declarations/mod_LsDeclAsSCMShared.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/host/Logger.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::declarations {

namespace modDeclAsS {

using corvalt::Value;
using corvalt::print::TabulorGrid;
using Records = std::shared_ptr<stravon::DBRecordset>;
using cm::FieldText;

namespace {

// The height of a block is also the step from one block to the next, so blocks start at rows 1, 9,
// 17 and so on. It has to match the block drawn in layout 202 and the row numbers in kBlockSpans,
// fillBlock and shapeBlock, which run from 1 to 8.
constexpr int kBlockRows = 8;
constexpr int kBlockCols = 12;

// The merged ranges of one block, rows counted from the block's first.
// clang-format off
const int kBlockSpans[][4] = {
    {1, 3, 1, 6}, {1, 9, 1, 10}, {2, 3, 2, 6}, {2, 9, 2, 10}, {3, 1, 3, 3}, {3, 4, 3, 6}, {3, 7, 3, 8},
    {3, 9, 3, 11}, {4, 2, 4, 3}, {4, 4, 4, 5}, {4, 7, 4, 8}, {4, 10, 4, 11}, {5, 2, 5, 6}, {5, 7, 6, 8},
    {5, 9, 6, 9}, {5, 10, 6, 11}, {5, 12, 6, 12}, {6, 1, 6, 3}, {6, 4, 6, 6}, {7, 1, 7, 2}, {7, 4, 7, 5},
    {7, 7, 7, 8}, {7, 10, 7, 11}, {8, 1, 8, 2}, {8, 4, 8, 5}, {8, 7, 8, 8}, {8, 11, 8, 12},
};
// clang-format on

QString dateText(const Records& rs, const char* field) {
    // The null and empty test comes before the formatting, so a certificate without this date gets
    // a blank cell.
    const Value v = rs->Fields()->Item(QLatin1String(field))->Value();
    if (v.isNull() || v.isEmpty()) return QString();
    return corvalt::Format(v, QStringLiteral("dd.mm.yyyy"));
}

// Series and number joined by "/"; both missing give an empty cell.
QString seriesAndNumber(const Records& rs, const char* series, const char* number) {
    // When just one part is missing the slash stays: series "AB" without a number gives "AB/", and
    // number "123" without a series gives "/123".
    const QString s = FieldText(rs, series), n = FieldText(rs, number);
    return s.isEmpty() && n.isEmpty() ? QString() : s + QLatin1Char('/') + n;
}

// The "@@" cells of a block that starts at row `top`, filled with the certificate's values.
void fillBlock(TabulorGrid* g, int top, int number, const Records& rs) {
    // Rows and columns count from 1 inside the block, hence the minus one: with `top` 9, block row
    // 3 is grid row 11. The replacement uses up the "@@" markers, so a block can be filled once
    // after it was loaded or copied.
    const auto at = [&](int r, int c, const QString& v) { ReplaceCellText(g, top + r - 1, c, v); };
    at(1, 8, FieldText(rs, "CNP"));
    at(1, 12, FieldText(rs, "Zi_Lucrat"));
    at(2, 1, QString::number(number));
    at(2, 2, FieldText(rs, "Tip_Rectif"));
    at(2, 3, FieldText(rs, "Nume_Asig"));
    at(2, 8, FieldText(rs, "CNPCopil"));
    at(2, 9, FieldText(rs, "Den_CasS"));
    at(2, 12, FieldText(rs, "Tot_Zi_Luc"));
    at(3, 4, seriesAndNumber(rs, "Serie_CCM", "Numar_CCM"));
    at(3, 9, seriesAndNumber(rs, "Serie_CCM_", "Numar_CCM_"));
    at(4, 2, dateText(rs, "DataAcordCM"));
    at(4, 6, FieldText(rs, "Cod_Indemn"));
    at(4, 9, FieldText(rs, "Zi_Pre_Ang"));
    at(4, 12, FieldText(rs, "Zi_FN"));
    at(5, 9, FieldText(rs, "Sum_Ang"));
    at(5, 12, FieldText(rs, "FN"));
    at(6, 1, dateText(rs, "DataI"));
    at(6, 4, dateText(rs, "DataS"));
    at(7, 3, FieldText(rs, "Baza_Calc"));
    at(7, 6, FieldText(rs, "Zi_Baza_Calc"));
    at(7, 9, FieldText(rs, "Cod_Urg"));
    at(7, 12, FieldText(rs, "Cod_Contag"));
    const Value mz = rs->Fields()->Item(QStringLiteral("MZBCI"))->Value();
    at(8, 3, mz.isNull() || mz.isEmpty() ? QString() : corvalt::Format(mz, QStringLiteral("#######.####")));
    at(8, 6, FieldText(rs, "Zi_Pre"));
    at(8, 11, FieldText(rs, "Me_Nr"));
    // The place of prescription: " X" under its word, two blanks under the others.
    const Value loc = rs->Fields()->Item(QStringLiteral("LocPrescriere"))->Value();
    // A missing place counts as 0, which matches none of the four marks, so they are all blanked;
    // the same happens for a number outside 1 to 4. With place 3, "@3" becomes " X" and "@1", "@2"
    // and "@4" become two blanks. Marker and replacement are both two characters long, so the
    // words in the cell keep their positions.
    const int place = loc.isNull() || loc.isEmpty() ? 0 : loc.toInt32();
    QString marks = g->GetCellValue(top + 4, 2);
    for (int i = 1; i <= 4; ++i)
        marks.replace(QStringLiteral("@%1").arg(i), place == i ? QStringLiteral(" X") : QStringLiteral("  "));
    // The four marks share one cell, block row 5, column 2, so the text is changed in memory and
    // written back once.
    g->SetCellValue(top + 4, 2, marks);
}

// The merges, heights and formats a copied block gets.
void shapeBlock(TabulorGrid* g, int top) {
    // Both row numbers of a span are moved by the block's start: for `top` 9 the span {5, 7, 6, 8}
    // merges grid rows 13 to 14 over columns 7 to 8. The columns stay as listed, because blocks
    // are stacked downwards only.
    for (const auto& s : kBlockSpans) g->SetCoveredCellsRowCol(top + s[0] - 1, s[1], top + s[2] - 1, s[3]);
    // The same four rows are raised in LsAxCMA2_2010L05 for the first block, which does not pass
    // through here; a change to one list belongs in the other too, or the first block will differ
    // from its copies.
    for (int r : {4, 5, 7, 8}) g->SetRowHeight(top + r - 1, 48);
    for (const auto& [r, c] : {std::pair{1, 3}, std::pair{1, 9}, std::pair{2, 1}, std::pair{2, 3}, std::pair{2, 9},
                               std::pair{3, 9}})
        g->SetCellAlignment(0, 1, top + r - 1, c, 3);
    // Row `top` + 4 is block row 5, the upper left cell of the merged pair of rows 5 and 6 in
    // column 9.
    g->SetCellAlignment(0, 0, top + 4, 9, 2);
}

// Shared by the A2 and the refund request. The orientation is set explicitly because the A1 form
// turns the same grid to landscape, and the grid outlives a single printout.
void loadLayout(TabulorGrid* g, int number) {
    g->SetLandscape(false);
    g->SetOption(13, 0, QString());
    g->LoadLayoutBytes(SickLeaveLayout(number));
}

// The month is written without a leading zero: March 2011 gives "3/2011".
QString periodText() {
    return QStringLiteral("%1/%2").arg(GCf_L_s).arg(GCf_A_s);
}

// Every "@Name" of the text whose name the table holds, replaced in one pass (a value
// that itself holds a placeholder's name is not read again).
QString replacePlaceholders(const QString& text, const std::map<QString, std::function<QString()>>& values) {
    // A name starts with a letter and runs on through letters and digits, as far as it can. That
    // is why "@SumaDeVirat" is found whole and not as "@Suma" followed by "DeVirat". It also means
    // that a letter or digit typed directly after a placeholder in the layout becomes part of its
    // name.
    static const QRegularExpression name(QStringLiteral("@[A-Za-z][A-Za-z0-9]*"));
    QString out;
    qsizetype from = 0;
    // `from` marks the end of the last match. Each turn copies the plain text up to the next
    // match, then its value, so the result is built separately and the source text is not altered
    // while being searched.
    for (auto it = name.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out += text.mid(from, m.capturedStart() - from);
        const auto v = values.find(m.captured());
        // The value function is called at this point, once per occurrence found, so a value that
        // needs a database call costs nothing if the layout does not mention it. A name that is
        // not in the table stays in the text as it was.
        out += v != values.end() ? v->second() : m.captured();
        from = m.capturedEnd();
    }
    return out + text.mid(from);
}

}  // namespace

// An empty value simply removes the markers, and a cell without "@@" keeps its text. The
// surrounding wording of the layout is preserved, unlike with a plain SetCellValue.
void ReplaceCellText(TabulorGrid* grid, int row, int col, const QString& value) {
    QString text = grid->GetCellValue(row, col);
    text.replace(QStringLiteral("@@"), value);
    grid->SetCellValue(row, col, text);
}

// Order matters here: the blocks for the second certificate onwards are copied from rows 1 to 8
// while these still hold their "@@" markers, and the first certificate is written last. Filling
// the first block earlier would repeat its values in every copy and leave fillBlock nothing to
// replace.
void LsAxCMA2_2010L05(const QString& extra) {
    const QString context = QStringLiteral("modDeclAsS::LsAxCMA2_2010L05");
    if (!LsDeclForm) return;
    TabulorGrid* g = LsDeclForm->templateGrid();
    try {
        // `extra` is joined as raw text both to this query and to the certificates' query, so it
        // has to be valid SQL after either one and may name only columns known to both.
        const QString sql = QStringLiteral("SELECT TipD FROM p%1XAsCMA1").arg(Infix()) + MonthCondition() + extra;
        modApp::WriteExecLog(sql);
        const auto type = DBConn->Execute(sql);
        // A month without its employer row prints as an initial declaration.
        const int tipD = type && !type->Eof() ? type->GetFldAsLong(QStringLiteral("TipD")) : 0;
        modApp::WriteExecLog(QString::number(tipD));

        const Records rs = GetRcsAxCMA2(extra);
        // The test stands before the busy state and the layout, so a month without certificates
        // leaves the grid as it was.
        if (!cm::HasRows(rs)) return;
        wfZorvexInterface::SetBusy(true);
        const QFont font = modLsUtils::GetListFont(LsDeclForm->form());
        const int size = cm::FontSize(font);
        rs->MoveFirst();
        loadLayout(g, 202);
        ClearPageTexts(g, font);
        cm::SickPageHeader(g, size, cm::DeclarationLine(tipD),
                           QStringLiteral("Privind evidenta nominala a asiguratilor care au beneficiat de"),
                           QStringLiteral("concedii si indemnizatii pentru luna : ") +
                               modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")));
        // These heights serve the first block; shapeBlock sets them for the copies.
        for (int r : {4, 5, 7, 8}) g->SetRowHeight(r, 48);
        wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati, se genereaza lista ..."));
        int lastBlock = 1, number = 1;
        // Starting with MoveNext skips the first record, which is kept for the first block. With
        // three certificates, the second goes to row 9 as number 2 and the third to row 17 as
        // number 3; with one certificate the loop does not run.
        for (rs->MoveNext(); !rs->Eof(); rs->MoveNext()) {
            const int top = lastBlock + kBlockRows;
            g->CopyBlock(1, 1, kBlockRows, kBlockCols, top, 1);
            fillBlock(g, top, ++number, rs);
            shapeBlock(g, top);
            lastBlock = top;
        }
        // The loop leaves the recordset at its end, so it is rewound to the first certificate,
        // which takes row 1 and number 1. The recordset therefore has to allow moving back.
        rs->MoveFirst();
        fillBlock(g, 1, 1, rs);
        wfZorvexInterface::SetBusy(false);
        RunAssPreview(g);
    } catch (const corvalt::Error& e) {
        cm::ReportBuildError(e, context);
    }
}

// Most cells of this form are overwritten outright at fixed positions, so the row and column
// numbers below are tied to layout 204: moving a cell in the layout means changing its pair here.
// Only the fund's name, the month and the year replace placeholders inside existing text.
void LsAxCMA1_2010L05() {
    const QString context = QStringLiteral("modDeclAsS::LsAxCMA1_2010L05");
    if (!LsDeclForm) return;
    TabulorGrid* g = LsDeclForm->templateGrid();
    try {
        const Records rs = GetRcsAxCMA1();
        if (!cm::HasRows(rs)) return;
        wfZorvexInterface::SetBusy(true);
        const QFont font = modLsUtils::GetListFont(LsDeclForm->form());
        g->SetLandscape(true);
        rs->MoveFirst();
        g->SetOption(13, 0, QString());
        g->LoadLayoutBytes(SickLeaveLayout(204));
        ClearPageTexts(g, font);

        const QString a = Infix();
        const QString unit = QString::number(CCod_Unit), year = QString::number(GCf_A_s),
                      month = QString::number(GCf_L_s);
        // The inner query takes the fund's code from the month's employer row, the outer one turns
        // it into a name. The inner one must give at most one row, as it is compared with "=".
        // Year, month and unit are used twice, which is why their numbered markers repeat. If no
        // fund is found, "@Jud" is replaced by nothing and the printout goes on.
        const auto fund = DBConn->Execute(
            QStringLiteral("SELECT Den_Cass FROM p%1CaseAss WHERE codif = (SELECT Adr_Jud FROM p%1XAsCMA1 WHERE An = "
                           "%2 and Ln = %3 and Cod_Unit = %4) and Cod_Unit = %4 and Anul = %2 and Luna = %3")
                .arg(a, year, month, unit));
        QString text = g->GetCellValue(1, 1);
        text.replace(QStringLiteral("@Jud"), fund && !fund->Eof() ? FieldText(fund, "Den_Cass") : QString());
        g->SetCellValue(1, 1, text);
        text = g->GetCellValue(9, 11);
        text.replace(QStringLiteral("@Luna"), month);
        g->SetCellValue(9, 11, text);
        // The cell is read again so that the year is put into the text that already holds the
        // month; both placeholders are in the same cell.
        text = g->GetCellValue(9, 11);
        text.replace(QStringLiteral("@Anul"), year);
        g->SetCellValue(9, 11, text);

        const auto put = [&](int r, int c, const QString& v) { g->SetCellValue(r, c, v); };
        const auto field = [&](const char* f) { return rs->GetFldAsString(QLatin1String(f)); };
        // Day, month and year of the printing come from the machine's clock and are independent of
        // the declared period in cell (9, 11).
        const corvalt::Date now = corvalt::Date::now();
        int y = 0, mo = 0, d = 0;
        now.ymd(y, mo, d);
        put(3, 9, QString::number(d));
        put(3, 12, QString::number(mo));
        put(3, 15, QString::number(y));
        const int tipD = rs->Fields()->Item(QStringLiteral("TipD"))->Value().toInt32();
        // Exactly one of the two boxes gets the "X": type 0 marks column 22, any other type column
        // 27. The other box is overwritten with a blank.
        put(5, 22, tipD == 0 ? QStringLiteral("X") : QStringLiteral(" "));
        put(5, 27, tipD != 0 ? QStringLiteral("X") : QStringLiteral(" "));
        put(11, 6, GetDenUnitCMA1().trimmed());
        put(11, 30, GCf_CodFiscal);
        put(13, 7, GCf_RC.toText());
        put(13, 30, field("Nr_Angaj"));
        put(15, 8, field("Tot_Sal_Br"));
        put(15, 37, field("Tot_Contrib"));
        put(17, 9, field("FAAMBP"));
        put(17, 37, field("C_FAAMBP"));
        put(19, 18, field("Fond_Contr"));
        put(21, 18, field("Tot_Cuant_FN"));
        // The five groups take rows 24 to 28, and the group number is also the suffix of the field
        // names: n = 2 reads Caz_G2, Zi_Pre_G2 and so on into row 25.
        for (int n = 1; n <= 5; ++n) {
            const int r = 23 + n;
            const auto group = [&](const char* stem) { return rs->GetFldAsString(QLatin1String(stem) + QString::number(n)); };
            put(r, 17, group("Caz_G"));
            put(r, 21, group("Zi_Pre_G"));
            const Value pre = rs->Fields()->Item(QStringLiteral("Zi_Pre_G%1").arg(n))->Value();
            const Value fn = rs->Fields()->Item(QStringLiteral("Zi_FN_G%1").arg(n))->Value();
            const auto days = [](const Value& v) { return v.isNull() || v.isEmpty() ? 0 : v.toInt32(); };
            // Column 25 holds the days of column 21 that are not in column 33, so the three
            // columns agree: 10 days in Zi_Pre_G and 4 in Zi_FN_G give 6. A null or empty count is
            // taken as 0 in the subtraction.
            put(r, 25, QString::number(days(pre) - days(fn)));
            put(r, 30, group("SumAng_G"));
            put(r, 33, group("Zi_FN_G"));
            put(r, 37, group("FN_G"));
        }
        put(30, 37, field("Tot_Anter"));
        put(32, 37, field("Compensat"));
        put(34, 37, field("Tot_Virat"));
        put(36, 37, field("Tot_Recup"));
        put(38, 9, field("Adr_Loc"));
        put(38, 25, field("Adr_Str"));
        put(40, 3, field("Adr_Nr"));
        put(40, 8, field("Adr_Bl"));
        put(40, 13, field("Adr_Sc"));
        put(40, 20, field("Adr_Et"));
        put(40, 26, field("Adr_Ap"));
        put(40, 33, field("Adr_Tel"));
        put(42, 4, field("Adr_Jud"));
        put(42, 14, field("Adr_Sect"));
        put(42, 19, field("E_mail"));
        put(44, 8, field("B1"));
        put(44, 17, field("F1"));
        put(44, 32, field("C1"));
        put(46, 8, field("B2"));
        put(46, 17, field("F2"));
        put(46, 32, field("C2"));
        // These names come from the total row of annex c, not from the record used above.
        // GetRepLegal raises when that row is missing, and the preview is then not reached.
        put(50, 5, GetRepLegal(0));
        put(50, 20, GetRepLegal(1));
        put(52, 5, GetRepLegal(2));
        put(50, 35, corvalt::Format(Value(corvalt::Date::today()), QStringLiteral("ddddd")));
        put(54, 40, field("NrF"));
        wfZorvexInterface::SetBusy(false);
        RunAssPreview(g);
    } catch (const corvalt::Error& e) {
        cm::ReportBuildError(e, context);
    }
}

// Values are gathered in a table of functions keyed by placeholder, then the layout's rows are
// rewritten from it. Row 15 is handled separately, since the name of the fund depends on a lookup
// that can fail.
void LsCerereRestituire(const QString&) {
    const QString context = QStringLiteral("modDeclAsS::LsCerereRestituire");
    if (!LsDeclForm) return;
    TabulorGrid* g = LsDeclForm->templateGrid();
    try {
        // The unit's current configuration row, also while an archived month is open.
        const Records cfg = DBConn->Execute(
            QStringLiteral("SELECT * FROM CFGCorvalt WHERE CodNod=%1 ORDER BY Curent DESC").arg(CCod_Unit));
        const Records a1 = DBConn->Execute(QStringLiteral("SELECT * FROM p%1XAsCMA1").arg(Infix()) + MonthCondition());
        if (!cm::HasRows(a1)) return;
        // A missing configuration row is tolerated and leaves the address placeholders empty,
        // whereas a missing employer row has already ended the printout above.
        const bool haveCfg = cfg && !cfg->Eof();
        const auto cfgText = [&](const char* f) { return haveCfg ? FieldText(cfg, f) : QString(); };
        const auto a1Text = [&](const char* f) { return FieldText(a1, f); };
        loadLayout(g, 203);

        // Several entries hold references to the local helpers and recordsets, so the table must
        // not outlive this call. Two placeholders, "@SumaDeVirat" and "@Suma", give the same
        // amount, Tot_Recup.
        std::map<QString, std::function<QString()>> values = {
            {QStringLiteral("@DenUnit"), [] { return GCf_DenUnit.toText(); }},
            {QStringLiteral("@CodFiscal"), [] { return GCf_CodFiscal; }},
            {QStringLiteral("@C1"), [&] { return a1Text("C1").trimmed(); }},
            {QStringLiteral("@F1"), [&] { return a1Text("F1").trimmed(); }},
            {QStringLiteral("@SumaDeVirat"), [&] { return a1Text("Tot_Recup"); }},
            {QStringLiteral("@Suma"), [&] { return a1Text("Tot_Recup"); }},
            {QStringLiteral("@SumaTotalCuantum"), [&] { return a1Text("Tot_Cuant_FN"); }},
            {QStringLiteral("@SumaTotalContributii"), [&] { return a1Text("Fond_Contr"); }},
        };
        // The placeholder is the configuration column's name with "@" in front, so "@AdrLoc" reads
        // AdrLoc. The pointer `f` is captured by value; a reference would refer to a loop variable
        // that is gone when the function runs.
        for (const char* f : {"AdrLoc", "AdrStr", "AdrNr", "AdrBl", "AdrSc", "AdrEt", "AdrAp", "AdrJud"})
            values[QLatin1Char('@') + QLatin1String(f)] = [&cfgText, f] { return cfgText(f); };
        for (int n = 1; n <= 5; ++n)
            values[QStringLiteral("@J%1").arg(n)] = [&a1Text, n] {
                // Padding on the left to ten characters lines the amounts up: "125.50" gets four
                // blanks in front. A longer text is not cut.
                return a1Text(QStringLiteral("FN_G%1").arg(n).toLatin1().constData()).trimmed().rightJustified(10);
            };
        for (const char* p : {"@Perioada", "@PerTotalCuantum", "@PerTotalContributii", "@PerTotalSuma"})
            values[QLatin1String(p)] = [] { return periodText(); };
        values[QStringLiteral("@SumaLitereDeVirat")] = [&] {
            // The amount goes to the function as a number, "." before its decimals.
            const Value amount = a1->Fields()->Item(QStringLiteral("Tot_Recup"))->Value();
            // This text is only written to the log; the call itself passes the amount as an
            // argument.
            modApp::WriteExecLog(QStringLiteral("select dbo.FN_GetValoareInLitere(") + stravon::SqlLiteral(amount) +
                                 QStringLiteral(")"));
            return stravon::CallFunction(DBConn, QLatin1String(kGetValoareInLitere), {amount}).toText();
        };
        // Only column 1 is handled, where the layout keeps its text lines. The rows to rewrite are
        // listed explicitly below, so a placeholder added to another row of layout 203 needs its
        // row added there.
        const auto replaceRow = [&](int r) { g->SetCellValue(r, 1, replacePlaceholders(g->GetCellValue(r, 1), values)); };

        for (int r = 1; r <= 7; ++r) replaceRow(r);
        const QString jud = a1Text("Adr_Jud");
        const auto fund = DBConn->Execute(QStringLiteral("SELECT Den_Cass FROM p%1CaseAsS WHERE Codif=%2 AND Cod_Unit=%3 "
                                                         "AND Anul=%4 AND Luna=%5")
                                              .arg(Infix(), stravon::SqlLiteral(Value(jud)))
                                              .arg(CCod_Unit)
                                              .arg(GCf_A_s)
                                              .arg(GCf_L_s));
        // An unknown fund code does not stop the request: the user is told, row 15 is emptied so
        // that no raw "@CAS" is printed, and the remaining rows are still filled and previewed.
        if (!fund || fund->Eof()) {
            corvalt::host::HalmereMessageBox(
                QStringLiteral("Codul casei de sanatate introdus la `Date Suplimentare` nu exista in nomenclatorul "
                               "caselor de sanatate."),
                QStringLiteral("Corvalt"), 48);
            g->SetCellValue(15, 1, QString());
        } else {
            const QString name = FieldText(fund, "Den_Cass");
            QString text = g->GetCellValue(15, 1);
            // "@CAS" is not in the table of values, so replaceRow would leave it standing; it is
            // replaced here directly.
            text.replace(QStringLiteral("@CAS"), name);
            g->SetCellValue(15, 1, text);
        }
        for (int r : {17, 18, 19, 20, 21, 22, 24, 25, 26, 27, 28, 31, 34, 37, 40, 48}) replaceRow(r);
        ClearPageTexts(g, modLsUtils::GetListFont(LsDeclForm->form()));
        RunAssPreview(g);
    } catch (const corvalt::Error& e) {
        cm::ReportBuildError(e, context);
    }
}

}  // namespace modDeclAsS

}  // namespace corvalt::declarations
