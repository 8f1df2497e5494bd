// The program's own boxes (a watched save's question over another's change and its
// telling of a row gone) answered as the host's are: recorded with the host's boxes
// and answered from the test's answers, Da for IDYES and Nu for IDNO (none left: Nu);
// a box that only tells with its one button.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <optional>

#include "platform/widgets/testing/Answers.h"
#include "staff/tests/PersonTestSupport.h"

namespace corvalt::staff::staff_test {

inline corvalt::widgets::Answerer ownBoxesAnswerer(HostRecorder& host, std::deque<int>& answers) {
    return [&host, &answers](const corvalt::widgets::Question& q) -> std::optional<corvalt::widgets::Answer> {
        if (q.kind != corvalt::widgets::Question::Box || q.boxName != QLatin1String("wfMsgBox")) return std::nullopt;
        host.boxes.push_back({q.text, q.title, 0});
        const bool asks = q.buttons == QStringList{QStringLiteral("Da"), QStringLiteral("Nu")};
        // A question's default is Nu: Enter saves nothing.
        EXPECT_TRUE(q.buttons.size() == 1 || (asks && q.defaultButton == 1)) << q.buttons.join(u',').toStdString();
        if (!asks) return corvalt::widgets::Answer{0, {}};
        const int a = answers.empty() ? IDNO : answers.front();
        if (!answers.empty()) answers.pop_front();
        return corvalt::widgets::Answer{a == IDYES ? 0 : 1, {}};
    };
}

}  // namespace corvalt::staff::staff_test
