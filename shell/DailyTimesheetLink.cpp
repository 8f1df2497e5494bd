#include "shell/DailyTimesheetLink.h"

#include <QDate>

namespace corvalt {
namespace {

class EmptyDailyTimesheet final : public DailyTimesheetLink {
public:
    void PutPontZiMarca(int16_t, int16_t, int32_t, const Value&, const Value&) override {}
    bool ChecPontZi_DataUnit(int32_t, int16_t, int16_t) override { return true; }
    bool ChecPontZi_DataPlec(int32_t, int16_t, int16_t) override { return true; }
    int16_t GetZiSapt(const Date& aData) override {
        int y = 0, m = 0, d = 0;
        aData.ymd(y, m, d);
        return static_cast<int16_t>(QDate(y, m, d).dayOfWeek());
    }
    bool PutInActLCrt(int32_t) override { return true; }
};

std::shared_ptr<DailyTimesheetLink>& installed() {
    // Created on first use, so it is ready even for a call made during static initialisation.
    static std::shared_ptr<DailyTimesheetLink> link = std::make_shared<EmptyDailyTimesheet>();
    return link;
}

}  // namespace

DailyTimesheetLink& DailyTimesheet() { return *installed(); }

void SetDailyTimesheet(std::shared_ptr<DailyTimesheetLink> aLink) {
    // The previous link may be destroyed here, so a reference obtained from DailyTimesheet must
    // not be kept across this call.
    installed() = aLink ? std::move(aLink) : std::make_shared<EmptyDailyTimesheet>();
}

}  // namespace corvalt
