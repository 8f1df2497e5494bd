// What the lists of the detailed daily presence register read: the list window kept
// for the time of a list and its controls, the month context of the statements, the
// running of a statement and the fields of a record.
#pragma once

#include "shell/BoxTexts.h"

#include <QString>

#include <cstdint>
#include <memory>

class QWidget;

namespace corvalt::print {
class TabulorGrid;
}
namespace stravon {
class DBRecordset;
}
namespace corvalt {
class Error;
}

namespace corvalt::time::mod_DPontZi {

// The window the list works on (null outside a list); tests set it to run a
// statement alone.
QWidget* ListWindow();
void SetListWindow(QWidget* form);

// The number typed in a filter box: its digits; none when it holds no digit.
bool FilterNumber(const QString& text, int64_t& value);

}  // namespace corvalt::time::mod_DPontZi

namespace corvalt::time::mod_DPontZi::sources {

inline const QString kEmpty = QStringLiteral("Nu exista inregistrari pentru conditiile date...");
inline const QString kCrLf = QStringLiteral("\r\n");
constexpr int kStop = 16;
constexpr int kInformation = 64;

QWidget* form();
corvalt::print::TabulorGrid* grid();
// The year-month-day text of a date box ("    -  -  " when it holds no date).
QString dateBox(int index);
QString theDate();
QString firstDate();
QString dmy(const QString& ymd);
// The number of a ticked filter, or nothing.
bool filter(const char* tick, const char* box, int64_t& value);
QString unit();
QString year();
QString month();
QString presenceTable();
QString monthKey(const QString& alias);
// The user's access to the employee of a presence row `alias`: a number above the
// vacant-post threshold is no employee; an employee whose month row fails the
// work-place or VIP test is not shown (one without a month row is).
QString rowAccess(const QString& alias);
QString digitsOnly(const QString& expr);
// The hours of a digits-only text, Null for any other. Ten digits fit a Pontat
// but not a 32-bit number of the server engine.
QString hoursOf(const QString& expr);
QString fullName(const QString& alias);
QString booksConditions(const QString& date);
// The first row's Rezult of a count statement; a failure raises.
int32_t runCount(const QString& sql);
std::shared_ptr<stravon::DBRecordset> run(const QString& sql);
void reportFailure(const QString& logText, const QString& boxText, const corvalt::Error& e);
// The probe: the presence table holds a row of the date.
std::shared_ptr<stravon::DBRecordset> probe();
QString field(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name);
int32_t number(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name);
QString dateField(const std::shared_ptr<stravon::DBRecordset>& rs, const char* name);

}  // namespace corvalt::time::mod_DPontZi::sources
