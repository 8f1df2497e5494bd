/*
 * Describes the month's calculation parameters in one table and, driven by it, reads, compares and
 * saves the month's CfgLuna row. Values travel as an Entered map keyed by column name: EnteredOf
 * fills it from a row, UpdateCfgLunaSql turns it into the UPDATE, and convertAll with
 * applyConverted carries it into the program-wide values. SaveMonthParams joins these steps in one
 * transaction: statements are composed first, then the month is entered and locked, the row
 * written and read back, and the program-wide values changed only after the commit. Column names
 * must be spelt alike in Params and WriteOrder, because the map is searched by them.
 */
#include "setup/CfgPLData.h"

#include <QLocale>

#include <cmath>

#include "data/DBConnection.h"
#include "platform/value/Error.h"
#include "setup/CfgControls.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/MonthParams.h"
#include "shell/modGenerals.h"

namespace corvalt::setup {

using corvalt::Value;

}  // namespace corvalt::setup

namespace corvalt::setup::cfgpl {

namespace {

// Accessors of the program-wide values, one form per type of value.
#define CFG_VALUE(g) [] { return Value(g); }, [](const Value& v) { g = v; }
// Each of these macros expands to two lambdas parted by a comma, which fill the getter and the
// setter at the end of a Param. The setter narrows to the type of the program-wide variable, so
// the macro has to match how that variable is declared.
#define CFG_INT(g) [] { return Value(g); }, [](const Value& v) { g = v.toInt16(); }
#define CFG_SINGLE(g) [] { return Value(g); }, [](const Value& v) { g = v.toSingle(); }
#define CFG_CUR(g) [] { return Value(g); }, [](const Value& v) { g = v.toCurrency(); }
#define CFG_QSTR(g) [] { return Value(g); }, [](const Value& v) { g = v.toText(); }

const char* const kYesNo = "0-NU;1-DA";

// NUM1, BOX1 and CUR2 fill the members of Param by position, so a change to the order of its
// members has to be made here and in the entries written out in full. NUM1 and BOX1 keep a double
// and differ in when the box is reformatted; BOX1 also fixes the decimals at 0. CUR2 keeps a
// currency amount.
#define NUM1(col, ctl, cap, dec, len, g)                                                                     \
    Param {                                                                                                  \
        col, ctl, cap, 1, Kind::Number, dec, len, nullptr, Reformat::WhenNumber, Conv::Decimal, CFG_VALUE(g) \
    }
#define BOX1(col, ctl, cap, len, g)                                                                    \
    Param {                                                                                            \
        col, ctl, cap, 1, Kind::Number, 0, len, nullptr, Reformat::Always, Conv::Decimal, CFG_VALUE(g) \
    }
#define CUR2(col, ctl, cap, dec, len, g)                                                                \
    Param {                                                                                             \
        col, ctl, cap, 2, Kind::Number, dec, len, nullptr, Reformat::Always, Conv::Currency, CFG_CUR(g) \
    }

}  // namespace

// The position in this list ties convertAll to applyConverted: the value at index i belongs to the
// parameter at index i. A new parameter also needs its column in WriteOrder with the same
// spelling; otherwise the save does not write it, EnteredOf leaves it out for a stored row, and
// its program-wide value then becomes 0 or null. The list is built once, at the first call, and
// the accessors read the program-wide values at the time they are called.
const std::vector<Param>& Params() {
    static const std::vector<Param> params = {
        {"ZiNorm", "DBtx_ZiNorm", "Numar zile lucratoare:", 1, Kind::Number, 0, 2, nullptr, Reformat::Always,
         Conv::Integer, CFG_INT(GCf_ZiNorm)},
        {"NMZL", "TxFm_NMZL", "Numar mediu zile lucratoare:", 1, Kind::Number, 3, 6, nullptr,
         Reformat::WhenNumber, Conv::Single, CFG_SINGLE(GCf_NMZL)},
        NUM1("C_CAS1", "TxFm_CAS1", "C.A.S. pentru conditii (%) / speciale :", 2, 5, GCf_C_CAS1),
        NUM1("C_CAS2", "TxFm_CAS2", "/ deosebite :", 2, 5, GCf_C_CAS2),
        NUM1("C_CAS3", "TxFm_CAS3", "/ normale :", 2, 5, GCf_C_CAS3),
        NUM1("C_CASin", "TxFm_CASin", "Procent C.A.S. individual (%) :", 2, 5, GCf_C_CASin),
        NUM1("C_CASambp", "TxFm_CAmBp", "Procent contr. fond accid. munca si boli profesionale :", 3, 5,
             GCf_C_CASamBp),
        NUM1("pFUSan", "TxFm_pFUSan", "Procent contr. fond national unic de asigurari de sanatate :", 2, 5,
             GCf_pFUSan),
        BOX1("SalMed", "DBtx_SalMed", "Salar mediu:", 7, GCf_SalMed),
        {"CASplaf", "DBcb_CASplaf", "C.A.S. se plafoneaza :", 1, Kind::Combo, 0, 0,
         "0-Nu se plafoneaza;1-La angajat si angajator;2-La angajator", Reformat::None, Conv::Decimal,
         CFG_VALUE(GCf_CASplaf)},
        NUM1("NrSMed", "TxFm_NrSMed", "Nr. de salarii medii pt. plafonare:", 2, 4, GCf_NrSMed),
        {"CASSplaf", "DBcb_CASSplaf", "CASS se plafoneaza:", 1, Kind::Combo, 0, 0,
         "0-Nu se plafoneaza;1-La angajat si angajator;2-La angajator;3-La angajat", Reformat::None,
         Conv::Integer, CFG_INT(GCf_CASSplaf)},
        {"NrSMedASS", "TxFm_NrSMedASS", "Nr. de salarii medii pt. plafonare:", 1, Kind::Number, 2, 4, nullptr,
         Reformat::WhenNumber, Conv::Integer, CFG_INT(GCf_NrSMedASS)},
        BOX1("SalMin", "DBtx_SalMin", "Salar minim:", 7, GCf_SalMin),
        NUM1("NrSMin", "TxFm_NrSMin", "Nr. de salarii minime pt. plafonarea prest. din FNUAsS :", 2, 5,
             GCf_NrSMin),
        NUM1("Cu_Som", "TxFm_CuSom", "Contributia unitatii la fondul de somaj (%) / contractuali :", 2, 5,
             GCf_Cu_Som),
        NUM1("Cu_SomN", "TxFm_CuSomN", "/ necontractuali :", 2, 5, GCf_Cu_SomN),
        NUM1("pFGarS", "TxFm_pFGarS", "Contributia unitatii la fondul de garantare a salariilor (%) :", 2, 5,
             GCf_pFGarS),
        NUM1("Cu_AsS", "TxFm_CuAsS", "Contributia unitatii la fondul de asigurari de sanatate (%) :", 2, 5,
             GCf_Cu_AsS),
        NUM1("pCAsM", "TxFm_pCAsM", "Contributia asig. pentru munca (%) :", 2, 5, GCf_pCAsM),
        NUM1("Cu_ITM", "TxFm_CuITM", "Comision pentru camera de munca (%) :", 2, 5, GCf_Cu_ITM),
        NUM1("Ca_Som", "TxFm_CaSom", "Contributia angajatului la fondul de somaj (%) :", 2, 5, GCf_Ca_Som),
        NUM1("Ca_AsS", "TxFm_CaAsS", "Contributia angajatului la fondul de asigurari de sanatate (%) :", 2, 5,
             GCf_Ca_AsS),
        NUM1("Ca_Pen", "TxFm_CaPen", "Contributia angajatului la fondul de pensie suplimentara (%) :", 2, 5,
             GCf_Ca_Pen),
        BOX1("DedPersBz", "DBtx_DedPersBz", "Deducerea personala de baza :", 7, GCf_DedPersBz),
        NUM1("Pr_ChProf", "TxFm_PrChProf", "Cota de cheltuieli profesionale (%) :", 2, 5, GCf_Pr_ChProf),
        NUM1("PlfCDC", "TxFm_PlfCDC", "Plafonul coeficientului de deducere calculat :", 2, 4, GCf_PlfCDC),
        NUM1("Pr_DedSindi", "TxFm_PrDedSindi", "Procent deducere pentru (%) / sindicat :", 2, 5,
             GCf_Pr_DedSindi),
        NUM1("Pr_DedAsPro", "TxFm_PrDedAsPro", "/ asociatii profesionale :", 2, 5, GCf_Pr_DedAsPro),
        BOX1("LimDedPPriv", "DBtx_LimDedPPriv", "", 7, GCf_LimDedPPriv),
        BOX1("LimDedPS", "DBtx_LimDedPS", "", 7, GCf_LimDedPS),
        {"PretTichMasa", "DBtx_PretTichMasa", "Valoarea unui tichet de masa", 1, Kind::Number, 2, 5, nullptr,
         Reformat::Always, Conv::Decimal, CFG_VALUE(GCf_PretTichMasa)},
        {"TipAcoTichMasa", "DBcb_TipAcoTichMasa", "Tichetele de masa se acorda", 1, Kind::Combo, 0, 0,
         "0-In tichete;1-La rest de plata", Reformat::None, Conv::Integer, CFG_INT(GCf_TipAcoTichMasa)},
        {"TipRotTichMasa", "DBcb_TipRotTichMasa", "Mod calcul", 1, Kind::Combo, 0, 0,
         "0-rotunjire simpla la;1-rotunjire inversa;2-trunchiere la;3-majorare la", Reformat::None,
         Conv::Integer, CFG_INT(GCf_TipRotTichMasa)},
        {"ZecValTichMasa", "DBtx_ZecValTichMasa", "zecimale", 1, Kind::Number, 0, 2, nullptr, Reformat::None,
         Conv::Integer, CFG_INT(GCf_ZecValTichMasa)},
        {"IndemnLunaraHrana", "DBtx_IndemnLunaraHrana", "Indemnizatie lunara de hrana", 1, Kind::Number, 2, 7,
         nullptr, Reformat::WhenNumber, Conv::Currency, CFG_CUR(GCf_IndemnLunaraHrana)},
        NUM1("PCastigMed", "TxFm_PCastigMed", "Procent Castig Mediu(%) :", 2, 5, GCf_PCastigMed),
        {"BenefConstructii", "DBcb_BenefConstructii",
         "Beneficiaza facilitati constructii / agricultura / IT:", 1, Kind::Combo, 0, 0,
         "0-NU;1-Constructii;2-Agricultura;3-IT", Reformat::None, Conv::Decimal,
         CFG_VALUE(GCf_BenefConstructii)},
        BOX1("SalMinConstructii", "DBtx_SalMinConstructii", "Salar min constructii/agricultura/IT :", 7,
             GCf_SalMinConstructii),
        BOX1("SalMaxConstructii", "DBtx_SalMaxConstructii", "Salar max constructii/agricultura/IT :", 7,
             GCf_SalMaxConstructii),
        BOX1("SalMinStudiiSuperioare", "DBtx_SalMinStudiiSuperioare", "Salar minim studii superioare:", 7,
             GCf_SalMinStudiiSuperioare),
        NUM1("pCAsMConstructii", "TxFm_pCAsMConstructii", "CAM constructii/agricultura/IT (%) :", 4, 6,
             GCf_pCAsMConstructii),
        NUM1("C_CASinConstructii", "TxFm_CASinConstructii", "CAS constructii/agricultura/IT (%):", 2, 5,
             GCf_C_CASinConstructii),
        {"CuRecalculImpozit", "DBcb_RecalculImpozit", "Se recalculeaza impozitul:", 1, Kind::Combo, 0, 0,
         kYesNo, Reformat::None, Conv::Decimal, CFG_VALUE(GCf_curecalculimpozit)},
        {"TichetCadouNumerar", "DBcb_TichetCadouNumerar", "Tichetele cadou acordate numerar:", 1, Kind::Combo,
         0, 0, kYesNo, Reformat::None, Conv::Decimal, CFG_VALUE(GCf_tichetcadounumerar)},
        {"DenListeTichetCadou", "DBtx_DenListeTC", "Den in liste pentru tichet cadou:", 1, Kind::Text, 0, 20,
         nullptr, Reformat::None, Conv::Text, CFG_VALUE(GCf_denlistetichetcadou)},

        CUR2("VarstaDedSupli", "TxFm_VarstaDedSupli", "Varsta maxima pentru deducere suplimentara", 0, 5,
             GCf_VarstaDedSupli),
        CUR2("PrDedSupli", "TxFm_PrDedSupli", "Procent deducere suplimentara din salar minim", 2, 5,
             GCf_PrDedSupli),
        CUR2("SumaDedSupli", "TxFm_SumaDedSupli", "Suma deducere suplimentara / copil minor", 0, 5,
             GCf_SumaDedSupli),
        CUR2("SumaDedCAS", "TxFm_SumaDedCAS", "Suma max deductibila din CAS", 0, 5, GCf_SumaDedCAS),
        CUR2("SumaDedCASS", "TxFm_SumaDedCASS", "Suma max deductibila din CASS", 0, 5, GCf_SumaDedCASS),
        CUR2("SumaDedImp", "TxFm_SumaDedImp", "Suma max deductibila din Impozit", 0, 5, GCf_SumaDedIMP),
        CUR2("SumaDedCAM", "TxFm_SumaDedCAM", "Suma max deductibila din CAM", 0, 5, GCf_SumaDedCAM),
        CUR2("SalMax", "TxFm_SalMax", "Venit brut max pentru deducere", 0, 5, GCf_SalMax),
        CUR2("PrAlteDed", "DBtx_PrAlteDed", "Procent deducere", 2, 7, GCf_PrAlteDed),
        CUR2("MaxMobilitate", "DBtx_MaxMobilitate", "", 0, 5, GCf_maxmobilitate),
        CUR2("MaxHrana", "DBtx_MaxHrana", "", 0, 5, GCf_maxhrana),
        CUR2("MaxChirie", "DBtx_MaxChirie", "", 0, 5, GCf_maxchirie),
        CUR2("MaxTurism", "DBtx_MaxTurism", "", 0, 5, GCf_maxturism),
        CUR2("MaxPensie", "DBtx_MaxPensie", "", 0, 5, GCf_maxpensie),
        CUR2("MaxSanatate", "DBtx_MaxSanatate", "", 0, 5, GCf_maxsanatate),
        CUR2("MaxTeleMunca", "DBtx_MaxTeleMunca", "", 0, 5, GCf_maxtelemunca),
        CUR2("MaxSport", "DBtx_MaxSport", "", 0, 5, GCf_maxsport),
        CUR2("LimDedEduUnitate", "DBtx_MaxEduUnitate", "", 0, 5, GCf_LimDedEduUnitate),
        CUR2("LimDedSportAngajat", "DBtx_LimDedSportAngajat",
             "Limita anuala de deducere pentru practicare sport platita de angajat:", 0, 7,
             GCf_limdedsportangajat),
        CUR2("LimDedEDUAngajat", "DBtx_LimDedEDUAngajat",
             "Limita lunara de deducere pentru educatie timpurie platita de angajat:", 0, 7,
             GCf_limdededuangajat),
        {"ContributiiPlAngajator", "DBck_ContribPlAngajator", "Contributii platite de angajator", 2,
         Kind::Check, 0, 0, nullptr, Reformat::None, Conv::Integer, CFG_INT(GCf_ContributiiPlAngajator)},
        CUR2("DiurnaRO_LeiPeZi", "DBtx_DiurnaRO_LeiPeZi", "Diurna deductibila Romania lei/zi", 0, 5,
             GCf_DiurnaRO_LeiPeZi),
        {"DiurnaDed_NrSal", "DBtx_DiurnaDed_NrSal", "Numar salarii pt plafonare diurna deductibila", 2,
         Kind::Number, 0, 2, nullptr, Reformat::Always, Conv::Integer, CFG_INT(GCf_DiurnaDed_NrSal)},
        {"BMIncluseInLimita", "DBck_BMIncluse", "BM incluse in limita", 2, Kind::Check, 0, 0, nullptr,
         Reformat::None, Conv::ValueInteger, CFG_VALUE(GCf_BMIncluseInLimita)},
        {"OUG168ORD16_exclusive", "DBck_OUG168ORD16_exclusive", "OUG 168 - ORD 16 exclusive", 2, Kind::Check,
         0, 0, nullptr, Reformat::None, Conv::ValueInteger, CFG_VALUE(GCf_OUG168ORD16_exclusive)},
    };
    return params;
}

// The search ignores case, so "salmin" finds "SalMin". The result points into the static list: it
// stays valid for the whole run, must not be deleted, and is null for a column without a
// parameter, such as "OrdineaAlteDed".
const Param* FindParam(const QString& column) {
    for (const Param& p : Params())
        if (column.compare(QLatin1String(p.column), Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
}

// The ten rows match the ten flags FlagText writes. The DBck_Diurna row has neither an amount box
// nor a limit column, so both pointers are null there and have to be tested before use. The limit
// columns of the other rows are found in Params.
const std::vector<Benefit>& Benefits() {
    static const std::vector<Benefit> benefits = {
        {"DBtx_Mobilitate", "Sume pentru mobilitate in limita 2.5 * indemnizatia de delegare",
         "MaxMobilitate", "DBck_Mobilitate", "DBck_MobilitateInAvans"},
        {"DBtx_Hrana", "Contravaloare hrana in limita a unui tichet/persoana/zi", "MaxHrana", "DBck_Hrana",
         "DBck_HranaInAvans"},
        {"DBtx_Chirie", "Contravaloare chirie in limita a 20%din salariul minim", "MaxChirie", "DBck_Chirie",
         "DBck_ChirieInAvans"},
        {"DBtx_Turism", "Servicii turistice  in limita unui plafon anual=castig mediu brut", "MaxTurism",
         "DBck_Turism", "DBck_TurismInAvans"},
        {"DBtx_PensieF", "Pensie facultativa in limita a 400 euro/pers/an", "MaxPensie", "DBck_Pensie",
         "DBck_PensieInAvans"},
        {"DBtx_SanatateF", "Asigurare de sanatate in limita a 400 euro/pers/an", "MaxSanatate",
         "DBck_Sanatate", "DBck_SanatateInAvans"},
        {"DBtx_TeleMunca", "Sume pentru telemunca in limita a 400 lei/pers/luna", "MaxTeleMunca",
         "DBck_TeleMunca", "DBck_TeleMuncaInAvans"},
        {"DBtx_Sport", "Sume pentru practicare sport  in limita a 400 euro/pers/an", "MaxSport", "DBck_Sport",
         "DBck_SportInAvans"},
        {nullptr, "", nullptr, "DBck_Diurna", "DBck_DiurnaInAvans"},
        {"DBtx_EduUnitate", "Sume pentru educatie timpurie 1500 / copil / luna", "LimDedEduUnitate",
         "DBck_EDUUnitate", "DBck_EDUUnitateInAvans"},
    };
    return benefits;
}

// The columns of the UPDATE, in the order of its SET list, and the key set for EnteredOf and
// EditedColumns. It holds every column of Params and three more that have no Param:
// OrdineaAlteDed, AlteDedInNumerar and AlteDedInAvans, which applyConverted handles by name. A
// column added here must be present in the values of a full save, or UpdateCfgLunaSql throws.
const QStringList& WriteOrder() {
    static const QStringList order = {
        "ZiNorm",
        "NMZL",
        "C_CAS1",
        "C_CAS2",
        "C_CAS3",
        "C_CASin",
        "C_CASinConstructii",
        "C_CASambp",
        "pFUSan",
        "SalMed",
        "CASplaf",
        "NrSMed",
        "CASSplaf",
        "NrSMedASS",
        "SalMin",
        "NrSMin",
        "SalMinConstructii",
        "SalMaxConstructii",
        "SalMinStudiiSuperioare",
        "BenefConstructii",
        "Cu_Som",
        "Cu_SomN",
        "pFGarS",
        "Cu_AsS",
        "pCAsM",
        "pCAsMConstructii",
        "Cu_ITM",
        "Ca_Som",
        "Ca_AsS",
        "Ca_Pen",
        "DedPersBz",
        "Pr_ChProf",
        "PlfCDC",
        "Pr_DedSindi",
        "Pr_DedAsPro",
        "LimDedPPriv",
        "LimDedPS",
        "PretTichMasa",
        "TipAcoTichMasa",
        "TipRotTichMasa",
        "ZecValTichMasa",
        "IndemnLunaraHrana",
        "PCastigMed",
        "CuRecalculImpozit",
        "TichetCadouNumerar",
        "DenListeTichetCadou",
        "SumaDedSupli",
        "PrDedSupli",
        "PrAlteDed",
        "ContributiiPlAngajator",
        "OrdineaAlteDed",
        "AlteDedInNumerar",
        "AlteDedInAvans",
        "MaxMobilitate",
        "MaxHrana",
        "MaxChirie",
        "MaxTurism",
        "MaxPensie",
        "MaxSanatate",
        "MaxTeleMunca",
        "MaxSport",
        "LimDedEduUnitate",
        "VarstaDedSupli",
        "SalMax",
        "SumaDedCAS",
        "SumaDedCASS",
        "SumaDedImp",
        "SumaDedCAM",
        "DiurnaRO_LeiPeZi",
        "DiurnaDed_NrSal",
        "LimDedSportAngajat",
        "LimDedEDUAngajat",
        "BMIncluseInLimita",
        "OUG168ORD16_exclusive",
    };
    return order;
}

// Blank text is no number here, not 0: the result is false and `value` keeps what it held. The
// pointer may be null when only the check is wanted.
bool ParseNumber(const QString& text, double* value) {
    const QString t = controls::PointDecimals(text.trimmed());
    if (t.isEmpty()) return false;
    bool ok = false;
    const double v = QLocale::c().toDouble(t, &ok);
    // The conversion also accepts words such as "inf" and "nan"; these must not pass as amounts,
    // hence the test for a finite value.
    if (!ok || !std::isfinite(v)) return false;
    if (value) *value = v;
    return true;
}

QString FormatNumber(double value, int decimals) {
    QString s = QString::number(value, 'f', decimals);
    // Rounding can leave a minus sign before a zero: -0.004 with two decimals becomes "-0.00" and
    // is shown as "0.00", while -0.006 becomes "-0.01" and keeps its sign.
    if (s.startsWith(u'-') && QLocale::c().toDouble(s) == 0) s.remove(0, 1);
    return s;
}

// The result has nine characters whatever the input: a missing or blank entry gives "0", a longer
// one gives its first character, and entries past the ninth are ignored. For example "3", "" and
// "12" give "301000000".
QString OrderText(const QStringList& digits) {
    QString out;
    for (int k = 0; k < 9; ++k) {
        const QString d = k < digits.size() ? digits[k].trimmed() : QString();
        out += d.isEmpty() ? QStringLiteral("0") : d.left(1);
    }
    return out;
}

// The result has ten characters, one per flag, with "0" for flags the vector does not hold. True,
// false, true gives "1010000000", which applyConverted later splits into its numbered flags.
QString FlagText(const std::vector<bool>& flags) {
    QString out;
    for (size_t k = 0; k < 10; ++k) out += k < flags.size() && flags[k] ? u'1' : u'0';
    return out;
}

namespace {

// Texts are quoted and escaped, while numbers are written in invariant form so that a regional
// decimal comma cannot split the SET list. A null or empty value becomes NULL.
QString sqlValue(const Value& v) {
    if (v.isNull() || v.isEmpty()) return QStringLiteral("NULL");
    if (v.isString()) return QLatin1Char('\'') + DBUtils::QuoteSql(v.toText()) + QLatin1Char('\'');
    return v.toInvariantString();
}

}  // namespace

// An empty `only` means every column, not none, so a caller with nothing to write must not call
// this. A column that is to be written but is missing from `values` throws error 5 instead of
// being left out silently. With `only` holding "SalMin" and a value of 3300, the SET part is just
// "SalMin=3300".
QString UpdateCfgLunaSql(const Entered& values, const QStringList& only) {
    QStringList sets;
    for (const QString& column : WriteOrder()) {
        if (!only.isEmpty() && !only.contains(column, Qt::CaseInsensitive)) continue;
        const auto it = values.constFind(column);
        if (it == values.constEnd())
            throw corvalt::Error(5, QStringLiteral("frm_CfgPl::ValCfgPl"),
                                 QStringLiteral("Lipseste ") + column);
        sets << column + QLatin1Char('=') + sqlValue(*it);
    }
    return QStringLiteral("UPDATE ") + DBUtils::MonthTable(QStringLiteral("CfgLuna")) +
           QStringLiteral(" SET ") + sets.join(QLatin1Char(',')) + DBUtils::MonthWhere();
}

QString UpdateNrTicMasaSql(int zileNorm) {
    // No statement is needed unless GCf_CuTicMasa is at least 1 and GCf_LimTicMasa at most 1. The
    // caller takes the empty text as nothing to write. Both tests read the program-wide values,
    // not the values being saved.
    if (GCf_CuTicMasa < 1 || GCf_LimTicMasa > 1) return QString();
    return QStringLiteral("UPDATE ") + DBUtils::MonthTable(QStringLiteral("CfgExt")) +
           QStringLiteral(" SET NrTicMasa=") + QString::number(zileNorm) + DBUtils::MonthWhere();
}

namespace {

// The value each parameter's program-wide value gets, converted as its type needs.
std::vector<Value> convertAll(const Entered& values) {
    std::vector<Value> out;
    // One value is pushed for each parameter, null ones included, because applyConverted pairs the
    // result with Params by index. All conversions finish before anything is assigned, so a value
    // that fails to convert leaves the program-wide values as they were.
    for (const Param& p : Params()) {
        const Value v = values.value(QLatin1String(p.column));
        // A list with nothing chosen stores NULL; a typed value then holds 0.
        if (v.isNull() || v.isEmpty()) {
            if (p.conv == Conv::Integer)
                out.push_back(Value(int16_t(0)));
            else if (p.conv == Conv::Single)
                out.push_back(Value(0.0f));
            else if (p.conv == Conv::Currency)
                out.push_back(Value(corvalt::Currency()));
            else
                out.push_back(Value::null());
            continue;
        }
        switch (p.conv) {
            case Conv::Decimal:
                out.push_back(Value(v.toDouble()));
                break;
            case Conv::Integer:
            // ValueInteger differs from Integer only for a missing value: its variable is a Value
            // and can hold null, where an Integer one gets 0. So without a stored value
            // BMIncluseInLimita becomes null and DiurnaDed_NrSal becomes 0.
            case Conv::ValueInteger:
                out.push_back(Value(v.toInt16()));
                break;
            case Conv::Single:
                out.push_back(Value(v.toSingle()));
                break;
            case Conv::Currency:
                out.push_back(Value(v.toCurrency()));
                break;
            case Conv::Text:
                out.push_back(Value(v.toText()));
                break;
        }
    }
    return out;
}

// `converted` must come from convertAll, since it is indexed by Params without a size check. The
// three texts that have no Param are then taken from `values` by name, and the flag arrays are
// rebuilt from the texts just set, so texts and arrays stay in step.
void applyConverted(const std::vector<Value>& converted, const Entered& values) {
    for (size_t i = 0; i < Params().size(); ++i) Params()[i].set(converted[i]);
    GCf_OrdineaAlteDed = values.value(QStringLiteral("OrdineaAlteDed")).toText();
    GCf_AlteDedInNumerar = values.value(QStringLiteral("AlteDedInNumerar")).toText();
    GCf_AlteDedInAvans = values.value(QStringLiteral("AlteDedInAvans")).toText();
    for (int k = 1; k <= 10; ++k) {
        // The arrays are numbered from 1 and the text from 0, hence k - 1. The text "101" gives 1,
        // 0, 1 for the first three flags and 0 for the other seven; a character that is not a
        // digit also gives 0.
        const auto flag = [k](const QString& s) {
            return int16_t(k <= s.size() && s[k - 1].isDigit() ? s[k - 1].digitValue() : 0);
        };
        GCf_AlteDedNumerar[size_t(k)] = flag(GCf_AlteDedInNumerar);
        GCf_AlteDedAvans[size_t(k)] = flag(GCf_AlteDedInAvans);
    }
}

}  // namespace

void ApplyToGlobals(const Entered& values) {
    applyConverted(convertAll(values), values);
}

shell::RowImage ReadMonthRow() {
    return shell::ReadRow(DBUtils::MonthTable(QStringLiteral("CfgLuna")), DBUtils::MonthWhere());
}

Entered EnteredOf(const shell::RowImage& row) {
    Entered values;
    // Without a stored row the map is filled from what the program holds now, so the result still
    // has every column UpdateCfgLunaSql asks for.
    if (row.empty()) {
        for (const Param& p : Params()) values.insert(QLatin1String(p.column), p.get());
        values.insert(QStringLiteral("OrdineaAlteDed"), Value(GCf_OrdineaAlteDed));
        values.insert(QStringLiteral("AlteDedInNumerar"), Value(GCf_AlteDedInNumerar));
        values.insert(QStringLiteral("AlteDedInAvans"), Value(GCf_AlteDedInAvans));
        return values;
    }
    for (const QString& column : WriteOrder()) {
        // Row images are keyed in lower case while the map keeps the spelling of WriteOrder. A
        // column the row does not have is entered as null, so the key is present all the same.
        const auto it = row.find(column.toLower());
        values.insert(column, it == row.end() ? Value::null() : it->second);
    }
    return values;
}

// The names come back in the spelling and order of WriteOrder, ready to be passed to
// UpdateCfgLunaSql as `only`. An empty result means nothing changed and must be caught before that
// call, where an empty list stands for all columns.
QStringList EditedColumns(const Entered& shown, const Entered& now) {
    QStringList edited;
    for (const QString& column : WriteOrder())
        if (!shell::SameValue(shown.value(column), now.value(column))) edited << column;
    return edited;
}

QString ChangedSinceShownText() {
    return QStringLiteral("Parametrii lunii %1 au fost modificati de la afisare (de alt utilizator).")
               .arg(modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral("."))) +
           QStringLiteral("\r\r") +
           QStringLiteral("Salvati numai ce ati modificat? Ceilalti parametri raman cum sunt acum.");
}

namespace {

// Inside the save's transaction, the month's lock for the rest of the save: no payroll
// run begins before its commit. A run that holds the month refuses the save, named (it
// computes with the parameters as stored at its start); the export, which reads one
// snapshot, lets it in without it. Empty when the save goes on; `holding` when the
// lock is this save's to let go.
QString holdAgainstRun(stravon::DBConnection& conn, bool* holding) {
    // An archived month is saved without the lock, so `holding` stays false and there is nothing
    // to let go.
    if (InArh) return QString();
    const int32_t space = shell::MonthLockSpace(CCod_Unit), key = shell::MonthLockKey(GCf_A_s, GCf_L_s);
    if (conn.TryHoldLock(space, key)) {
        *holding = true;
        return QString();
    }
    // The lock is taken by someone else, so the holder's entry decides. If it is the kind that
    // lets this save in, the save goes on without the lock; otherwise the text naming the holder
    // is returned and the caller has to roll back.
    const shell::MonthHolderRow holder = shell::ReadMonthHolder(conn, CCod_Unit, GCf_A_s, GCf_L_s);
    if (holder.work == shell::kDoorOpenToReader) return QString();
    return shell::MonthHeldText(CCod_Unit, GCf_A_s, GCf_L_s, holder);
}

// The parameters' columns of a row as lower-case names, as a row image keys them.
const QStringList& watchedColumns() {
    // Built once from WriteOrder in lower case, because the changed columns of a row image are
    // looked up here by exact match.
    static const QStringList columns = [] {
        QStringList c;
        for (const QString& column : WriteOrder()) c << column.toLower();
        return c;
    }();
    return columns;
}

}  // namespace

// True means committed. False has three forms the caller can tell apart: the clerk declined
// (watch->declined), the month was refused (the text in `refused`), or an error occurred (its
// number and description). The pointers may be null; without a `watch` no question is asked and
// every column is written.
bool SaveMonthParams(stravon::DBConnection& conn, const Entered& values, int zileNorm, int* errNumber,
                     QString* errDescription, QString* refused, MonthWatch* watch) {
    // `open` says that a transaction has begun and not yet ended, `holding` that the month's lock
    // is held by this save. The error branch relies on both to undo only what was really begun.
    bool open = false, holding = false;
    // The flag is cleared first, so a second call does nothing. An error while letting go is
    // swallowed: after the commit it must not make a finished save look failed, and after a
    // failure it must not replace the first error.
    const auto letGo = [&conn, &holding] {
        if (!holding) return;
        holding = false;
        try {
            conn.LetGoLock(shell::MonthLockSpace(CCod_Unit), shell::MonthLockKey(GCf_A_s, GCf_L_s));
        } catch (const corvalt::Error&) {
        }
    };
    const QString table = DBUtils::MonthTable(QStringLiteral("CfgLuna"));
    // A statement that meets no row of the month wrote nothing: the save failed.
    const auto noRow = [](const QString& name) {
        return corvalt::Error(5, QStringLiteral("frm_CfgPl::ValCfgPl"),
                              QStringLiteral("Luna %1 nu are randul ei in %2: nu s-a salvat nimic")
                                  .arg(modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")))
                                  .arg(name));
    };
    try {
        // Composed first: a value that cannot be written fails before anything is.
        QString month = UpdateCfgLunaSql(values);
        const QString vouchers = UpdateNrTicMasaSql(zileNorm);
        const std::vector<Value> converted = convertAll(values);
        // This program's own save: the next work neither loads the tables again nor
        // says another program changed them.
        shell::OwnConfigurationSave own;
        if (watch) {
            // Through the month's door with the row watched as the window showed it.
            std::vector<shell::WatchedRow> rows(1);
            rows[0].table = table;
            rows[0].where = DBUtils::MonthWhere();
            rows[0].read = watch->read;
            // The question is asked only when a column this save writes has changed since the
            // window was filled; a change elsewhere in the row does not disturb the clerk.
            const shell::SaveStart start = shell::BeginWatchedSave(rows, watch->ask, [](const shell::WatchedRow& r) {
                for (const QString& column : shell::ChangedColumns(r.read, r.before))
                    if (watchedColumns().contains(column)) return true;
                return false;
            });
            // `open` is still false here, so the function leaves without a rollback, and `refused`
            // and the error outputs stay untouched.
            if (start == shell::SaveStart::Declined) {
                watch->declined = true;
                return false;
            }
            open = true;
            if (start == shell::SaveStart::Changed) {
                // Over another program's save: only what the clerk changed.
                watch->overOthers = true;
                const QStringList edited = EditedColumns(watch->shown, values);
                // The statement composed earlier covers every column and would overwrite the other
                // program's values. It is replaced by one for the edited columns or, when there
                // are none, by an empty text that is skipped below.
                month = edited.isEmpty() ? QString() : UpdateCfgLunaSql(values, edited);
            }
        } else {
            // Through the month's door: a month held by a closing (or closed meanwhile)
            // is refused at once and nothing is written.
            const QString refusal = shell::BeginThroughMonthDoor();
            if (!refusal.isEmpty()) {
                if (refused) *refused = refusal;
                return false;
            }
            open = true;
        }
        if (const QString refusal = holdAgainstRun(conn, &holding); !refusal.isEmpty()) {
            // The transaction was already begun when the lock was refused, so it has to be ended
            // here, before the refusal is reported.
            conn.RollbackTrans();
            open = false;
            if (refused) *refused = refusal;
            return false;
        }
        const auto write = [&conn, &noRow](const QString& sql, const QString& name) {
            int32_t rows = 0;
            conn.Execute(sql, rows, 1);
            // An UPDATE that meets no row is no error to the database, so the count is tested; the
            // throw leads to the rollback below and undoes a statement that had already succeeded.
            if (rows < 1) throw noRow(name);
        };
        if (!month.isEmpty()) write(month, table);
        if (!vouchers.isEmpty()) write(vouchers, DBUtils::MonthTable(QStringLiteral("CfgExt")));
        // Read inside the transaction, the row includes what was just written and no later change
        // by others. The test for an empty row also covers the case in which the month's statement
        // was skipped and nothing else had shown that the row exists.
        const shell::RowImage saved = ReadMonthRow();
        if (saved.empty()) throw noRow(table);
        conn.CommitTrans();
        open = false;
        // The lock is let go only after the commit, so a payroll run that gets it next finds the
        // new parameters stored. `open` is cleared before, so that a later error does not try to
        // roll back a finished transaction.
        letGo();
        own.Saved();
        if (watch) watch->saved = saved;
        // Only a committed save changes what the rest of the program reads: the row as
        // saved (over another program's save, its parameters and the clerk's).
        const Entered stored = EnteredOf(saved);
        try {
            applyConverted(convertAll(stored), stored);
        } catch (const corvalt::Error&) {
            // The save is already committed, so a stored value that does not convert must not turn
            // it into a failure. The clerk's own values, converted before the transaction began,
            // are used in place of the stored ones.
            applyConverted(converted, values);
        }
        return true;
    } catch (const corvalt::Error& e) {
        if (open) {
            try {
                conn.RollbackTrans();
            } catch (const corvalt::Error&) {
            }
        }
        // As on the successful path, the lock goes after the transaction has ended, so no run
        // starts while the written values are still being undone.
        letGo();
        if (errNumber) *errNumber = e.number();
        if (errDescription) *errDescription = e.description();
        return false;
    }
}

}  // namespace corvalt::setup::cfgpl
