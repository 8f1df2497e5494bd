#include "shell/wfForm.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

#include "controls/bound/DBTextBox.h"
#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "data/DBRecordset.h"
#include "platform/flexgrid/FlexGrid.h"
#include "platform/host/Ansi.h"
#include "platform/host/HostUtilities.h"
#include "platform/host/IWrkSpace.h"
#include "platform/host/Logger.h"
#include "platform/host/ZorvexClient.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/value/Error.h"
#include "platform/widgets/Twips.h"
#include "shell/FormDispatch.h"
#include "shell/Session.h"
#include "shell/wfActions.h"
#include "shell/wfApplication.h"
#include "shell/wfMainForm.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::shell {

using namespace corvalt::host;

namespace {

// The messages a window hooks, in this order.
constexpr int kHooked[] = {WM_WRKSPACE_KEY, WM_WRKSPACE_MSG, WM_CLIENT_MSG, WM_RUN_ACTION,
                           WM_CLOSE,        WM_AFTER_LOAD,   WM_ACTIVATE};

// A caption's "&" marks the letter that, with Alt, moves to the box it names; a label
// that names no box would show the "&" itself. It is given the box beside it (to its
// right on its line), or, with none there, its mark is dropped ("&&" stays one "&").
void giveCaptionsTheirBoxes(QWidget* window) {
    // A mark begins a word ("&Venit"); an "&" inside a word is text, as in a name "H&M".
    static const QRegularExpression mark(QStringLiteral("(?:^|(?<=\\s))&(?=[^&\\s])"));
    QList<QWidget*> boxes;
    for (QWidget* w : window->findChildren<QWidget*>())
        if ((w->focusPolicy() & Qt::TabFocus) && !qobject_cast<QLabel*>(w)) boxes << w;
    for (QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy() || label->textFormat() == Qt::RichText || !label->text().contains(QLatin1Char('&')))
            continue;
        const auto plain = [label] {
            label->setText(label->text().remove(mark).replace(QStringLiteral("&&"), QStringLiteral("&")));
        };
        if (!label->text().contains(mark)) {
            plain();
            continue;
        }
        const QRect at(label->mapTo(window, QPoint(0, 0)), label->size());
        QWidget* nearest = nullptr;
        int gap = 0;
        for (QWidget* b : boxes) {
            // Beside it: in the label's own panel, not in another that happens to be level.
            if (!b->isVisibleTo(window) || !label->parentWidget()->isAncestorOf(b)) continue;
            const QRect r(b->mapTo(window, QPoint(0, 0)), b->size());
            if (r.top() >= at.bottom() || r.bottom() <= at.top() || r.left() < at.right() - 1) continue;
            if (!nearest || r.left() - at.right() < gap) {
                nearest = b;
                gap = r.left() - at.right();
            }
        }
        if (nearest)
            label->setBuddy(nearest);
        else
            plain();
    }
}

QScreen* screenOf(const QWidget* w) {
    QScreen* s = w->screen();
    return s ? s : QGuiApplication::primaryScreen();
}

// The screen's free area less the strip of the host's function-key bar: a window
// placed inside it leaves the keys in sight.
QRect freeArea(QScreen* screen) {
    QRect area = screen->availableGeometry();
    QRect keys;
    wfZorvexInterface::Wrk().GetKeyBarArea(keys);
    if (keys.isValid() && keys.intersects(area)) {
        if (keys.center().y() >= area.center().y())
            area.setBottom(std::max(area.top(), keys.top() - 1));
        else
            area.setTop(std::min(area.bottom(), keys.bottom() + 1));
    }
    return area;
}

// The room of a text box for its characters in its own font.
int textRoom(const QLineEdit* e) {
    const int chars = CommonObjPropHnd::TextBoxChars(e);
    const QMargins m = e->textMargins();
    return QFontMetrics(e->font()).horizontalAdvance(QLatin1Char('0')) * chars + m.left() + m.right() + 6;
}

// The room a control with a caption and a text box of its own asks for: the caption
// at its text, the box at its length, a button at its size, side by side, within
// the control's own maximum. Invalid for a control without a shown text box.
QSize captionBoxRoom(const QWidget* c) {
    int width = 0;
    int height = 0;
    bool box = false;
    for (QWidget* p : c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (p->isHidden()) continue;
        int w = 0;
        if (auto* l = qobject_cast<QLabel*>(p)) {
            if (l->text().isEmpty()) continue;
            w = l->sizeHint().width() + 4;
        } else if (auto* e = qobject_cast<QLineEdit*>(p)) {
            w = textRoom(e);
            box = true;
        } else if (qobject_cast<QAbstractButton*>(p)) {
            w = p->width();
        } else {
            continue;
        }
        width += w;
        height = std::max(height, p->height());
    }
    if (!box) return QSize();
    return QSize(width, height).boundedTo(c->maximumSize());
}

