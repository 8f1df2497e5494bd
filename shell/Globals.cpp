#include "shell/Globals.h"

#include "data/DBConnection.h"

// ---- ValueMatrix ----

ValueMatrix::ValueMatrix(int rows, int cols)
    : rows_(rows), cols_(cols), cells_(size_t(rows) * size_t(cols)) {}

corvalt::Value& ValueMatrix::operator()(int row, int col) {
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        throw corvalt::Error(9, QStringLiteral("ValueMatrix"), QStringLiteral("Subscript out of range"));
    return cells_[size_t(row) * size_t(cols_) + size_t(col)];
}

const corvalt::Value& ValueMatrix::operator()(int row, int col) const {
    return const_cast<ValueMatrix&>(*this)(row, col);
}

void ValueMatrix::resizeCols(int cols) {
    std::vector<corvalt::Value> cells(size_t(rows_) * size_t(cols));
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < std::min(cols, cols_); ++c)
            cells[size_t(r) * size_t(cols) + size_t(c)] = cells_[size_t(r) * size_t(cols_) + size_t(c)];
    cells_ = std::move(cells);
    cols_ = cols;
}

bool ValueMatrix::operator==(const ValueMatrix& other) const {
    if (rows_ != other.rows_ || cols_ != other.cols_) return false;
    for (size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i].type() != other.cells_[i].type() || cells_[i] != other.cells_[i]) return false;
    return true;
}

std::shared_ptr<const ValueMatrix> AsMatrix(const corvalt::Value& v) {
    return std::dynamic_pointer_cast<const ValueMatrix>(v.toObject());
}

corvalt::Value MatrixValue(ValueMatrix m) {
    return corvalt::Value(std::make_shared<ValueMatrix>(std::move(m)));
}

// ---- Host services ----

void HostServices::log(int level, const QString& message, const QString& context) const {
    if (onLog) onLog(level, message, context);
}

int HostServices::messageBox(const QString& text, const QString& title, int flags) const {
    return onMessageBox ? onMessageBox(text, title, flags) : 1;
}

void HostServices::statusText(const QString& text) const {
    if (onStatusText) onStatusText(text);
}

void HostServices::execLog(const QString& text) const {
    if (traceOn()) onExecLog(text);
}

void HostServices::execLog(const std::function<QString()>& compose) const {
    if (traceOn()) onExecLog(compose());
}

bool HostServices::traceOn() const {
    return onExecLog && (!onTraceOn || onTraceOn());
}

HostServices& Host() {
    static HostServices host;
    return host;
}

// ---- Session state ----
int32_t CCod_Unit{};
std::shared_ptr<stravon::DBConnection> DBConn;
bool InArh{};
bool UnitLoaded{};
int16_t GCf_A_s{};
int16_t GCf_L_s{};
int16_t WorkAnul{};
int16_t WorkLuna{};
int16_t TraceDepth{};
QString TraceFile;
bool NoHost{};
UserRecord CurrentUser;

// ---- The unit's row (CFGCorvalt) ----
QString GCf_CodFiscal;
corvalt::Value GCf_RC;
corvalt::Value GCf_PersFiz;
corvalt::Value GCf_CNPA;
corvalt::Value GCf_DenUnit;
std::array<corvalt::Value, 4> GCf_AntetLinia;
std::array<std::array<corvalt::Value, 5>, 2> GCf_Semn;
int16_t GCf_CuActi{};
int16_t GCf_CuSSec{};
corvalt::Value GCf_CodBalans;
int16_t GCf_AccLimLM{};
int16_t GCf_AccLimVIP{};

