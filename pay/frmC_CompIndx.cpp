/*
 * Raises the salaries of one unit for the working month, by a fixed sum or by a percentage, and
 * rounds the results. The window has two stages, choosing the kind and entering the value, and the
 * captions of its two actions record which one is current. Init reads the salaries into the grid,
 * SelIndx opens the entry and RenIndx goes back. RunIndx asks twice, holds the month, reads the
 * salaries again and rewrites them in one transaction. The grid is the working store, so it must
 * be filled afresh before each run.
 */
#include "pay/frmC_CompIndx.h"

#include <QComboBox>
#include <QEventLoop>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QRegularExpressionValidator>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/MonthDoor.h"
#include "shell/MonthWork.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::pay {

using corvalt::Value;

namespace {

// The work as another clerk's refusal names it while the salaries are rewritten.
const QString kWork = QStringLiteral("Compensare - indexare");
constexpr int kYes = 6;
// The order counts: percentChosen takes the second row for the percentage.
const char* const kKinds[] = {"Indexare in suma fixa", "Indexare in procente"};
const char* const kSmallSteps[] = {"1", "5", "10", "50", "100"};
const char* const kLargeSteps[] = {"500", "1000", "5000", "10000", "50000", "100000", "500000", "1000000"};
// The position in this list is the mode number handed to modGenerals::Rot, so entries cannot be
// reordered or inserted freely.
const char* const kModes[] = {"rotunjire simpla", "rotunjire inversa", "trunchiere", "majorare"};

}  // namespace

frmC_CompIndx::frmC_CompIndx(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_CompIndx"));
    setWindowTitle(QStringLiteral("Compensare - indexare"));
    build();
}

frmC_CompIndx::~frmC_CompIndx() {
    Host().logDebug(QStringLiteral("frm_CompIndx:Form_Terminate"));
}

