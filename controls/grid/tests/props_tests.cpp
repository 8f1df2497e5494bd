// Properties: Redraw nesting, stored properties written and read with their
// keys and defaults, header lines, colours, fonts, and the host's factory and
// workspace with the status text.
#include "controls/grid/tests/GridFixture.h"

#include "platform/host/IWrkSpace.h"
#include "platform/host/ZorvexNomen.h"
#include "platform/widgets/ControlFactory.h"
#include "platform/widgets/PropertyBag.h"

namespace lattora::gridtest {
namespace {

using corvalt::widgets::MemoryPropertyBag;

// Checks what the grid does with its properties: nested Redraw requests, saving to and loading
// from a property bag, and how colours, fonts and header lines reach the inner sheet and the
// search box. The bag tests work as a pair of directions, with WriteProperties filling a
// MemoryPropertyBag that ReadProperties takes, and a missing key standing for its default. Further
// tests attach factories and workspaces, which receive the status text, and create the grid by its
// identifier. Two small classes play those hosts and just remember the text they are given.
class PropsTest : public GridTest {};

TEST_F(PropsTest, RedrawRequestsNest) {
    grid->setRedraw(false);
    grid->setRedraw(false);
    // Two requests to stop need two to resume: after the first True one is still pending, so
    // Redraw stays False.
    grid->setRedraw(true);
    EXPECT_FALSE(grid->Redraw());
    grid->setRedraw(true);
    EXPECT_TRUE(grid->Redraw());
    // A True with nothing pending is dropped. If it were stored as credit, the next False would
    // cancel against it and painting would go on.
    grid->setRedraw(true);
    EXPECT_TRUE(grid->Redraw());
    grid->setRedraw(false);
    EXPECT_FALSE(grid->Redraw()) << "a True too many is not kept";
    grid->setRedraw(true);
}

TEST_F(PropsTest, ANewGridSavesItsKeysInOrder) {
    grid->InitProperties(QStringLiteral("DBgr_Test"));
    MemoryPropertyBag bag;
    grid->WriteProperties(bag);
    // The bag returns its keys in the order they were written, so this list fixes both the set of
    // keys and their order. AutoSizeColumn and the font are not in it for a new grid.
    EXPECT_EQ(
        bag.keys(),
        QStringList(
            {QStringLiteral("HeaderHeight"), QStringLiteral("RecordSelector"), QStringLiteral("SpeedSearch"),
             QStringLiteral("Enabled"), QStringLiteral("BackColor"), QStringLiteral("ForeColor"),
             QStringLiteral("BackColorSel"), QStringLiteral("ForeColorSel"), QStringLiteral("BackColorMark"),
             QStringLiteral("ForeColorMark"), QStringLiteral("Appearance"), QStringLiteral("BorderStyle"),
             QStringLiteral("HandleEvents"), QStringLiteral("ConfirmDeleteMsg"), QStringLiteral("Cols"),
             QStringLiteral("HighLightCurrentRow"), QStringLiteral("MultiSelect"),
             QStringLiteral("ShowRowNumber"), QStringLiteral("DirectEdit")}));
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("HeaderHeight")).toInt32(), 240);
    EXPECT_TRUE(bag.ReadProperty(QStringLiteral("RecordSelector")).toBool());
    // A new grid starts with False and saves it. Loading a bag without this key gives True
    // instead, so the key has to be written even for a new grid.
    EXPECT_FALSE(bag.ReadProperty(QStringLiteral("HandleEvents")).toBool());
    // The number equals 0xE0E0E0, a light grey: 224 * 65536 + 224 * 256 + 224.
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("BackColorMark")).toInt32(), 14737632);
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("ForeColorMark")).toInt32(), 0);
    // The bag holds the colour as a signed 32-bit number. This one has the top bit set and reads
    // as negative, hence the cast back before comparing.
    EXPECT_EQ(uint32_t(bag.ReadProperty(QStringLiteral("BackColor")).toInt32()), 0x80000018u);
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("Cols")).toInt32(), 0);
}

