/*
 * Answers questions about the month's settings from host values kept in one shared context, and
 * passes log, status and busy calls on to the host. Component is the single bounds-checked way
 * into the two host matrices, and the other component queries build on it, so a missing table
 * reads as a slot not in use. KeepRates copies the rates from a query's current row. Once
 * ReleaseHostRefs has run, the host calls do nothing.
 */
#include "plugins/lists/core/ListContext.h"

#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "platform/host/ZorvexWorkSpace.h"
#include "shell/Globals.h"

namespace corvalt::plugins::listcore {

namespace {

// Null, empty and unreadable texts count as not above 0, as do dates; the text "0.5" counts as
// above 0.
bool above0(const corvalt::Value& v) {
    if (v.isNull() || v.isEmpty()) return false;
    if (v.isString()) {
        bool ok = false;
        const double d = v.toText().trimmed().toDouble(&ok);
        return ok && d > 0;
    }
    return v.isNumeric() || v.isBoolean() ? v.toDouble() > 0 : false;
}

}  // namespace

QString ListContext::Unit() const {
    if (CCod_Unit.isNull() || CCod_Unit.isEmpty()) return QStringLiteral("0");
    // Going through qint64 drops any fraction and avoids exponent form: QString::number on the
    // double 12345678 would give "1.23457e+07".
    if (CCod_Unit.isNumeric()) return QString::number(qint64(CCod_Unit.toDouble()));
    return CCod_Unit.toText().trimmed();
}

corvalt::Value ListContext::Component(ComponentTable table, int property, int slot) const {
    const auto m = AsMatrix(table == ComponentTable::BaseSalary ? GCfgSBzMat : GCfgSpMat);
    // The property is the matrix row and the slot its column, both counted from 0.
    if (!m || property < 0 || slot < 0 || property >= m->rows() || slot >= m->cols()) return corvalt::Value();
    return (*m)(property, slot);
}

bool ListContext::ComponentInUse(ComponentTable table, int slot) const {
    return above0(Component(table, 0, slot));
}

bool ListContext::ComponentIsPercent(ComponentTable table, int slot) const {
    return above0(Component(table, table == ComponentTable::BaseSalary ? 3 : 6, slot));
}

QString ListContext::ComponentName(ComponentTable table, int slot) const {
    const corvalt::Value v = Component(table, table == ComponentTable::BaseSalary ? 2 : 3, slot);
    return v.isNull() || v.isEmpty() ? QString() : v.toText().trimmed();
}

corvalt::Currency ListContext::RateOf(const std::shared_ptr<stravon::DBRecordset>& rs, const char* field) {
    const corvalt::Value v = rs->Fields()->Item(corvalt::Value(QLatin1String(field)))->Value();
    return v.isNull() || v.isEmpty() ? corvalt::Currency() : v.toCurrency();
}

// The record set must already stand on the configuration row; nothing here moves it or tests for
// an empty result.
void ListContext::KeepRates(const std::shared_ptr<stravon::DBRecordset>& rs) {
    C_CAS1 = RateOf(rs, "C_CAS1");
    C_CAS2 = RateOf(rs, "C_CAS2");
    C_CAS3 = RateOf(rs, "C_CAS3");
    C_CASin = RateOf(rs, "C_CASin");
    Cu_Som = RateOf(rs, "Cu_Som");
    Cu_AsS = RateOf(rs, "Cu_AsS");
    Ca_Som = RateOf(rs, "Ca_Som");
    Ca_AsS = RateOf(rs, "Ca_AsS");
}

QString ListContext::AmountFormat() const {
    return InRON != 0 ? QStringLiteral("########0.00") : QStringLiteral("############0");
}

void ListContext::logDebug(const QString& msg) const {
    if (pWrkSpace) pWrkSpace->logDebug(msg, QString());
}

void ListContext::logInfo(const QString& msg) const {
    if (pWrkSpace) pWrkSpace->logInfo(msg, QString());
}

void ListContext::logError(const QString& msg, const QString& context) const {
    if (pWrkSpace) pWrkSpace->logError(msg, context);
}

void ListContext::setStatus(const QString& text) const {
    if (pWrkSpace) pWrkSpace->setTextLCD(text);
}

void ListContext::SetBusy(bool busy) const {
    // This guards a different pointer from the log calls, so either service can be there without
    // the other.
    if (pAxZorvexWorkSpace) pAxZorvexWorkSpace->SetBusy(busy ? 1 : 0);
}

void ListContext::ReleaseHostRefs() {
    // The raw pointers are only forgotten, not deleted, while the connection gives up this
    // context's share. The month, texts, rates and host matrices stay until clear().
    pWrkSpace = nullptr;
    pAxZorvexWorkSpace = nullptr;
    DBConn.reset();
    pHostVar = nullptr;
}

ListContext& Library() {
    // Built on the first call; clear() assigns into this same object, so references to it stay
    // valid.
    static ListContext context;
    return context;
}

}  // namespace corvalt::plugins::listcore
