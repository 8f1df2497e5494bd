/*
 * Holds the state the shell shares across a session: the table type ValueMatrix, the host's
 * callbacks, and plain global variables for the session, the unit and the month. A table travels
 * inside a Value through MatrixValue and comes back read-only through AsMatrix. Callbacks are
 * reached through Host(), and a missing one is skipped or given a default answer.
 * ResetUnitConfiguration puts the unit's and the month's variables back to their starting values
 * but leaves the session's alone. No lock guards these variables, so threads that share them must
 * order their access themselves.
 */
#include "shell/Globals.h"

#include "data/DBConnection.h"

namespace corvalt::shell {

// ---- ValueMatrix ----

ValueMatrix::ValueMatrix(int rows, int cols)
    : rows_(rows), cols_(cols), cells_(size_t(rows) * size_t(cols)) {}

// Cells lie row after row, so the index is row * cols_ + col: in a 7 by 30 table, (2, 5) is cell
// 65. The returned reference holds only until the matrix is resized, assigned or destroyed.
corvalt::Value& ValueMatrix::operator()(int row, int col) {
    // Row and column are checked apart because the flat index alone cannot show a wrong column: in
    // a 7 by 30 table, (0, 30) would quietly land on (1, 0). Negative numbers are refused before
    // the casts to size_t could turn them into huge ones.
    if (row < 0 || row >= rows_ || col < 0 || col >= cols_)
        throw corvalt::Error(9, QStringLiteral("ValueMatrix"), QStringLiteral("Subscript out of range"));
    // The casts come before the multiplication, so the product is computed in size_t and not in
    // int.
    return cells_[size_t(row) * size_t(cols_) + size_t(col)];
}

// Borrows the checked access of the other overload, so both throw the same error 9. Casting const
// away holds as long as that overload changes no member; a write added there would alter matrices
// that callers hold as const.
const corvalt::Value& ValueMatrix::operator()(int row, int col) const {
    return const_cast<ValueMatrix&>(*this)(row, col);
}

// Changes the number of columns and keeps the number of rows. The width is part of each cell's
// index, so resizing the vector in place would mix up the rows: going from 3 to 4 columns, (1, 0)
// moves from index 3 to index 4. Columns past the new width are lost, and added ones hold default
// Values. The new count must be zero or more.
void ValueMatrix::resizeCols(int cols) {
    std::vector<corvalt::Value> cells(size_t(rows_) * size_t(cols));
    // The source index uses the old width and the target index the new one; std::min keeps the
    // copy within the columns that both widths have.
    for (int r = 0; r < rows_; ++r)
        for (int c = 0; c < std::min(cols, cols_); ++c)
            cells[size_t(r) * size_t(cols) + size_t(c)] = cells_[size_t(r) * size_t(cols_) + size_t(c)];
    // The matrix itself changes only from here on, so an allocation or a copy that throws above
    // leaves it as it was. cols_ has to follow the loop, which still needs the old width to read
    // the old cells.
    cells_ = std::move(cells);
    cols_ = cols;
}

bool ValueMatrix::operator==(const ValueMatrix& other) const {
    // Shape goes first for two reasons: it gives both vectors the same length for the loop below,
    // and it tells a 2 by 3 table from a 3 by 2 one, which hold six cells each and could match
    // cell by cell.
    if (rows_ != other.rows_ || cols_ != other.cols_) return false;
    // Types are compared before values: cells of different types make the matrices differ whatever
    // the comparison of their values would say, and that comparison runs only between cells of one
    // type.
    for (size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i].type() != other.cells_[i].type() || cells_[i] != other.cells_[i]) return false;
    return true;
}

// Gives null when the object in the Value is not a ValueMatrix, so the result has to be tested
// before use. The pointer shares ownership of the table, which therefore lives on even if the
// Value it came from goes away.
std::shared_ptr<const ValueMatrix> AsMatrix(const corvalt::Value& v) {
    return std::dynamic_pointer_cast<const ValueMatrix>(v.toObject());
}

// The matrix comes in by value and is moved into an object of its own. Passing a global such as
// GCf_SBz therefore makes a snapshot, which later changes to the global, a reset included, do not
// reach. A caller that is done with its matrix can std::move it in and spare the copy of the
// cells.
corvalt::Value MatrixValue(ValueMatrix m) {
    return corvalt::Value(std::make_shared<ValueMatrix>(std::move(m)));
}

// ---- Host services ----

void HostServices::log(int level, const QString& message, const QString& context) const {
    // Without the test, an unset callback would throw std::bad_function_call. As it is, the
    // message is dropped and the caller is not told.
    if (onLog) onLog(level, message, context);
}

int HostServices::messageBox(const QString& text, const QString& title, int flags) const {
    // With no callback set, nothing is shown and the caller gets 1, exactly as if the callback had
    // returned it. Code that branches on the answer takes its branch for 1 in that case.
    return onMessageBox ? onMessageBox(text, title, flags) : 1;
}

void HostServices::statusText(const QString& text) const {
    if (onStatusText) onStatusText(text);
}

