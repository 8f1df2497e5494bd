// What the tests of the detailed daily presence register share: presence rows
// written straight into p[Arh]DPontZi, a bare window carrying the twenty totals
// boxes, and the workstation's date of the window set by the test.
#pragma once

#include <QDate>
#include <QWidget>

#include "controls/bound/DBTextBox.h"
#include "shell/WindowControls.h"
#include "time/presence/frmC_DPontZi.h"
#include "time/presence/mod_DPontZi.h"
#include "shell/Session.h"
#include "time/tests/time_support.h"

namespace corvalt::time::presencetest {

// A window with the totals boxes and nothing else.
class TotalsBoxes : public QWidget {
public:
    TotalsBoxes() {
        for (const auto& [name, caption] : mod_DPontZi::kBoxCaptions) {
            auto* b = new fernholt::DBTextBox(this);
            b->setObjectName(QLatin1String(name));
            b->setText(QStringLiteral("x"));
        }
    }
    QString text(const QString& name) const { return WindowControls(const_cast<TotalsBoxes*>(this)).Text(name); }
};
// A presence row of the working month (or of `year`/`month` as stored).
inline void row(int marca, const QString& date, const QString& pontat, const QString& regie = QStringLiteral("0"),
                int locM = 1, int sch = 0, int ech = 0, const QString& table = QStringLiteral("pDPontZi"),
                int year = corvalt::fixture::kYear, int month = corvalt::fixture::kMonth) {
    DBConn->Execute(QStringLiteral("INSERT INTO %1 (Cod_Unit, Anul, Luna, Marca, Cod_LocM, Sch, Ech, Data, Pontat, "
                                   "Regie, Oper) VALUES (1, %2, %3, %4, %5, %6, %7, '%8', '%9', %10, 'x')")
                        .arg(table)
                        .arg(year)
                        .arg(month)
                        .arg(marca)
                        .arg(locM)
                        .arg(sch)
                        .arg(ech)
                        .arg(date, pontat, regie));
}
// `n` rows of the same code on consecutive days from `firstDay` of May 2024.
inline void rows(int marca, int firstDay, int n, const QString& pontat, const QString& regie = QStringLiteral("0")) {
    for (int d = firstDay; d < firstDay + n; ++d)
        row(marca, QStringLiteral("2024-05-%1").arg(d, 2, 10, QLatin1Char('0')), pontat, regie);
}

class PresenceTest : public timetest::TimeTest {
protected:
    void SetUp() override {
        TimeTest::SetUp();
        timepresence::frmC_DPontZi::Clock = [] { return QDate(2024, 5, 20); };
    }
    void TearDown() override {
        timepresence::frmC_DPontZi::Clock = nullptr;
        TimeTest::TearDown();
    }
    static int presenceRows(int marca, const QString& table = QStringLiteral("pDPontZi")) {
        return count(table + QStringLiteral(" WHERE Marca=%1").arg(marca));
    }
    static double payValue(const QString& table, const QString& column, int marca) {
        return scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Cod_Unit=1 AND Anul=%3 AND Luna=%4 AND Marca=%5")
                          .arg(column, table)
                          .arg(corvalt::fixture::kYear)
                          .arg(corvalt::fixture::kMonth)
                          .arg(marca))
            .toDouble();
    }
};

}  // namespace corvalt::time::presencetest
