// The external code picker over a stand-in timesheet window: the range rules, the
// daily hours of "01", the follow-up queue, one-box mode, the range messages.
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "codes/tests/codetables_support.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "time/edition252/Edition252.h"
#include "time/edition252/frmC_CodPontBrevik.h"
#include "time/edition252/frmC_StruCodPonBrevik.h"
#include "time/tests/time_support.h"

namespace corvalt::time {

using time252::frmC_CodPontBrevik;
using namespace corvalt::fixture;

namespace {

// The external timesheet window as the picker sees it: the employee number, the
// hours and minutes boxes of the 31 days, and the follow-up queue.
class Timesheet : public QWidget, public time252::SickFollowUpOwner {
public:
    // The boxes get the element names the picker looks up on its window, numbered from 0: day 1 is
    // element 0 and day 31 is element 30. Each is a child of the window, so deleting the sheet
    // deletes them too.
    Timesheet() {
        marca = new QLineEdit(QString::number(kMarcaPopescu), this);
        marca->setObjectName(QStringLiteral("DBtx_Marca"));
        for (int i = 0; i < 31; ++i) {
            for (const char* name : {"DBtx_Zo", "DBtx_Zm"}) {
                auto* e = new QLineEdit(this);
                e->setObjectName(WindowControls::ElementName(QLatin1String(name), i));
            }
        }
    }
    // Hands out a reference, so what the picker queues can be read in `queue` afterwards, even
    // once that picker is deleted.
    time252::SickFollowUpQueue& FollowUpQueue() override { return queue; }
    QString hours(int day) const { return WindowControls(const_cast<Timesheet*>(this)).Text(WindowControls::ElementName(QStringLiteral("DBtx_Zo"), day - 1)); }
    // Takes the day of the month, 1 to 31, and shifts it to the element number. Any other day
    // finds no box and gives null, which the callers do not test for.
    QLineEdit* box(const char* array, int day) const {
        return findChild<QLineEdit*>(WindowControls::ElementName(QLatin1String(array), day - 1));
    }
    // Lists the non-empty hours boxes in day order as "day=text", for example "3=VZ". The minutes
    // boxes are left out, so a test that cares about them has to look at them itself.
    QStringList filled() const {
        QStringList out;
        for (int d = 1; d <= 31; ++d)
            if (!box("DBtx_Zo", d)->text().isEmpty()) out << QStringLiteral("%1=%2").arg(d).arg(box("DBtx_Zo", d)->text());
        return out;
    }
    QLineEdit* marca;
    time252::SickFollowUpQueue queue;
};

// Fixture of one sheet and one picker at a time. A test opens the picker, moves to a code, sets
// the range and calls SelCodPon, then reads the result from the sheet, its queue or the recorded
// boxes.
class CodPontTest : public timetest::TimeTest {
protected:
    // The session values start as those of an ordinary user. A failed Init leaves before the sheet
    // exists; TearDown still runs then and deletes null pointers, which is harmless.
    void SetUp() override {
        TimeTest::SetUp();
        GCf_ModCReal = corvalt::Value(int32_t(252));
        GCf_DenUnit = corvalt::Value(QStringLiteral("SC Test SRL"));
        GCf_AccLimLM = 0;
        AccesLM = false;
        time252::RestrictiePontajUser.clear();
        time252::frmC_StruCodPonBrevik codes;
        ASSERT_TRUE(codes.Init());  // the default codes
        workingCalendar();
        sheet = new Timesheet();
    }
    // The picker goes first because it was opened on the sheet. The restriction values are global
    // and would otherwise carry a follow-up user over into the next test.
    void TearDown() override {
        delete picker;
        delete sheet;
        time252::RestrictiePontajUser.clear();
        GCf_AccLimLM = 0;
        TimeTest::TearDown();
    }
    // A follow-up user: limited to work place 1, whose restriction 1 gives him the codes VZ and TL.
    void followUpUser() {
        // The global list, the access limit, the work place's restriction 1 and the two codes of
        // that same restriction belong together. Call this before open(): a list already opened is
        // not expected to change.
        time252::RestrictiePontajUser = QStringLiteral("001");
        GCf_AccLimLM = 1;
        exec(QStringLiteral("UPDATE pLocMunca SET CodPontRestrictie=1 WHERE Anul=2024 AND Luna=5 AND Cod_LocM=1"));
        for (auto [code, name] : {std::pair{"VZ", "Vazut acasa"}, std::pair{"TL", "Telefonat"}})
            exec(QStringLiteral("INSERT INTO pCodPontZi (Cod_Unit, Anul, Luna, CodPon, Den, InList, TipRestrictie) "
                                "VALUES (1, 2024, 5, '%1', '%2', -1, 1)")
                     .arg(QLatin1String(code), QLatin1String(name)));
    }
    // Context 0 is the choice for one box, context 1 the choice for a range. Each call replaces
    // the picker, so nothing fetched from the former one may be used afterwards, while the sheet
    // keeps its boxes and queue. Init is checked with EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    frmC_CodPontBrevik* open(int context, int day, int year = kYear, int month = kMonth) {
        delete picker;
        picker = new frmC_CodPontBrevik();
        EXPECT_TRUE(picker->Init(sheet, int16_t(year), int16_t(month), int16_t(context), int16_t(day)));
        return picker;
    }
    // Only types the two days; they are checked when ValDataPon or SelCodPon runs.
    void range(int from, int to) {
        WindowControls(picker).SetText(QStringLiteral("DBtx_DataPon(0)"), QString::number(from));
        WindowControls(picker).SetText(QStringLiteral("DBtx_DataPon(1)"), QString::number(to));
    }
    void tick(const char* name) { picker->findChild<QCheckBox*>(QLatin1String(name))->setChecked(true); }
    // Walks the picker's own recordset and leaves it past the last row, so call MoveToCode before
    // selecting anything after this.
    QStringList codes() const {
        QStringList out;
        auto rs = picker->rcsCodPon();
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) out << rs->GetFldAsString(QStringLiteral("CodCorvalt"));
        return out;
    }

