// The time-code pickers, the time-code opener and the generic code picker
// offscreen: what they list in the working and the archived month, the choice
// handed to the opener, the cancel, and the failures that keep them closed.
#include "codes/frmC_Rez.h"
#include "codes/frmC_RezCodPon.h"
#include "codes/frmC_RezCodPonBrevik.h"
#include "codes/mod_StruCodPon.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <functional>

#include "controls/grid/DBGrid.h"
#include "data/DBField.h"
#include "platform/widgets/testing/Answers.h"
#include "shell/tests/ShellTestSupport.h"
#include "shell/wfActions.h"
#include "shell/wfForm.h"

namespace corvalt::codes {

namespace fixture = corvalt::fixture;
using corvalt::Value;

namespace {

// The texts of the program's message boxes asked while `run` runs; each is
// answered as closing it answers.
QStringList boxesDuring(const std::function<void()>& run) {
    QStringList texts;
    // The scope object answers questions for as long as it lives, so it is created before `run`
    // and ends on return; boxes asked later are not collected here. The handler writes to `texts`
    // through a reference, which is why `texts` is declared first and outlives it.
    const corvalt::widgets::testing::AnswerScope answers(
        [&texts](const corvalt::widgets::Question& q) -> std::optional<corvalt::widgets::Answer> {
            // Questions of another kind or from another box get no answer from this handler and
            // are not counted, so a size of 1 means exactly one wfMsgBox.
            if (q.kind != corvalt::widgets::Question::Box || q.boxName != QLatin1String("wfMsgBox")) return std::nullopt;
            // Text and detail become one entry joined by '|', which lets a caller search a single
            // string for either part.
            texts << (q.detail.isEmpty() ? q.text : q.text + QLatin1Char('|') + q.detail);
            return corvalt::widgets::Answer{q.escapeButton, {}};
        });
    run();
    return texts;
}

// Sends the key to the focused widget when it belongs to `window`, otherwise to the window itself,
// since offscreen the focus may be nowhere or elsewhere. Pending events are processed before
// returning, so the caller can check visibility straight away.
void press(QWidget* window, Qt::Key key) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus && focus->window() == window ? focus : window, key);
    QApplication::processEvents();
}

// A time-code window as the pickers see it: its code box and its look-up.
class CodeOpener : public QWidget, public codes::TimeCodeOpener {
public:
    CodeOpener() {
        box = new QLineEdit(this);
        // The opener in OpenerWithoutCodeBoxKeepsThePickerOpen has no child of this name, and
        // there the choice fails; keep the name as it is.
        box->setObjectName(QStringLiteral("DBtx_Cod"));
    }
    // Notes the text of the box at the moment of the call. An entry "CO" therefore shows both that
    // the look-up ran and that the code was already in the box by then.
    void GetSelItem() override { looked << box->text(); }
    QLineEdit* box;
    QStringList looked;
};

