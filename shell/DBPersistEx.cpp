/*
 * Builds recordsets from text definitions and writes them back. DBRstCreate picks the reader by
 * the text's start: "x07" goes to the compact DBRstCreate07, the rest to the XML reader behind
 * Res2Rst_. Given a connection, both run the statement and then dress the fields it returned; the
 * XML reader also works without one, making the fields itself. Rst2Res writes the XML, with
 * WrapCData guarding texts that reading would alter. GetSQLStatement and SetSQLStatement treat the
 * XML as plain text, so a statement can be swapped before it is run. Two hooks are installed at
 * load, for the bound controls and the grids.
 */
#include "shell/DBPersistEx.h"

#include "controls/grid/GridSort.h"

#include <QLocale>
#include <QStringList>

#include <pugixml.hpp>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>

#include "controls/bound/RstUtils.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBProperties.h"
#include "data/DBRecordset.h"
#include "platform/value/Error.h"
#include "platform/value/Value.h"
#include "shell/Globals.h"

namespace corvalt::shell {

using corvalt::Value;
using stravon::DBConnection;
using stravon::DBField;
using stravon::DBRecordset;

namespace DBPersistEx {
namespace {

// What the reader rewrites as "]]" before parsing a definition.
const QString kSpacedBrackets = QStringLiteral("] ]");

const QString kCrLf = QStringLiteral("\r\n");
const QString kSource07 = QStringLiteral("DB_UTILS::DBRstCreate07");
const QString kSourceXml = QStringLiteral("DBPersistEx::Res2Rst_");
// Its tail is the item separator, so a definition must be cut into sections before items; the
// other way round, the cut would fall inside the section separators.
const QString kSectionSep = QStringLiteral("\\\\;");  // two backslashes and a semicolon
const QString kItemSep = QStringLiteral("\\;");       // a backslash and a semicolon
// The number raised when an XML definition does not load.
constexpr int kXmlLoadError = 1003;
// The base added to a server error's number by the compact reader.
constexpr int64_t kObjectErrorBase = -2147221504LL;

// An error that the XML reader passes to its caller without its own log entries.
class DirectError : public corvalt::Error {
public:
    using corvalt::Error::Error;
};

// Splits into at most `max` pieces, the last one holding the rest.
QStringList splitMax(const QString& text, const QString& sep, int max) {
    // The limit leaves later separators in the last piece: "a\;b\;c" with `max` 2 gives "a" and
    // "b\;c". An empty text gives one empty piece, so the list is never empty.
    QStringList out;
    qsizetype from = 0;
    while (out.size() < max - 1) {
        const qsizetype at = text.indexOf(sep, from);
        if (at < 0) break;
        out << text.mid(from, at - from);
        from = at + sep.size();
    }
    out << text.mid(from);
    return out;
}

// ---- conversions of the compact form's texts (English conventions) ----

bool textToBool(const QString& text, bool& out) {
    // A number counts by being zero or not, so "-1" and "0.5" are true. A text that is neither
    // word nor number, an empty one too, returns false and leaves `out` alone.
    const QString t = text.trimmed();
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) return out = true, true;
    // The comma stores the value and then returns true, for "converted", though the value itself
    // is false.
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) return out = false, true;
    bool ok = false;
    const double d = QLocale::c().toDouble(t, &ok);
    if (!ok) return false;
    out = d != 0;
    return true;
}

// Reads a whole number by way of a double, so "3.0" and "2.5" are accepted. The bounds must be
// exact in a double, as the 16-bit and 32-bit ones are.
bool textToInt(const QString& text, int64_t lo, int64_t hi, int64_t& out) {
    bool ok = false;
    const double d = QLocale::c().toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(d)) return false;
    // Rounding comes before the range test: for 16 bits "32767.4" becomes 32767 and passes,
    // "32767.5" becomes 32768 and is refused.
    const double r = std::nearbyint(d);  // halves to even
    if (r < double(lo) || r > double(hi)) return false;
    out = int64_t(r);
    return true;
}

bool textToInt16(const QString& text, int16_t& out) {
    int64_t v = 0;
    if (!textToInt(text, INT16_MIN, INT16_MAX, v)) return false;
    out = int16_t(v);
    return true;
}

bool textToInt32(const QString& text, int32_t& out) {
    int64_t v = 0;
    if (!textToInt(text, INT32_MIN, INT32_MAX, v)) return false;
    out = int32_t(v);
    return true;
}