// Controls that place their own parts (a caption and a box) give the layout no
// size of their own: they ask at least for the room their parts take.
void holdOwnParts(QLayout* l) {
    for (int i = 0; l && i < l->count(); ++i) {
        QLayoutItem* item = l->itemAt(i);
        if (QLayout* inner = item->layout()) holdOwnParts(inner);
        QWidget* c = item->widget();
        if (!c) continue;
        if (c->layout()) {
            holdOwnParts(c->layout());
            c->layout()->invalidate();
            continue;
        }
        if (c->sizeHint().isValid()) continue;
        if (c->minimumSize() == QSize(0, 0)) {
            const QRect parts = c->childrenRect();
            if (parts.isValid())
                c->setMinimumSize(QSize(parts.right() + 1, parts.bottom() + 1).boundedTo(c->maximumSize()));
        }
        // A caption and a box: the caption whole and the box wide enough for its text.
        const QSize room = captionBoxRoom(c);
        if (room.isValid()) c->setMinimumSize(c->minimumSize().expandedTo(room));
    }
}

// The size the window's content asks for: its layout's hint, and the extent of
// the controls it places itself.
QSize contentSize(QWidget* w) {
    QSize size(0, 0);
    if (QLayout* l = w->layout()) {
        holdOwnParts(l);
        l->invalidate();
        l->activate();
        size = l->totalSizeHint().expandedTo(l->totalMinimumSize());
    }
    QRect placed;
    for (QWidget* c : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!c->isWindow() && !c->isHidden() && c->objectName() != QLatin1String("ck_ForFocus"))
            placed |= c->geometry();
    if (placed.isValid())
        size = size.expandedTo(QSize(placed.right() + 1 + std::max(0, placed.left()),
                                     placed.bottom() + 1 + std::max(0, placed.left())));
    return size;
}

// The width the window's title needs in its title bar (CommonObjPropHnd::TitleRoom),
// the title as the window names it.
int titleRoom(const QWidget* w) {
    return CommonObjPropHnd::TitleRoom(w, false);
}

// The room a frame takes around the client area (none before the window has one).
QSize frameExtra(const QWidget* w) {
    const QRect frame = w->frameGeometry();
    const QRect client = w->geometry();
    return QSize(std::max(0, frame.width() - client.width()), std::max(0, frame.height() - client.height()));
}

bool framed(const QWidget* w) {
    const Qt::WindowType type = w->windowType();
    return (type == Qt::Window || type == Qt::Dialog) && !(w->windowFlags() & Qt::FramelessWindowHint);
}

// The frame the window will have: its own once the window manager has drawn it; until
// then (a window not shown yet, or shown a moment ago) the largest frame of the
// windows already on the screen, which the same window manager drew. Without a window
// manager (or with one that draws no frames) it is none.
QMargins expectedFrame(const QWidget* w) {
    const auto margins = [](const QWidget* t) {
        const QRect f = t->frameGeometry(), g = t->geometry();
        return QMargins(g.left() - f.left(), g.top() - f.top(), f.right() - g.right(), f.bottom() - g.bottom());
    };
    if (!frameExtra(w).isEmpty() || !framed(w)) return margins(w);
    QMargins seen;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t != w && t->isVisible() && framed(t) && !frameExtra(t).isEmpty()) {
            const QMargins m = margins(t);
            if (m.top() + m.bottom() > seen.top() + seen.bottom()) seen = m;
        }
    return seen;
}

// Places a client size on the free area: at `centre`, moved inside the area.
QPoint placeOn(const QRect& area, const QSize& outer, const QPoint& centre) {
    int x = centre.x() - outer.width() / 2;
    int y = centre.y() - outer.height() / 2;
    x = std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - outer.width()));
    y = std::clamp(y, area.top(), std::max(area.top(), area.bottom() + 1 - outer.height()));
    return {x, y};
}

