// The reduced statements of two rows per person over the list fixture: the extended
// statement of 27 columns and the detailed statement's gross and net sheets, against
// the dumps of golden/stplred2/DERIVATION.md.
#include <QFile>

#include <algorithm>

#include "lists/ListWindow.h"
#include "lists/LsStPlRed2.h"
#include "lists/modLsStPl.h"
#include "platform/print/TabulorGrid.h"
#include "lists/tests/listcore_support.h"

#ifndef CORVALT_LISTS_GOLDEN
#define CORVALT_LISTS_GOLDEN ""
#endif

namespace stplred2test {
namespace {

using corvalt::Value;

QString golden(const QString& name) {
    QFile f(QStringLiteral(CORVALT_LISTS_GOLDEN) + QStringLiteral("/stplred2/") + name);
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<missing ") + name + QLatin1Char('>');
    return QString::fromUtf8(f.readAll());
}

QStringList rowOf(const QString& dump, int row) {
    QStringList out;
    const QString head = QStringLiteral("R%1 ").arg(row);
    for (const QString& l : dump.split(QLatin1Char('\n')))
        if (l.startsWith(head)) out << l;
    return out;
}

class StPlRed2Test : public listcoretest::ListCoreTest {
protected:
    void SetUp() override {
        ListCoreTest::SetUp();
        levels({0, 1, 3});
        state().tick(QStringLiteral("ck_Filt(1)")).text(QStringLiteral("DBtx_LocM"), QStringLiteral("3"));
    }
    void levels(std::initializer_list<int> on) {
        for (int i = 0; i < 4; ++i) state().level(i, std::find(on.begin(), on.end(), i) != on.end());
    }
    static QString at(int marca) {
        return QStringLiteral(" WHERE Cod_Unit=1 AND Anul=2024 AND Luna=5 AND Marca=%1").arg(marca);
    }
    liststesting::Printed printOstrane() {
        state().type(0, 1, QStringLiteral("1-Extinse (2rd)"));
        return liststesting::PrintList(window);
    }
};

// ---- The extended statement, two rows per person ----

TEST_F(StPlRed2Test, OstraneAgainstTheHandWrittenDump) {
    exec(QStringLiteral("UPDATE pCorvalt SET AlteDrept=-150") + at(liststesting::kMarin));
    exec(QStringLiteral("UPDATE pCorvalt SET OreInvo=14, OreNemot=10, CheltProfEf=100, VenitNet=13000") +
         at(liststesting::kRadu));
    exec(QStringLiteral("UPDATE CFGCorvalt SET Semn1='Director', NumeSemn1='Ion Pop', Semn2='Contabil sef', "
                        "NumeSemn2='Ana Vlad', Semn3=NULL, NumeSemn3=NULL, Semn4='Casier', NumeSemn4=NULL, "
                        "Semn5='Sef personal', NumeSemn5='Dan Toma' WHERE CodNod=1"));
    const auto p = printOstrane();
    EXPECT_EQ(p.previews, 1);
    EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(p.cells, golden(QStringLiteral("ostrane.txt")));
}

// The signature rows stand right under the statement, above the summary block; with
// the signatures in the footer the general total ends a recorded section.
TEST_F(StPlRed2Test, OstraneSignaturesSummaryAndRecordedSections) {
    levels({3});
    state().tick(QStringLiteral("ck_PuneCentralizator"));
    auto p = printOstrane();
    EXPECT_TRUE(p.boxes.isEmpty()) << p.boxes.join(QLatin1Char('|')).toStdString();
    // General total rows 5 and 6, roles 7, names 8, then the summary block's title row
    // and its heading.
    EXPECT_TRUE(rowOf(p.cells, 7).join('\n').contains(QStringLiteral("|Director|"))) << p.cells.toStdString();
    EXPECT_TRUE(rowOf(p.cells, 8).join('\n').contains(QStringLiteral("|Ionescu Maria|")));
    EXPECT_TRUE(rowOf(p.cells, 10).join('\n').contains(QStringLiteral("|ANGAJATI - ")));
    ASSERT_TRUE(p.pageRows.has_value());
    EXPECT_EQ(*p.pageRows, (std::vector<int32_t>{5}));

    state().tick(QStringLiteral("ck_PuneCentralizator"), false).tick(QStringLiteral("ck_SemnInFooter"));
    p = printOstrane();
    EXPECT_TRUE(rowOf(p.cells, 7).isEmpty());
    ASSERT_TRUE(p.pageRows.has_value());
    EXPECT_EQ(*p.pageRows, (std::vector<int32_t>{5, 5}));
}

// A field the record set lacks stops that writer alone: the clerk is told before the
// preview, the other cells stand.
TEST_F(StPlRed2Test, OstraneAFailingWriterIsNamed) {
    exec(QStringLiteral("ALTER TABLE pCorvalt RENAME COLUMN DedSupli TO DedSupli_x"));
    auto p = printOstrane();
    EXPECT_EQ(p.previews, 0) << "the record set itself fails";
    ASSERT_EQ(p.boxes.size(), 1);
    EXPECT_TRUE(p.boxes[0].contains(QStringLiteral("LsStPlOstrane"))) << p.boxes[0].toStdString();
}

}  // namespace
}  // namespace stplred2test
