// The grid pay slips window: its selection over the stand-in list window, the
// slips of models 11, 252 and 253 in the sheet, and their PDF through the engine.
#include <algorithm>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QTimer>

#include <memory>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/testing/TestFolders.h"
#include "shell/wfActions.h"
#include "platform/host/ZorvexHost.h"
#include "platform/print/PreviewDialog.h"
#include "platform/print/Sheet.h"
#include "platform/print/TabulorGrid.h"
#include "slips/frmC_Flut.h"
#include "slips/tests/slips_support.h"

namespace corvalt::slips {

using slips::frmC_Flut;

namespace {

class GridSlips : public slipstest::SlipsTest {
protected:
    // A window on the stand-in list, its preview closed as it opens.
    std::unique_ptr<frmC_Flut> window() {
        auto w = std::make_unique<frmC_Flut>();
        // The window is the connection's context object, so the connection goes with it. The
        // lambda holds the fixture by this, which is sound because the windows are locals of a
        // test and go before the fixture does.
        QObject::connect(w->Tabulor1(), &corvalt::print::TabulorGrid::previewOpened, w.get(),
                         [this](corvalt::print::PreviewDialog* p) {
                             ++previews;
                             // The hook runs inside the signal, while the preview is still open,
                             // so whatever it stores is there by the time the handler returns.
                             if (onPreview) onPreview(*p);
                             // The zero timer puts the reject off until an event loop runs, after
                             // the handlers of previewOpened have returned. With p as the timer's
                             // context, a preview destroyed earlier is not touched.
                             QTimer::singleShot(0, p, [p] { p->reject(); });
                         });
        return w;
    }
    // The employee numbers the model's statement selects, in order.
    std::vector<int> selected(int tip, int cuRest = 0, int cuEmail = 0, int faraEmail = 0) {
        // Init is bypassed: the parent, the model and the rest-to-pay flag are set by hand because
        // GetRcsFlut works from them. No slip is built and no preview is counted on this path.
        auto w = window();
        w->frmParent = &list;
        w->iTip = int16_t(tip);
        w->iCuRestDePlata = int16_t(cuRest);
        auto rs = w->GetRcsFlut(int16_t(cuEmail), int16_t(faraEmail));
        std::vector<int> out;
        // A null recordset ends in an empty vector, just as a selection without rows does, so a
        // test that needs to tell a failed statement from an empty one must not go through here.
        while (rs && !rs->Eof()) {
            out.push_back(rs->Fields()->Item(QStringLiteral("marca"))->Value().toInt32());
            rs->MoveNext();
        }
        return out;
    }

    // The model's rows, in employee-number order.
    std::shared_ptr<stravon::DBRecordset> rowsInNumberOrder(int tip) {
        // Option 2 does not sort by number alone: the tests below get 1, 3, 2 from it, and 1, 3,
        // 99999, 2 once 99999 is added. What the callers here rely on is that employee 1 comes
        // first.
        list.choose(QStringLiteral("x_Ord"), 2);
        auto w = window();
        w->frmParent = &list;
        w->iTip = int16_t(tip);
        // The window is destroyed on return, so the caller works on a recordset that the shared
        // pointer alone keeps for it.
        return w->GetRcsFlut(0, 0);
    }

    // Employee 1's figures of the model 11 golden slip (see its file).
    static void model11Figures() {
        // The sums hang together: 1312.5 is 25% of the gross 5250, 525 is 10% of it, and two leave
        // days at 250.125 make the 500.25 of LeiConc below. Change one figure and the golden file
        // has to follow.
        exec(QStringLiteral("UPDATE pCorvalt SET Ore_Zi=8, TarifOrar=29.76195, ZB_CAL=5, ZB_LNp=0, ZB_Uni=3, ZB_CAS=2, "
                            "LB_Uni=300.5, LB_CAS=200, CastigBrut=5250, CISom=0, CICAS=1312.5, CIASS=525, DifRestPl=15 "
                            "WHERE Marca=1"));
        exec(QStringLiteral("UPDATE pExtensii SET Lei_Sp5=120, Lei_Sp0=250, Lei_Sp3=100, Lei_Sp6=0, Lei_Sp8=50, "
                            "Lei_Sp29=10, OreRegie=168, OreSup0=8, RealReg=5000, LeiSupli=300, MedZCo1=250.125, "
                            "ZConc=2, LeiConc=500.25, cheltuieliprof=0 WHERE Marca=1"));
        // There is no WHERE here, so the two percentages go into whatever rows pCfgExt has, unlike
        // the updates above, which touch employee 1.
        exec(QStringLiteral("UPDATE pCfgExt SET PrSpNoapte=25, PrOreSup0=100"));
    }
    // The slips of the model, built by Init; false when Init refused.
    std::unique_ptr<frmC_Flut> build(int tip) {
        auto w = window();
        // The last two arguments are the two mail conditions, both off here. A successful Init has
        // also opened the preview, so a build adds one to the count; a refused one destroys the
        // window and gives null, which tests must check before using the sheet.
        if (!w->Init(&list, int16_t(tip), 0, 0, 0)) return nullptr;
        return w;
    }
    // The reference points into the window's own grid, so the window must outlive it.
    static const corvalt::print::Sheet& sheet(frmC_Flut& w) { return w.Tabulor1()->sheet(); }
    static QString cell(frmC_Flut& w, int r, int c) { return sheet(w).cell(r, c).text; }
    // The columns a merge over row r starting at column c covers, "c1-c2"; "" when none.
    static QString mergeAt(frmC_Flut& w, int r, int c) {
        // A cell inside a merge but not at its top left gives "" too. For a merge over 3-5, column
        // 3 gives "3-5" and column 4 gives "", so a merge that starts one column off fails the
        // comparison.
        const auto* sp = sheet(w).spanAt(r, c);
        if (!sp || sp->c1 != c || sp->r1 != r) return QString();
        return QStringLiteral("%1-%2").arg(sp->c1).arg(sp->c2);
    }

    // The header picture under the folder the slips read it from (the host's
    // folder, here a temporary one), and the unit's bonus slots.
    void clientSlipSetup() {
        corvalt::host::HostOptions options;
        options.hostFolder = pictureDir.path();
        options.settingsFile = pictureDir.filePath(QStringLiteral("corvalt-host.ini"));
        // The host has to exist before a slip of model 252 or 253 is built, since the picture is
        // looked for under its folder. It is held in the fixture so that it lasts for the whole
        // test.
        workspace = std::make_unique<corvalt::host::ZorvexHost>(options);
        QDir(pictureDir.path()).mkpath(QStringLiteral("Antet"));
        QImage img(8, 4, QImage::Format_RGB32);
        img.fill(Qt::blue);
        // An ASSERT in a helper leaves the helper, not the test: if the picture cannot be saved,
        // the slots and rates below stay unset and the test goes on, already marked as failed.
        ASSERT_TRUE(img.save(headerPicture(), "BMP"));
        // The 30 slots are cleared to inactive, unnamed and not kept, so a test sees just the
        // bonuses it sets itself. Calls to slot() must therefore come after this setup, or they
        // are wiped.
        for (int slot = 0; slot < 30; ++slot) {
            GCf_Sp(0, slot) = corvalt::Value(int32_t(0));
            GCf_Sp(2, slot) = corvalt::Value(QString());
            GCf_Sp(19, slot) = corvalt::Value(QStringLiteral("0"));
        }
        // These are percentages, not fractions: 25 and 10 on a gross of 5250 give the 1312.5 and
        // 525 used in the figures.
        GCf_C_CASin = corvalt::Value(25.0);
        GCf_Ca_AsS = corvalt::Value(10.0);
        GCf_Ca_Som = corvalt::Value(0.0);
    }
    void TearDown() override {
        // The host goes before the base class takes down what it set up, and before pictureDir,
        // its folder, is removed with the fixture.
        workspace.reset();
        SlipsTest::TearDown();
    }
    QString headerPicture() const { return pictureDir.filePath(QStringLiteral("Antet/Antet_fluturas.bmp")); }
    // The first index picks the property and the second the slot: 0 is the active flag as a
    // number, 2 the name, 19 the keep flag as the text "1" or "0". The types differ, so keep them
    // when adding a property.
    static void slot(int i, const char* name, bool active, bool keep) {
        GCf_Sp(0, i) = corvalt::Value(int32_t(active ? 1 : 0));
        GCf_Sp(2, i) = corvalt::Value(QLatin1String(name));
        GCf_Sp(19, i) = corvalt::Value(keep ? QStringLiteral("1") : QStringLiteral("0"));
    }
    // The texts of a sheet's rows from `first`, one line per row: "row: col=text ...".
    static QStringList rowsText(frmC_Flut& w, int first, int last) {
        // Empty cells are left out and the column number is written in front of the text, so one
        // string pins both. Row 21 with texts in columns 2 and 6 reads "21: 2=din care
        // neimpozabile  | 6=60"; spaces at the end of a text survive and count in comparisons.
        QStringList out;
        const auto& sh = sheet(w);
        // A last row beyond the sheet is cut to its row count, so a slip that is too short shows
        // as missing lines, not as a read outside the sheet.
        for (int r = first; r <= last && r <= sh.rowCount(); ++r) {
            QStringList cells;
            for (int c = 1; c <= sh.colCount(); ++c)
                if (!sh.cell(r, c).text.isEmpty()) cells << QStringLiteral("%1=%2").arg(c).arg(sh.cell(r, c).text);
            out << QStringLiteral("%1: ").arg(r) + cells.join(QStringLiteral(" | "));
        }
        return out;
    }

