/*
 * Builds filter rows from a table of definitions and then runs them: a switch opens its input, and
 * an input left with a refused value clears its switch. Controls are looked up by object name
 * under the window rather than kept as pointers, so the row table links building and running.
 * Opening and emptying go through clicked(), which reads the switch, while check() judges a value;
 * leaving an input and picking a code both lead to check(). Rows have to be built before clicked()
 * reaches them, since a missing control raises an error there.
 */
#include "lists/FilterFrame.h"

#include <QApplication>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>

#include <algorithm>
#include <memory>

#include "codes/frmC_RezActi.h"
#include "codes/frmC_RezAnga.h"
#include "codes/frmC_RezCoSF.h"
#include "codes/frmC_RezLocM.h"
#include "codes/frmC_RezSSec.h"
#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "lists/ListFormBase.h"
#include "platform/host/HostUtilities.h"
#include "platform/value/Error.h"
#include "setup/CfgControls.h"
#include "shell/ControlRows.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"


namespace corvalt::lists {

using corvalt::Value;
namespace cc = setup::controls;

}  // namespace corvalt::lists

namespace corvalt::lists {

namespace {

const QString kNoDate = QStringLiteral("0000-00-00");

// The pickers a code box offers on F7, by the action's caption: the key column the
// picker answers with, and the picker.
struct PickerKind {
    const char* caption;
    const char* key;
    // A function pointer, so that no picker exists until pick() asks for one.
    std::unique_ptr<codes::RezBase> (*make)();
};
template <class P>
std::unique_ptr<codes::RezBase> makePicker() {
    return std::make_unique<P>();
}
// A caption given in a row or to addPickerBox() has to stand here too, spelled the same, or pick()
// finds no kind and returns false.
const PickerKind kPickers[] = {
    {"RezActi", "Cod_Acti", &makePicker<codes::frmC_RezActi>},
    {"RezCoPl", "Cod_CoPl", &makePicker<codes::frmC_RezCoSF>},
    {"RezLocM", "Cod_LocM", &makePicker<codes::frmC_RezLocM>},
    {"RezAnga", "Marca", &makePicker<codes::frmC_RezAnga>},
    {"RezSubSect", "Cod_SSec", &makePicker<codes::frmC_RezSSec>},
};

// build() names the date boxes with this; clicked() and closeAll() find them by it.
QString dateBox(const char* array, int i) {
    return WindowControls::ElementName(QLatin1String(array), i);
}

// Blanks around the digits are let through, but not a sign, a decimal point or a second number: "
// 12 " passes, "-3", "1.5" and "1,2" fail.
bool oneWholeNumber(const QString& text) {
    static const QRegularExpression one(QStringLiteral("^\\s*\\d+\\s*$"));
    return one.match(text).hasMatch();
}

// Each comma needs a number on both sides: "1, 2 ,3" passes, "1,,2" and "4," fail.
bool wholeNumberList(const QString& text) {
    static const QRegularExpression list(QStringLiteral("^\\s*\\d+\\s*(,\\s*\\d+\\s*)*$"));
    return list.match(text).hasMatch();
}

// Neither a code nor the text "0": what a code box refuses first.
bool noCode(const QString& text) {
    // "12a" counts as a code, because Val reads 12 from its start; "", "abc" and "00" give 0
    // without being the text "0", so they are refused.
    return text.trimmed() != QLatin1String("0") && modGenerals::Val(text) == 0;
}

}  // namespace

// The window is the QObject parent and so deletes the frame. The rows are held as a span, not
// copied, so the array behind them has to outlive this object.
FilterFrame::FilterFrame(QWidget* window, std::span<const FilterRowDef> rows, FilterLook look)
    : QObject(window), window_(window), rows_(rows), look_(look) {
    for (const FilterRowDef& r : rows_)
        if (r.picker) pickerBoxes_.push_back({QLatin1String(r.box), QLatin1String(r.picker)});
}

// Raises an error when no child has both the name and the type T. The focus code calls findChild
// itself instead, so a row that was not built is passed over there.
template <class T>
T* FilterFrame::control(const QString& name) const {
    T* c = window_->findChild<T*>(name);
    if (!c)
        throw corvalt::Error(WindowControls::kNoControl, window_->objectName(),
                             QStringLiteral("Control not found: ") + name);
    return c;
}

// A row's grid row is its index in the whole table, not its place within this call. With 8 rows,
// first 5 and count 10, the loop makes rows 5 to 7.
void FilterFrame::build(QWidget* frame, QGridLayout* grid, int first, int count) {
    const int last = count < 0 ? int(rows_.size()) : std::min(int(rows_.size()), first + count);
    const QFontMetrics fm(frame->font());
    // The height follows the font but stays at 22 or more: a font 12 high gives 20 and so 22, one
    // 18 high gives 26.
    const int line = std::max(22, fm.height() + 8);
    const int digit = fm.horizontalAdvance(QLatin1Char('0'));
    // The row's label and its switch, and a date range's separator, as line rows.
    shell::ControlRowBuilder builder(frame);
    const auto label = [&](const char* name, const char* caption) {
        return builder.control(shell::LineRow{{{.name = name, .caption = caption, .kind = shell::ControlKind::Label}}},
                               frame);
    };
    for (int i = first; i < last; ++i) {
        const FilterRowDef& r = rows_[size_t(i)];
        grid->addWidget(label(r.label, r.caption), i, 0);
        const shell::LineRow tickRow{{{.name = r.tick, .kind = shell::ControlKind::Check}}};
        auto* tick = static_cast<fernholt::DBCheckBox*>(builder.control(tickRow, frame));
        shell::FitToLine(tickRow, tick, look_);
        grid->addWidget(tick, i, 1);
        // Run before or after the box is made, because Qt's default tab order is the order of
        // creation.
        auto makeOperator = [&] {
            auto* op = cc::NewCombo(frame, QLatin1String(r.second));
            op->setMinimumSize(digit * look_.comboDigits, line);
            grid->addWidget(op, i, r.secondCol);
        };
        switch (r.input) {
            case FilterInput::Text:
            case FilterInput::Code: {
                // The operator stands before the box where its column does.
                if (r.second && r.secondCol < r.boxCol) makeOperator();
                auto* box = cc::NewText(frame, QLatin1String(r.box), r.digitsOnly, r.maxLength);
                box->setMinimumSize(
                    digit * (r.input == FilterInput::Text ? look_.textDigits : look_.codeDigits), line);
                if (r.refused) cc::RefuseChars(box, QLatin1String(r.refused));
                grid->addWidget(box, i, r.boxCol);
                if (r.second && r.secondCol > r.boxCol) makeOperator();
                break;
            }
            case FilterInput::Combo:
            case FilterInput::Status: {
                auto* combo = cc::NewCombo(frame, QLatin1String(r.box));
                combo->setMinimumSize(digit * look_.comboDigits, line);
                grid->addWidget(combo, i, r.boxCol);
                break;
            }
            case FilterInput::Dates: {
                // The two dates and their separator keep to the input's column and the
                // next, whatever the widths of the rows above and below.
                auto* dates = new QGridLayout;
                dates->setColumnStretch(3, 1);
                grid->addLayout(dates, i, r.boxCol, 1, 2);
                for (int k = 0; k < 2; ++k) {
                    auto* date = new zenthor::TextDate(frame);
                    date->setObjectName(dateBox(r.box, k));
                    date->setMinimumSize(digit * 12, line);
                    dates->addWidget(date, 0, k * 2);
                    if (k == 0 && r.second)
                        dates->addWidget(label(r.second, r.secondCaption), 0, 1);
                }
                break;
            }
        }
        // The index is captured by value because i moves on. With this as the context, the
        // connection ends when the frame is destroyed.
        connect(tick, &fernholt::DBCheckBox::Click, this, [this, i] { clicked(i); });
    }
}

void FilterFrame::build(ListTable& table, const char* name, int first, int count) {
    build(table.frames.value(QLatin1String(name)), table.grids.value(QLatin1String(name)), first, count);
}

void FilterFrame::addPickerBox(const char* box, const char* caption) {
    pickerBoxes_.push_back({QLatin1String(box), QLatin1String(caption)});
}

int FilterFrame::rowOf(const QString& name) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (name == QLatin1String(rows_[i].tick) || name == QLatin1String(rows_[i].box)) return int(i);
    return -1;
}

