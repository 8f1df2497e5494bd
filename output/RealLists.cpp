#include "output/RealLists.h"

#include "codes/EmployeeAccess.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "shell/DBPersistEx.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/modApp.h"

namespace corvalt::output::RealLists {

namespace {

const QString kPrefix = QStringLiteral("x07\\\\;");

QString num(int64_t v) {
    return QString::number(v);
}

bool euro() {
    return GCf_CuSalVal > 0;
}

QString table(const char* name) {
    return DBUtils::MonthTable(QLatin1String(name));
}

QString unitMonth(const QString& alias) {
    const QString p = alias + QLatin1Char('.');
    return p + QStringLiteral("Cod_Unit=") + num(CCod_Unit) + QStringLiteral(" AND ") + p + QStringLiteral("Anul=") +
           num(GCf_A_s) + QStringLiteral(" AND ") + p + QStringLiteral("Luna=") + num(GCf_L_s);
}

// "hh:mm" of an hour and a minute column, each part zero-filled to two digits.
QString twoDigits(const QString& column) {
    return QStringLiteral("CASE WHEN ") + column + QStringLiteral("<10 THEN '0' ELSE '' END||CAST(") + column +
           QStringLiteral(" AS VARCHAR(2))");
}
QString clockTimes(const QString& alias) {
    const QString a = alias + QLatin1Char('.');
    return QStringLiteral(",") + twoDigits(a + QStringLiteral("Ora_Start")) + QStringLiteral("||':'||") +
           twoDigits(a + QStringLiteral("Min_Start")) + QStringLiteral(" de_la,") +
           twoDigits(a + QStringLiteral("Ora_Stop")) + QStringLiteral("||':'||") +
           twoDigits(a + QStringLiteral("Min_Stop")) + QStringLiteral(" pana_la");
}

QString foremanCondition(const QString& alias, const Viewer& viewer) {
    if (!viewer.foreman()) return QString();
    return QStringLiteral(" AND ") + alias + QStringLiteral(".Oper='") + DBUtils::QuoteSql(viewer.foremanAccount) +
           QLatin1Char('\'');
}

// The settings of the amount in lei: its format by the currency of the month, and
// the euro column's settings before it when amounts are also held in euro.
QString withAmountSettings(QString suffix) {
    if (GCf_InRon == 0)
        suffix.replace(QStringLiteral("Fld.LeiRz_Faza.FormatString=####0.0000"),
                       QStringLiteral("Fld.LeiRz_Faza.FormatString=########0.00"));
    if (euro())
        suffix.insert(suffix.indexOf(QStringLiteral(";Fld.LeiRz_Faza.Caption=")),
                      QStringLiteral(";Fld.Real_Faza.Caption=Euro\\;Fld.Real_Faza.FormatString=###0.000000\\;"
                                     "Fld.Real_Faza.AddProperty DisplayWidth,1150\\"));
    return suffix;
}

QString hiddenEuroForForeman() {
    return euro() ? QStringLiteral(";Fld.Real_Faza.Visible=False\\") : QString();
}

// A foreman sees the norm time and neither the amounts nor the operator.
QString pieceSettingsFor(QString suffix, const Viewer& viewer) {
    suffix = withAmountSettings(suffix);
    if (viewer.foreman())
        suffix.replace(QStringLiteral(";Fld.Timp_Norm.Visible=False\\;Fld.DecoPeBuc.Visible=False\\;"
                                      "Fld.Oper.Visible=True\\"),
                       hiddenEuroForForeman() +
                           QStringLiteral(";Fld.LeiRz_Faza.Visible=False\\;Fld.DecoPeBuc.Visible=False\\;"
                                          "Fld.Oper.Visible=False\\"));
    return suffix;
}

QString realFaza(const QString& alias) {
    return euro() ? QStringLiteral(",") + alias + QStringLiteral(".Real_Faza") : QString();
}

std::shared_ptr<stravon::DBRecordset> create(const QString& definition) {
    return DBPersistEx::DBRstCreate(definition, DBConn);
}

// The rates keep their changes in the recordset until written.
std::shared_ptr<stravon::DBRecordset> cached(std::shared_ptr<stravon::DBRecordset> rs) {
    if (rs) rs->setCacheUpdate(true);
    return rs;
}

std::shared_ptr<stravon::DBRecordset> createRecords(const QString& definition) {
    modApp::WriteExecLog(definition);
    auto rs = create(definition);
    if (rs) rs->Fields()->Item(QStringLiteral("Imp"))->setDataType(11);
    return rs;
}

QString employeesSql(bool vacantAndInactive) {
    codes::EmployeeAccess::Options access;
    access.vacant = false;  // the list's own condition, which lists nobody while no threshold is set
    const QString vacant = GCf_Vacant.isNull() || GCf_Vacant.isEmpty() ? QStringLiteral("0") : GCf_Vacant.toInvariantString();
    const QString columns =
        vacantAndInactive
            ? QStringLiteral("SELECT Ps.Marca,CAST(Ps.Marca AS VARCHAR(5)) cMarca,Ps.Anul,Ps.Luna,Ps.Nume_Pren,"
                             "Ps.Cod_LocM,Ex.CuReal FROM ")
            : QStringLiteral("SELECT Ps.Marca,CAST(Ps.Marca AS VARCHAR(5)) cMarca,Ps.Anul,Ps.Luna,Ps.Nume_Pren,"
                             "Ps.Cod_LocM,Ex.CuReal,case when ex.cureal=0 then 0 else Ps.SalBaza end SalBaza,"
                             "Ex.ProcReal FROM ");
    return columns + table("Corvalt") + QStringLiteral(" Ps INNER JOIN ") + table("Extensii") +
           QStringLiteral(" Ex ON Ps.Cod_Unit=Ex.Cod_Unit AND Ps.Anul=Ex.Anul AND Ps.Luna=Ex.Luna AND "
                          "Ps.Marca=Ex.Marca WHERE ") +
           unitMonth(QStringLiteral("Ps")) +
           (vacantAndInactive ? QString() : QStringLiteral(" AND Ps.Marca<=") + vacant + QStringLiteral(" AND Ps.InAct=0")) +
           codes::EmployeeAccess::Restriction(QStringLiteral("Ps"), access) + QStringLiteral(" ORDER BY Ps.Marca");
}

QString productsSql() {
    return QStringLiteral("SELECT Cod_Unit,Anul,Luna,Model,Den_Model,Oper FROM ") + table("EProduse") +
           QStringLiteral(" P WHERE ") + unitMonth(QStringLiteral("P")) + QStringLiteral(" ORDER BY Model");
}

QString phasesSql(const QString& model) {
    return QStringLiteral("SELECT * FROM ") + table("Produse") + QStringLiteral(" F WHERE ") +
           unitMonth(QStringLiteral("F")) + QStringLiteral(" AND F.Model='") + DBUtils::QuoteSql(model) +
           QStringLiteral("' ORDER BY Desc_Faza");
}

QString ratesSql() {
    return QStringLiteral("SELECT Cod_Unit,Anul,Luna,Cod_Tarif,Den_Tarif,Tarif,CentCost,Cont FROM ") +
           table("Tarife") + QStringLiteral(" T WHERE ") + unitMonth(QStringLiteral("T"));
}

// The join, the conditions and the order of an employee's piece-work records.
QString pieceRecordsFrom(int32_t marca, const Viewer& viewer) {
    return QStringLiteral(" FROM ") + table("Realizat") + QStringLiteral(" pR INNER JOIN ") + table("Produse") +
           QStringLiteral(" pP ON pR.Cod_Unit=pP.Cod_Unit AND pR.Model=pP.Model AND pR.Nr_Faza=pP.Nr_Faza AND "
                          "pR.Anul=pP.Anul AND pR.Luna=pP.Luna WHERE ") +
           unitMonth(QStringLiteral("pR")) + QStringLiteral(" AND pR.Marca=") + num(marca) +
           foremanCondition(QStringLiteral("pR"), viewer) +
           QStringLiteral(" AND pR.Model IS NOT NULL AND pR.Nr_Faza IS NOT NULL ORDER BY pR.Data,pR.Ora_Start,"
                          "pR.Min_Start,pR.Model,pR.Nr_Faza");
}

// The same of his time-work records.
QString timeRecordsFrom(int32_t marca, const Viewer& viewer) {
    return QStringLiteral(" FROM ") + table("Realizat") + QStringLiteral(" r INNER JOIN ") + table("Tarife") +
           QStringLiteral(" t ON t.Cod_Unit=r.Cod_Unit AND t.Anul=r.Anul AND t.Luna=r.Luna AND t.Cod_Tarif=r.Cod_Tarif "
                          "WHERE ") +
           unitMonth(QStringLiteral("r")) + foremanCondition(QStringLiteral("r"), viewer) +
           QStringLiteral(" AND r.Marca=") + num(marca) +
           QStringLiteral(" AND r.Cod_Tarif IS NOT NULL ORDER BY r.Data,r.Ora_Start,r.Min_Start,r.Cod_Tarif");
}

}  // namespace

QString EmployeesDefinition() {
    const QString sql = employeesSql(false);
    return kPrefix + sql +
           QStringLiteral(R"(\\;\\;\\;Fld.Marca.Visible=False\;Fld.Anul.Visible=False\;Fld.Luna.Visible=False\;Fld.cMarca.Caption=Marca\;Fld.cMarca.AddProperty DisplayWidth,800\;Fld.cMarca.AddProperty Alignment,7\;Fld.Nume_Pren.Caption=Nume si prenume\;Fld.Nume_Pren.AddProperty DisplayWidth,4000\;Fld.Cod_LocM.Caption=LocM\;Fld.Cod_LocM.AddProperty DisplayWidth,800\;Fld.CuReal.Caption=RI\;Fld.CuReal.DataType=11\;Fld.CuReal.AddProperty DisplayWidth,500\;Fld.CuReal.AddProperty Alignment,2\;Fld.ProcReal.Visible=False\;\\;)");
}

QString ProductsDefinition() {
    const QString sql = productsSql();
    return kPrefix + sql +
           QStringLiteral(R"(\\;\\;\\;Fld.Cod_Unit.Visible=False\;Fld.Anul.Visible=False\;Fld.Luna.Visible=False\;Fld.Model.Caption=Produs\;Fld.Model.AddProperty DisplayWidth,2150\;Fld.Den_Model.Caption=Denumire\;Fld.Den_Model.AddProperty DisplayWidth,3900\;Fld.Oper.Visible=False\;\\;CacheUpdate=True)");
}

QString PhasesDefinition(const QString& model) {
    const QString sql = phasesSql(model);
    QString suffix = QStringLiteral(
        R"(\\;\\;\\;Fld.Cod_Unit.Visible=False\;Fld.Anul.Visible=False\;Fld.Luna.Visible=False\;Fld.Model.Visible=False\;Fld.Nr_Faza.Caption=Faza\;Fld.Nr_Faza.AddProperty DisplayWidth,550\;Fld.Desc_Faza.Caption=Descriere\;Fld.Desc_Faza.AddProperty DisplayWidth,2250\;Fld.Deco_Faza.Caption=Decontat\;Fld.Deco_Faza.FormatString=##0.000000\;Fld.Deco_Faza.AddProperty DisplayWidth,1100\;Fld.UM.Visible=False\;Fld.Buc_Norm.Caption=Buc\;Fld.Buc_Norm.AddProperty DisplayWidth,800\;Fld.Buc_Norm.FormatString=###0.00\;Fld.Timp_Norm.Caption=Timp\;Fld.Timp_Norm.AddProperty DisplayWidth,600\;Fld.CentCost.Caption=CCost\;Fld.CentCost.AddProperty Alignment,7\;Fld.CentCost.AddProperty DisplayWidth,750\;Fld.Oper.Visible=False\;Fld.Sters.Visible=False\;\\;CacheUpdate=True)");
    if (euro()) suffix.replace(QStringLiteral("Fld.Deco_Faza.Caption=Decontat"), QStringLiteral("Fld.Deco_Faza.Caption=Euro"));
    if (GCf_ModCReal.isNull() || GCf_ModCReal.isEmpty() || GCf_ModCReal.toInt32() != 255)
        suffix.replace(QStringLiteral("Fld.UM.Visible=False"), QStringLiteral("Fld.UM.Visible=True"));
    return kPrefix + sql + suffix;
}

QString RatesDefinition() {
    const QString sql = ratesSql();
    QString suffix = QStringLiteral(
        R"(\\;\\;\\;Fld.Cod_Unit.Visible=false\;Fld.Anul.Visible=false\;Fld.Luna.Visible=false\;Fld.Cod_Tarif.Caption=Cod\;Fld.Cod_Tarif.AddProperty DisplayWidth,1100\;Fld.Den_Tarif.Caption=Denumire\;Fld.Den_Tarif.AddProperty DisplayWidth,3000\;Fld.Tarif.Caption=Tarif (lei)\;Fld.Tarif.FormatString=##0.000000\;Fld.Tarif.AddProperty DisplayWidth,1500\;Fld.CentCost.Caption=CCost\;Fld.CentCost.AddProperty Alignment,7\;Fld.CentCost.AddProperty DisplayWidth,800\;Fld.Cont.AddProperty Alignment,7\;Fld.Cont.AddProperty DisplayWidth,1550\;\\;)");
    if (euro()) suffix.replace(QStringLiteral("Tarif (lei)"), QStringLiteral("Tarif (euro)"));
    return kPrefix + sql + suffix;
}

QString PieceRecordsDefinition(int32_t marca, const Viewer& viewer) {
    const QString sql =
        QStringLiteral("SELECT pR.Real_Id,pR.Model,pR.Nr_Faza,pR.Data,pR.Ora_Start,pR.Min_Start,pR.Ora_Stop,"
                       "pR.Min_Stop") +
        clockTimes(QStringLiteral("pR")) + QStringLiteral(",pR.Ore,pR.Buc_Faza") + realFaza(QStringLiteral("pR")) +
        QStringLiteral(",pR.LeiRz_Faza,pR.Ore_Ech,pR.Imp,pR.Oper,pP.Timp_Norm,pP.Deco_Faza AS DecoPeBuc,"
                       "pR.AlteMarci") +
        pieceRecordsFrom(marca, viewer);
    const QString suffix = QStringLiteral(
        R"(\\;\\;\\;Fld.Real_Id.Visible=False\;Fld.Model.AddProperty DisplayWidth,2150\;Fld.Nr_Faza.Caption=NrFz\;Fld.Nr_Faza.AddProperty DisplayWidth,1000\;Fld.Data.FormatString=dd/MM/yyyy\;Fld.Data.AddProperty DisplayWidth,1500\;Fld.Data.AddProperty Alignment,4\;Fld.de_la.Caption=de la\;Fld.de_la.AddProperty DisplayWidth,800\;Fld.pana_la.Caption=... la\;Fld.pana_la.AddProperty DisplayWidth,800\;Fld.Buc_Faza.Caption=Buc.\;Fld.Buc_Faza.AddProperty DisplayWidth,600\;Fld.LeiRz_Faza.Caption=Lei realizat\;Fld.LeiRz_Faza.FormatString=####0.0000\;Fld.LeiRz_Faza.AddProperty DisplayWidth,1500\;Fld.Ora_Start.Visible=False\;Fld.Min_Start.Visible=False\;Fld.Ora_Stop.Visible=False\;Fld.Min_Stop.Visible=False\;Fld.Ore_Ech.Visible=False\;Fld.Imp.AddProperty DisplayWidth,500\;Fld.Timp_Norm.Visible=False\;Fld.DecoPeBuc.Visible=False\;Fld.Oper.Visible=True\;Fld.Ore.Visible=False\;\\;CacheUpdate=true)");
    return kPrefix + sql + pieceSettingsFor(suffix, viewer);
}

QString TimeRecordsDefinition(int32_t marca, const Viewer& viewer) {
    const QString sql =
        QStringLiteral("SELECT r.Real_Id,r.Cod_Tarif,t.Den_Tarif,r.Data,r.Ora_Start,r.Min_Start,r.Ora_Stop,"
                       "r.Min_Stop") +
        clockTimes(QStringLiteral("r")) + realFaza(QStringLiteral("r")) +
        QStringLiteral(",r.LeiRz_Faza,t.Tarif,r.Ore,r.Imp,r.Oper,r.AlteMarci") + timeRecordsFrom(marca, viewer);
    modApp::WriteExecLog(sql);
    QString suffix = withAmountSettings(QStringLiteral(
        R"(\\;\\;\\;Fld.Real_Id.Visible=False\;Fld.Cod_Tarif.Caption=Cod\;Fld.Cod_Tarif.AddProperty DisplayWidth,1110\;Fld.Den_Tarif.Caption=Denumire\;Fld.Den_Tarif.AddProperty DisplayWidth,2500\;Fld.Data.AddProperty DisplayWidth,1500\;Fld.Data.AddProperty Alignment,4\;Fld.de_la.Caption=de la\;Fld.de_la.AddProperty DisplayWidth,800\;Fld.pana_la.Caption=... la\;Fld.pana_la.AddProperty DisplayWidth,800\;Fld.LeiRz_Faza.Caption=Lei realizat\;Fld.LeiRz_Faza.FormatString=####0.0000\;Fld.LeiRz_Faza.AddProperty DisplayWidth,1200\;Fld.Tarif.Visible=False\;Fld.Ora_Start.Visible=False\;Fld.Min_Start.Visible=False\;Fld.Ora_Stop.Visible=False\;Fld.Min_Stop.Visible=False\;Fld.Ore.Visible=False\;\\;CacheUpdate=True)"));
    if (viewer.foreman())
        suffix.insert(suffix.indexOf(QStringLiteral(";Fld.Tarif.Visible=False")),
                      hiddenEuroForForeman() +
                          QStringLiteral(";Fld.LeiRz_Faza.Visible=False\\;Fld.Oper.Visible=False\\"));
    return kPrefix + sql + suffix;
}

QString CombinedRecordsDefinition(int32_t marca, const Viewer& viewer) {
    const QString sql =
        QStringLiteral("SELECT pR.Real_Id,case when pP.Model is null then 1 else 0 end TipReal,"
                       "coalesce(pP.Model, t.Cod_Tarif) Model,t.Cod_tarif,t.Den_Tarif,"
                       "coalesce(CAST(pP.Nr_Faza AS VARCHAR(50)), t.Den_Tarif) Nr_Faza,pR.Data,pR.Ora_Start,"
                       "pR.Min_Start,pR.Ora_Stop,pR.Min_Stop") +
        clockTimes(QStringLiteral("pR")) + QStringLiteral(",pR.Ore,pR.Buc_Faza") + realFaza(QStringLiteral("pR")) +
        QStringLiteral(",pR.LeiRz_Faza,pR.Ore_Ech,pR.Imp,pR.Oper,pP.Timp_Norm,pP.Deco_Faza AS DecoPeBuc,t.Tarif,"
                       "pR.ProcReal_Faza,pR.AlteMarci FROM ") +
        table("Realizat") + QStringLiteral(" pR LEFT JOIN ") + table("Produse") +
        QStringLiteral(" pP ON pR.Cod_Unit=pP.Cod_Unit AND pR.Model=pP.Model AND pR.Nr_Faza=pP.Nr_Faza AND "
                       "pR.Anul=pP.Anul AND pR.Luna=pP.Luna LEFT JOIN ") +
        table("Tarife") +
        QStringLiteral(" t ON t.Cod_Unit=pR.Cod_Unit AND t.Anul=pR.Anul AND t.Luna=pR.Luna AND "
                       "t.Cod_Tarif=pR.Cod_Tarif WHERE ") +
        unitMonth(QStringLiteral("pR")) + QStringLiteral(" AND pR.Marca=") + num(marca) +
        foremanCondition(QStringLiteral("pR"), viewer) +
        QStringLiteral(" AND ((pR.Model IS NOT NULL AND pR.Nr_Faza IS NOT NULL) OR (pR.Cod_Tarif IS NOT NULL)) "
                       "ORDER BY pR.Data,pR.Ora_Start,pR.Min_Start");
    const QString suffix = QStringLiteral(
        R"(\\;\\;\\;Fld.Real_Id.Visible=False\;Fld.TipReal.Visible=False\;Fld.ProcReal_Faza.Visible=False\;Fld.Model.AddProperty DisplayWidth,1500\;Fld.Cod_Tarif.Visible=False\;Fld.Den_Tarif.Visible=False\;Fld.Nr_Faza.Caption=NrFz\;Fld.Nr_Faza.AddProperty DisplayWidth,2500\;Fld.Data.FormatString=dd/MM/yyyy\;Fld.Data.AddProperty DisplayWidth,1500\;Fld.Data.AddProperty Alignment,4\;Fld.de_la.Caption=de la\;Fld.de_la.AddProperty DisplayWidth,800\;Fld.pana_la.Caption=... la\;Fld.pana_la.AddProperty DisplayWidth,800\;Fld.Buc_Faza.Caption=Buc.\;Fld.Buc_Faza.AddProperty DisplayWidth,800\;Fld.Tarif.Visible=False\;Fld.LeiRz_Faza.Caption=Lei realizat\;Fld.LeiRz_Faza.FormatString=####0.0000\;Fld.LeiRz_Faza.AddProperty DisplayWidth,1200\;Fld.Ora_Start.Visible=False\;Fld.Min_Start.Visible=False\;Fld.Ora_Stop.Visible=False\;Fld.Min_Stop.Visible=False\;Fld.Ore_Ech.Visible=False\;Fld.Imp.AddProperty DisplayWidth,450\;Fld.Timp_Norm.Visible=False\;Fld.DecoPeBuc.Visible=False\;Fld.Oper.Visible=True\;Fld.Ore.Visible=False\;\\;CacheUpdate=true)");
    return kPrefix + sql + pieceSettingsFor(suffix, viewer);
}

std::shared_ptr<stravon::DBRecordset> CreateEmployees() {
    auto rs = create(EmployeesDefinition());
    if (rs) {
        const auto& cuReal = rs->Fields()->Item(QStringLiteral("CuReal"));
        cuReal->setDataType(16);
        cuReal->setStyle(2);
        cuReal->setStyleData(QStringLiteral("0-Nu;1-Lc;2-Lu"));
    }
    return rs;
}

std::shared_ptr<stravon::DBRecordset> CreateProducts() {
    return create(ProductsDefinition());
}

std::shared_ptr<stravon::DBRecordset> CreatePhases(const QString& model) {
    return create(PhasesDefinition(model));
}

std::shared_ptr<stravon::DBRecordset> CreateRates() {
    return cached(create(RatesDefinition()));
}

std::shared_ptr<stravon::DBRecordset> CreatePieceRecords(int32_t marca, const Viewer& viewer) {
    return createRecords(PieceRecordsDefinition(marca, viewer));
}

std::shared_ptr<stravon::DBRecordset> CreateTimeRecords(int32_t marca, const Viewer& viewer) {
    return createRecords(TimeRecordsDefinition(marca, viewer));
}

std::shared_ptr<stravon::DBRecordset> CreateCombinedRecords(int32_t marca, const Viewer& viewer) {
    return createRecords(CombinedRecordsDefinition(marca, viewer));
}

double ReadProcReal(int32_t marca) {
    auto rs = DBConn->Execute(QStringLiteral("SELECT Ex.ProcReal FROM ") + table("Extensii") +
                              QStringLiteral(" Ex WHERE ") + unitMonth(QStringLiteral("Ex")) +
                              QStringLiteral(" AND Ex.Marca=") + num(marca));
    if (rs->Eof()) return 0;
    const corvalt::Value v = rs->Fields()->Item(QStringLiteral("ProcReal"))->Value();
    return v.isNull() ? 0.0 : v.toDouble();
}

namespace Quervana {

namespace {

QString withLeiFormat(QString suffix, const char* inRonFormat) {
    if (GCf_InRon == 0)
        suffix.replace(QStringLiteral("Fld.LeiRz_Faza.FormatString=") + QLatin1String(inRonFormat),
                       QStringLiteral("Fld.LeiRz_Faza.FormatString=########0.00"));
    return suffix;
}

}  // namespace

QString EmployeesDefinition() {
    return kPrefix + employeesSql(true) +
           QStringLiteral(R"(\\;\\;\\;Fld.Marca.Visible=False\;Fld.Anul.Visible=False\;Fld.Luna.Visible=False\;Fld.cMarca.Caption=Marca\;Fld.cMarca.AddProperty DisplayWidth,650\;Fld.cMarca.AddProperty Alignment,7\;Fld.Nume_Pren.Caption=Nume si prenume\;Fld.Nume_Pren.AddProperty DisplayWidth,4000\;Fld.Cod_LocM.Caption=LocM\;Fld.CuReal.Caption=RI\;Fld.CuReal.DataType=11\;Fld.CuReal.AddProperty DisplayWidth,350\;Fld.CuReal.AddProperty Alignment,2\;\\;)");
}

QString ProductsDefinition() {
    return kPrefix + productsSql() +
           QStringLiteral(R"(\\;\\;\\;Fld.Cod_Unit.Visible=False\;Fld.Anul.Visible=False\;Fld.Luna.Visible=False\;Fld.Model.Caption=Produs(Fisa)\;Fld.Model.AddProperty DisplayWidth,2150\;Fld.Den_Model.Caption=Denumire\;Fld.Den_Model.AddProperty DisplayWidth,3900\;Fld.Oper.Visible=False\;\\;CacheUpdate=True)");
}

QString PhasesDefinition(const QString& model) {
    return kPrefix + phasesSql(model) +
           QStringLiteral(R"(\\;\\;\\;Fld.Cod_Unit.Visible=False\;Fld.Anul.Visible=False\;Fld.Luna.Visible=False\;Fld.Model.Visible=False\;Fld.Nr_Faza.Caption=Faza\;Fld.Nr_Faza.AddProperty DisplayWidth,550\;Fld.Desc_Faza.Caption=Descriere\;Fld.Desc_Faza.AddProperty DisplayWidth,1750\;Fld.Deco_Faza.Caption=Lei\;Fld.Deco_Faza.FormatString=##0.000000\;Fld.Deco_Faza.AddProperty DisplayWidth,1100\;Fld.UM.Caption=UM\;Fld.UM.AddProperty DisplayWidth,500\;Fld.Buc_Norm.Caption=Buc\;Fld.Buc_Norm.AddProperty DisplayWidth,800\;Fld.Buc_Norm.FormatString=###0.00\;Fld.Timp_Norm.Caption=Timp\;Fld.Timp_Norm.AddProperty DisplayWidth,600\;Fld.CentCost.Caption=CCost\;Fld.CentCost.AddProperty Alignment,7\;Fld.CentCost.AddProperty DisplayWidth,750\;Fld.Oper.Visible=False\;Fld.Sters.Visible=False\;\\;CacheUpdate=True)");
}

QString RatesDefinition() {
    return kPrefix + ratesSql() +
           QStringLiteral(R"(\\;\\;\\;Fld.Cod_Unit.Visible=false\;Fld.Anul.Visible=false\;Fld.Luna.Visible=false\;Fld.Cod_Tarif.Caption=Cod\;Fld.Cod_Tarif.AddProperty DisplayWidth,700\;Fld.Den_Tarif.Caption=Denumire\;Fld.Den_Tarif.AddProperty DisplayWidth,2700\;Fld.Tarif.FormatString=##0.000000\;Fld.Tarif.AddProperty DisplayWidth,1100\;Fld.CentCost.Caption=CCost\;Fld.CentCost.AddProperty Alignment,7\;Fld.CentCost.AddProperty DisplayWidth,700\;Fld.Cont.AddProperty Alignment,7\;Fld.Cont.AddProperty DisplayWidth,1550\;\\;)");
}

QString PieceRecordsDefinition(int32_t marca, const Viewer& viewer) {
    const QString sql =
        QStringLiteral("SELECT pR.Real_Id,pR.Model,pR.Nr_Faza,pR.Data,pR.Ora_Start,pR.Min_Start,pR.Ora_Stop,"
                       "pR.Min_Stop") +
        clockTimes(QStringLiteral("pR")) +
        QStringLiteral(",pR.Ore,pR.Buc_Faza,pR.Real_Faza,pR.LeiRz_Faza,pR.Ore_Ech,pR.Oper,pP.Timp_Norm,"
                       "pP.Deco_Faza AS EuroPeBuc,pP.UM") +
        pieceRecordsFrom(marca, viewer);
    QString suffix = withLeiFormat(QStringLiteral(
        R"(\\;\\;\\;Fld.Real_Id.Visible=False\;Fld.Model.AddProperty DisplayWidth,2150\;Fld.Nr_Faza.Caption=NrFz\;Fld.Nr_Faza.AddProperty DisplayWidth,500\;Fld.Data.FormatString=dd/MM/yyyy\;Fld.Data.AddProperty DisplayWidth,1100\;Fld.Data.AddProperty Alignment,4\;Fld.de_la.Caption=de la\;Fld.de_la.AddProperty DisplayWidth,550\;Fld.pana_la.Caption=... la\;Fld.pana_la.AddProperty DisplayWidth,550\;Fld.Buc_Faza.Caption=Cant.\;Fld.Buc_Faza.AddProperty DisplayWidth,800\;Fld.Buc_Faza.FormatString=###0.00\;Fld.Real_Faza.Caption=Lei\;Fld.Real_Faza.FormatString=###0.000000\;Fld.Real_Faza.AddProperty DisplayWidth,1150\;Fld.LeiRz_Faza.Caption=Lei realizat\;Fld.LeiRz_Faza.FormatString=####0.0000\;Fld.LeiRz_Faza.AddProperty DisplayWidth,1200\;Fld.Ora_Start.Visible=False\;Fld.Min_Start.Visible=False\;Fld.Ora_Stop.Visible=False\;Fld.Min_Stop.Visible=False\;Fld.Ore_Ech.Visible=False\;Fld.Timp_Norm.Visible=False\;Fld.EuroPeBuc.Visible=False\;Fld.Oper.Visible=True\;Fld.Ore.Visible=False\;\\;CacheUpdate=true)"),
        "####0.0000");
    if (viewer.foreman())
        suffix.replace(
            QStringLiteral(R"(;Fld.Timp_Norm.Visible=False\;Fld.EuroPeBuc.Visible=False\;Fld.Oper.Visible=True\)"),
            QStringLiteral(R"(;Fld.Real_Faza.Visible=False\;Fld.LeiRz_Faza.Visible=False\;Fld.EuroPeBuc.Visible=False\;Fld.Oper.Visible=False\)"));
    return kPrefix + sql + suffix;
}

QString TimeRecordsDefinition(int32_t marca, const Viewer& viewer) {
    const QString sql =
        QStringLiteral("SELECT r.Real_Id,r.Cod_Tarif,t.Den_Tarif,r.Data,r.Ora_Start,r.Min_Start,r.Ora_Stop,"
                       "r.Min_Stop") +
        clockTimes(QStringLiteral("r")) + QStringLiteral(",r.Real_Faza,r.LeiRz_Faza,t.Tarif,r.Ore,r.Oper") +
        timeRecordsFrom(marca, viewer);
    QString suffix = withLeiFormat(QStringLiteral(
        R"(\\;\\;\\;Fld.Real_Id.Visible=False\;Fld.Cod_Tarif.Caption=Cod\;Fld.Cod_Tarif.AddProperty DisplayWidth,650\;Fld.Den_Tarif.Caption=Denumire\;Fld.Den_Tarif.AddProperty DisplayWidth,2500\;Fld.Data.AddProperty DisplayWidth,1100\;Fld.Data.AddProperty Alignment,4\;Fld.de_la.Caption=de la\;Fld.de_la.AddProperty DisplayWidth,550\;Fld.pana_la.Caption=... la\;Fld.pana_la.AddProperty DisplayWidth,550\;Fld.Real_Faza.Caption=Euro\;Fld.Real_Faza.FormatString=###0.000000\;Fld.Real_Faza.AddProperty DisplayWidth,1150\;Fld.LeiRz_Faza.Caption=Lei realizat\;Fld.LeiRz_Faza.FormatString=###0.0000\;Fld.LeiRz_Faza.AddProperty DisplayWidth,1100\;Fld.Tarif.Visible=False\;Fld.Ora_Start.Visible=False\;Fld.Min_Start.Visible=False\;Fld.Ora_Stop.Visible=False\;Fld.Min_Stop.Visible=False\;Fld.Ore.Visible=False\;\\;CacheUpdate=True)"),
        "###0.0000");
    if (viewer.foreman())
        suffix.insert(suffix.indexOf(QStringLiteral(";Fld.Tarif.Visible=False")),
                      QStringLiteral(R"(;Fld.Real_Faza.Visible=False\;Fld.LeiRz_Faza.Visible=False\;Fld.Oper.Visible=False\)"));
    return kPrefix + sql + suffix;
}

std::shared_ptr<stravon::DBRecordset> CreateEmployees() {
    return create(EmployeesDefinition());
}
std::shared_ptr<stravon::DBRecordset> CreateProducts() {
    return create(ProductsDefinition());
}
std::shared_ptr<stravon::DBRecordset> CreatePhases(const QString& model) {
    return create(PhasesDefinition(model));
}
std::shared_ptr<stravon::DBRecordset> CreateRates() {
    return cached(create(RatesDefinition()));
}
std::shared_ptr<stravon::DBRecordset> CreatePieceRecords(int32_t marca, const Viewer& viewer) {
    return create(Quervana::PieceRecordsDefinition(marca, viewer));
}
std::shared_ptr<stravon::DBRecordset> CreateTimeRecords(int32_t marca, const Viewer& viewer) {
    return create(Quervana::TimeRecordsDefinition(marca, viewer));
}

}  // namespace Quervana

}  // namespace corvalt::output::RealLists
