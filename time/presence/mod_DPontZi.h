// The sums of the detailed daily presence rows (p[Arh]DPontZi) of one employee and
// month, written into the block of totals boxes "DBtx_Dp..." that the presence
// register and the monthly timesheet both carry (reached by name, so any window
// with boxes of those names will do), and the item list of the presence codes.
// The list of the daily timekeeping modes is the unit data's GetLstCuPontZi.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <utility>

class QWidget;

namespace stravon {
class DBRecordset;
}

namespace corvalt::time::mod_DPontZi {

// The twenty boxes of the totals block (DBtx_DpZileIB among them, which nothing
// fills) with their captions, as the windows lay them out.
inline constexpr std::pair<const char*, const char*> kBoxCaptions[] = {
    {"DBtx_DpOreEfLuc", "Ore ef. lucrat : "}, {"DBtx_DpZCrestCop", "Zile crest. cop. : "},
    {"DBtx_DpZConc", "Zile conc. od. : "},     {"DBtx_DpZFB", "Zile con. med. : "},
    {"DBtx_DpZEvFam", "Zile ev. fam. : "},     {"DBtx_DpZCFS", "Zile con. f. sal. : "},
    {"DBtx_DpZGreva", "Zile greva : "},        {"DBtx_DpZInvo", "Zile invoit : "},
    {"DBtx_DpZOblig", "Zile oblig. cet. : "},  {"DBtx_DpZNeang", "Zile neangajat : "},
    {"DBtx_DpZNemot", "Zile nemotiv. : "},     {"DBtx_DpZStud", "Zile c. stud. : "},
    {"DBtx_DpOAcord", "Ore acord: "},          {"DBtx_DpORegie", "Ore regie : "},
    {"DBtx_DpZileIB", "Zile IB : "},           {"DBtx_DpZile75", "Zile 75% : "},
    {"DBtx_DpZileTM", "Zile TM : "},           {"DBtx_DpZileST", "Somaj teh : "},
    {"DBtx_DpTotOPon", "Total ore pontat : "}, {"DBtx_DpTotZPon", "Total zile pontat : "},
};

// A box's text as a number (a text that is not one counts 0), and a number as the
// boxes and the statements write it: plain, without a fixed number of decimals.
double BoxNumber(const QString& text);
QString PlainNumber(double v);

// The presence codes as "code-text" items joined by ";": with 0 the short form
// (codes only), otherwise the long form with captions, where "EF", "OC" and "St"
// appear only when GCf_CuEvFam, GCf_CuOblig and GCf_CuStudPl are not 0.
QString GetLstCodDP(int16_t form);

// The sums statement of one employee in the month in context: twenty grouped
// SELECTs (Marca, the code CodDP, the sum SPontZi) joined by UNION.
QString SumDPontZiSql(int32_t marca);
// Its rows; none (after the log and the box) when the statement fails.
std::shared_ptr<stravon::DBRecordset> GetRcsSumDPontZi(int32_t marca);

// The nineteen totals boxes, in the order they are reset.
const QStringList& TotalsBoxes();
// Sets the nineteen boxes of `form` to 0 (DBtx_DpZileIB is left as it is).
void ResetsPontZi(QWidget* form);
// Fills the boxes of `form` from the employee's sums, then the total hours
// (hours worked + daily hours x the days of the thirteen absence codes) and the
// total days (those hours / the daily hours, / 8 when they are 0, to 0.01 half up).
// A failed statement leaves the boxes as they were.
void PutSumDPontZi(QWidget* form, int32_t marca, int16_t oreZi);

}  // namespace corvalt::time::mod_DPontZi
