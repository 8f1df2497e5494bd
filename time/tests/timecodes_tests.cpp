// The month's time codes of daily mode 1 offscreen over the fixture: the default
// codes, the permitted-code test and the meanings, the save's refusals, the delete's
// in-use test, and the picker's one-day and range modes.
#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include <algorithm>

#include "codes/tests/codetables_support.h"
#include "controls/bound/DBTextBox.h"
#include "data/DBRecordset.h"
#include "platform/value/testing/TestFolders.h"
#include "shell/WindowControls.h"
#include "time/daily/frmC_CodPont.h"
#include "time/daily/frmC_StruCodPon.h"
#include "time/tests/time_support.h"

namespace corvalt::time {

using timedaily::frmC_CodPont;
using timedaily::frmC_StruCodPon;
using namespace corvalt::fixture;

namespace {

class Writable : public frmC_StruCodPon {
protected:
    bool canWrite() const override { return true; }
};

class TimeCodesTest : public codes::testing::CodesTest {
protected:
    void SetUp() override {
        CodesTest::SetUp();
        GCf_CuPontZi = 1;
    }
    void TearDown() override {
        GCf_CuPontZi = 0;
        CodesTest::TearDown();
    }
    frmC_StruCodPon* open() {
        auto* w = own(new Writable());
        window = w;
        EXPECT_TRUE(w->Init());
        w->show();
        QApplication::processEvents();
        return w;
    }
    fernholt::DBTextBox* box(const char* name) const { return window->findChild<fernholt::DBTextBox*>(QLatin1String(name)); }
    QCheckBox* check(const char* name) const { return window->findChild<QCheckBox*>(QLatin1String(name)); }
    void lookUp(const QString& code) {
        box("DBtx_Cod")->setText(code);
        window->GetSelItem();
    }
    static int codes(const QString& where = QString()) {
        return count(QStringLiteral("pCodPontZi WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5") + where);
    }

