// The summary's blocks of what the unit declared and owes the state budget: the
// state-budget quarters under the 2010 law, the CAS and unemployment declarations of
// the months up to 2010 with the sick-leave fund and the labour chamber, the D112
// obligations from 2011 and the average head counts.
#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "data/Dialect.h"
#include "lists/statements/CentBlocks.h"
#include "lists/ListClauses.h"
#include "lists/statements/LsStPlRedSums.h"
#include "lists/statements/modLsStPlCent.h"
#include "pay/modBzClcUnit.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Format.h"
#include "shell/Globals.h"
#include "shell/OthersUtils.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"

namespace corvalt::lists::modLsStPl {

namespace modBzClcUnit = pay::modBzClcUnit;

using corvalt::Currency;
using corvalt::Value;
using namespace cent;

namespace {

// The infix goes between the leading p and the rest of a table name, so the archive's table is
// pArhXA12 where the current one is pXA12.
QString infixNow() { return InArh ? QStringLiteral("Arh") : QString(); }
QString tailNow() { return UnitTotalsTail(GetExtraWhere(), infixNow()); }
// Months are counted as year * 12 + month, so January 2006 is 24073, December 2006 is 24084 and
// January 2007 is 24085. The period limits in the blocks below are numbers on this scale.
int32_t periodNow() { return int32_t(GCf_A_s) * 12 + GCf_L_s; }
Currency money(double x) { return Currency::fromDouble(x); }
// A missing rate counts as 0, which also drops the rows that are written only for a rate other
// than 0.
double rateOf(const Value& v) { return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble(); }

// The opening of a declaration block: the line under the rows above, the title
// appended without number, a line under it.
void title(CentCursor& c, const QString& text) {
    c.closingLine(c.textCol, 1);
    c.heading(text);
    c.closingLine(c.textCol, 1);
}

// The caller names the year and month columns because the declaration tables call them
// differently: An and Ln in one, Ad and Ld in the other.
QString monthWhere(const char* yearCol, const char* monthCol) {
    return QStringLiteral(" WHERE Cod_Unit=") + QString::number(CCod_Unit) + QStringLiteral(" AND ") +
           QLatin1String(yearCol) + QLatin1Char('=') + QString::number(GCf_A_s) + QStringLiteral(" AND ") +
           QLatin1String(monthCol) + QLatin1Char('=') + QString::number(GCf_L_s);
}

// The stored declaration of the month; none when the database has no such table.
Rs declaration(const QString& table, const char* yearCol, const char* monthCol) {
    const QString name = QStringLiteral("p") + infixNow() + table;
    // The probe comes before the SELECT, since a statement on a table that the database lacks
    // would fail instead of giving no rows.
    if (!HasTable(name)) return nullptr;
    Rs rs = Run(QStringLiteral("SELECT * FROM ") + name + monthWhere(yearCol, monthCol));
    // A missing table and a month without a row both come back as null, so the callers need one
    // test for "not generated". A recordset that is returned stands on its first row.
    return rs && !rs->Eof() ? rs : nullptr;
}

}  // namespace

// ---- State budget under the 2010 law ----

void PutCent_AngajatorBuget(CentCursor& c) {
    const QString infix = infixNow();
    c.closingLine(c.textCol, 1);
    c.heading(QStringLiteral("DATE PENTRU ANGAJATOR    - sume cuvenite bugetului de stat cf. L118/2010"));
    // The mark goes into the last column of the heading's row, so it has to be written while c.row
    // still points there, before the next row is added.
    c.grid->SetCellValue(c.row, c.grid->GetColCount(), QStringLiteral("  25%  "));
    c.closingLine(c.textCol, 1);
    // This setting reaches only the CAS total below; the unemployment and guarantee fund
    // contributions ask for the minimum of 1 whatever it says.
    const bool minOne = GCf_MajContLa1 != 0;
    // Index 0 is the non-contractual staff and 1 the contractual staff, the same index that
    // GetProcSom takes, so base, rate and label have to use the same f.
    for (int16_t f = 0; f < 2; ++f) {
        QString tail = tailNow();
        // The base is cut to a quarter and rounded before the rate is applied. A base of 10001
        // gives 2500, and at 0.5% the contribution is 12.5, rounded to 13.
        const double b = Quarter(modBzClcUnit::Get_BC_SomUFGarS(MonthParams::Current(), infix, f, tail));
        // With no base, neither the base row nor the contribution row is written for this kind of
        // staff.
        if (b == 0) continue;
        const double u = rateOf(OthersUtils::GetProcSom(f));
        const QString who = f == 1 ? QStringLiteral("contractuali ") : QStringLiteral("necontractuali ");
        c.put(QStringLiteral("Baza calcul fond somaj ") + who + Pct(u) + QStringLiteral("%"), money(b));
        c.put(QStringLiteral("Contributie angajator fond somaj ") + who + Pct(u) + QStringLiteral("%"),
              Whole(u * b / 100.0, true));
    }
    // Same order as for unemployment: quarter first, then the rate, and no rows at all for a zero
    // base.
    const double k = Quarter(modBzClcUnit::Get_BC_FGarDinCastig(MonthParams::Current(), infix, tailNow()));
    if (k != 0) {
        c.put(QStringLiteral("Baza calcul fond garantare salarii "), Whole(k));
        c.put(QStringLiteral("Contributie angajator fond garantare salarii ") + Pct(GCf_pFGarS) + QStringLiteral("%"),
              Whole(rateOf(GCf_pFGarS) * k / 100.0, true));
    }
    // Index 0 holds the total, 1 the special, 2 the unusual and 3 the normal conditions. Each
    // figure is quartered and rounded by itself, so the parts need not add up to the total: two
    // parts of 10 give 3 and 3, while their total of 20 gives 5.
    double t[4];
    for (int16_t g = 0; g < 4; ++g)
        t[g] = Quarter(modBzClcUnit::Get_BC_CAS(MonthParams::Current(), infix, g, tailNow()));
    // Slot 0 stays 0 and is not used; the rates start at 1 so that they share the index of the
    // bases.
    double r[4] = {0, 0, 0, 0};
    for (int16_t g = 1; g < 4; ++g) r[g] = rateOf(OthersUtils::GetProcCASAngajator(g));
    c.put(QStringLiteral("Total baza calcul CAS") + (t[0] != 0 ? QStringLiteral(", din care ") : QString()),
          money(t[0]));
    // The first entry is a null placeholder for the total's index, so the loop must start at 1.
    // The labels end in an open bracket that the rate and "%)" close.
    const char* groups[] = {nullptr, "     - pentru cond. speciale (", "     - pentru cond. deosebite (",
                            "     - pentru cond. normale ("};
    for (int g = 1; g < 4; ++g)
        if (t[g] != 0) c.put(QLatin1String(groups[g]) + Pct(r[g]) + QStringLiteral("%)"), money(t[g]));
    // Each rate becomes a fraction of four decimals before it multiplies its base: 20.8333% counts
    // as 0.2083, which on a base of 10000 gives 2083. The sum is rounded once, at the end, so the
    // row can differ from a sum of contributions rounded group by group.
    c.put(QStringLiteral("Total CAS angajator de virat"),
          Whole(R4(r[1] / 100) * t[1] + R4(r[2] / 100) * t[2] + R4(r[3] / 100) * t[3], minOne));
    // This amount is printed as the call returns it; unlike the bases around it, it isn't passed
    // through Quarter here.
    c.put(QStringLiteral("Contr. de asig. pt. AccM si BProf de virat"),
          modBzClcUnit::Get_CAMBPRedus(MonthParams::Current(), infix, tailNow()));
    const double ba = Quarter(modBzClcUnit::Get_FSBrut(MonthParams::Current(), infix, tailNow()));
    c.put(QStringLiteral("Baza de calcul a contr. angajatorului la AsS"), money(ba));
    // The health contribution is rounded to a whole number without the minimum of 1 that the fund
    // contributions above ask for.
    c.put(QStringLiteral("Contributia angajatorului la AsS ") + Pct(GCf_Cu_AsS) + QStringLiteral("%"),
          money(modGenerals::Rot(Value(rateOf(GCf_Cu_AsS) * ba / 100.0), 0, Value(int32_t(1)))));
    // A zero rate skips both the row and the reading of its base. The base is the
    // Get_FSBrutPlafonat figure, not the one used for health above.
    if (rateOf(GCf_pFUSan) != 0) {
        const double fp = Quarter(modBzClcUnit::Get_FSBrutPlafonat(MonthParams::Current(), infix, tailNow()));
        c.put(QStringLiteral("Contr. FNUASS (calculata) ") + Pct(GCf_pFUSan) + QStringLiteral("%"),
              AtLeastOne(rateOf(GCf_pFUSan) * fp / 100.0));
    }
}

// ---- Declarations up to 2010 ----

void PutCent_DeclCAS(CentCursor& c) {
    const Rs d = declaration(QStringLiteral("XA12"), "An", "Ln");
    // Without a stored declaration the block is reduced to its title. Past this test d stands on a
    // row, which the field readers below rely on.
    if (!d) {
        title(c, QStringLiteral("DECLARATIILE CAS NU AU FOST GENERATE"));
        return;
    }
    title(c, QStringLiteral("DATE PENTRU CASA DE PENSII, CONFORM DECLARATIILOR"));
    const int32_t pi = periodNow();
    // Both readers hold d by reference and read its single row. The amounts come from the stored
    // declaration and not from the current pay rows, so a later change in the pay does not show
    // here until the stored row changes.
    auto a = [&d](const char* f) { return Amount(d, QLatin1String(f)); };
    auto nz = [&d](const char* f) { return Num(d, QLatin1String(f)) != 0; };
    if (rateOf(GCf_CASplaf) != 0) {
        // The capped base is recomputed from the stored average and the current settings: 10
        // insured, a factor of 5 and a wage of 1000 give 50000.
        const double nrM = Num(d, QStringLiteral("NrM"));
        c.put(QStringLiteral("Baza de calcul plafonata, pentru numar mediu de asigurati"),
              money(modGenerals::Rot(Value(nrM * rateOf(GCf_NrSMed) * rateOf(GCf_SalMed)), 0, Value(int32_t(1)))));
        // Written after the put, because c.row is then the row just added; the average stands
        // beside the amount it explains.
        c.grid->SetCellValue(c.row, c.textCol + 2, corvalt::Format(Value(nrM), QStringLiteral("######0.00")));
    }
    // The words "din care" depend on the total alone, while the three rows under it are each
    // tested on their own field.
    c.put(QStringLiteral("Fond total de salarii") + (nz("FS") ? QStringLiteral(", din care ") : QString()), a("FS"));
    if (nz("FSS")) c.put(QStringLiteral("   - pentru conditii speciale"), a("FSS"));
    if (nz("FSD")) c.put(QStringLiteral("   - pentru conditii deosebite"), a("FSD"));
    if (nz("FSN")) c.put(QStringLiteral("   - pentru conditii normale"), a("FSN"));
    c.put(QStringLiteral("Total CAS retinuta de la asigurati ") + Pct(GCf_C_CASin) + QStringLiteral("%"), a("CASS"));
    // The three rates are listed in the order of the groups: special, unusual, normal conditions.
    c.put(QStringLiteral("Total CAS datorata de angajator ") + Pct(OthersUtils::GetProcCASAngajator(1)) +
              QStringLiteral("%; ") + Pct(OthersUtils::GetProcCASAngajator(2)) + QStringLiteral("%; ") +
              Pct(OthersUtils::GetProcCASAngajator(3)) + QStringLiteral("%"),
          a("CASAN"));
    if (nz("CASAN_CM"))
        c.put(QStringLiteral("Total CAS datorata de angajator pt. conc. si ind. cf. OUG 158"), a("CASAN_CM"));
    c.put(QStringLiteral("Total prestatii de asigurari, exceptand ajutoarele de deces"), a("CASTOTasig"));
    c.put(QStringLiteral("Din care din BASS"), a("BASSasig"));
    c.put(QStringLiteral("Total ajutoare de deces din BASS"), a("AjutDeces"));
    c.put(QStringLiteral("Total prestatii de asigurari din BASS, inclusiv ajutoarele de deces"), a("BASS"));
    // Up to December 2005 the health contribution comes from CASS145. From January 2006 (24073)
    // the CASS145A row further down takes its place, so a month shows one of the two and never
    // both.
    if (pi < 24073)
        c.put(QStringLiteral("Contr. la sanatate aferenta conc. medicale cf. art. 54(2) din OG 150/2002"),
              a("CASS145"));
    c.put(QStringLiteral("Total CAS angajator de virat"), a("CASVIR"));
    c.put(QStringLiteral("Contr. acc. de munca si boli prof. (art. 140, L346/2002)"), a("CAAMBP"));
    c.put(QStringLiteral("Total cuant. prest. de asig. soc. sup. din FAAMBP (L346)"), a("PFAAMBP"));
    if (pi >= 24073) c.put(QStringLiteral("Contr. de asig. de san. cf. L 97/2006 art. 260(3)"), a("CASS145A"));
    // The comparison is strict: 24082 is October 2006, so this row starts with November 2006.
    if (pi > 24082) c.put(QStringLiteral("Contr. pt. conc. si indemn. suportata din FAAMBP"), a("Contr_CM"));
    if (pi >= 24073) c.put(QStringLiteral("Contr. de asig. pt. acc. de m-ca si b. prof. de virat"), a("FAMBPV"));
}

void PutCent_DeclSomaj(CentCursor& c) {
    const Rs d = declaration(QStringLiteral("XA2"), "Ad", "Ld");
    if (!d) {
        title(c, QStringLiteral("DECLARATIILE DE SOMAJ NU AU FOST GENERATE"));
        return;
    }
    title(c, QStringLiteral("DATE PENTRU AGENTIA DE SOMAJ, CONFORM DECLARATIILOR"));
    auto a = [&d](const char* f) { return Amount(d, QLatin1String(f)); };
    auto nz = [&d](const char* f) { return Num(d, QLatin1String(f)) != 0; };
    // Up to December 2006 the declaration has one salary fund; from January 2007 (24085) it is
    // split into contractual and non-contractual staff, with other field names.
    if (periodNow() < 24085) {
        c.put(QStringLiteral("Fond de salarii brute (baza de calcul la fond somaj a angajatorului)"), a("FS"));
        // The one contribution here that is worked out instead of read: the stored fund times the
        // current rate, rounded half up. There is no minimum of 1, so 0.4 gives 0.
        c.put(QStringLiteral("Total contributie datorata de angajator ") + Pct(GCf_Cu_Som) + QStringLiteral("%"),
              money(modGenerals::RoundHalfUp(Value(Num(d, QStringLiteral("FS")) * rateOf(GCf_Cu_Som) / 100.0), 0)));
        // Pairs of a field name and its label; a pair whose field is Null or 0 adds no row.
        const std::pair<const char*, const char*> optional[] = {
            {"TCAV", "Total contributie virata de angajator"},   {"TCAN", "Total contributie nevirata de angajator"},
            {"TCID", "Total contributii individuale datorate"},  {"TCIV", "Total contributii individuale virate"},
            {"TCIN", "Total contributii individuale nevirate"},
        };
        for (const auto& [f, text] : optional)
            if (nz(f)) c.put(QLatin1String(text), a(f));
    } else {
        // The numbering of the fields and of the rates differs: FS1 and CAD1 are the contractual
        // staff, whose rate is GetProcSom(1), while FS2 and CAD2 are the non-contractual staff
        // with GetProcSom(0).
        c.put(QStringLiteral("Fond de salarii brute personal contractual"), a("FS1"));
        c.put(QStringLiteral("Contributie datorata de angajator ") + Pct(OthersUtils::GetProcSom(1)) +
                  QStringLiteral("%"),
              a("CAD1"));
        c.put(QStringLiteral("Fond de salarii brute personal necontractual"), a("FS2"));
        c.put(QStringLiteral("Contributie datorata de angajator ") + Pct(OthersUtils::GetProcSom(0)) +
                  QStringLiteral("%"),
              a("CAD2"));
        c.put(QStringLiteral("Total contributie angajator datorata"), a("TCAD"));
        c.put(QStringLiteral("Total contributii individuale datorate"), a("TCID"));
        c.put(QStringLiteral("Total subv. scut. si reduceri recup."), a("SSRR"));
        if (nz("RP")) c.put(QStringLiteral("Rest de plata"), a("RP"));
        if (nz("RI")) c.put(QStringLiteral("Rest de incasat"), a("RI"));
    }
    if (nz("Ded")) c.put(QStringLiteral("Deduceri"), a("Ded"));
    // The names are stems, not whole columns: Ded80 stands for Ded80Rec, the amount recovered, and
    // Ded80Res, the amount to be returned. A new entry needs both columns in the declaration
    // table, because both are read.
    const std::pair<const char*, const char*> deductions[] = {
        {"Ded80", "Ded. din contr. datorata de angajator cf. art. 80, L. 76/2002"},
        {"Ded85", "Ded. din contr. datorata de angajator cf. art. 85, L. 76/2002"},
        {"Ded116", "Ded. din contr. dat. de angajator cf. L. 116/2002 si NM-HG 1149/2002"},
        {"Red9394", "Red. ale contr. dat. de angajator cf. art. 93,94 L. 76/2002"},
    };
    // Looks through all the pairs before anything is written, so that the small table doesn't open
    // with a heading and no figures. The joined name is a temporary that lives until the end of
    // the statement, long enough for the call that reads the field.
    bool any = false;
    for (const auto& [f, text] : deductions)
        any = any || nz((QByteArray(f) + "Rec").constData()) || nz((QByteArray(f) + "Res").constData());
    if (!any) return;
    // The table's heading carries no number: its rows are numbered.
    c.heading(QStringLiteral("Deduceri si reduceri (dupa caz)"));
    // The captions share the heading's row and are therefore set before the first putTwo moves on.
    c.grid->SetCellValue(c.row, c.textCol + 2, QStringLiteral("Recuperata"));
    c.grid->SetCellValue(c.row, c.textCol + 3, QStringLiteral("De restit."));
    // Once a single figure differs from 0, all four rows are written, the zero ones included.
    for (const auto& [f, text] : deductions)
        c.putTwo(QLatin1String(text), a((QByteArray(f) + "Rec").constData()), a((QByteArray(f) + "Res").constData()));
}

void PutCent_FNUASS(CentCursor& c, const QString& infix) {
    // No filter tail is passed, so the filters that tailNow() would add from the window do not
    // narrow this base.
    const double b = modBzClcUnit::Get_AjutorFP(MonthParams::Current(), infix, QString()).toDouble();
    // The row goes straight to PutCentRow with the cursor's own position and number, not through
    // c.put.
    PutCentRow(c.grid, c.row, c.textCol, c.nr, c.rowHeight,
               QStringLiteral("Contr. FNUASS (calculata) ") + Pct(GCf_pFUSan) + QStringLiteral("%"),
               AtLeastOne(b * rateOf(GCf_pFUSan) / 100.0));
}

void PutCent_ITM(CentCursor& c, const QString& infix) {
    // The base is read without the window's filters, and the title and both rows are written even
    // when it is 0.
    const Currency b = modBzClcUnit::Get_FSBrutBaza(MonthParams::Current(), infix, QString());
    title(c, QStringLiteral("DATE PENTRU INSPECTORATUL DE MUNCA"));
    // Every row checks the page, as the declaration blocks do.
    c.put(QStringLiteral("Baza de calcul a comisionului pentru camera de munca"), b);
    // At a rate of 0.25%, a base of 200 gives 0.5, raised to 1, and a base of 1000 gives 2.5,
    // rounded to 3.
    c.put(QStringLiteral("Comision camera de munca ") + Pct(GCf_Cu_ITM) + QStringLiteral("%"),
          AtLeastOne(b.toDouble() * rateOf(GCf_Cu_ITM) / 100.0));
}

// ---- D112 and the average head counts ----

void PutCent_D112(CentCursor& c, int16_t language) {
    // Any language number other than 0 selects the English texts.
    const bool en = language != 0;
    modApp::WriteExecLog(QStringLiteral("PutCent_D112"));
    const int32_t last = c.grid->GetColCount();
    // The average is shown under the settings 0 and 3 only; the D112 obligations below are listed
    // under every setting.
    if (GCf_CuFdSolidaritate == 0 || GCf_CuFdSolidaritate == 3) {
        // The five-argument form with flag 0 and no dynamic filter.
        const double m = AverageEmployees(HeadCountSource(), 0, 0);
        // An average of 0 leaves out the row together with its closing line.
        if (m > 0) {
            c.put(en ? QStringLiteral("Average number of employees according to Law 448/2006")
                     : QStringLiteral("Numar mediu de angajati cf Legii 448/2006"),
                  money(m));
            // The amount given to put is followed by a formatted text in the last column, so that
            // the average shows its decimals.
            c.grid->SetCellValue(c.row, last, corvalt::Format(Value(m), QStringLiteral("######.#0")));
            c.closingLine(c.textCol, 1);
        }
    }
    // The nomenclature version valid in the month: the latest one from before the
    // month's end.
    const QString monthEnd = stravon::Dialect::DateLiteral(
        *DBConn, corvalt::Date::fromYmd(GCf_L_s == 12 ? GCf_A_s + 1 : GCf_A_s, GCf_L_s == 12 ? 1 : GCf_L_s + 1, 1));
    // The inner query finds one date for the whole nomenclature, not one per code, so an
    // obligation appears only if its code exists in that version. The limit is the first day of
    // the next month, compared strictly: for December 2023 it is 2024-01-01, and a version valid
    // from 2023-12-31 still counts.
    const QString sql =
        QStringLiteral("SELECT c.codoblig, 'Ob.' || CAST(c.codoblig AS VARCHAR(10)) || ' - ' || n.denumire AS denumire, "
                       "c.datorat, c.deductibil, c.a_scutit, c.plata, "
                       "'Ob.' || CAST(c.codoblig AS VARCHAR(10)) || ' - ' || n.denumireeng AS denumireeng "
                       "FROM pXD2011_A1_Creante c INNER JOIN pXD2011_NomCreanteFiscale n ON c.codoblig = n.cod "
                       "AND n.valabil_dela = (SELECT MAX(valabil_dela) FROM pXD2011_NomCreanteFiscale WHERE "
                       "valabil_dela < ") +
        monthEnd + QStringLiteral(") WHERE c.Cod_Unit=") + QString::number(CCod_Unit) + QStringLiteral(" AND c.An=") +
        QString::number(GCf_A_s) + QStringLiteral(" AND c.luna=") + QString::number(GCf_L_s) +
        QStringLiteral(" AND (c.datorat<>0 OR c.deductibil<>0 OR c.plata<>0) ORDER BY c.codoblig");
    const Rs rs = Run(sql);
    c.closingLine(c.textCol, 1);
    if (!rs || rs->Eof()) {
        c.heading(en ? QStringLiteral("D112 STATEMENTS WERE NOT GENERATED")
                     : QStringLiteral("DECLARATIILE D112 NU AU FOST GENERATE"));
        return;
    }
    c.heading(en ? QStringLiteral("DATA ACCORDING TO DECLARATIONS D112")
                 : QStringLiteral("DATE CONFORM DECLARATIILOR D112"));
    c.closingLine(c.textCol, 1);
    // The cells are joined after the put because c.row then points at the new row. The text covers
    // three columns, which leaves room for the long obligation names.
    auto put = [&c](const QString& text, const Currency& amount) {
        c.put(text, amount);
        c.grid->SetCoveredCellsRowCol(c.row, c.textCol, c.row, c.textCol + 2);
    };
    for (; !rs->Eof(); rs->MoveNext()) {
        // Both names are in the SELECT, so the language only decides which column is read.
        const QString name = rs->Fields()->Item(Value(en ? QStringLiteral("denumireeng") : QStringLiteral("denumire")))
                                 ->Value()
                                 .toString();
        // An exempt or deductible amount splits the obligation into four rows: 1000 due with 200
        // deductible and 800 payable also gets its exempt row of 0. Without either amount, the sum
        // due stands alone under the plain name.
        if (Num(rs, QStringLiteral("a_scutit")) != 0 || Num(rs, QStringLiteral("deductibil")) != 0) {
            put(name + (en ? QStringLiteral(" - due") : QStringLiteral(" - datorat")), Amount(rs, QStringLiteral("datorat")));
            put(name + (en ? QStringLiteral(" - deductible") : QStringLiteral(" - deductibil")),
                Amount(rs, QStringLiteral("deductibil")));
            put(name + (en ? QStringLiteral(" - exempt") : QStringLiteral(" - scutit")), Amount(rs, QStringLiteral("a_scutit")));
            put(name + (en ? QStringLiteral(" - payable") : QStringLiteral(" - de platit")), Amount(rs, QStringLiteral("plata")));
        } else {
            put(name, Amount(rs, QStringLiteral("datorat")));
        }
    }
}

// The infix and the flag are accepted but not used: the function gets the year, the month and the
// unit alone.
void PutCent_NrMedL346(CentCursor& c, const QString&, int16_t) {
    const QString fn = QStringLiteral("CalculNumarMediuSalariati_Legea346Din2004");
    // The row depends on the client's database: without a scalar function of this name nothing is
    // written, and a function of another kind counts as none.
    if (stravon::Dialect::FunctionKind(*DBConn, fn) != stravon::Dialect::RoutineKind::Scalar) return;
    const Value got = ScalarOf(fn, {GCf_A_s, GCf_L_s, CCod_Unit});
    const double v = got.isNull() || got.isEmpty() ? 0.0 : got.toDouble();
    // The amount is passed as zero and the average goes to a column of its own. A Null result
    // still gives a row, with an average of 0.
    PutCentRow(c.grid, c.row, c.textCol, c.nr, c.rowHeight, QStringLiteral("Nr. mediu angajati conform Legea 346/2004"),
               Currency());
    c.grid->SetCellValue(c.row, c.textCol + 3, corvalt::Format(Value(v), QStringLiteral("######.#0")));
}

}  // namespace corvalt::lists::modLsStPl
