#include "declarations/mod_ExpDecAsS.h"

#include <QStringList>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "declarations/DeclarationFieldLists.h"
#include "declarations/modDeclAsS.h"
#include "platform/host/Logger.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/wfActions.h"

namespace corvalt::declarations {

namespace modDeclAsS {

std::shared_ptr<stravon::DBRecordset> GetDateUnitAsS(int16_t aCod_CAsS) {
    const QString infix = Infix();
    try {
        return DBConn->Execute(
            QStringLiteral("SELECT A3c.CF,A3c.CNPA,A3c.Rj,A3c.Rn,A3c.Ra,CM1.Den_Unit,A3c.NRep,A3c.PRep FROM p%1XAsCMA1 CM1 "
                           "JOIN p%1XAs3c A3c ON A3c.Cod_Unit=CM1.Cod_Unit AND A3c.An=CM1.An AND A3c.Ln=CM1.Ln WHERE "
                           "A3c.Cod_Unit=%2 AND A3c.An=%3 AND A3c.Ln=%4 AND A3c.Cod_CAsS=%5")
                .arg(infix)
                .arg(CCod_Unit)
                .arg(GCf_A_s)
                .arg(GCf_L_s)
                .arg(aCod_CAsS));
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordset-ului - Ofrm_ExDeclAsS::GetDateUnitAsS"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea recordset-ului - Ofrm_ExDeclAsS::GetDateUnitAsS"),
                           e.numberAndDescription(), 16, QStringLiteral("Corvalt"), 0);
        return nullptr;
    }
}

}  // namespace modDeclAsS

namespace mod_ExpDecAsS {

using corvalt::Value;
using modDBF::DBFField;
using modDBF::DBFLayout;

namespace {

QString table(const char* name) {
    return QStringLiteral("p") + modDeclAsS::Infix() + QLatin1String(name);
}

// The employer's constants as statement literals.
struct Employer {
    QString cf, cnpa, rj, rn, ra, nrep, prep;
    QString cfText;  // the identifier as a text of 13, blanks after it
};

// Raises 4004 when the fund has no identity row.
Employer employer(int16_t fund) {
    const auto rs = modDeclAsS::GetDateUnitAsS(fund);
    if (!rs) throw corvalt::Error(5, QStringLiteral("Mod_ExpDecAsS"), QStringLiteral("Datele angajatorului lipsesc"));
    if (rs->Eof() || rs->Bof())
        throw corvalt::Error(4004, QStringLiteral("Mod_ExpDecAsS"), QStringLiteral("Inregistrare invalida"));
    const auto f = [&](const char* n) { return rs->Fields()->Item(QLatin1String(n))->Value(); };
    const auto whole = [&](const char* n) {
        const Value v = f(n);
        return v.isNull() || v.isEmpty() ? int64_t(0) : v.toInt64();
    };
    const auto textOf = [&](const char* n) {
        const Value v = f(n);
        return stravon::SqlLiteral(Value(v.isNull() || v.isEmpty() ? QString() : v.toText()));
    };
    Employer e;
    const int64_t cf = whole("CF");
    const int64_t cnpa = whole("CNPA");
    e.cf = QString::number(cf);
    e.cnpa = QString::number(cnpa);
    e.rj = textOf("Rj");
    e.rn = QString::number(whole("Rn"));
    e.ra = QString::number(whole("Ra"));
    e.nrep = textOf("NRep");
    e.prep = textOf("PRep");
    e.cfText = stravon::SqlLiteral(Value(QString::number(cf != 0 ? cf : cnpa).leftJustified(13)));
    return e;
}

// A source of a table of fields with the employer's constants and the month written in.
QString fill(const Employer& e, const QString& source) {
    const std::pair<const char*, QString> constants[] = {
        {"CNPA", e.cnpa}, {"ID13", e.cfText}, {"NREP", e.nrep}, {"PREP", e.prep}, {"CF", e.cf},
        {"RJ", e.rj},     {"RN", e.rn},       {"RA", e.ra},     {"PERIOD", QString::number(modDeclAsS::Period())},
    };
    return declarations::FillConstants(source, constants);
}

// The forms of the insured persons' file (schema/DeclarationFields.h).
enum InsuredForm { k3a2006L01 = 0, k3a2007L10 = 1, k3a2007L10Extended = 2 };
enum CoInsuredForm { k3b2006L01 = 0, k3b2007L10 = 1 };
enum FundsForm { k3c2006L01 = 0, k3c2007L10 = 1 };

QString monthOf(const QString& alias) {
    return QStringLiteral("%1.Cod_Unit=%2 AND %1.An=%3 AND %1.Ln=%4").arg(alias).arg(CCod_Unit).arg(GCf_A_s).arg(GCf_L_s);
}

QString fundFilter(const QString& alias, int16_t fund) {
    return fund == 255 ? QString() : QStringLiteral(" AND %1.Cod_CAsS=%2").arg(alias).arg(fund);
}

// Runs the statement that `build` makes; a failure is logged and told, and gives null.
template <typename Build>
std::shared_ptr<stravon::DBRecordset> query(const char* routine, const char* tag, const char* version, Build build) {
    try {
        return DBConn->Execute(build());
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la obtinerea recordset-ului - Mod_ExpDecAsS::") + QLatin1String(routine),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la obtinerea recordset-ului export %1-%2 ...")
                               .arg(QLatin1String(tag), QLatin1String(version)),
                           e.numberAndDescription(), 0, QString(), 0);
        return nullptr;
    }
}

}  // namespace

