// The bank files' tests share this: the clerk who answers the save dialog and the
// questions, and the month of the miscellaneous-lists window with a folder for the
// files, the Romanian setting, the module's clock and the server's date fixed.
#pragma once

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <deque>
#include "data/DBConnection.h"
#include "data/testing/ServerClock.h"
#include "lists/frmC_CfgLstDive.h"
#include "lists/modExBanci.h"
#include "lists/modLsDive.h"
#include "lists/tests/dive_support.h"
#include "lists/testing/ListFixture.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/value/Regional.h"

namespace bankfilestest {

using corvalt::Value;

// Answers the modal windows as the clerk would: the save dialog with the next path
// (an empty one presses Cancel), the question before replacing a file with the next
// answer (true "Da"), Qt's own question before replacing the chosen file with Yes.
class Clerk : public QObject {
public:
    Clerk() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
        timer_.start();
    }
    std::deque<QString> paths;
    std::deque<bool> replace;
    QStringList titles;     // of the save dialogs answered
    QStringList proposed;   // the file name each proposed
    QStringList questions;  // the replace questions answered

private:
    void tick() {
        // A box answered and gone: the next one is answered, even when the program
        // shows the same box again.
        if (question_ && !question_->isVisible()) question_ = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (!w->isVisible()) continue;
            if (w->objectName() == QLatin1String(corvalt::host::kHalmereMessageBoxName)) {
                // The letter's button is pressed with a short animation: once per box.
                if (w == question_) return;
                question_ = w;
                QStringList parts;
                for (QLabel* l : w->findChildren<QLabel*>())
                    if (!l->text().isEmpty()) parts << l->text();
                questions << parts.join(QLatin1Char('|'));
                // A box that only tells is closed with Esc (its OK).
                bool asks = false;
                for (QAbstractButton* b : w->findChildren<QAbstractButton*>())
                    if (b->text().contains(QStringLiteral("Da"))) asks = true;
                if (!asks) {
                    QTest::keyClick(w, Qt::Key_Escape);
                    return;
                }
                const bool yes = !replace.empty() && replace.front();
                if (!replace.empty()) replace.pop_front();
                QTest::keyClick(w, yes ? Qt::Key_D : Qt::Key_N);
                return;
            }
            if (auto* box = qobject_cast<QMessageBox*>(w)) {
                if (QAbstractButton* yes = box->button(QMessageBox::Yes)) yes->click();
                return;
            }
        }
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QFileDialog*>(w);
            if (!dialog || !dialog->isVisible()) continue;
            // Not answered again until the answer has closed it: a Return that the
            // dialog did not take (on a loaded machine it sometimes does not; the name
            // completer's list, shown once the folder is read, can take it) is pressed
            // again, and the next path waits for the next showing.
            if (dialog == answered_ && !closed_) {
                if (!pending_) press(dialog);
                continue;
            }
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            if (!name) continue;
            titles << dialog->windowTitle();
            proposed << name->text();
            const QString path = paths.empty() ? QString() : paths.front();
            if (!paths.empty()) paths.pop_front();
            if (path.isEmpty()) {
                dialog->reject();
                return;
            }
            name->setText(path);
            answered_ = dialog;
            answeredPath_ = path;
            closed_ = false;
            QObject::connect(dialog, &QDialog::finished, this, [this] { closed_ = true; },
                             Qt::SingleShotConnection);
            press(dialog);
            return;
        }
    }
    // Pressed once this answer has returned: the dialog may ask before it replaces
    // the file, and that question is answered by the next round.
    void press(QFileDialog* dialog) {
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) return;
        pending_ = true;
        QTimer::singleShot(0, name, [this, name] {
            if (name->text() != answeredPath_) name->setText(answeredPath_);
            QTest::keyClick(name, Qt::Key_Return);
            pending_ = false;
        });
    }
    QTimer timer_;
    QPointer<QFileDialog> answered_;
    QString answeredPath_;
    QPointer<QWidget> question_;
    bool pending_ = false;
    bool closed_ = true;
};

inline QByteArray cp(const char* latin) {
    return QByteArray(latin);
}

class BankFilesTest : public divetest::DiveMonthTest {
protected:
    void SetUp() override {
        DiveMonthTest::SetUp();
        regional_ = corvalt::Regional::current();
        corvalt::Regional::setCurrent(corvalt::Regional::romanian());
        modExBanci::Clock = [] { return corvalt::Date::fromYmd(2026, 3, 4); };
        server_ = std::make_unique<stravon::testing::FixedServerNow>(corvalt::Date::fromYmd(2026, 3, 5));
        ASSERT_TRUE(dir.isValid());
        // Nobody is paid through a bank until a test says so.
        exec("UPDATE pPerson SET CodBanca=NULL WHERE Cod_Unit=1");
    }
    void TearDown() override {
        server_.reset();
        modExBanci::Clock = {};
        corvalt::Regional::setCurrent(regional_);
        DiveMonthTest::TearDown();
    }
    static void exec(const char* sql) { DBConn->Execute(QString::fromUtf8(sql)); }
    // One employee of May 2024 paid through `bank`.
    static void pay(int marca, int bank, const char* name, const char* cnp, const char* account, const char* amount,
                    const char* salary = "0") {
        DBConn->Execute(QStringLiteral("UPDATE pPerson SET CodBanca=%1, CNP=%2, ContPers=%3 WHERE Cod_Unit=1 AND Marca=%4")
                            .arg(bank)
                            .arg(cnp ? QStringLiteral("'%1'").arg(QLatin1String(cnp)) : QStringLiteral("NULL"))
                            .arg(account ? QStringLiteral("'%1'").arg(QLatin1String(account)) : QStringLiteral("NULL"))
                            .arg(marca));
        DBConn->Execute(QStringLiteral("UPDATE pCorvalt SET Nume_Pren=%1, RestPlata=%2, Salar=%3 WHERE Cod_Unit=1 AND "
                                       "Anul=2024 AND Luna=5 AND Marca=%4")
                            .arg(name ? QStringLiteral("'%1'").arg(QString::fromUtf8(name)) : QStringLiteral("NULL"))
                            .arg(QLatin1String(amount))
                            .arg(QLatin1String(salary))
                            .arg(marca));
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QByteArray read(const QString& name) const {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
    }
    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files); }
    bool boxed(const QString& text) const {
        for (const QString& t : boxes.texts)
            if (t.contains(text)) return true;
        return false;
    }

    QTemporaryDir dir;
    codes::testing::ProgramBoxes boxes;
    corvalt::Regional regional_;
    std::unique_ptr<stravon::testing::FixedServerNow> server_;
};

}  // namespace bankfilestest
