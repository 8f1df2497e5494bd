#include "declarations/DecITMControls.h"

#include <QGridLayout>
#include <QLabel>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"

namespace corvalt::declarations::DecITMControls {

void BuildPanelControls(QWidget* window, QWidget* const panels[3], QGridLayout* const grids[3],
                        QMap<QString, QWidget*>& controls) {
    int rows[3] = {0, 0, 0};
    for (const Control& c : kControls) {
        const int p = int(c.panel);
        QWidget* parent = panels[p];
        QWidget* w = nullptr;
        const QString name = QLatin1String(c.name);
        const QString caption = QString::fromLatin1(c.caption);
        if (c.kind == Kind::Label) {
            auto* l = new QLabel(caption, parent);
            grids[p]->addWidget(l, rows[p]++, 0, 1, 2);
            w = l;
        } else {
            auto* label = new QLabel(caption, parent);
            label->setObjectName(QStringLiteral("lb_") + name.section(QLatin1Char('_'), 1));
            switch (c.kind) {
            case Kind::Text: {
                auto* box = new fernholt::DBTextBox(parent);
                if (c.length) box->setMaxLength(int16_t(c.length));
                box->setNumberOnly(c.number);
                box->setUpperCase(c.upper);
                const Filter f = c.filter;
                QObject::connect(box, &fernholt::DBTextBox::KeyPress, window, [f](int16_t& key) {
                    const bool minusDot = f == Filter::MinusDot && (key == '-' || key == '.');
                    const bool dot = f == Filter::Dot && key == '.';
                    const bool quotes = (f == Filter::QuoteApostropheComma || f == Filter::QuoteApostrophe) &&
                                        (key == '"' || key == '\'');
                    const bool comma = f == Filter::QuoteApostropheComma && key == ',';
                    if (minusDot || dot || quotes || comma) key = 0;
                });
                if (QWidget* editor = box->getTextBox()) editor->installEventFilter(window);
                w = box;
                break;
            }
            case Kind::Combo: {
                auto* combo = new fernholt::DBComboBox(parent);
                w = combo;
                break;
            }
            case Kind::Check: {
                auto* check = new fernholt::DBCheckBox(parent);
                check->installEventFilter(window);
                w = check;
                break;
            }
            case Kind::Date: {
                auto* date = new zenthor::TextDate(parent);
                w = date;
                break;
            }
            case Kind::Label:
                break;
            }
            grids[p]->addWidget(label, rows[p], 0);
            grids[p]->addWidget(w, rows[p]++, 1);
            controls.insert(label->objectName(), label);
        }
        w->setObjectName(name);
        controls.insert(name, w);
    }
}

}  // namespace corvalt::declarations::DecITMControls
