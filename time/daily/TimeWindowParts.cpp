/*
 * Builds and runs the pieces that several timesheet windows have in common. The builders create
 * named controls as children of the window they are given and hand them back through reference
 * arguments or the return value, so the window keeps the pointers while Qt owns the widgets. The
 * two Run functions turn the name of a bar action into a call of the window's own code, and the
 * rest are small rules on codes, events and placing that hold no state.
 */
#include "time/daily/TimeWindowParts.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QVBoxLayout>

#include "controls/bound/DBTextBox.h"
#include "controls/grid/DBGrid.h"
#include "platform/host/HostUtilities.h"
#include "shell/Globals.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "shell/wfActions.h"
#include "shell/wfForm.h"
#include "shell/wfZorvexInterface.h"

namespace corvalt::time::timedaily::parts {

QHBoxLayout* InfoRow(QWidget* window, QLabel*& info, QLabel*& month, QCheckBox** focusHolder) {
    auto* top = new QHBoxLayout();
    // Without `focusHolder` no check box is made, and a window that needs one creates it itself,
    // as frmC_CodPont does.
    if (focusHolder) {
        *focusHolder = new QCheckBox(window);
        (*focusHolder)->setObjectName(QStringLiteral("ck_ForFocus"));
        (*focusHolder)->setFixedSize(1, 1);
        top->addWidget(*focusHolder);
    }
    info = new QLabel(window);
    info->setObjectName(QStringLiteral("lb_info"));
    top->addWidget(info, 1);
    month = new QLabel(window);
    month->setObjectName(QStringLiteral("lb_LunAn"));
    month->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    top->addWidget(month);
    return top;
}

void PersonBoxes(QWidget* window, QHBoxLayout* row, fernholt::DBTextBox*& marca, fernholt::DBTextBox*& hired,
                 fernholt::DBTextBox*& left, const char* leftCaption) {
    // The order of the three calls below is the order of the boxes in the row. They are disabled
    // because they only show the person's data.
    auto text = [&](fernholt::DBTextBox*& b, const char* name, const char* caption) {
        b = new fernholt::DBTextBox(window);
        b->setObjectName(QLatin1String(name));
        b->setCaption(QLatin1String(caption));
        b->setEnabled(false);
        row->addWidget(b);
    };
    text(marca, "DBtx_Marca", "Marca :");
    text(hired, "TxDt_DataUnit", "Data angajarii :");
    text(left, "txDt_DataPlec", leftCaption);
}

void DayRange(QWidget* window, QGridLayout* days, fernholt::DBTextBox* (&boxes)[2], const QString& firstText) {
    for (int i = 0; i < 2; ++i) {
        boxes[i] = new fernholt::DBTextBox(window);
        boxes[i]->setObjectName(WindowControls::ElementName(QStringLiteral("DBtx_DataPon"), i));
        boxes[i]->setCaption(i == 0 ? QStringLiteral("De la ziua :") : QStringLiteral("Pana la ziua :"));
        boxes[i]->setNumberOnly(true);
        boxes[i]->setMaxLength(2);
        // A null string leaves the box as it was created, while an empty but not null one would be
        // set as text. frmC_CodPont passes "0", which its ValidInterval refuses as a first day, so
        // the user has to type a range.
        if (!firstText.isNull()) boxes[i]->setText(firstText);
        days->addWidget(boxes[i], 0, i);
    }
}

QCheckBox* DaySwitch(QWidget* window, QGridLayout* days, const char* name, const char* caption, int row) {
    auto* c = new QCheckBox(QLatin1String(caption), window);
    c->setObjectName(QLatin1String(name));
    c->setLayoutDirection(Qt::RightToLeft);
    days->addWidget(c, row, 0, 1, 2);
    return c;
}

// Only ticking acts. Clearing the other switch makes it emit toggled(false), which its handler
// ignores, so the two connections do not call each other in a loop. Both switches may be clear at
// once, and frmC_CodPont gives that state a meaning of its own.
void Exclusive(QWidget* window, QCheckBox* a, QCheckBox* b) {
    QObject::connect(a, &QCheckBox::toggled, window, [b](bool on) {
        if (on) b->setChecked(false);
    });
    QObject::connect(b, &QCheckBox::toggled, window, [a](bool on) {
        if (on) a->setChecked(false);
    });
}

lattora::DBGrid* CodeGrid(wfForm* window, QVBoxLayout* body) {
    auto* grid = new lattora::DBGrid(window);
    grid->setObjectName(QStringLiteral("DBgr_CodPont"));
    grid->setDirectEdit(false);
    grid->setRecordSelector(true);
    grid->setHighLightCurrentRow(true);
    grid->setMultiSelect(false);
    body->addWidget(grid, 1);
    // The double click goes through the action instead of calling the selection directly, so the
    // window's bar has to hold "actSelCodPon" by the time the user can reach the grid.
    QObject::connect(grid, &lattora::DBGrid::DblClick, window,
                     [window] { window->Actions()->Item(QStringLiteral("actSelCodPon"))->Execute(); });
    return grid;
}

// After `select` the function returns without touching the window again, since a successful
// selection may already have closed it. Help and unknown actions fall through to the activation at
// the end.
void RunPickerAction(wfForm* window, wfAction* action, const std::function<void()>& select) {
    const QString name = action->Name();
    if (name == QLatin1String("actSelCodPon")) {
        select();
        return;
    }
    if (name == QLatin1String("actCancel")) {
        window->Actions()->DisableEvents = true;
        window->close();
        return;
    }
    if (name == QLatin1String("actHelp")) wfZorvexInterface::ShowHelp(wfForm::HelpTopic());
    corvalt::host::bxActivateWindow(window);
}

void CodeWindowTop(QWidget* window, QVBoxLayout* body, QCheckBox*& focusHolder, QLabel*& month) {
    auto* top = new QHBoxLayout();
    focusHolder = new QCheckBox(window);
    focusHolder->setObjectName(QStringLiteral("ck_ForFocus"));
    focusHolder->setEnabled(false);
    top->addWidget(focusHolder);
    top->addStretch(1);
    month = new QLabel(window);
    month->setObjectName(QStringLiteral("lb_LunAn"));
    top->addWidget(month);
    body->addLayout(top);
}

fernholt::DBTextBox* CodeWindowBox(QWidget* window, QVBoxLayout* body, const char* name, const QString& caption,
                                   int length) {
    auto* box = new fernholt::DBTextBox(window);
    box->setObjectName(QLatin1String(name));
    box->setCaption(caption);
    if (length > 0) box->setMaxLength(int16_t(length));
    body->addWidget(box);
    return box;
}

// "A" becomes "A " and " AB " becomes "AB". A longer code is trimmed but not cut, because
// leftJustified does not truncate by default.
QString PaddedCode(const QString& code) {
    return code.trimmed().leftJustified(2, QLatin1Char(' '));
}

// The braces make the search match whole entries: "A" becomes "{A }", which is found in "{A }{AB}"
// but not in "{AB}". `code` is an in-out argument and keeps its braces whatever the answer, so a
// caller that still needs the bare code has to copy it first.
bool InCodeList(QString& code, const QString& list) {
    code = QLatin1Char('{') + PaddedCode(code) + QLatin1Char('}');
    return list.contains(code, Qt::CaseInsensitive);
}

void RefuseCodeCharacters(fernholt::DBTextBox* code, fernholt::DBTextBox* name) {
    QObject::connect(
        code, &fernholt::DBTextBox::KeyPress, code,
        [](int16_t& ascii) {
            // 34 is the double quote. Braces must stay out of codes because InCodeList uses them
            // as delimiters. The handler refuses a character by writing 0 through the reference,
            // which works only while the signal is still being emitted, hence the direct
            // connection.
            if (ascii == 34 || QStringLiteral("().{}[]\\/|'").contains(QChar(ascii))) ascii = 0;
        },
        Qt::DirectConnection);
    QObject::connect(
        name, &fernholt::DBTextBox::KeyPress, name,
        [](int16_t& ascii) {
            if (ascii == '\'') ascii = 0;
        },
        Qt::DirectConnection);
}

void BrowseActions(wfActions* acts, bool shown) {
    // Events stay off while the bar is emptied and refilled, and come back only when all six
    // actions are in place.
    acts->DisableEvents = true;
    acts->Clear();
    acts->Append(QStringLiteral("actHelp"), 112, QStringLiteral("Ajutor"), false, true, true);
    acts->Append(QStringLiteral("actDelStru"), 116, QStringLiteral("Sterg"), false, true, shown);
    acts->Append(QStringLiteral("actModStru"), 117, QStringLiteral("Modific"), false, true, shown);
    acts->Append(QStringLiteral("actRezStru"), 118, QStringLiteral("Rezumat"), false, true, true);
    acts->Append(QStringLiteral("actAddStru"), 119, QStringLiteral("Adaug"), false, true, true);
    acts->Append(QStringLiteral("actCancel"), 121, QStringLiteral("Iesire"), false, true, true);
    acts->DisableEvents = false;
    acts->show();
}

void SetActionVisible(wfActions* acts, const char* action, bool visible) {
    // Item is asked only for an action the bar holds, so the same call also works on a bar with a
    // different set of actions.
    if (acts->Contains(QLatin1String(action))) acts->Item(QLatin1String(action))->setVisible(visible);
}

// Changes the visibility of actions already in the bar and creates none; after a Clear the bar has
// to be refilled by BrowseActions.
void ShowBrowseActions(wfActions* acts, bool shown) {
    SetActionVisible(acts, "actDelStru", shown);
    SetActionVisible(acts, "actModStru", shown);
    for (const char* a : {"actRezStru", "actAddStru", "actCancel"}) SetActionVisible(acts, a, true);
    acts->show();
}

// One departure can answer true twice: Tab at the key press and again at the FocusOut it causes,
// if the key is let through. Callers should bear a repeated check.
bool LeavesCodeBox(const QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int k = static_cast<const QKeyEvent*>(event)->key();
        return k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab;
    }
    if (event->type() == QEvent::FocusOut) {
        const auto reason = static_cast<const QFocusEvent*>(event)->reason();
        // Switching to another window or opening a popup such as the context menu also takes the
        // focus, but the user has not finished with the box.
        return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
    }
    return false;
}

