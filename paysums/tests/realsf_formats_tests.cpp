// The per-activity salary window: the formats of the boxes; the text shown follows
// the format, the value stays whole.
#include "paysums/tests/RealSFTestSupport.h"

namespace corvalt::paysums {

namespace {

// The text with the regional decimal separator in place of the point.
QString regional(const char* text) {
    const QString sep = corvalt::Format(Value(0.5), QStringLiteral("0.0")).mid(1, 1);
    return QString::fromLatin1(text).replace(QLatin1Char('.'), sep);
}

}  // namespace

TEST_F(RealSFTest, EachBoxShowsItsFormatByTheCurrencyOfTheMonth) {
    FmtSuma = QStringLiteral("########0");
    GCf_CuDifCM = Value(int16_t(1));
    struct Case {
        const char* box;
        int inRon;
        double value;
        const char* shown;  // with a point for the decimal separator
        int maxLength;      // 0: no limit
    };
    const Case cases[] = {
        {"DBtx_AlteDrept", 1, 1234.5678, "1235", 0},   // amounts whole
        {"DBtx_AlteDrept", 0, 1234.4, "1234", 0},
        {"DBtx_SBz(2)", 1, 99.5, "100", 0},            // an element of a row array
        {"DBtx_SumSp(0)", 1, 10.25, "10", 0},
        {"DBtx_Adaos(1)", 1, 10.4, "10", 0},           // the amount of an item with a percentage
        {"DBtx_Adaos(0)", 1, 12.5, "12.5", 0},         // its percentage keeps no format
        {"DBtx_PremSpecPers", 1, 7.25, "7.25", 0},     // the special bonuses' second amount neither
        {"DBtx_LDCMFS", 1, 55.6, "56", 0},
        {"DBtx_OreEfLuc", 1, 40.5, "40.5", 0},         // hours: none
        {"DBtx_MedZCo1", 0, 123.456, "123.46", 11},    // the rate format
        {"DBtx_MedZCo1", 1, 123.456, "123.4560", 12},
        {"DBtx_MedZCo2", 1, 5, "5.0000", 12},
        {"DBtx_LZEvFam", 0, 80, "80.00", 11},
        {"DBtx_LZDeleg", 1, 80.12345, "80.1235", 12},
        {"DBtx_LODeleg", 0, 12.3456, "12.3456", 11},   // the hourly delegation base: four decimals always
        {"DBtx_LODeleg", 1, 12.3456, "12.3456", 12},
        {"DBtx_LeiOra", 0, 25.5, "25.50", 0},
        {"DBtx_LeiOra", 1, 25.5, "25.5000", 0},
        {"DBtx_Norma", 1, 0.8, "0.80", 0},
    };
    for (const Case& c : cases) {
        GCf_InRon = int16_t(c.inRon);
        const realsf::BoxFormat f = realsf::FormatOf(QLatin1String(c.box));
        // A format writes the regional separator; a box without one shows the number as saved.
        const QString want = f.format.isEmpty() ? QString::fromLatin1(c.shown) : regional(c.shown);
        EXPECT_EQ(realsf::ShownText(c.value, f.format), want) << c.box << " " << c.inRon;
        EXPECT_EQ(f.maxLength, c.maxLength) << c.box << " " << c.inRon;
        // The box shows the format and keeps the value.
        realsf::NumberBox box;
        box.setDisplay(f);
        box.setValue(Value(c.value));
        EXPECT_EQ(box.text(), want) << c.box;
        EXPECT_EQ(box.Value(), c.value) << c.box;
        // A text given by a rule is read the same way; a box without a format shows it as given.
        const QString given = QString::number(c.value, 'f', 6);
        box.setText(given);
        EXPECT_EQ(box.text(), f.format.isEmpty() ? given : want) << c.box;
        EXPECT_DOUBLE_EQ(box.Value(), c.value) << c.box;
    }
    GCf_CuDifCM = Value(int16_t(0));
    EXPECT_TRUE(realsf::FormatOf(QStringLiteral("DBtx_LDCMFS")).format.isEmpty()) << "formatted only in use";
    // An empty box shows nothing and holds 0.
    realsf::NumberBox empty;
    empty.setDisplay(realsf::FormatOf(QStringLiteral("DBtx_AlteDrept")));
    empty.setValue(Value::null());
    EXPECT_EQ(empty.text(), QString());
    EXPECT_EQ(empty.Value(), 0.0);
}

TEST_F(RealSFTest, ASaveWritesTheFullValuesTheBoxesShowRounded) {
    allSwitchesOff();
    FmtSuma = QStringLiteral("########0");
    GCf_InRon = 1;
    GCf_Pr_ChProf = Value(15.0);
    exec(QStringLiteral("UPDATE pDCorvalt SET AlteDrept=1234.5678, Salar=2000.4, DedPersBz=250.5, CuDeduceri=1 "
                        "WHERE Marca=2 AND Cod_Deta=3"));
    exec(QStringLiteral("UPDATE pDExtensii SET AlteAvans=1234.5678, PremBrut1=0.5, MedZCo1=12.5 "
                        "WHERE Marca=2 AND Cod_Deta=3"));
    auto stored = [](const char* table, const char* column) {
        return scalar(QStringLiteral("SELECT %1 FROM %2 WHERE Marca=2 AND Cod_Deta=3")
                          .arg(QLatin1String(column), QLatin1String(table)))
            .toDouble();
    };
    auto shown = [&](const char* box) { return static_cast<QLineEdit*>(window->Box(QLatin1String(box)))->text(); };
    open();
    choose(kPacking);
    key(Qt::Key_F6);  // "Detalii": the timesheet
    ASSERT_EQ(window->View(), QStringLiteral("Pont"));
    EXPECT_EQ(shown("DBtx_MedZCo1"), regional("12.5000"));
    EXPECT_EQ(static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_MedZCo1")))->maxLength(), 12);

    // The advances: saved without an edit, the stored values stay as they were.
    key(Qt::Key_F8);
    ASSERT_EQ(window->View(), QStringLiteral("Avans"));
    EXPECT_EQ(shown("DBtx_AlteAva"), QStringLiteral("1235"));
    EXPECT_EQ(shown("DBtx_PremBr(0)"), QStringLiteral("1"));
    key(Qt::Key_F6);
    key(Qt::Key_F9);
    ASSERT_EQ(window->Mode(), 0);
    EXPECT_EQ(stored("pDExtensii", "AlteAvans"), 1234.5678);
    EXPECT_EQ(stored("pDExtensii", "PremBrut1"), 0.5);

    // The salary conditions: the salary and the base deduction keep their decimals.
    key(Qt::Key_F9);  // "DateSal"
    ASSERT_EQ(window->View(), QStringLiteral("DaSal"));
    EXPECT_EQ(shown("DBtx_Salar"), QStringLiteral("2000"));
    EXPECT_EQ(shown("DBtx_DedPersBz"), QStringLiteral("251"));
    key(Qt::Key_F6);
    key(Qt::Key_F9);
    ASSERT_EQ(window->Mode(), 0);
    EXPECT_EQ(stored("pDCorvalt", "Salar"), 2000.4);
    EXPECT_EQ(stored("pDCorvalt", "DedPersBz"), 250.5);
    EXPECT_EQ(stored("pDCorvalt", "CheltProf"), 38.0);  // 15 % of 250.5 = 37.575

    // The other sums: the clerk edits the full value, and the save stores what he typed.
    key(Qt::Key_F5);  // "AlteSume"
    ASSERT_EQ(window->View(), QStringLiteral("Dive"));
    EXPECT_EQ(shown("DBtx_AlteDrept"), QStringLiteral("1235"));
    key(Qt::Key_F6);
    ASSERT_EQ(window->Mode(), 2);
    auto* alte = static_cast<QLineEdit*>(window->Box(QStringLiteral("DBtx_AlteDrept")));
    alte->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(alte->text(), QStringLiteral("1234.5678")) << "in the box the value is whole";
    alte->selectAll();
    QTest::keyClicks(alte, QStringLiteral("15.25"));
    EXPECT_EQ(alte->text(), QStringLiteral("15.25"));
    window->Box(QStringLiteral("DBtx_AjutDeces"))->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(alte->text(), QStringLiteral("15"));
    // Saved while the clerk is still in the box: read-only again, it shows the format.
    alte->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(alte->text(), QStringLiteral("15.25"));
    key(Qt::Key_F9);
    ASSERT_EQ(window->Mode(), 0);
    EXPECT_EQ(alte->text(), QStringLiteral("15"));
    EXPECT_EQ(stored("pDCorvalt", "AlteDrept"), 15.25);
    // Shown again from the table: the format, and the value whole.
    key(Qt::Key_F8);
    key(Qt::Key_F5);
    EXPECT_EQ(shown("DBtx_AlteDrept"), QStringLiteral("15"));
    EXPECT_EQ(realsf::BoxNumber(window->Box(QStringLiteral("DBtx_AlteDrept"))), 15.25);
}

}  // namespace corvalt::paysums