// ---- the members a compact definition may address ----
// Only these are applied; a name outside the lists has no effect.

using FieldSetter = std::function<bool(DBField&, const QString&)>;
using FieldMethod = std::function<bool(DBField&, const QStringList&)>;
using RstSetter = std::function<bool(DBRecordset&, const QString&)>;
using RstMethod = std::function<bool(DBRecordset&, const QStringList&)>;

// Keys must be written in lower case, because the name sought is lowered first. The pointer leads
// into the map itself, so the map has to outlive it, as the static ones below do.
template <typename Map>
const typename Map::mapped_type* lookUp(const Map& map, const QString& name) {
    const auto it = map.find(name.toLower());
    return it == map.end() ? nullptr : &it->second;
}

// Wraps a member setter so that the text is converted first; when it does not convert, the setter
// is not called and the property keeps its value.
template <typename Obj, typename Setter>
auto boolSetter(Setter s) {
    return [s](Obj& o, const QString& v) {
        bool b = false;
        if (!textToBool(v, b)) return false;
        (o.*s)(b);
        return true;
    };
}

template <typename Obj, typename Setter>
auto int16Setter(Setter s) {
    return [s](Obj& o, const QString& v) {
        int16_t n = 0;
        if (!textToInt16(v, n)) return false;
        (o.*s)(n);
        return true;
    };
}

template <typename Obj, typename Setter>
auto int32Setter(Setter s) {
    return [s](Obj& o, const QString& v) {
        int32_t n = 0;
        if (!textToInt32(v, n)) return false;
        (o.*s)(n);
        return true;
    };
}

// Takes the text as it is, an empty one included: "Caption=" sets an empty caption.
template <typename Obj, typename Setter>
auto textSetter(Setter s) {
    return [s](Obj& o, const QString& v) {
        (o.*s)(v);
        return true;
    };
}

// Built at the first call and kept. The row fixes how a member's text is converted; defaultvalue
// has a lambda of its own because its setter takes a Value.
const std::map<QString, FieldSetter>& fieldSetters() {
    static const std::map<QString, FieldSetter> m = {
        {QStringLiteral("caption"), textSetter<DBField>(&DBField::setCaption)},
        {QStringLiteral("visible"), boolSetter<DBField>(&DBField::setVisible)},
        {QStringLiteral("formatstring"), textSetter<DBField>(&DBField::setFormatString)},
        {QStringLiteral("inputmask"), textSetter<DBField>(&DBField::setInputMask)},
        {QStringLiteral("datatype"), int32Setter<DBField>(&DBField::setDataType)},
        {QStringLiteral("size"), int16Setter<DBField>(&DBField::setSize)},
        {QStringLiteral("allownull"), boolSetter<DBField>(&DBField::setAllowNull)},
        {QStringLiteral("readonly"), boolSetter<DBField>(&DBField::setReadOnly)},
        {QStringLiteral("mapto"), int32Setter<DBField>(&DBField::setMapTo)},
        {QStringLiteral("style"), int32Setter<DBField>(&DBField::setStyle)},
        {QStringLiteral("styledata"), textSetter<DBField>(&DBField::setStyleData)},
        {QStringLiteral("usrmsg"), textSetter<DBField>(&DBField::setUsrMsg)},
        {QStringLiteral("validrule"), textSetter<DBField>(&DBField::setValidRule)},
        {QStringLiteral("validtext"), textSetter<DBField>(&DBField::setValidText)},
        {QStringLiteral("custom"), textSetter<DBField>(&DBField::setCustom)},
        {QStringLiteral("generated"), int16Setter<DBField>(&DBField::setGenerated)},
        {QStringLiteral("tablename"), textSetter<DBField>(&DBField::setTableName)},
        {QStringLiteral("basename"), textSetter<DBField>(&DBField::setBaseName)},
        {QStringLiteral("ispk"), boolSetter<DBField>(&DBField::setisPk)},
        {QStringLiteral("autoincrement"), boolSetter<DBField>(&DBField::setAutoincrement)},
        {QStringLiteral("defaultvalue"),
         [](DBField& f, const QString& v) {
             f.setDefaultValue(Value(v));
             return true;
         }},
    };
    return m;
}

const std::map<QString, FieldMethod>& fieldMethods() {
    static const std::map<QString, FieldMethod> m = {
        {QStringLiteral("addproperty"),
         [](DBField& f, const QStringList& a) {
             if (a.size() < 2) return false;
             return f.AddProperty(a[0], Value(a[1])) != nullptr;
         }},
    };
    return m;
}

