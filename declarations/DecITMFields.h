// The labour-inspectorate declaration window's boxes and the month's record in
// memory, reached by name: what its load, its checks, its save and its take-over
// read and write. The boxes are not bound to the record; these copy between them.
#pragma once

#include <QMap>
#include <QString>

#include <cstdint>
#include <memory>

#include "platform/value/Value.h"

class QWidget;

namespace stravon {
class DBRecordset;
}

namespace corvalt::declarations {

class DecITMFields {
public:
    DecITMFields(const QMap<QString, QWidget*>& controls, const std::shared_ptr<stravon::DBRecordset>& record)
        : controls_(controls), record_(record) {}

    // The control of that object name; null for none.
    QWidget* control(const QString& name) const { return controls_.value(name); }
    // A text box's text; empty for a control that is none.
    QString text(const QString& box) const;
    void setText(const QString& box, const QString& t) const;
    // The code chosen in a combo box; -1 for none.
    int32_t code(const QString& combo) const;
    // Whether a check box is ticked.
    bool ticked(const QString& check) const;

    const std::shared_ptr<stravon::DBRecordset>& record() const { return record_; }
    corvalt::Value recordValue(const QString& column) const;
    void setRecordValue(const QString& column, const corvalt::Value& v) const;
    // A number as the statement wrote it ("1234567", "12.5").
    void setRecordNumber(const QString& column, const QString& literal) const;

private:
    const QMap<QString, QWidget*>& controls_;
    const std::shared_ptr<stravon::DBRecordset>& record_;
};

}  // namespace corvalt::declarations
