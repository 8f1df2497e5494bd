// What the code-table and picker tests share: the fixture with the month context,
// a recorder that answers the host's message boxes from a queue, and an answerer
// for the program's own boxes.
#pragma once

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <deque>

#include "platform/host/HalmereMessageBox.h"
#include "platform/widgets/testing/Answers.h"
#include "shell/Session.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfActions.h"
#include "shell/wfMsgBox.h"

namespace corvalt::codes::testing {

// Answers each of the program's boxes where the program asks it: F9 (Yes) or F10
// (No, or OK on a box with one button), in the order queued, F10 once the queue is
// empty; records "main|detail".
class ProgramBoxes {
public:
    std::deque<bool> yes;
    QStringList texts;

private:
    std::optional<corvalt::widgets::Answer> answer(const corvalt::widgets::Question& q) {
        if (q.kind != corvalt::widgets::Question::Box || q.boxName != QLatin1String("wfMsgBox")) return std::nullopt;
        texts << (q.detail.isEmpty() ? q.text : q.text + QLatin1Char('|') + q.detail);
        const bool y = !yes.empty() && yes.front();
        if (!yes.empty()) yes.pop_front();
        if (y && q.agreeButton < 0) ADD_FAILURE() << "the box \"" << q.text.toStdString() << "\" has no F9 to agree with";
        return corvalt::widgets::Answer{y && q.agreeButton >= 0 ? q.agreeButton : q.escapeButton, {}};
    }
    corvalt::widgets::testing::AnswerScope scope_{[this](const corvalt::widgets::Question& q) { return answer(q); }};
};

class CodesTest : public FixtureTest {
protected:
    void SetUp() override {
        FixtureTest::SetUp();
        GCf_ModCReal = corvalt::Value(int32_t(0));
        GCf_DenUnit = corvalt::Value(QStringLiteral("SC Test SRL"));
        GCf_AccLimLM = 0;
        AccesLM = false;
        Host().onMessageBox = [this](const QString& t, const QString& title, int flags) {
            host.boxes.push_back({t, title, flags});
            if (answers.empty()) return int(corvalt::host::IDOK);
            const int a = answers.front();
            answers.pop_front();
            return a;
        };
    }
    void TearDown() override {
        for (const QPointer<QWidget>& w : owned) delete w.data();
        QApplication::processEvents();
        FixtureTest::TearDown();
    }
    template <class W>
    W* own(W* w) {
        owned.push_back(w);
        return w;
    }
    static void press(Qt::Key key, QWidget* fallback) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : fallback;
        QTest::keyClick(target, key);
        QApplication::processEvents();
    }
    static QLineEdit* editorOf(QWidget* box) {
        return box->findChild<QLineEdit*>(QStringLiteral("txtValueS"));
    }
    // Types into a bound text box as a clerk would.
    static void type(QWidget* box, const QString& text) {
        QLineEdit* e = editorOf(box);
        e->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(e, text);
        QApplication::processEvents();
    }
    static QString monthWhere() {
        return QStringLiteral(" WHERE Cod_Unit=%1 AND Anul=%2 AND Luna=%3")
            .arg(corvalt::fixture::kUnit)
            .arg(GCf_A_s)
            .arg(GCf_L_s);
    }
    std::string hostBoxes() const {
        QStringList t;
        for (const auto& b : host.boxes) t << b.text;
        return t.join(QStringLiteral(" // ")).toStdString();
    }

    std::deque<int> answers;  // the host's boxes, IDOK when empty
    std::vector<QPointer<QWidget>> owned;
};

}  // namespace corvalt::codes::testing
