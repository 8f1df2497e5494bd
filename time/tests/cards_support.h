// What the electronic timekeeping tests share: the window with every right, its
// message boxes recorded and answered from a queue, its file dialog answering a
// path set by the test; card-reader files written in 8-bit text; summary rows and
// movements put in directly.
#pragma once

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include <deque>

#include "data/DBRecordset.h"
#include "shell/Session.h"
#include "time/cards/frmC_PontEl.h"
#include "time/tests/time_support.h"

namespace corvalt::time::cardtest {

struct Box {
    QString msg, detail;
    int32_t flags;
};

class TestPontEl : public timecards::frmC_PontEl {
public:
    std::deque<bool> yes;  // the answers, Yes or No, in order; No when empty
    std::vector<Box> boxes;
    QString path;  // empty: the dialog is cancelled
    bool write = true;

    QStringList messages() const {
        QStringList out;
        for (const Box& b : boxes) out << b.msg;
        return out;
    }
    bool shown(const QString& msg) const {
        for (const Box& b : boxes)
            if (b.msg.startsWith(msg)) return true;
        return false;
    }
    QString detailOf(const QString& msg) const {
        for (const Box& b : boxes)
            if (b.msg.startsWith(msg)) return b.detail;
        return QStringLiteral("<none>");
    }

protected:
    bool canWrite() const override { return write; }
    int16_t box(const QString& msg, const QString& detail, int32_t flags, const QString&) override {
        boxes.push_back({msg, detail, flags});
        const bool y = !yes.empty() && yes.front();
        if (!yes.empty()) yes.pop_front();
        return y ? 6 : 7;
    }
    bool chooseFile(QString& p, QString& title) override {
        if (path.isEmpty()) return false;
        p = path;
        title = QFileInfo(path).fileName();
        return true;
    }
};

// A record of the card-reader file.
inline QString record(int gate, const QString& card, int move, const QString& date, const QString& time) {
    return QStringLiteral("%1,%2,%3,%4,%5").arg(gate, 3, 10, QLatin1Char('0')).arg(card).arg(move).arg(date, time);
}

class CardsTest : public timetest::TimeTest {
protected:
    void SetUp() override {
        TimeTest::SetUp();
        GCf_DenUnit = corvalt::Value(QStringLiteral("SC Test SRL"));
        GCf_ModCReal = corvalt::Value(int32_t(255));
        GCf_AccLimLM = 0;
        GCf_AccLimVIP = 0;
        GCf_Vacant = corvalt::Value(int32_t(9000));
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override {
        delete window.data();
        QApplication::processEvents();
        GCf_Vacant = corvalt::Value();
        GCf_ModCReal = corvalt::Value(int32_t(0));
        TimeTest::TearDown();
    }
    TestPontEl* open() {
        delete window.data();
        window = new TestPontEl();
        EXPECT_TRUE(window->Init());
        window->show();
        QApplication::processEvents();
        return window;
    }

    // Imports the file through the window, answering Yes to the confirmation and No
    // to the processing; true when the file was imported.
    bool import(const QString& path) {
        window->path = path;
        window->boxes.clear();
        window->yes = {true, false, false};
        window->PrelPontEl();
        return window->shown(QStringLiteral("Fisierul a fost importat..."));
    }

    // The file `name` in the test's folder, its lines joined by `end`, in 8-bit text.
    QString file(const QString& name, const QStringList& lines, const QByteArray& end = "\r\n") {
        const QString path = QDir(dir.path()).filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray bytes;
        for (const QString& l : lines) bytes += l.toLatin1() + end;
        f.write(bytes);
        return path;
    }

    static void summaryRow(int marca, const QString& card, int year = corvalt::fixture::kYear,
                           int month = corvalt::fixture::kMonth, const QString& table = QStringLiteral("pPontElCent")) {
        exec(QStringLiteral("INSERT INTO %1 (Cod_Unit, Anul, Luna, Marca, CardAcces) VALUES (1, %2, %3, %4, '%5')")
                 .arg(table)
                 .arg(year)
                 .arg(month)
                 .arg(marca)
                 .arg(card));
    }
    static void movement(const QString& card, int move, const QString& date, const QString& time, int state = 0,
                         const QString& table = QStringLiteral("pPontEl"), int marca = 0) {
        exec(QStringLiteral("INSERT INTO %1 (Cod_Unit, Anul, Luna, Marca, Poarta, CardAcces, CardActual, Miscare, Data, "
                            "Ora, Stare) VALUES (1, %2, %3, %4, '001', '%5', '%5', %6, '%7', '%8', %9)")
                 .arg(table)
                 .arg(corvalt::fixture::kYear)
                 .arg(corvalt::fixture::kMonth)
                 .arg(marca)
                 .arg(card)
                 .arg(move)
                 .arg(date, time)
                 .arg(state));
    }
    static QString summaryText(int marca, const QString& column) {
        return scalar(QStringLiteral("SELECT %1 FROM pPontElCent WHERE Cod_Unit=1 AND Anul=%2 AND Luna=%3 AND Marca=%4")
                          .arg(column)
                          .arg(corvalt::fixture::kYear)
                          .arg(corvalt::fixture::kMonth)
                          .arg(marca))
            .toText();
    }
    // "state/marca" of each movement of the card, by date and time.
    static QStringList states(const QString& card) {
        QStringList out;
        auto rs = DBConn->Execute(
            QStringLiteral("SELECT Stare, Marca FROM pPontEl WHERE CardActual='%1' ORDER BY Data, Ora, IdAcces").arg(card));
        while (rs && !rs->Eof()) {
            out << rs->Fields()->Item(0)->Value().toText() + QLatin1Char('/') + rs->Fields()->Item(1)->Value().toText();
            rs->MoveNext();
        }
        return out;
    }

    QTemporaryDir dir;
    QPointer<TestPontEl> window;
};

}  // namespace corvalt::time::cardtest
