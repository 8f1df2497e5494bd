/*
 * Turns the field table into widgets: the shared row builder walks `kControls`, asks for each
 * row's panel, and hands every finished widget to a callback that places and registers it. The
 * name map filled here is what the checks and the load later search.
 */
#include "declarations/DecITMControls.h"

#include <QGridLayout>
#include <QLabel>

#include "controls/bound/DBTextBox.h"
#include "shell/ControlRows.h"

namespace corvalt::declarations::DecITMControls {

void BuildPanelControls(QWidget* window, QWidget* const panels[3], QGridLayout* const grids[3],
                        QMap<QString, QWidget*>& controls) {
    // One counter per panel, so each grid fills from its own row 0.
    int rows[3] = {0, 0, 0};
    shell::ControlRowBuilder builder(window, shell::CaptionName::Suffix);
    builder.build(
        kControls, [&](const Control& c) { return panels[c.page]; },
        [&](const Control& c, QWidget* w) {
            const int p = c.page;
            const QString name = QLatin1String(c.name);
            // A heading spans both columns and gets no separate caption, hence the early return.
            if (c.kind == Kind::Label) {
                grids[p]->addWidget(w, rows[p]++, 0, 1, 2);
                controls.insert(name, w);
                return;
            }
            QLabel* label = builder.caption(c, panels[p]);
            // The window sees the keys of the text boxes and the ticks.
            if (c.kind == Kind::Text) {
                // The filter goes on the inner editor, not on the surrounding box.
                if (QWidget* editor = static_cast<fernholt::DBTextBox*>(w)->getTextBox())
                    editor->installEventFilter(window);
            } else if (c.kind == Kind::Check) {
                w->installEventFilter(window);
            }
            grids[p]->addWidget(label, rows[p], 0);
            grids[p]->addWidget(w, rows[p]++, 1);
            controls.insert(label->objectName(), label);
            controls.insert(name, w);
        });
}

}  // namespace corvalt::declarations::DecITMControls
