/*
 * Exports the month's declaration in a fixed order: employer's code, folder, record, encoded line,
 * permission to replace, and only then the file. Giving up at a question ends with a message and
 * no file written, while a failure raised as an Error is logged and shown once, in the handler.
 * The listing is separate and only opens its own window under the same kind of handler.
 */
#include "declarations/DecITMExport.h"

#include <QFile>
#include <QFileInfo>
#include <QWidget>

#include "data/DBRecordset.h"
#include "declarations/EmployerCodeBox.h"
#include "declarations/frmC_LsDeclITM.h"
#include "declarations/modDecITM.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/wfActions.h"

namespace corvalt::declarations::DecITMExport {

void Export(QWidget* codeBox) {
    // The code the declaration carries, a code saved before it was checked too.
    if (!EmployerCodeTaken(codeBox, GCf_PersFiz.isNumeric() && GCf_PersFiz.toDouble() != 0,
                           kTitle))
        return;
    const QString name = modDecITM::ExportFileName();
    QString chosen;
    // A chooser that raises is treated like one that was cancelled: the path stays empty and the
    // export ends below.
    try {
        chosen = modDecITM::ChooseSaveFolderPath(QStringLiteral("Salvare declaratie IM"), name, QStringLiteral("TXT"));
    } catch (...) {
        chosen.clear();
    }
    if (chosen.isEmpty()) {
        wfCommon::MsgBoxEx(QStringLiteral("Ati renuntat la exportul declaratiei IM ..."), QString(), 64, kTitle, 0);
        return;
    }
    // Only the folder of the chosen path; the name is always the month's.
    QString folder = QFileInfo(chosen).absolutePath();
    // absolutePath gives no closing slash except for a root, so "/a/b.txt" yields "/a" and becomes
    // "/a/"; a root keeps its single slash.
    if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
    // Declared outside the try because the closing message needs it.
    QString written = name;
    try {
        auto row = modDecITM::OpenRecord();
        if (!row || row->IsEmpty())
            throw corvalt::Error(3021, QStringLiteral("Ofrm_DecITM::Exp_DecITM"),
                                 QStringLiteral("Nu exista declaratia ITM a lunii"));
        row->MoveFirst();
        // The whole line is made before the file is touched.
        const QByteArray bytes = modDecITM::EncodeExpLine(row);
        // A file of the name already there is replaced only on the clerk's Da.
        const QString target = modDecITM::FileToWrite(folder, name);
        // An empty target is the clerk's refusal, not an error.
        if (target.isEmpty()) {
            wfCommon::MsgBoxEx(QStringLiteral("Ati renuntat la exportul declaratiei IM ..."), QString(), 64, kTitle, 0);
            return;
        }
        // The file name is taken again from the target, so the message names the file really
        // written.
        written = QFileInfo(target).fileName();
        QFile file(folder + written);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw corvalt::Error(75, QStringLiteral("Ofrm_DecITM::Exp_DecITM"),
                                 QStringLiteral("Fisierul nu se poate scrie: ") + folder + written);
        // A failed write returns -1 and a partial one a smaller count; both differ from the full
        // size and raise.
        if (file.write(bytes) != bytes.size())
            throw corvalt::Error(75, QStringLiteral("Ofrm_DecITM::Exp_DecITM"), file.errorString());
        file.close();
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la exportul declaratiei IM - Ofrm_DecITM::Exp_DecITM"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la exportul declaratiei IM ...\n\n") + e.numberAndDescription(),
                           QString(), 16, kTitle, 0);
        // Leaves here so that the success message cannot follow an error.
        return;
    }
    wfCommon::MsgBoxEx(QStringLiteral("Fisierul ") + written + QStringLiteral(" a fost creat in ...\n\n") + folder,
                       QString(), 64, kTitle, 0);
}

void List(QWidget* window) {
    auto* list = new frmC_LsDeclITM();
    try {
        if (list->Init()) {
            list->ShowModal(window);
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la listarea declaratiei IM - Ofrm_LsDecITM::Lst_DecITM"),
                        e.numberAndDescription());
        wfCommon::MsgBoxEx(QStringLiteral("Eroare la listarea declaratiei IM ...\n\n") + e.numberAndDescription(),
                           QString(), 16, kTitle, 0);
    }
    // The window is made without a parent, so it is freed by hand, whether it was shown, its Init
    // refused or an Error was caught.
    delete list;
}


}  // namespace corvalt::declarations::DecITMExport
