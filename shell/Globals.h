// The program-wide values: the session state that the loaders and the common
// routines read (unit, month context, connection, archive flag, trace depth) and
// every configuration value GCf_<Column>, loaded by modInit from the unit's row,
// the month's parameters, the calculation switches, the pay components, the
// sick-leave parameters and the tax tables, and read by every computing part of
// the program. Types: 16-bit integers, Single (float), Currency, text, and
// corvalt::Value where the value is kept as stored (NULL possible).
//
// The host's services that these routines call (logging, message box, status
// line, SQL trace file) are reached through Host(); start-up wires them to the
// host workspace.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/value/Value.h"
#include "shell/ShellNames.h"

namespace stravon {
class DBConnection;
}

namespace corvalt::shell {

// A two-dimensional array of values with lower bounds 0, addressed (row, column),
// as the configuration keeps its tables: code-name lists (row 0 the code, row 1
// the name), tranche and tax tables (one row per field, one column per band).
// Held inside a corvalt::Value as an Object where a value may be a table or 0.
class ValueMatrix : public corvalt::ValueObject {
public:
    ValueMatrix() = default;
    ValueMatrix(int rows, int cols);

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool isEmpty() const { return rows_ == 0 || cols_ == 0; }

    // Raises 9 "Subscript out of range" outside the bounds.
    corvalt::Value& operator()(int row, int col);
    const corvalt::Value& operator()(int row, int col) const;

    // Changes the number of columns keeping the cells that remain.
    void resizeCols(int cols);

    bool operator==(const ValueMatrix& other) const;

private:
    int rows_ = 0;
    int cols_ = 0;
    std::vector<corvalt::Value> cells_;  // row-major
};

// The matrix inside a value, or null when the value holds none (0, Empty).
std::shared_ptr<const ValueMatrix> AsMatrix(const corvalt::Value& v);
corvalt::Value MatrixValue(ValueMatrix m);

// The host user (Account, FirstName, LastName, Role).
struct UserRecord {
    QString Account;
    QString FirstName;
    QString LastName;
    QString Role;
};

// The host's services as the routines of the program call them. Each one is a
// hook that start-up connects to the host; unconnected, logging and the status
// line do nothing and a message box answers OK (1) without showing anything.
class HostServices {
public:
    enum LogLevel { LogDebug = 0, LogInfo = 1, LogWarn = 2, LogError = 3 };

    std::function<void(int level, const QString& message, const QString& context)> onLog;
    std::function<int(const QString& text, const QString& title, int flags)> onMessageBox;
    std::function<void(const QString& text)> onStatusText;
    std::function<void(const QString& text)> onExecLog;
    // Whether the SQL trace takes records; unconnected, it does whenever onExecLog is
    // connected.
    std::function<bool()> onTraceOn;