TEST_F(PropsTest, ColumnsSaveOnlyTheKeysThatDifferFromTheirDefaults) {
    for (int i = 0; i < 3; ++i) grid->mnuAppendColumn_Click();
    // Item counts from 0 while the keys count from 1, so Item(0) is saved under Col(1).
    grid->Columns()->Item(0)->setWidth(1500);
    // An empty caption and alignment 9 are the defaults. Column 2 therefore writes none of its
    // keys, yet it still counts in Cols.
    grid->Columns()->Item(1)->setCaption(QString());
    grid->Columns()->Item(1)->setAlignment(9);
    grid->Columns()->Item(2)->setVisible(false);
    MemoryPropertyBag bag;
    grid->WriteProperties(bag);
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("Cols")).toInt32(), 3);
    // The caption given to an appended column is not the default, which is empty, so it is saved
    // although the test never set it.
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("Col(1).Caption")).toText(), QStringLiteral("Col1"));
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("Col(1).Width")).toInt32(), 1500);
    for (const char* key :
         {"Col(2).Caption", "Col(2).Alignment", "Col(2).DataField", "Col(2).Width", "Col(2).Visible"})
        EXPECT_FALSE(bag.contains(QString::fromLatin1(key))) << key;
    EXPECT_FALSE(bag.ReadProperty(QStringLiteral("Col(3).Visible")).toBool());
    const QStringList keys = bag.keys();
    // The column keys come after Cols and before HighLightCurrentRow, so a reader following the
    // order knows the number of columns first.
    EXPECT_LT(keys.indexOf(QStringLiteral("Cols")), keys.indexOf(QStringLiteral("Col(1).Caption")));
    EXPECT_LT(keys.indexOf(QStringLiteral("Col(3).Visible")),
              keys.indexOf(QStringLiteral("HighLightCurrentRow")));
}

TEST_F(PropsTest, LoadingAnEmptyBagGivesTheDefaults) {
    // These three are set to the opposite of their defaults, so the load has to overwrite them and
    // not just leave the grid alone.
    grid->setHandleEvents(false);
    grid->setSpeedSearch(false);
    grid->setMultiSelect(true);
    MemoryPropertyBag bag;
    grid->ReadProperties(bag);
    EXPECT_EQ(grid->HeaderHeight(), 240);
    EXPECT_TRUE(grid->RecordSelector());
    EXPECT_TRUE(grid->SpeedSearch());
    EXPECT_TRUE(grid->Enabled());
    EXPECT_TRUE(grid->HandleEvents());
    EXPECT_EQ(grid->ConfirmDeleteMsg(), QString());
    EXPECT_EQ(grid->ForeColorMark(), 0u);
    EXPECT_EQ(grid->BackColorMark(), 14737632u);
    EXPECT_EQ(grid->Appearance(), 1);
    EXPECT_EQ(grid->BorderStyle(), 1);
    EXPECT_FALSE(grid->MultiSelect());
    EXPECT_FALSE(grid->DirectEdit());
    EXPECT_FALSE(grid->ShowRowNumber());
    EXPECT_FALSE(grid->HighLightCurrentRow());
    // -1 means that no column is sized automatically.
    EXPECT_EQ(grid->AutoSizeColumn(), -1);
}

TEST_F(PropsTest, SavedPropertiesReadBack) {
    grid->setHeaderHeight(300);
    grid->setHandleEvents(true);
    grid->setConfirmDeleteMsg(QStringLiteral("Stergeti?"));
    grid->setBackColor(0x00FFEEDD);
    grid->setForeColorMark(0x0000FF);
    grid->setMultiSelect(true);
    grid->setDirectEdit(true);
    // Changes only the size of the grid's present font, so the comparison below depends on the
    // size alone.
    QFont f = grid->Font();
    f.setPointSize(13);
    grid->setFont(f);
    MemoryPropertyBag bag;
    grid->WriteProperties(bag);
    // A second grid does the reading, so a value can only have come through the bag.
    auto* other = window.add(new DBGrid);
    other->ReadProperties(bag);
    EXPECT_EQ(other->HeaderHeight(), 300);
    // The height must arrive at row 0 of the header sheet too, not just in the property.
    EXPECT_EQ(other->hFlex()->RowHeight(0), 300);
    EXPECT_TRUE(other->HandleEvents());
    EXPECT_EQ(other->ConfirmDeleteMsg(), QStringLiteral("Stergeti?"));
    EXPECT_EQ(other->BackColor(), 0x00FFEEDDu);
    EXPECT_EQ(other->ForeColorMark(), 0x0000FFu);
    EXPECT_TRUE(other->MultiSelect());
    EXPECT_TRUE(other->DirectEdit());
    EXPECT_EQ(other->Font().pointSize(), 13);
}

