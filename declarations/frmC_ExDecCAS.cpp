/*
 * Lets the clerk tick which of the annexes A11 and A12 to export and writes each one as a DBF
 * file. Export goes through the four boxes and calls Exp_A11 or Exp_A12 with a variant, which
 * picks the SQL, the texts and the way the folder is found. Three members link these steps: kind_,
 * set by Init, decides the variant of the first pair; a11Folder_ hands the folder chosen for A11
 * on to A12; written_ holds the path for the success message. For that reason A11 has to run
 * before A12.
 */
#include "declarations/frmC_ExDecCAS.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "data/DBConnection.h"
#include "data/DBRecordset.h"
#include "declarations/DeclListWindow.h"
#include "declarations/WindowShades.h"
#include "declarations/modDecITM.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::declarations {

using corvalt::Value;
using modDecCAS::CasExport;

namespace {

// The three helpers open the same message box with a different style number; only error() can
// carry a detail text as well.
void info(const QString& text) {
    wfCommon::MsgBoxEx(text, QString(), 64, kTitle);
}
void warning(const QString& text) {
    wfCommon::MsgBoxEx(text, QString(), 48, kTitle);
}
void error(const QString& text, const QString& detail = QString()) {
    wfCommon::MsgBoxEx(text, detail, 16, kTitle);
}

}  // namespace

