// The unit initialisation window stores what was typed, and refuses what no
// column can keep with a message naming the field.
#include <QLabel>
#include <QLineEdit>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/widgets/testing/WindowWaits.h"
#include "shell/frmC_InitUnit.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfActions.h"

namespace corvalt::shell {

namespace {

// Creates units through the real window and reads them back from the CFGCorvalt table. The unit
// number travels through the shared CCod_Unit, while the name and fiscal code are typed into the
// window's boxes. One test expects the stored texts to equal the typed ones; the other expects a
// message and no row.
class InitUnitTest : public FixtureTest {
protected:
    // Creates unit `unit` through the window from the typed texts.
    bool create(int unit, const QString& name, const QString& fiscal) {
        // Set before the window is built, since the number is not passed to it as an argument.
        CCod_Unit = unit;
        frmC_InitUnitBasic w;
        w.findChild<QLineEdit*>(QStringLiteral("DBtx_DenUnit"))->setText(name);
        w.findChild<QLineEdit*>(QStringLiteral("DBtx_CodFiscal"))->setText(fiscal);
        return w.CreateUnit();
    }
    // While it lives, the texts of the next message box the program opens, which is
    // then closed.
    struct NextBox {
        QStringList texts;
        // The callbacks hold this object's address, so a NextBox must stay where it was made. The
        // texts are declared before the watch and so outlive it.
        corvalt::widgets::testing::WindowWatch watch{[] { return wfCommon::OpenMsgBox(); },
                                                     [this](QWidget* box) {
                                                         // The labels are read before the box is closed.
                                                         for (QLabel* l : box->findChildren<QLabel*>())
                                                             texts << l->text();
                                                         box->close();
                                                     }};
    };
    // A unit that was not stored gives a recordset already at its end.
    static std::shared_ptr<stravon::DBRecordset> unitRow(int unit) {
        return DBConn->Execute(QStringLiteral("SELECT DenUnit, CodFiscal FROM CFGCorvalt WHERE CodNod=") +
                               QString::number(unit));
    }
};

TEST_F(InitUnitTest, StoresTheTypedNameAndFiscalCode) {
    struct Case {
        const char* name;
        const char* fiscal;
    };
    // The texts carry marks that building a statement could disturb. With chained QString::arg
    // calls, for example, the %1 inside "SC Alfa %1 SRL" would be replaced by the next value.
    const Case cases[] = {
        {"SC Alfa %1 SRL", "RO%1"},
        {"Beta %5 %2 SA", "%3%4"},
        {"O'Brien & Fiii", "RO'12"},
        {"Întreprinderea Ştiinţă și Țară", "RO123ăî"},
        {"%%1 %", "%"},
    };
    int unit = 70;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The number goes up first, so the five cases use units 71 to 75 and never meet each
        // other's row.
        ASSERT_TRUE(create(++unit, QString::fromUtf8(c.name), QString::fromUtf8(c.fiscal)));
        auto rs = unitRow(unit);
        ASSERT_TRUE(rs && !rs->Eof());
        EXPECT_EQ(rs->Fields()->Item(0)->Value().toString(), QString::fromUtf8(c.name));
        EXPECT_EQ(rs->Fields()->Item(1)->Value().toString(), QString::fromUtf8(c.fiscal));
    }
}

TEST_F(InitUnitTest, RefusesATextNoColumnCanKeepNamingTheField) {
    struct Case {
        QString name;
        QString fiscal;
        const char* message;
    };
    // Positions count from 1: "Alfa" fills 1 to 4, so the null character is at 5, and "RO" puts
    // the lone surrogate half at 3.
    const Case cases[] = {
        {QStringLiteral("Alfa") + QChar(u'\0') + QStringLiteral("SRL"), QStringLiteral("RO1"),
         "5 - Campul \"Denumire\" contine un caracter care nu poate fi salvat (U+0000, pozitia 5)"},
        {QStringLiteral("Alfa"), QStringLiteral("RO") + QChar(0xD83D),
         "5 - Campul \"Cod fiscal\" contine un caracter care nu poate fi salvat (U+D83D, pozitia 3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Created before the window so that it is already watching when the message opens.
        NextBox box;
        const QStringList& texts = box.texts;
        EXPECT_FALSE(create(90, c.name, c.fiscal));
        EXPECT_TRUE(texts.contains(QStringLiteral("Eroare la crearea unitatii")))
            << texts.join(u'|').toStdString();
        EXPECT_TRUE(texts.join(u'|').contains(QString::fromUtf8(c.message)))
            << texts.join(u'|').toStdString();
        auto rs = unitRow(90);
        // Both cases use unit 90, so a row wrongly stored by the first would also show in the
        // second.
        EXPECT_TRUE(rs && rs->Eof());
    }
}

}  // namespace

}  // namespace corvalt::shell
