/*
 * Holds the debts as a recordset together with a copy of its rows in memory, so that a row can be
 * looked up without moving the recordset. Both read and take replace the recordset and rebuild the
 * copy in the same order. A row index therefore serves for both, but only until the next read or
 * take.
 */
#include "pay/DebtLines.h"

#include "codes/frmC_RezAng.h"
#include "data/DBConnection.h"
#include "data/DBField.h"
#include "data/DBFields.h"
#include "data/DBRecordset.h"
#include "pay/DebtsList.h"
#include "platform/value/Error.h"
#include "shell/Globals.h"

namespace corvalt::pay {

namespace {

const QString kTitle = QStringLiteral("Corvalt");
const QString kCr = QStringLiteral("\r");

}  // namespace

bool DebtLines::read(const QString& sql, bool oneCode) {
    std::shared_ptr<stravon::DBRecordset> rs;
    try {
        rs = DBConn->Execute(sql);
    } catch (const corvalt::Error& e) {
        Host().logError(QStringLiteral("Ofrm_DatoAnga::GetRcsDatoAnga"), e.description());
        Host().messageBox(QStringLiteral("Eroare la citirea datoriilor ...") + kCr + kCr + e.description(),
                          kTitle, 16);
        // After a failed read the earlier list is dropped too, so no old rows remain on show.
        list_.reset();
        rows_.clear();
        bound_ = false;
        return false;
    }
    DebtsList::Format(*rs, oneCode);
    rs->setCacheUpdate(true);
    list_ = rs;
    mirror();
    bound_ = true;
    return true;
}

void DebtLines::take(const std::shared_ptr<stravon::DBRecordset>& sorted) {
    list_ = sorted;
    mirror();
}

void DebtLines::mirror() {
    rows_.clear();
    if (!list_) return;
    const int n = int(list_->Fields()->Count());
    for (list_->MoveFirst(); !list_->Eof(); list_->MoveNext()) {
        Row row;
        for (int f = 0; f < n; ++f) {
            const auto& fld = list_->Fields()->Item(Value(int32_t(f)));
            // When two columns share a name, the first one's value is kept.
            if (!row.contains(fld->Name())) row.insert(fld->Name(), fld->Value());
        }
        rows_.push_back(row);
    }
    // Copying leaves the recordset past its last row, so it is put back on the first.
    if (!rows_.empty()) list_->MoveFirst();
}

int DebtLines::current() const {
    if (!list_ || list_->Bof() || list_->Eof()) return -1;
    const int r = list_->RecNo();
    return r >= 0 && r < int(rows_.size()) ? r : -1;
}

void DebtLines::setCurrent(int index) {
    if (list_ && index >= 0 && index < int(rows_.size())) list_->Move(index);
}

int DebtLines::indexOf(int id) const {
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].value(QStringLiteral("IdDato")).toInt32() == id) return int(i);
    return -1;
}

bool DebtLines::columnShown(const QString& field) const {
    // Checked first, so that an absent column counts as hidden and is never asked for.
    if (!list_ || !codes::PickerColumns::Has(*list_, field.toLatin1().constData())) return false;
    return list_->Fields()->Item(field)->Visible();
}

}  // namespace corvalt::pay
