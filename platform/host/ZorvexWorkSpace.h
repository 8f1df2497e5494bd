// The module's view of the host workspace: status line, function-key toolbar,
// active window, user record, event log, busy flag, host folder, help, log level,
// the wait window and the list of users. Its events: axSendMessage (a message of
// the workspace) and axSendCommandBT (a toolbar key clicked, for the window the
// module made active). "code" is the module code. Every call is harmless when no
// host runs: out values are cleared and ok is false.
#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QRect>
#include <QString>

#include <cstdint>

class QWidget;

namespace corvalt::host {

class ZorvexWorkSpace : public QObject {
    Q_OBJECT
public:
    explicit ZorvexWorkSpace(QObject* parent = nullptr);
    ~ZorvexWorkSpace() override;

    void RegisterModule(bool& ok, const QString& moduleName, qint64 processId, int32_t flags);

    void SetTextLCD(qint64 code, int32_t position, const QString& text);
    void GetTextLCD(qint64 code, QString& text);
    void ClearTextLCD(qint64 code);

    // fx 1..10 and 21..23; other numbers are ignored.
    void ShowHotKeyCaption(qint64 code, int fx, const QString& caption);
    void HideHotKey(qint64 code, int fx);
    void EnableHotKey(qint64 code, int fx, bool enabled);
    void SetHotKeyFlag(qint64 code, int32_t value);

    void SetActiveWindow(qint64 code, int32_t flags, QWidget* window, qint64 processId);
    QWidget* GetHostWindow();
    // The strip of the screen the function-key bar holds (empty when none is shown):
    // the module places its windows beside it, so that the keys stay in sight.
    void GetKeyBarArea(QRect& area);
    // 0 puts the module's main window in the workspace window.
    void ModuleIsolationLevel(int32_t& value);

    // Zero-terminated ANSI texts: account at byte 8, first name at 136, last name at 200.
    void GetUserRecord(bool& ok, QByteArray& bytes);
    // level 1 (error) to 4 (most detailed); `context`, when given, the routine the text
    // ends with (the view leaves it out of a clerk's row).
    void WriteEventLog(const QString& source, int32_t level, const QString& text,
                       const QString& context = {});
    void SetBusy(int32_t busy);
    // Ends with "/".
    void GetHostFolder(QString& text);
    void ShowHelpTopic(const QString& topic);
    // 1 (errors only) to 4 (everything).
    void GetLogLevel(int32_t& level, int32_t which);

    void ShowProgress(int32_t mode, int32_t bar, int32_t min, int32_t max);
    void SetProgressValue(int32_t value);
    void SetProgressText(const QString& text);
    void HideProgress();

    // One record per user, laid out as GetUserRecord's.
    void GetUsers(int32_t& count, QList<QByteArray>& records);

signals:
    void axSendMessage(qint64 code, int message, std::intptr_t wParam, std::intptr_t lParam);
    void axSendCommandBT(qint64 code, int ctl, QWidget* parent, int fx);
};

}  // namespace corvalt::host