// Works from the state the switch has now, not from what changed, so it can be called without a
// click. An opened input keeps what it holds, apart from a Status combo, which goes to 0 each
// time.
void FilterFrame::clicked(int row) {
    const FilterRowDef& r = rows_[size_t(row)];
    const bool on = control<fernholt::DBCheckBox>(QLatin1String(r.tick))->Value() == 1;
    switch (r.input) {
        case FilterInput::Text:
        case FilterInput::Code: {
            auto* box = control<fernholt::DBTextBox>(QLatin1String(r.box));
            cc::SetEnabled(box, on);
            if (!on) box->setText(QString());
            if (r.second) {
                auto* op = control<fernholt::DBComboBox>(QLatin1String(r.second));
                cc::SetEnabled(op, on);
                if (!on) op->setID(Value(int32_t(0)));
            }
            break;
        }
        case FilterInput::Combo: {
            auto* combo = control<fernholt::DBComboBox>(QLatin1String(r.box));
            cc::SetEnabled(combo, on);
            if (!on) combo->setID(Value(int32_t(-1)));
            break;
        }
        case FilterInput::Status: {
            auto* combo = control<fernholt::DBComboBox>(QLatin1String(r.box));
            if (on) {
                cc::SetEnabled(combo, true);
                combo->setID(Value(int32_t(0)));
            } else {
                combo->setID(Value(int32_t(-1)));
                cc::SetEnabled(combo, false);
            }
            break;
        }
        case FilterInput::Dates:
            for (int k = 0; k < 2; ++k) {
                auto* date = control<zenthor::TextDate>(dateBox(r.box, k));
                cc::SetEnabled(date, on);
                if (!on) date->setCDateYMD(kNoDate);
            }
            break;
    }
}

