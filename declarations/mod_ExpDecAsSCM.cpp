// The sick-leave annexes A1 and A2 as DBF files, the layout and the select list both
// made from the tables' fields (schema/DeclarationFields.h), each with its place in
// every form, so that the two always agree.
#include <QStringList>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "data/Dialect.h"
#include "declarations/DeclarationFieldLists.h"
#include "declarations/modDeclAsS.h"
#include "declarations/mod_ExpDecAsS.h"
#include "platform/host/Logger.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/wfActions.h"

namespace corvalt::declarations {

namespace mod_ExpDecAsS {

using corvalt::Value;
using modDBF::DBFField;
using modDBF::DBFLayout;

namespace {

// The extended annex A2 is the fourth column of places.
constexpr int kExtended = 3;

// None also falls through to 2, so the callers turn None away before they ask for an index. The
// results 0, 1 and 2 are the first three columns of places in the field tables; kExtended is the
// fourth.
int formIndex(CMFormat f) {
    return f == CMFormat::F2006L01 ? 0 : f == CMFormat::F2007L08 ? 1 : 2;
}

// The name goes into the log and the message box alone; the choice of fields goes by formIndex().
// Both functions must be extended together when a form is added, since an unlisted value ends up
// as the last form in each.
const char* formName(CMFormat f) {
    return f == CMFormat::F2006L01 ? "2006L01" : f == CMFormat::F2007L08 ? "2007L08" : "2010L05";
}

// The values are held as finished SQL text, quotes included, ready to stand in a select list.
// settlement stays empty unless constants() is asked for it, which is done just for annex A1 in
// the 2006-01 form.
struct Constants {
    QString name, cui, register_, settlement;
};

// Raises instead of returning partial values, so no export statement is sent without the
// employer's data. It has to run inside query(), whose catch turns the raise into a log entry, a
// message and a null recordset.
Constants constants(int16_t fund, bool settlement) {
    const auto rs = modDeclAsS::GetDateUnitAsS(fund);
    if (!rs) throw corvalt::Error(5, QStringLiteral("Mod_ExpDecAsS"), QStringLiteral("Datele angajatorului lipsesc"));
    if (rs->Eof() || rs->Bof())
        throw corvalt::Error(4004, QStringLiteral("Mod_ExpDecAsS"), QStringLiteral("Inregistrare invalida"));
    // Reads one field of the current row and raises 94, with the field's name in the message, when
    // it is null or empty. CNPA must therefore hold 0, not null, for an employer identified by CF.
    const auto f = [&](const char* n) {
        const Value v = rs->Fields()->Item(QLatin1String(n))->Value();
        if (v.isNull() || v.isEmpty())
            throw corvalt::Error(94, QStringLiteral("Mod_ExpDecAsS"), QStringLiteral("Valoare lipsa: ") + QLatin1String(n));
        return v;
    };
    Constants c;
    const int64_t cf = f("CF").toInt64();
    const int64_t cnpa = f("CNPA").toInt64();
    // CNPA wins whenever it is not 0: CF 1234567 with CNPA 0 gives "1234567". The length test must
    // precede the padding below, because rightJustified() fills up short text but leaves longer
    // text at its full length, which would overrun the 13 places.
    const QString id = QString::number(cnpa != 0 ? cnpa : cf);
    if (id.size() > 13)
        throw corvalt::Error(6, QStringLiteral("Mod_ExpDecAsS"), QStringLiteral("Identificatorul angajatorului e prea lung"));
    c.name = stravon::SqlLiteral(Value(f("Den_Unit").toText()));
    // Padding goes on the left, so the seven digits 1234567 become six spaces followed by the
    // number.
    c.cui = stravon::SqlLiteral(Value(id.rightJustified(13)));
    // Three fields joined with slashes: Rj "J40", Rn 123 and Ra 1999 give J40/123/1999.
    c.register_ = stravon::SqlLiteral(Value(f("Rj").toText() + QLatin1Char('/') + QString::number(f("Rn").toInt32()) +
                                            QLatin1Char('/') + QString::number(f("Ra").toInt16())));
    if (settlement) {
        // The settlement date of the month's total row.
        const auto d = DBConn->Execute(QStringLiteral("SELECT DLich FROM p%1XAs3c").arg(modDeclAsS::Infix()) +
                                       modDeclAsS::MonthCondition() + QStringLiteral(" AND Cod_CAsS=255"));
        if (!d || d->Eof() || d->Fields()->Item(0)->Value().isNull())
            throw corvalt::Error(94, QStringLiteral("Mod_ExpDecAsS"), QStringLiteral("Data lichidarii lipseste"));
        c.settlement = QLatin1Char('\'') + d->Fields()->Item(0)->Value().toDate().toIso() + QLatin1Char('\'');
    }
    // The strings are copies, so they outlive the recordset they were read from.
    return c;
}

// The file of a table of fields (schema/DeclarationFields.h) in the form `k`, with
// the constants written in.
QString selectList(std::span<const corvalt::schema::HealthField> fields, int k, const Constants& c) {
    // The keys are the names that a field's source text may use for a constant.
    // HealthFileSelectList() gets the column of places `k` and a callback that passes each source
    // through FillConstants(); a new key needs an entry here as well as its use in the field
    // table.
    const std::pair<const char*, QString> constants[] = {
        {"NAME", c.name}, {"CUI", c.cui}, {"REG", c.register_}, {"SETTLED", c.settlement}};
    return declarations::HealthFileSelectList(fields, k, [&](const QString& source) {
        return declarations::FillConstants(source, constants);
    });
}

// Runs `build`, which makes the constants and executes the statement, and turns a corvalt::Error
// from either into a null recordset. Other exception types pass through to the caller. `annex` and
// `form` serve the messages: "CMA1" and "2006L01" are logged as GetRcsExp_CMA1_2006L01.
template <typename Build>
std::shared_ptr<stravon::DBRecordset> query(const char* annex, const char* form, Build build) {
    const QString routine = QStringLiteral("GetRcsExp_%1_%2").arg(QLatin1String(annex), QLatin1String(form));
    try {
        return build();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordset-ului - Mod_ExpDecAsS::") + routine,
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea recordset-ului export %1-%2 ...")
                               .arg(QLatin1String(annex), QLatin1String(form)),
                           e.numberAndDescription(), 0, QString(), 0);
        return nullptr;
    }
}

}  // namespace

// The period is year x 12 + month, so December 2009 is 24120, below 24125, and takes the 2007-08
// form. The database is probed from 2010-05 on; earlier months are decided by the number alone.
CMFormat CMFormatOfMonth() {
    const int p = modDeclAsS::Period();
    if (p < k2006L01) return CMFormat::None;
    if (p < k2007L08) return CMFormat::F2006L01;
    if (p < k2010L05) return CMFormat::F2007L08;
    // A unit that keeps the 2007-08 form holds this object; its absence gives the 2010-05 one.
    return stravon::Dialect::ObjectExists(*DBConn, QStringLiteral("FN_DeclAss052010")) ? CMFormat::F2007L08
                                                                                        : CMFormat::F2010L05;
}

// The form is worked out before query() is entered, so a failed probe raises to the caller. The
// layout function works it out again; a caller that wants both from a single probe can take the
// format once and use the two _In functions.
std::shared_ptr<stravon::DBRecordset> GetRcsExp_CMA1(int16_t aCod_CAsS) {
    return GetRcsExp_CMA1_In(CMFormatOfMonth(), aCod_CAsS);
}

DBFLayout GetStruExpDBF_CMA1() {
    return GetStruExpDBF_CMA1_In(CMFormatOfMonth());
}

std::shared_ptr<stravon::DBRecordset> GetRcsExp_CMA2(int16_t aCod_CAsS) {
    return GetRcsExp_CMA2_In(CMFormatOfMonth(), aCod_CAsS);
}

DBFLayout GetStruExpDBF_CMA2() {
    return GetStruExpDBF_CMA2_In(CMFormatOfMonth());
}

// Uses the same field table and the same index as GetRcsExp_CMA1_In(). The two must be called with
// the same format, since the writer matches the layout and the rows column for column.
DBFLayout GetStruExpDBF_CMA1_In(CMFormat format) {
    return format == CMFormat::None
               ? DBFLayout()
               : declarations::HealthFileLayout(corvalt::schema::kHealthSickLeaveSummary, formIndex(format));
}

DBFLayout GetStruExpDBF_CMA2_In(CMFormat format) {
    return format == CMFormat::None ? DBFLayout()
                                    : declarations::HealthFileLayout(corvalt::schema::kHealthCertificates, formIndex(format));
}

// The fund chooses the employer's constants and does not filter the rows: the WHERE keeps the
// unit, the year and the month.
std::shared_ptr<stravon::DBRecordset> GetRcsExp_CMA1_In(CMFormat format, int16_t aCod_CAsS) {
    if (format == CMFormat::None) return nullptr;
    return query("CMA1", formName(format), [&] {
        const Constants c = constants(aCod_CAsS, format == CMFormat::F2006L01);
        // Each arg() chain belongs to the literal right before it, not to the whole sum. The
        // select list holds the employer's name, and a "%1" inside that name would otherwise be
        // taken for a place marker.
        return DBConn->Execute(QStringLiteral("SELECT ") + selectList(corvalt::schema::kHealthSickLeaveSummary, formIndex(format), c) +
                               QStringLiteral(" FROM p%1XAsCMA1 xCM1 WHERE ").arg(modDeclAsS::Infix()) +
                               QStringLiteral("xCM1.Cod_Unit=%1 AND xCM1.An=%2 AND xCM1.Ln=%3")
                                   .arg(CCod_Unit)
                                   .arg(GCf_A_s)
                                   .arg(GCf_L_s));
    });
}

// The inner join drops a certificate whose fund has no row for the month in the CaseAsS table. As
// in annex A1, the fund passed in settles the constants, not the rows.
std::shared_ptr<stravon::DBRecordset> GetRcsExp_CMA2_In(CMFormat format, int16_t aCod_CAsS) {
    if (format == CMFormat::None) return nullptr;
    return query("CMA2", formName(format), [&] {
        const Constants c = constants(aCod_CAsS, false);
        const QString infix = modDeclAsS::Infix();
        auto rs = DBConn->Execute(
            QStringLiteral("SELECT ") + selectList(corvalt::schema::kHealthCertificates, formIndex(format), c) +
            QStringLiteral(" FROM p%1XAsCMA2 CM2 JOIN p%1CaseAsS CA ON CM2.Cod_Unit=CA.Cod_Unit AND CM2.An=CA.Anul AND "
                           "CM2.Ln=CA.Luna AND CM2.Cod_CAsS=CA.Cod_CAsS WHERE CM2.Cod_Unit=%2 AND CM2.An=%3 AND CM2.Ln=%4 "
                           "ORDER BY CM2.Nume_Asig,CM2.CNP")
                .arg(infix)
                .arg(CCod_Unit)
                .arg(GCf_A_s)
                .arg(GCf_L_s));
        // The file numbers the rows 1, 2, 3 ...; the table keeps its own numbers.
        if (rs && !rs->IsEmpty()) {
            // The column is found by its name, so the field table must give a column called Nr_Crt
            // in every form used here. Its index is looked up once, before the loop.
            const int32_t col = rs->Fields()->Item(QStringLiteral("Nr_Crt"))->index32();
            int32_t n = 0;
            // Follows the ORDER BY, so the numbers run by name and then CNP: rows stored as 7, 3
            // and 12 come out as 1, 2 and 3.
            for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) rs->SetMatrixValueRaw(rs->RecNo(), col, Value(++n));
            // The loop leaves the recordset at its end; a reader that starts from the current row
            // would find nothing without this step.
            rs->MoveFirst();
        }
        return rs;
    });
}

