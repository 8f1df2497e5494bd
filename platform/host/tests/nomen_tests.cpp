/*
 * Checks the factory that keeps named lists of items and the search field that lets a user choose
 * from one. Plain tests use a bare factory with no host running, so lookups and status text must
 * work from its own state. One fixture starts a host on the test database and shows that the same
 * factory then serves the host's units and users and shares its status line. The other fixture
 * attaches a registered list to a visible search field and drives it by keys, where typing alone
 * commits nothing until editing finishes.
 */
#include <gtest/gtest.h>

#include "platform/host/tests/Printing.h"
#include "platform/widgets/testing/WindowWaits.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFile>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "data/testing/TestDatabase.h"
#include "platform/host/HostData.h"
#include "platform/host/ZorvexClient.h"
#include "platform/host/ZorvexHost.h"
#include "platform/host/ZorvexNomen.h"
#include "platform/host/ZorvexWorkSpace.h"

using namespace corvalt::host;
using corvalt::Value;

namespace {

// Ids are 32-bit numbers and the codes are their text. The last id is 30 rather than 3, so a
// lookup that took the id for a position in the list would fail.
QList<NomenItem> workPlaces() {
    return {{Value(int32_t(1)), QStringLiteral("1"), QStringLiteral("Contabilitate")},
            {Value(int32_t(2)), QStringLiteral("2"), QStringLiteral("Atelier mecanic")},
            {Value(int32_t(30)), QStringLiteral("30"), QStringLiteral("Depozit")}};
}

// The third argument decides whether empty pointers are filled: with true both come back set
// through the reference parameters, with false both stay null.
TEST(ZorvexNomenFactory, SetUpMakesItsOwnHostObjectsWhenAskedTo) {
    auto factory = std::make_shared<ZorvexNomenFactory>();
    std::shared_ptr<ZorvexWorkSpace> workspace;
    std::shared_ptr<ZorvexClient> client;
    Value result;
    factory->Initialize(workspace, client, true, QStringLiteral("ZorvexNomenFactory"), result);
    EXPECT_NE(workspace, nullptr);
    EXPECT_NE(client, nullptr);
    EXPECT_EQ(factory->Name(), QStringLiteral("ZorvexNomenFactory"));
    EXPECT_FALSE(result.toBool()) << "no host runs in this test";

    std::shared_ptr<ZorvexWorkSpace> none;
    std::shared_ptr<ZorvexClient> noClient;
    ZorvexNomenFactory other;
    other.Initialize(none, noClient, false, QStringLiteral("x"), result);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(noClient, nullptr);
}

// The ids were registered as 32-bit numbers and are looked up as 16-bit ones, so the match goes by
// numeric value and not by width. A null id finds nothing, and an unknown list name gives an empty
// list rather than a failure.
TEST(ZorvexNomenFactory, RegisteredListsByNameInAnyCase) {
    ZorvexNomenFactory factory;
    factory.RegisterNomen(QStringLiteral("LocMunca"), workPlaces());
    EXPECT_TRUE(factory.HasNomen(QStringLiteral("locmunca")));
    EXPECT_EQ(factory.Items(QStringLiteral("LOCMUNCA")).size(), 3);
    ASSERT_TRUE(factory.Find(QStringLiteral("LocMunca"), Value(int16_t(30))).has_value());
    EXPECT_EQ(factory.Find(QStringLiteral("LocMunca"), Value(int16_t(30)))->name, QStringLiteral("Depozit"));
    EXPECT_FALSE(factory.Find(QStringLiteral("LocMunca"), Value(QStringLiteral("30"))).has_value())
        << "a text never equals a number";
    EXPECT_FALSE(factory.Find(QStringLiteral("LocMunca"), Value::null()).has_value());
    EXPECT_TRUE(factory.Items(QStringLiteral("Altceva")).isEmpty());

    factory.RegisterNomen(QStringLiteral("locMunca"), workPlaces().mid(0, 1));
    EXPECT_EQ(factory.Items(QStringLiteral("LocMunca")).size(), 1) << "registering again replaces the list";
    factory.Release(true);
    EXPECT_FALSE(factory.HasNomen(QStringLiteral("LocMunca")));
}

// Set through the interface and read back with no Initialize call before it, so the factory itself
// has to hold the text.
TEST(ZorvexNomenFactory, StatusTextStaysInTheFactoryWithoutAWorkspace) {
    ZorvexNomenFactory factory;
    IStatusText& status = factory;
    status.setText(QStringLiteral("Introduceti codul"));
    EXPECT_EQ(status.Text(), QStringLiteral("Introduceti codul"));
}

// Runs a real host from a settings file in a temporary directory. A failed ASSERT in SetUp keeps
// the test body from running, so the tests may use host and its data without checking them again.
class NomenHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString ini = dir.filePath(QStringLiteral("h.ini"));
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("[CORV]\naccount=%1\ntemplate=\"%2\"\n")
                    .arg(stravon::testing::onPostgres() ? QStringLiteral("postgres") : SystemAccount(),
                         stravon::testing::testConnectionString())
                    .toUtf8());
        // Closed before the host starts, since buffered text might otherwise not be on disk when
        // the settings are read.
        f.close();
        HostOptions o;
        o.settingsFile = ini;
        // Answers the sign-in in code, with an empty password, so no one has to be there to fill
        // it in.
        o.signIn = [](QString& account, QString& password, const QString&) {
            account = QStringLiteral("postgres");
            password.clear();
            return true;
        };
        host = std::make_unique<ZorvexHost>(o);
        ASSERT_TRUE(host->start());
        ASSERT_NE(host->data(), nullptr);
    }
    // Declared before host, so it is destroyed after it: the directory outlives the host that was
    // started from it.
    QTemporaryDir dir;
    std::unique_ptr<ZorvexHost> host;
};

