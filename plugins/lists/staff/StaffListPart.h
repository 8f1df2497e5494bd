// The staff establishment list control, one implementation for both editions:
// the options panel of the list core with the edition's lists, filters, level
// caption and orientation; Init keeps the month, the services and the month's
// rates, SelLsPart builds the chosen list on the core's statements.
#pragma once

#include "plugins/lists/core/ListPartBase.h"

namespace corvalt::plugins::quillarstaff {

// The first edition (Quillar880) and the second (Quillar904s).
enum class EditionKind { First, Second };

inline const char* const kSource880 = "Quillar880.ListPart";
inline const char* const kSource904s = "Quillar904s.ListPart";

// The names SelLsPart knows, in order: the three staff lists and the statement by
// activity.
QStringList KnownLists();
// The names the edition's ls_TipLista offers.
QStringList ListNames(EditionKind kind);
// The contract types of the second edition's fourth filter.
QString ContractTypeItems();

class ListPart : public corvalt::plugins::listcore::ListPartBase {
    Q_OBJECT
public:
    ListPart(QWidget* parent, EditionKind kind);
    ~ListPart() override;

    bool Init(corvalt::host::IWrkSpace*& pWrkSpace, corvalt::host::ZorvexWorkSpace*& pAxZorvexWorkSpace,
              corvalt::Value& aCCod_Unit, bool& aInArh, int16_t& aGCf_A_s, int16_t& aGCf_L_s,
              corvalt::host::IHostVars*& pHostVar) override;
    // −1 when the page is to be landscape ("Portret" not chosen), 0 for portrait.
    int16_t GetPozPag() const;
    void SelLsPart() override;
    const corvalt::plugins::listcore::ListEdition& Edition() const override;

    EditionKind Kind() const { return kind_; }

    // The staff establishment lists on two, three and four rows per employee and
    // the pay statement by activity; the argument is not read.
    void LsStatFunctii2rd(int16_t flag);
    void LsStatFunctii3rd(int16_t flag);
    void LsStatFunctii4rd(int16_t flag);
    void LsStPlActi(int16_t flag);

private:
    void layoutPanel();

    EditionKind kind_;
};

}  // namespace corvalt::plugins::quillarstaff