    // Runs on the preview as it opens, before it is closed.
    std::function<void(corvalt::print::PreviewDialog&)> onPreview;
    // Declared before workspace, so it is destroyed after it: members go in reverse order, and the
    // host does not lose its folder while it still exists.
    QTemporaryDir pictureDir;
    std::unique_ptr<corvalt::host::ZorvexHost> workspace;
    // Windows are given the address of this object as their parent, so it must stay alive as long
    // as they do.
    slipstest::StandInList list;
    // Counts over the whole test, across windows: two successful builds leave 2.
    int previews = 0;
};

// The rows of a golden slip file: row -> (height, column -> text); merges row -> ranges.
struct GoldenSlip {
    // A row's height comes first, then its filled cells. A column that is not in the map stands
    // for an empty cell, and the comparisons check that as well.
    std::map<int, std::pair<int, std::map<int, QString>>> rows;
    // The key is the row as text, because the file also has an entry named "lines" which is no row
    // number.
    std::map<QString, QStringList> merges;
};
// Format: tab-separated lines, "#" for remarks. A row line is the row number, the height, then
// "column=text" fields; a merge line is the word merge, a row or "lines", then ranges such as
// "3-5".
GoldenSlip readGolden(const QString& name) {
    GoldenSlip g;
    QFile f(corvalt::testing::testFolder("CORVALT_SLIPS_GOLDEN", "/") + name);
    // EXPECT is used because ASSERT cannot stand in a function that returns a value. A file that
    // does not open thus fails the test and yields a slip without rows.
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    for (const QString& line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
        if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
        QStringList parts = line.split(QLatin1Char('\t'));
        if (parts[0] == QLatin1String("merge")) {
            g.merges[parts[1]] = parts.mid(2);
            continue;
        }
        auto& row = g.rows[parts[0].toInt()];
        row.first = parts[1].toInt();
        for (const QString& c : parts.mid(2)) {
            // The first "=" splits the field, so a text may hold others: "3=a=b" is column 3 with
            // the text "a=b". A tab cannot be part of a text.
            const int eq = c.indexOf(QLatin1Char('='));
            row.second[c.left(eq).toInt()] = c.mid(eq + 1);
        }
    }
    return g;
}



TEST_F(GridSlips, TheFocusHolderShowsNothing) {
    auto w = window();
    w->show();
    auto* holder = w->findChild<QCheckBox*>(QStringLiteral("ck_ForFocus"));
    ASSERT_NE(holder, nullptr);
    EXPECT_TRUE(holder->text().isEmpty());
    // QSize::isEmpty holds as soon as the width or the height is zero or less, so a box with no
    // width passes even if it has a height.
    EXPECT_TRUE(holder->size().isEmpty()) << holder->width() << "x" << holder->height();
}

TEST_F(GridSlips, BothMailBoxesTickedSelectNobodyAndShowNothing) {
    // Employee 1 gets an address so that the first mail condition alone would find somebody; the
    // empty selection then comes from the two conditions together.
    exec(QStringLiteral("UPDATE pPerson SET Adr_eMail='a@b.ro' WHERE Marca=1"));
    for (int tip : {11, 252}) {
        auto w = window();
        host.clear();
        EXPECT_FALSE(w->Init(&list, int16_t(tip), 0, 1, 1)) << tip;
        // Only the status text (on the host's line) tells it: no box.
        EXPECT_TRUE(boxes.texts.isEmpty());
        // Init's refusal must leave the window closed, and the count checked after the loop shows
        // that neither model got as far as the preview.
        EXPECT_FALSE(w->isVisible());
    }
    EXPECT_EQ(previews, 0);
}

TEST_F(GridSlips, TheMailConditionsExcludeAnEmployeeWithoutAPersonalRow) {
    exec(QStringLiteral("UPDATE pPerson SET Adr_eMail='a@b.ro' WHERE Marca=1"));
    exec(QStringLiteral("UPDATE pPerson SET Adr_eMail='' WHERE Marca=3"));
    // Three states are covered: 1 has an address, 3 has an empty one, 2 has no pPerson row.
    // Without a mail condition 2 is still listed, so the join to pPerson must not drop employees;
    // with either condition he is out.
    exec(QStringLiteral("DELETE FROM pPerson WHERE Marca=2"));
    list.choose(QStringLiteral("x_Ord"), 2);
    for (int tip : {11, 252}) {
        EXPECT_EQ(selected(tip), (std::vector<int>{1, 3, 2})) << tip;
        EXPECT_EQ(selected(tip, 0, 1, 0), std::vector<int>{1}) << tip;
        EXPECT_EQ(selected(tip, 0, 0, 1), std::vector<int>{3}) << tip;
    }
}

TEST_F(GridSlips, TheListWindowsFiltersBecomeConditions) {
    struct Case {
        const char* box;
        const char* text;
        const char* piece;
    };
    // The rules in the table: a text counts up to its leading number ("12 Productie" is 12); "0"
    // filters for the activity but means no filter for the work place; an item that is no number
    // becomes 0 in the list of employees; the last text is trimmed and its quote doubled for SQL.
    const Case cases[] = {
        {"DBtx_Acti", "0", " AND Ex.Cod_Acti=0"},
        {"DBtx_Acti", "12 Productie", " AND Ex.Cod_Acti=12"},
        {"DBtx_Acti", "", ""},
        {"DBtx_CoSF", "3", " AND Ex.CoSF=3"},
        {"DBtx_LocM", "0", ""},
        {"DBtx_LocM", "2", " AND CORV.Cod_LocM=2"},
        {"DBtx_Marca", "1, 3,x", " AND CORV.Marca in (1,3,0)"},
        {"DBtx_Maistru", " O'Brien ", " AND IDMaistru = 'O''Brien'"},
    };
    auto w = window();
    w->frmParent = &list;
    for (const Case& c : cases) {
        // The five boxes are emptied before each case, so the expected piece is the whole of the
        // condition and nothing is left from the case before.
        for (const char* b : {"DBtx_Acti", "DBtx_CoSF", "DBtx_LocM", "DBtx_Marca", "DBtx_Maistru"})
            list.setText(QLatin1String(b), QString());
        list.setText(QLatin1String(c.box), QLatin1String(c.text));
        EXPECT_EQ(w->GetExtraWhere(), QLatin1String(c.piece)) << c.box << " " << c.text;
    }
    // Activity and commission together, activity first; an empty activity keeps its tick.
    list.setText(QStringLiteral("DBtx_Acti"), QStringLiteral("4"));
    list.setText(QStringLiteral("DBtx_CoSF"), QStringLiteral("7"));
    list.setText(QStringLiteral("DBtx_Maistru"), QString());
    EXPECT_EQ(w->GetExtraWhere(), QStringLiteral(" AND Ex.Cod_Acti=4 AND Ex.CoSF=7"));
    list.setText(QStringLiteral("DBtx_Acti"), QString());
    list.controls().SetValue(QStringLiteral("ck_FiltActi"), corvalt::Value(int32_t(1)));
    // The text it returns is dropped: this call is made for its effect on the list window's tick
    // boxes. With the texts empty, the activity's tick set above stays, while the other two
    // checked here end up off.
    w->GetExtraWhere();
    EXPECT_TRUE(list.ticked(QStringLiteral("ck_FiltActi")));
    EXPECT_FALSE(list.ticked(QStringLiteral("ck_FiltMaistru")));
    EXPECT_FALSE(list.ticked(QStringLiteral("ck_FiltMarca")));
}

TEST_F(GridSlips, TheActivityTextZeroFiltersOnActivityZero) {
    // Employee 2 is put alone in activity 5 and the others in 0, so the two filters split the
    // three employees without overlap and a "0" taken as no filter would show employee 2 as well.
    exec(QStringLiteral("UPDATE pExtensii SET Cod_Acti=5 WHERE Marca=2"));
    exec(QStringLiteral("UPDATE pExtensii SET Cod_Acti=0 WHERE Marca<>2"));
    list.choose(QStringLiteral("x_Ord"), 2);
    list.setText(QStringLiteral("DBtx_Acti"), QStringLiteral("0"));
    EXPECT_EQ(selected(11), (std::vector<int>{1, 3}));
    list.setText(QStringLiteral("DBtx_Acti"), QStringLiteral("5"));
    EXPECT_EQ(selected(252), (std::vector<int>{2}));
}

TEST_F(GridSlips, TheOrderIsTheLastOfTheFirstSevenOptionsSet) {
    // This text serves two purposes: it is the order of option 0 and also what comes out when an
    // option from 7 to 10 is chosen. The spaces at both ends belong to it, since the piece is
    // joined into a longer statement.
    const QString first = QStringLiteral(" ORDER BY CORV.Cod_LocM, CORV.Cod_Func, Nume_Pren, CORV.Marca ");
    const std::pair<int, QString> cases[] = {
        {0, first},
        {1, QStringLiteral(" ORDER BY lm.Den_LocM, Nume_Pren, CORV.Cod_Func, CORV.Marca ")},
        {3, QStringLiteral(" ORDER BY CORV.Cod_LocM, CNP, CORV.Cod_Func, Nume_Pren ")},
        {6, QStringLiteral(" ORDER BY IDMaistru, CORV.Marca, CORV.Cod_Func, Nume_Pren ")},
        {7, first}, {8, first}, {9, first}, {10, first},
    };
    auto w = window();
    w->frmParent = &list;
    for (const auto& [i, expected] : cases) {
        list.choose(QStringLiteral("x_Ord"), i);
        EXPECT_EQ(w->GetOrderBy(), expected) << i;
    }
    // Every order runs on both statements.
    for (int i = 0; i <= 6; ++i) {
        list.choose(QStringLiteral("x_Ord"), i);
        EXPECT_EQ(selected(11).size(), 3u) << i;
        EXPECT_EQ(selected(252).size(), 3u) << i;
    }
}

TEST_F(GridSlips, TheCutOffIsTheMonthsLastDay) {
    // December, where the next month falls in another year, and February of a leap year are the
    // months a wrong month-end computation would miss; April and May give the plain 30 and 31.
    const std::pair<int, const char*> cases[] = {
        {12, "'2024-12-31'"}, {2, "'2024-02-29'"}, {4, "'2024-04-30'"}, {5, "'2024-05-31'"}};
    auto w = window();
    w->frmParent = &list;
    w->iTip = 252;
    for (const auto& [month, day] : cases) {
        // Just the month changes; the year stays the 2024 of the test data. FlutSql reads the
        // global when called, so one window serves the four cases.
        GCf_L_s = int16_t(month);
        EXPECT_TRUE(w->FlutSql(0, 0).contains(QLatin1String(day))) << month;
    }
}

TEST_F(GridSlips, ARestrictedUserGetsOnlyHisWorkPlacesSlips) {
    GCf_AccLimLM = 1;
    AccesLM = false;
    CurrentUser = UserRecord{corvalt::fixture::kQuotedUser, QString(), QString(), QString()};
    for (int tip : {11, 252}) {
        EXPECT_EQ(selected(tip), std::vector<int>{corvalt::fixture::kMarcaIonescu}) << tip;
        // The same selection is repeated on the archived month. leaveArchive must follow before
        // the loop goes on, or the next model's first check would run in the archive.
        enterArchive();
        EXPECT_EQ(selected(tip), std::vector<int>{corvalt::fixture::kMarcaIonescu}) << tip;
        leaveArchive();
    }
}

TEST_F(GridSlips, AUserWithoutTheVipRightGetsNoVipSlip) {
    list.choose(QStringLiteral("x_Ord"), 2);
    GCf_AccLimVIP = 1;
    AccesVIP = false;
    // With the limit on and the right missing, employee 3 is the one left out; giving the right
    // back below brings him into his place between 1 and 2, with the limit still on.
    for (int tip : {11, 252}) EXPECT_EQ(selected(tip), (std::vector<int>{1, 2})) << tip;
    AccesVIP = true;
    for (int tip : {11, 252}) EXPECT_EQ(selected(tip), (std::vector<int>{1, 3, 2})) << tip;
}

TEST_F(GridSlips, TheRestToPayBoxFiltersModel11OnlyAndEmployee99999IsAlwaysListed) {
    list.choose(QStringLiteral("x_Ord"), 2);
    // Employees 2 and 99999 both have nothing left to pay, so what separates them in the lists
    // below is the number 99999 itself.
    exec(QStringLiteral("UPDATE pCorvalt SET RestPlata=0 WHERE Marca=2"));
    exec(QStringLiteral("INSERT INTO pCorvalt (Cod_Unit, Anul, Luna, Marca, Cod_LocM, Nume_Pren, RestPlata) "
                        "VALUES (1, 2024, 5, 99999, 1, 'Total', 0)"));
    exec(QStringLiteral("INSERT INTO pExtensii (Cod_Unit, Anul, Luna, Marca) VALUES (1, 2024, 5, 99999)"));
    GCf_Vacant = corvalt::Value(int32_t(0));
    EXPECT_EQ(selected(11, 0), (std::vector<int>{1, 3, 99999, 2}));
    // With the box ticked, model 11 drops both rows with a rest of 0, number 99999 included.
    EXPECT_EQ(selected(11, 1), (std::vector<int>{1, 3}));
    // Models 252 and 253 give the same list with the box on or off: employee 2 is left out because
    // of his rest of 0, and 99999 stays in spite of his.
    for (int rest : {0, 1}) {
        EXPECT_EQ(selected(252, rest), (std::vector<int>{1, 3, 99999})) << rest;
        EXPECT_EQ(selected(253, rest), (std::vector<int>{1, 3, 99999})) << rest;
    }
}

// The dependants younger than 216 months on the month's last day (31.05.2024): born in
// May 2006 (216 months) they count, in April 2006 (217) they do not; the day is ignored.
TEST_F(GridSlips, DependantsCountUpTo216MonthsBeforeTheMonthsLastDay) {
    // May 2024 less May 2006 is 18 years, 216 months, for the 1st as for the 31st. The child born
    // on 2006-04-30, one day before the 1st of May, already counts 217 and drops out, so three of
    // the four remain.
    const char* const born[] = {"2006-05-31", "2006-05-01", "2006-04-30", "2010-01-15"};
    for (const char* b : born)
        exec(QStringLiteral("INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, DataNastere_PersIn) "
                            "VALUES (1, 2024, 5, 1, 'Copil', '%1')")
                 .arg(QLatin1String(b)));
    auto rs = rowsInNumberOrder(252);
    ASSERT_FALSE(rs->Eof());
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("nrcopiiminori"))->Value().toInt32(), 3);
}

