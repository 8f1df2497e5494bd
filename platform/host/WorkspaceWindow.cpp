/*
 * Builds the whole workspace once in the constructor and afterwards changes it through setters
 * that find their widget by menu identifier, item code or key number. Menu state sits in data
 * roles on the tree items, and refreshItemLook turns it into what is drawn. What the user chooses
 * leaves as signals. Log lines are kept in eventLog_, and the event view is a filtered picture of
 * that list which can be rebuilt at any time. The key bar is a window of its own, so the show,
 * hide, move, resize and state handlers keep its place and this window's margins in step.
 */
#include "platform/host/WorkspaceWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QShowEvent>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "platform/host/HostData.h"
#include "platform/host/HostUtilities.h"
#include "platform/host/Logger.h"
#include "platform/host/WorkspaceMenu.h"

namespace corvalt::host {

namespace {

// Data kept on column 0 of each menu item. RoleOwnEnabled is the item's own switch; Qt's enabled
// flag holds the result after the groups above are counted in, so the two can differ.
enum ItemRole : int {
    RoleId = Qt::UserRole,
    RoleCode,
    RoleOwnEnabled,
    RoleOpen,
    RoleGroup,
};

constexpr int kEventLogLimit = 5000;
// Also the order of the buttons from left to right. Key 1 has to stay in the list, because
// buildToolbar takes the bar's height from its button.
const int kHotKeys[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 21, 22, 23};

// Names both the filter's choices and the level column of the rows. Whatever is not 1, 2 or 3
// reads as the most detailed level.
QString levelName(int level) {
    switch (level) {
        case 1:
            return QStringLiteral("Eroare");
        case 2:
            return QStringLiteral("Avertisment");
        case 3:
            return QStringLiteral("Informatie");
        default:
            return QStringLiteral("Detaliu");
    }
}

}  // namespace

// ---- ProgressWindow ----

ProgressWindow::ProgressWindow(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("ProgressWindow"));
    setWindowTitle(QStringLiteral("Asteptati..."));
    setModal(false);
    auto* layout = new QVBoxLayout(this);
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("lblProgress"));
    // Plain text, so that a "<" in a message is shown as it is and not read as markup.
    text_->setTextFormat(Qt::PlainText);
    text_->setMinimumWidth(320);
    text_->setWordWrap(true);
    bar_ = new QProgressBar(this);
    bar_->setObjectName(QStringLiteral("barProgress"));
    layout->addWidget(text_);
    layout->addWidget(bar_);
}

// Sets the range before the value, since QProgressBar ignores a value outside its range. A maximum
// below the minimum is raised to it: 5 and 2 give 5..5. The text is left as it was.
void ProgressWindow::start(bool bar, int min, int max) {
    bar_->setVisible(bar);
    bar_->setRange(min, std::max(min, max));
    bar_->setValue(min);
}

// Clamped because QProgressBar would drop a value out of range and leave the bar where it stood:
// with 0..100, 130 shows 100. With 0..0 every value becomes 0, so the busy indicator goes on.
void ProgressWindow::setValue(int value) {
    bar_->setValue(std::clamp(value, bar_->minimum(), bar_->maximum()));
}

void ProgressWindow::setText(const QString& text) {
    text_->setText(text);
}

QString ProgressWindow::text() const {
    return text_->text();
}

int ProgressWindow::value() const {
    return bar_->value();
}

bool ProgressWindow::barShown() const {
    // isHidden gives the bar's own switch; isVisible would also be false whenever the window
    // around it is not shown.
    return !bar_->isHidden();
}

// ---- WorkspaceWindow ----

QString WorkspaceWindow::HotKeyName(int fx) {
    if (fx >= 1 && fx <= 10) return QStringLiteral("F%1").arg(fx);
    // The three further keys are shifted by 8: 21 gives "F13" and 23 gives "F15". A number outside
    // both ranges gives an empty name.
    if (fx >= 21 && fx <= 23) return QStringLiteral("F%1").arg(fx - 8);
    return QString();
}

