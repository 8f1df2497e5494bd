/*
 * Loads the definitions of selection lists from the resParam table, keeps them by ResID and shows
 * them through an installable window function. cxSelectList::Item returns a kept item or has
 * LoadResID query the row valid for the host's current month and hand its CData to
 * cxSelectItem::Create. Create reads the key and value fields and the window's size and caption,
 * and expands the first group of placeholders. ShowSelect expands the remaining ones and opens the
 * window, which works on the item's name and value pairs.
 */
#include "shell/cxSelectList.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/IWrkSpace.h"
#include "platform/value/Error.h"
#include "shell/DBPersistEx.h"
#include "shell/DBUtils.h"
#include "shell/Globals.h"
#include "shell/Session.h"
#include "shell/wfForm.h"

namespace corvalt::shell {

using corvalt::Value;

namespace {

SelectHostValueSource& hostValueSource() {
    // A local static is built on first use, so a setter may run during program start-up, whatever
    // the order of static initialisation.
    static SelectHostValueSource source;
    return source;
}

SelectWindow& selectWindow() {
    static SelectWindow window;
    return window;
}

// The screen in twips.
void screenTwips(float& width, float& height) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a screen the sizes are worked out for 1024 by 768 pixels.
    const QRect r = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    width = float(r.width()) * API::TwipsPerPixelX();
    height = float(r.height()) * API::TwipsPerPixelY();
}

}  // namespace

void setSelectHostValueSource(SelectHostValueSource source) {
    hostValueSource() = std::move(source);
}

Value SelectHostValue(const QString& name) {
    // An installed source has the last word: an empty answer from it is not looked up again in the
    // host variables. Setting an empty source brings those back into use.
    if (hostValueSource()) return hostValueSource()(name);
    if (auto* vars = mxCommon::MainHostVars()) return vars->GetValue(name);
    return Value();
}

void setSelectWindow(SelectWindow window) {
    selectWindow() = std::move(window);
}

cxSelectList& SelectList() {
    static cxSelectList list;
    return list;
}

// ---- cxSelectItem ----

std::shared_ptr<cxPair> cxSelectItem::Pair(const QString& name) const {
    for (const auto& p : SelResult)
        if (p->Name.compare(name, Qt::CaseInsensitive) == 0) return p;
    return nullptr;
}

std::shared_ptr<cxPair> cxSelectItem::PairAdd(const QString& name) {
    // Names are unique regardless of case: adding an existing one returns the pair already there
    // with its value.
    if (auto p = Pair(name)) return p;
    auto p = std::make_shared<cxPair>();
    p->Name = name;
    SelResult.push_back(p);
    return p;
}

Value cxSelectItem::ID() const {
    auto p = Pair(IDFldName_);
    return p ? p->Value : Value();
}

QString cxSelectItem::Value() const {
    auto p = Pair(ValueFldName.toText());
    return p ? p->Value.toText() : QString();
}

void cxSelectItem::setValue(const corvalt::Value& v) {
    // Before Create has added the pair there is nothing to set, and the value is dropped.
    if (auto p = Pair(ValueFldName.toText())) p->Value = v;
}

// Works in two stages. {_Name} is looked up on every call, {Name} only when all is true. A
// variable without a value keeps its placeholder. With all false and Anul 2024, "{_Anul}/{Cod}"
// becomes "2024/{Cod}".
QString cxSelectItem::ExpandVars(const QString& text, bool all) const {
    qsizetype open = text.indexOf(QLatin1Char('{'));
    if (open < 0) return text;
    QString out = text.left(open);
    while (open >= 0) {
        const qsizetype close = text.indexOf(QLatin1Char('}'), open + 1);
        // An opening brace without its closing one is an error; the message quotes up to ten
        // characters from that brace on.
        if (close < 0) {
            const QString message = QStringLiteral("ERR. varName ") + text.mid(open, 10);
            Host().logError(message, QStringLiteral("cxSelectItem::Create"));
            throw corvalt::Error(1001, QStringLiteral("cxSelectItem::Create"), message);
        }
        const QString name = text.mid(open + 1, close - open - 1);
        const QString placeholder = QLatin1Char('{') + name + QLatin1Char('}');
        auto lookUp = [&](const QString& varName) {
            const corvalt::Value v = SelectHostValue(varName);
            if (v.isEmpty()) {
                Host().logDebug(QStringLiteral("Err. retreive value HostVar[") + name + QLatin1Char(']'));
                out += placeholder;
            } else {
                out += v.toText();
            }
        };
        if (name.startsWith(QLatin1Char('_'))) {
            lookUp(name.mid(1));
        } else if (name.startsWith(QLatin1String("LNK_"))) {
            Host().logError(QStringLiteral("NEIMPLEMENTAT"));
            out += placeholder;
        } else if (all) {
            lookUp(name);
        } else {
            out += placeholder;
        }
        // The search goes on in the source text, so braces inside an inserted value are not
        // expanded. In "a{x}b{y}c" close is 3 and the next open is 5, so one character, "b", is
        // copied between them.
        open = text.indexOf(QLatin1Char('{'), close + 1);
        out += text.mid(close + 1, (open < 0 ? text.size() : open) - close - 1);
    }
    return out;
}

