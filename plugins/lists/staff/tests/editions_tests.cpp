// Both editions loaded from the plug-in folder into one process: on the same month
// and options their staff lists match cell by cell wherever the editions do not
// differ, and each library keeps the month it was initialised for.
#include <QListWidget>
#include <QRegularExpression>

#include "platform/value/testing/TestFolders.h"
#include "plugins/lists/core/ListContextView.h"
#include "plugins/lists/staff/tests/staff_support.h"
#include "shell/PluginLoader.h"

namespace corvalt::plugins::stafftest {
namespace {

class EditionsTest : public StaffTest {
protected:
    corvalt::plugins::IListPart* load(PluginLoader& loader, const char* identifier, int16_t year, int16_t month,
                                      bool archived) {
        corvalt::plugins::IListPart* p =
            loader.createListPart(QLatin1String(identifier), &holder, QStringLiteral("xParticList"));
        if (!p) return nullptr;
        corvalt::host::IWrkSpace* w = ws.get();
        corvalt::host::ZorvexWorkSpace* z = nullptr;
        Value unit(int32_t(1));
        corvalt::host::IHostVars* h = &vars;
        EXPECT_TRUE(p->Init(w, z, unit, archived, year, month, h)) << identifier;
        return p;
    }
    static corvalt::plugins::listcore::ListContextView view(corvalt::plugins::IListPart* p) {
        return *corvalt::plugins::queryMembers<corvalt::plugins::listcore::ListContextView>(p);
    }
    static Shown printList(corvalt::plugins::IListPart* p, int row) {
        // The capture reads the one library output window on screen: the other
        // library's earlier one goes first (its library tracks it and forgets it).
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmC_Tabulor") && w->property("listLibrary").toBool()) delete w;
        p->widget()->findChild<QListWidget*>(QStringLiteral("ls_TipLista"))->setCurrentRow(row);
        return Capture([p] { p->SelLsPart(); });
    }
    // The cells but the name and number of the employees and their captions, which
    // the second edition's three- and four-row blocks place on another row, and the
    // hours, which those blocks write as " 8/ 168".
    static QStringList withoutNames(const QString& dump) {
        static const QRegularExpression hours(QStringLiteral("\\| ?\\d+/ ?\\d+\\|$"));
        QStringList out;
        for (const QString& l : dump.split(QLatin1Char('\n'))) {
            bool name = l.contains(QStringLiteral("|Nume si prenume|")) || l.contains(QStringLiteral("|Marca|")) ||
                        l.contains(hours);
            for (const auto& e : hospitaltest::Employees())
                if (l.contains(QStringLiteral("|%1|").arg(QString::fromUtf8(e.name))) ||
                    l.endsWith(QStringLiteral(" |%1|").arg(e.marca)))
                    name = true;
            if (!name) out << l;
        }
        return out;
    }
    QWidget holder;
};

TEST_F(EditionsTest, BothEditionsPrintTheSameStaffListsAndKeepTheirOwnMonths) {
    DropDelegated(*conn);
    PluginLoader loader{corvalt::testing::testFolder("CORVALT_STAFF_PLUGIN_DIR")};
    corvalt::plugins::IListPart* first = load(loader, "Quillar880.ListPart", 2024, 5, false);
    corvalt::plugins::IListPart* second = load(loader, "Quillar904s.ListPart", 2024, 5, false);
    ASSERT_TRUE(first && second);
    for (int row : {0, 1, 2}) {
        SCOPED_TRACE(row);
        const Shown a = printList(first, row);
        const Shown b = printList(second, row);
        ASSERT_EQ(a.previews, 1);
        ASSERT_EQ(b.previews, 1);
        if (row == 0)
            EXPECT_EQ(a.cells.toStdString(), b.cells.toStdString());
        else
            EXPECT_EQ(withoutNames(a.cells).join(QLatin1Char('\n')).toStdString(),
                      withoutNames(b.cells).join(QLatin1Char('\n')).toStdString());
        EXPECT_EQ(a.rowStarts, b.rowStarts);
    }

    // The second library initialised again, for an archived month: the first keeps May.
    delete second->widget();
    second = load(loader, "Quillar904s.ListPart", 2024, 4, true);
    ASSERT_TRUE(second);
    EXPECT_EQ(view(second).month, 4);
    EXPECT_TRUE(view(second).archived);
    EXPECT_EQ(view(first).year, 2024);
    EXPECT_EQ(view(first).month, 5);
    EXPECT_FALSE(view(first).archived);
    const Shown again = printList(first, 0);
    ASSERT_EQ(again.previews, 1);
    EXPECT_TRUE(again.cells.contains(QStringLiteral("|Avram Ana|")));
    delete first->widget();
    delete second->widget();
}

}  // namespace
}  // namespace corvalt::plugins::stafftest
