// The bank files' tests share this: the clerk who answers the save dialog and the
// questions, and the month of the miscellaneous-lists window with a folder for the
// files, the Romanian setting, the module's clock and the server's date fixed.
#pragma once

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include "data/DBConnection.h"
#include "data/testing/ServerClock.h"
#include "lists/bank/frmC_CfgLstDive.h"
#include "lists/bank/modExBanci.h"
#include "lists/bank/modLsDive.h"
#include "lists/bank/tests/dive_support.h"
#include "lists/testing/ListFixture.h"
#include "platform/host/HalmereMessageBox.h"
#include "platform/widgets/testing/Answers.h"
#include "platform/value/Regional.h"

namespace corvalt::lists::bankfilestest {

using corvalt::Value;

// Answers the questions as the clerk would, where the program asks them (no window
// comes up): the save dialog with the next path (an empty one cancels it), the
// host's question before replacing a file with the next answer (true "Da"), a host
// box that only tells with its OK. A dialog or a question with no answer left fails
// the test. The question before a file that pays accounts whose check digits are
// wrong takes the next answer of `accounts` (true "Da"); with none left the clerk
// writes the file: the format tests pay made-up accounts. The program's own boxes go
// on to the answerer installed before.
class Clerk {
public:
    std::deque<QString> paths;
    std::deque<bool> replace;
    std::deque<bool> accounts;
    // The question before a file already in the folder is replaced takes the next
    // answer of `replaceFile` (true "Da"); with none left the clerk, who chose the file
    // in the dialog, says Da.
    std::deque<bool> replaceFile;
    QStringList fileQuestions;     // the replace questions answered
    QStringList accountQuestions;  // the accounts questions answered
    QStringList titles;     // of the save dialogs answered
    QStringList proposed;   // the file name each proposed
    QStringList questions;  // the host's boxes answered

private:
    std::optional<corvalt::widgets::Answer> answer(const corvalt::widgets::Question& q) {
        using corvalt::widgets::Answer;
        using corvalt::widgets::Question;
        if (q.kind != Question::Box) {
            titles << q.title;
            proposed << q.proposed;
            if (paths.empty()) {
                ADD_FAILURE() << "the save dialog \"" << q.title.toStdString() << "\" asked with no path left";
                return Answer{-1, QString()};
            }
            const QString path = paths.front();
            paths.pop_front();
            return Answer{-1, path};
        }
        if (q.boxName != QLatin1String(corvalt::host::kHalmereMessageBoxName)) return std::nullopt;
        if (q.text.startsWith(QStringLiteral("Contul nu este un IBAN corect"))) {
            accountQuestions << q.text;
            const bool yes = accounts.empty() || accounts.front();
            if (!accounts.empty()) accounts.pop_front();
            return Answer{int(q.buttons.indexOf(yes ? QStringLiteral("Da") : QStringLiteral("Nu"))), {}};
        }
        if (q.text.startsWith(QStringLiteral("Fisierul ")) && q.text.endsWith(QStringLiteral("Il inlocuiti?"))) {
            fileQuestions << q.text;
            const bool yes = replaceFile.empty() || replaceFile.front();
            if (!replaceFile.empty()) replaceFile.pop_front();
            return Answer{int(q.buttons.indexOf(yes ? QStringLiteral("Da") : QStringLiteral("Nu"))), {}};
        }
        questions << q.text;
        if (q.buttons.size() == 1) return Answer{0, {}};
        if (replace.empty()) {
            ADD_FAILURE() << "the question \"" << q.text.toStdString() << "\" asked with no answer left";
            return Answer{q.escapeButton, {}};
        }
        const bool yes = replace.front();
        replace.pop_front();
        return Answer{int(q.buttons.indexOf(yes ? QStringLiteral("Da") : QStringLiteral("Nu"))), {}};
    }
    corvalt::widgets::testing::AnswerScope scope_{[this](const corvalt::widgets::Question& q) { return answer(q); }};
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
    corvalt::codes::testing::ProgramBoxes boxes;
    corvalt::Regional regional_;
    std::unique_ptr<stravon::testing::FixedServerNow> server_;
};

}  // namespace corvalt::lists::bankfilestest
