// LsStPlRestNeg: the persons whose rest to pay is negative, with what explains it.
#include <vector>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "lists/statements/AmountLists.h"
#include "lists/AmountListsCommon.h"
#include "lists/ListClauses.h"
#include "lists/statements/modLsStPl.h"
#include "platform/print/TabulorGrid.h"
#include "shell/Globals.h"
#include "shell/modLsUtils.h"
#include "shell/modXSgrFunc.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::lists::modLsStPl {

namespace {

using corvalt::Currency;
using corvalt::Value;
using Grid = corvalt::print::TabulorGrid;
using namespace amounts;

// The drawing of the header and the run of the list log under separate names, so a log entry tells
// which of the two failed.
const QString kRestNegContext = QStringLiteral("frm_CfgLst1::LsStPlRestNeg");
const QString kCapRestNegContext = QStringLiteral("frm_CfgLst1::CapLsStPlRestNeg");

// The value under a column, from the current row.
using RestNegCell = QString (*)(stravon::DBRecordset& rs);

// Amounts are read as Currency so that the columns made of several fields add and subtract in that
// type, and become text only at the end through restNegText.
Currency restNegAmount(stravon::DBRecordset& rs, const char* field) {
    return rs.GetFldAsCurrency(QLatin1String(field));
}
QString restNegText(Currency c) {
    return Value(c).toText();
}

// One column of the list, holding its header text, its width in characters, the condition for
// drawing it and the function that fills its cell. Header and rows are both driven by the same
// entries, so a column is added or moved in one place. The width becomes a grid width in
// CapLsStPlRestNeg, where it is passed on with the character width of the header font.
struct RestNegColumn {
    const char* caption;
    double characters;
    enum class When { Always, Avans, AvaCon, DifRestPl } when;
    RestNegCell value;  // null: the running number
};

// The three optional columns depend on configuration switches, which count as on above zero.
bool restNegHolds(RestNegColumn::When when) {
    switch (when) {
    case RestNegColumn::When::Always:
        return true;
    case RestNegColumn::When::Avans:
        return IntOf(GCf_CuAvans) > 0;
    case RestNegColumn::When::AvaCon:
        return IntOf(GCf_CuAvaCon) > 0;
    case RestNegColumn::When::DifRestPl:
        return IntOf(GCf_CuDifRestPl) > 0;
    }
    // A When value without a case above hides its column.
    return false;
}

// The columns in their order; the first nine are always drawn.
const std::vector<RestNegColumn>& restNegColumns() {
    // Thirteen columns are unconditional and three optional, so the list has 13 to 16. An optional
    // column must stay behind the ninth, because the header starts from nine ready columns and
    // inserts the rest. The lambdas capture nothing, which is what lets them convert to the plain
    // function pointer RestNegCell.
    static const std::vector<RestNegColumn> cs = {
        {"Nr. Crt.", 5.5, RestNegColumn::When::Always, nullptr},
        {"Nume si prenume", 20, RestNegColumn::When::Always, [](stravon::DBRecordset& rs) { return rs.GetFldAsString(QStringLiteral("Nume_Pren")); }},
        {"Marca", 5.5, RestNegColumn::When::Always, [](stravon::DBRecordset& rs) { return rs.GetFldAsString(QStringLiteral("Marca")); }},
        {"Functia", 20, RestNegColumn::When::Always, [](stravon::DBRecordset& rs) { return rs.GetFldAsString(QStringLiteral("Den_Func")); }},
        {"Castig Brut", 11, RestNegColumn::When::Always, [](stravon::DBRecordset& rs) { return restNegText(restNegAmount(rs, "CastigBrut")); }},
        {"Contrib. somaj", 11, RestNegColumn::When::Always,
         [](stravon::DBRecordset& rs) { return restNegText(restNegAmount(rs, "CiSom") + restNegAmount(rs, "DifCiSom")); }},
        {"Contrib. ind. CAS", 11, RestNegColumn::When::Always,
         [](stravon::DBRecordset& rs) { return restNegText(restNegAmount(rs, "CiCAS") + restNegAmount(rs, "DifCiCAS")); }},
        {"Contrib. asig. san.", 11, RestNegColumn::When::Always,
         [](stravon::DBRecordset& rs) { return restNegText(restNegAmount(rs, "CiAsS") + restNegAmount(rs, "DifCiAsS")); }},
        {"Impozit", 11, RestNegColumn::When::Always,
         [](stravon::DBRecordset& rs) {
             // The exempted tax is taken off and the month's tax difference added: 300 calculated,
             // 50 exempted and a difference of 10 show as 260.
             return restNegText(restNegAmount(rs, "ImpozitLC") - restNegAmount(rs, "ImpozitScutit") + restNegAmount(rs, "DifImp"));
         }},
        {"Avans chenzinal", 11, RestNegColumn::When::Avans, [](stravon::DBRecordset& rs) { return restNegText(restNegAmount(rs, "Avans")); }},
        {"Avans concediu", 11, RestNegColumn::When::AvaCon, [](stravon::DBRecordset& rs) { return restNegText(restNegAmount(rs, "AvaCon")); }},
        {"Alte sume deja plat.", 11, RestNegColumn::When::Always, [](stravon::DBRecordset& rs) { return restNegText(restNegAmount(rs, "AltePlati")); }},
        {"Alte retineri", 11, RestNegColumn::When::Always, [](stravon::DBRecordset& rs) { return restNegText(restNegAmount(rs, "Retineri")); }},
        // Both rest-to-pay differences the month records.
        {"Diferente rest plata", 11, RestNegColumn::When::DifRestPl,
         [](stravon::DBRecordset& rs) { return restNegText(restNegAmount(rs, "DifRestPl") + restNegAmount(rs, "DifRestPl2")); }},
        {"Sume neimpozate", 11, RestNegColumn::When::Always, [](stravon::DBRecordset& rs) { return restNegText(restNegAmount(rs, "NeImpo")); }},
        {"Rest de plata", 11, RestNegColumn::When::Always, [](stravon::DBRecordset& rs) { return restNegText(restNegAmount(rs, "RestPlata")); }},
    };
    return cs;
}

// The pointers lead into the static table, so they stay valid after the call. The header and the
// rows each call this on their own, and captions stand over the right values only while the
// configuration switches do not change in between. Table order is kept: with the Avans column off,
// "Avans concediu" moves up from column 11 to column 10.
std::vector<const RestNegColumn*> drawnColumns() {
    std::vector<const RestNegColumn*> out;
    for (const RestNegColumn& c : restNegColumns())
        if (restNegHolds(c.when)) out.push_back(&c);
    return out;
}

}  // namespace

