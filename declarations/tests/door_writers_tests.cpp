// The declarations' writers under another program's closing, with two programs on one
// database: this program again as a child holds the month as a closing in its calendar
// window holds it (the month's hold for "Inchidere perioada", and on the server its lock
// of pCorvalt, on SQLite the database's write lock), and the parent saves meanwhile as
// the declarations' windows save: the pension declaration's employer row (modDecCAS,
// the table "p" + prefix + "XA12" in a variable), the health declaration's employer
// annex (modDeclAsS3, a builder's bound statements), an insured row of the
// technical-unemployment declaration (a watched record set's post, as its window saves
// it through shell::SaveWatchedRecord, with a grid listening). None
// asks the month's door itself: the data layer asks it under each. Each is
// refused at once (well before SQLite's long-wait notice, without waiting for the
// closing), writes nothing, and shows one box: the closing named, as the month's hold
// wrote it (never the grid's own box for a failed post).
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QSysInfo>

#include <functional>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/IRecordsetListener.h"
#include "data/provider/Engine.h"
#include "declarations/modDecCAS.h"
#include "declarations/modDeclAsS3.h"
#include "declarations/tests/decl_support.h"
#include "payrun/MonthHold.h"
#include "payrun/testing/MonthHolder.h"
#include "shell/Globals.h"
#include "shell/SavedRows.h"