WorkspaceWindow::WorkspaceWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("ZorvexWorkspace"));
    setWindowTitle(QStringLiteral("Spatiu de lucru Corvalt"));
    resize(1000, 640);

    auto* unitBar = addToolBar(QStringLiteral("Unitate"));
    unitBar->setObjectName(QStringLiteral("tbUnit"));
    unitBar->setMovable(false);
    unitBar->addWidget(new QLabel(QStringLiteral(" Unitatea: "), unitBar));
    units_ = new QComboBox(unitBar);
    units_->setObjectName(QStringLiteral("cbUnit"));
    units_->setMinimumWidth(260);
    unitBar->addWidget(units_);
    // activated comes only from the user's choice, so filling the list in setUnits does not report
    // a chosen unit.
    connect(units_, &QComboBox::activated, this, [this](int index) {
        if (index >= 0) emit unitChosen(units_->itemData(index).toInt());
    });

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(4, 4, 4, 4);
    // The menu is the clerk's: the event log lies under it, a few lines high.
    auto* split = new QSplitter(Qt::Vertical, central);
    split->setObjectName(QStringLiteral("splWorkspace"));

    menu_ = new QTreeWidget(split);
    menu_->setObjectName(QStringLiteral("trvMenu"));
    menu_->setHeaderLabel(QStringLiteral("Meniu"));
    menu_->setMinimumWidth(300);
    // Goes through chooseMenuItem, so a choice by hand meets the same checks as one made by the
    // program.
    connect(menu_, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* item, int) {
        if (item) chooseMenuItem(item->data(0, RoleId).toString());
    });

    auto* logPane = new QWidget(split);
    logPane->setObjectName(QStringLiteral("paneEventLog"));
    auto* logLayout = new QVBoxLayout(logPane);
    logLayout->setContentsMargins(0, 0, 0, 0);
    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(new QLabel(QStringLiteral("Jurnal de evenimente, nivel:"), logPane));
    eventFilter_ = new QComboBox(logPane);
    eventFilter_->setObjectName(QStringLiteral("cbLogLevel"));
    for (int level = 1; level <= 4; ++level) eventFilter_->addItem(levelName(level), level);
    // SQL statements and traces are "Detaliu": shown only when the user asks for them.
    eventFilter_->setCurrentIndex(2);
    // Connected only after the levels are added and the first one is set: both change the current
    // index, and refreshEventLogView would then use eventView_, which is still null at that point.
    connect(eventFilter_, &QComboBox::currentIndexChanged, this, [this](int) { refreshEventLogView(); });
    // The redraw follows every change of the level, this signal only the user's. A level set
    // through setEventLogFilter is therefore not reported back.
    connect(eventFilter_, &QComboBox::activated, this,
            [this](int index) { emit eventLogLevelChosen(eventFilter_->itemData(index).toInt()); });
    filterRow->addWidget(eventFilter_);
    filterRow->addStretch();
    logLayout->addLayout(filterRow);
    eventView_ = new QTreeWidget(logPane);
    eventView_->setObjectName(QStringLiteral("lvEventLog"));
    eventView_->setRootIsDecorated(false);
    eventView_->setHeaderLabels(
        {QStringLiteral("Ora"), QStringLiteral("Sursa"), QStringLiteral("Nivel"), QStringLiteral("Text")});
    eventView_->header()->setStretchLastSection(true);
    logLayout->addWidget(eventView_);

    // Fixes the order the calls below count on: the menu is index 0 and the log pane index 1, so
    // extra height goes to the menu.
    split->addWidget(menu_);
    split->addWidget(logPane);
    split->setStretchFactor(0, 1);
    split->setStretchFactor(1, 0);
    split->setSizes({460, 140});
    layout->addWidget(split, 1);
    setCentralWidget(central);

    buildToolbar();

    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("lblTextLCD"));
    status_->setTextFormat(Qt::PlainText);
    busyLabel_ = new QLabel(this);
    busyLabel_->setObjectName(QStringLiteral("lblBusy"));
    user_ = new QLabel(this);
    user_->setObjectName(QStringLiteral("lblUser"));
    user_->setTextFormat(Qt::PlainText);
    statusBar()->addWidget(status_, 1);
    statusBar()->addPermanentWidget(busyLabel_);
    statusBar()->addPermanentWidget(user_);

    progress_ = new ProgressWindow(this);
    buildMenu();
}

