#include "controls/bound/ListWindowFrames.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>

#include "controls/bound/DBComboBox.h"

namespace fernholt {

void BuildListChoiceFrame(QWidget* parent, QGroupBox*& frame, QLabel*& month, QListWidget*& list) {
    frame = new QGroupBox(QStringLiteral(" &Selectati "), parent);
    frame->setObjectName(QStringLiteral("fr_Sele"));
    auto* column = new QVBoxLayout(frame);
    month = new QLabel(frame);
    month->setObjectName(QStringLiteral("lb_LunAn"));
    list = new QListWidget(frame);
    list->setObjectName(QStringLiteral("Lst"));
    column->addWidget(month);
    column->addWidget(list);
}

void BuildListFontFrame(QWidget* parent, QGroupBox*& frame, QLabel*& pageLabel, QRadioButton* (&page)[2],
                        DBComboBox*& font, DBComboBox*& size, DBComboBox*& spacing) {
    frame = new QGroupBox(QStringLiteral(" Configurare fonturi, spatiere verticala "), parent);
    frame->setObjectName(QStringLiteral("fr_Font"));
    auto* grid = new QGridLayout(frame);
    pageLabel = new QLabel(QStringLiteral("Pozitionare in pagina :"), frame);
    pageLabel->setObjectName(QStringLiteral("lb_Pag"));
    grid->addWidget(pageLabel, 0, 0);
    const char* pages[] = {"Portret", "Peisaj"};
    for (int i = 0; i < 2; ++i) {
        page[i] = new QRadioButton(QLatin1String(pages[i]), frame);
        page[i]->setObjectName(QStringLiteral("opt_Pag(%1)").arg(i));
        grid->addWidget(page[i], 0, 1 + i);
    }
    page[0]->setChecked(true);
    font = new DBComboBox(frame);
    font->setObjectName(QStringLiteral("DBcb_Font"));
    size = new DBComboBox(frame);
    size->setObjectName(QStringLiteral("DBcb_DimFont"));
    spacing = new DBComboBox(frame);
    spacing->setObjectName(QStringLiteral("DBcb_Spat"));
    grid->addWidget(font, 1, 0);
    grid->addWidget(size, 1, 1);
    grid->addWidget(spacing, 1, 2);
}

}  // namespace fernholt
