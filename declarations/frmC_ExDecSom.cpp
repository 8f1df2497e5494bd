/*
 * Builds a small window with two tick boxes and writes the ticked annexes as DBF files. Init must
 * run first, and once per window: it has FormLoad create the controls that the other methods read,
 * and reports whether loading succeeded. An export starts from the toolbar action or from the
 * shortcut button, and both lead to ExportFiles, which runs Exp_A1 and then Exp_A2. The two share
 * folder_, set by the first and reused by the second, and written_, which carries the path of the
 * new file back to the message. The rows and layouts come from modDecSom, and modDBF does the
 * writing.
 */
#include "declarations/frmC_ExDecSom.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "declarations/DeclListWindow.h"
#include "declarations/WindowShades.h"
#include "declarations/modDecITM.h"
#include "declarations/modDecSomExport.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/modDBF.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::declarations {

using corvalt::Value;

namespace {

void tell(const QString& text, int icon, const QString& detail = QString()) {
    wfCommon::MsgBoxEx(text, detail, icon, kTitle);
}

}  // namespace

frmC_ExDecSom::frmC_ExDecSom(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_ExDecSom"));
    setWindowTitle(QStringLiteral("Export declaratii SOMAJ"));
    // Shown modally and unloaded by its opener.
    setAttribute(Qt::WA_DeleteOnClose, false);
}

frmC_ExDecSom::~frmC_ExDecSom() {
    Host().logDebug(QStringLiteral("Ofrm_ExDecSom::Form_Terminate"));
}

Value frmC_ExDecSom::GetValue(const QString& VarName) {
    return DeclarationHostValue(VarName);
}

// Called from FormLoad rather than the constructor, so the control pointers stay null until Init
// has run.
void frmC_ExDecSom::buildControls() {
    auto* body = new QVBoxLayout(this);
    // Out of sight, still reached by Alt+E.
    bt_Export = new QPushButton(QStringLiteral("&Export"), this);
    bt_Export->setObjectName(QStringLiteral("bt_Export"));
    // A hidden button would lose its shortcut in Qt, so this one stays visible at zero height, and
    // without focus the Tab key does not stop on it.
    bt_Export->setMaximumHeight(0);
    bt_Export->setFocusPolicy(Qt::NoFocus);
    connect(bt_Export, &QPushButton::clicked, this, [this] { ExportFiles(); });
    body->addWidget(bt_Export);

    fr_Sele = new QGroupBox(QStringLiteral(" &Selectati "), this);
    fr_Sele->setObjectName(QStringLiteral("fr_Sele"));
    auto* sele = new QVBoxLayout(fr_Sele);
    lb_LunAn = new QLabel(fr_Sele);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    sele->addWidget(lb_LunAn);
    const char* captions[] = {"Anexa CAP1 (asigurati)", "Anexa CAP2 (angajator)"};
    for (int i = 0; i < 2; ++i) {
        DBck_Fis[i] = new QCheckBox(QLatin1String(captions[i]), fr_Sele);
        DBck_Fis[i]->setObjectName(QStringLiteral("DBck_Fis(%1)").arg(i));
        DBck_Fis[i]->setChecked(true);
        // Brings the box's focus events to eventFilter, which does the shading.
        DBck_Fis[i]->installEventFilter(this);
        sele->addWidget(DBck_Fis[i]);
    }
    body->addWidget(fr_Sele);
}

// The busy state set here is cleared on the success path and on the failure paths alike; a new
// exit must clear it too, or the shell would stay marked busy.
bool frmC_ExDecSom::Init(int aTipDecl) {
    try {
        action_ = aTipDecl;
        wfZorvexInterface::SetBusy(true);
        wfZorvexInterface::SetTextLCD(QStringLiteral("Se incarca macheta de export a declaratiilor Somaj..."));
        FormLoad();
        // Has to follow FormLoad, because fr_Sele is null before it.
        PaintBackground({this, fr_Sele});
        CommonObjPropHnd::CenterForm(this);
        if (!loaded_) {
            wfZorvexInterface::SetTextLCD(QStringLiteral("Eroare la incarcarea machetei de export a declaratiilor Somaj ..."));
            wfZorvexInterface::SetBusy(false);
            return false;
        }
        FinishLoad(QStringLiteral("Incarcarea machetei de export a declaratiilor Somaj finalizata..."));
        wfZorvexInterface::SetBusy(false);
        return true;
    } catch (const corvalt::Error& e) {
        wfZorvexInterface::SetBusy(false);
        tell(QStringLiteral("Eroare la incarcarea machetei Export fisiere Somaj ..."), 16, e.numberAndDescription());
        return false;
    }
}

// Empty before the window is loaded, since the label does not exist yet.
QString frmC_ExDecSom::periodLabel() const {
    return lb_LunAn ? lb_LunAn->text() : QString();
}