WorkspaceWindow::~WorkspaceWindow() = default;

// Makes one tree item per entry and fills the two lookups, by identifier and by code, that the
// other menu methods use. Items start enabled and marked closed.
void WorkspaceWindow::buildMenu() {
    for (const MenuEntry& e : WorkspaceMenu()) {
        // Needs each group listed before its contents: a parent not yet in items_ comes back null,
        // and the entry would land at the top level.
        QTreeWidgetItem* parent = e.parent.isEmpty() ? nullptr : items_.value(e.parent);
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(menu_);
        item->setText(0, e.caption);
        item->setData(0, RoleId, e.id);
        item->setData(0, RoleCode, e.code);
        item->setData(0, RoleOwnEnabled, true);
        item->setData(0, RoleOpen, false);
        item->setData(0, RoleGroup, e.group);
        item->setToolTip(0, e.id);
        items_.insert(e.id, item);
        // When two entries share a code the later one replaces the earlier, and setItemState then
        // reaches only the later.
        idByCode_.insert(e.code, e.id);
    }
    menu_->expandAll();
}

void WorkspaceWindow::buildToolbar() {
    // Above the module's windows, never taking the focus from the one the keys are for.
    keyBar_ = new QWidget(this, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                                    Qt::WindowDoesNotAcceptFocus);
    keyBar_->setObjectName(QStringLiteral("wndKeyBar"));
    keyBar_->setWindowTitle(QStringLiteral("Taste functionale"));
    keyBar_->setAttribute(Qt::WA_ShowWithoutActivating);
    keyBar_->setAutoFillBackground(true);
    auto* keyRow = new QHBoxLayout(keyBar_);
    keyRow->setContentsMargins(4, 2, 4, 2);
    keyRow->setSpacing(2);
    for (int fx : kHotKeys) {
        auto* b = new QToolButton(keyBar_);
        b->setObjectName(QStringLiteral("btn") + HotKeyName(fx));
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        b->setMinimumWidth(72);
        b->setFocusPolicy(Qt::NoFocus);
        // A key stays hidden until setHotKeyCaption gives it a text.
        b->setVisible(false);
        connect(b, &QToolButton::clicked, this, [this, fx] { emit hotKeyClicked(fx); });
        keys_.insert(fx, b);
        keyRow->addWidget(b);
    }
    keyRow->addStretch();
    // As high with no key shown as with keys: the strip it holds does not change.
    keyBar_->setFixedHeight(keys_.value(1)->sizeHint().height() + 4);
}

void WorkspaceWindow::placeKeyBar() {
    QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    const int h = keyBar_->height();
    // QRect::bottom() is the last row inside the area, hence the + 1. With rows 0 to 1039 free and
    // a bar 30 high, the bar starts at 1010 and ends on 1039.
    keyBar_->setGeometry(area.left(), area.bottom() + 1 - h, area.width(), h);
}

QRect WorkspaceWindow::keyBarArea() const {
    // Qt still counts a minimised window as visible, so the strip stays reserved while the
    // workspace is minimised.
    if (!isVisible() || keyBar_->isHidden()) return QRect();
    return keyBar_->frameGeometry();
}

// ---- menu ----

QTreeWidgetItem* WorkspaceWindow::menuItem(const QString& id) const {
    return items_.value(id);
}

