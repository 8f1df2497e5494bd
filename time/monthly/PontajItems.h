// The monthly timesheet's time-based pay items. At an employee's load: the hourly
// tariffs (recomputed before the records open) and the items the element functions
// give in record mode, written into the records and, outside an archived month, into
// the month's rows in one transaction. While typing: the amounts the boxes show.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "platform/value/Value.h"

namespace corvalt::time::timemonthly {

class PontajView;

class PontajItems {
public:
    // `reCalc` lets the rule plug-in recompute its output (nothing without one).
    PontajItems(PontajView& view, std::function<void()> reCalc) : v_(view), reCalc_(std::move(reCalc)) {}

    // The stores of a load. A failing statement rolls them all back and is raised.
    struct Tariffs {
        bool found = false;
        std::vector<std::pair<QString, corvalt::Value>> values;
    };
    Tariffs CalcTarifeOrare(int32_t marca);
    void StoreLoad(int32_t marca, const Tariffs& tariffs);

    // The amounts shown while typing: worked-time pay, output amounts, and the
    // amounts of leave, family events, obligations, interruptions and training.
    void CalcSalEfLuc();
    void CalcLeiReal();
    // The output of the worked-time pay without piece-work: the pay, or its percentage
    // to a whole leu (half up) under the percentage option.
    corvalt::Value OutputOfPay(double pay) const;
    void CalcLeiCon();
    void CalcLeiEvFam();
    void CalcLeiOblig();
    void CalcLeiIntre();
    void CalcLeiStudii();
    // Cleans DBtx_OreNoapte and shows its amount.
    void CalcOreNoapte();
    // The box's text replaced by the number it starts with ("7,5" gives 7, "" 0).
    double CleanBox(const QString& box);

private:
    void CalcUpd_zCon_Etot();
    void CalcUpd_zEfLuc(int16_t zile);
    void CalcUpd_SalEfLuc();
    void CalcUpd_TichMasa();
    void CalcUpd_LeiZLib();
    void CalcUpd_LeiOra();
    void CalcUpd_LeiGarda();
    void CalcUpd_LeiNoapte();
    void CalcUpd_LeiSupli();
    void CalcUpd_LZStudii();
    void CalcUpd_LZEvFam();
    void CalcUpd_LZ75();
    void CalcUpd_LZ75Plus();
    void CalcUpd_ZileTM();
    void CalcUpd_ZileIB();
    void CalcUpd_LZOblig();
    void CalcUpd_LeiIntre();
    void CalcUpd_LeiSoTeh();

    // One UPDATE of the employee's month row, numbers only; none in an archived month.
    void storeRow(const QString& table, const std::vector<std::pair<QString, corvalt::Value>>& columns);
    double base(const corvalt::Value& v) const;
    void amountItem(const char* lei, const std::function<corvalt::Value()>& leiFn);
    void baseItem(bool joined, const char* days, const char* bz, const char* lei,
                  const std::function<corvalt::Value()>& baseFn, const std::function<corvalt::Value()>& leiFn,
                  const char* trace = nullptr);

    PontajView& v_;
    std::function<void()> reCalc_;
};

}  // namespace corvalt::time::timemonthly
