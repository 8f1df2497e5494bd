/*
 * Asks the user for an account and password in a modal dialog and hands both back through the
 * caller's variables. The static ask runs the whole course: it builds the dialog on the stack,
 * waits in exec, reads the fields while they still exist, and lets the destructor wipe the
 * password field.
 */
#include "platform/host/SignInDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace corvalt::host {

SignInDialog::SignInDialog(const QString& account, const QString& error, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SignInDialog"));
    setWindowTitle(QStringLiteral("Autentificare Corvalt"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    account_ = new QLineEdit(account, this);
    account_->setObjectName(QStringLiteral("txtAccount"));
    password_ = new QLineEdit(this);
    password_->setObjectName(QStringLiteral("txtPassword"));
    password_->setEchoMode(QLineEdit::Password);
    form->addRow(QStringLiteral("Utilizator:"), account_);
    form->addRow(QStringLiteral("Parola:"), password_);
    layout->addLayout(form);
    error_ = new QLabel(error, this);
    error_->setObjectName(QStringLiteral("lblError"));
    // Without this the label would guess the format, and an error text containing tags would be
    // rendered as markup.
    error_->setTextFormat(Qt::PlainText);
    error_->setWordWrap(true);
    error_->setVisible(!error.isEmpty());
    layout->addWidget(error_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("Conectare"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Renunt"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    (account.isEmpty() ? account_ : password_)->setFocus();
}

// The body runs before the base destructor deletes the child widgets, so password_ is still valid
// here.
SignInDialog::~SignInDialog() {
    password_->clear();
}

QString SignInDialog::account() const {
    return account_->text().trimmed();
}

// Not trimmed, unlike the account: blanks at either end may belong to the password.
QString SignInDialog::password() const {
    return password_->text();
}

// `account` goes in as the prefill and comes out trimmed; on cancel both variables keep their
// values.
bool SignInDialog::ask(QString& account, QString& password, const QString& error, QWidget* parent) {
    SignInDialog dialog(account, error, parent);
    if (dialog.exec() != QDialog::Accepted) return false;
    account = dialog.account();
    password = dialog.password();
    return true;
}

}  // namespace corvalt::host