// Works out an item's enabled flag and bold font from its roles, then does the same for everything
// below it. An item is enabled only when its own switch and those of all its groups are on.
// Switching a group off greys its items without touching their switches, so switching it on again
// brings back just those that were enabled before.
void WorkspaceWindow::refreshItemLook(QTreeWidgetItem* item) {
    bool enabled = item->data(0, RoleOwnEnabled).toBool();
    for (auto* p = item->parent(); p && enabled; p = p->parent())
        enabled = p->data(0, RoleOwnEnabled).toBool();
    Qt::ItemFlags flags = item->flags();
    item->setFlags(enabled ? flags | Qt::ItemIsEnabled : flags & ~Qt::ItemIsEnabled);
    QFont f = item->font(0);
    f.setBold(item->data(0, RoleOpen).toBool());
    item->setFont(0, f);
    for (int i = 0; i < item->childCount(); ++i) refreshItemLook(item->child(i));
}

void WorkspaceWindow::setMenuEnabled(const QString& id, bool enabled) {
    if (auto* item = items_.value(id)) {
        item->setData(0, RoleOwnEnabled, enabled);
        refreshItemLook(item);
    }
}

void WorkspaceWindow::setMenuHidden(const QString& id, bool hidden) {
    if (auto* item = items_.value(id)) item->setHidden(hidden);
}

void WorkspaceWindow::setMenuCaption(const QString& id, const QString& caption) {
    if (auto* item = items_.value(id)) item->setText(0, caption);
}

void WorkspaceWindow::setItemState(int32_t itemCode, int state) {
    auto* item = items_.value(idByCode_.value(itemCode));
    // A state other than 1 or 2 leaves the mark as it is instead of counting as closed.
    if (!item || (state != 1 && state != 2)) return;
    item->setData(0, RoleOpen, state == 1);
    refreshItemLook(item);
}

bool WorkspaceWindow::menuEnabled(const QString& id) const {
    auto* item = items_.value(id);
    // The flag already takes in the groups above, because refreshItemLook put the combined result
    // there.
    return item && (item->flags() & Qt::ItemIsEnabled);
}

bool WorkspaceWindow::menuHidden(const QString& id) const {
    auto* item = items_.value(id);
    // An unknown identifier counts as hidden. For a known one the groups above are asked too,
    // since isHidden tells only of the item itself.
    if (!item) return true;
    for (auto* p = item; p; p = p->parent())
        if (p->isHidden()) return true;
    return false;
}

QString WorkspaceWindow::menuCaption(const QString& id) const {
    auto* item = items_.value(id);
    return item ? item->text(0) : QString();
}

bool WorkspaceWindow::menuItemOpen(const QString& id) const {
    auto* item = items_.value(id);
    return item && item->data(0, RoleOpen).toBool();
}

QString WorkspaceWindow::menuPath(const QString& id) const {
    QStringList parts;
    // Climbs from the item to its top group, putting each caption in front: item B in group A
    // gives "A/B". It reads the captions now shown, so setMenuCaption changes the path as well. An
    // unknown identifier gives an empty path.
    for (auto* p = items_.value(id); p; p = p->parent()) parts.prepend(p->text(0));
    return parts.join(QLatin1Char('/'));
}

// True says that the choice was signalled, not what the receiver made of it.
bool WorkspaceWindow::chooseMenuItem(const QString& id) {
    auto* item = items_.value(id);
    if (!item || item->data(0, RoleGroup).toBool() || !menuEnabled(id) || menuHidden(id)) return false;
    emit menuItemChosen(id);
    return true;
}

// ---- toolbar ----

void WorkspaceWindow::setHotKeyCaption(int fx, const QString& caption) {
    if (auto* b = keys_.value(fx)) {
        b->setText(caption);
        b->setVisible(true);
    }
}

void WorkspaceWindow::hideHotKey(int fx) {
    // The caption and the enabled switch stay, so a key that was disabled before hiding is still
    // disabled when a new caption shows it.
    if (auto* b = keys_.value(fx)) b->setVisible(false);
}

void WorkspaceWindow::enableHotKey(int fx, bool enabled) {
    if (auto* b = keys_.value(fx)) b->setEnabled(enabled);
}

QString WorkspaceWindow::hotKeyCaption(int fx) const {
    auto* b = keys_.value(fx);
    return b ? b->text() : QString();
}

bool WorkspaceWindow::hotKeyVisible(int fx) const {
    auto* b = keys_.value(fx);
    return b && !b->isHidden();
}

