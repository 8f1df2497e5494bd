// Shared support of the recordset tests: a connection on a fresh database of the
// engine the run chooses, a log consumer that records every line, and a
// listener that writes what it hears into a journal.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

#include "data/DBCommon.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/ILogConsumer.h"
#include "data/IRecordsetListener.h"
#include "data/testing/TestDatabase.h"
#include "platform/value/Value.h"

namespace stravon {

namespace rstest {

using corvalt::Value;

// A list of texts as one readable string, for comparisons with clear failure messages.
inline std::string joined(const QStringList& list) {
    return list.join(QStringLiteral(" | ")).toStdString();
}

struct LogLine {
    QString message;
    int level;
    QString context;
};

class RecordingLog : public stravon::ILogConsumer {
public:
    void writeToLog(QString& logMsg, int& LogLevel, QString& Context) override {
        lines.push_back({logMsg, LogLevel, Context});
    }
    // The messages written for `context`, in order.
    QStringList messages(const QString& context) const {
        QStringList out;
        for (const auto& l : lines) {
            if (l.context == context) out << l.message;
        }
        return out;
    }
    std::vector<LogLine> lines;
};

// Writes every notification into a journal shared by several listeners, tagged
// with the listener's name, so that tests can check order across listeners.
class JournalListener : public stravon::IRecordsetListener {
public:
    JournalListener(QString name, std::shared_ptr<QStringList> journal)
        : name_(std::move(name)), journal_(std::move(journal)) {}

    int32_t Cookie() const override { return cookie; }
    void setCookie(int32_t c) override { cookie = c; }
    void Move(int32_t RecNo) override {
        note(QStringLiteral("Move(%1)").arg(RecNo));
        if (failInMove) throw corvalt::Error(1, QStringLiteral("listener"), QStringLiteral("fails"));
    }
    void StateChanged() override {
        const int32_t state = recordset ? recordset->State() : -1;
        note(QStringLiteral("StateChanged(%1)").arg(state));
        if (refuseUpdate && recordset && state == stravon::dbRecStateOnUpdate)
            recordset->setUpdatePending(false);
    }
    void BeforeDelete(bool& Cancel) override {
        note(QStringLiteral("BeforeDelete"));
        if (cancelDelete) Cancel = true;
    }
    void AfterDelete(int32_t aRecNo) override { note(QStringLiteral("AfterDelete(%1)").arg(aRecNo)); }
    void CellChange(int32_t row, int32_t col, int32_t& SourceCookie) override {
        note(QStringLiteral("CellChange(%1,%2,%3)").arg(row).arg(col).arg(SourceCookie));
    }
    void PostError(int32_t& aRecNo, int16_t& ActionType, QString& FieldName, int32_t& ErrNumber,
                   QString& ErrDescription, bool& RaiseError) override {
        note(QStringLiteral("PostError(%1,%2,%3)").arg(aRecNo).arg(ActionType).arg(ErrNumber));
        if (silence) RaiseError = false;
        if (replaceNumber) ErrNumber = replaceNumber;
    }
    void Requery(int32_t aRecNo) override { note(QStringLiteral("Requery(%1)").arg(aRecNo)); }

    int32_t cookie = 0;
    stravon::DBRecordset* recordset = nullptr;  // read in StateChanged
    bool failInMove = false;
    bool cancelDelete = false;
    bool refuseUpdate = false;
    bool silence = false;
    int32_t replaceNumber = 0;

private:
    void note(const QString& what) { journal_->push_back(name_ + QLatin1Char(':') + what); }

    QString name_;
    std::shared_ptr<QStringList> journal_;
};

class DbTest : public ::testing::Test {
protected:
    void SetUp() override {
        stravon::setMessageLocale(0);
        conn = stravon::DBConnection::create();
        conn->OpenConnection(stravon::testing::testConnectionString());
        log = std::make_shared<RecordingLog>();
        conn->setLogConsumer(log);
    }
    void TearDown() override {
        stravon::setMessageLocale(0);
        if (conn && conn->State() == 1) conn->CloseConnection();
    }

    void exec(const QString& sql) { conn->Execute(sql); }

    std::shared_ptr<stravon::DBRecordset> open(const QString& sql) {
        auto rs = conn->Execute(sql);
        EXPECT_TRUE(rs) << sql.toStdString();
        return rs;
    }

    // Table NUMBERS(Id, Label) with the rows 1 .. n ("r1" .. "rn").
    void makeNumbers(int n) {
        exec(QStringLiteral("CREATE TABLE numbers (Id INTEGER NOT NULL PRIMARY KEY, Label VARCHAR(20))"));
        for (int i = 1; i <= n; ++i)
            exec(QStringLiteral("INSERT INTO numbers (Id, Label) VALUES (%1, 'r%1')").arg(i));
    }

    // Table PERS keyed by Marca with a text, an amount, a date and an integer flag.
    void makePers() {
        exec(
            QStringLiteral("CREATE TABLE pers (Marca INTEGER NOT NULL PRIMARY KEY, Nume VARCHAR(40), "
                           "Salar NUMERIC(18,4), DataAng DATE, Activ INTEGER)"));
        exec(
            QStringLiteral("INSERT INTO pers (Marca, Nume, Salar, DataAng, Activ) VALUES "
                           "(1, 'Popescu', 1500.5, '2020-01-15', 1)"));
        exec(
            QStringLiteral("INSERT INTO pers (Marca, Nume, Salar, DataAng, Activ) VALUES "
                           "(2, 'Ionescu', 2000, '2021-03-01', 0)"));
        exec(
            QStringLiteral("INSERT INTO pers (Marca, Nume, Salar, DataAng, Activ) VALUES "
                           "(3, 'Vasilescu', NULL, NULL, 1)"));
    }

    // Every row of a query, read through a new recordset: cells joined by ",", rows by ";",
    // Null as "".
    std::string table(const QString& sql) {
        QStringList out;
        auto rs = conn->Execute(sql);
        if (!rs) return std::string();
        while (!rs->Eof()) {
            QStringList row;
            for (const auto& f : *rs->Fields()) row << f->Value().toInvariantString();
            out << row.join(QLatin1Char(','));
            rs->MoveNext();
        }
        return out.join(QLatin1Char(';')).toStdString();
    }

    // The error a call raises (number 0 when it raises none).
    static corvalt::Error errorOf(const std::function<void()>& call) {
        try {
            call();
        } catch (const corvalt::Error& e) {
            return e;
        }
        return corvalt::Error(0, QString(), QString());
    }

    std::shared_ptr<stravon::DBConnection> conn;
    std::shared_ptr<RecordingLog> log;
};

}  // namespace rstest

}  // namespace stravon
