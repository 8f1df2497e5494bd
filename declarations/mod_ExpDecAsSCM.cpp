// The sick-leave annexes A1 and A2 as DBF files: one table of fields per annex, with
// each field's place in every form, from which both the layout and the select list
// are made, so that the two always agree.
#include <QStringList>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "data/Dialect.h"
#include "declarations/modDeclAsS.h"
#include "declarations/mod_ExpDecAsS.h"
#include "platform/host/Logger.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/wfActions.h"

namespace mod_ExpDecAsS {

using corvalt::Value;
using modDBF::DBFField;
using modDBF::DBFLayout;

namespace {

// A field: name, type, width (and its width in the 2010-05 form when it differs),
// decimals, the select expression (%N the employer name, %C the identifier, %R the
// trade register, %D the settlement date), and its place (from 1) in the 2006-01,
// 2007-08 and 2010-05 forms and in the extended annex A2, 0 where the form has none.
struct Field {
    const char* name;
    char type;
    int width;
    int width2010;
    int decimals;
    const char* source;
    int pos[4];  // the 2006-01, 2007-08 and 2010-05 forms, and the extended annex A2
};

// clang-format off
const std::vector<Field> kA1 = [] {
    std::vector<Field> f = {
        {"CAS_Ang",    'C', 2,  0, 0, "xCM1.Adr_Jud AS CAS_Ator", {0, 1, 1}},
        {"TipD",       'N', 1,  0, 0, "xCM1.TipD",        {1, 2, 2}},
        {"LN",         'N', 2,  0, 0, "xCM1.Ln",          {2, 3, 3}},
        {"AN",         'N', 4,  0, 0, "xCM1.An",          {3, 4, 4}},
        {"Data_Lich",  'D', 8,  0, 0, "%D AS Data_Lich",  {4, 0, 0}},
        {"Den_Ang",    'C', 50, 0, 0, "%N",               {5, 5, 5}},
        {"CUI",        'C', 13, 0, 0, "%C",               {6, 6, 6}},
        {"Reg_Com",    'C', 20, 0, 0, "%R",               {7, 7, 7}},
        {"Nr_Angaj",   'N', 6,  0, 0, "xCM1.Nr_Angaj",    {8, 8, 8}},
        {"Tot_Sal_Br", 'N', 18, 0, 0, "xCM1.Tot_Sal_Br",  {9, 9, 9}},
        {"Tot_Contri", 'N', 18, 0, 0, "xCM1.Tot_Contrib", {10, 10, 10}},
        {"FAAMBP",     'N', 18, 0, 0, "xCM1.FAAMBP",      {0, 11, 11}},
        {"C_FAAMBP",   'N', 18, 0, 0, "xCM1.C_FAAMBP",    {0, 12, 12}},
        {"Fond_Contr", 'N', 18, 0, 0, "xCM1.Fond_Contr",  {0, 13, 13}},
        {"Tot_Cuant_", 'N', 18, 0, 0, "xCM1.Tot_Cuant_FN", {11, 14, 14}},
    };
    // The names and sources of the five fields of each group live here for the program's life.
    static std::vector<QByteArray> names;
    const auto group = [&](const char* stem, int width, int width2010, const int first[3]) {
        for (int g = 1; g <= 5; ++g) {
            names.push_back(QByteArray(stem) + QByteArray::number(g));
            const char* n = names.back().constData();
            names.push_back("xCM1." + QByteArray(stem) + QByteArray::number(g));
            f.push_back({n, 'N', width, width2010, 0, names.back().constData(),
                         {first[0] + g - 1, first[1] + g - 1, first[2] + g - 1, 0}});
        }
    };
    names.reserve(64);
    static const int caz[3] = {12, 15, 15}, pre[3] = {17, 20, 20}, zfn[3] = {22, 25, 27}, fn[3] = {27, 30, 32};
    group("Caz_G", 5, 0, caz);
    group("Zi_Pre_G", 4, 5, pre);
    f.push_back({"Tot_Zi_Pre", 'N', 5, 0, 0, "xCM1.Tot_Zi_Pre", {0, 0, 25}});
    f.push_back({"Tot_Sum", 'N', 18, 0, 0, "xCM1.Tot_Sum", {0, 0, 26}});
    group("Zi_FN_G", 4, 5, zfn);
    group("FN_G", 18, 0, fn);
    const std::vector<Field> tail = {
        {"Tot_Anter", 'N', 18, 0, 0, "xCM1.Tot_Anter", {0, 35, 37}},
        {"Compensat", 'N', 18, 0, 0, "xCM1.Compensat", {0, 36, 38}},
        {"Tot_Virat", 'N', 18, 0, 0, "xCM1.Tot_Virat", {32, 37, 39}},
        {"Tot_Recup", 'N', 18, 0, 0, "xCM1.Tot_Recup", {33, 38, 40}},
        {"Adr_Loc",   'C', 25, 0, 0, "xCM1.Adr_Loc",   {34, 39, 41}},
        {"Adr_Str",   'C', 25, 0, 0, "xCM1.Adr_Str",   {35, 40, 42}},
        {"Adr_Nr",    'C', 10, 0, 0, "xCM1.Adr_Nr",    {36, 41, 43}},
        {"Adr_Bl",    'C', 10, 0, 0, "xCM1.Adr_Bl",    {37, 42, 44}},
        {"Adr_Sc",    'C', 5,  0, 0, "xCM1.Adr_Sc",    {38, 43, 45}},
        {"Adr_Et",    'C', 2,  0, 0, "xCM1.Adr_Et",    {39, 44, 46}},
        {"Adr_Ap",    'C', 3,  0, 0, "xCM1.Adr_Ap",    {40, 45, 47}},
        {"Adr_Tel",   'C', 15, 0, 0, "xCM1.Adr_Tel",   {41, 46, 48}},
        {"Adr_Jud",   'C', 2,  0, 0, "xCM1.Adr_Jud",   {42, 47, 49}},
        {"Adr_Sect",  'N', 2,  0, 0, "xCM1.Adr_Sect",  {43, 48, 50}},
        {"E_mail",    'C', 50, 0, 0, "xCM1.e_mail",    {44, 49, 51}},
        {"B1",        'C', 25, 0, 0, "xCM1.B1",        {45, 50, 52}},
        {"F1",        'C', 25, 0, 0, "xCM1.F1",        {46, 51, 53}},
        {"C1",        'C', 50, 0, 0, "xCM1.C1",        {47, 52, 54}},
        {"B2",        'C', 25, 0, 0, "xCM1.B2",        {48, 53, 55}},
        {"F2",        'C', 25, 0, 0, "xCM1.F2",        {49, 54, 56}},
        {"C2",        'C', 50, 0, 0, "xCM1.C2",        {50, 55, 57}},
        {"NrF",       'N', 2,  0, 0, "xCM1.NrF",       {51, 56, 58}},
    };
    f.insert(f.end(), tail.begin(), tail.end());
    return f;
}();

const std::vector<Field> kA2 = {
    {"TipD",       'N', 1,  0, 0, "CM2.TipD",         {1, 1, 1, 1}},
    {"LN",         'N', 2,  0, 0, "CM2.Ln",           {2, 2, 2, 2}},
    {"AN",         'N', 4,  0, 0, "CM2.An",           {3, 3, 3, 3}},
    {"Den_Ang",    'C', 50, 0, 0, "%N",               {4, 4, 4, 4}},
    {"CUI",        'C', 13, 0, 0, "%C AS CF",         {5, 5, 5, 5}},
    {"Nr_crt",     'N', 6,  0, 0, "CM2.Nr_Crt",       {6, 6, 6, 6}},   // 4 in the 2006-01 form
    {"Tip_Rectif", 'C', 1,  0, 0, "CM2.Tip_Rectif",   {7, 7, 7, 7}},
    {"Nume_Asig",  'C', 50, 0, 0, "CM2.Nume_Asig",    {8, 8, 8, 8}},
    {"CNP",        'C', 13, 0, 0, "CM2.CNP",          {9, 9, 9, 9}},
    {"CNP_Copil",  'C', 13, 0, 0, "CM2.CNPCopil",     {0, 0, 10, 0}},
    {"CAs_Asig",   'C', 2,  0, 0, "CA.Codif",         {10, 10, 11, 10}},
    {"Zi_Lucrat",  'N', 2,  0, 0, "CM2.Zi_Lucrat",    {11, 11, 12, 11}},
    {"Tot_Zi_Luc", 'N', 2,  0, 0, "CM2.Tot_Zi_Luc",   {12, 12, 13, 12}},
    {"Serie_CCM",  'C', 5,  0, 0, "CM2.Serie_CCM",    {13, 13, 14, 13}},
    {"Numar_CCM",  'C', 10, 0, 0, "CM2.Numar_CCM",    {14, 14, 15, 14}},
    {"Serie_CCM_", 'C', 5,  0, 0, "CM2.Serie_CCM_",   {18, 18, 16, 18}},
    {"Numar_CCM_", 'C', 10, 0, 0, "CM2.Numar_CCM_",   {19, 19, 17, 19}},
    {"Data_Acord", 'D', 8,  0, 0, "CM2.DataAcordCM",  {0, 0, 18, 0}},
    {"Cod_Indemn", 'C', 2,  0, 0, "CM2.Cod_Indemn",   {17, 17, 19, 17}},
    {"Zi_Pre_Ang", 'N', 1,  0, 0, "CM2.Zi_Pre_Ang",   {0, 0, 20, 0}},
    {"Zi_FN",      'N', 2,  0, 0, "CM2.Zi_FN",        {16, 16, 21, 16}},
    {"Zi_Pre",     'N', 2,  0, 0, "CM2.Zi_Pre",       {15, 15, 22, 15}},
    {"Loc_Pres",   'N', 2,  0, 0, "CM2.LocPrescriere", {0, 0, 23, 0}},
    {"Sum_Ang",    'N', 18, 0, 0, "CM2.Sum_Ang",      {0, 0, 24, 0}},
    {"FN",         'N', 18, 0, 0, "CM2.FN",           {20, 20, 25, 20}},
    {"Data_Inc",   'D', 8,  0, 0, "CM2.DataI",        {0, 0, 26, 0}},
    {"Data_Sf",    'D', 8,  0, 0, "CM2.DataS",        {0, 0, 27, 0}},
    {"Cod_Urg",    'C', 3,  0, 0, "CM2.Cod_Urg",      {0, 21, 28, 24}},
    {"Cod_Contag", 'C', 2,  0, 0, "CM2.Cod_Contag",   {0, 22, 29, 25}},
    {"Baza_Calc",  'N', 6,  0, 0, "CM2.Baza_Calc",    {0, 0, 30, 0}},
    {"Zi_BZ_Calc", 'N', 3,  0, 0, "CM2.Zi_Baza_Calc", {0, 0, 31, 0}},
    {"MZBCI",      'N', 13, 0, 4, "CM2.MZBCI",        {0, 0, 32, 0}},
    {"ME_NR",      'C', 10, 0, 0, "CM2.Me_Nr",        {0, 0, 33, 0}},
    {"DataI",      'D', 8,  0, 0, "CM2.DataI",        {0, 0, 0, 21}},
    {"DataS",      'D', 8,  0, 0, "CM2.DataS",        {0, 0, 0, 22}},
    {"TarifZi",    'N', 12, 0, 4, "CM2.MedZi",        {0, 0, 0, 23}},
};
// clang-format on

// The extended annex A2 is the fourth column of places.
constexpr int kExtended = 3;

int formIndex(CMFormat f) {
    return f == CMFormat::F2006L01 ? 0 : f == CMFormat::F2007L08 ? 1 : 2;
}

const char* formName(CMFormat f) {
    return f == CMFormat::F2006L01 ? "2006L01" : f == CMFormat::F2007L08 ? "2007L08" : "2010L05";
}

// The fields of a form in file order.
std::vector<const Field*> fieldsOf(const std::vector<Field>& table, int k) {
    std::vector<const Field*> out;
    for (const Field& f : table)
        if (f.pos[k] > 0) out.push_back(&f);
    std::sort(out.begin(), out.end(), [k](const Field* a, const Field* b) { return a->pos[k] < b->pos[k]; });
    return out;
}

DBFLayout layoutOf(const std::vector<Field>& table, CMFormat format, bool a2, int k = -1) {
    DBFLayout l;
    for (const Field* f : fieldsOf(table, k >= 0 ? k : formIndex(format))) {
        int width = format == CMFormat::F2010L05 && f->width2010 ? f->width2010 : f->width;
        if (a2 && format == CMFormat::F2006L01 && QLatin1String(f->name) == QLatin1String("Nr_crt")) width = 4;
        l.push_back(DBFField{QLatin1String(f->name), QString(QLatin1Char(f->type)), width, f->decimals});
    }
    return l;
}

struct Constants {
    QString name, cui, register_, settlement;
};

Constants constants(int16_t fund, bool settlement) {
    const auto rs = modDeclAsS::GetDateUnitAsS(fund);
    if (!rs) throw corvalt::Error(5, QStringLiteral("Mod_ExpDecAsS"), QStringLiteral("Datele angajatorului lipsesc"));
    if (rs->Eof() || rs->Bof())
        throw corvalt::Error(4004, QStringLiteral("Mod_ExpDecAsS"), QStringLiteral("Inregistrare invalida"));
    const auto f = [&](const char* n) {
        const Value v = rs->Fields()->Item(QLatin1String(n))->Value();
        if (v.isNull() || v.isEmpty())
            throw corvalt::Error(94, QStringLiteral("Mod_ExpDecAsS"), QStringLiteral("Valoare lipsa: ") + QLatin1String(n));
        return v;
    };
    Constants c;
    const int64_t cf = f("CF").toInt64();
    const int64_t cnpa = f("CNPA").toInt64();
    const QString id = QString::number(cnpa != 0 ? cnpa : cf);
    if (id.size() > 13)
        throw corvalt::Error(6, QStringLiteral("Mod_ExpDecAsS"), QStringLiteral("Identificatorul angajatorului e prea lung"));
    c.name = stravon::SqlLiteral(Value(f("Den_Unit").toText()));
    c.cui = stravon::SqlLiteral(Value(id.rightJustified(13)));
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
    return c;
}

QString selectList(const std::vector<Field>& table, int k, const Constants& c) {
    QStringList cols;
    for (const Field* f : fieldsOf(table, k)) {
        QString s = QLatin1String(f->source);
        s.replace(QLatin1String("%N"), c.name)
            .replace(QLatin1String("%C"), c.cui)
            .replace(QLatin1String("%R"), c.register_)
            .replace(QLatin1String("%D"), c.settlement);
        cols << s;
    }
    return cols.join(QLatin1Char(','));
}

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

CMFormat CMFormatOfMonth() {
    const int p = modDeclAsS::Period();
    if (p < k2006L01) return CMFormat::None;
    if (p < k2007L08) return CMFormat::F2006L01;
    if (p < k2010L05) return CMFormat::F2007L08;
    // A unit that keeps the 2007-08 form holds this object; its absence gives the 2010-05 one.
    return stravon::Dialect::ObjectExists(*DBConn, QStringLiteral("FN_DeclAss052010")) ? CMFormat::F2007L08
                                                                                        : CMFormat::F2010L05;
}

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

DBFLayout GetStruExpDBF_CMA1_In(CMFormat format) {
    return format == CMFormat::None ? DBFLayout() : layoutOf(kA1, format, false);
}

DBFLayout GetStruExpDBF_CMA2_In(CMFormat format) {
    return format == CMFormat::None ? DBFLayout() : layoutOf(kA2, format, true);
}

std::shared_ptr<stravon::DBRecordset> GetRcsExp_CMA1_In(CMFormat format, int16_t aCod_CAsS) {
    if (format == CMFormat::None) return nullptr;
    return query("CMA1", formName(format), [&] {
        const Constants c = constants(aCod_CAsS, format == CMFormat::F2006L01);
        return DBConn->Execute(QStringLiteral("SELECT ") + selectList(kA1, formIndex(format), c) +
                               QStringLiteral(" FROM p%1XAsCMA1 xCM1 WHERE ").arg(modDeclAsS::Infix()) +
                               QStringLiteral("xCM1.Cod_Unit=%1 AND xCM1.An=%2 AND xCM1.Ln=%3")
                                   .arg(CCod_Unit)
                                   .arg(GCf_A_s)
                                   .arg(GCf_L_s));
    });
}

std::shared_ptr<stravon::DBRecordset> GetRcsExp_CMA2_In(CMFormat format, int16_t aCod_CAsS) {
    if (format == CMFormat::None) return nullptr;
    return query("CMA2", formName(format), [&] {
        const Constants c = constants(aCod_CAsS, false);
        const QString infix = modDeclAsS::Infix();
        auto rs = DBConn->Execute(
            QStringLiteral("SELECT ") + selectList(kA2, formIndex(format), c) +
            QStringLiteral(" FROM p%1XAsCMA2 CM2 JOIN p%1CaseAsS CA ON CM2.Cod_Unit=CA.Cod_Unit AND CM2.An=CA.Anul AND "
                           "CM2.Ln=CA.Luna AND CM2.Cod_CAsS=CA.Cod_CAsS WHERE CM2.Cod_Unit=%2 AND CM2.An=%3 AND CM2.Ln=%4 "
                           "ORDER BY CM2.Nume_Asig,CM2.CNP")
                .arg(infix)
                .arg(CCod_Unit)
                .arg(GCf_A_s)
                .arg(GCf_L_s));
        // The file numbers the rows 1, 2, 3 ...; the table keeps its own numbers.
        if (rs && !rs->IsEmpty()) {
            const int32_t col = rs->Fields()->Item(QStringLiteral("Nr_Crt"))->index32();
            int32_t n = 0;
            for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) rs->SetMatrixValueRaw(rs->RecNo(), col, Value(++n));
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

std::shared_ptr<stravon::DBRecordset> GetRcsExp_CMAx_2007L08(int16_t aCod_CAsS) {
    return query("CMAx", "2007L08", [&] {
        const Constants c = constants(aCod_CAsS, false);
        // The certificates keep their stored numbers here.
        return DBConn->Execute(
            QStringLiteral("SELECT ") + selectList(kA2, kExtended, c) +
            QStringLiteral(" FROM p%1XAsCMA2 CM2 JOIN p%1CaseAsS CA ON CM2.Cod_Unit=CA.Cod_Unit AND CM2.An=CA.Anul AND "
                           "CM2.Ln=CA.Luna AND CM2.Cod_CAsS=CA.Cod_CAsS WHERE CM2.Cod_Unit=%2 AND CM2.An=%3 AND CM2.Ln=%4")
                .arg(modDeclAsS::Infix())
                .arg(CCod_Unit)
                .arg(GCf_A_s)
                .arg(GCf_L_s));
    });
}

DBFLayout GetStruExpDBF_CMAx_2007L08() {
    return layoutOf(kA2, CMFormat::F2007L08, false, kExtended);
}

std::shared_ptr<stravon::DBRecordset> GetRcsExp_CMStag(int16_t aCod_CAsS, int64_t id) {
    if (modDeclAsS::Period() < k2006L01) return nullptr;
    return GetRcsExp_CMStag_2006L01(aCod_CAsS, id);
}

DBFLayout GetStruExpDBF_Stag() {
    if (modDeclAsS::Period() < k2006L01) return {};
    return GetStruExpDBF_CMStag();
}

std::shared_ptr<stravon::DBRecordset> GetRcsExp_CMStag_2006L01(int16_t, int64_t id) {
    const QString infix = modDeclAsS::Infix();
    QStringList parts;
    int year = GCf_A_s;
    int month = GCf_L_s;
    for (int i = 1; i <= 12; ++i) {
        if (--month == 0) {
            month = 12;
            --year;
        }
        const QString n = QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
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
    return DBConn->Execute(QStringLiteral("SELECT t.An AS An,t.Ln AS Ln,t.CNP AS CNP,%1 AS CUI,t.Zile,t.Sume FROM (%2) t "
                                          "ORDER BY t.CNP,t.An,t.Ln")
                               .arg(id)
                               .arg(parts.join(QStringLiteral(" UNION ALL "))));
}

DBFLayout GetStruExpDBF_CMStag() {
    return {DBFField{QStringLiteral("AN"), QStringLiteral("N"), 4, 0}, DBFField{QStringLiteral("LN"), QStringLiteral("N"), 2, 0},
            DBFField{QStringLiteral("CNP"), QStringLiteral("C"), 13, 0}, DBFField{QStringLiteral("CUI"), QStringLiteral("C"), 13, 0},
            DBFField{QStringLiteral("Zile"), QStringLiteral("N"), 2, 0}, DBFField{QStringLiteral("Sume"), QStringLiteral("N"), 8, 0}};
}

}  // namespace mod_ExpDecAsS
