/*
 * Reads and writes the members of the three box controls through fixed tables of getters and
 * setters. The control's class picks a table, and a row's position plus kDispatchBase is its
 * identifier, so the row order is part of the interface. GetMember and LetMember turn a name into
 * an identifier with DispatchId and pass it to Invoke, which picks the table again, checks what
 * the row allows and runs it. A refused request ends in a corvalt::Error exception.
 */
#include "controls/text/TextDispatch.h"

#include <QWidget>

#include <functional>

#include "controls/text/TextDate.h"
#include "controls/text/TextNrFormat.h"
#include "controls/text/TextTime.h"
#include "platform/value/Error.h"

namespace zenthor {

using corvalt::Value;

namespace {

using Args = std::vector<Value>;
using Getter = std::function<Value(TextFrame&, const Args&)>;
using Setter = std::function<void(TextFrame&, const Value&)>;

// One row of a table. An empty get marks a member that cannot be reached by value, and Invoke then
// refuses it in both directions; an empty let alone makes it read-only.
struct Member {
    const char* name;
    Getter get;
    Setter let;  // empty: read only
};

// The cast is unchecked. It holds because membersOf chose the table by the class of the same
// control; a row put into another class's table would break that.
template <class T>
T& as(TextFrame& f) {
    return static_cast<T&>(f);
}

// Optional text argument: a missing, empty or null Value gives the fallback, so a caller can skip
// aMsg and still pass aDescr. With two arguments, index 2 fails the size test and a[2] is never
// touched.
QString text(const Args& a, size_t i, const QString& fallback) {
    return a.size() > i && !a[i].isEmpty() && !a[i].isNull() ? a[i].toText() : fallback;
}

// The members every box has, by name.
Member shared(const char* name) {
    // A name with no branch below, such as Font, comes back with both functions empty. The row
    // still takes its place, so MemberNames lists it and the members after it keep their numbers.
    const QString n = QLatin1String(name);
    if (n == QLatin1String("Style"))
        return {name, [](TextFrame& f, const Args&) { return Value(int32_t(f.Style())); },
                [](TextFrame& f, const Value& v) { f.setStyle(BoxStyleConst(v.toInt32())); }};
    if (n == QLatin1String("Pasare"))
        return {name, [](TextFrame& f, const Args&) { return Value(int32_t(f.Pasare())); },
                [](TextFrame& f, const Value& v) { f.setPasare(BirdConstants(v.toInt32())); }};
    if (n == QLatin1String("Mark"))
        return {name, [](TextFrame& f, const Args&) { return Value(f.Mark()); },
                [](TextFrame& f, const Value& v) { f.setMark(v.toText()); }};
    if (n == QLatin1String("Locked"))
        return {name, [](TextFrame& f, const Args&) { return Value(f.Locked()); },
                [](TextFrame& f, const Value& v) { f.setLocked(v.toBool()); }};
    if (n == QLatin1String("ForeColor"))
        return {name, [](TextFrame& f, const Args&) { return Value(corvalt::widgets::storedColor(f.ForeColor())); },
                [](TextFrame& f, const Value& v) { f.setForeColor(corvalt::widgets::colorFromStored(v.toInt32())); }};
    if (n == QLatin1String("BackColor"))
        return {name, [](TextFrame& f, const Args&) { return Value(corvalt::widgets::storedColor(f.BackColor())); },
                [](TextFrame& f, const Value& v) { f.setBackColor(corvalt::widgets::colorFromStored(v.toInt32())); }};
    // TextFrame::setEnabled hides the one of QWidget, and the TextFrame& parameter makes this call
    // reach it, so the bracket lines are recoloured too.
    if (n == QLatin1String("Enabled"))
        return {name, [](TextFrame& f, const Args&) { return Value(f.Enabled()); },
                [](TextFrame& f, const Value& v) { f.setEnabled(v.toBool()); }};
    if (n == QLatin1String("BorderStyle"))
        return {name, [](TextFrame& f, const Args&) { return Value(int32_t(f.BorderStyle())); },
                [](TextFrame& f, const Value& v) { f.setBorderStyle(BoxBorderStyleConst(v.toInt32())); }};
    if (n == QLatin1String("Appearance"))
        return {name, [](TextFrame& f, const Args&) { return Value(int32_t(f.Appearance())); },
                [](TextFrame& f, const Value& v) { f.setAppearance(BoxAppearanceConst(v.toInt32())); }};
    // Font is an object: the caller reaches it through the control.
    return {name, nullptr, nullptr};
}

// VisibleFlag is no member of TextFrame, so the row is made for each class through as<T>.
template <class T>
Member visible() {
    return {"Visible", [](TextFrame& f, const Args&) { return Value(as<T>(f).VisibleFlag()); },
            [](TextFrame& f, const Value& v) { as<T>(f).setVisibleFlag(v.toBool()); }};
}

// The date's and the time's own members, then the frame's from Style to Appearance.
std::vector<Member> withFrame(std::vector<Member> own) {
    // This order fixes identifiers: a name inserted or moved here renumbers the rows after it in
    // both tables. The date has four rows of its own, so Style is member 4 there; the time has
    // five, so it is member 5.
    for (const char* name : {"Style", "Pasare", "Mark", "Locked", "ForeColor", "Font", "Enabled", "BackColor",
                             "BorderStyle", "Appearance"})
        own.push_back(shared(name));
    return own;
}

const std::vector<Member>& dateMembers() {
    static const std::vector<Member> m = withFrame({
        {"GetDate",
         [](TextFrame& f, const Args& a) {
             // With no arguments aWithMsg is False; a[0] is read only after the empty check.
             return Value(as<TextDate>(f).GetDate(!a.empty() && a[0].toBool(),
                                                  text(a, 1, QStringLiteral("Data este incorecta ...")),
                                                  text(a, 2, QString())));
         },
         nullptr},
        {"CDateYMD", [](TextFrame& f, const Args&) { return Value(as<TextDate>(f).CDateYMD()); },
         [](TextFrame& f, const Value& v) { as<TextDate>(f).setCDateYMD(v.toText()); }},
        {"GetCDateYMD", [](TextFrame& f, const Args&) { return Value(as<TextDate>(f).GetCDateYMD()); }, nullptr},
        visible<TextDate>(),
    });
    return m;
}

const std::vector<Member>& timeMembers() {
    static const std::vector<Member> m = withFrame({
        {"GetTime",
         [](TextFrame& f, const Args& a) {
             return as<TextTime>(f).GetTime(!a.empty() && a[0].toBool(),
                                            text(a, 1, QStringLiteral("Timp incorect ...")), text(a, 2, QString()));
         },
         nullptr},
        {"CTimeHMS", [](TextFrame& f, const Args&) { return Value(as<TextTime>(f).CTimeHMS()); },
         [](TextFrame& f, const Value& v) { as<TextTime>(f).setCTimeHMS(v.toText()); }},
        {"GetCTimeHMS", [](TextFrame& f, const Args&) { return Value(as<TextTime>(f).GetCTimeHMS()); }, nullptr},
        {"WithSeconds", [](TextFrame& f, const Args&) { return Value(as<TextTime>(f).WithSeconds()); },
         [](TextFrame& f, const Value& v) { as<TextTime>(f).setWithSeconds(v.toBool()); }},
        visible<TextTime>(),
    });
    return m;
}

const std::vector<Member>& numberMembers() {
    using N = TextNrFormat;
    // Written out in full because the frame's members lie between the box's own: Text is 0, Style
    // 1, SelectOnEntry 2 and Alignment 17. Style is 4 in the date's table, so an identifier has a
    // meaning only together with the control's class.
    static const std::vector<Member> m = {
        {"Text", [](TextFrame& f, const Args&) { return Value(as<N>(f).Text()); },
         [](TextFrame& f, const Value& v) { as<N>(f).setText(v.toText()); }},
        shared("Style"),
        {"SelectOnEntry", [](TextFrame& f, const Args&) { return Value(as<N>(f).SelectOnEntry()); },
         [](TextFrame& f, const Value& v) { as<N>(f).setSelectOnEntry(v.toBool()); }},
        shared("Pasare"),
        {"NumberOnly", [](TextFrame& f, const Args&) { return Value(as<N>(f).NumberOnly()); },
         [](TextFrame& f, const Value& v) { as<N>(f).setNumberOnly(v.toBool()); }},
        {"MaxLength", [](TextFrame& f, const Args&) { return Value(as<N>(f).MaxLength()); },
         [](TextFrame& f, const Value& v) { as<N>(f).setMaxLength(v.toInt16()); }},
        shared("Mark"),
        shared("Locked"),
        {"FormatString", [](TextFrame& f, const Args&) { return Value(as<N>(f).FormatString()); },
         [](TextFrame& f, const Value& v) { as<N>(f).setFormatString(v.toText()); }},
        shared("ForeColor"),
        shared("Font"),
        shared("Enabled"),
        {"DecimalPlaces", [](TextFrame& f, const Args&) { return Value(as<N>(f).DecimalPlaces()); },
         [](TextFrame& f, const Value& v) { as<N>(f).setDecimalPlaces(v.toInt16()); }},
        shared("BackColor"),
        shared("BorderStyle"),
        shared("Appearance"),
        {"AllowNegative", [](TextFrame& f, const Args&) { return Value(as<N>(f).AllowNegative()); },
         [](TextFrame& f, const Value& v) { as<N>(f).setAllowNegative(v.toBool()); }},
        {"Alignment", [](TextFrame& f, const Args&) { return Value(as<N>(f).Alignment()); },
         [](TextFrame& f, const Value& v) { as<N>(f).setAlignment(v.toInt16()); }},
    };
    return m;
}

const char* const kSource = "Zenthor";

[[noreturn]] void noMember(const QString& what) {
    throw corvalt::Error(438, QLatin1String(kSource),
                         QStringLiteral("Object doesn't support this property or method (") + what +
                             QLatin1Char(')'));
}

// qobject_cast gives null for a null pointer, so a null control falls through to the last line and
// is reported as "Nothing" instead of being dereferenced.
const std::vector<Member>& membersOf(const QWidget* control) {
    if (qobject_cast<const TextDate*>(control)) return dateMembers();
    if (qobject_cast<const TextTime*>(control)) return timeMembers();
    if (qobject_cast<const TextNrFormat*>(control)) return numberMembers();
    noMember(control ? QString::fromLatin1(control->metaObject()->className()) : QStringLiteral("Nothing"));
}

}  // namespace

std::vector<QString> MemberNames(const QWidget* control) {
    std::vector<QString> names;
    for (const Member& m : membersOf(control)) names.push_back(QLatin1String(m.name));
    return names;
}

// Searches from the front and returns the position of the first match: "cdateymd" on a date box
// matches row 1 and gives 0x68030001. Font is found too, though Invoke refuses it.
int32_t DispatchId(const QWidget* control, const QString& member) {
    const auto& members = membersOf(control);
    for (size_t n = 0; n < members.size(); ++n)
        if (member.compare(QLatin1String(members[n].name), Qt::CaseInsensitive) == 0)
            return kDispatchBase + int32_t(n);
    noMember(member);
}

Value Invoke(QWidget* control, int32_t dispId, InvokeKind kind, const std::vector<Value>& args) {
    const auto& members = membersOf(control);
    const int32_t n = dispId - kDispatchBase;
    // Both ends are checked before indexing. The date table has 14 rows, so 0x6803000D is its last
    // identifier and 0x6803000E raises 438, with the identifier in hexadecimal in the message.
    if (n < 0 || size_t(n) >= members.size()) noMember(QString::number(dispId, 16));
    const Member& m = members[size_t(n)];
    auto& frame = *static_cast<TextFrame*>(control);
    if (kind == InvokeKind::Get) {
        if (!m.get) noMember(QLatin1String(m.name));
        return m.get(frame, args);
    }
    // The order of the checks decides the error: Font gives 438, GetDate gives 383 even without
    // arguments, and only a writable member gets as far as 450.
    if (!m.get) noMember(QLatin1String(m.name));
    if (!m.let)
        throw corvalt::Error(383, QLatin1String(kSource),
                             QStringLiteral("Property is read-only (") + QLatin1String(m.name) + QLatin1Char(')'));
    if (args.empty()) throw corvalt::Error(450, QLatin1String(kSource), QStringLiteral("Wrong number of arguments"));
    m.let(frame, args[0]);
    return Value();
}

Value GetMember(QWidget* control, const QString& member, const std::vector<Value>& args) {
    return Invoke(control, DispatchId(control, member), InvokeKind::Get, args);
}

void LetMember(QWidget* control, const QString& member, const Value& value) {
    Invoke(control, DispatchId(control, member), InvokeKind::Let, {value});
}

}  // namespace zenthor