const std::map<QString, RstSetter>& rstSetters() {
    static const std::map<QString, RstSetter> m = {
        {QStringLiteral("cacheupdate"), boolSetter<DBRecordset>(&DBRecordset::setCacheUpdate)},
        {QStringLiteral("cursortype"), int32Setter<DBRecordset>(&DBRecordset::setCursorType)},
        {QStringLiteral("visiblerecords"), int32Setter<DBRecordset>(&DBRecordset::setVisibleRecords)},
        {QStringLiteral("bulksize"), int32Setter<DBRecordset>(&DBRecordset::setBulkSize)},
        {QStringLiteral("enablelistener"), boolSetter<DBRecordset>(&DBRecordset::setEnableListener)},
        {QStringLiteral("name"), textSetter<DBRecordset>(&DBRecordset::setName)},
    };
    return m;
}

const std::map<QString, RstMethod>& rstMethods() {
    static const std::map<QString, RstMethod> m = {
        {QStringLiteral("addproperty"),
         [](DBRecordset& r, const QStringList& a) {
             if (a.size() < 2) return false;
             return r.AddProperty(a[0], Value(a[1])) != nullptr;
         }},
        {QStringLiteral("addfieldproperty"),
         [](DBRecordset& r, const QStringList& a) {
             if (a.size() < 3) return false;
             return r.AddFieldProperty(Value(a[0]), a[1], Value(a[2])) != nullptr;
         }},
    };
    return m;
}

// Splits an item's tail at the first "=" or blank: member name, kind and the rest.
// Returns false when the tail has neither.
bool splitMember(const QString& tail, QString& member, bool& isAssignment, QString& rest) {
    // Whichever of '=' and blank comes first decides: "Caption=Nume" is an assignment,
    // "AddProperty Width,120" a call. No blank may stand before '=', since "Caption =Nume" is read
    // as a call, finds no such method and does nothing.
    qsizetype at = -1;
    for (qsizetype i = 0; i < tail.size(); ++i) {
        if (tail[i] == QLatin1Char('=') || tail[i] == QLatin1Char(' ')) {
            at = i;
            break;
        }
    }
    if (at < 0) return false;
    member = tail.left(at);
    isAssignment = tail[at] == QLatin1Char('=');
    rest = tail.mid(at + 1).trimmed();
    return true;
}

// Commas cut with no quoting, the pieces keep their blanks, and those past the fifth are dropped.
// A value cannot hold a comma: "Width,1,5" gives AddProperty the value "1".
QStringList callArguments(const QString& rest) {
    QStringList args = rest.split(QLatin1Char(','));
    while (args.size() > 5) args.removeLast();
    return args;
}

// A line break turns into a blank, so an item may run over several lines; right after a method's
// name the break serves as the separator.
QString cleanItem(QString item) {
    item.replace(kCrLf, QStringLiteral(" "));
    return item.trimmed();
}

// An item is four characters, a field name, a dot and a member: "xxx.Nume.Caption=Numele" sets the
// Caption of Nume. The four are skipped unread.
void applyFieldItem(DBRecordset& rs, const QString& rawItem) {
    const QString item = cleanItem(rawItem);
    // The name starts at position 4, so searching from 5 makes it at least one character long; a
    // dot further inside a name would cut it short.
    const qsizetype dot = item.indexOf(QLatin1Char('.'), 5);
    if (item.size() < 5 || dot < 0) return;
    const QString fieldName = item.mid(4, dot - 4);
    QString member, rest;
    bool assign = false;
    if (!splitMember(item.mid(dot + 1), member, assign, rest)) return;
    // A field that the statement did not return is passed over, and the other items still apply.
    DBField* field = rs.Fields() ? rs.Fields()->find(fieldName) : nullptr;
    if (!field) return;
    if (assign) {
        if (const auto* set = lookUp(fieldSetters(), member)) (*set)(*field, rest);
    } else if (const auto* call = lookUp(fieldMethods(), member)) {
        (*call)(*field, callArguments(rest));
    }
}

void applyRecordsetItem(DBRecordset& rs, const QString& rawItem) {
    const QString item = cleanItem(rawItem);
    if (item.isEmpty()) return;
    QString member, rest;
    bool assign = false;
    if (!splitMember(item, member, assign, rest)) return;
    if (assign) {
        if (const auto* set = lookUp(rstSetters(), member)) (*set)(rs, rest);
    } else if (const auto* call = lookUp(rstMethods(), member)) {
        (*call)(rs, callArguments(rest));
    }
}

