// The salary data window's hand-over to the unit's client rule plug-in: the
// plug-in found by the identifier of resParam 'Corvalt.ParticDaSal', added above
// the salary frame and initialised with the window as its host variables, its
// refresh, and the boxes of the window it may reach by name. Internal to staff/.
#pragma once

#include <QString>

#include <cstdint>
#include <map>
#include <memory>

namespace corvalt::host {
class IHostVars;
}
namespace corvalt::plugins {
class IHostBox;
class IParticDaSal;
}  // namespace corvalt::plugins
class QLabel;
class QVBoxLayout;
class QWidget;

namespace corvalt::staff {

class DaSalHostBox;

class DaSalPluginHost {
public:
    DaSalPluginHost();
    ~DaSalPluginHost();

    // False when the identifier names a plug-in that cannot be added: the clerk is
    // told, the program is asked to end and the window goes. The panel goes at the
    // top of `right`, in the tab order after `tabBefore`.
    bool load(QWidget* window, corvalt::host::IHostVars* vars, QVBoxLayout* right, QWidget* tabBefore);
    void refresh(int16_t aHow);
    // The window's box `w` (with its caption label, if any) as the plug-in sees it.
    corvalt::plugins::IHostBox& hostBox(const QString& name, QWidget* w, QLabel* caption);

    corvalt::plugins::IParticDaSal* plugin() const { return xParticDaSal_; }
    const QString& progID() const { return particProgID_; }

private:
    QString particProgID_;
    corvalt::plugins::IParticDaSal* xParticDaSal_ = nullptr;
    std::map<QString, std::shared_ptr<DaSalHostBox>> hostBoxes_;
};

}  // namespace corvalt::staff