TEST_F(PropsTest, HeaderLinesMakeFixedRows) {
    grid->setHeaderLines(2);
    // Two header lines become two fixed rows, and one ordinary row stays below them.
    EXPECT_EQ(fx()->Rows(), 3);
    EXPECT_EQ(fx()->FixedRows(), 2);
    EXPECT_EQ(grid->HeaderLines(), 2);
}

TEST_F(PropsTest, HighlightOnAnUnboundGridColoursOnlyTheSearchBox) {
    grid->setHighLightCurrentRow(true);
    // There are no data rows to colour yet, but the search box already takes its highlight
    // colours. Turning the highlight off gives it BackColorSel again.
    EXPECT_EQ(corvalt::widgets::widgetBackColor(grid->searchBox()), 0x80000018u);
    EXPECT_EQ(corvalt::widgets::widgetForeColor(grid->searchBox()), 0x80000017u);
    grid->setHighLightCurrentRow(false);
    EXPECT_EQ(corvalt::widgets::widgetBackColor(grid->searchBox()), grid->BackColorSel());
}

TEST_F(PropsTest, BackColorRepaintsTheCellsOfABoundGrid) {
    auto conn = openDatabase();
    createMany(conn, 5);
    grid->setDBDataSource(openMany(conn));
    // Data row 2 is on sheet row 3, below the header. It keeps its mark colour when the background
    // changes, while the unmarked row 1 takes the new one.
    grid->MarkRow(2, true);
    grid->setBackColor(0x00CCFFCC);
    EXPECT_EQ(fx()->BackColorBkg(), 0x00CCFFCCu);
    EXPECT_EQ(colours(1, 2).first, 0x00CCFFCCu);
    EXPECT_EQ(colours(3, 2).first, grid->BackColorMark());
}