// Runs one step of the compact reader; a failing step is ignored.
template <typename F>
void ignoringErrors(F&& f) {
    // Wrapped round one item at a time, so a bad one costs only itself: what earlier items set
    // stays, and later items still run.
    try {
        f();
    } catch (...) {
    }
}

// ---- XML reading ----

// The text of an element: its CDATA sections when it has any, else its plain text.
QString elementText(const pugi::xml_node& node) {
    // Bytes are gathered before decoding and sections joined end to end, which puts a text split
    // by WrapCData together again. Once there is a section, the line breaks and blanks around it
    // do not count.
    QByteArray cdata, plain;
    bool hasCData = false;
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (c.type() == pugi::node_cdata) {
            hasCData = true;
            cdata += c.value();
        } else if (c.type() == pugi::node_pcdata) {
            plain += c.value();
        }
    }
    return QString::fromUtf8(hasCData ? cdata : plain);
}

bool isElement(const pugi::xml_node& node, const char* name) {
    return node.type() == pugi::node_element && std::strcmp(node.name(), name) == 0;
}

template <typename AddFn>
void readProperties(const pugi::xml_node& properties, AddFn add) {
    for (pugi::xml_node p = properties.first_child(); p; p = p.next_sibling()) {
        if (!isElement(p, "Property")) continue;
        // Fresh for each property, so one without a Value gets an empty text and not the previous
        // one's.
        QString name, value;
        for (pugi::xml_node c = p.first_child(); c; c = c.next_sibling()) {
            if (isElement(c, "Name"))
                name = elementText(c);
            else if (isElement(c, "Value"))
                value = elementText(c);
        }
        add(name, value);
    }
}

// Sets what the children name, in their order; a property without a child keeps the value the
// field came with. Rst2Res relies on this when it leaves a property out.
void readField(DBField& field, const pugi::xml_node& node) {
    for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
        if (c.type() != pugi::node_element) continue;
        const QString name = QString::fromUtf8(c.name());
        const QString text = elementText(c);
        const Value v(text);
        if (name == QLatin1String("DataType"))
            field.setDataType(v.toInt32());
        else if (name == QLatin1String("Size"))
            field.setSize(v.toInt16());
        else if (name == QLatin1String("AllowNull"))
            field.setAllowNull(v.toBool());
        else if (name == QLatin1String("Caption"))
            field.setCaption(text);
        else if (name == QLatin1String("Custom"))
            field.setCustom(text);
        else if (name == QLatin1String("DefaultValue"))
            field.setDefaultValue(v);
        else if (name == QLatin1String("FormatString"))
            field.setFormatString(text);
        else if (name == QLatin1String("InputMask"))
            field.setInputMask(text);
        else if (name == QLatin1String("MapTo"))
            field.setMapTo(v.toInt16());
        else if (name == QLatin1String("Properties"))
            readProperties(c,
                           [&](const QString& n, const QString& val) { field.AddProperty(n, Value(val)); });
        else if (name == QLatin1String("Generated"))
            field.setGenerated(v.toInt16());
        else if (name == QLatin1String("ReadOnly"))
            field.setReadOnly(v.toBool());
        else if (name == QLatin1String("Style"))
            field.setStyle(v.toInt16());
        else if (name == QLatin1String("StyleData"))
            field.setStyleData(text);
        else if (name == QLatin1String("UsrMsg"))
            field.setUsrMsg(text);
        else if (name == QLatin1String("ValidRule"))
            field.setValidRule(text);
        else if (name == QLatin1String("ValidText"))
            field.setValidText(text);
        else if (name == QLatin1String("Visible"))
            field.setVisible(v.toBool());
        // Precision and unknown children are not read.
    }
}

