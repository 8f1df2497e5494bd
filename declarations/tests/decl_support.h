// What the declaration tests share: the shared test database with the working days of
// a few months, the program-wide declaration values reset, and answerers that read and
// answer the program's message boxes where the program asks them.
#pragma once

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "controls/grid/DBGrid.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/widgets/testing/Answers.h"
#include "platform/widgets/testing/WidgetTesting.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "schema/testing/Fixture.h"
#include "shell/modApp.h"
#include "shell/wfMain.h"
#include "shell/modDeclaratii.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfActions.h"

namespace corvalt::declarations {

namespace decltest {

// A grid's cell as the clerk clicks it: scrolled into view first.
inline void clickCell(lattora::DBGrid* grid, int32_t row, int32_t col) {
    auto* fx = grid->hFlex();
    fx->setLeftCol(col);
    corvalt::widgets::testing::settle();
    QTest::mouseClick(fx->viewport(), Qt::LeftButton, Qt::NoModifier, fx->cellRect(row, col).center());
    corvalt::widgets::testing::settle();
}

// The grid's cell editor that has the focus, or null.
inline QLineEdit* cellEditor(lattora::DBGrid* grid) {
    auto* e = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return e && grid->isAncestorOf(e) && e->isVisible() ? e : nullptr;
}

// The grid's own questions (a deletion's) while it lives: their texts, answered Yes.
struct GridQuestions {
    QStringList asked;
    corvalt::widgets::testing::EveryBox answers{
        [this](const corvalt::widgets::Question& q) {
            asked << q.text;
            return q.agreeButton;
        },
        corvalt::widgets::testing::EveryBox::named(QStringLiteral("askQuestion"))};
};

// Every message box of the program asked while it lives: its texts, then closed (its
// escape button).
struct Boxes {
    struct Box {
        QString text;
        QString detail;
        QString title;
    };
    std::vector<Box> shown;
    corvalt::widgets::testing::EveryBox answers{
        [this](const corvalt::widgets::Question& q) {
            shown.push_back(Box{q.text, q.detail, q.title});
            return -1;
        },
        corvalt::widgets::testing::EveryBox::named(QStringLiteral("wfMsgBox"))};
    QStringList texts() const {
        QStringList t;
        for (const Box& b : shown) t << b.text;
        return t;
    }
};

// Every message box of the program while it lives: its text and second text,
// answered Yes when `yes` holds and the box has a Yes button, else closed (its escape
// button: No).
struct Answers {
    bool yes = true;
    QStringList texts;
    QStringList details;
    corvalt::widgets::testing::EveryBox answers{
        [this](const corvalt::widgets::Question& q) {
            texts << q.text;
            details << q.detail;
            return yes ? corvalt::widgets::testing::EveryBox::buttonOf(q, QStringLiteral("Da")) : -1;
        },
        corvalt::widgets::testing::EveryBox::named(QStringLiteral("wfMsgBox"))};
    QString all() const { return texts.join(QLatin1Char('|')); }
};

class DeclTest : public FixtureTest {
protected:
    void SetUp() override {
        FixtureTest::SetUp();
        modDeclaratii::RstDateUnit.reset();
        modDeclaratii::DeclZiNorm = 0;
        modDeclaratii::DeclValidSet = 1;
        modDeclaratii::GridEditing = 0;
        // The working days of the working month and of the archived one.
        for (const auto& [y, m, days] : {std::tuple{2024, 5, 21}, std::tuple{2024, 4, 20}, std::tuple{2023, 12, 19}})
            exec(QStringLiteral("INSERT INTO pZileLuna (Cod_Unit, An, Ln, ZiNorm) VALUES (1, %1, %2, %3)")
                     .arg(y)
                     .arg(m)
                     .arg(days));
    }
    void TearDown() override {
        modDeclaratii::RstDateUnit.reset();
        FixtureTest::TearDown();
    }
};

// The program through the host's session, on a fixture database of its own settings
// file: boxes answered, no unit loaded until startProgram signs in.
class SessionTest : public ::testing::Test, public HostSession {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        modApp::SetProgramFolder(dir.filePath(QStringLiteral("prog")));
        QDir().mkpath(dir.filePath(QStringLiteral("prog")));
        Host().onMessageBox = [](const QString&, const QString&, int) { return 1; };
        UnitLoaded = false;
    }
    void TearDown() override {
        end();
        Host() = HostServices();
    }
    // The fixture database in the settings, the host started and the program in.
    bool startProgram() {
        {
            auto conn = corvalt::fixture::CreateFixtureDatabase();
            writeSettings(conn->ConnectionString());
            conn->CloseConnection();
        }
        startHost();
        return wfMain::Main({QStringLiteral("corvalt"), QStringLiteral("7")});
    }
};

// The text of a PDF as pdftotext lays it out.
inline QString pdfText(const QString& pdf) {
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdftotext")), {QStringLiteral("-layout"), pdf,
                                                                          QStringLiteral("-")});
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace decltest

}  // namespace corvalt::declarations