    Timesheet* sheet = nullptr;
    frmC_CodPontBrevik* picker = nullptr;
};

// The 45 counts the default codes that SetUp stores, so adding or removing a default code changes
// it. The last check also fixes the order, TL before VZ.
TEST_F(CodPontTest, CodeListsByKindOfUser) {
    open(0, 7);
    EXPECT_FALSE(codes().contains(QStringLiteral("01")));
    EXPECT_FALSE(codes().contains(QStringLiteral("02")));
    EXPECT_TRUE(codes().contains(QStringLiteral("PR")));
    EXPECT_TRUE(codes().contains(QStringLiteral("CO")));
    open(1, 0);
    EXPECT_TRUE(codes().contains(QStringLiteral("01")));
    EXPECT_EQ(codes().size(), 45);  // every code but the overtime code 02
    followUpUser();
    open(1, 0);
    EXPECT_EQ(codes(), (QStringList{QStringLiteral("TL"), QStringLiteral("VZ")}));
}

TEST_F(CodPontTest, FollowUpUserFillsEmptyWorkingDaysAndQueuesEveryWorkingDay) {
    followUpUser();
    exec(QStringLiteral("UPDATE pCaLun SET TipZ=1 WHERE Ziua IN (4, 5)"));  // days 3 to 5 all working
    // Day 4 is filled beforehand to tell the two results apart: the boxes take the code on days 3
    // and 5 only, yet the queue gets days 3, 4 and 5.
    sheet->box("DBtx_Zo", 4)->setText(QStringLiteral("8"));
    open(1, 0);
    ASSERT_TRUE(picker->MoveToCode(QStringLiteral("VZ")));
    range(3, 5);
    ASSERT_TRUE(picker->SelCodPon());
    EXPECT_EQ(sheet->filled(), (QStringList{QStringLiteral("3=VZ"), QStringLiteral("4=8"), QStringLiteral("5=VZ")}));
    ASSERT_EQ(sheet->queue.Entries().size(), 3u);
    int day = 3;
    for (const auto& e : sheet->queue.Entries()) {
        EXPECT_EQ(e.day, day++);
        EXPECT_EQ(e.letter, QStringLiteral("V"));
        EXPECT_EQ(e.code, QStringLiteral("VZ"));
        EXPECT_EQ(e.marca, kMarcaPopescu);
        EXPECT_EQ(e.unit, kUnit);
        EXPECT_EQ(e.year, kYear);
        EXPECT_EQ(e.month, kMonth);
    }
    EXPECT_EQ(count(QStringLiteral("pEvidentaBolnavi")), 0) << "the picker writes nothing itself";

    // The same day chosen again: one entry, the second choice.
    open(0, 3);
    sheet->box("DBtx_Zo", 3)->setFocus();
    ASSERT_TRUE(picker->MoveToCode(QStringLiteral("TL")));
    ASSERT_TRUE(picker->SelCodPon());
    // Still three entries, since day 3 was replaced in its old place at the front and not added as
    // a fourth.
    ASSERT_EQ(sheet->queue.Entries().size(), 3u);
    EXPECT_EQ(sheet->queue.Entries()[0].letter, QStringLiteral("T"));
    EXPECT_EQ(sheet->queue.Entries()[0].code, QStringLiteral("TL"));
    EXPECT_EQ(sheet->hours(3), QStringLiteral("VZ")) << "a filled box keeps its code";
}