// The leave days left: the year's days by kind less those taken and paid out.
TEST_F(GridSlips, TheLeaveLeftIsTheYearsDaysLessTakenAndPaidOut) {
    exec(QStringLiteral("UPDATE pCorvalt SET ZCon_Ntot=21, ZCon_Stot=3, ZCon_S2tot=1, ZCon_Rtot=4, ZCon_Ctot=2, "
                        "ZCon_Etot=10 WHERE Marca=1"));
    exec(QStringLiteral("UPDATE pExtensii SET ZCompCoAnt=5, ZCompConc=2 WHERE Marca=1"));
    auto rs = rowsInNumberOrder(252);
    ASSERT_FALSE(rs->Eof());
    // By the numbers: 21 + 3 + 1 + 4 + 2 = 31 days due, less 10 + 5 + 2 = 17, leaves 14.
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("coramas"))->Value().toDouble(), 21 + 3 + 1 + 4 + 2 - 10 - 5 - 2);
    rs->MoveNext();
    // The second row is an employee whose leave columns this test does not touch: the sum must
    // come out as 0.
    EXPECT_EQ(rs->Fields()->Item(QStringLiteral("coramas"))->Value().toDouble(), 0);
}

// The penalty is the extension row's: the pay row has no column of that name.
TEST_F(GridSlips, Model11PrintsThePenaltyOfTheExtensionRow) {
    model11Figures();
    exec(QStringLiteral("UPDATE pExtensii SET Penal=75 WHERE Marca=1"));
    list.setText(QStringLiteral("DBtx_Marca"), QStringLiteral("1"));
    auto w = build(11);
    ASSERT_TRUE(w);
    EXPECT_EQ(cell(*w, 19, 3), QStringLiteral("Penalizari"));
    EXPECT_EQ(cell(*w, 19, 8), QStringLiteral("75"));
}

