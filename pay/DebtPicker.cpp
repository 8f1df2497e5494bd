/*
 * Fills the table from one of two cached lists and hands back the record behind the table's
 * current row. A list that was read without failure is served from memory for the rest of this
 * object's life. Table rows are filled in the cached list's order, so a row number is also the
 * record's index; chosen relies on this and must be given the same `employees` as the last fill.
 */
#include "pay/DebtPicker.h"

#include <QGroupBox>
#include <QTableWidget>

#include "pay/DebtsList.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"

namespace corvalt::pay {

namespace {

const QString kTitle = QStringLiteral("Corvalt");
const QString kCr = QStringLiteral("\r");

}  // namespace

bool DebtPicker::shown() const {
    return frame_->isVisible();
}

bool DebtPicker::fill(bool employees, const QString& typed) {
    std::vector<QStringList>& list = employees ? employees_ : beneficiaries_;
    bool& read = employees ? employeesRead_ : beneficiariesRead_;
    if (!read) {
        try {
            DebtsList::ReadPickerRows(employees, list);
            read = true;
        } catch (const corvalt::Error& e) {
            Host().logError(QStringLiteral("Ofrm_DatoAnga::ShowSelDato"), e.description());
            Host().messageBox(QStringLiteral("Eroare la citirea listei ...") + kCr + kCr + e.description(),
                              kTitle, 16);
            return false;
        }
    }
    frame_->setTitle(employees ? QStringLiteral(" Angajati ") : QStringLiteral(" Beneficiari "));
    // This drops the header labels along with the old items, so the labels have to be set again
    // after it.
    table_->clear();
    table_->setColumnCount(3);
    table_->setHorizontalHeaderLabels(
        employees ? QStringList{QStringLiteral("Nume"), QStringLiteral("Ind"), QStringLiteral("Marca")}
                  : QStringList{QStringLiteral("Denumire"), QStringLiteral("Cod"),
                                QStringLiteral("Denumirea datoriei la beneficiar")});
    table_->setRowCount(int(list.size()));
    int current = list.empty() ? -1 : 0;
    for (int r = 0; r < int(list.size()); ++r) {
        for (int c = 0; c < 3; ++c) table_->setItem(r, c, new QTableWidgetItem(list[size_t(r)].value(c + 1)));
        // Compared as text with the unpadded key: "42" finds its record, while "00042" leaves the
        // first row current.
        if (list[size_t(r)].value(0) == typed) current = r;
    }
    if (current >= 0) table_->setCurrentCell(current, 0);
    return true;
}

const QStringList* DebtPicker::chosen(bool employees) const {
    const int r = table_->currentRow();
    const std::vector<QStringList>& list = employees ? employees_ : beneficiaries_;
    return r >= 0 && r < int(list.size()) ? &list[size_t(r)] : nullptr;
}

}  // namespace corvalt::pay
