// The detailed daily presence register offscreen over the fixture: who is listed,
// the modes and their actions, the lock and filter panels, the date rule, saving,
// deleting and re-initialising rows with the month totals they write, the archived
// month, and the opening through the dispatcher.
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include "controls/bound/DBComboBox.h"
#include "controls/grid/Column.h"
#include "controls/grid/DBGrid.h"
#include "controls/text/TextDate.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/HostData.h"
#include "platform/host/ZorvexHost.h"
#include "shell/Spacer.h"
#include "shell/modApp.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfMain.h"
#include "time/TimeWindows.h"
#include "time/tests/presence_support.h"

namespace corvalt::time {

using namespace corvalt::fixture;
using corvalt::Value;
using presencetest::row;
using presencetest::rows;
using timepresence::frmC_DPontZi;

namespace {

// Runs the register window itself, without a user, and checks both what it shows and what it
// leaves in the database. `PresenceWindowTest` opens a `Register`, whose write right is a switch,
// and calls the window's own add, change, delete and re-initialise methods. Questions are answered
// through `host.answer`, and messages are read back from `host`. Editing follows a fixed path:
// `DPontGotFocus`, then `AddDPontZi` or `ModDPontZi`, then `ValDPontZi` to save or `RenDPontZi` to
// give up. `PresenceOpenerTest` adds a real host session and opens the window through the
// dispatcher.
constexpr int kIdYes = 6;
constexpr int kIdNo = 7;

// Replaces the question about the write right with a switch. It is static so that it can be set
// before `open()` creates the window, and for that reason it also survives from test to test.
class Register : public frmC_DPontZi {
public:
    static inline bool write = true;

protected:
    bool canWrite() const override { return write; }
};

class PresenceWindowTest : public presencetest::PresenceTest {
protected:
    void SetUp() override {
        PresenceTest::SetUp();
        // A test that withdraws the right leaves the static switch off, so it is turned on again
        // here.
        Register::write = true;
        GCf_CuPontZi = 2;
        GCf_DenUnit = Value(QStringLiteral("SC Test SRL"));
        GCf_AccLimLM = 0;
        GCf_AccLimVIP = 0;
        // With 8 hours for everyone, a new row starts with Pontat "8"; tests about other hours
        // change this before opening.
        exec(QStringLiteral("UPDATE pCorvalt SET Ore_Zi=8"));
        // Work place 12 belongs to none of the employees used here, so a row carrying it can only
        // have got it from the lock panel.
        exec(QStringLiteral("INSERT INTO pLocMunca (Cod_Unit, Anul, Luna, Cod_LocM, Den_LocM) VALUES (1, 2024, 5, 12, "
                            "'Atelier')"));
    }
    // The window goes first, while the database and the globals it was opened with are still in
    // place.
    void TearDown() override {
        delete window.data();
        QApplication::processEvents();
        GCf_CuPontZi = 0;
        PresenceTest::TearDown();
    }
    frmC_DPontZi* open() {
        // Opening again replaces the window. The QPointer is null on the first call or after a
        // deletion, and deleting null does nothing.
        delete window.data();
        window = new Register();
        const bool ready = window->Init();
        EXPECT_TRUE(ready);
        // If `Init` fails, the logged errors are added to the test's output, as the bare false
        // would not tell why.
        if (!ready)
            for (const auto& l : host.logs) ADD_FAILURE() << l.message.toStdString() << " / " << l.context.toStdString();
        window->show();
        QApplication::processEvents();
        return window;
    }
    // Looks a control up by its object name; the result is null when there is none of that type
    // and name.
    template <class T>
    T* find(const QString& name) const {
        return window->findChild<T*>(name);
    }
    Spacer* panel(const char* name) const { return find<Spacer>(QLatin1String(name)); }
    QCheckBox* tick(const char* name) const { return find<QCheckBox>(QLatin1String(name)); }
    QString box(const char* name) const { return WindowControls(window.data()).Text(QLatin1String(name)); }
    // Visible, which is not the same as enabled: a filter hides the changing actions. `Contains`
    // is asked first, so an action that is not in the current set simply gives false.
    bool offers(const char* action) const {
        return window->Actions()->Contains(QLatin1String(action)) &&
               window->Actions()->Item(QLatin1String(action))->Visible();
    }
    bool enabled(const char* action) const {
        return window->Actions()->Contains(QLatin1String(action)) &&
               window->Actions()->Item(QLatin1String(action))->Enabled();
    }
    // Moves the employees grid to `marca`.
    void select(int marca) {
        auto rs = window->rcsPers();
        // `Search` returns a position, and a negative one means not found; moving there would put
        // the test on the wrong row. The ASSERT ends only this helper.
        const int32_t at = rs->Search(Value(QStringLiteral("Marca")), Value(int32_t(marca)), 0);
        ASSERT_GE(at, 0) << marca;
        rs->Move(at);
        QApplication::processEvents();
    }
    QList<int> listed() const {
        QList<int> out;
        // Walks a clone and not the window's own recordset, whose position decides the current
        // employee.
        auto rs = window->rcsPers()->Clone();
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            out << rs->Fields()->Item(QStringLiteral("Marca"))->Value().toInt32();
        return out;
    }
    Value current(const char* field) const { return window->rcsDPontZi()->Fields()->Item(QLatin1String(field))->Value(); }
    // Writes the field directly, so the cell checks raised by `RaiseAfterColEdit` do not run; what
    // is left is the check made on saving.
    void setCurrent(const char* field, const Value& v) const {
        window->rcsDPontZi()->Fields()->Item(QLatin1String(field))->setValue(v);
    }
    // The columns are made anew when the rows are read again, so a column has to be fetched again
    // after a save.
    std::shared_ptr<lattora::Column> column(const char* field) const {
        return window->GridDPont()->GetColumnForField(QLatin1String(field));
    }
    // Adds a row for the current employee on `date` and saves it.
    bool addRow(const QDate& date, const QString& pontat = QStringLiteral("8")) {
        window->DPontGotFocus();
        window->AddDPontZi();
        // If the add was refused there is no new row, and the values set below would go into
        // whichever row is current.
        if (window->Mode() != 1) return false;
        setCurrent("Data", Value(corvalt::Date::fromYmd(date.year(), date.month(), date.day())));
        setCurrent("Pontat", Value(pontat));
        return window->ValDPontZi();
    }
    // Counts the messages since the last `host.clear()`, for tests where one warning too many
    // would be wrong too.
    int boxesWith(const QString& part) const {
        int n = 0;
        for (const auto& b : host.boxes)
            if (b.text.contains(part)) ++n;
        return n;
    }