bool WorkspaceWindow::hotKeyEnabled(int fx) const {
    auto* b = keys_.value(fx);
    return b && b->isEnabled();
}

QToolButton* WorkspaceWindow::hotKeyButton(int fx) const {
    return keys_.value(fx);
}

bool WorkspaceWindow::clickHotKey(int fx) {
    auto* b = keys_.value(fx);
    // The hidden check is needed here: QAbstractButton::click() itself refuses only a disabled
    // button.
    if (!b || b->isHidden() || !b->isEnabled()) return false;
    b->click();
    return true;
}

// ---- status line ----

void WorkspaceWindow::setStatusText(const QString& text) {
    status_->setText(text);
}

QString WorkspaceWindow::statusText() const {
    return status_->text();
}

void WorkspaceWindow::setBusy(bool busy) {
    // Qt stacks override cursors, so each set needs exactly one restore. Without this check, two
    // calls with true and one with false would leave the wait cursor on.
    if (busy == busy_) return;
    busy_ = busy;
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
    busyLabel_->setText(busy ? QStringLiteral("Ocupat") : QString());
}

void WorkspaceWindow::setUserText(const QString& text) {
    user_->setText(text);
}

// Replaces the list. The combo box selects the first unit as it is added, so when `current` is not
// among the units the first one stays selected, and currentUnit() returns its code.
void WorkspaceWindow::setUnits(const QList<HostUnit>& units, int32_t current) {
    units_->clear();
    for (const HostUnit& u : units) {
        units_->addItem(QStringLiteral("%1 - %2").arg(u.code).arg(u.name), u.code);
        if (u.code == current) units_->setCurrentIndex(units_->count() - 1);
    }
}

int32_t WorkspaceWindow::currentUnit() const {
    // 0 means that no unit is selected, as with an empty list.
    return units_->currentIndex() < 0 ? 0 : units_->currentData().toInt();
}

// ---- progress ----

void WorkspaceWindow::showProgress(bool bar, int min, int max) {
    // Prepared before it is shown, so the window does not appear with the bar and range of the
    // previous wait.
    progress_->start(bar, min, max);
    progress_->show();
    progress_->raise();
}

void WorkspaceWindow::hideProgress() {
    progress_->hide();
}

bool WorkspaceWindow::progressShown() const {
    return !progress_->isHidden();
}

// ---- event log ----

void WorkspaceWindow::appendEventLog(const QString& source, int level, const QString& text,
                                     const QString& context) {
    // Levels outside the range go to the nearest end: 0 is kept as an error, 9 as "Detaliu".
    level = std::clamp(level, 1, 4);
    eventLog_.append(EventLogLine{QDateTime::currentDateTime(), source, level, text, context.trimmed()});
    if (eventLog_.size() > kEventLogLimit) {
        // Drop a block of the oldest lines at once, so the view is rebuilt seldom.
        eventLog_.erase(eventLog_.begin(), eventLog_.begin() + kEventLogLimit / 10);
        refreshEventLogView();
        return;
    }
    // The line is kept although it is not drawn; choosing a more detailed level later brings it
    // up.
    if (level > eventFilter_->currentData().toInt()) return;
    addEventRow(eventLog_.last());
    // The view follows the newest line once the lines of a burst are in: scrolling lays
    // out every row, so scrolling after each of many lines would cost their square.
    if (scrollPending_) return;
    scrollPending_ = true;
    QTimer::singleShot(0, this, [this] {
        scrollPending_ = false;
        eventView_->scrollToBottom();
    });
}

