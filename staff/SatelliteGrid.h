// What the windows that edit their rows in the grid-and-print engine share: the
// window's own connection lent to the grid for its fills, the grid's set-up at
// load, a column looked up by name, and Enter in the grid going to the action
// keys (an open cell editor takes it too). Internal to staff/.
#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QString>

#include <memory>
#include <optional>

#include "data/DBConnection.h"
#include "data/print/StravonSource.h"
#include "platform/host/HostUtilities.h"
#include "platform/print/TabulorGrid.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/wfActions.h"
#include "shell/wfMainForm.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::staff::satellite {

// A colour as the grid takes it (0x00BBGGRR).
constexpr qint64 Rgb(int r, int g, int b) {
    return qint64(r) | (qint64(g) << 8) | (qint64(b) << 16);
}

// A second connection opened as the program's own was (its connection string, the
// account and password of the sign-in); null (logged under `context`) when it
// cannot open. Neither its text nor the password is ever logged.
inline std::shared_ptr<stravon::DBConnection> OpenOwnConnection(const QString& context) {
    try {
        auto conn = stravon::DBConnection::create();
        conn->OpenLike(*DBConn);
        return conn;
    } catch (const corvalt::Error& e) {
        Host().logError(context, e.numberAndDescription());
        return nullptr;
    }
}

// No host workspace, the window's connection, options 17 and 19 on.
inline void PrepareGrid(corvalt::print::TabulorGrid* grid, const std::shared_ptr<stravon::DBConnection>& conn) {
    grid->SetWorkSpace(nullptr);
    if (conn) grid->SetConnection(corvalt::print::gridSourceFor(conn));
    grid->SetOption(17, 1, QString());
    grid->SetOption(19, 1, QString());
}

// Enter while the focus is in a grid of `window` goes to the action keys: an
// action that ran consumes it, else the grid (its cell editor) gets it. Empty
// for any other event, which the window's skeleton handles.
inline std::optional<bool> GridEnter(QWidget* window, wfActions* actions, QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return std::nullopt;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return std::nullopt;
    QWidget* focus = QApplication::focusWidget();
    if (!focus || watched != focus || focus->window() != window || !corvalt::print::TabulorGrid::isTabulor(focus))
        return std::nullopt;
    int32_t code = 13;
    return wfCommon::On_KeyDown(actions, code, wfCommon::ShiftOf(key));
}

// The dispatcher's opening of a window kept as one instance: created, reported
// open to the host and tried by its Init on the first request, shown again on
// the next ones.
template <class Window>
void OpenOnce(const QString& name, const corvalt::Value& aCod, const QString& aId, const QString& aPath,
              int32_t aTipAccess, int32_t aDefaAccess, bool modal) {
    QPointer<wfForm> w = modApp::WindowInstance(name);
    if (!w) {
        auto* f = new Window();
        f->SetIDMeniu(aCod, aId, aPath, aTipAccess, aDefaAccess);
        wfZorvexInterface::SetItemState(aCod, 1);
        if (!f->Init(false)) {
            delete f;
            return;
        }
        modApp::RegisterInstance(name, f);
        w = f;
    }
    if (modal)
        w->ShowModal(fMain.data());
    else
        w->ShowModeless(fMain.data());
}

// The actions while a row is added or modified: cancel on F10, save on F9.
inline void PublishEditActions(wfActions* acts) {
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Renunt"), false, true, true);
    acts->Append(QStringLiteral("actSave"), 120, QStringLiteral("Salvare"), false, true, true);
    acts->DisableEvents = false;
    acts->show();
}

}  // namespace corvalt::staff::satellite