    QPointer<frmC_DPontZi> window;
};

TEST_F(PresenceWindowTest, AUnitWithoutEmployeesOffersNothingToAdd) {
    // The unit has to change before `open()`, which builds the list of employees from it.
    CCod_Unit = 2;
    open();
    EXPECT_TRUE(window->rcsPers()->IsEmpty());
    EXPECT_TRUE(window->rcsDPontZi()->IsEmpty());
    // Mode -1 is the state without an employee. It has its own window colour, and the add below
    // must not leave it.
    EXPECT_EQ(window->Mode(), -1);
    EXPECT_EQ(window->palette().color(QPalette::Window), modGenerals::RowQColor(-1));
    window->DPontGotFocus();
    // Focus on the presence grid would normally bring its actions; without an employee those of
    // the employees grid stay.
    EXPECT_EQ(window->CurrentSet(), frmC_DPontZi::ActionSet::Pers);
    EXPECT_FALSE(offers("actDPadd"));
    window->AddDPontZi();
    EXPECT_EQ(window->Mode(), -1);
    CCod_Unit = kUnit;
}

TEST_F(PresenceWindowTest, WhoIsListed) {
    // Hired in the month after the working one, after it, and (6) with a month row
    // but no extension of it.
    exec(QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, DataUnit) VALUES (1, 7, '2024-06-10'), (1, 8, "
                        "'2024-07-01'), (1, 6, '2024-05-02')"));
    exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Cod_LocM, Ore_Zi) VALUES (1, 2024, 5, 6, 2, 8)"));
    exec(QStringLiteral("UPDATE pExtensii SET Sch=2, Ech=5 WHERE Marca=2"));
    open();
    EXPECT_EQ(listed(), (QList<int>{kMarcaPopescu, kMarcaIonescu, kMarcaVip, 6, 7}));
    for (int marca : {6, 7}) {
        select(marca);
        // Employee 6 has a month row with work place 2 and 8 hours, yet all four fields read 0.
        // Without the extension row he is treated like 7, who has neither.
        EXPECT_TRUE(window->rcsPers()->Fields()->Item(QStringLiteral("PsMarca"))->Value().isNull()) << marca;
        for (const char* f : {"Cod_LocM", "Sch", "Ech", "Ore_Zi"})
            EXPECT_EQ(window->rcsPers()->Fields()->Item(QLatin1String(f))->Value().toDouble(), 0.0) << f << marca;
    }
    select(kMarcaIonescu);
    EXPECT_EQ(window->rcsPers()->Fields()->Item(QStringLiteral("PsMarca"))->Value().toInt32(), kMarcaIonescu);
    // Ionescu has both rows, so the figures come through: work place and hours from pCorvalt,
    // shift and team from pExtensii.
    for (const auto& [f, v] : {std::pair{"Cod_LocM", 2}, {"Sch", 2}, {"Ech", 5}, {"Ore_Zi", 8}})
        EXPECT_EQ(window->rcsPers()->Fields()->Item(QLatin1String(f))->Value().toDouble(), v) << f;
    EXPECT_EQ(window->Mode(), 0);
    EXPECT_EQ(window->palette().color(QPalette::Window), modGenerals::RowQColor(0));
}