void FilterFrame::resetAll() {
    for (int row = 0; row < int(rows_.size()); ++row) clicked(row);
}

// The switches stay as they are, so a later resetAll() opens the ticked rows again.
void FilterFrame::closeAll() {
    for (const FilterRowDef& r : rows_) {
        // For Dates, r.second names the separator label and not an operator combo, so the row is
        // finished here.
        if (r.input == FilterInput::Dates) {
            for (int k = 0; k < 2; ++k) cc::SetEnabled(control<QWidget>(dateBox(r.box, k)), false);
            continue;
        }
        cc::SetEnabled(control<QWidget>(QLatin1String(r.box)), false);
        if (r.second) cc::SetEnabled(control<QWidget>(QLatin1String(r.second)), false);
    }
}

void FilterFrame::resetHidden() {
    for (int row = 0; row < int(rows_.size()); ++row) {
        auto* tick = control<fernholt::DBCheckBox>(QLatin1String(rows_[size_t(row)].tick));
        // isHidden() and not !isVisible(): a switch is also invisible when just its parent is
        // hidden, and that row should keep its filter.
        if (!tick->isHidden()) continue;
        tick->setValue(0);
        // Called outright so that the input is emptied even when the switch already stood at 0; a
        // second run for the same state changes nothing more.
        clicked(row);
    }
}

bool FilterFrame::refused(const FilterRowDef& r) const {
    if (r.check == FilterCheck::None) return false;
    // Settled before the text is read, because the box of such a row is a combo and not a
    // DBTextBox.
    if (r.check == FilterCheck::Chosen)
        return control<fernholt::DBComboBox>(QLatin1String(r.box))->ID().isNull();
    const QString text = control<fernholt::DBTextBox>(QLatin1String(r.box))->Text();
    switch (r.check) {
        case FilterCheck::Code:
            return noCode(text);
        case FilterCheck::Positive:
            return modGenerals::Val(text) <= 0;
        case FilterCheck::OneCode:
            return noCode(text) || !oneWholeNumber(text);
        case FilterCheck::CodeList:
            // "0" alone passes, but "0,5" does not: Val stops at the comma and gives 0, while the
            // text is not "0" itself.
            return noCode(text) || !wholeNumberList(text);
        case FilterCheck::Numbers:
            return modGenerals::Val(text) <= 0 || !wholeNumberList(text);
        case FilterCheck::Filled:
            return text.isEmpty();
        default:
            return false;
    }
}

bool FilterFrame::check(int row) {
    const FilterRowDef& r = rows_[size_t(row)];
    if (!refused(r)) return false;
    auto* tick = control<fernholt::DBCheckBox>(QLatin1String(r.tick));
    // A switch already at 0 has no change to signal, so the other branch calls clicked() directly;
    // either way the refused value is gone afterwards.
    if (tick->Value() != 0)
        tick->setValue(0);  // its click empties and closes the input
    else
        clicked(row);
    return true;
}

