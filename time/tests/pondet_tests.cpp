// The detailed daily timesheet of one employee offscreen over the fixture: the
// refusal without a row, the display by hours part, the checks of a day box and of
// the save, the emptying and the filling from the calendar.
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "codes/tests/codetables_support.h"
#include "controls/bound/DBTextBox.h"
#include "data/DBConnection.h"
#include "shell/WindowControls.h"
#include "time/daily/frmC_PonDet.h"
#include "time/daily/frmC_StruCodPon.h"
#include "time/tests/time_support.h"

namespace corvalt::time {

using timedaily::frmC_PonDet;
using namespace corvalt::fixture;

namespace {

// The window with the right granted and the picker recorded instead of shown.
class Detail : public frmC_PonDet {
public:
    std::vector<std::pair<int, int>> pickers;

protected:
    bool canWrite() const override { return true; }
    void ShowCodPon(int16_t aContext, int16_t aZiua) override { pickers.emplace_back(aContext, aZiua); }
};

// The opener: the employee's number and name.
class Opener : public QWidget {
public:
    explicit Opener(int marca) {
        auto* m = new QLineEdit(QString::number(marca), this);
        m->setObjectName(QStringLiteral("DBtx_Marca"));
        auto* n = new QLineEdit(QStringLiteral("Popescu Ion"), this);
        n->setObjectName(QStringLiteral("DBtx_Nume"));
    }
};

class PonDetTest : public timetest::TimeTest {
protected:
    void SetUp() override {
        TimeTest::SetUp();
        GCf_CuPontZi = 1;
        GCf_DenUnit = corvalt::Value(QStringLiteral("SC Test SRL"));
        Host().onMessageBox = [this](const QString& t, const QString& title, int flags) {
            host.boxes.push_back({t, title, flags});
            if (answers.empty()) return 1;
            const int a = answers.front();
            answers.pop_front();
            return a;
        };
    }
    void TearDown() override {
        window.reset();
        QApplication::processEvents();
        GCf_CuPontZi = 0;
        TimeTest::TearDown();
    }
    Detail* open(int marca = kMarcaPopescu) {
        window.reset(new Detail());
        EXPECT_TRUE(window->Init(&opener, GCf_A_s, GCf_L_s));
        static_cast<QLineEdit*>(opener.children().at(0))->setText(QString::number(marca));
        return window.get();
    }
    fernholt::DBTextBox* day(int d) const {
        return window->findChild<fernholt::DBTextBox*>(WindowControls::ElementName(QStringLiteral("DBtx_Zo"), d - 1));
    }
    QString total() const { return window->findChild<fernholt::DBTextBox*>(QStringLiteral("DBtx_Total(0)"))->Text(); }
    QString texts() const { return boxes.texts.join(QLatin1Char('/')); }
    void timeCodes() {
        timedaily::frmC_StruCodPon codes;
        ASSERT_TRUE(codes.Init());
    }