TEST_F(PresenceWindowTest, TheListFollowsTheUsersWorkPlacesAndVipRight) {
    // A limit counts only while its right is withheld. The work place limit takes out employee 2
    // and the VIP limit employee 3; both together leave employee 1 alone.
    struct Case {
        int16_t limLM, limVIP;
        bool accesLM, accesVIP;
        QList<int> listed;
    } cases[] = {
        {0, 0, false, false, {1, 2, 3}},
        {1, 0, false, false, {1, 3}},  // kUser may see work place 1
        {1, 0, true, false, {1, 2, 3}},
        {0, 1, false, false, {1, 2}},
        {0, 1, false, true, {1, 2, 3}},
        {1, 1, false, false, {1}},
    };
    // The rights are globals, kept here and given back at the end.
    const bool lm = AccesLM, vip = AccesVIP;
    for (const Case& c : cases) {
        GCf_AccLimLM = c.limLM;
        GCf_AccLimVIP = c.limVIP;
        AccesLM = c.accesLM;
        AccesVIP = c.accesVIP;
        // The window is opened again for each case, since the limits act when the list is built.
        open();
        EXPECT_EQ(listed(), c.listed) << c.limLM << c.limVIP << c.accesLM << c.accesVIP;
    }
    // A person without a month row has no work place to refuse.
    exec(QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, DataUnit) VALUES (1, 7, '2024-05-02')"));
    // Both limits are on and both rights off, the strictest setting, and employee 7 still passes
    // because there is no month row to test.
    GCf_AccLimLM = 1;
    GCf_AccLimVIP = 1;
    AccesLM = AccesVIP = false;
    open();
    EXPECT_EQ(listed(), (QList<int>{1, 7}));
    AccesLM = lm;
    AccesVIP = vip;
    GCf_AccLimLM = GCf_AccLimVIP = 0;
}

TEST_F(PresenceWindowTest, ANewRowTakesTheLockedWorkPlaceAndCannotChangeIt) {
    open();
    Spacer* lock = panel("Spacer_Lock");
    lock->setDropDown(true);
    ASSERT_TRUE(lock->DropDown());
    EXPECT_FALSE(panel("Spacer_TotPon")->DropDown());
    // Ticking enables the list beside it; the value locked is the one then chosen there.
    tick("ck_LockLocM")->setChecked(true);
    EXPECT_TRUE(find<fernholt::DBComboBox>(QStringLiteral("DBcb_LockLocM"))->isEnabled());
    find<fernholt::DBComboBox>(QStringLiteral("DBcb_LockLocM"))->setID(Value(int32_t(12)));
    // The lock is taken into account when the panel closes: the caption then says so, and the
    // ticks can no longer be changed.
    lock->setDropDown(false);
    EXPECT_EQ(lock->Caption(), QStringLiteral("&Blocaje (exista valori blocate) "));
    EXPECT_FALSE(tick("ck_LockLocM")->isEnabled());

    window->DPontGotFocus();
    window->AddDPontZi();
    ASSERT_EQ(window->Mode(), 1);
    // 12 comes from the lock, where the employee's own work place is 1. The 8 comes from his hours
    // per day and Oper from the current user.
    EXPECT_EQ(current("Cod_LocM").toInt32(), 12);
    EXPECT_EQ(current("Pontat").toText(), QStringLiteral("8"));
    EXPECT_EQ(current("Oper").toText(), kUser);
    bool cancel = false;
    auto locM = column("Cod_LocM");
    // The window decides just before a cell is edited whether it gets a list. For a locked column
    // it takes the list away, so the value cannot be changed there.
    window->GridDPont()->RaiseBeforeColEdit(locM->Index(), cancel);
    EXPECT_EQ(locM->EditControl(), nullptr);
    // The shift is not locked: its list stays.
    auto sch = column("Sch");
    window->GridDPont()->RaiseBeforeColEdit(sch->Index(), cancel);
    EXPECT_NE(sch->EditControl(), nullptr);
    EXPECT_FALSE(cancel);
    ASSERT_TRUE(window->ValDPontZi());
    // The date was not set by the test: a new row takes today, and the clock stands at 20 May
    // 2024.
    EXPECT_EQ(count(QStringLiteral("pDPontZi WHERE Marca=1 AND Cod_LocM=12 AND Data='2024-05-20'")), 1);
    // The saved row is the current one, with the key the database gave it.
    EXPECT_EQ(current("IdDPZ").toInt32(), scalar(QStringLiteral("SELECT MAX(IdDPZ) FROM pDPontZi")).toInt32());

    // Unlocked, the row takes the employee's work place and its list comes back.
    lock->setDropDown(true);
    tick("ck_LockLocM")->setChecked(false);
    lock->setDropDown(false);
    EXPECT_EQ(lock->Caption(), QStringLiteral("&Blocaje "));
    window->DPontGotFocus();
    window->AddDPontZi();
    EXPECT_EQ(current("Cod_LocM").toInt32(), 1);
    locM = column("Cod_LocM");  // the saved row was read again, with new columns
    window->GridDPont()->RaiseBeforeColEdit(locM->Index(), cancel);
    EXPECT_NE(locM->EditControl(), nullptr);
    // Giving up must leave no trace, so the one row saved earlier is still the only one.
    window->RenDPontZi();
    EXPECT_EQ(presenceRows(1), 1);
}