TEST_F(GridSlips, AStatementErrorIsLoggedAndShownAndNothingOpens) {
    // Renaming a table the statement reads makes the database refuse it, which drives the error
    // path without any change to the window.
    exec(QStringLiteral("ALTER TABLE pExtensii RENAME TO pExtensiiLipsa"));
    auto w = window();
    EXPECT_FALSE(w->Init(&list, 11, 0, 0, 0));
    // The name is put back before the checks, so the table is there again for whatever runs next,
    // whether they hold or not.
    exec(QStringLiteral("ALTER TABLE pExtensiiLipsa RENAME TO pExtensii"));
    // Two entries are expected for one failure: GetRcsFlut logs its own, then Init logs that it
    // could not finish. The box shown to the user carries Init's message.
    EXPECT_TRUE(host.logged(3, QStringLiteral("Eroare la obtinerea recordset-ului - Ofrm_Flut::GetRcsFlut")));
    EXPECT_TRUE(host.logged(3, QStringLiteral("Eroare la initializarea Ofrm_Flut::Init")));
    EXPECT_TRUE(boxes.texts.join(QLatin1Char('\n')).contains(QStringLiteral("Eroare la initializarea Ofrm_Flut")))
        << boxes.texts.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(previews, 0);
}

TEST_F(GridSlips, Model11SlipMatchesItsGoldenTable) {
    model11Figures();
    list.setText(QStringLiteral("DBtx_Marca"), QStringLiteral("1"));
    auto w = build(11);
    ASSERT_TRUE(w);
    EXPECT_EQ(previews, 1);
    const auto& sh = sheet(*w);
    // How the 50 rows are made up: the start marker, heading rows 2 to 4, the 43 numbered lines in
    // rows 5 to 47, two closing rows, and the end marker in row 50.
    ASSERT_EQ(sh.rowCount(), 50);
    ASSERT_EQ(sh.colCount(), 9);
    const int widths[] = {20, 30, 200, 180, 80, 50, 20, 90, 20};
    for (int c = 1; c <= 9; ++c) EXPECT_EQ(sh.colWidth(c), widths[c - 1]) << c;
    const GoldenSlip g = readGolden(QStringLiteral("grid-11-employee1.txt"));
    // The loop below goes over the rows of the file, so a file with fewer rows would check less;
    // this stops the test first.
    ASSERT_EQ(g.rows.size(), 50u);
    for (const auto& [r, row] : g.rows) {
        EXPECT_EQ(sh.rowHeight(r), row.first) << "row " << r;
        for (int c = 1; c <= 9; ++c) {
            const auto it = row.second.find(c);
            // A column the file does not list must be empty, so stray text anywhere in the nine
            // columns fails too.
            EXPECT_EQ(cell(*w, r, c), it == row.second.end() ? QString() : it->second) << "row " << r << " col " << c;
        }
    }
    // Merges: each listed range, and the numbered lines' label over 3-5 (totals 3-6).
    for (const auto& [where, ranges] : g.merges) {
        // The entry "lines" is no row number. What it stands for, the label merges of the numbered
        // lines, is checked line by line in the next loop.
        if (where == QLatin1String("lines")) continue;
        for (const QString& range : ranges)
            EXPECT_EQ(mergeAt(*w, where.toInt(), range.section(QLatin1Char('-'), 0, 0).toInt()), range) << where.toStdString();
    }
    for (int k = 1; k <= 43; ++k) {
        const int r = 4 + k;
        const bool total = k == 26 || k == 30 || k == 36 || k == 43;
        EXPECT_EQ(mergeAt(*w, r, 3), total ? QStringLiteral("3-6") : QStringLiteral("3-5")) << k;
    }
    // The total closes the gap the loops leave: a merge in a place neither the file nor the line
    // rule names would raise the count above 53.
    EXPECT_EQ(sh.spans().size(), 10u + 43u);
    // Alignments: whole columns 2 and 6 right, 7 centred, 8 right; the named cells.
    using corvalt::print::HAlign;
    using corvalt::print::VAlign;
    EXPECT_EQ(sh.style(20, 2).h, HAlign::Right);
    EXPECT_EQ(sh.style(11, 6).h, HAlign::Right);
    EXPECT_EQ(sh.style(20, 7).h, HAlign::Centre);
    EXPECT_EQ(sh.style(20, 8).h, HAlign::Right);
    // Column 2 is right-aligned as a whole, so the heading cells in it must be set to the left
    // after the column, or the column's setting would win.
    EXPECT_EQ(sh.style(2, 2).h, HAlign::Left);
    EXPECT_EQ(sh.style(2, 4).h, HAlign::Left);
    EXPECT_EQ(sh.style(3, 2).h, HAlign::Left);
    EXPECT_EQ(sh.style(4, 5).h, HAlign::Centre);
    EXPECT_EQ(sh.style(30, 3).h, HAlign::Centre);
    EXPECT_EQ(sh.style(48, 4).h, HAlign::Right);
    EXPECT_EQ(sh.style(48, 4).v, VAlign::Bottom);
    EXPECT_EQ(sh.style(49, 4).v, VAlign::Centre);
    // Colour styles: grey markers; captions and totals black and bold.
    const QRgb grey = qRgb(205, 205, 205);
    for (int r : {1, 50}) {
        EXPECT_EQ(sh.style(r, 2).fore, grey) << r;
        EXPECT_FALSE(sh.style(r, 2).bold) << r;
    }
    for (const auto& [r, c] : {std::pair{2, 2}, {3, 2}, {2, 4}, {3, 4}, {2, 5}, {2, 6}, {30, 3}, {34, 3}, {40, 3}, {47, 3}})
        EXPECT_TRUE(sh.style(r, c).bold) << r << "," << c;
    EXPECT_FALSE(sh.style(5, 3).bold);
    // The first slip must not ask for a page break, or the print would begin with an empty page.
    EXPECT_FALSE(sh.row(1).pageBreak);
}

