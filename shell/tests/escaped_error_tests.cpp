// A numbered error that a window's handler lets escape: its action dispatch, or else
// the application object, logs it with the window and the action or event, shows it in
// the program's box, and the program answers the next key as before. A window that
// starts to go hears no more of the application's focus changes.
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "platform/value/Error.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfActions.h"
#include "shell/wfApplication.h"
#include "shell/wfForm.h"

namespace corvalt::shell {

namespace wt = corvalt::widgets::testing;

namespace {

// F5 asks its actions for one they do not have; F6 counts.
class SlippingWindow : public wfForm {
public:
    SlippingWindow() {
        setObjectName(QStringLiteral("frmSlip"));
        setWindowTitle(QStringLiteral("Fereastra de proba"));
        edit = new QLineEdit(this);
        edit->setObjectName(QStringLiteral("DBtx_Unu"));
        Actions()->Append(QStringLiteral("actSlip"), 116, QStringLiteral("Gresit"), false, true, true);
        Actions()->Append(QStringLiteral("actCount"), 117, QStringLiteral("Numar"), false, true, true);
    }
    QLineEdit* edit;
    int counted = 0;

protected:
    void OnAction(wfAction* a) override {
        if (a->Name() == QLatin1String("actSlip")) Actions()->Item(QStringLiteral("actNone"))->Execute();
        if (a->Name() == QLatin1String("actCount")) ++counted;
    }
};

class EscapedErrorTest : public HostTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        testReport_ = wfApplication::SetReport({});  // the program's own box
        window = new SlippingWindow;
        window->show();
        QApplication::setActiveWindow(window);
        window->edit->setFocus();
        QCoreApplication::processEvents();
    }
    void TearDown() override {
        delete window.data();
        wfApplication::SetReport(testReport_);
        HostTest::TearDown();
    }
    // The texts of the next box the program opens while it lives, which is then closed.
    struct Boxes {
        QStringList texts;
        wt::WindowWatch watch{[] { return wfCommon::OpenMsgBox(); },
                              [this](QWidget* box) {
                                  QStringList parts;
                                  for (QLabel* l : box->findChildren<QLabel*>())
                                      if (!l->text().isEmpty()) parts << l->text();
                                  texts << parts.join(QLatin1Char('|'));
                                  QTimer::singleShot(0, box, [box] { box->close(); });
                              }};
    };
    QStringList errorLines() const {
        QStringList out;
        for (const auto& l : host.logs)
            if (l.level == 3) out << l.context + QStringLiteral(": ") + l.message;
        return out;
    }

    QPointer<SlippingWindow> window;
    wfApplication::Report testReport_;
};

}  // namespace

