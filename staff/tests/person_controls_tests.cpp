// Every box of the personal-data window as a clerk reaches it: clicked with the
// mouse where it stands on the window (scrolled into view first), typed into and
// saved, each value in its own column; the order Tab and Enter go through the boxes;
// what a click on a box that takes nothing leaves; the locality list, which must not
// lie over the boxes under it once the clerk has gone on.
#include <gtest/gtest.h>

#include <QDir>
#include <QListWidget>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>

#include "platform/widgets/testing/WindowWaits.h"
#include "platform/widgets/testing/WindowClicks.h"
#include "staff/tests/PersonTestSupport.h"

namespace corvalt::staff {

namespace staff_test {
namespace {

// The boxes of an addition in the order the keys go through them (the birth date,
// the villages, the trade and the work place are closed then, the card box hidden).
const QStringList kKeyOrder = {
    "DBtx_Marca",     "DBtx_Nume(0)",    "DBtx_Nume(1)",    "DBtx_Nume(2)",   "DBtx_Ind",        "DBtx_CNP",
    "DBck_AcceptDaNast", "DBcb_Sex",     "DBtx_CPA",        "DBck_InSal",     "DBtx_LNTara",     "DBtx_LNJud",
    "DBtx_LNLoc",     "DBck_LNSat",      "DBcb_TipActId",   "DBtx_AI(0)",     "DBtx_AI(1)",      "DBtx_AI(2)",
    "txDt_AiDatElib", "txDt_AIDatExp",   "DBtx_AdrTara",    "DBtx_AdrJud",    "DBtx_AdrLoc",     "DBck_AdrSat",
    "DBtx_AdrSec",    "DBtx_AdrStr",     "DBtx_Adresa(0)",  "DBtx_Adresa(1)", "DBtx_Adresa(2)",  "DBtx_Adresa(3)",
    "DBtx_Adresa(4)", "DBtx_Adresa(5)",  "DBtx_Adresa(6)",  "DBtx_Adresa(7)", "DBtx_eMail",      "DBtx_Siruta",
    "txDt_PrimAnga",  "TxDt_DataVen",    "DBtx_CFven",      "TxDt_DataUnit",  "DBck_CuPrZiLuc",  "DBcb_perAnga",
    "TxDt_DataDurDet", "DBtx_LuniIntrer", "TxDt_DataDemisie", "DBck_Plecat",  "txDt_DataPlec",   "DBtx_Plecat(0)",
    "DBtx_Plecat(1)", "DBtx_Plecat(2)",  "DBtx_CFplec",     "DBtx_Plecat(3)", "TxDt_DataConfirm"};

class PersonControls : public PersonWindowTest {
protected:
    // The window's control that holds the focus (a date box for any of its parts).
    QString focusOwner() const {
        for (QWidget* f = QApplication::focusWidget(); f && f != window.data(); f = f->parentWidget()) {
            if (!f->property("corvaltControl").toString().isEmpty()) return f->property("corvaltControl").toString();
            if (qobject_cast<zenthor::TextFrame*>(f)) return f->objectName();
        }
        return QString();
    }
    // What the mouse meets at the middle of the control (a date box: of its day; a
    // check box: of its square), with the window scrolled so that the control shows.
    void clickOn(const QString& name) {
        QWidget* c = control(name);
        ASSERT_TRUE(c) << name.toStdString();
        QWidget* target = c;
        QRect spot = c->rect();
        if (auto* d = qobject_cast<zenthor::TextDate*>(c)) {
            target = d->box(0);
            spot = target->rect();
        } else if (auto* k = qobject_cast<fernholt::DBCheckBox*>(c)) {
            target = k->innerBox();
            QStyleOptionButton square;
            square.initFrom(target);
            spot = target->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &square, target);
        }
        if (auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("wfFormScroll"))) scroll->ensureWidgetVisible(target);
        QApplication::processEvents();
        const QPoint centre = target->mapTo(window, spot.center());
        QWidget* hit = window->childAt(centre);
        ASSERT_TRUE(hit) << name.toStdString() << " is not on the window";
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(window, centre));
        QApplication::processEvents();
    }
    // Each key to the box that has the focus when it comes, as a keyboard sends them
    // (a date box moves on to its next part by itself).
    void typeKeys(const QString& keys) {
        for (const QChar ch : keys) {
            QTest::keyClick(QApplication::focusWidget(), ch.toLatin1());
            QApplication::processEvents();
        }
    }
    // Clicks the control, checks that it took the focus and types into it.
    void clickAndType(const QString& name, const QString& keys) {
        clickOn(name);
        ASSERT_EQ(focusOwner(), name) << "a click on " << name.toStdString();
        typeKeys(keys);
    }
    // A combo opened with a click, the item below the shown one taken with the keys.
    void clickAndChooseNext(const QString& name) {
        clickOn(name);
        ASSERT_EQ(focusOwner(), name);
        press(Qt::Key_Down);
        press(Qt::Key_Return);
    }
    // The controls the focus passes through, `key` pressed from the number box on, until
    // it comes back to the number box.
    QStringList walk(Qt::Key key) {
        clickOn(QStringLiteral("DBtx_Marca"));
        QStringList seen{focusOwner()};
        for (int i = 0; i < 200 && seen.size() < kKeyOrder.size() + 1 &&
                        (seen.size() == 1 || seen.back() != QStringLiteral("DBtx_Marca"));
             ++i) {
            press(key);
            const QString now = focusOwner();
            if (now != seen.back()) seen << now;
        }
        return seen;
    }
    QString iso(int marca, const char* column) const {
        const corvalt::Value v = PersonWindowTest::column(marca, QLatin1String(column));
        return v.isNull() ? QStringLiteral("NULL") : v.toDate().toIso();
    }
    QString saved(int marca, const char* column) const {
        return PersonWindowTest::column(marca, QLatin1String(column)).toText().trimmed();
    }
};

