/*
 * Builds the SELECT statements and file layouts of the insured and employer annexes of the CAS
 * declaration, in three variants. The employer's identification and telephone are read first from
 * the month's annex row and then handed to the statement builders, which return text and leave
 * running it to the caller. Column lists come from the shared field lists, where sources beginning
 * with $ are replaced here by constants. Unit, year and month come from the globals of the loaded
 * month, so those must stay the same from the first read to the last statement.
 */
#include "declarations/modDecCASExport.h"

#include <QStringList>

#include <functional>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "declarations/DeclarationFieldLists.h"
#include "declarations/modDecCASFunctions.h"
#include "platform/value/Error.h"
#include "shell/DBUtils.h"
#include "shell/modDeclaratii.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"

namespace corvalt::declarations {

using corvalt::Value;

namespace modDecCAS {

namespace {

// The switch has no default; Ordinary leaves it by break and shares the final return, so a value
// outside the enumeration is also treated as the ordinary edition.
declarations::FileEdition editionOf(CasExport variant) {
    switch (variant) {
    case CasExport::TechUnemployment: return declarations::FileEdition::TechUnemployment;
    case CasExport::Professional: return declarations::FileEdition::Professional;
    case CasExport::Ordinary: break;
    }
    return declarations::FileEdition::Ordinary;
}

// The condition for one unit and month. With the alias "pXA12" each column becomes "pXA12.AN" and
// so on, which the A12 join needs because both of its sides have these columns; an empty alias
// leaves them bare.
QString monthOf(const QString& alias) {
    const QString p = alias.isEmpty() ? QString() : alias + QLatin1Char('.');
    return p + QStringLiteral("Cod_Unit=") + QString::number(CCod_Unit) + QStringLiteral(" AND ") + p +
           QStringLiteral("AN=") + QString::number(GCf_A_s) + QStringLiteral(" AND ") + p + QStringLiteral("LN=") +
           QString::number(GCf_L_s);
}

// The professional incomes; a row without a contract code is an ordinary one.
const QString kProfessional = QStringLiteral("COALESCE(CM,0) IN (6,7)");
// COALESCE matters here: a plain NOT IN over a null CM yields null, and the ordinary rows without
// a contract code would drop out of the file.
const QString kNotProfessional = QStringLiteral("COALESCE(CM,0) NOT IN (6,7)");

// Null and Empty give 0 and decimals are cut off. Going through a double keeps whole numbers exact
// up to 2^53, enough for a 13-digit code.
qint64 wholeOrZero(const Value& v) {
    return v.isNull() || v.isEmpty() ? 0 : qint64(v.toDouble());
}

}  // namespace

modDBF::DBFLayout GetStruDecCAS_A11() {
    return declarations::FileLayout(corvalt::schema::kInsuredPension);
}

modDBF::DBFLayout GetStruDecCAS_A12() {
    return declarations::FileLayout(corvalt::schema::kEmployerPension);
}

CasEmployerId ReadCasEmployerId(CasExport variant) {
    const QString table =
        DBUtils::MonthTable(variant == CasExport::TechUnemployment ? QStringLiteral("XA12ST") : QStringLiteral("XA12"));
    auto rs = DBConn->Execute(QStringLiteral("SELECT CF,CNPA,Rj,Rn,Ra FROM ") + table + QStringLiteral(" WHERE ") +
                              monthOf(QString()));
    // A failed query and a missing annex row end in the same error, so no A11 statement can be
    // built with an identification of zeros by mistake.
    if (!rs || rs->Eof())
        throw corvalt::Error(3021, QStringLiteral("modDecCAS"),
                             QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
    CasEmployerId id;
    id.CF = wholeOrZero(rs->Fields()->Item(QStringLiteral("CF"))->Value());
    id.CNPA = wholeOrZero(rs->Fields()->Item(QStringLiteral("CNPA"))->Value());
    // Professional incomes share the annex row's CF and CNPA but not its registration: Rj becomes
    // "$", and Rn and Ra keep the 0 they start with.
    if (variant == CasExport::Professional) {
        id.Rj = QStringLiteral("$");
        return id;
    }
    const Value rj = rs->Fields()->Item(QStringLiteral("Rj"))->Value();
    // A null Rj becomes one space, not an empty text, so the constant written into the statement
    // still has a character.
    id.Rj = rj.isNull() || rj.isEmpty() ? QStringLiteral(" ") : rj.toText();
    id.Rn = int(wholeOrZero(rs->Fields()->Item(QStringLiteral("Rn"))->Value()));
    id.Ra = int(wholeOrZero(rs->Fields()->Item(QStringLiteral("Ra"))->Value()));
    return id;
}

QString A11Sql(CasExport variant, const CasEmployerId& employer) {
    // The callback sees each source of the layout. Known $ names become the employer's constants,
    // the same in every record; anything else is passed through unchanged as SQL. Rj is the only
    // text among them, so it alone is quoted and escaped.
    const QString columns = declarations::FileSelectList(corvalt::schema::kInsuredPension, editionOf(variant), [&](const QString& source) {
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
    // The ordinary and professional filters are complements, so an insured row of pXA11 lands in
    // just one of the two files. The technical-unemployment table is taken whole, without a test
    // of CM.
    if (variant == CasExport::Ordinary) sql += QStringLiteral(" AND ") + kNotProfessional;
    if (variant == CasExport::Professional) sql += QStringLiteral(" AND ") + kProfessional;
    return sql + QStringLiteral(" ORDER BY Nume");
}

qint64 ReadCasTelephone(CasExport variant) {
    const QString table =
        DBUtils::MonthTable(variant == CasExport::TechUnemployment ? QStringLiteral("XA12ST") : QStringLiteral("XA12"));
    auto rs = DBConn->Execute(QStringLiteral("SELECT Telefon FROM ") + table + QStringLiteral(" WHERE ") +
                              monthOf(QString()));
    // Unlike the identification, a missing row or a failed query does not raise here: the
    // telephone is simply 0.
    if (!rs || rs->Eof()) return 0;
    const Value v = rs->Fields()->Item(QStringLiteral("Telefon"))->Value();
    // Leading zeros vanish in the conversion: the digits 0722123456 give 722123456. No digits, or
    // more than a 64-bit number holds, give 0.
    return modDeclaratii::FiscalCodeDigits(v.isNull() || v.isEmpty() ? QString() : v.toText()).toLongLong();
}

QString A12Sql(CasExport variant, int norm, double accidentRate, qint64 telephone) {
    const QString columns = declarations::FileSelectList(corvalt::schema::kEmployerPension, editionOf(variant), [&](const QString& source) {
        if (source == QLatin1String("$PCAMBP")) return stravon::SqlLiteral(Value(accidentRate));
        if (source == QLatin1String("$TELEFON")) return QString::number(telephone);
        return source;
    });
    // This edition reads its single annex row without joining the insured rows, so the norm is not
    // needed and is not tested. The table is aliased pXA12 so that qualified column names work
    // whichever table is behind it.
    if (variant == CasExport::TechUnemployment)
        return QStringLiteral("SELECT ") + columns + QStringLiteral(" FROM ") + DBUtils::MonthTable(QStringLiteral("XA12ST")) +
               QStringLiteral(" pXA12 WHERE ") + monthOf(QStringLiteral("pXA12"));
    if (norm == 0) throw corvalt::Error(11, QStringLiteral("modDecCAS"), QStringLiteral("Division by zero"));
    // The average number of insured: the days over the norm, in hundredths rounded
    // half up, in whole-number arithmetic so that both engines give the same figure.
    const QString n = QString::number(norm);
    // Adding the norm before dividing by twice the norm does the rounding. For 1 day and a norm of
    // 8, (200+8)/16 is 13, giving 0.13 for 0.125; for 50 days and 21, 10021/42 is cut to 238,
    // giving 2.38. The last divisor is 100.0 so that the hundredths survive.
    const QString nrm = QStringLiteral("(SUM(") + modDecCASFunctions::InsuredDaysSql() + QStringLiteral(")*200+") + n +
                        QStringLiteral(")/(2*") + n + QStringLiteral(")/100.0");
    // The insured rows are summed to one row per month before the join, so the annex row is not
    // repeated for each person. Because of GROUP BY, a month with no insured rows of the chosen
    // kind gives no summary row, and the whole statement then returns no record.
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

}  // namespace corvalt::declarations
