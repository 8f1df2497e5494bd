// Shared support of the grid tests: small staff tables on a fresh database of
// the engine the run chooses, a shown window holding the grid, the regional
// setting with "." decimals and "/" dates, captured message boxes, beeps and
// questions, and helpers that type and click on the grid as a user does.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QTest>

#include <memory>
#include <vector>

#include "controls/grid/DBGrid.h"
#include "controls/grid/GridMessages.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/testing/TestDatabase.h"
#include "platform/value/Error.h"
#include "platform/value/Regional.h"
#include "platform/widgets/testing/WidgetTesting.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "platform/value/testing/RaisedNumber.h"

namespace lattora::gridtest {

using corvalt::Value;
using lattora::DBGrid;

class RegionalScope {
public:
    RegionalScope() : saved_(corvalt::Regional::current()) {
        corvalt::Regional r = corvalt::Regional::english();
        r.dateSeparator = QLatin1Char('/');
        corvalt::Regional::setCurrent(r);
    }
    ~RegionalScope() { corvalt::Regional::setCurrent(saved_); }

private:
    corvalt::Regional saved_;
};

// Questions answered by a preset answer and recorded.
class Questions {
public:
    struct Asked {
        QString text, title;
        lattora::QuestionButtons buttons;
    };
    Questions() {
        old_ = lattora::setQuestionHandler(
            [this](QWidget*, const QString& text, const QString& title, lattora::QuestionButtons buttons) {
                asked.push_back({text, title, buttons});
                if (onAsk) onAsk();
                return answer;
            });
    }
    ~Questions() { lattora::setQuestionHandler(old_); }
    bool answer = true;
    std::function<void()> onAsk;
    std::vector<Asked> asked;

private:
    lattora::QuestionHandler old_;
};

// A connection on a fresh database; `suffix` is appended to the connection string.
inline std::shared_ptr<stravon::DBConnection> openDatabase(const QString& suffix = QString()) {
    auto conn = stravon::DBConnection::create();
    conn->OpenConnection(stravon::testing::testConnectionString() + suffix);
    return conn;
}

// pPers: Abel, Abraham and Bob (Marca 1 to 3), names unique and not null.
inline void createStaff(const std::shared_ptr<stravon::DBConnection>& conn) {
    conn->Execute(QStringLiteral(
        "CREATE TABLE pPers (Marca INTEGER PRIMARY KEY, Nume VARCHAR(30) NOT NULL UNIQUE, DataAng DATE, "
        "Salariu NUMERIC(18,4), Activ BOOLEAN, Sex INTEGER)"));
    conn->Execute(QStringLiteral(
        "INSERT INTO pPers (Marca, Nume, DataAng, Salariu, Activ, Sex) VALUES "
        "(1, 'Abel', '2020-01-15', 1500.5, TRUE, 1), (2, 'Abraham', '2019-11-03', 120, FALSE, 2), "
        "(3, 'Bob', NULL, NULL, NULL, 7)"));
}

// The staff recordset, with Sex a Choice field "1-M;2-F", positioned on the first record.
inline std::shared_ptr<stravon::DBRecordset> openStaff(const std::shared_ptr<stravon::DBConnection>& conn) {
    auto rs = conn->Execute(
        QStringLiteral("SELECT Marca, Nume, DataAng, Salariu, Activ, Sex FROM pPers ORDER BY Marca"));
    auto sex = rs->Fields()->Item("Sex");
    sex->setStyle(stravon::DBFieldStyleChoice);
    sex->setStyleData(QStringLiteral("1-M;2-F"));
    rs->MoveFirst();
    return rs;
}

// pMulti: n records, Marca 1 .. n, Nume "N<marca>", Suma marca * 10.
inline void createMany(const std::shared_ptr<stravon::DBConnection>& conn, int n) {
    conn->Execute(QStringLiteral(
        "CREATE TABLE pMulti (Marca INTEGER PRIMARY KEY, Nume VARCHAR(30), Suma NUMERIC(18,4))"));
    conn->Execute(
        QStringLiteral(
            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < %1) "
            "INSERT INTO pMulti (Marca, Nume, Suma) SELECT i, 'N' || CAST(i AS VARCHAR(10)), i * 10 "
            "FROM n")
            .arg(n));
}

