/*
 * Gives the control factory a maker for each of the three text boxes under its Identifier, run by
 * an initialiser at namespace scope.
 */
#include "controls/text/Zenthor.h"

#include "platform/widgets/ControlFactory.h"

namespace zenthor {

void registerControls() {
    auto& factory = corvalt::widgets::ControlFactory::instance();
    factory.registerControl(QString::fromLatin1(TextDate::Identifier),
                            [](QWidget* parent) { return new TextDate(parent); });
    factory.registerControl(QString::fromLatin1(TextTime::Identifier),
                            [](QWidget* parent) { return new TextTime(parent); });
    factory.registerControl(QString::fromLatin1(TextNrFormat::Identifier),
                            [](QWidget* parent) { return new TextNrFormat(parent); });
}

namespace {
// The comma expression drops the void result and yields true, so the call can initialise a
// constant.
const bool registered = (registerControls(), true);
}

}  // namespace zenthor
