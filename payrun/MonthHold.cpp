#include "payrun/MonthHold.h"

#include <QApplication>
#include <QDateTime>
#include <QSysInfo>
#include <QThread>
#include <QWidget>

#include <chrono>
#include <exception>
#include <map>
#include <thread>
#include <utility>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/DBStatement.h"
#include "data/provider/Engine.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modGenerals.h"
#include "staff/RunCheckpoint.h"

namespace corvalt::payrun {

namespace {

using corvalt::Value;

const QString kStamp = QStringLiteral("yyyy-MM-dd hh:mm:ss");
const QString kWhere = QStringLiteral(" WHERE Cod_Unit=? AND Anul=? AND Luna=?");

// A unit's months are the locks of the space unit + 1, one by its month count.
int32_t spaceOf(int32_t unit) {
    return unit + 1;
}
int32_t keyOf(int16_t year, int16_t month) {
    return int32_t(year) * 12 + month - 1;
}
// The month's naming lock, beside its own in the same space: held while a holder takes
// the month and writes its row, or lets go of it and clears the row, and while a refused
// one reads the row. So the row a refused one reads is always the live holder's, never
// that of a program gone before the holder named itself.
int32_t namingKeyOf(int16_t year, int16_t month) {
    return -1 - keyOf(year, month);
}

// How long the naming lock is waited for: it is held for the few statements of one
// row, so a longer wait means a program stuck in them, and the holder goes unnamed.
constexpr int kNamingWaitMs = 2000;

// The naming lock of a month on DBConn, for the scope: `held` false when it could not
// be had in time.
class Naming {
public:
    Naming(int32_t unit, int16_t year, int16_t month) : space_(spaceOf(unit)), key_(namingKeyOf(year, month)) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(kNamingWaitMs);
        try {
            while (!(held_ = DBConn->TryHoldLock(space_, key_)) && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        } catch (const std::exception&) {
            held_ = false;
        }
    }
    ~Naming() {
        if (!held_) return;
        try {
            if (DBConn) DBConn->LetGoLock(space_, key_);
        } catch (const std::exception&) {
        }
    }
    Naming(const Naming&) = delete;
    Naming& operator=(const Naming&) = delete;
    bool held() const { return held_; }

private:
    int32_t space_, key_;
    bool held_ = false;
};

// How many times this program holds each month (unit, month key): the row is written
// when the hold is first taken and cleared when the last one lets go.
std::map<std::pair<int32_t, int32_t>, int>& heldHere() {
    static std::map<std::pair<int32_t, int32_t>, int> held;
    return held;
}

std::vector<Value> keys(int32_t unit, int16_t year, int16_t month) {
    return {Value(unit), Value(int32_t(year)), Value(int32_t(month))};
}

QString text(const std::shared_ptr<stravon::DBRecordset>& rs, int i) {
    const Value v = rs->Fields()->Item(i)->Value();
    return v.isNull() ? QString() : v.toText().trimmed();
}

// The holder the table names for the month, read on `conn`; empty when none is named.
MonthHolder readHolder(stravon::DBConnection& conn, int32_t unit, int16_t year, int16_t month) {
    MonthHolder h;
    try {
        stravon::DBStatement read(conn.shared_from_this(),
                                  QStringLiteral("SELECT Lucrare, Statie, Cont, DeLa FROM BlocareLuna") + kWhere);
        read.BindAll(keys(unit, year, month));
        auto rs = read.Query();
        if (rs && !rs->Eof()) h = MonthHolder{text(rs, 0), text(rs, 1), text(rs, 2), text(rs, 3)};
    } catch (const std::exception&) {
        // A database without the table (not upgraded yet) names no holder.
    }
    return h;
}

// The holder written for the others' messages, in a transaction of its own unless the
// session is in one (whose end then decides).
void writeHolder(int32_t unit, int16_t year, int16_t month, const MonthHolder& h) {
    const bool own = !DBConn->InTransaction();
    try {
        if (own) DBConn->BeginTrans();
        stravon::DBStatement remove(DBConn, QStringLiteral("DELETE FROM BlocareLuna") + kWhere);
        remove.Execute(keys(unit, year, month));
        stravon::DBStatement add(DBConn, QStringLiteral("INSERT INTO BlocareLuna (Cod_Unit, Anul, Luna, Lucrare, "
                                                        "Statie, Cont, DeLa) VALUES (?, ?, ?, ?, ?, ?, ?)"));
        std::vector<Value> values = keys(unit, year, month);
        for (const QString& t : {h.work, h.workstation, h.account, h.since}) values.emplace_back(t);
        add.Execute(values);
        if (own) DBConn->CommitTrans();
    } catch (const std::exception& e) {
        if (own && DBConn->InTransaction()) {
            try {
                DBConn->RollbackTrans();
            } catch (const std::exception&) {
            }
        }
        Host().logWarn(QStringLiteral("Titularul lunii nu a fost scris: ") + QString::fromUtf8(e.what()),
                       QStringLiteral("MonthHold"));
    }
}

// The month's row gone with its holder, in a transaction of its own; inside one of the
// session's it stays (its end would decide, and a rollback would bring it back), to be
// written over by the next holder.
void clearHolder(int32_t unit, int16_t year, int16_t month) {
    if (!DBConn || DBConn->InTransaction()) return;
    try {
        DBConn->BeginTrans();
        stravon::DBStatement remove(DBConn, QStringLiteral("DELETE FROM BlocareLuna") + kWhere);
        remove.Execute(keys(unit, year, month));
        DBConn->CommitTrans();
    } catch (const std::exception& e) {
        try {
            if (DBConn->InTransaction()) DBConn->RollbackTrans();
        } catch (const std::exception&) {
        }
        Host().logWarn(QStringLiteral("Titularul lunii nu a fost sters: ") + QString::fromUtf8(e.what()),
                       QStringLiteral("MonthHold"));
    }
}

QString shown(const QString& since) {
    const QDateTime t = QDateTime::fromString(since, kStamp);
    return t.isValid() ? t.toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")) : since;
}

// What an SQLite session that waits long for the write lock tells the clerk on the
// status line: the months held on the database, read on a session of its own (the
// waiting one is inside its wait), or that another program writes.
void tellLongWait(int waitedMs) {
    thread_local bool telling = false;
    if (telling) return;
    telling = true;
    struct Done {
        ~Done() { telling = false; }
    } done;
    if (waitedMs == 0) {
        Host().statusText(QString());
        return;
    }
    QStringList held;
    try {
        if (DBConn) {
            auto other = stravon::DBConnection::create();
            other->OpenConnection(DBConn->ConnectionString());
            for (auto rs = other->Execute(QStringLiteral(
                     "SELECT Cod_Unit, Anul, Luna, Lucrare, Statie, Cont, DeLa FROM BlocareLuna"));
                 rs && !rs->Eof(); rs->MoveNext()) {
                const int32_t unit = rs->Fields()->Item(0)->Value().toInt32();
                const auto year = int16_t(rs->Fields()->Item(1)->Value().toInt32());
                const auto month = int16_t(rs->Fields()->Item(2)->Value().toInt32());
                // A holder that is gone holds no lock: the month's lock is free.
                if (other->TryHoldLock(spaceOf(unit), keyOf(year, month))) {
                    other->LetGoLock(spaceOf(unit), keyOf(year, month));
                    continue;
                }
                held << QStringLiteral("%1 pentru luna %2 a unitatii %3 (statia %4, utilizatorul %5)")
                            .arg(text(rs, 3), modGenerals::LunAn(month, year, QStringLiteral(".")))
                            .arg(unit)
                            .arg(text(rs, 4), text(rs, 5));
            }
            other->CloseConnection();
        }
    } catch (const std::exception&) {
    }
    Host().statusText(QStringLiteral("Se asteapta baza de date, ocupata de ") +
                      (held.isEmpty() ? QStringLiteral("alt program") : held.join(QStringLiteral("; "))) +
                      QStringLiteral(" (de %1 s)...").arg(waitedMs / 1000));
    // The wait holds the program's thread: the windows are painted now, not when it ends.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) &&
        QThread::currentThread() == QCoreApplication::instance()->thread())
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->repaint();
}

const bool kLongWaitTold = [] {
    stravon::engine::setLongWaitNotice(&tellLongWait);
    return true;
}();

}  // namespace