TEST_F(PresenceWindowTest, ASecondRowOnADateWarnsAndIsSaved) {
    const QString warning = QStringLiteral(" mai are pontaj in data : ");
    open();
    ASSERT_TRUE(addRow(QDate(2024, 5, 6)));
    EXPECT_EQ(boxesWith(warning), 0);
    // The code differs from that of the first row: the warning goes by employee and date, whatever
    // the code.
    ASSERT_TRUE(addRow(QDate(2024, 5, 6), QStringLiteral("CO")));
    // The warning comes once and stops nothing; both rows are in the table.
    EXPECT_EQ(boxesWith(warning), 1);
    EXPECT_TRUE(host.boxed(QStringLiteral("Atentie! Marca : 1 mai are pontaj in data : 06/05/2024")));
    EXPECT_EQ(presenceRows(1), 2);
    // Changing the only row of a date says nothing.
    ASSERT_TRUE(addRow(QDate(2024, 5, 7)));
    // The row just saved is the current one, so this changes the row of 7 May. It must not count
    // itself as a second row of that date, and the number of warnings stays at 1.
    window->ModDPontZi();
    ASSERT_EQ(window->Mode(), 2);
    setCurrent("Pontat", Value(QStringLiteral("4")));
    ASSERT_TRUE(window->ValDPontZi());
    EXPECT_EQ(boxesWith(warning), 1);
    EXPECT_EQ(count(QStringLiteral("pDPontZi WHERE Data='2024-05-07' AND Pontat='4'")), 1);
}

TEST_F(PresenceWindowTest, APersonWithoutAMonthRowWarnsAndIsSaved) {
    exec(QStringLiteral("INSERT INTO pPerson (Cod_Unit, Marca, DataUnit) VALUES (1, 7, '2024-05-02')"));
    open();
    select(7);
    // Not being on the payroll only brings a warning. The hours are set by `addRow`, so this row
    // is stored with 8 and not with the default.
    ASSERT_TRUE(addRow(QDate(2024, 5, 8)));
    EXPECT_TRUE(host.boxed(QStringLiteral("Atentie!!! Marca : 7 nu este in salarizare")));
    EXPECT_EQ(presenceRows(7), 1);
    // Without hours per day the new row says nothing was recorded.
    window->AddDPontZi();
    EXPECT_EQ(current("Pontat").toText(), QStringLiteral("0"));
    window->RenDPontZi();
}

TEST_F(PresenceWindowTest, TheDateRule) {
    // The clock is moved before the limit is read. Five days on from 28 May falls in the next
    // month, which tests the day limit and the month limit apart.
    timepresence::frmC_DPontZi::Clock = [] { return QDate(2024, 5, 28); };
    open();
    const QDate limit = frmC_DPontZi::LockLimit();
    // Two upper limits apply. 3 June is in the permitted next month but past 28 May + 5 days. 1
    // July is past both, and gets the message about the month. Below, the first of the working
    // month is the earliest date accepted.
    struct Case {
        QDate date;
        bool passes;
        const char* message;
    } cases[] = {
        {QDate(2024, 5, 1), true, nullptr},
        {QDate(2024, 6, 2), true, nullptr},  // the next month, five days after today
        {QDate(2024, 6, 3), false, "Nu puteti ponta cu peste data de 02/06/2024"},
        {QDate(2024, 7, 1), false, "Data pentru pontaj zilnic este prea mare."},
        {QDate(2024, 4, 30), false, "Data nu poate fi mai mica decat perioada de lucru."},
        {QDate(), false, "Valorile introduse nu constituie o data valida"},
    };
    for (const Case& c : cases) {
        host.clear();
        // An invalid QDate is passed as an empty value, as an unfilled cell would be.
        const Value v = c.date.isValid() ? Value(corvalt::Date::fromYmd(c.date.year(), c.date.month(), c.date.day()))
                                         : Value();
        EXPECT_EQ(window->CheckDataPontZi(v, limit, true), c.passes) << c.date.toString().toStdString();
        if (c.message)
            EXPECT_TRUE(host.boxed(QLatin1String(c.message))) << c.message;
        else
            EXPECT_TRUE(host.boxes.empty());
        host.clear();
        // The last argument decides only whether a message is shown; with false the same check
        // stays silent.
        window->CheckDataPontZi(v, limit, false);
        EXPECT_TRUE(host.boxes.empty());
    }
    // A saved row is held to the same rule and stays in edit.
    window->DPontGotFocus();
    window->AddDPontZi();
    setCurrent("Data", Value(corvalt::Date::fromYmd(2024, 6, 3)));
    // A refused save keeps mode 1 and the entered values, so correcting the date and saving again
    // is enough.
    EXPECT_FALSE(window->ValDPontZi());
    EXPECT_EQ(window->Mode(), 1);
    setCurrent("Data", Value(corvalt::Date::fromYmd(2024, 6, 2)));
    EXPECT_TRUE(window->ValDPontZi());
    EXPECT_EQ(window->Mode(), 0);
}

