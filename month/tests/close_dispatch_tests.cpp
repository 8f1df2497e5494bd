// The month closing and the month reset as the dispatcher opens them in a host
// session: the right of mask 10, the sick-leave check before the closing, the trace
// entries around it.
#include <gtest/gtest.h>

#include "month/MonthWindows.h"
#include "month/tests/close_support.h"
#include "shell/modApp.h"

namespace corvalt::month {

using namespace monthtest;

namespace {

// The box answer for No; `install()` returns 6, Yes, once `answers` is empty.
constexpr int kNo = 7;

class CloseDispatchTest : public CloseTest {
protected:
    void SetUp() override {
        CloseTest::SetUp();
        RegisterMonthWindows();
        // May's rows and the settings holding the connection string are laid down before the host
        // starts on them.
        closing();
        ASSERT_TRUE(session.dir.isValid());
        session.writeSettings(DBConn->ConnectionString());
        session.startHost();
    }
    // The module started with the rights given; the boxes answered from `answers`.
    void start(int rights) {
        auto* zhost = session.host.get();
        for (const char* id : {"idArhLuna", "idInitLuna"})
            zhost->data()->SetRights(zhost->user().account, QLatin1String(id), rights);
        ASSERT_TRUE(wfMain::Main({QStringLiteral("corvalt"), QStringLiteral("7")}));
        // Comes after Main so that, whatever handlers the start left in Host(), the recorder and
        // the answer queue are in force for the test.
        install();
        SetClosingParameters();
        GCf_CuPontZi = 0;
    }
    void install() {
        host.install();
        // Set after `host.install()` so that this handler is the one left in force. Answers are
        // used in order: with {6, 7} the first box gets 6, the second 7 and a third 6 again.
        Host().onMessageBox = [this](const QString& t, const QString& title, int flags) {
            host.boxes.push_back({t, title, flags});
            if (answers.empty()) return 6;
            const int a = answers.front();
            answers.pop_front();
            return a;
        };
    }
    // Pending events run while the session still exists; the recorder is put back before the base
    // teardown.
    void TearDown() override {
        QApplication::processEvents();
        session.end();
        install();
        CloseTest::TearDown();
    }
    // Clears the recorder first, so boxes and logs belong to this action alone. `answers` is not
    // cleared: unused ones carry over to the next run.
    void run(const char* id) {
        host.clear();
        modApp::RunAction(corvalt::Value(int32_t(7)), QLatin1String(id), QStringLiteral("path"), 10, 0);
        QApplication::processEvents();
    }
    // Two certificates of one episode: the initial one and its continuation, at 75% and 80%.
    static void episodeWithTwoPercentages() {
        const QString cols =
            QStringLiteral("Cod_Unit, Anul, Luna, Marca, CodIAS, Se_CCM, Nr_CCM, Se_CCMi, Nr_CCMi, PrClcFB");
        exec(QStringLiteral(
                 "INSERT INTO pFoiBoala (%1) VALUES (1, 2024, 5, 1, '01', 'AB', '100', NULL, NULL, 75)")
                 .arg(cols));
        // Se_CCMi and Nr_CCMi repeat the first row's AB 100, which ties this certificate to it.
        exec(QStringLiteral(
                 "INSERT INTO pFoiBoala (%1) VALUES (1, 2024, 5, 1, '01', 'AB', '101', 'AB', '100', 80)")
                 .arg(cols));
    }
    bool traced(const QString& text) const {
        for (const auto& l : host.logs)
            if (l.message.contains(QStringLiteral("<--o")) && l.message.endsWith(text)) return true;
        return false;
    }
    HostSession session;
};

TEST_F(CloseDispatchTest, WithoutMaskTenNothingRuns) {
    // 6 & 10 is 2, so one bit of the mask is held and the other is missing; a partial match must
    // not open either action.
    start(6);
    for (const char* id : {"idArhLuna", "idInitLuna"}) {
        run(id);
        EXPECT_TRUE(host.boxes.empty()) << id;
        EXPECT_EQ(GCf_L_s, 5);
    }
}

TEST_F(CloseDispatchTest, TwoPercentagesInOneEpisodeAskBeforeTheClosing) {
    episodeWithTwoPercentages();
    start(10);
    // Taken after the start, so only writes made by the declined closing could show as a
    // difference.
    const QStringList before = DumpDatabase();
    answers = {kNo};
    run("idArhLuna");
    ASSERT_EQ(host.boxes.size(), 2u) << texts();
    EXPECT_EQ(
        host.boxes[0].text,
        QStringLiteral("Exista CM de tip 01 din acelasi episod de boala, pentru care difera procentul!\r\n"
                       "Continuati arhivarea?"));
    EXPECT_EQ(host.boxes[0].flags, 292);
    EXPECT_EQ(host.boxes[1].text, QStringLiteral("Ati renuntat la arhivarea lunii : 05.2024..."));
    const QStringList after = DumpDatabase();
    EXPECT_EQ(before, after) << FirstDifference(before, after);
    // Going on leads to the closing's own questions; declined there, the trace names May.
    answers = {6, kNo};
    run("idArhLuna");
    EXPECT_TRUE(host.boxed(QStringLiteral("Arhivati luna : 05.2024 ?")));
    EXPECT_TRUE(traced(QStringLiteral("Arhivare luna 05.2024")));
}

TEST_F(CloseDispatchTest, AClosedMonthIsNamedByTheTraceExit) {
    start(10);
    // Must outlive the run: it presses F9 in the modal windows that would otherwise keep the
    // closing waiting.
    ModalDriver driver;
    run("idArhLuna");
    ASSERT_EQ(GCf_L_s, 6) << texts();
    // The working month is already 6 here, yet the exit entry must still name the month that was
    // closed.
    EXPECT_TRUE(traced(QStringLiteral("Arhivare luna 05.2024")));
    EXPECT_FALSE(host.boxed(QStringLiteral("Exista CM")));
}

}  // namespace

}  // namespace corvalt::month
