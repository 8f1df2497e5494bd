/*
 * Holds the one-amount lists as a table and turns the row that fits a type, a code or sub-type
 * text and the current configuration into a ready OneAmountList. OneAmountFor walks the table from
 * OneAmountRows in order and takes the first row that matches and whose condition passes holds. It
 * then copies the row's texts, applies the adjustments that depend on the configuration or the
 * database, and closes the WHERE tail with the vacant-post limit. The main query itself is not run
 * here; the caller passes the finished list to a builder.
 */
#include "lists/statements/OneAmountLists.h"

#include "data/DBConnection.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"

namespace corvalt::lists::modLsStPl {

namespace {

using W = OneAmountRow::When;
using corvalt::Value;

bool positive(const Value& v) {
    return !v.isNull() && !v.isEmpty() && v.toDouble() > 0;
}

// The Apart and Only conditions of a pair exclude each other, so two rows may share a code and at
// most one is picked. With GCf_CuPremVac 1 and GCf_PremVacImpSep 0, PremVacOnly holds and
// PremVacApart does not. With GCf_CuPremVac 0 neither holds, and code 9 then yields no list.
bool holds(W when) {
    switch (when) {
    case W::Always:
        return true;
    case W::PremVacApart:
        return positive(GCf_CuPremVac) && positive(GCf_PremVacImpSep);
    case W::PremVacOnly:
        return positive(GCf_CuPremVac) && !positive(GCf_PremVacImpSep);
    case W::PremAnApart:
        return positive(GCf_CuPremAn) && positive(GCf_PremAnImpSep);
    case W::PremAnOnly:
        return positive(GCf_CuPremAn) && !positive(GCf_PremAnImpSep);
    }
    // Reached only by a value without a case above. A When value added to the enum but not to the
    // switch would keep its rows from ever being picked.
    return false;
}

// One name serves both the existence check and the two calls in OneAmountFor, so they cannot drift
// apart.
const char* const kPremAva = "Corvalt_NumeListaPremiiAvans";

}  // namespace

const std::vector<OneAmountRow>& OneAmountRows() {
    // Built once, on the first call, and shared by reference afterwards. Each column's field has
    // to be a name the select list produces, so a computed column goes by its alias, as xField or
    // ZileCM do. The text before the limit ends in an open comparison, "Ps.Marca<=", because
    // OneAmountFor writes the number straight after it; conditions that follow the number belong
    // in the text after the limit.
    static const std::vector<OneAmountRow> rows = {
        {0, -1, "Minimale", "State de plata minimale", "Ps.RestPlata", {{"RestPlata", "Rest de plata"}},
         "AND Ps.Marca<="},
        {0, -1, "Rest plata neg.", "State de plata - rest de plata negativ", "Ps.RestPlata",
         {{"RestPlata", "Rest de plata"}}, "AND Ps.RestPlata<0 AND Ps.Marca<="},
        // Advances.
        {1, 0, nullptr, "Lista avansurilor chenzinale planificate", "Ex.AvaPlan", {{"AvaPlan", "Avans planificat"}},
         "AND Ex.AvaPlan<>0 AND Ps.Marca<="},
        {1, 1, nullptr, "Lista avansurilor chenzinale ridicate",
         "Ex.Avans, Ps.SalBaza, Ps.OreEfLuc, Ps.ZB_Uni + Ps.ZB_CAS ZileCM",
         {{"SalBaza", "Salar Baza"},
          {"OreEfLuc", "Timp ef. lucrat"},
          {"ZileCM", "Timp ef. Conc. Medical"},
          {"Avans", "Avans ridicat"}},
         "AND Ex.Avans <> 0 AND Ps.Marca <= "},
        {1, 2, nullptr, "Lista avansurilor chenzinale planificate / ridicate", "Ex.AvaPlan,Ex.Avans",
         {{"AvaPlan", "Avans planificat"}, {"Avans", "Avans ridicat"}},
         "AND (Ex.AvaPlan<>0 OR Ex.Avans<>0) AND Ps.Marca<="},
        {1, 3, nullptr, "Lista avansurilor pentru concediu", "Ex.AvaCon", {{"AvaCon", "Avans concediu"}},
         "AND Ex.AvaCon<>0 AND Ps.Marca<=", "", W::Always, "AvaCon"},
        {1, 4, nullptr, "Lista cu alte avansuri in cursul lunii", "Ex.AlteAvans", {{"AlteAvans", "Alte avansuri"}},
         "AND Ex.AlteAvans<>0 AND Ps.Marca<="},
        {1, 5, nullptr, "Lista avansurilor chenzinale ridicate (numerar)", "Ex.Avans", {{"Avans", "Avans ridicat"}},
         "AND Ex.Avans<>0 AND Ps.Marca<=", " AND AvansPC = 0"},
        {1, 6, nullptr, "Lista avansurilor chenzinale ridicate", "Ex.Avans", {{"Avans", "Avans ridicat"}},
         "AND Ex.Avans<>0 AND Ps.Marca<="},
        // Bonuses.
        {4, 0, nullptr, "Lista cu alte drepturi la lichidare", "Ps.AlteDrept", {{"AlteDrept", "Alte drepturi"}},
         "AND Ps.AlteDrept<>0 AND Ps.Marca<="},
        {4, 1, nullptr, "Lista premiilor brute (1)", "Ex.PremBrut1", {{"PremBrut1", "Premiu brut (1)"}},
         "AND Ex.PremBrut1<>0 AND Ps.Marca<="},
        {4, 3, nullptr, "Lista premiilor brute (2)", "Ex.PremBrut2", {{"PremBrut2", "Premiu brut (2)"}},
         "AND Ex.PremBrut2<>0 AND Ps.Marca<="},
        {4, 2, nullptr, "Lista premiilor ridicate in avans (1)", "Ex.PremAva1", {{"PremAva1", "Premiu in avans (1)"}},
         "AND Ex.PremAva1<>0 AND Ps.Marca<=", "", W::Always, "PremAva1"},
        {4, 4, nullptr, "Lista premiilor ridicate in avans (2)", "Ex.PremAva2", {{"PremAva2", "Premiu in avans (2)"}},
         "AND Ex.PremAva2<>0 AND Ps.Marca<=", "", W::Always, "PremAva2"},
        {4, 31, nullptr, "Lista premiilor ridicate in avans (3)", "Ex.PremAva3",
         {{"PremAva3", "Premiu in avans (3)"}}, "AND Ex.PremAva3<>0 AND Ps.Marca<=", "", W::Always, "PremAva3"},
        {4, 41, nullptr, "Lista premiilor ridicate in avans (4)", "Ex.PremAva4",
         {{"PremAva4", "Premiu in avans (4)"}}, "AND Ex.PremAva4<>0 AND Ps.Marca<=", "", W::Always, "PremAva4"},
        {4, 51, nullptr, "Lista premiilor ridicate in avans (5)", "Ex.PremAva5",
         {{"PremAva5", "Premiu in avans (5)"}}, "AND Ex.PremAva5<>0 AND Ps.Marca<=", "", W::Always, "PremAva5"},
        {4, 61, nullptr, "Lista premiilor ridicate in avans (6)", "Ex.PremAva6",
         {{"PremAva6", "Premiu in avans (6)"}}, "AND Ex.PremAva6<>0 AND Ps.Marca<=", "", W::Always, "PremAva6"},
        {4, 5, nullptr, "Premii brute acordate", "(Ex.PremBrut1+Ex.PremBrut2) AS xField",
         {{"xField", "Total premii (1+2)"}}, "AND (Ex.PremBrut1+Ex.PremBrut2)<>0 AND Ps.Marca<="},
        {4, 6, nullptr, "Premii brute acordate in avans",
         "(Ex.PremAva1+Ex.PremAva2+Ex.PremAva3+Ex.PremAva4+Ex.PremAva5+Ex.PremAva6) AS xField",
         {{"xField", "Avansuri premii (1+2+3+4)"}},
         "AND (Ex.PremAva1+Ex.PremAva2+Ex.PremAva3+Ex.PremAva4+Ex.PremAva5+Ex.PremAva6)<>0 AND Ps.Marca<="},
        {4, 8, nullptr, "Lista primelor de concediu", "Ex.PremCon,Ex.PremConNet",
         {{"PremCon", "Prima de concediu"}, {"PremConNet", "din care in avans"}},
         "AND (Ex.PremCon<>0 OR Ex.PremConNet<>0) AND Ps.Marca<="},
        {4, 9, nullptr, "Lista primelor de vacanta (impozate separat)",
         "Ex.PremVac,(Ex.PremVac-Ex.VBCPremVac) AS xAsS,Ex.VBCPremVac,Ex.ImpPremVac,"
         "(Ex.VBCPremVac-Ex.ImpPremVac) AS xPVNet",
         {{"PremVac", "Prima de vacanta"},
          {"xAsS", "Asig. de sanatate"},
          {"VBCPremVac", "Venit baza calcul"},
          {"ImpPremVac", "Impozit"},
          {"xPVNet", "Rest de plata"}},
         " AND Ex.PremVac<>0 AND Ps.Marca<=", "", W::PremVacApart},
        {4, 9, nullptr, "Lista primelor de vacanta", "Ex.PremVac", {{"PremVac", "Prima de vacanta"}},
         " AND Ex.PremVac<>0 AND Ps.Marca<=", "", W::PremVacOnly},
        {4, 10, nullptr, "Lista premiilor anuale (impozate separat)",
         "Ex.PremAn,(Ex.PremAn-Ex.VBCPremAn) AS xAsS,Ex.VBCPremAn,Ex.ImpPremAn,(Ex.VBCPremAn-Ex.ImpPremAn) AS xPANet",
         {{"PremAn", "Premiu anual"},
          {"xAsS", "Asig. de sanatate"},
          {"VBCPremAn", "Venit baza calcul"},
          {"ImpPremAn", "Impozit"},
          {"xPANet", "Rest de plata"}},
         "AND Ex.PremAn<>0 AND Ps.Marca<=", "", W::PremAnApart},
        {4, 10, nullptr, "Lista premiilor anuale", "Ex.PremAn", {{"PremAn", "Premiu anual"}},
         "AND Ex.PremAn<>0 AND Ps.Marca<=", "", W::PremAnOnly},
        // The title suffix and the reduced column: OneAmountFor.
        {4, 12, nullptr, "Stimulente", "Ex.Stimulente", {{"Stimulente", "Stimulente"}},
         "AND Ex.Stimulente <> 0 AND Ps.Marca <= "},
        {4, 14, nullptr, "Lista premiilor speciale (neimpozabile pana la limita legala)", "Ex.PremSpec,Ex.PremSpecNI",
         {{"PremSpec", "Premiu special"}, {"PremSpecNI", "pt. prs.", "#####0"}}, "AND Ex.PremSpec<>0 AND Ps.Marca<="},
        {4, 20, nullptr, "Lista premiilor speciale (neimpozabile pana la limita legala)", "Ex.PremCadou ",
         {{"PremCadou", "Premiu special"}}, "AND Ex.PremCadou <> 0 AND Ps.Marca <= "},
    };
    return rows;
}

// A type-0 row is found by its text, compared exactly and with case, so the caller trims the text
// first. Rows of the other types are found by code, and subType plays no part for them.
std::optional<OneAmountList> OneAmountFor(int type, int code, const QString& subType) {
    for (const OneAmountRow& row : OneAmountRows()) {
        if (row.type != type) continue;
        // The row decides which key is compared. For "Minimale" the code is not looked at, while
        // the row of type 1 and code 5 compares the code alone.
        if (row.subType ? subType != QLatin1String(row.subType) : row.code != code) continue;
        // A row whose condition fails is passed over rather than ending the search, which lets the
        // second row of code 9 or 10 have its turn.
        if (!holds(row.when)) continue;
        OneAmountList list;
        list.title = QString::fromUtf8(row.title);
        list.selectList = QString::fromUtf8(row.selectList);
        // Fields, captions and formats run in parallel: the same index in all three describes one
        // column, so they must always grow together.
        for (const OneAmountColumn& c : row.columns) {
            list.fields << QString::fromUtf8(c.field);
            list.captions << QString::fromUtf8(c.caption);
            list.formats << QString::fromUtf8(c.format);
        }
        // The incentives get two independent adjustments: either, both or neither may apply.
        if (type == 4 && code == 12) {
            if (GCf_CASAltFond != 0) list.title += QStringLiteral(" (scutite de C.A.S.)");
            // The reduced column needs the reduction switched on and the exemption for incentives
            // switched off. With GCf_DimBrutL118 1 and GCf_DimBrutL118FaraStim 0 the list has two
            // columns; with both at 1 it keeps one.
            if (GCf_DimBrutL118 >= 1 && GCf_DimBrutL118FaraStim <= 0) {
                list.fields << QStringLiteral("ValStimDim");
                list.captions << QStringLiteral("Stim. diminuate cf. L118/2010 (25%)");
                list.formats << QString::fromLatin1(kAmountFormat);
            }
        }
        // The row's name field is tested first, so the database is asked about the function only
        // for rows that can use it. Where the function does not exist, the title and caption from
        // the table stay.
        if (row.nameField && stravon::Dialect::ObjectExists(*DBConn, QLatin1String(kPremAva))) {
            const Value field(QString::fromLatin1(row.nameField));
            // The second argument selects the text wanted: 1 gives the list title, 2 the column
            // caption.
            list.title = stravon::CallFunction(DBConn, QLatin1String(kPremAva), {field, Value(int16_t(1))}).toText();
            // Index 0 is enough because the rows with a name field have exactly one column. A row
            // with more columns would have only its first caption replaced.
            list.captions[0] =
                stravon::CallFunction(DBConn, QLatin1String(kPremAva), {field, Value(int16_t(2))}).toText();
        }
        // A missing limit becomes 0, since an empty text would leave "Ps.Marca<=" without a
        // right-hand side and break the SQL. With a limit of 9000, type 1 code 5 gives "AND
        // Ex.Avans<>0 AND Ps.Marca<=9000 AND AvansPC = 0".
        const Value vacant = GCf_Vacant.isNull() || GCf_Vacant.isEmpty() ? Value(int32_t(0)) : GCf_Vacant;
        list.extraWhere = QString::fromUtf8(row.tailBeforeLimit) + modGenerals::TrimStr(vacant).toText() +
                          QString::fromUtf8(row.tailAfterLimit);
        list.withCounts = true;
        return list;
    }
    // An empty result is no error: the dispatcher takes it as the sign to try its own routes or to
    // show a message. Bonus code 13, for example, has no row here.
    return std::nullopt;
}

}  // namespace corvalt::lists::modLsStPl