TEST_F(PresenceWindowTest, ALockDateSixDaysAheadKeepsThePanelOpen) {
    open();
    Spacer* lock = panel("Spacer_Lock");
    lock->setDropDown(true);
    auto* date = find<zenthor::TextDate>(QStringLiteral("TxDt_LockData"));
    // Today is 20 May, so 25 May is the last date allowed and 26 May is one too many. It is
    // refused although the date's tick is not set.
    date->setCDateYMD(QStringLiteral("2024-05-26"));
    host.clear();
    lock->setDropDown(false);
    EXPECT_TRUE(lock->DropDown());
    EXPECT_TRUE(host.boxed(QStringLiteral("Nu puteti ponta cu peste data de 25/05/2024")));
    // As long as the panel holds a refused date, `TreatFocus` answers false, and work elsewhere in
    // the window has to wait.
    EXPECT_FALSE(window->TreatFocus(false));
    date->setCDateYMD(QStringLiteral("2024-05-25"));
    lock->setDropDown(false);
    EXPECT_FALSE(lock->DropDown());
    // The locked date is what new rows take.
    lock->setDropDown(true);
    // A date alone locks nothing; it takes the tick, and then the closing of the panel.
    tick("ck_LockData")->setChecked(true);
    lock->setDropDown(false);
    window->DPontGotFocus();
    window->AddDPontZi();
    EXPECT_EQ(current("Data").toDate().day(), 25);
    // For the date the lock works on the field itself, which becomes read-only.
    EXPECT_TRUE(window->rcsDPontZi()->Fields()->Item(QStringLiteral("Data"))->ReadOnly());
    window->RenDPontZi();
}

// The value is passed by reference and may be changed. -3 is refused and left as typed, 2 is
// accepted, and an empty text becomes 0 without a message.
TEST_F(PresenceWindowTest, ANegativeTeamIsRefused) {
    open();
    window->DPontGotFocus();
    window->AddDPontZi();
    auto ech = column("Ech");
    struct Case {
        Value typed;
        bool cancel;
        int stored;
    } cases[] = {{Value(QStringLiteral("-3")), true, -3}, {Value(QStringLiteral("2")), false, 2},
                 {Value(QStringLiteral("")), false, 0}};
    for (const Case& c : cases) {
        host.clear();
        Value v = c.typed;
        bool cancel = false;
        window->GridDPont()->RaiseAfterColEdit(ech->Index(), v, cancel);
        EXPECT_EQ(cancel, c.cancel) << c.typed.toText().toStdString();
        EXPECT_EQ(host.boxed(QStringLiteral("Echipa nu poate fi negativa")), c.cancel);
        EXPECT_EQ(v.toInt32(), c.stored);
    }
    // An unreadable date in the cell.
    Value bad(QStringLiteral("31/02/2024"));
    bool cancel = false;
    window->GridDPont()->RaiseAfterColEdit(column("Data")->Index(), bad, cancel);
    EXPECT_TRUE(cancel);
    EXPECT_TRUE(host.boxed(QStringLiteral("Data invalida, trebuie introdusa in formatul ZZ/LL/AAAA ...")));
    window->RenDPontZi();
}

TEST_F(PresenceWindowTest, FiltersNarrowTheRowsAndHideTheChangingActions) {
    // The two rows differ in date and shift, 2 and 1, so the filter on shift 2 must leave exactly
    // one.
    row(1, QStringLiteral("2024-05-02"), QStringLiteral("8"), QStringLiteral("0"), 1, 2);
    row(1, QStringLiteral("2024-05-03"), QStringLiteral("8"), QStringLiteral("0"), 1, 1);
    open();
    window->DPontGotFocus();
    EXPECT_TRUE(offers("actDPadd"));
    EXPECT_TRUE(offers("actDPmod"));
    EXPECT_EQ(window->rcsDPontZi()->RecCount(), 2);
    Spacer* filt = panel("Spacer_Filt");
    filt->setDropDown(true);
    EXPECT_EQ(filt->Caption(), QStringLiteral("&Filtre "));
    tick("ck_FiltSch")->setChecked(true);
    find<fernholt::DBComboBox>(QStringLiteral("DBcb_FiltSch"))->setID(Value(int32_t(2)));
    // The text begins with " AND " because it is appended to conditions that are already there;
    // with no filter ticked it would add nothing to them.
    EXPECT_EQ(window->GetFiltDPontZi(), QStringLiteral(" AND Sch=2"));
    // Going to the grid closes the open filter panel and so applies the filter; the test does not
    // close it itself.
    window->DPontGotFocus();
    EXPECT_FALSE(filt->DropDown());
    EXPECT_EQ(filt->Caption(), QStringLiteral("&Filtre (exista valori filtrate) "));
    EXPECT_EQ(window->rcsDPontZi()->RecCount(), 1);
    // With part of the rows out of sight the actions that change them are hidden, the
    // re-initialisation among them.
    for (const char* a : {"actDPadd", "actDPmod", "actDPdel", "actDPPontTot"}) EXPECT_FALSE(offers(a)) << a;
    // A to-date in the second month after the working one is refused.
    filt->setDropDown(true);
    tick("ck_FiltSch")->setChecked(false);
    tick("ck_FiltData")->setChecked(true);
    // The tick is set and only the to-date is given; the from-date stays at the first of the
    // working month, as the filter text further down shows.
    find<zenthor::TextDate>(QStringLiteral("TxDt_FiltData(1)"))->setCDateYMD(QStringLiteral("2024-07-01"));
    host.clear();
    filt->setDropDown(false);
    // A refused date keeps the panel open, so the filter that was in force is not replaced by a
    // wrong one.
    EXPECT_TRUE(filt->DropDown());
    EXPECT_TRUE(host.boxed(QStringLiteral("Data pentru pontaj zilnic este prea mare.")));
    find<zenthor::TextDate>(QStringLiteral("TxDt_FiltData(1)"))->setCDateYMD(QStringLiteral("2024-05-02"));
    EXPECT_EQ(window->GetFiltDPontZi(), QStringLiteral(" AND Data>='2024-05-01' AND Data<='2024-05-02'"));
    // Taking the tick away is enough to lift the filter: both rows and the add action are back.
    tick("ck_FiltData")->setChecked(false);
    window->DPontGotFocus();
    EXPECT_EQ(window->rcsDPontZi()->RecCount(), 2);
    EXPECT_TRUE(offers("actDPadd"));
}