// Places the window wholly on the area with the frame it will have: at the area's
// centre, or where it was (keepPlace, once it was placed). A window on the platform
// whose frame is not drawn yet is placed by its client area, which goes inside the
// frame to come.
void placeWindow(QWidget* w, const QRect& area, bool keepPlace) {
    const QMargins frame = expectedFrame(w);
    const bool byClient = w->testAttribute(Qt::WA_WState_Created) && frameExtra(w).isEmpty();
    QPoint centre = area.center();
    if (keepPlace && w->testAttribute(Qt::WA_Moved))
        centre = byClient ? w->geometry().marginsAdded(frame).center() : w->frameGeometry().center();
    QPoint at = placeOn(area, w->size().grownBy(frame), centre);
    if (byClient) at += QPoint(frame.left(), frame.top());
    w->move(at);
}

// The key bar shows the keys of the window that has the focus: after a window has
// gone from the screen, those of the active one, once the activation has moved on (none
// when the workspace is active).
void keysOfActiveWindow() {
    QTimer::singleShot(0, qApp, [] {
        auto* active = qobject_cast<wfForm*>(QApplication::activeWindow());
        if (active && active->isVisible() && !active->IsClosed()) active->Actions()->show();
    });
}

// The window's keys and its watchers of the application (the focus moving between
// controls) end: none of the window's code may run once it starts to go.
void endApplicationWatch(wfForm* w) {
    qApp->removeEventFilter(w);
    QObject::disconnect(qApp, nullptr, w, nullptr);
}

}  // namespace

wfForm::wfForm(QWidget* parent) : QWidget(parent, Qt::Window), actions_(new wfActions(this)) {
    setAttribute(Qt::WA_DeleteOnClose);
    connect(actions_, &wfActions::OnExecute, this, [this](wfAction* a) {
        // An action that fails with a numbered error ends here, logged and shown; the
        // window goes on.
        const QString context = objectName() + QStringLiteral("::") + a->Name();
        try {
            Actions_OnExecute(a);
        } catch (const corvalt::Error& e) {
            wfApplication::ReportEscaped(e, context, this);
        }
    });
    qApp->installEventFilter(this);
}

wfForm::~wfForm() {
    endApplicationWatch(this);
    unhook();
    GlobalSubclasser().DetachAll(this);
}

void wfForm::SetIDMeniu(const corvalt::Value& aCod, const QString& aId, const QString& aPath,
                        int32_t aTipAccess, int32_t aDefaAccess) {
    aCod_ = aCod;
    aId_ = aId;
    aPath_ = aPath;
    aTipAccess_ = aTipAccess;
    aDefaAccess_ = aDefaAccess;
}

void wfForm::FinishLoad(const QString& loadedText) {
    for (int m : kHooked) GlobalSubclasser().AttachMessage(this, this, m);
    hooked_ = true;
    PostWindowMessage(this, WM_AFTER_LOAD);
    if (!loadedText.isEmpty()) wfZorvexInterface::SetTextLCD(loadedText);
    GlobalLogger().logDebug(QStringLiteral("Load ") + objectName() + QLatin1Char(' ') + aId_);
}

void wfForm::unhook() {
    if (!hooked_) return;
    for (int m : kHooked) GlobalSubclasser().DetachMessage(this, this, m);
    hooked_ = false;
}

QSize wfForm::RoomOnScreen() const {
    QScreen* screen = screenOf(this);
    if (!screen) return QSize();
    const QRect area = freeArea(screen);
    const QMargins frame = expectedFrame(this);
    return QSize(std::max(1, area.width() - frame.left() - frame.right()),
                 std::max(1, area.height() - frame.top() - frame.bottom()));
}

void wfForm::KeepWidth(int width) {
    const QSize room = RoomOnScreen();
    if (room.isValid()) width = std::min(width, room.width());
    if (width > minimumWidth()) setMinimumWidth(std::min(width, maximumWidth()));
}

void wfForm::OpenWidth(int width) {
    openWidth_ = std::min(width, maximumWidth());
}

