/*
 * Builds the window's frames and captioned controls from the tables in its header, and turns the
 * bank table into list text. Frames come first, because the control builder looks up each
 * control's parent by frame name.
 */
#include "staff/DaSupliLayout.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>

#include "shell/ControlRows.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"

namespace corvalt::staff {

QString DaSupliBankList() {
    QStringList parts;
    // Gives "0-Fara;1-Banc Post;2-B.C.R." and so on, so a bank name must not contain a semicolon.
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
    shell::ControlRowBuilder builder(window);
    // A control's group must match a frame name exactly, capitals included ("Fr_Itm", but
    // "fr_CM"). An unknown group finds no form, and addRow() would be called on a null pointer.
    builder.build(
        kDaSupliControls, [&](const ControlRow& d) { return out.frames.value(QLatin1String(d.group)); },
        [&](const ControlRow& d, QWidget* w) {
            QLabel* label = builder.caption(d, w->parentWidget());
            forms.value(QLatin1String(d.group))->addRow(label, w);
        });
    out.controls = builder.controls();
    out.captions = builder.captions();
    out.frameControls = builder.groups();
    out.lunAn = new QLabel(
        QLatin1Char(' ') + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) + QLatin1Char(' '),
        out.frames.value(QStringLiteral("fr_IdAng")));
    out.lunAn->setObjectName(QStringLiteral("lb_LunAn"));
    out.lunAn->setAutoFillBackground(true);
    out.lunAn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Inserted at row 0 after the controls are in, which puts it above them.
    forms.value(QStringLiteral("fr_IdAng"))->insertRow(0, QString(), out.lunAn);
    return out;
}

}  // namespace corvalt::staff
