// The four rows of a new month record: pCorvalt with its defaults and switches,
// and the key rows of pExtensii, pBazeCAS and pConcStat.
#include "data/DBConnection.h"
#include "data/Dialect.h"
#include "data/RoutineRegistry.h"
#include "schema/StepsStaffHire.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "staff/ModSQLs.h"
#include "staff/ModSQLsCommon.h"

namespace corvalt::staff {

namespace ModSQLs {

using namespace internal;

namespace {

// Logs, shows "Marca:<n> nu a putut fi inserata in <word> ..." and raises the same
// error with the builder as its source.
[[noreturn]] void failInsert(const char* builder, const char* word, int32_t marca, const corvalt::Error& e) {
    Host().logError(QStringLiteral("[EROARE] ModSQL::") + QLatin1String(builder) + QStringLiteral(" marca:") +
                        QString::number(marca),
                    e.description());
    Host().messageBox(QStringLiteral("Marca:") + QString::number(marca) +
                          QStringLiteral(" nu a putut fi inserata in ") + QLatin1String(word) +
                          QStringLiteral(" ...") + kBoxBreak + e.numberAndDescription(),
                      kTitle, 16);
    throw corvalt::Error(e.number(), QLatin1String(builder), e.description());
}

// The switch a new row takes from an optional server function: its answer when the
// database has it, else 0.
int32_t optionalSwitch(const QString& function, const QString& field) {
    const bool present = stravon::Dialect::ObjectExists(*DBConn, function);
    if (modApp::IsTraceOn())
        modApp::WriteExecLog(QStringLiteral("-- ") + function +
                             (present ? QStringLiteral(": exista") : QStringLiteral(": lipseste")));
    if (!present) return 0;
    if (modApp::IsTraceOn())
        modApp::WriteExecLog(QStringLiteral("SELECT ") + function + QStringLiteral("() AS ") + field);
    const corvalt::Value v = stravon::CallFunction(DBConn, function);
    return v.isNull() ? 0 : v.toInt32();
}

bool insertKey(const char* builder, const QString& base, const char* word, int16_t anul, int16_t luna,
               int32_t marca) {
    try {
        if (!DBConn)
            throw corvalt::Error(91, QLatin1String(builder), QStringLiteral("Conexiune inexistenta"));
        const QString sql = QStringLiteral("INSERT INTO ") + DBUtils::MonthTable(base) +
                            QStringLiteral(" (Cod_Unit,Anul,Luna,Marca) VALUES (") +
                            QString::number(CCod_Unit) + QLatin1Char(',') + QString::number(anul) +
                            QLatin1Char(',') + QString::number(luna) + QLatin1Char(',') +
                            QString::number(marca) + QLatin1Char(')');
        DBConn->Execute(sql);
        return true;
    } catch (const corvalt::Error& e) {
        failInsert(builder, word, marca, e);
    }
}

}  // namespace

bool InsCorvaltGol(int16_t, int16_t, int32_t marca, const QString& numePren) {
    try {
        if (!DBConn)
            throw corvalt::Error(91, QStringLiteral("InsCorvaltGol"),
                                 QStringLiteral("Conexiune inexistenta"));
        // The row is always one of the working month: dated to a consulted archived
        // month it would be a working-month row of a closed month.
        if (InArh)
            throw corvalt::Error(
                5, QStringLiteral("InsCorvaltGol"),
                QStringLiteral("Nu se adauga randuri lunii de lucru cat timp se consulta o luna "
                               "arhivata"));
        const QString head = QStringLiteral(
            "INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Nume_Pren, Ore_zi, "
            "Ore_Normat, Norma, ");
        const QString key = QString::number(CCod_Unit) + QStringLiteral(", ") + QString::number(GCf_A_s) +
                            QStringLiteral(", ") + QString::number(GCf_L_s) + QStringLiteral(", ") +
                            QString::number(marca) + QStringLiteral(", ") + text(numePren);
        // The work-insurance contribution is owed for every employee from January 2018
        // on, where the month holds that rule: a new hire's switch starts on then.
        const int32_t cam = int32_t(GCf_A_s) * 12 + GCf_L_s > 24216 && GCf_OUG79 == 1 ? 1 : 0;
        QString sql;
        if (edition() == 252) {
            sql = head + QStringLiteral("MkSal, CuDeduceri, DedDinPin, CufGarS, Retea, CuCAsM) VALUES (") + key +
                  QStringLiteral(", 8, 8, 1.00, 1, 1, 1, 1, 1, ") + QString::number(cam) + QLatin1Char(')');
            DBConn->Execute(sql);
            return true;
        }
        // The program's database has the first function (the hire with his personal
        // deduction); a database may still lack the second.
        const int32_t a =
            optionalSwitch(QLatin1String(corvalt::schema::staff::kBifeazaCuDed), QStringLiteral("BifaCuDed"));
        const int32_t b = optionalSwitch(QStringLiteral("Corvalt_BifeazaCuFGar"), QStringLiteral("BifaFGar"));
        sql = head + QStringLiteral("CuDeduceri, DedDinPin, CufGarS, CuCAsM) VALUES (") + key +
              QStringLiteral(", 8, 8, 1.00, ") + QString::number(a) + QStringLiteral(", ") +
              QString::number(a) + QStringLiteral(", ") + QString::number(b) + QStringLiteral(", ") +
              QString::number(cam) + QLatin1Char(')');
        modApp::WriteExecLog(sql);
        DBConn->Execute(sql);
        return true;
    } catch (const corvalt::Error& e) {
        failInsert("InsCorvaltGol", "Corvalt", marca, e);
    }
}

bool InsExtensiiGol(int16_t anul, int16_t luna, int32_t marca) {
    return insertKey("InsExtensiiGol", QStringLiteral("Extensii"), "Extensii", anul, luna, marca);
}

bool InsBazeCASGol(int16_t anul, int16_t luna, int32_t marca) {
    return insertKey("InsBazeCASGol", QStringLiteral("BazeCAS"), "BazeCAS", anul, luna, marca);
}

bool InsConcStatGol(int16_t anul, int16_t luna, int32_t marca) {
    return insertKey("InsConcStatGol", QStringLiteral("ConcStat"), "ConcStat", anul, luna, marca);
}

bool InsKeyRowGol(const QString& name, int16_t anul, int16_t luna, int32_t marca) {
    return insertKey("InsKeyRowGol", name, qPrintable(name), anul, luna, marca);
}

}  // namespace ModSQLs

}  // namespace corvalt::staff
