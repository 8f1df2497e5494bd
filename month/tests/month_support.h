// What the month-closing tests share: the tables of month_tables.h, a closing month
// that has rows in every table the copiers read, and a recorder of the copiers'
// message boxes.
//
// The closing month is the fixture's working month (unit 1, May 2024) with three
// employees: 1 and 3 active, 2 marked inactive in pCorvalt (InAct 1). Beyond the
// fixture's rows it holds, per table, the rows the cases below name; every row the
// archive must not take is dated so (next month, previous month, processed state).
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

#include "month/modArhivare.h"
#include "month/tests/month_tables.h"
#include "shell/tests/ShellTestSupport.h"

namespace corvalt::month::monthtest {

inline constexpr int kInactive = corvalt::fixture::kMarcaIonescu;

// The copiers' boxes, recorded instead of shown.
struct BoxRecorder {
    struct Box {
        QString text;
        QString detail;
    };
    std::vector<Box> boxes;
    BoxRecorder() {
        modArhivare::SetMessageBox([this](const QString& m, const QString& d, int32_t, const QString&) {
            boxes.push_back({m, d});
            return int16_t(1);
        });
    }
    ~BoxRecorder() { modArhivare::SetMessageBox({}); }
    // Every box shown, for the message of a failed check.
    std::string texts() const {
        QStringList t;
        for (const Box& b : boxes) t << b.text + QStringLiteral(" | ") + b.detail;
        return t.join(QStringLiteral(" // ")).toStdString();
    }
};

// The pay parameters the next-month preparation reads: no caps but the pension and
// sick-leave ones (25000 and 12000), no other funds, no edition.
inline void SetClosingParameters() {
    using corvalt::Currency;
    using corvalt::Value;
    GCf_FBdAsS = 0;
    GCf_BzFBPrest = Value(int16_t(0));
    GCf_BzFBPlaf = Value(int16_t(0));
    GCf_BzPSPlaf = Value(int16_t(0));
    GCf_CASplaf = Value(int16_t(0));
    GCf_SalMed = Value(Currency::fromInt(5000));
    GCf_NrSMed = Value(int16_t(5));  // the pension cap: 25000
    GCf_SalMin = Value(Currency::fromInt(1000));
    GCf_NrSMin = Value(int16_t(12));  // the sick-leave cap: 12000 for a full month
    GCf_CASAltFond = 0;
    GCf_FUSAltFond = 0;
    GCf_CuDifBCCiCAS = Value(int16_t(0));
    GCf_SoTehCaStagiu = Value(int16_t(0));
    GCf_ParticConc = Value(int16_t(0));
    GCf_ModCReal = Value(int16_t(0));
    GCf_Vacant = Value(int32_t(2));
    GCf_PlafonarePensSanInEuro = Value(int16_t(0));
    GCf_CursRef = Currency::fromInt(5);
}

// What a test and the other program it starts set before they work on the fixture's
// month: its unit, month and user, no daily timesheet, a norm of 23 days, and the pay
// parameters of the closing.
inline void MonthSettings() {
    CCod_Unit = corvalt::fixture::kUnit;
    GCf_A_s = corvalt::fixture::kYear;
    GCf_L_s = corvalt::fixture::kMonth;
    CurrentUser = UserRecord{corvalt::fixture::kUser, QString(), QString(), QString()};
    HostUnitName = QStringLiteral("Unitatea 1");
    GCf_CuPontZi = 0;
    GCf_ZiNorm = 23;
    SetClosingParameters();
}

// The fixture's working month ready to be closed.
class MonthTest : public FixtureTest {
protected:
    void SetUp() override {
        FixtureTest::SetUp();
        HostUnitName = QStringLiteral("Unitatea 1");
        GCf_CuPontZi = 0;
        RefreshCatalogue();
    }
    void TearDown() override {
        if (DBConn && DBConn->InTransaction()) DBConn->RollbackTrans();
        FixtureTest::TearDown();
    }

    // Every table the copiers read, with the closing month's rows.
    void closingMonth(bool laterRound = true) {
        Ensure(ThisRoundTables());
        if (laterRound) Ensure(LaterRoundTables());
        RefreshCatalogue();
        populate(laterRound);
    }