void FilterFrame::checkFocused() {
    QWidget* focused = QApplication::focusWidget();
    if (!focused || focused->window() != window_) return;
    for (int row = 0; row < int(rows_.size()); ++row) {
        const FilterRowDef& r = rows_[size_t(row)];
        if (r.check == FilterCheck::None) continue;
        auto* input = window_->findChild<QWidget*>(QLatin1String(r.box));
        // The focus may sit on a widget inside the input, hence the ancestor test.
        if (input && (input == focused || input->isAncestorOf(focused))) check(row);
    }
}

void FilterFrame::focusEvent(QObject* watched, QEvent* event) {
    const QEvent::Type t = event->type();
    if (t != QEvent::FocusIn && t != QEvent::FocusOut) return;
    auto* w = qobject_cast<QWidget*>(watched);
    if (!w || w->window() != window_) return;
    const bool in = t == QEvent::FocusIn;
    const auto reason = static_cast<QFocusEvent*>(event)->reason();
    // The focus going to another window (a picker, a box) leaves nothing.
    const bool within = reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    for (const PickerBox& p : pickerBoxes_) {
        auto* box = window_->findChild<fernholt::DBTextBox*>(p.box);
        if (!box || w != box->getTextBox()) continue;
        if (in) {
            // Kept after the box is left, so that pick() still knows which box asked once the
            // focus has moved away.
            pickerBox_ = p.box;
            if (offer_) offer_(p.caption, true);
        } else if (within && offer_) {
            offer_(QString(), false);
        }
    }
    if (!in && within) {
        // Leaving an input, not moving between its own parts (a combo's list).
        QWidget* next = QApplication::focusWidget();
        for (int row = 0; row < int(rows_.size()); ++row) {
            const FilterRowDef& r = rows_[size_t(row)];
            if (r.check == FilterCheck::None) continue;
            auto* input = window_->findChild<QWidget*>(QLatin1String(r.box));
            if (!input || (input != w && !input->isAncestorOf(w))) continue;
            if (next && (input == next || input->isAncestorOf(next))) continue;
            check(row);
        }
    }
    for (const FilterRowDef& r : rows_) {
        if (!r.highlighted) continue;
        auto* tick = window_->findChild<fernholt::DBCheckBox*>(QLatin1String(r.tick));
        // The switch hands its focus to a proxy, and that widget receives the event. The colour
        // goes back on every FocusOut, also when another window takes the focus.
        if (!tick || tick->focusProxy() != w) continue;
        cc::SetBackColor(tick, window_->palette().color(in ? QPalette::Highlight : QPalette::Window));
    }
}

bool FilterFrame::pick(const QString& caption) {
    const PickerKind* kind = nullptr;
    for (const PickerKind& k : kPickers)
        if (caption == QLatin1String(k.caption)) kind = &k;
    if (!kind) return false;
    // The box that offered the picker; before any did, the first that offers it.
    QString boxName;
    // If boxes A and B both offer the caption, A is taken first and B replaces it when pickerBox_
    // is B. If pickerBox_ names a box with another caption, A stays.
    for (const PickerBox& p : pickerBoxes_)
        if (p.caption == caption && (boxName.isEmpty() || p.box == pickerBox_)) boxName = p.box;
    if (boxName.isEmpty()) return false;
    auto* box = control<fernholt::DBTextBox>(boxName);
    std::unique_ptr<codes::RezBase> picker = kind->make();
    const Value code = codes::RezBase::Pick(*picker, window_, QLatin1String(kind->key), Value(box->Text()));
    // Without a code the box keeps its text, and the method still returns true.
    if (!code.isNull() && !code.isEmpty()) {
        if (caption == QLatin1String("RezCoPl")) {
            Host().logDebug(QStringLiteral("frmRez.RetCod<>Null"));
            Host().logDebug(QStringLiteral("Tx_Cod=") + code.toText());
        }
        box->setText(code.toText().trimmed());
        // Checked at once, not on leaving the box, so a refused code is emptied again here. A box
        // from addPickerBox() that belongs to no row gives -1, and its code stands unchecked.
        if (const int row = rowOf(boxName); row >= 0) check(row);
    }
    // The picker is destroyed first, so that the list window is activated with the picker already
    // gone.
    picker.reset();
    corvalt::host::bxActivateWindow(window_);
    return true;
}

}  // namespace corvalt::lists
