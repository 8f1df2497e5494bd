// What the monthly timesheet window's files share: the message box pieces, the
// names of array elements, the unit's switches read as the window reads them, and
// the width a box takes. Internal to time/monthly/.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "controls/bound/DBTextBox.h"
#include "platform/value/Value.h"
#include "shell/BoxTexts.h"
#include "shell/Globals.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"
#include "time/monthly/PontajRules.h"

namespace corvalt::time::timemonthly::pontaj {

using corvalt::Value;

inline constexpr int kStop = 16;
inline constexpr int kExclamation = 48;
inline constexpr int kInformation = 64;

inline QString el(const char* array, int i) {
    return WindowControls::ElementName(QLatin1String(array), i);
}

inline bool on(const Value& v) {
    return Num(v) > 0;
}
inline bool delegByDays() {
    return Num(GCf_CuDeleg) > 0 && Num(GCf_CuDeleg) < 2;
}
inline bool delegByHours() {
    return Num(GCf_CuDeleg) >= 2;
}
inline int modCReal() {
    return int(Num(GCf_ModCReal));
}

// The daily leave amount is typed in the window when the unit's mode is 255; in every
// other mode it is the payroll run's, worked out from the leave base the run stores
// first. A row the run has not reached holds none (Null or 0): the window cannot know
// it, nor the leave amount, and shows them empty with kLeaveAtRun.
inline bool leaveDailyTyped() {
    return Num(GCf_ParticConc) == 255;
}
inline bool leaveDailyKnown(const Value& stored) {
    return leaveDailyTyped() || Num(stored) != 0;
}
inline const QString kLeaveAtRun = QStringLiteral("la recalcul");

// A number as the boxes show it: no trailing zeros, "." as the decimal separator.
inline QString numText(double v) {
    if (std::fabs(v - std::round(v)) < 1e-9) return QString::number(qint64(std::llround(v)));
    QString t = QString::number(v, 'f', 6);
    while (t.endsWith(QLatin1Char('0'))) t.chop(1);
    if (t.endsWith(QLatin1Char('.'))) t.chop(1);
    return t;
}

// The characters a box shows when its catalogue gives it no limit: names, the code
// names of the header, and the amounts and bases of the month.
inline int shownChars(const QString& box) {
    if (box == QLatin1String("DBtx_Nume") || box == QLatin1String("DBtx_TipCon")) return 20;
    if (box == QLatin1String("DBtx_TipAnga") || box == QLatin1String("DBtx_Retea")) return 10;
    return 9;
}

// A box takes the room of its caption and of an editor for the characters it
// shows (its most characters, or what shownChars gives), in its own fonts: the
// control places its parts in the width it is given, and a box left to the
// layout's smallest width would show "4" of 4050.
inline void fitBox(fernholt::DBTextBox* b) {
    const int chars = std::max<int>(b->MaxLength() > 0 ? b->MaxLength() : shownChars(b->objectName()), 2);
    auto* editor = b->findChild<QLineEdit*>(QStringLiteral("txtValueS"));
    auto* caption = b->findChild<QLabel*>(QStringLiteral("lblCaption"));
    const int text = (editor ? editor->fontMetrics() : b->fontMetrics()).horizontalAdvance(QString(chars, QLatin1Char('0')));
    // The editor's own margins, and the gaps the control leaves around it.
    const int editorWidth = text + 8;
    const int captionWidth = b->Caption().isEmpty() || !caption
                                 ? 0
                                 : caption->fontMetrics().horizontalAdvance(b->Caption()) + 4;
    // The height is the one the control gives itself.
    const QRect parts = b->childrenRect();
    b->setMinimumSize(captionWidth + editorWidth + 2, std::max(b->height(), parts.isValid() ? parts.bottom() + 1 : 0));
}

}  // namespace corvalt::time::timemonthly::pontaj