TEST_F(PersonControls, EveryBoxTakesAClickAndItsValueGoesToItsOwnColumn) {
    open();
    press(Qt::Key_F8);
    ASSERT_EQ(window->mode(), staff::frmC_DaPers::Adding);
    const int marca = text(QStringLiteral("DBtx_Marca")).toInt();
    // The texts, each different, in the order of the window.
    const std::vector<std::pair<const char*, const char*>> texts = {
        {"DBtx_Nume(0)", "Marin"},        {"DBtx_Nume(1)", "Elena"},         {"DBtx_Nume(2)", "Popa"},
        {"DBtx_Ind", "B2"},               {"DBtx_CNP", "2960515123459"},     {"DBtx_CPA", "CPA77"},
        {"DBtx_LNTara", "Romania"},       {"DBtx_LNJud", "Iasi"},            {"DBtx_LNLoc", "Pascani"}};
    for (const auto& [name, typed] : texts) clickAndType(QLatin1String(name), QLatin1String(typed));
    clickOn(QStringLiteral("DBck_LNSat"));
    EXPECT_TRUE(control(QStringLiteral("DBtx_LNSat"))->isEnabled()) << "the ticked village opens its box";
    clickAndType(QStringLiteral("DBtx_LNSat"), QStringLiteral("Blagesti"));
    clickAndChooseNext(QStringLiteral("DBcb_TipActId"));
    const std::vector<std::pair<const char*, const char*>> more = {
        {"DBtx_AI(0)", "MZ"},          {"DBtx_AI(1)", "123456"},       {"DBtx_AI(2)", "SPCLEP Iasi"},
        {"txDt_AiDatElib", "01032018"}, {"txDt_AIDatExp", "01032028"}, {"DBtx_AdrTara", "Romania"},
        {"DBtx_AdrJud", "Cluj"},       {"DBtx_AdrLoc", "Turda"}};
    for (const auto& [name, typed] : more) clickAndType(QLatin1String(name), QLatin1String(typed));
    clickOn(QStringLiteral("DBck_AdrSat"));
    const std::vector<std::pair<const char*, const char*>> address = {
        {"DBtx_AdrSat", "Oprisani"},      {"DBtx_AdrSec", "3"},          {"DBtx_AdrStr", "Lunga"},
        {"DBtx_Adresa(0)", "400100"},     {"DBtx_Adresa(1)", "12"},      {"DBtx_Adresa(2)", "B4"},
        {"DBtx_Adresa(3)", "C"},          {"DBtx_Adresa(4)", "5"},       {"DBtx_Adresa(5)", "77"},
        {"DBtx_Adresa(6)", "0264111222"}, {"DBtx_Adresa(7)", "0744555666"}, {"DBtx_eMail", "elena@exemplu.ro"},
        {"DBtx_Siruta", "54975"},         {"txDt_PrimAnga", "01092015"}, {"TxDt_DataVen", "01022020"},
        {"DBtx_CFven", "Transfer"}};
    for (const auto& [name, typed] : address) clickAndType(QLatin1String(name), QLatin1String(typed));
    clickOn(QStringLiteral("DBck_CuPrZiLuc"));
    clickAndChooseNext(QStringLiteral("DBcb_perAnga"));
    const std::vector<std::pair<const char*, const char*>> leaving = {
        {"TxDt_DataDurDet", "31122026"}, {"DBtx_LuniIntrer", "2"},        {"TxDt_DataDemisie", "15112026"}};
    for (const auto& [name, typed] : leaving) clickAndType(QLatin1String(name), QLatin1String(typed));
    clickOn(QStringLiteral("DBck_Plecat"));
    const std::vector<std::pair<const char*, const char*>> last = {
        {"txDt_DataPlec", "30112026"}, {"DBtx_Plecat(0)", "55"},         {"DBtx_Plecat(1)", "b"},
        {"DBtx_Plecat(2)", "1"},       {"DBtx_CFplec", "Demisie"},       {"DBtx_Plecat(3)", "La cerere"},
        {"TxDt_DataConfirm", "01062020"}};
    for (const auto& [name, typed] : last) clickAndType(QLatin1String(name), QLatin1String(typed));
    window->grab().save(QDir::temp().filePath(QStringLiteral("dapers_every_box_typed.png")));

    host.clear();
    press(Qt::Key_F9);
    ASSERT_EQ(window->mode(), staff::frmC_DaPers::Shown) << shownBoxes();
    const std::vector<std::pair<const char*, const char*>> columns = {
        {"Nume", "Marin"},           {"Prenume", "Elena"},       {"Anterior", "Popa"},     {"Ind", "B2"},
        {"CNP", "2960515123459"},    {"DN_Ok", "1"},             {"Sex", "1"},             {"CPA", "CPA77"},
        {"LN_Tara", "Romania"},      {"LN_Judet", "Iasi"},       {"LN_Loc", "Pascani"},    {"LN_ESat", "1"},
        {"LN_Sat", "Blagesti"},      {"AI_Tip", "1"},            {"AI_DocStrain", "1"},    {"AI_Ser", "MZ"},
        {"AI_Nr", "123456"},         {"AI_Elib", "SPCLEP Iasi"}, {"Adr_Tara", "Romania"},  {"Adr_Jud", "Cluj"},
        {"Adr_Loc", "Turda"},        {"Adr_ESat", "1"},          {"Adr_Sat", "Oprisani"},  {"Adr_Sec", "3"},
        {"Adr_Str", "Lunga"},        {"Adr_CP", "400100"},       {"Adr_Nr", "12"},         {"Adr_Bloc", "B4"},
        {"Adr_Sc", "C"},             {"Adr_Et", "5"},            {"Adr_Ap", "77"},         {"Adr_Tel", "0264111222"},
        {"Adr_Mob", "0744555666"},   {"Adr_eMail", "elena@exemplu.ro"}, {"Siruta", "54975"}, {"CFven", "Transfer"},
        {"CuPrZiLuc", "1"},          {"TipPerAnga", "1"},        {"LuniIntrer", "2"},      {"Plecat", "1"},
        {"ArtPlec", "55"},           {"LitPlec", "b"},           {"AliPlec", "1"},         {"CFplec", "Demisie"},
        {"ObsPlec", "La cerere"}};
    for (const auto& [c, want] : columns) EXPECT_EQ(saved(marca, c), QLatin1String(want)) << c;
    const std::vector<std::pair<const char*, const char*>> dates = {
        {"DataNast", "1996-05-15"},   {"AI_DatEl", "2018-03-01"},   {"AI_DatEx", "2028-03-01"},
        {"DataPrAnga", "2015-09-01"}, {"DataVen", "2020-02-01"},    {"DataUnit", "NULL"},
        {"DataDurDet", "2026-12-31"}, {"DataDemisie", "2026-11-15"}, {"DataPlec", "2026-11-30"},
        {"DataConfirmare", "2020-06-01"}};
    for (const auto& [c, want] : dates) EXPECT_EQ(iso(marca, c), QLatin1String(want)) << c;
    EXPECT_EQ(text(QStringLiteral("DBtx_Ind")), QStringLiteral("B2")) << "the index shows as saved";

    // Modified: the hire date in the unit, typed, is the arrival date too.
    press(Qt::Key_F6);
    ASSERT_EQ(window->mode(), staff::frmC_DaPers::Modifying);
    clickAndType(QStringLiteral("TxDt_DataUnit"), QStringLiteral("01032020"));
    clickAndType(QStringLiteral("DBtx_eMail"), QStringLiteral("x"));
    press(Qt::Key_Backspace);
    host.clear();
    press(Qt::Key_F9);
    ASSERT_EQ(window->mode(), staff::frmC_DaPers::Shown) << shownBoxes();
    EXPECT_EQ(iso(marca, "DataUnit"), QStringLiteral("2020-03-01"));
    EXPECT_EQ(iso(marca, "DataVen"), QStringLiteral("2020-03-01"));
    EXPECT_EQ(saved(marca, "Adr_eMail"), QString()) << "the address typed over and cleared";
    EXPECT_EQ(saved(marca, "AI_Nr"), QStringLiteral("123456"));
}