// Creates all the controls at once. The entry fields and the progress bar start hidden, and the
// later stages only show or hide them.
void frmC_CompIndx::build() {
    auto* layout = new QVBoxLayout(this);
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    lb_LunAn->setAlignment(Qt::AlignRight);
    layout->addWidget(lb_LunAn);

    auto* choice = new QGridLayout();
    ls_CompIndx = new QListWidget(this);
    ls_CompIndx->setObjectName(QStringLiteral("ls_CompIndx"));
    for (const char* k : kKinds) ls_CompIndx->addItem(QLatin1String(k));
    // A double click opens the entry just as the confirm action does in the first stage.
    connect(ls_CompIndx, &QListWidget::itemDoubleClicked, this, [this] { SelIndx(); });
    choice->addWidget(ls_CompIndx, 0, 0, 3, 1);
    lb_ceva = new QLabel(this);
    lb_ceva->setObjectName(QStringLiteral("lb_ceva"));
    DBtx_Ceva = new QLineEdit(this);
    DBtx_Ceva->setObjectName(QStringLiteral("DBtx_Ceva"));
    lb_Rot = new QLabel(QStringLiteral("Rotunjit la :"), this);
    lb_Rot->setObjectName(QStringLiteral("lb_Rot"));
    cb_Rot = new QComboBox(this);
    cb_Rot->setObjectName(QStringLiteral("cb_Rot"));
    lb_ModRot = new QLabel(QStringLiteral("Mod rotujire :"), this);
    lb_ModRot->setObjectName(QStringLiteral("lb_ModRot"));
    cb_ModRot = new QComboBox(this);
    cb_ModRot->setObjectName(QStringLiteral("cb_ModRot"));
    choice->addWidget(lb_ceva, 0, 1);
    choice->addWidget(DBtx_Ceva, 0, 2);
    choice->addWidget(lb_Rot, 1, 1);
    choice->addWidget(cb_Rot, 1, 2);
    choice->addWidget(lb_ModRot, 2, 1);
    choice->addWidget(cb_ModRot, 2, 2);
    layout->addLayout(choice);

    DBGrid1 = new QTableWidget(this);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setColumnCount(2);
    DBGrid1->setHorizontalHeaderLabels({QStringLiteral("PMarca"), QStringLiteral("Salar")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(DBGrid1);
    for (int i = 0; i < 2; ++i) {
        lb_text[i] = new QLabel(this);
        lb_text[i]->setObjectName(QStringLiteral("lb_text(%1)").arg(i));
        layout->addWidget(lb_text[i]);
    }
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setRange(0, 100);
    layout->addWidget(ProgressBar1);
    for (QWidget* w : entry()) w->hide();
    ProgressBar1->hide();
}

// The two captions given here mark the choosing stage, and Actions_OnExecute compares against
// these exact words.
bool frmC_CompIndx::Init() {
    Actions()->Append(QStringLiteral("actConfirm"), 120, QStringLiteral("Selectez"), false, true, true);
    Actions()->Append(QStringLiteral("actRenunt"), 121, QStringLiteral("Iesire"), false, true, true);
    lb_LunAn->setText(modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")));
    setWindowTitle(windowTitle() + QStringLiteral(" - ") + GCf_DenUnit.toText());
    GetRcsSalar();
    lb_text[0]->setText(QStringLiteral("Doriti recalculul salariilor ?"));
    lb_text[1]->setText(QStringLiteral("..."));
    ls_CompIndx->setCurrentRow(0);
    for (const char* s : kSmallSteps) cb_Rot->addItem(QLatin1String(s));
    // The larger steps are offered only when GCf_InRon is 0. The step is later parsed from the
    // item's text, so the entries must stay plain numbers.
    if (GCf_InRon == 0)
        for (const char* s : kLargeSteps) cb_Rot->addItem(QLatin1String(s));
    cb_Rot->setCurrentIndex(0);
    for (const char* m : kModes) cb_ModRot->addItem(QLatin1String(m));
    cb_ModRot->setCurrentIndex(0);
    CommonObjPropHnd::CenterForm(this);
    wfZorvexInterface::SetItemState(aCod(), 1);
    FinishLoad();
    return true;
}

// Only the unit's rows of the working month: a salary raise is the month's.
void frmC_CompIndx::GetRcsSalar() {
    // Old rows go first, so a query that fails leaves an empty grid and not outdated salaries.
    DBGrid1->setRowCount(0);
    opened_ = false;
    try {
        auto rs = DBConn->Execute(
            QStringLiteral("SELECT pCorvalt.Marca AS PMarca, Salar FROM pCorvalt WHERE Cod_Unit=%1 AND Anul=%2 "
                           "AND Luna=%3 ORDER BY Marca")
                .arg(CCod_Unit)
                .arg(GCf_A_s)
                .arg(GCf_L_s));
        if (!rs) return;
        // Set before the rows are read, so that RunIndx can tell a query that gave no recordset
        // from a month without employees.
        opened_ = true;
        for (; !rs->Eof(); rs->MoveNext()) {
            const int row = DBGrid1->rowCount();
            DBGrid1->insertRow(row);
            // The cells keep the number and the salary as text, and RunIndx builds its updates
            // from them.
            DBGrid1->setItem(row, 0, new QTableWidgetItem(rs->Fields()->Item(0)->Value().toText()));
            DBGrid1->setItem(row, 1, new QTableWidgetItem(rs->Fields()->Item(1)->Value().toText()));
        }
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("frm_CompIndx::GetRcsSalar"), e.description());
    }
}

// The fields shown and hidden together as the window changes stage.
std::vector<QWidget*> frmC_CompIndx::entry() const {
    return {lb_ceva, DBtx_Ceva, lb_Rot, cb_Rot, lb_ModRot, cb_ModRot};
}

bool frmC_CompIndx::percentChosen() const {
    return ls_CompIndx->currentRow() == 1;
}

// Moves to the entry stage. The new captions make the next confirm run the indexation, and the
// list is disabled so that the kind cannot change under a value typed for the other one.
void frmC_CompIndx::SelIndx() {
    Actions()->Item(QStringLiteral("actConfirm"))->setCaption(QStringLiteral("Confirm"));
    Actions()->Item(QStringLiteral("actRenunt"))->setCaption(QStringLiteral("Renunt"));
    ls_CompIndx->setEnabled(false);
    if (percentChosen()) {
        lb_ceva->setText(QStringLiteral("Procent :"));
        // Five characters leave room for a value such as 12.50.
        DBtx_Ceva->setMaxLength(5);
        // No minus sign: a percentage only raises.
        DBtx_Ceva->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), DBtx_Ceva));
        DBtx_Ceva->setText(QStringLiteral("0.00"));
    } else {
        lb_ceva->setText(QStringLiteral("Suma fixa :"));
        // The minus sign counts among the seven characters, so the range is -999999 to 9999999.
        DBtx_Ceva->setMaxLength(7);
        // No decimal point: a whole sum, possibly negative.
        DBtx_Ceva->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]*")), DBtx_Ceva));
        DBtx_Ceva->setText(QStringLiteral("0"));
    }
    for (QWidget* w : entry()) w->show();
    DBtx_Ceva->setFocus();
    DBtx_Ceva->selectAll();
    Actions()->show();
}