inline std::shared_ptr<stravon::DBRecordset> openMany(const std::shared_ptr<stravon::DBConnection>& conn) {
    auto rs = conn->Execute(QStringLiteral("SELECT Marca, Nume, Suma FROM pMulti ORDER BY Marca"));
    rs->MoveFirst();
    return rs;
}

// The record's value of a field, as the recordset holds it.
inline Value cell(const std::shared_ptr<stravon::DBRecordset>& rs, int row, const char* field) {
    return rs->MatrixValue(row, rs->Fields()->Item(field)->Index());
}

// A window holding a grid of the given size in twips, shown and active.
class GridTest : public ::testing::Test {
protected:
    void makeGrid(int widthTwips = 12000, int heightTwips = 2640) {
        grid = window.add(new DBGrid);
        grid->setObjectName(QStringLiteral("DBgr_Test"));
        grid->setSizeTwips(widthTwips, heightTwips);
        window.resize(std::max(520, widthTwips / 15 + 40), std::max(300, heightTwips / 15 + 80));
        window.show();
        window.activateWindow();
        (void)QTest::qWaitForWindowActive(&window, corvalt::widgets::testing::kWaitMs);
        fx()->setFocus();
        settle();
    }
    void SetUp() override { makeGrid(); }
    corvalt::flexgrid::FlexGrid* fx() const { return grid->hFlex(); }
    static void settle() { corvalt::widgets::testing::settle(); }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : fx(), k, mods);
        settle();
    }
    void gridKey(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(fx(), k, mods);
        settle();
    }
    void typeInGrid(const QString& text) {
        for (QChar c : text) {
            QTest::keyClick(fx(), c.toLatin1());
            settle();
        }
    }
    QPoint cellCenter(int row, int col) const {
        const QRect r = fx()->cellRect(row, col);
        EXPECT_FALSE(r.isEmpty()) << "cell " << row << "," << col << " is not in view";
        return r.center();
    }
    void click(int row, int col, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::mouseClick(fx()->viewport(), Qt::LeftButton, mods, cellCenter(row, col));
        settle();
    }
    void doubleClickAt(QPoint p, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::mouseDClick(fx()->viewport(), Qt::LeftButton, mods, p);
        settle();
    }
    QString clipboard() const { return QGuiApplication::clipboard()->text(); }
    QString text(int row, int col) const { return fx()->TextMatrix(row, col); }
    // The back and text colours of a cell.
    std::pair<uint32_t, uint32_t> colours(int row, int col) {
        const int r = fx()->Row(), c = fx()->Col();
        fx()->setRow(row);
        fx()->setCol(col);
        const auto out = std::make_pair(fx()->CellBackColor(), fx()->CellForeColor());
        fx()->setRow(r);
        fx()->setCol(c);
        return out;
    }
    QImage picture(int row, int col) {
        const int r = fx()->Row(), c = fx()->Col();
        fx()->setRow(row);
        fx()->setCol(col);
        const QImage out = fx()->CellPicture().toImage();
        fx()->setRow(r);
        fx()->setCol(c);
        return out;
    }

    RegionalScope regional;
    corvalt::widgets::testing::UiCapture ui;
    Questions questions;
    corvalt::widgets::testing::TestWindow window;
    DBGrid* grid = nullptr;
};

// The grid bound to the staff recordset.
class StaffGridTest : public GridTest {
protected:
    void SetUp() override {
        GridTest::SetUp();
        conn = openDatabase();
        createStaff(conn);
        rs = openStaff(conn);
    }
    void bind() {
        grid->setDBDataSource(rs);
        settle();
    }
    std::shared_ptr<stravon::DBConnection> conn;
    std::shared_ptr<stravon::DBRecordset> rs;
};

}  // namespace lattora::gridtest

namespace lattora {

inline void PrintTo(const corvalt::Value& v, std::ostream* os) {
    *os << v.toText().toStdString();
}

}  // namespace lattora