// Goes once through the root's children, so their order matters: with a connection, SQLStatement
// has to come before CursorType and Fields, which raise error 91 while there is no recordset. The
// root's own name is not checked.
std::shared_ptr<DBRecordset> readXml(const QString& definition,
                                     const std::shared_ptr<DBConnection>& connection) {
    QString text = definition;
    // Lets a definition carry a section's end written with a blank between its brackets. It
    // strikes each "] ]" of the text, wherever it stands, which is why WrapCData splits them.
    text.replace(kSpacedBrackets, QStringLiteral("]]"));
    const QByteArray utf8 = text.toUtf8();
    pugi::xml_document doc;
    // Line ends are kept as written, so that statements read back unchanged.
    const unsigned flags = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_wconv_attribute;
    const pugi::xml_parse_result loaded =
        doc.load_buffer(utf8.constData(), size_t(utf8.size()), flags, pugi::encoding_utf8);
    pugi::xml_node root = doc.first_child();
    while (root && root.type() != pugi::node_element) root = root.next_sibling();
    if (!loaded || !root) {
        const QString description =
            QStringLiteral("Err. on load XML resource") +
            (loaded ? QStringLiteral("no element") : QString::fromUtf8(loaded.description()));
        Host().logError(kSourceXml, description);
        throw corvalt::Error(kXmlLoadError, kSourceXml, description);
    }

    std::shared_ptr<DBRecordset> rs;
    auto ensure = [&] {
        if (!rs) rs = DBRecordset::create();
    };
    for (pugi::xml_node c = root.first_child(); c; c = c.next_sibling()) {
        if (isElement(c, "SQLStatement")) {
            const QString sql = elementText(c);
            // Without a connection the statement is only stored and nothing is run; the fields are
            // then made from the definition.
            if (!connection) {
                ensure();
                rs->SetSQLStatement(sql);
            } else {
                try {
                    int32_t affected = 0;
                    // The executed recordset takes the place of an earlier one, so properties
                    // standing before the statement would go with it; Rst2Res writes the statement
                    // first.
                    rs = connection->Execute(sql, affected, 0);
                } catch (const std::exception&) {
                    // Carries the statement that failed and, as a DirectError, passes through
                    // Res2Rst_ without being logged there.
                    throw DirectError(1002, kSourceXml, QStringLiteral("CreateRst->") + sql);
                }
            }
        } else if (isElement(c, "CursorType")) {
            if (!rs) throw corvalt::Error(91, kSourceXml, QStringLiteral("CursorType before the recordset"));
            rs->setCursorType(Value(elementText(c)).toInt16());
        } else if (isElement(c, "Properties")) {
            ensure();
            readProperties(c, [&](const QString& n, const QString& v) { rs->AddProperty(n, Value(v)); });
        } else if (isElement(c, "Fields")) {
            for (pugi::xml_node f = c.first_child(); f; f = f.next_sibling()) {
                if (!isElement(f, "Field")) continue;
                const QString name = QString::fromUtf8(f.first_attribute().value()).trimmed();
                std::shared_ptr<DBField> field;
                if (!connection) {
                    ensure();
                    // Type 200 and size -1 are only a start: DataType and Size children, where the
                    // definition has them, overwrite both in readField.
                    field = rs->Fields()->Append(name, 200, -1, QString());
                } else {
                    if (!rs)
                        throw corvalt::Error(91, kSourceXml, QStringLiteral("Fields before the statement"));
                    // With a connection the fields come from the statement: the definition can
                    // dress them but not add one, and a name that finds none raises 3265.
                    field = rs->Fields()->Item(name);
                }
                if (!field)
                    throw corvalt::Error(3265, kSourceXml, QStringLiteral("Field not found: ") + name);
                readField(*field, f);
            }
        }
    }
    // A success is a developer's trace: at the debug level, never among the errors.
    Host().logDebug(QStringLiteral("Iesit cu succes din res2rst"), QStringLiteral("res2rst"));
    // Null if nothing above made a recordset, as with a root that has no children.
    return rs;
}

// ---- XML writing ----

QString element(const char* name, const QString& text) {
    // The text goes in unescaped, so a caller first wraps whatever could hold markup with
    // WrapCData.
    const QString n = QString::fromLatin1(name);
    return QLatin1Char('<') + n + QLatin1Char('>') + text + QStringLiteral("</") + n + QLatin1Char('>');
}

QString propertiesBlock(const std::shared_ptr<stravon::DBProperties>& props, int indent) {
    const QString t0(indent, QLatin1Char('\t'));
    const QString t1(indent + 1, QLatin1Char('\t'));
    const QString t2(indent + 2, QLatin1Char('\t'));
    QString out = t0 + QStringLiteral("<Properties>") + kCrLf;
    for (const auto& p : *props) {
        // Names starting with '_' are not saved, so a block can come out empty though its caller
        // saw a count above zero.
        if (p->Name().startsWith(QLatin1Char('_'))) continue;
        out += t1 + QStringLiteral("<Property>") + kCrLf;
        out += t2 + element("Name", p->Name()) + kCrLf;
        out += t2 + element("Value", WrapCData(p->Value().toText())) + kCrLf;
        out += t1 + QStringLiteral("</Property>") + kCrLf;
    }
    out += t0 + QStringLiteral("</Properties>") + kCrLf;
    return out;
}

}  // namespace