    static QString key(const char* extra = "") {
        return QStringLiteral("1, 2024, 5") + QLatin1String(extra);
    }
    static void insert(const QString& table, const QString& cols, const QString& values) {
        exec(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)").arg(table, cols, values));
    }

    void populate(bool laterRound) {
        const QString mk = QStringLiteral("Cod_Unit, Anul, Luna");
        exec(QStringLiteral("UPDATE pCorvalt SET InAct=1 WHERE Anul=2024 AND Luna=5 AND Marca=%1").arg(kInactive));
        insert(QStringLiteral("pCodDat"), mk + QStringLiteral(", Cod_Dato"), key(", 1"));
        insert(QStringLiteral("pBenDat"), mk + QStringLiteral(", Cod_Bene"), key(", 1"));
        // Certificates: 1 begins and ends in May; 2 runs into June; 3 began in April.
        insert(QStringLiteral("pFoiBoala"), mk + QStringLiteral(", Marca, CodBoala, d_infb, d_sffb"),
               key(", 1, 1, '2024-05-06', '2024-05-10'"));
        insert(QStringLiteral("pFoiBoala"), mk + QStringLiteral(", Marca, CodBoala, d_infb, d_sffb"),
               key(", 1, 2, '2024-05-27', '2024-06-03'"));
        insert(QStringLiteral("pFoiBoala"), mk + QStringLiteral(", Marca, CodBoala, d_infb, d_sffb"),
               key(", 3, 3, '2024-04-20', '2024-05-05'"));
        insert(QStringLiteral("pDatorii"), mk + QStringLiteral(", IdDato, Marca, Cod_Dato, Rata_Plan, Oper"),
               key(", 11, 1, 2, 100, 'operator'"));
        insert(QStringLiteral("pPersIn"), mk + QStringLiteral(", Marca, PERSINID, Nr"), key(", 1, 501, 1"));
        for (int d = 1; d <= 31; ++d)
            insert(QStringLiteral("pCaLun"), mk + QStringLiteral(", Ziua, TipZ"),
                   key(", ") + QString::number(d) + (QDate(2024, 5, d).dayOfWeek() >= 6 ? ", 0" : ", 1"));
        for (int m : {1, 2, 3}) {
            insert(QStringLiteral("pPontZi"), mk + QStringLiteral(", Marca, p2"),
                   key(", ") + QString::number(m) + QStringLiteral(", '8'"));
            insert(QStringLiteral("pPontElCent"), mk + QStringLiteral(", Marca, ID"),
                   key(", ") + QString::number(m) + QStringLiteral(", 40") + QString::number(m));
        }
        insert(QStringLiteral("pEProduse"), mk + QStringLiteral(", Model, ID"), key(", 'M1', 71"));
        insert(QStringLiteral("pProduse"), mk + QStringLiteral(", Model, Nr_Faza, ID"), key(", 'M1', 1, 71"));
        insert(QStringLiteral("pTarife"), mk + QStringLiteral(", Cod_Tarif, ID"), key(", 'T1', 71"));
        // Output: 1 dated in May, 2 dated in April under May's key.
        insert(QStringLiteral("pRealizat"), mk + QStringLiteral(", Marca, Data, REAL_ID, Nr, Cantitate"),
               key(", 1, '2024-05-10', 901, 1, 12.5"));
        insert(QStringLiteral("pRealizat"), mk + QStringLiteral(", Marca, Data, REAL_ID, Nr, Cantitate"),
               key(", 1, '2024-04-30', 902, 2, 3"));
        // Card movements: 1 and 5 in May (5 in state 254), 2-4 of 1 June in states 0, 1, 254.
        const char* moves[] = {"'2024-05-15', 1, 1, 1", "'2024-06-01', 1, 2, 0", "'2024-06-01', 2, 3, 1",
                               "'2024-06-01', 3, 4, 254", "'2024-05-31', 1, 5, 254"};
        for (const char* m : moves)
            insert(QStringLiteral("pPontEl"), mk + QStringLiteral(", Marca, Data, Ora, Nr, Stare"),
                   key(", 1, ") + QLatin1String(m));
        // Presence details: 1 dated in May, 2 dated 1 June under May's key.
        insert(QStringLiteral("pDPontZi"), mk + QStringLiteral(", Marca, Data, IDDPZ, Nr"), key(", 1, '2024-05-10', 61, 1"));
        insert(QStringLiteral("pDPontZi"), mk + QStringLiteral(", Marca, Data, IDDPZ, Nr"), key(", 1, '2024-06-01', 62, 2"));
        insert(QStringLiteral("pContracteSuspendate"),
               mk + QStringLiteral(", Marca, idTipSuspendare, DataStart, DataEnd, Nr"),
               key(", 3, 1, '2024-05-02', '2024-05-20', 1"));
        insert(QStringLiteral("pExcPon"), mk + QStringLiteral(", Marca, Dt_In, Nr"), key(", 1, '2024-05-03', 1"));
        insert(QStringLiteral("p_PontajPerechi"), QStringLiteral("CodDiagrama, AnI, LunaI, Marca, ZiuaI, Intrare, Iesire"),
               QStringLiteral("1, 2024, 5, 1, 2, '8:00', '16:00'"));
        insert(QStringLiteral("p_PontajPerechi"), QStringLiteral("CodDiagrama, AnI, LunaI, Marca, ZiuaI, Intrare, Iesire"),
               QStringLiteral("1, 2024, 6, 1, 3, '8:00', '16:00'"));
        insert(QStringLiteral("pRetea"), mk + QStringLiteral(", CodRetea, Retea"), key(", 1, 'Nord'"));
        if (!laterRound) return;
        // The schema's declaration rows: the insured ones of employee 1, the employer's.
        for (const char* t : {"pXA12ST", "pXA11ST", "pXA12", "pXA11"}) {
            const bool insured = QLatin1String(t).startsWith(QLatin1String("pXA11"));
            const QString cols = QStringLiteral("Cod_Unit, AN, LN, ") + (insured ? QStringLiteral("Marca, ") : QString()) +
                                 TagOf(QLatin1String(t));
            const QString marca = insured ? QStringLiteral(", 1") : QString();
            insert(QLatin1String(t), cols, key() + marca + QStringLiteral(", 1"));
            insert(QLatin1String(t), cols, QStringLiteral("1, 2024, 6") + marca + QStringLiteral(", 2"));  // another month
        }
        // The unemployment declaration's rows, keyed by AD and LD.
        for (const char* t : {"pXA2", "pXA1"}) {
            const bool insured = QLatin1String(t) == QLatin1String("pXA1");
            const QString cols = QStringLiteral("Cod_Unit, AD, LD, ") + (insured ? QStringLiteral("Marca, ") : QString()) +
                                 TagOf(QLatin1String(t));
            const QString marca = insured ? QStringLiteral(", 1") : QString();
            insert(QLatin1String(t), cols, key() + marca + QStringLiteral(", 1"));
            insert(QLatin1String(t), cols, QStringLiteral("1, 2024, 6") + marca + QStringLiteral(", 2"));  // another month
        }
        const char* declarations[][3] = {{"pXAs3c", "An", "Ln"},  {"pXAs3a", "An", "Ln"},  {"pXAs3b", "An", "Ln"},
                                         {"pXAsCMA1", "An", "Ln"}, {"pXAsCMA2", "An", "Ln"}, {"pXAsCMStag", "Anul", "Luna"}};
        for (const auto& d : declarations) {
            const QString cols = QStringLiteral("Cod_Unit, %1, %2, ").arg(QLatin1String(d[1]), QLatin1String(d[2])) +
                                 DeclarationRowColumns(QLatin1String(d[0]));
            insert(QLatin1String(d[0]), cols, key(", 1, 1"));
            insert(QLatin1String(d[0]), cols, QStringLiteral("1, 2024, 6, 1, 2"));  // another month
        }
        insert(QStringLiteral("pXITM"), QStringLiteral("Cod_Unit, An, Ln, CodProc, NrAng, FS"), key(", 1, 4, 2"));
        for (const char* t : {"pTervaldCCost", "pTervaldCont", "pTervaldProductivityLines", "pTervaldProductivityMarci"})
            insert(QLatin1String(t), mk + QStringLiteral(", Cod, ID"), key(", 1, 7"));
        insert(QStringLiteral("pTervaldProductivityGroups"), mk + QStringLiteral(", ID"), key(", 7"));
        insert(QStringLiteral("pTervaldProductivityGroups"), mk + QStringLiteral(", ID"), key(", 9"));
    }
};

}  // namespace corvalt::month::monthtest
