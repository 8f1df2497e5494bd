// What the personal-data window shows to whom and when: the VIP and work-place rule,
// the archived month, the saved columns read back, and the arrangement of the
// window in each edition.
#include <gtest/gtest.h>

#include <QDir>
#include <QGroupBox>
#include <QListWidget>

#include "data/DBConnection.h"
#include "platform/value/testing/TestFolders.h"
#include "staff/tests/PersonTestSupport.h"

namespace corvalt::staff {

namespace staff_test {
namespace {

// The tests below share this fixture's window, its host that records message boxes, and the
// helpers that open, load, type and press keys.
class PersonAccess : public PersonWindowTest {};

// One window stays open through the whole table, so the limits must be honoured at each load and
// not only when the window opens. The order of the cases matters: the second shows employee 3, so
// the third also proves that a refusal clears what was on screen.
TEST_F(PersonAccess, AnEmployeeTheUserMayNotSeeLeavesTheWindowEmpty) {
    // These statements only give the rows known names and CNPs. The VIP mark of 3 and the work
    // place of 2 must already be in the test data, and an UPDATE that finds no row changes
    // nothing.
    exec(QStringLiteral("UPDATE pPerson SET Nume='Vip', Prenume='Secret', CNP='1960101123456' WHERE Marca=3"));
    exec(QStringLiteral("UPDATE pPerson SET Nume='Ionescu', Prenume='Maria', CNP='2960515123459' WHERE Marca=2"));
    struct Case {
        const char* what;
        int vipLimit, placeLimit;
        const char* marca;
        QString refusal;  // empty: shown
        // Compared as a plain number with the flags of the box; not read for a case that expects
        // the employee to be shown.
        int flags;
    };
    // Employee 3 appears twice with only vipLimit changed, 1 then 0, so the different outcome can
    // come only from that limit. The texts must match exactly, including the two carriage returns
    // between the sentences.
    const Case cases[] = {
        {"VIP hidden", 1, 0, "3", QStringLiteral("Nu aveti acces la marca 3...\r\rMarca 3 este VIP."), 48},
        {"VIP shown when the unit does not hide", 0, 0, "3", QString(), 0},
        {"work place not granted", 0, 1, "2",
         QStringLiteral("Nu aveti acces la marca 2...\r\rMarca 2 este la un LM la care nu aveti drepturi."), 64},
    };
    open();
    for (const Case& c : cases) {
        GCf_AccLimVIP = int16_t(c.vipLimit);
        GCf_AccLimLM = int16_t(c.placeLimit);
        // Forgets the boxes of earlier cases, so that the count of one below belongs to this load
        // alone.
        host.clear();
        load(QLatin1String(c.marca));
        if (c.refusal.isEmpty()) {
            EXPECT_EQ(window->mode(), staff::frmC_DaPers::Shown) << c.what << shownBoxes();
            continue;
        }
        // An ASSERT, because boxes[0] is read next and an empty list would make that invalid. A
        // failure here ends the whole test, including the cases still to come.
        ASSERT_EQ(host.boxes.size(), 1u) << c.what << shownBoxes();
        EXPECT_EQ(host.boxes[0].text, c.refusal) << c.what;
        EXPECT_EQ(host.boxes[0].flags, c.flags) << c.what;
        EXPECT_EQ(window->mode(), staff::frmC_DaPers::None) << c.what;
        // The message is not enough: no personal data may remain, so the name box must be blank
        // and actPersIn hidden.
        EXPECT_EQ(text(QStringLiteral("DBtx_Nume(0)")), QString()) << c.what;
        EXPECT_FALSE(visible(QStringLiteral("actPersIn"))) << c.what;
    }
}

TEST_F(PersonAccess, ArchivedMonthReadsItsArchiveRowsAndOffersNoChange) {
    // The live row says Acum and the archive row Atunci, so the name on screen tells which table
    // the window read.
    exec(QStringLiteral("UPDATE pPerson SET Nume='Acum', Prenume='Ion' WHERE Marca=1"));
    exec(QStringLiteral("UPDATE pArhPerson SET Nume='Atunci', Prenume='Ion', CNP='1960101123456' WHERE Marca=1"));
    // The current year and month are kept in WorkAnul and WorkLuna before they are overwritten
    // with April 2024. The order matters, as the end of the test restores them from there.
    WorkAnul = GCf_A_s;
    WorkLuna = GCf_L_s;
    InArh = true;
    GCf_A_s = 2024;
    GCf_L_s = 4;
    open();
    load(QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("DBtx_Nume(0)")), QStringLiteral("Atunci")) << shownBoxes();
    // An action passes if it is hidden or disabled. The && looks up the item only for a visible
    // action, so a hidden one is accepted without asking whether it is enabled.
    for (const char* a : {"actAddDaPer", "actModDaPer", "actDelDaPer", "actDelDaPerDef"})
        EXPECT_FALSE(visible(QLatin1String(a)) && window->Actions()->Item(QLatin1String(a))->Enabled()) << a;
    // Keys could bypass the buttons, so they are tried as well. F8 starts a new employee and F6 an
    // edit in the other tests; here the mode must stay Shown and the archive row unchanged.
    for (const auto key : {Qt::Key_F8, Qt::Key_F6, Qt::Key_F5}) press(key);
    EXPECT_EQ(window->mode(), staff::frmC_DaPers::Shown);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Nume FROM pArhPerson WHERE Marca=1")).toText(), QStringLiteral("Atunci"));
    // The checks above are EXPECTs, which let the test go on after a failure, so these globals are
    // put back for later tests even then.
    GCf_A_s = WorkAnul;
    GCf_L_s = WorkLuna;
    InArh = false;
}

// F8 starts a new employee, the boxes are filled, F9 saves, and row 60 is then read column by
// column. This catches a box bound to the wrong column as well as a value changed on its way.
TEST_F(PersonAccess, AHiredEmployeeReadsBackAsTyped) {
    open();
    press(Qt::Key_F8);
    // Every box typed; the dates as the boxes write them, "yyyy/mm/dd".
    const std::pair<const char*, const char*> typed[] = {
        {"DBtx_Marca", "60"},          {"DBtx_Nume(0)", " Georgescu "}, {"DBtx_Nume(1)", "Ana-Maria"},
        {"DBtx_Nume(2)", "Pop"},       {"DBtx_Ind", "X1"},               {"DBtx_CNP", "2960515123459"},
        {"DBtx_CPA", "CPA1"},          {"DBtx_LNTara", "Romania"},      {"DBtx_LNJud", "Iasi"},
        {"DBtx_LNLoc", "Pascani"},     {"DBtx_LNSat", "Lunca"},         {"DBtx_AI(0)", "MX"},
        {"DBtx_AI(1)", "123456"},      {"DBtx_AI(2)", "SPCLEP Iasi"},   {"txDt_AiDatElib", "2020-01-10"},
        {"DBtx_AdrTara", "Romania"},   {"DBtx_AdrJud", "Iasi"},         {"DBtx_AdrLoc", "Iasi"},
        {"DBtx_AdrSat", "Sat"},        {"DBtx_AdrSec", "3"},            {"DBtx_AdrStr", "Str. D'Arc"},
        {"DBtx_Adresa(0)", "700100"},  {"DBtx_Adresa(1)", "12"},        {"DBtx_Adresa(2)", "B2"},
        {"DBtx_Adresa(3)", "A"},       {"DBtx_Adresa(4)", "4"},         {"DBtx_Adresa(5)", "15"},
        {"DBtx_Adresa(6)", "0232"},    {"DBtx_Adresa(7)", "0744"},      {"DBtx_eMail", "a@b.ro"},
        {"DBtx_Siruta", "95060"},      {"txDt_PrimAnga", "2015-02-01"}, {"DBtx_CFven", "transfer"},
        {"TxDt_DataUnit", "2020-03-02"}, {"TxDt_DataDurDet", "2021-03-01"}, {"DBtx_LuniIntrer", "2"},
        {"DBtx_Plecat(0)", "55"},      {"DBtx_Plecat(1)", "b"},         {"DBtx_Plecat(2)", "1"},
        {"DBtx_CFplec", "cf"},         {"DBtx_Plecat(3)", "obs"},       {"DBtx_CardAcc", "C-9"},
        {"TxDt_DataConfirm", "2020-04-01"},
    };
    for (const auto& [c, v] : typed) set(QLatin1String(c), QString::fromUtf8(v));
    for (const char* c : {"DBck_LNSat", "DBck_AdrSat", "DBck_CuPrZiLuc"}) tick(QLatin1String(c), true);
    choose(QStringLiteral("DBcb_TipActId"), 2);
    choose(QStringLiteral("DBcb_perAnga"), 1);
    press(Qt::Key_F9);
    // Returning to Shown is the sign that the save went through. Without it there may be no row
    // 60, so the column checks are not attempted.
    ASSERT_EQ(window->mode(), staff::frmC_DaPers::Shown) << shownBoxes();
    struct Expect {
        const char* column;
        QString value;  // "<null>" for NULL
    };
    // A marker no box holds, so a column left NULL is told apart from one saved as empty text.
    const QString null = QStringLiteral("<null>");
    // Several columns have no box of their own in the typed list. CNP 2960515123459 gives Sex 1
    // from its first digit 2 and DataNast 1996-05-15 from 960515. DataVen repeats the DataUnit
    // date, and the card code C-9 lands in both Marca_alternativa and CodCardAcces. The leaving
    // details are stored, yet Plecat stays 0 and DataPlec NULL.
    const Expect expected[] = {
        {"Nume", "Georgescu"},          {"Prenume", "Ana-Maria"},      {"Anterior", "Pop"},
        {"Ind", "X1"},                  {"CNP", "2960515123459"},      {"DN_Ok", "1"},
        {"DataNast", "1996-05-15"},     {"Sex", "1"},                  {"CPA", "CPA1"},
        {"LN_Tara", "Romania"},         {"LN_Judet", "Iasi"},          {"LN_Loc", "Pascani"},
        {"LN_ESat", "1"},               {"LN_Sat", "Lunca"},           {"AI_Tip", "2"},
        {"AI_DocStrain", "2"},          {"AI_Ser", "MX"},              {"AI_Nr", "123456"},
        {"AI_Elib", "SPCLEP Iasi"},     {"AI_DatEl", "2020-01-10"},    {"AI_DatEx", null},
        {"Adr_Tara", "Romania"},        {"Adr_Jud", "Iasi"},           {"Adr_Loc", "Iasi"},
        {"Adr_ESat", "1"},              {"Adr_Sat", "Sat"},            {"Adr_Sec", "3"},
        {"Adr_Str", "Str. D'Arc"},      {"Adr_CP", "700100"},          {"Adr_Nr", "12"},
        {"Adr_Bloc", "B2"},             {"Adr_Sc", "A"},               {"Adr_Et", "4"},
        {"Adr_Ap", "15"},               {"Adr_Tel", "0232"},           {"Adr_Mob", "0744"},
        {"Adr_eMail", "a@b.ro"},        {"Siruta", "95060"},           {"DataPrAnga", "2015-02-01"},
        {"DataVen", "2020-03-02"},      {"CFven", "transfer"},         {"DataUnit", "2020-03-02"},
        {"CuPrZiLuc", "1"},             {"TipPerAnga", "1"},           {"DataDurDet", "2021-03-01"},
        {"LuniIntrer", "2"},            {"DataDemisie", null},         {"Plecat", "0"},
        {"DataPlec", null},             {"ArtPlec", "55"},             {"LitPlec", "b"},
        {"AliPlec", "1"},               {"CFplec", "cf"},              {"ObsPlec", "obs"},
        {"Marca_alternativa", "C-9"},   {"CodCardAcces", "C-9"},       {"DataConfirmare", "2020-04-01"},
    };
    for (const Expect& e : expected) {
        const corvalt::Value v = column(60, QLatin1String(e.column));
        QString got = v.isNull() ? null : v.toText();
        if (v.isDate()) got = v.toDate().toIso();
        // Columns named as dates are converted even when the value does not report itself as a
        // date, so the comparison does not depend on how the database hands dates back. NULL is
        // left out and keeps its marker.
        if (QLatin1String(e.column).startsWith(QLatin1String("Data")) || QLatin1String(e.column).startsWith(QLatin1String("AI_Dat")))
            if (!v.isNull()) got = v.toDate().toIso();
        EXPECT_EQ(got, e.value) << e.column;
    }
}

// A post code is text from the box to the row and back: a Bucharest code keeps its 0,
// and one stored by an earlier build as a number shows as its digits.
TEST_F(PersonAccess, APostCodeKeepsItsLeadingZero) {
    exec(QStringLiteral("UPDATE pPerson SET Nume='Popescu', Prenume='Ion', CNP='1960101123456' WHERE Marca=1"));
    open();
    load(QStringLiteral("1"));
    // F6 opens the loaded employee for editing and F9 below saves the change.
    press(Qt::Key_F6);
    type(QStringLiteral("DBtx_Adresa(0)"), QStringLiteral("010101"));
    press(Qt::Key_F9);
    ASSERT_EQ(window->mode(), staff::frmC_DaPers::Shown) << shownBoxes();
    const corvalt::Value stored = column(1, QStringLiteral("Adr_CP"));
    // The type is checked as well as the text: held as a number, 010101 would become 10101 and the
    // zero would be lost.
    EXPECT_FALSE(stored.isNumeric());
    EXPECT_EQ(stored.toText(), QStringLiteral("010101"));
    // Opening and loading again makes the box show what the row holds, not what was just typed.
    open();
    load(QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("DBtx_Adresa(0)")), QStringLiteral("010101"));
    // Five digits must appear as five: the window may not guess a missing zero and pad the code to
    // 010101.
    exec(QStringLiteral("UPDATE pPerson SET Adr_CP='10101' WHERE Marca=1"));
    open();
    load(QStringLiteral("1"));
    EXPECT_EQ(text(QStringLiteral("DBtx_Adresa(0)")), QStringLiteral("10101"));
}

// Builds the full path of a picture and first creates its folder, because saving a pixmap does not
// create missing directories.
QString picturePath(const QString& name) {
    QDir().mkpath(corvalt::testing::testFolder("CORVALT_STAFF_ARTEFACTS"));
    return corvalt::testing::testFolder("CORVALT_STAFF_ARTEFACTS") + QLatin1Char('/') + name + QStringLiteral(".png");
}

// Opens the window once for each edition and compares frames and controls by name. The lists are
// compared in order, so a control that moves within its frame fails the test just as a missing one
// does.
TEST_F(PersonAccess, ArrangementOfTheWindowByEdition) {
    exec(QStringLiteral("UPDATE pPerson SET Nume='Popescu', Prenume='Ion', CNP='1960101123456', LN_Tara='Romania', "
                        "Adr_Loc='Iasi', Marca_Alternativa='C-1' WHERE Marca=1"));
    const QStringList frames = {QStringLiteral("fr_Id"), QStringLiteral("fr_LN"), QStringLiteral("fr_AI"),
                                QStringLiteral("fr_Adr"), QStringLiteral("fr_InOut")};
    const QStringList identifiers = {
        QStringLiteral("DBtx_Marca"),   QStringLiteral("DBtx_Nume(0)"),      QStringLiteral("DBtx_Nume(1)"),
        QStringLiteral("DBtx_Nume(2)"), QStringLiteral("DBtx_Ind"),          QStringLiteral("DBtx_CNP"),
        QStringLiteral("DBck_AcceptDaNast"), QStringLiteral("txDt_DaNast"),  QStringLiteral("DBcb_Sex"),
        QStringLiteral("DBtx_CPA"),     QStringLiteral("DBtx_Meseria"),      QStringLiteral("DBtx_LocMunca"),
        QStringLiteral("DBck_InSal")};
    for (const int edition : {0, 252}) {
        // Set before open(), since the edition decides which controls the window has: the checks
        // follow directly, with no employee loaded yet.
        GCf_ModCReal = corvalt::Value(int32_t(edition));
        open();
        EXPECT_EQ(window->Frames(), frames);
        // A copy for each pass, so the card box added for 252 does not alter the shared list.
        QStringList id = identifiers;
        if (edition == 252) id << QStringLiteral("DBtx_CardAcc");
        EXPECT_EQ(window->FrameControls(QStringLiteral("fr_Id")), id) << edition;
        EXPECT_EQ(window->FrameControls(QStringLiteral("fr_AI")),
                  (QStringList{QStringLiteral("DBcb_TipActId"), QStringLiteral("DBtx_AI(0)"), QStringLiteral("DBtx_AI(1)"),
                               QStringLiteral("DBtx_AI(2)"), QStringLiteral("txDt_AiDatElib"),
                               QStringLiteral("txDt_AIDatExp")}));
        // For these two frames only the number of controls is fixed, the same in both editions; a
        // swap or a rename inside them would not show here.
        EXPECT_EQ(window->FrameControls(QStringLiteral("fr_InOut")).size(), 17);
        EXPECT_EQ(window->FrameControls(QStringLiteral("fr_Adr")).size(), 17);
        EXPECT_EQ(window->Photo() != nullptr, edition == 252);
        // The ampersand is part of the title and makes the d of "identitate" its shortcut letter;
        // the outer spaces count too.
        EXPECT_EQ(window->findChild<QGroupBox*>(QStringLiteral("fr_AI"))->title(), QStringLiteral(" Act de i&dentitate "));
        load(QStringLiteral("1"));
        // The window takes its preferred size and pending events are handled before the grab, so
        // the picture shows the finished layout with the employee's data. No check depends on the
        // picture.
        window->resize(window->sizeHint());
        QApplication::processEvents();
        window->grab().save(picturePath(QStringLiteral("frmC_DaPers_%1").arg(edition)));
        window->close();
        // Deleted so that nothing of this edition's window remains when the next one is opened.
        delete window.data();
    }
}

// The county is entered first because the locality list is drawn from that county. Typed text may
// match anywhere in a name and in either case, while _ and % stand for themselves.
TEST_F(PersonAccess, LocalitiesOfTheCountyMatchTheTypedTextLiterally) {
    exec(QStringLiteral("INSERT INTO pITMJudete (JudetID, JudetDenumire) VALUES (22, 'Iasi')"));
    // "Sat_100%" holds both SQL wildcards as ordinary characters. Its percent sign is not taken
    // for a placeholder, because arg() is called once and does not scan the text it inserts.
    for (const char* l : {"Iasi", "Pascani", "Targu Frumos", "Sat_100%"})
        exec(QStringLiteral("INSERT INTO pitmLocalitati (JudetID, LocalitateDenumire) VALUES (22, '%1')").arg(QLatin1String(l)));
    open();
    press(Qt::Key_F8);
    set(QStringLiteral("DBtx_AdrJud"), QStringLiteral("Iasi"));
    struct Case {
        const char* typed;
        QStringList listed;
    };
    // "as" is found inside Iasi and Pascani but not in "Sat_100%", and FRUM finds Targu Frumos
    // despite its capitals. "t_1" and "0%" show that treating wildcards literally still finds a
    // name that really contains them.
    const Case cases[] = {
        {"as", {QStringLiteral("Iasi"), QStringLiteral("Pascani")}},
        {"FRUM", {QStringLiteral("Targu Frumos")}},
        {"i_", {}},  // as a wildcard it would find Iasi and Pascani
        {"t_1", {QStringLiteral("Sat_100%")}},
        {"0%", {QStringLiteral("Sat_100%")}},
        {"xyz", {}},
    };
    for (const Case& c : cases) {
        // Each case relies on the new text replacing the previous one; added to it, "FRUM" would
        // become "asFRUM" and match nothing.
        type(QStringLiteral("DBtx_AdrLoc"), QLatin1String(c.typed));
        QStringList listed;
        for (int i = 0; i < window->LocalityList()->count(); ++i) listed << window->LocalityList()->item(i)->text();
        EXPECT_EQ(listed, c.listed) << c.typed;
    }
    // With one match Enter takes it.
    type(QStringLiteral("DBtx_AdrLoc"), QStringLiteral("frum"));
    // The key goes to the edit field itself, and events are handled before the result is read. The
    // partial "frum" must then be replaced by the full stored name and the list closed.
    QTest::keyClick(editor(QStringLiteral("DBtx_AdrLoc")), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(text(QStringLiteral("DBtx_AdrLoc")), QStringLiteral("Targu Frumos"));
    EXPECT_FALSE(window->LocalityList()->isVisible());
}

}  // namespace
}  // namespace staff_test

}  // namespace corvalt::staff
