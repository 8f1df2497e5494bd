// The late-bound interface of the formatted text boxes: each member of TextDate,
// TextTime and TextNrFormat has the dispatch identifier 0x68030000 + n and a name,
// so that a window or a plug-in that made the control by its identifier
// ("Zenthor.TextNrFormat") reads and writes it by identifier or by member name,
// with values of the program's value type, without knowing its class.
//
// Values: texts as text, flags as Boolean, colours as the stored colour number,
// Appearance, BorderStyle, Style and Pasare as their numbers, DecimalPlaces,
// MaxLength and Alignment as 16-bit integers. GetDate and GetTime take their
// arguments (aWithMsg, aMsg, aDescr) as a get with arguments. Font is an object
// and is reached through the control itself. A name or an identifier the control
// lacks raises 438; a let of a member that can only be read raises 383.
#pragma once

#include <QString>

#include <cstdint>
#include <vector>

#include "platform/value/Value.h"

class QWidget;

namespace zenthor {

constexpr int32_t kDispatchBase = 0x68030000;

enum class InvokeKind { Get, Let };

// The dispatch identifier of a member (names compare without regard to case).
int32_t DispatchId(const QWidget* control, const QString& member);
// The member names of the control in the order of n (index n is member n).
std::vector<QString> MemberNames(const QWidget* control);

// Reads (with `args` for GetDate and GetTime) or writes (args[0] the value) a member.
corvalt::Value Invoke(QWidget* control, int32_t dispId, InvokeKind kind,
                      const std::vector<corvalt::Value>& args = {});

corvalt::Value GetMember(QWidget* control, const QString& member, const std::vector<corvalt::Value>& args = {});
void LetMember(QWidget* control, const QString& member, const corvalt::Value& value);

}  // namespace zenthor
