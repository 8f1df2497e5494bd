/*
 * Forwards calls to the host's workspace and client and adds small rules of its own on the way.
 * Each call picks its object through Wrk() or Client(), which give the one held by ZorvexObjects
 * or else a detached object, so callers need no null test. Answers return through reference
 * parameters that get a starting value first, which is what a silent host leaves behind. The user
 * record is kept between calls in CurrentUser.
 */
#include "shell/wfZorvexInterface.h"

#include <QDir>

#include "platform/host/Ansi.h"
#include "platform/host/Logger.h"
#include "platform/host/ZorvexClient.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/value/Error.h"
#include "shell/Session.h"
#include "shell/wfZorvexObjects.h"

namespace corvalt::shell {

using namespace corvalt::host;

namespace wfZorvexInterface {

// The holder owns the session's object and deletes it in its destructor, so fetch the reference
// anew for a call and do not store it.
ZorvexWorkSpace& Wrk() {
    static ZorvexWorkSpace detached;
    return ZorvexObjects && ZorvexObjects->wrk() ? *ZorvexObjects->wrk() : detached;
}

ZorvexClient& Client() {
    static ZorvexClient detached;
    return ZorvexObjects && ZorvexObjects->uClient() ? *ZorvexObjects->uClient() : detached;
}

void SetTextLCD(const QString& text) {
    if (text.isEmpty())
        Wrk().ClearTextLCD(ModuleCode);
    else
        Wrk().SetTextLCD(ModuleCode, 0, text);
}

QString GetTextLCD() {
    QString text;
    Wrk().GetTextLCD(ModuleCode, text);
    return text;
}

void DisplayTextLCD(bool) {}

QString HotKeyText(int fx, const QString& caption) {
    // Key 3 with "Salvare" gives "F3 -Salvare"; key 21 gives plain "Salvare". An empty caption
    // stays empty, so a key never shows a bare "F3 -".
    if (fx >= 1 && fx <= 10 && !caption.isEmpty())
        return QStringLiteral("F") + QString::number(fx) + QStringLiteral(" -") + caption;
    return caption;
}

void ShowHotKeyCaption(int fx, const QString& caption) {
    Wrk().ShowHotKeyCaption(ModuleCode, fx, HotKeyText(fx, caption));
}

void HideHotKeys(bool) {
    // Every key of the bar: F1 to F10 and the three after them (21 to 23, F13 to F15).
    for (int fx : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 21, 22, 23}) Wrk().HideHotKey(ModuleCode, fx);
    Wrk().SetHotKeyFlag(ModuleCode, 0);
}

void HideAllHotKeys() {
    HideHotKeys(true);
}

void EnableHotKey(int fx, bool enabled) {
    Wrk().EnableHotKey(ModuleCode, fx, enabled);
}

void SetBusy(bool flag) {
    Wrk().SetBusy(flag ? 1 : 0);
}

void ShowHelp(const QString& topic) {
    Wrk().ShowHelpTopic(topic);
}

void SetItemState(const corvalt::Value& item, int32_t state) {
    Client().SetItemState(ModuleCode, item, state);
}

bool HasAccess(const QString& id, int32_t mask) {
    int32_t rights = 0;
    Client().GetRights(ModuleCode, id, rights);
    // Comparing with the mask, not with zero, demands all its bits: rights 5 pass mask 4, but with
    // mask 6 only 4 is left and the test fails. Mask 0 passes whatever the rights.
    return (rights & mask) == mask;
}

bool HasAccessOrSay(const QString& id, int32_t mask) {
    if (HasAccess(id, mask)) return true;
    SetTextLCD(QStringLiteral("Nu aveti acces la acest meniu..."));
    return false;
}

UserRecord GetUserName() {
    // An empty account means the record has not been read. The throw below comes before the first
    // assignment, so a refused read leaves the cache empty and the next call asks the host again.
    if (CurrentUser.Account.isEmpty()) {
        bool ok = false;
        QByteArray bytes;
        Wrk().GetUserRecord(ok, bytes);
        if (!ok)
            throw corvalt::Error(102, QStringLiteral("wfZorvexInterface"), QStringLiteral("GetUserName"));
        CurrentUser.Account = ReadRecordText(bytes, 8, 72);
        CurrentUser.FirstName = ReadRecordText(bytes, 136, 200);
        CurrentUser.LastName = ReadRecordText(bytes, 200, 264);
        Client().GetUserRole(ModuleCode, CurrentUser.Role);
    }
    return CurrentUser;
}

int GetZorvexLogLevel() {
    // No level is negative, so a -1 still here after the call means that the host gave none; the
    // result is then 0, the most detailed level.
    int32_t h = -1;
    Wrk().GetLogLevel(h, 1);
    if (h < 0) {
        GlobalLogger().logDebug(QStringLiteral("Retr. log_level"),
                               QStringLiteral("wfZorvexInterface::GetZorvexLogLevel"));
        return 0;
    }
    // The two scales run in opposite directions: host 1 gives 3, host 3 gives 1, host 4 and above
    // give 0, and host 0 counts as 1. wfZorvexObjects::writeToLog converts back with 4 - level, so
    // change both together.
    switch (h) {
        case 0:
        case 1:
            return 3;
        case 2:
            return 2;
        case 3:
            return 1;
        default:
            return 0;
    }
}

QString GetHostUnitRecord(int32_t n) {
    bool ok = false;
    QByteArray bytes;
    Client().GetUnitRecord(ok, n, ModuleCode, bytes);
    return ReadRecordText(bytes, 0, 64);
}

// Raises error 5 when the host refuses, so a returned value is one that the host confirmed.
corvalt::Value GetHostCurrentUnit(int32_t n) {
    bool ok = false;
    corvalt::Value v;
    Client().GetCurrentUnit(ok, n, ModuleCode, v);
    if (!ok)
        throw corvalt::Error(5, QStringLiteral("ZorvexClient::GetCurrentUnit"),
                             QStringLiteral("Unitatea curenta nu este cunoscuta"));
    return v;
}

bool SetHostUnitName(int32_t unit, const QString& name) {
    bool ok = false;
    Client().SetUnitName(ok, unit, ModuleCode, name);
    return ok;
}

QString HostPath(const QString& relative, QString* error) {
    QString folder;
    Wrk().GetHostFolder(folder);
    // The error text is written only on this path and not cleared on success, so callers should
    // test the returned path.
    if (folder.isEmpty() || !QDir::isAbsolutePath(folder)) {
        if (error)
            *error = QStringLiteral("Folderul programului gazda nu este stabilit: ") + relative +
                     QStringLiteral(" nu poate fi folosit.");
        return QString();
    }
    // "D:/Gazda" and "D:/Gazda/" both lead to "D:/Gazda/Antet/x.bmp".
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    return folder + relative;
}

}  // namespace wfZorvexInterface

}  // namespace corvalt::shell
