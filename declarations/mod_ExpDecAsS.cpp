#include "declarations/mod_ExpDecAsS.h"

#include <QStringList>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "declarations/modDeclAsS.h"
#include "platform/host/Logger.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/wfActions.h"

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

struct Spec {
    const char* name;
    char type;
    int length;
};

DBFLayout layout(std::initializer_list<Spec> specs) {
    DBFLayout out;
    for (const Spec& s : specs) out.push_back(DBFField{QLatin1String(s.name), QString(QLatin1Char(s.type)), s.length, 0});
    return out;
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
        return QStringLiteral("SELECT A.An,A.Ln,%1,%2,%3,%4,%5,A.CNP,A.Nume,A.Prenume,FN_CORV_GetTipAsig(%6,A.CtgAs),A.Ang,"
                              "A.Pl,A.SDT,A.SDL,A.SVT,A.SVL,%7,%8 FROM %9 A WHERE ")
                   .arg(e.cf, e.cnpa, e.rj, e.rn, e.ra)
                   .arg(modDeclAsS::Period())
                   .arg(e.nrep, e.prep, table("XAs3a")) +
               monthOf(QStringLiteral("A")) + fundFilter(QStringLiteral("A"), aCod_CAsS) +
               QStringLiteral(" ORDER BY A.Nume,A.Prenume,A.CNP");
    });
}

std::shared_ptr<stravon::DBRecordset> GetRcsExp_AsS3a_2007L10(int16_t aCod_CAsS, int16_t aExtinsa) {
    return query("GetRcsExp_AsS3a_2007L10", "AsS3a", "2007L10", [&] {
        const Employer e = employer(aCod_CAsS);
        return QStringLiteral("SELECT A.Ln,A.An,%1,%2,%3,%4,A.CNP,A.Nume,A.Prenume,FN_CORV_GetTipAsig(%5,A.CtgAs),A.Ang,"
                              "A.Pl,A.SDL,A.SVL,%6,%7%8 FROM %9 A WHERE ")
                   .arg(e.cfText, e.rj, e.rn, e.ra)
                   .arg(modDeclAsS::Period())
                   .arg(e.nrep, e.prep, aExtinsa > 0 ? QStringLiteral(",A.Baza,A.CAS_Asig") : QString(), table("XAs3a")) +
               monthOf(QStringLiteral("A")) + fundFilter(QStringLiteral("A"), aCod_CAsS) +
               QStringLiteral(" ORDER BY A.Nume,A.Prenume,A.CNP");
    });
}

DBFLayout GetStruExpDBF_AsS3a_2006L01() {
    return layout({{"AN", 'N', 4},       {"LN", 'N', 2},    {"CF", 'N', 10},   {"CNPA", 'N', 13}, {"RJ", 'C', 3},
                   {"RN", 'N', 5},       {"RA", 'N', 4},    {"CNP", 'N', 13},  {"NUME", 'C', 30}, {"PRENUME", 'C', 30},
                   {"CAT", 'C', 3},      {"ANG", 'D', 8},   {"PL", 'D', 8},    {"SDT", 'N', 12},  {"SDL", 'N', 12},
                   {"SVT", 'N', 12},     {"SVL", 'N', 12},  {"NREP", 'C', 30}, {"PREP", 'C', 30}});
}

DBFLayout GetStruExpDBF_AsS3a_2007L10(int16_t aExtinsa) {
    DBFLayout l = layout({{"LN", 'N', 2},      {"AN", 'N', 4},   {"CF", 'C', 13},   {"RJ", 'C', 3},
                          {"RN", 'N', 5},      {"RA", 'N', 4},   {"CNP", 'N', 13},  {"NUME", 'C', 30},
                          {"PRENUME", 'C', 30}, {"CAT", 'C', 3},  {"ANG", 'D', 8},   {"PL", 'D', 8},
                          {"SDL", 'N', 12},    {"SVL", 'N', 12}, {"NREP", 'C', 30}, {"PREP", 'C', 30}});
    if (aExtinsa > 0) {
        l.push_back(DBFField{QStringLiteral("BAZA"), QStringLiteral("N"), 12, 0});
        l.push_back(DBFField{QStringLiteral("CAS_ASIG"), QStringLiteral("C"), 2, 0});
    }
    return l;
}

// ---- Annex b

std::shared_ptr<stravon::DBRecordset> GetRcsExp_AsS3b_2006L01(int16_t aCod_CAsS) {
    return query("GetRcsExp_AsS3b_2006L01", "AsS3b", "2006L01", [&] {
        const Employer e = employer(aCod_CAsS);
        return QStringLiteral("SELECT A3b.An,A3b.Ln,%1,%2,%3,%4,%5,A3a.CNP,A3b.CNPC,A3b.NumeC,A3b.PrenumeC,A3b.TipCoAs,%6,%7 "
                              "FROM %8 A3a JOIN %9 A3b ON A3b.Cod_Unit=A3a.Cod_Unit AND A3b.An=A3a.An AND A3b.Ln=A3a.Ln "
                              "AND A3b.Marca=A3a.Marca WHERE ")
                   .arg(e.cf, e.cnpa, e.rj, e.rn, e.ra, e.nrep, e.prep, table("XAs3a"), table("XAs3b")) +
               monthOf(QStringLiteral("A3a")) + fundFilter(QStringLiteral("A3a"), aCod_CAsS) +
               QStringLiteral(" ORDER BY A3a.CNP");
    });
}