// ---- The month's parameters (p[Arh]CfgLuna) ----
int16_t GCf_InRon{};
QString FmtSuma;
int16_t GCf_ZileLuna{};
int16_t GCf_ZiNorm{};
int32_t GCf_NrZileLuna{};
float GCf_NMZL{};
float GCf_NMOL{};
corvalt::Value GCf_C_CAS1;
corvalt::Value GCf_C_CAS2;
corvalt::Value GCf_C_CAS3;
corvalt::Value GCf_C_CASin;
corvalt::Value GCf_C_CASamBp;
corvalt::Value GCf_pFUSan;
corvalt::Value GCf_SalMed;
corvalt::Value GCf_CASplaf;
corvalt::Value GCf_NrSMed;
int16_t GCf_CASSplaf{};
int16_t GCf_NrSMedASS{};
int16_t GCf_TipAcoTichMasa{};
int16_t GCf_TipRotTichMasa{};
int16_t GCf_ZecValTichMasa{};
corvalt::Currency GCf_IndemnLunaraHrana{};
corvalt::Value GCf_Cu_Som;
corvalt::Value GCf_Cu_SomN;
corvalt::Value GCf_pFGarS;
corvalt::Value GCf_pCAsM;
corvalt::Value GCf_Cu_AsS;
corvalt::Value GCf_Cu_ITM;
corvalt::Value GCf_Ca_Som;
corvalt::Value GCf_Ca_AsS;
corvalt::Value GCf_Ca_Pen;
corvalt::Value GCf_SalMin;
corvalt::Value GCf_SalMinConstructii;
corvalt::Value GCf_SalMaxConstructii;
corvalt::Value GCf_SalMinStudiiSuperioare;
corvalt::Value GCf_BenefConstructii;
corvalt::Value GCf_pCAsMConstructii;
corvalt::Value GCf_C_CASinConstructii;
corvalt::Value GCf_C_CASinBenef;
corvalt::Value GCf_SalMaxBenef;
corvalt::Currency GCf_PrDedSupli{};
corvalt::Currency GCf_SumaDedSupli{};
corvalt::Currency GCf_VarstaDedSupli{};
corvalt::Currency GCf_SumaDedCAS{};
corvalt::Currency GCf_SumaDedCASS{};
corvalt::Currency GCf_SumaDedIMP{};
corvalt::Currency GCf_SumaDedCAM{};
corvalt::Currency GCf_SalMax{};
corvalt::Currency GCf_PrAlteDed{};
QString GCf_OrdineaAlteDed;
corvalt::Currency GCf_maxmobilitate{};
corvalt::Currency GCf_maxhrana{};
corvalt::Currency GCf_maxchirie{};
corvalt::Currency GCf_maxturism{};
corvalt::Currency GCf_maxpensie{};
corvalt::Currency GCf_maxsanatate{};
corvalt::Currency GCf_maxtelemunca{};
corvalt::Currency GCf_maxsport{};
corvalt::Currency GCf_LimDedEduUnitate{};
corvalt::Currency GCf_limdedsportangajat{};
corvalt::Currency GCf_limdededuangajat{};
QString GCf_AlteDedInNumerar;
std::array<int16_t, 11> GCf_AlteDedNumerar{};
QString GCf_AlteDedInAvans;
std::array<int16_t, 11> GCf_AlteDedAvans{};
int16_t GCf_ContributiiPlAngajator{};
corvalt::Currency GCf_DiurnaRO_LeiPeZi{};
int16_t GCf_DiurnaDed_NrSal{};
corvalt::Value GCf_BMIncluseInLimita;
corvalt::Value GCf_OUG168ORD16_exclusive;
corvalt::Value GCf_curecalculimpozit;
corvalt::Value GCf_tichetcadounumerar;
corvalt::Value GCf_denlistetichetcadou;
corvalt::Value GCf_NrSMin;
corvalt::Value GCf_Pr_ChProf;
corvalt::Value GCf_DedPersBz;
corvalt::Value GCf_PlfCDC;
corvalt::Value GCf_Pr_DedSindi;
corvalt::Value GCf_Pr_DedAsPro;
corvalt::Value GCf_LimDedPPriv;
corvalt::Value GCf_LimDedPS;
corvalt::Value GCf_PretTichMasa;
corvalt::Value GCf_PCastigMed;
int16_t GCf_Oug91din2025{};
int16_t GCf_OUG79{};
int16_t GCf_OUG3{};
int16_t GCf_OUG8{};
int16_t GCf_OUG114{};
int16_t GCf_L19{};
int16_t GCf_Ordin1166Din2022{};
int16_t GCf_Ord16Din2022{};
int16_t GCf_2023{};
int16_t GCf_OUG34din2024{};
QString GCf_DataOUG34;
int16_t GCf_ZileContractActivPersonal{};
int16_t GCf_Ord42017{};
int16_t GCf_CuAcordRegie{};
corvalt::Value GCf_ZiNormAnt;
int16_t GCf_CuPontZi{};
QString GCf_DenPremBrut1;

