#include "declarations/modDecCASExport.h"

#include <QStringList>

#include <functional>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "platform/value/Error.h"
#include "shell/DBUtils.h"
#include "shell/modDeclaratii.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"

using corvalt::Value;

namespace modDecCAS {

namespace {

// One field of a layout with the value each variant selects for it. An empty
// technical-unemployment or professional value repeats the ordinary one.
struct FieldSource {
    const char* name;
    const char* type;
    int length;
    int decimals;
    const char* ordinary;
    const char* techUnemployment = "";
    const char* professional = "";
};

// "$CF", "$RJ", ... stand for the employer's identification, written in as constants.
// clang-format off
const FieldSource kA11[] = {
    {"AN", "N", 4, 0, "AN"},
    {"LN", "N", 2, 0, "LN"},
    {"CF", "N", 10, 0, "$CF"},
    {"RJ", "C", 3, 0, "$RJ"},
    {"RN", "N", 5, 0, "$RN"},
    {"RA", "N", 4, 0, "$RA"},
    {"NUME", "C", 29, 0, "Nume"},
    {"CNP", "N", 13, 0, "CNP"},
    {"CM", "N", 1, 0, "CASE WHEN COALESCE(CM,0)=0 THEN 0 WHEN CM=3 THEN 3 ELSE 1 END", "5",
     "CASE WHEN CM=7 THEN 7 ELSE 1 END"},
    {"CV", "N", 1, 0, "CV"},
    {"PE", "N", 1, 0, "PE"},
    {"SOM", "N", 1, 0, "SOM"},
    {"TT", "N", 2, 0, "COALESCE(TT,0)"},
    {"NN", "N", 2, 0, "COALESCE(NN,0)"},
    {"DD", "N", 2, 0, "COALESCE(DD,0)"},
    {"SS", "N", 2, 0, "COALESCE(SS,0)"},
    {"PP", "N", 2, 0, "COALESCE(PP,0)"},
    {"TV", "N", 10, 0, "COALESCE(TV,0)"},
    {"TVN", "N", 10, 0, "COALESCE(TVN,0)"},
    {"TVD", "N", 10, 0, "COALESCE(TVD,0)"},
    {"TVS", "N", 10, 0, "COALESCE(TVS,0)"},
    {"CASAT", "N", 9, 0, "COALESCE(CASAT,0)"},
    {"CASTOT", "N", 9, 0, "COALESCE(CASTOT,0)"},
    {"BASS", "N", 9, 0, "COALESCE(BASS,0)"},
    {"CNPA", "N", 13, 0, "$CNPA"},
    {"NORMA", "N", 1, 0, "Norma"},
    {"TipD", "C", 1, 0, "CASE WHEN COALESCE(TRIM(TIPD),'') IN ('','0') THEN '' ELSE 'R' END"},
    {"TipR", "C", 1, 0, "TIPR"},
    {"NumeAnt", "C", 29, 0, "NUMEANT"},
    {"CNPAnt", "N", 13, 0, "CNPANT"},
    {"PPS", "N", 2, 0, "COALESCE(PPS,0)"},
    {"PPD", "N", 2, 0, "COALESCE(PPD,0)"},
    {"PPBASS", "N", 2, 0, "COALESCE(PPBASS,0)"},
    {"PPFAAMBP", "N", 2, 0, "COALESCE(PPFAAMBP,0)"},
    {"FAAMBP", "N", 9, 0, "COALESCE(FAAMBP,0)"},
    {"PPCAS", "N", 2, 0, "COALESCE(PPCAS,0)"},
    {"Ind_CS", "N", 1, 0, "COALESCE(Ind_CS,0)"},
    {"NrZ_CFP", "N", 2, 0, "COALESCE(NrZ_CFP,0)"},
};

// "pXA11." names the insured rows' summary; "$PCAMBP" the month's work-accident rate.
const FieldSource kA12[] = {
    {"AN", "N", 4, 0, "pXA12.AN"},
    {"LN", "N", 2, 0, "pXA12.LN"},
    {"DcZZ", "N", 2, 0, "pXA12.DCZZ"},
    {"DcLL", "N", 2, 0, "pXA12.DCLL"},
    {"DcAA", "N", 4, 0, "pXA12.DCAA"},
    {"Den", "C", 29, 0, "pXA12.DEN"},
    {"CF", "N", 10, 0, "pXA12.CF"},
    {"RJ", "C", 3, 0, "pXA12.RJ", "", "'$'"},
    {"RN", "N", 5, 0, "pXA12.RN"},
    {"RA", "N", 4, 0, "pXA12.RA"},
    {"NrM", "N", 8, 2, "pXA11.NRM", "pXA12.NRM"},
    {"FS", "N", 13, 0, "pXA11.TV", "pXA12.FS"},
    {"FSN", "N", 13, 0, "pXA11.TVN", "pXA12.FSN"},
    {"FSD", "N", 13, 0, "pXA11.TVD", "pXA12.FSD"},
    {"FSS", "N", 13, 0, "pXA11.TVS", "pXA12.FSS"},
    {"CASS", "N", 13, 0, "pXA11.CASAT", "pXA12.CASS"},
    {"CASAN", "N", 13, 0, "pXA12.CASAN", "", "0"},
    {"BASS", "N", 13, 0, "pXA12.BASS", "", "0"},
    {"CASS145", "N", 13, 0, "pXA12.CASS145", "", "0"},
    {"CASVIR", "N", 13, 0, "pXA12.CASVIR", "", "0"},
    {"NrF", "N", 3, 0, "pXA12.NRF"},
    {"B1", "C", 16, 0, "pXA12.B1"},
    {"F1", "C", 16, 0, "pXA12.F1"},
    {"C1", "C", 35, 0, "pXA12.C1"},
    {"B2", "C", 16, 0, "pXA12.B2"},
    {"F2", "C", 16, 0, "pXA12.F2"},
    {"C2", "C", 35, 0, "pXA12.C2"},
    {"B3", "C", 16, 0, "pXA12.B3"},
    {"F3", "C", 16, 0, "pXA12.F3"},
    {"C3", "C", 35, 0, "pXA12.C3"},
    {"B4", "C", 16, 0, "pXA12.B4"},
    {"F4", "C", 16, 0, "pXA12.F4"},
    {"C4", "C", 35, 0, "pXA12.C4"},
    {"CNPA", "N", 13, 0, "pXA12.CNPA"},
    {"CAAMBP", "N", 13, 0, "pXA12.CAAMBP", "", "0"},
    {"A_Loca", "C", 21, 0, "pXA12.A_LOCA"},
    {"A_Str", "C", 21, 0, "pXA12.A_STR"},
    {"A_Nr", "C", 7, 0, "pXA12.A_NR"},
    {"A_Bl", "C", 5, 0, "pXA12.A_BL"},
    {"A_Sc", "C", 4, 0, "pXA12.A_SC"},
    {"A_Et", "C", 2, 0, "pXA12.A_ET"},
    {"A_Ap", "C", 4, 0, "pXA12.A_AP"},
    {"Telefon", "N", 10, 0, "$TELEFON"},
    {"A_Jud", "C", 3, 0, "pXA12.A_JUD"},
    {"A_Sect", "N", 2, 0, "pXA12.A_SECT"},
    {"E-mail", "C", 45, 0, "pXA12.E_MAIL"},
    {"TipD", "C", 1, 0, "CASE WHEN COALESCE(TRIM(pXA12.TIPD),'') IN ('','0') THEN '' ELSE 'R' END"},
    {"NrCazB", "N", 5, 0, "pXA12.NrCazBOALA", "", "0"},
    {"NrCazA", "N", 5, 0, "pXA12.NrCazAMBP", "", "0"},
    {"NrCazP", "N", 5, 0, "pXA12.NrCazPI", "", "0"},
    {"NrCazL", "N", 5, 0, "pXA12.NrCazSL", "", "0"},
    {"NrCazI", "N", 5, 0, "pXA12.NrCazIC", "", "0"},
    {"NrCazC", "N", 5, 0, "pXA12.NrCazCC", "", "0"},
    {"NrCazD", "N", 5, 0, "pXA12.NrCazAD", "", "0"},
    {"NrCazR", "N", 5, 0, "pXA12.NrCazRM", "", "0"},
    {"NrPpB", "N", 6, 0, "pXA12.NrZPBOALA", "", "0"},
    {"NrPpA", "N", 6, 0, "pXA12.NrZPAMBP", "", "0"},
    {"NrPpP", "N", 6, 0, "pXA12.NrZPPI", "", "0"},
    {"NrPpL", "N", 6, 0, "pXA12.NrZPSL", "", "0"},
    {"NrPpI", "N", 6, 0, "pXA12.NrZPIC", "", "0"},
    {"NrPpC", "N", 6, 0, "pXA12.NrZPCC", "", "0"},
    {"NrPpR", "N", 6, 0, "pXA12.NrZPRM", "", "0"},
    {"SumaB", "N", 12, 0, "pXA12.SumaBOALA", "", "0"},
    {"SumaA", "N", 12, 0, "pXA12.SumaAMBP", "", "0"},
    {"SumaP", "N", 12, 0, "pXA12.SumaPI", "", "0"},
    {"SumaL", "N", 12, 0, "pXA12.SumaSL", "", "0"},
    {"SumaI", "N", 12, 0, "pXA12.SumaIC", "", "0"},
    {"SumaC", "N", 12, 0, "pXA12.SumaCC", "", "0"},
    {"SumaD", "N", 12, 0, "pXA12.SumaAD", "", "0"},
    {"SumaR", "N", 12, 0, "pXA12.SumaRM", "", "0"},
    {"CodCAEN", "C", 4, 0, "pXA12.CODCAEN"},
    {"TPP", "N", 6, 0, "pXA12.TPP", "", "0"},
    {"PCAMBP", "N", 5, 3, "$PCAMBP", "0", "0"},
    {"TPPA", "N", 6, 0, "pXA12.TPPA", "", "0"},
    {"CASS145A", "N", 13, 0, "pXA12.CASS145A", "", "0"},
    {"PFAAMBP", "N", 13, 0, "pXA12.PFAAMBP", "", "0"},
    {"NrCazIT", "N", 5, 0, "pXA12.NRCAZIT", "", "0"},
    {"NrCazTT", "N", 5, 0, "pXA12.NRCAZTT", "", "0"},
    {"NrCazRT", "N", 5, 0, "pXA12.NRCAZRT", "", "0"},
    {"NrCazCC", "N", 5, 0, "pXA12.NRCAZCurs", "", "0"},
    {"NrPpIT", "N", 6, 0, "pXA12.NRPPIT", "", "0"},
    {"NrPpTT", "N", 6, 0, "pXA12.NRPPTT", "", "0"},
    {"NrPpRT", "N", 6, 0, "pXA12.NRPPRT", "", "0"},
    {"NrPpCC", "N", 6, 0, "pXA12.NRPPCC", "", "0"},
    {"SumaIT", "N", 12, 0, "pXA12.SUMAIT", "", "0"},
    {"SumaTT", "N", 12, 0, "pXA12.SUMATT", "", "0"},
    {"SumaRT", "N", 12, 0, "pXA12.SUMART", "", "0"},
    {"SumaCC", "N", 12, 0, "pXA12.SUMACurs", "", "0"},
    {"FAMBPV", "N", 13, 0, "pXA12.FAMBPV", "", "0"},
    {"Datorat", "N", 1, 0, "1", "0", "0"},
    {"TSumaIT", "N", 12, 0, "pXA12.TSumaIT", "", "0"},
    {"TSumaTT", "N", 12, 0, "pXA12.TSumaTT", "", "0"},
    {"TSumaRT", "N", 12, 0, "pXA12.TSumaRT", "", "0"},
    {"TSumaCC", "N", 12, 0, "pXA12.TSumaCC", "", "0"},
    {"TBASS", "N", 13, 0, "pXA12.TBASS", "", "0"},
    {"TBASS_N", "N", 13, 0, "pXA12.TBASS_N", "", "0"},
    {"TBASS_D", "N", 13, 0, "pXA12.TBASS_D", "", "0"},
    {"TBASS_S", "N", 13, 0, "pXA12.TBASS_S", "", "0"},
    {"CASAN_CM", "N", 13, 0, "pXA12.CASAN_CM", "", "0"},
    {"CONTR_CM", "N", 13, 0, "pXA12.CONTR_CM", "", "0"},
};
// clang-format on

template <size_t N>
modDBF::DBFLayout layoutOf(const FieldSource (&fields)[N]) {
    modDBF::DBFLayout layout;
    layout.reserve(N);
    for (const FieldSource& f : fields)
        layout.push_back({QLatin1String(f.name), QLatin1String(f.type), f.length, f.decimals});
    return layout;
}

QString sourceOf(const FieldSource& f, CasExport variant) {
    const char* chosen = f.ordinary;
    if (variant == CasExport::TechUnemployment && *f.techUnemployment) chosen = f.techUnemployment;
    if (variant == CasExport::Professional && *f.professional) chosen = f.professional;
    return QLatin1String(chosen);
}

// The columns of a statement, each named after its field ("E-mail" as "E_mail").
template <size_t N>
QString selectList(const FieldSource (&fields)[N], CasExport variant, const std::function<QString(QString)>& fill) {
    QStringList columns;
    for (const FieldSource& f : fields) {
        QString alias = QLatin1String(f.name);
        alias.replace(QLatin1Char('-'), QLatin1Char('_'));
        columns << fill(sourceOf(f, variant)) + QStringLiteral(" AS ") + alias;
    }
    return columns.join(QLatin1Char(','));
}

QString monthOf(const QString& alias) {
    const QString p = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    return p + QStringLiteral("Cod_Unit=") + QString::number(CCod_Unit) + QStringLiteral(" AND ") + p +
           QStringLiteral("AN=") + QString::number(GCf_A_s) + QStringLiteral(" AND ") + p + QStringLiteral("LN=") +
           QString::number(GCf_L_s);
}

// The professional incomes; a row without a contract code is an ordinary one.
const QString kProfessional = QStringLiteral("COALESCE(CM,0) IN (6,7)");
const QString kNotProfessional = QStringLiteral("COALESCE(CM,0) NOT IN (6,7)");

qint64 wholeOrZero(const Value& v) {
    return v.isNull() || v.isEmpty() ? 0 : qint64(v.toDouble());
}

}  // namespace

modDBF::DBFLayout GetStruDecCAS_A11() {
    return layoutOf(kA11);
}

modDBF::DBFLayout GetStruDecCAS_A12() {
    return layoutOf(kA12);
}

CasEmployerId ReadCasEmployerId(CasExport variant) {
    const QString table =
        DBUtils::MonthTable(variant == CasExport::TechUnemployment ? QStringLiteral("XA12ST") : QStringLiteral("XA12"));
    auto rs = DBConn->Execute(QStringLiteral("SELECT CF,CNPA,Rj,Rn,Ra FROM ") + table + QStringLiteral(" WHERE ") +
                              monthOf(QString()));
    if (!rs || rs->Eof())
        throw corvalt::Error(3021, QStringLiteral("modDecCAS"),
                             QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    CasEmployerId id;
    id.CF = wholeOrZero(rs->Fields()->Item(QStringLiteral("CF"))->Value());
    id.CNPA = wholeOrZero(rs->Fields()->Item(QStringLiteral("CNPA"))->Value());
    if (variant == CasExport::Professional) {
        id.Rj = QStringLiteral("$");
        return id;
    }
    const Value rj = rs->Fields()->Item(QStringLiteral("Rj"))->Value();
    id.Rj = rj.isNull() || rj.isEmpty() ? QStringLiteral(" ") : rj.toText();
    id.Rn = int(wholeOrZero(rs->Fields()->Item(QStringLiteral("Rn"))->Value()));
    id.Ra = int(wholeOrZero(rs->Fields()->Item(QStringLiteral("Ra"))->Value()));
    return id;
}

QString A11Sql(CasExport variant, const CasEmployerId& employer) {
    const QString columns = selectList(kA11, variant, [&](QString source) {
        if (source == QLatin1String("$CF")) return QString::number(employer.CF);
        if (source == QLatin1String("$CNPA")) return QString::number(employer.CNPA);
        if (source == QLatin1String("$RJ")) return QStringLiteral("'") + DBUtils::QuoteSql(employer.Rj) + QStringLiteral("'");
        if (source == QLatin1String("$RN")) return QString::number(employer.Rn);
        if (source == QLatin1String("$RA")) return QString::number(employer.Ra);
        return source;
    });
    const QString table =
        DBUtils::MonthTable(variant == CasExport::TechUnemployment ? QStringLiteral("XA11ST") : QStringLiteral("XA11"));
    QString sql = QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + table + QStringLiteral(" WHERE ") +
                  monthOf(QString());
    if (variant == CasExport::Ordinary) sql += QStringLiteral(" AND ") + kNotProfessional;
    if (variant == CasExport::Professional) sql += QStringLiteral(" AND ") + kProfessional;
    return sql + QStringLiteral(" ORDER BY Nume");
}

qint64 ReadCasTelephone(CasExport variant) {
    const QString table =
        DBUtils::MonthTable(variant == CasExport::TechUnemployment ? QStringLiteral("XA12ST") : QStringLiteral("XA12"));
    auto rs = DBConn->Execute(QStringLiteral("SELECT Telefon FROM ") + table + QStringLiteral(" WHERE ") +
                              monthOf(QString()));
    if (!rs || rs->Eof()) return 0;
    const Value v = rs->Fields()->Item(QStringLiteral("Telefon"))->Value();
    return modDeclaratii::FiscalCodeDigits(v.isNull() || v.isEmpty() ? QString() : v.toText()).toLongLong();
}

QString A12Sql(CasExport variant, int norm, double accidentRate, qint64 telephone) {
    const QString columns = selectList(kA12, variant, [&](QString source) {
        if (source == QLatin1String("$PCAMBP")) return stravon::SqlLiteral(Value(accidentRate));
        if (source == QLatin1String("$TELEFON")) return QString::number(telephone);
        return source;
    });
    if (variant == CasExport::TechUnemployment)
        return QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + DBUtils::MonthTable(QStringLiteral("XA12ST")) +
               QStringLiteral(" pXA12 WHERE ") + monthOf(QStringLiteral("pXA12"));
    if (norm == 0) throw corvalt::Error(11, QStringLiteral("modDecCAS"), QStringLiteral("Division by zero"));
    // The average number of insured: the days over the norm, in hundredths rounded
    // half up, in whole-number arithmetic so that both engines give the same figure.
    const QString n = QString::number(norm);
    const QString nrm = QStringLiteral("(SUM(COALESCE(NN,0)+COALESCE(DD,0)+COALESCE(SS,0))*200+") + n +
                        QStringLiteral(")/(2*") + n + QStringLiteral(")/100.0");
    const QString summary =
        QStringLiteral("(SELECT Cod_Unit,AN,LN,SUM(TV) AS TV,SUM(TVN) AS TVN,SUM(TVD) AS TVD,SUM(TVS) AS TVS,"
                       "SUM(CASAT) AS CASAT,") +
        nrm + QStringLiteral(" AS NRM FROM ") + DBUtils::MonthTable(QStringLiteral("XA11")) + QStringLiteral(" WHERE ") +
        monthOf(QString()) + QStringLiteral(" AND ") + (variant == CasExport::Professional ? kProfessional : kNotProfessional) +
        QStringLiteral(" GROUP BY Cod_Unit,AN,LN) pXA11");
    return QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + DBUtils::MonthTable(QStringLiteral("XA12")) +
           QStringLiteral(" pXA12, ") + summary + QStringLiteral(" WHERE ") + monthOf(QStringLiteral("pXA12")) +
           QStringLiteral(" AND pXA11.Cod_Unit = pXA12.Cod_Unit and pXA11.An = pXA12.An and pXA11.Ln = pXA12.Ln ");
}

}  // namespace modDecCAS