void PlaceCodeWindow(QWidget* window, const QString& caption, QCheckBox* focusHolder, QLabel* month) {
    // The holder goes above the window's upper edge: with a height of 20 it lands at y = -120. It
    // stays visible to Qt, so it can still take the focus once enabled.
    if (!NoHost) focusHolder->move(focusHolder->x(), -focusHolder->height() - 100);
    window->setWindowTitle(caption + QStringLiteral(" - ") + GCf_DenUnit.toText());
    month->setText(modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) +
                   (InArh ? QStringLiteral(" (A) ") : QString()));
    // Sizing comes after the month text, so that the text counts, and before the centring, which
    // needs the final size.
    window->adjustSize();
    CommonObjPropHnd::CenterForm(window);
}

// The handler belonging to the action must be set, since calling an empty std::function throws
// std::bad_function_call. "actHelp" has no handler and only brings the window forward. For an
// unknown name `other` has full charge: the window is not activated afterwards.
void RunCodeAction(wfForm* window, wfAction* action, const CodeActions& handlers,
                   const std::function<void(wfAction*)>& other) {
    const QString name = action->Name();
    if (name == QLatin1String("actAddStru")) {
        handlers.add();
    } else if (name == QLatin1String("actModStru")) {
        handlers.modify();
    } else if (name == QLatin1String("actDelStru")) {
        handlers.remove();
    } else if (name == QLatin1String("actRezStru")) {
        handlers.summary();
    } else if (name == QLatin1String("actValid")) {
        handlers.save();
    } else if (name == QLatin1String("actRenunt")) {
        handlers.giveUp();
    } else if (name == QLatin1String("actCancel")) {
        window->Actions()->DisableEvents = true;
        window->close();
        return;
    } else if (name != QLatin1String("actHelp")) {
        other(action);
        return;
    }
    corvalt::host::bxActivateWindow(window);
}

}  // namespace corvalt::time::timedaily::parts
