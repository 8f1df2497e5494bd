// The client tables that stand for the hospital's six statement functions
// (Statinfluenta2015Sept, StatInfluente_2015_2018, Statinfluenta_2015_2017_2018_2019_2021,
// StatInfluente_DinSept2022, StatInfluente_Din2023, LstGarzi_Din2023): one table of the
// same name per function, keyed by unit, year and month, with the columns the lists
// read. The client's own procedure or import fills them; the program computes nothing
// in them. Shared by the schema step and the hospital plug-in's lists.
#pragma once

#include <QString>

#include <vector>

namespace corvalt::schema::hospital {

enum class FieldKind { Int, Text, Money };

struct Field {
    QString name;
    FieldKind kind;
};

struct InfluenceTable {
    const char* name;
    const char* sortColumn;
    std::vector<Field> fields;  // after Cod_Unit, Anul, Luna
};

// The 91 fields of the 2015 to 2021 statement, in the order of its columns.
inline constexpr const char* kTbcFields[91] = {
    "A_nrCrt", "B_Nume", "C_Functia", "D_SalBazaSept2015", "E_SalBazaOct2015", "F_SalBazaDec2017",
    "G_SalBazaian2018", "H_SalBazaDec2018", "I_SalBazaDec2019", "J_SalBazaDec2021", "K_NrZile",
    "L_ZileLucrate", "M_ZileCO", "N_OreZNL", "O", "P_OreGarda175", "Q_OreGarda200", "R_SalBazaEf_2015",
    "S_IndemnCO_2015", "T_SalSpor_2015", "U_ValOre100_2015", "V_SpTura_2015", "W_SCDP_2015", "X_SCDPLucr_2015",
    "Y_SCD_2015", "Z_SCDLucr_2015", "AA_SpBlocOp_2015", "AB_Diferente_2015", "AC_ValGarda140_2015",
    "AD_ValGarda190_2015", "AE_SalBrut35_2015", "AF_SalBrutSept_2015", "AG_SalBazaEf_Dec2017",
    "AH_IndemnCO_Dec2017", "AI_SalSpor_Dec2017", "AJ_ValOre100_Dec2017", "AK_SpTura_Dec2017",
    "AL_SCDP_Dec2017", "AM_SCDPLucr_Dec2017", "AN_SCD_Dec2017", "AO_SCDLucr_Dec2017", "AP_SpBlocOp_Dec2017",
    "AQ_Diferente_Dec2017", "AR_ValGarda145_Dec2017", "AS_ValGarda195_Dec2017", "AT_SalBrut_Dec2017",
    "AU_SalBazaEf_Ian2018", "AV_IndemnCO_Ian2018", "AW_SalSpor_Ian2018", "AX_ValOre100_Ian2018",
    "AY_SpTura_Ian2018", "AZ_SCDP_Ian2018", "BA_SCDPLucr_Ian2018", "BB_SCD_Ian2018", "BC_SCDLucr_Ian2018",
    "BD_SpBlocOp_Ian2018", "BE_Diferente_Ian2018", "BF_ValGarda145_Ian2018", "BG_ValGarda195_Ian2018",
    "BH_SalBrut_Ian2018", "BI_SalBazaEf_Dec2018", "BJ_IndemnCO_Dec2018", "BK_ValOre100_Dec2018",
    "BL_SpTura_Dec2018", "BM_SCDP_Dec2018", "BN_SCDPLucr_Dec2018", "BO_SCD_Dec2018", "BP_SCDLucr_Dec2018",
    "BQ_SpBlocOp_Dec2018", "BR_Diferente_Dec2018", "BS_SalBrut_Dec2018", "BT_SalBazaEf_Dec2019",
    "BU_SalBazaEf_Dec2021", "BV_IndemnCO_Dec2019", "BW_IndemnCO_Dec2021", "BX_SalBrut_Dec2019",
    "BY_SalBrut_Dec2021", "BZ_SalBrut_2022", "CA", "CB_TotalInfl", "CC_Art38Alin2LitA_L153",
    "CD_Art38Alin3LitG_L153", "CE", "CF", "CG", "CH", "CI", "CJ", "CK", "CL", "Marca"
};

// The amounts of the 2015 statement, after marca, nume, functia and Sectia.
inline constexpr const char* k2015Amounts[26] = {
    "SalariuIncadrare", "Sal_bz", "Sal_bz_2015", "Inf_sal", "Sal_spor", "Sal_spor2015", "Indice_Spor", "Spor",
    "Spor2015", "InfSp", "SporOu147", "IHrana", "IndDetasare", "SporCovid75", "BrutFaraCM", "BrutFaraCM2015",
    "InfBrut", "CMFU", "CMFU2015", "InfCMFU", "SalBaza", "salBaza2015", "IndSGrila", "CAM", "Cote", "InfCote"};

// The base salaries of the reference months that close the Pelmar rows.
inline constexpr const char* kPelmarBases[4] = {"SalBaza201509", "SalBaza201712", "SalBaza201801", "SalBaza"};

inline std::vector<InfluenceTable> InfluenceTables() {
    auto numbered = [](std::vector<Field>& to, int from, int last, FieldKind kind) {
        for (int i = from; i <= last; ++i) to.push_back({QStringLiteral("C%1").arg(i), kind});
    };
    std::vector<InfluenceTable> t;

    InfluenceTable s2015{"Statinfluenta2015Sept", "Sectia, nume", {}};
    s2015.fields = {{QStringLiteral("marca"), FieldKind::Int},
                    {QStringLiteral("nume"), FieldKind::Text},
                    {QStringLiteral("functia"), FieldKind::Text},
                    {QStringLiteral("Sectia"), FieldKind::Text}};
    for (const char* a : k2015Amounts) s2015.fields.push_back({QLatin1String(a), FieldKind::Money});
    t.push_back(s2015);

    InfluenceTable s2018{"StatInfluente_2015_2018", "nrcrt", {}};
    s2018.fields = {{QStringLiteral("nrcrt"), FieldKind::Int}, {QStringLiteral("nume"), FieldKind::Text}};
    numbered(s2018.fields, 1, 16, FieldKind::Money);
    s2018.fields.push_back({QStringLiteral("marca"), FieldKind::Int});
    s2018.fields.push_back({QStringLiteral("Gradatia"), FieldKind::Text});
    s2018.fields.push_back({QStringLiteral("functia"), FieldKind::Text});
    for (const char* b : {"SalBaza", "SalBaza201509", "SalBaza201712", "SalBaza201801", "SalBaza201803"})
        s2018.fields.push_back({QLatin1String(b), FieldKind::Money});
    t.push_back(s2018);

    InfluenceTable tbc{"Statinfluenta_2015_2017_2018_2019_2021", "a_nrcrt", {}};
    for (const char* f : kTbcFields) {
        const QString n = QLatin1String(f);
        const FieldKind kind = n == QLatin1String("A_nrCrt") || n == QLatin1String("Marca") ? FieldKind::Int
                               : n == QLatin1String("B_Nume") || n == QLatin1String("C_Functia") ? FieldKind::Text
                                                                                                  : FieldKind::Money;
        tbc.fields.push_back({n, kind});
    }
    t.push_back(tbc);

    for (const auto& [name, last] : {std::pair{"StatInfluente_DinSept2022", 27}, std::pair{"StatInfluente_Din2023", 41}}) {
        InfluenceTable p{name, "c0", {}};
        p.fields.push_back({QStringLiteral("C0"), FieldKind::Int});
        numbered(p.fields, 1, 4, FieldKind::Text);
        numbered(p.fields, 5, last, FieldKind::Money);
        p.fields.push_back({QStringLiteral("marca"), FieldKind::Int});
        for (const char* b : kPelmarBases) p.fields.push_back({QLatin1String(b), FieldKind::Money});
        t.push_back(p);
    }

    // The on-call statement: the row number, the person's texts, and for each category
    // the dates (text), the count and the amount.
    InfluenceTable garzi{"LstGarzi_Din2023", "c1", {}};
    garzi.fields.push_back({QStringLiteral("C1"), FieldKind::Int});
    for (int i = 2; i <= 19; ++i) {
        const bool text = i <= 6 || i == 8 || i == 11 || i == 14 || i == 18;
        garzi.fields.push_back({QStringLiteral("C%1").arg(i), text ? FieldKind::Text : FieldKind::Money});
    }
    t.push_back(garzi);
    return t;
}

}  // namespace corvalt::schema::hospital
