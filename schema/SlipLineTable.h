// The lines a pay slip can hold, each defined once: the line view it belongs to, its
// place in the slip (nrOrdine), its line type (the tens digit is the number of texts),
// its five texts as SQL expressions over the month's pay record, when it appears and
// the slips it belongs to. The slip steps (StepsSlips.cpp) make both the line views and
// the statements that fill a month's slip lines from this one table, so that what the
// layouts measure is what is printed.
#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace corvalt::schema::sliplines {

// The slips a line belongs to.
enum SlipKind : int {
    kMonthly = 1,
    kExtended = 2,
    kClient = 4,
    kAdvance = 8,
    kBonus1 = 16,
    kBonus2 = 32,
    kIncentives = 64,
    kLeaveBonus = 128,
    kHolidayBonus = 256,
    kAnnualBonus = 512,
};

// One line of a slip. The texts name the aliases of the statement the line is read
// by: P the month row (p[Arh]Corvalt), E its extension (p[Arh]Extensii), Pn the
// personal record, CL the month's parameters, CX its calculation switches
// (p[Arh]CfgExt), SB the pay components, LM and FN
// the work place and the function, U the unit's row.
struct LineDef {
    QString view;  // "0080" for V_Fluturari_L0080
    int nrOrdine;
    int tipLinie;
    QStringList texts;  // 1 to 5 SQL expressions; the rest are empty texts
    QString when;       // the condition the month row must meet, empty for every row
    bool detailedOnly = false;
    // Texts (by index) left empty in the standard model: the quantities behind an amount.
    std::vector<int> detailTexts = {};
    int slips = kMonthly | kExtended | kClient;
};

// Every line of every slip, in the order of the views and their places.
const std::vector<LineDef>& SlipLineTable();

}  // namespace corvalt::schema::sliplines
