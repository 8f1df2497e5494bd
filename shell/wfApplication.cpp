/*
 * Catches a corvalt::Error that leaves an event handler and turns it into a log line and a report,
 * so the event loop can go on. notify does the catching, ContextOf names the place from receiver
 * and event, and ReportEscaped logs before it calls the installed report or, with none set,
 * showBox. Exceptions of other types pass through notify.
 */
#include "shell/wfApplication.h"

#include <QEvent>
#include <QMetaEnum>
#include <QPointer>
#include <QWidget>

#include <utility>

#include "shell/Globals.h"
#include "platform/value/Error.h"
#include "shell/wfActions.h"

namespace corvalt::shell {

namespace {

// Built at first use, so SetReport works even before the application object exists.
wfApplication::Report& report() {
    static wfApplication::Report r;
    return r;
}

// The program's box, one at a time: an error that escapes while it is up (a paint
// or focus handler failing again behind it) is only logged.
void showBox(const corvalt::Error& error, const QString& caption) {
    static bool shown = false;
    if (shown) return;
    // Raised before the call: the box is modal, so events keep passing through notify until it
    // returns.
    shown = true;
    const QString where =
        caption.isEmpty() ? QString() : QStringLiteral(" in fereastra ") + caption;
    wfCommon::MsgBoxEx(QStringLiteral("Eroare neprevazuta") + where + QStringLiteral(" ...\r\r") +
                           error.numberAndDescription(),
                       QString(), 16, QStringLiteral("Corvalt"));
    shown = false;
}

// A receiver need not be a widget; the nearest widget up its parent chain gives the window. Null
// gives null.
const QWidget* windowOf(const QObject* receiver) {
    for (const QObject* o = receiver; o; o = o->parent())
        if (o->isWidgetType()) return static_cast<const QWidget*>(o)->window();
    return nullptr;
}

QString nameOf(const QObject* o) {
    return o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : o->objectName();
}

}  // namespace

wfApplication::wfApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool wfApplication::notify(QObject* receiver, QEvent* event) {
    // The handler may have taken its receiver away before it failed.
    const QPointer<QObject> alive(receiver);
    try {
        return QApplication::notify(receiver, event);
    } catch (const corvalt::Error& e) {
        // If the receiver is gone, both arguments fall back to null: the context starts with
        // "wfApplication::" and the box names no window.
        ReportEscaped(e, ContextOf(alive.data(), event), windowOf(alive.data()));
        return false;
    }
}

wfApplication::Report wfApplication::SetReport(Report r) {
    return std::exchange(report(), std::move(r));
}

QString wfApplication::ContextOf(const QObject* receiver, const QEvent* event) {
    // A type without an enum name, such as 1001, is written as its number.
    const char* type = event ? QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type()) : nullptr;
    const QString what = type ? QString::fromLatin1(type) : QString::number(event ? int(event->type()) : 0);
    if (!receiver) return QStringLiteral("wfApplication::") + what;
    const QWidget* window = windowOf(receiver);
    if (!window || window == receiver) return nameOf(receiver) + QStringLiteral("::") + what;
    return nameOf(window) + QStringLiteral("::") + what + QLatin1Char('(') + nameOf(receiver) + QLatin1Char(')');
}

void wfApplication::ReportEscaped(const corvalt::Error& error, const QString& context, const QWidget* window) {
    // The description is filled in last, so a "%1" inside it stays plain text.
    QString line = QStringLiteral("[%1]%2").arg(error.number()).arg(error.description());
    if (!error.source().isEmpty()) line += QStringLiteral(" - ") + error.source();
    Host().logError(line, context);
    if (report()) {
        report()(error, context);
        return;
    }
    showBox(error, window ? window->windowTitle().trimmed() : QString());
}

}  // namespace corvalt::shell