TEST_F(PropsTest, WithoutAFontOfItsOwnTheGridFollowsTheContainer) {
    QFont container = window.font();
    container.setFamily(QStringLiteral("DejaVu Serif"));
    container.setPointSize(11);
    window.setFont(container);
    // Passing no font takes away the grid's own one, and the sheet and the search box pick up the
    // container's font at once.
    grid->setFont(std::nullopt);
    EXPECT_EQ(fx()->Font().family(), QStringLiteral("DejaVu Serif"));
    EXPECT_EQ(grid->searchBox()->font().family(), QStringLiteral("DejaVu Serif"));
    QFont later = container;
    later.setFamily(QStringLiteral("DejaVu Sans Mono"));
    // A later change in the container still reaches the sheet, but not the search box.
    window.setFont(later);
    settle();
    EXPECT_EQ(fx()->Font().family(), QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(grid->searchBox()->font().family(), QStringLiteral("DejaVu Serif"))
        << "the search box keeps its font";
}

// A workspace whose status line the grid writes.
class Workspace : public QObject, public corvalt::host::IWrkSpace {
public:
    // Only the status line of this class keeps anything; the other members do nothing or return
    // null or False.
    void logDebug(const QString&, const QString&) override {}
    void logInfo(const QString&, const QString&) override {}
    void logWarn(const QString&, const QString&) override {}
    void logError(const QString&, const QString&) override {}
    QString TextLCD() override { return lcd; }
    void setTextLCD(const QString& text) override { lcd = text; }
    void FlashMsg(const QString&, int32_t) override {}
    void DisplayTextLCD(bool) override {}
    std::shared_ptr<stravon::DBConnection> dbConn() override { return nullptr; }
    QObject* WrkProgress() override { return nullptr; }
    bool WrkInProgress() override { return false; }
    QObject* WrkActions() override { return nullptr; }
    void setWrkActions(QObject*) override {}
    void ShowHotKeyCaption(int, const QString&) override {}
    void EnableHotKey(int, bool) override {}
    QString lcd;
};

// An object with only a status text.
class StatusOnly : public QObject, public corvalt::host::IStatusText {
public:
    QString Text() const override { return text; }
    void setText(const QString& t) override { text = t; }
    QString text;
};

TEST_F(PropsTest, TheFactoryAndTheWorkspaceCarryTheStatusText) {
    // Neither a factory nor a workspace is attached yet, so the text is dropped and reading it
    // gives an empty string.
    grid->SetStatusText(QStringLiteral("nowhere"));
    EXPECT_EQ(grid->GetStatusText(), QString()) << "without any of them the text goes nowhere";

    auto status = std::make_shared<StatusOnly>();
    // IStatusText is enough to be accepted without a message and to receive the text, even though
    // the object is no nomenclature factory.
    grid->AttachFactory(status);
    EXPECT_TRUE(ui.messages.empty());
    grid->SetStatusText(QStringLiteral("to the status object"));
    EXPECT_EQ(status->text, QStringLiteral("to the status object"));

    auto factory = std::make_shared<corvalt::host::ZorvexNomenFactory>();
    grid->AttachFactory(factory);
    EXPECT_EQ(grid->nomenFactory(), factory);
    grid->SetStatusText(QStringLiteral("to the factory"));
    EXPECT_EQ(factory->Text(), QStringLiteral("to the factory"));
    // While a factory is held, an unsuitable object is ignored without a message.
    grid->AttachFactory(std::make_shared<QObject>());
    EXPECT_EQ(grid->nomenFactory(), factory) << "an object without the interface leaves the factory";
    EXPECT_TRUE(ui.messages.empty());
    grid->AttachFactory(nullptr);
    EXPECT_EQ(grid->nomenFactory(), nullptr);
    EXPECT_TRUE(ui.messages.empty()) << "nothing clears the factory silently";
    // The same kind of object now does bring up the message, because the null before it cleared
    // the factory and there is none to fall back on.
    grid->AttachFactory(std::make_shared<QObject>());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("(TypeOf aFactory Is ZorvexNomenFactory) = FALSE"));
    EXPECT_EQ(ui.messages[0].title, QStringLiteral("Lattora::DBGrid"));

    Workspace ws;
    // The workspace is a local object passed by plain pointer, so the grid must not take ownership
    // of it.
    grid->AttachIWrkSpace(&ws);
    EXPECT_EQ(ui.messages.size(), 1u);
    grid->SetStatusText(QStringLiteral("to the host"));
    EXPECT_EQ(ws.lcd, QStringLiteral("to the host"));
    EXPECT_EQ(grid->GetStatusText(), QStringLiteral("to the host"));
    QObject notAWorkspace;
    // As with the factory, an object without the interface leaves the workspace held in place and
    // shows nothing.
    grid->AttachIWrkSpace(&notAWorkspace);
    EXPECT_EQ(ui.messages.size(), 1u) << "the workspace held is kept";
    // Null is treated differently here: AttachFactory accepts it silently, whereas this call
    // reports it, which makes the second message.
    grid->AttachIWrkSpace(nullptr);
    ASSERT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(ui.messages[1].text, QStringLiteral("(TypeOf aIWrkSpace Is IWrkSpace) = FALSE"));
}

TEST_F(PropsTest, TheGridIsCreatedByItsIdentifier) {
    QWidget* w =
        corvalt::widgets::ControlFactory::instance().create(QStringLiteral("Lattora.DBGrid"), &window);
    // The factory returns a plain QWidget pointer, so the cast shows that the identifier really
    // led to a DBGrid; it would also fail on a null result.
    EXPECT_NE(qobject_cast<DBGrid*>(w), nullptr);
    // The window is its parent, but deleting it here is allowed, since Qt takes a deleted child
    // off its parent's list.
    delete w;
}

}  // namespace
}  // namespace lattora::gridtest