TEST_F(PresenceWindowTest, ANoToTheDeletionStillRewritesTheTotals) {
    row(1, QStringLiteral("2024-05-02"), QStringLiteral("8"));
    // 999 cannot come from the rows. If it turns into 8 after a No, the totals were written again
    // from the one row still there.
    exec(QStringLiteral("UPDATE pCorvalt SET OreEfLuc=999 WHERE Marca=1"));
    open();
    window->DPontGotFocus();
    host.answer = kIdNo;
    window->DelDPontZi();
    EXPECT_TRUE(host.boxed(QStringLiteral("Doriti sa stergeti inregistrarea ?")));
    EXPECT_EQ(presenceRows(1), 1);
    EXPECT_EQ(payValue(QStringLiteral("pCorvalt"), QStringLiteral("OreEfLuc"), 1), 8.0);
    host.answer = kIdYes;
    // On Yes the row goes and the totals follow it to 0, in the pay row as well as in the box.
    window->DelDPontZi();
    EXPECT_EQ(presenceRows(1), 0);
    EXPECT_EQ(payValue(QStringLiteral("pCorvalt"), QStringLiteral("OreEfLuc"), 1), 0.0);
    EXPECT_EQ(box("DBtx_DpOreEfLuc"), QStringLiteral("0"));
}

TEST_F(PresenceWindowTest, ReInitialisationOnlyOnYes) {
    workingCalendar();
    row(1, QStringLiteral("2024-05-02"), QStringLiteral("CO"));
    // 999 shows whether the totals were written. Unlike the deletion, a No here leaves it
    // standing.
    exec(QStringLiteral("UPDATE pCorvalt SET OreEfLuc=999 WHERE Marca=1"));
    // An account with a quote in it has to reach the table unchanged and be doubled in the traced
    // statement. It is set before the window opens.
    CurrentUser.Account = kQuotedUser;
    QTemporaryDir dir;
    const QString trace = TraceFile;
    // The trace goes to a temporary folder, which is removed when `dir` goes out of scope; the
    // former path is put back at the end.
    TraceFile = dir.filePath(QStringLiteral("trace.sql"));
    open();
    window->DPontGotFocus();
    host.answer = kIdNo;
    window->ReinitPontZi();
    EXPECT_TRUE(host.boxed(QStringLiteral("Doriti ReInitializarea pontajului?")));
    EXPECT_EQ(presenceRows(1), 1);
    EXPECT_EQ(payValue(QStringLiteral("pCorvalt"), QStringLiteral("OreEfLuc"), 1), 999.0);
    host.answer = kIdYes;
    window->ReinitPontZi();
    // The CO row is replaced with the rest: 23 working days at 8 hours, which makes the 184
    // expected below.
    EXPECT_EQ(presenceRows(1), 23);
    EXPECT_EQ(count(QStringLiteral("pDPontZi WHERE Oper='o''brien'")), 23);
    EXPECT_EQ(box("DBtx_DpOreEfLuc"), QStringLiteral("184"));
    EXPECT_EQ(payValue(QStringLiteral("pCorvalt"), QStringLiteral("OreEfLuc"), 1), 184.0);
    // The trace is buffered, so it has to be flushed before the file is read.
    modApp::FlushExecLog();
    QFile file(TraceFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromLatin1(file.readAll())
                    .contains(QStringLiteral("execute CORV_Corvalt_ReinitializarePontajZilnic 1,2024,5,1, 'o''brien'")));
    TraceFile = trace;
    CurrentUser.Account = kUser;
}

TEST_F(PresenceWindowTest, WithoutTheWriteRightNothingChanges) {
    row(1, QStringLiteral("2024-05-02"), QStringLiteral("8"));
    Register::write = false;
    open();
    window->DPontGotFocus();
    host.answer = kIdYes;
    // The four methods are called directly, not through their actions, so each has to ask for the
    // right itself.
    for (auto act : {&frmC_DPontZi::AddDPontZi, &frmC_DPontZi::ModDPontZi, &frmC_DPontZi::DelDPontZi,
                     &frmC_DPontZi::ReinitPontZi}) {
        // Cleared for each method, so that exactly one message must come from each: a refusal and
        // no question after it.
        host.clear();
        (window->*act)();
        EXPECT_EQ(window->Mode(), 0);
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_EQ(host.boxes[0].text, QStringLiteral("Nu aveti drept de modificare!"));
    }
    EXPECT_EQ(presenceRows(1), 1);
}

