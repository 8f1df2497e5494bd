// The typed search of the combo box: the item of the list, or the record of the
// source, that the typed letters reach, made current, with the letters it
// matched shown in the search label.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QString>

#include <functional>
#include <memory>

#include "data/DBRecordset.h"

namespace fernholt {

class ComboSearch {
public:
    // `busy` shows the control busy while the source searches, `idle` its usual look again.
    ComboSearch(QComboBox* list, QLabel* shown, std::function<void()> busy, std::function<void()> idle);

    // Searches the list, or with a source its field `field`; a beep when nothing matches.
    void find(const QString& s, const std::shared_ptr<stravon::DBRecordset>& source, const QString& field);

    // The list's item for typed letters, without regard to case or diacritics: the
    // first that begins with them; when none does, the first in which a word does.
    // -1 when none; `matchAt` is where the letters matched.
    static int matchingItem(const QComboBox* list, const QString& s, int& matchAt);

private:
    void showMatched(const QString& matched);

    QComboBox* list_;
    QLabel* shown_;
    std::function<void()> busy_;
    std::function<void()> idle_;
};

}  // namespace fernholt
