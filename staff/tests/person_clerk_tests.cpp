// The personal-data window as a clerk works it, opened through the dispatcher: a
// hire typed with the keys (a wrong personal code first), the birth date and sex
// taken from the code, the dates left empty stored as no date, and the saved
// employee modified with F6 and saved again.
#include <gtest/gtest.h>

#include <QDir>

#include "staff/tests/PersonTestSupport.h"

namespace corvalt::staff {

namespace staff_test {
namespace {

class PersonClerk : public PersonWindowTest {
protected:
    QString focused() const {
        QWidget* f = QApplication::focusWidget();
        return f && f->parentWidget() ? f->parentWidget()->objectName() : QString();
    }
    // Types into the focused box and leaves it with `key`.
    void typeHere(const QString& typed, Qt::Key key = Qt::Key_Return) {
        QWidget* f = QApplication::focusWidget();
        ASSERT_TRUE(f);
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f, typed);
        QTest::keyClick(f, key);
        QApplication::processEvents();
    }
    // The dates of the row that no box of the hire gave.
    QStringList datesNotNull(int marca) const {
        QStringList given;
        for (const char* c : {"AI_DatEl", "AI_DatEx", "DataPrAnga", "DataVen", "DataUnit", "DataDurDet", "DataDemisie",
                              "DataPlec", "DataConfirmare"})
            if (!column(marca, QLatin1String(c)).isNull()) given << QLatin1String(c);
        return given;
    }
};

TEST_F(PersonClerk, AHireTypedWithTheKeysIsSavedAndModifiedWithF6) {
    open();
    press(Qt::Key_F8);
    ASSERT_EQ(window->mode(), staff::frmC_DaPers::Adding);
    EXPECT_EQ(focused(), QStringLiteral("DBtx_Marca"));
    const int marca = text(QStringLiteral("DBtx_Marca")).toInt();
    ASSERT_GT(marca, 0);
    press(Qt::Key_Return);  // the proposed number taken
    EXPECT_EQ(focused(), QStringLiteral("DBtx_Nume(0)"));
    typeHere(QStringLiteral("Marin"));
    typeHere(QStringLiteral("Elena"));
    EXPECT_EQ(focused(), QStringLiteral("DBtx_Nume(2)"));
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), QStringLiteral("DBtx_CNP"));
    // A code whose control digit is wrong: refused, the window stays adding.
    typeHere(QStringLiteral("2960515123458"));
    EXPECT_TRUE(qobject_cast<fernholt::DBCheckBox*>(control(QStringLiteral("DBck_AcceptDaNast")))->Value() == 1);
    EXPECT_FALSE(control(QStringLiteral("txDt_DaNast"))->isEnabled()) << "the birth date comes from the code";
    press(Qt::Key_F9);
    EXPECT_EQ(window->mode(), staff::frmC_DaPers::Adding);
    EXPECT_TRUE(boxTexts().contains(QStringLiteral("CNP incorect ...\r\r marca:") + QString::number(marca)))
        << shownBoxes();
    EXPECT_EQ(count(QStringLiteral("pPerson WHERE Marca=") + QString::number(marca)), 0);

    type(QStringLiteral("DBtx_CNP"), QStringLiteral("2960515123459"));
    host.clear();
    press(Qt::Key_F9);
    ASSERT_EQ(window->mode(), staff::frmC_DaPers::Shown) << shownBoxes();
    EXPECT_EQ(column(marca, QStringLiteral("DataNast")).toDate().toIso(), QStringLiteral("1996-05-15"));
    EXPECT_EQ(column(marca, QStringLiteral("Sex")).toInt32(), 1);
    EXPECT_EQ(column(marca, QStringLiteral("DN_Ok")).toInt32(), 1);
    // Every date box left empty is no date, and shows empty again.
    EXPECT_EQ(datesNotNull(marca), QStringList());
    EXPECT_EQ(text(QStringLiteral("txDt_AiDatElib")), QStringLiteral("0000/00/00"));
    EXPECT_EQ(text(QStringLiteral("txDt_DaNast")), QStringLiteral("1996/05/15"));