TEST_F(EscapedErrorTest, IsLoggedShownAndTheWindowGoesOn) {
    // The slip by an action on a key of the window's, and by a call it posted to itself.
    struct Case {
        const char* how;
        std::function<void(SlippingWindow*)> slip;
        const char* context;
    } cases[] = {
        {"key", [](SlippingWindow* w) { QTest::keyClick(w->edit, Qt::Key_F5); },
         "frmSlip::actSlip"},
        {"posted call",
         [](SlippingWindow* w) {
             QMetaObject::invokeMethod(
                 w, [w] { w->Actions()->Item(QStringLiteral("actNone")); }, Qt::QueuedConnection);
         },
         "frmSlip::MetaCall"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        host.clear();
        Boxes boxes;
        c.slip(window);
        ASSERT_TRUE(boxes.watch.waitActed());
        EXPECT_EQ(errorLines(),
                  QStringList{QLatin1String(c.context) +
                              QStringLiteral(": [5]Invalid procedure call or argument - wfActions")});
        EXPECT_EQ(boxes.texts,
                  QStringList{QStringLiteral("Eroare neprevazuta in fereastra Fereastra de proba ...\n\n"
                                             "5 - Invalid procedure call or argument")})
            << boxes.texts.join(QLatin1Char('/')).toStdString();
        ASSERT_TRUE(window);
        EXPECT_TRUE(window->isVisible());
        // The program goes on: the next key runs its action.
        const int before = window->counted;
        QApplication::setActiveWindow(window);
        window->edit->setFocus();
        QTest::keyClick(window->edit, Qt::Key_F6);
        EXPECT_EQ(window->counted, before + 1);
    }
}

TEST_F(EscapedErrorTest, AReportSetInPlaceOfTheBoxGetsTheErrorAndItsContext) {
    QStringList reported;
    wfApplication::SetReport([&](const corvalt::Error& e, const QString& context) {
        reported << context + QLatin1Char(' ') + e.numberAndDescription();
    });
    QTest::keyClick(window->edit, Qt::Key_F5);
    EXPECT_EQ(reported, QStringList{QStringLiteral("frmSlip::actSlip 5 - Invalid procedure call or argument")});
    EXPECT_EQ(wfCommon::OpenMsgBox(), nullptr);
    EXPECT_EQ(errorLines().size(), 1);
}

namespace {

// Counts the focus changes it sees while it is whole.
class WatchingWindow : public wfForm {
public:
    explicit WatchingWindow(int& seen) : seen_(seen) {
        setObjectName(QStringLiteral("frmWatch"));
        edit = new QLineEdit(this);
        connect(qApp, &QApplication::focusChanged, this, [this] { ++seen_; });
    }
    QLineEdit* edit;

private:
    int& seen_;
};

}  // namespace

// A window's watchers of the application end when it starts to go: closed, or taken
// away without a close, with the focus in one of its boxes.
TEST_F(EscapedErrorTest, AWindowGoingHearsNoMoreFocusChanges) {
    for (bool closing : {true, false}) {
        SCOPED_TRACE(closing ? "closed" : "deleted");
        int seen = 0;
        QPointer<WatchingWindow> w = new WatchingWindow(seen);
        w->show();
        QApplication::setActiveWindow(w);
        w->edit->setFocus();
        QCoreApplication::processEvents();
        ASSERT_GT(seen, 0);
        seen = 0;
        if (closing) {
            ASSERT_TRUE(w->close());
            // Closed, it waits to be deleted: the focus goes elsewhere meanwhile.
            QApplication::setActiveWindow(window);
            window->edit->setFocus();
            QCoreApplication::processEvents();
        } else {
            delete w.data();
        }
        EXPECT_EQ(seen, 0);
        EXPECT_TRUE(QTest::qWaitFor([&w] { return w.isNull(); }, wt::kWaitMs));
    }
}

// A box whose window deletes itself while the box is up goes with it; the program
// takes the answer of a closed box and deletes nothing twice.
TEST_F(EscapedErrorTest, ABoxWhoseWindowIsDeletedUnderItAnswersAsClosed) {
    auto ask = [this](bool deleteTheWindow) {
        QApplication::setActiveWindow(window);
        wt::WindowWatch watch{[] { return wfCommon::OpenMsgBox(); },
                              [this, deleteTheWindow](QWidget* box) {
                                  EXPECT_EQ(box->parentWidget(), window.data());
                                  QWidget* closing = deleteTheWindow ? static_cast<QWidget*>(window.data()) : box;
                                  QTimer::singleShot(0, closing, [closing] { closing->close(); });
                              }};
        return wfCommon::MsgBoxEx(QStringLiteral("Continuati ?"), QString(), 4, QStringLiteral("Proba"), 0);
    };
    const int16_t closed = ask(false);
    ASSERT_TRUE(window);
    const int16_t deleted = ask(true);
    EXPECT_EQ(deleted, closed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(wfCommon::OpenMsgBox(), nullptr);
}

// A window that closed can still be the active one while it waits to be deleted: a
// box opened then belongs to no window, and shows its text.
TEST_F(EscapedErrorTest, ABoxOverAClosedWindowBelongsToNoWindow) {
    window->close();
    QApplication::setActiveWindow(window);
    bool orphan = false;
    QStringList texts;
    wt::WindowWatch watch{[] { return wfCommon::OpenMsgBox(); },
                          [&](QWidget* box) {
                              orphan = box->parentWidget() == nullptr;
                              for (QLabel* l : box->findChildren<QLabel*>()) texts << l->text();
                              QTimer::singleShot(0, box, [box] { box->close(); });
                          }};
    wfCommon::MsgBoxEx(QStringLiteral("Continuati ?"), QString(), 4, QStringLiteral("Proba"), 0);
    EXPECT_TRUE(watch.acted());
    EXPECT_TRUE(orphan);
    EXPECT_TRUE(texts.join(QLatin1Char('|')).contains(QStringLiteral("Continuati ?"))) << texts.join('|').toStdString();
}

}  // namespace corvalt::shell
