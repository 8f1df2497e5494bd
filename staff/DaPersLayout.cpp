#include "staff/DaPersLayout.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "shell/ControlRows.h"
#include "shell/Globals.h"
#include "shell/modGenerals.h"

namespace corvalt::staff {

DaPersFrames BuildDaPersFrames(QWidget* window, QVBoxLayout* main, bool clientEdition) {
    DaPersFrames out;
    QMap<QString, QGridLayout*> grids;
    QHBoxLayout* middle = nullptr;
    for (const auto& [name, caption] : kDaPersFrames) {
        auto* box = new QGroupBox(QString::fromUtf8(caption), window);
        box->setObjectName(QLatin1String(name));
        box->setAutoFillBackground(true);
        out.frames.insert(QLatin1String(name), box);
        out.order << QLatin1String(name);
        auto* grid = new QGridLayout(box);
        grids.insert(QLatin1String(name), grid);
        // Birth place and identity document side by side, under the identifiers.
        if (QLatin1String(name) == QLatin1String("fr_LN")) {
            middle = new QHBoxLayout;
            main->addLayout(middle);
            middle->addWidget(box);
        } else if (QLatin1String(name) == QLatin1String("fr_AI")) {
            middle->addWidget(box);
        } else {
            main->addWidget(box);
        }
    }
    out.lunAn = new QLabel(
        QLatin1Char(' ') + modGenerals::LunAn(GCf_L_s, GCf_A_s, QStringLiteral(".")) + QLatin1Char(' '),
        out.frames.value(QStringLiteral("fr_Id")));
    out.lunAn->setObjectName(QStringLiteral("lb_LunAn"));
    out.lunAn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    out.lunAn->setAutoFillBackground(true);
    grids.value(QStringLiteral("fr_Id"))->addWidget(out.lunAn, 0, 4, Qt::AlignRight);

    QMap<QString, int> rows, cols;
    QMap<QString, QWidget*> lastOfFrame;
    shell::ControlRowBuilder builder(window);
    builder.build(
        kDaPersControls, [&](const ControlRow& d) { return out.frames.value(QLatin1String(d.group)); },
        [&](const ControlRow& d, QWidget* w) {
            const QString name = QLatin1String(d.name);
            const QString frame = QLatin1String(d.group);
            QWidget* parentBox = out.frames.value(frame);
            QGridLayout* grid = grids.value(frame);
            QWidget* before = lastOfFrame.value(frame);
            lastOfFrame.insert(frame, w);
            if (d.edit == EditRule::Never) w->setEnabled(false);
            if (!*d.caption && before) {
                // A box without a caption of its own (a village's name) stands beside the
                // control before it (the "Sat :" tick that opens it), in the same cell:
                // under the locality it would read as a second locality box.
                int r = 0, c = 0, rowSpan = 0, colSpan = 0;
                grid->getItemPosition(grid->indexOf(before), &r, &c, &rowSpan, &colSpan);
                grid->removeWidget(before);
                auto* pair = new QHBoxLayout;
                pair->setContentsMargins(0, 0, 0, 0);
                before->setMinimumWidth(QFontMetrics(window->font()).height() + 8);
                pair->addWidget(before, 0);
                pair->addWidget(w, 1, Qt::AlignVCenter);
                grid->addLayout(pair, r, c);
                return;
            }
            // Two label-control pairs to a row; each box level with its caption, where
            // the clerk clicks it, however tall its row is (a tick fills its cell and
            // shows its square in the cell's middle).
            int& row = rows[frame];
            int& col = cols[frame];
            QLabel* label = builder.caption(d, parentBox);
            label->setBuddy(shell::EditorOf(w));
            out.captions.push_back(label);
            // An e-mail address is longer than a pair's cell: it has a row of its own, its
            // box across the rest of the row.
            const bool wholeRow = name == QLatin1String("DBtx_eMail");
            if (wholeRow && col != 0) {
                col = 0;
                ++row;
            }
            grid->addWidget(label, row + 1, col * 2);
            if (wholeRow) {
                grid->addWidget(w, row + 1, 1, 1, 3, Qt::AlignVCenter);
                ++row;
                return;
            }
            grid->addWidget(w, row + 1, col * 2 + 1,
                            d.kind == ControlKind::Check ? Qt::Alignment() : Qt::AlignVCenter);
            if (++col == 2) {
                col = 0;
                ++row;
            }
        });
    out.controls = builder.controls();
    out.frameControls = builder.groups();
    // A frame taller than its rows keeps them together at its top.
    for (auto it = grids.constBegin(); it != grids.constEnd(); ++it)
        it.value()->setRowStretch(rows.value(it.key()) + 2, 1);
    // The card box shows in the client edition only.
    const bool card = clientEdition;
    out.controls.value(QStringLiteral("DBtx_CardAcc"))->setVisible(card);
    for (QLabel* l : out.captions)
        if (l->objectName() == QLatin1String("lb_DBtx_CardAcc")) l->setVisible(card);
    return out;
}

}  // namespace corvalt::staff