std::shared_ptr<DBRecordset> DBRstCreate(const QString& text,
                                         const std::shared_ptr<DBConnection>& connection) {
    // Only the blank is skipped: "  x07" goes to the compact reader, but a tab or line break
    // before "x07" sends the text to the XML one, which gets it untouched.
    QString lead = text;
    qsizetype i = 0;
    while (i < lead.size() && lead[i] == QLatin1Char(' ')) ++i;
    // The compact reader gets the text from its "x07" on, so that leading blanks do not
    // become part of the statement.
    if (QStringView(lead).mid(i).startsWith(QLatin1String("x07")))
        return DBRstCreate07(lead.mid(i), connection);
    return Res2Rst_(text, connection);
}

// Gives callers one kind of error: a corvalt::Error keeps its number and has its description added
// to its source, while another std::exception becomes number 5.
std::shared_ptr<DBRecordset> Res2Rst_(const QString& text, const std::shared_ptr<DBConnection>& connection) {
    try {
        return readXml(text, connection);
    } catch (const DirectError&) {
        // DirectError derives from Error, so its handler has to stand first, or the next one would
        // log it and wrap it again.
        throw;
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Eroare res2rstXML"),
                        QString::number(e.number()) + QLatin1Char('-') + e.description());
        throw corvalt::Error(e.number(), e.source() + QStringLiteral(", ") + e.description(),
                             e.description());
    } catch (const std::exception& e) {
        const QString d = QString::fromUtf8(e.what());
        Host().logError(QStringLiteral("Eroare res2rstXML"), QStringLiteral("5-") + d);
        throw corvalt::Error(5, kSourceXml + QStringLiteral(", ") + d, d);
    }
}

// Sections count by position: 0 the statement, 1 a field that gets MapTo 1, 2 a field whose MapTo
// gains the 2, 3 the field items, 4 the recordset items. The statement alone is required; an error
// thrown while a later section is applied is swallowed, and the recordset is still returned.
std::shared_ptr<DBRecordset> DBRstCreate07(const QString& text,
                                           const std::shared_ptr<DBConnection>& connection,
                                           bool applyLastFieldItem) {
    // Six characters go: "x07" and the three after it, which are not looked at. A text without
    // "x07" is read as sections from its first character.
    const QString body = text.startsWith(QLatin1String("x07")) ? text.mid(6) : text;
    const QStringList sections = splitMax(body, kSectionSep, 50);
    if (sections.isEmpty()) throw corvalt::Error(1000, kSource07, QStringLiteral("Sections not found"));
    if (!connection) throw corvalt::Error(1001, kSource07, QStringLiteral("Invalid connection object"));
    if (sections[0].isEmpty()) throw corvalt::Error(1002, kSource07, QStringLiteral("Invalid sql statement"));

    std::shared_ptr<DBRecordset> rs;
    try {
        int32_t affected = 0;
        rs = connection->Execute(sections[0], affected, 0);
    } catch (const corvalt::Error& e) {
        // Added in 64 bits because the base lies near the 32-bit floor: 208 gives -2147221296,
        // which fits, while -2147217900 gives -4294439404 and so keeps its own number. A 32-bit
        // number cannot carry the sum past the upper end, so one bound is tested.
        const int64_t offset = int64_t(e.number()) + kObjectErrorBase;
        // A sum outside the 32-bit range keeps the server's own number.
        const bool fits = offset >= std::numeric_limits<int32_t>::min();
        throw corvalt::Error(fits ? int(offset) : e.number(), kSource07, e.description());
    }
    if (!rs) return rs;

    // A section left off the end reads as empty, so a short definition needs no trailing
    // separators.
    auto section = [&](int i) { return i < sections.size() ? sections[i] : QString(); };
    if (!section(1).isEmpty()) ignoringErrors([&] { rs->Fields()->Item(section(1).trimmed())->setMapTo(1); });
    if (!section(2).isEmpty())
        ignoringErrors([&] {
            // OR keeps the mark of the section before: a field named in both ends with 1 | 2 = 3.
            const auto& f = rs->Fields()->Item(section(2).trimmed());
            f->setMapTo(f->MapTo() | 2);
        });
    if (!section(3).isEmpty()) {
        const QStringList items = splitMax(section(3), kItemSep, 100);
        // A list closed with a separator ends in an empty piece: "a\;b\;" gives three, and leaving
        // out the last loses nothing. For "a\;b" the last piece is b, applied only when
        // `applyLastFieldItem` is true.
        const qsizetype used = applyLastFieldItem ? items.size() : items.size() - 1;
        for (qsizetype i = 0; i < used; ++i) ignoringErrors([&] { applyFieldItem(*rs, items[i]); });
    }
    if (!section(4).isEmpty()) {
        for (const QString& item : splitMax(section(4), kItemSep, 100))
            ignoringErrors([&] { applyRecordsetItem(*rs, item); });
    }
    return rs;
}

