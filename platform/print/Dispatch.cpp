// Late-bound calls: member numbers and every name the program uses for them,
// mapped onto the typed methods. Arguments arrive in call order as variants;
// Booleans are any non-zero value; ByRef arguments are written back.
#include "platform/print/PrintLog.h"
#include "platform/print/TabulorGrid.h"

#include <QFont>
#include <QHash>

#include <cmath>

namespace corvalt::print {

namespace {

// Members known by name only.
enum NamedOnly : int {
    // Negative, so that these ids cannot collide with the positive member numbers in kNames. The
    // numeric invoke turns away anything below 1, which leaves the name as the way in through
    // invoke. Zero must stay free, since memberNumber returns it for an unknown name.
    kVisible = -1,
    kMove = -2,
    kSetFocus = -3,
    kXInitialize = -4,
    kSaveLayout = -5,
    kSetFitToPageWidth = -6,
};

// One id with its interchangeable names. The initializer_list does not own its array; the rows of
// the static table below keep theirs for the whole run, but a Names copied out of a local one
// would be left dangling.
struct Names {
    int id;
    std::initializer_list<const char*> names;
};

// Each row's names all lead to the same case in dispatch. A name must not stand under two ids:
// nameIndex inserts in table order, so the later row would silently win. Numbers that dispatch
// handles without a row here, such as 105 or 128, can be called by number but not by name.
const Names kNames[] = {
    {1, {"InsertRows"}},
    {2, {"InsertCols"}},
    {3, {"DeleteRow"}},
    {4, {"GetRowCount"}},
    {5, {"GetColCount"}},
    {6, {"RemoveCol"}},
    {7, {"SetBackColor"}},
    {8, {"SetRowHeight"}},
    {9, {"SetColWidth", "SetColumnWidth"}},
    {11, {"SetCellKind"}},
    {12, {"SetLocked"}},
    {13, {"GetCellValue"}},
    {14, {"SetCellValue", "SetCellText"}},
    {16, {"SetCurrentCell"}},
    {17, {"Clear", "ClearGrid"}},
    {18, {"SetCellList"}},
    {20, {"SetCellAlignment", "SetCellFormat"}},
    {21, {"GetCurrentRow"}},
    {28, {"SetBatchDraw", "SetOption28"}},
    {34, {"SetOption34"}},
    {35, {"SetFrozenRows", "SetFixedRowsCols"}},
    {36, {"SetCoveredCellsRowCol", "MergeCells"}},
    {44, {"PrintPreview", "ShowPrintPreview"}},
    {48, {"SetHeaderFooterLines", "SetOption48"}},
    {49, {"SetHeaderText", "SetPageHeaderText"}},
    {50, {"SetFooterText", "SetPageFooterText"}},
    {52, {"LoadLayoutFile", "InitializeFromFile"}},
    {53, {"LoadLayoutBytes"}},
    {54, {"SetColCount"}},
    {56, {"GetRowHeight"}},
    {57, {"GetColWidth"}},
    {60, {"AutoFitColumns", "SetOption60"}},
    {61, {"AutoFitRows", "SetOption61"}},
    {62, {"HideCols"}},
    {63, {"HideRows"}},
    {64, {"SetRangeTextStyle", "SetOption64"}},
    {68, {"RecalcLayout", "Refresh", "RefreshSheet"}},
    {73, {"DeleteRows"}},
    {74, {"SetMargins"}},
    {75, {"EnableCommand"}},
    {77, {"SetPCenter", "SetViewOptions", "SetPrintFit", "SetOption77"}},
    {78, {"SetWordWrap"}},
    {79, {"SetLandscape", "SetOrientation"}},
    {80, {"SetBordersWidth"}},
    {81, {"SetBordersColor"}},
    {82, {"SetRepaint", "SetOption82"}},
    {83, {"SetWorkSpace", "SetWorkspace", "SetHostObject"}},
    {85, {"SetAutoRefresh", "SetOption85"}},
    {97, {"SetConnection"}},
    {98, {"FillFromSql"}},
    {107, {"SetColumnType", "SetOption107"}},
    {116, {"SetTextFont", "SetCellFont"}},
    {117, {"SetHeaderFooterFont"}},
    {118, {"SetHeaderFooterMargins", "SetOption118"}},
    {120, {"SetPageBreak"}},
    {130, {"SetOption", "SetXParameters", "SetOption130"}},
    {141, {"SetAutoPageBreaks", "SetOption141"}},
    {142, {"GetPageBreaks", "GetPageBreak", "GetPageNumbers"}},
    {150, {"SetHeaderPicture"}},
    {154, {"GetColIndex"}},
    {158, {"xbGetCellValue"}},
    {159, {"SetCellValueByName"}},
    {160, {"SetColumnTypeByName"}},
    {166, {"CopyBlock"}},
    {172, {"SetCellPicture"}},
    {kVisible, {"Visible"}},
    {kMove, {"Move"}},
    {kSetFocus, {"SetFocus"}},
    {kXInitialize, {"xInitialize"}},
    {kSaveLayout, {"SaveLayout"}},
    {kSetFitToPageWidth, {"SetFitToPageWidth"}},
};

// Built on the first call and shared from then on. Keys are stored in lower case, so a lookup must
// lower its text as well, as memberNumber does.
const QHash<QString, int>& nameIndex() {
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        for (const auto& n : kNames)
            for (const char* name : n.names) h.insert(QString::fromLatin1(name).toLower(), n.id);
        return h;
    }();
    return index;
}

// Lets callers leave out trailing arguments: a missing one reads as an invalid variant, which the
// converters below turn into 0, false, an empty text or a null object.
QVariant at(const QVariantList& a, int i) {
    return i < a.size() ? a[i] : QVariant();
}

// True becomes -1, not 1, as in Basic. Text goes through a double, so "12.0" is accepted, and
// halves round away from zero: " 2.5 " gives 3 and "-2.5" gives -3. Text that is no number, the
// empty text included, gives 0.
int toInt(const QVariant& v) {
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? -1 : 0;
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok ? static_cast<int>(std::lround(d)) : 0;
    }
    return static_cast<int>(std::lround(v.toDouble()));
}

