// What the closing-run tests share: a dump of the whole database, the host's boxes
// answered from a list, and a driver that works the modal windows the closing shows
// (the departed employees, the next month's calendar) with real keys.
#pragma once

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <deque>
#include <functional>
#include <map>

#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "data/Dialect.h"
#include "month/frmC_InitLuna.h"
#include "month/tests/month_support.h"
#include "platform/widgets/testing/WindowWaits.h"

namespace corvalt::month::monthtest {

// The names of the database's base tables.
inline QStringList DumpTables() {
    const bool pg = stravon::Dialect::Kind(*DBConn) == stravon::Dialect::EngineKind::PostgreSQL;
    const QString list = pg ? QStringLiteral(
                                  "SELECT table_name FROM information_schema.tables WHERE table_schema = "
                                  "current_schema() AND table_type = 'BASE TABLE' ORDER BY 1")
                            : QStringLiteral(
                                  "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE "
                                  "'sqlite_%' ORDER BY 1");
    QStringList tables;
    for (auto rs = DBConn->Execute(list); rs && !rs->Eof(); rs->MoveNext())
        tables << rs->Fields()->Item(0)->Value().toText();
    // Who last held a month (payrun/MonthHold) is no data of the month: a closing names
    // itself there before its transaction begins, with the time it began.
    tables.removeIf([](const QString& t) { return t.compare(QLatin1String("BlocareLuna"), Qt::CaseInsensitive) == 0; });
    return tables;
}

// Every row of every base table, as text, table by table, rows sorted.
inline QStringList DumpDatabase() {
    QStringList out;
    for (const QString& t : DumpTables()) {
        QStringList rows;
        for (auto rs = DBConn->Execute(QStringLiteral("SELECT * FROM ") + t); rs && !rs->Eof();
             rs->MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs->Fields()->Count(); ++i) {
                const corvalt::Value v = rs->Fields()->Item(i)->Value();
                cells << (v.isNull() ? QStringLiteral("<null>") : v.toInvariantString());
            }
            rows << cells.join(QLatin1Char('|'));
        }
        rows.sort();
        for (const QString& r : rows) out << t + QStringLiteral(": ") + r;
    }
    return out;
}

// The first line that differs between two dumps, for a failure's message.
inline std::string FirstDifference(const QStringList& a, const QStringList& b) {
    for (int i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString x = i < a.size() ? a[i] : QStringLiteral("<end>");
        const QString y = i < b.size() ? b[i] : QStringLiteral("<end>");
        if (x != y) return (x + QStringLiteral("  <->  ") + y).toStdString();
    }
    return {};
}

// The key as the clerk presses it: to the focused control of the window.
inline void Press(QWidget* w, Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* f = QApplication::focusWidget();
    QTest::keyClick(f && (f == w || w->isAncestorOf(f)) ? f : w, k, mods);
    QApplication::processEvents();
}

// Works each modal window by its object name once it is the active modal window
// (the others with F9), and closes what the handler left open, as the clerk would;
// the next window is taken once this one has closed.
class ModalDriver {
public:
    using Handler = std::function<void(QWidget*)>;
    std::map<QString, Handler> handlers;
    QStringList shown;

private:
    void work(QWidget* w) {
        const QPointer<QWidget> window(w);
        shown << w->objectName();
        QApplication::setActiveWindow(w);
        const auto it = handlers.find(w->objectName());
        if (it != handlers.end())
            it->second(w);
        else
            Press(w, Qt::Key_F9);
        if (window && window->isVisible() && window == QApplication::activeModalWidget()) {
            QTimer::singleShot(0, window.data(), [window] {
                if (window && window->isVisible()) window->close();
            });
        }
    }
    corvalt::widgets::testing::WindowWatch watch_{[] { return QApplication::activeModalWidget(); },
                                                  [this](QWidget* w) { work(w); },
                                                  corvalt::widgets::testing::WindowWatch::Each};
};

// The calendar as the clerk lays it out: F6, a working day unticked, F9 "Validez",
// F9 "Confirm". `day` is the row (0 for the first day) unticked.
inline void UntickAndConfirm(QWidget* w, int day, int16_t* countAfterUntick = nullptr) {
    auto* cal = qobject_cast<frmC_InitLuna*>(w);
    if (!cal) return;
    Press(w, Qt::Key_F6);
    for (int i = 0; i < day; ++i) Press(w, Qt::Key_Down);
    Press(w, Qt::Key_Right);
    Press(w, Qt::Key_Space, Qt::ControlModifier);  // the row into editing
    Press(w, Qt::Key_Space);
    if (countAfterUntick) *countAfterUntick = int16_t(cal->ziNorm()->text().toInt());
    Press(w, Qt::Key_F9);
    Press(w, Qt::Key_F9);
}

// The closing's tests: the host's boxes answered from `answers` (Yes once they run
// out), the closing month of month_support.h.
class CloseTest : public MonthTest {
protected:
    void SetUp() override {
        MonthTest::SetUp();
        Host().onMessageBox = [this](const QString& t, const QString& title, int flags) {
            host.boxes.push_back({t, title, flags});
            if (answers.empty()) return 6;
            const int a = answers.front();
            answers.pop_front();
            return a;
        };
        GCf_ZiNorm = 23;
        GCf_ZiNormAnt = corvalt::Value(int32_t(21));
    }
    void TearDown() override {
        modArhivare::SetCheckpoint({});
        MonthTest::TearDown();
    }
    // The boxes whose text contains `text`.
    int boxesWith(const QString& text) const {
        int n = 0;
        for (const auto& b : host.boxes)
            if (b.text.contains(text)) ++n;
        return n;
    }
    // The closing month with the pay parameters the preparation divides by.
    void closing(bool laterRound = true) {
        closingMonth(laterRound);
        exec(QStringLiteral(
            "UPDATE pCorvalt SET Ore_Zi=8, Ore_Normat=8 WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
        // The employer rows that move into June are not there yet before May closes.
        if (laterRound) {
            exec(QStringLiteral("DELETE FROM pXA12 WHERE AN=2024 AND LN=6"));
            exec(QStringLiteral("DELETE FROM pXA2 WHERE AD=2024 AND LD=6"));
        }
        SetClosingParameters();
        host.clear();
    }
    // The boxes and the error entries, for a failure's message.
    std::string texts() const {
        QStringList t;
        for (const auto& b : host.boxes) t << QStringLiteral("box: ") + b.text;
        for (const auto& l : host.logs)
            if (l.level == HostServices::LogError)
                t << QStringLiteral("error: ") + l.message + QStringLiteral(" ") + l.context;
        return t.join(QStringLiteral(" // ")).toStdString();
    }
    std::deque<int> answers;
};

}  // namespace corvalt::month::monthtest