// Returns to the choosing stage by undoing what SelIndx set. The typed value may stay in the
// hidden field, since SelIndx resets it on the next entry.
void frmC_CompIndx::RenIndx() {
    Actions()->Item(QStringLiteral("actConfirm"))->setCaption(QStringLiteral("Selectez"));
    Actions()->Item(QStringLiteral("actRenunt"))->setCaption(QStringLiteral("Iesire"));
    ls_CompIndx->setEnabled(true);
    ls_CompIndx->setFocus();
    for (QWidget* w : entry()) w->hide();
    Actions()->show();
}

// A percentage is added to the whole: 1000 with 7.5 gives 107.5 x 1000 / 100 = 1075. A fixed sum
// is simply added, so 1000 with -50 gives 950. Rounding comes last and acts on the raised salary,
// not on the raise.
double frmC_CompIndx::CalcIndx(double salar, bool percent, double value, int mode, double step) {
    const double raised = percent ? (100.0 + value) * salar / 100.0 : salar + value;
    return modGenerals::Rot(Value(raised), int16_t(mode), Value(step));
}

// The result tells the caller whether to close the window. It is true after success, a declined
// question, a lack of rows or an ordinary error, and false when the month could not be held or its
// door refused, so that the clerk can try again.
bool frmC_CompIndx::RunIndx() {
    const auto noRows = [this] {
        if (!opened_) {
            Host().messageBox(QStringLiteral("Nu s-a returnat nici un recordset..."), kTitle, 48);
            return true;
        }
        if (DBGrid1->rowCount() == 0) {
            Host().messageBox(QStringLiteral("Nu sunt persoane in salarizare..."), kTitle, 48);
            return true;
        }
        return false;
    };
    if (noRows()) return true;
    // A month another clerk's work holds is told before the questions.
    if (!shell::HoldWorkingMonth(kWork)) return false;
    // The value and the step are copied now, so the questions, the progress text and the
    // calculation use the same entry.
    const QString d = DBtx_Ceva->text().trimmed();
    const QString s = cb_Rot->currentText().trimmed();
    const bool percent = percentChosen();
    const QString first = percent ? QStringLiteral("Doriti indexarea salarului in procent : ") + d
                                  : QStringLiteral("Doriti indexarea salarului in suma fixa : ") + d;
    const QString tail = kCr + kCr + QStringLiteral("rotunjit la : ") + s + QStringLiteral(" ?");
    // The second question is asked only after a yes to the first. It repeats the text with a
    // lower-case first letter behind its opening word, and any other answer ends the run before a
    // salary is touched.
    if (Host().messageBox(first + tail, kTitle, 4 + 256 + 32) != kYes ||
        Host().messageBox(QStringLiteral("Sigur ") + first.left(1).toLower() + first.mid(1) + tail, kTitle,
                          4 + 256 + 32) != kYes) {
        Host().messageBox(QStringLiteral("Ati renuntat ..."), kTitle, 64);
        return true;
    }
    // The month is held while its salaries are rewritten, and let go of however the
    // indexation ends.
    const std::unique_ptr<shell::HeldMonth> held = shell::HoldWorkingMonth(kWork);
    // The hold tested before the questions was let go at once, so another work may have taken the
    // month while they were open.
    if (!held) return false;
    // Each salary raised from what the month holds now: a work that held the month
    // since the window read it (an import of its work place) may have rewritten it.
    GetRcsSalar();
    // The fresh reading can come back empty or fail, so the test made at the start is repeated.
    if (noRows()) return true;
    const int n = DBGrid1->rowCount();
    for (QWidget* w : entry()) w->hide();
    ls_CompIndx->hide();
    ProgressBar1->show();
    lb_text[0]->setText(ls_CompIndx->currentItem()->text() + QStringLiteral(" : ") + d +
                        QStringLiteral(" - rotunjit la : ") + s + QStringLiteral(" lei"));
    lb_text[1]->setText(QStringLiteral("Va rugam sa asteptati..."));
    wfZorvexInterface::SetBusy(true);
    // Text that is no number, such as an empty field, counts as 0. The salaries are then not
    // raised, but they are still rounded to the chosen step.
    const double value = d.toDouble();
    const int mode = cb_ModRot->currentIndex();
    const double step = s.toDouble();
    bool began = false;
    try {
        // One transaction covers all the rows, so a failure halfway does not leave some employees
        // raised and others not.
        DBConn->BeginTrans();
        began = true;
        for (int row = 0; row < n; ++row) {
            const double salar = DBGrid1->item(row, 1)->text().toDouble();
            const double raised = CalcIndx(salar, percent, value, mode, step);
            // Written without decimals, which loses nothing because the steps offered are whole
            // numbers.
            const QString text = QString::number(raised, 'f', 0);
            DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET Salar=%1 WHERE Cod_Unit=%2 AND Anul=%3 AND "
                                           "Luna=%4 AND Marca=%5")
                                .arg(text)
                                .arg(CCod_Unit)
                                .arg(GCf_A_s)
                                .arg(GCf_L_s)
                                .arg(DBGrid1->item(row, 0)->text().trimmed()));
            // The grid follows each update before the commit, so after a rollback it must be read
            // again.
            DBGrid1->item(row, 1)->setText(text);
            // The percentage counts finished rows and is cut to a whole number: 3 of 8 gives 37,
            // and the last row gives 100.
            ProgressBar1->setValue(int((row + 1) * 100.0 / n));
        }
        DBConn->CommitTrans();
    } catch (const corvalt::Error& e) {
        // A rollback makes sense only if the transaction was opened. Its own failure is swallowed
        // so that the first error is the one reported.
        if (began) {
            try {
                DBConn->RollbackTrans();
            } catch (...) {
            }
        }
        wfZorvexInterface::SetBusy(false);
        // Replaces the raised figures in the grid by those in the table before either way of
        // ending.
        GetRcsSalar();
        // Refused by the month's door: told in its words, the entry shown again as the
        // clerk left it, for another try.
        if (shell::TellIfDoorRefused(e, kTitle)) {
            showEntry();
            return false;
        }
        Host().logError(QStringLiteral("Eroare frm_CompIndx::RunIndx"), e.description());
        Host().messageBox(QStringLiteral("Eroare la recalculul salariilor ...") + kCr + kCr + e.description() +
                              QStringLiteral(" - ") + QString::number(e.number()),
                          kTitle, 16);
        return true;
    }
    wfZorvexInterface::SetBusy(false);
    lb_text[1]->setText(QStringLiteral("Calcul finalizat"));
    // The local loop keeps the window painting for a second so that the final text can be read
    // before the caller closes it. Without a host there is no wait.
    if (!NoHost) {
        QEventLoop wait;
        QTimer::singleShot(1000, &wait, &QEventLoop::quit);
        wait.exec();
    }
    return true;
}

