// Which of the monthly timesheet's boxes the clerk may type in, by the mode and the
// unit's switches, and the mode's colours on the window and its boxes.
#pragma once

#include <cstdint>

class QWidget;
namespace corvalt::plugins {
class IParticPont;
}

namespace corvalt::time::timemonthly {

class PontajView;

class PontajAccess {
public:
    PontajAccess(QWidget& form, PontajView& view) : form_(form), v_(view) {}

    // AccDPontaj: the boxes opened (true) or closed, the employee number the other
    // way round; the rule plug-in's controls with them when it is loaded.
    void Open(bool e, corvalt::plugins::IParticPont* plugin);
    // CulDPontaj: the mode's colour on the window, its header and its shown boxes.
    void Paint(int16_t mode, corvalt::plugins::IParticPont* plugin);

private:
    QWidget& form_;
    PontajView& v_;
};

}  // namespace corvalt::time::timemonthly