// The factory is never initialized here and still finds the running host. One unit is saved but
// two are expected, so the database already holds one, and the saved unit comes second.
TEST_F(NomenHostTest, HostUnitsAndUsersAreNomenclatures) {
    host->data()->SaveUnit({125, QStringLiteral("Spital")});
    ZorvexNomenFactory factory;
    const auto units = factory.Items(QStringLiteral("unitati"));
    ASSERT_EQ(units.size(), 2);
    EXPECT_EQ(units[1].id.toInt32(), 125);
    EXPECT_EQ(units[1].name, QStringLiteral("Spital"));
    const auto users = factory.Items(ZorvexNomenFactory::UsersNomen);
    ASSERT_EQ(users.size(), 1);
    EXPECT_EQ(users[0].id.toString(), host->user().account);
}

TEST_F(NomenHostTest, StatusTextGoesToTheWorkspaceStatusLine) {
    auto factory = std::make_shared<ZorvexNomenFactory>();
    std::shared_ptr<ZorvexWorkSpace> workspace;
    std::shared_ptr<ZorvexClient> client;
    Value result;
    factory->Initialize(workspace, client, true, QStringLiteral("ZorvexNomenFactory"), result);
    EXPECT_TRUE(result.toBool());
    factory->setText(QStringLiteral("Alegeti locul de munca"));
    EXPECT_EQ(host->statusText(), QStringLiteral("Alegeti locul de munca"));
    // Now the other way round: the text is changed on the host, and the factory must report
    // "altul" rather than the text it was last given.
    host->setStatusText(QStringLiteral("altul"));
    EXPECT_EQ(factory->Text(), QStringLiteral("altul"));
}

class SearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        factory = std::make_shared<ZorvexNomenFactory>();
        factory->RegisterNomen(QStringLiteral("LocMunca"), workPlaces());
        search.AttachFactory(factory);
        // The spaces around the name are deliberate: IDNomen() is expected to give it back
        // trimmed, and the list must still be found.
        search.setIDNomen(QStringLiteral(" LocMunca "));
        search.show();
        // Key presses and the popup need a window that is really on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&search, corvalt::widgets::testing::kWaitMs));
    }
    // Clears first because keyClicks adds to the text already there. Real key events make the
    // editor see user input, which setText would not; the choice is made by finish().
    void type(const QString& text) {
        search.editor()->clear();
        QTest::keyClicks(search.editor(), text);
    }
    // Emits the editor's signal directly, so a test can end editing without moving the focus or
    // pressing Return.
    void finish() { QMetaObject::invokeMethod(search.editor(), "editingFinished"); }

    std::shared_ptr<ZorvexNomenFactory> factory;
    ZorvexSearch search;
};