QTreeWidgetItem* WorkspaceWindow::addEventRow(const EventLogLine& line) {
    // The level stands in its own column: the text is shown without its prefix ("i} ").
    // A clerk reads information and warnings without the routine that wrote them; an
    // error keeps it for support, and "Detaliu" shows every line whole.
    const QString whole = Logger::WithoutLevelPrefix(line.text.trimmed());
    // Example: the text "Salvat A::B" with context "A::B" at level 3 reads "Salvat" under filter 3
    // and stays whole under filter 4. The text thus depends on the filter, and a change of filter
    // has to build the rows anew, not just hide some.
    QString shown = whole;
    // A context that holds the case's values (an employee's number) stays: the clerk
    // reads them.
    if ((line.level == 2 || line.level == 3) && eventLogFilter() < 4 && Logger::IsRoutineName(line.context) &&
        shown.endsWith(line.context))
        shown = shown.chopped(line.context.size()).trimmed();
    auto* row = new QTreeWidgetItem(eventView_, {line.time.toString(QStringLiteral("HH:mm:ss")), line.source,
                                                 levelName(line.level), shown});
    row->setToolTip(3, whole);
    if (line.level == 1) row->setForeground(3, QColor(176, 0, 0));
    if (line.level == 2) row->setForeground(3, QColor(150, 90, 0));
    return row;
}

void WorkspaceWindow::setEventLogFilter(int level) {
    // The levels were added in order from 1, so level 3 stands at index 2.
    eventFilter_->setCurrentIndex(std::clamp(level, 1, 4) - 1);
}

int WorkspaceWindow::eventLogFilter() const {
    return eventFilter_->currentData().toInt();
}

void WorkspaceWindow::refreshEventLogView() {
    // Deletes the rows, so a pointer got earlier from addEventRow must not be used after this.
    eventView_->clear();
    const int shown = eventFilter_->currentData().toInt();
    for (const EventLogLine& line : eventLog_)
        if (line.level <= shown) addEventRow(line);
}

// ---- window events ----

void WorkspaceWindow::closeEvent(QCloseEvent* event) {
    // A refused close only asks: the receiver of closeRequested has to allow closing and then
    // close the window again.
    if (!closeAllowed_) {
        event->ignore();
        emit closeRequested();
        return;
    }
    emit closing();
    // The wait window and the key bar are windows of their own, so they are put away here
    // explicitly.
    progress_->hide();
    keyBar_->hide();
    QMainWindow::closeEvent(event);
}

void WorkspaceWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The bar is placed and shown before the margins are worked out, because keyBarArea is empty
    // while the bar is hidden.
    placeKeyBar();
    keyBar_->show();
    keepContentOffKeys();
}

void WorkspaceWindow::hideEvent(QHideEvent* event) {
    // Hidden, the workspace takes its keys along; minimised, it leaves them to the
    // module's windows, which stay on the screen.
    if (!(windowState() & Qt::WindowMinimized)) keyBar_->hide();
    QMainWindow::hideEvent(event);
}

void WorkspaceWindow::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    // Moved to another screen, the keys follow it.
    if (keyBar_->isVisible()) placeKeyBar();
    keepContentOffKeys();
}

void WorkspaceWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    keepContentOffKeys();
}

void WorkspaceWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) keepContentOffKeys();
}

void WorkspaceWindow::keepContentOffKeys() {
    // Maximised, the window manager gives the workspace the whole free area, the strip
    // of its own keys too: the status line stays above them.
    const bool whole = windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
    // Both rectangles are in screen coordinates, hence mapToGlobal. Outside the maximised and
    // full-screen states the margins go back to none.
    const QMargins under =
        whole && isVisible() ? MarginsUnderStrip(QRect(mapToGlobal(QPoint(0, 0)), size()), keyBarArea()) : QMargins();
    if (under != contentsMargins()) setContentsMargins(under);
}

void WorkspaceWindow::keyPressEvent(QKeyEvent* event) {
    // Holding a key down repeats its events; skipping the repeats gives one signal for a press.
    if (event->key() == Qt::Key_Control && !event->isAutoRepeat()) emit controlKeyChanged(true);
    QMainWindow::keyPressEvent(event);
}

void WorkspaceWindow::keyReleaseEvent(QKeyEvent* event) {
    // On some platforms a held key also repeats its release, which would report Control as let go
    // while it is still down.
    if (event->key() == Qt::Key_Control && !event->isAutoRepeat()) emit controlKeyChanged(false);
    QMainWindow::keyReleaseEvent(event);
}

}  // namespace corvalt::host