void wfForm::FitToScreen() {
    QScreen* screen = screenOf(this);
    if (!screen) return;
    const QRect area = freeArea(screen);
    fittedFrame_ = frameExtra(this);
    // Maximised (or on the whole screen), the window's size and place are the window
    // manager's: it is only kept from asking for more than the screen.
    const bool whole = isMaximized() || isFullScreen();
    const QSize room = RoomOnScreen();
    QSize wanted = whole ? QSize(0, 0) : size();
    // The strip kept free of the key bar is no room the content asks for.
    const QSize content = contentSize(this) - QSize(0, keysMargins_.top() + keysMargins_.bottom());
    if (content.isValid()) wanted = wanted.expandedTo(content);
    wanted = wanted.expandedTo(minimumSize());
    // The width it asked to open at, as far as the room allows. A width that the last
    // fitting gave it is that width within the room then (its content's hint grew with
    // it): the room now decides, above the least its layout takes.
    if (!whole && openWidth_ > 0) {
        const int least = std::max(minimumWidth(), layout() ? layout()->totalMinimumSize().width() : 0);
        const int base = size() == fittedSize_ ? least : wanted.width();
        wanted.setWidth(std::max(base, std::min(openWidth_, room.width())));
    }
    // The title is read whole as well.
    wanted.setWidth(std::max(wanted.width(), std::min(titleRoom(this), maximumWidth())));

    if ((wanted.width() > room.width() || wanted.height() > room.height()) && !scrolls_) {
        // Too big for the screen: the content moves into a scrolled area, the
        // controls the window places itself where they were.
        const QList<QWidget*> own = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        // The control the clerk is in keeps the focus as it moves (a panel shown while
        // the window is up made it too big).
        const QPointer<QWidget> focused = QApplication::focusWidget() && QApplication::focusWidget()->window() == this
                                              ? QApplication::focusWidget()
                                              : nullptr;
        // The content is the window's own from the start: a control that moves into it
        // while the window is up (losing the focus as it goes) is still found by name
        // from the window's code.
        auto* scroll = new QScrollArea(this);
        scroll->hide();
        auto* inner = new QWidget(scroll);
        inner->setObjectName(QStringLiteral("wfFormContent"));
        if (layout()) inner->setLayout(layout());
        for (QWidget* c : own) {
            // The focus holder stays on the window, under the scrolled area.
            if (c->isWindow() || c->parentWidget() != this || c->objectName() == QLatin1String("ck_ForFocus"))
                continue;
            const QRect g = c->geometry();
            const bool hidden = c->isHidden();
            c->setParent(inner);
            c->setGeometry(g);
            if (!hidden) c->show();
        }
        inner->setMinimumSize(content);
        scroll->setObjectName(QStringLiteral("wfFormScroll"));
        scroll->setFrameShape(QFrame::NoFrame);
        // The keys go from field to field as before: the scrolled area takes no focus.
        scroll->setFocusPolicy(Qt::NoFocus);
        scroll->setWidgetResizable(true);
        scroll->setWidget(inner);
        auto* outer = new QVBoxLayout(this);
        outer->setContentsMargins(0, 0, 0, 0);
        outer->addWidget(scroll);
        // Shown with the window, or at once when it is up already (a panel that opened
        // made it too big, or it was maximised on a smaller screen).
        scroll->setVisible(true);
        scrolls_ = true;
        if (focused && QApplication::focusWidget() != focused && focused->isVisible() && focused->window() == this)
            focused->setFocus(Qt::OtherFocusReason);
    }
    if (scrolls_) {
        // The scrolled content keeps at least its own size; the window takes what
        // the screen allows of it.
        auto* scroll = findChild<QScrollArea*>(QStringLiteral("wfFormScroll"), Qt::FindDirectChildrenOnly);
        QWidget* inner = scroll ? scroll->widget() : nullptr;
        if (inner) {
            if (inner->layout()) {
                holdOwnParts(inner->layout());
                inner->layout()->invalidate();
                inner->layout()->activate();
            }
            const QSize need = inner->minimumSize().expandedTo(inner->sizeHint());
            inner->setMinimumSize(need);
            const int bar = scroll->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
            wanted = QSize(std::min(need.width() + (need.height() > room.height() ? bar : 0), room.width()),
                           std::min(need.height() + (need.width() > room.width() ? bar : 0), room.height()));
        }
    }
    // A window that takes more than its room is held to it; its minimum follows.
    const QSize fitted = wanted.boundedTo(room);
    if (minimumWidth() > fitted.width() || minimumHeight() > fitted.height())
        setMinimumSize(minimumSize().boundedTo(fitted));
    if (whole) {
        holdToRoom(room, QSize(0, 0));
        keepClearOfKeys();
        return;
    }
    holdToRoom(room, fitted);
    fittedSize_ = fitted;
    resize(fitted);
    placeWindow(this, area, true);
}

void wfForm::holdToRoom(const QSize& room, const QSize& fitted) {
    // The window's own maximum is what it set itself (at least the size it is fitted
    // to); the one set here follows the room of the screen the window is on.
    if (!heldMaximum_.isValid() || maximumSize() != heldMaximum_) ownMaximum_ = maximumSize();
    ownMaximum_ = ownMaximum_.expandedTo(fitted);
    heldMaximum_ = ownMaximum_.boundedTo(room);
    if (maximumSize() != heldMaximum_) setMaximumSize(heldMaximum_);
}