// Only composes text, from the arguments and the globals for unit, year, month and vacant limit.
// Ps stands last in the FROM list, directly before the LEFT JOIN, because the ON clause names it.
// A person without a work place row is kept, while one lacking an Extensii or Functii row for the
// month drops out. extraWhere is set between two conditions, so it must be empty or start with
// AND; orderBy must be empty or a whole ORDER BY clause.
QString ComposeLsStPlRestNegSql(const QString& extraWhere, const QString& orderBy) {
    const QString u = QString::number(CCod_Unit);
    // Year and month are written out for Ps and Fu; Ex and LM follow through their equality with
    // Ps. pPerson is matched by unit and Marca alone. For May 2022 the text holds "Ps.Anul=2022
    // AND Ps.Luna=5".
    const QString y = QString::number(GCf_A_s);
    const QString m = QString::number(GCf_L_s);
    // The work places are joined for the orders that name them (LM.).
    return QStringLiteral("SELECT Ex.CoSF,Ps.Cod_LocM,Ps.Cod_Func,Ps.Nume_Pren,Ps.Marca,Fu.Den_Func,Pn.CNP,Ps.CastigBrut"
                          ",Ps.CiSom,Ex.DifCiSom,Ps.CiAsS,Ex.DifCiAsS,Ps.CiCAS,Ex.DifCiCAS,Ps.ImpozitLC,Ex.DifImp, "
                          "Ps.ImpozitScutit ,Ex.Avans,Ex.AvaCon,Ps.AltePlati,Ps.Retineri,Ex.NeImpo"
                          ",Ps.RegulImpo,Ps.DifRestPl,Ps.DifRestPl2,Ps.RestPlata, Ex.CheltuieliProf, Ex.Stimulent "
                          " FROM pPerson Pn, ") +
           Table("Extensii") + QStringLiteral(" Ex, ") + Table("Functii") + QStringLiteral(" Fu, ") + Table("Corvalt") +
           QStringLiteral(" Ps LEFT JOIN ") + Table("LocMunca") +
           QStringLiteral(" LM ON LM.Cod_Unit=Ps.Cod_Unit AND LM.Anul=Ps.Anul AND LM.Luna=Ps.Luna AND "
                          "LM.Cod_LocM=Ps.Cod_LocM WHERE Pn.Cod_Unit=") +
           u +
           QStringLiteral(" AND Ps.Cod_Unit=Pn.Cod_Unit AND Ps.Marca=Pn.Marca AND Ex.Cod_Unit=Pn.Cod_Unit AND "
                          "Ex.Marca=Pn.Marca AND Ps.Anul=") +
           y + QStringLiteral(" AND Ps.Luna=") + m +
           QStringLiteral(" AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND Fu.Cod_Unit=Pn.Cod_Unit AND "
                          "Fu.Cod_Func=Ps.Cod_Func AND Fu.Anul=") +
           y + QStringLiteral(" AND Fu.Luna=") + m + QStringLiteral(" AND Ps.Marca<=") +
           QString::number(IntOf(GCf_Vacant)) + QStringLiteral(" AND Ps.InAct=0 ") + extraWhere +
           QStringLiteral(" AND Ps.RestPlata<0 ") + orderBy;
}