// ---- The extended annex A2 and the contribution periods

std::shared_ptr<stravon::DBRecordset> GetRcsExp_CMAx(int16_t aCod_CAsS) {
    return GetRcsExp_CMAx_2007L08(aCod_CAsS);
}

DBFLayout GetStruExpDBF_CMAx() {
    return GetStruExpDBF_CMAx_2007L08();
}

// Asks for the kExtended column of places whatever the month, so neither the period nor the
// database object is looked at. There is no ORDER BY, so the row order is up to the engine.
std::shared_ptr<stravon::DBRecordset> GetRcsExp_CMAx_2007L08(int16_t aCod_CAsS) {
    return query("CMAx", "2007L08", [&] {
        const Constants c = constants(aCod_CAsS, false);
        // The certificates keep their stored numbers here.
        return DBConn->Execute(
            QStringLiteral("SELECT ") + selectList(corvalt::schema::kHealthCertificates, kExtended, c) +
            QStringLiteral(" FROM p%1XAsCMA2 CM2 JOIN p%1CaseAsS CA ON CM2.Cod_Unit=CA.Cod_Unit AND CM2.An=CA.Anul AND "
                           "CM2.Ln=CA.Luna AND CM2.Cod_CAsS=CA.Cod_CAsS WHERE CM2.Cod_Unit=%2 AND CM2.An=%3 AND CM2.Ln=%4")
                .arg(modDeclAsS::Infix())
                .arg(CCod_Unit)
                .arg(GCf_A_s)
                .arg(GCf_L_s));
    });
}

