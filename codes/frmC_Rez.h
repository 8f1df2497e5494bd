// The generic code picker "Rezumat": one window for any code table of the unit,
// chosen by a structure type (0 debt types ... 11 payment commissions, 100 a
// monthly table of employees). The rows of the month in context, always ordered by
// code and positioned on the opener's code; F9 chooses (RetCod), F10 or Esc
// cancels. In an archived month a table named by the opener as "p<Name>" is read
// from its archive twin "pArh<Name>"; a name that already is an archive twin is
// used as given.
#pragma once

#include <QString>

#include <cstdint>
#include <memory>

#include "platform/value/Value.h"
#include "shell/wfForm.h"

class QLabel;

namespace stravon {
class DBRecordset;
}
namespace lattora {
class DBGrid;
}

namespace corvalt::codes {

class frmC_Rez : public wfForm {
    Q_OBJECT
public:
    explicit frmC_Rez(QWidget* parent = nullptr);
    ~frmC_Rez() override;

    // Loads the window hidden and prepares everything: caption, list, position,
    // actions, month label, columns. False (after the stop box "frmC_Rez::Init
    // [table]") when the list or its position could not be built; the opener then
    // releases the window without showing it. aFromStrucForm has no use in the
    // program and is accepted for the openers that pass it.
    bool RezInit(const QString& aCaption, const QString& aTableName, int16_t aStrucType,
                 const QString& aPKFieldName, const QString& aPKValue, bool aFromStrucForm = false);

    // The key of the chosen row, or Null.
    corvalt::Value RetCod;

    // The statement of a structure type over the table (empty for an unknown type).
    static QString QuerySql(int16_t aStrucType, const QString& table);
    // The table read for the name an opener passes, in the month context.
    static QString TableInContext(const QString& aTableName);

    const std::shared_ptr<stravon::DBRecordset>& recordset() const { return rs_; }
    int16_t strucType() const { return strucType_; }

protected:
    void Actions_OnExecute(wfAction* action) override;

private:
    void PrepareRcs();

    int16_t strucType_ = 0;
    QString keyField_;
    std::shared_ptr<stravon::DBRecordset> rs_;
    lattora::DBGrid* Grid_Sel;
    QLabel* lb_LunAn;
};

}  // namespace corvalt::codes