// ---- The calculation switches (p[Arh]CfgExt) ----
int16_t GCf_CuSalVal{};
corvalt::Currency GCf_CursSch{};
corvalt::Currency GCf_CursRef{};
corvalt::Value GCf_CuVRSp;
corvalt::Value GCf_VRSp;
corvalt::Value GCf_SBzRot;
corvalt::Value GCf_ModRotSBz;
int16_t GCf_OreZiCuZec{};
corvalt::Value GCf_CuVechSpor;
corvalt::Value GCf_CuVechBoal;
corvalt::Value GCf_ModKSpor;
corvalt::Value GCf_CuVechZile;
corvalt::Value GCf_ModRotSpor;
corvalt::Value GCf_SporExprimat;
corvalt::Value GCf_CuOreSupli;
corvalt::Value GCf_BzOreSup;
corvalt::Value GCf_TipKOreSup;
corvalt::Value GCf_NrOreSup;
corvalt::Value GCf_CuOreNoapte;
float GCf_PrSpNoapte{};
corvalt::Value GCf_BzSpNoapte;
corvalt::Value GCf_NrTImpo;
corvalt::Value GCf_ModImp;
corvalt::Value GCf_LimInfDeg;
corvalt::Value GCf_LimSupDeg;
corvalt::Value GCf_ImpRot;
corvalt::Value GCf_ModRotImp;
corvalt::Value GCf_ModDedFB;
corvalt::Value GCf_MajImpoLa1;
corvalt::Value GCf_CuAvans;
corvalt::Value GCf_NrTConc;
corvalt::Value GCf_CuMedZCo2;
corvalt::Value GCf_KConcIndiv;
corvalt::Value GCf_ParticConc;
corvalt::Value GCf_CuCompConc;
corvalt::Value GCf_CuAdaos;
corvalt::Value GCf_CuPrAdaos;
corvalt::Value GCf_CuDimin;
corvalt::Value GCf_CuPrDimin;
corvalt::Value GCf_CuPenal;
corvalt::Value GCf_CuPrPenal;
corvalt::Value GCf_CuAcoReg;
corvalt::Value GCf_CuRealiz;
corvalt::Value GCf_CuPrReal;
corvalt::Value GCf_ModCReal;
int16_t GCf_MkTEch{};
corvalt::Value GCf_CuOreZLib;
corvalt::Value GCf_PrSpZLib;
corvalt::Value GCf_BzSpZLib;
corvalt::Value GCf_CuPlCuOra;
corvalt::Value GCf_BzPlCuOra;
corvalt::Value GCf_CuOreGarda;
corvalt::Value GCf_CuExcGarda;
corvalt::Value GCf_PrGarda2;
corvalt::Value GCf_PrGarda3;
corvalt::Value GCf_PrGarda4;
corvalt::Value GCf_CuEvFam;
corvalt::Value GCf_BzEvFam;
corvalt::Value GCf_CuOblig;
corvalt::Value GCf_BzOblig;
corvalt::Value GCf_BzInvo;
corvalt::Value GCf_CuIntre;
corvalt::Value GCf_CuPrGenIntre;
corvalt::Value GCf_PrGenIntre;
corvalt::Value GCf_BzIntre;
corvalt::Value GCf_CuSoTeh;
corvalt::Value GCf_PrSoTeh;
corvalt::Value GCf_BzSoTeh;
corvalt::Value GCf_SoTehScAjat;
corvalt::Value GCf_SoTehScAtor;
corvalt::Value GCf_SoTehPlafonat;
corvalt::Value GCf_SoTehCalcDedPers;
corvalt::Value GCf_SoTehAplicDedPers;
corvalt::Value GCf_SoTehCaStagiu;
corvalt::Value GCf_CuDeleg;
corvalt::Value GCf_BzDeleg;
corvalt::Value GCf_BzTM;
corvalt::Value GCf_BzIB;
corvalt::Value GCf_BzOreReduse;
corvalt::Value GCf_CuOreGreva;
corvalt::Value GCf_CuStudPl;
corvalt::Value GCf_BzStudPl;
corvalt::Value GCf_PlafonarePensSanInEuro;
corvalt::Value GCf_CuStimul;
corvalt::Value GCf_CuAlteFond;
corvalt::Value GCf_CuAlteImpo;
corvalt::Value GCf_CuAlteDed;
corvalt::Value GCf_AlteDedLa;
corvalt::Value GCf_CuRegImpo;
corvalt::Value GCf_CuComExam;
corvalt::Value GCf_CASComExam;
corvalt::Value GCf_SomComExam;
corvalt::Value GCf_AssComExam;
corvalt::Value GCf_AccComExam;
corvalt::Value GCf_GarComExam;
corvalt::Value GCf_CAsMComExam;
corvalt::Value GCf_CuDifRestPl;
corvalt::Value GCf_CuNeimpo;
corvalt::Value GCf_CuRestPlCard;
corvalt::Value GCf_CuPremProc;
corvalt::Value GCf_PrPremProc;
corvalt::Value GCf_CuPremVac;
corvalt::Value GCf_PremVacImpSep;
corvalt::Value GCf_CuPremCon;
corvalt::Value GCf_CuPremAn;
corvalt::Value GCf_PremAnImpSep;
corvalt::Value GCf_CuBenef;
corvalt::Value GCf_BenefImpSep;
corvalt::Value GCf_CuPremSpec;
corvalt::Value GCf_CuPremCadou;
corvalt::Value GCf_LimPremSpec;
corvalt::Value GCf_CuAvaCon;
int16_t GCf_ModKSom{};
int16_t GCf_CASAltFond{};
int16_t GCf_FUSAltFond{};
int16_t GCf_MkFGar{};
int16_t GCf_MajContLa1{};
corvalt::Value GCf_CuDifConImp;
corvalt::Value GCf_CuDifCM;
corvalt::Value GCf_CuDifBCCiSom;
corvalt::Value GCf_CuDifBCCiAsS;
corvalt::Value GCf_CuDifBCCiCAS;
corvalt::Value GCf_CuDifBCImpozit;
corvalt::Value GCf_Vacant;
int16_t GCf_DimBrutL118{};
int16_t GCf_DimBrutL118FaraStim{};
int16_t GCf_DimBrutL118FaraPrimaVac{};
int16_t GCf_DimBrutL118CuDif{};
int16_t GCf_CuL285{};
int16_t GCf_CuL285_OUG19{};
int16_t GCf_CuL285_OUG19_74{};
int16_t GCf_CuTicMasa{};
int16_t GCf_LimTicMasa{};
int16_t GCf_NrTicMasa{};
int16_t GCf_RotTicMasa{};
int16_t GCf_DauTicMasa{};
int16_t GCf_CuFdSolidaritate{};
int16_t GCf_TichMasaImpoz{};
int16_t GCf_TichCadouImpoz{};
int16_t GCf_TichCadouContrib{};
int16_t GCf_TichMasaContrib{};
int16_t GCf_TichMasaImpozSiScut{};
int16_t GCf_CASS_CMOug158{};
int16_t GCf_IncMarcaAut{};
corvalt::Value GCf_SumRotSBz;
std::array<corvalt::Value, 3> GCf_PrOreSup;
corvalt::Value GCf_RotDed;
corvalt::Value GCf_SumImpRot;
corvalt::Value GCf_CuAvansPlan;
corvalt::Value GCf_CuPrAvans;
corvalt::Value GCf_CuPrGenAvans;
corvalt::Value GCf_PrGenAvans;
corvalt::Value GCf_CuRotAvans;
corvalt::Value GCf_RotAvans;
std::vector<corvalt::Value> GCf_TranseC;
corvalt::Value GCf_BzGarda;
corvalt::Value GCf_PrGarda;
int16_t GCf_DelegMod2{};
corvalt::Value GCf_Bz75;
corvalt::Value GCf_Bz75_2;
int16_t GCf_CuZile75{};
int16_t GCf_CuTM{};
int16_t GCf_CuIB{};
int16_t GCf_CuOreReduse{};
QString GCf_TipAnga;
ValueMatrix GCf_TipAngaMat;
QString GCf_Retea;
ValueMatrix GCf_ReteaMat;
QString GCf_TipContr;
ValueMatrix GCf_TipContrMat;
QString GCf_ListaParticConc;
QString GCf_TipAsigD112_AB;
QString GCf_TipAsigD112_C;
QString GCf_NumeCampPlataCuOra1;
QString GCf_NumeCampPlataCuOra2;
QString GCf_NumeCampPlataCuOra3;
QString GCf_NumeCampTM2;
QString GCf_NumeCampTM3;
QString GCf_NumeCampIB2;
QString GCf_NumeCampIB3;
std::array<std::array<int16_t, 4>, 2> GCf_FmtOreGarda{};