TEST_F(CodPontTest, PositionsOnTheCodeOfTheDaysFollowUpLetter) {
    followUpUser();
    // Day 9 gets a stored follow-up and day 10 none. Without one the picker stands on TL, the
    // first code of the list, so VZ on day 9 can only come from this row.
    exec(QStringLiteral("INSERT INTO pEvidentaBolnavi (Cod_Unit, Anul, Luna, Ziua, Marca, TipEvidenta, CodPontaj) "
                        "VALUES (1, 2024, 5, 9, 1, 'V', 'VZ')"));
    open(1, 9);
    EXPECT_EQ(picker->rcsCodPon()->GetFldAsString(QStringLiteral("CodCorvalt")), QStringLiteral("VZ"));
    EXPECT_EQ(picker->findChild<QLabel*>(QStringLiteral("lb_info"))->text(), QStringLiteral("Ziua : 9   [Vazut acasa]"));
    open(1, 10);
    EXPECT_EQ(picker->rcsCodPon()->GetFldAsString(QStringLiteral("CodCorvalt")), QStringLiteral("TL"));
}

TEST_F(CodPontTest, PresenceCodeWritesTheDailyHours) {
    // Leftover minutes must be cleared when the whole daily hours are written, or day 6 would read
    // 8 hours and 30 minutes.
    sheet->box("DBtx_Zm", 6)->setText(QStringLiteral("30"));
    open(1, 0);
    ASSERT_TRUE(picker->MoveToCode(QStringLiteral("01")));
    range(6, 7);
    ASSERT_TRUE(picker->SelCodPon());
    EXPECT_EQ(sheet->filled(), (QStringList{QStringLiteral("6=8"), QStringLiteral("7=8")}));
    EXPECT_TRUE(sheet->box("DBtx_Zm", 6)->text().isEmpty());
    EXPECT_TRUE(sheet->queue.IsEmpty());
}