// Writes a recordset as XML for Res2Rst_, with optional properties left out when empty, zero or
// equal to the name. `full` 1 adds type, size, precision and null rule, so that fields can be made
// again without a connection. Neither `recordset` nor its Fields may be null.
QString Rst2Res(const std::shared_ptr<DBRecordset>& recordset, int16_t full) {
    DBRecordset& rs = *recordset;
    QString out = QStringLiteral("<DBRecordset>") + kCrLf;
    out += element("SQLStatement", WrapCData(rs.SQLStatement())) + kCrLf;
    if (rs.CacheUpdate()) out += QStringLiteral("<CacheUpdate>-1</CacheUpdate>") + kCrLf;
    const auto props = rs.Properties();
    if (props && props->Count() > 0) out += propertiesBlock(props, 0);
    out += QStringLiteral("<Fields>") + kCrLf;
    const QString tt = QStringLiteral("\t\t");
    for (const auto& f : *rs.Fields()) {
        QString lines;
        auto line = [&](const char* name, const QString& text) { lines += tt + element(name, text) + kCrLf; };
        if (full == 1) {
            line("DataType", QString::number(f->DataType()));
            line("Size", QString::number(f->Size()));
            line("Precision", QString::number(f->Precision()));
            line("AllowNull", f->AllowNull() ? QStringLiteral("True") : QStringLiteral("False"));
        }
        if (f->Caption() != f->Name()) line("Caption", WrapCData(f->Caption()));
        if (!f->Custom().isEmpty()) line("Custom", WrapCData(f->Custom()));
        const QString defaultText = f->DefaultValue().toText();
        if (!defaultText.isEmpty()) line("DefaultValue", WrapCData(defaultText));
        if (!f->FormatString().isEmpty()) line("FormatString", WrapCData(f->FormatString()));
        if (!f->InputMask().isEmpty()) line("InputMask", WrapCData(f->InputMask()));
        if (f->MapTo() != 0) line("MapTo", QString::number(f->MapTo()));
        if (f->hasProperties() && f->Properties()->Count() > 0) lines += propertiesBlock(f->Properties(), 2);
        if (f->Generated() != 0) line("Generated", QStringLiteral("-1"));
        if (f->ReadOnly()) line("ReadOnly", QStringLiteral("-1"));
        if (f->Style() != 0) line("Style", QString::number(f->Style()));
        if (!f->StyleData().isEmpty()) line("StyleData", WrapCData(f->StyleData()));
        if (!f->UsrMsg().isEmpty()) line("UsrMsg", WrapCData(f->UsrMsg()));
        if (!f->Visible()) line("Visible", QStringLiteral("0"));
        // A field with nothing to say is left out, which cannot happen when `full` is 1.
        if (lines.isEmpty()) continue;
        out += QStringLiteral("\t<Field Name='") + f->Name() + QStringLiteral("'>") + kCrLf + lines +
               QStringLiteral("\t</Field>") + kCrLf;
    }
    out += QStringLiteral("</Fields>") + kCrLf + QStringLiteral("</DBRecordset>");
    return out;
}

namespace {
const QString kOpenTag = QStringLiteral("<SQLStatement>");
const QString kCloseTag = QStringLiteral("</SQLStatement>");
const QString kCDataOpen = QStringLiteral("<![CDATA[");
const QString kCDataClose = QStringLiteral("]]>");
// Where a text holding "]]>" is split into two CDATA sections.
const QString kCDataSplit = QStringLiteral("]]]]><![CDATA[>");

// The statement's bounds: start after the opening tag, end before the closing one.
bool statementBounds(const QString& xml, qsizetype& start, qsizetype& end) {
    // Capitals do not matter in this search, though readXml wants the tag exactly as kOpenTag
    // spells it; a tag with attributes is not found.
    const qsizetype open = xml.indexOf(kOpenTag, 0, Qt::CaseInsensitive);
    if (open < 0) return false;
    start = open + kOpenTag.size();
    end = xml.indexOf(kCloseTag, start + 2, Qt::CaseInsensitive);
    if (end < 0) end = xml.size();
    return true;
}
}  // namespace

