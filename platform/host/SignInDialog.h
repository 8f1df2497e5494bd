// The sign-in dialog of the server option: account and password. The password
// field never echoes and its text is cleared when the dialog goes.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;

namespace corvalt::host {

class SignInDialog : public QDialog {
    Q_OBJECT
public:
    SignInDialog(const QString& account, const QString& error, QWidget* parent = nullptr);
    ~SignInDialog() override;

    QString account() const;
    QString password() const;

    // Shows the dialog; false when the user gives up.
    static bool ask(QString& account, QString& password, const QString& error, QWidget* parent = nullptr);

private:
    QLineEdit* account_;
    QLineEdit* password_;
    QLabel* error_;
};

}  // namespace corvalt::host
