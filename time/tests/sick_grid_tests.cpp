// The columns of the certificate grid by detail level, month, currency and
// edition, against tables written by hand (golden/SICK_GRID_DERIVATION.md).
#include <QFile>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/value/testing/TestFolders.h"
#include "shell/DBUtils.h"
#include "time/sickleave/GridFB.h"
#include "time/sickleave/mod_FB.h"
#include "time/tests/sick_support.h"

namespace corvalt::time {

using corvalt::Value;

namespace {

// A file that cannot be opened gives "missing " and its name instead of an empty text, so the
// comparison fails and its message says which table is absent.
QString golden(const QString& name) {
    QFile f(corvalt::testing::testFolder("CORVALT_TIME_GOLDEN", "/") + name);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("missing ") + name;
    return QString::fromUtf8(f.readAll());
}

// One line a field: name|caption|format|width|flags.
QString describe(const std::shared_ptr<stravon::DBRecordset>& rcs) {
    QString out;
    for (const auto& f : *rcs->Fields()) {
        const QString name = f->Name().toLower();
        // An empty caption and one that repeats the name in another case both come out as "=", so
        // the tables spell out only captions that differ from the field's name.
        const QString caption = f->Caption().isEmpty() || f->Caption().compare(f->Name(), Qt::CaseInsensitive) == 0
                                    ? QStringLiteral("=")
                                    : f->Caption();
        // The width is looked up only on a field that has properties; a null result is written
        // "-", which keeps an unset width apart from a width of 0.
        const Value w = f->hasProperties() ? DBUtils::GetPropValue(f->Properties(), QStringLiteral("DisplayWidth"),
                                                                  Value::null())
                                           : Value::null();
        QString flags;
        // The first match wins: a hidden choice field is listed as "hidden" alone, and a visible
        // field of neither other kind leaves the flags empty.
        if (!f->Visible()) flags = QStringLiteral("hidden");
        else if (f->Style() == stravon::DBFieldStyleChoice) flags = QStringLiteral("choice");
        else if (f->DataType() == 11) flags = QStringLiteral("check");
        // One arg() call with all five texts fills the places in a single pass, so a "%1" inside a
        // caption or format stays as it is.
        out += QStringLiteral("%1|%2|%3|%4|%5\n")
                   .arg(name, caption, f->FormatString(), w.isNull() ? QStringLiteral("-") : w.toText(), flags);
    }
    return out;
}

class SickGridTest : public sicktest::SickTest {};

TEST_F(SickGridTest, ColumnsByLevelMonthCurrencyAndEdition) {
    struct Case {
        const char* file;
        int16_t level, year, month, newLei;
        bool edition252;
    } cases[] = {
        {"sick_grid_level1_jul2007.txt", 1, 2007, 7, 0, false},
        {"sick_grid_level1_aug2007.txt", 1, 2007, 8, 0, false},
        {"sick_grid_level0.txt", 0, 2024, 5, 1, false},
        {"sick_grid_newlei_jan2011.txt", 1, 2011, 1, 1, false},
        {"sick_grid_newlei_feb2011.txt", 1, 2011, 2, 1, false},
        {"sick_grid_edition252.txt", 1, 2024, 5, 1, true},
    };
    // The settings are globals, so each pass sets all six before the recordset is built and
    // nothing carries over from the case before.
    for (const Case& c : cases) {
        GCf_CuDetFB = c.level;
        GCf_A_s = c.year;
        GCf_L_s = c.month;
        GCf_InRon = c.newLei;
        GCf_ModCReal = Value(int32_t(c.edition252 ? 252 : 255));
        GCf_CuPontZi = c.edition252 ? 2 : 0;
        auto rcs = mod_FB::GetRcsFB(corvalt::fixture::kMarcaPopescu);
        ASSERT_TRUE(rcs) << c.file;
        mod_FB::FormatGridFB(rcs, mod_FB::ListaTipuriDetaliata());
        EXPECT_EQ(describe(rcs).toStdString(), golden(QLatin1String(c.file)).toStdString()) << c.file;
        // The list of kinds is compared only where the level's grid has this column.
        if (auto f = rcs->Fields()->Item(QStringLiteral("CodBoala"))) {
            EXPECT_EQ(f->StyleData(), mod_FB::ListaTipuriDetaliata()) << c.file;
        }
        EXPECT_TRUE(rcs->CacheUpdate()) << c.file;
    }
    GCf_A_s = corvalt::fixture::kYear;
    GCf_L_s = corvalt::fixture::kMonth;
    GCf_InRon = 0;
}

}  // namespace

}  // namespace corvalt::time