    // F6 on the saved employee: the boxes open, the number stays.
    press(Qt::Key_F6);
    ASSERT_EQ(window->mode(), staff::frmC_DaPers::Modifying);
    EXPECT_FALSE(control(QStringLiteral("DBtx_Marca"))->isEnabled());
    EXPECT_EQ(focused(), QStringLiteral("DBtx_Nume(0)"));
    press(Qt::Key_Return);
    typeHere(QStringLiteral("Ioana"));
    press(Qt::Key_Return);
    press(Qt::Key_Return);
    EXPECT_EQ(focused(), QStringLiteral("DBtx_CNP"));
    // Another code: a man born on 20 March 1985.
    typeHere(QStringLiteral("1850320123457"));
    host.clear();
    press(Qt::Key_F9);
    ASSERT_EQ(window->mode(), staff::frmC_DaPers::Shown) << shownBoxes();
    EXPECT_EQ(column(marca, QStringLiteral("Prenume")).toText(), QStringLiteral("Ioana"));
    EXPECT_EQ(column(marca, QStringLiteral("CNP")).toText(), QStringLiteral("1850320123457"));
    EXPECT_EQ(column(marca, QStringLiteral("DataNast")).toDate().toIso(), QStringLiteral("1985-03-20"));
    EXPECT_EQ(column(marca, QStringLiteral("Sex")).toInt32(), 0);
    EXPECT_EQ(datesNotNull(marca), QStringList());
    EXPECT_TRUE(control(QStringLiteral("DBtx_Marca"))->isEnabled());

    // Unticked with the mouse, the birth date box opens for the date typed by hand.
    press(Qt::Key_F6);
    auto* accept = qobject_cast<fernholt::DBCheckBox*>(control(QStringLiteral("DBck_AcceptDaNast")))->innerBox();
    QTest::mouseClick(accept, Qt::LeftButton, {}, QPoint(4, accept->height() / 2));
    QApplication::processEvents();
    EXPECT_TRUE(control(QStringLiteral("txDt_DaNast"))->isEnabled());
    host.clear();
    press(Qt::Key_F9);
    ASSERT_EQ(window->mode(), staff::frmC_DaPers::Shown) << shownBoxes();
    EXPECT_EQ(column(marca, QStringLiteral("DN_Ok")).toInt32(), 0);
    EXPECT_EQ(column(marca, QStringLiteral("DataNast")).toDate().toIso(), QStringLiteral("1985-03-20"));
    window->grab().save(QDir::temp().filePath(QStringLiteral("dapers_clerk_saved.png")));
}

// F8 in a unit that proposes no number (the clerk types it), then F9 with the number
// left empty or typed as 0: one box that says what to type, with the next free number
// put into the box; nothing written. The fixture's persons are 1 to 4, the test adds
// 12 and the vacancy 950 (above the threshold 900): the next free number is
// max(numbers up to 900) + 1 = 13. F9 again saves the hire under 13.
TEST_F(PersonClerk, AHireWithoutANumberIsToldWhatToTypeInOneBox) {
    person(12, QStringLiteral("Dinu"), QStringLiteral("Ana"));
    person(950, QStringLiteral("- POST -"), QStringLiteral("- VACANT -"));
    GCf_IncMarcaAut = 0;
    struct Case {
        const char* typed;
        const char* first;
    };
    const Case cases[] = {{"", "Marca nu este completata ..."}, {"0", "Marca 0 nu este valida ..."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        open();
        press(Qt::Key_F8);
        ASSERT_EQ(window->mode(), staff::frmC_DaPers::Adding);
        EXPECT_EQ(text(QStringLiteral("DBtx_Marca")), QString());
        fillValid(QLatin1String(c.typed));
        host.clear();
        press(Qt::Key_F9);
        ASSERT_EQ(host.boxes.size(), 1u) << shownBoxes();  // today: three boxes, the last "Eroare neasteptata"
        EXPECT_EQ(host.boxes[0].text, QLatin1String(c.first) + QStringLiteral("\r\r") +
                                          QStringLiteral("A fost propusa urmatoarea marca libera: 13 ; apasati F9 "
                                                         "pentru a o valida sau tastati alta marca."));
        EXPECT_EQ(window->mode(), staff::frmC_DaPers::Adding);
        EXPECT_EQ(text(QStringLiteral("DBtx_Marca")), QStringLiteral("13"));
        EXPECT_EQ(focused(), QStringLiteral("DBtx_Marca"));
        EXPECT_EQ(count(QStringLiteral("pPerson WHERE Marca=0 OR Marca=13")), 0);
        window->close();
        delete window.data();
        QApplication::processEvents();
    }
    open();
    press(Qt::Key_F8);
    fillValid(QString());
    press(Qt::Key_F9);
    host.clear();
    press(Qt::Key_F9);
    EXPECT_EQ(window->mode(), staff::frmC_DaPers::Shown) << shownBoxes();
    EXPECT_EQ(column(13, QStringLiteral("Nume")).toText(), QStringLiteral("Marin"));
}

}  // namespace
}  // namespace staff_test

}  // namespace corvalt::staff
