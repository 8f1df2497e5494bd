/*
 * Builds the window's SELECT texts, reads the picker's two lists and sets how the grid shows the
 * main list. The statements take the archive infix and the month from the globals at the moment of
 * the call, so a text kept across a change of month still names the old one. Sql and Format work
 * as a pair: the first selects more fields than the user sees, the second hides those its column
 * table does not name.
 */
#include "pay/DebtsList.h"

#include <QStringList>

#include "codes/EmployeeAccess.h"
#include "codes/frmC_RezAng.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "shell/Globals.h"
#include "shell/Session.h"

namespace corvalt::pay::DebtsList {

namespace EmployeeAccess = corvalt::codes::EmployeeAccess;
namespace codes = corvalt::codes;

using corvalt::Value;

namespace {

// The list's columns in their order, with the caption where it is not the field's name.
struct ListColumn {
    const char* field;
    const char* caption;
};
// Format hides every field not named here, so a field added to Sql stays unseen until it gets an
// entry. An empty caption makes Format's caption pass skip the column.
const ListColumn kColumns[] = {
    {"TipDatorie", ""},      {"Nume_Pren", ""},       {"Ind", ""},           {"cMarca", "Marca"},
    {"Secv", ""},            {"Tip_Dato", "Tip"},     {"Tot_Dato", "Tot. datorat"},
    {"Tot_Plat", "Tot. platit"}, {"Rata_Plan", "Rata plan."}, {"Mod_Calc", "MC"}, {"Proc_Dato", "%"},
    {"Doc_Dato", "Conform document"}, {"Data_Doc", "din data"}, {"Den_Bene", "Denumire beneficiar"},
    {"Rata_Max", ""},
};
const char* const kAmounts[] = {"Tot_Dato", "Tot_Plat", "Rata_Plan", "Rata_Max"};

// A code column shown with its whole "code-name" item, as the entry's combo shows it.
QString choiceOfItems(const QString& list) {
    // The number put in front is the item's place counted from 0: "0-CS;1-CF" becomes
    // "0-0-CS;1-1-CF", the form written out by hand for Tip_Dato. The items must therefore stand
    // in the order of the stored codes, and an empty item still uses up a number.
    QStringList out;
    const QStringList all = list.split(QLatin1Char(';'));
    for (int i = 0; i < all.size(); ++i) out << QString::number(i) + QLatin1Char('-') + all[i];
    return out.join(QLatin1Char(';'));
}

}  // namespace

QString Arh() {
    return InArh ? QStringLiteral("Arh") : QString();
}

// Gives the bare condition without WHERE or AND, so the caller writes the joining word. The
// unqualified form suits only a statement where a single table has these columns.
QString Month(const QString& alias) {
    const QString a = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    return QStringLiteral("%1Cod_Unit=%2 AND %1Anul=%3 AND %1Luna=%4").arg(a).arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s);
}

// Fixed notation keeps exponents out of the statement. 12.5 goes from 12.5000 to 12.5, and 100
// from 100.0000 to 100: the loop asks for the point on each turn, so it stops once the point is
// gone and the zeros of 100 stay.
QString SqlNumber(double v) {
    QString s = QString::number(v, 'f', 4);
    while (s.contains(QLatin1Char('.')) && (s.endsWith(QLatin1Char('0')) || s.endsWith(QLatin1Char('.')))) s.chop(1);
    return s;
}

