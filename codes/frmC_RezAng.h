// The employee picker of the data-entry windows " Rezumat angajati": the employee
// rows of the month in context with their work place, function, contract and pay
// data, under the user's work-place and VIP access. Opened with the key column
// "Marca" and the number typed in the opener's box; RetCod is the chosen number.
#pragma once

#include "codes/RezBase.h"

#include <functional>
#include <initializer_list>

namespace stravon {
class DBField;
}

namespace corvalt::codes {

// The look of the columns the employee and debt pickers share.
namespace PickerColumns {
// Caption (when not empty) and width in twips (when above 0).
void Set(stravon::DBRecordset& rs, const char* name, const QString& caption, int width);
void Hide(stravon::DBRecordset& rs, std::initializer_list<const char*> names);
// A Boolean column shown as a check mark.
void Flag(stravon::DBRecordset& rs, const char* name, int width, bool visible = true);
// A code shown as the text of a "code-name;..." list.
void Choice(stravon::DBRecordset& rs, const char* name, const QString& list);
// The month's amounts: "#######0.00" in 1100 twips in new lei, else "###########0" in 1300.
void Money(stravon::DBRecordset& rs, const char* name, const QString& caption);
bool Has(stravon::DBRecordset& rs, const char* name);
// The employee number as five digits with leading zeros, for the column CMarca.
QString PaddedMarca(const QString& column);

// The sort of a double click on a column header: ascending on a new column,
// then descending and ascending in turn on the same one.
class HeaderSort {
public:
    // The ORDER BY list after a double click on the column of `field`; empty for a
    // name that is not a plain column name.
    QString Toggle(const QString& field);
    void Reset() { field_.clear(); }
    // Empty while no header sort applies.
    QString Clause() const;

private:
    QString field_;
    bool descending_ = false;
};
}  // namespace PickerColumns

class frmC_RezAng : public RezBase {
    Q_OBJECT
public:
    explicit frmC_RezAng(QWidget* parent = nullptr);

    // The statement for an order index (0 name, 1 number, 2 work place and name,
    // 3 work place and number).
    // `sortClause`, when given, is the order of a header sort instead.
    static QString QuerySql(int16_t orderIdx, const QString& sortClause = QString());
    // The ORDER BY list of an order index (any other orders by name).
    static QString OrderBy(int16_t orderIdx);
    // The double click on a grid column header: the list again by that column.
    void SortByColumn(int16_t idxColumn);

protected:
    std::shared_ptr<stravon::DBRecordset> GetRcs(const PickerViewState& view) override;
    void SetGridColumns(stravon::DBRecordset& rs) override;
    QString OrderItems() const override { return QStringLiteral("0-Nume;1-Marca;2-LM/Nume;3-LM/Marca"); }
    int MinWidthTwips() const override { return 6000; }
    void OnOrderError(const corvalt::Error& e) override;
    void BeforeSelectClose() override { hide(); }

private:
    PickerColumns::HeaderSort sort_;
    int16_t sortedOrder_ = -1;
};

// The header sort of a picker: the list again by the column, not repositioned; a
// recordset that is not ready only beeps.
void SortPickerByColumn(RezBase& picker, PickerColumns::HeaderSort& sort, int16_t idxColumn,
                        const std::function<void()>& rebuild);

// The order change failure of the employee and debt pickers: the system box with
// the text, two carriage returns and "<number> - <description>".
void EmployeeOrderError(const corvalt::Error& e);

}  // namespace corvalt::codes
