// The items of the combo box's list: their texts in the list control and their
// IDs beside them, read from and written as "0-Nu;1-Da" (items separated by
// ";", each an ID, "-" and the text).
#pragma once

#include <QComboBox>
#include <QFontMetrics>
#include <QString>

#include <vector>

#include "platform/value/Value.h"

namespace fernholt {

// Empties the list and the IDs and fills them from the text; a part without "-"
// gives no item, an empty ID is Null.
void fillListItems(QComboBox* list, std::vector<corvalt::Value>& ids, const QString& text);
// The items as text, each ID beside its item's text.
QString listItemsText(const QComboBox* list, const std::vector<corvalt::Value>& ids);
// The position of the first of the list's `count` items with that ID (Null finds a
// Null ID); -1 when none.
int itemOfID(const std::vector<corvalt::Value>& ids, int count, const corvalt::Value& id);
// The width of the longest item in those metrics, in pixels.
int longestItemWidth(const QComboBox* list, const QFontMetrics& metrics);

}  // namespace fernholt
