// The column plans of the extended statements as tables of members: each member of
// rows 2 to 4 (2 to 5 in the five-row layout) has its cell (row, first and last
// column), its caption, the
// fields whose value (or level sum) it shows, its number pictures and its alignment.
// The header writes the captions, the person block the values of a person's row, the
// level block the level sums, all from the same table, so that a value cannot land
// away from its caption. Only the members whose conditions hold are in the table.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace stravon {
class DBRecordset;
}

namespace modLsStPl::extins {

inline const QString kAmount = QStringLiteral("###########0");

// The fields a value adds up, and those it takes away.
struct Expr {
    QStringList plus;
    QStringList minus;
    bool empty() const { return plus.isEmpty(); }
};

struct Member {
    int row = 0;   // 2 to 4, or 2 to 5
    int col = 0;   // first column
    int last = 0;  // last column (col when one column wide)
    // The header's caption; null when the header writes none here.
    std::function<QString()> caption;
    int captionAlign = -1;  // -1: no alignment call
    // The person's value: the fields' value in personPic, or personText.
    Expr expr;
    QString personPic = kAmount;
    int personAlign = 2;
    bool person = true;
    std::function<QString(stravon::DBRecordset&)> personText;
    // The total: the level sums of the fields in levelPic ("" for the sum itself).
    QString levelPic = kAmount;
    bool level = true;
    // Where the total adds up other fields than the person's value.
    std::optional<Expr> levelExpr;
    // The total's cell aligned but left empty.
    bool levelBlank = false;
    // The value made a whole number (halves to even) before the picture.
    bool whole = false;
};

struct Plan {
    int firstSlotCol = 0;  // column of "ZBLNp", first column of the slots
    int slotCount = 0;  // cycle members, "RestPlata" included
    int lastSlotCol = 0;
    std::vector<Member> members;
};

// The plan for the configuration, window choices and switches in force. nrClasa and
// nrGradatie are the month's counts of rows with a class, resp. a grade.
Plan BuildPlan4R(bool isBz, bool isBzEf, long nrClasa, long nrGradatie);

// The same for the five-row layout.
Plan BuildPlan5R(bool isBz, bool isBzEf, bool oreRealizari, long nrClasa, long nrGradatie);

// The server-named caption of a field (Corvalt_NumeCampStatPlata), else `fallback`.
QString ServerCaption(const QString& field, const QString& fallback);

}  // namespace modLsStPl::extins
