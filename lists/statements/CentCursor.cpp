// The summary's row machinery, its column header, the text of its queries, the
// prorated base salaries, the bonus rows and the signatures.
#include <QFont>

#include <cmath>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "lists/ListClauses.h"
#include "lists/ListWindow.h"
#include "lists/statements/LsStPlFlat.h"
#include "lists/statements/LsStPlRedSums.h"
#include "lists/statements/StatementRecordset.h"
#include "lists/statements/modLsStPl.h"
#include "lists/statements/modLsStPlCent.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"

namespace corvalt::lists::modLsStPl {

using corvalt::Currency;
using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;

namespace {

// One flag moves the table names between the two sets: table() makes pArhPerson from "Arh" and
// "Person", and pPerson from the empty infix.
QString infixNow() { return InArh ? QStringLiteral("Arh") : QString(); }

QString table(const QString& infix, const char* stem) { return QStringLiteral("p") + infix + QLatin1String(stem); }

// A rate or a number as the statements carry it: "." as the decimal point.
QString number(const Value& v) { return QString::number(v.toDouble(), 'g', 15); }

// The previous month and its year.
std::pair<int, int> previousMonth() {
    // January steps back a year: month 1 of 2024 gives 2023 and 12, month 5 gives 2024 and 4.
    return GCf_L_s == 1 ? std::pair{int(GCf_A_s) - 1, 12} : std::pair{int(GCf_A_s), int(GCf_L_s) - 1};
}

// The month's rows of the extension and pay tables, with the person table under the
// alias the window's filter tail names (pn), for the unit, the month, the real
// persons that are active.
QString activeRows(const QString& infix, const QString& tail) {
    QString personJoin = QStringLiteral(" LEFT JOIN ") + table(infix, "Person") +
                         QStringLiteral(" pn ON pn.Cod_Unit = Ps.Cod_Unit AND pn.Marca = Ps.Marca");
    // Archive person rows are told apart by Anul and Luna too. Matching on unit and Marca alone
    // would join a pay row to that person's rows of other months and count its amounts once for
    // each.
    if (!infix.isEmpty()) personJoin += QStringLiteral(" AND pn.Anul = Ps.Anul AND pn.Luna = Ps.Luna");
    // The tail is glued on after the last condition, so it has to be empty or begin with its own
    // AND. Callers put their SELECT list in front of this text.
    return QStringLiteral(" FROM ") + table(infix, "Extensii") + QStringLiteral(" Ex INNER JOIN ") +
           table(infix, "Corvalt") +
           QStringLiteral(" Ps ON Ex.Cod_Unit = Ps.Cod_Unit AND Ex.Anul = Ps.Anul AND Ex.Luna = Ps.Luna AND Ex.Marca "
                          "= Ps.Marca") +
           personJoin + QStringLiteral(" WHERE Ps.Cod_Unit = ") + QString::number(CCod_Unit) +
           QStringLiteral(" AND Ps.Anul = ") + QString::number(GCf_A_s) + QStringLiteral(" AND Ps.Luna = ") +
           QString::number(GCf_L_s) + QStringLiteral(" AND Ex.Marca <= ") + QString::number(GCf_Vacant.toInt32()) +
           QStringLiteral(" AND Ps.InAct = 0") + tail;
}

// The one sum of a statement, 0 for an empty sum (no person matches).
Currency sumOf(const QString& sql, const QString& field) { return OneAmount(sql, field); }

// The four technical-unemployment amounts of one month over `ex` and `ps`, with
// their aliases ending in `suffix`.
// The rates are the month's (RatesOfMonth): its CASS, its CAS and the tax of its band.
QString technicalUnemployment(const QString& suffix) {
    // Rounding happens inside the SUM, person by person, so the totals are sums of rounded
    // amounts. With rates of 10 for cass, 25 for cas and 10 for tax, a leisoteh of 1000 gives 100,
    // 250 and round(0.01*10*(1000-100-250)) = 65.
    const MonthRates rates = RatesOfMonth();
    const QString a = number(Value(rates.cass));
    const QString p = number(Value(rates.cas));
    const QString health = QStringLiteral("round(leisoteh*0.01*") + a + QStringLiteral(",0)");
    const QString pension = QStringLiteral("round(leisoteh*0.01*") + p + QStringLiteral(",0)");
    const QString tax = QStringLiteral("round(0.01*") + number(Value(rates.tax)) + QStringLiteral("*(leisoteh-") +
                        health + QLatin1Char('-') + pension + QStringLiteral("),0)");
    // The tax goes out twice: over all rows, and under the _scutit alias with rows whose scutimpa
    // is 0 counted as 0.
    return QStringLiteral("sum(") + health + QStringLiteral(") scass_leisoteh_") + suffix + QStringLiteral(", sum(") +
           pension + QStringLiteral(") scas_leisoteh_") + suffix + QStringLiteral(", sum(") + tax +
           QStringLiteral(") simp_leisoteh_") + suffix + QStringLiteral(", sum(case when scutimpa=0 then 0 else ") +
           tax + QStringLiteral(" end) simp_leisoteh_") + suffix + QStringLiteral("_scutit");
}

// The select list's closing columns: this month's four amounts and the previous
// month's from the sub-query.
QString technicalColumns() {
    // Suffix c marks the current month, a the previous one. The coalesce turns the nulls of a
    // missing previous month into 0. These columns stand beside SUMs without an aggregate, which
    // is why the statement needs CentSumsGroupBy.
    return technicalUnemployment(QStringLiteral("c")) +
           QStringLiteral(", coalesce(scass_leisoteh_a,0) scass_leisoteh_a, coalesce(scas_leisoteh_a,0) "
                          "scas_leisoteh_a, coalesce(simp_leisoteh_a,0) simp_leisoteh_a, "
                          "coalesce(simp_leisoteh_a_scutit,0) simp_leisoteh_a_scutit");
}

// FROM and WHERE of both sum queries: the month's pay, extension and person rows,
// and the previous month's technical-unemployment amounts from the archive. The
// sub-query takes the filter tail too, over the same aliases.
QString sumsFrom(const QString& tail) {
    const QString infix = infixNow();
    const auto [year, month] = previousMonth();
    // The person table is an inner join here, unlike in activeRows: a pay row without a person row
    // does not count in the sums.
    QString s = QStringLiteral(" FROM ") + table(infix, "Corvalt") + QStringLiteral(" Ps ") +
                QStringLiteral("     inner join ") + table(infix, "Extensii") +
                QStringLiteral(" Ex on Ps.Cod_Unit = Ex.Cod_Unit AND Ps.Anul = Ex.Anul AND Ps.Luna = Ex.Luna AND "
                               "Ps.Marca = Ex.Marca ") +
                QStringLiteral("     inner join ") + table(infix, "Person") +
                QStringLiteral(" PN on Ps.Cod_Unit = Pn.Cod_Unit AND Ps.Marca = Pn.Marca ");
    if (InArh) s += QStringLiteral(" AND Ps.Anul = Pn.Anul AND Ps.Luna = Pn.Luna ");
    // The archive table names are fixed: the previous month comes from them even when the summary
    // itself runs on the live tables.
    QString previous = QStringLiteral("select ex.cod_unit, sum(leisoteh) leisoteh_a, ") +
                       technicalUnemployment(QStringLiteral("a")) +
                       QStringLiteral(" from pArhExtensii ex inner join pArhCorvalt ps on ex.cod_unit = ps.cod_unit "
                                      "and ex.anul = ps.anul and ex.luna = ps.luna and ex.marca = ps.marca");
    if (!tail.isEmpty())
        previous += QStringLiteral(" left join pArhPerson pn on pn.cod_unit = ps.cod_unit and pn.marca = ps.marca and "
                                   "pn.anul = ps.anul and pn.luna = ps.luna");
    previous += QStringLiteral(" where ex.cod_unit = ") + QString::number(CCod_Unit) + QStringLiteral(" and ex.Anul = ") +
                QString::number(year) + QStringLiteral(" and ex.Luna = ") + QString::number(month) + tail;
    // Grouped by unit and limited to one unit, tt has at most one row, so the join cannot multiply
    // the pay rows. The LEFT JOIN keeps them when the previous month has none.
    s += QStringLiteral("     left join  (") + previous +
         QStringLiteral(" group by ex.cod_unit ) tt on tt.cod_unit=ps.cod_unit ");
    s += QStringLiteral(" WHERE Ps.Cod_Unit = ") + QString::number(CCod_Unit) + QStringLiteral(" AND Ps.Anul=") +
         QString::number(GCf_A_s) + QStringLiteral(" AND Ps.Luna=") + QString::number(GCf_L_s) +
         QStringLiteral(" AND Ps.Marca <= ") + QString::number(GCf_Vacant.toInt32()) +
         QStringLiteral(" AND Ps.InAct = 0 ") + tail;
    return s;
}

// "Salar SalBaza" with "Ps." becomes SUM(Ps.Salar) AS sSalar, SUM(Ps.SalBaza) AS sSalBaza, and so
// on. The text ends in a comma, so another column must follow it.
QString sums(const char* list, const char* qualifier) {
    QString s;
    for (const QString& c : QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        s += QStringLiteral("SUM(") + QLatin1String(qualifier) + c + QStringLiteral(") AS s") + c + QStringLiteral(", ");
    return s;
}

// Unlike sums(), this keeps the column's own name as the alias and adds no qualifier, so a listed
// name may exist in only one of the joined tables; otherwise the engine finds it ambiguous.
QString plain(const char* list) {
    QString s;
    for (const QString& c : QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts))
        s += QStringLiteral("sum(") + c + QStringLiteral(") AS ") + c + QStringLiteral(", ");
    return s;
}

}  // namespace

// ---- Cursor and rows ----

QString CentAmount(const Currency& amount) { return corvalt::Format(Value(amount), QStringLiteral("###########0")); }

namespace {

// A numbered row appended under the last: its number and its text.
void numberedRow(Grid* grid, int32_t& row, int32_t textCol, int32_t& nr, int16_t rowHeight, const QString& text) {
    // The cells are written at row, while the new line goes in after the grid's last one. Both
    // name the same line only if row was the grid's last row on entry, so code that appends rows
    // itself must bring row along, as heading() and PutCent_Semnaturi do.
    row = row + 1;
    grid->InsertRows(grid->GetRowCount() + 1, 1);
    grid->SetRowHeight(row, rowHeight);
    nr = nr + 1;
    grid->SetCellValue(row, 1, QString::number(nr));
    grid->SetCellValue(row, textCol, text);
}

}  // namespace

// Makes no page check; CentCursor::put does that first. With textCol 2 the number lands in column
// 1, the text in 2 and the amount in 5, under the AMOUNT title of CapLsStPlCent.
void PutCentRow(Grid* grid, int32_t& row, int32_t& textCol, int32_t& nr, int16_t& rowHeight, const QString& text,
                const Currency& amount) {
    numberedRow(grid, row, textCol, nr, rowHeight, text);
    grid->SetCellValue(row, textCol + 3, CentAmount(amount));
}

void CentCursor::check() {
    modLsUtils::PageBreakIfNeeded(grid, rowsPerPage, headerRows, rowsNeeded, pageStart, rowsLeft, row);
}

void CentCursor::put(const QString& text, const Currency& amount) {
    check();
    PutCentRow(grid, row, textCol, nr, rowHeight, text, amount);
}

// An absent first amount and a zero one look different: no value leaves its cell blank, while 0 is
// printed as "0".
void CentCursor::putTwo(const QString& text, const std::optional<Currency>& first, const Currency& second) {
    check();
    numberedRow(grid, row, textCol, nr, rowHeight, text);
    if (first) grid->SetCellValue(row, textCol + 2, CentAmount(*first));
    grid->SetCellValue(row, textCol + 3, CentAmount(second));
}

// Call it right after put(): it writes into the row the cursor stands on and moves nothing.
void CentCursor::hours(int16_t h) { grid->SetCellValue(row, textCol + 2, QString::number(h) + QStringLiteral(" H")); }

// The secondary cell at textCol + 2 keeps its font. The bold member must be set beforehand;
// cursorOf() leaves it at its default.
void CentCursor::boldCells() {
    grid->SetTextFont(0, row, textCol, bold);
    grid->SetTextFont(0, row, textCol + 3, bold);
}

void CentCursor::boldRow() { grid->SetTextFont(2, row, 0, bold); }

// Takes the position from the grid instead of counting row up, which also brings row back to the
// grid's end. nr is left alone, so the next numbered row continues the count.
void CentCursor::heading(const QString& text) {
    check();
    row = grid->GetRowCount() + 1;
    grid->InsertRows(row, 1);
    grid->SetRowHeight(row, rowHeight);
    grid->SetCellValue(row, textCol, text);
}

void CentCursor::closingLine(int32_t firstCol, int width) {
    grid->SetBordersWidth(row, firstCol, row, grid->GetColCount(), 4, width);
}

// ---- Column header ----

void CapLsStPlCent(int16_t language) {
    const bool en = language != 0;
    QWidget* w = frmLs;
    const lists::ListWindow lw(w);
    Grid* g = lw.Grid(lists::ctl::xSgr_Lst1);
    const QFont font = modLsUtils::GetListFont(w);
    // Column widths are counted in this unit, the measured width of one "X": width(2, 56) asks for
    // 56 of them.
    const double unit = modLsUtils::GetTextWidth(w, 0, 0, QStringLiteral("X"));
    const int16_t rowHeight = modLsUtils::CalcRowHeight(modLsUtils::GetTextHeight(w, 0, 0, QStringLiteral("X")),
                                                        modGenerals::Val(lw.Value(lists::ctl::DBcb_Spat)));
    auto width = [g, unit](int col, double chars) { modXSgrFunc::SetColWidth(g, Value(int32_t(col)), unit, chars); };
    g->SetTextFont(3, 0, 0, font);
    g->HideCols(0, 0, true);
    g->HideRows(0, 0, true);
    // Columns and rows must exist before their sizes, texts and merges are set. The two header
    // rows agree with the default headerRows of CentCursor.
    g->InsertCols(g->GetColCount() + 1, 5);
    g->InsertRows(g->GetRowCount() + 1, 2);
    g->SetRowHeight(1, rowHeight);
    g->SetRowHeight(2, rowHeight);
    g->SetFrozenRows(2, 2);
    g->SetBordersWidth(1, 1, 1, 5, 2, 2);
    g->SetBordersWidth(1, 1, 1, 3, 4, 2);
    g->SetBordersWidth(2, 1, 2, 5, 4, 2);
    g->SetCellValue(1, 1, en ? QStringLiteral("Crt. No.") : QStringLiteral("Nr. Crt."));
    g->SetCoveredCellsRowCol(1, 1, 2, 1);
    width(1, 4);
    g->SetCellAlignment(1, 0, 0, 1, 2);
    g->SetCellValue(1, 2, en ? QStringLiteral("EXPLANATIONS") : QStringLiteral("EXPLICATII"));
    g->SetCoveredCellsRowCol(1, 2, 2, 3);
    width(2, 56);
    width(3, 2);
    // Column 4 gets no title of its own: it is the secondary column, for bonus hours or the first
    // amount of a two-amount row.
    width(4, 13);
    g->SetCellAlignment(1, 0, 1, 4, 2);
    g->SetCellValue(1, 5, en ? QStringLiteral("AMOUNT") : QStringLiteral("SUMA"));
    width(5, 13);
    g->SetCellAlignment(1, 0, 1, 5, 2);
    g->RecalcLayout();
}

// ---- The queries ----

QString CentSumsGroupBy() {
    // These expressions repeat the coalesce columns of technicalColumns(), so a change there must
    // be made here too. As tt has at most one row, there is one group at most. Because of the
    // GROUP BY, a month with no matching pay row gives an empty result, not one row of nulls.
    return QStringLiteral(" group by  coalesce(scass_leisoteh_a,0), coalesce(scas_leisoteh_a, 0), "
                          "coalesce(simp_leisoteh_a, 0), coalesce(simp_leisoteh_a_scutit,0)  ");
}

QString GetSqlSumeCentPs() {
    // CentRows looks the columns up by their aliases, so renaming one here breaks the rows that
    // name it.
    QString s = QStringLiteral("SELECT ");
    s += sums("Salar SalBaza SalNeg OreEfLuc SalEfLuc LeiSpPerm LeiSpNepe AlteDrept LeiStudii LB_Uni LB_CAS LB_ICop "
              "Diferente",
              "Ps.");
    s += QStringLiteral("SUM(Ps.Brut) AS sBRUT, ");
    s += sums("CastigBrut ValBrutDimL118 ValCastigBrutDimL118", "Ps.");
    s += QStringLiteral("SUM(Ps.CiSom) AS sCiSOM, SUM(Ps.CiAsS) AS sCiAsS, SUM(Ps.CAsSDed_OUG32018) AS sCiAsS_ded, ");
    s += sums("CiCAS CheltProf CheltProfEf VenitNet DedPersBz DedPersBzEf DedSupli DedSupliEf DedPersSupli "
              "DedPersSupliEf",
              "Ps.");
    // The parts are added within each person before the SUM. In SQL one null makes that person's
    // whole addition null, and SUM then skips it, so these columns must hold 0 where there is
    // nothing.
    s += QStringLiteral(
        "SUM(Ps.LeiMobilitateDedLC+Ps.LeiHranaDedLC+Ps.LeiChirieDedLC+Ps.LeiTurismDedLC+Ps.LeiPensieDedLC+"
        "Ps.LeiSanatateDedLC+Ps.LeiTeleMuncaDedLC+Ps.LeiSportDedLC+Ps.SumaDedIMP+Ps.leisportangajatdedlc+"
        "Ps.LeiEduUnitateDed+Ps.LeiEduAngajatDed) AS sAlteDeduceriEf, ");
    s += sums("VenitBC ImpozitLC Impozit ImpozitScutit AltePlati Retineri AjutDeces RegulImpo DifRestPl DifRestPl2",
              "Ps.");
    s += QStringLiteral("SUM(ex.cheltuieliprof) AS sCheltuieliProf, SUM(ex.stimulent) AS sstimulent, ");
    s += sums("RestPlata", "Ps.");
    s += QStringLiteral("SUM(Ex.CotSind) AS CotSind, ");
    s += sums("ValTichMasa", "Ps.");
    s += plain("dobanda1 dobanda2 LeiMobilitate LeiMobilitateDedLC LeiHrana LeiHranaDedLC LeiChirie LeiChirieDedLC "
               "LeiTurism LeiTurismDedLC LeiPensieLC LeiPensieDedLC LeiSanatateLC LeiSanatateDedLC LeiTeleMunca "
               "LeiTeleMuncaDedLC LeiSportLC LeiSportDedLC");
    s += QStringLiteral("sum(DiurnaRO_total+DiurnaStrain_total) AS Diurna_total, sum(DiurnaTotal_ded) AS "
                        "DiurnaDed_total, sum(LeiEDUUnitateLC) AS LeiEduUnitateLC, ");
    s += plain("LeiEduUnitateDed LeiEDUAngajatLC LeiEDUAngajatDED");
    s += technicalColumns();
    // The text ends with the filter tail and, unlike that of GetSqlSumeCentEx, carries no GROUP
    // BY. Standard SQL needs CentSumsGroupBy() appended before it is run.
    return s + sumsFrom(GetExtraWhere());
}

QString GetSqlSumeCentEx() {
    QString s = QStringLiteral("SELECT ");
    s += sums("LeiAcord LeiRegie LeiSupli LeiZLib LeiCuOra LeiNoapte RealBN Realiz LeiReal LeiGarda LeiEvFam LeiOblig "
              "LeiOreReduse LeiIB LeiIntre LeiSoTeh LeiDeleg",
              "Ex.");
    s += QStringLiteral("SUM(Ex.Lei_75) AS sLei75, SUM(Ex.Lei_75Plus) AS sLei75Plus, ");
    s += sums("LeiTM LeiConc LeiCompConc Adaos Dimin Penal PremBrut1 PremBrut2 PremNet PremCadou DifPrem PremProc "
              "ComExam Stimulente AlteFond AlteImpo SumeScutImp LDCMFS LDCMCAS DifCiSom DifCiAsS DifBCCiCAS DifCiCAS "
              "DifImp AlteDed AlteDedSP AlteDedEf PrimaSanDedLCEf PrimaSanDedLC PrimaSanDedLCSP PremVac ImpPremVac "
              "PremVacAva PremCon PremConNet PremAn ImpPremAn PremAnAva Benef ImpBenef Avans PremAva1 PremAva2 "
              "PremAva3 PremAva4 PremAva5 PremAva6 AlteAvans RestPlCard AvaCon StimAva PremSpec PremSpecNI Neimpo",
              "Ex.");
    // Each of these two aliases covers two columns, so a row using one must not add the second
    // part again. stimulent is also summed alone, as sstimulent, in GetSqlSumeCentPs.
    s += QStringLiteral("sum(DifBCImpozit+DifBCImpozit_FDed) AS sDifBCImpozit, SUM(Ex.AjutNastereFP+stimulent) AS "
                        "sAjutNastereFP, ");
    s += sums("AjutDecesFP ValTichCadou", "Ex.");
    s += technicalColumns();
    s += sumsFrom(GetExtraWhere()) + CentSumsGroupBy();
    modApp::WriteExecLog(s);
    return s;
}

QString GetRcsCentDatorii() {
    const QString i = infixNow();
    const QString u = QString::number(CCod_Unit);
    // ps has to stay last in this comma list: the LEFT JOIN appended below binds to the table just
    // before it, and its ON clause can name ps but not CD, Da, be or ex.
    QString s = QStringLiteral("SELECT Den_Dato, sum(Rata_Plat) Rata_Plat FROM ") + table(i, "CodDat") +
                QStringLiteral(" CD,") + table(i, "Datorii") + QStringLiteral(" Da,") + table(i, "BenDat") +
                QStringLiteral(" be,") + table(i, "Extensii") + QStringLiteral(" ex,") + table(i, "Corvalt") +
                QStringLiteral(" ps");
    // The filter tail may name the person table (the bank filter).
    const QString tail = GetExtraWhere();
    if (!tail.isEmpty()) {
        s += QStringLiteral(" LEFT JOIN ") + table(i, "Person") +
             QStringLiteral(" pn ON pn.Cod_Unit = ps.Cod_Unit AND pn.Marca = ps.Marca");
        if (!i.isEmpty()) s += QStringLiteral(" AND pn.Anul = ps.Anul AND pn.Luna = ps.Luna");
    }
    // These ties work as inner joins, so a debt without a matching beneficiary, extension or pay
    // row is left out. Grouping goes by den_dato and not by code, so two kinds with the same name
    // come out as one row.
    s += QStringLiteral(" WHERE CD.Cod_Unit=") + u + QStringLiteral(" AND CD.Anul=") + QString::number(GCf_A_s) +
         QStringLiteral(" AND CD.Luna=") + QString::number(GCf_L_s) +
         QStringLiteral(" AND Da.Cod_Unit=CD.Cod_Unit AND Da.Anul=CD.Anul AND Da.Luna=CD.Luna AND "
                        "Da.Cod_Dato=CD.Cod_Dato AND be.Cod_Unit=Da.Cod_Unit AND be.Anul=Da.Anul AND be.Luna=Da.Luna "
                        "AND be.Cod_Bene=Da.Cod_Bene AND ex.Cod_Unit=Da.Cod_Unit AND ex.Anul=Da.Anul AND "
                        "ex.Luna=Da.Luna AND ex.Marca=Da.Marca AND ps.Cod_Unit=Da.Cod_Unit AND ps.Anul=Da.Anul AND "
                        "ps.Luna=Da.Luna AND ps.Marca=Da.Marca") +
         tail + QStringLiteral(" group by da.cod_unit, da.anul, da.luna, den_dato ") +
         // The same order on both engines: by the kind's name.
         QStringLiteral("order by den_dato ");
    modApp::WriteExecLog(s);
    return s;
}

QString GetRestPlCard() {
    const QString i = infixNow();
    // Only positive remainders of persons with a nonzero CodBanca count, so a negative one is not
    // set off: 100 and -30 give 100. The coalesce makes the answer 0 instead of null when nobody
    // qualifies.
    const QString s =
        QStringLiteral("SELECT coalesce(SUM(Ps.RestPlata),0) AS RPCard FROM ") + table(i, "Corvalt") +
        QStringLiteral(" Ps INNER JOIN ") + table(i, "Extensii") +
        QStringLiteral(" Ex ON Ex.Cod_Unit = Ps.Cod_Unit AND Ex.Anul = Ps.Anul AND Ex.Luna = Ps.Luna AND Ex.Marca = "
                       "Ps.Marca INNER JOIN pPerson Pn ON Pn.Cod_Unit = Ps.Cod_Unit AND Pn.Marca = Ps.Marca") +
        QStringLiteral(" WHERE Ps.Cod_Unit=") + QString::number(CCod_Unit) + QStringLiteral(" AND Ps.Anul=") +
        QString::number(GCf_A_s) + QStringLiteral(" AND Ps.Luna=") + QString::number(GCf_L_s) +
        QStringLiteral(" AND Pn.CodBanca<>0 AND Ps.RestPlata>0") + QStringLiteral(" AND Ps.Marca<=") +
        QString::number(GCf_Vacant.toInt32()) + QStringLiteral(" AND Ps.InAct=0 ") + GetExtraWhere();
    modApp::WriteExecLog(s);
    return s;
}

QString CentDependantsSql() {
    const QString i = infixNow();
    const QString tail = GetExtraWhere();
    // Built first but appended last: the joins added below must stand between FROM and this WHERE,
    // and the tail after it.
    const QString month = QStringLiteral(" WHERE Da.Cod_Unit=") + QString::number(CCod_Unit) +
                          QStringLiteral(" AND Da.Anul=") + QString::number(GCf_A_s) + QStringLiteral(" AND Da.Luna=") +
                          QString::number(GCf_L_s) + QStringLiteral(" and Da.Cod_Dato=99");
    QString s = QStringLiteral(" SELECT coalesce(SUM(Da.rata_plat),0) AS RetVal FROM ") + table(i, "Datorii") +
                QStringLiteral(" Da");
    // Without a tail the debts are summed from their table alone. With one, the inner joins also
    // drop a debt whose person has no pay or extension row that month.
    if (!tail.isEmpty()) {
        // The filters and access limits restrict the debts through their person's
        // pay, extension and person rows.
        s += QStringLiteral(" INNER JOIN ") + table(i, "Corvalt") +
             QStringLiteral(" Ps ON Ps.Cod_Unit = Da.Cod_Unit AND Ps.Anul = Da.Anul AND Ps.Luna = Da.Luna AND Ps.Marca "
                            "= Da.Marca INNER JOIN ") +
             table(i, "Extensii") +
             QStringLiteral(" Ex ON Ex.Cod_Unit = Da.Cod_Unit AND Ex.Anul = Da.Anul AND Ex.Luna = Da.Luna AND Ex.Marca "
                            "= Da.Marca LEFT JOIN ") +
             table(i, "Person") + QStringLiteral(" pn ON pn.Cod_Unit = Da.Cod_Unit AND pn.Marca = Da.Marca");
        if (!i.isEmpty()) s += QStringLiteral(" AND pn.Anul = Da.Anul AND pn.Luna = Da.Luna");
    }
    return s + month + tail;
}

// ---- Prorated base salaries ----

void GetSumSalBzLucrat(int16_t, const QString& infix, CentCursor& cursor, int16_t) {
    const QString tail = GetExtraWhere();
    for (int i = 0; i < 30; ++i) {
        // Row 0 of GCf_SBz says whether component i is in use, row 1 holds its label. Each
        // component in use costs one query and gets a row even when its amount is 0.
        if (GCf_SBz(0, i).toDouble() <= 0) continue;
        const QString sql = QStringLiteral("SELECT SUM(") + ProratedComponentSql(i, GCf_ZiNorm) +
                            QStringLiteral(") AS sSalBz") + activeRows(infix, tail);
        const Currency amount = sumOf(sql, QStringLiteral("sSalBz"));
        cursor.put(QStringLiteral("   -   ") + GCf_SBz(1, i).toText(), amount);
    }
}

// ---- Bonus rows ----

void CentBonusRows(CentCursor& c, const QString& infix, bool permanent, bool merge29) {
    const QString tail = GetExtraWhere();
    for (int i = 0; i < 30; ++i) {
        // In GCf_Sp, row 0 marks the bonus as in use, a row 1 above 0 makes it permanent, and row
        // 2 holds the label. One call writes just one of the two groups.
        if (GCf_Sp(0, i).toDouble() <= 0) continue;
        if ((GCf_Sp(1, i).toDouble() > 0) != permanent) continue;
        // With merge29 the amount of bonus 29 is added to that of bonus 3 below, so a row of its
        // own would count it twice.
        if (!permanent && merge29 && i == 29) continue;
        const QString n = QString::number(i);
        // Hours and amount are both fetched before the row is written, so an error in either query
        // leaves no half-filled row.
        const Currency hoursSum = sumOf(QStringLiteral("SELECT SUM(Ex.ore_Sp") + n + QStringLiteral(") AS sOreSp") +
                                            activeRows(infix, tail),
                                        QStringLiteral("sOreSp"));
        // In the default rounding mode halves go to the even number: 12.5 gives 12, 13.5 gives 14.
        // A result of 0 leaves the hours cell blank.
        const int16_t h = int16_t(std::nearbyint(hoursSum.toDouble()));
        const QString amount = !permanent && merge29 && i == 3 ? QStringLiteral("Ex.Lei_Sp3 + ex.lei_sp29")
                                                               : QStringLiteral("Ex.Lei_Sp") + n;
        const Currency s =
            sumOf(QStringLiteral("SELECT SUM(") + amount + QStringLiteral(") AS sLeiSp") + activeRows(infix, tail),
                  QStringLiteral("sLeiSp"));
        c.put(QStringLiteral("   -   ") + GCf_Sp(2, i).toText(), s);
        if (h != 0) c.hours(h);
    }
}

namespace {

CentCursor cursorOf(Grid* grid, int16_t rowsPerPage, int16_t headerRows, int16_t rowsNeeded, int32_t pageStart,
                    int16_t rowsLeft, int32_t row, int32_t textCol, int32_t nr, int16_t rowHeight) {
    CentCursor c;
    c.grid = grid;
    c.rowsPerPage = rowsPerPage;
    c.headerRows = headerRows;
    c.rowsNeeded = rowsNeeded;
    c.pageStart = pageStart;
    c.rowsLeft = rowsLeft;
    c.row = row;
    c.textCol = textCol;
    c.nr = nr;
    c.rowHeight = rowHeight;
    return c;
}

// The bonus rows over the cursor's fields lent one by one; what was written stays
// counted when a statement fails.
void bonusFields(const QString& infix, Grid* grid, int16_t& rowsPerPage, int16_t& headerRows, int16_t& rowsNeeded,
                 int32_t& pageStart, int16_t& rowsLeft, int32_t& row, int32_t& textCol, int32_t& nr,
                 int16_t& rowHeight, bool permanent, bool merge29) {
    CentCursor c = cursorOf(grid, rowsPerPage, headerRows, rowsNeeded, pageStart, rowsLeft, row, textCol, nr, rowHeight);
    // The loop works on a copy of the fields, so the caller's counters change only here. These
    // four move as rows are written.
    auto back = [&] {
        pageStart = c.pageStart;
        rowsLeft = c.rowsLeft;
        row = c.row;
        nr = c.nr;
    };
    // Whatever is thrown goes on to the caller after the counters are copied out. If the third
    // bonus fails after starting from row 10 and number 7, with no page break, the caller gets row
    // 12 and number 9, matching the two rows already in the grid.
    try {
        CentBonusRows(c, infix, permanent, merge29);
    } catch (...) {
        back();
        throw;
    }
    back();
}

}  // namespace

void PutCent_SporPerm(int16_t, const QString& infix, Grid* grid, int16_t& rowsPerPage, int16_t& headerRows,
                      int16_t& rowsNeeded, int32_t& pageStart, int16_t& rowsLeft, int32_t& row, int32_t& textCol,
                      int32_t& nr, int16_t& rowHeight) {
    bonusFields(infix, grid, rowsPerPage, headerRows, rowsNeeded, pageStart, rowsLeft, row, textCol, nr, rowHeight, true,
                false);
}

void PutCent_SporNepe(int16_t, const QString& infix, Grid* grid, int16_t& rowsPerPage, int16_t& headerRows,
                      int16_t& rowsNeeded, int32_t& pageStart, int16_t& rowsLeft, int32_t& row, int32_t& textCol,
                      int32_t& nr, int16_t& rowHeight, int16_t mergeFlag) {
    // Only a mergeFlag of exactly 1 turns the merging of bonus 29 into bonus 3 on.
    bonusFields(infix, grid, rowsPerPage, headerRows, rowsNeeded, pageStart, rowsLeft, row, textCol, nr, rowHeight,
                false, mergeFlag == 1);
}

// ---- Signatures ----

void PutCent_Semnaturi(CentCursor& cursor) {
    const lists::ListWindow w(frmLs);
    // With this box ticked nothing is added and the cursor stays where it was.
    if (w.controls().Value(QLatin1String(lists::ctl::ck_SemnInFooter.name)).toDouble() != 0) return;
    Grid* g = cursor.grid;
    auto rs = DBConn->Execute(QStringLiteral(" SELECT NumeSemn1, Semn1, NumeSemn2, Semn2, NumeSemn3, Semn3, NumeSemn4, "
                                             "Semn4, NumeSemn5, Semn5 FROM CFGCorvalt WHERE CodNod = ") +
                              QString::number(CCod_Unit));
    // Six slots let the index equal the number in the column names, Semn1 to Semn5; slot 0 stays
    // unused. Without a configuration row they all stay empty, yet the blank rows below are still
    // inserted.
    QString role[6];
    QString name[6];
    if (rs && !rs->Eof())
        for (int i = 1; i <= 5; ++i) {
            auto text = [&rs](const QString& f) {
                const Value v = rs->Fields()->Item(Value(f))->Value();
                return v.isNull() || v.isEmpty() ? QString() : v.toText();
            };
            role[i] = text(QStringLiteral("Semn") + QString::number(i));
            name[i] = text(QStringLiteral("NumeSemn") + QString::number(i));
        }
    g->InsertRows(g->GetRowCount() + 1, 1);
    g->SetRowHeight(g->GetRowCount(), 30);
    const int c = g->GetRowCount() + 1;
    // A signature takes two rows, role above name, and the pairs start three rows apart. Five rows
    // reach c + 4, enough for the first two pairs; a fifth signature at c + 6 and c + 7 needs
    // eight.
    g->InsertRows(c, role[5].isEmpty() ? 5 : 8);
    auto left = [&](int i, int r) {
        // The role decides: a name without a role is not shown and its place stays blank.
        if (role[i].isEmpty()) return;
        g->SetCellValue(r, 2, role[i]);
        g->SetCellValue(r + 1, 2, name[i]);
    };
    auto right = [&](int i, int r) {
        if (role[i].isEmpty()) return;
        g->SetCoveredCellsRowCol(r, 4, r, 5);
        g->SetCoveredCellsRowCol(r + 1, 4, r + 1, 5);
        g->SetCellValue(r, 4, role[i]);
        g->SetCellValue(r + 1, 4, name[i]);
        g->SetCellAlignment(0, 0, r, 4, 0);
        g->SetCellAlignment(0, 0, r + 1, 4, 0);
    };
    left(1, c);
    right(2, c);
    left(3, c + 3);
    right(4, c + 3);
    left(5, c + 6);
    // The rows above were added without the cursor, so row is moved to the grid's end for whatever
    // is appended next. nr and rowsLeft keep their values.
    cursor.row = g->GetRowCount();
}

}  // namespace corvalt::lists::modLsStPl