    void log(int level, const QString& message, const QString& context = QString()) const;
    void logDebug(const QString& message, const QString& context = QString()) const {
        log(LogDebug, message, context);
    }
    void logInfo(const QString& message, const QString& context = QString()) const {
        log(LogInfo, message, context);
    }
    void logWarn(const QString& message, const QString& context = QString()) const {
        log(LogWarn, message, context);
    }
    void logError(const QString& message, const QString& context = QString()) const {
        log(LogError, message, context);
    }
    // The message box (flags: 16 stop, 32 question, 48 exclamation, 64 information);
    // returns the button pressed.
    int messageBox(const QString& text, const QString& title, int flags) const;
    // The host's status line.
    void statusText(const QString& text) const;
    // One record of the SQL trace file.
    void execLog(const QString& text) const;
    // The same, the record composed only when the trace takes it.
    void execLog(const std::function<QString()>& compose) const;
    bool traceOn() const;
};

HostServices& Host();

// ---- Session state ----
extern int32_t CCod_Unit;                              // the open unit
extern std::shared_ptr<stravon::DBConnection> DBConn;  // the one connection
extern bool InArh;                                     // an archived month is consulted
extern bool UnitLoaded;                                // the unit's row was found and loaded
extern int16_t GCf_A_s;                                // year of the month context
extern int16_t GCf_L_s;                                // month of the month context
extern int16_t WorkAnul;                               // the working month, kept while an
extern int16_t WorkLuna;                               // archived month is consulted
extern int16_t TraceDepth;                             // nesting of TraceIn/TraceOut
extern QString TraceFile;                              // the SQL trace file, empty when off
extern bool NoHost;                                    // the host workspace did not answer at
                                                       // start-up (a development run)
extern UserRecord CurrentUser;                         // the host user

// ---- The unit's row (CFGCorvalt) ----
extern QString GCf_CodFiscal;
extern corvalt::Value GCf_RC;  // trade register "Rj/   Rn/  Ra"
extern corvalt::Value GCf_PersFiz;
extern corvalt::Value GCf_CNPA;
extern corvalt::Value GCf_DenUnit;
extern std::array<corvalt::Value, 4> GCf_AntetLinia;           // report header lines
extern std::array<std::array<corvalt::Value, 5>, 2> GCf_Semn;  // (0, i) role, (1, i) name of signatory i
extern int16_t GCf_CuActi;
extern int16_t GCf_CuSSec;
extern corvalt::Value GCf_CodBalans;
extern int16_t GCf_AccLimLM;
extern int16_t GCf_AccLimVIP;

// ---- The month's parameters (p[Arh]CfgLuna) ----
extern int16_t GCf_InRon;
extern QString FmtSuma;
extern int16_t GCf_ZileLuna;
extern int16_t GCf_ZiNorm;
extern int32_t GCf_NrZileLuna;  // calendar days of the working month, set by the month closing
extern float GCf_NMZL;
extern float GCf_NMOL;
extern corvalt::Value GCf_C_CAS1;
extern corvalt::Value GCf_C_CAS2;
extern corvalt::Value GCf_C_CAS3;
extern corvalt::Value GCf_C_CASin;
extern corvalt::Value GCf_C_CASamBp;
extern corvalt::Value GCf_pFUSan;
extern corvalt::Value GCf_SalMed;
extern corvalt::Value GCf_CASplaf;
extern corvalt::Value GCf_NrSMed;
extern int16_t GCf_CASSplaf;
extern int16_t GCf_NrSMedASS;
extern int16_t GCf_TipAcoTichMasa;
extern int16_t GCf_TipRotTichMasa;
extern int16_t GCf_ZecValTichMasa;
extern corvalt::Currency GCf_IndemnLunaraHrana;
extern corvalt::Value GCf_Cu_Som;
extern corvalt::Value GCf_Cu_SomN;
extern corvalt::Value GCf_pFGarS;
extern corvalt::Value GCf_pCAsM;
extern corvalt::Value GCf_Cu_AsS;
extern corvalt::Value GCf_Cu_ITM;
extern corvalt::Value GCf_Ca_Som;
extern corvalt::Value GCf_Ca_AsS;
extern corvalt::Value GCf_Ca_Pen;
extern corvalt::Value GCf_SalMin;
extern corvalt::Value GCf_SalMinConstructii;
extern corvalt::Value GCf_SalMaxConstructii;
extern corvalt::Value GCf_SalMinStudiiSuperioare;
extern corvalt::Value GCf_BenefConstructii;
extern corvalt::Value GCf_pCAsMConstructii;
extern corvalt::Value GCf_C_CASinConstructii;
extern corvalt::Value GCf_C_CASinBenef;  // rate of the benefit categories other than 1 and 2
extern corvalt::Value GCf_SalMaxBenef;   // their salary ceiling, always 10000
extern corvalt::Currency GCf_PrDedSupli;
extern corvalt::Currency GCf_SumaDedSupli;
extern corvalt::Currency GCf_VarstaDedSupli;
extern corvalt::Currency GCf_SumaDedCAS;
extern corvalt::Currency GCf_SumaDedCASS;
extern corvalt::Currency GCf_SumaDedIMP;
extern corvalt::Currency GCf_SumaDedCAM;
extern corvalt::Currency GCf_SalMax;
extern corvalt::Currency GCf_PrAlteDed;
extern QString GCf_OrdineaAlteDed;
extern corvalt::Currency GCf_maxmobilitate;
extern corvalt::Currency GCf_maxhrana;
extern corvalt::Currency GCf_maxchirie;
extern corvalt::Currency GCf_maxturism;
extern corvalt::Currency GCf_maxpensie;
extern corvalt::Currency GCf_maxsanatate;
extern corvalt::Currency GCf_maxtelemunca;
extern corvalt::Currency GCf_maxsport;
extern corvalt::Currency GCf_LimDedEduUnitate;
extern corvalt::Currency GCf_limdedsportangajat;
extern corvalt::Currency GCf_limdededuangajat;
// One digit per kind of other deduction (1 mobility ... 10 education); flag k at index k.
extern QString GCf_AlteDedInNumerar;
extern std::array<int16_t, 11> GCf_AlteDedNumerar;
extern QString GCf_AlteDedInAvans;
extern std::array<int16_t, 11> GCf_AlteDedAvans;
extern int16_t GCf_ContributiiPlAngajator;
extern corvalt::Currency GCf_DiurnaRO_LeiPeZi;
extern int16_t GCf_DiurnaDed_NrSal;
extern corvalt::Value GCf_BMIncluseInLimita;
extern corvalt::Value GCf_OUG168ORD16_exclusive;
extern corvalt::Value GCf_curecalculimpozit;
extern corvalt::Value GCf_tichetcadounumerar;
extern corvalt::Value GCf_denlistetichetcadou;
extern corvalt::Value GCf_NrSMin;
extern corvalt::Value GCf_Pr_ChProf;
extern corvalt::Value GCf_DedPersBz;
extern corvalt::Value GCf_PlfCDC;
extern corvalt::Value GCf_Pr_DedSindi;
extern corvalt::Value GCf_Pr_DedAsPro;
extern corvalt::Value GCf_LimDedPPriv;
extern corvalt::Value GCf_LimDedPS;
extern corvalt::Value GCf_PretTichMasa;
extern corvalt::Value GCf_PCastigMed;

// A rate or an amount of the month's parameters above (a corvalt::Value of the month
// row) as the computations read it: the value stored, or 0 where the row holds none.
// A column of a month whose parameters window was never saved is empty; the window
// stores a box left empty as 0, and every reader of a rate means the same by an empty
// one. A reader to which an empty rate is not 0 (the checks before the payroll run,
// which ask the clerk to type it) tests the stored value itself and names it.
corvalt::Value MonthRate(const corvalt::Value& stored);

// Rules switched on by an object of the database (1 present, 0 absent).
extern int16_t GCf_Oug91din2025;
extern int16_t GCf_OUG79;
extern int16_t GCf_OUG3;
extern int16_t GCf_OUG8;
extern int16_t GCf_OUG114;
extern int16_t GCf_L19;
extern int16_t GCf_Ordin1166Din2022;
extern int16_t GCf_Ord16Din2022;
extern int16_t GCf_2023;
extern int16_t GCf_OUG34din2024;
extern QString GCf_DataOUG34;  // the date of that rule, an SQL date between apostrophes
extern int16_t GCf_ZileContractActivPersonal;
extern int16_t GCf_Ord42017;
extern int16_t GCf_CuAcordRegie;
extern corvalt::Value GCf_ZiNormAnt;  // norm days of the previous (archived) month

extern int16_t GCf_CuPontZi;      // daily timekeeping mode, 0 none
extern QString GCf_DenPremBrut1;  // caption of the first gross bonus

// ---- The calculation switches (p[Arh]CfgExt) ----
extern int16_t GCf_CuSalVal;
extern corvalt::Currency GCf_CursSch;
extern corvalt::Currency GCf_CursRef;
extern corvalt::Value GCf_CuVRSp;
extern corvalt::Value GCf_VRSp;
extern corvalt::Value GCf_SBzRot;
extern corvalt::Value GCf_ModRotSBz;
extern int16_t GCf_OreZiCuZec;
extern corvalt::Value GCf_CuVechSpor;
extern corvalt::Value GCf_CuVechBoal;
extern corvalt::Value GCf_ModKSpor;
extern corvalt::Value GCf_CuVechZile;
extern corvalt::Value GCf_ModRotSpor;
extern corvalt::Value GCf_SporExprimat;
extern corvalt::Value GCf_CuOreSupli;
extern corvalt::Value GCf_BzOreSup;
extern corvalt::Value GCf_TipKOreSup;
extern corvalt::Value GCf_NrOreSup;
extern corvalt::Value GCf_CuOreNoapte;
extern float GCf_PrSpNoapte;
extern corvalt::Value GCf_BzSpNoapte;
extern corvalt::Value GCf_NrTImpo;
extern corvalt::Value GCf_ModImp;
extern corvalt::Value GCf_LimInfDeg;
extern corvalt::Value GCf_LimSupDeg;
extern corvalt::Value GCf_ImpRot;
extern corvalt::Value GCf_ModRotImp;
extern corvalt::Value GCf_ModDedFB;
extern corvalt::Value GCf_MajImpoLa1;
extern corvalt::Value GCf_CuAvans;
extern corvalt::Value GCf_NrTConc;
extern corvalt::Value GCf_CuMedZCo2;
extern corvalt::Value GCf_KConcIndiv;
extern corvalt::Value GCf_ParticConc;
extern corvalt::Value GCf_CuCompConc;
extern corvalt::Value GCf_CuAdaos;
extern corvalt::Value GCf_CuPrAdaos;
extern corvalt::Value GCf_CuDimin;
extern corvalt::Value GCf_CuPrDimin;
extern corvalt::Value GCf_CuPenal;
extern corvalt::Value GCf_CuPrPenal;
extern corvalt::Value GCf_CuAcoReg;
extern corvalt::Value GCf_CuRealiz;
extern corvalt::Value GCf_CuPrReal;
extern corvalt::Value GCf_ModCReal;
extern int16_t GCf_MkTEch;
extern corvalt::Value GCf_CuOreZLib;
extern corvalt::Value GCf_PrSpZLib;
extern corvalt::Value GCf_BzSpZLib;
extern corvalt::Value GCf_CuPlCuOra;
extern corvalt::Value GCf_BzPlCuOra;
extern corvalt::Value GCf_CuOreGarda;
extern corvalt::Value GCf_CuExcGarda;
extern corvalt::Value GCf_PrGarda2;
extern corvalt::Value GCf_PrGarda3;
extern corvalt::Value GCf_PrGarda4;
extern corvalt::Value GCf_CuEvFam;
extern corvalt::Value GCf_BzEvFam;
extern corvalt::Value GCf_CuOblig;
extern corvalt::Value GCf_BzOblig;
extern corvalt::Value GCf_BzInvo;
extern corvalt::Value GCf_CuIntre;
extern corvalt::Value GCf_CuPrGenIntre;
extern corvalt::Value GCf_PrGenIntre;
extern corvalt::Value GCf_BzIntre;
extern corvalt::Value GCf_CuSoTeh;
extern corvalt::Value GCf_PrSoTeh;
extern corvalt::Value GCf_BzSoTeh;
extern corvalt::Value GCf_SoTehScAjat;
extern corvalt::Value GCf_SoTehScAtor;
extern corvalt::Value GCf_SoTehPlafonat;
extern corvalt::Value GCf_SoTehCalcDedPers;
extern corvalt::Value GCf_SoTehAplicDedPers;
extern corvalt::Value GCf_SoTehCaStagiu;
extern corvalt::Value GCf_CuDeleg;
extern corvalt::Value GCf_BzDeleg;
extern corvalt::Value GCf_BzTM;
extern corvalt::Value GCf_BzIB;
extern corvalt::Value GCf_BzOreReduse;
extern corvalt::Value GCf_CuOreGreva;
extern corvalt::Value GCf_CuStudPl;
extern corvalt::Value GCf_BzStudPl;
extern corvalt::Value GCf_PlafonarePensSanInEuro;
extern corvalt::Value GCf_CuStimul;
extern corvalt::Value GCf_CuAlteFond;
extern corvalt::Value GCf_CuAlteImpo;
extern corvalt::Value GCf_CuAlteDed;
extern corvalt::Value GCf_AlteDedLa;
extern corvalt::Value GCf_CuRegImpo;
extern corvalt::Value GCf_CuComExam;
extern corvalt::Value GCf_CASComExam;
extern corvalt::Value GCf_SomComExam;
extern corvalt::Value GCf_AssComExam;
extern corvalt::Value GCf_AccComExam;
extern corvalt::Value GCf_GarComExam;
extern corvalt::Value GCf_CAsMComExam;
extern corvalt::Value GCf_CuDifRestPl;
extern corvalt::Value GCf_CuNeimpo;
extern corvalt::Value GCf_CuRestPlCard;
extern corvalt::Value GCf_CuPremProc;
extern corvalt::Value GCf_PrPremProc;
extern corvalt::Value GCf_CuPremVac;
extern corvalt::Value GCf_PremVacImpSep;
extern corvalt::Value GCf_CuPremCon;
extern corvalt::Value GCf_CuPremAn;
extern corvalt::Value GCf_PremAnImpSep;
extern corvalt::Value GCf_CuBenef;
extern corvalt::Value GCf_BenefImpSep;
extern corvalt::Value GCf_CuPremSpec;
extern corvalt::Value GCf_CuPremCadou;
extern corvalt::Value GCf_LimPremSpec;
extern corvalt::Value GCf_CuAvaCon;
extern int16_t GCf_ModKSom;
extern int16_t GCf_CASAltFond;
extern int16_t GCf_FUSAltFond;
extern int16_t GCf_MkFGar;
extern int16_t GCf_MajContLa1;
extern corvalt::Value GCf_CuDifConImp;
extern corvalt::Value GCf_CuDifCM;
extern corvalt::Value GCf_CuDifBCCiSom;
extern corvalt::Value GCf_CuDifBCCiAsS;
extern corvalt::Value GCf_CuDifBCCiCAS;
extern corvalt::Value GCf_CuDifBCImpozit;
extern corvalt::Value GCf_Vacant;
extern int16_t GCf_DimBrutL118;
extern int16_t GCf_DimBrutL118FaraStim;
extern int16_t GCf_DimBrutL118FaraPrimaVac;
extern int16_t GCf_DimBrutL118CuDif;
extern int16_t GCf_CuL285;
extern int16_t GCf_CuL285_OUG19;
extern int16_t GCf_CuL285_OUG19_74;
extern int16_t GCf_CuTicMasa;
extern int16_t GCf_LimTicMasa;
extern int16_t GCf_NrTicMasa;
extern int16_t GCf_RotTicMasa;
extern int16_t GCf_DauTicMasa;
extern int16_t GCf_CuFdSolidaritate;
extern int16_t GCf_TichMasaImpoz;
extern int16_t GCf_TichCadouImpoz;
extern int16_t GCf_TichCadouContrib;
extern int16_t GCf_TichMasaContrib;
extern int16_t GCf_TichMasaImpozSiScut;
extern int16_t GCf_CASS_CMOug158;
extern int16_t GCf_IncMarcaAut;
// Derived from the switches.
extern corvalt::Value GCf_SumRotSBz;
extern std::array<corvalt::Value, 3> GCf_PrOreSup;
extern corvalt::Value GCf_RotDed;
extern corvalt::Value GCf_SumImpRot;
extern corvalt::Value GCf_CuAvansPlan;
extern corvalt::Value GCf_CuPrAvans;
extern corvalt::Value GCf_CuPrGenAvans;
extern corvalt::Value GCf_PrGenAvans;
extern corvalt::Value GCf_CuRotAvans;
extern corvalt::Value GCf_RotAvans;
extern std::vector<corvalt::Value> GCf_TranseC;  // "C" tranche tables by code
extern corvalt::Value GCf_BzGarda;
extern corvalt::Value GCf_PrGarda;
extern int16_t GCf_DelegMod2;
extern corvalt::Value GCf_Bz75;
extern corvalt::Value GCf_Bz75_2;
extern int16_t GCf_CuZile75;
extern int16_t GCf_CuTM;
extern int16_t GCf_CuIB;
extern int16_t GCf_CuOreReduse;
// Fixed code-name lists and their parsed matrices.
extern QString GCf_TipAnga;
extern ValueMatrix GCf_TipAngaMat;
extern QString GCf_Retea;
extern ValueMatrix GCf_ReteaMat;
extern QString GCf_TipContr;
extern ValueMatrix GCf_TipContrMat;
extern QString GCf_ListaParticConc;
extern QString GCf_TipAsigD112_AB;
extern QString GCf_TipAsigD112_C;
// Captions a unit may replace through its own server functions.
extern QString GCf_NumeCampPlataCuOra1;
extern QString GCf_NumeCampPlataCuOra2;
extern QString GCf_NumeCampPlataCuOra3;
extern QString GCf_NumeCampTM2;
extern QString GCf_NumeCampTM3;
extern QString GCf_NumeCampIB2;
extern QString GCf_NumeCampIB3;
// Display formats of the on-call hour columns: (0, k) width, (1, k) decimals.
extern std::array<std::array<int16_t, 4>, 2> GCf_FmtOreGarda;

// ---- Pay components, sick-leave parameters and tax tables ----
extern ValueMatrix GCf_SBz;                         // base-salary components (7 columns, 30 slots)
extern ValueMatrix GCf_Sp;                          // bonuses (22 columns, 30 slots)
extern std::array<corvalt::Value, 30> GCf_TranseS;  // "S" tranche table of slot i, or 0
extern ValueMatrix GCf_Impo0;                       // tax brackets of code 0 (5 rows)
extern ValueMatrix GCf_Impo1;                       // tax brackets of code 1
extern ValueMatrix GCf_Deduceri;                    // personal deductions (NrPers, DedMax)
extern corvalt::Value GCf_BzFBPlaf;
extern corvalt::Value GCf_BzPSPlaf;
extern corvalt::Value GCf_BzFBPrest;
extern corvalt::Value GCf_NrLuniBoOb;
extern corvalt::Value GCf_NrLuniBoSp;
extern corvalt::Value GCf_NrLuniBoIc;
extern corvalt::Value GCf_NrLuniBoRm;
extern corvalt::Currency GCf_RotFB;
extern int16_t GCf_iCop2DTM;
extern int16_t GCf_FBdAsS;
extern int16_t GCf_CuDetFB;
extern corvalt::Value GCf_TaiePrimaZiToateCM;
extern int16_t GCf_InsumeazaZileToateCM;
extern corvalt::Value GCf_TaiePrimaZiLucratoare;
// (0, kind) percentage paid, (1, kind) the unit may pay it, (2, kind) the insurance may.
extern std::array<std::array<int16_t, 18>, 3> GCf_PrFB;
extern int16_t GCf_BoSLScImp;
extern int16_t GCf_BoIcScSom;
extern int16_t GCf_BoIcScAsS;
extern int16_t GCf_BoIcScImp;
extern int16_t GCf_BoCbScImp;
extern int16_t GCf_BoRmScImp;
extern corvalt::Value GCf_ModC145A;
extern corvalt::Value GCf_Bo17ScImp;

// The unit's and the month's configuration (every GCf_ variable above) back to what
// the program starts with, before any unit is loaded.
void ResetUnitConfiguration();

}  // namespace corvalt::shell