TEST_F(GridSlips, Model11SecondEmployeeStartsAtRow51AfterAPageBreak) {
    list.choose(QStringLiteral("x_Ord"), 2);
    list.setText(QStringLiteral("DBtx_Marca"), QStringLiteral("1,2"));
    auto w = build(11);
    ASSERT_TRUE(w);
    const auto& sh = sheet(*w);
    // A slip is 50 rows whatever the employee, so the second one is the first shifted by 50: its
    // heading row 3 is row 53 and its end marker row 100.
    ASSERT_EQ(sh.rowCount(), 100);
    EXPECT_EQ(cell(*w, 51, 2), QStringLiteral("@STX_MARCA=2@"));
    EXPECT_EQ(cell(*w, 100, 2), QStringLiteral("@ETX_MARCA=2@"));
    EXPECT_EQ(cell(*w, 53, 2), QStringLiteral("Angajat:2 - Ionescu Maria"));
    EXPECT_TRUE(sh.row(51).pageBreak);
    EXPECT_FALSE(sh.row(1).pageBreak);
    EXPECT_FALSE(sh.row(50).pageBreak);
    // The build writes these texts at log level 0; taking them out of the code under test makes
    // this line fail.
    for (const char* debug : {"ff 0", "ff 1", "ff 2", "ff 3", "ff 4"}) EXPECT_TRUE(host.logged(0, QLatin1String(debug)));
}

// Lines 27, 28, 29 and 37 (rows 31, 32, 33, 41) by the working month.
TEST_F(GridSlips, Model11PeriodTextsFollowTheMonth) {
    struct Case {
        int year, month;
        const char *l27, *l28, *l29, *l37;
    };
    const char* somaj0 = "Contributie fond somaj (0.00%*CB)";
    const char* pensii = "Contributie pensii (25.00%*(CB+Avantaje neded))";
    const char* san10 = "Contributie asigurari de sanatate (10.00%*CB)";
    const char* sanTichete = "Contributie sanatate (10.00%*(CB+Avantaje neded+Tichete Masa))";
    const char* imp10 = "Impozit luna curenta (10%*Venit BC)";
    const Case cases[] = {
        {2017, 12, "Contributie fond somaj (0.50%*CB)", "Contributie individuala C.A.S. (10.50%*CB)",
         "Contributie asigurari de sanatate (5.50%*CB)", "Impozit luna curenta (16%*Venit BC)"},
        {2018, 1, somaj0, pensii, san10, imp10},
        {2023, 12, somaj0, pensii, san10, imp10},
        {2024, 1, somaj0, pensii, sanTichete, imp10},
        {2024, 4, somaj0, pensii, sanTichete, imp10},
        {2024, 5, "Avantaje (Asig. san.,7Card...)TOTAL / DEDUCTIBIL / NEDEDUCTIBIL", pensii, sanTichete, imp10},
    };
    list.setText(QStringLiteral("DBtx_Marca"), QStringLiteral("1"));
    for (const Case& c : cases) {
        // The employee's month rows moved into the month of the case.
        for (const char* t : {"pCorvalt", "pExtensii"})
            exec(QStringLiteral("UPDATE %1 SET Anul=%2, Luna=%3 WHERE Marca=1").arg(QLatin1String(t)).arg(c.year).arg(c.month));
        // The working month moves together with the rows above: a slip is built from the
        // employee's rows of the working month, so changing one without the other would leave
        // nothing to print. The updates find the row by employee, wherever the last case left it.
        GCf_A_s = int16_t(c.year);
        GCf_L_s = int16_t(c.month);
        auto w = build(11);
        ASSERT_TRUE(w) << c.year << "-" << c.month;
        EXPECT_EQ(cell(*w, 31, 3), QLatin1String(c.l27)) << c.year << "-" << c.month;
        EXPECT_EQ(cell(*w, 32, 3), QLatin1String(c.l28)) << c.year << "-" << c.month;
        EXPECT_EQ(cell(*w, 33, 3), QLatin1String(c.l29)) << c.year << "-" << c.month;
        EXPECT_EQ(cell(*w, 41, 3), QLatin1String(c.l37)) << c.year << "-" << c.month;
    }
}

TEST_F(GridSlips, Model11Line42ByExpensesAndDifference) {
    struct Case {
        int expenses, difference;
        const char *label, *amount;
    };
    // One amount alone gives its own label and figure; with both, label and figure are each joined
    // by a slash, expenses first: "120/15". The zero one is not printed.
    const Case cases[] = {
        {0, 15, "Diferenta la rest plata", "15"},
        {120, 0, "CheltProf", "120"},
        {120, 15, "CheltProf/Dif rest plata", "120/15"},
    };
    list.setText(QStringLiteral("DBtx_Marca"), QStringLiteral("1"));
    for (const Case& c : cases) {
        // Both columns are written for each case because the row keeps its values from one case to
        // the next.
        exec(QStringLiteral("UPDATE pExtensii SET cheltuieliprof=%1 WHERE Marca=1").arg(c.expenses));
        exec(QStringLiteral("UPDATE pCorvalt SET DifRestPl=%1 WHERE Marca=1").arg(c.difference));
        auto w = build(11);
        ASSERT_TRUE(w);
        EXPECT_EQ(cell(*w, 46, 3), QLatin1String(c.label)) << c.expenses << "/" << c.difference;
        EXPECT_EQ(cell(*w, 46, 8), QLatin1String(c.amount)) << c.expenses << "/" << c.difference;
    }
}

// Row 4 names the trade unless its code is "0" or empty, then the function; 80 characters.
TEST_F(GridSlips, Model11JobNameIsTheTradeOrTheFunctionCutTo80) {
    // 79 letters M and then XYZ make 82 characters. Cut to 80 the name ends in "X", so a cut one
    // character short or long shows at once.
    const QString longName = QString(79, QLatin1Char('M')) + QStringLiteral("XYZ");
    exec(QStringLiteral("DELETE FROM pMeserii"));
    // Code 0 is given a trade name on purpose: "Zero" must not be printed, which proves that the
    // code is tested and not merely looked up.
    exec(QStringLiteral("INSERT INTO pMeserii (Cod_Unit, Anul, Luna, Cod_Mese, Den_Mese) VALUES (1, 2024, 5, 0, 'Zero')"));
    exec(QStringLiteral("INSERT INTO pMeserii (Cod_Unit, Anul, Luna, Cod_Mese, Den_Mese) VALUES (1, 2024, 5, 7, 'Strungar')"));
    exec(QStringLiteral("UPDATE pFunctii SET Den_Func='%1' WHERE Cod_Func=10").arg(longName));
    list.setText(QStringLiteral("DBtx_Marca"), QStringLiteral("1"));
    const std::pair<const char*, QString> cases[] = {
        {"NULL", longName.left(80)}, {"0", longName.left(80)}, {"7", QStringLiteral("Strungar")}};
    for (const auto& [code, expected] : cases) {
        exec(QStringLiteral("UPDATE pPerson SET Cod_Mese=%1 WHERE Marca=1").arg(QLatin1String(code)));
        auto w = build(11);
        ASSERT_TRUE(w);
        EXPECT_EQ(cell(*w, 4, 2), expected) << code;
    }
}

