// The health-insurance forms read back from their PDF through the text tool against the
// texts written by hand (golden/ADEV_HEALTH.md): every printed line with its runs of
// blanks made one, the empty lines left out; the first page of each form kept as a
// picture.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QStandardPaths>

#include "lists/tests/adev_health_support.h"

namespace adevhealth {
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
        bool withSigners;
        const char* golden;
        const char* picture;  // the first page kept, or none
    };
    const Case cases[] = {
        {4, 41, 12, {true, false, true, false}, true, "adev_san2016_41.txt", "adev_san2016_41.png"},
        {4, 43, 13, {}, false, "adev_san2016_43.txt", ""},
        {10, 41, 12, {true, false, true, false}, true, "adev_san2020_41.txt", "adev_san2020_41.png"},
        {10, 43, 13, {}, false, "adev_san2020_43.txt", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.golden);
        lists::frmC_Adev* w = openForm(c.type);
        ASSERT_TRUE(w);
        if (c.withSigners) {
            signer(w, 1, QStringLiteral("Ionescu Maria"), QStringLiteral("Director"), true, false);
            signer(w, 2, QStringLiteral("Stanescu Stefan"), QStringLiteral("Contabil sef"), false, true);
        }
        const Shown s = print(
            w, c.type, c.marca, c.number, c.o,
            [&] {
                if (c.withSigners)
                    control<QLineEdit>(w, QStringLiteral("Tx_Serv"))->setText(QStringLiteral("medicul de familie"));
            },
            true, QLatin1String(c.picture));
        QFile f(QStringLiteral(CORVALT_LISTS_GOLDEN "/") + QLatin1String(c.golden));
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
}  // namespace adevhealth