TEST_F(PresenceWindowTest, MonthTotalsAsTheBoxesGiveThem) {
    struct Case {
        const char* name;
        // The month row's hours per day turn absence days into hours: 2 Iv x 8 = 16 and 3 N x 8 =
        // 24. At 0 hours both come to 0 although the days are there. NA and CC are stored as days
        // in either case.
        int oreZi;
        // Granted hours are added to OreRegie only: 8 + 4 + 5 = 17. OreEfLuc stays at the 8 + 4 +
        // 6 = 18 hours that were worked.
        double regieAcordate;
        std::function<void()> rows;
        std::vector<std::tuple<const char*, const char*, double>> expected;  // table, column, value
    };
    const std::vector<Case> cases = {
        {"no hours a day", 0, 0,
         [] {
             rows(1, 1, 2, QStringLiteral("Iv"));
             rows(1, 6, 3, QStringLiteral("N"));
         },
         {{"pCorvalt", "OreInvo", 0}, {"pCorvalt", "OreNemot", 0}}},
        {"eight hours a day", 8, 0,
         [] {
             rows(1, 1, 2, QStringLiteral("Iv"));
             rows(1, 6, 3, QStringLiteral("N"));
             rows(1, 13, 2, QStringLiteral("NA"));
             rows(1, 15, 1, QStringLiteral("CC"));
         },
         {{"pCorvalt", "OreInvo", 16}, {"pCorvalt", "OreNemot", 24}, {"pCorvalt", "ZLipsa", 2}, {"pCorvalt", "ZB_ICop", 1}}},
        {"regie on the granted hours", 8, 5,
         [] {
             rows(1, 1, 1, QStringLiteral("8"), QStringLiteral("1"));
             rows(1, 2, 1, QStringLiteral("4"), QStringLiteral("1"));
             rows(1, 3, 1, QStringLiteral("6"), QStringLiteral("0"));
             rows(1, 6, 2, QStringLiteral("CO"));
         },
         {{"pExtensii", "OreRegie", 17}, {"pExtensii", "OreAcord", 6}, {"pCorvalt", "OreEfLuc", 18},
          {"pExtensii", "ZConc", 2}}},
    };
    for (const Case& c : cases) {
        exec(QStringLiteral("DELETE FROM pDPontZi"));
        exec(QStringLiteral("UPDATE pCorvalt SET Ore_Zi=%1 WHERE Marca=1").arg(c.oreZi));
        exec(QStringLiteral("UPDATE pExtensii SET OreRegieAcordate=%1 WHERE Marca=1").arg(c.regieAcordate));
        c.rows();
        // Opened after the rows and hours are in place, because the window reads them when it
        // opens.
        open();
        window->DPontGotFocus();
        host.answer = kIdNo;
        window->DelDPontZi();  // a No still writes the totals
        for (const auto& [table, col, value] : c.expected)
            EXPECT_EQ(payValue(QLatin1String(table), QLatin1String(col), 1), value) << c.name << " " << col;
        EXPECT_EQ(payValue(QStringLiteral("pCorvalt"), QStringLiteral("OreEfLuc"), 1), box("DBtx_DpOreEfLuc").toDouble())
            << c.name;
    }
    // Another employee's pay rows are left alone.
    EXPECT_EQ(payValue(QStringLiteral("pCorvalt"), QStringLiteral("OreEfLuc"), 2), 160.5);
}

