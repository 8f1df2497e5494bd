// The health-insurance forms read back from their PDF through the text tool against the
// texts written by hand (golden/ADEV_HEALTH.md): every printed line with its runs of
// blanks made one, the empty lines left out; the first page of each form kept as a
// picture.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QStandardPaths>

#include "lists/certificates/tests/adev_health_support.h"
#include "platform/value/testing/TestFolders.h"

namespace corvalt::lists::adevhealth {
namespace {

QStringList linesOf(const QString& text) {
    QStringList out;
    for (const QString& l : text.split(QLatin1Char('\n')))
        if (!l.simplified().isEmpty()) out << l.simplified();
    return out;
}

TEST_F(HealthFormTest, TheFormsReadAsWrittenByHand) {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
    struct Case {
        int type;
        int marca;
        int number;
        Options o;
        int signers;  // 0 none; 1 entry 1 left and entry 2 right, with the purpose; 2 entry 1 right
        const char* golden;
        const char* picture;  // the first page kept, or none
    };
    const Case cases[] = {
        {4, 41, 12, {true, false, true, false}, 1, "adev_san2016_41.txt", "adev_san2016_41.png"},
        {4, 42, 14, {false, false, false, true}, 0, "adev_san2016_42.txt", ""},
        {4, 43, 13, {}, 0, "adev_san2016_43.txt", ""},
        {4, 44, 15, {true, false, false, false}, 2, "adev_san2016_44.txt", ""},
        {10, 41, 12, {true, false, true, false}, 1, "adev_san2020_41.txt", "adev_san2020_41.png"},
        {10, 42, 14, {false, false, false, true}, 0, "adev_san2020_42.txt", ""},
        {10, 43, 13, {}, 0, "adev_san2020_43.txt", ""},
        {10, 44, 15, {true, false, false, false}, 2, "adev_san2020_44.txt", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        lists::frmC_Adev* w = openForm(c.type);
        ASSERT_TRUE(w);
        if (c.signers == 1) {
            signer(w, 1, QStringLiteral("Ionescu Maria"), QStringLiteral("Director"), true, false);
            signer(w, 2, QStringLiteral("Stanescu Stefan"), QStringLiteral("Contabil sef"), false, true);
        }
        if (c.signers == 2) signer(w, 1, QStringLiteral("Ionescu Maria"), QStringLiteral("Director"), false, true);
        const Shown s = print(
            w, c.type, c.marca, c.number, c.o,
            [&] {
                if (c.signers == 1)
                    control<QLineEdit>(w, QStringLiteral("Tx_Serv"))->setText(QStringLiteral("medicul de familie"));
            },
            true, QLatin1String(c.picture));
        QFile f(corvalt::testing::testFolder("CORVALT_LISTS_GOLDEN", "/") + QLatin1String(c.golden));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QStringList want = linesOf(QString::fromUtf8(f.readAll()));
        const QStringList got = linesOf(s.printed.pdfText);
        for (int i = 0; i < std::max(got.size(), want.size()); ++i)
            EXPECT_EQ(i < got.size() ? got[i] : QString(), i < want.size() ? want[i] : QString()) << "line " << i + 1;
        delete w;
        QApplication::processEvents();
    }
}

}  // namespace
}  // namespace corvalt::lists::adevhealth