// Three outcomes are covered: a listed id shows the item's name, an unlisted id shows itself, and
// a null id shows the null entry's text.
TEST_F(SearchTest, IdShowsTheItemsNameOrTheNullEntry) {
    EXPECT_EQ(search.IDNomen(), QStringLiteral("LocMunca"));
    search.setID(Value(int32_t(2)));
    EXPECT_EQ(search.Value(), QStringLiteral("Atelier mecanic"));
    search.setID(Value(int32_t(99)));
    EXPECT_EQ(search.Value(), QStringLiteral("99")) << "an id outside the list shows itself";
    search.setNullEntry(QStringLiteral("<fara>"));
    search.setID(Value());
    EXPECT_TRUE(search.ID().isNull());
    EXPECT_EQ(search.Value(), QStringLiteral("<fara>"));
}

TEST_F(SearchTest, TypingACodeOrNameChoosesTheItem) {
    QSignalSpy changed(&search, &ZorvexSearch::Changed);
    struct Case {
        const char* typed;
        int32_t id;  // 0: the choice stays
        const char* shown;
    };
    // The order of the rows matters, as they share one search field. "nimic" matches nothing, so
    // it must leave the id 2 chosen by the row before and put that item's name back in place of
    // the typed text.
    const Case cases[] = {
        {"30", 30, "Depozit"},
        {"contabilitate", 1, "Contabilitate"},
        {"2 - Atelier mecanic", 2, "Atelier mecanic"},
        {"nimic", 0, "Atelier mecanic"},
    };
    int expectedSignals = 0;
    for (const Case& c : cases) {
        type(QString::fromLatin1(c.typed));
        finish();
        if (c.id) {
            ++expectedSignals;
            EXPECT_EQ(search.ID().toInt32(), c.id) << c.typed;
        } else {
            EXPECT_EQ(search.ID().toInt32(), 2) << c.typed;
        }
        EXPECT_EQ(search.Value(), QString::fromLatin1(c.shown)) << c.typed;
    }
    // Three of the four rows change the choice, to 30, 1 and 2, so three signals are expected; the
    // row that matches nothing adds none.
    EXPECT_EQ(changed.count(), expectedSignals);
    finish();
    EXPECT_EQ(changed.count(), expectedSignals) << "finishing again without a change says nothing";
}

TEST_F(SearchTest, TheListOffersMatchesAndTheNullEntry) {
    search.setNullEntry(QStringLiteral("<fara>"));
    auto* completer = search.findChild<QCompleter*>();
    ASSERT_NE(completer, nullptr);
    type(QStringLiteral("de"));
    EXPECT_TRUE(completer->popup()->isVisible());
    EXPECT_EQ(completer->completionCount(), 1) << "\"Depozit\" only";
    // Closes the popup, so that its being visible after F4 proves that F4 opened it.
    QTest::keyClick(completer->popup(), Qt::Key_Escape);

    QTest::keyClick(search.editor(), Qt::Key_F4);
    ASSERT_TRUE(completer->popup()->isVisible());
    // The three work places plus the null entry: F4 offers the whole list, although "de" was the
    // last text typed.
    EXPECT_EQ(completer->completionCount(), 4);
    QSignalSpy changed(&search, &ZorvexSearch::Changed);
    // Starts from a real item so that choosing the null entry is a change. The spy is already
    // listening, so the single signal expected below covers both this call and the choice from the
    // list.
    search.setID(Value(int32_t(1)));
    QTest::keyClick(completer->popup(), Qt::Key_Down);
    QTest::keyClick(completer->popup(), Qt::Key_Return);
    EXPECT_TRUE(search.ID().isNull()) << "the first entry is the null entry";
    EXPECT_EQ(search.Value(), QStringLiteral("<fara>"));
    EXPECT_EQ(changed.count(), 1);
}

// An empty pointer passed to AttachFactory is filled with a factory, and Factory() must return
// that same object, so the caller and the field share one set of lists.
TEST(ZorvexSearch, GetsAFactoryOfItsOwnAndHandsItBack) {
    ZorvexSearch search;
    std::shared_ptr<ZorvexNomenFactory> factory;
    search.AttachFactory(factory);
    ASSERT_NE(factory, nullptr);
    EXPECT_EQ(search.Factory(), factory);
    search.setStyle(1);
    search.setBorder(0);
    search.setBackColor(QColor(255, 255, 192));
    EXPECT_EQ(search.BackColor(), QColor(255, 255, 192));
    EXPECT_EQ(search.Style(), 1);
    EXPECT_EQ(search.Border(), 0);
    EXPECT_STREQ(ZorvexSearch::ProgId, "ZorvexControls.ZorvexSearch");
}

}  // namespace
