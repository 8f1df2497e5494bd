// The leave profile of the year: pConcStat.CoEf keeps the leave days taken in each
// month of the working year in twelve two-character slots.
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "pay/EmployeeRows.h"
#include "pay/HeldWrites.h"
#include "shell/Globals.h"
#include "staff/ModSQLs.h"
#include "staff/ModSQLsCommon.h"

namespace corvalt::staff {

namespace ModSQLs {

using namespace internal;

namespace {

const QString kEmptySlot = QStringLiteral(" 0");

// The routine's statements over the month's tables or over the archive's, composed once.
struct LeaveStatements {
    QString ex, cs, read, write;
    explicit LeaveStatements(bool archive)
        : ex((archive ? QStringLiteral("pArh") : QStringLiteral("p")) + QStringLiteral("Extensii")),
          cs((archive ? QStringLiteral("pArh") : QStringLiteral("p")) + QStringLiteral("ConcStat")),
          read(QStringLiteral("SELECT Ex.zConc,CS.CoEf FROM ") + ex + QStringLiteral(" Ex,") + cs +
               QStringLiteral(" CS WHERE Ex.Cod_Unit=? AND Ex.Anul=? AND Ex.Luna=? AND Ex.Marca=?"
                              " AND Ex.Cod_Unit=CS.Cod_Unit AND Ex.Anul=CS.Anul AND Ex.Luna=CS.Luna AND "
                              "Ex.Marca=CS.Marca")),
          write(QStringLiteral("UPDATE ") + cs +
                QStringLiteral(" SET CoEf=? WHERE Cod_Unit=? AND Anul=? AND "
                               "Luna=? AND Marca = ?")) {}
};

const LeaveStatements& leaveStatements() {
    static const LeaveStatements month(false), archive(true);
    return InArh ? archive : month;
}

}  // namespace

bool UpdConcEf_12(int32_t marca) {
    try {
        if (!DBConn)
            throw corvalt::Error(91, QStringLiteral("UpdConcEf_12"), QStringLiteral("Conexiune inexistenta"));
        const LeaveStatements& sql = leaveStatements();
        const std::vector<corvalt::Value> keys = {corvalt::Value(CCod_Unit), corvalt::Value(GCf_A_s),
                                                  corvalt::Value(GCf_L_s), corvalt::Value(marca)};
        // Within the run, the row as read for a stretch of employees; else, or when the
        // stretch does not hold it, the statement's.
        corvalt::Value zConc, coEf;
        bool answered = false;  // by the row as read
        if (const auto kept = myModSF::LeaveProfile({keys[0], keys[1], keys[2]}, marca);
            kept && kept->size() == 2) {
            zConc = (*kept)[0];
            coEf = (*kept)[1];
            answered = true;
        } else {
            const auto read = stravon::Kept(DBConn, sql.read);
            auto rs = read->Query(keys);
            if (!rs || rs->Eof())
                throw corvalt::Error(
                    3021, QStringLiteral("UpdConcEf_12"),
                    QStringLiteral("Lipsesc randurile lunii din ") + sql.ex + QStringLiteral(" sau ") + sql.cs);
            zConc = rs->Fields()->Item(QStringLiteral("zConc"))->Value();
            coEf = rs->Fields()->Item(QStringLiteral("CoEf"))->Value();
        }
        if (zConc.isNull())
            throw corvalt::ValueError(corvalt::ValueError::InvalidUseOfNull, QStringLiteral("zConc"));
        const QString v = zConc.toInvariantString().trimmed();
        if (v.size() > 2)
            throw corvalt::Error(
                5, QStringLiteral("UpdConcEf_12"),
                QStringLiteral("Zilele de concediu ") + v + QStringLiteral(" nu incap in doua caractere"));
        const int m = GCf_L_s;
        // The months before the working one; a profile shorter than them is padded
        // with empty slots, so that the month's days land in its own slot.
        QString profile = coEf.toText().left(2 * (m - 1));
        while (profile.size() < 2 * (m - 1)) profile += profile.size() % 2 ? QStringLiteral("0") : kEmptySlot;
        profile += v.rightJustified(2, QLatin1Char(' '));
        for (int after = m + 1; after <= 12; ++after) profile += kEmptySlot;
        // In the payroll run his profile is written by his group's statement, with those
        // of the others; his computation reads it from the row as read, kept below.
        if (answered && myModSF::HoldWrite(myModSF::HeldColumn::LeaveProfile, corvalt::Value(marca),
                                           corvalt::Value(profile))) {
            myModSF::KeepLeaveProfile({keys[0], keys[1], keys[2]}, marca, zConc, profile);
            return true;
        }
        const auto write = stravon::Kept(DBConn, sql.write);
        std::vector<corvalt::Value> values{corvalt::Value(profile)};
        values.insert(values.end(), keys.begin(), keys.end());
        if (DBConn->StatementsBare()) {
            // Bare (the payroll run's computation on PostgreSQL), a failure undoes the
            // employee whole and he is computed again guarded, where it is told here: the
            // server runs it while he is computed on, and nothing here waits for it.
            write->BindAll(values);
            write->Send();
        } else {
            write->Execute(values);
        }
        myModSF::KeepLeaveProfile({keys[0], keys[1], keys[2]}, marca, zConc, profile);
        return true;
    } catch (const corvalt::Error& e) {
        Host().logError(
            QStringLiteral("Eroare la actualizarea ConcStat-CoEf - ModSQLs::UpdConcEf_12 : Marca=") +
                QString::number(marca),
            e.numberAndDescription());
        Host().messageBox(QStringLiteral("Eroare la actualizarea ConcStat-CoEf : Marca=") +
                              QString::number(marca) + kBoxBreak + e.numberAndDescription(),
                          kTitle, 16);
        return false;
    }
}

}  // namespace ModSQLs

}  // namespace corvalt::staff