// The clerk reads a box's caption and clicks the box level with it, as his screen
// shows the window (1600 x 1000 and 1366 x 768, the window moved there and filling
// it): every box of an addition takes the focus, also in a row that a tick beside it
// makes taller (the birth place's "Localitate"), and a village's box stands beside its
// tick. The window is held to the room of the screen it is on: moved to a larger one,
// it may fill that.
TEST_F(PersonControls, EveryBoxTakesAClickLevelWithItsCaption) {
    open();
    press(Qt::Key_F8);
    ASSERT_EQ(window->mode(), staff::frmC_DaPers::Adding);
    tick(QStringLiteral("DBck_LNSat"), true);
    tick(QStringLiteral("DBck_AdrSat"), true);
    control(QStringLiteral("DBtx_LNSat"))->setEnabled(true);
    control(QStringLiteral("DBtx_AdrSat"))->setEnabled(true);
    auto* scroll = window->findChild<QScrollArea*>(QStringLiteral("wfFormScroll"));
    for (const QSize size : {QSize(1600, 1000), QSize(1366, 768)}) {
        SCOPED_TRACE(std::to_string(size.width()) + " x " + std::to_string(size.height()));
        QScreen* screen = nullptr;
        for (QScreen* s : QGuiApplication::screens())
            if (s->size() == size) screen = s;
        ASSERT_TRUE(screen) << "no screen of that size";
        window->setScreen(screen);
        window->move(screen->availableGeometry().topLeft());
        // Held to its room there once it has followed the move (the frame, as on the
        // first screen, around it).
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->screen() == screen && window->maximumSize() == window->RoomOnScreen(); },
                                    corvalt::widgets::testing::kWaitMs))
            << "held to " << window->maximumWidth() << "x" << window->maximumHeight();
        window->resize(size);
        QApplication::processEvents();
        ASSERT_EQ(window->size(), window->RoomOnScreen()) << "the window fills its screen";
        int clicked = 0;
        for (const QString& name : kKeyOrder + QStringList{"DBtx_LNSat", "DBtx_AdrSat"}) {
            QWidget* c = control(name);
            ASSERT_TRUE(c) << name.toStdString();
            if (name.startsWith(QLatin1String("DBck_")) || !c->isEnabled() || c->isHidden()) continue;
            QWidget* aim = c;
            if (auto* t = qobject_cast<fernholt::DBTextBox*>(c)) aim = t->getTextBox();
            if (scroll) scroll->ensureWidgetVisible(aim);
            QApplication::processEvents();
            // Level with the caption; a box without one (a village's) in its middle.
            auto* caption = window->findChild<QLabel*>(QStringLiteral("lb_") + name);
            const int y = caption ? caption->mapTo(window, caption->rect().center()).y()
                                  : aim->mapTo(window, aim->rect().center()).y();
            const QPoint at(aim->mapTo(window, aim->rect().center()).x(), y);
            // A click activates the window it lands in (a combo's list that closed
            // leaves none active offscreen).
            if (QApplication::activeWindow() != window) QApplication::setActiveWindow(window);
            corvalt::widgets::testing::windowClick(window, at);
            EXPECT_EQ(focusOwner(), name) << "a click level with the caption of " << name.toStdString();
            // A combo's click opened its list: Esc closes it (the list goes once it has
            // flashed its item).
            if (auto* combo = qobject_cast<fernholt::DBComboBox*>(c); combo && combo->IsDropDown()) {
                press(Qt::Key_Escape);
                QWidget* list = combo->GetComboBox()->view()->window();
                EXPECT_TRUE(QTest::qWaitFor([list] { return !list->isVisible(); }, corvalt::widgets::testing::kWaitMs))
                    << name.toStdString();
            }
            ++clicked;
        }
        EXPECT_GE(clicked, 40);
        // The villages: each beside its tick, in the tick's row.
        for (const char* pair : {"LN", "Adr"}) {
            QWidget* village = control(QStringLiteral("DBtx_%1Sat").arg(QLatin1String(pair)));
            QWidget* tick = control(QStringLiteral("DBck_%1Sat").arg(QLatin1String(pair)));
            const QRect v(village->mapTo(window, QPoint(0, 0)), village->size());
            const QRect t(tick->mapTo(window, QPoint(0, 0)), tick->size());
            EXPECT_GT(v.left(), t.right()) << pair;
            EXPECT_TRUE(v.top() <= t.center().y() && t.center().y() <= v.bottom()) << pair;
        }
        // An e-mail address is read whole: its box has a row of its own, across the frame.
        auto* mail = qobject_cast<QLineEdit*>(qobject_cast<fernholt::DBTextBox*>(control(QStringLiteral("DBtx_eMail")))->getTextBox());
        ASSERT_TRUE(mail);
        EXPECT_LE(QFontMetrics(mail->font()).horizontalAdvance(QStringLiteral("ana-maria.popescu-ionescu@firma-exemplu.ro")),
                  mail->width() - 8);
        EXPECT_GT(mail->width(), qobject_cast<fernholt::DBTextBox*>(control(QStringLiteral("DBtx_Adresa(7)")))->width());
    }
    window->grab().save(QDir::temp().filePath(QStringLiteral("dapers_clicked_level_with_captions.png")));
}

