// The two text files in which the outside ERP reports a day's production output:
// the piece-work file "FM_yyyymmdd.txt" (54-character lines: employee, product
// model, phase, date, interval, pieces) and the time-work file "TM_yyyymmdd.txt"
// (35-character lines: employee, hourly rate code, date, interval). Each line is
// checked in a fixed order against the working month's catalogues; the first check
// that fails gives the line its message. A line that passes carries the values its
// output record is written with (settled amounts, equivalent norm time, cost
// centre, account). Every value read from a line reaches SQL as a bound value.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/value/Value.h"

namespace stravon {
class DBConnection;
class DBStatement;
}  // namespace stravon

namespace corvalt::output {

// The context every check reads: the unit and working month the lookups and the
// records use, the import date ("yyyy-mm-dd") and the configuration values.
struct SapContext {
    int32_t unit = 0;
    int16_t year = 0;
    int16_t month = 0;
    QString date;
    int16_t inRon = 1;     // 0: amounts in old lei
    int16_t cuSalVal = 0;  // > 0: the catalogue values are in foreign currency
    double cursSch = 0;    // the rate of exchange
    int16_t mkTEch = 0;    // not 0: norm times to the second
    // The open unit, its working month and the configuration in force.
    static SapContext Current(const QString& date);
};

// A piece-work line under check; text fields padded on the right to their widths.
struct SapFmRecord {
    int32_t Marca = 0;
    QString Model;  // 15
    int16_t Nr_Faza = 0;
    QString Data;   // 10
    int16_t Ora_Start = 0, Min_Start = 0, Ora_Stop = 0, Min_Stop = 0;
    corvalt::Currency Ore;
    int16_t Buc_Faza = 0;
    double Real_Faza = 0;
    double LeiRz_Faza = 0;
    QString Ore_Ech;   // 8
    QString CentCost;  // 4
};

// A time-work line under check.
struct SapTmRecord {
    int32_t Marca = 0;
    QString Cod_Tarif;  // 6
    QString Data;
    int16_t Ora_Start = 0, Min_Start = 0, Ora_Stop = 0, Min_Stop = 0;
    corvalt::Currency Ore;
    double Real_Faza = 0;
    double LeiRz_Faza = 0;
    QString CentCost;  // 4
    QString Cont;      // 10
};

class SapOutputFiles {
public:
    static constexpr int FmLength = 54;
    static constexpr int TmLength = 35;

    SapOutputFiles(std::shared_ptr<stravon::DBConnection> conn, SapContext context);
    ~SapOutputFiles();
    SapOutputFiles(const SapOutputFiles&) = delete;
    SapOutputFiles& operator=(const SapOutputFiles&) = delete;

    const SapContext& Context() const { return ctx_; }

    // The whole check of a line; empty when it passes (the record then holds the
    // values to write).
    QString CheckFmLine(const QString& line, SapFmRecord& r);
    QString CheckTmLine(const QString& line, SapTmRecord& r);

    // The checks one by one; each gives its message, empty when it passes.
    QString CheckMarca(int32_t marca);
    QString CheckModel(const QString& model);
    QString CheckFaza(const QString& model, int16_t faza);
    QString CheckTarif(const QString& code);
    static QString CheckInterval(int16_t h1, int16_t m1, int16_t h2, int16_t m2);
    QString CheckDecoFaza(SapFmRecord& r);
    QString CheckDecoTarif(SapTmRecord& r);

    // One output record of the working month, operator "SAP", import mark 1.
    // Raises the database's error.
    void InsertFm(const SapFmRecord& r);
    void InsertTm(const SapTmRecord& r);

    // A number field: numeric when it reads as a decimal number with blanks around
    // it; its value rounded to the nearest whole number (ties to even); whole when
    // that equals the value.
    struct Number {
        bool numeric = false;
        double value = 0;
        double rounded = 0;
        bool whole = false;
    };
    static Number ReadNumber(const QString& field);
    // The text cut or padded on the right with blanks to `width` characters.
    static QString Pad(const QString& text, int width);

    // "FM_" or "TM_" + yyyymmdd + ".txt" for a "yyyy-mm-dd" date.
    static QString FileName(bool pieceWork, const QString& date);
    // The file of that name in the folder, found without regard to case; empty when
    // the folder holds none.
    static QString FindFile(const QString& folder, const QString& name);
    // The lines of a file in the installation's code page: a CR before the line
    // break is not part of the line, a last line without a break is a line. Raises
    // the open or decoding failure (number, description).
    static QStringList ReadLines(const QString& path);

private:
    struct Row {
        bool found = false;
        std::vector<corvalt::Value> values;
    };
    const Row& lookup(std::unique_ptr<stravon::DBStatement>& slot, const QString& sql,
                      const std::vector<corvalt::Value>& values);
    QString lookupFailed(const corvalt::Error& e, const char* message, const QString& logText);
    stravon::DBStatement& statement(std::unique_ptr<stravon::DBStatement>& slot, const QString& sql);
    std::vector<corvalt::Value> key() const;

    std::shared_ptr<stravon::DBConnection> conn_;
    SapContext ctx_;
    QString nextMonthStart_;
    std::unique_ptr<stravon::DBStatement> marca_, model_, faza_, tarif_, insFm_, insTm_;
    std::map<const void*, std::map<QString, Row>> caches_;
};

}  // namespace corvalt::output