void HostServices::execLog(const QString& text) const {
    // The text is already built when it arrives, so its cost is paid even while the trace is off;
    // the overload taking a function avoids that for texts that are costly to compose.
    if (traceOn()) onExecLog(text);
}

void HostServices::execLog(const std::function<QString()>& compose) const {
    // compose runs at most once, on the caller's thread and before this call returns, so it may
    // refer to the caller's locals, unlike the function given to WriteExecLogLater. It is skipped
    // while the trace is off and must not do work the program depends on.
    if (traceOn()) onExecLog(compose());
}

bool HostServices::traceOn() const {
    // There are three cases: without onExecLog the trace is off; with onExecLog but no onTraceOn
    // it is on; with both, onTraceOn decides anew at each call. True therefore implies that
    // onExecLog is set, which is why the execLog overloads call it with no test of their own.
    return onExecLog && (!onTraceOn || onTraceOn());
}

HostServices& Host() {
    // Built at the first call, so code that runs while other globals are still being constructed
    // already finds it complete. The language guards this construction against concurrent first
    // calls, but not the later setting of callbacks while another thread uses them.
    static HostServices host;
    return host;
}

// ---- Session state ----
int32_t CCod_Unit{};
// Null until a connection is assigned, so it needs a test wherever none may be open. It is one
// shared owner among possible others: copies held elsewhere keep the connection alive after this
// pointer is cleared or replaced.
std::shared_ptr<stravon::DBConnection> DBConn;
bool InArh{};
// ResetUnitConfiguration does not touch this flag, so it says nothing about whether the
// configuration below has just been cleared. A caller that wants the two to agree has to set it
// itself.
bool UnitLoaded{};
// Despite the prefix it shares with the configuration below, this variable and GCf_L_s belong to
// the session's state: ResetUnitConfiguration leaves both as they are.
int16_t GCf_A_s{};
int16_t GCf_L_s{};
int16_t WorkAnul{};
int16_t WorkLuna{};
int16_t TraceDepth{};
// Not part of the reset, so clearing the unit's configuration neither stops a running trace nor
// moves it to another file.
QString TraceFile;
bool NoHost{};
UserRecord CurrentUser;

// ---- The unit's row (CFGCorvalt) ----
QString GCf_CodFiscal;
// A Value has null and empty states, which MonthRate tests for. The plain numeric variables have
// none: a 0 that was loaded looks the same in them as a 0 nobody has set yet.
corvalt::Value GCf_RC;
corvalt::Value GCf_PersFiz;
corvalt::Value GCf_CNPA;
corvalt::Value GCf_DenUnit;
// Indexes run from 0 to 3. Operator [] of std::array does not check them, unlike that of
// ValueMatrix, so index 4 would be undefined behaviour and not an error 9.
std::array<corvalt::Value, 4> GCf_AntetLinia;
// The sizes read from the outside in: the first index is 0 or 1, the second 0 to 4, so
// GCf_Semn[1][4] is the last of ten cells. Swapping the two indexes still compiles.
std::array<std::array<corvalt::Value, 5>, 2> GCf_Semn;
int16_t GCf_CuActi{};
int16_t GCf_CuSSec{};
corvalt::Value GCf_CodBalans;
int16_t GCf_AccLimLM{};
int16_t GCf_AccLimVIP{};

// ---- The month's parameters (p[Arh]CfgLuna) ----
int16_t GCf_InRon{};
// Belongs to the month's parameters and is reset with them, although it lacks their common prefix;
// a search for the prefix alone misses it.
QString FmtSuma;
// Stays 0 until it is loaded and is 0 again after a reset. Integer code must not divide by it
// before then, since an integer division by zero is undefined; the float variables below would
// give infinity or not-a-number instead.
int16_t GCf_ZileLuna{};
int16_t GCf_ZiNorm{};
int32_t GCf_NrZileLuna{};
// A float keeps about seven significant decimal digits. Comparing it for equality with a double
// can fail on fractions: 0.1f and 0.1 are different numbers once the float is widened.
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
// One letter apart from GCf_Cu_Som and of the same type, as GCf_Ca_AsS is from GCf_Cu_AsS. The
// compiler accepts either in place of the other, so a mix-up shows only in the results.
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
// Eleven counters, indexes 0 to 10, all zero at the start. It is a separate variable from the text
// GCf_AlteDedInNumerar: assigning that text does not update it, and the same holds for
// GCf_AlteDedAvans and GCf_AlteDedInAvans.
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
// This variable and the int16_t ones after it, down to GCf_OUG34din2024, are 0 at the start and
// after a reset, so a plain test of any of them is false until something sets it.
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
// Distinct from GCf_CuVRSp just above, though both are Values and one compiles in place of the
// other. Many names in this block come in such pairs, with and without "Cu", so the exact name
// matters when one is read or set.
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
// Plain int16_t from here to GCf_MajContLa1, among neighbours that are Values. They cannot hold a
// null, so a null has to become a number before it is stored. The range is -32768 to 32767:
// storing 40000 would leave -25536.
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
// Indexes 0 to 2, unchecked. The length is part of the type, so changing it here changes the reset
// as well, without an edit there.
std::array<corvalt::Value, 3> GCf_PrOreSup;
corvalt::Value GCf_RotDed;
corvalt::Value GCf_SumImpRot;
corvalt::Value GCf_CuAvansPlan;
corvalt::Value GCf_CuPrAvans;
corvalt::Value GCf_CuPrGenAvans;
corvalt::Value GCf_PrGenAvans;
corvalt::Value GCf_CuRotAvans;
corvalt::Value GCf_RotAvans;
// Starts with no elements, unlike the fixed arrays around it, so code has to look at its size
// before indexing: even [0] is out of range until it is filled.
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
// Separate from the text GCf_TipAnga, and nothing here keeps the two in step: code that changes
// one has to see to the other. The same goes for GCf_Retea with GCf_ReteaMat and GCf_TipContr with
// GCf_TipContrMat.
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
// Two groups of four numbers, all zero at the start: the first index is 0 or 1, the second 0 to 3.
std::array<std::array<int16_t, 4>, 2> GCf_FmtOreGarda{};

