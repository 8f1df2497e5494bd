/*
 * Runs a challenge-and-answer window: it shows a random code, derives the answer that belongs to
 * it and compares what the clerk types with that. Init draws the code first and then fills the
 * window, because FormLoad copies the code into the read-only box. Code and expected answer stay
 * in two members until the next Init, so each check in between is made against the same pair. The
 * generate action and the button both lead to VerifParola.
 */
#include "month/frmC_GenScrDezArh.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageAuthenticationCode>
#include <QPushButton>
#include <QRandomGenerator>
#include <QVBoxLayout>

#include <exception>

#include "platform/host/HostUtilities.h"
#include "platform/host/ZorvexHost.h"
#include "platform/value/Error.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::month {

namespace {

const QString kCrCr = QStringLiteral("\r\r");
// Needs a 64-bit type: ten digits go up to 9999999999, past the 32-bit limit of 4294967295.
constexpr quint64 kTenDigits = 10000000000ULL;

// Keeps the last ten decimal digits and pads with zeros on the left, so the length is always ten:
// 12345678901234 gives "5678901234" and 42 gives "0000000042".
QString tenDigits(quint64 n) {
    return QStringLiteral("%1").arg(n % kTenDigits, 10, 10, QLatin1Char('0'));
}

// The installation's key; empty without a host or a setting.
QByteArray installationKey() {
    auto* host = corvalt::host::ZorvexHost::instance();
    return host ? host->settings().restoreKey().toUtf8() : QByteArray();
}

}  // namespace

frmC_GenScrDezArh::frmC_GenScrDezArh(QWidget* parent) : wfForm(parent) {
    setObjectName(QStringLiteral("frmC_GenScrDezArh"));
    setWindowTitle(QStringLiteral("Generare script dezarhivare"));
    auto* layout = new QVBoxLayout(this);
    lb_LunAn = new QLabel(this);
    lb_LunAn->setObjectName(QStringLiteral("lb_LunAn"));
    lb_LunAn->setAlignment(Qt::AlignRight);
    layout->addWidget(lb_LunAn);
    fr_Pass = new QGroupBox(QStringLiteral(" &Introduceti parola "), this);
    fr_Pass->setObjectName(QStringLiteral("fr_Pass"));
    auto* row = new QHBoxLayout(fr_Pass);
    for (int i = 0; i < 2; ++i) {
        DBtx_Pass[i] = new QLineEdit(fr_Pass);
        DBtx_Pass[i]->setObjectName(QStringLiteral("DBtx_Pass(%1)").arg(i));
        row->addWidget(DBtx_Pass[i]);
    }
    // Box 0 holds the challenge and takes no focus, so typing goes to box 1, the one VerifParola
    // reads.
    DBtx_Pass[0]->setReadOnly(true);
    DBtx_Pass[0]->setFocusPolicy(Qt::NoFocus);
    layout->addWidget(fr_Pass);
    // Out of sight above the window: a click on it checks the answer as F13 does.
    bt_GenScr = new QPushButton(QStringLiteral("&Generare"), this);
    bt_GenScr->setObjectName(QStringLiteral("bt_GenScr"));
    bt_GenScr->setFocusPolicy(Qt::NoFocus);
    connect(bt_GenScr, &QPushButton::clicked, this, &frmC_GenScrDezArh::VerifParola);
}

frmC_GenScrDezArh::~frmC_GenScrDezArh() {
    Host().logDebug(QStringLiteral("frm_GenScrDezArh::Form_Terminate"));
}

QString frmC_GenScrDezArh::AnswerFor(const QString& challenge, const QByteArray& key) {
    // HMAC would also compute a value for an empty key, so this case returns early; VerifParola
    // takes the empty string as "no right answer".
    if (key.isEmpty()) return QString();
    // The digits are hashed as text, leading zeros included, so "0000000042" and "42" have
    // different answers. SHA-256 gives 32 bytes, enough for the eight read below.
    const QByteArray mac =
        QMessageAuthenticationCode::hash(challenge.toLatin1(), key, QCryptographicHash::Sha256);
    quint64 n = 0;
    // The first byte ends up highest: 0x01 then 0x02 gives 0x0102 after two rounds. The quint8
    // cast keeps a byte of 0x80 or more from being sign-extended over the bits already gathered.
    for (int i = 0; i < 8; ++i) n = (n << 8) | quint8(mac[i]);
    return tenDigits(n);
}