TEST_F(CodPontTest, DayRulesOfTheRange) {
    exec(QStringLiteral("UPDATE pCaLun SET ZiLbP=1 WHERE Ziua=8"));
    // The range 3 to 8 holds three kinds of day: 3, 6 and 7 are working days, 4 and 5 free days,
    // and 8 a paid free day. Day 8 is not among the days of ck_NumaiInZL, but ck_SiInZL takes it
    // in.
    struct Case {
        const char* option;
        QStringList days;
    } cases[] = {
        {"", {"3", "6", "7"}},                 // working days, the paid free day 8 skipped
        {"ck_InZileLBP", {"3", "6", "7", "8"}},  // paid free days included
        {"ck_NumaiInZL", {"4", "5"}},           // the free days only
        {"ck_SiInZL", {"3", "4", "5", "6", "7", "8"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        // The sheet outlives each picker, so codes of the case before would still show up in
        // filled(). The ticks need no reset, as open() makes a new picker.
        for (int d = 1; d <= 31; ++d) sheet->box("DBtx_Zo", d)->clear();
        open(1, 0);
        ASSERT_TRUE(picker->MoveToCode(QStringLiteral("CO")));
        range(3, 8);
        if (*c.option) tick(c.option);
        ASSERT_TRUE(picker->SelCodPon());
        QStringList expected;
        for (const QString& d : c.days) expected << d + QStringLiteral("=CO");
        EXPECT_EQ(sheet->filled(), expected);
    }
}

// setChecked emits toggled but not clicked, so the exclusion must hang on the change of state to
// work here. The second tick of ck_SiInZL is a real change only because ck_NumaiInZL has cleared
// it.
TEST_F(CodPontTest, NonWorkingDayOptionsExcludeEachOther) {
    open(1, 0);
    tick("ck_SiInZL");
    tick("ck_NumaiInZL");
    EXPECT_FALSE(picker->findChild<QCheckBox*>(QStringLiteral("ck_SiInZL"))->isChecked());
    tick("ck_SiInZL");
    EXPECT_FALSE(picker->findChild<QCheckBox*>(QStringLiteral("ck_NumaiInZL"))->isChecked());
}

TEST_F(CodPontTest, RangeMessages) {
    // A null message marks a valid range. The upper limit is the last day of the month opened: 29
    // for February of the leap year 2024, 30 for June.
    struct Case {
        int year, month, from, to;
        const char* message;
    } cases[] = {
        {2024, 2, 1, 29, nullptr},
        {2024, 2, 1, 30, "Data de sfarsit nu poate fi mai mare de 29."},
        {2024, 5, 0, 5, "Data de inceput nu poate fi mai mica de 1"},
        {2024, 5, 5, 3, "Data de inceput nu poate fi dupa cea de sfarsit."},
        {2024, 6, 1, 31, "Data de sfarsit nu poate fi mai mare de 30."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message ? c.message : "valid");
        // Cleared before open(), so the count of one below also shows that opening the picker
        // raised no box.
        host.boxes.clear();
        open(1, 0, c.year, c.month);
        range(c.from, c.to);
        EXPECT_EQ(picker->ValDataPon(), c.message == nullptr);
        if (c.message) {
            ASSERT_EQ(host.boxes.size(), 1u);
            EXPECT_EQ(host.boxes[0].text, QLatin1String(c.message));
            EXPECT_EQ(host.boxes[0].flags, 48);
        }
    }
    // A refused range writes nothing and keeps the picker open.
    open(1, 0);
    range(5, 3);
    EXPECT_FALSE(picker->SelCodPon());
    EXPECT_TRUE(sheet->filled().isEmpty());
}

// The selection succeeds, but the sheet is left as it was. A follow-up user's choice in the same
// mode does reach the queue.
TEST_F(CodPontTest, OneBoxModeChangesNothingForOtherUsers) {
    sheet->box("DBtx_Zo", 7)->setFocus();
    open(0, 7);
    ASSERT_TRUE(picker->MoveToCode(QStringLiteral("CO")));
    ASSERT_TRUE(picker->SelCodPon());
    EXPECT_TRUE(sheet->filled().isEmpty());
    EXPECT_TRUE(sheet->queue.IsEmpty());
}

TEST_F(CodPontTest, DailyHoursOfAnEmployeeWithoutAMonthRowFail) {
    open(1, 0);
    // Caught by hand because the number and source of the error are checked, not just its type.
    try {
        picker->GetOreZi(999);
        FAIL() << "no error";
    } catch (const corvalt::Error& e) {
        EXPECT_EQ(e.number(), 3021);
        EXPECT_EQ(e.source(), QStringLiteral("myModSF::GetOreZi()"));
    }
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("Eroare la obtinerea Ore program zilnic")));
    // The failed lookup leaves the picker usable: the next call, for an employee with a month row,
    // gives his 8 hours.
    EXPECT_EQ(picker->GetOreZi(kMarcaPopescu), 8);
    // "01" for him fails the selection: the warning box, the picker stays open.
    sheet->marca->setText(QStringLiteral("999"));
    ASSERT_TRUE(picker->MoveToCode(QStringLiteral("01")));
    range(6, 6);
    // Must exist before SelCodPon runs to record the warning it raises; this box is looked for
    // here and not in host.boxes.
    codes::testing::ProgramBoxes boxes;
    EXPECT_FALSE(picker->SelCodPon());
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts[0].startsWith(QStringLiteral("Eroare la preluarea pontajului ..."))) << boxes.texts[0].toStdString();
}

}  // namespace

}  // namespace corvalt::time