MonthHolder MonthHold::Me(const QString& work) {
    QString account = CurrentUser.Account.trimmed();
    if (account.isEmpty()) account = qEnvironmentVariable("USER", qEnvironmentVariable("USERNAME"));
    return MonthHolder{work, QSysInfo::machineHostName(), account,
                       QDateTime::currentDateTime().toString(kStamp)};
}

QString MonthHold::Refusal(int32_t unit, int16_t year, int16_t month, const MonthHolder& h) {
    QString who = h.work.isEmpty() ? QStringLiteral("o alta lucrare") : h.work;
    if (!h.workstation.isEmpty()) who += QStringLiteral(", statia ") + h.workstation;
    if (!h.account.isEmpty()) who += QStringLiteral(", utilizatorul ") + h.account;
    if (!h.since.isEmpty()) who += QStringLiteral(", din ") + shown(h.since);
    return QStringLiteral("Luna %1 a unitatii %2 este ocupata: %3.")
               .arg(modGenerals::LunAn(month, year, QStringLiteral(".")))
               .arg(unit)
               .arg(who) +
           QStringLiteral("\r\nReluati operatia dupa ce aceasta se incheie.");
}

QString MonthHold::MonthMoved(int16_t year, int16_t month) {
    return QStringLiteral("Luna %1 nu mai este luna de lucru a unitatii %2: a fost inchisa intre timp.")
        .arg(modGenerals::LunAn(month, year, QStringLiteral(".")))
        .arg(CCod_Unit);
}

