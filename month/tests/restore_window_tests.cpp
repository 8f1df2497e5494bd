// The restore-script window, opened from the other utilities with Ctrl+F2 and answered
// with its keys: the challenge, the answer derived from the installation's key, and
// the refusals.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageAuthenticationCode>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>

#include "month/MonthWindows.h"
#include "month/frmC_GenScrDezArh.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/frmC_AlteUtil.h"
#include "shell/modApp.h"
#include "shell/tests/ShellTestSupport.h"

namespace corvalt::month {

namespace {

const QByteArray kKey = "cheia instalatiei de test";

// The answer as whoever hands it out computes it: HMAC-SHA256 of the challenge under
// the key, the first eight bytes as an unsigned big-endian number, modulo 10^10, ten
// digits.
QString answerOf(const QString& challenge, const QByteArray& key) {
    const QByteArray mac = QMessageAuthenticationCode::hash(challenge.toLatin1(), key, QCryptographicHash::Sha256);
    quint64 n = 0;
    for (int i = 0; i < 8; ++i) n = n * 256 + quint8(mac[i]);
    return QStringLiteral("%1").arg(n % 10000000000ULL, 10, 10, QLatin1Char('0'));
}

class RestoreWindowTest : public FixtureTest {
protected:
    HostSession session;

    // The host started with the settings file, with or without the key.
    void startHost(bool withKey) {
        RegisterMonthWindows();
        ASSERT_TRUE(session.dir.isValid());
        session.writeSettings(DBConn->ConnectionString());
        if (withKey) {
            QFile f(session.dir.filePath(QStringLiteral("corvalt-host.ini")));
            ASSERT_TRUE(f.open(QIODevice::Append));
            f.write("[Workspace]\nrestoreKey=" + kKey + "\n");
        }
        session.startHost();
        host.install();
        host.clear();
    }
    void TearDown() override {
        session.end();
        host.install();
        FixtureTest::TearDown();
    }

    // Opens the window from the other utilities with Ctrl+F2 and runs `inside` on it
    // while it is shown modally; then F10 closes it. False when it never showed.
    static bool throughUtilities(const std::function<void(frmC_GenScrDezArh*)>& inside) {
        frmC_AlteUtil utilities;
        if (!utilities.Init()) return false;
        utilities.show();
        QApplication::processEvents();
        namespace wt = corvalt::widgets::testing;
        wt::WindowWatch watch([] { return wt::activeModal<frmC_GenScrDezArh>(); },
                              [&inside](QWidget* w) {
                                  inside(static_cast<frmC_GenScrDezArh*>(w));
                                  press(w, Qt::Key_F10);
                              });
        utilities.setFocus();
        QTest::keyClick(&utilities, Qt::Key_F2, Qt::ControlModifier);
        utilities.close();
        return watch.acted() > 0;
    }
    static void press(QWidget* w, Qt::Key k) {
        QWidget* f = QApplication::focusWidget();
        QTest::keyClick(f && w->isAncestorOf(f) ? f : w, k);
        QApplication::processEvents();
    }
    static QLineEdit* box(frmC_GenScrDezArh* w, int i) {
        return w->findChild<QLineEdit*>(QStringLiteral("DBtx_Pass(%1)").arg(i));
    }
    static void answer(frmC_GenScrDezArh* w, const QString& text) {
        QLineEdit* typed = box(w, 1);
        typed->setFocus();
        typed->clear();
        QTest::keyClicks(typed, text);
        press(w, Qt::Key_F13);  // host key 21, "&Generare"
    }
    int refusals() const {
        int n = 0;
        for (const auto& b : host.boxes)
            if (b.text.startsWith(QStringLiteral("Parola incorecta ..."))) ++n;
        return n;
    }
};

TEST_F(RestoreWindowTest, EachOpeningShowsANewTenDigitChallenge) {
    startHost(true);
    QStringList seen;
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(throughUtilities([&seen](frmC_GenScrDezArh* w) {
            EXPECT_EQ(box(w, 0)->text(), w->CodAfisat());
            EXPECT_TRUE(box(w, 0)->isReadOnly());
            seen << box(w, 0)->text();
        }));
    ASSERT_EQ(seen.size(), 3);
    for (const QString& c : seen) EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9]{10}$")).match(c).hasMatch()) << c.toStdString();
    EXPECT_NE(seen[0], seen[1]);
    EXPECT_NE(seen[1], seen[2]);
}

TEST_F(RestoreWindowTest, TheAnswerOfTheConfiguredKeyPasses) {
    startHost(true);
    ASSERT_TRUE(throughUtilities([this](frmC_GenScrDezArh* w) {
        const QString right = answerOf(w->CodAfisat(), kKey);
        const QString wrongDigit = right.left(9) + QChar(right[9] == QLatin1Char('0') ? '1' : '0');
        const struct {
            QString typed;
            bool passes;
        } cases[] = {
            {right, true},
            {QStringLiteral("  ") + right + QStringLiteral(" "), true},  // spaces around do not matter
            {wrongDigit, false},
            {right.left(9), false},
            {QString(), false},
            {answerOf(w->CodAfisat(), "another key"), false},
        };
        for (const auto& c : cases) {
            const int before = refusals();
            answer(w, c.typed);
            EXPECT_EQ(refusals() - before, c.passes ? 0 : 1) << c.typed.toStdString();
            EXPECT_TRUE(w->isVisible());  // the same challenge stays for the next try
        }
    }));
    ASSERT_FALSE(host.boxes.empty());
    EXPECT_EQ(host.boxes.back().text, QStringLiteral("Parola incorecta ...\r\rNu veti putea genera scriptul de "
                                                     "readucere din arhiva a lunii anterioare."));
}

TEST_F(RestoreWindowTest, WithoutAKeyEveryAnswerIsRefused) {
    startHost(false);
    ASSERT_TRUE(throughUtilities([this](frmC_GenScrDezArh* w) {
        for (const QString& typed : {answerOf(w->CodAfisat(), kKey), answerOf(w->CodAfisat(), QByteArray()), QString()})
            answer(w, typed);
        // The button above the window checks too.
        w->findChild<QPushButton*>(QStringLiteral("bt_GenScr"))->click();
    }));
    EXPECT_EQ(refusals(), 4);
}

// The key is never shown in the window nor written to the log.
TEST_F(RestoreWindowTest, TheKeyIsNotShownNorLogged) {
    startHost(true);
    ASSERT_TRUE(throughUtilities([](frmC_GenScrDezArh* w) {
        answer(w, QStringLiteral("1"));
        for (QLineEdit* e : w->findChildren<QLineEdit*>()) EXPECT_FALSE(e->text().contains(QString::fromLatin1(kKey)));
    }));
    for (const auto& b : host.boxes) EXPECT_FALSE(b.text.contains(QString::fromLatin1(kKey)));
    for (const auto& l : host.logs) {
        EXPECT_FALSE(l.message.contains(QString::fromLatin1(kKey)));
        EXPECT_FALSE(l.context.contains(QString::fromLatin1(kKey)));
    }
}

}  // namespace

}  // namespace corvalt::month
