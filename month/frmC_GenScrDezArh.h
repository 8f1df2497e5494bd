// The restore-script window of the other utilities: a random ten-digit challenge, the
// answer the clerk types, and its check. The answer is derived from the challenge with
// the installation's key (the host's setting "restoreKey"): an HMAC-SHA256 of the
// challenge's digits, its first eight bytes read as an unsigned big-endian number,
// modulo 10^10, written with ten digits. With no key configured every answer is
// refused. A correct answer ends the action: no script is generated behind it.
#pragma once

#include <QByteArray>
#include <QString>

#include "shell/wfForm.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace corvalt::month {

class frmC_GenScrDezArh : public wfForm {
    Q_OBJECT
public:
    explicit frmC_GenScrDezArh(QWidget* parent = nullptr);
    ~frmC_GenScrDezArh() override;

    // Draws a new challenge and derives its answer; false after its error box.
    bool Init() override;
    // Checks the typed answer; a wrong one gets the stop box.
    void VerifParola();

    // The challenge shown, ten digits.
    QString CodAfisat() const { return codAfisat_; }
    // The answer that belongs to a challenge under a key; empty without a key.
    static QString AnswerFor(const QString& challenge, const QByteArray& key);

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAction(wfAction* action) override;

private:
    void GenCodVerif();
    void FormLoad();

    QString codAfisat_;
    QString raspunsAsteptat_;
    QGroupBox* fr_Pass = nullptr;
    QLineEdit* DBtx_Pass[2] = {nullptr, nullptr};
    QLabel* lb_LunAn = nullptr;
    QPushButton* bt_GenScr = nullptr;
};

}  // namespace corvalt::month