// Keeps fractions, for margins and the like; true is -1 here too, and empty text is 0.
double toReal(const QVariant& v) {
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? -1 : 0;
    return v.toString().isEmpty() && v.typeId() == QMetaType::QString ? 0 : v.toDouble();
}

// The words true and false are matched in any letter case; other text counts by its number, so
// "-1" is true while "0", "" and "yes" are all false, the last because it does not parse and
// yields 0.
bool toBool(const QVariant& v) {
    if (v.typeId() == QMetaType::Bool) return v.toBool();
    if (v.typeId() == QMetaType::QString) {
        const QString s = v.toString().trimmed();
        if (s.compare(u"true", Qt::CaseInsensitive) == 0) return true;
        if (s.compare(u"false", Qt::CaseInsensitive) == 0) return false;
        return s.toDouble() != 0;
    }
    return v.toDouble() != 0;
}

// A variant holding a real font is taken as it is. The exact type test matters because Qt can also
// convert text to a font, by parsing it as a font description; here text is a family name instead.
// The size is set explicitly, since a QFont made from a family alone gets a system-dependent
// default.
QFont toFont(const QVariant& v) {
    if (v.canConvert<QFont>() && v.typeId() == QMetaType::QFont) return v.value<QFont>();
    QFont f(v.toString());
    f.setPointSizeF(8.25);
    return f;
}

// Gives null when the argument is missing or holds no object, and that null is handed on to the
// method called.
QObject* toObject(const QVariant& v) {
    return v.canConvert<QObject*>() ? v.value<QObject*>() : nullptr;
}

}  // namespace

// Ignores letter case and outer spaces: " mergecells " gives 36. Zero means the name is not in the
// table.
int TabulorGrid::memberNumber(const QString& name) {
    return nameIndex().value(name.trimmed().toLower(), 0);
}

// The reverse lookup, in table order. An id without a row gives an empty list, even one that
// dispatch accepts, such as 105.
QStringList TabulorGrid::memberNames(int dispId) {
    QStringList out;
    for (const auto& n : kNames)
        if (n.id == dispId)
            for (const char* name : n.names) out << QString::fromLatin1(name);
    return out;
}

// The list is taken by non-const reference because dispatch writes ByRef results into it. An
// unknown name yields an invalid variant, the same as a member that returns nothing; the log is
// what tells them apart.
QVariant TabulorGrid::invoke(const QString& name, QVariantList& args) {
    const int id = memberNumber(name);
    if (id == 0) {
        qCDebug(lcPrint) << "unknown member" << name;
        return {};
    }
    return dispatch(id, args);
}

// Keeps the internal negative ids from being called by number; such a call returns an invalid
// variant and is not logged.
QVariant TabulorGrid::invoke(int dispId, QVariantList& args) {
    if (dispId <= 0) return {};
    return dispatch(dispId, args);
}

