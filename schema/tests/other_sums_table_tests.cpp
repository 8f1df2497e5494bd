// The table of the pay elements of "Alte sume" (schema/OtherSums.h) against the slips'
// lines and itself: a new row whose slip line would stand where another line stands, or
// whose column, box or label another row has, fails here before any slip or window shows it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "schema/OtherSums.h"
#include "schema/SlipLines.h"

namespace corvalt::schema {

namespace {

// Two lines of one view at one place, on a slip both are on: the second would stand
// where the first stands.
TEST(OtherSumsTable, EverySlipLineHasAPlaceOfItsOwn) {
    std::map<std::pair<QString, int>, std::vector<SlipLinePlace>> at;
    for (const SlipLinePlace& l : SlipLinePlaces()) at[{l.view, l.order}].push_back(l);
    for (const auto& [place, held] : at)
        for (size_t i = 0; i < held.size(); ++i)
            for (size_t k = i + 1; k < held.size(); ++k)
                EXPECT_EQ(held[i].slips & held[k].slips, 0)
                    << "V_Fluturari_L" << place.first.toStdString() << " place " << place.second << ": "
                    << held[i].text.toStdString() << " (" << held[i].when.toStdString() << ") and "
                    << held[k].text.toStdString() << " (" << held[k].when.toStdString() << ")";
}

// Each row's column (in its table), box, label and slip label is its own: a second row
// with one of them would save, show or print two elements as one.
TEST(OtherSumsTable, EveryRowHasAColumnABoxALabelAndASlipLabelOfItsOwn) {
    std::set<std::string> columns, boxes, labels, slipLabels;
    for (const OtherSum& e : kOtherSums) {
        EXPECT_TRUE(columns.insert(std::string(MonthTableName(e.table)) + "." + e.column).second) << e.column;
        EXPECT_TRUE(boxes.insert(e.box).second) << e.column << ": " << e.box;
        EXPECT_TRUE(labels.insert(e.label).second) << e.column << ": " << e.label;
        EXPECT_TRUE(slipLabels.insert(e.slipLabel).second) << e.column << ": " << e.slipLabel;
    }
}

// The window's places with the other rights and with the aids are those of the elements
// it had before the table (step 0): an element added since stands at the end, and the
// rows added since follow the order of their steps, so that a new one, added after the
// others, moves no box of the window.
TEST(OtherSumsTable, AnElementAddedSinceStandsAfterEveryOtherBox) {
    int lastStep = 0;
    for (const OtherSum& e : kOtherSums) {
        if (e.step == 0) continue;
        EXPECT_EQ(int(e.place), int(WindowPlace::End)) << e.column << " (step slips." << e.step << ")";
        EXPECT_GE(e.step, lastStep) << e.column << ": a row added before a later one";
        lastStep = e.step;
    }
}

}  // namespace

}  // namespace corvalt::schema
