// The person picker of the employee file " Rezumat persoane": every person of the
// unit's personal file with the work place of his latest month, filtered by status
// ("In salarizare", "Inactivi", "Nestersi", "Stersi", "Toti"), by a part of the name
// and by the beginning of the work place's name, under the user's work-place and
// VIP access. Key column "Marca".
#pragma once

#include "codes/RezBase.h"
#include "codes/frmC_RezAng.h"

class QLineEdit;

namespace corvalt::codes {

class frmC_RezPer : public RezBase {
    Q_OBJECT
public:
    explicit frmC_RezPer(QWidget* parent = nullptr);

    // The statement for the view, the search texts and whether the window has loaded
    // (before, the search boxes add nothing).
    static QString QuerySql(const PickerViewState& view, const QString& nameText, const QString& locMText,
                            bool loaded, const QString& sortClause = QString());
    // The double click on a grid column header: the list again by that column.
    void SortByColumn(int16_t idxColumn);

    fernholt::DBComboBox* filterCombo() const { return DBcb_Filt; }
    QLineEdit* nameBox() const { return DBtx_FiltNume; }
    QLineEdit* workPlaceBox() const { return DBtx_FiltLocMunca; }

protected:
    std::shared_ptr<stravon::DBRecordset> GetRcs(const PickerViewState& view) override;
    void SetGridColumns(stravon::DBRecordset& rs) override;
    QString OrderItems() const override { return QStringLiteral("0-Nume;1-Marca;2-LM/Nume;3-LM/Marca"); }
    int MinWidthTwips() const override { return 6000; }
    void AfterLoad() override;

private:
    void filterChanged();
    void searchChanged();

    fernholt::DBComboBox* DBcb_Filt;
    QLineEdit* DBtx_FiltNume;
    QLineEdit* DBtx_FiltLocMunca;
    QString nameText_;
    QString locMText_;
    bool settingUp_ = false;
    PickerColumns::HeaderSort sort_;
    int16_t sortedOrder_ = -1;
};

}  // namespace corvalt::codes