// Employee 1's figures of the model 252 golden slip (see its file).
void model252Figures() {
    // Call it once in a test: the last statement inserts a child, and a second call would add
    // another dependant. The leave columns leave 21 - 10 = 11 days, the number the leave sentence
    // prints.
    DBConn->Execute(QStringLiteral(
        "UPDATE pCorvalt SET Salar=5200, SalNeg=3100, mksal=1, oreefluc=160, zileefluc=20, SalEfLuc=5000, "
        "Brut_r=5250, CastigBrut=5250, CiCAS=1312.5, CiAsS=525, CiSom=0, NrPrsIntr=1, DedPersBzEf=300, "
        "ZCon_Ntot=21, ZCon_Etot=10 WHERE Marca=1"));
    // Net_nec agrees with the rest: 5250 - 1312.5 - 525 - 341 of tax = 3071.5, which the slip
    // shows as 3072.
    DBConn->Execute(QStringLiteral("UPDATE pExtensii SET OreSup0=8, LeiSupli=300, zconc=2, leiconc=500.25, "
                                              "Net_nec=3071.5, lei_Sp0=250, lei_sp7=1500 WHERE Marca=1"));
    DBConn->Execute(QStringLiteral("INSERT INTO pPersIn (Cod_Unit, Anul, Luna, Marca, Nume, "
                                              "DataNastere_PersIn) VALUES (1, 2024, 5, 1, 'Copil', '2010-01-15')"));
}

// Compares the sheet's rows from `first` with a golden slip.
void expectGolden(GridSlips& t, frmC_Flut& w, const QString& file, int first = 1) {
    const GoldenSlip g = readGolden(file);
    const auto& sh = w.Tabulor1()->sheet();
    for (const auto& [r, row] : g.rows) {
        // Rows in the file count from 1 within a slip. With first = 34, row 3 of the file is row
        // 34 - 1 + 3 = 36 of the sheet.
        const int at = first - 1 + r;
        // A height of 0 in the file means that the height is not compared; the texts of that row
        // still are. Rows missing from the file are not looked at, so the caller checks the row
        // count itself.
        if (row.first > 0) {
            EXPECT_EQ(sh.rowHeight(at), row.first) << file.toStdString() << " row " << r;
        }
        for (int c = 1; c <= sh.colCount(); ++c) {
            const auto it = row.second.find(c);
            EXPECT_EQ(sh.cell(at, c).text, it == row.second.end() ? QString() : it->second)
                << file.toStdString() << " row " << r << " col " << c;
        }
    }
}

// The net of model 252 is the pay's: the gross less the contributions with their
// differences and the tax, which holds the tax's difference already (the pay stores
// Impozit = the tax computed - its exempt part + DifImp). With a difference of 20 in a
// tax of 341 + 20 = 361: 5250 - 1312.50 - 525 - 361 = 3051.50, shown whole, 3052 (the
// difference taken off twice would show 3032).
TEST_F(GridSlips, Model252NetTakesTheTaxDifferenceOnce) {
    clientSlipSetup();
    slot(0, "Spor vechime  ", true, false);
    model252Figures();
    exec(QStringLiteral("UPDATE pCorvalt SET Impozit=361 WHERE Marca=1"));
    exec(QStringLiteral("UPDATE pExtensii SET DifImp=20 WHERE Marca=1"));
    list.setText(QStringLiteral("DBtx_Marca"), QStringLiteral("1"));
    auto w = build(252);
    ASSERT_TRUE(w);
    const QStringList rows = rowsText(*w, 1, sheet(*w).rowCount());
    // The row is found by its text because its number depends on how many bonus and optional rows
    // come before it.
    const auto net = std::find_if(rows.begin(), rows.end(),
                                  [](const QString& r) { return r.contains(QLatin1String("9=TOTAL REALIZAT NET")); });
    ASSERT_NE(net, rows.end());
    // Column 13 is the last one, so the end of the line is the amount: a longer number or a
    // further text would not match.
    EXPECT_TRUE(net->endsWith(QLatin1String("9=TOTAL REALIZAT NET | 13=3052"))) << net->toStdString();
}

TEST_F(GridSlips, Model252And253SlipsMatchTheirGoldenTables) {
    clientSlipSetup();
    slot(0, "Spor vechime  ", true, false);
    model252Figures();
    list.setText(QStringLiteral("DBtx_Marca"), QStringLiteral("1"));
    // The 33 rows of model 252 are its 32 plus one for the active bonus slot. Model 253 has 30
    // with that slot active, and 30 without any in the test of two employees.
    const std::tuple<int, const char*, int> cases[] = {{252, "grid-252-employee1.txt", 33},
                                                       {253, "grid-253-employee1.txt", 30}};
    for (const auto& [tip, file, rows] : cases) {
        auto w = build(tip);
        ASSERT_TRUE(w) << boxes.texts.join(QLatin1Char('\n')).toStdString();
        const auto& sh = sheet(*w);
        EXPECT_EQ(sh.rowCount(), rows) << tip;
        EXPECT_EQ(sh.colCount(), 13) << tip;
        expectGolden(*this, *w, QLatin1String(file));
        // The column in front: 40 wide and empty; the picture block over 2..7 of rows 2-6.
        EXPECT_EQ(sh.colWidth(1), 40);
        EXPECT_EQ(sh.colWidth(7), 70);
        EXPECT_EQ(sh.colWidth(8), 10);
        EXPECT_EQ(sh.colWidth(2), sh.colWidth(13));
        for (int r = 1; r <= rows; ++r) EXPECT_TRUE(sh.cell(r, 1).text.isEmpty()) << r;
        // Asked at its top left cell, the span gives the corners of the picture block; the ASSERT
        // keeps a missing one from being read through a null pointer.
        const auto* picture = sh.spanAt(2, 2);
        ASSERT_TRUE(picture);
        EXPECT_EQ((std::array{picture->r1, picture->c1, picture->r2, picture->c2}), (std::array{2, 2, 6, 7}));
        EXPECT_EQ(sh.style(1, 2).fore, qRgb(205, 205, 205));
        EXPECT_EQ(sh.style(rows, 2).fore, qRgb(205, 205, 205));
        EXPECT_EQ(sh.style(10, 6).h, corvalt::print::HAlign::Right);
        EXPECT_EQ(sh.style(10, 13).h, corvalt::print::HAlign::Right);
        EXPECT_TRUE(sh.style(10, 6).bold);
        EXPECT_EQ(sh.style(10, 6).family, QStringLiteral("Arial"));
        // The count runs over both models: 1 after 252, 2 after 253.
        EXPECT_EQ(previews, tip == 252 ? 1 : 2);
    }
}