QString Sql(int code) {
    // The joins are inner: a debt whose code, beneficiary or employee has no row in the same unit
    // and month is not listed.
    const QString a = Arh();
    QString sql = QStringLiteral("SELECT cD.Den_Dato AS TipDatorie, Ps.Nume_Pren, Ps.Ind, ") +
                  codes::PickerColumns::PaddedMarca(QStringLiteral("Da.Marca")) +
                  QStringLiteral(" AS cMarca, Da.*, bD.Den_Bene FROM p") + a +
                  QStringLiteral("Datorii Da JOIN p") + a +
                  QStringLiteral("CodDat cD ON cD.Cod_Unit=Da.Cod_Unit AND cD.Anul=Da.Anul AND cD.Luna=Da.Luna AND "
                                 "cD.Cod_Dato=Da.Cod_Dato JOIN p") + a +
                  QStringLiteral("BenDat bD ON bD.Cod_Unit=Da.Cod_Unit AND bD.Anul=Da.Anul AND bD.Luna=Da.Luna AND "
                                 "bD.Cod_Bene=Da.Cod_Bene JOIN p") + a +
                  QStringLiteral("Corvalt Ps ON Ps.Cod_Unit=Da.Cod_Unit AND Ps.Anul=Da.Anul AND Ps.Luna=Da.Luna AND "
                                 "Ps.Marca=Da.Marca WHERE ") + Month(QStringLiteral("Da"));
    sql += code == 0 ? QStringLiteral(" AND Da.Cod_Dato <> 0") : QStringLiteral(" AND Da.Cod_Dato = %1").arg(code);
    // EmployeesSql asks for the same restriction with the same option. Change both together, or
    // the picker and the list will cover different employees.
    EmployeeAccess::Options only;
    only.vacant = false;
    sql += EmployeeAccess::Restriction(QStringLiteral("Ps"), only);
    return sql + QStringLiteral(" ORDER BY Ps.Nume_Pren, Da.IdDato");
}

QString CodesSql() {
    // The added row carries the 0 that Sql reads as every code. ORDER BY 1 sorts the whole union
    // by code, which puts that row ahead of the positive codes.
    return QStringLiteral("SELECT Cod_Dato,Den_Dato,Den_Scurt,Se_Ded FROM p") + Arh() + QStringLiteral("CodDat WHERE ") +
           Month(QString()) +
           QStringLiteral(" UNION SELECT 0, '- Toate datoriile - ', '- Toate datoriile - ', 0"
                          " ORDER BY 1");
}

QString PayRecordSql(int marca) {
    const QString a = Arh();
    // SalarNet takes each contribution and the tax off CastigBrut, each with its Dif correction:
    // 4000 less 20, 420, 220 and 500, all corrections 0, gives 2840. A Null in any term makes the
    // whole result Null, and an employee without an Extensii row yields no record.
    return QStringLiteral("SELECT Ps.Marca,Ps.Nume_Pren,Ps.Ind,Ps.Salar,Ps.SalBaza,Ps.Brut,Ps.CastigBrut,Ex.SumeScutImp,"
                          "Ps.Ore_Zi,Ps.TarifOrar,Ps.OreEfLuc,Ex.ZConc,Ex.ZEvFam,Ex.ZOblig,Ps.ZStudii,Ps.CiSom,Ps.CiCAS,Ps.CiAsS,"
                          "Ps.ImpozitLC, "
                          "Ps.CastigBrut - Ps.CiSom - Ex.DifCiSom - Ps.CiCAS - Ex.DifCiCAS - Ps.CiAsS - Ex.DifCiAsS - "
                          "Ps.ImpozitLC - Ex.DifImp AS SalarNet, Ps.ValBrutDimL118, Ps.ValCastigBrutDimL118, Ex.* FROM p") +
           a + QStringLiteral("Corvalt Ps JOIN p") + a +
           QStringLiteral("Extensii Ex ON Ex.Cod_Unit=Ps.Cod_Unit AND Ex.Anul=Ps.Anul AND Ex.Luna=Ps.Luna AND "
                          "Ex.Marca=Ps.Marca WHERE ") +
           Month(QStringLiteral("Ps")) + QStringLiteral(" AND Ps.Marca=%1").arg(marca);
}