TEST_F(PersonControls, TabAndEnterGoThroughTheBoxesInTheirOrder) {
    open();
    press(Qt::Key_F8);
    // "In salarizare" shows the employee's state of the month and is never typed: the keys pass it.
    QStringList order = kKeyOrder;
    order.removeOne(QStringLiteral("DBck_InSal"));
    EXPECT_EQ(walk(Qt::Key_Tab), order + QStringList{"DBtx_Marca"});
    EXPECT_EQ(walk(Qt::Key_Return), order + QStringList{"DBtx_Marca"}) << "Enter in the number box loads, then goes on";
}

TEST_F(PersonControls, ABoxThatTakesNothingLeavesTheFocusWhereItWas) {
    open();
    press(Qt::Key_F8);
    clickAndType(QStringLiteral("DBtx_AI(1)"), QStringLiteral("123456"));
    // A date box left empty after a click does not call the focus back.
    clickOn(QStringLiteral("txDt_AiDatElib"));
    clickAndType(QStringLiteral("DBtx_AdrTara"), QStringLiteral("Romania"));
    clickOn(QStringLiteral("txDt_AIDatExp"));
    clickOn(QStringLiteral("txDt_PrimAnga"));
    clickAndType(QStringLiteral("DBtx_eMail"), QStringLiteral("a@b.ro"));
    // The trade and the work place come from the month's pay data: shown, never typed.
    for (const char* display : {"DBtx_Meseria", "DBtx_LocMunca"}) {
        EXPECT_FALSE(control(QLatin1String(display))->isEnabled()) << display;
        clickOn(QLatin1String(display));
        EXPECT_EQ(focusOwner(), QStringLiteral("DBtx_eMail")) << display;
    }
    EXPECT_EQ(text(QStringLiteral("DBtx_AI(1)")), QStringLiteral("123456"));
    EXPECT_EQ(text(QStringLiteral("DBtx_AdrTara")), QStringLiteral("Romania"));
    EXPECT_EQ(text(QStringLiteral("DBtx_eMail")), QStringLiteral("a@b.ro"));
    for (const char* d : {"txDt_AiDatElib", "txDt_AIDatExp", "txDt_PrimAnga"})
        EXPECT_EQ(text(QLatin1String(d)), QStringLiteral("0000/00/00")) << d;
}