TEST_F(GridSlips, Model252OptionalRowsAppearOnlyWithTheirAmounts) {
    clientSlipSetup();
    model252Figures();
    list.setText(QStringLiteral("DBtx_Marca"), QStringLiteral("1"));
    struct Case {
        const char* table;
        const char* column;
        const char* text;  // a cell text that shows only with the amount
    };
    // These texts must be absent at 0 and present at 40. The first one says "0 zile" because the
    // case sets the amount and leaves the day count alone: the amount decides whether the row
    // appears.
    const Case cases[] = {
        {"pExtensii", "leicompconc", "Compensare concediu 0 zile, Suma "},
        {"pCorvalt", "altedrept", "Alte drepturi (masa tesa) "},
        {"pCorvalt", "leiturism", "Voucher/Asig.med./Diurna totale "},
        {"pCorvalt", "diurnaro_total", "Voucher/Asig.med./Diurna neded. "},
        {"pCorvalt", "sumadedcas", "Suma ded. din contributii (OUG 168) "},
        {"pExtensii", "PremAva1", "Masa tesa"},
        {"pExtensii", "PremAva5", "Avantaje acordate in avans"},
        {"pExtensii", "premspec", "Premiu neimpozabil "},
    };
    auto texts = [&](frmC_Flut& w) { return rowsText(w, 1, sheet(w).rowCount()).join(QLatin1Char('\n')); };
    for (const Case& c : cases) {
        for (double amount : {0.0, 40.0}) {
            exec(QStringLiteral("UPDATE %1 SET %2=%3 WHERE Marca=1")
                     .arg(QLatin1String(c.table), QLatin1String(c.column))
                     .arg(amount));
            auto w = build(252);
            ASSERT_TRUE(w);
            EXPECT_EQ(texts(*w).contains(QLatin1String(c.text)), amount > 0) << c.column << " " << amount;
        }
        // Back to 0, so that the next case has its own amount alone and a text cannot appear
        // because of the one before.
        exec(QStringLiteral("UPDATE %1 SET %2=0 WHERE Marca=1").arg(QLatin1String(c.table), QLatin1String(c.column)));
    }
    // The paid-out leave's row comes right after the leave, 20 high, and moves the rest down.
    exec(QStringLiteral("UPDATE pExtensii SET leicompconc=120, zcompconc=3 WHERE Marca=1"));
    auto w = build(252);
    ASSERT_TRUE(w);
    // With 3 days and 120 paid out, the row carries the days in its label and the amount in column
    // 6.
    EXPECT_EQ(cell(*w, 18, 2), QStringLiteral("Compensare concediu 3 zile, Suma "));
    EXPECT_EQ(cell(*w, 18, 6), QStringLiteral("120"));
    EXPECT_EQ(sheet(*w).rowHeight(18), 20);
    EXPECT_EQ(sheet(*w).rowCount(), 33);  // 32 without a bonus row, and this one
}

TEST_F(GridSlips, Model252BonusSlotsByActivityKeepFlagAndName) {
    clientSlipSetup();
    model252Figures();
    // Slot i takes its amount from lei_Sp with the same number. Slot 2 gets 75 and is still not
    // shown, since it is inactive; slot 0 has nothing and is shown because of its keep flag.
    exec(QStringLiteral("UPDATE pExtensii SET lei_Sp0=0, lei_Sp1=0, lei_Sp2=75, lei_Sp3=0, lei_Sp4=90, premspec=60 "
                        "WHERE Marca=1"));
    slot(0, "Spor vechime", true, true);   // active and kept: shows 0
    slot(1, "Spor noapte", true, false);   // active, not kept, 0: not shown
    slot(2, "Spor toxic", false, true);    // inactive: never shown
    slot(3, "Spor pastrat", false, false);
    // A name that begins like this is a special case: its 90 and the 60 of premspec are shown as
    // one sum, 150, and a second row gives the 60 as the untaxed part. The spaces at the end of
    // the name are trimmed before " / beneficii " is added.
    slot(4, "B Fidelitate   ", true, false);
    list.setText(QStringLiteral("DBtx_Marca"), QStringLiteral("1"));
    auto w = build(252);
    ASSERT_TRUE(w);
    // After the empty row S+17 (row 18): the kept slot, then the loyalty bonus and its part.
    EXPECT_EQ(rowsText(*w, 19, 22),
              (QStringList{QStringLiteral("19: 2=Spor vechime | 6=0 | 9=Alte sume impozitate | 13=0"),
                           QStringLiteral("20: 2=B Fidelitate / beneficii  | 6=150 | 9=Impozit | 13=341"),
                           QStringLiteral("21: 2=din care neimpozabile  | 6=60"),
                           QStringLiteral("22: 2=Realizat NET  | 6=3072 | 9=TOTAL REALIZAT NET | 13=3072")}));
    const QString all = rowsText(*w, 1, sheet(*w).rowCount()).join(QLatin1Char('\n'));
    for (const char* never : {"Spor noapte", "Spor toxic", "Spor pastrat"}) EXPECT_FALSE(all.contains(QLatin1String(never)));
    // "B Sfarsit an" reads the same way.
    slot(4, "B Sfarsit an", true, false);
    // The new window is built before the old one is destroyed by the assignment, so for a moment
    // both exist on the same list.
    w = build(252);
    ASSERT_TRUE(w);
    EXPECT_EQ(cell(*w, 20, 2), QStringLiteral("B Sfarsit an / beneficii "));
    EXPECT_EQ(cell(*w, 21, 2), QStringLiteral("din care neimpozabile "));
}

// The sentence names the month's last day (the real one) and the days left, or the
// days paid out when there are some.
TEST_F(GridSlips, Model252LeaveSentenceByMonthAndPaidOutLeave) {
    clientSlipSetup();
    model252Figures();
    list.setText(QStringLiteral("DBtx_Marca"), QStringLiteral("1"));
    struct Case {
        int year, month, paidOut;
        const char* sentence;
    };
    // 21 - 10 gives the 11 days. In the last case the sentence carries the 4 paid-out days
    // themselves, not 11 - 4 = 7. The months cover ends on the 28th, 29th, 30th and 31st.
    const Case cases[] = {
        {2024, 2, 0, "Pana la data de 29.02.2024 mai aveti 11 zile de concediu ramase."},
        {2023, 2, 0, "Pana la data de 28.02.2023 mai aveti 11 zile de concediu ramase."},
        {2024, 11, 0, "Pana la data de 30.11.2024 mai aveti 11 zile de concediu ramase."},
        {2024, 7, 0, "Pana la data de 31.07.2024 mai aveti 11 zile de concediu ramase."},
        {2024, 7, 4, "Pana la data de 31.07.2024 mai aveti 4 zile de concediu ramase."},
    };
    for (const Case& c : cases) {
        for (const char* t : {"pCorvalt", "pExtensii", "pPersIn"})
            exec(QStringLiteral("UPDATE %1 SET Anul=%2, Luna=%3 WHERE Marca=1").arg(QLatin1String(t)).arg(c.year).arg(c.month));
        exec(QStringLiteral("UPDATE pExtensii SET zcompconc=%1 WHERE Marca=1").arg(c.paidOut));
        GCf_A_s = int16_t(c.year);
        GCf_L_s = int16_t(c.month);
        auto w = build(252);
        ASSERT_TRUE(w) << c.year << "-" << c.month;
        // Paid-out days take the leave's place less those paid: 21 - 10 - paid.
        QString expected = QLatin1String(c.sentence);
        // The sentence is in the row just above the end marker. Counting from the end keeps the
        // check valid when optional rows make the slip longer.
        EXPECT_EQ(cell(*w, sheet(*w).rowCount() - 1, 2), expected) << c.year << "-" << c.month;
    }
}

TEST_F(GridSlips, Model253PrintsAprilInAnyMonth) {
    clientSlipSetup();
    model252Figures();
    list.setText(QStringLiteral("DBtx_Marca"), QStringLiteral("1"));
    // Neither month is April and the years differ, so the fixed month name and the year that
    // follows the working month are told apart.
    for (const auto& [year, month] : {std::pair{2024, 11}, {2023, 1}}) {
        for (const char* t : {"pCorvalt", "pExtensii"})
            exec(QStringLiteral("UPDATE %1 SET Anul=%2, Luna=%3 WHERE Marca=1").arg(QLatin1String(t)).arg(year).arg(month));
        GCf_A_s = int16_t(year);
        GCf_L_s = int16_t(month);
        auto w = build(253);
        ASSERT_TRUE(w);
        EXPECT_EQ(cell(*w, 5, 8), QStringLiteral("Aprilie %1").arg(year));
    }
}