QVariant TabulorGrid::dispatch(int id, QVariantList& a) {
    // These readers convert afresh from the caller's list at each use, so a case must read its
    // arguments before setRef overwrites them.
    auto I = [&a](int i) { return toInt(at(a, i)); };
    auto R = [&a](int i) { return toReal(at(a, i)); };
    auto B = [&a](int i) { return toBool(at(a, i)); };
    auto S = [&a](int i) { return at(a, i).toString(); };
    // 64 bits wide, so a value above 2147483647 is not squeezed into an int.
    auto L = [&a](int i) { return static_cast<qint64>(std::llround(at(a, i).toDouble())); };
    // Grows the list when the caller passed fewer arguments: writing index 2 after a two-argument
    // call pads it to three entries, and the caller finds the result in the new one.
    auto setRef = [&a](int i, const QVariant& v) {
        while (a.size() <= i) a.append(QVariant());
        a[i] = v;
    };

    switch (id) {
        case 1:
            return InsertRows(I(0), I(1));
        case 2:
            return InsertCols(I(0), I(1));
        case 3:
            DeleteRow(I(0));
            return {};
        case 4:
            return GetRowCount();
        case 5:
            return GetColCount();
        case 6:
            RemoveCol(I(0));
            return {};
        case 7:
            SetBackColor(I(0), I(1), I(2), L(3));
            return {};
        case 8:
            SetRowHeight(I(0), I(1));
            return {};
        case 9:
            SetColWidth(I(0), I(1));
            return {};
        case 11:
            SetCellKind(I(0), I(1), I(2), I(3));
            return {};
        case 12:
            SetLocked(I(0), I(1), I(2), B(3));
            return {};
        case 13: {
            // The text goes out both as the return value and through the third argument, so either
            // calling style works.
            const QString t = GetCellValue(I(0), I(1));
            setRef(2, t);
            return t;
        }
        case 14:
        case 105:
            SetCellValue(I(0), I(1), S(2));
            return {};
        case 16:
            SetCurrentCell(I(0), I(1));
            return {};
        case 17:
            Clear(I(0));
            return {};
        case 18:
            SetCellList(I(0), I(1), I(2), S(3));
            return {};
        case 20:
            SetCellAlignment(I(0), I(1), I(2), I(3), I(4));
            return {};
        case 21:
            setRef(0, GetCurrentRow());
            return GetCurrentRow();
        case 28:
            SetBatchDraw(B(0));
            return {};
        case 35:
            SetFrozenRows(I(0), I(1));
            return {};
        case 36:
            SetCoveredCellsRowCol(I(0), I(1), I(2), I(3));
            return {};
        // The type of the first argument decides, not its value. (0, 1, "", "", "Report") becomes
        // PrintPreview(1, "Report"), while ("", "", "", 2, 0) becomes PrintPreview(2) with an
        // empty title.
        case 44:
            // Mostly (0, mode, text, text, title); one caller writes ("", "", "", mode, 0).
            if (at(a, 0).typeId() == QMetaType::QString)
                PrintPreview(I(3), {});
            else
                PrintPreview(I(1), S(4));
            return {};
        case 48:
            SetHeaderFooterLines(I(0), I(1));
            return {};
        case 49:
            SetHeaderText(I(0), I(1), S(2), I(3), B(4));
            return {};
        case 50:
            SetFooterText(I(0), I(1), S(2), I(3), B(4));
            return {};
        case 52:
            LoadLayoutFile(S(0));
            return true;
        case 53:
            LoadLayoutBytes(at(a, 0).toByteArray());
            return true;
        case 54:
            SetColCount(I(0));
            return {};
        case 56:
            return GetRowHeight(I(0));
        case 57:
            return GetColWidth(I(0));
        case 60:
            AutoFitColumns(I(0), I(1), I(2), I(3));
            return {};
        case 61:
            AutoFitRows(I(0), I(1), I(2), I(3));
            return {};
        case 62:
            HideCols(I(0), I(1), B(2));
            return {};
        case 63:
            HideRows(I(0), I(1), B(2));
            return {};
        case 64:
            SetRangeTextStyle(I(0), I(1), I(2), I(3), L(4), B(5));
            return {};
        case 68:
            RecalcLayout();
            return {};
        case 73:
            DeleteRows(I(0), I(1));
            return {};
        case 74:
            SetMargins(R(0), R(1), R(2), R(3));
            return {};
        case 75: {
            // (item, flag); one caller writes (flag, item): the item is the value 3 to 6.
            const int first = I(0), second = I(1);
            // A flag normally arrives as 0, 1 or -1, outside 3 to 6, which is what makes the order
            // recognisable. (4, 0) disables item 4; (1, 5) enables item 5. If both values lie in
            // the range, the first is the item; if neither does, the usual order is assumed.
            if (first >= 3 && first <= 6)
                EnableCommand(first, B(1));
            else if (second >= 3 && second <= 6)
                EnableCommand(second, B(0));
            else
                EnableCommand(first, B(1));
            return {};
        }
        case 77:
            SetPCenter(B(0), B(1));
            return {};
        case 78:
            SetWordWrap(I(0), I(1), I(2), I(3), B(4));
            return {};
        case 79:
            SetLandscape(B(0));
            return {};
        case 80:
            SetBordersWidth(I(0), I(1), I(2), I(3), I(4), I(5));
            return {};
        case 81:
            SetBordersColor(I(0), I(1), I(2), I(3), I(4), L(5));
            return {};
        case 82:
            SetRepaint(B(0));
            return {};
        case 83:
            SetWorkSpace(toObject(at(a, 0)));
            return {};
        case 85:
            SetAutoRefresh(B(0));
            return {};
        case 97:
            // A variant holding some other type, or a missing argument, yields an empty
            // shared_ptr.
            SetConnection(at(a, 0).value<std::shared_ptr<GridQuerySource>>());
            return {};
        case 98: {
            // (columnSpec, source, condition); one caller writes ("", source, columnSpec).
            QString spec = S(0), source = S(1), condition = S(2);
            if (spec.trimmed().isEmpty() && condition.trimmed().startsWith(u"_NO_CUSTOM_HEADER_"))
                std::swap(spec, condition);
            // After a swap the blank text serves as the condition. A blank spec without the marker
            // is passed on in place, and the trimming above serves the test alone: the texts keep
            // their spaces.
            return FillFromSql(spec, source, condition);
        }
        // With four or more arguments a zero in second place selects the longer form: (1, 0, 3, 5)
        // sets column 3 to type 5, (2, 5, 0, 0) sets column 2 to type 5. With two or three
        // arguments the short form applies even for type 0, and with fewer nothing is called.
        case 107:
            // (column, type, 0, 0) or (scope, 0, column, type).
            if (a.size() >= 4 && I(1) == 0)
                SetColumnType(I(2), I(3));
            else if (a.size() >= 2)
                SetColumnType(I(0), I(1));
            return {};
        case 116:
            SetTextFont(I(0), I(1), I(2), toFont(at(a, 3)));
            return {};
        case 117:
            SetHeaderFooterFont(I(0), I(1), I(2), toFont(at(a, 3)));
            return {};
        case 118:
            SetHeaderFooterMargins(R(0), R(1));
            return {};
        case 120:
            SetPageBreak(I(0), I(1), B(2));
            return {};
        case 130:
            SetOption(I(0), I(1), S(2));
            return {};
        case 141:
            SetAutoPageBreaks(B(0));
            return {};
        case 142: {
            std::vector<int> rows, cols;
            const bool ok = GetPageBreaks(rows, cols);
            QVariantList vr, vc;
            for (int r : rows) vr << r;
            for (int c : cols) vc << c;
            // Both arguments are replaced by lists of integers whatever ok says, so a caller has
            // to look at the returned value before relying on them.
            setRef(0, vr);
            setRef(1, vc);
            return ok;
        }
        case 150:
            SetHeaderPicture(S(0), I(1));
            return {};
        case 154:
            return GetColIndex(S(0));
        case 158: {
            const QString t = xbGetCellValue(I(0), S(1));
            setRef(2, t);
            return t;
        }
        case 159:
            SetCellValueByName(I(0), S(1), S(2));
            return {};
        case 160:
            SetColumnTypeByName(S(0), I(1));
            return {};
        case 166:
            CopyBlock(I(0), I(1), I(2), I(3), I(4), I(5));
            return {};
        case 172:
            SetCellPicture(I(0), I(1), at(a, 2).toByteArray(), I(3));
            return {};
        // Serves as property read and write in one: without arguments it reports the state, with
        // one it sets the state first and then reports it.
        case kVisible:
            if (!a.isEmpty()) setVisible(B(0));
            return Visible();
        case kMove:
            Move(I(0), I(1), I(2), I(3));
            return {};
        case kSetFocus:
            SetFocus();
            return {};
        case kXInitialize:
            xInitialize(toObject(at(a, 0)));
            return {};
        case kSaveLayout:
            SaveLayoutFile(S(0));
            return true;
        case kSetFitToPageWidth:
            SetFitToPageWidth(B(0));
            return {};
        // Kept apart from the default so that the log separates known members without effect from
        // unknown ones; the caller gets an invalid variant either way. Of these numbers, 34 alone
        // also has a name.
        case 23:
        case 34:
        case 47:
        case 66:
        case 67:
        case 128:
            qCDebug(lcPrint) << "member" << id << "accepted, no effect";
            return {};
        // A row added to kNames without a case above ends up here: its name resolves, but the call
        // does nothing beyond the log entry.
        default:
            qCDebug(lcPrint) << "unknown member" << id;
            return {};
    }
}

}  // namespace corvalt::print