std::shared_ptr<stravon::DBRecordset> GetRcsExp_AsS3b_2007L10(int16_t aCod_CAsS) {
    return query("GetRcsExp_AsS3b_2007L10", "AsS3b", "2007L10", [&] {
        const Employer e = employer(aCod_CAsS);
        return QStringLiteral("SELECT A3b.Ln,A3b.An,%1,%2,%3,%4,A3a.CNP,A3b.CNPC,A3b.NumeC,A3b.PrenumeC,"
                              "FN_CORV_GetTipCoAs(A3b.TipCoAs),%5,%6 FROM %7 A3a JOIN %8 A3b ON A3b.Cod_Unit=A3a.Cod_Unit "
                              "AND A3b.An=A3a.An AND A3b.Ln=A3a.Ln AND A3b.Marca=A3a.Marca WHERE ")
                   .arg(e.cfText, e.rj, e.rn, e.ra, e.nrep, e.prep, table("XAs3a"), table("XAs3b")) +
               monthOf(QStringLiteral("A3a")) + fundFilter(QStringLiteral("A3a"), aCod_CAsS) +
               QStringLiteral(" ORDER BY A3a.CNP");
    });
}

DBFLayout GetStruExpDBF_AsS3b_2006L01() {
    return layout({{"AN", 'N', 4},   {"LN", 'N', 2},     {"CF", 'N', 10},    {"CNPA", 'N', 13}, {"RJ", 'C', 3},
                   {"RN", 'N', 5},   {"RA", 'N', 4},     {"CNP", 'N', 13},   {"CNPC", 'N', 13}, {"NUMEC", 'C', 30},
                   {"PRENUMEC", 'C', 30}, {"TIPC", 'C', 3}, {"NREP", 'C', 30}, {"PREP", 'C', 30}});
}

DBFLayout GetStruExpDBF_AsS3b_2007L10() {
    return layout({{"LN", 'N', 2},       {"AN", 'N', 4},    {"CF", 'C', 13},    {"RJ", 'C', 3},   {"RN", 'N', 5},
                   {"RA", 'N', 4},       {"CNP", 'N', 13},  {"CNPC", 'N', 13},  {"NUMEC", 'C', 30},
                   {"PRENUMEC", 'C', 30}, {"TIPC", 'C', 3}, {"NREP", 'C', 30},  {"PREP", 'C', 30}});
}

// ---- Annex c

std::shared_ptr<stravon::DBRecordset> GetRcsExp_AsS3c_2006L01(int16_t aCod_CAsS) {
    return query("GetRcsExp_AsS3c_2006L01", "AsS3c", "2006L01", [&] {
        const Employer e = employer(aCod_CAsS);
        return QStringLiteral("SELECT C.An,C.Ln,%1,%2,%3,%4,%5,C.DLich,C.SDTA,C.SDLA,C.SVTA,C.SVLA,C.NRep,C.PRep FROM %6 C "
                              "WHERE ")
                   .arg(e.cf, e.cnpa, e.rj, e.rn, e.ra, table("XAs3c")) +
               monthOf(QStringLiteral("C")) + QStringLiteral(" AND C.Cod_CAsS=%1").arg(aCod_CAsS);
    });
}

std::shared_ptr<stravon::DBRecordset> GetRcsExp_AsS3c_2007L10(int16_t aCod_CAsS) {
    return query("GetRcsExp_AsS3c_2007L10", "AsS3c", "2007L10", [&] {
        const Employer e = employer(aCod_CAsS);
        return QStringLiteral("SELECT A3c.Ln,A3c.An,%1,%2,%3,%4,CAsS.Codif,A3c.SDLA,A3c.SVTA,COALESCE(SUM(COALESCE(A3a.SDL,0)),0),"
                              "COALESCE(SUM(COALESCE(A3a.SVL,0)),0),A3c.NRep,A3c.PRep FROM %5 A3c JOIN %6 A3a ON "
                              "A3a.Cod_Unit=A3c.Cod_Unit AND A3a.An=A3c.An AND A3a.Ln=A3c.Ln AND A3a.Cod_CAsS=A3c.Cod_CAsS "
                              "JOIN %7 CAsS ON CAsS.Cod_Unit=A3c.Cod_Unit AND CAsS.Anul=A3c.An AND CAsS.Luna=A3c.Ln AND "
                              "CAsS.Cod_CAsS=A3c.Cod_CAsS WHERE ")
                   .arg(e.cfText, e.rj, e.rn, e.ra, table("XAs3c"), table("XAs3a"), table("CaseAsS")) +
               monthOf(QStringLiteral("A3c")) +
               QStringLiteral(" GROUP BY A3c.Ln,A3c.An,A3c.Cod_CAsS,CAsS.Codif,A3c.SDLA,A3c.SVTA,A3c.NRep,A3c.PRep");
    });
}

DBFLayout GetStruExpDBF_AsS3c_2006L01() {
    return layout({{"AN", 'N', 4},     {"LN", 'N', 2},    {"CF", 'N', 10},   {"CNPA", 'N', 13}, {"RJ", 'C', 3},
                   {"RN", 'N', 5},     {"RA", 'N', 4},    {"DLICH", 'D', 8}, {"SDTA", 'N', 12}, {"SDLA", 'N', 12},
                   {"SVTA", 'N', 12},  {"SVLA", 'N', 12}, {"NREP", 'C', 30}, {"PREP", 'C', 30}});
}

DBFLayout GetStruExpDBF_AsS3c_2007L10() {
    return layout({{"LN", 'N', 2},        {"AN", 'N', 4},       {"CF", 'C', 13},      {"RJ", 'C', 3},
                   {"RN", 'N', 5},        {"RA", 'N', 4},       {"CAS_Asig", 'C', 2}, {"SDLA", 'N', 12},
                   {"SVTA", 'N', 12},     {"SDL_Asig", 'N', 12}, {"SVT_Asig", 'N', 12}, {"NREP", 'C', 30},
                   {"PREP", 'C', 30}});
}

}  // namespace mod_ExpDecAsS