TEST_F(PersonControls, TheLocalityListGoesWhenTheClerkGoesOn) {
    exec(QStringLiteral("INSERT INTO pITMJudete (JudetID, JudetDenumire) VALUES (12, 'Cluj')"));
    for (const char* l : {"Turda", "Turdas"})
        exec(QStringLiteral("INSERT INTO pitmLocalitati (JudetID, LocalitateDenumire) VALUES (12, '%1')").arg(QLatin1String(l)));
    open();
    press(Qt::Key_F8);
    clickAndType(QStringLiteral("DBtx_AdrJud"), QStringLiteral("Cluj"));
    clickAndType(QStringLiteral("DBtx_AdrLoc"), QStringLiteral("Tur"));
    ASSERT_TRUE(window->LocalityList()->isVisible());
    EXPECT_EQ(window->LocalityList()->count(), 2);
    // The list lies over the village and street boxes: going on to the village's
    // check box closes it, and the street box under it takes the next click.
    clickOn(QStringLiteral("DBck_AdrSat"));
    EXPECT_FALSE(window->LocalityList()->isVisible());
    clickAndType(QStringLiteral("DBtx_AdrStr"), QStringLiteral("Lunga"));
    EXPECT_EQ(text(QStringLiteral("DBtx_AdrLoc")), QStringLiteral("Tur"));
    // Into the list with the arrow, a locality taken with Enter.
    clickOn(QStringLiteral("DBtx_AdrLoc"));
    press(Qt::Key_End);
    typeKeys(QStringLiteral("d"));
    ASSERT_TRUE(window->LocalityList()->isVisible());
    press(Qt::Key_Down);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(window->LocalityList()));
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_EQ(text(QStringLiteral("DBtx_AdrLoc")), QStringLiteral("Turdas"));
    EXPECT_FALSE(window->LocalityList()->isVisible());
    // A locality the county does not list opens no empty list over the boxes.
    clickOn(QStringLiteral("DBtx_AdrLoc"));
    press(Qt::Key_A, Qt::ControlModifier);
    typeKeys(QStringLiteral("Xyz"));
    EXPECT_FALSE(window->LocalityList()->isVisible());
    clickAndType(QStringLiteral("DBtx_Adresa(0)"), QStringLiteral("400100"));
    EXPECT_EQ(text(QStringLiteral("DBtx_AdrLoc")), QStringLiteral("Xyz"));
    EXPECT_EQ(text(QStringLiteral("DBtx_Adresa(0)")), QStringLiteral("400100"));
}

}  // namespace
}  // namespace staff_test

}  // namespace corvalt::staff