// ---- Pay components, sick-leave parameters and tax tables ----
ValueMatrix GCf_SBz(7, 30);
// Rows 0 to 21 and columns 0 to 29, 660 cells in all. The size is a constructor argument and not
// part of the type, so the reset repeats it, and a new size has to be written in both places. The
// cells are allocated at program start-up, in no fixed order relative to the globals of other
// source files, whose initialisers should therefore not read this table.
ValueMatrix GCf_Sp(22, 30);
// The 30 entries are fixed by the type, indexes 0 to 29, while the 30 columns of GCf_SBz and
// GCf_Sp are only constructor arguments. Changing one of these numbers does not change the others.
std::array<corvalt::Value, 30> GCf_TranseS;
// No size is given for this table or the two after it. resizeCols keeps the row count, so it
// cannot give them rows; assigning a whole ValueMatrix built with both counts can.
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
// Three rows of 18 numbers, 54 zeros at the start: the first index runs from 0 to 2, the second
// from 0 to 17, neither of them checked.
std::array<std::array<int16_t, 18>, 3> GCf_PrFB{};
int16_t GCf_BoSLScImp{};
int16_t GCf_BoIcScSom{};
int16_t GCf_BoIcScAsS{};
int16_t GCf_BoIcScImp{};
int16_t GCf_BoCbScImp{};
int16_t GCf_BoRmScImp{};
corvalt::Value GCf_ModC145A;
corvalt::Value GCf_Bo17ScImp;

// ---- Back to the start ----