frmC_ExDecCAS::frmC_ExDecCAS(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_ExDecCAS"));
    setWindowTitle(QStringLiteral("Export declaratii CAS"));
    // Shown modally and unloaded by its opener.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

frmC_ExDecCAS::~frmC_ExDecCAS() {
    Host().logDebug(QStringLiteral("frm_ExDecCAS::Form_Terminate"));
}

Value frmC_ExDecCAS::GetValue(const QString& VarName) {
    return DeclarationHostValue(VarName);
}

// Boxes 0 and 1 are A11 and A12 of the window's own kind, 2 and 3 the same annexes for
// professional income. Export and boxClicked both rely on this numbering.
void frmC_ExDecCAS::buildControls() {
    auto* body = new QVBoxLayout(this);
    // Out of sight above the window, still reached by Alt+E.
    bt_Export = new QPushButton(QStringLiteral("&Export"), this);
    bt_Export->setObjectName(QStringLiteral("bt_Export"));
    bt_Export->setMaximumHeight(0);
    // Keeps the unseen button out of the Tab order, so the focus cannot vanish onto it.
    bt_Export->setFocusPolicy(Qt::NoFocus);
    connect(bt_Export, &QPushButton::clicked, this, [this] {
        Export();
        if (isVisible()) activateWindow();
    });
    body->addWidget(bt_Export);

    fr_Sele = new QGroupBox(QStringLiteral(" &Selectati "), this);
    fr_Sele->setObjectName(QStringLiteral("fr_Sele"));
    auto* sele = new QVBoxLayout(fr_Sele);
    lb_LunAn = new QLabel(fr_Sele);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    sele->addWidget(lb_LunAn);
    fr_OUG58 = new QGroupBox(QStringLiteral(" &Selectati (doar daca s-au platit venituri de natura profesionala)"), this);
    fr_OUG58->setObjectName(QStringLiteral("fr_OUG58"));
    auto* oug = new QVBoxLayout(fr_OUG58);
    const char* captions[] = {"Anexa A11 (asigurati)", "Anexa A12 (angajator)",
                              "Anexa A11 (asigurati) cf. OUG 58 (venituri de natura profesionala)",
                              "Anexa A12 (angajator) cf. OUG 58 (venituri de natura profesionala)"};
    for (int i = 0; i < 4; ++i) {
        DBck_Fis[i] = new QCheckBox(QLatin1String(captions[i]), i < 2 ? fr_Sele : fr_OUG58);
        DBck_Fis[i]->setObjectName(QStringLiteral("DBck_Fis(%1)").arg(i));
        DBck_Fis[i]->setChecked(i < 2);
        // Routes the box's events through eventFilter, which needs them for the focus shading.
        DBck_Fis[i]->installEventFilter(this);
        (i < 2 ? sele : oug)->addWidget(DBck_Fis[i]);
        // The signal is clicked and not toggled, because setChecked does not emit clicked:
        // boxClicked can clear other boxes without being called again for them.
        connect(DBck_Fis[i], &QCheckBox::clicked, this, [this, i] { boxClicked(i); });
    }
    body->addWidget(fr_Sele);
    body->addWidget(fr_OUG58);
}

// Zero means the ordinary declarations and any other value the TechUnemployment variant; the
// number is kept until Export reads it. Each way out has to clear the busy state set here, the
// error path included.
bool frmC_ExDecCAS::Init(int aTipCAS) {
    try {
        kind_ = aTipCAS;
        wfZorvexInterface::SetBusy(true);
        wfZorvexInterface::SetTextLCD(QStringLiteral("Se incarca macheta de export a declaratiilor CAS..."));
        FormLoad();
        // Comes after FormLoad, which creates the two group boxes passed here.
        PaintBackground({this, fr_Sele, fr_OUG58});
        CommonObjPropHnd::CenterForm(this);
        if (loaded_) {
            FinishLoad(QStringLiteral("Incarcarea machetei de export a declaratiilor CAS finalizata..."));
        } else {
            wfZorvexInterface::SetTextLCD(QStringLiteral("Eroare la incarcarea machetei de export a declaratiilor CAS ..."));
            wfZorvexInterface::SetBusy(false);
            return false;
        }
        wfZorvexInterface::SetBusy(false);
        return true;
    } catch (const corvalt::Error& e) {
        wfZorvexInterface::SetBusy(false);
        error(QStringLiteral("Eroare la incarcarea machetei Export fisiere CAS ..."), e.numberAndDescription());
        return false;
    }
}

void frmC_ExDecCAS::FormLoad() {
    Host().logDebug(QStringLiteral("frm_ExDecCAS::FormLoad"));
    buildControls();
    Actions()->DisableEvents = true;
    Actions()->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    Actions()->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    Actions()->Append(QStringLiteral("actExport"), 124, QStringLiteral("&Export"), false, true, true);
    Actions()->DisableEvents = false;
    TellHostActive();
    lb_LunAn->setText(QStringLiteral(" ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      QStringLiteral(" ") + (InArh ? QStringLiteral("(A) ") : QString()));
    setWindowTitle(QStringLiteral("Export declaratii CAS - ") + GCf_DenUnit.toText());
    // Set near the end, so that Init takes the window as loaded only if all the steps above went
    // through.
    loaded_ = true;
    Host().logDebug(QStringLiteral("frm_ExDecCAS::FormLoad - exit"));
}

// Unticking changes no other box, so all four can end up empty; Export tests for that.
void frmC_ExDecCAS::boxClicked(int i) {
    if (!DBck_Fis[i]->isChecked()) return;
    // The ordinary pair and the professional pair never go out from one click.
    // (A named array: the lists of a conditional would be gone before the loop reads them.)
    static constexpr int kOtherPair[2][2] = {{2, 3}, {0, 1}};
    // Ticking box 0 or 1 takes the first row and clears 2 and 3. Ticking box 3 takes the second
    // row and clears 0 and 1, while box 2 stays as it was, so both annexes of one pair can go out
    // together.
    for (int other : kOtherPair[i < 2 ? 0 : 1])
        DBck_Fis[other]->setChecked(false);
}

// The shading only looks on: the event is not used up and still goes to the base form, whose
// answer is returned.
bool frmC_ExDecCAS::eventFilter(QObject* watched, QEvent* event) {
    for (QCheckBox* box : DBck_Fis)
        if (watched == box) ShadeFocus(*this, *box, *event);
    return wfForm::eventFilter(watched, event);
}

bool frmC_ExDecCAS::QueryUnload() {
    Host().logDebug(QStringLiteral("frm_ExDecCAS::QueryUnload"));
    return true;
}

// actExport is dealt with here and does not reach the base form. The window is brought to the
// front again after an action, since dialogs and messages may have taken the activation, but not
// after actCancel.
void frmC_ExDecCAS::Actions_OnExecute(wfAction* action) {
    if (action->Name() == QLatin1String("actExport")) {
        Export();
        if (isVisible()) activateWindow();
        return;
    }
    wfForm::Actions_OnExecute(action);
    if (action->Name() != QLatin1String("actCancel") && isVisible()) activateWindow();
}

// Cuts after the last separator of either kind and keeps that separator, so a file name can be
// appended directly: D:/cas/A11.DBF has its last slash at index 6, and the first 7 characters give
// D:/cas/. A bare name such as A11.DBF gives an empty folder.
QString frmC_ExDecCAS::folderOf(const QString& path) {
    const int slash = std::max(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return slash < 0 ? QString() : path.left(slash + 1);
}

// The exports return 0 for written, 1 for given up and 2 for failed. There is no branch for 1,
// because the Exp_ methods tell the clerk about that themselves. The annexes do not depend on each
// other's result: A12 is tried even when A11 failed or was given up.
void frmC_ExDecCAS::Export() {
    if (!DBck_Fis[0]->isChecked() && !DBck_Fis[1]->isChecked() && !DBck_Fis[2]->isChecked() &&
        !DBck_Fis[3]->isChecked()) {
        info(QStringLiteral("Nu ati selectat nici un fisier pentru export ...\rTrebuie bifata cel putin o optiune."));
        return;
    }
    // Applies to the first pair of boxes only; the second pair is exported as Professional
    // whatever kind_ is.
    const CasExport own = kind_ == 0 ? CasExport::Ordinary : CasExport::TechUnemployment;
    // Each message names the file written: the folder is the clerk's, and a file of the
    // name in another letter case may be the one replaced.
    if (DBck_Fis[0]->isChecked()) {
        const int r = Exp_A11(own);
        // Shown before the next export starts, because that one overwrites written_.
        if (r == 0) info(modDecITM::CreatedText(written_));
        if (r == 2) error(QStringLiteral("Eroare la exportul fisierului A11.DBF ..."));
    }
    if (DBck_Fis[1]->isChecked()) {
        const int r = Exp_A12(own);
        if (r == 0) info(modDecITM::CreatedText(written_));
        if (r == 2) error(QStringLiteral("Eroare la exportul fisierului A12.DBF."));
    }
    if (DBck_Fis[2]->isChecked()) {
        const int r = Exp_A11(CasExport::Professional);
        if (r == 0) info(modDecITM::CreatedText(written_));
        if (r == 2) error(QStringLiteral("Eroare la exportul fisierului A11.DBF."));
    }
    if (DBck_Fis[3]->isChecked()) {
        const int r = Exp_A12(CasExport::Professional);
        if (r == 0) info(modDecITM::CreatedText(written_));
        if (r == 2) error(QStringLiteral("Eroare la exportul fisierului A12.DBF."));
    }
}

int frmC_ExDecCAS::Exp_A11(CasExport variant) {
    // The authority's program reads the annexes by their names: the name stays, the
    // folder proposed is the month's.
    const QString path = modDecITM::ChooseSaveFolderPath(QStringLiteral("Salvare anexa A11"), QStringLiteral("A11.DBF"),
                                                         QStringLiteral("DBF"));
    // The folder chosen is A12's too, even when the clerk keeps the A11 found there.
    if (!path.isEmpty() && variant != CasExport::TechUnemployment) a11Folder_ = folderOf(path);
    // Only the folder of the chosen path counts: picking D:/cas/other.dbf still leads to A11.dbf
    // in D:/cas/. A cancelled dialog and a refused replacement both leave the target empty and end
    // as given up.
    const QString target = path.isEmpty() ? QString() : modDecITM::FileToWrite(folderOf(path), QStringLiteral("A11.dbf"));
    if (target.isEmpty()) {
        if (variant == CasExport::Ordinary) warning(QStringLiteral("Ati renuntat la exportul anexei A11 ..."));
        if (variant == CasExport::TechUnemployment) info(QStringLiteral("Ati renuntat la exportul anexei A11 ..."));
        if (variant == CasExport::Professional)
            warning(QStringLiteral("Ati renuntat la exportul anexei A11 pt. venituri de natura profesionala."));
        return 1;
    }
    const QString folder = folderOf(target);
    const bool professional = variant == CasExport::Professional;
    try {
        const modDecCAS::CasEmployerId employer = modDecCAS::ReadCasEmployerId(variant);
        const modDBF::DBFLayout layout = modDecCAS::GetStruDecCAS_A11();
        const QString sql = modDecCAS::A11Sql(variant, employer);
        if (variant == CasExport::Ordinary) Host().logDebug(sql);
        auto rows = DBConn->Execute(sql);
        // Set before the file is written, yet harmless on failure, since Export reads it only when
        // the result is 0.
        written_ = target;
        // A false result gets no message here, because Export shows one for each 2 it receives.
        return modDBF::CreaDBF(layout, rows, folder, QFileInfo(target).fileName()) ? 0 : 2;
    } catch (const corvalt::Error& e) {
        // The error's own text goes to the log only; the clerk sees a plain sentence that depends
        // on the variant.
        Host().logError(professional ? QStringLiteral("Eroare la exportul anexei A11 - Ofrm_ExDecCAS::Exp_A11VP")
                                     : QStringLiteral("Eroare la exportul anexei A11 - Ofrm_ExDecCAS::Exp_A11"),
                        e.numberAndDescription());
        error(professional ? QStringLiteral("Eroare la exportul anexei A11 pt. venituri de natura profesionala.")
                           : QStringLiteral("Eroare la exportul anexei A11 ..."));
        return 2;
    }
}

int frmC_ExDecCAS::Exp_A12(CasExport variant) {
    // For Ordinary and Professional this is the folder last chosen for A11 in this window, which
    // may come from an earlier export. It is replaced below for TechUnemployment.
    QString folder = a11Folder_;
    if (variant == CasExport::TechUnemployment) {
        const QString path = modDecITM::ChooseSaveFolderPath(QStringLiteral("Salvare anexa A12"), QStringLiteral("A12.DBF"),
                                                             QStringLiteral("DBF"));
        if (path.isEmpty()) {
            info(QStringLiteral("Ati renuntat la exportul anexei A12 ..."));
            return 1;
        }
        folder = folderOf(path);
    }
    // A12 goes beside A11 without a dialog of its own; a file of another month there is
    // replaced only on the clerk's Da all the same.
    QString target = folder;
    if (!folder.isEmpty()) {
        // An empty result means that the clerk refused to replace the file. It is reported by
        // variant and ends as given up, before the database is read.
        target = modDecITM::FileToWrite(folder, QStringLiteral("A12.dbf"));
        if (target.isEmpty()) {
            if (variant == CasExport::Professional)
                warning(QStringLiteral("Ati renuntat la exportul anexei A12 pt. venituri de natura profesionala."));
            else
                info(QStringLiteral("Ati renuntat la exportul anexei A12 ..."));
            return 1;
        }
        // Taken again from the target, so that the folder and the file name passed to CreaDBF come
        // from the same path.
        folder = folderOf(target);
    }
    try {
        const modDBF::DBFLayout layout = modDecCAS::GetStruDecCAS_A12();
        const QString sql = modDecCAS::A12Sql(variant, int(GCf_ZiNorm), MonthRate(GCf_C_CASamBp).toDouble(),
                                              modDecCAS::ReadCasTelephone(variant));
        auto rows = DBConn->Execute(sql);
        written_ = target;
        // With no folder there is no target to take a name from, hence the fixed A12.dbf.
        // Otherwise the target's own name is used, which keeps the letter case of the file that
        // FileToWrite settled on.
        return modDBF::CreaDBF(layout, rows, folder, folder.isEmpty() ? QStringLiteral("A12.dbf")
                                                                      : QFileInfo(target).fileName()) ? 0 : 2;
    } catch (const corvalt::Error& e) {
        // The log gets the error text for all variants, but the message box carries it only for
        // TechUnemployment.
        Host().logError(QStringLiteral("Eroare la exportul anexei A12 - Ofrm_ExDecCAS::Exp_A12"), e.numberAndDescription());
        if (variant == CasExport::Ordinary) error(QStringLiteral("Eroare la exportul anexei A12 ..."));
        if (variant == CasExport::TechUnemployment)
            error(QStringLiteral("Eroare la exportul anexei A12 ..."), e.numberAndDescription());
        if (variant == CasExport::Professional)
            error(QStringLiteral("Eroare la exportul anexei A12 pentru venituri de natura profesionala."));
        return 2;
    }
}

}  // namespace corvalt::declarations
