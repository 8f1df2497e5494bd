// Binding a recordset: the columns built from the fields (captions, widths,
// formats, alignments), the bare structure, the first rows, and the column
// and row accessors.
#include "controls/grid/tests/GridFixture.h"

#include <cmath>

namespace lattora::gridtest {
namespace {

using lattora::Column;

class BindingTest : public StaffGridTest {};

TEST_F(BindingTest, ColumnsFollowTheFieldsWithCaptionsWidthsFormatsAndAlignments) {
    rs->Fields()->Item("Nume")->setCaption(QStringLiteral("Numele angajatului"));
    bind();
    auto W = [&](const QString& t) { return fx()->TextWidth(t); };
    auto fit = [&](double computed, const QString& caption) {
        const int w = int(std::lround(computed));
        const int c = int(std::lround(W(caption) + 150));
        return std::min(std::max(w, c), 5000);
    };
    struct Expect {
        const char* field;
        QString caption;
        int width;
        int16_t alignment;
        QString format;
    };
    const int numericSize = rs->Fields()->Item("Salariu")->Size();
    const Expect expected[] = {
        {"Marca", QStringLiteral("Marca"), fit(W(QStringLiteral("8")) * 13, QStringLiteral("Marca")), 7,
         QString()},
        {"Nume", QStringLiteral("Numele angajatului"),
         fit(W(QStringLiteral("A")) * 30, QStringLiteral("Numele angajatului")), 1, QString()},
        {"DataAng", QStringLiteral("DataAng"), fit(W(QStringLiteral("0")) * 10, QStringLiteral("DataAng")), 1,
         QStringLiteral("dd/mm/yyyy")},
        {"Salariu", QStringLiteral("Salariu"),
         fit(W(QStringLiteral("8")) * numericSize, QStringLiteral("Salariu")), 7, QString()},
        // A Boolean column takes the data alignment of the column before it.
        {"Activ", QStringLiteral("Activ"), fit(300, QStringLiteral("Activ")), 7, QString()},
        {"Sex", QStringLiteral("Sex"), fit(W(QStringLiteral("8")) * 13, QStringLiteral("Sex")), 7, QString()},
    };
    ASSERT_EQ(grid->Columns()->Count(), 6);
    EXPECT_EQ(fx()->Cols(), 7) << "six columns and the record selector";
    for (int i = 0; i < 6; ++i) {
        const auto c = grid->Columns()->Item(int16_t(i));
        const Expect& e = expected[i];
        EXPECT_EQ(c->DataField(), QString::fromLatin1(e.field));
        EXPECT_EQ(c->Index(), i);
        EXPECT_EQ(c->idxField(), rs->Fields()->Item(e.field)->Index());
        EXPECT_EQ(c->Caption(), e.caption);
        EXPECT_EQ(text(0, i + 1), e.caption) << "the caption is the header cell";
        EXPECT_EQ(c->Width(), e.width) << e.field;
        EXPECT_EQ(c->Alignment(), e.alignment) << e.field;
        EXPECT_EQ(c->FormatString(), e.format) << e.field;
    }
    EXPECT_EQ(fx()->ColWidth(0), 200);
    EXPECT_EQ(grid->RowsCount(), 3);
    EXPECT_EQ(grid->ActiveRow(), 0);
    EXPECT_EQ(grid->State(), lattora::gridStateReady);
}

TEST_F(BindingTest, FieldPropertiesOverrideWidthAndAlignment) {
    rs->Fields()->Item("Marca")->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(9000)));
    rs->Fields()->Item("Nume")->AddProperty(QStringLiteral("DisplayWidth"), Value(int32_t(3)));
    rs->Fields()->Item("Nume")->AddProperty(QStringLiteral("Alignment"), Value(int32_t(4)));
    rs->Fields()->Item("Salariu")->AddProperty(QStringLiteral("Alignment"), Value(int32_t(1)));
    rs->Fields()->Item("Salariu")->AddProperty(QStringLiteral("hAlignment"), Value(int32_t(7)));
    rs->Fields()->Item("DataAng")->AddProperty(QStringLiteral("DisplayWidth"), Value(QStringLiteral("wide")));
    bind();
    auto column = [&](const char* f) { return grid->GetColumnForField(QString::fromLatin1(f)); };
    EXPECT_EQ(column("Marca")->Width(), 8000) << "a display width is cut to 8000";
    EXPECT_EQ(column("Nume")->Width(), 3);
    EXPECT_EQ(column("Nume")->Alignment(), 4);
    auto headerAlignment = [&](const char* f) {
        fx()->setRow(0);
        fx()->setCol(column(f)->Index() + 1);
        return fx()->CellAlignment();
    };
    EXPECT_EQ(headerAlignment("Nume"), 4) << "the header follows the data alignment";
    EXPECT_EQ(column("Salariu")->Alignment(), 1);
    EXPECT_EQ(headerAlignment("Salariu"), 7);
    EXPECT_EQ(column("Activ")->Alignment(), 1) << "the Boolean takes the alignment property before it";
    EXPECT_GT(column("DataAng")->Width(), 3) << "a property that is no number leaves the computed width";
}