QString EmployeesSql() {
    // The same VIP and work-place rules as the list: the salaries it carries
    // reach no user who may not see the employee.
    EmployeeAccess::Options only;
    only.vacant = false;
    // ReadPickerRows takes the first three fields by position, so Marca, the name and Ind must
    // stay in front, in this order.
    QString sql = QStringLiteral("SELECT Ps.Marca, Ps.Nume_Pren AS Nume, Ps.Ind, Ps.Salar, Ps.SalBaza, Ps.Brut, "
                                 "Ps.CastigBrut FROM p") + Arh() + QStringLiteral("Corvalt Ps WHERE ") +
                  Month(QStringLiteral("Ps")) + QStringLiteral(" AND Ps.InAct=0");
    // The upper limit on Marca applies only when the global holds a number above 0; Null, Empty
    // and 0 leave the list without it.
    if (!GCf_Vacant.isNull() && !GCf_Vacant.isEmpty() && GCf_Vacant.toInt32() > 0)
        sql += QStringLiteral(" AND Ps.Marca<=%1").arg(GCf_Vacant.toInt32());
    return sql + EmployeeAccess::Restriction(QStringLiteral("Ps"), only) + QStringLiteral(" ORDER BY Ps.Nume_Pren");
}

QString BeneficiariesSql() {
    return QStringLiteral("SELECT Cod_Bene, Den_Bene, Den_DatB FROM p") + Arh() + QStringLiteral("BenDat WHERE ") +
           Month(QString()) + QStringLiteral(" ORDER BY Den_Bene");
}

// The key comes first and unpadded, because DebtPicker compares it with the typed text. Code 42
// gives key "42" and shows as "00042" for an employee, "0042" for a beneficiary; a longer code is
// not cut. The rows are added to what `list` already holds.
void ReadPickerRows(bool employees, std::vector<QStringList>& list) {
    auto rs = DBConn->Execute(employees ? EmployeesSql() : BeneficiariesSql());
    for (; rs && !rs->Eof(); rs->MoveNext()) {
        const int code = rs->Fields()->Item(0)->Value().toInt32();
        if (employees)
            list.push_back({QString::number(code), rs->Fields()->Item(1)->Value().toText(),
                            rs->Fields()->Item(2)->Value().toText(),
                            QStringLiteral("%1").arg(code, 5, 10, QLatin1Char('0'))});
        else
            list.push_back({QString::number(code), rs->Fields()->Item(1)->Value().toText(),
                            QStringLiteral("%1").arg(code, 4, 10, QLatin1Char('0')),
                            rs->Fields()->Item(2)->Value().toText()});
    }
}

void Format(stravon::DBRecordset& rs, bool oneCode) {
    using namespace codes::PickerColumns;
    // Every field of the statement that is not a list column stays out of sight.
    for (int32_t f = 0; f < rs.Fields()->Count(); ++f) {
        const auto& fld = rs.Fields()->Item(Value(f));
        bool listed = false;
        // The comparison minds case. Marca, brought by Da.*, has no entry and is hidden, while its
        // padded copy cMarca stays in view.
        for (const ListColumn& c : kColumns) listed = listed || fld->Name() == QLatin1String(c.field);
        if (!listed) fld->setVisible(false);
    }
    for (const ListColumn& c : kColumns)
        if (*c.caption) Set(rs, c.field, QLatin1String(c.caption), 0);
    if (oneCode) Hide(rs, {"TipDatorie"});
    for (const char* a : kAmounts) Money(rs, a, QString());
    if (Has(rs, "Proc_Dato")) rs.Fields()->Item("Proc_Dato")->setFormatString(QStringLiteral("##0.00"));
    Choice(rs, "Tip_Dato",
           QStringLiteral("0-0-CS;1-1-CF;2-2-Im.;3-3-Db."));
    Choice(rs, "Mod_Calc", choiceOfItems(QLatin1String(kListaProcBz)));
    Set(rs, "TipDatorie", QString(), 2500);
    Set(rs, "Nume_Pren", QString(), 2800);
    Set(rs, "Ind", QString(), 350);
    Set(rs, "cMarca", QString(), 700);
    Set(rs, "Data_Doc", QString(), 1000);
    Set(rs, "Den_Bene", QString(), 2500);
}

}  // namespace corvalt::pay::DebtsList
