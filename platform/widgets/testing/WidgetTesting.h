// Support for widget tests: an offscreen QApplication for a GoogleTest main,
// a shown and active test window, real key presses to whatever has the focus,
// and capture of message boxes and beeps.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <vector>

#include "platform/widgets/UiServices.h"
#include "platform/widgets/testing/WindowClicks.h"
#include "platform/widgets/testing/WindowWaits.h"

namespace corvalt::widgets::testing {

// The main of a widget test executable: offscreen platform, then GoogleTest.
inline int runWidgetTests(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// Message boxes and beeps recorded instead of shown while it lives.
class UiCapture {
public:
    struct Message {
        QString text, title;
        MessageIcon icon;
    };
    UiCapture() {
        oldMessage_ =
            setMessageHandler([this](QWidget*, const QString& text, const QString& title, MessageIcon icon) {
                messages.push_back({text, title, icon});
            });
        oldBeep_ = setBeepHandler([this] { ++beeps; });
    }
    ~UiCapture() {
        setMessageHandler(oldMessage_);
        setBeepHandler(oldBeep_);
    }
    std::vector<Message> messages;
    int beeps = 0;

private:
    MessageHandler oldMessage_;
    BeepHandler oldBeep_;
};

// A window holding an edit before and after the control under test, shown and active.
class TestWindow : public QWidget {
public:
    TestWindow() {
        setObjectName(QStringLiteral("frmTest"));
        before = new QLineEdit(this);
        before->setObjectName(QStringLiteral("before"));
        before->setGeometry(10, 10, 80, 20);
    }
    // Adds the control at (x, y) in pixels and an edit after it in the tab order.
    template <typename T>
    T* add(T* control, int x = 10, int y = 40) {
        control->setParent(this);
        control->move(x, y);
        after = new QLineEdit(this);
        after->setObjectName(QStringLiteral("after"));
        after->setGeometry(10, 200, 80, 20);
        return control;
    }
    void showActive() {
        resize(480, 260);
        show();
        activateWindow();
        (void)QTest::qWaitForWindowActive(this, corvalt::widgets::testing::kWaitMs);
    }
    QLineEdit* before = nullptr;
    QLineEdit* after = nullptr;
};

inline QWidget* focused() {
    return QApplication::focusWidget();
}

// A key pressed and released in whatever has the focus, as the user types it.
inline void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
    QWidget* w = focused();
    ASSERT_NE(w, nullptr) << "no widget has the focus";
    QTest::keyClick(w, k, mods);
    QCoreApplication::processEvents();
}

// Characters typed one by one into whatever has the focus.
inline void type(const QString& text) {
    for (QChar c : text) {
        QWidget* w = focused();
        ASSERT_NE(w, nullptr) << "no widget has the focus";
        QTest::keyClick(w, c.toLatin1());
        QCoreApplication::processEvents();
    }
}

inline void settle() {
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

}  // namespace corvalt::widgets::testing

// QString in GoogleTest messages.
#include "platform/value/testing/StringPrinting.h"
