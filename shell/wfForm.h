// The skeleton every task window follows: the menu context from SetIDMeniu, the
// action collection on function keys, the host messages it hooks (1035 to 1039,
// WM_CLOSE, WM_ACTIVATE), Enter as Tab except in grids, Esc as F10, the Ctrl
// layer, the item state reported to the host, the help topic, and modal or
// modeless showing owned by the main window. Also the window helpers: style
// switching (top-most), centring, colours, the host's users and variables, the
// size of a pixel in twips.
#pragma once

#include <QColor>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <cstdint>
#include <vector>

#include "platform/host/Subclasser.h"
#include "platform/value/Value.h"
#include "shell/ShellNames.h"

class QLineEdit;

namespace lattora {
class DBGrid;
}

namespace corvalt::shell {

class wfAction;
class wfActions;

}  // namespace corvalt::shell

namespace corvalt::host {
class IHostVars;
}

namespace corvalt::shell {

class wfForm : public QWidget, public corvalt::host::ISubclass {
    Q_OBJECT
public:
    explicit wfForm(QWidget* parent = nullptr);
    ~wfForm() override;

    void SetIDMeniu(const corvalt::Value& aCod, const QString& aId, const QString& aPath, int32_t aTipAccess,
                    int32_t aDefaAccess);
    // Prepares the window's data before it is shown; false drops the window.
    virtual bool Init() { return true; }

    wfActions* Actions() const { return actions_; }
    const corvalt::Value& aCod() const { return aCod_; }
    const QString& aId() const { return aId_; }
    const QString& aPath() const { return aPath_; }
    int32_t aTipAccess() const { return aTipAccess_; }
    int32_t aDefaAccess() const { return aDefaAccess_; }

    // Shown without modality, owned by `owner` (the main window as a rule).
    void ShowModeless(QWidget* owner);
    // Shown modally, owned by `owner`; returns when the window has closed.
    void ShowModal(QWidget* owner);
    // Gives the window at least its layout's size hint (a control with a caption and
    // a box of its own asks for both, the box wide enough for its text) and at most
    // the screen's free area less the host's function-key bar (content taller or
    // wider than that scrolls), centred there unless it was placed, and wholly
    // there. Both showings do it.
    void FitToScreen();
    // The room of the window's client area on its screen: the free area less the
    // function-key bar's strip and the frame the window manager draws around it.
    QSize RoomOnScreen() const;
    // Keeps the window at least `width` wide (a title or columns read whole), as far
    // as its room on the screen and its own maximum allow.
    void KeepWidth(int width);
    // Makes the window open at least `width` wide, as far as its room on the screen
    // allows when it is fitted to it (no wider: it would scroll); the clerk may narrow
    // it again.
    void OpenWidth(int width);

    int32_t MsgResponse() override;
    void setMsgResponse(int32_t value) override { msgResponse_ = value; }
    int32_t WindowProc(corvalt::host::WindowHandle hWnd, int iMsg, std::intptr_t wParam,
                       std::intptr_t lParam) override;

    // Whether closing the window now would lose what the clerk typed: a row of one
    // of its grids or bound boxes being added or changed, or changes kept and not yet
    // written. Windows that hold an add or a change of their own say so as well.
    virtual bool HasUnsavedChanges() const;
    // Whether the window has accepted to close: it is not shown again, whether or not
    // it has been deleted yet.
    bool IsClosed() const { return closed_; }

    // The one help topic every window passes to the host.
    static QString HelpTopic() { return QStringLiteral("xx.htm"); }
    // The key bar loses every key and shows those of the active window, once the
    // activation has moved on: after a window or a box has gone from the screen.
    static void KeysOfActiveWindow();

signals:
    // The window has accepted to close.
    void closed();

protected:
    // The load steps after the window has built its controls and actions: hooks the
    // messages, posts WM_AFTER_LOAD, publishes the toolbar.
    void FinishLoad(const QString& loadedText = QString());
    // Runs the action: the standard names are handled here, the rest by OnAction.
    virtual void Actions_OnExecute(wfAction* action);
    virtual void OnAction(wfAction* action) {}
    // After the window has been drawn: by default the focus goes to the first field.
    virtual void OnAfterLoad();
    // Before the window closes; false keeps it open (unsaved changes).
    virtual bool QueryUnload() { return true; }
    void TellHostActive();

    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    // Every focus holder of the window ("ck_ForFocus") is kept out of sight.
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void unhook();
    // Both showings: fitted, shown (a minimised window restored), fitted again and activated.
    void showFitted();
    // The most the window manager may make of the window, maximised too: its room on the
    // screen, within the window's own maximum (never under the size it is fitted to).
    void holdToRoom(const QSize& room, const QSize& fitted);
    // A maximised window keeps its content off the function-key bar's strip: what the
    // window manager gave it under the bar (beyond its maximum) is a margin. Queued
    // after the window manager's changes.
    void keepClearOfKeys();
    void queueKeepClear();
    // Whether the shown window has grown past its room on the screen or off the free
    // area, or its scrolled content asks for more than it holds (a panel shown in it).
    bool outgrewRoom() const;
    // Fits the window again, once, after the layout's change, where it has outgrown
    // its room.
    void queueRefitIfOutgrown();

