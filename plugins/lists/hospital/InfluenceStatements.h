// The statements a public hospital sends its funding authority each month: the
// salary influences of 2015 (three rows per person), 2015-2018, 2015 to 2021 (91
// columns), from September 2022 and from 2023, and the continuity and on-call
// allowance of 2023. Every figure is a value of the month's statement function, here
// the client table of the same name (schema/HospitalInfluenceTables.h), written as
// text under the statement's fixed captions; the lists compute nothing.
#pragma once

#include <QFont>
#include <QString>

#include <functional>
#include <memory>

namespace stravon {
class DBRecordset;
}
namespace corvalt::plugins::listcore {
class ListPartBase;
}
namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::plugins::quillar821 {

class InfluenceStatements {
public:
    using Recordset = std::shared_ptr<stravon::DBRecordset>;

    // The options read are the list control's (the hospital's ListPart).
    explicit InfluenceStatements(corvalt::plugins::listcore::ListPartBase& part);

    void LstInfluente2015();
    void LstInfluente_2015_2018();
    void LstInfluente_TBC();
    void LstInfluente_DinSept2022(bool din2023);
    void LstContinuitateGarzi();

    // The month's rows of each statement, in its order; null after a failure (logged).
    Recordset GetRcsInfluente();
    Recordset GetRcsInfluente2015_2018();
    Recordset GetRcsInfluenteTBC();
    Recordset GetRcsInfluente_DinSept2022(bool din2023);
    Recordset GetRcsGarzi_Din2023();

    // The call of the statement function a data routine stands for, as the trace
    // keeps it: "select <columns> from dbo.<function>(<year>,<month>,<unit>) tab
    // order by <sort column>".
    static QString CallText(const QString& columns, const char* function, const char* sort);
    // Rows a printed page holds for the 2015 statement in place of the measured ones
    // (0: measure); for the tests of its page accounting.
    static void SetRowsPerPageForTests(int16_t rows);

private:
    // What one statement does besides the steps every statement shares.
    struct Steps {
        const char* context = "";          // the builder's error context
        bool ownDataStatus = false;        // its data routine shows the wait text itself
        bool perRowStatus = true;          // "Marca : " in the status line for each row
        bool titles = true;                // the two title lines of the page header
        bool extraMargins = true;          // SetMargins (0, 80, 0, 0)
        bool frame = true;                 // lines round every cell, the column fit, the last row bold
        int frameFrom = 1;                 // first framed row
        int fitRow = 2, fitCol = 16;       // the column fit from this cell to the end
        std::function<void()> prepare;     // right after the orientation
        std::function<void()> captions;
        std::function<void()> afterHeader;  // after the page header
        std::function<void(int32_t row, const Recordset&)> cells;  // one appended row per result row
        std::function<void(const Recordset&)> body;                // or the statement's own walk
        std::function<void()> afterFrame;                          // after the column fit
        std::function<void()> closing;                             // after the body
    };
    void run(const Steps& steps, const std::function<Recordset()>& fetch);
    Recordset fetch(const char* routine, const QString& columns, const char* function, const char* sort,
                    const char* marca, const char* cnp = nullptr);

    // The list font on the whole grid, the control's own heading row and column
    // hidden, and the caption writer's columns and rows appended.
    void startCaptions(int columns, int rows);
    int32_t appendRow();
    void put(int32_t row, int col, const QString& text);

    void CapLsInfluente2015();
    void CapLsInfluente2015_2018();
    void CapLsInfluenteTBC();
    void CapLsInfluente_DinSept2022(bool din2023);
    void CapLsContinuitateGarzi();

    corvalt::plugins::listcore::ListPartBase& part_;
    corvalt::print::TabulorGrid* grid_ = nullptr;
    QFont font_;
    int h_ = 0;
};

}  // namespace corvalt::plugins::quillar821