    Opener opener{kMarcaPopescu};
    std::unique_ptr<Detail> window;
    std::deque<int> answers;  // the host's boxes
    codes::testing::ProgramBoxes boxes;
};

TEST_F(PonDetTest, AnEmployeeWithoutARowIsRefused) {
    frmC_PonDet w;
    EXPECT_FALSE(w.Init(&opener, kYear, kMonth));
    EXPECT_EQ(texts(), QStringLiteral("Marca 1 - Popescu Ion| nu are inregistrare in pontaj ..."));
}

TEST_F(PonDetTest, CellsShowTheirHoursPartAndTheTotalCountsWholeHours) {
    dailyRow(kMarcaPopescu, {{1, QStringLiteral("7:30")}, {2, QStringLiteral("8")}, {3, QStringLiteral("CO")},
                             {4, QStringLiteral("0")}, {5, QStringLiteral("12:30")}});
    open();
    EXPECT_EQ(day(1)->Text(), QStringLiteral("7"));
    EXPECT_EQ(day(3)->Text(), QStringLiteral("CO"));
    EXPECT_EQ(day(4)->Text(), QString());
    EXPECT_EQ(day(5)->Text(), QStringLiteral("12"));
    EXPECT_EQ(total(), QStringLiteral("27"));
    timeCodes();
    window->ModPontZi();
    // A day whose box still shows what it showed (left, or typed back the same) keeps
    // its stored text: the save of another day takes no half hour off the 1st; a day
    // typed over gets what was typed.
    day(5)->setText(QStringLiteral("12"));
    day(2)->setText(QStringLiteral("6"));
    ASSERT_TRUE(window->ValidPonDet()) << texts().toStdString();
    EXPECT_EQ(cell(kMarcaPopescu, 1), QStringLiteral("7:30"));
    EXPECT_EQ(cell(kMarcaPopescu, 5), QStringLiteral("12:30"));
    EXPECT_EQ(cell(kMarcaPopescu, 4), QStringLiteral("0"));
    EXPECT_EQ(cell(kMarcaPopescu, 2), QStringLiteral("6"));
    EXPECT_EQ(window->ModEdit(), 0);
}

// Two clerks on one employee's row: B begins editing it in the detail (8 hours on
// the 2nd and the 3rd), A's program stores "7:30" on the 2nd, then B types 6 on the
// 3rd and saves. B is asked; "Da" writes only his 3rd beside A's 7:30 (the detail
// shows its hours part, 7), "Nu" writes nothing and leaves him editing.
TEST_F(PonDetTest, ASaveAfterAnotherClerksSaveKeepsHisDay) {
    struct Case {
        const char* answer;
        int button;
        const char* second;
        const char* third;
    } cases[] = {{"Da", 6, "7:30", "6"}, {"Nu", 7, "7:30", "8"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        exec(QStringLiteral("DELETE FROM pPontZi"));
        dailyRow(kMarcaPopescu, {{2, QStringLiteral("8")}, {3, QStringLiteral("8")}});
        open();
        window->ModPontZi();
        ASSERT_EQ(window->ModEdit(), 2);
        {
            auto other = stravon::DBConnection::create();
            other->OpenLike(*DBConn);
            other->Execute(QStringLiteral("UPDATE pPontZi SET p2='7:30' WHERE Marca=1"));
            other->CloseConnection();
        }
        day(3)->setText(QStringLiteral("6"));
        host.clear();
        answers = {c.button};
        const bool saved = window->ValidPonDet();
        ASSERT_EQ(host.boxes.size(), size_t(1)) << texts().toStdString();
        EXPECT_EQ(host.boxes[0].text,
                  QStringLiteral("Datele pontajului zilnic ale marcii 1 - Popescu Ion au fost modificate de la afisare "
                                 "(de alt utilizator sau de calculul salariilor).\r\rSalvati numai ce ati modificat? "
                                 "Celelalte valori, si cele calculate, raman cum sunt acum."));
        EXPECT_EQ(cell(kMarcaPopescu, 2), QLatin1String(c.second));
        EXPECT_EQ(cell(kMarcaPopescu, 3), QLatin1String(c.third));
        EXPECT_EQ(saved, c.button == 6);
        if (saved) {
            EXPECT_EQ(window->ModEdit(), 0);
            EXPECT_EQ(day(2)->Text(), QStringLiteral("7"));  // shown as saved
        } else {
            EXPECT_EQ(window->ModEdit(), 2);
        }
    }
}

// A detail opened on April while the program works on May (a plug-in's window, say)
// shows and edits April's row (8 hours on the 2nd), not May's (6). Its save is refused
// with the month's message, once, and writes neither month: the detail read April and
// wrote the boxes over May's row.
TEST_F(PonDetTest, ADetailOfAMonthNotWorkedOnEditsThatMonthAndSavesNothing) {
    dailyRow(kMarcaPopescu, {{2, QStringLiteral("8")}}, QStringLiteral("pPontZi"), 2024, 4);
    dailyRow(kMarcaPopescu, {{2, QStringLiteral("6")}});
    window.reset(new Detail());
    ASSERT_TRUE(window->Init(&opener, 2024, 4));
    EXPECT_EQ(day(2)->Text(), QStringLiteral("8"));
    window->ModPontZi();
    ASSERT_EQ(window->ModEdit(), 2);
    EXPECT_EQ(day(2)->Text(), QStringLiteral("8"));
    day(3)->setText(QStringLiteral("5"));
    host.clear();
    boxes.texts.clear();
    EXPECT_FALSE(window->ValidPonDet());
    QStringList told = boxes.texts;
    for (const auto& b : host.boxes) told << b.text;
    EXPECT_EQ(told, QStringList{QStringLiteral("Luna 04.2024 nu mai este luna de lucru a unitatii 1: a fost inchisa "
                                               "intre timp.")});
    const QString april = QStringLiteral("pPontZi WHERE Anul=2024 AND Luna=4 AND Marca=1 AND p2='8' AND "
                                         "COALESCE(p3,'')=''");
    const QString may = QStringLiteral("pPontZi WHERE Anul=2024 AND Luna=5 AND Marca=1 AND p2='6' AND "
                                       "COALESCE(p3,'')=''");
    EXPECT_EQ(count(april), 1);
    EXPECT_EQ(count(may), 1);
    EXPECT_EQ(window->ModEdit(), 2);
}

TEST_F(PonDetTest, ADayBoxChecksHoursAndCodesWhenLeft) {
    dailyRow(kMarcaPopescu, {});
    timeCodes();
    exec(QStringLiteral("UPDATE pCodPontZi SET InList=0 WHERE CodPon='BN'"));
    exec(QStringLiteral("UPDATE pCodPontZi SET Activ=0 WHERE CodPon='CS'"));
    open();
    window->ModPontZi();
    struct Case {
        const char* text;
        bool accepted;
        const char* message;
    } cases[] = {
        {"25", false, "Nr. de ore prea mare pt. aceasta zi (3) ...\r\rVa rugam sa corectati."},
        {"24", true, ""},
        {"CO", true, ""},
        {"XY", false, "Cod pontaj negasit pt. aceasta zi (3) ..."},
        {"BN", false, "Cod gasit, pt. aceasta zi (3) dar nedisponibil ..."},
        {"CS", false, "Cod gasit, pt. aceasta zi (3), dar este inactiv ..."},
    };
    for (const Case& c : cases) {
        boxes.texts.clear();
        host.boxes.clear();
        window->pickers.clear();
        day(3)->setText(QLatin1String(c.text));
        EXPECT_EQ(window->DBtx_Zo_Validate(3), c.accepted) << c.text;
        QStringList shown = boxes.texts;
        for (const auto& b : host.boxes) shown << b.text;
        EXPECT_EQ(shown.join(QLatin1Char('/')), QLatin1String(c.message)) << c.text;
        const bool codeRefused = !c.accepted && QByteArray(c.text) != "25";
        EXPECT_EQ(window->pickers.size(), codeRefused ? 1u : 0u) << c.text;
        if (codeRefused) {
            EXPECT_EQ(window->pickers.front(), std::make_pair(0, 3));
        }
    }
}

TEST_F(PonDetTest, AnUnknownCodeStopsTheSaveAtItsDay) {
    dailyRow(kMarcaPopescu, {{1, QStringLiteral("8")}});
    timeCodes();
    open();
    window->ModPontZi();
    day(2)->setText(QStringLiteral("1"));  // looked up as "1 "
    day(3)->setText(QStringLiteral("x"));
    day(4)->setText(QStringLiteral("q"));
    EXPECT_FALSE(window->ValidPonDet());
    EXPECT_EQ(texts(), QStringLiteral("Date incorecte pentru ziua 3|Va rugam sa corectati ..."));
    EXPECT_EQ(cell(kMarcaPopescu, 1), QStringLiteral("8"));
    EXPECT_EQ(cell(kMarcaPopescu, 2), QString());
    EXPECT_EQ(window->ModEdit(), 2);
}

TEST_F(PonDetTest, FillingFromTheCalendarGivesHoursAndFreeDays) {
    GCf_L_s = 6;  // June 2024: 30 days; with the 1st and 2nd working, 22 working days
    calendar(kYear, 6);
    exec(QStringLiteral("UPDATE pCaLun SET TipZ=1 WHERE Luna=6 AND Ziua IN (1, 2)"));
    exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Ore_Zi) VALUES (1, 2024, 6, 1, 8)"));
    dailyRow(kMarcaPopescu, {}, QStringLiteral("pPontZi"), kYear, 6);
    open();
    window->ModPontZi();
    answers = {6};
    window->IniPontZil();
    int eights = 0, free = 0;
    for (int d = 1; d <= 30; ++d) {
        if (day(d)->Text() == QLatin1String("8")) ++eights;
        if (day(d)->Text() == QLatin1String("--")) ++free;
    }
    EXPECT_EQ(eights, 22);
    EXPECT_EQ(free, 8);
    EXPECT_FALSE(day(31)->isVisibleTo(window.get()));
    EXPECT_EQ(total(), QStringLiteral("176"));
    // A No changes nothing.
    day(1)->setText(QStringLiteral("CO"));
    answers = {7};
    window->IniPontZil();
    EXPECT_EQ(day(1)->Text(), QStringLiteral("CO"));
    GCf_L_s = kMonth;
}

TEST_F(PonDetTest, EmptyingAFebruaryEmptiesItsDays) {
    GCf_A_s = 2025;
    GCf_L_s = 2;
    timetest::Cells all;
    for (int d = 1; d <= 31; ++d) all[d] = QStringLiteral("8");
    dailyRow(kMarcaPopescu, all, QStringLiteral("pPontZi"), 2025, 2);
    open();
    window->ModPontZi();
    answers = {6};
    window->GolPontZi();
    EXPECT_TRUE(host.boxed(QStringLiteral("Sigur goliti pontajul pentru marca : 1 ?\r\rPopescu Ion")));
    for (int d = 1; d <= 28; ++d) EXPECT_EQ(day(d)->Text(), QString()) << d;
    EXPECT_EQ(day(29)->Text(), QStringLiteral("8"));  // after the month, hidden and untouched
    EXPECT_EQ(total(), QStringLiteral("24"));
    GCf_A_s = kYear;
    GCf_L_s = kMonth;
}

TEST_F(PonDetTest, DayBoxesRefuseThePunctuation) {
    dailyRow(kMarcaPopescu, {});
    open();
    window->ModPontZi();
    QLineEdit* e = day(2)->findChild<QLineEdit*>(QStringLiteral("txtValueS"));
    e->clear();
    QTest::keyClicks(e, QStringLiteral("7.,"));
    EXPECT_EQ(e->text(), QStringLiteral("7"));
    e->clear();
    QTest::keyClicks(e, QStringLiteral("-C"));
    EXPECT_EQ(e->text(), QStringLiteral("-C"));
}

TEST_F(PonDetTest, CodifPonIsOfferedOnlyWhileADayBoxHasTheFocus) {
    dailyRow(kMarcaPopescu, {});
    open();
    window->show();
    QApplication::processEvents();
    window->ModPontZi();
    QApplication::processEvents();
    EXPECT_TRUE(window->Actions()->Item(QStringLiteral("actShowCodPon"))->Visible());  // day 1 has the focus
    window->findChild<QWidget*>(QStringLiteral("ck_ForFocus"))->setEnabled(true);
    window->findChild<QWidget*>(QStringLiteral("ck_ForFocus"))->setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(window->Actions()->Item(QStringLiteral("actShowCodPon"))->Visible());
    day(9)->setFocus();
    QApplication::processEvents();
    EXPECT_TRUE(window->Actions()->Item(QStringLiteral("actShowCodPon"))->Visible());
}

}  // namespace

}  // namespace corvalt::time

