/*
 * Gathers the host's small services around windows, titles, running instances, error codes and
 * modifier keys. Most are plain functions of their arguments, but two keep state for the process:
 * the instance locks, held until it ends, and the key tracker, which lives as long as the
 * application object. TrackKeyState has to run once that object exists; from then on the tracker
 * notes the modifiers of passing key events, and IsKeyDown reads them on platforms that have no
 * keyboard to ask.
 */
#include "platform/host/HostUtilities.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLockFile>
#include <QMap>
#include <QRegularExpression>
#include <QWidget>

#include <memory>

namespace corvalt::host {

// Accepts any widget and acts on the top-level window that holds it. True means that the
// activation was asked for; the window system may still refuse the focus.
bool bxActivateWindow(QWidget* window) {
    if (!window) return false;
    QWidget* top = window->window();
    if (top->isMinimized()) top->showNormal();
    if (top->isHidden()) top->show();
    top->raise();
    top->activateWindow();
    return true;
}

QMargins MarginsUnderStrip(const QRect& client, const QRect& strip) {
    if (!client.isValid() || !strip.isValid() || !client.intersects(strip)) return QMargins();
    // A strip below the middle of the window holds its lower edge, one above it the upper.
    if (strip.center().y() >= client.center().y()) return QMargins(0, 0, 0, client.bottom() - strip.top() + 1);
    return QMargins(0, strip.bottom() - client.top() + 1, 0, 0);
}

QString BarTitle(const QString& title) {
    const QString program = QGuiApplication::applicationDisplayName();
    if (program.isEmpty()) return title;
    for (const QString& dash : {QStringLiteral(" - "), QStringLiteral(" \u2014 ")}) {
        const QString lead = program + dash;
        // With the program named "Corvalt", "Corvalt - Salarii" gives "Salarii". A title that is
        // nothing but the lead stays whole, so the bar is not left empty.
        if (title.startsWith(lead) && title.size() > lead.size()) return title.mid(lead.size()).trimmed();
    }
    return title;
}

bool bxIsInstanceRunning(const QString& instanceName) {
    // Destroying a QLockFile releases its lock, so the map keeps each one for the life of the
    // process.
    static QMap<QString, std::shared_ptr<QLockFile>> held;
    QString name = instanceName;
    // Makes the name fit for a file name. Names that differ only in replaced characters share a
    // lock: "a b" and "a_b" are the same instance.
    name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_-]")), QStringLiteral("_"));
    if (name.isEmpty()) name = QStringLiteral("_");
    // This process already holds the lock; asking again must not make it report itself as another
    // instance.
    if (held.contains(name)) return false;
    auto lock = std::make_shared<QLockFile>(QDir::tempPath() + QStringLiteral("/corvalt-instance-") + name +
                                            QStringLiteral(".lock"));
    // A lock left by a process that has ended is taken over; one held by a live
    // process is another instance. A lock file that cannot be written at all
    // (no temporary folder) tells nothing: not running.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) return lock->error() == QLockFile::LockFailedError;
    held.insert(name, lock);
    return false;
}

QString DecodeHResult(int32_t hr) {
    // Unsigned, so that the codes with the top bit set match the table's keys and shift without a
    // sign.
    const uint32_t code = uint32_t(hr);
    static const QMap<uint32_t, QString> known = {
        {0x00000000u, QStringLiteral("Operatie reusita")},
        {0x00000001u, QStringLiteral("Operatie reusita (fals)")},
        {0x80004001u, QStringLiteral("Operatie neimplementata")},
        {0x80004002u, QStringLiteral("Interfata nu este suportata")},
        {0x80004003u, QStringLiteral("Pointer invalid")},
        {0x80004004u, QStringLiteral("Operatie abandonata")},
        {0x80004005u, QStringLiteral("Eroare nespecificata")},
        {0x8000FFFFu, QStringLiteral("Eroare neasteptata")},
        {0x80070005u, QStringLiteral("Acces interzis")},
        {0x80070006u, QStringLiteral("Handle invalid")},
        {0x8007000Eu, QStringLiteral("Memorie insuficienta")},
        {0x80070057u, QStringLiteral("Argument invalid")},
        {0x80040154u, QStringLiteral("Clasa nu este inregistrata")},
        {0x800401F3u, QStringLiteral("Sir de clasa invalid")},
        {0x80020009u, QStringLiteral("Exceptie")},
    };
    // Only the digits are upper-cased; the "0x" is joined on afterwards and stays small.
    const QString hex =
        QStringLiteral("0x") + QStringLiteral("%1").arg(code, 8, 16, QLatin1Char('0')).toUpper();
    if (auto it = known.find(code); it != known.end()) return hex + QStringLiteral(" - ") + it.value();
    // The top bit marks a failure. 0x80070002 is not in the table and gives "0x80070002 - Eroare
    // (facilitate 7, cod 2)".
    const bool failure = code & 0x80000000u;
    return hex + QStringLiteral(" - ") + (failure ? QStringLiteral("Eroare") : QStringLiteral("Succes")) +
           QStringLiteral(" (facilitate %1, cod %2)").arg((code >> 16) & 0x7FF).arg(code & 0xFFFF);
}

bool SetSkin(QWidget* window) {
    return window != nullptr;
}

namespace {

// The modifiers as the delivered key events tell them: a modifier key's own press
// and release set and clear it, any other key event carries the full state.
class KeyStateTracker : public QObject {
public:
    Qt::KeyboardModifiers mods;

protected:
    // Only watches: every path returns false, so each event still reaches its target.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        const bool down = event->type() == QEvent::KeyPress;
        Qt::KeyboardModifier own = Qt::NoModifier;
        switch (key->key()) {
            case Qt::Key_Control:
                own = Qt::ControlModifier;
                break;
            case Qt::Key_Shift:
                own = Qt::ShiftModifier;
                break;
            case Qt::Key_Alt:
                own = Qt::AltModifier;
                break;
            default:
                break;
        }
        // An ordinary key replaces the whole state, which also corrects a modifier whose release
        // was never delivered. A modifier key changes its own flag alone: Shift pressed while Ctrl
        // is held leaves both set.
        if (own == Qt::NoModifier)
            mods = key->modifiers();
        else
            mods.setFlag(own, down);
        return false;
    }
};

KeyStateTracker* tracker = nullptr;

bool platformHasKeyboard() {
    const QString name = QGuiApplication::platformName();
    return name != QLatin1String("offscreen") && name != QLatin1String("minimal");
}

}  // namespace

void TrackKeyState() {
    // A second call adds no second filter. Without an application object nothing is installed, and
    // a later call can still do it.
    if (tracker || !QCoreApplication::instance()) return;
    tracker = new KeyStateTracker;
    tracker->setParent(QCoreApplication::instance());
    QCoreApplication::instance()->installEventFilter(tracker);
    // The application owns the tracker and deletes it; clearing the pointer keeps IsKeyDown from
    // reading a deleted object and lets a new application install its own.
    QObject::connect(tracker, &QObject::destroyed, [] { tracker = nullptr; });
}

bool IsKeyDown(int virtualKey) {
    const Qt::KeyboardModifiers mods =
        tracker && !platformHasKeyboard() ? tracker->mods : QGuiApplication::queryKeyboardModifiers();
    // The Windows virtual key codes of Shift, Ctrl and Alt; any other key reads as not pressed.
    switch (virtualKey) {
        case 16:
            return mods & Qt::ShiftModifier;
        case 17:
            return mods & Qt::ControlModifier;
        case 18:
            return mods & Qt::AltModifier;
        default:
            return false;
    }
}

}  // namespace corvalt::host
