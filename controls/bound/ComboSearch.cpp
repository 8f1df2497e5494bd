/*
 * Finds typed letters and makes the match current, in the list control or, when a source is given,
 * through the recordset's own search. Both paths end in showMatched, which puts the matched
 * letters in the label and raises it; a search that finds nothing beeps and leaves the label as it
 * was. The list and the label are held as plain pointers, so both must be alive whenever find is
 * called.
 */
#include "controls/bound/ComboSearch.h"

#include "controls/bound/IgnoredError.h"
#include "data/Dialect.h"
#include "platform/widgets/UiServices.h"

namespace fernholt {

ComboSearch::ComboSearch(QComboBox* list, QLabel* shown, std::function<void()> busy, std::function<void()> idle)
    : list_(list), shown_(shown), busy_(std::move(busy)), idle_(std::move(idle)) {}

int ComboSearch::matchingItem(const QComboBox* list, const QString& s, int& matchAt) {
    // As the search of the bound list: so that in a list whose items share a first
    // word ("CAS Alba", "CAS Cluj") the letters of the name reach it.
    const QString typed = stravon::Dialect::WithoutDiacritics(s);
    // Gives the position of the first word that begins with the typed letters. For "cl" in "CAS
    // Cluj" it is 4, since a space stands before the C; a letter or digit there would mean the
    // position lies inside a word.
    const auto wordAt = [&typed](const QString& item) {
        const QString plain = stravon::Dialect::WithoutDiacritics(item);
        for (int at = 0; at + typed.size() <= plain.size(); ++at) {
            const bool wordStart = at == 0 || !plain.at(at - 1).isLetterOrNumber();
            if (wordStart && QStringView(plain).mid(at).startsWith(typed, Qt::CaseInsensitive)) return at;
        }
        return -1;
    };
    // An item that begins with the letters wins over an earlier one that only has them in a later
    // word, so the second pass runs only when the first finds nothing.
    int found = -1, at = -1;
    for (int i = 0; i < list->count() && found < 0; ++i)
        if (stravon::Dialect::WithoutDiacritics(list->itemText(i)).startsWith(typed, Qt::CaseInsensitive))
            found = i, at = 0;
    for (int i = 0; i < list->count() && found < 0; ++i)
        if ((at = wordAt(list->itemText(i))) >= 0) found = i;
    matchAt = at;
    return found;
}

void ComboSearch::showMatched(const QString& matched) {
    shown_->setText(matched);
    shown_->adjustSize();
    shown_->show();
    shown_->raise();
}

void ComboSearch::find(const QString& s, const std::shared_ptr<stravon::DBRecordset>& source,
                       const QString& field) {
    if (!source) {
        int at = -1;
        const int found = matchingItem(list_, s, at);
        if (found < 0) {
            corvalt::widgets::beep();
            return;
        }
        list_->setCurrentIndex(found);
        showMatched(list_->itemText(found).mid(at, s.size()));
        return;
    }
    // Stays -1 when the search raises, so a failure ends in the same beep as no match.
    int32_t pos = -1;
    try {
        busy_();
        corvalt::widgets::processPendingEvents();
        pos = source->Search(corvalt::Value(field), corvalt::Value(s), 0, stravon::dbStrCompareStartWith);
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBComboBox::search"));
    }
    // Placed after the catch, so the busy look also ends when the search has raised an error.
    idle_();
    if (pos == -1) {
        corvalt::widgets::beep();
        return;
    }
    try {
        source->Move(pos);
        showMatched(source->GetFldAsString(field).left(s.size()));
    } catch (const corvalt::Error& e) {
        fernholt::LogIgnored(e, QStringLiteral("DBComboBox::search"));
    }
}

}  // namespace fernholt