    wfActions* actions_;
    corvalt::Value aCod_;
    QString aId_;
    QString aPath_;
    int32_t aTipAccess_ = 0;
    int32_t aDefaAccess_ = 0;
    int32_t msgResponse_ = 0;
    bool hooked_ = false;
    bool closed_ = false;
    bool scrolls_ = false;
    // The frame the last fitting found, and whether the window manager's frame is still
    // to come after the window was shown.
    QSize fittedFrame_;
    bool framePending_ = false;
    // The window is being shown by showFitted: fitted again as it goes on the screen.
    bool fitOnShow_ = false;
    // The width the window asked to open at (OpenWidth); 0 for none.
    int openWidth_ = 0;
    // The size the last fitting gave the window, and how many more times a different
    // size the window manager answers with after the showing is fitted again.
    QSize fittedSize_;
    int settleTries_ = 0;
    // The maximum the window set itself, and the one held to its room.
    QSize ownMaximum_;
    QSize heldMaximum_;
    // The margins that keep the content off the key bar, and whether their check is queued.
    QMargins keysMargins_;
    bool clearPending_ = false;
    bool refitPending_ = false;
};

// Switches a window's style while it is shown.
class wfFormStyleEx {
public:
    void setClient(QWidget* window) { client_ = window; }
    QWidget* Client() const { return client_; }
    // True: above every window that is not top-most; the window keeps its place and size.
    void setTopMost(bool topMost);

private:
    QPointer<QWidget> client_;
};

namespace CommonObjPropHnd {
// The selection from the start over MaxLength characters (none when MaxLength is 0).
void SelectAllText(QWidget* control);
// (0, 0, 128) when the flag is true, light yellow (255, 255, 192) otherwise.
QColor BackColorOf(bool flag);
void SetBackColor(QWidget* control, bool flag);
// In the middle of the screen's free area (less the host's function-key bar), and
// wholly on it.
void CenterForm(QWidget* form);
// The window's title as its title bar shows it: the program's name after it.
QString ShownTitle(const QWidget* w);
// The width the title bar needs to show the window's title whole, with its icon and
// its buttons: the title as the window names it, or with the program's name after
// it (withProgramName) as the title bar shows it.
int TitleRoom(const QWidget* w, bool withProgramName);
// The width a window needs to show a grid of its layout with every column side by
// side (or its columns up to lastColumn, a column of the grid's own count): the
// columns as shown, the grid's border and vertical scroll bar, and the window's
// margins beside the grid.
int GridColumnsRoom(const QWidget* w, const lattora::DBGrid* grid, int32_t lastColumn = -1);
// Widens each shown column of a grid to its caption and to the longest text its rows
// show, in the grid's font, with the room a column leaves beside its text; a column
// keeps the width it was given when that is enough (it is never narrowed).
void FitGridColumnsToText(lattora::DBGrid* grid);
// The characters a text box of a layout is given room for: its length, at most 30
// (a longer text scrolls in it), or 10 when it has no length of its own.
int TextBoxChars(const QLineEdit* box);
// A control that only holds the focus while the window's boxes are disabled: it
// keeps taking the focus but shows nothing (no size).
void KeepOutOfSight(QWidget* focusHolder);
}  // namespace CommonObjPropHnd

namespace mod_FrmCommon {
// True when the leading number of the text is greater than 0.
bool IsPositive(const QString& value);
}  // namespace mod_FrmCommon

namespace mxCommon {
// The main window seen through its host-variables interface (null before it exists).
corvalt::host::IHostVars* MainHostVars();
// The host's users: for each user its account and "first last".
std::vector<QStringList> GetHostUsers();
}  // namespace mxCommon

namespace API {
// 1440 / logical pixels per inch of the screen.
float TwipsPerPixelX();
float TwipsPerPixelY();
}  // namespace API

}  // namespace corvalt::shell
