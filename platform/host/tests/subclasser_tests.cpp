/*
 * Drives window messages through a Subclasser and watches both ends: Receiver records what a hook
 * hears, Window records what still arrives at the widget. A message with a hook attached is
 * consumed by it, one without goes on to the window, and activation and close are reported but
 * still take place. The tests also fix the order of receivers, changes made during delivery, and
 * the handles that stand for widgets. In each test the Subclasser is declared before its
 * receivers, since they keep a reference to it.
 */
#include <gtest/gtest.h>

#include "platform/host/tests/Printing.h"
#include "platform/widgets/testing/WindowWaits.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

#include <memory>
#include <vector>

#include "platform/host/Subclasser.h"

using namespace corvalt::host;

namespace {

struct Call {
    WindowHandle hWnd;
    int message;
    std::intptr_t wParam;
    std::intptr_t lParam;
    int current;  // CurrentMessage() during the call
};

class Receiver : public ISubclass {
public:
    explicit Receiver(Subclasser& s) : subclasser(s) {}
    int32_t MsgResponse() override {
        // Reading the response clears it, so a value set for one message is not taken for the
        // next.
        const int32_t v = response;
        response = 0;
        return v;
    }
    void setMsgResponse(int32_t value) override { response = value; }
    int32_t WindowProc(WindowHandle hWnd, int iMsg, std::intptr_t wParam, std::intptr_t lParam) override {
        // CurrentMessage has to be read here, during the call, as it is back at 0 after delivery.
        // The call is recorded before onCall runs, so a callback already finds it in calls.
        calls.push_back({hWnd, iMsg, wParam, lParam, subclasser.CurrentMessage()});
        if (onCall) onCall(iMsg);
        return 0;
    }
    Subclasser& subclasser;
    std::vector<Call> calls;
    std::function<void(int)> onCall;
    int32_t response = 0;
};

// Counts the window messages that reach the window itself (not consumed by a hook).
class Window : public QWidget {
public:
    std::vector<int> reached;

protected:
    bool event(QEvent* e) override {
        // The type check is what makes the cast below valid. Returning true ends the handling of
        // the message; other events keep the normal widget behaviour.
        if (e->type() == WindowMessageEvent::eventType()) {
            reached.push_back(static_cast<WindowMessageEvent*>(e)->message());
            return true;
        }
        return QWidget::event(e);
    }
};

TEST(Subclasser, AttachedMessagesReachTheReceiverOthersTheWindow) {
    Subclasser subclasser;
    Receiver r(subclasser);
    Window w;
    subclasser.AttachMessage(&r, &w, 1035);
    // The same receiver, window and message again adds nothing, hence the single call expected
    // below.
    subclasser.AttachMessage(&r, &w, 1035);  // one attachment

    PostWindowMessage(&w, 1035, 9, 4);
    PostWindowMessage(&w, 1036, 1, 2);
    EXPECT_TRUE(r.calls.empty()) << "posting does not run the handler at once";
    QCoreApplication::processEvents();

    ASSERT_EQ(r.calls.size(), 1u);
    EXPECT_EQ(r.calls[0].hWnd, HandleOf(&w));
    EXPECT_EQ(r.calls[0].message, 1035);
    EXPECT_EQ(r.calls[0].wParam, 9);
    EXPECT_EQ(r.calls[0].lParam, 4);
    EXPECT_EQ(r.calls[0].current, 1035);
    EXPECT_EQ(subclasser.CurrentMessage(), 0);
    // 1036 has no hook and arrives; 1035 is missing here because its hook consumed it.
    EXPECT_EQ(w.reached, std::vector<int>{1036});
}

TEST(Subclasser, SendDeliversAtOnceAndDetachStopsDelivery) {
    Subclasser subclasser;
    Receiver r(subclasser);
    Window w;
    subclasser.AttachMessage(&r, &w, 1038);
    SendWindowMessage(&w, 1038);
    EXPECT_EQ(r.calls.size(), 1u);

    subclasser.DetachMessage(&r, &w, 1038);
    SendWindowMessage(&w, 1038);
    EXPECT_EQ(r.calls.size(), 1u);
    // One entry, from the second send: the first was consumed while the hook was still attached.
    EXPECT_EQ(w.reached, std::vector<int>{1038});
    EXPECT_FALSE(PostWindowMessage(nullptr, 1038));
}

TEST(Subclasser, EveryReceiverOfAMessageIsCalledInAttachmentOrder) {
    Subclasser subclasser;
    Receiver a(subclasser), b(subclasser);
    std::vector<char> order;
    a.onCall = [&](int) { order.push_back('a'); };
    b.onCall = [&](int) { order.push_back('b'); };
    Window w;
    subclasser.AttachMessage(&a, &w, 1037);
    subclasser.AttachMessage(&b, &w, 1037);
    SendWindowMessage(&w, 1037);
    EXPECT_EQ(order, (std::vector<char>{'a', 'b'}));

    subclasser.DetachAll(&a);
    EXPECT_FALSE(subclasser.IsAttached(&a, &w, 1037));
    EXPECT_TRUE(subclasser.IsAttached(&b, &w, 1037));
}

TEST(Subclasser, HandlerMayDetachOthersAndDeadWindowsLoseTheirHooks) {
    Subclasser subclasser;
    Receiver a(subclasser), b(subclasser);
    auto* w = new Window;
    subclasser.AttachMessage(&a, w, 1040);
    subclasser.AttachMessage(&b, w, 1040);
    // This runs in the middle of a delivery, so the list of receivers changes while it is being
    // walked. The receiver removed must not be called from an outdated copy.
    a.onCall = [&](int) { subclasser.DetachMessage(&b, w, 1040); };
    SendWindowMessage(w, 1040);
    EXPECT_EQ(a.calls.size(), 1u);
    EXPECT_TRUE(b.calls.empty()) << "a receiver detached by an earlier one is skipped";

    delete w;

    // A destroyed window loses its hooks, even when a new window takes its address.
    auto* gone = new Window;
    subclasser.AttachMessage(&a, gone, 1040);
    delete gone;
    Window fresh;
    SendWindowMessage(&fresh, 1040);
    EXPECT_EQ(a.calls.size(), 1u);
    EXPECT_EQ(fresh.reached, std::vector<int>{1040});
}

TEST(Subclasser, ReportsActivationAndCloseAndLetsThemHappen) {
    Subclasser subclasser;
    Receiver r(subclasser);
    Window w;
    subclasser.AttachMessage(&r, &w, WM_ACTIVATE);
    subclasser.AttachMessage(&r, &w, WM_CLOSE);
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w, corvalt::widgets::testing::kWaitMs));
    ASSERT_FALSE(r.calls.empty());
    EXPECT_EQ(r.calls.back().message, WM_ACTIVATE);
    EXPECT_EQ(r.calls.back().wParam, 1);

    // Cleared so that the first entry is the close. The front is tested, not the back, because
    // closing can bring a further activation message after it.
    r.calls.clear();
    EXPECT_TRUE(w.close());
    ASSERT_FALSE(r.calls.empty());
    EXPECT_EQ(r.calls.front().message, WM_CLOSE);
    EXPECT_TRUE(w.isHidden());
}

TEST(WindowHandles, NameLiveWidgetsOnly) {
    EXPECT_EQ(HandleOf(nullptr), 0);
    EXPECT_EQ(WindowFromHandle(0), nullptr);
    auto* a = new QWidget;
    QWidget b;
    // Kept as a number, because the handle must be looked up after the widget is gone. A dead or
    // unissued handle then gives null, not a dangling pointer.
    const WindowHandle ha = HandleOf(a);
    EXPECT_NE(ha, 0);
    EXPECT_EQ(HandleOf(a), ha);
    EXPECT_NE(HandleOf(&b), ha);
    EXPECT_EQ(WindowFromHandle(ha), a);
    delete a;
    EXPECT_EQ(WindowFromHandle(ha), nullptr);
    EXPECT_EQ(WindowFromHandle(ha + 1000), nullptr);
}

TEST(Subclasser, GlobalInstanceIsOne) {
    EXPECT_EQ(&GlobalSubclasser(), &GlobalSubclasser());
}

}  // namespace
