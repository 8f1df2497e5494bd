// The initialisation window offscreen, driven by keys: a new unit through its two
// confirmations, a renounced creation, a refused month, the edit of the current
// unit and the archived month that only shows.
#include "setup/frmC_InitUnit.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "shell/tests/ShellTestSupport.h"
#include "shell/wfActions.h"
#include "shell/wfMsgBox.h"

namespace fixture = corvalt::fixture;

namespace {

// Answers the message boxes that open, in order, with the given keys (F9 "Da",
// F10 "Nu" or the only button); records their texts.
class BoxAnswerer {
public:
    explicit BoxAnswerer(std::vector<Qt::Key> keys) : keys_(std::move(keys)) { arm(); }
    QStringList texts;

private:
    void arm() {
        QTimer::singleShot(20, &context_, [this] {
            QWidget* box = wfCommon::OpenMsgBox();
            if (!box) {
                if (++idle_ < 200) arm();
                return;
            }
            idle_ = 0;
            QStringList labels;
            for (QLabel* l : box->findChildren<QLabel*>()) labels << l->text();
            texts << labels.join(QLatin1Char('|'));
            const Qt::Key key = next_ < keys_.size() ? keys_[next_] : Qt::Key_F10;
            ++next_;
            QTest::keyClick(box, key);
            arm();
        });
    }
    QObject context_;  // its end cancels the pending polls
    std::vector<Qt::Key> keys_;
    size_t next_ = 0;
    int idle_ = 0;
};

class InitUnitWindowTest : public FixtureTest {
protected:
    void TearDown() override {
        delete window;
        UnitLoaded = false;
        FixtureTest::TearDown();
    }
    void open() {
        window = new setup::frmC_InitUnit();
        window->show();
        QApplication::processEvents();
    }
    QLineEdit* box(const char* name) const { return window->findChild<QLineEdit*>(QLatin1String(name)); }
    void type(const char* name, const QString& text) {
        QLineEdit* b = box(name);
        b->setFocus();
        b->selectAll();
        QTest::keyClick(b, Qt::Key_Delete);
        QTest::keyClicks(b, text);
    }
    void press(Qt::Key key) {
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.data();
        QTest::keyClick(target, key);
        QApplication::processEvents();
    }
    void snapshot(const char* name) {
        const QString dir = QDir::tempPath() + QStringLiteral("/corvalt-setup-pictures");
        QDir().mkpath(dir);
        window->grab().save(dir + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png"));
    }

    QPointer<setup::frmC_InitUnit> window;
};

class NewUnitWindowTest : public InitUnitWindowTest {
protected:
    void SetUp() override {
        HostTest::SetUp();
        DBConn = fixture::CreateEmptyDatabase();
        CCod_Unit = 7;
        UnitLoaded = false;
        InArh = false;
        GCf_A_s = 0;
        GCf_L_s = 0;
        open();
        ASSERT_EQ(window->mode(), setup::frmC_InitUnit::ModeNew);
    }
};

TEST_F(NewUnitWindowTest, TwoYesAnswersCreateTheUnitAndItsMonth) {
    EXPECT_TRUE(box("DBtx_Start0")->isEnabled());
    EXPECT_EQ(box("DBtx_Start1")->text(), QString::number(QDate::currentDate().month()));
    type("DBtx_Start0", QStringLiteral("2025"));
    type("DBtx_Start1", QStringLiteral("3"));
    type("DBtx_CF", QStringLiteral("12-34.5678"));      // "-" and "." are dropped
    type("DBtx_Den", QStringLiteral("fabrica' noua"));  // capitals, no apostrophe
    EXPECT_EQ(box("DBtx_CF")->text(), QStringLiteral("12345678"));
    EXPECT_EQ(box("DBtx_Den")->text(), QStringLiteral("FABRICA NOUA"));
    snapshot("frmC_InitUnit-new");

    BoxAnswerer answers({Qt::Key_F9, Qt::Key_F9});
    press(Qt::Key_F9);
    QTRY_VERIFY_WITH_TIMEOUT(UnitLoaded, 3000);
    ASSERT_GE(answers.texts.size(), 2);
    EXPECT_TRUE(answers.texts[0].contains(
        QStringLiteral("Se initializeaza pentru anul : 2025, luna : 3. Confirmati ?")));
    EXPECT_TRUE(answers.texts[1].contains(QStringLiteral("Sigur initializati unitatea")));
    EXPECT_EQ(GCf_A_s, 2025);
    EXPECT_EQ(GCf_L_s, 3);
    EXPECT_EQ(
        count(QStringLiteral("CFGCorvalt WHERE CodNod=7 AND Curent=1 AND AnDeLucru=2025 AND LunaDeLucru=3")),
        1);
    for (const char* table : {"pCfgLuna", "pCfgSBzSp", "pCfgExt", "pCfgFB"})
        EXPECT_EQ(count(QLatin1String(table) + QStringLiteral(" WHERE Cod_Unit=7 AND Anul=2025 AND Luna=3")),
                  1);
    EXPECT_TRUE(!window || !window->isVisible());
}

TEST_F(NewUnitWindowTest, NoAtTheSecondQuestionWritesNothing) {
    type("DBtx_CF", QStringLiteral("12345678"));
    type("DBtx_Den", QStringLiteral("UNITATE"));
    BoxAnswerer answers({Qt::Key_F9, Qt::Key_F10, Qt::Key_F10});
    press(Qt::Key_F9);
    QTRY_VERIFY_WITH_TIMEOUT(answers.texts.size() >= 3, 3000);
    EXPECT_TRUE(answers.texts[2].contains(QStringLiteral("S-a renuntat la initializarea unitatii...")));
    EXPECT_FALSE(UnitLoaded);
    EXPECT_EQ(count(QStringLiteral("CFGCorvalt")), 0);
    EXPECT_EQ(count(QStringLiteral("pCfgLuna")), 0);
}

TEST_F(NewUnitWindowTest, RefusedStartMonthLeavesEverythingUnchanged) {
    type("DBtx_Start1", QStringLiteral("13"));
    type("DBtx_CF", QStringLiteral("12345678"));
    type("DBtx_Den", QStringLiteral("UNITATE"));
    BoxAnswerer answers({Qt::Key_F10});
    press(Qt::Key_F9);
    QTRY_VERIFY_WITH_TIMEOUT(answers.texts.size() >= 1, 3000);
    EXPECT_TRUE(answers.texts[0].contains(QStringLiteral("Luna de start trebuie sa fie intre 1 si 12")));
    EXPECT_FALSE(UnitLoaded);
    EXPECT_EQ(GCf_L_s, 0);
    EXPECT_EQ(count(QStringLiteral("CFGCorvalt")), 0);
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
}

class CurrentUnitWindowTest : public InitUnitWindowTest {
protected:
    void SetUp() override {
        FixtureTest::SetUp();
        UnitLoaded = true;
    }
};

TEST_F(CurrentUnitWindowTest, EditSavesIdentificationAndKeepsTheMonth) {
    open();
    ASSERT_EQ(window->mode(), setup::frmC_InitUnit::ModeEdit);
    EXPECT_FALSE(box("DBtx_Start0")->isEnabled());
    EXPECT_EQ(box("DBtx_Start0")->text(), QString::number(fixture::kYear));
    EXPECT_FALSE(box("DBtx_Den")->text().isEmpty());
    snapshot("frmC_InitUnit-edit");
    type("DBtx_Adr0", QStringLiteral("cluj"));
    type("DBtx_RC1", QStringLiteral("   "));
    BoxAnswerer answers({Qt::Key_F10});  // a refusal would otherwise wait for an answer
    press(Qt::Key_F9);
    QTRY_VERIFY_WITH_TIMEOUT(!window || !window->isVisible(), 3000);
    EXPECT_EQ(scalar(QStringLiteral("SELECT AdrLoc FROM CFGCorvalt WHERE CodNod=1 AND Curent>0")).toText(),
              QStringLiteral("CLUJ"));
    EXPECT_TRUE(scalar(QStringLiteral("SELECT RN FROM CFGCorvalt WHERE CodNod=1 AND Curent>0")).isNull());
    EXPECT_EQ(
        scalar(QStringLiteral("SELECT AnDeLucru FROM CFGCorvalt WHERE CodNod=1 AND Curent>0")).toInt32(),
        fixture::kYear);
    EXPECT_EQ(scalar(QStringLiteral("SELECT CodFiscal FROM CFGCorvalt WHERE CodNod=1 AND Curent>0")).toText(),
              QStringLiteral("RO1234567"));
    EXPECT_TRUE(answers.texts.isEmpty()) << answers.texts.join(QLatin1Char('\n')).toStdString();
}

TEST_F(CurrentUnitWindowTest, EscLeavesWithoutSaving) {
    open();
    const QString before =
        scalar(QStringLiteral("SELECT DenUnit FROM CFGCorvalt WHERE CodNod=1 AND Curent>0")).toText();
    type("DBtx_Den", QStringLiteral("ALT NUME"));
    press(Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!window || !window->isVisible(), 3000);
    EXPECT_EQ(scalar(QStringLiteral("SELECT DenUnit FROM CFGCorvalt WHERE CodNod=1 AND Curent>0")).toText(),
              before);
}

TEST_F(CurrentUnitWindowTest, ArchivedMonthOnlyShows) {
    enterArchive();
    open();
    ASSERT_EQ(window->mode(), setup::frmC_InitUnit::ModeArchive);
    EXPECT_TRUE(window->windowTitle().endsWith(QStringLiteral(" (Arhiva)")));
    for (QLineEdit* b : window->findChildren<QLineEdit*>())
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_FALSE(window->Actions()->Contains(QStringLiteral("actConfirm")));
    EXPECT_EQ(window->Actions()->Item(QStringLiteral("actCancel"))->Caption(), QStringLiteral("Iesire"));
    leaveArchive();
}

}  // namespace