// ---- Choosers

std::shared_ptr<stravon::DBRecordset> GetRcsExp_AsS3a(int16_t aCod_CAsS, int16_t aExtinsa) {
    const int period = modDeclAsS::Period();
    if (period >= k2007L10) return GetRcsExp_AsS3a_2007L10(aCod_CAsS, aExtinsa);
    if (period >= k2006L01) return GetRcsExp_AsS3a_2006L01(aCod_CAsS);
    return nullptr;
}

DBFLayout GetStruExpDBF_AsS3a(int16_t aExtinsa) {
    const int period = modDeclAsS::Period();
    if (period >= k2007L10) return GetStruExpDBF_AsS3a_2007L10(aExtinsa);
    if (period >= k2006L01) return GetStruExpDBF_AsS3a_2006L01();
    return {};
}

std::shared_ptr<stravon::DBRecordset> GetRcsExp_AsS3b(int16_t aCod_CAsS) {
    const int period = modDeclAsS::Period();
    if (period >= k2007L10) return GetRcsExp_AsS3b_2007L10(aCod_CAsS);
    if (period >= k2006L01) return GetRcsExp_AsS3b_2006L01(aCod_CAsS);
    return nullptr;
}

DBFLayout GetStruExpDBF_AsS3b() {
    const int period = modDeclAsS::Period();
    if (period >= k2007L10) return GetStruExpDBF_AsS3b_2007L10();
    if (period >= k2006L01) return GetStruExpDBF_AsS3b_2006L01();
    return {};
}

std::shared_ptr<stravon::DBRecordset> GetRcsExp_AsS3c(int16_t aCod_CAsS) {
    const int period = modDeclAsS::Period();
    if (period >= k2007L10) return GetRcsExp_AsS3c_2007L10(aCod_CAsS);
    if (period >= k2006L01) return GetRcsExp_AsS3c_2006L01(aCod_CAsS);
    return nullptr;
}

DBFLayout GetStruExpDBF_AsS3c() {
    const int period = modDeclAsS::Period();
    if (period >= k2007L10) return GetStruExpDBF_AsS3c_2007L10();
    if (period >= k2006L01) return GetStruExpDBF_AsS3c_2006L01();
    return {};
}

// ---- Annex a

std::shared_ptr<stravon::DBRecordset> GetRcsExp_AsS3a_2006L01(int16_t aCod_CAsS) {
    return query("GetRcsExp_AsS3a_2006L01", "AsS3a", "2006L01", [&] {
        const Employer e = employer(aCod_CAsS);
        return QStringLiteral("SELECT ") +
               declarations::HealthFileSelectList(corvalt::schema::kHealthInsured, k3a2006L01,
                                                  [&](const QString& s) { return fill(e, s); }) +
               QStringLiteral(" FROM %1 A WHERE ").arg(table("XAs3a")) +
               monthOf(QStringLiteral("A")) + fundFilter(QStringLiteral("A"), aCod_CAsS) +
               QStringLiteral(" ORDER BY A.Nume,A.Prenume,A.CNP");
    });
}

std::shared_ptr<stravon::DBRecordset> GetRcsExp_AsS3a_2007L10(int16_t aCod_CAsS, int16_t aExtinsa) {
    return query("GetRcsExp_AsS3a_2007L10", "AsS3a", "2007L10", [&] {
        const Employer e = employer(aCod_CAsS);
        return QStringLiteral("SELECT ") +
               declarations::HealthFileSelectList(corvalt::schema::kHealthInsured,
                                                  aExtinsa > 0 ? k3a2007L10Extended : k3a2007L10,
                                                  [&](const QString& s) { return fill(e, s); }) +
               QStringLiteral(" FROM %1 A WHERE ").arg(table("XAs3a")) +
               monthOf(QStringLiteral("A")) + fundFilter(QStringLiteral("A"), aCod_CAsS) +
               QStringLiteral(" ORDER BY A.Nume,A.Prenume,A.CNP");
    });
}

DBFLayout GetStruExpDBF_AsS3a_2006L01() {
    return declarations::HealthFileLayout(corvalt::schema::kHealthInsured, k3a2006L01);
}

DBFLayout GetStruExpDBF_AsS3a_2007L10(int16_t aExtinsa) {
    return declarations::HealthFileLayout(corvalt::schema::kHealthInsured,
                                          aExtinsa > 0 ? k3a2007L10Extended : k3a2007L10);
}

// ---- Annex b

