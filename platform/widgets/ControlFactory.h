// Creation of a control by its identifier ("Fernholt.DBTextBox",
// "Zenthor.TextDate", "Lattora.DBGrid", ...): each control library registers
// its controls here, and windows and plug-ins create them by the identifier
// stored with them.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <map>

namespace corvalt::widgets {

using ControlCreator = std::function<QWidget*(QWidget* parent)>;

class ControlFactory {
public:
    static ControlFactory& instance();

    // Registers (or replaces) the creator of an identifier. Identifiers compare
    // without regard to case.
    void registerControl(const QString& identifier, ControlCreator creator);
    bool isRegistered(const QString& identifier) const;
    QStringList identifiers() const;

    // A new control of that identifier, given `parent` and the object name `name`.
    // An unknown identifier raises error 429.
    QWidget* create(const QString& identifier, QWidget* parent = nullptr,
                    const QString& name = QString()) const;

private:
    std::map<QString, std::pair<QString, ControlCreator>>
        creators_;  // lower-cased key -> (identifier, creator)
};

}  // namespace corvalt::widgets
