// What the column plans of the four-row and the five-row extended statements are
// built from: reading the configuration's values as numbers and texts, the fields of
// a record, the server-named captions, and the builder that appends the members in
// order and moves the cursor of the slots' cycle.
#pragma once

#include <QString>

#include <functional>
#include <initializer_list>
#include <utility>

#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "data/RoutineRegistry.h"
#include "lists/statements/ExtinsMembers.h"
#include "platform/value/Format.h"
#include "platform/value/Value.h"
#include "shell/Globals.h"

namespace corvalt::lists::modLsStPl::extins::parts {

using corvalt::Value;

inline double n(const Value& v) { return v.isNull() || v.isEmpty() ? 0.0 : v.toDouble(); }
inline double n(int16_t v) { return v; }
inline double n(int32_t v) { return v; }
inline double n(double v) { return v; }
inline double n(corvalt::Currency v) { return v.toDouble(); }

inline int32_t bits(const Value& v) { return v.isNull() || v.isEmpty() ? 0 : v.toInt32(); }

inline QString text(const Value& v) { return v.isNull() || v.isEmpty() ? QString() : v.toText(); }

inline Value field(stravon::DBRecordset& rs, const QString& name) { return rs.Fields()->Item(Value(name))->Value(); }

// The caption of a rate's slot: the rate in "#0.00" between the word and "%".
inline QString rate(const QString& head, const Value& v) {
    return head + corvalt::Format(v, QStringLiteral("#0.00")) + "%";
}

inline std::function<QString()> fixedText(const QString& t) {
    return [t] { return t; };
}

inline Expr f(std::initializer_list<const char*> plus, std::initializer_list<const char*> minus = {}) {
    Expr e;
    for (const char* s : plus) e.plus << QLatin1String(s);
    for (const char* s : minus) e.minus << QLatin1String(s);
    return e;
}

// The name at position `code` of a parsed code-name list; "" beyond its end.
inline QString nameAt(const ValueMatrix& list, int32_t code) {
    if (code < 0 || code >= list.cols() || list.rows() < 2) return QString();
    return text(list(1, code));
}

// A caption that the client's database may name through its own function; a
// function that answers Null gives the empty text.
QString captionOf(const QString& function, const stravon::RoutineArgs& args, const QString& fallback);

// Appends the members in order. The slots run through rows top..bottom of a pair
// of columns, then on to the top row of the next pair.
class Builder {
public:
    explicit Builder(Plan& p) : p_(p) {}

    Member& fixed(int row, int col, int last, std::function<QString()> caption, int captionAlign, Expr expr) {
        Member m;
        m.row = row;
        m.col = col;
        m.last = last;
        m.caption = std::move(caption);
        m.captionAlign = captionAlign;
        m.expr = std::move(expr);
        p_.members.push_back(std::move(m));
        return p_.members.back();
    }

    void startCycle(int firstCol, int firstRow, int top, int bottom) {
        r_ = firstRow;
        c_ = firstCol;
        top_ = top;
        bottom_ = bottom;
    }

    // The next slot: caption over two columns at the cursor, value and total below it.
    Member& slot(std::function<QString()> caption, Expr expr, int captionAlign = -1) {
        Member& m = fixed(r_, c_, c_ + 1, std::move(caption), captionAlign, std::move(expr));
        ++p_.slotCount;
        p_.lastSlotCol = c_ + 1;
        if (r_ == bottom_) {
            r_ = top_;
            c_ += 2;
        } else {
            ++r_;
        }
        return m;
    }

private:
    Plan& p_;
    int r_ = 3;
    int c_ = 0;
    int top_ = 2;
    int bottom_ = 4;
};

// The identity cells of rows 2 to 4 (employment and contract type, deductions,
// hours worked, class and grade, salary for the hours worked), the same in both
// layouts but for the class caption.
void AppendIdentity(Builder& b, bool five, long nrClasa, long nrGradatie);

// The slots' cycle from the builder's cursor, in the order of the header's table,
// with the captions of the four-row or of the five-row layout.
void AppendSlots(Builder& b, bool five);

}  // namespace corvalt::lists::modLsStPl::extins::parts