    QPointer<frmC_StruCodPon> window;
    codes::testing::ProgramBoxes boxes;
};

TEST_F(TimeCodesTest, TheDefaultCodesAreInsertedOnceAsTheGoldenListHasThem) {
    exec(QStringLiteral("DELETE FROM pCodPontZi"));
    open();
    QFile golden(corvalt::testing::testFolder("CORVALT_TIME_GOLDEN", "/default_time_codes.txt"));
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly | QIODevice::Text));
    QStringList expected;
    for (const QString& line : QString::fromUtf8(golden.readAll()).split(QLatin1Char('\n')))
        if (!line.isEmpty() && !line.startsWith(QLatin1Char('#'))) expected << line;
    auto rs = DBConn->Execute(QStringLiteral("SELECT CodPon, Den, Activ, InList, ProgZ, SePlat, CuBon FROM pCodPontZi "
                                             "WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5"));
    QStringList actual;
    for (; !rs->Eof(); rs->MoveNext()) {
        QStringList f;
        for (int i = 0; i < 7; ++i) f << rs->Fields()->Item(i)->Value().toText();
        actual << f.join(QLatin1Char('|'));
    }
    std::sort(actual.begin(), actual.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(actual, expected);
    open();
    EXPECT_EQ(codes(), 34);
    EXPECT_EQ(window->windowTitle(), QStringLiteral(" Coduri pontaj - SC Test SRL"));
}

TEST_F(TimeCodesTest, NothingIsInsertedInAnArchivedMonthOrOutsideModeOne) {
    exec(QStringLiteral("DELETE FROM pCodPontZi"));
    exec(QStringLiteral("DELETE FROM pArhCodPontZi"));
    enterArchive();
    open();
    leaveArchive();
    GCf_CuPontZi = 2;
    open();
    EXPECT_EQ(count(QStringLiteral("pCodPontZi")) + count(QStringLiteral("pArhCodPontZi")), 0);
}

TEST_F(TimeCodesTest, PermittedCodesIgnoreCaseWhileMeaningsCompareExactly) {
    struct Case {
        const char* code;
        bool permitted;
        const char* meaning;
    } cases[] = {
        {"co", true, "... explicatie negasita ..."},
        {"CO", true, "Concediu de odihna"},
        {"1", true, "... explicatie negasita ..."},
        {"1 ", true, "Prezent"},
        {"EC", false, "Eveniment familial - casatorie"},
        {"X", false, "... explicatie negasita ..."},
        {"GA", true, "Zi garda"},
    };
    for (const Case& c : cases) {
        QString code = QString::fromLatin1(c.code);
        EXPECT_EQ(frmC_StruCodPon::IsCodPonPermis(code), c.permitted) << c.code;
        EXPECT_EQ(code, QLatin1Char('{') + QString::fromLatin1(c.code).trimmed().leftJustified(2) + QLatin1Char('}'));
        EXPECT_EQ(frmC_StruCodPon::GetSemnifCodPon(QString::fromLatin1(c.code)), QString::fromLatin1(c.meaning)) << c.code;
    }
}

TEST_F(TimeCodesTest, LookUpShowsEachSwitchFromItsOwnColumn) {
    open();
    exec(QStringLiteral("UPDATE pCodPontZi SET Activ=0, InList=1, ProgZ=0, SePlat=1, CuBon=1 WHERE CodPon='CO'"));
    lookUp(QStringLiteral("CO"));
    ASSERT_EQ(window->ModEdit(), frmC_StruCodPon::Shown) << boxes.texts.join(QLatin1Char('/')).toStdString();
    EXPECT_EQ(box("DBtx_Den")->Text(), QStringLiteral("Concediu de odihna"));
    EXPECT_EQ(box("DBtx_Semnif")->Text(), QStringLiteral("Concediu de odihna"));
    const bool expected[] = {false, true, false, true, true};
    const char* names[] = {"ck_Activ", "ck_InList", "ck_ProgZ", "ck_SePlat", "ck_CuBon"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(check(names[i])->isChecked(), expected[i]) << names[i];
    // Typing over it returns to choosing.
    box("DBtx_Cod")->setText(QStringLiteral("C"));
    EXPECT_EQ(window->ModEdit(), frmC_StruCodPon::Waiting);
    EXPECT_FALSE(window->Actions()->Item(QStringLiteral("actDelStru"))->Visible());
    lookUp(QStringLiteral("n"));
    EXPECT_EQ(box("DBtx_Cod")->Text(), QStringLiteral("n "));
    EXPECT_TRUE(boxes.texts.join(QLatin1Char('/')).contains(QStringLiteral("Codul n negasit ...")));
}

TEST_F(TimeCodesTest, AOneCharacterCodeIsStoredWithItsBlank) {
    open();
    exec(QStringLiteral("DELETE FROM pCodPontZi WHERE CodPon='1 '"));
    window->AddStru();
    box("DBtx_Cod")->setText(QStringLiteral("1"));
    box("DBtx_Den")->setText(QStringLiteral("Prezent la lucru"));
    ASSERT_TRUE(window->ValidStru()) << boxes.texts.join(QLatin1Char('/')).toStdString();
    EXPECT_EQ(codes(QStringLiteral(" AND CodPon='1 ' AND Den='Prezent la lucru'")), 1);
    EXPECT_EQ(window->ModEdit(), frmC_StruCodPon::Shown);
}

TEST_F(TimeCodesTest, TheSaveRefusesWithoutWriting) {
    open();
    struct Case {
        const char* code;
        const char* name;
        const char* message;
    } cases[] = {
        {"CO", "Concediu", "Codul CO exista deja ...|Nu se face adaugarea ..."},
        {"XY", "Cod nou", "Cod pontaj nepermis ... Verificati mai jos."},
        {"GA", "", "Denumirea codului nu poate fi goala ..."},
    };
    for (const Case& c : cases) {
        boxes.texts.clear();
        window->AddStru();
        box("DBtx_Cod")->setText(QLatin1String(c.code));
        box("DBtx_Den")->setText(QLatin1String(c.name));
        EXPECT_FALSE(window->ValidStru()) << c.code;
        EXPECT_TRUE(boxes.texts.join(QLatin1Char('/')).contains(QLatin1String(c.message)))
            << boxes.texts.join(QLatin1Char('/')).toStdString();
        EXPECT_EQ(window->ModEdit(), frmC_StruCodPon::Adding);
        window->RenuntStru();
    }
    EXPECT_EQ(codes(), 34);
    EXPECT_EQ(codes(QStringLiteral(" AND CodPon='CO' AND Den='Concediu de odihna'")), 1);
}

TEST_F(TimeCodesTest, AStoredCodeOutsideThePermittedListCanBeChanged) {
    open();
    lookUp(QStringLiteral("EC"));
    window->ModStru();
    box("DBtx_Den")->setText(QStringLiteral("Casatorie"));
    check("ck_CuBon")->setChecked(true);
    ASSERT_TRUE(window->ValidStru()) << boxes.texts.join(QLatin1Char('/')).toStdString();
    EXPECT_EQ(codes(QStringLiteral(" AND CodPon='EC' AND Den='Casatorie' AND CuBon=1")), 1);
    // Changed again and given up: the boxes show what is stored.
    window->ModStru();
    check("ck_CuBon")->setChecked(false);
    window->RenuntStru();
    EXPECT_TRUE(check("ck_CuBon")->isChecked());
    EXPECT_EQ(box("DBtx_Den")->Text(), QStringLiteral("Casatorie"));
}

TEST_F(TimeCodesTest, ACodeInUseInTheMonthIsNotDeleted) {
    exec(QStringLiteral("INSERT INTO pPontZi (Cod_Unit, Anul, Luna, Marca, p17) VALUES (1, 2024, 5, 1, 'CO')"));
    open();
    lookUp(QStringLiteral("CO"));
    boxes.yes = {true};
    window->DelStru();
    EXPECT_TRUE(boxes.texts.join(QLatin1Char('/')).contains(QStringLiteral("Codul nu poate fi sters deoarece are legaturi...")));
    EXPECT_EQ(codes(QStringLiteral(" AND CodPon='CO'")), 1);
    // Another month's use does not count.
    exec(QStringLiteral("UPDATE pPontZi SET Luna=6"));
    boxes.yes = {true};
    window->DelStru();
    EXPECT_EQ(codes(QStringLiteral(" AND CodPon='CO'")), 0);
    EXPECT_EQ(window->ModEdit(), frmC_StruCodPon::Waiting);
}

// ---- the picker ----

// The detailed daily timesheet as the picker sees it: the 31 day boxes.
class DayBoxes : public QWidget {
public:
    DayBoxes() {
        for (int i = 0; i < 31; ++i) {
            auto* e = new QLineEdit(this);
            e->setObjectName(WindowControls::ElementName(QStringLiteral("DBtx_Zo"), i));
        }
    }
    QStringList filled() const {
        QStringList out;
        for (int d = 1; d <= 31; ++d) {
            const QString t = findChild<QLineEdit*>(WindowControls::ElementName(QStringLiteral("DBtx_Zo"), d - 1))->text();
            if (!t.isEmpty()) out << QStringLiteral("%1=%2").arg(d).arg(t);
        }
        return out;
    }
};

class DailyCodPontTest : public TimeCodesTest {
protected:
    void SetUp() override {
        TimeCodesTest::SetUp();
        open();  // the default codes
        monthCalendar(kMonth);
        monthCalendar(6);
        exec(QStringLiteral("INSERT INTO pCodPontZi (Cod_Unit, Anul, Luna, CodPon, Den, Activ, InList) SELECT Cod_Unit, "
                            "Anul, 6, CodPon, Den, Activ, InList FROM pCodPontZi"));
    }
    // Saturdays and Sundays free.
    static void monthCalendar(int month) {
        const QDate first(kYear, month, 1);
        for (int d = 1; d <= first.daysInMonth(); ++d)
            exec(QStringLiteral("INSERT INTO pCaLun (Cod_Unit, Anul, Luna, Ziua, TipZ) VALUES (1, %1, %2, %3, %4)")
                     .arg(kYear)
                     .arg(month)
                     .arg(d)
                     .arg(QDate(kYear, month, d).dayOfWeek() >= 6 ? 0 : 1));
    }
    frmC_CodPont* pick(int context, int day, int month = kMonth) {
        picker.reset(new frmC_CodPont());
        EXPECT_TRUE(picker->Init(&sheet, kYear, int16_t(month), int16_t(context), int16_t(day)));
        return picker.get();
    }
    void range(int from, int to) {
        WindowControls(picker.get()).SetText(QStringLiteral("DBtx_DataPon(0)"), QString::number(from));
        WindowControls(picker.get()).SetText(QStringLiteral("DBtx_DataPon(1)"), QString::number(to));
    }
    QCheckBox* option(const char* name) { return picker->findChild<QCheckBox*>(QLatin1String(name)); }

    DayBoxes sheet;
    std::unique_ptr<frmC_CodPont> picker;
};

TEST_F(DailyCodPontTest, OnlyActiveListedCodesAreOffered) {
    pick(1, 0);
    QStringList offered;
    for (auto rs = picker->rcsCodPon(); !rs->Eof(); rs->MoveNext()) offered << rs->GetFldAsString(QStringLiteral("CodPon"));
    EXPECT_EQ(offered.size(), 33);  // every default but "1 ", which is not listed
    EXPECT_FALSE(offered.contains(QStringLiteral("1 ")));
    exec(QStringLiteral("UPDATE pCodPontZi SET InList=0"));
    frmC_CodPont none;
    EXPECT_FALSE(none.Init(&sheet, kYear, kMonth, 1, 0));
    EXPECT_TRUE(boxes.texts.join(QLatin1Char('/')).contains(QStringLiteral("Nu exista inregistrari in coduri pontaj ...")));
}

TEST_F(DailyCodPontTest, OneDayModeWritesTheDayOfTheBox) {
    pick(0, 7);
    ASSERT_TRUE(picker->MoveToCode(QStringLiteral("CO")));
    ASSERT_TRUE(picker->SelCodPon());
    EXPECT_EQ(sheet.filled(), QStringList{QStringLiteral("7=CO")});
}

TEST_F(DailyCodPontTest, RangeModeFillsWorkingDaysFreeDaysOrAll) {
    struct Case {
        const char* option;
        QStringList expected;
    } cases[] = {
        {"", {"3=CO", "6=CO"}},  // Friday 3, weekend, Monday 6
        {"ck_NumaiInZL", {"4=CO", "5=CO"}},
        {"ck_SiInZL", {"3=CO", "4=CO", "5=CO", "6=CO"}},
    };
    for (const Case& c : cases) {
        for (auto* e : sheet.findChildren<QLineEdit*>()) e->clear();
        pick(1, 0);
        ASSERT_TRUE(picker->MoveToCode(QStringLiteral("CO")));
        range(3, 6);
        if (*c.option) option(c.option)->setChecked(true);
        ASSERT_TRUE(picker->SelCodPon()) << c.option;
        EXPECT_EQ(sheet.filled(), c.expected) << c.option;
    }
}

TEST_F(DailyCodPontTest, RefusedRangesKeepThePickerOpenAndTheOptionsExcludeEachOther) {
    struct Case {
        int from, to, month;
        const char* message;
    } cases[] = {
        {0, 3, kMonth, "Data de inceput nu poate fi mai mica de 1 ..."},
        {5, 3, kMonth, "Data de inceput nu poate fi dupa cea de sfarsit ..."},
        {1, 31, 6, "Data de sfarsit nu poate fi mai mare de 30 ..."},
    };
    for (const Case& c : cases) {
        boxes.texts.clear();
        pick(1, 0, c.month);
        range(c.from, c.to);
        EXPECT_FALSE(picker->SelCodPon());
        EXPECT_EQ(boxes.texts.join(QLatin1Char('/')), QLatin1String(c.message) + QStringLiteral("|Va rugam sa corectati."));
    }
    EXPECT_TRUE(sheet.filled().isEmpty());
    option("ck_SiInZL")->setChecked(true);
    option("ck_NumaiInZL")->setChecked(true);
    EXPECT_FALSE(option("ck_SiInZL")->isChecked());
    option("ck_SiInZL")->setChecked(true);
    EXPECT_FALSE(option("ck_NumaiInZL")->isChecked());
}

}  // namespace

}  // namespace corvalt::time