// Unlike RenIndx this stays in the entry stage: the typed value, the captions and the disabled
// list are left as they are, so the next confirm runs the indexation again.
void frmC_CompIndx::showEntry() {
    ProgressBar1->hide();
    ProgressBar1->setValue(0);
    lb_text[0]->setText(QStringLiteral("Doriti recalculul salariilor ?"));
    lb_text[1]->setText(QStringLiteral("..."));
    ls_CompIndx->show();
    for (QWidget* w : entry()) w->show();
    DBtx_Ceva->setFocus();
}

// Each action has two meanings, told apart by its caption: confirm selects or runs, the other one
// closes or steps back. Changing a caption in one place only would break this choice.
void frmC_CompIndx::Actions_OnExecute(wfAction* action) {
    const QString name = action->Name();
    const bool choosing = action->Caption() == QLatin1String(name == QLatin1String("actConfirm") ? "Selectez" : "Iesire");
    if (name == QLatin1String("actConfirm")) {
        if (choosing) {
            SelIndx();
        } else if (RunIndx()) {
            close();
            return;
        }
    } else if (name == QLatin1String("actRenunt")) {
        if (choosing) {
            // Events are switched off before closing, so the actions raise none while the window
            // goes away.
            Actions()->DisableEvents = true;
            close();
            return;
        }
        RenIndx();
    } else {
        wfForm::Actions_OnExecute(action);
        return;
    }
    // Reached only when the window stays open, after a change of stage or a run that is to be
    // tried again.
    bxActivateWindow(this);
}

}  // namespace corvalt::pay
