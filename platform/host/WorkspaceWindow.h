// The workspace window: the menu tree of action identifiers, the function-key
// toolbar (F1 to F10 and F13 to F15), the unit chooser, the status line with the
// busy flag, the progress window and the event-log view. It only draws; what a
// choice means is the host's (ZorvexHost).
//
// The function keys are for the module's active window, which lies in front of the
// workspace: they sit on a bar of their own along the bottom of the screen's free
// area, above every window, and the module's windows are placed above that strip
// (keyBarArea) so that no window hides the keys.
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QRect>

#include <cstdint>

class QComboBox;
class QLabel;
class QProgressBar;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace corvalt::host {

struct HostUnit;

// The host's wait window: a text and, when asked for, a bar.
class ProgressWindow : public QDialog {
    Q_OBJECT
public:
    explicit ProgressWindow(QWidget* parent);
    // bar 0: text only; a range of 0..0 makes the bar a busy indicator.
    void start(bool bar, int min, int max);
    void setValue(int value);
    void setText(const QString& text);

    QString text() const;
    int value() const;
    bool barShown() const;

private:
    QLabel* text_;
    QProgressBar* bar_;
};

class WorkspaceWindow : public QMainWindow {
    Q_OBJECT
public:
    // The toolbar positions: fx 1 to 10 are F1 to F10, 21 to 23 the three further keys.
    static bool IsHotKey(int fx) { return (fx >= 1 && fx <= 10) || (fx >= 21 && fx <= 23); }
    // The key's name: "F1".."F10", "F13".."F15".
    static QString HotKeyName(int fx);

    struct EventLogLine {
        QDateTime time;
        QString source;
        int level;  // 1 error .. 4 most detailed
        QString text;
        // The routine that wrote the line ("Object::Routine"), when the writer names it
        // apart; the text holds it as well.
        QString context;
    };

    explicit WorkspaceWindow(QWidget* parent = nullptr);
    ~WorkspaceWindow() override;

    // Menu: by identifier; unknown identifiers are ignored.
    void setMenuEnabled(const QString& id, bool enabled);
    void setMenuHidden(const QString& id, bool hidden);
    void setMenuCaption(const QString& id, const QString& caption);
    // State 1 marks the item's window open, 2 closed; by the item's code.
    void setItemState(int32_t itemCode, int state);
    QTreeWidgetItem* menuItem(const QString& id) const;
    bool menuEnabled(const QString& id) const;  // the item and every group above it
    bool menuHidden(const QString& id) const;
    QString menuCaption(const QString& id) const;
    bool menuItemOpen(const QString& id) const;
    // The path of captions from the top group to the item, joined by "/".
    QString menuPath(const QString& id) const;
    // Chooses the item as a double click would (nothing for a group, a disabled or
    // hidden item). True when the choice was made.
    bool chooseMenuItem(const QString& id);

    // Toolbar.
    void setHotKeyCaption(int fx, const QString& caption);  // shows the key
    void hideHotKey(int fx);
    void enableHotKey(int fx, bool enabled);
    QString hotKeyCaption(int fx) const;
    bool hotKeyVisible(int fx) const;
    bool hotKeyEnabled(int fx) const;
    QToolButton* hotKeyButton(int fx) const;
    // The bar of the keys (a window of its own, shown with the workspace and kept
    // while it is minimised).
    QWidget* keyBar() const { return keyBar_; }
    // The strip of the screen the key bar holds while the workspace is shown; empty
    // when it is not.
    QRect keyBarArea() const;
    // Clicks the key as the user would; false when it is hidden or disabled.
    bool clickHotKey(int fx);

    // Status line and busy flag.
    void setStatusText(const QString& text);
    QString statusText() const;
    void setBusy(bool busy);
    bool busy() const { return busy_; }
    void setUserText(const QString& text);

    // Units.
    void setUnits(const QList<HostUnit>& units, int32_t current);
    int32_t currentUnit() const;

    ProgressWindow* progress() const { return progress_; }
    void showProgress(bool bar, int min, int max);
    void hideProgress();
    bool progressShown() const;

    // Event log; keeps the last 5000 lines.
    // `context`, when given, is the routine the text ends with: the view leaves it out
    // of an information or warning row unless "Detaliu" is chosen (the row's tip and
    // the kept line hold it).
    void appendEventLog(const QString& source, int level, const QString& text, const QString& context = {});
    const QList<EventLogLine>& eventLog() const { return eventLog_; }
    // The view shows lines up to this level (1 to 4); it opens at 3, "Informatie".
    void setEventLogFilter(int level);
    int eventLogFilter() const;

signals:
    void menuItemChosen(const QString& id);
    void hotKeyClicked(int fx);
    void unitChosen(int32_t code);
    void controlKeyChanged(bool held);
    void closeRequested();
    // The window is closing (its close was allowed).
    void closing();
    // The user chose the event log's level in the view.
    void eventLogLevelChosen(int level);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;

public:
    // The host decides whether the window may close (a running module is asked first).
    void setCloseAllowed(bool allowed) { closeAllowed_ = allowed; }

private:
    void buildMenu();
    void buildToolbar();
    void placeKeyBar();
    // Maximised, what of the window lies under the key bar's strip is a margin.
    void keepContentOffKeys();
    void refreshEventLogView();
    QTreeWidgetItem* addEventRow(const EventLogLine& line);
    void refreshItemLook(QTreeWidgetItem* item);

    QTreeWidget* menu_ = nullptr;
    QHash<QString, QTreeWidgetItem*> items_;
    QHash<int32_t, QString> idByCode_;
    QHash<int, QToolButton*> keys_;
    QWidget* keyBar_ = nullptr;
    QComboBox* units_ = nullptr;
    QLabel* status_ = nullptr;
    QLabel* busyLabel_ = nullptr;
    QLabel* user_ = nullptr;
    QTreeWidget* eventView_ = nullptr;
    QComboBox* eventFilter_ = nullptr;
    ProgressWindow* progress_ = nullptr;
    QList<EventLogLine> eventLog_;
    bool scrollPending_ = false;
    bool busy_ = false;
    bool closeAllowed_ = true;
};

}  // namespace corvalt::host