std::shared_ptr<stravon::DBRecordset> GetRcsExp_AsS3b_2006L01(int16_t aCod_CAsS) {
    return query("GetRcsExp_AsS3b_2006L01", "AsS3b", "2006L01", [&] {
        const Employer e = employer(aCod_CAsS);
        return QStringLiteral("SELECT ") +
               declarations::HealthFileSelectList(corvalt::schema::kHealthCoInsured, k3b2006L01,
                                                  [&](const QString& s) { return fill(e, s); }) +
               QStringLiteral(" FROM %1 A3a JOIN %2 A3b ON A3b.Cod_Unit=A3a.Cod_Unit AND A3b.An=A3a.An AND A3b.Ln=A3a.Ln "
                              "AND A3b.Marca=A3a.Marca WHERE ")
                   .arg(table("XAs3a"), table("XAs3b")) +
               monthOf(QStringLiteral("A3a")) + fundFilter(QStringLiteral("A3a"), aCod_CAsS) +
               QStringLiteral(" ORDER BY A3a.CNP");
    });
}

std::shared_ptr<stravon::DBRecordset> GetRcsExp_AsS3b_2007L10(int16_t aCod_CAsS) {
    return query("GetRcsExp_AsS3b_2007L10", "AsS3b", "2007L10", [&] {
        const Employer e = employer(aCod_CAsS);
        return QStringLiteral("SELECT ") +
               declarations::HealthFileSelectList(corvalt::schema::kHealthCoInsured, k3b2007L10,
                                                  [&](const QString& s) { return fill(e, s); }) +
               QStringLiteral(" FROM %1 A3a JOIN %2 A3b ON A3b.Cod_Unit=A3a.Cod_Unit "
                              "AND A3b.An=A3a.An AND A3b.Ln=A3a.Ln AND A3b.Marca=A3a.Marca WHERE ")
                   .arg(table("XAs3a"), table("XAs3b")) +
               monthOf(QStringLiteral("A3a")) + fundFilter(QStringLiteral("A3a"), aCod_CAsS) +
               QStringLiteral(" ORDER BY A3a.CNP");
    });
}

DBFLayout GetStruExpDBF_AsS3b_2006L01() {
    return declarations::HealthFileLayout(corvalt::schema::kHealthCoInsured, k3b2006L01);
}

DBFLayout GetStruExpDBF_AsS3b_2007L10() {
    return declarations::HealthFileLayout(corvalt::schema::kHealthCoInsured, k3b2007L10);
}

// ---- Annex c

std::shared_ptr<stravon::DBRecordset> GetRcsExp_AsS3c_2006L01(int16_t aCod_CAsS) {
    return query("GetRcsExp_AsS3c_2006L01", "AsS3c", "2006L01", [&] {
        const Employer e = employer(aCod_CAsS);
        return QStringLiteral("SELECT ") +
               declarations::HealthFileSelectList(corvalt::schema::kHealthFunds, k3c2006L01,
                                                  [&](const QString& s) { return fill(e, s); }) +
               QStringLiteral(" FROM %1 A3c WHERE ").arg(table("XAs3c")) + monthOf(QStringLiteral("A3c")) +
               QStringLiteral(" AND A3c.Cod_CAsS=%1").arg(aCod_CAsS);
    });
}

std::shared_ptr<stravon::DBRecordset> GetRcsExp_AsS3c_2007L10(int16_t aCod_CAsS) {
    return query("GetRcsExp_AsS3c_2007L10", "AsS3c", "2007L10", [&] {
        const Employer e = employer(aCod_CAsS);
        return QStringLiteral("SELECT ") +
               declarations::HealthFileSelectList(corvalt::schema::kHealthFunds, k3c2007L10,
                                                  [&](const QString& s) { return fill(e, s); }) +
               QStringLiteral(" FROM %1 A3c JOIN %2 A3a ON "
                              "A3a.Cod_Unit=A3c.Cod_Unit AND A3a.An=A3c.An AND A3a.Ln=A3c.Ln AND A3a.Cod_CAsS=A3c.Cod_CAsS "
                              "JOIN %3 CAsS ON CAsS.Cod_Unit=A3c.Cod_Unit AND CAsS.Anul=A3c.An AND CAsS.Luna=A3c.Ln AND "
                              "CAsS.Cod_CAsS=A3c.Cod_CAsS WHERE ")
                   .arg(table("XAs3c"), table("XAs3a"), table("CaseAsS")) +
               monthOf(QStringLiteral("A3c")) +
               QStringLiteral(" GROUP BY A3c.Ln,A3c.An,A3c.Cod_CAsS,CAsS.Codif,A3c.SDLA,A3c.SVTA,A3c.NRep,A3c.PRep");
    });
}

DBFLayout GetStruExpDBF_AsS3c_2006L01() {
    return declarations::HealthFileLayout(corvalt::schema::kHealthFunds, k3c2006L01);
}

DBFLayout GetStruExpDBF_AsS3c_2007L10() {
    return declarations::HealthFileLayout(corvalt::schema::kHealthFunds, k3c2007L10);
}

}  // namespace mod_ExpDecAsS

}  // namespace corvalt::declarations
