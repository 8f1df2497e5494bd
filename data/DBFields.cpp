/*
 * Keeps a recordset's columns in two containers that must stay in step: a list that gives
 * collection order and a map that finds a field by name. A field's Index is a third, separate
 * number taken from a counter, so position and Index can differ once fields are removed or moved.
 * Adding and removing change both containers, while Move reorders the list alone. Lookups first
 * decide whether their argument is a position or a key, then read the matching container.
 */
#include "data/DBFields.h"

#include <QChar>

#include <cmath>

#include "data/DBProperties.h"
#include "platform/value/Error.h"

namespace stravon {

namespace {

// The errors of a keyed collection, numbered as the original collections numbered them.
[[noreturn]] void raiseSubscriptOutOfRange() {
    throw corvalt::Error(9, QStringLiteral("Stravon"), QStringLiteral("Subscript out of range"));
}
[[noreturn]] void raiseUnknownKey() {
    throw corvalt::Error(5, QStringLiteral("Stravon"), QStringLiteral("Invalid procedure call or argument"));
}

// A text that may read as a number starts with one of these (after blanks); every
// other key is looked up by name without the cost of a numeric parse.
bool mayBeNumber(const QString& s) {
    for (QChar c : s) {
        if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) continue;
        // Only the first non-blank character is judged, so "2nd" passes here; Item and positionOf
        // still ask IsNumericIndex before treating a text as a position.
        return c.isDigit() || c == QLatin1Char('-') || c == QLatin1Char('+') || c == QLatin1Char('.') ||
               c == QLatin1Char(',');
    }
    return false;
}

// The 0-based position a numeric index addresses (rounded as the collections round).
double positionValue(const corvalt::Value& v) {
    if (v.isString()) {
        QString text = v.toText().trimmed();
        text.replace(QLatin1Char(','), QLatin1Char('.'));
        // In the default rounding mode a half goes to the even neighbour: "2,5" is read as 2.5 and
        // gives position 2, "3,5" gives 4.
        return std::nearbyint(text.toDouble());
    }
    // True counts as -1, which no collection holds, so Item raises 9 and positionOf returns -1;
    // False addresses the first field.
    if (v.isBoolean()) return v.toBool() ? -1 : 0;
    return std::nearbyint(v.toDouble());
}

}  // namespace

// Must agree with CaseInsensitiveEqual: names that differ only in case have to land in the same
// bucket, or the map would miss them. ASCII letters are folded by arithmetic, and the slower
// Unicode folding runs only for other characters.
size_t DBFields::CaseInsensitiveHash::operator()(const QString& s) const noexcept {
    size_t h = 1469598103934665603ull;
    for (QChar c : s) {
        char16_t u = c.unicode();
        if (u < 128) {
            if (u >= 'A' && u <= 'Z') u = char16_t(u + ('a' - 'A'));
        } else {
            u = c.toCaseFolded().unicode();
        }
        h ^= size_t(u);
        h *= 1099511628211ull;
    }
    return h;
}

std::shared_ptr<DBFields> DBFields::create(DBRecordset* recordset) {
    return std::shared_ptr<DBFields>(new DBFields(recordset));
}

DBFields::~DBFields() {
    // Callers may still hold shared pointers to the fields, so their back-pointers are cleared
    // before the collection goes.
    setRecordset(nullptr);
}

void DBFields::setRecordset(DBRecordset* recordset) {
    recordset_ = recordset;
    for (auto& f : items_) f->setRecordset(recordset);
}

std::shared_ptr<DBField> DBFields::AddField(const QString& Name, const QString& BaseName,
                                            const QString& TableName, const QString& Caption,
                                            int32_t DataType, int16_t Size, int16_t Precision, bool AllowNull,
                                            const corvalt::Value& DefaultValue, bool isPk, bool ReadOnly,
                                            bool Visible, int32_t MapTo, const QString& FormatString,
                                            const QString& InputMask, const QString& UsrMsg,
                                            const QString& ValidRule, const QString& ValidText, int32_t Style,
                                            const QString& StyleData, const QString& Custom) {
    QString key = Name;
    // The suffix is always added to the requested name: with Amt and Amt_1 present, another Amt
    // becomes Amt_2, not Amt_1_1. The map would silently ignore a duplicate key, so the name must
    // be unique before the field is stored.
    for (int n = 1; byName_.count(key) != 0; ++n) key = Name + QLatin1Char('_') + QString::number(n);

    std::shared_ptr<DBField> f(new DBField());
    f->name_ = key;
    f->baseName_ = BaseName;
    f->tableName_ = TableName;
    f->caption_ = Caption.isEmpty() ? key : Caption;
    f->dataType_ = DataType;
    f->size_ = Size;
    f->precision_ = Precision;
    f->allowNull_ = AllowNull;
    f->defaultValue_ = DefaultValue;
    f->isPk_ = isPk;
    f->readOnly_ = ReadOnly;
    f->visible_ = Visible;
    f->mapTo_ = MapTo;
    f->formatString_ = FormatString;
    f->inputMask_ = InputMask;
    f->usrMsg_ = UsrMsg;
    f->validRule_ = ValidRule;
    f->validText_ = ValidText;
    f->style_ = Style;
    f->styleData_ = StyleData;
    f->custom_ = Custom;
    f->index_ = counter_;
    f->recordset_ = recordset_;

    ++counter_;
    items_.push_back(f);
    byName_.emplace(f->name_, f);
    return f;
}

