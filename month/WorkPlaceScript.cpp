// The work place's month script: names, header, sections, statements, encodings and
// lines.
#include "month/WorkPlaceScript.h"

#include <QLocale>

#include "platform/value/CodePage.h"
#include "platform/value/Error.h"

namespace corvalt::month::WorkPlaceScript {

namespace {

using corvalt::Value;

constexpr Mark N = Mark::Number;
constexpr Mark NN = Mark::Nullable;
constexpr Mark T = Mark::Text;
constexpr Mark Q = Mark::Quoted;
constexpr Mark D = Mark::Date;
constexpr Mark DN = Mark::DateOrNull;

const QString kSignature = QStringLiteral("--EXPORT Corvalt");
const QString kPlaceLabel = QStringLiteral("Cod_LocM");
constexpr int kHeaderLength = 52;
constexpr int32_t kLargestPlace = 99999;

// The column lists of the update statements, in the file's order. The post code is a
// text: a leading zero or a letter is kept.
const ScriptColumn kPersonUpdate[] = {{QStringLiteral("DN_Ok"), N}, {QStringLiteral("DataNast"), DN}, {QStringLiteral("Sex"), N}, {QStringLiteral("CPA"), T}, {QStringLiteral("LN_Tara"), T}, {QStringLiteral("LN_Judet"), T}, {QStringLiteral("LN_Loc"), T}, {QStringLiteral("LN_ESat"), N}, {QStringLiteral("LN_Sat"), T}, {QStringLiteral("AI_Tip"), N}, {QStringLiteral("AI_Ser"), T}, {QStringLiteral("AI_Nr"), T}, {QStringLiteral("AI_DatEl"), DN}, {QStringLiteral("AI_Elib"), T}, {QStringLiteral("Adr_Jud"), T}, {QStringLiteral("Adr_Loc"), T}, {QStringLiteral("Adr_ESat"), N}, {QStringLiteral("Adr_Sat"), T}, {QStringLiteral("Adr_Sec"), N}, {QStringLiteral("Adr_Str"), T}, {QStringLiteral("Adr_CP"), T}, {QStringLiteral("Adr_Nr"), T}, {QStringLiteral("Adr_Bloc"), T}, {QStringLiteral("Adr_Sc"), T}, {QStringLiteral("Adr_Et"), T}, {QStringLiteral("Adr_Ap"), T}, {QStringLiteral("Adr_Tel"), T}, {QStringLiteral("DataPrAnga"), DN}, {QStringLiteral("DataUnit"), DN}, {QStringLiteral("Plecat"), N}, {QStringLiteral("DataPlec"), DN}, {QStringLiteral("ArtPlec"), T}, {QStringLiteral("LitPlec"), T}, {QStringLiteral("ObsPlec"), T}, {QStringLiteral("EPTalie"), N}, {QStringLiteral("EPPantof"), N}, {QStringLiteral("GrSang"), N}, {QStringLiteral("Rh"), N}, {QStringLiteral("CMSer"), T}, {QStringLiteral("CMNr"), T}, {QStringLiteral("CodStudii"), N}, {QStringLiteral("UltStudii"), T}, {QStringLiteral("CodBanca"), N}, {QStringLiteral("ContPers"), T}, {QStringLiteral("CuPrZiLuc"), N}, {QStringLiteral("TipPerAnga"), N}, {QStringLiteral("LuniIntrer"), N}, {QStringLiteral("CodCasaSan"), N}, {QStringLiteral("CatAsig"), N}, {QStringLiteral("CtgAsig"), T}, {QStringLiteral("Cod_Mese"), NN}, {QStringLiteral("Cod_Spec"), NN}, {QStringLiteral("Handic"), NN}, {QStringLiteral("Sters"), N}, {QStringLiteral("Oper"), T}};
const ScriptColumn kPayPeople[] = {{QStringLiteral("Nume_Pren"), T}, {QStringLiteral("TipAnga"), N}, {QStringLiteral("TipContr"), N}, {QStringLiteral("Retea"), N}, {QStringLiteral("A_vec"), N}, {QStringLiteral("L_vec"), N}, {QStringLiteral("Ore_Normat"), N}, {QStringLiteral("Norma"), N}, {QStringLiteral("Ore_Zi"), N}, {QStringLiteral("Grupa"), N}, {QStringLiteral("Ind_CS"), N}, {QStringLiteral("Cod_LocM"), NN}, {QStringLiteral("Cod_Func"), NN}, {QStringLiteral("SalNeg"), N}, {QStringLiteral("Salar"), N}, {QStringLiteral("SalBaza"), N}, {QStringLiteral("TarifOrar"), N}, {QStringLiteral("TOMed"), N}, {QStringLiteral("TOLun"), N}, {QStringLiteral("SalLuna"), N}, {QStringLiteral("OreEfLuc"), N}, {QStringLiteral("SalEfLuc"), N}, {QStringLiteral("SumSpPerm"), N}, {QStringLiteral("LeiSpPerm"), N}, {QStringLiteral("SumSpNepe"), N}, {QStringLiteral("LeiSpNepe"), N}, {QStringLiteral("AlteDrept"), N}, {QStringLiteral("OreInvo"), N}, {QStringLiteral("ZStudii"), N}, {QStringLiteral("LZStudii"), N}, {QStringLiteral("LeiStudii"), N}, {QStringLiteral("ZCFS_CV"), N}, {QStringLiteral("OreNemot"), N}, {QStringLiteral("ZCFS_FV"), N}, {QStringLiteral("ZLipsa"), N}, {QStringLiteral("ZSuspClc"), N}, {QStringLiteral("ZSuspTot"), N}, {QStringLiteral("ZCon_Ntot"), N}, {QStringLiteral("ZCon_Stot"), N}, {QStringLiteral("ZCon_Rtot"), N}, {QStringLiteral("ZCon_Etot"), N}, {QStringLiteral("ZB_Cal"), N}, {QStringLiteral("ZB_LNp"), N}, {QStringLiteral("ZB_Uni"), N}, {QStringLiteral("LB_Uni"), N}, {QStringLiteral("ZB_CAS"), N}, {QStringLiteral("LB_CAS"), N}, {QStringLiteral("ZB_ICop"), N}, {QStringLiteral("LB_ICop"), N}};
const ScriptColumn kPayAmounts[] = {{QStringLiteral("Diferente"), N}, {QStringLiteral("Brut"), N}, {QStringLiteral("CastigBrut"), N}, {QStringLiteral("Baza_CiSom"), N}, {QStringLiteral("ScutSomA"), N}, {QStringLiteral("ScutSomU"), N}, {QStringLiteral("CiSom"), N}, {QStringLiteral("MC_CiAsS"), N}, {QStringLiteral("Baza_CiAsS"), N}, {QStringLiteral("ScutAsSA"), N}, {QStringLiteral("ScutAsSU"), N}, {QStringLiteral("CiAsS"), N}, {QStringLiteral("Baza_CiCAS"), N}, {QStringLiteral("ZBcCASFB"), N}, {QStringLiteral("BC_CiCASFB"), N}, {QStringLiteral("CiCAS"), N}, {QStringLiteral("CuFGarS"), N}, {QStringLiteral("CuCAsM"), N}, {QStringLiteral("CuDeduceri"), N}, {QStringLiteral("CheltProf"), N}, {QStringLiteral("CheltProfEf"), N}, {QStringLiteral("VenitNet"), N}, {QStringLiteral("CfDedC"), N}, {QStringLiteral("NrPrsIntr"), N}, {QStringLiteral("DedPersMax"), N}, {QStringLiteral("DedPersBz"), N}, {QStringLiteral("DedPersBzEf"), N}, {QStringLiteral("DedSupli"), N}, {QStringLiteral("DedSupliEf"), N}, {QStringLiteral("VenitBC"), N}, {QStringLiteral("ScutImpA"), N}, {QStringLiteral("ImpozitLC"), N}, {QStringLiteral("Impozit"), N}, {QStringLiteral("AltePlati"), N}, {QStringLiteral("Disponibil"), N}, {QStringLiteral("DeRetinut"), N}, {QStringLiteral("Retineri"), N}, {QStringLiteral("AjutDeces"), N}, {QStringLiteral("RegulImpo"), N}, {QStringLiteral("DifRestPl"), N}, {QStringLiteral("RestPlata"), N}, {QStringLiteral("Oper"), T}, {QStringLiteral("Sters"), N}};
const ScriptColumn kExtCodes[] = {{QStringLiteral("CoSF"), N}, {QStringLiteral("Sch"), N}, {QStringLiteral("Ech"), N}, {QStringLiteral("TrProf"), T}, {QStringLiteral("TrProfDin"), DN}, {QStringLiteral("Grad"), T}, {QStringLiteral("GradDin"), DN}, {QStringLiteral("Cod_Acti"), NN}, {QStringLiteral("Cod_LocF"), NN}, {QStringLiteral("Cod_FCon"), NN}, {QStringLiteral("Cod_SSec"), NN}, {QStringLiteral("CentCost"), T}, {QStringLiteral("Deleg"), N}, {QStringLiteral("AsocCont"), N}, {QStringLiteral("SalBaza_L118"), N}, {QStringLiteral("SalBaza_S"), N}};
const ScriptColumn kExtHours[] = {{QStringLiteral("SalFunc"), N}, {QStringLiteral("AcceptSalFunc"), N}, {QStringLiteral("SalVal"), N}, {QStringLiteral("CursSal"), N}, {QStringLiteral("OreZLib"), N}, {QStringLiteral("LeiZLib"), N}, {QStringLiteral("OreCuOra"), N}, {QStringLiteral("LeiOra"), N}, {QStringLiteral("LeiCuOra"), N}, {QStringLiteral("OreNoapA"), N}, {QStringLiteral("OreNoapR"), N}, {QStringLiteral("OreNoapte"), N}, {QStringLiteral("LeiNoapte"), N}, {QStringLiteral("OreSup0"), N}, {QStringLiteral("OreSup1"), N}, {QStringLiteral("OreSup2"), N}, {QStringLiteral("LeiSupli"), N}, {QStringLiteral("OreAcord"), N}, {QStringLiteral("LeiAcord"), N}, {QStringLiteral("RealAco"), N}, {QStringLiteral("OreRegie"), N}, {QStringLiteral("LeiRegie"), N}, {QStringLiteral("RealReg"), N}, {QStringLiteral("CuReal"), N}, {QStringLiteral("RealBN"), N}, {QStringLiteral("ProcReal"), N}, {QStringLiteral("Realiz"), N}, {QStringLiteral("LeiReal"), N}, {QStringLiteral("OreEchiv"), T}, {QStringLiteral("OreGarda"), N}, {QStringLiteral("OreGarda2"), N}, {QStringLiteral("LeiGarda"), N}, {QStringLiteral("ZEvFam"), N}, {QStringLiteral("LZEvFam"), N}, {QStringLiteral("LeiEvFam"), N}, {QStringLiteral("ZOblig"), N}, {QStringLiteral("LZOblig"), N}, {QStringLiteral("LeiOblig"), N}, {QStringLiteral("OreIntre"), N}, {QStringLiteral("PrIntre"), N}, {QStringLiteral("LeiIntre"), N}, {QStringLiteral("ZDeleg"), N}, {QStringLiteral("LZDeleg"), N}, {QStringLiteral("LeiDeleg"), N}, {QStringLiteral("Zile75"), N}, {QStringLiteral("LZ75"), N}, {QStringLiteral("Lei_75"), N}, {QStringLiteral("ZileTM"), N}, {QStringLiteral("LZTM"), N}, {QStringLiteral("LeiTM"), N}, {QStringLiteral("ODeleg"), N}, {QStringLiteral("LODeleg"), N}, {QStringLiteral("ZConc"), N}, {QStringLiteral("ModKConc"), N}, {QStringLiteral("BzConc"), N}, {QStringLiteral("MedZCo1"), N}, {QStringLiteral("MedZCo2"), N}, {QStringLiteral("LeiConc"), N}, {QStringLiteral("ZCompConc"), N}, {QStringLiteral("LeiCompConc"), N}, {QStringLiteral("orereduse"), N}, {QStringLiteral("bzorereduse"), N}, {QStringLiteral("leiorereduse"), N}, {QStringLiteral("oregreva"), N}, {QStringLiteral("Zile75Plus"), N}, {QStringLiteral("LZ75Plus"), N}, {QStringLiteral("Lei_75Plus"), N}};
const ScriptColumn kExtBonuses[] = {{QStringLiteral("ProcAdaos"), N}, {QStringLiteral("Adaos"), N}, {QStringLiteral("ProcDimin"), N}, {QStringLiteral("Dimin"), N}, {QStringLiteral("ProcPenal"), N}, {QStringLiteral("Penal"), N}, {QStringLiteral("PremBrut1"), N}, {QStringLiteral("PremBrut2"), N}, {QStringLiteral("PremNet"), N}, {QStringLiteral("DifPrem"), N}, {QStringLiteral("BzPremProc"), N}, {QStringLiteral("PrPremProc"), N}, {QStringLiteral("PremProc"), N}, {QStringLiteral("Stimulente"), N}, {QStringLiteral("ComExam"), N}, {QStringLiteral("AlteFond"), N}, {QStringLiteral("AlteImpo"), N}, {QStringLiteral("SumeScutImp"), N}, {QStringLiteral("LDCMFS"), N}, {QStringLiteral("ZDCMFS"), N}, {QStringLiteral("LDCMCAS"), N}, {QStringLiteral("ZDCMCAS"), N}, {QStringLiteral("DifCiSom"), N}, {QStringLiteral("DifCiAsS"), N}, {QStringLiteral("DifCiCAS"), N}, {QStringLiteral("DifImp"), N}, {QStringLiteral("CotSind"), N}, {QStringLiteral("CotAsPr"), N}, {QStringLiteral("AlteDed"), N}, {QStringLiteral("AlteDedEf"), N}, {QStringLiteral("PremVac"), N}, {QStringLiteral("VBCPremVac"), N}, {QStringLiteral("ImpPremVac"), N}, {QStringLiteral("PremVacAva"), N}, {QStringLiteral("PremVacAvaPC"), N}, {QStringLiteral("PremCon"), N}, {QStringLiteral("PremConNet"), N}, {QStringLiteral("PremConNetPC"), N}, {QStringLiteral("PremAn"), N}, {QStringLiteral("VBCPremAn"), N}, {QStringLiteral("ImpPremAn"), N}, {QStringLiteral("PremAnAva"), N}, {QStringLiteral("PremAnAvaPC"), N}};
const ScriptColumn kExtAdvances[] = {{QStringLiteral("Benef"), N}, {QStringLiteral("VBCBenef"), N}, {QStringLiteral("ImpBenef"), N}, {QStringLiteral("PrAva"), N}, {QStringLiteral("AvaPlan"), N}, {QStringLiteral("Avans"), N}, {QStringLiteral("AvansPC"), N}, {QStringLiteral("PremAva1"), N}, {QStringLiteral("PremAva1PC"), N}, {QStringLiteral("PremAva2"), N}, {QStringLiteral("PremAva2PC"), N}, {QStringLiteral("StimAva"), N}, {QStringLiteral("StimAvaPC"), N}, {QStringLiteral("AlteAvans"), N}, {QStringLiteral("AlteAvansPC"), N}, {QStringLiteral("RestPlCard"), N}, {QStringLiteral("AvaCon"), N}, {QStringLiteral("AvaConPC"), N}, {QStringLiteral("PremSpec"), N}, {QStringLiteral("PremSpecNI"), N}, {QStringLiteral("Neimpo"), N}, {QStringLiteral("OpDaSal"), T}, {QStringLiteral("OpPont"), T}, {QStringLiteral("OpAltSum"), T}, {QStringLiteral("OpAvaPr"), T}, {QStringLiteral("OpConc"), T}};
const ScriptColumn kLeaveUpdate[] = {{QStringLiteral("CoPl"), Q}, {QStringLiteral("CoEf"), Q}, {QStringLiteral("zB_LucLun"), Q}, {QStringLiteral("zB_CalLun"), Q}, {QStringLiteral("Oper"), T}, {QStringLiteral("BCc1"), N}, {QStringLiteral("BTc1"), N}, {QStringLiteral("BCc2"), N}, {QStringLiteral("BTc2"), N}, {QStringLiteral("BCc3"), N}, {QStringLiteral("BTc3"), N}, {QStringLiteral("SbSP1"), N}, {QStringLiteral("ZL1"), N}, {QStringLiteral("SbSP2"), N}, {QStringLiteral("ZL2"), N}, {QStringLiteral("SbSP3"), N}, {QStringLiteral("ZL3"), N}};

// The whole-row inserts: the statement's head as the file writes it, the marks of the
// columns it names.
const QString kDebtsHead = QStringLiteral(
    "INSERT INTO pDatorii (Cod_Unit,Anul,Luna,Marca,Cod_Dato,Secv,Tip_Dato,Cod_Bene,Tot_Dato,Tot_Plat,Rata_Plan,"
    "Mod_Calc,Proc_Dato,Rata_Plat,Doc_Dato,Data_Doc,Nr_Carnet,Oper,Sters) VALUES (");
const QString kCertificatesHead = QStringLiteral(
    "INSERT INTO pFoiBoala (Cod_Unit,Anul,Luna,Marca,CodBoala,CodIAS,Se_CCM,Nr_CCM,Aviz,Urg_MC,CC_CFP,SLuniFB,zClcFB,"
    "D_InFB,DataAcordCM,D_SfFB,LocPrescriere,ZBU,ZBU50,ZBUMaj,ZBA,ZBAMaj,ProcMaj,Corel,BazaZil,PrClcFB,AccBzZClc,"
    "BzZClc,LBU,LBA,ZBLNp,ZBCal,LuniCalcul,InContin,IntroMan,Cod_Urg, Cod_Contag, Cod_Diag,Se_CCMi,Nr_CCMi,Sters,"
    "Oper) VALUES (");

// The columns named by an insert's head, each with its mark.
std::vector<ScriptColumn> headColumns(const QString& head, const QStringList& texts, const QStringList& dates) {
    const qsizetype open = head.indexOf(QLatin1Char('(')), close = head.indexOf(QLatin1Char(')'));
    std::vector<ScriptColumn> out;
    for (const QString& c : head.mid(open + 1, close - open - 1).split(QLatin1Char(','))) {
        const QString name = c.trimmed();
        out.push_back({name, texts.contains(name) ? T : dates.contains(name) ? D : N});
    }
    return out;
}

std::vector<ScriptColumn> list(std::initializer_list<ScriptColumn> columns) {
    return columns;
}
template <size_t K>
std::vector<ScriptColumn> list(const ScriptColumn (&columns)[K]) {
    return std::vector<ScriptColumn>(columns, columns + K);
}

std::vector<ScriptColumn> salaryComponents() {
    std::vector<ScriptColumn> out;
    for (int n = 0; n <= 9; ++n) {
        out.push_back({QStringLiteral("pr_SalBz") + QString::number(n), N});
        out.push_back({QStringLiteral("SalBz") + QString::number(n), N});
    }
    return out;
}

std::vector<ScriptColumn> bonusSlots() {
    std::vector<ScriptColumn> out;
    for (int n = 0; n <= 29; ++n)
        for (const char* stem : {"NeAc_Sp", "Ore_Sp", "Pr_Sp", "Sum_Sp", "SFL_Sp", "SFZ_Sp", "Lei_Sp"})
            out.push_back({QLatin1String(stem) + QString::number(n), N});
    return out;
}

std::vector<ScriptColumn> baseSlots() {
    std::vector<ScriptColumn> out;
    for (int m = 1; m <= 12; ++m)
        for (const char* stem : {"Z_CAS", "Z_Con", "Bz_CAS", "Z_PSan", "Bz_PSan"})
            out.push_back({QLatin1String(stem) + QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')), N});
    return out;
}

QString dateText(const Value& v) {
    const corvalt::Date d = v.toDate();
    int y = 0, m = 0, day = 0;
    d.ymd(y, m, day);
    return QStringLiteral("'%1-%2-%3'")
        .arg(y, 4, 10, QLatin1Char('0'))
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(day, 2, 10, QLatin1Char('0'));
}

QString quotedText(const QString& text) {
    return QLatin1Char('\'') + QString(text).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

// A text as the file carries it: on one line, and in the installation's code page.
QString carried(const QString& text) {
    if (text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n')))
        throw corvalt::Error(5, QStringLiteral("WorkPlaceScript"), QStringLiteral("Textul contine un sfarsit de rand"));
    corvalt::CodePage::encode(text);
    return quotedText(text);
}

bool absent(const Value& v) {
    return v.isNull() || v.isEmpty();
}

QString keyValues(const RowValue& value) {
    QStringList keys;
    for (const char* k : {"Cod_Unit", "Anul", "Luna", "Marca"}) keys << NumberText(value(QLatin1String(k)));
    return keys.join(QLatin1Char(','));
}

QString keyClause(const QString& table, const RowValue& value) {
    QString out = QStringLiteral(" WHERE Cod_Unit=") + NumberText(value(QStringLiteral("Cod_Unit")));
    if (table != QLatin1String("pPerson"))
        out += QStringLiteral(" AND Anul=") + NumberText(value(QStringLiteral("Anul"))) + QStringLiteral(" AND Luna=") +
               NumberText(value(QStringLiteral("Luna")));
    return out + QStringLiteral(" AND Marca=") + NumberText(value(QStringLiteral("Marca")));
}


}  // namespace

const std::vector<ScriptSection>& Sections() {
    using K = ScriptStatement::Kind;
    static const std::vector<ScriptSection> sections = {
        {QStringLiteral("pPerson"),
         {{K::PersonInsert,
           list({{QStringLiteral("Nume"), T}, {QStringLiteral("Prenume"), T}, {QStringLiteral("Anterior"), T},
                 {QStringLiteral("CNP"), T}}),
           {}},
          {K::Update, list(kPersonUpdate), {}}}},
        {QStringLiteral("pCorvalt"),
         {{K::PayInsert, {}, {}}, {K::Update, list(kPayPeople), {}}, {K::Update, list(kPayAmounts), {}}}},
        {QStringLiteral("pExtensii"),
         {{K::KeyInsert, {}, {}},
          {K::Update, list(kExtCodes), {}},
          {K::Update, salaryComponents(), {}},
          {K::Update, bonusSlots(), {}},
          {K::Update, list(kExtHours), {}},
          {K::Update, list(kExtBonuses), {}},
          {K::Update, list(kExtAdvances), {}}}},
        {QStringLiteral("pConcStat"), {{K::KeyInsert, {}, {}}, {K::Update, list(kLeaveUpdate), {}}}},
        {QStringLiteral("pBazeCAS"), {{K::KeyInsert, {}, {}}, {K::Update, baseSlots(), {}}}},
        {QStringLiteral("pDatorii"),
         {{K::Insert,
           headColumns(kDebtsHead, {QStringLiteral("Doc_Dato"), QStringLiteral("Nr_Carnet"), QStringLiteral("Oper")},
                       {QStringLiteral("Data_Doc")}),
           kDebtsHead}}},
        {QStringLiteral("pFoiBoala"),
         {{K::Insert,
           headColumns(kCertificatesHead,
                       {QStringLiteral("CodIAS"), QStringLiteral("Se_CCM"), QStringLiteral("Nr_CCM"),
                        QStringLiteral("Cod_Urg"), QStringLiteral("Cod_Contag"), QStringLiteral("Cod_Diag"),
                        QStringLiteral("Se_CCMi"), QStringLiteral("Nr_CCMi"), QStringLiteral("Oper")},
                       {QStringLiteral("D_InFB"), QStringLiteral("DataAcordCM"), QStringLiteral("D_SfFB")}),
           kCertificatesHead}}},
    };
    return sections;
}

QStringList SectionColumns(const ScriptSection& section) {
    QStringList out;
    auto add = [&out](const QString& c) {
        if (!out.contains(c, Qt::CaseInsensitive)) out << c;
    };
    add(QStringLiteral("Cod_Unit"));
    if (section.table != QLatin1String("pPerson")) {
        add(QStringLiteral("Anul"));
        add(QStringLiteral("Luna"));
    }
    add(QStringLiteral("Marca"));
    for (const ScriptStatement& s : section.statements) {
        if (s.kind == ScriptStatement::Kind::PayInsert)
            for (const char* c : {"Norma", "Ore_Normat", "Ore_Zi"}) add(QLatin1String(c));
        for (const ScriptColumn& c : s.columns) add(c.name);
    }
    return out;
}

QString FileName(int year, int month, int32_t workPlace) {
    if (workPlace < 0 || workPlace > kLargestPlace) return QString();
    return QStringLiteral("CORV%1%2LM%3.SQL")
        .arg(year, 4, 10, QLatin1Char('0'))
        .arg(month, 2, 10, QLatin1Char('0'))
        .arg(workPlace, 5, 10, QLatin1Char('0'));
}

QString Header(int year, int month, int32_t workPlace) {
    if (workPlace < 0 || workPlace > kLargestPlace) return QString();
    return kSignature + QStringLiteral(", Anul=") + QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0')) +
           QStringLiteral(", Luna=") + QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')) + QStringLiteral(", ") +
           kPlaceLabel + QLatin1Char('=') + QStringLiteral("%1").arg(workPlace, 5);
}

int64_t SpelledNumber(const QString& text) {
    int64_t n = 0;
    bool negative = false, started = false;
    for (const QChar ch : text) {
        if (ch == QLatin1Char(' ') || ch == QLatin1Char('\t')) continue;
        if (!started && (ch == QLatin1Char('-') || ch == QLatin1Char('+'))) {
            negative = ch == QLatin1Char('-');
            started = true;
            continue;
        }
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) break;
        started = true;
        if (n < 1000000000000LL) n = n * 10 + (ch.unicode() - '0');
    }
    return negative ? -n : n;
}

HeaderCheck CheckHeader(const QString& line, int year, int month, int32_t workPlace) {
    const bool same = line.left(16) == kSignature && SpelledNumber(line.mid(23, 4)) == year &&
                      SpelledNumber(line.mid(34, 2)) == month && line.mid(38, 8) == kPlaceLabel &&
                      SpelledNumber(line.mid(47, 5)) == workPlace;
    if (!same) return HeaderCheck::NotThisMonthOrPlace;
    if (line.size() > kHeaderLength) return HeaderCheck::TooLong;
    return HeaderCheck::Accepted;
}

QString NumberText(const Value& v) {
    switch (v.type()) {
    case Value::Type::Empty:
    case Value::Type::Null: return QStringLiteral("NULL");
    case Value::Type::Integer:
    case Value::Type::Long: return QString::number(v.toInt32());
    case Value::Type::Single:
    case Value::Type::Double: {
        const double d = v.toDouble();
        return d == 0 ? QStringLiteral("0") : QString::number(d, 'f', QLocale::FloatingPointShortest);
    }
    case Value::Type::Currency: return v.toCurrency().toString();
    case Value::Type::Boolean: return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    default: return NumberText(Value(v.toDouble()));
    }
}

QString Encode(const Value& v, Mark mark) {
    switch (mark) {
    case Mark::Number:
    case Mark::Nullable: return NumberText(v);
    case Mark::Text: {
        return carried(absent(v) ? QString() : v.toText());
    }
    case Mark::Quoted:
        if (absent(v)) return QStringLiteral("''");
        return v.type() == Value::Type::String ? carried(v.toText()) : QLatin1Char('\'') + NumberText(v) + QLatin1Char('\'');
    case Mark::Date: return absent(v) ? QStringLiteral("''") : dateText(v);
    case Mark::DateOrNull: return absent(v) ? QStringLiteral("NULL") : dateText(v);
    }
    return QString();
}

QStringList RowLines(const ScriptSection& section, const RowValue& row, int32_t unit) {
    using K = ScriptStatement::Kind;
    // A value the file cannot carry names the employee and the column.
    const RowValue value = [&row](const QString& column) { return row(column); };
    auto encode = [&row](const ScriptColumn& c) {
        try {
            return Encode(row(c.name), c.mark);
        } catch (const corvalt::Error& e) {
            throw corvalt::Error(e.number(), QStringLiteral("WorkPlaceScript"),
                                 QStringLiteral("Marca ") + NumberText(row(QStringLiteral("Marca"))) +
                                     QStringLiteral(", coloana ") + c.name + QStringLiteral(": ") + e.description());
        }
    };
    auto joined = [&encode](const std::vector<ScriptColumn>& columns) {
        QStringList out;
        for (const ScriptColumn& c : columns) out << encode(c);
        return out.join(QLatin1Char(','));
    };
    const QString& t = section.table;
    QStringList out;
    for (const ScriptStatement& s : section.statements) {
        QString sql;
        switch (s.kind) {
        case K::PersonInsert:
            sql = QStringLiteral("IF NOT EXISTS ( SELECT Marca FROM pPerson WHERE Cod_Unit=") + QString::number(unit) +
                  QStringLiteral(" AND Marca=") + NumberText(value(QStringLiteral("Marca"))) +
                  QStringLiteral(") INSERT INTO pPerson (Cod_Unit,Marca,Nume,Prenume,Anterior,CNP) VALUES (") +
                  NumberText(value(QStringLiteral("Cod_Unit"))) + QLatin1Char(',') +
                  NumberText(value(QStringLiteral("Marca"))) + QLatin1Char(',') + joined(s.columns) +
                  QStringLiteral(") --ENDIF");
            break;
        case K::PayInsert:
            sql = QStringLiteral("INSERT INTO pCorvalt (Cod_Unit,Anul,Luna,Marca,Norma,Ore_Normat,Ore_Zi) VALUES (") +
                  keyValues(value) + QStringLiteral(",1,8,8)");
            break;
        case K::KeyInsert:
            sql = QStringLiteral("INSERT INTO ") + t + QStringLiteral(" (Cod_Unit,Anul,Luna,Marca) VALUES (") +
                  keyValues(value) + QLatin1Char(')');
            break;
        case K::Update: {
            QStringList sets;
            for (const ScriptColumn& c : s.columns) sets << c.name + QLatin1Char('=') + encode(c);
            sql = QStringLiteral("UPDATE ") + t + QStringLiteral(" SET ") + sets.join(QLatin1Char(',')) + keyClause(t, value);
            break;
        }
        case K::Insert: sql = s.head + joined(s.columns) + QLatin1Char(')'); break;
        }
        out << sql << QStringLiteral("GO");
    }
    return out;
}

QStringList SectionHead(const QString& table) {
    return {QString(), QStringLiteral("-- EXPORT ") + table + QStringLiteral(" --")};
}

QByteArray FileBytes(const QStringList& lines) {
    QString text;
    for (const QString& l : lines) text += l + QStringLiteral("\r\n");
    return corvalt::CodePage::encode(text);
}

QStringList FileLines(const QByteArray& bytes) {
    const QString text = corvalt::CodePage::decode(bytes);
    QStringList out;
    QString line;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\r')) {
            out << line;
            line.clear();
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) ++i;
        } else {
            line += text[i];
        }
    }
    if (!line.isEmpty()) out << line;
    return out;
}

bool Skipped(const QString& line) {
    QString s = line;
    while (s.startsWith(QLatin1Char(' '))) s.remove(0, 1);
    while (s.endsWith(QLatin1Char(' '))) s.chop(1);
    return s.isEmpty() || s.toUpper() == QLatin1String("GO");
}

const QStringList& KeptWhenAbsent() {
    static const QStringList columns{QStringLiteral("CuCAsM")};
    return columns;
}

bool ScriptSets(const QStringList& lines, const QString& table, const QString& column) {
    const QString head = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ");
    for (const QString& line : lines) {
        if (!line.startsWith(head, Qt::CaseInsensitive)) continue;
        for (const QString& set : line.mid(head.size()).split(QLatin1Char(',')))
            if (set.section(QLatin1Char('='), 0, 0).trimmed().compare(column, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

}  // namespace corvalt::month::WorkPlaceScript
