// The salary data window's controls and their arrangement: the frames, the rows of
// each frame in the control table's order (with the component and increment rows
// the configuration activates), the labels, key filters and tab order, and the rows
// that close up when nothing of theirs is shown. Internal to staff/.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>

#include "shell/ControlRows.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QVBoxLayout;
class QWidget;

namespace corvalt::staff {

class DaSalBoxes;

class DaSalLayout {
public:
    // What the window does when a combo changes, a box is clicked or the number is
    // typed over (each given the control's name).
    struct Hooks {
        std::function<void(const QString&)> changed;
        std::function<void(const QString&)> clicked;
        std::function<void()> marcaChanged;
    };

    DaSalLayout(QWidget* window, Hooks hooks) : window_(window), hooks_(std::move(hooks)), builder_(window) {}

    // Makes every control and lays the window out.
    void build();
    // What the configuration shows of them: the lists of the combos, the controls
    // of the options the unit uses, the captions of the active components and
    // increments, and the boxes the window works out.
    void configure(DaSalBoxes& boxes);

    // A control and its label shown or hidden.
    void showControl(const QString& name, bool on);
    // A row with nothing shown closes up.
    void closeUpRows();
    // The frames in their order (the plug-in's panel, when shown, as "xParticDaSal"),
    // and the controls of each in order, only those shown.
    QStringList Frames(const QWidget* plugin) const;
    QStringList FrameControls(const QString& frame) const;

    const QMap<QString, QWidget*>& controls() const { return controls_; }
    const QMap<QString, QLabel*>& captions() const { return captions_; }
    const QMap<QString, QGroupBox*>& frames() const { return frames_; }
    QVBoxLayout* right() const { return right_; }
    QCheckBox* forFocus() const { return ck_ForFocus; }
    QLabel* lunAn() const { return lb_LunAn; }
    int components() const { return components_; }
    int increments() const { return increments_; }

private:
    QWidget* make(const QString& name, shell::ControlKind kind, QWidget* parent);
    void addRow(const QString& frame, const QString& key, const QStringList& names);
    void buildComponentRows();
    void buildIncrementRows();

    QWidget* window_;
    Hooks hooks_;
    shell::ControlRowBuilder builder_;
    QMap<QString, QGroupBox*> frames_;
    QMap<QString, QWidget*> controls_;
    QMap<QString, QLabel*> captions_;
    QMap<QString, QWidget*> rowOf_;
    QMap<QString, QStringList> frameRows_;  // frame -> row keys in order
    QMap<QString, QStringList> rowControls_;
    QMap<QString, QWidget*> rows_;
    QVBoxLayout* right_ = nullptr;
    QCheckBox* ck_ForFocus = nullptr;
    QLabel* lb_LunAn = nullptr;
    int components_ = 0;  // active component slots
    int increments_ = 0;  // active increment slots
};

}  // namespace corvalt::staff
