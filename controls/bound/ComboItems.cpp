/*
 * Keeps a list control and a vector of IDs in step, so that position i in one belongs to position
 * i in the other. fillListItems rebuilds both from one text, listItemsText joins them again, and
 * itemOfID looks up a position by ID.
 */
#include "controls/bound/ComboItems.h"

#include <QStringList>

#include <algorithm>

namespace fernholt {

void fillListItems(QComboBox* list, std::vector<corvalt::Value>& ids, const QString& text) {
    list->clear();
    ids.clear();
    // Every part is an item: the list is not cut at any count.
    const QStringList parts = text.split(QLatin1Char(';'));
    for (const QString& part : parts) {
        // Only the first dash splits the part: "1-Da-Nu" gives the ID "1" and the text "Da-Nu".
        const qsizetype dash = part.indexOf(QLatin1Char('-'));
        if (dash < 0) continue;
        const QString id = part.left(dash);
        // The ID goes in before the item, because adding to an empty combo box makes that item
        // current and a slot told of the change may look up its ID.
        ids.push_back(id.isEmpty() ? corvalt::Value::null() : corvalt::Value(id));
        list->addItem(part.mid(dash + 1));
    }
}

QString listItemsText(const QComboBox* list, const std::vector<corvalt::Value>& ids) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i) {
        const corvalt::Value& id = size_t(i) < ids.size() ? ids[size_t(i)] : corvalt::Value();
        out << id.toText() + QLatin1Char('-') + list->itemText(i);
    }
    return out.join(QLatin1Char(';'));
}

int itemOfID(const std::vector<corvalt::Value>& ids, int count, const corvalt::Value& v) {
    for (size_t i = 0; i < ids.size() && int(i) < count; ++i) {
        const corvalt::Value& id = ids[i];
        // Null matches only Null; other IDs compare as text, the form fillListItems stores them
        // in.
        if (v.isNull() ? id.isNull() : (!id.isNull() && id.toText() == v.toText())) return int(i);
    }
    return -1;
}

int longestItemWidth(const QComboBox* list, const QFontMetrics& metrics) {
    int longest = 0;
    for (int i = 0; i < list->count(); ++i) longest = std::max(longest, metrics.horizontalAdvance(list->itemText(i)));
    return longest;
}

}  // namespace fernholt
