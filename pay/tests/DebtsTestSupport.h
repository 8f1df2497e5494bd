// What the debt suites share: the shared test database extended with the month's
// debt codes (35, the mutual-aid fund, among them), beneficiaries and a few debt
// lines, and small DBF files written in the test.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <QPointer>
#include <QTest>

#include "pay/frmC_DatoAnga.h"
#include "pay/tests/PayTestSupport.h"
#include "platform/host/HostData.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/modDBF.h"

namespace corvalt::pay {

namespace debts_fixture {

inline constexpr int kCodeLoan = 10;     // "Imprumut CAR", Se_Ded 0
inline constexpr int kCodeRent = 20;     // "Chirie", Se_Ded 1 (retained by the law's order)
inline constexpr int kCodeCar = 35;      // the mutual-aid fund
inline constexpr int kBeneBank = 1;
inline constexpr int kBeneCar = 35;

// Codes and beneficiaries of the working and the archived month, and the lines:
// id 1 Popescu code 10, id 2 Ionescu code 20, id 3 the VIP employee code 10,
// id 4 Popescu code 35 (working month); id 5 Popescu code 35 of the archived month.
inline void AddDebts(stravon::DBConnection& conn) {
    using corvalt::fixture::Exec;
    for (const char* t : {"p", "pArh"}) {
        for (int luna : {4, 5}) {
            const QString month = QStringLiteral("1, 2024, %1").arg(luna);
            const QString p = QLatin1String(t);
            if ((luna == 4) != (p == QLatin1String("pArh"))) continue;
            Exec(conn, QStringLiteral("INSERT INTO %1CodDat (Cod_Unit,Anul,Luna,Cod_Dato,Den_Dato,Den_Scurt,Se_Ded) "
                                      "VALUES (%2,10,'Imprumut CAR','Impr',0), (%2,20,'Chirie','Chir',1), "
                                      "(%2,35,'Cotizatie CAR','CAR',0)")
                           .arg(p, month));
            Exec(conn, QStringLiteral("INSERT INTO %1BenDat (Cod_Unit,Anul,Luna,Cod_Bene,Den_Bene,Den_DatB) "
                                      "VALUES (%2,1,'Banca','Credit'), (%2,35,'CAR Salariati','Cotizatie')")
                           .arg(p, month));
        }
    }
    for (const char* t : {"pCorvalt", "pArhCorvalt"})
        Exec(conn, QStringLiteral("UPDATE %1 SET Nume_Pren = CASE Marca WHEN 1 THEN 'POPESCU ION' WHEN 2 THEN "
                                  "'IONESCU ANA' ELSE 'VIPESCU DAN' END, Ind = 'I'")
                       .arg(QLatin1String(t)));
    Exec(conn, QStringLiteral(
                   "INSERT INTO pDatorii (IdDato,Cod_Unit,Anul,Luna,Marca,Cod_Dato,Cod_Bene,Tip_Dato,Mod_Calc,"
                   "Rata_Plan) VALUES (1,1,2024,5,1,10,1,2,0,100), (2,1,2024,5,2,20,1,0,0,50), "
                   "(3,1,2024,5,3,10,1,2,0,70), (4,1,2024,5,1,35,35,1,0,30)"));
    Exec(conn, QStringLiteral("INSERT INTO pArhDatorii (IdDato,Cod_Unit,Anul,Luna,Marca,Cod_Dato,Cod_Bene,"
                              "Tip_Dato,Rata_Plan) VALUES (5,1,2024,4,1,35,35,1,30)"));
}

// A file of records (marca, car) written by our DBF writer; field names as given.
inline bool WriteCarFile(const QString& folder, const QString& name, const QList<QPair<QString, QString>>& rows,
                         const char* marcaName = "marca", const char* carName = "car") {
    QString sql;
    for (const auto& r : rows) {
        if (!sql.isEmpty()) sql += QStringLiteral(" UNION ALL ");
        sql += QStringLiteral("SELECT ") + r.first + QStringLiteral(" AS m, ") + r.second + QStringLiteral(" AS c");
    }
    if (sql.isEmpty()) sql = QStringLiteral("SELECT 1 AS m, 1 AS c WHERE 1=0");
    modDBF::DBFLayout layout{{QLatin1String(marcaName), QStringLiteral("C"), 8, 0},
                             {QLatin1String(carName), QStringLiteral("N"), 10, 2}};
    return modDBF::CreaDBF(layout, DBConn->Execute(sql), folder, name);
}

// The shared test database with the debts above.
class DebtsTest : public PayTest {
protected:
    void SetUp() override {
        PayTest::SetUp();
        AddDebts(*DBConn);
    }
};

// The debts window over it, opened with every right of the host user.
class DebtsWindowBase : public DebtsTest {
protected:
    void SetUp() override {
        DebtsTest::SetUp();
        GCf_AccLimVIP = 0;
        GCf_AccLimLM = 0;
        AccesVIP = AccesLM = false;
        GCf_Vacant = corvalt::Value(int32_t(900));
        ASSERT_TRUE(session.dir.isValid());
        session.writeSettings(DBConn->ConnectionString());
        session.startHost();
        grant(6);
        host.clear();
    }
    void TearDown() override {
        delete window;
        session.host.reset();
        DebtsTest::TearDown();
    }
    void grant(int32_t rights) {
        session.host->data()->SetRights(session.host->user().account, QStringLiteral("idDatoAnga"), rights);
    }
    void open(int code = -1) {
        window = new frmC_DatoAnga();
        window->SetIDMeniu(corvalt::Value(int32_t(0)), QStringLiteral("idDatoAnga"), QString(), 6, 6);
        ASSERT_TRUE(window->Init());
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, corvalt::widgets::testing::kWaitMs));
        if (code >= 0) window->ChooseCode(code);
    }

    HostSession session;
    QPointer<frmC_DatoAnga> window;
};

}  // namespace debts_fixture

}  // namespace corvalt::pay
