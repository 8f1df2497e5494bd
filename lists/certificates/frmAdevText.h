// The purpose-text picker of the certificates window: the unit's stored texts of
// the certificate's kind (pSetAdeverinte by Tip), with the period and the number
// of sick-leave days written into their placeholders. F9 "Select" takes the text of
// the current row into mod_LsAdev::AdevServText; F10 "Renuntare" closes without one.
#pragma once

#include <QDate>
#include <QString>

#include <memory>

#include "shell/wfForm.h"

namespace stravon {
class DBConnection;
}
namespace corvalt::print {
class TabulorGrid;
}

namespace corvalt::lists {

class frmAdevText : public wfForm {
    Q_OBJECT
public:
    explicit frmAdevText(QWidget* parent = nullptr);
    ~frmAdevText() override;

    bool Init(int32_t days, const QDate& periodStart, const QDate& periodEnd, const QString& kind);
    // Shown modally; true when a text was selected.
    bool ShowPicker(QWidget* owner);

    corvalt::print::TabulorGrid* grid() const { return xGrid; }
    // The statement of the texts, and a text with the period and the days written into
    // its placeholders "@@perioada@@" and "@@aNrFoiBoala@@".
    QString TextsSql() const;
    QString Filled(const QString& text) const;

protected:
    void Actions_OnExecute(wfAction* action) override;
    void OnAfterLoad() override;
    bool QueryUnload() override;

private:
    void FillGrid();

    int32_t days_ = 0;
    QDate start_;
    QDate end_;
    QString kind_;
    bool selected_ = false;
    std::shared_ptr<stravon::DBConnection> connection_;
    corvalt::print::TabulorGrid* xGrid = nullptr;
};

}  // namespace corvalt::lists
