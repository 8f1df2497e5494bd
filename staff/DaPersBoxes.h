// The controls of the personal-data window by name: reading and setting a text box,
// a tick, a list's code and a date box, the editor that takes the focus, and the
// table's controls cleared or filled from the employee's pPerson row.
#pragma once

#include <QMap>
#include <QString>

#include <memory>

class QWidget;

namespace stravon {
class DBRecordset;
}

namespace corvalt::staff {

class DaPersBoxes {
public:
    // `window` is searched by name; `controls` are the table's controls by name.
    DaPersBoxes(QWidget* window, const QMap<QString, QWidget*>& controls)
        : window_(window), controls_(controls) {}

    QWidget* Ctl(const QString& name) const;
    QWidget* EditorOf(const QString& name) const;
    void Focus(const QString& name) const;
    QString Text(const QString& name) const;
    void SetText(const QString& name, const QString& value) const;
    bool Checked(const QString& name) const;
    void SetChecked(const QString& name, bool on) const;
    int Code(const QString& name) const;
    void SetCode(const QString& name, int id) const;
    QString DateYmd(const QString& name) const;  // CDateYMD of a date box
    // An empty date clears the box quietly.
    void SetDate(const QString& name, const QString& isoOrEmpty) const;

    // Every control of the table but the number emptied (lists on code 0, ticks off).
    void Clear() const;
    // Every control of the table with a column but the number from the row: the
    // sector and the months of interruption as whole numbers (no sector when 0), the
    // insurance code the personal code when empty, a birth date 1900-01-01 when none.
    void Fill(const std::shared_ptr<stravon::DBRecordset>& row) const;

private:
    QWidget* window_;
    const QMap<QString, QWidget*>& controls_;
};

}  // namespace corvalt::staff