MonthHold::MonthHold(int32_t unit, int16_t year, int16_t month) : unit_(unit), year_(year), month_(month) {}

std::unique_ptr<MonthHold> MonthHold::Take(const QString& work, int16_t year, int16_t month, QString* refusal) {
    const int32_t unit = CCod_Unit;
    const Naming naming(unit, year, month);
    if (!DBConn->TryHoldLock(spaceOf(unit), keyOf(year, month))) {
        // Without the naming lock the row may be of a holder gone before this one named
        // itself: no holder is named then.
        if (refusal)
            *refusal = Refusal(unit, year, month,
                               naming.held() ? readHolder(*DBConn, unit, year, month) : MonthHolder{});
        return nullptr;
    }
    std::unique_ptr<MonthHold> hold(new MonthHold(unit, year, month));
    staff::RunCheckpoint("hold:taken");
    if (heldHere()[{unit, keyOf(year, month)}]++ == 0) writeHolder(unit, year, month, Me(work));
    return hold;
}

MonthHold::~MonthHold() {
    const std::pair<int32_t, int32_t> name{unit_, keyOf(year_, month_)};
    const bool last = --heldHere()[name] <= 0;
    if (last) heldHere().erase(name);
    try {
        if (!DBConn) return;
        if (!last) {
            DBConn->LetGoLock(spaceOf(unit_), keyOf(year_, month_));
            return;
        }
        // Cleared and let go under the naming lock: the next holder names itself after.
        const Naming naming(unit_, year_, month_);
        if (naming.held()) clearHolder(unit_, year_, month_);
        DBConn->LetGoLock(spaceOf(unit_), keyOf(year_, month_));
    } catch (const std::exception&) {
        // A session that failed has let go of its locks with it.
    }
}

WorkingMonth::WorkingMonth() = default;
WorkingMonth::~WorkingMonth() = default;

int32_t WorkingMonth::Key() {
    if (!statement_)
        statement_ = std::make_unique<stravon::DBStatement>(
            DBConn, QStringLiteral("SELECT (AnDeLucru*12+LunaDeLucru) FROM CFGCorvalt WHERE CodNod=? ORDER BY "
                                   "Curent DESC"));
    statement_->Bind(0, Value(CCod_Unit));
    auto rs = statement_->Query();
    if (!rs || rs->Eof()) return 0;
    const Value at = rs->Fields()->Item(0)->Value();
    return at.isNumeric() ? at.toInt32() : 0;
}

bool MonthClosed(int16_t year, int16_t month) {
    stravon::DBStatement archived(DBConn, QStringLiteral("SELECT COUNT(*) FROM ArhCFGCorvalt WHERE CodNod=? AND "
                                                         "AnDeLucru=? AND LunaDeLucru=?"));
    archived.BindAll(keys(CCod_Unit, year, month));
    auto rs = archived.Query();
    return rs && !rs->Eof() && rs->Fields()->Item(0)->Value().toInt32() > 0;
}

}  // namespace corvalt::payrun