// Every variable of the unit's and the month's configuration above, as the program
// starts with it: a variable added above is added here too.
void ResetUnitConfiguration() {
    // Each assignment builds a fresh object of the variable's own type, so a type changed at its
    // declaration needs no edit here. The list follows the order of the declarations, which lets
    // the two be compared side by side to find a missing name. The variables change one after
    // another: a reader on another thread could meet some cleared and some still holding the old
    // unit's values.
    GCf_CodFiscal = decltype(GCf_CodFiscal){};
    GCf_RC = decltype(GCf_RC){};
    GCf_PersFiz = decltype(GCf_PersFiz){};
    GCf_CNPA = decltype(GCf_CNPA){};
    GCf_DenUnit = decltype(GCf_DenUnit){};
    // An array is replaced as a whole, with no loop: the empty braces make four default Values,
    // and the array keeps its length.
    GCf_AntetLinia = decltype(GCf_AntetLinia){};
    GCf_Semn = decltype(GCf_Semn){};
    GCf_CuActi = decltype(GCf_CuActi){};
    GCf_CuSSec = decltype(GCf_CuSSec){};
    GCf_CodBalans = decltype(GCf_CodBalans){};
    GCf_AccLimLM = decltype(GCf_AccLimLM){};
    GCf_AccLimVIP = decltype(GCf_AccLimVIP){};
    GCf_InRon = decltype(GCf_InRon){};
    FmtSuma = decltype(FmtSuma){};
    // From here until the next load the day counts are 0, so calculations that divide by them have
    // to wait for that load.
    GCf_ZileLuna = decltype(GCf_ZileLuna){};
    GCf_ZiNorm = decltype(GCf_ZiNorm){};
    GCf_NrZileLuna = decltype(GCf_NrZileLuna){};
    GCf_NMZL = decltype(GCf_NMZL){};
    GCf_NMOL = decltype(GCf_NMOL){};
    GCf_C_CAS1 = decltype(GCf_C_CAS1){};
    GCf_C_CAS2 = decltype(GCf_C_CAS2){};
    GCf_C_CAS3 = decltype(GCf_C_CAS3){};
    GCf_C_CASin = decltype(GCf_C_CASin){};
    GCf_C_CASamBp = decltype(GCf_C_CASamBp){};
    GCf_pFUSan = decltype(GCf_pFUSan){};
    GCf_SalMed = decltype(GCf_SalMed){};
    GCf_CASplaf = decltype(GCf_CASplaf){};
    GCf_NrSMed = decltype(GCf_NrSMed){};
    GCf_CASSplaf = decltype(GCf_CASSplaf){};
    GCf_NrSMedASS = decltype(GCf_NrSMedASS){};
    GCf_TipAcoTichMasa = decltype(GCf_TipAcoTichMasa){};
    GCf_TipRotTichMasa = decltype(GCf_TipRotTichMasa){};
    GCf_ZecValTichMasa = decltype(GCf_ZecValTichMasa){};
    GCf_IndemnLunaraHrana = decltype(GCf_IndemnLunaraHrana){};
    GCf_Cu_Som = decltype(GCf_Cu_Som){};
    GCf_Cu_SomN = decltype(GCf_Cu_SomN){};
    GCf_pFGarS = decltype(GCf_pFGarS){};
    GCf_pCAsM = decltype(GCf_pCAsM){};
    GCf_Cu_AsS = decltype(GCf_Cu_AsS){};
    GCf_Cu_ITM = decltype(GCf_Cu_ITM){};
    GCf_Ca_Som = decltype(GCf_Ca_Som){};
    GCf_Ca_AsS = decltype(GCf_Ca_AsS){};
    GCf_Ca_Pen = decltype(GCf_Ca_Pen){};
    GCf_SalMin = decltype(GCf_SalMin){};
    GCf_SalMinConstructii = decltype(GCf_SalMinConstructii){};
    GCf_SalMaxConstructii = decltype(GCf_SalMaxConstructii){};
    GCf_SalMinStudiiSuperioare = decltype(GCf_SalMinStudiiSuperioare){};
    GCf_BenefConstructii = decltype(GCf_BenefConstructii){};
    GCf_pCAsMConstructii = decltype(GCf_pCAsMConstructii){};
    GCf_C_CASinConstructii = decltype(GCf_C_CASinConstructii){};
    GCf_C_CASinBenef = decltype(GCf_C_CASinBenef){};
    GCf_SalMaxBenef = decltype(GCf_SalMaxBenef){};
    GCf_PrDedSupli = decltype(GCf_PrDedSupli){};
    GCf_SumaDedSupli = decltype(GCf_SumaDedSupli){};
    GCf_VarstaDedSupli = decltype(GCf_VarstaDedSupli){};
    GCf_SumaDedCAS = decltype(GCf_SumaDedCAS){};
    GCf_SumaDedCASS = decltype(GCf_SumaDedCASS){};
    GCf_SumaDedIMP = decltype(GCf_SumaDedIMP){};
    GCf_SumaDedCAM = decltype(GCf_SumaDedCAM){};
    GCf_SalMax = decltype(GCf_SalMax){};
    GCf_PrAlteDed = decltype(GCf_PrAlteDed){};
    GCf_OrdineaAlteDed = decltype(GCf_OrdineaAlteDed){};
    GCf_maxmobilitate = decltype(GCf_maxmobilitate){};
    GCf_maxhrana = decltype(GCf_maxhrana){};
    GCf_maxchirie = decltype(GCf_maxchirie){};
    GCf_maxturism = decltype(GCf_maxturism){};
    GCf_maxpensie = decltype(GCf_maxpensie){};
    GCf_maxsanatate = decltype(GCf_maxsanatate){};
    GCf_maxtelemunca = decltype(GCf_maxtelemunca){};
    GCf_maxsport = decltype(GCf_maxsport){};
    GCf_LimDedEduUnitate = decltype(GCf_LimDedEduUnitate){};
    GCf_limdedsportangajat = decltype(GCf_limdedsportangajat){};
    GCf_limdededuangajat = decltype(GCf_limdededuangajat){};
    GCf_AlteDedInNumerar = decltype(GCf_AlteDedInNumerar){};
    GCf_AlteDedNumerar = decltype(GCf_AlteDedNumerar){};
    GCf_AlteDedInAvans = decltype(GCf_AlteDedInAvans){};
    GCf_AlteDedAvans = decltype(GCf_AlteDedAvans){};
    GCf_ContributiiPlAngajator = decltype(GCf_ContributiiPlAngajator){};
    GCf_DiurnaRO_LeiPeZi = decltype(GCf_DiurnaRO_LeiPeZi){};
    GCf_DiurnaDed_NrSal = decltype(GCf_DiurnaDed_NrSal){};
    GCf_BMIncluseInLimita = decltype(GCf_BMIncluseInLimita){};
    GCf_OUG168ORD16_exclusive = decltype(GCf_OUG168ORD16_exclusive){};
    GCf_curecalculimpozit = decltype(GCf_curecalculimpozit){};
    GCf_tichetcadounumerar = decltype(GCf_tichetcadounumerar){};
    GCf_denlistetichetcadou = decltype(GCf_denlistetichetcadou){};
    GCf_NrSMin = decltype(GCf_NrSMin){};
    GCf_Pr_ChProf = decltype(GCf_Pr_ChProf){};
    GCf_DedPersBz = decltype(GCf_DedPersBz){};
    GCf_PlfCDC = decltype(GCf_PlfCDC){};
    GCf_Pr_DedSindi = decltype(GCf_Pr_DedSindi){};
    GCf_Pr_DedAsPro = decltype(GCf_Pr_DedAsPro){};
    GCf_LimDedPPriv = decltype(GCf_LimDedPPriv){};
    GCf_LimDedPS = decltype(GCf_LimDedPS){};
    GCf_PretTichMasa = decltype(GCf_PretTichMasa){};
    GCf_PCastigMed = decltype(GCf_PCastigMed){};
    GCf_Oug91din2025 = decltype(GCf_Oug91din2025){};
    GCf_OUG79 = decltype(GCf_OUG79){};
    GCf_OUG3 = decltype(GCf_OUG3){};
    GCf_OUG8 = decltype(GCf_OUG8){};
    GCf_OUG114 = decltype(GCf_OUG114){};
    GCf_L19 = decltype(GCf_L19){};
    GCf_Ordin1166Din2022 = decltype(GCf_Ordin1166Din2022){};
    GCf_Ord16Din2022 = decltype(GCf_Ord16Din2022){};
    GCf_2023 = decltype(GCf_2023){};
    GCf_OUG34din2024 = decltype(GCf_OUG34din2024){};
    GCf_DataOUG34 = decltype(GCf_DataOUG34){};
    GCf_ZileContractActivPersonal = decltype(GCf_ZileContractActivPersonal){};
    GCf_Ord42017 = decltype(GCf_Ord42017){};
    GCf_CuAcordRegie = decltype(GCf_CuAcordRegie){};
    GCf_ZiNormAnt = decltype(GCf_ZiNormAnt){};
    GCf_CuPontZi = decltype(GCf_CuPontZi){};
    GCf_DenPremBrut1 = decltype(GCf_DenPremBrut1){};
    GCf_CuSalVal = decltype(GCf_CuSalVal){};
    GCf_CursSch = decltype(GCf_CursSch){};
    GCf_CursRef = decltype(GCf_CursRef){};
    GCf_CuVRSp = decltype(GCf_CuVRSp){};
    GCf_VRSp = decltype(GCf_VRSp){};
    GCf_SBzRot = decltype(GCf_SBzRot){};
    GCf_ModRotSBz = decltype(GCf_ModRotSBz){};
    GCf_OreZiCuZec = decltype(GCf_OreZiCuZec){};
    GCf_CuVechSpor = decltype(GCf_CuVechSpor){};
    GCf_CuVechBoal = decltype(GCf_CuVechBoal){};
    GCf_ModKSpor = decltype(GCf_ModKSpor){};
    GCf_CuVechZile = decltype(GCf_CuVechZile){};
    GCf_ModRotSpor = decltype(GCf_ModRotSpor){};
    GCf_SporExprimat = decltype(GCf_SporExprimat){};
    GCf_CuOreSupli = decltype(GCf_CuOreSupli){};
    GCf_BzOreSup = decltype(GCf_BzOreSup){};
    GCf_TipKOreSup = decltype(GCf_TipKOreSup){};
    GCf_NrOreSup = decltype(GCf_NrOreSup){};
    GCf_CuOreNoapte = decltype(GCf_CuOreNoapte){};
    GCf_PrSpNoapte = decltype(GCf_PrSpNoapte){};
    GCf_BzSpNoapte = decltype(GCf_BzSpNoapte){};
    GCf_NrTImpo = decltype(GCf_NrTImpo){};
    GCf_ModImp = decltype(GCf_ModImp){};
    GCf_LimInfDeg = decltype(GCf_LimInfDeg){};
    GCf_LimSupDeg = decltype(GCf_LimSupDeg){};
    GCf_ImpRot = decltype(GCf_ImpRot){};
    GCf_ModRotImp = decltype(GCf_ModRotImp){};
    GCf_ModDedFB = decltype(GCf_ModDedFB){};
    GCf_MajImpoLa1 = decltype(GCf_MajImpoLa1){};
    GCf_CuAvans = decltype(GCf_CuAvans){};
    GCf_NrTConc = decltype(GCf_NrTConc){};
    GCf_CuMedZCo2 = decltype(GCf_CuMedZCo2){};
    GCf_KConcIndiv = decltype(GCf_KConcIndiv){};
    GCf_ParticConc = decltype(GCf_ParticConc){};
    GCf_CuCompConc = decltype(GCf_CuCompConc){};
    GCf_CuAdaos = decltype(GCf_CuAdaos){};
    GCf_CuPrAdaos = decltype(GCf_CuPrAdaos){};
    GCf_CuDimin = decltype(GCf_CuDimin){};
    GCf_CuPrDimin = decltype(GCf_CuPrDimin){};
    GCf_CuPenal = decltype(GCf_CuPenal){};
    GCf_CuPrPenal = decltype(GCf_CuPrPenal){};
    GCf_CuAcoReg = decltype(GCf_CuAcoReg){};
    GCf_CuRealiz = decltype(GCf_CuRealiz){};
    GCf_CuPrReal = decltype(GCf_CuPrReal){};
    GCf_ModCReal = decltype(GCf_ModCReal){};
    GCf_MkTEch = decltype(GCf_MkTEch){};
    GCf_CuOreZLib = decltype(GCf_CuOreZLib){};
    GCf_PrSpZLib = decltype(GCf_PrSpZLib){};
    GCf_BzSpZLib = decltype(GCf_BzSpZLib){};
    GCf_CuPlCuOra = decltype(GCf_CuPlCuOra){};
    GCf_BzPlCuOra = decltype(GCf_BzPlCuOra){};
    GCf_CuOreGarda = decltype(GCf_CuOreGarda){};
    GCf_CuExcGarda = decltype(GCf_CuExcGarda){};
    GCf_PrGarda2 = decltype(GCf_PrGarda2){};
    GCf_PrGarda3 = decltype(GCf_PrGarda3){};
    GCf_PrGarda4 = decltype(GCf_PrGarda4){};
    GCf_CuEvFam = decltype(GCf_CuEvFam){};
    GCf_BzEvFam = decltype(GCf_BzEvFam){};
    GCf_CuOblig = decltype(GCf_CuOblig){};
    GCf_BzOblig = decltype(GCf_BzOblig){};
    GCf_BzInvo = decltype(GCf_BzInvo){};
    GCf_CuIntre = decltype(GCf_CuIntre){};
    GCf_CuPrGenIntre = decltype(GCf_CuPrGenIntre){};
    GCf_PrGenIntre = decltype(GCf_PrGenIntre){};
    GCf_BzIntre = decltype(GCf_BzIntre){};
    GCf_CuSoTeh = decltype(GCf_CuSoTeh){};
    GCf_PrSoTeh = decltype(GCf_PrSoTeh){};
    GCf_BzSoTeh = decltype(GCf_BzSoTeh){};
    GCf_SoTehScAjat = decltype(GCf_SoTehScAjat){};
    GCf_SoTehScAtor = decltype(GCf_SoTehScAtor){};
    GCf_SoTehPlafonat = decltype(GCf_SoTehPlafonat){};
    GCf_SoTehCalcDedPers = decltype(GCf_SoTehCalcDedPers){};
    GCf_SoTehAplicDedPers = decltype(GCf_SoTehAplicDedPers){};
    GCf_SoTehCaStagiu = decltype(GCf_SoTehCaStagiu){};
    GCf_CuDeleg = decltype(GCf_CuDeleg){};
    GCf_BzDeleg = decltype(GCf_BzDeleg){};
    GCf_BzTM = decltype(GCf_BzTM){};
    GCf_BzIB = decltype(GCf_BzIB){};
    GCf_BzOreReduse = decltype(GCf_BzOreReduse){};
    GCf_CuOreGreva = decltype(GCf_CuOreGreva){};
    GCf_CuStudPl = decltype(GCf_CuStudPl){};
    GCf_BzStudPl = decltype(GCf_BzStudPl){};
    GCf_PlafonarePensSanInEuro = decltype(GCf_PlafonarePensSanInEuro){};
    GCf_CuStimul = decltype(GCf_CuStimul){};
    GCf_CuAlteFond = decltype(GCf_CuAlteFond){};
    GCf_CuAlteImpo = decltype(GCf_CuAlteImpo){};
    GCf_CuAlteDed = decltype(GCf_CuAlteDed){};
    GCf_AlteDedLa = decltype(GCf_AlteDedLa){};
    GCf_CuRegImpo = decltype(GCf_CuRegImpo){};
    GCf_CuComExam = decltype(GCf_CuComExam){};
    GCf_CASComExam = decltype(GCf_CASComExam){};
    GCf_SomComExam = decltype(GCf_SomComExam){};
    GCf_AssComExam = decltype(GCf_AssComExam){};
    GCf_AccComExam = decltype(GCf_AccComExam){};
    GCf_GarComExam = decltype(GCf_GarComExam){};
    GCf_CAsMComExam = decltype(GCf_CAsMComExam){};
    GCf_CuDifRestPl = decltype(GCf_CuDifRestPl){};
    GCf_CuNeimpo = decltype(GCf_CuNeimpo){};
    GCf_CuRestPlCard = decltype(GCf_CuRestPlCard){};
    GCf_CuPremProc = decltype(GCf_CuPremProc){};
    GCf_PrPremProc = decltype(GCf_PrPremProc){};
    GCf_CuPremVac = decltype(GCf_CuPremVac){};
    GCf_PremVacImpSep = decltype(GCf_PremVacImpSep){};
    GCf_CuPremCon = decltype(GCf_CuPremCon){};
    GCf_CuPremAn = decltype(GCf_CuPremAn){};
    GCf_PremAnImpSep = decltype(GCf_PremAnImpSep){};
    GCf_CuBenef = decltype(GCf_CuBenef){};
    GCf_BenefImpSep = decltype(GCf_BenefImpSep){};
    GCf_CuPremSpec = decltype(GCf_CuPremSpec){};
    GCf_CuPremCadou = decltype(GCf_CuPremCadou){};
    GCf_LimPremSpec = decltype(GCf_LimPremSpec){};
    GCf_CuAvaCon = decltype(GCf_CuAvaCon){};
    GCf_ModKSom = decltype(GCf_ModKSom){};
    GCf_CASAltFond = decltype(GCf_CASAltFond){};
    GCf_FUSAltFond = decltype(GCf_FUSAltFond){};
    GCf_MkFGar = decltype(GCf_MkFGar){};
    GCf_MajContLa1 = decltype(GCf_MajContLa1){};
    GCf_CuDifConImp = decltype(GCf_CuDifConImp){};
    GCf_CuDifCM = decltype(GCf_CuDifCM){};
    GCf_CuDifBCCiSom = decltype(GCf_CuDifBCCiSom){};
    GCf_CuDifBCCiAsS = decltype(GCf_CuDifBCCiAsS){};
    GCf_CuDifBCCiCAS = decltype(GCf_CuDifBCCiCAS){};
    GCf_CuDifBCImpozit = decltype(GCf_CuDifBCImpozit){};
    GCf_Vacant = decltype(GCf_Vacant){};
    GCf_DimBrutL118 = decltype(GCf_DimBrutL118){};
    GCf_DimBrutL118FaraStim = decltype(GCf_DimBrutL118FaraStim){};
    GCf_DimBrutL118FaraPrimaVac = decltype(GCf_DimBrutL118FaraPrimaVac){};
    GCf_DimBrutL118CuDif = decltype(GCf_DimBrutL118CuDif){};
    GCf_CuL285 = decltype(GCf_CuL285){};
    GCf_CuL285_OUG19 = decltype(GCf_CuL285_OUG19){};
    GCf_CuL285_OUG19_74 = decltype(GCf_CuL285_OUG19_74){};
    GCf_CuTicMasa = decltype(GCf_CuTicMasa){};
    GCf_LimTicMasa = decltype(GCf_LimTicMasa){};
    GCf_NrTicMasa = decltype(GCf_NrTicMasa){};
    GCf_RotTicMasa = decltype(GCf_RotTicMasa){};
    GCf_DauTicMasa = decltype(GCf_DauTicMasa){};
    GCf_CuFdSolidaritate = decltype(GCf_CuFdSolidaritate){};
    GCf_TichMasaImpoz = decltype(GCf_TichMasaImpoz){};
    GCf_TichCadouImpoz = decltype(GCf_TichCadouImpoz){};
    GCf_TichCadouContrib = decltype(GCf_TichCadouContrib){};
    GCf_TichMasaContrib = decltype(GCf_TichMasaContrib){};
    GCf_TichMasaImpozSiScut = decltype(GCf_TichMasaImpozSiScut){};
    GCf_CASS_CMOug158 = decltype(GCf_CASS_CMOug158){};
    GCf_IncMarcaAut = decltype(GCf_IncMarcaAut){};
    GCf_SumRotSBz = decltype(GCf_SumRotSBz){};
    GCf_PrOreSup = decltype(GCf_PrOreSup){};
    GCf_RotDed = decltype(GCf_RotDed){};
    GCf_SumImpRot = decltype(GCf_SumImpRot){};
    GCf_CuAvansPlan = decltype(GCf_CuAvansPlan){};
    GCf_CuPrAvans = decltype(GCf_CuPrAvans){};
    GCf_CuPrGenAvans = decltype(GCf_CuPrGenAvans){};
    GCf_PrGenAvans = decltype(GCf_PrGenAvans){};
    GCf_CuRotAvans = decltype(GCf_CuRotAvans){};
    GCf_RotAvans = decltype(GCf_RotAvans){};
    // The vector goes back to no elements, while the arrays keep their length. References,
    // iterators and sizes taken from it before the reset no longer hold.
    GCf_TranseC = decltype(GCf_TranseC){};
    GCf_BzGarda = decltype(GCf_BzGarda){};
    GCf_PrGarda = decltype(GCf_PrGarda){};
    GCf_DelegMod2 = decltype(GCf_DelegMod2){};
    GCf_Bz75 = decltype(GCf_Bz75){};
    GCf_Bz75_2 = decltype(GCf_Bz75_2){};
    GCf_CuZile75 = decltype(GCf_CuZile75){};
    GCf_CuTM = decltype(GCf_CuTM){};
    GCf_CuIB = decltype(GCf_CuIB){};
    GCf_CuOreReduse = decltype(GCf_CuOreReduse){};
    GCf_TipAnga = decltype(GCf_TipAnga){};
    // Replaced by a default-made matrix, so the rows and columns it had are gone along with its
    // contents. Code that remembers the old counts would get error 9 from operator().
    GCf_TipAngaMat = decltype(GCf_TipAngaMat){};
    GCf_Retea = decltype(GCf_Retea){};
    GCf_ReteaMat = decltype(GCf_ReteaMat){};
    GCf_TipContr = decltype(GCf_TipContr){};
    GCf_TipContrMat = decltype(GCf_TipContrMat){};
    GCf_ListaParticConc = decltype(GCf_ListaParticConc){};
    GCf_TipAsigD112_AB = decltype(GCf_TipAsigD112_AB){};
    GCf_TipAsigD112_C = decltype(GCf_TipAsigD112_C){};
    GCf_NumeCampPlataCuOra1 = decltype(GCf_NumeCampPlataCuOra1){};
    GCf_NumeCampPlataCuOra2 = decltype(GCf_NumeCampPlataCuOra2){};
    GCf_NumeCampPlataCuOra3 = decltype(GCf_NumeCampPlataCuOra3){};
    GCf_NumeCampTM2 = decltype(GCf_NumeCampTM2){};
    GCf_NumeCampTM3 = decltype(GCf_NumeCampTM3){};
    GCf_NumeCampIB2 = decltype(GCf_NumeCampIB2){};
    GCf_NumeCampIB3 = decltype(GCf_NumeCampIB3){};
    GCf_FmtOreGarda = decltype(GCf_FmtOreGarda){};
    // Empty braces would not do here: the table starts with a size, and a default-made one would
    // lose it, so that code writing to a cell such as (6, 29) would no longer find the 7 by 30
    // cells it counts on. The numbers must match those at the declaration.
    GCf_SBz = decltype(GCf_SBz)(7, 30);
    // The new table is built in full before it is assigned, so a failed allocation leaves this one
    // as it was; the variables handled earlier in the list have already been cleared by then.
    GCf_Sp = decltype(GCf_Sp)(22, 30);
    // The braces are enough here, since the 30 belongs to the array's type and the fresh array has
    // the same length.
    GCf_TranseS = decltype(GCf_TranseS){};
    GCf_Impo0 = decltype(GCf_Impo0){};
    GCf_Impo1 = decltype(GCf_Impo1){};
    GCf_Deduceri = decltype(GCf_Deduceri){};
    GCf_BzFBPlaf = decltype(GCf_BzFBPlaf){};
    GCf_BzPSPlaf = decltype(GCf_BzPSPlaf){};
    GCf_BzFBPrest = decltype(GCf_BzFBPrest){};
    GCf_NrLuniBoOb = decltype(GCf_NrLuniBoOb){};
    GCf_NrLuniBoSp = decltype(GCf_NrLuniBoSp){};
    GCf_NrLuniBoIc = decltype(GCf_NrLuniBoIc){};
    GCf_NrLuniBoRm = decltype(GCf_NrLuniBoRm){};
    GCf_RotFB = decltype(GCf_RotFB){};
    GCf_iCop2DTM = decltype(GCf_iCop2DTM){};
    GCf_FBdAsS = decltype(GCf_FBdAsS){};
    GCf_CuDetFB = decltype(GCf_CuDetFB){};
    GCf_TaiePrimaZiToateCM = decltype(GCf_TaiePrimaZiToateCM){};
    GCf_InsumeazaZileToateCM = decltype(GCf_InsumeazaZileToateCM){};
    GCf_TaiePrimaZiLucratoare = decltype(GCf_TaiePrimaZiLucratoare){};
    // The outer braces reach the inner arrays too, so all 54 numbers become zero.
    GCf_PrFB = decltype(GCf_PrFB){};
    GCf_BoSLScImp = decltype(GCf_BoSLScImp){};
    GCf_BoIcScSom = decltype(GCf_BoIcScSom){};
    GCf_BoIcScAsS = decltype(GCf_BoIcScAsS){};
    GCf_BoIcScImp = decltype(GCf_BoIcScImp){};
    GCf_BoCbScImp = decltype(GCf_BoCbScImp){};
    GCf_BoRmScImp = decltype(GCf_BoRmScImp){};
    GCf_ModC145A = decltype(GCf_ModC145A){};
    GCf_Bo17ScImp = decltype(GCf_Bo17ScImp){};
}

// Turns a stored rate that is missing into a number, so that calculations need no case of their
// own for it. Null, empty and blank text become an int16_t 0; whatever else is stored comes back
// unchanged.
corvalt::Value MonthRate(const corvalt::Value& stored) {
    // The text is looked at only when the Value is a string, and trimmed so that blanks alone
    // count as missing: a text of three spaces trims to nothing and gives 0, while "0" is kept as
    // text.
    if (stored.isNull() || stored.isEmpty() || (stored.isString() && stored.toText().trimmed().isEmpty()))
        return corvalt::Value(int16_t(0));
    // Neither trimmed nor converted: " 5 " comes back with its spaces and still a string, and text
    // that is no number passes through as well. Callers cannot rely on a numeric type, only on the
    // value not being missing.
    return stored;
}

}  // namespace corvalt::shell
