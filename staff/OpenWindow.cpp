#include "staff/OpenWindow.h"

#include <QByteArray>
#include <QMetaObject>
#include <QPointer>

#include <functional>

#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/wfForm.h"
#include "shell/wfZorvexInterface.h"
#include "staff/frmC_DaSal.h"

namespace corvalt::staff {

namespace {

// Makes the registered window, checks that it has `signature`, lets `prepare` ready
// it and shows it modally over `owner` when that answers true. A window that deletes
// itself when it closes is gone when ShowModal returns: it is held by a guarded
// pointer and deleted here only when it is still there.
bool open(QWidget* owner, const char* window, const QByteArray& signature,
          const std::function<bool(wfForm*)>& prepare) {
    const modApp::WindowFactory make = modApp::WindowFactoryOf(QLatin1String(window));
    const QPointer<wfForm> w(make ? make() : nullptr);
    if (!w || w->metaObject()->indexOfMethod(signature.constData()) < 0) {
        Host().logError(QStringLiteral("Fereastra ") + QLatin1String(window) + QStringLiteral(" lipseste din program"),
                        QString::fromLatin1(signature));
        delete w.data();
        return false;
    }
    if (prepare(w.data()) && w) w->ShowModal(owner);
    delete w.data();
    return true;
}

}  // namespace

bool OpenOnEmployee(QWidget* owner, const char* window, const char* entry, bool load, int32_t marca) {
    return open(owner, window, QByteArray(entry) + "(int)", [&](wfForm* w) {
        bool ready = false;
        if (!load || w->Init())
            QMetaObject::invokeMethod(w, entry, Qt::DirectConnection, Q_RETURN_ARG(bool, ready), Q_ARG(int, int(marca)));
        return ready;
    });
}

bool OpenOnOpener(QWidget* owner, const char* window, int16_t aAnul, int16_t aLuna) {
    return open(owner, window, QByteArrayLiteral("Init(QWidget*,int,int)"), [&](wfForm* w) {
        bool ready = false;
        QMetaObject::invokeMethod(w, "Init", Qt::DirectConnection, Q_RETURN_ARG(bool, ready), Q_ARG(QWidget*, owner),
                                  Q_ARG(int, int(aAnul)), Q_ARG(int, int(aLuna)));
        return ready;
    });
}

void ShowPontajDetaliat(QWidget* owner) {
    wfZorvexInterface::SetTextLCD(QStringLiteral("Asteptati... Se incarca pontajul detaliat"));
    if (GCf_CuPontZi == 1)
        OpenOnOpener(owner, "frmC_PonDet", GCf_A_s, GCf_L_s);
    else if (GCf_CuPontZi == 2)
        OpenOnOpener(owner, "frmC_PonDetX", GCf_A_s, GCf_L_s);
    wfZorvexInterface::SetTextLCD(QString());
}

void ShowDaSalOnEmployee(QWidget* owner, int32_t marca) {
    QPointer<frmC_DaSal> w = qobject_cast<frmC_DaSal*>(modApp::WindowInstance(QStringLiteral("frmC_DaSal")));
    const bool own = !w;
    if (own) w = new frmC_DaSal;
    if (w->InitStrictDaSal(marca) && w) w->ShowModal(owner);
    if (own) delete w.data();
}

}  // namespace corvalt::staff