void wfForm::keepClearOfKeys() {
    clearPending_ = false;
    // What of the window lies under the bar: the strip is kept free of its content.
    QMargins under;
    if (isVisible() && !closed_ && (isMaximized() || isFullScreen())) {
        QRect keys;
        wfZorvexInterface::Wrk().GetKeyBarArea(keys);
        under = MarginsUnderStrip(QRect(mapToGlobal(QPoint(0, 0)), size()), keys);
    }
    if (under == keysMargins_) return;
    const QMargins own = contentsMargins() - keysMargins_;
    keysMargins_ = under;
    setContentsMargins(own + keysMargins_);
}

void wfForm::queueKeepClear() {
    if (clearPending_ || (!isMaximized() && !isFullScreen() && keysMargins_.isNull())) return;
    clearPending_ = true;
    QMetaObject::invokeMethod(this, [this] { keepClearOfKeys(); }, Qt::QueuedConnection);
}

void wfForm::ShowModeless(QWidget* owner) {
    if (owner && parentWidget() != owner) setParent(owner, windowFlags() | Qt::Window);
    showFitted();
}

void wfForm::ShowModal(QWidget* owner) {
    if (owner && parentWidget() != owner) setParent(owner, windowFlags() | Qt::Window);
    // A window that its loading already put on screen (a pick list activates itself)
    // would take its modality only at its next showing: it is hidden first, so that it
    // blocks the other windows while it is up.
    if (isVisible() && windowModality() != Qt::ApplicationModal) hide();
    setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    connect(this, &wfForm::closed, &loop, &QEventLoop::quit);
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    showFitted();
    if (!closed_) loop.exec();
}

void wfForm::showFitted() {
    FitToScreen();
    // A window left minimised comes back as it was; a hidden one is shown, fitted
    // once more as it goes on the screen (showEvent).
    fitOnShow_ = true;
    if (isMinimized()) showNormal();
    show();
    fitOnShow_ = false;
    // The window manager may draw its frame only later: the window is fitted again when
    // it has (event()).
    framePending_ = true;
    // Until the window manager has answered with the size the window was fitted to, a
    // size it answers with for an earlier request (the window as it was mapped) is
    // fitted again.
    settleTries_ = 2;
    bxActivateWindow(this);
}

bool wfForm::outgrewRoom() const {
    // Only a window its showing fitted (one shown otherwise keeps the size it was given).
    if (!fittedSize_.isValid() || !isVisible() || closed_ || isMaximized() || isFullScreen()) return false;
    QScreen* screen = screenOf(this);
    if (!screen) return false;
    if (scrolls_) {
        // The scrolled content holds the size it was fitted to: a panel shown in it that
        // asks for more than that is given it.
        auto* scroll = findChild<QScrollArea*>(QStringLiteral("wfFormScroll"), Qt::FindDirectChildrenOnly);
        QWidget* inner = scroll ? scroll->widget() : nullptr;
        if (!inner || !inner->layout()) return false;
        const QSize need = inner->layout()->totalMinimumSize();
        return need.width() > inner->minimumWidth() || need.height() > inner->minimumHeight();
    }
    // Grown past its room, or grown beyond the size it was fitted to and off the free
    // area from where it stood (a window the clerk moved there as it was stays there).
    const QSize room = RoomOnScreen();
    if (width() > room.width() || height() > room.height()) return true;
    if (fittedSize_.isValid() && width() <= fittedSize_.width() && height() <= fittedSize_.height()) return false;
    const QRect outer = geometry().marginsAdded(expectedFrame(this));
    return !freeArea(screen).contains(outer);
}

