// The monthly timesheet as a clerk works it, opened through the dispatcher with the
// host's rights: the number typed and Enter, the values read in their boxes, F6,
// the boxes typed into with the mouse and the keys, Tab and Enter from box to box,
// F9, and the month's rows read back.
#include <QDir>
#include <QLineEdit>
#include <QTest>

#include "time/tests/monthly_support.h"

namespace corvalt::time {

using namespace monthlytest;
using corvalt::fixture::kMarcaPopescu;

namespace {

class MonthlyClerkTest : public MonthlySessionTest {
protected:
    void openFromMenu() {
        modApp::RunAction(Value(int32_t(7)), QStringLiteral("idPontaj"), QStringLiteral("Pontaj lunar"), 6, 0);
        QApplication::processEvents();
        window = qobject_cast<frmC_Pontaj*>(modApp::WindowInstance(QStringLiteral("frmC_Pontaj")));
        ASSERT_TRUE(window);
        QApplication::setActiveWindow(window);
        QApplication::processEvents();
    }
    QLineEdit* editor(const QString& n) const { return box(n)->findChild<QLineEdit*>(QStringLiteral("txtValueS")); }
    QString focused() const {
        QWidget* f = QApplication::focusWidget();
        return f && f->parentWidget() ? f->parentWidget()->objectName() : QString();
    }
    // A click into the box, all its text selected, the value typed.
    void clickAndType(const QString& n, const QString& typed) {
        QTest::mouseClick(editor(n), Qt::LeftButton);
        QTest::keyClick(editor(n), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor(n), typed);
        QApplication::processEvents();
    }
    // Types over the focused box's text and leaves it with `key`.
    void typeHere(const QString& typed, Qt::Key key) {
        QWidget* f = QApplication::focusWidget();
        ASSERT_TRUE(f);
        QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f, typed);
        QTest::keyClick(f, key);
        QApplication::processEvents();
    }
    void loadByKeys(int marca) {
        QTest::mouseClick(editor(QStringLiteral("DBtx_Marca")), Qt::LeftButton);
        QTest::keyClick(editor(QStringLiteral("DBtx_Marca")), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(editor(QStringLiteral("DBtx_Marca")), QString::number(marca));
        QTest::keyClick(editor(QStringLiteral("DBtx_Marca")), Qt::Key_Return);
        QApplication::processEvents();
    }
    // The shown boxes whose editor is narrower than the text it shows.
    QStringList cutBoxes() const {
        QStringList cut;
        for (auto* b : window->findChildren<fernholt::DBTextBox*>()) {
            if (!b->isVisible()) continue;
            QLineEdit* e = b->findChild<QLineEdit*>(QStringLiteral("txtValueS"));
            const int need = e->fontMetrics().horizontalAdvance(b->Text());
            if (e->width() < need + 4) cut << b->objectName() + QLatin1Char('=') + b->Text();
        }
        return cut;
    }
    Value stored(const char* table, const char* column, int marca = kMarcaPopescu) const {
        return scalar(QStringLiteral("SELECT %1 FROM %2").arg(QLatin1String(column), QLatin1String(table)) +
                      where(marca));
    }
};

TEST_F(MonthlyClerkTest, AnEmployeeLoadedByHisNumberIsEditedWithTheKeysAndSaved) {
    setCorvalt(kMarcaPopescu, QStringLiteral("Nume_Pren='POPESCU ION', SalBaza=4050, SalLuna=4050, ZCFS_CV=0, "
                                             "OreNemot=0, ZLipsa=0"));
    setExtensii(kMarcaPopescu, QStringLiteral("zConc=0"));
    openFromMenu();
    loadByKeys(kMarcaPopescu);
    ASSERT_EQ(window->Mode(), 0) << logs().toStdString();

    // The values as the header and the totals show them, each whole in its box.
    const std::pair<const char*, const char*> shownValues[] = {
        {"DBtx_Marca", "1"},         {"DBtx_Nume", "POPESCU ION"}, {"DBtx_SalBz", "4050"},
        {"DBtx_SalLuna", "4050"},    {"DBtx_OreEfLuc", "168"},     {"DBtx_OrePont(0)", "168"},
        {"DBtx_OrePont(1)", "160"},  {"DBtx_ZiPont(1)", "20"},     {"DBtx_ProgZil", "8/8"}};
    for (const auto& [b, t] : shownValues) EXPECT_EQ(text(QLatin1String(b)), QLatin1String(t)) << b;
    EXPECT_EQ(cutBoxes().join(QLatin1Char('|')).toStdString(), "");

    // F6: the editable boxes open and the focus is in the worked hours.
    press(Qt::Key_F6);
    ASSERT_EQ(window->Mode(), 2);
    for (const char* b : {"DBtx_OreEfLuc", "DBtx_ZCon", "DBtx_OreInvo", "DBtx_ZCFS_CV", "DBtx_ZStudii",
                          "DBtx_ZBICop", "DBtx_OreNemot", "DBtx_ZCFS_FV", "DBtx_ZLipsa", "DBtx_ZSuspMan"})
        EXPECT_TRUE(enabled(QLatin1String(b))) << b;
    EXPECT_FALSE(enabled(QStringLiteral("DBtx_Marca")));
    EXPECT_EQ(focused(), QStringLiteral("DBtx_OreEfLuc"));

    // Tab and Enter go from box to box in the order of the window.
    typeHere(QStringLiteral("152"), Qt::Key_Tab);
    EXPECT_EQ(focused(), QStringLiteral("DBtx_ZCon"));
    typeHere(QStringLiteral("2"), Qt::Key_Return);
    EXPECT_EQ(focused(), QStringLiteral("DBtx_OreInvo"));
    typeHere(QStringLiteral("3"), Qt::Key_Tab);
    EXPECT_EQ(focused(), QStringLiteral("DBtx_ZCFS_CV"));
    // The mouse reaches the absences in the bottom block.
    clickAndType(QStringLiteral("DBtx_ZCFS_FV"), QStringLiteral("1"));
    QTest::keyClick(editor(QStringLiteral("DBtx_ZCFS_FV")), Qt::Key_Return);
    EXPECT_EQ(focused(), QStringLiteral("DBtx_ZLipsa"));
    clickAndType(QStringLiteral("DBtx_OreNemot"), QStringLiteral("4"));
    QTest::keyClick(editor(QStringLiteral("DBtx_OreNemot")), Qt::Key_Tab);
    QApplication::processEvents();
    // The leave days in the balance, and every hour typed in the hours accounted for:
    // 152 worked, 2 days of leave, 3 hours off, 1 day without pay, 4 unexcused.
    EXPECT_EQ(text(QStringLiteral("DBtx_Zco(1)")), QStringLiteral("2"));
    EXPECT_EQ(text(QStringLiteral("DBtx_OrePont(0)")), QStringLiteral("183"));

    press(Qt::Key_F9);
    ASSERT_EQ(window->Mode(), 0) << boxes.texts.join(QLatin1Char('|')).toStdString() << logs().toStdString();
    const struct {
        const char* table;
        const char* column;
        double value;
    } want[] = {{"pCorvalt", "OreEfLuc", 152}, {"pExtensii", "zConc", 2}, {"pCorvalt", "OreInvo", 3},
                {"pCorvalt", "ZCFS_FV", 1},    {"pCorvalt", "OreNemot", 4}, {"pCorvalt", "ZCFS_CV", 0}};
    for (const auto& w : want) EXPECT_DOUBLE_EQ(stored(w.table, w.column).toDouble(), w.value) << w.column;
    EXPECT_FALSE(enabled(QStringLiteral("DBtx_OreEfLuc")));
    EXPECT_TRUE(enabled(QStringLiteral("DBtx_Marca")));
    EXPECT_EQ(cutBoxes().join(QLatin1Char('|')).toStdString(), "");
    window->grab().save(QDir::temp().filePath(QStringLiteral("pontaj_clerk_saved.png")));

    // The saved month reads back as it was typed.
    loadByKeys(kMarcaPopescu);
    EXPECT_EQ(text(QStringLiteral("DBtx_OreEfLuc")), QStringLiteral("152"));
    EXPECT_EQ(text(QStringLiteral("DBtx_ZCon")), QStringLiteral("2"));
}

// With many groups on and wide amounts, every shown value fits its box.
TEST_F(MonthlyClerkTest, EveryShownValueFitsItsBox) {
    slot(0, 1, 0, 0);
    slot(2, 0, 15, 0);
    slot(4, 0, 0, 200);
    for (Value* v : {&GCf_CuOreZLib, &GCf_CuPlCuOra, &GCf_CuOreNoapte, &GCf_CuOreSupli, &GCf_CuCompConc,
                     &GCf_CuEvFam, &GCf_CuOblig, &GCf_CuIntre, &GCf_CuSoTeh, &GCf_CuAcoReg, &GCf_CuStudPl})
        keep(*v, Value(int32_t(1)));
    keep(GCf_NrOreSup, Value(int32_t(2)));
    keep(GCf_CuOreGarda, Value(int32_t(4)));
    keep(GCf_CuTicMasa, int16_t(1));
    keep(GCf_CuZile75, int16_t(1));
    keep(GCf_CuTM, int16_t(1));
    keep(GCf_CuIB, int16_t(1));
    setCorvalt(kMarcaPopescu, QStringLiteral("Nume_Pren='POPESCU-LUNGU ION', SalBaza=123456789, "
                                             "SalLuna=123456789, CuTichMasa=1, OreEfLuc=120, ZCFS_CV=2, "
                                             "OreNemot=8, ZLipsa=1"));
    setExtensii(kMarcaPopescu, QStringLiteral("zConc=2, MedZCo1=12345678.25, LeiConc=24691356, "
                                              "OreNoapte=40, OreSup0=10, OreSup1=10, OreSup2=10"));
    openFromMenu();
    loadByKeys(kMarcaPopescu);
    ASSERT_EQ(window->Mode(), 0) << logs().toStdString();
    EXPECT_EQ(text(QStringLiteral("DBtx_SalBz")), QStringLiteral("123456789"));
    EXPECT_EQ(cutBoxes().join(QLatin1Char('|')).toStdString(), "");
    window->grab().save(QDir::temp().filePath(QStringLiteral("pontaj_clerk_wide.png")));
}

}  // namespace

}  // namespace corvalt::time