// Seeds three codes for the working month, one for the archived month, and external codes for two
// units, so each list can be told apart by its contents.
class TimeCodePickerTest : public FixtureTest {
protected:
    void SetUp() override {
        FixtureTest::SetUp();
        // The working month's codes are inserted as CO, "1 ", BO, out of order on purpose for the
        // check: the list is expected as "1 ", BO, CO. The blank in "1 " is part of the code and
        // is expected back.
        const struct {
            const char* table;
            int year, month;
            const char* code;
            const char* name;
        } rows[] = {{"pCodPontZi", fixture::kYear, fixture::kMonth, "CO", "Concediu de odihna"},
                    {"pCodPontZi", fixture::kYear, fixture::kMonth, "1 ", "Prezent"},
                    {"pCodPontZi", fixture::kYear, fixture::kMonth, "BO", "Boala"},
                    {"pArhCodPontZi", fixture::kArchivedYear, fixture::kArchivedMonth, "AR", "Armata"}};
        // The numbers fill %1 to %4 one after the other, while code and name go in together in one
        // arg call, so a percent sign in the code could not be taken for a place marker. The first
        // row ends as VALUES (unit, year, month, 'CO', 'Concediu de odihna', 1, 1).
        for (const auto& r : rows)
            exec(QStringLiteral(
                     "INSERT INTO %1 (Cod_Unit, Anul, Luna, CodPon, Den, Activ, InList) VALUES (%2, %3, "
                     "%4, '%5', '%6', 1, 1)")
                     .arg(QLatin1String(r.table))
                     .arg(fixture::kUnit)
                     .arg(r.year)
                     .arg(r.month)
                     .arg(QLatin1String(r.code), QLatin1String(r.name)));
        // CF belongs to unit 2 and must stay out of the list of kUnit; unit 3 gets no row, which
        // EmptyListShowsTheBoxAndNoWindow relies on. %2 occurs twice in the statement, so each
        // code fills both CodCorvalt and CodPrezentaAbsenta.
        for (const auto& [unit, code] :
             {std::pair<int, const char*>{fixture::kUnit, "NM"}, {fixture::kUnit, "01"}, {2, "CF"}})
            exec(QStringLiteral(
                     "INSERT INTO p_ExportAS400CoduriPrezAbs (CodDiagrama, CodCorvalt, ROSemnificatie, "
                     "TipCod, CodPrezentaAbsenta, CodTara) VALUES (%1, '%2', 'x', -1, '%2', 94)")
                     .arg(unit)
                     .arg(QLatin1String(code)));
    }
    // Reads one field of every row in the order of the recordset, so comparisons also check the
    // sorting. It moves the picker's own cursor and puts it back on the first row.
    static QStringList codesOf(const std::shared_ptr<stravon::DBRecordset>& rs, const char* field) {
        QStringList out;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) out << rs->GetFldAsString(QLatin1String(field));
        rs->MoveFirst();
        return out;
    }
    // Init, then the modal display over the opener with `drive` acting meanwhile.
    void showOver(codes::frmC_RezCodPon& picker, QWidget& opener, const std::function<void()>& drive) {
        // ShowModal blocks, so the driving code is queued beforehand and runs inside the modal
        // event loop. The captured references stay valid because this method does not return
        // before the display ends.
        QTimer::singleShot(0, &picker, [&] {
            QApplication::processEvents();
            drive();
            // When `drive` leaves the picker open, it is closed here; otherwise ShowModal would
            // not return and the test would hang.
            if (picker.isVisible()) picker.close();
        });
        // The caller must already have run Init with success; only the display happens here.
        picker.ShowModal(&opener);
    }
};

TEST_F(TimeCodePickerTest, ListsTheCodesOfTheMonthInContext) {
    CodeOpener opener;
    {
        codes::frmC_RezCodPon picker;
        ASSERT_TRUE(picker.Init(&opener, GCf_A_s, GCf_L_s));
        EXPECT_EQ(codesOf(picker.recordset(), "CodPon"), QStringList({"1 ", "BO", "CO"}));
        auto fields = picker.recordset()->Fields();
        // CodAlt is still a field of the recordset, only hidden from the user.
        EXPECT_FALSE(fields->Item("CodAlt")->Visible());
        // Activ was inserted as the number 1, but the picker must present it as a boolean field.
        EXPECT_EQ(fields->Item("Activ")->DataType(), stravon::adBoolean);
        EXPECT_EQ(fields->Item("CodPon")->Caption(), QStringLiteral("Cod"));
    }
    // From here Init must read pArhCodPontZi, where AR is the one seeded code. GCf_A_s and GCf_L_s
    // are read again for the second Init, after the switch.
    enterArchive();
    codes::frmC_RezCodPon archived;
    ASSERT_TRUE(archived.Init(&opener, GCf_A_s, GCf_L_s));
    EXPECT_EQ(codesOf(archived.recordset(), "CodPon"), QStringList({"AR"}));
    // The text is compared with its closing blank, unlike the label of the generic picker, which
    // ends right after "(A)".
    EXPECT_TRUE(
        archived.findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text().endsWith(QStringLiteral("(A) ")));

    // The external codes are the unit's whatever the month.
    for (int month : {1, 4, 12}) {
        // The seeded external rows carry no year or month, so 2020 and three different months must
        // give the same sorted pair, even with the archive still in context. CF of unit 2 stays
        // out.
        codes::frmC_RezCodPonBrevik external;
        ASSERT_TRUE(external.Init(&opener, 2020, int16_t(month)));
        EXPECT_EQ(codesOf(external.recordset(), "CodCorvalt"), QStringList({"01", "NM"}));
    }
}