TEST_F(GridSlips, ClientSlipsOfLaterEmployeesStartOnANewPageBelowThePrevious) {
    clientSlipSetup();
    list.choose(QStringLiteral("x_Ord"), 2);
    list.setText(QStringLiteral("DBtx_Marca"), QStringLiteral("1,2"));
    // No bonus slot is active here, so a model 252 slip has 32 rows and the second one starts at
    // row 33; for 253 it starts at row 31.
    for (const auto& [tip, rows] : {std::pair{252, 32}, {253, 30}}) {
        auto w = build(tip);
        ASSERT_TRUE(w);
        const auto& sh = sheet(*w);
        ASSERT_EQ(sh.rowCount(), 2 * rows) << tip;
        EXPECT_FALSE(sh.row(1).pageBreak);
        EXPECT_TRUE(sh.row(rows + 1).pageBreak) << tip;
        EXPECT_EQ(cell(*w, rows, 2), QStringLiteral("@ETX_MARCA=1@"));
        EXPECT_EQ(cell(*w, rows + 1, 2), QStringLiteral("@STX_MARCA=2@"));
        EXPECT_EQ(cell(*w, 2 * rows, 2), QStringLiteral("@ETX_MARCA=2@"));
        // iLastRow ends on the last row of the last slip, 64 and 60 here, which is the sheet's
        // full row count.
        EXPECT_EQ(w->iLastRow, 2 * rows);
    }
}

TEST_F(GridSlips, AMissingHeaderPictureStopsTheBuild) {
    clientSlipSetup();
    // Removed after the setup has written it, so the picture is the one thing missing and the
    // refusal can come from nothing else in the setup.
    QFile::remove(headerPicture());
    for (int tip : {252, 253}) {
        auto w = window();
        EXPECT_FALSE(w->Init(&list, int16_t(tip), 0, 0, 0));
        EXPECT_FALSE(w->isVisible());
    }
    // Two boxes for two models: one failed build shows its error once.
    EXPECT_EQ(boxes.texts.filter(QStringLiteral("Eroare la initializarea Ofrm_Flut")).size(), 2);
    EXPECT_TRUE(host.logged(3, QStringLiteral("Eroare la initializarea Ofrm_Flut::Init")));
    EXPECT_EQ(previews, 0);
}

// Each model through the preview's PDF export: the markers and the slip's texts,
// read back with pdftotext; a picture of the first page is kept to look at.
TEST_F(GridSlips, EachModelsPdfShowsTheMarkersAndTheSlipTexts) {
    clientSlipSetup();
    model252Figures();
    list.setText(QStringLiteral("DBtx_Marca"), QStringLiteral("1"));
    QTemporaryDir out;
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_SLIPS_ARTEFACTS"));
    const std::pair<int, const char*> cases[] = {
        {11, "* SALAR DE BAZA *"}, {252, "Salar brut de incadrare"}, {253, "VA MULTUMIM PENTRU LOIALITATE"}};
    for (const auto& [tip, text] : cases) {
        const QString pdf = out.filePath(QStringLiteral("model%1.pdf").arg(tip));
        bool exported = false;
        // The lambda refers to pdf and exported of this turn of the loop, so it is set again
        // before each build. The model number is copied under its own name because C++17 does not
        // let a lambda capture a structured binding.
        onPreview = [&, tip = tip](corvalt::print::PreviewDialog& p) {
            exported = p.exportPdf(pdf);
            p.renderPage(0, 1.0).save(corvalt::testing::testFolder("CORVALT_SLIPS_ARTEFACTS", "/grid-slip-%1.png").arg(tip));
        };
        auto w = build(tip);
        ASSERT_TRUE(w) << tip;
        // The export happens while the preview is open inside build(), so the flag already has its
        // final value here.
        ASSERT_TRUE(exported) << tip;
        QProcess p;
        // The tool must be installed on the machine. The last "-" sends the text to standard
        // output, and -layout keeps it in the page's arrangement.
        p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // False if the tool cannot be started or needs more than 20 seconds, so its absence fails
        // the test here and not at the text checks.
        ASSERT_TRUE(p.waitForFinished(20000));
        const QString content = QString::fromUtf8(p.readAllStandardOutput());
        EXPECT_TRUE(content.contains(QStringLiteral("@STX_MARCA=1@"))) << tip << content.toStdString();
        EXPECT_TRUE(content.contains(QStringLiteral("@ETX_MARCA=1@"))) << tip;
        EXPECT_TRUE(content.contains(QLatin1String(text))) << tip;
    }
}

// The window: its actions, caption, period label, minimum size and the grid filling it.
TEST_F(GridSlips, TheWindowsActionsCaptionAndArrangement) {
    list.setText(QStringLiteral("DBtx_Marca"), QStringLiteral("1"));
    auto w = build(11);
    ASSERT_TRUE(w);
    std::vector<std::tuple<QString, int, QString>> actions;
    for (const auto& a : w->Actions()->NewEnum()) actions.emplace_back(a->Name(), a->KeyCode(), a->Caption());
    EXPECT_EQ(actions, (std::vector<std::tuple<QString, int, QString>>{
                           {QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor")},
                           {QStringLiteral("actTipar"), 124, QStringLiteral("&Tipareste")},
                           {QStringLiteral("actCancel"), 121, QStringLiteral("Renunt")}}));
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Fluturasi - ") + GCf_DenUnit.toText());
    EXPECT_EQ(w->lb_LunAn()->text(), QStringLiteral(" 05.2024 "));
    w->show();
    // Less than the minimum is asked for on purpose. 6000 twips at 15 to the pixel are 400 pixels,
    // and the window must come out at least that wide, not 200.
    w->resize(200, 200);
    QApplication::processEvents();
    EXPECT_GE(w->width(), int(6000 / API::TwipsPerPixelX()));
    EXPECT_GE(w->minimumWidth(), int(6000 / API::TwipsPerPixelX()));
    EXPECT_GE(w->minimumHeight(), int(6000 / API::TwipsPerPixelY()));
    w->resize(900, 700);
    QApplication::processEvents();
    // The grid fills the width under the label, whose right edge is the grid's.
    EXPECT_GT(w->Tabulor1()->width(), 800);
    EXPECT_GT(w->Tabulor1()->geometry().top(), w->lb_LunAn()->geometry().top());
    // The 20 pixels leave room for margins and a frame between the two right edges.
    EXPECT_NEAR(w->lb_LunAn()->geometry().right(), w->Tabulor1()->geometry().right(), 20);
    // Tipareste opens the preview again; Renunt closes the window.
    w->Actions()->Item(QStringLiteral("actTipar"))->Execute();
    // One preview came from build(), the second from the action.
    EXPECT_EQ(previews, 2);
    // A QPointer turns null when its object is deleted, which is how the test learns whether
    // closing has destroyed the window.
    const QPointer<frmC_Flut> guard(w.get());
    w->Actions()->Item(QStringLiteral("actCancel"))->Execute();
    QApplication::processEvents();
    // processEvents does not carry out deferred deletes outside a running event loop, so they are
    // sent by hand; without this the window could still exist at the next line.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // If the window is already gone, the unique_ptr must give up its pointer, or it would delete
    // the object a second time at the end of the test.
    if (!guard) (void)w.release();  // the window deletes itself when it closes
    EXPECT_TRUE(!guard || !guard->isVisible());
    // In an archived month the label says so.
    enterArchive();
    // The archived month of the test data is April 2024, so the label changes its month as well as
    // gaining the "(A)".
    auto a = build(11);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->lb_LunAn()->text(), QStringLiteral(" 04.2024 (A) "));
    leaveArchive();
}

}  // namespace

}  // namespace corvalt::slips
