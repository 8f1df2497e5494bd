// What the configuration windows' tests share: an answerer for the program's own
// message boxes, which are real modal dialogs.
#pragma once

#include <QLabel>
#include <QObject>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <utility>
#include <vector>

#include "shell/wfActions.h"

namespace setup::testing {

// Answers the message boxes that open, in order, with the given keys (F9 "Da",
// F10 "Nu" or the only button); records their texts.
class BoxAnswerer {
public:
    explicit BoxAnswerer(std::vector<Qt::Key> keys = {}) : keys_(std::move(keys)) { arm(); }
    QStringList texts;
    QString last() const { return texts.isEmpty() ? QString() : texts.last(); }

private:
    void arm() {
        QTimer::singleShot(20, &context_, [this] {
            QWidget* box = wfCommon::OpenMsgBox();
            if (!box) {
                if (++idle_ < 200) arm();
                return;
            }
            idle_ = 0;
            QStringList labels;
            for (QLabel* l : box->findChildren<QLabel*>()) labels << l->text();
            texts << labels.join(QLatin1Char('|'));
            const Qt::Key key = next_ < keys_.size() ? keys_[next_] : Qt::Key_F10;
            ++next_;
            QTest::keyClick(box, key);
            arm();
        });
    }
    QObject context_;  // its end cancels the pending polls
    std::vector<Qt::Key> keys_;
    size_t next_ = 0;
    int idle_ = 0;
};

}  // namespace setup::testing