TEST_F(TimeCodePickerTest, EmptyListShowsTheBoxAndNoWindow) {
    CodeOpener opener;
    codes::frmC_RezCodPon picker;
    // Starts as true, so that the later check can only pass when Init itself returned false.
    bool ok = true;
    // No code was seeded for the month after the one in context, so the list comes back empty. The
    // sum is an int and is cast back to the int16_t used for months.
    const QStringList boxes = boxesDuring([&] { ok = picker.Init(&opener, GCf_A_s, int16_t(GCf_L_s + 1)); });
    EXPECT_FALSE(ok);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("Nu exista inregistrari in coduri pontaj ...")));

    // The external list depends on the unit and not on the month, so it is emptied by switching to
    // a unit without rows.
    CCod_Unit = 3;
    codes::frmC_RezCodPonBrevik external;
    EXPECT_EQ(boxesDuring([&] { ok = external.Init(&opener, GCf_A_s, GCf_L_s); }).size(), 1);
    EXPECT_FALSE(ok);
}

TEST_F(TimeCodePickerTest, ChoiceGoesIntoTheOpenersCodeBox) {
    CodeOpener opener;
    // A text that is neither blank nor a code, so the check after Escape shows that the cancel
    // wrote nothing at all.
    opener.box->setText(QStringLiteral("--"));
    codes::frmC_RezCodPon cancelled;
    ASSERT_TRUE(cancelled.Init(&opener, GCf_A_s, GCf_L_s));
    showOver(cancelled, opener, [&] { press(&cancelled, Qt::Key_Escape); });
    EXPECT_EQ(opener.box->text(), QStringLiteral("--"));
    EXPECT_TRUE(opener.looked.isEmpty());

    codes::frmC_RezCodPon picker;
    ASSERT_TRUE(picker.Init(&opener, GCf_A_s, GCf_L_s));
    bool closedByChoice = false;
    showOver(picker, opener, [&] {
        // Two rows on from the first: "1 ", BO, CO, so the current row becomes CO.
        picker.recordset()->Move(2);
        press(&picker, Qt::Key_F9);
        // Must be read inside the driver, because showOver closes a picker that is still open;
        // afterwards it would be invisible in both cases.
        closedByChoice = !picker.isVisible();
    });
    EXPECT_TRUE(closedByChoice);
    EXPECT_EQ(opener.box->text(), QStringLiteral("CO"));
    // Exactly one entry: the cancelled picker before it must not have started a look-up.
    EXPECT_EQ(opener.looked, QStringList({"CO"}));

    codes::frmC_RezCodPonBrevik external;
    ASSERT_TRUE(external.Init(&opener, GCf_A_s, GCf_L_s));
    showOver(external, opener, [&] { press(&external, Qt::Key_F9); });
    // The same opener collects both choices. F9 without a move takes the first external code, 01.
    EXPECT_EQ(opener.looked, QStringList({"CO", "01"}));
}

TEST_F(TimeCodePickerTest, OpenerWithoutCodeBoxKeepsThePickerOpen) {
    // A plain widget, with no DBtx_Cod child and no TimeCodeOpener behind it.
    QWidget opener;
    codes::frmC_RezCodPon picker;
    ASSERT_TRUE(picker.Init(&opener, GCf_A_s, GCf_L_s));
    bool stayed = false;
    QStringList boxes;
    showOver(picker, opener, [&] {
        // The collection of boxes is nested in the modal display, so only what F9 itself asks is
        // counted.
        boxes = boxesDuring([&] { press(&picker, Qt::Key_F9); });
        // Taken before showOver closes the picker, as proof that the failed hand-over did not
        // close it.
        stayed = picker.isVisible();
    });
    EXPECT_TRUE(stayed);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("Eroare la preluarea codului de pontaj ...")));
}

// The opener of "idCodPont": which window each daily timekeeping mode and edition opens.
class TimeCodeWindow : public wfForm {
public:
    explicit TimeCodeWindow(bool ready) : ready_(ready) {}
    bool Init() override {
        // Counted before the result is known, so a refused Init counts as well.
        ++inits;
        return ready_;
    }
    // Shared by all instances and not reset between tests, so compare it with a value taken
    // earlier and not with a fixed number.
    static inline int inits = 0;

private:
    bool ready_;
};