DBFLayout GetStruExpDBF_CMAx_2007L08() {
    return declarations::HealthFileLayout(corvalt::schema::kHealthCertificates, kExtended);
}

// Before 2006-01 the answer is null without a message, in step with the empty layout of
// GetStruExpDBF_Stag().
std::shared_ptr<stravon::DBRecordset> GetRcsExp_CMStag(int16_t aCod_CAsS, int64_t id) {
    if (modDeclAsS::Period() < k2006L01) return nullptr;
    return GetRcsExp_CMStag_2006L01(aCod_CAsS, id);
}

DBFLayout GetStruExpDBF_Stag() {
    if (modDeclAsS::Period() < k2006L01) return {};
    return GetStruExpDBF_CMStag();
}

// Turns the twelve pairs zCon_01/Suma_01 to zCon_12/Suma_12 of one periods row into twelve rows,
// with one SELECT per pair. The fund parameter is unnamed because it plays no part: the rows of
// all funds are taken.
std::shared_ptr<stravon::DBRecordset> GetRcsExp_CMStag_2006L01(int16_t, int64_t id) {
    const QString infix = modDeclAsS::Infix();
    QStringList parts;
    int year = GCf_A_s;
    int month = GCf_L_s;
    for (int i = 1; i <= 12; ++i) {
        // Steps back before use, so pair 01 is the month before the declared one. For 2006-01 the
        // first step gives 2005-12 and the twelfth 2005-01.
        if (--month == 0) {
            month = 12;
            --year;
        }
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
        // DISTINCT folds the repeats that the join makes when a person has several certificates in
        // the month. Marca is among the inner columns, so one CNP under two Marca values keeps
        // both sets of rows.
        parts << QStringLiteral("SELECT DISTINCT %1 AS An,%2 AS Ln,xA3A.Marca,xA3A.CNP,St.zCon_%3 AS Zile,St.Suma_%3 AS Sume "
                                "FROM p%4XAs3a xA3A JOIN p%4XAsCMA2 xCM2 ON xCM2.Cod_Unit=xA3A.Cod_Unit AND xCM2.An=xA3A.An "
                                "AND xCM2.Ln=xA3A.Ln AND xCM2.Marca=xA3A.Marca JOIN p%4XAsCMStag St ON "
                                "St.Cod_Unit=xA3A.Cod_Unit AND St.Anul=xA3A.An AND St.Luna=xA3A.Ln AND St.Marca=xA3A.Marca "
                                "WHERE xA3A.Cod_Unit=%5 AND xA3A.An=%6 AND xA3A.Ln=%7")
                     .arg(year)
                     .arg(month)
                     .arg(n, infix)
                     .arg(CCod_Unit)
                     .arg(GCf_A_s)
                     .arg(GCf_L_s);
    }
    // UNION ALL is enough because no two parts share the same year and month. The sort puts each
    // person's months from the oldest to the latest, the reverse of the order in which the loop
    // builds them.
    return DBConn->Execute(QStringLiteral("SELECT t.An AS An,t.Ln AS Ln,t.CNP AS CNP,%1 AS CUI,t.Zile,t.Sume FROM (%2) t "
                                          "ORDER BY t.CNP,t.An,t.Ln")
                               .arg(id)
                               .arg(parts.join(QStringLiteral(" UNION ALL "))));
}

// The six fields stand in the order of the outer SELECT in GetRcsExp_CMStag_2006L01(); a change to
// one needs the same change in the other.
DBFLayout GetStruExpDBF_CMStag() {
    return {DBFField{QStringLiteral("AN"), QStringLiteral("N"), 4, 0}, DBFField{QStringLiteral("LN"), QStringLiteral("N"), 2, 0},
            DBFField{QStringLiteral("CNP"), QStringLiteral("C"), 13, 0}, DBFField{QStringLiteral("CUI"), QStringLiteral("C"), 13, 0},
            DBFField{QStringLiteral("Zile"), QStringLiteral("N"), 2, 0}, DBFField{QStringLiteral("Sume"), QStringLiteral("N"), 8, 0}};
}

}  // namespace mod_ExpDecAsS

}  // namespace corvalt::declarations