// ---- Pay components, sick-leave parameters and tax tables ----
ValueMatrix GCf_SBz(7, 30);
ValueMatrix GCf_Sp(22, 30);
std::array<corvalt::Value, 30> GCf_TranseS;
ValueMatrix GCf_Impo0;
ValueMatrix GCf_Impo1;
ValueMatrix GCf_Deduceri;
corvalt::Value GCf_BzFBPlaf;
corvalt::Value GCf_BzPSPlaf;
corvalt::Value GCf_BzFBPrest;
corvalt::Value GCf_NrLuniBoOb;
corvalt::Value GCf_NrLuniBoSp;
corvalt::Value GCf_NrLuniBoIc;
corvalt::Value GCf_NrLuniBoRm;
corvalt::Currency GCf_RotFB{};
int16_t GCf_iCop2DTM{};
int16_t GCf_FBdAsS{};
int16_t GCf_CuDetFB{};
corvalt::Value GCf_TaiePrimaZiToateCM;
int16_t GCf_InsumeazaZileToateCM{};
corvalt::Value GCf_TaiePrimaZiLucratoare;
std::array<std::array<int16_t, 18>, 3> GCf_PrFB{};
int16_t GCf_BoSLScImp{};
int16_t GCf_BoIcScSom{};
int16_t GCf_BoIcScAsS{};
int16_t GCf_BoIcScImp{};
int16_t GCf_BoCbScImp{};
int16_t GCf_BoRmScImp{};
corvalt::Value GCf_ModC145A;
corvalt::Value GCf_Bo17ScImp;