bool wfForm::event(QEvent* event) {
    if (event->type() == QEvent::LayoutRequest) {
        // The layout takes its new size first (a panel shown or hidden); a window it made
        // larger than its room, or pushed off the screen, is fitted again.
        const bool done = QWidget::event(event);
        queueRefitIfOutgrown();
        return done;
    }
    switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowActivate:
            // The frame the window manager drew around the window, once known, is room the
            // window did not have when it was fitted: fitted again, once.
            if (framePending_ && isVisible() && !closed_ && !frameExtra(this).isEmpty()) {
                framePending_ = false;
                if (frameExtra(this) != fittedFrame_)
                    QMetaObject::invokeMethod(
                        this, [this] { if (isVisible() && !closed_) FitToScreen(); }, Qt::QueuedConnection);
            }
            if (event->type() == QEvent::Resize && event->spontaneous() && settleTries_ > 0 && !isMaximized() &&
                !isFullScreen() && isVisible() && !closed_) {
                if (size() == fittedSize_) {
                    settleTries_ = 0;
                } else {
                    --settleTries_;
                    QMetaObject::invokeMethod(
                        this, [this] { if (isVisible() && !closed_ && !isMaximized()) FitToScreen(); },
                        Qt::QueuedConnection);
                }
            }
            if (event->type() != QEvent::WindowActivate) queueKeepClear();
            break;
        case QEvent::WindowStateChange:
            // Maximised by the clerk, or restored: the strip of the keys stays free.
            queueKeepClear();
            break;
        case QEvent::ScreenChangeInternal:
            // Moved to another screen: held to the room there (a larger screen lets it
            // grow, a smaller one makes it scroll), once the move is done.
            if (isVisible() && !closed_)
                QMetaObject::invokeMethod(
                    this, [this] { if (isVisible() && !closed_) FitToScreen(); }, Qt::QueuedConnection);
            break;
        default:
            break;
    }
    return QWidget::event(event);
}

bool wfForm::HasUnsavedChanges() const {
    const auto pending = [](const std::shared_ptr<stravon::DBRecordset>& rs) {
        if (!rs) return false;
        const int32_t state = rs->State();
        return state == stravon::dbRecStateAddNew || state == stravon::dbRecStateEdit || rs->UpdatePending();
    };
    for (const auto* c : findChildren<fernholt::BoundControl*>())
        if (pending(c->DBDataSource())) return true;
    for (const auto* g : findChildren<lattora::DBGrid*>())
        if (pending(g->DBDataSource())) return true;
    return false;
}

int32_t wfForm::MsgResponse() {
    msgResponse_ = 0;
    return 0;
}

void wfForm::TellHostActive() {
    wfZorvexInterface::Wrk().SetActiveWindow(ModuleCode, 0, this, QCoreApplication::applicationPid());
    wfZorvexInterface::Client().SetActiveWindow(ModuleCode, this, QCoreApplication::applicationPid());
}

int32_t wfForm::WindowProc(WindowHandle, int iMsg, std::intptr_t wParam, std::intptr_t lParam) {
    switch (iMsg) {
        case WM_ACTIVATE:
            if (wParam > 0) {
                TellHostActive();
                actions_->show();
            }
            break;
        case WM_CLOSE:
            close();
            break;
        case WM_WRKSPACE_KEY:
            try {
                wfCommon::On_WM_WRKSPACE_KEY(actions_, wParam);
            } catch (...) {
            }
            break;
        case WM_WRKSPACE_MSG:
            FormDispatch::HandOverMessage(1, PendingMessage, wParam, lParam);
            break;
        case WM_CLIENT_MSG:
            FormDispatch::HandOverMessage(2, PendingMessage, wParam, lParam);
            break;
        case WM_RUN_ACTION:
            FormDispatch::HandOverAction(PendingAction.cod_unic_item, PendingAction.identificator_f,
                                         PendingAction.cale_interna, PendingAction.tip_acces,
                                         PendingAction.tip_acces_default);
            break;
        case WM_AFTER_LOAD:
            try {
                OnAfterLoad();
            } catch (...) {
            }
            break;
        case WM_MODULE_ENDSESSION:
            FormDispatch::HandOverEndSessionRequest();
            break;
        default:
            break;
    }
    return 1;
}

void wfForm::OnAfterLoad() {
    TellHostActive();
    bxActivateWindow(this);
    actions_->show();
    focusNextChild();
}

void wfForm::Actions_OnExecute(wfAction* action) {
    const QString& name = action->Name();
    if (name == QLatin1String("actHelp")) {
        wfZorvexInterface::ShowHelp(HelpTopic());
    } else if (name == QLatin1String("actCancel") || name == QLatin1String("actRenunt")) {
        actions_->DisableEvents = true;
        if (!close()) actions_->DisableEvents = false;
    } else {
        OnAction(action);
    }
}

void wfForm::showEvent(QShowEvent* event) {
    for (QWidget* holder : findChildren<QWidget*>(QStringLiteral("ck_ForFocus")))
        CommonObjPropHnd::KeepOutOfSight(holder);
    QWidget::showEvent(event);
    if (!property("captionsGiven").toBool()) {
        setProperty("captionsGiven", true);
        giveCaptionsTheirBoxes(this);
    }
    // The controls are shown and laid out now, and the window has loaded: it is fitted
    // before the window manager maps it, which answers a change asked while it maps the
    // window with the size and place it mapped.
    if (fitOnShow_ && !event->spontaneous()) {
        fitOnShow_ = false;
        FitToScreen();
    }
}

