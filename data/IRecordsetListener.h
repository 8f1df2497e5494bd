// The listener side of the contract between a recordset and the controls bound
// to it. A control implements this interface and attaches itself through
// IRecordsetSupport::AttachListener; the recordset then calls it synchronously,
// inside the operation that causes the notification, in attachment order.
//
// Every member does nothing by default, so a control overrides only what it
// listens to. The recordset holds listeners through std::weak_ptr: a listener
// that has been destroyed is skipped and dropped, never called.
#pragma once

#include <QString>

#include <cstdint>

namespace stravon {

class IRecordsetListener {
public:
    virtual ~IRecordsetListener() = default;

    // The identifier the recordset gave this listener when it attached (2, 3, 4 ...).
    virtual int32_t Cookie() const { return 0; }
    virtual void setCookie(int32_t aCookie) {}

    // The current record is now RecNo.
    virtual void Move(int32_t RecNo) {}
    // The recordset's State changed; read it from the recordset.
    virtual void StateChanged() {}
    // The current record is about to be deleted; setting Cancel abandons the deletion.
    virtual void BeforeDelete(bool& Cancel) {}
    // Record aRecNo was deleted.
    virtual void AfterDelete(int32_t aRecNo) {}
    // Cell (row, col) changed; SourceCookie is the writer's cookie, or -1.
    virtual void CellChange(int32_t row, int32_t col, int32_t& SourceCookie) {}
    // A posted statement failed. ActionType: -1 no key, 0 DELETE, 1 INSERT, 2 UPDATE.
    // The listener may change the number and the description; clearing RaiseError
    // silences the error.
    virtual void PostError(int32_t& aRecNo, int16_t& ActionType, QString& FieldName, int32_t& ErrNumber,
                           QString& ErrDescription, bool& RaiseError) {}
    // The rows were fetched again; aRecNo is -1.
    virtual void Requery(int32_t aRecNo) {}
};

}  // namespace stravon