namespace corvalt::declarations {

namespace {

using corvalt::Value;
using decltest::DeclTest;

TEST(DoorWritersChild, HoldsTheMonth) {
    payrun::testing::HoldTheMonthUntilTold();
}

// "Luna 05.2024 a unitatii 1 este ocupata: Inchidere perioada, statia <this machine>,
// utilizatorul operator, din <the child's clock>.\r\nReluati operatia dupa ce aceasta se
// incheie.": the holder's row as MonthHold::Take wrote it (the fixture's account).
bool isTheClosingsRefusal(const QString& text) {
    const QString head = QStringLiteral("Luna 05.2024 a unitatii 1 este ocupata: Inchidere perioada, statia ") +
                         QSysInfo::machineHostName() + QStringLiteral(", utilizatorul ") +
                         QString(corvalt::fixture::kUser) + QStringLiteral(", din ");
    const QString tail = QStringLiteral(".\r\nReluati operatia dupa ce aceasta se incheie.");
    // The time between: "dd.MM.yyyy hh:mm:ss".
    return text.startsWith(head) && text.endsWith(tail) && text.size() == head.size() + 19 + tail.size();
}

class DoorWritersTest : public DeclTest {
protected:
    void SetUp() override {
        DeclTest::SetUp();
        ASSERT_TRUE(modDecCAS::SolveRecXA12(QString(), modDeclaratii::GetRstDateUnit()));
        exec(QStringLiteral("INSERT INTO pXAs3c (Cod_Unit,An,Ln,Cod_CAsS,NRep) VALUES (1,2024,5,255,'Popescu')"));
        exec(QStringLiteral("INSERT INTO pXAsCMA1 (Cod_Unit,An,Ln,Adr_Loc) VALUES (1,2024,5,'Brasov')"));
        exec(QStringLiteral("INSERT INTO pXA11ST (Cod_Unit,AN,LN,Marca,Nume) VALUES (1,2024,5,7,'POPESCU')"));
    }
    // What the writers' tables hold of the month: the employer rows' own columns.
    static QString stored() {
        QStringList out;
        for (const char* sql : {"SELECT Den FROM pXA12", "SELECT NRep FROM pXAs3c", "SELECT Adr_Loc FROM pXAsCMA1",
                                "SELECT Nume FROM pXA11ST"}) {
            auto rs = DBConn->Execute(QString::fromLatin1(sql) +
                                      QStringLiteral(" WHERE Cod_Unit=1 AND An=2024 AND Ln=5"));
            out << (rs && !rs->Eof() ? rs->Fields()->Item(0)->Value().toText().trimmed() : QStringLiteral("-"));
        }
        return out.join(QLatin1Char('|'));
    }
    // A grid's part of it: the post errors offered to it, where a grid shows its own box.
    struct GridListener : stravon::IRecordsetListener {
        int32_t cookie = 0;
        QStringList journal;
        int32_t Cookie() const override { return cookie; }
        void setCookie(int32_t c) override { cookie = c; }
        void PostError(int32_t&, int16_t&, QString&, int32_t& number, QString&, bool& raise) override {
            journal << QString::number(number);
            raise = false;
        }
    };
    std::shared_ptr<GridListener> grid = std::make_shared<GridListener>();
    std::string shown() const {
        QStringList t;
        for (const auto& b : host.boxes) t << b.text;
        return t.join(QStringLiteral(" | ")).toStdString();
    }
};

TEST_F(DoorWritersTest, EachWriterIsRefusedAtOnceWhileAnotherProgramClosesTheMonth) {
    const struct {
        const char* name;
        std::function<bool()> save;
    } writers[] = {
        {"the pension declaration's employer row (modDecCAS)",
         [] {
             auto record = modDecCAS::GetRcsCAS2();
             record->Fields()->Item(Value(QStringLiteral("Den")))->setValue(Value(QStringLiteral("Alta SRL")));
             return modDecCAS::UpdDecCAS2_Main(record);
         }},
        {"the health declaration's employer annex (modDeclAsS3)",
         [] {
             modDeclAsS3::FundRowValues row;
             row.settlementTyped = QStringLiteral("25.06.2024");
             row.nRep = QStringLiteral("Ionescu");
             modDeclAsS3::AddressValues address;
             address.loc = QStringLiteral("Sibiu");
             return modDeclAsS3::SaveEmployerAnnex(row, nullptr, address, modDeclAsS3::BankValues{});
         }},
        {"an insured row of the technical-unemployment declaration (a watched record set's post)",
         [this] {
             auto rows = DBConn->Execute(
                 QStringLiteral("SELECT Id,Cod_Unit,AN,LN,Marca,Nume FROM pXA11ST WHERE Cod_Unit=1 AND AN=2024"));
             rows->Fields()->Item(QStringLiteral("Id"))->setisPk(true);
             rows->setCursorType(1);
             rows->setWatched(true);
             rows->AttachListener(grid);
             rows->Edit();
             rows->SetFldAsString(QStringLiteral("Nume"), QStringLiteral("IONESCU"));
             return shell::SaveWatchedRecord(*rows, QStringLiteral("asiguratului POPESCU"), QStringLiteral("Corvalt"));
         }},
    };
    const QString before = stored();
    QProcess child;
    ASSERT_TRUE(payrun::testing::StartMonthHolder(child, QStringLiteral("DoorWritersChild.HoldsTheMonth"),
                                                  payrun::kWorkClose, nullptr, true));
    for (const auto& w : writers) {
        SCOPED_TRACE(w.name);
        host.clear();
        QElapsedTimer clock;
        clock.start();
        EXPECT_FALSE(w.save());
        EXPECT_LT(clock.elapsed(), stravon::engine::kLongWaitMs);
        ASSERT_EQ(host.boxes.size(), size_t(1)) << shown();
        EXPECT_TRUE(isTheClosingsRefusal(host.boxes[0].text)) << host.boxes[0].text.toStdString();
        EXPECT_FALSE(DBConn->InTransaction());
        EXPECT_EQ(grid->journal.join(QLatin1Char('|')), QString()) << "no post error offered to the grid";
    }
    payrun::testing::LetGoOfTheMonth(child);
    EXPECT_EQ(stored(), before);
    // Let go of, the same saves write.
    host.clear();
    for (const auto& w : writers) EXPECT_TRUE(w.save()) << w.name << shown();
    EXPECT_EQ(stored(), QStringLiteral("Alta SRL|Ionescu|Sibiu|IONESCU"));
}

}  // namespace

}  // namespace corvalt::declarations