std::shared_ptr<DBField> DBFields::Append(const QString& Name, int32_t DataType, int32_t Size,
                                          const QString& Caption) {
    // Clamps instead of letting the narrowing wrap: -1 becomes 0 and 40000 becomes 32767.
    const int16_t size = Size < 0 ? int16_t(0) : int16_t(std::min<int32_t>(Size, INT16_MAX));
    return AddField(Name, Name, QString(), Caption, DataType, size, 0, true, corvalt::Value(), false, false,
                    true, DBFieldMapRegular, QString(), QString(), QString(), QString(), QString(),
                    DBFieldStyleRegular, QString(), QString());
}

DBField* DBFields::find(const QString& name) const noexcept {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second.get();
}

DBField* DBFields::at(int position) const noexcept {
    return position >= 0 && position < int(items_.size()) ? items_[size_t(position)].get() : nullptr;
}

DBField* DBFields::byIndex(int32_t index) const noexcept {
    // While nothing has been removed, moved or renumbered, position equals Index and this answers
    // without a scan. After the middle one of Indexes 0, 1, 2 is removed, Index 2 sits at position
    // 1, so the loop below has to find it.
    if (index >= 0 && index < int32_t(items_.size()) && items_[size_t(index)]->index_ == index)
        return items_[size_t(index)].get();
    for (const auto& f : items_) {
        if (f->index_ == index) return f.get();
    }
    return nullptr;
}

void DBFields::adoptIndex(DBField& field, int32_t index) {
    field.index_ = index;
    // Keeps the counter above each adopted Index: adopting 7 while the counter is 3 raises it to
    // 8, and adopting 1 leaves it at 3. Uniqueness is not checked here, so the caller must choose
    // an Index that no other field holds.
    counter_ = std::max(counter_, index + 1);
}

int DBFields::positionOfKey(const QString& key) const noexcept {
    const DBField* f = find(key);
    if (!f) return -1;
    // The map yields the field but not its place, so the list is scanned for the same pointer.
    for (size_t i = 0; i < items_.size(); ++i) {
        if (items_[i].get() == f) return int(i);
    }
    return -1;
}

int DBFields::positionOf(const corvalt::Value& IndexOrKey) const noexcept {
    // The function is noexcept, so an exception from converting the value is turned into "not
    // found".
    try {
        if (IndexOrKey.isNumeric() || IndexOrKey.isBoolean() ||
            (IndexOrKey.isString() && mayBeNumber(IndexOrKey.toText()) && IsNumericIndex(IndexOrKey))) {
            const double p = positionValue(IndexOrKey);
            return p >= 0 && p < double(items_.size()) ? int(p) : -1;
        }
        return positionOfKey(IndexOrKey.toText());
    } catch (...) {
        return -1;
    }
}

const std::shared_ptr<DBField>& DBFields::Item(int position) const {
    if (position < 0 || position >= int(items_.size())) raiseSubscriptOutOfRange();
    return items_[size_t(position)];
}

const std::shared_ptr<DBField>& DBFields::byKey(const QString& key) const {
    auto it = byName_.find(key);
    if (it == byName_.end()) raiseUnknownKey();
    return it->second;
}

const std::shared_ptr<DBField>& DBFields::Item(const QString& IndexOrKey) const {
    // A plain name goes straight to the map without building a Value; only a possible number takes
    // the longer route.
    if (!mayBeNumber(IndexOrKey)) return byKey(IndexOrKey);
    return Item(corvalt::Value(IndexOrKey));
}

const std::shared_ptr<DBField>& DBFields::Item(const corvalt::Value& IndexOrKey) const {
    if (IndexOrKey.isNumeric() || IndexOrKey.isBoolean() ||
        (IndexOrKey.isString() && mayBeNumber(IndexOrKey.toText()) && IsNumericIndex(IndexOrKey))) {
        const double p = positionValue(IndexOrKey);
        // Written as a negated range test so that NaN, which fails every comparison, is rejected
        // too.
        if (!(p >= 0 && p < double(items_.size()))) raiseSubscriptOutOfRange();
        return items_[size_t(p)];
    }
    return byKey(IndexOrKey.toText());
}

void DBFields::Remove(const corvalt::Value& IndexOrKey) {
    // Holds its own pointer, not the reference Item returns: that reference may point into the
    // list being erased from, and the name passed to the map's erase belongs to the field.
    const std::shared_ptr<DBField> f = Item(IndexOrKey);
    byName_.erase(f->Name());
    for (auto it = items_.begin(); it != items_.end(); ++it) {
        if (*it == f) {
            items_.erase(it);
            break;
        }
    }
}

void DBFields::Move(const QString& ItemKey, const QString& BeforeKey, const QString& AfterKey) {
    const int from = positionOfKey(ItemKey);
    if (from < 0) raiseUnknownKey();
    const QString& anchorKey = BeforeKey.isEmpty() ? AfterKey : BeforeKey;
    // The anchor is checked before the list is touched, so an unknown key leaves the order
    // unchanged.
    if (positionOfKey(anchorKey) < 0) raiseUnknownKey();
    std::shared_ptr<DBField> f = items_[size_t(from)];
    items_.erase(items_.begin() + from);
    // Looked up again because the erase shifts later fields down by one. Moving A after C in A B C
    // D leaves B C D with C at 1, so A is inserted at 2, giving B C A D.
    int anchor = positionOfKey(anchorKey);
    if (anchor < 0) {  // the field was its own anchor: put it back where it was
        items_.insert(items_.begin() + from, f);
        return;
    }
    if (BeforeKey.isEmpty()) ++anchor;
    items_.insert(items_.begin() + anchor, f);
}

}  // namespace stravon
