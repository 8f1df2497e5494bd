// The members of a column plan of the extended statements (ExtinsPlan.h): a
// member's cell, caption, fields, number pictures and alignment, and the plan that
// lists them, for the plans' builders (ExtinsPlanParts.h) and the writers alike.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace stravon {
class DBRecordset;
}

namespace corvalt::lists::modLsStPl::extins {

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

}  // namespace corvalt::lists::modLsStPl::extins