TEST_F(PresenceWindowTest, AFailingTotalRollsBothStatementsBack) {
    row(1, QStringLiteral("2024-05-02"), QStringLiteral("8"));
    exec(QStringLiteral("UPDATE pCorvalt SET OreEfLuc=999 WHERE Marca=1"));
    // Both branches make an update of pExtensii fail, each in its own dialect: PostgreSQL needs a
    // function for the trigger to call, SQLite raises the error in the trigger body.
    if (stravon::testing::onPostgres()) {
        exec(QStringLiteral("CREATE FUNCTION tnoext_f() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$ "
                            "LANGUAGE plpgsql"));
        exec(QStringLiteral("CREATE TRIGGER tnoext_t BEFORE UPDATE ON pExtensii FOR EACH ROW EXECUTE FUNCTION tnoext_f()"));
    } else {
        exec(QStringLiteral("CREATE TRIGGER tnoext_t BEFORE UPDATE ON pExtensii BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    }
    open();
    host.clear();
    // The two pay tables are updated as one unit. The refusal comes from pExtensii, and pCorvalt
    // must keep its 999 as well; otherwise the month would be half rewritten.
    EXPECT_FALSE(window->UpdPontajCumulat(1));
    EXPECT_EQ(payValue(QStringLiteral("pCorvalt"), QStringLiteral("OreEfLuc"), 1), 999.0);
    EXPECT_TRUE(host.boxed(QStringLiteral("Eroare la actualizarea pontajului cumulat.")));
    EXPECT_TRUE(host.logged(HostServices::LogError, QStringLiteral("frmC_DPontZi::sqlStmt[UPDATE pExtensii set ZConc = 0")));
}

TEST_F(PresenceWindowTest, AnArchivedMonthIsOnlyViewed) {
    // The row goes into the archive table under the archived year and month, because the helper's
    // defaults would place it in the working month.
    row(1, QStringLiteral("2024-04-02"), QStringLiteral("8"), QStringLiteral("0"), 1, 0, 0, QStringLiteral("pArhDPontZi"),
        kArchivedYear, kArchivedMonth);
    // The archive is entered before opening, as the window takes its tables and month from that
    // state.
    enterArchive();
    open();
    EXPECT_EQ(listed(), (QList<int>{kMarcaPopescu, kMarcaIonescu, kMarcaVip}));
    const QString pers = window->PersSql(QString(), QString());
    for (const char* t : {"pArhPerson", "pArhCorvalt", "pArhExtensii"}) EXPECT_TRUE(pers.contains(QLatin1String(t))) << t;
    EXPECT_TRUE(window->rcsDPontZi()->SQLStatement().contains(QStringLiteral("pArhDPontZi")));
    EXPECT_EQ(window->rcsDPontZi()->RecCount(), 1);
    EXPECT_EQ(box("DBtx_DpOreEfLuc"), QStringLiteral("8"));
    window->DPontGotFocus();
    // `enabled()` is also false for an action that is not in the set, so the check holds whether
    // the actions are greyed or left out.
    for (const char* a : {"actDPadd", "actDPmod", "actDPdel", "actDPPontTot"}) EXPECT_FALSE(enabled(a)) << a;
    leaveArchive();
}

// Opens the window the way the menu does, with settings on disk, a running host and user rights.
// It inherits the plain fixture but leaves `open()` aside, so the window belongs to the dispatcher
// and not to `window`.
class PresenceOpenerTest : public PresenceWindowTest {
protected:
    void SetUp() override {
        PresenceWindowTest::SetUp();
        RegisterTimeWindows();
        ASSERT_TRUE(session.dir.isValid());
        // The order matters: the settings hold the connection and must exist before the host
        // starts, and the right for the action is granted before `Main` runs.
        session.writeSettings(DBConn->ConnectionString());
        session.startHost();
        zhost = session.host.get();
        zhost->data()->SetRights(zhost->user().account, QStringLiteral("idPontZil"), 6);
        ASSERT_TRUE(wfMain::Main({QStringLiteral("corvalt"), QStringLiteral("7")}));
        // These globals are set again after `Main`, so that the start cannot leave other values in
        // them.
        GCf_ModCReal = Value(int32_t(0));
        GCf_CuPontZi = 2;
        GCf_DenUnit = Value(QStringLiteral("SC Test SRL"));
        GCf_AccLimLM = 0;
        GCf_AccLimVIP = 0;
    }
    void TearDown() override {
        // The windows are deleted before the session they were opened in ends. Both possible
        // windows are tried, since which of them exists depends on the test.
        for (const char* n : {"frmC_DPontZi", "frmC_PonDetXR"})
            if (wfForm* w = modApp::WindowInstance(QLatin1String(n))) delete w;
        QApplication::processEvents();
        GCf_ModCReal = Value(int32_t(0));
        session.end();
        // The plain test host is put back before the base class tears down its part.
        host.install();
        PresenceWindowTest::TearDown();
    }
    // Calls the action with the same arguments each time, so a second call is a true repeat of the
    // first.
    static void run() {
        modApp::RunAction(Value(int32_t(7)), QStringLiteral("idPontZil"), QStringLiteral("path"), 6, 0);
        QApplication::processEvents();
    }
    HostSession session;
    corvalt::host::ZorvexHost* zhost = nullptr;
};

TEST_F(PresenceOpenerTest, IdPontZilOpensTheRegisterOnceInDailyMode2) {
    run();
    QPointer<wfForm> w = modApp::WindowInstance(QStringLiteral("frmC_DPontZi"));
    ASSERT_TRUE(w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->windowTitle().startsWith(QStringLiteral(" Pontaj zilnic detaliat")));
    EXPECT_EQ(w->aId(), QStringLiteral("idPontZil"));
    // The second call must find the open window: the instance is compared by address, and the
    // simpler daily window must not have been opened instead.
    run();
    EXPECT_EQ(modApp::WindowInstance(QStringLiteral("frmC_DPontZi")), w.data());
    EXPECT_EQ(modApp::WindowInstance(QStringLiteral("frmC_PontZi")), nullptr);
    // Without this the last check would find the old window and not what the next call opens.
    delete w.data();
    QApplication::processEvents();
    // Edition 252 keeps its own window.
    GCf_ModCReal = Value(int32_t(252));
    run();
    EXPECT_EQ(modApp::WindowInstance(QStringLiteral("frmC_DPontZi")), nullptr);
}

}  // namespace

}  // namespace corvalt::time