void frmC_ExDecSom::FormLoad() {
    Host().logDebug(QStringLiteral("Ofrm_ExDecSom::FormLoad"));
    buildControls();
    // Events stay off while the action list is being filled and come back on before the host is
    // told that the window is active.
    Actions()->DisableEvents = true;
    Actions()->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    Actions()->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    Actions()->Append(QStringLiteral("actExport"), 124, QStringLiteral("&Export"), false, true, true);
    Actions()->DisableEvents = false;
    TellHostActive();
    lb_LunAn->setText(QStringLiteral(" ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      QStringLiteral(" ") + (InArh ? QStringLiteral("(A) ") : QString()));
    setWindowTitle(QStringLiteral("Export declaratii SOMAJ - ") + GCf_DenUnit.toText());
    // Set as the last real step, so an error thrown earlier leaves it false.
    loaded_ = true;
    Host().logDebug(QStringLiteral("Ofrm_ExDecSom::FormLoad - exit"));
}

bool frmC_ExDecSom::eventFilter(QObject* watched, QEvent* event) {
    for (QCheckBox* b : DBck_Fis)
        if (watched == b) ShadeFocus(*this, *b, *event);
    return wfForm::eventFilter(watched, event);
}

bool frmC_ExDecSom::QueryUnload() {
    Host().logDebug(QStringLiteral("Ofrm_ExDecSom::QueryUnload"));
    return true;
}

void frmC_ExDecSom::Actions_OnExecute(wfAction* action) {
    if (action->Name() == QLatin1String("actExport")) {
        ExportFiles();
        if (isVisible()) activateWindow();
        return;
    }
    // Help and exit are left to the base class. After an exit the window is on its way out, so it
    // is not brought to the front again.
    wfForm::Actions_OnExecute(action);
    if (action->Name() != QLatin1String("actCancel") && isVisible()) activateWindow();
}

// Turns the result codes into messages: 0 names the file written, 2 reports the failure, and 1
// adds nothing because the export has already told the user it was given up.
void frmC_ExDecSom::ExportFiles() {
    if (!DBck_Fis[0]->isChecked() && !DBck_Fis[1]->isChecked()) {
        tell(QStringLiteral("Nu ati selectat nici un fisier pentru export ...\rTrebuie bifata cel putin o optiune."), 48);
        return;
    }
    // Each annex on its own: a failure or a cancel of CAP1 does not stop CAP2.
    if (DBck_Fis[0]->isChecked()) {
        const int r = Exp_A1();
        // written_ holds one path for both annexes, so it has to be read before the next export
        // replaces it.
        if (r == 0) tell(modDecITM::CreatedText(written_), 64);
        if (r == 2) tell(QStringLiteral("Eroare la exportul fisierului CAP1.DBF."), 16);
    }
    if (DBck_Fis[1]->isChecked()) {
        const int r = Exp_A2();
        if (r == 0) tell(modDecITM::CreatedText(written_), 64);
        if (r == 2) tell(QStringLiteral("Eroare la exportul fisierului CAP2.DBF."), 16);
    }
}

int frmC_ExDecSom::Exp_A1() {
    // The authority's program reads the chapters by their names: the name stays, the
    // folder proposed is the month's.
    const QString path = modDecITM::ChooseSaveFolderPath(QStringLiteral("Salvare anexa CAP1"), QStringLiteral("CAP1.DBF"),
                                                         QStringLiteral("DBF"));
    // Only the folder of the chosen path counts: for D:\decl\martie.dbf the target is CAP1.dbf in
    // D:\decl. An empty answer from the dialog or from FileToWrite is treated alike, as giving up.
    const QString target =
        path.isEmpty() ? QString() : modDecITM::FileToWrite(QFileInfo(path).absolutePath(), QStringLiteral("CAP1.dbf"));
    if (target.isEmpty()) {
        tell(QStringLiteral("Ati renuntat la exportul anexei A1 ..."), 64);
        return 1;
    }
    try {
        const modDBF::DBFLayout layout = modDecSom::GetStruDecSom_1();
        // Layout and rows are fetched before folder_ changes, so an error here leaves CAP2 with
        // the folder of the earlier export.
        auto rows = modDecSom::GetRcsDecSom_1();
        // The folder of the chosen path; the name typed there is not used.
        folder_ = QDir::toNativeSeparators(QFileInfo(path).absolutePath());
        if (!folder_.endsWith(QDir::separator())) folder_ += QDir::separator();
        written_ = target;
        // The rows must match the layout fetched with them. A false from the writer becomes 2, the
        // same code as a caught error.
        return modDBF::CreaDBF(layout, rows, folder_, QFileInfo(target).fileName()) ? 0 : 2;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la exportul anexei A1 - Ofrm_ExDecSom::Exp_A1"), e.numberAndDescription());
        tell(QStringLiteral("Eroare la exportul anexei A1 ..."), 16);
        return 2;
    }
}

int frmC_ExDecSom::Exp_A2() {
    // CAP2 goes beside CAP1 without a dialog of its own; a file of another month there is
    // replaced only on the clerk's Da all the same.
    QString name = QStringLiteral("CAP2.dbf");
    if (!folder_.isEmpty()) {
        // Reuses the folder kept by Exp_A1, which is why CAP1 has to be exported first when both
        // are ticked. An empty target means the user refused the replacement, and nothing is
        // written.
        const QString target = modDecITM::FileToWrite(folder_, name);
        if (target.isEmpty()) {
            tell(QStringLiteral("Ati renuntat la exportul anexei CAP2 ..."), 64);
            return 1;
        }
        name = QFileInfo(target).fileName();
        written_ = target;
    }
    try {
        const modDBF::DBFLayout layout = modDecSom::GetStruDecSom_2();
        auto rows = modDecSom::GetRcsDecSom_2();
        return modDBF::CreaDBF(layout, rows, folder_, name) ? 0 : 2;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare la exportul anexei CAP2 - Ofrm_ExDecSOM::Exp_A2"), e.numberAndDescription());
        Host().messageBox(QStringLiteral("Eroare la exportul anexei CAP2 ..."), kTitle, 16);
        return 2;
    }
}

}  // namespace corvalt::declarations
