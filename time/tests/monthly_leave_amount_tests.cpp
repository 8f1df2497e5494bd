// The leave row of the monthly timesheet, "Concediu de odihna : days x daily amount =
// amount", before and after the payroll run. The daily amount is the run's (from the
// leave base it stores) unless the unit types it (mode 255): until the run stored one
// the window shows the daily amount and the amount empty with a word that the run
// computes them, and its save neither writes the daily amount nor refuses the empty
// boxes. Derivations beside each case; ZiNorm 21 working days, amounts in lei (two
// decimals of a daily amount, whole lei of an amount).
#include <QLineEdit>
#include <QTest>

#include "platform/value/Format.h"
#include "time/tests/monthly_support.h"

namespace corvalt::time {

using namespace monthlytest;
using corvalt::fixture::kMarcaPopescu;

namespace {

// A stored value as the case expects it: Null, or a number.
struct Stored {
    bool null;
    double value;
};
constexpr Stored kNull{true, 0};
constexpr Stored num(double v) {
    return {false, v};
}

class MonthlyLeaveAmountTest : public MonthlySessionTest {
protected:
    void SetUp() override {
        MonthlySessionTest::SetUp();
        keep(GCf_ZiNorm, int16_t(21));
    }
    QLineEdit* editor(const char* n) const {
        return box(QLatin1String(n))->findChild<QLineEdit*>(QStringLiteral("txtValueS"));
    }
    // The clerk types over the box's text and leaves it with Enter, so that its check runs.
    void typeOver(const char* n, const char* typed) {
        QLineEdit* e = editor(n);
        QApplication::setActiveWindow(window);
        e->setFocus();
        QApplication::processEvents();
        QTest::keyClick(e, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(e, QLatin1String(typed));
        QTest::keyClick(e, Qt::Key_Return);
        QApplication::processEvents();
    }
    Value stored(const char* column) const {
        return scalar(QStringLiteral("SELECT %1 FROM pExtensii").arg(QLatin1String(column)) +
                      where(kMarcaPopescu));
    }
    // The text the clerk reads in the box, "." for the regional decimal separator; the
    // word it shows in brackets when empty.
    std::string reads(const char* n) const {
        const QString sep = corvalt::Format(Value(0.5), QStringLiteral("0.0")).mid(1, 1);
        const QString t = QString(text(QLatin1String(n))).replace(sep, QStringLiteral("."));
        return (t.isEmpty() ? QLatin1Char('[') + editor(n)->placeholderText() + QLatin1Char(']') : t)
            .toStdString();
    }
    void expectStored(const char* column, const Stored& want) const {
        const Value v = stored(column);
        EXPECT_EQ(v.isNull(), want.null) << column;
        if (!want.null) {
            EXPECT_DOUBLE_EQ(v.toDouble(), want.value) << column;
        }
    }
};

TEST_F(MonthlyLeaveAmountTest, TheLeaveRowBeforeAndAfterTheRunAndWhatTheSaveKeeps) {
    struct Case {
        const char* name;
        int mode;           // GCf_ParticConc
        const char* row;    // the extension row as the window finds it
        const char* days;   // typed into DBtx_ZCon
        const char* daily;  // typed into DBtx_MedZCo1 (mode 255 only)
        const char *shownDaily, *shownAmount;
        Stored medZCo1, leiConc;
    };
    const Case cases[] = {
        // A new month before its first run: no daily amount stored (Null). 2 days typed:
        // the run computes the daily amount, so both boxes are empty with the word and
        // the save writes the days only; the columns stay Null.
        {"mode0-null", 0, "zConc=0, BzConc=NULL, MedZCo1=NULL, LeiConc=NULL", "2", nullptr, "[la recalcul]",
         "[la recalcul]", kNull, kNull},
        // The month's rows begun with zeros: a daily amount of 0 is not one the run has
        // computed either; the zeros stay.
        {"mode0-zero", 0, "zConc=0, BzConc=0, MedZCo1=0, LeiConc=0", "2", nullptr, "[la recalcul]",
         "[la recalcul]", num(0), num(0)},
        // No leave days: nothing to pay, 0 x whatever = 0.
        {"mode0-nodays", 0, "zConc=0, BzConc=NULL, MedZCo1=NULL, LeiConc=NULL", "0", nullptr, "[la recalcul]",
         "0", kNull, num(0)},
        // After the run, mode 0: BzConc 4420, MedZCo1 = 4420 / 21 = 210.476... -> 210.48
        // (to 0.01), LeiConc = whole(2 x 210.48) = whole(420.96) = 421. The days kept:
        // the row keeps 210.48 and 421.
        {"mode0-run", 0, "zConc=2, BzConc=4420, MedZCo1=210.48, LeiConc=421", "2", nullptr, "210.48", "421",
         num(210.48), num(421)},
        // After the run, one day more: 3 x 210.48 = 631.44 -> 631 shown and saved with
        // the days; the daily amount stays the run's.
        {"mode0-run-3days", 0, "zConc=2, BzConc=4420, MedZCo1=210.48, LeiConc=421", "3", nullptr, "210.48",
         "631", num(210.48), num(631)},
        // Mode 255, the daily amount typed: 200.50; 2 x 200.50 = 401; saved as typed.
        {"mode255", 255, "zConc=0, BzConc=NULL, MedZCo1=NULL, LeiConc=NULL", "2", "200.50", "200.50",
         "401", num(200.5), num(401)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        keep(GCf_ParticConc, Value(int32_t(c.mode)));
        setExtensii(kMarcaPopescu, QLatin1String(c.row));
        open();
        load(kMarcaPopescu);
        ASSERT_EQ(window->Mode(), 0) << logs().toStdString();
        window->ModPontaj();
        ASSERT_EQ(window->Mode(), 2);
        EXPECT_EQ(enabled(QStringLiteral("DBtx_MedZCo1")), c.mode == 255);
        if (c.daily) typeOver("DBtx_MedZCo1", c.daily);
        typeOver("DBtx_ZCon", c.days);
        EXPECT_EQ(reads("DBtx_MedZCo1"), c.shownDaily);
        EXPECT_EQ(reads("DBtx_LeiCon"), c.shownAmount);
        picture(QStringLiteral("leave-amount-%1-typed.png").arg(QLatin1String(c.name)));

        host.clear();
        window->PontValid();
        EXPECT_EQ(window->Mode(), 0) << logs().toStdString();
        EXPECT_FALSE(host.boxed(QStringLiteral("Valoare lipsa")));
        EXPECT_TRUE(host.boxes.empty()) << (host.boxes.empty() ? "" : host.boxes.front().text.toStdString());
        EXPECT_DOUBLE_EQ(stored("zConc").toDouble(), QString::fromLatin1(c.days).toDouble());
        expectStored("MedZCo1", c.medZCo1);
        expectStored("LeiConc", c.leiConc);

        // Read again, the row shows as it was saved.
        load(kMarcaPopescu);
        EXPECT_EQ(reads("DBtx_MedZCo1"), c.shownDaily);
        EXPECT_EQ(reads("DBtx_LeiCon"), c.shownAmount);
    }
}

}  // namespace

}  // namespace corvalt::time