void cxSelectItem::Create(const QString& CData, const QString& ResID, const corvalt::Value& ID) {
    m_strResOrig = CData;
    m_strResID = ResID;
    mIDOnTable = ID;
    auto rs = DBPersistEx::DBRstCreate(CData, nullptr);
    m_strRes = ExpandVars(CData, false);

    SelResult.clear();
    // Mapped field 1 is the key and is required. Field 2 is the value; when it is missing the key
    // serves as both, and PairAdd then leaves a single pair.
    auto key = rs ? rs->GetMappedField(1) : nullptr;
    if (!key)
        throw corvalt::Error(1001, QStringLiteral("cxSelectItem::Create"),
                             QStringLiteral("ID field not defined"));
    IDFldName_ = key->Name();
    PairAdd(IDFldName_);
    auto value = rs->GetMappedField(2);
    if (!value) value = key;
    ValueFldName = value->Name();
    PairAdd(value->Name());
    valueNumeric_ = value->IsNumericType();
    // The text form ends inside an open quote, so whoever appends the filter text must also close
    // it.
    m_strValueCond = value->Name() + (valueNumeric_ ? QStringLiteral(" = ") : QStringLiteral(" LIKE '"));

    float screenW = 0, screenH = 0;
    screenTwips(screenW, screenH);
    const auto props = rs->Properties();
    frmCaption =
        DBUtils::GetPropValue(props, QStringLiteral("FrmCaption"), corvalt::Value("Selectie rezumat"))
            .toText();
    // Sizes and positions are in twips. On a screen of 15360 by 11520 the defaults are 9216 high
    // and 4608 wide, which puts the left edge at 15360 - 250 - 4608 = 10502 and the top at 1152.
    frmHeight =
        DBUtils::GetPropValue(props, QStringLiteral("frmHeight"), corvalt::Value(0.8f * screenH)).toSingle();
    frmWidth =
        DBUtils::GetPropValue(props, QStringLiteral("frmWidth"), corvalt::Value(0.3f * screenW)).toSingle();
    frmLeft = screenW - 250 - frmWidth;
    frmTop = (screenH - frmHeight) / 2;
}

bool cxSelectItem::ShowSelect(const QString& aValueFilter) {
    // Host variables are read at the first showing. The expanded text is reused for as long as
    // m_strResCache is not empty, even if a variable changes meanwhile.
    if (m_strResCache.isEmpty()) m_strResCache = ExpandVars(m_strRes, true);
    // Goes into the value pair before the window opens, so the window finds the filter there. The
    // pair changes even when no window is installed and the result is false.
    setValue(corvalt::Value(aValueFilter));
    const SelectWindow& window = selectWindow();
    return window ? window(*this) : false;
}

// ---- cxSelectList ----

std::shared_ptr<cxSelectItem> cxSelectList::Item(const QString& aResID) {
    // The month is not part of the key: an item loaded for one month keeps being returned until
    // Remove drops it. A failed load is not kept, so the next call tries again and may return null
    // once more.
    for (const auto& [key, item] : items_)
        if (key.compare(aResID, Qt::CaseInsensitive) == 0) return item;
    return LoadResID(aResID);
}

void cxSelectList::Remove(const QString& aResID) {
    for (auto it = items_.begin(); it != items_.end(); ++it) {
        if (it->first.compare(aResID, Qt::CaseInsensitive) == 0) {
            // Holders of the shared pointer keep the old item; the next Item call loads a new one.
            // Erasing invalidates the iterator, so the loop must end here.
            items_.erase(it);
            return;
        }
    }
}

std::shared_ptr<cxSelectItem> cxSelectList::LoadResID(const QString& ResID) {
    try {
        // The month's first day, zero-padded, so that it compares as a date on both engines.
        const int year = SelectHostValue(QStringLiteral("Anul")).toInt32();
        const int month = SelectHostValue(QStringLiteral("Luna")).toInt32();
        // Year 2024 and month 3 give "2024-03-01".
        const QString day =
            QStringLiteral("%1-%2-01").arg(year, 4, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
        // A row without StartDate or EndDate is open on that side, because the fixed dates stand
        // in for the missing ones. If several rows match, the first one returned is used.
        const QString sql = QStringLiteral("SELECT * FROM resParam WHERE '") + day +
                            QStringLiteral(
                                "' BETWEEN COALESCE(StartDate,'1969-07-07') AND  "
                                "COALESCE(EndDate,'2092-01-01') AND ResID='") +
                            DBUtils::QuoteSql(ResID) + QLatin1Char('\'');
        if (!DBConn)
            throw corvalt::Error(91, QStringLiteral("cxSelectList::LoadResID"), QStringLiteral("DBConn"));
        auto rs = DBConn->Execute(sql);
        if (!rs || rs->Eof())
            throw corvalt::Error(1001, QStringLiteral("cxSelectList::LoadResID"),
                                 QStringLiteral("Invalid ResID ->'") + ResID + QLatin1Char('\''));
        auto item = std::make_shared<cxSelectItem>();
        item->Create(rs->GetFldAsString(QStringLiteral("CData")), ResID, rs->Fields()->Item("ID")->Value());
        // Added only after Create has succeeded, so a half-filled item does not enter the list.
        items_.emplace_back(ResID, item);
        return item;
    } catch (const corvalt::Error& e) {
        // Errors end here as a log entry and a null result, including the ones thrown above.
        // Callers have to test the pointer.
        Host().logError(QLatin1Char('[') + QString::number(e.number()) + QLatin1Char(']') + e.description(),
                        e.source());
    } catch (const std::exception& e) {
        Host().logError(QStringLiteral("[0]") + QString::fromUtf8(e.what()),
                        QStringLiteral("cxSelectList::LoadResID"));
    }
    return nullptr;
}

}  // namespace corvalt::shell