// Fetches the rows between two status texts. A failing statement is not caught here: it leaves the
// first text standing and goes up to the handler in LsStPlRestNeg.
std::shared_ptr<stravon::DBRecordset> GetRcsLsStPlRestNeg() {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se aduc datele"));
    BusyScope busy;
    const QString extra = GetExtraWhere();
    const QString order = GetOrderBy();
    auto rs = DBConn->Execute(ComposeLsStPlRestNegSql(extra, order));
    wfZorvexInterface::SetTextLCD(QStringLiteral("Date aduse"));
    return rs;
}

// Draws the two header rows and makes the columns the rows will need. An Error is logged here and
// goes no further, so the caller carries on after it.
void CapLsStPlRestNeg() {
    try {
        Grid* g = ListGrid();
        const HeaderStart h = BeginHeader(g, 9);
        const QFont& font = h.font;
        const double cw = h.charWidth;
        const std::vector<const RestNegColumn*> cs = drawnColumns();
        for (size_t i = 0; i < cs.size(); ++i) {
            // The table counts from 0, the grid's columns from 1.
            const int c = int(i) + 1;
            // BeginHeader was given nine columns, so each later one is appended behind the current
            // last. A list of 13 columns takes four inserts.
            if (c > 9) g->InsertCols(g->GetColCount() + 1, 1);
            g->SetCellValue(1, c, QLatin1String(cs[i]->caption));
            // The caption's cell spans header rows 1 and 2 of its own column.
            modXSgrFunc::MergeCells(g, Value(int32_t(1)), Value(int32_t(c)), Value(int32_t(2)), Value(int32_t(c)));
            modXSgrFunc::SetColWidth(g, Value(int32_t(c)), cw, cs[i]->characters);
            if (c == 1) g->SetCellAlignment(1, 1, 2, 1, 4);
            // Columns 2 and 4, the name and the function, are left out of this alignment.
            if (c != 2 && c != 4) g->SetCellAlignment(1, 0, 0, c, 2);
            g->SetTextFont(0, 1, c, font);
        }
    } catch (const corvalt::Error& e) {
        Host().logError(Bracketed(e), kCapRestNegContext);
    }
}

// Fetches first and draws afterwards, so a month without negative rests never touches the grid.
// The header has to come before the rows, because it inserts the columns beyond the ninth that the
// rows write into.
void LsStPlRestNeg() {
    try {
        // The busy flag is lowered on every way out of the statement, a failed one too.
        const auto rs = GetRcsLsStPlRestNeg();
        // No recordset at all is treated like an empty one.
        if (!rs || rs->Eof()) {
            wfZorvexInterface::SetTextLCD(kNoRows);
            return;
        }
        // The window comes from the shared global frmLs, not from a parameter.
        QWidget* f = frmLs;
        Grid* g = ListGrid();
        CapLsStPlRestNeg();
        g->SetLandscape(modLsUtils::IsLandscape(f));
        const QFont font = modLsUtils::GetListFont(f);
        modLsUtils::SetListHeader(g, font);
        g->SetTextFont(3, 0, 0, font);
        g->SetHeaderText(4, 2, QStringLiteral("Lista resturilor de plata negative"), 10, true);
        g->SetHeaderText(5, 2, MonthLine(), 10, true);
        const std::vector<const RestNegColumn*> cs = drawnColumns();
        // Numbers the printed rows from 1 and fills the column whose value function is null.
        int running = 0;
        // The Eof test above did not move the cursor, so the loop starts on the first row.
        while (!rs->Eof()) {
            // Rows are appended below what the grid already holds, which keeps the header on top.
            const int r = g->GetRowCount() + 1;
            g->InsertRows(r, 1);
            ++running;
            for (size_t i = 0; i < cs.size(); ++i)
                modXSgrFunc::SetCellText(g, Value(int32_t(r)), Value(int32_t(i + 1)),
                                         Value(cs[i]->value ? cs[i]->value(*rs) : QString::number(running)));
            rs->MoveNext();
        }
        g->PrintPreview(1, QString());
        // Cleared last, since the preview is of the rows just written.
        modLsUtils::ClearListGrid(g);
    } catch (const corvalt::Error& e) {
        // The error is logged and not passed on, so the caller does not learn of the failure.
        Host().logError(Bracketed(e), kRestNegContext);
    }
}

}  // namespace corvalt::lists::modLsStPl
