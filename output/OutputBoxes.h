// The program's message box as the output windows show it (wfCommon::MsgBoxEx:
// message, description, buttons, title; returns the button), with a hook that the
// tests put in its place to read the boxes and answer them.
#pragma once

#include <QString>

#include <cstdint>
#include <functional>

namespace corvalt::output {

inline std::function<int16_t(const QString& msg, const QString& descr, int32_t buttons, const QString& title)>
    MsgBoxHook;

int16_t MsgBox(const QString& msg, const QString& descr, int32_t buttons, const QString& title);

}  // namespace corvalt::output