TEST_F(TimeCodePickerTest, OpenerChoosesTheWindowByModeAndEdition) {
    QStringList made;
    for (const char* name : {"frmC_StruCodPon", "frmC_StruCodPonBrevik"}) {
        const QString n = QLatin1String(name);
        // The function handed over is run when a window has to be built, so an entry in `made`
        // stands for a new instance. `n` is captured by value because the loop variable is gone by
        // then.
        mod_StruCodPon::RegisterWindow(n, [&made, n] {
            made << n;
            auto* w = new TimeCodeWindow(true);
            w->setObjectName(n);
            return w;
        });
    }
    struct Case {
        int mode;
        int edition;
        QString window;  // empty: the not-configured box
    };
    // Mode 1 opens the same window with edition 0 and 252; mode 2 needs edition 252; modes 0 and 3
    // end in the box even with 252.
    const Case cases[] = {
        {1, 0, "frmC_StruCodPon"}, {1, 252, "frmC_StruCodPon"}, {2, 252, "frmC_StruCodPonBrevik"},
        {2, 0, QString()},         {0, 252, QString()},         {3, 252, QString()}};
    for (const Case& c : cases) {
        // Puts both values in one number for the failure message: mode 2 with edition 252 shows as
        // 2252.
        SCOPED_TRACE(c.mode * 1000 + c.edition);
        GCf_CuPontZi = int16_t(c.mode);
        GCf_ModCReal = Value(c.edition);
        // Checked only for the cases that open nothing. The case {1, 252} finds the window left
        // open by {1, 0}, so an empty `made` would be right there too.
        made.clear();
        const QStringList boxes = boxesDuring(
            [] { mod_StruCodPon::OpenCodPont(Value(7), QStringLiteral("idCodPont"), QString(), 6, 6); });
        if (c.window.isEmpty()) {
            EXPECT_TRUE(made.isEmpty());
            ASSERT_EQ(boxes.size(), 1);
            EXPECT_TRUE(boxes[0].contains(QStringLiteral("Nu aveti configurat pontaj zilnic ...")));
            EXPECT_TRUE(boxes[0].contains(QStringLiteral("Pontaj zilnic neconfigurat.")));
        } else {
            EXPECT_TRUE(boxes.isEmpty());
            // Asks the module for the kept instance by name, which holds whether this pass built
            // the window or reused it.
            wfForm* w = mod_StruCodPon::Instance(c.window);
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(w->isVisible());
            EXPECT_EQ(w->aId(), QStringLiteral("idCodPont"));
        }
    }
    // A second request shows the same instance without a new Init.
    GCf_CuPontZi = 1;
    // The window of mode 1 is still open from the cases above; an unchanged count and an empty
    // `made` together prove that it was reused.
    const int before = TimeCodeWindow::inits;
    made.clear();
    mod_StruCodPon::OpenCodPont(Value(7), QStringLiteral("idCodPont"), QString(), 6, 6);
    EXPECT_TRUE(made.isEmpty());
    EXPECT_EQ(TimeCodeWindow::inits, before);
    // The windows are closed so that a later opening would have to build a new one and show up in
    // `made`.
    for (const char* name : {"frmC_StruCodPon", "frmC_StruCodPonBrevik"})
        if (wfForm* w = mod_StruCodPon::Instance(QLatin1String(name))) w->close();
    QApplication::processEvents();
    // processEvents does not deliver pending deleteLater requests here, so they are sent
    // explicitly and the closed windows are gone before the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Without the read right nothing opens.
    made.clear();
    // RunCodPont differs from OpenCodPont in checking the right first. The mode is still 1, which
    // would open a window, so the mode is not what stops it; the refusal is also silent, with no
    // box.
    EXPECT_TRUE(boxesDuring([] {
                    mod_StruCodPon::RunCodPont(Value(7), QStringLiteral("idCodPont"), QString(), 6, 6);
                }).isEmpty());
    EXPECT_TRUE(made.isEmpty());
}