void wfForm::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Hidden by the program (not minimised by the clerk), its keys leave the bar.
    if (!event->spontaneous() && !closed_) {
        KeysOfActiveWindow();
    }
}

void wfForm::KeysOfActiveWindow() {
    wfZorvexInterface::HideHotKeys(true);
    keysOfActiveWindow();
}

void wfForm::closeEvent(QCloseEvent* event) {
    if (closed_) {
        event->accept();
        return;
    }
    if (!QueryUnload()) {
        event->ignore();
        return;
    }
    closed_ = true;
    // Closing is the window's end: the focus leaving its controls as it goes reaches
    // none of its watchers.
    endApplicationWatch(this);
    actions_->DisableEvents = true;
    KeysOfActiveWindow();
    wfZorvexInterface::SetItemState(aCod_, 2);
    actions_->Clear();
    unhook();
    GlobalLogger().logDebug(QStringLiteral("Unload ") + objectName());
    event->accept();
    emit closed();
}

void wfForm::queueRefitIfOutgrown() {
    if (refitPending_ || !outgrewRoom()) return;
    refitPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            refitPending_ = false;
            if (outgrewRoom()) FitToScreen();
        },
        Qt::QueuedConnection);
}

bool wfForm::eventFilter(QObject* watched, QEvent* event) {
    // The scrolled content's layout asks for its new size at the content itself.
    if (event->type() == QEvent::LayoutRequest) {
        auto* content = qobject_cast<QWidget*>(watched);
        if (scrolls_ && content && content->objectName() == QLatin1String("wfFormContent") && content->window() == this)
            QMetaObject::invokeMethod(this, [this] { queueRefitIfOutgrown(); }, Qt::QueuedConnection);
        return false;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != this || closed_) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    // A key reaches the filter once per receiver as it propagates: take it at the first one.
    if (w != QApplication::focusWidget() && QApplication::focusWidget() &&
        QApplication::focusWidget()->window() == this)
        return false;
    int32_t code = wfCommon::VirtualKeyOf(key);
    if (event->type() == QEvent::KeyRelease) {
        if (code == 17) actions_->show();
        return false;
    }
    // A grid takes Enter itself, in its cells and its in-cell editors alike.
    bool inGrid = false;
    for (QWidget* f = QApplication::focusWidget(); f && !inGrid; f = f->parentWidget())
        inGrid = qobject_cast<QAbstractItemView*>(f) || qobject_cast<lattora::DBGrid*>(f);
    if (code == 13 && !inGrid) {
        focusNextChild();
        return true;
    }
    return wfCommon::On_KeyDown(actions_, code, wfCommon::ShiftOf(key));
}

// ---- styles and helpers ----

void wfFormStyleEx::setTopMost(bool topMost) {
    if (!client_) return;
    const bool visible = client_->isVisible();
    client_->setWindowFlag(Qt::WindowStaysOnTopHint, topMost);
    if (visible) client_->show();
}

namespace CommonObjPropHnd {

void SelectAllText(QWidget* control) {
    if (auto* e = qobject_cast<QLineEdit*>(control)) {
        const int max = e->maxLength();
        if (max > 0) e->setSelection(0, max);
    }
}

QColor BackColorOf(bool flag) {
    return flag ? QColor(0, 0, 128) : QColor(255, 255, 192);
}

void SetBackColor(QWidget* control, bool flag) {
    if (!control) return;
    QPalette p = control->palette();
    p.setColor(QPalette::Base, BackColorOf(flag));
    p.setColor(QPalette::Window, BackColorOf(flag));
    control->setPalette(p);
    control->setAutoFillBackground(true);
}

void CenterForm(QWidget* form) {
    if (!form) return;
    QScreen* screen = screenOf(form);
    if (!screen) return;
    placeWindow(form, freeArea(screen), false);
}

QString ShownTitle(const QWidget* w) {
    const QString title = w->windowTitle();
    // The title bar puts the program's name after the window's own title, as the
    // platform's windows do (not after a title that ends with it already; BarTitle
    // gives a window no title that begins with it).
    const QString program = QGuiApplication::applicationDisplayName();
    if (program.isEmpty() || title.endsWith(program)) return title;
    return title.isEmpty() ? program : title + QStringLiteral(" \u2014 ") + program;
}

int GridColumnsRoom(const QWidget* w, const lattora::DBGrid* grid, int32_t lastColumn) {
    const corvalt::flexgrid::FlexGrid* flex = grid->hFlex();
    if (!flex) return 0;
    const int32_t end = lastColumn < 0 ? flex->Cols() : std::min(lastColumn + 1, flex->Cols());
    int64_t twips = 0;
    for (int32_t c = 0; c < end; ++c) twips += flex->colWidthShown(c);
    if (twips <= 0) return 0;
    const int columns = int((twips + corvalt::widgets::TwipsPerPixel - 1) / corvalt::widgets::TwipsPerPixel);
    const int bar = flex->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, flex);
    const QMargins margins = w->layout() ? w->layout()->contentsMargins() : QMargins();
    return columns + 2 * flex->frameWidth() + bar + margins.left() + margins.right() + 4;
}

