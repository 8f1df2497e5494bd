/*
 * Turns a late-bound call, given as a member name or number with a list of variants, into a typed
 * call on the grid. A name is first looked up in an index built from the name table, and both
 * public entry points then end in one switch over the member number. Arguments are converted only
 * when a case asks for them, and a missing one reads as zero, false or empty text. Results meant
 * for the caller's own variables are written back into the same argument list, so that list must
 * outlive the call and may come back longer. The only state kept between calls is the name index.
 */
#include "platform/print/TabulorMembers.h"

#include "platform/print/PrintLog.h"
#include "platform/print/TabulorGrid.h"

#include <QFont>
#include <QHash>

#include <cmath>

namespace corvalt::print {

namespace {

// Members known by name only.
enum NamedOnly : int {
    // Negative, so they cannot collide with real member numbers, and not 0, which stands for an
    // unknown name. Invoking by number refuses anything below 1, so these members are reached by
    // name only.
    kVisible = -1,
    kMove = -2,
    kSetFocus = -3,
    kXInitialize = -4,
    kSaveLayout = -5,
    kSetFitToPageWidth = -6,
};

// The list is a view of an array it does not own, so copying an entry copies no names. It works
// because the table lives for the whole run.
struct Names {
    int id;
    std::initializer_list<const char*> names;
};

// Names sharing an entry are aliases of one member. Each number here needs a case in call(), or
// the name is found and the call still ends as unknown. The reverse is not required: 23, 47, 66,
// 67, 105 and 128 have a case but no name.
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

// Built on the first lookup and kept from then on. Keys are lower case, so a lookup must lower its
// text too.
const QHash<QString, int>& nameIndex() {
    static const QHash<QString, int> index = [] {
        QHash<QString, int> h;
        // Insert replaces an existing key, so a name listed under two numbers would silently go to
        // the later entry.
        for (const auto& n : kNames)
            for (const char* name : n.names) h.insert(QString::fromLatin1(name).toLower(), n.id);
        return h;
    }();
    return index;
}

// Lets callers leave out trailing arguments: past the end it gives an invalid variant, which the
// converters below read as 0 or false. Only the upper bound is checked, so the index must not be
// negative.
QVariant at(const QVariantList& a, int i) {
    return i < a.size() ? a[i] : QVariant();
}

// True becomes -1, the Automation convention, not 1. Halves round away from zero, so 2.5 gives 3
// and -2.5 gives -3. Text is parsed with a decimal point whatever the locale: "12.6" gives 13,
// while "2,5" does not parse and gives 0.
int toInt(const QVariant& v) {
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? -1 : 0;
    if (v.typeId() == QMetaType::QString) {
        bool ok = false;
        const double d = v.toString().trimmed().toDouble(&ok);
        return ok ? static_cast<int>(std::lround(d)) : 0;
    }
    return static_cast<int>(std::lround(v.toDouble()));
}

// Like toInt but without rounding: "12.5" stays 12.5. True is again -1, and empty or non-numeric
// text gives 0.
double toReal(const QVariant& v) {
    if (v.typeId() == QMetaType::Bool) return v.toBool() ? -1 : 0;
    return v.toString().isEmpty() && v.typeId() == QMetaType::QString ? 0 : v.toDouble();
}

// Text may be the words true or false in any case; other text counts as a number. "-1" is true,
// while "0" and "yes" are false, the latter because it does not parse.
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

QFont toFont(const QVariant& v) {
    // A text variant can also convert to QFont, so the exact type has to decide; otherwise a
    // family name would skip the fixed size below.
    if (v.canConvert<QFont>() && v.typeId() == QMetaType::QFont) return v.value<QFont>();
    QFont f(v.toString());
    f.setPointSizeF(8.25);
    return f;
}

// Gives null for an absent argument or a value that is not an object pointer, so SetWorkSpace and
// xInitialize can be handed null.
QObject* toObject(const QVariant& v) {
    return v.canConvert<QObject*>() ? v.value<QObject*>() : nullptr;
}

}  // namespace

// Spaces around the name and its case do not matter: " setcolumnwidth " gives 9. The result can be
// negative for a name-only member, so test for 0 and not for a positive value.
int TabulorMembers::number(const QString& name) {
    return nameIndex().value(name.trimmed().toLower(), 0);
}

// Keeps the spelling and order of the table, with the names as written and not lowered. A number
// without an entry, such as 105, gives an empty list.
QStringList TabulorMembers::names(int dispId) {
    QStringList out;
    for (const auto& n : kNames)
        if (n.id == dispId)
            for (const char* name : n.names) out << QString::fromLatin1(name);
    return out;
}

QVariant TabulorMembers::invoke(TabulorGrid& grid, const QString& name, QVariantList& args) {
    const int id = number(name);
    // Only 0 means unknown here; a test for <= 0 would lock out Visible, Move and the other
    // negative members.
    if (id == 0) {
        qCDebug(lcPrint) << "unknown member" << name;
        return {};
    }
    return call(grid, id, args);
}

// Zero and negative numbers return an empty variant without a log line, which keeps the name-only
// members out of reach of a numeric call.
QVariant TabulorMembers::invoke(TabulorGrid& grid, int dispId, QVariantList& args) {
    if (dispId <= 0) return {};
    return call(grid, dispId, args);
}

// Members without a result return an invalid variant, the same as an unknown number does.
QVariant TabulorMembers::call(TabulorGrid& grid, int id, QVariantList& a) {
    auto I = [&a](int i) { return toInt(at(a, i)); };
    auto R = [&a](int i) { return toReal(at(a, i)); };
    auto B = [&a](int i) { return toBool(at(a, i)); };
    auto S = [&a](int i) { return at(a, i).toString(); };
    // 64 bits hold values such as 4294967295 that do not fit the int of I. It does not go through
    // toInt, so True counts as 1 here, not -1.
    auto L = [&a](int i) { return static_cast<qint64>(std::llround(at(a, i).toDouble())); };
    // Grows the list when the caller left the output argument out: member 13 called with two
    // arguments gets a third, holding the text.
    auto setRef = [&a](int i, const QVariant& v) {
        while (a.size() <= i) a.append(QVariant());
        a[i] = v;
    };

    switch (id) {
        case 1:
            return grid.InsertRows(I(0), I(1));
        case 2:
            return grid.InsertCols(I(0), I(1));
        case 3:
            grid.DeleteRow(I(0));
            return {};
        case 4:
            return grid.GetRowCount();
        case 5:
            return grid.GetColCount();
        case 6:
            grid.RemoveCol(I(0));
            return {};
        case 7:
            grid.SetBackColor(I(0), I(1), I(2), L(3));
            return {};
        case 8:
            grid.SetRowHeight(I(0), I(1));
            return {};
        case 9:
            grid.SetColWidth(I(0), I(1));
            return {};
        case 11:
            grid.SetCellKind(I(0), I(1), I(2), I(3));
            return {};
        case 12:
            grid.SetLocked(I(0), I(1), I(2), B(3));
            return {};
        // The text goes out twice, as the result and in the third argument, so both styles of
        // caller get it.
        case 13: {
            const QString t = grid.GetCellValue(I(0), I(1));
            setRef(2, t);
            return t;
        }
        case 14:
        // Same action as 14, reachable by number only.
        case 105:
            grid.SetCellValue(I(0), I(1), S(2));
            return {};
        case 16:
            grid.SetCurrentCell(I(0), I(1));
            return {};
        case 17:
            grid.Clear(I(0));
            return {};
        case 18:
            grid.SetCellList(I(0), I(1), I(2), S(3));
            return {};
        case 20:
            grid.SetCellAlignment(I(0), I(1), I(2), I(3), I(4));
            return {};
        case 21:
            setRef(0, grid.GetCurrentRow());
            return grid.GetCurrentRow();
        case 28:
            grid.SetBatchDraw(B(0));
            return {};
        case 35:
            grid.SetFrozenRows(I(0), I(1));
            return {};
        case 36:
            grid.SetCoveredCellsRowCol(I(0), I(1), I(2), I(3));
            return {};
        // The type of the first argument picks the form. (0, 1, "", "", "List") previews with mode
        // 1 and title "List"; ("", "", "", 1, 0) takes mode 1 from the fourth place and passes no
        // title.
        case 44:
            // Mostly (0, mode, text, text, title); one caller writes ("", "", "", mode, 0).
            if (at(a, 0).typeId() == QMetaType::QString)
                grid.PrintPreview(I(3), {});
            else
                grid.PrintPreview(I(1), S(4));
            return {};
        case 48:
            grid.SetHeaderFooterLines(I(0), I(1));
            return {};
        case 49:
            grid.SetHeaderText(I(0), I(1), S(2), I(3), B(4));
            return {};
        case 50:
            grid.SetFooterText(I(0), I(1), S(2), I(3), B(4));
            return {};
        case 52:
            grid.LoadLayoutFile(S(0));
            return true;
        case 53:
            grid.LoadLayoutBytes(at(a, 0).toByteArray());
            return true;
        case 54:
            grid.SetColCount(I(0));
            return {};
        case 56:
            return grid.GetRowHeight(I(0));
        case 57:
            return grid.GetColWidth(I(0));
        case 60:
            grid.AutoFitColumns(I(0), I(1), I(2), I(3));
            return {};
        case 61:
            grid.AutoFitRows(I(0), I(1), I(2), I(3));
            return {};
        case 62:
            grid.HideCols(I(0), I(1), B(2));
            return {};
        case 63:
            grid.HideRows(I(0), I(1), B(2));
            return {};
        case 64:
            grid.SetRangeTextStyle(I(0), I(1), I(2), I(3), L(4), B(5));
            return {};
        case 68:
            grid.RecalcLayout();
            return {};
        case 73:
            grid.DeleteRows(I(0), I(1));
            return {};
        case 74:
            // Read as reals so that 12.5 arrives unrounded.
            grid.SetMargins(R(0), R(1), R(2), R(3));
            return {};
        case 75: {
            // (item, flag); one caller writes (flag, item): the item is the value 3 to 6.
            const int first = I(0), second = I(1);
            // The first argument wins when both lie in 3 to 6. (5, 0) turns item 5 off; (1, 4)
            // turns item 4 on. A flag passed as True reads as -1, so it is never taken for an
            // item.
            if (first >= 3 && first <= 6)
                grid.EnableCommand(first, B(1));
            else if (second >= 3 && second <= 6)
                grid.EnableCommand(second, B(0));
            else
                grid.EnableCommand(first, B(1));
            return {};
        }
        case 77:
            grid.SetPCenter(B(0), B(1));
            return {};
        case 78:
            grid.SetWordWrap(I(0), I(1), I(2), I(3), B(4));
            return {};
        case 79:
            grid.SetLandscape(B(0));
            return {};
        case 80:
            grid.SetBordersWidth(I(0), I(1), I(2), I(3), I(4), I(5));
            return {};
        case 81:
            grid.SetBordersColor(I(0), I(1), I(2), I(3), I(4), L(5));
            return {};
        case 82:
            grid.SetRepaint(B(0));
            return {};
        case 83:
            grid.SetWorkSpace(toObject(at(a, 0)));
            return {};
        case 85:
            grid.SetAutoRefresh(B(0));
            return {};
        case 97:
            // The variant must hold exactly this shared_ptr type. A pointer to a derived source,
            // stored as such, comes out null unless a converter is registered.
            grid.SetConnection(at(a, 0).value<std::shared_ptr<GridQuerySource>>());
            return {};
        case 98: {
            // (columnSpec, source, condition); one caller writes ("", source, columnSpec).
            QString spec = S(0), source = S(1), condition = S(2);
            // An empty first argument alone is not enough to swap, since the third may be a real
            // condition; the marker has to be there too. ("", "t", "_NO_CUSTOM_HEADER_;*") becomes
            // that spec, source "t" and an empty condition. Only local copies change places, not
            // the caller's arguments.
            if (spec.trimmed().isEmpty() && condition.trimmed().startsWith(u"_NO_CUSTOM_HEADER_"))
                std::swap(spec, condition);
            return grid.FillFromSql(spec, source, condition);
        }
        // (2, 5, 0, 0) sets column 2 to type 5, and (1, 0, 3, 5) sets column 3 to type 5. With
        // fewer than two arguments nothing happens.
        case 107:
            // (column, type, 0, 0) or (scope, 0, column, type).
            if (a.size() >= 4 && I(1) == 0)
                grid.SetColumnType(I(2), I(3));
            else if (a.size() >= 2)
                grid.SetColumnType(I(0), I(1));
            return {};
        case 116:
            grid.SetTextFont(I(0), I(1), I(2), toFont(at(a, 3)));
            return {};
        case 117:
            grid.SetHeaderFooterFont(I(0), I(1), I(2), toFont(at(a, 3)));
            return {};
        case 118:
            grid.SetHeaderFooterMargins(R(0), R(1));
            return {};
        case 120:
            grid.SetPageBreak(I(0), I(1), B(2));
            return {};
        case 130:
            grid.SetOption(I(0), I(1), S(2));
            return {};
        case 141:
            grid.SetAutoPageBreaks(B(0));
            return {};
        // Both outputs are replaced by variant lists, also when the result is false, so the
        // caller's earlier values in the first two arguments are lost.
        case 142: {
            std::vector<int> rows, cols;
            const bool ok = grid.GetPageBreaks(rows, cols);
            QVariantList vr, vc;
            for (int r : rows) vr << r;
            for (int c : cols) vc << c;
            setRef(0, vr);
            setRef(1, vc);
            return ok;
        }
        case 150:
            grid.SetHeaderPicture(S(0), I(1));
            return {};
        case 154:
            return grid.GetColIndex(S(0));
        case 158: {
            const QString t = grid.xbGetCellValue(I(0), S(1));
            setRef(2, t);
            return t;
        }
        case 159:
            grid.SetCellValueByName(I(0), S(1), S(2));
            return {};
        case 160:
            grid.SetColumnTypeByName(S(0), I(1));
            return {};
        case 166:
            grid.CopyBlock(I(0), I(1), I(2), I(3), I(4), I(5));
            return {};
        case 172:
            grid.SetCellPicture(I(0), I(1), at(a, 2).toByteArray(), I(3));
            return {};
        case kVisible:
            // With an argument this sets, without one it only reads. The check matters because
            // B(0) on an empty list is false, and a plain read would hide the grid.
            if (!a.isEmpty()) grid.setVisible(B(0));
            return grid.Visible();
        case kMove:
            grid.Move(I(0), I(1), I(2), I(3));
            return {};
        case kSetFocus:
            grid.SetFocus();
            return {};
        case kXInitialize:
            grid.xInitialize(toObject(at(a, 0)));
            return {};
        case kSaveLayout:
            grid.SaveLayoutFile(S(0));
            return true;
        case kSetFitToPageWidth:
            grid.SetFitToPageWidth(B(0));
            return {};
        // Known numbers that do nothing. The caller gets the same empty result as for an unknown
        // one; only the log tells them apart.
        case 23:
        case 34:
        case 47:
        case 66:
        case 67:
        case 128:
            qCDebug(lcPrint) << "member" << id << "accepted, no effect";
            return {};
        default:
            qCDebug(lcPrint) << "unknown member" << id;
            return {};
    }
}

}  // namespace corvalt::print