TEST_F(TimeCodePickerTest, WindowThatCannotInitIsNotKept) {
    int made = 0;
    // Every window built here refuses its Init. The final count of 2 also needs this function to
    // be the one in force for the name, whatever was registered under it before.
    mod_StruCodPon::RegisterWindow(QStringLiteral("frmC_StruCodPonBrevik"), [&made] {
        ++made;
        return new TimeCodeWindow(false);
    });
    GCf_CuPontZi = 2;
    GCf_ModCReal = Value(252);
    // Two requests are needed: had the refused window been kept, the second one would find it and
    // `made` would stay at 1.
    for (int i = 0; i < 2; ++i)
        mod_StruCodPon::OpenCodPont(Value(7), QStringLiteral("idCodPont"), QString(), 6, 6);
    EXPECT_EQ(made, 2);
    EXPECT_EQ(mod_StruCodPon::Instance(QStringLiteral("frmC_StruCodPonBrevik")), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---- the generic picker ----

class GenericPickerTest : public FixtureTest {
protected:
    void SetUp() override {
        FixtureTest::SetUp();
        // Catches boxes shown through the host, a different path from the program's questions that
        // boxesDuring collects. FailuresKeepThePickerClosed needs both.
        Host().onMessageBox = [this](const QString& t, const QString& title, int flags) {
            host.boxes.push_back({t, title, flags});
            return 1;
        };
    }
    // RezInit and the modal display over the opener with `drive` acting meanwhile;
    // the answer, or nothing when RezInit refused.
    std::optional<Value> pick(codes::frmC_Rez& picker, const QString& table, int16_t type, const QString& key,
                              const QString& typed, const std::function<void()>& drive = {}) {
        // No value means that the picker was refused and not shown, which is different from a null
        // Value, the result of a cancel.
        if (!picker.RezInit(QStringLiteral("Locuri de munca"), table, type, key, typed)) return std::nullopt;
        QTimer::singleShot(0, &picker, [&] {
            QApplication::processEvents();
            // `drive` is empty by default, and calling an empty std::function throws.
            if (drive) drive();
            if (picker.isVisible()) picker.close();
        });
        picker.ShowModal(&opener);
        // Read after the modal display has ended, when the choice or the cancel is settled.
        return picker.RetCod;
    }
    // Lists the visible columns in field order; a field without a caption is shown by its name.
    static QStringList visibleCaptions(const std::shared_ptr<stravon::DBRecordset>& rs) {
        QStringList out;
        for (const auto& f : *rs->Fields())
            if (f->Visible()) out << (f->Caption().isEmpty() ? f->Name() : f->Caption());
        return out;
    }

    // Only the parent of the display: the generic picker hands its choice back in RetCod and
    // writes nothing into the opener.
    QWidget opener;
};

TEST_F(GenericPickerTest, PositionsOnTheCodeAndReturnsTheChosenKey) {
    struct Case {
        const char* what;
        QString typed;
        int current;
    };
    // Nothing typed and a code not in the list, 9, both leave the picker on the row with key 0;
    // the listed 2 moves it to row 2.
    const Case cases[] = {{"empty box", QString(), 0},
                          {"a listed code", QStringLiteral("2"), 2},
                          {"a missing code", QStringLiteral("9"), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        codes::frmC_Rez picker;
        int current = -1;
        const auto got =
            pick(picker, QStringLiteral("pLocMunca"), 2, QStringLiteral("cod_LocM"), c.typed, [&] {
                // Noted before any key is pressed, so it is the position RezInit chose. The key
                // was given as cod_LocM and is read as Cod_LocM: case must not matter.
                current = picker.recordset()->GetFldAsLong(QStringLiteral("Cod_LocM"));
                press(&picker, Qt::Key_Return);  // Enter moves on, it does not choose
                EXPECT_TRUE(picker.isVisible());
                press(&picker, Qt::Key_F9);
            });
        ASSERT_TRUE(got.has_value());
        EXPECT_EQ(current, c.current);
        EXPECT_EQ(got->toInt32(), c.current);
    }
    codes::frmC_Rez cancelled;
    // Typed 1 puts the picker on a real row, and the cancel must still return null instead of that
    // row's key.
    const auto none = pick(cancelled, QStringLiteral("pLocMunca"), 2, QStringLiteral("Cod_LocM"),
                           QStringLiteral("1"), [&] { press(&cancelled, Qt::Key_Escape); });
    ASSERT_TRUE(none.has_value());
    EXPECT_TRUE(none->isNull());
    EXPECT_TRUE(cancelled.windowTitle().startsWith(QStringLiteral("Locuri de munca - ")));
    EXPECT_TRUE(host.boxes.empty());
}

TEST_F(GenericPickerTest, ColumnsOfTheStructureType) {
    codes::frmC_Rez places;
    ASSERT_TRUE(places.RezInit(QStringLiteral("Locuri de munca"), QStringLiteral("pLocMunca"), 2,
                               QStringLiteral("Cod_LocM"), QString()));
    // Only the first two visible columns are fixed by this test; further ones may follow.
    EXPECT_EQ(visibleCaptions(places.recordset()).mid(0, 2), QStringList({"Cod", "Denumire"}));
    codes::frmC_Rez functions;
    ASSERT_TRUE(functions.RezInit(QStringLiteral("Functii"), QStringLiteral("pFunctii"), 3,
                                  QStringLiteral("cod_Func"), QStringLiteral("10")));
    EXPECT_EQ(functions.recordset()->GetFldAsLong(QStringLiteral("Cod_Func")), 10);
    EXPECT_FALSE(functions.recordset()->Fields()->Item("Anul")->Visible());
}

TEST_F(GenericPickerTest, FailuresKeepThePickerClosed) {
    struct Case {
        const char* what;
        QString table;
        int16_t type;
        QString typed;
    };
    // Two blanks are refused as a numeric key although an empty text is accepted elsewhere. The
    // last case carries a second statement behind a real table name.
    const Case cases[] = {
        {"blanks for a numeric key", QStringLiteral("pLocMunca"), 2, QStringLiteral("  ")},
        {"text for a numeric key", QStringLiteral("pLocMunca"), 2, QStringLiteral("abc")},
        {"a missing table", QStringLiteral("pNuExista"), 2, QString()},
        {"a statement for a table name", QStringLiteral("pLocMunca; DELETE FROM pCorvalt"), 2, QString()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied on each pass so that the count of 1 belongs to this case alone.
        host.boxes.clear();
        codes::frmC_Rez picker;
        EXPECT_FALSE(picker.RezInit(QStringLiteral("Locuri de munca"), c.table, c.type,
                                    QStringLiteral("Cod_LocM"), c.typed));
        ASSERT_EQ(host.boxes.size(), 1u);
        EXPECT_TRUE(
            host.boxes[0].text.startsWith(QStringLiteral("frmC_Rez::Init [") + c.table + QLatin1Char(']')));
        EXPECT_TRUE(picker.RetCod.isNull());
    }
    // The three rows are still there, so the DELETE carried in the table name was not run.
    EXPECT_EQ(count(QStringLiteral("pCorvalt")), 3);
    codes::frmC_Rez unknown;
    bool ok = true;
    // An unknown structure type is reported by the program's own box and not through the host,
    // hence the other way of collecting.
    const QStringList boxes = boxesDuring([&] {
        ok = unknown.RezInit(QStringLiteral("x"), QStringLiteral("pLocMunca"), 55, QStringLiteral("Cod_LocM"),
                             QString());
    });
    EXPECT_FALSE(ok);
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QStringLiteral("Neimplementat in [frm_Rez::RezInit]")));
}

TEST_F(GenericPickerTest, EmptyListOffersOnlyCancel) {
    exec(QStringLiteral("DELETE FROM pCoPlata"));
    codes::frmC_Rez picker;
    // An empty list does not make RezInit fail here, unlike the time-code pickers; the window
    // opens without its select action.
    const auto got = pick(picker, QStringLiteral("pCoPlata"), 11, QStringLiteral("Cod_CoPl"), QString(), [&] {
        EXPECT_FALSE(picker.Actions()->Item(QStringLiteral("actSelect"))->Visible());
        // Hiding the action must also disable its key: F9 on an empty list may neither close the
        // picker nor return anything.
        press(&picker, Qt::Key_F9);
        EXPECT_TRUE(picker.isVisible());
        press(&picker, Qt::Key_F10);
    });
    ASSERT_TRUE(got.has_value());
    EXPECT_TRUE(got->isNull());
}

// In an archived month the opener's "p<Name>" is read from the archive twin; a name
// that already is the twin is read as given.
TEST_F(GenericPickerTest, ArchivedMonthReadsTheArchiveTwin) {
    // Only the archive row gets this name, so reading it back tells which of the two tables was
    // used.
    exec(QStringLiteral("UPDATE pArhLocMunca SET Den_LocM='Atelier vechi' WHERE Cod_LocM=1"));
    enterArchive();
    // pLocMunca must turn into pArhLocMunca, while pArhLocMunca must stay as it is and not get the
    // "Arh" a second time.
    for (const QString& table : {QStringLiteral("pLocMunca"), QStringLiteral("pArhLocMunca")}) {
        SCOPED_TRACE(table.toStdString());
        codes::frmC_Rez picker;
        ASSERT_TRUE(picker.RezInit(QStringLiteral("Locuri de munca"), table, 2, QStringLiteral("Cod_LocM"),
                                   QStringLiteral("1")));
        EXPECT_EQ(picker.recordset()->GetFldAsString(QStringLiteral("Den_LocM")),
                  QStringLiteral("Atelier vechi"));
        EXPECT_EQ(picker.findChild<QLabel*>(QStringLiteral("lb_LunAn"))->text(),
                  QStringLiteral("04.2024 (A)"));
    }
}

}  // namespace

}  // namespace corvalt::codes
