/*
 * Holds one process-wide table of creator functions, which the libraries must fill before a window
 * asks for a control by identifier.
 */
#include "platform/widgets/ControlFactory.h"

#include "platform/value/Error.h"

namespace corvalt::widgets {

ControlFactory& ControlFactory::instance() {
    static ControlFactory factory;
    return factory;
}

void ControlFactory::registerControl(const QString& identifier, ControlCreator creator) {
    // A second registration replaces the spelling that identifiers() returns as well as the
    // creator.
    creators_[identifier.toLower()] = {identifier, std::move(creator)};
}

bool ControlFactory::isRegistered(const QString& identifier) const {
    return creators_.count(identifier.toLower()) != 0;
}

QStringList ControlFactory::identifiers() const {
    QStringList out;
    for (const auto& entry : creators_) out << entry.second.first;
    return out;
}

QWidget* ControlFactory::create(const QString& identifier, QWidget* parent, const QString& name) const {
    const auto it = creators_.find(identifier.toLower());
    // An entry with an empty creator raises the same error as an unknown identifier, since calling
    // an empty std::function would throw an exception of its own.
    if (it == creators_.end() || !it->second.second)
        throw Error(429, QStringLiteral("ControlFactory::create"),
                    QStringLiteral("Cannot create a control of identifier \"%1\"").arg(identifier));
    QWidget* w = it->second.second(parent);
    if (w && !name.isEmpty()) w->setObjectName(name);
    return w;
}

}  // namespace corvalt::widgets
