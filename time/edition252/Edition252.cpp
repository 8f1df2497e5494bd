/*
 * Lays out and fills the head row of a small window, defines the edition's program-wide strings
 * and adds entries to the follow-up queue. FillHeadRow writes through the pointers that
 * BuildHeadRow stores in HeadRow, so the row has to be built first.
 */
#include "time/edition252/Edition252.h"

#include <QBoxLayout>
#include <QLabel>

#include "controls/bound/DBTextBox.h"
#include "shell/Session.h"
#include "shell/WindowControls.h"
#include "shell/modGenerals.h"

namespace corvalt::time::time252 {

HeadRow BuildHeadRow(QWidget* window, QBoxLayout* body) {
    HeadRow row;
    auto* top = new QHBoxLayout();
    row.marca = new fernholt::DBTextBox(window);
    row.marca->setObjectName(QStringLiteral("DBtx_Marca"));
    row.marca->setCaption(QStringLiteral("Marca :"));
    row.marca->setEnabled(false);
    row.info = new QLabel(window);
    row.info->setObjectName(QStringLiteral("lb_info"));
    row.lunAn = new QLabel(window);
    row.lunAn->setObjectName(QStringLiteral("lb_LunAn"));
    row.lunAn->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    top->addWidget(row.marca);
    top->addWidget(row.info, 1);
    top->addWidget(row.lunAn);
    body->addLayout(top);
    return row;
}

void FillHeadRow(const HeadRow& row, QWidget* opener, int16_t month, int16_t year) {
    row.lunAn->setText(QLatin1Char(' ') + modGenerals::LunAn(month, year, QStringLiteral(".")) + QLatin1Char(' ') +
                       (InArh ? QStringLiteral("(A) ") : QString()));
    // Without an opener only the month text is set; the number box and the employee line stay as
    // they were.
    if (!opener) return;
    const WindowControls c(opener);
    row.marca->setText(c.Text(QStringLiteral("DBtx_Marca")));
    if (c.Has(QStringLiteral("lb_info"))) row.info->setText(c.Text(QStringLiteral("lb_info")));
}

QString RestrictiePontajUser;
QString TitluListaPontaje;
QString SubtitluListaPontaje;

// Unit, year, month, day and marca form the key; letter and code do not. A match is overwritten in
// place, so it keeps its position in the queue.
void SickFollowUpQueue::Append(const SickFollowUpEntry& entry) {
    for (SickFollowUpEntry& e : entries_)
        if (e.unit == entry.unit && e.year == entry.year && e.month == entry.month && e.day == entry.day &&
            e.marca == entry.marca) {
            e = entry;
            return;
        }
    entries_.push_back(entry);
}

}  // namespace corvalt::time::time252