void frmC_GenScrDezArh::GenCodVerif() {
    // The bound is exclusive, so the draw runs from 0 to 9999999999 and tenDigits only adds the
    // padding.
    codAfisat_ = tenDigits(QRandomGenerator::system()->bounded(kTenDigits));
    raspunsAsteptat_ = AnswerFor(codAfisat_, installationKey());
}

bool frmC_GenScrDezArh::Init() {
    try {
        GenCodVerif();
        FormLoad();
        return true;
    } catch (const std::exception& e) {
        // A corvalt::Error brings its own number and description; other exceptions are shown with
        // number 0 and their what() text.
        const auto* err = dynamic_cast<const corvalt::Error*>(&e);
        Host().messageBox(QStringLiteral("Eroare la incarcarea machetei de Generare script dezarhivare ...") + kCrCr +
                              (err ? err->numberAndDescription() : QStringLiteral("0 - ") + QString::fromUtf8(e.what())),
                          kTitle, 16);
        return false;
    }
}

void frmC_GenScrDezArh::FormLoad() {
    wfZorvexInterface::SetBusy(true);
    Host().logDebug(QStringLiteral("--> frm_GenScrDezArh::FormLoad"));
    Actions()->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    Actions()->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    Actions()->Append(QStringLiteral("actGenerare"), 124, QStringLiteral("&Generare"), false, true, true);
    lb_LunAn->setText(QStringLiteral(" ") + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                      QStringLiteral(" ") + (InArh ? QStringLiteral("(A) ") : QString()));
    setWindowTitle(QStringLiteral("Generare script dezarhivare - ") + GCf_DenUnit.toText());
    const int32_t bgr = modGenerals::RowColor(-1);
    // The colour is packed with red in the lowest byte: 0x0080FFFF gives red 255, green 255 and
    // blue 128.
    const QColor yellow(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
    for (QWidget* w : {static_cast<QWidget*>(this), static_cast<QWidget*>(fr_Pass)}) {
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, yellow);
        w->setPalette(pal);
        w->setAutoFillBackground(true);
    }
    // The button is in no layout, so nothing moves it back. With a height hint of 30 it goes to y
    // = -130, its lower edge 100 pixels above the window's top.
    bt_GenScr->move(0, -bt_GenScr->sizeHint().height() - 100);
    DBtx_Pass[0]->setText(codAfisat_);
    CommonObjPropHnd::CenterForm(this);
    FinishLoad(QStringLiteral("Incarcarea machetei de generare script devarhivare finalizata..."));
    Actions()->show();
    Host().logDebug(QStringLiteral("<-- frm_GenScrDezArh::FormLoad"));
    wfZorvexInterface::SetBusy(false);
}

// The comparison is on text: blanks around the answer are dropped, but leading zeros must be
// typed. A mismatch does not draw a new challenge.
void frmC_GenScrDezArh::VerifParola() {
    // Without a key there is no right answer, the empty one included.
    if (raspunsAsteptat_.isEmpty() || DBtx_Pass[1]->text().trimmed() != raspunsAsteptat_)
        Host().messageBox(QStringLiteral("Parola incorecta ...") + kCrCr +
                              QStringLiteral("Nu veti putea genera scriptul de readucere din arhiva a lunii anterioare."),
                          kTitle, 16);
}

void frmC_GenScrDezArh::Actions_OnExecute(wfAction* action) {
    // The name is copied before the base handler runs, so the test after it does not touch the
    // action again.
    const QString name = action->Name();
    wfForm::Actions_OnExecute(action);
    if (name == QLatin1String("actGenerare") || name == QLatin1String("actHelp")) bxActivateWindow(this);
}

void frmC_GenScrDezArh::OnAction(wfAction* action) {
    if (action->Name() == QLatin1String("actGenerare")) VerifParola();
}

}  // namespace corvalt::month
