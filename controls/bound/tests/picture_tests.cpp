// A picture of a test window holding one of each control, bound to the test
// recordset, saved where anyone can look at it.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QLabel>

#include "controls/bound/Fernholt.h"
#include "controls/bound/tests/BoundFixture.h"
#include "controls/text/Zenthor.h"
#include "platform/value/testing/TestFolders.h"
#include "platform/widgets/Twips.h"

namespace fernholt {

using namespace fernholt;
using boundtest::StaffTest;

namespace {

using PictureTest = StaffTest;

// The new control is a child of the form, so the form deletes it and the test must not. T needs a
// constructor that takes the parent widget. The geometry is in pixels of the form.
template <typename T>
T* place(QWidget* form, const char* name, int x, int y, int w, int h) {
    auto* c = new T(form);
    c->setObjectName(QString::fromLatin1(name));
    c->setGeometry(x, y, w, h);
    return c;
}

}  // namespace

// Builds the form, sets up the controls, binds them to the recordset, then checks a few values
// before it saves the picture. The value checks use EXPECT, so a wrong value still leaves a
// picture to look at, while the steps that the saving depends on use ASSERT and stop the test.
TEST_F(PictureTest, WindowWithEveryControl) {
    QWidget form;
    form.setObjectName(QStringLiteral("frmC_Test"));
    form.setWindowTitle(QStringLiteral("Date angajat"));
    form.setAutoFillBackground(true);
    form.resize(440, 300);

    auto* nume = place<DBTextBox>(&form, "DBtx_Nume", 20, 20, 300, 20);
    nume->InitProperties(QStringLiteral("Nume"));
    auto* salar = place<DBTextBox>(&form, "DBtx_Salar", 20, 50, 220, 20);
    salar->InitProperties(QStringLiteral("Salar"));
    salar->setNumberOnly(true);
    salar->setFormatString(QStringLiteral("#######0.00"));
    salar->setShowButton(true);
    auto* functie = place<DBComboBox>(&form, "DBcb_Functie", 20, 80, 260, 20);
    functie->InitProperties(QStringLiteral("Functia"));
    // Each entry is a code, a dash and the text shown. The check for "Economist" below therefore
    // relies on Cod_Functie of the first record selecting the entry with code 10.
    functie->setListItems(QStringLiteral("10-Economist;20-Inginer;30-Contabil"));
    auto* activ = place<DBCheckBox>(&form, "DBck_Activ", 20, 110, 150, 20);
    activ->setCaption(QStringLiteral("Activ"));
    auto* marca = place<DBLabel>(&form, "lb_Marca", 340, 20, 60, 20);
    auto* obs = place<DBTextBox>(&form, "DBtx_Obs", 20, 140, 300, 50);
    obs->InitProperties(QStringLiteral("Observatii"));
    obs->setMultiLine(true);
    // Repeats the 300 by 50 given to place(), this time passed through the control's own sizing
    // call in twips.
    obs->setSizeTwips(corvalt::widgets::twips(300), corvalt::widgets::twips(50));
    auto* data = place<zenthor::TextDate>(&form, "tx_DataAng", 20, 205, 100, 20);
    data->setStyle(zenthor::BoxStyleConst::Quorvface);
    data->setBackColor(0xC0FFFF);
    data->setForeColor(0);
    data->setCDateYMD(QStringLiteral("2024-03-01"));
    auto* ora = place<zenthor::TextTime>(&form, "tx_Ora", 150, 205, 80, 20);
    ora->setWithSeconds(true);
    ora->setBorderStyle(zenthor::BoxBorderStyleConst::FixedSingle);
    ora->setCTimeHMS(QStringLiteral("08:30:00"));
    auto* procent = place<zenthor::TextNrFormat>(&form, "tx_Procent", 260, 205, 100, 20);
    procent->setDecimalPlaces(2);
    procent->setMaxLength(7);
    procent->setStyle(zenthor::BoxStyleConst::Quorvface);
    procent->setText(QStringLiteral("12.5"));
    auto* salveaza = place<ZorvexButton>(&form, "Bt_Salveaza", 20, 250, 100, 26);
    salveaza->setCaption(QStringLiteral("&Salveaza"));
    salveaza->setAmbientDisplayAsDefault(true);
    auto* renunt = place<ZorvexButton>(&form, "Bt_Renunt", 130, 250, 100, 26);
    renunt->setCaption(QStringLiteral("&Renunt"));

    nume->setDBDataSource(rs);
    nume->setDBDataField(QStringLiteral("Nume"));
    salar->setDBDataSource(rs);
    salar->setDBDataField(QStringLiteral("Salar"));
    salar->setUsrMaxValue(corvalt::Value(int32_t(1000)));  // 1500.5 is above it: the mark shows
    activ->setDBDataSource(rs);
    activ->setDBDataField(QStringLiteral("Activ"));
    marca->setDBDataSource(rs);
    marca->setDBDataField(QStringLiteral("Marca"));
    obs->setDBDataSource(rs);
    obs->setDBDataField(QStringLiteral("Obs"));
    functie->setDBTarget(rs);
    functie->setDBTargetField(QStringLiteral("Cod_Functie"));
    // Moving forward and back takes every bound control through a change of record once all
    // bindings are in place. The cursor ends on the record it started from, whose values the
    // checks below name.
    rs->MoveNext();
    rs->MovePrevious();

    form.show();
    nume->getTextBox()->setFocus();
    // Showing the form and moving the focus leave events pending, so the values are read and the
    // picture is taken only after they have settled.
    corvalt::widgets::testing::settle();
    EXPECT_EQ(nume->Text(), "Popescu Ion");
    EXPECT_EQ(functie->Value(), "Economist");
    EXPECT_EQ(activ->Value(), 1);
    EXPECT_EQ(marca->Caption(), "1");
    EXPECT_TRUE(salar->ErrorShown());

    const QImage picture = form.grab().toImage();
    ASSERT_FALSE(picture.isNull());
    const QString dir = corvalt::testing::testFolder("CORVALT_ARTEFACTS_DIR");
    ASSERT_TRUE(QDir().mkpath(dir));
    const QString file = dir + QStringLiteral("/controls.png");
    ASSERT_TRUE(picture.save(file)) << file.toStdString();
    // The file is read back to prove that it is a readable image. Only the size is compared, so a
    // change in how a control looks does not fail the test.
    EXPECT_TRUE(QImage(file).size() == picture.size());
}

}  // namespace fernholt
