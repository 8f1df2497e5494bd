#include "controls/bound/Fernholt.h"

#include "platform/widgets/ControlFactory.h"

namespace fernholt {

namespace {

template <typename T>
void add(corvalt::widgets::ControlFactory& factory) {
    factory.registerControl(QString::fromLatin1(T::Identifier),
                            [](QWidget* parent) { return new T(parent); });
}

}  // namespace

void registerControls() {
    auto& factory = corvalt::widgets::ControlFactory::instance();
    add<DBTextBox>(factory);
    add<DBComboBox>(factory);
    add<DBCheckBox>(factory);
    add<DBLabel>(factory);
    add<ZorvexButton>(factory);
}

namespace {
const bool registered = (registerControls(), true);
}

}  // namespace fernholt