QString GetSQLStatement(const QString& xml) {
    qsizetype start = 0, end = 0;
    if (!statementBounds(xml, start, end)) return QString();
    // Blanks between the tags and a section go, while those inside the section stay: this is why
    // WrapCData wraps a text with a blank at its edge.
    QString sql = xml.mid(start, end - start).trimmed();
    if (sql.startsWith(kCDataOpen)) {
        // When the text ends with a section's end, that one is cut; a search from the front would
        // stop at the first seam and lose what follows.
        QString inner = sql.mid(kCDataOpen.size());
        // A text holding "]]>" was written as consecutive sections: join them again.
        const qsizetype close =
            inner.endsWith(kCDataClose) ? inner.size() - kCDataClose.size() : inner.indexOf(kCDataClose);
        if (close >= 0) inner.truncate(close);
        // Each seam, a section's end followed at once by a start, is taken out, so "a]]" and ">b"
        // join to "a]]>b" again.
        sql = inner.replace(QStringLiteral("]]><![CDATA["), QString());
    }
    return sql;
}

// The tags stay as they are written and only what stands between them changes. An XML without a
// statement element comes back as it was.
QString SetSQLStatement(const QString& xml, const QString& sql) {
    qsizetype start = 0, end = 0;
    if (!statementBounds(xml, start, end)) return xml;
    return xml.left(start) + WrapCData(sql) + xml.mid(end);
}

QString WrapCData(const QString& text) {
    const bool markup =
        text.contains(QLatin1Char('<')) || text.contains(QLatin1Char('>')) || text.contains(QLatin1Char('&'));
    const bool blankEdge =
        text.size() >= 2 && (text.startsWith(QLatin1Char(' ')) || text.endsWith(QLatin1Char(' ')));
    // The reader turns "] ]" into "]]" before it parses: such a text is written in
    // sections split between the two brackets, so that it reads back as it was.
    const bool spacedBrackets = text.contains(kSpacedBrackets);
    if (!markup && !blankEdge && !spacedBrackets) return text;
    QString body = text;
    // This replacement has to come first: the split below puts in section ends of its own, which
    // it would otherwise break up.
    body.replace(kCDataClose, kCDataSplit);
    if (spacedBrackets) {
        QString split;
        split.reserve(body.size() + 16);
        // Walks character by character to catch overlapping pairs: in "] ] ]" both blanks get a
        // seam, where a plain replace would find just the first pair.
        for (qsizetype i = 0; i < body.size(); ++i) {
            split += body.at(i);
            if (body.at(i) == u']' && body.mid(i, kSpacedBrackets.size()) == kSpacedBrackets)
                split += kCDataClose + kCDataOpen;
        }
        body = split;
    }
    return kCDataOpen + body + kCDataClose;
}

// Runs at load, through installedAtLoad below; the string constants that the reader uses stand
// higher in this file and so are already built by then.
void InstallRecordsetBuilder07() {
    fernholt::setRecordsetBuilder07(
        [](const QString& definition, const std::shared_ptr<DBConnection>& connection, bool applyLast) {
            return DBRstCreate07(definition, connection, applyLast);
        });
}

namespace {
// The bound controls read compact definitions through this reader from the start.
const bool installedAtLoad = (InstallRecordsetBuilder07(), true);
// The grids re-sort by a column through the full definition of their recordset: the
// fields with type, size, precision and null rule, captions, widths and the user
// properties, with the new statement, on the recordset's connection.
const bool sortMakerAtLoad = (lattora::setSortedRecordsetMaker(
                                  [](const std::shared_ptr<DBRecordset>& old, const QString& sql) {
                                      // The new statement is put in before the definition is read,
                                      // so the old one is not run again. With `full` 1 the text
                                      // also holds what the fields need to be made anew if the old
                                      // recordset has no connection.
                                      return DBRstCreate(SetSQLStatement(Rst2Res(old, 1), sql),
                                                         old->ActiveConnection());
                                  }),
                              true);
}  // namespace

}  // namespace DBPersistEx

}  // namespace corvalt::shell