TEST_F(BindingTest, BooleanFirstColumnIsAlignedZeroAndHiddenFieldsGetNoColumn) {
    rs = conn->Execute(QStringLiteral("SELECT Activ, Marca, Nume FROM pPers ORDER BY Marca"));
    rs->Fields()->Item("Marca")->setVisible(false);
    bind();
    ASSERT_EQ(grid->Columns()->Count(), 2);
    EXPECT_EQ(grid->Columns()->Item(0)->Alignment(), 0);
    EXPECT_EQ(grid->Columns()->Item(1)->DataField(), QStringLiteral("Nume"));
    EXPECT_EQ(grid->Columns()->Item(1)->idxField(), 2) << "column index and field position differ";
    EXPECT_FALSE(grid->Columns()->Item(0)->IsSearchable());
    EXPECT_TRUE(grid->Columns()->Item(1)->IsSearchable());
}

TEST_F(BindingTest, AllFieldsHiddenKeepsTheBareStructure) {
    for (const auto& f : *rs->Fields()) f->setVisible(false);
    bind();
    EXPECT_EQ(grid->Columns()->Count(), 0);
    EXPECT_EQ(fx()->Cols(), 2);
    EXPECT_EQ(lattora::DBGrid::RowTwips, 240);
    EXPECT_EQ(corvalt::testing::RaisedNumber([&] { grid->ActiveColumn(); }), -2147220504);
}

TEST_F(BindingTest, AnEmptyRecordsetGivesOneThinRowAndNoRequest) {
    rs = conn->Execute(QStringLiteral("SELECT Marca, Nume FROM pPers WHERE Marca > 100"));
    bind();
    EXPECT_EQ(grid->RowsCount(), 1);
    EXPECT_EQ(fx()->RowHeight(1), 15);
    EXPECT_EQ(fx()->Row(), 1);
    EXPECT_EQ(fx()->Col(), 1);
}

TEST_F(BindingTest, UnbindingDetachesAndLeavesOneHiddenRow) {
    bind();
    grid->setDBDataSource(nullptr);
    EXPECT_EQ(grid->Columns()->Count(), 0);
    EXPECT_EQ(grid->RowsCount(), 1);
    EXPECT_EQ(fx()->RowHeight(1), 0);
    EXPECT_FALSE(grid->iRstSupport());
    rs->MoveLast();
    EXPECT_EQ(fx()->Row(), 1) << "a detached grid no longer follows the recordset";
}

TEST_F(BindingTest, RebindingTheSameRecordsetRebuildsAndStillFollows) {
    bind();
    grid->Columns()->Item(1)->setWidth(4321);
    bind();
    EXPECT_EQ(grid->Columns()->Count(), 6);
    EXPECT_NE(grid->Columns()->Item(1)->Width(), 4321);
    rs->MoveLast();
    EXPECT_EQ(fx()->Row(), 3);
}

TEST_F(BindingTest, GetColumnForFieldIgnoresCaseAndActiveColumnNeedsADataCell) {
    bind();
    EXPECT_EQ(grid->GetColumnForField(QStringLiteral("nUmE"))->Index(), 1);
    EXPECT_EQ(grid->GetColumnForField(QStringLiteral("Absent")), nullptr);
    fx()->setCol(3);
    EXPECT_EQ(grid->ActiveColumn()->DataField(), QStringLiteral("DataAng"));
    fx()->setCol(0);
    try {
        grid->ActiveColumn();
        FAIL() << "the record selector has no column";
    } catch (const corvalt::Error& e) {
        EXPECT_EQ(e.number(), -2147220504);
        EXPECT_EQ(e.source(), QStringLiteral("DBGrid::GetActiveColumn"));
        EXPECT_EQ(e.description(), QStringLiteral("Nu exista coloane definite "));
    }
}

TEST_F(BindingTest, AutoSizeFieldNamesTheStretchedColumn) {
    rs->AddProperty(QStringLiteral("AutoSizeField"), Value(QStringLiteral("nume")));
    bind();
    EXPECT_EQ(grid->AutoSizeColumn(), 1);
}

TEST_F(BindingTest, WithoutRecordSelectorColumnsStartAtGridColumnZero) {
    grid->setRecordSelector(false);
    bind();
    EXPECT_EQ(fx()->FixedCols(), 0);
    EXPECT_EQ(fx()->Cols(), 6);
    EXPECT_EQ(grid->Columns()->Item(0)->FlexCol(), 0);
    EXPECT_EQ(text(0, 0), QStringLiteral("Marca"));
    EXPECT_EQ(text(1, 1), QStringLiteral("Abel"));
    grid->setRecordSelector(true);
    EXPECT_EQ(fx()->Cols(), 7);
    EXPECT_EQ(text(1, 2), QStringLiteral("Abel"));
}

}  // namespace
}  // namespace lattora::gridtest
