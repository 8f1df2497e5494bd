#include "staff/DaSupliLayout.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>

#include "controls/bound/DBCheckBox.h"
#include "controls/bound/DBComboBox.h"
#include "controls/bound/DBTextBox.h"
#include "controls/text/TextDate.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"

namespace corvalt::staff {

QString DaSupliBankList() {
    QStringList parts;
    for (const DaSupliBank& b : kDaSupliBanks)
        parts << QString::number(b.code) + QLatin1Char('-') + QLatin1String(b.name);
    return parts.join(QLatin1Char(';'));
}

DaSupliFrames BuildDaSupliFrames(QWidget* window) {
    DaSupliFrames out;
    QMap<QString, QFormLayout*> forms;
    for (const auto& [name, caption] : kDaSupliFrames) {
        auto* box = new QGroupBox(QLatin1String(caption), window);
        box->setObjectName(QLatin1String(name));
        box->setAutoFillBackground(true);
        out.frames.insert(QLatin1String(name), box);
        out.order << QLatin1String(name);
        forms.insert(QLatin1String(name), new QFormLayout(box));
    }
    for (const DaSupliControl& d : kDaSupliControls) {
        const QString name = QLatin1String(d.name);
        QGroupBox* box = out.frames.value(QLatin1String(d.frame));
        QWidget* w = nullptr;
        switch (d.kind) {
            case DaSupliKind::Text:
                w = new fernholt::DBTextBox(box);
                break;
            case DaSupliKind::Check:
                w = new fernholt::DBCheckBox(box);
                break;
            case DaSupliKind::Combo:
                w = new fernholt::DBComboBox(box);
                break;
            case DaSupliKind::Date:
                w = new zenthor::TextDate(box);
                break;
        }
        w->setObjectName(name);
        auto* label = new QLabel(QLatin1String(d.caption), box);
        label->setObjectName(QStringLiteral("lb_") + name);
        out.controls.insert(name, w);
        out.captions.insert(name, label);
        out.frameControls[QLatin1String(d.frame)] << name;
        forms.value(QLatin1String(d.frame))->addRow(label, w);
    }
    out.lunAn = new QLabel(
        QLatin1Char(' ') + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) + QLatin1Char(' '),
        out.frames.value(QStringLiteral("fr_IdAng")));
    out.lunAn->setObjectName(QStringLiteral("lb_LunAn"));
    out.lunAn->setAutoFillBackground(true);
    out.lunAn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    forms.value(QStringLiteral("fr_IdAng"))->insertRow(0, QString(), out.lunAn);
    return out;
}

}  // namespace corvalt::staff