void FitGridColumnsToText(lattora::DBGrid* grid) {
    corvalt::flexgrid::FlexGrid* flex = grid ? grid->hFlex() : nullptr;
    if (!flex || !grid->Columns()) return;
    for (const auto& column : *grid->Columns()) {
        const int32_t c = column->FlexCol();
        if (!column->Visible() || c < 0 || c >= flex->Cols()) continue;
        double widest = flex->TextWidth(column->Caption());
        // A check column's rows show a mark, no text.
        for (int32_t r = flex->FixedRows(); r < flex->Rows(); ++r)
            widest = std::max(widest, flex->TextWidth(flex->TextMatrix(r, c)));
        // The room a grid's column leaves beside its text, as a column fitted to its caption.
        const int32_t wanted = int32_t(std::ceil(widest)) + 150;
        if (column->Width() < wanted) column->setWidth(wanted);
    }
}

int TitleRoom(const QWidget* w, bool withProgramName) {
    const QString title = withProgramName ? ShownTitle(w) : w->windowTitle();
    if (title.isEmpty()) return 0;
    // The title bar's font is the desktop's: the window's own, bold, stands for it. The
    // bar holds the window's icon and its three buttons beside the text, each a square
    // as high as the bar, and a square's room is left between them.
    QFont font = w->font();
    font.setBold(true);
    const int bar = w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w);
    return QFontMetrics(font).horizontalAdvance(title) + 5 * std::max(bar, 24);
}

int TextBoxChars(const QLineEdit* box) {
    // At most 30: a longer text scrolls in the box; 10 for a box of no length (a line
    // edit's own limit is 32767).
    constexpr int kMost = 30;
    constexpr int kUnbound = 10;
    constexpr int kNoLimit = 32767;
    int length = box->maxLength() >= kNoLimit ? 0 : box->maxLength();
    if (auto* owner = qobject_cast<const fernholt::DBTextBox*>(box->parentWidget()))
        if (owner->getTextBox() == box) length = owner->MaxLength();
    return length > 0 ? std::min(length, kMost) : kUnbound;
}

void KeepOutOfSight(QWidget* focusHolder) {
    if (focusHolder) focusHolder->setFixedSize(0, 0);
}

}  // namespace CommonObjPropHnd

namespace mod_FrmCommon {

bool IsPositive(const QString& value) {
    // The leading number, as the usual text-to-number conversion reads it.
    const QString t = value.trimmed();
    int end = 0;
    while (end < t.size() && (t[end].isDigit() || (end == 0 && (t[end] == u'-' || t[end] == u'+')) ||
                              (t[end] == u'.' && !t.left(end).contains(u'.'))))
        ++end;
    bool ok = false;
    const double v = t.left(end).toDouble(&ok);
    return ok && v > 0;
}

}  // namespace mod_FrmCommon

namespace mxCommon {

IHostVars* MainHostVars() {
    return fMain.data();
}

std::vector<QStringList> GetHostUsers() {
    int32_t count = 0;
    QList<QByteArray> records;
    wfZorvexInterface::Wrk().GetUsers(count, records);
    std::vector<QStringList> out;
    for (int i = 0; i < count && i < records.size(); ++i) {
        const QByteArray& r = records[i];
        out.push_back({ReadRecordText(r, 8, 72),
                       ReadRecordText(r, 136, 200) + QLatin1Char(' ') + ReadRecordText(r, 200, 264)});
    }
    return out;
}

}  // namespace mxCommon

namespace API {

float TwipsPerPixelX() {
    QScreen* s = QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInchX() : 96.0;
    return float(1440.0 / (dpi > 0 ? dpi : 96.0));
}

float TwipsPerPixelY() {
    QScreen* s = QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInchY() : 96.0;
    return float(1440.0 / (dpi > 0 ? dpi : 96.0));
}

}  // namespace API

}  // namespace corvalt::shell
