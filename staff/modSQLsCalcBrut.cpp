// The pay results of one employee, from the current row of the payroll run's (or
// the pay sheet's) recordset: two statements for pCorvalt, two for pExtensii.
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBSavepoint.h"
#include "data/DBStatement.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "staff/ModSQLs.h"
#include "staff/ModSQLsCommon.h"

namespace ModSQLs {

using namespace internal;

namespace {

using Columns = std::initializer_list<const char*>;

// One statement as it is prepared ("<column>=?" and the WHERE clause's keys as
// markers) with the values of the current employee, in order.
struct Shape {
    Update u;
    std::vector<corvalt::Value> values;
    explicit Shape(const QString& table) : u(table) {}
    void set(const QString& column, const corvalt::Value& v) {
        u.set(column, QStringLiteral("?"));
        values.push_back(v);
    }
    // " WHERE <a>=? AND <b>=?..." with the keys in the order given.
    void where(std::initializer_list<std::pair<const char*, corvalt::Value>> keys) {
        QString w = QStringLiteral(" WHERE ");
        bool first = true;
        for (const auto& [column, v] : keys) {
            if (!first) w += QStringLiteral(" AND ");
            first = false;
            w += QLatin1String(column) + QStringLiteral("=?");
            values.push_back(v);
        }
        u.finish(w);
    }
};

// The field's value, as a number; Null raises 94 naming the field.
corvalt::Value fieldValue(const stravon::DBRecordset& rs, const QString& field) {
    const corvalt::Value v = rs.Fields()->Item(field)->Value();
    if (v.isNull())
        throw corvalt::ValueError(corvalt::ValueError::InvalidUseOfNull,
                                  QStringLiteral("Campul ") + field + QStringLiteral(" este Null"));
    if (v.isNumeric()) return v;
    return corvalt::Value(number(v).toDouble());
}

// "<column>=<field of the same name>" for each column.
void fields(Shape& u, const stravon::DBRecordset& rs, Columns columns) {
    for (const char* c : columns) {
        const QString column = QLatin1String(c);
        u.set(column, fieldValue(rs, column));
    }
}

corvalt::Value marcaOf(const stravon::DBRecordset& rs) {
    return corvalt::Value(fieldValue(rs, QStringLiteral("Marca")).toInt32());
}

// Unit, year, month and employee of the month context.
void monthWhere(Shape& u, const stravon::DBRecordset& rs) {
    u.where({{"Cod_Unit", corvalt::Value(CCod_Unit)},
             {"Anul", corvalt::Value(GCf_A_s)},
             {"Luna", corvalt::Value(GCf_L_s)},
             {"Marca", marcaOf(rs)}});
}

Shape corvaltResults(const stravon::DBRecordset& rs) {
    Shape u(DBUtils::MonthTable(QStringLiteral("Corvalt")));
    fields(u, rs, {"Norma", "zCon_Ntot", "zCon_Etot", "CfDedC"});
    if (on(GCf_ModImp)) fields(u, rs, {"DedPersMax"});
    fields(u, rs,
           {"CheltProf", "CheltProfEf", "DedPersBz", "DedPersBzEf", "DedPersSupli", "DedPersSupliEf",
            "DedSupli", "DedSupliEf", "Salar"});
    // A negotiated salary of 0 takes the salary.
    const corvalt::Value salNeg = fieldValue(rs, QStringLiteral("SalNeg"));
    u.set(QStringLiteral("SalNeg"),
          salNeg.toDouble() == 0 ? fieldValue(rs, QStringLiteral("Salar")) : salNeg);
    fields(u, rs,
           {"SalBaza",   "TarifOrar",  "TOMed",       "TOLun",      "SalLuna",     "OreEfLuc",  "ZileEfLuc",
            "SalEfLuc",  "CuTichMasa", "ExcTichMasa", "NrTichMasa", "ValTichMasa", "SumSpPerm", "SumSpNepe",
            "LeiSpPerm", "LeiSpNepe",  "Diferente",   "LZStudii",   "LeiStudii",   "zSuspClc",  "zSuspMan",
            "zSuspTot",  "ZB_Cal",     "ZB_LNp",      "ZB_Uni",     "LB_Uni",      "ZB_CAS",    "LB_CAS",
            "ZB_ICop",   "LB_ICop",    "Brut_r",      "Brut",       "CastigBrut"});
    if (GCf_DimBrutL118 > 0) fields(u, rs, {"ValBrutDimL118", "ValCastigBrutDimL118"});
    fields(u, rs, {"Baza_CiSom",       "CiSom",
                   "Baza_CiAsS",       "CiAsS",
                   "Baza_FdGar",       "Baza_CAsM",
                   "Baza_CiCAS",       "zBcCASFB",
                   "Bc_CiCASFB",       "CiCAS",
                   "VenitNet",         "VenitBC",
                   "ImpozitLC",        "Impozit",
                   "ImpozitScutit",    "AltePlati",
                   "Disponibil",       "DeRetinut",
                   "Retineri",         "RestPlata",
                   "BzCAS_Oug32018",   "BzCAsS_Oug32018",
                   "CAS_Oug32018",     "CAsS_Oug32018",
                   "CAsSDed_Oug32018", "BzCAS_Oug82018",
                   "zCAS_Oug82018",    "BenefFC",
                   "ScutImpA",         "MotivScutImpA",
                   "BzCASS_CFC",       "CASS_CFC",
                   "BzCAS_CFC",        "CAS_CFC",
                   "BzCASS_FFC",       "CASS_FFC",
                   "BzCAS_FFC",        "CAS_FFC",
                   "LB_BCCiAsS",       "BzCAS_ORD162022",
                   "CAS_ORD162022",    "BzCASS_ORD162022",
                   "CASS_ORD162022"});
    monthWhere(u, rs);
    return u;
}

Shape corvaltDeductions(const stravon::DBRecordset& rs) {
    Shape u(DBUtils::MonthTable(QStringLiteral("Corvalt")));
    fields(u, rs, {"SumaDedCAS",         "SumaDedCASS",          "SumaDedImp",         "SumaDedCAM",
                   "LeiMobilitateDedLC", "LeiHranaDedLC",        "LeiChirieDedLC",     "LeiTurismDedLC",
                   "LeiPensieDedLC",     "LeiSanatateDedLC",     "LeiTeleMuncaDedLC",  "LeiSportDedLC",
                   "LeiEduUnitateDed",   "LeiSportAngajatDedLC", "LeiEDUAngajatDed",   "CASPlUnitate",
                   "CASSPlUnitate",      "ImpPLUnitate",         "DiurnaRO_zile",      "DiurnaRO_total",
                   "DiurnaRO_ded",       "DiurnaStrain_zile",    "DiurnaStrain_total", "DiurnaStrain_ded",
                   "DiurnaTotal_ded"});
    monthWhere(u, rs);
    return u;
}

Shape extensiiSlots(const stravon::DBRecordset& rs) {
    Shape u(DBUtils::MonthTable(QStringLiteral("Extensii")));
    for (int n = 0; n < 10; ++n)
        for (const char* stem : {"Pr_SalBz", "SalBz"}) {
            const QString column = QLatin1String(stem) + QString::number(n);
            u.set(column, fieldValue(rs, column));
        }
    for (int n = 0; n < 30; ++n)
        for (const char* stem : {"Ore_Sp", "Pr_Sp", "Sum_Sp", "SFL_Sp", "SFZ_Sp", "Lei_Sp"}) {
            const QString column = QLatin1String(stem) + QString::number(n);
            u.set(column, fieldValue(rs, column));
        }
    u.where({{"Marca", marcaOf(rs)},
             {"Cod_Unit", corvalt::Value(CCod_Unit)},
             {"Anul", corvalt::Value(GCf_A_s)},
             {"Luna", corvalt::Value(GCf_L_s)}});
    return u;
}

Shape extensiiResults(const stravon::DBRecordset& rs) {
    Shape u(DBUtils::MonthTable(QStringLiteral("Extensii")));
    fields(
        u, rs,
        {"PrAva",      "AvaPlan",    "OreZLib",    "LeiZLib",    "OreCuOra",    "LeiOra",       "LeiCuOra",
         "OreNoapte",  "PremAva5",   "LeiNoapte",  "OreGarda",   "OreGarda2",   "OreGarda3",    "OreGarda4",
         "LeiGarda",   "OreSup0",    "OreSup1",    "OreSup2",    "LeiSupli",    "OreAcord",     "LeiAcord",
         "OreRegie",   "LeiRegie",   "RealBN",     "Realiz",     "ProcReal",    "LeiReal",      "ZEvFam",
         "LZEvFam",    "LeiEvFam",   "ZOblig",     "LZOblig",    "LeiOblig",    "OreIntre",     "PrIntre",
         "LeiIntre",   "ZSoTeh",     "LeiSoTeh",   "Zile75",     "LZ75",        "Lei_75",       "Zile75Plus",
         "LZ75Plus",   "Lei_75Plus", "ZileTM",     "LZTM",       "LeiTM",       "ZDeleg",       "LZDeleg",
         "ODeleg",     "LODeleg",    "LeiDeleg",   "OreReduse",  "BzOreReduse", "LeiOreReduse", "OreGreva",
         "ProcAdaos",  "Adaos",      "ProcDimin",  "Dimin",      "ProcPenal",   "Penal",        "PremBrut1",
         "PremAva1",   "PremBrut2",  "PremAva2",   "PremNet",    "DifPrem",     "BzConc",       "ZConc",
         "MedZCo1",    "MedZCo2",    "LeiConc",    "Stimulente", "PremProc",    "PremVac",      "VBCPremVac",
         "ImpPremVac", "PremCon",    "PremConNet", "PremAn",     "VBCPremAn",   "ImpPremAn",    "Benef",
         "VBCBenef",   "ImpBenef",   "SumeScutImp"});
    if (on(GCf_ModImp))
        fields(u, rs,
               {"AlteDed", "PrimaSanDedLC", "AlteDedSP", "AlteDedEf", "PrimaSanDedLCEf", "PrimaSanDedLCSP",
                "CotSind"});
    fields(u, rs, {"RestPlCard", "SalBaza_L118", "Net_nec"});
    monthWhere(u, rs);
    return u;
}

// The four statements prepared on the connection, kept while their texts stay the
// same (table names and the groups the configuration switches on), so that the
// run compiles them once and binds each employee's values.
struct Prepared {
    std::weak_ptr<stravon::DBConnection> conn;
    std::unique_ptr<stravon::DBStatement> statements[4];
};

stravon::DBStatement& prepared(int i, const QString& sql) {
    static Prepared cache;
    if (cache.conn.lock() != DBConn) {
        for (auto& st : cache.statements) st.reset();
        cache.conn = DBConn;
    }
    auto& st = cache.statements[i];
    if (!st || st->SQL() != sql) st = std::make_unique<stravon::DBStatement>(DBConn, sql);
    return *st;
}

}  // namespace

bool UpdCalcBrut(const stravon::DBRecordset& rcs, corvalt::Error* failure) {
    Dump dump("UpdCalcBrut.txt", "UpdCalcBrut");
    QString marca;
    try {
        if (!DBConn)
            throw corvalt::Error(91, QStringLiteral("UpdCalcBrut"), QStringLiteral("Conexiune inexistenta"));
        marca = rcs.Fields()->Item(QStringLiteral("Marca"))->Value().toText();
        Shape shapes[4] = {corvaltResults(rcs), corvaltDeductions(rcs), extensiiSlots(rcs),
                           extensiiResults(rcs)};
        stravon::DBStatement* statements[4];
        for (int i = 0; i < 4; ++i) {
            statements[i] = &prepared(i, shapes[i].u.text());
            statements[i]->BindAll(shapes[i].values);
        }
        // The texts with their values written in, for the dump and the trace only.
        if (TestMode) {
            dump.line(QStringLiteral("SqlStmtCorvalt="), statements[0]->Text());
            dump.line(QStringLiteral("SqlStmtExtSBzSp="), statements[2]->Text());
            dump.line(QStringLiteral("SqlStmtExtensii="), statements[3]->Text());
        }
        {
            // The employee's four statements stay together: all kept or none.
            stravon::DBSavepoint unit(*DBConn);
            for (stravon::DBStatement* st : statements) {
                modApp::WriteExecLog([st] { return st->Text(); });
                st->Execute();
            }
            unit.Release();
        }
        dump.close();
        return true;
    } catch (const corvalt::Error& e) {
        if (failure) *failure = e;
        Host().logError(QStringLiteral("[EROARE] ModSQL::UpdCalcBrut="), e.description());
        Host().messageBox(QStringLiteral("Eroare la generarea sirului de update/update CalcBrut - Marca:") +
                              marca + QStringLiteral(" - eroare") + kBoxBreak + e.numberAndDescription(),
                          kTitle, 16);
    }
    return false;
}

}  // namespace ModSQLs
